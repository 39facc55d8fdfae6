// A grid over a year's 60,000 rows as an accessibility client (a screen
// reader) walks it: the children it is given are the titles and the rows in
// view, the cells it asks for by row and column stay few, a program walking
// the grid's query row by row tells it of the current cell once, and the
// current cell, its row, column and title are there to be read.
#include "AcessibilidadeQt.h"
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int kRows = 60000;
constexpr int kColumns = 4;
const char* const kTitles[kColumns] = {"ID", "NOME", "VALOR", "CFOP"};

// What the accessibility clients were told.
struct Told {
    QAccessible::Event type;
    QAccessible::Id id;  // of the interface the event names
    int row = -1;        // of the cell it names; -1 for none
};
std::vector<Told> told;

void listen(QAccessibleEvent* event) {
    Told t{event->type(), 0};
    if (QAccessibleInterface* i = event->accessibleInterface()) {
        t.id = QAccessible::uniqueId(i);
        if (QAccessibleTableCellInterface* cell = i->tableCellInterface()) t.row = cell->rowIndex();
    }
    told.push_back(t);
}

class GridAccess : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("t.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(
            "CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(15,2), CFOP INTEGER)");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QString("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                    "INSERT INTO ITEM VALUES (:I, 'Item ' || :I, :I / 100.00, 1102); I = I + 1; "
                                    "END END")
                                .arg(kRows));
        db.DefaultTransaction().CommitRetaining();

        testsupport::LigaAcessibilidade(true);
        ASSERT_TRUE(QAccessible::isActive());
        previous_ = QAccessible::installUpdateHandler(listen);
        told.clear();

        query = std::make_unique<fb::Query>(db);
        open("ID");
        source.setDataSet(query.get());
        grid.resize(600, 400);
        grid.setDataSource(&source);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        settle();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        testsupport::LigaAcessibilidade(false);
    }
    void open(const QString& order) {
        query->setSql("SELECT ID, NOME, VALOR, CFOP FROM ITEM ORDER BY " + order);
        query->Open();
    }
    void focus() {
        grid.activateWindow();
        grid.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        ASSERT_TRUE(grid.hasFocus());
    }
    // Lets the view run its delayed layout, fetches and notices.
    void settle() {
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
    }
    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&grid); }
    QString cell(int row, int column) const {
        const QAbstractItemModel* m = grid.model();
        return m->data(m->index(row, column)).toString();
    }
    // Rows the viewport shows, whole or in part.
    std::pair<int, int> inView() const {
        const int last = grid.rowAt(grid.viewport()->height() - 1);
        return {grid.rowAt(0), last < 0 ? grid.model()->rowCount() - 1 : last};
    }
    int focusNotices() const {
        int n = 0;
        for (const Told& t : told) n += t.type == QAccessible::Focus;
        return n;
    }

    testsupport::TempFolder tmp;
    fb::Database db;
    std::unique_ptr<fb::Query> query;
    ui::DataSource source;
    ui::DBGrid grid;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Walks the children of the grid as a client does, at each step of the
// grid's life: the titles first, then the cells of the rows in view.
TEST_F(GridAccess, ItsChildrenAreTheTitlesAndTheRowsInViewWhateverTheRowsFetched) {
    const struct {
        const char* step;
        std::function<void()> act;
        int rows;           // the table's height: one more than fetched while more may come
        QString firstText;  // ID of the first row in view
    } steps[] = {
        {"aberta", [] {}, ui::QueryModel::kFetchStep + 1, "1"},
        {"após buscar todas as linhas (no fim)", [this] { query->Last(); }, kRows, ""},
        {"rolada ao meio", [this] { grid.verticalScrollBar()->setValue(kRows / 2); }, kRows, ""},
        {"reaberta na ordem inversa", [this] { open("ID DESC"); }, ui::QueryModel::kFetchStep + 1,
         QString::number(kRows)},
    };
    for (const auto& s : steps) {
        s.act();
        settle();
        QAccessibleInterface* t = table();
        ASSERT_NE(t, nullptr) << s.step;
        QAccessibleTableInterface* ti = t->tableInterface();
        ASSERT_NE(ti, nullptr) << s.step;
        EXPECT_EQ(ti->rowCount(), s.rows) << s.step;
        EXPECT_EQ(ti->columnCount(), kColumns) << s.step;

        const auto [first, last] = inView();
        ASSERT_GE(first, 0) << s.step;
        ASSERT_LE(last - first + 1, grid.viewport()->height() / grid.rowHeight(first) + 1) << s.step;
        const int count = t->childCount();
        ASSERT_EQ(count, kColumns * (1 + last - first + 1)) << s.step;
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* c = t->child(i);
            ASSERT_NE(c, nullptr) << s.step << ", filho " << i;
            EXPECT_EQ(c->parent(), t) << s.step << ", filho " << i;
            EXPECT_EQ(t->indexOfChild(c), i) << s.step << ", filho " << i;
            if (i < kColumns) {
                EXPECT_EQ(c->role(), QAccessible::ColumnHeader) << s.step << ", título " << i;
                EXPECT_EQ(c->text(QAccessible::Name), kTitles[i]) << s.step;
                EXPECT_EQ(c->childCount(), 0) << s.step << ", título " << i;
                EXPECT_TRUE(c->isValid()) << s.step << ", título " << i;
                continue;
            }
            QAccessibleTableCellInterface* ci = c->tableCellInterface();
            ASSERT_NE(ci, nullptr) << s.step << ", filho " << i;
            const int row = first + (i - kColumns) / kColumns, column = (i - kColumns) % kColumns;
            EXPECT_EQ(ci->rowIndex(), row) << s.step << ", filho " << i;
            EXPECT_EQ(ci->columnIndex(), column) << s.step << ", filho " << i;
            EXPECT_EQ(c->text(QAccessible::Name), cell(row, column)) << s.step << ", filho " << i;
            EXPECT_FALSE(c->state().invisible) << s.step << ", filho " << i;
        }
        if (!s.firstText.isEmpty()) EXPECT_EQ(t->child(kColumns)->text(QAccessible::Name), s.firstText) << s.step;
        EXPECT_EQ(t->child(count), nullptr) << s.step;
    }
}

// A client asking for cells by row and column all over the year (as a
// reader of the table interface may) gets them, but the grid keeps only
// about as many as it shows.
TEST_F(GridAccess, CellsAskedForOutOfViewAreLetGo) {
    // The current row, then the view scrolled away from it to the end.
    query->Last();
    settle();
    query->setRecNo(11);
    grid.setSelectedIndex(2);
    settle();
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    settle();
    ASSERT_GT(inView().first, 10);
    ASSERT_EQ(grid.currentIndex(), grid.model()->index(10, 2));
    QAccessibleTableInterface* ti = table()->tableInterface();
    ASSERT_NE(ti, nullptr);
    const struct {
        const char* what;
        QAccessible::Id id;
    } kept[] = {
        {"título", QAccessible::uniqueId(table()->child(1))},
        {"célula à vista", QAccessible::uniqueId(table()->child(table()->childCount() - 1))},
        {"célula corrente", QAccessible::uniqueId(ti->cellAt(10, 2))},
        {"outra célula da linha corrente", QAccessible::uniqueId(ti->cellAt(10, 3))},
    };
    // Two cells asked for one after the other are both there to be read.
    QAccessibleInterface* one = ti->cellAt(20000, 0);
    const QAccessible::Id oneId = QAccessible::uniqueId(one);
    ti->cellAt(20001, 0);
    EXPECT_EQ(QAccessible::accessibleInterface(oneId), one);

    std::vector<QAccessible::Id> ids;
    for (int row = 0; row < kRows; row += 50)
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* c = ti->cellAt(row, column);
            ASSERT_NE(c, nullptr) << row << "," << column;
            ASSERT_EQ(c->text(QAccessible::Name), cell(row, column)) << row << "," << column;
            ids.push_back(QAccessible::uniqueId(c));
        }
    int alive = 0;
    for (QAccessible::Id id : ids) alive += QAccessible::accessibleInterface(id) != nullptr;
    const auto [first, last] = inView();
    EXPECT_LE(alive, 2 * kColumns * (last - first + 3)) << "of " << ids.size() << " cells asked for";
    for (const auto& k : kept) EXPECT_NE(QAccessible::accessibleInterface(k.id), nullptr) << k.what;

    // A cell out of view is there to be read, but not shown.
    QAccessibleInterface* far = ti->cellAt(10, 1);
    EXPECT_EQ(far->text(QAccessible::Name), "Item 11");
    EXPECT_TRUE(far->state().invisible);
    EXPECT_TRUE(far->rect().isEmpty());
    EXPECT_EQ(table()->indexOfChild(far), -1);
    // A cell in view is the same interface every time it is asked for.
    EXPECT_EQ(ti->cellAt(last, 0), ti->cellAt(last, 0));
    EXPECT_EQ(ti->cellAt(kRows, 0), nullptr);
}

// A client asking by row and column for rows the grid has not fetched yet
// (the first one past the fetched ones, one in the middle of the year, then
// the last) gets their cells: the grid fetches up to the row asked for, not
// all the rest, and then to the end, without moving the current row. The
// table is always one row taller than the rows fetched, until the last.
TEST_F(GridAccess, ARowNotFetchedYetIsFetchedWhenAClientAsksForIt) {
    constexpr int step = ui::QueryModel::kFetchStep;
    query->setRecNo(11);
    settle();
    QAccessibleTableInterface* ti = table()->tableInterface();
    ASSERT_NE(ti, nullptr);
    ASSERT_EQ(grid.model()->rowCount(), step);
    ASSERT_EQ(ti->rowCount(), step + 1);
    const struct {
        int row;
        int fetchedAtMost;  // the rows fetched after it
    } cases[] = {{step, 2 * step}, {29999, 30000 + step}, {kRows - 1, kRows}};
    for (const auto& c : cases) {
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* one = ti->cellAt(c.row, column);
            ASSERT_NE(one, nullptr) << c.row << "," << column;
            QAccessibleTableCellInterface* ci = one->tableCellInterface();
            ASSERT_NE(ci, nullptr) << c.row << "," << column;
            EXPECT_EQ(ci->rowIndex(), c.row);
            EXPECT_EQ(ci->columnIndex(), column);
            const QString text = one->text(QAccessible::Name);
            if (column == 0) EXPECT_EQ(text, QString::number(c.row + 1));
            else if (column == 1) EXPECT_EQ(text, QString("Item %1").arg(c.row + 1));
            else EXPECT_EQ(text, cell(c.row, column));
        }
        const int fetched = grid.model()->rowCount();
        EXPECT_GT(fetched, c.row);
        EXPECT_LE(fetched, c.fetchedAtMost);
        EXPECT_EQ(ti->rowCount(), fetched < kRows ? fetched + 1 : kRows) << c.row;
        EXPECT_EQ(grid.currentIndex().row(), 10) << c.row;
        EXPECT_EQ(query->RecNo(), 11) << c.row;
    }
    EXPECT_EQ(ti->rowCount(), kRows);
    EXPECT_EQ(ti->cellAt(kRows, 0), nullptr);

    // A row selected past the fetched ones becomes the current one.
    open("ID");
    settle();
    ASSERT_EQ(grid.model()->rowCount(), step);
    ASSERT_TRUE(ti->selectRow(1000));
    EXPECT_EQ(grid.currentIndex().row(), 1000);
    EXPECT_EQ(query->RecNo(), 1001);
}

// A query whose rows end exactly at the fetch step: the grid cannot know
// it has them all until it asks for more, so the table offers one row more;
// a client asking for that row gets nothing, and from then on the table is
// exactly the query's rows.
TEST_F(GridAccess, ATableEndingAtTheFetchStepOffersOneRowThatIsNotThere) {
    constexpr int step = ui::QueryModel::kFetchStep;
    query->setSql(QString("SELECT ID, NOME, VALOR, CFOP FROM ITEM WHERE ID <= %1 ORDER BY ID").arg(step));
    query->Open();
    settle();
    QAccessibleTableInterface* ti = table()->tableInterface();
    ASSERT_EQ(grid.model()->rowCount(), step);
    EXPECT_EQ(ti->rowCount(), step + 1);
    EXPECT_EQ(ti->cellAt(step, 0), nullptr);
    EXPECT_EQ(ti->rowCount(), step);
    EXPECT_EQ(ti->cellAt(step - 1, 1)->text(QAccessible::Name), QString("Item %1").arg(step));
}

// A fetch that fails on the way to the row asked for (a value the server
// cannot compute at row 300) answers nothing for that row and leaves the
// rows before it there to be read.
TEST_F(GridAccess, AFetchThatFailsOnTheWayAnswersNothingAndKeepsTheRowsBefore) {
    query->setSql("SELECT ID, NOME, VALOR, 1 / (ID - 300) AS CFOP FROM ITEM ORDER BY ID");
    query->Open();
    settle();
    QAccessibleTableInterface* ti = table()->tableInterface();
    ASSERT_EQ(grid.model()->rowCount(), ui::QueryModel::kFetchStep);
    QAccessibleInterface* past = nullptr;
    EXPECT_NO_THROW(past = ti->cellAt(400, 0));
    EXPECT_EQ(past, nullptr);
    EXPECT_GE(grid.model()->rowCount(), ui::QueryModel::kFetchStep);
    EXPECT_LT(grid.model()->rowCount(), 300);
    QAccessibleInterface* before = ti->cellAt(10, 1);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->text(QAccessible::Name), "Item 11");
    EXPECT_NO_THROW(EXPECT_FALSE(ti->selectRow(400)));
}

// The grid's query moved to a row: the client reads the current cell, its
// row and column, the title of its column and its neighbours.
TEST_F(GridAccess, TheCurrentCellIsTheFocusedOneWithItsRowColumnAndTitle) {
    focus();
    query->setRecNo(30000);
    settle();
    QAccessibleInterface* t = table();
    QAccessibleInterface* current = t->focusChild();
    ASSERT_NE(current, nullptr);
    QAccessibleTableCellInterface* ci = current->tableCellInterface();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->rowIndex(), 29999);
    EXPECT_EQ(ci->columnIndex(), 0);
    EXPECT_EQ(current->text(QAccessible::Name), "30000");
    EXPECT_TRUE(current->state().focused);
    EXPECT_TRUE(current->state().selected);
    EXPECT_TRUE(ci->isSelected());
    ASSERT_EQ(ci->columnHeaderCells().size(), 1);
    EXPECT_EQ(ci->columnHeaderCells().first()->text(QAccessible::Name), "ID");
    EXPECT_EQ(ci->table(), t);
    // The view scrolled to it: it is among the children.
    EXPECT_GE(t->indexOfChild(current), kColumns);
    EXPECT_EQ(t->tableInterface()->cellAt(29999, 1)->text(QAccessible::Name), "Item 30000");
    EXPECT_EQ(t->tableInterface()->columnDescription(2), "VALOR");
    EXPECT_FALSE(t->tableInterface()->cellAt(29998, 0)->state().focused);

    // Without the focus there is no focused cell.
    grid.clearFocus();
    EXPECT_EQ(t->focusChild(), nullptr);
    EXPECT_FALSE(current->state().focused);
}

// A program walking the grid's query row by row (a page summing its
// amounts) moves the grid 60,000 times: the clients hear of the current
// cell once, when control is back in the event loop, and only when the
// grid has the focus.
TEST_F(GridAccess, AProgramWalkingTheQueryTellsTheCurrentCellOnce) {
    const struct {
        bool focused;
        std::vector<int> told;  // rows of the focus notices, once the program is done
    } cases[] = {{true, {kRows - 1}}, {false, {}}};
    for (const auto& c : cases) {
        if (c.focused) focus();
        else grid.clearFocus();
        settle();
        told.clear();
        int walked = 0;
        for (query->First(); !query->Eof(); query->Next()) ++walked;
        ASSERT_EQ(walked, kRows);
        // Cells named to the clients while the program walks.
        std::set<QAccessible::Id> cells;
        for (const Told& t : told)
            if (t.row >= 0) cells.insert(t.id);
        EXPECT_EQ(focusNotices(), 0) << "com foco " << c.focused << ", durante a volta";
        EXPECT_EQ(cells.size(), 0u) << "com foco " << c.focused << ", durante a volta";
        settle();
        std::vector<int> rows;
        for (const Told& t : told)
            if (t.type == QAccessible::Focus) rows.push_back(t.row);
        EXPECT_EQ(rows, c.told) << "com foco " << c.focused;
        query->First();
        settle();
    }
}

// Rows fetched as the view scrolls keep the cells a client holds; a new
// query lets them go.
TEST_F(GridAccess, FetchedRowsKeepTheCellsHeldAndANewQueryLetsThemGo) {
    QAccessibleTableInterface* ti = table()->tableInterface();
    QAccessibleInterface* held = ti->cellAt(0, 1);
    const QAccessible::Id id = QAccessible::uniqueId(held);
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    ASSERT_EQ(grid.model()->rowCount(), 2 * ui::QueryModel::kFetchStep);
    EXPECT_EQ(QAccessible::accessibleInterface(id), held);
    EXPECT_EQ(held->text(QAccessible::Name), "Item 1");

    open("ID DESC");
    settle();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(ti->cellAt(0, 1)->text(QAccessible::Name), QString("Item %1").arg(kRows));
}

// Where a client points: a cell, a title, or neither.
TEST_F(GridAccess, APointNamesTheCellOrTitleUnderIt) {
    const QModelIndex at = grid.model()->index(2, 1);
    const QPoint onCell = grid.viewport()->mapToGlobal(grid.visualRect(at).center());
    const QHeaderView* h = grid.horizontalHeader();
    const QPoint onTitle =
        h->viewport()->mapToGlobal(QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2));
    const QPoint onFirstTitle = h->viewport()->mapToGlobal(QPoint(h->sectionSize(0) / 2, h->height() / 2));
    const int end = h->sectionViewportPosition(kColumns - 1) + h->sectionSize(kColumns - 1);
    ASSERT_LT(end + 10, h->viewport()->width());
    const QPoint pastTitles = h->viewport()->mapToGlobal(QPoint(end + 5, h->height() / 2));
    const QPoint onBar = grid.verticalScrollBar()->mapToGlobal(grid.verticalScrollBar()->rect().center());
    const struct {
        const char* where;
        QPoint point;
        QAccessible::Role role;  // NoRole: nothing
        QString text;
    } cases[] = {
        {"célula", onCell, QAccessible::Cell, "Item 3"},
        {"título", onTitle, QAccessible::ColumnHeader, "VALOR"},
        {"primeiro título", onFirstTitle, QAccessible::ColumnHeader, "ID"},
        {"barra de rolagem", onBar, QAccessible::NoRole, ""},
        {"título, além do último", pastTitles, QAccessible::NoRole, ""},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* i = table()->childAt(c.point.x(), c.point.y());
        if (c.role == QAccessible::NoRole) {
            EXPECT_EQ(i, nullptr) << c.where;
            continue;
        }
        ASSERT_NE(i, nullptr) << c.where;
        EXPECT_EQ(i->role(), c.role) << c.where;
        EXPECT_EQ(i->text(QAccessible::Name), c.text) << c.where;
    }
    // A hidden column's title is not shown.
    grid.Column(3).setVisible(false);
    EXPECT_TRUE(table()->child(3)->state().invisible);
    EXPECT_TRUE(table()->child(3)->rect().isEmpty());
    EXPECT_FALSE(table()->child(2)->state().invisible);
}

// A client selecting rows: without multi-selection the row becomes the
// current one (the query follows), with it the row is marked.
TEST_F(GridAccess, AClientSelectsRowsAsTheGridMarksThem) {
    QAccessibleTableInterface* ti = table()->tableInterface();
    ASSERT_TRUE(ti->selectRow(5));
    EXPECT_EQ(grid.currentIndex().row(), 5);
    EXPECT_EQ(query->RecNo(), 6);
    EXPECT_FALSE(ti->unselectRow(5)) << "sem multi-seleção a linha corrente fica marcada";
    EXPECT_TRUE(ti->isRowSelected(5));
    EXPECT_EQ(ti->selectedRows(), QList<int>{5});
    EXPECT_EQ(ti->selectedCellCount(), kColumns);
    // The current row scrolled out of view still hands out its cells.
    grid.verticalScrollBar()->setValue(100);
    settle();
    ASSERT_GT(inView().first, 5);
    const QList<QAccessibleInterface*> current = ti->selectedCells();
    ASSERT_EQ(current.size(), kColumns);
    EXPECT_EQ(current.last()->text(QAccessible::Name), cell(5, kColumns - 1));
    grid.verticalScrollBar()->setValue(0);
    settle();

    grid.setMultiSelect(true);
    for (int row : {2, 3, 200}) ASSERT_TRUE(ti->selectRow(row)) << row;
    EXPECT_EQ(grid.currentIndex().row(), 5) << "marcar não move a linha corrente";
    EXPECT_EQ(ti->selectedRows(), (QList<int>{2, 3, 200}));
    EXPECT_EQ(ti->selectedRowCount(), 3);
    EXPECT_EQ(ti->selectedCellCount(), 3 * kColumns);
    // Only the marked rows in view are handed out as cells.
    const QList<QAccessibleInterface*> cells = ti->selectedCells();
    ASSERT_EQ(cells.size(), 2 * kColumns);
    EXPECT_EQ(cells.first()->tableCellInterface()->rowIndex(), 2);
    EXPECT_TRUE(ti->unselectRow(3));
    EXPECT_FALSE(ti->isRowSelected(3));
    EXPECT_EQ(ti->selectedRows(), (QList<int>{2, 200}));
    EXPECT_FALSE(ti->selectRow(kRows));
    EXPECT_FALSE(ti->unselectRow(kRows));
}

// A grid whose rows do not fill it, or that has none: the titles, then
// every row there is.
TEST_F(GridAccess, AShortOrEmptyGridHandsOutTheRowsItHas) {
    const struct {
        const char* filter;
        int rows;
    } cases[] = {{"ID <= 3", 3}, {"ID < 0", 0}};
    for (const auto& c : cases) {
        query->setSql(QString("SELECT ID, NOME, VALOR, CFOP FROM ITEM WHERE %1 ORDER BY ID").arg(c.filter));
        query->Open();
        focus();
        settle();
        QAccessibleInterface* t = table();
        EXPECT_EQ(t->tableInterface()->rowCount(), c.rows) << c.filter;
        ASSERT_EQ(t->childCount(), kColumns * (1 + c.rows)) << c.filter;
        for (int i = kColumns; i < t->childCount(); ++i)
            EXPECT_EQ(t->child(i)->tableCellInterface()->rowIndex(), (i - kColumns) / kColumns) << c.filter;
        EXPECT_EQ(t->child(t->childCount()), nullptr) << c.filter;
        EXPECT_EQ(t->focusChild() != nullptr, c.rows > 0) << c.filter;
    }
}

// What is not a child of the grid has no place among its children, and
// the grid's end takes its cells with it.
TEST_F(GridAccess, OnlyItsOwnCellsAreItsChildrenAndTheyGoWithIt) {
    EXPECT_EQ(table()->indexOfChild(nullptr), -1);
    EXPECT_EQ(table()->indexOfChild(QAccessible::queryAccessibleInterface(grid.verticalScrollBar())), -1);

    auto other = std::make_unique<ui::DBGrid>();
    ui::DataSource otherSource;
    otherSource.setDataSet(query.get());
    other->setDataSource(&otherSource);
    QAccessibleInterface* theirs = QAccessible::queryAccessibleInterface(other.get());
    QAccessibleInterface* cell = theirs->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(table()->indexOfChild(cell), -1);
    EXPECT_EQ(cell->tableCellInterface()->table(), theirs);
    const QAccessible::Id cellId = QAccessible::uniqueId(cell);
    const QAccessible::Id titleId = QAccessible::uniqueId(theirs->child(0));
    other.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(titleId), nullptr);
}

// New colours or alignments of a column change what the cells show, not
// which cells there are: the ones a client holds stay.
TEST_F(GridAccess, ChangedCellsKeepTheirInterfaces) {
    QAccessibleInterface* held = table()->tableInterface()->cellAt(0, 1);
    const QAccessible::Id id = QAccessible::uniqueId(held);
    const QModelIndex one = grid.model()->index(0, 1);
    emit grid.model()->dataChanged(one, one);
    grid.Column(1).setColor(Qt::yellow);
    EXPECT_EQ(QAccessible::accessibleInterface(id), held);
}

}  // namespace
