// The return of the MVA codes of 100,000 unified entry items to the items of
// their two origin audit databases (50,000 each), against the limit in the
// same run: prepared updates of the same rows, one transaction per origin.
// Both report items/s.
#include "calc/anticipation/TDevolveMvaOrigens.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/unified/TIbTabFiscUnif.h"
#include "db/unified/Tdmdbunif.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The one size behind the loops that fill the tables, the offset of the second origin's keys and
// the expected total: 2 * 50000 = 100000 items.
constexpr int kPorOrigem = 50000;

struct Base {
    // Declared first, so destroyed last: the directory goes only after the database objects below,
    // which hold files in it.
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    QStringList origens;
    Tdmdbunif unif;
    Tdmdbemp_2 emp;

    // The origin files are built first because the unified database then registers their full
    // paths, in the same order, as origins 1 and 2.
    Base() {
        for (const char* nome : {"AUD11222333000181_2023.GDB", "AUD44555666000199_2023.GDB"}) {
            origens << QDir(dir.path()).filePath(nome);
            fb::Database db;
            TIbTabFiscal fiscal;
            fiscal.AtribuiDb(&db);
            fiscal.AtribuiTr(&db.DefaultTransaction());
            fiscal.AtribuiDirBancoDeDados(dir.path());
            fiscal.AtribuiNomeBancoDeDados(nome);
            fiscal.AtribuiUsuarioSenha("masterkey");
            fiscal.AbreBancoDeDados();
            fiscal.LigaGravacaoForcada();
            if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
            // Sub-item 8 with MVA 35 has to agree with the COD_MVA of the unified rows and with
            // the value Devolucao's lookup returns for code 8.
            db.ExecuteImmediate("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) "
                                "VALUES (8, 1, 'EM GALAO', 35)");
            // Integer division puts five items on each note: I = 1 to 5 give note 1, I = 6 gives
            // (6 + 4) / 5 = 2. COD_MVA is not among the columns filled.
            db.ExecuteImmediate(QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, "
                "VALORPRODUTO, NCM) VALUES (:I, (:I + 4) / 5, 0, 10000000000000, 1, 10, '22021000'); "
                "I = I + 1; END END").arg(kPorOrigem));
            db.DefaultTransaction().Commit();
            db.Close();
        }
        TIbTabFiscUnif b;
        b.AtribuiDb(&unif.db);
        b.AtribuiTr(&unif.tr);
        b.AtribuiUsuarioSenha("masterkey");
        b.AtribuiDirBancoDeDados(dir.path());
        b.AtribuiNomeBancoDeDados("QORV_UNIFIC.GDB");
        b.AbreBancoDeDados();
        unif.tr.EnsureStarted();
        for (int o = 1; o <= 2; ++o) {
            fb::Query ins(unif.db, &unif.tr);
            ins.setSql("INSERT INTO AB0001_BD_ORIGENS (CODIGO, CODIGOESTAB, NOME, DESCRICAO, ARQUIVO) "
                       "VALUES (?, 1, 'EMPRESA', 'ESTAB', ?)");
            ins.Params(0).setAsInteger(o);
            ins.Params(1).setAsString(origens.at(o - 1));
            ins.ExecSQL();
            // CODIGO runs on across origins while COD_PK_ORIGEM restarts at 1, matching the item
            // keys of each origin file: for origin 2, I = 1 gives CODIGO 50001 and COD_PK_ORIGEM
            // 1.
            unif.db.ExecuteImmediate(
                QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                               "INSERT INTO AB_ENT3_IT_NF (CODIGO, COD_BD_ORIGEM, COD_PK_ORIGEM, CODIGONOTA, NCM, "
                               "EMIT_CNPJ_CPF, COD_MVA) VALUES (%2 + :I, %3, :I, (:I + 4) / 5, '22021000', "
                               "10000000000000, 8); I = I + 1; END END")
                    .arg(kPorOrigem)
                    .arg((o - 1) * kPorOrigem)
                    .arg(o),
                &unif.tr);
        }
        unif.tr.CommitRetaining();
    }
    // Every origin item back without code.
    void Limpa() {
        // Both benchmarks call this before each timed pass; otherwise later passes would start
        // from rows that already carry code 8.
        for (const QString& origem : origens) {
            const QFileInfo f(origem);
            TVarDbEmp var;
            var.diretorio = f.path();
            var.arquivo = f.fileName();
            emp.AbreBancoDeDados(var);
            emp.EnviaComandoDb({"UPDATE AUD_ENT001_ITENS SET COD_MVA = NULL"});
        }
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void Devolucao(benchmark::State& state) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // Taken before the loop, so whatever base() has to build stays out of the measured time.
    Base& b = base();
    TDevolveMvaOrigens devolve(b.unif, b.emp);
    // Code 8 is the only one in the unified rows; any other gives no value.
    devolve.MvaAplicacao = [](int codigo) -> std::optional<double> {
        if (codigo == 8) return 35.0;
        return std::nullopt;
    };
    for (auto _ : state) {
        // Clearing the origins and opening the unified list are setup; only Devolve is timed.
        state.PauseTiming();
        b.Limpa();
        ui::DataSource* ds = b.unif.CsRegistrosOrigem(QString());
        state.ResumeTiming();
        const QList<ResumoOrigem> r = devolve.Devolve(*ds->DataSet(), OpcaoDevolucao::NulosEZerados);
        state.PauseTiming();
        b.unif.FechaQueryGenerico(ds);
        // The size is tested first, so at(0) and at(1) are read only when there are exactly two
        // summaries.
        if (r.size() != 2 || r.at(0).gravados + r.at(1).gravados != 2 * kPorOrigem)
            state.SkipWithError("não gravou todos os ítens");
        state.ResumeTiming();
    }
    // The total over all iterations, 300000 items for three, which kIsRate divides by the measured
    // time.
    state.counters["itens/s"] = benchmark::Counter(2.0 * kPorOrigem * double(state.iterations()), benchmark::Counter::kIsRate);
}

void Limite(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Limpa();
        state.ResumeTiming();
        for (const QString& origem : b.origens) {
            const QFileInfo f(origem);
            TVarDbEmp var;
            var.diretorio = f.path();
            var.arquivo = f.fileName();
            b.emp.AbreBancoDeDados(var);
            // Created after its origin is opened and destroyed at the end of the pass, so no
            // statement outlives the switch to the next database.
            fb::Query grava(b.emp.db, &b.emp.tr);
            grava.setSql("UPDATE AUD_ENT001_ITENS SET COD_MVA = ? WHERE CODIGO = ?");
            // Prepared once per origin; the 50000 executions below change only the parameters.
            grava.Prepare();
            // Keys 1 to 50000 are the ones the constructor inserted, so each update meets an
            // existing row.
            for (int i = 1; i <= kPorOrigem; ++i) {
                grava.Params(0).setAsInteger(8);
                grava.Params(1).setAsInteger(i);
                grava.ExecSQL();
            }
            b.emp.CommitRetaining();
        }
    }
    state.counters["itens/s"] = benchmark::Counter(2.0 * kPorOrigem * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Devolucao)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Limite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
