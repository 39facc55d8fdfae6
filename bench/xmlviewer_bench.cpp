// The imported-note viewer showing one note of 40 items, its item page
// opened for every item, offscreen. Reported per showing: the time, the
// most pairs of the store's pool busy at once, and the pairs left busy after
// it (goal: none, the greatest over every showing). SIGTERM stops it between
// showings.
#include "ArmazemBench.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kItens = 40;

// Note 1 with its identification, parties, totals, file row and 40 items,
// each with an ICMS group, the joined ICMS row and an IPI row.
struct Armazem : ArmazemBench {
    Armazem() {
        if (!xml->BancoConectado()) return;
        xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
        xml->EnviaComandoTexto(QStringLiteral(
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, TPNF) VALUES (1, 1, 'NFe2912', '1', '1')"));
        xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (1, '11222333000181', 'E')"));
        xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (1, '22333444000155', 'D')"));
        xml->EnviaComandoTexto(QStringLiteral("INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (1, 400)"));
        xml->EnviaComandoTexto(QStringLiteral(
            "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ, INFNFE_ID) VALUES (1, 1, '/x', 'a.xml', 'NFe2912')"));
        xml->db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, XPROD) VALUES (:I + 100, 1, 11222333000181, :I, :I, 'ITEM'); "
            "INSERT INTO X151_ICMS00 (CODIGONFE, IDDET, CST) VALUES (1, :I, '00'); "
            "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (1, :I + 100, :I, '00'); "
            "INSERT INTO X180_IPI (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (1, :I + 100, :I, '50'); "
            "I = I + 1; END END")
                                     .arg(kItens));
        xml->ConfirmaTransacao();
    }
};

void BM_ShowingWithEveryItemPage(benchmark::State& state) {
    Armazem& a = bench::Unico<Armazem>();
    if (!a.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    TFrExibeNfeFbTxt2 viewer(a.xml.get());
    consulta::QueryPool& pool = a.xml->pool();
    int maximo = 0;
    viewer.MostraModal = [&] {
        fb::Query* itens = viewer.DBGrid11->DataSet();
        for (int i = 1; i <= kItens; ++i) {
            itens->setRecNo(i);
            viewer.ExibeDetalhesItem();
            maximo = std::max(maximo, pool.Ocupados());
            viewer.LiberaGradesItem();
        }
        return 0;
    };
    const int antes = pool.Ocupados();
    int deixados = 0;
    bool parado = false;
    for (auto _ : state) {
        if (bench::Interrompido()) {
            state.SkipWithError("stopped by a signal");
            parado = true;
            break;
        }
        viewer.Execute(QStringLiteral("NFe2912"));
        deixados = std::max(deixados, pool.Ocupados() - antes);
    }
    state.counters["pool_max_busy"] = maximo;
    state.counters["pool_left_busy"] = deixados;
    // A run stopped before its last showing leaves the goal missed.
    bench::Meta("BM_ShowingWithEveryItemPage/pool_left_busy", "pairs",
                parado ? std::numeric_limits<double>::quiet_NaN() : double(deixados), bench::Sentido::NoMaximo, 0);
}
BENCHMARK(BM_ShowingWithEveryItemPage)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
