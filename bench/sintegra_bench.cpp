// One record line of types 10 and 11 split into its fields (the bare walk),
// then also turned into the typed values of its row, and into its INSERT
// text. Goal: the typed values cost little beside the split itself and less
// than the text, since they come straight from the fields; the two judged
// on interleaved pairs of 20,000 lines each.
#include "imports/sintegra/TSintegraReg10e11.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Times splitting a fixed record line alone, then with each of the two ways of turning it into a
// row. The single benchmarks give the cost per line; the pairs registered at the end repeat both
// conversions in batches and compare them directly. Each benchmark reuses one record object, so
// creating it is not measured.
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
        // Using a field's value after the split keeps the compiler from discarding the work as
        // unused.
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
    // Set once before the loop, so that assigning the key adds nothing to the time per line.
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
constexpr int kVezes = 20000;

// Builds one pair for either record type. The conversions come in as functions because the two
// classes take their arguments in different types and order. Reg has to be named by the caller, as
// it cannot be deduced from a lambda passed for a std::function.
template <class Reg>
bench::Pares ParesDo(const char* tipo, const QString& linha, std::function<void(Reg&)> valores,
                     std::function<void(Reg&, QStringList&)> texto) {
    // The closures run after this function has returned, so they share ownership of the record and
    // the list. Both sides use the same record object, one after the other.
    auto r = std::make_shared<Reg>();
    r->codigo = QStringLiteral("2");
    auto lista = std::make_shared<QStringList>();
    bench::Pares p;
    p.meta = std::string("SplitETypedValues") + tipo + "/SplitEInsertText" + tipo;
    // The nullptr stands where a preparation step would go; none is needed, since the record is
    // ready before the first run.
    p.produto = {std::string("SplitETypedValues") + tipo, nullptr, [r, linha, valores] {
                     for (int i = 0; i < kVezes; ++i) {
                         r->desmontaTexto(linha);
                         valores(*r);
                     }
                 }};
    p.piso = {std::string("SplitEInsertText") + tipo, nullptr, [r, linha, texto, lista] {
                  // Emptied at the start of each run, so text from one batch of 20,000 lines does
                  // not carry over into the next.
                  lista->clear();
                  for (int i = 0; i < kVezes; ++i) {
                      r->desmontaTexto(linha);
                      texto(*r, *lista);
                  }
                  benchmark::DoNotOptimize(lista->size());
              }};
    // The typed values may take at most as long as the text, a ratio of 1. Both sides include the
    // same split and one std::function call per line, so the ratio understates the gap between the
    // conversions themselves. With invented times of 10 for the split, 2 for the values and 4 for
    // the text, it is 12/14, not 2/4.
    p.objetivo = 1;
    return p;
}

// Registration happens while the file's globals are initialised, before main. The sample lines
// must stay defined above this point, because globals of one source file are initialised in order
// and their text is copied here. With &&, the type 11 pair is registered only if the first
// registration returned true.
const bool kPares =
    bench::RegistraPares(ParesDo<TSintegraReg10>(
        "10", kLinha10,
        [](TSintegraReg10& r) {
            auto v = r.ValoresParaTabela(1);
            benchmark::DoNotOptimize(v);
        },
        [](TSintegraReg10& r, QStringList& l) { r.PassaParaTabela(l, 1); })) &&
    bench::RegistraPares(ParesDo<TSintegraReg11>(
        "11", kLinha11,
        [](TSintegraReg11& r) {
            auto v = r.ValoresParaTabela(QStringLiteral("1"));
            benchmark::DoNotOptimize(v);
        },
        [](TSintegraReg11& r, QStringList& l) { r.PassaParaTabela(QStringLiteral("1"), l); }));
}  // namespace
