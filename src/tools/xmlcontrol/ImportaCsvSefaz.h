#pragma once

// The imports of the tax authority's CSV files: the key lists (entries into
// A1_CHAVESXML_1, exits into A2_CHAVESXML_2) and the spreadsheets (entries
// into A131_PLAN_SEFAZ_ENT, exits into A135_PLAN_SEFAZ_SAI).
//
// A file is read through the record reading by the layout of its kind: the
// first line a heading, then a record a line, its fields cut at ";", each
// line decoded by what the reading found of it (UTF-8 or cp1252), each
// value taken by its form (a number of 2 places, a text measured against
// its column), a last line without its end read when the form of its last
// field shows it whole. Every record is checked before it is written and a
// bad one is refused with its line, field and reason while the others go
// on. The run is one transaction with a savepoint per written line, each row
// through one statement prepared once with typed values, committed in chunks
// and at the end; nothing is asked or shown during the run.

#include "fb/Value.h"
#include "text/LeitorRegistros.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace miraduto {

class Tdmarquivos;

enum class CsvSefaz { ChavesEntradas, ChavesSaidas, PlanilhaEntradas, PlanilhaSaidas };

// The layout a file of that kind is read by.
const text::LeiauteRegistros& LeiauteCsvSefaz(CsvSefaz tipo);

struct ResultadoCsvSefaz {
    int lidos = 0;
    int jaExistiam = 0;
    int importados = 0;
    // "linha <n>: <reason>", n counted from 1 with the header as line 1.
    QStringList recusadas;
    // What the reading found in a line read all the same: a last line
    // without its end.
    QStringList avisos;
};

// One record's values in the target table's column order.
struct LinhaCsvSefaz {
    int linha = 0;
    std::vector<fb::Value> valores;
};

// The records read and checked, without a database.
struct LeituraCsvSefaz {
    int lidos = 0;
    QList<LinhaCsvSefaz> linhas;
    QStringList recusadas;
    QStringList avisos;
};
LeituraCsvSefaz LeCsvSefaz(CsvSefaz tipo, const text::RegistrosLidos& lido, const QString& cnpj);

// The closing message: read, already present, imported and refused counts,
// then each refused line, then what the reading found.
QString TextoResumoCsvSefaz(const ResultadoCsvSefaz& r);

// Lines written between two commits.
constexpr int LinhasPorConfirmacao = 1000;

// Imports the records read under the establishment's CNPJ. A key already in
// the target table, under any CNPJ or month, is counted as already present
// and left as it is. Failures other than a line's own (the connection lost)
// pass on; what was committed before stays.
// The records are read one at a time from the reader as they are written,
// so that the memory held does not grow with the file.
ResultadoCsvSefaz ImportaCsvSefaz(Tdmarquivos& m, CsvSefaz tipo, text::LeitorRegistros& leitor, const QString& cnpj);

}  // namespace miraduto
