#pragma once

// The source text that re-creates the tables of an open Firebird database in
// an Access database through an ADO command: one creating function per table
// and CriaTabelas, which calls them, as a header and a source list.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelo {

struct OpcoesTextoAccess {
    bool usandoDataModule = false;  // "Usando DataModule"
    QString nomeDataModule = QStringLiteral("dmdb");
    QString nomeClasse = QStringLiteral("TIbTabelas");
};

// The tables in list order (upper-cased; the system tables get their
// declaration and call, no block). The type words are the catalogue's own
// (LONG, VARYING ...), as the Jet engine's text takes them. Raises, writing
// nothing, for a table the catalogue does not hold under its upper-cased name
// and for a type code outside the field-type table.
void TextoCriaAccess(fb::Database& db, const QStringList& tabelas, const OpcoesTextoAccess& opcoes, QStringList& fonte,
                     QStringList& cabecalho);

}  // namespace pranchelo
