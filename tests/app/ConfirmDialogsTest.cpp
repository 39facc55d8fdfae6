/*
 * Checks the dialogs that guard risky actions: one that is confirmed by typing a displayed number,
 * and two that ask for a code. Some steps call the key handler directly, while the modal ones
 * queue a zero-delay timer first, whose lambda then acts inside the dialog's own event loop. Where
 * a ScriptedDialogs is installed, it answers and records the messages and password requests
 * instead of the user.
 */
#include "common/TFrPergunta.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(HighRiskQuestion, ShowsANumberAndTheQuestionAndAcceptsOnlyTheExactNumber) {
    // Declared before the scope that refers to it, so it is destroyed after it.
    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    TFrPergunta w;
    w.Prepara("voce realmente quer fazer isso");
    EXPECT_EQ(w.windowTitle(), "PERGUNTA DE ALTO RISCO");
    const QStringList lines = w.Memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "(" + w.Numero() + ")");
    // The question mark is added by the dialog; the text given to Prepara has none.
    EXPECT_EQ(lines[1], "voce realmente quer fazer isso?");
    bool ok = false;
    const int n = w.Numero().toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 32767);
    EXPECT_EQ(w.Label1->text(), QString::fromUtf8("Digite o número acima tecle <ENTER>"));

    // The comparison is of text, not of value: for 512, the entries "512 ", " 512" and "0512" are
    // all refused.
    for (const QString& wrong : {w.Numero() + " ", " " + w.Numero(), "0" + w.Numero(), QString("x")}) {
        w.Edit1->setText(wrong);
        w.Edit1KeyPress(QChar(13));
        EXPECT_NE(w.result(), QDialog::Accepted) << wrong.toStdString();
        EXPECT_EQ(w.Edit1->text(), wrong);  // kept in place for correction
    }
    // One message for each of the four wrong entries.
    EXPECT_EQ(script.messages().size(), 4);
    EXPECT_TRUE(script.messages().first().startsWith("digitou errado."));

    w.Edit1->setText(w.Numero());
    w.Edit1KeyPress('a');  // only Enter checks
    EXPECT_NE(w.result(), QDialog::Accepted);
    w.Edit1KeyPress(QChar(13));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(HighRiskQuestion, ExecuteConfirmsByTypingAndEscRefusesSilently) {
    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    TFrPergunta w;
    // Queued before Execute, which blocks until the dialog closes. Numero() is read inside the
    // lambda, so it is the number valid during that showing.
    QTimer::singleShot(0, &w, [&] {
        QTest::keyClicks(w.Edit1, w.Numero());
        QTest::keyClick(w.Edit1, Qt::Key_Return);
    });
    EXPECT_TRUE(w.Execute("apagar tudo"));

    QTimer::singleShot(0, &w, [&] { QTest::keyClick(w.Edit1, Qt::Key_Escape); });
    EXPECT_FALSE(w.Execute("apagar tudo"));
    // Covers both runs: neither the confirmation nor the Esc brought up a message.
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST(AccessCodeDialog, GivesTheTypedCodeOnlyWhenConfirmed) {
    TFrDlgXmlSenha w;
    EXPECT_EQ(w.Edit1->echoMode(), QLineEdit::Password);
    QTimer::singleShot(0, &w, [&] {
        QTest::keyClicks(w.Edit1, "Segredo1");
        w.BitBtn1->click();
    });
    EXPECT_EQ(w.PedeSenha(), "Segredo1");

    // Reuses the same window, so a code left from the first showing would be seen here.
    QTimer::singleShot(0, &w, [&] {
        EXPECT_TRUE(w.Edit1->text().isEmpty());  // every showing starts empty
        QTest::keyClicks(w.Edit1, "digitado");
        w.BitBtn2->click();
    });
    EXPECT_EQ(w.PedeSenha(), "");

    TFrDlgSenhaImpEcf e;
    EXPECT_EQ(e.windowTitle(), "Senha");
    QTimer::singleShot(0, &e, [&] {
        QTest::keyClicks(e.Edit1, "abc");
        QTest::keyClick(e.Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(e.PedeSenha(), "");
}

TEST(AccessCodeDialog, UnderAnotherDialogServiceTheCodeIsAskedThroughItsMaskedInput) {
    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    // The answers are used in order: the first dialog gets the code, the second the cancellation,
    // which comes back as an empty string.
    script.answerPassword("Segredo1").cancelPassword();
    TFrDlgXmlSenha xml;
    EXPECT_EQ(xml.PedeSenha(), "Segredo1");
    TFrDlgSenhaImpEcf ecf;
    EXPECT_EQ(ecf.PedeSenha(), "");  // cancelled
    ASSERT_EQ(script.shown().size(), 2);
    for (const auto& s : script.shown()) {
        EXPECT_EQ(s.kind, ui::ScriptedDialogs::Kind::Password);
        EXPECT_EQ(s.text, "Senha:");
    }
    // The differing titles show which dialog made each request.
    EXPECT_EQ(script.shown()[0].title, "FrDlgXmlSenha");
    EXPECT_EQ(script.shown()[1].title, "Senha");
    EXPECT_FALSE(xml.isVisible());
}
