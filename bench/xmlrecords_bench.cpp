// The rows of a note of 10 items (identification, emitter, recipient, per
// item its product, ICMS00, ICMS and IPI rows, totals, transport, invoice and
// one duplicate: 48 rows) written by the group records: into the memory sink,
// and into a store; beside the same values bound by hand on the same prepared
// statements (the store sink without the records). Goal: the records' store
// path within 10 % of its floor, judged on the median of interleaved pairs
// of blocks of 50 notes: the floor takes each note's values into the records
// as the memory path does and binds the rows they give by hand on the store
// sink's statements. The records cannot leave out either part: the values
// they bind are those they took from the document, turned into the store's
// types, and the memory path is that taking alone (it keeps the rows it
// makes, which the store path does not). The values bound by hand alone
// leave the records' whole reading out of the floor (a fifth of the store
// path's time on its own), which no implementation of the records can skip.
//
// The records write as the import does: inside a batch that holds the store,
// each note's product codes reserved when its reading begins, so note and
// product codes come from blocks of the generators (one draw for every 100
// notes and one for every 10 notes' products). The values bound by hand
// carry the codes of one note read into memory and draw none: that is all
// they leave out.
#include "ArmazemBench.h"
#include "fb/Database.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kItens = 10;
// The notes each store takes.
constexpr int kNotasArmazenadas = 500;

using Valores = std::initializer_list<std::pair<const char*, const char*>>;

// Values given as the readers give them: element names and texts as the
// parsed document holds them.
void Poe(TXmlBaseTxt2& r, Valores valores) {
    for (const auto& [coluna, valor] : valores) r.AdicionaDadoXml("", coluna, valor);
}

void Nota(ContextoImportacaoXml& ctx) {
    TNfeTxt2& n = ctx.Nfe();
    ctx.AtribuiArquivoAtualXml("/xml", "nota.xml");
    n.Limpa();
    ctx.ReservaCodigosProd(kItens);
    ctx.IdInfNfeAtualXml = "NFE29110311222333000181550010000012341000012345";
    const std::string nota = std::to_string(ctx.CodigoNfeAtualXml);
    Poe(n.Ide, {{"CODIGONFE", nota.c_str()}, {"CodImportacao", "1"}, {"cUF", "29"}, {"cNF", "00001234"},
                {"natOp", "VENDA DE MERCADORIA"}, {"mod", "55"}, {"serie", "1"}, {"nNF", "1234"}, {"dEmi", "2011-03-05"},
                {"tpNF", "1"}, {"cMunFG", "2927408"}, {"finNFe", "1"}});
    ctx.GravaIdeNfe();
    for (TXmlBaseTxt2* p : {static_cast<TXmlBaseTxt2*>(&n.Emit), static_cast<TXmlBaseTxt2*>(&n.Dest)}) {
        Poe(*p, {{"CODIGONFE", nota.c_str()}, {"CNPJ", "11222333000181"}, {"xNome", "EMPRESA D'AVILA LTDA"},
                 {"xLgr", "RUA DAS FLORES"}, {"nro", "100"}, {"xBairro", "CENTRO"}, {"cMun", "2927408"},
                 {"xMun", "SALVADOR"}, {"UF", "BA"}, {"CEP", "40000000"}, {"IE", "123456789"}});
        p->GravaDadosSql(ctx.Sink());
    }
    ctx.DataEmissaoAtualXml = "05/03/2011";
    ctx.CnpjCpfEmitenteAtualXml = "11222333000181";
    ctx.UfEmitenteAtualXml = "BA";
    ctx.MunicipioEmitenteAtualXml = "SALVADOR";
    for (int i = 1; i <= kItens; ++i) {
        ctx.ProximoItemXml();
        n.LimpaItem();
        const std::string produto = "P" + std::to_string(i), item = std::to_string(i);
        Poe(n.Prod, {{"cProd", produto.c_str()}, {"nItem", item.c_str()}, {"cEAN", "7890000000000"},
                     {"xProd", "PRODUTO DE TESTE COM NOME LONGO"}, {"NCM", "22021000"}, {"CFOP", "5102"}, {"uCom", "UN"},
                     {"qCom", "12.0000"}, {"vUnCom", "3.5000000000"}, {"vProd", "42.00"}, {"uTrib", "UN"},
                     {"qTrib", "12.0000"}, {"vUnTrib", "3.5000000000"}});
        ctx.GravaDetProdNfe();
        const Valores icms{{"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"vBC", "42.00"}, {"pICMS", "17.00"}, {"vICMS", "7.14"}};
        Poe(n.ICMS00, icms);
        Poe(n.ICMS, icms);
        ctx.GravaDetImpostoICMS00();
        ctx.GravaDetImpostoNfeIcms();
        Poe(n.IPI, {{"cEnq", "999"}, {"CST", "50"}, {"vBC", "42.00"}, {"pIPI", "5.00"}, {"vIPI", "2.10"}});
        ctx.GravaDetImpostoIpiTribNfe();
    }
    Poe(n.TotIcms, {{"vBC", "420.00"}, {"vICMS", "420.00"}, {"vProd", "420.00"}, {"vNF", "420.00"}});
    ctx.GravaTotalIcmsNfe();
    Poe(n.Transp, {{"modFrete", "0"}});
    ctx.GravaTranspNfe();
    Poe(n.CobFat, {{"nFat", "1234"}, {"vOrig", "420.00"}});
    ctx.GravaCobrFatNfe();
    Poe(n.CobDup, {{"nDup", "001"}, {"dVenc", "2011-04-05"}, {"vDup", "420.00"}});
    ctx.GravaCobrDupNfe();
}

using Armazem = ArmazemBench;

void Memoria(benchmark::State& state) {
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    for (auto _ : state) {
        sink.Linhas.clear();
        Nota(ctx);
    }
    state.counters["rows/s"] = benchmark::Counter(double(sink.Linhas.size()) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

void Armazenado(benchmark::State& state) {
    Armazem a;
    if (!a.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    if (!ctx.InicializaImportaXmlNfe(a.dir.path(), QStringLiteral("bench"))) {
        state.SkipWithError(ctx.LogImportacao.join(QLatin1Char(' ')).toStdString().c_str());
        return;
    }
    for (auto _ : state) Nota(ctx);
    ctx.ZeraImportacaoAtual();
    state.counters["rows/s"] = benchmark::Counter(48.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same rows, taken from the memory sink, bound straight onto the store
// sink's prepared statements: the rows of as many notes as the records
// write, each with its own note and product codes (the store holds the same
// rows as the records leave, not one note's keys over and over).
void ValoresAMao(benchmark::State& state) {
    SinkMemoriaXml memoria;
    TNfeTxt2 nfe;
    {
        ContextoImportacaoXml ctx(memoria, nfe);
        ctx.IniciaVarsImportacaoXml(1);
        for (int i = 0; i < kNotasArmazenadas; ++i) Nota(ctx);
    }
    const size_t porNota = memoria.Linhas.size() / kNotasArmazenadas;
    std::vector<std::vector<int>> tipos;
    for (const auto& l : memoria.Linhas) {
        std::vector<int> t;
        for (int n = 1; n <= TNfeTxt2::NumeroRegistros; ++n)
            if (nfe.Registro(n).NomeTabela.compare(l.tabela, Qt::CaseInsensitive) == 0) t = nfe.Registro(n).TiposCampos;
        if (t.empty()) t.assign(size_t(l.colunas.size()), TipoTextoXml);
        tipos.push_back(t);
    }
    Armazem a;
    if (!a.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    SinkArmazemXml sink(*a.xml);
    QStringList avisos;
    size_t nota = 0;
    for (auto _ : state) {
        const size_t fim = std::min(memoria.Linhas.size(), (nota + 1) * porNota);
        for (size_t i = nota * porNota; i < fim; ++i) {
            const auto& l = memoria.Linhas[i];
            sink.GravaLinha(l.tabela, l.colunas, tipos[i], l.valores, avisos);
        }
        ++nota;
    }
    a.xml->ConfirmaTransacao();
    state.counters["rows/s"] = benchmark::Counter(double(porNota) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Memoria)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(Armazenado)->Unit(benchmark::kMicrosecond)->Iterations(kNotasArmazenadas);
BENCHMARK(ValoresAMao)->Unit(benchmark::kMicrosecond)->Iterations(kNotasArmazenadas);

}  // namespace

namespace {

constexpr int kNotasPorLado = 50;

// The two sides of the goal's pairs, each on a store of its own.
struct Lados {
    ArmazemBench armazemProduto, armazemPiso;
    // The product: the records writing through the store path.
    ContextoImportacaoXml* ctx = nullptr;
    // The floor: the records into memory, then the rows bound by hand.
    SinkMemoriaXml memoria;
    TNfeTxt2 nfe;
    std::unique_ptr<ContextoImportacaoXml> ctxMemoria;
    std::unique_ptr<SinkArmazemXml> sink;
    std::vector<std::vector<int>> tipos;  // of the rows of one note, in order
    QStringList avisos;
    Lados() {
        if (!armazemProduto.xml->BancoConectado() || !armazemPiso.xml->BancoConectado())
            throw std::runtime_error("store did not open");
        ctx = &armazemProduto.xml->Importacao();
        if (!ctx->InicializaImportaXmlNfe(armazemProduto.dir.path(), QStringLiteral("bench")))
            throw std::runtime_error(ctx->LogImportacao.join(QLatin1Char(' ')).toStdString());
        ctxMemoria = std::make_unique<ContextoImportacaoXml>(memoria, nfe);
        ctxMemoria->IniciaVarsImportacaoXml(1);
        // The types of each row of a note (the same tables in the same order
        // for every note), looked up once.
        Nota(*ctxMemoria);
        for (const auto& l : memoria.Linhas) {
            std::vector<int> t;
            for (int n = 1; n <= TNfeTxt2::NumeroRegistros; ++n)
                if (nfe.Registro(n).NomeTabela.compare(l.tabela, Qt::CaseInsensitive) == 0) t = nfe.Registro(n).TiposCampos;
            if (t.empty()) t.assign(size_t(l.colunas.size()), TipoTextoXml);
            tipos.push_back(t);
        }
        sink = std::make_unique<SinkArmazemXml>(*armazemPiso.xml);
    }
    ~Lados() {
        ctx->ZeraImportacaoAtual();
        armazemPiso.xml->ConfirmaTransacao();
    }
    // Each side out of line, so that a profile names it
    // (valgrind --tool=callgrind --toggle-collect='*Lados::Produto*').
    [[gnu::noinline]] void Produto() {
        for (int i = 0; i < kNotasPorLado; ++i) Nota(*ctx);
    }
    [[gnu::noinline]] void Piso() {
        for (int i = 0; i < kNotasPorLado; ++i) {
            memoria.Linhas.clear();
            Nota(*ctxMemoria);
            if (memoria.Linhas.size() != tipos.size()) throw std::runtime_error("a note gave other rows");
            for (size_t r = 0; r < memoria.Linhas.size(); ++r) {
                const auto& l = memoria.Linhas[r];
                sink->GravaLinha(l.tabela, l.colunas, tipos[r], l.valores, avisos);
            }
        }
    }
};

Lados& lados() { return bench::Unico<Lados>(); }

const bool kPares = bench::RegistraPares({
    .meta = "ArmazenadoEmPares",
    .produto = {"Armazenado", nullptr, [] { lados().Produto(); }},
    .piso = {"MemoriaEValoresAMao", nullptr, [] { lados().Piso(); }},
    .objetivo = 1.10,
    // Many short pairs: both sides execute the same instructions (0.998 by
    // callgrind), yet at a load of 10-14 nine pairs gave medians up to 1.87
    // as the machine's other work swung a side's time twice over from one
    // block to the next (quartiles 0.84-1.26). The two halves of a pair of
    // 30 ms see the same machine, and 41 of them (3 s) put the median at
    // 1.01-1.03 (quartiles 0.94-1.09) at the same load.
    .pares = 41,
});

}  // namespace
