// "Busca" of the application query window's page of MVAs for entry NCMs:
// 5,000 grouped entries of an audit database checked against 2,000 MVA
// item NCMs of an application database (five digits each, "2" and four
// more; an entry NCM is "2", four digits cycling through 0000 to 3999 and
// "000", so half of the entries are covered), the kept groups written into
// the association table.
// - Busca itself, as the button runs it;
// - the bare prepared inserts of the same kept rows, after a DELETE, in one
//   transaction;
// - the 5,000 coverage look-ups alone.
// Goal: Busca within twice the bare inserts plus the look-ups' own time.
#include "AplicacaoBench.h"
#include "AuditoriaBench.h"
#include "records/Geralbrevanton.h"
#include "queries/TFrConsultaApl.h"
#include "db/query/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEntradas = 5000;

struct Base : AplicacaoBench {
    QTemporaryDir pastaAud{QDir::tempPath() + "/brevanton-bench-aud-XXXXXX"};
    fb::Database aud;
    Tdmarquivos dmAud;
    std::unique_ptr<fb::Query> entradas;
    std::unique_ptr<ui::DataSource> fonte;
    std::unique_ptr<TFrConsultaApl> janela;
    QStringList mantidos;  // NCM of every entry a look-up keeps, in order

    Base() {
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 1, '2015-01-01', '2015-12-31', '2015'); "
            "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'GRUPO'); "
            "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'SUB'); "
            "WHILE (I < 2000) DO BEGIN "
            "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (:I + 1, 1, 'ITEM ' || :I); "
            "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (:I + 1, :I + 1, '2' || LPAD(:I, 4, '0')); "
            "I = I + 1; END END");
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        CriaAuditoriaBench(aud, pastaAud.path());
        aud.ExecuteImmediate(
            "CREATE TABLE AGRUPADAS (ORDEM INTEGER, NCM VARCHAR(24), ANO INTEGER, CFOP VARCHAR(4), "
            "CST VARCHAR(6), COD_MVA INTEGER, QUANT INTEGER)");
        aud.DefaultTransaction().CommitRetaining();
        aud.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE J INTEGER = 0; BEGIN WHILE (J < %1) DO BEGIN "
                                            "INSERT INTO AGRUPADAS VALUES (:J, '2' || LPAD(MOD(:J, 4000), 4, '0') || "
                                            "'000', 2023, '2102', '060', 0, :J); J = J + 1; END END")
                                 .arg(kEntradas));
        aud.DefaultTransaction().CommitRetaining();
        dmAud.AtribuiDb(&aud, &aud.DefaultTransaction());
        dmarquivos = &dmAud;
        dmarquivosapl = &dm;
        entradas = std::make_unique<fb::Query>(aud);
        entradas->setSql(QStringLiteral("SELECT NCM, ANO, CFOP, CST, COD_MVA, QUANT FROM AGRUPADAS ORDER BY ORDEM"));
        entradas->Open();
        for (entradas->First(); !entradas->Eof(); entradas->Next()) {
            const int ciclo = entradas->FieldByName(QStringLiteral("QUANT")).AsInteger() % 4000;
            if (ciclo < 2000) mantidos << entradas->FieldByName(QStringLiteral("NCM")).AsString();
        }
        fonte = std::make_unique<ui::DataSource>(entradas.get());
        janela = std::make_unique<TFrConsultaApl>();
        janela->Grade(28)->setDataSource(fonte.get());
    }
    int Linhas() {
        fb::Query q(aud);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT105_AGRU_NCM2"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void Busca(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        b.janela->BuscaAssociacaoClick();
        state.PauseTiming();
        if (b.Linhas() != b.mantidos.size()) state.SkipWithError("wrong count of kept groups");
        consulta::QueryPool::LiberaGrade(b.janela->GradeAssociacao28);
        state.ResumeTiming();
    }
    state.counters["mantidos"] = double(b.mantidos.size());
}
BENCHMARK(Busca)->Unit(benchmark::kMillisecond)->Iterations(3);

void InsercoesBare(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        fb::Transaction t(b.aud);
        t.StartTransaction();
        fb::Query q(b.aud, &t);
        q.setSql(QStringLiteral("DELETE FROM AUD_ENT105_AGRU_NCM2"));
        q.ExecSQL();
        q.setSql(
            QStringLiteral("INSERT INTO AUD_ENT105_AGRU_NCM2 ( CODIGO, NCM, ANO, CFOP, CST, COD_MVA, QUANT ) "
                           "VALUES ( :CODIGO, :NCM, :ANO, :CFOP, :CST, :COD_MVA, :QUANT )"));
        int chave = 0;
        for (const QString& ncm : b.mantidos) {
            q.ParamByName(QStringLiteral("CODIGO")).setAsInteger(++chave);
            q.ParamByName(QStringLiteral("NCM")).setAsString(ncm);
            q.ParamByName(QStringLiteral("ANO")).setAsInteger(2023);
            q.ParamByName(QStringLiteral("CFOP")).setAsString(QStringLiteral("2102"));
            q.ParamByName(QStringLiteral("CST")).setAsString(QStringLiteral("060"));
            q.ParamByName(QStringLiteral("COD_MVA")).setAsInteger(0);
            q.ParamByName(QStringLiteral("QUANT")).setAsInteger(chave);
            q.ExecSQL();
        }
        q.Close();
        t.Commit();
    }
}
BENCHMARK(InsercoesBare)->Unit(benchmark::kMillisecond)->Iterations(3);

void Consultas(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        int achados = 0;
        for (b.entradas->First(); !b.entradas->Eof(); b.entradas->Next())
            if (b.dm.ExisteMvaPeloNcm(b.entradas->FieldByName(QStringLiteral("NCM")).AsString())) ++achados;
        if (achados != b.mantidos.size()) state.SkipWithError("wrong count of covered NCMs");
    }
}
BENCHMARK(Consultas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {
// The goal of the header, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("Busca/(InsercoesBare+Consultas)", "ratio",
                bench::Segundos("Busca") / (bench::Segundos("InsercoesBare") + bench::Segundos("Consultas")),
                bench::Sentido::NoMaximo, 2.0);
});
}  // namespace
