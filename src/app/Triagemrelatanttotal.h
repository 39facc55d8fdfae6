#pragma once

// Report facades of the total-anticipation reports, on the two report
// windows (Triagemrelatorios, Triagemrelatorios2). Each report's facade comes
// with that report.

namespace fb {
class Query;
}
class QString;

// The retired printed list: shows only the notice of the new routine.
void ImprimeRelatAntecObsoleto(fb::Query* dados);

// Report 32, item by item over the year's notes (first window, kept).
void ImprimeCalculosItensAntTotal(fb::Query* dados, const QString& ano);
// Report 32, one note item by item; the number the screen passes is not used.
void ImprimeCalculosItensAntTotalNovo(fb::Query* dados, int numero = 0);
// Report 33; the number the screen passes is not used.
void ImprimeTotaisPorNotaAntTotal(fb::Query* dados, const QString& ano, int numero = 0);
