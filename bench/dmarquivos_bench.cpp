// The audit query module's frame against the bare prepared statement, in the
// same run and on the same audit database (built by the audit schema
// builder): 10,000 existence tests of a UF, and 2,000 open/release cycles of
// the municipality register (5,600 rows) ordered by a title click.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    Base() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        CriaAuditoriaBench(db, dir.path());
        for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
            db.ExecuteImmediate(QStringLiteral("INSERT INTO AA_009CAD_UF (SIGLA, NOME) VALUES ('%1', 'UF %1')")
                                    .arg(QLatin1String(uf)));
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5600) DO BEGIN "
            "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF) "
            "VALUES (:I, 'MUNICÍPIO ' || :I, 2600000 + :I, :I, 'PE'); I = I + 1; END END");
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        // One open of each before any timing, so neither side pays for the
        // engine's first reads of the file.
        fb::Query q(db, &db.DefaultTransaction());
        q.SQL() << "SELECT * FROM AA_010CAD_MUNIC ORDER BY 2 DESC";
        q.Open();
        q.Close();
    }
};

Base& base() {
    static Base b;
    return b;
}

void ExisteSiglaFrame(benchmark::State& state) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) benchmark::DoNotOptimize(dm.Aa_ExisteSiglaOrigemUfs("PE"));
}

void ExisteSiglaBare(benchmark::State& state) {
    fb::Query q(base().db, &base().db.DefaultTransaction());
    q.SQL() << "SELECT * FROM AA_009CAD_UF WHERE SIGLA = :SIGLA";
    for (auto _ : state) {
        q.ParamByName("SIGLA").setAsString("PE");
        q.Open();
        q.First();
        benchmark::DoNotOptimize(!q.Eof());
        q.Close();
    }
}

void MunicipiosFrame(benchmark::State& state) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = dm.Aa_CsCadMunicipios("NOME DESC");
        if (ds->DataSet()->RecordCount() != 5600) state.SkipWithError("wrong row count");
        dm.FechaQueryGenerico(ds);
    }
}

void MunicipiosBare(benchmark::State& state) {
    fb::Query q(base().db, &base().db.DefaultTransaction());
    q.SQL() << "SELECT * FROM AA_010CAD_MUNIC" << "ORDER BY 2 DESC";
    for (auto _ : state) {
        q.Open();
        if (q.RecordCount() != 5600) state.SkipWithError("wrong row count");
        q.Close();
    }
}

}  // namespace

BENCHMARK(ExisteSiglaFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExisteSiglaBare)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MunicipiosFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(MunicipiosBare)->Iterations(2000)->Unit(benchmark::kMillisecond);
