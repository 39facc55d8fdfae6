#pragma once

// For the tests of the table-creating class: its text as a memo shows it,
// one of its functions, a table as the catalogue describes it, and the
// class's CriaTabelas or VerificaTabelas followed by the statement runner.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelotest {

// The line feed that opens a creation block becomes an empty line.
QStringList Mostrado(const QStringList& l);
// The lines of one function, from its head line to its closing "}".
QStringList Funcao(const QStringList& texto, const QString& cabeca);
// Each column's type, sub-type, precision, scale, length and NOT NULL; the
// primary key; each foreign key with its columns and referenced table;
// each index outside the constraints with its columns.
QStringList Catalogo(fb::Database& db, const QString& tabela);
// Each CriaTabela<T> of a missing table in list order, then
// CriaChavesEstrangeiras; the statements sent.
QStringList RodaClasse(fb::Database& destino, const QStringList& fonte, const QStringList& tabelas,
                       const QString& classe = QStringLiteral("TIbTabelas"));

}  // namespace pranchelotest
