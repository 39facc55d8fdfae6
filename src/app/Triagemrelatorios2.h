#pragma once

// Report facades of the second report window: callers reach TFrRelatorios2
// only through these free functions. The window is created on first use with
// the application as owner and kept for later reports. Each report's facade
// comes with that report.

#include "reports/TFrRelatorios2.h"

// FrRelatorios2, created when empty.
TFrRelatorios2& JanelaRelatorios2();

void ImprimeRelatAiNfLavrados(fb::Query* dados);
void ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe);
void ImprimeTermoInicio(TParTermoIniFiscaliz termo);
