// The audit query window's imported-table page on a table of 200,000 rows
// (built in an audit database by the audit schema builder): the time from
// the double click on the table's name to the first rows in the grid, beside
// the bare cursor's open and first fetch of the same SELECT. Goal: within a
// second.
#include "AuditoriaBench.h"
#include "audit/TFrConsultas.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kLinhas = 200000;

struct Base : BaseAuditoriaBench {
    std::unique_ptr<TFrConsultas> janela;
    Base() {
        db.ExecuteImmediate("CREATE TABLE ZXBENCH (ID INTEGER, CHAVE VARCHAR(44), NOME VARCHAR(60), VALOR NUMERIC(16,2), "
                            "DATA DATE)");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                           "INSERT INTO ZXBENCH VALUES (:I, LPAD(:I, 44, '0'), 'PRODUTO ' || MOD(:I, 5000), "
                                           ":I * 1.25, DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01')); "
                                           "I = I + 1; END END")
                                .arg(kLinhas));
        LigaModulo();
        janela = std::make_unique<TFrConsultas>();
        janela->ListaTabelas->addItem(QStringLiteral("ZXBENCH"));
        janela->ListaTabelas->setCurrentRow(0);
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void PaginaDeTabela(benchmark::State& state) {
    Base& b = base();
    ui::DBGrid* g = b.janela->Grade(TFrConsultas::Tabelas);
    bench::Rodadas rodadas;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        QElapsedTimer t;
        t.start();
        b.janela->TabelaClick();
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        if (g->queryModel()->rowCount() == 0) {
            state.SkipWithError("no rows shown");
            break;
        }
        rodadas.Anota(s);
    }
    b.dm.LiberaGrade(g);
    rodadas.Meta("PaginaDeTabela", "s", bench::Sentido::NoMaximo, 1.0);
}

void CursorNu(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT * FROM ZXBENCH"));
    for (auto _ : state) {
        q.Open();
        q.First();
        if (q.Eof()) state.SkipWithError("no rows");
        q.Close();
    }
}

}  // namespace

BENCHMARK(PaginaDeTabela)->Iterations(7)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CursorNu)->Iterations(5)->Unit(benchmark::kMillisecond);

