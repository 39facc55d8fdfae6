#pragma once

// Report facades of the partial-anticipation reports, on the two report
// windows (Triagemrelatorios, Triagemrelatorios2). Each report's facade comes
// with that report.

#include "app/Triagemrelatorios.h"
#include "app/Triagemrelatorios2.h"
