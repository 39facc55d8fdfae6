// Every window of the DANFE printer on laptop screens (1024x768, 1366x768):
// the main window as the program shows it (each of its pages), its message
// window with a failure and its statement, and the preview of a printed
// note, each checked to fit (see JanelaNaTela.h).

#include "JanelaNaTela.h"
#include "CorpusSupport.h"
#include "LumarqueteFixture.h"
#include "common/RotuloCaminho.h"
#include "common/TamanhoJanelas.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/Lumarquete_Ini.h"
#include "tools/danfe/app/MensLumarquete.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <memory>

using namespace lumarquete;

namespace {

TEST(LumarqueteScreen, EveryWindowFitsTheScreen) {
    if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on a screen of a set size by LumarqueteScreens";
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    LumarqueteFixture fixture;
    ASSERT_TRUE(fixture.Pronto());
    std::unique_ptr<QObject> filtro(GaranteTamanhoJanelas(*qApp));
    testsupport::TempFolder executaveis, arquivos;
    QFile principal(executaveis.file(QStringLiteral("Brevanton2")));
    ASSERT_TRUE(principal.open(QIODevice::WriteOnly));
    principal.close();
    const QDir corpus(testsupport::corpusDir() + QStringLiteral("/nfe"));
    const QStringList notas = corpus.entryList({QStringLiteral("01_*.xml")}, QDir::Files);
    ASSERT_EQ(notas.size(), 1);
    const QString nota = arquivos.file(notas.front());
    ASSERT_TRUE(QFile::copy(corpus.filePath(notas.front()), nota));
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TInfServico::Limpa();
    // The program's windows and modules, in the order its start makes them.
    auto janela = std::make_unique<TFrLumarqueteIni>(nullptr, executaveis.path());
    FrLumarqueteIni = janela.get();
    auto apl = std::make_unique<Tdmdbapl>();
    dmdbapl = apl.get();
    auto mens = std::make_unique<TFrMensLumarquete>();
    FrMensLumarquete = mens.get();
    auto emp = std::make_unique<Tdmdbemp>();
    dmdbemp = emp.get();

    const QStringList falhas = testsupport::FalhasDaTabela({
        {"main window", "FrLumarqueteIni", [&] { janela->showMaximized(); }},
        {"message window", "FrMensLumarquete",
         [&] {
             mens->Execute(QStringLiteral("Falha ao abrir a tabela de empresas"),
                           {QStringLiteral("SELECT CODIGO, NOME FROM EMPRESAS"), QStringLiteral("ORDER BY NOME")});
         }},
        {"preview of a note", "PreviewDialog",
         [&] {
             dialogos.answerOpenFile(nota);
             janela->Button5->click();
         }},
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    janela->hide();
    FrMensLumarquete = nullptr;
    mens.reset();
    dmdbemp = nullptr;
    janela.reset();
    FrLumarqueteIni = nullptr;
    emp.reset();
    dmdbapl = nullptr;
    apl.reset();
    TInfServico::Limpa();
}

// The audit's folder heading the audit area and the file listed on its
// listing page, however deep, never widen the main window, and show elided,
// whole in the tooltip.
TEST(LumarqueteScreen, ADeepAuditFolderOrFileNeverWidensTheMainWindow) {
    testsupport::TempFolder executaveis;
    // The notice that the program lies outside the workbench's folder.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QString fundo = QStringLiteral("/home");
    while (fundo.size() < 200) fundo += QStringLiteral("/pasta do programa de auditoria fiscal");
    for (const char* nome : {"Label4", "Label18"}) {
        SCOPED_TRACE(nome);
        TFrLumarqueteIni janela(nullptr, executaveis.path());
        auto* rotulo = janela.findChild<QLabel*>(QLatin1String(nome));
        ASSERT_NE(rotulo, nullptr);
        const QStringList falhas = testsupport::FalhasDoCaminhoLongo(&janela, rotulo, fundo);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    }
}

// A deep program folder in the main window's status bar shows elided in a
// window narrower than it, whole in the panel's text (and its tooltip).
TEST(LumarqueteScreen, ADeepProgramFolderShowsElidedInTheStatusBar) {
    testsupport::TempFolder executaveis;
    TFrLumarqueteIni janela(nullptr, executaveis.path());
    auto* painel = janela.findChild<QLabel*>(QStringLiteral("StatusBar1Panel1"));
    ASSERT_NE(painel, nullptr);
    QString fundo = QStringLiteral("/home");
    while (fundo.size() < 300) fundo += QStringLiteral("/pasta do programa de auditoria fiscal");
    painel->setText(fundo);
    janela.resize(1000, 700);
    janela.layout()->activate();
    auto* caminho = dynamic_cast<RotuloCaminho*>(painel);
    ASSERT_NE(caminho, nullptr) << "the folder is not elided";
    EXPECT_LT(painel->width(), painel->fontMetrics().horizontalAdvance(fundo));
    EXPECT_NE(caminho->TextoVisivel(), fundo);
    EXPECT_TRUE(caminho->TextoVisivel().contains(QStringLiteral("…"))) << caminho->TextoVisivel().toStdString();
    EXPECT_EQ(painel->text(), fundo);
}

TEST(LumarqueteScreens, EveryWindowFitsScreensOf1024x768And1366x768) {
    const QStringList falhas = testsupport::FalhasNasTelas(QStringLiteral("LumarqueteScreen.EveryWindowFitsTheScreen"));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
