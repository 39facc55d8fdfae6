// Every window of the file gatherer on laptop screens (1024x768, 1366x768):
// the main window as the program shows it and its folder picker as each of
// its uses opens it, checked to fit (see JanelasNaTela.h).

#include "../JanelasNaTela.h"
#include "GatherFixture.h"
#include "common/TamanhoJanelas.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

namespace {

TEST(GatherScreen, EveryWindowFitsTheScreen) {
    if (janelasnatela::TelaPedida().isEmpty()) GTEST_SKIP() << "run on a screen of a set size by GatherScreens";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    gathertest::Janela j;
    sorvanela::TFrInicial& w = *j.w;
    janelasnatela::ConfereTabela({
        {"main window", "FrInicial", [&] { w.showMaximized(); }},
        {"picker of a destination", "FrDlgDiretorioAqui", [&] { w.Button8->click(); }},
        {"picker of a source's folder", "FrDlgDiretorioAqui", [&] { w.BtDir->click(); }},
        {"picker of a list file", "FrDlgDiretorioAqui", [&] { w.Button9->click(); }},
    });
    w.hide();
}

TEST(GatherScreens, EveryWindowFitsScreensOf1024x768And1366x768) {
    janelasnatela::RodaNasTelas("GatherScreen.EveryWindowFitsTheScreen");
}

}  // namespace
