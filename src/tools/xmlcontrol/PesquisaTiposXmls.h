#pragma once

// The XML type survey of the main window: the "*.xml" files of a list of
// folders opened one by one, in a thread and on a connection of the run's
// own, and the names of each document's first two top-level nodes recorded
// with the file's path in A101_TIPOS_XMLS. The rows replace the table's in
// one transaction committed when the last file has been read: a cancelled
// run, or one whose connection fails, leaves the previous survey's rows.
//
// A file that cannot be read or parsed is a line of the output and the run
// goes on; nothing is asked, viewed or renamed. A node name longer than its
// column is cut, a character the code page cannot hold is written "?", and
// each is said on a line; a path longer than its column is not recorded.

#include "fb/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace miraduto {

class PesquisaTiposXmls : public QObject {
    Q_OBJECT
public:
    // "Examina Tipos" records every file that opens as XML; "Examina NFe"
    // only the NF-e processed documents.
    enum class Tipo { Todos, Nfe };

    PesquisaTiposXmls(const fb::ConnectParams& params, const QStringList& pastas, Tipo tipo, QObject* parent = nullptr);

    // The run itself, in the run's thread. Never raises.
    void Executa();
    // The run in a thread of its own while the caller's events are served;
    // returns when it has ended.
    void ExecutaEmFio();

    // Set from any thread; read before each file.
    std::atomic<bool> Interrompe{false};
    int IntervaloAvisosMs = 40;
    // Seconds a run waits for another run on the same control file before
    // it is refused (Falha then names that run).
    int SegundosEsperaReserva = 2;
    // Called in the run's thread as a file is about to be read (1 for the
    // first). For tests that must act at that moment.
    std::function<void(int ordinal)> AoIniciarArquivo;

    // Complete once Executa has returned.
    int Lidos = 0;
    int Gravados = 0;
    // Characters written as "?".
    int Substituidos = 0;
    bool Interrompida = false;
    // Whether the rows replaced the table's.
    bool Confirmada = false;
    // The output's lines, in the order of the files.
    QStringList Linhas;
    // The failure of the run itself (connection, statement, commit); empty
    // when none.
    QString Falha;

signals:
    void ArquivoLido(int lidos);

private:
    fb::ConnectParams params_;
    QStringList pastas_;
    Tipo tipo_;
    qint64 ultimoAviso_ = -1;
};

}  // namespace miraduto
