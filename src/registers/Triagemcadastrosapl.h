#pragma once

// Facades through which other windows open the application registers
// without including their windows.

#include "records/Geralbrevanton_0.h"
#include "records/TInfCadSocio.h"

#include <QString>

// Opens the application's CFOP register; true when a CFOP was chosen (the
// record itself is not kept).
bool SelecionaCfopApl();
// Opens the activities of the company of that CODIGO; the CODIGO of the
// chosen activity, 0 when none.
int SelecionaAtividadeEmpresa(const QString& codEmpresa);
// The partner chosen on the partners register; a cleared record (not
// loaded) when none was chosen.
TInfCadSocio SelecionaSocio();
// Shows the required-documents register; returns 0.
int MostraDocumentosExigiveisApl();
// The signature profile chosen on the users page (a user, then one of his
// loose profiles); a cleared record (not loaded) when none was chosen.
TInfUsuarioAssinatura SelecionaAssinaturaApl();
