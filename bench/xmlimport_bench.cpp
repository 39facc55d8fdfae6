// The NF-e import of generated authorised notes of 1, 10 and 100 items,
// written as files, beside a yardstick measured in the same run on a store of
// its own with the same settings.
//
// The import: the whole batch as the import window runs it (read, parse,
// every group stored, the file rows, one savepoint per note, a commit every
// 300 notes and at the end).
//
// The yardstick (TrenaNfe.h): the same files read with pugixml alone and
// mapped by hand to the same rows, bound onto INSERTs prepared once through
// the engine's API, with the import's per-note look-ups, key draws,
// savepoint and commits, on a connection of its own. After each run both
// stores must hold the same rows of every note table (count and a hash of
// every column), or the run stops with the table that differs.
//
// The independent limit (TrenaNfeLimite.h): the same rows written as
// directly as the engine's OO API allows, with the import's savepoints,
// look-ups, key blocks and commits and nothing of the product's code, on a
// store of its own in the same run; its rows are compared the same way.
//
// The three run in turn, three rounds on fresh stores, and each keeps its
// fastest round. Both under the program's own setting (forced writes on) and
// with forced writes off. "ratio" is the import's speed over the yardstick's (goal: at
// least 0.80 at 1 item per note, 0.85 at 10 and 100, under either setting);
// "limit ratio" the import's speed over the limit's (goal: at least 0.90 at
// every size with forced writes off); "100k min" the minutes 100,000 such
// notes would take at the import's speed. Each goal prints its GOAL line.
//
// ImportacaoMotor measures what the engine offers with forced writes on:
// the page size of the audit database (4096, 8192, 16384) and the page cache
// of its attachments, the import's among them (0: the engine's default).
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "TrenaNfe.h"
#include "TrenaNfeLimite.h"
#include "common/Meta.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using namespace Firebird;

// Rounds of each measure (see ImportaAoLadoDaTrena).
constexpr int kRodadas = 3;

int NotasPara(int itens) { return itens == 1 ? 900 : itens == 10 ? 600 : 120; }

// The files of one run.
struct Lote {
    QTemporaryDir pasta;
    QStringList arquivos;
    qint64 bytes = 0;
    Lote(int itens, int notas) {
        for (int n = 1; n <= notas; ++n) {
            const QString nome = QStringLiteral("nota%1.xml").arg(n, 5, 10, QLatin1Char('0'));
            QFile f(pasta.filePath(nome));
            f.open(QIODevice::WriteOnly);
            const std::string texto = NfeProcBench(itens * 100000 + n, itens);
            bytes += qint64(texto.size());
            f.write(texto.data(), qint64(texto.size()));
            arquivos << nome;
        }
    }
};

// Seconds of the import of the whole batch into a store.
double TempoImportacao(const Lote& lote, ArmazemBench& a) {
    QElapsedTimer t;
    t.start();
    ContextoImportacaoXml& ctx = a.xml->Importacao();
    ctx.InicializaImportaXmlNfe(QString(), QStringLiteral("bench"));
    for (const QString& arq : lote.arquivos) {
        ctx.AtribuiArquivoAtualXml(lote.pasta.path(), arq);
        ctx.Nfe().Limpa();
        ctx.ImportaArquivoXml();
    }
    ctx.ZeraImportacaoAtual();
    return double(t.nsecsElapsed()) / 1e9;
}

// Seconds of the yardstick over the same files into another store, on a
// connection of its own.
double TempoTrena(const Lote& lote, ArmazemBench& a) {
    bench::ConexaoCrua con(a.dir.filePath("AUD.GDB").toStdString(), "SYSDBA", "masterkey");
    trenanfe::Trena trena(con, a.xml->Importacao().NotasPorConfirmacao);
    const std::string pasta = lote.pasta.path().toStdString() + '/';
    QElapsedTimer t;
    t.start();
    for (const QString& arq : lote.arquivos) trena.Importa(pasta, arq.toStdString());
    trena.Confirma();
    const double s = double(t.nsecsElapsed()) / 1e9;
    con.Confirma();
    return s;
}

// Seconds of the independent limit over the same files into another store,
// on a connection of its own.
double TempoLimite(const Lote& lote, ArmazemBench& a) {
    bench::ConexaoCrua con(a.dir.filePath("AUD.GDB").toStdString(), "SYSDBA", "masterkey");
    const std::string pasta = lote.pasta.path().toStdString() + '/';
    std::vector<std::string> arquivos;
    for (const QString& arq : lote.arquivos) arquivos.push_back(arq.toStdString());
    QElapsedTimer t;
    t.start();
    {
        trenanfe::Limite limite(con.att(), con.tra(), a.xml->Importacao().NotasPorConfirmacao);
        for (const std::string& arq : arquivos) limite.Importa(pasta, arq);
        limite.Confirma();
    }
    const double s = double(t.nsecsElapsed()) / 1e9;
    con.Confirma();
    return s;
}

// The rows of each note table in both stores; raises when they differ.
// Gives how many rows the notes wrote.
int64_t MesmasLinhas(ArmazemBench& importa, ArmazemBench& trena) {
    importa.xml->tr.CommitRetaining();
    bench::ConexaoCrua a(importa.dir.filePath("AUD.GDB").toStdString(), "SYSDBA", "masterkey");
    bench::ConexaoCrua b(trena.dir.filePath("AUD.GDB").toStdString(), "SYSDBA", "masterkey");
    int64_t linhas = 0;
    for (const trenanfe::Tabela& t : trenanfe::Tabelas()) {
        const trenanfe::Retrato ra = trenanfe::RetratoDe(a, t), rb = trenanfe::RetratoDe(b, t);
        if (!(ra == rb))
            throw std::runtime_error(std::string(t.nome) + ": a importação gravou " + std::to_string(ra.linhas) +
                                     " linhas, a trena " + std::to_string(rb.linhas) +
                                     (ra.linhas == rb.linhas ? " com valores diferentes" : ""));
        linhas += ra.linhas;
    }
    return linhas;
}

void Contadores(benchmark::State& state, int64_t linhas, int notas, double tImporta, double tTrena, double tLimite) {
    state.counters["limit notes/s"] = double(notas) / tLimite;
    state.counters["limit ratio"] = tLimite / tImporta;
    state.counters["notes/s"] = double(notas) / tImporta;
    state.counters["rows/s"] = double(linhas) / tImporta;
    state.counters["rows/note"] = double(linhas) / notas;
    state.counters["yard notes/s"] = double(notas) / tTrena;
    state.counters["yard rows/s"] = double(linhas) / tTrena;
    state.counters["ratio"] = tTrena / tImporta;
    state.counters["100k min"] = 100000.0 * tImporta / notas / 60.0;
}

// The import and the yardstick over the same notes, each on a fresh store
// made with the options given; the import's time is the iteration's.
// Gives the import's speed over the yardstick's and over the limit's.
std::pair<double, double> ImportaAoLadoDaTrena(benchmark::State& state, const OpcoesArmazemBench& o, int itens,
                                               int notas) {
    Lote lote(itens, notas);
    double tImporta = 0, tTrena = 0, tLimite = 0;
    int64_t linhas = 0;
    for (auto _ : state) {
        // Rounds of the three in turn, each on fresh stores, the first to run
        // changing from round to round; each keeps its fastest round, so that
        // a round slowed by the machine's other work weighs on no side.
        tImporta = tTrena = tLimite = 1e300;
        for (int rodada = 0; rodada < kRodadas; ++rodada) {
            ArmazemBench importa(o), trena(o), limite(o);
            if (!importa.xml->BancoConectado() || !trena.xml->BancoConectado() || !limite.xml->BancoConectado()) {
                state.SkipWithError("store did not open");
                return {0, 0};
            }
            try {
                for (int k = 0; k < 3; ++k) {
                    switch ((rodada + k) % 3) {
                        case 0: tImporta = std::min(tImporta, TempoImportacao(lote, importa)); break;
                        case 1: tTrena = std::min(tTrena, TempoTrena(lote, trena)); break;
                        case 2: tLimite = std::min(tLimite, TempoLimite(lote, limite)); break;
                    }
                }
                linhas = MesmasLinhas(importa, trena);
                if (MesmasLinhas(importa, limite) != linhas) throw std::runtime_error("o limite gravou outras linhas");
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
                return {0, 0};
            }
        }
        state.SetIterationTime(tImporta);
    }
    Contadores(state, linhas, notas, tImporta, tTrena, tLimite);
    return {tTrena / tImporta, tLimite / tImporta};
}

// Arguments: items per note; forced writes (1 on, as the program keeps
// them; 0 off).
void Importacao(benchmark::State& state) {
    const int itens = int(state.range(0));
    const int notas = NotasPara(itens);
    OpcoesArmazemBench o;
    o.gravacaoForcada = state.range(1) != 0;
    const auto [trena, limite] = ImportaAoLadoDaTrena(state, o, itens, notas);
    const std::string nome = "Importacao/items:" + std::to_string(itens) + "/forced:" + std::to_string(state.range(1));
    bench::Meta(nome, "ratio", trena, bench::Sentido::AoMenos, itens == 1 ? 0.80 : 0.85);
    if (!o.gravacaoForcada) bench::Meta(nome + " limit", "ratio", limite, bench::Sentido::AoMenos, 0.90);
}

BENCHMARK(Importacao)
    ->ArgNames({"items", "forced"})
    ->ArgsProduct({{1, 10, 100}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: page size of the database; pages of the page cache of its
// attachments (0: the engine's default). Forced writes on, notes of 10
// items.
void ImportacaoMotor(benchmark::State& state) {
    const int notas = NotasPara(10);
    OpcoesArmazemBench o;
    o.tamanhoPagina = int(state.range(0));
    o.paginasCache = int(state.range(1));
    ImportaAoLadoDaTrena(state, o, 10, notas);
}

BENCHMARK(ImportacaoMotor)
    ->ArgNames({"page", "cache"})
    ->ArgsProduct({{4096, 8192, 16384}, {0, 2048, 8192}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
