#pragma once

// A new audit database for the tests of the procedure texts: created once per
// test process by the audit schema builder, with a program folder of its own
// (the builders save their texts under its "tmp").

#include "db/audit/TInfCmdSql.h"
#include "fb/Database.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace procaud {

using Linha = QMap<QString, QString>;

// Creates the database on the first call.
fb::Database& Db();
// The temporary program folder (created on the first call, without a database).
QString PastaPrograma();
// Runs one statement and commits.
void Exec(const QString& sql);
// Empties the tables, in order.
void Limpa(const QStringList& tabelas);
// Runs the record's creation text as one command.
void Instala(const TInfCmdSqlProced& p);
// The rows of a select, each column by name in its text form (NULL as "<null>").
std::vector<Linha> Linhas(const QString& sql);
// The row whose column `coluna` reads `valor`, or an empty map.
Linha Procura(const std::vector<Linha>& linhas, const QString& coluna, const QString& valor);

}  // namespace procaud

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }
