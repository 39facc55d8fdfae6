#pragma once

// The control window's import run: the "*.xml" files of a list of folders
// stored in A3_TEXTOXML on a connection of the run's own and in a thread of
// its own, while the window stays responsive. The window learns of the
// progress through queued signals and cancels the run through a flag read
// before each file, so a cancel takes effect before the next file and never
// inside one. Rows are committed in batches, at the end and at a cancel; a
// stored file is renamed "imp_<name>" only once its row is committed, never
// over another file.
//
// Every end of a run (its last file, a cancel, a failure of the connection
// or of a commit) goes through one path: what is pending is committed and
// renamed, and the connection is closed.

#include "fb/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace miraduto {

class ImportacaoXmlMiraduto : public QObject {
    Q_OBJECT
public:
    // The run will store the folders' files in the database at params;
    // renomeia false keeps every name.
    ImportacaoXmlMiraduto(const fb::ConnectParams& params, const QStringList& pastas, bool renomeia,
                          QObject* parent = nullptr);

    // The run itself; called in the run's thread. Never raises.
    void Executa();

    // Set from any thread; read before each file.
    std::atomic<bool> Interrompe{false};
    // Milliseconds between two reports of progress (the first file is
    // reported at once; the final count is in the results).
    int IntervaloAvisosMs = 40;
    // A batch: so many stored files or so many milliseconds.
    int ArquivosPorLote = 300;
    int MilissegundosPorLote = 3000;
    // Seconds a run waits for another run on the same control file before
    // it is refused.
    int SegundosEsperaReserva = 2;
    // Called in the run's thread as a file is about to be read, with its
    // ordinal (1 for the first). For tests that must act at that moment.
    std::function<void(int ordinal)> AoIniciarArquivo;

    // Complete once Executa has returned.
    int Lidos = 0;
    int Processados = 0;
    bool Interrompida = false;
    // The earlier run of the control file that took the hold and never let
    // go (killed in the middle), as the hold names it; empty when the last
    // run let go.
    QString InterrompidaAntes;
    // Refused because another run holds the control file: nothing was read
    // and Falhas holds the reason, naming that run.
    bool Recusada = false;
    // The paths not registrable and already imported, in the order read.
    QStringList NaoRegistraveis;
    QStringList JaImportados;
    // The malformed files' view's line of each path not registrable, with
    // its reason (LinhaNaoRegistravel), in the same order.
    QStringList LinhasNaoRegistraveis;
    // "<path>: <reason>" of each file that failed (a failure of the run
    // itself: its reason alone).
    QStringList Falhas;
    // The closing message's line of each file not stored or not renamed.
    QStringList Detalhes;

signals:
    void PastaIniciada(const QString& pasta);
    // How many files have been read.
    void ArquivoLido(int lidos);

private:
    fb::ConnectParams params_;
    QStringList pastas_;
    bool renomeia_;
    qint64 ultimoAviso_ = -1;
};

}  // namespace miraduto
