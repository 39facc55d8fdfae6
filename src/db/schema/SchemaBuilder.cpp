#include "db/schema/SchemaBuilder.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>


namespace schema {

QString ColumnText(const ColumnDef& c) {
    QString type = QString::fromLatin1(c.type).trimmed();
    if (c.notNull) {
        static const QRegularExpression collate(QStringLiteral("\\s+COLLATE\\s"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = collate.match(type);
        if (m.hasMatch())
            type.insert(m.capturedStart(), QStringLiteral(" NOT NULL"));
        else
            type += QStringLiteral(" NOT NULL");
    }
    return QString::fromLatin1(c.name) + QLatin1Char(' ') + type;
}

QStringList CreateTableLines(const TableDef& t) {
    QStringList lines;
    lines << QStringLiteral("CREATE TABLE ") + QString::fromLatin1(t.name) << QStringLiteral("(");
    for (size_t i = 0; i < t.columns.size(); ++i)
        lines << ColumnText(t.columns[i]) + (i + 1 < t.columns.size() ? QStringLiteral(",") : QString());
    lines << QStringLiteral(");");
    return lines;
}

QString PrimaryKeyText(const TableDef& t) {
    if (t.primaryKey.empty()) return {};
    QStringList cols;
    for (const char* c : t.primaryKey) cols << QString::fromLatin1(c);
    return QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY ( %2 )").arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(", ")));
}

const TableDef* FindTable(std::initializer_list<const std::vector<TableDef>*> lists, const QString& name) {
    const QString wanted = name.trimmed().toUpper();
    for (const auto* list : lists) {
        if (!list) continue;
        for (const TableDef& t : *list)
            if (QString::fromLatin1(t.name).toUpper() == wanted) return &t;
    }
    return nullptr;
}

void SetForcedWrites(const fb::ConnectParams& params, bool on) {
    fb::ConnectParams p = params;
    p.forcedWrites = on ? 1 : 0;
    fb::Database d(p);
    d.Open();
    d.Close();
}

SchemaBuilder::SchemaBuilder(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

void SchemaBuilder::Commit() {
    tr_.Commit();
    tr_.StartTransaction();
}

void SchemaBuilder::RunUnit(const QStringList& statements, int lockTimeout) {
    tr_.EnsureStarted();
    Commit();
    // A unit that may wait for other connections runs on a transaction of
    // its own that waits at most lockTimeout seconds.
    fb::Transaction own(db_);
    own.LockTimeout = lockTimeout;
    fb::Transaction& t = lockTimeout > 0 ? own : tr_;
    if (lockTimeout > 0) own.StartTransaction();
    try {
        fb::Query ibsql(db_, &t);
        ibsql.ParamCheck = false;
        for (const QString& sql : statements) {
            ibsql.setSql(sql);
            ibsql.ExecSQL();
            ibsql.Close();
        }
        t.Commit();
    } catch (...) {
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        if (!tr_.InTransaction()) tr_.StartTransaction();
        throw;
    }
    // Whatever runs next in tr_ starts after the unit.
    if (tr_.InTransaction()) tr_.Commit();
    tr_.StartTransaction();
}

bool SchemaBuilder::InUseElsewhere(const fb::Error& e) {
    // Another transaction's lock, waited for or met at once; a duplicate key
    // is the rows' own fault, not a use.
    if (const auto espera = fb::LockWaitOf(e); espera && !espera->duplicateKey) return true;
    if (e.sqlState() == QLatin1String("40001")) return true;
    const QString m = e.message();
    return m.contains(QLatin1String("lock time-out"), Qt::CaseInsensitive) ||
           m.contains(QLatin1String("is in use"), Qt::CaseInsensitive);
}

namespace {

QString GeneratorCreation(const QString& gen) { return QStringLiteral("CREATE GENERATOR \"%1\"").arg(gen); }

QString GeneratorSetting(const QString& gen, qint64 value) {
    return QStringLiteral("SET GENERATOR \"%1\" TO %2").arg(gen).arg(value);
}

QSet<QString> UpperNames(const QStringList& names) {
    QSet<QString> s;
    for (const QString& n : names) s.insert(n.trimmed().toUpper());
    return s;
}

QSet<QString> TablesWithPrimaryKey(fb::Database& db, fb::Transaction& tr) {
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATION_CONSTRAINTS "
                            "WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
    q.Open();
    QSet<QString> s;
    for (q.First(); !q.Eof(); q.Next()) s.insert(q.Fields(0).AsString().trimmed().toUpper());
    q.Close();
    return s;
}

// The highest value of a key of one integer column (0 for an empty table or
// a key of another shape).
qint64 HighestKey(fb::Database& db, fb::Transaction& tr, const TableDef& t) {
    if (t.primaryKey.size() != 1) return 0;
    const QString table = QString::fromLatin1(t.name);
    const QString column = QString::fromLatin1(t.primaryKey.front()).toUpper();
    bool integer = false;
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, table))
        if (c.name.trimmed().toUpper() == column)
            integer = c.typeName == QLatin1String("SMALLINT") || c.typeName == QLatin1String("INTEGER") ||
                      c.typeName == QLatin1String("BIGINT");
    if (!integer) return 0;
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
    q.Open();
    const qint64 m = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return m;
}

// The key column of every table whose primary key is one whole-number
// column (SMALLINT, INTEGER or BIGINT), in upper case, read from the
// catalogue in one statement.
QHash<QString, QString> IntegerKeyColumns(fb::Database& db, fb::Transaction& tr) {
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral(
        "SELECT RC.RDB$RELATION_NAME, MIN(S.RDB$FIELD_NAME), MIN(F.RDB$FIELD_TYPE), MIN(COALESCE(F.RDB$FIELD_SCALE, 0)) "
        "FROM RDB$RELATION_CONSTRAINTS RC "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
        "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME AND "
        "RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "GROUP BY RC.RDB$RELATION_NAME HAVING COUNT(*) = 1"));
    q.Open();
    QHash<QString, QString> keys;
    for (q.First(); !q.Eof(); q.Next()) {
        const int type = q.Fields(2).AsInteger();
        if ((type == 7 || type == 8 || type == 16) && q.Fields(3).AsInteger() == 0)
            keys.insert(q.Fields(0).AsString().trimmed().toUpper(), q.Fields(1).AsString().trimmed().toUpper());
    }
    q.Close();
    return keys;
}

QString Quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Each table of the list whose generator is among `generators` and whose
// primary key is the definition's one key column, of whole numbers, has its
// generator raised to the table's highest key when it is behind it (codes
// stored by a load whose generator setting never came, a program killed
// between the two). One statement per table reads the generator and the
// highest key above it, over the key's index: a generator that is not
// behind costs one probe of the index, not a reading of the table. The
// generator is moved up by the difference, never set, so that keys another
// connection draws meanwhile stay spent. Returns one line per generator
// raised.
QStringList RaiseGeneratorsBehind(fb::Database& db, fb::Transaction& tr, const std::vector<const TableDef*>& tables,
                                  const QSet<QString>& generators) {
    QStringList raised;
    std::vector<const TableDef*> candidates;
    for (const TableDef* t : tables)
        if (t->generator && t->primaryKey.size() == 1 &&
            generators.contains(Rotinasfirebird::NomeGenerator(QString::fromLatin1(t->name).toUpper())))
            candidates.push_back(t);
    if (candidates.empty()) return raised;
    const QHash<QString, QString> keys = IntegerKeyColumns(db, tr);
    fb::Query q(db, &tr);
    for (const TableDef* t : candidates) {
        const QString name = QString::fromLatin1(t->name).toUpper();
        const QString column = QString::fromLatin1(t->primaryKey.front()).toUpper();
        // A key of text, of another column or none at all: left as it is.
        if (keys.value(name) != column) continue;
        const QString gen = Rotinasfirebird::NomeGenerator(name);
        try {
            q.setSql(QStringLiteral("SELECT GEN_ID(%1, 0), (SELECT MAX(%2) FROM %3 WHERE %2 > GEN_ID(%1, 0)) "
                                    "FROM RDB$DATABASE")
                         .arg(Quoted(gen), Quoted(column), Quoted(name)));
            q.Open();
            const qint64 value = q.Fields(0).AsInt64();
            const bool behind = !q.Fields(1).IsNull();
            const qint64 highest = behind ? q.Fields(1).AsInt64() : value;
            q.Close();
            if (!behind || highest <= value) continue;
            q.setSql(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(Quoted(gen)).arg(highest - value));
            q.Open();
            const qint64 now = q.Fields(0).AsInt64();
            q.Close();
            raised << QStringLiteral("tabela %1: generator %2 estava em %3, atrás da maior chave (%4), e foi elevado a %5")
                          .arg(name, gen)
                          .arg(value)
                          .arg(highest)
                          .arg(now);
        } catch (const fb::Error& e) {
            q.Close();
            throw fb::Error(QStringLiteral("o generator %1 da tabela %2 não pôde ser comparado com a maior chave da tabela: %3")
                                .arg(gen, name, e.message()),
                            e.gdsCode(), e.sql(), e.sqlState());
        }
    }
    return raised;
}

QString KeyColumns(const TableDef& t) {
    QStringList cols;
    for (const char* c : t.primaryKey) cols << QString::fromLatin1(c);
    return QStringLiteral("( ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

}  // namespace

void SchemaBuilder::CreateTable(const TableDef& t) {
    tr_.EnsureStarted();
    const QString name = QString::fromLatin1(t.name);
    QStringList statements;
    statements << CreateTableLines(t).join(QLatin1Char('\n'));
    const QString pk = PrimaryKeyText(t);
    if (!pk.isEmpty()) statements << pk;
    if (t.generator) {
        // A generator or procedure left behind by a table dropped alone is
        // kept as it is.
        const QString gen = Rotinasfirebird::NomeGenerator(name);
        const QString proc = Rotinasfirebird::NomeProcedure(gen);
        if (!fb::catalog::GeneratorExists(db_, gen))
            statements << GeneratorCreation(gen) << GeneratorSetting(gen, t.generatorStart);
        if (!fb::catalog::ProcedureExists(db_, proc))
            statements << Rotinasfirebird::TextoProcedureGenerator(gen, t.chave64);
    }
    RunUnit(statements);
}

QStringList SchemaBuilder::CompleteTables(const std::vector<const TableDef*>& tables) {
    QStringList done;
    if (tables.empty()) return done;
    tr_.EnsureStarted();
    const QSet<QString> withKey = TablesWithPrimaryKey(db_, tr_);
    const QSet<QString> generators = UpperNames(fb::catalog::GeneratorNames(db_));
    const QSet<QString> procedures = UpperNames(fb::catalog::ProcedureNames(db_));
    for (const TableDef* t : tables) {
        const QString name = QString::fromLatin1(t->name).toUpper();
        QStringList statements, made, lacking;
        if (!t->primaryKey.empty() && !withKey.contains(name)) {
            // A table made by this definition and cut short before its key
            // has the definition's columns, the key's NOT NULL; any other is
            // in another layout, left as it is (an older one is brought
            // forward, key and all, by its adaptation).
            QSet<QString> columns, notNull, defined;
            for (const fb::ColumnInfo& c : fb::catalog::Columns(db_, name)) {
                columns.insert(c.name.trimmed().toUpper());
                if (!c.nullable) notNull.insert(c.name.trimmed().toUpper());
            }
            for (const ColumnDef& c : t->columns) defined.insert(QString::fromLatin1(c.name).toUpper());
            bool holdsKey = columns == defined;
            for (const char* c : t->primaryKey) holdsKey = holdsKey && notNull.contains(QString::fromLatin1(c).toUpper());
            if (!holdsKey) continue;
            statements << PrimaryKeyText(*t);
            made << QStringLiteral("chave primária ") + KeyColumns(*t);
            lacking << QStringLiteral("sem a chave primária ") + KeyColumns(*t);
        }
        if (t->generator) {
            const QString gen = Rotinasfirebird::NomeGenerator(name);
            const QString proc = Rotinasfirebird::NomeProcedure(gen);
            if (!generators.contains(gen)) {
                const qint64 start = std::max<qint64>(t->generatorStart, HighestKey(db_, tr_, *t));
                statements << GeneratorCreation(gen) << GeneratorSetting(gen, start);
                made << QStringLiteral("generator %1 (em %2)").arg(gen).arg(start);
                lacking << QStringLiteral("sem o generator ") + gen;
            }
            if (!procedures.contains(proc)) {
                statements << Rotinasfirebird::TextoProcedureGenerator(gen, t->chave64);
                made << QStringLiteral("procedure ") + proc;
                lacking << QStringLiteral("sem a procedure ") + proc;
            }
        }
        if (statements.isEmpty()) continue;
        try {
            RunUnit(statements, CompletionLockTimeout);
        } catch (const fb::Error& e) {
            if (InUseElsewhere(e)) {
                // Another connection writes the table: completed at a later
                // check, as nothing of the unit was done.
                done << QStringLiteral("tabela %1 incompleta (%2): em uso por outra conexão; será completada numa "
                                       "próxima abertura")
                            .arg(name, lacking.join(QStringLiteral(", ")));
                continue;
            }
            throw fb::Error(QStringLiteral("a tabela %1 está incompleta (%2) e não pôde ser completada: %3")
                                .arg(name, lacking.join(QStringLiteral(", ")), e.message()),
                            e.gdsCode(), e.sql(), e.sqlState());
        }
        done << QStringLiteral("tabela %1 completada: ").arg(name) + made.join(QStringLiteral(", "));
    }
    // A generator made just now starts at its table's highest key; one that
    // was there is raised to it when it is behind.
    done << RaiseGeneratorsBehind(db_, tr_, tables, generators);
    return done;
}

QStringList SchemaBuilder::CreateDomains(const std::vector<DomainDef>& domains, bool onlyMissing) {
    QStringList created;
    tr_.EnsureStarted();
    for (const DomainDef& d : domains) {
        const QString name = QString::fromLatin1(d.name);
        if (onlyMissing && fb::catalog::DomainExists(db_, name)) continue;
        fb::Query ibsql(db_, &tr_);
        ibsql.ParamCheck = false;
        ibsql.SQL() << QString::fromLatin1(d.sql);
        ibsql.ExecSQL();
        ibsql.Close();
        Commit();
        created << name;
    }
    return created;
}

QStringList SchemaBuilder::CreateMissingTables(const QStringList& expected, const Lookup& lookup, QStringList* completed) {
    tr_.EnsureStarted();
    const QSet<QString> found = UpperNames(fb::catalog::TableNames(db_));
    std::vector<const TableDef*> todo, present;
    for (const QString& name : expected) {
        const TableDef* def = lookup(name);
        if (!def) throw fb::Error(QStringLiteral("Tabela sem definição: ") + name);
        (found.contains(name.trimmed().toUpper()) ? present : todo).push_back(def);
    }
    const QStringList done = CompleteTables(present);
    if (completed) *completed = done;
    QStringList created;
    for (const TableDef* def : todo) {
        CreateTable(*def);
        created << QString::fromLatin1(def->name);
    }
    return created;
}

}  // namespace schema
