// One entry for every benchmark: an offscreen application object first, since
// the database and report code expect one, then Google Benchmark; what the
// benchmarks built is destroyed before the application object.
#include "Meta.h"
#include "Pares.h"

#include <QApplication>

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
