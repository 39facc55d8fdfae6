// The coupon transfer from the ECF import store: 5,000 store coupons of one
// registered ECF with three items each, over 1,000 distinct products (the
// first coupons create them, the later ones find them), into registers
// emptied before every run. Against it, in interleaved pairs, the
// yardstick: the store's coupons and items read, and the same coupon, item,
// product and taxation rows written by INSERTs prepared once through the
// engine's own API, in one transaction. The yardstick leaves out what the
// transfer does besides reading and writing: a savepoint and its release
// around every coupon, the keys drawn from the generators and a commit every
// 300 coupons. Goal: the transfer runs at least at half the yardstick's
// speed (at most twice its time). The transfer's list is timed alone as
// Lista.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "registers/TransfereEcfs.h"
#include "records/TInfServico.h"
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
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCupons = 5000;
constexpr int kItensPorCupom = 3;
constexpr int kProdutos = 1000;

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        CriaAuditoriaBench(db, dir.path());
        for (const char* ddl : {
                 "CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
                 "TIPOREG VARCHAR(20), NUMFAB VARCHAR(20), MFADIC VARCHAR(20), MODELO VARCHAR(20), "
                 "NUMUSUARIO VARCHAR(20), NUMDOCTO VARCHAR(20), COO INTEGER, DATAINIEMISSAO DATE, "
                 "SUBTOTDOCTO DECIMAL(16,2), DESCSUBTOTDOCTO DECIMAL(16,2), TIPODESCDOCTO VARCHAR(20), "
                 "ACRESSUBTOTDOCTO DECIMAL(16,2), TIPOACRESDOCTO VARCHAR(20), TOTLIQUIDO DECIMAL(16,2), "
                 "INDICACANCELA VARCHAR(20), ORDEMDESCACRES VARCHAR(20), NOMEADQUIR VARCHAR(20), "
                 "CPFCNPJADQUIR VARCHAR(20), CONTROLE INTEGER)",
                 "CREATE TABLE A115_REGE15 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODIGOIMP INTEGER NOT NULL, "
                 "CODCUPOM INTEGER NOT NULL, TIPO VARCHAR(50), NUMFAB VARCHAR(50), MFADICIONAL VARCHAR(50), "
                 "MODELO VARCHAR(50), NUMUSUARIO DECIMAL(15,2), COO INTEGER, CCF_CVC_CBP DECIMAL(15,2), "
                 "NUMITEM DECIMAL(15,2), CODPRODSERV VARCHAR(50), DESCRICAO VARCHAR(500), QUANTIDADE DECIMAL(15,2), "
                 "UNIDADE VARCHAR(50), VLRUNITARIO DECIMAL(15,2), DESCITEM DECIMAL(15,2), ACRESITEM DECIMAL(15,2), "
                 "VLRTOTLIQ DECIMAL(15,2), TOTPARCIAL VARCHAR(50), INDCANCELA VARCHAR(50), QTECANCELA DECIMAL(15,2), "
                 "VLRCANCELA DECIMAL(15,2), CANCELAACRESITEM DECIMAL(15,2), INDARREDTRUNC VARCHAR(50), "
                 "DECIMAISQTE DECIMAL(15,2), DECIMAISVLR DECIMAL(15,2), CONTROLE INTEGER)",
                 "INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB, NUMFAB) VALUES (1, 1, 'BE0001')",
                 // The index an opened audit database has.
                 "CREATE INDEX IX_AUD051_ECF_CUPONS_TDM ON AUD051_ECF_CUPONS (TDM_CODCUPOM)",
             }) {
            db.ExecuteImmediate(QLatin1String(ddl));
            db.DefaultTransaction().CommitRetaining();
        }
        db.ExecuteImmediate(QStringLiteral(
                                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; DECLARE P INTEGER = 0; "
                                "BEGIN WHILE (I <= %1) DO BEGIN "
                                "INSERT INTO A114_REGE14 (CODIGO, CODIGOIMP, NUMFAB, NUMDOCTO, COO, DATAINIEMISSAO, "
                                "SUBTOTDOCTO, DESCSUBTOTDOCTO, TOTLIQUIDO) VALUES (:I, 1, 'BE0001', :I, :I, "
                                "'2021-03-15', 12500, 155, 12345); "
                                "J = 1; WHILE (J <= %2) DO BEGIN P = P + 1; "
                                "INSERT INTO A115_REGE15 (CODIGO, CODIGOIMP, CODCUPOM, TIPO, NUMFAB, MODELO, COO, "
                                "NUMITEM, DESCRICAO, UNIDADE, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ, DECIMAISQTE, "
                                "DECIMAISVLR) VALUES (:P, 1, :I, 'E15', 'BE0001', 'MP-4000', :I, :J, "
                                "'PRODUTO ' || MOD(:P, %3), 'UN', 2100, 26799, 56277, 3, 2); "
                                "J = J + 1; END I = I + 1; END END")
                                .arg(kCupons)
                                .arg(kItensPorCupom)
                                .arg(kProdutos));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        servico.Estab.CODIGO = "1";
        servico.Estab.CNPJ = "3182193290001";
    }
    // The registers as before the first run.
    void Esvazia() {
        for (const char* t : {"DELETE FROM AUD052_ECF_CUPONS_PROD", "DELETE FROM AUD051_ECF_CUPONS",
                              "DELETE FROM AUD_11_CADPRODTRIB", "DELETE FROM AUD_11_CADPROD"}) {
            db.ExecuteImmediate(QLatin1String(t));
            db.DefaultTransaction().CommitRetaining();
        }
    }
};

Base& B() {
    return bench::Unico<Base>();
}

void Transferencia(benchmark::State& state) {
    Base& b = B();
    int escritos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        ui::DataSource* ds = b.dm.AudImpEcfCupDoTdm_2(QString());
        TransfereEcfs t(b.dm);
        const ResumoTransfEcf r = t.TransfereCupons(*ds->DataSet());
        b.dm.FechaQueryGenerico(ds);
        escritos = r.escritos;
        if (!r.falhas.isEmpty()) state.SkipWithError(r.falhas.front().second.toStdString().c_str());
    }
    state.counters["cupons"] = escritos;
    state.counters["cupons_s"] = benchmark::Counter(double(kCupons), benchmark::Counter::kIsIterationInvariantRate);
}

// The transfer's list alone: the store's coupon items not yet transferred,
// opened and read to their last row, as the transfer reads them first.
void Lista(benchmark::State& state) {
    Base& b = B();
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        ui::DataSource* ds = b.dm.AudImpEcfCupDoTdm_2(QString());
        fb::Query& q = *ds->DataSet();
        linhas = 0;
        for (q.First(); !q.Eof(); q.Next()) ++linhas;
        b.dm.FechaQueryGenerico(ds);
    }
    if (linhas != kCupons * kItensPorCupom) state.SkipWithError("the list lacks rows");
    state.counters["linhas"] = linhas;
}

// An exact value given in its own scale into a parameter of any exact or
// floating column.
void Exato(bench::ComandoCru& c, unsigned i, int64_t v, int escala) {
    if (c.Flutuante(i)) {
        double d = double(v);
        for (int e = escala; e < 0; ++e) d /= 10;
        c.Duplo(i, d);
        return;
    }
    for (int e = c.Escala(i); e < escala; ++e) v *= 10;
    for (int e = escala; e < c.Escala(i); ++e) v /= 10;
    c.Inteiro(i, v);
}
void Numero(bench::ComandoCru& c, unsigned i, int64_t v) {
    if (c.EhTexto(i)) c.Texto(i, std::to_string(v));
    else Exato(c, i, v, 0);
}

// The yardstick: the store's coupons and items read through the engine's API
// alone, then the same rows the transfer writes, by INSERTs prepared once
// on the same attachment with each value written straight into its input
// message, one transaction. Nothing of the product's database layer runs.
void Trena() {
    Base& b = B();
    fb::Transaction& tr = b.db.DefaultTransaction();
    if (!tr.InTransaction()) tr.StartTransaction();
    Firebird::IAttachment* att = b.db.attachment();
    Firebird::ITransaction* t = tr.handle();
    bench::ComandoCru fonte(att, t,
                            "SELECT C.CODIGO, C.NUMFAB, C.NUMDOCTO, C.COO, C.DATAINIEMISSAO, C.SUBTOTDOCTO, "
                            "C.DESCSUBTOTDOCTO, C.TOTLIQUIDO, I.CODIGO, I.TIPO, I.MODELO, I.NUMITEM, I.DESCRICAO, "
                            "I.UNIDADE, I.QUANTIDADE, I.VLRUNITARIO, I.VLRTOTLIQ FROM A114_REGE14 C "
                            "JOIN A115_REGE15 I ON I.CODCUPOM = C.CODIGO ORDER BY C.CODIGO, I.CODIGO");
    bench::ComandoCru cupom(att, t,
                            "INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB, MFADIC, MODELO, "
                            "NUMUSUARIO, NUMDOCTO, COO, DATAINIEMISSAO, SUBTOTDOCTO, DESCSUBTOTDOCTO, "
                            "TIPODESCDOCTO, ACRESSUBTOTDOCTO, TIPOACRESDOCTO, TOTLIQUIDO, INDICACANCELA, "
                            "ORDEMDESCACRES, NOMEADQUIR, CPFCNPJADQUIR) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru item(att, t,
                           "INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, TIPO, NUMFAB, MODELO, "
                           "NUMUSUARIO, COO, CCF_CVC_CBP, CODPRODSERV, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru produto(att, t, "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (?, ?, ?)");
    bench::ComandoCru trib(att, t, "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (?, ?, ?)");
    std::unordered_map<std::string, int64_t> produtos;
    int64_t ultimoCupom = 0;
    int64_t itens = 0;
    for (fonte.Abre(); fonte.Proxima();) {
        const int64_t c = fonte.ColunaInteiro(0);
        if (c != ultimoCupom) {
            ultimoCupom = c;
            Numero(cupom, 0, c);
            Numero(cupom, 1, 1);
            Numero(cupom, 2, c);
            bench::ValorCru(fonte, 1, cupom, 3).Liga(cupom, 3);
            cupom.Nulo(4);
            cupom.Texto(5, "MP-4000");
            cupom.Nulo(6);
            bench::ValorCru(fonte, 2, cupom, 7).Liga(cupom, 7);
            bench::ValorCru(fonte, 3, cupom, 8).Liga(cupom, 8);
            bench::ValorCru(fonte, 4, cupom, 9).Liga(cupom, 9);
            // The store's amounts are in cents.
            Exato(cupom, 10, fonte.ColunaInteiro(5), fonte.ColunaEscala(5) - 2);
            Exato(cupom, 11, fonte.ColunaInteiro(6), fonte.ColunaEscala(6) - 2);
            cupom.Nulo(12);
            Exato(cupom, 13, 0, -2);
            cupom.Nulo(14);
            Exato(cupom, 15, fonte.ColunaInteiro(7), fonte.ColunaEscala(7) - 2);
            for (unsigned k = 16; k < 20; ++k) cupom.Nulo(k);
            cupom.Executa();
        }
        const bench::ValorCru descricao(fonte, 12, produto, 1);
        const auto [par, novo] = produtos.try_emplace(descricao.TextoDe(), int64_t(produtos.size()) + 1);
        if (novo) {
            Numero(produto, 0, par->second);
            descricao.Liga(produto, 1);
            bench::ValorCru(fonte, 13, produto, 2).Liga(produto, 2);
            produto.Executa();
            Numero(trib, 0, par->second);
            Numero(trib, 1, par->second);
            trib.Data(2, 1900, 1, 1);
            trib.Executa();
        }
        Numero(item, 0, ++itens);
        Numero(item, 1, c);
        bench::ValorCru(fonte, 9, item, 2).Liga(item, 2);
        bench::ValorCru(fonte, 1, item, 3).Liga(item, 3);
        bench::ValorCru(fonte, 10, item, 4).Liga(item, 4);
        item.Nulo(5);
        bench::ValorCru(fonte, 3, item, 6).Liga(item, 6);
        item.Nulo(7);
        Numero(item, 8, par->second);
        // The store keeps the amounts with their places given apart (3 for
        // the quantity, 2 for the values).
        Exato(item, 9, fonte.ColunaInteiro(14), fonte.ColunaEscala(14) - 3);
        Exato(item, 10, fonte.ColunaInteiro(15), fonte.ColunaEscala(15) - 2);
        Exato(item, 11, fonte.ColunaInteiro(16), fonte.ColunaEscala(16) - 2);
        item.Executa();
    }
    bench::ComandoCru::Estado st;
    t->commitRetaining(&st);
}

// The rows of the registers the transfer writes.
std::vector<int> Linhas() {
    Base& b = B();
    std::vector<int> r;
    for (const char* t : {"AUD051_ECF_CUPONS", "AUD052_ECF_CUPONS_PROD", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB"}) {
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        q.Open();
        r.push_back(q.Fields(0).AsInteger());
    }
    return r;
}

const std::vector<int> kLinhasEsperadas = {kCupons, kCupons * kItensPorCupom, kProdutos, kProdutos};

void Confere() {
    if (Linhas() != kLinhasEsperadas) throw std::runtime_error("other rows than the store's coupons make");
}

// The transfer against the yardstick in interleaved pairs, into registers
// emptied before each side. Goal: the transfer at least half as fast, its
// time within twice the yardstick's.
const bool kPares = bench::RegistraPares({
    .meta = "Transferencia/Trena",
    .produto = {"Transferencia", [] { B().Esvazia(); },
                [] {
                    Base& b = B();
                    ui::DataSource* ds = b.dm.AudImpEcfCupDoTdm_2(QString());
                    TransfereEcfs t(b.dm);
                    const ResumoTransfEcf r = t.TransfereCupons(*ds->DataSet());
                    b.dm.FechaQueryGenerico(ds);
                    if (!r.falhas.isEmpty()) throw std::runtime_error(r.falhas.front().second.toStdString());
                },
                Confere},
    .piso = {"Trena", [] { B().Esvazia(); }, Trena, Confere},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace

BENCHMARK(Transferencia)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Lista)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

