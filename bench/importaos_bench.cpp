// A generated service-order file of 20,000 lines read into a new
// application database: (a) by the import itself, without the window (read,
// split, check, convert, bound INSERTs, one transaction); (b) the limit, in
// the same run: the same lines read and split and the same rows, converted
// beforehand, inserted through one prepared INSERT per table in one
// transaction. The import should keep at least half the limit's pace.
#include "AplicacaoBench.h"
#include "fb/BoundCommand.h"
#include "imports/os/ArquivoOs.h"
#include "imports/os/ImportacaoOs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>

#include <memory>

namespace {

constexpr int kLinhas = 20000;

// The file: a header, then blocks of the tables a service order brings.
QByteArray Arquivo() {
    QByteArray b = "\"1000\",\"VERSAO 2.1\",\"V2\",\"15/03/2012 10:20:30\",\"20000\"\r\n";
    int n = 1;
    for (int i = 0; n < kLinhas; ++i) {
        const QByteArray os = QByteArray::number(100000 + i);
        const QByteArray ie = QByteArray::number(290000000 + i);
        const QList<QByteArray> bloco = {
            "\"2032\"," + os + ",\"2012-03-15\",\"2011-01-01\",\"2011-12-31\",1,0",
            "\"2042\"," + os + ",3,\"2012-03-15\",\"2011-01-01\",\"2011-12-31\"",
            "\"2162\"," + ie + ",11222333,1,81,\"EMPRESA " + os +
                " LTDA\",1,1721000,\"RUA\",\"DAS FLORES, QUADRA 2\",\"10\",\"CENTRO\",\"77000000\",\"E1\",\"TO\",\"63\","
                "\"32150000\",5,\"C2\",\"empresa@x.com\",6,7",
            "\"2172\"," + ie + "," + os +
                ",\"11222333000181\",\"EMPRESA LTDA\",\"RUA\",\"DAS FLORES\",\"10\",\"CENTRO\",\"77000000\",\"E1\","
                "\"TO\",\"63\",\"32150000\",\"K1\",2,\"K3\",\"K4\",\"FANTASIA\",5,6,\"e@x.com\",\"COMERCIO VAREJISTA\","
                "\"63\",\"32150001\",\"SALA 1\",\"K7\"",
            "\"2252\"," + os + ",301",
            "\"2272\"," + os + "," + ie + ",1,2,3",
            "\"2282\"," + os + "," + ie + ",\"A1\",10,\"X\",1,2,3",
            "\"2352\",\"TO\"," + QByteArray::number(1700000 + i) + ",\"MUNICIPIO D'OESTE\"",
        };
        for (const QByteArray& l : bloco) {
            if (n++ >= kLinhas) break;
            b += l + "\r\n";
        }
    }
    return b;
}

struct Banco {
    AplicacaoBench apl;
    QString arquivo;
    Banco() {
        apl.db.DefaultTransaction().Commit();
        apl.db.Close();
        arquivo = apl.dir.filePath("bench.OS");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(Arquivo());
    }
    fb::ConnectParams Parametros() const {
        fb::ConnectParams p;
        p.databaseName = apl.dir.filePath("BENCH.GDB");
        p.password = QStringLiteral("masterkey");
        return p;
    }
};

Banco& banco() {
    return bench::Unico<Banco>();
}

void Importacao(benchmark::State& state) {
    Banco& b = banco();
    int64_t linhas = 0;
    for (auto _ : state) {
        ImportacaoOs imp(b.Parametros(), b.arquivo, ImportacaoOsTipo::Principal, {});
        imp.Executa();
        if (!imp.Resumo.Gravada()) state.SkipWithError(imp.Resumo.falha.toUtf8().constData());
        linhas += imp.Resumo.linhasLidas;
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

// The rows of the file, converted once, outside the measure.
struct Linha {
    const GravadorOs* g = nullptr;
    std::vector<fb::Value> valores;
};

std::vector<Linha> Convertidas(const QString& arquivo) {
    std::vector<Linha> r;
    LeitorArquivoOs leitor(arquivo);
    QString l;
    while (leitor.Proxima(l)) {
        const QStringList campos = SeparaCamposOs(l);
        const GravadorOs* g = campos.isEmpty() ? nullptr : GravadorOsDoCodigo(campos.at(0), ImportacaoOsTipo::Principal);
        Linha x;
        x.g = g;
        if (g) {
            x.valores.emplace_back(fb::Value::Storage(int64_t(1)));
            for (const ColunaOs& c : g->colunas) x.valores.push_back(ValorCampoOs(c.conversao, campos.at(c.campo)));
        }
        r.push_back(std::move(x));
    }
    return r;
}

void Limite(benchmark::State& state) {
    Banco& b = banco();
    const std::vector<Linha> valores = Convertidas(b.arquivo);
    int64_t linhas = 0;
    for (auto _ : state) {
        fb::Database db(b.Parametros());
        db.Open();
        fb::Transaction tr(db);
        tr.StartTransaction();
        {
            QHash<QString, std::shared_ptr<fb::BoundCommand>> comandos;
            LeitorArquivoOs leitor(b.arquivo);
            QString l;
            size_t i = 0;
            while (leitor.Proxima(l)) {
                const QStringList campos = SeparaCamposOs(l);
                benchmark::DoNotOptimize(campos);
                const Linha& x = valores.at(i++);
                ++linhas;
                if (!x.g) continue;
                const QString tabela = QString::fromLatin1(x.g->tabela);
                auto it = comandos.find(tabela);
                if (it == comandos.end()) {
                    QStringList nomes{QStringLiteral("CODIGOIMP")}, marcas{QStringLiteral("?")};
                    for (const ColunaOs& c : x.g->colunas) {
                        nomes << QString::fromLatin1(c.coluna);
                        marcas << QStringLiteral("?");
                    }
                    it = comandos.insert(tabela, std::make_shared<fb::BoundCommand>(
                                                     db, tr,
                                                     QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                                                         nomes.join(',') + QStringLiteral(") VALUES (") +
                                                         marcas.join(',') + QLatin1Char(')')));
                }
                it.value()->Execute(x.valores);
            }
        }
        tr.Commit();
        db.Close();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Importacao)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Limite)->Unit(benchmark::kMillisecond)->Iterations(3);
