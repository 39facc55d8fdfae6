#pragma once

// Report facades of the partial-anticipation reports, on the two report
// windows (Triagemrelatorios, Triagemrelatorios2). Each report's facade comes
// with that report.

#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "reports/Triagemrelatanttotal.h"

class TListaResAntParc;

// Report 41, the partial statement month by month (its display list built).
void ImprimeResumoMensalAntParcial(const TListaResAntParc& lista, const QString& ano);
// Report 42, item by item over the year's notes (first window, kept).
void ImprimeCalculosItensAntParcial(fb::Query* dados, const QString& ano);
// Report 42, one note item by item.
void ImprimeCalculosItensAntParcialNovo(fb::Query* dados);
// Report 43.
void ImprimeTotaisPorNotaAntParcial(fb::Query* dados, const QString& ano);

// Anticipation due, paid and to pay per month (kept; number 42 passed, not used).
void ImprimeApagarDaesAntParcial(fb::Query* dados);
// Report 44, DAEs paid and accepted (kept); the signature code the screen
// passes is not used.
void ImprimeDaesAcatadosAntParcial(fb::Query* dados, const QString& ano, int assinatura = 0);
