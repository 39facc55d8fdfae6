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
void ImprimeDivisoriaAnexoAntec(TInfAnexoProcAntec anexo, int numero);
void ImprimeDivisoriaAnexo(TInfDivAnexoRels divisoria);
void ImprimeDivisoriaAnexosProcesso(TInfCadAiNfTe aiNfTe, TInfCadDivisoriaAnexos divisoria);
void ImprimeViaContribuinte(TInfCadAiNfTe aiNfTe);
void ImprimeCopiaUnicaAutos(const QList<TInfCadAiNfTe>& lista);
void ImprimeDteNaoCadastrado(const QString& cnpj);
void ImprimeTextoLivre(const QStringList& linhas);
void ImprimeBatTefSn(fb::Query* dados);
void ImprimeRelatOrdensServico(fb::Query* dados);
void ImprimeRelatOsContribuintes(fb::Query* dados);
void ImprimeAutosNotifAntTotal(fb::Query* dados, const QString& ano);
void ImprimeDenunciasEspAntTotal(fb::Query* dados, const QString& ano);
void ImprimeAutosNotifAntParcial(fb::Query* dados, const QString& ano);
void ImprimeDenunciasEspAntParcial(fb::Query* dados, const QString& ano);
void ImprimeCapaMidia(TInfCadAiNfTe aiNfTe);
// The disc label of the case's media.
void ImprimeCapaMidia2(TInfCadAiNfTe aiNfTe);
void ImprimeTermoJuntadaMidia(TInfCadAiNfTe aiNfTe);
// The process-cover tab of the document, shown modally.
void MostraDadosCapaProcesso(TInfCadAiNfTe aiNfTe);
