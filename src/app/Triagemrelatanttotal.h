#pragma once

// Report facades of the total-anticipation reports, on the two report
// windows (Triagemrelatorios, Triagemrelatorios2). Each report's facade comes
// with that report.

namespace fb {
class Query;
}

// The retired printed list: shows only the notice of the new routine.
void ImprimeRelatAntecObsoleto(fb::Query* dados);
