#pragma once

// The one line each benchmark prints of every goal it measures, after its own
// table: what was measured, the figure, the goal and whether it was met, so
// that one run of every benchmark reads as a table of goals met and missed.
//
//   GOAL importaos_bench/ImportaOs: ratio 0.83 (goal >= 0.80) met
//   GOAL danfeleitor_bench/Leitor: time x 1.21 (goal <= 1.5) met; floor PasseioConvertido; pairs 9, ...
//
// A benchmark calls Meta once per goal, with the figure of its last run of
// that case (a later call for the same name replaces an earlier one). A
// figure that is NaN (the case failed) leaves the goal missed.
#include <functional>
#include <string>

namespace bench {

enum class Sentido { AoMenos, NoMaximo };  // figure >= goal, figure <= goal

void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo);
// The same, with what the figure was measured against (the floor's case)
// and a few words on how (pairs, quartiles), printed after the verdict.
void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo, const std::string& piso, const std::string& detalhe);

// A goal figured from the times of the program's benchmarks, once all of
// them ran: calcula is called by ImprimeMetas before it prints, and calls
// Meta. Returns true, so that a file can register one at namespace scope:
//   const bool metas = bench::MetaAoFim([] { ... });
bool MetaAoFim(std::function<void()> calcula);

// The mean seconds of one iteration of the first benchmark whose name is
// nome or starts with nome + "/" (the time the table shows: real time, or
// the manual time of a benchmark that sets its own); NaN when none ran or it
// failed, which leaves its goal missed.
double Segundos(const std::string& nome);
// Called by the reporter for every run (iteration runs only).
void AnotaSegundos(const std::string& nomeCompleto, double segundos);

// Google Benchmark's flags taken from the command line (Initialize), and
// every benchmark run with the console table as the flags ask for, each
// run's time kept for Segundos. A main of a benchmark's own calls both, then
// ImprimeMetas.
void Inicializa(int* argc, char** argv);
void Roda();

// Prints every goal line; called by main after the benchmarks ran.
void ImprimeMetas(const char* programa);

// What a benchmark's main does once its application object is made: the
// flags taken, every benchmark run, the goals printed, what the benchmarks
// built destroyed; the program's exit code (a run stopped by a signal ends
// as the signal would have ended it).
int RodaOPrograma(int* argc, char** argv);

}  // namespace bench
