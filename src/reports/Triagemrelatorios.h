#pragma once

// Report facades of the first report window: callers reach TFrRelatorios
// only through these free functions. The window is created on first use
// with the application as owner; some reports free it again afterwards.
// Each report's facade comes with that report.

#include "reports/TFrRelatorios.h"

// FrRelatorios, created when empty.
TFrRelatorios& JanelaRelatorios();
// Destroys FrRelatorios and empties the global.
void LiberaJanelaRelatorios();

// Runs a report on FrRelatorios and frees the window after it returns; with
// sempre the window is freed also when the report fails (the failure then
// travels on).
template <class F>
void RelatorioLiberado(bool sempre, F&& relatorio) {
    TFrRelatorios& janela = JanelaRelatorios();
    try {
        relatorio(janela);
    } catch (...) {
        if (sempre) LiberaJanelaRelatorios();
        throw;
    }
    LiberaJanelaRelatorios();
}

// The process cover of the document, on FrRelatorios (kept).
void ImprimeAiNfTe(TInfCadAiNfTe aiNfTe);

// The entry-note items with the signature placed by numero; the window is
// freed afterwards, also when the report fails.
void ImprimeItensEntrada(fb::Query* dados, int numero);
// Daily card sales against ECF and note sales (kept).
void ImprimeComparativoTefEcfNf(fb::Query* dados);
// Report 21, entry notes from other UFs, for the year text (kept); the
// signature code the screen passes is not used.
void ImprimeNotasOutrasUfs(fb::Query* dados, const QString& ano, int assinatura = 0);
