// The portrait DANFE of a note of 1,000 items (about fifteen pages) written
// to a PDF file by SalvarPDF. Goal: under 3 s, judged on the median of the
// runs.
#include "tools/danfe/report/LmqNFeDANFeRL.h"
#include "Rodadas.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace lumarquete;

// Builds the note directly in the object model, so no XML reading enters the measure. Items are
// appended, so the caller passes a fresh note to get exactly `itens` of them.
void Nota(TNFe& nfe, int itens) {
    // The key repeats the issuer's CNPJ, series 001 and number 000000123 set below; change them
    // together.
    nfe.infNFe.ID = QStringLiteral("NFe31200112345678000195550010000001231000001234");
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.nNF = 123;
    nfe.Ide.serie = 1;
    nfe.Ide.natOp = QStringLiteral("VENDA");
    nfe.Emit.CNPJCPF = QStringLiteral("12345678000195");
    nfe.Emit.xNome = QStringLiteral("FABRICA DE TESTE LTDA");
    nfe.Dest.xNome = QStringLiteral("CLIENTE X");
    for (int i = 1; i <= itens; ++i) {
        TDetCollectionItem& d = nfe.Det.Add();
        d.Prod.nItem = i;
        d.Prod.cProd = QStringLiteral("P%1").arg(i);
        d.Prod.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i);
        d.Prod.NCM = QStringLiteral("39241000");
        d.Prod.CFOP = QStringLiteral("5102");
        d.Prod.uCom = QStringLiteral("UN");
        // An integer and its power of ten: 20000 at -4 is 2.0000 units, which at 1.5 each gives
        // the 3.0000 of vProd.
        d.Prod.qCom = Moeda{20000, -4};
        d.Prod.vUnCom = 1.5;
        d.Prod.vProd = Moeda{30000, -4};
    }
}

void BM_SalvarPDF_1000Itens(benchmark::State& state) {
    TNFe nfe;
    Nota(nfe, 1000);
    TLmqNFeDANFeRL danfe;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("danfe.pdf"));
    bench::Rodadas rodadas;
    for (auto _ : state) {
        if (bench::Parar(state)) break;
        QElapsedTimer t;
        t.start();
        TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, arquivo);
        const double s = double(t.nsecsElapsed()) / 1e9;
        // The same reading feeds the library's report and the median judged after the loop, so the
        // two cannot disagree.
        state.SetIterationTime(s);
        rodadas.Anota(s);
    }
    rodadas.Meta("BM_SalvarPDF_1000Itens", "s", bench::Sentido::NoMaximo, 3.0);
    // Generates the document once more just to count its pages, after the loop and so outside the
    // measured time.
    state.counters["pages"] = double(TfrlDANFeRLRetrato(nfe, danfe, true).Gerar().pageCount());
    // Every run writes to the same path, so this is the size left by the last one.
    state.counters["pdf_KB"] = double(QFileInfo(arquivo).size()) / 1024.0;
}
BENCHMARK(BM_SalvarPDF_1000Itens)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

