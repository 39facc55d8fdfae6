// The NCM structure of the application database read through the query
// module against the bare statements, in the same run and on the same
// database (built by its schema builder): the whole chain of 10,000 NCMs
// over a tree of 10,000 sub-items (each NCM read level by level, seven
// reads), and the listing of the 12,000 eight-character codes of the flat
// table with the levels their prefixes name. Each bare run opens the very
// SQL texts the operations build and reads the same rows, so the difference
// is the frame's.
#include "AplicacaoBench.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "common/Encerramento.h"
#include "common/Plano.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

constexpr int kSubItens = 10000;
constexpr int kCodigosUnicos = 12000;

struct Base : AplicacaoBench {
    QStringList ncms;
    Base() {
        // The digits abcd of I give chapter 1a, position 1a0b, sub-positions
        // 1a0bc and 1a0bcd, item 1a0bcd0 and sub-item 1a0bcd00; chapters and
        // positions keyed by their codes, the lower levels by I.
        db.ExecuteImmediate(
            "INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
            "VALUES (1, 'I', 'SECAO', 10, 19)");
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE C VARCHAR(4); DECLARE P VARCHAR(4); "
            "DECLARE S VARCHAR(6); BEGIN WHILE (I < %1) DO BEGIN "
            "C = LPAD(I, 4, '0'); P = '1' || SUBSTRING(C FROM 1 FOR 1) || '0' || SUBSTRING(C FROM 2 FOR 1); "
            "S = P || SUBSTRING(C FROM 3 FOR 2); "
            "IF (MOD(I, 1000) = 0) THEN INSERT INTO AA0121NCM_CAPITULOS (CODIGO, COD_SECAO, COD_NCM, DESCRICAO) "
            "VALUES (CAST(LEFT(:P, 2) AS INTEGER), 1, LEFT(:P, 2), 'CAPITULO'); "
            "IF (MOD(I, 100) = 0) THEN INSERT INTO AA0122NCM_POSICOES (CODIGO, COD_CAPITULO, COD_NCM, DESCRICAO) "
            "VALUES (CAST(:P AS INTEGER), CAST(LEFT(:P, 2) AS INTEGER), :P, 'POSICAO'); "
            "IF (MOD(I, 10) = 0) THEN INSERT INTO AA0123NCM_SUBPOSIC_5 (CODIGO, COD_POSICAO, COD_NCM, DESCRICAO) "
            "VALUES (:I / 10 + 1, CAST(:P AS INTEGER), LEFT(:S, 5), 'SUBPOSICAO 5'); "
            "INSERT INTO AA0123NCM_SUBPOSIC_6 (CODIGO, COD_SUBPOSIC_5, COD_NCM, DESCRICAO) "
            "VALUES (:I + 1, :I / 10 + 1, :S, 'SUBPOSICAO 6'); "
            "INSERT INTO AA0124NCM_ITENS (CODIGO, COD_SUBPOSIC_6, COD_NCM, DESCRICAO) "
            "VALUES (:I + 1, :I + 1, :S || '0', 'ITEM'); "
            "INSERT INTO AA0125NCM_SUBITENS (CODIGO, COD_ITEM, COD_NCM, DESCRICAO) "
            "VALUES (:I + 1, :I + 1, :S || '00', 'SUBITEM'); "
            "I = I + 1; END END")
                                .arg(kSubItens));
        // The flat table: the 10,000 sub-item codes and 2,000 codes whose
        // item is missing.
        db.ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) SELECT COD_NCM, DESCRICAO FROM AA0125NCM_SUBITENS "
            "WHERE CODIGO = :I + 1; "
            "IF (I < %2) THEN INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) "
            "VALUES ('2' || LPAD(:I, 7, '0'), 'SEM ITEM'); "
            "I = I + 1; END END")
                                .arg(kSubItens)
                                .arg(kCodigosUnicos - kSubItens));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        for (int i = 0; i < kSubItens; ++i) {
            const QString c = QString::number(i).rightJustified(4, QLatin1Char('0'));
            ncms << QStringLiteral("1") + c[0] + QStringLiteral("0") + c.mid(1) + QStringLiteral("00");
        }
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ChainPeloModulo(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        int achados = 0;
        for (const QString& n : b.ncms) {
            const TInfNcm r = b.dm.ObtemNcmCompleto(n);
            if (r.SubItem.Ok() && r.Secao.Ok()) ++achados;
        }
        if (achados != kSubItens) state.SkipWithError("wrong chain count");
    }
    state.counters["ncms"] = kSubItens;
}

// The same seven reads per NCM as plain statements on one query.
void ChainNua(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    const auto le = [&](const QString& sql) {
        q.Close();
        q.setSql(sql);
        q.Open();
        const bool achou = !q.Eof();
        q.Close();
        return achou;
    };
    const std::pair<const char*, int> niveis[] = {{"AA0125NCM_SUBITENS", 8}, {"AA0124NCM_ITENS", 7},
                                                  {"AA0123NCM_SUBPOSIC_6", 6}, {"AA0123NCM_SUBPOSIC_5", 5},
                                                  {"AA0122NCM_POSICOES", 4}, {"AA0121NCM_CAPITULOS", 2}};
    for (const auto& [tabela, digitos] : niveis)
        bench::MostraPlano(QStringLiteral("an NCM level: ") + QLatin1String(tabela), b.db, b.db.DefaultTransaction(),
                           QStringLiteral("SELECT * FROM %1\nWHERE COD_NCM = %2")
                               .arg(QLatin1String(tabela),
                                    Rotinasgerais::TrataStringFirebird(b.ncms.first().left(digitos))));
    for (auto _ : state) {
        int achados = 0;
        for (const QString& n : b.ncms) {
            bool todos = true;
            for (const auto& [tabela, digitos] : niveis)
                todos = le(QStringLiteral("SELECT * FROM %1\nWHERE COD_NCM = %2")
                               .arg(QLatin1String(tabela), Rotinasgerais::TrataStringFirebird(n.left(digitos)))) &&
                        todos;
            todos = le(QStringLiteral("SELECT * FROM AA0120NCM_SECOES\nWHERE CODIGO = 1")) && todos;
            if (todos) ++achados;
        }
        if (achados != kSubItens) state.SkipWithError("wrong chain count");
    }
    state.counters["ncms"] = kSubItens;
}

void SemItemPeloModulo(benchmark::State& state) {
    Tdmarquivosapl& dm = base().dm;
    for (auto _ : state) {
        ui::DataSource* ds = dm.CsNcmSubItensSemItem(QString());
        if (ds->DataSet()->RecordCount() != kCodigosUnicos) state.SkipWithError("wrong row count");
        dm.FechaQueryGenerico(ds);
    }
    state.counters["linhas"] = kCodigosUnicos;
}

void SemItemNua(benchmark::State& state) {
    Base& b = base();
    ui::DataSource* ds = b.dm.CsNcmSubItensSemItem(QString());
    const QStringList sql = std::as_const(*ds->DataSet()).SQL();
    b.dm.FechaQueryGenerico(ds);
    bench::MostraPlano(QStringLiteral("the codes without an item"), b.db, b.db.DefaultTransaction(), sql.join('\n'));
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.SQL() = sql;
    for (auto _ : state) {
        q.Open();
        if (q.RecordCount() != kCodigosUnicos) state.SkipWithError("wrong row count");
        q.Close();
    }
    state.counters["linhas"] = kCodigosUnicos;
}

}  // namespace

BENCHMARK(ChainNua)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainPeloModulo)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SemItemNua)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SemItemPeloModulo)->Iterations(1)->Unit(benchmark::kMillisecond);
