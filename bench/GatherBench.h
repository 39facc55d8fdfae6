#pragma once
// What the gatherer's benchmarks share: the names of a year's NF-e files, a
// folder of the run's own with the origins and their list file for the
// window, and the floors that read a list file or a folder by hand (the
// list's lines split and their "001" dropped; the folder's names listed) and
// sort the paths, letter case ignored, with a set of them for the repeat
// check, nothing of the product.
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace bench::gather {

constexpr int kArquivos = 100000;

// The names of a year's NF-e files; the n-th of them in a scattered order.
inline QString NomeArquivo(int n) {
    const qint64 k = (qint64(n) * 7919) % kArquivos;
    return QStringLiteral("2901%1%2-procNFe.xml")
        .arg(k % 997, 4, 10, QLatin1Char('0'))
        .arg(k, 40, 10, QLatin1Char('0'));
}

inline bool MenorSemCaixa(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The paths sorted, letter case ignored, each once.
inline QStringList OrdenaSemRepetir(const QStringList& caminhos) {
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

// The floor of "&Abrir": the list's lines split by hand.
inline QStringList LeListaAMao(const QString& lista) {
    QFile f(lista);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the list file could not be read");
    const QList<QByteArray> linhas = f.readAll().split('\n');
    QStringList origens;
    for (qsizetype i = 2; i < linhas.size(); ++i) {
        QByteArray l = linhas[i];
        if (l.endsWith('\r')) l.chop(1);
        if (l.startsWith("001")) origens << QString::fromUtf8(l.mid(3));
    }
    return OrdenaSemRepetir(origens);
}

// The floor of "Adicionar Pasta": the folder's names listed.
inline QStringList ListaPastaAMao(const QString& pasta) {
    const QStringList nomes = QDir(pasta).entryList(QDir::Files, QDir::Unsorted);
    QStringList caminhos;
    caminhos.reserve(nomes.size());
    for (const QString& n : nomes) caminhos << pasta + QLatin1Char('/') + n;
    return OrdenaSemRepetir(caminhos);
}

// A temporary folder as the window finds it (HOME and XDG_DATA_HOME in it):
// the origins' folder, the destination folder and the list file of the
// origins; the window made by AbreJanela once the files are there.
struct PastaDoGatherer {
    // modelo: the folder's name under the temporary folder, its XXXXXX
    // made unique.
    explicit PastaDoGatherer(const QString& modelo) : tmp(QDir::tempPath() + modelo) {
        if (!tmp.isValid()) throw std::runtime_error("the temporary folder could not be made");
        qputenv("HOME", raiz.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (raiz + QStringLiteral("/dados")).toLocal8Bit());
        for (const QString& p : {pasta, destino, raiz + QStringLiteral("/dados")}) QDir().mkpath(p);
    }
    ~PastaDoGatherer() {
        w.reset();
        picker.reset();
    }

    // The kArquivos origins, each made by cria with its number and path, and
    // the list file naming them in that order, the destination after them.
    void CriaOrigens(const std::function<void(int n, const QString& caminho)>& cria) {
        QByteArray linhas = (raiz + QStringLiteral("/trabalho/\r\n\r\n")).toUtf8();
        for (int n = 0; n < kArquivos; ++n) {
            const QString caminho = pasta + QLatin1Char('/') + NomeArquivo(n);
            cria(n, caminho);
            linhas += "001" + caminho.toUtf8() + "\r\n";
        }
        linhas += "002" + destino.toUtf8() + "\r\n";
        QFile f(lista);
        if (!f.open(QIODevice::WriteOnly) || f.write(linhas) != linhas.size())
            throw std::runtime_error("the list file could not be written");
    }
    void AbreJanela() {
        picker = std::make_unique<sorvanela::TFrDlgDiretorioAqui>();
        w = std::make_unique<sorvanela::TFrInicial>(picker.get());
    }

    QTemporaryDir tmp;
    QString raiz = tmp.path();
    QString pasta = raiz + QStringLiteral("/o");
    QString destino = raiz + QStringLiteral("/d/");
    QString lista = raiz + QStringLiteral("/lista.txt");
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<sorvanela::TFrDlgDiretorioAqui> picker;
    std::unique_ptr<sorvanela::TFrInicial> w;
    QStringList resultadoPiso;
};

}  // namespace bench::gather
