#pragma once

// The AjustaTabela methods: one per table, adding to a live database each
// column of the table's structure that it lacks.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelo {

// One declaration line per table, in list order.
void CriaDeclaracoesAjustaTabela(const QStringList& tabelas, QStringList& linhas);
// The definitions of the class's methods. Each column's type is its DDL
// text as the catalogue describes it (VARCHAR( 40 ), NUMERIC( 16, 2 ) ...),
// without NOT NULL, which a table holding rows would refuse.
void CriaFuncoesAjustaTabela(fb::Database& db, const QStringList& tabelas, const QString& classe, QStringList& linhas);

}  // namespace pranchelo
