// The NCM tool's anticipation over one batch of 2,000 notes with 20,000
// items (half partial, half total over 100 products), on a database the
// tool builds itself:
// - "Re&sumo", "Por Notas" and "Totais" opened and read to their last row,
//   each beside the same statement's rows read bare (fb::ForEachRow);
// - the partial value fill and the rate fill, each beside the same rows
//   written by one statement prepared once (fb::BoundCommand) in one
//   transaction.
// Goal: each within 3x of its yardstick.
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Dmodtabelas.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/zelmonte-bench-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toUtf8());
        m = std::make_unique<zelmonte::Tdmdb>();
        m->AbreBancoDeDados();
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
        m->EnviaComandoDb(QString("INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
        m->EnviaComandoDb(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100) DO BEGIN "
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) "
            "VALUES (:I, 'PRODUTO ' || :I, 30 + MOD(:I, 20) + 0.33, 17 + MOD(:I, 3)); I = I + 1; END END"));
        // Notes of 10,000.00; five partial items of 900.00 and five total
        // items of 1,000.00 each, so every note is left 500.00 to cover.
        m->EnviaComandoDb(QString(
            "EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE K INTEGER; BEGIN WHILE (N <= 2000) DO BEGIN "
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM, INSCRICAO_DESTINO) "
            "VALUES (:N, 1, :N, 10000, 'SP', 'D' || MOD(:N, 50)); K = 1; WHILE (K <= 5) DO BEGIN "
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA, REDUCAO_BC) "
            "VALUES ((:N - 1) * 5 + :K, :N, 900, IIF(MOD(:K, 2) = 0, 17.5, NULL), MOD(:K, 3) * 10); "
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR, REDUCAO_BC) "
            "VALUES ((:N - 1) * 5 + :K, :N, MOD(:N * :K, 100) + 1, 1000, MOD(:K, 2) * 10); "
            "K = K + 1; END N = N + 1; END END"));
        m->EnviaComandoDb(QString("SET GENERATOR GEN_CADLOTES_03ANTPARCIAIS TO 100000"));
    }
    // Back to the batch as built: the fills' work undone.
    void Restaura() {
        m->EnviaComandoDb(QString("DELETE FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO > 100000"));
        m->EnviaComandoDb(QString("UPDATE CADLOTES_03ANTPARCIAIS SET ALIQ_INTERNA = NULL WHERE MOD(CODIGO, 2) = 1"));
    }
};

Base& base() {
    static Base b;
    return b;
}

int LeAteOFim(fb::Query& q) {
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}

void Consulta(benchmark::State& state) {
    Base& b = base();
    const int op = int(state.range(0));
    const bool nua = state.range(1) != 0;
    const std::function<ui::DataSource*()> abre[] = {
        [&] { return b.t->CsResumoAntecLote(1); },
        [&] { return b.t->CsTotaisPorNotaLote(1); },
        [&] { return b.t->CsAntTotaisLote(1); },
    };
    const QStringList textos[] = {zelmonte::Tdmtabelas::LinhasResumoAntecLote(1),
                                  zelmonte::Tdmtabelas::LinhasTotaisPorNotaLote(1),
                                  zelmonte::Tdmtabelas::LinhasAntTotaisLote(1)};
    int linhas = 0;
    for (auto _ : state) {
        if (nua) {
            fb::Query q(b.m->db, &b.m->tr);
            q.SQL() = textos[op];
            q.setUniDirectional(true);
            q.Open();
            linhas = fb::ForEachRow(q, [](const fb::Query&) {});
        } else {
            linhas = LeAteOFim(*abre[op]()->DataSet());
            b.t->qr.Close();
        }
    }
    state.counters["linhas"] = linhas;
}

void Preenchimento(benchmark::State& state) {
    Base& b = base();
    const int op = int(state.range(0));
    const bool nua = state.range(1) != 0;
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Restaura();
        state.ResumeTiming();
        if (!nua) {
            linhas = op == 0 ? b.t->AtualizaValorAntParcial(1) : b.t->PreencheAliqAntParcial(1, "17");
            continue;
        }
        // The same rows, one prepared statement, one transaction.
        b.m->tr.EnsureStarted();
        if (op == 0) {
            fb::BoundCommand ins(b.m->db, b.m->tr,
                                 "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (?, ?, ?)");
            for (int n = 1; n <= 2000; ++n)
                ins.Execute({fb::Value(int64_t(100000 + n)), fb::Value(int64_t(n)), fb::Value(fb::Decimal{50000, -2})});
        } else {
            fb::BoundCommand upd(b.m->db, b.m->tr, "UPDATE CADLOTES_03ANTPARCIAIS SET ALIQ_INTERNA = ? WHERE CODIGO = ?");
            for (int k = 1; k <= 10000; k += 2) upd.Execute({fb::Value(fb::Decimal{1700, -2}), fb::Value(int64_t(k))});
        }
        b.m->tr.CommitRetaining();
        linhas = op == 0 ? 2000 : 5000;
    }
    state.counters["linhas"] = linhas;
}

void Casos(benchmark::internal::Benchmark* b, int n) {
    b->ArgNames({"op", "nua"});
    for (int i = 0; i < n; ++i) {
        b->Args({i, 0});
        b->Args({i, 1});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

}  // namespace

BENCHMARK(Consulta)->Apply([](benchmark::internal::Benchmark* b) { Casos(b, 3); });
BENCHMARK(Preenchimento)->Apply([](benchmark::internal::Benchmark* b) { Casos(b, 2); });

namespace {
// The goal of the header, from the times of the table: each case within 3x
// its yardstick (the same case with nua:1).
const bool metas = bench::MetaAoFim([] {
    const auto caso = [](const std::string& nome, int op) {
        const std::string base = nome + "/op:" + std::to_string(op);
        bench::Meta(base, "ratio", bench::Segundos(base + "/nua:0") / bench::Segundos(base + "/nua:1"),
                    bench::Sentido::NoMaximo, 3.0);
    };
    for (int op = 0; op < 3; ++op) caso("Consulta", op);
    for (int op = 0; op < 2; ++op) caso("Preenchimento", op);
});
}  // namespace
