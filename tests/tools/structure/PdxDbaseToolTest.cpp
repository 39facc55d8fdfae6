// The desktop-table tool window: entering it from the main window, the
// table list, the opening of a table with its structure, indexes and
// re-creation text, the source pair saved by "Salva Texto", and the
// program's folder dialog.

#include "PdxDbaseApoio.h"

#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/pdxdbase/ProjetoDasTabelas.h"
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"
#include "tools/structure/pdxdbase/TFrImporta.h"
#include "tools/structure/pdxdbase/TFrPdxDbase.h"
#include "tools/structure/pdxdbase/TextoCriaArquivo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/shell/TFrTextos.h"
#include "ui/CaixaEditavel.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QSet>
#include <QTableView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

using namespace pranchelo;
using namespace pranchelotest;

namespace {

// CODIGO carries a true flag here, yet its line in the expected re-creation text ends in false
// like those of the other fields.
const std::vector<desktop::DefCampo> kCamposClientes{{"CODIGO", desktop::kInteger, 0, true, 0},
                                                     {"NOME", desktop::kString, 40, false, 0},
                                                     {"NASC", desktop::kDate, 0, false, 0}};
// The primary index and one secondary index.
const std::vector<desktop::DefIndice> kIndicesClientes{
    {"", "CODIGO", desktop::ixPrimary | desktop::ixUnique, "", ""},
    {"PorNome", "NOME", desktop::ixCaseInsensitive, "", ""}};

struct Janela : FerramentaPdx {
    Janela() {
        CriaTabela(Arquivo("A.DB"), {{"X", desktop::kInteger, 0, false, 0}}, {}, {{fb::Value(int64_t(1))}});
        CriaTabela(Arquivo("B.DB"), {{"Y", desktop::kString, 5, false, 0}}, {}, {});
    }
    // A cell that was never given an item returns null from QTableWidget::item and counts as empty
    // text, so callers can compare whole rows without checking each cell.
    QStringList Linha(const QTableWidget* t, int r) const {
        QStringList c;
        for (int k = 0; k < t->columnCount(); ++k) c << (t->item(r, k) ? t->item(r, k)->text() : QString());
        return c;
    }
};

TEST(PdxDbaseTool, OpensFromTheMainWindowOnItsTablesPage) {
    FerramentaPdx f;
    QPushButton* b = FrInicial->Botao("BitBtn1");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isEnabled());
    QWidget* pagina = nullptr;
    // Starts on another page, so that finding the tables page below proves the entry switched to
    // it.
    f.j->PageControl1->setCurrentWidget(f.j->TbDados);
    // Stands in for the modal loop, which would otherwise block the test, and notes the page at
    // the moment the window would be shown.
    f.j->MostraModal = [&] {
        pagina = f.j->PageControl1->currentWidget();
        return 0;
    };
    b->click();
    EXPECT_EQ(pagina, f.j->TsTabelas);
    EXPECT_EQ(f.j->windowTitle(), "Sistema de Arquivos");
}

TEST(PdxDbaseTool, ChoosingTablesListsEachFileOnceWhateverItsLetterCase) {
    Janela t;
    auto* j = t.j;
    // B is chosen before A on purpose: the list shows them sorted, while the table that opens is
    // the first one chosen, so the two expectations cannot be met by the same order.
    t.dialogos.answerOpenFiles({t.Arquivo("B.DB"), t.Arquivo("A.DB")});
    j->BtAbreArquivoClick();
    EXPECT_EQ(Itens(j->LBoxArquivos), (QStringList{t.Arquivo("A.DB"), t.Arquivo("B.DB")})) << "kept sorted";
    EXPECT_TRUE(j->Table1.Active()) << "not keeping: the first chosen file opens";
    EXPECT_EQ(j->Table1.TableName(), t.Arquivo("B.DB"));
    EXPECT_EQ(IniArquivos->ReadString("PATH", "DB", ""), t.pasta.path()) << "the folder is remembered for the kind";

    // Again, keeping, with one of them in other letter case.
    const QString outraCaixa = t.pasta.path() + "/a.db";
    // Answers are taken in the order queued: Yes to keeping the present list, then the file. The
    // path differs from A.DB in letter case alone and must be reported as a repeat, leaving two
    // entries.
    t.dialogos.answerYes().answerOpenFiles({outraCaixa});
    j->BtAbreArquivoClick();
    EXPECT_EQ(t.dialogos.questions().last(), "Mantém os atuais?");
    EXPECT_EQ(t.dialogos.messages().last(), "Arquivo [" + outraCaixa + "] já está na lista");
    EXPECT_EQ(j->LBoxArquivos->count(), 2);
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TsTabelas);

    // Answered No, then the dialog cancelled.
    t.dialogos.answerNo().answerOpenFiles({});
    // The No empties the list and closes the table before the file dialog is even answered;
    // cancelling that dialog does not bring them back.
    j->BtAbreArquivoClick();
    EXPECT_EQ(j->LBoxArquivos->count(), 0);
    EXPECT_FALSE(j->Table1.Active());
    // Nothing left in the queue shows that both the question and the file dialog really came up.
    EXPECT_EQ(t.dialogos.pendingAnswers(), 0);
}

TEST(PdxDbaseTool, OpeningATableShowsItsStructureIndexesAndReCreationText) {
    Janela t;
    auto* j = t.j;
    // A folder whose name holds a backslash shows it doubled in the text.
    ASSERT_TRUE(QDir(t.pasta.path()).mkdir("dados\\x"));
    const QString caminho = t.pasta.path() + "/dados\\x/CLIENTES.DB";
    // The rows go in with key 2 first. Key order then gives Bia (1) and name order gives Ana, so
    // the checks on the chosen index below can tell the two orders apart and neither passes by
    // accident.
    CriaTabela(caminho, kCamposClientes, kIndicesClientes,
               {{fb::Value(int64_t(2)), fb::Value(QString("Ana")), fb::Value()},
                {fb::Value(int64_t(1)), fb::Value(QString("Bia")), fb::Value(QDate(2001, 2, 3))}});
    t.dialogos.answerOpenFiles({caminho});
    j->BtAbreArquivoClick();
    ASSERT_TRUE(j->Table1.Active()) << t.dialogos.messages().join(" / ").toStdString();
    EXPECT_TRUE(j->Table1.Exclusive());
    EXPECT_EQ(j->EdRegistros->text(), "2");
    EXPECT_EQ(j->LabelArquivo->text(), caminho);
    EXPECT_EQ(j->LabelRodape->text(), caminho);

    // One heading row and one row for each of the three fields.
    ASSERT_EQ(j->StringGrid1->rowCount(), 4);
    EXPECT_EQ(t.Linha(j->StringGrid1, 0), (QStringList{"Ordem", "Nome", "Tipo", "Tamanho", "Decimais"}));
    EXPECT_EQ(t.Linha(j->StringGrid1, 1), (QStringList{"1", "CODIGO", "ftInteger", "0", ""}));
    EXPECT_EQ(t.Linha(j->StringGrid1, 2), (QStringList{"2", "NOME", "ftString", "40", ""}));
    EXPECT_EQ(t.Linha(j->StringGrid1, 3), (QStringList{"3", "NASC", "ftDate", "0", ""}));
    EXPECT_EQ(j->StringGrid1->columnWidth(1), 300);

    const QStringList indices = Itens(j->LBoxIndices);
    // One title and two indexes of eight lines each: 1 + 2 * 8 = 17. The second index therefore
    // starts at position 9.
    ASSERT_EQ(indices.size(), 17) << "a title and eight lines per index";
    EXPECT_EQ(indices.mid(0, 9), (QStringList{"<<<< Indices do arquivo >>>>", "indice 0", "Nome: ", "Campos: CODIGO",
                                             "Opções: ixPrimary,ixUnique", "Expressão: ", "Origem: ",
                                             "-----------------------", " "}));
    EXPECT_EQ(indices.mid(9, 5), (QStringList{"indice 1", "Nome: PorNome", "Campos: NOME", "Opções: , ixCaseInsensitive",
                                             "Expressão: "}));
    // The middle of the line holds the folder, which changes from run to run, so the two ends are
    // checked.
    EXPECT_TRUE(indices[14].startsWith("Origem: ") && indices[14].endsWith("CLIENTES.DB.indices")) << indices[14];
    ASSERT_EQ(j->ItensIndice.size(), 2u);
    EXPECT_EQ(j->ItensIndice[1]->text(), "PorNome");
    // The data page follows the chosen index; the primary one gives the key order.
    const auto primeiro = [&] {
        // Goes back to the first record each time, so the answer depends on the order in force and
        // not on where the last call stopped.
        j->Table1.First();
        return j->Table1.FieldByName("NOME").AsString();
    };
    EXPECT_EQ(primeiro(), "Bia");
    j->RGroupSelecionarIndiceClick(1);
    EXPECT_EQ(primeiro(), "Ana");
    j->RGroupSelecionarIndiceClick(0);
    EXPECT_EQ(primeiro(), "Bia");

    // The folder has one backslash on disk; the four in this literal are two characters, as the
    // generated C++ text must show them.
    const QString p = t.pasta.path() + "/dados\\\\x/CLIENTES.DB";
    const QStringList esperado{
        "//----------------------------------------------",
        "//---------------- CriaArquivo -----------------",
        "    TIndexOptions aa;",
        "    if( TbCria->Active ) TbCria->Close();",
        "    TbCria->DatabaseName = \"\";",
        "    TbCria->Exclusive = true;",
        "    TbCria->TableName = \"" + p + "\";",
        "    TbCria->FieldDefs->Clear();",
        "    TbCria->FieldDefs->Add( \"CODIGO\", ftInteger , 0, false );",
        "    TbCria->FieldDefs->Add( \"NOME\", ftString , 40, false );",
        "    TbCria->FieldDefs->Add( \"NASC\", ftDate , 0, false );",
        "    TbCria->CreateTable();",
        "    TbCria->Open();",
        "    aa.Clear();",
        "    aa << ixPrimary;",
        "    aa << ixUnique;",
        "    TbCria->AddIndex( \"\", \"CODIGO\", aa );",
        "    TbCria->Close();",
        "    aa.Clear();",
        "    aa << ixCaseInsensitive;",
        "    TbCria->AddIndex( \"PorNome\", \"NOME\", aa );",
        "    TbCria->Close();",
        "//----------------------------------------------",
        "// ApagaEdits",
        "    EdCODIGO->Text = \"\";",
        "    EdNOME->Text = \"\";",
        "    EdNASC->Text = \"\";",
        "//----------------------------------------------",
        "// EnviaDadosParaArquivo",
        "    TbManutencao->FieldByName( \"CODIGO\" )->AsString =     EdCODIGO->Text;",
        "    TbManutencao->FieldByName( \"NOME\" )->AsString =     EdNOME->Text;",
        "    TbManutencao->FieldByName( \"NASC\" )->AsString =     EdNASC->Text;",
        "//----------------------------------------------",
        "// CarregaDadosDoArquivo",
        "    EdCODIGO->Text =     TbManutencao->FieldByName( \"CODIGO\" )->AsString;",
        "    EdNOME->Text =     TbManutencao->FieldByName( \"NOME\" )->AsString;",
        "    EdNASC->Text =     TbManutencao->FieldByName( \"NASC\" )->AsString;",
    };
    // The list holds four sections in a fixed order: creating the table, clearing the edits,
    // sending them to the file and loading them from it. Each of the last three has one line per
    // field, in field order.
    EXPECT_EQ(Itens(j->ListBox1), esperado);

    // A double-click with "ir para estrutura" shows the structure page.
    j->RbIrEstrutura->setChecked(true);
    // The double-click handler works on the current entry, so one is chosen first. The radio
    // buttons decide which page it leads to.
    FerramentaPdx::Escolhe(j->LBoxArquivos, caminho);
    j->LBoxArquivosDblClick();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TbEstrutura);
    EXPECT_EQ(j->PageControl1->tabText(j->PageControl1->indexOf(j->TbEstrutura)), "TbEstrutura");
    j->RbIrDados->setChecked(true);
    j->LBoxArquivosDblClick();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TbDados);

    // "&Fecha" empties the texts and the list and closes the table.
    j->BbFecharArquivoClick();
    EXPECT_FALSE(j->Table1.Active());
    EXPECT_EQ(j->LBoxArquivos->count(), 0);
    EXPECT_EQ(j->ListBox1->count(), 0);
    EXPECT_EQ(j->StringGrid1->rowCount(), 4) << "the grid keeps its size";
    // The rows stay but their texts go, headings of the old fields included; Linha gives the same
    // result whether the cells were emptied or removed.
    EXPECT_EQ(t.Linha(j->StringGrid1, 1), (QStringList{"", "", "", "", ""}));
}

TEST(PdxDbaseTool, ATableAlreadyHeldElsewhereIsNotOpenedAndSaysWhy) {
    Janela t;
    desktop::Table outra;
    outra.setTableName(t.Arquivo("A.DB"));
    // Keeps the table open for the length of the test. The tool opens tables exclusively, so its
    // own attempt has to fail.
    outra.Open();
    t.j->AbreArquivoTabela(t.Arquivo("A.DB"));
    EXPECT_FALSE(t.j->Table1.Active());
    ASSERT_FALSE(t.dialogos.messages().isEmpty());
    EXPECT_TRUE(t.dialogos.messages().last().contains("em uso")) << t.dialogos.messages().last();
    // The label must not keep the name of a table that did not open.
    EXPECT_EQ(t.j->LabelArquivo->text(), "Nenhum Arquivo Aberto");
}

// The re-creation text over definitions given here: the lines that depend
// on the indexes and on a kind the name table lacks.
TEST(PdxDbaseTool, ReCreationTextFollowsTheIndexesAndStopsAtAnUnnamedKind) {
    const std::vector<desktop::DefCampo> campo{{"N", desktop::kString, 3, false, 0}};
    struct Caso {
        const char* nome;
        std::vector<desktop::DefIndice> indices;
        QStringList depoisDoOpen;  // the lines between "TbCria->Open();" and the first separator after it
    };
    // Each case lists just the lines its indexes add, so the fixed part of the text is not
    // repeated here.
    const Caso casos[] = {
        {"no index: the separator follows at once", {}, {}},
        {"an index without options", {{"I", "N", 0, "", ""}},
         {"    aa.Clear();", "    TbCria->AddIndex( \"I\", \"N\", aa );", "    TbCria->Close();"}},
        {"every option, the non-maintained one giving no line",
         {{"J", "N", desktop::ixPrimary | desktop::ixUnique | desktop::ixDescending | desktop::ixCaseInsensitive |
                          desktop::ixExpression | desktop::ixNonMaintained,
           "", ""}},
         {"    aa.Clear();", "    aa << ixPrimary;", "    aa << ixUnique;", "    aa << ixDescending;",
          "    aa << ixCaseInsensitive;", "    aa << ixExpression;", "    TbCria->AddIndex( \"J\", \"N\", aa );",
          "    TbCria->Close();"}},
    };
    for (const Caso& c : casos) {
        QStringList linhas;
        MontaTextoCriaArquivo("C:\\base", "t.db", campo, c.indices, linhas);
        // Position 4 is the folder line: two heading lines, the options variable and the close of
        // an active table come before it. One backslash in the folder becomes two in the text.
        EXPECT_EQ(linhas[4], "    TbCria->DatabaseName = \"C:\\\\base\";") << c.nome;
        const int open = int(linhas.indexOf("    TbCria->Open();"));
        // The search starts at the Open line because the same separator is also the first line of
        // the text. Without indexes the separator is the very next line, so sep - open - 1 is 0
        // and the slice is empty, as the first case expects.
        const int sep = int(linhas.indexOf("//----------------------------------------------", open));
        EXPECT_EQ(linhas.mid(open + 1, sep - open - 1), c.depoisDoOpen) << c.nome;
    }
    // A kind of 23: the field lines before it stay, the error says the code.
    QStringList linhas;
    // The list is filled as the text is built, so what was written before the error is still there
    // to be checked afterwards.
    try {
        MontaTextoCriaArquivo("", "t.db", {{"A", desktop::kString, 1, false, 0}, {"B", 23, 0, false, 0}}, {}, linhas);
        ADD_FAILURE() << "no error";
    } catch (const ErroRotinas& e) {
        EXPECT_EQ(e.message(), "erro RotinasGerais::StringTipoCampo --> indice maior que o suportado(23)");
    }
    // Eight lines up to FieldDefs->Clear() and one for field A; the failing field B adds none.
    EXPECT_EQ(linhas.size(), 9);
    EXPECT_EQ(linhas.last(), "    TbCria->FieldDefs->Add( \"A\", ftString , 1, false );");
}

TEST(PdxDbaseTool, RemovingSelectedEntriesAsksForEachAndLeavesTheFiles) {
    Janela t;
    auto* j = t.j;
    // Janela makes no C.DB or D.DB, which does not matter here: entries are removed from the list
    // by their text, and the first path, A.DB, is the one that gets opened.
    const QStringList arquivos{t.Arquivo("A.DB"), t.Arquivo("B.DB"), t.Arquivo("C.DB"), t.Arquivo("D.DB")};
    t.dialogos.answerOpenFiles(arquivos);
    j->BtAbreArquivoClick();
    for (int i : {0, 1, 2}) j->LBoxArquivos->item(i)->setSelected(true);
    // One answer per selected entry, in list order: A goes, B stays, C goes. D was not selected,
    // is not asked about and stays.
    t.dialogos.answerYes().answerNo().answerYes();
    j->BbExcluiSelecionadoClick();
    // Takes the last three questions, so earlier ones, if there were any, do not shift the
    // comparison.
    EXPECT_EQ(t.dialogos.questions().mid(t.dialogos.questions().size() - 3),
              (QStringList{"Exclui arquivo " + arquivos[0] + "?", "Exclui arquivo " + arquivos[1] + "?",
                           "Exclui arquivo " + arquivos[2] + "?"}));
    EXPECT_EQ(Itens(j->LBoxArquivos), (QStringList{arquivos[1], arquivos[3]}));
    EXPECT_TRUE(j->LBoxArquivos->item(0)->isSelected()) << "answered No: stays selected";
    // Positions have moved: B was at row 1 and is at row 0 once A is gone.
    EXPECT_EQ(j->LBoxArquivos->currentRow(), 0) << "the first selected position";
    EXPECT_TRUE(QFile::exists(arquivos[0]));
    // Nothing selected: nothing asked.
    j->LBoxArquivos->clearSelection();
    // The count is taken first because the questions of the step above are still in the record.
    const int perguntas = int(t.dialogos.questions().size());
    j->RetiraArquivosSelecionados();
    EXPECT_EQ(t.dialogos.questions().size(), perguntas);
}

TEST(PdxDbaseTool, SavedSourcePairGetsTheIncludeAndTheGuardLines) {
    FerramentaPdx t;
    auto* j = t.j;
    EXPECT_TRUE(j->BbSalvaFuncoes->isEnabled());
    // Both texts are still empty, so the click has to stop at the message; no file answer is
    // queued for it.
    j->BbSalvaFuncoes->click();
    EXPECT_EQ(t.dialogos.messages().last(), "Antes de salvar você deve [criar texto]");

    j->MemoFuncoes->setPlainText("// um\n// dois\n// tres\nint x;");
    j->MemoHeader->setPlainText("extern int x;");
    // The name has no extension. The pair takes its two names from it, tabelas.cpp and tabelas.h,
    // and the include and guard lines use the same base name.
    t.dialogos.answerSaveFile(t.Arquivo("tabelas"));
    j->BbSalvaFuncoesClick();
    EXPECT_EQ(t.dialogos.shown().last().defaultName, "tabelas");
    EXPECT_EQ(t.dialogos.shown().last().title, "Salvar Arquivo Cpp");
    const QString sep = "//" + QString(75, '-');
    // The include goes in after the third line, below the heading comments and above the code, and
    // every line ends in CR LF.
    EXPECT_EQ(Le(t.Arquivo("tabelas.cpp")), "// um\r\n// dois\r\n// tres\r\n#include \"tabelas.h\"\r\nint x;\r\n");
    EXPECT_EQ(Le(t.Arquivo("tabelas.h")), ("#ifndef tabelasH\r\n#define tabelasH\r\n" + sep + "\r\nextern int x;\r\n" + sep +
                                          "\r\n#endif\r\n").toLatin1());
    EXPECT_EQ(IniArquivos->ReadString("PATH", "CPP", ""), t.pasta.path());
    // The lines went into the shown texts: a second save, over the pair once
    // both are confirmed, inserts them again.
    t.dialogos.answerSaveFile(t.Arquivo("tabelas.cpp")).answerYes().answerYes();
    j->BbSalvaFuncoesClick();
    EXPECT_EQ(Le(t.Arquivo("tabelas.cpp")).count("#include \"tabelas.h\""), 2);
    EXPECT_EQ(Le(t.Arquivo("tabelas.h")).count("#ifndef tabelasH"), 2);

    // A text of fewer than three lines takes the include at its end.
    j->MmCriaTabCpp->setPlainText("int y;");
    j->MmCriaTabH->clear();
    t.dialogos.answerSaveFile(t.Arquivo("curto.cpp"));
    j->BbSalvaTextoCriaClick();
    EXPECT_EQ(Le(t.Arquivo("curto.cpp")), "int y;\r\n#include \"curto.h\"\r\n");
}

// A text shown in part (a line wider than the box holds) is never saved in
// place of the text: neither source pair nor the command text is written.
TEST(PdxDbaseTool, TextsShownInPartAreNotSaved) {
    FerramentaPdx t;
    auto* j = t.j;
    const QString longa = "// " + QString(70000, 'x');
    // Taken from the function that words the refusal, so the test follows a change of wording and
    // checks that it is this refusal and no other message.
    const QString recusa = ui::RecusaTextoCortado("gravado");
    const struct {
        const char* nome;
        QPlainTextEdit *emParte, *inteiro;
        std::function<void()> salva;
    } pares[] = {
        {"funcoes", j->MemoFuncoes, j->MemoHeader, [&] { j->BbSalvaFuncoesClick(); }},
        {"header", j->MemoHeader, j->MemoFuncoes, [&] { j->BbSalvaFuncoesClick(); }},
        {"cria", j->MmCriaTabH, j->MmCriaTabCpp, [&] { j->BbSalvaTextoCriaClick(); }},
    };
    // Each round cuts one text of a pair and leaves the other whole. The whole one must not be
    // saved either, since a source without its matching header would be of no use.
    for (const auto& c : pares) {
        SCOPED_TRACE(c.nome);
        ui::PoeTextoEditavel(c.inteiro, "int x;");
        ui::PoeTextoEditavel(c.emParte, longa);
        // Confirms the starting point: if the long line fitted, a missing file below would prove
        // nothing about the refusal.
        ASSERT_TRUE(ui::TextoInteiro(c.inteiro));
        ASSERT_FALSE(ui::TextoInteiro(c.emParte));
        t.dialogos.clear();
        // A file name is ready, so the files are missing because of the refusal and not because
        // the dialog was cancelled.
        t.dialogos.answerSaveFile(t.Arquivo(c.nome));
        c.salva();
        EXPECT_EQ(t.dialogos.messages(), QStringList{recusa});
        EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QString(c.nome) + ".cpp")));
        EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QString(c.nome) + ".h")));
    }

    // The command text: refused before a file is asked for.
    ui::PoeTextoEditavel(j->Memo1, longa);
    ASSERT_FALSE(ui::TextoInteiro(j->Memo1));
    t.dialogos.clear();
    // Queued to remain unused: one pending answer afterwards shows that the refusal came before
    // the dialog.
    t.dialogos.answerSaveFile(t.Arquivo("comandos.txt"));
    j->BtGravaTextoCmdInterb->click();
    EXPECT_EQ(t.dialogos.messages(), QStringList{recusa});
    EXPECT_EQ(t.dialogos.pendingAnswers(), 1) << "no file asked for";
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo("comandos.txt")));
}

TEST(PdxDbaseTool, CreateTextWritesTheListedTablesTextsAndAppendsTheirClasses) {
    Janela t;
    auto* j = t.j;
    ASSERT_TRUE(j->BbTextosTodos->isEnabled());
    // The list is still empty here, so the click must show the message and leave the text box
    // alone.
    j->BbTextosTodos->click();
    EXPECT_EQ(t.dialogos.messages().last(), " Antes de criar texto você deve [Abrir Arquivos]");
    EXPECT_TRUE(j->MemoFuncoes->toPlainText().isEmpty());

    t.dialogos.answerOpenFiles({t.Arquivo("A.DB"), t.Arquivo("B.DB")});
    j->BtAbreArquivoClick();
    ASSERT_EQ(j->LBoxArquivos->count(), 2);
    // This row must appear as an AddAlias call in the generated source. The grid takes ownership
    // of the items.
    j->StringGridAliases->setItem(1, 0, new QTableWidgetItem("VENDAS"));
    j->StringGridAliases->setItem(1, 1, new QTableWidgetItem("dados"));

    // The data-environment dialog cancelled: nothing is cleared or written.
    j->MemoFuncoes->setPlainText("antes");
    // Replaces the modal loop with the result of a cancelled dialog. The text "antes" has to
    // survive, which shows that clearing happens after the dialog is accepted.
    FrDlgNomeAlias->MostraModal = [] { return int(QDialog::Rejected); };
    j->BbTextosTodos->click();
    EXPECT_EQ(j->MemoFuncoes->toPlainText(), "antes");

    // Plays the user: types 2 and runs the OK handler, since returning Accepted alone would not
    // run it. The 2 then ends the generated names TabelasApp2 and Aliases2.
    FrDlgNomeAlias->MostraModal = [] {
        FrDlgNomeAlias->Edit2->setText("2");
        FrDlgNomeAlias->BtOkClick();
        return int(QDialog::Accepted);
    };
    j->BbTextosTodos->click();
    const QString cpp = j->MemoFuncoes->toPlainText();
    const QString h = j->MemoHeader->toPlainText();
    EXPECT_FALSE(cpp.contains("antes"));
    EXPECT_TRUE(cpp.contains("TTabelasApp *TabelasApp2 = NULL;")) << cpp.toStdString();
    EXPECT_TRUE(cpp.contains("Aliases2->AddAlias( \"VENDAS\", \"dados\"")) << "the alias grid's row";
    EXPECT_TRUE(h.contains("TabelasApp2")) << h.toStdString();
    // A table may be named with or without its extension in the source; either form counts.
    for (const QString nome : {"A", "B"}) EXPECT_TRUE(cpp.contains(nome + ".DB") || cpp.contains("\"" + nome + "\"")) << nome.toStdString();
    // Counts after one run, kept to show that the next run doubles them while the two text boxes
    // are written from scratch.
    const int classes = j->LbInf->count(), classesH = j->LbInfH->count();
    EXPECT_GT(classes, 0);
    EXPECT_GT(classesH, 0);
    // A second run writes the texts anew and appends the classes again.
    j->BbTextosTodos->click();
    EXPECT_EQ(j->MemoFuncoes->toPlainText(), cpp);
    EXPECT_EQ(j->LbInf->count(), 2 * classes);
    EXPECT_EQ(j->LbInfH->count(), 2 * classesH);
}

TEST(PdxDbaseTool, ReCreationTextIsSavedOneLinePerEntry) {
    Janela t;
    t.j->AbreArquivoTabela(t.Arquivo("A.DB"));
    t.dialogos.answerSaveFile(t.Arquivo("cria"));
    t.j->BbSalvaTextoClick();
    const QStringList linhas = QString::fromLatin1(Le(t.Arquivo("cria.txt"))).split("\r\n");
    // The last line also ends in CR LF, so the split leaves one empty entry at the end, which is
    // dropped before comparing with the list.
    EXPECT_EQ(linhas.mid(0, linhas.size() - 1), Itens(t.j->ListBox1));
    EXPECT_EQ(IniArquivos->ReadString("PATH", "TXT", ""), t.pasta.path());
}

TEST(PdxDbaseTool, DialogKindsRememberTheirOwnFolders) {
    FerramentaPdx t;
    auto* j = t.j;
    const struct {
        int tipo;
        const char* chave;
    } casos[] = {{0, "OUTROS"}, {1, "DB"}, {2, "PRJ"}, {3, "TXT"}, {4, "CPP"}, {5, "OUTROS"}, {6, "OUTROS"}};
    for (const auto& c : casos) {
        // Given the path of a file, it stores the folder part: ".../k1/arquivo.x" is remembered as
        // ".../k1".
        j->GravaDiretorioPadrao(t.pasta.path() + "/k" + QString::number(c.tipo) + "/arquivo.x", c.tipo);
        EXPECT_EQ(IniArquivos->ReadString("PATH", c.chave, ""), t.pasta.path() + "/k" + QString::number(c.tipo))
            << c.tipo;
        EXPECT_EQ(j->LeDiretorioPadrao(c.tipo), t.pasta.path() + "/k" + QString::number(c.tipo)) << c.tipo;
    }
    IniArquivos->WriteString("PATH", "CPP", "C:\\");
    // Kind 4 uses the key CPP, just set to a drive root.
    j->PreparaDialogoSalvar(4);
    EXPECT_EQ(j->SaveDialog1.InitialDir, QDir::homePath()) << "a drive root is the home folder here";
    EXPECT_EQ(j->SaveDialog1.FiltroQt(), "Arquivos Fontes (*.cpp);;Todos os Arquivos (*.*)");
    j->PreparaDialogoSalvar(5);
    EXPECT_EQ(j->SaveDialog1.FileName, "classes_tabelas");
    EXPECT_EQ(j->SaveDialog1.Title, "Salvar Arquivo Classes Tabelas");
    // Depends on the call for kind 5 just above, whose title must still be there; changing the
    // order of the two breaks the check.
    j->PreparaDialogoSalvar(0);
    EXPECT_EQ(j->SaveDialog1.Title, "Salvar Arquivo Classes Tabelas") << "kind 0 keeps what the last use set";
}

TEST(PdxDbaseTool, FolderDialogCreatesOneLevelAndStaysOnTheCurrentFolder) {
    FerramentaPdx t;
    TFrDlgDiretorioPranchelo* d = pranchelo::FrDlgDiretorio;
    ASSERT_TRUE(d);
    QDir(t.pasta.path()).mkdir("EXISTE");
    // Execute runs its own event loop and would wait forever. The click is queued first and is
    // delivered once that loop turns, which accepts the dialog.
    QTimer::singleShot(0, d, [&] { d->BitBtn1->click(); });
    ASSERT_TRUE(d->Execute(t.pasta.path()));
    const QString atual = d->Diretorio();
    EXPECT_EQ(atual, QDir(t.pasta.path()).absolutePath());
    // An empty name, a folder that exists, a path whose parent is missing and a valid name. The
    // first three give one message each, in this order, and the last gives none.
    for (const QString& nome : {QString(), QString("EXISTE"), QString("FALTA/NOVA"), QString("NOVA")}) {
        d->EdNovaPasta->setText(nome);
        d->BtCriaPastaClick();
    }
    EXPECT_EQ(t.dialogos.messages(), (QStringList{"Digite o nome da pasta", "Pasta [EXISTE] não pode ser criada",
                                                 "Pasta [FALTA/NOVA] não pode ser criada"}));
    EXPECT_TRUE(QDir(t.pasta.file("NOVA")).exists());
    // The refused path must not leave its first level behind.
    EXPECT_FALSE(QDir(t.pasta.file("FALTA")).exists());
    EXPECT_EQ(d->Diretorio(), atual) << "after a creation the folder shown is still the current one";
    // Without a start folder it opens where the last use left it.
    QTimer::singleShot(0, d, [&] { d->BitBtn2->click(); });
    EXPECT_FALSE(d->Execute());
    EXPECT_EQ(d->Diretorio(), atual);
}

}  // namespace

namespace {

// Every edit, list, text and grid of the tool's windows has its label, and
// every button and choice its caption.
TEST(PdxDbaseTool, EveryControlOfTheToolsWindowsShowsItsCaptionOrLabel) {
    FerramentaPdx t;
    // Building the fixture creates the program's windows, so these globals can be read after it
    // and not before.
    QWidget* janelas[] = {FrPdxDbase, FrImporta, FrVerTabelas, FrDlgNomeAlias, FrExportaProjeto};
    for (QWidget* w : janelas) {
        ASSERT_TRUE(w);
        // Controls that some label names as its buddy, the link Qt uses to move the focus with a
        // label's shortcut. A label that merely stands beside a control does not count.
        QSet<QWidget*> rotulados;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy()) rotulados << l->buddy();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // QTableView also covers QTableWidget, which derives from it, so both sorts of grid
            // need a label.
            const bool entrada = qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
                                 qobject_cast<QListWidget*>(c) || qobject_cast<QTableView*>(c);
            if (entrada) EXPECT_TRUE(rotulados.contains(c)) << w->objectName() << ": " << c->objectName();
            // Buttons and choices of the window's own (not the tab bars' scroll arrows).
            auto* b = qobject_cast<QAbstractButton*>(c);
            const bool proprio = qobject_cast<QPushButton*>(c) || qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c);
            // The control's object name goes into the message because the loop goes on after a
            // failure, and one run can report several controls.
            if (b && proprio) EXPECT_FALSE(b->text().isEmpty()) << w->objectName() << ": " << b->objectName();
        }
    }
}

}  // namespace
