// The Paradox/dBase tool's text outputs: the structure text, the record
// classes and their files, the copy of listed tables with the files that
// belong with them, and the text exports of a table's records.

#include "GravacaoQueFalha.h"
#include "PdxApoio.h"
#include "PrancheloFixture.h"

#include "desktop/Table.h"
#include "tools/structure/pdxdbase/ExportaPdx.h"
#include "ui/FileDialog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

using namespace pranchelo;
using desktop::DefCampo;
using desktop::DefIndice;
using pdxtest::Linha;

namespace {

// The line that opens each table's block in the structure text and closes the whole text, so N
// tables give N + 1 of them.
const QString HIFENS = "//-----------------------------";

// Splits a written file into its lines and checks on the way that the last line also ends in CR
// LF: "a\r\nb\r\n" gives a and b. An empty file gives an empty list, so callers assert on the size
// before they use first() or last().
QStringList LinhasArquivo(const QString& arquivo) {
    QString t = QString::fromLatin1(pranchelotest::Le(arquivo));
    if (t.isEmpty()) return {};
    // A failed expectation does not stop the function, so the two characters are cut off even when
    // the ending is wrong, and the comparison in the caller then fails too.
    EXPECT_TRUE(t.endsWith("\r\n"));
    t.chop(2);
    return t.split("\r\n");
}

// ------------------------------------------------------------ structure

TEST(PdxExports, StructureTextOfTheListedTables) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    EXPECT_EQ(TextoEstrutura({}), QStringList{HIFENS}) << "an empty list: the closing line alone";

    // The sample table shared by many of these tests. They depend on its six fields, the key on
    // Codigo and Item, the index on Nome and its two records, so a change to it shows up in the
    // expected texts here.
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString solta = pasta.file("solta.db");
    pdxtest::CriaTabela(solta, {DefCampo{"Obs", desktop::kMemo, 10}}, {});
    // Each table gives a blank line, the hyphens, its file name without the folder, its fields as
    // name, kind and size, and its indexes. The closing hyphens come once, after the last table. A
    // secondary index also names the side file that holds it.
    EXPECT_EQ(TextoEstrutura({clientes, solta}),
              (QStringList{"", HIFENS, "Nome tabela:", "    CLIENTES.DB", "Estrutura da Tabela:",
                           "    Codigo, +(AutoIncrement), 0", "    Item, Short, 0", "    Nome, Alpha, 40",
                           "    Valor, $ (money), 0", "    Nasc, Date, 0", "    Ativo, Logical, 0", "Índices da Tabela:",
                           "    Primário{ campos: Codigo;Item }",
                           "    Secundário{ xNome, campos: Nome, Arquivo Índice: CLIENTES.DB.indices }",
                           // a table without indexes ends at its heading
                           "", HIFENS, "Nome tabela:", "    solta.db", "Estrutura da Tabela:", "    Obs, Memo, 10",
                           "Índices da Tabela:", HIFENS}));

    ui::FileDialog salvar(ui::FileDialog::Mode::Save);
    salvar.Filter = "Arquivos Fontes (*.cpp)";
    // The name is answered without an extension, and the file is then looked for with .txt added.
    const QString arquivo = pasta.file("estrutura");
    amb.dialogos.answerSaveFile(arquivo);
    ASSERT_TRUE(GravaTextoEstrutura(TextoEstrutura({}), salvar));
    EXPECT_EQ(LinhasArquivo(arquivo + ".txt"), QStringList{HIFENS});
    // The dialog was shown with the text filter although the caller had set another one. The next
    // line checks that the caller's filter is back afterwards, since the same dialog object serves
    // other exports.
    EXPECT_EQ(amb.dialogos.shown().last().filter, "arquivos texto (*.txt);;todos os arquivos (*.*)");
    EXPECT_EQ(salvar.Filter, "Arquivos Fontes (*.cpp)") << "the filter is put back";
}

TEST(PdxExports, StructureNamesOfTheFieldKinds) {
    // Several numbers share one name, such as 2 and 4 for Short or 1 and 13 for Alpha, so the name
    // cannot be turned back into the number. A negative number still gives a name, Binary.
    const std::vector<std::pair<int, QString>> casos = {
        {0, "Binary"}, {1, "Alpha"}, {2, "Short"}, {3, "Long Integer"}, {4, "Short"}, {6, "Number"},
        {8, "#(BCD)"}, {10, "Time"}, {11, "@ (TimeStamp)"}, {12, "Byte"}, {13, "Alpha"}, {15, "Binary"},
        {16, "Memo"}, {17, "Graphic"}, {18, "Formatted Memo"}, {19, "Ole"}, {20, "Ole"}, {21, "Binary"},
        {22, "Binary"}, {-1, "Binary"}};
    // The number is added to the message so that a failure tells which row broke; the remaining
    // rows still run.
    for (const auto& [tipo, nome] : casos) EXPECT_EQ(NomeTipoEstrutura(tipo), nome) << tipo;
}

// -------------------------------------------------------------- classes

TEST(PdxExports, ClassesOfAllTablesFollowWhatTheListsHeldAndAreSavedAsAPair) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString solta = pasta.file("solta.db");
    pdxtest::CriaTabela(solta, {DefCampo{"Obs", desktop::kString, 10}}, {});

    QStringList cpp, h;
    CriaClasseTabela(solta, cpp, h, false);
    // A copy taken before the next call, to compare with the start of the longer list later.
    const QStringList primeiraH = h;
    ASSERT_TRUE(h.join('\n').contains("TInfsolta"));
    // This call adds to the lists and does not clear them: solta is there once from the call above
    // and once more from here, which makes two, while CLIENTES appears once.
    CriaClassesTabelas({clientes, solta}, cpp, h);
    EXPECT_EQ(h.mid(0, primeiraH.size()), primeiraH) << "the earlier class stays at the top";
    EXPECT_EQ(h.join('\n').count("class TInfsolta"), 2);
    EXPECT_EQ(h.join('\n').count("class TInfCLIENTES"), 1);

    // The path has no extension, because the same base is used for the .cpp, for the .h and for
    // the second save, which passes it bare.
    const QString destino = QDir(pasta.file("X")).filePath("classes_tabelas");
    QDir().mkpath(pasta.file("X"));
    // The lists are passed by reference and changed by the save: the include line and the header
    // guard become part of them, as the comparison of c with cpp below shows.
    ASSERT_TRUE(SalvaClasse(destino + ".cpp", cpp, h));
    const QStringList c = LinhasArquivo(destino + ".cpp");
    const QStringList hh = LinhasArquivo(destino + ".h");
    ASSERT_FALSE(c.isEmpty());
    // Three lines are the least a guarded header can have: the two that open the guard and the
    // #endif.
    ASSERT_GE(hh.size(), 3);
    EXPECT_EQ(c.first(), "#include \"classes_tabelas.h\"");
    // The guard is the base name of the file with H added, without folder or extension.
    EXPECT_EQ(hh.mid(0, 2), (QStringList{"#ifndef classes_tabelasH", "#define classes_tabelasH"}));
    EXPECT_EQ(hh.last(), "#endif");
    EXPECT_EQ(c, cpp) << "the lists show the saved form";

    // Both files there: a No to the first keeps both and the lists.
    const QByteArray antesCpp = pranchelotest::Le(destino + ".cpp");
    const QStringList listaCpp = cpp, listaH = h;
    // Only one answer is queued. The whole list of questions is compared below, so a second
    // question about the .h after the No would fail the test.
    amb.dialogos.answerNo();
    EXPECT_FALSE(SalvaClasse(destino, cpp, h));
    EXPECT_EQ(amb.dialogos.questions(),
              QStringList{"arquivo " + destino + ".cpp já existe. Quer gravar sobre ele?"});
    EXPECT_EQ(cpp, listaCpp);
    EXPECT_EQ(h, listaH);
    EXPECT_EQ(pranchelotest::Le(destino + ".cpp"), antesCpp);
}

TEST(PdxExports, CreateClassTakesAllTablesTheOpenTableOrAsksForOne) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    const QString solta = pasta.file("solta.db");
    pdxtest::CriaTabela(solta, {DefCampo{"Obs", desktop::kString, 10}}, {});
    // fechada is never named or opened; it stands for the state where the user has no table open.
    desktop::Table aberta, fechada;
    aberta.setTableName(solta);
    aberta.Open();
    // The first three fields are what goes into CriaClasse, the rest what must come out: how many
    // classes of each table the header holds, the flag after the call and the messages.
    struct Caso {
        bool todas, aberta, adicionar;
        int classesSolta, classesClientes;
        bool adicionarDepois;
        QStringList mensagens;
    };
    // The lists start with one class of solta in each case.
    const std::vector<Caso> casos = {
        {true, false, false, 2, 1, true, {}},
        {false, true, false, 1, 0, false, {}},
        {false, true, true, 2, 0, true, {}},
        {false, false, true, 1, 0, true, {"Antes, dê um duplo clique sobre o nome do arquivo"}},
    };
    for (const Caso& c : casos) {
        amb.dialogos.clear();
        QStringList cpp, h;
        CriaClasseTabela(solta, cpp, h, false);
        // CriaClasse can change the flag through its reference, so it gets a copy that can be
        // checked afterwards; the row itself is const.
        bool adicionar = c.adicionar;
        CriaClasse(c.todas, adicionar, {clientes, solta}, c.aberta ? aberta : fechada, cpp, h);
        const QString texto = h.join('\n');
        EXPECT_EQ(texto.count("class TInfsolta"), c.classesSolta) << c.todas << c.aberta << c.adicionar;
        EXPECT_EQ(texto.count("class TInfCLIENTES"), c.classesClientes);
        EXPECT_EQ(adicionar, c.adicionarDepois);
        EXPECT_EQ(amb.dialogos.messages(), c.mensagens);
    }
}

TEST(PdxExports, CreateTextWritesTheTableCreationSourceAndSaysHowItWent) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString clientes = pdxtest::Clientes(pasta.path());
    // Both lists start with old content, to show that cpp is replaced and not extended.
    QStringList cpp{"antes"}, h{"antes"};
    EXPECT_TRUE(CriaTextoCriaTabelas({clientes}, cpp, h));
    EXPECT_FALSE(cpp.contains("antes"));
    // The function name is built from the file name with the dot turned into an underscore:
    // CLIENTES.DB gives CriaTabela_CLIENTES_DB.
    EXPECT_TRUE(h.contains("void CriaTabela_CLIENTES_DB( TTable *tb );"));
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"operação bem sucedida"});
    amb.dialogos.clear();
    // No table was created under this name, so the call returns false and the user gets the other
    // message.
    EXPECT_FALSE(CriaTextoCriaTabelas({pasta.file("falta.db")}, cpp, h));
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"problemas"});
}

TEST(PdxExports, SaveClassAsksForTheClassesFirstAndExportToClassWritesThePairOfTheListedTable) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    ui::FileDialog salvar(ui::FileDialog::Mode::Save);
    QStringList cpp, h;
    // With empty lists there is nothing to save, so the user is told to create the classes first
    // and the call returns false.
    EXPECT_FALSE(SalvaClasseDialogo(salvar, cpp, h));
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"Antes, Crie o arquivo classe, através do botão acima"});

    amb.dialogos.clear();
    // An empty name means that no table is selected in the grid. No answers are queued, because
    // the call has to end at the message.
    ExportaParaCriaClasse(QString(), salvar);
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"seleciona uma tabela na grade ao lado"});

    const QString clientes = pdxtest::Clientes(pasta.path());
    amb.dialogos.clear();
    // The answers are the Yes to the export question and the name for the save dialog. Only the
    // .cpp is named; the .h is expected beside it under the same base name.
    amb.dialogos.answerYes().answerSaveFile(pasta.file("saida/clientes_inf.cpp"));
    QDir().mkpath(pasta.file("saida"));
    ExportaParaCriaClasse(clientes, salvar);
    EXPECT_EQ(amb.dialogos.questions(), QStringList{"Exporta tabela CLIENTES.DB?"});
    const QStringList c = LinhasArquivo(pasta.file("saida/clientes_inf.cpp"));
    const QStringList hh = LinhasArquivo(pasta.file("saida/clientes_inf.h"));
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.first(), "#include \"clientes_inf.h\"");
    EXPECT_TRUE(hh.join('\n').contains("class TInfCLIENTES"));
}

// ----------------------------------------------------------------- copy

TEST(PdxExports, AKeyedTableWithMemosIsCopiedWithItsCompanionsAndReadsBackWhole) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString origem = pasta.file("NOTAS.DB");
    // The records are chosen to strain the copy: a memo of 300 characters in a field declared with
    // size 10, a short memo, an empty date, and keys given in descending order.
    pdxtest::CriaTabela(origem,
                        {DefCampo{"Numero", desktop::kInteger}, DefCampo{"Texto", desktop::kMemo, 10},
                         DefCampo{"Data", desktop::kDate}},
                        {DefIndice{QString(), "Numero", desktop::ixPrimary | desktop::ixUnique},
                         DefIndice{"xData", "Data", 0}},
                        {Linha{fb::Value(int64_t(2)), fb::Value(QString(300, 'm')), fb::Value(QDate(2020, 1, 2))},
                         Linha{fb::Value(int64_t(1)), fb::Value(QStringLiteral("curto")), fb::Value()}});
    ASSERT_FALSE(ArquivosDaTabela(origem).isEmpty());
    const QString destino = pasta.file("copia");
    QDir().mkpath(destino);
    amb.dialogos.answerYes();
    // The returned list holds the files that could not be copied, so an empty one means success.
    EXPECT_TRUE(CopiaArquivosListados({origem}, destino).isEmpty());

    desktop::Table a, b;
    a.setTableName(origem);
    b.setTableName(QDir(destino).filePath("NOTAS.DB"));
    a.Open();
    b.Open();
    // The key and the index xData are read through the copied table, so they are there only if the
    // index definitions travelled with it.
    EXPECT_EQ(b.KeyFields(), QStringList{"Numero"});
    ASSERT_EQ(b.IndexDefinitions().size(), 2u);
    EXPECT_EQ(b.IndexDefinitions()[1].Name, "xData");
    // This must hold before the loop, which tests only the end of a and moves b along with it.
    ASSERT_EQ(b.RecordCount(), 2);
    for (a.First(), b.First(); !a.Eof(); a.Next(), b.Next())
        for (const QString& c : a.FieldNames()) EXPECT_EQ(b.FieldByName(c).AsString(), a.FieldByName(c).AsString()) << c;
}

TEST(PdxExports, CopyAsksBeforeReplacingSkipsATableTheUserKeepsAndReportsFailures) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString um = pasta.file("UM.DB"), dois = pasta.file("DOIS.DB");
    pdxtest::CriaTabela(um, {DefCampo{"A", desktop::kInteger}}, {});
    pdxtest::CriaTabela(dois, {DefCampo{"B", desktop::kInteger}}, {});
    const QString destino = pasta.file("d");
    QDir().mkpath(destino);
    // UM.DB already exists in the target with other content and DOIS.DB does not, so each table
    // meets a different question.
    pranchelotest::Grava(QDir(destino).filePath("UM.DB"), "velho");
    const QString alvoUm = QDir::toNativeSeparators(QDir(destino).filePath("UM.DB"));
    const QString alvoDois = QDir::toNativeSeparators(QDir(destino).filePath("DOIS.DB"));
    // The answers are used in the order of the list: No keeps the old UM.DB, Yes copies DOIS.DB.
    amb.dialogos.answerNo().answerYes();
    // A table the user chose to keep does not count as a failure, and the tables after it are
    // still handled.
    EXPECT_TRUE(CopiaArquivosListados({um, dois}, destino).isEmpty());
    EXPECT_EQ(amb.dialogos.questions(), (QStringList{"Arquivo " + alvoUm + " existe no destino. Suprime-o?",
                                                     "Copiar " + dois + " para " + alvoDois + "?"}));
    EXPECT_EQ(pranchelotest::Le(alvoUm), "velho");
    EXPECT_EQ(pranchelotest::Le(alvoDois), pranchelotest::Le(dois));

    // A folder that is not there: the copy fails, and says so.
    amb.dialogos.clear();
    amb.dialogos.answerYes();
    const QStringList falhas = CopiaArquivosListados({dois}, pasta.file("nao/existe"));
    // The order matters: the table comes first, then its side file.
    const QStringList conjunto = {dois, dois + ".indices"};
    EXPECT_EQ(falhas, conjunto) << "the table and its side file of index definitions";
    // Both files are named in a single report, not in one report each.
    ASSERT_EQ(amb.relatos.size(), 1u);
    EXPECT_EQ(amb.relatos.front().linhas, conjunto);
}

// --------------------------------------------------------------- export

TEST(PdxExports, TheOpenTableIsExportedAsQuotedTextAndOnlyAWrittenFileIsAFinishedOperation) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    desktop::Table t;
    QProgressBar barra;
    barra.setVisible(false);
    // The table has no name and is not open yet, so the call ends at the message.
    ExportaTabelaAberta(t, pasta.file("x.txt"), &barra);
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"nenhuma tabela foi selecionada"});

    t.setTableName(pdxtest::Clientes(pasta.path()));
    t.Open();
    amb.dialogos.clear();
    // An empty file name is refused with a message, and the progress bar must not be left on
    // screen.
    ExportaTabelaAberta(t, QString(), &barra);
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"Não foi possível gravar o arquivo: o nome do arquivo está vazio"});
    EXPECT_FALSE(barra.isVisible());

    amb.dialogos.clear();
    // The No answers the offer to view the file, which comes after the export; the file is written
    // all the same.
    amb.dialogos.answerNo();
    const QString arquivo = pasta.file("clientes.txt");
    ExportaTabelaAberta(t, arquivo, &barra);
    EXPECT_EQ(amb.dialogos.questions(), QStringList{"exportado para " + arquivo + ". Quer vê-lo?"});
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"OPERAÇÃO CONCLUÍDA"});
    // The first line holds the field names. Every value is quoted, whatever its kind, and empty
    // values become a pair of quotes, so each line keeps six columns. Numbers use the decimal
    // comma and dates are day/month/year.
    EXPECT_EQ(LinhasArquivo(arquivo),
              (QStringList{"\"Codigo\";\"Item\";\"Nome\";\"Valor\";\"Nasc\";\"Ativo\"",
                           "\"1\";\"1\";\"CAIXA D'AGUA\";\"12,5\";\"15/03/2005\";\"True\"",
                           "\"2\";\"2\";\"Pedra\";\"\";\"\";\"False\""}));
    // The bar ends at the number of records, 2; the heading line is not counted.
    EXPECT_EQ(barra.value(), 2);
}

// The open table exported on a full disk and in a folder that refuses:
// said, no "OPERAÇÃO CONCLUÍDA", the earlier file whole.
TEST(PdxExports, AnExportThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    desktop::Table t;
    t.setTableName(pdxtest::Clientes(pasta.path()));
    t.Open();
    QDir().mkpath(pasta.file("saida"));
    const QString arquivo = pasta.file("saida/clientes.txt");
    // The helper gets the path to watch and an action that returns everything the user was told.
    // Messages, questions and what Levantado collects are joined, so a wrongly announced success
    // would be among them.
    gravacaoquefalha::FalhaDitaEArquivoInteiro(arquivo, [&] {
        // Cleared inside the action, so that each run returns only its own messages.
        amb.dialogos.clear();
        const QStringList levantado = gravacaoquefalha::Levantado([&] { ExportaTabelaAberta(t, arquivo, nullptr); });
        return levantado + amb.dialogos.messages() + amb.dialogos.questions();
    });
}

TEST(PdxExports, AListedTableWithoutRecordsGivesAnEmptyFileAndSaysSo) {
    pranchelotest::Ambiente amb;
    testsupport::TempFolder pasta;
    const QString vazia = pasta.file("VAZIA.DB");
    pdxtest::CriaTabela(vazia, {DefCampo{"A", desktop::kInteger}}, {});
    ui::FileDialog salvar(ui::FileDialog::Mode::Save);
    // Both properties get recognisable values, so that the checks at the end can tell whether the
    // export put them back.
    salvar.Filter = "antes (*.x)";
    salvar.InitialDir = pasta.path();
    ExportaArquivoTxt(QString(), salvar, nullptr);
    EXPECT_EQ(amb.dialogos.messages(), QStringList{"seleciona uma tabela na grade ao lado"});

    amb.dialogos.clear();
    const QString arquivo = pasta.file("vazia.txt");
    // The two Yes answers belong to the two questions checked below, the export itself and the
    // select on the table; the file name goes to the save dialog.
    amb.dialogos.answerYes().answerSaveFile(arquivo).answerYes();
    ExportaArquivoTxt(vazia, salvar, nullptr);
    EXPECT_EQ(amb.dialogos.questions(),
              (QStringList{"Exporta tabela VAZIA.DB?", "select * from \"" + vazia + "\"?"}));
    // Having no records does not stop the export: the notice comes first, then the closing message
    // with the target.
    EXPECT_EQ(amb.dialogos.messages(), (QStringList{"nenhum registro encontrado na DataSet",
                                                    "exportação concluida: destino " + arquivo}));
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    // The file is created but holds nothing at all, not even a line of field names.
    EXPECT_EQ(QFileInfo(arquivo).size(), 0);
    EXPECT_EQ(salvar.Filter, "antes (*.x)");
    EXPECT_EQ(salvar.InitialDir, pasta.path());
    EXPECT_EQ(salvar.FileName, arquivo) << "the file name stays";
}

}  // namespace
