// A grid over a year's 60,000 items (12 columns) with the accessibility on,
// as a screen reader has it: a program walks the grid's query row by row (a
// page summing its amounts), control goes back to the event loop, and a
// client walks the grid's children (each one's name) and reads the current
// cell. (a) the floor: a plain table view over the same model following
// the query, the accessibility off, the same walk of the query; (b) the
// same plain view with the accessibility on: Qt's own table interface;
// (c) the program's grid with the accessibility on. Each reports the
// process CPU seconds of one run (the embedded engine's threads included),
// the children walked and the cell interfaces the accessibility events
// named. Goal: the grid within 2x the floor.
//
// Offscreen unless QT_QPA_PLATFORM says otherwise: under a real display with
// the accessibility bus, the bridge then carries every event to the clients
// attached.
#include "../tests/common/AcessibilidadeQt.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "Rodadas.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/QueryModel.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>

#include <ctime>
#include <memory>
#include <set>

namespace {

constexpr int kRows = 60000;

// Cell interfaces named by the events of one run. Counted offscreen only:
// a handler takes the events from the platform's bridge.
std::set<QAccessible::Id> named;

void count(QAccessibleEvent* event) {
    if (QAccessibleInterface* i = event->accessibleInterface())
        if (i->role() == QAccessible::Cell) named.insert(QAccessible::uniqueId(i));
}

struct Data {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Data() {
        fb::ConnectParams p;
        p.databaseName = dir.filePath("itens.fdb");
        p.forcedWrites = 0;
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(
            "CREATE TABLE ITENS (ID INTEGER NOT NULL PRIMARY KEY, CODNOTA INTEGER, CODPROD INTEGER, "
            "EMISSAO DATE, CFOP VARCHAR(6), NCM VARCHAR(10), DESCRICAO VARCHAR(120), QTD NUMERIC(16,2), "
            "VLRTOTAL NUMERIC(16,2), BCST NUMERIC(16,2), VLRST NUMERIC(16,2), CHAVE VARCHAR(44))");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ITENS VALUES (:I, :I / 20, MOD(:I, 5000), DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01'), "
            "'2102', '84715010', 'PRODUTO ' || MOD(:I, 5000), MOD(:I, 97) + 1, (MOD(:I, 97) + 1) * 10.25, "
            "1000.00, 170.00, '2624011234567800019055001000' || LPAD(:I, 16, '0')); I = I + 1; END END")
                                .arg(kRows));
        db.DefaultTransaction().CommitRetaining();
    }
};

Data& data() {
    static Data d;
    return d;
}

double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

enum class Case { Floor, QtTable, Grid };

// One run: the view over the query, the program's walk, the client's.
void run(Case c, benchmark::State& state) {
    named.clear();
    fb::Query query(data().db);
    query.setSql("SELECT * FROM ITENS ORDER BY ID");
    query.Open();
    ui::DataSource source;
    source.setDataSet(&query);
    std::unique_ptr<QTableView> view;
    ui::QueryModel* model = nullptr;
    if (c == Case::Grid) {
        auto* grid = new ui::DBGrid;
        grid->setDataSource(&source);
        view.reset(grid);
        model = grid->queryModel();
    } else {
        view = std::make_unique<QTableView>();
        model = new ui::QueryModel(view.get());
        model->setQuery(&query);
        view->setModel(model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        // Follows the query as the grid does, without scrolling at every
        // row.
        view->setAutoScroll(false);
        QObject::connect(model, &ui::QueryModel::currentRowChanged, view.get(), [v = view.get(), model](int row) {
            if (row >= 0 && row < model->rowCount())
                v->selectionModel()->setCurrentIndex(model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                                  QItemSelectionModel::Rows);
        });
    }
    view->resize(1000, 600);
    view->show();
    view->activateWindow();
    view->setFocus();
    settle();

    int children = 0;
    for (query.First(); !query.Eof(); query.Next()) {
    }
    settle();
    if (c != Case::Floor) {
        // The client: the table's children, each one's name, and the
        // current cell.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.get());
        const int n = table->childCount();
        for (int i = 0; i < n; ++i)
            if (QAccessibleInterface* child = table->child(i)) {
                benchmark::DoNotOptimize(child->text(QAccessible::Name));
                ++children;
            }
        const QModelIndex current = view->currentIndex();
        if (QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column()))
            benchmark::DoNotOptimize(cell->text(QAccessible::Name));
    }
    if (model->rowCount() != kRows) state.SkipWithError("the walk did not reach every row");
    state.counters["children"] = children;
    state.counters["cells_named"] = double(named.size());
    state.counters["rows"] = model->rowCount();
}

void Walk(benchmark::State& state, Case c) {
    data();
    testsupport::LigaAcessibilidade(c != Case::Floor);
    const bool counting = qgetenv("QT_QPA_PLATFORM") == "offscreen";
    QAccessible::UpdateHandler previous = counting ? QAccessible::installUpdateHandler(count) : nullptr;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        const double t0 = cpu();
        run(c, state);
        state.SetIterationTime(cpu() - t0);
    }
    if (counting) QAccessible::installUpdateHandler(previous);
    testsupport::LigaAcessibilidade(false);
}

void Floor(benchmark::State& state) { Walk(state, Case::Floor); }
void QtTable(benchmark::State& state) { Walk(state, Case::QtTable); }
void Grid(benchmark::State& state) { Walk(state, Case::Grid); }

BENCHMARK(Floor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(QtTable)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

const bool metas = bench::MetaAoFim([] {
    const double piso = bench::Segundos("Floor");
    bench::Meta("Grid", "time x", bench::Segundos("Grid") / piso, bench::Sentido::NoMaximo, 2.0,
                "Floor", "process CPU, accessibility on against off");
});

}  // namespace

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
