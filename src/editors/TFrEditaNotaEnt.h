#pragma once

// The entry-note editor: the audit's entry notes (AUD_ENT000_NOTAS) with
// their items (AUD_ENT001_ITENS), cash payments (AUD_ENT003_PGTOS) and
// installments (AUD_ENT004_PARCEL); the note list with its printout and
// exports, the read-only page of one note by access key, the note detail
// page with the apportionment and the totals check, and the note utilities
// (marks, credits, text export and import, batch SQL, duplication).
//
// Rules every page keeps:
// - the header, item, payment and installment groups are tables of boxes
//   (box, column, literal kind): every box is checked first (strict amounts,
//   whole numbers, real dates, required columns), a bad box is named,
//   nothing is written and the group stays open;
// - what must not half-happen runs as one unit of work: a note deleted with
//   its payments and installments, an apportionment over every item, a mark
//   over the selected rows (through the chunked key-list routine), an item
//   import, a duplication;
// - the auditor's own SQL runs through the script runner.

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

#include "editors/EditorNotaComum.h"
#include "records/TInfProduto.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QAbstractButton;
class Tdmarquivos;
class TPagTransfXmlNotaEnt;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrEditaNotaEnt : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrEditaNotaEnt(QWidget* parent = nullptr);
    ~TFrEditaNotaEnt() override;

    // ------------------------------------------------------------ entries
    // 0: the note list; another code: the detail page of that note, or
    // "nota codigo <code> não encontrada" raised without showing anything.
    bool Execute(int codigo);
    // The read-only page of the note of an NF-e access key; false (and
    // "nenhum registro selecionado") when no entry note carries it.
    bool ExecutePeloCodigo(const QString& chave);
    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;
    // The product picker of the item page; the product register's picker
    // unless a test puts another in its place.
    std::function<TInfCadProd()> SelecionaProduto;

    // --------------------------------------------------------- operations
    void FormShow();
    void CarregaListaNotas(const QString& ordem);
    void RecarregaListaNotas();
    bool AbreNotaPeloCodigo(const QString& codigo);
    void AbreArquivoXmlNfe(const QString& chave);
    void ExibeDetalhesNota(fb::Query& linha);
    void CarregaItensTotais(const QString& codigoNota, const QString& ordem);
    void CarregaPgtosAVista(const QString& codigoNota, const QString& ordem);
    void CarregaParcelas(const QString& codigoNota, const QString& ordem);
    void CarregaDemaisDados(const QString& codigoNota);
    bool ConfereTotaisNota(const QString& codigoNota);
    bool CarregaConsultaPelaChave(const QString& chave);
    void PreparaEdicaoItem();
    void PreparaEdicaoPgto();
    void PreparaEdicaoParcela();
    void ReverteCaixa(bool sim);
    void ZeraTotaisRelatorio();

    // ----------------------------------------------------------- handlers
    // List page.
    void BitBtn1Click();   // &Retornar
    void Button1Click();   // Transfere notas dos XML´s importados
    void Button3Click();   // &Adiciona
    void Button4Click();   // Altera
    void Button10Click();  // "<< REMET": the sender picked in the emitter register
    void Button5Click();   // Exclui
    void Button11Click();  // Consulta
    void ComboBox1Change();
    void Button41Click();  // FORMA 2
    void Button47Click();  // FORMA 3
    void Button26Click();  // IMPRIME
    void Button18Click();  // Exporta HTML
    void Button25Click();  // Exporta TXT
    void Button17Click();  // arquivo XML NFE
    void Button12Click();  // Ver Nota Import.
    void Button57Click();  // Caixa Sim
    void Button58Click();  // Caixa Não
    void Button62Click();  // Exibe Objeto Nota
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int coluna);
    // Header group.
    void BitBtn4Click();   // &Salva
    void BitBtn5Click();   // &Desiste
    void Button50Click();  // duplicar
    // Consulta page.
    void BitBtn8Click();   // &Retornar
    void Button15Click();  // arquivo XML NFE
    void Button24Click();  // Ver Nota Xml Importada
    // Detail page.
    void BitBtn11Click();  // &Retornar
    void Button28Click();  // Adiciona item
    void Button29Click();  // Altera item
    void Button30Click();  // Exclui item
    void Button32Click();  // Rateio
    void Button59Click();  // altera of " Antecipar "
    void Button61Click();  // Converte para Unid Varejo
    void DBGrid12TitleClick(int coluna);
    void Button33Click();  // Adiciona payment
    void Button34Click();  // Altera payment
    void Button35Click();  // Exclui payment
    void BitBtn19Click();  // Salva payment
    void BitBtn20Click();  // Desiste payment
    void Button37Click();  // Adiciona installment
    void Button38Click();  // Altera installment
    void Button39Click();  // Exclui installment
    void Button40Click();  // "<<<": the installment's document type
    void Button36Click();  // "<<<": the payment form
    void BitBtn21Click();  // Salva installment
    void BitBtn22Click();  // Desiste installment
    // Item edit page.
    void BitBtn16Click();   // &Salva
    void BitBtn17Click();   // &Desiste
    void Button55Click();   // "<< 1": the MVA chosen by entry date
    void Button112Click();  // <<<
    void Button52Click();   // -> ICMS CRÉDITO
    void Button53Click();   // -> CRÉDITO ADMITIDO
    void Button54Click();   // -> CRÉDITO PRESUMIDO
    void Button56Click();   // <<2: the company MVA tables
    // Apportionment page.
    void Button27Click();  // Acréscimos
    void Button31Click();  // Descontos
    void BitBtn18Click();  // &Desiste
    // Batch pages.
    void Button63Click();  // Importa SQL
    void Button64Click();  // Lê Texto SQL
    void Button65Click();  // Salva Texto
    void Button66Click();  // Executa Cmd em Lote
    void BitBtn29Click();  // &Retornar of the SQL page
    void BitBtn30Click();  // table name into the SQL text
    void Button67Click();  // Importa TXT
    void Button68Click();  // Lê Texto
    void Button70Click();  // Processa Importação
    void BitBtn31Click();  // &Retornar of the import page
    void Button71Click();  // Exporta Txt
    void Button73Click();  // Realiza a exportação
    void BitBtn33Click();  // &Retornar of the export page
    void Button72Click();  // Localiza Coluna

    // -------------------------------------------------------------- state
    QStringList ListaSql, ListaValores, ListaCampos;
    QString AnoRelatorio;
    int OperacaoNota = 0;
    int OperacaoItem = 0;
    int OperacaoPgto = 0;
    int OperacaoParcela = 0;
    int ModoConsulta = 0;
    int ModoAbertura = 0;
    // Accumulators of the printout, set to 0 when a printout starts; the
    // report layer keeps the month, year and running totals of each run.
    double ValorMes = 0, ValorAno = 0, IcmsMes = 0, IcmsAno = 0, ValorTransporte = 0, IcmsTransporte = 0;

    // ----------------------------------------------------------- controls
    QLabel *LabelServico = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet11 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PainelServidor = nullptr, *PainelBanco = nullptr;

    // List page.
    ui::DBGrid* DBGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button11 = nullptr,
                *Button1 = nullptr, *Button41 = nullptr, *Button47 = nullptr, *Button26 = nullptr, *Button18 = nullptr,
                *Button25 = nullptr, *Button17 = nullptr, *Button12 = nullptr, *Button57 = nullptr, *Button58 = nullptr,
                *Button62 = nullptr;
    // The transfer page, hosted in TabSheet3 (its year box is CheckBox2).
    TPagTransfXmlNotaEnt* PagTransf = nullptr;
    // Header group.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelOperacaoNota = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit156 = nullptr,
              *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
              *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr,
              *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr,
              *Edit23 = nullptr, *Edit188 = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *Button10 = nullptr, *Button50 = nullptr;

    // Consulta page.
    QLineEdit *ConsCodigo = nullptr, *ConsEstab = nullptr, *ConsPedido = nullptr, *ConsLote = nullptr,
              *ConsDesconto = nullptr, *ConsEmissao = nullptr, *ConsEntrada = nullptr, *ConsRemetente = nullptr,
              *ConsModelo = nullptr, *ConsSerie = nullptr, *ConsNumero = nullptr, *ConsCfop = nullptr,
              *ConsTotBc = nullptr, *ConsTotIcms = nullptr, *ConsTotBcSt = nullptr, *ConsMunicipio = nullptr,
              *ConsTotIcmsSt = nullptr, *ConsTotProdutos = nullptr, *ConsTotIpi = nullptr, *ConsTotNota = nullptr,
              *ConsCifFob = nullptr, *ConsTipoEmitente = nullptr, *ConsChave = nullptr, *ConsNome = nullptr;
    ui::PageControl* PageControlTab4 = nullptr;
    ui::DBGrid *DBGridConsItens = nullptr, *DBGridConsAVista = nullptr, *DBGridConsFaturas = nullptr,
               *DBGridConsDupls = nullptr, *DBGridConsulta = nullptr;
    QPushButton *BitBtn8 = nullptr, *Button15 = nullptr, *Button24 = nullptr, *Button13 = nullptr,
                *Button14 = nullptr, *Button16 = nullptr;

    // Detail page: header.
    QGroupBox* GroupBox6 = nullptr;
    QLabel *Label179 = nullptr, *LabelSerie = nullptr, *LabelNumero = nullptr, *LabelValorTotal = nullptr,
           *LabelFornecedor = nullptr, *LabelCnpj = nullptr, *LabelUf = nullptr, *LabelEmissao = nullptr,
           *LabelEstimada = nullptr, *Label240 = nullptr, *LabelChave = nullptr;
    QPushButton* BitBtn11 = nullptr;
    ui::PageControl* PageControlTab11 = nullptr;
    QWidget *TabSheet11_1 = nullptr, *TabSheet11_2 = nullptr, *TabSheet11_3 = nullptr, *TabSheet11_4 = nullptr,
            *TabSheet11_5 = nullptr, *TabSheet11_6 = nullptr;
    ui::PageControl* PageControlTab12 = nullptr;
    QWidget *TabSheet11_1_1 = nullptr, *TabSheet11_1_2 = nullptr, *TabSheet11_1_3 = nullptr,
            *TabSheet11_1_4 = nullptr, *TabSheet11_1_5 = nullptr;
    // Products.
    ui::DBGrid* DBGrid12 = nullptr;
    QLabel *LabelTotContabil = nullptr, *LabelTotBase = nullptr, *LabelTotIcms = nullptr, *LabelTotIsentas = nullptr,
           *LabelTotOutras = nullptr, *LabelTotCredAdm = nullptr, *LabelTotStAdm = nullptr,
           *LabelTotDiferenca = nullptr;
    QPushButton *Button28 = nullptr, *Button29 = nullptr, *Button30 = nullptr, *Button32 = nullptr,
                *Button59 = nullptr, *Button61 = nullptr, *Button63 = nullptr, *Button67 = nullptr,
                *Button71 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    // Cash payments.
    ui::DBGrid* DBGrid13 = nullptr;
    QLabel* LabelTotAVista = nullptr;
    QPushButton *Button33 = nullptr, *Button34 = nullptr, *Button35 = nullptr;
    QGroupBox* GroupBoxPgto = nullptr;
    QLabel *LabelOperacaoPgto = nullptr, *LabelFormaPgto = nullptr;
    QLineEdit *EditPgtoCodigo = nullptr, *EditPgtoNota = nullptr, *EditPgtoForma = nullptr, *EditPgtoValor = nullptr,
              *EditPgtoObs = nullptr;
    QPushButton *Button36 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr;
    // Installments.
    ui::DBGrid* DBGrid14 = nullptr;
    QLabel* LabelTotAPrazo = nullptr;
    QPushButton *Button37 = nullptr, *Button38 = nullptr, *Button39 = nullptr;
    QGroupBox* GroupBoxParcela = nullptr;
    QLabel* LabelOperacaoParcela = nullptr;
    QLineEdit *EditParcCodigo = nullptr, *EditParcNota = nullptr, *EditParcTipo = nullptr, *EditParcValor = nullptr,
              *EditParcNumero = nullptr, *EditParcVencimento = nullptr;
    QPushButton *Button40 = nullptr, *BitBtn21 = nullptr, *BitBtn22 = nullptr;
    // Carried values of the header group (fourth tab, read-only).
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr,
              *Edit35 = nullptr, *Edit36 = nullptr;
    // Other data.
    ui::DBGrid* DBGrid21 = nullptr;
    QPushButton* Button72 = nullptr;

    // Item edit page.
    QLabel *Label207 = nullptr, *Label198 = nullptr, *Label199 = nullptr, *Label209 = nullptr;
    QLineEdit *Edit157 = nullptr, *Edit158 = nullptr, *Edit159 = nullptr, *Edit171 = nullptr, *Edit160 = nullptr,
              *Edit161 = nullptr, *Edit162 = nullptr, *Edit163 = nullptr, *Edit164 = nullptr, *Edit165 = nullptr,
              *Edit184 = nullptr, *Edit166 = nullptr, *Edit186 = nullptr, *Edit185 = nullptr, *Edit167 = nullptr,
              *Edit168 = nullptr, *Edit169 = nullptr, *Edit170 = nullptr, *Edit187 = nullptr;
    QCheckBox *CheckBox4 = nullptr, *CheckBox5 = nullptr;
    QLabel *Label290 = nullptr, *Label291 = nullptr, *Label292 = nullptr, *Label293 = nullptr;
    QPushButton *BitBtn16 = nullptr, *BitBtn17 = nullptr, *Button112 = nullptr, *Button52 = nullptr,
                *Button53 = nullptr, *Button54 = nullptr, *Button55 = nullptr, *Button56 = nullptr;

    // Apportionment page.
    QLineEdit* Edit172 = nullptr;
    QCheckBox *CheckBoxValorProduto = nullptr, *CheckBoxBase = nullptr, *CheckBoxCredito = nullptr,
              *CheckBoxIsentas = nullptr, *CheckBoxOutras = nullptr, *CheckBoxCredAdmitido = nullptr;
    QPushButton *Button27 = nullptr, *Button31 = nullptr, *BitBtn18 = nullptr;

    // Batch SQL page.
    QPlainTextEdit* Memo5 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton *BitBtn29 = nullptr, *Button64 = nullptr, *Button65 = nullptr, *Button66 = nullptr,
                *BitBtn30 = nullptr;
    // Item import page.
    QPlainTextEdit* Memo6 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton *BitBtn31 = nullptr, *Button68 = nullptr, *Button69 = nullptr, *Button70 = nullptr,
                *BitBtn32 = nullptr;
    // Export page.
    QPlainTextEdit* Memo7 = nullptr;
    QPushButton *BitBtn33 = nullptr, *Button73 = nullptr;

public slots:
    // Esc: the cancel button of the page in front.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box leaves the window (its panels asked first), not the
    // page in front; during a transfer it is the interruption.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstroiLista();
    void ConstroiCabecalho(QWidget* pagina, class QBoxLayout* coluna);
    void ConstroiConsulta();
    void ConstroiDetalhe();
    void ConstroiProdutos(QWidget* pagina);
    void ConstroiPagamentos(QWidget* pagina);
    void ConstroiParcelas(QWidget* pagina);
    void ConstroiItem();
    void ConstroiRateio();
    void ConstroiLote();
    void AoClicar(QAbstractButton* botao, void (TFrEditaNotaEnt::*acao)());
    void Liga(ui::DBGrid* grade, class QObject* fonte, int largura);
    void MostraPagina(QWidget* pagina);
    void AbreCabecalhoNota(int operacao);
    void AbreItem(int operacao);
    void AbrePagamento(int operacao);
    void AbreParcela(int operacao);
    void GravaPagamento();
    void GravaParcela();
    void Rateia(bool acrescimo, const QString& rotina);
    void CreditoItem(QLineEdit* aliquota, QLineEdit* valor);
    QString TribEmVigor(int produto);
    void MostraNotaImportada(const QString& chave, const QString& codigoRegOrig);
    int ModalResultado();
    QString AnoLista;   // the year the note list was last loaded for
    QString ChaveItem;  // the item the item page was opened on
    std::vector<editornota::Campo> CamposCabecalho() const;
    std::vector<editornota::Campo> CamposItem() const;
    std::vector<editornota::Campo> CamposPagamento() const;
    std::vector<editornota::Campo> CamposParcela() const;
};

// The program's one instance.
extern TFrEditaNotaEnt* FrEditaNotaEnt;
// The instance, created on first use.
TFrEditaNotaEnt& FrEditaNotaEntJanela();
// Opens the editor on a note code (0: the list) for the current audit.
void ExecutaEditaNotaEnt(int codigo);
// Plugs the editor in as the program's opener of entry notes by access key
// (AbreDetermNotaEnt).
void LigaAbreDetermNotaEnt();
