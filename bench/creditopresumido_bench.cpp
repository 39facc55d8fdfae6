// "Atribui Crédito Presumido" of the audit query window over 20,000 selected
// items against the bare prepared UPDATE of the same rows, in the same run
// and on the same audit database (built by the audit schema builder): the
// button's whole run (the selection's keys and the question, every row
// checked and computed, the writes in one unit through one prepared
// statement, the page filled again) beside the statement prepared once and
// run for each item with its rate and value in one transaction.
#include "AuditoriaBench.h"
#include "audit/TFrConsultas.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kItens = 20000;

struct Base : BaseAuditoriaBench {
    std::unique_ptr<TFrConsultas> janela;
    Base() {
        db.ExecuteImmediate("INSERT INTO AA_009CAD_UF (SIGLA, NOME, ALIQUOTA_INTER) VALUES ('SP', 'SAO PAULO', 12)");
        db.ExecuteImmediate("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (1, 1, 'R', 1, 'SP')");
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 200) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM) "
            "VALUES (:I, 1, 1, :I, '2010-03-10'); I = I + 1; END END");
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20000) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, COD_MVA, "
            "CREDICMS_BC) VALUES (:I, 1 + MOD(:I, 200), 1, 0, 1, 40, 100 + MOD(:I, 97) * 0.37); I = I + 1; END END");
        LigaModulo();
        janela = std::make_unique<TFrConsultas>();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void AtribuicaoPelaJanela(benchmark::State& state) {
    Base& b = base();
    ui::DBGrid* grade = b.janela->Grade(TFrConsultas::CreditoPresumido);
    for (auto _ : state) {
        // The page and its selection are the user's, not timed.
        state.PauseTiming();
        b.janela->Preenche(TFrConsultas::CreditoPresumido);
        fb::Query* q = grade->DataSet();
        for (q->First(); !q->Eof(); q->Next()) grade->setCurrentRowSelected(true);
        b.dialogos.answerYes();
        state.ResumeTiming();
        if (b.janela->AtribuiCreditoPresumidoClick() != kItens) state.SkipWithError("wrong row count");
    }
    b.dm.LiberaGrade(grade);
}

void AtribuicaoNua(benchmark::State& state) {
    Base& b = base();
    fb::Query q(b.db, &b.db.DefaultTransaction());
    q.setSql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET ALIQCRED_PRESUM = :A, VLRCRED_PRESUM = :V WHERE CODIGO = :C"));
    q.Prepare();
    for (auto _ : state) {
        int n = 0;
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName(QStringLiteral("A")).setAsDecimal(120000, -4);
            q.ParamByName(QStringLiteral("V")).setAsDecimal(1200 + i % 97, -2);
            q.ParamByName(QStringLiteral("C")).setAsInteger(i);
            n += q.ExecSQL();
        }
        b.db.DefaultTransaction().CommitRetaining();
        if (n != kItens) state.SkipWithError("wrong row count");
    }
}

}  // namespace

BENCHMARK(AtribuicaoPelaJanela)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AtribuicaoNua)->Iterations(3)->Unit(benchmark::kMillisecond);
