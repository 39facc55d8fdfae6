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
// Work pending in the transaction when a call starts is committed first; the
// transaction is running again when a call returns, also after a failure.
class SchemaBuilder {
public:
    using Lookup = std::function<const TableDef*(const QString& name)>;

    SchemaBuilder(fb::Database& db, fb::Transaction& tr);

    // CREATE TABLE, its primary key and, when the table has one, its key
    // generator GEN_<name> (at the definition's start value) with the
    // procedure PROC_GEN_<name>, as one unit: all in one transaction,
    // committed at the end. On a failure (or a program killed half-way)
    // nothing of the unit stays, and the failure travels on: the table is
    // either whole or not there, and a later call creates it whole. A
    // generator or procedure that already exists (left behind by a table
    // dropped alone) is kept as it is.
    void CreateTable(const TableDef& t);

    // Each table of the list that the database holds is checked in the
    // catalogue for what its definition gives beyond its columns: the
    // primary key, the generator and the key procedure. What is missing is
    // made, each table's part as one unit; a generator made for a table
    // that holds rows starts at its highest key. A table without its key
    // whose columns are not the definition's, or whose key columns take
    // NULL, is in another layout and is left as it is (an older one is
    // brought forward, key and all, by its adaptation). Returns one line per table completed, naming
    // it and what was made; raises, naming the table and what it lacks, when a part cannot
    // be made (rows that break the key), leaving that table as it was.
    // A table another connection is writing is not waited for longer than
    // CompletionLockTimeout seconds: nothing of its part is made, and a line
    // says it is left for a later check.
    // A generator the table already had, behind the highest key of a key of
    // one whole-number column (rows stored with their own codes by a program
    // killed before it set the generator), is raised to that key, with a line
    // naming the table, the generator, its value and the key; one at or past
    // it, or over a key of text, is left as it is, and none is ever lowered.
    // This reads the key's index from the generator's value up: a generator
    // that is not behind costs one probe of it.
    QStringList CompleteTables(const std::vector<const TableDef*>& tables);
    int CompletionLockTimeout = 2;

    // Creates the domains of the list that the database does not hold yet
    // (all of them when onlyMissing is false), in list order. Returns the
    // names created.
    QStringList CreateDomains(const std::vector<DomainDef>& domains, bool onlyMissing = true);

    // Creates, in list order, every table of `expected` that the database
    // does not hold, and completes the ones it holds (CompleteTables; the
    // lines go to `completed` when given). A name for which `lookup` has no
    // definition raises before anything is created. Returns the names
    // created.
    QStringList CreateMissingTables(const QStringList& expected, const Lookup& lookup, QStringList* completed = nullptr);

    // Commits the transaction and starts it again.
    void Commit();

private:
    // Runs the statements in one transaction and commits them: in tr_, or,
    // with a lock timeout, in a transaction of its own that waits at most
    // that many seconds for other connections. On a failure rolls them back,
    // leaves tr_ running and raises.
    void RunUnit(const QStringList& statements, int lockTimeout = 0);
    // Whether the failure is a wait for another connection given up.
    static bool InUseElsewhere(const fb::Error& e);

    fb::Database& db_;
    fb::Transaction& tr_;
};

}  // namespace schema
