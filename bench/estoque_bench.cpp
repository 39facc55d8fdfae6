// The stock surveys on a generated audit database (built by the audit schema
// builder) of one year: 5,000 products in 50 sub-subgroups, 75,000 entry
// items and 75,000 exit items (10 per note), 20,000 coupon items (10 per
// coupon) and two inventories of every product (1 January and 31
// December). Each iteration opens one view of the second half of the year
// and reads all its rows. Goal: under 10 s per view, judged on the median of
// the runs.
//
// Then the lines of the sub-subgroups of a large taxpayer's year, 2 million
// items (BREVANTON_BENCH_ITENS_ESTOQUE to change it): the whole year through
// the module beside the statement the module sent before its lines were
// sorted without their long texts (kept here as it was), run in pairs (the
// old statement, then the module, twice). Each prints its seconds and the
// peak of the engine's temporary files during the run (the engine's sorts
// go to a folder of the bench's own, FIREBIRD_TMP; the engine keeps the
// first part of its temporary space in memory, so the figure is what went
// to the disk). Goal: the module's peak within a quarter of the old one's,
// judged on the median of the pairs' ratios
// (its sorted record holds no text but the kind, at 20, and the history, at
// its longest, 55, against the two descriptions and the unit at their
// columns' widths besides the history at 200).
#include "AuditoriaBench.h"
#include "db/query/Tdmarquivos.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The small audit base that the three views share. The member order matters: dm works on db and
// db's files lie under dir, so destruction in reverse order lets go of dm first, then the
// connection, then the folder.
struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    Base() {
        // The scripted dialogs are locals, so they are in force while the base is built and no
        // longer when the views run. The scope refers to dialogos and has to be declared after it.
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        CriaAuditoriaBench(db, dir.path());
        // Keys and links come from the counter by MOD, so the data is the same on each build.
        // Entry item 7500 goes to note 1 and item 1 to note 2, ten items to a note. The factors 7,
        // 11 and 13 share no divisor with 5000, which spreads the items evenly: 15 entry, 15 exit
        // and 4 coupon items per product. Every seventh exit note has a null DATASAIDA and every
        // fiftieth coupon is cancelled, so the data also holds those two cases.
        const char* blocos[] = {
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "WHILE (I <= 50) DO BEGIN INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) "
            "VALUES (:I, 1, 'GRUPO ' || :I); I = I + 1; END "
            "I = 1; WHILE (I <= 5000) DO BEGIN INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) "
            "VALUES (:I, 'PRODUTO ' || :I, 'UN', 1 + MOD(:I, 50)); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 1, '2022-01-01'); "
            "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 1, '2022-12-31'); "
            "WHILE (I <= 5000) DO BEGIN "
            "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
            "VALUES (:I, 1, 1, :I, 10, 100, 1); "
            "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
            "VALUES (5000 + :I, 2, 1, :I, 8, 80, 1); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 7500) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM) "
            "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01')); "
            "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA) "
            "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
            "IIF(MOD(:I, 7) = 0, NULL, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'))); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 75000) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, QUANTIDADE, "
            "VALORPRODUTO, IPI) VALUES (:I, 1 + MOD(:I, 7500), 0, 0, 1 + MOD(:I * 7, 5000), 3, 31.5, 1); "
            "INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, VALORPRODUTO) "
            "VALUES (:I, 1 + MOD(:I, 7500), 0, 1 + MOD(:I * 11, 5000), 2, 40); I = I + 1; END END",
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB) VALUES (1, 1); "
            "WHILE (I <= 2000) DO BEGIN INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, DATAINIEMISSAO, "
            "INDICACANCELA) VALUES (:I, 1, :I, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
            "IIF(MOD(:I, 50) = 0, 'S', 'N')); I = I + 1; END "
            "I = 1; WHILE (I <= 20000) DO BEGIN INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, CODPRODSERV, "
            "QUANTIDADE, VLRTOTLIQ) VALUES (:I, 1 + MOD(:I, 2000), 1 + MOD(:I * 13, 5000), 1, 12.5); "
            "I = I + 1; END END",
        };
        for (const char* b : blocos) {
            db.ExecuteImmediate(b);
            // Commits the block's rows but keeps the transaction open, so the same transaction
            // serves the next block and is then handed to dm.
            db.DefaultTransaction().CommitRetaining();
        }
        // dm receives the addresses of members of this object, so a Base must stay where it was
        // built and must not be copied or moved.
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

// Times one view from opening to closing. The callable abre receives the module and returns the
// data source of the view it opened; nome is the label under which the goal is reported.
template <class F>
void Vista(benchmark::State& state, const char* nome, F abre) {
    // Taken before the loop and outside the manual timer, so the time to build the base never
    // counts as time of a view.
    Tdmarquivos& dm = base().dm;
    bench::Rodadas rodadas;
    for (auto _ : state) {
        // Leaving the loop here still reaches the call to Meta below, with the rounds noted so
        // far.
        if (bench::Parar(state)) break;
        QElapsedTimer t;
        t.start();
        ui::DataSource* ds = abre(dm);
        // The rows are read inside the timed span because an engine may leave much of a query's
        // work to the fetches; timing the opening alone could miss it.
        const int linhas = LeTudo(*ds->DataSet());
        // The query goes back to the module before the clock is read, so closing it is part of the
        // figure. The row count was taken beforehand, as ds is not to be used after this.
        dm.FechaQueryGenerico(ds);
        const double s = double(t.nsecsElapsed()) / 1e9;
        // The benchmarks that use Vista are registered with UseManualTime, which takes the time of
        // an iteration from this call.
        state.SetIterationTime(s);
        state.counters["rows"] = double(linhas);
        rodadas.Anota(s);
    }
    // The limit is in seconds, the same unit that Anota was given.
    rodadas.Meta(nome, "s", bench::Sentido::NoMaximo, 10.0);
}

// The module takes its dates as text with the day first: this period runs from 1 July to 31
// December, not from 7 January.
void PorItem(benchmark::State& state) {
    Vista(state, "PorItem",
          [](Tdmarquivos& dm) { return dm.AudEstoqueTotaisItens(true, "01/07/2022", "31/12/2022", 0, 0, ""); });
}

void PorSubSubgrupo(benchmark::State& state) {
    Vista(state, "PorSubSubgrupo",
          [](Tdmarquivos& dm) { return dm.AudEstqTotSubSubGrupos("01/07/2022", "31/12/2022", 0, ""); });
}

void LinhasDosSubSubgrupos(benchmark::State& state) {
    Vista(state, "LinhasDosSubSubgrupos",
          [](Tdmarquivos& dm) { return dm.AudEstqTotSubSubGrupos_Det_2("01/07/2022", "31/12/2022", 0, ""); });
}

}  // namespace

// The iteration count is fixed, so the library does not choose one by itself and the goal is
// judged on three rounds.
BENCHMARK(PorItem)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();
BENCHMARK(PorSubSubgrupo)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();
BENCHMARK(LinhasDosSubSubgrupos)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();

namespace {

// The engine's temporary files go to a folder of this bench's own, set before
// the engine makes its first one.
QTemporaryDir& PastaTemporaria() {
    // A function static is made on the first call, whatever the order in which other globals are
    // initialized, and the folder is removed when the program ends.
    static QTemporaryDir d(QDir::tempPath() + "/brevanton-bench-tmp-XXXXXX");
    // The initializer is there for its side effect: the variable is set once, on the first call,
    // however often the function is called later.
    static const bool posta = qputenv("FIREBIRD_TMP", d.path().toLocal8Bit());
    (void)posta;
    return d;
}
// A global's initializer runs before main, and so before a benchmark body opens a database. The
// comma expression calls the function for its effect and yields true.
const bool pastaAntesDoMotor = (PastaTemporaria(), true);

// The bytes on the disk of the engine's temporary files now: those in its
// folder and those it holds open after removing them (the engine's sort
// files are removed as soon as they are made).
qint64 BytesTemporarios(const QString& pasta) {
    // Adds two disjoint groups: files that still have a name, by their length, and files removed
    // but still open, by the blocks they occupy. The second group is looked up in this process's
    // own descriptors, so the count relies on the engine running inside this process.
    qint64 total = 0;
    QDirIterator arquivos(pasta, QDir::Files | QDir::Hidden);
    while (arquivos.hasNext()) total += QFileInfo(arquivos.next()).size();
    // On Linux each entry here is a link to an open file. The link of a removed file points at a
    // name that no longer exists, and Qt lists such broken links only when QDir::System is given.
    QDirIterator abertos(QStringLiteral("/proc/self/fd"), QDir::Files | QDir::System);
    while (abertos.hasNext()) {
        const QString fd = abertos.next();
        // For a removed file the system appends a mark to the old path, as in
        // "/tmp/brevanton-bench-tmp-Ab12Cd/x (deleted)".
        const QString alvo = QFileInfo(fd).symLinkTarget();
        struct stat st {};
        // The folder test leaves out other files the process holds open, and the mark leaves out
        // files already counted by name above. Calling stat on the descriptor's link reaches the
        // open file although its name is gone. If the descriptor was closed in the meantime, stat
        // fails and nothing is added. st_blocks is in units of 512 bytes whatever the disk's block
        // size: 2048 blocks are 1,048,576 bytes.
        if (alvo.startsWith(pasta) && alvo.endsWith(QLatin1String(" (deleted)")) &&
            ::stat(fd.toLocal8Bit().constData(), &st) == 0)
            total += qint64(st.st_blocks) * 512;
    }
    return total;
}

// The peak of BytesTemporarios while it lives, looked at every 5 ms.
class PicoTemporario {
public:
    // The sampling thread starts here. It takes its own copy of the path but reaches the flag and
    // the peak through this, so the object must stay in place while the thread runs.
    explicit PicoTemporario(const QString& pasta)
        : fio_([this, pasta] {
              while (!fim_.load()) {
                  // A separate load and store are enough, since this thread is the sole writer of
                  // pico_ while it runs.
                  pico_ = std::max(pico_.load(), BytesTemporarios(pasta));
                  // The pause keeps the sampling from competing much with the statement being
                  // measured. A rise and fall that fits between two looks is not seen.
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    // Ends the sampling and gives the peak. Call it exactly once, before the object is destroyed:
    // a std::thread destroyed while joinable terminates the program, and a second join throws. The
    // peak is read after the join, so the last sample is in it.
    qint64 Para() {
        fim_ = true;
        fio_.join();
        return pico_;
    }

private:
    std::atomic<bool> fim_{false};
    std::atomic<qint64> pico_{0};
    // Declared last because members are initialized in order of declaration: the thread reads fim_
    // and writes pico_ as soon as it starts, so both must exist by then.
    std::thread fio_;
};

// The SQL blocks of BaseGrande spell this number out as 20000, in loop bounds, key offsets and
// MOD, so a change here has to be made there too; otherwise the expected line count no longer fits
// the data.
constexpr int kProdutosGrande = 20000;

// A large taxpayer's year: 20,000 products in 500 sub-subgroups, items in
// the proportion of the small base (47 % entries, 47 % exits, 6 % coupon
// items, ten a note), two inventories of every product.
struct BaseGrande {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    int itens = 0;
    int linhas = 0;  // of the whole year: every item and both inventories
    BaseGrande() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        // A value that is set but is not a number reads as 0, and the minimums below then give the
        // smallest base, with one note on each side and ten coupon items.
        itens = qEnvironmentVariableIsSet("BREVANTON_BENCH_ITENS_ESTOQUE")
                    ? qEnvironmentVariableIntValue("BREVANTON_BENCH_ITENS_ESTOQUE")
                    : 2000000;
        // cupons counts coupon items, not coupons. For 2,000,000 items this gives 94,000 notes on
        // each side and 120,000 coupon items, which make 12,000 coupons. The minimums keep notas
        // and cupons / 10 at 1 or more, since both serve as divisors in MOD. The products are
        // computed in int, so itens has to stay below about 45.6 million.
        const int notas = std::max(1, itens * 47 / 1000), cupons = std::max(10, itens * 6 / 100);
        // With the default: 2 * 94,000 * 10 + 120,000 + 2 * 20,000 = 2,040,000. LinhasDoAnoGrande
        // holds both statements to this number, so the data must have no line that they would
        // leave out: dates run from 1 January to 31 December 2022 and, unlike in the small base,
        // no coupon is cancelled.
        linhas = 2 * notas * 10 + cupons + 2 * kProdutosGrande;
        CriaAuditoriaBench(db, dir.path());
        // The sizes go in through arg, which fills every occurrence of the lowest-numbered marker
        // left. In the items block %1 is the items per side and %2 the notes; in the coupon block
        // %1 is the coupons and %2 their items. By default a product gets 47 entry, 47 exit and 6
        // coupon items plus two inventory lines, 102 in all, and a sub-subgroup of 40 products has
        // 4,080 lines.
        const QString blocos[] = {
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                           "WHILE (I <= 500) DO BEGIN INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) "
                           "VALUES (:I, 1, 'GRUPO ' || :I); I = I + 1; END "
                           "I = 1; WHILE (I <= 20000) DO BEGIN INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, "
                           "COD_SUBGRUPO) VALUES (:I, 'PRODUTO DE NOME LONGO ' || :I, 'UN', 1 + MOD(:I, 500)); "
                           "I = I + 1; END END"),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                           "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 1, '2022-01-01'); "
                           "INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (2, 1, '2022-12-31'); "
                           "WHILE (I <= 20000) DO BEGIN "
                           "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
                           "VALUES (:I, 1, 1, :I, 10, 100, 1); "
                           "INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR, IPI) "
                           "VALUES (20000 + :I, 2, 1, :I, 8, 80, 1); I = I + 1; END END"),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENT_CONFIRM) "
                           "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
                           "DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01')); "
                           "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA) "
                           "VALUES (:I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
                           "DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01')); I = I + 1; END END")
                .arg(notas),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                           "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, "
                           "QUANTIDADE, VALORPRODUTO, IPI) VALUES (:I, 1 + MOD(:I, %2), 0, 0, 1 + MOD(:I * 7, 20000), 3, "
                           "31.5, 1); "
                           "INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, "
                           "VALORPRODUTO) VALUES (:I, 1 + MOD(:I, %2), 0, 1 + MOD(:I * 11, 20000), 2, 40); I = I + 1; "
                           "END END")
                .arg(notas * 10)
                .arg(notas),
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                           "INSERT INTO AUD050_ECF_CAD (CODIGO, CODESTAB) VALUES (1, 1); "
                           "WHILE (I <= %1) DO BEGIN INSERT INTO AUD051_ECF_CUPONS (CODIGO, CODECF, TDM_CODCUPOM, "
                           "DATAINIEMISSAO, INDICACANCELA) VALUES (:I, 1, :I, DATEADD(MOD(:I, 365) DAY TO DATE "
                           "'2022-01-01'), 'N'); I = I + 1; END "
                           "I = 1; WHILE (I <= %2) DO BEGIN INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, "
                           "CODPRODSERV, QUANTIDADE, VLRTOTLIQ) VALUES (:I, 1 + MOD(:I, %1), 1 + MOD(:I * 13, 20000), "
                           "1, 12.5); I = I + 1; END END")
                .arg(cupons / 10)
                .arg(cupons),
        };
        for (const QString& b : blocos) {
            db.ExecuteImmediate(b);
            db.DefaultTransaction().CommitRetaining();
        }
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

// The statement the module sent for the lines of the sub-subgroups of the
// year before it sorted them without their long texts: every text sorted
// with the line, at the width of its cast.
const char* const kLinhasAntes = R"(SELECT
A1.DATA,
A1.TIPOMOV,
A1.COD_SUBGRUPO,
B1.DESCRICAO,
A1.QTE_INI,
A1.QTE_ENT,
A1.QTE_SAI,
A1.QTE_FIM,
A1.VLR_INI,
A1.VLR_ENT,
A1.VLR_CUSTO_SAI,
A1.VLR_FATURAMENTO,
A1.VLR_FIM,
A1.DESCRICAO_PROD,
A1.CODPRODSERV,
A1.UNIDADE,
A1.HISTORICO,
A1.CODESTAB,
A1.CODIGO,
A1.CODIGONOTA
FROM (
SELECT
CAST(C.DATA AS DATE) DATA,
CAST('INV INICIAL' AS VARCHAR(20)) TIPOMOV,
CAST(A.CODPRODSERV AS BIGINT) CODPRODSERV,
CAST(B.DESCRICAO AS VARCHAR(1000)) DESCRICAO_PROD,
CAST(B.UNIDADE AS VARCHAR(50)) UNIDADE,
CAST(CAST(COALESCE(A.QUANTIDADE, 0) AS NUMERIC(18,6)) AS NUMERIC(18,6)) QTE_INI,
CAST(0 AS NUMERIC(18,6)) QTE_ENT,
CAST(0 AS NUMERIC(18,6)) QTE_SAI,
CAST(0 AS NUMERIC(18,6)) QTE_FIM,
CAST(CAST(COALESCE(A.VALOR, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.IPI, 0) AS NUMERIC(18,2)) AS NUMERIC(18,2)) VLR_INI,
CAST(0 AS NUMERIC(18,2)) VLR_ENT,
CAST(0 AS NUMERIC(18,2)) VLR_CUSTO_SAI,
CAST(0 AS NUMERIC(18,2)) VLR_FATURAMENTO,
CAST(0 AS NUMERIC(18,2)) VLR_FIM,
CAST(B.COD_SUBGRUPO AS INTEGER) COD_SUBGRUPO,
CAST(A.CODESTAB AS BIGINT) CODESTAB,
CAST(A.CODIGO AS BIGINT) CODIGO,
CAST(A.CODIGOESTQ AS BIGINT) CODIGONOTA,
CAST('INV DE ' || C.DATA AS VARCHAR(200)) HISTORICO
FROM AUD021_ESTQITENS A
LEFT OUTER JOIN AUD020_ESTQCAD C ON C.CODIGO = A.CODIGOESTQ
LEFT OUTER JOIN AUD_11_CADPROD B ON B.CODIGO = A.CODPRODSERV
WHERE C.DATA = '01/01/2022'
UNION ALL
SELECT
CAST(C.DATAENT_CONFIRM AS DATE) DATA,
CAST('ENTRADAS' AS VARCHAR(20)) TIPOMOV,
CAST(A.CODPRODSERV AS BIGINT) CODPRODSERV,
CAST(B.DESCRICAO AS VARCHAR(1000)) DESCRICAO_PROD,
CAST(B.UNIDADE AS VARCHAR(50)) UNIDADE,
CAST(0 AS NUMERIC(18,6)) QTE_INI,
CAST(CAST(COALESCE(A.QUANTIDADE, 0) AS NUMERIC(18,6)) AS NUMERIC(18,6)) QTE_ENT,
CAST(0 AS NUMERIC(18,6)) QTE_SAI,
CAST(0 AS NUMERIC(18,6)) QTE_FIM,
CAST(0 AS NUMERIC(18,2)) VLR_INI,
CAST(CAST(COALESCE(A.VALORPRODUTO, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.IPI, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.VFRETE, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.VSEG, 0) AS NUMERIC(18,2)) - CAST(COALESCE(A.VDESC_ITEM, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.VACRES_ITEM, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.VOUTRO, 0) AS NUMERIC(18,2)) AS NUMERIC(18,2)) VLR_ENT,
CAST(0 AS NUMERIC(18,2)) VLR_CUSTO_SAI,
CAST(0 AS NUMERIC(18,2)) VLR_FATURAMENTO,
CAST(0 AS NUMERIC(18,2)) VLR_FIM,
CAST(B.COD_SUBGRUPO AS INTEGER) COD_SUBGRUPO,
CAST(C.CODIGOESTAB AS BIGINT) CODESTAB,
CAST(A.CODIGO AS BIGINT) CODIGO,
CAST(A.CODIGONOTA AS BIGINT) CODIGONOTA,
CAST('CODIGO NOTA ' || A.CODIGONOTA || ' DE ' || C.DATAENT_CONFIRM AS VARCHAR(200)) HISTORICO
FROM AUD_ENT001_ITENS A
LEFT OUTER JOIN AUD_ENT000_NOTAS C ON C.CODIGO = A.CODIGONOTA
LEFT OUTER JOIN AUD_11_CADPROD B ON B.CODIGO = A.CODPRODSERV
WHERE C.DATAENT_CONFIRM BETWEEN '01/01/2022' AND '12/31/2022'
UNION ALL
SELECT
CAST(C.DATAEMISSAO AS DATE) DATA,
CAST('SAÍDAS' AS VARCHAR(20)) TIPOMOV,
CAST(A.CODPRODSERV AS BIGINT) CODPRODSERV,
CAST(B.DESCRICAO AS VARCHAR(1000)) DESCRICAO_PROD,
CAST(B.UNIDADE AS VARCHAR(50)) UNIDADE,
CAST(0 AS NUMERIC(18,6)) QTE_INI,
CAST(0 AS NUMERIC(18,6)) QTE_ENT,
CAST(CAST(COALESCE(A.QUANTIDADE, 0) AS NUMERIC(18,6)) AS NUMERIC(18,6)) QTE_SAI,
CAST(0 AS NUMERIC(18,6)) QTE_FIM,
CAST(0 AS NUMERIC(18,2)) VLR_INI,
CAST(0 AS NUMERIC(18,2)) VLR_ENT,
CAST(0 AS NUMERIC(18,2)) VLR_CUSTO_SAI,
CAST(CAST(COALESCE(A.VALORPRODUTO, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.IPI, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.ACRESDESCITEM, 0) AS NUMERIC(18,2)) AS NUMERIC(18,2)) VLR_FATURAMENTO,
CAST(0 AS NUMERIC(18,2)) VLR_FIM,
CAST(B.COD_SUBGRUPO AS INTEGER) COD_SUBGRUPO,
CAST(C.CODIGOESTAB AS BIGINT) CODESTAB,
CAST(A.CODIGO AS BIGINT) CODIGO,
CAST(A.CODIGONOTA AS BIGINT) CODIGONOTA,
CAST('CODIGO NOTA ' || A.CODIGONOTA || ' DE ' || C.DATAEMISSAO AS VARCHAR(200)) HISTORICO
FROM AUD_SAI001_ITENS A
LEFT OUTER JOIN AUD_SAI000_NOTAS C ON C.CODIGO = A.CODIGONOTA
LEFT OUTER JOIN AUD_11_CADPROD B ON B.CODIGO = A.CODPRODSERV
WHERE C.DATAEMISSAO BETWEEN '01/01/2022' AND '12/31/2022'
UNION ALL
SELECT
CAST(C.DATAINIEMISSAO AS DATE) DATA,
CAST('CUPONS ECF-TDM' AS VARCHAR(20)) TIPOMOV,
CAST(CASE WHEN TRIM(A.CODPRODSERV) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(A.CODPRODSERV) AS BIGINT) END AS BIGINT) CODPRODSERV,
CAST(B.DESCRICAO AS VARCHAR(1000)) DESCRICAO_PROD,
CAST(B.UNIDADE AS VARCHAR(50)) UNIDADE,
CAST(0 AS NUMERIC(18,6)) QTE_INI,
CAST(0 AS NUMERIC(18,6)) QTE_ENT,
CAST(CAST(COALESCE(A.QUANTIDADE, 0) AS NUMERIC(18,6)) AS NUMERIC(18,6)) QTE_SAI,
CAST(0 AS NUMERIC(18,6)) QTE_FIM,
CAST(0 AS NUMERIC(18,2)) VLR_INI,
CAST(0 AS NUMERIC(18,2)) VLR_ENT,
CAST(0 AS NUMERIC(18,2)) VLR_CUSTO_SAI,
CAST(CAST(COALESCE(A.VLRTOTLIQ, 0) AS NUMERIC(18,2)) AS NUMERIC(18,2)) VLR_FATURAMENTO,
CAST(0 AS NUMERIC(18,2)) VLR_FIM,
CAST(B.COD_SUBGRUPO AS INTEGER) COD_SUBGRUPO,
CAST(0 AS BIGINT) CODESTAB,
CAST(A.CODIGO AS BIGINT) CODIGO,
CAST(A.CODCUPOM AS BIGINT) CODIGONOTA,
CAST('CODIGO CUPON ECF-TDM ' || A.CODCUPOM || ' DE ' || C.DATAINIEMISSAO AS VARCHAR(200)) HISTORICO
FROM AUD052_ECF_CUPONS_PROD A
LEFT OUTER JOIN AUD051_ECF_CUPONS C ON C.CODIGO = A.CODCUPOM
LEFT OUTER JOIN AUD050_ECF_CAD E ON E.CODIGO = C.CODECF
LEFT OUTER JOIN AUD_11_CADPROD B ON B.CODIGO = CASE WHEN TRIM(A.CODPRODSERV) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(A.CODPRODSERV) AS BIGINT) END
WHERE C.DATAINIEMISSAO BETWEEN '01/01/2022' AND '12/31/2022' AND COALESCE(TRIM(C.INDICACANCELA), '') <> 'S' AND COALESCE(TRIM(A.INDCANCELA), '') <> 'S' AND CASE WHEN TRIM(A.CODPRODSERV) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(A.CODPRODSERV) AS BIGINT) END IS NOT NULL
UNION ALL
SELECT
CAST(C.DATA AS DATE) DATA,
CAST('INV.FINAL' AS VARCHAR(20)) TIPOMOV,
CAST(A.CODPRODSERV AS BIGINT) CODPRODSERV,
CAST(B.DESCRICAO AS VARCHAR(1000)) DESCRICAO_PROD,
CAST(B.UNIDADE AS VARCHAR(50)) UNIDADE,
CAST(0 AS NUMERIC(18,6)) QTE_INI,
CAST(0 AS NUMERIC(18,6)) QTE_ENT,
CAST(0 AS NUMERIC(18,6)) QTE_SAI,
CAST(CAST(COALESCE(A.QUANTIDADE, 0) AS NUMERIC(18,6)) AS NUMERIC(18,6)) QTE_FIM,
CAST(0 AS NUMERIC(18,2)) VLR_INI,
CAST(0 AS NUMERIC(18,2)) VLR_ENT,
CAST(0 AS NUMERIC(18,2)) VLR_CUSTO_SAI,
CAST(0 AS NUMERIC(18,2)) VLR_FATURAMENTO,
CAST(CAST(COALESCE(A.VALOR, 0) AS NUMERIC(18,2)) + CAST(COALESCE(A.IPI, 0) AS NUMERIC(18,2)) AS NUMERIC(18,2)) VLR_FIM,
CAST(B.COD_SUBGRUPO AS INTEGER) COD_SUBGRUPO,
CAST(A.CODESTAB AS BIGINT) CODESTAB,
CAST(A.CODIGO AS BIGINT) CODIGO,
CAST(A.CODIGOESTQ AS BIGINT) CODIGONOTA,
CAST('INV DE ' || C.DATA AS VARCHAR(200)) HISTORICO
FROM AUD021_ESTQITENS A
LEFT OUTER JOIN AUD020_ESTQCAD C ON C.CODIGO = A.CODIGOESTQ
LEFT OUTER JOIN AUD_11_CADPROD B ON B.CODIGO = A.CODPRODSERV
WHERE C.DATA = '12/31/2022'
) A1
LEFT OUTER JOIN AUD_112PROD_SUBSUBGR B1 ON B1.CODIGO = A1.COD_SUBGRUPO
ORDER BY A1.COD_SUBGRUPO)";

// The figures of one run. LinhasDoAnoGrande also uses it to gather several runs, and there
// segundos is a sum while bytes is the highest peak.
struct Medida {
    double segundos = 0;
    double bytes = 0;
    int linhas = 0;
};

// Runs the callable, which returns its number of lines, with the temporary files watched from
// before its start until after its end.
template <class F>
Medida Mede(F roda) {
    PicoTemporario pico(PastaTemporaria().path());
    QElapsedTimer t;
    t.start();
    Medida m;
    m.linhas = roda();
    // Read before Para, which may wait for the sampling thread to finish its pause and its last
    // look; that wait is not part of the run.
    m.segundos = double(t.nsecsElapsed()) / 1e9;
    m.bytes = double(pico.Para());
    return m;
}

void LinhasDoAnoGrande(benchmark::State& state) {
    BaseGrande& b = bench::Unico<BaseGrande>();
    Tdmarquivos& dm = b.dm;
    // Sends the old statement through a query of the same module, so both statements use the same
    // connection, transaction and reading loop and differ in their SQL.
    const auto antes = [&dm] {
        ui::DataSource* ds = dm.PegaQueryGenericoVazio();
        // Decoded as UTF-8 because the text has an accented letter, in 'SAÍDAS'. Its dates are
        // written for the engine, month first, as '12/31/2022'; the module call below gives the
        // same day as 31/12/2022.
        ds->DataSet()->setSql(QString::fromUtf8(kLinhasAntes));
        ds->DataSet()->Open();
        const int n = LeTudo(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        return n;
    };
    // As in antes, the closing of the query is inside the measured run, so the two times cover the
    // same steps.
    const auto depois = [&dm] {
        ui::DataSource* ds = dm.AudEstqTotSubSubGrupos_Det_2("01/01/2022", "31/12/2022", 0, "");
        const int n = LeTudo(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        return n;
    };
    Medida somaAntes, somaDepois;
    bench::Rodadas razoes;
    int pares = 0;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        // Declarators are evaluated from left to right, so the old statement has finished and
        // closed its query before the module's starts, and neither peak takes in the other's sort.
        const Medida a = Mede(antes), d = Mede(depois);
        // Both counts are held to the number worked out when the base was built, not just to each
        // other, so two statements that lost the same lines would also stop the run.
        if (a.linhas != b.linhas || d.linhas != b.linhas) {
            state.SkipWithError("the two statements gave different rows");
            return;
        }
        // Both figures per line divide by d.linhas, which the check above made equal to a.linhas.
        // It cannot be zero, since the two inventories alone give 40,000 lines.
        std::printf("pair %d: before %.1f s, %.0f MB on disk (%.0f bytes a line); now %.1f s, %.0f MB on disk "
                    "(%.0f bytes a line); %d lines\n",
                    pares + 1, a.segundos, a.bytes / 1e6, a.bytes / d.linhas, d.segundos, d.bytes / 1e6,
                    d.bytes / d.linhas, d.linhas);
        // A pair can take long, so its line is pushed out at once instead of waiting in the
        // buffer.
        std::fflush(stdout);
        somaAntes.segundos += a.segundos;
        // Seconds add up for a mean, but peaks do not: the largest one is kept.
        somaAntes.bytes = std::max(somaAntes.bytes, a.bytes);
        somaDepois.segundos += d.segundos;
        somaDepois.bytes = std::max(somaDepois.bytes, d.bytes);
        // When the old statement's sort stayed in memory, as may happen with a small item count,
        // its peak on the disk is 0 and the pair has no ratio to note. Otherwise, 2,000 MB before
        // and 400 MB now would give 0.2, within the goal of 0.25.
        if (a.bytes > 0) razoes.Anota(d.bytes / a.bytes);
        ++pares;
    }
    // If the loop was left before the first pair, there is nothing to average and the divisions by
    // pares below would be by zero.
    if (pares == 0) return;
    state.counters["items"] = b.itens;
    state.counters["before_s"] = somaAntes.segundos / pares;
    state.counters["before_MB"] = somaAntes.bytes / 1e6;
    state.counters["now_s"] = somaDepois.segundos / pares;
    state.counters["now_MB"] = somaDepois.bytes / 1e6;
    // The goal is judged on the ratios of the pairs, not on now_MB over before_MB: those two
    // counters are the highest peaks and may come from different pairs.
    razoes.Meta("LinhasDoAnoGrande temporary space now/before", "ratio", bench::Sentido::NoMaximo, 0.25);
}

}  // namespace

// Without UseManualTime, the time the library reports for an iteration covers both statements of a
// pair; the time of each one is in the counters before_s and now_s.
BENCHMARK(LinhasDoAnoGrande)->Unit(benchmark::kSecond)->Iterations(2);

