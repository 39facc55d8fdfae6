// The application query module's walks over every audited company: 1,000
// companies with two establishments of three exercises each, on an
// application database built by its schema builder. The folder set of every
// company and the list of their audit databases are timed as they are; the
// creation of 6,000 requisition rows (the entry row of every exercise, whose
// exit rows exist) is timed beside a bare prepared insert loop of the same
// rows in one transaction.
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kExercicios = 6000;

struct Base : AplicacaoBench {
    Base() {
        // Company c (1..1000) has establishments 2c-1 and 2c, each with three
        // exercises; the exit row of every exercise exists.
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE C INTEGER = 1; DECLARE E INTEGER; DECLARE P INTEGER = 1; DECLARE A INTEGER; "
            "BEGIN WHILE (C <= 1000) DO BEGIN "
            "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (:C, 'EMPRESA ' || :C, 100000 + :C); "
            "E = 2 * :C - 1; WHILE (E <= 2 * :C) DO BEGIN "
            "INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) "
            "VALUES (:E, :C, 'ESTAB ' || :E, 100000 + :C, 11222333000000 + :E); "
            "A = 2019; WHILE (A <= 2021) DO BEGIN "
            "INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
            "VALUES (:P, :E, 'EXERCICIO ' || :A, CAST(:A || '-01-01' AS DATE), CAST(:A || '-12-31' AS DATE)); "
            "INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE) VALUES (:P, :P, 1); "
            "P = P + 1; A = A + 1; END E = E + 1; END C = C + 1; END END");
        db.ExecuteImmediate("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 10000");
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
    void ApagaEntradas() {
        db.ExecuteImmediate("DELETE FROM AA0396_ESTAB_REQ_ENT");
        db.DefaultTransaction().CommitRetaining();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void CriaPastas(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    for (auto _ : state) dm.CriaPastasEmpresasAuditadas(false);
}

void ListaPastas(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    for (auto _ : state) {
        QStringList todos, existentes;
        dm.ListaPastasEmpresasAuditadas(todos, existentes);
        if (todos.size() != kExercicios) state.SkipWithError("wrong path count");
    }
}

void CriaRequisicoes(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.ApagaEntradas();
        state.ResumeTiming();
        if (b.dm.CriaRegistrosRequisicoes() != kExercicios) state.SkipWithError("wrong exercise count");
    }
    state.counters["linhas"] = kExercicios;
}

void InsercaoNua(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.ApagaEntradas();
        state.ResumeTiming();
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.setSql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, LOTE, CODPERIODO) VALUES (:CODIGO, 1, :CODPERIODO)");
        for (int p = 1; p <= kExercicios; ++p) {
            q.ParamByName("CODIGO").setAsInteger(p);
            q.ParamByName("CODPERIODO").setAsInteger(p);
            q.ExecSQL();
        }
        b.db.DefaultTransaction().CommitRetaining();
    }
    state.counters["linhas"] = kExercicios;
}

}  // namespace

BENCHMARK(CriaPastas)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ListaPastas)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(InsercaoNua)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CriaRequisicoes)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(InsercaoNua)->Iterations(5)->Unit(benchmark::kMillisecond);
