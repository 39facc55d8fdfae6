#pragma once

// The fixture of the application query module's tests over the audited
// companies: a new copy of the model application database in a temporary
// folder, the module bound to it, a program folder of the test's own and
// recorders in place of the message window and the dialogs.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>


struct RelatoApl {
    QString mensagem;
    QStringList linhas;
    QString detalhe;
};

class Aplicacao : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        apl.setParams(p);
        apl.Open();
        apl.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&apl, &apl.DefaultTransaction());
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString& d) { relatos.push_back({m, l, d}); });
        estabAnterior = servico.Estab.CODIGO;
    }
    void TearDown() override {
        servico.Estab.CODIGO = estabAnterior;
        TFrMensBrevanton2::DefineRelator(anterior);
        dm.AtribuiDb(nullptr, nullptr);
        if (apl.Connected()) {
            if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
            apl.Close();
        }
        escopo.reset();
    }
    void Sql(const QString& s) {
        apl.ExecuteImmediate(s);
        apl.DefaultTransaction().CommitRetaining();
    }
    void Sql(const char* s) { Sql(QString::fromUtf8(s)); }
    // One value read by a fresh query.
    QString Valor(const QString& sql) {
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        return q.Eof() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString();
    }
    // Each row as its columns' texts joined by '|'.
    static QStringList Linhas(ui::DataSource* ds, const QStringList& campos) { return consultateste::Linhas(ds, campos); }
    // Reads the rows, then gives the pair back.
    QStringList Le(ui::DataSource* ds, const QStringList& campos) {
        const QStringList r = Linhas(ds, campos);
        dm.FechaQueryGenerico(ds);
        return r;
    }
    template <class F>
    QString Erro(F f) {
        return consultateste::Erro(f);
    }
    // Takes every free pair of the pool.
    std::vector<fb::Query*> Ocupa() {
        return consultateste::Ocupa(dm.pool());
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database apl;
    Tdmarquivosapl dm;
    std::vector<RelatoApl> relatos;
    TFrMensBrevanton2::Relator anterior;
    QString estabAnterior;
};
