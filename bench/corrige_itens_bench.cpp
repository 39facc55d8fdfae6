// The inconsistency finder's entry-item corrections over 20,000 items (2,000
// notes of ten items): the product-taxation key of page 8 and the confirmed
// entry date of page 18, each through the window (the correction and the
// list read again), beside the bare UPDATE of the same rows prepared once,
// bound and run in one transaction, on the same audit database (built by
// the audit schema builder). Goal: each correction within twice its bare
// updates.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "audit/TFrCorrigeErros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kNotas = 2000;
constexpr int kItensPorNota = 10;
constexpr int kItens = kNotas * kItensPorNota;
constexpr int kProdutos = 100;

// Item i (1 to kItens) belongs to note (i - 1) / 10 + 1 and to product
// (i - 1) % 100 + 1, whose only taxation row, in force from 01/01/2024, has
// the product's key; every note was confirmed on 01/03/2024.
struct Base : BaseAuditoriaBench {
    Base() {
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) "
            "VALUES (:I, :I, '2024-01-01', 0, 17); I = I + 1; END END").arg(kProdutos));
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM) VALUES (:I, '2024-03-01'); I = I + 1; END END")
                                .arg(kNotas));
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
            "VALUES (:I, (:I - 1) / %2 + 1, MOD(:I - 1, %3) + 1, 0, 123); I = I + 1; END END")
                                .arg(kItens)
                                .arg(kItensPorNota)
                                .arg(kProdutos));
        db.DefaultTransaction().CommitRetaining();
        // The index an opened audit database has.
        db.ExecuteImmediate("CREATE INDEX IX_AUD_11_CADPRODTRIB_PROD ON AUD_11_CADPRODTRIB (CODPRODSERV)");
        LigaModulo();
    }
    // Every item wrong again: no taxation key, no confirmed date.
    void Desfaz() {
        db.ExecuteImmediate("UPDATE AUD_ENT001_ITENS SET COD_PROD_TRIB = 0, DATAENT_CONFIRM = NULL");
        db.DefaultTransaction().CommitRetaining();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void Verifica(benchmark::State& state, Base& b, const char* contagem) {
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QLatin1String(contagem));
    q.Open();
    if (q.Fields(0).AsInteger() != kItens) state.SkipWithError("not every item was written");
}

void Pagina8PelaJanela(benchmark::State& state) {
    Base& b = base();
    TFrCorrigeErros janela;
    for (auto _ : state) {
        state.PauseTiming();
        b.Desfaz();
        janela.AbrePagina(8);
        b.dialogos.clear();
        state.ResumeTiming();
        janela.CorrigeCodProdTrib();
    }
    Verifica(state, b, "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE COD_PROD_TRIB = CODPRODSERV");
    state.counters["itens"] = kItens;
}

void Pagina18PelaJanela(benchmark::State& state) {
    Base& b = base();
    TFrCorrigeErros janela;
    for (auto _ : state) {
        state.PauseTiming();
        b.Desfaz();
        janela.AbrePagina(18);
        b.dialogos.clear();
        state.ResumeTiming();
        janela.CorrigeDataItens();
    }
    Verifica(state, b, "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE DATAENT_CONFIRM = '2024-03-01'");
    state.counters["itens"] = kItens;
}

// The same rows and values written by one prepared UPDATE, bound per row,
// in one transaction.
void AtualizacoesPreparadas(benchmark::State& state, bool data) {
    Base& b = base();
    const QDate confirmada(2024, 3, 1);
    for (auto _ : state) {
        state.PauseTiming();
        b.Desfaz();
        state.ResumeTiming();
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        fb::Query q(b.db, &tr);
        q.SQL() << (data ? "UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = :VALOR WHERE CODIGO = :CODIGO"
                         : "UPDATE AUD_ENT001_ITENS SET COD_PROD_TRIB = :VALOR WHERE CODIGO = :CODIGO");
        q.Prepare();
        for (int i = 1; i <= kItens; ++i) {
            if (data) q.ParamByName("VALOR").setAsDate(confirmada);
            else q.ParamByName("VALOR").setAsInteger((i - 1) % kProdutos + 1);
            q.ParamByName("CODIGO").setAsInteger(i);
            q.ExecSQL();
        }
        q.Close();
        tr.Commit();
    }
    Verifica(state, b,
             data ? "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE DATAENT_CONFIRM = '2024-03-01'"
                  : "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE COD_PROD_TRIB = CODPRODSERV");
    state.counters["itens"] = kItens;
}

void CodigosPreparados(benchmark::State& state) { AtualizacoesPreparadas(state, false); }
void DatasPreparadas(benchmark::State& state) { AtualizacoesPreparadas(state, true); }

}  // namespace

BENCHMARK(Pagina8PelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CodigosPreparados)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Pagina18PelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DatasPreparadas)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
// The goals of the header, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("Pagina8PelaJanela/CodigosPreparados", "ratio",
                bench::Segundos("Pagina8PelaJanela") / bench::Segundos("CodigosPreparados"), bench::Sentido::NoMaximo, 2.0);
    bench::Meta("Pagina18PelaJanela/DatasPreparadas", "ratio",
                bench::Segundos("Pagina18PelaJanela") / bench::Segundos("DatasPreparadas"), bench::Sentido::NoMaximo, 2.0);
});
}  // namespace
