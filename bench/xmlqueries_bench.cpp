// The store's company lists over 100,000 generated notes (identification,
// emitter, recipient, totals) spread over 24 months: the company's entries
// of a year, every party with its counts, the monthly totals and purchases
// against sales. Each opens its data source and fetches every row. Goal:
// each within a few seconds, at most five, on the median of five runs.
#include "ArmazemBench.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "common/Encerramento.h"
#include "Rodadas.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>

namespace {

constexpr int kNotas = 100000;
constexpr double kSegundos = 5;
const QString kEmpresa = QStringLiteral("11222333000181");

// One note in four is the company's exit, one in four its entry note type 0,
// the others come from 500 suppliers (one in ten of them known by CPF).
struct Armazem : ArmazemBench {
    Armazem() {
        if (!xml->BancoConectado()) return;
        xml->ExibeErroLista = [](const QString&, const QStringList&) {};
        xml->db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE P VARCHAR(14); DECLARE D DATE; BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "P = LPAD(MOD(I, 500), 14, '9'); "
            "D = DATEADD(MOD(I, 730) DAY TO DATE '2011-01-01'); "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NNF, DEMI, TPNF) "
            "VALUES (:I, 1 + (:I - 1) / 1000, 'NFe' || '2911' || LPAD(:I, 40, '0'), :I, :D, IIF(MOD(:I, 4) = 1, '0', '1')); "
            "IF (MOD(I, 4) < 2) THEN BEGIN "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (:I, '%2', 'EMPRESA LTDA'); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (:I, :P, 'CLIENTE ' || :P); END "
            "ELSE BEGIN "
            "IF (MOD(I, 10) = 3) THEN INSERT INTO X010_EMIT (CODIGONFE, CPF, XNOME) VALUES (:I, RIGHT(:P, 11), 'PRODUTOR'); "
            "ELSE INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME) VALUES (:I, :P, 'FORNECEDOR ' || :P); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME) VALUES (:I, '%2', 'EMPRESA LTDA'); END "
            "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VNF) VALUES (:I, 100, 17, 100 + MOD(:I, 7)); "
            "I = I + 1; END END")
                                     .arg(kNotas)
                                     .arg(kEmpresa));
        xml->ConfirmaTransacao();
    }
};

Armazem& A() {
    return bench::Unico<Armazem>();
}

// The goal is judged on the median of the runs.
void Mede(benchmark::State& state, const char* nome, const std::function<ui::DataSource*(Tdmxmlfb2&)>& consulta) {
    Armazem& a = A();
    if (!a.xml->BancoConectado()) {
        state.SkipWithError("store did not open");
        return;
    }
    bench::MedianaDeSegundos m;
    int linhas = 0;
    for (auto _ : state) {
        if (m.Parar(state)) break;
        m.Mede([&] {
            ui::DataSource* ds = consulta(*a.xml);
            linhas = ds->DataSet()->RecordCount();
            a.xml->FechaQueryGenerico(ds);
        });
    }
    state.counters["rows"] = linhas;
    m.Meta(nome, kSegundos);
}

void CsNotasEntradas(benchmark::State& state) {
    Mede(state, "CsNotasEntradas", [](Tdmxmlfb2& x) { return x.CsNotasEntradas(kEmpresa, QStringLiteral("2012"), {}); });
}
void AbreEmpXmlAgrupadas(benchmark::State& state) {
    Mede(state, "AbreEmpXmlAgrupadas", [](Tdmxmlfb2& x) { return x.AbreEmpXmlAgrupadas(); });
}
void CsTotaisMensaisNotas(benchmark::State& state) {
    Mede(state, "CsTotaisMensaisNotas", [](Tdmxmlfb2& x) { return x.CsTotaisMensaisNotas({}); });
}
void CsComparativoComprasVendas(benchmark::State& state) {
    Mede(state, "CsComparativoComprasVendas", [](Tdmxmlfb2& x) { return x.CsComparativoComprasVendas(kEmpresa); });
}

BENCHMARK(CsNotasEntradas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AbreEmpXmlAgrupadas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CsTotaisMensaisNotas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CsComparativoComprasVendas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
