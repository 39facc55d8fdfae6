// The service-order window's examination tools (page 4) and record-type
// selection (page 5) offscreen, on small files written by each test: every
// memo compared with lines worked out by hand.

#include "TestSupport.h"
#include "imports/os/TFrImportaOs.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Ends each line with CRLF whatever its content, so the CR reaches the reader as part of the file.
// An empty list still creates or truncates the file and leaves it at zero bytes, which is how the
// tests get an empty file. Returns false only when the file cannot be opened.
bool GravaArquivo(const QString& caminho, const QList<QByteArray>& linhas) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const QByteArray& l : linhas) f.write(l + "\r\n");
    return true;
}

// Splitting an empty string yields a list with one empty item, so an empty memo is mapped to an
// empty list. Without that, "nothing written" and "one blank line written" would compare equal.
QStringList LinhasDe(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// A picture of the window for review.
void Fotografa(QWidget* w, const QString& nome) {
    // The fixed size keeps the pictures alike in layout from run to run; grab() renders the widget
    // without it having to be shown.
    w->resize(1100, 700);
    const QString arquivo = QDir(testsupport::pagesForReview()).filePath(nome + QStringLiteral(".png"));
    EXPECT_TRUE(w->grab().save(arquivo)) << arquivo.toStdString();
}

// Reads the items in row order, so comparing the result checks the sorting of the list as well as
// its content.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

const QString kConcluida = QStringLiteral("operação concluída");

class ExameOs : public ::testing::Test {
protected:
    // The dialog scope is installed before the window is built and the window is destroyed before
    // the scope, so the window lives wholly within the scope. Keep that order when adding members.
    void SetUp() override {
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        w = std::make_unique<TFrImportaOs>();
        arquivo = pasta.file(QStringLiteral("exame.OS"));
    }
    void TearDown() override {
        w.reset();
        escopo.reset();
    }
    // Writes the lines, answers the open dialog with the file and presses b.
    void Aplica(QPushButton* b, const QList<QByteArray>& linhas) {
        // A failed ASSERT returns from this helper only; the calling test carries on. It also
        // requires the helper to return void.
        ASSERT_TRUE(GravaArquivo(arquivo, linhas));
        // The answer has to be queued before the click, because click() runs the handler to its
        // end before returning. Each call overwrites the same file, so a test can apply several
        // tools or contents in turn.
        dialogos.answerOpenFile(arquivo);
        b->click();
    }

    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    std::unique_ptr<TFrImportaOs> w;
    QString arquivo;
};

TEST_F(ExameOs, TheTestButtonOpensSheetOneAndReturnGoesBack) {
    ASSERT_TRUE(w->BitBtn12->isEnabled());
    EXPECT_EQ(w->BitBtn12->text(), QStringLiteral("TESTE conteúdo do arquivo de OS's "));
    w->BitBtn12->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->Folha1);
    EXPECT_TRUE(w->PageControlTab4->TabsVisible());
    w->BitBtn13->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
}

TEST_F(ExameOs, AnEmptyFileReadsAndListsNothingInEveryListingTool) {
    // Both totals are written even when no line was read, so the memo ends with two lines and is
    // not left empty.
    const QStringList nada = {QStringLiteral("0 registros lidos"), QStringLiteral("0 registros captados")};
    struct Caso {
        QPushButton* botao;
        QPlainTextEdit* memo;
    };
    for (const Caso& c : {Caso{w->Button6, w->Memo3}, Caso{w->Button7, w->Memo3}, Caso{w->Button9, w->Memo2},
                          Caso{w->Button11, w->Memo13}}) {
        // The old text proves that the tool replaces its memo: if it appended, "antes" would still
        // be the first line.
        c.memo->setPlainText(QStringLiteral("antes"));
        Aplica(c.botao, {});
        EXPECT_EQ(LinhasDe(c.memo), nada) << c.botao->objectName().toStdString();
    }
    // Messages accumulate over the whole test, hence one completion message for each of the four
    // tools.
    EXPECT_EQ(dialogos.messages(), QStringList(4, kConcluida));
}

TEST_F(ExameOs, AThousandLinesOfOnePrefixAreOneRun) {
    QList<QByteArray> linhas;
    // The lines run from 5000 to 5999 in their second field and differ nowhere in the first six
    // characters, quotes included. Comparing more of the line than that would give many runs
    // instead of one.
    for (int i = 0; i < 1000; ++i) linhas << "\"2032\"," + QByteArray::number(5000 + i) + ",\"x\"";
    Aplica(w->Button6, linhas);
    // The number before the arrow counts runs from zero, while the total below counts them from
    // one: run 0000 and "1 registros captados" agree.
    EXPECT_EQ(LinhasDe(w->Memo3), QStringList({QStringLiteral("0000 -> \"2032\""), QStringLiteral("1000 registros lidos"),
                                               QStringLiteral("1 registros captados")}));
    EXPECT_EQ(dialogos.messages(), QStringList({kConcluida}));
}

// A field holding a line break: its second half is a line of its own.
const QList<QByteArray> kQuebrado = {
    "\"1000\",\"3.1\",\"3.2\",\"2021-03-05 10:00:00\",5",
    "\"2321\",\"cod\",\"desc\"",
    "\"2322\",7,\"linha um",
    "continua\",8",
    "\"2322\",9,\"x\"",
};

TEST_F(ExameOs, ALineBreakInAFieldIsItsOwnRunAndIrregularUnderTheLastKnownCode) {
    Aplica(w->Button6, kQuebrado);
    // The key of a run is the first six characters of the line as they stand, so "continua" shows
    // as contin. The broken line also splits the 2322 lines into two runs, 0002 and 0004, since
    // only neighbouring lines are joined.
    EXPECT_EQ(LinhasDe(w->Memo3),
              QStringList({QStringLiteral("0000 -> \"1000\""), QStringLiteral("0001 -> \"2321\""),
                           QStringLiteral("0002 -> \"2322\""), QStringLiteral("0003 -> contin"),
                           QStringLiteral("0004 -> \"2322\""), QStringLiteral("5 registros lidos"),
                           QStringLiteral("5 registros captados")}));
    w->BitBtn12->click();
    // This tool writes to Memo2, so the picture is taken with a result of its own on the sheet
    // opened just before.
    Aplica(w->Button9, kQuebrado);
    Fotografa(w.get(), QStringLiteral("os_folha1"));
    Aplica(w->Button7, kQuebrado);
    // The columns are the line number from one, the entry number from zero, the last known code
    // and the code found. The code is taken after skipping one character, where the quote normally
    // stands, so "continua" gives onti.
    EXPECT_EQ(LinhasDe(w->Memo3), QStringList({QStringLiteral("000004 0000 - 2322 -> onti"),
                                               QStringLiteral("5 registros lidos"), QStringLiteral("1 registros captados")}));
}

TEST_F(ExameOs, OnlyIrregularListsARunOfUnknownCodesOnceAndNothingWhenAllAreKnown) {
    // Besides the header 1000 and the codes ending in 1, those ending in 2 or 9 within a table's
    // range count as known: 2022, 2029, 2392 and 2399 all pass.
    Aplica(w->Button7, {"\"1000\",\"a\",\"b\",\"c\",1", "\"2021\",\"x\"", "\"2022\",1", "\"2029\",1", "\"2391\",\"y\"",
                        "\"2392\",2", "\"2399\",1"});
    EXPECT_EQ(LinhasDe(w->Memo3), QStringList({QStringLiteral("7 registros lidos"), QStringLiteral("0 registros captados")}));

    // 2401 is past the last table; 2020 is no code of any table; the second
    // run of 9999 follows the last listed code and is not listed again.
    Aplica(w->Button7, {"\"2031\",\"x\"", "\"2401\",1", "\"2401\",2", "\"2032\",5", "\"2020\",1", "\"9999\",1",
                        "\"2032\",6", "\"9999\",2"});
    EXPECT_EQ(LinhasDe(w->Memo3),
              QStringList({QStringLiteral("000002 0000 - 2031 -> 2401"), QStringLiteral("000005 0001 - 2032 -> 2020"),
                           QStringLiteral("000006 0002 - 2032 -> 9999"), QStringLiteral("8 registros lidos"),
                           QStringLiteral("3 registros captados")}));
}

TEST_F(ExameOs, TitlesListTheHeaderLineOfEachTable) {
    Aplica(w->Button9, {"\"1000\",\"a\",\"b\",\"c\",1", "\"2021\",\"a\"", "\"2022\",1", "\"2029\",1", "\"2031\",\"b\"",
                        "\"2032\",5001", "\"2321\",\"c\"", "\"2322\",7"});
    // Of the eight lines only 2, 5 and 7 are listed, those whose code ends in 1; the header 1000
    // and the detail codes 2022, 2029, 2032 and 2322 are counted as read only. The whole line
    // follows the arrow, quotes included.
    EXPECT_EQ(LinhasDe(w->Memo2),
              QStringList({QStringLiteral("000002 0000 - 2021 -> \"2021\",\"a\""),
                           QStringLiteral("000005 0001 - 2031 -> \"2031\",\"b\""),
                           QStringLiteral("000007 0002 - 2321 -> \"2321\",\"c\""), QStringLiteral("8 registros lidos"),
                           QStringLiteral("3 registros captados")}));
}

TEST_F(ExameOs, TheCodeAndCaptionListsReplaceTheirMemos) {
    w->Memo2->setPlainText(QStringLiteral("antes"));
    w->Button8->click();
    const QStringList codigos = LinhasDe(w->Memo2);
    ASSERT_EQ(codigos.size(), 38);
    EXPECT_EQ(codigos.first(), QStringLiteral("2021"));
    EXPECT_EQ(codigos.at(1), QStringLiteral("2031"));
    EXPECT_EQ(codigos.last(), QStringLiteral("2391"));
    w->Button12->click();
    const QStringList titulos = LinhasDe(w->Memo3);
    ASSERT_EQ(titulos.size(), 38);
    EXPECT_EQ(titulos.first(), QStringLiteral("2021 - tipo_acao_fiscal"));
    EXPECT_EQ(titulos.at(1), QStringLiteral("2031 - ordem_servico"));
    EXPECT_EQ(titulos.last(), QStringLiteral("2391 - roteiro_cargo"));
    // These two lists need no file, so no open dialog is answered, and they finish without the
    // completion message of the listing tools.
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(ExameOs, VersionShowsTheFirstHeaderAndStops) {
    Aplica(w->Button10, {"\"1000\",\"3.1\",\"3.2\",\"2021-03-05 10:00:00\",12", "\"2021\",\"a\"",
                         "\"1000\",\"9\",\"9\",\"9\",9"});
    // Had reading gone on to the third line, the values 9 of the second header would appear here.
    // Quotes are removed from the fields.
    EXPECT_EQ(LinhasDe(w->Memo3),
              QStringList({QStringLiteral("CODIGO DO REGISTRO: 1000"), QStringLiteral("VERSAO 1: 3.1"),
                           QStringLiteral("VERSÃO 2: 3.2"), QStringLiteral("DATA E HORA: 2021-03-05 10:00:00"),
                           QStringLiteral("QUANTIDADE: 12")}));
    EXPECT_TRUE(dialogos.messages().isEmpty());

    // A header further down is found; a file without one leaves the memo empty.
    Aplica(w->Button10, {"\"2021\",\"a\"", "\"1000\",\"4\",\"5\",\"6\",7"});
    EXPECT_EQ(LinhasDe(w->Memo3).last(), QStringLiteral("QUANTIDADE: 7"));
    Aplica(w->Button10, {"\"2021\",\"a\"", "\"2022\",1"});
    // The memo held the previous header, so an empty memo shows that it is cleared even when no
    // header turns up.
    EXPECT_TRUE(LinhasDe(w->Memo3).isEmpty());
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(ExameOs, VersionNamesAShortHeaderAndAFileThatCannotBeOpened) {
    Aplica(w->Button10, {"\"1000\",\"3.1\",\"3.2\",\"2021-03-05\""});
    // The header has four fields instead of five. The lines are written one by one, so the four
    // found remain in the memo when the missing fifth raises the error.
    EXPECT_EQ(LinhasDe(w->Memo3), QStringList({QStringLiteral("CODIGO DO REGISTRO: 1000"), QStringLiteral("VERSAO 1: 3.1"),
                                               QStringLiteral("VERSÃO 2: 3.2"), QStringLiteral("DATA E HORA: 2021-03-05")}));
    ASSERT_EQ(dialogos.messages().size(), 1);
    // Only the start is compared, which leaves the error text after the line break free to change.
    EXPECT_TRUE(dialogos.messages().at(0).startsWith(QStringLiteral("erro em TFrImportaOs::Button10Click:\n")));

    const QString ausente = pasta.file(QStringLiteral("nao_existe.OS"));
    w->Memo3->setPlainText(QStringLiteral("antes"));
    dialogos.answerOpenFile(ausente);
    w->Button10->click();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("arquivo [") + ausente + QStringLiteral("] não pode ser aberto"));
    // The memo is cleared only once the file has been opened; a failed open keeps the old text.
    EXPECT_EQ(LinhasDe(w->Memo3), QStringList({QStringLiteral("antes")}));
}

TEST_F(ExameOs, CancellingTheOpenDialogChangesNothing) {
    for (QPushButton* b : {w->Button6, w->Button7, w->Button9, w->Button10, w->Button11}) {
        // Both memos are refilled on each pass, so a change is caught under the button that made
        // it.
        w->Memo2->setPlainText(QStringLiteral("m2"));
        w->Memo3->setPlainText(QStringLiteral("m3"));
        dialogos.answerOpenFile(QString());
        b->click();
        EXPECT_EQ(w->Memo2->toPlainText(), QStringLiteral("m2"));
        EXPECT_EQ(w->Memo3->toPlainText(), QStringLiteral("m3"));
    }
    EXPECT_TRUE(dialogos.messages().isEmpty());
}

TEST_F(ExameOs, TheSummaryGroupsEveryMainLineUnderItsTableCaption) {
    Aplica(w->Button11, {"\"1000\",\"3.1\",\"3.2\",\"d\",5", "\"2031\",\"ordem\"", "\"2032\",5001", "\"2032\",5002",
                         "\"2161\",\"x\"", "\"2162\",1", "\"20", "\"2032\",5003"});
    EXPECT_EQ(w->Label7->text(), arquivo);
    EXPECT_EQ(LinhasDe(w->Memo13),
              QStringList({QString(), QString(), QStringLiteral("000001 0000 - 1000 -> \"1000\",\"3.1\",\"3.2\",\"d\",5"),
                           QString(), QStringLiteral("2031 - ordem_servico"),
                           QStringLiteral("000003 0001 - 2032 -> \"2032\",5001"),
                           QStringLiteral("000004 0002 - 2032 -> \"2032\",5002"), QString(),
                           QStringLiteral("2161 - contribuinte_inscrito"), QStringLiteral("000006 0003 - 2162 -> \"2162\",1"),
                           QString(), QString(), QStringLiteral("000007 0004 - 20 -> \"20"), QString(),
                           QStringLiteral("2031 - ordem_servico"), QStringLiteral("000008 0005 - 2032 -> \"2032\",5003"),
                           QStringLiteral("8 registros lidos"), QStringLiteral("6 registros captados")}));
    // The tool switches the pages itself: no button that opens the sheet was pressed before.
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->Folha2);
    EXPECT_EQ(dialogos.messages(), QStringList({kConcluida}));
}

TEST_F(ExameOs, TheSelectionPageMovesItemsBetweenSortedLists) {
    w->BitBtn1Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet5);
    ASSERT_EQ(w->ListBox3->count(), 38);
    EXPECT_EQ(w->ListBox4->count(), 0);

    // Nothing selected: nothing moves.
    w->ListBox3->clearSelection();
    w->Button13->click();
    EXPECT_EQ(w->ListBox4->count(), 0);

    // The last item is moved before the first, so the expected order below can come only from
    // sorting, not from the order of insertion. Removing row 37 leaves row 0 in place.
    w->ListBox3->setCurrentRow(37);  // 2391 - roteiro_cargo
    w->Button13->click();
    w->ListBox3->setCurrentRow(0);  // 2021 - tipo_acao_fiscal
    w->Button13->click();
    EXPECT_EQ(Itens(w->ListBox4),
              QStringList({QStringLiteral("2021 - tipo_acao_fiscal"), QStringLiteral("2391 - roteiro_cargo")}));
    EXPECT_EQ(w->ListBox3->count(), 36);
    w->ListBox4->setCurrentRow(1);
    w->Button14->click();
    EXPECT_EQ(Itens(w->ListBox4), QStringList({QStringLiteral("2021 - tipo_acao_fiscal")}));
    EXPECT_EQ(Itens(w->ListBox3).last(), QStringLiteral("2391 - roteiro_cargo"));

    w->BitBtn18->click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet1);
}

TEST_F(ExameOs, MainMovesTheMainCaptionsOnce) {
    w->BitBtn1Click();
    w->Button16->click();
    QStringList prefixos;
    for (const QString& t : Itens(w->ListBox4)) prefixos << t.left(4);
    EXPECT_EQ(prefixos, QStringList({"2031", "2041", "2111", "2121", "2161", "2171", "2251", "2261", "2271", "2281",
                                     "2321", "2331", "2341", "2351"}));
    EXPECT_EQ(w->ListBox3->count(), 24);
    for (const QString& t : Itens(w->ListBox3)) EXPECT_FALSE(prefixos.contains(t.left(4))) << t.toStdString();
    // A second press finds no main caption left on the left side, so the counts stay at 14 and 24
    // and no item is doubled.
    w->Button16->click();
    EXPECT_EQ(w->ListBox4->count(), 14);
    EXPECT_EQ(w->ListBox3->count(), 24);

    // The last item of the left list a main caption.
    w->ListBox3->clear();
    w->ListBox4->clear();
    // The made-up texts after the codes show that the choice goes by the leading code, not by the
    // full caption. With the match in the last row, removing it while walking the list must not
    // reach past the new end.
    w->ListBox3->addItems({QStringLiteral("2021 - a"), QStringLiteral("2351 - b")});
    w->Button16->click();
    EXPECT_EQ(Itens(w->ListBox3), QStringList({QStringLiteral("2021 - a")}));
    EXPECT_EQ(Itens(w->ListBox4), QStringList({QStringLiteral("2351 - b")}));
    // "Importa OS" reads nothing and changes nothing.
    w->Button15->click();
    EXPECT_EQ(Itens(w->ListBox4), QStringList({QStringLiteral("2351 - b")}));
}

}  // namespace
