#pragma once

// The stock audit window: a menu page, the inventories (register, items of
// one inventory, the staging of an imported inventory file), the stock
// survey by total with its drill-downs and exports, and two date
// consultations. Created on first use and kept for the whole run; every
// Execute starts again on the menu page.
//
// Rules every page keeps:
// - an edit panel acts on the row it was opened for, whatever row the grid
//   stands on when "&Salva" is pressed;
// - typed and imported values pass their checks (strict amount check for
//   numbers, whole numbers for codes, real dates, one character for the
//   inventory type) before any SQL is built, and a refused value is named;
// - every user operation that writes runs as one unit of work on the audit
//   database: it is committed whole or, on failure, undone and reported;
// - a grid gives its pooled query back before it is bound to a new one.

#include "calc/stock/TCalcOmissaoEstq.h"
#include "common/CadastroPagina.h"
#include "db/query/NotasDeixadas.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QStatusBar;
class Tdmarquivos;
namespace relatorios {
class PainelNotasDeixadas;
}
namespace report {
struct Layout;
class RowSource;
}  // namespace report
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrEstoques : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrEstoques(QWidget* parent = nullptr);
    ~TFrEstoques() override;

    // Restores the consultation dates, shows the menu page and runs the
    // window modally.
    void Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // ------------------------------------------------------ navigation
    void ExibeInventarios(const QString& ordem);
    void ExibeItensInventario(const QString& codigo, const QString& ordem);
    // The items of the register's current inventory again, on the row
    // position the items grid stood on.
    void AtualizaItensInventario(const QString& ordem);
    void ExibeItensEmImportacao(const QString& ordem);

    // ------------------------------------------------------- menu page
    void Button1Click();   // INVENTÁRIOS
    void Button49Click();  // CADASTRO DE PRODUTOS
    void BitBtn1Click();   // &RETORNAR
    void Button32Click();  // Exibir of the inventories consultation
    void Button33Click();  // Exibir of the previous-balance consultation
    void BitBtn24Click();  // &Retornar of the inventories consultation
    void BitBtn25Click();  // &Retornar of the previous-balance consultation

    // ---------------------------------------------- inventory register
    void BitBtn2Click();    // &Retornar
    void Button124Click();  // &Adiciona
    void Button125Click();  // Altera
    void Button126Click();  // Exclui
    void DBGrid1DblClick();
    void BitBtn4Click();  // &Salva
    void BitBtn5Click();  // &Desiste

    // -------------------------------------------------- inventory items
    void BitBtn3Click();    // &Retornar
    void Button106Click();  // &Adiciona
    void Button107Click();  // Altera
    void Button108Click();  // Exclui
    void Button112Click();  // <<< (picks a product)
    void BitBtn6Click();     // &Salva
    void BitBtn7Click();     // &Desiste

    // ------------------------------------------ inventory files (items page)
    void Button2Click();   // Exporta TXT
    void Button3Click();   // IMPORTA TXT
    void Button4Click();   // Em Importação
    void Button40Click();  // the TAB-separated count list
    // The file the count-list import proposes.
    static QString ArquivoListaTab();
    // Staging page.
    void BitBtn8Click();  // &Retornar
    void Button5Click();  // Cadastra Produtos n/cadastrado
    void Button6Click();  // Altera o cod. produtos das linhas selecionadas
    void Button7Click();  // Transporta para Inventário

    // ------------------------------------------------------- stock survey
    void Button8Click();  // LEVANTAMENTO ESTOQUE POR TOTAL (menu)
    void Button9Click();  // AVANÇAR >>>
    void BitBtn9Click();  // &Retornar of the parameters
    void ComboBox1Change();
    void DBGrid4TitleClick(int coluna);
    void DBGrid4DblClick();
    void Button28Click();  // Detalhe todos
    void DBGrid5TitleClick(int coluna);
    void DBGrid5DblClick();
    void DBGrid6TitleClick(int coluna);
    void DBGrid6DblClick();
    void Button27Click();  // Detalhado todos
    // Ver Nota Fiscal, and the double click on the sub-subgroup items: the
    // entry-note editor on the note of an entry line.
    void Button36Click();
    void Button37Click();  // Omissões: the omission reports page
    void BitBtn10Click();  // &Retornar of the item page
    void BitBtn11Click();  // &Retornar of the movement page
    void BitBtn23Click();  // &Retornar of the movement detail page
    void BitBtn12Click();  // &Retornar of the sub-subgroup page
    void BitBtn19Click();  // &Retornar of the sub-subgroup items page
    // Corrections of the register from the survey.
    void Button43Click();  // Converte de Atacado p/ Varejo, item page
    void Button41Click();  // Converte de Atacado p/ Varejo, movement detail page
    void Button45Click();  // Estoque não
    void Button47Click();  // Consulta Estoque Não
    void DBGrid21TitleClick(int coluna);
    void Button48Click();  // Converte para Estoque Sim
    void BitBtn27Click();  // &Retorna of the out-of-stock page
    void Button34Click();  // Converte em Estoque Final
    void Button42Click();  // Ficha do Produto
    void Button44Click();  // Cadastro do Produto
    void Button46Click();  // Unir Produtos
    void Button19Click();  // IMPRIME, movement page
    void BitBtn22Click();  // Imprimir, sub-subgroup items page
    void Button17Click();  // IMPRIME 1, item page
    void BitBtn21Click();  // Imprimir, sub-subgroup page
    void Button29Click();  // Imprime Omissões, sub-subgroup page
    void Button21Click();  // Imprime Omissões of the omission reports page
    void ImprimeOmissoes();
    void ImprimeOmissoesEntradas1();
    void ImprimeOmissoesEntradas2();
    void ImprimeOmissoesSaidas();
    // The unification tab.
    void Button10Click();  // UNIFICAR PRODUTOS CADASTRADOS
    void Button11Click();  // Pega Produtos
    void Button12Click();  // Apaga registros (origins)
    void Button13Click();  // Pega Produto
    void Button14Click();  // Apaga registros (destination)
    void Button16Click();  // Ver Vínculos
    void Button15Click();  // AVANÇAR
    void BitBtn13Click();  // &Retornar of stage 1
    void Button22Click();  // <<< Recuar
    void BitBtn14Click();  // &Retornar of stage 2
    void Button23Click();  // Avançar >>>: the merge
    void BitBtn15Click();  // &Retornar of the check page
    void LimpaProdutosOrigem();
    // The origin grid's codes, each once, sorted as texts, each after a
    // blank and joined by commas.
    QString ListaCodigosOrigem() const;
    void ExibeProdutosEstoqueNao(const QString& ordem);
    void AtualizaProdutosEstoqueNao(const QString& ordem);
    // Exports of the result grids.
    void Button18Click();
    void Button20Click();
    void Button24Click();
    void Button25Click();
    void Button38Click();
    void Button39Click();

    // The survey's views, each with an order text (empty: the query's own).
    void ExibeLevantamentoItens(const QString& ordem);
    // The same, back on the row number and the column it stood on.
    void AtualizaLevantamentoItens(const QString& ordem);
    void ExibeLevantamentoCategorias(const QString& ordem);
    void ExibeLevantamentoSubGrupos(const QString& ordem);
    void ExibeLevantamentoGrupos(const QString& ordem);
    void ExibeLevantamentoSubSubGrupos(const QString& ordem);
    void ExibeItensSubSubGrupo(const QString& ordem);
    void ExibeItensTodosSubSubGrupos(const QString& ordem);
    void ExibeMovimentoTodosProdutos(const QString& ordem);
    QString DataInicialLevantamento() const;
    QString DataFinalLevantamento() const;
    // Runs a survey's query off the window's thread with the waiting window
    // up, showing the survey's steps and offering "Cancela": the windows
    // keep painting, a cancel stops the statement in the engine at once
    // (heard within a fifth of a second) and its result is then given back
    // unseen: null. A survey writes nothing, so a cancel leaves nothing half
    // done, and asking for it again runs it whole. A failure is reported as
    // the query reports it, once the run is over, and raised.
    ui::DataSource* LevantaEmEspera(const std::function<ui::DataSource*()>& consulta);
    // Called on the run's thread once the query has given its result, before
    // the run ends (tests ask for the cancel there).
    std::function<void()> AoLevantar;

    // ------------------------------------------------------- controls
    QLabel* LabelTitulo = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Menu page.
    QPushButton *Button10 = nullptr, *Button1 = nullptr, *Button8 = nullptr, *Button49 = nullptr,
                *BitBtn1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;  // " Consulta Inventários "
    QCheckBox* CheckBox1 = nullptr;        // "Todas as datas"
    QPushButton* Button32 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;  // " Consulta Saldo Anterior Estoque (teste) "
    QPushButton* Button33 = nullptr;

    // Inventory pages.
    ui::PageControl* PageControl2 = nullptr;
    QWidget *TabSheet2_1 = nullptr, *TabSheet2_2 = nullptr, *TabSheet2_3 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    QPushButton *BitBtn2 = nullptr, *Button124 = nullptr, *Button125 = nullptr, *Button126 = nullptr;
    QGroupBox* PanelInventario = nullptr;  // "  EDITA DADOS  " of the register
    QLabel* LabelOpInventario = nullptr;
    QLineEdit *EditInvCodigo = nullptr, *EditInvEstab = nullptr, *EditInvData = nullptr,
              *EditInvDescricao = nullptr, *EditInvTipo = nullptr, *EditInvControle = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr;

    QGroupBox* GroupBoxDadosEstoque = nullptr;  // " DADOS DO ESTOQUE "
    QLabel *LabelDataEstoque = nullptr, *LabelDescricaoEstoque = nullptr;
    QPushButton *BitBtn3 = nullptr, *Button106 = nullptr, *Button107 = nullptr, *Button108 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button40 = nullptr;
    QGroupBox* PanelItem = nullptr;  // "  EDITA DADOS  " of the items
    QLabel* LabelOpItem = nullptr;
    QLineEdit *EditItemCodigo = nullptr, *EditItemCodEstoque = nullptr, *EditItemCodEstab = nullptr,
              *EditItemControle = nullptr, *EditItemProduto = nullptr, *EditItemDescricao = nullptr,
              *EditItemUnidade = nullptr, *EditItemDepto = nullptr, *EditItemQuantidade = nullptr,
              *EditItemValor = nullptr, *EditItemIcms = nullptr, *EditItemIpi = nullptr, *EditItemPis = nullptr,
              *EditItemCofins = nullptr, *EditItemObs = nullptr;
    QPushButton *Button112 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr;
    QPushButton *BitBtn8 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr;

    // Survey pages.
    ui::PageControl* PageControl3 = nullptr;
    QWidget *TabSheet3_1 = nullptr, *TabSheet3_2 = nullptr, *TabSheet3_4 = nullptr, *TabSheet3_7 = nullptr;
    QDateEdit *DataInicial = nullptr, *DataFinal = nullptr;
    QButtonGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QPushButton *Button9 = nullptr, *BitBtn9 = nullptr;
    ui::PageControl* PageControl3_2 = nullptr;
    QWidget *TabSheet3_2_1 = nullptr, *TabSheet3_2_2 = nullptr, *TabSheet3_2_3 = nullptr, *TabSheet3_2_4 = nullptr;
    // The omission reports page: the grouping it was opened from, the kind
    // of report, and its print button (the reports are not part of this
    // program yet).
    QLabel* Label49 = nullptr;
    QButtonGroup* RadioGroup4 = nullptr;
    QPushButton *Button21 = nullptr, *BitBtnRetornaOmissoes = nullptr;
    QLabel *Label11 = nullptr, *Label28 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label40 = nullptr,
           *Label41 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *BitBtn10 = nullptr, *Button28 = nullptr, *Button37 = nullptr, *Button18 = nullptr,
                *Button38 = nullptr, *BitBtn11 = nullptr, *Button20 = nullptr, *BitBtn23 = nullptr;
    ui::DBGrid *DBGrid4 = nullptr, *DBGrid5 = nullptr, *DBGrid18 = nullptr;
    ui::PageControl* PageControl3_4 = nullptr;
    QWidget *TabSheet3_4_1 = nullptr, *TabSheet3_4_2 = nullptr;
    QLabel *Label14 = nullptr, *Label32 = nullptr, *Label37 = nullptr, *Label36 = nullptr;
    QPushButton *BitBtn12 = nullptr, *Button27 = nullptr, *Button24 = nullptr, *Button39 = nullptr,
                *BitBtn19 = nullptr, *Button25 = nullptr, *Button36 = nullptr;
    ui::DBGrid *DBGrid6 = nullptr, *DBGrid15 = nullptr;
    QLabel* Label44 = nullptr;
    // Corrections from the survey pages and the out-of-stock page.
    QPushButton *Button34 = nullptr, *Button41 = nullptr, *Button42 = nullptr, *Button43 = nullptr,
                *Button44 = nullptr, *Button45 = nullptr, *Button46 = nullptr, *Button47 = nullptr,
                *Button48 = nullptr, *BitBtn27 = nullptr, *Button19 = nullptr, *BitBtn22 = nullptr,
                *Button17 = nullptr, *BitBtn21 = nullptr, *Button29 = nullptr;
    QWidget* TabSheet3_2_5 = nullptr;
    // Unification tab.
    ui::PageControl* PageControl4 = nullptr;
    QWidget *TabSheet4_1 = nullptr, *TabSheet4_2 = nullptr, *TabSheet4_3 = nullptr;
    class QTableWidget* StringGrid1 = nullptr;
    QCheckBox* CheckBoxAdiciona = nullptr;
    QLabel *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label27 = nullptr, *Label35 = nullptr;
    QPushButton *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                *Button16 = nullptr, *BitBtn13 = nullptr, *Button22 = nullptr, *BitBtn14 = nullptr,
                *Button23 = nullptr, *BitBtn15 = nullptr;
    ui::DBGrid *DBGrid7 = nullptr, *DBGrid11 = nullptr, *DBGrid12 = nullptr, *DBGrid13 = nullptr, *DBGrid14 = nullptr,
               *DBGrid17 = nullptr;
    class QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label50 = nullptr;
    ui::DBGrid* DBGrid21 = nullptr;
    ui::DBGrid* DBGrid19 = nullptr;
    QPushButton* BitBtn24 = nullptr;

    // Previous-balance page.
    QLabel *LabelSdoAnterior = nullptr, *LabelSdoAnteriorProdutos = nullptr;
    ui::DBGrid* DBGrid20 = nullptr;
    QPushButton* BitBtn25 = nullptr;

    // The operation of each edit panel: 1 inclusion, 2 alteration, 3 exclusion.
    int OperacaoInventario = 0;
    int OperacaoItem = 0;
    // The survey's omission calculator.
    TCalcOmissaoEstq CalcOmissao;
    // Where the omission reports page was opened from: 1 the item page, 2 the
    // sub-subgroup page, 0 before it was opened.
    int OrigemOmissoes = 0;
    // The grouping of the rows the item page shows (0 items, 1 categories,
    // 3 subgroups, 4 groups).
    int AgrupamentoItens = 0;
    // The entry notes each result page's view left out, above its grid:
    // the pages of DBGrid4, DBGrid5, DBGrid18, DBGrid6 and DBGrid15.
    relatorios::PainelNotasDeixadas *NotasFora3_2_1 = nullptr, *NotasFora3_2_2 = nullptr, *NotasFora3_2_3 = nullptr,
                                    *NotasFora3_4_1 = nullptr, *NotasFora3_4_2 = nullptr;
    // The same above the previous-balance consultation's grid (DBGrid20).
    relatorios::PainelNotasDeixadas* NotasFora6 = nullptr;
    // The panel above a result grid (nullptr for any other grid).
    relatorios::PainelNotasDeixadas* NotasForaDaGrade(const ui::DBGrid* grade) const;
    // A report of a grid's rows in the preview, the notes its view left out
    // printed after it.
    void Imprime(ui::DBGrid* grade, const report::Layout& l, report::RowSource& linhas);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MontaMenu();
    void MontaInventarios();
    void MontaItens();
    void MontaArquivos();
    void MontaLevantamento();
    void MontaConsultas();
    void MontaAcoes();
    void MontaUnificacao();
    void MontaNotasFora();
    // After a view of the period: the notes it left out, on its page.
    void MostraNotasFora(ui::DBGrid* grade, VistaEstoque vista, int tipoEstInicial = 1,
                         const QString& codigo = QString());
    // The same for a view of another period (dates dd/mm/yyyy).
    void MostraNotasFora(ui::DBGrid* grade, VistaEstoque vista, const QString& ini, const QString& fim);
    // The selected rows' product codes of a survey grid.
    QStringList ProdutosSelecionados(ui::DBGrid* grade);
    // Writes the stock flag of the products as one unit of work.
    void GravaFlagEstoque(const QStringList& produtos, const QString& valor);
    void LigaConsultaInventarios();
    // A survey view: the period kept, the grid bound to the query of the
    // period, the title of the period, the page shown. The query runs as
    // LevantaEmEspera runs it; a cancel shows no view and says so.
    void Levantamento(ui::DBGrid* grade, QLabel* titulo, QWidget* pagina,
                      const std::function<ui::DataSource*(const QString&, const QString&)>& consulta);
    // The kept survey date, or padrao when it is missing or no date.
    QDate DataLevantamento(const QString& chave, const QString& padrao);
    QString TituloPeriodo(const QString& prefixo, const QString& e) const;
    // False, with a message, when the start is after the end.
    bool PeriodoValido();
    void ExportaTxt(ui::DBGrid* grade, const QString& nome);
    void ExportaExcel(ui::DBGrid* grade, const QString& nome);
    void AoClicar(QAbstractButton* botao, void (TFrEstoques::*acao)());
    void MostraPagina(QWidget* pagina);
    // Binds a grid to a fresh data source, its previous one given back.
    void Liga(ui::DBGrid* grade, const std::function<ui::DataSource*()>& consulta, int larguraMaxima);
    void AbrePainelInventario(int op);
    void AbrePainelItem(int op);
    // The writes of the two panels; false when the user declined.
    bool GravaInventario();
    bool GravaItem();
    // The date of a stored consultation setting, today when it is not one.
    QDate DataGuardada(const QString& chave);

    // The key of the row each panel was opened for (empty for an inclusion).
    QString chaveInventario_;
    QString chaveItem_;
    QStringList listaSql_;
};

extern TFrEstoques* FrEstoques;
// The window, created on first use.
TFrEstoques& FrEstoquesJanela();
