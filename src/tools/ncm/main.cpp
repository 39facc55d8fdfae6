// Zelmonte: the NCM tables tool. The entry creates the tool's windows and
// data modules once, in a fixed order with the main window first, and runs
// until the main window closes; the database is opened (on a first start,
// built) from the event loop once the main window is up.

#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "common/ModuloConsulta.h"
#include "common/TFrMensOutros.h"
#include "common/TFrPergunta.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/ncm/Calculaantec.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/Ajustadbemp.h"
#include "tools/ncm/Consultas.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"
#include "ui/ExternalScript.h"
#include "ui/Application.h"
#include "ui/TerminationSignals.h"

#include <QApplication>

#include <exception>
#include <memory>

using namespace zelmonte;

int main(int argc, char** argv) {
    // Before any other thread exists (see TerminationSignals).
    ui::TerminationSignals::Block();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmonte"));
    GaranteTamanhoJanelas(app);
    // SIGINT, SIGTERM or SIGHUP: the program closes without asking anything,
    // through its normal closing steps.
    ui::TerminationSignals::Install(
        [](int sinal) {
            EncerraPorSinal(sinal, [] { FechaJanelaPrincipal(FrInicialZelmonte); });
        },
        &app);
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        auto inicial = std::make_unique<TFrInicialZelmonte>();
        FrInicialZelmonte = inicial.get();
        auto modulo = std::make_unique<Tdmdb>();
        dmdb = modulo.get();
        auto tabelas = std::make_unique<Tdmtabelas>(*modulo);
        dmtabelas = tabelas.get();
        auto senha = std::make_unique<TFrDlgSenha>();
        FrDlgSenha = senha.get();
        auto mensagens = std::make_unique<TFrMensZelmonte>();
        FrMensZelmonte = mensagens.get();
        // The windows the main window opens (the anticipation, the NCM
        // tables editor, the queries, the database maintenance, the query
        // builder and its messages) are built on their first use
        // (JanelaSobDemanda): nothing the main window does not show is built
        // before it.
        for (QWidget* w : std::initializer_list<QWidget*>{senha.get(), mensagens.get()})
            w->setAttribute(Qt::WA_QuitOnClose, false);

        inicial->showMaximized();
        QApplication::exec();

        // The windows go before the data module whose connection they use
        // (those built on demand went when the loop ended).
        FrMensZelmonte = nullptr;
        mensagens.reset();
        FrDlgSenha = nullptr;
        senha.reset();
        inicial.reset();
        dmtabelas = nullptr;
        tabelas.reset();
        dmdb = nullptr;
        modulo.reset();
    } catch (const std::exception& e) {
        ui::Application::ShowStartupFailure(consulta::TextoDoErro(e));
    } catch (...) {
        ui::Application::ShowStartupFailure(QString());
    }
    return 0;
}
