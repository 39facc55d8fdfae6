// Quindaral: shows one NF-e XML file and the note read from it. Its windows
// and modules are made at start and live until the start window closes.

#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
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
    QApplication::setApplicationName(QStringLiteral("Quindaral"));
    GaranteTamanhoJanelas(app);
    // SIGINT, SIGTERM or SIGHUP: the program closes without asking anything,
    // through the start window's normal closing, as the main program does.
    ui::TerminationSignals::Install(
        [](int sinal) {
            EncerraPorSinal(sinal, [] { FechaJanelaPrincipal(quindaral::FrIniQuindaral); });
        },
        &app);
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        auto janela = std::make_unique<quindaral::TFrIniQuindaral>();
        quindaral::FrIniQuindaral = janela.get();
        auto emp = std::make_unique<quindaral::Tdmdbemp>();
        quindaral::dmdbemp = emp.get();
        auto arquivos = std::make_unique<quindaral::Tdmarquivos>();
        quindaral::dmarquivos = arquivos.get();
        auto relatorio = std::make_unique<quindaral::TFrRelXmls>(quindaral::NfeMem);
        quindaral::FrRelXmls = relatorio.get();
        auto leitor = std::make_unique<quindaral::Tdmdbxml>();
        quindaral::dmdbxml = leitor.get();
        auto exibe = std::make_unique<quindaral::TFrExibeXml>();
        quindaral::FrExibeXml = exibe.get();
        auto dados = std::make_unique<quindaral::TFrExibeDados>();
        quindaral::FrExibeDados = dados.get();
        janela->showMaximized();
        QApplication::exec();
        quindaral::FrExibeDados = nullptr;
        dados.reset();
        quindaral::FrExibeXml = nullptr;
        exibe.reset();
        quindaral::dmdbxml = nullptr;
        quindaral::FrRelXmls = nullptr;
        relatorio.reset();
        quindaral::dmarquivos = nullptr;
        quindaral::dmdbemp = nullptr;
        janela.reset();
        quindaral::FrIniQuindaral = nullptr;
    } catch (const std::exception& e) {
        MostraExcecao(QString::fromUtf8(e.what()));
    } catch (...) {
        MostraExcecao(QString());
    }
    return 0;
}
