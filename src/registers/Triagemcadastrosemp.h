#pragma once

// Facades of the audit register window: the pickers other windows reach
// without including the window. Each opens the one window (made on first
// use) and gives back what its entry operation returns.

#include "records/TInfMva.h"

namespace fb {
class Query;
}

// The MVA register of the audit database shown for a choice; the chosen
// sub-item with its levels, a record not loaded when none was chosen. item:
// the entry item the choice is for (its row describes it), or none.
TInfMva SelecionaMvaItem(const fb::Query* item = nullptr);
// The CFOP register of the audit database shown for a choice; true when a
// CFOP was chosen (the record itself is not kept).
bool SelecionaCfopCadastros();
// The product groups shown for a choice; the CODIGO of the chosen
// sub-subgroup, 0 when none.
int MostraGruposProdutosCad();
// The general registers (routes of the entry notes) shown; always 0.
int AbreCadastrosGerais();
