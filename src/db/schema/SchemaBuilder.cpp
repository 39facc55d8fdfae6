#include "db/schema/SchemaBuilder.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>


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

void SchemaBuilder::CreateTable(const TableDef& t) {
    fb::Query ibsql(db_, &tr_);
    ibsql.ParamCheck = false;
    tr_.EnsureStarted();

    ibsql.SQL() = CreateTableLines(t);
    ibsql.ExecSQL();
    ibsql.Close();
    Commit();

    const QString pk = PrimaryKeyText(t);
    if (!pk.isEmpty()) {
        ibsql.SQL().clear();
        ibsql.SQL() << pk;
        ibsql.ExecSQL();
        ibsql.Close();
        Commit();
    }

    if (t.generator) {
        // Commits after each of its statements and leaves the transaction
        // running again.
        Rotinasfirebird::CriaGenerator_Procedure2(ibsql, QString::fromLatin1(t.name), t.chave64);
    }
}

void SchemaBuilder::CreateTableUnit(const TableDef& t) {
    tr_.EnsureStarted();
    Commit();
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
            statements << QStringLiteral("CREATE GENERATOR \"%1\"").arg(gen)
                       << QStringLiteral("SET GENERATOR \"%1\" TO 0").arg(gen);
        if (!fb::catalog::ProcedureExists(db_, proc))
            statements << Rotinasfirebird::TextoProcedureGenerator(gen, t.chave64);
    }
    try {
        fb::Query ibsql(db_, &tr_);
        ibsql.ParamCheck = false;
        for (const QString& sql : statements) {
            ibsql.setSql(sql);
            ibsql.ExecSQL();
            ibsql.Close();
        }
        tr_.Commit();
    } catch (...) {
        if (tr_.InTransaction()) tr_.Rollback();
        tr_.StartTransaction();
        throw;
    }
    tr_.StartTransaction();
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

std::vector<const TableDef*> SchemaBuilder::Missing(const QStringList& expected, const Lookup& lookup) {
    tr_.EnsureStarted();
    QSet<QString> found;
    for (const QString& n : fb::catalog::TableNames(db_)) found.insert(n.toUpper());

    std::vector<const TableDef*> todo;
    for (const QString& name : expected) {
        if (found.contains(name.toUpper())) continue;
        const TableDef* def = lookup(name);
        if (!def) throw fb::Error(QStringLiteral("Tabela sem definição: ") + name);
        todo.push_back(def);
    }
    return todo;
}

QStringList SchemaBuilder::CreateMissingTables(const QStringList& expected, const Lookup& lookup) {
    QStringList created;
    for (const TableDef* def : Missing(expected, lookup)) {
        CreateTable(*def);
        created << QString::fromLatin1(def->name);
    }
    return created;
}

QStringList SchemaBuilder::CreateMissingTableUnits(const QStringList& expected, const Lookup& lookup) {
    QStringList created;
    for (const TableDef* def : Missing(expected, lookup)) {
        CreateTableUnit(*def);
        created << QString::fromLatin1(def->name);
    }
    return created;
}

}  // namespace schema
