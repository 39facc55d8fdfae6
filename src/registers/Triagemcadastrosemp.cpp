/*
 * Each function forwards to one operation of the same register window, FrCadastros, and returns
 * its result, a flag or a fixed 0.
 */
#include "registers/Triagemcadastrosemp.h"

#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

TInfMva SelecionaMvaItem(const fb::Query* item) { return JanelaSobDemanda(FrCadastros).MostraCadastroMva(item); }

bool SelecionaCfopCadastros() { return JanelaSobDemanda(FrCadastros).SelecionaCfop().Ok(); }

int MostraGruposProdutosCad() { return JanelaSobDemanda(FrCadastros).MostraGruposProdutos(); }

int AbreCadastrosGerais() {
    JanelaSobDemanda(FrCadastros).MostraDistancias();
    return 0;
}
