#pragma once

// Facades through which other units reach the register window of the
// application database without including it. Each forwards to the entry of
// the one window FrCadastrosApl and hands its result back.

#include "records/TInfCadSocio.h"

// The partner chosen on the partners register; a cleared record (not
// loaded) when none was chosen.
TInfCadSocio SelecionaSocio();
// Shows the required-documents register; returns 0.
int MostraDocumentosExigiveisApl();
