// The AjustaTabela methods: their declaration and definition lines, and
// what they do when the statement runner sends them to a database whose
// table lacks columns.

#include "PrancheloFixture.h"

#include "ExecutorComandos.h"
#include "fb/Query.h"
#include "tools/structure/workbench/TextoAjustaTabela.h"
#include "tools/structure/workbench/TextoDataModule.h"

#include <gtest/gtest.h>

#include <map>

using namespace pranchelo;

namespace {

// Has the AjustaTabela and data module texts written from throwaway Firebird databases, compares
// them with lines spelled out by hand, and runs some of them to see that the tables come out with
// the source's column types. Banco builds a database from a list of statements, and Colunas reads
// its column types back as a map, so two databases can be compared with one call. Between the
// generated C++ text and a target database stands ExecutorComandos, whose enviados list holds the
// statements it sent. The databases are declared after the folder that holds them, so they are
// destroyed before it.
std::unique_ptr<fb::Database> Banco(const testsupport::TempFolder& pasta, const char* nome,
                                    std::initializer_list<const char*> sqls) {
    const QString caminho = pasta.file(nome);
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    for (const char* sql : sqls) {
        db->ExecuteImmediate(sql);
        // Firebird makes a new table usable by other statements only once its creation is
        // committed, so each statement gets its own commit. Without it, a list that creates
        // CLIENTES and then inserts a row into it would fail at the insert.
        db->DefaultTransaction().Commit();
    }
    return db;
}

// Each column of a table with its type code, sub-type, precision, scale and
// character length, read straight from the catalogue.
std::map<QString, QString> Colunas(fb::Database& db, const QString& tabela) {
    fb::Query q(db);
    // A column's type is kept in RDB$FIELDS under the domain named by RDB$FIELD_SOURCE, hence the
    // join. COALESCE turns the NULLs of attributes a type does not have into 0, so a VARCHAR(40)
    // reads 37/0/0/0/40 with no gaps.
    q.setSql("SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
             "COALESCE(F.RDB$FIELD_PRECISION, 0), F.RDB$FIELD_SCALE, COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
             "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RF.RDB$RELATION_NAME = ?");
    // The name is compared as given, so it must be in capitals, as the catalogue keeps unquoted
    // names. A table that does not exist gives an empty map, not an error.
    q.Params(0).setAsString(tabela);
    q.Open();
    std::map<QString, QString> v;
    // Catalogue names come padded with blanks; the key is trimmed, or a lookup such as at("NOME")
    // would not find its column.
    for (; !q.Eof(); q.Next())
        v[q.Fields(0).AsString().trimmed()] = QString("%1/%2/%3/%4/%5")
                                                  .arg(q.Fields(1).AsInteger())
                                                  .arg(q.Fields(2).AsInteger())
                                                  .arg(q.Fields(3).AsInteger())
                                                  .arg(q.Fields(4).AsInteger())
                                                  .arg(q.Fields(5).AsInteger());
    return v;
}

// The table is created as T3 but asked for as t3: the lookup must still find its columns, and both
// the method name and the declaration must show the capitals.
TEST(AjustaTabela, ThreeFieldsGiveTwentyOneLinesAndALowerCaseNameIsWrittenInCapitals) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Banco(pasta, "ORIGEM.GDB", {"CREATE TABLE T3 (A INTEGER, B VARCHAR(10), C TIMESTAMP)"});
    QStringList definicoes, declaracoes;
    CriaFuncoesAjustaTabela(*db, {"t3"}, "DmDbEmp", definicoes);
    CriaDeclaracoesAjustaTabela({"t3"}, declaracoes);
    // The five lines expected for one column: set its name, test whether it exists, and send the
    // ALTER TABLE between braces if it does not.
    const auto bloco = [](const char* campo, const char* tipo) {
        return QStringList{QString("    nomecpo = \"%1\";").arg(campo), "    if( !ExisteCampoIb( query, nometab, nomecpo ) )",
                           "    {",
                           QString("        EnviaComandoDb( \"ALTER TABLE \"+nometab+\" ADD \"+nomecpo+ \" %1;\" );").arg(tipo),
                           "    }"};
    };
    QStringList esperado{"//" + QString(75, '-'), "void __fastcall DmDbEmp::AjustaTabelaT3( int ix, TIBQuery *query )", "{",
                         "    AnsiString nometab = TabEsperadas->Strings[ix];", "    AnsiString nomecpo;"};
    // Appending a list to a list adds its elements, so the count is 5 opening lines, 3 columns of
    // 5 lines each and the closing brace: 5 + 15 + 1 = 21.
    esperado << bloco("A", "INTEGER") << bloco("B", "VARCHAR( 10 )") << bloco("C", "TIMESTAMP") << "}";
    EXPECT_EQ(definicoes.size(), 21);
    EXPECT_EQ(definicoes, esperado);
    EXPECT_EQ(declaracoes, QStringList{"    void __fastcall AjustaTabelaT3( int ix, TIBQuery *query );"});

    QStringList vazio;
    // Both writers get the same output list. It must stay empty after the two calls, so without
    // tables not even a separator is written.
    CriaFuncoesAjustaTabela(*db, {}, "X", vazio);
    CriaDeclaracoesAjustaTabela({}, vazio);
    EXPECT_TRUE(vazio.isEmpty());
}

TEST(AjustaTabela, TheMethodsAddEveryMissingColumnWithTheSourcesType) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto origem = Banco(pasta, "ORIGEM.GDB",
                        {"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, "
                         "VALOR NUMERIC(16,2), TAXA NUMERIC(8,4), NASC DATE, OBS BLOB SUB_TYPE 1)"});
    // The target has only CODIGO, and one row already in it, so the columns are added to a table
    // that holds data.
    auto destino = Banco(pasta, "DESTINO.GDB", {"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL)",
                                                 "INSERT INTO CLIENTES VALUES (1)"});
    QStringList definicoes;
    CriaFuncoesAjustaTabela(*origem, {"CLIENTES"}, "DmDbEmp", definicoes);
    // The AjustaTabela text takes its table name from TabEsperadas at run time and never spells it
    // in the ALTER TABLE, so the name is handed to the executor here.
    pranchelotest::ExecutorComandos executor(*destino, "CLIENTES");
    executor.Executa(definicoes);
    // Six source columns less CODIGO, which the target already has, leave five commands.
    EXPECT_EQ(executor.enviados.size(), 5);
    // NOME is NOT NULL in the source, but the command leaves that out; the existing row has no
    // value for the new column. Colunas does not read the null flag, so the comparison below is
    // not affected.
    EXPECT_EQ(executor.enviados.first(), "ALTER TABLE CLIENTES ADD NOME VARCHAR( 40 );");
    const auto esperadas = Colunas(*origem, "CLIENTES");
    const auto achadas = Colunas(*destino, "CLIENTES");
    // The five added columns and CODIGO. This stops the test before the lookups below, because
    // at() throws for a key that is not there.
    ASSERT_EQ(achadas.size(), 6u);
    for (const char* c : {"NOME", "VALOR", "TAXA", "NASC", "OBS"}) EXPECT_EQ(achadas.at(c), esperadas.at(c)) << c;
    EXPECT_EQ(achadas.at("VALOR"), "16/1/16/-2/0");  // INT64, NUMERIC(16,2)
    EXPECT_EQ(achadas.at("NOME"), "37/0/0/0/40");

    // Run again: every column is there, nothing is sent.
    pranchelotest::ExecutorComandos outra(*destino, "CLIENTES");
    // The same definitions go through a new executor, whose list starts empty, so whatever it held
    // afterwards would come from this second run alone.
    outra.Executa(definicoes);
    EXPECT_TRUE(outra.enviados.isEmpty());
}

// The expected CREATE TABLE lines below follow this column order. The two NUMERIC columns differ
// in storage, 64 bits for 16 digits and 32 bits for 8, so both forms are covered.
const char* const kClientes =
    "CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, "
    "VALOR NUMERIC(16,2), TAXA NUMERIC(8,4), NASC DATE, OBS BLOB SUB_TYPE 1)";
const char* const kItens = "CREATE TABLE ITENS (ID INTEGER, QTD SMALLINT)";

TEST(DataModuleText, TheHeaderAndTheMethodsOfEachListedTableWithAndWithoutAjustaTabelas) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Banco(pasta, "ORIGEM.GDB", {kClientes, kItens});
    QStringList fonte, cabecalho;
    TextoDataModule(*db, {"CLIENTES", "itens"}, "dmdb", false, fonte, cabecalho);
    // The list is wrapped in parentheses because the preprocessor would otherwise take the commas
    // between its braces as separators of macro arguments.
    EXPECT_EQ(cabecalho, (QStringList{"    TIBDatabase *db;", "    TIBTransaction *tr;",
                                      "    void __fastcall VerificaTabelas( void );", "    void __fastcall CriaTabelas( void );",
                                      "    void __fastcall dmdb::CriaTabela_CLIENTES( int ix );",
                                      "    void __fastcall dmdb::CriaTabela_ITENS( int ix );", ""}));
    const QString S = "//" + QString(75, '-');
    // The number passed to each creating method is the table's place in the list: CLIENTES 0,
    // ITENS 1. It is the same index that TabEsperadas->Strings uses in the check.
    EXPECT_EQ(fonte.mid(0, 6), (QStringList{S, "void __fastcall dmdb::CriaTabelas( void )", "{", "    CriaTabela_CLIENTES( 0 );",
                                            "    CriaTabela_ITENS( 1 );", "}"}));
    // indexOf gives -1 when the head is not found, and the assertion stops there, before an offset
    // is taken from it. The + 2 below skips the head and its brace.
    const int verifica = fonte.indexOf("void __fastcall dmdb::VerificaTabelas( void )");
    ASSERT_GT(verifica, 0);
    EXPECT_EQ(fonte.mid(verifica + 2, 5), (QStringList{"    db->GetTableNames( TabEncontradas, false );",
                                                       "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[0] ) < 0 )",
                                                       "        CriaTabela_CLIENTES(0);",
                                                       "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[1] ) < 0 )",
                                                       "        CriaTabela_ITENS(1);"}));
    const int clientes = fonte.indexOf("        qr->SQL->Add( \"CREATE TABLE CLIENTES( \" );");
    ASSERT_GT(clientes, 0);
    // Six columns and the closing bracket make seven lines. Each column but the last carries a
    // comma, and NOT NULL is not written for CODIGO or NOME.
    EXPECT_EQ(fonte.mid(clientes + 1, 7), (QStringList{"        qr->SQL->Add( \"CODIGO INTEGER,\" );",
                                                       "        qr->SQL->Add( \"NOME VARCHAR( 40 ),\" );",
                                                       "        qr->SQL->Add( \"VALOR NUMERIC( 16, 2 ),\" );",
                                                       "        qr->SQL->Add( \"TAXA NUMERIC( 8, 4 ),\" );",
                                                       "        qr->SQL->Add( \"NASC DATE,\" );",
                                                       "        qr->SQL->Add( \"OBS BLOB SUB_TYPE 1 SEGMENT SIZE 60\" );",
                                                       "        qr->SQL->Add( \");\" );"}));
    EXPECT_FALSE(fonte.join('\n').contains("AjustaTabela"));

    QStringList comAjuste, cabecalhoAjuste;
    TextoDataModule(*db, {"CLIENTES", "itens"}, "dmdb", true, comAjuste, cabecalhoAjuste);
    // With the option on, these declarations start at position 6, where the shorter header has its
    // closing empty line.
    EXPECT_EQ(cabecalhoAjuste.mid(6, 2), (QStringList{"    void __fastcall AjustaTabelaCLIENTES( int ix, TIBQuery *query );",
                                                      "    void __fastcall AjustaTabelaITENS( int ix, TIBQuery *query );"}));
    // The definitions after the last creating method and its separator.
    const int ultimo = fonte.size() - 1;  // the closing empty line
    // Up to its last separator the text must be the same with and without the option. The
    // adjusting definitions bring a separator of their own at position ultimo, so the first head
    // is one line further on.
    EXPECT_EQ(comAjuste.mid(0, ultimo), fonte.mid(0, ultimo));
    EXPECT_EQ(comAjuste.at(ultimo + 1), "void __fastcall dmdb::AjustaTabelaCLIENTES( int ix, TIBQuery *query )");

    // Both lists still hold the two-table text. A header of five lines, the earlier seven less two
    // table declarations, shows that the writer empties its outputs before filling them.
    TextoDataModule(*db, {}, "dmdb", false, fonte, cabecalho);
    EXPECT_EQ(cabecalho.size(), 5);
    EXPECT_EQ(fonte.mid(0, 4), (QStringList{S, "void __fastcall dmdb::CriaTabelas( void )", "{", "}"}));
}

// The whole source text of two tables: the creating method list, the
// constructor and destructor, the check, and the fixed lines of each
// creating method, each separator in its place.
TEST(DataModuleText, TheWholeSourceTextOfTwoTables) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Banco(pasta, "ORIGEM.GDB", {kClientes, kItens});
    QStringList fonte, cabecalho;
    TextoDataModule(*db, {"CLIENTES", "itens"}, "dmdb", false, fonte, cabecalho);
    const QString S = "//" + QString(75, '-');
    // Separators and blank lines count here: an empty line follows CriaTabelas, and two separators
    // stand together after VerificaTabelas, before the first creating method.
    const QStringList esperado{
        S,
        "void __fastcall dmdb::CriaTabelas( void )",
        "{",
        "    CriaTabela_CLIENTES( 0 );",
        "    CriaTabela_ITENS( 1 );",
        "}",
        "",
        S,
        "__fastcall dmdb::dmdb(TComponent* Owner)",
        "    : TDataModule(Owner)",
        "{",
        "    TabEncontradas = new TStringList();",
        "    TabEsperadas = new TStringList();",
        "",
        "    TabEsperadas->Add( \"CLIENTES\" );",
        "    TabEsperadas->Add( \"ITENS\" );",
        "}",
        S,
        "dmdb::~dmdb()",
        "{",
        "    delete TabEncontradas;",
        "    delete TabEsperadas;",
        "}",
        S,
        "void __fastcall dmdb::VerificaTabelas( void )",
        "{",
        "    db->GetTableNames( TabEncontradas, false );",
        "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[0] ) < 0 )",
        "        CriaTabela_CLIENTES(0);",
        "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[1] ) < 0 )",
        "        CriaTabela_ITENS(1);",
        "}",
        S,
        S,
        "void __fastcall dmdb::CriaTabela_CLIENTES( int ix )",
        "{",
        "    TIBSQL *qr = new TIBSQL( Application );",
        "    qr->Database = db;",
        "    qr->Transaction = tr;",
        "    try",
        "    {",
        "        qr->SQL->Clear();",
        "        qr->SQL->Add( \"CREATE TABLE CLIENTES( \" );",
        "        qr->SQL->Add( \"CODIGO INTEGER,\" );",
        "        qr->SQL->Add( \"NOME VARCHAR( 40 ),\" );",
        "        qr->SQL->Add( \"VALOR NUMERIC( 16, 2 ),\" );",
        "        qr->SQL->Add( \"TAXA NUMERIC( 8, 4 ),\" );",
        "        qr->SQL->Add( \"NASC DATE,\" );",
        "        qr->SQL->Add( \"OBS BLOB SUB_TYPE 1 SEGMENT SIZE 60\" );",
        "        qr->SQL->Add( \");\" );",
        "        qr->ExecQuery();",
        "        qr->Transaction->Commit();",
        "        qr->Transaction->StartTransaction();",
        "    }",
        "    __finally",
        "    {",
        "        delete qr;",
        "    }",
        "}",
        S,
        "void __fastcall dmdb::CriaTabela_ITENS( int ix )",
        "{",
        "    TIBSQL *qr = new TIBSQL( Application );",
        "    qr->Database = db;",
        "    qr->Transaction = tr;",
        "    try",
        "    {",
        "        qr->SQL->Clear();",
        "        qr->SQL->Add( \"CREATE TABLE ITENS( \" );",
        "        qr->SQL->Add( \"ID INTEGER,\" );",
        "        qr->SQL->Add( \"QTD SMALLINT\" );",
        "        qr->SQL->Add( \");\" );",
        "        qr->ExecQuery();",
        "        qr->Transaction->Commit();",
        "        qr->Transaction->StartTransaction();",
        "    }",
        "    __finally",
        "    {",
        "        delete qr;",
        "    }",
        "}",
        S,
        ""};
    // Comparing the whole list also catches an extra or displaced line between the parts that the
    // previous test picks out one by one.
    EXPECT_EQ(fonte, esperado);
}

TEST(DataModuleText, ItsCreateTablesMakeTheTablesWithTheSourcesTypes) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto origem = Banco(pasta, "ORIGEM.GDB", {kClientes, kItens});
    // An empty statement list gives a newly created database without user tables.
    auto vazio = Banco(pasta, "VAZIO.GDB", {});
    QStringList fonte, cabecalho;
    TextoDataModule(*origem, {"CLIENTES", "ITENS"}, "dmdb", false, fonte, cabecalho);
    // The CREATE TABLE text spells out its table names, so the executor needs none.
    pranchelotest::ExecutorComandos executor(*vazio, QString());
    executor.Executa(fonte);
    ASSERT_EQ(executor.enviados.size(), 2);
    for (const char* t : {"CLIENTES", "ITENS"}) {
        const auto esperadas = Colunas(*origem, t);
        const auto achadas = Colunas(*vazio, t);
        // Whole maps are compared, so a column too many or too few fails as well as a wrong type.
        // NOT NULL is outside the comparison, since Colunas does not read it.
        EXPECT_EQ(achadas, esperadas) << t;
    }
}

}  // namespace
