#pragma once

// The fixture of the stock window's tests: a copy of the prepared audit
// database in a temporary folder, the audit query module bound to it as the
// program's one, a settings file of its own, the window built offscreen, a
// scripted dialog service and a recorder in place of the message window.
//
// Products of every test: 10 ARROZ (KG), 11 FEIJAO (KG), 12 CAFÉ MOÍDO (UN).
// Establishment of the current service: 7.

#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "calc/stock/TFrEstoques.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

class Estoques : public ::testing::Test {
public:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
        p.password = QStringLiteral("masterkey");
        aud.setParams(p);
        aud.Open();
        aud.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        ini = std::make_unique<ini::IniFile>(pasta.file(QStringLiteral("Brevanton2.ini")));
        dm.AtribuiIni(ini.get());
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString&) { relatos << m + QStringLiteral(" | ") + l.join(' '); });
        servicoAntes = servico;
        servico.Estab.CODIGO = QStringLiteral("7");
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2022");
        servico.Exerc.DATAFIM = QStringLiteral("31/12/2022");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'ARROZ', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (11, 'FEIJAO', 'KG')");
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (12, 'CAFÉ MOÍDO', 'UN')"));
        // Keys handed out from here on do not meet the fixture's own.
        for (const char* g : {"GEN_AUD020_ESTQCAD", "GEN_AUD021_ESTQITENS", "GEN_AUD022_ESTQITENS_TMP",
                              "GEN_AUD_11_CADPROD"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 100").arg(QLatin1String(g)));
        janela = std::make_unique<TFrEstoques>();
        janela->MostraModal = [] { return 0; };
    }
    void TearDown() override {
        janela.reset();
        delete FrCadProd;
        FrCadProd = nullptr;
        delete FrEditaNotaEnt;
        FrEditaNotaEnt = nullptr;
        TFrMensBrevanton2::DefineRelator(anterior);
        dmarquivos = anteriorDm;
        servico = servicoAntes;
        dm.AtribuiDb(nullptr, nullptr);
        if (aud.Connected()) {
            if (aud.DefaultTransaction().InTransaction()) aud.DefaultTransaction().Commit();
            aud.Close();
        }
        escopo.reset();
    }

    void Sql(const QString& s) {
        aud.ExecuteImmediate(s);
        aud.DefaultTransaction().CommitRetaining();
    }
    void Sql(const char* s) { Sql(QString::fromUtf8(s)); }
    // Each row of a statement as its columns' texts joined by '|'.
    QStringList Linhas(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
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
    QStringList Linhas(const char* sql) { return Linhas(QString::fromUtf8(sql)); }
    // The rows of a grid as the texts of the fields asked for, joined by
    // '|'; the grid stays on its row.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        QStringList r;
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        if (!q || !q->Active()) return r;
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& c : campos) l << q->FieldByName(c).AsString();
            r << l.join(QLatin1Char('|'));
        }
        if (linha > 0) q->setRecNo(linha);
        return r;
    }
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo << " " << valor.toStdString();
    }
    static QString Atual(ui::DBGrid* g, const char* campo) {
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q->FieldByName(QLatin1String(campo)).AsString()
                                                                 : QString();
    }
    // The object name of the page each page control shows, outermost first.
    QString Ativa() const { return janela->PageControl1->ActivePage()->objectName(); }
    // The error box texts shown so far.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // A picture of the window as it stands, for review, in the build's
    // pages_for_review folder.
    void Foto(const QString& nome) {
        janela->resize(1280, 760);
        janela->show();
        const QString arquivo = testsupport::pagesForReview() + QStringLiteral("/estoques_") + nome + QStringLiteral(".png");
        EXPECT_TRUE(janela->grab().save(arquivo)) << arquivo.toStdString();
        janela->hide();
    }
    QStringList Avisos() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud;
    Tdmarquivos dm;
    std::unique_ptr<ini::IniFile> ini;
    Tdmarquivos* anteriorDm = nullptr;
    QStringList relatos;
    TFrMensBrevanton2::Relator anterior;
    TInfServico servicoAntes;
    std::unique_ptr<TFrEstoques> janela;
};
