#pragma once

#include "fb/Database.h"
#include "fb/Value.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace fb {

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
    const Value& value() const;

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

// A query with its rows buffered on the client: open it, move back and forth,
// locate, mark rows, filter. Also runs statements that return nothing
// (ExecSQL) and EXECUTE PROCEDURE with outputs (one row).
class Query : public QObject {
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
    void Open();
    void Close();
    bool Active() const { return active_; }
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
    bool IsEmpty() const { return visible_.empty(); }
    int RecordCount() const { return int(visible_.size()); }
    int RecNo() const { return cur_ < 0 ? 0 : cur_ + 1; }  // 1-based
    void setRecNo(int recNo);

    int FieldCount() const { return int(defs_.size()); }
    const FieldDef& FieldDefs(int i) const { return defs_.at(size_t(i)); }
    int FieldIndex(const QString& name) const;  // -1 when absent
    Field FieldByName(const QString& name) const;
    Field FindField(const QString& name, bool* found) const;
    Field Fields(int i) const;
    // Value of a visible row, for grids.
    Field FieldAt(int visibleRow, int column) const;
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
    int bufferRow(int visibleRow) const { return visible_.at(size_t(visibleRow)); }
    const Value& valueAt(int bufferRow, int column) const;
    int currentBufferRow() const { return cur_ < 0 ? -1 : visible_.at(size_t(cur_)); }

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
    const std::vector<Value>& bufferRowValues(int bufferRow) const { return rows_.at(size_t(bufferRow)); }
    void replaceBufferRow(int bufferRow, std::vector<Value> values);
    // Appends a row (nulls when values is empty) after the visible rows and
    // makes it current; returns its buffer row.
    int appendBufferRow(std::vector<Value> values = {});
    // Drops a row from the visible rows for good (its bookmark stays invalid
    // for navigation) and makes its visible neighbour current.
    void removeBufferRow(int bufferRow);
    int bufferRowCount() const { return int(rows_.size()); }

signals:
    void opened();
    void closed();
    void rowsChanged();
    void currentChanged(int recNo);

private:
    friend class Database;
    friend class Field;
    void releaseStatement();
    void databaseGone();
    void parseParams();
    void bindAndRun(bool wantCursor);
    void rebuildVisible();
    void moveTo(int visibleIndex);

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
    std::vector<std::vector<Value>> rows_;
    std::vector<int> visible_;
    std::vector<bool> removed_;       // rows dropped by removeBufferRow
    size_t statementFields_ = 0;      // fields the prepared statement gives
    std::function<bool(const Query&, int)> filter_;
    bool filtered_ = false;
    bool active_ = false;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    int rowsAffected_ = 0;
};

}  // namespace fb
