#pragma once

// The data-module text: a data module that finds the tables its database
// lacks and creates them with the structure of the listed tables, with the
// AjustaTabela methods when asked; source and header.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelo {

// Each column's type is its DDL text (VARCHAR( 40 ), NUMERIC( 16, 2 ) ...);
// no NOT NULL and no key are written. Raises, leaving both lists empty, for
// a table the catalogue does not hold.
void TextoDataModule(fb::Database& db, const QStringList& tabelas, const QString& dm, bool ajustaTabelas,
                     QStringList& fonte, QStringList& cabecalho);

}  // namespace pranchelo
