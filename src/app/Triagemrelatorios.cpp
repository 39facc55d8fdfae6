/*
 * Gives access to one report window made on demand; after LiberaJanelaRelatorios clears the
 * pointer, the next report builds another.
 */
#include "app/Triagemrelatorios.h"

#include "app/JanelaSobDemanda.h"

TFrRelatorios& JanelaRelatorios() { return JanelaSobDemanda(FrRelatorios); }

void LiberaJanelaRelatorios() {
    delete FrRelatorios;
    FrRelatorios = nullptr;
}

void ImprimeAiNfTe(TInfCadAiNfTe aiNfTe) { JanelaRelatorios().ImprimeCapaProcesso(aiNfTe); }
