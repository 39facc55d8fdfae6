// The municipality step of an audit database's preparation: reading the
// installation's list file of 5576 rows, building its statements and
// inserting them into the empty register of a fresh database, all in one
// transaction. Goal: under two seconds, judged on the median of the runs.
#include "ListaMunicipiosSintetica.h"
#include "db/audit/AudTabelas.h"
#include "db/audit/Tdmdbemp.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Query.h"
#include "seed/Preenchetabaamunic.h"
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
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
    bench::Rodadas rodadas;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        auto m = std::make_unique<Tdmdbemp>();
        fb::ConnectParams p;
        p.databaseName = pasta.filePath(QStringLiteral("AUD%1.GDB").arg(++rodada));
        m->db.setParams(p);
        m->db.Create();
        m->tr.StartTransaction();
        schema::SchemaBuilder b(m->db, m->tr);
        b.CreateTable(*audschema::Tabela(QStringLiteral("AA_010CAD_MUNIC")));
        b.Commit();

        QElapsedTimer t;
        t.start();
        m->PreencheMunicipios();
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);

        bool certa = m->EtapasNaoExecutadas.isEmpty();
        if (!certa) state.SkipWithError("the step did not run");
        fb::Query q(m->db);
        q.setSql("SELECT COUNT(*) FROM AA_010CAD_MUNIC");
        q.Open();
        if (certa && q.Fields(0).AsInteger() != listasintetica::Linhas) {
            certa = false;
            state.SkipWithError("wrong row count");
        }
        q.Close();
        m->db.Close();
        m.reset();
        // A run that went wrong leaves no figure: with none, the goal is missed.
        if (!certa) break;
        rodadas.Anota(s);
    }
    rodadas.Meta("municipalitySeed", "s", bench::Sentido::NoMaximo, 2.0);
}
BENCHMARK(municipalitySeed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
