// The Access creation text of the workbench's listed tables, on a database
// made by the test: its header and source line by line, the data-module
// form, an empty list and a listed system table.

#include "PrancheloFixture.h"

#include "tools/structure/workbench/TextoAccess.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// Each test builds its own database through this fixture. Members are destroyed in reverse order,
// so db goes before the folder that holds its file.
struct Banco : pranchelotest::Ambiente {
    Banco() {
        caminho = pasta.file("ACCESS.GDB");
        pranchelotest::CriaBanco(caminho);
        db = pranchelotest::Conecta(caminho);
        for (const char* sql : {
                 "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, "
                 "VALOR NUMERIC(16,2), TAXA NUMERIC(8,4), NASC DATE, OBS BLOB SUB_TYPE 1)",
                 "CREATE TABLE ITENS (ID INTEGER NOT NULL, CLIENTE INTEGER, QTD SMALLINT, PRECO DOUBLE PRECISION, "
                 "CONSTRAINT FK_ITENS_CLIENTES FOREIGN KEY (CLIENTE) REFERENCES CLIENTES (CODIGO))",
                 "CREATE INDEX IX_ITENS_CQ ON ITENS (CLIENTE, QTD)",
             }) {
            // Order matters: ITENS refers to CLIENTES, and the index needs ITENS. Firebird carries
            // out DDL at commit, so each statement is committed before the next one relies on it.
            db->ExecuteImmediate(sql);
            db->DefaultTransaction().Commit();
        }
    }
    testsupport::TempFolder pasta;
    QString caminho;
    std::unique_ptr<fb::Database> db;
};

const QString S = "//" + QString(75, '-');

// q fills the gap between "void " and the name and brings its own trailing space: " " gives "void
// CriaTabelas" with two blanks, "__fastcall " gives "void __fastcall CriaTabelas". Table names are
// appended unchanged, so they must be passed in the case expected in the output.
QStringList Cabecalho(const QString& q, const QStringList& tabelas) {
    QStringList h{S,
                  "#include <IBSQL.hpp>",
                  "#include <IBQuery.hpp>",
                  "#include <DBTables.hpp>",
                  "#include <system.hpp>",
                  "#include <forms.hpp>",
                  "#include \"RotinasFirebird.h\"",
                  S,
                  "    void " + q + "CriaTabelas( void );"};
    for (const QString& t : tabelas) h << "    void " + q + "CriaTabela" + t + "( void );";
    return h;
}

TEST(AccessText, TheListedTablesGetTheirDeclarationsCallsAndBlocks) {
    Banco b;
    QStringList fonte, cabecalho;
    // "itens" goes in lower case and is expected as ITENS throughout the output.
    TextoCriaAccess(*b.db, {"CLIENTES", "itens"}, OpcoesTextoAccess{}, fonte, cabecalho);
    EXPECT_EQ(cabecalho, Cabecalho(" ", {"CLIENTES", "ITENS"}));
    const QString a = "        ADOCom->CommandText += \"";
    // The comparison is exact, blanks included. Types are translated (INTEGER to LONG,
    // NUMERIC(16,2) to DECIMAL (16, 2)), NOT NULL appears just on columns declared so, and the
    // last column ends in " );" instead of a comma. The primary key leaves no clause in the text.
    EXPECT_EQ(fonte, (QStringList{
                         S, "void  TIbTabelas::CriaTabelas( void )", "{", "    CriaTabelaCLIENTES();", "    CriaTabelaITENS();",
                         "}",
                         S, "void  TIbTabelas::CriaTabelaCLIENTES( void )", "{",
                         "    AnsiString nometab = TabEsperadas->Strings[ix];",
                         "        ADOCom->CommandText = \"CREATE TABLE \"+nometab+\"( \";",
                         a + "CODIGO LONG NOT NULL, \";", a + "NOME VARYING (40) NOT NULL, \";", a + "VALOR DECIMAL (16, 2), \";",
                         a + "TAXA DECIMAL (8, 4), \";", a + "NASC DATE, \";", a + "OBS BLOB );\";", "        ADOCom->Execute();", "}",
                         S, "void  TIbTabelas::CriaTabelaITENS( void )", "{",
                         "    AnsiString nometab = TabEsperadas->Strings[ix];",
                         "        ADOCom->CommandText = \"CREATE TABLE \"+nometab+\"( \";",
                         a + "ID LONG NOT NULL, \";", a + "CLIENTE LONG, \";", a + "QTD SHORT, \";", a + "PRECO DOUBLE );\";",
                         "        ADOCom->Execute();", "}"}));
    // The foreign keys, then the secondary indexes, each shown once.
    ASSERT_EQ(b.dialogos.messages().size(), 2);
    EXPECT_TRUE(b.dialogos.messages()[0].contains("FK_ITENS_CLIENTES")) << b.dialogos.messages()[0].toStdString();
    EXPECT_TRUE(b.dialogos.messages()[1].contains("IX_ITENS_CQ")) << b.dialogos.messages()[1].toStdString();
}

TEST(AccessText, TheDataModuleFormAnEmptyListAndASystemTable) {
    Banco b;
    QStringList fonte, cabecalho;
    OpcoesTextoAccess dm;
    // This option changes the class from TIbTabelas to dmdb and adds __fastcall.
    dm.usandoDataModule = true;
    TextoCriaAccess(*b.db, {}, dm, fonte, cabecalho);
    EXPECT_EQ(cabecalho, Cabecalho("__fastcall ", {}));
    // Eight fixed lines plus the CriaTabelas declaration, with no table adding a tenth.
    EXPECT_EQ(cabecalho.size(), 9);
    EXPECT_EQ(fonte, (QStringList{S, "void __fastcall dmdb::CriaTabelas( void )", "{", "}"}));

    // The lists still hold the previous result; the exact match on fonte below shows that the call
    // replaces it rather than appending.
    TextoCriaAccess(*b.db, {"RDB$DATABASE"}, OpcoesTextoAccess{}, fonte, cabecalho);
    EXPECT_EQ(cabecalho.last(), "    void  CriaTabelaRDB$DATABASE( void );");
    // The system table is declared and called, but gets no CREATE TABLE block of its own.
    EXPECT_EQ(fonte, (QStringList{S, "void  TIbTabelas::CriaTabelas( void )", "{", "    CriaTabelaRDB$DATABASE();", "}"}));

    // A table the catalogue does not hold: nothing is written.
    QStringList antes = fonte;
    // fonte goes in filled, so clearing it before the throw would fail the comparison with antes.
    EXPECT_ANY_THROW(TextoCriaAccess(*b.db, {"NAO_HA"}, OpcoesTextoAccess{}, fonte, cabecalho));
    EXPECT_EQ(fonte, antes);
}

}  // namespace
