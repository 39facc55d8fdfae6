// Miraduto: the register of NF-e XML files per company and month, checked
// against the tax authority's key lists. Its windows and data modules are
// made once, in a fixed order, the main window first; nothing touches the
// control database before the main window's "Abre".

#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "common/QueryPool.h"
#include "common/TFrDlgDiretorio.h"
#include "common/TFrMensOutros.h"
#include "common/TFrPergunta.h"
#include "common/JanelaSobDemanda.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/xmlcontrol/Ajustadb.h"
#include "tools/xmlcontrol/ArmazemMiraduto.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/PaginaBaixaXmls.h"
#include "tools/xmlcontrol/PaginaConsultasBanco.h"
#include "tools/xmlcontrol/PaginaTiposXmls.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/TFrMensMiraduto.h"
#include "tools/xmlcontrol/TFrSelServico.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/Application.h"
#include "ui/ExternalScript.h"
#include "ui/TerminationSignals.h"

#include <QApplication>
#include <QTableWidget>

#include <exception>
#include <initializer_list>
#include <memory>

namespace {
void MostraExcecao(const QString& texto) {
    ui::Application::ShowStartupFailure(texto);
}
}  // namespace

int main(int argc, char** argv) {
    using namespace miraduto;
    // Before any other thread exists (see TerminationSignals).
    ui::TerminationSignals::Block();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Miraduto"));
    GaranteTamanhoJanelas(app);
    // SIGINT, SIGTERM or SIGHUP: the program closes through its main
    // window's normal closing steps, asking nothing.
    ui::TerminationSignals::Install(
        [](int sinal) {
            EncerraPorSinal(sinal, [] { FechaJanelaPrincipal(FrInicialMiraduto); });
        },
        &app);
    // The current service knows the program's drive once the application
    // object does.
    ServicoAtual.Limpa();
    // The schema builder lives for the whole run, before any window.
    auto ibTab = std::make_unique<TIbTabMiraduto>();
    IbTabMiraduto = ibTab.get();
    try {
        // Programs that drive this one from outside (the tests) lead it
        // through its windows by a script, which answers the dialogs from
        // the start on (a failure to start included).
        if (const QString roteiro = qEnvironmentVariable("BREVANTON_ROTEIRO"); !roteiro.isEmpty())
            ui::ExternalScript::Start(roteiro);
        auto inicial = std::make_unique<TFrInicialMiraduto>();
        FrInicialMiraduto = inicial.get();
        auto db = std::make_unique<Tdmdb>();
        dmdb = db.get();
        auto dlgSenha = std::make_unique<TFrDlgSenha>();
        FrDlgSenha = dlgSenha.get();
        auto arquivos = std::make_unique<Tdmarquivos>(*dmdb);
        dmarquivos = arquivos.get();
        auto leitor = std::make_unique<Tdmmiraduto>();
        dmmiraduto = leitor.get();
        auto selServico = std::make_unique<TFrSelServico>();
        FrSelServico = selServico.get();
        auto exibeNfe = std::make_unique<TFrExibeNfe>();
        FrExibeNfe = exibeNfe.get();
        auto dlgDiretorio = std::make_unique<TFrDlgDiretorioMiraduto>();
        FrDlgDiretorioMiraduto = dlgDiretorio.get();
        FrDlgDiretorio = dlgDiretorio.get();
        auto xmlExibeErro2 = std::make_unique<TFrXmlExibeErro2>();
        FrXmlExibeErro2 = xmlExibeErro2.get();
        auto exibeErro = std::make_unique<TFrExibeErro>();
        FrExibeErro = exibeErro.get();
        // The NF-e store module, on the control file once "Abre" points it.
        auto armazem = std::make_unique<ArmazemXml>();
        auto consultas = std::make_unique<TFrConsultas>();
        FrConsultas = consultas.get();
        auto mens = std::make_unique<TFrMensMiraduto>();
        FrMensMiraduto = mens.get();
        // The query frame's failures with their statement lines go to the
        // tool's message window.
        TFrMensBrevanton2::DefineRelator([](const QString& mensagem, const QStringList& linhas, const QString& detalhe) {
            if (!FrMensMiraduto) return;
            if (detalhe.isEmpty())
                FrMensMiraduto->Execute(mensagem, linhas);
            else
                FrMensMiraduto->MostraMensagemDetalhe(mensagem, detalhe);
        });

        // What the main window's activities reach of the modules made so far.
        TFrInicialMiraduto::Ligacoes ligacoes;
        ligacoes.MostraEmGrade = [](QTableWidget* g) { ServicoAtual.MostraEmGrade(g); };
        ligacoes.TemEmpresa = [] { return !ServicoAtual.Empresa.codigo.isEmpty(); };
        // The XML control, the store maintenance and the query builder
        // with its messages are built on their first use (JanelaSobDemanda):
        // nothing the main window does not show is built before it.
        ligacoes.ControlaXmls = [] { JanelaSobDemanda(FrMiraduto).Execute(); };
        ligacoes.AjustaDb = [] { JanelaSobDemanda(FrAjustaDb).Execute(); };
        LigaArmazemXml(ligacoes, *FrExibeNfe);
        TFrSelServico::Liga(ligacoes);
        LigaArmazemSelecao(*FrSelServico);
        FrInicialMiraduto->Liga(ligacoes);
        new PaginaConsultasBanco(*FrInicialMiraduto);
        new PaginaTiposXmls(*FrInicialMiraduto);
        new PaginaBaixaXmls(*FrInicialMiraduto);

        // Only the main window ends the program when it closes.
        for (QWidget* w : std::initializer_list<QWidget*>{FrDlgSenha, FrSelServico, FrExibeNfe, FrDlgDiretorio,
                                                          FrXmlExibeErro2, FrExibeErro, FrConsultas, FrMensMiraduto})
            w->setAttribute(Qt::WA_QuitOnClose, false);
        FrInicialMiraduto->showMaximized();
        QApplication::exec();

        // The main window's close has closed the database.
        inicial.reset();
        FrInicialMiraduto = nullptr;
        TFrMensBrevanton2::DefineRelator({});
        FrMensMiraduto = nullptr;
        FrConsultas = nullptr;
        FrExibeErro = nullptr;
        FrXmlExibeErro2 = nullptr;
        FrDlgDiretorio = nullptr;
        FrDlgDiretorioMiraduto = nullptr;
        FrExibeNfe = nullptr;
        FrSelServico = nullptr;
        FrDlgSenha = nullptr;
        dmmiraduto = nullptr;
        dmarquivos = nullptr;
        dmdb = nullptr;
    } catch (const std::exception& e) {
        MostraExcecao(consulta::TextoDoErro(e));
    } catch (...) {
        MostraExcecao(QString());
    }
    IbTabMiraduto = nullptr;
    return 0;
}
