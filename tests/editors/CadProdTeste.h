#pragma once

// The fixture of the product register window's tests: a new audit database
// with the imported-note store, in a temporary folder, the audit query module
// bound to it as the program's one, the window built offscreen, a scripted
// dialog service and a recorder in place of the message window.
//
// Products of every test (codes as keys, descriptions in upper case):
//   10 ARROZ TIPO 1   (KG, NCM 10063021)
//   11 FEIJAO PRETO   (KG, NCM 07133319)
//   12 ARROZ PARBOILIZADO (KG)
//   13 OLEO DE SOJA   (UN)
//   14 SABAO EM PO    (CX)
// Their own rows are added by each test.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/GeralbrevantonInserts.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <vector>

struct Relato {
    QString mensagem;
    QStringList linhas;
    QString detalhe;
};

class CadProd : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAuditoriaXmlModelo(pasta.path(), QStringLiteral("AUD.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
        p.password = QStringLiteral("masterkey");
        aud.setParams(p);
        aud.Open();
        aud.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&aud, &aud.DefaultTransaction());
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList& l, const QString& d) { relatos.push_back({m, l, d}); });
        // The store of the imported notes lives in the same file.
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2023");
        const char* produtos[] = {"10, 'ARROZ TIPO 1', 'KG', '10063021'", "11, 'FEIJAO PRETO', 'KG', '07133319'",
                                  "12, 'ARROZ PARBOILIZADO', 'KG', NULL", "13, 'OLEO DE SOJA', 'UN', NULL",
                                  "14, 'SABAO EM PO', 'CX', NULL"};
        for (const char* s : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (%1)")
                    .arg(QLatin1String(s)));
        // Keys handed out from here on do not meet the fixture's own.
        for (const char* g : {"GEN_AUD_11_CADPROD", "GEN_AUD_11_CADPRODTRIB", "GEN_AUD_12_VINC_PROD"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 1000").arg(QLatin1String(g)));
        janela = std::make_unique<TFrCadProd>();
    }
    void TearDown() override {
        janela.reset();
        dm.FechaBancoXml();
        TFrMensBrevanton2::DefineRelator(anterior);
        dmarquivos = anteriorDm;
        dm.AtribuiDb(nullptr, nullptr);
        if (aud.Connected()) {
            if (aud.DefaultTransaction().InTransaction()) aud.DefaultTransaction().Commit();
            aud.Close();
        }
        VarDbImpXML2.Limpa();
        escopo.reset();
    }

    void Sql(const QString& s) {
        aud.ExecuteImmediate(s);
        aud.DefaultTransaction().CommitRetaining();
    }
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
    int Conta(const QString& tabela) {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value(0).toInt();
    }
    // The rows of a grid as the texts of the fields asked for.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }
    // Puts the grid on the row whose field has the value.
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo << " " << valor.toStdString();
    }
    // Marks the rows whose field has one of the values (and only those).
    static void Marca(ui::DBGrid* g, const char* campo, const QStringList& valores) {
        g->ClearSelectedRows();
        for (const QString& v : valores) {
            Posiciona(g, campo, v);
            g->setCurrentRowSelected(true);
        }
    }
    // A field of the grid's current row.
    static QString Atual(ui::DBGrid* g, const char* campo) {
        return g->DataSet() && !g->DataSet()->IsEmpty() ? g->DataSet()->FieldByName(QLatin1String(campo)).AsString()
                                                        : QString();
    }
    QString Ativa() const { return janela->PageControl1->ActivePage()->objectName(); }
    // The error box texts shown so far.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // The dependency flag of the items' taxation codes and its trigger, as an
    // opened audit database has them.
    void Dependencia3(int estado);

    testsupport::ProgramFolder programa;
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database aud;
    Tdmarquivos dm;
    Tdmarquivos* anteriorDm = nullptr;
    std::vector<Relato> relatos;
    TFrMensBrevanton2::Relator anterior;
    std::unique_ptr<TFrCadProd> janela;
};
