// The municipality step of an audit database's preparation: reading the
// installation's list file of 5576 rows, building its statements and
// inserting them into the empty register of a fresh database, all in one
// transaction. Goal: under two seconds.
#include "ListaMunicipiosSintetica.h"
#include "db/audit/AudTabelas.h"
#include "db/audit/Tdmdbemp.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Query.h"
#include "seed/Preenchetabaamunic.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

void municipalitySeed(benchmark::State& state) {
    QTemporaryDir pasta(QDir::tempPath() + "/brevanton-bench-XXXXXX");
    qputenv("BREVANTON_PASTA_APLICACAO", pasta.path().toLocal8Bit());
    if (!listasintetica::Grava(pasta.filePath("PreencheTabelas/" + Preenchetabaamunic::ArqMunicipios))) {
        state.SkipWithError("the list file could not be written");
        return;
    }
    int rodada = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<Tdmdbemp>();
        fb::ConnectParams p;
        p.databaseName = pasta.filePath(QStringLiteral("AUD%1.GDB").arg(++rodada));
        m->db.setParams(p);
        m->db.Create();
        m->tr.StartTransaction();
        schema::SchemaBuilder b(m->db, m->tr);
        b.CreateTable(*audschema::Tabela(QStringLiteral("AA_010CAD_MUNIC")));
        b.Commit();
        state.ResumeTiming();

        m->PreencheMunicipios();

        state.PauseTiming();
        if (!m->EtapasNaoExecutadas.isEmpty()) state.SkipWithError("the step did not run");
        fb::Query q(m->db);
        q.setSql("SELECT COUNT(*) FROM AA_010CAD_MUNIC");
        q.Open();
        if (q.Fields(0).AsInteger() != listasintetica::Linhas) state.SkipWithError("wrong row count");
        q.Close();
        m->db.Close();
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(municipalitySeed)->Unit(benchmark::kMillisecond)->Iterations(3);

// The goal of the header, from the time of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("municipalitySeed", "s", bench::Segundos("municipalitySeed"), bench::Sentido::NoMaximo, 2.0);
});

}  // namespace
