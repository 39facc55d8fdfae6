// The DANFE printer's NF-e reader on 1,000 notes of 10 items already parsed
// by pugixml, into the object model, against the converting walk of the same
// trees (every text and attribute value turned into the model's text type and
// kept), in interleaved pairs. Goal: the reader within 1.5 times that walk.
// The bare walk, which converts nothing, is timed beside for reference.
// And the document set: LoadFromFile of a file of 500 notes of 10 items in
// one enviNFe, against the least the set must do with pugixml alone: the file
// read and parsed, its notes found, each note's trees walked converting and
// each note's own text kept. Goal: within 1.5 times.
// And the printer's throughput without its window: notes of 10 items read
// by the set and written as portrait DANFE PDFs, in notes per second.
#include "NotaXmlBench.h"
#include "PasseioXmlBench.h"
#include "common/Pares.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/nfe/lmqNFeR.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <string_view>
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

void LeitorNoModelo() {
    std::size_t itens = 0;
    for (const auto& d : Arvores()) {
        const pugi::xml_node proc = d->child("nfeProc");
        lumarquete::TNFe nfe;
        lumarquete::TNFeR leitor(nfe);
        leitor.LerXml(proc.child("NFe"), proc.child("protNFe"));
        itens += std::size_t(nfe.Det.Count());
    }
    if (itens != std::size_t(kNotas) * 10) throw std::runtime_error("the reader lost items");
}

void PasseioConvertidoDasArvores() {
    std::size_t textos = 0;
    for (const auto& d : Arvores()) textos += ConverteNota(*d);
    benchmark::DoNotOptimize(textos);
}

void PasseioNu(benchmark::State& state) {
    const auto& docs = Arvores();
    Passeio p;
    for (auto _ : state)
        for (const auto& d : docs) const_cast<pugi::xml_document&>(*d).traverse(p);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

const bool kLeitor = bench::RegistraPares({
    .meta = "LeitorNoModelo",
    .produto = {"LeitorNoModelo", nullptr, LeitorNoModelo},
    .piso = {"PasseioConvertido", nullptr, PasseioConvertidoDasArvores},
    .objetivo = 1.5,
});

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

void ConjuntoDoArquivo() {
    static lumarquete::TLmqNFe lmq;
    lmq.NotasFiscais().Clear();
    lmq.NotasFiscais().LoadFromFile(ArquivoDeLote());
    if (lmq.NotasFiscais().Count() != 500) throw std::runtime_error("the set did not read every note");
}

// The set's work by hand: the file read and parsed, each NFe of the batch
// found with its infNFe, its trees walked converting, and its own text (the
// bytes from its start tag to its end tag) kept as the model's text; the
// set keeps every note, so every note's texts are kept to the end.
void LoteANota() {
    QFile f(ArquivoDeLote());
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the batch file did not open");
    const QByteArray bytes = f.readAll();
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), std::size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        throw std::runtime_error("the batch file did not parse");
    const std::string_view texto(bytes.constData(), std::size_t(bytes.size()));
    std::vector<QString> notas;
    std::vector<std::vector<QString>> textos;
    for (pugi::xml_node n = doc.document_element().child("NFe"); n; n = n.next_sibling("NFe")) {
        if (!n.child("infNFe").attribute("Id")) throw std::runtime_error("a note without its Id");
        textos.push_back(TextosDaNota(n));
        if (n.offset_debug() < 0) throw std::runtime_error("a note's place in the file");
        const std::size_t inicio = texto.rfind('<', std::size_t(n.offset_debug()));
        const std::size_t fim = texto.find("</NFe>", inicio);
        if (inicio == std::string_view::npos || fim == std::string_view::npos) throw std::runtime_error("a note's text");
        notas.push_back(QString::fromUtf8(texto.data() + inicio, qsizetype(fim + 6 - inicio)));
    }
    if (notas.size() != 500) throw std::runtime_error("the walk did not find every note");
    benchmark::DoNotOptimize(textos.data());
}

const bool kConjunto = bench::RegistraPares({
    .meta = "ConjuntoDoArquivo",
    .produto = {"ConjuntoDoArquivo", nullptr, ConjuntoDoArquivo},
    .piso = {"LoteANota", nullptr, LoteANota},
    .objetivo = 1.5,
});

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

BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PdfSemJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
