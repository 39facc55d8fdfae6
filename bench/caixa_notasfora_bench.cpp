// The entry notes the cash book leaves out of a year, as the cash window
// reads them for its months (model 1, dated by the confirmed entry, and
// model 2, dated by the emission plus the route's hours), on an audit
// database built by the audit schema builder: 8,000 entry notes and 40,000
// (a year of a million items), 25 items a note; one note in 50 without a
// route and without a confirmed entry date, one in 40 without items, and
// 1,000 items whose note is not in the store. Goals: a reading of the larger
// year within 5 seconds, and five times the notes within six times the
// time.
#include "AuditoriaBench.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "db/query/NotasDeixadas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kItensPorNota = 25;

struct Base : BaseAuditoriaBench {
    int notas = 0;
    explicit Base(int n) : notas(n) {
        db.ExecuteImmediate("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, END_MUNICIPIO) "
                            "VALUES (1, 1, 'R', 1, 'SP', 'SAO PAULO')");
        db.ExecuteImmediate("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
                            "TEMPO_PERCURSO) VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'X', 1, 48)");
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
            "CODDISTA, VLRTOTNOTA) VALUES (:I, 1, 1, :I, DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), "
            "IIF(MOD(:I, 50) = 0, NULL, DATEADD(MOD(:I, 365) + 2 DAY TO DATE '2023-01-01')), "
            "IIF(MOD(:I, 50) = 0, NULL, 1), 100); I = I + 1; END END").arg(n));
        // Items for every note but one in 40, and 1,000 of no note.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE NOTA INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
            "NOTA = 1 + MOD(I, %2); IF (MOD(NOTA, 40) = 0) THEN NOTA = NOTA + 1; "
            "IF (I <= 1000) THEN NOTA = %2 + I; "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
            "VALUES (:I, :NOTA, 1, 0, 1, 4); I = I + 1; END END").arg(n * kItensPorNota).arg(n));
        // The index over the items' note, as a prepared audit database has it.
        db.ExecuteImmediate("CREATE INDEX IX_AUD_ENT001_ITENS_NOTA ON AUD_ENT001_ITENS (CODIGONOTA)");
        LigaModulo();
    }
};

template <int N>
Base& base() {
    struct Unica : Base {
        Unica() : Base(N) {}
    };
    return bench::Unico<Unica>();
}

template <int N>
void NotasForaDoAno(benchmark::State& state) {
    Base& b = base<N>();
    const int modelo = int(state.range(0));
    for (auto _ : state) {
        const NotasDeixadas d = NotasForaCaixa(b.dm, modelo, QStringLiteral("2023"));
        // The notes without a route and a date, and those emitted on the
        // year's last two days, which enter in 2024.
        int esperadas = 0;
        for (int i = 1; i <= b.notas; ++i)
            if (i % 50 == 0 || i % 365 >= 363) ++esperadas;
        if (d.Quantidade() != esperadas) state.SkipWithError("wrong count of notes left out");
        state.counters["notas"] = double(d.Quantidade());
    }
}

const bool metas = bench::MetaAoFim([] {
    for (const char* m : {"1", "2"}) {
        const std::string grande = std::string("NotasForaDoAno<40000>/") + m;
        const std::string pequeno = std::string("NotasForaDoAno<8000>/") + m;
        const double s = bench::Segundos(grande);
        bench::Meta("CaixaNotasFora/ano_40000_modelo" + std::string(m), "seconds", s, bench::Sentido::NoMaximo, 5.0);
        bench::Meta("CaixaNotasFora/razao_modelo" + std::string(m), "40,000 notes / 8,000",
                    s / bench::Segundos(pequeno), bench::Sentido::NoMaximo, 6.0);
    }
});

}  // namespace

BENCHMARK_TEMPLATE(NotasForaDoAno, 8000)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(NotasForaDoAno, 40000)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);
