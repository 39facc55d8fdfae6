// The ZUF import run over a generated extract of 100,000 lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482, data lines of a table the run
// does not read, 2092, and lines of a table it never imports, 2732), without
// the window, beside a yardstick measured in the same run on a database of
// its own.
//
// The run: the file read line by line on its own connection, each line
// split and dispatched, the batch row, the writers' rows and the raw lines
// stored in one transaction, committed at the end, the listing gathered.
//
// The yardstick: the same lines read and split the same way, then the same
// rows (taken beforehand in memory) bound by hand onto INSERTs prepared once
// per table, the keys drawn from the same key procedures, one transaction.
// "ratio" is the run's speed over the yardstick's (goal: at least 0.5).
#include "AplicacaoBench.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/ImportacaoZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <map>
#include <memory>

namespace {

constexpr int kLinhas = 100000;

QByteArray Extrato() {
    QByteArray a;
    a.reserve(kLinhas * 200);
    for (int i = 0; i < kLinhas; ++i) {
        QByteArray l;
        switch (i % 5) {
            case 0:
                l = "\"2012\",\"" + QByteArray::number(100000 + i) + "\"";
                for (int k = 2; k <= 49; ++k)
                    l += k == 5 ? ",\"EMPRESA " + QByteArray::number(i) + " LTDA\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 1:
                l = "\"2722\",\"" + QByteArray::number(900000 + i) + "\",\"" + QByteArray::number(100000 + i) +
                    "\",\"12\",\"BANCO\",\"3/2019\",\"1\",\"05/03/2019\",\"06/03/2019\",\"0,00\",\"1145\",\"ICMS\","
                    "\"1234,56\",\"0\",\"0\",\"12,3\",\"1246,86\",\"A\",\"B\",\"C\",\"D\"";
                break;
            case 2:
                l = "\"2482\",\"P" + QByteArray::number(i) + "\"";
                for (int k = 2; k <= 22; ++k)
                    l += k == 19 ? ",\"PAGAMENTO DA PARCELA " + QByteArray::number(i) + "\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 3:
                l = "\"2092\",\"" + QByteArray::number(i) + "\",\"HABILITACAO\",\"01/01/2020\",\"S\"";
                break;
            default:
                l = "\"2732\",\"" + QByteArray::number(i) + "\",\"DME D'AGUA\",\"01/01/2020\",\"1234,56\"";
        }
        a += l + "\r\n";
    }
    return a;
}

// The rows the run stores, in order, the batch row left out: the writers'
// rows through the memory sink and the raw lines as the run keeps them.
SinkMemoriaZuf Linhas(const QByteArray& extrato) {
    SinkMemoriaZuf sink;
    QByteArray dados = extrato;
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    LeitorLinhasZuf leitor(b);
    QString linha;
    while (leitor.Proxima(linha)) {
        const QStringList campos = SeparaCamposZuf(linha);
        if (campos.isEmpty()) continue;
        const AcaoCodigoZuf a = AcaoDoCodigoZuf(campos[0]);
        if (a.acao == AcaoLinhaZuf::Gravador) {
            const GravacaoZuf r = GravaLinhaZuf(*a.gravador, campos, QStringLiteral("1"), sink);
            if (r.Falhou()) throw std::runtime_error(r.textoMostrado.toStdString());
        } else if (a.acao == AcaoLinhaZuf::NaoImportada) {
            sink.Linhas.push_back({QStringLiteral("ZUF_XX999_NAOIMP"),
                                   {"CODIGO", "CODIGOIMP", "TEXTO", "NUMLINHA"},
                                   {fb::Value(int64_t(0)), fb::Value(int64_t(1)),
                                    fb::Value(Rotinasgerais::TrocaApostrofos(Rotinasgerais::RetiraAspas(linha))),
                                    fb::Value(int64_t(leitor.NumeroLinha()))}});
        }
    }
    return sink;
}

void ImportaZufBench(benchmark::State& state) {
    const QByteArray extrato = Extrato();
    SinkMemoriaZuf memoria = Linhas(extrato);
    std::map<QString, bool> chaveada;
    for (const GravadorZuf& g : GravadoresZuf())
        if (g.tabela) chaveada[QString::fromLatin1(g.tabela)] = g.chaveada;
    chaveada[QStringLiteral("ZUF_XX999_NAOIMP")] = true;

    for (auto _ : state) {
        double tRun = 0, tTrena = 0;
        int guardadas = 0;
        {
            AplicacaoBench apl;
            const QString arquivo = apl.dir.filePath(QStringLiteral("extrato.txt"));
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(extrato);
            f.close();
            ImportacaoZuf run(apl.db.params(), arquivo);
            run.PastaResumo = apl.programa.path();
            int avisos = 0;
            QObject::connect(&run, &ImportacaoZuf::LinhasListadas, [&](const QStringList&, const QStringList&, int) {
                ++avisos;
            });
            QElapsedTimer t;
            t.start();
            run.Executa();
            tRun = double(t.nsecsElapsed()) / 1e9;
            if (!run.Resumo.gravada) {
                state.SkipWithError(("the run failed: " + run.Resumo.falha).toStdString().c_str());
                return;
            }
            for (const auto& [tabela, n] : run.Resumo.linhasPorTabela) guardadas += n;
            state.counters["reports"] = double(avisos);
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
        state.SetIterationTime(tRun);
        state.counters["lines/s"] = double(kLinhas) / tRun;
        state.counters["rows"] = double(guardadas);
        state.counters["yard rows"] = double(memoria.Linhas.size());
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["ratio"] = tTrena / tRun;
    }
}

BENCHMARK(ImportaZufBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
