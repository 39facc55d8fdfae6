// The application query module over ZUF extracts and parameters, each beside
// the bare statement it stands for, on an application database built by its
// schema builder:
// - the ECF equipment of every taxpayer: 50,000 equipment rows in two
//   batches (25,000 each), with 50 taxpayers, 50 equipment codes and five
//   brands, models and versions per batch (the ZUF tables have no index, so
//   every left join is a nested loop over its partner table, in the bare
//   statement as in the operation, and the default order sorts the whole
//   wide rows: one run each takes minutes); the bare statement compares the
//   registrations directly, as the stored texts allowed before;
// - 3,000 selected registrations over 20,000 taxpayers (one batch), beside
//   the bare statement with the same IN groups on the column itself;
// - 2,000 changed parameters written back, beside a bare prepared delete
//   and insert loop of the same rows in one transaction.
#include "records/Geralbrevanton.h"
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TListaParamBrevanton.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int kEquipamentos = 50000;
constexpr int kParametros = 2000;

struct Base : AplicacaoBench {
    QString inscricoes;
    Base() {
        // Batches 1 and 2: taxpayer t (1..50) has registration 100000 + t
        // and the equipment rows e (1..25,000) with e mod 50 = t - 1.
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE L INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (L <= 2) DO BEGIN "
            "I = 1; WHILE (I <= 50) DO BEGIN "
            "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CODIGOIMP) VALUES (100000 + :I, 'CONTRIB ' || :I, :L); "
            "INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, COD_CLASSE, COD_MODELO, CODIGOIMP) "
            "VALUES (:I, 'EQ' || :I, MOD(:I, 5), 1, MOD(:I, 5), :L); I = I + 1; END "
            "I = 0; WHILE (I < 5) DO BEGIN "
            "INSERT INTO ZUF_ECF_MARCA_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (:I, 'MARCA ' || :I, :L); "
            "INSERT INTO ZUF_ECF_MODELO_EQUIP (CODIGO, DESCRICAO, CODIGOIMP) VALUES (:I, 'MODELO ' || :I, :L); "
            "INSERT INTO ZUF_ECF_VER_TIPO_EQUIP (COD_MARCA, CAMPO3, CODIGOIMP) VALUES (:I, 'VERSAO ' || :I, :L); "
            "I = I + 1; END "
            "I = 1; WHILE (I <= 25000) DO BEGIN "
            "INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM, COD_MARCA, COD_TIPO, "
            "COD_VERSAO_TIPO, CODIGOIMP) VALUES (100001 + MOD(:I, 50), 1 + MOD(:I, 50), :I, MOD(:I, 5), "
            "MOD(:I, 5), MOD(:I, 5), :L); I = I + 1; END "
            "L = L + 1; END END");
        // Batch 3: 20,000 taxpayers, registrations 200001..220000.
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20000) DO BEGIN "
            "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CODIGOIMP) VALUES (200000 + :I, 'OUTRO ' || :I, 3); "
            "I = I + 1; END END");
        db.DefaultTransaction().CommitRetaining();
        QStringList lista;
        for (int i = 0; i < 3000; ++i) lista << QString::number(200001 + 6 * i);
        inscricoes = lista.join(QStringLiteral(", "));
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

int Percorre(fb::Query& q) {
    q.FetchAll();
    return q.RecordCount();
}

void EquipamentosOperacao(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        ui::DataSource* ds = b.dm.Zuf_EcfContrib(QString(), QString());
        if (Percorre(*ds->DataSet()) != kEquipamentos) state.SkipWithError("wrong row count");
        b.dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = kEquipamentos;
}

void EquipamentosNua(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.setSql(
            "SELECT A.INSCRICAO, B.NOME, B.FANTASIA, A.COD_ECF_EQUIP, A.DATA, A.NUM_ORDEM, A.COD_MARCA, A.COD_TIPO, "
            "A.ANO, A.COD_VERSAO_TIPO, D.DESCRICAO MARCA, E.DESCRICAO MODELO, A.CODIGOIMP, B.*, C.*, D.CODIGO, "
            "D.CODIGOIMP, E.CODIGO, E.CODIGOIMP, F.* FROM ZUF_ECF_CONTRIB_EQUIP A "
            "LEFT OUTER JOIN ZUF_CONTRIB_INSCRITO B ON ( B.INSCRICAO = A.INSCRICAO AND B.CODIGOIMP = A.CODIGOIMP ) "
            "LEFT OUTER JOIN ZUF_ECF_EQUIP C ON ( C.CODIGO = A.COD_ECF_EQUIP AND C.CODIGOIMP = A.CODIGOIMP ) "
            "LEFT OUTER JOIN ZUF_ECF_MARCA_EQUIP D ON ( D.CODIGO = A.COD_MARCA AND D.CODIGOIMP = A.CODIGOIMP ) "
            "LEFT OUTER JOIN ZUF_ECF_MODELO_EQUIP E ON ( E.CODIGO = A.COD_TIPO AND E.CODIGOIMP = A.CODIGOIMP ) "
            "LEFT OUTER JOIN ZUF_ECF_VER_TIPO_EQUIP F ON ( F.COD_MARCA = A.COD_VERSAO_TIPO AND F.CODIGOIMP = "
            "A.CODIGOIMP ) ORDER BY A.COD_ECF_EQUIP");
        q.Open();
        if (Percorre(q) != kEquipamentos) state.SkipWithError("wrong row count");
    }
    state.counters["linhas"] = kEquipamentos;
}

void InscricoesOperacao(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        ui::DataSource* ds = b.dm.CsZufContribInscrito(b.inscricoes, QString());
        if (Percorre(*ds->DataSet()) != 3000) state.SkipWithError("wrong row count");
        b.dm.FechaQueryGenerico(ds);
    }
}

void InscricoesNua(benchmark::State& state) {
    Base& b = base();
    const QStringList valores = b.inscricoes.split(QStringLiteral(", "));
    const QString sql = QStringLiteral("SELECT * FROM ZUF_CONTRIB_INSCRITO WHERE INSCRICAO IN (%1) OR INSCRICAO IN (%2) "
                                       "ORDER BY INSCRICAO")
                            .arg(valores.mid(0, 1500).join(QStringLiteral(", ")),
                                 valores.mid(1500).join(QStringLiteral(", ")));
    for (auto _ : state) {
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        if (Percorre(q) != 3000) state.SkipWithError("wrong row count");
    }
}

// The list read from the table, then every value changed.
void PreparaParametros(Base& b, int rodada) {
    b.db.ExecuteImmediate("DELETE FROM PARAMETROS");
    b.db.ExecuteImmediate(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
        "INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (MOD(:I, 4) + 1, 'PARAM' || :I, 'V'); I = I + 1; END END");
    b.db.DefaultTransaction().CommitRetaining();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    Geralbrevanton::ParametrosApl.CarregaDaTabela(q);
    for (int i = 0; i < Geralbrevanton::ParametrosApl.Quantidade(); ++i)
        Geralbrevanton::ParametrosApl.Item(i).VALOR = QStringLiteral("VALOR %1 %2").arg(rodada).arg(i);
}

void ParametrosOperacao(benchmark::State& state) {
    Base& b = base();
    int rodada = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PreparaParametros(b, ++rodada);
        state.ResumeTiming();
        b.dm.SalvaParamNovoFormato();
    }
    state.counters["linhas"] = kParametros;
}

void ParametrosNua(benchmark::State& state) {
    Base& b = base();
    int rodada = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PreparaParametros(b, ++rodada);
        state.ResumeTiming();
        fb::Query apaga(b.db, &b.db.DefaultTransaction());
        apaga.setSql("DELETE FROM PARAMETROS WHERE GRUPO = :GRUPO AND NOME = :NOME");
        fb::Query insere(b.db, &b.db.DefaultTransaction());
        insere.setSql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (:GRUPO, :NOME, :VALOR)");
        for (int i = 0; i < Geralbrevanton::ParametrosApl.Quantidade(); ++i) {
            const TInfParametro& p = Geralbrevanton::ParametrosApl.Item(i);
            apaga.ParamByName("GRUPO").setAsInteger(p.GRUPO.toInt());
            apaga.ParamByName("NOME").setAsString(p.NOME);
            apaga.ExecSQL();
            insere.ParamByName("GRUPO").setAsInteger(p.GRUPO.toInt());
            insere.ParamByName("NOME").setAsString(p.NOME);
            insere.ParamByName("VALOR").setAsString(p.VALOR);
            insere.ExecSQL();
        }
        b.db.DefaultTransaction().CommitRetaining();
    }
    state.counters["linhas"] = kParametros;
}

}  // namespace

BENCHMARK(EquipamentosNua)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EquipamentosOperacao)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InscricoesNua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(InscricoesOperacao)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ParametrosNua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ParametrosOperacao)->Iterations(3)->Unit(benchmark::kMillisecond);
