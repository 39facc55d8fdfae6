// An ECF memory dump (DumpEcf.h) imported into a store, then the same file
// chosen again: the second run reads the dump, finds every line of it
// stored as often as the dump holds it, and refuses the file. Each
// iteration's dump is of a new ECF, so the store also holds the dumps of the
// iterations before it, as an audit's store holds a year of them. Timed: the
// first import and the refusal, each a whole run of the import routine (the
// import hold, the connection, the file read), and the check the import
// window makes before its question (ImportacaoEcf::JaImportado) on an open
// connection. "ratio" is the refusal's time over the first import's, over
// every iteration of a size.
//
// The goal: a dump of 100,000 lines refused in no more than its first
// import's time, judged on interleaved pairs (the first import of a new
// dump, the refusal of the dump imported last), by the median of the pairs.
#include "DumpEcf.h"
#include "common/Encerramento.h"
#include "common/Pares.h"
#include "common/TVarDb.h"
#include "fb/Database.h"
#include "imports/ecf/ImportacaoEcf.h"
#include "imports/ecf/Tdmecf.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using benchecf::kCnpj;

struct Loja {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::ConnectParams params;
    int serie = 0;
    Loja() {
        VarDbImpEcf.Limpa();
        VarDbImpEcf.diretorio = dir.path();
        VarDbImpEcf.arquivo = QStringLiteral("ECF.FDB");
        VarDbImpEcf.usuario = QStringLiteral("SYSDBA");
        VarDbImpEcf.senha = QStringLiteral("masterkey");
        VarDbImpEcf.cnpj = kCnpj;
        Tdmecf dm;
        dm.AbreBancoDeDados();
        params = dm.ParametrosConexao();
        dm.FechaBancoDeDados();
    }
};

Loja& loja() { return bench::Unico<Loja>(); }

double Segundos(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

void DumpDeNovoBench(benchmark::State& state) {
    Loja& b = loja();
    const int linhas = int(state.range(0));
    double somaPrimeira = 0, somaDeNovo = 0, somaJanela = 0;
    int feitas = 0;
    for (auto _ : state) {
        const int serie = ++b.serie;
        const QString arquivo = benchecf::GravaDump(b.dir, serie, benchecf::Dump(serie, linhas));
        if (arquivo.isEmpty()) {
            state.SkipWithError("the dump cannot be written");
            return;
        }
        QElapsedTimer t;
        t.start();
        ImportacaoEcf primeira(b.params, {arquivo}, kCnpj);
        primeira.Executa();
        const double tPrimeira = Segundos(t);
        const ecf::ResultadoEcf& r1 = primeira.Resultados.value(0);
        if (r1.situacao != ecf::SituacaoEcf::Importado || r1.linhas != linhas || r1.falhas || !r1.duplicadas.isEmpty()) {
            state.SkipWithError(("first import: " + primeira.Log.join(u'\n').left(2000)).toUtf8().constData());
            return;
        }

        t.restart();
        ImportacaoEcf deNovo(b.params, {arquivo}, kCnpj);
        deNovo.Executa();
        const double tDeNovo = Segundos(t);
        const ecf::ResultadoEcf& r2 = deNovo.Resultados.value(0);
        if (r2.situacao != ecf::SituacaoEcf::Recusado || r2.recusa != ecf::RecusaEcf::JaImportado) {
            state.SkipWithError(("the same file again: " + deNovo.Log.join(u'\n').left(2000)).toUtf8().constData());
            return;
        }

        double tJanela = 0;
        {
            fb::Database db(b.params);
            db.Open();
            fb::Transaction tr(db);
            tr.StartTransaction();
            t.restart();
            const QString anterior = ImportacaoEcf::JaImportado(db, tr, arquivo);
            tJanela = Segundos(t);
            tr.Commit();
            db.Close();
            if (anterior != arquivo) {
                state.SkipWithError(("the window's check names " + anterior).toUtf8().constData());
                return;
            }
        }

        state.SetIterationTime(tDeNovo);
        somaPrimeira += tPrimeira;
        somaDeNovo += tDeNovo;
        somaJanela += tJanela;
        const double n = double(++feitas);
        state.counters["first s"] = somaPrimeira / n;
        state.counters["again s"] = somaDeNovo / n;
        state.counters["window check s"] = somaJanela / n;
        state.counters["ratio"] = somaDeNovo / somaPrimeira;
    }
}

constexpr int kLinhasDaMeta = 100000;

// The pairs' dumps: the one written for the next first import, and the one
// imported last, which the refusal reads again.
QString proximo, importado;
std::optional<ecf::ResultadoEcf> resultado;
QString registro;

void Importa(const QString& arquivo) {
    ImportacaoEcf i(loja().params, {arquivo}, kCnpj);
    i.Executa();
    resultado = i.Resultados.value(0);
    registro = i.Log.join(u'\n').left(2000);
}

QString NovoDump() {
    Loja& b = loja();
    const int serie = ++b.serie;
    const QString arquivo = benchecf::GravaDump(b.dir, serie, benchecf::Dump(serie, kLinhasDaMeta));
    if (arquivo.isEmpty()) throw std::runtime_error("the dump cannot be written");
    return arquivo;
}

void ConfereImportado() {
    const ecf::ResultadoEcf& r = resultado.value();
    if (r.situacao != ecf::SituacaoEcf::Importado || r.linhas != kLinhasDaMeta || r.falhas || !r.duplicadas.isEmpty())
        throw std::runtime_error(("first import: " + registro).toStdString());
}

const bool kPares = bench::RegistraPares({
    .meta = "DumpDeNovo/100000",
    .produto = {"DeNovo",
                [] {
                    if (importado.isEmpty()) {
                        const QString arquivo = NovoDump();
                        Importa(arquivo);
                        ConfereImportado();
                        importado = arquivo;
                    }
                },
                [] { Importa(importado); },
                [] {
                    const ecf::ResultadoEcf& r = resultado.value();
                    if (r.situacao != ecf::SituacaoEcf::Recusado || r.recusa != ecf::RecusaEcf::JaImportado)
                        throw std::runtime_error(("the same file again: " + registro).toStdString());
                }},
    .piso = {"PrimeiraImportacao", [] { proximo = NovoDump(); }, [] { Importa(proximo); },
             [] {
                 ConfereImportado();
                 importado = proximo;
             }},
    .objetivo = 1,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace

BENCHMARK(DumpDeNovoBench)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseManualTime();
