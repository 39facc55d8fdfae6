#pragma once

// Report facades of the total-anticipation reports, on the two report
// windows (Triagemrelatorios, Triagemrelatorios2). Each report's facade comes
// with that report.

#include <QString>

namespace fb {
class Query;
}
class QString;
class TListaResAntTotal;

// The retired printed list: shows only the notice of the new routine.
void ImprimeRelatAntecObsoleto(fb::Query* dados);

// Report 31, the total statement month by month (walked).
void ImprimeResumoMensalAntTotal(const TListaResAntTotal& lista, const QString& ano);
// Report 32, item by item over the year's notes (first window, kept).
void ImprimeCalculosItensAntTotal(fb::Query* dados, const QString& ano);
// Report 32, one note item by item; the number the screen passes is not used.
void ImprimeCalculosItensAntTotalNovo(fb::Query* dados, int numero = 0);
// Report 33; the number the screen passes is not used.
void ImprimeTotaisPorNotaAntTotal(fb::Query* dados, const QString& ano, int numero = 0);
// Anticipation due, paid and to pay per month (kept; number 32 passed, not used).
void ImprimeApagarDaesAntTotal(fb::Query* dados);
// Report 34, DAEs paid and accepted; the window is freed afterwards. The
// signature code the screen passes is not used.
void ImprimeDaesAcatadosAntTotal(fb::Query* dados, const QString& ano, int assinatura = 0);
// Report 35, items with ICMS-ST retained at origin; the window is freed
// afterwards. The signature code the screen passes is not used.
void ImprimeRetidosOrigemAntTotal(fb::Query* dados, const QString& ano, int assinatura = 0);
// Report 38, MVAs applied; the window is freed afterwards. The signature
// code the screen passes is not used.
void ImprimeMvasAplicadasAntTotal(const QString& ano, fb::Query* dados, int assinatura = 0);
