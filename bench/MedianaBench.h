#pragma once

// An absolute goal (a time a case must keep within) judged on the median of
// several runs of the case rather than on one: the process's CPU seconds of
// each iteration (the embedded engine's threads included), so that the load
// of the rest of the machine moves the figure as little as it can.
//
//   bench::MedianaDeSegundos m;
//   for (auto _ : state) {
//       if (m.Parar(state)) break;
//       m.Mede([&] { ... });
//   }
//   m.Meta("CsNotasEntradas", 5.0);
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace bench {

class MedianaDeSegundos {
public:
    // True when a signal asks the run to stop: the case is marked so, and the
    // loop breaks.
    bool Parar(benchmark::State& state) {
        if (!Interrompido()) return false;
        state.SkipWithError("stopped by a signal");
        interrompido_ = true;
        return true;
    }

    // Runs f once and keeps its seconds.
    template <class F>
    void Mede(F&& f) {
        const double t0 = Cpu();
        f();
        segundos_.push_back(Cpu() - t0);
    }

    // The goal's line: the median seconds of the runs, at most objetivo. A
    // run stopped by a signal leaves the goal missed.
    void Meta(const std::string& nome, double objetivo) const {
        char detalhe[96];
        std::snprintf(detalhe, sizeof detalhe, "runs %zu, quartiles %.3g-%.3g, process CPU%s", segundos_.size(),
                      Quartil(segundos_, 0.25), Quartil(segundos_, 0.75), interrompido_ ? ", stopped by a signal" : "");
        const double figura = interrompido_ ? std::numeric_limits<double>::quiet_NaN() : Quartil(segundos_, 0.5);
        bench::Meta(nome, "s", figura, Sentido::NoMaximo, objetivo, "", detalhe);
    }

private:
    static double Cpu() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

    std::vector<double> segundos_;
    bool interrompido_ = false;
};

}  // namespace bench
