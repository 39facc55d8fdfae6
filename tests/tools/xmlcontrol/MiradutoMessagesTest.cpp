// The message window with its two saved files, and the error window.

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "text/TextoNaJanela.h"
#include "tools/xmlcontrol/TFrMensMiraduto.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace miradutoteste;

namespace {

// Drives the message window and the error window through their own widgets and compares what they
// show, save and return. Prepara fills a window and comes back, so most cases read the grid and
// the memo right after it; Execute and MostraErroLista hold the caller until the window closes, so
// those cases queue the closing action on a timer beforehand. A ScriptedDialogs installed by a
// DialogsScope supplies file names and Yes or No answers and records the messages and questions
// raised. The grid is flattened to one "number|text" string per row, so a single comparison covers
// cell texts, row order and row count.
QStringList Grade(const QTableWidget* g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        const QTableWidgetItem* a = g->item(i, 0);
        const QTableWidgetItem* b = g->item(i, 1);
        r << (a ? a->text() : QString()) + QLatin1Char('|') + (b ? b->text() : QString());
    }
    return r;
}

// The last entry holds a comma, apostrophes and double quotes: the grid has to show it unchanged,
// while the second saved file has to quote it.
const QStringList kSql = {"SELECT *", "FROM A3_TEXTOXML", "WHERE CHAVE = 'a,\"b\"'"};

}  // namespace

TEST(MiradutoMessages, LinesAreNumberedFromOneOnTheLinesPage) {
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    miraduto::TFrMensMiraduto m;
    m.Prepara(QStringLiteral("erro na rotina Tdmarquivos::CsEmpresas: falhou"), kSql);
    EXPECT_EQ(Grade(m.StringGrid1), (QStringList{"1|SELECT *", "2|FROM A3_TEXTOXML", "3|WHERE CHAVE = 'a,\"b\"'"}));
    EXPECT_EQ(m.StringGrid1->columnWidth(1), 1000);
    EXPECT_EQ(m.PageControl1->ActivePage(), m.TabSheet2);
    EXPECT_EQ(m.Memo1->toPlainText(), QStringLiteral("erro na rotina Tdmarquivos::CsEmpresas: falhou"));
    EXPECT_EQ(m.windowTitle(), Rotinasgerais::TextoVersao());

    // A later call shows nothing of the earlier one; an empty list leaves
    // one empty row.
    m.Prepara(QStringLiteral("outro"), {});
    // Grade gives "|" both for empty cells and for cells that have no item, so this settles the
    // row count and the lack of text, not which of the two it is.
    EXPECT_EQ(Grade(m.StringGrid1), QStringList{"|"});
    EXPECT_EQ(m.Memo1->toPlainText(), QStringLiteral("outro"));

    miraduto::TFrExibeErro e;
    e.Prepara(QStringLiteral("falha"), kSql);
    EXPECT_EQ(Grade(e.StringGrid1), (QStringList{"1|SELECT *", "2|FROM A3_TEXTOXML", "3|WHERE CHAVE = 'a,\"b\"'"}));
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet2);
    // isVisibleTo asks whether the widget would appear if its window were shown, so it works here,
    // where no window has been shown; isVisible would be false for every widget.
    EXPECT_FALSE(e.Button1->isVisibleTo(&e)) << "the error window has nothing to save";
    EXPECT_TRUE(e.BitBtn1->isVisibleTo(&e)) << "the error window has its way out";
    EXPECT_TRUE(m.Panel2->isVisibleTo(&m));
}

// A message of a million characters and a statement of a million lines
// are laid out cut, what was left out said, in both windows.
TEST(MiradutoMessages, AMessageAndLinesOfMegabytesAreLaidOutCut) {
    // Six characters of "erro: " plus a million make the 1000006 that the note at the end of the
    // cut text has to state.
    const QString mensagem = QStringLiteral("erro: ") + QString(1000000, QLatin1Char('x'));
    QStringList linhas;
    for (int i = 1; i <= 1000000; ++i) linhas << QStringLiteral("linha %1").arg(i);
    miraduto::TFrMensMiraduto m;
    miraduto::TFrExibeErro e;
    // Each call goes through the window's own type, while the checks reach the widgets through the
    // common base; the two arrays are paired by index and must keep the same order.
    const std::function<void()> prepara[] = {[&] { m.Prepara(mensagem, linhas); }, [&] { e.Prepara(mensagem, linhas); }};
    TFrMensBrevanton2* janelas[] = {&m, &e};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(janelas[k]->objectName().toStdString());
        prepara[k]();
        const QString memo = janelas[k]->Memo1->toPlainText();
        // The note "… (1000006 caracteres)" is 22 characters long, so it fits in the 30 allowed
        // beyond the cut width.
        EXPECT_LE(memo.size(), text::kLarguraDaLinhaNaJanela + 30);
        EXPECT_TRUE(memo.endsWith(QStringLiteral("… (1000006 caracteres)"))) << memo.right(40).toStdString();
        const QTableWidget* g = janelas[k]->StringGrid1;
        // The extra row is the one that says how many lines were left out.
        ASSERT_EQ(g->rowCount(), text::kLinhasNaJanela + 1);
        const int cabeca = text::kLinhasNaJanela - text::kLinhasDoFimNaJanela;
        // The slice takes the last row of the head, the note and the first row of the tail. The
        // head ends at 4500 and the tail runs from 999501 to 1000000, 500 lines, so 5000 are shown
        // and 1000000 - 5000 = 995000 are counted as left out. The note's row has no number.
        EXPECT_EQ(Grade(g).mid(cabeca - 1, 3),
                  (QStringList{QStringLiteral("4500|linha 4500"), QStringLiteral("|… (mais 995000 linhas)"),
                               QStringLiteral("999501|linha 999501")}));
        EXPECT_EQ(Grade(g).last(), QStringLiteral("1000000|linha 1000000"));
    }
}

// What the window shows is bounded; "Salvar" writes the whole of what it
// was given: a message of a million lines and a statement of a million.
TEST(MiradutoMessages, SaveWritesEveryLineGivenWhateverTheWindowShows) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    QStringList linhas;
    // The expected bytes are built in the same loop as the input: the message file has plain
    // lines, the lines file has number, comma and quoted text, and both end each line with CR LF
    // although the message itself is joined with LF alone.
    QByteArray mensagemNoArquivo, linhasNoArquivo;
    for (int i = 1; i <= 1000000; ++i) {
        linhas << QStringLiteral("linha %1").arg(i);
        mensagemNoArquivo += "linha " + QByteArray::number(i) + "\r\n";
        linhasNoArquivo += QByteArray::number(i) + ",\"linha " + QByteArray::number(i) + "\"\r\n";
    }
    miraduto::TFrMensMiraduto m;
    m.Prepara(linhas.join(QLatin1Char('\n')), linhas);
    // The whole message is nearly 12.9 million characters, so this bound proves that the memo
    // holds only part of it and that the complete file checked below cannot have come from the
    // memo's text.
    ASSERT_LT(m.Memo1->toPlainText().size(), 200000) << "the window shows the message in part";
    // The name is given without an extension; the saved names still come out as erro1.txt and
    // erro2.txt.
    d.answerSaveFile(pasta.file(QStringLiteral("erro")));
    m.Button1->click();
    EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('\n');
    // Compared inside EXPECT_TRUE, so a failure prints no more than false instead of two texts of
    // many megabytes.
    EXPECT_TRUE(Le(pasta.file(QStringLiteral("erro1.txt"))) == mensagemNoArquivo);
    EXPECT_TRUE(Le(pasta.file(QStringLiteral("erro2.txt"))) == linhasNoArquivo);
}

TEST(MiradutoMessages, SaveWritesTheMessageAndTheLinesBesideTheChosenName) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    miraduto::TFrMensMiraduto m;
    m.Prepara(QStringLiteral("primeira linha\nsegunda"), kSql);
    // With an extension given, the digit goes before it: erro.txt leads to erro1.txt and
    // erro2.txt.
    d.answerSaveFile(pasta.file(QStringLiteral("erro.txt")));
    m.Button1->click();

    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("erro.txt")))) << "the chosen file itself is not written";
    EXPECT_EQ(Le(pasta.file(QStringLiteral("erro1.txt"))), QByteArray("primeira linha\r\nsegunda\r\n"));
    // The text is wrapped in quotes so that its comma does not split the field, and each quote
    // inside is doubled: 'a,"b"' is saved as 'a,""b""'. The number stays unquoted.
    EXPECT_EQ(Le(pasta.file(QStringLiteral("erro2.txt"))),
              QByteArray("1,\"SELECT *\"\r\n2,\"FROM A3_TEXTOXML\"\r\n3,\"WHERE CHAVE = 'a,\"\"b\"\"'\"\r\n"));
    EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('\n');

    EXPECT_TRUE(d.questions().isEmpty()) << "no file of those names was there";

    // The files written are the ones asked about: a No to the second leaves
    // both as they were.
    m.Prepara(QStringLiteral("x"), {});
    const QString um = QDir::toNativeSeparators(pasta.file(QStringLiteral("erro1.txt")));
    const QString dois = QDir::toNativeSeparators(pasta.file(QStringLiteral("erro2.txt")));
    d.answerSaveFile(pasta.file(QStringLiteral("erro.txt")));
    // Answers are used in the order of the questions: Yes goes to erro1.txt, No to erro2.txt.
    d.answerYes().answerNo();
    m.Button1->click();
    EXPECT_EQ(d.questions(), (QStringList{"arquivo [" + um + "] já existe. Sobreescreve sobre ele?",
                                          "arquivo [" + dois + "] já existe. Sobreescreve sobre ele?"}));
    // The old text after a Yes for this very file shows that both questions come before the first
    // write; writing straight after each Yes would have left "x" here.
    EXPECT_EQ(Le(um), QByteArray("primeira linha\r\nsegunda\r\n"));
    // The first 12 bytes are enough to recognise the old content, since the empty list would have
    // started the file with a comma.
    EXPECT_EQ(Le(dois).left(12), QByteArray("1,\"SELECT *\""));

    // An empty list: one line holding a comma; Yes to both replaces them.
    d.clear();
    d.answerSaveFile(pasta.file(QStringLiteral("erro.txt")));
    d.answerYes().answerYes();
    m.Button1->click();
    // The recorded questions were cleared before this save, so the two counted are its own, one
    // for each file left by the first save.
    EXPECT_EQ(d.questions().size(), 2);
    EXPECT_EQ(Le(um), QByteArray("x\r\n"));
    // The single empty row has no number, and its empty text gets no quotes, so only the comma and
    // the line end remain.
    EXPECT_EQ(Le(dois), QByteArray(",\r\n"));

    // Cancelled: nothing written.
    QFile::remove(pasta.file(QStringLiteral("erro1.txt")));
    // An empty name stands for a dialog closed without a choice.
    d.answerSaveFile(QString());
    m.Button1->click();
    // erro1.txt existed until it was removed just above, so finding it absent means that the
    // cancelled save did not write it again.
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("erro1.txt"))));
}

TEST(MiradutoMessages, FilesThatCannotBeWrittenAreReported) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    miraduto::TFrMensMiraduto m;
    m.Prepara(QStringLiteral("mensagem"), kSql);

    // A folder that does not exist: the first file fails and ends the save.
    const QString longe = pasta.file(QStringLiteral("nao/existe/erro.txt"));
    d.answerSaveFile(longe);
    m.Button1->click();
    // Exactly one message: had the save gone on to erro2.txt in the same absent folder, there
    // would be a second.
    ASSERT_EQ(d.messages().size(), 1);
    // The message names the file that was to be written, not the name picked in the dialog.
    EXPECT_TRUE(d.messages()[0].contains(QStringLiteral("erro1.txt"))) << d.messages()[0];
    EXPECT_TRUE(d.messages()[0].endsWith(QStringLiteral(": o arquivo ou a pasta dele não existe"))) << d.messages()[0];

    // The second file's name taken by a folder: the first is written, the
    // second reported.
    d.clear();
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("erro2.txt")));
    d.answerSaveFile(pasta.file(QStringLiteral("erro.txt")));
    // One Yes is enough: erro1.txt does not exist yet after the failed save, so only the name
    // taken by the folder can raise a question.
    d.answerYes();
    m.Button1->click();
    // The first file stays on disk although the second fails; a save in two files is not undone as
    // a whole.
    EXPECT_EQ(Le(pasta.file(QStringLiteral("erro1.txt"))), QByteArray("mensagem\r\n"));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.messages()[0].contains(QStringLiteral("erro2.txt"))) << d.messages()[0];
}

TEST(MiradutoMessages, EscAndCloseButtonCloseTheWindows) {
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    miraduto::TFrMensMiraduto m;
    // Queued before Execute, which does not return until the window closes; a key sent after that
    // call would never be reached. The zero timer fires once the window's event loop is running.
    QTimer::singleShot(0, &m, [&m] { QTest::keyClick(&m, Qt::Key_Escape); });
    m.Execute(QStringLiteral("texto"), kSql);
    EXPECT_EQ(m.result(), QDialog::Rejected);
    EXPECT_FALSE(m.isVisible());

    // The same window object is run a second time, so closing it must leave it fit to be shown
    // again.
    QTimer::singleShot(0, &m, [&m] { m.BitBtn1->click(); });
    m.Execute(QStringLiteral("texto"), kSql);
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.BitBtn1->text(), QStringLiteral("Fecha&r"));

    miraduto::TFrExibeErro e;
    QTimer::singleShot(0, &e, [&e] { QTest::keyClick(&e, Qt::Key_Escape); });
    e.MostraErroLista(QStringLiteral("texto"), kSql);
    EXPECT_FALSE(e.isVisible());
}

// The closing message of an import that follows an interrupted one ends in
// a line longer than the window: the message opens at its first line, at
// the left, the long line wrapped, so no line's start is cut off.
TEST(MiradutoMessages, AMessageWithALongLastLineOpensAtItsStartWithTheLinesWrapped) {
    ui::ScriptedDialogs d;
    ui::DialogsScope escopo(d);
    const QString anterior = QStringLiteral("importação da pasta C:\\AUDITORIAS\\2019\\CONTRIBUINTE 11222333000181\\XML "
                                            "RECEBIDOS DO CONTADOR\\ENTRADAS E SAIDAS, iniciada em 12/03/2019 às 10:20:30");
    const QString texto = miraduto::TextoResumoImportacao(12, 3, 1, 8, 0, true, anterior);
    // Guards the premise: if the summary stopped ending in the long sentence about the earlier
    // import, the scroll checks below would pass without testing anything.
    ASSERT_TRUE(texto.endsWith(QStringLiteral("contam nesta como já importados")));
    // Each case makes its window, lets the given function look at the memo while the window is up,
    // and then closes it.
    const struct {
        const char* janela;
        std::function<void(std::function<void(QPlainTextEdit*)>)> mostra;
    } casos[] = {
        {"message window",
         [&](std::function<void(QPlainTextEdit*)> olha) {
             miraduto::TFrMensMiraduto m;
             // The comma operator fixes the order: the memo is inspected first, then reject ends
             // Execute. Capturing by reference is sound because Execute returns only after that,
             // while the locals still exist.
             QTimer::singleShot(0, &m, [&] { olha(m.Memo1), m.reject(); });
             m.Execute(texto, {QStringLiteral("C:\\XML\\a.xml: não registrável (sem protNFe)")});
         }},
        {"error window",
         [&](std::function<void(QPlainTextEdit*)> olha) {
             miraduto::TFrExibeErro e;
             QTimer::singleShot(0, &e, [&] { olha(e.Memo1), e.reject(); });
             e.MostraErroLista(texto, kSql);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        bool visto = false;
        // Every reading starts at -1, which differs from the 0 expected of each, so one that was
        // not taken cannot pass.
        int horizontal = -1, alem = -1, vertical = -1, primeiraLinha = -1, noInicio = -1;
        c.mostra([&](QPlainTextEdit* memo) {
            visto = true;
            horizontal = memo->horizontalScrollBar()->value();
            // A maximum of 0 means that there is nothing to scroll to, which a value of 0 alone
            // would not show.
            alem = memo->horizontalScrollBar()->maximum();
            vertical = memo->verticalScrollBar()->value();
            // The text position under the top left corner of the view. Block 0 alone would also
            // fit a view that starts at a wrapped continuation of the first line; position 0
            // within the block rules that out.
            const QTextCursor topo = memo->cursorForPosition(QPoint(1, 1));
            primeiraLinha = topo.blockNumber();
            noInicio = topo.positionInBlock();
        });
        // The readings mean something only if the timer fired while the window was up, so the test
        // stops here otherwise.
        ASSERT_TRUE(visto);
        EXPECT_EQ(horizontal, 0) << "scrolled to the right";
        EXPECT_EQ(alem, 0) << "a line runs past the window instead of wrapping";
        EXPECT_EQ(vertical, 0);
        EXPECT_EQ(primeiraLinha, 0) << "the first line on top";
        EXPECT_EQ(noInicio, 0) << "the first line from its start";
    }
}
