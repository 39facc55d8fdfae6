#pragma once

// The register of the preserved-variable groups of the tool database: the
// groups page is the system's register page (add, alter, delete, view, the
// confirmation, the deletion guard, alter and delete on the row whose code
// the box shows); a double click on a group lists its items, and a double
// click on an item closes the window with that item chosen.

#include "tools/structure/tooldb/RegistrosPreservados.h"

#include "common/CadastroPagina.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QLabel;
namespace registros {
class CadastroPagina;
}
namespace ui {
class DBGrid;
class PageControl;
}

namespace pranchelo {

class TFrCadastros : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastros(QWidget* parent = nullptr);
    ~TFrCadastros() override;

    // Shows the window modally on the groups page and returns the chosen
    // item, or a cleared record when closed without a choice.
    TCadPreservaVarItens SelecionaItemVariaveis();
    // How the window is shown: exec() unless a test puts another showing in
    // its place.
    std::function<int()> MostraModal;

    void AbreGruposVariaveis(const QString& ordem);
    // The items of the group of the groups grid's row; refused without a
    // row.
    void AbreItensVariaveis(const QString& ordem);
    void FormShow();
    // "&Retornar" of the items page.
    void BitBtn4Click();
    // The item of the items grid's row: its keys and description, the
    // contents of its group's items in key order, the group's row.
    TCadPreservaVarItens ItemEscolhido() const;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    ui::PageControl* PageControlTab1 = nullptr;
    registros::CadastroPagina* TabSheet1_1 = nullptr;  // the groups page
    QWidget* TabSheet41_2 = nullptr;                   // the items page
    QPushButton* BitBtn4 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    QLabel* Panels[2] = {nullptr, nullptr};

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TFrCadastros* FrCadastros;

}  // namespace pranchelo
