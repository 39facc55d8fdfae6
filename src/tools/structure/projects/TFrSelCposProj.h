#pragma once

// "mescla tab": every project, database, table and field of the register on
// four pages, and the fields selected on the last page copied, in the
// grid's order, after the fields of the table being edited.

#include "desktop/Table.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QDialog>

#include <functional>

class QPushButton;
namespace ui {
class PageControl;
}

namespace pranchelo {

class TFrSelCposProj : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelCposProj(QWidget* parent = nullptr);

    // Opens the four tables, shows the window, and on "Confirma&r" appends
    // a copy of each selected field to destino, which shows the fields of
    // the receiving table; its code comes from destino's current row, or
    // is tabelaDestino when destino has no row. The tables close whatever
    // the answer.
    void Execute(desktop::Table& destino, int tabelaDestino);
    std::function<int()> MostraModal;

    desktop::Table tbproj, tbbdados, tbtabs, tbcpos;
    ui::DataSource dsproj, dsbdados, dstabs, dscpos;
    ui::PageControl* PageControl1 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Confirma&r"
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar"
};

}  // namespace pranchelo
