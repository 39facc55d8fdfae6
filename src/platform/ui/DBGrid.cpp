#include "ui/DBGrid.h"

#include "ui/Application.h"
#include "ui/GridAccessible.h"
#include "ui/WaitWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Under multi-selection the current row is not selected, so it gets a
// lighter shade of the selection colour to stay visible.
class CurrentRowDelegate : public QStyledItemDelegate {
public:
    explicit CurrentRowDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->MultiSelect() || (option->state & QStyle::State_Selected)) return;
        if (index.row() != grid_->currentIndex().row()) return;
        QColor shade = option->palette.color(QPalette::Highlight);
        shade.setAlpha(64);
        option->backgroundBrush = shade;
    }

private:
    DBGrid* grid_;
};

// How many digits wide a field shows by default.
int displayChars(const fb::FieldDef& d) {
    switch (d.type) {
        case fb::FieldType::String:
        case fb::FieldType::Bytes:
            return std::max(d.size, 1);
        case fb::FieldType::Smallint: return 6;
        case fb::FieldType::Integer: return 11;
        case fb::FieldType::BigInt: return 20;
        case fb::FieldType::Numeric: return d.size <= 2 ? 6 : d.size <= 4 ? 11 : 20;
        case fb::FieldType::Date: return 10;
        case fb::FieldType::Time: return 8;
        case fb::FieldType::Timestamp: return 19;
        case fb::FieldType::Boolean: return 5;
        default: return 10;
    }
}

}  // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new QueryModel(this)) {
    GridAccessible::Install();
    setModel(model_);
    setItemDelegate(new CurrentRowDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::titleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &DBGrid::sectionResized);
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::applyColumns);
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int i = first; i <= last; ++i) applyColumn(i);
        resyncCurrent();
    });
    connect(model_, &QueryModel::columnLayoutChanged, this, &DBGrid::applyColumn);
    connect(model_, &QueryModel::currentRowChanged, this, &DBGrid::followQuery);
}

void DBGrid::setEditable(bool on) {
    model_->setEditable(on);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void DBGrid::setDataSource(DataSource* source) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::dataSetChanged, model_, &QueryModel::setQuery);
        connect(source_, &QObject::destroyed, this, [this] { model_->setQuery(nullptr); });
    }
    model_->setQuery(source_ ? source_->Rows() : nullptr);
}

int DBGrid::DisplayChars(const fb::FieldDef& field) { return displayChars(field); }

int DBGrid::DefaultColumnWidth(int column) const {
    const int field = model_->FieldIndexOf(column);
    const fb::DataSet* q = model_->dataSet();
    if (field < 0 || !q) return 64;
    const QFontMetrics cells(font());
    const QFontMetrics titles(horizontalHeader()->font());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const int byData = displayChars(q->FieldDefs(field)) * cells.horizontalAdvance(QLatin1Char('0')) + 4;
    const int byTitle = titles.horizontalAdvance(model_->columnTitle(column)) + margin + 4;
    return std::max(byData, byTitle);
}

void DBGrid::applyColumns() {
    for (int i = 0; i < model_->ColumnCount(); ++i) applyColumn(i);
    resyncCurrent();
}

// A reset of the model (new columns, a reopened query) loses the current
// cell: put it back on the query's current row.
void DBGrid::resyncCurrent() {
    if (currentIndex().isValid()) return;
    const fb::DataSet* q = model_->dataSet();
    if (q && q->Active() && q->RecNo() > 0) followQuery(q->RecNo() - 1);
}

void DBGrid::applyColumn(int column) {
    if (column < 0 || column >= model_->ColumnCount()) return;
    if (model_->columnWidth(column) < 0) model_->setColumnWidth(column, DefaultColumnWidth(column));
    applying_ = true;
    const bool visible = model_->columnVisible(column);
    setColumnHidden(column, !visible);
    if (visible && horizontalHeader()->sectionSize(column) != model_->columnWidth(column))
        horizontalHeader()->resizeSection(column, model_->columnWidth(column));
    applying_ = false;
}

void DBGrid::sectionResized(int column, int, int newSize) {
    if (applying_ || newSize <= 0 || column >= model_->ColumnCount() || isColumnHidden(column)) return;
    model_->setColumnWidth(column, newSize);
}

int DBGrid::firstVisibleColumn() const {
    for (int i = 0; i < model_->ColumnCount(); ++i)
        if (!isColumnHidden(i)) return i;
    return 0;
}

void DBGrid::followQuery(int row) {
    if (syncing_ || row < 0 || row >= model_->rowCount()) return;
    int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    if (column < model_->ColumnCount() && isColumnHidden(column)) column = firstVisibleColumn();
    const QModelIndex target = model_->index(row, column);
    if (!target.isValid() || target == currentIndex()) return;
    // Programs walk whole queries with a grid on them; scrolling at every
    // row would redraw the grid each time, so the grid scrolls once, to
    // wherever the query stands when control is back in the event loop.
    const bool autoScrolling = hasAutoScroll();
    setAutoScroll(false);
    syncing_ = true;
    selectionModel()->setCurrentIndex(target, multiSelect_
                                                  ? QItemSelectionModel::NoUpdate
                                                  : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
    setAutoScroll(autoScrolling);
    if (!scrollPending_) {
        scrollPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                scrollPending_ = false;
                if (currentIndex().isValid()) scrollTo(currentIndex());
            },
            Qt::QueuedConnection);
    }
}

// The table view would tell the accessibility clients of every move, and
// of every marked row, by a cell of the whole model: a program walking its
// query row by row would hand them tens of thousands of cells. The grid
// tells them of its current cell once control is back in the event loop,
// and only while it has the focus (Qt drops the notice when no client
// listens); the rows marked are read off the cells.
void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus() && !focusPending_) {
        focusPending_ = true;
        QMetaObject::invokeMethod(this, &DBGrid::tellCurrentCell, Qt::QueuedConnection);
    }
    if (multiSelect_) viewport()->update();
    if (syncing_ || !current.isValid()) return;
    fb::DataSet* q = model_->dataSet();
    if (!q || !q->Active() || q->RecNo() == current.row() + 1) return;
    syncing_ = true;
    q->setRecNo(current.row() + 1);
    syncing_ = false;
}

void DBGrid::tellCurrentCell() {
    focusPending_ = false;
    const QModelIndex current = currentIndex();
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(this)->tableInterface();
    // The current cell may be gone by now (a new query).
    if (QAccessibleInterface* cell = table->cellAt(current.row(), current.column())) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void DBGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
}

QItemSelectionModel::SelectionFlags DBGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!multiSelect_) return QTableView::selectionCommand(index, event);
    using SM = QItemSelectionModel;
    if (!event) return SM::NoUpdate;  // moves made by the program keep the marks
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto mods = static_cast<const QMouseEvent*>(event)->modifiers();
            if (mods & Qt::ShiftModifier) return QTableView::selectionCommand(index, event);
            if (mods & Qt::ControlModifier) return SM::Toggle | SM::Rows;
            return SM::ClearAndSelect | SM::Rows;
        }
        case QEvent::KeyPress: {
            const auto mods = static_cast<const QKeyEvent*>(event)->modifiers();
            if (mods & Qt::ShiftModifier) return QTableView::selectionCommand(index, event);
            if (mods & Qt::ControlModifier) return SM::NoUpdate;
            return SM::Clear;
        }
        default:
            return SM::NoUpdate;  // no marking by dragging or releasing
    }
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveEnd && (modifiers & Qt::ControlModifier) && model_->canFetchMore(QModelIndex()))
        fetchAllRows();
    return QTableView::moveCursor(action, modifiers);
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    if (fetchFailure_) Application::ShowFailure(*std::exchange(fetchFailure_, std::nullopt));
}

void DBGrid::fetchAllRows() {
    try {
        for (int steps = 1; model_->canFetchMore(QModelIndex()); ++steps) {
            model_->fetchMore(QModelIndex());
            if (steps % kStepsBetweenRepaints == 0) ProcessEventsHeardBy(nullptr);
        }
    } catch (const std::exception& e) {
        fetchFailure_ = QString::fromUtf8(e.what());
    }
}

int DBGrid::SelectedIndex() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

void DBGrid::setSelectedIndex(int column) {
    if (column < 0 || column >= model_->ColumnCount() || !currentIndex().isValid()) return;
    selectionModel()->setCurrentIndex(model_->index(currentIndex().row(), column), QItemSelectionModel::NoUpdate);
}

void DBGrid::setMultiSelect(bool on) {
    if (multiSelect_ == on) return;
    multiSelect_ = on;
    selectionModel()->clearSelection();
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (!on && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    viewport()->update();
}

QList<fb::Query::Bookmark> DBGrid::SelectedRows() const {
    QList<fb::Query::Bookmark> out;
    const fb::DataSet* q = model_->dataSet();
    if (!multiSelect_ || !q || !q->Active()) return out;
    const int rows = q->FetchedCount();
    // Rows are marked whole (the grid selects rows): read them off the
    // selection's ranges that span every column, since selectedRows()
    // compares every marked row with every other one, which thousands of
    // marks make slow.
    const int colunas = model() ? model()->columnCount() : 0;
    std::vector<int> linhas;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        if (r.left() == 0 && r.right() >= colunas - 1)
            for (int i = r.top(); i <= r.bottom(); ++i) linhas.push_back(i);
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    for (int i : linhas)
        if (i < rows) out << q->bufferRow(i);
    std::sort(out.begin(), out.end());
    return out;
}

bool DBGrid::CurrentRowSelected() const {
    return multiSelect_ && currentIndex().isValid() && selectionModel()->isRowSelected(currentIndex().row());
}

void DBGrid::setCurrentRowSelected(bool selected) {
    if (!multiSelect_ || !currentIndex().isValid()) return;
    selectionModel()->select(currentIndex(), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                                 QItemSelectionModel::Rows);
}

void DBGrid::ClearSelectedRows() {
    if (multiSelect_) selectionModel()->clearSelection();
}

}  // namespace ui
