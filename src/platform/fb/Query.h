#pragma once

#include "fb/DataSet.h"
#include "fb/Database.h"
#include "fb/RowList.h"
#include "fb/Value.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace fb {

namespace detail {
class RowStore;
}

class Query;

struct FieldDef {
    QString name;        // alias as the statement gives it
    QString relation;    // table the column comes from, when known
    QString origin;      // column name in that table
    FieldType type = FieldType::Unknown;
    int sqlType = 0;
    int subType = 0;
    int scale = 0;
    int size = 0;        // characters for text, bytes otherwise
    int charset = 0;
    bool nullable = true;
};

// The value of one column of the current row (or of a given row).
class Field {
public:
    Field(const Query* q, int index, int row) : q_(q), index_(index), row_(row) {}

    const QString& FieldName() const;
    const FieldDef& Def() const;
    FieldType DataType() const { return Def().type; }
    int Index() const { return index_; }
    bool IsNull() const;
    Value value() const;

    // Text forms: DATE dd/mm/yyyy, TIME hh:mm:ss, TIMESTAMP
    // dd/mm/yyyy hh:mm:ss, NUMERIC and DOUBLE in the shortest general form
    // with a decimal comma (12.50 -> "12,5"), CHAR without its padding,
    // NULL as "".
    QString AsString() const;
    int AsInteger() const;      // NULL -> 0
    int64_t AsInt64() const;    // NULL -> 0
    double AsFloat() const;     // NULL -> 0
    Decimal AsDecimal() const;  // exact; NULL -> 0 at the column's scale
    QDate AsDate() const;       // NULL -> invalid date
    QTime AsTime() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;
    bool AsBoolean() const;
    QVariant AsVariant() const;

private:
    const Query* q_;
    int index_;
    int row_;
};

// A parameter of a statement; named ":NAME" in the SQL text or positional "?".
class Param {
public:
    QString name;
    Value value;
    bool isTextBlobHint = false;

    void Clear() { value = Value(); }
    void setAsString(const QString& v) { value = Value(v); }
    void setAsInteger(int64_t v) { value = Value(v); }
    void setAsFloat(double v) { value = Value(v); }
    void setAsDecimal(Decimal v) { value = Value(v); }
    void setAsDecimal(int64_t scaled, int scale) { value = Value(Decimal{scaled, scale}); }
    void setAsDate(const QDate& v) { value = v.isValid() ? Value(v) : Value(); }
    void setAsTime(const QTime& v) { value = v.isValid() ? Value(v) : Value(); }
    void setAsDateTime(const QDateTime& v) { value = v.isValid() ? Value(v) : Value(); }
    void setAsBlob(const QByteArray& v) { value = Value(v); }
    void setAsBoolean(bool v) { value = Value(v); }
    bool IsNull() const { return value.isNull(); }
};

enum LocateOption { loCaseInsensitive = 1, loPartialKey = 2 };

// A query whose rows are fetched as they are needed and kept on the client:
// open it, move back and forth, locate, mark rows, filter. Also runs
// statements that return nothing (ExecSQL) and EXECUTE PROCEDURE with
// outputs (one row).
//
// Open fetches the first row only; moving forward fetches on. Whatever
// needs the whole result fetches the rest first: RecordCount, Last, a
// Locate or a bookmark beyond the rows fetched, a filter looking for its
// next row. Fetched rows are kept packed and decoded when read.
//
// Forward-only mode (UniDirectional) serves loops that read a result once:
// no row is kept behind the current one, so memory stays the same whatever
// the size of the result; moving back, counting, locating and bookmarks
// raise an Error that says so.
//
// Transactions: a retaining commit or rollback leaves the cursor open. A
// hard Commit or Rollback of the query's transaction (and closing the
// database, which commits) first fetches the remaining rows of a buffered
// query, so it stays readable to its end; a forward-only query loses its
// cursor, and fetching on raises an Error.
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(Database& db, Transaction* tr = nullptr, QObject* parent = nullptr);
    ~Query() override;

    Database& database() const { return *db_; }
    Transaction& transaction() const { return *tr_; }
    void setTransaction(Transaction* tr);

    // The SQL text as lines; changing it closes the query.
    QStringList& SQL();
    const QStringList& SQL() const { return sql_; }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }
    void setSql(const QString& sql);

    // When false, ":NAME" is not taken as a parameter (procedure bodies).
    // Statements that create or alter objects never have parameters.
    bool ParamCheck = true;

    Param& ParamByName(const QString& name);
    Param& Params(int i);
    int ParamCount();
    bool HasParam(const QString& name);

    void Prepare();
    bool Prepared() const { return stmt_ != nullptr; }
    // Whether the prepared statement creates, alters or drops an object
    // (the engine's DDL kind); prepares the text first when needed.
    bool IsDdl();
    // The engine's plan of the statement ("PLAN (T ORDER IX)"), as it would
    // run it now; prepares the text first when needed.
    QString Plan();
    // Forward-only reading; set while the query is closed.
    void setUniDirectional(bool on);
    bool UniDirectional() const { return uniDirectional_; }
    // A closed query with this one's text, parameter values, transaction
    // and filter, in forward-only mode.
    std::unique_ptr<Query> ForwardOnlyCopy() const;
    // Runs a statement that returns rows; one without result columns raises
    // an Error before it runs.
    void Open();
    void Close();
    bool Active() const override { return active_; }
    // Runs the statement; a SELECT is opened instead. Returns rows affected.
    int ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // Navigation over the visible rows (all rows, or those the filter keeps).
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // Fetches every row first; raises in forward-only mode.
    int RecordCount() const;
    int RecNo() const override { return cur_ < 0 ? 0 : cur_ + 1; }  // 1-based
    void setRecNo(int recNo) override;

    int FieldCount() const override { return int(defs_.size()); }
    const FieldDef& FieldDefs(int i) const override { return defs_.at(size_t(i)); }
    int FieldIndex(const QString& name) const override;  // -1 when absent
    Field FieldByName(const QString& name) const;
    Field FindField(const QString& name, bool* found) const;
    Field Fields(int i) const;
    // Value of a visible row, for grids.
    Field FieldAt(int visibleRow, int column) const;
    QString TextAt(int visibleRow, int column) const override { return FieldAt(visibleRow, column).AsString(); }
    // The named field of a bookmarked row, without moving the cursor.
    Field FieldOfBookmark(int bookmark, const QString& name) const;
    QStringList FieldNames() const;

    // Moves to the first visible row whose columns (names separated by ';')
    // match the values; keeps the position when none matches.
    bool Locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool Locate(const QString& fieldName, const QVariant& value, int options = 0) {
        return Locate(fieldName, QVariantList{value}, options);
    }

    // Bookmarks name buffered rows and survive filtering.
    using Bookmark = int;
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark b) const;
    void GotoBookmark(Bookmark b);

    // Client-side filter: rows for which the predicate answers false are
    // hidden while Filtered is on.
    void setFilter(std::function<bool(const Query&, int bufferRow)> pred);
    void setFiltered(bool on);
    bool Filtered() const { return filtered_; }

    // Raw access for grids and exports.
    int bufferRow(int visibleRow) const override;
    Value valueAt(int bufferRow, int column) const;
    bool nullAt(int bufferRow, int column) const;
    int currentBufferRow() const;

    // Fetching, for grids: the visible rows fetched so far (nothing is
    // fetched to answer), whether the cursor may give more, and fetching
    // up to `rows` more rows from it. FetchAll reads the rest.
    int FetchedCount() const override;
    bool CanFetchMore() const override;
    void FetchMore(int rows) override;
    void FetchAll();

    // Fetched rows past a bound of memory wait in a temporary file of the
    // query's, a chunk at a time, and are read back when read: a result of
    // any size fetched whole keeps the bound in memory, and of the rows in
    // the file only their chunks' places.
    // The bound is every query's; SetRowsInMemory returns the one before.
    static size_t SetRowsInMemory(size_t bytes);
    // Bytes of this query's fetched rows that wait in its file.
    size_t RowBytesInFile() const;
    // Bytes this query's fetched rows take in memory, their places and the
    // list of visible rows included.
    size_t RowBytesInMemory() const;

    // Newer values of rows already fetched, for a window that wrote some
    // columns of some rows and shows them again without running its
    // statement anew. Each entry of `rows` holds a key (the text form of
    // `keyField`) and the values of `fields`, in that order; the fetched
    // row with that key takes them, its other fields stay, until the query
    // closes. Rows not fetched yet are not looked at, and a client filter is
    // not applied again. Returns the keys that
    // match no fetched row; emits rowsChanged once when any row took new
    // values. Raises in forward-only mode and for a field the query lacks.
    struct RowValues {
        QString key;
        std::vector<Value> values;
    };
    QStringList PatchFetchedRows(const QString& keyField, const QStringList& fields, const std::vector<RowValues>& rows);

protected:
    // Called once the rows of an Open are buffered, before the query reports
    // itself open: a dataset built on the query adds its own fields here.
    virtual void rowsFetched() {}
    // Adds a field that no statement column feeds (its values start null in
    // every buffered row); valid until the next Open. Returns its index.
    int addBufferField(const FieldDef& def);
    // Edits of the buffered rows, for datasets that write them back to the
    // database. They change no database row and do not emit rowsChanged (the
    // caller does once its edit is complete); a move of the current row
    // emits currentChanged.
    void setBufferValue(int bufferRow, int column, const Value& value);
    std::vector<Value> bufferRowValues(int bufferRow) const;
    void replaceBufferRow(int bufferRow, std::vector<Value> values);
    // Appends a row (nulls when values is empty) after every row of the
    // result (the rest is fetched first) and makes it current; returns its
    // buffer row.
    int appendBufferRow(std::vector<Value> values = {});
    // Drops a row from the visible rows for good (its bookmark stays invalid
    // for navigation) and makes its visible neighbour current.
    void removeBufferRow(int bufferRow);
    // Rows fetched so far, hidden ones included.
    int bufferRowCount() const;

private:
    friend class Database;
    friend class Field;
    void releaseStatement();
    void databaseGone();
    void transactionEnding(const Transaction* tr);
    void parseParams();
    void bindAndRun(bool wantCursor);
    // Runs run (a run of the statement up to its first row); when the engine
    // refuses the statement for an index another connection changed since it
    // was prepared, prepares it again and runs it once more.
    void runAgainOnChangedIndex(const std::function<void()>& run);
    void rebuildVisible();
    void moveTo(int visibleIndex);
    // Fetching: one row from the cursor into the store (false at the end);
    // rows until `visible` more are visible (and at least `rows` were read)
    // or the cursor ends; returns the visible rows added.
    bool fetchOne();
    int fetchRows(int visible, int rows);
    bool ensureVisible(int count) const;
    void closeCursor();
    void requireBuffered(const char* what) const;
    bool passes(int bufferRow) const;
    int storeRow(int bufferRow) const;
    void clearRows();

    Database* db_;
    Transaction* tr_;
    QStringList sql_;
    QString sqlPrepared_;
    QString sqlForServer_;
    QString sqlParsed_;
    std::vector<Param> params_;
    std::vector<int> paramSlots_;  // statement '?' position -> params_ index
    bool paramsParsed_ = false;
    bool stmtDirty_ = true;

    struct Stmt;
    std::unique_ptr<Stmt> stmt_;

    std::vector<FieldDef> defs_;
    mutable QHash<QString, int> names_;  // field names as spelled, to their first index
    mutable size_t namesFor_ = 0;
    std::unique_ptr<detail::RowStore> store_;
    // Statement values of rows a dataset edited or appended, by buffer row.
    std::unordered_map<int, std::vector<Value>> changed_;
    // Statement values given by PatchFetchedRows, by buffer row: (column,
    // value) pairs over the fetched ones. A row a dataset edits moves them
    // into changed_.
    std::unordered_map<int, std::vector<std::pair<int, Value>>> patched_;
    // Values of fields a dataset added, by buffer row (grown when written).
    std::vector<std::vector<Value>> extra_;
    detail::RowList visible_;   // buffered mode: visible buffer rows, ascending
    std::vector<bool> removed_;       // rows dropped by removeBufferRow
    size_t statementFields_ = 0;      // fields the prepared statement gives
    std::function<bool(const Query&, int)> filter_;
    bool filtered_ = false;
    bool active_ = false;
    bool uniDirectional_ = false;
    // Forward-only: buffer row of the store's row 0; rows read so far; rows
    // read that the filter kept.
    int base_ = 0;
    int read_ = 0;
    int seen_ = 0;
    QString cursorLost_;  // why the cursor went away before its end
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    int rowsAffected_ = 0;
};

// Reads every visible row of an open query once, from the first to the
// last, calling `row` with the query whose current row it is; the query
// stays where it stood. A query that still has rows to fetch is not made to
// fetch and keep them: its statement runs again in forward-only mode (see
// ForwardOnlyCopy) and `row` reads that copy. A query whose rows are all
// fetched, or that a filter restricts, is walked itself. Returns the number
// of rows read.
int ForEachRow(Query& query, const std::function<void(const Query&)>& row);

}  // namespace fb
