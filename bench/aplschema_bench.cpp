// Creating a new application database from nothing: the file, its domains
// and all its tables, keys, generators and key procedures.
#include "db/application/TIbTabFiscalApl.h"
#include "fb/Catalog.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times AbreBancoDeDados alone: the folder, the connection and the settings are made anew for each
// iteration while the clock is stopped, so the call finds an empty folder and has to create
// BENCH.GDB.
void BM_CriaBancoDeDadosAplicacao(benchmark::State& state) {
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        fb::Database db;
        TIbTabFiscalApl b;
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        b.AtribuiDirBancoDeDados(dir.path());
        b.AtribuiNomeBancoDeDados(QStringLiteral("BENCH.GDB"));
        state.ResumeTiming();

        b.AbreBancoDeDados();

        state.PauseTiming();
        // Requires criaTabelas to be set as well as 330 tables in the catalogue, so that a partly
        // built schema is not reported as a fast one.
        if (!b.criaTabelas || fb::catalog::TableNames(db).size() != 330) state.SkipWithError("database incomplete");
        db.DefaultTransaction().Commit();
        db.Close();
        state.ResumeTiming();
    }
    state.counters["tables"] = 330;
}
BENCHMARK(BM_CriaBancoDeDadosAplicacao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
