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
#include "GatherBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace bench::gather;

constexpr double kLimite = 10.0;

struct Listas : PastaDoGatherer {
    Listas() : PastaDoGatherer(QStringLiteral("/gather-listas-XXXXXX")) {
        CriaOrigens([](int, const QString& caminho) {
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("an origin could not be made");
        });
        AbreJanela();
        w->show();
        QApplication::processEvents();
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

    void LeListaAMao() { resultadoPiso = bench::gather::LeListaAMao(lista); }
    void ListaPastaAMao() { resultadoPiso = bench::gather::ListaPastaAMao(pasta); }
};

Listas& listas() { return bench::Unico<Listas>(); }

const bool kAbre = bench::RegistraLimite(
    {.meta = "BM_ListasDoGatherer/abre_lista_100000",
     .produto = {"AbreLista", [] { listas().Prepara(listas().lista); },
                 [] {
                     listas().w->BtAbrirClick();
                     QApplication::processEvents();
                 },
                 [] { listas().Confere(Qt::Checked); }},
     .piso = {"LeListaAMao", nullptr, [] { listas().LeListaAMao(); }, [] { listas().ConfereResultadoPiso(); }},
     .pares = 5,
     .relogio = bench::Relogio::Parede},
    kLimite);

const bool kPasta = bench::RegistraLimite(
    {.meta = "BM_ListasDoGatherer/adiciona_pasta_100000",
     .produto = {"AdicionaPasta", [] { listas().Prepara(listas().pasta + QLatin1Char('/') + NomeArquivo(0)); },
                 [] {
                     listas().w->Button1Click();
                     QApplication::processEvents();
                 },
                 [] { listas().Confere(Qt::Checked); }},
     .piso = {"ListaPastaAMao", nullptr, [] { listas().ListaPastaAMao(); }, [] { listas().ConfereResultadoPiso(); }},
     .pares = 5,
     .relogio = bench::Relogio::Parede},
    kLimite);

}  // namespace
