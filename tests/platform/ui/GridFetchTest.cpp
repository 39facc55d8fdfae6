// A grid over 100,000 rows fetches what it shows: a first step when it
// opens, more as it scrolls down, and the rows its query reaches by itself;
// Ctrl+End fetches the rest and lands on the last row.
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr int kRows = 100000;
enum Col { ID, NOME };

class GridOverManyRows : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("t.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QString("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                    "INSERT INTO ITEM VALUES (:I, 'Item ' || :I); I = I + 1; END END")
                                .arg(kRows));
        db.DefaultTransaction().CommitRetaining();

        query = std::make_unique<fb::Query>(db);
        open("ID");
        source.setDataSet(query.get());
        grid.resize(600, 400);
        grid.setDataSource(&source);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        settle();
    }
    void open(const QString& order) {
        query->setSql("SELECT ID, NOME FROM ITEM ORDER BY " + order);
        query->Open();
    }
    // Lets the view run its delayed layout and fetch requests.
    void settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    }
    QString cell(int row, int column) const {
        const QAbstractItemModel* m = grid.model();
        return m->data(m->index(row, column)).toString();
    }
    int rows() const { return grid.model()->rowCount(); }

    testsupport::TempFolder tmp;
    fb::Database db;
    std::unique_ptr<fb::Query> query;
    ui::DataSource source;
    ui::DBGrid grid;
};

TEST_F(GridOverManyRows, ShowsTheFirstRowsAfterOneFetchAndTheRestOnScrolling) {
    constexpr int step = ui::QueryModel::kFetchStep;
    // Opening fetched one row; the grid fetched one step and shows it.
    EXPECT_EQ(query->FetchedCount(), step);
    EXPECT_EQ(rows(), step);
    EXPECT_EQ(cell(0, NOME), "Item 1");
    EXPECT_EQ(cell(step - 1, NOME), QString("Item %1").arg(step));
    EXPECT_EQ(grid.currentIndex().row(), 0);

    // Scrolling to the bottom of what is shown fetches the next step.
    QScrollBar* bar = grid.verticalScrollBar();
    for (int k = 2; k <= 4; ++k) {
        bar->setValue(bar->maximum());
        settle();
        EXPECT_EQ(rows(), k * step) << "after scrolling " << k - 1 << " time(s)";
        EXPECT_EQ(cell(k * step - 1, ID), QString::number(k * step));
    }

    // The query moving far ahead fetches on, and the grid follows it.
    ASSERT_TRUE(query->Locate("NOME", QVariant("Item 90000")));
    settle();
    EXPECT_GE(rows(), 90000);
    EXPECT_LT(rows(), kRows);
    EXPECT_EQ(grid.currentIndex().row(), 89999);
    EXPECT_EQ(cell(89999, NOME), "Item 90000");
    query->Last();
    settle();
    EXPECT_EQ(rows(), kRows);
    EXPECT_EQ(grid.currentIndex().row(), kRows - 1);
    EXPECT_FALSE(grid.model()->canFetchMore(QModelIndex()));
}

TEST_F(GridOverManyRows, TitleClickRunsTheQueryAgainInTheClickedOrder) {
    // As the windows do: the clicked column's field name becomes the order.
    QObject::connect(&grid, &ui::DBGrid::titleClicked, [&](int c) { open(grid.Column(c).FieldName()); });
    QHeaderView* header = grid.horizontalHeader();
    const int x = header->sectionViewportPosition(NOME) + header->sectionSize(NOME) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    settle();
    // Text order of the names, as the server sorts them, fetched a step at a
    // time like any open.
    const QStringList want = {"Item 1",     "Item 10",     "Item 100",  "Item 1000",
                              "Item 10000", "Item 100000", "Item 10001"};
    for (int r = 0; r < want.size(); ++r) EXPECT_EQ(cell(r, NOME), want[r]) << "row " << r;
    EXPECT_EQ(query->FetchedCount(), ui::QueryModel::kFetchStep);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

// Ctrl+End reaches the query's last row, fetching every row left and
// letting the windows repaint on the way; Ctrl+Home goes back to the first
// row, and End alone only moves along the row, fetching nothing.
TEST_F(GridOverManyRows, CtrlEndFetchesTheRestAndLandsOnTheLastRow) {
    grid.setFocus();
    // A timer due at once runs only if events are handled while the rows come.
    int rowsWhenTimerRan = -1;
    QTimer::singleShot(0, &grid, [&] { rowsWhenTimerRan = rows(); });
    const struct {
        const char* keys;
        Qt::Key key;
        int row, column;
    } moves[] = {
        {"Ctrl+End", Qt::Key_End, kRows - 1, NOME},
        {"Ctrl+Home", Qt::Key_Home, 0, ID},
        {"Ctrl+End com tudo buscado", Qt::Key_End, kRows - 1, NOME},
    };
    for (const auto& m : moves) {
        QTest::keyClick(&grid, m.key, Qt::ControlModifier);
        settle();
        EXPECT_EQ(grid.currentIndex().row(), m.row) << m.keys;
        EXPECT_EQ(grid.currentIndex().column(), m.column) << m.keys;
        EXPECT_EQ(query->RecNo(), m.row + 1) << m.keys;
        EXPECT_EQ(query->FieldByName("NOME").AsString(), QString("Item %1").arg(m.row + 1)) << m.keys;
        EXPECT_EQ(cell(m.row, ID), QString::number(m.row + 1)) << m.keys;
        EXPECT_EQ(rows(), kRows) << m.keys;
        EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex()))) << m.keys;
    }
    EXPECT_GT(rowsWhenTimerRan, ui::QueryModel::kFetchStep) << "no event was handled while fetching";
    EXPECT_LT(rowsWhenTimerRan, kRows) << "no event was handled while fetching";
    EXPECT_FALSE(grid.model()->canFetchMore(QModelIndex()));

    // End alone moves along the row and fetches nothing.
    open("ID");
    grid.selectionModel()->setCurrentIndex(grid.model()->index(10, ID), QItemSelectionModel::ClearAndSelect);
    settle();
    const int fetched = rows();
    ASSERT_LT(fetched, kRows);
    QTest::keyClick(&grid, Qt::Key_End);
    settle();
    EXPECT_EQ(grid.currentIndex().row(), 10);
    EXPECT_EQ(grid.currentIndex().column(), NOME);
    EXPECT_EQ(rows(), fetched);
}

// A row the server cannot compute (a division by zero at ID 300) stops the
// fetch: the grid stands on the last row it got, the failure's text is in
// the error box, and the keys go on working.
TEST_F(GridOverManyRows, CtrlEndOverAFailingFetchStopsOnTheLastRowItGotAndNamesTheError) {
    // The row the grid stands on when the box comes up.
    struct Boxes : ui::ScriptedDialogs {
        const QTableView* grid = nullptr;
        int rowAtBox = -1;
        void Message(const QString& text, const QString& title, Icon icon) override {
            rowAtBox = grid->currentIndex().row();
            ScriptedDialogs::Message(text, title, icon);
        }
    } dialogos;
    dialogos.grid = &grid;
    ui::DialogsScope escopo(dialogos);
    query->setSql("SELECT ID, 1 / (ID - 300) AS NOME FROM ITEM ORDER BY ID");
    query->Open();
    settle();
    ASSERT_EQ(rows(), ui::QueryModel::kFetchStep);
    grid.setFocus();
    EXPECT_NO_THROW(QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier));
    settle();
    EXPECT_EQ(rows(), 299);
    EXPECT_EQ(grid.currentIndex().row(), 298);
    EXPECT_EQ(cell(298, ID), "299");
    EXPECT_EQ(query->RecNo(), 299);
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].title, "Erro");
    EXPECT_EQ(dialogos.shown()[0].icon, ui::Dialogs::Icon::Error);
    const QString why = dialogos.shown()[0].text;
    EXPECT_TRUE(why.contains("divi", Qt::CaseInsensitive)) << why.toStdString();
    EXPECT_EQ(dialogos.rowAtBox, 298);

    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.currentIndex().row(), 297);
    EXPECT_EQ(query->RecNo(), 298);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(query->RecNo(), 1);
}

}  // namespace
