// The entry of a benchmark that needs no application object: Google
// Benchmark alone, ended within seconds by SIGTERM or Ctrl+C as every other.
#include "Pares.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A run stopped by a signal ends as the signal would have ended it.
    return bench::Interrompido() ? 128 + 15 : 0;
}
