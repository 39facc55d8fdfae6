// The source generators of the project register and the structure tool:
// the alias function, the record classes, the table-creation text and the
// TTabelasApp pair, over Paradox tables the tests make. Expected lines are
// written out by hand; the TTabelasApp texts are compared with hand-written
// golden files.

#include "PrancheloFixture.h"

#include "GravacaoQueFalha.h"

#include "common/Rotinasgerais.h"
#include "desktop/Table.h"
#include "text/Cp1252.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/Modelos.h"
#include "tools/structure/generators/TClasseCriaTabela.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/generators/TabelasApp.h"
#include "tools/structure/metadata/TiposCampo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

using namespace pranchelo;
using desktop::DefCampo;
using desktop::DefIndice;

namespace {

// Compared character by character with the generators' output, so its length counts as much as its
// text. The mark ‹SEP› in a template must give exactly this line.
const QString SEP = QStringLiteral("//---------------------------------------------------------------------------");

// A new Paradox table with its definitions.
void CriaTabela(const QString& caminho, std::vector<DefCampo> campos, std::vector<DefIndice> indices = {}) {
    // The name comes first because CreateTable writes to the path it holds, and both definition
    // lists must be in place before that call. Leaving out the indices argument makes a table with
    // no index. The component ends with the function; the file it made is what the tests open
    // again.
    desktop::Table t;
    t.setTableName(caminho);
    t.FieldDefinitions() = std::move(campos);
    t.IndexDefinitions() = std::move(indices);
    t.CreateTable();
}

// Reads a golden file as UTF-8 and cuts it at each LF. The file must end in a line end: "a\nb\n"
// splits into "a", "b" and an empty piece, and that last piece is what gets dropped. A file that
// cannot be opened records a failure and gives an empty list, so the comparison that follows fails
// too.
QStringList LinhasGolden(const QString& nome) {
    QFile f(testsupport::fixturePath(QStringLiteral("structure/tabelasapp/") + nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    l.removeLast();  // after the last line's end
    return l;
}

// ---------------------------------------------------------------- templates

TEST(LineTemplates, ValuesGoInOnceAndAMissingOneIsRefused) {
    // ‹SEP› is filled in although no value is passed for it; it is built into the templates.
    EXPECT_EQ(Preenche("‹SEP›"), SEP);
    EXPECT_EQ(Preenche("    ‹MT› ‹FN›;", {{"MT", "int"}, {"FN", "Codigo"}}), "    int Codigo;");
    // The text put in is not searched again for marks. A value that itself reads ‹FN› would
    // otherwise be replaced by itself without end, or be refused as a missing value.
    EXPECT_EQ(Preenche("a‹FN›b", {{"FN", QString::fromUtf8("‹FN›")}}), QString::fromUtf8("a‹FN›b"))
        << "a value holding the marks is written as it is";
    EXPECT_EQ(Preenche("sem marca de fim ‹", {}), QString::fromUtf8("sem marca de fim ‹"));
    // ‹N› has its value and ‹S› has none. The gap must throw, since a mark left standing would end
    // up in the generated source.
    EXPECT_THROW(Preenche("‹N›‹S›", {{"N", "x"}}), std::logic_error);
}

// ----------------------------------------------------------------- aliases

TEST(AliasFunction, AliasLinesFollowTheBaseKindAndTheRootText) {
    // raiz is source text, not a path: it is copied into the generated call as it stands, so a
    // literal root brings its own quotes and doubled backslashes, while a function call such as
    // RaizDados() goes in bare.
    struct Caso {
        const char* porque;
        QString base, raiz;
        QString linha;
    } casos[] = {
        {"base 1 is the application's folder", "1", "NaoUsada()",
         R"(        Aliases->AddAlias( "VENDAS", "dados", DiretorioAplicacao() );)"},
        {"a blank before the 1 is not the base 1", " 1", "\"C:\\\\raiz\"",
         R"(        Aliases->AddAlias( "VENDAS", "dados", "C:\\raiz" );)"},
        {"01 is not the base 1", "01", "RaizDados()", R"(        Aliases->AddAlias( "VENDAS", "dados", RaizDados() );)"},
        {"an empty root leaves two blanks before the parenthesis", "0", "",
         R"(        Aliases->AddAlias( "VENDAS", "dados",  );)"},
    };
    // A new TPassaPar per case keeps the list at one alias. The body without aliases has 16 lines,
    // so one AddAlias line makes 17, and it stands at index 8, after the separator, the signature,
    // the brace, the rt line, the test for NULL, its brace, the allocation and an empty line.
    for (const Caso& c : casos) {
        TPassaPar p;
        p.ListaAliases.Adiciona("VENDAS", "dados", c.base, c.raiz);
        CriaTextoInicializaAliases(p);
        ASSERT_EQ(p.FuncaoAliases.size(), 17) << c.porque;
        EXPECT_EQ(p.FuncaoAliases[8], c.linha) << c.porque;
    }
}

// The two bodies are compared whole, since the alias lines checked elsewhere say nothing of the
// frame around them.
TEST(AliasFunction, EmptyListAndDataFolderModeGiveTheirWholeBodies) {
    TPassaPar vazia;
    CriaTextoInicializaAliases(vazia);
    EXPECT_EQ(vazia.FuncaoAliases, (QStringList{SEP,
                                                "bool __fastcall InicializaAliases( bool verifica, bool alerta, bool cria )",
                                                "{",
                                                "    bool rt = true;",
                                                "    if( Aliases == NULL )",
                                                "    {",
                                                "        Aliases = new TAliasList();",
                                                "",
                                                "",
                                                "        NomeAlias = Aliases->NomeAlias(0);",
                                                "",
                                                "        if( verifica )",
                                                "            Aliases->VerificaAliasesPresentes( alerta, cria );",
                                                "    }",
                                                "    return rt;",
                                                "}"}))
        << "no AddAlias line: two empty lines between the allocation and NomeAlias";

    // The suffix goes straight onto the function's name, giving InicializaAliases7. The alias
    // added here is there to show that it leaves no trace in the text.
    TPassaPar pasta;
    pasta.NovoModoAlias = true;
    pasta.Sufixo = "7";
    pasta.ListaAliases.Adiciona("VENDAS", "dados", "1", "");
    CriaTextoInicializaAliases(pasta);
    EXPECT_EQ(pasta.FuncaoAliases, (QStringList{SEP, "bool __fastcall InicializaAliases7( bool verifica, bool alerta, bool cria )",
                                                "{", "    InicializaDiretorioTabelas();", "    return true;", "}"}))
        << "data-folder mode registers no alias, whatever the list holds";
}

TEST(AliasFunction, GridRowsAfterAGapStillCountAndTheTitleRowNever) {
    // Six rows are made and four get cells. Rows 3 and 5 hold no items at all, so reading the grid
    // must cope with a missing item as well as with an empty text.
    QTableWidget grade(6, 4);
    const auto poe = [&](int linha, QStringList celulas) {
        for (int c = 0; c < celulas.size(); ++c) grade.setItem(linha, c, new QTableWidgetItem(celulas[c]));
    };
    // Row 0 carries the column titles and must not be read as an alias, although its first cell is
    // filled.
    poe(0, {"Nome do Alias", "Diretorio (PATH)", "BASE PATH", "DIRETORIO RAIZ"});
    poe(1, {"VENDAS", "dados", "1", ""});
    // The first cell decides: without an alias name the row is skipped even though its other three
    // cells hold text. Reading goes on after it, so grid row 4 becomes entry 1 of the list.
    poe(2, {"", "sem", "nome", "x"});  // a gap: an empty first cell
    poe(4, {"HIST", "historico", "0", "Raiz()"});
    TListAlias a;
    a.PreencheDaGrade(grade);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a.Nome(1), "HIST");
    EXPECT_EQ(a.Diretorio(1), "historico");
    EXPECT_EQ(a.TipoBase(1), "0");
    EXPECT_EQ(a.DiretorioRaiz(1), "Raiz()");
    EXPECT_EQ(a.Nome(0), "VENDAS");
    // Two aliases take positions 0 and 1; position 2 is past the end and must throw, not answer
    // with an empty name.
    EXPECT_THROW(a.Nome(2), std::out_of_range);
}

// ------------------------------------------------------------ record class

class RecordClass : public ::testing::Test {
protected:
    // One field of each kind that the record class treats differently. Codigo carries the primary
    // index, and the sizes 40 for Nome and 10 for Obs are chosen so that the room given to text
    // can be told from the treatment of the memo.
    void SetUp() override {
        CriaTabela(pasta.file("Pessoa.db"), {{"Codigo", desktop::kAutoInc, 0},
                                             {"Nome", desktop::kString, 40},
                                             {"Nasc", desktop::kDate, 0},
                                             {"Valor", desktop::kCurrency, 0},
                                             {"Ativo", desktop::kBoolean, 0},
                                             {"Obs", desktop::kMemo, 10}},
                   {{"", "Codigo", desktop::ixPrimary}});
        // The file is opened again through the fixture's own component, and p keeps just a pointer
        // to it, so tb has to live as long as p is used.
        tb.setTableName(pasta.file("Pessoa.db"));
        tb.Open();
        p.Tabela = &tb;
    }
    // The declaration of TInfPessoa from its first separator, with the
    // given member lines.
    static QStringList Declaracao(const QString& C, const QStringList& membros) {
        // The three separators, the "bool ok;" after the members and the fixed functions do not
        // depend on the table. A caller gives just the member lines, and an empty list stands for
        // a table without fields.
        QStringList l{SEP, SEP, SEP, "class " + C, "{", "public:", "// variaveis membros"};
        l << membros;
        l << "    bool ok;"
          << ""
          << "// construtores"
          << "    " + C + "();"
          << "    " + C + "( " + C + "& cc );"
          << ""
          << "// operadores"
          << "    " + C + "& operator=( " + C + "& cc );"
          << "    bool operator!( void );"
          << ""
          << "// funcoes membros"
          << "    void Clear( void );"
          << "    " + C + "& Copia( " + C + "& cc );"
          << "    void ObtemDaTabela( TDataSet *tb );"
          << "    void PassaParaTabela( TDataSet *tb );"
          << "    void AlocaEspacos( void );"
          << ""
          << "};";
        return l;
    }
    // Members are destroyed in reverse order: first p with its pointer, then the table, then the
    // folder that holds the table's file. Moving pasta below tb would take the folder away while
    // the table is still there.
    testsupport::TempFolder pasta;
    desktop::Table tb;
    TPassaPar p;
};

TEST_F(RecordClass, MembersAndRoomFollowTheFieldKinds) {
    // With false the text is complete in itself: the include and an empty line come before the
    // class. With true the include is left out, so that several classes can follow one another.
    CriaTextoClasseInf(p, false);
    QStringList esperado{"#include \"RotinasGerais.h\"", ""};
    esperado << Declaracao("TInfPessoa", {"    int Codigo;", "    AnsiString Nome;", "    TDateTime Nasc;", "    double Valor;",
                                          "    bool Ativo;", "    AnsiString Obs;"});
    EXPECT_EQ(p.ClassesInfH, esperado);
    // Nome is 40 wide, so 40 + 5 gives 45. Nasc has size 0 and gets 0 + 5 = 5. Obs is an
    // AnsiString member too, but its 10 gives no line.
    EXPECT_EQ(p.ClassesInf, (QStringList{SEP, "void TInfPessoa::AlocaEspacos( void )", "{", "    Nome.SetLength( 45 );",
                                         "    Nasc.SetLength( 5 );", "}"}))
        << "text and date members get room (size + 5); the memo does not";
}

TEST_F(RecordClass, CopiesWithoutAppendStartAfreshAndRepeatTheInclude) {
    CriaTextoClasseInf(p, false);
    // "antes" shows what happens to earlier content: it must be gone after a copy without append
    // and still come first after one with append.
    QStringList h{"antes"}, cpp{"antes"};
    CopiaTextoClasseH(p, h, false);
    CopiaTextoClasseCpp(p, cpp, false);
    ASSERT_GE(h.size(), 5);
    // The copy adds an include of its own, and ClassesInfH made with false already begins with
    // one, so the include stands at positions 0 and 2.
    EXPECT_EQ(h.mid(0, 5), (QStringList{"#include \"RotinasGerais.h\"", SEP, "#include \"RotinasGerais.h\"", "", SEP}))
        << "the include of the copy, the separator, then the class's own include";
    // The source copy gets the separator and no include, unlike the header copy.
    EXPECT_EQ(cpp, QStringList{SEP} + p.ClassesInf);

    QStringList mais{"antes"};
    CopiaTextoClasseH(p, mais, true);
    EXPECT_EQ(mais, (QStringList{"antes", SEP} + p.ClassesInfH)) << "appending keeps what the list held and adds no include";
}

TEST_F(RecordClass, ClassesFollowOneAnotherUnderOneIncludeWhenAsked) {
    // With true a second call adds to the lists and does not replace them, which is why the
    // include is put in front by a separate call once all the classes are written.
    CriaTextoClasseInf(p, true);
    desktop::Table vazia;
    // The class name comes from the file name without its extension, so TInfVazia needs no file on
    // disk. The generator must accept a component whose field list is empty.
    vazia.setTableName(pasta.file("Vazia.DB"));  // no file: its definitions stand empty
    p.Tabela = &vazia;
    CriaTextoClasseInf(p, true);
    IncluiRotinasGeraisClasse(p);
    QStringList esperado{"#include \"RotinasGerais.h\""};
    esperado << Declaracao("TInfPessoa", {"    int Codigo;", "    AnsiString Nome;", "    TDateTime Nasc;", "    double Valor;",
                                          "    bool Ativo;", "    AnsiString Obs;"})
             << Declaracao("TInfVazia", {});
    EXPECT_EQ(p.ClassesInfH, esperado) << "a table without fields declares only ok";
    EXPECT_EQ(p.ClassesInf.mid(6), (QStringList{SEP, "void TInfVazia::AlocaEspacos( void )", "{", "}"}));
}

TEST_F(RecordClass, MissingComponentAndUnknownKindStopTheClass) {
    // Tabela is left unset here. The check has to come before any line is written, as the empty
    // header list below shows.
    TPassaPar sem;
    try {
        CriaTextoClasseInf(sem, false);
        ADD_FAILURE() << "no table component";
    } catch (const ErroRotinas& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("variavel membro TTable1 não foi devidamente preenchida"));
    }
    EXPECT_TRUE(sem.ClassesInfH.isEmpty());

    desktop::Table estranha;
    estranha.setTableName(pasta.file("Estranha.DB"));
    // 23 is outside the kinds the generator accepts. The error text carries the number, so the
    // offending kind can be read from the message.
    estranha.FieldDefinitions() = {{"X", 23, 4}};
    p.Tabela = &estranha;
    try {
        CriaTextoClasseInf(p, true);
        ADD_FAILURE() << "a kind of 23";
    } catch (const ErroRotinas& e) {
        EXPECT_EQ(e.message(), "erro RotinasGerais::CampoTipoCaracter --> indice maior que o suportado(23)");
    }
    // The kind is met while the body is being made, so the separator and signature must not stay
    // behind in ClassesInf when the error leaves the function.
    EXPECT_TRUE(p.ClassesInf.isEmpty()) << "no half body";
}

// ---------------------------------------------------------- table creation

TEST(TableCreationText, OneFunctionPerExistingFileAndTheFrameAround) {
    testsupport::TempFolder pasta;
    CriaTabela(pasta.file("clientes.db"), {{"Codigo", desktop::kAutoInc, 0}, {"Nome", desktop::kString, 30}});
    CriaTabela(pasta.file("minha tabela-1.db"), {{"Data", desktop::kDate, 0}});
    QStringList cpp, h;
    // The constructor does all the work: on return both lists are filled and ok is set. The
    // missing file in the middle of the list must neither stop the run nor clear ok.
    TClasseCriaTabela g({pasta.file("clientes.db"), pasta.file("falta.db"), pasta.file("minha tabela-1.db")}, cpp, h);
    EXPECT_TRUE(g.ok);
    EXPECT_EQ(h, (QStringList{"#include <dbtables.hpp>", "#include <Forms.hpp>",
                              "void AtribuiDiretorioPadrao( AnsiString dirtabs );",
                              "void CriaTodasAsTabelas( AnsiString dirtabs );", "void CriaTabela_clientes_db( TTable *tb );",
                              "void CriaTabela_minha_tabela_1_db( TTable *tb );"}))
        << "the missing file is passed over";
    // The generated function takes the cleaned name, while TableName keeps "minha tabela-1.db"
    // with its blank and hyphen, since that is the name on disk. The functions and the calls in
    // CriaTodasAsTabelas follow the order of the list given.
    EXPECT_EQ(cpp, (QStringList{SEP,
                                "#pragma hdrstop",
                                SEP,
                                "AnsiString NomeDb;",
                                SEP,
                                SEP,
                                "",
                                SEP,
                                "void CriaTabela_clientes_db( TTable *tb )",
                                "{",
                                "    tb->Close();",
                                "    tb->FieldDefs->Clear();",
                                "    tb->IndexDefs->Clear();",
                                "    tb->DatabaseName = NomeDb;",
                                "    tb->TableName = \"clientes.db\";",
                                "    tb->FieldDefs->Add( \"Codigo\", ftAutoInc, 0, false );",
                                "    tb->FieldDefs->Add( \"Nome\", ftString, 30, false );",
                                "    tb->CreateTable();",
                                "}",
                                "",
                                SEP,
                                "void CriaTabela_minha_tabela_1_db( TTable *tb )",
                                "{",
                                "    tb->Close();",
                                "    tb->FieldDefs->Clear();",
                                "    tb->IndexDefs->Clear();",
                                "    tb->DatabaseName = NomeDb;",
                                "    tb->TableName = \"minha tabela-1.db\";",
                                "    tb->FieldDefs->Add( \"Data\", ftDate, 0, false );",
                                "    tb->CreateTable();",
                                "}",
                                SEP,
                                "",
                                "void AtribuiDiretorioPadrao( AnsiString dirtabs )",
                                "{",
                                "    NomeDb = dirtabs;",
                                "}",
                                "void CriaTodasAsTabelas( AnsiString dirtabs )",
                                "{",
                                "    TTable *tb = new TTable( Application );",
                                "    try",
                                "    {",
                                "        NomeDb = dirtabs;",
                                "        CriaTabela_clientes_db( tb );",
                                "        CriaTabela_minha_tabela_1_db( tb );",
                                "    }",
                                "    __finally",
                                "    {",
                                "        delete tb;",
                                "    }",
                                "}",
                                SEP,
                                SEP}));
}

// The frame is written even when there is nothing to create, so a caller has to look at ok and not
// at whether the lists are empty.
TEST(TableCreationText, AnEmptyListGivesTheFrameAndNotOk) {
    QStringList cpp, h;
    TClasseCriaTabela g({}, cpp, h);
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(h, (QStringList{"#include <dbtables.hpp>", "#include <Forms.hpp>", "void AtribuiDiretorioPadrao( AnsiString dirtabs );",
                              "void CriaTodasAsTabelas( AnsiString dirtabs );"}));
    // Between the two fixed blocks nothing is added, so three separators meet: two that end the
    // opening and one that begins the closing. The try block keeps just the assignment to NomeDb.
    EXPECT_EQ(cpp, (QStringList{SEP, "#pragma hdrstop", SEP, "AnsiString NomeDb;", SEP, SEP, SEP, "",
                                "void AtribuiDiretorioPadrao( AnsiString dirtabs )", "{", "    NomeDb = dirtabs;", "}",
                                "void CriaTodasAsTabelas( AnsiString dirtabs )", "{", "    TTable *tb = new TTable( Application );",
                                "    try", "    {", "        NomeDb = dirtabs;", "    }", "    __finally", "    {",
                                "        delete tb;", "    }", "}", SEP, SEP}));
}

TEST(TableCreationText, FunctionNamesKeepOnlyLettersDigitsAndUnderscores) {
    EXPECT_EQ(NomeFuncaoCriaTabela("clientes.db"), "CriaTabela_clientes_db");
    // Each character outside the plain ASCII letters, digits and underscore gives one underscore,
    // and runs are not merged: "ç" and "ã" make two, and "º" with the blank after it makes two
    // more. Upper and lower case stay as they were.
    EXPECT_EQ(NomeFuncaoCriaTabela(QString::fromUtf8("Ação Nº 2_x.DB")), "CriaTabela_A__o_N__2_x_DB");
}

// --------------------------------------------------------------- TTabelasApp

class TabelasAppText : public ::testing::Test {
protected:
    // The two tables cover both index cases: clientes.db has a primary index alone, pedidos.db a
    // secondary index alone. The single component is handed over unnamed and unopened; the
    // generators go through the files that AtribuiTabelas lists.
    void SetUp() override {
        CriaTabela(pasta.file("clientes.db"), {{"Codigo", desktop::kAutoInc, 0}, {"Nome", desktop::kString, 40}},
                   {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique}});
        CriaTabela(pasta.file("pedidos.db"), {{"Numero", desktop::kInteger, 0}, {"Cliente", desktop::kInteger, 0}},
                   {{"xCliente", "Cliente", 0}});
        p.Tabela = &tb;
        AtribuiTabelas(p, {pasta.file("clientes.db"), pasta.file("pedidos.db")});
    }
    testsupport::TempFolder pasta;
    desktop::Table tb;
    TPassaPar p;
};

TEST_F(TabelasAppText, ToolTextsMatchTheGoldenFiles) {
    // The two cases differ in the suffix, the alias mode and the alias index together, so each
    // golden pair covers one whole set of options.
    struct Caso {
        const char* golden;
        QString sufixo;
        bool pastaDados;
        int indiceAlias;
    } casos[] = {
        {"sufixo2_alias", "2", false, 1},
        {"pasta_dados", "", true, 0},
    };
    for (const Caso& c : casos) {
        // The generators fill lists inside TPassaPar, so each case starts from a new one and takes
        // just the file list over from the fixture.
        TPassaPar q;
        q.Tabela = &tb;
        AtribuiTabelas(q, p.ArquivosTabelas);
        q.ListaAliases.Adiciona("VENDAS", "dados", "1", "");
        // With two aliases the index matters: 1 in the first case means HIST and 0 in the second
        // means VENDAS. The list is filled in data-folder mode too, where its aliases must not be
        // registered.
        q.ListaAliases.Adiciona("HIST", "historico", "0", "RaizHistorico()");
        q.Sufixo = c.sufixo;
        q.NovoModoAlias = c.pastaDados;
        q.IndiceAlias = c.indiceAlias;
        MontaTextoTabelasApp(q);
        // "fica" shows that this copy appends to the caller's list. The comparison then expects
        // the golden text directly after it, with no separator between.
        QStringList cpp{"fica"}, h;
        CopiaTextosTabelasApp(q, cpp, h);
        EXPECT_EQ(cpp, QStringList{"fica"} + LinhasGolden(QString::fromLatin1(c.golden) + ".cpp")) << c.golden;
        EXPECT_EQ(h, LinhasGolden(QString::fromLatin1(c.golden) + ".h")) << c.golden;
        EXPECT_TRUE(q.IndicesNaoLidos.isEmpty()) << c.golden;
        // The record classes came along, under one include.
        EXPECT_EQ(q.ClassesInfH.value(0), "#include \"RotinasGerais.h\"") << c.golden;
        EXPECT_EQ(q.ClassesInfH.count("class TInfclientes") + q.ClassesInfH.count("class TInfpedidos"), 2) << c.golden;
        // The record class bodies are held a second time in CopiaClassesInf, and the two lists
        // must agree once the whole text has been assembled.
        EXPECT_EQ(q.CopiaClassesInf, q.ClassesInf) << c.golden;
        for (const QStringList* vazia : {&q.Reserva1, &q.Reserva2, &q.Reserva3, &q.Reserva4, &q.PosEnumeracao})
            EXPECT_TRUE(vazia->isEmpty()) << c.golden;
    }
}

TEST_F(TabelasAppText, NoTablesGiveTheCompleteFrame) {
    // Replaces the two tables set up by the fixture with none.
    AtribuiTabelas(p, {});
    MontaTextoTabelasApp(p);
    const QStringList cpp = TextoCppTabelasApp(p), h = TextoHTabelasApp(p);
    // The place just after the allocation is where lines for tables would stand. Should the
    // allocation line not be found, indexOf gives -1 and vazia becomes 0, so the comparison looks
    // at the top of the source and fails.
    const int vazia = int(cpp.indexOf("        TabelasApp = new TTabelasApp();")) + 1;
    EXPECT_EQ(cpp.mid(vazia, 3), (QStringList{"", "        if( verifica )", "            rt = TabelasApp->VerificaTabelasPresentes( NULL, alerta );"}));
    EXPECT_EQ(h.mid(h.indexOf("typedef enum {")),
              (QStringList{"typedef enum {", "} EnumTabela;", "", SEP, SEP, "", ""}))
        << "nothing between the separators that frame the prototypes";
}

TEST_F(TabelasAppText, UnreadSecondaryIndexesLeaveThePrimaryAloneAndAreNamed) {
    // pedidos.db as a table whose index sits in a native file the layer
    // cannot read.
    QFile::remove(desktop::ArquivoIndices(pasta.file("pedidos.db")));
    // The table itself stays readable; what changes is that its index is now announced by a file
    // the layer cannot interpret. Generation must go on and report the table by name in
    // IndicesNaoLidos.
    pranchelotest::Grava(pasta.file("pedidos.X02"), QByteArray("indice"));
    CriaTextoInicial(p);
    CriaTextoInstanciasProjeto(p);
    EXPECT_EQ(p.IndicesNaoLidos, QStringList{"pedidos.db"});
    // pedidos.db is second in the list, so the last "aa" declaration belongs to its function. With
    // Inicializa on the very next line, no index definition can stand between them.
    const int aa = int(p.DefinicoesTabelas.lastIndexOf("    TIndexOptions aa;"));
    EXPECT_EQ(p.DefinicoesTabelas.value(aa + 1), "    df->Inicializa();") << "a table without a readable index lists none";
    // One such line for each of the two tables; the alias index was left as TPassaPar sets it and
    // comes out as 0.
    EXPECT_EQ(p.DefinicoesTabelas.count("    df->Nomedb = Aliases->NomeAlias(0);"), 2) << "the project variant names the alias";
}

TEST_F(TabelasAppText, ProjectVariantPassesOverAMissingFileAndToolVariantStops) {
    // Receives the message box that the project variant shows, so its text can be checked.
    pranchelotest::Ambiente ambiente;
    const QString falta = pasta.file("falta.db");
    AtribuiTabelas(p, {falta, pasta.file("pedidos.db")});
    // The index is written into the text as given: -1 must appear in the generated call and is
    // neither corrected nor refused.
    p.IndiceAlias = -1;
    CriaTextoInstanciasProjeto(p);
    // The missing file comes first in the list on purpose: the single prototype for pedidos shows
    // that the loop continues after the message.
    EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("Tabela %1 não existe").arg(falta)});
    EXPECT_EQ(p.Prototipos, QStringList{"TDefTabela* __fastcall InstanciaTabelapedidos( void );"});
    EXPECT_EQ(p.DefinicoesTabelas.count("    df->Nomedb = Aliases->NomeAlias(-1);"), 1);
    EXPECT_TRUE(p.ClassesInfH.isEmpty()) << "the project variant writes no record class";

    // A second TPassaPar keeps the texts already made for the project variant out of this check.
    // Here the missing table is an error that leaves the generator and not a box followed by the
    // next table.
    TPassaPar ferramenta;
    ferramenta.Tabela = &tb;
    AtribuiTabelas(ferramenta, {falta});
    EXPECT_THROW(CriaTextoInstancias(ferramenta), desktop::Erro);
}

// -------------------------------------------------------------------- files

class TabelasAppFiles : public TabelasAppText {
protected:
    // The base SetUp has to run first, because the text is assembled from the tables it lists.
    // ArquivoSaida has no extension; the pair's names, tabelas.cpp and tabelas.h, are derived from
    // it.
    void SetUp() override {
        TabelasAppText::SetUp();
        MontaTextoTabelasApp(p);
        p.ArquivoSaida = saida.file("tabelas");
    }
    // Kept apart from the folder with the tables, so that a listing of it shows what the writing
    // left behind and nothing else.
    testsupport::TempFolder saida;
    pranchelotest::Ambiente ambiente;
};

TEST_F(TabelasAppFiles, BothFilesAreWrittenInTheWindowsCodePageWithCrLf) {
    // Added after the text was assembled, so it ends up as the last line of the source. It gives
    // the file one character outside ASCII.
    p.DefinicoesTabelas << QString::fromUtf8("// índice");
    ASSERT_EQ(GravaTextosTabelasApp(p), GravacaoTextos::Gravados);
    QByteArray h;
    // toLatin1 is enough here: Latin-1 and Windows-1252 differ only in the bytes 80 to 9F. The
    // fixture's p has no suffix and no alias, and its header is still the one in pasta_dados.h.
    for (const QString& l : LinhasGolden("pasta_dados.h")) h += l.toLatin1() + "\r\n";
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.h")), h);
    // "í" is the single byte ED in Windows-1252; in UTF-8 it would be two. The escape ends by
    // itself before "n", which is no hexadecimal digit; a following letter from a to f would be
    // read as part of it.
    EXPECT_TRUE(pranchelotest::Le(saida.file("tabelas.cpp")).endsWith("}\r\n// \xEDndice\r\n"));
    EXPECT_TRUE(ambiente.dialogos.shown().isEmpty()) << "new files are written unasked";
}

// A character the Windows code page lacks, only in the header: named with
// its line, and neither file of the pair put in place.
TEST_F(TabelasAppFiles, ThePairRefusesACharacterTheCodePageLacksBeforeEitherIsWritten) {
    // One existing file of the two is enough to have the replacement question asked, hence the Yes
    // prepared below.
    pranchelotest::Grava(saida.file("tabelas.cpp"), "velho cpp");
    p.Cabecalho.prepend(QString::fromUtf8("// ✓ Ω"));
    ambiente.dialogos.answerYes();
    EXPECT_EQ(GravaTextosTabelasApp(p), GravacaoTextos::Falhou);
    // The source has no bad character and would be written first, so its old content shows that
    // the header is checked before the source is touched.
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.cpp")), "velho cpp");
    EXPECT_FALSE(QFileInfo::exists(saida.file("tabelas.h")));
    EXPECT_EQ(ambiente.dialogos.messages(),
              QStringList{"Não foi possível gravar o arquivo " + saida.file("tabelas.h") +
                          ": linha 1: o caractere \"✓\" não cabe na página de código do Windows (Windows-1252) em que o arquivo é gravado"});
}

TEST_F(TabelasAppFiles, DecliningTheReplacementLeavesBothFiles) {
    pranchelotest::Grava(saida.file("tabelas.cpp"), "velho cpp");
    pranchelotest::Grava(saida.file("tabelas.h"), "velho h");
    ambiente.dialogos.answerNo();
    // A refusal by the user has its own result, distinct from Falhou, and it brings no error
    // message.
    EXPECT_EQ(GravaTextosTabelasApp(p), GravacaoTextos::Recusada);
    // One question covers the pair and names both files, so the user cannot accept one and refuse
    // the other.
    EXPECT_EQ(ambiente.dialogos.questions(),
              QStringList{QString::fromUtf8("Arquivo %1 ou %2 Existe. Deseja substituí-lo?")
                              .arg(saida.file("tabelas.cpp"), saida.file("tabelas.h"))});
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.cpp")), "velho cpp");
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.h")), "velho h");

    // The same p is used again after the refusal: declining must leave the assembled text intact,
    // so that a second attempt can write it.
    ambiente.dialogos.answerYes();
    EXPECT_EQ(GravaTextosTabelasApp(p), GravacaoTextos::Gravados);
    EXPECT_TRUE(pranchelotest::Le(saida.file("tabelas.h")).startsWith("\r\n#define __NOVO_MODO_ALIAS\r\n"));
}

TEST_F(TabelasAppFiles, AHeaderThatCannotBeWrittenLeavesTheSourceAsItWas) {
    pranchelotest::Grava(saida.file("tabelas.cpp"), "velho cpp");
    // A folder with the header's name makes the writing fail without any need for permissions or a
    // full disk.
    ASSERT_TRUE(QDir().mkdir(saida.file("tabelas.h")));
    ambiente.dialogos.answerYes();
    EXPECT_EQ(GravaTextosTabelasApp(p), GravacaoTextos::Falhou);
    EXPECT_EQ(ambiente.dialogos.messages(),
              QStringList{QString::fromUtf8("Não foi possível gravar o arquivo %1: o caminho é uma pasta, não um arquivo")
                              .arg(saida.file("tabelas.h"))});
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.cpp")), "velho cpp");
    // The listing takes files and not folders, so the folder tabelas.h does not appear. A
    // temporary or saved copy left by the attempt would.
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files), QStringList{"tabelas.cpp"}) << "nothing left aside";
}

namespace {
// The lines as the source is written: the Windows code page, each ended by
// CR LF.
QByteArray BytesCp1252(const QStringList& linhas) {
    // Gives the bytes the source should have on disk, and so also its size, from which the tests
    // below work out their limits. An empty list gives no bytes at all.
    QByteArray r;
    for (const QString& l : linhas) r += text::Cp1252::encode(l) + "\r\n";
    return r;
}
}  // namespace

// The header refused after the new source went in, and the disk then too
// full for the old source to go back: both failures are said, the second
// naming the source, which holds the new text alone.
TEST_F(TabelasAppFiles, AnOldSourceThatCannotBePutBackIsSaidWithTheHeadersFailure) {
    // A header far longer than the source: the disk takes the source and
    // fills on the header.
    p.Cabecalho.prepend("// " + QString(20000, 'h'));
    const QByteArray novo = BytesCp1252(TextoCppTabelasApp(p));
    // The sizes decide what fails. With a limit of novo + 4096 bytes the new source fits, while
    // the old one, at novo + 8192, does not and cannot be written again. The header has at least
    // 20,005 bytes, so it goes over the limit as long as the source stays below 15,909; a much
    // longer source would need a longer header here.
    const QByteArray velho(novo.size() + 8192, 'v');
    // Must be written before the limit is set, because this content is itself larger than the
    // limit allows.
    pranchelotest::Grava(saida.file("tabelas.cpp"), velho);
    ambiente.dialogos.answerYes();
    GravacaoTextos r;
    {
        // The block ends the limit right after the call, so that the checks below and whatever
        // they write run without it.
        gravacaoquefalha::LimiteDeTamanho limite(rlim_t(novo.size() + 4096));
        r = GravaTextosTabelasApp(p);
    }
    EXPECT_EQ(r, GravacaoTextos::Falhou);
    // Both failures come in one message, separated by a line break: first the header that started
    // it, then the source that could not be restored.
    EXPECT_EQ(ambiente.dialogos.messages(),
              QStringList{QString::fromUtf8("Não foi possível gravar o arquivo %1: o arquivo é grande demais para o disco\n"
                                            "O arquivo anterior não pôde ser reposto. Não foi possível gravar o arquivo "
                                            "%2: o arquivo é grande demais para o disco")
                              .arg(saida.file("tabelas.h"), saida.file("tabelas.cpp"))});
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.cpp")), novo) << "the new source stands where the old was";
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files), QStringList{"tabelas.cpp"}) << "nothing left aside";
}

// The header refused after the new source went in: the old source is put
// back byte for byte and only the header's failure is said.
TEST_F(TabelasAppFiles, AHeaderRefusedAfterTheSourcePutsTheOldSourceBack) {
    p.Cabecalho.prepend("// " + QString(20000, 'h'));
    const QByteArray novo = BytesCp1252(TextoCppTabelasApp(p));
    // At novo + 100 bytes the old source stays under the limit of novo + 4096, so it can be
    // written back; this size is the difference from the test above. It is also unequal to the new
    // size, and its content is all "v", so old and new cannot be confused.
    const QByteArray velho(novo.size() + 100, 'v');
    pranchelotest::Grava(saida.file("tabelas.cpp"), velho);
    ambiente.dialogos.answerYes();
    GravacaoTextos r;
    {
        gravacaoquefalha::LimiteDeTamanho limite(rlim_t(novo.size() + 4096));
        r = GravaTextosTabelasApp(p);
    }
    EXPECT_EQ(r, GravacaoTextos::Falhou);
    EXPECT_EQ(ambiente.dialogos.messages(),
              QStringList{QString::fromUtf8("Não foi possível gravar o arquivo %1: o arquivo é grande demais para o disco")
                              .arg(saida.file("tabelas.h"))});
    // The result is Falhou as before, but the pair on disk is the one from before the call: the
    // old source and no header.
    EXPECT_EQ(pranchelotest::Le(saida.file("tabelas.cpp")), velho);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files), QStringList{"tabelas.cpp"}) << "nothing left aside";
}

// The folder part is left out when the point is looked for: in "/x.y/tabelas" the name has none,
// so the extension is added at the end. In "/x/a.b.txt" just ".txt" is replaced, which gives
// "/x/a.b.cpp". Whatever extension is given, both names are formed the same way.
TEST(TabelasAppNames, TheFilesTakeThePathBeforeTheLastPointOfTheName) {
    struct Caso {
        QString saida, cpp, h;
    } casos[] = {
        {"/x/tabelas.cpp", "/x/tabelas.cpp", "/x/tabelas.h"},
        {"/x/tabelas", "/x/tabelas.cpp", "/x/tabelas.h"},
        {"/x.y/tabelas", "/x.y/tabelas.cpp", "/x.y/tabelas.h"},
        {"/x/a.b.txt", "/x/a.b.cpp", "/x/a.b.h"},
    };
    for (const Caso& c : casos) {
        TPassaPar p;
        p.ArquivoSaida = c.saida;
        EXPECT_EQ(p.ArquivoCpp(), c.cpp) << c.saida;
        EXPECT_EQ(p.ArquivoH(), c.h) << c.saida;
    }
}

}  // namespace
