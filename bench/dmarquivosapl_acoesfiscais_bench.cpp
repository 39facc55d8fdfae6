// The notices list of every fiscal action against the bare SELECT of the
// notices, in the same run and on the same application database (built by
// its schema builder): 10,000 notices of 1,000 actions, one per taxpayer,
// whose taxpayers have 30,000 service-order links in three batches (ten
// orders of each batch per taxpayer, each order in both order tables).
// Goal: the list within twice the bare SELECT of the same notices with
// their action's two wide texts and their action's taxpayer, judged on the
// median of interleaved pairs (list, SELECT, SELECT, list, ...). Every
// window of the list shows on every row the action's texts and the
// taxpayer's name, CNPJ, registration and address (each of its grids shows
// all the list's columns): no list can be given without reading, for each
// notice, its action's row and its taxpayer's row, and, for the latest
// service order of each taxpayer, every service-order link of the
// taxpayers with the dates of its orders in both order tables. The floor
// reads exactly that, by two SELECTs: the notices with their action's texts
// and taxpayer, then every link with its orders (here every taxpayer has
// an action, so no link is read that the list could skip); the choice of
// each taxpayer's latest order and the list's order are left out of it. The
// bare SELECT with the texts alone leaves out the taxpayers and their
// orders, more than half of the list's necessary reading. The plans
// printed after the figures show the taxpayer and latest order of each
// action found through the indexes; the one NATURAL read left is that of
// the notices, which the whole list and its bare SELECT both read whole.
//
// A grid fetches its rows a step at a time; the first screen (the
// statement opened, the grid model's first step fetched and every cell of it
// read) is timed for the list and for the bare SELECT with the texts. The
// list joins each action's row, wide texts and all, after its own order, so
// the texts are read for the rows a grid fetches and no others: its first
// screen costs the working out of the taxpayers and latest orders, which
// every row of the list needs before the first one can be given.
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "common/Encerramento.h"
#include "common/Pares.h"
#include "common/Plano.h"
#include "ui/QueryModel.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kContribuintes = 1000;
constexpr int kAvisos = 10000;
constexpr int kVinculos = 30000;
// The notices with their action's two wide texts joined by its key.
constexpr const char* kComTextos =
    "SELECT A.*, B.DESCRICAO, B.OBSERVACOES FROM AA0364_ACOESFIS_AI_NF A "
    "LEFT OUTER JOIN AA0360_ACOESFISCAIS B ON ( B.CODIGO = A.COD_ACAOFISCAL )";

// The notices with the texts and their action's taxpayer, joined by CNPJ
// (one register row per CNPJ here): the floor of the goal.
constexpr const char* kComContribuinte =
    "SELECT A.*, B.DESCRICAO, B.OBSERVACOES, C.NOME, C.CNPJ, C.INSCRICAO, C.END_BAIRRO, "
    "C.END_MUNICIPIO, C.END_UF FROM AA0364_ACOESFIS_AI_NF A "
    "LEFT OUTER JOIN AA0360_ACOESFISCAIS B ON ( B.CODIGO = A.COD_ACAOFISCAL ) "
    "LEFT OUTER JOIN AA000_CADCONTRIB C ON ( C.CNPJ = B.CODCONTRIB )";

struct Base : AplicacaoBench {
    Base() {
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO) "
            "VALUES (:I, 11222333000100 + :I, 0, 0, 'CONTRIBUINTE ' || :I, 290000000 + :I, 'PALMAS'); "
            "INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO) "
            "VALUES (:I, 11222333000100 + :I, 'ACAO ' || :I); "
            "I = I + 1; END END").arg(kContribuintes));
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO, TOT_PRINCIPAL) "
            "VALUES (:I, MOD(:I, %2) + 1, '2023-05-02', MOD(:I, 3) + 1, 'AI-' || :I, 100.25); "
            "I = I + 1; END END").arg(kAvisos).arg(kContribuintes));
        // Per batch: 100 orders in both tables, dated by number, and 10,000
        // links, ten orders for each taxpayer.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE L INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (L <= 3) DO BEGIN I = 0; "
            "WHILE (I < %1) DO BEGIN "
            "IF (I < 100) THEN BEGIN "
            "INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (:I + 1, DATEADD(:I DAY TO DATE '2021-01-01'), '2019-01-01', '2019-12-31', :L); "
            "INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (:I + 1, DATEADD(:I DAY TO DATE '2021-01-01'), '2019-01-01', '2019-12-31', :L); END "
            "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CAMPO1, CAMPO2, CAMPO3, CODIGOIMP) "
            "VALUES (MOD(:I / %2 + :L * 7, 100) + 1, 290000000 + MOD(:I, %2) + 1, 1, 2, 3, :L); "
            "I = I + 1; END L = L + 1; END END").arg(kVinculos / 3).arg(kContribuintes));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void Avisos(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    {
        ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QString(), QString());
        const QStringList sql = std::as_const(*ds->DataSet()).SQL();
        dm.FechaQueryGenerico(ds);
        bench::MostraPlano(QStringLiteral("the notices list"), base().db, base().db.DefaultTransaction(),
                           sql.join('\n'));
    }
    for (auto _ : state) {
        ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QString(), QString());
        if (ds->DataSet()->RecordCount() != kAvisos) state.SkipWithError("wrong row count");
        dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = kAvisos;
}

// The notices page: the ten notices of one action.
void AvisosDeUmaAcao(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    {
        ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QStringLiteral("500"), QString());
        const QStringList sql = std::as_const(*ds->DataSet()).SQL();
        dm.FechaQueryGenerico(ds);
        bench::MostraPlano(QStringLiteral("the notices of one action"), base().db, base().db.DefaultTransaction(),
                           sql.join('\n'));
    }
    for (auto _ : state) {
        ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QStringLiteral("500"), QString());
        if (ds->DataSet()->RecordCount() != kAvisos / kContribuintes) state.SkipWithError("wrong row count");
        dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = kAvisos / kContribuintes;
}

void Select(benchmark::State& state, const char* caso, const char* sql, int linhas = kAvisos) {
    Base& b = base();
    bench::MostraPlano(QStringLiteral("the bare notices: ") + QLatin1String(sql), b.db, b.db.DefaultTransaction(),
                       QLatin1String(sql));
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QLatin1String(sql));
    for (auto _ : state) {
        q.Open();
        if (q.RecordCount() != linhas) state.SkipWithError("wrong row count");
        q.Close();
    }
    state.counters["linhas"] = linhas;
}

// Every service-order link with the dates and period of its order in both
// order tables, read forward once: the floor's second part.
constexpr const char* kVinculosComOrdens =
    "SELECT L.INSCRICAO, L.OS, L.CODIGOIMP, O2.DATA, O1.DATA, O1.PERIODO_INI, O1.PERIODO_FIM "
    "FROM OS_CONTRIB_OS L "
    "LEFT OUTER JOIN OS_ORDEM_DE_SERVICO_2 O2 ON ( O2.NUMERO = L.OS AND O2.CODIGOIMP = L.CODIGOIMP ) "
    "LEFT OUTER JOIN OS_ORDEM_DE_SERVICO_1 O1 ON ( O1.NUMERO = L.OS AND O1.CODIGOIMP = L.CODIGOIMP )";

// The goal's pairs: the whole list, and its floor's two SELECTs, each opened
// and read to its last row.
const bool kPares = bench::RegistraPares({
    .meta = "ListaDeAvisos",
    .produto = {"Avisos", nullptr,
                [] {
                    Tdmarquivosapl& dm = base().dm;
                    ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QString(), QString());
                    const int n = ds->DataSet()->RecordCount();
                    dm.FechaQueryGenerico(ds);
                    if (n != kAvisos) throw std::runtime_error("the list gave a wrong row count");
                }},
    .piso = {"Select/ComContribuinteEOrdens", nullptr,
             [] {
                 Base& b = base();
                 fb::Query q(b.db, &b.db.DefaultTransaction());
                 q.setSql(QLatin1String(kComContribuinte));
                 q.Open();
                 const int n = q.RecordCount();
                 q.Close();
                 if (n != kAvisos) throw std::runtime_error("the SELECT gave a wrong row count");
                 fb::Query v(b.db, &b.db.DefaultTransaction());
                 v.setSql(QLatin1String(kVinculosComOrdens));
                 v.setUniDirectional(true);
                 v.Open();
                 int vinculos = 0;
                 for (; !v.Eof(); v.Next()) ++vinculos;
                 v.Close();
                 if (vinculos != kVinculos) throw std::runtime_error("the links SELECT gave a wrong row count");
             }},
    .objetivo = 2,
});

// Shows the open dataset in a grid's model, as a window does, and reads every
// cell of the rows the model fetched first; returns those rows.
int PrimeiraTela(fb::DataSet* dados) {
    ui::QueryModel modelo;
    modelo.setQuery(dados);
    int celulas = 0;
    for (int r = 0; r < modelo.rowCount(); ++r)
        for (int c = 0; c < modelo.columnCount(); ++c)
            celulas += modelo.data(modelo.index(r, c)).toString().isNull() ? 0 : 1;
    benchmark::DoNotOptimize(celulas);
    return modelo.rowCount();
}

void PrimeiraTelaDaLista(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = dm.AudAcoesFiscaisNfAi(QString(), QString());
        if (PrimeiraTela(ds->DataSet()) != ui::QueryModel::kFetchStep) state.SkipWithError("wrong row count");
        dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = ui::QueryModel::kFetchStep;
}

void PrimeiraTelaDoSelect(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QLatin1String(kComTextos));
    for (auto _ : state) {
        q.Open();
        if (PrimeiraTela(&q) != ui::QueryModel::kFetchStep) state.SkipWithError("wrong row count");
        q.Close();
    }
    state.counters["linhas"] = ui::QueryModel::kFetchStep;
}

}  // namespace

// The bare SELECT of the notices, the yardstick of the goal; and the same
// notices with the action's two wide texts joined by its key, which the list
// carries too: what fetching those columns alone costs.
BENCHMARK_CAPTURE(Select, Nu, "Nu", "SELECT * FROM AA0364_ACOESFIS_AI_NF")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Select, ComTextosDaAcao, "ComTextosDaAcao", kComTextos)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// The same notices with the texts and their action's taxpayer, the goal's
// floor: the list's rows but for the latest service order, which is what the
// list costs beyond these.
BENCHMARK_CAPTURE(Select, ComContribuinte, "ComContribuinte", kComContribuinte)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// The floor's second part: every link with its orders.
BENCHMARK_CAPTURE(Select, VinculosComOrdens, "VinculosComOrdens", kVinculosComOrdens, kVinculos)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// The yardstick of one action's notices: those ten with the action's texts.
BENCHMARK_CAPTURE(Select, UmaAcaoComTextos, "UmaAcaoComTextos",
                  "SELECT A.*, B.DESCRICAO, B.OBSERVACOES FROM AA0364_ACOESFIS_AI_NF A "
                  "LEFT OUTER JOIN AA0360_ACOESFISCAIS B ON ( B.CODIGO = A.COD_ACAOFISCAL ) "
                  "WHERE A.COD_ACAOFISCAL = 500",
                  kAvisos / kContribuintes)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Avisos)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AvisosDeUmaAcao)->Iterations(50)->Unit(benchmark::kMillisecond);
// The first screen of the list and of the bare SELECT with the texts.
BENCHMARK(PrimeiraTelaDaLista)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(PrimeiraTelaDoSelect)->Iterations(20)->Unit(benchmark::kMillisecond);
