#pragma once

#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace fb {

class BoundCommand;
class Query;

// A column of a table as the system tables describe it.
struct ColumnInfo {
    QString name;
    int position = 0;
    QString typeName;   // SMALLINT, INTEGER, BIGINT, NUMERIC, DECIMAL, FLOAT, DOUBLE PRECISION,
                        // DATE, TIME, TIMESTAMP, CHAR, VARCHAR, BLOB, BOOLEAN
    int fieldType = 0;  // RDB$FIELD_TYPE
    int subType = 0;
    int length = 0;     // characters for CHAR/VARCHAR, bytes otherwise
    int precision = 0;
    int scale = 0;      // <= 0
    bool nullable = true;
    QString domain;     // empty for the engine's own RDB$nnn domains
    QString defaultSource;
    QString charset;
    QString collation;
    // The column's type as SQL text: "NUMERIC(16,2)", "VARCHAR(60)", ...
    QString sqlType() const;
};

struct IndexInfo {
    QString name;
    QString table;
    bool unique = false;
    bool primary = false;     // the index of the table's primary key
    bool descending = false;
    QStringList fields;
    QString expression;  // the source of a COMPUTED BY index, "(UPPER(NOME))"; empty otherwise
    bool active = true;
    bool constraint = false;  // backs a primary key, unique or foreign key constraint
};

// Catalogue look-ups; names are compared in upper case, as the engine keeps
// unquoted identifiers. System objects are left out.
namespace catalog {
// Tables only, no views, sorted by name; the system tables too when asked.
QStringList TableNames(Database& db, bool systemTables = false);
QStringList ViewNames(Database& db);
std::vector<ColumnInfo> Columns(Database& db, const QString& table);
// Columns of one table after another through one statement, prepared at
// the first table and kept: what Columns gives for each, without preparing
// its statement anew. Lives no longer than its connection.
class ColumnReader {
public:
    explicit ColumnReader(Database& db);
    ~ColumnReader();
    ColumnReader(const ColumnReader&) = delete;
    ColumnReader& operator=(const ColumnReader&) = delete;
    std::vector<ColumnInfo> Columns(const QString& table);

private:
    std::unique_ptr<Query> q_;
};

// What a value written into a column must fit: whether the column holds
// text (CHAR or VARCHAR) and its length (characters for text, bytes
// otherwise), as Columns gives them.
struct ColumnShape {
    QString name;
    bool text = false;
    int length = 0;
};
// The shapes of one table's columns after another through one statement,
// prepared at the first table and kept; lighter than ColumnReader, whose
// joins it leaves out. Lives no longer than its connection.
class ColumnShapeReader {
public:
    explicit ColumnShapeReader(Database& db);
    ~ColumnShapeReader();
    ColumnShapeReader(const ColumnShapeReader&) = delete;
    ColumnShapeReader& operator=(const ColumnShapeReader&) = delete;
    std::vector<ColumnShape> Shapes(const QString& table);

private:
    std::unique_ptr<BoundCommand> c_;
};

QStringList ColumnNames(Database& db, const QString& table);
QStringList DomainNames(Database& db);
QStringList GeneratorNames(Database& db);
QStringList ProcedureNames(Database& db);
QStringList TriggerNames(Database& db, const QString& table = {});
std::vector<IndexInfo> Indices(Database& db, const QString& table = {});
QStringList PrimaryKey(Database& db, const QString& table);
QString ProcedureSource(Database& db, const QString& name);

bool TableExists(Database& db, const QString& table);
bool ViewExists(Database& db, const QString& view);
bool ColumnExists(Database& db, const QString& table, const QString& column);
bool DomainExists(Database& db, const QString& domain);
bool GeneratorExists(Database& db, const QString& generator);
bool ProcedureExists(Database& db, const QString& procedure);
bool TriggerExists(Database& db, const QString& trigger);
bool IndexExists(Database& db, const QString& index);

// The current value of a generator (no increment).
int64_t GeneratorValue(Database& db, const QString& generator);
}  // namespace catalog

}  // namespace fb
