// Inserting 50,000 rows of a 20-column table into a fresh database, in one
// transaction: (a) one literal INSERT text per row, (b) one prepared INSERT
// with parameters, (c) the prepared command the importers use
// (fb::BoundCommand) and (d) the bare client API, nothing of the program in
// between: a statement prepared once, its message filled by hand. The
// yardstick for the importers; (c) against (d) shows what the command adds
// to the client API.
#include "fb/BoundCommand.h"
#include "fb/Query.h"

#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Every variant inserts this many rows, check() demands the same number back, and the rate
// counters multiply by it. The largest integer derived from it, i * 5, is 250,000, so it stays
// well inside an INTEGER column.
constexpr int kRows = 50000;

// One marker per column of kTable, in the table's own order, since no column names are given. A
// column added or moved there changes this text, the statement texts of the literal and parameter
// variants, and the values all four variants supply.
const char* kInsert = "INSERT INTO BENCH VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The types matter to the bare API variant, which copies raw values by column type: 4 bytes for
// INTEGER and DATE, 8 for NUMERIC(16,2), a length and bytes for VARCHAR. Changing a type here
// means changing the matching writer there.
const char* kTable =
    "CREATE TABLE BENCH (ID INTEGER NOT NULL PRIMARY KEY, I1 INTEGER, I2 INTEGER, I3 INTEGER, I4 INTEGER, "
    "S1 VARCHAR(2), S2 VARCHAR(14), S3 VARCHAR(20), S4 VARCHAR(44), S5 VARCHAR(60), S6 VARCHAR(100), "
    "S7 VARCHAR(200), V1 NUMERIC(16,2), V2 NUMERIC(16,2), V3 NUMERIC(16,2), V4 NUMERIC(16,2), "
    "V5 NUMERIC(16,2), D1 DATE, D2 DATE, D3 DATE)";

// Members are destroyed in reverse order, so db goes before dir: the database object is gone by
// the time the temporary folder is removed. Keep dir declared first.
struct Fresh {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Fresh() {
        fb::ConnectParams p;
        p.databaseName = dir.filePath("bench.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate(kTable);
        // The table must be committed before the rows come: the bare API variant inserts through
        // another attachment, which sees committed definitions only.
        db.DefaultTransaction().Commit();
    }
};

// Gives, for i = 7 and k = 5, "Ação nº 7 d'água 5". The accents exercise character conversion and
// the apostrophe forces quoting in literal SQL. All characters exist in Latin-1, which the bare
// API variant relies on, and the longest result has 22 characters, within the 60 of S5.
QString text(int i, int k) {
    return QString::fromUtf8("Ação nº %1 d'água %2").arg(i).arg(k);
}

// Called after the commit and with the timer paused, so the count is not part of the figure. A
// wrong count turns the run into an error instead of a time.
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
            // Each arg() fills the lowest-numbered marker left, so the calls must stay in marker
            // order. Markers take at most two digits: for i = 7, "%10.25" becomes 7.25 and
            // "-%12.10" becomes -7.10. Apostrophes in the texts are doubled, or they would end the
            // SQL literal early.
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
        // The commit is timed in all variants, so the cost of making the rows permanent is in each
        // figure.
        f.db.DefaultTransaction().Commit();
        state.PauseTiming();
        check(state, f.db);
        state.ResumeTiming();
    }
    // kIsRate divides the total by the measured time: three iterations give 150,000 rows over the
    // sum of their times. With UseRealTime that time is the wall clock.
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
            // Decimals go in as an unscaled integer and a power of ten: for i = 7, 725 with -2 is
            // 7.25, the value the literal variant writes as text. No floating point is involved,
            // so the cents stay exact.
            q.Params(12).setAsDecimal(int64_t(i) * 100 + 25, -2);
            q.Params(13).setAsDecimal(int64_t(i) * 100 + 50, -2);
            q.Params(14).setAsDecimal(5, -2);
            // Sixteen nines with two decimals, 99999999999999.99, the largest value of the
            // column's declared precision.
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

// These four helpers name the type held by the value, so each column gets an integer, text,
// decimal or date without relying on an implicit conversion.
fb::Value Inteiro(int64_t v) { return fb::Value(fb::Value::Storage(v)); }
fb::Value Texto(const QString& v) { return fb::Value(fb::Value::Storage(v)); }
// Takes hundredths, not units: 725 stands for 7.25.
fb::Value Centavos(int64_t v) { return fb::Value(fb::Value::Storage(fb::Decimal{v, -2})); }
fb::Value Data(const QDate& v) { return fb::Value(fb::Value::Storage(v)); }

void boundCommand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh f;
        // Attached again, as the bare side attaches: both start on a closed file.
        f.db.Close();
        f.db.Open();
        state.ResumeTiming();
        // Built inside the timed part, once per iteration, so the command's setup counts here just
        // as the prepare call counts in the bare API variant.
        fb::BoundCommand c(f.db, f.db.DefaultTransaction(), QString::fromLatin1(kInsert));
        const QDate d1(2024, 1, 31), d2(2024, 2, 29), d3(2024, 12, 31);
        // One slot per marker of kInsert, reused for all rows; the index is the column's position
        // in the table.
        std::vector<fb::Value> v(20);
        for (int i = 1; i <= kRows; ++i) {
            v[0] = Inteiro(i);
            v[1] = Inteiro(i * 2);
            v[2] = Inteiro(i * 3);
            v[3] = Inteiro(i * 4);
            v[4] = Inteiro(i * 5);
            v[5] = Texto(QStringLiteral("PE"));
            v[6] = Texto(QStringLiteral("12345678000190"));
            v[7] = Texto(QString::number(i));
            v[8] = Texto(QStringLiteral("26050512345678000190550010000012341000012345"));
            v[9] = Texto(text(i, 5));
            v[10] = Texto(text(i, 6));
            v[11] = Texto(text(i, 7));
            v[12] = Centavos(int64_t(i) * 100 + 25);
            v[13] = Centavos(int64_t(i) * 100 + 50);
            v[14] = Centavos(5);
            v[15] = Centavos(9999999999999999LL);
            v[16] = Centavos(-(int64_t(i) * 100 + 10));
            v[17] = Data(d1);
            v[18] = Data(d2);
            v[19] = Data(d3);
            c.Execute(v);
        }
        f.db.DefaultTransaction().Commit();
        state.PauseTiming();
        check(state, f.db);
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The client API alone: its own attachment, one prepared statement, the
// values written into the input message at the offsets the engine gives.
void bareClientApi(benchmark::State& state) {
    using namespace Firebird;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be destroyed at a chosen moment, while the timer is
        // paused.
        auto f = std::make_unique<Fresh>();
        const QByteArray arquivo = f->dir.filePath("bench.fdb").toLocal8Bit();
        f->db.Close();
        state.ResumeTiming();
        IMaster* master = fb_get_master_interface();
        // Calls made through this wrapper throw FbException on an error status, which is why no
        // call below tests a result.
        ThrowStatusWrapper st(master->getStatus());
        IProvider* prov = master->getDispatcher();
        IUtil* util = master->getUtilInterface();
        IXpbBuilder* dpb = nullptr;
        IAttachment* att = nullptr;
        ITransaction* tra = nullptr;
        IStatement* stmt = nullptr;
        IMessageMetadata* meta = nullptr;
        try {
            dpb = util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
            dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
            // The connection character set decides how the engine reads the text bytes, so it must
            // agree with the encoding used to fill the message below.
            dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
            att = prov->attachDatabase(&st, arquivo.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
            tra = att->startTransaction(&st, 0, nullptr);
            // A length of 0 means the text ends at its null character, and 3 is the SQL dialect.
            // Prefetching the metadata brings the parameter description along with the prepare.
            stmt = att->prepare(&st, tra, 0, kInsert, 3, IStatement::PREPARE_PREFETCH_METADATA);
            meta = stmt->getInputMetadata(&st);
            const unsigned n = meta->getCount(&st);
            // One buffer holds a whole row. Its size and offsets come from the metadata, since
            // alignment and null flags make them differ from a plain sum of column sizes.
            std::vector<unsigned char> buf(meta->getMessageLength(&st));
            std::vector<unsigned> off(n);
            for (unsigned k = 0; k < n; ++k) {
                off[k] = meta->getOffset(&st, k);
                const short naoNulo = 0;
                // A zero flag marks the parameter as not null. No row has nulls, so setting the
                // flags once serves all rows.
                std::memcpy(&buf[meta->getNullOffset(&st, k)], &naoNulo, sizeof naoNulo);
            }
            // The writers copy without converting, so the C++ type must match the column's size
            // exactly. The scale lives in the metadata: centavos stores 725 and the engine reads
            // 7.25.
            auto inteiro = [&](unsigned k, int32_t v) { std::memcpy(&buf[off[k]], &v, sizeof v); };
            auto centavos = [&](unsigned k, int64_t v) { std::memcpy(&buf[off[k]], &v, sizeof v); };
            auto data = [&](unsigned k, ISC_DATE v) { std::memcpy(&buf[off[k]], &v, sizeof v); };
            // A VARCHAR travels as a two-byte length followed by its bytes: "PE" is the number 2,
            // then P and E. The value must fit the column's declared length, as that is all the
            // room the message has for it.
            auto texto = [&](unsigned k, const QByteArray& v) {
                const unsigned short l = static_cast<unsigned short>(v.size());
                std::memcpy(&buf[off[k]], &l, sizeof l);
                std::memcpy(&buf[off[k] + sizeof l], v.constData(), l);
            };
            const ISC_DATE d1 = util->encodeDate(2024, 1, 31), d2 = util->encodeDate(2024, 2, 29),
                           d3 = util->encodeDate(2024, 12, 31);
            for (int i = 1; i <= kRows; ++i) {
                inteiro(0, i);
                inteiro(1, i * 2);
                inteiro(2, i * 3);
                inteiro(3, i * 4);
                inteiro(4, i * 5);
                texto(5, QByteArrayLiteral("PE"));
                texto(6, QByteArrayLiteral("12345678000190"));
                texto(7, QByteArray::number(i));
                texto(8, QByteArrayLiteral("26050512345678000190550010000012341000012345"));
                // The texts are Latin-1 alone, the same bytes in WIN1252.
                texto(9, text(i, 5).toLatin1());
                texto(10, text(i, 6).toLatin1());
                texto(11, text(i, 7).toLatin1());
                centavos(12, int64_t(i) * 100 + 25);
                centavos(13, int64_t(i) * 100 + 50);
                centavos(14, 5);
                centavos(15, 9999999999999999LL);
                centavos(16, -(int64_t(i) * 100 + 10));
                data(17, d1);
                data(18, d2);
                data(19, d3);
                // The same buffer is passed for each row, and the last two arguments are null
                // because this INSERT returns no row.
                stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
            }
            tra->commit(&st);
            // A successful commit, free or detach also releases its interface, so each pointer is
            // cleared at once; otherwise the handler below would release it a second time if a
            // later call failed.
            tra = nullptr;
            meta->release();
            meta = nullptr;
            stmt->free(&st);
            stmt = nullptr;
            att->detach(&st);
            att = nullptr;
        } catch (const FbException& e) {
            char texto[1024];
            util->formatStatus(texto, sizeof texto, e.getStatus());
            state.SkipWithError(texto);
            // What is still non-null here was not closed before the failure; it is released from
            // the dependent objects up to the attachment.
            if (meta) meta->release();
            if (stmt) stmt->release();
            if (tra) tra->release();
            if (att) att->release();
        }
        // Reached after success and failure alike. The parameter block is disposed of rather than
        // released, as it is not reference counted, and it is null if its creation failed.
        if (dpb) dpb->dispose();
        prov->release();
        st.dispose();
        state.PauseTiming();
        // Reopened through the program's own class, so the count reads what the bare attachment
        // committed.
        f->db.Open();
        check(state, f->db);
        // Must come before the timer resumes, or closing the database and deleting its folder
        // would be added to the figure.
        f.reset();
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The iteration counts are fixed because each iteration builds a whole database, so the library
// should not choose the number itself.
BENCHMARK(literalPerRow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(preparedWithParameters)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(boundCommand)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bareClientApi)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
