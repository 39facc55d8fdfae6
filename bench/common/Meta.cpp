/*
 * Gathers a benchmark program's goals and prints them as GOAL lines once the runs are over.
 * Relator passes the time of each successful iteration run to AnotaSegundos; the functions queued
 * by MetaAoFim read those times through Segundos and call Meta, and ImprimeMetas prints the stored
 * goals. Order matters: Inicializa sets the flags that Roda reads, and the times are there only
 * after Roda.
 */
#include "Meta.h"

#include "Encerramento.h"
#include "Pares.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace bench {
namespace {
struct Linha {
    std::string grandeza;
    double valor;
    Sentido sentido;
    double objetivo;
    std::string piso, detalhe;
};

std::map<std::string, Linha>& metas() {
    static std::map<std::string, Linha> m;
    return m;
}

// Built at its first use, so a MetaAoFim at another file's namespace scope finds it ready whatever
// the order of static initialisation.
std::vector<std::function<void()>>& calculos() {
    static std::vector<std::function<void()>> c;
    return c;
}

std::vector<std::pair<std::string, double>>& tempos() {
    static std::vector<std::pair<std::string, double>> t;
    return t;
}
bool tabular = false;
bool console = true;

// The console table as Google Benchmark prints it, each run's time also
// kept for the goals figured from times.
class Relator : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        // The adjusted time is per iteration in the run's own unit, so 250 ms is divided by 1000
        // and kept as 0.25 s.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                AnotaSegundos(r.benchmark_name(), r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

void Inicializa(int* argc, char** argv) {
    // The table's form, read before Initialize takes the flags away; another
    // format than the console's is left to the library (and the goals
    // figured from times then read no time).
    for (int i = 1; i < *argc; ++i) {
        const std::string a = argv[i];
        if (a == "--benchmark_counters_tabular" || a == "--benchmark_counters_tabular=true") tabular = true;
        if (a.rfind("--benchmark_format=", 0) == 0 && a != "--benchmark_format=console") console = false;
    }
    benchmark::Initialize(argc, argv);
}

void Roda() {
    if (!console) {
        benchmark::RunSpecifiedBenchmarks();
        return;
    }
    // Colour codes go only to a terminal, so output sent to a file or pipe stays plain text.
    int opcoes = isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
    if (tabular) opcoes |= benchmark::ConsoleReporter::OO_Tabular;
    Relator relator(static_cast<benchmark::ConsoleReporter::OutputOptions>(opcoes));
    benchmark::RunSpecifiedBenchmarks(&relator);
}

bool MetaAoFim(std::function<void()> calcula) {
    calculos().push_back(std::move(calcula));
    return true;
}

void AnotaSegundos(const std::string& nomeCompleto, double segundos) {
    tempos().emplace_back(nomeCompleto, segundos);
}

double Segundos(const std::string& nome) {
    // The library appends settings to a name, as in Leitor/iterations:1/real_time. The slash in
    // the prefix lets Leitor match that but not LeitorRapido.
    for (const auto& [n, s] : tempos())
        if (n == nome || n.rfind(nome + "/", 0) == 0) return s;
    return std::numeric_limits<double>::quiet_NaN();
}

void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo) {
    metas()[nome] = Linha{grandeza, valor, sentido, objetivo, {}, {}};
}

void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo, const std::string& piso, const std::string& detalhe) {
    metas()[nome] = Linha{grandeza, valor, sentido, objetivo, piso, detalhe};
}

void ImprimeMetas(const char* programa) {
    // These calls add goals through Meta, so they come before the loop over the goals; clearing
    // the list keeps a second call from running them again.
    for (const auto& calcula : calculos()) calcula();
    calculos().clear();
    std::string nomePrograma = programa ? programa : "";
    const auto barra = nomePrograma.find_last_of('/');
    if (barra != std::string::npos) nomePrograma.erase(0, barra + 1);
    for (const auto& [nome, l] : metas()) {
        // Both comparisons are false for NaN, so such a goal prints as MISSED in either direction.
        const bool cumprida =
            l.sentido == Sentido::AoMenos ? l.valor >= l.objetivo : l.valor <= l.objetivo;
        std::string resto;
        if (!l.piso.empty()) resto += "; floor " + l.piso;
        if (!l.detalhe.empty()) resto += "; " + l.detalhe;
        std::printf("GOAL %s/%s: %s %.3g (goal %s %.3g) %s%s\n", nomePrograma.c_str(), nome.c_str(),
                    l.grandeza.c_str(), l.valor, l.sentido == Sentido::AoMenos ? ">=" : "<=",
                    l.objetivo, cumprida ? "met" : "MISSED", resto.c_str());
    }
    std::fflush(stdout);
}

int RodaOPrograma(int* argc, char** argv) {
    Inicializa(argc, argv);
    Roda();
    benchmark::Shutdown();
    ImprimeMetas(argv[0]);
    // Runs after the goals are printed, since a queued calculation may still use a shared object.
    Encerra();
    // A stop gives 143, the shell's code for SIGTERM, even when SIGINT caused it.
    return Interrompido() ? 128 + 15 : 0;
}

}  // namespace bench
