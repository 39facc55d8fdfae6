#pragma once

// The files through which the NCM tree travels: the NCM tables text file
// (also read at start-up into an empty application database), the older
// "|" layouts of the CSV import and export and the list of sections. Each
// is a layout of the shared reader (common/NcmLeitorArquivos.h).

#include "common/NcmLeitorArquivos.h"

#include <QString>
#include <QStringList>

namespace NcmArquivos {

// NOVO_NCM_TABELAS_COMPLETO.TXT: "00001" to "00007", the seven tree tables.
const Leiaute& TabelasTexto();
// The older layout of "Importa tabelas NCM CSV": "0001" to "0005" and
// "00006", the single sub-position level, no COD_NCM above the sub-items.
const Leiaute& CsvAntigo();
// What "Importa" of " Export/Importa completo " reads: the export's codes,
// the line trimmed, its first five characters the code; "00004" goes to the
// single sub-position table, "00005" and any other code are skipped.
const Leiaute& CsvCompleto();
// ExportaNCM_Secoes.txt: a header line, then the five columns of a section
// separated by ";", each value in double quotes.
const Leiaute& ListaSecoes();

// Exporta_CAD_NCM_UNIFIC.csv: the unified table's code (at most ten
// characters, trimmed) and description; a first line "CODIGO|DESCRICAO", as
// the export writes it, is skipped.
const Leiaute& TabelaUnica();

// The tables the text file fills, in file order.
const QStringList& TabelasArvore();
// The tables the two CSV imports empty and fill, in this order.
const QStringList& TabelasCsv();
// Every table an NCM file of any of these layouts empties or fills: what an
// interrupted NCM import may have left rows in.
QStringList TabelasNcm();

}  // namespace NcmArquivos
