#pragma once

#include "records/TInfOsImp.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class Tdmarquivosapl;
class TInfCadContrib;
class TInfMvaGrupo;
class TInfNcm;
class TInfRegReuneNcm;
class TInfServidor;
class TInfVistCadPadrao;
class TCadCest;
class TInfServico;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

// The application database's fixed-query window. Other windows call one of
// its entries, which fills one page, makes it current and shows the window
// modally; pickers hand back a record, a code or a list of codes when the
// user confirms a row. Every list is a pooled query of the application query
// module, released once the entry is over.
class TFrConsultaApl : public QDialog {
    Q_OBJECT
public:
    static constexpr int NumeroPaginas = 30;

    // How a page's row is confirmed.
    enum class Confirma {
        Nenhuma,      // the list is only read
        DuploClique,  // a double click closes with OK
        PerguntaOs,   // a double click asks "seleciona a OS <NUMERO>"
        Processo,     // a double click on a row whose CODIGO is not null
        Marcadas,     // rows marked, then the page's select button
        Botoes,       // "Empresa" or "Ord. Serv.", then Yes
    };
    // What a click on a column title does.
    enum class Reordena {
        Nao,
        Inicio,   // re-fills the list; the cursor goes to the first row
        Posicao,  // re-fills the list keeping the row number and the column
    };
    // One page of the window: its heading, the list it shows (the query of
    // the module, given the window for the arguments it keeps, and the sort
    // field), the column-width limit (0: none), the confirmation and the
    // re-sort.
    struct Pagina {
        int numero;
        const char* titulo;  // UTF-8; empty when the page has none
        std::function<ui::DataSource*(TFrConsultaApl&, Tdmarquivosapl&, const QString&)> lista;
        int largura;
        Confirma confirma;
        Reordena reordena;
    };
    static const std::vector<Pagina>& Paginas();
    static const Pagina* DefinicaoPagina(int numero);

    explicit TFrConsultaApl(QWidget* parent = nullptr);

    // ------------------------------------------------------------ entries
    TInfOsImp SelecionaOsImportada();
    TInfServidor SelecionaAuditorOs();
    TInfCadContrib SelecionaContribuinteOs(const QString& codOs);
    TInfVistCadPadrao SelecionaProcessoVistoria();
    TInfNcm SelecionaNcm();
    TInfRegReuneNcm SelecionaReuneNcm(const QString& prefixo);
    TCadCest SelecionaItemCest();
    TInfMvaGrupo SelecionaGrupoMva();

    QString SelecionaDoctoIntimacao();
    QString SelecionaEmpresaAuditada();
    QString SelecionaContribOs();
    QString ConsultaTodosExercicios();
    QString SelecionaCodigosEstab();
    QString SelecionaCodigosAiNf();
    int SelecionaItemMva();
    int SelecionaItemMvaPorNcm(const QString& prefixo);
    int SelecionaItemMvaVigencia(const QString& codVigencia);

    void ConsultaOsImportadas();
    QString SelecionaAcaoFiscal();
    QString SelecionaNumeroOs();
    int SelecionaSubitemMva();
    int SelecionaAnexoPaf();
    QString SelecionaOsContribuinte();

    // ------------------------------------------------- ZUF (page 4)
    // The menu of ZUF queries about the current establishment's taxpayer,
    // the heading showing the service; the window's modal result.
    int ConsultaZufContribuinte(const TInfServico& s);
    int ConsultaZufContribuinteAtual(const TInfServico& s) { return ConsultaZufContribuinte(s); }
    enum ConsultaZuf {
        ZufGrupoReceita,
        ZufReceita,
        ZufArrecadacao,
        ZufDaeHistorico,
        ZufDaes,
        ZufDaesParcial,
        ZufEcf,
        NumeroConsultasZuf
    };
    // A query button: its list for the current registration, then its
    // result sub-page.
    void ConsultaZufClick(int consulta);
    // Asks month and year first, then lists the partial-anticipation DAEs
    // of that year with the sum of their principal.
    void DaesAntecParcialClick();
    // A result sub-page's "&Retorna": its list given back, the menu shown.
    void RetornaZufClick(int consulta);
    // "Transporta do ZUF para a Empresa": the DAEs of the list into the open
    // audit's DAE table.
    void TransportaDaesClick(int consulta);
    ui::PageControl* PageControl4 = nullptr;
    QPushButton* BotoesZuf[NumeroConsultasZuf] = {};
    QPushButton* BtDaesAntecTotal = nullptr;  // no action
    ui::DBGrid* GradesZuf[NumeroConsultasZuf] = {};
    QLabel* TitulosZuf[NumeroConsultasZuf] = {};
    QPushButton* RetornasZuf[NumeroConsultasZuf] = {};
    QPushButton* BtTransportaDaes = nullptr;
    QPushButton* BtTransportaDaesParcial = nullptr;
    QLabel* LabelTotalDaesParcial = nullptr;

    // ------------------------------------------ autos (page 29)
    // Every imported notice with its histories, occurrences and instalments;
    // every list given back when the window closes.
    void ConsultaAutosDenuncias();
    // A double click on the grouped histories: the notice on its own tab.
    void AbreAvisoClick();
    void RetornaAvisoClick();
    // "Parcelamento" of the notice's tab: its instalments.
    void ParcelamentoClick();
    // The top "&Retorna" of the instalments: back to the notice.
    void RetornaParcelamentoClick();
    // The "&Retorna" of the agreements sub-page: back to the histories.
    void RetornaParcelamentosClick();
    enum AbaAutos { AbaHistoricos, AbaControle, AbaAutos, AbaOcorrencias, AbaProcesso, AbaParcelamento, AbaParcelamentoso };
    ui::PageControl* PageControl29 = nullptr;
    ui::PageControl* PageControl29Parcelamento = nullptr;
    ui::PageControl* PageControl29Todos = nullptr;
    // Grouped histories, control rows, histories, grouped occurrences.
    ui::DBGrid* GradesAutos[4] = {};
    // Agreements, instalments, instalment payments of every notice.
    ui::DBGrid* GradesParcelamentosTodos[3] = {};
    // One notice: grouped histories, control rows, histories, grouped
    // occurrences.
    ui::DBGrid* GradesProcesso[4] = {};
    // One notice's instalments: control rows and agreements; instalments,
    // payments and again the control rows.
    ui::DBGrid* GradesParcelamento[5] = {};
    QPushButton* BtRetornaAviso = nullptr;
    QPushButton* BtParcelamento = nullptr;
    QPushButton* BtRetornaParcelamento = nullptr;
    QPushButton* BtRetornaParcelamentos = nullptr;

    // ------------------------------- MVAs of the entry NCMs (page 28)
    // Shows the page over the grouped entries handed in (columns NCM, ANO,
    // CFOP, CST, COD_MVA, QUANT), which stay the caller's; the window's
    // modal result.
    int TrataMvasNcmsEntradas(ui::DataSource* entradas);
    // "Abre": the audit's association table of NCMs with MVA.
    void AbreAssociacaoClick();
    // "Busca": the association table rebuilt in one transaction with the
    // entry groups whose NCM an MVA item of the application covers, keyed
    // 1, 2, ...; then "Abre".
    void BuscaAssociacaoClick();
    // A double click on either list: the MVA items of the current entry
    // group on the second sub-page.
    void MvasDoGrupoClick();
    void RetornaMvasDoGrupoClick();
    ui::PageControl* PageControl28 = nullptr;
    QPushButton* BtBusca28 = nullptr;
    QPushButton* BtAbre28 = nullptr;
    ui::DBGrid* GradeAssociacao28 = nullptr;
    // NCM, ANO, CFOP, CST, COD_MVA, QUANT of the entry group.
    QLabel* ValoresGrupo28[6] = {};
    ui::DBGrid* GradeMvas28 = nullptr;
    QPushButton* BtRetornaMvas28 = nullptr;
    // Page 27's "Exporta Planilha".
    QPushButton* BtExportaCest = nullptr;

    // ------------------------------------------------- list mechanics
    // Releases the page's grid, runs its list with the sort field, binds it,
    // limits the column widths and makes the page current.
    void Preenche(int pagina, const QString& ordem = QString());
    // A click on the title of the column at that position.
    void TituloClicado(int pagina, int coluna);
    // Re-fills the list with that sort keeping the row number and the
    // selected column.
    void ReabreMantendoPosicao(int pagina, const QString& ordem);
    // A double click on the page's list.
    void DuploClique(int pagina);
    // The select button of a page with markable rows (7, 14, 15).
    void SelecionaMarcadas(int pagina);
    // Page 11's "Empresa" and "Ord. Serv.".
    void BtEmpresaClick();
    void BtOrdServClick();
    // Page 17's check box.
    void CheckSomenteSemAcoesClick();
    void RetornaClick(int pagina);
    // Page 1: the details of the current order and back to the list.
    void VerDetalhesOsClick();
    void RetornaDetalhesOsClick();
    QPushButton* BtVerDetalhes = nullptr;
    QPushButton* BtTalpo = nullptr;
    QPushButton* BtRetornaDetalhesOs = nullptr;
    ui::PageControl* PageControlDetalhesOs = nullptr;
    ui::PageControl* PageControlEmpresasOs = nullptr;
    // Import batch, date, number, period start and end, field 1, field 2.
    QLineEdit* CaixasDetalheOs[7] = {};
    // Companies 1 and 2, suggested routines, auditors.
    ui::DBGrid* GradesDetalheOs[4] = {};
    // The export of a page's list (1, 14, 15, 17, 18) through the module's
    // save dialog, from the export folder.
    void ExportaClick(int pagina);
    QPushButton* Exporta(int pagina) const { return exportas_.value(pagina); }
    // "Imprime" of pages 1 and 18: the list printed through the report
    // window.
    void ImprimeClick(int pagina);
    QPushButton* Imprime(int pagina) const { return imprimes_.value(pagina); }

    // Page 1's intimation sub-page, reached from the companies of the
    // details: a list nothing fills and an "Intima" that only says what is
    // still to be solved.
    void AbreIntimacaoOsClick();
    void IntimaOsClick();
    void RetornaIntimacaoOsClick();
    QPushButton* BtIntimaDetalhes = nullptr;
    QPushButton* BtIntimaOs = nullptr;
    QPushButton* BtRetornaIntimacaoOs = nullptr;
    ui::DBGrid* GradeIntimacaoOs = nullptr;

    // Page 8: a double click on an order opens its taxpayers; "&Seleciona"
    // shows each one's data in turn, "&Retorna" goes back to the orders.
    void ContribuintesDaOs();
    void SelecionaContribuintesOsClick();
    void RetornaContribuintesOsClick();
    ui::PageControl* PageControl8 = nullptr;
    // Import batch, number, date, period.
    QLabel* DadosOs8[4] = {};
    ui::DBGrid* GradeContribuintesOs = nullptr;
    QPushButton* BtSelecionaContribuintesOs = nullptr;
    QPushButton* BtRetornaContribuintesOs = nullptr;

    // Page 26's " Atribui NCM ": the NCM to give to the current row's table
    // row.
    QLineEdit* EditAtribuiNcm = nullptr;
    QPushButton* BtAtribuiNcm = nullptr;
    // "ATRIBUI": asks with the UPDATE itself, then writes the box's text
    // into COD_NCM of the row's structure table and re-fills the list in
    // place.
    void AtribuiNcmClick();

    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // sub-pages of page 1
    QLabel* LabelCabecalho = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* TabSheet(int pagina) const { return paginas_.at(pagina - 1); }
    ui::DBGrid* Grade(int pagina) const { return grades_.at(pagina - 1); }
    QLabel* Titulo(int pagina) const { return titulos_.at(pagina - 1); }
    QPushButton* Retorna(int pagina) const { return retornas_.at(pagina - 1); }
    // "&Seleciona" of page 7, "Seleciona" of pages 14 and 15.
    QPushButton* BotaoSeleciona(int pagina) const;
    QPushButton* BtEmpresa = nullptr;
    QPushButton* BtOrdServ = nullptr;
    QCheckBox* CheckSomenteSemAcoes = nullptr;

    // How the window is shown modally (exec() in the program).
    std::function<int()> MostraModal;

    // Arguments kept for re-sorting and the codes page 7 chose.
    QString codOs;
    QString prefixoNcmItensMva;
    QString codVigenciaItensMva;
    QString prefixoReuneNcm;
    QString codigosDoctos;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConstroiDetalhesOs(QWidget* pagina);
    void ConstroiZuf(QVBoxLayout* menu);
    void ConstroiAutos(QVBoxLayout* l, QWidget* pagina);
    void ConstroiMvasEntradas(QVBoxLayout* l, QWidget* pagina, ui::DBGrid* entradas);
    void LiberaGradesZuf();
    void LiberaGradesAutos();
    void ConstroiIntimacaoOs(QWidget* pagina);
    void ConstroiContribuintesOs(QWidget* pagina);
    // Fills the page, shows the window; true when it closed with OK.
    bool Mostra(int pagina, const QString& legenda = QString());
    // The picker's five steps: fill, show, read on OK, release.
    template <class R, class Le>
    R Escolhe(int pagina, R vazio, Le le);

    std::vector<QWidget*> paginas_;
    std::vector<ui::DBGrid*> grades_;
    std::vector<QLabel*> titulos_;
    std::vector<QPushButton*> retornas_;
    QMap<int, QPushButton*> exportas_;
    QMap<int, QPushButton*> imprimes_;
    QPushButton *btSeleciona7_ = nullptr, *btSeleciona14_ = nullptr, *btSeleciona15_ = nullptr;
};

extern TFrConsultaApl* FrConsultaApl;

// The window, created on its first use.
TFrConsultaApl& FrConsultaAplJanela();
