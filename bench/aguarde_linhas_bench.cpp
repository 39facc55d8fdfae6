// The waiting window through a run of 100,000 units, offscreen: the window
// shown, then for each unit a progress line told (AcrescentaMensagem) and
// the bar moved on (Incrementa), as an import tells each file; timed to the
// end of the last unit, then the window's last change painted (outside the
// clock) and checked: its box ends with the last line under the count of
// those left out, its bar at the end. In interleaved pairs with a floor
// that builds the same lines and keeps them in a QStringList, the work a
// run cannot do without. The clock is the wall's: the user waits for it,
// and Qt paints with threads of its own besides the main one. Goal: the
// 100,000 units within 3 s, 30 µs a unit, which keeps the window under a
// tenth of a run whose unit (a note read and stored) takes a third of a
// millisecond or more; the ratio to the floor is said beside it.
#include "common/TFrAguarde.h"
#include "ui/WaitWindow.h"
#include "common/Encerramento.h"
#include "common/Meta.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

constexpr int kUnidades = 100000;
constexpr double kLimite = 3.0;

QString Linha(int i) { return QStringLiteral("importando arquivo %1 de %2: NFe2901%3-procNFe.xml").arg(i).arg(kUnidades).arg(i, 40, 10, QLatin1Char('0')); }

// A signal stops the units as it stops the pairs.
void ParaSeInterrompido(int i) {
    if (i % 1000 == 0 && bench::Interrompido()) throw std::runtime_error("stopped by a signal");
}

struct Janela {
    TFrAguarde w;
    QStringList piso;

    void Prepara() {
        w.MostraProgresso(QStringLiteral("importando %1 arquivos").arg(kUnidades), kUnidades);
        ui::ProcessEventsHeardBy(&w);
    }
    void Roda() {
        for (int i = 1; i <= kUnidades; ++i) {
            ParaSeInterrompido(i);
            w.AcrescentaMensagem(Linha(i));
            w.Incrementa();
        }
    }
    void Confere() {
        ui::ProcessEventsHeardBy(&w);
        const QTextDocument* d = w.Memo1->document();
        if (!w.isVisible()) throw std::runtime_error("the window is not up");
        if (d->lastBlock().text() != Linha(kUnidades)) throw std::runtime_error("the box does not end with the last line");
        if (d->blockCount() != TFrAguarde::kLinhasNoQuadro + 1) throw std::runtime_error("the box keeps the wrong number of lines");
        if (d->firstBlock().text() != TFrAguarde::LinhasAnterioresOmitidas(kUnidades + 1 - TFrAguarde::kLinhasNoQuadro))
            throw std::runtime_error("the box's count line is wrong");
        if (w.ProgressBar1->value() != kUnidades) throw std::runtime_error("the bar is not at its end");
    }

    void PreparaPiso() { piso = QStringList(); }
    void RodaPiso() {
        for (int i = 1; i <= kUnidades; ++i) {
            ParaSeInterrompido(i);
            piso << Linha(i);
        }
    }
    void ConferePiso() const {
        if (piso.size() != kUnidades || piso.last() != Linha(kUnidades)) throw std::runtime_error("the floor's list is not whole");
    }
};

Janela& janela() { return bench::Unico<Janela>(); }

const bool kLinhas = bench::RegistraLimite(
    {
        .meta = "BM_JanelaAguarde/linhas_100000",
        .produto = {"LinhasNaJanela", [] { janela().Prepara(); }, [] { janela().Roda(); }, [] { janela().Confere(); }},
        .piso = {"LinhasNumaLista", [] { janela().PreparaPiso(); }, [] { janela().RodaPiso(); },
                 [] { janela().ConferePiso(); }},
        .pares = 5,
        .relogio = bench::Relogio::Parede,
    },
    kLimite);

}  // namespace
