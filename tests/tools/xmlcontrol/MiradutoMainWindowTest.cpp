// The main window: the host box and the settings, the pages, Esc, the
// activities that lead to other windows, and pictures of its two pages.

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "ini/IniFile.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "ui/PageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Texts come back in display order, so comparing the lists also checks which host is offered
// first.
QStringList Itens(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// Records what the activities were asked to do.
struct Registro {
    // Steps in call order. The tests compare the whole list, so a missing, extra or reordered call
    // fails.
    QStringList passos;
    // The answer TemEmpresa gives. A confirmed SelecionaServico turns it true.
    bool empresa = false;
    bool restaura = false;
    bool confirma = false;
};

// The callbacks hold r by reference: it must be alive whenever the window calls one, and a test
// can change its flags after Liga to steer the next click.
miraduto::TFrInicialMiraduto::Ligacoes Falsas(Registro& r) {
    miraduto::TFrInicialMiraduto::Ligacoes l;
    l.ApontaArmazem = [&r](miraduto::Tdmdb& db) { r.passos << QStringLiteral("armazem ") + db.CaminhoBancoDeDados(); };
    l.RestauraObjetoServico = [&r] {
        r.passos << QStringLiteral("restaura");
        return r.restaura;
    };
    l.SelecionaServico = [&r] {
        r.passos << QStringLiteral("seleciona");
        // Acts like a confirmed choice: from then on TemEmpresa answers true. A cancelled one
        // leaves empresa as it was.
        if (r.confirma) r.empresa = true;
        return r.confirma;
    };
    l.MostraEmGrade = [&r](QTableWidget* g) {
        r.passos << QStringLiteral("grade");
        // Gives the grid some content, one row by two columns, in place of real data.
        g->setRowCount(1);
        g->setColumnCount(2);
    };
    // Leaves no entry in passos, so the expected lists never mention this question.
    l.TemEmpresa = [&r] { return r.empresa; };
    l.ControlaXmls = [&r] { r.passos << QStringLiteral("controla"); };
    l.AjustaDb = [&r] { r.passos << QStringLiteral("ajusta"); };
    return l;
}

}  // namespace

TEST(MiradutoMainWindow, HostBoxOffersTheLanServerThenThisMachineAndSelectsTheStoredHost) {
    struct Caso {
        QByteArray cfg;
        QStringList itens;
        QString mostrado;
        const char* porque;
    };
    const Caso casos[] = {
        {{}, {"LOCALHOST"}, "LOCALHOST", "first run: no settings file"},
        {"[OUTROS]\r\nHOST_REDE=10.0.0.5\r\n", {"10.0.0.5", "LOCALHOST"}, "LOCALHOST", "no host stored: LOCALHOST"},
        {"[OUTROS]\r\nHOST_REDE=10.0.0.5\r\nHOST=10.0.0.5\r\n", {"10.0.0.5", "LOCALHOST"}, "10.0.0.5", "the LAN server"},
        {"[OUTROS]\r\nHOST_REDE=10.0.0.5\r\nHOST=localhost\r\n", {"10.0.0.5", "LOCALHOST"}, "LOCALHOST",
         "compared without regard to case"},
        {"[OUTROS]\r\nHOST_REDE=10.0.0.5\r\nHOST=srv9\r\n", {"10.0.0.5", "LOCALHOST"}, "10.0.0.5",
         "a host typed earlier: the first entry, not the stored text"},
    };
    for (const Caso& c : casos) {
        Programa p(c.cfg);
        p.w->FormShow();
        EXPECT_EQ(Itens(p.w->ComboBox1), c.itens) << c.porque;
        EXPECT_EQ(p.w->ComboBox1->currentText(), c.mostrado) << c.porque;
        EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 0) << c.porque;
        EXPECT_EQ(p.w->windowTitle(), Rotinasgerais::TextoVersao()) << c.porque;
        // Compares the file byte for byte, so a fallback selection, as in the srv9 case, must not
        // be written back over the stored host.
        EXPECT_EQ(Le(p.Cfg()), c.cfg) << "showing the window writes nothing: " << c.porque;
    }
}

TEST(MiradutoMainWindow, PagesAreSwitchedByCodeAndEscOnEitherPageEndsTheProgram) {
    // Esc closes the window, so each page needs a Programa of its own.
    for (int pagina : {0, 1}) {
        Programa p;
        p.w->show();
        EXPECT_FALSE(p.w->PageControl1->TabsVisible());
        for (ui::PageControl* c : {p.w->PageControlTab5, p.w->PageControlTab7, p.w->PageControlTab7_2})
            EXPECT_FALSE(c->TabsVisible()) << c->objectName();
        if (pagina == 1) p.w->Button4->click();
        ASSERT_EQ(p.w->PageControl1->ActivePageIndex(), pagina);
        // The key goes to the combo box, not to the window, so it has to take effect from a child
        // control on both pages.
        QTest::keyClick(p.w->ComboBox1, Qt::Key_Escape);
        EXPECT_FALSE(p.w->isVisible()) << "Esc on page " << pagina;
        EXPECT_FALSE(p.db->db.Connected()) << "closing the window closes the database, page " << pagina;
    }
}

TEST(MiradutoMainWindow, ActivitiesWithoutTheirWindowAreDisabledAndEveryControlIsNamed) {
    Programa p;
    // Checked before Liga: without callbacks these buttons have nothing to open.
    for (QPushButton* b : {p.w->Button16, p.w->Button6, p.w->Button9, p.w->Button2, p.w->Button1, p.w->Button12})
        EXPECT_FALSE(b->isEnabled()) << b->text();
    for (QPushButton* b : {p.w->Button11, p.w->Button15}) EXPECT_TRUE(b->isEnabled()) << "its page is the window's own";
    EXPECT_TRUE(p.w->Button4->isEnabled());
    EXPECT_EQ(p.w->Label1->buddy(), p.w->ComboBox1);
    EXPECT_EQ(p.w->Button15->text(), QStringLiteral("Retira \"imp_\" do nome do arq"));
    // findChildren searches the whole tree, so a button added later on any page without a text
    // fails here, reported by its object name.
    for (QPushButton* b : p.w->findChildren<QPushButton*>()) EXPECT_FALSE(b->text().isEmpty()) << b->objectName();

    Registro r;
    // Liga has to enable the buttons by itself; the window is not shown in this test.
    p.w->Liga(Falsas(r));
    for (QPushButton* b : {p.w->Button6, p.w->Button1, p.w->Button12}) EXPECT_TRUE(b->isEnabled()) << b->text();
    EXPECT_FALSE(p.w->Button16->isEnabled());
}

TEST(MiradutoMainWindow, AbrePointsTheStoreAndShowsTheRestoredSelectionOrHidesTheGrid) {
    for (bool restaura : {false, true}) {
        Programa p;
        Registro r;
        r.restaura = restaura;
        p.w->Liga(Falsas(r));
        // Needed for the grid check below: isVisible is false for a child while its window is
        // hidden, whatever the grid's own state.
        p.w->show();
        p.w->Button4->click();
        ASSERT_TRUE(Erros(p.dialogos).isEmpty()) << Erros(p.dialogos).join('\n');
        // With restaura false the list ends after two steps; with true, "grade" follows as the
        // third.
        QStringList esperado{QStringLiteral("armazem ") + p.Banco(), QStringLiteral("restaura")};
        if (restaura) esperado << QStringLiteral("grade");
        EXPECT_EQ(r.passos, esperado);
        EXPECT_EQ(p.w->StringGrid2->isVisible(), restaura);
        EXPECT_EQ(p.w->PageControl1->ActivePageIndex(), 1);
    }
}

TEST(MiradutoMainWindow, ControlaXmlsWithoutCompanyAsksForTheSelectionFirst) {
    Programa p;
    Registro r;
    p.w->Liga(Falsas(r));
    p.w->show();
    p.w->Button4->click();
    // Drops the steps Button4 recorded, so the next lists hold only what Button6 causes.
    r.passos.clear();

    // Cancelled: nothing changes, the control window does not open.
    p.w->Button6->click();
    EXPECT_EQ(p.dialogos.messages().last(), QStringLiteral("escolha empresa, estabelecimentoe e exercicio"));
    EXPECT_EQ(r.passos, QStringList{"seleciona"});
    EXPECT_FALSE(p.w->StringGrid2->isVisible());

    // Confirmed: the grid shows it, still no control window on this press.
    r.passos.clear();
    // Read at the next click, which then also sets r.empresa and so decides what the third press
    // does.
    r.confirma = true;
    p.w->Button6->click();
    EXPECT_EQ(r.passos, (QStringList{"seleciona", "grade"}));
    EXPECT_TRUE(p.w->StringGrid2->isVisible());

    // A company is stored now: the control window opens.
    r.passos.clear();
    p.w->Button6->click();
    EXPECT_EQ(r.passos, QStringList{"controla"});
    p.w->Button1->click();
    // passos was not cleared after the previous press, so "controla" is still in front.
    EXPECT_EQ(r.passos, (QStringList{"controla", "ajusta"}));
}

// The pictures are only saved, not compared with anything: the test fails if the page does not
// change or a file cannot be written.
TEST(MiradutoMainWindow, PicturesOfTheHostAndActivitiesPages) {
    Programa p("[OUTROS]\r\nHOST_REDE=10.0.0.5\r\n");
    p.w->resize(1100, 600);
    p.w->show();
    const QString pasta = testsupport::pagesForReview();
    EXPECT_TRUE(p.w->grab().save(QDir(pasta).filePath(QStringLiteral("miraduto_host.png"))));
    p.w->Button4->click();
    ASSERT_EQ(p.w->PageControl1->ActivePageIndex(), 1);
    EXPECT_TRUE(p.w->grab().save(QDir(pasta).filePath(QStringLiteral("miraduto_atividades.png"))));
}

// The folder chooser the main window opens names this tool in its title.
TEST(MiradutoMainWindow, TheFolderChooserNamesThisTool) {
    Programa p;
    miraduto::TFrDlgDiretorioMiraduto dialogo;
    // The window reaches the chooser through this global pointer, here aimed at a local object.
    miraduto::FrDlgDiretorioMiraduto = &dialogo;
    QString titulo;
    // Queued before EscolhePasta, which waits for the dialog. The timer fires once the dialog's
    // event loop runs, reads the title while it is open, then rejects it; without the reject the
    // test would hang.
    QTimer::singleShot(0, &dialogo, [&] {
        titulo = dialogo.windowTitle();
        dialogo.reject();
    });
    QString escolhida;
    EXPECT_FALSE(p.w->EscolhePasta(Rotinasgerais::DiretorioAplicacao(), escolhida));
    // Must happen before dialogo goes out of scope, or the global would dangle. The check above is
    // an EXPECT, so this line runs even when it fails.
    miraduto::FrDlgDiretorioMiraduto = nullptr;
    EXPECT_EQ(titulo, Rotinasgerais::TextoVersao() + QStringLiteral(" - escolha da pasta"));
    EXPECT_FALSE(titulo.contains(QStringLiteral("Brevanton2"))) << titulo;
}
