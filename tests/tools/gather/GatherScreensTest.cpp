// Every window of the file gatherer on laptop screens (1024x768, 1366x768):
// the main window as the program shows it and its folder picker as each of
// its uses opens it, checked to fit (see JanelaNaTela.h).

#include "JanelaNaTela.h"
#include "GatherFixture.h"
#include "common/TamanhoJanelas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace {

TEST(GatherScreen, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by GatherScreens";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    gathertest::Janela j;
    sorvanela::TFrInicial& w = *j.w;
    const QStringList falhas = testsupport::FalhasDaTabela({
        {"main window", "FrInicial", [&] { w.showMaximized(); }},
        {"picker of a destination", "FrDlgDiretorioAqui", [&] { w.Button8->click(); }},
        {"picker of a source's folder", "FrDlgDiretorioAqui", [&] { w.BtDir->click(); }},
        {"picker of a list file", "FrDlgDiretorioAqui", [&] { w.Button9->click(); }},
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    w.hide();
}

// The file being gathered, however deep, never widens the main window, and
// shows elided, whole in the tooltip.
TEST(GatherScreen, ADeepFileNeverWidensTheMainWindow) {
    gathertest::Janela j;
    QString fundo = QStringLiteral("/home");
    while (fundo.size() < 200) fundo += QStringLiteral("/arquivos reunidos da auditoria");
    const QStringList falhas = testsupport::FalhasDoCaminhoLongo(j.w.get(), j.w->Label3, fundo + QStringLiteral("/NOTAS.XML"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(GatherScreens, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("GatherScreen.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
