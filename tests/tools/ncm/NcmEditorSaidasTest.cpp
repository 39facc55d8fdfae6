// The NCM table editor's register pages, a row typed in an add: every way
// out ("&Retorna", Esc, the close box, the main window's close) asks first, and each answer does what
// it says.

#include "NcmFixture.h"
#include "SaidasComDigitacao.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/Inicialzelmonte.h"

namespace {

class NcmEditorSaidas : public ncmteste::NcmFixture {};

TEST_F(NcmEditorSaidas, EveryWayOutOfEveryPageAsksAndEachAnswerDoesWhatItSays) {
    auto m = NovoModulo();
    m->AbreBancoDeDados();
    zelmonte::TFrInicialZelmonte inicial;
    zelmonte::TFrEditaTabelasNcm janela;
    zelmonte::FrEditaTabelasNcm = &janela;
    saidasdigitadas::Contagem contagem;
    saidasdigitadas::VerificaPaginas(janela, &inicial, dialogos, contagem);
    zelmonte::FrEditaTabelasNcm = nullptr;
    EXPECT_GT(contagem.paginas, 0);
    EXPECT_GT(contagem.confirmacoes, 0);
}

}  // namespace
