// The gatherer's window at a year's size, as the user waits for it: (a)
// "&Abrir" of a list file of 100,000 origins, in no order, whose destination
// folder holds a copy of most of them (the check of the origins at the
// destination reads both folders), (b) the same list opened again over the
// 100,000 it left, (c) "Adicionar Pasta" of the folder of 100,000 files into
// an empty list, each with the ORIGENS page in front. Each is timed until
// the window answers again: the handler done and a zero timer run (the list
// laid out and painted), then a scroll to the end of the origins, the click
// on the DESTINOS tab and the one on the AMBOS tab (which copies both
// lists), each answered. Each in interleaved
// pairs with a floor that does the reading by hand (the list's lines split
// and their "001" dropped; the folder's names listed) and sorts the paths,
// letter case ignored, with a set of them for the repeat check, nothing of
// the product. The clock is the wall's: the window's work and the file
// system's are the user's wait. Goal: each within 10 s, by the median of
// the product's seconds over the pairs; the ratio to the floor is said
// beside it.
#include "tools/gather/TFrDlgDiretorioAqui.h"
#include "tools/gather/TFrInicial.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "GatherBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace bench::gather;

// Every this many origins one has no copy at the destination.
constexpr int kSemCopia = 10;
constexpr double kLimite = 10.0;

void CriaArquivo(const QString& caminho, const QDateTime& hora) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1 || !f.setFileTime(hora, QFileDevice::FileModificationTime))
        throw std::runtime_error("a file could not be made: " + caminho.toStdString());
}

struct Janela : PastaDoGatherer {
    Janela() : PastaDoGatherer(QStringLiteral("/gather-janela-XXXXXX")) {
        const QDateTime hora(QDate(2024, 3, 15), QTime(10, 0, 0));
        CriaOrigens([this, &hora](int n, const QString& caminho) {
            // A signal stops the making of the files as it stops the pairs.
            if (bench::Interrompido()) throw std::runtime_error("stopped by a signal");
            CriaArquivo(caminho, hora);
            if (n % kSemCopia != 0) CriaArquivo(destino + NomeArquivo(n), hora);
        });
        AbreJanela();
        w->resize(1200, 800);
        w->show();
        Responde();
    }

    // Until the window has handled what it had to do and runs a zero timer
    // posted after it.
    void Responde() {
        bool respondeu = false;
        QTimer::singleShot(0, w.get(), [&respondeu] { respondeu = true; });
        while (!respondeu && !bench::Interrompido()) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }

    // The window with its lists empty and the ORIGENS page in front, as the
    // user works in it (its lists are then on the screen while they are
    // filled and checked), the chooser answering with caminho.
    void Prepara(const QString& caminho) {
        w->BtNovoClick();
        w->CheckListBox2->clear();
        w->ListBox3->clear();
        w->PageControl1->setCurrentWidget(w->TabSheet1);
        Responde();
        Responde();
        dialogos.clear();
        dialogos.answerOpenFiles({caminho});
    }
    // The same list opened and shown once already.
    void PreparaReabertura() {
        Prepara(lista);
        w->BtAbrirClick();
        Mostra();
        w->PageControl1->setCurrentWidget(w->TabSheet1);
        Responde();
        dialogos.clear();
        dialogos.answerOpenFiles({lista});
    }
    // The user's steps after the handler, each answered: the end of the
    // origins' list, the DESTINOS page, the AMBOS page.
    void Mostra() {
        Responde();
        w->CheckListBox1->scrollToBottom();
        Responde();
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        Responde();
        w->PageControl1->setCurrentWidget(w->TabSheet3);
        Responde();
    }

    // The origins' list whole and sorted, with the marks the destination
    // gives (marcasDoDestino) or all ticked, laid out to its end; the AMBOS
    // page's copy whole; no message shown.
    void Confere(bool marcasDoDestino) const {
        const QListWidget* l = w->CheckListBox1;
        if (!dialogos.messages().isEmpty()) throw std::runtime_error(dialogos.messages().first().toStdString());
        if (l->count() != kArquivos) throw std::runtime_error("the origins' list is not whole");
        if (w->ListBox4->count() != kArquivos) throw std::runtime_error("the AMBOS page's list is not whole");
        for (int i = 1; i < l->count(); ++i)
            if (MenorSemCaixa(l->item(i)->text(), l->item(i - 1)->text()))
                throw std::runtime_error("the origins' list is out of order");
        QSet<QString> semCopia;
        for (int n = 0; n < kArquivos; n += kSemCopia) semCopia.insert(pasta + QLatin1Char('/') + NomeArquivo(n));
        for (int i = 0; i < l->count(); ++i) {
            const bool marcada = !marcasDoDestino || semCopia.contains(l->item(i)->text());
            if (l->item(i)->checkState() != (marcada ? Qt::Checked : Qt::Unchecked))
                throw std::runtime_error("an origin has the wrong mark");
        }
        const QScrollBar* barra = l->verticalScrollBar();
        if (barra->maximum() <= 0 || barra->value() != barra->maximum())
            throw std::runtime_error("the origins' list was not laid out to its end");
    }
    void ConfereResultadoPiso() const {
        if (resultadoPiso.size() != kArquivos) throw std::runtime_error("the floor did not read every origin");
    }

    void LeListaAMao() { resultadoPiso = bench::gather::LeListaAMao(lista); }
    void ListaPastaAMao() { resultadoPiso = bench::gather::ListaPastaAMao(pasta); }
};

Janela& janela() { return bench::Unico<Janela>(); }

bench::Lado PisoLista() {
    return {"LeListaAMao", nullptr, [] { janela().LeListaAMao(); }, [] { janela().ConfereResultadoPiso(); }};
}

// "&Abrir" of the list file, the window made ready by prepara.
bench::Pares Abertura(std::string meta, std::string nome, std::function<void()> prepara) {
    return {.meta = std::move(meta),
            .produto = {std::move(nome), std::move(prepara),
                        [] {
                            janela().w->BtAbrirClick();
                            janela().Mostra();
                        },
                        [] { janela().Confere(true); }},
            .piso = PisoLista(),
            .pares = 5,
            .relogio = bench::Relogio::Parede};
}

const bool kAbre = bench::RegistraLimite(Abertura("BM_JanelaDoGatherer/abre_lista_100000", "AbreListaNaJanela",
                                                  [] { janela().Prepara(janela().lista); }),
                                         kLimite);

const bool kReabre = bench::RegistraLimite(Abertura("BM_JanelaDoGatherer/reabre_lista_100000", "ReabreListaNaJanela",
                                                    [] { janela().PreparaReabertura(); }),
                                           kLimite);

const bool kPasta = bench::RegistraLimite(
    {.meta = "BM_JanelaDoGatherer/adiciona_pasta_100000",
     .produto = {"AdicionaPastaNaJanela", [] { janela().Prepara(janela().pasta + QLatin1Char('/') + NomeArquivo(0)); },
                 [] {
                     janela().w->Button1Click();
                     janela().Mostra();
                 },
                 [] { janela().Confere(false); }},
     .piso = {"ListaPastaAMao", nullptr, [] { janela().ListaPastaAMao(); }, [] { janela().ConfereResultadoPiso(); }},
     .pares = 5,
     .relogio = bench::Relogio::Parede},
    kLimite);

}  // namespace
