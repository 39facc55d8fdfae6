// 100,000 generated lines of records 51, 54, 75 and 60A, mixed in turn: the
// bare cut of each line into the texts of its fields, against the split of
// each line into its values with the typed values of its row built, in
// interleaved pairs. Goal: the split with the typed row within twice the bare
// cut, the parse share of the SINTEGRA import's throughput.
#include "imports/sintegra/TSintegraRegOutros.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLinhas = 100000;

QString num(qint64 v, int tamanho) { return QString::number(v).rightJustified(tamanho, QLatin1Char('0'), true); }

QString Linha(int i) {
    switch (i % 4) {
        case 0:
            return "51" "00034419039434" "ISENTO        " "20111108" "PE" "1  " + num(i % 999999, 6) + "5102" +
                   num(i * 37, 13) + num(i % 1000, 13) + num(0, 13) + num(i % 7, 13) + QString(20, QLatin1Char(' ')) +
                   "N";
        case 1:
            return "54" "00034419039434" "55" "1  " + num(i % 999999, 6) + "5102" "040" + num(i % 999 + 1, 3) +
                   num(i, 14) + num(i * 3, 11) + num(i * 11, 12) + num(0, 12) + num(i * 11, 12) + num(0, 12) +
                   num(i % 100, 12) + "1700";
        case 2:
            return "75" "20111101" "20111130" + num(i, 14) + "11111111" +
                   QString("PRODUTO %1").arg(i).leftJustified(53, QLatin1Char(' ')) + "UN    " "040" "05" + "170000" +
                   num(i % 10000, 4) + num(i, 12);
        default:
            return "60A" "20111107" "BE0911101000112     " "1700" + num(i * 13, 12) + QString(79, QLatin1Char(' '));
    }
}

struct Linhas {
    std::vector<QString> linhas;
    Linhas() {
        linhas.reserve(kLinhas);
        for (int i = 0; i < kLinhas; ++i) linhas.push_back(Linha(i));
    }
};

const Linhas& Dados() {
    static const Linhas d;
    return d;
}

// The records of each kind, and the widths of their fields.
struct Registros {
    TSintegraReg51 r51;
    TSintegraReg54 r54;
    TSintegraReg75 r75;
    TSintegraReg60A r60a;
    std::vector<int> tamanhos[4];
    std::vector<QString> textos = std::vector<QString>(20);
    const QString nota = QStringLiteral("3");
    Registros() {
        TSintegraRegLiteral* regs[4] = {&r51, &r54, &r75, &r60a};
        for (int k = 0; k < 4; ++k) {
            regs[k]->codigo = QStringLiteral("1");
            for (int i = 0; i < regs[k]->QtdeCampos(); ++i) tamanhos[k].push_back(regs[k]->Campo(i).tamanho);
        }
    }
    // Every line cut into its fields' texts, nothing more.
    void Corta() {
        const auto& linhas = Dados().linhas;
        for (size_t n = 0; n < linhas.size(); ++n) {
            const std::vector<int>& t = tamanhos[n % 4];
            qsizetype inicio = 0;
            for (size_t i = 0; i < t.size(); ++i) {
                textos[i] = linhas[n].mid(inicio, t[i]);
                inicio += t[i];
            }
            benchmark::DoNotOptimize(textos.data());
        }
    }
    // Every line split into its values and turned into the typed values of
    // its row.
    void Desmonta() {
        const auto& linhas = Dados().linhas;
        for (size_t n = 0; n < linhas.size(); ++n) {
            std::vector<fb::Value> v;
            switch (n % 4) {
                case 0: r51.desmontaTexto(linhas[n]); v = r51.ValoresParaTabela(7); break;
                case 1: r54.desmontaTexto(linhas[n]); v = r54.ValoresParaTabela(7, nota); break;
                case 2: r75.desmontaTexto(linhas[n]); v = r75.ValoresParaTabela(7); break;
                default: r60a.desmontaTexto(linhas[n]); v = r60a.ValoresParaTabela(7, nota); break;
            }
            benchmark::DoNotOptimize(v.data());
        }
    }
};

Registros& R() {
    static Registros r;
    return r;
}

void BareCut(benchmark::State& state) {
    for (auto _ : state) R().Corta();
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

// Every line split into its values.
void Split(benchmark::State& state) {
    const auto& linhas = Dados().linhas;
    TSintegraReg51 r51;
    TSintegraReg54 r54;
    TSintegraReg75 r75;
    TSintegraReg60A r60a;
    TSintegraRegLiteral* regs[4] = {&r51, &r54, &r75, &r60a};
    for (auto _ : state) {
        for (size_t n = 0; n < linhas.size(); ++n) {
            regs[n % 4]->desmontaTexto(linhas[n]);
            benchmark::DoNotOptimize(regs[n % 4]->Campo(1).valor);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}

const bool kPares = bench::RegistraPares({
    .meta = "SplitETypedRow/BareCut",
    .produto = {"SplitETypedRow", nullptr, [] { R().Desmonta(); }},
    .piso = {"BareCut", nullptr, [] { R().Corta(); }},
    .objetivo = 2,
});

}  // namespace

BENCHMARK(BareCut)->Unit(benchmark::kMillisecond);
BENCHMARK(Split)->Unit(benchmark::kMillisecond);
