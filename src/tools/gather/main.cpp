// Sorvanela: gathers files from many folders into many folders. The main
// window and the folder picker live for the whole run.

#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/Application.h"
#include "ui/ExternalScript.h"
#include "ui/TerminationSignals.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace {
void MostraExcecao(const QString& texto) {
    ui::Application::ShowStartupFailure(texto);
}
}  // namespace

int main(int argc, char** argv) {
    // Before any other thread exists (see TerminationSignals).
    ui::TerminationSignals::Block();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sorvanela"));
    GaranteTamanhoJanelas(app);
    // SIGINT, SIGTERM or SIGHUP: the program closes without asking anything,
    // through the main window's normal closing, as the main program does.
    sorvanela::TFrInicial* principal = nullptr;
    ui::TerminationSignals::Install(
        [&principal](int sinal) {
            EncerraPorSinal(sinal, [&principal] { FechaJanelaPrincipal(principal); });
        },
        &app);
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        // The picker first, as the main window's construction needs it; the
        // main window is still the main form: only it ends the run.
        auto picker = std::make_unique<sorvanela::TFrDlgDiretorioAqui>();
        picker->setAttribute(Qt::WA_QuitOnClose, false);
        sorvanela::FrDlgDiretorioAqui = picker.get();
        auto janela = std::make_unique<sorvanela::TFrInicial>(picker.get());
        principal = janela.get();
        janela->showMaximized();
        QApplication::exec();
        principal = nullptr;
        janela.reset();
        sorvanela::FrDlgDiretorioAqui = nullptr;
    } catch (const std::exception& e) {
        MostraExcecao(QString::fromUtf8(e.what()));
    } catch (...) {
        MostraExcecao(QString());
    }
    return 0;
}
