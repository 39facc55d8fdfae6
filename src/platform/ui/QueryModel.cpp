/*
 * Puts a dataset's fetched rows and their column layout before Qt's table views, and carries cell
 * edits back to the dataset. The dataset's signals drive the on... handlers, which reset the
 * model, add rows or pass on the current row. The views read through rowCount and data, ask for
 * more rows through fetchMore and write through setData. The shown_ counter holds how many rows
 * the views have been told of, and it changes inside a begin/end pair so that they never disagree
 * with rowCount. Dataset record numbers start at 1 and model rows at 0, hence the shifts by one.
 */
#include "ui/QueryModel.h"

#include "ui/DBControls.h"

#include "text/BrFormat.h"

#include <QRegularExpression>

#include <QBrush>

#include <stdexcept>
#include <string>

namespace ui {

// ---- GridColumn ----------------------------------------------------------

QString GridColumn::FieldName() const { return model_->columnFieldName(index_); }
// The handle keeps a position and no column data, so each call goes to the model and a position
// that no longer exists raises std::out_of_range. The model must outlive its handles.
void GridColumn::setFieldName(const QString& name) { model_->setColumnFieldName(index_, name); }
QString GridColumn::Title() const { return model_->columnTitle(index_); }
void GridColumn::setTitle(const QString& title) { model_->setColumnTitle(index_, title); }
int GridColumn::Width() const { return model_->columnWidth(index_); }
void GridColumn::setWidth(int width) { model_->setColumnWidth(index_, width); }
bool GridColumn::Visible() const { return model_->columnVisible(index_); }
void GridColumn::setVisible(bool visible) { model_->setColumnVisible(index_, visible); }
Qt::Alignment GridColumn::Alignment() const { return model_->columnAlignment(index_); }
void GridColumn::setAlignment(Qt::Alignment alignment) { model_->setColumnAlignment(index_, alignment); }
QColor GridColumn::Color() const { return model_->columnColor(index_); }
void GridColumn::setColor(const QColor& color) { model_->setColumnColor(index_, color); }

// ---- QueryModel ----------------------------------------------------------

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

// Swaps the dataset under the model; null is accepted and leaves no rows. The old dataset's
// signals are cut first, so that a later close or move of it can't disturb the rows of the new
// one.
void QueryModel::setQuery(fb::DataSet* query) {
    if (query_ == query) return;
    if (query_) disconnect(query_, nullptr, this, nullptr);
    query_ = query;
    // Runs before the connections are made and before the reset, so the rows it brings are counted
    // once, when shown_ is set below.
    prefetch();
    beginResetModel();
    if (query_) {
        connect(query_, &fb::DataSet::opened, this, &QueryModel::onOpened);
        connect(query_, &fb::DataSet::closed, this, &QueryModel::onClosed);
        connect(query_, &fb::DataSet::rowsChanged, this, &QueryModel::onRowsChanged);
        connect(query_, &fb::DataSet::rowsAppended, this, &QueryModel::onRowsAppended);
        connect(query_, &fb::DataSet::currentChanged, this, &QueryModel::onCurrentChanged);
        connect(query_, &QObject::destroyed, this, &QueryModel::onQueryDestroyed);
    }
    // A laid-out column keeps its title, width and the rest; its field position alone is looked up
    // again, since the same name may stand elsewhere in the new dataset.
    if (customized_) {
        for (ColumnDef& c : columns_) resolve(c);
    } else {
        buildDefaultColumns();
    }
    shown_ = queryOpen() ? query_->FetchedCount() : 0;
    endResetModel();
    // Sent after the reset has ended, when the views can already find the row: record 1 goes out
    // as row 0, and no open dataset as -1.
    emit currentRowChanged(queryOpen() ? query_->RecNo() - 1 : -1);
}

bool QueryModel::queryOpen() const { return query_ && query_->Active(); }

// An editable grid over an empty dataset shows the row being inserted, so
// that the first record can be typed in.
bool QueryModel::insertingIntoEmpty() const { return editable_ && queryOpen() && shown_ == 0 && query_->EditingRow(); }

// Ties the column to its field's position by name. A closed dataset gives -1, which data() shows
// as empty cells and flags() keeps from being edited.
void QueryModel::resolve(ColumnDef& c) const { c.field = queryOpen() ? query_->FieldIndex(c.fieldName) : -1; }

void QueryModel::buildDefaultColumns() {
    columns_.clear();
    // With no open dataset there are no fields to list, so the model is left without columns until
    // the next open.
    if (!queryOpen()) return;
    for (int i = 0; i < query_->FieldCount(); ++i) {
        ColumnDef c;
        c.fieldName = query_->FieldDefs(i).name;
        c.field = i;
        columns_.push_back(c);
    }
}

// The prefetch comes before the reset so that shown_ takes in the first page at once, instead of a
// reset to few rows followed by an insertion.
void QueryModel::onOpened() {
    prefetch();
    beginResetModel();
    if (customized_) {
        for (ColumnDef& c : columns_) resolve(c);
    } else {
        buildDefaultColumns();
    }
    shown_ = query_->FetchedCount();
    endResetModel();
}

// Laid-out columns stay, cut loose from their fields, so that the next open can find these by name
// again; default ones go, being rebuilt from the fields at each open. Nothing here reads the
// dataset, which may already be gone.
void QueryModel::onClosed() {
    beginResetModel();
    if (customized_) {
        for (ColumnDef& c : columns_) c.field = -1;
    } else {
        columns_.clear();
    }
    shown_ = 0;
    endResetModel();
    emit currentRowChanged(-1);
}

// A change that comes while a cell is written and leaves the count as it was repaints the cells;
// one that adds or drops rows still resets the model.
void QueryModel::onRowsChanged() {
    // A cell's write changes values, not how many rows there are: a reset
    // here would take the editor away from under the view that is
    // committing it.
    if (writing_ && queryOpen() && query_->FetchedCount() == shown_) {
        if (rowCount() > 0 && ColumnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount() - 1));
        return;
    }
    prefetch();
    beginResetModel();
    shown_ = queryOpen() ? query_->FetchedCount() : 0;
    endResetModel();
}

// The first page is fetched before the views hear of the rows, so a grid
// shows it at once. A fetch that fails here fails again, and is reported,
// when the program moves onto that row.
void QueryModel::prefetch() {
    // Tops the rows up to one step rather than adding a whole one: with 40 already fetched it asks
    // for 216, and with 256 or more for none.
    if (!queryOpen() || query_->FetchedCount() >= kFetchStep) return;
    // Keeps onRowsAppended quiet during the fetch: the callers read the new count themselves, and
    // announcing it here as well would report the same rows twice.
    prefetching_ = true;
    try {
        query_->FetchMore(kFetchStep - query_->FetchedCount());
    } catch (const std::exception&) {
    }
    prefetching_ = false;
}

// Announces just the rows beyond those already told: with shown_ at 256 and 512 now fetched, rows
// 256 to 511 are inserted. A count that hasn't grown is ignored, so a repeated call does no harm.
void QueryModel::onRowsAppended() {
    if (!queryOpen() || prefetching_) return;
    const int now = query_->FetchedCount();
    if (now <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, now - 1);
    shown_ = now;
    endInsertRows();
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && queryOpen() && query_->CanFetchMore();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    try {
        query_->FetchMore(kFetchStep);  // rowsAppended tells the views
    } catch (const std::exception&) {
        // The rows read before the failing one are shown (the query tells
        // of the rows a fetch added only when it ends well).
        onRowsAppended();
        // The caller still gets the error, after the views have been told of the rows that did
        // arrive.
        throw;
    }
}

// During a write the move is kept for setData to announce later, and the last of several moves
// wins. At other times the views hear of it at once.
void QueryModel::onCurrentChanged(int recNo) {
    if (writing_)
        movedTo_ = recNo - 1;
    else
        emit currentRowChanged(recNo - 1);
}

void QueryModel::onQueryDestroyed() {
    // The QPointer is already null here.
    onClosed();
}

// Counts the rows announced, not the rows fetched, as a view must not see a row before its
// insertion is signalled. The row being inserted into an empty dataset adds one.
int QueryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !queryOpen()) return 0;
    return shown_ + (insertingIntoEmpty() ? 1 : 0);
}

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

namespace {

// A number in its decimal-comma text form with a fixed count of decimals,
// rounded half away from zero; a text that is no such number is left as
// it is.
QString fixedDecimals(const QString& texto, int casas) {
    static const QRegularExpression numero(QStringLiteral("^(-?)(\\d+)(?:,(\\d+))?$"));
    const auto m = numero.match(texto);
    // At most 18 digits in all, so that the number without its comma fits in an int64_t.
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() > 18) return texto;
    const QString frac = m.captured(3);
    // The digits are joined into a whole number and the count of decimals becomes a negative power
    // of ten, which avoids binary fractions. With casas 2, "3742,2" gives 37422 with exponent -1
    // and the mask "0.00", and shows as "3742,20".
    int64_t v = (m.captured(2) + frac).toLongLong();
    if (!m.captured(1).isEmpty()) v = -v;
    const QString mascara = casas > 0 ? QStringLiteral("0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("0");
    return text::FormatFloat(mascara, v, -int(frac.size()));
}

}  // namespace

void QueryModel::setFieldDecimals(const QString& fieldName, int decimals) {
    const QString nome = fieldName.toUpper();
    // The old entry goes first, so a name has one entry at most; a negative count then adds none,
    // which brings back the field's own text.
    std::erase_if(decimals_, [&nome](const auto& d) { return d.first == nome; });
    if (decimals >= 0) decimals_.emplace_back(nome, decimals);
    if (ColumnCount() > 0) emit dataChanged(index(0, 0), index(std::max(0, rowCount() - 1), ColumnCount() - 1));
}

// The name is upper-cased here and again when data() looks it up, so its case doesn't matter. An
// empty routine just removes the entry.
void QueryModel::setFieldText(const QString& fieldName, FieldText text) {
    const QString nome = fieldName.toUpper();
    std::erase_if(texts_, [&nome](const auto& t) { return t.first == nome; });
    if (text) texts_.emplace_back(nome, std::move(text));
    if (ColumnCount() > 0) emit dataChanged(index(0, 0), index(std::max(0, rowCount() - 1), ColumnCount() - 1));
}

// The display text is chosen in order: the row being inserted, the field's routine, its fixed
// decimals, then the dataset's own text.
QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= ColumnCount()) return {};
    const ColumnDef& c = def(index.column());
    switch (role) {
        case Qt::DisplayRole:
            // Must come before the check below: here shown_ is 0 and the row is 0, which that
            // check would take for a row past the end and leave blank while the user types.
            if (c.field >= 0 && index.row() == shown_ && insertingIntoEmpty()) return query_->CurrentText(c.field);
            if (c.field < 0 || !queryOpen() || index.row() >= shown_) return QString();
            // A routine takes an fb::Field, which comes from a Firebird query; with another kind
            // of dataset the field falls through to its decimals or own text.
            if (!texts_.empty()) {
                if (const fb::Query* q = query()) {
                    const QString nome = c.fieldName.toUpper();
                    for (const auto& [campo, texto] : texts_)
                        if (campo == nome) return texto(q->FieldAt(index.row(), c.field));
                }
            }
            if (!decimals_.empty()) {
                const QString nome = c.fieldName.toUpper();
                for (const auto& [campo, casas] : decimals_)
                    if (campo == nome) return fixedDecimals(query_->TextAt(index.row(), c.field), casas);
            }
            return query_->TextAt(index.row(), c.field);
        // The editor gets the dataset's text, without routine or decimals, so that opening and
        // closing it on a formatted cell compares equal in write() and changes nothing.
        case Qt::EditRole:
            if (c.field >= 0 && index.row() == shown_ && insertingIntoEmpty()) return query_->CurrentText(c.field);
            if (c.field < 0 || !queryOpen() || index.row() >= shown_) return QString();
            return query_->TextAt(index.row(), c.field);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(columnAlignment(index.column()) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (c.color.isValid()) return QBrush(c.color);
            return {};
        default:
            return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount()) return {};
    if (role == Qt::DisplayRole) return columnTitle(section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

// A cell can be edited when editing is on, its column has a field and the open dataset accepts
// changes. setData relies on this same test.
Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_ && index.column() < ColumnCount() && def(index.column()).field >= 0 && queryOpen() &&
        query_->CanModify())
        return f | Qt::ItemIsEditable;
    return f;
}

void QueryModel::setEditable(bool on) {
    if (editable_ == on) return;
    editable_ = on;
    if (rowCount() > 0 && ColumnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount() - 1));
}

// Guards the write with writing_, which makes onRowsChanged repaint rather than reset and
// onCurrentChanged hold back the move, so the editor being committed survives.
bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= rowCount()) return false;
    writing_ = true;
    movedTo_.reset();
    const bool escrito = write(index.row(), def(index.column()).field, value.toString());
    writing_ = false;
    // A post may move the row (a new key puts it elsewhere in the index):
    // the views follow once the view has closed the editor it is committing.
    if (movedTo_) {
        // Queued, so it runs after the view is done with its editor. If a post moves the record to
        // 10, row 9 is announced then, unless the dataset has moved again meanwhile. With the
        // model as context, the call is dropped if the model is destroyed first.
        QMetaObject::invokeMethod(this, [this, linha = *movedTo_] {
            if (queryOpen() && query_->RecNo() - 1 == linha) emit currentRowChanged(linha);
        }, Qt::QueuedConnection);
    }
    movedTo_.reset();
    return escrito;
}

// Returns true when the text was taken or already there, and false when it was refused or not
// written. Dataset errors caught here are shown to the user rather than passed to the view.
bool QueryModel::write(int row, int campo, const QString& texto) {
    fb::DataSet* d = query_;
    // A row the dataset is inserting or editing takes the text and waits for
    // its own post; a value it refuses stays for the user to mend.
    if (d->EditingRow()) {
        try {
            // Record 5 matches row 4. In an empty dataset the row being inserted is row 0,
            // whatever its record number.
            if (d->RecNo() == row + 1 || (shown_ == 0 && row == 0)) {
                d->SetCurrentText(campo, texto);
                return true;
            }
            // Another row's pending change: it is posted, and as posting may
            // put the rows in another order, this cell's text is not written
            // to whatever row now stands where it was.
            d->PostRow();
            return false;
        } catch (const std::exception& e) {
            ShowDataError(QString::fromUtf8(e.what()));
            return false;
        }
    }
    // Leaving a cell as it was writes nothing.
    if (d->TextAt(row, campo) == texto) return true;
    try {
        // The order matters: the dataset edits its current row, so the move comes first, and the
        // post ends the edit.
        d->setRecNo(row + 1);
        d->EditRow();
        d->SetCurrentText(campo, texto);
        d->PostRow();
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        // The row keeps what it held.
        try {
            // Undoes the edit before the message is shown. A failure of the cancel itself is
            // swallowed, so that the user sees the first error, the one that explains the refusal.
            d->CancelRow();
        } catch (const std::exception&) {
        }
        ShowDataError(mensagem);
        return false;
    }
    return true;
}

const QueryModel::ColumnDef& QueryModel::def(int i) const {
    if (i < 0 || i >= ColumnCount())
        throw std::out_of_range("coluna " + std::to_string(i) + " fora do limite " + std::to_string(ColumnCount()));
    return columns_[size_t(i)];
}

// Shares the bounds check of the const overload. The cast is valid because this overload is called
// on a non-const model.
QueryModel::ColumnDef& QueryModel::def(int i) {
    return const_cast<ColumnDef&>(static_cast<const QueryModel*>(this)->def(i));
}

GridColumn QueryModel::Column(int i) {
    def(i);  // checks the position
    return GridColumn(this, i);
}

// Marks the whole layout as the program's own: default columns already there stay in front, and
// later opens no longer rebuild them. After three default columns the new one gets position 3. The
// field may be unknown as yet; the next open looks it up.
GridColumn QueryModel::AddColumn(const QString& fieldName) {
    const int at = ColumnCount();
    beginInsertColumns(QModelIndex(), at, at);
    ColumnDef c;
    c.fieldName = fieldName;
    resolve(c);
    columns_.push_back(c);
    customized_ = true;
    endInsertColumns();
    return GridColumn(this, at);
}

void QueryModel::ClearColumns() {
    beginResetModel();
    columns_.clear();
    // Without this the next open would bring the default columns back.
    customized_ = true;
    endResetModel();
}

void QueryModel::RestoreDefaultColumns() {
    beginResetModel();
    customized_ = false;
    buildDefaultColumns();
    endResetModel();
}

int QueryModel::FieldIndexOf(int column) const { return def(column).field; }

bool QueryModel::IsNumeric(fb::FieldType type) {
    switch (type) {
        case fb::FieldType::Smallint:
        case fb::FieldType::Integer:
        case fb::FieldType::BigInt:
        case fb::FieldType::Numeric:
        case fb::FieldType::Float:
            return true;
        default:
            return false;
    }
}

Qt::Alignment QueryModel::DefaultAlignment(fb::FieldType type) {
    return IsNumeric(type) ? Qt::AlignRight : Qt::AlignLeft;
}

QString QueryModel::columnFieldName(int i) const { return def(i).fieldName; }

QString QueryModel::columnTitle(int i) const {
    const ColumnDef& c = def(i);
    // A title set to an empty text counts as given and shows empty; the field name stands in only
    // when none was set.
    return c.title ? *c.title : c.fieldName;
}

int QueryModel::columnWidth(int i) const { return def(i).width; }
bool QueryModel::columnVisible(int i) const { return def(i).visible; }

// A given alignment wins, then the field's type decides; with no field to ask, the column is
// left-aligned.
Qt::Alignment QueryModel::columnAlignment(int i) const {
    const ColumnDef& c = def(i);
    if (c.alignment) return *c.alignment;
    if (c.field >= 0 && queryOpen()) return DefaultAlignment(query_->FieldDefs(c.field).type);
    return Qt::AlignLeft;
}

QColor QueryModel::columnColor(int i) const { return def(i).color; }

// An empty roles list tells the views that everything about the cells may have changed.
void QueryModel::cellsChanged(int column, const QList<int>& roles) {
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column), roles);
}

void QueryModel::setColumnFieldName(int i, const QString& name) {
    ColumnDef& c = def(i);
    c.fieldName = name;
    resolve(c);
    // The header changes too, as a column without a title of its own shows its field name.
    emit headerDataChanged(Qt::Horizontal, i, i);
    cellsChanged(i, {});
}

void QueryModel::setColumnTitle(int i, const QString& title) {
    def(i).title = title;
    emit headerDataChanged(Qt::Horizontal, i, i);
}

void QueryModel::setColumnWidth(int i, int width) {
    ColumnDef& c = def(i);
    // An unchanged width sends no signal, so a listener that writes the same width back starts no
    // loop.
    if (c.width == width) return;
    c.width = width;
    emit columnLayoutChanged(i);
}

void QueryModel::setColumnVisible(int i, bool visible) {
    ColumnDef& c = def(i);
    if (c.visible == visible) return;
    c.visible = visible;
    emit columnLayoutChanged(i);
}

void QueryModel::setColumnAlignment(int i, Qt::Alignment alignment) {
    // Only the horizontal part is kept, since data() adds the vertical centring itself.
    def(i).alignment = alignment & Qt::AlignHorizontal_Mask;
    cellsChanged(i, {Qt::TextAlignmentRole});
}

void QueryModel::setColumnColor(int i, const QColor& color) {
    def(i).color = color;
    cellsChanged(i, {Qt::BackgroundRole});
}

}  // namespace ui
