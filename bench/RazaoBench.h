#pragma once

// A goal that is a ratio of two cases of one benchmark program: each case
// times its measured part with RazaoBench::Cronometro (the process's CPU
// time, which a loaded machine disturbs far less than the clock on the
// wall, and which counts the embedded engine's threads too), and when both
// cases of a goal ran, the goal line gets the product's time per iteration
// over the yardstick's.
//
//   Cronometro c;
//   for (auto _ : state) { c.Inicia(); ...; c.Para(); }
//   Razao::Registra("Leitor", c);
#include "common/Meta.h"

#include <ctime>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace razao {

inline double CpuDoProcesso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The CPU seconds of the parts between Inicia and Para, and how many parts.
struct Cronometro {
    double total = 0;
    double inicio = 0;
    long partes = 0;
    void Inicia() { inicio = CpuDoProcesso(); }
    void Para() {
        total += CpuDoProcesso() - inicio;
        ++partes;
    }
    double PorParte() const { return partes ? total / double(partes) : 0; }
};

struct Objetivo {
    std::string meta, produto, medida;
    double maximo;
};

inline std::vector<Objetivo>& Objetivos() {
    static std::vector<Objetivo> o;
    return o;
}

inline std::map<std::string, double>& Tempos() {
    static std::map<std::string, double> t;
    return t;
}

// Declares a goal: the case `produto` within `maximo` times the case
// `medida`, both in CPU time per timed part.
inline bool Declara(const std::string& meta, const std::string& produto, const std::string& medida,
                    double maximo) {
    Objetivos().push_back({meta, produto, medida, maximo});
    return true;
}

// The time per part of a case that ran; every goal whose two cases both ran
// gets its line.
inline void Registra(const std::string& caso, const Cronometro& c) {
    if (c.partes == 0) return;
    Tempos()[caso] = c.PorParte();
    for (const Objetivo& o : Objetivos()) {
        const auto p = Tempos().find(o.produto), m = Tempos().find(o.medida);
        if (p == Tempos().end() || m == Tempos().end() || m->second <= 0) continue;
        bench::Meta(o.meta, "ratio", p->second / m->second, bench::Sentido::NoMaximo, o.maximo);
    }
}

}  // namespace razao

}  // namespace
