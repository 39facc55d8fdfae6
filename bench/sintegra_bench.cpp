// One record line of types 10 and 11 split into its fields (the bare walk),
// then also turned into the typed values of its row, and into its INSERT
// text. Goal: the typed values cost little beside the split itself and less
// than the text, since they come straight from the fields.
#include "imports/sintegra/TSintegraReg10e11.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

namespace {

const QString kLinha10 = QStringLiteral(
    "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      "
    "PE81362110582011110720111108331");
const QString kLinha11 = QStringLiteral(
    "11AV.CONGRESSO E.INTERNACIONAL      01179                      SAO JOSE       55819220HERIBERTO ANDRADE L "
    "COUTINHO008136211058");

void Split10(benchmark::State& state) {
    TSintegraReg10 r;
    for (auto _ : state) {
        r.desmontaTexto(kLinha10);
        benchmark::DoNotOptimize(r.Campo(11).valor);
    }
    state.SetItemsProcessed(state.iterations());
}

void SplitETypedValues10(benchmark::State& state) {
    TSintegraReg10 r;
    for (auto _ : state) {
        r.desmontaTexto(kLinha10);
        auto v = r.ValoresParaTabela(1);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}

void SplitEInsertText10(benchmark::State& state) {
    TSintegraReg10 r;
    QStringList lista;
    for (auto _ : state) {
        r.desmontaTexto(kLinha10);
        r.PassaParaTabela(lista, 1);
        benchmark::DoNotOptimize(lista);
    }
    state.SetItemsProcessed(state.iterations());
}

void Split11(benchmark::State& state) {
    TSintegraReg11 r;
    for (auto _ : state) {
        r.desmontaTexto(kLinha11);
        benchmark::DoNotOptimize(r.Campo(7).valor);
    }
    state.SetItemsProcessed(state.iterations());
}

void SplitETypedValues11(benchmark::State& state) {
    TSintegraReg11 r;
    r.codigo = QStringLiteral("2");
    for (auto _ : state) {
        r.desmontaTexto(kLinha11);
        auto v = r.ValoresParaTabela(QStringLiteral("1"));
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations());
}

void SplitEInsertText11(benchmark::State& state) {
    TSintegraReg11 r;
    r.codigo = QStringLiteral("2");
    QStringList lista;
    for (auto _ : state) {
        r.desmontaTexto(kLinha11);
        r.PassaParaTabela(QStringLiteral("1"), lista);
        benchmark::DoNotOptimize(lista);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Split10);
BENCHMARK(SplitETypedValues10);
BENCHMARK(SplitEInsertText10);
BENCHMARK(Split11);
BENCHMARK(SplitETypedValues11);
BENCHMARK(SplitEInsertText11);

namespace {
// The goal of the header, from the times of the table: the typed values
// cost less than the INSERT text.
const bool metas = bench::MetaAoFim([] {
    for (const char* r : {"10", "11"})
        bench::Meta(std::string("SplitETypedValues") + r + "/SplitEInsertText" + r, "ratio",
                    bench::Segundos(std::string("SplitETypedValues") + r) / bench::Segundos(std::string("SplitEInsertText") + r),
                    bench::Sentido::NoMaximo, 1.0);
});
}  // namespace
