// The monthly total-anticipation summary of a generated establishment: five
// years (2020-2024), 100,000 entry items with an MVA on 5,000 notes, and a
// few hundred documents (DAEs, GNREs, screen lines, DE and AI/NF statements,
// retention register rows, other abatements). Each iteration is one summary
// opened and read to its last row; the item procedure runs once per summary,
// so a summary costs about what the procedure alone costs (first benchmark).
#include "AuditoriaBench.h"
#include "records/Geralbrevanton.h"
#include "records/TBaseOpcRelAnt.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// One generated database serves all four benchmarks. Members are destroyed in reverse order, so dm
// goes before the database it was given, and the database before the temporary folder that holds
// its file.
struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    ui::ScriptedDialogs dialogos;
    Base() {
        // This scope covers only the construction of the data. It ends with the constructor, which
        // is why each summary benchmark opens a scope of its own on the same dialogos.
        ui::DialogsScope escopo(dialogos);
        // The SQL texts the summaries save land in the temporary folder.
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        CriaAuditoriaBench(db, dir.path());
        // The data behind the command is filled in before its text is taken from CmdSqlAntecTotal,
        // and the command runs only once the audit tables exist.
        PreencheDadosAntecTotal();
        db.ExecuteImmediate(CmdSqlAntecTotal.TextoComando());
        db.DefaultTransaction().CommitRetaining();
        // Each statement is committed as soon as it has run, with the transaction kept open, so
        // the next statement and later the summaries go on in the same default transaction.
        auto sql = [this](const char* s) {
            db.ExecuteImmediate(QString::fromUtf8(s));
            db.DefaultTransaction().CommitRetaining();
        };
        // The codes in these three rows are what the generated rows point to: notes name sender
        // 10, items name taxation row 2, and that row leads to sub-item 502 with its MVA of 50.
        // Changing a code here means changing it in the blocks below too.
        sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 50)");
        sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (2, 1, 0, 17, 502)");
        // 5,000 notes spread over the 60 months, 20 items each; one item in
        // ten with an admitted retention.
        sql("EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE I INTEGER = 1; DECLARE D DATE; BEGIN "
            "WHILE (N <= 5000) DO BEGIN "
            "D = DATEADD(MOD(N, 1825) DAY TO DATE '2020-01-01'); "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (:N, 1, 10, :D, :D); "
            "I = 1; WHILE (I <= 20) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, VALORPRODUTO, VICMSST, VRET_ADMITIDA) "
            "VALUES (:N * 100 + :I, :N, 1, 2, 10 + :I, IIF(MOD(:I, 10) = 0, 5, NULL), IIF(MOD(:I, 10) = 0, 4.5, NULL)); "
            "I = I + 1; END N = N + 1; END END");
        // A few hundred documents: a DAE and a GNRE per month, screen lines,
        // statements, retention rows and abatements every other month.
        sql("EXECUTE BLOCK AS DECLARE M INTEGER = 0; DECLARE A INTEGER; DECLARE MM INTEGER; BEGIN "
            "INSERT INTO AUD064_DN_EXP (CODIGO, INSCRICAO) VALUES (1, 123); "
            "INSERT INTO AUD060_AI_NF (CODIGO, INSCRICAO) VALUES (1, 123); "
            "INSERT INTO AUD125_DE (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'N', '2020-01-01', 'D'); "
            "INSERT INTO AUD120_AI_NF (CODIGO, CODESTAB, NUMERO, DATA, DESCRICAO) VALUES (1, 1, 'N', '2020-01-01', 'D'); "
            "WHILE (M < 60) DO BEGIN A = 2020 + M / 12; MM = MOD(M, 12) + 1; "
            "INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, ACATADO, VALOR_PRINC) "
            "VALUES (:M * 2 + 1, :M, 123, :A || '/' || LPAD(:MM, 2, '0'), 1145, 1, 100); "
            "INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, ACATADO, VALOR_PRINC) "
            "VALUES (:M * 2 + 2, :M, 123, :A || '/' || :MM, 2183, NULL, 50); "
            "INSERT INTO AUD005_GNRE (CODIGO, COD_EM_GNRE, CODESTAB, COMPETENCIA, CODRECEITA, VALOR_PRINC) "
            "VALUES (:M + 1, :M, 1, :A || '/' || LPAD(:MM, 2, '0'), 1187, 20); "
            "INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, ANO, MES, VALOR, TIPO_ANTECIP) "
            "VALUES (:M + 1, 1, 'L', :A, :MM, 10, 2); "
            "INSERT INTO AUD105_ANTGNRE (CODIGO, CODESTAB, DESCRICAO, ANO, MES, VALOR, TIPO_ANTECIP) "
            "VALUES (:M + 1, 1, 'L', :A, :MM, 5, 2); "
            "IF (MOD(M, 2) = 0) THEN BEGIN "
            "INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
            "VALUES (:M + 1, 1, :A, :MM, 7, '1145'); "
            "INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
            "VALUES (:M + 1, 1, :A, :MM, 8, '2183'); "
            "INSERT INTO AUD127_DE_ANTTOT (CODIGO, CODIGO_DE, ANO, MES, VALOR) VALUES (:M + 1, 1, :A, :MM, 3); "
            "INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (:M + 1, 1, :A, :MM, 4); "
            "INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (:M + 1, 'R', :A, :MM, 2, 'A1'); "
            "INSERT INTO AUD114_AT_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) "
            "VALUES (:M + 1, 1, DATEADD(:M MONTH TO DATE '2020-01-15'), 'X', 1); END "
            "M = M + 1; END END");
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        // These values select the generated rows: notes and screen lines carry establishment 1,
        // while the DAEs and the statement headers carry registration 123. They live in a shared
        // object outside this struct, so they stay set for all the benchmarks.
        servico.Estab.CODIGO = QStringLiteral("1");
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("123");
        // The years have to cover the generated dates. Notes fall MOD(N, 1825) days after
        // 2020-01-01, so the last possible day is 1824 days on, 2024-12-29, still inside the list.
        servico.PeriodoAnos = QStringLiteral("2020, 2021, 2022, 2023, 2024");
        // The generated DAEs use revenue codes 1145 and 2183 and the GNREs 1187, all three in this
        // list. The partial code 2175 appears on none of the rows inserted here.
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
    }
};

Base& base() {
    // The local static is built on the first call and then kept. The library may call a benchmark
    // function several times while it looks for an iteration count, and the data must not be
    // generated again each time.
    static Base b;
    return b;
}

void Le(Tdmarquivos& dm, ui::DataSource* ds, benchmark::State& state) {
    // The row count is known only after reading to the end, so this line also does the fetching
    // that is being timed. Each iteration overwrites the counter, which ends up with the count of
    // the last one.
    state.counters["meses"] = LeTudo(*ds->DataSet());
    // The data source came from dm and is closed through dm, after the last read. Closing is part
    // of the measured time.
    dm.FechaQueryGenerico(ds);
}

void ResumoTotalMensal(benchmark::State& state) {
    // Calling base() before the loop keeps the building of the data out of the clock, whichever
    // benchmark happens to run first.
    Base& b = base();
    ui::DialogsScope escopo(b.dialogos);
    // The first two arguments are the registration and the establishment code set in Base; other
    // values would match none of the generated documents.
    for (auto _ : state) Le(b.dm, b.dm.AntecTotalResumo("123", "1", "", false), state);
}

void ResumoTotalRelatorio(benchmark::State& state) {
    Base& b = base();
    ui::DialogsScope escopo(b.dialogos);
    // The options are filled once, outside the clock, and the same object is passed to each
    // iteration.
    TOpcRelAntTotal opcoes;
    opcoes.CodEstab = QStringLiteral("1");
    opcoes.MantemNegativos = 1;
    for (auto _ : state) Le(b.dm, b.dm.AntecTotalResumo_2(opcoes), state);
}

void ResumoTotalAnual(benchmark::State& state) {
    Base& b = base();
    ui::DialogsScope escopo(b.dialogos);
    for (auto _ : state) Le(b.dm, b.dm.ResumoAnualAntecTotal("1", "", true), state);
}

// For comparison: the item procedure alone, summed in the database.
void ProcedimentoItensTotal(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    // The sum makes the database work through all the rows of the procedure but send back a single
    // one, so fetching adds almost nothing to the time. The text is set once, before the loop,
    // because << appends to it.
    q.SQL() << QStringLiteral("SELECT SUM( C_ANT_RECOLHER ) FROM CAL_ANTEC_TOTAL( 1, 1 )");
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(LeTudo(q));
        // Closing lets the next Open run the statement again, so that each iteration pays for the
        // procedure.
        q.Close();
    }
}

}  // namespace

// Benchmarks run in the order they are registered, so the bare procedure comes first and its time
// can be read as the base for the three summaries.
BENCHMARK(ProcedimentoItensTotal)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumoTotalMensal)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumoTotalRelatorio)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumoTotalAnual)->Unit(benchmark::kMillisecond);
