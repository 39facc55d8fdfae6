// The application query module's listings of inspection processes and
// service orders against the bare statement, in the same run and on the same
// application database (built by its schema builder): 20,000 inspection
// processes with the formatted number, ordered by a title click; 30,000
// imported taxpayer links in three batches; 10,000 taxpayer rows of the
// service-order register. Each bare run opens the very SQL text the
// operation built and fetches every row, so the difference is the frame's.
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Plano.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// These counts both size the inserts and serve as the row count each run must return, so a listing
// that loses or multiplies rows in a join ends in an error instead of a misleading time.
constexpr int kProcessos = 20000;
// Keep this a multiple of 3. The builder inserts kVinculos / 3 links per batch, 30,000 / 3 =
// 10,000, and a remainder would be dropped by the integer division while the benchmarks still
// expect the full count.
constexpr int kVinculos = 30000;
constexpr int kContribOs = 10000;

// Fills the tables in dependency order, commits, and then gives the module the same database and
// transaction that the bare queries use, so both sides read the same rows under the same
// conditions.
struct Base : AplicacaoBench {
    Base() {
        // Registers the processes point at: 20 servants, 5 categories, types,
        // formats, authorities and situations, 100 orders, 100 taxpayers.
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100) DO BEGIN "
            "IF (I <= 20) THEN INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (:I, 'SERVIDOR ' || :I, 'AFRE'); "
            "IF (I <= 5) THEN BEGIN "
            "INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (:I, 'CATEGORIA ' || :I); "
            "INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (:I, 'TIPO ' || :I); "
            "INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (:I, 'FORMATO ' || :I); "
            "INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (:I, 'AUTORIDADE ' || :I, 'DELEGADO'); "
            "INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (:I, 'SITUACAO ' || :I); END "
            "INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM) "
            "VALUES (:I, '2021-01-01', '2019-01-01', '2019-12-31'); "
            "INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO) "
            "VALUES (:I, 11222333000100 + :I, 0, 0, 'CONTRIBUINTE ' || :I, 290000000 + :I, 'PALMAS'); "
            "I = I + 1; END END");
        // MOD(I, n) + 1 stays within 1..n, so each reference finds its register row. For I = 7 the
        // process gets servant 8, category 3, order 8 and taxpayer 290000008; CONTROLE is NULL
        // because 7 is odd. Raising a modulus above the size of its register would leave
        // references without a partner.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, PARECER_CODAUTORID, N_ORDEM, CONTROLE) VALUES (10000000000 + :I, MOD(:I, 20) + 1, "
            "MOD(:I, 5) + 1, MOD(:I, 5) + 1, MOD(:I, 5) + 1, MOD(:I, 100) + 1, 290000000 + MOD(:I, 100) + 1, "
            "MOD(:I, 5) + 1, MOD(:I, 5) + 1, :I, IIF(MOD(:I, 2) = 0, 1, NULL)); "
            "I = I + 1; END END").arg(kProcessos));
        // Three batches, each with 100 orders, 100 taxpayers of its own, 30
        // municipalities and 10,000 links.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE L INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (L <= 3) DO BEGIN "
            "INSERT INTO OS_CADIMPORTA (CODIGO, DESCRICAO) VALUES (:L, 'LOTE ' || :L); I = 1; "
            "WHILE (I <= %1) DO BEGIN "
            "IF (I <= 100) THEN BEGIN "
            "INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (:I, '2021-01-01', '2019-01-01', '2019-12-31', :L); "
            "INSERT INTO OS_CONTRIB_INSCRITO_2 (INSCRICAO, NUMERO_OS, CNPJ, NOME, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
            "END_NUMERO, END_BAIRRO, END_CODIGO, END_UF, DDD, FONES, CODIGOIMP) VALUES (:L * 1000 + :I, :I, "
            "'11222333000181', 'CONTRIBUINTE ' || :I, 'RUA', 'UM', '10', 'CENTRO', 1721000 + MOD(:I, 30), 'TO', "
            "'63', '3215-0000', :L); END "
            "IF (I <= 30) THEN INSERT INTO OS_MUNICIPIOS (SIGLA_UF, CODIGO, NOME, CODIGOIMP) "
            "VALUES ('TO', 1721000 + :I - 1, 'MUNICIPIO ' || :I, :L); "
            "INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CAMPO1, CAMPO2, CAMPO3, CODIGOIMP) "
            "VALUES (MOD(:I, 100) + 1, :L * 1000 + MOD(:I, 100) + 1, 1, 2, 3, :L); "
            "I = I + 1; END L = L + 1; END END").arg(kVinculos / 3));
        // CODESTAB takes the INSCRICAO values of AA000_CADCONTRIB, not its CODIGO. I = 250 gives
        // order 51 and 290000051, and each of the 100 orders gets 100 rows.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (:I, MOD(:I, 100) + 1, "
            "290000000 + MOD(:I, 100) + 1); I = I + 1; END END").arg(kContribOs));
        // A retaining commit makes the rows permanent but keeps the transaction active, so it can
        // be handed to the module on the next line without being started again.
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

using Operacao = ui::DataSource* (*)(Tdmarquivosapl&);

ui::DataSource* Processos(Tdmarquivosapl& dm) { return dm.VistProcessos(QStringLiteral("TALPO_FORMAT DESC"), 2, true); }
// The null strings leave the listing unrestricted: the benchmarks expect the links of all three
// batches back.
ui::DataSource* Vinculos(Tdmarquivosapl& dm) { return dm.Os_Contrib(QString(), QString(), QString()); }
ui::DataSource* ContribOs(Tdmarquivosapl& dm) { return dm.CadOsAplContrib(QString(), QString()); }

// The timed body holds the whole operation: building the statement, opening it, counting the rows
// and giving the data source back. base() is called before the loop, so the cost of filling the
// tables stays out of the time.
void PeloModulo(benchmark::State& state, Operacao op, int linhas) {
    Tdmarquivosapl& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = op(dm);
        if (ds->DataSet()->RecordCount() != linhas) state.SkipWithError("wrong row count");
        // SkipWithError does not leave the loop body by itself, so the data source is given back
        // after a wrong count too. Without this call each iteration would leave another one open.
        dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = linhas;
}

// Runs the operation once, untimed, just to obtain its SQL, so the bare side follows any change
// made to the operation's text. The query object is also set up before the loop, which leaves
// opening, counting and closing as the timed work.
void Nua(benchmark::State& state, Operacao op, int linhas) {
    Base& b = base();
    ui::DataSource* ds = op(b.dm);
    // as_const selects the read-only SQL() overload, and the list is copied here because the data
    // source is given back on the next line.
    const QStringList sql = std::as_const(*ds->DataSet()).SQL();
    b.dm.FechaQueryGenerico(ds);
    // Named by the table the listing reads first.
    const QStringList de = sql.filter(QRegularExpression(QStringLiteral("^\\s*FROM ")));
    // The label is the first line that begins with FROM, trimmed; a statement without such a line
    // is labelled by the first 80 characters of its joined text. This happens before the loop and
    // costs no measured time.
    bench::MostraPlano(de.isEmpty() ? sql.join(QLatin1Char(' ')).left(80) : de.first().trimmed(), b.db,
                       b.db.DefaultTransaction(), sql.join(QLatin1Char('\n')));
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.SQL() = sql;
    for (auto _ : state) {
        q.Open();
        if (q.RecordCount() != linhas) state.SkipWithError("wrong row count");
        // The same query object is opened again in the next iteration, so it has to be closed
        // here.
        q.Close();
    }
    state.counters["linhas"] = linhas;
}

}  // namespace

// The arguments after the case name are passed on to the function, so operation and expected count
// must belong together. Each bare run and its module run share the same pair and the same
// iteration count.
BENCHMARK_CAPTURE(Nua, VistProcessos, Processos, kProcessos)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeloModulo, VistProcessos, Processos, kProcessos)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Nua, Os_Contrib, Vinculos, kVinculos)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeloModulo, Os_Contrib, Vinculos, kVinculos)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Nua, CadOsAplContrib, ContribOs, kContribOs)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeloModulo, CadOsAplContrib, ContribOs, kContribOs)->Iterations(5)->Unit(benchmark::kMillisecond);
