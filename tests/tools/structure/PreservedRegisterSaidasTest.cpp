// The preserved-variable register's pages, a row typed in an add: every way
// out ("&Retorna", Esc, the close box) asks first, and each answer does what
// it says.

#include "JanelasAbertas.h"
#include "SaidasComDigitacao.h"

#include "tools/structure/tooldb/TFrCadastros.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

TEST(PreservedRegisterSaidas, EveryWayOutOfEveryPageAsksAndEachAnswerDoesWhatItSays) {
    pranchelotest::JanelasAbertas r;
    saidasdigitadas::Contagem contagem;
    saidasdigitadas::VerificaPaginas(*FrCadastros, nullptr, r.dialogos, contagem);
    EXPECT_GT(contagem.paginas, 0);
    EXPECT_GT(contagem.confirmacoes, 0);
}

}  // namespace
