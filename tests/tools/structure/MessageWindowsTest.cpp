// The error window's numbered lines and its two save files, and the
// database-kind choice.

#include "PrancheloFixture.h"

#include "tools/structure/shell/TFrDlgTipoDb.h"
#include "tools/structure/shell/TFrMensPranchelo.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

using pranchelo::TFrDlgTipoDb;
using pranchelo::TFrMensPranchelo;

namespace {

// A cell that has no item reads as an empty string, so the list keeps one entry per row and a
// missing item does not shift the ones below it.
QStringList Coluna(const QTableWidget* g, int c) {
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r) v << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return v;
}

TEST(MessageWindows, EachCallShowsExactlyItsLinesNumberedFromOne) {
    pranchelotest::Ambiente a;
    TFrMensPranchelo w;
    w.Prepara("erro 1", {"SELECT", "A.CODIGO,", "A.DESCRICAO", "FROM A_01VARIAVEIS_GR A", "ORDER BY X"});
    EXPECT_EQ(Coluna(w.StringGrid1, 0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Coluna(w.StringGrid1, 1).last(), "ORDER BY X");
    EXPECT_EQ(w.StringGrid1->columnWidth(1), 1000);
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet2);

    // The same window is used again with a shorter list. The row count has to fall from 5 to 2, so
    // a row left over from the first call would show up here.
    w.Prepara("erro 2", {"DELETE FROM T", "WHERE N = 1"});
    EXPECT_EQ(w.StringGrid1->rowCount(), 2);
    EXPECT_EQ(Coluna(w.StringGrid1, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(w.Memo1->toPlainText(), "erro 2");

    // An empty list leaves one empty row.
    w.Prepara("erro 3", {});
    EXPECT_EQ(w.StringGrid1->rowCount(), 1);
    EXPECT_EQ(Coluna(w.StringGrid1, 0), QStringList{""});
}

TEST(MessageWindows, SavingWritesTheMessageAndTheRowsIntoTwoFiles) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    TFrMensPranchelo w;
    // The message has a line break in the middle and none at its end, yet the file is expected to
    // end both lines with CR LF. The four statement lines take the quoting cases in turn: UPDATE
    // has neither blank nor quote, the second has a blank, the third has blanks and quotes, and
    // the last has an equals sign and accents but needs no quoting.
    w.Prepara("ERRO ROTINA Tdmdbapl::EnviaComandoDb: falhou\nsegunda linha",
              {"UPDATE", "A.CODIGO, A.DESCRICAO", "WHERE X = \"Q\"", "VALOR=Ação"});

    // Cancelled: nothing written.
    a.dialogos.answerSaveFile(QString());
    w.Button1Click();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

    a.dialogos.answerSaveFile(pasta.file("erro.txt"));
    w.Button1Click();
    // The chosen name, erro.txt, is not itself created. The digit goes in before the extension,
    // which gives erro1.txt for the message and erro2.txt for the rows.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), (QStringList{"erro1.txt", "erro2.txt"}));
    EXPECT_EQ(pranchelotest::Le(pasta.file("erro1.txt")),
              "ERRO ROTINA Tdmdbapl::EnviaComandoDb: falhou\r\nsegunda linha\r\n");
    // Numbers never quoted; a line with a blank or a quote is, its quotes
    // doubled; cp1252 bytes.
    EXPECT_EQ(pranchelotest::Le(pasta.file("erro2.txt")),
              QByteArray("1,UPDATE\r\n"
                         "2,\"A.CODIGO, A.DESCRICAO\"\r\n"
                         "3,\"WHERE X = \"\"Q\"\"\"\r\n"
                         "4,VALOR=A\xe7\xe3o\r\n"));
    // Neither the cancelled save nor the successful one shows a message.
    EXPECT_TRUE(a.dialogos.messages().isEmpty());
}

// What the window shows is bounded; "Salvar" writes the whole of what it
// was given, on either page: a million lines of a statement, of a message
// and of a detail text.
TEST(MessageWindows, SavingWritesEveryLineGivenWhateverTheWindowShows) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    QStringList linhas;
    QByteArray textoNoArquivo, linhasNoArquivo;
    for (int i = 1; i <= 1000000; ++i) {
        linhas << QStringLiteral("L%1").arg(i);
        textoNoArquivo += "L" + QByteArray::number(i) + "\r\n";
        linhasNoArquivo += QByteArray::number(i) + ",L" + QByteArray::number(i) + "\r\n";
    }
    const QString texto = linhas.join(QLatin1Char('\n'));
    TFrMensPranchelo w;
    // The lambdas hold the window by reference and run later, in the loop. Both cases use the same
    // window, so the second also shows that nothing from the first is left to be saved. The second
    // file differs between them: rows carry their number, a detail text does not.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        QByteArray segundo;
    } casos[] = {
        {"the statement's lines", [&] { w.Prepara(texto, linhas); }, linhasNoArquivo},
        {"a detail text", [&] { w.PreparaMensagemDetalhe(texto, texto); }, textoNoArquivo},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        // The whole message has 7,888,895 characters: a million letters, 5,888,896 digits and
        // 999,999 line breaks. If the box held all of it, a save that read the box would pass as
        // well, and the comparisons below would prove nothing.
        ASSERT_LT(w.Memo1->toPlainText().size(), 200000) << "the window shows the message in part";
        // The names r1 and r2 have no extension, so the digit is simply appended: r11.txt and
        // r12.txt would need ".txt" from the save itself, and the checks below expect exactly
        // that.
        const QString base = pasta.file(QStringLiteral("r%1").arg(++n));
        a.dialogos.answerSaveFile(base);
        // A click on the button is used here, not a direct call of Button1Click, so the connection
        // between the two is covered too.
        w.Button1->click();
        EXPECT_TRUE(a.dialogos.messages().isEmpty());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two arrays of several
        // megabytes.
        EXPECT_TRUE(pranchelotest::Le(base + "1.txt") == textoNoArquivo);
        EXPECT_TRUE(pranchelotest::Le(base + "2.txt") == c.segundo);
    }
}

TEST(MessageWindows, AFileThatCannotBeWrittenIsReported) {
    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    TFrMensPranchelo w;
    w.Prepara("erro", {"SELECT 1"});
    const struct {
        const char* caso;
        const char* ocupado;  // a folder where the file should go
        int arquivos;         // files written
    } casos[] = {{"second", "x2.txt", 1}, {"first", "y1.txt", 0}};
    for (const auto& c : casos) {
        // The messages of the previous case are dropped, so the count of one below belongs to this
        // case alone.
        a.dialogos.clear();
        // A folder that already has the file's name makes opening it for writing fail. With x2.txt
        // blocked, x1.txt is written before the failure and stays. With y1.txt blocked, the second
        // file is not written either.
        QDir(pasta.path()).mkdir(c.ocupado);
        const QString base = QString::fromLatin1(c.ocupado).left(1);
        a.dialogos.answerSaveFile(pasta.file(base)).answerYes();  // the name taken is asked about
        w.Button1Click();
        ASSERT_EQ(a.dialogos.messages().size(), 1) << c.caso;
        EXPECT_TRUE(a.dialogos.messages().first().contains(c.ocupado)) << c.caso;
        // isFile leaves out the blocking folder, which exists under one of the two names and would
        // otherwise be counted as written.
        int escritos = 0;
        for (const char* sufixo : {"1.txt", "2.txt"})
            if (QFileInfo(pasta.file(base + sufixo)).isFile()) ++escritos;
        EXPECT_EQ(escritos, c.arquivos) << c.caso;
    }
}

TEST(MessageWindows, TheKindChoiceGivesTheIndexOrMinusOneAndKeepsTheChoice) {
    TFrDlgTipoDb d;
    EXPECT_EQ(d.windowTitle(), "Tipo de Banco de Dados");
    EXPECT_EQ(d.Escolhas->buttons().size(), 9);
    EXPECT_EQ(d.Escolhas->button(3)->text(), "MsAccess");
    EXPECT_EQ(d.Escolhas->button(8)->text(), "Texto Tamanho Fixo");
    // The start value -2 is neither an index nor the -1 of a refused choice, so the later check
    // for 0 passes only if MostraModal really ran.
    int aoAbrir = -2;
    // MostraModal takes the place of the modal loop, so no user is needed. Execute turns its
    // result into the answer: Rejected gives -1, whatever button is checked.
    d.MostraModal = [&] {
        aoAbrir = d.ItemIndex();
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(d.Execute(), -1);
    EXPECT_EQ(aoAbrir, 0);

    d.MostraModal = [&] {
        aoAbrir = d.ItemIndex();
        // The choice and the confirming click happen while the dialog counts as open. The click
        // sets the dialog's result, which is why result() is read after it and handed back.
        d.Escolhas->button(3)->click();
        d.BitBtn1->click();
        return d.result();
    };
    EXPECT_EQ(d.Execute(), 3);

    d.MostraModal = [&] {
        aoAbrir = d.ItemIndex();
        d.BitBtn2->click();
        return d.result();
    };
    EXPECT_EQ(d.Execute(), -1);
    // The dialog opens on the choice confirmed last time, 3, although this run then ends in -1.
    // Refusing does not reset the choice.
    EXPECT_EQ(aoAbrir, 3);
}

TEST(MessageWindows, EscClosesTheWindowsEvenFromTheirTextBoxes) {
    TFrMensPranchelo mens;
    pranchelo::TFrExibeTexto texto;
    pranchelo::TFrExibeMensEstrut estrut;
    const struct {
        const char* janela;
        QDialog* w;
        QWidget* foco;
    } casos[] = {{"FrMensPranchelo", &mens, mens.Memo1}, {"FrExibeTexto", &texto, texto.Memo1},
                 {"FrExibeMensEstrut", &estrut, estrut.ListBox1}};
    for (const auto& c : casos) {
        c.w->show();
        QApplication::processEvents();
        c.w->activateWindow();
        c.foco->setFocus();
        // The key goes to the focused box and not to the dialog. A box that kept Esc for itself
        // would leave the window open and fail the next check.
        QTest::keyClick(c.foco, Qt::Key_Escape);
        EXPECT_FALSE(c.w->isVisible()) << c.janela;
        EXPECT_EQ(c.w->result(), QDialog::Rejected) << c.janela;
    }
    pranchelo::TFrInformaPranchelo informa;
    EXPECT_EQ(informa.Lista1.size(), 6);
    EXPECT_EQ(informa.Lista2.size(), 9);
    EXPECT_TRUE(informa.Lista1.first().startsWith("Em razão da inclusão de outras categorias de produtos na mesma situação de "));
    EXPECT_TRUE(informa.Lista3.isEmpty());
}

}  // namespace
