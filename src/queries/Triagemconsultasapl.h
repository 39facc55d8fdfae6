#pragma once

// Free functions through which other units reach the application database's
// query window without including it, and the record of a company's partner
// that travels through the application registers.

#include "records/TInfCadSocio.h"

#include <QString>

// The taxpayers of the imported service orders for a choice; the INSCRICAO
// of the chosen one as text, empty when the window closed without one.
QString SelecionaInscricaoContribOs();
