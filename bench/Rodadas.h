#pragma once

// A goal with no floor (a time to the first window, a time under a limit, a
// byte count) judged on several runs: each run's figure is kept, and the
// goal's line is set from their median, with the quartiles beside it, so
// that one run the machine's noise slowed does not decide it.
//
//   bench::Rodadas r;
//   for (auto _ : state) { ...; r.Anota(segundos); }
//   r.Meta("Vista", "s", bench::Sentido::NoMaximo, 10.0);
#include "common/Meta.h"
#include "common/Pares.h"

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace bench {

class Rodadas {
public:
    void Anota(double valor) { valores_.push_back(valor); }
    int Quantas() const { return int(valores_.size()); }
    double Mediana() const { return Quartil(valores_, 0.5); }

    // Sets the goal's line from the median of the runs; with no run (the
    // case failed or was stopped), the goal is missed.
    void Meta(const std::string& nome, const std::string& grandeza, Sentido sentido, double objetivo) const {
        char detalhe[128];
        std::snprintf(detalhe, sizeof detalhe, "median of %d runs, quartiles %.3g-%.3g", Quantas(),
                      Quartil(valores_, 0.25), Quartil(valores_, 0.75));
        bench::Meta(nome, grandeza, valores_.empty() ? std::numeric_limits<double>::quiet_NaN() : Mediana(), sentido,
                    objetivo, std::string(), detalhe);
    }

private:
    std::vector<double> valores_;
};

}  // namespace bench
