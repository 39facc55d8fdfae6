// The cash window's levels of model 1 on an audit database built by the
// audit schema builder with its cash procedure installed: 200,000 entry
// notes marked for cash over the days of 2023 (about 550 a day) and a
// receipt a day. Each level reads its own days: the daily totals of March
// and the rows of 15 March with their balances. The floor does the same
// necessary work through the client API alone: it reads the notes and the
// receipts of the period from their tables (summed by day, or ordered by
// date and key), and for the day the sum of those before it, which its
// balances start from. Goal: each level within twice its floor.
//
// The audit is prepared as an opening prepares it, its movement summed by
// day. BREVANTON_BENCH_CAIXA_NOTAS sets the number of notes (200,000 by
// default); the notes beyond 200,000 fall on the other days, so the day read
// holds the same rows at every size while the year before it grows: the day
// at four times the notes opens within 1.3 times its time at the default
// (the floor, which sums every note before the day, grows with the year).
//
// Model 3 reads the same year through each note's payment, one of 10 a note
// in a form for cash, dated by the note's confirmed entry: the rows of 15
// March and of March with their balances. Its floor reads the payments of
// the period joined to their notes and forms through the client API, and
// for the balance the sum of the payments before it; goal: each level
// within twice its floor. As for model 1, the day at four times the notes
// opens within 1.3 times its time at the default (the floor grows with the
// year).
//
// Then the day once every note's amount was changed with no opening after
// it, as a transfer changes them (a row a note added to the totals): first
// as the change left the totals, then once the fold a transfer ends with
// ran, the connection's transaction kept open by commits with retain as the
// workbench keeps it. Goal: the folded day within 1.3 times its time before
// the change; the unfolded day's figure and the fold's time are shown beside.
//
// Then model 3's day once the ECF import added as many coupons as notes,
// their sum before the day read through the index over their date (no goal:
// shown beside the day without them).
//
// Last, what model 3's triggers cost where they fire: the writes of notes,
// payments and receipts as transfers and copies write them, timed with and
// without those triggers (no goal; both figures shown).
#include "AuditoriaBench.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "db/audit/ProcTextosCaixa.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TotaisCaixa.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

int Notas() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BREVANTON_BENCH_CAIXA_NOTAS", &ok);
    return ok && n > 0 ? n : 200000;
}
const int kNotas = Notas();
// The notes past the first 200,000 go to every day but the day whose rows
// are read (15 March, the 74th day), which keeps its rows at every size.
constexpr int kNotasDoDia = 200000;
constexpr int kDiaLido = 73;

struct Base : BaseAuditoriaBench {
    Base() {
        MontaAudCaixaM1();
        db.ExecuteImmediate(CmdSqlAudCaixaM1.TextoComando());
        MontaAudCaixaM3();
        db.ExecuteImmediate(CmdSqlAudCaixaM3.TextoComando());
        db.DefaultTransaction().CommitRetaining();
        // The indexes over the notes' dates a prepared audit database has.
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT000_NOTAS_DATAENT ON AUD_ENT000_NOTAS (DATAENT_CONFIRM)");
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT000_NOTAS_EMISSAO ON AUD_ENT000_NOTAS (DATAEMISSAO)");
        db.ExecuteImmediate("CREATE INDEX IX_AUD_SAI000_NOTAS_EMISSAO ON AUD_SAI000_NOTAS (DATAEMISSAO)");
        // The indexes model 3's period and triggers read its payments,
        // receipts and installments by, as a prepared audit has them.
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT003_PGTOS_NOTA ON AUD_ENT003_PGTOS (CODIGONOTA)");
        db.ExecuteImmediate("CREATE INDEX IX_AUD_SAI003_RCTOS_NOTA ON AUD_SAI003_RCTOS (CODIGONOTA)");
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT008_PARCEL_FP_PGTO ON AUD_ENT008_PARCEL_FP (CODIGOPGTO)");
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT005_PARCEL_PG_DATA ON AUD_ENT005_PARCEL_PG (DATAPAGTO)");
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate("UPDATE OR INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('1', 'DINHEIRO', 'S') "
                            "MATCHING (CODIGO)");
        db.ExecuteImmediate("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, END_MUNICIPIO) "
                            "VALUES (1, 1, 'FORNECEDOR', 1, 'SP', 'SAO PAULO')");
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE D INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
            "D = IIF(I <= %2, MOD(I, 365), MOD(I, 364)); IF (I > %2 AND D >= %3) THEN D = D + 1; "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
            "VLRTOTNOTA) VALUES (:I, 1, 1, :I, DATEADD(:D DAY TO DATE '2023-01-01'), "
            "DATEADD(:D DAY TO DATE '2023-01-01'), 10); "
            "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (:I, :I, 1, 10); "
            "I = I + 1; END END")
                                 .arg(kNotas)
                                 .arg(kNotasDoDia)
                                 .arg(kDiaLido));
        db.ExecuteImmediate("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 365) DO BEGIN "
                            "INSERT INTO AUD011_CXRECTO (CODIGO, DATA, HIST, VALOR) VALUES (:I + 1, "
                            "DATEADD(:I DAY TO DATE '2023-01-01'), 'VENDAS', 6000); I = I + 1; END END");
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        PreparaTotaisCaixa(db);
        if (!TotaisCaixaEmUso(db) || !TotaisCaixaEmUso(db, 3)) throw std::runtime_error("cash totals not built");
        db.DefaultTransaction().EnsureStarted();
        LigaModulo();
    }
};

Base& base() { return bench::Unico<Base>(); }

// Reads an open statement to its last row; gives the pair back.
int LeEDevolve(Base& b, ui::DataSource* ds) {
    const int n = LeTudo(*ds->DataSet());
    b.dm.FechaQueryGenerico(ds);
    return n;
}

int LeSql(Base& b, const QString& sql) {
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(sql);
    q.Open();
    const int n = LeTudo(q);
    q.Close();
    return n;
}

// The notes and receipts as model 1 reads them, each row its date, key and
// amount (a payment negative), from the first day to the last (either open).
QString Movimento(const QString& condicaoNotas, const QString& condicaoRecibos) {
    return QStringLiteral("SELECT DATAENT_CONFIRM DATA, 2 ORIGEM, CODIGO, -VLRTOTNOTA VALOR FROM AUD_ENT000_NOTAS "
                          "WHERE UPPER(COALESCE(NULLIF(TRIM(CAIXA), ''), 'S')) = 'S' AND ") +
           condicaoNotas + QStringLiteral(" UNION ALL SELECT DATA, 4, CODIGO, VALOR FROM AUD011_CXRECTO WHERE ") +
           condicaoRecibos;
}

void NivelDiasDoMes(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcTotDiaM1("2023", "3", "1")) != 31) state.SkipWithError("wrong days");
}

void PisoDiasDoMes(benchmark::State& state) {
    Base& b = base();
    const QString periodo = QStringLiteral(" BETWEEN '2023-03-01' AND '2023-03-31'");
    for (auto _ : state)
        if (LeSql(b, QStringLiteral("SELECT DATA, SUM(VALOR) FROM (") +
                         Movimento(QStringLiteral("DATAENT_CONFIRM") + periodo, QStringLiteral("DATA") + periodo) +
                         QStringLiteral(") GROUP BY DATA")) != 31)
            state.SkipWithError("wrong days");
}

void NivelLinhasDoDia(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcDetDiaM1("15/03/2023", "1")) < 500) state.SkipWithError("wrong rows");
}

void PisoLinhasDoDia(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        LeSql(b, QStringLiteral("SELECT SUM(VALOR) FROM (") +
                     Movimento(QStringLiteral("DATAENT_CONFIRM < '2023-03-15'"), QStringLiteral("DATA < '2023-03-15'")) +
                     QStringLiteral(")"));
        if (LeSql(b, Movimento(QStringLiteral("DATAENT_CONFIRM = '2023-03-15'"), QStringLiteral("DATA = '2023-03-15'")) +
                         QStringLiteral(" ORDER BY 1, 2, 3")) < 500)
            state.SkipWithError("wrong rows");
    }
}

// The payments and receipts as model 3 reads them, each row its date, key
// and amount, within the condition on the notes' confirmed entry and the
// receipts' date: the notes found by their date, each one's payments by
// their index (the note's key read as an expression, so that the engine
// does not read every payment to look its note up).
QString Movimento3(const QString& condicaoNotas, const QString& condicaoRecibos) {
    return QStringLiteral("SELECT N.DATAENT_CONFIRM DATA, 2 ORIGEM, P.CODIGO, -P.VALOR VALOR FROM AUD_ENT003_PGTOS P "
                          "JOIN AUD_ENT000_NOTAS N ON N.CODIGO + 0 = P.CODIGONOTA "
                          "JOIN AUD040_FORMASPGTOS F ON F.CODIGO = CAST(P.CODIGOFORMA AS VARCHAR(10)) "
                          "WHERE UPPER(F.CAIXA) = 'S' AND N.") +
           condicaoNotas + QStringLiteral(" UNION ALL SELECT DATA, 4, CODIGO, VALOR FROM AUD011_CXRECTO WHERE ") +
           condicaoRecibos;
}

void Piso3(benchmark::State& state, const QString& de, const QString& ate, int minimo) {
    Base& b = base();
    const QString periodo = QStringLiteral(" BETWEEN '%1' AND '%2'").arg(de, ate);
    for (auto _ : state) {
        LeSql(b, QStringLiteral("SELECT SUM(VALOR) FROM (") +
                     Movimento3(QStringLiteral("DATAENT_CONFIRM < '") + de + QLatin1Char('\''),
                                QStringLiteral("DATA < '") + de + QLatin1Char('\'')) +
                     QStringLiteral(")"));
        if (LeSql(b, Movimento3(QStringLiteral("DATAENT_CONFIRM") + periodo, QStringLiteral("DATA") + periodo) +
                         QStringLiteral(" ORDER BY 1, 2, 3")) < minimo)
            state.SkipWithError("wrong rows");
    }
}

void NivelLinhasDoDiaM3(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcDetDiaM3("15/03/2023")) < 500) state.SkipWithError("wrong rows");
}
void PisoLinhasDoDiaM3(benchmark::State& state) { Piso3(state, QStringLiteral("2023-03-15"), QStringLiteral("2023-03-15"), 500); }

void NivelLinhasDoMesM3(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcDetMesM3("2023", "3")) < 31 * 500) state.SkipWithError("wrong rows");
}
void PisoLinhasDoMesM3(benchmark::State& state) { Piso3(state, QStringLiteral("2023-03-01"), QStringLiteral("2023-03-31"), 31 * 500); }

// Model 3's day once the ECF import added its coupons: as many coupons as
// notes, spread over the days as the notes are (the day read keeps its own
// at every size), summed before the day through the index over their date.
void NivelLinhasDoDiaM3ComCupons(benchmark::State& state) {
    Base& b = base();
    static const bool feito = [&b] {
        b.db.ExecuteImmediate("CREATE TABLE A114_REGE14 (CODIGO INTEGER NOT NULL PRIMARY KEY, DATAINIEMISSAO DATE, "
                              "TOTLIQUIDO DECIMAL(16,2), INDICACANCELA CHAR(1))");
        b.db.ExecuteImmediate("CREATE INDEX IX_A114_REGE14_DATAEMISSAO ON A114_REGE14 (DATAINIEMISSAO)");
        b.db.DefaultTransaction().CommitRetaining();
        b.db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE D INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
            "D = IIF(I <= %2, MOD(I, 365), MOD(I, 364)); IF (I > %2 AND D >= %3) THEN D = D + 1; "
            "INSERT INTO A114_REGE14 VALUES (:I, DATEADD(:D DAY TO DATE '2023-01-01'), 1500, 'N'); I = I + 1; END END")
                                  .arg(kNotas)
                                  .arg(kNotasDoDia)
                                  .arg(kDiaLido));
        b.db.DefaultTransaction().CommitRetaining();
        return true;
    }();
    (void)feito;
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcDetDiaM3("15/03/2023")) < 1000) state.SkipWithError("wrong rows");
}

// What model 3's triggers cost where they fire: 50,000 entry notes and
// 50,000 output notes written over the year, as the transfers write them,
// or the same with a payment and a receipt each, as a copy of another audit
// writes them, in a transaction rolled back (not timed), with model 3's
// triggers active or made inactive for the run (those of models 1 and 2
// fire in both).
void Escrita(benchmark::State& state, bool ativos, bool pagamentos) {
    Base& b = base();
    const auto gatilhos = [&b](const char* estado) {
        for (const proctextos::caixa::GatilhoTotais& g : proctextos::caixa::GatilhosTotaisDia())
            if (g.nome.startsWith(QLatin1String("TRCX3_")))
                b.db.ExecuteImmediate(QStringLiteral("ALTER TRIGGER ") + g.nome + QLatin1Char(' ') + QLatin1String(estado));
        b.db.DefaultTransaction().CommitRetaining();
    };
    if (!ativos) gatilhos("INACTIVE");
    b.db.ExecuteImmediate("UPDATE OR INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('1', 'DINHEIRO', 'S') "
                          "MATCHING (CODIGO)");
    b.db.DefaultTransaction().CommitRetaining();
    for (auto _ : state) {
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        {
            fb::Query q(b.db, &tr);
            q.setSql(QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE N INTEGER; BEGIN WHILE (I <= 50000) DO BEGIN "
                "N = %1 + I; "
                "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
                "VLRTOTNOTA) VALUES (:N, 1, 1, :N, DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), "
                "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), 10); "
                "%2"
                "INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) VALUES (:I, "
                "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), :I, 20); "
                "%3"
                "I = I + 1; END END")
                         .arg(kNotas)
                         .arg(pagamentos ? QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, "
                                                          "VALOR) VALUES (:N, :N, 1, 10); ")
                                         : QString())
                         .arg(pagamentos ? QStringLiteral("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, "
                                                          "VALOR) VALUES (:I, :I, 1, 20); ")
                                         : QString()));
            q.ExecSQL();
        }
        state.PauseTiming();
        tr.Rollback();
        state.ResumeTiming();
    }
    if (!ativos) gatilhos("ACTIVE");
}

void EscritaNotasComGatilhosM3(benchmark::State& state) { Escrita(state, true, false); }
void EscritaNotasSemGatilhosM3(benchmark::State& state) { Escrita(state, false, false); }
void EscritaPagamentosComGatilhosM3(benchmark::State& state) { Escrita(state, true, true); }
void EscritaPagamentosSemGatilhosM3(benchmark::State& state) { Escrita(state, false, true); }

// Every note changed, once, before the first iteration of the unfolded
// day; then the totals folded, once, before the first of the folded day
// (the seconds the fold took, NaN when it was refused).
void Mudado(Base& b) {
    static const bool feito = [&b] {
        b.db.ExecuteImmediate("UPDATE AUD_ENT000_NOTAS SET VLRTOTNOTA = VLRTOTNOTA + 1");
        b.db.DefaultTransaction().CommitRetaining();
        return true;
    }();
    (void)feito;
}

double Compactado(Base& b) {
    static const double segundos = [&b] {
        Mudado(b);
        QElapsedTimer t;
        t.start();
        const bool feito = CompactaTotaisCaixa(b.db);
        return feito ? double(t.nsecsElapsed()) / 1e9 : std::numeric_limits<double>::quiet_NaN();
    }();
    return segundos;
}

void LinhasDoDiaApos(benchmark::State& state, bool compactado) {
    Base& b = base();
    if (compactado ? std::isnan(Compactado(b)) : (Mudado(b), false)) state.SkipWithError("cash totals not folded");
    for (auto _ : state)
        if (LeEDevolve(b, b.dm.AudCsCaixaProcDetDiaM1("15/03/2023", "1")) < 500) state.SkipWithError("wrong rows");
}

void NivelLinhasDoDiaAposLote(benchmark::State& state) { LinhasDoDiaApos(state, false); }
void NivelLinhasDoDiaCompactado(benchmark::State& state) { LinhasDoDiaApos(state, true); }

const bool metas = bench::MetaAoFim([] {
    for (const char* c : {"DiasDoMes", "LinhasDoDia", "LinhasDoDiaM3", "LinhasDoMesM3"}) {
        const std::string nivel = std::string("Nivel") + c, piso = std::string("Piso") + c;
        bench::Meta("CaixaNivel/" + std::string(c), "time x", bench::Segundos(nivel) / bench::Segundos(piso),
                    bench::Sentido::NoMaximo, 2.0, piso, "");
    }
    const double dia = bench::Segundos("NivelLinhasDoDia");
    std::printf("model 3's triggers: the notes' writes take %.3f s with them, %.3f s without; with their payments "
                "and receipts %.3f s, %.3f s without\n",
                bench::Segundos("EscritaNotasComGatilhosM3"), bench::Segundos("EscritaNotasSemGatilhosM3"),
                bench::Segundos("EscritaPagamentosComGatilhosM3"), bench::Segundos("EscritaPagamentosSemGatilhosM3"));
    bench::Meta("CaixaNivel/LinhasDoDiaCompactado", "time x", bench::Segundos("NivelLinhasDoDiaCompactado") / dia,
                bench::Sentido::NoMaximo, 1.3, "NivelLinhasDoDia",
                "unfolded x " + std::to_string(bench::Segundos("NivelLinhasDoDiaAposLote") / dia) + ", fold " +
                    std::to_string(Compactado(base())) + " s");
});

}  // namespace

BENCHMARK(PisoDiasDoMes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelDiasDoMes)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PisoLinhasDoDia)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoDia)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PisoLinhasDoDiaM3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoDiaM3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PisoLinhasDoMesM3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoMesM3)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoDiaAposLote)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoDiaCompactado)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NivelLinhasDoDiaM3ComCupons)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(EscritaNotasSemGatilhosM3)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(EscritaNotasComGatilhosM3)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(EscritaPagamentosSemGatilhosM3)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(EscritaPagamentosComGatilhosM3)->Iterations(2)->Unit(benchmark::kMillisecond);
