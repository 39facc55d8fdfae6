/*
 * Owns the access to the first report window: the facades fetch it through JanelaRelatorios, which
 * fills the global FrRelatorios on demand.
 */
#include "reports/Triagemrelatorios.h"

#include "common/JanelaSobDemanda.h"

TFrRelatorios& JanelaRelatorios() { return JanelaSobDemanda(FrRelatorios); }

void LiberaJanelaRelatorios() {
    delete FrRelatorios;
    // The global has to be emptied, or the next JanelaRelatorios call would hand out the destroyed
    // window.
    FrRelatorios = nullptr;
}

void ImprimeAiNfTe(TInfCadAiNfTe aiNfTe) { JanelaRelatorios().ImprimeCapaProcesso(aiNfTe); }

void ImprimeItensEntrada(fb::Query* dados, int numero) {
    RelatorioLiberado(true, [&](TFrRelatorios& j) { j.ImprimeItensEntrada(dados, numero); });
}

void ImprimeComparativoTefEcfNf(fb::Query* dados) { JanelaRelatorios().ImprimeComparativoTefEcfNf(dados); }

void ImprimeNotasOutrasUfs(fb::Query* dados, const QString& ano, int /*assinatura*/) {
    JanelaRelatorios().ImprimeNotasOutrasUfs(dados, ano, 21);
}
