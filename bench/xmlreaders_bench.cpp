// The group readers on 1,000 notes of 10 items already parsed by pugixml,
// into the memory sink (rows/s), beside a bare walk of the same trees that
// visits every node and touches its name and text. Goal: the readers within
// 3 times the bare walk.
#include "NotaXmlBench.h"
#include "PasseioXmlBench.h"
#include "RazaoBench.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotas = 1000;

const bool kMeta = razao::Declara("Leitores", "Leitores", "PasseioNu", 3);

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

void Leitores(benchmark::State& state) {
    const Notas& notas = Arvores();
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    size_t linhas = 0;
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        sink.Linhas.clear();
        for (const auto& d : notas.docs) {
            const pugi::xml_node infNFe = d->first_child();
            ctx.AtribuiArquivoAtualXml(QStringLiteral("/xml"), QStringLiteral("nota.xml"));
            nfe.Limpa();
            ctx.IdInfNfeAtualXml = QString::fromUtf8(infNFe.attribute("Id").value()).toUpper();
            ctx.PegaInfNfe(infNFe);
        }
        linhas += sink.Linhas.size();
        c.Para();
    }
    razao::Registra("Leitores", c);
    state.counters["rows/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void PasseioNu(benchmark::State& state) {
    const Notas& notas = Arvores();
    Passeio p;
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        for (const auto& d : notas.docs) const_cast<pugi::xml_document&>(*d).traverse(p);
        c.Para();
    }
    razao::Registra("PasseioNu", c);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Leitores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
