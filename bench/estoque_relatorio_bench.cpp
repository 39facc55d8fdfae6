// The printed summary of a year's stock survey ("RESUMO DO ESTOQUE
// APURADO", its layout as the survey window prints it) laid out and written
// to a PDF file, at two sizes of the year, each in a process of its own
// that reports its time, its pages and the peak of its resident memory
// (VmHWM). The survey's rows come from a source of the bench's own that
// makes each row as it is read, as the survey's query hands them: what is
// measured is the report's own memory, not a store's. A year of a million
// items gives 47,000 products (about 2,940 pages, as the survey of a
// wholesaler's year of 10 million items gave 29,399).
//
// Goal: the peak grows at most 30 MB per million items between the two
// sizes (BREVANTON_BENCH_ESTOQUE_ITENS, "1000000,4000000" by default),
// judged on the median of the rounds (BREVANTON_BENCH_ESTOQUE_RODADAS, 1).
#include "Rodadas.h"
#include "calc/stock/RelatoriosEstoque.h"
#include "common/Encerramento.h"
#include "common/FilhoDeSi.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "report/Generator.h"
#include "report/Rows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int kProdutosPorMilhao = 47000;

QList<qint64> Tamanhos() {
    QList<qint64> t;
    for (const QString& v : qEnvironmentVariable("BREVANTON_BENCH_ESTOQUE_ITENS", QStringLiteral("1000000,4000000"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        t << v.trimmed().toLongLong();
    if (t.size() != 2 || t[0] < 100000 || t[1] <= t[0])
        throw std::runtime_error("BREVANTON_BENCH_ESTOQUE_ITENS: two sizes, the smaller first, of 100000 items or more");
    return t;
}

// The survey's item rows, one made at each read.
class LinhasDoLevantamento : public report::RowSource {
public:
    explicit LinhasDoLevantamento(int produtos) : produtos_(produtos) {
        const QStringList nomes{QStringLiteral("CODPRODSERV"),  QStringLiteral("DESCRICAO"),     QStringLiteral("UNIDADE"),
                                QStringLiteral("QTE_INICIAL"),  QStringLiteral("QTE_ENTRADAS"),  QStringLiteral("QTE_SAIDAS"),
                                QStringLiteral("QTE_SALDO"),    QStringLiteral("QTE_FINAL"),     QStringLiteral("QTE_DIFERENCA"),
                                QStringLiteral("VLR_INICIAL"),  QStringLiteral("VLR_ENTRADAS"),  QStringLiteral("CUSTO_SAIDAS"),
                                QStringLiteral("VLR_SALDO"),    QStringLiteral("VLR_FINAL"),     QStringLiteral("VLR_DIFERENCA"),
                                QStringLiteral("VLR_FATURAMENTO")};
        auto indice = std::make_shared<QHash<QString, int>>();
        for (int i = 0; i < nomes.size(); ++i) indice->insert(nomes[i], i);
        colunas_ = indice;
    }
    std::vector<report::Row> rows() override {
        std::vector<report::Row> todas;
        forEach([&todas](report::Row&& r) { todas.push_back(std::move(r)); });
        return todas;
    }
    void forEach(const std::function<void(report::Row&&)>& linha) override {
        const auto d = [](qint64 v, int escala) { return fb::Value(fb::Value::Storage(fb::Decimal{v, escala})); };
        for (int p = 1; p <= produtos_; ++p) {
            const qint64 ini = 10 + p % 7, ent = 200 + p % 13, sai = 180 + p % 11, fim = ini + ent - sai - p % 3;
            std::vector<fb::Value> v{fb::Value(fb::Value::Storage(qint64(p))),
                                     fb::Value(fb::Value::Storage(QStringLiteral("PRODUTO DO LEVANTAMENTO NUMERO %1").arg(p))),
                                     fb::Value(fb::Value::Storage(QStringLiteral("UN"))),
                                     d(ini * 10000, -4), d(ent * 10000, -4), d(sai * 10000, -4),
                                     d((ini + ent - sai) * 10000, -4), d(fim * 10000, -4), d((fim - ini - ent + sai) * 10000, -4),
                                     d(ini * 1250, -2), d(ent * 1250, -2), d(sai * 1250, -2),
                                     d((ini + ent - sai) * 1250, -2), d(fim * 1250, -2), d((fim - ini - ent + sai) * 1250, -2),
                                     d(sai * 1990, -2)};
            linha(report::Row(colunas_, std::move(v), p));
        }
    }

private:
    int produtos_;
    std::shared_ptr<const QHash<QString, int>> colunas_;
};

long long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The process of one size: the report laid out and its PDF written, as
// the survey window's preview and its "Salvar PDF" do.
int Filho() {
    const qint64 itens = qEnvironmentVariable("BREVANTON_ESTOQUE_RELATORIO_ITENS").toLongLong();
    const QString pdf = qEnvironmentVariable("BREVANTON_ESTOQUE_RELATORIO_PDF");
    const int produtos = int(itens * kProdutosPorMilhao / 1000000);
    QString falha;
    int paginas = 0;
    QElapsedTimer t;
    t.start();
    try {
        const report::Layout l = relatestoque::LayoutResumo(
            relatestoque::ColunasItens(), QStringLiteral("RESUMO DO ESTOQUE APURADO NO PERÍODO DE 01/01/2022 A 31/12/2022    -    TODOS"),
            QStringLiteral("0"));
        LinhasDoLevantamento linhas(produtos);
        const report::Document d = report::GenerateStored(l, linhas);
        paginas = d.pageCount();
        if (QString erro; !d.writePdf(pdf, &erro)) falha = erro;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    std::printf("RESULTADO %.3f %lld %d %lld\n", segundos, PicoKb(), paginas, QFile(pdf).size());
    if (!falha.isEmpty()) std::printf("FALHA %s\n", falha.toUtf8().constData());
    std::fflush(stdout);
    return falha.isEmpty() ? 0 : 1;
}

struct Medida {
    double segundos = 0, picoMb = 0, pdfMb = 0;
    int paginas = 0;
};

Medida Roda(qint64 itens, const QString& pasta) {
    const QString pdf = pasta + QStringLiteral("/levantamento.pdf");
    QFile::remove(pdf);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANTON_ESTOQUE_RELATORIO_ITENS"), QString::number(itens));
    env.insert(QStringLiteral("BREVANTON_ESTOQUE_RELATORIO_PDF"), pdf);
    bench::RodaASiMesmo(p, env, QProcess::SeparateChannels);
    Medida m;
    bool achou = false;
    for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1String("FALHA "))) throw std::runtime_error(linha.mid(6).toStdString());
        if (!linha.startsWith(QLatin1String("RESULTADO "))) continue;
        const QStringList c = linha.mid(10).split(QLatin1Char(' '));
        m = {c.value(0).toDouble(), c.value(1).toDouble() / 1024.0, c.value(3).toDouble() / 1048576.0, c.value(2).toInt()};
        achou = true;
    }
    QFile::remove(pdf);
    if (!achou || p.exitCode() != 0)
        throw std::runtime_error("the run ended (exit " + std::to_string(p.exitCode()) + ") without its figures");
    return m;
}

void ResumoComPdf(benchmark::State& state) {
    bench::Rodadas crescimento;
    try {
        const QList<qint64> t = Tamanhos();
        QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/brevanton-bench-estoque-relatorio-XXXXXX"));
        const int rodadas = std::max(1, qEnvironmentVariableIntValue("BREVANTON_BENCH_ESTOQUE_RODADAS"));
        for (auto _ : state) {
            for (int i = 0; i < rodadas && !bench::Interrompido(); ++i) {
                const Medida a = Roda(t[0], pasta.path());
                const Medida b = Roda(t[1], pasta.path());
                const double milhoes = double(t[1] - t[0]) / 1e6;
                const double porMilhao = (b.picoMb - a.picoMb) / milhoes;
                for (const auto& [itens, m] : {std::pair{t[0], a}, std::pair{t[1], b}})
                    std::printf("%lld items: %d pages, PDF %.0f MB, %.1f s, peak %.0f MB\n", static_cast<long long>(itens),
                                m.paginas, m.pdfMb, m.segundos, m.picoMb);
                std::printf("round %d: growth %.1f MB per million items\n", i + 1, porMilhao);
                std::fflush(stdout);
                crescimento.Anota(porMilhao);
            }
            if (bench::Interrompido()) {
                crescimento.Interrompe();
                state.SkipWithError("stopped by a signal");
            }
        }
    } catch (const std::exception& e) {
        if (bench::Interrompido()) crescimento.Interrompe();
        state.SkipWithError(e.what());
    }
    crescimento.Meta("EstoqueRelatorio/CrescimentoPorMilhao", "MB per million items", bench::Sentido::NoMaximo, 30.0);
}
BENCHMARK(ResumoComPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("BREVANTON_ESTOQUE_RELATORIO_ITENS")) {
        QApplication app(argc, argv);
        return Filho();
    }
    bench::InstalaInterrupcao();
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
