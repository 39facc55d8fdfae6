// The opinions of every inspection process and the items a user picked for
// collection, through the application query module and through the bare
// statement, in the same run and on the same application database (built by
// its schema builder): 20,000 opinions of 2,000 processes, listed process
// by process; 3,000 picked items out of 4,000 intimation items. Each bare
// run prepares the text the operation built once and opens it for every
// list, so the difference is the frame's.
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Plano.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kProcessos = 2000;
// MOD(I, 2000) spreads these evenly, 20,000 / 2,000 = 10 opinions per process.
constexpr int kPareceres = 20000;
constexpr int kItens = 4000;
// The highest picked code is 3000 + 3000 / 3 = 4000, exactly kItens. Raising this count alone
// would pick codes that have no row, and the row check would fail.
constexpr int kEscolhidos = 3000;

struct Base : AplicacaoBench {
    // The process numbers as text, in the order the lists are opened. They must follow the same
    // formula as the insert, 10000000000 + 0..1999, or the opinions found would not add up to
    // kPareceres.
    QStringList numeros;
    QString escolhidos;

    Base() {
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5) DO BEGIN "
            "INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (:I, 'AUTORIDADE ' || :I, 'DELEGADO'); "
            "INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO) VALUES (:I, 'TIPO ' || :I); "
            "INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (:I, 'TITULO ' || :I); "
            "I = I + 1; END END");
        // The first arg fills %1 with the row count and the second fills %2 with the process
        // count. I = 2000 gives remainder 0 and so belongs to process 10000000000, the first in
        // numeros.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO VIST_PROC_PARECERES (CODIGO, NUMERO_TALPO, PARECER_TIPO, PARECER_CODAUTORID, "
            "PARECER_CODTITULO, PARECER_TEXTO) VALUES (:I, 10000000000 + MOD(:I, %2), MOD(:I, 5) + 1, "
            "MOD(:I, 5) + 1, MOD(:I, 5) + 1, 'PARECER ' || :I); "
            "I = I + 1; END END").arg(kPareceres).arg(kProcessos));
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10) DO BEGIN "
            "INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (:I, 'GRUPO ' || :I); "
            "INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (:I, :I, 'SUB ' || :I); "
            "INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (:I, :I, 'ITEM ' || :I); "
            "I = I + 1; END END");
        // MOD(I, 10) + 1 refers to one of the ten documents inserted above, each with its own
        // subgroup and group, so joining them neither drops nor repeats an item.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM) "
            "VALUES (:I, MOD(:I, 40) + 1, MOD(:I, 10) + 1, :I); I = I + 1; END END").arg(kItens));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        // The sum needs 64 bits, since 10000000000 is beyond the range of a 32-bit int.
        for (int i = 0; i < kProcessos; ++i) numeros << QString::number(10000000000LL + i);
        QStringList c;
        // Three of every four items, spread over the whole table.
        for (int i = 1; i <= kEscolhidos; ++i) c << QString::number(i + i / 3);
        // The integer division skips every fourth code: i = 1, 2, 3, 4, 5, 6 gives 1, 2, 4, 5, 6,
        // 8. No code occurs twice, so the list must yield exactly kEscolhidos rows.
        escolhidos = c.join(QStringLiteral(", "));
    }
};

Base& base() {
    return bench::Unico<Base>();
}

// One iteration is 2,000 separate calls, one per process, so what is measured is mostly the cost
// per call on short lists. The rows are summed and checked once against the total.
void PareceresPeloModulo(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        int linhas = 0;
        for (const QString& n : b.numeros) {
            ui::DataSource* ds = b.dm.VistPareceresProcesso(n, QString());
            linhas += ds->DataSet()->RecordCount();
            b.dm.FechaQueryGenerico(ds);
        }
        if (linhas != kPareceres) state.SkipWithError("wrong row count");
    }
    state.counters["linhas"] = kPareceres;
}

void PareceresNua(benchmark::State& state) {
    Base& b = base();
    ui::DataSource* ds = b.dm.VistPareceresProcesso(b.numeros.first(), QString());
    // This copy is not const because its WHERE line is rewritten below. The plan is requested
    // first, with the process number still written in the text.
    QStringList sql = std::as_const(*ds->DataSet()).SQL();
    b.dm.FechaQueryGenerico(ds);
    bench::MostraPlano(QStringLiteral("the opinions of a process"), b.db, b.db.DefaultTransaction(), sql.join('\n'));
    // Replaces the whole line that starts with WHERE, turning the literal process number into a
    // parameter. One prepared statement can then serve every process; the total row count shows
    // whether the new condition still selects the same opinions.
    for (QString& l : sql)
        if (l.startsWith(QStringLiteral("WHERE "))) l = QStringLiteral("WHERE A.NUMERO_TALPO = :NUMERO");
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.SQL() = sql;
    q.Prepare();
    for (auto _ : state) {
        int linhas = 0;
        for (const QString& n : b.numeros) {
            q.ParamByName(QStringLiteral("NUMERO")).setAsString(n);
            q.Open();
            linhas += q.RecordCount();
            // Closes the list before the next process number is set and the statement is opened
            // again.
            q.Close();
        }
        if (linhas != kPareceres) state.SkipWithError("wrong row count");
    }
    state.counters["linhas"] = kPareceres;
}

void ArrecPeloModulo(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        // The operation runs once per iteration, so its yes is supplied each time, within the
        // timed body.
        b.dialogos.answerYes();
        ui::DataSource* ds = b.dm.AaItensIntimaParaArrec(b.escolhidos, QString());
        if (ds->DataSet()->RecordCount() != kEscolhidos) state.SkipWithError("wrong row count");
        b.dm.FechaQueryGenerico(ds);
    }
    // The scripted dialogs belong to the shared Base, so they are cleared before another benchmark
    // uses them.
    b.dialogos.clear();
    state.counters["linhas"] = kEscolhidos;
}

// Here the picked codes stay in the text as literals, because every iteration opens the same list.
// The statement is prepared once and reopened, while the module goes through its whole operation
// each time.
void ArrecNua(benchmark::State& state) {
    Base& b = base();
    b.dialogos.answerYes();
    ui::DataSource* ds = b.dm.AaItensIntimaParaArrec(b.escolhidos, QString());
    const QStringList sql = std::as_const(*ds->DataSet()).SQL();
    b.dm.FechaQueryGenerico(ds);
    b.dialogos.clear();
    bench::MostraPlano(QStringLiteral("the items picked for collection"), b.db, b.db.DefaultTransaction(),
                       sql.join('\n'));
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.SQL() = sql;
    q.Prepare();
    for (auto _ : state) {
        q.Open();
        if (q.RecordCount() != kEscolhidos) state.SkipWithError("wrong row count");
        q.Close();
    }
    state.counters["linhas"] = kEscolhidos;
}

}  // namespace

// Three iterations already open 3 x 2,000 = 6,000 lists, whereas an iteration of the collection
// benchmarks opens a single list and is repeated ten times.
BENCHMARK(PareceresNua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PareceresPeloModulo)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrecNua)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrecPeloModulo)->Iterations(10)->Unit(benchmark::kMillisecond);
