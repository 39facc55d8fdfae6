#pragma once

#include "db/schema/TableDef.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace schema {

// A domain and the statement that creates it.
struct DomainDef {
    const char* name;
    const char* sql;
};

// The text of one column inside CREATE TABLE, without the separating comma:
// name, type and NOT NULL, the NOT NULL placed before a COLLATE clause of the
// type text ("NOME VARCHAR(200) NOT NULL COLLATE WIN_PTBR").
QString ColumnText(const ColumnDef& c);
// CREATE TABLE as lines: "CREATE TABLE <name>", "(", one line per column
// (each but the last with its comma), ");".
QStringList CreateTableLines(const TableDef& t);
// "ALTER TABLE <name> ADD PRIMARY KEY ( <col>, <col> )"; empty without a key.
QString PrimaryKeyText(const TableDef& t);

// The definition named `name` (upper case compared) in the first list that
// holds it, or nullptr.
const TableDef* FindTable(std::initializer_list<const std::vector<TableDef>*> lists, const QString& name);

// Switches the forced writes of a database on or off through an attachment
// of its own; connections opened afterwards work in the new mode, a
// connection already open keeps the mode it was opened with. A new database
// is built with them off (hundreds of DDL commits would otherwise each wait
// for the disk) and gets them back before it is handed out.
void SetForcedWrites(const fb::ConnectParams& params, bool on);

// Creates schema objects on one connection and one of its transactions.
// Every step is committed before the next one starts, so that a failure
// never leaves earlier work waiting for somebody else's commit; the
// transaction is running again when a call returns.
class SchemaBuilder {
public:
    using Lookup = std::function<const TableDef*(const QString& name)>;

    SchemaBuilder(fb::Database& db, fb::Transaction& tr);

    // CREATE TABLE, its primary key and, when the table has one, its key
    // generator GEN_<name> with the procedure PROC_GEN_<name>. A generator or
    // procedure that already exists (left behind by a table dropped alone)
    // is kept as it is.
    void CreateTable(const TableDef& t);

    // The same as one unit: the table, its key, generator and key procedure
    // in one transaction, committed at the end. On a failure everything of
    // the unit is rolled back, the transaction starts again and the failure
    // travels on: the table is either whole or not there, and a later call
    // creates it whole. Work pending in the transaction before the call is
    // committed first.
    void CreateTableUnit(const TableDef& t);

    // Creates the domains of the list that the database does not hold yet
    // (all of them when onlyMissing is false), in list order. Returns the
    // names created.
    QStringList CreateDomains(const std::vector<DomainDef>& domains, bool onlyMissing = true);

    // Creates, in list order, every table of `expected` that the database
    // does not hold. A name for which `lookup` has no definition raises
    // before anything is created. Returns the names created.
    QStringList CreateMissingTables(const QStringList& expected, const Lookup& lookup);
    // The same, each table created as one unit (CreateTableUnit).
    QStringList CreateMissingTableUnits(const QStringList& expected, const Lookup& lookup);

    // Commits the transaction and starts it again.
    void Commit();

private:
    std::vector<const TableDef*> Missing(const QStringList& expected, const Lookup& lookup);

    fb::Database& db_;
    fb::Transaction& tr_;
};

}  // namespace schema
