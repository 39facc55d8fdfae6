// The application object every program runs on: a handler that fails while
// the event loop delivers an event, with an exception or with any other
// thrown value, is told in the error box and the loop goes on; a failure at
// start-up is told in the dialog service's error box under the program's
// name; a modal window opens above the window it blocks. This executable runs on that object itself, not on a plain
// QApplication.

#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(UiApplication, AFailingHandlerIsToldWhateverItThrowsAndTheLoopGoesOn) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QEventLoop laco;
    QObject dono;
    bool depois = false;
    QTimer::singleShot(0, &dono, [] { throw std::runtime_error("arquivo sumiu"); });
    QTimer::singleShot(0, &dono, [] { throw 42; });
    QTimer::singleShot(0, &dono, [] { throw QStringLiteral("um texto"); });
    QTimer::singleShot(20, &dono, [&] {
        depois = true;
        laco.quit();
    });
    EXPECT_EQ(laco.exec(), 0);
    EXPECT_TRUE(depois) << "the loop did not go on after the failures";
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.messages(), (QStringList{"arquivo sumiu", QString::fromUtf8("falha sem descrição"),
                                                QString::fromUtf8("falha sem descrição")}));
    for (const auto& s : dialogos.shown()) {
        EXPECT_EQ(s.title, "Erro");
        EXPECT_EQ(s.icon, ui::Dialogs::Icon::Error);
    }
}

TEST(UiApplication, AStartUpFailureIsToldInTheErrorBoxUnderTheProgramsName) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QApplication::setApplicationName(QStringLiteral("Programa"));
    ui::Application::ShowStartupFailure(QStringLiteral("banco inexistente"));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].kind, ui::ScriptedDialogs::Kind::Message);
    EXPECT_EQ(dialogos.shown()[0].text, "banco inexistente");
    EXPECT_EQ(dialogos.shown()[0].title, "Programa");
    EXPECT_EQ(dialogos.shown()[0].icon, ui::Dialogs::Icon::Error);
}

// The raising of modal windows is the application object's own: a dialog
// with no parent, as it runs, has the window it blocks as its transient
// parent (how the X stacking follows is checked in the platform's tests).
TEST(UiApplication, AModalWindowWithNoParentHasTheWindowItBlocksAsItsTransientParent) {
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Programa"));
    principal.resize(400, 300);
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    QDialog dialogo;
    QPointer<QWindow> pai;
    bool correu = false;
    QTimer::singleShot(0, &dialogo, [&] {
        correu = true;
        pai = dialogo.windowHandle()->transientParent();
        dialogo.reject();
    });
    dialogo.exec();
    ASSERT_TRUE(correu);
    EXPECT_EQ(pai.data(), principal.windowHandle());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
