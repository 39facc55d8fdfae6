// The inconsistency finder's payment correction (page 14) over 5,000 entry
// notes, each short of 40,00, against the correction's necessary work done
// through the engine's own API on the same attachment, on the same audit
// database (built by the audit schema builder), in interleaved pairs: the
// page's pending list, opened before the clock as the window's is, read to
// its end (each note's missing amount comes from it), the payments inserted
// by one statement prepared once (each key from the table's generator), and
// the list read again to its first row, as the window shows it after. Goal:
// the correction within twice that work. The bare inserts alone, of values
// known beforehand, leave out the list's reads, which no correction can skip.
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

// The columns of the pending list the yardstick reads: the note, and its
// difference (payments and installments less the note's total).
constexpr unsigned kColunaNota = 0;
constexpr unsigned kColunaDiferenca = 4;

// The page's list as the module builds it (the text only, taken once outside
// the clock: the yardstick runs that same statement through the engine's API
// alone).
const std::string& TextoDaLista() {
    static const std::string texto = [] {
        Base& b = base();
        ui::DataSource* ds = b.dm.AudNotasEntSemPgtos(true);
        std::string t = ds->DataSet()->SQL().join(QLatin1Char('\n')).toStdString();
        b.dm.FechaQueryGenerico(ds);
        return t;
    }();
    return texto;
}

// The list as the page shows it before the correction: opened before the
// clock starts, as the window's is.
std::unique_ptr<bench::ComandoCru> lista;

void AbreLista() {
    Base& b = base();
    b.Limpa();
    fb::Transaction& tr = b.db.DefaultTransaction();
    if (!tr.InTransaction()) tr.StartTransaction();
    lista = std::make_unique<bench::ComandoCru>(b.db.attachment(), tr.handle(), TextoDaLista());
    lista->Abre();
}

// The correction's necessary work by hand: the pending list read to its end
// (each note's amount comes from it), one INSERT prepared once taking each
// key from the table's generator as the correction does, bound per row, the
// commit, and the list read again to its first row, as the window shows it
// after (empty now, which the engine finds by summing every note again).
void InsereCru() {
    Base& b = base();
    fb::Transaction& tr = b.db.DefaultTransaction();
    bench::ComandoCru q(b.db.attachment(), tr.handle(),
                        "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS) "
                        "VALUES (GEN_ID(GEN_AUD_ENT003_PGTOS, 1), ?, 1, ?, 'corrigido')");
    if (q.Flutuante(1) || lista->ColunaFlutuante(kColunaDiferenca)) throw std::runtime_error("an amount that is not exact");
    const int escala = q.Escala(1) - lista->ColunaEscala(kColunaDiferenca);
    while (lista->Proxima()) {
        int64_t falta = -lista->ColunaInteiro(kColunaDiferenca);
        if (falta <= 0) continue;
        for (int e = escala; e < 0; ++e) falta *= 10;
        for (int e = escala; e > 0; --e) falta /= 10;
        q.Inteiro(0, lista->ColunaInteiro(kColunaNota));
        q.Inteiro(1, falta);
        q.Executa();
    }
    bench::ComandoCru::Estado st;
    tr.handle()->commitRetaining(&st);
    lista->Abre();
    if (lista->Proxima()) throw std::runtime_error("the list still shows a pending note");
    lista.reset();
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
    .piso = {"InsercoesCruas", AbreLista, InsereCru, ConfereCorrigidos},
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
