// The inconsistency finder's payment correction (page 14) over 5,000 entry
// notes, each short of 40,00, against the bare inserts of the same rows in
// one transaction, prepared once through the engine's own API on the same
// attachment, on the same audit database (built by the audit schema
// builder), in interleaved pairs. Goal: the correction within twice the bare
// inserts.
#include "AuditoriaBench.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "audit/TFrCorrigeErros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kNotas = 5000;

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

TFrCorrigeErros& Janela() {
    return bench::Unico<TFrCorrigeErros>();
}

int Corrigidos(Base& b) {
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql("SELECT COUNT(*) FROM AUD_ENT003_PGTOS WHERE OBS = 'corrigido'");
    q.Open();
    return q.Fields(0).AsInteger();
}

void ConfereCorrigidos() {
    const int n = Corrigidos(base());
    if (n != kNotas) throw std::runtime_error("corrected payments: " + std::to_string(n));
}

// The rows the correction writes, inserted by hand.
void InsereCru() {
    Base& b = base();
    fb::Transaction& tr = b.db.DefaultTransaction();
    if (!tr.InTransaction()) tr.StartTransaction();
    bench::ComandoCru q(b.db.attachment(), tr.handle(),
                        "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS) "
                        "VALUES (?, ?, 1, ?, 'corrigido')");
    const bool duplo = q.Flutuante(2);
    int64_t centavos = 4000;
    for (int e = q.Escala(2); e < -2; ++e) centavos *= 10;
    for (int i = 1; i <= kNotas; ++i) {
        q.Inteiro(0, 2000000 + i);
        q.Inteiro(1, i);
        if (duplo) q.Duplo(2, 40.0);
        else q.Inteiro(2, centavos);
        q.Executa();
    }
    bench::ComandoCru::Estado st;
    tr.handle()->commitRetaining(&st);
}

const bool kPares = bench::RegistraPares({
    .meta = "CorrecaoPelaJanela",
    .produto = {"CorrecaoPelaJanela",
                [] {
                    Base& b = base();
                    b.Limpa();
                    Janela().AbrePagina(14);
                    b.dialogos.clear();
                    b.dialogos.answerYes();
                },
                [] { Janela().CorrigePagamentos(); }, ConfereCorrigidos},
    .piso = {"InsercoesCruas", [] { base().Limpa(); }, InsereCru, ConfereCorrigidos},
    .objetivo = 2,
});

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

}  // namespace

BENCHMARK(ReleituraDaLista)->Unit(benchmark::kMillisecond)->Iterations(5);
