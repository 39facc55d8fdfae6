#pragma once

// The audit database's fixed-query window. It has no menu of its own: other
// windows call one of its entries, which fills one page and shows the
// window modally. A picker hands back a value record of the row the user
// confirmed (a cleared record otherwise); a view shows rows, re-sorts,
// exports and prints. Every grid holds at most one pooled query of the
// audit query module: a page releases its grid before it fills it again and
// when the user leaves it.

#include "records/TInfFiltro.h"
#include "records/TInfCadastros.h"
#include "records/TInfMva.h"
#include "records/TInfProduto.h"
#include "records/TInfUsuario.h"

#include "fb/Value.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class Tdmarquivos;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrConsultas : public QDialog {
    Q_OBJECT
public:
    // The pages of the window, in page-control order. The last ones belong
    // to the anticipation, cash and Simples Nacional queries.
    enum Pagina {
        Inicio,
        Tabelas,  // every table of the database, or the imported ones
        Contadores,
        Cfop,
        Uf,
        Produto,
        Mva,
        ItensEntradaProdTrib,
        ItensEntTodos,
        ItensEntAgrupados,
        ItensEntMva,
        NotasEntrada,
        Vinculos,  // the product links, or the suppliers' products without one
        GruposProdutos,
        Os,
        TestaAntecipacao,
        Dependencias,
        ListasAntecipacao,
        NotasXml,
        AnoAntecipacao,
        CreditoPresumido,
        Caixa,
        SimplesNacional,
        NumeroPaginas
    };
    // What a click on a column title of the page's grid does.
    enum class Titulo {
        Nao,       // nothing
        Reordena,  // fills the page again ordered by the column
        Mantem,    // the same, back on the same record and column
    };
    // One page: its heading, the query that fills its grid (given the window
    // for the arguments it keeps, the module and the order text), the cap of
    // its columns' widths (0: none) and its title-click rule. Pages without
    // a grid of their own, or whose grid another routine fills, have no
    // query.
    struct DefPagina {
        Pagina pagina;
        const char* nome;    // object name of the page
        const char* titulo;  // UTF-8 heading
        std::function<ui::DataSource*(TFrConsultas&, Tdmarquivos&, const QString&)> consulta;
        int largura;
        Titulo clique;
    };
    static const std::vector<DefPagina>& Paginas();
    static const DefPagina& Definicao(Pagina p);

    explicit TFrConsultas(QWidget* parent = nullptr);
    ~TFrConsultas() override;

    // ------------------------------------------------------ home and tables
    // qual must be 0: the home page, the audit database opened for the show
    // when it was not open (and then closed again).
    void Execute(int qual);
    // The imported tables whose names begin with "ZX", "ZUF" or "OS_".
    void ListaTabelasXml();
    void ListaTabelasAuditoria() { ListaTabelasXml(); }
    void ListaTabelasZuf();
    void ListaTabelasOs();
    // Home page buttons.
    void TodasTabelasClick();
    void ContadoresClick();
    void ConsultaOsClick();
    // A double click on a table name: its rows in the database's order.
    void TabelaClick();
    // "Exporta Html" of the all-tables page.
    void ExportaTabelaHtml();
    // "&Retorna" of the table page and of the accountants page.
    void RetornaTabelasClick();
    void RetornaContadoresClick();

    // ------------------------------------------------------------- pickers
    TInfCfop SelecionaCfop();
    TInfCadUf SelecionaUf();
    TInfCadProd SelecionaProduto();
    TInfMva SelecionaMvaDataEntrada(const QString& dataEntrada);
    // Enter in the filter fields of the CFOP and MVA pickers.
    void FiltraCfop();
    void FiltraMva();

    // ------------------------------------------------------------ list pages
    int ConsultaItensEntradaProdTrib();
    int ConsultaItensEntTodos();
    int ConsultaItensEntAgrupados();
    void ExibeItensEntMva();
    void ConsultaNotasEntrada();
    int ConsultaVinculosProdutos();
    int ConsultaVinculosNaoAtribuidos();
    int ConsultaGruposProdutos();
    int ConsultaOs();
    // Buttons and drill-downs of the list pages.
    void ExportaItensTxt();
    void ExportaItensCsv();
    void ImprimeItensClick();
    void CadastroProdutosClick();
    void ExportaItensTodosHtml();
    void ExportaItensMvaCsv();
    void DetalheAgrupadoClick();
    void TituloDetalheAgrupado(int coluna);
    void RetornaDetalheAgrupadoClick();
    void SomenteSemVinculosClick();
    void ProdutosDoGrupoClick();
    void RetornaProdutosDoGrupoClick();
    void ContribuintesDaOsClick();
    void DetalhesContribuinteClick();
    void RetornaContribuintesClick();
    void RetornaDetalhesOsClick();

    // ------------------------------------------- anticipation checks
    void TestaRegistrosAntecipacao();
    void ConsultaDependencias();
    int ConsultaEmitDestComIestQz();
    int ConsultaDemonstDebitos();
    // The type of the pressed filter button of the test page (0: "Todos").
    int TipoTesteAntecipacao() const;
    // "&Retornar" of the dependencies: the grid released, the memos and the
    // field unbound.
    void RetornaDependenciasClick();
    // "Exporta TXT" of the emitters and recipients; "Imprime" of the debit
    // statements.
    void ExportaEmitDestTxt();
    void ImprimeDemonstDebitosClick();

    // ------------------------------------------------- imported NF-e notes
    // The notes of the current establishment and exercise, whatever the
    // caller passes.
    void ConsultaNotasEntradasXml(const QString& cnpj, const QString& ano);
    void ConsultaNotasSaidasXml(const QString& cnpj, const QString& ano);
    void ConsultaNotasEntradaXml(const QString& cnpj, const QString& ano) { ConsultaNotasEntradasXml(cnpj, ano); }
    void ConsultaNotasSaidaXml(const QString& cnpj, const QString& ano) { ConsultaNotasSaidasXml(cnpj, ano); }
    // Purchases against sales per month, with the sums of the three columns.
    void ComparativoComprasVendasXml();

    // ------------------------------------- year-filtered anticipation pages
    // Five members of one page: a year list, the rows of the chosen year
    // (every exercise year while "SELECIONE O ANO" is chosen), totals where
    // the audit needs them, a print and an export.
    enum class PaginaAno { DaesTotal, DaesParcial, MvasAplicadas, ItensRetencao, EntradasOutrasUfs };
    QString ConsultaDaesAntTotal(const QString& ano);
    QString ConsultaDaesAntParcial(const QString& ano);
    void ConsultaMvasAplicadasAntTotal(const QString& ano);
    void ConsultaItensComRetencao(const QString& ano);
    void ConsultaEntradasOutrasUfs(const QString& ano);
    PaginaAno PaginaAnoAtual() const { return paginaAno_; }
    // The chosen item of the year list, empty for its first item.
    QString AnoEscolhido() const;
    // Fills the current member again with that order.
    void PreencheAno(const QString& ordem = QString());
    // "IMPRIME", "Exporta TXT" (or "Exporta em TXT"), "Exporta em HTML",
    // "Configura cod. Receitas", "Ficha do Produto", "Ver Nota xml
    // importada" and the double click on the heading.
    void ImprimeAnoClick();
    void ExportaAnoTxt();
    void ExportaAnoHtml();
    void ConfiguraReceitasClick();
    void FichaProdutoAnoClick();
    void VerNotaAnoClick();
    void CabecalhoAnoDuploClique();

    // ------------- presumed credit, cash printouts and Simples Nacional
    // The entry items of total anticipation with their emitter's regime and
    // the interstate rate of the emitter's UF; the selected items receive a
    // presumed credit at that rate, or lose it. Returns the current row's
    // CODIGO when the window closed with OK (the page has no OK of its own),
    // otherwise 0.
    int SelecionaItensAntTotRegTrib();
    // "Atribui Crédito Presumido": every selected row is checked first (a
    // row without rate is named and nothing is written); then each item gets
    // the rate and rate x base x 0,01 in cents, rounded half away from zero,
    // in one unit of work through one prepared statement. Returns the items
    // written.
    int AtribuiCreditoPresumidoClick();
    // "Desatribui Crédito Presumido": the selected items' rate and value
    // back to NULL, in one unit of work over the key list.
    int DesatribuiCreditoPresumidoClick();
    // "Define Reg.Tributário": asks, then says the routine is not ready;
    // writes nothing.
    void DefineRegimeTributarioClick();
    QComboBox* ComboRegimes = nullptr;
    QPushButton* BtDefineRegime = nullptr;
    QPushButton* BtAtribuiCredito = nullptr;
    QPushButton* BtDesatribuiCredito = nullptr;

    // The cash movement ("MOVIMENTO APURADO DO CAIXA") and the monthly cash
    // summary ("RESUMO APURAÇÃO SALDO DO CAIXA") of the dataset given, in the
    // preview; both return when the preview closes. The totals below start
    // from zero at every generation of the pages.
    void ImprimeCaixa(fb::Query* dados);
    void ImprimeResumoCaixa(fb::Query* dados);
    void ImprimeTotaisMensaisNotas(fb::Query* dados) { ImprimeResumoCaixa(dados); }
    // The running totals of the two printouts, exact.
    struct TotaisCaixa {
        fb::Decimal RecebimentosMes{0, -2};
        fb::Decimal PagamentosMes{0, -2};
        fb::Decimal Saldo{0, -2};
        fb::Decimal SaldoAnterior{0, -2};
        fb::Decimal SaldoAno{0, -2};
        fb::Decimal ReceitaOmitida{0, -2};
    };
    TotaisCaixa TotaisImpressao;
    void ZeraTotaisImpressao() { TotaisImpressao = TotaisCaixa(); }

    // The Simples Nacional calculator: a date, the month's revenue and the
    // revenue of the last twelve months give the band of the built-in table
    // in force and the month's six taxes. The fields keep what was typed.
    int CalculaSimplesNacional();
    int MostraSimplesNacional() { return CalculaSimplesNacional(); }
    // "Calcula": the revenues pass the strict amount check (the field is
    // named and the grid kept); the date is read as dd/mm/yyyy.
    void CalculaSimplesClick();
    QDateEdit* EditDataSimples = nullptr;
    QLineEdit* EditFaturamentoMes = nullptr;
    QLineEdit* EditFaturamento12Meses = nullptr;
    QPushButton* BtCalculaSimples = nullptr;
    QPushButton* BtRetornaSimples = nullptr;
    QTableWidget* GradeSimples = nullptr;

    // ------------------------------------------------------------- the frame
    // Releases the page's grid, runs its query with the order text, binds
    // it, caps its columns and makes the page current.
    void Preenche(Pagina p, const QString& ordem = QString());
    // A click on the title of the column at that position of a page's grid.
    void TituloClicado(Pagina p, int coluna);
    // A double click on a page's grid.
    void DuploClique(Pagina p);
    // "&Retornar" of a list page: its grids released, the window closed.
    void RetornaClick(Pagina p);
    // "<<- Procura": the report code of the signature profile the user picks
    // goes into the field; a cancelled pick leaves it as it was.
    void ProcuraTipoAssinatura(QLineEdit* campo);

    ui::PageControl* PageControl1 = nullptr;
    QLabel* Label1 = nullptr;  // the title at the top
    QStatusBar* StatusBar1 = nullptr;
    QWidget* TabSheet(Pagina p) const { return paginas_.at(size_t(p)); }
    ui::DBGrid* Grade(Pagina p) const { return grades_.at(size_t(p)); }
    QLabel* Cabecalho(Pagina p) const { return cabecalhos_.at(size_t(p)); }
    QPushButton* Retorna(Pagina p) const { return retornas_.at(size_t(p)); }

    // Home page.
    QPushButton* BtTodasTabelas = nullptr;
    QPushButton* BtContadores = nullptr;
    QPushButton* BtConsultaOs = nullptr;
    QPushButton* BtRetornaInicio = nullptr;
    // Table page: the names on the left, the grid on the right.
    QListWidget* ListaTabelas = nullptr;
    QPushButton* BtExportaHtml = nullptr;
    // Pickers' filter groups.
    QComboBox* ComboCampoCfop = nullptr;
    QLineEdit* EditFiltroCfop = nullptr;
    QComboBox* ComboCampoMva = nullptr;
    QLineEdit* EditFiltroMva = nullptr;
    QLabel* LabelDataMva = nullptr;
    // The items page of every note.
    QPushButton* BtExportaTxt = nullptr;
    QPushButton* BtExportaPlanilha = nullptr;
    QPushButton* BtImprime = nullptr;
    QPushButton* BtCadastroProdutos = nullptr;
    QLineEdit* EditAssinaturaItens = nullptr;
    QPushButton* BtProcuraAssinaturaItens = nullptr;
    QPushButton* BtExportaHtmlTodos = nullptr;
    QPushButton* BtExportaMva = nullptr;
    // Grouped items and their detail.
    ui::PageControl* PageControlAgrupados = nullptr;
    ui::DBGrid* GradeDetalheAgrupado = nullptr;
    QPushButton* BtRetornaDetalheAgrupado = nullptr;
    // The entry notes' second heading.
    QLabel* LabelNotasEntrada2 = nullptr;
    QCheckBox* CheckSomenteSemVinculos = nullptr;
    // Product groups and their products.
    ui::PageControl* PageControlGrupos = nullptr;
    QPushButton* BtProdutosDoGrupo = nullptr;
    // COD_EM_GRUPO, COD_EM_SUBGRUPO, CODIGO, GRUPO, SUB_GRUPO, SUB_SUB_GRUPO.
    QLineEdit* CamposGrupo[6] = {};
    ui::DBGrid* GradeProdutosDoGrupo = nullptr;
    QPushButton* BtRetornaProdutosDoGrupo = nullptr;
    // Service orders, their taxpayers, one taxpayer's routines.
    ui::PageControl* PageControlOs = nullptr;
    // Number, import code, date, period, field 1, field 2.
    QLabel* DadosOs[6] = {};
    ui::DBGrid* GradeContribuintesOs = nullptr;
    ui::DBGrid* GradeDetalhesOs = nullptr;
    QPushButton* BtRetornaContribuintes = nullptr;
    QPushButton* BtRetornaDetalhesOs = nullptr;

    // The test page's seven filter buttons, "Todos" to "Não definido".
    QPushButton* BotoesTipoTeste[7] = {};
    // The dependencies' memos " TÍTULO ", " DESCRIÇÃO ", " SOLUÇÃO " and the
    // state field, with the columns they follow (empty while unbound).
    QPlainTextEdit* MemosDependencia[3] = {};
    QLineEdit* EditEstadoDependencia = nullptr;
    QStringList CamposDependencia;
    // The emitters and recipients' export; the debit statements' printout
    // and signature code.
    QPushButton* BtExportaEmitDest = nullptr;
    QPushButton* BtImprimeDemonst = nullptr;
    QLineEdit* EditAssinaturaDemonst = nullptr;
    QWidget* GrupoAssinaturaDemonst = nullptr;

    // The NF-e pages' second heading and the comparison's totals
    // "ENTRADAS", "SAÍDAS" and "SALDO".
    QLabel* LabelNotasXml2 = nullptr;
    QWidget* GrupoTotaisXml = nullptr;
    QLineEdit* TotaisXml[3] = {};

    // The year pages: the list, the heading panel, up to four totals, the
    // buttons each member shows, the only-other-UFs box and the signature
    // fields (one of the partial DAEs, one of the other members).
    QComboBox* ComboAnos = nullptr;
    QWidget* PainelCabecalhoAno = nullptr;
    QLabel* TotaisAno[4] = {};
    QPushButton* BtImprimeAno = nullptr;
    QPushButton* BtExportaAnoTxt = nullptr;
    QPushButton* BtExportaAnoHtml = nullptr;
    QPushButton* BtConfiguraReceitas = nullptr;
    QPushButton* BtFichaProdutoAno = nullptr;
    QPushButton* BtVerNotaAno = nullptr;
    QCheckBox* CheckSomenteOutrasUfs = nullptr;
    QLineEdit* EditAssinaturaAno = nullptr;
    QLineEdit* EditAssinaturaAnoParcial = nullptr;
    // How "Configura cod. Receitas" opens the company settings (the
    // settings window in the program).
    std::function<void()> AbreConfigEmp;
    // How the entry-note editor and the product register are opened.
    std::function<void(int)> AbreNotaEntrada;
    std::function<void(const QString&)> AbreFichaProduto;
    // How "IMPRIME" of a year page hands over its rows: the page, the
    // detached dataset, the year text and the page's signature code (the
    // report facades in the program).
    std::function<void(PaginaAno, fb::Query*, const QString&, int)> ImprimeAnoAntecipacao;

    // The MVA picker's filter, rebuilt at each Enter; the product picker's,
    // which nothing fills.
    TInfFiltro FiltroMva;
    TInfFiltro FiltroProduto;
    // The lines of each UPDATE before it is sent (presumed-credit page).
    QStringList ListaComandos;
    // The table whose rows the table page shows.
    QString TabelaAtual;

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConstroiInicio(QWidget* pagina);
    void ConstroiTabelas(QWidget* pagina);
    void ConstroiAgrupados(QWidget* pagina);
    void ConstroiGrupos(QWidget* pagina);
    void ConstroiOs(QWidget* pagina);
    void ConstroiTestaAntecipacao(QWidget* pagina);
    void ConstroiDependencias(QWidget* pagina);
    void ConstroiListasAntecipacao(QWidget* pagina);
    void ConstroiAnoAntecipacao(QWidget* pagina, QHBoxLayout* topo, QHBoxLayout* botoes);
    void ConstroiCreditoPresumido(QWidget* pagina, QHBoxLayout* topo, QHBoxLayout* botoes);
    void ConstroiSimplesNacional(QWidget* pagina);
    // Shows the member with the year argument.
    void MostraAno(PaginaAno qual, const QString& ano);
    // The current member's query.
    ui::DataSource* ConsultaDoAno(Tdmarquivos& m, const QString& ordem);
    // The current row of the year grid, null when it has none.
    fb::Query* LinhaAno() const;
    // The memos and the field from the dependency grid's current row.
    void MostraDependencia();
    // The imported tables of that prefix on the table page.
    void ListaImportadas(const QString& prefixo, const char* titulo);
    // Shows the window; its modal result.
    int Mostra();
    // The picker's show: the record read from the current row when the
    // window closed with OK and the grid has one, the cleared record
    // otherwise.
    template <class R, class Le>
    R Escolhe(Pagina p, Le le, bool libera);
    // The order a title click of a page asks for, empty when none.
    QString OrdemDoTitulo(Pagina p, int coluna);

    std::vector<QWidget*> paginas_;
    std::vector<ui::DBGrid*> grades_;
    std::vector<QLabel*> cabecalhos_;
    std::vector<QPushButton*> retornas_;
    bool tabelasImportadas_ = false;
    bool osDoInicio_ = false;            // the service orders reached from the home page
    bool mvaFiltrado_ = false;           // the MVA grid shows the window's filter
    bool vinculosNaoAtribuidos_ = false;  // the links page lists the unlinked products
    QString codProdutoAgrupado_;         // the grouped items' detail product
    enum class QualNotasXml { Entradas, Saidas, Comparativo };
    QualNotasXml notasXml_ = QualNotasXml::Entradas;
    // The NF-e store open for the NF-e pages; false (after saying so) when
    // it does not open.
    bool ArmazemXmlPronto();
    void MostraNotasXml(QualNotasXml qual, const char* titulo);
    bool demonstDebitos_ = false;        // the anticipation list page shows the debit statements
    QMetaObject::Connection linhaDependencia_;
    PaginaAno paginaAno_ = PaginaAno::DaesTotal;
};

extern TFrConsultas* FrConsultas;

// The window, created on its first use.
TFrConsultas& FrConsultasJanela();
