// The application's MVA tables file and NCM coverage on an application
// database built by its schema builder, with a tree of one vigency, 100
// groups, 2,000 items (20 per group, one subgroup each), 6,000 sub-items,
// 10,000 NCM rows (five per item, eight digits) and 1,000 CEST rows:
// - the whole-tree export in the second layout (goal: under 5 s);
// - 500 coverage tests of NCMs against 500 bare SELECTs of the NCM rows
//   by the same prefix rule, without the joins, prepared and run through the
//   engine's own API, in interleaved pairs (goal: within twice).
#include "AplicacaoBench.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "common/Encerramento.h"
#include "common/ComandoCru.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

struct Base : AplicacaoBench {
    QString arquivo;
    Base() {
        db.ExecuteImmediate(
            "EXECUTE BLOCK AS DECLARE G INTEGER = 1; DECLARE I INTEGER = 1; DECLARE K INTEGER; BEGIN "
            "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 1, '2015-01-01', '2015-12-31', '2015'); "
            "WHILE (G <= 100) DO BEGIN "
            "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (:G, 1, 'GRUPO ' || :G); "
            "G = G + 1; END "
            "WHILE (I <= 2000) DO BEGIN "
            "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (:I, 1 + MOD(:I, 100), 'SUB ' || :I); "
            "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
            "VALUES (:I, :I, 'ITEM ' || :I, :I, '2201'); "
            "K = 0; WHILE (K < 3) DO BEGIN "
            "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (3 * :I + :K, :I, 'SUBITEM', 40.5); "
            "K = K + 1; END "
            "K = 0; WHILE (K < 5) DO BEGIN "
            "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (5 * :I + :K, :I, 10000000 + 5 * :I + :K); "
            "K = K + 1; END "
            "IF (MOD(:I, 2) = 0) THEN "
            "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (:I, :I, '0300100'); "
            "I = I + 1; END END");
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        arquivo = QDir(dir.path()).filePath(QStringLiteral("ANEXO_I_COMPLETO_2.TXT"));
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ExportaSegundoLeiaute(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        b.dialogos.answerNo();
        b.dm.ExportaTabelasMvaApl_2(b.arquivo);
    }
}
BENCHMARK(ExportaSegundoLeiaute)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kTestes = 500;

const bool kPares = bench::RegistraPares({
    .meta = "CoberturaOperacao/CoberturaBare",
    .produto = {"CoberturaOperacao", nullptr,
                [] {
                    int achados = 0;
                    for (int i = 0; i < kTestes; ++i)
                        if (base().dm.ExisteMvaPeloNcm(QString::number(10000000 + 5 * i + 7))) ++achados;
                    if (achados != kTestes) throw std::runtime_error("wrong count of covered NCMs");
                }},
    .piso = {"CoberturaBare", nullptr,
             [] {
                 // The rows themselves, tested by the same digit rule, no
                 // joins; each statement prepared anew, as the test's is.
                 Base& b = base();
                 fb::Transaction& tr = b.db.DefaultTransaction();
                 if (!tr.InTransaction()) tr.StartTransaction();
                 int achados = 0;
                 for (int i = 0; i < kTestes; ++i) {
                     bench::ComandoCru q(b.db.attachment(), tr.handle(),
                                         "SELECT A.NCM, A.CODIGO FROM AA0145MVA_IT_NCM A WHERE LEFT( '" +
                                             std::to_string(10000000 + 5 * i + 7) +
                                             "', OCTET_LENGTH( A.NCM ) ) = A.NCM");
                     if (q.AchaLinha()) ++achados;
                 }
                 if (achados != kTestes) throw std::runtime_error("wrong count of covered NCMs");
             }},
    .objetivo = 2,
    .pares = 7,
});

}  // namespace

namespace {
// The goals of the header, from the times of the table.
const bool metas = bench::MetaAoFim([] {
    bench::Meta("ExportaSegundoLeiaute", "s", bench::Segundos("ExportaSegundoLeiaute"), bench::Sentido::NoMaximo, 5.0);
});
}  // namespace
