// Pranchelo, the database-structure workbench: its windows and data modules
// made once in their order, the message loop, and a close asked for from
// outside (SIGINT, SIGTERM, SIGHUP) taken through the main window's own
// closing steps.

#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "ui/Application.h"
#include "ui/ExternalScript.h"
#include "ui/TerminationSignals.h"

#include <QApplication>
#include <QTimer>

#include <exception>
#include <memory>

using namespace pranchelo;

namespace {

void MostraExcecao(const QString& texto) {
    ui::Application::ShowStartupFailure(texto);
}

}  // namespace

int main(int argc, char** argv) {
    // Before any other thread exists (see TerminationSignals).
    ui::TerminationSignals::Block();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pranchelo"));
    GaranteTamanhoJanelas(app);
    ui::TerminationSignals::Install(
        [](int sinal) {
            EncerraPorSinal(sinal, [] { FechaJanelaPrincipal(FrInicial); });
        },
        &app);
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        JanelasPranchelo janelas;
        // Shown from the loop, so that a close asked for while the first
        // reminders are up still ends the loop.
        QTimer::singleShot(0, FrInicial, [] { FrInicial->showMaximized(); });
        QApplication::exec();
    } catch (const std::exception& e) {
        MostraExcecao(QString::fromUtf8(e.what()));
    } catch (...) {
        MostraExcecao(QString());
    }
    return 0;
}
