#pragma once

// The record copy of the desktop-table tool and of the table copy window:
// the records of an origin table go into a destination table along field
// pairs, either in place of its records ("&Copia") or after them
// ("&Adiciona").
//
// The destination is never written half-way: the run writes a new table
// beside it (its own records first when adding, then the origin's, in key
// order) and that table takes the destination's place only when every
// record was written. A refused record, a cancel or any other failure
// leaves the destination's files as they were. A destination with index
// files of its format beside it, which the copy could not keep up to date,
// is refused before anything is written.
//
// The run goes on in a thread of its own while the window stays responsive;
// the window learns of its progress through queued signals at most every
// IntervaloAvisosMs, and cancels it through a flag read before each record.

#include "desktop/Definitions.h"
#include "fb/Value.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace desktop {
class Table;
}

namespace pranchelo {

class CopiaRegistros : public QObject {
    Q_OBJECT
public:
    enum class Modo { Copia, Adiciona };

    // What the run needs, taken on the interface thread: the origin's
    // values of the paired fields, record by record in the origin's current
    // order, and the destination's file and definitions (read from the
    // file). Raises the layer's error when the origin is closed, when adding
    // to a closed destination, or when the destination cannot be read.
    CopiaRegistros(desktop::Table& origem, desktop::Table& destino, const QStringList& camposOrigem,
                   const QStringList& camposDestino, Modo modo, QObject* parent = nullptr);

    Modo modo() const { return modo_; }
    int RegistrosOrigem() const { return int(valores_.size()); }
    const QString& ArquivoDestino() const { return destino_; }
    desktop::TipoTabela Tipo() const { return tipo_; }
    // The new table the run writes, beside the destination.
    const QString& ArquivoNovo() const { return novo_; }
    // Empty when the destination may be written; otherwise why not.
    QString Recusa() const;

    // The run itself; called in the run's thread. Never raises. Leaves the
    // new table whole when every record was written, and nothing of it
    // otherwise.
    void Executa();

    // Set from any thread; read before each record.
    std::atomic<bool> Interrompe{false};
    int IntervaloAvisosMs = 40;
    // Called in the run's thread as a record of the origin is about to be
    // copied, with its record number (1 for the first). For tests.
    std::function<void(int registro)> AoIniciarRegistro;

    // Complete once Executa has returned.
    int Copiados = 0;
    bool Concluida = false;
    bool Interrompida = false;
    int RegistroRecusado = 0;  // the origin's record number, 0 when none was
    QString Falha;             // the message of a failure, empty otherwise

signals:
    // The origin's record number just copied.
    void RegistroCopiado(int registro);

private:
    void Remove();
    Modo modo_;
    QString destino_, novo_;
    desktop::TipoTabela tipo_;
    int nivel_ = 3;
    std::vector<desktop::DefCampo> campos_;
    std::vector<desktop::DefIndice> indices_;
    QStringList camposDestino_;
    std::vector<std::vector<fb::Value>> valores_;
    qint64 ultimoAviso_ = -1;
};

// The controls of a window's record-copy page that a run uses.
struct ControlesCopia {
    QLabel* operacao = nullptr;      // "Copiando" / "Adicionando", then the count
    QProgressBar* barra = nullptr;
    QPushButton* cancela = nullptr;  // shown during the run
    std::vector<QWidget*> bloqueados;  // disabled during the run (the destination's grids, the buttons)
};

// A whole run from a window: an origin without records changes nothing and
// shows nothing; otherwise the run goes in its own thread while an event
// loop keeps the window alive, and at its end the destination, written
// whole, takes the new table's files and is opened again, the label showing
// the count followed by " registros Copiados" or " registros Adiciados".
// A refusal, a cancel or a failure shows its message, naming the record,
// and leaves the destination as it was. aoIniciar, when given, sees the
// run before it starts (tests set its hooks there). Returns the count of
// records written into the destination (0 when none was).
int ExecutaCopiaRegistros(desktop::Table& origem, desktop::Table& destino, const QStringList& camposOrigem,
                          const QStringList& camposDestino, CopiaRegistros::Modo modo, const ControlesCopia& controles,
                          const std::function<void(CopiaRegistros&)>& aoIniciar);

}  // namespace pranchelo
