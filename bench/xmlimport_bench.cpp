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
// The import against each of them in interleaved pairs, each side on a fresh
// copy of an empty store made once with the same settings, under the
// program's own setting (forced writes on) and with forced writes off. Goals,
// on the median of the pairs: the import within 1.25 times the yardstick's
// time at 1 item a note and 1.18 times at 10 and 100 (a speed of 0.80 and
// 0.85 of the yardstick's), under either setting; within 1.11 times the
// limit's (a speed of 0.90 of it) at every size with forced writes off.
//
// ImportacaoMotor measures what the engine offers with forced writes on:
// the import alone under each page size of the audit database (4096, 8192,
// 16384) and page cache of its attachments (0: the engine's default).
#include "ArmazemBench.h"
#include "NotaXmlBench.h"
#include "TrenaNfe.h"
#include "TrenaNfeLimite.h"
#include "common/Pares.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using namespace Firebird;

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

// An empty store made once with the given settings, closed; each side of a
// pair works on a fresh copy of its file, opened by a store module of its
// own, so that making the tables and views stays out of the pairs.
struct Modelo {
    ArmazemBench armazem;
    explicit Modelo(const OpcoesArmazemBench& o) : armazem(o) {
        if (armazem.xml->BancoConectado()) armazem.xml->FechaBancoDeDados();
    }
};

// A copy of the model's file in a folder of its own, opened as the program
// opens a store.
struct Armazem {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    std::unique_ptr<Tdmxmlfb2> xml;
    explicit Armazem(const Modelo& m) {
        if (!QFile::copy(m.armazem.dir.filePath("AUD.GDB"), dir.filePath("AUD.GDB")))
            throw std::runtime_error("the store could not be copied");
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "AUD.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        xml = std::make_unique<Tdmxmlfb2>();
        if (!xml->AbreBancoDeDados()) throw std::runtime_error("store did not open");
    }
    std::string Banco() const { return dir.filePath("AUD.GDB").toStdString(); }
};

// Seconds of the import of the whole batch into a store.
double TempoImportacao(const Lote& lote, Tdmxmlfb2& xml) {
    QElapsedTimer t;
    t.start();
    ContextoImportacaoXml& ctx = xml.Importacao();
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
double TempoTrena(const Lote& lote, Armazem& a) {
    bench::ConexaoCrua con(a.Banco(), "SYSDBA", "masterkey");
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
double TempoLimite(const Lote& lote, Armazem& a) {
    bench::ConexaoCrua con(a.Banco(), "SYSDBA", "masterkey");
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
int64_t MesmasLinhas(Armazem& importa, Armazem& trena) {
    importa.xml->tr.CommitRetaining();
    trena.xml->tr.CommitRetaining();
    bench::ConexaoCrua a(importa.Banco(), "SYSDBA", "masterkey");
    bench::ConexaoCrua b(trena.Banco(), "SYSDBA", "masterkey");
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

// The import against the yardstick or the limit, each side on a fresh copy
// of the model; after each pair, both stores must hold the same rows.
struct Comparacao {
    OpcoesArmazemBench opcoes;
    int itens = 1;
    bool limite = false;
    std::unique_ptr<Modelo> modelo;
    std::unique_ptr<Lote> lote;
    std::unique_ptr<Armazem> importa, outro;

    void Prepara(std::unique_ptr<Armazem>& a) {
        if (!modelo) modelo = std::make_unique<Modelo>(opcoes);
        if (!lote) lote = std::make_unique<Lote>(itens, NotasPara(itens));
        a.reset();
        a = std::make_unique<Armazem>(*modelo);
    }
    void MedeOutro() {
        if (limite) TempoLimite(*lote, *outro);
        else TempoTrena(*lote, *outro);
    }
    // Once both sides of a pair ran, their stores are compared and let go.
    void Confere() {
        if (!importa || !outro) return;
        MesmasLinhas(*importa, *outro);
        importa.reset();
        outro.reset();
    }
};

bench::Pares ParesDe(int itens, bool forcada, bool limite) {
    auto c = std::make_shared<Comparacao>();
    c->opcoes.gravacaoForcada = forcada;
    c->itens = itens;
    c->limite = limite;
    bench::Pares p;
    p.meta = "Importacao/items:" + std::to_string(itens) + "/forced:" + std::to_string(int(forcada)) +
             (limite ? " limit" : "");
    p.produto = {"Importacao", [c] { c->Prepara(c->importa); }, [c] { TempoImportacao(*c->lote, *c->importa->xml); },
                 [c] { c->Confere(); }};
    p.piso = {limite ? "Limite" : "Trena", [c] { c->Prepara(c->outro); }, [c] { c->MedeOutro(); },
              [c] { c->Confere(); }};
    p.objetivo = limite ? 1 / 0.90 : itens == 1 ? 1 / 0.80 : 1 / 0.85;
    // The limit's pairs, the closest figures, eleven: with seven, at a load
    // of 10-12, the quartiles spread 1.0-1.35 and the median with them.
    p.pares = limite ? 11 : 5;
    p.relogio = bench::Relogio::Parede;
    return p;
}

const bool kPares = [] {
    for (const bool forcada : {true, false})
        for (const int itens : {1, 10, 100}) {
            bench::RegistraPares(ParesDe(itens, forcada, false));
            if (!forcada) bench::RegistraPares(ParesDe(itens, forcada, true));
        }
    return true;
}();

// Arguments: page size of the database; pages of the page cache of its
// attachments (0: the engine's default). Forced writes on, notes of 10
// items; the import alone, on a fresh store each iteration.
void ImportacaoMotor(benchmark::State& state) {
    const int notas = NotasPara(10);
    OpcoesArmazemBench o;
    o.tamanhoPagina = int(state.range(0));
    o.paginasCache = int(state.range(1));
    const Lote lote(10, notas);
    double segundos = 0;
    for (auto _ : state) {
        if (bench::Interrompido()) {
            state.SkipWithError("stopped by a signal");
            break;
        }
        ArmazemBench a(o);
        if (!a.xml->BancoConectado()) {
            state.SkipWithError("store did not open");
            break;
        }
        segundos = TempoImportacao(lote, *a.xml);
        state.SetIterationTime(segundos);
    }
    state.counters["notes/s"] = double(notas) / segundos;
}
BENCHMARK(ImportacaoMotor)
    ->ArgNames({"page", "cache"})
    ->ArgsProduct({{4096, 8192, 16384}, {0, 2048, 8192}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
