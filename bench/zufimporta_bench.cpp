// The ZUF import run over a generated extract of 100,000 lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482, data lines of a table the run
// does not read, 2092, and lines of a table it never imports, 2732), without
// the window, beside a yardstick measured in the same run on a database of
// its own.
//
// The run: the file read line by line on its own connection, each line
// split and dispatched, the batch row, the writers' rows and the raw lines
// stored in one transaction, committed at the end, the listing gathered.
//
// The yardstick shares no code with the product (below).
// "ratio" is the run's speed over the yardstick's (goal: at least 0.5).
#include "AplicacaoBench.h"
#include "TrenaZuf.h"
#include "imports/zuf/ImportacaoZuf.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <string>

namespace {

constexpr int kLinhas = 100000;

QByteArray Extrato() {
    QByteArray a;
    a.reserve(kLinhas * 200);
    for (int i = 0; i < kLinhas; ++i) {
        QByteArray l;
        switch (i % 5) {
            case 0:
                l = "\"2012\",\"" + QByteArray::number(100000 + i) + "\"";
                for (int k = 2; k <= 49; ++k)
                    l += k == 5 ? ",\"EMPRESA " + QByteArray::number(i) + " LTDA\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 1:
                l = "\"2722\",\"" + QByteArray::number(900000 + i) + "\",\"" + QByteArray::number(100000 + i) +
                    "\",\"12\",\"BANCO\",\"3/2019\",\"1\",\"05/03/2019\",\"06/03/2019\",\"0,00\",\"1145\",\"ICMS\","
                    "\"1234,56\",\"0\",\"0\",\"12,3\",\"1246,86\",\"A\",\"B\",\"C\",\"D\"";
                break;
            case 2:
                l = "\"2482\",\"P" + QByteArray::number(i) + "\"";
                for (int k = 2; k <= 22; ++k)
                    l += k == 19 ? ",\"PAGAMENTO DA PARCELA " + QByteArray::number(i) + "\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 3:
                l = "\"2092\",\"" + QByteArray::number(i) + "\",\"HABILITACAO\",\"01/01/2020\",\"S\"";
                break;
            default:
                l = "\"2732\",\"" + QByteArray::number(i) + "\",\"DME D'AGUA\",\"01/01/2020\",\"1234,56\"";
        }
        a += l + "\r\n";
    }
    return a;
}

void ImportaZufBench(benchmark::State& state) {
    const QByteArray extrato = Extrato();
    for (auto _ : state) {
        double tRun = 0, tTrena = 0;
        int guardadas = 0;
        {
            AplicacaoBench apl;
            const QString arquivo = apl.dir.filePath(QStringLiteral("extrato.txt"));
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(extrato);
            f.close();
            ImportacaoZuf run(apl.db.params(), arquivo);
            run.PastaResumo = apl.programa.path();
            int avisos = 0;
            QObject::connect(&run, &ImportacaoZuf::LinhasListadas, [&](const QStringList&, const QStringList&, int) {
                ++avisos;
            });
            QElapsedTimer t;
            t.start();
            run.Executa();
            tRun = double(t.nsecsElapsed()) / 1e9;
            if (!run.Resumo.gravada) {
                state.SkipWithError(("the run failed: " + run.Resumo.falha).toStdString().c_str());
                return;
            }
            for (const auto& [tabela, n] : run.Resumo.linhasPorTabela) guardadas += n;
            state.counters["reports"] = double(avisos);
        }
        int escritas = 0;
        {
            AplicacaoBench apl;
            const std::string banco = apl.db.params().databaseName.toStdString();
            apl.db.DefaultTransaction().Commit();
            apl.db.Close();
            QElapsedTimer t;
            t.start();
            escritas = trenazuf::Trena(banco, extrato);
            tTrena = double(t.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(tRun);
        state.counters["lines/s"] = double(kLinhas) / tRun;
        state.counters["rows"] = double(guardadas);
        state.counters["yard rows"] = double(escritas);
        // The run's count holds its batch row as well.
        if (escritas + 1 != guardadas)
            state.SkipWithError(("the yardstick wrote " + std::to_string(escritas) + " rows, the run " + std::to_string(guardadas)).c_str());
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["ratio"] = tTrena / tRun;
        bench::Meta("ImportaZufBench", "ratio", tTrena / tRun, bench::Sentido::AoMenos, 0.5);
    }
}

BENCHMARK(ImportaZufBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
