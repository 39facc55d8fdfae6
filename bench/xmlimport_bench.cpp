// The NF-e import of generated authorised notes of 1, 10 and 100 items,
// written as files: the whole import (read, parse, every group stored, the
// file rows, the batch made durable) in notes/s and rows/s, beside the limit
// measured in the same run on another store: the pugixml parse of the same
// files plus the same rows bound onto prepared INSERTs of the same tables in
// one transaction. "ratio" is the import's speed over the limit's; goal: at
// least 0.5.
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The memory sink keeping each row's kinds, so the rows can be bound again.
struct SinkComTipos : SinkMemoriaXml {
    std::vector<std::vector<int>> tipos;
    void GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& t,
                    const std::vector<fb::Value>& valores, QStringList& avisos) override {
        tipos.push_back(t);
        SinkMemoriaXml::GravaLinha(tabela, colunas, t, valores, avisos);
    }
};

int NotasPara(int itens) { return itens == 1 ? 1000 : itens == 10 ? 300 : 40; }

void Importacao(benchmark::State& state) {
    const int itens = int(state.range(0));
    const int notas = NotasPara(itens);
    QTemporaryDir pasta;
    QStringList arquivos;
    qint64 bytes = 0;
    for (int n = 1; n <= notas; ++n) {
        const QString nome = QStringLiteral("nota%1.xml").arg(n, 5, 10, QLatin1Char('0'));
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        const std::string texto = NfeProcBench(itens * 100000 + n, itens);
        bytes += qint64(texto.size());
        f.write(texto.data(), qint64(texto.size()));
        arquivos << nome;
    }

    // The rows of every note, and their kinds, read into memory first.
    SinkComTipos memoria;
    {
        TNfeTxt2 nfe;
        ContextoImportacaoXml ctx(memoria, nfe);
        ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("memoria"));
        for (const QString& a : arquivos) {
            ctx.AtribuiArquivoAtualXml(pasta.path(), a);
            nfe.Limpa();
            ctx.ImportaArquivoXml();
        }
    }
    const size_t linhas = memoria.Linhas.size() - 1;  // without the batch row

    ArmazemBench importa, limite;
    if (!importa.xml->BancoConectado() || !limite.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    double tImporta = 0, tLimite = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ContextoImportacaoXml& ctx = importa.xml->Importacao();
        ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("bench"));
        for (const QString& a : arquivos) {
            ctx.AtribuiArquivoAtualXml(pasta.path(), a);
            ctx.Nfe().Limpa();
            ctx.ImportaArquivoXml();
        }
        ctx.ZeraImportacaoAtual();
        tImporta = double(t.nsecsElapsed()) / 1e9;

        // The limit: each file parsed, then its rows bound and inserted.
        SinkArmazemXml sink(*limite.xml);
        QStringList avisos;
        size_t proxima = 1;
        const size_t porNota = linhas / size_t(notas);
        t.restart();
        for (const QString& a : arquivos) {
            QFile f(pasta.filePath(a));
            f.open(QIODevice::ReadOnly);
            const QByteArray b = f.readAll();
            pugi::xml_document doc;
            doc.load_buffer(b.constData(), size_t(b.size()));
            benchmark::DoNotOptimize(doc.document_element());
            for (size_t i = 0; i < porNota; ++i, ++proxima) {
                const auto& l = memoria.Linhas[proxima];
                sink.GravaLinha(l.tabela, l.colunas, memoria.tipos[proxima], l.valores, avisos);
            }
        }
        limite.xml->ConfirmaTransacao();
        tLimite = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(tImporta);
    }
    state.counters["notes/s"] = double(notas) / tImporta;
    state.counters["rows/s"] = double(linhas) / tImporta;
    state.counters["KB/note"] = double(bytes) / 1024.0 / notas;
    state.counters["limit notes/s"] = double(notas) / tLimite;
    state.counters["ratio"] = tLimite / tImporta;
}

BENCHMARK(Importacao)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
