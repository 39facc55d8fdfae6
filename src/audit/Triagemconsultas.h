#pragma once

// Free functions through which other windows reach the audit query window
// without including it.

#include "records/TInfCadastros.h"
#include "records/TInfMva.h"
#include "records/TInfUsuario.h"

#include <QString>

// The window's home page.
void ExecutaConsultas();
// The pickers; a cleared record (not loaded) when the user chose nothing.
TInfCfop SelecionaCfopConsulta();
TInfCadUf SelecionaUfConsulta();
TInfMva SelecionaMvaDataEntrada(const QString& dataEntrada);
// The year-filtered anticipation pages; the DAE pages return an empty text.
QString ConsultaDaesAntTotal(const QString& ano);
QString ConsultaDaesAntParcial(const QString& ano);
void ConsultaMvasAplicadasAntTotal(const QString& ano);
void ConsultaEntradasOutrasUfs(const QString& ano);
// The audit's entry notes.
void ConsultaNotasEntrada();
// The presumed-credit page of the total-anticipation items; the current
// row's CODIGO when the window closed with OK, otherwise 0.
int SelecionaItensAntTotRegTrib();
// The CFOP and UF buttons of the audit register window, plugged into this
// window's pickers.
void LigaSeletoresConsultas();
