// A modal window stands above the window it blocks on an X screen with no
// window manager, where the server keeps each window at its place in the
// stacking as it maps it: a dialog made before the window it blocks (as the
// programs make their long-lived dialogs at start), or a window raised
// since, would have the dialog open under it.

#include "JanelaNaTela.h"
#include "TelaX.h"
#include "ui/ModalWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<QDialog> Dialogo(QWidget* pai) {
    auto d = std::make_unique<QDialog>(pai);
    d->setWindowTitle(QStringLiteral("Confirma"));
    auto* l = new QVBoxLayout(d.get());
    l->addWidget(new QLabel(QStringLiteral("Confirma a operação?")));
    l->addWidget(new QPushButton(QStringLiteral("Retornar")));
    return d;
}

TEST(ModalWindowsOnX, AModalWindowMadeBeforeTheWindowItBlocksStandsAboveIt) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen with no window manager by ModalWindows";
    std::unique_ptr<QObject> filtro(ui::RaiseModalWindows(*qApp));
    const struct {
        const char* caso;
        bool comPai;  // the dialog's parent is the window it blocks
        std::function<void(QDialog&)> abre;
    } casos[] = {
        {"an application-modal dialog with no parent, run by exec()", false,
         [](QDialog& d) {
             QTimer::singleShot(0, &d, [&d] {
                 (void)QTest::qWaitForWindowExposed(d.windowHandle(), 5000);
                 QTest::qWait(200);
                 d.setProperty("lugar", testsupport::LugarNaPilha(&d));
                 d.reject();
             });
             d.exec();
         }},
        {"a window-modal dialog of that window, opened by open()", true,
         [](QDialog& d) {
             d.setWindowModality(Qt::WindowModal);
             d.open();
             (void)QTest::qWaitForWindowExposed(d.windowHandle(), 5000);
             QTest::qWait(200);
             d.setProperty("lugar", testsupport::LugarNaPilha(&d));
             d.reject();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QMainWindow principal;
        principal.setWindowTitle(QStringLiteral("Brevanton2"));
        principal.setCentralWidget(new QPushButton(QStringLiteral("AUDITAR")));
        // The dialog's own window is made before the window is shown, and
        // lies below it (the window raised, as it is when brought up later).
        std::unique_ptr<QDialog> d = Dialogo(c.comPai ? &principal : nullptr);
        (void)d->winId();
        principal.setGeometry(40, 60, 700, 500);
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.windowHandle(), 5000));
        principal.raise();
        principal.activateWindow();
        QTest::qWait(100);
        ASSERT_LT(testsupport::LugarNaPilha(d.get()), testsupport::LugarNaPilha(&principal)) << "made first, lies lower";
        c.abre(*d);
        const int lugar = d->property("lugar").toInt();
        EXPECT_GT(lugar, testsupport::LugarNaPilha(&principal)) << "the dialog lies under the window it blocks";
        EXPECT_EQ(d->windowHandle()->transientParent(), principal.windowHandle());
    }
}

TEST(ModalWindows, AModalWindowStandsAboveTheWindowItBlocksWithoutAWindowManager) {
    const testsupport::ResultadoNoX r = testsupport::RodaNoX(
        QSize(1024, 768), QStringLiteral("ModalWindowsOnX.AModalWindowMadeBeforeTheWindowItBlocksStandsAboveIt"));
    ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
    ASSERT_TRUE(r.terminou) << r.saida.toStdString();
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
}

}  // namespace
