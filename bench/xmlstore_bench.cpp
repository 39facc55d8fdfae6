// A store of 100,000 generated notes (identification, emitter, recipient,
// totals, file row with its protocol status, a cancellation event for one
// note in fifty), in 100 batches of 1,000 notes: the full fetch of
// VIEW_TABNOTAS through the product's query against the raw fetch of the
// same view through the engine's own API on the same attachment, in
// interleaved pairs (goal: within 1.3 times); X001_IDE alone and the view's
// four tables joined by hand for reference; and the notes of one batch as
// the import window lists them.
#include "ArmazemBench.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kNotas = 100000;

struct Armazem : ArmazemBench {
    Armazem() {
        if (!xml->BancoConectado()) return;
        xml->db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE K VARCHAR(44); BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "K = '2911' || LPAD(I, 40, '0'); "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, CUF, CNF, NATOP, MOD, SERIE, NNF, DEMI, TPNF) "
            "VALUES (:I, 1 + (:I - 1) / 1000, 'NFe' || :K, '29', '12345678', 'VENDA DE MERCADORIA', '55', '1', :I, "
            "'03/05/2011', '1'); "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, CMUN, XMUN, UF, CEP, IE) "
            "VALUES (:I, '11222333000181', 'EMITENTE LTDA', 'RUA A', '10', 'CENTRO', 2927408, 'SALVADOR', 'BA', "
            "'40000000', '123456789'); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, CMUN, XMUN, UF, CEP, IE) "
            "VALUES (:I, '44555666000199', 'DESTINATARIO SA', 'RUA B', '20', 'CENTRO', 2611606, 'RECIFE', 'PE', "
            "'50000000', '987654321'); "
            "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VPROD, VNF) VALUES (:I, 100, 17, 100, 100); "
            "INSERT INTO X000_ARQXML (CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, CODIGOIMP, CSTAT_PROT) "
            "VALUES (:I, '/notas', :K || '.xml', 'NFE' || :K, 1 + (:I - 1) / 1000, '100'); "
            "IF (MOD(I, 50) = 0) THEN "
            "INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (:I, :K, '110111', '135'); "
            "I = I + 1; END END").arg(kNotas));
        xml->ConfirmaTransacao();
    }
};

Armazem& A() {
    return bench::Unico<Armazem>();
}

// Every row of sql through the product's query; false when another number
// of rows came.
bool Busca(const QString& sql) {
    Armazem& a = A();
    fb::Query q(a.xml->db, &a.xml->tr);
    q.setSql(sql);
    q.Open();
    const bool certo = q.RecordCount() == kNotas;
    q.Close();
    return certo;
}

void BuscaTudo(benchmark::State& state, const char* sql) {
    if (!A().xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    for (auto _ : state)
        if (!Busca(QString::fromLatin1(sql))) state.SkipWithError("wrong row count");
    state.counters["rows"] = kNotas;
}

void TabelaX001Ide(benchmark::State& state) { BuscaTudo(state, "SELECT * FROM X001_IDE"); }

const bool kPares = bench::RegistraPares({
    .meta = "ViewTabNotas",
    .produto = {"ViewTabNotas",
                [] {
                    if (!A().xml->BancoConectado()) throw std::runtime_error("store did not open");
                },
                [] {
                    if (!Busca(QStringLiteral("SELECT * FROM VIEW_TABNOTAS"))) throw std::runtime_error("wrong row count");
                }},
    .piso = {"BuscaCruaDaView", nullptr,
             [] {
                 Armazem& a = A();
                 if (!a.xml->tr.InTransaction()) a.xml->tr.StartTransaction();
                 bench::ComandoCru c(a.xml->db.attachment(), a.xml->tr.handle(), "SELECT * FROM VIEW_TABNOTAS");
                 if (c.ContaLinhas() != kNotas) throw std::runtime_error("wrong row count");
             }},
    .objetivo = 1.3,
    .pares = 7,
});
// For reference: the four tables of the view joined by hand, every column,
// without the computed ones.
void QuatroTabelas(benchmark::State& state) {
    BuscaTudo(state,
              "SELECT * FROM X001_IDE A LEFT JOIN X010_EMIT B ON B.CODIGONFE = A.CODIGONFE "
              "LEFT JOIN X014_DEST C ON C.CODIGONFE = A.CODIGONFE LEFT JOIN X301_ICMSTOT D ON D.CODIGONFE = A.CODIGONFE");
}

void NotasDaImportacao(benchmark::State& state) {
    Armazem& a = A();
    if (!a.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    for (auto _ : state) {
        ui::DataSource* ds = a.xml->CsNotasDaImportacao("50", {});
        if (ds->DataSet()->RecordCount() != 1000) state.SkipWithError("wrong row count");
        a.xml->FechaQueryGenerico(ds);
    }
}

BENCHMARK(TabelaX001Ide)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(QuatroTabelas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NotasDaImportacao)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
