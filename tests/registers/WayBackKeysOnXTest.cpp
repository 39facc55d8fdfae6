// A page's way back pressed from the keyboard on an X screen of the test's
// own, with a window manager and without: the keys typed through the X
// server (XTest, by xdotool), as a user types them, so that Alt and the
// button's letter reach it by Qt's shortcuts and Enter by its focus. Each
// asks for the panel's typing before the page is left, as the mouse does.

#include "CliqueNoX.h"
#include "JanelaNaTela.h"

#include "common/CadastroPagina.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString kSalva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
const QString kSemSalvar = QStringLiteral("retorna sem salvar os dados digitados?");

// Keys typed through the X server: xdotool's words ("type" and a text, or
// "key" and key names).
bool TeclasNoX(const QStringList& argumentos) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), argumentos);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A window of one page: a panel of a typed box with its own save, and the
// page's way back beside it.
struct Janela {
    QDialog janela;
    QGroupBox* painel = nullptr;
    QLineEdit* caixa = nullptr;
    QPushButton* retorna = nullptr;
    int saidas = 0;

    Janela() {
        auto* pilha = new QStackedWidget(&janela);
        auto* pagina = new QWidget;
        pilha->addWidget(pagina);
        painel = new QGroupBox(QStringLiteral("Dados"), pagina);
        caixa = new QLineEdit(painel);
        auto* salva = new QPushButton(QStringLiteral("&Salva"), painel);
        auto* lp = new QVBoxLayout(painel);
        lp->addWidget(caixa);
        lp->addWidget(salva);
        retorna = new QPushButton(QStringLiteral("&Retorna"), pagina);
        auto* l = new QVBoxLayout(pagina);
        l->addWidget(painel);
        l->addWidget(retorna);
        (new QVBoxLayout(&janela))->addWidget(pilha);
        QObject::connect(retorna, &QPushButton::clicked, &janela, [this] {
            ++saidas;
            painel->hide();
        });
        QObject::connect(salva, &QPushButton::clicked, painel, &QWidget::hide);
        registros::PoeNaPergunta(&janela);
    }
};

TEST(WayBackKeysOnTheScreen, AltAndItsLetterAndEnterAskForTheTypingFirst) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::TelaDoTeste().isValid())
        GTEST_SKIP() << "run on an X screen by WayBackKeys";
    if (const QString sem = testsupport::SemCliqueNoX(); !sem.isEmpty()) GTEST_SKIP() << sem.toStdString();
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);

    const struct {
        const char* nome;
        QStringList teclas;  // after the typing, in the box
        bool foco;           // the way back takes the focus first
    } apertos[] = {{"Alt and its letter", {QStringLiteral("key"), QStringLiteral("alt+r")}, false},
                   {"Enter on the focused button", {QStringLiteral("key"), QStringLiteral("Return")}, true}};
    for (const auto& a : apertos) {
        for (const bool descarta : {false, true}) {
            SCOPED_TRACE(std::string(a.nome) + (descarta ? ", dropped" : ", kept"));
            Janela j;
            j.janela.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&j.janela, 5000));
            j.janela.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela, 5000));
            registros::PainelDigitado::De(j.painel)->Preenchido();
            j.caixa->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == j.caixa; }, 3000));
            ASSERT_TRUE(TeclasNoX({QStringLiteral("type"), QStringLiteral("12")}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return j.caixa->text() == QStringLiteral("12"); }, 5000));
            if (a.foco) {
                j.retorna->setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == j.retorna; }, 3000));
            }
            dialogos.clear();
            dialogos.answerNo().answerQuestion(descarta);
            ASSERT_TRUE(TeclasNoX(a.teclas));
            // Asked, and the press gone on (a shortcut clicks once the
            // button has shown itself pressed).
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialogos.questions().size() == 2 && !j.retorna->isDown(); }, 5000));
            QTest::qWait(300);
            EXPECT_EQ(dialogos.questions(), QStringList({kSalva, kSemSalvar}));
            EXPECT_EQ(j.saidas, descarta ? 1 : 0);
            EXPECT_EQ(j.painel->isVisible(), !descarta);
            if (!descarta) EXPECT_EQ(j.caixa->text(), QStringLiteral("12"));
        }
    }
}

TEST(WayBackKeys, OnAnXScreenWithAWindowManagerAndWithout) {
    const testsupport::ResultadoNoX semGerenciador =
        testsupport::RodaNoX(QSize(1024, 768), QStringLiteral("WayBackKeysOnTheScreen.*"));
    if (!semGerenciador.semServidor.isEmpty()) GTEST_SKIP() << semGerenciador.semServidor.toStdString();
    ASSERT_TRUE(semGerenciador.terminou) << semGerenciador.saida.toStdString();
    EXPECT_TRUE(semGerenciador.saida.contains(QStringLiteral("[  PASSED  ] 1 test.")) &&
                !semGerenciador.saida.contains(QStringLiteral("SKIPPED")))
        << semGerenciador.saida.toStdString();

    const testsupport::ResultadoNoX comGerenciador =
        testsupport::RodaNoXComGerenciador(QSize(1366, 768), QStringLiteral("WayBackKeysOnTheScreen.*"));
    if (!comGerenciador.semGerenciador.isEmpty()) GTEST_SKIP() << comGerenciador.semGerenciador.toStdString();
    ASSERT_TRUE(comGerenciador.semServidor.isEmpty()) << comGerenciador.semServidor.toStdString();
    ASSERT_TRUE(comGerenciador.terminou) << comGerenciador.saida.toStdString();
    EXPECT_TRUE(comGerenciador.saida.contains(QStringLiteral("[  PASSED  ] 1 test.")) &&
                !comGerenciador.saida.contains(QStringLiteral("SKIPPED")))
        << comGerenciador.saida.toStdString();
}

}  // namespace
