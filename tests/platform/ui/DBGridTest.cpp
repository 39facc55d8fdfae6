/*
 * Each test binds a grid to a data source over an open query on a fresh temporary database, acts
 * on one side and checks the other. Text, titles, alignment and row counts are read from the
 * grid's model, while the current record is read from the query, so a test sees both ends of the
 * link. Moves go both ways: the query's own calls must move the grid's current row, and simulated
 * clicks and keys must move the query. The fixture's helpers share that one query, and turning
 * bookmarks into codes moves it too.
 */
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

// Numbers the fields in the order of the SELECT in SetUp, so it serves as the grid's column index
// there. Tests that open another SELECT use plain numbers, since a field may then stand elsewhere.
enum Col { CODIGO, DESCRICAO, VALOR, QTD, EMISSAO };

// A grid over a query of five products, shown offscreen.
class GridOverQuery : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("t.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(
            "CREATE TABLE PROD (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(40), "
            "VALOR NUMERIC(16,2), QTD SMALLINT, EMISSAO DATE)");
        // Firebird lets a new table be used only once its creation is committed, so the inserts
        // below need this commit first.
        db.DefaultTransaction().CommitRetaining();
        // CODIGO is the grid row plus one in this order, which the tests rely on. The values cover
        // a NULL in each of VALOR, QTD and EMISSAO, a zero that must not read as NULL, a negative
        // amount below one, and accented text.
        const char* rows[] = {
            "1, 'Ação fiscal São João', 12.50, 3, '2024-02-29'",
            "2, 'Ótica Índigo Ltda', 10.00, NULL, NULL",
            "3, 'Peças & Cia', -0.05, 7, '1999-12-31'",
            "4, 'Café Pé-de-Moleque', 1234.56, 0, '2023-01-02'",
            "5, 'Zé Maçã', NULL, 12, '2022-12-31'",
        };
        for (const char* r : rows) db.ExecuteImmediate(QString::fromUtf8("INSERT INTO PROD VALUES (%1)").arg(QString::fromUtf8(r)));
        db.DefaultTransaction().CommitRetaining();

        query = std::make_unique<fb::Query>(db);
        query->setSql("SELECT CODIGO, DESCRICAO, VALOR, QTD, EMISSAO FROM PROD ORDER BY CODIGO");
        query->Open();
        source.setDataSet(query.get());
        grid.resize(900, 300);
        grid.setDataSource(&source);
        grid.show();
        // Clicks and cell rectangles need a window that is laid out and shown. A fatal failure
        // here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QString cell(int row, int column) const {
        const QAbstractItemModel* m = grid.model();
        return m->data(m->index(row, column)).toString();
    }
    // Reads the role from row 0, so the model must hold at least one row. The mask drops any
    // vertical flag, leaving a value that compares equal to a plain AlignLeft, AlignRight or
    // AlignHCenter.
    Qt::Alignment alignment(int column) const {
        const QAbstractItemModel* m = grid.model();
        return Qt::Alignment(m->data(m->index(0, column), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    }
    QString title(int column) const { return grid.model()->headerData(column, Qt::Horizontal).toString(); }
    // Finds the field by name, so it works for any SELECT that includes CODIGO, wherever it
    // stands.
    int codigo() const { return query->FieldByName("CODIGO").AsInteger(); }
    // The point is in viewport coordinates and lies in column 1, so the row must be scrolled into
    // view and the grid must have that column.
    QPoint rowPoint(int row) { return grid.visualRect(grid.model()->index(row, DESCRICAO)).center(); }
    void click(int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, rowPoint(row));
    }
    // Visits each bookmark and reads the code there, keeping the order of the list. The query is
    // left on the last one: marks on rows 1, 3 and 4 give 2, 4, 5 and leave it on code 5.
    QList<int> codesOf(const QList<fb::Query::Bookmark>& marks) {
        QList<int> out;
        for (fb::Query::Bookmark b : marks) {
            query->GotoBookmark(b);
            out << codigo();
        }
        return out;
    }

    // Members are destroyed in reverse order: the grid and its source go before the query, the
    // query before the database, and the folder last, after the database whose file it holds.
    testsupport::TempFolder tmp;
    fb::Database db;
    std::unique_ptr<fb::Query> query;
    ui::DataSource source;
    ui::DBGrid grid;
};

// Compares every second pixel, across and down, with the top left one; a 10 by 4 area gives 5 by 2
// samples. The area must lie inside the image, and a mark one pixel wide on a skipped column goes
// unseen.
bool hasSeveralColours(const QImage& img, const QRect& area) {
    const QRgb first = img.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            if (img.pixel(x, y) != first) return true;
    return false;
}

}  // namespace

TEST_F(GridOverQuery, ShowsEveryFieldInItsTextFormUnderItsName) {
    // Fatal, because the loops below index rows and columns up to 4.
    ASSERT_EQ(grid.model()->rowCount(), 5);
    ASSERT_EQ(grid.ColumnCount(), 5);
    EXPECT_EQ(grid.model()->columnCount(), 5);
    const QStringList titles = {"CODIGO", "DESCRICAO", "VALOR", "QTD", "EMISSAO"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(title(c), titles[c]);
        EXPECT_EQ(grid.Column(c).FieldName(), titles[c]);
    }

    struct Case {
        int row, column;
        const char* text;
    };
    // Decimals take a comma and lose their trailing zeros, so 12.50 reads "12,5" and 10.00 reads
    // "10". Dates read day/month/year, NULL is empty text and a stored zero stays "0".
    const Case cases[] = {
        {0, CODIGO, "1"},
        {0, DESCRICAO, "Ação fiscal São João"},
        {0, VALOR, "12,5"},
        {0, QTD, "3"},
        {0, EMISSAO, "29/02/2024"},
        {1, DESCRICAO, "Ótica Índigo Ltda"},
        {1, VALOR, "10"},
        {1, QTD, ""},
        {1, EMISSAO, ""},
        {2, DESCRICAO, "Peças & Cia"},
        {2, VALOR, "-0,05"},
        {3, VALOR, "1234,56"},
        {3, QTD, "0"},
        {4, VALOR, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.row, c.column), QString::fromUtf8(c.text)) << "row " << c.row << " column " << c.column;
}

TEST_F(GridOverQuery, AMoneyFieldShowsTwoDecimalsInEveryColumnAndAcrossOpens) {
    // The setting is keyed by field name in any case: "valor" here and "VALOR" further down reach
    // the same field.
    grid.queryModel()->setFieldDecimals("valor", 2);
    // 12.50, 10.00, -0.05, 1234.56 and NULL; the other fields as they are.
    const QStringList esperado = {"12,50", "10,00", "-0,05", "1234,56", ""};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(cell(r, VALOR), esperado[r]) << r;
    EXPECT_EQ(cell(0, QTD), "3");
    // A fresh open keeps it, in whichever column the field now stands.
    query->Close();
    // VALOR moves from column 2 to column 0, so a setting kept by position would fail here.
    query->setSql("SELECT VALOR, CODIGO FROM PROD ORDER BY CODIGO");
    query->Open();
    EXPECT_EQ(cell(0, 0), "12,50");
    EXPECT_EQ(cell(0, 1), "1");
    // With no decimals asked for, the shortest text again.
    grid.queryModel()->setFieldDecimals("VALOR", -1);
    EXPECT_EQ(cell(0, 0), "12,5");
}

TEST_F(GridOverQuery, AlignsNumbersRightAndEverythingElseLeft) {
    const struct {
        int column;
        Qt::Alignment expected;
    } cases[] = {
        {CODIGO, Qt::AlignRight}, {DESCRICAO, Qt::AlignLeft}, {VALOR, Qt::AlignRight},
        {QTD, Qt::AlignRight},    {EMISSAO, Qt::AlignLeft},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alignment(c.column), c.expected) << "column " << c.column;
        EXPECT_EQ(grid.Column(c.column).Alignment(), c.expected) << "column " << c.column;
    }
    // An alignment set through the column must show both in the model's role and in the column's
    // own answer.
    grid.Column(DESCRICAO).setAlignment(Qt::AlignHCenter);
    EXPECT_EQ(alignment(DESCRICAO), Qt::AlignHCenter);
    EXPECT_EQ(grid.Column(DESCRICAO).Alignment(), Qt::AlignHCenter);
}

TEST_F(GridOverQuery, DefaultColumnsFollowTheFieldsOfEachOpen) {
    // Set only to be lost: the next open must bring back the field name as the title.
    grid.Column(DESCRICAO).setTitle("Descrição");
    // Leaves codes 4 and 5 with the two fields swapped, so CODIGO, a number, must now be
    // right-aligned in column 1.
    query->setSql("SELECT DESCRICAO, CODIGO FROM PROD WHERE CODIGO > 3 ORDER BY CODIGO");
    query->Open();
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(title(0), "DESCRICAO") << "default columns are rebuilt, titles included";
    EXPECT_EQ(cell(0, 1), "4");
    EXPECT_EQ(alignment(1), Qt::AlignRight);

    // Default columns exist only while the query is open, so closing takes them away along with
    // the rows.
    query->Close();
    EXPECT_EQ(grid.ColumnCount(), 0);
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(GridOverQuery, ColumnsLaidOutByTheProgramStayAcrossOpensAndFindTheirFieldsByName) {
    // From here the columns belong to the program: later opens must neither add, drop nor reorder
    // them.
    grid.ClearColumns();
    EXPECT_EQ(grid.ColumnCount(), 0);
    // Changes made through the returned GridColumn reach the grid itself, as the title and section
    // size checked below show.
    ui::GridColumn name = grid.AddColumn("DESCRICAO");
    name.setTitle("Produto");
    name.setWidth(150);
    ui::GridColumn value = grid.AddColumn("valor");  // field names match whatever their case
    value.setAlignment(Qt::AlignHCenter);
    value.setVisible(false);
    grid.AddColumn("NAO_EXISTE");

    ASSERT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(title(0), "Produto");
    EXPECT_EQ(title(2), "NAO_EXISTE");
    EXPECT_EQ(cell(0, 0), QString::fromUtf8("Ação fiscal São João"));
    EXPECT_EQ(cell(0, 1), "12,5");
    EXPECT_EQ(cell(0, 2), "") << "a column whose field the query lacks stays empty";
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 150);
    EXPECT_TRUE(grid.isColumnHidden(1));

    // Reorders the fields and reverses the rows. Row 0 is now code 5 and row 1 is code 4, whose
    // VALOR is 1234.56, yet each column must still find its field.
    query->setSql("SELECT VALOR, CODIGO, DESCRICAO FROM PROD ORDER BY CODIGO DESC");
    query->Open();
    ASSERT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(title(0), "Produto");
    EXPECT_EQ(cell(0, 0), QString::fromUtf8("Zé Maçã"));
    EXPECT_EQ(cell(1, 1), "1234,56");
    EXPECT_EQ(alignment(1), Qt::AlignHCenter);
    EXPECT_EQ(grid.Column(0).Width(), 150);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 150);
    EXPECT_TRUE(grid.isColumnHidden(1));

    // Rebuilds the columns from the query now open, so column 0 is VALOR and column 1 is CODIGO,
    // visible again although the column hidden before stood there.
    grid.RestoreDefaultColumns();
    ASSERT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(title(0), "VALOR");
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST_F(GridOverQuery, HiddenColumnsKeepTheirPlaceAndWidth) {
    grid.Column(VALOR).setWidth(90);
    grid.Column(VALOR).setVisible(false);
    EXPECT_EQ(grid.ColumnCount(), 5) << "a hidden column is still one of the grid's columns";
    EXPECT_TRUE(grid.isColumnHidden(VALOR));
    EXPECT_FALSE(grid.Column(VALOR).Visible());
    EXPECT_EQ(grid.Column(QTD).FieldName(), "QTD");

    // Qt gives a hidden section a size of 0, so the width of 90 can be checked in the header only
    // after showing it again.
    grid.Column(VALOR).setVisible(true);
    EXPECT_FALSE(grid.isColumnHidden(VALOR));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(VALOR), 90);
}

TEST_F(GridOverQuery, GivesColumnsRoomForTheirFieldsAndKeepsWidthsInStepWithTheHeader) {
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        EXPECT_GT(grid.Column(c).Width(), 0) << "column " << c;
        EXPECT_EQ(grid.horizontalHeader()->sectionSize(c), grid.Column(c).Width()) << "column " << c;
    }
    EXPECT_GT(grid.Column(DESCRICAO).Width(), grid.Column(QTD).Width()) << "forty characters against a small number";
    EXPECT_GE(grid.Column(CODIGO).Width(), grid.fontMetrics().horizontalAdvance("CODIGO"))
        << "at least the title fits";

    grid.Column(DESCRICAO).setWidth(77);  // the program sets a width
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(DESCRICAO), 77);
    // Resizing the section in the header stands in for the drag; the column must take the width
    // from there.
    grid.horizontalHeader()->resizeSection(EMISSAO, 133);  // the user drags a column border
    EXPECT_EQ(grid.Column(EMISSAO).Width(), 133);

    // Valid indexes run from 0 to 4.
    EXPECT_THROW(grid.Column(5), std::out_of_range);
}

TEST_F(GridOverQuery, CurrentRowFollowsTheQueryAndTheQueryFollowsTheGrid) {
    EXPECT_EQ(grid.currentIndex().row(), 0) << "an opened query stands on its first row";

    ASSERT_TRUE(query->Locate("DESCRICAO", QVariant(QString::fromUtf8("Peças & Cia"))));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    query->Last();
    EXPECT_EQ(grid.currentIndex().row(), 4);

    // Grid rows count from 0 and RecNo from 1, so row 1 is record 2.
    click(1);
    EXPECT_EQ(query->RecNo(), 2);
    EXPECT_EQ(codigo(), 2);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(codigo(), 3);
    // Ctrl is needed to reach the last row; End alone moves within the row in a Qt table.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(codigo(), 5);

    // Without multi-selection the current row is the highlighted one, and
    // no row counts as marked.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(4));
    EXPECT_TRUE(grid.SelectedRows().isEmpty());
}

TEST_F(GridOverQuery, ScrollsToWhereTheQueryStandsOnceControlIsBack) {
    // Room for the header and about two of the five rows, so the first and last rows cannot both
    // be in view.
    grid.resize(900, grid.horizontalHeader()->height() + 2 * grid.rowHeight(0));
    QCoreApplication::processEvents();
    // True only when the whole cell lies inside the viewport; a row cut at the edge counts as not
    // shown.
    const auto rowShown = [&](int row) {
        return grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(row, CODIGO)));
    };
    ASSERT_TRUE(rowShown(0));
    ASSERT_FALSE(rowShown(4));
    // Ends when Next finds no further row, which leaves the query on the last one, grid row 4.
    for (query->First(); !query->Eof(); query->Next()) {
    }
    EXPECT_EQ(grid.currentIndex().row(), 4);
    // The current row is expected right after the loop, but the scrolling only once events have
    // been processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowShown(4));
    EXPECT_FALSE(rowShown(0));
}

TEST_F(GridOverQuery, KeepsTheCurrentColumnWhenTheQueryMoves) {
    grid.setSelectedIndex(QTD);
    query->First();
    query->Next();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.SelectedIndex(), QTD);
    EXPECT_EQ(codigo(), 2) << "changing the column does not move the query";
}

TEST_F(GridOverQuery, MarksRowsByClickCtrlClickAndShiftClickAndGivesThemAsBookmarks) {
    grid.setMultiSelect(true);
    EXPECT_TRUE(grid.SelectedRows().isEmpty()) << "the current row counts only when marked";

    // A plain click replaces the marks with the clicked row alone.
    click(3);
    EXPECT_EQ(codesOf(grid.SelectedRows()), QList<int>({4}));
    click(1, Qt::ControlModifier);
    click(4, Qt::ControlModifier);
    EXPECT_EQ(codesOf(grid.SelectedRows()), QList<int>({2, 4, 5})) << "in row order";
    click(3, Qt::ControlModifier);
    EXPECT_EQ(codesOf(grid.SelectedRows()), QList<int>({2, 5})) << "Ctrl+click unmarks a marked row";

    // This click sets the start of the range that the Shift+click on row 2 completes.
    click(0);
    click(2, Qt::ShiftModifier);
    EXPECT_EQ(codesOf(grid.SelectedRows()), QList<int>({1, 2, 3}));

    click(3);
    EXPECT_EQ(codigo(), 4);
    EXPECT_TRUE(grid.CurrentRowSelected());
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(codigo(), 5);
    EXPECT_TRUE(grid.SelectedRows().isEmpty()) << "a plain keyboard move clears the marks";
    // Extends from row 4, where the plain move left off, up to row 3.
    QTest::keyClick(&grid, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(codesOf(grid.SelectedRows()), QList<int>({4, 5}));

    grid.ClearSelectedRows();
    // Marks whichever row the query stands on, here code 5, where codesOf left it.
    grid.setCurrentRowSelected(true);
    EXPECT_EQ(grid.SelectedRows().size(), 1);
}

TEST_F(GridOverQuery, MarksSurviveMovesOfTheQueryAndNameBufferedRowsUnderAFilter) {
    grid.setMultiSelect(true);
    // The filter keeps odd codes, so grid rows 0, 1 and 2 are codes 1, 3 and 5. CODIGO serves here
    // as the field's index in the query, which holds for the SELECT of SetUp.
    query->setFilter([](const fb::Query& q, int row) { return q.valueAt(row, CODIGO).toInt64() % 2 == 1; });
    query->setFiltered(true);
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(cell(1, CODIGO), "3");

    click(1);
    click(2, Qt::ControlModifier);
    query->First();  // moves made by the program keep the marks
    EXPECT_EQ(grid.currentIndex().row(), 0);
    const QList<fb::Query::Bookmark> marks = grid.SelectedRows();
    EXPECT_EQ(codesOf(marks), QList<int>({3, 5}));

    query->setFiltered(false);
    query->GotoBookmark(marks[0]);
    EXPECT_EQ(codigo(), 3) << "a bookmark names the same row without the filter";
    // Code 3 was grid row 1 under the filter and is row 2 without it; the bookmark follows the
    // record, not the position.
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(GridOverQuery, TitleClickNamesTheColumnAndLeavesTheRowAlone) {
    // Starts away from the first row, so a jump there caused by the title click would show.
    query->setRecNo(3);
    QList<int> clicked;
    QObject::connect(&grid, &ui::DBGrid::titleClicked, [&](int c) { clicked << c; });
    QHeaderView* header = grid.horizontalHeader();
    // The middle of the section, since a press near its border would start a resize instead of a
    // click.
    const int x = header->sectionViewportPosition(VALOR) + header->sectionSize(VALOR) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(clicked, QList<int>({VALOR}));
    // value(0) gives 0 when nothing was clicked, so a failed check above does not turn into a read
    // past the list.
    EXPECT_EQ(grid.Column(clicked.value(0)).FieldName(), "VALOR");
    EXPECT_EQ(codigo(), 3);
}

TEST_F(GridOverQuery, FollowsItsDataSourceToAnotherQueryAndEmptiesWhenTheQueryGoes) {
    {
        // Lives only in this block, so its destructor runs while the source still points at it;
        // source and grid must let go by themselves.
        fb::Query other(db);
        other.setSql("SELECT CODIGO FROM PROD WHERE CODIGO <= 2");
        other.Open();
        other.Last();
        source.setDataSet(&other);
        EXPECT_EQ(grid.DataSet(), &other);
        EXPECT_EQ(grid.ColumnCount(), 1);
        EXPECT_EQ(grid.model()->rowCount(), 2);
        EXPECT_EQ(grid.currentIndex().row(), 1) << "binding shows the query's current row";
    }
    EXPECT_EQ(grid.DataSet(), nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.ColumnCount(), 0);

    source.setDataSet(query.get());
    EXPECT_EQ(grid.model()->rowCount(), 5);
    // Detaching the grid from its source empties it too, although the query stays open.
    grid.setDataSource(nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(GridOverQuery, PaintsTitlesAndCells) {
    const QString png = tmp.file("grid.png");
    ASSERT_TRUE(grid.grab().save(png));
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    const QRect header = grid.horizontalHeader()->geometry();
    // visualRect answers in viewport coordinates, while the picture covers the whole grid, so the
    // viewport's position is added.
    const QRect firstCell = grid.visualRect(grid.model()->index(0, DESCRICAO)).translated(grid.viewport()->pos());
    EXPECT_TRUE(hasSeveralColours(shot, header.adjusted(0, 0, -1, -1))) << "titles drawn";
    // The two pixels taken off each side keep cell borders and grid lines from passing as drawn
    // text.
    EXPECT_TRUE(hasSeveralColours(shot, firstCell.adjusted(2, 2, -2, -2))) << "the first description drawn";
}
