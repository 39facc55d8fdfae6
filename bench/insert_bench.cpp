// Inserting 50,000 rows of a 20-column table into a fresh database, in one
// transaction: (a) one literal INSERT text per row, (b) one prepared INSERT
// with parameters. The yardstick for the importers.
#include "fb/Query.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 50000;

const char* kTable =
    "CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, I1 INTEGER, I2 INTEGER, I3 INTEGER, I4 INTEGER, "
    "S1 VARCHAR(2), S2 VARCHAR(14), S3 VARCHAR(20), S4 VARCHAR(44), S5 VARCHAR(60), S6 VARCHAR(100), "
    "S7 VARCHAR(200), V1 NUMERIC(16,2), V2 NUMERIC(16,2), V3 NUMERIC(16,2), V4 NUMERIC(16,2), "
    "V5 NUMERIC(16,2), D1 DATE, D2 DATE, D3 DATE)";

struct Fresh {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Fresh() {
        fb::ConnectParams p;
        p.databaseName = dir.filePath("bench.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(kTable);
        db.DefaultTransaction().Commit();
    }
};

QString text(int i, int k) {
    return QString::fromUtf8("Ação nº %1 d'água %2").arg(i).arg(k);
}

void check(benchmark::State& state, fb::Database& db) {
    fb::Query q(db);
    q.setSql("SELECT COUNT(*), SUM(V1) FROM BENCH");
    q.Open();
    if (q.Fields(0).AsInteger() != kRows) state.SkipWithError("wrong row count");
}

void literalPerRow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh f;
        state.ResumeTiming();
        for (int i = 1; i <= kRows; ++i) {
            QString sql = QString(
                              "INSERT INTO BENCH VALUES (%1, %2, %3, %4, %5, 'PE', '12345678000190', '%6', "
                              "'26050512345678000190550010000012341000012345', '%7', '%8', '%9', "
                              "%10.25, %11.50, 0.05, 99999999999999.99, -%12.10, '2024-01-31', '2024-02-29', "
                              "'2024-12-31')")
                              .arg(i)
                              .arg(i * 2)
                              .arg(i * 3)
                              .arg(i * 4)
                              .arg(i * 5)
                              .arg(QString::number(i))
                              .arg(text(i, 5).replace("'", "''"))
                              .arg(text(i, 6).replace("'", "''"))
                              .arg(text(i, 7).replace("'", "''"))
                              .arg(i)
                              .arg(i)
                              .arg(i);
            f.db.ExecuteImmediate(sql);
        }
        f.db.DefaultTransaction().Commit();
        state.PauseTiming();
        check(state, f.db);
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void preparedWithParameters(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh f;
        state.ResumeTiming();
        fb::Query q(f.db);
        q.setSql("INSERT INTO BENCH VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QDate d1(2024, 1, 31), d2(2024, 2, 29), d3(2024, 12, 31);
        for (int i = 1; i <= kRows; ++i) {
            q.Params(0).setAsInteger(i);
            q.Params(1).setAsInteger(i * 2);
            q.Params(2).setAsInteger(i * 3);
            q.Params(3).setAsInteger(i * 4);
            q.Params(4).setAsInteger(i * 5);
            q.Params(5).setAsString("PE");
            q.Params(6).setAsString("12345678000190");
            q.Params(7).setAsString(QString::number(i));
            q.Params(8).setAsString("26050512345678000190550010000012341000012345");
            q.Params(9).setAsString(text(i, 5));
            q.Params(10).setAsString(text(i, 6));
            q.Params(11).setAsString(text(i, 7));
            q.Params(12).setAsDecimal(int64_t(i) * 100 + 25, -2);
            q.Params(13).setAsDecimal(int64_t(i) * 100 + 50, -2);
            q.Params(14).setAsDecimal(5, -2);
            q.Params(15).setAsDecimal(9999999999999999LL, -2);
            q.Params(16).setAsDecimal(-(int64_t(i) * 100 + 10), -2);
            q.Params(17).setAsDate(d1);
            q.Params(18).setAsDate(d2);
            q.Params(19).setAsDate(d3);
            q.ExecSQL();
        }
        f.db.DefaultTransaction().Commit();
        state.PauseTiming();
        check(state, f.db);
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(literalPerRow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(preparedWithParameters)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
