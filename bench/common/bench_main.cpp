// One entry for every benchmark: an offscreen application object first, since
// the database and report code expect one, then Google Benchmark; what the
// benchmarks built is destroyed before the application object.
#include "Encerramento.h"
#include "Meta.h"
#include "Pares.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Inicializa(&argc, argv);
    bench::Roda();
    benchmark::Shutdown();
    bench::ImprimeMetas(argv[0]);
    bench::Encerra();
    // A run stopped by a signal ends as the signal would have ended it.
    return bench::Interrompido() ? 128 + 15 : 0;
}
