// Bulk clearing from the audit database's maintenance window against the
// bare statements: (a) the imported entry notes' clearing over 50,000 notes,
// 200,000 items and a payment and an installment per note; (b) the ZUF
// clearing over 100,000 taxpayer rows. Each beside the same DELETEs sent on
// one query in one transaction (goal: the window within twice the bare
// statements). The tables are filled again, untimed, before every run.
#include "AuditoriaBench.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kNotas = 50000;
constexpr int kItensPorNota = 4;
constexpr int kContribuintes = 100000;

const QStringList kTabelasEntrada{
    "AUD_ENT001_ITENS",     "AUD_ENT002_ITENS_2",   "AUD_ENT003_PGTOS",     "AUD_ENT004_PARCEL",
    "AUD_ENT005_PARCEL_PG", "AUD_ENT006_PARCEL_AC", "AUD_ENT007_PARCEL_DS", "AUD_ENT008_PARCEL_FP",
    "AUD_ENT010_FATDADOS",  "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP",     "AUD_ENT013_FATDP_PG",
    "AUD_ENT014_FATDP_AC",  "AUD_ENT015_FATDP_DS",  "AUD_ENT016_FATDP_FP",  "AUD_ENT000_NOTAS"};

struct Dados {
    QTemporaryDir pasta{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    Tdmdbemp emp;
    Tdmarquivos consultas;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<TFrAjustaDbEmp> w;
    QStringList tabelasZuf;
    Dados() {
        qputenv("BREVANTON_PASTA_APLICACAO", pasta.path().toLocal8Bit());
        ui::setDialogs(&dialogos);
        CriaAuditoriaBench(emp.db, pasta.path());
        consultas.AtribuiDb(&emp.db, &emp.tr);
        w = std::make_unique<TFrAjustaDbEmp>();
        w->AtribuiModulo(&emp);
        w->AtribuiModulosAuditoria(&emp, &consultas);
        for (const char* t : {"ZUF_CONTRIB_INSCRITO", "ZUF_CONTADOR", "ZUF_CONTADOR_EMP", "ZUF_RESPONSAVEL",
                              "ZUF_RESP_OUTRASEMP", "ZUF_EDITALCONTRIB", "ZUF_AIDF", "ZUF_ARR_P_INSP_SUBSEG",
                              "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_REC", "ZUF_ARREC_CONTRIB_PGM", "ZUF_DAE_HISTORICO",
                              "ZUF_DAE", "ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_ATEST_INTERV",
                              "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                              "ZUF_ECF_MODELO_EQUIP", "ZUF_AIDF_DOC", "ZUF_AIDF_HIST", "ZUF_AIDF_DOC_HIST",
                              "ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES", "ZUF_CADIMPORTA"})
            tabelasZuf << QLatin1String(t);
    }
    void executa(const QString& sql) {
        emp.db.ExecuteImmediate(sql, &emp.tr);
        emp.tr.CommitRetaining();
    }
    void preencheEntradas() {
        executa(QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (N <= %1) DO BEGIN "
                    "INSERT INTO AUD_ENT000_NOTAS (CODIGO, NUMERO) VALUES (:N, :N); "
                    "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA) VALUES (:N, :N, 1); "
                    "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                    "VALUES (:N, :N, 1, 10, DATE '2024-01-10'); "
                    "I = 1; WHILE (I <= %2) DO BEGIN "
                    "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
                    "VALUES ((:N - 1) * %2 + :I, :N, 1, '1', 10); I = I + 1; END "
                    "N = N + 1; END END")
                    .arg(kNotas)
                    .arg(kItensPorNota));
    }
    void preencheZuf() {
        executa(QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN WHILE (N <= %1) DO BEGIN "
                               "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CODIGOIMP) "
                               "VALUES (:N, 'CONTRIBUINTE ' || :N, 1); N = N + 1; END END")
                    .arg(kContribuintes));
        executa(QStringLiteral("INSERT INTO ZUF_CADIMPORTA (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
    }
    // Rows left in a table (a run that left any did not clear).
    int resta(const QString& tabela) {
        fb::Query q(emp.db, &emp.tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        return n;
    }
    void deletesNus(const QStringList& tabelas) {
        fb::Transaction tr(emp.db);
        tr.StartTransaction();
        fb::Query q(emp.db, &tr);
        for (const QString& t : tabelas) {
            q.setSql(QStringLiteral("DELETE FROM ") + t);
            q.ExecSQL();
        }
        q.Close();
        tr.Commit();
    }
};

Dados& dados() {
    return bench::Unico<Dados>();
}

void entradasPelaJanela(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        state.PauseTiming();
        d.preencheEntradas();
        d.dialogos.clear();
        d.dialogos.answerYes();
        state.ResumeTiming();
        d.w->ExecutaOperacao(QStringLiteral("Button17"));
        state.PauseTiming();
        if (d.resta(QStringLiteral("AUD_ENT001_ITENS")) != 0) state.SkipWithError("rows left");
        state.ResumeTiming();
    }
    state.counters["items"] = kNotas * kItensPorNota;
}

void entradasDeletesNus(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        state.PauseTiming();
        d.preencheEntradas();
        state.ResumeTiming();
        d.deletesNus(kTabelasEntrada);
        state.PauseTiming();
        if (d.resta(QStringLiteral("AUD_ENT001_ITENS")) != 0) state.SkipWithError("rows left");
        state.ResumeTiming();
    }
    state.counters["items"] = kNotas * kItensPorNota;
}

void zufPelaJanela(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        state.PauseTiming();
        d.preencheZuf();
        d.dialogos.clear();
        d.dialogos.answerYes();
        state.ResumeTiming();
        d.w->ExecutaOperacao(QStringLiteral("Button11"));
        state.PauseTiming();
        if (d.resta(QStringLiteral("ZUF_CONTRIB_INSCRITO")) != 0) state.SkipWithError("rows left");
        state.ResumeTiming();
    }
    state.counters["rows"] = kContribuintes;
}

void zufDeletesNus(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        state.PauseTiming();
        d.preencheZuf();
        state.ResumeTiming();
        d.deletesNus(d.tabelasZuf);
        state.PauseTiming();
        if (d.resta(QStringLiteral("ZUF_CONTRIB_INSCRITO")) != 0) state.SkipWithError("rows left");
        state.ResumeTiming();
    }
    state.counters["rows"] = kContribuintes;
}

}  // namespace

BENCHMARK(entradasPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(entradasDeletesNus)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(zufPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(zufDeletesNus)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
// The goals of the header, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("entradasPelaJanela/entradasDeletesNus", "ratio",
                bench::Segundos("entradasPelaJanela") / bench::Segundos("entradasDeletesNus"), bench::Sentido::NoMaximo, 2.0);
    bench::Meta("zufPelaJanela/zufDeletesNus", "ratio", bench::Segundos("zufPelaJanela") / bench::Segundos("zufDeletesNus"),
                bench::Sentido::NoMaximo, 2.0);
});
}  // namespace
