// The three SQL literal routines over a million values each: texts with and
// without apostrophes, Brazilian number texts, and dates dd/mm/yyyy.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "common/Rotinasgerais.h"

namespace {

// With lists of 500 texts, run goes through its list 2,000 times per iteration.
constexpr int kValores = 1000000;

// A few hundred distinct values, cycled, so that the routines and not the
// allocation of the input dominate.
QStringList textos() {
    QStringList r;
    for (int i = 0; i < 500; ++i) {
        // The four kinds come in equal shares, 125 each: an apostrophe inside the text, blanks at
        // both ends, a null string, and plain text.
        switch (i % 4) {
            case 0:
                r << QStringLiteral("PAU D'ARCO LTDA %1").arg(i);
                break;
            case 1:
                r << QStringLiteral("  RUA DAS FLORES, %1  ").arg(i);
                break;
            case 2:
                r << QString();
                break;
            default:
                r << QStringLiteral("PRODUTO %1 - CAIXA C/ 12 UNIDADES").arg(i);
        }
    }
    return r;
}

QStringList numeros() {
    QStringList r;
    for (int i = 0; i < 500; ++i) {
        switch (i % 4) {
            case 0:
                // Thousands point and decimal comma: i = 4 gives "5.004,04".
                r << QStringLiteral("%1.%2,%3")
                         .arg(i + 1)
                         .arg(i % 1000, 3, 10, QChar('0'))
                         .arg(i % 100, 2, 10, QChar('0'));
                break;
            case 1:
                r << QStringLiteral("-%1,50").arg(i);
                break;
            case 2:
                // Digits broken up by points, a slash and a dash, so not a number as written; i =
                // 2 ends in "-02".
                r << QStringLiteral("12.345.678/0001-%1").arg(i % 100, 2, 10, QChar('0'));
                break;
            default:
                r << QString::number(i * 7);
        }
    }
    return r;
}

QStringList datas() {
    QStringList r;
    for (int i = 0; i < 500; ++i) {
        // One in ten is a date mask left blank, 50 of the 500. The others keep the day within 1 to
        // 28, valid in any month: i = 30 gives "03/07/2005".
        if (i % 10 == 9)
            r << QStringLiteral("  /  /    ");
        else
            r << QStringLiteral("%1/%2/%3")
                     .arg(i % 28 + 1, 2, 10, QChar('0'))
                     .arg(i % 12 + 1, 2, 10, QChar('0'))
                     .arg(2000 + i % 25);
    }
    return r;
}

// The list must not be empty, because its size is the divisor of the index. f must return
// something with a size().
template <typename F>
void run(benchmark::State& state, const QStringList& valores, F f) {
    for (auto _ : state) {
        qsizetype total = 0;
        // Adding up the sizes uses every result, and DoNotOptimize then keeps the total, so the
        // calls cannot be dropped as dead code.
        for (int i = 0; i < kValores; ++i) total += f(valores.at(i % valores.size())).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kValores);
}

// The input list is built as an argument, before run enters the timed loop, and lives until run
// returns.
void BM_TrataStringFirebird(benchmark::State& state) { run(state, textos(), Rotinasgerais::TrataStringFirebird); }
void BM_TrataNumeroFirebird(benchmark::State& state) { run(state, numeros(), Rotinasgerais::TrataNumeroFirebird); }
void BM_TrataDataFirebird(benchmark::State& state) { run(state, datas(), Rotinasgerais::TrataDataFirebird); }

}  // namespace

BENCHMARK(BM_TrataStringFirebird)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrataNumeroFirebird)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrataDataFirebird)->Unit(benchmark::kMillisecond);
