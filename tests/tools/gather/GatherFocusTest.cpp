// The AMBOS page's message, by the mouse on an X screen under a window
// manager: it comes once each time the focus enters the page from
// outside it, and the focus the box gives back when it closes is no entry
// (under a manager the page otherwise showed the box again at each close,
// and only the program's end got out).

#include "CliqueNoX.h"
#include "JanelaNaTela.h"
#include "TestSupport.h"
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <future>

namespace {

// Boxes after which the page is taken for a trap: the focus is then put
// outside it, so that the test gets out.
constexpr int kCaixasDeArmadilha = 4;

TEST(GatherFocusOnTheScreen, TheAmbosPageShowsItsMessageOnceEachTimeTheFocusComesInFromOutsideIt) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen under a window manager by GatherFocus";
    if (const QString semClique = testsupport::SemCliqueNoX(); !semClique.isEmpty()) GTEST_SKIP() << semClique.toStdString();
    testsupport::ProgramFolder programa;
    sorvanela::TFrDlgDiretorioAqui picker;
    sorvanela::TFrInicial w(&picker);
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 5000));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 5000));
    w.Edit1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.Edit1; }, 3000));

    // Every box is closed by a click on its OK, as a user closes it, once
    // it has the focus.
    QStringList caixas;
    QPointer<QMessageBox> clicada;
    std::future<bool> clique;
    QTimer vigia;
    vigia.setInterval(50);
    QPointer<QMessageBox> vista;
    QElapsedTimer desde;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || caixa == clicada || !caixa->isVisible()) return;
        if (caixa != vista) {
            vista = caixa;
            desde.start();
        }
        // Clicked once it has the focus, or has been on the screen a while
        // without it.
        if (!caixa->isActiveWindow() && desde.elapsed() < 700) return;
        QAbstractButton* ok = caixa->defaultButton();
        if (!ok) return;
        clicada = caixa;
        caixas << caixa->text();
        if (caixas.size() >= kCaixasDeArmadilha) {
            w.PageControl1->setCurrentWidget(w.TabSheet2);
            w.Edit1->setFocus();
        }
        clique = testsupport::CliqueNoX(ok->mapToGlobal(ok->rect().center()));
    });
    vigia.start();
    const auto clica = [](QWidget* alvo, QPoint ponto) {
        std::future<bool> f = testsupport::CliqueNoX(alvo->mapToGlobal(ponto));
        while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(20);
        return f.get();
    };
    const auto aba = [&](int i) { return clica(w.PageControl1->tabBar(), w.PageControl1->tabBar()->tabRect(i).center()); };
    // Until the boxes have come and gone, then a while longer, in which a
    // box the close brings back would come.
    const auto assenta = [&](int caixasEsperadas) {
        (void)QTest::qWaitFor([&] { return caixas.size() >= caixasEsperadas && !QApplication::activeModalWidget(); }, 5000);
        QTest::qWait(1500);
        (void)QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 5000);
    };

    // The tab clicked: the focus goes from the DESTINOS page into the page.
    ASSERT_TRUE(aba(2));
    assenta(1);
    EXPECT_EQ(caixas, QStringList{sorvanela::TFrInicial::TextoAmbos()});
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet3);
    EXPECT_TRUE(w.TabSheet3->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(w.isActiveWindow());

    // From one list of the page to the other: no entry.
    ASSERT_TRUE(clica(w.ListBox5, w.ListBox5->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.ListBox5; }, 5000));
    assenta(1);
    EXPECT_EQ(caixas.size(), 1);

    // Out to the ORIGENS page and in again: one entry more.
    ASSERT_TRUE(aba(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.PageControl1->currentWidget() == w.TabSheet1; }, 5000));
    EXPECT_FALSE(w.TabSheet3->isAncestorOf(QApplication::focusWidget()));
    ASSERT_TRUE(aba(2));
    assenta(2);
    EXPECT_EQ(caixas, (QStringList{sorvanela::TFrInicial::TextoAmbos(), sorvanela::TFrInicial::TextoAmbos()}));
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet3);
    vigia.stop();
}

TEST(GatherFocus, TheAmbosPageEnteredUnderAWindowManagerShowsOneBoxEachTime) {
    const testsupport::ResultadoNoX r =
        testsupport::RodaNoXComGerenciador(QSize(1024, 768), QStringLiteral("GatherFocusOnTheScreen.*"));
    if (!r.semGerenciador.isEmpty()) GTEST_SKIP() << r.semGerenciador.toStdString();
    ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
    ASSERT_TRUE(r.terminou) << r.saida.toStdString();
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
}

}  // namespace
