// The NCM tool's message window: the lines of a failed statement numbered
// in its grid, and "Salvar" writing the message, the separator and the
// numbered lines to a text file, asking before it replaces one and saying
// when it cannot write.

#include "TestSupport.h"
#include "tools/ncm/Libncm_geral.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using zelmonte::TFrMensZelmonte;

// Le compares bytes exactly: the file is opened without text translation, so CR LF endings stay
// visible. A file that cannot be opened reads as "<ausente>", which keeps a missing file apart
// from an empty one.
QByteArray Le(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

class NcmMensagem : public ::testing::Test {
protected:
    // MostraModal is replaced by a counter, so Execute returns at once instead of waiting for a
    // user; the window keeps its contents and its buttons can then be clicked from the test.
    NcmMensagem() {
        janela.MostraModal = [this] {
            ++mostras;
            return 0;
        };
    }
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    // Holds a reference to dialogos, so it has to be declared after it and is destroyed before it.
    ui::DialogsScope escopo{dialogos};
    TFrMensZelmonte janela;
    int mostras = 0;
};

TEST_F(NcmMensagem, TwelveLinesAreNumberedInTheGridAndWithFourDigitsInTheSavedFile) {
    QStringList linhas;
    for (int i = 1; i <= 12; ++i) linhas << QString("linha %1").arg(i);
    janela.Execute("erro", linhas);
    EXPECT_EQ(mostras, 1);
    EXPECT_EQ(janela.windowTitle(), zelmonte::TextoTituloJanela());
    ASSERT_EQ(janela.StringGrid1->rowCount(), 12);
    // Rows count from 0 and the shown numbers from 1: row 0 carries "1" and row 11 carries "12".
    // Column 0 is the number, column 1 the text.
    EXPECT_EQ(janela.StringGrid1->item(0, 0)->text(), "1");
    EXPECT_EQ(janela.StringGrid1->item(11, 0)->text(), "12");
    EXPECT_EQ(janela.StringGrid1->item(11, 1)->text(), "linha 12");
    EXPECT_EQ(janela.StringGrid1->columnWidth(1), 1000);

    // The name is given without an extension; the file is read back as erro.txt.
    dialogos.answerSaveFile(pasta.file("erro"));
    janela.Button1->click();
    QByteArray esperado = "erro\r\n\r\n\r\n" + QByteArray(35, '-') + "\r\n\r\n";
    // The number is padded to four digits with zeros: 1 gives "0001 linha 1", 12 gives "0012 linha
    // 12".
    for (int i = 1; i <= 12; ++i) esperado += QString("%1 linha %2\r\n").arg(i, 4, 10, QChar('0')).arg(i).toLatin1();
    EXPECT_EQ(Le(pasta.file("erro.txt")), esperado);
}

TEST_F(NcmMensagem, AMessageOfThreeLinesIsSavedAsThreeLinesBeforeTheSeparator) {
    // The message's bare line feeds must come out as CR LF in the file.
    janela.Execute("primeira\nsegunda\nterceira", {"SELECT *", "FROM X"});
    // The name's extension gives way to .txt.
    dialogos.answerSaveFile(pasta.file("erro.log"));
    janela.Button1->click();
    EXPECT_FALSE(QFile::exists(pasta.file("erro.log")));
    EXPECT_EQ(Le(pasta.file("erro.txt")), "primeira\r\nsegunda\r\nterceira\r\n\r\n\r\n" + QByteArray(35, '-') +
                                              "\r\n\r\n0001 SELECT *\r\n0002 FROM X\r\n");
}

TEST_F(NcmMensagem, AnEmptyListWritesTheMessageAndTheSeparatorOnly) {
    janela.Execute("sem linhas", {});
    dialogos.answerSaveFile(pasta.file("vazio.txt"));
    janela.Button1->click();
    // With no lines the file still ends in the blank line that follows the 35 hyphens.
    EXPECT_EQ(Le(pasta.file("vazio.txt")), "sem linhas\r\n\r\n\r\n" + QByteArray(35, '-') + "\r\n\r\n");
}

TEST_F(NcmMensagem, AnExistingFileIsReplacedOnlyOnYesAndAnUnwritableFolderIsReported) {
    janela.Execute("erro", {"SELECT 1"});
    const QString arquivo = pasta.file("antigo.txt");
    {
        // The inner block closes the file, so its text is on disk before the window looks for it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("guardado");
    }
    // Answers are queued in the order they are asked for: first the file name, then the question
    // about replacing it.
    dialogos.answerSaveFile(arquivo).answerNo();
    janela.Button1->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"arquivo [" + arquivo + "] já existe. Sobreescreve sobre ele?"});
    EXPECT_EQ(Le(arquivo), "guardado");

    dialogos.clear();
    dialogos.answerSaveFile(arquivo).answerYes();
    janela.Button1->click();
    EXPECT_TRUE(Le(arquivo).endsWith("0001 SELECT 1\r\n"));

    // Clearing drops what the earlier rounds recorded; the count of one message below depends on
    // it.
    dialogos.clear();
    // Neither folder is created, so opening the file fails. Only the start of the message is
    // compared, up to the colon before the reason.
    const QString semPasta = pasta.file("nao/existe/erro.txt");
    dialogos.answerSaveFile(semPasta);
    janela.Button1->click();
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().startsWith("Não foi possível gravar o arquivo " + semPasta + ": "))
        << dialogos.messages().first().toStdString();
    EXPECT_FALSE(QFile::exists(semPasta));
}

TEST_F(NcmMensagem, EscAndFecharCloseTheWindow) {
    // Closing is what is tested here, so the counting stub gives way to the real modal loop.
    janela.MostraModal = [this] { return janela.exec(); };
    for (const bool esc : {true, false}) {
        // Queued before Execute because Execute blocks until the window closes; the zero timer
        // fires once the modal loop is running. If neither way closed the window, the test would
        // hang here.
        QTimer::singleShot(0, &janela, [this, esc] {
            if (esc)
                QTest::keyClick(&janela, Qt::Key_Escape);
            else
                janela.BitBtn1->click();
        });
        janela.Execute("erro", {"SELECT 1"});
        EXPECT_FALSE(janela.isVisible()) << (esc ? "Esc" : "Fecha&r");
    }
    EXPECT_EQ(janela.BitBtn1->text(), "Fecha&r");
    EXPECT_EQ(janela.Button1->text(), "Salvar");
}

}  // namespace
