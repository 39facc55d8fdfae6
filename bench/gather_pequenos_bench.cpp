// The gatherer's copy and move of a year's small files through its window
// on show, as the user runs them: 100,000 files of 2 KB, one destination.
// (a) "&Copiar" onto an empty folder, in interleaved pairs with a plain copy
// of the same files into another empty folder (each read and written by
// the system's calls, nothing of the product); the copy hears its waiting window and paints it as it goes, and
// should stay within 1.2 times the copy as it was before it ran under that
// window (2.2 times the plain copy then, on this machine). (b) "&Mover" of
// the same files onto an empty folder, each copy made durable before its
// origin goes, in interleaved pairs with (a)'s "&Copiar": within 1.5 times
// it. The state each run needs is made before its clock and written to the
// disk then, so that no side's clock takes in the writing back of what was
// made for it. The clock is the wall's: the disk's work is the user's wait.
#include "common/Encerramento.h"
#include "common/Pares.h"
#include "GatherBench.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace {

using namespace bench::gather;

constexpr qint64 kTamanho = 2 * 1024;

struct Pequenos : PastaDoGatherer {
    QString piso = raiz + QStringLiteral("/piso/");
    QStringList origens;
    // The destination holds the origins moved there (a move's prepara
    // brings them back).
    bool movidos = false;

    Pequenos() : PastaDoGatherer(QStringLiteral("/gather-pequenos-XXXXXX")) {
        QByteArray bytes(kTamanho, Qt::Uninitialized);
        CriaOrigens([&](int n, const QString& caminho) {
            if (bench::Interrompido()) throw std::runtime_error("stopped by a signal");
            for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + (n + i) % 26);
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                throw std::runtime_error("an origin could not be made: " + caminho.toStdString());
            origens << caminho;
        });
        AbreJanela();
        w->resize(1200, 800);
        w->show();
        dialogos.answerOpenFiles({lista});
        w->BtAbrirClick();
        if (w->CheckListBox1->count() != kArquivos) throw std::runtime_error("the list was not opened whole");
        dialogos.clear();
    }

    static void Esvazia(const QString& pasta) {
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    // The origins back in their folder, the destination empty.
    void Devolve() {
        if (movidos) {
            for (const QString& o : std::as_const(origens))
                if (!QFile::rename(destino + o.mid(pasta.size() + 1), o))
                    throw std::runtime_error("an origin could not be brought back: " + o.toStdString());
            movidos = false;
        }
        Esvazia(destino);
        ::sync();
    }
    void Corrida(bool mover) {
        dialogos.clear();
        dialogos.answerYes();
        if (mover) dialogos.answerYes();
        (mover ? w->BtMover : w->BtCopiar)->click();
        movidos = movidos || mover;
    }
    void ConfereCorrida() const {
        const QString fim = dialogos.messages().value(0);
        if (!fim.startsWith(QStringLiteral("ok. operação bem sucedida"))) throw std::runtime_error(fim.toStdString());
        if (QDir(destino).entryList(QDir::Files | QDir::Hidden).size() != kArquivos)
            throw std::runtime_error("the destination does not hold every origin");
    }
    // Each origin read and written whole to a new file of its name, by the
    // system's calls alone.
    void CopiaSimples() {
        char bloco[2 * kTamanho];
        for (const QString& o : std::as_const(origens)) {
            const QByteArray de = QFile::encodeName(o), para = QFile::encodeName(piso + o.mid(pasta.size() + 1));
            const int entrada = ::open(de.constData(), O_RDONLY | O_CLOEXEC);
            const int saida = ::open(para.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            const ssize_t lidos = entrada < 0 ? -1 : ::read(entrada, bloco, sizeof bloco);
            const bool ok = saida >= 0 && lidos >= 0 && ::write(saida, bloco, size_t(lidos)) == lidos;
            if (entrada >= 0) ::close(entrada);
            if ((saida >= 0 && ::close(saida) != 0) || !ok) throw std::runtime_error("the plain copy failed");
        }
    }
};

Pequenos& pequenos() { return bench::Unico<Pequenos>(); }

bench::Lado Copia() {
    return {"CopiarNaJanela", [] { pequenos().Devolve(); }, [] { pequenos().Corrida(false); },
            [] { pequenos().ConfereCorrida(); }};
}

const bool kCopia = bench::RegistraPares({
    .meta = "BM_PequenosDoGatherer/copia_100000",
    .produto = Copia(),
    .piso = {"CopiaSimples",
             [] {
                 Pequenos::Esvazia(pequenos().piso);
                 ::sync();
             },
             [] { pequenos().CopiaSimples(); }, nullptr},
    .objetivo = 2.2 * 1.2,
    .pares = 3,
    .relogio = bench::Relogio::Parede,
});

const bool kMove = bench::RegistraPares({
    .meta = "BM_PequenosDoGatherer/move_100000",
    .produto = {"MoverNaJanela", [] { pequenos().Devolve(); }, [] { pequenos().Corrida(true); },
                [] { pequenos().ConfereCorrida(); }},
    .piso = Copia(),
    .objetivo = 1.5,
    .pares = 3,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
