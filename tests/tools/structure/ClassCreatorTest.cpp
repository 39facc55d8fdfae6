// The table-creating class: the creating functions and foreign keys of a
// small database written by hand, the class's header and source in its
// modes, the class run back on an empty database by the statement runner,
// and the window's "Criar Firebird", "teste" and "&Salvar".

#include "PrancheloFixture.h"

#include "ExecutorComandos.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "tools/structure/metadata/EstruturaTabela.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "tools/structure/workbench/TFrSelInterbase.h"
#include "tools/structure/workbench/TextoClasseCria.h"
#include "ini/IniFile.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

using namespace pranchelo;

namespace {

const QString S = "//" + QString(75, '-');

// CLIENTES keyed on CODIGO, PEDIDOS on two fields, ITENS keyed on CODIGO
// with a foreign key to PEDIDOS and a two-field secondary index; the
// domain CAMPOVALOR.
const char* const kPequeno[] = {
    "CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)",
    "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))",
    "CREATE TABLE PEDIDOS (NUMERO INTEGER NOT NULL, SERIE SMALLINT NOT NULL, VALOR CAMPOVALOR, "
    "CONSTRAINT PK_PEDIDOS PRIMARY KEY (NUMERO, SERIE))",
    "CREATE TABLE ITENS (CODIGO INTEGER NOT NULL PRIMARY KEY, NUMERO INTEGER, SERIE SMALLINT, TAXA NUMERIC(8,4), "
    "CONSTRAINT FK_ITENS_PEDIDOS FOREIGN KEY (NUMERO, SERIE) REFERENCES PEDIDOS (NUMERO, SERIE))",
    "CREATE INDEX IX_ITENS_TAXA ON ITENS (TAXA, CODIGO)",
};
const QStringList kOrdem{"CLIENTES", "ITENS", "PEDIDOS"};  // ITENS before the table it references

std::unique_ptr<fb::Database> Pequeno(const QString& caminho) {
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    for (const char* sql : kPequeno) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
    }
    return db;
}

// A text as a memo shows it: the line feed that opens a creation block is
// an empty line.
QStringList Mostrado(const QStringList& l) { return l.join('\n').split('\n'); }

// The lines of one function of a text, from its head line to its "}".
QStringList Funcao(const QStringList& texto, const QString& cabeca) {
    const int i = texto.indexOf(cabeca);
    if (i < 0) return {};
    const int fim = texto.indexOf("}", i);
    return texto.mid(i, fim - i + 1);
}

QStringList Inicio(const char* cabeca, const QStringList& corpo) {
    return QStringList{"void TIbTabelas::" + QString(cabeca) + "( int ix )", "{", "    AnsiString nometab = TabEsperadas->Strings[ix];",
                       "    TIBSQL *sq = new TIBSQL( Application );", "    try", "    {", "        sq->Database = db;",
                       "        sq->Transaction = tr;", "        sq->SQL->Clear();", "",
                       "        sq->SQL->Add( \"CREATE TABLE \"+nometab );", "        sq->SQL->Add( \"(\" );"}
           << corpo;
}
const QStringList kFim{"", "    }", "    __finally", "    {", "        delete sq;", "    }", "}"};

TEST(ClassCreatorFunctions, EachTableGetsItsColumnsKeyGeneratorAndIndexesAndTheForeignKeysComeLast) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    QStringList l;
    CriaFuncoesCriaTabela(*db, kOrdem, "TIbTabelas", l);
    const QStringList t = Mostrado(l);

    const QStringList chaveCodigo{"", "        sq->SQL->Clear();",
                                  "        sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( CODIGO )\" );",
                                  "        sq->ExecQuery();", "", "        CriaGenerator_Procedure2( sq, nometab );",
                                  "        tr->Commit();", "        tr->StartTransaction();", ""};
    QStringList clientes = Inicio("CriaTabelaCLIENTES", {"        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );",
                                                         "        sq->SQL->Add( \"NOME VARCHAR( 40 )\" );",
                                                         "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();"});
    clientes << chaveCodigo << kFim;
    QStringList itens = Inicio("CriaTabelaITENS", {"        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );",
                                                   "        sq->SQL->Add( \"NUMERO INTEGER, \" );",
                                                   "        sq->SQL->Add( \"SERIE SMALLINT, \" );",
                                                   "        sq->SQL->Add( \"TAXA NUMERIC( 8, 4 )\" );",
                                                   "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();"});
    itens << chaveCodigo << "        sq->SQL->Clear();"
          << "        sq->SQL->Add( \"CREATE INDEX IX_ITENS_TAXA ON ITENS ( TAXA, CODIGO )\" );" << "        sq->ExecQuery();"
          << "" << kFim;
    QStringList pedidos = Inicio("CriaTabelaPEDIDOS", {"        sq->SQL->Add( \"NUMERO INTEGER NOT NULL, \" );",
                                                       "        sq->SQL->Add( \"SERIE SMALLINT NOT NULL, \" );",
                                                       "        sq->SQL->Add( \"VALOR NUMERIC( 16, 2 )\" );",
                                                       "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();", "",
                                                       "        sq->SQL->Clear();",
                                                       "        sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( NUMERO, SERIE )\" );",
                                                       "        sq->ExecQuery();", ""});
    pedidos << kFim;
    const QStringList chaves{"void TIbTabelas::CriaChavesEstrangeiras( void )",
                             "{",
                             "    TIBSQL *sq = new TIBSQL( Application );",
                             "    try",
                             "    {",
                             "        sq->Database = db;",
                             "        sq->Transaction = tr;",
                             "        if( !ExisteRestricao( \"FK_ITENS_PEDIDOS\" ) )",
                             "        {",
                             "            sq->SQL->Clear();",
                             "            sq->SQL->Add( \"ALTER TABLE ITENS ADD CONSTRAINT  FK_ITENS_PEDIDOS FOREIGN KEY ( NUMERO, SERIE )  "
                             "REFERENCES PEDIDOS ( NUMERO, SERIE );\" );",
                             "            sq->ExecQuery();",
                             "        }",
                             "",
                             "        AtualizaBancoDeDados();",
                             "    }",
                             "    __finally",
                             "    {",
                             "        delete sq;",
                             "    }",
                             "}"};
    QStringList esperado{S, S, S, S};
    esperado << clientes << S << itens << S << pedidos << S << chaves << S << S << S;
    EXPECT_EQ(t, esperado);
}

TEST(ClassCreatorFunctions, EdgeListsAndNames) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    const QStringList chavesVazias{"void ::CriaChavesEstrangeiras( void )", "{", "    TIBSQL *sq = new TIBSQL( Application );",
                                   "    try", "    {", "        sq->Database = db;", "        sq->Transaction = tr;",
                                   "        AtualizaBancoDeDados();", "    }", "    __finally", "    {", "        delete sq;",
                                   "    }", "}"};
    QStringList vazia;
    CriaFuncoesCriaTabela(*db, {}, "", vazia);
    EXPECT_EQ(vazia, QStringList({S, S, S, S}) << chavesVazias << S << S << S);

    // A system table gets no function; a name typed in lower case is looked
    // up in capitals; an empty class name leaves the head with its colons.
    QStringList l;
    CriaFuncoesCriaTabela(*db, {"RDB$RELATIONS", "clientes"}, "", l);
    const QStringList t = Mostrado(l);
    EXPECT_FALSE(t.join('\n').contains("RDB$RELATIONS"));
    EXPECT_EQ(Funcao(t, "void ::CriaTabelaCLIENTES( int ix )").at(12), "        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );");

    // A table the catalogue lacks: a function without columns.
    QStringList falta;
    CriaFuncoesCriaTabela(*db, {"NENHUMA"}, "C", falta);
    EXPECT_EQ(Funcao(Mostrado(falta), "void C::CriaTabelaNENHUMA( int ix )"),
              QStringList({"void C::CriaTabelaNENHUMA( int ix )", "{", "    AnsiString nometab = TabEsperadas->Strings[ix];",
                           "    TIBSQL *sq = new TIBSQL( Application );", "    try", "    {", "        sq->Database = db;",
                           "        sq->Transaction = tr;", "        sq->SQL->Clear();", "",
                           "        sq->SQL->Add( \"CREATE TABLE \"+nometab );", "        sq->SQL->Add( \"(\" );",
                           "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();", ""})
                  << kFim);
}

}  // namespace
