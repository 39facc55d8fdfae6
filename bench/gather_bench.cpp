// The gatherer's copy run through its window: 2,000 files of 4 KB and five
// of 50 MB to two destinations, (a) a run onto empty folders, (b) a run over
// identical targets, (c) a run after every origin changed, so every target
// is replaced and its earlier version goes to the trash; each in interleaved
// pairs with (d) a plain copy of the same files to two other, empty folders
// (QFile::copy, nothing of the product). The state each run needs is made
// before its clock, and written to the disk then, so that no side's clock
// takes in the writing back of what was made for it. The first and third runs should stay within 1.5 times
// the plain copy and the second should be faster than it, by the median of
// the pairs.
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <stdexcept>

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

// The folders, the origins and the window the runs share.
struct Reuniao {
    QTemporaryDir tmp{QDir::currentPath() + QStringLiteral("/gather-bench-XXXXXX")};
    QString raiz = tmp.path();
    QStringList origens;
    char semente = 'a';
    bool alvosIguais = false;  // d1 and d2 hold copies of the origins as they are
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<sorvanela::TFrDlgDiretorioAqui> picker;
    std::unique_ptr<sorvanela::TFrInicial> w;

    Reuniao() {
        qputenv("HOME", raiz.toLocal8Bit());
        qputenv("XDG_DATA_HOME", (raiz + QStringLiteral("/dados")).toLocal8Bit());
        for (const char* p : {"o", "d1", "d2", "c1", "c2", "dados"})
            QDir().mkpath(raiz + QLatin1Char('/') + QLatin1String(p));
        origens = Origens(raiz + QStringLiteral("/o"), semente);
        picker = std::make_unique<sorvanela::TFrDlgDiretorioAqui>();
        w = std::make_unique<sorvanela::TFrInicial>(picker.get());
        for (const QString& o : origens) {
            auto* item = new QListWidgetItem(o, w->CheckListBox1);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
            item->setCheckState(Qt::Checked);
        }
        for (const char* d : {"d1", "d2"}) {
            auto* item = new QListWidgetItem(raiz + QLatin1Char('/') + QLatin1String(d) + QLatin1Char('/'), w->CheckListBox2);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    ~Reuniao() {
        w.reset();
        picker.reset();
    }
    void Esvazia(const char* pasta) {
        const QString p = raiz + QLatin1Char('/') + QLatin1String(pasta);
        QDir(p).removeRecursively();
        QDir().mkpath(p);
    }
    void Corrida() {
        dialogos.clear();
        dialogos.answerYes();
        w->BtCopiar->click();
        alvosIguais = true;
    }
    void ConfereCorrida() {
        const QString fim = dialogos.messages().value(0);
        if (!fim.startsWith(QStringLiteral("ok. operação bem sucedida"))) throw std::runtime_error(fim.toStdString());
    }
    void CopiaSimples() {
        for (const QString& o : origens)
            for (const char* c : {"/c1/", "/c2/"})
                if (!QFile::copy(o, raiz + QLatin1String(c) + QFileInfo(o).fileName()))
                    throw std::runtime_error("the plain copy failed");
    }
};

Reuniao& reuniao() {
    return bench::Unico<Reuniao>();
}

bench::Lado CopiaSimples() {
    return {"CopiaSimples",
            [] {
                reuniao().Esvazia("c1");
                reuniao().Esvazia("c2");
                ::sync();
            },
            [] { reuniao().CopiaSimples(); }, nullptr};
}

// Targets that hold the origins as they are, made outside the clock.
void AlvosIguais() {
    Reuniao& r = reuniao();
    if (!r.alvosIguais) {
        r.Corrida();
        r.ConfereCorrida();
    }
}

const bool kPrimeira = bench::RegistraPares({
    .meta = "BM_CopiaDoGatherer/primeira",
    .produto = {"PrimeiraCorrida",
                [] {
                    Reuniao& r = reuniao();
                    r.Esvazia("d1");
                    r.Esvazia("d2");
                    r.alvosIguais = false;
                    ::sync();
                },
                [] { reuniao().Corrida(); }, [] { reuniao().ConfereCorrida(); }},
    .piso = CopiaSimples(),
    .objetivo = 1.5,
    .pares = 5,
    .relogio = bench::Relogio::Parede,
});

const bool kSegunda = bench::RegistraPares({
    .meta = "BM_CopiaDoGatherer/segunda",
    .produto = {"SegundaCorrida",
                [] {
                    AlvosIguais();
                    ::sync();
                },
                [] { reuniao().Corrida(); }, [] { reuniao().ConfereCorrida(); }},
    .piso = CopiaSimples(),
    .objetivo = 1,
    .pares = 5,
    .relogio = bench::Relogio::Parede,
});

const bool kTerceira = bench::RegistraPares({
    .meta = "BM_CopiaDoGatherer/terceira",
    .produto = {"TerceiraCorrida",
                [] {
                    // Every origin changed since the targets were written;
                    // the trash emptied of the runs before.
                    AlvosIguais();
                    Reuniao& r = reuniao();
                    r.semente = r.semente == 'a' ? 'k' : 'a';
                    Origens(r.raiz + QStringLiteral("/o"), r.semente);
                    r.alvosIguais = false;
                    QDir(r.raiz + QStringLiteral("/dados/Trash")).removeRecursively();
                    ::sync();
                },
                [] { reuniao().Corrida(); }, [] { reuniao().ConfereCorrida(); }},
    .piso = CopiaSimples(),
    .objetivo = 1.5,
    .pares = 5,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
