#pragma once

// Whether the windows of a program fit a screen: each window of a table is
// opened as its launcher opens it, in a test that runs in a process of its
// own on an offscreen screen of a set size, and checked there. A window
// fits when its frame lies within the screen's available area, every
// scroll bar it shows lies there too (what does not fit scrolls), and every
// button it shows, on each page of its tabs, can be seen whole: on the
// screen, inside every widget that holds it, once a scroll area holding it
// is scrolled to it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace janelasnatela {

// The screen size the runner below asked this process for, or an empty size
// when the test runs on its own.
inline QSize TelaPedida() {
    const QStringList t = qEnvironmentVariable("BREVANTON_TESTE_TELA").split(QLatin1Char('x'));
    if (t.size() != 2) return {};
    return QSize(t[0].toInt(), t[1].toInt());
}

inline std::string Texto(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

inline QString NomeDe(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        n += QStringLiteral(" \"%1\"").arg(b->text());
    return n;
}

// The part of w the user can see: its rectangle on the screen cut by every
// widget that holds it, after each scroll area that holds it was scrolled
// to it.
inline QRect ParteVisivel(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(p)) rolagem->ensureWidgetVisible(w, 0, 0);
    QApplication::processEvents();
    QRect visivel(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        visivel &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p->isWindow()) break;
    }
    return visivel;
}

// The scroll bars and buttons of the page shown now.
inline void ConfereControles(QWidget* janela, const QRect& area, const std::string& onde) {
    for (auto* rolagem : janela->findChildren<QAbstractScrollArea*>()) {
        if (!rolagem->isVisible()) continue;
        for (QScrollBar* barra : {rolagem->horizontalScrollBar(), rolagem->verticalScrollBar()}) {
            if (!barra || !barra->isVisible()) continue;
            const QRect visivel = ParteVisivel(barra);
            const QRect r(barra->mapToGlobal(QPoint(0, 0)), barra->size());
            EXPECT_TRUE(area.contains(r) && visivel == r)
                << onde << ": a scroll bar of " << NomeDe(rolagem).toStdString() << " is " << Texto(r) << ", seen "
                << Texto(visivel) << ", screen " << Texto(area);
        }
    }
    for (auto* botao : janela->findChildren<QAbstractButton*>()) {
        if (!botao->isVisible() || botao->window() != janela || botao->size().isEmpty()) continue;
        // The buttons of a scroll bar or a tab bar are the bar's own.
        if (qobject_cast<QScrollBar*>(botao->parentWidget())) continue;
        const QRect visivel = ParteVisivel(botao);
        const QRect r(botao->mapToGlobal(QPoint(0, 0)), botao->size());
        EXPECT_TRUE(area.contains(r) && visivel == r)
            << onde << ": button " << NomeDe(botao).toStdString() << " is " << Texto(r) << ", seen "
            << Texto(visivel) << ", screen " << Texto(area);
    }
}

// Checks the shown window as the header says, page by page of its tabs.
inline void ConfereJanela(QWidget* janela, const std::string& nome) {
    QApplication::processEvents();
    const QRect area = janela->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(janela->frameGeometry()))
        << nome << ": window " << Texto(janela->frameGeometry()) << ", screen " << Texto(area);
    ConfereControles(janela, area, nome);
    for (auto* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisible()) continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i) || !abas->isTabVisible(i)) continue;
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            ConfereControles(janela, area, nome + " / " + abas->tabText(i).toStdString());
        }
        abas->setCurrentIndex(atual);
    }
}

// One window of a table: what its launcher does to open it (it may run a
// modal loop), and how the window opened is found among the top-level ones
// (by object or class name).
struct Janela {
    std::string nome;
    QString qual;
    std::function<void()> abre;
};

// The class name without its namespace.
inline QString ClasseDe(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()).section("::", -1); }

inline QWidget* Mostrada(const QString& qual) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName() == qual || ClasseDe(w) == qual)) return w;
    return nullptr;
}

inline void Fecha(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
    w->hide();
}

// Opens the window as its launcher does; once it is on the screen (from
// the launcher's own modal loop, after the launcher returned, or from a
// call the launcher left to the loop) it is checked and closed. A window
// other than the one looked for that holds the loop is closed after a
// while, as a failure: nothing waits for a user.
inline void AbreEConfere(const Janela& j) {
    SCOPED_TRACE(j.nome);
    bool conferida = false;
    QElapsedTimer relogio;
    relogio.start();
    const auto vigia = [&] {
        QWidget* w = conferida ? nullptr : Mostrada(j.qual);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != w) {
            if (relogio.elapsed() > 10000) {
                ADD_FAILURE() << j.nome << ": another window (" << NomeDe(modal).toStdString() << ") waits";
                Fecha(modal);
            }
            return;
        }
        if (!w) return;
        conferida = true;
        ConfereJanela(w, j.nome);
        Fecha(w);
    };
    QTimer relogioDaVigia;
    relogioDaVigia.setInterval(20);
    QObject::connect(&relogioDaVigia, &QTimer::timeout, vigia);
    relogioDaVigia.start();
    j.abre();
    vigia();
    QElapsedTimer depois;
    depois.start();
    while (!conferida && depois.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!conferida) ADD_FAILURE() << j.nome << ": no window " << j.qual.toStdString() << " was shown";
    // What the window's close left to the loop runs while the vigil stays.
    depois.restart();
    while (depois.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 20);
    relogioDaVigia.stop();
}

// Runs the test named by filtro (the table's) again in a process of its own
// on each screen size; each run must pass and not be skipped.
inline void RodaNasTelas(const QString& filtro, const std::vector<QSize>& telas = {QSize(1024, 768), QSize(1366, 768)}) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const QSize tela : telas) {
        const QString nome = QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height());
        SCOPED_TRACE(nome.toStdString());
        const QString config = pasta.filePath(nome + ".json");
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"screens\": [{\"name\": \"tela\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                               "\"dpi\": 96, \"dpr\": 1}]}")
                    .arg(tela.width())
                    .arg(tela.height())
                    .toUtf8());
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("BREVANTON_TESTE_TELA", nome);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filtro});
        ASSERT_TRUE(p.waitForFinished(300000));
        const QString saida = QString::fromLocal8Bit(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test.")) << saida.toStdString();
        EXPECT_FALSE(saida.contains("SKIPPED")) << saida.toStdString();
    }
}

// The table's test in the run on a set screen: the screen is the one asked
// for, and each window of the table fits it.
inline void ConfereTabela(const std::vector<Janela>& janelas) {
    const QSize tela = TelaPedida();
    ASSERT_FALSE(tela.isEmpty());
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), tela) << "the screen is not of the size asked for";
    for (const Janela& j : janelas) AbreEConfere(j);
}

}  // namespace janelasnatela
