// The coupon transfer from the ECF import store: 5,000 store coupons of one
// registered ECF with three items each, over 1,000 distinct products (the
// first coupons create them, the later ones find them), into registers
// emptied before every run. Beside it, in the same run, the yardstick: the
// same coupon, item, product and taxation rows written by INSERTs prepared
// once with bound values, in one transaction. The yardstick leaves out what
// the transfer does besides writing: reading its list of the store's items
// (measured alone as Lista), a savepoint and its release around every
// coupon, the keys drawn from the generators and a commit every 300
// coupons. Goal: the transfer runs at least at half the yardstick's speed
// (at most twice its time).
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "registers/TransfereEcfs.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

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

// The yardstick: the same rows, prepared INSERTs with bound values, one
// transaction.
void InsercoesPreparadas(benchmark::State& state) {
    Base& b = B();
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        fb::Transaction& tr = b.db.DefaultTransaction();
        fb::BoundCommand cupom(b.db, tr,
                               "INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, NUMFAB, MFADIC, MODELO, "
                               "NUMUSUARIO, NUMDOCTO, COO, DATAINIEMISSAO, SUBTOTDOCTO, DESCSUBTOTDOCTO, "
                               "TIPODESCDOCTO, ACRESSUBTOTDOCTO, TIPOACRESDOCTO, TOTLIQUIDO, INDICACANCELA, "
                               "ORDEMDESCACRES, NOMEADQUIR, CPFCNPJADQUIR) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        fb::BoundCommand item(b.db, tr,
                              "INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, TIPO, NUMFAB, MODELO, "
                              "NUMUSUARIO, COO, CCF_CVC_CBP, CODPRODSERV, QUANTIDADE, VLRUNITARIO, VLRTOTLIQ) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        fb::BoundCommand produto(b.db, tr, "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (?, ?, ?)");
        fb::BoundCommand trib(b.db, tr,
                              "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (?, ?, ?)");
        const fb::Value nulo;
        const QDate emissao(2021, 3, 15), vigencia(1900, 1, 1);
        int64_t p = 0;
        for (int64_t c = 1; c <= kCupons; ++c) {
            cupom.Execute({fb::Value(c), fb::Value(int64_t(1)), fb::Value(c), fb::Value(QStringLiteral("BE0001")),
                           nulo, fb::Value(QStringLiteral("MP-4000")), nulo, fb::Value(QString::number(c)),
                           fb::Value(c), fb::Value(emissao), fb::Value(fb::Decimal{12500, -2}),
                           fb::Value(fb::Decimal{155, -2}), nulo, fb::Value(fb::Decimal{0, -2}), nulo,
                           fb::Value(fb::Decimal{12345, -2}), nulo, nulo, nulo, nulo});
            for (int j = 1; j <= kItensPorCupom; ++j) {
                ++p;
                const int64_t codigoProduto = p % kProdutos + 1;
                if (p <= kProdutos) {
                    produto.Execute({fb::Value(codigoProduto), fb::Value(QStringLiteral("PRODUTO %1").arg(p % kProdutos)),
                                     fb::Value(QStringLiteral("UN"))});
                    trib.Execute({fb::Value(codigoProduto), fb::Value(codigoProduto), fb::Value(vigencia)});
                }
                item.Execute({fb::Value(p), fb::Value(c), fb::Value(QStringLiteral("E15")),
                              fb::Value(QStringLiteral("BE0001")), fb::Value(QStringLiteral("MP-4000")), nulo,
                              fb::Value(c), nulo, fb::Value(codigoProduto), fb::Value(fb::Decimal{2100, -3}),
                              fb::Value(fb::Decimal{26799, -2}), fb::Value(fb::Decimal{56277, -2})});
            }
        }
        tr.CommitRetaining();
    }
    state.counters["cupons_s"] = benchmark::Counter(double(kCupons), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(Transferencia)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Lista)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(InsercoesPreparadas)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

namespace {
// The goal of the header, from the times of the table (both write the same
// coupons): the transfer's speed over the yardstick's.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("Transferencia/InsercoesPreparadas", "ratio",
                bench::Segundos("InsercoesPreparadas") / bench::Segundos("Transferencia"), bench::Sentido::AoMenos, 0.5);
});
}  // namespace
