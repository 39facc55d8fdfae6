#pragma once

// Small readers and writers the database tests share: a row with only its
// required columns, and what a second connection sees of a table and its
// key generator (only committed work counts there).

#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

namespace linhasteste {

// Runs the statement and commits it.
inline void Executa(fb::Database& db, const QString& sql) {
    fb::Transaction tr(db);
    tr.StartTransaction();
    db.ExecuteImmediate(sql, &tr);
    tr.Commit();
}

// A row whose CODIGO (when the table has one) and every other required
// column take n (a number, a text or a day of January 2020); a table with
// neither gets n in its first column.
inline void Insere(fb::Database& db, const QString& tabela, int n) {
    QStringList colunas, valores;
    const std::vector<fb::ColumnInfo> todas = fb::catalog::Columns(db, tabela);
    for (const fb::ColumnInfo& c : todas) {
        // A table with neither gets its first column.
        const bool primeira = &c == &todas.front() && std::none_of(todas.begin(), todas.end(), [](const fb::ColumnInfo& x) {
                                  return !x.nullable || x.name == QLatin1String("CODIGO");
                              });
        if (c.nullable && c.name != QLatin1String("CODIGO") && !primeira) continue;
        colunas << c.name;
        if (c.typeName == QLatin1String("DATE"))
            valores << QStringLiteral("'2020-01-%1'").arg(n % 28 + 1, 2, 10, QLatin1Char('0'));
        else if (c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR"))
            valores << QStringLiteral("'%1'").arg(n);
        else
            valores << QString::number(n);
    }
    Executa(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabela, colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
}

inline QString Valor(fb::Database& db, const QString& sql) {
    fb::Database outra(db.params());
    outra.Open();
    QString r;
    {
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        r = q.Eof() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString();
        q.Close();
    }
    outra.Close();
    return r;
}

// GEN_<tabela>'s value, "-" when the generator does not exist.
inline QString Gen(fb::Database& db, const QString& tabela) {
    if (!fb::catalog::GeneratorExists(db, QStringLiteral("GEN_") + tabela)) return QStringLiteral("-");
    return Valor(db, QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(tabela));
}

inline void PoeGen(fb::Database& db, const QString& tabela, int n) {
    Executa(db, QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(tabela).arg(n));
}

// "<rows> linhas, gen <value>" as a second connection sees them.
inline QString Estado(fb::Database& db, const QString& tabela) {
    return Valor(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela) + QStringLiteral(" linhas, gen ") +
           Gen(db, tabela);
}

// The text of what f raised, "<nada lançado>" when it raised nothing.
inline QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nada lançado>");
}

}  // namespace linhasteste
