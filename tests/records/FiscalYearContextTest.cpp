// The fiscal-year choice window, driven offscreen.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TFrSelExercicio.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The window reads the shared servico object, so each test starts from a known company and period
// and clears them again afterwards; otherwise values would leak into later tests.
class FiscalYearWindow : public ::testing::Test {
protected:
    void SetUp() override {
        servico.Limpa();
        servico.Empresa.nome = "ACME";
        servico.Empresa.codigo = "12";
        servico.AtribuiPeriodoAnos("2019, 2020");
    }
    void TearDown() override { servico.Limpa(); }
    // No dialog of the service may appear.
    ui::ScriptedDialogs dialogos;
    // Must follow dialogos, which it refers to: members are built in this order and destroyed in
    // reverse, so the scope ends while the script still exists.
    ui::DialogsScope escopo{dialogos};
};

}  // namespace

TEST_F(FiscalYearWindow, DoubleClickOnARowPicksItAsTheCurrentRow) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("apl.fdb");
    p.password = "masterkey";
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE AUD_03_PERIODO (CODIGO BIGINT, CODESTAB BIGINT, DESCRICAO VARCHAR(1000), "
                        "DATA_INICIO DATE, DATA_FINAL DATE)");
    db.DefaultTransaction().CommitRetaining();
    db.ExecuteImmediate("INSERT INTO AUD_03_PERIODO VALUES (1, 7, 'EXERCÍCIO 2019', '2019-01-01', '2019-12-31')");
    db.ExecuteImmediate("INSERT INTO AUD_03_PERIODO VALUES (2, 7, 'EXERCÍCIO 2020', '2020-01-01', '2020-06-30')");
    db.DefaultTransaction().CommitRetaining();
    {
        // The block ends the window, data source and query before db.Close() is reached.
        fb::Query q(db);
        q.setSql("SELECT A.CODIGO, A.DESCRICAO, EXTRACT(YEAR FROM A.DATA_INICIO) ANO FROM AUD_03_PERIODO A "
                 "ORDER BY A.DATA_INICIO");
        q.Open();
        ui::DataSource ds(&q);

        // A static hook, shared by every window of this class. It is set before the window is made
        // and cleared below, so that the next test does not call it.
        TFrSelExercicio::InformaBancoApl = [](QString& servidor, QString& nome) {
            servidor = "LOCALHOST";
            nome = "/dados/BREVANTON2.GDB";
        };
        TFrSelExercicio janela;
        janela.DBGrid1->setDataSource(&ds);
        // open() returns at once, unlike exec(), so the test can go on to send mouse events to the
        // shown window.
        janela.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        EXPECT_EQ(janela.Label1->text(), servico.TextoServico());
        EXPECT_TRUE(janela.windowTitle().contains(" - "));
        EXPECT_EQ(janela.StatusPanel0->text(), "LOCALHOST");
        EXPECT_EQ(janela.StatusPanel1->text(), "/dados/BREVANTON2.GDB");
        TFrSelExercicio::InformaBancoApl = nullptr;
        EXPECT_EQ(janela.BitBtn1->text(), "&Retornar");

        QWidget* vp = janela.DBGrid1->viewport();
        // Row index 1 is the second period. Its rectangle is taken once the window is exposed,
        // when the grid has been laid out, and gives a point that surely lies on that row.
        const QRect linha2 = janela.DBGrid1->visualRect(janela.DBGrid1->model()->index(1, 1));
        ASSERT_TRUE(linha2.isValid());
        QTest::mouseClick(vp, Qt::LeftButton, {}, linha2.center());
        QTest::mouseDClick(vp, Qt::LeftButton, {}, linha2.center());
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(janela.result(), QDialog::Accepted);
        // The choice is handed over through the query itself: accepting the window leaves its
        // current record on the chosen row, here code 2, whose start date gives the year 2020.
        EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("ANO").AsInteger(), 2020);
        // Unhooks the grid while the data source and query are both still alive.
        janela.DBGrid1->setDataSource(nullptr);
    }
    db.Close();
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(FiscalYearWindow, EmptyGridStillPicksAndEscapeCancels) {
    TFrSelExercicio janela;
    janela.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // No data source is attached, so the click lands on an empty viewport; the window accepts it
    // all the same, without a current row.
    QTest::mouseDClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(janela.result(), QDialog::Accepted);

    janela.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.DBGrid1->setFocus();
    QTest::keyClick(janela.DBGrid1, Qt::Key_Escape);
    // open() resets the result to Rejected, so it is the window being hidden that shows Escape was
    // handled.
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);

    janela.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QTest::mouseClick(janela.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_TRUE(dialogos.shown().isEmpty());
}
