/*
 * Gives each test a window wired to its own database copy, settings file and dialog script, and
 * undoes the wiring afterwards. SetUp replaces three globals, namely IniAplicacao, servico and the
 * reporter of TFrMensBrevanton2, and keeps the old values for TearDown to put back. Tests drive
 * the window through its handlers and read the outcome back with SQL on the same connection and
 * transaction. A derived fixture calls Selecao::SetUp before it adds rows of its own through Sql.
 */
#pragma once

// The audit selection window on a copy of the model application database in
// a temporary program folder, with a few audited companies, establishments,
// exercises and imported service orders; dialogs are scripted and reports of
// the message window are recorded.

#include "ConsultasTeste.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/TFrMensBrevanton2.h"
#include "audit/TFrSelServico.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace selecaoteste {

class Selecao : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the window exists, so that its questions go to the script from the
        // start.
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        apl.setParams(p);
        apl.Open();
        // This transaction stays open for the whole test; Sql only commits it with retention.
        apl.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&apl, &apl.DefaultTransaction());
        anteriorIni = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        // IniAplicacao only borrows the object that ini owns, so TearDown must restore the old
        // pointer before the fixture is destroyed.
        IniAplicacao = ini.get();
        dm.AtribuiIni(ini.get());
        // The reporter captures this fixture and must not outlive it. The list passed as second
        // argument is not recorded.
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString& d) { relatos << (m + QStringLiteral(" | ") + d); });
        servicoAnterior = servico;
        // An empty service, so that a choice made in an earlier test cannot show through.
        servico = TInfServico();
        w = std::make_unique<TFrSelServico>();
        w->AtribuiModuloConsultas(&dm);
        Cadastros();
    }
    void TearDown() override {
        // The window goes first, while the query module, settings and database it was given are
        // still in place.
        w.reset();
        servico = servicoAnterior;
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        IniAplicacao = anteriorIni;
        dm.AtribuiDb(nullptr, nullptr);
        // Retaining commits leave the transaction active, so it is ended here before the database
        // closes.
        if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
        apl.Close();
        escopo.reset();
    }
    // Commits after each statement but keeps the transaction, and with it the queries already open
    // in the window.
    void Sql(const char* s) {
        apl.ExecuteImmediate(QString::fromUtf8(s));
        apl.DefaultTransaction().CommitRetaining();
    }
    // The tests count from these rows: 3 companies, 2 establishments, 4 exercises. One more row
    // here changes the totals they expect.
    void Cadastros() {
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA, INSCRICAO) "
            "VALUES (11222333000181, 'ALFA COMERCIO LTDA', 'ALFA', 290000001)");
        // No registration is given, so it stays NULL, which differs from the one of a taxpayer
        // carrying the same key.
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (99888777000166, 'SEM ESTAB SA', 'SEM')");
        Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (10, 'BETA ME', 'BETA')");
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (101, 11222333000181, 'ALFA MATRIZ', 290000001, "
            "11222333000181, 'RUA', 'DAS FLORES', '10', 'CENTRO', 'PALMAS', 'TO')");
        // No state registration: no service order may be looked up for it.
        Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (102, 11222333000181, 'ALFA FILIAL', "
            "11222333000262)");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1001, 101, 'EXERCICIO 2010', '2010-01-01', '2010-12-31')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1002, 101, 'EXERCICIO 2011', '2011-01-01', '2011-12-31')");
        // An exercise may lack both dates.
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO) VALUES (1003, 101, 'SEM DATAS')");
        Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (1004, 102, 'FILIAL 2010', '2010-01-01', '2010-12-31')");
        // Order 500 names ALFA's registration; order 501 a taxpayer that is
        // no audited company. A service order also names the filial's
        // (absent) registration 0.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, CODIGOIMP) "
            "VALUES (500, '2021-03-01', '2010-01-01', '2010-12-31', 4, 5, 1)");
        // No period either, which makes this order unfit for deriving exercises.
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (501, '2021-04-01', 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, CODIGOIMP) VALUES (500, '2021-03-02', 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 290000001, 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (501, 290000009, 1)");
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, CODIGOIMP) "
            "VALUES (290000001, 500, '11222333000181', 'ALFA COMERCIO LTDA', 1)");
        Sql("INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, CODIGOIMP) "
            "VALUES (290000009, 501, '55666777000188', 'DE FORA LTDA', 1)");
    }

    // Puts the grid on the row whose field holds the value.
    static void Linha(ui::DBGrid* g, const char* campo, const QVariant& valor) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(g->dataSource()) << campo;
        ASSERT_TRUE(g->dataSource()->DataSet()->Locate(QString::fromUtf8(campo), valor)) << campo;
    }
    static QStringList Coluna(ui::DBGrid* g, const char* campo) {
        // An unbound grid gives this marker, which cannot be mistaken for a bound list without
        // rows.
        if (!g->dataSource()) return {QStringLiteral("<sem consulta>")};
        return consultateste::Linhas(g->dataSource(), {QString::fromUtf8(campo)});
    }
    QString Ini(const char* secao, const char* chave) const {
        ini::IniFile arquivo(NomeArquivoIniAplicacao());
        return arquivo.ReadString(QString::fromUtf8(secao), QString::fromUtf8(chave), QStringLiteral("<ausente>"));
    }
    // The first column of the first row of a select, "<nulo>" for NULL.
    QString Valor(const QString& sql) {
        // Runs in the transaction of Sql and of the window, so it also sees rows not yet committed
        // there.
        fb::Query q(apl, &apl.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        // Tells "no row" from "a row whose value is NULL".
        return q.Eof() ? QStringLiteral("<sem linha>") : (q.Fields(0).IsNull() ? QStringLiteral("<nulo>") : q.Fields(0).AsString());
    }
    QString Valor(const char* sql) { return Valor(QString::fromUtf8(sql)); }
    QString Conta(const char* tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)); }
    // The folder name ends in the first eight digits of ALFA's key 11222333000181 with a zero in
    // front.
    QString PastaEmpresaAlfa() const { return pasta.path() + QStringLiteral("/DADOS2/CNPJ2_011222333"); }
    template <class F>
    QString Erro(F f) {
        return consultateste::Erro(f);
    }
    // The main path to page 4 with the given exercise.
    void AtePagina4(int exercicio) {
        // Each double click opens the list the next line searches, so the order is fixed. The
        // exercise must belong to establishment 101: 1001, 1002 or 1003, but not 1004.
        Linha(w->DBGrid1, "CODIGO", QStringLiteral("11222333000181"));
        w->DBGrid1DblClick();
        Linha(w->DBGrid2, "CODIGO", 101);
        w->DBGrid2DblClick();
        Linha(w->DBGrid3, "CODIGO", exercicio);
        w->DBGrid3DblClick();
    }

    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    fb::Database apl;
    Tdmarquivosapl dm;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anteriorIni = nullptr;
    TFrMensBrevanton2::Relator relatorAnterior;
    // What went to the message window: the message, " | " and the detail.
    QStringList relatos;
    TInfServico servicoAnterior;
    // Declared last and so destroyed first, before the module, settings and database it works
    // with.
    std::unique_ptr<TFrSelServico> w;
};

}  // namespace selecaoteste
