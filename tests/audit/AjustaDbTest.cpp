// The database maintenance windows driven through their handlers, offscreen,
// on a small database created in a temporary folder (the REUNE_NCM view on a
// copy of the model application database). Dialog answers come from a
// script; a second connection tells what was committed.

#include "GravacaoQueFalha.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "common/IniAplicacao.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrPergunta.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/schema/SchemaBuilder.h"
#include "db/schema/TabelaExecucaoScript.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kCodigo = QStringLiteral("Manut#1");

// The program folder, the settings file with the access code, the dialog
// script and a quiet message window, shared by every test here.
class Ambiente : public ::testing::Test {
protected:
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        anteriorIni = IniAplicacao;
        ini = std::make_unique<ini::IniFile>(NomeArquivoIniAplicacao());
        ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), kCodigo);
        IniAplicacao = ini.get();
        relatorAnterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& texto, const QStringList&, const QString&) { relatados << texto; });
    }
    void TearDown() override {
        TFrMensBrevanton2::DefineRelator(relatorAnterior);
        IniAplicacao = anteriorIni;
        escopo.reset();
    }
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    std::unique_ptr<ini::IniFile> ini;
    ini::IniFile* anteriorIni = nullptr;
    TFrMensBrevanton2::Relator relatorAnterior;
    QStringList relatados;
};

// The application window on a throwaway database of a few tables.
class Manutencao : public Ambiente {
protected:
    void SetUp() override {
        Ambiente::SetUp();
        fb::ConnectParams p = dm.db.params();
        p.databaseName = pasta.file(QStringLiteral("MANUT.GDB"));
        dm.db.setParams(p);
        dm.db.Create();
        dm.tr.StartTransaction();
        dm.RelataErroSql = [](const QString&, const QStringList&) {};
        consultas.AtribuiModuloApl(&dm);
        w = std::make_unique<TFrAjustaDbApl>();
        w->AtribuiModulos(&dm, &consultas);
        w->MostraModal = [this] {
            ++mostrada;
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        w.reset();
        consultas.AtribuiDb(nullptr, nullptr);
        Ambiente::TearDown();
    }
    void Sql(const QString& s) {
        dm.db.ExecuteImmediate(s, &dm.tr);
        dm.tr.CommitRetaining();
    }
    // A table with a key generator at `gen` and its key procedure, as the
    // program creates them (a CNPJ-coded one with BIGINT keys).
    void TabelaComGenerator(const QString& tabela, int gen, const QString& tipo = QStringLiteral("INTEGER")) {
        Sql(QStringLiteral("CREATE TABLE %1 (CODIGO %2 NOT NULL PRIMARY KEY, NOME VARCHAR(20))").arg(tabela, tipo));
        Sql(QStringLiteral("CREATE GENERATOR GEN_%1").arg(tabela));
        Sql(QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(tabela).arg(gen));
        Sql(QStringLiteral("CREATE PROCEDURE PROC_GEN_%1 RETURNS (RT %2) AS BEGIN RT = GEN_ID(GEN_%1, 1); "
                           "SUSPEND; END")
                .arg(tabela, tipo));
    }
    // Answers from a second connection: only committed work counts.
    QStringList Objetos(const QString& tabela) {
        fb::Database outra(dm.db.params());
        outra.Open();
        QStringList r;
        if (fb::catalog::TableExists(outra, tabela)) r << QStringLiteral("tabela");
        if (fb::catalog::GeneratorExists(outra, QStringLiteral("GEN_") + tabela)) r << QStringLiteral("generator");
        if (fb::catalog::ProcedureExists(outra, QStringLiteral("PROC_GEN_") + tabela)) r << QStringLiteral("procedure");
        outra.Close();
        return r;
    }
    QStringList Coluna0(const QString& sql) {
        fb::Database outra(dm.db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
        q.Close();
        outra.Close();
        return r;
    }
    static QStringList Itens(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static void Seleciona(QListWidget* l, const QString& nome) {
        const auto achados = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        l->setCurrentItem(achados.first());
    }
    static QStringList Linha(QTableWidget* g, int linha) {
        QStringList r;
        for (int c = 0; c < g->columnCount(); ++c) r << (g->item(linha, c) ? g->item(linha, c)->text() : QString());
        return r;
    }
    QString ErroDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("<nada lançado>");
    }
    Tdmdbapl dm;
    Tdmarquivosapl consultas;
    std::unique_ptr<TFrAjustaDbApl> w;
    int mostrada = 0;
};

// ------------------------------------------------------------------ entry

TEST_F(Manutencao, OpensOnlyForTheAccessCodeAndFillsWhatTheEntryFills) {
    Sql(QStringLiteral("CREATE TABLE ZETA (CODIGO INTEGER)"));
    TabelaComGenerator(QStringLiteral("ALFA"), 0);
    Sql(QStringLiteral("CREATE VIEW V_ALFA AS SELECT CODIGO FROM ALFA"));
    struct Caso {
        const char* nome;
        bool responde;  // false: the prompt is cancelled
        QString codigo;
        int vezes;      // times the window was shown so far
    };
    const Caso casos[] = {
        {"another letter case", true, QStringLiteral("manut#1"), 0},
        {"a part of the code", true, QStringLiteral("Manut#"), 0},
        {"cancelled", false, QString(), 0},
        {"the code", true, kCodigo, 1},
    };
    for (const Caso& c : casos) {
        if (c.responde)
            dialogos.answerPassword(c.codigo);
        else
            dialogos.cancelPassword();
        w->Execute();
        EXPECT_EQ(mostrada, c.vezes) << c.nome;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.nome;
    }
    // Tables only (no view), by name; the title names the database.
    EXPECT_EQ(Itens(w->ListBox2), (QStringList{"ALFA", "ZETA"}));
    EXPECT_TRUE(w->LabelTitulo->text().startsWith(QStringLiteral("GERENCIA ")));
    // The user's generators.
    ASSERT_EQ(w->qrgen().RecordCount(), 1);
    EXPECT_EQ(w->qrgen().FieldByName(QStringLiteral("RDB$GENERATOR_NAME")).AsString().trimmed(),
              QStringLiteral("GEN_ALFA"));
    EXPECT_TRUE(w->QrIndices().Active());
    // "Mostra Tabelas" is filled by its own button only.
    EXPECT_EQ(w->ListBox1->count(), 0);

    // Without the setting nothing is asked and the key is named.
    ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_MANUTENCAO"), QString());
    w->Execute();
    EXPECT_EQ(mostrada, 1);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("[PARAMETROS] SENHA_MANUTENCAO")));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
}

TEST_F(Ambiente, TheAuditWindowRefusesWithoutAnOpenAuditAndOpensOnOne) {
    Tdmdbemp emp;
    TFrAjustaDbEmp w;
    w.AtribuiModulo(&emp);
    int mostrada = 0;
    w.MostraModal = [&] {
        ++mostrada;
        return int(QDialog::Rejected);
    };
    // No audit open: refused before any prompt.
    w.Execute();
    EXPECT_EQ(mostrada, 0);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains(QStringLiteral("nenhuma auditoria aberta")));

    fb::ConnectParams p = emp.db.params();
    p.databaseName = pasta.file(QStringLiteral("AUD.GDB"));
    emp.db.setParams(p);
    emp.db.Create();
    emp.db.ExecuteImmediate(QStringLiteral("CREATE TABLE AUD_X (CODIGO INTEGER)"));
    emp.tr.CommitRetaining();
    dialogos.answerPassword(QStringLiteral("MANUT#1")).answerPassword(kCodigo);
    w.Execute();
    EXPECT_EQ(mostrada, 0) << "wrong case";
    w.Execute();
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(w.ListBox2->count(), 1);
    EXPECT_EQ(w.ListBox2->item(0)->text(), QStringLiteral("AUD_X"));
    EXPECT_EQ(dialogos.messages().size(), 1);
}

// -------------------------------------------------------------- structure

TEST_F(Manutencao, ShowsFieldsInPositionOrderIndicesAndKeys) {
    Sql(QStringLiteral("CREATE TABLE ESTRUT (ZNUM INTEGER, ANOME VARCHAR(10), MVAL NUMERIC(16,2))"));
    Sql(QStringLiteral("CREATE UNIQUE INDEX IX_ESTRUT_AM ON ESTRUT (ANOME, MVAL)"));
    Sql(QStringLiteral("CREATE DESCENDING INDEX IX_ESTRUT_Z ON ESTRUT (ZNUM)"));
    Sql(QStringLiteral("CREATE TABLE SEM_INDICE (A INTEGER)"));
    Sql(QStringLiteral("CREATE TABLE COMPOSTA (K2 INTEGER NOT NULL, K1 INTEGER NOT NULL, PRIMARY KEY (K1, K2))"));
    w->Button1Click();
    EXPECT_EQ(Itens(w->ListBox1), (QStringList{"COMPOSTA", "ESTRUT", "SEM_INDICE"}));

    // Nothing selected: nothing changes.
    w->ListBox1DblClick();
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhuma tabela presente nesta lista"});
    EXPECT_EQ(w->StringGrid1->rowCount(), 0);

    Seleciona(w->ListBox1, QStringLiteral("ESTRUT"));
    w->ListBox1DblClick();
    // Catalogue type names: LONG is INTEGER (8), VARYING is VARCHAR (37),
    // INT64 is NUMERIC(16,2) (16); the length of a WIN1252 VARCHAR(10) is 10.
    ASSERT_EQ(w->StringGrid1->rowCount(), 4);
    EXPECT_EQ(Linha(w->StringGrid1, 0), (QStringList{"NOME", "TIPO", "TAMANHO", "POSICAO", "CODTIPO"}));
    EXPECT_EQ(Linha(w->StringGrid1, 1), (QStringList{"ZNUM", "LONG", "4", "0", "8"}));
    EXPECT_EQ(Linha(w->StringGrid1, 2), (QStringList{"ANOME", "VARYING", "10", "1", "37"}));
    EXPECT_EQ(Linha(w->StringGrid1, 3), (QStringList{"MVAL", "INT64", "8", "2", "16"}));
    EXPECT_EQ(Itens(w->LBoxIndices),
              (QStringList{"<<<< Indices do arquivo >>>>", "IX_ESTRUT_AM", "IX_ESTRUT_Z",
                           "indice 0", "Nome: IX_ESTRUT_AM", "Campos: ANOME;MVAL", "Opções: ,ixUnique", "Expressão: ",
                           "Origem: ", "-----------------------", " ",
                           "indice 1", "Nome: IX_ESTRUT_Z", "Campos: ZNUM", "Opções: , ixDescending", "Expressão: ",
                           "Origem: ", "-----------------------", " "}));

    Seleciona(w->ListBox1, QStringLiteral("SEM_INDICE"));
    w->ListBox1DblClick();
    EXPECT_EQ(Itens(w->LBoxIndices), QStringList{"<<<< Indices do arquivo >>>>"});

    Seleciona(w->ListBox1, QStringLiteral("COMPOSTA"));
    w->ListBox1DblClick();
    EXPECT_EQ(w->LBoxIndices->item(4)->text(), QStringLiteral("Campos: K1;K2"));
    EXPECT_EQ(w->LBoxIndices->item(5)->text(), QStringLiteral("Opções: ixPrimary,ixUnique"));

    // A composite key: one row per column, under one constraint name.
    w->AbreChavesPrimarias();
    fb::Query& q = w->qrChPrim();
    QStringList campos, restricoes;
    for (q.First(); !q.Eof(); q.Next())
        if (q.Fields(0).AsString().trimmed() == QLatin1String("COMPOSTA")) {
            campos << q.Fields(1).AsString().trimmed();
            restricoes << q.Fields(4).AsString().trimmed();
        }
    campos.sort();
    EXPECT_EQ(campos, (QStringList{"K1", "K2"}));
    ASSERT_EQ(restricoes.size(), 2);
    EXPECT_EQ(restricoes.at(0), restricoes.at(1));
}

TEST_F(Manutencao, TheDataPageReadsOnlyTheFirstRowsOfALargeTable) {
    Sql(QStringLiteral("CREATE TABLE GRANDE (CODIGO INTEGER, NOME VARCHAR(20))"));
    Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                       "INSERT INTO GRANDE VALUES (:I, 'LINHA'); I = I + 1; END END"));
    w->Button1Click();
    Seleciona(w->ListBox1, QStringLiteral("GRANDE"));
    w->AbreDadosTabela();
    ASSERT_TRUE(w->QrDados().Active());
    EXPECT_LT(w->QrDados().FetchedCount(), 5000);
    EXPECT_EQ(w->QrDados().RecordCount(), 5000);
    // A title click orders by that column (the last name first).
    Sql(QStringLiteral("INSERT INTO GRANDE VALUES (-1, 'ZZZ')"));
    w->AbreDadosTabela(QStringLiteral("NOME DESC"));
    EXPECT_EQ(w->QrDados().FieldByName(QStringLiteral("CODIGO")).AsInteger(), -1);
}

// ------------------------------------------------------------------ drops

TEST_F(Manutencao, ExcluirAsksThreeTimesAndLeavesGeneratorAndProcedure) {
    TabelaComGenerator(QStringLiteral("DESCARTE"), 0);
    w->Button1Click();
    // A No at any of the three questions leaves everything.
    for (int nao = 0; nao < 3; ++nao) {
        dialogos.clear();
        for (int i = 0; i < nao; ++i) dialogos.answerYes();
        dialogos.answerNo();
        Seleciona(w->ListBox1, QStringLiteral("DESCARTE"));
        w->BitBtn3Click();
        EXPECT_EQ(dialogos.questions().size(), nao + 1);
        EXPECT_EQ(Objetos(QStringLiteral("DESCARTE")), (QStringList{"tabela", "generator", "procedure"})) << nao;
    }
    dialogos.clear();
    dialogos.answerYes().answerYes().answerYes();
    Seleciona(w->ListBox1, QStringLiteral("DESCARTE"));
    w->BitBtn3Click();
    EXPECT_EQ(dialogos.questions(),
              (QStringList{"exclui a tabela DESCARTE?",
                           " tem certeza de que quer perder todos os dados da tabela DESCARTE?",
                           "drop table DESCARTE\n?"}));
    EXPECT_EQ(dialogos.messages(), QStringList{"Pronto. Está consumada a exclusão da tabela DESCARTE"});
    EXPECT_EQ(Objetos(QStringLiteral("DESCARTE")), (QStringList{"generator", "procedure"}));
    // The list is read again.
    EXPECT_TRUE(w->ListBox1->findItems(QStringLiteral("DESCARTE"), Qt::MatchExactly).isEmpty());
}

TEST_F(Manutencao, ExcluirTabProcGenDropsAllThreeOrNone) {
    TabelaComGenerator(QStringLiteral("SOBRA"), 4);
    Sql(QStringLiteral("INSERT INTO SOBRA VALUES (1, 'A')"));
    TabelaComGenerator(QStringLiteral("PRESA"), 0);
    Sql(QStringLiteral("CREATE VIEW V_PRESA AS SELECT CODIGO FROM PRESA"));
    Sql(QStringLiteral("CREATE TABLE SO_TABELA (A INTEGER)"));
    w->Button1Click();

    // The table was just shown in every page (data grid open on it).
    Seleciona(w->ListBox1, QStringLiteral("SOBRA"));
    w->ListBox1DblClick();
    ASSERT_TRUE(w->QrDados().Active());
    ASSERT_TRUE(w->DBGrid14->dataSource());
    dialogos.answerYes().answerYes();
    w->BitBtn15Click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"exclui a tabela SOBRA e o correspondente gen/proc?",
                                                 " tem certeza de que quer perder todos os dados da tabela SOBRA?"}));
    EXPECT_EQ(dialogos.messages(), QStringList{"Pronto. Está consumada a exclusão da tabela SOBRA"});
    EXPECT_EQ(Objetos(QStringLiteral("SOBRA")), QStringList());
    EXPECT_EQ(Itens(w->ListBox1), (QStringList{"PRESA", "SO_TABELA"}));

    // A view depends on the table: the engine refuses, and all three stay.
    dialogos.clear();
    Seleciona(w->ListBox1, QStringLiteral("PRESA"));
    const QString erro = ErroDe([&] { w->ExcluiTabProcGen(QStringLiteral("PRESA")); });
    EXPECT_TRUE(erro.contains(QStringLiteral("a tabela PRESA não foi excluída"))) << erro.toStdString();
    EXPECT_EQ(Objetos(QStringLiteral("PRESA")), (QStringList{"tabela", "generator", "procedure"}));

    // Another connection reading the table: refused at the end, all three
    // stay, and the message names the table.
    TabelaComGenerator(QStringLiteral("OCUPADA"), 0);
    {
        fb::Database outra(dm.db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT * FROM OCUPADA"));
        q.Open();
        const QString ocupada = ErroDe([&] { w->ExcluiTabProcGen(QStringLiteral("OCUPADA")); });
        EXPECT_TRUE(ocupada.contains(QStringLiteral("a tabela OCUPADA não foi excluída"))) << ocupada.toStdString();
        q.Close();
        outra.Close();
    }
    EXPECT_EQ(Objetos(QStringLiteral("OCUPADA")), (QStringList{"tabela", "generator", "procedure"}));

    // A table without generator and procedure: the table alone.
    EXPECT_EQ(w->ExcluiTabProcGen(QStringLiteral("SO_TABELA")), QStringList{"DROP TABLE SO_TABELA"});
    EXPECT_EQ(Objetos(QStringLiteral("SO_TABELA")), QStringList());
    // A name that exists nowhere sends nothing.
    EXPECT_EQ(w->ExcluiTabProcGen(QStringLiteral("NENHUMA")), QStringList());
    // Nothing selected.
    w->ListBox1->setCurrentRow(-1);
    w->BitBtn15Click();
    EXPECT_EQ(dialogos.messages(), QStringList{"antes, selecione um ítem na lista abaixo"});
}

// ------------------------------------------------------------- generators

TEST_F(Manutencao, ShowsAndSetsTheGeneratorOfATable) {
    TabelaComGenerator(QStringLiteral("CHAVES"), 2);
    Sql(QStringLiteral("INSERT INTO CHAVES VALUES (3, 'A')"));
    Sql(QStringLiteral("INSERT INTO CHAVES VALUES (7, 'B')"));
    TabelaComGenerator(QStringLiteral("VAZIA"), 5);
    Sql(QStringLiteral("CREATE TABLE SEM_GEN (CODIGO INTEGER)"));
    dialogos.answerPassword(kCodigo);
    w->Execute();

    struct Caso {
        const char* tabela;
        QString atual, maior;
    };
    // The proposal is the highest CODIGO; an empty table gives 0.
    for (const Caso& c : {Caso{"CHAVES", "2", "7"}, Caso{"VAZIA", "5", "0"}}) {
        Seleciona(w->ListBox2, QString::fromLatin1(c.tabela));
        w->ListBox2DblClick();
        EXPECT_EQ(w->LbNomeTab->text(), QString::fromLatin1(c.tabela));
        EXPECT_EQ(w->LbNomeGen->text(), QStringLiteral("GEN_") + QString::fromLatin1(c.tabela));
        EXPECT_EQ(w->Edit2->text(), c.atual) << c.tabela;
        EXPECT_EQ(w->Edit1->text(), c.maior) << c.tabela;
        EXPECT_EQ(w->Edit3->text(), c.maior) << c.tabela;
    }
    Seleciona(w->ListBox2, QStringLiteral("CHAVES"));
    w->ListBox2DblClick();
    w->Button3Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("Novo valor do generator: 7"));
    // The next key handed out is the highest + 1.
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT RT FROM PROC_GEN_CHAVES")), QStringList{"8"});

    // Below the highest code it asks first; No leaves the generator.
    w->Edit3->setText(QStringLiteral("5"));
    dialogos.answerNo();
    w->Button3Click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().startsWith(QStringLiteral("o valor 5 é menor que o maior CODIGO da tabela CHAVES (7)")));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT GEN_ID(GEN_CHAVES, 0) FROM RDB$DATABASE")), QStringList{"8"});

    // A table without generator is named for "Cria".
    Seleciona(w->ListBox2, QStringLiteral("SEM_GEN"));
    w->ListBox2DblClick();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("não existe generator para esta tabela"));
    EXPECT_EQ(w->LbNomeTab->text(), QStringLiteral("SEM_GEN"));
    w->Button3Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("dê duplo clique na tabela ao lado"));

    // "Cria" keeps the rows of the grids open on the module's transaction.
    fb::Query& gen = w->qrgen();
    const int antes = gen.RecordCount();
    ASSERT_EQ(antes, 2);
    w->Button4Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("ok, generator criado"));
    EXPECT_TRUE(gen.Active());
    EXPECT_EQ(gen.RecordCount(), antes);
    EXPECT_EQ(Objetos(QStringLiteral("SEM_GEN")), (QStringList{"tabela", "generator", "procedure"}));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT RT FROM PROC_GEN_SEM_GEN")), QStringList{"1"});
}

// A table coded by CNPJ: its highest key is proposed whole, the generator
// is set to it, and a value below it is asked about first.
TEST_F(Manutencao, ATableCodedByCnpjShowsAndSetsItsWholeHighestKey) {
    TabelaComGenerator(QStringLiteral("AUD_01_EMPRESA"), 0, QStringLiteral("BIGINT"));
    Sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA VALUES (6990590000123, 'A')"));
    Sql(QStringLiteral("INSERT INTO AUD_01_EMPRESA VALUES (11222333000181, 'B')"));
    dialogos.answerPassword(kCodigo);
    w->Execute();
    Seleciona(w->ListBox2, QStringLiteral("AUD_01_EMPRESA"));
    w->ListBox2DblClick();
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("0"));

    w->Button3Click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("Novo valor do generator: 11222333000181"));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT RT FROM PROC_GEN_AUD_01_EMPRESA")), QStringList{"11222333000182"});

    // A value between the two keys is below the highest: asked, and No
    // leaves the generator where it was.
    w->Edit3->setText(QStringLiteral("7000000000000"));
    dialogos.answerNo();
    w->Button3Click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().startsWith(
        QStringLiteral("o valor 7000000000000 é menor que o maior CODIGO da tabela AUD_01_EMPRESA (11222333000181)")))
        << dialogos.questions().first().toStdString();
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT GEN_ID(GEN_AUD_01_EMPRESA, 0) FROM RDB$DATABASE")),
              QStringList{"11222333000182"});
}

TEST_F(Manutencao, ListsGeneratorsAndProceduresAfreshAtEachPress) {
    TabelaComGenerator(QStringLiteral("LISTA"), 0);
    // Each press lists what the database holds now, once.
    w->Button2Click();
    TabelaComGenerator(QStringLiteral("LISTB"), 0);
    w->Button2Click();
    ASSERT_EQ(w->ValueListEditor1->rowCount(), 2);
    EXPECT_EQ(Linha(w->ValueListEditor1, 0), (QStringList{"GEN_LISTA", "xx"}));
    EXPECT_EQ(Linha(w->ValueListEditor1, 1), (QStringList{"GEN_LISTB", "xx"}));
    w->Button5Click();
    w->Button5Click();
    EXPECT_EQ(Itens(w->ListBox3), (QStringList{"PROC_GEN_LISTA", "PROC_GEN_LISTB"}));
    w->BitBtn4Click();
    w->BitBtn5Click();
    EXPECT_EQ(dialogos.messages(), (QStringList{"em elaboração", "em elaboração"}));
}

// -------------------------------------------------------------------- SQL

TEST_F(Manutencao, ComposesSavesAndRunsTypedSql) {
    Sql(QStringLiteral("CREATE TABLE TEXTO (B INTEGER, A VARCHAR(5))"));
    w->BitBtn6Click();
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("TEXTO"));
    w->ComboBox1Change();
    EXPECT_EQ(w->ComboBox2->itemText(0), QStringLiteral("todos os campos"));
    w->Memo1->setPlainText(QStringLiteral("SELECT"));
    w->ComboBox2Change();
    w->ComboBox2->setCurrentIndex(2);  // B
    w->ComboBox2Change();
    w->BitBtn7Click();
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("SELECT\nA,\nB,\nB\nTEXTO"));

    // Saved with ".sql" added when the name has none, and read back.
    struct Caso {
        QString escolhido, gravado;
    };
    for (const Caso& c : {Caso{pasta.file("consulta"), pasta.file("consulta.sql")},
                          Caso{pasta.file("outra.txt"), pasta.file("outra.txt")}}) {
        w->Memo1->setPlainText(QStringLiteral("SELECT 'ação' FROM RDB$DATABASE"));
        dialogos.answerSaveFile(c.escolhido);
        w->BitBtn9Click();
        EXPECT_EQ(dialogos.messages().last(), QStringLiteral("texto salvo em ") + c.gravado);
        QFile f(c.gravado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.gravado.toStdString();
        EXPECT_EQ(f.readAll(), text::Cp1252::encode(QStringLiteral("SELECT 'ação' FROM RDB$DATABASE\r\n")));
        w->Memo1->clear();
        dialogos.answerOpenFile(c.gravado);
        w->BitBtn8Click();
        EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("SELECT 'ação' FROM RDB$DATABASE"));
    }
    // The dialogs start in the program's temporary folder.
    EXPECT_EQ(dialogos.shown().at(0).kind, ui::ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogos.shown().at(0).folder, pasta.path() + QStringLiteral("/tmp"));

    // "Executar": committed, so a second connection sees it.
    w->Memo1->setPlainText(QStringLiteral("INSERT INTO TEXTO (B, A)\nVALUES (1, 'x:y')"));
    w->BitBtn10Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("ok, comando executado"));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT A FROM TEXTO")), QStringList{"x:y"});

    // "Selecionar" shows the rows; a statement that returns none is refused
    // without running.
    w->Memo1->setPlainText(QStringLiteral("SELECT B FROM TEXTO"));
    w->BitBtn11Click();
    EXPECT_EQ(w->PageControl5->ActivePage(), w->TabResultado);
    EXPECT_EQ(w->qr().RecordCount(), 1);
    w->Memo1->setPlainText(QStringLiteral("DELETE FROM TEXTO"));
    EXPECT_NE(ErroDe([&] { w->BitBtn11Click(); }), QStringLiteral("<nada lançado>"));
    dm.CommitRetaining();
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT A FROM TEXTO")), QStringList{"x:y"});
}

TEST_F(Manutencao, RunsScriptsAsOneUnitNamingTheFailingLine) {
    // A creation, then its rows; the blank line is skipped.
    w->Memo2->setPlainText(QStringLiteral("CREATE TABLE NOVA (CODIGO INTEGER NOT NULL PRIMARY KEY)\n"
                                          "INSERT INTO NOVA VALUES (1)\n\nINSERT INTO NOVA VALUES (2)"));
    w->BitBtn14Click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("ok, comandos executados"));
    EXPECT_FALSE(w->ProgressBar1->isVisibleTo(w.get()));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO FROM NOVA ORDER BY 1")), (QStringList{"1", "2"}));

    // Line 3 fails: nothing of the script stays, and the line is named.
    w->Memo2->setPlainText(QStringLiteral("INSERT INTO NOVA VALUES (3)\nINSERT INTO NOVA VALUES (4)\n"
                                          "INSERT INTO NOVA VALUES (1)\nINSERT INTO NOVA VALUES (5)"));
    const QString erro = ErroDe([&] { w->BitBtn14Click(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro na linha 3 do script: INSERT INTO NOVA VALUES (1)"))) << erro.toStdString();
    EXPECT_TRUE(w->ProgressBar1->isVisibleTo(w.get()));
    EXPECT_EQ(w->ProgressBar1->value(), 1);
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO FROM NOVA ORDER BY 1")), (QStringList{"1", "2"}));

    // After a creation, a failing insert keeps the table.
    w->Memo2->setPlainText(QStringLiteral("CREATE TABLE OUTRA (CODIGO INTEGER NOT NULL PRIMARY KEY)\n"
                                          "INSERT INTO OUTRA VALUES (1)\nINSERT INTO OUTRA VALUES (1)"));
    EXPECT_TRUE(ErroDe([&] { w->BitBtn14Click(); }).startsWith(QStringLiteral("erro na linha 3 do script")));
    EXPECT_EQ(Objetos(QStringLiteral("OUTRA")), QStringList{"tabela"});
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO FROM OUTRA")), QStringList());

    // Saved and read back.
    dialogos.answerSaveFile(pasta.file("script.sql")).answerOpenFile(pasta.file("script.sql"));
    const QString texto = w->Memo2->toPlainText();
    w->BitBtn13Click();
    w->Memo2->clear();
    w->BitBtn12Click();
    EXPECT_EQ(w->Memo2->toPlainText(), texto);
}

// Script files as a damaged disk, another editor or a mistaken choice
// leave them: the editor gets whole lines of text, or keeps what it held.
// A statement cannot be told whole by its form, so a file whose last line
// has no end is refused as one that may have been cut.
TEST_F(Manutencao, AScriptFileReadBadlyOrCutIsRefusedNamingItsLine) {
    const QString arquivo = pasta.file(QStringLiteral("lido.sql"));
    const QString antes = QStringLiteral("SELECT 1 FROM RDB$DATABASE");
    const QString recusado = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi lido: ");
    const QString vazio = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada foi lido");
    const struct {
        const char* nome;
        QByteArray bytes;
        QString editor;  // the editor's text after the choice
        QString dito;    // the message shown, or the refusal
    } casos[] = {
        {"cut last line", "INSERT INTO NOVA VALUES (1)\r\nINSERT INTO NOVA VAL", antes,
         recusado + "linha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"a last line of blanks without its end", "INSERT INTO NOVA VALUES (1)\r\n  \t", "INSERT INTO NOVA VALUES (1)\n  \t",
         {}},
        {"NUL", QByteArray("SELECT 1\r\nSELECT \0 2\r\n", 22), antes, recusado + "linha 2: byte NUL na posição 8"},
        {"only CRs", QByteArray(3000, '\r'), antes, vazio},
        {"LF CR", "SELECT 1\n\rFROM X\n\r", "SELECT 1\nFROM X", {}},
        {"UTF-8", "SELECT 'JOÃO' FROM X\n", QStringLiteral("SELECT 'JOÃO' FROM X"),
         "arquivo " + arquivo + ": " + text::AvisoLinhasUtf8(1)},
        {"empty", "", antes, vazio},
        {"5 MB line", QByteArray(5 * 1024 * 1024, 'X') + "\r\n", antes,
         recusado + "linha 1 com 5242880 caracteres, mais do que um comando do banco de dados aceita (65535): " +
             QString(100, 'X') + QStringLiteral("… (5242880 caracteres)")},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), antes,
         recusado + "linha 3: byte NUL na posição 1"},
        {"a folder", {}, antes, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString escolhido = arquivo;
        QString dito = c.dito;
        if (QByteArray(c.nome) == "a folder") {
            escolhido = pasta.file(QStringLiteral("pasta.sql"));
            QDir().mkpath(escolhido);
            dito = QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não pode ser lido: ");
        } else {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        w->Memo2->setPlainText(antes);
        dialogos.clear();
        dialogos.answerOpenFile(escolhido);
        const QString erro = ErroDe([&] { w->BitBtn12Click(); });
        EXPECT_EQ(w->Memo2->toPlainText(), c.editor);
        if (c.editor == antes) {
            EXPECT_TRUE(erro.startsWith(dito)) << erro.toStdString();
            if (c.dito.isEmpty()) EXPECT_GT(erro.size(), dito.size()) << "the system's reason said";
            else EXPECT_EQ(erro, dito);
            EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
        } else {
            EXPECT_EQ(erro, QStringLiteral("<nada lançado>"));
            EXPECT_EQ(dialogos.messages(), dito.isEmpty() ? QStringList() : QStringList{dito});
        }
    }
}

// A script file larger than the editor lays out at once is shown in part,
// read-only, saying its length, and runs (and is saved) whole as read from
// its file; a text put in the editor shown in part is neither run nor saved
// until the editor holds a whole text again.
// The typed SQL, the script and the commands' text saved on a full disk and
// in a folder that refuses: said, no "texto salvo", the earlier file whole.
TEST_F(Manutencao, ATextThatCannotBeSavedIsSaidAndTheEarlierFileStays) {
    w->Memo1->setPlainText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    w->Memo2->setPlainText(QStringLiteral("DELETE FROM GRANDE;"));
    QDir().mkpath(pasta.file("saida"));
    const QString arquivo = pasta.file("saida/texto.sql");
    const struct {
        const char* nome;
        std::function<void()> salva;
    } casos[] = {{"SQL", [&] { w->BitBtn9Click(); }},
                 {"script", [&] { w->BitBtn13Click(); }},
                 {"texto dos comandos", [&] {
                      w->Memo3->setPlainText(QStringLiteral("UPDATE X SET Y = 1"));
                      w->Button30Click();
                  }}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
            dialogos.clear();
            dialogos.answerSaveFile(arquivo);
            const QStringList levantado = gravacaoquefalha::Levantado(c.salva);
            return levantado + dialogos.messages() + dialogos.questions();
        });
    }
}

TEST_F(Manutencao, AScriptShownInPartRunsAsReadAndAChangedOneIsRefused) {
    Sql(QStringLiteral("CREATE TABLE GRANDE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    const QString arquivo = pasta.file(QStringLiteral("grande.sql"));
    QByteArray bytes;
    constexpr int linhas = 65000;
    for (int i = 1; i <= linhas; ++i)
        bytes += "INSERT INTO GRANDE (CODIGO, NOME) VALUES (" + QByteArray::number(i) + ", 'LINHA DO SCRIPT " +
                 QByteArray::number(i) + "')\r\n";
    // Larger than the box edits, as the box holds it (LF ends).
    ASSERT_GT(bytes.size() - linhas - 1, ui::kCaracteresNaCaixaEditavel);
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    dialogos.answerOpenFile(arquivo);
    w->BitBtn12Click();
    EXPECT_TRUE(w->Memo2->isReadOnly());
    EXPECT_FALSE(ui::TextoInteiro(w->Memo2));
    EXPECT_TRUE(w->Memo2->toPlainText().startsWith(QStringLiteral("texto com %1 caracteres").arg(bytes.size() - linhas - 1)))
        << w->Memo2->toPlainText().left(100).toStdString();

    // Saved whole, byte for byte the file read.
    const QString copia = pasta.file(QStringLiteral("copia.sql"));
    dialogos.clear();
    dialogos.answerSaveFile(copia);
    w->BitBtn13Click();
    {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == bytes);
    }
    dialogos.clear();
    w->BitBtn14Click();
    EXPECT_EQ(dialogos.messages(), QStringList{"ok, comandos executados"});
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT COUNT(*) || '|' || MIN(CODIGO) || '|' || MAX(CODIGO) FROM GRANDE")),
              QStringList{"65000|1|65000"});
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT NOME FROM GRANDE WHERE CODIGO = 65000")), QStringList{"LINHA DO SCRIPT 65000"});

    // A line added to the box shown in part: neither run nor saved.
    Sql(QStringLiteral("DELETE FROM GRANDE"));
    w->Memo2->appendPlainText(QStringLiteral("DELETE FROM GRANDE"));
    const QString recusa = QStringLiteral("a caixa mostra só uma parte do texto lido, somente para leitura: nada foi feito");
    const QString outra = pasta.file(QStringLiteral("outra.sql"));
    dialogos.clear();
    dialogos.answerSaveFile(outra);
    EXPECT_EQ(ErroDe([&] { w->BitBtn13Click(); }), recusa);
    EXPECT_FALSE(QFileInfo::exists(outra));
    EXPECT_TRUE(dialogos.shown().isEmpty()) << "refused before a file is asked for";
    EXPECT_EQ(ErroDe([&] { w->BitBtn14Click(); }), recusa);
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT COUNT(*) FROM GRANDE")), QStringList{"0"});

    // Cleared, the editor takes a script of its own again, run as typed.
    w->Memo2->clear();
    EXPECT_FALSE(w->Memo2->isReadOnly());
    w->Memo2->setPlainText(QStringLiteral("INSERT INTO GRANDE (CODIGO, NOME) VALUES (7, 'SETE')"));
    w->BitBtn14Click();
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO FROM GRANDE")), QStringList{"7"});
}

// A script stopped after its change of structure committed the lines before
// it: the next run asks whether to start after them; No runs nothing and
// says so, Yes runs the rest.
TEST_F(Manutencao, AScriptStoppedAfterAChangeOfStructureIsSaidAtItsNextRun) {
    schema::SchemaBuilder(dm.db, dm.tr).CreateTable(schema::TabelaExecucaoScript());
    dm.tr.CommitRetaining();
    Sql(QStringLiteral("CREATE TABLE GRANDE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
    Sql(QStringLiteral("INSERT INTO GRANDE (CODIGO, NOME) VALUES (3, 'JA')"));
    w->Memo2->setPlainText(QStringLiteral("INSERT INTO GRANDE (CODIGO, NOME) VALUES (1, 'UM')\n"
                                          "CREATE TABLE OUTRA (CODIGO INTEGER)\n"
                                          "INSERT INTO GRANDE (CODIGO, NOME) VALUES (3, 'TRES')"));
    EXPECT_TRUE(ErroDe([&] { w->BitBtn14Click(); }).startsWith(QStringLiteral("erro na linha 3 do script: ")));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO FROM GRANDE ORDER BY CODIGO")), (QStringList{"1", "3"}));

    dialogos.clear();
    dialogos.answerNo();
    w->BitBtn14Click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions().first().startsWith(
        QStringLiteral("EXECUTA SCRIPT: 2 linhas já gravadas por uma execução interrompida em ")))
        << dialogos.questions().first().toStdString();
    EXPECT_EQ(dialogos.messages(), QStringList{"EXECUTA SCRIPT: nenhum comando foi executado"});
    EXPECT_TRUE(w->ProgressBar1->isHidden());

    Sql(QStringLiteral("DELETE FROM GRANDE WHERE CODIGO = 3"));
    dialogos.clear();
    dialogos.answerYes();
    w->BitBtn14Click();
    EXPECT_EQ(dialogos.messages(), QStringList{"ok, comandos executados"});
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT CODIGO || NOME FROM GRANDE ORDER BY CODIGO")), (QStringList{"1UM", "3TRES"}));
    EXPECT_EQ(Coluna0(QStringLiteral("SELECT COUNT(*) FROM AA_090EXEC_SCRIPT")), QStringList{"0"}) << "nothing left to say";
}

// What the window puts in its texts itself is no typing: a file read into
// either text, or the table and field lists filled beside the SQL text,
// leave the window closing unasked.
TEST_F(Manutencao, AFileReadOrAListFilledIsNoTypingToAskFor) {
    Sql(QStringLiteral("CREATE TABLE TEXTO (B INTEGER, A VARCHAR(5))"));
    const QString arquivo = pasta.file(QStringLiteral("lido.sql"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT B FROM TEXTO\r\n");
    }
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        QPlainTextEdit* texto;
    };
    const Caso casos[] = {
        {"an SQL file read", [&] { dialogos.answerOpenFile(arquivo); w->BitBtn8Click(); }, w->Memo1},
        {"a script file read", [&] { dialogos.answerOpenFile(arquivo); w->BitBtn12Click(); }, w->Memo2},
        {"the table and field lists filled", [&] { w->BitBtn6Click(); w->ComboBox1Change(); }, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        w->show();
        dialogos.clear();
        c.faz();
        if (c.texto) EXPECT_EQ(c.texto->toPlainText(), QStringLiteral("SELECT B FROM TEXTO"));
        else EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral("TEXTO"));
        w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
    }
}

// "RETORNA" over a typed text, kept: the window stays as it was, the
// selected table's generator and procedure grids still showing it.
TEST_F(Manutencao, RetornaOverATypedTextKeptLeavesTheWindowAsItWas) {
    TabelaComGenerator(QStringLiteral("ALFA"), 3);
    w->Button1Click();
    Seleciona(w->ListBox1, QStringLiteral("ALFA"));
    w->ListBox1DblClick();
    ASSERT_TRUE(w->DBGrid14->dataSource());
    ASSERT_TRUE(w->DBGrid15->dataSource());
    w->show();
    w->PageControl2->setActivePage(w->TabSql);
    QTest::keyClicks(w->Memo1, QStringLiteral("SELECT"));
    dialogos.clear();
    dialogos.answerNo().answerNo();
    QTest::mouseClick(w->BitBtnRetorna, Qt::LeftButton);
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("SELECT"));
    EXPECT_TRUE(w->DBGrid14->dataSource());
    EXPECT_TRUE(w->DBGrid15->dataSource());
    // Left without it: the window closes and lets the grids go.
    dialogos.clear();
    dialogos.answerNo().answerYes();
    QTest::mouseClick(w->BitBtnRetorna, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->DBGrid14->dataSource());
}

TEST_F(Manutencao, AScriptsBarMovesByTwentiethsAndAFailureLeavesItAtTheLastLineDone) {
    w->Memo2->setPlainText(QStringLiteral("CREATE TABLE LOTE100 (CODIGO INTEGER NOT NULL PRIMARY KEY)"));
    w->BitBtn14Click();
    QStringList script;
    for (int i = 1; i <= 100; ++i) script << QStringLiteral("INSERT INTO LOTE100 VALUES (%1)").arg(i);
    const struct {
        int repetida;       // the line whose key repeats an earlier one; 0: none
        QList<int> valores; // the values the bar moved to, in order (it starts at 0)
    } casos[] = {
        {0, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 99, 0}},
        // Line 58 fails after line 57 (index 56) was done.
        {58, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 56}},
    };
    for (const auto& c : casos) {
        QStringList linhas = script;
        if (c.repetida) linhas[c.repetida - 1] = QStringLiteral("INSERT INTO LOTE100 VALUES (1)");
        w->Memo2->setPlainText(linhas.join('\n'));
        QList<int> valores;
        const auto ligacao = QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                                              [&valores](int v) { valores << v; });
        const QString erro = ErroDe([&] { w->BitBtn14Click(); });
        QObject::disconnect(ligacao);
        EXPECT_EQ(valores, c.valores) << c.repetida;
        EXPECT_EQ(erro.startsWith(QStringLiteral("erro na linha 58 do script")), c.repetida == 58)
            << erro.toStdString();
        dm.CommitRetaining();
        EXPECT_EQ(Coluna0(QStringLiteral("SELECT COUNT(*) FROM LOTE100")),
                  QStringList{c.repetida ? "0" : "100"});
        Sql(QStringLiteral("DELETE FROM LOTE100"));
    }
}

// --------------------------------------------------------------- REUNE_NCM

TEST_F(Ambiente, TheReuneNcmTextCreatesTheView) {
    ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
    Tdmdbapl dm;
    fb::ConnectParams p = dm.db.params();
    p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
    dm.db.setParams(p);
    dm.db.Open();
    dm.tr.StartTransaction();
    Tdmarquivosapl consultas;
    consultas.AtribuiModuloApl(&dm);
    TFrAjustaDbApl w;
    w.AtribuiModulos(&dm, &consultas);

    w.ButtonReuneNcmClick();
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabReuneNcm);
    // Twice: one file, the same 67 lines.
    w.Button27Click();
    w.Button27Click();
    const QStringList linhas = w.Memo3->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 67);
    EXPECT_EQ(linhas.mid(0, 3), (QStringList{"CREATE VIEW REUNE_NCM", "AS", "SELECT"}));
    EXPECT_EQ(linhas.mid(13, 11), (QStringList{"SELECT", "'1' COD_TABELA,", "'CAPITULO' NOME_TABELA,",
                                               "CODIGO CODIGO_NA_TAB,", "COD_SECAO COD_FK,", "COD_NCM,", "DESCRICAO",
                                               "FROM AA0121NCM_CAPITULOS", "", "UNION ALL", ""}));
    EXPECT_EQ(linhas.mid(65), (QStringList{"", ");"}));
    QFile f(pasta.path() + QStringLiteral("/ExportaTxt/REUNE_NCM.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 67);

    dm.db.ExecuteImmediate(QStringLiteral("INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) "
                                          "VALUES (1, 9, NULL, 'CAPITULO SEM NCM')"),
                           &dm.tr);
    dm.tr.CommitRetaining();
    w.Button28Click();
    fb::Query q(dm.db, &dm.tr);
    q.setSql(QStringLiteral("SELECT COD_TABELA, NOME_TABELA, CODIGO_NA_TAB, COD_FK, COD_NCM FROM REUNE_NCM"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsString() + q.Fields(1).AsString() + q.Fields(2).AsString() + q.Fields(3).AsString(),
              QStringLiteral("1CAPITULO19"));
    EXPECT_TRUE(q.Fields(4).IsNull());
    q.Close();
    // Run again: the engine refuses, the view stays.
    EXPECT_THROW(w.Button28Click(), std::exception);
    EXPECT_TRUE(fb::catalog::ViewExists(dm.db, QStringLiteral("REUNE_NCM")));
    // Esc goes back to the main page and leaves the window open.
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabPrincipal);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The REUNE_NCM text the program puts in (cleared on entry, its prepared
// text, a file read in) is no typing: Esc goes back unasked. Typed into, Esc
// asks, and "Não" then "Não" keeps the page with the text.
TEST_F(Ambiente, TheReuneNcmTextThatTheProgramPutsInAsksNothingAndATypedOneAsks) {
    ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
    Tdmdbapl dm;
    fb::ConnectParams p = dm.db.params();
    p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
    dm.db.setParams(p);
    dm.db.Open();
    dm.tr.StartTransaction();
    Tdmarquivosapl consultas;
    consultas.AtribuiModuloApl(&dm);
    TFrAjustaDbApl w;
    w.AtribuiModulos(&dm, &consultas);
    const QString arquivo = pasta.file(QStringLiteral("reune.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CREATE VIEW REUNE_NCM AS SELECT 1 A FROM RDB$DATABASE;\r\n");
    }
    const struct {
        const char* nome;
        std::function<void()> faz;
    } casos[] = {
        {"its prepared text", [&] { w.Button27Click(); }},
        // Entered again after it: the text it held is cleared.
        {"entered", [] {}},
        {"a file read in", [&] { dialogos.answerOpenFile(arquivo); w.Button29Click(); }},
    };
    w.show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QTest::keyClicks(w.Memo3, QStringLiteral("typed before"));
        w.PageControl1->setActivePage(w.TabPrincipal);
        w.ButtonReuneNcmClick();
        EXPECT_TRUE(w.Memo3->toPlainText().isEmpty());
        c.faz();
        dialogos.clear();
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(w.PageControl1->ActivePage(), w.TabPrincipal);
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
    }
    w.ButtonReuneNcmClick();
    QTest::keyClicks(w.Memo3, QStringLiteral("SELECT"));
    dialogos.clear();
    dialogos.answerNo().answerNo();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabReuneNcm);
    EXPECT_EQ(w.Memo3->toPlainText(), QStringLiteral("SELECT"));
}

}  // namespace
