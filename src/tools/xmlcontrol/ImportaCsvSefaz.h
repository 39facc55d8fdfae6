#pragma once

// The imports of the tax authority's CSV files: the key lists (entries into
// A1_CHAVESXML_1, exits into A2_CHAVESXML_2) and the spreadsheets (entries
// into A131_PLAN_SEFAZ_ENT, exits into A135_PLAN_SEFAZ_SAI).
//
// A file is read whole through text::SeparaLinhas, as UTF-8 when it is
// valid UTF-8 or starts with its byte-order mark, else as cp1252; its lines
// are whole lines without their line ends, the first one a header that is
// skipped; fields are split at ";" as SeparaTexto splits them. Every line is
// checked before it is written and a bad one is refused with its number and
// reason while the others go on: a line holding a NUL byte, and a last line
// without its end whose last field taken runs to the end of the file (cut
// there, it may have lost its tail). A last line without its end whose
// fields taken all closed with a ";" is read, and named in the summary.
// The run is one transaction with a savepoint per written line, each row
// through one statement prepared once with typed values, committed in chunks
// and at the end; nothing is asked or shown during the run.

#include "text/LeitorLinhas.h"

#include <QString>
#include <QStringList>

namespace miraduto {

class Tdmarquivos;

enum class CsvSefaz { ChavesEntradas, ChavesSaidas, PlanilhaEntradas, PlanilhaSaidas };

// The file's lines as text::SeparaLinhas gave them with their bytes as they
// are (EntregaUtf8::ComoEstao), header included, decoded as the file's
// encoding.
QStringList LinhasCsvSefaz(const text::TextoLido& lido);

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

// The closing message: read, already present, imported and refused counts,
// then each refused line, then what the reading found.
QString TextoResumoCsvSefaz(const ResultadoCsvSefaz& r);

// Lines written between two commits.
constexpr int LinhasPorConfirmacao = 1000;

// Imports the lines (header first) under the establishment's CNPJ; leitura
// is what the reading of the file found. A key already in the target table,
// under any CNPJ or month, is counted as already present and left as it is.
// Failures other than a line's own (the connection lost) pass on; what was
// committed before stays.
ResultadoCsvSefaz ImportaCsvSefaz(Tdmarquivos& m, CsvSefaz tipo, const QStringList& linhas,
                                  const text::RelatorioLeitura& leitura, const QString& cnpj);

}  // namespace miraduto
