/*
 * Hands the total-anticipation reports to one of the two shared report windows, with report
 * numbers fixed here rather than taken from the caller. Three of them go through RelatorioLiberado
 * and give the first window up afterwards; the others leave their window in place for the next
 * report.
 */
#include "reports/Triagemrelatanttotal.h"

#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"

void ImprimeRelatAntecObsoleto(fb::Query* /*dados*/) { JanelaRelatorios().AvisaNovaRotina(37); }

void ImprimeResumoMensalAntTotal(const TListaResAntTotal& lista, const QString& ano) {
    JanelaRelatorios2().ImprimeResumoAntTotalAno(lista, ano, 31);
}

void ImprimeCalculosItensAntTotal(fb::Query* dados, const QString& ano) {
    JanelaRelatorios().ImprimeCalculosItensAntTotal(dados, ano);
}
void ImprimeCalculosItensAntTotalNovo(fb::Query* dados, int /*numero*/) {
    JanelaRelatorios2().ImprimeCalculoNotaAntTotal(dados, 32);
}
void ImprimeTotaisPorNotaAntTotal(fb::Query* dados, const QString& ano, int /*numero*/) {
    JanelaRelatorios2().ImprimeNotasAntTotalAno(dados, ano, 33);
}

void ImprimeApagarDaesAntTotal(fb::Query* dados) { JanelaRelatorios().ImprimeApagarDaesAntTotal(dados, 32); }

void ImprimeDaesAcatadosAntTotal(fb::Query* dados, const QString& ano, int /*assinatura*/) {
    // With false the window is freed only after a normal return; if the report throws, it stays
    // and the exception goes on to the caller. Capturing by reference works because the lambda
    // runs before this function returns.
    RelatorioLiberado(false, [&](TFrRelatorios& j) { j.ImprimeDaesAcatadosAntTotal(dados, ano, 34); });
}

void ImprimeRetidosOrigemAntTotal(fb::Query* dados, const QString& ano, int /*assinatura*/) {
    RelatorioLiberado(false, [&](TFrRelatorios& j) { j.ImprimeRetidosOrigemAntTotal(dados, ano, 35); });
}

void ImprimeMvasAplicadasAntTotal(const QString& ano, fb::Query* dados, int /*assinatura*/) {
    RelatorioLiberado(false, [&](TFrRelatorios& j) { j.ImprimeMvasAplicadasAntTotal(ano, dados, 38); });
}
