#include "ui/GridAccessible.h"

#include "ui/DBGrid.h"

#include <QHeaderView>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <vector>

namespace ui {

namespace {

QAccessibleInterface* tableOf(DBGrid* grid) { return QAccessible::queryAccessibleInterface(grid); }

// None while the grid is being destroyed.
QWindow* windowOf(DBGrid* grid) { return grid ? grid->window()->windowHandle() : nullptr; }

// The title of one column of the grid.
class TitleCell : public QAccessibleInterface {
public:
    TitleCell(DBGrid* grid, int column) : grid_(grid), column_(column) {}

    bool isValid() const override { return grid_ && column_ < grid_->model()->columnCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return windowOf(grid_); }
    QAccessibleInterface* parent() const override { return tableOf(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QString();
        return grid_->model()->headerData(column_, Qt::Horizontal).toString();
    }
    QRect rect() const override {
        // A hidden column's section is none wide.
        const QHeaderView* h = grid_->horizontalHeader();
        const QRect r(h->sectionViewportPosition(column_), 0, h->sectionSize(column_), h->height());
        return QRect(h->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = grid_->isColumnHidden(column_);
        return s;
    }

    int column() const { return column_; }

private:
    QPointer<DBGrid> grid_;
    int column_;
};

// One cell of the grid.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(DBGrid* grid, const QModelIndex& index) : grid_(grid), index_(index) {}

    bool isValid() const override { return grid_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return windowOf(grid_); }
    QAccessibleInterface* parent() const override { return tableOf(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QString();
        return index_.data(Qt::DisplayRole).toString();
    }
    QRect rect() const override {
        const QRect r = grid_->visualRect(index_);
        if (!r.intersects(grid_->viewport()->rect())) return QRect();
        return QRect(grid_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        s.focused = grid_->hasFocus() && grid_->currentIndex() == QModelIndex(index_);
        s.invisible = rect().isEmpty();
        return s;
    }

    bool isSelected() const override { return grid_->selectionModel()->isSelected(index_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {static_cast<GridAccessible*>(tableOf(grid_))->columnHeader(index_.column())};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tableOf(grid_); }

    QModelIndex index() const { return index_; }

private:
    QPointer<DBGrid> grid_;
    QPersistentModelIndex index_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<DBGrid*>(object)) return new GridAccessible(grid);
    return nullptr;
}

}  // namespace

GridAccessible::GridAccessible(DBGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() { dropAll(); }

void GridAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

DBGrid* GridAccessible::grid() const { return static_cast<DBGrid*>(object()); }

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

std::pair<int, int> GridAccessible::rowsInView() const {
    const DBGrid* g = grid();
    const int rows = g->model()->rowCount();
    const int first = g->rowAt(0);
    if (rows == 0 || first < 0) return {0, -1};
    const int last = g->rowAt(g->viewport()->height() - 1);
    return {first, last < 0 ? rows - 1 : last};
}

int GridAccessible::columnCount() const { return grid()->model()->columnCount(); }
int GridAccessible::rowCount() const {
    const QAbstractItemModel* m = grid()->model();
    return m->rowCount() + (m->canFetchMore(QModelIndex()) ? 1 : 0);
}

int GridAccessible::childCount() const {
    const auto [first, last] = rowsInView();
    return columnCount() * (1 + last - first + 1);
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || index >= childCount()) return nullptr;
    if (index < columns) return columnHeader(index);
    const int k = index - columns;
    return cellAt(rowsInView().first + k / columns, k % columns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only the titles and cells made here have this table for parent.
    if (!child || child->parent() != this) return -1;
    const int columns = columnCount();
    if (child->role() == QAccessible::ColumnHeader) return static_cast<const TitleCell*>(child)->column();
    const QModelIndex i = static_cast<const GridCell*>(child)->index();
    const auto [first, last] = rowsInView();
    if (i.row() < first || i.row() > last) return -1;
    return columns + (i.row() - first) * columns + i.column();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    const DBGrid* g = grid();
    const QHeaderView* h = g->horizontalHeader();
    const QPoint onTitles = h->viewport()->mapFromGlobal(QPoint(x, y));
    if (h->isVisible() && h->viewport()->rect().contains(onTitles)) {
        const int column = h->logicalIndexAt(onTitles.x());
        return column < 0 ? nullptr : columnHeader(column);
    }
    const QModelIndex i = g->indexAt(g->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
    const QModelIndex i = grid()->currentIndex();
    if (!grid()->hasFocus()) return nullptr;
    return cellAt(i.row(), i.column());
}

QAccessibleInterface* GridAccessible::columnHeader(int column) const {
    const auto key = std::pair(-1, column);
    if (auto it = kept_.find(key); it != kept_.end()) return QAccessible::accessibleInterface(it->second);
    auto* title = new TitleCell(grid(), column);
    kept_[key] = QAccessible::registerAccessibleInterface(title);
    return title;
}

void GridAccessible::fetchTo(int row) const {
    QAbstractItemModel* m = grid()->model();
    // Asked through the accessibility bus: a failure stays here, the rows
    // fetched before it still there to be read.
    try {
        while (row >= m->rowCount() && m->canFetchMore(QModelIndex())) m->fetchMore(QModelIndex());
    } catch (const std::exception&) {
    }
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    fetchTo(row);
    const QModelIndex i = grid()->model()->index(row, column);
    if (!i.isValid()) return nullptr;
    const auto key = std::pair(row, column);
    if (auto it = kept_.find(key); it != kept_.end()) return QAccessible::accessibleInterface(it->second);
    prune();
    auto* cell = new GridCell(grid(), i);
    kept_[key] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

void GridAccessible::prune() const {
    const auto [first, last] = rowsInView();
    const int columns = columnCount();
    const size_t bound = size_t(2 * columns * (last - first + 2) + columns);
    if (kept_.size() < bound) return;
    const int current = grid()->currentIndex().row();
    for (auto it = kept_.begin(); it != kept_.end();) {
        const int row = it->first.first;
        if (row >= 0 && (row < first || row > last) && row != current) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
}

void GridAccessible::dropAll() const {
    for (const auto& [key, id] : kept_) QAccessible::deleteAccessibleInterface(id);
    kept_.clear();
}

void GridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::DataChanged:
            return;  // cells read their text when asked
        case QAccessibleTableModelChangeEvent::RowsInserted:
            // Rows fetched after the last one move no cell.
            if (event->lastRow() == grid()->model()->rowCount() - 1) return;
            break;
        default:
            break;
    }
    // A reset, or rows or columns that came or went before others: the
    // cells kept may no longer stand where they are kept.
    dropAll();
}

int GridAccessible::selectedCellCount() const {
    int n = 0;
    for (const QItemSelectionRange& r : grid()->selectionModel()->selection()) n += r.width() * r.height();
    return n;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> out;
    const QItemSelectionModel* s = grid()->selectionModel();
    const auto [first, last] = rowsInView();
    const int current = grid()->currentIndex().row();
    std::vector<int> rows;
    for (int r = first; r <= last; ++r) rows.push_back(r);
    if (current >= 0 && (current < first || current > last)) rows.push_back(current);
    for (int r : rows)
        for (int c = 0; c < columnCount(); ++c)
            if (s->isSelected(grid()->model()->index(r, c))) out << cellAt(r, c);
    return out;
}

QList<int> GridAccessible::selectedRows() const {
    QList<int> out;
    const int columns = columnCount();
    for (const QItemSelectionRange& r : grid()->selectionModel()->selection())
        if (r.left() == 0 && r.right() >= columns - 1)
            for (int i = r.top(); i <= r.bottom(); ++i) out << i;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

int GridAccessible::selectedRowCount() const { return int(selectedRows().size()); }

bool GridAccessible::isRowSelected(int row) const { return grid()->selectionModel()->isRowSelected(row); }

QString GridAccessible::columnDescription(int column) const {
    return grid()->model()->headerData(column, Qt::Horizontal).toString();
}

bool GridAccessible::selectRow(int row) {
    DBGrid* g = grid();
    fetchTo(row);
    const int column = std::max(0, g->currentIndex().column());
    const QModelIndex i = g->model()->index(row, column);
    if (!i.isValid()) return false;
    if (g->MultiSelect())
        g->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    else
        g->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool GridAccessible::unselectRow(int row) {
    DBGrid* g = grid();
    const QModelIndex i = g->model()->index(row, 0);
    // Without multi-selection the current row is the marked one.
    if (!i.isValid() || !g->MultiSelect()) return false;
    g->selectionModel()->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

}  // namespace ui
