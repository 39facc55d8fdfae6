// Every window of the XML viewer on laptop screens (1024x768, 1366x768):
// each opened as its launcher opens it, with a note of the corpus read, and
// checked to fit (see JanelaNaTela.h).

#include "JanelaNaTela.h"
#include "CorpusSupport.h"
#include "TelaX.h"
#include "TestSupport.h"
#include "common/RotuloCaminho.h"
#include "common/TamanhoJanelas.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ModalWindows.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

// The note window's heading is the file's path: a 160-character one, on a
// window 1000 wide, shows elided within the label (whole in its text and
// tooltip), and asks the window for no more width than a short one.
TEST(XmlViewScreen, TheNoteWindowShowsADeepFilesPathElided) {
    testsupport::ProgramFolder programa;
    TFrExibeXml exibe;
    exibe.setWindowState(Qt::WindowNoState);
    QString funda = QStringLiteral("/home/auditor");
    while (funda.size() < 150) funda += QStringLiteral("/NOTAS FISCAIS ELETRONICAS");
    funda = funda.left(150) + QStringLiteral("/NOTA.XML");
    exibe.Label1->setText(QStringLiteral("/home/NOTA.XML"));
    exibe.layout()->activate();
    const int curto = exibe.minimumSizeHint().width();
    exibe.Label1->setText(funda);
    exibe.resize(1000, 700);
    exibe.show();
    QApplication::processEvents();
    ASSERT_GT(exibe.Label1->fontMetrics().horizontalAdvance(funda), 1000);
    auto* caminho = dynamic_cast<RotuloCaminho*>(exibe.Label1);
    ASSERT_NE(caminho, nullptr) << "the path is not elided";
    EXPECT_NE(caminho->TextoVisivel(), funda);
    EXPECT_LE(caminho->fontMetrics().horizontalAdvance(caminho->TextoVisivel()), caminho->contentsRect().width());
    EXPECT_EQ(exibe.Label1->text(), funda);
    EXPECT_EQ(exibe.minimumSizeHint().width(), curto);
    exibe.hide();
}

TEST(XmlViewScreens, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("XmlViewScreen.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

// On an X screen with no window manager, the note window "Relatório DANFE
// Quindar" opens on a file stands above the start window (maximized, as the
// program shows it): the server keeps each window where it was made in the
// stacking, and the note window is made at start, before the start window
// is shown. The program's application object raises it as every program's
// does (RaiseModalWindows, installed here by hand).
TEST(XmlViewOnX, TheNoteWindowOpensAboveTheStartWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen with no window manager by XmlViewScreens";
    std::unique_ptr<QObject> filtro(ui::RaiseModalWindows(*qApp));
    testsupport::ProgramFolder programa;
    testsupport::TempFolder dados;
    const QString arquivo = dados.file("nota.xml");
    ASSERT_TRUE(QFile::copy(testsupport::fixturePath("xmlview/cabecalho.xml"), arquivo));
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
    inicial.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(inicial.windowHandle(), 5000));
    for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);

    // The stacking is read from the note window's own modal loop, once it
    // is on the screen; then it is closed as "Retornar" closes it.
    int lugarDaNota = -1;
    int lugarDoInicio = -1;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &exibe || !exibe.windowHandle() || !exibe.windowHandle()->isExposed())
            return;
        vigia.stop();
        QTest::qWait(200);
        lugarDaNota = testsupport::LugarNaPilha(&exibe);
        lugarDoInicio = testsupport::LugarNaPilha(&inicial);
        exibe.BitBtn1->click();
    });
    vigia.start();
    dialogos.answerOpenFile(QDir::toNativeSeparators(arquivo));
    inicial.Button1->click();
    vigia.stop();
    ASSERT_NE(lugarDaNota, -1) << "the note window did not open on the screen";
    EXPECT_GT(lugarDaNota, lugarDoInicio) << "the note window lies under the start window";
    inicial.hide();
    FrExibeDados = nullptr;
    FrExibeXml = nullptr;
    dmdbxml = nullptr;
    FrRelXmls = nullptr;
    dmarquivos = nullptr;
    dmdbemp = nullptr;
    FrIniQuindaral = nullptr;
}

TEST(XmlViewScreens, TheNoteWindowOpensAboveTheStartWindowWithoutAWindowManager) {
    const testsupport::ResultadoNoX r =
        testsupport::RodaNoX(QSize(1024, 768), QStringLiteral("XmlViewOnX.TheNoteWindowOpensAboveTheStartWindow"));
    ASSERT_TRUE(r.semServidor.isEmpty()) << r.semServidor.toStdString();
    ASSERT_TRUE(r.terminou) << r.saida.toStdString();
    EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains(QStringLiteral("[  PASSED  ] 1 test."))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(QStringLiteral("SKIPPED"))) << r.saida.toStdString();
}

}  // namespace
