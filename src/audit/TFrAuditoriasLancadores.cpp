// The workbench's launchers as data: every main-menu entry, every popup
// entry of the indication grid and every button of the operations panel is
// one row (where it sits, caption, handler), and every handler one row
// (the operation it calls, and the action that calls it). A handler whose
// target belongs to a part of the program still to come, or that has no
// action at all, has no action here: its entries and buttons are disabled.
// The part that builds a target gives its handler an action, and nothing
// else changes.

#include "audit/TFrAuditorias.h"
#include "audit/TFrAuditoriasAidf.h"
#include "audit/TFrAuditoriasApuracao.h"
#include "audit/TFrAuditoriasAssociaNcm.h"
#include "audit/TFrAuditoriasIcmsRetido.h"
#include "audit/TFrAuditoriasProdTrib.h"
#include "audit/TFrAuditoriasEfd.h"
#include "audit/TFrAuditoriasSintegra.h"
#include "audit/TFrAuditoriasEcfTdm.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "audit/TFrAuditoriasRelatAntec.h"
#include "audit/TFrAuditoriasPlanilhas.h"

#include "common/JanelaSobDemanda.h"
#include "queries/TFrConsultaApl.h"
#include "audit/Triagemconsultas.h"
#include "audit/TFrConsultas.h"
#include "imports/zuf/TFrImportaZufApl.h"
#include "audit/TFrAuditoriasEcf.h"
#include "audit/TFrAuditoriasIntimacao.h"
#include "ui/PageControl.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/Geralbrevanton_4.h"
#include "registers/Triagemcadastrosemp.h"
#include "audit/TFrAjustaDbBancos.h"
#include "calc/anticipation/TFrAltDataConfNfEnt.h"
#include "records/TCadGnre.h"
#include "records/TCadReduAntParc.h"
#include "calc/anticipation/TFrAntecipacoes.h"
#include "calc/anticipation/TFrCadastros3.h"
#include "calc/stock/TFrEstoques.h"
#include "calc/stock/TFrOpIndustria.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaSai.h"
#include "imports/os/TFrImportaOs.h"
#include "inspections/TFrAaIntima.h"
#include "calc/anticipation/TFrConfigApl.h"
#include "calc/anticipation/TFrConfigEmp.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas3.h"
#include "calc/anticipation/TFrExibeCalcula.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrCadProd.h"
#include "mva/TFrCadMva.h"
#include "mva/TFrConsultas4.h"
#include "queries/builder/TFrMontaSql.h"
#include "records/TInfServico.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"
#include "audit/TFrCorrigeErros.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "registers/Triagemcadastrosapl.h"
#include "registers/TFrCadNcm.h"
#include "registers/TFrSimplesNacional.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QMenu>
#include <QMenuBar>

#include <exception>

struct TFrAuditorias::Handler {
    const char* nome;
    const char* alvo;
    void (*acao)(TFrAuditorias&);
};

namespace {

using W = TFrAuditorias;

const QString kDica = QStringLiteral("Mais prático usar a opção Nova Tela Relatorios Antecipações");

void Dica(W&) { ui::ShowMessage(kDica); }

void AvisaOperacaoMigrou(W&) {
    ui::ShowMessage(QStringLiteral("operação migrou para AÇÕES FISCAIS, na tela inicial do programa"));
}

// "Importa XML's": the store on the audit database, the import window, and
// then, however the window ended, the store closed and the audit database
// opened and prepared again, so that its new transaction sees the imported
// rows. A failure of the window is raised once both steps have run.
void ImportaXmls(W& w) {
    std::exception_ptr falha;
    try {
        dmarquivos->AbreBancoXml();
        w.ExecutaImportacaoXml();
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        dmarquivos->FechaBancoXml();
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    try {
        Tdmdbemp& emp = Dmdbemp();
        emp.FechaBancoDeDados();
        // A database that cannot be prepared again has said why; the
        // workbench has nothing to work on and gives way to the main window.
        if (!emp.AbreBancoAuditoria()) w.reject();
    } catch (...) {
        if (!falha) falha = std::current_exception();
    }
    if (falha) std::rethrow_exception(falha);
}

// "Outras Consultas XMLs Importados": the same window on the store, without
// reopening the audit database.
void ConsultaXmls(W& w) {
    dmarquivos->AbreBancoXml();
    w.ExecutaImportacaoXml();
}

// The entry items marked not to be anticipated; the one the user picked is
// named in a message.
void ItensNaoAntecipar(W&) {
    const int codigo = JanelaConsultas2().MostraItensNaoAntecipar();
    if (codigo != 0)
        ui::ShowMessage(QStringLiteral("ítem ") + QString::number(codigo) +
                        QStringLiteral(" está com a marca \"NAO ANTECIPAR\""));
}

void OsDestaAuditoria(W&) {
    const QString ie = servico.Estab.INSCRICAOESTADUAL;
    const TInfOrdServ1 os1 = dmarquivosapl->ObtemOrdemServico(ie);
    const TInfOrdServ2 os2 = dmarquivosapl->ObtemOrdemServico_2(ie);
    if (os1.Ok()) os1.MostraDados();
    if (os2.Ok()) os2.MostraDados();
    // Nothing shown is no answer: the user is told that no order was found.
    if (!os1.Ok() && !os2.Ok())
        ui::ShowMessage(QStringLiteral("nenhuma ordem de serviço importada para a inscrição estadual \"") + ie.trimmed() +
                        QStringLiteral("\" desta auditoria"));
}

void CriaPastas(W&) {
    if (Rotinasgerais::Pergunta(QStringLiteral("Cria o conjunto de pastas para cada empresa auditada (se não foi criada "
                                               "ainda), inclusive para nome padrões de relatórios em PDFs")))
        dmarquivosapl->CriaPastasEmpresasAuditadas(true);
}

void TesteMva(W&) {
    if (Rotinasgerais::Pergunta(
            QStringLiteral("Testando acesso ao novo modulo MVA enquanto estiver em desenvolvimento. Prossegue")))
        JanelaSobDemanda(FrCadMva).Executa();
}

void DetalhesLinha(W& w) {
    // Nothing to show while the indication grid holds no rows.
    fb::Query* q = w.DBGrid34->dataSource() ? w.DBGrid34->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return;
    JanelaSobDemanda(FrExibeCalcula).Executa(*q);
}

// "Construtor de Consultas": the query builder on the audit database,
// titled with the current service.
void ConstrutorDeConsultas(W&) {
    Tdmdbemp& emp = Dmdbemp();
    ExecutaMontaSql(emp.PastaBancoDeDados(), emp.NomeArquivoBancoDeDados(), emp.Servidor(), emp.Usuario(),
                    emp.Senha(), servico.TextoServico());
}

// The application's NCM register: a chosen level's structure is shown.
void EstruturaNcmsAplicacao(W&) {
    const TInfNcm ncm = JanelaSobDemanda(FrCadNcm).Execute();
    if (ncm.Localizado()) ncm.ExibeEstrutura();
}

// "Cadastro NCMs da Aplicação": the unified table, whose picked code is
// shown, or the tree.
void CadastroNcmsAplicacao(W& w) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("tabela unica"))) {
        EstruturaNcmsAplicacao(w);
        return;
    }
    const QString codigo = JanelaSobDemanda(FrCadNcm).SelecionaNcm();
    if (!codigo.isEmpty()) ui::ShowMessage(codigo);
}

}  // namespace

void TFrAuditorias::IndicacaoPorGrupoNcmCodMva() {
    if (!ConfereEntradasConfirmadas()) return;
    // The company's MVA tables, year by year: none loaded yet sends the
    // auditor to the register that loads them.
    if (dmarquivos->CsTestaExisteMvaEmpresa().isEmpty()) {
        const QString pasta = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("\\PreencheTabelas"));
        ui::dialogs().Message(QStringLiteral("Falta importar os Cadastros de MVA´s da empresa, que estão na\n pasta \"") +
                              pasta + QLatin1Char('"'));
        ui::dialogs().Message(QStringLiteral(
            "clique para entrar no módulo de cadastro de MVA´s da empresa e clicar no botão [OBTEM TXT]"));
        JanelaSobDemanda(FrCadastros).MostraCadastroMva();
        return;
    }
    JanelaConsultas2().IndicacaoPorGrupoNcmCodMva();
}

void TFrAuditorias::NovoAgrupNcm() {
    if (ConfereEntradasConfirmadas()) JanelaConsultas2().NovoAgrupNcm();
}

void TFrAuditorias::MostraEtapasNaoExecutadas() {
    const QString etapas = dmdbemp ? dmdbemp->TextoEtapasNaoExecutadas() : QString();
    if (etapas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("A abertura do banco de dados da empresa não deixou etapa de fora."));
        return;
    }
    TFrMensBrevanton2::RelataDetalhe(Tdmdbemp::kEtapasNaoExecutadas, etapas);
}

void TFrAuditorias::MostraFichaProduto() {
    fb::Query* q = DBGrid34->dataSource() ? DBGrid34->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return;
    JanelaSobDemanda(FrCadProd).SelecionaCodigoProduto(q->FieldByName(QStringLiteral("CODPRODSERV")).AsString());
}

namespace {

// Every handler of the menus, the popup and the panel, with the operation
// it calls. nullptr: the entry stays disabled.
const W::Handler kHandlers[] = {
    // ---- Cadastros
    {"CadastrodeUFs1Click", "TFrCadastros::MostraCadastroUf",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroUf(); }},
    {"CadastrodeMunicipios1Click", "TFrCadastros::MostraCadastroMunicipios",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroMunicipios(); }},
    {"CadastrodeDistancias1Click", "AbreCadastrosGerais", [](W&) { AbreCadastrosGerais(); }},
    {"ItensdeProdutos3Click", "TFrCadProd::SelecionaProduto", [](W&) { JanelaSobDemanda(FrCadProd).SelecionaProduto(); }},
    {"GruposdeProdutos1Click", "TFrCadastros::MostraGruposProdutos",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraGruposProdutos(); }},
    {"FormasdePagamentos1Click", "TFrCadastros2::SelecionaFormaPgto",
     [](W&) { JanelaSobDemanda(FrCadastros2).SelecionaFormaPgto(); }},
    {"FormasdeRecebimentos1Click", "TFrCadastros2::SelecionaFormaRcto",
     [](W&) { JanelaSobDemanda(FrCadastros2).SelecionaFormaRcto(); }},
    {"CadastrodeEmitentesDestinatarios1Click", "TFrCadastros::SelecionaEmitDestin",
     [](W&) { JanelaSobDemanda(FrCadastros).SelecionaEmitDestin(); }},
    {"CadastrodeDaes2Click", "TFrCadastros::MostraCadastroDaes", [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroDaes(); }},
    {"CadastrodeAgentesArrecadadores1Click", "TFrCadastros::MostraAgentesArrecadadores",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraAgentesArrecadadores(); }},
    {"CadastrodeReceitasEstaduais1Click", "TFrCadastros::SelecionaReceitaEstadual",
     [](W&) { JanelaSobDemanda(FrCadastros).SelecionaReceitaEstadual(); }},
    {"GNRE1Click", "TFrCadastros::SelecionaGnre", [](W&) { JanelaSobDemanda(FrCadastros).SelecionaGnre(); }},
    {"CadastrodeECFs1Click", "TFrAuditorias::MostraCadastroEcfs",
     [](W& w) {
         w.PaginaRetorno = w.PageControl1->ActivePageIndex();
         w.Ecf->MostraCadastroEcfs(QString());
     }},
    {"CADASTRODECFOPs1Click", "SelecionaCfopCadastros", [](W&) { SelecionaCfopCadastros(); }},
    {"CADASTRODECONVERSODECFOPs1Click", "TFrCadastros::MostraConverteCfop",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraConverteCfop(); }},
    {"CadastrodeECFs2Click", "TFrCadastros::MostraCadastroEcfs",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroEcfs(); }},
    {"CadastrosdeAutosouNotificacoes1Click", "TFrCadastros::MostraAutosNotificacoes",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraAutosNotificacoes(); }},
    {"CadastrosdeDenunciasExpontneas1Click", "TFrCadastros::SelecionaDenunciaEspontanea",
     [](W&) { JanelaSobDemanda(FrCadastros).SelecionaDenunciaEspontanea(); }},
    {"LimitesMensaisdeAntecipacaoPARCIAL1Click", "TFrCadastros::MostraLimitesMensais",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraLimitesMensais(); }},
    {"CadastrodeAnexosaoPAF1Click", "TFrCadastrosApl2::MostraAnexosPaf",
     [](W&) { FrCadastrosApl2Janela().MostraAnexosPaf(); }},
    {"OrdensDeServicodaAplicacao1Click", "TFrCadastrosApl::SelecionaOsApl",
     [](W&) { JanelaSobDemanda(FrCadastrosApl).SelecionaOsApl(); }},
    {"CadastrodeAssinaturasParaRelatorios1Click", "TFrCadastrosApl::SelecionaUsuario",
     [](W&) { JanelaSobDemanda(FrCadastrosApl).SelecionaUsuario(); }},
    {"CadastrodeDocumentosFiscaisdoContribuinte1Click", "TFrAuditorias: página de documentos fiscais",
     [](W& w) { w.Aidfs->MostraAidfsContrib(); }},
    {"ConfiguracoesDaEmpresa1Click", "TFrConfigEmp::Executa", [](W&) { JanelaSobDemanda(FrConfigEmp).Executa(); }},
    {"ConfiguraesdaAPLICACAO1Click", "TFrConfigApl::Executa", [](W&) { JanelaSobDemanda(FrConfigApl).Executa(); }},
    {"CadastrosdeReduesemAntecipaesParciais1Click", "TFrCadastros::SelecionaReduAntParc",
     [](W&) { JanelaSobDemanda(FrCadastros).SelecionaReduAntParc(); }},
    {"CadastrodeReceitasEstaduais2Click", "TFrCadastros2::SelecionaReceitaEstadual",
     [](W&) { JanelaSobDemanda(FrCadastros2).SelecionaReceitaEstadual(); }},
    {"CadastrodeNCMsDaEmp1Click", "MostraCadastroNcmEmpresa",
     [](W&) { JanelaSobDemanda(FrCadastros2).MostraNcmVigencias(); }},
    {"CadastroNCMsdaAplicao1Click", "TFrCadNcm::SelecionaNcm", &CadastroNcmsAplicacao},
    {"CadastrodeMVAs1Click", "TFrCadastros::MostraCadastroMva",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroMva(); }},
    // ---- Importações
    {"ImportaOS1Click", "TFrImportaOs::Execute", [](W&) { JanelaSobDemanda(FrImportaOs).Execute(2); }},
    {"ImportaZUF1Click", "TFrImportaZufApl::Execute", [](W&) { FrImportaZufAplJanela().Execute(); }},
    {"ImportaXMLs1Click", "TFrIniDllXmlNfe2::Execute", &ImportaXmls},
    {"ECFTDM1Click", "TFrAuditorias: exame do ECF-TDM", [](W& w) { w.PaginaEcfTdm->ECFTDM1Click(); }},
    {"ImportaSintegra1Click", "TFrAuditorias: exame do SINTEGRA", [](W& w) { w.PaginaSintegra->ImportaSintegra1Click(); }},
    {"EFDICMSIPI1Click", "TFrAuditorias: página da EFD", [](W& w) { w.ArquivoEfd->Mostra(); }},
    // ---- Operacoes
    {"ExaminaXmlRequisitados1Click", "TFrAuditorias: arquivo XML", [](W& w) { w.ExaminaXmlRequisitados1Click(); }},
    {"NotasdeEntradas3Click", "ExecutaEditaNotaEnt", [](W&) { ExecutaEditaNotaEnt(0); }},
    {"Alteradatasdeentradas1Click", "TFrAltDataConfNfEnt::Executa",
     [](W&) { JanelaSobDemanda(FrAltDataConfNfEnt).Execute(); }},
    {"NotasdeSaidas1Click", "TFrEditaNotaSai::Execute", [](W&) { FrEditaNotaSaiJanela().Execute(0); }},
    {"VendaMensais1Click", "TFrCadastros::MostraVendasMensais",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraVendasMensais(); }},
    {"TEF1Click", "TFrAuditorias::MostraPaginaTef", [](W& w) { w.MostraPaginaTef(); }},
    {"NovaIndicacaoparaAntecipacaoTributaria1Click", "TFrAuditorias::MostraNovaIndicacaoAntec",
     [](W& w) { w.Indicacao->MostraNovaIndicacaoAntec(QString()); }},
    {"CAIXA1Click", "TFrAuditorias::MostraCaixa", [](W& w) { w.MostraCaixa(); }},
    {"OperacoesDeIndustriaClick", "TFrOpIndustria::Execute", [](W&) { FrOpIndustriaJanela().Execute(); }},
    {"ESTOQUE1Click", "TFrEstoques::Execute", [](W&) { JanelaSobDemanda(FrEstoques).Execute(); }},
    {"Exportatodasastabelasparatxt1Click", "", nullptr},
    {"TabelasdoSimplesNacional1Click", "TFrCadastrosApl::MostraTabelasSimplesNacional",
     [](W&) { JanelaSobDemanda(FrCadastrosApl).MostraTabelasSimplesNacional(); }},
    {"DigitatotaisdeVENDAS1Click", "TFrAuditorias::MostraTotaisMensaisVendas", [](W& w) { w.MostraTotaisMensaisVendas(); }},
    {"DigitaTotaisdeCOMPRAS1Click", "TFrAuditorias::MostraTotaisMensaisCompras",
     [](W& w) { w.MostraTotaisMensaisCompras(); }},
    {"CalculaSimplesNacional1Click", "TFrConsultas::MostraSimplesNacional",
     [](W&) { FrConsultasJanela().MostraSimplesNacional(); }},
    // ---- Antecipações
    {"CadastrodosNCMsdaAntecipacao1Click", "TFrCadastrosApl::MostraNcmsAntecipar",
     [](W&) { JanelaSobDemanda(FrCadastrosApl).MostraNcmsAntecipar(); }},
    {"DefineOperacoesdeAntecipacao1Click", "TFrAuditorias::AbreIndicacaoAntecItens",
     [](W& w) { w.Indicacao->IndicaAntecipacoesPorItem(); }},
    {"AutosNotificacoesDenunciasConsideradas1Click", "TFrConsultas::ConsultaDemonstDebitos",
     [](W&) { FrConsultasJanela().ConsultaDemonstDebitos(); }},
    {"IcmsRetidonaNFdeOrigemImportada1Click", "TFrAuditorias::MostraIcmsRetidoFornecedor",
     [](W& w) { w.RetidoFornecedor->Abre(); }},
    {"CadastrodeIcmsRetidonaFonte1Click", "TFrCadastros3::SelecionaIcmsRetidoFonte",
     [](W&) { JanelaSobDemanda(FrCadastros3).SelecionaIcmsRetidoFonte(); }},
    {"DAESPagoseAcatados1Click", "TFrCadastros3::MostraDaesAcatados",
     [](W&) { JanelaSobDemanda(FrCadastros3).MostraDaesAcatados(); }},
    {"GNREsPagoseAcatados1Click", "TFrCadastros3::MostraGnresAcatados",
     [](W&) { JanelaSobDemanda(FrCadastros3).MostraGnresAcatados(); }},
    {"AutoseNotificacoesLavrados1Click", "TFrCadastros3::MostraAutosNotifLavrados",
     [](W&) { JanelaSobDemanda(FrCadastros3).MostraAutosNotifLavrados(); }},
    {"DenunciasExpontaneasApresentadas1Click", "TFrCadastros3::MostraDenunciasApresentadas",
     [](W&) { JanelaSobDemanda(FrCadastros3).MostraDenunciasApresentadas(); }},
    {"OutrosValoresdeAbatimentosAcatados1Click", "TFrCadastros3::MostraOutrosAbatimentos",
     [](W&) { JanelaSobDemanda(FrCadastros3).MostraOutrosAbatimentos(); }},
    {"AntecipacaoParcialPercentuaisdeReducaoMensal1Click", "TFrCadastros::SelecionaReduAntParc",
     [](W&) { JanelaSobDemanda(FrCadastros).SelecionaReduAntParc(); }},
    {"AntecipacaoParcialValoresdeLimitesMensais1Click", "TFrCadastros::MostraLimitesMensais",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraLimitesMensais(); }},
    {"RemetentesdeoutrasUFs1Click", "TFrConsultas3::SelecionaRemetenteOutrasUfs",
     [](W&) { Consultas3().SelecionaRemetenteOutrasUfs(); }},
    {"ItensdeEntradascommarcaNAOANTECIPAR1Click", "TFrConsultas2::MostraItensNaoAntecipar", &ItensNaoAntecipar},
    {"ItensdeEntradascomMVAAtribuido1Click", "TFrConsultas::ExibeItensEntMva",
     [](W&) { FrConsultasJanela().ExibeItensEntMva(); }},
    {"ComparativoSituacaoAntecipa1Click", "TFrConsultas4::ComparativoSituacaoAntecip",
     [](W&) { JanelaSobDemanda(FrConsultas4).ComparativoSituacaoAntecip(); }},
    {"ResumodaAntecipacaoTotal1Click", "TFrAntecipacoes::MostraResumoAntTotal",
     [](W& w) {
         Dica(w);
         JanelaAntecipacoes().MostraResumoAntTotal(QStringLiteral("0"));
     }},
    {"PlanilhaCalculosAntTotal21Click", "TFrAuditorias::MostraCalculosItensAntTotal",
     [](W& w) { w.Planilhas->MostraPlanilhaAntecTotal(QString(), QString(), 6); }},
    {"ResumopornotaAntTotal1Click", "aviso", &Dica},
    {"DAEsdeAntecipacaoTOTAL1Click", "aviso", &Dica},
    {"Itensdeentradascomicmssubstituionanotadeorigem1Click", "aviso", &Dica},
    {"AutosENotificFiscaisAntTOTAL1Click", "TFrConsultas2::MostraAutosNotifAntTotal",
     [](W&) { JanelaConsultas2().MostraAutosNotifAntTotal(QString(), QString()); }},
    {"DenunciasExpontaneasAntTOTAL1Click", "TFrConsultas2::MostraDenunExpAntTotal",
     [](W&) { JanelaConsultas2().MostraDenunExpAntTotal(QString(), QString()); }},
    {"ResumodaAntecipacaoParcial1Click", "TFrAntecipacoes::MostraResumoAntParcial",
     [](W& w) {
         Dica(w);
         JanelaAntecipacoes().MostraResumoAntParcial(QStringLiteral("0"));
     }},
    {"PlanilhaCalculoAntParcial21Click", "TFrAuditorias::MostraCalculosItensAntParcial",
     [](W& w) { w.Planilhas->MostraPlanilhaAntecParcial(QString(), QString(), 6); }},
    {"ResumopornotaAntParcial1Click", "TFrConsultas2::MostraTotaisNotaAntParcial",
     [](W& w) {
         Dica(w);
         JanelaConsultas2().MostraTotaisNotaAntParcial(QString());
     }},
    // The hint, then the DAEs paid for partial anticipation, as the caption
    // says (the old screen opened the assessments and notifications).
    {"DAEsdeAntecipaoPARCIAL1Click", "ConsultaDaesAntParcial",
     [](W& w) {
         Dica(w);
         ConsultaDaesAntParcial(QString());
     }},
    {"AntParcJaCobradaAiNf11Click", "TFrConsultas2::MostraAutosNotifAntParcial",
     [](W&) { JanelaConsultas2().MostraAutosNotifAntParcial(QString(), QString()); }},
    {"AntecJCobradaemDenuncExpontAntPARCIAL1Click", "TFrConsultas2::MostraDenunExpAntParcial",
     [](W&) { JanelaConsultas2().MostraDenunExpAntParcial(QString(), QString()); }},
    {"TesteNovoResumoAntParcial1Click", "TFrAuditorias::MostraTesteNovoResAntParcial",
     [](W& w) { w.Indicacao->TesteNovoResumoAntParcial(); }},
    {"TodososDemonstrativosdeDbitos1Click", "TFrConsultas2::MostraTodosDemonstDebito",
     [](W&) { JanelaConsultas2().MostraTodosDemonstDebito(0, 0); }},
    {"CadastrosdeMVAs1Click", "TFrCadastros::MostraCadastroMva",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroMva(); }},
    {"CadastrosdeNCMsdaAplicacao1Click", "TFrCadNcm::Execute", &EstruturaNcmsAplicacao},
    {"comparaoporitens1Click", "TFrConsultas4::ComparacaoPorItens",
     [](W&) { JanelaSobDemanda(FrConsultas4).ComparacaoPorItens(); }},
    {"ComparacaoporNotas1Click", "TFrConsultas4::ComparacaoPorNotas",
     [](W&) { JanelaSobDemanda(FrConsultas4).ComparacaoPorNotas(); }},
    {"RelatoriosUnificadosTodososAnos1Click", "TFrAuditorias: lista de relatórios unificados",
     [](W& w) { w.RelatAntec->RelatoriosUnificadosTodososAnos1Click(); }},
    {"TotaisAnuais1Click", "TFrAuditorias::MostraTotaisAnuais", [](W& w) { w.RelatAntec->MostraTotaisAnuais(1); }},
    {"N2NovaTelaRelatoriosAntecipacoes1Click", "TFrAuditorias::MostraTelaRelatoriosAntecip",
     [](W& w) { w.RelatAntec->MostraTelaRelatoriosAntecip(); }},
    {"AtribuicaoporCodigodeMva1Click", "TFrAuditorias::IndicacaoPorGrupoNcmCodMva",
     [](W& w) { w.IndicacaoPorGrupoNcmCodMva(); }},
    {"AtribuicaoporPercentualDiretodeMVA1Click", "TFrConsultas2::IndicacaoPorGrupoNcmMvaDireto",
     [](W&) { JanelaConsultas2().IndicacaoPorGrupoNcmMvaDireto(); }},
    {"AssociaItensdeEntradacomAnexo1RICMS1Click", "TFrAuditorias::AbreNcmEntradasAgrupado",
     [](W& w) { w.AssociacaoNcm->Mostra(); }},
    {"AssociaItensdeEntradacomNCMdoAnexo1RICMS21Click", "TFrAntecipacoes::AssociaItensNcmAnexo1_2",
     [](W&) { JanelaAntecipacoes().AssociaItensNcmAnexo1_2(); }},
    {"AtribuiMVAporGrupodeNCM1Click", "TFrAntecipacoes::AtribuiMvaGrupoNcm",
     [](W&) { JanelaAntecipacoes().AtribuiMvaGrupoNcm(); }},
    {"ExibeMVAJaAtribuidaporGrupodeNCM1Click", "TFrAntecipacoes::ExibeMvaAtribuidaGrupoNcm",
     [](W&) { JanelaAntecipacoes().ExibeMvaAtribuidaGrupoNcm(); }},
    // ---- Consultas
    {"JaneladeConsultas1Click", "ExecutaConsultas", [](W&) { ExecutaConsultas(); }},
    {"TotaisNotas1Click", "TFrConsultas2::ExecutaTotaisNotas", [](W&) { JanelaConsultas2().ExecutaTotaisNotas(); }},
    {"ItensdeEntrada1Click", "TFrConsultas::ConsultaItensEntradaProdTrib",
     [](W&) { FrConsultasJanela().ConsultaItensEntradaProdTrib(); }},
    {"PlanilhaAntecipaoTributria1Click", "TFrAuditorias: planilha de antecipação total",
     [](W& w) { w.PlanilhaAntecipaoTributria1Click(); }},
    {"PlanilhaAntecipacaoParcial1Click", "TFrAuditorias: planilha de antecipação parcial",
     [](W& w) { w.PlanilhaAntecipacaoParcial1Click(); }},
    {"ConsultaTabelasXmlsImportadas1Click", "TFrConsultas::ListaTabelasAuditoria",
     [](W&) { FrConsultasJanela().ListaTabelasAuditoria(); }},
    {"ComparativodeCompraseVendas1Click", "TFrConsultas::ComparativoComprasVendasXml",
     [](W&) { FrConsultasJanela().ComparativoComprasVendasXml(); }},
    {"OutrasConsultasXMLsImportados1Click", "TFrIniDllXmlNfe2::Execute", &ConsultaXmls},
    {"NotasdeEntradas2Click", "TFrConsultas::ConsultaNotasEntradaXml",
     [](W&) { FrConsultasJanela().ConsultaNotasEntradaXml(servico.Estab.CNPJ, servico.Exerc.StringAno()); }},
    {"NotasdeSaidas2Click", "TFrConsultas::ConsultaNotasSaidaXml",
     [](W&) { FrConsultasJanela().ConsultaNotasSaidaXml(servico.Estab.CNPJ, servico.Exerc.StringAno()); }},
    {"OSContrtibuintes1Click", "TFrConsultas::ConsultaOs", [](W&) { FrConsultasJanela().ConsultaOs(); }},
    {"TabelasOSImportados1Click", "TFrConsultas::ListaTabelasOs", [](W&) { FrConsultasJanela().ListaTabelasOs(); }},
    {"ConsultaOSrelativaaestecontribuinte1Click", "TFrAuditorias: ordens de serviço do contribuinte",
     [](W& w) { w.ConsultaOSrelativaaestecontribuinte1Click(); }},
    {"AutosDenunciasNoZUF1Click", "TFrConsultaApl::ConsultaAutosDenuncias",
     [](W&) { FrConsultaAplJanela().ConsultaAutosDenuncias(); }},
    {"ConsultasECFs1Click", "TFrAuditorias: documentos fiscais do contribuinte",
     [](W& w) { w.ConsultasECFs1Click(); }},
    {"ECFsdoContribuinteAtual1Click", "TFrAuditorias: ECFs do contribuinte",
     [](W& w) { w.ECFsdoContribuinteAtual1Click(); }},
    {"ArrecadacaoContribAtual1Click", "TFrAuditorias::MostraArrecadacaoContrib",
     [](W& w) { w.ArrecadacaoContribAtual1Click(); }},
    {"ArrecadacaoContribAtual21Click", "TFrAuditorias: arrecadação do contribuinte 2", nullptr},
    {"TabelasZUFImportadas1Click", "TFrConsultas::ListaTabelasZuf", [](W&) { FrConsultasJanela().ListaTabelasZuf(); }},
    {"ConstrutordeConsultas1Click", "TFrMontaSql::Execute", &ConstrutorDeConsultas},
    {"AudNotasFiscaisdeEntrada1Click", "ConsultaNotasEntrada", [](W&) { ConsultaNotasEntrada(); }},
    {"ItensdeProdutos4Click", "TFrConsultas::SelecionaProduto", [](W&) { FrConsultasJanela().SelecionaProduto(); }},
    {"GruposdeProdutos3Click", "TFrConsultas::ConsultaGruposProdutos",
     [](W&) { FrConsultasJanela().ConsultaGruposProdutos(); }},
    {"ItensdeEntradasProdutos1Click", "TFrConsultas::ConsultaItensEntTodos",
     [](W&) { FrConsultasJanela().ConsultaItensEntTodos(); }},
    {"ItensProdutosAgrupados1Click", "TFrConsultas::ConsultaItensEntAgrupados",
     [](W&) { FrConsultasJanela().ConsultaItensEntAgrupados(); }},
    {"TotaisporCFOP1Click", "TFrConsultas2::MostraTotaisPorCfop", [](W&) { JanelaConsultas2().MostraTotaisPorCfop(); }},
    {"Dependenciasentredados1Click", "TFrConsultas::ConsultaDependencias",
     [](W&) { FrConsultasJanela().ConsultaDependencias(); }},
    {"HistoricodeConversaodeProdsAtacadoVarejo1Click", "TFrConsultas2::MostraHistConvAtacadoVarejo",
     [](W&) { JanelaConsultas2().MostraHistConvAtacadoVarejo(); }},
    {"TelaDeOSs1Click", "TFrConsultaApl::SelecionaOsImportada", [](W&) { FrConsultaAplJanela().SelecionaOsImportada(); }},
    {"OSdestaAuditoria1Click", "Tdmarquivosapl::ObtemOrdemServico", &OsDestaAuditoria},
    {"TotaisporCfop2Click", "TFrConsultas2::MostraTotaisPorCfop", [](W&) { JanelaConsultas2().MostraTotaisPorCfop(); }},
    {"AtividadesdaEmpresa1Click", "SelecionaAtividadeEmpresa",
     [](W&) { SelecionaAtividadeEmpresa(servico.Empresa.codigo); }},
    // ---- Outros
    {"DivisoriasdeAnexos1Click", "TFrAuditorias::AvisaOperacaoMigrou", &AvisaOperacaoMigrou},
    {"MidiaProcessos1Click", "TFrAuditorias::AvisaOperacaoMigrou", &AvisaOperacaoMigrou},
    {"TermodeIniciodeFiscalizao1Click", "aviso",
     [](W&) {
         ui::ShowMessage(QStringLiteral("Vá a [ORDENS DE SERVICOS], [CONSULTA ORDENS DE SERVIÇOS], [TERMOS DE ...], a "
                                        "partir da janela inicial deste programa"));
     }},
    {"TermodeEntrega1Click", "TFrAaIntima::Execute", [](W&) { JanelaSobDemanda(FrAaIntima).Execute(); }},
    {"CriarPastas1Click", "Tdmarquivosapl::CriaPastasEmpresasAuditadas", &CriaPastas},
    {"TextoDadosdaEmpresa1Click", "TFrConsultas2::MostraTextoDadosEmpresa",
     [](W&) { JanelaConsultas2().MostraTextoDadosEmpresa(); }},
    // ---- Ferramentas
    {"CorrigeInconsistencias1Click", "TFrCorrigeErros::Execute",
     [](W&) { JanelaSobDemanda(FrCorrigeErros).Execute(); }},
    {"AdministraBancodeDados1Click", "TFrAjustaDbEmp::Execute", [](W&) { JanelaSobDemanda(FrAjustaDbEmp).Execute(); }},
    {"AdministraBancoDeDadosaDaAplicacao1Click", "TFrAjustaDbApl::Execute",
     [](W&) { JanelaSobDemanda(FrAjustaDbApl).Execute(); }},
    {"EtapasNaoExecutadas1Click", "TFrAuditorias::MostraEtapasNaoExecutadas",
     [](W& w) { w.MostraEtapasNaoExecutadas(); }},
    // ---- popup of the indication grid
    {"Ver1Click", "TFrAuditorias::AbreDetermNotaEnt",
     [](W& w) { w.Planilhas->VerNota(w.DBGrid34, W::PlanilhasAntec::Visao::NotaAuditoria); }},
    {"VerNotaXmlImportada2Click", "TFrExibeNfeFbTxt2::Execute",
     [](W& w) { w.Planilhas->VerNota(w.DBGrid34, W::PlanilhasAntec::Visao::NotaXml); }},
    {"VerArquivoXml2Click", "Tdmarquivos::ExibeArqXmlNfePelaChave",
     [](W& w) { w.Planilhas->VerNota(w.DBGrid34, W::PlanilhasAntec::Visao::ArquivoXml); }},
    {"EditaNotaFiscal1Click", "ExecutaEditaNotaEnt", [](W& w) { w.Planilhas->EditaNotaFiscal(); }},
    {"VerFICHAdoPRODUTO1Click", "TFrAuditorias::MostraFichaProduto", [](W& w) { w.MostraFichaProduto(); }},
    {"DetalhesdaLinhaRegistro1Click", "TFrExibeCalcula::Executa", &DetalhesLinha},
    {"DetalhesdoCfop1Click", "", nullptr},
    // ---- panel buttons of their own
    {"Button1Click", "TFrAuditorias: intimação", [](W& w) { w.Intima->Button1Click(); }},
    {"BitBtn7Click", "TFrAuditorias::BitBtn7Click", [](W& w) { w.BitBtn7Click(); }},
    {"Button2Click", "TFrAuditorias::ApuracaoIcms::Mostra", [](W& w) { w.Apuracao->Mostra(); }},
    {"Button170Click", "TFrAuditorias::MostraCaixa", [](W& w) { w.MostraCaixa(); }},
    {"Button67Click", "TFrAuditorias::IndicaAntecipacoesPorItem", [](W& w) { w.Indicacao->IndicaAntecipacoesPorItem(); }},
    {"Button269Click", "TFrAuditorias::IndicacaoPorGrupoNcmCodMva", [](W& w) { w.IndicacaoPorGrupoNcmCodMva(); }},
    {"Button195Click", "TFrConsultas::TestaRegistrosAntecipacao",
     [](W&) { FrConsultasJanela().TestaRegistrosAntecipacao(); }},
    {"Button203Click", "TFrCadastros::MostraLimitesMensais",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraLimitesMensais(); }},
    {"Button98Click", "TFrConsultas2::MostraIdentificaServico", [](W&) { JanelaConsultas2().MostraIdentificaServico(); }},
    {"Button91Click", "TFrAuditorias: tributação na vigência da entrada",
     [](W& w) { w.TributacaoVigente->AbreItensProdTrib(QString(), 2); }},
    {"Button210Click", "TFrConfigEmp::Executa", [](W&) { JanelaSobDemanda(FrConfigEmp).Executa(); }},
    {"Button25Click", "TFrAuditorias: exame da EFD", [](W& w) { w.PaginaSintegra->Button25Click(); }},
    {"Button93Click", "TFrCadProd::SelecionaProduto", [](W&) { JanelaSobDemanda(FrCadProd).SelecionaProduto(); }},
    {"Button158Click", "TFrConsultaApl::ConsultaZufContribuinteAtual",
     [](W&) { FrConsultaAplJanela().ConsultaZufContribuinteAtual(servico); }},
    {"Button212Click", "TFrSimplesNacional::Execute", [](W&) { JanelaSobDemanda(FrSimplesNacional).Execute(); }},
    {"Button270Click", "TFrConsultas2::MostraAgrupaNcmEnt", [](W&) { JanelaConsultas2().MostraAgrupaNcmEnt(); }},
    {"Button274Click", "TFrCadMva::Executa", &TesteMva},
    {"Button280Click", "TFrConsultas2::NovoAgrupNcm", [](W& w) { w.NovoAgrupNcm(); }},
    {"Button284Click", "TFrConsultas2::MostraResumoAntParcialAnos",
     [](W&) { JanelaConsultas2().MostraResumoAntParcialAnos(); }},
    {"Button287Click", "TFrConsultas2::MostraResumoAntTotalAnos",
     [](W&) { JanelaConsultas2().MostraResumoAntTotalAnos(); }},
    {"Button288Click", "TFrCadastros::MostraCadastroMva",
     [](W&) { JanelaSobDemanda(FrCadastros).MostraCadastroMva(); }},
};

// The main menu in menu order: path (menus separated by '|'), caption,
// handler ("" for an entry without one); then the popup of the indication
// grid under "PopupMenu2".
struct Entrada {
    const char* caminho;
    const char* legenda;
    const char* handler;
};
const Entrada kMenu[] = {
    {"   Cadastros   ", "Cadastro de UF's", "CadastrodeUFs1Click"},
    {"   Cadastros   |MUNICÍPIOS", "Cadastro de Municipios", "CadastrodeMunicipios1Click"},
    {"   Cadastros   |MUNICÍPIOS", "Cadastro de Distâncias", "CadastrodeDistancias1Click"},
    {"   Cadastros   |Cadastro de Produtos", "Itens de Produtos", "ItensdeProdutos3Click"},
    {"   Cadastros   |Cadastro de Produtos", "Grupos de Produtos", "GruposdeProdutos1Click"},
    {"   Cadastros   |Financeiro", "Formas de Pagamentos", "FormasdePagamentos1Click"},
    {"   Cadastros   |Financeiro", "Formas de Recebimentos", "FormasdeRecebimentos1Click"},
    {"   Cadastros   |Financeiro", "Contabil Entradas", ""},
    {"   Cadastros   |Financeiro", "Contabil Saidas", ""},
    {"   Cadastros   ", "Cadastro de Emitentes e Destinatarios", "CadastrodeEmitentesDestinatarios1Click"},
    {"   Cadastros   |Recolhimentos do Contribuinte|Daes", "Cadastro de Daes", "CadastrodeDaes2Click"},
    {"   Cadastros   |Recolhimentos do Contribuinte|Daes", "Cadastro de Agentes Arrecadadores",
     "CadastrodeAgentesArrecadadores1Click"},
    {"   Cadastros   |Recolhimentos do Contribuinte|Daes", "Cadastro de Receitas Estaduais",
     "CadastrodeReceitasEstaduais1Click"},
    {"   Cadastros   |Recolhimentos do Contribuinte", "GNRE", "GNRE1Click"},
    {"   Cadastros   ", "Cadastro de ECF´s", "CadastrodeECFs1Click"},
    {"   Cadastros   |CFOP", "CADASTRO DE CFOPs", "CADASTRODECFOPs1Click"},
    {"   Cadastros   |CFOP", "CADASTRO DE CONVERSÃO DE CFOPs", "CADASTRODECONVERSODECFOPs1Click"},
    {"   Cadastros   |ECFs", "Cadastro de ECFs", "CadastrodeECFs2Click"},
    {"   Cadastros   |Cadastros de AI, NF, DENUN.EXP", "Cadastros de Autos ou Notificacoes",
     "CadastrosdeAutosouNotificacoes1Click"},
    {"   Cadastros   |Cadastros de AI, NF, DENUN.EXP", "Cadastros de Denuncias Expontâneas",
     "CadastrosdeDenunciasExpontneas1Click"},
    {"   Cadastros   ", "Limites Mensais de Antecipacao PARCIAL", "LimitesMensaisdeAntecipacaoPARCIAL1Click"},
    {"   Cadastros   |OUTROS CADASTROS", "Cadastro de Anexos ao PAF", "CadastrodeAnexosaoPAF1Click"},
    {"   Cadastros   |OUTROS CADASTROS", "Ordens De Servico da Aplicacao", "OrdensDeServicodaAplicacao1Click"},
    {"   Cadastros   |OUTROS CADASTROS", "Cadastro de Assinaturas Para Relatorios",
     "CadastrodeAssinaturasParaRelatorios1Click"},
    {"   Cadastros   |OUTROS CADASTROS", "Cadastro de Documentos Fiscais do Contribuinte",
     "CadastrodeDocumentosFiscaisdoContribuinte1Click"},
    {"   Cadastros   |CONFIGURACOES", "Configurações Da Empresa", "ConfiguracoesDaEmpresa1Click"},
    {"   Cadastros   |CONFIGURACOES", "Configurações da APLICAÇÃO", "ConfiguraesdaAPLICACAO1Click"},
    {"   Cadastros   ", "Cadastros de Reduções em Antecipações Parciais", "CadastrosdeReduesemAntecipaesParciais1Click"},
    {"   Cadastros   ", "Cadastro de Receitas Estaduais", "CadastrodeReceitasEstaduais2Click"},
    {"   Cadastros   |Cadastros de NCMs", "Cadastro de NCMs da Emp", "CadastrodeNCMsDaEmp1Click"},
    {"   Cadastros   |Cadastros de NCMs", "Cadastro NCMs da Aplicação", "CadastroNCMsdaAplicao1Click"},
    {"   Cadastros   |Cadastros de MVAs", "Cadastro de MVA's da EMPRESA", "CadastrodeMVAs1Click"},
    {"Importações", "Importa OS's", "ImportaOS1Click"},
    {"Importações", "Importa ZUF's", "ImportaZUF1Click"},
    {"Importações", "Importa XML's", "ImportaXMLs1Click"},
    {"Importações", "ECF - TDM", "ECFTDM1Click"},
    {"Importações", "Importa Sintegra", "ImportaSintegra1Click"},
    {"Importações", "EFD ICMS - IPI", "EFDICMSIPI1Click"},
    {"   Operacoes   ", "Examina Xml Requisitados", "ExaminaXmlRequisitados1Click"},
    {"   Operacoes   |Notas de ENTRADAS", "Notas de Entradas", "NotasdeEntradas3Click"},
    {"   Operacoes   |Notas de ENTRADAS", "Altera datas de entradas", "Alteradatasdeentradas1Click"},
    {"   Operacoes   ", "Notas de SAIDAS", "NotasdeSaidas1Click"},
    {"   Operacoes   ", "Venda Mensais", "VendaMensais1Click"},
    {"   Operacoes   ", "TEF", "TEF1Click"},
    {"   Operacoes   ", "Nova Indicacao para Antecipacao Tributaria", "NovaIndicacaoparaAntecipacaoTributaria1Click"},
    {"   Operacoes   ", "CAIXA", "CAIXA1Click"},
    {"   Operacoes   |Produtos", "Operações de Industria", "OperacoesDeIndustriaClick"},
    {"   Operacoes   |Produtos", "ESTOQUE", "ESTOQUE1Click"},
    {"   Operacoes   |Exporta e Importa", "Exporta todas as tabelas para txt", "Exportatodasastabelasparatxt1Click"},
    {"   Operacoes   |SIMPLES NACIONAL", "Tabelas do Simples Nacional", "TabelasdoSimplesNacional1Click"},
    {"   Operacoes   |SIMPLES NACIONAL", "Digita totais de VENDAS", "DigitatotaisdeVENDAS1Click"},
    {"   Operacoes   |SIMPLES NACIONAL", "Digita Totais de COMPRAS", "DigitaTotaisdeCOMPRAS1Click"},
    {"   Operacoes   |SIMPLES NACIONAL", "Calcula Simples Nacional", "CalculaSimplesNacional1Click"},
    {"Antecipações", "Cadastro dos NCMs da Antecipacao", "CadastrodosNCMsdaAntecipacao1Click"},
    {"Antecipações", "Define Operacoes de Antecipacao", "DefineOperacoesdeAntecipacao1Click"},
    {"Antecipações", "Autos Notificações Denúncias Consideradas", "AutosNotificacoesDenunciasConsideradas1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Icms Retido na NF de Origem Importada",
     "IcmsRetidonaNFdeOrigemImportada1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Cadastro de Icms Retido na Fonte",
     "CadastrodeIcmsRetidonaFonte1Click"},
    {"Antecipações|Abatimentos das Antecipações", "DAEs Pagos e Acatados", "DAESPagoseAcatados1Click"},
    {"Antecipações|Abatimentos das Antecipações", "GNREs Pagos e Acatados", "GNREsPagoseAcatados1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Autos e Notificacoes Lavrados", "AutoseNotificacoesLavrados1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Denuncias Expontaneas Apresentadas",
     "DenunciasExpontaneasApresentadas1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Outros Valores de Abatimentos Acatados",
     "OutrosValoresdeAbatimentosAcatados1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Antecipacao Parcial - Percentuais de Reducao Mensal",
     "AntecipacaoParcialPercentuaisdeReducaoMensal1Click"},
    {"Antecipações|Abatimentos das Antecipações", "Antecipacao Parcial - Valores de Limites Mensais",
     "AntecipacaoParcialValoresdeLimitesMensais1Click"},
    {"Antecipações", "Remetentes de outras UFs", "RemetentesdeoutrasUFs1Click"},
    {"Antecipações|Consultas de Antecipações", "Itens de Entradas com marca \"NAO ANTECIPAR\"",
     "ItensdeEntradascommarcaNAOANTECIPAR1Click"},
    {"Antecipações|Consultas de Antecipações", "Itens de Entradas com MVA Atribuido",
     "ItensdeEntradascomMVAAtribuido1Click"},
    {"Antecipações|Consultas de Antecipações", "Comparativo Situacao Antecipa", "ComparativoSituacaoAntecipa1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "Resumo da Antecipacao Total",
     "ResumodaAntecipacaoTotal1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "Cálculos Por Ítem Ant TOTAL",
     "PlanilhaCalculosAntTotal21Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "Total por nota Ant. TOTAL",
     "ResumopornotaAntTotal1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "DAEs de Antecipacao TOTAL",
     "DAEsdeAntecipacaoTOTAL1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total",
     "Itens de entradas com icms substituição na nota de origem", "Itensdeentradascomicmssubstituionanotadeorigem1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "Autos e Notificações Fiscais Ant. TOTAL",
     "AutosENotificFiscaisAntTOTAL1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "Denuncias Expontâneas Ant. TOTAL",
     "DenunciasExpontaneasAntTOTAL1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Total", "MVA Aplicadas nas Antecip. Totais", ""},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "Resumo da Antecipacao Parcial",
     "ResumodaAntecipacaoParcial1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "Cálculos por Ítens Ant. PARCIAL",
     "PlanilhaCalculoAntParcial21Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "Total por nota Ant. Parcial",
     "ResumopornotaAntParcial1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "DAEs de Antecipação PARCIAL",
     "DAEsdeAntecipaoPARCIAL1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "Antec. Já Cobrada em AI e NF - Ant.PARCIAL",
     "AntParcJaCobradaAiNf11Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial",
     "Antec. Já Cobrada em Denunc.Expont. - Ant.PARCIAL", "AntecJCobradaemDenuncExpontAntPARCIAL1Click"},
    {"Antecipações|Consultas de Antecipações|De Antecipacao Parcial", "Teste Novo Resumo Ant. Parcial",
     "TesteNovoResumoAntParcial1Click"},
    {"Antecipações|Consultas de Antecipações", "Todos os Demonstrativos de Débitos",
     "TodososDemonstrativosdeDbitos1Click"},
    {"Antecipações", "Cadastros de MVAs da Empresa", "CadastrosdeMVAs1Click"},
    {"Antecipações", "Cadastros de NCMs da Aplicacao", "CadastrosdeNCMsdaAplicacao1Click"},
    {"Antecipações|Novas Consultas de Antecipacoes", "comparação por itens", "comparaoporitens1Click"},
    {"Antecipações|Novas Consultas de Antecipacoes", "Comparacao por Notas", "ComparacaoporNotas1Click"},
    {"Antecipações", "Relatorios Unificados Todos os Anos", "RelatoriosUnificadosTodososAnos1Click"},
    {"Antecipações", "Totais Anuais", "TotaisAnuais1Click"},
    {"Antecipações", "2 - Nova Tela Relatorios Antecipações", "N2NovaTelaRelatoriosAntecipacoes1Click"},
    {"Antecipações|Métodos de atribuiçao de MVA|Atribuicao por Grupo de NCM, CFOP, CST", "Atribuicao por Codigo de MVA",
     "AtribuicaoporCodigodeMva1Click"},
    {"Antecipações|Métodos de atribuiçao de MVA|Atribuicao por Grupo de NCM, CFOP, CST",
     "Atribuicao por Percentual Direto de MVA", "AtribuicaoporPercentualDiretodeMVA1Click"},
    {"Antecipações|Métodos de atribuiçao de MVA", "Associa Itens de Entrada com NCM do Anexo 1 RICMS",
     "AssociaItensdeEntradacomAnexo1RICMS1Click"},
    {"Antecipações|Métodos de atribuiçao de MVA", "Associa Itens de Entrada com NCM do Anexo 1 RICMS 2",
     "AssociaItensdeEntradacomNCMdoAnexo1RICMS21Click"},
    {"Antecipações|Métodos de atribuiçao de MVA", "Atribui MVA por Grupo de NCM", "AtribuiMVAporGrupodeNCM1Click"},
    {"Antecipações|Métodos de atribuiçao de MVA", "Exibe MVA JÁ Atribuida por Grupo de NCM",
     "ExibeMVAJaAtribuidaporGrupodeNCM1Click"},
    {"Antecipações", "Cria Pastas e Nomes de Relatórios Padrões", ""},
    {"   Consultas   ", "Janela de Consultas", "JaneladeConsultas1Click"},
    {"   Consultas   ", "Totais Notas", "TotaisNotas1Click"},
    {"   Consultas   ", "Ìtens de Entrada", "ItensdeEntrada1Click"},
    {"   Consultas   |XML Importados", "Planilha Antecipacao Total", "PlanilhaAntecipaoTributria1Click"},
    {"   Consultas   |XML Importados", "Planilha Antecipacao Parcial", "PlanilhaAntecipacaoParcial1Click"},
    {"   Consultas   |XML Importados", "Consulta Tabelas Xmls Importadas", "ConsultaTabelasXmlsImportadas1Click"},
    {"   Consultas   |XML Importados", "Comparativo de Compras e Vendas", "ComparativodeCompraseVendas1Click"},
    {"   Consultas   |XML Importados", "Outras Consultas XMLs Importados", "OutrasConsultasXMLsImportados1Click"},
    {"   Consultas   |XML Importados", "Notas de Entradas", "NotasdeEntradas2Click"},
    {"   Consultas   |XML Importados", "Notas de Saídas", "NotasdeSaidas2Click"},
    {"   Consultas   |OS's Importadas", "OS Contrtibuintes", "OSContrtibuintes1Click"},
    {"   Consultas   |OS's Importadas", "Outras Consultas OSs Importadas", "TabelasOSImportados1Click"},
    {"   Consultas   |OS's Importadas", "Consulta OS relativa a este contribuinte",
     "ConsultaOSrelativaaestecontribuinte1Click"},
    {"   Consultas   |ZUF's Importados", "Autos e Denuncias no ZUF", "AutosDenunciasNoZUF1Click"},
    {"   Consultas   |ZUF's Importados", "Consulta Documentos Fiscais Contrib. Atual", "ConsultasECFs1Click"},
    {"   Consultas   |ZUF's Importados", "ECF's do Contrib. Atual", "ECFsdoContribuinteAtual1Click"},
    {"   Consultas   |ZUF's Importados", "Arrecadacao Contrib. Atual", "ArrecadacaoContribAtual1Click"},
    {"   Consultas   |ZUF's Importados", "Arrecadacao Contrib. Atual 2", "ArrecadacaoContribAtual21Click"},
    {"   Consultas   |ZUF's Importados", "Outras Consultas ZUF Importados", "TabelasZUFImportadas1Click"},
    {"   Consultas   ", "Construtor de Consultas", "ConstrutordeConsultas1Click"},
    {"   Consultas   ", "Aud. Notas Fiscais de Entrada", "AudNotasFiscaisdeEntrada1Click"},
    {"   Consultas   |Produtos|Cadastros", "Itens de Produtos", "ItensdeProdutos4Click"},
    {"   Consultas   |Produtos|Cadastros", "Grupos de Produtos", "GruposdeProdutos3Click"},
    {"   Consultas   |Produtos|Movimentos", "Itens de Entradas - Produtos", "ItensdeEntradasProdutos1Click"},
    {"   Consultas   |Produtos|Movimentos", "Itens Produtos Agrupados", "ItensProdutosAgrupados1Click"},
    {"   Consultas   |Produtos|Movimentos", "Totais por CFOP", "TotaisporCFOP1Click"},
    {"   Consultas   ", "Dependências entre dados", "Dependenciasentredados1Click"},
    {"   Consultas   ", "Historico de Conversao de Prods Atacado - Varejo",
     "HistoricodeConversaodeProdsAtacadoVarejo1Click"},
    {"   Consultas   |Consultas de OS", "Tela de OS's", "TelaDeOSs1Click"},
    {"   Consultas   |Consultas de OS", "OS desta Auditoria", "OSdestaAuditoria1Click"},
    {"   Consultas   ", "Totais por Cfop", "TotaisporCfop2Click"},
    {"   Consultas   ", "Atividades da Empresa", "AtividadesdaEmpresa1Click"},
    {"      Outros          ", "Divisorias de Anexos", "DivisoriasdeAnexos1Click"},
    {"      Outros          ", "Midia / Processos", "MidiaProcessos1Click"},
    {"      Outros          ", "Termo de Inicio de Fiscalização", "TermodeIniciodeFiscalizao1Click"},
    {"      Outros          ", "Termo de Intimacao, Entrega e etc", "TermodeEntrega1Click"},
    {"      Outros          ", "Criar Conjunto de Pastas para Cada Empresa", "CriarPastas1Click"},
    {"      Outros          ", "Texto Dados da Empresa", "TextoDadosdaEmpresa1Click"},
    {"      Outros          ", "Nomes Arquivos Relatorios", "TextoDadosdaEmpresa1Click"},
    {"  Ferramentas  ", "Corrige Inconsistencias", "CorrigeInconsistencias1Click"},
    {"  Ferramentas  ", "Administra Banco de Dados da Empresa", "AdministraBancodeDados1Click"},
    {"  Ferramentas  ", "Administra banco de dados da Aplicação", "AdministraBancoDeDadosaDaAplicacao1Click"},
    {"  Ferramentas  |Operações em Lote", "Notas de Entradas sem Forma de Pagamento", ""},
    {"  Ferramentas  ", "Etapas não executadas na abertura", "EtapasNaoExecutadas1Click"},
    // The popup of the indication grid.
    {"PopupMenu2", "Ver Nota Fiscal", "Ver1Click"},
    {"PopupMenu2", "Ver Nota Xml Importada", "VerNotaXmlImportada2Click"},
    {"PopupMenu2", "Ver Arquivo Xml", "VerArquivoXml2Click"},
    {"PopupMenu2", "Edita NotaFiscal", "EditaNotaFiscal1Click"},
    {"PopupMenu2", "Ver FICHA do PRODUTO", "VerFICHAdoPRODUTO1Click"},
    {"PopupMenu2", "Detalhes da Linha/Registro", "DetalhesdaLinhaRegistro1Click"},
    {"PopupMenu2", "Detalhes do CFOP", "DetalhesdoCfop1Click"},
};

// The operations panel: groups (separated by '|'), caption, button name,
// handler.
struct Botao {
    const char* grupos;
    const char* legenda;
    const char* nome;
    const char* handler;
};
const Botao kPainel[] = {
    {"", "Intimação 1", "Button1", "Button1Click"},
    {"", "&Retornar", "BitBtn7", "BitBtn7Click"},
    {"", "Apuração do ICMS", "Button2", "Button2Click"},
    {"", "ESTOQUE", "Button169", "ESTOQUE1Click"},
    {"", "CAIXA", "Button170", "Button170Click"},
    {" ANTECIPAÇÕES | INDICAÇÃO DO TIPO DE ANTECIPAÇÃO ", "INDICAÇÃO DE ANTECIPAÇÕES Por Ítem", "Button67",
     "Button67Click"},
    {" ANTECIPAÇÕES | INDICAÇÃO DO TIPO DE ANTECIPAÇÃO ", "INDICAÇÃO Por Grupo de NCM - Cod.NCM (novo)", "Button266",
     "AtribuicaoporCodigodeMva1Click"},
    {" ANTECIPAÇÕES | INDICAÇÃO DO TIPO DE ANTECIPAÇÃO ", "INDICAÇÃO Por Grupo de NCM - Percentual DIRETO", "Button267",
     "AtribuicaoporPercentualDiretodeMVA1Click"},
    {" ANTECIPAÇÕES | INDICAÇÃO DO TIPO DE ANTECIPAÇÃO ", "NOVA ROTINA - INDICAÇÃO DE ANTECIPAÇÕES", "Button269",
     "Button269Click"},
    {" ANTECIPAÇÕES | Outras Operações ", "testa antecipações", "Button195", "Button195Click"},
    {" ANTECIPAÇÕES | Outras Operações ", "Limites Mensais Antecipação", "Button203", "Button203Click"},
    {" ANTECIPAÇÕES | Outras Operações ", "identificar", "Button98", "Button98Click"},
    {" ANTECIPAÇÕES | Outras Operações ", "TRIBUTAÇÃO NA VIGÊNCIA DA ENTRADA", "Button91", "Button91Click"},
    {"", "Configurações", "Button210", "Button210Click"},
    {"", "Examina Sintegras", "ButtonExaminaSintegras", "ImportaSintegra1Click"},
    {"", "Examina EFD", "Button25", "Button25Click"},
    {"", "Examina ECF-TDM", "ButtonExaminaEcfTdm", "ECFTDM1Click"},
    {"", "TEF", "Button54", "TEF1Click"},
    {"", "XML's", "Button58", "ImportaXMLs1Click"},
    {"", "Cadastro de Ítens de Produtos", "Button93", "Button93Click"},
    {"", "consulta ZUF - contribuinte atual", "Button158", "Button158Click"},
    {"", "Cadastro de MVAs da Empresa", "Button291", "CadastrodeMVAs1Click"},
    {"", "SIMPLES NACIONAL", "Button212", "Button212Click"},
    {"", "outra DB EMP", "Button270", "Button270Click"},
    {"", "teste MVA", "Button274", "Button274Click"},
    {"", "NOVO Agrup NCM", "Button280", "Button280Click"},
    {"", "Teste RES.ANT.PARC.TUDO", "Button284", "Button284Click"},
    {"", "Teste RES.TOTAL.TUDO", "Button287", "Button287Click"},
    {"", "Cadastro de MVA´s da EMPRESA", "Button288", "Button288Click"},
};

// The entries that store the page in front before opening their register
// or page: the "&Retornar" of the ECF register, of the fiscal documents
// page and of the EFD page bring it back.
const char* const kGuardamPagina[] = {
    "CadastrodeUFs1Click",
    "CadastrodeMunicipios1Click",
    "CadastrodeDistancias1Click",
    "CadastrodeECFs1Click",
    "CadastrodeDocumentosFiscaisdoContribuinte1Click",
    "EFDICMSIPI1Click",
};

bool GuardaPagina(const QString& handler) {
    for (const char* h : kGuardamPagina)
        if (handler == QLatin1String(h)) return true;
    return false;
}

QStringList Caminho(const char* texto) {
    const QString t = QString::fromUtf8(texto);
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('|'));
}

QString NomeDaAcao(const QString& handler) { return handler.endsWith(QLatin1String("Click")) ? handler.chopped(5) : handler; }

}  // namespace

const TFrAuditorias::Handler* TFrAuditorias::ProcuraHandler(const QString& nome) const {
    if (nome.isEmpty()) return nullptr;
    for (const Handler& h : kHandlers)
        if (nome == QLatin1String(h.nome)) return &h;
    return nullptr;
}

bool TFrAuditorias::ExecutaHandler(const QString& handler) {
    const Handler* h = ProcuraHandler(handler);
    if (!h || !h->acao) return false;
    if (GuardaPagina(handler)) PaginaRetorno = PageControl1->ActivePageIndex();
    h->acao(*this);
    return true;
}

std::vector<TFrAuditorias::Lancador> TFrAuditorias::EntradasMenu() const {
    std::vector<Lancador> r;
    for (const Entrada& e : kMenu) {
        Lancador l;
        l.caminho = Caminho(e.caminho);
        l.legenda = QString::fromUtf8(e.legenda);
        l.handler = QString::fromLatin1(e.handler);
        l.nome = NomeDaAcao(l.handler);
        const Handler* h = ProcuraHandler(l.handler);
        l.alvo = h ? QString::fromUtf8(h->alvo) : QString();
        l.habilitado = h && h->acao;
        l.guardaPagina = GuardaPagina(l.handler);
        r.push_back(l);
    }
    return r;
}

std::vector<TFrAuditorias::Lancador> TFrAuditorias::BotoesPainel() const {
    std::vector<Lancador> r;
    for (const Botao& b : kPainel) {
        Lancador l;
        l.caminho = Caminho(b.grupos);
        l.legenda = QString::fromUtf8(b.legenda);
        l.nome = QString::fromLatin1(b.nome);
        l.handler = QString::fromLatin1(b.handler);
        const Handler* h = ProcuraHandler(l.handler);
        l.alvo = h ? QString::fromUtf8(h->alvo) : QString();
        l.habilitado = h && h->acao;
        r.push_back(l);
    }
    return r;
}

QAction* TFrAuditorias::AcaoMenu(const QString& handler) const {
    const QString nome = NomeDaAcao(handler);
    for (QAction* a : acoesMenu_)
        if (a->objectName() == nome) return a;
    return nullptr;
}

void TFrAuditorias::ConstroiMenus() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    for (const Lancador& e : EntradasMenu()) {
        QMenu* menu = nullptr;
        QStringList caminho = e.caminho;
        if (caminho.value(0) == QLatin1String("PopupMenu2")) {
            menu = PopupMenu2;
            caminho.removeFirst();
        }
        // Each level is the submenu of that title, made when first met.
        for (const QString& titulo : caminho) {
            QMenu* achado = nullptr;
            const QList<QAction*> acoes = menu ? menu->actions() : MainMenu1->actions();
            for (QAction* a : acoes)
                if (a->menu() && a->menu()->title() == titulo) achado = a->menu();
            if (!achado) achado = menu ? menu->addMenu(titulo) : MainMenu1->addMenu(titulo);
            menu = achado;
        }
        QAction* a = menu->addAction(e.legenda);
        a->setObjectName(e.nome);
        a->setEnabled(e.habilitado);
        if (!e.habilitado) a->setToolTip(QStringLiteral("indisponível nesta versão"));
        const QString handler = e.handler;
        connect(a, &QAction::triggered, this, [this, handler] { Protege([this, handler] { ExecutaHandler(handler); }); });
        acoesMenu_.push_back(a);
    }
    connect(DBGrid34, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->exec(DBGrid34->viewport()->mapToGlobal(p)); });
}
