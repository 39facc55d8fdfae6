#pragma once

// The expected table layouts of tests/fixtures/schema (FORMAT.txt there) and
// the live catalogue written in the same form, for the tests that compare a
// created database with them.

#include "fb/Catalog.h"
#include "fb/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

struct TabelaEsperada {
    QString nome;
    QStringList pk;        // key columns in key order; empty when none
    bool gen = false;      // GEN_<nome> and PROC_GEN_<nome> exist
    QStringList colunas;   // one line per column, as the fixture writes it
};

// The blocks of a fixture file under tests/fixtures, in file order; empty
// when the file cannot be read.
std::vector<TabelaEsperada> LeEsquemaEsperado(const QString& fixture);

// One column of a table of the live catalogue as a fixture line:
// "<COL> <SQLTYPE> NULL|NOTNULL [DOMAIN=] [COLLATE=] [CHARSET=] [DEFAULT=]".
QString LinhaColuna(fb::Database& db, const QString& tabela, const fb::ColumnInfo& c);
// Every column of the table, in position order.
QStringList LinhasColunas(fb::Database& db, const QString& tabela);

// A column line cut after its NULL or NOTNULL word: name, type and nullness
// without the domain, collation, character set and default.
QString SemAtributos(const QString& linha);

}  // namespace testsupport
