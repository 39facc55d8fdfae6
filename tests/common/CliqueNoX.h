#pragma once

// A click of the left mouse button made as a user's is, through the X
// server (XTest, by xdotool), for tests that run on an X screen of their
// own (RodaNoX): its events come to the program over its X connection, as
// a user's do, and not through Qt's window-system interface as QTest's.

#include "JanelaNaTela.h"

#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <future>

namespace testsupport {

// Whether the click can be made here: the program runs on the xcb platform
// and xdotool is installed (scripts/install-deps.sh installs it). Empty when
// it can; otherwise why not.
inline QString SemCliqueNoX() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return QStringLiteral("não roda sobre um servidor X (RodaNoX o roda)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool não está instalado (scripts/install-deps.sh o instala)");
    return QString();
}

// Moves the pointer to naTela (a point of the screen) and clicks there, from
// a thread of its own: the caller's thread may be busy meanwhile, as a
// program's main thread is while a run goes on. The future says whether
// xdotool made the click; its end waits for it.
inline std::future<bool> CliqueNoX(QPoint naTela) {
    return std::async(std::launch::async, [naTela] {
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")),
                {QStringLiteral("mousemove"), QString::number(naTela.x()), QString::number(naTela.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    });
}

// RodaNoX of the one test filtroGtest names: empty when it ran there and
// passed; otherwise what went wrong, with the run's output.
inline QString FalhaNoX(QSize tela, const QString& filtroGtest) {
    const ResultadoNoX r = RodaNoX(tela, filtroGtest);
    if (!r.semServidor.isEmpty()) return r.semServidor;
    if (!r.terminou) return QStringLiteral("não terminou\n") + r.saida;
    if (r.codigo != 0 || !r.saida.contains(QStringLiteral("[  PASSED  ] 1 test.")) ||
        r.saida.contains(QStringLiteral("SKIPPED")))
        return r.saida;
    return QString();
}

}  // namespace testsupport
