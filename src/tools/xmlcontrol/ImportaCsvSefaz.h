#pragma once

// The imports of the tax authority's CSV files: the key lists (entries into
// A1_CHAVESXML_1, exits into A2_CHAVESXML_2) and the spreadsheets (entries
// into A131_PLAN_SEFAZ_ENT, exits into A135_PLAN_SEFAZ_SAI).
//
// A file is read whole, as UTF-8 when it is valid UTF-8 or starts with its
// byte-order mark, else as cp1252; its lines are whole lines without their
// line ends, the first one a header that is skipped; fields are split at ";"
// as SeparaTexto splits them. Every line is checked before it is written and
// a bad one is refused with its number and reason while the others go on.
// The run is one transaction with a savepoint per written line, each row
// through one statement prepared once with typed values, committed in chunks
// and at the end; nothing is asked or shown during the run.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace miraduto {

class Tdmarquivos;

enum class CsvSefaz { ChavesEntradas, ChavesSaidas, PlanilhaEntradas, PlanilhaSaidas };

// The file's lines, header included, without line ends (CR LF, LF or CR);
// no empty line after the last line end.
QStringList LinhasCsvSefaz(const QByteArray& conteudo);

struct ResultadoCsvSefaz {
    int lidos = 0;
    int jaExistiam = 0;
    int importados = 0;
    // "linha <n>: <reason>", n counted from 1 with the header as line 1.
    QStringList recusadas;
};

// The closing message: read, already present, imported and refused counts,
// then each refused line.
QString TextoResumoCsvSefaz(const ResultadoCsvSefaz& r);

// Lines written between two commits.
constexpr int LinhasPorConfirmacao = 1000;

// Imports the lines (header first) under the establishment's CNPJ. A key
// already in the target table, under any CNPJ or month, is counted as
// already present and left as it is. Failures other than a line's own
// (the connection lost) pass on; what was committed before stays.
ResultadoCsvSefaz ImportaCsvSefaz(Tdmarquivos& m, CsvSefaz tipo, const QStringList& linhas, const QString& cnpj);

}  // namespace miraduto
