// The DANFE printer's NF-e reader on 1,000 notes of 10 items already parsed
// by pugixml, into the object model, beside the bare walk of the same trees
// in the same run. Goal: the reader within 3 times the bare walk.
#include "NotaXmlBench.h"
#include "PasseioXmlBench.h"
#include "tools/danfe/nfe/lmqNFeR.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace {

constexpr int kNotas = 1000;

const std::vector<std::unique_ptr<pugi::xml_document>>& Arvores() {
    static const auto docs = [] {
        std::vector<std::unique_ptr<pugi::xml_document>> d;
        for (int n = 1; n <= kNotas; ++n) {
            auto doc = std::make_unique<pugi::xml_document>();
            doc->load_string(NfeProcBench(n, 10).c_str());
            d.push_back(std::move(doc));
        }
        return d;
    }();
    return docs;
}

void LeitorNoModelo(benchmark::State& state) {
    const auto& docs = Arvores();
    std::size_t itens = 0;
    for (auto _ : state) {
        for (const auto& d : docs) {
            const pugi::xml_node proc = d->child("nfeProc");
            lumarquete::TNFe nfe;
            lumarquete::TNFeR leitor(nfe);
            leitor.LerXml(proc.child("NFe"), proc.child("protNFe"));
            itens += std::size_t(nfe.Det.Count());
        }
    }
    benchmark::DoNotOptimize(itens);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void PasseioNu(benchmark::State& state) {
    const auto& docs = Arvores();
    Passeio p;
    for (auto _ : state)
        for (const auto& d : docs) const_cast<pugi::xml_document&>(*d).traverse(p);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(LeitorNoModelo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
