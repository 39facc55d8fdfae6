// Windows open at least at the size their layouts ask for.

#include "common/TamanhoJanelas.h"

#include "GuardaDasJanelas.h"
#include "JanelaNaTela.h"
#include "TelaX.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(WindowSize, AWindowMadeSmallerThanItsLayoutOpensAtTheLayoutsSizeWithinTheScreen) {
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    QDialog janela;
    auto* l = new QHBoxLayout(&janela);
    for (const char* t : {"Importa MVA", "Edita ICMS", "Transfere Notas de Entradas"}) l->addWidget(new QPushButton(QString::fromLatin1(t)));
    // A text box asks for more room than it needs at least.
    l->addWidget(new QPlainTextEdit);
    janela.resize(120, 40);
    janela.show();
    const QSize tela = janela.screen()->availableGeometry().size();
    const QSize esperado = janela.sizeHint().boundedTo(tela);
    EXPECT_GE(janela.width(), esperado.width());
    EXPECT_GE(janela.height(), esperado.height());
    // Every button shows its whole caption.
    for (QPushButton* b : janela.findChildren<QPushButton*>())
        EXPECT_GE(b->width(), std::min(b->sizeHint().width(), tela.width() / 3)) << b->text().toStdString();
    janela.hide();

    // A window larger than its layout keeps its size.
    janela.resize(esperado.width() + 50, esperado.height() + 20);
    const QSize maior = janela.size();
    janela.show();
    EXPECT_EQ(janela.size(), maior);
    janela.hide();

    // Without the filter the small window stays small: the filter is what opens it whole.
    filtro.reset();
    testsupport::SemGuardaDasJanelas semFiltroDoTeste;
    janela.resize(120, 40);
    janela.show();
    EXPECT_LT(janela.width(), esperado.width());
}

// A window whose layout asks for more than the screen opens within the
// screen with its content in a scroll area, every control kept; one placed
// past an edge is moved onto the screen.
TEST(WindowSize, AWindowLargerThanTheScreenScrollsAndOneOffTheScreenIsMovedOntoIt) {
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const auto grande = [&] {
        auto* w = new QPushButton(QStringLiteral("Grande"));
        w->setObjectName(QStringLiteral("Grande"));
        w->setMinimumSize(tela.width() + 300, tela.height() + 200);
        return w;
    };
    const struct {
        const char* caso;
        std::function<std::unique_ptr<QWidget>()> monta;
        bool rola;  // the content ends up in a scroll area
        bool encosta = false;  // moved only as far as it must: its frame ends on the screen's right and bottom edges
    } casos[] = {
        {"a dialog whose layout is wider and taller than the screen",
         [&] {
             auto j = std::make_unique<QDialog>();
             QWidget* g = grande();
             (new QVBoxLayout(j.get()))->addWidget(g);
             // Shown on purpose: it stays shown as it moves into the scroll area.
             g->show();
             return std::unique_ptr<QWidget>(std::move(j));
         },
         true},
        {"a main window whose central widget is larger than the screen",
         [&] {
             auto j = std::make_unique<QMainWindow>();
             j->setCentralWidget(grande());
             return std::unique_ptr<QWidget>(std::move(j));
         },
         true},
        {"a dialog given a least size of its own wider than the screen",
         [&] {
             auto j = std::make_unique<QDialog>();
             (new QVBoxLayout(j.get()))->addWidget(grande());
             j->setMinimumSize(tela.width() + 100, 200);
             return std::unique_ptr<QWidget>(std::move(j));
         },
         true},
        {"a small dialog placed past the bottom right corner",
         [&] {
             auto j = std::make_unique<QDialog>();
             (new QVBoxLayout(j.get()))->addWidget(new QPushButton(QStringLiteral("OK")));
             j->resize(200, 100);
             j->move(tela.right() - 50, tela.bottom() - 20);
             return std::unique_ptr<QWidget>(std::move(j));
         },
         false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::unique_ptr<QWidget> j = c.monta();
        j->show();
        // The content shows with the window, not later from the event loop.
        if (auto* g = j->findChild<QPushButton*>(QStringLiteral("Grande"))) EXPECT_TRUE(g->isVisible());
        QApplication::processEvents();
        EXPECT_TRUE(tela.contains(j->frameGeometry()))
            << j->frameGeometry().x() << "," << j->frameGeometry().y() << " " << j->frameGeometry().width() << "x"
            << j->frameGeometry().height();
        if (c.encosta) {
            const QRect quadro = j->geometry().marginsAdded(MolduraDaJanela(j.get()));
            EXPECT_EQ(quadro.right(), tela.right());
            EXPECT_EQ(quadro.bottom(), tela.bottom());
        }
        QScrollArea* area = j->findChild<QScrollArea*>();
        EXPECT_EQ(area != nullptr, c.rola);
        if (c.rola && area) {
            // The control is still there, whole, within the area.
            auto* g = j->findChild<QPushButton*>(QStringLiteral("Grande"));
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(area->widget()->isAncestorOf(g));
            EXPECT_GE(g->width(), tela.width() + 300);
            // Shown again, it is not wrapped a second time.
            j->hide();
            j->show();
            EXPECT_EQ(j->findChildren<QScrollArea*>().size(), 1);
        }
    }
}

// A window keeps within the screen, less room for a title bar and borders,
// whatever grows in it after it is shown: a form shown in it, a size set by
// code, a least size set on it. What does not fit scrolls, the scroll bars
// on the screen; a maximized window keeps to the screen as well.
TEST(WindowSize, AWindowStaysWithinTheScreenLessItsFrameWhateverGrowsInItLater) {
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    // A dialog with a caption and a form of its own, hidden until shown.
    const auto comFormulario = [&](QWidget*& formulario) {
        auto j = std::make_unique<QDialog>();
        auto* l = new QVBoxLayout(j.get());
        l->addWidget(new QLabel(QStringLiteral("Estabelecimentos")));
        formulario = new QPushButton(QStringLiteral("Formulário"));
        formulario->setObjectName(QStringLiteral("Grande"));
        formulario->setMinimumSize(tela.width() + 300, tela.height() + 200);
        formulario->hide();
        l->addWidget(formulario);
        l->addWidget(new QPushButton(QStringLiteral("Confirma")));
        return std::unique_ptr<QWidget>(std::move(j));
    };
    const struct {
        const char* caso;
        std::function<std::unique_ptr<QWidget>(QWidget*& grande)> monta;
        std::function<void(QWidget* janela, QWidget* grande)> cresce;
        bool rola;  // the grown content scrolls in a scroll area
    } casos[] = {
        {"a form larger than the screen shown in a dialog", comFormulario,
         [](QWidget*, QWidget* grande) { grande->show(); }, true},
        {"a form larger than the screen shown in a maximized main window",
         [&](QWidget*& grande) {
             auto j = std::make_unique<QMainWindow>();
             auto* central = new QWidget;
             auto* l = new QVBoxLayout(central);
             l->addWidget(new QPushButton(QStringLiteral("Retornar")));
             grande = new QPushButton(QStringLiteral("Cálculos"));
             grande->setObjectName(QStringLiteral("Grande"));
             grande->setMinimumSize(tela.width() + 200, 100);
             grande->hide();
             l->addWidget(grande);
             j->setCentralWidget(central);
             j->setWindowState(Qt::WindowMaximized);
             return std::unique_ptr<QWidget>(std::move(j));
         },
         [](QWidget*, QWidget* grande) { grande->show(); }, true},
        {"a dialog resized by code past the screen",
         [&](QWidget*& grande) {
             auto j = std::make_unique<QDialog>();
             (new QVBoxLayout(j.get()))->addWidget(grande = new QPushButton(QStringLiteral("OK")));
             return std::unique_ptr<QWidget>(std::move(j));
         },
         [&](QWidget* janela, QWidget*) { janela->resize(tela.width() + 400, tela.height() + 100); }, false},
        {"a dialog given a least size past the screen",
         [&](QWidget*& grande) {
             auto j = std::make_unique<QDialog>();
             (new QVBoxLayout(j.get()))->addWidget(grande = new QPushButton(QStringLiteral("OK")));
             return std::unique_ptr<QWidget>(std::move(j));
         },
         [&](QWidget* janela, QWidget*) { janela->setMinimumSize(tela.width() + 100, tela.height() + 50); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QWidget* grande = nullptr;
        std::unique_ptr<QWidget> j = c.monta(grande);
        j->show();
        QApplication::processEvents();
        c.cresce(j.get(), grande);
        // What the growth leaves to the event loop runs.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QRect quadro = (j->windowState() & Qt::WindowMaximized) ? j->frameGeometry()
                                                                      : j->geometry().marginsAdded(MolduraDaJanela(j.get()));
        EXPECT_TRUE(tela.contains(quadro)) << quadro.x() << "," << quadro.y() << " " << quadro.width() << "x"
                                           << quadro.height() << " on " << tela.width() << "x" << tela.height();
        // Room is kept for a title bar the window system has not told.
        if (!(j->windowState() & Qt::WindowMaximized)) EXPECT_GE(j->geometry().top(), tela.top() + kBarraDeTituloMinima);
        if (!c.rola) continue;
        QScrollArea* area = j->findChild<QScrollArea*>();
        EXPECT_NE(area, nullptr);
        if (!area) continue;
        // The form keeps its size, and the scroll bars that reach it lie on the screen.
        EXPECT_TRUE(area->widget()->isAncestorOf(grande));
        EXPECT_GE(grande->width(), tela.width() + 200);
        for (QScrollBar* barra : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            if (!barra->isVisible()) continue;
            const QRect onde(barra->mapToGlobal(QPoint(0, 0)), barra->size());
            EXPECT_TRUE(tela.contains(onde)) << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height();
        }
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    }
}

// Under a window manager a window the user maximizes stays maximized,
// however it was restored and maximized again: by the program or by the
// manager itself, as a double click on the title bar asks it. The manager
// tells the state and the frame in events of their own, and none of them
// takes the window out of the state. (The program's bounding of window
// sizes is the one the test main installs.)
TEST(WindowSizeUnderAWindowManager, AWindowRestoredAndMaximizedAgainStaysMaximized) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen with a window manager by WindowSize";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow j;
    j.setWindowTitle(QStringLiteral("Brevanton2"));
    auto* central = new QWidget;
    auto* l = new QVBoxLayout(central);
    l->addWidget(new QLabel(QStringLiteral("Auditoria")));
    l->addWidget(new QPushButton(QStringLiteral("Retornar")));
    j.setCentralWidget(central);
    // The frame as the window system tells it now (the widget's own is
    // brought up to date only as the window moves or changes size, and the
    // manager may change the borders after both).
    const auto moldura = [&] { return j.windowHandle() ? j.windowHandle()->frameGeometry() : QRect(); };
    const auto maximizada = [&] { return (j.windowState() & Qt::WindowMaximized) && moldura() == area; };
    const auto normal = [&] { return !(j.windowState() & Qt::WindowMaximized) && moldura() != area; };
    const auto estado = [&] {
        const QRect q = moldura();
        return QStringLiteral("%1, frame %2,%3 %4x%5 on %6x%7")
            .arg((j.windowState() & Qt::WindowMaximized) ? QStringLiteral("maximized") : QStringLiteral("not maximized"))
            .arg(q.x())
            .arg(q.y())
            .arg(q.width())
            .arg(q.height())
            .arg(area.width())
            .arg(area.height())
            .toStdString();
    };
    // Until it holds, then a while longer: what the manager still sends
    // comes in that while.
    const auto assenta = [](const std::function<bool()>& ate) {
        (void)QTest::qWaitFor(ate, 5000);
        QTest::qWait(500);
    };
    j.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.windowHandle(), 5000));
    assenta(maximizada);
    ASSERT_TRUE(maximizada()) << "shown maximized: " << estado();
    const struct {
        const char* como;
        std::function<void()> restaura;
        std::function<void()> maximiza;
    } casos[] = {
        {"by the program", [&] { j.showNormal(); }, [&] { j.showMaximized(); }},
        {"by the window manager, as the title bar asks", [&] { testsupport::PedeAoGerenciador(&j, false); },
         [&] { testsupport::PedeAoGerenciador(&j, true); }},
    };
    for (const auto& c : casos)
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(std::string(c.como) + ", time " + std::to_string(vez));
            c.restaura();
            assenta(normal);
            ASSERT_TRUE(normal()) << "restored: " << estado();
            c.maximiza();
            assenta(maximizada);
            EXPECT_TRUE(maximizada()) << "maximized again: " << estado();
        }
}

TEST(WindowSize, AWindowRestoredAndMaximizedAgainUnderAWindowManagerStaysMaximized) {
    const testsupport::ResultadoNoX r = testsupport::RodaNoXComGerenciador(
        QSize(1024, 768), QStringLiteral("WindowSizeUnderAWindowManager.AWindowRestoredAndMaximizedAgainStaysMaximized"));
    if (!r.semGerenciador.isEmpty()) GTEST_SKIP() << r.semGerenciador.toStdString();
    ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
    ASSERT_TRUE(r.terminou) << r.saida.toStdString();
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
}

}  // namespace
