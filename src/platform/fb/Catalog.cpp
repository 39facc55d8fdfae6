/*
 * Answers questions about a database's schema by querying the engine's RDB$ system tables. Most
 * functions pass one SELECT to a shared helper, column0 for lists of names and exists for
 * yes-or-no questions, and each of these opens a Query of its own for that one call. ColumnReader
 * and ColumnShapeReader instead keep their statement between calls, so a loop over many tables
 * binds a new table name to the same statement. Names given by the caller are trimmed and put in
 * upper case before they are compared, and names read back are trimmed because the system tables
 * may pad them with blanks.
 */
#include "fb/Catalog.h"

#include "fb/BoundCommand.h"
#include "fb/Query.h"

namespace fb {
// Puts the type back together from the stored parts. The scale is kept as zero or negative and SQL
// writes it positive, so NUMERIC with precision 16 and scale -2 gives "NUMERIC(16,2)". A type with
// no size of its own, such as INTEGER or DATE, is returned as its bare name.
QString ColumnInfo::sqlType() const {
    if (typeName == QLatin1String("NUMERIC") || typeName == QLatin1String("DECIMAL"))
        return QStringLiteral("%1(%2,%3)").arg(typeName).arg(precision).arg(-scale);
    if (typeName == QLatin1String("CHAR") || typeName == QLatin1String("VARCHAR"))
        return QStringLiteral("%1(%2)").arg(typeName).arg(length);
    if (typeName == QLatin1String("BLOB")) return QStringLiteral("BLOB SUB_TYPE %1").arg(subType);
    return typeName;
}

}  // namespace fb

namespace fb::catalog {

namespace {

// Returns the first column of every row, trimmed. hasArg, not an empty arg, decides whether a
// parameter is bound, so an empty name still reaches a statement that expects one.
QStringList column0(Database& db, const QString& sql, const QString& arg = QString(), bool hasArg = false) {
    Query q(db);
    q.setSql(sql);
    if (hasArg) q.Params(0).setAsString(arg.trimmed().toUpper());
    q.setUniDirectional(true);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) out << q.Fields(0).AsString().trimmed();
    return out;
}

// Expects a SELECT COUNT(*), which gives exactly one row even when nothing matches; that is why
// the field is read without testing Eof. The second name is bound only when the statement has a
// second parameter.
bool exists(Database& db, const QString& sql, const QString& a, const QString& b = QString()) {
    Query q(db);
    q.setSql(sql);
    q.Params(0).setAsString(a.trimmed().toUpper());
    if (q.ParamCount() > 1) q.Params(1).setAsString(b.trimmed().toUpper());
    q.setUniDirectional(true);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Turns the numeric codes of RDB$FIELD_TYPE into SQL names. The three integer codes also store
// exact decimals: a negative scale makes them DECIMAL when the sub-type is 2 and NUMERIC
// otherwise. Code 8 with scale -2 and sub-type 1 is thus NUMERIC, while the same code with scale 0
// is INTEGER, however the column was declared.
QString typeName(int t, int sub, int scale) {
    switch (t) {
        case 7: return scale < 0 ? (sub == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC")) : QStringLiteral("SMALLINT");
        case 8: return scale < 0 ? (sub == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC")) : QStringLiteral("INTEGER");
        case 16: return scale < 0 ? (sub == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC")) : QStringLiteral("BIGINT");
        case 10: return QStringLiteral("FLOAT");
        case 27: return QStringLiteral("DOUBLE PRECISION");
        case 12: return QStringLiteral("DATE");
        case 13: return QStringLiteral("TIME");
        case 35: return QStringLiteral("TIMESTAMP");
        case 14: return QStringLiteral("CHAR");
        case 37: return QStringLiteral("VARCHAR");
        case 261: return QStringLiteral("BLOB");
        case 23: return QStringLiteral("BOOLEAN");
        default: return QStringLiteral("UNKNOWN(%1)").arg(t);
    }
}

}  // namespace

// A view is told from a table by its RDB$VIEW_BLR, which is null for tables; both kinds share
// RDB$RELATIONS.
QStringList TableNames(Database& db, bool systemTables) {
    if (systemTables)
        return column0(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                          "WHERE RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_NAME"));
    return column0(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 AND RDB$VIEW_BLR IS NULL "
                                      "ORDER BY RDB$RELATION_NAME"));
}

QStringList ViewNames(Database& db) {
    return column0(db, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 AND RDB$VIEW_BLR IS NOT NULL "
                                      "ORDER BY RDB$RELATION_NAME"));
}

// The order of the select list is a contract with Columns, which reads the fields by number from 0
// to 12; a column added in the middle shifts those numbers. The character set and collation are
// outer joins so that columns without them, such as integers, are not dropped. Collation ids are
// numbered within a character set, hence the join on both ids. A column's own null flag, default
// and collation win over those of its domain.
ColumnReader::ColumnReader(Database& db) : q_(std::make_unique<Query>(db)) {
    Query& q = *q_;
    q.setSql(QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, "
        "F.RDB$FIELD_LENGTH, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, "
        "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), RF.RDB$FIELD_SOURCE, "
        "COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE), CS.RDB$CHARACTER_SET_NAME, CO.RDB$COLLATION_NAME "
        "FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
        "LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
        "  AND CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) "
        "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
    q.setUniDirectional(true);
}

// Defined here because the header only declares Query, and unique_ptr needs the complete type to
// delete it.
ColumnReader::~ColumnReader() = default;

// Binds the table name and reads its columns in position order. A table that does not exist gives
// an empty vector, not an error.
std::vector<ColumnInfo> ColumnReader::Columns(const QString& table) {
    Query& q = *q_;
    q.Params(0).setAsString(table.trimmed().toUpper());
    q.Open();
    std::vector<ColumnInfo> out;
    for (; !q.Eof(); q.Next()) {
        ColumnInfo c;
        c.name = q.Fields(0).AsString().trimmed();
        c.position = q.Fields(1).AsInteger();
        c.fieldType = q.Fields(2).AsInteger();
        c.subType = q.Fields(3).AsInteger();
        // The length in characters is preferred and the length in bytes is the fallback. A
        // VARCHAR(60) in a four-byte character set is stored with 240 bytes and 60 characters, and
        // gives 60.
        c.length = q.Fields(5).IsNull() ? q.Fields(4).AsInteger() : q.Fields(5).AsInteger();
        c.precision = q.Fields(6).AsInteger();
        c.scale = q.Fields(7).AsInteger();
        // The null flag is 1 for NOT NULL, so the test is reversed here.
        c.nullable = q.Fields(8).AsInteger() == 0;
        QString dom = q.Fields(9).AsString().trimmed();
        // The engine creates a domain named RDB$ and a number for each column declared with a
        // plain type; only a domain that somebody named is reported.
        c.domain = dom.startsWith(QLatin1String("RDB$")) ? QString() : dom;
        c.defaultSource = q.Fields(10).AsString().trimmed();
        c.charset = q.Fields(11).AsString().trimmed();
        c.collation = q.Fields(12).AsString().trimmed();
        c.typeName = typeName(c.fieldType, c.subType, c.scale);
        // A scaled number can come without a recorded precision. The most digits its storage type
        // holds in full is used instead, so an INTEGER-based column with scale -2 becomes
        // NUMERIC(9,2) and not NUMERIC(0,2).
        if ((c.fieldType == 7 || c.fieldType == 8 || c.fieldType == 16) && c.scale < 0 && c.precision == 0)
            c.precision = c.fieldType == 7 ? 4 : (c.fieldType == 8 ? 9 : 18);
        out.push_back(c);
    }
    // Closes this table's result so that the next call can bind another name and open the same
    // query again.
    q.Close();
    return out;
}

// Builds a reader for one table and drops it, so a loop over many tables does better with a
// ColumnReader of its own.
std::vector<ColumnInfo> Columns(Database& db, const QString& table) { return ColumnReader(db).Columns(table); }

// Runs in the connection's default transaction. The COALESCE gives the same length rule as
// ColumnReader: characters where they are recorded, bytes otherwise.
ColumnShapeReader::ColumnShapeReader(Database& db)
    : c_(std::make_unique<BoundCommand>(
          db, db.DefaultTransaction(),
          QStringLiteral("SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
                         "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                         "WHERE RF.RDB$RELATION_NAME = ?"))) {}

ColumnShapeReader::~ColumnShapeReader() = default;

// The statement has no ORDER BY, so the shapes may come in any order; match them to columns by
// name, not by place.
std::vector<ColumnShape> ColumnShapeReader::Shapes(const QString& table) {
    std::vector<ColumnShape> out;
    // The row vector is reused for the next row, so what is needed is copied into out here.
    c_->EachRow({Value(table.trimmed().toUpper())}, [&out](const std::vector<Value>& l) {
        const int64_t tipo = l[1].toInt64();
        // CHAR (14) and VARCHAR (37), as typeName names them.
        out.push_back({l[0].toString().trimmed(), tipo == 14 || tipo == 37, int(l[2].toInt64())});
    });
    return out;
}

QStringList ColumnNames(Database& db, const QString& table) {
    QStringList out;
    for (const auto& c : Columns(db, table)) out << c.name;
    return out;
}

// The domains the engine makes for plain column types are not marked as system objects, so the
// flag alone would let them through; the test on the RDB$ prefix removes them.
QStringList DomainNames(Database& db) {
    return column0(db, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 "
                                      "AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$' ORDER BY RDB$FIELD_NAME"));
}

QStringList GeneratorNames(Database& db) {
    return column0(db, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 ORDER BY RDB$GENERATOR_NAME"));
}

QStringList ProcedureNames(Database& db) {
    return column0(db, QStringLiteral("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 ORDER BY RDB$PROCEDURE_NAME"));
}

// An empty table name lists the triggers of the whole database, including those that belong to no
// table.
QStringList TriggerNames(Database& db, const QString& table) {
    if (table.isEmpty())
        return column0(db, QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS "
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 ORDER BY RDB$TRIGGER_NAME"));
    return column0(db,
                   QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 "
                                  "AND RDB$RELATION_NAME = ? ORDER BY RDB$TRIGGER_NAME"),
                   table, true);
}

// The query gives one row per index segment, and the loop folds them into one IndexInfo per index.
// The primary key test stands in the join condition and not in the WHERE, so that other indices
// keep their rows with a null constraint name.
std::vector<IndexInfo> Indices(Database& db, const QString& table) {
    Query q(db);
    QString sql = QStringLiteral(
        "SELECT I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, COALESCE(I.RDB$UNIQUE_FLAG,0), S.RDB$FIELD_NAME, "
        "COALESCE(I.RDB$INDEX_TYPE,0), RC.RDB$CONSTRAINT_NAME, I.RDB$EXPRESSION_SOURCE, "
        "COALESCE(I.RDB$INDEX_INACTIVE,0), (SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS C "
        "WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
        "FROM RDB$INDICES I LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "LEFT JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "WHERE COALESCE(I.RDB$SYSTEM_FLAG,0) = 0");
    if (!table.isEmpty()) sql += QStringLiteral(" AND I.RDB$RELATION_NAME = ?");
    // The loop depends on this order: the rows of one index must be adjacent, and its fields must
    // come in key order.
    sql += QStringLiteral(" ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION");
    q.setSql(sql);
    if (!table.isEmpty()) q.Params(0).setAsString(table.trimmed().toUpper());
    q.setUniDirectional(true);
    q.Open();
    std::vector<IndexInfo> out;
    for (; !q.Eof(); q.Next()) {
        QString name = q.Fields(0).AsString().trimmed();
        // A change of name starts a new index. An index on (A, B) gives two rows: the first adds
        // the entry and field A, the second only appends B.
        if (out.empty() || out.back().name != name) {
            IndexInfo ii;
            ii.name = name;
            ii.table = q.Fields(1).AsString().trimmed();
            ii.unique = q.Fields(2).AsInteger() != 0;
            ii.descending = q.Fields(4).AsInteger() == 1;
            ii.primary = !q.Fields(5).IsNull();
            if (!q.Fields(6).IsNull()) ii.expression = q.Fields(6).AsString().trimmed();
            ii.active = q.Fields(7).AsInteger() == 0;
            ii.constraint = q.Fields(8).AsInt64() > 0;
            out.push_back(ii);
        }
        // An expression index has no segments; the outer join gives it a single row with a null
        // field name, and its fields stay empty.
        if (!q.Fields(3).IsNull()) out.back().fields << q.Fields(3).AsString().trimmed();
    }
    return out;
}

// The columns come in key order, which may differ from their order in the table; a table without a
// primary key gives an empty list.
QStringList PrimaryKey(Database& db, const QString& table) {
    return column0(db,
                   QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C "
                                  "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                  "WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME = ? "
                                  "ORDER BY S.RDB$FIELD_POSITION"),
                   table, true);
}

// A procedure that is not found gives a null string, and the source loses any blank lines at its
// two ends, because column0 trims what it reads.
QString ProcedureSource(Database& db, const QString& name) {
    QStringList l = column0(
        db, QStringLiteral("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?"), name, true);
    return l.isEmpty() ? QString() : l.first();
}

// Unlike TableNames, this does not filter on the system flag, so system tables are found too.
bool TableExists(Database& db, const QString& t) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NULL"), t);
}
bool ViewExists(Database& db, const QString& v) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL"), v);
}
// The parameters are bound in the order of the question marks: table first, then column.
bool ColumnExists(Database& db, const QString& t, const QString& c) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"), t, c);
}
// Also finds the engine's own RDB$ domains, which DomainNames leaves out.
bool DomainExists(Database& db, const QString& d) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = ?"), d);
}
bool GeneratorExists(Database& db, const QString& g) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), g);
}
bool ProcedureExists(Database& db, const QString& p) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?"), p);
}
bool TriggerExists(Database& db, const QString& t) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"), t);
}
bool IndexExists(Database& db, const QString& i) {
    return exists(db, QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"), i);
}

// GEN_ID with a step of 0 reads the value without moving it. The generator's name is an
// identifier, which cannot be passed as a parameter, so it has to become part of the statement's
// text.
int64_t GeneratorValue(Database& db, const QString& generator) {
    if (!GeneratorExists(db, generator)) throw Error(QStringLiteral("Gerador não encontrado: ") + generator);
    Query q(db);
    // The name was checked against the catalogue above.
    q.setSql(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator.trimmed().toUpper()));
    q.setUniDirectional(true);
    q.Open();
    return q.Fields(0).AsInt64();
}

}  // namespace fb::catalog
