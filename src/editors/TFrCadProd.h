#pragma once

// The audited company's product register: the products of AUD_11_CADPROD
// with their taxation over time (AUD_11_CADPRODTRIB) and their links to the
// suppliers' own codes (AUD_12_VINC_PROD). One window serves as the register
// and as the three product pickers of the other windows.
//
// Rules every page keeps:
// - typed amounts pass the strict amount check before they become SQL; a
//   reduction lies between 0 and 100, rates and conversion rates are not
//   negative, codes are whole numbers; a bad value is named and nothing is
//   written;
// - what must not half-happen runs as one unit of work: a product with its
//   first taxation row, a product deleted with its taxation rows and links,
//   an attribution of links, a product built from an imported pair with its
//   link, every change over selected rows (through the chunked key-list
//   routine);
// - a product keeps at most one open taxation row and its rows never overlap;
// - a pair (CNPJ, supplier code) is linked to one product only.

#include "common/CadastroPagina.h"
#include "records/TInfFiltro.h"
#include "records/TInfProduto.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class Tdmarquivos;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCadProd : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadProd(QWidget* parent = nullptr);
    ~TFrCadProd() override;

    // ------------------------------------------------------------ entries
    // The register; a double-click on a row returns that product, any other
    // close the empty record.
    TInfCadProd SelecionaProduto();
    // The multi-select picker: empties lista and, when the window closes with
    // "Seleciona", appends a copy of every selected product in selection
    // order.
    void SelecionaProdutos(QList<TInfCadProd>& lista);
    // The sheet of one product; returns 1 when a taxation row or an item's
    // own taxation was written while the window was shown, else 0.
    int SelecionaCodigoProduto(const QString& codigo);
    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // --------------------------------------------------------- operations
    void MostraProdutos(const QString& ordem);
    void MostraProdutosSelecao(const QString& ordem);
    // Refills the list and puts it back on the same product, or on the row
    // that took its place when it is gone.
    void AtualizaProdutos();
    int MostraFichaProduto(const QString& codigo, const QString& ordem, int modo);
    void MostraVinculosFicha(const QString& codigo, const QString& ordem);
    void MostraTributacoesFicha(const QString& codigo, const QString& ordem);
    void MostraEntradasFicha(const QString& codigo, const QString& ordem);
    void AtualizaEntradasFicha(const QString& ordem);
    void MostraSaidasFicha(const QString& codigo, const QString& ordem);
    void MostraInventariosFicha(const QString& codigo, const QString& ordem);
    void MostraVinculos(const QString& ordem);
    void MostraProdutosXml();
    void MostraTributacaoProduto(const QString& codigo, int volta);
    void MostraVinculosMva(const QString& ordem);
    void DefineEstoque(bool sim);

    // ----------------------------------------------------------- handlers
    // List page.
    void BitBtn1Click();   // &Retornar
    void BitBtn2Click();   // &Adiciona
    void BitBtn3Click();   // Exclui
    void BitBtn4Click();   // Altera
    void BitBtn25Click();  // &Salva of the product panel
    void BitBtn26Click();  // &Desiste
    void DBGrid1TitleClick(int coluna);
    void DBGrid1DblClick();
    void Edit35KeyPress();  // Enter in the list filter
    // Product sheet.
    void Button29Click();  // Ficha do Produto
    void Button27Click();  // ALTERA A TRIBUTAÇÃO DO PRODUTO
    void Button30Click();  // ATRIBUI of " alíquota "
    void Button31Click();  // ATRIBUI of " Redução BC."
    void Button42Click();  // Atribui of " COD MVA "
    // The company MVA picker: "<<<" and "ATRIBUI direto" of " COD MVA ",
    // "Atribui código MVA" of the taxation panel.
    void Button41Click();
    void Button32Click();
    void Button25Click();
    void Button24Click();  // "<<-----" of the subgroup: the sub-subgroup picker
    void BitBtn12Click();  // &Retornar of the sheet
    // Taxation over time.
    void Button19Click();  // Tributação Prod.
    void Button20Click();  // &Adiciona
    void Button21Click();  // Altera
    void Button22Click();  // Exclui
    void BitBtn15Click();  // &Salva
    void BitBtn16Click();  // &Desiste
    void BitBtn13Click();  // &Retornar
    // Links.
    void ButtonVinculosClick();  // Vínculos (list page)
    void BitBtn5Click();         // &Retornar of the links page
    void ButtonVincAdicionaClick();
    void ButtonVincAlteraClick();
    void ButtonVincExcluiClick();
    void BitBtn1VincClick();  // &Salva of the link panel
    void BitBtn2VincClick();  // &Desiste of the link panel
    void ButtonPegaNfesClick();  // Pega das NFEs importadas
    void DBGridEmitentesDblClick();
    void BitBtnRetEmitentesClick();
    void BitBtnRetItensClick();
    void ButtonAtribuiClick();  // Atribui
    // Products from imported XML.
    void Button5Click();  // Montar a partir dos XML's
    void CheckBoxSomenteSemVinculoClick();
    void BitBtnRetXmlClick();
    void Button6Click();  // atualiza
    // MVA of the links.
    void Button11Click();  // MVA vínc
    void Button17Click();  // atribui
    void Button18Click();  // "Pega": the MVA chosen by entry date into the three boxes
    void BitBtn11Click();  // &Retornar
    // Bulk changes.
    void Button28Click();  // Desagrupar produtos
    void Button10Click();  // Agrupar produtos: the sub-subgroup chosen in the product groups register
    void Button37Click();  // Atribui of " Tx. Conversão "
    void Button39Click();  // NÃO
    void Button40Click();  // SIM
    void Button38Click();  // Altera para varejo
    // Text export and import.
    void Button13Click();  // Exporta TXT
    void Button14Click();  // Importa TXT of the products
    void Button15Click();  // Importa TXT of the links
    // Queries and selection page.
    void Button7Click();   // Consultas
    void BitBtn7Click();   // &Retornar of the launchers
    void Button12Click();  // Seleciona
    void BitBtn10Click();  // &Retornar of the selection page
    void DBGrid18TitleClick(int coluna);
    void Edit14KeyPress();  // Enter in the selection page's filter

    // -------------------------------------------------------------- state
    int OperacaoProduto = 0;  // 1 INCLUSÃO, 2 ALTERAÇÃO, 3 EXCLUSÃO
    int OperacaoVinculo = 0;
    int OperacaoTributacao = 0;
    int VoltaTributacao = 1;  // 1 the list, 2 the sheet
    QString OrdemLista;
    QString OrdemSelecao;
    TInfFiltro Filtro;
    QStringList NomesColunas, ExpressoesColunas;
    int IndiceFiltroLista = -1;
    int ModoFicha = 0;
    int Alterou = 0;
    QString CnpjEmitenteEscolhido;  // the emitter whose items the items sub-page shows
    QStringList ListaSql, ListaMensagens;

    // ----------------------------------------------------------- controls
    QLabel* LabelServico = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabLista = nullptr, *TabSelecao = nullptr, *TabFicha = nullptr, *TabVinculos = nullptr,
            *TabNfes = nullptr, *TabXml = nullptr, *TabTributacao = nullptr, *TabVincMva = nullptr,
            *TabConsultas = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PainelServidor = nullptr, *PainelBanco = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // List page.
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit35 = nullptr;
    ui::PageControl* PageControlOperacoes = nullptr;
    QPushButton *ButtonVinculos = nullptr, *Button19 = nullptr, *Button11 = nullptr, *ButtonAtribuiCategoria = nullptr,
                *ButtonAtribuiNcm = nullptr, *Button10 = nullptr, *Button28 = nullptr, *Button37 = nullptr,
                *Button39 = nullptr, *Button40 = nullptr;
    QLineEdit* EditTxConversao = nullptr;
    QPushButton *Button7 = nullptr, *Button34 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button29 = nullptr,
                *Button5 = nullptr, *Button38 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QGroupBox* PanelProduto = nullptr;
    QLabel* LabelOperacaoProduto = nullptr;
    QLineEdit *EditCodigo = nullptr, *EditDescricao = nullptr, *EditUnidade = nullptr, *EditCategoria = nullptr,
              *EditCodMva = nullptr, *EditAliquota = nullptr, *EditNcm = nullptr, *EditSubgrupo = nullptr,
              *EditRedBc = nullptr, *Edit17 = nullptr, *EditTxConv = nullptr;
    QPushButton *BitBtn25 = nullptr, *BitBtn26 = nullptr;

    // Selection page.
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QPushButton *Button12 = nullptr, *BitBtn10 = nullptr;
    ui::DBGrid* DBGrid18 = nullptr;

    // Product sheet.
    QLineEdit *FichaCodigo = nullptr, *FichaDescricao = nullptr, *FichaUnidade = nullptr, *FichaCategoria = nullptr,
              *FichaCodMva = nullptr, *FichaAliquota = nullptr, *FichaNcm = nullptr, *FichaSubgrupo = nullptr,
              *FichaRedBc = nullptr;
    ui::PageControl* PageControlFicha = nullptr;
    QWidget *TabFichaVinculos = nullptr, *TabFichaTributacao = nullptr, *TabFichaEntradas = nullptr,
            *TabFichaSaidas = nullptr, *TabFichaInventarios = nullptr, *TabFichaTeste = nullptr;
    ui::DBGrid *DBGridFichaVinculos = nullptr, *DBGridFichaTributacao = nullptr, *DBGridFichaEntradas = nullptr,
               *DBGridFichaSaidas = nullptr, *DBGridFichaInventarios = nullptr, *DBGridFichaTeste = nullptr;
    QPushButton *Button27 = nullptr, *BitBtn12 = nullptr;
    QLineEdit *EditAliqItem = nullptr, *EditRedBcItem = nullptr, *EditMvaItem = nullptr;
    QPushButton *Button30 = nullptr, *Button31 = nullptr, *Button32 = nullptr, *Button41 = nullptr, *Button42 = nullptr;

    // Taxation over time.
    QLabel *TribCodigo = nullptr, *TribDescricao = nullptr, *TribUnidade = nullptr;
    QPushButton *BitBtn13 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr;
    ui::DBGrid* DBGridTributacao = nullptr;
    QGroupBox* PanelTributacao = nullptr;
    QLabel* LabelOperacaoTrib = nullptr;
    QLineEdit *TribEditCodigo = nullptr, *TribEditProduto = nullptr, *TribEditFim = nullptr, *TribEditRedBc = nullptr,
              *TribEditAliquota = nullptr, *TribEditCodMva = nullptr, *TribEditCategoria = nullptr,
              *TribEditNcm = nullptr, *TribEditSubgrupo = nullptr;
    QDateEdit* TribDataIni = nullptr;
    QLabel *TribMvaDescricao = nullptr, *TribMvaPercentual = nullptr;
    QPlainTextEdit* TribMvaMemo = nullptr;
    QPushButton *BitBtn15 = nullptr, *BitBtn16 = nullptr, *Button23 = nullptr, *Button24 = nullptr,
                *Button25 = nullptr, *Button26 = nullptr;

    // Links page and its panel.
    QLabel *VincCodigo = nullptr, *VincDescricao = nullptr, *VincUnidade = nullptr;
    QPushButton *BitBtn5 = nullptr, *ButtonVincAdiciona = nullptr, *ButtonVincAltera = nullptr,
                *ButtonVincExclui = nullptr, *ButtonPegaNfes = nullptr, *Button15 = nullptr,
                *ButtonVincExporta = nullptr;
    ui::DBGrid* DBGridVinculos = nullptr;
    QGroupBox* PanelVinculo = nullptr;
    QLabel* LabelOperacaoVinc = nullptr;
    QLineEdit *VincEditCodigo = nullptr, *VincEditProduto = nullptr, *VincEditCnpj = nullptr,
              *VincEditCodFornec = nullptr;
    QPushButton *BitBtn1Vinc = nullptr, *BitBtn2Vinc = nullptr;

    // Imported notes: emitters and the chosen emitter's items.
    QLabel *NfeCodigo = nullptr, *NfeDescricao = nullptr, *NfeUnidade = nullptr;
    ui::PageControl* PageControlNfes = nullptr;
    QWidget *TabEmitentes = nullptr, *TabItensEmitente = nullptr;
    ui::DBGrid *DBGridEmitentes = nullptr, *DBGridItensEmitente = nullptr;
    QPushButton *BitBtnRetEmitentes = nullptr, *BitBtnRetItens = nullptr, *ButtonAtribui = nullptr;

    // Products from imported XML.
    QCheckBox* CheckBoxSomenteSemVinculo = nullptr;
    ui::DBGrid* DBGridXml = nullptr;
    QPushButton *BitBtnRetXml = nullptr, *Button6 = nullptr;

    // MVA of the links.
    ui::DBGrid* DBGridVincMva = nullptr;
    QLineEdit *EditMvaCodigo = nullptr, *EditMvaPercentual = nullptr, *EditMvaDescricao = nullptr;
    QPushButton *Button18 = nullptr, *Button17 = nullptr, *BitBtn11 = nullptr;

    // Query launchers.
    QPushButton *Button8 = nullptr, *Button9 = nullptr, *Button35 = nullptr, *Button36 = nullptr, *BitBtn7 = nullptr;

public slots:
    // Esc: the cancel button of the page in front.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box leaves the window (Esc leaves the page in front), once
    // the typing of its panels is let go.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstroiLista();
    void ConstroiSelecao();
    void ConstroiFicha();
    void ConstroiTributacao();
    void ConstroiVinculos();
    void ConstroiNfes();
    void ConstroiXml();
    void ConstroiVincMva();
    void ConstroiConsultas();
    void Mostra(QWidget* pagina);
    // A click on the button runs acao behind the window's error guard.
    void AoClicar(QAbstractButton* botao, void (TFrCadProd::*acao)());
    // The edit panel's "&Salva" and "&Desiste" buttons, as a row at the end
    // of its column, each running its action on a click.
    void SalvaDesiste(QWidget* painel, QBoxLayout* coluna, QPushButton*& salva, const char* nomeSalva,
                      void (TFrCadProd::*aoSalvar)(), QPushButton*& desiste, const char* nomeDesiste,
                      void (TFrCadProd::*aoDesistir)());
    // Gives the grid's pooled query back, binds the data source to it and
    // caps its columns at the width.
    void Liga(ui::DBGrid* grade, ui::DataSource* ds, int largura);
    void LiberaFicha();
    void AbrePainelProduto(int operacao);
    void AbrePainelVinculo(int operacao);
    void AbrePainelTributacao(int operacao);
    void GravaProduto();
    void GravaVinculo();
    void GravaTributacao();
    // The taxation row typed in the panel against the product's other rows.
    void ConfereVigencia(const QString& produto, const QString& codigo, const QString& inicio, const QString& fim);
    void MostraMva(const QString& codigo);
    // The item-taxation frame of the sheet's entry items.
    // comCodigos: the first question ends with the selected codes.
    void AtribuiItens(const QString& pergunta, const QString& atribuicao, bool comCodigos = true);
    // The keys of the selected rows of the grid, in selection order.
    QStringList ChavesSelecionadas(ui::DBGrid* grade, const QString& campo);
    // Runs comando (with <CHAVES> for the key list) over the keys in one unit.
    void AplicaNasChaves(const QString& comando, const QStringList& chaves);
    // The command file's lines run as one unit by the script runner; a failure
    // is shown in the error window and raised with the given prefix.
    void ImportaComandos(const QString& pergunta, const QString& prefixo, bool mensagemSimples,
                         const std::function<void()>& recarrega);
    void MostraMensagemTexto(const QString& texto);
};

// The program's one instance.
extern TFrCadProd* FrCadProd;
// The instance, created on first use.
TFrCadProd& FrCadProdJanela();
