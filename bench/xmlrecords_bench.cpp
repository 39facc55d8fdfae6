// The rows of a note of 10 items (identification, emitter, recipient, per
// item its product, ICMS00, ICMS and IPI rows, totals, transport, invoice and
// one duplicate: 48 rows) written by the group records: into the memory sink,
// and into a store; beside the same values bound by hand on the same prepared
// statements (the store sink without the records). Goal: the records' store
// path within 10 % of the values bound by hand.
#include "ArmazemBench.h"
#include "fb/Database.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kItens = 10;

void Nota(ContextoImportacaoXml& ctx) {
    TNfeTxt2& n = ctx.Nfe();
    ctx.AtribuiArquivoAtualXml("/xml", "nota.xml");
    n.Limpa();
    ctx.IdInfNfeAtualXml = "NFE29110311222333000181550010000012341000012345";
    const QString nota = QString::number(ctx.CodigoNfeAtualXml);
    for (auto [c, v] : {std::pair{"CODIGONFE", nota}, {"CodImportacao", "1"}, {"cUF", "29"}, {"cNF", "00001234"},
                        {"natOp", "VENDA DE MERCADORIA"}, {"mod", "55"}, {"serie", "1"}, {"nNF", "1234"},
                        {"dEmi", "2011-03-05"}, {"tpNF", "1"}, {"cMunFG", "2927408"}, {"finNFe", "1"}})
        n.Ide.AdicionaDado(c, v);
    ctx.GravaIdeNfe();
    for (TXmlBaseTxt2* p : {static_cast<TXmlBaseTxt2*>(&n.Emit), static_cast<TXmlBaseTxt2*>(&n.Dest)}) {
        for (auto [c, v] : {std::pair{"CODIGONFE", nota}, {"CNPJ", "11222333000181"}, {"xNome", "EMPRESA D'AVILA LTDA"},
                            {"xLgr", "RUA DAS FLORES"}, {"nro", "100"}, {"xBairro", "CENTRO"}, {"cMun", "2927408"},
                            {"xMun", "SALVADOR"}, {"UF", "BA"}, {"CEP", "40000000"}, {"IE", "123456789"}})
            p->AdicionaDado(c, v);
        p->GravaDadosSql(ctx.Sink());
    }
    ctx.DataEmissaoAtualXml = "05/03/2011";
    ctx.CnpjCpfEmitenteAtualXml = "11222333000181";
    ctx.UfEmitenteAtualXml = "BA";
    ctx.MunicipioEmitenteAtualXml = "SALVADOR";
    for (int i = 1; i <= kItens; ++i) {
        ctx.ProximoItemXml();
        n.LimpaItem();
        for (auto [c, v] : {std::pair{"cProd", QString("P%1").arg(i)}, {"nItem", QString::number(i)},
                            {"cEAN", "7890000000000"}, {"xProd", "PRODUTO DE TESTE COM NOME LONGO"}, {"NCM", "22021000"},
                            {"CFOP", "5102"}, {"uCom", "UN"}, {"qCom", "12.0000"}, {"vUnCom", "3.5000000000"},
                            {"vProd", "42.00"}, {"uTrib", "UN"}, {"qTrib", "12.0000"}, {"vUnTrib", "3.5000000000"}})
            n.Prod.AdicionaDado(c, v);
        ctx.GravaDetProdNfe();
        for (auto [c, v] : {std::pair{"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"vBC", "42.00"}, {"pICMS", "17.00"},
                            {"vICMS", "7.14"}}) {
            n.ICMS00.AdicionaDado(c, v);
            n.ICMS.AdicionaDado(c, v);
        }
        ctx.GravaDetImpostoICMS00();
        ctx.GravaDetImpostoNfeIcms();
        for (auto [c, v] : {std::pair{"cEnq", "999"}, {"CST", "50"}, {"vBC", "42.00"}, {"pIPI", "5.00"}, {"vIPI", "2.10"}})
            n.IPI.AdicionaDado(c, v);
        ctx.GravaDetImpostoIpiTribNfe();
    }
    for (auto c : {"vBC", "vICMS", "vProd", "vNF"}) n.TotIcms.AdicionaDado(c, "420.00");
    ctx.GravaTotalIcmsNfe();
    n.Transp.AdicionaDado("modFrete", "0");
    ctx.GravaTranspNfe();
    n.CobFat.AdicionaDado("nFat", "1234");
    n.CobFat.AdicionaDado("vOrig", "420.00");
    ctx.GravaCobrFatNfe();
    n.CobDup.AdicionaDado("nDup", "001");
    n.CobDup.AdicionaDado("dVenc", "2011-04-05");
    n.CobDup.AdicionaDado("vDup", "420.00");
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
    ctx.IniciaVarsImportacaoXml(1);
    for (auto _ : state) Nota(ctx);
    a.xml->ConfirmaTransacao();
    ctx.ZeraImportacaoAtual();
    state.counters["rows/s"] = benchmark::Counter(48.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same rows, taken once from the memory sink, bound straight onto the
// store sink's prepared statements.
void ValoresAMao(benchmark::State& state) {
    SinkMemoriaXml memoria;
    TNfeTxt2 nfe;
    {
        ContextoImportacaoXml ctx(memoria, nfe);
        ctx.IniciaVarsImportacaoXml(1);
        Nota(ctx);
    }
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
    for (auto _ : state)
        for (size_t i = 0; i < memoria.Linhas.size(); ++i) {
            const auto& l = memoria.Linhas[i];
            sink.GravaLinha(l.tabela, l.colunas, tipos[i], l.valores, avisos);
        }
    a.xml->ConfirmaTransacao();
    state.counters["rows/s"] = benchmark::Counter(double(memoria.Linhas.size()) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

BENCHMARK(Memoria)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(Armazenado)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(ValoresAMao)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
