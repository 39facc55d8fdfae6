// The maintenance window of the application database: (a) the data page of
// a 200,000-row table, from the double-click on its name to the first rows
// in the grid (goal: within a second); (b) a script of 5,000 inserts run by
// "EXECUTA SCRIPT" beside (c) a bare loop of the same statements on one
// query in one transaction (goal: the script within twice the loop, judged
// on the median of interleaved pairs, the data page of (a) still open in the
// window as a user leaves it). Both prepare every statement, which is most
// of either's work; the window adds its progress bar, repainted at each
// percent of the script.
#include "common/IniAplicacao.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kLinhas = 200000;
constexpr int kInserts = 5000;

struct Dados {
    QTemporaryDir pasta{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    Tdmdbapl dm;
    Tdmarquivosapl consultas;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<TFrAjustaDbApl> w;
    QStringList script;
    Dados() {
        qputenv("BREVANTON_PASTA_APLICACAO", pasta.path().toLocal8Bit());
        ui::setDialogs(&dialogos);
        fb::ConnectParams p = dm.db.params();
        p.databaseName = pasta.filePath("MANUT.GDB");
        p.forcedWrites = 0;
        dm.db.setParams(p);
        dm.db.Create();
        dm.db.ExecuteImmediate(QStringLiteral("CREATE TABLE GRANDE (CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                              "NOME VARCHAR(60), VALOR NUMERIC(16,2), DATA DATE)"));
        dm.db.ExecuteImmediate(QStringLiteral("CREATE TABLE LOTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
        dm.db.DefaultTransaction().Commit();
        dm.db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                              "INSERT INTO GRANDE VALUES (:I, 'LINHA ' || :I, :I * 1.25, "
                                              "DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01')); I = I + 1; END END")
                                   .arg(kLinhas));
        dm.db.DefaultTransaction().Commit();
        dm.tr.StartTransaction();
        consultas.AtribuiModuloApl(&dm);
        w = std::make_unique<TFrAjustaDbApl>();
        w->AtribuiModulos(&dm, &consultas);
        w->show();
        w->Button1Click();
        for (int i = 1; i <= kInserts; ++i)
            script << QStringLiteral("INSERT INTO LOTE (CODIGO, NOME) VALUES (%1, 'NOME %1')").arg(i);
    }
    void esvaziaLote() {
        dm.db.ExecuteImmediate(QStringLiteral("DELETE FROM LOTE"), &dm.tr);
        dm.tr.CommitRetaining();
    }
};

Dados& dados() {
    return bench::Unico<Dados>();
}

void dataPageFirstRows(benchmark::State& state) {
    Dados& d = dados();
    const auto achados = d.w->ListBox1->findItems(QStringLiteral("GRANDE"), Qt::MatchExactly);
    if (achados.isEmpty()) {
        state.SkipWithError("table not listed");
        return;
    }
    for (auto _ : state) {
        d.w->QrDados().Close();
        d.w->ListBox1->setCurrentItem(achados.first());
        QElapsedTimer t;
        t.start();
        d.w->ListBox1DblClick();
        QApplication::processEvents();
        const int linhas = d.w->DBGrid2->model()->rowCount();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (linhas <= 0) state.SkipWithError("no rows shown");
        state.counters["rows_shown"] = linhas;
    }
}

void scriptThroughWindow(benchmark::State& state) {
    Dados& d = dados();
    d.w->Memo2->setPlainText(d.script.join(QLatin1Char('\n')));
    for (auto _ : state) {
        state.PauseTiming();
        d.esvaziaLote();
        state.ResumeTiming();
        d.w->BitBtn14Click();
    }
    state.counters["statements_per_s"] =
        benchmark::Counter(double(kInserts) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The statements of the script run on a bare query, one query in one transaction.
void LacoNu() {
    Dados& d = dados();
    fb::Query q(d.dm.db, &d.dm.tr);
    for (const QString& s : d.script) {
        q.setSql(s);
        q.ExecSQL();
    }
    q.Close();
    d.dm.tr.CommitRetaining();
}

void bareLoop(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        state.PauseTiming();
        d.esvaziaLote();
        state.ResumeTiming();
        LacoNu();
    }
    state.counters["statements_per_s"] =
        benchmark::Counter(double(kInserts) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

namespace {

BENCHMARK(dataPageFirstRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(scriptThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

// The goal's pairs, each side on an emptied table.
const bool kPares = bench::RegistraPares({
    .meta = "scriptThroughWindow/bareLoop",
    .produto = {"scriptThroughWindow",
                [] {
                    Dados& d = dados();
                    d.esvaziaLote();
                    d.w->Memo2->setPlainText(d.script.join(QLatin1Char('\n')));
                },
                [] { dados().w->BitBtn14Click(); }},
    .piso = {"bareLoop", [] { dados().esvaziaLote(); }, LacoNu},
    .objetivo = 2.0,
});

}  // namespace

namespace {
// The goal of the data page, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("dataPageFirstRows", "s", bench::Segundos("dataPageFirstRows"), bench::Sentido::NoMaximo, 1.0);
});
}  // namespace
