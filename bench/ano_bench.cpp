// A wholesaler's year (AnoAtacadista.h: kNotasPadrao NF-e of 10 items by
// default, BREVANTON_BENCH_NOTAS_ANO to change it) generated as files and
// taken through the program in the auditor's order (PercursoAno.h): the
// company and its audit, the NF-e import, the stored texts, the SINTEGRA
// file, both transfers, the year's ECF dump imported and transferred, the
// stock survey, the anticipation summaries, the ICMS apportionment month by
// month (its lines and its balance's debits) and for the year, the
// indication grid, the printed stock summary and a DANFE batch.
//
// Each step runs in a process of its own, as the program is started again
// between the auditor's steps, on BREVANTON_BENCH_NUCLEOS cores (4 unless
// set; 0 leaves the machine's). Each prints its time, the peak of resident
// memory, the bytes written to the disk, the peak of the engine's temporary
// files and the audit database's size after it; then the seconds its
// process took to open the audit before the step, and the back versions of
// records the step left in the audit (the engine's statistics, read by
// fbsvcmgr once the process has ended: the next process to read those pages
// collects them, in its own time and writes). Beside the bytes written
// (write_bytes) each step prints the bytes it handed to write calls
// (wchar): the disk gets no more file data than the smaller of the two, and
// on a kernel whose page cache keeps files in large folios write_bytes
// counts a whole folio for each page written into a clean one
// (PercursoAno.h), so the year's bound is also given from the smaller of
// each step's two figures. Then what the disk itself was given while the
// step ran (its block device's count of sectors written, every dirty page
// flushed before and after): the machine's writes to that disk, so the
// figure is the step's own on a quiet machine.
//
// Every step of two seconds or more is then run again on the store as it
// was before it, killed (SIGKILL) at half its time, and run once more: the
// totals that step gives (of the store, or of the files it read) are held
// against those of its whole run, and the time of the run after the kill
// against the whole run's. The year goes on from the store the kill and
// the second run left (BREVANTON_BENCH_ANO_MATA=0 leaves the kills out;
// BREVANTON_BENCH_ANO_PASSOS keeps the year to the steps it names).
//
// The projection: a smaller year (a fourth of the notes unless
// BREVANTON_BENCH_NOTAS_ANO_MENOR says; 1,000,000 items beside a year of
// 4,000,000) is run first, step by step alike; from the two sizes each
// step's time grows as the notes to a power (never taken below 1), which
// carries it to a year of 5,000,000 items; the company's registration is
// taken as it is. From the same two runs, each step's peak of resident
// memory and its growth per million items (goal: none above 30 MB), and the
// cash book's levels as its window opens them, a day, a month's days, a
// month's rows and the year's rows (goal: model 1's day within 1.3 times
// the same day of the smaller year).
//
// Then the year's totals as the program gives them beside the same totals
// summed from the files by code of their own, each marked "=" when equal.
// A figure the program computes without some notes says which: the entry
// notes from a state with no route into the home state have no confirmed
// entry date, and the notes that arrive after 31 December fall in the next
// year. Goals: no figure unequal; the year's bytes written at most five
// times its audit database; every repeat after a kill with the totals of a
// whole run and within 1.2 times its time; at 5,000,000 items on the cores
// given, no step over 15 minutes and the year within 1.5 hours; the lists of
// the notes left out beside the views: no reading of the cash book's over 2
// seconds, the cash book's lists of the year at most 1.2 times the notes'
// ratio to the smaller year's, and the apportionment's and the grid's lists adding at most a
// tenth to their views' time.
#include "common/AnoAtacadista.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "common/PercursoAno.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using anoatacadista::Reais;

// The bench's folder: the parent's own, which the steps' processes are told.
QString Raiz() {
    if (qEnvironmentVariableIsSet("BREVANTON_ANO_BENCH")) return qEnvironmentVariable("BREVANTON_ANO_BENCH");
    static QTemporaryDir d(QDir::tempPath() + QStringLiteral("/brevanton-bench-ano-XXXXXX"));
    return d.path();
}

QString Temporarios() { return Raiz() + QStringLiteral("/tmp"); }

// The ECF coupons of a year of so many notes: one for every five notes.
int CuponsEcf(int notas) { return std::max(10, notas / 5); }

int Notas() {
    const QByteArray v = qgetenv("BREVANTON_BENCH_NOTAS_ANO");
    return v.isEmpty() ? anoatacadista::kNotasPadrao : std::max(10, v.toInt());
}

// The smaller year's notes (BREVANTON_BENCH_NOTAS_ANO_MENOR), a fourth of
// the year's unless set: 1,000,000 items beside a year of 4,000,000.
int NotasMenor(int notas) {
    const QByteArray v = qgetenv("BREVANTON_BENCH_NOTAS_ANO_MENOR");
    return std::min(notas, v.isEmpty() ? std::max(10, notas / 4) : std::max(10, v.toInt()));
}

// The items of the year the projection carries the times to.
constexpr double kItensProjetados = 5e6;
// A step shorter than this is not killed: half of it is the program's start.
constexpr double kMinimoParaMatar = 2.0;

double Mb(int64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// The cores the bench keeps to: the first n of those it may use.
int FixaNucleos() {
    const QByteArray v = qgetenv("BREVANTON_BENCH_NUCLEOS");
    const int pedidos = v.isEmpty() ? 4 : v.toInt();
    cpu_set_t atual;
    CPU_ZERO(&atual);
    if (sched_getaffinity(0, sizeof atual, &atual) != 0) return 0;
    const int disponiveis = CPU_COUNT(&atual);
    if (pedidos <= 0 || pedidos >= disponiveis) return disponiveis;
    cpu_set_t novo;
    CPU_ZERO(&novo);
    int postos = 0;
    for (int c = 0; c < CPU_SETSIZE && postos < pedidos; ++c)
        if (CPU_ISSET(c, &atual)) {
            CPU_SET(c, &novo);
            ++postos;
        }
    return sched_setaffinity(0, sizeof novo, &novo) == 0 ? postos : disponiveis;
}

// The bytes the disk holding the folder has been given since it started,
// from its block device's count of sectors written (the whole machine's
// writes to it: the figure holds on a quiet machine); -1 when unknown.
int64_t BytesNoDisco(const QString& pasta) {
    struct stat st {};
    if (::stat(pasta.toLocal8Bit().constData(), &st) != 0) return -1;
    QFile f(QStringLiteral("/sys/dev/block/%1:%2/stat").arg(major(st.st_dev)).arg(minor(st.st_dev)));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QStringList campos = QString::fromLatin1(f.readAll()).simplified().split(QLatin1Char(' '));
    return campos.size() > 6 ? campos.at(6).toLongLong() * 512 : -1;
}

// The year's ECF dump, told to the steps' processes as they inherit the
// bench's environment; empty when there is none.
QString ArquivoEcf() { return qEnvironmentVariable("BREVANTON_ANO_ECF"); }

// The back versions the audit database holds, as the engine's statistics
// count them (fbsvcmgr's record versions, the embedded engine reading the
// file): whoever next reads their pages pays for collecting them.
struct Versoes {
    int64_t total = -1;  // -1: the statistics could not be read
    QString tabela;      // the table holding the most, and how many
    int64_t naTabela = 0;
};

Versoes VersoesAtras(const QString& arquivo) {
    Versoes v;
    if (arquivo.isEmpty()) return v;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("fbsvcmgr"), {QStringLiteral("service_mgr"), QStringLiteral("user"), QStringLiteral("SYSDBA"),
                                         QStringLiteral("password"), QStringLiteral("masterkey"),
                                         QStringLiteral("action_db_stats"), QStringLiteral("dbname"), arquivo,
                                         QStringLiteral("sts_record_versions")});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return v;
    static const QRegularExpression tabela(QStringLiteral("^(\\S+) \\(\\d+\\)"));
    static const QRegularExpression versoes(QStringLiteral("total versions: (\\d+)"));
    QString atual;
    v.total = 0;
    for (const QString& l : QString::fromLocal8Bit(p.readAll()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = tabela.match(l); m.hasMatch()) atual = m.captured(1);
        if (const QRegularExpressionMatch m = versoes.match(l); m.hasMatch()) {
            const int64_t n = m.captured(1).toLongLong();
            v.total += n;
            if (n > v.naTabela) {
                v.naTabela = n;
                v.tabela = atual;
            }
        }
    }
    return v;
}

// ---- A step in a process of its own

struct Filho {
    QString passo, raiz, sinal, saida;
    QStringList pastas;
    QString sintegra;
};

// The child's side: the step run on the folder, its measure and figures
// written to the file asked for.
int RodaPasso() {
    const Filho f{qEnvironmentVariable("BREVANTON_ANO_PASSO"), qEnvironmentVariable("BREVANTON_ANO_RAIZ"),
                  qEnvironmentVariable("BREVANTON_ANO_SINAL"), qEnvironmentVariable("BREVANTON_ANO_SAIDA"),
                  qEnvironmentVariable("BREVANTON_ANO_XML").split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  qEnvironmentVariable("BREVANTON_ANO_SINTEGRA")};
    QStringList linhas;
    int codigo = 0;
    try {
        percursoano::Percurso percurso(f.raiz, Temporarios());
        percursoano::Opcoes o;
        o.soPasso = f.passo;
        o.arquivoEcf = ArquivoEcf();
        o.aoComecar = [&](const QString& nome) {
            if (nome != f.passo) return;
            QFile s(f.sinal);
            if (s.open(QIODevice::WriteOnly)) s.close();
        };
        percurso.Executa(f.pastas, f.sintegra, {}, o);
        for (const percursoano::Medida& m : percurso.medidas) {
            if (m.passo == f.passo) linhas << m.Linhas();
            // The company's step opens the audit in every process: its time
            // is what this process paid to open it.
            if (m.passo == QLatin1String(percursoano::kPassoEmpresa) && f.passo != m.passo)
                linhas << QStringLiteral("abertura=") + QString::number(m.segundos, 'g', 17);
        }
        linhas << QStringLiteral("auditoria=") +
                      QString::fromLatin1(percurso.ArquivoAuditoria().toUtf8().toPercentEncoding());
        linhas << percurso.figuras.Linhas();
    } catch (const std::exception& e) {
        linhas << QStringLiteral("falha=") + QString::fromUtf8(QByteArray(e.what()).toPercentEncoding());
        codigo = 1;
    }
    QFile s(f.saida);
    if (!s.open(QIODevice::WriteOnly)) return 2;
    s.write(linhas.join(QLatin1Char('\n')).toUtf8());
    return codigo;
}

struct Rodada {
    percursoano::Medida medida;
    double abertura = -1;  // seconds the process took to open the audit before the step
    QString auditoria;     // the audit database's file
    Versoes versoes;       // the back versions the step left
    // What reached the disk from the step's start to its end, every dirty
    // page written out before each of the two counts.
    int64_t disco = -1;
    QStringList linhas;  // the child's figures
    bool morto = false;  // killed before it ended
    bool terminouAntes = false;  // asked to be killed, it ended first
    QString falha;
};

// The parent's side: the step run by a child on the folder; killed at
// matarApos seconds into the step's work when that is given.
Rodada Executa(const QString& passo, const QString& raiz, const QStringList& pastas, const QString& sintegra,
               double matarApos = 0) {
    const QString sinal = Raiz() + QStringLiteral("/comecou");
    const QString saida = Raiz() + QStringLiteral("/saida");
    QFile::remove(sinal);
    QFile::remove(saida);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANTON_ANO_BENCH"), Raiz());
    env.insert(QStringLiteral("BREVANTON_ANO_PASSO"), passo);
    env.insert(QStringLiteral("BREVANTON_ANO_RAIZ"), raiz);
    env.insert(QStringLiteral("BREVANTON_ANO_SINAL"), sinal);
    env.insert(QStringLiteral("BREVANTON_ANO_SAIDA"), saida);
    env.insert(QStringLiteral("BREVANTON_ANO_XML"), pastas.join(QLatin1Char('\n')));
    env.insert(QStringLiteral("BREVANTON_ANO_SINTEGRA"), sintegra);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    ::sync();
    const int64_t discoAntes = BytesNoDisco(Raiz());
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForStarted()) throw std::runtime_error("the step's process did not start");
    const bench::FilhoAnotado anotado(p.processId());
    Rodada r;
    if (matarApos > 0) {
        while (!QFile::exists(sinal) && p.state() != QProcess::NotRunning) p.waitForFinished(20);
        QElapsedTimer t;
        t.start();
        while (p.state() != QProcess::NotRunning && double(t.elapsed()) / 1000.0 < matarApos) p.waitForFinished(20);
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(-1);
            r.morto = true;
            return r;
        }
        r.terminouAntes = true;
    }
    p.waitForFinished(-1);
    ::sync();
    const int64_t discoDepois = BytesNoDisco(Raiz());
    if (discoAntes >= 0 && discoDepois >= 0) r.disco = discoDepois - discoAntes;
    QFile s(saida);
    if (!s.open(QIODevice::ReadOnly)) {
        r.falha = QStringLiteral("the step ended (exit %1) without its figures").arg(p.exitCode());
        return r;
    }
    r.linhas = QString::fromUtf8(s.readAll()).split(QLatin1Char('\n'));
    for (const QString& l : r.linhas) {
        if (l.startsWith(QLatin1String("falha=")))
            r.falha = QString::fromUtf8(QByteArray::fromPercentEncoding(l.mid(6).toLatin1()));
        else if (l.startsWith(QLatin1String("abertura=")))
            r.abertura = l.mid(9).toDouble();
        else if (l.startsWith(QLatin1String("auditoria=")))
            r.auditoria = QString::fromUtf8(QByteArray::fromPercentEncoding(l.mid(10).toLatin1()));
    }
    r.medida = percursoano::Medida::DeLinhas(r.linhas);
    r.versoes = VersoesAtras(r.auditoria);
    if (r.falha.isEmpty() && p.exitCode() != 0) r.falha = QStringLiteral("exit %1").arg(p.exitCode());
    return r;
}

void Copia(const QString& de, const QString& para) {
    std::filesystem::remove_all(para.toStdString());
    std::filesystem::copy(de.toStdString(), para.toStdString(), std::filesystem::copy_options::recursive);
}

void Troca(const QString& de, const QString& para) {
    std::filesystem::remove_all(para.toStdString());
    std::filesystem::rename(de.toStdString(), para.toStdString());
}

struct Repeticao {
    QString passo;
    double inteiro = 0, depois = 0;
    bool morto = false;
    QStringList totaisInteiro, totaisDepois;
    bool Iguais() const { return totaisInteiro == totaisDepois; }
};

struct Ano {
    std::vector<percursoano::Medida> medidas;
    std::vector<int64_t> disco;  // each step's whole run, as Rodada::disco
    percursoano::Figuras figuras;
    std::vector<Repeticao> repeticoes;
};

// The year, step by step in children, in the folder raiz; matando: each
// step of kMinimoParaMatar seconds or more also killed and run again.
Ano Percorre(const QString& raiz, const QStringList& pastas, const QString& sintegra, bool matando,
             const std::function<void(const Rodada&)>& aoMedir) {
    Ano ano;
    const QString antes = raiz + QStringLiteral("-antes");
    // BREVANTON_BENCH_ANO_PASSOS, steps' names separated by commas, keeps the
    // year to those steps (and the company's); every step when unset.
    const QStringList so =
        qEnvironmentVariable("BREVANTON_BENCH_ANO_PASSOS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& passo : percursoano::Passos(!sintegra.isEmpty(), !ArquivoEcf().isEmpty())) {
        if (!so.isEmpty() && passo != QLatin1String(percursoano::kPassoEmpresa) && !so.contains(passo)) continue;
        const bool podeMatar = matando && passo != QLatin1String(percursoano::kPassoEmpresa);
        if (podeMatar) Copia(raiz, antes);
        Rodada r = Executa(passo, raiz, pastas, sintegra);
        if (!r.falha.isEmpty())
            throw std::runtime_error(passo.toStdString() + ": " + r.falha.toStdString());
        percursoano::Figuras inteiro;
        inteiro.Junta(r.linhas);
        ano.medidas.push_back(r.medida);
        ano.disco.push_back(r.disco);
        if (aoMedir) aoMedir(r);
        if (podeMatar && r.medida.segundos >= kMinimoParaMatar) {
            Troca(antes, raiz);
            const Rodada morta = Executa(passo, raiz, pastas, sintegra, r.medida.segundos / 2.0);
            Rodada deNovo = Executa(passo, raiz, pastas, sintegra);
            if (!deNovo.falha.isEmpty())
                throw std::runtime_error(passo.toStdString() + " after a kill: " + deNovo.falha.toStdString());
            percursoano::Figuras depois;
            depois.Junta(deNovo.linhas);
            ano.repeticoes.push_back({passo, r.medida.segundos, deNovo.medida.segundos, morta.morto,
                                      inteiro.Totais(passo), depois.Totais(passo)});
            r = deNovo;
        } else if (podeMatar) {
            std::filesystem::remove_all(antes.toStdString());
        }
        // The year takes the step's own figures, and what it said.
        percursoano::Figuras fim;
        fim.Junta(r.linhas);
        ano.figuras.Junta(fim.Totais(passo));
        ano.figuras.erros << fim.erros;
        // A time, not a total: the whole run's or the run after the kill's.
        ano.figuras.caixaPiorMs = std::max(ano.figuras.caixaPiorMs, fim.caixaPiorMs);
        for (int percursoano::Figuras::*ms :
             {&percursoano::Figuras::caixaDiaM1Ms, &percursoano::Figuras::caixaDiaM2Ms,
              &percursoano::Figuras::caixaDiasMesMs, &percursoano::Figuras::caixaMovMesMs,
              &percursoano::Figuras::caixaMovAnoMs})
            ano.figuras.*ms = std::max(ano.figuras.*ms, fim.*ms);
        for (const QString& a : fim.avisos)
            if (a.startsWith(passo + QStringLiteral(": "))) ano.figuras.avisos << a;
        if (!fim.falhaImportacao.isEmpty()) ano.figuras.falhaImportacao = fim.falhaImportacao;
    }
    return ano;
}

// Figures of the last run that differ from the files'.
int diferencas = 0;

void Linha(const char* nome, int64_t programa, int64_t arquivos, bool reais, const char* nota = "") {
    if (programa != arquivos) ++diferencas;
    const std::string p = reais ? Reais(programa) : std::to_string(programa);
    const std::string a = reais ? Reais(arquivos) : std::to_string(arquivos);
    std::printf("  %-46s %18s %s %18s %s\n", nome, p.c_str(), programa == arquivos ? "=" : "!", a.c_str(), nota);
}

void ImprimeMedida(const Rodada& r) {
    const percursoano::Medida& m = r.medida;
    const std::string versoes =
        r.versoes.total < 0 ? std::string("?")
        : r.versoes.total == 0
            ? std::string("0")
            : std::to_string(r.versoes.total) + " (" + std::to_string(r.versoes.naTabela) + " " +
                  r.versoes.tabela.toStdString() + ")";
    std::printf("  %-28s %10.2f %12.1f %12.1f %12.1f %12.1f %12.1f %12.1f %8.2f  %s\n", m.passo.toStdString().c_str(),
                m.segundos, double(m.picoMemoriaKb) / 1024.0, Mb(m.bytesEscritos), Mb(m.bytesEntregues), Mb(r.disco),
                Mb(m.picoTemporarios), Mb(m.tamanhoBanco), r.abertura, versoes.c_str());
    std::fflush(stdout);
}

int nucleos = 0;

void AnoAtacadista(benchmark::State& state) {
    const int notas = Notas();
    const bool matando = qgetenv("BREVANTON_BENCH_ANO_MATA") != "0";
    for (auto _ : state) {
        diferencas = 0;
        try {
            // The smaller year first, for the projection and the growth of
            // each step's memory.
            const int menor = NotasMenor(notas);
            std::map<QString, double> tempoMenor;
            std::map<QString, int64_t> memoriaMenor;
            percursoano::Figuras figurasMenor;
            {
                const std::string pastaXml = (Raiz() + QStringLiteral("/xml-menor")).toStdString();
                anoatacadista::GeraAno(pastaXml, menor);
                const std::string sintegra = anoatacadista::GeraSintegra(pastaXml, menor);
                qputenv("BREVANTON_ANO_ECF", anoatacadista::GeraEcf(pastaXml, CuponsEcf(menor)).c_str());
                std::printf("\na year of %d notes, for the projection, on %d cores\n", menor, nucleos);
                std::fflush(stdout);
                const Ano a = Percorre(Raiz() + QStringLiteral("/ano-menor"),
                                       {QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaEntradas),
                                        QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaSaidas)},
                                       QString::fromStdString(sintegra), false, {});
                for (const percursoano::Medida& m : a.medidas) {
                    tempoMenor[m.passo] = m.segundos;
                    memoriaMenor[m.passo] = m.picoMemoriaKb;
                }
                figurasMenor = a.figuras;
                std::filesystem::remove_all(pastaXml);
                std::filesystem::remove_all((Raiz() + QStringLiteral("/ano-menor")).toStdString());
            }

            const std::string pastaXml = (Raiz() + QStringLiteral("/xml")).toStdString();
            QElapsedTimer relogio;
            relogio.start();
            const std::vector<std::string> arquivos = anoatacadista::GeraAno(pastaXml, notas);
            std::printf("\n%d notes generated in %.1f s\n", notas, double(relogio.elapsed()) / 1000.0);
            relogio.restart();
            const anoatacadista::Totais t = anoatacadista::SomaArquivos(arquivos);
            const std::string sintegra = anoatacadista::GeraSintegra(pastaXml, notas);
            const anoatacadista::Sintegra ts = anoatacadista::SomaSintegra(sintegra);
            const std::string arquivoEcf = anoatacadista::GeraEcf(pastaXml, CuponsEcf(notas));
            qputenv("BREVANTON_ANO_ECF", arquivoEcf.c_str());
            const anoatacadista::Ecf te = anoatacadista::SomaEcf(arquivoEcf);
            // One file in each kUmDanfeEm of each folder, from its first.
            int64_t lote = 0;
            for (const char* pasta : {anoatacadista::kPastaEntradas, anoatacadista::kPastaSaidas}) {
                int64_t n = 0;
                for (const auto& a : std::filesystem::directory_iterator(pastaXml + "/" + pasta))
                    if (a.path().extension() == ".xml") ++n;
                lote += (n + percursoano::kUmDanfeEm - 1) / percursoano::kUmDanfeEm;
            }
            std::printf("files summed apart in %.1f s\n\n", double(relogio.elapsed()) / 1000.0);

            std::printf("  %-28s %10s %12s %12s %12s %12s %12s %12s %8s  %s\n", "step", "seconds", "peak MB",
                        "written MB", "handed MB", "disk MB", "temp MB", "audit MB", "open s", "back versions left");
            const Ano ano = Percorre(Raiz() + QStringLiteral("/ano"),
                                     {QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaEntradas),
                                      QString::fromStdString(pastaXml + "/" + anoatacadista::kPastaSaidas)},
                                     QString::fromStdString(sintegra), matando, ImprimeMedida);
            double total = 0;
            int64_t escritos = 0, entregues = 0, limite = 0, disco = 0;
            for (const int64_t d : ano.disco) disco = d < 0 || disco < 0 ? -1 : disco + d;
            for (const percursoano::Medida& m : ano.medidas) {
                total += m.segundos;
                escritos += m.bytesEscritos;
                entregues += m.bytesEntregues;
                limite += std::min(m.bytesEscritos, m.bytesEntregues);
            }
            const int64_t banco = ano.medidas.empty() ? 0 : ano.medidas.back().tamanhoBanco;
            const auto vezes = [banco](int64_t b) { return banco ? double(b) / double(banco) : NAN; };
            std::printf("  %-28s %10.2f %12s %12.1f %12.1f %12.1f %12s %12.1f\n", "year", total, "", Mb(escritos),
                        Mb(entregues), Mb(disco), "", Mb(banco));
            std::printf("  written %.2f times the audit, handed to write calls %.2f times; the disk got at most "
                        "%.1f MB of file data (the smaller figure of each step), %.2f times the audit; the disk's "
                        "own count of what it was given during the steps: %.2f times the audit\n",
                        vezes(escritos), vezes(entregues), Mb(limite), vezes(limite), disco < 0 ? NAN : vezes(disco));

            // The kills.
            double piorRazao = 0;
            int repeticoesDiferentes = 0;
            if (matando) {
                std::printf("\n  %-28s %10s %10s %8s  %s\n", "killed at half, then again", "whole s", "again s",
                            "ratio", "totals");
                for (const Repeticao& r : ano.repeticoes) {
                    const double razao = r.depois / r.inteiro;
                    piorRazao = std::max(piorRazao, razao);
                    if (!r.Iguais()) ++repeticoesDiferentes;
                    std::printf("  %-28s %10.2f %10.2f %8.2f  %s%s\n", r.passo.toStdString().c_str(), r.inteiro,
                                r.depois, razao, r.Iguais() ? "equal" : "DIFFERENT",
                                r.morto ? "" : " (it ended before the kill)");
                    if (!r.Iguais())
                        std::printf("    whole: %s\n    again: %s\n",
                                    r.totaisInteiro.join(QStringLiteral(", ")).toStdString().c_str(),
                                    r.totaisDepois.join(QStringLiteral(", ")).toStdString().c_str());
                }
            }

            // The projection to 5,000,000 items.
            const double itens = double(notas) * anoatacadista::kItensPorNota;
            const double fator = kItensProjetados / itens;
            const double razaoNotas = std::max(1.0001, double(notas) / double(menor));
            double projetado = 0, piorPasso = 0;
            std::printf("\n  %-28s %10s %10s %9s %14s   (on %d cores, to %.0f items)\n", "projection", "small s",
                        "year s", "exponent", "projected min", nucleos, kItensProjetados);
            for (const percursoano::Medida& m : ano.medidas) {
                const double pequeno = tempoMenor.count(m.passo) ? tempoMenor[m.passo] : NAN;
                const double k = pequeno > 0 && m.segundos > 0 ? std::log(m.segundos / pequeno) / std::log(razaoNotas) : 1.0;
                // The company's registration does not grow with the notes.
                const bool fixo = m.passo == QLatin1String(percursoano::kPassoEmpresa);
                const double p = m.segundos * (fixo ? 1.0 : std::pow(fator, std::max(1.0, k))) / 60.0;
                projetado += p;
                piorPasso = std::max(piorPasso, p);
                std::printf("  %-28s %10.2f %10.2f %9.2f %14.1f\n", m.passo.toStdString().c_str(), pequeno,
                            m.segundos, k, p);
            }
            std::printf("  %-28s %10s %10.2f %9s %14.1f\n", "year", "", total, "", projetado);

            // Each step's peak memory at both sizes and its growth per
            // million items between them.
            const double itensMenor = double(menor) * anoatacadista::kItensPorNota;
            double piorCrescimento = 0;
            QString passoPior;
            std::printf("\n  %-28s %14s %14s %18s   (%.0f and %.0f items)\n", "peak memory", "smaller MB", "year MB",
                        "MB per million", itensMenor, itens);
            for (const percursoano::Medida& m : ano.medidas) {
                const auto it = memoriaMenor.find(m.passo);
                const double pequeno = it == memoriaMenor.end() ? NAN : double(it->second) / 1024.0;
                const double grande = double(m.picoMemoriaKb) / 1024.0;
                const double porMilhao = itens > itensMenor ? (grande - pequeno) / ((itens - itensMenor) / 1e6) : NAN;
                if (porMilhao > piorCrescimento) {
                    piorCrescimento = porMilhao;
                    passoPior = m.passo;
                }
                std::printf("  %-28s %14.1f %14.1f %18.1f\n", m.passo.toStdString().c_str(), pequeno, grande, porMilhao);
            }
            std::printf("  the most growing step: %s, %.1f MB per million items\n", passoPior.toStdString().c_str(),
                        piorCrescimento);
            bench::Meta("Ano/memoria_por_milhao", "MB of peak memory per million items, the most growing step",
                        itens > itensMenor ? piorCrescimento : NAN, bench::Sentido::NoMaximo, 30.0);

            // The cash book's levels at both sizes.
            const percursoano::Figuras& fm = figurasMenor;
            const percursoano::Figuras& fa = ano.figuras;
            std::printf("\n  %-40s %12s %12s %8s\n", "cash book (ms)", "smaller", "year", "ratio");
            const struct {
                const char* nome;
                int percursoano::Figuras::*ms;
            } niveis[] = {{"model 1: a day's rows (15 March)", &percursoano::Figuras::caixaDiaM1Ms},
                          {"model 2: a day's rows (15 March)", &percursoano::Figuras::caixaDiaM2Ms},
                          {"a month's days (March)", &percursoano::Figuras::caixaDiasMesMs},
                          {"a month's rows (March)", &percursoano::Figuras::caixaMovMesMs},
                          {"the year's rows", &percursoano::Figuras::caixaMovAnoMs}};
            for (const auto& n : niveis)
                std::printf("  %-40s %12d %12d %8.2f\n", n.nome, fm.*n.ms, fa.*n.ms,
                            fm.*n.ms > 0 ? double(fa.*n.ms) / double(fm.*n.ms) : NAN);
            std::printf("  rows read: a day %d and %d, a month %d and %d, the year %d and %d\n", fm.caixaLinhasDia,
                        fa.caixaLinhasDia, fm.caixaLinhasMes, fa.caixaLinhasMes, fm.caixaLinhasAno, fa.caixaLinhasAno);
            bench::Meta("Ano/caixa_dia", "model 1's day, the year / the smaller year",
                        fm.caixaDiaM1Ms > 0 ? double(fa.caixaDiaM1Ms) / double(fm.caixaDiaM1Ms) : NAN,
                        bench::Sentido::NoMaximo, 1.3);

            const percursoano::Figuras& f = ano.figuras;
            const anoatacadista::Soma noAno = t.EntradasNoAno();
            std::printf("\n  %-46s %18s   %18s\n", "figure", "program", "files");
            Linha("notes in the store", f.notasNoArmazem, t.arquivos, false);
            Linha("texts stored", f.textosNoArmazem, t.arquivos, false);
            Linha("SINTEGRA lines", f.sintegraLinhas, ts.linhas, false);
            Linha("SINTEGRA records 50", f.sintegra50, ts.registros50, false);
            Linha("SINTEGRA records 54", f.sintegra54, ts.registros54, false);
            Linha("SINTEGRA records 75", f.sintegra75, ts.registros75, false);
            Linha("SINTEGRA records 50: value", f.sintegraValor50, ts.valor50, true);
            Linha("SINTEGRA records 50: ICMS", f.sintegraIcms50, ts.icms50, true);
            Linha("SINTEGRA records 54: value", f.sintegraValor54, ts.valor54, true);
            Linha("entry notes transferred", f.entNotasNoBanco, t.entradas.notas, false);
            Linha("entry items transferred", f.entItensNoBanco, t.entradas.itens, false);
            Linha("entry notes without a confirmed date", f.entSemData, t.semRota.notas, false,
                  "(files: the notes from AC)");
            Linha("output notes transferred", f.saiNotasNoBanco, t.saidas.notas, false);
            Linha("output items transferred", f.saiItensNoBanco, t.saidas.itens, false);
            Linha("survey: quantity in", f.estoqueQtdEntradas, noAno.qtd, false,
                  "(files: without AC and the late notes)");
            // The coupons' quantities are in thousandths.
            Linha("survey: quantity out", f.estoqueQtdSaidas, t.saidas.qtd + te.qtdItens * 10, false,
                  "(files: the output notes and the ECF coupons)");
            Linha("partial anticipation, form 1, every year", f.antParcial1, t.antParcialDiferenca, true,
                  "(files: every entry from another state)");
            Linha("partial anticipation, form 2, every year", f.antParcial2, t.antParcialDebitoMenosCredito, true,
                  "(files: every entry from another state)");
            Linha("partial anticipation, form 1, the year", f.antParcial1Ano, t.antParcialDiferenca, true,
                  "(files: every entry from another state)");
            Linha("apportionment: entries' value", f.apuVcEntradas, noAno.vprod, true,
                  "(files: without AC and the late notes)");
            Linha("apportionment: credits", f.apuCreditos, noAno.vicms, true,
                  "(files: without AC and the late notes)");
            Linha("apportionment: entry notes it says lack a date", f.apuEntSemData, t.semRota.notas, false,
                  "(files: the notes from AC)");
            Linha("apportionment: exits' value", f.apuVcSaidas, t.saidas.vprod, true);
            Linha("apportionment: debits", f.apuDebitos, t.saidas.vicms, true);
            Linha("apportionment: debits of its balance (DEB_SAI)", f.apuDebSai, t.saidas.vicms, true);
            Linha("yearly apportionment: credits", f.anualCreditos, noAno.vicms, true,
                  "(files: without AC and the late notes)");
            Linha("yearly apportionment: exits' value", f.anualVcSaidas, t.saidas.vprod, true);
            Linha("yearly apportionment: debits", f.anualDebitos, t.saidas.vicms, true);
            const anoatacadista::Soma& indicadas = t.deOutroEstadoNoAno;
            Linha("indication grid: items", f.indLinhas, indicadas.itens, false,
                  "(files: from other states, without AC and the late notes)");
            Linha("indication grid: value", f.indValor, indicadas.vprod, true,
                  "(files: from other states, without AC and the late notes)");
            const int64_t foraDoAno = t.semRota.notas + t.aposAno.notas;
            Linha("apportionment: entry notes named left out", f.apuForaExercicio, foraDoAno, false,
                  "(files: the notes from AC and the late notes)");
            Linha("indication grid: notes named left out", f.indFora, t.semRota.notas + t.aposAnoDeOutroEstado.notas,
                  false, "(files: the notes from AC and the late notes from other states)");
            Linha("cash book, model 2: notes named left out", f.caixaForaAno, foraDoAno, false,
                  "(files: the notes from AC and the late notes)");
            std::printf("  %-46s %18d   (rows of the survey: %d)\n", "stock summary printed: pages", f.estoqueRelPaginas,
                        f.estoqueLinhas);
            if (f.estoqueRelPaginas < 1) ++diferencas;
            Linha("ECF lines read", f.ecfLinhasLidas, te.linhas, false);
            Linha("ECF lines stored", f.ecfGravadas, te.linhas, false);
            Linha("ECF coupons in the store", f.ecfCuponsNoArmazem, te.cupons, false);
            Linha("ECF items in the store", f.ecfItensNoArmazem, te.itens, false);
            Linha("ECFs registered", f.ecfEquipamentos, 1, false);
            Linha("ECF coupons transferred", f.ecfCuponsNoBanco, te.cupons, false);
            Linha("ECF items transferred", f.ecfItensNoBanco, te.itens, false);
            Linha("ECF items' net value", f.ecfValorItens, te.totalItens, true);
            Linha("DANFE batch: files given", f.danfeArquivos, lote, false,
                  "(files: one in each 50 of each folder)");
            Linha("DANFE batch: PDF files written", f.danfePdfs, lote, false);
            std::printf("  %-46s %18d\n", "DANFE batch: pages", f.danfePaginas);
            std::printf("  entries in the files: %lld notes, %s of goods, %s of ICMS; from AC: %lld notes, %s of ICMS; "
                        "arriving after the year: %lld notes, %s of ICMS\n",
                        static_cast<long long>(t.entradas.notas), Reais(t.entradas.vprod).c_str(),
                        Reais(t.entradas.vicms).c_str(), static_cast<long long>(t.semRota.notas),
                        Reais(t.semRota.vicms).c_str(), static_cast<long long>(t.aposAno.notas),
                        Reais(t.aposAno.vicms).c_str());
            for (const QString& a : f.avisos) std::printf("  shown: %s\n", a.left(400).toStdString().c_str());
            for (const QString& erro : f.erros.mid(0, 5)) std::printf("  error: %s\n", erro.toStdString().c_str());
            std::printf("  SINTEGRA: %s\n", f.sintegraSituacao.toStdString().c_str());
            if (!f.falhaImportacao.isEmpty()) std::printf("  import: %s\n", f.falhaImportacao.toStdString().c_str());
            bench::Meta("Ano/totais", "figures unequal", double(diferencas), bench::Sentido::NoMaximo, 0);
            bench::Meta("Ano/escrita", "written / audit", vezes(escritos), bench::Sentido::NoMaximo, 5.0);
            bench::Meta("Ano/escrita_limite", "at most written / audit", vezes(limite), bench::Sentido::NoMaximo, 5.0);
            bench::Meta("Ano/escrita_disco", "the disk's writes / audit", disco < 0 ? NAN : vezes(disco),
                        bench::Sentido::NoMaximo, 5.0);
            bench::Meta("Ano/projecao", "projected minutes of the year", projetado, bench::Sentido::NoMaximo, 90.0);
            bench::Meta("Ano/projecao_passo", "projected minutes of the longest step", piorPasso,
                        bench::Sentido::NoMaximo, 15.0);
            // The left-out lists beside the views: the cash book's longest
            // reading, its growth between the two sizes, and what the
            // apportionment's and the grid's lists add to their views.
            const auto segundos = [&](const char* passo) {
                for (const percursoano::Medida& m : ano.medidas)
                    if (m.passo == QString::fromUtf8(passo)) return m.segundos;
                return double(NAN);
            };
            const auto doMenor = [&](const char* passo) {
                const auto it = tempoMenor.find(QString::fromUtf8(passo));
                return it == tempoMenor.end() ? double(NAN) : it->second;
            };
            const double caixa = segundos("notas fora do caixa"), caixaMenor = doMenor("notas fora do caixa");
            const double caixaRazao = caixa / caixaMenor;
            const double apuracao = segundos("apuração do ICMS"), grade = segundos("grade de indicação");
            const double apuracaoRazao = (apuracao + segundos("notas fora da apuração")) / apuracao;
            const double gradeRazao = (grade + segundos("notas fora da grade")) / grade;
            std::printf("\n  left-out lists: the cash book's (models 1 and 2, the year and each month) %.2f s at %d "
                        "entry notes, %.2f s at the smaller year, ratio %.2f (the longest reading %.2f s); the "
                        "apportionment %.2f s, %.2f s with its lists (x %.2f); the grid %.2f s, %.2f s with its list "
                        "(x %.2f)\n",
                        caixa, int(t.entradas.notas), caixaMenor, caixaRazao, f.caixaPiorMs / 1000.0, apuracao,
                        apuracao * apuracaoRazao, apuracaoRazao, grade, grade * gradeRazao, gradeRazao);
            bench::Meta("Ano/caixa_notas_fora", "seconds of the cash book's longest left-out reading",
                        f.caixaPiorMs / 1000.0, bench::Sentido::NoMaximo, 2.0);
            // Linear in the notes within a fifth of margin.
            bench::Meta("Ano/caixa_notas_fora_razao", "cash book's left-out lists, year / the smaller year", caixaRazao,
                        bench::Sentido::NoMaximo, 1.2 * razaoNotas);
            bench::Meta("Ano/apuracao_notas_fora", "apportionment with its lists / without", apuracaoRazao,
                        bench::Sentido::NoMaximo, 1.1);
            bench::Meta("Ano/grade_notas_fora", "grid with its list / without", gradeRazao, bench::Sentido::NoMaximo,
                        1.1);
            if (matando && ano.repeticoes.empty())
                std::printf("  no step lasted the %.0f s a kill at half needs\n", kMinimoParaMatar);
            // No step killed: no figure, the goal missed.
            if (ano.repeticoes.empty()) piorRazao = NAN;
            if (matando) {
                bench::Meta("Ano/repeticao", "after a kill / whole run, the worst step", piorRazao,
                            bench::Sentido::NoMaximo, 1.2);
                bench::Meta("Ano/repeticao_totais", "steps whose totals differ after a kill",
                            ano.repeticoes.empty() ? NAN : double(repeticoesDiferentes), bench::Sentido::NoMaximo, 0);
            }
            state.counters["notas"] = double(notas);
            state.counters["segundos"] = total;
            state.counters["escrito_por_banco"] = banco ? double(escritos) / double(banco) : 0.0;
            state.counters["limite_por_banco"] = banco ? double(limite) / double(banco) : 0.0;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

}  // namespace

BENCHMARK(AnoAtacadista)->Name("Ano")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The engine's temporary files go to a folder of the bench's own, set
    // before the engine first starts (the steps' processes inherit it).
    QDir().mkpath(Temporarios());
    qputenv("FIREBIRD_TMP", Temporarios().toLocal8Bit());
    if (qEnvironmentVariableIsSet("BREVANTON_ANO_PASSO")) {
        QApplication app(argc, argv);
        return RodaPasso();
    }
    nucleos = FixaNucleos();
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
