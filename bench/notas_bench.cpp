// Entry-note queries of the audit query module against bare statements, in
// the same run and on the same audit database (built by the audit schema
// builder): 50,000 entry notes on routes, 50,000 exit notes and 100,000 ECF
// coupons.
// - the yearly, monthly and daily totals, read to their last row, beside the
//   same three statements run bare;
// - the correction of the confirmed entry date of 20,000 notes beside one
//   bare UPDATE of them;
// - the deletion of 1,000 notes with two installments each, note by note,
//   beside three bare DELETE statements.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// A single fixture, built once, serves six benchmarks that form three pairs, one through the
// Tdmarquivos module and one with plain SQL on the same connection. The constructor fills the
// database, then records the SQL text of the module's totals so that the plain side can replay it.
// The correction and deletion pairs change the shared tables, so each iteration first restores its
// own rows with the clock paused. Note codes up to 50,000 are the permanent data, and codes above
// 100,000 belong to the deletion pair.
struct Base {
    // Members are destroyed in reverse order: dm goes before the database it points to, and the
    // database before the temporary directory that holds it.
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QStringList totais[3];

    // Commits after every statement, so a table created by one call is usable by the next, and
    // callers that time this function also time the commit.
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    Base() {
        CriaAuditoriaBench(db, dir.path());
        // The loop runs inside the server as one statement. Codes 1 to 72 cover every value of
        // MOD(I, 72) + 1, so each entry note finds its route.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 72) DO BEGIN "
            "INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
            "TEMPO_PERCURSO) VALUES (:I, 'SP', 'M' || :I, 'PE', 'RECIFE', 1, :I); I = I + 1; END END");
        // Notes over two years; 20,000 of them without a confirmed date.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 50000) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, DATAEMISSAO, DATAENTRADA, VLRTOTNOTA) "
            "VALUES (:I, MOD(:I, 72) + 1, DATE '2023-01-01' + MOD(:I, 730), DATE '2023-01-02' + MOD(:I, 730), "
            "MOD(:I, 1000) + 0.5); I = I + 1; END END");
        // Codes 1 to 20,000 keep a null date, which is the set the correction pair works on. Note
        // 20,001, for example, has route 58, whose travel time is also 58, and an emission date of
        // 2023-10-19, so its confirmed date is that day plus 58 / 24.
        Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = CAST(DATAEMISSAO + (SELECT TEMPO_PERCURSO FROM "
            "AUD_120_DISTA WHERE CODIGO = CODDISTA) / 24 AS DATE) WHERE CODIGO > 20000");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 50000) DO BEGIN "
            "INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, VLRTOTNOTA) "
            "VALUES (:I, DATE '2023-01-01' + MOD(:I, 730), MOD(:I, 700) + 0.25); I = I + 1; END END");
        Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
            "TIPOREG VARCHAR(20), NUMFAB VARCHAR(20), MFADIC VARCHAR(20), MODELO VARCHAR(20), NUMUSUARIO VARCHAR(20), "
            "NUMDOCTO VARCHAR(20), COO INTEGER, DATAINIEMISSAO DATE, SUBTOTDOCTO DECIMAL(16,2), "
            "DESCSUBTOTDOCTO DECIMAL(16,2), TIPODESCDOCTO VARCHAR(20), ACRESSUBTOTDOCTO DECIMAL(16,2), "
            "TIPOACRESDOCTO VARCHAR(20), TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20), "
            "ORDEMDESCACRES VARCHAR(20), NOMEADQUIR VARCHAR(20), CPFCNPJADQUIR VARCHAR(20), CONTROLE INTEGER)");
        // Every fiftieth coupon is marked 'S' in INDICACANCELA, 2,000 of the 100,000.
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, DATAINIEMISSAO, TOTLIQUIDO, INDICACANCELA) "
            "VALUES (:I, 1, DATE '2023-01-01' + MOD(:I, 730), MOD(:I, 5000), IIF(MOD(:I, 50) = 0, 'S', 'N')); "
            "I = I + 1; END END");
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        // The statements the three totals run, kept for their bare runs; one
        // open of each before any timing.
        ui::DataSource* ds[] = {dm.Aud_TotaisNotasAno(), dm.Aud_TotaisNotasMensais("2024"),
                                dm.Aud_TotaisNotasDiaria("2024", "6")};
        for (int i = 0; i < 3; ++i) {
            // The text is copied before the data source is closed on the next line.
            totais[i] = std::as_const(*ds[i]->DataSet()).SQL();
            dm.FechaQueryGenerico(ds[i]);
        }
    }
};

Base& base() {
    // Built on the first call. Each benchmark calls this before its loop, so the long setup stays
    // out of the timings.
    static Base b;
    return b;
}

void TotaisFrame(benchmark::State& state) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) {
        // The braced list is evaluated first, so all three module calls are made before the first
        // result is read. The arguments must match those in the constructor, or the two sides
        // would run different statements.
        for (ui::DataSource* ds : {dm.Aud_TotaisNotasAno(), dm.Aud_TotaisNotasMensais("2024"),
                                   dm.Aud_TotaisNotasDiaria("2024", "6")}) {
            benchmark::DoNotOptimize(LeTudo(*ds->DataSet()));
            dm.FechaQueryGenerico(ds);
        }
    }
}

void TotaisBare(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        for (const QStringList& sql : b.totais) {
            fb::Query q(b.db, &b.db.DefaultTransaction());
            // Only the text is restored and no parameter is bound, so the saved statements must
            // already contain the year and month.
            q.SQL() = sql;
            q.Open();
            benchmark::DoNotOptimize(LeTudo(q));
        }
    }
}

void DesfazConfirmacao(Base& b) { b.Sql("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = NULL WHERE CODIGO <= 20000"); }

void CorrecaoFrame(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        DesfazConfirmacao(b);
        state.ResumeTiming();
        // The count matches the rows just reset to null; any other number marks the benchmark as
        // failed.
        if (b.dm.Corrige_DtaConfirm_DtaEstim() != 20000) state.SkipWithError("wrong number of notes written");
    }
}

void CorrecaoBare(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        DesfazConfirmacao(b);
        state.ResumeTiming();
        // Selects by null date rather than by code, so it covers the same 20,000 notes only while
        // no other note lacks a confirmed date.
        b.Sql("UPDATE AUD_ENT000_NOTAS N SET DATAENT_CONFIRM = CAST(N.DATAEMISSAO + (SELECT D.TEMPO_PERCURSO FROM "
              "AUD_120_DISTA D WHERE D.CODIGO = N.CODDISTA) / 24 AS DATE) WHERE N.DATAENT_CONFIRM IS NULL");
    }
}

// 1,000 notes (codes from 100,001) with two installments each.
void NotasComParcelas(Base& b) {
    b.Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 100001; BEGIN WHILE (I <= 101000) DO BEGIN "
          "INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (:I); "
          "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
          "VALUES (2 * :I, :I, 1, 10, DATE '2024-01-01'); "
          "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
          "VALUES (2 * :I + 1, :I, 1, 10, DATE '2024-02-01'); I = I + 1; END END");
}

void CascataFrame(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        NotasComParcelas(b);
        state.ResumeTiming();
        for (int i = 100001; i <= 101000; ++i) b.dm.ExcluiNotaFiscalEnt(QString::number(i));
    }
}

void CascataBare(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        NotasComParcelas(b);
        state.ResumeTiming();
        // Dependent rows go before their notes. No items were inserted, so the second statement
        // matches nothing but its cost still counts.
        for (const char* sql : {"DELETE FROM AUD_ENT004_PARCEL WHERE CODIGONOTA > 100000",
                                "DELETE FROM AUD_ENT001_ITENS WHERE CODIGONOTA > 100000",
                                "DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO > 100000"})
            b.db.ExecuteImmediate(QLatin1String(sql));
        // One commit, inside the timed part, covers all three deletions.
        b.db.DefaultTransaction().CommitRetaining();
    }
}

}  // namespace

// Iteration counts are fixed because each pass is long and, in the later pairs, needs its rows
// rebuilt.
BENCHMARK(TotaisFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TotaisBare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CorrecaoFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CorrecaoBare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CascataFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CascataBare)->Unit(benchmark::kMillisecond)->Iterations(3);
