#pragma once

// The output-note editor: the audit's output notes (AUD_SAI000_NOTAS) with
// their items (AUD_SAI001_ITENS), cash receipts (AUD_SAI003_RCTOS) and
// installments (AUD_SAI004_PARCEL), the transfer of imported NF-e output
// notes, the apportionment of a surcharge or discount over a note's items,
// the cash marks of selected notes, the printed list and its text export.
//
// Rules every page keeps:
// - every typed box is checked before any SQL is built (amounts by the strict
//   amount check, codes as whole numbers, dates as real dates, required
//   boxes filled); a bad box is named and nothing is written;
// - what must not half-happen is one unit of work: a note deleted with its
//   receipts and installments, an apportionment over all items, the cash
//   marks of the selected notes (through the chunked key-list routine), each
//   transferred note;
// - the period of the audit applies to what a save writes (inclusion,
//   alteration), not to a deletion.

#include "editors/EditorNotaComum.h"
#include "fb/Value.h"
#include "records/TInfProduto.h"

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrEditaNotaSai : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrEditaNotaSai(QWidget* parent = nullptr);
    ~TFrEditaNotaSai() override;

    // ------------------------------------------------------------ entries
    // The note list; true when the window closed with OK.
    bool Execute(int codigoNota);
    // The read-only view of one note (the code as text).
    void ExecutePeloCodigo(const QString& codigo);
    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;
    // The product picker of the item panel: the product register's picker
    // unless a test puts another in its place.
    std::function<TInfCadProd()> EscolheProduto;

    // --------------------------------------------------------- operations
    void AbreListaNotas(int codigoNota, const QString& ordem);
    void ReabreListaNotas();
    void ExibeNota();
    void ExibeCabecalhoNota();
    void ExibeItensNota();
    void ExibeRctosNota();
    void ExibeParcelasNota();
    void ExibeContabilNota();
    void AbreDetalhesNota(fb::Query& nota);
    void AbreItensNota(const QString& codigoNota, const QString& ordem);
    void AbreRctosNota(const QString& codigoNota, const QString& ordem);
    void AbreParcelasNota(const QString& codigoNota, const QString& ordem);
    void AbrePainelItem(int modo);
    void AbrePainelRcto();
    bool VerificaTotaisNota();
    void ReverteCaixaSaida(bool sim);

    // ----------------------------------------------------------- handlers
    // Note list and its edit panel.
    void FormShow();
    void ComboBox1Change();
    void DBGrid1TitleClick(int coluna);
    void CheckBox1Click();
    void DBGrid1DblClick();
    void BitBtn1Click();   // &Retornar
    void Button3Click();   // &Adiciona
    void Button4Click();   // Altera
    void Button10Click();  // "<< DEST": the recipient picked in the emitter register
    void Button5Click();   // Exclui
    void BitBtn4Click();   // &Salva
    void BitBtn5Click();   // &Desiste
    // Imported notes.
    void Button1Click();   // Pega notas dos XML´s importados
    void Button2Click();   // Efetuar a transferencia para auditoria
    void BitBtn2Click();   // &Retornar of the imported notes
    void DBGrid2DblClick();
    // Note page: items.
    void Button6Click();   // &Adiciona
    void Button7Click();   // Altera
    void Button8Click();   // Exclui
    void BitBtn6Click();   // &Salva
    void BitBtn7Click();   // &Desiste
    void Button16Click();  // <<< product
    void BitBtn3Click();   // &Retornar of the note page
    // Apportionment.
    void Button17Click();  // RATEIO
    void Button18Click();  // Acréscimo
    void Button19Click();  // Desconto
    void BitBtn8Click();   // &Desiste
    // Cash receipts and installments.
    void Button9Click();
    void Button11Click();
    void Button12Click();
    void BitBtn19Click();
    void BitBtn20Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button21Click();  // "<<<": the installment's document type
    void Button37Click();  // "<<<": the receipt form
    void BitBtn9Click();
    void BitBtn10Click();
    void Button26Click();  // Caixa Sim
    void Button27Click();  // Caixa Não
    // View page.
    void DBGrid6DblClick();
    void BitBtn11Click();
    // Report, export and viewers.
    void Button24Click();  // IMPRIME
    void Button25Click();  // Exporta TXT
    void Button22Click();  // Ver XML
    void Button23Click();  // Ver NFe Importado
    void Button31Click();  // Exibe Objeto Nota

    // -------------------------------------------------------------- state
    int CodNotaAtual = 0;
    int OperacaoNota = 0;
    int VoltaExibeNota = 1;
    int OperacaoItem = 0;
    int OperacaoRcto = 0;
    int OperacaoParcela = 0;
    QStringList ListaSql, ListaValores, ListaValores2;

    // ----------------------------------------------------------- controls
    QLabel *LabelServico = nullptr, *LabelTitulo = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PainelServidor = nullptr, *PainelBanco = nullptr;

    // Note list.
    QPushButton *Button1 = nullptr, *BitBtn1 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button22 = nullptr, *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr,
                *Button27 = nullptr, *Button31 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QGroupBox* PanelNota = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
              *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
              *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr,
              *Edit35 = nullptr, *Edit36 = nullptr, *Edit66 = nullptr;
    std::vector<QLineEdit*> EditsAuditoria;  // Edit24 to Edit32
    QPushButton *Button10 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

    // Imported notes.
    QPushButton *BitBtn2 = nullptr, *Button2 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    // The imported output notes left out of the transfer for their situation.
    ui::DBGrid* DBGridNaoAutorizadas = nullptr;

    // Note page.
    QPushButton* BitBtn3 = nullptr;
    std::vector<std::pair<QLabel*, const char*>> CabecalhoNota;  // value label and its column
    ui::PageControl* PageControl2 = nullptr;
    QWidget *TabItens = nullptr, *TabAVista = nullptr, *TabAPrazo = nullptr, *TabContabilidade = nullptr;
    QPushButton *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button17 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    QLabel *TotValorContabil = nullptr, *TotBaseCalculo = nullptr, *TotIcms = nullptr, *TotIsentas = nullptr,
           *TotOutras = nullptr, *TotIcmsRetido = nullptr, *TotDiferenca = nullptr;
    QGroupBox* PanelItem = nullptr;
    QLabel* LabelOperacaoItem = nullptr;
    QLineEdit *ItemCodigo = nullptr, *ItemCodigoNota = nullptr, *ItemTipo = nullptr, *ItemCfop = nullptr,
              *ItemCst = nullptr, *ItemNcm = nullptr, *ItemClassFiscal = nullptr, *ItemNumOrdem = nullptr,
              *ItemProduto = nullptr, *ItemQuantidade = nullptr, *ItemValorProduto = nullptr, *ItemRedBc = nullptr,
              *ItemBcIcms = nullptr, *ItemAliquota = nullptr, *ItemIcms = nullptr, *ItemMva = nullptr,
              *ItemBcIcmsSt = nullptr, *ItemIcmsSt = nullptr, *ItemIpi = nullptr, *ItemDepto = nullptr,
              *ItemIsentas = nullptr, *ItemOutras = nullptr, *ItemCodProdTrib = nullptr;
    QLabel *ItemDescricao = nullptr, *ItemUnidade = nullptr;
    QLabel* LabelDataSaida = nullptr;  // the exit date shown in the note page's header
    QPushButton *Button16 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;  // the accounting grid, which nothing fills

    // Cash receipts.
    QPushButton *Button9 = nullptr, *Button11 = nullptr, *Button12 = nullptr, *Button20 = nullptr;
    QLabel* TotRctos = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    QGroupBox* PanelRcto = nullptr;
    QLabel *LabelOperacaoRcto = nullptr, *RctoFormaDescricao = nullptr;
    QLineEdit *RctoCodigo = nullptr, *RctoCodigoNota = nullptr, *RctoForma = nullptr, *RctoValor = nullptr,
              *RctoObs = nullptr;
    QPushButton *Button37 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr;

    // Installments.
    QPushButton *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr;
    QLabel* TotParcelas = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QGroupBox* PanelParcela = nullptr;
    QLabel* LabelOperacaoParcela = nullptr;
    QLineEdit *ParcCodigo = nullptr, *ParcCodigoNota = nullptr, *ParcTipoDocto = nullptr, *ParcValor = nullptr,
              *ParcVencimento = nullptr;
    QPushButton *Button21 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr;

    // Apportionment.
    QLineEdit* Edit37 = nullptr;
    QCheckBox *CheckBoxValorProduto = nullptr, *CheckBoxBase = nullptr, *CheckBoxIcms = nullptr,
              *CheckBoxIsentas = nullptr, *CheckBoxOutras = nullptr, *CheckBoxIcmsRetido = nullptr;
    QPushButton *Button18 = nullptr, *Button19 = nullptr, *BitBtn8 = nullptr;

    // View page.
    ui::DBGrid* DBGrid6 = nullptr;
    ui::PageControl* PageControl3 = nullptr;
    QWidget *TabVerItens = nullptr, *TabVerAVista = nullptr, *TabVerAPrazo = nullptr, *TabVerContabil = nullptr;
    ui::DBGrid *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr, *DBGrid11 = nullptr;
    QLabel *VerValorContabil = nullptr, *VerBaseCalculo = nullptr, *VerIcms = nullptr, *VerIsentas = nullptr,
           *VerOutras = nullptr, *VerIcmsRetido = nullptr, *VerDiferenca = nullptr, *VerTotRctos = nullptr,
           *VerTotParcelas = nullptr;
    QPushButton* BitBtn11 = nullptr;

public slots:
    // Esc: the cancel button of the page in front.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box leaves the window (its panels asked first), not the
    // page in front.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstroiLista();
    void ConstroiTransferencia();
    void ConstroiNota();
    void ConstroiRateio();
    void ConstroiRelatorio();
    void ConstroiExibicao();
    void ConstroiPagamentos();
    void AoClicar(QAbstractButton* botao, void (TFrEditaNotaSai::*acao)());
    void Liga(ui::DBGrid* grade, ui::DataSource* ds, int largura);
    void AbrePainelNota(int operacao);
    void GravaNota();
    void GravaItem();
    bool GravaRcto();
    bool GravaParcela();
    void AbrePainelParcela(int modo);
    void Rateia(bool acrescimo);
    // The boxes of each panel with their columns and literal kinds.
    std::vector<editornota::Campo> CamposNota() const;
    std::vector<editornota::Campo> CamposItem() const;
    std::vector<editornota::Campo> CamposRcto() const;
    std::vector<editornota::Campo> CamposParcela() const;
    // The sums of the items grid's money columns, in the order of the totals
    // group.
    void SomaItens(ui::DBGrid* grade, const std::vector<QLabel*>& rotulos);
    // The totals group of a note's items: a caption and a value ("0,00")
    // for each sum, in SomaItens' order, each value named prefixo + its sum.
    QGroupBox* CaixaTotais(QWidget* pai, const char* prefixo, const std::vector<QLabel**>& rotulos);
    fb::Decimal SomaValor(ui::DBGrid* grade, QLabel* rotulo);
};

// The program's one instance.
extern TFrEditaNotaSai* FrEditaNotaSai;
// The instance, created on first use.
TFrEditaNotaSai& FrEditaNotaSaiJanela();
// Opens the editor on one output note; refuses an empty or zero code.
void AbreDetermNotaSai(const QString& codigo);

namespace report {
struct Layout;
}
// The printed list of output notes over the note list's rows.
report::Layout LayoutNotasSaidas();
