// The monthly partial-anticipation summary and its yearly totals over a
// generated establishment: five years (2020-2024), 2,000 entry notes from
// another state with 50 items each (100,000 items), and a few hundred
// documents (DAEs, GNREs, screen lines, statements, limits, reductions,
// other abatements). Each summary runs the partial procedure once over every
// item; the time reported is one whole summary, opened and read to its end,
// beside the procedure alone summed once.
#include "AuditoriaBench.h"
#include "records/Geralbrevanton.h"
#include "common/TFrMensBrevanton2.h"
#include "records/TBaseOpcRelAnt.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include "common/Pares.h"

namespace {

// The generated database and the query module are shared by the three benchmarks. The folder is
// declared first and so destroyed last, after the database whose file it holds.
struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    Base() {
        CriaAuditoriaBench(db, dir.path());
        // The commit after each statement makes a new table or procedure usable by the next one,
        // and keeps the default transaction open for the benchmarks.
        const auto sql = [&](const QString& s) {
            db.ExecuteImmediate(s);
            db.DefaultTransaction().CommitRetaining();
        };
        // The command's data is filled in before its text is read on the next line. The audit
        // schema must already be there, since the procedure works on its tables.
        PreencheDadosAntecParcial();
        sql(CmdSqlAntecParcial.TextoComando());
        // Sender 10 and taxation row 1 are the codes that all the generated notes and items refer
        // to. The sender is in SP and the product is taxed at 18, while the items carry a credit
        // of 7 percent.
        sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (1, 1, 0, 18)");
        // 2,000 notes spread over the 60 months, 50 items each.
        sql("EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE I INTEGER; DECLARE D DATE; BEGIN "
            "WHILE (N <= 2000) DO BEGIN "
            "D = DATEADD(MOD(N, 60) MONTH TO DATE '2020-01-05') + MOD(N, 20); "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (:N, 1, 10, :D, :D); I = 1; "
            "WHILE (I <= 50) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, CREDICMS_PERC, "
            "CREDICMS_VLR) VALUES (:N * 100 + :I, :N, 1, 1, 10 + MOD(:I * 37, 500), 7, 0.7 * (10 + MOD(:I * 37, 500))); "
            "I = I + 1; END N = N + 1; END END");
        // A few hundred documents across the months.
        sql("EXECUTE BLOCK AS DECLARE M INTEGER = 0; DECLARE A INTEGER; DECLARE MM INTEGER; BEGIN "
            "WHILE (M < 60) DO BEGIN A = 2020 + M / 12; MM = MOD(M, 12) + 1; "
            "INSERT INTO AUD016_LIM_MENS_ANT (CODIGO, ANO, MES, VLR_LIMITE) VALUES (:M + 1, :A, :MM, 150000); "
            "INSERT INTO AUD067_REDU_ANTPARC (CODIGO, CODESTAB, DESCRICAO, PER_APU_ANO, PER_APU_MES, PERCENT_REDU) "
            "VALUES (:M + 1, 1, 'R', :A, :MM, 10); "
            "INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, "
            "MULTA, TOTAL, ACATADO) VALUES (:M * 3 + 1, :M * 3 + 1, 123, :A || '/' || LPAD(:MM, 2, '0'), 2175, 1000, 1, 1, "
            "1, 1003, 1); "
            "INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, "
            "MULTA, TOTAL, ACATADO) VALUES (:M * 3 + 2, :M * 3 + 2, 123, :A || '/' || :MM, 2175, 500, 0, 0, 0, 500, NULL); "
            "INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, COMPETENCIA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, "
            "MULTA, TOTAL) VALUES (:M + 1, :M + 1, 1, :A || '/' || LPAD(:MM, 2, '0'), 2175, 200, 0, 0, 0, 200); "
            "INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) "
            "VALUES (:M + 1, 1, 'L', :MM, :A, 50, 1); "
            "INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) "
            "VALUES (:M + 1, 1, DATEADD(:M MONTH TO DATE '2020-01-15'), 'X', 10); "
            "M = M + 1; END END");
        // The statement header has code 1, and the 60 lines inserted next point to it through
        // CODIGO_DN_EXP.
        sql("INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO, NUMERO_DN_EXP) VALUES (1, 123, 'DE1')");
        // Year and month come from one counter by integer division: M = 25 gives 2020 + 25 / 12 =
        // 2022 and MOD(25, 12) + 1 = 2, February 2022. M runs from 0 to 59, so each month of the
        // five years gets exactly one line.
        sql("EXECUTE BLOCK AS DECLARE M INTEGER = 0; BEGIN WHILE (M < 60) DO BEGIN "
            "INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
            "VALUES (:M + 1, 1, 2020 + :M / 12, MOD(:M, 12) + 1, 30, '2175'); M = M + 1; END END");
        // Establishment 1 and registration 123 are the keys written into the rows above. The
        // period must stay at these five years, because the benchmarks check for 60 months and 5
        // yearly rows.
        servico.Estab.CODIGO = "1";
        servico.Estab.INSCRICAOESTADUAL = "123";
        servico.AtribuiPeriodoAnos("2020, 2021, 2022, 2023, 2024");
        // Code 2175 is the one on the generated DAEs, GNREs and statement lines. The list for
        // total anticipation shares no code with it.
        Geralbrevanton::ReceitasAntecParcial = "2175";
        Geralbrevanton::ReceitasAntecTotal = "1145,2183,1187";
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

// The registration and establishment must be the ones used in Base. Only the form of calculation
// is left to the caller.
TBaseOpcRelAnt Opcoes(const char* forma) {
    TBaseOpcRelAnt o;
    o.Inscricao = "123";
    o.CodEstab = "1";
    o.FormaCalculo = forma;
    return o;
}

void ResumoMensalParcial(benchmark::State& state) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = dm.AntecParcResumo_3(Opcoes("1"));
        // Five years of twelve months must give 60 rows, so a summary that loses or repeats a
        // month is reported as an error instead of as a time. SkipWithError doesn't leave the loop
        // body, so the data source is still closed on the next line.
        if (LeTudo(*ds->DataSet()) != 60) state.SkipWithError("wrong month count");
        dm.FechaQueryGenerico(ds);
    }
}

void TotaisAnuaisParcial(benchmark::State& state) {
    Tdmarquivos& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = dm.ResumoAnualAntecParc("123", "1", "", "1", 1, "0");
        // One row is expected for each year from 2020 to 2024. As in the monthly case, the count
        // comes from the full read that is being timed.
        if (LeTudo(*ds->DataSet()) != 5) state.SkipWithError("wrong year count");
        dm.FechaQueryGenerico(ds);
    }
}

// The procedure alone, summed once: what every summary pays at least.
void ProcedimentoParcialSozinho(benchmark::State& state) {
    fb::Query q(base().db, &base().db.DefaultTransaction());
    // An aggregate without GROUP BY returns exactly one row, so reading its first field is enough
    // and no loop over rows is needed.
    q.SQL() << "SELECT SUM( C_ANT_RECOLHER ) FROM CAL_ANTEC_PARCIAL( 1, 1, 1 )";
    for (auto _ : state) {
        q.Open();
        // DoNotOptimize keeps the compiler from treating the value as unused.
        benchmark::DoNotOptimize(q.Fields(0).AsString());
        q.Close();
    }
}

}  // namespace

// The iteration count is fixed at three because each pass works through all 100,000 items;
// otherwise the library would choose the count itself.
BENCHMARK(ProcedimentoParcialSozinho)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ResumoMensalParcial)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TotaisAnuaisParcial)->Unit(benchmark::kMillisecond)->Iterations(3);
int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    // The variable is read when the application object is constructed, so it must be set first. A
    // platform chosen by the caller wins over offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A failing summary prints its message instead of opening the window.
    TFrMensBrevanton2::DefineRelator([](const QString& m, const QStringList&, const QString&) {
        // The text goes through "%s" so that a percent sign in a message is printed as it stands.
        // The temporary byte array lives until the call ends, which keeps the pointer valid.
        std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
    });
    // No box may wait for a user: what would be shown is printed after the run.
    ui::ScriptedDialogs dialogos;
    // The scope refers to dialogos and is declared after it, so it ends first.
    ui::DialogsScope escopo(dialogos);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // This runs while the application and the dialog scope still exist, and before the loop below,
    // so a message raised here would be printed too.
    bench::Encerra();
    // Messages go to stderr, apart from the results, which the library writes to stdout by
    // default.
    for (const QString& m : dialogos.messages()) std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
    return 0;
}
