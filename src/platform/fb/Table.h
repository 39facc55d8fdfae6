#pragma once

#include "fb/Catalog.h"
#include "fb/Query.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace fb {

class Table;

enum class DataSetState { Inactive, Browse, Insert, Edit };

// A field of a table's current row: read like any field, written while the
// table inserts or edits a row.
class TableField : public Field {
public:
    TableField(Table* table, int index);

    // An empty text gives NULL; other texts are read in the column's type
    // (dd/mm/yyyy dates, decimal comma) and refused when they do not fit it.
    void setAsString(const QString& v);
    void setAsInteger(int64_t v);
    void setAsFloat(double v);
    void setAsDecimal(Decimal v);
    void setAsDate(const QDate& v);
    void setAsTime(const QTime& v);
    void setAsDateTime(const QDateTime& v);
    void setValue(const Value& v);
    void Clear();

private:
    Table* table_;
};

// A table of the database as an editable dataset: its rows buffered like a
// query's (so grids show it through a data source), one row at a time
// inserted or edited in place and written back by its primary key with
// parameters, deleted by key. Every write is committed retaining at once.
//
// The table name is checked against the catalogue, and so are the order,
// master-link and key columns: no text other than catalogue names enters
// the statements.
//
// Master-detail: with a master dataset and the pairs MasterFields /
// DetailFields, the table shows only the rows whose detail columns equal the
// master's current row, follows the master as it moves, and a new row takes
// the master's values in its detail columns.
//
// Lookup fields: a field of the table's own, filled from another dataset's
// row whose key columns equal this row's key columns; read-only, shown in
// grids like any other field.
class Table : public Query {
    Q_OBJECT
public:
    using Event = std::function<void(Table&)>;

    explicit Table(Database& db, Transaction* tr = nullptr, QObject* parent = nullptr);
    ~Table() override;

    void setTableName(const QString& name);
    const QString& TableName() const { return tableName_; }
    // Columns that order the rows, separated by ';'. Empty: a detail is
    // ordered by its detail columns, any other table by its primary key.
    void setIndexFieldNames(const QString& names);
    const QString& IndexFieldNames() const { return indexFieldNames_; }

    void setMasterSource(Query* master);
    Query* MasterSource() const { return master_; }
    // Column names separated by ';', in matching order.
    void setMasterFields(const QString& names);
    void setDetailFields(const QString& names);
    const QString& MasterFields() const { return masterFields_; }
    const QString& DetailFields() const { return detailFields_; }

    // A lookup field: name, display size in characters (0: no limit), the
    // dataset it is taken from, this table's key columns, the columns they
    // are matched with there (both separated by ';') and the column shown.
    void AddLookupField(const QString& name, int size, Query* lookupDataSet, const QString& keyFields,
                        const QString& lookupKeyFields, const QString& resultField);
    bool IsLookupField(const QString& name) const;

    // The edit mask that data-aware edit controls apply to a field
    // ("!99/99/00;1;_"); empty when none was given.
    void setEditMask(const QString& field, const QString& mask) { editMasks_.insert(field.toUpper(), mask); }
    QString EditMask(const QString& field) const { return editMasks_.value(field.toUpper()); }

    void Open();
    void Close();
    DataSetState State() const { return state_; }
    bool Editing() const { return state_ == DataSetState::Insert || state_ == DataSetState::Edit; }

    // Starts a new row after the rows shown and makes it current.
    void Insert();
    void Append() { Insert(); }
    // Starts editing the current row (nothing when already editing).
    void Edit();
    // Writes the row being inserted or edited; in browse state, nothing.
    void Post();
    // Drops the new row, or gives the edited row its values back.
    void Cancel();
    // Deletes the current row. BeforeDelete runs in the same transaction as
    // the deletion: when either fails, both are rolled back.
    void Delete();

    TableField FieldByName(const QString& name);
    Field FieldByName(const QString& name) const { return Query::FieldByName(name); }
    void SetFieldValue(const QString& name, const Value& value);

    // Primary-key columns and the columns that refuse NULL without a default.
    const QStringList& KeyFields() const { return keyFields_; }
    QStringList RequiredFields() const;

    // Events. While a row is inserted or edited, FieldByName gives that
    // row's fields. An exception from a Before event stops the operation and
    // leaves the state as it was; exceptions from AfterScroll are dropped
    // (it runs while the dataset moves).
    Event BeforeInsert;
    Event OnNewRecord;
    Event AfterInsert;
    Event BeforePost;
    Event AfterPost;
    Event BeforeDelete;
    Event AfterScroll;

protected:
    void rowsFetched() override;

private:
    friend class TableField;
    void loadMetadata();
    QString buildSelect() const;
    void bindMasterParams();
    std::vector<Value> masterValues() const;
    void masterChanged();
    void followMasterIfPending();
    void setFieldValue(int index, const Value& value);
    Value converted(int index, const Value& value) const;
    void checkRequired() const;
    void writeInsert();
    void writeUpdate();
    void refreshRow(int bufferRow);
    bool computeLookups(int bufferRow);
    bool computeAllLookups();
    void lookupSourceChanged();
    void requireActive(const char* what) const;
    int statementColumn(const QString& column) const;
    static QStringList splitNames(const QString& names);

    struct Lookup {
        QString name;
        int size = 0;
        QPointer<Query> dataSet;
        QStringList keyFields, lookupKeyFields;
        QString resultField;
        int index = -1;
    };

    QString tableName_;
    QString indexFieldNames_;
    QString masterFields_, detailFields_;
    QPointer<Query> master_;
    std::vector<QMetaObject::Connection> masterConnections_;
    std::vector<Lookup> lookups_;
    QHash<QString, QString> editMasks_;

    bool metaLoaded_ = false;
    QString catalogName_;                 // the table's name as the catalogue keeps it
    std::vector<ColumnInfo> columns_;
    QStringList keyFields_;
    QStringList orderFields_, masterList_, detailList_;

    DataSetState state_ = DataSetState::Inactive;
    bool wantOpen_ = false;
    bool opening_ = false;
    bool masterPending_ = false;
    std::vector<Value> linkValues_;       // master values of the last open
    int statementCount_ = 0;              // fields of the table itself
    int editRow_ = -1;
    std::vector<Value> original_;
    Bookmark beforeInsert_ = -1;
    std::unique_ptr<Query> cmd_;
};

}  // namespace fb
