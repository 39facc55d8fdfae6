// The Simples Nacional tables window, offscreen: what it shows on every
// showing, the page it starts on, how it closes and the register button.

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "common/RotuloCaminho.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Database.h"
#include "registers/TFrSimplesNacional.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class SimplesNacionalWindow : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("AUD11222333000181_2021.GDB"));
        db = std::make_unique<fb::Database>(p);
        db->Create();
        modulo.AtribuiDb(db.get(), &db->DefaultTransaction());
    }
    void TearDown() override {
        modulo.AtribuiDb(nullptr, nullptr);
        db->Close();
    }

    // Shows the window through Execute; durante runs while it is on the
    // screen, then Esc is pressed on whatever has the focus.
    int Mostra(TFrSimplesNacional& w, std::function<void()> durante) {
        QTimer::singleShot(0, &w, [&w, durante] {
            durante();
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            QTest::keyClick(foco, Qt::Key_Escape);
            if (w.isVisible()) {
                ADD_FAILURE() << "Esc left the window open";
                w.done(-1);
            }
        });
        return w.Execute();
    }

    testsupport::TempFolder pasta;
    std::unique_ptr<fb::Database> db;
    Tdmarquivos modulo;
};

TEST_F(SimplesNacionalWindow, StatusBarNamesTheServerAndTheAuditDatabaseAndTheCaptionTheVersion) {
    TFrSimplesNacional w(nullptr, &modulo);
    EXPECT_FALSE(w.PageControl1->TabsVisible());
    EXPECT_EQ(w.Button1->text(), QStringLiteral("Cadastro de Tabelas do Simples Nacional"));
    EXPECT_EQ(w.Painel0->width(), 200);
    // The database's path, however deep, asks for no more room than a short one.
    EXPECT_NE(dynamic_cast<RotuloCaminho*>(w.Painel1), nullptr);

    const int resultado = Mostra(w, [&] {
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        // No server configured: the local engine's name.
        EXPECT_EQ(w.Painel0->text(), QStringLiteral("LOCALHOST"));
        EXPECT_EQ(w.Painel1->text(), pasta.file(QStringLiteral("AUD11222333000181_2021.GDB")));
        EXPECT_EQ(w.windowTitle(), Rotinasgerais::TextoVersao());
        EXPECT_TRUE(w.windowTitle().contains(QStringLiteral(", Versão de ")));
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());

    // The next showing follows the server the audit module names now.
    modulo.DefineServidor([] { return QStringLiteral("SERVIDOR07"); });
    Mostra(w, [&] { EXPECT_EQ(w.Painel0->text(), QStringLiteral("SERVIDOR07")); });
}

TEST_F(SimplesNacionalWindow, EveryShowingStartsOnTheFirstPage) {
    TFrSimplesNacional w(nullptr, &modulo);
    w.PageControl1->setActivePageIndex(1);
    Mostra(w, [&] { EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1); });
    w.PageControl1->setActivePage(w.TabSheet2);
    Mostra(w, [&] { EXPECT_EQ(w.PageControl1->ActivePageIndex(), 0); });
}

TEST_F(SimplesNacionalWindow, TheRegisterButtonIsDisabledUntilTheRegisterCanBeOpened) {
    TFrSimplesNacional w(nullptr, &modulo);
    Mostra(w, [&] {
        EXPECT_FALSE(w.Button1->isEnabled());
        EXPECT_EQ(w.Button1->toolTip(), QStringLiteral("indisponível nesta versão"));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });

    // With the register at hand the button opens it, and Esc still closes
    // this window while the button has the focus.
    int aberturas = 0;
    w.MostraTabelasSimplesNacional = [&] {
        ++aberturas;
        return int(QDialog::Accepted);
    };
    const int resultado = Mostra(w, [&] {
        ASSERT_TRUE(w.Button1->isEnabled());
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()) << "the register returns to this window";
        w.Button1->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), w.Button1);
    });
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(resultado, QDialog::Rejected);
}

TEST_F(SimplesNacionalWindow, OnlyEscClosesTheWindow) {
    TFrSimplesNacional w(nullptr, &modulo);
    const int resultado = Mostra(w, [&] {
        for (Qt::Key k : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space}) {
            QTest::keyClick(&w, k);
            EXPECT_TRUE(w.isVisible()) << k;
        }
        w.FormKeyPress(QLatin1Char('x'));
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
}

}  // namespace
