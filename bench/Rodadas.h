#pragma once

// A goal with no floor (a time to the first window, a time under a limit, a
// byte count) judged on several runs: each run's figure is kept, and the
// goal's line is set from their median, with the quartiles beside it, so
// that one run the machine's noise slowed does not decide it.
//
//   bench::Rodadas r;
//   for (auto _ : state) { ...; r.Anota(segundos); }
//   r.Meta("Vista", "s", bench::Sentido::NoMaximo, 10.0);
//
// MedianaDeSegundos times each run itself, in the process's CPU seconds
// (the embedded engine's threads included), so that the load of the rest of
// the machine moves the figure as little as it can:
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

#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace bench {

// True when a signal asks the run to stop: the case is marked so, and its
// loop breaks.
inline bool Parar(benchmark::State& state) {
    if (!Interrompido()) return false;
    state.SkipWithError("stopped by a signal");
    return true;
}

class Rodadas {
public:
    void Anota(double valor) { valores_.push_back(valor); }
    int Quantas() const { return int(valores_.size()); }
    double Mediana() const { return Quartil(valores_, 0.5); }
    // A run stopped by a signal leaves the goal missed.
    void Interrompe() { interrompido_ = true; }

    // Sets the goal's line from the median of the runs; with no run (the
    // case failed or was stopped), the goal is missed. nota, when given, is
    // said after the quartiles (what the figure measures).
    void Meta(const std::string& nome, const std::string& grandeza, Sentido sentido, double objetivo,
              const std::string& nota = std::string()) const {
        char detalhe[160];
        std::snprintf(detalhe, sizeof detalhe, "median of %d runs, quartiles %.3g-%.3g%s%s%s", Quantas(),
                      Quartil(valores_, 0.25), Quartil(valores_, 0.75), nota.empty() ? "" : ", ", nota.c_str(),
                      interrompido_ ? ", stopped by a signal" : "");
        const bool sem = valores_.empty() || interrompido_;
        bench::Meta(nome, grandeza, sem ? std::numeric_limits<double>::quiet_NaN() : Mediana(), sentido, objetivo,
                    std::string(), detalhe);
    }

private:
    std::vector<double> valores_;
    bool interrompido_ = false;
};

class MedianaDeSegundos {
public:
    // As bench::Parar, the goal then missed.
    bool Parar(benchmark::State& state) {
        if (!bench::Parar(state)) return false;
        rodadas_.Interrompe();
        return true;
    }

    // Runs f once and keeps its seconds.
    template <class F>
    void Mede(F&& f) {
        const double t0 = Cpu();
        f();
        rodadas_.Anota(Cpu() - t0);
    }

    // The goal's line: the median seconds of the runs, at most objetivo.
    void Meta(const std::string& nome, double objetivo) const {
        rodadas_.Meta(nome, "s", Sentido::NoMaximo, objetivo, "process CPU");
    }

private:
    static double Cpu() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

    Rodadas rodadas_;
};

}  // namespace bench
