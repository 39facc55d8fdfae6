// The DANFE printer's NF-e reader on 1,000 notes of 10 items already parsed
// by pugixml, into the object model, beside the bare walk of the same trees
// in the same run. Goal: the reader within 3 times the bare walk.
// And the document set: LoadFromFile of a file of 500 notes of 10 items in
// one enviNFe, beside the NF-e document step alone on the same file (read,
// parsed, its notes and protocols found). Goal: within 3 times.
// And the printer's throughput without its window: notes of 10 items read
// by the set and written as portrait DANFE PDFs, in notes per second.
#include "NotaXmlBench.h"
#include "PasseioXmlBench.h"
#include "RazaoBench.h"
#include "imports/nfe/DocumentoNfeXml.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/nfe/lmqNFeR.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"
#include "xml/LeituraXml.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace {

constexpr int kNotas = 1000;

const bool kMetas = razao::Declara("LeitorNoModelo", "LeitorNoModelo", "PasseioNu", 3) &&
                    razao::Declara("ConjuntoDoArquivo", "ConjuntoDoArquivo", "EtapaDoDocumento", 3);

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
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        for (const auto& d : docs) {
            const pugi::xml_node proc = d->child("nfeProc");
            lumarquete::TNFe nfe;
            lumarquete::TNFeR leitor(nfe);
            leitor.LerXml(proc.child("NFe"), proc.child("protNFe"));
            itens += std::size_t(nfe.Det.Count());
        }
        c.Para();
    }
    razao::Registra("LeitorNoModelo", c);
    benchmark::DoNotOptimize(itens);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void PasseioNu(benchmark::State& state) {
    const auto& docs = Arvores();
    Passeio p;
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        for (const auto& d : docs) const_cast<pugi::xml_document&>(*d).traverse(p);
        c.Para();
    }
    razao::Registra("PasseioNu", c);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// A file of 500 notes of 10 items in one enviNFe batch.
const QString& ArquivoDeLote() {
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString c = pasta.filePath(QStringLiteral("lote.xml"));
        std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe versao=\"4.00\"><idLote>1</idLote>";
        for (int n = 1; n <= 500; ++n) texto += "<NFe>" + InfNfeBench(n, 10) + "</NFe>";
        texto += "</enviNFe>";
        QFile f(c);
        if (f.open(QIODevice::WriteOnly)) f.write(texto.data(), qint64(texto.size()));
        return c;
    }();
    return caminho;
}

void ConjuntoDoArquivo(benchmark::State& state) {
    const QString& arquivo = ArquivoDeLote();
    lumarquete::TLmqNFe lmq;
    std::size_t notas = 0;
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        lmq.NotasFiscais().Clear();
        lmq.NotasFiscais().LoadFromFile(arquivo);
        notas += std::size_t(lmq.NotasFiscais().Count());
        c.Para();
    }
    razao::Registra("ConjuntoDoArquivo", c);
    state.counters["notes/s"] = benchmark::Counter(double(notas), benchmark::Counter::kIsRate);
}

void EtapaDoDocumento(benchmark::State& state) {
    const QString& arquivo = ArquivoDeLote();
    std::size_t notas = 0;
    razao::Cronometro c;
    for (auto _ : state) {
        c.Inicia();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) continue;
        pugi::xml_document doc;
        xml::CarregaXml(doc, f.readAll());
        notas += LeDocumentoNfeXml(doc).notas.size();
        c.Para();
    }
    razao::Registra("EtapaDoDocumento", c);
    state.counters["notes/s"] = benchmark::Counter(double(notas), benchmark::Counter::kIsRate);
}

void PdfSemJanela(benchmark::State& state) {
    constexpr int kNotasPdf = 20;
    std::vector<QString> textos;
    for (int n = 1; n <= kNotasPdf; ++n) textos.push_back(QString::fromStdString(NfeProcBench(n, 10)));
    lumarquete::TLmqNFe lmq;
    lumarquete::TLmqNFeDANFeRL danfe;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const QString& t : textos) {
            lmq.NotasFiscais().Clear();
            lmq.NotasFiscais().LoadFromString(t);
            QBuffer saida;
            lumarquete::TfrlDANFeRLRetrato::StreamPDF(danfe, lmq.NotasFiscais().Items(0).NFe, saida);
            bytes += std::size_t(saida.size());
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["notes/s"] = benchmark::Counter(double(kNotasPdf) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(LeitorNoModelo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ConjuntoDoArquivo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EtapaDoDocumento)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PdfSemJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
