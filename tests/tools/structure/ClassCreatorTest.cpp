// The table-creating class: the creating functions and foreign keys of a
// small database written by hand, the class's header and source in its
// modes, the class run back on an empty database by the statement runner,
// and the window's "Criar Firebird", "teste" and "&Salvar".

#include "PrancheloFixture.h"

#include "GravacaoQueFalha.h"

#include "ClasseCriaApoio.h"
#include "ExecutorComandos.h"
#include "common/Rotinasfirebird.h"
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
#include <QRegularExpression>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

using namespace pranchelo;
using pranchelotest::Catalogo;
using pranchelotest::Funcao;
using pranchelotest::Mostrado;
using pranchelotest::RodaClasse;

namespace {

// Has the table-creating class written from small Firebird databases and checks it in three ways:
// line by line against text written by hand, by running it on an empty database, and through the
// workbench window. The function tests call CriaFuncoesCriaTabela directly; the text tests go
// through Gera, which collects source, header and trace; the window tests press the buttons inside
// Bancada. Most of them share the database made by Pequeno and the table order in kOrdem, which
// matters because a table's place in the list becomes its ix in the generated text. This separator
// line is part of nearly every expected list.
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
// With this order a foreign key written inside the function of ITENS would name a table that does
// not exist yet, so the tests that use it show that the keys are held back to the end.
const QStringList kOrdem{"CLIENTES", "ITENS", "PEDIDOS"};  // ITENS before the table it references

// Builds the small database and leaves it connected. The statements depend on one another in
// order: PEDIDOS uses the domain, ITENS refers to PEDIDOS, and the index needs ITENS, so each is
// committed before the next is sent.
std::unique_ptr<fb::Database> Pequeno(const QString& caminho) {
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    for (const char* sql : kPequeno) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
    }
    return db;
}



// The opening shared by all the creating functions, followed by the lines particular to one table.
// It is twelve lines long, so the first column line stands at position 12, which a later test
// relies on. The class name is written in, so it serves only for TIbTabelas.
QStringList Inicio(const char* cabeca, const QStringList& corpo) {
    return QStringList{"void TIbTabelas::" + QString(cabeca) + "( int ix )", "{", "    AnsiString nometab = TabEsperadas->Strings[ix];",
                       "    TIBSQL *sq = new TIBSQL( Application );", "    try", "    {", "        sq->Database = db;",
                       "        sq->Transaction = tr;", "        sq->SQL->Clear();", "",
                       "        sq->SQL->Add( \"CREATE TABLE \"+nometab );", "        sq->SQL->Add( \"(\" );"}
           << corpo;
}
// The ending shared by the creating functions. Its first line is blank, so a body that itself ends
// in a blank line shows two in a row.
const QStringList kFim{"", "    }", "    __finally", "    {", "        delete sq;", "    }", "}"};

TEST(ClassCreatorFunctions, EachTableGetsItsColumnsKeyGeneratorAndIndexesAndTheForeignKeysComeLast) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    QStringList l;
    CriaFuncoesCriaTabela(*db, kOrdem, "TIbTabelas", l);
    const QStringList t = Mostrado(l);

    // What a primary key on CODIGO alone brings: the key, then the generator and its procedure,
    // then a commit and a new transaction. A key made of other fields gets only the first part.
    const QStringList chaveCodigo{"", "        sq->SQL->Clear();",
                                  "        sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( CODIGO )\" );",
                                  "        sq->ExecQuery();", "", "        CriaGenerator_Procedure2( sq, nometab );",
                                  "        tr->Commit();", "        tr->StartTransaction();", ""};
    QStringList clientes = Inicio("CriaTabelaCLIENTES", {"        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );",
                                                         "        sq->SQL->Add( \"NOME VARCHAR( 40 )\" );",
                                                         "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();"});
    clientes << chaveCodigo << kFim;
    // The function of ITENS has its four columns and nothing about the reference to PEDIDOS; that
    // constraint is expected only in CriaChavesEstrangeiras.
    QStringList itens = Inicio("CriaTabelaITENS", {"        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );",
                                                   "        sq->SQL->Add( \"NUMERO INTEGER, \" );",
                                                   "        sq->SQL->Add( \"SERIE SMALLINT, \" );",
                                                   "        sq->SQL->Add( \"TAXA NUMERIC( 8, 4 )\" );",
                                                   "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();"});
    // Secondary indexes come after the key and the generator. Their statement spells out the
    // table's name, while the key statement takes it from nometab.
    itens << chaveCodigo << "        sq->SQL->Clear();"
          << "        sq->SQL->Add( \"CREATE INDEX IX_ITENS_TAXA ON ITENS ( TAXA, CODIGO )\" );" << "        sq->ExecQuery();"
          << "" << kFim;
    // VALOR is declared with the domain CAMPOVALOR but written with the type beneath it, NUMERIC(
    // 16, 2 ). The key has two fields, so no generator call and no commit follow it.
    QStringList pedidos = Inicio("CriaTabelaPEDIDOS", {"        sq->SQL->Add( \"NUMERO INTEGER NOT NULL, \" );",
                                                       "        sq->SQL->Add( \"SERIE SMALLINT NOT NULL, \" );",
                                                       "        sq->SQL->Add( \"VALOR NUMERIC( 16, 2 )\" );",
                                                       "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();", "",
                                                       "        sq->SQL->Clear();",
                                                       "        sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( NUMERO, SERIE )\" );",
                                                       "        sq->ExecQuery();", ""});
    pedidos << kFim;
    // Each constraint is created only if ExisteRestricao does not find it, which lets the function
    // run again on a finished database. The double blanks inside the statement are part of the
    // text and are compared too.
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
    // Four separators open the text, one stands after each table function, and three close it
    // after the foreign keys.
    QStringList esperado{S, S, S, S};
    esperado << clientes << S << itens << S << pedidos << S << chaves << S << S << S;
    EXPECT_EQ(t, esperado);
}

TEST(ClassCreatorFunctions, EdgeListsAndNames) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    // Without tables there are no constraints, so the body goes straight from the transaction to
    // AtualizaBancoDeDados. The empty class name leaves "void ::" at the head.
    const QStringList chavesVazias{"void ::CriaChavesEstrangeiras( void )", "{", "    TIBSQL *sq = new TIBSQL( Application );",
                                   "    try", "    {", "        sq->Database = db;", "        sq->Transaction = tr;",
                                   "        AtualizaBancoDeDados();", "    }", "    __finally", "    {", "        delete sq;",
                                   "    }", "}"};
    QStringList vazia;
    CriaFuncoesCriaTabela(*db, {}, "", vazia);
    // An empty table list still gives the seven separators, four before and three after, and the
    // foreign key function.
    EXPECT_EQ(vazia, QStringList({S, S, S, S}) << chavesVazias << S << S << S);

    // A system table gets no function; a name typed in lower case is looked
    // up in capitals; an empty class name leaves the head with its colons.
    QStringList l;
    CriaFuncoesCriaTabela(*db, {"RDB$RELATIONS", "clientes"}, "", l);
    const QStringList t = Mostrado(l);
    EXPECT_FALSE(t.join('\n').contains("RDB$RELATIONS"));
    // Position 12 is the first line after the common opening. A real column there shows that
    // "clientes" was found under its name in capitals, not just written that way in the head.
    EXPECT_EQ(Funcao(t, "void ::CriaTabelaCLIENTES( int ix )").at(12), "        sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );");

    // A table the catalogue lacks: a function without columns.
    QStringList falta;
    CriaFuncoesCriaTabela(*db, {"NENHUMA"}, "C", falta);
    // Nothing is thrown for the unknown table: the statement is still opened, closed and executed
    // in the text, with no column between. The adjusting step treats the same case differently and
    // throws, as the window test further down shows.
    EXPECT_EQ(Funcao(Mostrado(falta), "void C::CriaTabelaNENHUMA( int ix )"),
              QStringList({"void C::CriaTabelaNENHUMA( int ix )", "{", "    AnsiString nometab = TabEsperadas->Strings[ix];",
                           "    TIBSQL *sq = new TIBSQL( Application );", "    try", "    {", "        sq->Database = db;",
                           "        sq->Transaction = tr;", "        sq->SQL->Clear();", "",
                           "        sq->SQL->Add( \"CREATE TABLE \"+nometab );", "        sq->SQL->Add( \"(\" );",
                           "        sq->SQL->Add( \");\" );", "        sq->ExecQuery();", ""})
                  << kFim);
}



// Closes the circle: the text written from one database is run on an empty one, and the catalogues
// of the two must agree table by table.
TEST(ClassCreatorRoundTrip, TheGeneratedClassRebuildsTheSmallDatabaseAndASecondRunCreatesNothing) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto origem = Pequeno(pasta.file("PEQUENO.GDB"));
    QStringList l;
    CriaFuncoesCriaTabela(*origem, kOrdem, "TIbTabelas", l);
    const QStringList fonte = Mostrado(l);

    const QString caminho = pasta.file("NOVO.GDB");
    pranchelotest::CriaBanco(caminho);
    auto destino = pranchelotest::Conecta(caminho);
    const QStringList enviados = RodaClasse(*destino, fonte, kOrdem);
    // The foreign key must be the last statement sent, after the tables, keys and index, because
    // ITENS is created before PEDIDOS.
    EXPECT_EQ(enviados.last(),
              "ALTER TABLE ITENS ADD CONSTRAINT  FK_ITENS_PEDIDOS FOREIGN KEY ( NUMERO, SERIE )  REFERENCES PEDIDOS ( NUMERO, SERIE );");
    // Catalogo describes columns, keys, foreign keys and indexes as lines, so one comparison per
    // table covers them together.
    for (const QString& t : kOrdem) EXPECT_EQ(Catalogo(*destino, t), Catalogo(*origem, t)) << t;
    // Spelled out once, so that equal but empty descriptions cannot pass.
    EXPECT_EQ(Catalogo(*destino, "ITENS"),
              (QStringList{"CODIGO/8/0/0/0/4/1", "NUMERO/8/0/0/0/4/0", "SERIE/7/0/0/0/2/0", "TAXA/8/1/8/-4/4/0", "PK CODIGO",
                           "FK FK_ITENS_PEDIDOS/NUMERO/PEDIDOS/NUMERO", "FK FK_ITENS_PEDIDOS/SERIE/PEDIDOS/SERIE",
                           "IX IX_ITENS_TAXA/TAXA", "IX IX_ITENS_TAXA/CODIGO"}));
    for (const QString& t : kOrdem) {
        // Only PEDIDOS is keyed on something other than CODIGO alone, so it is the one table that
        // must have neither generator nor procedure.
        const bool chaveCodigo = t != "PEDIDOS";
        EXPECT_EQ(fb::catalog::GeneratorExists(*destino, Rotinasfirebird::NomeGenerator(t)), chaveCodigo) << t;
        EXPECT_EQ(fb::catalog::ProcedureExists(*destino, Rotinasfirebird::NomeProcedureGenerator(t)), chaveCodigo) << t;
    }

    // The VerificaTabelas road on the rebuilt database: nothing to do.
    QStringList segunda;
    // The same source on the same database: tables and constraints are already there, so no
    // statement may be sent and no error may come up.
    EXPECT_NO_THROW(segunda = RodaClasse(*destino, fonte, kOrdem));
    EXPECT_TRUE(segunda.isEmpty()) << segunda.join('\n');
}

// A constraint declared without a name gets one from the engine. The class must settle on a name
// it can look up again, or a second run would not recognise the key it made and would add another.
TEST(ClassCreatorRoundTrip, AnUnnamedForeignKeyIsCreatedOnceUnderItsIndexName) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file("SEMNOME.GDB");
    pranchelotest::CriaBanco(caminho);
    auto origem = pranchelotest::Conecta(caminho);
    // REFERENCES written on the column itself is what leaves the constraint unnamed; a CONSTRAINT
    // clause, as in the small database, would give it a name.
    for (const char* sql : {"CREATE TABLE PAI (CODIGO INTEGER NOT NULL PRIMARY KEY)",
                            "CREATE TABLE FILHO (ID INTEGER, PAI INTEGER REFERENCES PAI (CODIGO))"}) {
        origem->ExecuteImmediate(sql);
        origem->DefaultTransaction().Commit();
    }
    QStringList l;
    // FILHO is listed before the table it refers to, so the key must again wait until both exist.
    CriaFuncoesCriaTabela(*origem, {"FILHO", "PAI"}, "TIbTabelas", l);
    const QStringList fonte = Mostrado(l);
    const QString novo = pasta.file("NOVO.GDB");
    pranchelotest::CriaBanco(novo);
    auto destino = pranchelotest::Conecta(novo);
    RodaClasse(*destino, fonte, {"FILHO", "PAI"});
    // Exactly one line starts the description of a foreign key: the reference has a single field
    // and was created a single time.
    EXPECT_EQ(Catalogo(*destino, "FILHO").filter("FK ").size(), 1);
    QStringList segunda;
    EXPECT_NO_THROW(segunda = RodaClasse(*destino, fonte, {"FILHO", "PAI"}));
    EXPECT_TRUE(segunda.isEmpty()) << segunda.join('\n');
}

}  // namespace

namespace {

// A block of the class's source: head, braces round the body, separator.
QStringList B(const QString& cabeca, const QStringList& corpo) { return QStringList{cabeca, "{"} << corpo << "}" << S; }

// The whole expected header for the small database. Only the three CriaTabela declarations depend
// on the table list; they stand between CriaTabelas and CriaChavesEstrangeiras in list order. The
// last line is the extern object, with no separator after it.
const QStringList kCabecalho{
    S, "#include <IBSQL.hpp>", "#include <IBQuery.hpp>", "#include <DBTables.hpp>", "#include <system.hpp>",
    "#include <forms.hpp>", "#include \"RotinasFirebird.h\"", S, "class TIbTabelas", "{", "    TIBDatabase *db;",
    "    TIBTransaction *tr;", "    TIBSQL *ibsql;", "    TIBQuery *qr;", "public:", "    TStringList *TabEncontradas;",
    "    TStringList *TabEsperadas;", "    AnsiString host;", "    AnsiString user;", "    AnsiString pass;",
    "    AnsiString NomeTabDb;", "    AnsiString DirDb;", "    bool criaTabelas;", "    bool ok;", "    TIbTabelas();",
    "    ~TIbTabelas();", "    void DestroiObjetos( void );", "    bool VerificaTabelas( void );",
    "    bool IndicaLocalHost( AnsiString x );", "    void AtribuiDb( TIBDatabase *dd );",
    "    void AtribuiTr( TIBTransaction *tr );", "    void AtribuiHost( AnsiString x );",
    "    void AtribuiUsuarioNome( AnsiString x );", "    void AtribuiUsuarioSenha( AnsiString x );",
    "    void AtribuiDirBancoDeDados( AnsiString x );", "    void AtribuiNomeBancoDeDados( AnsiString x );",
    "    void EnviaComandoDb( AnsiString cmd );", "    void VerificaDomains( void );", "    bool ExisteDomain( AnsiString nome );",
    "    bool ExisteRestricao( AnsiString nome );", "    void AtualizaBancoDeDados( void );", "    AnsiString Host( void );",
    "    bool LocalHost( void );", "    AnsiString DiretorioBancoDeDados( void );",
    "    AnsiString NomeArquivoBancoDeDados( void );", "    AnsiString NomeBancoDeDadosSemHost( void );",
    "    AnsiString NomeBancoDeDados( void );", "    bool ObjetosValidos( void );", "    void AbreBancoDeDados( void );",
    "    void FechaBancoDeDados( void );", "    bool ExisteBancoDeDados( void );", "    void CriaBancoDeDados( void );",
    "    void InicializaBancoDeDados( void );", "    void CriaTabelas( void );", "    void CriaTabelaCLIENTES( int ix );",
    "    void CriaTabelaITENS( int ix );", "    void CriaTabelaPEDIDOS( int ix );", "    void CriaChavesEstrangeiras( void );",
    "};", S, "extern TIbTabelas IbTabelas;"};

// The fixed source of the class with the default names, the small
// database's domain and tables, the file C:\dados\PEQUENO.GDB and the
// password "segredo", written from the block table by hand.
QStringList FonteEsperada() {
    // Covers the text from the first separator to the end of CriaTabelas; the creating functions
    // and the closing lines come after it and are checked by the caller. Blocks made with B bring
    // their own closing separator, and VerificaDomains has one more on each side.
    QStringList f{S, "#pragma hdrstop", "#include \"RotinasGerais.h\"", S, S};
    // Lines are compared exactly, down to the blank before "void" in DestroiObjetos. Backslashes
    // are escaped twice: "\\\\Dados" here stands for "\\Dados" in the generated source, which is
    // \Dados once that source is built. InicializaBancoDeDados is expected to create CAMPOALIQUOTA
    // too, although the small database has no such domain, while VerificaDomains lists only what
    // the database holds.
    f << B("TIbTabelas::TIbTabelas()", {"    TabEncontradas = new TStringList();", "    TabEsperadas = new TStringList();",
                                        "    ibsql = new TIBSQL( Application );", "    qr = new TIBQuery( Application );",
                                        "    user = \"SYSDBA\";", "    pass = \"segredo\";",
                                        "    TabEsperadas->Add( \"CLIENTES\" );", "    TabEsperadas->Add( \"ITENS\" );",
                                        "    TabEsperadas->Add( \"PEDIDOS\" );"})
      << B("TIbTabelas::~TIbTabelas()", {"    delete TabEncontradas;", "    delete TabEsperadas;"})
      << B(" void TIbTabelas::DestroiObjetos( void )",
           {"    if( ibsql )", "        delete ibsql;", "    if( qr )", "        delete qr;"})
      << B("bool TIbTabelas::IndicaLocalHost( AnsiString h )",
           {"    if( h.UpperCase() == \"LOCALHOST\" || h.IsEmpty() || h == \"127.0.0.1\" )", "        return true;",
            "    return false;"})
      << B("void TIbTabelas::AtribuiDb( TIBDatabase *dd )", {"    db = dd;", "    ibsql->Database = db;", "    qr->Database = db;"})
      << B("void TIbTabelas::AtribuiTr( TIBTransaction *tt )",
           {"    tr = tt;", "    ibsql->Transaction = tr;", "    qr->Transaction = tr;"})
      << B("void TIbTabelas::AtribuiHost( AnsiString x )", {"    host = x;"})
      << B("void TIbTabelas::AtribuiUsuarioNome( AnsiString x )", {"    user = x;"})
      << B("void TIbTabelas::AtribuiUsuarioSenha( AnsiString x )", {"    pass = x;"})
      << B("void TIbTabelas::AtribuiDirBancoDeDados( AnsiString x )", {"    DirDb = x;"})
      << B("void TIbTabelas::AtribuiNomeBancoDeDados( AnsiString x )", {"    NomeTabDb = x;"})
      << B("void TIbTabelas::EnviaComandoDb( AnsiString cmd )",
           {"    ibsql->Close();", "    ibsql->SQL->Clear();", "    ibsql->SQL->Add( cmd );", "    ibsql->ExecQuery();",
            "    AtualizaBancoDeDados();"})
      << S
      << B("void TIbTabelas::VerificaDomains( void )",
           {"    if( !ExisteDomain( \"CAMPOVALOR\" ) )",
            "        EnviaComandoDb( \"CREATE DOMAIN CAMPOVALOR AS NUMERIC( 16, 2 );\" );"})
      << S
      << B("bool TIbTabelas::ExisteDomain( AnsiString nome )",
           {"    qr->Close();", "    qr->SQL->Clear();",
            "    qr->SQL->Add( \"SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$FIELD_NAME = '\"+nome+\"'\" );",
            "    qr->Open();", "    return !qr->Eof;"})
      << B("bool TIbTabelas::ExisteRestricao( AnsiString nome )",
           {"    qr->Close();", "    qr->SQL->Clear();",
            "    qr->SQL->Add( \"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = '\"+nome+\"'\" );",
            "    qr->Open();", "    return !qr->Eof;"})
      << B("void TIbTabelas::AtualizaBancoDeDados( void )", {"    if( tr->InTransaction )", "        tr->CommitRetaining();"})
      << B("AnsiString TIbTabelas::Host( void )", {"    return host;"})
      << B("bool TIbTabelas::LocalHost( void )", {"    if( IndicaLocalHost( host ) )", "        return true;", "    return false;"})
      << B("AnsiString TIbTabelas::DiretorioBancoDeDados( void )",
           {"    AnsiString rt;", "    if( DirDb.IsEmpty() )", "        DirDb = DiretorioAplicacao()+\"\\\\Dados\";",
            "    if( !ExisteDiretorio( DirDb ) )", "        CriaDiretorio( DirDb );", "    return DirDb;"})
      << B("AnsiString TIbTabelas::NomeArquivoBancoDeDados( void )",
           {"    AnsiString rt;", "    if( NomeTabDb.IsEmpty() )", "        NomeTabDb = \"PEQUENO.GDB\";", "    return NomeTabDb;"})
      << B("AnsiString TIbTabelas::NomeBancoDeDadosSemHost( void )",
           {"    AnsiString rt = DiretorioBancoDeDados()+\"\\\\\"+NomeArquivoBancoDeDados();", "    return rt;"})
      << B("AnsiString TIbTabelas::NomeBancoDeDados( void )",
           {"    AnsiString rt = NomeBancoDeDadosSemHost();", "    if( !LocalHost() )", "        rt = host+\":\"+rt;",
            "    return rt;"})
      << B("bool TIbTabelas::ObjetosValidos( void )",
           {"    if( db == NULL || tr == NULL )", "        return false;", "    return true;"})
      << B("void TIbTabelas::AbreBancoDeDados( void )",
           {"    criaTabelas = false;", "    if( db == NULL )", "        throw Exception( \"Objeto db está nulo\" );",
            "    else if( tr == NULL )", "        throw Exception( \"Objeto tr está nulo\" );", "    else", "    {", "        try",
            "        {", "            db->Close();", "            db->DatabaseName = NomeBancoDeDados();",
            "            db->LoginPrompt = false;", "            db->Params->Clear();",
            "            db->Params->Add(\"USER_NAME=\"+user);", "            db->Params->Add(\"PASSWORD=\"+pass);",
            "            db->Open();", "            tr->Active = true;", "        }", "        catch( EIBError &e )", "        {",
            "            if( e.IBErrorCode != 335544344 || ( LocalHost() && ExisteBancoDeDados() ) )", "                throw;", "            CriaBancoDeDados();",
            "            CriaTabelas();", "            ShowMessage( \"banco de dados \"+NomeBancoDeDados()+\" criado\" );",
            "            return;", "        }", "        VerificaTabelas();", "    }"})
      << B("void TIbTabelas::FechaBancoDeDados( void )",
           {"    if( tr->InTransaction )", "        tr->Commit();", "    tr->Active = false;", "    db->Connected = false;"})
      << B("bool TIbTabelas::ExisteBancoDeDados( void )",
           {"    bool rt = false;", "    if( LocalHost() )", "    {", "        if( ExisteArquivo( NomeBancoDeDadosSemHost() ) )",
            "            rt = true;", "    }", "    else", "        rt = true;", "    return rt;"})
      << B("void TIbTabelas::CriaBancoDeDados( void )",
           {"    db->Close();", "    db->DatabaseName = NomeBancoDeDados();", "    db->LoginPrompt = false;",
            "    db->Params->Clear();", "    db->Params->Add(\"USER \\\"\"+user+\"\\\"\");",
            "    db->Params->Add(\"PASSWORD \\\"\"+pass+\"\\\"\");", "    db->Params->Add(\"PAGE_SIZE 4096\");",
            "    db->CreateDatabase();", "    tr->Active = true;", "    criaTabelas = true;"})
      << B("void TIbTabelas::InicializaBancoDeDados( void )",
           {"    TIBSQL *sq = new TIBSQL( Application );", "    try", "    {", "        sq->Database = db;",
            "        sq->Transaction = tr;", "", "        sq->SQL->Clear();",
            "        sq->SQL->Add(\"CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)\");", "        sq->ExecQuery();",
            "        tr->Commit();", "        tr->StartTransaction();", "", "        sq->SQL->Clear();",
            "        sq->SQL->Add(\"CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)\");", "        sq->ExecQuery();",
            "        tr->Commit();", "        tr->StartTransaction();", "", "    }", "    __finally", "    {",
            "        delete sq;", "    }", ""})
      << B("bool TIbTabelas::VerificaTabelas( void )",
           {"    bool rt = true;", "    int ix = 0;", "    VerificaDomains();", "    db->GetTableNames( TabEncontradas, false );",
            "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )", "        CriaTabelaCLIENTES( ix );",
            "    ix++;", "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )", "        CriaTabelaITENS( ix );",
            "    ix++;", "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )", "        CriaTabelaPEDIDOS( ix );",
            "    ix++;", "    CriaChavesEstrangeiras();", "    return rt;"})
      << B("void TIbTabelas::CriaTabelas( void )",
           {"    int ix = 0;", "    InicializaBancoDeDados();", "        CriaTabelaCLIENTES( ix++ );",
            "        CriaTabelaITENS( ix++ );", "        CriaTabelaPEDIDOS( ix++ );", "    CriaChavesEstrangeiras();"});
    return f;
}

// The three results of one generation. The trace is split at line ends, so a text that ends with
// one leaves an empty last element, and an empty trace is a list with one empty string.
struct Geracao {
    QStringList fonte, cabecalho, trace;
};

// Runs the generator as a whole, without the window. Only the source goes through Mostrado; the
// header is compared as it was written.
Geracao Gera(fb::Database& db, const QStringList& tabelas, const OpcoesClasseCria& op) {
    Geracao g;
    QString trace;
    QTextStream saida(&trace);
    TDomains domains;
    // The domains are read before the text is written, because VerificaDomains gets one test and
    // one CREATE DOMAIN from each entry.
    domains.CarregaDomains(db);
    TextoClasseCria(db, domains, tabelas, op, saida, g.fonte, g.cabecalho);
    g.fonte = Mostrado(g.fonte);
    g.trace = trace.split('\n');
    return g;
}

// The options most tests start from. Of the path only PEQUENO.GDB reaches the text; the generated
// class works out its folder at run time. The service and adjusting modes are not set here: the
// tests that want them turn them on.
OpcoesClasseCria Padrao() {
    OpcoesClasseCria op;
    op.classe = "TIbTabelas";
    op.objeto = "IbTabelas";
    op.arquivoDb = "C:\\dados\\PEQUENO.GDB";
    op.senha = "segredo";
    return op;
}

TEST(ClassCreatorText, TheHeaderTheFixedBlocksTheFunctionsAndTheClosingLinesWithTheDefaultNames) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    const Geracao g = Gera(*db, kOrdem, Padrao());
    EXPECT_EQ(g.cabecalho, kCabecalho);
    const QStringList fixo = FonteEsperada();
    // Makes sure something follows the fixed part, so that the slice taken from it below is not
    // empty.
    ASSERT_GT(g.fonte.size(), fixo.size());
    EXPECT_EQ(g.fonte.mid(0, fixo.size()), fixo);
    QStringList funcoes;
    CriaFuncoesCriaTabela(*db, kOrdem, "TIbTabelas", funcoes);
    EXPECT_EQ(g.fonte.mid(fixo.size()), Mostrado(funcoes) << "TIbTabelas IbTabelas;" << S << "#pragma package(smart_init)");
    // The column lines of every table, in list order, nothing between.
    EXPECT_EQ(g.trace, (QStringList{"    sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );", "    sq->SQL->Add( \"NOME VARCHAR( 40 )\" );",
                                    "    sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );", "    sq->SQL->Add( \"NUMERO INTEGER, \" );",
                                    "    sq->SQL->Add( \"SERIE SMALLINT, \" );", "    sq->SQL->Add( \"TAXA NUMERIC( 8, 4 )\" );",
                                    "    sq->SQL->Add( \"NUMERO INTEGER NOT NULL, \" );",
                                    "    sq->SQL->Add( \"SERIE SMALLINT NOT NULL, \" );",
                                    "    sq->SQL->Add( \"VALOR NUMERIC( 16, 2 )\" );", ""}));
}

// The open of the generated class creates the database only when the
// engine says the file is not there: its condition, read from the text, is
// put to the errors the engine really gives for a missing database on this
// machine and on a server, and for one that exists but refuses the login.
TEST(ClassCreatorText, TheOpenCreatesAMissingDatabaseOnAServerAndKeepsTheErrorOfOneThatExists) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    // Takes just the lines of AbreBancoDeDados, so the positions used below count from its head.
    const QStringList abre = Funcao(Gera(*db, kOrdem, Padrao()).fonte, "void TIbTabelas::AbreBancoDeDados( void )");
    const int c = abre.indexOf("        catch( EIBError &e )");
    ASSERT_GE(c, 0);
    // Matches the whole condition line and captures the error number. A change to any other part
    // of the condition fails here, because the lambda below repeats that logic by hand.
    const QRegularExpression forma(
        R"(^            if\( e\.IBErrorCode != (\d+) \|\| \( LocalHost\(\) && ExisteBancoDeDados\(\) \) \)$)");
    // The brace of the catch is at c + 1, the condition at c + 2, the throw at c + 3. value()
    // gives an empty string past the end, so a shorter function fails the match and does not stop
    // the program.
    const QRegularExpressionMatch m = forma.match(abre.value(c + 2));
    ASSERT_TRUE(m.hasMatch()) << abre.value(c + 2).toStdString();
    EXPECT_EQ(abre.value(c + 3), "                throw;");
    EXPECT_EQ(abre.value(c + 4), "            CriaBancoDeDados();");
    // The number is taken from the generated text, so the errors below are compared with what was
    // really written and not with a copy kept here.
    const long codigo = m.captured(1).toLong();
    // Whether the generated catch goes on to create the database.
    const auto cria = [&](const fb::Error& e, bool local, bool arquivoExiste) {
        // The negation of the condition that throws. A missing local file with the expected code
        // gives !(false || (true && false)), so the database is created; if the file exists, the
        // second part is true and the error goes on.
        return !(e.gdsCode() != codigo || (local && arquivoExiste));
    };
    // Tries to open a database that should refuse and returns the engine's error. If the open
    // succeeds, a failure is recorded and an error with no text is returned, since the lambda must
    // return something.
    const auto erroAoAbrir = [](const QString& nome, const QString& senha) -> fb::Error {
        fb::ConnectParams p;
        p.databaseName = nome;
        p.password = senha;
        fb::Database d(p);
        try {
            d.Open();
        } catch (const fb::Error& e) {
            return e;
        }
        ADD_FAILURE() << "opened " << nome.toStdString();
        return fb::Error(QString());
    };
    const QString faltando = pasta.file("FALTA.GDB");
    // FALTA.GDB was never created, so this is the engine's own answer for a missing file on this
    // machine.
    EXPECT_TRUE(cria(erroAoAbrir(faltando, {}), true, false));
    // A local file that is there is never created over, whatever the error.
    EXPECT_FALSE(cria(fb::Error("qualquer", codigo), true, true));
    const QString servidor = testsupport::serverAddress();
    // The local half has already been checked at this point; only the half that needs a server is
    // skipped.
    if (servidor.isEmpty()) {
        GTEST_SKIP() << "no private Firebird server for the server half";
    }
    // On a server the class cannot look for the file, so the error code alone decides. That is why
    // the last argument has no effect when local is false.
    EXPECT_TRUE(cria(erroAoAbrir(servidor + ":" + faltando, testsupport::serverPassword()), false, false));
    // The file exists and the password is wrong. The engine answers with another code, so the
    // class must throw and not try to create the database.
    EXPECT_FALSE(cria(erroAoAbrir(servidor + ":" + pasta.file("PEQUENO.GDB"), "senha-errada"), false, false));
}

TEST(ClassCreatorText, TheServicoAndAdjustModesChangeOnlyTheirBlocks) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    auto db = Pequeno(pasta.file("PEQUENO.GDB"));
    const Geracao padrao = Gera(*db, {"CLIENTES"}, Padrao());
    OpcoesClasseCria op = Padrao();
    op.servico = true;
    // This name must not show up anywhere: in service mode the file name comes from the servico
    // object, and the comparison of the whole source would reveal it.
    op.arquivoDb = "ignorado.gdb";
    const Geracao servico = Gera(*db, {"CLIENTES"}, op);
    EXPECT_EQ(servico.cabecalho, padrao.cabecalho);
    // The two marks enclose the four functions that work out the folder, file and full name of the
    // database, the ones that change in service mode.
    const int de = padrao.fonte.indexOf("AnsiString TIbTabelas::DiretorioBancoDeDados( void )");
    const int ate = padrao.fonte.indexOf("bool TIbTabelas::ObjetosValidos( void )");
    ASSERT_GT(de, 0);
    const QStringList blocos = B("AnsiString TIbTabelas::DiretorioBancoDeDados( void )",
                                 {"    AnsiString rt = servico.DirBancoDadosEmpresa();", "    return rt;"})
                               << B("AnsiString TIbTabelas::NomeArquivoBancoDeDados( void )",
                                    {"    AnsiString rt = servico.NomeArquivoBancoDadosEmp();", "    return rt;"})
                               << B("AnsiString TIbTabelas::NomeBancoDeDadosSemHost( void )",
                                    {"    AnsiString rt = servico.NomeBancoDadosEmpSemHost();", "    return rt;"})
                               << B("AnsiString TIbTabelas::NomeBancoDeDados( void )",
                                    {"    AnsiString rt = servico.NomeBancoDadosEmpresa();", "    return rt;"});
    QStringList esperado = padrao.fonte;
    esperado.erase(esperado.begin() + de, esperado.begin() + ate);
    // The new lines go in one at a time at de + i, each after the one before, so they keep their
    // order in the place of the erased range.
    for (int i = 0; i < blocos.size(); ++i) esperado.insert(de + i, blocos[i]);
    // Built from the default text with only that range replaced, so a difference in another block
    // fails here.
    EXPECT_EQ(servico.fonte, esperado);

    // Starts from the defaults again; otherwise the service mode would still be on and mix with
    // the adjusting one.
    op = Padrao();
    op.ajusta = true;
    const Geracao ajuste = Gera(*db, {"CLIENTES", "ITENS"}, op);
    const int declaracao = ajuste.cabecalho.indexOf("    void CriaChavesEstrangeiras( void );");
    // The four declarations before CriaChavesEstrangeiras: first the creating functions of both
    // tables, then the adjusting ones.
    EXPECT_EQ(ajuste.cabecalho.mid(declaracao - 4, 4),
              (QStringList{"    void CriaTabelaCLIENTES( int ix );", "    void CriaTabelaITENS( int ix );",
                           "    void __fastcall AjustaTabelaCLIENTES( int ix, TIBQuery *query );",
                           "    void __fastcall AjustaTabelaITENS( int ix, TIBQuery *query );"}));
    // Skips the head, the brace, the two variables, the domain check and the table list. For each
    // table the missing case creates and the else adjusts; ix++ stands after both, so the index
    // advances whichever branch runs.
    EXPECT_EQ(Funcao(ajuste.fonte, "bool TIbTabelas::VerificaTabelas( void )").mid(6),
              (QStringList{"    if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )", "        CriaTabelaCLIENTES( ix );",
                           "    else", "        AjustaTabelaCLIENTES( ix, qr );", "    ix++;",
                           "    if( TabEncontradas->IndexOf( TabEsperadas->Strings[ix] ) < 0 )", "        CriaTabelaITENS( ix );",
                           "    else", "        AjustaTabelaITENS( ix, qr );", "    ix++;", "    CriaChavesEstrangeiras();",
                           "    return rt;", "}"}));
    // The definitions come after the creating functions, before the object.
    const int ajusta = ajuste.fonte.indexOf("void __fastcall TIbTabelas::AjustaTabelaITENS( int ix, TIBQuery *query )");
    ASSERT_GT(ajusta, ajuste.fonte.indexOf("void TIbTabelas::CriaChavesEstrangeiras( void )"));
    // The adjusting definitions carry their separator in front, so nothing stands between the last
    // closing brace and the object.
    EXPECT_EQ(ajuste.fonte.mid(ajuste.fonte.size() - 4), (QStringList{"}", "TIbTabelas IbTabelas;", S, "#pragma package(smart_init)"}));
}

TEST(ClassCreatorText, AnEmptyListAndAnEmptyClassName) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    const QString caminho = pasta.file("VAZIO.GDB");
    pranchelotest::CriaBanco(caminho);
    auto db = pranchelotest::Conecta(caminho);
    OpcoesClasseCria op = Padrao();
    op.classe.clear();
    op.arquivoDb.clear();
    const Geracao g = Gera(*db, {}, op);
    // The constructor comes right after the five opening lines. With no class name its head is
    // reduced to the colons and brackets.
    EXPECT_EQ(g.fonte.at(5), "::()");
    // No table is listed, so no Add to TabEsperadas appears; the fixed user and the chosen
    // password remain.
    EXPECT_EQ(Funcao(g.fonte, "::()"), (QStringList{"::()", "{", "    TabEncontradas = new TStringList();",
                                                    "    TabEsperadas = new TStringList();", "    ibsql = new TIBSQL( Application );",
                                                    "    qr = new TIBQuery( Application );", "    user = \"SYSDBA\";",
                                                    "    pass = \"segredo\";", "}"}));
    // The new database has no domains of its own, which leaves the function with an empty body.
    EXPECT_EQ(Funcao(g.fonte, "void ::VerificaDomains( void )"), (QStringList{"void ::VerificaDomains( void )", "{", "}"}));
    // An empty path gives an empty file name in the text, not a left out line.
    EXPECT_EQ(Funcao(g.fonte, "AnsiString ::NomeArquivoBancoDeDados( void )").at(4), "        NomeTabDb = \"\";");
    // Without tables the check goes from reading the table names straight to the foreign keys.
    // Position 4 is the first line after the two variables.
    EXPECT_EQ(Funcao(g.fonte, "bool ::VerificaTabelas( void )").mid(4),
              (QStringList{"    VerificaDomains();", "    db->GetTableNames( TabEncontradas, false );", "    CriaChavesEstrangeiras();",
                           "    return rt;", "}"}));
    EXPECT_EQ(Funcao(g.fonte, "void ::CriaTabelas( void )"),
              (QStringList{"void ::CriaTabelas( void )", "{", "    int ix = 0;", "    InicializaBancoDeDados();",
                           "    CriaChavesEstrangeiras();", "}"}));
    // CriaTabelas( has an s before the bracket and does not match, so this looks only for a
    // declaration written with an empty table name.
    EXPECT_FALSE(g.cabecalho.join('\n').contains("CriaTabela("));
    // Two blanks stand after extern because the empty class name leaves its place between them.
    EXPECT_EQ(g.cabecalho.mid(g.cabecalho.size() - 4), (QStringList{"    void CriaChavesEstrangeiras( void );", "};", S, "extern  IbTabelas;"}));
    EXPECT_EQ(g.trace, QStringList{""});
}

}  // namespace

namespace {

// The workbench on the small database, reached through the global pointers
// as in the program.
struct Bancada : pranchelotest::Ambiente {
    Bancada() {
        arquivo = pasta.file("PEQUENO.GDB");
        // The returned connection is not kept, so it closes at the end of this statement and the
        // workbench opens a file that nobody here still holds.
        Pequeno(arquivo);
        // The two data modules are put in their globals before the windows are built, so they are
        // already in place while the constructors run.
        dmdb = &conexao;
        dmarquivos = &consultas;
        sel = std::make_unique<TFrSelInterbase>();
        w = std::make_unique<TFrInterbase>();
        FrSelInterbase = sel.get();
        FrInterbase = w.get();
    }
    ~Bancada() {
        // Taken down in the reverse order: the windows first, while the globals still point at
        // live objects, then the queries are disconnected, and the data module pointers are
        // cleared last.
        w.reset();
        sel.reset();
        FrInterbase = nullptr;
        FrSelInterbase = nullptr;
        consultas.Desliga();
        dmarquivos = nullptr;
        dmdb = nullptr;
    }
    // Runs dentro while the workbench is up, without a modal loop waiting for a user. MostraModal
    // of the selection window is replaced by code that types the file name and presses the open
    // button, and that of the workbench by the call to dentro.
    void Abre(const std::function<void()>& dentro) {
        sel->MostraModal = [&] {
            sel->Edit3->setText(arquivo);
            sel->BbAbreClick();
            return sel->result();
        };
        // If the selection is refused, the assertion records the failure and leaves Abre, so
        // dentro is not run.
        ASSERT_TRUE(sel->Execute());
        w->MostraModal = [&] {
            dentro();
            return int(QDialog::Accepted);
        };
        w->Execute(QString());
    }
    testsupport::TempFolder pasta;
    QString arquivo;
    Tdmdb conexao;
    // Takes the address of conexao and must be declared after it. The folder comes before all of
    // them, so it is destroyed only after the objects that use its files.
    Tdmarquivos consultas{&conexao};
    std::unique_ptr<TFrSelInterbase> sel;
    std::unique_ptr<TFrInterbase> w;
};

QStringList Memo(const QPlainTextEdit* m) { return m->toPlainText().split('\n'); }

// Reads a saved file as Latin-1 with Windows line ends. One final line end is cut, so "a\r\nb\r\n"
// gives two lines and can be compared with a memo directly.
QStringList LinhasArquivo(const QString& caminho) {
    QString t = QString::fromLatin1(pranchelotest::Le(caminho));
    if (t.endsWith("\r\n")) t.chop(2);
    return t.split("\r\n");
}

QStringList Lista(const QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
}

TEST(ClassCreatorWindow, CriarFirebirdFillsBothMemosAndRewritesTheTraceAndTesteOnlyTheSource) {
    Bancada b;
    b.Abre([&] {
        const QStringList tabelas = Lista(b.w->ListBox1);
        ASSERT_EQ(tabelas.size(), 3);
        // Old text in the memo shows that the press replaces it; afterwards only a separator may
        // be there.
        b.w->Memo25->setPlainText("anterior");
        b.w->BtCriarTextoClasseCria->click();
        const QStringList cpp = Memo(b.w->Memo5);
        const QStringList h = Memo(b.w->Memo6);
        EXPECT_EQ(h.last(), "extern TIbTabelas IbTabelas;");
        EXPECT_EQ(h.size(), kCabecalho.size());
        EXPECT_EQ(cpp.last(), "#pragma package(smart_init)");
        // In the window the password comes from the edit box, not from a fixed option, so the
        // expected line is put together from the box's own text.
        EXPECT_TRUE(cpp.contains("    pass = \"" + b.w->EdSenha->text() + "\";"));
        // The file was opened with its full path in the temporary folder, and only its name may
        // reach the source.
        EXPECT_TRUE(cpp.contains("        NomeTabDb = \"PEQUENO.GDB\";"));
        EXPECT_EQ(Memo(b.w->Memo25), QStringList{S});
        EXPECT_EQ(b.w->PageControl7->ActivePage(), b.w->TabCpp);
        const QString trace = Rotinasgerais::PastaTmp() + "/aaaa.txt";
        // Two columns of CLIENTES, four of ITENS and three of PEDIDOS make nine lines; splitting
        // after the last line end adds an empty tenth piece.
        EXPECT_EQ(QString::fromLatin1(pranchelotest::Le(trace)).split('\n').size(), 10);  // nine lines and the end

        // A second press with one table left: the same texts' shape, the
        // trace written anew.
        b.w->ListBox1->clear();
        b.w->ListBox1->addItem("CLIENTES");
        b.w->BtCriarTextoClasseCria->click();
        // Only the two columns of CLIENTES: the nine earlier lines are gone, so the file is
        // replaced and not added to.
        EXPECT_EQ(QString::fromLatin1(pranchelotest::Le(trace)),
                  "    sq->SQL->Add( \"CODIGO INTEGER NOT NULL, \" );\n    sq->SQL->Add( \"NOME VARCHAR( 40 )\" );\n");

        // "teste": the functions alone into the source memo.
        b.w->Memo6->setPlainText("cabeçalho");
        b.w->Button28->click();
        QStringList funcoes;
        CriaFuncoesCriaTabela(b.w->db, {"CLIENTES"}, "TIbTabelas", funcoes);
        EXPECT_EQ(Memo(b.w->Memo5), Mostrado(funcoes));
        // The header memo was given its own text just before, so a button that also rewrote it
        // would be noticed.
        EXPECT_EQ(b.w->Memo6->toPlainText(), "cabeçalho");
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
    });
}

// Each generator button of the page shows the text it fills: the user
// presses it where it stands and sees the memo, not a page of its own.
TEST(ClassCreatorWindow, EachGeneratorButtonShowsTheTextItFilled) {
    Bancada b;
    b.Abre([&] {
        // The replaced MostraModal does not show the window, and Qt reports a widget as visible
        // only when its parents are shown too.
        b.w->show();
        struct Caso {
            const char* nome;
            QPushButton* botao;
            QPlainTextEdit* memo;
        };
        // The three buttons fill the same memo, each with its own generator.
        const std::vector<Caso> casos{{"Criar Firebird", b.w->BtCriarTextoClasseCria, b.w->Memo5},
                                      {"teste", b.w->Button28, b.w->Memo5},
                                      {"Criar Access", b.w->Button27, b.w->Memo5}};
        for (const Caso& c : casos) {
            // Brings the pages that hold the button to the front, as a user would before pressing
            // it. The memo is on another page, so the check after the click tells whether the
            // press switched to it.
            pranchelotest::MostraPaginasAte(c.botao);
            ASSERT_TRUE(c.botao->isVisible()) << c.nome;
            c.botao->click();
            EXPECT_FALSE(c.memo->toPlainText().isEmpty()) << c.nome;
            EXPECT_TRUE(c.memo->isVisible()) << c.nome;
        }
        // "&Salvar" writes what the two tabs show and leaves the source in
        // view.
        b.w->BtCriarTextoClasseCria->click();
        pranchelotest::MostraPaginasAte(b.w->BtSalvarTextoClasseCria);
        ASSERT_TRUE(b.w->BtSalvarTextoClasseCria->isVisible());
        const QString arq = b.pasta.file("cria.cpp");
        // The answer is queued before the click, because the save dialog asks for it while the
        // click is still being handled.
        b.dialogos.answerSaveFile(arq);
        b.w->BtSalvarTextoClasseCria->click();
        EXPECT_TRUE(b.w->Memo5->isVisible());
        // Read after the save, so the memo must show the same text that went to the file, with any
        // line the save put in.
        EXPECT_EQ(LinhasArquivo(arq), Memo(b.w->Memo5));
        b.w->hide();
    });
}

TEST(ClassCreatorWindow, SystemTablesAClosedDatabaseAndAFailingStepStopThePress) {
    Bancada b;
    b.Abre([&] {
        b.w->Memo5->setPlainText("fonte");
        b.w->Memo6->setPlainText("cabeçalho");
        // Starts on another page, so the return to page 0 checked below can only come from the
        // refusal.
        b.w->PageControl1->setActivePageIndex(2);
        b.w->CheckBox8->setChecked(true);
        b.w->BtCriarTextoClasseCriaClick();
        EXPECT_EQ(b.dialogos.messages(),
                  (QStringList{"não posso realizar tal operação com a opção \"Abrir com System Tables\" na abertura do banco de dados",
                               "desmarque a opção \"Abrir com System Tables\" acima"}));
        EXPECT_EQ(b.w->PageControl1->ActivePageIndex(), 0);
        // Besides the two messages, the focus goes to the very option the user is asked to clear.
        EXPECT_EQ(b.w->focusWidget(), b.w->CheckBox8);
        EXPECT_EQ(b.w->Memo5->toPlainText(), "fonte");
        EXPECT_EQ(b.w->Memo6->toPlainText(), "cabeçalho");
        b.w->CheckBox8->setChecked(false);

        // A listed table the catalogue lacks fails in the adjusting step:
        // the generator's own text, the memos as they were.
        b.dialogos.clear();
        b.w->ListBox1->addItem("NENHUMA");
        // Turns on the adjusting mode. Without it the unknown table would just give a function
        // with no columns and no error.
        b.w->CheckBox4->setChecked(true);
        try {
            // The handler is called directly and not through a click, because Qt does not support
            // exceptions passing through its signal delivery.
            b.w->BtCriarTextoClasseCriaClick();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "erro na rotina: a tabela NENHUMA não existe no banco de dados");
        }
        // Both memos keep their text although the error comes late in the generation, so they must
        // be filled only after the whole text is ready.
        EXPECT_EQ(b.w->Memo5->toPlainText(), "fonte");
        EXPECT_EQ(b.w->Memo6->toPlainText(), "cabeçalho");

        // The database closed: the domain load's own error, the system-table
        // test never reached.
        b.w->CheckBox8->setChecked(true);
        b.w->db.Close();
        EXPECT_THROW(b.w->BtCriarTextoClasseCriaClick(), std::exception);
        EXPECT_TRUE(b.dialogos.messages().isEmpty());
        EXPECT_EQ(b.w->Memo5->toPlainText(), "fonte");
    });
}

// The trace of "Criar Firebird" on a full disk (the trace a link to
// /dev/full) and in a tmp folder that refuses: the failure names the trace
// and its reason, and the earlier trace is whole.
TEST(ClassCreatorWindow, ATraceThatCannotBeWrittenIsSaidAndTheEarlierTraceStays) {
    using namespace gravacaoquefalha;
    // Two ways for the write to fail: a target that takes no data, and a folder that accepts no
    // change. Each pass has its own Bancada, so nothing carries over.
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        Bancada b;
        b.Abre([&] {
            const QString tmp = Rotinasgerais::PastaTmp();
            const QString trace = tmp + "/aaaa.txt";
            const QByteArray antes = "rastro anterior\n";
            if (cheio)
                ASSERT_TRUE(LigaAoDiscoCheio(trace));
            else
                ASSERT_TRUE(Poe(trace, antes));
            // Declared outside the block so that the text can be checked after the refusing folder
            // object is gone.
            QString dito;
            {
                std::unique_ptr<PastaQueRecusa> recusa;
                // The refusal lasts only for the press. The file can be prepared before it, and
                // the folder read again after the block ends.
                if (!cheio) recusa = std::make_unique<PastaQueRecusa>(tmp);
                try {
                    b.w->BtCriarTextoClasseCriaClick();
                    ADD_FAILURE() << "the trace was taken as written";
                } catch (const std::exception& e) {
                    dito = QString::fromUtf8(e.what());
                }
            }
            // The message must give the full path and go on after the colon with a reason. The
            // wording of the reason is checked only for the full disk.
            EXPECT_TRUE(dito.contains("Não foi possível gravar o arquivo " + trace + ": ")) << dito.toStdString();
            if (cheio) {
                EXPECT_TRUE(dito.contains("o disco está cheio")) << dito.toStdString();
                // The link must still be a link: a write that put a new file in its place would
                // have hidden the full disk.
                EXPECT_TRUE(AindaLigadoAoDiscoCheio(trace));
            } else {
                EXPECT_EQ(Conteudo(trace), antes);
            }
            // Only the trace may be in the folder, so a temporary file left by the failed write
            // would be found here.
            EXPECT_EQ(NomesNaPasta(tmp), QStringList{"aaaa.txt"}) << "nothing left beside it";
            EXPECT_TRUE(b.dialogos.messages().isEmpty());
        });
    }
}

TEST(ClassCreatorWindow, SalvarWritesTheGuardedPairAsksOnlyAboutExistingFilesAndRefusesASecondSave) {
    Bancada b;
    const QString pasta = b.pasta.file("fontes");
    QDir().mkpath(pasta);
    // Reads the settings file anew at each call. The default "<nenhuma>" tells a key that was
    // never written from one with an empty folder.
    const auto guardada = [] { return ini::IniFile(CaminhoArquivosCfg()).ReadString("DIRETORIOS", "SALVA_CRIA_FIREBIRD", "<nenhuma>"); };
    b.Abre([&] {
        b.w->BtCriarTextoClasseCria->click();
        const QStringList cpp = Memo(b.w->Memo5);
        const QStringList h = Memo(b.w->Memo6);

        // Only the header exists: one question, about it; No writes nothing.
        pranchelotest::Grava(pasta + "/Tabelas.h", "antigo");
        // The chosen name ends in .txt, but the save works with the pair Tabelas.cpp and
        // Tabelas.h. The answers are used in the order they are queued: the file first, then No to
        // the question.
        b.dialogos.answerSaveFile(pasta + "/Tabelas.txt").answerNo();
        b.w->BtSalvarTextoClasseCria->click();
        EXPECT_EQ(b.dialogos.questions(), QStringList{"arquivo " + pasta + "/Tabelas.h já existe. Grava sobre ele?"});
        // The source did not exist and raised no question, yet No stops it too: the pair is
        // written together or not at all.
        EXPECT_FALSE(QFileInfo::exists(pasta + "/Tabelas.cpp"));
        EXPECT_EQ(pranchelotest::Le(pasta + "/Tabelas.h"), "antigo");
        EXPECT_EQ(Memo(b.w->Memo5), cpp);
        // The folder is remembered, with its final slash, even though the save was given up.
        EXPECT_EQ(guardada(), pasta + "/");

        b.dialogos.clear();
        b.dialogos.answerSaveFile(pasta + "/Tabelas.txt").answerYes();
        b.w->BtSalvarTextoClasseCria->click();
        QStringList cppSalvo = cpp;
        cppSalvo.insert(2, "#include \"Tabelas.h\"");
        QStringList hSalvo = h;
        // Both lines go in at position 1, so the second insertion pushes the first down and the
        // result reads #ifndef, then #define, below the separator.
        hSalvo.insert(1, "#define TabelasH");
        hSalvo.insert(1, "#ifndef TabelasH");
        hSalvo << "#endif";
        EXPECT_EQ(LinhasArquivo(pasta + "/Tabelas.cpp"), cppSalvo);
        EXPECT_EQ(LinhasArquivo(pasta + "/Tabelas.h"), hSalvo);
        // The memo is updated with the guard lines as well, and these are what the refusal of a
        // second save is about.
        EXPECT_EQ(Memo(b.w->Memo6), hSalvo);
        EXPECT_FALSE(QFileInfo::exists(pasta + "/Tabelas.txt"));
        // Keeps the last save dialog shown since the clear, to see that it opened in the folder
        // remembered from the refused attempt.
        ui::ScriptedDialogs::Shown salvar{};
        for (const auto& d : b.dialogos.shown())
            if (d.kind == ui::ScriptedDialogs::Kind::SaveFile) salvar = d;
        EXPECT_EQ(salvar.folder, pasta + "/");

        // Saved once: refused before the dialog, the files untouched.
        const QByteArray bytes = pranchelotest::Le(pasta + "/Tabelas.h");
        // Clears the earlier dialogs, so the message and the absence of a save dialog below belong
        // to this press alone.
        b.dialogos.clear();
        b.w->BtSalvarTextoClasseCria->click();
        EXPECT_EQ(b.dialogos.messages(), QStringList{"Este arquivo já foi salvo. Precisa excluir as linhas 1 e 2 do *.h e 1 do *.cpp "
                                                     "para salvá-lo novamente"});
        for (const auto& d : b.dialogos.shown()) EXPECT_NE(d.kind, ui::ScriptedDialogs::Kind::SaveFile);
        // Compared byte by byte with the copy taken before the press, so the refusal must leave
        // the header exactly as the first save wrote it.
        EXPECT_EQ(pranchelotest::Le(pasta + "/Tabelas.h"), bytes);
    });
}

}  // namespace
