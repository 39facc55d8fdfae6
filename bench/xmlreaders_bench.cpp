// The group readers on 1,000 notes of 10 items already parsed by pugixml,
// into the memory sink, against the converting walk of the same trees (every
// text and attribute value turned into the model's text type and kept), in
// interleaved pairs. Goal: the readers within 1.5 times that walk. The bare
// walk, which converts nothing, and the readers' rows per second are timed
// beside for reference.
#include "NotaXmlBench.h"
#include "PasseioXmlBench.h"
#include "common/Pares.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kNotas = 1000;

struct Notas {
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    Notas() {
        for (int n = 1; n <= kNotas; ++n) {
            auto d = std::make_unique<pugi::xml_document>();
            d->load_string(InfNfeBench(n, 10).c_str());
            docs.push_back(std::move(d));
        }
    }
};

const Notas& Arvores() {
    static const Notas n;
    return n;
}

// The notes through the readers into the sink; the rows written.
struct Leitura {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx{sink, nfe};
    Leitura() { ctx.IniciaVarsImportacaoXml(1); }
    size_t Le() {
        sink.Linhas.clear();
        for (const auto& d : Arvores().docs) {
            const pugi::xml_node infNFe = d->first_child();
            ctx.AtribuiArquivoAtualXml(QStringLiteral("/xml"), QStringLiteral("nota.xml"));
            nfe.Limpa();
            ctx.IdInfNfeAtualXml = QString::fromUtf8(infNFe.attribute("Id").value()).toUpper();
            ctx.PegaInfNfe(infNFe);
        }
        return sink.Linhas.size();
    }
};

Leitura& L() {
    static Leitura l;
    return l;
}

void Leitores(benchmark::State& state) {
    size_t linhas = 0;
    for (auto _ : state) linhas += L().Le();
    state.counters["rows/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void PasseioNu(benchmark::State& state) {
    const Notas& notas = Arvores();
    Passeio p;
    for (auto _ : state)
        for (const auto& d : notas.docs) const_cast<pugi::xml_document&>(*d).traverse(p);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

const bool kPares = bench::RegistraPares({
    .meta = "Leitores",
    .produto = {"Leitores", nullptr,
                [] {
                    if (L().Le() < size_t(kNotas)) throw std::runtime_error("the readers wrote too few rows");
                }},
    .piso = {"PasseioConvertido", nullptr,
             [] {
                 size_t textos = 0;
                 for (const auto& d : Arvores().docs) textos += ConverteNota(*d);
                 benchmark::DoNotOptimize(textos);
             }},
    .objetivo = 1.5,
});

BENCHMARK(Leitores)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
