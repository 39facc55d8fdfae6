// The import of an aligned Vorn item report of 50,000 lines, without the
// window (check pass, then one prepared INSERT with bound values and a key
// drawn per line, in one transaction), beside the limit measured in the same
// run: the same field reading plus prepared, bound inserts of the same rows
// in one transaction, keys counted in memory. Goal: the import at least half
// as fast as the limit (limit time / import time >= 50 %).
#include "AplicacaoBench.h"
#include "fb/BoundCommand.h"
#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/RelatorioVorn.h"
#include "common/Encerramento.h"
#include "common/Plano.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

constexpr int kLinhas = 50000;

struct Dados {
    AplicacaoBench apl;
    QString arquivo;
    int64_t proximo = 1000000;
    Dados() {
        arquivo = apl.dir.filePath(QStringLiteral("alinhado.txt"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kLinhas; ++i) {
            const QString numerada =
                QStringLiteral("%1     %2     %3/01/2011  5102  %4  10063011  %5  %6  PRODUTO %7 DESCRICAO    "
                               "%8,50  0,00  1.234,56  17,00  1,70  10,00  0,00  0,00  17,00  1,70  -0,%9")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i / 60 + 1, 6, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(100000 + i % 977)
                    .arg(i % 313)
                    .arg(i % 40 + 1)
                    .arg(i % 500)
                    .arg(i % 9000)
                    .arg(i % 90 + 10);
            f.write(vorn::LinhaAlinhada(numerada).toLatin1());
            f.write("\r\n");
        }
    }
};

Dados& dados() {
    return bench::Unico<Dados>();
}

void BM_ImportacaoVorn(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        // Each run imports the report anew: lines already stored would be
        // offered for replacement instead.
        state.PauseTiming();
        {
            fb::Database db(d.apl.db.params());
            db.Open();
            db.ExecuteImmediate(QStringLiteral("DELETE FROM AX001_ITEMS_MOV"));
            db.DefaultTransaction().Commit();
            db.Close();
        }
        state.ResumeTiming();
        vorn::ImportacaoItensVorn imp(d.apl.db.params(), d.arquivo);
        imp.Executa();
        if (imp.Resumo.importadas != kLinhas) state.SkipWithError("import did not write every line");
    }
    state.counters["linhas"] = kLinhas;
}

// The same report imported again over its stored lines, replacing them:
// each line's stored copy is found by what names it (ID, page, date,
// document, item) and deleted before the line is written. Without an index
// for that search each line reads the whole table.
void BM_ImportacaoVornSubstituindo(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        vorn::ImportacaoItensVorn imp(d.apl.db.params(), d.arquivo);
        imp.Substitui = true;
        imp.Executa();
        if (imp.Resumo.importadas != kLinhas) state.SkipWithError("import did not write every line");
    }
    state.counters["linhas"] = kLinhas;
    fb::Database db(d.apl.db.params());
    db.Open();
    bench::MostraPlano(QStringLiteral("the search for a stored line"), db, db.DefaultTransaction(),
                       QStringLiteral("SELECT FIRST 1 1 FROM AX001_ITEMS_MOV WHERE ID IS NOT DISTINCT FROM ? AND FOLHA IS "
                                      "NOT DISTINCT FROM ? AND DATA IS NOT DISTINCT FROM ? AND NUMDOC IS NOT DISTINCT "
                                      "FROM ? AND ITEM IS NOT DISTINCT FROM ?"));
    db.DefaultTransaction().Commit();
    db.Close();
}

void BM_LimiteLeituraInsercao(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        fb::Database db(d.apl.db.params());
        db.Open();
        {
            fb::Transaction tr(db);
            tr.StartTransaction();
            QString sql = QStringLiteral("INSERT INTO AX001_ITEMS_MOV (CODIGO");
            QString marcas = QStringLiteral("?");
            for (const vorn::CampoAlinhadoVorn& c : vorn::CamposAlinhadosVorn()) {
                sql += QStringLiteral(", ") + QLatin1String(c.coluna);
                marcas += QStringLiteral(", ?");
            }
            sql += QStringLiteral(") VALUES (") + marcas + QStringLiteral(")");
            fb::BoundCommand insere(db, tr, sql);
            QFile f(d.arquivo);
            f.open(QIODevice::ReadOnly);
            std::vector<fb::Value> valores, linha;
            while (!f.atEnd()) {
                QByteArray b = f.readLine();
                b.chop(2);
                vorn::LeLinhaAlinhadaVorn(QString::fromLatin1(b), valores);
                linha.clear();
                linha.push_back(fb::Value(int64_t(++d.proximo)));
                linha.insert(linha.end(), valores.begin(), valores.end());
                insere.Execute(linha);
            }
            tr.Commit();
        }
        db.Close();
    }
    state.counters["linhas"] = kLinhas;
}

}  // namespace

BENCHMARK(BM_LimiteLeituraInsercao)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportacaoVorn)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportacaoVornSubstituindo)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

