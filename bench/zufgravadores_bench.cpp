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
// (keys from the same key procedures), one transaction (TrenaZuf.h). The two
// run in interleaved pairs, each on a new database; goal: the writers' time
// within twice the yardstick's (half its speed), on the median of the pairs.
#include "AplicacaoBench.h"
#include "TrenaZuf.h"
#include "imports/zuf/GravadoresZuf.h"
#include "imports/zuf/LinhasZuf.h"
#include "imports/zuf/SinkLinhasZuf.h"
#include "imports/zuf/TabelasOrigemZuf.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

#include <memory>
#include <stdexcept>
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

// What the two sides share: the extract, the database of the side that
// runs (new before each run, outside the clock) and the rows the writers
// stored last.
struct Rodada {
    QByteArray extrato = Extrato();
    std::unique_ptr<AplicacaoBench> apl;
    std::unique_ptr<SinkArmazemZuf> sink;
    int linhas = -1, escritas = -1;
};

Rodada& rodada() {
    return bench::Unico<Rodada>();
}

const bool kPares = bench::RegistraPares({
    .meta = "GravadoresZufBench",
    .produto = {"Gravadores",
                [] {
                    Rodada& r = rodada();
                    r.sink.reset();
                    r.apl.reset();
                    r.apl = std::make_unique<AplicacaoBench>();
                    r.sink = std::make_unique<SinkArmazemZuf>(r.apl->db, r.apl->db.DefaultTransaction());
                },
                [] {
                    Rodada& r = rodada();
                    r.linhas = Escreve(r.extrato, *r.sink);
                    r.apl->db.DefaultTransaction().Commit();
                },
                [] {
                    Rodada& r = rodada();
                    r.sink.reset();
                    r.apl.reset();
                    if (r.escritas >= 0 && r.escritas != r.linhas)
                        throw std::runtime_error("the yardstick wrote " + std::to_string(r.escritas) + " rows, the writers " +
                                                 std::to_string(r.linhas));
                }},
    .piso = {"Trena",
             [] {
                 Rodada& r = rodada();
                 r.apl = std::make_unique<AplicacaoBench>();
                 r.apl->db.DefaultTransaction().Commit();
                 r.apl->db.Close();
             },
             [] {
                 Rodada& r = rodada();
                 r.escritas = trenazuf::Trena(r.apl->db.params().databaseName.toStdString(), r.extrato);
             },
             [] {
                 Rodada& r = rodada();
                 r.apl.reset();
                 if (r.linhas >= 0 && r.escritas != r.linhas)
                     throw std::runtime_error("the yardstick wrote " + std::to_string(r.escritas) + " rows, the writers " +
                                              std::to_string(r.linhas));
             }},
    .objetivo = 2,
    // Each side builds a new database first: seven pairs keep the run
    // within minutes on a loaded machine.
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
