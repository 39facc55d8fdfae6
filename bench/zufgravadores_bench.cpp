// The ZUF record writers over 100,000 generated extract lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482 and lines of a table whose data
// is not read, 2092, kept raw), beside a yardstick measured in the same run
// on a database of its own.
//
// The writers: each line read and split, its code looked up, its fields
// written through the writer table (or kept raw in ZUF_XX999_NAOIMP with a
// key of its own) by the store sink, one transaction, one commit at the end.
//
// The yardstick: the same lines read and split the same way, then the same
// rows (taken beforehand through the memory sink) bound by hand onto INSERTs
// prepared once per table, the keys drawn from the same key procedures, one
// transaction. "ratio" is the writers' speed over the yardstick's (goal: at
// least 0.5).
#include "AplicacaoBench.h"
#include "common/Rotinasfirebird.h"
#include "fb/BoundCommand.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <map>
#include <memory>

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
    // The rows as the writers make them, for the yardstick.
    SinkMemoriaZuf memoria;
    Escreve(extrato, memoria);
    // Which rows carry a key drawn from their table's procedure.
    std::map<QString, bool> chaveada;
    for (const GravadorZuf& g : GravadoresZuf())
        if (g.tabela) chaveada[QString::fromLatin1(g.tabela)] = g.chaveada;
    chaveada[QStringLiteral("ZUF_XX999_NAOIMP")] = true;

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
        {
            AplicacaoBench apl;
            fb::Transaction& tr = apl.db.DefaultTransaction();
            std::map<QString, std::unique_ptr<fb::BoundCommand>> insercoes, chaves;
            QElapsedTimer t;
            t.start();
            QByteArray dados = extrato;
            QBuffer b(&dados);
            b.open(QIODevice::ReadOnly);
            LeitorLinhasZuf leitor(b);
            QString linha;
            size_t i = 0;
            while (leitor.Proxima(linha)) {
                const QStringList campos = SeparaCamposZuf(linha);
                if (campos.isEmpty() || i >= memoria.Linhas.size()) continue;
                SinkMemoriaZuf::Linha& l = memoria.Linhas[i++];
                std::unique_ptr<fb::BoundCommand>& c = insercoes[l.tabela];
                if (!c) {
                    QStringList marcas;
                    for (qsizetype k = 0; k < l.colunas.size(); ++k) marcas << QStringLiteral("?");
                    c = std::make_unique<fb::BoundCommand>(apl.db, tr,
                                                           "INSERT INTO " + l.tabela + " (" + l.colunas.join(',') +
                                                               ") VALUES (" + marcas.join(',') + ")");
                }
                if (chaveada[l.tabela]) {
                    std::unique_ptr<fb::BoundCommand>& k = chaves[l.tabela];
                    if (!k)
                        k = std::make_unique<fb::BoundCommand>(
                            apl.db, tr, "EXECUTE PROCEDURE " + Rotinasfirebird::NomeProcedureGenerator(l.tabela));
                    l.valores[0] = k->FirstRow({})[0];
                }
                c->Execute(l.valores);
            }
            tr.Commit();
            tTrena = double(t.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(tGrava);
        state.counters["lines/s"] = double(kLinhas) / tGrava;
        state.counters["rows"] = double(linhas);
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["ratio"] = tTrena / tGrava;
    }
}

BENCHMARK(GravadoresZufBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
