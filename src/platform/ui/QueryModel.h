#pragma once

#include "fb/Query.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class QueryModel;

// One column of a grid, by position: the field it shows, its title, width,
// visibility, alignment and colour. A handle: it reads and writes the
// model, so changes show at once in every view of it.
class GridColumn {
public:
    GridColumn(QueryModel* model, int index) : model_(model), index_(index) {}

    int Index() const { return index_; }
    QString FieldName() const;
    void setFieldName(const QString& name);
    // The field's name until a title is given.
    QString Title() const;
    void setTitle(const QString& title);
    // Pixels; -1 until a grid has given the column its width.
    int Width() const;
    void setWidth(int width);
    bool Visible() const;
    void setVisible(bool visible);
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; until one is given,
    // numbers are right-aligned and everything else left-aligned.
    Qt::Alignment Alignment() const;
    void setAlignment(Qt::Alignment alignment);
    // Background of the column's cells; invalid: the grid's own.
    QColor Color() const;
    void setColor(const QColor& color);

private:
    QueryModel* model_;
    int index_;
};

// A table model over a query (or any dataset, a desktop table among them): one row per visible row of the query that has
// been fetched, cells in their AsString text form. Rows are fetched on
// demand: a first step when the query opens or its rows change, then a step
// at a time as the view scrolls down (canFetchMore/fetchMore); rows the query
// fetches for its own moves show at once. Ordering is the
// query's: a grid sorted by a column title runs its query again with that
// ORDER BY; the model never sorts in memory.
//
// Its columns are either the default ones, one per field of the query in
// field order and rebuilt at every open, or columns the program laid out
// (AddColumn, ClearColumns), which stay across opens and find their field by
// name; a column whose field the query lacks shows empty cells. Hidden
// columns stay in the model, so a column's position is the same here and in
// the grid's column list.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject* parent = nullptr);

    // Any dataset: a Firebird query or a desktop table.
    void setQuery(fb::DataSet* query);
    // The Firebird query shown; null when the dataset is none or another kind.
    fb::Query* query() const { return qobject_cast<fb::Query*>(query_.data()); }
    fb::DataSet* dataSet() const { return query_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // With editing on, a cell's new text goes to its row at once: the row
    // becomes the dataset's current one and is posted (a row the dataset is
    // already inserting or editing takes the text and waits for its post).
    // A refused value cancels the row's change and shows the dataset's
    // message; the row keeps what it held.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Off by default: most grids only browse.
    void setEditable(bool on);
    bool Editable() const { return editable_; }
    // A fetch that fails raises its error; the rows read before the failing
    // one are shown.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Rows fetched by one fetchMore.
    static constexpr int kFetchStep = 256;

    int ColumnCount() const { return int(columns_.size()); }
    // Raises std::out_of_range for a position outside the columns.
    GridColumn Column(int i);
    GridColumn AddColumn(const QString& fieldName);
    void ClearColumns();
    // Goes back to one default column per field.
    void RestoreDefaultColumns();
    bool ColumnsCustomized() const { return customized_; }
    // Index of the query field the column shows; -1 when the query is not
    // open or lacks the field.
    int FieldIndexOf(int column) const;

    static Qt::Alignment DefaultAlignment(fb::FieldType type);
    static bool IsNumeric(fb::FieldType type);

    // Column properties; GridColumn is the usual way to reach them.
    QString columnFieldName(int i) const;
    QString columnTitle(int i) const;
    int columnWidth(int i) const;
    bool columnVisible(int i) const;
    Qt::Alignment columnAlignment(int i) const;
    QColor columnColor(int i) const;
    void setColumnFieldName(int i, const QString& name);
    void setColumnTitle(int i, const QString& title);
    void setColumnWidth(int i, int width);
    void setColumnVisible(int i, bool visible);
    void setColumnAlignment(int i, Qt::Alignment alignment);
    void setColumnColor(int i, const QColor& color);
    // Shows a numeric field with that many decimals (a money field with 2:
    // "3742,20"), by field name, whichever column shows it and across
    // opens; -1 goes back to the field's own text. Empty cells stay empty.
    void setFieldDecimals(const QString& fieldName, int decimals);
    // Shows a field of a Firebird query through the given routine, by field
    // name, whichever column shows it and across opens (a stored text in its
    // own encoding, for one); an empty routine goes back to the field's own
    // text. Only what the grid shows changes: the edit text stays the
    // field's, and other datasets show their own text.
    using FieldText = std::function<QString(const fb::Field&)>;
    void setFieldText(const QString& fieldName, FieldText text);

signals:
    // Width or visibility of one column changed.
    void columnLayoutChanged(int column);
    // The query's current row, from 0; -1 when there is none.
    void currentRowChanged(int row);

private:
    struct ColumnDef {
        QString fieldName;
        std::optional<QString> title;
        int width = -1;
        bool visible = true;
        std::optional<Qt::Alignment> alignment;
        QColor color;
        int field = -1;
    };

    const ColumnDef& def(int i) const;
    ColumnDef& def(int i);
    bool queryOpen() const;
    bool insertingIntoEmpty() const;
    void resolve(ColumnDef& c) const;
    void buildDefaultColumns();
    void onOpened();
    void onClosed();
    void onRowsChanged();
    void onRowsAppended();
    void prefetch();
    void onCurrentChanged(int recNo);
    void onQueryDestroyed();
    void cellsChanged(int column, const QList<int>& roles);
    bool write(int row, int field, const QString& text);

    QPointer<fb::DataSet> query_;
    std::vector<ColumnDef> columns_;
    std::vector<std::pair<QString, int>> decimals_;  // field names upper-cased
    std::vector<std::pair<QString, FieldText>> texts_;  // field names upper-cased
    bool customized_ = false;
    int shown_ = 0;  // rows reported to the views
    bool prefetching_ = false;
    bool editable_ = false;
    bool writing_ = false;  // inside setData: the views keep their editors
    std::optional<int> movedTo_;  // the current row a write moved to
};

}  // namespace ui
