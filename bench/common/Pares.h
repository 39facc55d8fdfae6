#pragma once

// A goal judged on pairs: the product's side and its floor run in turn,
// A B, B A, A B … (the side that goes first changes from pair to pair), each
// pair gives the ratio of the product's time to the floor's, and the goal is
// judged on the median of those ratios. On a loaded machine the same work
// takes half again as long from one second to the next; two sides measured
// seconds apart both see that swing, and the median of many pairs keeps the
// rare pair that one side lost to the noise out of the figure.
//
// Where the processor's counters can be read (perf_event_open), each pair
// also gives the ratio of the instructions the two sides ran, a figure that
// no load on the machine moves.
//
//   const bool kPares = bench::RegistraPares({
//       .meta = "Leitor",
//       .produto = {"Leitor", nullptr, [] { ... }},
//       .piso = {"PasseioConvertido", nullptr, [] { ... }},
//       .objetivo = 1.5,
//   });
#include <functional>
#include <string>
#include <vector>

namespace bench {

enum class Relogio {
    CpuDoProcesso,  // every thread of the process, the embedded engine's too
    Parede,         // the clock on the wall, for work done in another process
};

// One side of a pair: prepara runs before each timed part, outside the clock
// (a fresh copy of a database, an emptied table); mede is the timed part;
// confere, when given, checks after it what it did, outside the clock too.
// Any of them throws std::exception when the side went wrong, which fails
// the goal with the message.
struct Lado {
    std::string nome;
    std::function<void()> prepara;
    std::function<void()> mede;
    std::function<void()> confere;
};

struct Pares {
    std::string meta;
    Lado produto;
    Lado piso;
    // The product's time at most this many times the floor's.
    double objetivo = 1;
    // Counted pairs; one more pair before them warms both sides and is not
    // counted.
    int pares = 9;
    Relogio relogio = Relogio::CpuDoProcesso;
};

struct ResultadoPares {
    int pares = 0;                 // pairs counted
    double mediana = 0, q1 = 0, q3 = 0;
    double instrucoes = 0;         // median ratio of instructions; NaN without counters
    double sProduto = 0, sPiso = 0;  // median seconds of each side
    std::string erro;              // empty when every side ran
    bool interrompido = false;     // stopped by a signal before the last pair
};

// Runs the pairs, prints their figures and sets the goal's line (Meta) from
// the median.
ResultadoPares MedeEmPares(const Pares& p);

// Registers a benchmark case named after the goal that runs MedeEmPares once
// and shows its figures as counters. Returns true, for a registration at
// namespace scope.
bool RegistraPares(Pares p);

// Registers, like RegistraPares, a case whose goal is the product's median
// seconds over the pairs at most limite (the goal line MedeEmPares sets is
// replaced by that one); the ratio to the floor is said beside it.
bool RegistraLimite(Pares p, double limite);

// The quartile q (0.25, 0.5, 0.75) of the values, interpolated between the
// two nearest; NaN of none.
double Quartil(std::vector<double> valores, double q);

// SIGTERM and SIGINT stop the run: pairs stop being started, the goals
// measured so far are printed, and the program ends. A benchmark of its own
// loop checks Interrompido between its rounds; one that does not is ended a
// few seconds after the signal.
//
// It also gives the run a temporary folder of its own (TMPDIR names it for
// this program and every program it starts) that goes at the end, also when
// the program is ended after the signal; a process the benchmark starts is
// noted with AnotaFilho and forgotten with EsqueceFilho once it has ended,
// so that such an end kills it too.
void InstalaInterrupcao();
bool Interrompido();
void AnotaFilho(long long pid);
void EsqueceFilho(long long pid);

// A started process noted for as long as this lives.
class FilhoAnotado {
public:
    explicit FilhoAnotado(long long pid) : pid_(pid) { AnotaFilho(pid); }
    ~FilhoAnotado() { EsqueceFilho(pid_); }
    FilhoAnotado(const FilhoAnotado&) = delete;
    FilhoAnotado& operator=(const FilhoAnotado&) = delete;

private:
    long long pid_;
};

}  // namespace bench
