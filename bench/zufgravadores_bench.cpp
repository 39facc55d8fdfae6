// The ZUF record writers over 100,000 generated extract lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482 and lines of a table whose data
// is not read, 2092, kept raw), beside a yardstick measured in the same run
// on a database of its own.
//
// The writers: each line read and split, its code looked up, its fields
// written through the writer table (or kept raw in ZUF_XX999_NAOIMP with a
// key of its own) by the store sink, one transaction, one commit at the end.
//
// The yardstick shares no code with the product: the extract split by the
// comma rules in plain C++, each field converted once into its column's type
// and bound onto INSERTs prepared once per table through the engine's API
// (keys from the same key procedures), one transaction (TrenaZuf.h). "ratio"
// is the writers' speed over the yardstick's (goal: at least 0.5).
#include "AplicacaoBench.h"
#include "TrenaZuf.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <memory>
#include <string>

namespace {

constexpr int kLinhas = 100000;

QByteArray Extrato() {
    QByteArray a;
    a.reserve(kLinhas * 200);
    for (int i = 0; i < kLinhas; ++i) {
        QByteArray l;
        switch (i % 4) {
            case 0:
                l = "\"2012\",\"" + QByteArray::number(100000 + i) + "\"";
                for (int k = 2; k <= 49; ++k) l += k == 5 ? ",\"EMPRESA " + QByteArray::number(i) + " LTDA\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 1:
                l = "\"2722\",\"" + QByteArray::number(900000 + i) + "\",\"" + QByteArray::number(100000 + i) +
                    "\",\"12\",\"BANCO\",\"3/2019\",\"1\",\"05/03/2019\",\"06/03/2019\",\"0,00\",\"1145\",\"ICMS\","
                    "\"1234,56\",\"0\",\"0\",\"12,3\",\"1246,86\",\"A\",\"B\",\"C\",\"D\"";
                break;
            case 2:
                l = "\"2482\",\"P" + QByteArray::number(i) + "\"";
                for (int k = 2; k <= 22; ++k) l += k == 19 ? ",\"PAGAMENTO DA PARCELA " + QByteArray::number(i) + "\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            default:
                l = "\"2092\",\"" + QByteArray::number(i) + "\",\"HABILITACAO\",\"01/01/2020\",\"S\"";
        }
        a += l + "\r\n";
    }
    return a;
}

const QStringList& ColunasNaoImportado() {
    static const QStringList c = {"CODIGO", "CODIGOIMP", "TEXTO", "NUMLINHA"};
    return c;
}
const std::vector<TipoCampoZuf>& TiposNaoImportado() {
    static const std::vector<TipoCampoZuf> t = {TipoCampoZuf::Numero, TipoCampoZuf::Numero, TipoCampoZuf::Texto,
                                                 TipoCampoZuf::Numero};
    return t;
}

// Every line of the extract into sink, as the writers store it. Gives the
// number of rows stored.
int Escreve(const QByteArray& extrato, SinkLinhasZuf& sink) {
    QByteArray dados = extrato;
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    LeitorLinhasZuf leitor(b);
    QString linha;
    int linhas = 0;
    while (leitor.Proxima(linha)) {
        const QStringList campos = SeparaCamposZuf(linha);
        if (campos.isEmpty()) continue;
        const AcaoCodigoZuf a = AcaoDoCodigoZuf(campos[0]);
        if (a.acao == AcaoLinhaZuf::Gravador) {
            const GravacaoZuf r = GravaLinhaZuf(*a.gravador, campos, QStringLiteral("1"), sink);
            if (r.Falhou()) throw std::runtime_error(r.textoMostrado.toStdString());
            ++linhas;
        } else if (a.acao == AcaoLinhaZuf::NaoImportada) {
            const qint64 codigo = sink.ProximoCodigo(QStringLiteral("ZUF_XX999_NAOIMP"));
            sink.GravaLinha(QStringLiteral("ZUF_XX999_NAOIMP"), ColunasNaoImportado(), TiposNaoImportado(),
                            {fb::Value(int64_t(codigo)), fb::Value(int64_t(1)), fb::Value(linha),
                             fb::Value(int64_t(leitor.NumeroLinha()))});
            ++linhas;
        }
    }
    return linhas;
}

void GravadoresZufBench(benchmark::State& state) {
    const QByteArray extrato = Extrato();
    for (auto _ : state) {
        double tGrava = 0, tTrena = 0;
        int linhas = 0;
        {
            AplicacaoBench apl;
            SinkArmazemZuf sink(apl.db, apl.db.DefaultTransaction());
            QElapsedTimer t;
            t.start();
            linhas = Escreve(extrato, sink);
            apl.db.DefaultTransaction().Commit();
            tGrava = double(t.nsecsElapsed()) / 1e9;
        }
        int escritas = 0;
        {
            AplicacaoBench apl;
            const std::string banco = apl.db.params().databaseName.toStdString();
            apl.db.DefaultTransaction().Commit();
            apl.db.Close();
            QElapsedTimer t;
            t.start();
            escritas = trenazuf::Trena(banco, extrato);
            tTrena = double(t.nsecsElapsed()) / 1e9;
        }
        if (escritas != linhas)
            state.SkipWithError(("the yardstick wrote " + std::to_string(escritas) + " rows, the writers " +
                                 std::to_string(linhas)).c_str());
        state.SetIterationTime(tGrava);
        state.counters["lines/s"] = double(kLinhas) / tGrava;
        state.counters["rows"] = double(linhas);
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["yard rows"] = double(escritas);
        state.counters["ratio"] = tTrena / tGrava;
        bench::Meta("GravadoresZufBench", "ratio", tTrena / tGrava, bench::Sentido::AoMenos, 0.5);
    }
}

BENCHMARK(GravadoresZufBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
