// The origin and destination lists: adding, refusing, removing, marking,
// sorting, testing and locating entries, and the AMBOS page's refill.

#include "GatherFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace gathertest;

// Fixture that drives the main window as a user would: a test writes into an edit or queues a
// dialog answer, calls a click handler or clicks the button, then compares the texts and marks of
// a list with what it expects. In the mark strings "v" stands for ticked, "-" for unticked and "?"
// for grayed, one character per line from the top. Googletest builds a new fixture object for each
// test, so lists and queued answers do not carry over from one test to the next.
class GatherLists : public ::testing::Test {
protected:
    sorvanela::TFrInicial& w() { return *j.w; }
    // Only builds the path and creates nothing on disk, so tests also use it to name entries that
    // must not exist. CriaArquivo and CriaPasta create the entry first and then return this same
    // path.
    QString D(const QString& nome) const { return Em(j.dados.path(), nome); }
    QString CriaArquivo(const QString& nome) {
        Cria(j.dados.file(nome));
        return D(nome);
    }
    QString CriaPasta(const QString& nome) {
        QDir().mkpath(j.dados.file(nome));
        return D(nome);
    }
    // The answer has to be queued before the click, because the handler asks for the files during
    // the call itself.
    void AdicionaOrigens(const QStringList& caminhos) {
        j.dialogos.answerOpenFiles(caminhos);
        w().BtAdicionarClick();
    }
    // Goes through Edit1, so whatever that edit held is overwritten; a test that cares about the
    // text of Edit1 must set it after this call.
    void AdicionaDestinoDigitado(const QString& pasta) {
        w().Edit1->setText(pasta);
        w().BitBtn6Click();
    }
    Janela j;
};

// The second choice brings z, m, B and M while a ticked m is listed. Only m is reported, the
// refusal does not stop the rest, and the sorted result B, m, M, z keeps the tick on m alone,
// hence "-v--".
TEST_F(GatherLists, ChosenFilesAlreadyListedAreReportedAndTheOthersStillAddedUntickedInOrder) {
    AdicionaOrigens({D("m.txt")});
    w().CheckListBox1->item(0)->setCheckState(Qt::Checked);
    // Listed with another letter case it is another file here.
    AdicionaOrigens({D("z.txt"), D("m.txt"), D("B.txt"), D("M.txt")});
    EXPECT_EQ(j.dialogos.messages(), QStringList{"arquivo " + D("m.txt") + " já adicionado"});
    // Letter case is ignored for the order but not for equality: M.txt stands right after m.txt,
    // yet counts as a new entry.
    EXPECT_EQ(Itens(w().CheckListBox1), (QStringList{D("B.txt"), D("m.txt"), D("M.txt"), D("z.txt")}));
    EXPECT_EQ(Marcas(w().CheckListBox1), "-v--");
    EXPECT_EQ(UltimoFiltro(j.dialogos),
              "arquivos de programas(*.exe,*.dll) (*.exe *.dll *.com);;arquivos textos (*.txt);;todos os arquivos (*.*)");
}

TEST_F(GatherLists, AddingAFolderAddsItsPlainFilesTickedOnceEachAndNothingElse) {
    struct Caso {
        const char* porque;
        QStringList arquivos;  // of the folder, "/" ending a subfolder
        QStringList jaListados;
        QStringList esperados;  // names of the folder now listed
        QString marcas;
    } casos[] = {
        {"three files, one already listed and unticked", {"c.txt", "a.txt", "b.dat", "sub/"}, {"b.dat"},
         {"a.txt", "b.dat", "c.txt"}, "v-v"},
        {"hidden files and a subfolder only", {".a", ".b", "sub/"}, {}, {}, ""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        j.dialogos.clear();
        w().CheckListBox1->clear();
        // A numbered folder for each case, pasta0 then pasta1, keeps the files of one case out of
        // the folder the next one adds.
        const QString pasta = "pasta" + QString::number(n++);
        for (const QString& a : c.arquivos) {
            if (a.endsWith('/')) QDir().mkpath(j.dados.file(pasta + "/" + a));
            else Cria(j.dados.file(pasta + "/" + a));
        }
        QStringList listados;
        for (const QString& a : c.jaListados) listados << D(pasta + "/" + a);
        // Skipped when nothing is listed beforehand, so that no dialog answer is queued without
        // need.
        if (!listados.isEmpty()) AdicionaOrigens(listados);
        // Any file of the folder points at it.
        j.dialogos.answerOpenFiles({D(pasta + "/" + c.arquivos.first())});
        w().Button1Click();
        QStringList esperados;
        for (const QString& a : c.esperados) esperados << D(pasta + "/" + a);
        EXPECT_EQ(Itens(w().CheckListBox1), esperados) << c.porque;
        EXPECT_EQ(Marcas(w().CheckListBox1), c.marcas) << c.porque;
        // Unlike chosen files, a folder's file that is already listed is passed over without a
        // message, so b.dat must leave no trace here.
        EXPECT_TRUE(j.dialogos.messages().isEmpty()) << c.porque;
    }
}

// Checks the insertion point, the marks and the user's current line together. With grayed m and Z
// listed and M, b and z chosen, b goes to the top, M after m and z after Z, so the marks read
// "-?-?-".
TEST_F(GatherLists, AddedOriginsGoAfterTheirEqualsLetterCaseIgnoredAndOnesAlreadyListedAreSkipped) {
    // Names of a folder of their own per case; "listados" are chosen first
    // and grayed, the user's line left on the last of them; "novos" are then
    // chosen (unticked, each one listed already named) or, as the folder's
    // files, added by "Adicionar Pasta" (ticked, the listed ones skipped
    // silently).
    enum class Como { Escolhidos, Pasta };
    // For a Pasta case "novos" must also hold the names in "listados", since it is the whole
    // content of the folder; "marcas" is read against "esperados", line by line.
    struct Caso {
        const char* porque;
        Como como;
        QStringList listados, novos, esperados;
        QString marcas;
        QStringList nomeados;
    } casos[] = {
        {"a file chosen twice", Como::Escolhidos, {}, {"b", "a", "b"}, {"a", "b"}, "--", {"b"}},
        {"another letter case is another file, after the listed one whatever the case", Como::Escolhidos,
         {"m", "Z"}, {"M", "b", "z"}, {"b", "m", "M", "Z", "z"}, "-?-?-", {}},
        {"listed ones named, the new ones between them", Como::Escolhidos, {"c", "a"}, {"d", "a", "b", "c"},
         {"a", "b", "c", "d"}, "?-?-", {"a", "c"}},
        {"the folder's files beside listed ones of its own", Como::Pasta, {"b", "D"}, {"c", "b", "a", "D", "d", "E"},
         {"a", "b", "c", "D", "d", "E"}, "v?v?vv", {}},
        {"the folder's files all after the listed ones", Como::Pasta, {"a"}, {"y", "X", "a"}, {"a", "X", "y"}, "?vv",
         {}},
        {"the folder's files all before the listed ones", Como::Pasta, {"x"}, {"B", "a", "x"}, {"a", "B", "x"}, "vv?",
         {}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        w().CheckListBox1->clear();
        const QString pasta = "ordem" + QString::number(n++) + "/";
        const auto caminhos = [&](const QStringList& nomes) {
            QStringList r;
            for (const QString& nome : nomes) r << D(pasta + nome);
            return r;
        };
        // The files are created for both ways of adding, though chosen files need not exist: in
        // the second case m and Z are listed without being created. Names such as D and d need a
        // file system that tells letter case apart.
        for (const QString& nome : c.novos) Cria(j.dados.file(pasta + nome));
        if (!c.listados.isEmpty()) {
            AdicionaOrigens(caminhos(c.listados));
            // Graying the earlier lines makes them recognizable afterwards: new lines come in as
            // "-" or "v", so a "?" that moved or vanished shows that an old line was disturbed.
            for (int i = 0; i < w().CheckListBox1->count(); ++i)
                w().CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
            w().CheckListBox1->setCurrentRow(w().CheckListBox1->count() - 1);
        }
        // The text is remembered, not the row, because insertions above shift the line. In the
        // last case x is current at row 0 and must still be current at row 2, after a and B.
        const QString atual = w().CheckListBox1->currentItem() ? w().CheckListBox1->currentItem()->text() : QString();
        // Done after the first listing and before the next answer is queued, so that the messages
        // compared below come from the addition under test only.
        j.dialogos.clear();
        if (c.como == Como::Escolhidos) {
            AdicionaOrigens(caminhos(c.novos));
        } else {
            j.dialogos.answerOpenFiles({D(pasta + c.novos.first())});
            w().Button1Click();
        }
        QStringList nomeados;
        for (const QString& caminho : caminhos(c.nomeados)) nomeados << "arquivo " + caminho + " já adicionado";
        EXPECT_EQ(j.dialogos.messages(), nomeados) << c.porque;
        EXPECT_EQ(Itens(w().CheckListBox1), caminhos(c.esperados)) << c.porque;
        EXPECT_EQ(Marcas(w().CheckListBox1), c.marcas) << c.porque;
        if (!atual.isEmpty()) {
            // Stops the test here when there is no current line, as the checks below dereference
            // it.
            ASSERT_TRUE(w().CheckListBox1->currentItem()) << c.porque;
            EXPECT_EQ(w().CheckListBox1->currentItem()->text(), atual) << c.porque;
            EXPECT_TRUE(w().CheckListBox1->currentItem()->isSelected()) << c.porque;
            // Being current is not enough: the line must also be the single selected one, so an
            // insertion may not leave a second line selected.
            EXPECT_EQ(w().CheckListBox1->selectedItems().size(), 1) << c.porque;
        }
    }
}

// The cases build on each other. The fourth is refused only because the third has added the same
// path, and the fifth is accepted because A.txt differs from a.txt in letter case.
TEST_F(GatherLists, ATypedOriginMustBeGivenExistAndBeNewBeforeItIsAdded) {
    const QString a = CriaArquivo("a.txt");
    const QString maiuscula = CriaArquivo("A.txt");
    struct Caso {
        QString texto;
        QString mensagem;  // empty: added
    } casos[] = {
        {"", "nenhum arquivo definido no quadro ao lado"},
        {D("falta.txt"), "arquivo " + D("falta.txt") + " não existe"},
        {a, ""},
        {a, "arquivo " + a + " já está lá"},
        {maiuscula, ""},  // another file on this file system
    };
    for (const Caso& c : casos) {
        j.dialogos.clear();
        // Set back before each case so that the count shows the effect of this one click: 1 after
        // an addition, 0 after a refusal.
        w().ListasAlteradas = 0;
        w().Edit3->setText(c.texto);
        w().BitBtn12->click();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(j.dialogos.messages().isEmpty()) << c.texto.toStdString();
            EXPECT_EQ(w().Edit3->text(), "");
            EXPECT_EQ(w().ListasAlteradas, 1);
        } else {
            EXPECT_EQ(j.dialogos.messages(), QStringList{c.mensagem});
            // A refused text stays in the edit, where the user can correct it; only a successful
            // addition empties it.
            EXPECT_EQ(w().Edit3->text(), c.texto);
            EXPECT_EQ(w().ListasAlteradas, 0) << c.texto.toStdString();
        }
    }
    EXPECT_EQ(Itens(w().CheckListBox1), (QStringList{a, maiuscula}));
    EXPECT_EQ(Marcas(w().CheckListBox1), "--");
}

// Order matters here too: the last case repeats the folder that the one before it added. The file
// case shows that existing is not enough, the path must also be a folder.
TEST_F(GatherLists, ATypedDestinationMustExistBeAFolderAndBeNew) {
    const QString pasta = CriaPasta("destino");
    const QString arquivo = CriaArquivo("arquivo.txt");
    struct Caso {
        QString texto;
        QString mensagem;  // empty: nothing said
    } casos[] = {
        {"", ""},  // nothing happens
        {D("falta"), "Diretorio " + D("falta") + " não existe"},
        {arquivo, arquivo + " não é uma pasta"},
        {pasta, ""},
        {pasta, "diretorio " + pasta + " já está lá"},
    };
    for (const Caso& c : casos) {
        j.dialogos.clear();
        AdicionaDestinoDigitado(c.texto);
        // The empty message needs its own branch, because a list holding one empty string is not
        // equal to an empty list.
        EXPECT_EQ(j.dialogos.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.texto.toStdString();
    }
    EXPECT_EQ(Itens(w().CheckListBox2), QStringList{pasta});  // as typed, no separator added
}

// Picks "um", "dois" and "um" again. The third pick is refused with the position of the earlier
// entry, counted from 0, and the message shows the entry with its separator, so the comparison has
// to be made on the completed text.
TEST_F(GatherLists, APickedDestinationEndsWithASeparatorAndTheFirstEntryIsPositionZero) {
    const QString primeira = CriaPasta("um");
    CriaPasta("dois");
    j.RespondeOk(j.dados.file("um"));
    w().Button8Click();
    j.RespondeOk(j.dados.file("dois"));
    w().Button8Click();
    j.RespondeOk(j.dados.file("um"));
    w().Button8Click();
    const QString entrada = primeira + QDir::separator();
    EXPECT_EQ(j.dialogos.messages(),
              QStringList{"diretorio " + entrada + " já foi adicionado na posição 0 (" + entrada + ")"});
    // The root already ends with its separator: the entry gets two.
    j.RespondeOk("/");
    w().Button8Click();
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{entrada, D("dois") + QDir::separator(), "//"}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "---");
    // A cancel adds nothing.
    j.RespondeCancela();
    w().Button8Click();
    // Still the three entries from before: um, dois and the root.
    EXPECT_EQ(w().CheckListBox2->count(), 3);
}

// Without a current line each handler only gives its message. The four questions expected further
// down leave no room for one asked at that point.
TEST_F(GatherLists, RemovalsAskFirstAndNeedASelectedLine) {
    AdicionaOrigens({D("a.txt"), D("b.txt")});
    AdicionaDestinoDigitado(CriaPasta("d1"));
    AdicionaDestinoDigitado(CriaPasta("d2"));
    w().CheckListBox1->setCurrentRow(-1);
    w().CheckListBox2->setCurrentRow(-1);
    w().BtExcluirClick();
    w().Button5Click();
    EXPECT_EQ(j.dialogos.messages(),
              (QStringList{"selecione a linha correspondente a ser excluída na origem", "selecione uma das linhas abaixo"}));
    // Answers are used in order, two for each round: the first round refuses both removals, the
    // second accepts both.
    j.dialogos.answerNo().answerNo().answerYes().answerYes();
    // The same rows can be used in both rounds because the refusals of the first leave the lists
    // unchanged; the questions therefore repeat word for word.
    for (int vez = 0; vez < 2; ++vez) {
        w().CheckListBox1->setCurrentRow(1);
        w().BtExcluirClick();
        w().CheckListBox2->setCurrentRow(0);
        w().Button5Click();
    }
    EXPECT_EQ(j.dialogos.questions(), (QStringList{"exclui linha " + D("b.txt") + "?", "Exclui " + D("d1") + "?",
                                                   "exclui linha " + D("b.txt") + "?", "Exclui " + D("d1") + "?"}));
    EXPECT_EQ(Itens(w().CheckListBox1), QStringList{D("a.txt")});
    EXPECT_EQ(Itens(w().CheckListBox2), QStringList{D("d2")});
}

// The three buttons are clicked in sequence on the same list, so each expected string starts from
// the one before: "v-?" is inverted to "-vv", cleared to "---" and then filled to "vvv".
TEST_F(GatherLists, MarksOfAllOriginsTickAGrayedLineButUntickingLeavesItGrayed) {
    AdicionaOrigens({D("a"), D("b"), D("c")});
    struct Passo {
        QPushButton* botao;
        const char* marcas;
    } passos[] = {
        {w().BitBtn4, "-vv"},   // from "v-?": inverted, the grayed one ticked
        {w().BitBtn10, "---"},
        {w().BitBtn3, "vvv"},
    };
    w().CheckListBox1->item(0)->setCheckState(Qt::Checked);
    w().CheckListBox1->item(2)->setCheckState(Qt::PartiallyChecked);
    for (const Passo& p : passos) {
        p.botao->click();
        EXPECT_EQ(Marcas(w().CheckListBox1), p.marcas) << p.botao->objectName().toStdString();
    }
    // The sequence above never clears a grayed line, so it is set up here: from "v?v" the
    // unticking button gives "-?-".
    w().CheckListBox1->item(1)->setCheckState(Qt::PartiallyChecked);
    w().BitBtn10->click();
    EXPECT_EQ(Marcas(w().CheckListBox1), "-?-");
}

TEST_F(GatherLists, EveryLineOfAListHasRoomForTheWidestTextWhereverItStands) {
    // One measure serves every line: it must be the widest's, which is
    // neither the last line nor always the one of most characters.
    struct Caso {
        const char* porque;
        QStringList nomes;  // sorted as the list shows them
        int larga;          // the widest
    } casos[] = {
        {"the widest first", {"a-WWWWWWWWWWWWWWWWWWWW", "b", "c"}, 0},
        {"the widest in the middle", {"a", "b-WWWWWWWWWWWWWWWWWWWW", "c"}, 1},
        {"the widest with fewer characters than a narrow line",
         {"a-WWWWWWWWWWWWWWWWWWWW", "b-iiiiiiiiiiiiiiiiiiiiiiii", "c"}, 0},
    };
    for (const Caso& c : casos) {
        w().CheckListBox1->clear();
        QStringList caminhos;
        for (const QString& n : c.nomes) caminhos << D(n);
        AdicionaOrigens(caminhos);
        // An assertion, not an expectation, since "larga" is an index into the names and picks the
        // widest text only if the list shows them in that order.
        ASSERT_EQ(Itens(w().CheckListBox1), caminhos) << c.porque;
        // Measured on the full path, as that is what the line shows, and with the list's own font.
        // The folder part is common to the lines, so the name decides which is widest.
        const int largura = w().CheckListBox1->fontMetrics().horizontalAdvance(caminhos[c.larga]);
        for (int i = 0; i < caminhos.size(); ++i)
            EXPECT_GE(w().CheckListBox1->visualRect(w().CheckListBox1->model()->index(i, 0)).width(), largura)
                << c.porque << ", line " << i;
    }
}

// Destinations start in the order they were added, c, A, b, and BitBtn7 switches the sorting. The
// tick on A must move with it from row 1 to row 0.
TEST_F(GatherLists, SortingTheDestinationsSwitchesOnAndOffAndKeepsTheMarks) {
    // The folders are created first because a typed destination is refused unless it exists; B2
    // and a0 are added later on.
    for (const char* n : {"c", "A", "b", "B2", "a0"}) CriaPasta(n);
    for (const char* n : {"c", "A", "b"}) AdicionaDestinoDigitado(D(n));
    w().CheckListBox2->item(1)->setCheckState(Qt::Checked);  // A
    w().BitBtn7->click();
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("A"), D("b"), D("c")}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "v--");
    AdicionaDestinoDigitado(D("B2"));  // in its place while sorted
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("A"), D("b"), D("B2"), D("c")}));
    w().BitBtn7->click();
    AdicionaDestinoDigitado(D("a0"));  // at the end once unsorted
    // Switching the sorting off does not bring back the order of addition: the lines stay as
    // sorted and only a0, added afterwards, goes to the end.
    EXPECT_EQ(Itens(w().CheckListBox2), (QStringList{D("A"), D("b"), D("B2"), D("c"), D("a0")}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "v----");
    // The marks of all destinations.
    w().BitBtn9->click();
    // Inverted from "v----", then all unticked and all ticked by the next two buttons.
    EXPECT_EQ(Marcas(w().CheckListBox2), "-vvvv");
    w().BitBtn11->click();
    EXPECT_EQ(Marcas(w().CheckListBox2), "-----");
    w().BitBtn8->click();
    EXPECT_EQ(Marcas(w().CheckListBox2), "vvvvv");
}

// Only existe.txt is created. After ticking all and graying falta2, the test counts three missing
// origins but unticks only falta1 and falta3, so a grayed line stays grayed: "v-?-".
TEST_F(GatherLists, TestingTheListsNamesTheMissingEntriesAndUnticksThemWithoutDisablingAny) {
    const QString existe = CriaArquivo("existe.txt");
    AdicionaOrigens({existe, D("falta1"), D("falta2"), D("falta3")});
    w().BitBtn3->click();
    w().CheckListBox1->item(2)->setCheckState(Qt::PartiallyChecked);  // falta2
    w().Button6->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"3 origens inexistentes"});
    EXPECT_EQ(Itens(w().ListBox3), (QStringList{D("falta1"), D("falta2"), D("falta3")}));
    EXPECT_EQ(Marcas(w().CheckListBox1), "v-?-");
    // A missing origin found by this button stays enabled, unlike one met while opening a list
    // file, which the click test further down finds disabled.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w().OrigemDesativada(i));

    for (const char* n : {"d1", "d2", "d3", "d4", "d5"}) AdicionaDestinoDigitado(CriaPasta(n));
    w().BitBtn8->click();
    // The folders are removed only after they were added, since a destination that does not exist
    // could not have been typed in.
    QDir(j.dados.file("d2")).removeRecursively();
    QDir(j.dados.file("d5")).removeRecursively();
    j.dialogos.clear();
    w().Button7->click();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"2 diretorios destinos inexistentes"});
    EXPECT_EQ(Itens(w().ListBox2), (QStringList{D("d2"), D("d5")}));
    EXPECT_EQ(Marcas(w().CheckListBox2), "v-vv-");

    // Once all exist, both say so and empty their lists.
    w().CheckListBox1->clear();
    AdicionaOrigens({existe});
    CriaPasta("d2");
    CriaPasta("d5");
    j.dialogos.clear();
    w().Button6->click();
    w().Button7->click();
    EXPECT_EQ(j.dialogos.messages(), (QStringList{"Todos os arquivos origens existem", "Todos os diretorios destinos existem"}));
    // Counts cannot be negative, so a sum of 0 means that both lists of missing entries are empty.
    EXPECT_EQ(w().ListBox3->count() + w().ListBox2->count(), 0);
}

// The origins sort by full path to x/b.txt, y/a.txt, z/a.txt, while the names sort to a.txt,
// a.txt, b.txt, so a row in one list is not the same row in the other.
TEST_F(GatherLists, TheNamesListShowsEveryOriginsNameSortedAndItsDoubleClickFindsTheFirstOrigin) {
    AdicionaOrigens({D("z/a.txt"), D("x/b.txt"), D("y/a.txt")});
    w().BitBtn5->click();
    EXPECT_EQ(Itens(w().ListBox1), (QStringList{"a.txt", "a.txt", "b.txt"}));
    w().ListBox1->setCurrentRow(-1);
    w().ListBox1DblClick();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"nenhum item selecionado"});
    struct Caso {
        int linhaNome;
        int linhaOrigem;
    } casos[] = {{1, 1}, {2, 0}};  // a.txt: y/a.txt comes before z/a.txt
    // Row 1 is the second a.txt but still leads to y/a.txt at row 1, the first origin with that
    // name; row 2, b.txt, leads to x/b.txt at row 0.
    for (const Caso& c : casos) {
        w().ListBox1->setCurrentRow(c.linhaNome);
        w().ListBox1DblClick();
        EXPECT_EQ(w().CheckListBox1->currentRow(), c.linhaOrigem);
    }
    // A later change does not reach the names list.
    AdicionaOrigens({D("c.txt")});
    // The names are a copy made by BitBtn5, so the list keeps its three lines although there are
    // now four origins.
    EXPECT_EQ(w().ListBox1->count(), 3);

    // A double click on a line fills the edit beside its list.
    w().CheckListBox1->setCurrentRow(0);
    w().CheckListBox1DblClick();
    EXPECT_EQ(w().Edit3->text(), D("c.txt"));
    AdicionaDestinoDigitado(CriaPasta("d"));
    w().CheckListBox2->setCurrentRow(0);
    w().CheckListBox2DblClick();
    EXPECT_EQ(w().Edit1->text(), D("d"));
    j.dialogos.clear();
    w().CheckListBox1->setCurrentRow(-1);
    w().CheckListBox1DblClick();
    EXPECT_EQ(j.dialogos.messages(), QStringList{"selecione uma das linhas abaixo"});
}

// Edit1 is written after the destination is added, because the helper passes through that edit and
// would replace the text.
TEST_F(GatherLists, NovoEmptiesTheOriginsAndTheWorkingFolderOnly) {
    AdicionaOrigens({D("a.txt")});
    AdicionaDestinoDigitado(CriaPasta("d"));
    w().Edit1->setText("/trabalho/");
    w().Edit2->setText("/separados/");
    w().ListasAlteradas = 0;
    w().BtNovo->click();
    EXPECT_EQ(w().CheckListBox1->count(), 0);
    EXPECT_EQ(w().Edit1->text(), "");
    EXPECT_EQ(Itens(w().CheckListBox2), QStringList{D("d")});
    EXPECT_EQ(w().Edit2->text(), "/separados/");
    // Emptying the origins this way does not count as a change of the lists, so the counter stays
    // at 0.
    EXPECT_EQ(w().ListasAlteradas, 0);
}

// The cases run on one window and add up. After c.txt is chosen the page still shows only a.txt;
// the next operation, typing b.txt, asks for the refill and brings in both b.txt and c.txt.
TEST_F(GatherLists, TheBothListsPageIsRefilledWhenShownOnlyAfterTheFourOperationsThatAskForIt) {
    // Goes to another page first, since setting the page that is already current changes nothing
    // and would not count as a new showing. The "|" separates origins from destinations in the
    // returned list.
    const auto mostra = [this] {
        w().PageControl1->setCurrentWidget(w().TabSheet1);
        w().PageControl1->setCurrentWidget(w().TabSheet3);
        return Itens(w().ListBox4) + QStringList{"|"} + Itens(w().ListBox5);
    };
    AdicionaOrigens({D("a.txt")});
    EXPECT_EQ(mostra(), (QStringList{D("a.txt"), "|"})) << "the first showing fills the page";
    const QString b = CriaArquivo("b.txt");
    const QString d = CriaPasta("d");
    const QString lista = j.dados.file("lista.txt");
    // The list file as used here: two blank lines, then one entry per line, with 001 before an
    // origin and 002 before a destination, and CRLF line ends.
    Cria(lista, ("\r\n\r\n001" + b + "\r\n002" + d + "\r\n").toUtf8());
    struct Caso {
        const char* operacao;
        std::function<void()> faz;
        QStringList depois;
    } casos[] = {
        {"A&dicionar", [&] { AdicionaOrigens({D("c.txt")}); }, {D("a.txt"), "|"}},
        {"arrow beside Edit3", [&] { w().Edit3->setText(b); w().BitBtn12Click(); }, {D("a.txt"), b, D("c.txt"), "|"}},
        {"Adicionar Diretorio", [&] { j.RespondeOk(j.dados.path()); w().Button8Click(); }, {D("a.txt"), b, D("c.txt"), "|"}},
        {"arrow beside Edit1", [&] { AdicionaDestinoDigitado(d); },
         {D("a.txt"), b, D("c.txt"), "|", Em(j.dados.path(), "") , d}},
        {"Limpar lista", [&] { w().Button4Click(); }, {"|", Em(j.dados.path(), ""), d}},
        {"&Abrir", [&] { j.dialogos.answerOpenFiles({lista}); w().BtAbrirClick(); }, {b, "|", d}},
        {"&Excluir", [&] { j.dialogos.answerYes(); w().CheckListBox1->setCurrentRow(0); w().BtExcluirClick(); }, {b, "|", d}},
    };
    for (const Caso& c : casos) {
        // The refill is seen only at the next showing, so each operation runs before "mostra". The
        // picked destination thus appears one case late, together with the typed one, and the line
        // removed at the end is still shown.
        c.faz();
        EXPECT_EQ(mostra(), c.depois) << c.operacao;
    }
}

}  // namespace

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

using namespace gathertest;

// Clicks the tick box of a line as the user does.
void ClicaNaMarca(QListWidget* lista, int linha) {
    QStyleOptionViewItem opcao;
    // The item's rectangle is in viewport coordinates, which is why the click below goes to the
    // viewport and not to the list itself.
    opcao.rect = lista->visualItemRect(lista->item(linha));
    // Tells the style that the line has a tick box and a text, so that it lays out the box where
    // the list draws it; the position depends on the style and is therefore asked for, not
    // assumed.
    opcao.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opcao.state |= QStyle::State_Enabled;
    const QRect caixa = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, lista);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, caixa.center());
}

// Opening a list file gives one origin that exists and one that does not. Both start unticked, so
// only real clicks can tell the enabled line from the disabled one.
TEST(GatherMarks, TheUsersClicksCycleAnOriginThroughTickedAndGrayedAndADisabledOneDoesNotAnswer) {
    Janela j;
    sorvanela::TFrInicial& w = *j.w;
    const QString existe = Em(j.dados.path(), "existe.txt");
    Cria(existe);
    const QString lista = j.dados.file("lista.txt");
    Cria(lista, ("\r\n\r\n001" + existe + "\r\n001" + Em(j.dados.path(), "falta.txt") + "\r\n").toUtf8());
    j.dialogos.answerOpenFiles({lista});
    w.BtAbrirClick();
    ASSERT_EQ(Marcas(w.CheckListBox1), "--");
    w.PageControl1->setCurrentWidget(w.TabSheet1);
    w.show();
    // Mouse clicks need a laid out, visible list, so the page is chosen and the window exposed
    // before the first click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QString vistas;
    for (int vez = 0; vez < 3; ++vez) {
        ClicaNaMarca(w.CheckListBox1, 0);
        // Only the first character is kept, the mark of the clicked line. Three clicks collect
        // "v", "?" and "-", which is back to the start.
        vistas += Marcas(w.CheckListBox1).left(1);
    }
    EXPECT_EQ(vistas, "v?-");
    ClicaNaMarca(w.CheckListBox1, 1);
    EXPECT_EQ(Marcas(w.CheckListBox1), "--") << "the missing origin is disabled";
    // The destinations have two states only.
    const QString d = Em(j.dados.path(), "d");
    QDir().mkpath(d);
    w.PageControl1->setCurrentWidget(w.TabSheet2);
    w.Edit1->setText(d);
    w.BitBtn6Click();
    vistas.clear();
    // With a single destination listed, the whole mark string is one character. Two clicks give
    // "v" and then "-", with no grayed state between them.
    for (int vez = 0; vez < 2; ++vez) {
        ClicaNaMarca(w.CheckListBox2, 0);
        vistas += Marcas(w.CheckListBox2);
    }
    EXPECT_EQ(vistas, "v-");
}

}  // namespace

namespace {

TEST(GatherWindow, SairAndTheEscKeyCloseTheWindowAskingNothing) {
    // Each way of closing gets a window of its own, as the first run leaves its window closed.
    for (bool tecla : {false, true}) {
        gathertest::Janela j;
        sorvanela::TFrInicial& w = *j.w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The key is sent to Edit1 and not to the window, so closing by Esc has to work from
        // inside a field.
        if (tecla) QTest::keyClick(w.Edit1, Qt::Key_Escape);
        else w.BtSair->click();
        EXPECT_FALSE(w.isVisible()) << (tecla ? "Esc" : "Sai&r");
        // No dialog of any kind may have been shown, neither a question nor a message.
        EXPECT_TRUE(j.dialogos.shown().isEmpty());
    }
}

}  // namespace
