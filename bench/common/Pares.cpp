#include "Pares.h"

#include "Meta.h"

#include <benchmark/benchmark.h>

#include <firebird/Interface.h>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace bench {
namespace {

volatile std::sig_atomic_t interrompido = 0;

// The folder every temporary file of this run goes in (TMPDIR points at it
// from the start, for this program and the programs it starts), and the
// processes it started that are still running: what the deadline after a
// signal removes and ends, since the program's own clean-up does not run
// then. Kept in plain storage, for the signal handler.
char raiz[4096] = {};
bool donoDaRaiz = false;
constexpr int kMaxFilhos = 64;
volatile pid_t filhos[kMaxFilhos] = {};

// Seconds the program still runs after the signal: enough for a side to
// end and the goals to be printed, no more.
constexpr unsigned kSegundosAposSinal = 5;

void AoSinal(int) {
    interrompido = 1;
    alarm(kSegundosAposSinal);
}

// Only async-signal-safe calls: the children are killed and reaped, the
// run's folder removed by rm in a process of its own.
void AoFimDoPrazo(int) {
    static const char texto[] = "\nstopped by a signal before the run ended: the goals measured are not printed\n";
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, texto, sizeof texto - 1);
    for (int i = 0; i < kMaxFilhos; ++i)
        if (const pid_t f = filhos[i]; f > 0) {
            kill(f, SIGKILL);
            waitpid(f, nullptr, 0);
        }
    if (donoDaRaiz && raiz[0]) {
        const pid_t rm = fork();
        if (rm == 0) {
            char* const args[] = {const_cast<char*>("rm"), const_cast<char*>("-rf"), raiz, nullptr};
            execv("/bin/rm", args);
            _exit(127);
        }
        if (rm > 0) waitpid(rm, nullptr, 0);
    }
    _exit(128 + SIGTERM);
}

// The run's own temporary folder, made by the first program of the run; a
// program it starts finds TMPDIR set to it already and makes none.
void CriaRaiz() {
    const char* herdada = std::getenv("BREVANTON_BENCH_RAIZ");
    if (herdada && *herdada) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string modelo = std::string(tmp && *tmp ? tmp : "/tmp") + "/brevanton-bench-run-XXXXXX";
    if (modelo.size() >= sizeof raiz) return;
    std::vector<char> b(modelo.begin(), modelo.end());
    b.push_back('\0');
    if (!mkdtemp(b.data())) return;
    // Passable as the folder it is in, for a server that opens a case's
    // database in it; each case's own folder keeps its own rights.
    chmod(b.data(), 0755);
    std::memcpy(raiz, b.data(), b.size());
    donoDaRaiz = true;
    setenv("BREVANTON_BENCH_RAIZ", raiz, 1);
    setenv("TMPDIR", raiz, 1);
    // What an ordinary end leaves in it (a database a case kept open) goes too.
    std::atexit([] {
        std::error_code e;
        std::filesystem::remove_all(raiz, e);
    });
}

// The engine's client library takes SIGTERM and SIGINT at its first
// attachment, and shuts down every attachment on them: the side that runs
// fails, the program's exit crashes. An attachment that fails at once, made
// here when the library is in the program, has it take them now, so that the
// handlers set after it are the ones that stay.
void EngineTomaOsSinais() {
    using Mestre = void* (*)();
    auto* mestre = reinterpret_cast<Mestre>(dlsym(RTLD_DEFAULT, "fb_get_master_interface"));
    if (!mestre) return;
    auto* m = static_cast<Firebird::IMaster*>(mestre());
    Firebird::IStatus* st = m->getStatus();
    Firebird::CheckStatusWrapper w(st);
    Firebird::IProvider* p = m->getDispatcher();
    Firebird::IAttachment* a = p->attachDatabase(&w, "/nonexistent-folder-of-benchmarks/none.fdb", 0, nullptr);
    if (a) a->detach(&w);
    p->release();
    st->dispose();
}

double Agora(Relogio r) {
    timespec t{};
    clock_gettime(r == Relogio::CpuDoProcesso ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The user-space instructions of this thread and of the threads it starts
// after the counter opened; the counter is opened once, at the first pair.
// Machines that refuse the counter (a container, a virtual machine without
// the hardware events) give NaN and the pairs go on without it.
class Instrucoes {
public:
    Instrucoes() {
        perf_event_attr a{};
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        a.inherit = 1;
        fd_ = int(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }
    ~Instrucoes() {
        if (fd_ >= 0) close(fd_);
    }
    Instrucoes(const Instrucoes&) = delete;
    Instrucoes& operator=(const Instrucoes&) = delete;

    double Le() const {
        uint64_t v = 0;
        if (fd_ < 0 || read(fd_, &v, sizeof v) != ssize_t(sizeof v)) return std::numeric_limits<double>::quiet_NaN();
        return double(v);
    }

private:
    int fd_ = -1;
};

Instrucoes& Contador() {
    static Instrucoes c;
    return c;
}

struct Medida {
    double segundos, instrucoes;
};

Medida Mede(const Lado& l, Relogio r) {
    if (l.prepara) l.prepara();
    const double i0 = Contador().Le();
    const double t0 = Agora(r);
    l.mede();
    const double t1 = Agora(r);
    const double i1 = Contador().Le();
    if (l.confere) l.confere();
    return {t1 - t0, i1 - i0};
}

std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3g", v);
    return b;
}

}  // namespace

void AnotaFilho(long long pid) {
    if (pid <= 0) return;
    for (int i = 0; i < kMaxFilhos; ++i)
        if (filhos[i] == 0) {
            filhos[i] = pid_t(pid);
            return;
        }
}

void EsqueceFilho(long long pid) {
    for (int i = 0; i < kMaxFilhos; ++i)
        if (filhos[i] == pid_t(pid)) filhos[i] = 0;
}

void InstalaInterrupcao() {
    CriaRaiz();
    EngineTomaOsSinais();
    struct sigaction s {};
    s.sa_handler = AoSinal;
    sigemptyset(&s.sa_mask);
    sigaction(SIGTERM, &s, nullptr);
    sigaction(SIGINT, &s, nullptr);
    struct sigaction f {};
    f.sa_handler = AoFimDoPrazo;
    sigemptyset(&f.sa_mask);
    sigaction(SIGALRM, &f, nullptr);
    // Threads started later (the engine's) inherit the counter opened now.
    Contador();
}

bool Interrompido() { return interrompido != 0; }

double Quartil(std::vector<double> v, double q) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }), v.end());
    if (v.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const auto baixo = std::size_t(std::floor(pos));
    const auto alto = std::min(baixo + 1, v.size() - 1);
    return v[baixo] + (pos - double(baixo)) * (v[alto] - v[baixo]);
}

ResultadoPares MedeEmPares(const Pares& p) {
    ResultadoPares r;
    std::vector<double> razoes, instrucoes, sProduto, sPiso;
    try {
        for (int i = 0; i <= p.pares && !Interrompido(); ++i) {
            // The pair before the counted ones warms both sides; then the
            // side that goes first changes every pair.
            Medida a{}, b{};
            if (i % 2 == 0) {
                a = Mede(p.produto, p.relogio);
                if (Interrompido()) break;
                b = Mede(p.piso, p.relogio);
            } else {
                b = Mede(p.piso, p.relogio);
                if (Interrompido()) break;
                a = Mede(p.produto, p.relogio);
            }
            if (i == 0) continue;
            razoes.push_back(b.segundos > 0 ? a.segundos / b.segundos : std::numeric_limits<double>::quiet_NaN());
            instrucoes.push_back(b.instrucoes > 0 ? a.instrucoes / b.instrucoes : std::numeric_limits<double>::quiet_NaN());
            sProduto.push_back(a.segundos);
            sPiso.push_back(b.segundos);
        }
    } catch (const std::exception& e) {
        r.erro = e.what();
    }
    r.pares = int(razoes.size());
    r.interrompido = Interrompido() && r.pares < p.pares;
    r.mediana = Quartil(razoes, 0.5);
    r.q1 = Quartil(razoes, 0.25);
    r.q3 = Quartil(razoes, 0.75);
    r.instrucoes = Quartil(instrucoes, 0.5);
    r.sProduto = Quartil(sProduto, 0.5);
    r.sPiso = Quartil(sPiso, 0.5);

    std::string detalhe = "pairs " + std::to_string(r.pares) + ", quartiles " + Numero(r.q1) + "-" + Numero(r.q3) +
                          ", seconds " + Numero(r.sProduto) + " / " + Numero(r.sPiso);
    if (!std::isnan(r.instrucoes)) detalhe += ", instructions x " + Numero(r.instrucoes);
    if (r.interrompido) detalhe += ", stopped by a signal";
    if (!r.erro.empty()) detalhe += ", failed: " + r.erro;
    // A side that failed, or a run stopped before its pairs, leaves no
    // figure to judge: the goal is missed.
    const double figura = r.erro.empty() && !r.interrompido ? r.mediana : std::numeric_limits<double>::quiet_NaN();
    Meta(p.meta, "time x", figura, Sentido::NoMaximo, p.objetivo, p.piso.nome, detalhe);
    return r;
}

namespace {

// The case failed by a side's error or a stop, and the pairs' figures as its
// counters.
void MostraResultado(benchmark::State& state, const ResultadoPares& r) {
    if (!r.erro.empty()) state.SkipWithError(r.erro.c_str());
    else if (r.interrompido) state.SkipWithError("stopped by a signal");
    state.counters["pairs"] = r.pares;
    state.counters["median x"] = r.mediana;
    state.counters["product s"] = r.sProduto;
    state.counters["floor s"] = r.sPiso;
}

}  // namespace

bool RegistraPares(Pares p) {
    const std::string nome = p.meta;
    benchmark::RegisterBenchmark(nome.c_str(), [p = std::move(p)](benchmark::State& state) {
        ResultadoPares r;
        for (auto _ : state) r = MedeEmPares(p);
        MostraResultado(state, r);
        state.counters["q1 x"] = r.q1;
        state.counters["q3 x"] = r.q3;
        if (!std::isnan(r.instrucoes)) state.counters["instr x"] = r.instrucoes;
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    return true;
}

bool RegistraLimite(Pares p, double limite) {
    const std::string nome = p.meta;
    benchmark::RegisterBenchmark(nome.c_str(), [p = std::move(p), limite](benchmark::State& state) {
        ResultadoPares r;
        for (auto _ : state) r = MedeEmPares(p);
        std::string detalhe = "pairs " + std::to_string(r.pares) + ", x " + Numero(r.mediana) + " the floor (quartiles " +
                              Numero(r.q1) + "-" + Numero(r.q3) + "), floor seconds " + Numero(r.sPiso);
        if (r.interrompido) detalhe += ", stopped by a signal";
        if (!r.erro.empty()) detalhe += ", failed: " + r.erro;
        const double figura = r.erro.empty() && !r.interrompido ? r.sProduto : std::numeric_limits<double>::quiet_NaN();
        Meta(p.meta, "seconds", figura, Sentido::NoMaximo, limite, p.piso.nome, detalhe);
        MostraResultado(state, r);
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    return true;
}

}  // namespace bench
