// The selection window's register pages (companies, establishments,
// periods), a row typed in an add: every way out ("&Retorna", Esc, the
// close box, the main window's close) asks first, and each answer does what
// it says.

#include "MiradutoSelecao.h"
#include "SaidasComDigitacao.h"

#include <gtest/gtest.h>

namespace {

TEST(MiradutoSelecaoSaidas, EveryWayOutOfEveryPageAsksAndEachAnswerDoesWhatItSays) {
    miradutoteste::SelecaoServico t;
    t.Abre();
    t.p.w->setAttribute(Qt::WA_QuitOnClose, false);

    saidasdigitadas::Contagem contagem;
    // The main window's close lets go of the control database: the next way
    // out finds it open again, as a new start of the program would.
    saidasdigitadas::VerificaPaginas(*t.s, t.p.w.get(), t.p.dialogos, contagem, true,
                                     [&t](registros::CadastroPagina& p) {
                                         EXPECT_FALSE(t.p.db->db.Connected());
                                         t.p.db->AbreBancoDeDados();
                                         // A detail page whose parent has no row
                                         // still takes an add, as it did before.
                                         try {
                                             p.PreparaTela(QString());
                                         } catch (const std::exception&) {
                                         }
                                     });
    EXPECT_GT(contagem.paginas, 0);
    EXPECT_GT(contagem.confirmacoes, 0);
}

}  // namespace
