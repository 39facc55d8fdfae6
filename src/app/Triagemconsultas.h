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
// The audit's entry notes.
void ConsultaNotasEntrada();
// The CFOP and UF buttons of the audit register window, plugged into this
// window's pickers.
void LigaSeletoresConsultas();
