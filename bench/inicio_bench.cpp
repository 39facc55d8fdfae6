// Each program from its start to its first window, offscreen, in a program
// folder of its own that a first run has already set up (the NCM tool, for
// one, builds its database on an empty folder): the program is started with
// a script (BREVANTON_ROTEIRO, as the tests that run the executables lead
// it) whose one step writes a mark file; once the mark is there the program
// is ended (SIGTERM, its normal closing).
//
// Two figures a program, the median of the runs (their quartiles beside it):
// - "s": the seconds on the wall from the start to the mark. The script's
//   first step runs 50 ms after the script starts, in the event loop, so
//   this bounds the time to the first window from above;
// - "CPU s": the program's CPU time at the mark, its own work to the first
//   window (the clock of /proc, in ticks of 10 ms).
// Goals: the main program within 0.2 s, each side program within 0.15 s.
//
// The NCM tool is also started on an empty program folder, a new one each
// run: its first window is up before it builds its database, so this start
// has the same goal as the one on a folder set up.
//
// The main program is also started with a notes file (afazer.txt) of one
// line of 5 MB in its folder: the start window shows that file in part,
// read-only, without laying it out whole; goal: the first window up within
// a second.
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <map>
#include <memory>
#include <string>

namespace {

struct Medida {
    double parede = 0;
    double cpu = 0;
};

// The CPU seconds of a running process; -1 when it cannot be read.
double CpuDe(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray linha = f.readAll();
    // The fields after the command name, which is between parentheses.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13) return -1;
    return double(campos[11].toLongLong() + campos[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

QTemporaryDir& Pasta(const std::string& programa) {
    static std::map<std::string, std::unique_ptr<QTemporaryDir>> pastas;
    auto& p = pastas[programa];
    if (!p) p = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brevanton-inicio-XXXXXX");
    return *p;
}

// The folder of the main program's starts with a notes file of one line of
// 5 MB; empty when that file cannot be written.
QTemporaryDir* PastaComNotas() {
    QTemporaryDir& pasta = Pasta("Brevanton2 notas");
    QFile f(pasta.filePath(QStringLiteral("afazer.txt")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
    const QByteArray linha = QByteArray(5 * 1024 * 1024, 'n') + "\r\n";
    if (f.write(linha) != linha.size()) return nullptr;
    return &pasta;
}

// One start of the program to its script's mark; false when the program
// ended or gave no mark within 30 s.
bool UmaPartida(const QString& executavel, const QTemporaryDir& pasta, Medida& m) {
    const QString marca = pasta.filePath(QStringLiteral("mostrado"));
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile::remove(marca);
    {
        QFile f(roteiro);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("marca " + marca.toUtf8() + "\n");
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BREVANTON_PASTA_APLICACAO"), pasta.path());
    env.insert(QStringLiteral("BREVANTON_ROTEIRO"), roteiro);
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(executavel, {});
    const bench::FilhoAnotado anotado(p.processId());
    if (!p.waitForStarted(10000)) return false;
    while (!QFile::exists(marca)) {
        if (p.state() != QProcess::Running || t.elapsed() > 30000) {
            p.kill();
            p.waitForFinished(10000);
            return false;
        }
        QThread::usleep(500);
    }
    m.parede = double(t.nsecsElapsed()) / 1e9;
    m.cpu = CpuDe(p.processId());
    p.terminate();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(10000);
    }
    return m.cpu >= 0;
}

// The starts on the folder of a program that a first run (not counted) set
// up, or, with vazia, each on an empty folder of its own.
void Inicio(benchmark::State& state, const char* programa, double objetivo, bool vazia = false,
            bool comNotas = false) {
    const QString executavel = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(programa);
    if (!QFile::exists(executavel)) {
        state.SkipWithError("program not built");
        return;
    }
    QTemporaryDir* propria = nullptr;
    if (comNotas && !(propria = PastaComNotas())) {
        state.SkipWithError("the notes file could not be written");
        return;
    }
    QTemporaryDir& pastaDoPrograma = propria ? *propria : Pasta(programa);
    Medida m;
    if (!vazia && !UmaPartida(executavel, pastaDoPrograma, m)) {
        state.SkipWithError("the program gave no mark");
        return;
    }
    bench::Rodadas parede, cpu;
    for (auto _ : state) {
        if (bench::Parar(state)) return;
        std::unique_ptr<QTemporaryDir> nova;
        if (vazia) nova = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brevanton-inicio-XXXXXX");
        if (!UmaPartida(executavel, vazia ? *nova : pastaDoPrograma, m)) {
            state.SkipWithError("the program gave no mark");
            return;
        }
        parede.Anota(m.parede);
        cpu.Anota(m.cpu);
    }
    state.counters["s"] = parede.Mediana();
    state.counters["CPU_s"] = cpu.Mediana();
    const std::string nome = std::string(programa) + (vazia ? " on an empty folder" : "") +
                             (comNotas ? " with a notes file of one line of 5 MB (first window up within a second)" : "");
    parede.Meta(nome + " s", "s", bench::Sentido::NoMaximo, objetivo);
    cpu.Meta(nome + " CPU s", "s", bench::Sentido::NoMaximo, objetivo);
}

}  // namespace

BENCHMARK_CAPTURE(Inicio, Brevanton2, "Brevanton2", 0.2)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Brevanton2ComNotasDe5MB, "Brevanton2", 1.0, false, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Zelmonte, "Zelmonte", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, ZelmonteNumaPastaVazia, "Zelmonte", 0.15, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Lumarquete, "Lumarquete", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Miraduto, "Miraduto", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Pranchelo, "Pranchelo", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Quindaral, "Quindaral", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Inicio, Sorvanela, "Sorvanela", 0.15)->Iterations(10)->Unit(benchmark::kMillisecond);
