// The selection window's register pages (companies, establishments,
// periods), a row typed in an add: every way out ("&Retorna", Esc, the
// close box) asks first, and each answer does what it says.

#include "MiradutoSelecao.h"
#include "SaidasComDigitacao.h"

#include <gtest/gtest.h>

namespace {

TEST(MiradutoSelecaoSaidas, EveryWayOutOfEveryPageAsksAndEachAnswerDoesWhatItSays) {
    miradutoteste::SelecaoServico t;
    t.Abre();

    saidasdigitadas::Contagem contagem;
    saidasdigitadas::VerificaPaginas(*t.s, nullptr, t.p.dialogos, contagem);
    EXPECT_GT(contagem.paginas, 0);
    EXPECT_GT(contagem.confirmacoes, 0);
}

}  // namespace
