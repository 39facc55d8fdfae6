/*
 * Turns a table name into a SELECT built from the catalogue, holds the rows in the query's buffer,
 * and writes edits back as INSERT, UPDATE and DELETE statements. Open loads the metadata, binds
 * the master's values and fetches; lookup columns are then added after the statement's own and
 * filled from other datasets. Insert and Edit choose editRow_, field setters change that buffer
 * row, and Post writes and commits it, while Cancel removes or restores it. The fields state_,
 * editRow_ and original_ carry an edit between these calls. Master signals can reopen the table,
 * but wait in masterPending_ during an edit.
 */
#include "fb/Table.h"

#include "fb/HeldRefusals.h"
#include "fb/Unencodable.h"

#include <QRegularExpression>

namespace fb {

namespace {

// A catalogue name as it goes into a statement: plain upper-case names as
// they are, any other between double quotes.
QString ident(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch()) return name;
    QString q = name;
    // A quote inside the name is doubled so that it does not end the quoted name early: a"b
    // becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Keys are compared as trimmed text, so a padded "AB  " matches "AB" and columns of different
// types can still match. A null matches nothing, not even another null, as with = in SQL.
bool sameKey(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return false;
    return a.toString().trimmed() == b.toString().trimmed();
}

// Resets a flag when the scope ends, also by an exception.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    // The flag ends as false whatever it held before, so two scopes on the same flag must not be
    // nested.
    ~FlagScope() { flag = false; }
};

}  // namespace

// ---------------------------------------------------------------- TableField

// While a row is inserted or edited, its fields are that row's.
TableField::TableField(Table* table, int index)
    : Field(table, index, table->Editing() && table->editRow_ >= 0 ? table->editRow_ : table->currentBufferRow()),
      table_(table) {}

// An empty string goes in as null. A required column without a default that is given "" is
// therefore stopped by checkRequired at Post.
void TableField::setAsString(const QString& v) { table_->setFieldValue(Index(), v.isEmpty() ? Value() : Value(v)); }
void TableField::setAsInteger(int64_t v) { table_->setFieldValue(Index(), Value(v)); }
void TableField::setAsFloat(double v) { table_->setFieldValue(Index(), Value(v)); }
void TableField::setAsDecimal(Decimal v) { table_->setFieldValue(Index(), Value(v)); }
void TableField::setAsDate(const QDate& v) { table_->setFieldValue(Index(), v.isValid() ? Value(v) : Value()); }
void TableField::setAsTime(const QTime& v) { table_->setFieldValue(Index(), v.isValid() ? Value(v) : Value()); }
void TableField::setAsDateTime(const QDateTime& v) {
    table_->setFieldValue(Index(), v.isValid() ? Value(v) : Value());
}
void TableField::setValue(const Value& v) { table_->setFieldValue(Index(), v); }
void TableField::Clear() { table_->setFieldValue(Index(), Value()); }

// ---------------------------------------------------------------- Table

Table::Table(Database& db, Transaction* tr, QObject* parent) : Query(db, tr, parent) {
    connect(this, &Query::closed, this, [this] {
        // Signals raised while Open runs are skipped: Open sets the state itself once the fetch
        // has succeeded, and a close on the way there must not clear wantOpen_.
        if (opening_) return;
        wantOpen_ = false;
        state_ = DataSetState::Inactive;
        editRow_ = -1;
        original_.clear();
    });
    connect(this, &Query::opened, this, [this] {
        if (opening_) return;
        // Opened as a plain query by someone else: browse what it fetched.
        wantOpen_ = true;
        state_ = DataSetState::Browse;
    });
    connect(this, &Query::currentChanged, this, [this](int) {
        // Moves made while Open fetches are not reported one by one; Open calls AfterScroll
        // itself, once, when the table is in Browse.
        if (opening_ || !AfterScroll) return;
        try {
            AfterScroll(*this);
        } catch (...) {
            // Nothing may leave a signal; the event's own work is done.
        }
    });
}

Table::~Table() {
    for (auto& c : masterConnections_) disconnect(c);
}

void Table::setTableName(const QString& name) {
    // The buffered rows belong to the former table, so they are closed before the name changes.
    // Clearing metaLoaded_ makes the next Open read the catalogue for the new name.
    if (Active()) Close();
    tableName_ = name.trimmed();
    metaLoaded_ = false;
}

void Table::setIndexFieldNames(const QString& names) {
    indexFieldNames_ = names;
    metaLoaded_ = false;
}

void Table::setMasterSource(Query* master) {
    // The former master's connections go first, so that its signals no longer reopen this table. A
    // null master is accepted and leaves the table unlinked: buildSelect then writes no WHERE.
    for (auto& c : masterConnections_) disconnect(c);
    masterConnections_.clear();
    master_ = master;
    if (master) {
        masterConnections_.push_back(connect(master, &Query::opened, this, &Table::masterChanged));
        masterConnections_.push_back(connect(master, &Query::closed, this, &Table::masterChanged));
        masterConnections_.push_back(connect(master, &Query::rowsChanged, this, &Table::masterChanged));
        masterConnections_.push_back(connect(master, &Query::currentChanged, this, [this](int) { masterChanged(); }));
    }
    metaLoaded_ = false;
}

void Table::setMasterFields(const QString& names) {
    masterFields_ = names;
    metaLoaded_ = false;
}

void Table::setDetailFields(const QString& names) {
    detailFields_ = names;
    metaLoaded_ = false;
}

void Table::AddLookupField(const QString& name, int size, Query* lookupDataSet, const QString& keyFields,
                           const QString& lookupKeyFields, const QString& resultField) {
    Lookup lk;
    lk.name = name;
    lk.size = size;
    lk.dataSet = lookupDataSet;
    lk.keyFields = splitNames(keyFields);
    lk.lookupKeyFields = splitNames(lookupKeyFields);
    lk.resultField = resultField.trimmed();
    // The two lists pair by position: "CODE;YEAR" with "ID;REF" compares CODE with ID and YEAR
    // with REF. Only their lengths are checked here; the key columns of this table are checked by
    // loadMetadata at the next Open.
    if (lk.keyFields.isEmpty() || lk.keyFields.size() != lk.lookupKeyFields.size())
        throw Error(QStringLiteral("Campo de consulta %1: as listas de chaves não conferem").arg(name));
    if (lookupDataSet) {
        connect(lookupDataSet, &Query::opened, this, &Table::lookupSourceChanged);
        connect(lookupDataSet, &Query::closed, this, &Table::lookupSourceChanged);
        connect(lookupDataSet, &Query::rowsChanged, this, &Table::lookupSourceChanged);
    }
    lookups_.push_back(lk);
    metaLoaded_ = false;
}

bool Table::IsLookupField(const QString& name) const {
    for (const auto& lk : lookups_)
        if (lk.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList Table::splitNames(const QString& names) {
    QStringList out;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty()) out << n.trimmed();
    return out;
}

// Runs once until a setter clears metaLoaded_. The flag is set last, so an error midway makes the
// next Open load everything again. Names given in another case are replaced by the catalogue's
// spelling, which ident needs: it puts quotes around a name with lower-case letters, and a quoted
// name must match exactly.
void Table::loadMetadata() {
    if (metaLoaded_) return;
    if (tableName_.isEmpty()) throw Error(QStringLiteral("Tabela sem nome"));
    catalogName_.clear();
    for (const QString& t : catalog::TableNames(database()))
        if (t.compare(tableName_, Qt::CaseInsensitive) == 0) catalogName_ = t;
    if (catalogName_.isEmpty())
        throw Error(QStringLiteral("Tabela não encontrada no banco de dados: ") + tableName_);
    columns_ = catalog::Columns(database(), catalogName_);
    keyFields_ = catalog::PrimaryKey(database(), catalogName_);

    auto column = [this](const QString& n) -> QString {
        for (const auto& c : columns_)
            if (c.name.compare(n, Qt::CaseInsensitive) == 0) return c.name;
        throw Error(QStringLiteral("Campo %1 não existe na tabela %2").arg(n, catalogName_));
    };
    orderFields_.clear();
    for (const QString& n : splitNames(indexFieldNames_)) orderFields_ << column(n);
    // Master names are kept as given, since they belong to the other dataset; masterValues looks
    // them up there when it reads the row.
    masterList_ = splitNames(masterFields_);
    detailList_.clear();
    for (const QString& n : splitNames(detailFields_)) detailList_ << column(n);
    if (masterList_.size() != detailList_.size())
        throw Error(QStringLiteral("Tabela %1: campos mestre e detalhe não conferem").arg(catalogName_));
    for (auto& lk : lookups_) {
        for (auto& k : lk.keyFields) k = column(k);
        // Fields are found by name, so a lookup field called like a column would leave it unclear
        // which of the two FieldIndex means.
        for (const auto& c : columns_)
            if (c.name.compare(lk.name, Qt::CaseInsensitive) == 0)
                throw Error(QStringLiteral("Campo de consulta %1 repete um campo da tabela %2").arg(lk.name, catalogName_));
    }
    metaLoaded_ = true;
}

// For a table ITEMS with key ITEM_ID and detail field ORDER_ID, a linked table gives "SELECT *
// FROM ITEMS", "WHERE ORDER_ID = :MASTER_1", "ORDER BY ORDER_ID". Without a master it has no WHERE
// and is ordered by ITEM_ID. Index fields, when set, take the place of either order.
QString Table::buildSelect() const {
    QStringList lines;
    lines << QStringLiteral("SELECT * FROM ") + ident(catalogName_);
    const bool linked = master_ && !detailList_.isEmpty();
    if (linked) {
        QStringList conds;
        for (int i = 0; i < detailList_.size(); ++i)
            conds << ident(detailList_[i]) + QStringLiteral(" = :MASTER_%1").arg(i + 1);
        lines << QStringLiteral("WHERE ") + conds.join(QStringLiteral(" AND "));
    }
    QStringList order = orderFields_;
    if (order.isEmpty()) order = linked ? detailList_ : keyFields_;
    if (!order.isEmpty()) {
        QStringList o;
        for (const QString& n : order) o << ident(n);
        lines << QStringLiteral("ORDER BY ") + o.join(QStringLiteral(", "));
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<Value> Table::masterValues() const {
    std::vector<Value> out(size_t(masterList_.size()));
    // A master that is missing, closed or without a current row gives one null per link field.
    // Bound to the WHERE, those nulls equal nothing, so the detail opens empty instead of showing
    // the whole table.
    if (!master_ || !master_->Active() || master_->currentBufferRow() < 0) return out;
    for (int i = 0; i < masterList_.size(); ++i) {
        const int c = master_->FieldIndex(masterList_[i]);
        if (c < 0) throw Error(QStringLiteral("Campo %1 não existe no mestre da tabela %2").arg(masterList_[i], catalogName_));
        out[size_t(i)] = master_->valueAt(master_->currentBufferRow(), c);
    }
    return out;
}

void Table::bindMasterParams() {
    linkValues_.clear();
    if (!master_ || detailList_.isEmpty()) return;
    // The bound values are kept so that masterChanged can tell whether the master has really moved
    // to another link. Indexing by detailList_ relies on loadMetadata having checked that both
    // lists have the same length.
    linkValues_ = masterValues();
    for (int i = 0; i < detailList_.size(); ++i)
        ParamByName(QStringLiteral("MASTER_%1").arg(i + 1)).value = linkValues_[size_t(i)];
}

void Table::Open() {
    if (Editing()) Cancel();
    loadMetadata();
    {
        // The guard covers the fetch only. It ends before AfterScroll is called below, so moves
        // made inside that event are handled in the usual way.
        FlagScope guard(opening_);
        const QString sql = buildSelect();
        if (sqlText() != sql) setSql(sql);
        bindMasterParams();
        Query::Open();
    }
    wantOpen_ = true;
    state_ = DataSetState::Browse;
    // The rows just read already follow the master's present row, so a change noted earlier has
    // nothing left to do.
    masterPending_ = false;
    if (AfterScroll) AfterScroll(*this);
}

void Table::Close() {
    if (Editing()) Cancel();
    Query::Close();
    wantOpen_ = false;
    state_ = DataSetState::Inactive;
}

void Table::rowsFetched() {
    // A register's rows are read whole: its lookups, inserts and master
    // links work on all of them.
    FetchAll();
    // Taken before the lookup fields are added, this count is the border between columns of the
    // table and computed ones. With 5 columns, indexes 0 to 4 can be written, and an index from 5
    // on is a lookup.
    statementCount_ = FieldCount();
    for (auto& lk : lookups_) {
        FieldDef d;
        d.name = lk.name;
        d.type = FieldType::String;
        d.sqlType = 448;  // VARCHAR
        d.size = lk.size;
        lk.index = addBufferField(d);
    }
    computeAllLookups();
}

int Table::statementColumn(const QString& column) const {
    const int i = FieldIndex(column);
    // Lookup fields are refused along with unknown names, so the index returned is that of a real
    // column of the statement.
    if (i < 0 || i >= statementCount_)
        throw Error(QStringLiteral("Campo %1 não existe na tabela %2").arg(column, catalogName_));
    return i;
}

void Table::masterChanged() {
    if (!wantOpen_ || opening_ || !master_ || detailList_.isEmpty()) return;
    // Reopening now would cancel the user's edit. The change is noted instead, and Post or Cancel
    // follows it through followMasterIfPending.
    if (Editing()) {
        masterPending_ = true;
        return;
    }
    try {
        // The master signals for many reasons, such as a change to a column outside the link.
        // While the link values stay the same, the rows are kept and no query is run.
        if (Active() && masterValues() == linkValues_) return;
        Open();
    } catch (...) {
        // A detail that cannot follow its master shows nothing rather than
        // rows of another master.
        Query::Close();
    }
}

void Table::followMasterIfPending() {
    if (!masterPending_) return;
    masterPending_ = false;
    masterChanged();
}

void Table::lookupSourceChanged() {
    if (!Active() || opening_) return;
    try {
        // Only a real change is announced, because rowsChanged makes the tables linked to this
        // one, or looking values up in it, do their own checks.
        if (computeAllLookups()) emit rowsChanged();
    } catch (...) {
        // The looked-up columns keep their last values.
    }
}

// Fills the lookup fields of one buffer row by walking the source dataset from its first record,
// so the cost for a whole table grows with its rows times those of the source. The result says
// whether a field changed, which decides if lookupSourceChanged signals.
bool Table::computeLookups(int row) {
    bool changed = false;
    for (const auto& lk : lookups_) {
        if (lk.index < 0 || lk.index >= FieldCount()) continue;
        Value result;
        Query* ds = lk.dataSet.data();
        // When the source is missing or closed, result stays null, and the comparison at the end
        // of the loop clears the value shown before.
        if (ds && ds->Active()) {
            std::vector<Value> keys;
            std::vector<int> cols;
            bool usable = true;
            for (int k = 0; k < lk.keyFields.size() && usable; ++k) {
                keys.push_back(valueAt(row, statementColumn(lk.keyFields[k])));
                cols.push_back(ds->FieldIndex(lk.lookupKeyFields[k]));
                // A null key or an unknown key column ends the search before it begins, leaving
                // the lookup null.
                usable = !keys.back().isNull() && cols.back() >= 0;
            }
            const int rc = ds->FieldIndex(lk.resultField);
            if (usable && rc >= 0) {
                for (int r = 0; r < ds->RecordCount(); ++r) {
                    const int br = ds->bufferRow(r);
                    bool all = true;
                    for (size_t k = 0; k < keys.size() && all; ++k) all = sameKey(ds->valueAt(br, cols[k]), keys[k]);
                    if (!all) continue;
                    const Value& v = ds->valueAt(br, rc);
                    if (!v.isNull()) {
                        QString s = v.toString();
                        if (lk.size > 0 && s.size() > lk.size) s.truncate(lk.size);
                        result = Value(s);
                    }
                    // The first record whose keys all match decides, even when its result is null;
                    // later duplicates are not looked at.
                    break;
                }
            }
        }
        if (!(valueAt(row, lk.index) == result)) {
            setBufferValue(row, lk.index, result);
            changed = true;
        }
    }
    return changed;
}

bool Table::computeAllLookups() {
    if (lookups_.empty()) return false;
    bool changed = false;
    // The call stands before the || on purpose: the other way round, the first changed row would
    // stop the remaining rows from being computed.
    for (int r = 0; r < bufferRowCount(); ++r) changed = computeLookups(r) || changed;
    return changed;
}

void Table::requireActive(const char* what) const {
    if (!Active())
        throw Error(QStringLiteral("A tabela %1 não está aberta (%2)").arg(tableName_, QString::fromUtf8(what)));
}

QStringList Table::RequiredFields() const {
    QStringList out;
    for (const auto& c : columns_)
        if (!c.nullable && c.defaultSource.trimmed().isEmpty()) out << c.name;
    return out;
}

// ---- editing

void Table::Insert() {
    requireActive("inclusão");
    // An edit under way is posted first. If that fails, its error leaves here and no new row is
    // begun.
    if (Editing()) Post();
    if (BeforeInsert) BeforeInsert(*this);
    // Read before the state changes: a link field missing in the master raises its error while
    // there is still no new row to undo.
    const std::vector<Value> link = (master_ && !detailList_.isEmpty()) ? masterValues() : std::vector<Value>{};
    beforeInsert_ = currentBufferRow();
    state_ = DataSetState::Insert;
    original_.clear();
    editRow_ = appendBufferRow();
    try {
        // The new row takes the master's link values, so one added under order 12 starts with
        // ORDER_ID 12. A failure here or in OnNewRecord goes through Cancel, which removes the row
        // again.
        for (int i = 0; i < int(link.size()); ++i) {
            const int c = statementColumn(detailList_[i]);
            setBufferValue(editRow_, c, converted(c, link[size_t(i)]));
        }
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        Cancel();
        throw;
    }
    computeLookups(editRow_);
    emit rowsChanged();
    if (AfterInsert) AfterInsert(*this);
}

void Table::Edit() {
    requireActive("alteração");
    if (Editing()) return;
    if (currentBufferRow() < 0) throw Error(QStringLiteral("Nenhum registro para alterar na tabela ") + tableName_);
    editRow_ = currentBufferRow();
    // This copy serves three ends: writeUpdate compares with it to find the changed columns and
    // takes the key from it, and Cancel puts it back.
    original_ = bufferRowValues(editRow_);
    state_ = DataSetState::Edit;
}

TableField Table::FieldByName(const QString& name) {
    const int i = FieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Campo não encontrado: ") + name, 0, sqlText());
    return TableField(this, i);
}

void Table::SetFieldValue(const QString& name, const Value& value) {
    const int i = FieldIndex(name);
    if (i < 0) throw Error(QStringLiteral("Campo não encontrado: ") + name, 0, sqlText());
    setFieldValue(i, value);
}

Value Table::converted(int index, const Value& v) const {
    const FieldDef& d = FieldDefs(index);
    if (v.isNull()) return v;
    const bool text = d.type == FieldType::String || d.type == FieldType::Memo;
    // Blank text means null for a column that is not text: "  " set on a date or a number clears
    // it, while a text column keeps the spaces.
    if (auto s = std::get_if<QString>(&v.storage()); s && !text && s->trimmed().isEmpty()) return Value();
    // A text set on a binary field goes as its code page bytes: a character
    // the code page lacks is refused as the statement would refuse it,
    // unless the caller asked for "?".
    if (auto s = std::get_if<QString>(&v.storage());
        s && (d.type == FieldType::Blob || d.type == FieldType::Bytes) && !ReplaceUnencodable(*this)) {
        const QString recusa =
            UnencodableRefusal(*s, TextPlace{TextPlace::Kind::Column, ShownName(*this, index, d.name), TextPlace::Use::Written});
        if (!recusa.isEmpty()) throw Error(recusa, 0, sqlText());
    }
    try {
        switch (d.type) {
            case FieldType::String:
            case FieldType::Memo:
                return Value(v.toString());
            case FieldType::Smallint:
            case FieldType::Integer:
            case FieldType::BigInt:
                return Value(v.toInt64());
            case FieldType::Numeric:
                return Value(v.toDecimal(d.scale));
            case FieldType::Float:
                return Value(v.toDouble());
            case FieldType::Date: {
                const QDate x = v.toDate();
                // A result that is not a valid date is stored as null, as setAsDate does; times
                // and timestamps follow the same rule.
                return x.isValid() ? Value(x) : Value();
            }
            case FieldType::Time: {
                const QTime x = v.toTime();
                return x.isValid() ? Value(x) : Value();
            }
            case FieldType::Timestamp: {
                const QDateTime x = v.toDateTime();
                return x.isValid() ? Value(x) : Value();
            }
            case FieldType::Blob:
            case FieldType::Bytes:
                return Value(v.toBytes());
            case FieldType::Boolean:
                return Value(v.toBool());
            default:
                return v;
        }
    } catch (const Error& e) {
        throw Error(QStringLiteral("Campo %1: %2").arg(d.name, e.message()));
    }
}

void Table::setFieldValue(int index, const Value& value) {
    if (!Editing() || editRow_ < 0)
        throw Error(QStringLiteral("A tabela %1 não está em inclusão nem em alteração").arg(tableName_));
    if (index < 0 || index >= FieldCount()) throw Error(QStringLiteral("Campo fora da faixa: %1").arg(index));
    if (index >= statementCount_)
        throw Error(QStringLiteral("O campo %1 é de consulta e não pode ser alterado").arg(FieldDefs(index).name));
    setBufferValue(editRow_, index, converted(index, value));
    // The changed column may be the key of a lookup, so the row's lookup fields are computed again
    // before the change is announced.
    computeLookups(editRow_);
    emit rowsChanged();
}

// A default excuses a null only on insert, where writeInsert leaves the column out and the server
// fills it. An update would write the null itself, so there the column must have a value.
void Table::checkRequired() const {
    for (const auto& c : columns_) {
        if (c.nullable) continue;
        // On insert, a column with a default gets it from the server.
        if (state_ == DataSetState::Insert && !c.defaultSource.trimmed().isEmpty()) continue;
        if (valueAt(editRow_, statementColumn(c.name)).isNull())
            throw Error(QStringLiteral("Campo '%1' deve ter um valor").arg(c.name));
    }
}

void Table::writeInsert() {
    QStringList cols, params;
    std::vector<Value> vals;
    for (const auto& c : columns_) {
        const Value& v = valueAt(editRow_, statementColumn(c.name));
        if (v.isNull()) continue;  // NULL or the column's default
        cols << ident(c.name);
        // Marks are numbered by the values kept, not by column: with A and C filled and B null,
        // the statement reads (A, C) VALUES (:P1, :P2).
        params << QStringLiteral(":P%1").arg(vals.size() + 1);
        vals.push_back(v);
    }
    if (!cmd_) cmd_ = std::make_unique<Query>(database(), &transaction());
    SetReplaceUnencodable(*cmd_, ReplaceUnencodable(*this));  // the caller's "?" for the row it writes
    // A row with no values has no column list to write, so the statement asks the server for its
    // defaults alone.
    if (cols.isEmpty()) {
        cmd_->setSql(QStringLiteral("INSERT INTO ") + ident(catalogName_) + QStringLiteral(" DEFAULT VALUES"));
    } else {
        cmd_->setSql(QStringLiteral("INSERT INTO ") + ident(catalogName_) + QStringLiteral(" (") +
                     cols.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES (") + params.join(QStringLiteral(", ")) +
                     QLatin1Char(')'));
        for (size_t i = 0; i < vals.size(); ++i) cmd_->ParamByName(QStringLiteral("P%1").arg(i + 1)).value = vals[i];
    }
    cmd_->ExecSQL();
}

void Table::writeUpdate() {
    QStringList sets;
    std::vector<Value> vals;
    for (const auto& c : columns_) {
        const int i = statementColumn(c.name);
        const Value& v = valueAt(editRow_, i);
        // Columns left alone are not written, so what another user has stored in them meanwhile is
        // not overwritten with older values.
        if (v == original_[size_t(i)]) continue;
        sets << ident(c.name) + QStringLiteral(" = :P%1").arg(vals.size() + 1);
        vals.push_back(v);
    }
    // Nothing changed, so nothing is sent. This comes before the key check, so an unchanged row
    // can be posted even in a table without a primary key.
    if (sets.isEmpty()) return;
    if (keyFields_.isEmpty())
        throw Error(QStringLiteral("A tabela %1 não tem chave primária: seus registros não podem ser alterados").arg(catalogName_));
    QStringList where;
    std::vector<Value> keys;
    for (const QString& k : keyFields_) {
        // The key comes from the row as it was before the edit. Changing ID from 5 to 8 gives SET
        // ID = :P1 WHERE ID = :K1 with 8 and 5; the new value would not find the row.
        const Value& v = original_[size_t(statementColumn(k))];
        if (v.isNull()) throw Error(QStringLiteral("Registro sem chave na tabela ") + catalogName_);
        where << ident(k) + QStringLiteral(" = :K%1").arg(keys.size() + 1);
        keys.push_back(v);
    }
    if (!cmd_) cmd_ = std::make_unique<Query>(database(), &transaction());
    SetReplaceUnencodable(*cmd_, ReplaceUnencodable(*this));  // the caller's "?" for the row it writes
    cmd_->setSql(QStringLiteral("UPDATE ") + ident(catalogName_) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                 QStringLiteral("\nWHERE ") + where.join(QStringLiteral(" AND ")));
    for (size_t i = 0; i < vals.size(); ++i) cmd_->ParamByName(QStringLiteral("P%1").arg(i + 1)).value = vals[i];
    for (size_t i = 0; i < keys.size(); ++i) cmd_->ParamByName(QStringLiteral("K%1").arg(i + 1)).value = keys[i];
    if (cmd_->ExecSQL() == 0)
        throw Error(QStringLiteral("O registro não foi encontrado na tabela %1: excluído ou alterado por outro usuário")
                        .arg(catalogName_));
}

// Reads the row again by its key, to show what the server put in it, such as defaults and values
// set by triggers.
void Table::refreshRow(int row) {
    if (keyFields_.isEmpty()) return;
    QStringList where;
    std::vector<Value> keys;
    for (const QString& k : keyFields_) {
        const Value& v = valueAt(row, statementColumn(k));
        // A key filled in by the server on insert is not known here, so the row cannot be found
        // and keeps its posted values.
        if (v.isNull()) return;
        where << ident(k) + QStringLiteral(" = :K%1").arg(keys.size() + 1);
        keys.push_back(v);
    }
    Query q(database(), &transaction());
    q.setSql(QStringLiteral("SELECT * FROM ") + ident(catalogName_) + QStringLiteral("\nWHERE ") +
             where.join(QStringLiteral(" AND ")));
    for (size_t i = 0; i < keys.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i + 1)).value = keys[i];
    q.Open();
    if (q.RecordCount() != 1 || q.FieldCount() != statementCount_) return;
    // Starting from the present values keeps the lookup fields, which lie after statementCount_
    // and are not in the fetched row.
    std::vector<Value> values = bufferRowValues(row);
    for (int i = 0; i < statementCount_; ++i) values[size_t(i)] = q.Fields(i).value();
    replaceBufferRow(row, std::move(values));
}

void Table::Post() {
    if (!Editing()) return;
    // The event runs before the check so that it can still fill in required fields.
    if (BeforePost) BeforePost(*this);
    checkRequired();
    if (state_ == DataSetState::Insert) writeInsert();
    else writeUpdate();
    // An error up to this point leaves state_, editRow_ and original_ untouched, so the row is
    // still being edited and Cancel can undo it in the buffer.
    transaction().CommitRetaining();
    const int row = editRow_;
    state_ = DataSetState::Browse;
    editRow_ = -1;
    original_.clear();
    try {
        refreshRow(row);
    } catch (const Error&) {
        // The row is written; it shows the values as they were posted.
    }
    computeLookups(row);
    emit rowsChanged();
    if (AfterPost) AfterPost(*this);
    // Left for last: following the master may reopen the table and replace its rows, and AfterPost
    // should still find the posted one.
    followMasterIfPending();
}

void Table::Cancel() {
    if (!Editing()) return;
    if (state_ == DataSetState::Insert) {
        state_ = DataSetState::Browse;
        removeBufferRow(editRow_);
        // Goes back to the row that was current before the insert; there may have been none, hence
        // the check.
        if (BookmarkValid(beforeInsert_)) GotoBookmark(beforeInsert_);
    } else {
        replaceBufferRow(editRow_, original_);
        state_ = DataSetState::Browse;
    }
    editRow_ = -1;
    original_.clear();
    emit rowsChanged();
    followMasterIfPending();
}

void Table::Delete() {
    requireActive("exclusão");
    // A row still being inserted is not on the server, so dropping it from the buffer is all there
    // is to delete.
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    // The edit is undone first, so that the key below is the stored one and not a value typed over
    // it. The current row is read after this, because Cancel may reopen the table for a waiting
    // master change.
    if (state_ == DataSetState::Edit) Cancel();
    const int row = currentBufferRow();
    if (row < 0) throw Error(QStringLiteral("Nenhum registro para excluir na tabela ") + tableName_);
    if (keyFields_.isEmpty())
        throw Error(QStringLiteral("A tabela %1 não tem chave primária: seus registros não podem ser excluídos").arg(catalogName_));
    QStringList where;
    std::vector<Value> keys;
    for (const QString& k : keyFields_) {
        const Value& v = valueAt(row, statementColumn(k));
        if (v.isNull()) throw Error(QStringLiteral("Registro sem chave na tabela ") + catalogName_);
        where << ident(k) + QStringLiteral(" = :K%1").arg(keys.size() + 1);
        keys.push_back(v);
    }
    Transaction& tr = transaction();
    try {
        // Runs inside the same try as the DELETE, so rows it removes through this table's
        // transaction, such as dependent ones, are committed together with the record.
        if (BeforeDelete) BeforeDelete(*this);
        if (!cmd_) cmd_ = std::make_unique<Query>(database(), &tr);
        cmd_->setSql(QStringLiteral("DELETE FROM ") + ident(catalogName_) + QStringLiteral("\nWHERE ") +
                     where.join(QStringLiteral(" AND ")));
        for (size_t i = 0; i < keys.size(); ++i) cmd_->ParamByName(QStringLiteral("K%1").arg(i + 1)).value = keys[i];
        if (cmd_->ExecSQL() == 0)
            throw Error(QStringLiteral("O registro não foi encontrado na tabela %1: excluído por outro usuário").arg(catalogName_));
        tr.CommitRetaining();
    } catch (...) {
        // What BeforeDelete wrote goes with the row or not at all.
        if (tr.InTransaction()) {
            try {
                // A failure of the rollback is swallowed so that the caller receives the first
                // error, which tells why the delete failed.
                tr.RollbackRetaining();
            } catch (...) {
            }
        }
        throw;
    }
    // The row leaves the buffer only after the commit, so a failed delete still shows it.
    removeBufferRow(row);
    emit rowsChanged();
}

}  // namespace fb
