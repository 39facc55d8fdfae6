// Lumarquete, the DANFE printer: its windows and data modules in their
// order, the message loop, and a close asked for from outside (SIGINT,
// SIGTERM, SIGHUP) taken through the window's own closing steps.

#include "common/TFrMensBrevanton2.h"
#include "common/TamanhoJanelas.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/Lumarquete_Ini.h"
#include "tools/danfe/app/MensLumarquete.h"
#include "ui/CloseRequest.h"
#include "ui/Application.h"
#include "ui/ExternalScript.h"
#include "ui/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <exception>
#include <memory>

using namespace lumarquete;

namespace {

// No window waits for the user any more; the modal windows close from the
// top, then the main window closes.
void EncerraPorSinal(int) {
    ui::RequestClose();
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
    // Once the nested loops of the closed windows have unwound.
    QTimer::singleShot(0, qApp, [] {
        if (FrLumarqueteIni) FrLumarqueteIni->close();
        QApplication::quit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Before any other thread exists (see TerminationSignals).
    ui::TerminationSignals::Block();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumarquete"));
    GaranteTamanhoJanelas(app);
    ui::TerminationSignals::Install([](int sinal) { EncerraPorSinal(sinal); }, &app);
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        auto janela = std::make_unique<TFrLumarqueteIni>();
        FrLumarqueteIni = janela.get();
        auto apl = std::make_unique<Tdmdbapl>();
        dmdbapl = apl.get();
        auto mens = std::make_unique<TFrMensLumarquete>();
        FrMensLumarquete = mens.get();
        mens->setAttribute(Qt::WA_QuitOnClose, false);
        auto emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
        // The modules' failure reports go to this program's message window.
        TFrMensBrevanton2::DefineRelator([](const QString& mensagem, const QStringList& linhas, const QString&) {
            if (FrMensLumarquete) FrMensLumarquete->Execute(mensagem, linhas);
        });

        // Shown from the loop, so that a close asked for while its first
        // message is up still ends the loop.
        QTimer::singleShot(0, janela.get(), [] { FrLumarqueteIni->showMaximized(); });
        QApplication::exec();

        TFrMensBrevanton2::DefineRelator({});
        janela.reset();
        FrLumarqueteIni = nullptr;
        TInfServico::Limpa();
        return 0;
    } catch (const std::exception& e) {
        ui::Application::ShowStartupFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ui::Application::ShowStartupFailure(QString());
    }
    return 0;
}
