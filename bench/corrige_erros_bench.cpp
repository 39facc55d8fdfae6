// The inconsistency finder's payment correction (page 14) over 5,000 entry
// notes, each short of 40,00, beside the bare prepared inserts of the same
// rows in one transaction, on the same audit database (built by the audit
// schema builder). Goal: the correction within twice the bare inserts.
#include "AuditoriaBench.h"
#include "RazaoBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "audit/TFrCorrigeErros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kNotas = 5000;

const bool kMeta = razao::Declara("CorrecaoPelaJanela", "CorrecaoPelaJanela", "InsercoesPreparadas", 2);

struct Base : BaseAuditoriaBench {
    Base() {
        db.ExecuteImmediate("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO) VALUES ('1', 'DINHEIRO')");
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, VLRTOTNOTA) VALUES (:I, 100); "
            "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1000000 + :I, :I, 1, 60); "
            "I = I + 1; END END").arg(kNotas));
        LigaModulo();
    }
    void Limpa() {
        db.ExecuteImmediate("DELETE FROM AUD_ENT003_PGTOS WHERE OBS = 'corrigido'");
        db.DefaultTransaction().CommitRetaining();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void CorrecaoPelaJanela(benchmark::State& state) {
    Base& b = base();
    TFrCorrigeErros janela;
    razao::Cronometro c;
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        janela.AbrePagina(14);
        b.dialogos.clear();
        b.dialogos.answerYes();
        state.ResumeTiming();
        c.Inicia();
        janela.CorrigePagamentos();
        c.Para();
    }
    razao::Registra("CorrecaoPelaJanela", c);
    state.counters["notas"] = kNotas;
}

// The share of the correction that reads the list again afterwards.
void ReleituraDaLista(benchmark::State& state) {
    Base& b = base();
    TFrCorrigeErros janela;
    b.Limpa();
    janela.AbrePagina(14);
    b.dialogos.clear();
    b.dialogos.answerYes();
    janela.CorrigePagamentos();
    for (auto _ : state) janela.AbrePagina(14);
}

void InsercoesPreparadas(benchmark::State& state) {
    Base& b = base();
    razao::Cronometro c;
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        state.ResumeTiming();
        c.Inicia();
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.SQL() << "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS) "
                   "VALUES (:CODIGO, :NOTA, 1, :VALOR, 'corrigido')";
        for (int i = 1; i <= kNotas; ++i) {
            q.ParamByName("CODIGO").setAsInteger(2000000 + i);
            q.ParamByName("NOTA").setAsInteger(i);
            q.ParamByName("VALOR").setAsDecimal(4000, -2);
            q.ExecSQL();
        }
        b.db.DefaultTransaction().CommitRetaining();
        c.Para();
    }
    razao::Registra("InsercoesPreparadas", c);
    state.counters["notas"] = kNotas;
}

}  // namespace

BENCHMARK(CorrecaoPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReleituraDaLista)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(InsercoesPreparadas)->Unit(benchmark::kMillisecond)->Iterations(5);
