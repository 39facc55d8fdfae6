/*
 * Hands the partial-anticipation reports to one of the two shared report windows and supplies the
 * report number, 41 to 44, so callers do not choose it. Number 42 goes with three different
 * reports, so it does not identify one by itself.
 */
#include "reports/Triagemrelatantparcial.h"

void ImprimeCalculosItensAntParcial(fb::Query* dados, const QString& ano) {
    JanelaRelatorios().ImprimeCalculosItensAntParcial(dados, ano, 42);
}
void ImprimeCalculosItensAntParcialNovo(fb::Query* dados) { JanelaRelatorios2().ImprimeCalculoNotaAntParcial(dados, 42); }
void ImprimeTotaisPorNotaAntParcial(fb::Query* dados, const QString& ano) {
    JanelaRelatorios2().ImprimeNotasAntParcialAno(dados, ano, 43);
}
void ImprimeResumoMensalAntParcial(const TListaResAntParc& lista, const QString& ano) {
    JanelaRelatorios2().ImprimeResumoAntParcialAno(lista, ano, 41);
}

void ImprimeApagarDaesAntParcial(fb::Query* dados) { JanelaRelatorios().ImprimeApagarDaesAntParcial(dados, 42); }

void ImprimeDaesAcatadosAntParcial(fb::Query* dados, const QString& ano, int /*assinatura*/) {
    JanelaRelatorios().ImprimeDaesAcatadosAntParcial(dados, ano, 44);
}
