/*
 * Checks that a grid bound to a desktop table shows its rows and moves with it in both directions.
 * The table is filled first, then reaches the grid through a data source, and the expectations
 * read the grid's model, so they cover text, alignment and row count as a view would ask for them.
 */
#include "TestSupport.h"
#include "desktop/Table.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// A grid shows a desktop table as it shows a query: a column per field,
// cells in their text form, the current row following the table.
TEST(DesktopGrid, GridShowsADesktopTableAndFollowsItsCurrentRow) {
    testsupport::TempFolder pasta;
    desktop::Table t;
    t.setTableName(pasta.file("GRADE.DB"));
    t.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0},
                            {"Nome", desktop::kString, 20, false, 0},
                            {"Valor", desktop::kCurrency, 0, false, 0},
                            {"Dia", desktop::kDate, 0, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    t.Open();
    for (auto [nome, valor] : std::vector<std::pair<const char*, double>>{{"Ação", 12.5}, {"Índigo", -0.05}}) {
        t.Append();
        t.FieldByName("Nome").setAsString(QString::fromUtf8(nome));
        t.FieldByName("Valor").setAsFloat(valor);
        t.FieldByName("Dia").setAsDate(QDate(2024, 2, 29));
        t.Post();
    }
    ui::DataSource fonte;
    fonte.setDataSet(&t);
    EXPECT_EQ(fonte.DataSet(), nullptr) << "no Firebird query behind it";
    ui::DBGrid grade;
    grade.resize(600, 200);
    grade.setDataSource(&fonte);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    const QAbstractItemModel* m = grade.model();
    ASSERT_EQ(m->columnCount(), 4);
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("Ação"));
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), QStringLiteral("-0,05"));
    EXPECT_EQ(m->data(m->index(1, 3)).toString(), QStringLiteral("29/02/2024"));
    // The mask drops the vertical flags, so the number column is tested for right alignment
    // whatever its vertical placing.
    EXPECT_EQ(Qt::Alignment(m->data(m->index(0, 2), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    t.First();
    EXPECT_EQ(grade.currentIndex().row(), 0);
    t.Next();
    EXPECT_EQ(grade.currentIndex().row(), 1);
    // The table stands on row 1 after Next, so reading "Ação" below needs the grid's move to row 0
    // to have reached the table.
    grade.setCurrentIndex(m->index(0, 1));
    EXPECT_EQ(t.FieldByName("Nome").AsString(), QStringLiteral("Ação")) << "the grid moves the table";

    t.Append();
    t.FieldByName("Nome").setAsString("novo");
    t.Post();
    EXPECT_EQ(m->rowCount(), 3);
    t.Close();
    // The grid is still attached here: closing must take the model from 3 rows to 0.
    EXPECT_EQ(m->rowCount(), 0);
}

}  // namespace
