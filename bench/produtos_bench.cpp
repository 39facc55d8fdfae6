// MVA and product queries of the audit query module against the same
// statements run bare, in the same run and on the same audit database (built
// by the audit schema builder): an MVA tree of 5,000 sub-items, 20,000
// products with one taxation row each, 200,000 entry items on 10,000 notes
// from 500 senders, 5,000 of the items of product 7.
// - the flattened MVA tree under a filter of two conditions on the item's
//   description;
// - the product register with its classification;
// - the taxation rows in use by the entry items;
// - the entry items of product 7 with note, sender and product.
// Each result is read to its last row.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

TInfFiltro DoisItens() {
    TInfFiltro f;
    for (const char* v : {"ITEM 1", "ITEM 2"}) {
        TInfItemFiltro c;
        c.Campo = "DESCRICAO_ITEM";
        c.Operador = "LIKE";
        c.Valor = v;
        c.Tipo = 1;
        f.Itens.push_back(c);
    }
    return f;
}

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::vector<std::function<ui::DataSource*()>> operacoes;
    std::vector<QStringList> textos;

    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().CommitRetaining();
    }
    Base() {
        CriaAuditoriaBench(db, dir.path());
        Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DESCRICAO) VALUES (1, 1, '2023-01-01', 'V')");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5000) DO BEGIN "
            "IF (I <= 10) THEN INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (:I, 1, 'GRUPO ' || :I); "
            "IF (I <= 100) THEN INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) "
            "VALUES (:I, MOD(:I, 10) + 1, 'SUBGRUPO ' || :I); "
            "IF (I <= 1000) THEN INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) "
            "VALUES (:I, MOD(:I, 100) + 1, 'ITEM ' || :I); "
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
            "VALUES (:I, MOD(:I, 1000) + 1, 'SUBITEM ' || :I, MOD(:I, 90) + 0.5); I = I + 1; END END");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100) DO BEGIN "
            "IF (I <= 5) THEN INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (:I, 'GRUPO ' || :I); "
            "IF (I <= 20) THEN INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) "
            "VALUES (:I, MOD(:I, 5) + 1, 'SUBGRUPO ' || :I); "
            "INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) "
            "VALUES (:I, MOD(:I, 20) + 1, 'SUBSUB ' || :I); I = I + 1; END END");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20000) DO BEGIN "
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO, COD_MVA, ALIQUOTA) "
            "VALUES (:I, 'PRODUTO ' || :I, 'UN', MOD(:I, 100) + 1, MOD(:I, 5000) + 1, 18); "
            "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, ALIQUOTA, COD_MVA) "
            "VALUES (:I, :I, '2023-01-01', 18, MOD(:I, 5000) + 1); I = I + 1; END END");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
            "IF (I <= 500) THEN INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) "
            "VALUES (:I, :I, :I, 'EMITENTE ' || :I, 'SP'); "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO, DATAEMISSAO, DATAENTRADA) "
            "VALUES (:I, MOD(:I, 500) + 1, :I, DATE '2023-01-01' + MOD(:I, 365), DATE '2023-01-02' + MOD(:I, 365)); "
            "I = I + 1; END END");
        Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE P INTEGER; BEGIN WHILE (I <= 200000) DO BEGIN "
            "P = IIF(I <= 5000, 7, MOD(I, 20000) + 1); "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
            "NUMORDEMITEM, QUANTIDADE, VALORPRODUTO, COD_MVA, CFOP) VALUES (:I, MOD(:I, 10000) + 1, :P, :P, 0, "
            "MOD(:I, 999) + 1, 1, 10, 0, '1102'); I = I + 1; END END");
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        operacoes = {
            [this] { return dm.CsMva(QString(), DoisItens()); },
            [this] { return dm.Aud_CsCadProds(QString(), TInfFiltro()); },
            [this] { return dm.Aud_ItensProdTrib(QString()); },
            [this] { return dm.Aud_ItensEntDoProduto("7", QString()); },
        };
        // The statements each operation runs, kept for their bare runs.
        for (const auto& op : operacoes) {
            ui::DataSource* ds = op();
            textos.push_back(std::as_const(*ds->DataSet()).SQL());
            dm.FechaQueryGenerico(ds);
        }
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void Frame(benchmark::State& state) {
    Base& b = base();
    const auto& op = b.operacoes.at(size_t(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        ui::DataSource* ds = op();
        linhas = LeTudo(*ds->DataSet());
        b.dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = linhas;
}

void Bare(benchmark::State& state) {
    Base& b = base();
    const QStringList& sql = b.textos.at(size_t(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.SQL() = sql;
        q.Open();
        linhas = LeTudo(q);
    }
    state.counters["linhas"] = linhas;
}

// 0 CsMva, 1 Aud_CsCadProds, 2 Aud_ItensProdTrib, 3 Aud_ItensEntDoProduto.
void Casos(benchmark::internal::Benchmark* b) {
    b->ArgName("op")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);
}

}  // namespace

BENCHMARK(Frame)->Apply(Casos);
BENCHMARK(Bare)->Apply(Casos);
