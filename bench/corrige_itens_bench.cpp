// The inconsistency finder's entry-item corrections over 20,000 items (2,000
// notes of ten items): the product-taxation key of page 8 and the confirmed
// entry date of page 18, each through the window (the correction and the
// list read again), against the bare UPDATE of the same rows prepared once
// through the engine's own API, bound and run in one transaction, on the
// same audit database (built by the audit schema builder), in interleaved
// pairs. Goal: each correction within twice its bare updates.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "audit/TFrCorrigeErros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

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

// Every item written: the count of those that hold their right value.
void Verifica(const char* contagem) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QLatin1String(contagem));
    q.Open();
    if (q.Fields(0).AsInteger() != kItens) throw std::runtime_error("not every item was written");
}

constexpr const char* kCodigosCertos = "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE COD_PROD_TRIB = CODPRODSERV";
constexpr const char* kDatasCertas = "SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE DATAENT_CONFIRM = '2024-03-01'";

TFrCorrigeErros& Janela() {
    return bench::Unico<TFrCorrigeErros>();
}

// The same rows and values written by one UPDATE prepared through the
// engine's own API, bound per row, in one transaction of its own.
void AtualizacoesCruas(bool data) {
    Base& b = base();
    bench::ComandoCru::Estado st;
    Firebird::ITransaction* tr = b.db.attachment()->startTransaction(&st, 0, nullptr);
    {
        bench::ComandoCru q(b.db.attachment(), tr,
                            data ? "UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = ? WHERE CODIGO = ?"
                                 : "UPDATE AUD_ENT001_ITENS SET COD_PROD_TRIB = ? WHERE CODIGO = ?");
        for (int i = 1; i <= kItens; ++i) {
            if (data) q.Data(0, 2024, 3, 1);
            else q.Inteiro(0, (i - 1) % kProdutos + 1);
            q.Inteiro(1, i);
            q.Executa();
        }
    }
    tr->commit(&st);
    b.db.DefaultTransaction().CommitRetaining();
}

bench::Pares ParesDaPagina(int pagina) {
    const bool data = pagina == 18;
    bench::Pares p;
    p.meta = data ? "Pagina18PelaJanela/DatasCruas" : "Pagina8PelaJanela/CodigosCruos";
    p.produto = {data ? "Pagina18PelaJanela" : "Pagina8PelaJanela",
                 [pagina] {
                     base().Desfaz();
                     Janela().AbrePagina(pagina);
                     base().dialogos.clear();
                 },
                 [data] {
                     if (data) Janela().CorrigeDataItens();
                     else Janela().CorrigeCodProdTrib();
                 },
                 [data] { Verifica(data ? kDatasCertas : kCodigosCertos); }};
    p.piso = {data ? "DatasCruas" : "CodigosCruos", [] { base().Desfaz(); }, [data] { AtualizacoesCruas(data); },
              [data] { Verifica(data ? kDatasCertas : kCodigosCertos); }};
    p.objetivo = 2;
    p.pares = 7;
    return p;
}

const bool kPares = bench::RegistraPares(ParesDaPagina(8)) && bench::RegistraPares(ParesDaPagina(18));

}  // namespace
