#pragma once

// The NCM register window: the classification tree of the application
// database, section down to sub-item, each level a register page over its
// own table; the unified table of codes; the unified query of the view
// REUNE_NCM; the preparation pages that list what the tree lacks.
//
// Other windows reach it through the global FrCadNcm and its entries: each
// fills the page it needs, shows the window modally and gives the pooled
// queries of its grids back once the window closes. The tabs of every page
// control are hidden: only code switches the pages.

#include "records/TInfFiltro.h"
#include "records/TInfNcm.h"
#include "common/CadastroPagina.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <atomic>
#include <functional>

class QByteArray;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCadNcm : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadNcm(QWidget* parent = nullptr);
    ~TFrCadNcm() override;

    // The levels of the tree, top down (the index of a level page).
    enum Nivel { Secoes, Capitulos, Posicoes, SubPosic5, SubPosic6, Itens, SubItens, NumeroNiveis };

    // ------------------------------------------------- entry operations
    // Browses the tree from the sections; the levels picked by a selection
    // button (1001 to 1005) or a sub-item's double click (1006), down to that
    // level, marked found; an empty record when the window was left.
    TInfNcm Execute();
    // The unified table; the code of its current row when "Seleciona NCM"
    // ended the window, otherwise empty.
    QString SelecionaNcm();
    void ExecutaPreparaSubPosicoes();
    void ExecutaPreparaItens();
    void ExecutaPreparaSubItens();
    // The names the main window knows the preparation entries by.
    void MostraSubPosicoes6() { ExecutaPreparaSubPosicoes(); }
    void MostraItens() { ExecutaPreparaItens(); }
    void MostraSubItens() { ExecutaPreparaSubItens(); }

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place (it returns the modal result).
    std::function<int()> MostraModal;

    // ------------------------------------------------- page operations
    // Fill a level page's grid (the rows under the current row of the level
    // above) and show it; the Atualiza twins keep the row position.
    void MostraSecoes(const QString& ordem);
    void MostraCapitulos(const QString& ordem);
    void MostraPosicoes(const QString& ordem);
    void MostraSubPosic_5(const QString& ordem);
    void MostraSubPosic_6(const QString& ordem);
    void MostraItens(const QString& ordem);
    void MostraSubItens(const QString& ordem);
    void AtualizaSecoes(const QString& ordem);
    void AtualizaCapitulos(const QString& ordem);
    void AtualizaPosicoes(const QString& ordem);
    void AtualizaSubPosic_5(const QString& ordem);
    void AtualizaSubPosic_6(const QString& ordem);
    void AtualizaItens(const QString& ordem);
    void AtualizaSubItens(const QString& ordem);
    // The header text of the current row of that level's grid into the
    // label; the label keeps its text when the row is not found.
    void ExibeCabecalhoSecao(QLabel* rotulo);
    void ExibeCabecalhoCapitulo(QLabel* rotulo);
    void ExibeCabecalhoPosicao(QLabel* rotulo);
    void ExibeCabecalhoSubPosic_5(QLabel* rotulo);
    void ExibeCabecalhoSubPosic_6(QLabel* rotulo);
    void ExibeCabecalhoItem(QLabel* rotulo);
    void MostraTabUnica(const QString& ordem);
    void AtualizaTabUnica(const QString& ordem);
    void MostraConsultaUnificada(const QString& ordem);
    void MostraBaseSubPosicoes(const QString& digitos, const QString& ordem);
    void MostraSubPosicoesTodas(const QString& ordem);
    void MostraBaseItens(const QString& texto);
    void MostraItensTodos(const QString& ordem);
    void MostraBaseSubItens(const QString& texto);
    void MostraSubItensTodos(const QString& ordem);

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);
    // Double clicks of the level grids: one level down, or the sub-item's
    // pick.
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void DBGrid15DblClick();
    void DBGrid16DblClick();
    void DBGrid5DblClick();
    void DBGrid6DblClick();
    // Retornar: the sections and the first preparation page end the window;
    // a deeper level page goes back to the level above.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn30Click();
    void BitBtn31Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn22Click();
    void BitBtn24Click();
    // Selection buttons of chapters, positions, both sub-positions and items.
    void Button51Click();
    void Button52Click();
    void Button76Click();
    void Button10Click();
    void Button54Click();
    void Button50Click();  // "Consulta NCMs"
    void Button55Click();  // "Consulta Unificada NCMs"
    void DBGrid8TitleClick(int coluna);
    // "Seleciona NCM" of the unified table page (shown only for SelecionaNcm).
    void ButtonSelecionaNcmClick();
    void DBGrid7DblClick();

    // Per-level panel routines and consistency checks.
    void EditaDados_OpSecao();
    void EditaDados_OpCapit();
    void EditaDados_OpPosic();
    void EditaDados_OpSubPosic_5();
    void EditaDados_OpSubPosic_6();
    void EditaDados_OpNcmItem();
    void EditaDados_OpNcmSubItem();
    bool ConsisteDados_OpSecao();

    // ---------------------------------------- files of the sections page
    // The NCM tables text file: "Exporta Tabs NCMs" and its "Importa".
    void Button12Click();
    void Button13Click();
    // "Importa tabelas NCM CSV" (the older layout).
    void Button7Click();
    // " Export/Importa completo ": "EXPORTA Tabelas NCM CSV", its "Importa",
    // and "Retira Linhas Vazias" beside them.
    void Button8Click();
    void Button57Click();
    void Button58Click();
    // The list of sections: "Exporta Txt" and "Importa Txt".
    void Button45Click();
    void Button46Click();
    // Asks the import under way to stop; nothing of it stays.
    void ButtonInterrompeNcmClick();
    QPushButton *Button7 = nullptr, *Button8 = nullptr, *Button12 = nullptr, *Button13 = nullptr,
                *Button45 = nullptr, *Button46 = nullptr, *Button57 = nullptr, *Button58 = nullptr,
                *ButtonInterrompeNcm = nullptr;
    QProgressBar* ProgressBarNcm = nullptr;
    QLabel *LabelContaLinhas = nullptr, *LabelLinhas = nullptr;
    // The log of the last import.
    QPlainTextEdit* MemoLogNcm = nullptr;
    std::atomic<bool> InterrompeNcm{false};
    // Called on the import's worker thread before each row is written, with
    // the rows written so far (tests stop an import half-way through it).
    std::function<void(int)> AoGravarLinhaNcm;

    // ---------------------------------------- the unified table page
    // Enter in "Conteúdo": the filter item from "Campo", the text and the
    // match mode, asked as its condition; an empty text lists every row.
    void Edit9KeyPress(QChar tecla);
    // The list read again ordered by the column, under the filter in force.
    void DBGrid7TitleClick(int coluna);
    // The edit box of the page's operation; every addition and alteration
    // passes the check.
    void EditaDados_OpNcmUnico();
    bool ConsisteDados_OpNcmUnico();
    void Button39Click();  // "Exporta CSV"
    void Button40Click();  // "Importa CSV"
    // The page itself: the register of the unified table.
    registros::CadastroPagina* PaginaTabUnica = nullptr;
    QLineEdit* Edit9 = nullptr;
    // "Ccmpo inteiro", "Inicio do campo", "Qualquer parte do campo".
    QRadioButton* ModosFiltroNcm[3] = {};
    QPushButton *Button39 = nullptr, *Button40 = nullptr;
    QLabel *LabelLidosNcm = nullptr, *LabelBarraNcm = nullptr, *LabelTotalNcm = nullptr;

    // ---------------------------------------- the preparation pages
    // Each routine that writes asks for the maintenance access code first.
    void Button65Click();  // "Abre Sub 6"
    void Button66Click();  // "Abre Sub 5"
    void Button62Click();  // "1 - Preenche Vazios Posições"
    void Button64Click();  // "2 - Preenche sub posições 6"
    void Button63Click();  // "Abre Sub Posições NCM"
    void Button67Click();  // "Esvazia Tabela NCM Sub-Posições"
    void Button59Click();  // "Consulta" (items)
    void Button60Click();  // "Monta Tabela Ítens"
    void Button61Click();  // "Consulta" (sub-items)
    // "Completa Lacuna Itens-Pai": the sub-position and the item that a
    // listed sub-item lacks, asked together and written as one unit.
    void Button69Click();

    // ------------------------------------------------------------- widgets
    ui::PageControl *PageControl1 = nullptr, *PageControlTab2 = nullptr, *PageControlTab3 = nullptr,
                    *PageControlTab5 = nullptr, *PageControlTab6 = nullptr, *PageControlTab7 = nullptr;
    QWidget *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr,
            *TabSheet6 = nullptr, *TabSheet7 = nullptr;
    QWidget *TabSheet3_1 = nullptr, *TabSheet5_1 = nullptr, *TabSheet5_2 = nullptr, *TabSheet6_1 = nullptr,
            *TabSheet6_2 = nullptr, *TabSheet7_1 = nullptr, *TabSheet7_2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;

    // The seven level pages, top down, and their grids.
    registros::CadastroPagina* Paginas[NumeroNiveis] = {};
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid15 = nullptr,
               *DBGrid16 = nullptr, *DBGrid5 = nullptr, *DBGrid6 = nullptr;
    // Header lines of each level page: one per level above it.
    QList<QLabel*> Cabecalhos[NumeroNiveis];
    // The item line of the sub-items page: its CODIGO and its DESCRICAO.
    QLabel *LabelItemCodigo = nullptr, *LabelItemDescricao = nullptr;
    // Selection buttons (their tag is the modal result), per level (none
    // on sections and sub-items).
    QPushButton* Selecao[NumeroNiveis] = {};
    QPushButton *Button50 = nullptr, *Button55 = nullptr;
    // Buttons whose actions are not offered: shown disabled.
    QList<QPushButton*> SemAcao;

    // The other grids and their pages' controls.
    ui::DBGrid *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr, *DBGrid11 = nullptr,
               *DBGrid12 = nullptr, *DBGrid13 = nullptr, *DBGrid14 = nullptr;
    QComboBox* ComboCamposTabUnica = nullptr;
    QPushButton *ButtonSelecionaNcm = nullptr, *BitBtn19 = nullptr, *BitBtn22 = nullptr, *BitBtn24 = nullptr,
                *BitBtn25 = nullptr, *BitBtn26 = nullptr, *BitBtn27 = nullptr, *BitBtn28 = nullptr,
                *BitBtn29 = nullptr;

    // The item whose sub-items the sub-items page lists.
    TInfNcmItem ItemSelecionado;
    // The column filter of the unified table page.
    TInfItemFiltro FiltroNcmUnico;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The system menu's close ends the window as cancelled.
    void closeEvent(QCloseEvent* e) override;

private:
    struct ImportacaoNcm;
    void montaArquivos();
    void montaTabUnica();
    void montaPreparacao();
    // Reads, checks and writes one file on a worker thread, then shows the
    // log and the summary.
    void importaNcm(ImportacaoNcm& imp, const QByteArray& conteudo);
    void montaNiveis();
    void montaOutrasPaginas();
    int mostra();
    // A level one down from the page shown: header lines of the page below,
    // then its fill. Nothing when the grid has no row.
    void desce(Nivel nivel);
    // Ends the window with the level's selection result, when its grid has
    // a row.
    void seleciona(Nivel nivel);
    // Back to the level above, without reading it again.
    void sobe(Nivel nivel);
    void ativaNivel(Nivel nivel);
    // Binds a grid to a pooled query and shows its page.
    void preenche(ui::DBGrid* grade, ui::DataSource* fonte, int largura, QWidget* folha, ui::PageControl* sub,
                  QWidget* subFolha);
    bool gradeSemLinha(ui::DBGrid* grade) const;
    void liberaNiveis();
};

// The one NCM register window (created on its first use).
extern TFrCadNcm* FrCadNcm;
