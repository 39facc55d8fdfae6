// The memory the MVA transfer file's reading keeps: a generated file of
// about 50 MB (one vigency, items with four subitems, three NCM rows and one
// CEST row each) read and checked by the reader "Obtem TXT" uses, the
// resident memory it added reported against the file's size, with the
// first and last rows' values read back. Goal: under 3 times the file, judged
// on the median of the runs (before each, the memory the runs before freed
// is given back to the system, so that each starts from the same ground).
#include "registers/ArquivoTransfereMva.h"
#include "common/Encerramento.h"
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <QByteArray>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

namespace {

// Resident bytes of this process now.
double Residente() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.size() > 1 ? campos.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

QByteArray Arquivo(qsizetype tamanho) {
    QByteArray b("0001|1|1|01/01/2020||TABELA GERADA\r\n0002|2|1|GRUPO|1\r\n0003|3|2|SUBGRUPO|1.1\r\n");
    int item = 0;
    while (b.size() < tamanho) {
        ++item;
        b += "0004|" + QByteArray::number(item) + "|3|ITEM " + QByteArray::number(item) +
             " DE DESCRICAO MAIS LONGA|1.1." + QByteArray::number(item) + "|2201 2202 2203\r\n";
        for (const char* mva : {"40,5", "35,25", "30", "71,78"})
            b += "0005|1|" + QByteArray::number(item) + "|Com Aliquota de x%|1.1." + QByteArray::number(item) + "|" +
                 mva + "\r\n";
        for (const char* ncm : {"2201", "2202", "2203"})
            b += QByteArray("0006|1|") + QByteArray::number(item) + "|" + ncm + "||1\r\n";
        b += "0007|1|" + QByteArray::number(item) + "|0300100|AGUA|1\r\n";
    }
    return b;
}

void MemoriaDaLeitura(benchmark::State& state) {
    const QByteArray conteudo = Arquivo(50 << 20);
    bench::Rodadas acrescimos, vezes;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        malloc_trim(0);
        const double antes = Residente();
        const TransfereMva::Leitura l = TransfereMva::Le(conteudo);
        const double acrescimo = Residente() - antes;
        if (!l.ok() || l.linhas.empty()) {
            state.SkipWithError("the generated file was refused");
            break;
        }
        benchmark::DoNotOptimize(l.Valores(l.linhas.front()));
        benchmark::DoNotOptimize(l.Valores(l.linhas.back()));
        // The bytes themselves are the caller's and stay shared.
        acrescimos.Anota(acrescimo);
        vezes.Anota((double(conteudo.size()) + acrescimo) / double(conteudo.size()));
    }
    state.counters["MB do arquivo"] = double(conteudo.size()) / (1 << 20);
    state.counters["MB a mais"] = acrescimos.Mediana() / (1 << 20);
    state.counters["vezes o arquivo"] = vezes.Mediana();
    vezes.Meta("MemoriaDaLeitura", "times the file", bench::Sentido::NoMaximo, 3.0);
}
BENCHMARK(MemoriaDaLeitura)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
