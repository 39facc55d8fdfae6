/*
 * Routes each report through JanelaRelatorios2, and so through JanelaSobDemanda, which lets a
 * caller print without preparing the window first.
 */
#include "app/Triagemrelatorios2.h"

#include "app/JanelaSobDemanda.h"

TFrRelatorios2& JanelaRelatorios2() { return JanelaSobDemanda(FrRelatorios2); }

void ImprimeRelatAiNfLavrados(fb::Query* dados) { JanelaRelatorios2().ImprimeRelatAiNfLavrados(dados); }
void ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeCartaIntimacao(aiNfTe); }
void ImprimeTermoInicio(TParTermoIniFiscaliz termo) { JanelaRelatorios2().ImprimeTermoInicio(termo); }
