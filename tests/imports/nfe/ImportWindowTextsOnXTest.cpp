// The stored-texts pass of the import window on an X screen of the test's
// own: "Cancela" of the waiting window clicked through the X server while
// the pass paints that window before each note.

#include "ImportWindowFixture.h"

#include "CliqueNoX.h"
#include "JanelaNaTela.h"
#include "common/TFrAguarde.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <future>

using namespace xmlteste;

namespace {

class ImportWindowTextsNoX : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::TelaDoTeste().isValid()) GTEST_SKIP() << "run on an X screen by ImportWindowTexts";
        const QString sem = testsupport::SemCliqueNoX();
        ASSERT_TRUE(sem.isEmpty()) << sem.toStdString();
    }
};

}  // namespace

// Each note is slowed by the store (a trigger that counts a while), so that
// the pass left alone runs for many seconds, the waiting window painted
// before each of them; the click stops it at the next note.
TEST_F(ImportWindowTextsNoX, AClickOnCancelaStopsThePassWithinTwoSeconds) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ConstroiTabelas(t.armazem.Caminho());
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("SET TERM ^ ;\n"
                                                      "CREATE TRIGGER T_LENTO FOR X000_ARQXML_2 BEFORE INSERT AS\n"
                                                      "DECLARE I INTEGER = 0;\n"
                                                      "BEGIN WHILE (I < 1500000) DO I = I + 1; END^\n"
                                                      "SET TERM ; ^\n"));
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("lentas"));
    constexpr int kNotas = 60;
    for (int n = 1; n <= kNotas; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), NotaAutorizada(n));
    ImportaPasta(t, pasta);

    TFrAguarde aguarde;
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    // Heard while the pass runs: once "Cancela" is up where a click reaches
    // it, the click is made.
    std::future<bool> clique;
    QElapsedTimer desdeOClique;
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (clique.valid() || !aguarde.ButtonCancela->isVisible() || !aguarde.windowHandle() ||
            !aguarde.windowHandle()->isExposed())
            return;
        const QPoint centro = aguarde.ButtonCancela->mapToGlobal(aguarde.ButtonCancela->rect().center());
        if (QApplication::widgetAt(centro) != aguarde.ButtonCancela) return;
        desdeOClique.start();
        clique = testsupport::CliqueNoX(centro);
    });
    vigia.start();
    w.Button72->click();
    QElapsedTimer passagem;
    passagem.start();
    w.Button73->click();
    const qint64 depoisDoClique = clique.valid() ? desdeOClique.elapsed() : -1;
    vigia.stop();
    FrAguarde = anterior;

    ASSERT_TRUE(clique.valid()) << "Cancela never came where a click reaches it; the pass took " << passagem.elapsed()
                                << " ms";
    EXPECT_TRUE(clique.get()) << "xdotool made no click";
    EXPECT_TRUE(w.Memo9->toPlainText().startsWith(QStringLiteral("operação interrompida")))
        << "the click was not heard; the pass took " << passagem.elapsed() << " ms:\n"
        << w.Memo9->toPlainText().toStdString();
    EXPECT_LT(depoisDoClique, 2000);
}

TEST(ImportWindowTexts, OnAnXScreenAClickOnCancelaStopsThePass) {
    const QString falha = testsupport::FalhaNoX(
        QSize(1024, 768), QStringLiteral("ImportWindowTextsNoX.AClickOnCancelaStopsThePassWithinTwoSeconds"));
    EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
}
