// The openers of upper windows once every library of the program is loaded.

#include "TestSupport.h"
#include "db/audit/Tdmdbemp.h"
#include "records/Aberturas.h"

#include <gtest/gtest.h>

namespace {

// Each pair holds an opener's name and the answer Disponivel() gave while the array was being
// built, so no window is opened here. The last two entries are steps reached through static
// functions of Tdmdbemp, and they are held to the same check.
TEST(AberturasDoPrograma, EveryOpenerAndEveryStoreStepIsInPlace) {
    // The names serve only the failure message. A new opener is covered only once it has its own
    // row here, since nothing enumerates them.
    const std::pair<const char*, bool> aberturas[] = {
        {"SelecionaMvaDataEntrada", AberturaSelecionaMvaDataEntrada().Disponivel()},
        {"SelecionaItensAntTotRegTrib", AberturaSelecionaItensAntTotRegTrib().Disponivel()},
        {"SelecionaProdutoConsultas", AberturaSelecionaProdutoConsultas().Disponivel()},
        {"ConsultaVinculosProdutos", AberturaConsultaVinculosProdutos().Disponivel()},
        {"ConsultaVinculosNaoAtribuidos", AberturaConsultaVinculosNaoAtribuidos().Disponivel()},
        {"ConsultaGruposProdutos", AberturaConsultaGruposProdutos().Disponivel()},
        {"ImprimeTotaisMensaisNotas", AberturaImprimeTotaisMensaisNotas().Disponivel()},
        {"ImprimeCaixa", AberturaImprimeCaixa().Disponivel()},
        {"SelecionaItemMvaTodos", AberturaSelecionaItemMvaTodos().Disponivel()},
        {"MostraDaesPorReceita", AberturaMostraDaesPorReceita().Disponivel()},
        {"MostraProdutosSemGrupos", AberturaMostraProdutosSemGrupos().Disponivel()},
        {"ConfigEmp", AberturaConfigEmp().Disponivel()},
        {"SelecionaServico", AberturaSelecionaServico().Disponivel()},
        {"ConverteMovimProd", AberturaConverteMovimProd().Disponivel()},
        {"EtapaBancoXml", Tdmdbemp::EtapaBancoXml().Disponivel()},
        {"EtapaBancoTdm", Tdmdbemp::EtapaBancoTdm().Disponivel()},
    };
    // EXPECT rather than ASSERT keeps the loop going, so a single run names every opener that is
    // not in place.
    for (const auto& [nome, disponivel] : aberturas) EXPECT_TRUE(disponivel) << nome;
}

}  // namespace
