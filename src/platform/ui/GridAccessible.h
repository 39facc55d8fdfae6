#pragma once

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace ui {

class DBGrid;

// What an assistive technology (a screen reader over the accessibility
// bus) sees of a grid: a table as tall and wide as the grid's model, whose
// cells any client may ask for by row and column, but whose children are
// only the column titles and the cells of the rows in view. A grid over a
// year's rows thus never hands out, nor keeps, an interface per cell of the
// whole model: the cell interfaces are made when asked for and the ones
// kept stay about as many as the view shows (with the current cell and the
// titles); the others are let go as the view moves on.
//
// Children, in order: one title per model column, then the cells of the
// rows in view, row by row.
//
// The table is as tall as the rows the grid has fetched, and one row taller
// while its query may give more: a client on the bus, held to the rows the
// table says it has, may always ask for the next one. A cell or row asked
// for past the fetched ones has the grid fetch up to it first (as scrolling
// there would, without moving the current row), so a client reaches every
// row of the query, and the table grows as it does; once the query has
// given its last row the height is exactly its rows. A fetch that fails
// leaves the rows fetched before it, and the row asked for unanswered.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(DBGrid* grid);
    ~GridAccessible() override;

    // The factory every DBGrid of the program is made with.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    // The marked cells of the rows in view and of the current row.
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    // The rows fetched, and one more while the query may give more.
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // Without multi-selection the row becomes the current one, as a click
    // makes it; with it, the row is marked.
    bool selectRow(int row) override;
    // The grid marks whole rows only.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The title of a column.
    QAccessibleInterface* columnHeader(int column) const;
    // First and last rows in view; last < first when none is.
    std::pair<int, int> rowsInView() const;

private:
    DBGrid* grid() const;
    // Has the model fetch rows until row is among them or it has no more.
    void fetchTo(int row) const;
    // Drops the interfaces of cells out of view once they outnumber what
    // the view shows.
    void prune() const;
    void dropAll() const;

    // (row, column) -> interface; row -1 holds the column titles.
    mutable std::map<std::pair<int, int>, QAccessible::Id> kept_;
};

}  // namespace ui
