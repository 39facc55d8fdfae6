#pragma once

#include "ui/DataSource.h"
#include "ui/QueryModel.h"

#include <QList>
#include <QPointer>
#include <QTableView>

#include <optional>

namespace ui {

// A grid over the dataset of a data source (a query or a desktop table;
// DataSet gives the query). It only browses unless editing is switched on
// (setEditable): then a double-click, F2 or typing edits the cell, and the
// new text is written to its row as the model says.
//
// The grid's current row is the query's current record, both ways: moving
// in the grid moves the query, and moving the query (Locate, GotoBookmark,
// Next...) moves the grid.
//
// With multi-selection on, the grid also keeps marked rows apart from the
// current one: a click marks the clicked row alone, Ctrl+click adds or
// removes one row, Shift+click or Shift+arrow marks a range, and plain
// keyboard moves clear the marks. SelectedRows gives the marked rows as
// bookmarks of the query; the current row counts only when it is marked.
//
// The grid shows the rows its query has fetched, and fetches more as it
// scrolls down; Ctrl+End goes to the query's last row, fetching every row
// left first. Meanwhile the windows repaint every few steps and the user's
// input is dropped. A fetch that fails stops it: the grid goes to the last
// row fetched and the failure is shown in the error box.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    fb::Query* DataSet() const { return model_->query(); }
    fb::DataSet* Rows() const { return model_->dataSet(); }
    QueryModel* queryModel() const { return model_; }

    // Columns: the default ones (one per field, rebuilt at every open) until
    // the program lays them out itself; see QueryModel.
    int ColumnCount() const { return model_->ColumnCount(); }
    GridColumn Column(int i) { return model_->Column(i); }
    GridColumn AddColumn(const QString& fieldName) { return model_->AddColumn(fieldName); }
    void ClearColumns() { model_->ClearColumns(); }
    void RestoreDefaultColumns() { model_->RestoreDefaultColumns(); }
    // Width a column gets when nobody gave it one: room for the field's
    // display width in digits, and at least for its title.
    int DefaultColumnWidth(int column) const;
    // How many characters wide a field shows by default.
    static int DisplayChars(const fb::FieldDef& field);

    // Position of the grid's current column; 0 when there is none.
    int SelectedIndex() const;
    void setSelectedIndex(int column);

    void setEditable(bool on);
    bool Editable() const { return model_->Editable(); }

    void setMultiSelect(bool on);
    bool MultiSelect() const { return multiSelect_; }
    // Bookmarks of the marked rows, in row order; always empty without
    // multi-selection.
    QList<fb::Query::Bookmark> SelectedRows() const;
    bool CurrentRowSelected() const;
    void setCurrentRowSelected(bool selected);
    void ClearSelectedRows();

signals:
    // A click on the title of a column (its position).
    void titleClicked(int column);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    // Fetch steps between two repaints while fetching every row.
    static constexpr int kStepsBetweenRepaints = 4;

    void fetchAllRows();
    void followQuery(int row);
    void tellCurrentCell();
    void applyColumns();
    void resyncCurrent();
    void applyColumn(int column);
    void sectionResized(int column, int oldSize, int newSize);
    int firstVisibleColumn() const;

    QueryModel* model_;
    QPointer<DataSource> source_;
    bool multiSelect_ = false;
    bool syncing_ = false;
    bool applying_ = false;
    bool scrollPending_ = false;
    bool focusPending_ = false;
    // The text of a fetch that failed under a key, shown once the key has
    // moved the grid.
    std::optional<QString> fetchFailure_;
};

}  // namespace ui
