#pragma once

// Free functions through which other windows reach the audit query window
// without including it.

#include "records/Aberturas.h"
#include "records/TInfCadastros.h"
#include "records/TInfMva.h"
#include "records/TInfUsuario.h"

#include <QString>

// The window's home page.
void ExecutaConsultas();
// The pickers; a cleared record (not loaded) when the user chose nothing.
TInfCfop SelecionaCfopConsulta();
TInfCadUf SelecionaUfConsulta();
// The year-filtered anticipation pages; the DAE pages return an empty text.
QString ConsultaDaesAntTotal(const QString& ano);
QString ConsultaDaesAntParcial(const QString& ano);
void ConsultaMvasAplicadasAntTotal(const QString& ano);
void ConsultaEntradasOutrasUfs(const QString& ano);
// The audit's entry notes.
void ConsultaNotasEntrada();
// The CFOP and UF buttons of the audit register window, plugged into this
// window's pickers.
void LigaSeletoresConsultas();
