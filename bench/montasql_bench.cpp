// The query builder over a table of 200,000 rows: the time from "Executar"
// of the command page to the first rows shown by its result grid, and from
// the double click on the table in the start page to the first rows of the
// table view, beside the first fetch of a bare cursor over the same table
// in the same run. Goal: first rows within a second.
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include "common/Pares.h"

namespace {

constexpr int kRows = 200000;

struct Data {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    QString arquivo = QStringLiteral("GRANDE.FDB");
    Data() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        fb::ConnectParams p;
        p.databaseName = dir.filePath(arquivo);
        p.forcedWrites = 0;
        fb::Database db(p);
        db.Create();
        db.ExecuteImmediate(QStringLiteral(
            "CREATE TABLE GRANDE (ID INTEGER NOT NULL, NOME VARCHAR(40), VALOR NUMERIC(15,2), DATA DATE)"));
        db.DefaultTransaction().Commit();
        db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                           "INSERT INTO GRANDE VALUES (:I, 'NOME ' || :I, :I * 1.25, "
                                           "DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01')); I = I + 1; END END")
                                .arg(kRows));
        db.DefaultTransaction().Commit();
        db.Close();
    }
};

Data& data() {
    return bench::Unico<Data>();
}

// Waits until the grid shows a first row with a value in its first cell.
void esperaPrimeiraLinha(const ui::DBGrid* g) {
    while (!g->model() || g->model()->rowCount() == 0 ||
           g->model()->data(g->model()->index(0, 0)).toString().isEmpty())
        QApplication::processEvents();
    QApplication::processEvents();
}

// Opens the builder on the table's database and runs passos while it shows.
void comJanela(const std::function<void(TFrMontaSql&)>& passos) {
    VarDbMontaSql.Limpa();
    VarDbMontaSql.diretorio = data().dir.path();
    VarDbMontaSql.arquivo = data().arquivo;
    VarDbMontaSql.servidor = QStringLiteral("LOCALHOST");
    VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
    VarDbMontaSql.titulo = QStringLiteral("BENCH");
    TFrMontaSql w;
    w.MostraModal = [&] {
        w.show();
        passos(w);
        w.hide();
        return int(QDialog::Rejected);
    };
    w.Execute();
}

void bareCursorFirstFetch(benchmark::State& state) {
    for (auto _ : state) {
        fb::ConnectParams p;
        p.databaseName = data().dir.filePath(data().arquivo);
        fb::Database db(p);
        db.Open();
        QElapsedTimer t;
        t.start();
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT * FROM GRANDE"));
        q.Open();
        benchmark::DoNotOptimize(q.Fields(0).AsString());
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["first_row_ms"] = double(t.nsecsElapsed()) / 1e6;
        q.Close();
        db.Close();
    }
}

void commandPageFirstRows(benchmark::State& state) {
    for (auto _ : state) {
        comJanela([&](TFrMontaSql& j) {
            j.Memo4->setPlainText(QStringLiteral("SELECT * FROM GRANDE"));
            QElapsedTimer t;
            t.start();
            j.BitBtn8->click();
            esperaPrimeiraLinha(j.DBGrid3);
            state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            state.counters["first_row_ms"] = double(t.nsecsElapsed()) / 1e6;
            state.counters["rows_fetched"] = j.DBGrid3->dataSource()->DataSet()->FetchedCount();
        });
    }
}

void tableViewFirstRows(benchmark::State& state) {
    for (auto _ : state) {
        comJanela([&](TFrMontaSql& j) {
            const auto itens = j.CheckListBox1->findItems(QStringLiteral("GRANDE"), Qt::MatchExactly);
            j.CheckListBox1->setCurrentItem(itens.first());
            QElapsedTimer t;
            t.start();
            emit j.CheckListBox1->itemDoubleClicked(itens.first());
            esperaPrimeiraLinha(j.DBGrid1);
            state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
            state.counters["first_row_ms"] = double(t.nsecsElapsed()) / 1e6;
            state.counters["rows_fetched"] = j.DBGrid1->dataSource()->DataSet()->FetchedCount();
        });
    }
}

}  // namespace

BENCHMARK(bareCursorFirstFetch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(commandPageFirstRows)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(tableViewFirstRows)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Inicializa(&argc, argv);
    data();  // the table is built before any measurement
    bench::Roda();
    benchmark::Shutdown();
    for (const char* caso : {"commandPageFirstRows", "tableViewFirstRows"})
        bench::Meta(caso, "s", bench::Segundos(caso), bench::Sentido::NoMaximo, 1.0);
    bench::ImprimeMetas(argv[0]);
    bench::Encerra();
    return 0;
}
