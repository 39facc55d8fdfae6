// Every window of the XML viewer on laptop screens (1024x768, 1366x768):
// each opened as its launcher opens it, with a note of the corpus read, and
// checked to fit (see JanelaNaTela.h).

#include "JanelaNaTela.h"
#include "CorpusSupport.h"
#include "TestSupport.h"
#include "common/TamanhoJanelas.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <memory>

namespace {

using namespace quindaral;

TEST(XmlViewScreen, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by XmlViewScreens";
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    testsupport::ProgramFolder programa;
    testsupport::TempFolder dados;
    const QString arquivo = dados.file("nota.xml");
    ASSERT_TRUE(QFile::copy(QDir(testsupport::corpusPath("nfe")).filePath("05_v4_ComLocalEntrega.xml"), arquivo));
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    // The program's windows and modules, in the order its start makes them.
    TFrIniQuindaral inicial;
    FrIniQuindaral = &inicial;
    Tdmdbemp emp;
    dmdbemp = &emp;
    Tdmarquivos arquivos;
    dmarquivos = &arquivos;
    TFrRelXmls relatorio(NfeMem);
    FrRelXmls = &relatorio;
    Tdmdbxml leitor(NfeMem);
    dmdbxml = &leitor;
    TFrExibeXml exibe;
    FrExibeXml = &exibe;
    TFrExibeDados exibeDados;
    FrExibeDados = &exibeDados;

    const QStringList falhas = testsupport::FalhasDaTabela({
        {"start window", "FrIniQuindaral", [&] { inicial.showMaximized(); }},
        {"note display", "FrExibeXml",
         [&] {
             inicial.showMaximized();
             dialogos.answerOpenFile(QDir::toNativeSeparators(arquivo));
             inicial.Button1->click();
         }},
        {"note report", "PreviewDialog", [&] { exibe.Button1->click(); }},
        {"start window's report", "PreviewDialog", [&] { inicial.Button2->click(); }},
        // Made at start, though no window of the program opens it: shown as it is.
        {"data window", "FrExibeDados", [&] { exibeDados.show(); }},
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    inicial.hide();
    FrExibeDados = nullptr;
    FrExibeXml = nullptr;
    dmdbxml = nullptr;
    FrRelXmls = nullptr;
    dmarquivos = nullptr;
    dmdbemp = nullptr;
    FrIniQuindaral = nullptr;
}

// Where no window manager maximizes it, the start window opens at its own
// size: it still holds its two launchers, and has its caption before it is
// ever activated.
TEST(XmlViewScreen, TheStartWindowNotMaximizedHoldsItsLaunchersAndHasItsCaption) {
    testsupport::ProgramFolder programa;
    TFrIniQuindaral inicial;
    EXPECT_TRUE(inicial.windowTitle().contains(QStringLiteral(", Versão de "))) << inicial.windowTitle().toStdString();
    inicial.show();
    QApplication::processEvents();
    const QStringList falhas = testsupport::FalhasNaTela(&inicial);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    for (QPushButton* b : {inicial.Button1, inicial.Button2})
        EXPECT_TRUE(inicial.rect().contains(QRect(b->mapTo(&inicial, QPoint(0, 0)), b->size()))) << b->text().toStdString();
    inicial.hide();
}

TEST(XmlViewScreens, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("XmlViewScreen.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
