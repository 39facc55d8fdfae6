// The workbench's indication grid and one attribution against the bare
// statements of the same rows, in the same run and on the same audit database
// (built by the audit schema builder): 50,000 items of other states loaded and
// bound to the grid (every row fetched) beside the grid's own SELECT text
// opened and fetched; "percentual" on 5,000 selected rows (their keys read
// from the grid, written through the key-list routine in one unit) beside one
// UPDATE of the same rows by a key range.
#include "AuditoriaBench.h"
#include "common/Rotinasfirebird.h"
#include "audit/TFrAuditorias.h"
#include "audit/TFrAuditoriasIndicacao.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kItens = 50000;
constexpr int kSelecionados = 5000;

struct Base : BaseAuditoriaBench {
    std::unique_ptr<TFrAuditorias> w;
    QString sqlGrade;
    Base() {
        db.ExecuteImmediate("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (1, 1, 'R', 1, 'SP')");
        db.ExecuteImmediate("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (1, 'ARROZ', 'KG')");
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 500) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM) "
            "VALUES (:I, 1, 1, :I, '2010-03-10'); I = I + 1; END END");
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 50000) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO, "
            "CREDICMS_BC, ICMS) VALUES (:I, 1 + MOD(:I, 500), 1, 0, 1, 100, 100, 7); I = I + 1; END END");
        LigaModulo();
        w = std::make_unique<TFrAuditorias>();
        w->AnoIndicaAntec = QStringLiteral("2010");
        w->MesIndicaAntec = QStringLiteral("3");
        // The grid's own text, for the bare side.
        w->Indicacao->MostraIndicacaoAntecItens();
        sqlGrade = w->DBGrid34->DataSet()->SQL().join(QLatin1Char('\n'));
        dm.LiberaGrade(w->DBGrid34);
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void GradePelaJanela(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        b.w->Indicacao->MostraIndicacaoAntecItens();
        if (LeTudo(*b.w->DBGrid34->DataSet()) != kItens) state.SkipWithError("wrong row count");
    }
    b.dm.LiberaGrade(b.w->DBGrid34);
}

void GradeNua(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(b.sqlGrade);
    for (auto _ : state) {
        q.Open();
        if (LeTudo(q) != kItens) state.SkipWithError("wrong row count");
        q.Close();
    }
}

void AtribuicaoPelaJanela(benchmark::State& state) {
    Base& b = base();
    b.w->OrdemIndicaAntec = QStringLiteral("CODIGO");
    b.w->Indicacao->Edit91->setText(QStringLiteral("12"));
    const auto* op = b.w->Indicacao->ProcuraOperacao(QStringLiteral("Button60"));
    for (auto _ : state) {
        // The grid and its selection are the user's, not timed.
        state.PauseTiming();
        b.w->Indicacao->MostraIndicacaoAntecItens();
        fb::Query* q = b.w->DBGrid34->DataSet();
        int n = 0;
        for (q->First(); !q->Eof() && n < kSelecionados; q->Next(), ++n) b.w->DBGrid34->setCurrentRowSelected(true);
        b.dialogos.answerYes();
        state.ResumeTiming();
        // The button's whole run: keys of the selection, the write in one
        // unit, the grid showing the rows written with their new values.
        if (b.w->Indicacao->Executa(*op) != kSelecionados) state.SkipWithError("wrong row count");
    }
    b.dm.LiberaGrade(b.w->DBGrid34);
}

// The write alone, as the routine runs it: the keys of the selected rows read
// from the grid, then the chunked key-list write in one unit; no refill.
void AtribuicaoSemRecarga(benchmark::State& state) {
    Base& b = base();
    b.w->OrdemIndicaAntec = QStringLiteral("CODIGO");
    const QString comando = QStringLiteral("UPDATE AUD_ENT001_ITENS\nSET\nALIQCRED_ADMITIDA = 12,\n"
                                           "VLRCRED_ADMITIDO = CREDICMS_BC * 12/100\nWHERE CODIGO IN( ") +
                            Rotinasfirebird::MarcaChaves + QStringLiteral(" )");
    for (auto _ : state) {
        state.PauseTiming();
        b.w->Indicacao->MostraIndicacaoAntecItens();
        fb::Query* q = b.w->DBGrid34->DataSet();
        int n = 0;
        for (q->First(); !q->Eof() && n < kSelecionados; q->Next(), ++n) b.w->DBGrid34->setCurrentRowSelected(true);
        state.ResumeTiming();
        QStringList chaves;
        Rotinasfirebird::MontaFiltroLinhasGrid(b.w->DBGrid34, QStringLiteral("CODIGO"), chaves);
        int escritas = 0;
        b.dm.Unidade([&] { escritas = Rotinasfirebird::AplicaListaChavesEmBlocos(b.dm.ibsql(), comando, chaves); });
        if (escritas != kSelecionados) state.SkipWithError("wrong row count");
    }
    b.dm.LiberaGrade(b.w->DBGrid34);
}

void AtribuicaoNua(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET ALIQCRED_ADMITIDA = 12, VLRCRED_ADMITIDO = CREDICMS_BC * 12/100 "
                            "WHERE CODIGO BETWEEN 1 AND %1").arg(kSelecionados));
    for (auto _ : state) {
        q.ExecSQL();
        b.db.DefaultTransaction().CommitRetaining();
    }
}

}  // namespace

BENCHMARK(GradePelaJanela)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(GradeNua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AtribuicaoPelaJanela)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AtribuicaoSemRecarga)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AtribuicaoNua)->Iterations(3)->Unit(benchmark::kMillisecond);
