// The gatherer's copy run through its window: 2,000 files of 4 KB and five
// of 50 MB to two destinations, (a) a first run onto empty folders, (b) a
// second over identical targets, (c) a third after every origin changed, so
// every target is replaced and its earlier version goes to the trash; beside
// (d) a plain copy of the same files to two other folders in the same run.
// The first and third runs should stay within 1.5 times the plain copy and
// the second should be faster than it.
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"
#include "common/Meta.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kPequenos = 2000;
constexpr int kGrandes = 5;
constexpr qint64 kPequeno = 4 * 1024;
constexpr qint64 kGrande = 50LL * 1024 * 1024;

void Escreve(const QString& caminho, qint64 tamanho, char semente) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return;
    QByteArray bloco(qMin<qint64>(tamanho, 1 << 20), Qt::Uninitialized);
    for (qsizetype i = 0; i < bloco.size(); ++i) bloco[i] = char(semente + i * 31);
    for (qint64 escritos = 0; escritos < tamanho; escritos += bloco.size()) f.write(bloco.constData(), qMin<qint64>(bloco.size(), tamanho - escritos));
}

QStringList Origens(const QString& pasta, char semente) {
    QStringList r;
    for (int i = 0; i < kPequenos; ++i) {
        r << pasta + QStringLiteral("/p%1.dat").arg(i, 4, 10, QLatin1Char('0'));
        Escreve(r.last(), kPequeno, char(semente + i));
    }
    for (int i = 0; i < kGrandes; ++i) {
        r << pasta + QStringLiteral("/g%1.dat").arg(i);
        Escreve(r.last(), kGrande, char(semente + i));
    }
    return r;
}

double Segundos(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

void BM_CopiaDoGatherer(benchmark::State& state) {
    QTemporaryDir tmp(QDir::currentPath() + QStringLiteral("/gather-bench-XXXXXX"));
    const QString raiz = tmp.path();
    qputenv("HOME", raiz.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (raiz + QStringLiteral("/dados")).toLocal8Bit());
    for (const char* p : {"o", "d1", "d2", "c1", "c2", "dados"}) QDir().mkpath(raiz + QLatin1Char('/') + QLatin1String(p));
    const QStringList origens = Origens(raiz + QStringLiteral("/o"), 'a');

    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    sorvanela::TFrDlgDiretorioAqui picker;
    sorvanela::TFrInicial w(&picker);
    for (const QString& o : origens) {
        auto* item = new QListWidgetItem(o, w.CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
        item->setCheckState(Qt::Checked);
    }
    for (const char* d : {"d1", "d2"}) {
        auto* item = new QListWidgetItem(raiz + QLatin1Char('/') + QLatin1String(d) + QLatin1Char('/'), w.CheckListBox2);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    const auto corrida = [&] {
        dialogos.clear();
        dialogos.answerYes();
        QElapsedTimer t;
        t.start();
        w.BtCopiar->click();
        return Segundos(t);
    };

    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (const QString& o : origens)
            for (const char* c : {"/c1/", "/c2/"}) QFile::copy(o, raiz + QLatin1String(c) + QFileInfo(o).fileName());
        const double simples = Segundos(t);
        QDir(raiz + QStringLiteral("/c1")).removeRecursively();
        QDir(raiz + QStringLiteral("/c2")).removeRecursively();

        const double primeira = corrida();
        const double segunda = corrida();
        Origens(raiz + QStringLiteral("/o"), 'k');
        const double terceira = corrida();
        QDir(raiz + QStringLiteral("/dados/Trash")).removeRecursively();

        state.counters["simples_s"] = simples;
        state.counters["primeira_s"] = primeira;
        state.counters["segunda_s"] = segunda;
        state.counters["terceira_s"] = terceira;
        state.counters["primeira_x"] = primeira / simples;
        state.counters["segunda_x"] = segunda / simples;
        state.counters["terceira_x"] = terceira / simples;
        bench::Meta("BM_CopiaDoGatherer/primeira", "ratio", primeira / simples, bench::Sentido::NoMaximo, 1.5);
        bench::Meta("BM_CopiaDoGatherer/segunda", "ratio", segunda / simples, bench::Sentido::NoMaximo, 1.0);
        bench::Meta("BM_CopiaDoGatherer/terceira", "ratio", terceira / simples, bench::Sentido::NoMaximo, 1.5);
        const QString fim = dialogos.messages().value(0);
        if (!fim.startsWith(QStringLiteral("ok. operação bem sucedida"))) state.SkipWithError(fim.toStdString().c_str());
    }
}
BENCHMARK(BM_CopiaDoGatherer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
