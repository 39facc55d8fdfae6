// The guard every test program keeps over its windows: a window past the
// edge of a 1024x768 screen, less room for its frame, fails the test that
// showed it, whenever it gets there.

#include "GuardaDasJanelas.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A dialog of 400x300 at (100,100), with a button and a tall form hidden in it.
std::unique_ptr<QDialog> Dialogo(QWidget*& formulario) {
    auto j = std::make_unique<QDialog>();
    j->setObjectName(QStringLiteral("Cadastro"));
    j->setWindowTitle(QStringLiteral("Estabelecimentos"));
    auto* l = new QVBoxLayout(j.get());
    l->addWidget(new QPushButton(QStringLiteral("Adiciona")));
    formulario = new QPushButton(QStringLiteral("Formulário"));
    formulario->setMinimumHeight(900);
    formulario->hide();
    l->addWidget(formulario);
    j->resize(400, 300);
    j->move(100, 100);
    return j;
}

TEST(GuardaDasJanelas, FailsTheTestWhoseWindowGetsPastTheEdgeNamingWindowAndGeometry) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768)) << "the test programs' screen";
    // The program's bounding would keep these windows on the screen.
    testsupport::SemLimiteDasJanelas semLimite;
    const struct {
        const char* caso;
        std::function<void(QDialog& janela, QWidget* formulario)> faz;
        QString falha;  // a text of the failure; none when empty
        bool umaVez = true;  // told once (a maximized window is told as it shows and as the window system sizes it)
    } casos[] = {
        {"a window within the screen less its frame", [](QDialog&, QWidget*) {}, {}},
        {"a window wider than the screen",
         [](QDialog& j, QWidget*) { j.setGeometry(10, 40, 1100, 300); },
         QStringLiteral("a janela QDialog \"Cadastro\" (\"Estabelecimentos\"), com a moldura 1108x334 em (6,10)")},
        {"a window whose title bar would lie above the screen",
         [](QDialog& j, QWidget*) { j.move(100, 10); }, QStringLiteral("(ao mostrar)")},
        {"a window that grows past the bottom as a form shows in it",
         [](QDialog& j, QWidget* formulario) {
             j.show();
             QApplication::processEvents();
             formulario->show();
         },
         QStringLiteral("(ao mudar de tamanho)")},
        {"a window resized past the right edge",
         [](QDialog& j, QWidget*) {
             j.show();
             j.resize(1000, 300);
         },
         QStringLiteral("com a moldura 1008x334 em (98,72)")},
        {"a maximized window whose least size is wider than the screen",
         [](QDialog& j, QWidget*) {
             j.setMinimumWidth(1100);
             j.setWindowState(Qt::WindowMaximized);
         },
         QStringLiteral("a janela QDialog \"Cadastro\""), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testing::TestPartResultArray falhas;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
            QWidget* formulario = nullptr;
            auto j = Dialogo(formulario);
            c.faz(*j, formulario);
            j->show();
            QApplication::processEvents();
            // Hidden and shown again at the same place, it is told once.
            j->hide();
            j->show();
            QApplication::processEvents();
        }
        if (c.falha.isEmpty()) {
            EXPECT_EQ(falhas.size(), 0) << (falhas.size() ? falhas.GetTestPartResult(0).message() : "");
            continue;
        }
        ASSERT_GE(falhas.size(), 1);
        if (c.umaVez) EXPECT_EQ(falhas.size(), 1);
        const std::string texto = falhas.GetTestPartResult(0).message();
        EXPECT_NE(texto.find(c.falha.toStdString()), std::string::npos) << texto;
        EXPECT_NE(texto.find("passa da borda da tela 1024x768 em (0,0)"), std::string::npos) << texto;
    }
}

TEST(GuardaDasJanelas, LeavesAMaximizedWindowAndAWindowTheProgramBoundsAlone) {
    testing::TestPartResultArray falhas;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        QMainWindow principal;
        principal.setCentralWidget(new QPushButton(QStringLiteral("AUDITAR")));
        principal.showMaximized();
        QApplication::processEvents();
        // With the program's bounding on, as in every test, a form taller
        // than the screen scrolls in a window that keeps to the screen.
        QWidget* formulario = nullptr;
        auto j = Dialogo(formulario);
        j->show();
        QApplication::processEvents();
        formulario->show();
        QApplication::processEvents();
        EXPECT_LE(j->height(), 768 - 34);
    }
    EXPECT_EQ(falhas.size(), 0) << (falhas.size() ? falhas.GetTestPartResult(0).message() : "");
}

}  // namespace
