#pragma once

// The company's own MVA tables of the audit database, walked down from the
// validity periods to the sub-items, with the reuse sets that keep the three
// MVAs of an item for purchases with 4, 7 and 12 percent credit.
//
// Rules the window keeps:
// - a double click on a sub-item confirms it: the picker returns that
//   sub-item with its item, subgroup, group and validity period; any other
//   close returns an empty record;
// - a reuse set is taken from the first three sub-items of the item by key
//   (4 %, 7 % and 12 %, the order in which a set added to an item creates
//   them), shown rate by rate before it is saved; an empty page saves
//   nothing;
// - a set added to an item writes its three sub-items in one unit: all or
//   none; an item that already holds sub-items named for these rates is
//   asked about first;
// - every pooled query of the window is given back when the picker returns.

#include "records/TInfMva.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCadMva : public QDialog {
    Q_OBJECT
public:
    explicit TFrCadMva(QWidget* parent = nullptr);
    ~TFrCadMva() override;

    // ------------------------------------------------------------ entries
    TInfMva SelecionaMva();
    // The same entry under the name the workbench uses.
    TInfMva Executa() { return SelecionaMva(); }
    // How the entry shows the window: exec() unless a test puts another
    // showing in its place (it must return the modal result).
    std::function<int()> MostraModal;

    // ---------------------------------------------------- page operations
    // Each gives its grid's query back, loads the level below the current
    // row of the grid one level up ("nenhum registro selecionado" when there
    // is none) and shows its page.
    void AbreVigenciasMva(const QString& ordem);
    void AbreGruposMva(const QString& ordem);
    void AbreSubgruposMva(const QString& ordem);
    void AbreItensMva(const QString& ordem);
    void AbreSubitensMva(const QString& ordem);
    void AbreConjuntosReusoMva(const QString& ordem);

    // ----------------------------------------------------------- handlers
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid3DblClick();
    void DBGrid4DblClick();
    void DBGrid5DblClick();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();

    // ------------------------------------------------------------ controls
    QLabel* LabelTitulo = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    ui::PageControl* PageControlTab2 = nullptr;
    QWidget* TabSheet2_1 = nullptr;
    QWidget* TabSheet2_2 = nullptr;
    QWidget* TabSheet2_3 = nullptr;
    QWidget* TabSheet2_4 = nullptr;
    QWidget* TabSheet2_5 = nullptr;
    QWidget* TabSheet2_6 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* Button28 = nullptr;
    QGroupBox* GroupBoxItem = nullptr;
    // The row of "&Adiciona", "Altera", "Exclui", "Ver" and the edit group
    // of every page, in page order; shown without behaviour.
    QList<QPushButton*> BotoesCadastro;
    QList<QGroupBox*> GruposEdicao;
    QLineEdit* EditDataInicio = nullptr;
    QLineEdit* EditDataFim = nullptr;
    QLineEdit* EditDescricao = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* PainelServidor = nullptr;
    QLabel* PainelBanco = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConstroiPaginas();
    // Shows the page of the register pages.
    void Mostra(QWidget* pagina);
    void LiberaGrades();

    TInfMva Mva;
    // The command being built: head and column lines, then value lines.
    QStringList Lista1, Lista2;
};

extern TFrCadMva* FrCadMva;
