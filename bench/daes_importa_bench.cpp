// The DAE register's all-fields import of a 10,000-line file through the
// window (read, check every line, the duplicate check against the stored
// DAEs, one prepared insert in one unit, the list shown again), beside
// reading and checking the same file plus the bare prepared inserts of the
// same rows in one transaction, on the same audit database (built by the
// audit schema builder). Goal: the import at least half as fast.
#include "AuditoriaBench.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "registers/ImportaDaes.h"
#include "registers/TFrCadastros.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kLinhas = 10000;

struct Base : BaseAuditoriaBench {
    QString arquivo;
    Base() {
        LigaModulo();
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("240000011");
        // Line i: document 100000 + i, a month of 2015, the amounts in cents.
        arquivo = QDir(dir.path()).filePath("daes.txt");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kLinhas; ++i) {
            const QString mes = QStringLiteral("%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
            const QString valor = QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QLatin1Char('0'));
            f.write(QStringLiteral("%1;240000011;I;3;2015/%2;%2/2015;10/%2/2015;2175;%3;%3;0,00;0,00;0,00;%3;DAE %1\r\n")
                        .arg(100000 + i)
                        .arg(mes, valor)
                        .toLatin1());
        }
    }
    void Limpa() {
        db.ExecuteImmediate("DELETE FROM AUD000_DAE");
        db.DefaultTransaction().CommitRetaining();
    }
    int Conta() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT COUNT(*) FROM AUD000_DAE");
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ImportaPelaJanela(benchmark::State& state) {
    Base& b = base();
    TFrCadastros janela;
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        b.dialogos.clear();
        state.ResumeTiming();
        janela.ImportaArquivoDaes(b.arquivo, false);
    }
    if (b.Conta() != kLinhas) state.SkipWithError("not every line was written");
    janela.PaginaDaes->Libera();
    state.counters["linhas"] = kLinhas;
}

void LeituraEInsercoesPreparadas(benchmark::State& state) {
    Base& b = base();
    using namespace importadaes;
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        state.ResumeTiming();
        QStringList linhas;
        PreencheTabelasApl::LeLinhasArquivo(b.arquivo, linhas);
        const Leitura lidas = Le(linhas, Leiaute::Completo, QStringLiteral("240000011"));
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        fb::Query q(b.db, &tr);
        QStringList colunas, lugares;
        for (int c = 0; c < NumeroColunas; ++c) {
            colunas << QLatin1String(NomeColuna(c));
            lugares << QStringLiteral(":") + QLatin1String(NomeColuna(c));
        }
        q.SQL() << QStringLiteral("INSERT INTO AUD000_DAE ( CODIGO, ") + colunas.join(", ") + QStringLiteral(" )")
                << QStringLiteral("VALUES ( :CODIGO, ") + lugares.join(", ") + QStringLiteral(" )");
        q.Prepare();
        int chave = 0;
        for (const LinhaDae& l : lidas.linhas) {
            q.ParamByName("CODIGO").setAsInteger(++chave);
            for (int c = 0; c < NumeroColunas; ++c) q.ParamByName(QLatin1String(NomeColuna(c))).value = l.valores[c];
            q.ExecSQL();
        }
        q.Close();
        tr.Commit();
    }
    if (b.Conta() != kLinhas) state.SkipWithError("not every line was written");
    state.counters["linhas"] = kLinhas;
}

}  // namespace

BENCHMARK(ImportaPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LeituraEInsercoesPreparadas)->Unit(benchmark::kMillisecond)->Iterations(3);
