#pragma once

// The fixture of the anticipation windows' tests: a new audit database and a
// new application database in a temporary folder, both query modules bound
// to them as the program's own, a program folder of the test's own, a
// scripted dialog service and a recorder in place of the message window.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class JanelaAntec : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        Abre(aud, QStringLiteral("AUD.GDB"));
        Abre(apl, QStringLiteral("APL.GDB"));
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        dmAnterior = dmarquivos;
        dmAplAnterior = dmarquivosapl;
        dmarquivos = &dm;
        dmarquivosapl = &dmApl;
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos.push_back(m); });
        servicoAnterior = servico.Estab.CODIGO;
        servico.Estab.CODIGO = QStringLiteral("1");
    }
    void TearDown() override {
        servico.Estab.CODIGO = servicoAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        dmarquivos = dmAnterior;
        dmarquivosapl = dmAplAnterior;
        dm.AtribuiDb(nullptr, nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        for (fb::Database* db : {&aud, &apl}) {
            if (!db->Connected()) continue;
            if (db->DefaultTransaction().InTransaction()) db->DefaultTransaction().Commit();
            db->Close();
        }
        escopo.reset();
    }
    void Abre(fb::Database& db, const QString& arquivo) {
        fb::ConnectParams p;
        p.databaseName = pasta.file(arquivo);
        p.password = QStringLiteral("masterkey");
        db.setParams(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
    }
    void Sql(fb::Database& db, const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    void Sql(const QString& s) { Sql(aud, s); }
    // Each row of a statement as its columns' texts joined by '|'.
    QStringList Linhas(fb::Database& db, const QString& sql) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    QStringList Linhas(const QString& sql) { return Linhas(aud, sql); }
    // The texts of the error boxes shown so far.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // The texts of the plain message boxes (no error) shown so far.
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // Marks the rows whose field has one of the values (and only those),
    // then puts the cursor on the row of `cursor` when given.
    static void Marca(ui::DBGrid* g, const char* campo, const QStringList& valores, const QString& cursor = QString()) {
        g->ClearSelectedRows();
        for (const QString& v : valores) {
            ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), v)) << campo << " " << v.toStdString();
            g->setCurrentRowSelected(true);
        }
        if (!cursor.isEmpty()) ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), cursor));
    }
    // The grid's rows as the texts of the fields asked for.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud, apl;
    Tdmarquivos dm;
    Tdmarquivosapl dmApl;
    Tdmarquivos* dmAnterior = nullptr;
    Tdmarquivosapl* dmAplAnterior = nullptr;
    std::vector<QString> relatos;
    TFrMensBrevanton2::Relator relatorAnterior;
    QString servicoAnterior;
};
