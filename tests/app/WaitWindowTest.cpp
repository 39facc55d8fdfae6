#include "common/TFrAguarde.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <future>

TEST(WaitWindow, ShowStartsAfreshWithOneLineAndAnEmptyBar) {
    TFrAguarde w;
    w.MostraProgresso("importando", 10);
    w.Posiciona(7);
    w.AcrescentaMensagem("linha antiga");
    w.hide();

    w.Mostra("Abrindo banco de dados");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Processando Informações"));
    EXPECT_EQ(w.Memo1->toPlainText(), "Abrindo banco de dados");
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(w.ProgressBar1->maximum(), 100);
    EXPECT_EQ(w.Label1->text(), "AGUARDE UM MOMENTO, POR FAVOR ...");
}

TEST(WaitWindow, ProgressFillsTheBarAndNeverPassesItsLimits) {
    TFrAguarde w;
    w.MostraProgresso("processando notas", 250);
    EXPECT_EQ(w.Memo1->toPlainText(), "processando notas");
    for (int i = 0; i < 250; ++i) w.Incrementa();
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.Incrementa();
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.Posiciona(1000);
    EXPECT_EQ(w.ProgressBar1->value(), 250);
    w.DefineMaximo(40);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(w.ProgressBar1->maximum(), 40);
}

TEST(WaitWindow, EscHidesItAndLaterLinesDoNotShowItAgain) {
    TFrAguarde w;
    w.Mostra("importando arquivo 1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.AcrescentaMensagem("importando arquivo 2");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Memo1->toPlainText(), "importando arquivo 1\nimportando arquivo 2");
}

// A wait off the main thread, in a program without a waiting window, builds
// none and has nowhere to put its words: it goes on waiting, whatever it is
// told, until a close is asked for.
TEST(WaitWindow, AWaitOffTheMainThreadWithoutAWindowGoesOnWithoutOne) {
    auto fora = std::async(std::launch::async, [] {
        EsperaNaJanelaAguarde espera(nullptr);
        return espera(QStringLiteral("o arquivo está com outro programa")) && espera(QString()) &&
               espera(QStringLiteral("o arquivo está com outro programa"));
    });
    bool continua = false;
    EXPECT_NO_THROW(continua = fora.get());
    EXPECT_TRUE(continua);
    const QWidgetList janelas = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(janelas.begin(), janelas.end(), [](QWidget* w) { return qobject_cast<TFrAguarde*>(w); }))
        << "no window built";
}
