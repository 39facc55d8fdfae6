#include "common/EncerraPorSinal.h"
#include "common/TamanhoJanelas.h"
#include "common/IniAplicacao.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrDlgDiretorio.h"
#include "db/query/TFrDlgMesAnoFis2.h"
#include "common/TFrMensOutros.h"
#include "common/TFrAguarde.h"
#include "app/TFrInicial.h"
#include "app/TFrInicialCorrigeErrosApl.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrPergunta.h"
#include "audit/Triagemconsultas.h"
#include "audit/TFrSelServico.h"
#include "calc/anticipation/TFrTelaOpcoesResAntec.h"
#include "db/audit/TFrAlertaDepend.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrEditaNotaEnt.h"
#include "db/application/TdmArqOutrosDbs.h"
#include "db/application/TdmDllXmlExpEsf2.h"
#include "db/application/Tdmdbapl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Tdmdbunif.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "imports/sintegra/TIbTabelas.h"
#include "imports/sintegra/TIniLibSintegra.h"
#include "records/TFrSelExercicio.h"
#include "registers/Dmodarquivoscomum.h"
#include "registers/TFrCadastrosApl.h"
#include "reports/TFrRelatorios3.h"
#include "records/Tdmdbemp_2.h"
#include "records/Tdmoutrodb.h"
#include "registers/TFrSimplesNacional.h"
#include "ui/ExternalScript.h"
#include "ui/Application.h"
#include "ui/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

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
    QApplication::setApplicationName(QStringLiteral("Brevanton2"));
    GaranteTamanhoJanelas(app);
    // SIGINT, SIGTERM or SIGHUP: the program closes without asking anything,
    // through its normal closing steps (see EncerraPorSinal).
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
        // The long-lived windows and data modules, once, in their fixed order;
        // the main window is the first and so the main form. Its constructor
        // touches no database: nothing does before ENTRAR.
        auto frInicial = std::make_unique<TFrInicial>();
        FrInicial = frInicial.get();
        // The SINTEGRA table names and settings file, before any window opens.
        auto ibTabelas = std::make_unique<TIbTabelas>();
        IbTabelas = ibTabelas.get();
        auto iniLibSintegra = std::make_unique<TIniLibSintegra>();
        IniLibSintegra = iniLibSintegra.get();
        auto aplicacao = std::make_unique<Tdmdbapl>();
        dmdbapl = aplicacao.get();
        auto selServico = std::make_unique<TFrSelServico>();
        FrSelServico = selServico.get();
        auto arqOutrosDbs = std::make_unique<TdmArqOutrosDbs>(*dmdbapl);
        dmArqOutrosDbs = arqOutrosDbs.get();
        auto pergunta = std::make_unique<TFrPergunta>();
        FrPergunta = pergunta.get();
        auto dbDllXml2 = std::make_unique<TdmdbDllXml2>();
        dmdbDllXml2 = dbDllXml2.get();
        auto dllXmlExpEsf2 = std::make_unique<TdmDllXmlExpEsf2>();
        dmDllXmlExpEsf2 = dllXmlExpEsf2.get();
        auto dlgSenhaImpEcf = std::make_unique<TFrDlgSenhaImpEcf>();
        FrDlgSenhaImpEcf = dlgSenhaImpEcf.get();
        auto dlgSenha = std::make_unique<TFrDlgSenha>();
        FrDlgSenha = dlgSenha.get();
        auto outrodb = std::make_unique<Tdmoutrodb>();
        dmoutrodb = outrodb.get();
        auto arquivosApl = std::make_unique<Tdmarquivosapl>();
        dmarquivosapl = arquivosApl.get();
        dmarquivosapl->AtribuiModuloApl(dmdbapl);
        dmarquivosapl->AtribuiIni(IniAplicacao);
        auto corrigeErrosApl = std::make_unique<TFrCorrigeErrosApl>();
        FrCorrigeErrosApl = corrigeErrosApl.get();
        auto aguarde = std::make_unique<TFrAguarde>();
        FrAguarde = aguarde.get();
        auto dlgXmlSenha = std::make_unique<TFrDlgXmlSenha>();
        FrDlgXmlSenha = dlgXmlSenha.get();
        auto mens = std::make_unique<TFrMensBrevanton2>();
        FrMensBrevanton2 = mens.get();
        auto localiza = std::make_unique<TFrLocalizaColDBGrid>();
        FrLocalizaColDBGrid = localiza.get();
        auto selExercicio = std::make_unique<TFrSelExercicio>();
        FrSelExercicio = selExercicio.get();
        auto relatorios3 = std::make_unique<TFrRelatorios3>();
        FrRelatorios3 = relatorios3.get();
        auto dbemp2 = std::make_unique<Tdmdbemp_2>();
        dmdbemp_2 = dbemp2.get();
        auto dbunif = std::make_unique<Tdmdbunif>();
        dmdbunif = dbunif.get();
        auto arquivos = std::make_unique<Tdmarquivos>();
        dmarquivos = arquivos.get();
        // Reads the MVA transfer files for the register windows.
        auto arquivosComum = std::make_unique<TdmarquivosComum>();
        dmarquivosComum = arquivosComum.get();
        // Other windows open entry notes by access key through the editor.
        LigaAbreDetermNotaEnt();
        // The audit register window's CFOP and UF buttons use the audit query
        // window's pickers.
        LigaSeletoresConsultas();
        auto xmlfb2 = std::make_unique<Tdmxmlfb2>();
        dmxmlfb2 = xmlfb2.get();
        auto alertaDepend = std::make_unique<TFrAlertaDepend>(nullptr, dmarquivos);
        FrAlertaDepend = alertaDepend.get();
        auto simplesNacional = std::make_unique<TFrSimplesNacional>(nullptr, dmarquivos);
        FrSimplesNacional = simplesNacional.get();
        // Its register button opens the Simples Nacional page of the register window.
        FrSimplesNacional->MostraTabelasSimplesNacional = [] {
            return JanelaSobDemanda(FrCadastrosApl).MostraTabelasSimplesNacional();
        };
        auto mensEcf = std::make_unique<TFrMensEcf>();
        FrMensEcf = mensEcf.get();
        auto xmlExibeErro2 = std::make_unique<TFrXmlExibeErro2>();
        FrXmlExibeErro2 = xmlExibeErro2.get();
        auto mensMontaSql = std::make_unique<TFrMensMontaSql>();
        FrMensMontaSql = mensMontaSql.get();
        auto libMensagem = std::make_unique<TFrLibMensagem>();
        FrLibMensagem = libMensagem.get();
        auto dlgDirSintegra = std::make_unique<TFrDlgDirSintegra>();
        FrDlgDirSintegra = dlgDirSintegra.get();
        auto dlgDiretorioImpEcf = std::make_unique<TFrDlgDiretorioImpEcf>();
        FrDlgDiretorioImpEcf = dlgDiretorioImpEcf.get();
        auto dlgDiretorio = std::make_unique<TFrDlgDiretorio>();
        FrDlgDiretorio = dlgDiretorio.get();
        auto dlgMesAno = std::make_unique<TFrDlgMesAnoFis2>();
        FrDlgMesAnoFis2 = dlgMesAno.get();
        auto opcoesResAntec = std::make_unique<TFrTelaOpcoesResAntec>();
        FrTelaOpcoesResAntec = opcoesResAntec.get();

        // The windows the main window does not show (the registers, the audit, the fiscal
        // actions and intimations, the database maintenance, the imports of
        // requests and reports, the unified anticipations) are built on their
        // first use (JanelaSobDemanda), so that nothing but what it shows is
        // built before it.
        // Only the main window ends the program when it closes (the wait
        // window, for one, may still be on the screen).
        for (QWidget* w : std::initializer_list<QWidget*>{FrSelServico, FrPergunta, FrDlgSenhaImpEcf, FrDlgSenha,
                                                          FrCorrigeErrosApl, FrAguarde, FrDlgXmlSenha, FrMensBrevanton2,
                                                          FrLocalizaColDBGrid, FrSelExercicio, FrAlertaDepend, FrSimplesNacional,
                                                          FrMensEcf, FrXmlExibeErro2, FrMensMontaSql, FrLibMensagem,
                                                          FrDlgDirSintegra, FrDlgDiretorioImpEcf, FrDlgDiretorio,
                                                          FrDlgMesAnoFis2, FrTelaOpcoesResAntec})
            w->setAttribute(Qt::WA_QuitOnClose, false);
        FrInicial->showMaximized();
        // For programs that drive this one from outside (the tests): ENTRAR is
        // pressed as soon as the loop runs.
        if (qEnvironmentVariableIntValue("BREVANTON_ENTRAR_AO_INICIAR") == 1)
            QTimer::singleShot(0, FrInicial, [] { FrInicial->Button21->click(); });
        // The program's result is 0 however the loop ended.
        QApplication::exec();

        // The main window goes first: its close has already written back.
        aguarde->hide();
        frInicial.reset();
        FrInicial = nullptr;
        dmarquivosapl->AtribuiIni(nullptr);
        return 0;
    } catch (const std::exception& e) {
        MostraExcecao(consulta::TextoDoErro(e));
    } catch (...) {
        MostraExcecao(QString());
    }
    return 0;
}
