/*
 * Forwards calls to the second report window, which JanelaRelatorios2 fetches through the global
 * FrRelatorios2 and creates on demand. The facades hold no state of their own; they pass their
 * arguments on, dropping an unused one or adding a fixed report number where the window's method
 * takes it. Nothing here frees the window, so whatever state it holds carries over from one report
 * to the next.
 */
#include "reports/Triagemrelatorios2.h"

#include "common/JanelaSobDemanda.h"

TFrRelatorios2& JanelaRelatorios2() { return JanelaSobDemanda(FrRelatorios2); }

void ImprimeRelatAiNfLavrados(fb::Query* dados) { JanelaRelatorios2().ImprimeRelatAiNfLavrados(dados); }
void ImprimeCartaIntimacao(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeCartaIntimacao(aiNfTe); }
void ImprimeTermoInicio(TParTermoIniFiscaliz termo) { JanelaRelatorios2().ImprimeTermoInicio(termo); }
// The chosen kind's index the fiscal-action window passes is not used.
void ImprimeDivisoriaAnexoAntec(TInfAnexoProcAntec anexo, int /*numero*/) {
    JanelaRelatorios2().ImprimeDivisoriaAnexoAntec(anexo);
}
void ImprimeDivisoriaAnexo(TInfDivAnexoRels divisoria) { JanelaRelatorios2().ImprimeDivisoriaAnexo(divisoria); }
// The window's method takes these two arguments in the opposite order, the divider first and the
// document second.
void ImprimeDivisoriaAnexosProcesso(TInfCadAiNfTe aiNfTe, TInfCadDivisoriaAnexos divisoria) {
    JanelaRelatorios2().ImprimeDivisoriaAnexosProcesso(divisoria, aiNfTe);
}
void ImprimeViaContribuinte(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeViaContribuinte(aiNfTe); }
void ImprimeCopiaUnicaAutos(const QList<TInfCadAiNfTe>& lista) { JanelaRelatorios2().ImprimeCopiaUnicaAutos(lista); }
void ImprimeDteNaoCadastrado(const QString& cnpj) { JanelaRelatorios2().ImprimeDteNaoCadastrado(cnpj); }
void ImprimeTextoLivre(const QStringList& linhas) { JanelaRelatorios2().ImprimeTextoLivre(linhas); }
// The window's method has a different name here, so a search for ImprimeBatTefSn alone does not
// lead to the report.
void ImprimeBatTefSn(fb::Query* dados) { JanelaRelatorios2().PrnBatTefSnDetermAno(dados); }
void ImprimeRelatOrdensServico(fb::Query* dados) { JanelaRelatorios2().ImprimeRelatOrdensServico(dados); }
void ImprimeRelatOsContribuintes(fb::Query* dados) { JanelaRelatorios2().ImprimeRelatOsContribuintes(dados); }
// This facade and the next three differ in the kind of record and of anticipation; their numbers
// are 36 and 37 for the total one, 45 and 46 for the partial one.
void ImprimeAutosNotifAntTotal(fb::Query* dados, const QString& ano) {
    JanelaRelatorios2().ImprimeAutosNotifAntTotal(dados, ano, 36);
}
void ImprimeDenunciasEspAntTotal(fb::Query* dados, const QString& ano) {
    JanelaRelatorios2().ImprimeDenunciasEspAntTotal(dados, ano, 37);
}
void ImprimeAutosNotifAntParcial(fb::Query* dados, const QString& ano) {
    JanelaRelatorios2().ImprimeAutosNotifAntParcial(dados, ano, 45);
}
void ImprimeDenunciasEspAntParcial(fb::Query* dados, const QString& ano) {
    JanelaRelatorios2().ImprimeDenunciasEspAntParcial(dados, ano, 46);
}
void ImprimeCapaMidia(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeCapaMidia(aiNfTe); }
// Despite the near-identical name this is a separate report from ImprimeCapaMidia, not a second
// version of its layout call.
void ImprimeCapaMidia2(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeEtiquetaMidia(aiNfTe); }
void ImprimeTermoJuntadaMidia(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().ImprimeTermoJuntadaMidia(aiNfTe); }
void MostraDadosCapaProcesso(TInfCadAiNfTe aiNfTe) { JanelaRelatorios2().MostraDadosCapaProcesso(aiNfTe); }
