#pragma once

// The one line each benchmark prints of every goal it measures, after its own
// table: what was measured, the figure, the goal and whether it was met, so
// that one run of every benchmark reads as a table of goals met and missed.
//
//   GOAL importaos_bench/ImportaOs: ratio 0.83 (goal >= 0.80) met
//
// A benchmark calls Meta once per goal, with the figure of its last run of
// that case (a later call for the same name replaces an earlier one).
#include <string>

namespace bench {

enum class Sentido { AoMenos, NoMaximo };  // figure >= goal, figure <= goal

void Meta(const std::string& nome, const std::string& grandeza, double valor, Sentido sentido,
          double objetivo);

// Prints every goal line; called by main after the benchmarks ran.
void ImprimeMetas(const char* programa);

}  // namespace bench
