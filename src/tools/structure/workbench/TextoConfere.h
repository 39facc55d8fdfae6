#pragma once

// The structure-check text: every field of every user table of an open
// database as the expected list of a checking program (source and header),
// and the save of the two texts as a .cpp and .h pair with its guard.

#include "fb/Database.h"

#include <QString>
#include <QStringList>

namespace pranchelo {

// Fields in table order and, within a table, by field name.
void TextoConfereTabelas(fb::Database& db, QStringList& fonte, QStringList& cabecalho);

// True when the texts already carry the lines a save inserts.
bool TextoConfereJaSalvo(const QStringList& cabecalho);

// The source and header names of a chosen name: its extension replaced by
// ".cpp" and ".h" (added when it has none).
QString NomeFonteConfere(const QString& escolhido);
QString NomeCabecalhoConfere(const QString& escolhido);

// Inserts the include line into the source and the guard into the header
// (the header's name without folder and extension, then "H").
void PreparaTextosConfere(const QString& nomeCabecalho, QStringList& fonte, QStringList& cabecalho);

}  // namespace pranchelo
