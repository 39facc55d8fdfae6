#pragma once

// The audit workbench: the window of the audit in hand (company,
// establishment and exercise of the current service), shown modally by the
// main window once the audit database is open. A main menu of seven menus,
// a home page with the operations panel and the feature pages stacked in
// one page control whose tabs are never shown. Pages are brought forward by
// handlers and left by their "&Retornar", which Esc presses; Esc on the home
// page closes the window.
//
// The menu entries, the popup entries of the indication grid and the panel
// buttons are rows of one table (TFrAuditoriasLancadores.cpp): path,
// caption, handler, target and action. A row without an action (its target
// is a window or page of a part of the program still to come, or the entry
// has none) is shown disabled, so the user sees it is there but cannot run it.

#include "records/TInfFiltro.h"

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TListaResAntParc;
class TListaResAntTotal;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrAuditorias(QWidget* parent = nullptr);
    ~TFrAuditorias() override;

    // ---- entries (the main window's, both return when the window closes)
    // "AUDITAR" and the main window's "Auditorias": home page, service grid.
    void MostraAuditoria();
    // "ENTRA em Auditorias": first the company settings must hold both
    // anticipation revenue codes. The settings window is shown while either
    // is empty; cancelling it ends the entry with a message, without the
    // workbench (false). True when the workbench was shown.
    bool EntraAuditoria();

    // ---- window operations every page uses
    void MostraPaginaPrincipal();
    void MostraPaginaTef();
    void ReiniciaFiltro();
    // Posts a pending insert or edit of the company, exercise and
    // establishment tables of the query module and closes them.
    void FechaTabelasAuditoria();
    // The year chosen in the year dialog as text; empty when cancelled.
    QString EscolheAno();
    // The checks before the NCM-group indication and the new NCM grouping:
    // there are entry notes, every note has its confirmed entry date, every
    // item has its own. The first that fails shows its message; false then.
    bool ConfereEntradasConfirmadas();
    // "INDICAÇÃO Por Grupo de NCM - Cod.NCM (novo)": after the entry checks,
    // the attribution by MVA code over grouped entry items; while the
    // company has no MVA tables, the two messages and the company MVA
    // register instead.
    void IndicacaoPorGrupoNcmCodMva();
    // "NOVO Agrup NCM": the new NCM grouping, after the entry checks.
    void NovoAgrupNcm();
    // "Etapas não executadas na abertura": what the opening of the audit
    // database said, or would have said, of the steps it left out, each
    // with what to do (a step left out for a missing file is said once per
    // run at the opening); a message when none was left out.
    void MostraEtapasNaoExecutadas();
    // The product sheet of the indication grid's current row (CODPRODSERV);
    // nothing while the grid holds no row.
    void MostraFichaProduto();
    // The show handler: warns once when a revenue code list is empty and
    // opens the company settings; colours; status bar.
    void FormShow();
    // Esc: presses the "&Retornar" of the page in front (of its innermost
    // sub-page); on the home page closes the window.
    void TeclaEsc();
    // Makes the button the "&Retornar" Esc presses while its page is in
    // front (the pages of later parts register theirs here).
    void DefineRetornar(QPushButton* botao);

    void BitBtn7Click();  // "&Retornar" of the home page: closes the window
    void BitBtn1Click();  // "&Retornar" of the imported-notes page

    // ---- cash book (TFrAuditoriasCaixa.cpp): "CAIXA" opens its menu page;
    // the receipts and payments registers share one editor class.
    void MostraCaixa();
    void MostraCaixaRecebimentos(const QString& filtro);
    void MostraCaixaPagamentos(const QString& filtro);
    void Button128Click();  // "Ver Movimento": the cash movement of the exercise
    class RegistroCaixa;
    RegistroCaixa *CaixaRectos = nullptr, *CaixaPagtos = nullptr;
    // The cash as the database computes it, level by level, with its sheet,
    // exports and printouts (TFrAuditoriasExibeCaixa.cpp).
    class ExibeCaixa;
    ExibeCaixa* CaixaExibe = nullptr;
    // Payments of the entry notes' duplicates (TFrAuditoriasDuplicatas.cpp).
    class Duplicatas;
    Duplicatas* CaixaDuplicatas = nullptr;
    // ---- ICMS apportionment tab (TFrAuditoriasApuracao.cpp)
    class ApuracaoIcms;
    ApuracaoIcms* Apuracao = nullptr;
    // ---- ECF register, Z readings and ZUF transfer (TFrAuditoriasEcf.cpp);
    // intimation and printed terms (TFrAuditoriasIntimacao.cpp)
    class PaginasEcf;
    PaginasEcf* Ecf = nullptr;
    class Intimacao;
    Intimacao* Intima = nullptr;
    // ---- NCM association tab (TFrAuditoriasAssociaNcm.cpp)
    class AssociaNcm;
    AssociaNcm* AssociacaoNcm = nullptr;
    // ---- ICMS retained by the supplier (TFrAuditoriasIcmsRetido.cpp)
    class IcmsRetido;
    IcmsRetido* RetidoFornecedor = nullptr;
    // ---- taxation in force at entry (TFrAuditoriasProdTrib.cpp)
    class ProdTrib;
    ProdTrib* TributacaoVigente = nullptr;
    // ---- monthly purchase and sales totals (TFrAuditoriasTotaisMensais.cpp)
    class TotaisMensais;
    TotaisMensais *TotaisCompras = nullptr, *TotaisVendas = nullptr;
    void MostraTotaisMensaisCompras(const QString& ordem = QString());
    void MostraTotaisMensaisVendas(const QString& ordem = QString());
    void MostraTotaisMensaisSaidas() { MostraTotaisMensaisVendas(); }
    // ---- card sales (TEF) pages (TFrAuditoriasTef.cpp)
    class Tef;
    Tef* PaginaTef = nullptr;
    // ---- AIDF register (TFrAuditoriasAidf.cpp)
    class Aidf;
    Aidf* Aidfs = nullptr;
    // ---- EFD ICMS/IPI file (TFrAuditoriasEfd.cpp)
    class Efd;
    Efd* ArquivoEfd = nullptr;
    // ---- SINTEGRA examination page, SINTEGRA and EFD launchers (TFrAuditoriasSintegra.cpp)
    class Sintegra;
    Sintegra* PaginaSintegra = nullptr;
    // ---- ECF memory-dump examination page (TFrAuditoriasEcfTdm.cpp)
    class EcfTdm;
    EcfTdm* PaginaEcfTdm = nullptr;
    // ---- anticipation indication and the newer tab (TFrAuditoriasIndicacao.cpp)
    class IndicacaoAntec;
    IndicacaoAntec* Indicacao = nullptr;
    // ---- anticipation report lists, bundle and annual totals (TFrAuditoriasRelatAntec.cpp)
    class RelatoriosAntec;
    RelatoriosAntec* RelatAntec = nullptr;
    // ---- anticipation sheets, payment comparison, viewers (TFrAuditoriasPlanilhas.cpp)
    class PlanilhasAntec;
    PlanilhasAntec* Planilhas = nullptr;
    // ---- taxpayer query pages (TFrAuditoriasContribuinte.cpp)
    void ECFsdoContribuinteAtual1Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void BitBtn15Click();
    void ExaminaXmlRequisitados1Click();
    void Button14Click();
    void BitBtn5Click();
    void PlanilhaAntecipaoTributria1Click();
    void PlanilhaAntecipacaoParcial1Click();
    void Button42Click();  // "CALCULA" of the total worksheet
    void Button40Click();  // "CALCULA" of the partial worksheet
    void Button41Click();  // "Exporta HTML" of the total worksheet
    void Button44Click();  // "Exporta HTML" of the partial worksheet
    void BitBtn12Click();
    void BitBtn13Click();
    void ConsultasECFs1Click();
    void BitBtn16Click();
    void ArrecadacaoContribAtual1Click() { MostraArrecadacaoContrib(); }
    void MostraArrecadacaoContrib();
    void CheckBox36Click() { MostraArrecadacaoContrib(); }
    void CheckBox38Click() { MostraArrecadacaoContrib(); }
    void BitBtn17Click();
    void ConsultaOSrelativaaestecontribuinte1Click();
    void DBGrid6DblClick();
    void BitBtn3Click();
    void BitBtn4Click();
    // Anticipation worksheets of the imported items.
    ui::DBGrid *DBGrid14 = nullptr, *DBGrid15 = nullptr;
    QLineEdit *Edit19 = nullptr, *Edit18 = nullptr;
    QPushButton *Button42 = nullptr, *Button40 = nullptr, *Button41 = nullptr, *Button44 = nullptr, *BitBtn12 = nullptr,
                *BitBtn13 = nullptr;
    // Fiscal documents and tax collections of the taxpayer.
    std::vector<ui::DBGrid*> GradesDocumentos, GradesArrecadacao;
    QLabel *Label29 = nullptr, *Label28 = nullptr;
    QCheckBox *CheckBox36 = nullptr, *CheckBox38 = nullptr;
    QPushButton *BitBtn16 = nullptr, *BitBtn17 = nullptr;
    // Service orders of the taxpayer and a service order's suggested scripts.
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid4 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    // ZUF ECFs of the taxpayer; XML file viewer.
    ui::DBGrid *DBGrid17 = nullptr, *DBGrid18 = nullptr, *DBGrid19 = nullptr;
    QGroupBox *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
    QPushButton *BitBtn15 = nullptr, *Button14 = nullptr, *BitBtn5 = nullptr;
    QLabel* Label11 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;

    // ---- launchers (TFrAuditoriasLancadores.cpp)
    // A row of the launcher table: where the entry sits ("   Cadastros   " >
    // "MUNICÍPIOS", the top menu first; for a panel button its group), its
    // caption, its handler ("CadastrodeUFs1Click", empty when none), the
    // operation it calls and whether it runs.
    struct Lancador {
        QStringList caminho;
        QString legenda;
        QString nome;  // the action's or button's object name
        QString handler;
        QString alvo;
        bool habilitado = false;
        // The entry stores the page in front in PaginaRetorno before it runs
        // (the register pages whose "&Retornar" brings that page back).
        bool guardaPagina = false;
    };
    // The main menu's entries in menu order, then the popup entries of the
    // indication grid (path "PopupMenu2").
    std::vector<Lancador> EntradasMenu() const;
    // The panel buttons of the home page in panel order (path: the groups).
    std::vector<Lancador> BotoesPainel() const;
    // The menu action of a handler (the first entry that has it).
    QAction* AcaoMenu(const QString& handler) const;
    // Runs the handler as its entry or button would (storing the page in
    // front first where the entry does); false when the table has no action
    // for it.
    bool ExecutaHandler(const QString& handler);

    // The import window of NF-e XML; by default TFrIniDllXmlNfe2::Execute on
    // a window made for the call.
    std::function<void()> ExecutaImportacaoXml;
    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    // ---- window state
    QStringList ListaSql, ListaTrabalho2, ListaComandos, ListaValores, ListaTrabalho5;
    int ContadorDocumentos = 0;
    int LinhasColuna1 = 0;
    int LinhasColuna2 = 0;
    int OperacaoEcf = 0;
    int PaginaRetorno = 0;
    QString AnoIndicaAntec, MesIndicaAntec, OrdemIndicaAntec;
    TInfFiltro FiltroIndicaAntec;
    bool ColunasNormais = false;
    std::unique_ptr<TListaResAntParc> ResAntParc;
    std::unique_ptr<TListaResAntTotal> ResAntTotal;
    int PerfilAssinatura = 0;
    int PerfilAssinaturaParcial = 0;

    // ---- controls (the designer's names)
    QMenuBar* MainMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QLabel* Label139 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
            *TabSheet9 = nullptr, *TabSheet10 = nullptr, *TabSheet11 = nullptr, *TabSheet12 = nullptr,
            *TabSheet13 = nullptr, *TabSheet14 = nullptr, *TabSheet15 = nullptr, *TabSheet16 = nullptr,
            *TabSheet17 = nullptr, *TabSheet18 = nullptr, *TabSheet19 = nullptr, *TabSheet20 = nullptr,
            *TabSheet22 = nullptr;
    // The nested page controls whose tabs the constructor hides, in its order.
    std::vector<ui::PageControl*> PaginasSemAbas;
    ui::PageControl* PageControlTab6 = nullptr;
    ui::PageControl* PageControlTab12 = nullptr;
    ui::PageControl* PageControlTab13 = nullptr;
    ui::PageControl* PageControlTab13_1 = nullptr;
    QWidget* TabSheet6_5 = nullptr;
    QWidget* TabSheet13_1 = nullptr;
    // Imported XML notes page.
    ui::DBGrid* DBGrid75 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // Home page.
    QTableWidget* StringGrid2 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    // Indication grid and its filter's column list.
    ui::DBGrid* DBGrid34 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    // Year choices of the two per-note anticipation prints and of the ICMS
    // apportionment page; "SITUAÇÃO DA RETENÇÃO".
    QComboBox *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox9 = nullptr, *ComboBox12 = nullptr;
    // "Perfil Assinatura" of the two per-note anticipation prints.
    QLineEdit *Edit152 = nullptr, *Edit153 = nullptr;
    // "unidade" and "quantidade" of the intimation deadline group.
    QLabel *Label2 = nullptr, *Label1 = nullptr;
    // Caption of the monthly-totals page.
    QLabel* Label105 = nullptr;

    // A handler of the launcher table (TFrAuditoriasLancadores.cpp).
    struct Handler;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConstroiPaginas();
    void ConstroiPaginaPrincipal();
    void ConstroiPaginaCaixa();
    void ConstroiPaginasContribuinte();
    void ConstroiMenus();
    // The grid of the indication page bound once to the default query, its
    // columns stored as the default layout, and released.
    void CapturaLeiauteIndicacao();
    void PreparaExibicao();
    // Runs a handler of a control; a failure goes to the standard error box.
    void Protege(const std::function<void()>& acao);
    // A click of the button runs acao under Protege.
    void AoClicar(QAbstractButton* botao, std::function<void()> acao);
    // The page (of the innermost page control) that holds the button.
    static QWidget* PaginaDoBotao(QWidget* botao);
    // A double click on the grid runs acao under Protege.
    void AoDuploClique(QAbstractItemView* grade, std::function<void()> acao);
    const Handler* ProcuraHandler(const QString& nome) const;
    // The "&Retornar" buttons of the pages, pressed by Esc.
    std::vector<QPushButton*> retornar_;
    std::vector<QAction*> acoesMenu_;
};

// The program's workbench, created at start-up (or on first use).
extern TFrAuditorias* FrAuditorias;

// "ENTRA em Auditorias": EntraAuditoria on the global workbench.
void AbreAuditoriasConfig();
