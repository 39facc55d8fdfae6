// The program's answer to a close asked for from outside: stop asking,
// close the modal windows from the top, close the main window.

#include "common/EncerraPorSinal.h"

#include "ui/CloseRequest.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>

namespace {

QString NomeSinal(int sinal) {
    switch (sinal) {
        case SIGINT: return QStringLiteral("SIGINT");
        case SIGTERM: return QStringLiteral("SIGTERM");
        case SIGHUP: return QStringLiteral("SIGHUP");
    }
    return QStringLiteral("sinal ") + QString::number(sinal);
}

// Between two attempts a window that is still stopping its work keeps the
// event loop running; a window that never closes is left after this many
// attempts (about a minute), and the main window closes all the same.
constexpr int kIntervaloMs = 20;
constexpr int kTentativas = 3000;

void FechaJanelas(const std::function<void()>& fechaPrincipal, int tentativas) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && tentativas < kTentativas) {
        modal->close();
        QTimer::singleShot(kIntervaloMs, qApp, [fechaPrincipal, tentativas] { FechaJanelas(fechaPrincipal, tentativas + 1); });
        return;
    }
    if (modal)
        ui::LogClose(QStringLiteral("fechando: a janela \"") + modal->windowTitle() +
                     QStringLiteral("\" não fechou; a janela principal fecha assim mesmo"));
    if (fechaPrincipal)
        fechaPrincipal();
    else
        QCoreApplication::quit();
}

// Ends every event loop of the program once one runs (before the first
// one, the exit would be forgotten when it starts).
void TerminaLaco() {
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(kIntervaloMs, qApp, TerminaLaco);
}

}  // namespace

void FechaJanelaPrincipal(QWidget* principal) {
    if (principal && !principal->close()) return;
    TerminaLaco();
}

void EncerraPorSinal(int sinal, std::function<void()> fechaPrincipal) {
    if (ui::CloseRequested()) {
        ui::LogClose(NomeSinal(sinal) + QStringLiteral(" recebido: o fechamento já está em andamento"));
        return;
    }
    ui::RequestClose();
    ui::LogClose(NomeSinal(sinal) +
                 QStringLiteral(" recebido: o programa fecha sem perguntar nada; o que foi salvo continua salvo, o que "
                                "não foi salvo fica como estava"));
    FechaJanelas(fechaPrincipal, 0);
}
