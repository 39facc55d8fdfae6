// Windows open at least at the size their layouts ask for.

#include "common/TamanhoJanelas.h"

#include "GuardaDasJanelas.h"
#include "JanelaNaTela.h"
#include "TelaX.h"
#include "CliqueNoX.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QTest>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <chrono>
#include <functional>
#include <future>
#include <memory>


// The tests under a window manager run inside the X screen WindowSize
// starts with its manager; anywhere else they are skipped, and so are the
// ones that click when the screen takes no clicks.
#define SO_NA_TELA_COM_GERENCIADOR()                                                                       \
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid()) \
    GTEST_SKIP() << "run on an X screen with a window manager by WindowSize"
#define SO_NA_TELA_COM_GERENCIADOR_E_CLIQUES()                                                 \
    SO_NA_TELA_COM_GERENCIADOR();                                                              \
    if (const QString semClique = testsupport::SemCliqueNoX(); !semClique.isEmpty()) \
    GTEST_SKIP() << semClique.toStdString()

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
    SO_NA_TELA_COM_GERENCIADOR();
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

// A dialog the program opens maximized and runs modally, as the work
// windows open, comes up maximized at every opening, not only at the first:
// at a later showing the window system may still hold the frame of the
// window it last was, and the manager's word on the state is what counts.
// One the manager maximizes short of the screen (its largest size bounds
// it) is maximized too. Each opening is closed by a click on its button.
TEST(WindowSizeUnderAWindowManager, AMaximizedDialogRunAgainOpensMaximizedEachTime) {
    SO_NA_TELA_COM_GERENCIADOR_E_CLIQUES();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("Brevanton2"));
    principal.setCentralWidget(new QLabel(QStringLiteral("Auditoria")));
    principal.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.windowHandle(), 5000));
    const QSize maiorQueCabe(area.width() - 100, area.height() - 100);
    const struct {
        const char* caso;
        QSize maximo;  // the dialog's largest size; none when invalid
    } casos[] = {
        {"a work dialog", QSize()},
        {"a dialog whose largest size is short of the screen", maiorQueCabe},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDialog d(&principal);
        d.setWindowTitle(QStringLiteral("DEFINIR Órgão"));
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLabel(QStringLiteral("CADASTRO DE ÓRGÃOS")));
        auto* grade = new QPlainTextEdit;
        grade->setMinimumSize(600, 400);
        l->addWidget(grade);
        auto* retornar = new QPushButton(QStringLiteral("&Retornar"));
        l->addWidget(retornar);
        QObject::connect(retornar, &QPushButton::clicked, &d, &QDialog::reject);
        if (c.maximo.isValid()) d.setMaximumSize(c.maximo);
        const auto moldura = [&] { return d.windowHandle() ? d.windowHandle()->frameGeometry() : QRect(); };
        const auto maximizada = [&] {
            if (!(d.windowState() & Qt::WindowMaximized)) return false;
            return c.maximo.isValid() ? d.size() == c.maximo : moldura() == area;
        };
        for (int vez = 1; vez <= 4; ++vez) {
            bool foi = false;
            QString visto;
            QTimer::singleShot(0, &d, [&] {
                (void)QTest::qWaitForWindowExposed(d.windowHandle(), 5000);
                (void)QTest::qWaitFor(maximizada, 5000);
                // What the manager still sends comes in this while.
                QTest::qWait(700);
                foi = maximizada();
                const QRect q = moldura();
                visto = QStringLiteral("%1, frame %2,%3 %4x%5, client %6x%7 on %8x%9")
                            .arg((d.windowState() & Qt::WindowMaximized) ? QStringLiteral("maximized")
                                                                         : QStringLiteral("not maximized"))
                            .arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height())
                            .arg(d.width()).arg(d.height())
                            .arg(area.width()).arg(area.height());
                std::future<bool> clique = testsupport::CliqueNoX(retornar->mapToGlobal(retornar->rect().center()));
                while (clique.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
                    QApplication::processEvents();
                if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 3000)) d.reject();
            });
            d.setWindowState(d.windowState() | Qt::WindowMaximized);
            d.exec();
            EXPECT_TRUE(foi) << "opening " << vez << ": " << visto.toStdString();
            // The user goes back to the workbench before opening it again.
            QTest::qWait(300);
        }
    }
}

// Writes on the window's _NET_WM_STATE the state a window manager writes as
// it restores a maximized window, before it tells the window its size.
void EscreveEstadoSemMaximizar(const QWidget* janela) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const char* nome = "_NET_WM_STATE";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    if (!r) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(janela->winId()), r->atom, XCB_ATOM_ATOM,
                        32, 0, nullptr);
    std::free(r);
    xcb_flush(c);
}

// Tells the window, as a window manager does after it moved a frame, that
// it now stands at the point given, at the size it has.
void DizMovimento(const QWidget* janela, QPoint onde) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(janela->winId());
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = id;
    e.window = id;
    e.above_sibling = XCB_NONE;
    e.x = static_cast<int16_t>(onde.x());
    e.y = static_cast<int16_t>(onde.y());
    e.width = static_cast<uint16_t>(janela->width());
    e.height = static_cast<uint16_t>(janela->height());
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// A window the user made smaller, maximized and restored by double clicks
// on its title bar comes back at the user's size (as one restored by the
// manager's message does), each time.
TEST(WindowSizeUnderAWindowManager, AWindowRestoredByItsTitleBarComesBackAtTheUsersSize) {
    SO_NA_TELA_COM_GERENCIADOR_E_CLIQUES();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow j;
    j.setWindowTitle(QStringLiteral("Lumarquete"));
    auto* central = new QWidget;
    auto* l = new QVBoxLayout(central);
    auto* texto = new QPlainTextEdit;
    texto->setMinimumSize(300, 200);
    l->addWidget(texto);
    l->addWidget(new QPushButton(QStringLiteral("Retornar")));
    j.setCentralWidget(central);
    // A status bar, as the first windows have: its size grip shows again as
    // the window is restored, and the window lays itself out again then.
    j.statusBar()->showMessage(QStringLiteral("Exercício 2026"));
    const auto moldura = [&] { return j.windowHandle() ? j.windowHandle()->frameGeometry() : QRect(); };
    const auto maximizada = [&] { return (j.windowState() & Qt::WindowMaximized) && moldura() == area; };
    const auto normal = [&] { return !(j.windowState() & Qt::WindowMaximized) && moldura() != area; };
    // xdotool's steps, run while the event loop goes on.
    const auto xdotool = [](const QStringList& passos) {
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), passos);
        if (!p.waitForStarted(5000)) return false;
        QElapsedTimer relogio;
        relogio.start();
        while (p.state() != QProcess::NotRunning && relogio.elapsed() < 20000) {
            p.waitForFinished(10);
            QApplication::processEvents();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(1000);
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    const auto ponto = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    const auto duploClique = [&] {
        const QRect q = moldura();
        const QPoint barra(q.center().x(), (q.top() + j.geometry().top()) / 2);
        return xdotool(QStringList{QStringLiteral("mousemove")} + ponto(barra) +
                       QStringList{QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    };
    const auto assenta = [](const std::function<bool()>& ate) {
        (void)QTest::qWaitFor(ate, 5000);
        QTest::qWait(700);
    };
    const auto tamanho = [](QSize t) { return std::to_string(t.width()) + "x" + std::to_string(t.height()); };
    // The program opens it maximized; the user restores it and drags its
    // frame's bottom right corner to the size wanted.
    j.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.windowHandle(), 5000));
    assenta(maximizada);
    ASSERT_TRUE(duploClique());
    assenta(normal);
    ASSERT_TRUE(normal());
    const QSize querido(std::min(916, area.width() - 60), std::min(653, area.height() - 60));
    const QPoint canto = moldura().bottomRight() - QPoint(1, 1);
    const QPoint fim = canto + QPoint(querido.width() - j.width(), querido.height() - j.height());
    const QStringList espera{QStringLiteral("sleep"), QStringLiteral("0.2")};
    ASSERT_TRUE(xdotool(QStringList{QStringLiteral("mousemove")} + ponto(canto) +
                        QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + espera +
                        QStringList{QStringLiteral("mousemove")} + ponto((canto + fim) / 2) + espera +
                        QStringList{QStringLiteral("mousemove")} + ponto(fim) + espera +
                        QStringList{QStringLiteral("mouseup"), QStringLiteral("1")}));
    assenta([&] { return j.size() == querido; });
    const QSize doUsuario = j.size();
    ASSERT_EQ(doUsuario, querido) << "dragged to " << tamanho(j.size());
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE("time " + std::to_string(vez));
        ASSERT_TRUE(duploClique());
        assenta(maximizada);
        ASSERT_TRUE(maximizada()) << "maximized by the title bar, at " << tamanho(j.size());
        ASSERT_TRUE(duploClique());
        assenta(normal);
        ASSERT_TRUE(normal()) << "restored by the title bar";
        EXPECT_EQ(tamanho(j.size()), tamanho(doUsuario)) << "restored by the title bar";
    }
    // The manager may tell the restored state a while before the restored
    // size (each in an event of its own): meanwhile the window, laid out
    // again as its size grip shows, keeps the size the manager gave it, and
    // then takes the one the manager tells.
    ASSERT_TRUE(duploClique());
    assenta(maximizada);
    ASSERT_TRUE(maximizada());
    const QSize maximo = j.size();
    EscreveEstadoSemMaximizar(&j);
    assenta([&] { return !(j.windowState() & Qt::WindowMaximized); });
    ASSERT_FALSE(j.windowState() & Qt::WindowMaximized) << "the state written was not read";
    EXPECT_EQ(tamanho(j.size()), tamanho(maximo)) << "before the manager told the restored size";
    // A move the manager tells meanwhile is no restored size: the window
    // keeps the size the manager gave it.
    const QPoint antes = j.geometry().topLeft();
    DizMovimento(&j, antes + QPoint(40, 50));
    assenta([&] { return j.geometry().topLeft() != antes; });
    ASSERT_NE(j.geometry().topLeft(), antes) << "the manager told no move";
    EXPECT_EQ(tamanho(j.size()), tamanho(maximo)) << "after a move the manager told meanwhile";
    DizMovimento(&j, antes);
    assenta([&] { return j.geometry().topLeft() == antes; });
    ASSERT_EQ(j.geometry().topLeft(), antes) << "the manager told no move back";
    EXPECT_EQ(tamanho(j.size()), tamanho(maximo)) << "after a second move the manager told meanwhile";
    // Laid out again after the moves, it still waits for the restored size.
    texto->setMinimumSize(301, 200);
    QTest::qWait(700);
    EXPECT_EQ(tamanho(j.size()), tamanho(maximo)) << "laid out again after the moves";
    texto->setMinimumSize(300, 200);
    ASSERT_TRUE(duploClique());
    assenta(normal);
    EXPECT_EQ(tamanho(j.size()), tamanho(doUsuario)) << "once the manager told the restored size";
    // From then on it is bounded again as it grows.
    texto->setMinimumSize(area.width() + 200, 200);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const auto dentro = [&] { return area.contains(j.geometry().marginsAdded(MolduraDaJanela(&j))); };
    EXPECT_TRUE(dentro()) << "grown after it was restored, at " << tamanho(j.size());
    texto->setMinimumSize(300, 200);
    // One hidden before the manager told the restored size opens bounded
    // when shown again.
    ASSERT_TRUE(duploClique());
    assenta(maximizada);
    ASSERT_TRUE(maximizada());
    EscreveEstadoSemMaximizar(&j);
    assenta([&] { return !(j.windowState() & Qt::WindowMaximized); });
    j.hide();
    j.show();
    EXPECT_TRUE(dentro()) << "shown again at " << tamanho(j.size());
}

// Where no window system maximizes a window, a state the program sets on a
// window already on the screen stands when the window is exposed again
// later (uncovered by another window): only the first exposure of a showing
// decides whether a maximized window really is.
TEST(WindowSizeWithoutAWindowManager, AStateSetOnAWindowOnTheScreenStandsAtLaterExposures) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen by WindowSize";
    QDialog j;
    j.setWindowTitle(QStringLiteral("Consulta tabela"));
    (new QVBoxLayout(&j))->addWidget(new QPushButton(QStringLiteral("Retornar")));
    j.resize(400, 300);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(j.windowHandle(), 5000));
    QTest::qWait(300);
    j.setWindowState(j.windowState() | Qt::WindowMaximized);
    QTest::qWait(300);
    ASSERT_TRUE(j.windowState() & Qt::WindowMaximized);
    // Counts the exposures of the window, so the case is seen to happen.
    struct Conta : QObject {
        int vezes = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Expose) ++vezes;
            return false;
        }
    } conta;
    j.windowHandle()->installEventFilter(&conta);
    QDialog cobre;
    cobre.setWindowTitle(QStringLiteral("Aguarde"));
    cobre.setGeometry(j.geometry().adjusted(20, 20, -20, -20));
    cobre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cobre.windowHandle(), 5000));
    cobre.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return conta.vezes > 0; }, 3000)) << "the window was not exposed again";
    QTest::qWait(300);
    EXPECT_TRUE(j.windowState() & Qt::WindowMaximized);
}

// The cases above, each on an X screen of its own at each size auditors
// work on, with or without a window manager.
// Runs one of the cases above on an X screen of each laptop size, with or
// without a window manager, each case a test of its own so that they run
// side by side.
void RodaNasTelas(const char* teste, bool comGerenciador) {
    for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(std::string(teste) + " on " + std::to_string(tela.width()) + "x" + std::to_string(tela.height()));
        const QString filtro = QString::fromLatin1(teste);
        const testsupport::ResultadoNoX r =
            comGerenciador ? testsupport::RodaNoXComGerenciador(tela, filtro) : testsupport::RodaNoX(tela, filtro);
        if (!r.semGerenciador.isEmpty()) GTEST_SKIP() << r.semGerenciador.toStdString();
        ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
        ASSERT_TRUE(r.terminou) << r.saida.toStdString();
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
        EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
    }
}

TEST(WindowSize, AMaximizedDialogRunAgainOnAnXScreenOpensMaximizedEachTime) {
    RodaNasTelas("WindowSizeUnderAWindowManager.AMaximizedDialogRunAgainOpensMaximizedEachTime", true);
}

TEST(WindowSize, AWindowRestoredByItsTitleBarOnAnXScreenComesBackAtTheUsersSize) {
    RodaNasTelas("WindowSizeUnderAWindowManager.AWindowRestoredByItsTitleBarComesBackAtTheUsersSize", true);
}

TEST(WindowSize, AStateSetOnAWindowOnAnXScreenWithoutAManagerStandsAtLaterExposures) {
    RodaNasTelas("WindowSizeWithoutAWindowManager.AStateSetOnAWindowOnTheScreenStandsAtLaterExposures", false);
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
