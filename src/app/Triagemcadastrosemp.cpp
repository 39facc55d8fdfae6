/*
 * Reaches the register window through JanelaSobDemanda, so callers need not create it first.
 */
#include "app/Triagemcadastrosemp.h"

#include "app/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

TInfMva SelecionaMvaItem(const fb::Query* item) { return JanelaSobDemanda(FrCadastros).MostraCadastroMva(item); }

int MostraGruposProdutosCad() { return JanelaSobDemanda(FrCadastros).MostraGruposProdutos(); }
