#pragma once

// A query window with two uses: the company's MVA tables listed flat (every
// sub-item with its branch, every item of the audit's year with the NCMs or
// the sub-items of one of them), from which an MVA or an item is picked; and
// the comparisons of the two anticipations of the entry items: each item's
// situation, and partial against total per product and per note, as the
// anticipation procedures compute them.
//
// Rules the window keeps:
// - a double click picks: a sub-item in the sub-item list, an item in the
//   item list; any other close gives an empty record (0 for the situation
//   list);
// - the sub-item filter searches the very column of the field chosen, at its
//   own level of the tree; the typed text enters the SQL as a literal;
// - reordering a comparison by a column title keeps its row and column;
// - every entry gives its grid's pooled query back when the window closes.

#include "records/TInfMva.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrConsultas4 : public QDialog {
    Q_OBJECT
public:
    explicit TFrConsultas4(QWidget* parent = nullptr);
    ~TFrConsultas4() override;

    // ------------------------------------------------------------ entries
    // Every sub-item; a double click returns it with its item, subgroup,
    // group and validity period.
    TInfMva SelecionaMva();
    // Every item of the audit's year; a double click on an item returns it
    // with its subgroup, group and validity period (no sub-item).
    TInfMva MostraItensMvaTodos();
    // The situation of every entry item from another state; CODIGO of the
    // row confirmed, else 0.
    int MostraSituacaoAntecipaPorItem();
    int MostraConfereAntItens();
    int MostraConfereAntNotas();
    // The same comparisons under the names the workbench uses.
    int ComparativoSituacaoAntecip() { return MostraSituacaoAntecipaPorItem(); }
    int ComparacaoPorItens() { return MostraConfereAntItens(); }
    int ComparacaoPorNotas() { return MostraConfereAntNotas(); }
    // How the entries show the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ---------------------------------------------------- fill operations
    void AbreSubitensMvaTodos(const QString& filtro, const QString& ordem);
    void AbreItensMvaTodos(const QString& filtro, const QString& ordem);
    void AbreSituacaoAntecipaPorItem(const QString& ordem);
    void AbreConfereAntItens(const QString& ordem);
    void AbreConfereAntNotas(const QString& ordem);
    void ReordenaConfereAntItens(const QString& ordem);
    void ReordenaConfereAntNotas(const QString& ordem);
    // The header of one item (its branch up to the validity period) and its
    // NCMs, or its sub-items.
    void AbreNcmsDoItemMva(const QString& codItem, const QString& ordem);
    void AbreSubitensDoItemMva(const QString& codItem, const QString& ordem);
    // The condition the sub-item list is filtered by: empty without a field
    // or a text; otherwise the chosen field's column, in upper case, holding
    // the typed text.
    QString TextoFiltroSubitens() const;

    // ----------------------------------------------------------- handlers
    void BitBtn1Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void DBGrid1DblClick();
    void DBGrid6DblClick();
    void DBGrid3TitleClick(int coluna);
    void DBGrid4TitleClick(int coluna);
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button10Click();
    void Button11Click();

    // ------------------------------------------------------------ controls
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    ui::PageControl* PageControlTab4 = nullptr;
    QWidget* TabSheet4_1 = nullptr;
    QWidget* TabSheet4_2 = nullptr;
    ui::PageControl* PageControlTab5 = nullptr;
    QWidget* TabSheet5_1 = nullptr;
    ui::PageControl* PageControlTab6 = nullptr;
    QWidget* TabSheet6_1 = nullptr;
    QWidget* TabSheet6_2 = nullptr;
    QWidget* TabSheet6_3 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;  // "&Retorna" of TabSheet5_1
    QPushButton* BitBtn6 = nullptr;  // "&Retorna" of TabSheet6_1
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;  // "Exporta Planilha" of TabSheet3
    QPushButton* Button3 = nullptr;  // "Exporta Planilha" of TabSheet4_1
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QGroupBox* GroupBoxFiltroItens = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QGroupBox* GroupBoxNcm = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    // The header of TabSheet6_2 and of TabSheet6_3: validity code,
    // description, start and end; group, subgroup, item and annex item.
    struct Cabecalho {
        QLabel* codigo = nullptr;
        QLabel* descricao = nullptr;
        QLabel* inicio = nullptr;
        QLabel* fim = nullptr;
        QLabel* grupo = nullptr;
        QLabel* subGrupo = nullptr;
        QLabel* item = nullptr;
        QLabel* itemAnexo = nullptr;
    };
    Cabecalho CabecalhoNcms;
    Cabecalho CabecalhoSubitens;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* PainelServidor = nullptr;
    QLabel* PainelBanco = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConstroiSubitens();
    void ConstroiComparacoes();
    void ConstroiItens();
    Cabecalho ConstroiCabecalho(QWidget* pagina, QBoxLayout* layout, const char* sufixo);
    void MostraItem(const QString& codItem, Cabecalho& cabecalho);
    void Mostra(QWidget* pagina, QWidget* subPagina = nullptr);
    // Reloads a comparison by a new order and puts it back on the row of the
    // same key and the same column.
    void Reordena(ui::DBGrid* grade, const char* chave, const std::function<void()>& recarrega);
    void VerNota(ui::DBGrid* grade, const char* campo);
    int Libera(int resultado, ui::DBGrid* grade);
};

extern TFrConsultas4* FrConsultas4;
