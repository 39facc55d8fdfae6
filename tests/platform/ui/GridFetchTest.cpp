// A grid over 100,000 rows fetches what it shows: a first step when it
// opens, more as it scrolls down, and the rows its query reaches by itself.
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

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

}  // namespace
