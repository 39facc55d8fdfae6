// The preserved-variable register's pages, a row typed in an add: every way
// out ("&Retorna", Esc, the close box, the main window's close) asks first,
// and each answer does what it says.

#include "JanelasAbertas.h"
#include "SaidasComDigitacao.h"

#include "tools/structure/shell/TFrLembretes.h"
#include "tools/structure/tooldb/TFrCadastros.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

TEST(PreservedRegisterSaidas, EveryWayOutOfEveryPageAsksAndEachAnswerDoesWhatItSays) {
    pranchelotest::JanelasAbertas r;
    // The main window's first show brings the reminders over it, modal:
    // closed at once here.
    ASSERT_TRUE(FrLembretes);
    FrLembretes->MostraModal = [] { return int(QDialog::Rejected); };
    saidasdigitadas::Contagem contagem;
    saidasdigitadas::VerificaPaginas(*FrCadastros, FrInicial, r.dialogos, contagem);
    EXPECT_GT(contagem.paginas, 0);
    EXPECT_GT(contagem.confirmacoes, 0);
}

}  // namespace
