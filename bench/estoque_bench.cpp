// The stock surveys on a generated audit database (built by the audit schema
// builder) of one year: 5,000 products in 50 sub-subgroups, 75,000 entry
// items and 75,000 exit items (10 per note), 20,000 coupon items (10 per
// coupon) and two inventories of every product (1 January and 31
// December). Each iteration opens one view of the second half of the year
// and reads all its rows. Goal: under 10 s per view.
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    Base() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        CriaAuditoriaBench(db, dir.path());
        const char* blocos[] = {
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "WHILE (I <= 50) DO BEGIN INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) "
            "VALUES (:I, 1, 'GRUPO ' || :I); I = I + 1; END "
            "I = 1; WHILE (I <= 5000) DO BEGIN INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) "
            "VALUES (:I, 'PRODUTO ' || :I, 'UN', 1 + MOD(:I, 50)); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 1, '2022-01-01'); "
            "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 1, '2022-12-31'); "
            "WHILE (I <= 5000) DO BEGIN "
            "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
            "VALUES (:I, 1, 1, :I, 10, 100, 1); "
            "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
            "VALUES (5000 + :I, 2, 1, :I, 8, 80, 1); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 7500) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01')); "
            "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA) "
            "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
            "IIF(MOD(:I, 7) = 0, NULL, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'))); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 75000) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, QUANTIDADE, "
            "VALORPRODUTO, IPI) VALUES (:I, 1 + MOD(:I, 7500), 0, 0, 1 + MOD(:I * 7, 5000), 3, 31.5, 1); "
            "INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, VALORPRODUTO) "
            "VALUES (:I, 1 + MOD(:I, 7500), 0, 1 + MOD(:I * 11, 5000), 2, 40); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB) VALUES (1, 1); "
            "WHILE (I <= 2000) DO BEGIN INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, DATAINIEMISSAO, "
            "INDICACANCELA) VALUES (:I, 1, :I, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
            "IIF(MOD(:I, 50) = 0, 'S', 'N')); I = I + 1; END "
            "I = 1; WHILE (I <= 20000) DO BEGIN INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, CODPRODSERV, "
            "QUANTIDADE, VLRTOTLIQ) VALUES (:I, 1 + MOD(:I, 2000), 1 + MOD(:I * 13, 5000), 1, 12.5); "
            "I = I + 1; END END",
        };
        for (const char* b : blocos) {
            db.ExecuteImmediate(b);
            db.DefaultTransaction().CommitRetaining();
        }
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

template <class F>
void Vista(benchmark::State& state, F abre) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = abre(dm);
        state.counters["rows"] = double(LeTudo(*ds->DataSet()));
        dm.FechaQueryGenerico(ds);
    }
}

void PorItem(benchmark::State& state) {
    Vista(state, [](Tdmarquivos& dm) { return dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 0, ""); });
}

void PorSubSubgrupo(benchmark::State& state) {
    Vista(state, [](Tdmarquivos& dm) { return dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", 0, ""); });
}

void LinhasDosSubSubgrupos(benchmark::State& state) {
    Vista(state, [](Tdmarquivos& dm) { return dm.AudEstqTotSubSubGrupos_Det_2("01/07/2022", "31/12/2022", 0, ""); });
}

}  // namespace

BENCHMARK(PorItem)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(PorSubSubgrupo)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(LinhasDosSubSubgrupos)->Unit(benchmark::kSecond)->Iterations(3);

namespace {
// The goal of the header, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    for (const char* vista : {"PorItem", "PorSubSubgrupo", "LinhasDosSubSubgrupos"})
        bench::Meta(vista, "s", bench::Segundos(vista), bench::Sentido::NoMaximo, 10.0);
});
}  // namespace
