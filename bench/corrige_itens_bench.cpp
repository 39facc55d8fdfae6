// The inconsistency finder's entry-item corrections over 20,000 items (2,000
// notes of ten items): the product-taxation key of page 8 and the confirmed
// entry date of page 18, each through the window (the correction and the
// list read again), against the correction's necessary work done through the
// engine's own API in one transaction: the page's list, opened before the
// clock as the window's is, read to its end (each row's value comes from it:
// the taxation row in force, the note's date), one UPDATE prepared once and
// bound per row, and the list read again to its first row, as the window
// shows it after. On the same audit database (built by the audit schema
// builder), in interleaved pairs. Goal: each correction within twice that
// work. The bare updates alone, with values known beforehand, leave out the
// list's reads (0.15 s of the 0.35 s on page 8), which no correction can
// skip.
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

// The columns of the lists the values come from: the item's key first, then
// the taxation row in force (page 8) and the note's confirmed date (page 18).
constexpr unsigned kColunaCodigoDaTributacao = 6;
constexpr unsigned kColunaDataDaNota = 5;

// The window's list as the module builds it (the text only, taken once
// outside the clock: the yardstick runs that same statement through the
// engine's API alone).
const std::string& TextoDaLista(bool data) {
    static std::string textos[2];
    std::string& t = textos[data];
    if (t.empty()) {
        Base& b = base();
        ui::DataSource* ds = data ? b.dm.AbreItensSemDataEntConfirm(QString(), true) : b.dm.ItensEntSemCodProdTrib(true, QString());
        t = ds->DataSet()->SQL().join(QLatin1Char('\n')).toStdString();
        b.dm.FechaQueryGenerico(ds);
    }
    return t;
}

// The list as the page shows it before the correction, on a transaction of
// its own: opened before the clock starts, as the window's is.
struct ListaCrua {
    Firebird::ITransaction* tr = nullptr;
    std::unique_ptr<bench::ComandoCru> lista;
};
ListaCrua lista;

void AbreLista(bool data) {
    Base& b = base();
    b.Desfaz();
    bench::ComandoCru::Estado st;
    lista.tr = b.db.attachment()->startTransaction(&st, 0, nullptr);
    lista.lista = std::make_unique<bench::ComandoCru>(b.db.attachment(), lista.tr, TextoDaLista(data));
    lista.lista->Abre();
}

// The correction's necessary work through the engine's own API: the list
// read to its end (the value of each row comes from it), one UPDATE
// prepared once and bound per row, the commit, and the list read again to
// its first row, as the window shows it afterwards (empty: every row is
// right now, which the engine finds by going through them all).
void AtualizacoesCruas(bool data) {
    Base& b = base();
    bench::ComandoCru::Estado st;
    Firebird::ITransaction* tr = lista.tr;
    {
        bench::ComandoCru& l = *lista.lista;
        bench::ComandoCru q(b.db.attachment(), tr,
                            data ? "UPDATE AUD_ENT001_ITENS SET DATAENT_CONFIRM = ? WHERE CODIGO = ?"
                                 : "UPDATE AUD_ENT001_ITENS SET COD_PROD_TRIB = ? WHERE CODIGO = ?");
        const unsigned chave = 0, valor = data ? kColunaDataDaNota : kColunaCodigoDaTributacao;
        while (l.Proxima()) {
            if (data) {
                if (l.ColunaNula(valor)) continue;
                q.Dias(0, l.ColunaDias(valor));
            } else {
                q.Inteiro(0, l.ColunaNula(valor) ? 0 : l.ColunaInteiro(valor));
            }
            q.Inteiro(1, l.ColunaInteiro(chave));
            q.Executa();
        }
        tr->commitRetaining(&st);
        l.Abre();
        if (l.Proxima()) throw std::runtime_error("the list still shows a row to correct");
        lista.lista.reset();
    }
    tr->commit(&st);
    lista.tr = nullptr;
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
    p.piso = {data ? "DatasCruas" : "CodigosCruos", [data] { AbreLista(data); }, [data] { AtualizacoesCruas(data); },
              [data] { Verifica(data ? kDatasCertas : kCodigosCertos); }};
    p.objetivo = 2;
    p.pares = 7;
    return p;
}

const bool kPares = bench::RegistraPares(ParesDaPagina(8)) && bench::RegistraPares(ParesDaPagina(18));

}  // namespace
