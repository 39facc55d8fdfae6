// The gatherer's lists at a year's size, through its window (shown,
// offscreen): (a) "&Abrir" on a list file of 100,000 origins, in no order,
// with one destination folder, and (b) "Adicionar Pasta" on a folder of
// 100,000 files into an empty list. Each in interleaved pairs with a floor
// that does the reading by hand (the file's lines split and their "001"
// dropped; the folder's names listed) and sorts the paths, letter case
// ignored, with a set of them for the repeat check, nothing of the product.
// The clock is the wall's: the window's work and the file system's are the
// user's wait. Goal: each within 10 s, by the median of the product's
// seconds over the pairs; the ratio to the floor is said beside it.
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kArquivos = 100000;
constexpr double kLimite = 10.0;

// The names of a year's NF-e files; the n-th of them in a scattered order.
QString NomeArquivo(int n) {
    const qint64 k = (qint64(n) * 7919) % kArquivos;
    return QStringLiteral("2901%1%2-procNFe.xml")
        .arg(k % 997, 4, 10, QLatin1Char('0'))
        .arg(k, 40, 10, QLatin1Char('0'));
}

bool MenorSemCaixa(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// The paths sorted, letter case ignored, each once.
QStringList OrdenaSemRepetir(const QStringList& caminhos) {
    QSet<QString> vistos;
    vistos.reserve(caminhos.size());
    QStringList r;
    r.reserve(caminhos.size());
    for (const QString& c : caminhos)
        if (!vistos.contains(c)) {
            vistos.insert(c);
            r << c;
        }
    std::stable_sort(r.begin(), r.end(), MenorSemCaixa);
    return r;
}

struct Listas {
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/gather-listas-XXXXXX")};
    QString raiz = tmp.path();
    QString pasta = raiz + QStringLiteral("/o");
    QString destino = raiz + QStringLiteral("/d/");
    QString lista = raiz + QStringLiteral("/lista.txt");
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<sorvanela::TFrDlgDiretorioAqui> picker;
    std::unique_ptr<sorvanela::TFrInicial> w;
    QStringList resultadoPiso;

    Listas() {
        if (!tmp.isValid()) throw std::runtime_error("the temporary folder could not be made");
        qputenv("HOME", raiz.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (raiz + QStringLiteral("/dados")).toLocal8Bit());
        for (const QString& p : {pasta, destino, raiz + QStringLiteral("/dados")}) QDir().mkpath(p);
        QByteArray linhas = (raiz + QStringLiteral("/trabalho/\r\n\r\n")).toUtf8();
        for (int n = 0; n < kArquivos; ++n) {
            const QString caminho = pasta + QLatin1Char('/') + NomeArquivo(n);
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("an origin could not be made");
            linhas += "001" + caminho.toUtf8() + "\r\n";
        }
        linhas += "002" + destino.toUtf8() + "\r\n";
        QFile f(lista);
        if (!f.open(QIODevice::WriteOnly) || f.write(linhas) != linhas.size())
            throw std::runtime_error("the list file could not be written");
        picker = std::make_unique<sorvanela::TFrDlgDiretorioAqui>();
        w = std::make_unique<sorvanela::TFrInicial>(picker.get());
        w->show();
        QApplication::processEvents();
    }
    ~Listas() {
        w.reset();
        picker.reset();
    }

    // The window with its lists empty, the chooser answering with caminho.
    void Prepara(const QString& caminho) {
        w->CheckListBox1->clear();
        w->CheckListBox2->clear();
        QApplication::processEvents();
        dialogos.clear();
        dialogos.answerOpenFiles({caminho});
    }
    // The origins' list whole and sorted, with the mark given (opened, each
    // origin is missing at the empty destination), no message shown.
    void Confere(Qt::CheckState marca) const {
        const QListWidget* l = w->CheckListBox1;
        if (!dialogos.messages().isEmpty()) throw std::runtime_error(dialogos.messages().first().toStdString());
        if (l->count() != kArquivos) throw std::runtime_error("the origins' list is not whole");
        for (int i = 1; i < l->count(); ++i)
            if (MenorSemCaixa(l->item(i)->text(), l->item(i - 1)->text()))
                throw std::runtime_error("the origins' list is out of order");
        for (int i = 0; i < l->count(); i += 997)
            if (l->item(i)->checkState() != marca) throw std::runtime_error("an origin has the wrong mark");
    }
    void ConfereResultadoPiso() const {
        if (resultadoPiso.size() != kArquivos) throw std::runtime_error("the floor did not read every origin");
    }

    // The floor of "&Abrir": the list's lines split by hand.
    void LeListaAMao() {
        QFile f(lista);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the list file could not be read");
        const QList<QByteArray> linhas = f.readAll().split('\n');
        QStringList origens;
        for (qsizetype i = 2; i < linhas.size(); ++i) {
            QByteArray l = linhas[i];
            if (l.endsWith('\r')) l.chop(1);
            if (l.startsWith("001")) origens << QString::fromUtf8(l.mid(3));
        }
        resultadoPiso = OrdenaSemRepetir(origens);
    }
    // The floor of "Adicionar Pasta": the folder's names listed.
    void ListaPastaAMao() {
        const QStringList nomes = QDir(pasta).entryList(QDir::Files, QDir::Unsorted);
        QStringList caminhos;
        caminhos.reserve(nomes.size());
        for (const QString& n : nomes) caminhos << pasta + QLatin1Char('/') + n;
        resultadoPiso = OrdenaSemRepetir(caminhos);
    }
};

Listas& listas() { return bench::Unico<Listas>(); }

std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3g", v);
    return b;
}

// The pairs of p, judged on the product's median seconds against the limit
// (the goal line MedeEmPares sets is replaced by that one).
void RegistraLimite(bench::Pares p, double limite) {
    const std::string nome = p.meta;
    benchmark::RegisterBenchmark(nome.c_str(), [p = std::move(p), limite](benchmark::State& state) {
        bench::ResultadoPares r;
        for (auto _ : state) r = bench::MedeEmPares(p);
        std::string detalhe = "pairs " + std::to_string(r.pares) + ", x " + Numero(r.mediana) + " the floor (quartiles " +
                              Numero(r.q1) + "-" + Numero(r.q3) + "), floor seconds " + Numero(r.sPiso);
        if (r.interrompido) detalhe += ", stopped by a signal";
        if (!r.erro.empty()) detalhe += ", failed: " + r.erro;
        const double figura =
            r.erro.empty() && !r.interrompido ? r.sProduto : std::numeric_limits<double>::quiet_NaN();
        bench::Meta(p.meta, "seconds", figura, bench::Sentido::NoMaximo, limite, p.piso.nome, detalhe);
        if (!r.erro.empty()) state.SkipWithError(r.erro.c_str());
        else if (r.interrompido) state.SkipWithError("stopped by a signal");
        state.counters["pairs"] = r.pares;
        state.counters["median x"] = r.mediana;
        state.counters["product s"] = r.sProduto;
        state.counters["floor s"] = r.sPiso;
    })->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

const bool kAbre = [] {
    RegistraLimite({.meta = "BM_ListasDoGatherer/abre_lista_100000",
                    .produto = {"AbreLista", [] { listas().Prepara(listas().lista); },
                                [] {
                                    listas().w->BtAbrirClick();
                                    QApplication::processEvents();
                                },
                                [] { listas().Confere(Qt::Checked); }},
                    .piso = {"LeListaAMao", nullptr, [] { listas().LeListaAMao(); },
                             [] { listas().ConfereResultadoPiso(); }},
                    .pares = 5,
                    .relogio = bench::Relogio::Parede},
                   kLimite);
    return true;
}();

const bool kPasta = [] {
    RegistraLimite({.meta = "BM_ListasDoGatherer/adiciona_pasta_100000",
                    .produto = {"AdicionaPasta",
                                [] { listas().Prepara(listas().pasta + QLatin1Char('/') + NomeArquivo(0)); },
                                [] {
                                    listas().w->Button1Click();
                                    QApplication::processEvents();
                                },
                                [] { listas().Confere(Qt::Checked); }},
                    .piso = {"ListaPastaAMao", nullptr, [] { listas().ListaPastaAMao(); },
                             [] { listas().ConfereResultadoPiso(); }},
                    .pares = 5,
                    .relogio = bench::Relogio::Parede},
                   kLimite);
    return true;
}();

}  // namespace
