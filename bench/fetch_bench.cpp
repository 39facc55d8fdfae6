// Reading a generated 40-column table of 1,000,000 rows (the size of a year
// of a large taxpayer's entry items): (a) a raw forward fetch loop over the
// Firebird OO API, the limit; (b) fb::Query in forward-only mode reading
// every column; (c) fb::Query buffered, reading every row; (d) the time to
// the first row of a grid over the table. Each reports rows/s and the peak
// resident memory above the process at rest before it ran.
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include "common/Pares.h"

namespace {

constexpr int kRows = 1000000;
constexpr int kColumns = 40;

// 8 integers, 12 amounts, 4 dates, 2 CHAR(2) and 14 texts, filled the way an
// entry-item table is: short codes, a 44-digit key, a description.
const char* kTable =
    "CREATE TABLE ITENS (ID INTEGER NOT NULL PRIMARY KEY, CODNOTA INTEGER, CODPROD INTEGER, ITEM INTEGER, "
    "CODEMIT INTEGER, CFOPN INTEGER, QTDEMB INTEGER, CONTROLE INTEGER, "
    "QTD NUMERIC(16,2), VLRUNIT NUMERIC(16,2), VLRTOTAL NUMERIC(16,2), DESCONTO NUMERIC(16,2), "
    "BCICMS NUMERIC(16,2), ALIQICMS NUMERIC(16,2), VLRICMS NUMERIC(16,2), BCST NUMERIC(16,2), VLRST NUMERIC(16,2), "
    "VLRIPI NUMERIC(16,2), FRETE NUMERIC(16,2), OUTRAS NUMERIC(16,2), "
    "EMISSAO DATE, ENTRADA DATE, PREVISTA DATE, CONFIRMADA DATE, UFORIG CHAR(2), UFDEST CHAR(2), "
    "CFOP VARCHAR(6), NCM VARCHAR(10), CST VARCHAR(3), CHAVE VARCHAR(44), CNPJ VARCHAR(14), SERIE VARCHAR(3), "
    "UNID VARCHAR(6), CODIGO VARCHAR(20), DESCRICAO VARCHAR(120), MARCA VARCHAR(40), OBS VARCHAR(200), "
    "NUMDOC VARCHAR(10), MODELO VARCHAR(2), LOTE VARCHAR(20))";

const char* kFill =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
    "INSERT INTO ITENS VALUES (:I, :I / 20, MOD(:I, 5000), MOD(:I, 20) + 1, MOD(:I, 800), 1102, 12, 0, "
    "MOD(:I, 97) + 1, 10.25, (MOD(:I, 97) + 1) * 10.25, 0, 1000.00, 17.00, 170.00, 0, 0, 0, 12.34, 0, "
    "DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01'), DATEADD(MOD(:I, 365) + 2 DAY TO DATE '2024-01-01'), NULL, "
    "DATEADD(MOD(:I, 365) + 3 DAY TO DATE '2024-01-01'), 'SP', 'PE', '2102', '84715010', '060', "
    "'2624011234567800019055001000' || LPAD(:I, 16, '0'), '12345678000190', '1', 'UN', 'P' || MOD(:I, 5000), "
    "'PRODUTO DE INFORMÁTICA ' || MOD(:I, 5000), 'MARCA ' || MOD(:I, 40), NULL, :I / 20, '55', NULL); "
    "I = I + 1; END END";

long procStatusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qsizetype(strlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The peak resident memory of the code run between start() and stop(),
// above what the process held when it started.
struct Peak {
    long before = 0;
    void start() {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly)) clear.write("5");  // resets the peak to the current size
        before = procStatusKb("VmRSS:");
    }
    double stopMb() const { return double(procStatusKb("VmHWM:") - before) / 1024.0; }
};

struct Data {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Data() {
        fb::ConnectParams p;
        p.databaseName = dir.filePath("itens.fdb");
        p.forcedWrites = 0;
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(kTable);
        db.DefaultTransaction().Commit();
        db.ExecuteImmediate(QString::fromUtf8(kFill).arg(kRows));
        db.DefaultTransaction().Commit();
    }
};

Data& data() {
    return bench::Unico<Data>();
}

const QString kSelect = QStringLiteral("SELECT * FROM ITENS");

void report(benchmark::State& state, long rows, const Peak& peak) {
    if (rows != kRows) state.SkipWithError("wrong row count");
    state.counters["rows_per_s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peak.stopMb();
}

// (a) The limit: the OO API's own loop over the message buffer, touching
// every column (its null flag and its first byte).
void rawFetchLoop(benchmark::State& state) {
    using namespace Firebird;
    fb::Database& db = data().db;
    for (auto _ : state) {
        Peak peak;
        peak.start();
        ThrowStatusWrapper st(fb_get_master_interface()->getStatus());
        ITransaction* tra = db.DefaultTransaction().handle();
        const QByteArray sql = kSelect.toUtf8();
        IStatement* stmt = db.attachment()->prepare(&st, tra, 0, sql.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        std::vector<unsigned> offsets, nulls;
        for (unsigned i = 0; i < meta->getCount(&st); ++i) {
            offsets.push_back(meta->getOffset(&st, i));
            nulls.push_back(meta->getNullOffset(&st, i));
        }
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        long rows = 0;
        unsigned long touched = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            ++rows;
            for (size_t i = 0; i < offsets.size(); ++i) touched += buf[nulls[i]] + buf[offsets[i]];
        }
        benchmark::DoNotOptimize(touched);
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        st.dispose();
        db.DefaultTransaction().Commit();
        report(state, rows, peak);
    }
}

// Reads every column of the current row in its natural form.
void readRow(const fb::Query& q, int64_t& sink) {
    for (int c = 0; c < kColumns; ++c) {
        const fb::Field f = q.Fields(c);
        switch (f.DataType()) {
            case fb::FieldType::Integer: sink += f.AsInt64(); break;
            case fb::FieldType::Numeric: sink += f.AsDecimal().value; break;
            case fb::FieldType::Date: sink += f.AsDate().day(); break;
            default: sink += f.AsString().size(); break;
        }
    }
}

// (b) fb::Query in forward-only mode, every column of every row.
void queryForwardOnly(benchmark::State& state) {
    fb::Database& db = data().db;
    for (auto _ : state) {
        Peak peak;
        peak.start();
        fb::Query q(db);
        q.setUniDirectional(true);
        q.setSql(kSelect);
        q.Open();
        long rows = 0;
        int64_t sink = 0;
        for (; !q.Eof(); q.Next()) {
            readRow(q, sink);
            ++rows;
        }
        benchmark::DoNotOptimize(sink);
        q.Close();
        db.DefaultTransaction().Commit();
        report(state, rows, peak);
    }
}

// (c) fb::Query buffered: every row read and kept; reports what a kept row
// costs.
void queryBuffered(benchmark::State& state) {
    fb::Database& db = data().db;
    for (auto _ : state) {
        Peak peak;
        peak.start();
        fb::Query q(db);
        q.setSql(kSelect);
        q.Open();
        long rows = 0;
        int64_t sink = 0;
        for (; !q.Eof(); q.Next()) {
            sink += q.Fields(0).AsInt64();
            ++rows;
        }
        benchmark::DoNotOptimize(sink);
        state.counters["bytes_per_row"] = double(procStatusKb("VmRSS:") - peak.before) * 1024.0 / double(rows);
        report(state, rows, peak);
        q.Close();
        db.DefaultTransaction().Commit();
    }
}

// (d) From opening the query to the first row painted by a grid over it.
void gridFirstRow(benchmark::State& state) {
    fb::Database& db = data().db;
    for (auto _ : state) {
        Peak peak;
        peak.start();
        QElapsedTimer t;
        t.start();
        fb::Query q(db);
        q.setSql(kSelect);
        q.Open();
        ui::DataSource source(&q);
        ui::DBGrid grid;
        grid.resize(1200, 600);
        grid.setDataSource(&source);
        grid.show();
        while (grid.model()->rowCount() == 0 || grid.model()->data(grid.model()->index(0, 0)).toString().isEmpty())
            QApplication::processEvents();
        QApplication::processEvents();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["first_row_ms"] = double(t.nsecsElapsed()) / 1e6;
        state.counters["rows_fetched"] = q.FetchedCount();
        state.counters["peak_MB"] = peak.stopMb();
        grid.setDataSource(nullptr);
        q.Close();
        db.DefaultTransaction().Commit();
    }
}

}  // namespace

BENCHMARK(rawFetchLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(queryForwardOnly)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(queryBuffered)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(gridFirstRow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    data();  // the table is built before any measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::Encerra();
    return 0;
}
