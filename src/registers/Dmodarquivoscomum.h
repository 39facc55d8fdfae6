#pragma once

// The data module that reads MVA transfer files for three windows: the
// application register window loads them into the application's MVA
// tables, the audit register windows into the company MVA tables of the
// audit database in use.

#include "ui/FileDialog.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class TdmarquivosComum : public QObject {
    Q_OBJECT
public:
    explicit TdmarquivosComum(QObject* parent = nullptr);

    // Reads a transfer file the user picks (the open dialog starts in the
    // OBTEM_MVA folder of [DIRETORIOS] with "ExportaCadMvaApl.TXT", and the
    // folder chosen is kept there). modo 1 loads the application's MVA
    // tables, any other value the audit database's company MVA tables. The
    // whole file is read and checked first: a bad line is named with its
    // number and nothing is written. Then, on a connection of its own off
    // the interface thread, every row goes in with a new key under the row
    // last read of its parent's type, and the key generators of the MVA
    // tables are set to their tables' highest keys, all in one transaction;
    // "operação bem sucedida" ends it. The wait window shows the progress
    // and an "Interromper" button; a cancel or a refusal of the database
    // writes nothing. True when the rows were written; false on a cancelled
    // dialog or an interrupted import. A file that cannot be opened, a bad
    // file or a refused row raise Rotinasgerais::Erro with the reason.
    bool ImportaCadMvaApl(int modo);

    // Asks the import under way to stop before its next row (any thread).
    void Interrompe() { interrompe_ = true; }
    // Called on the worker thread before each row with the rows written so
    // far (tests stop an import at a given row through it).
    std::function<void(int)> AoGravarLinha;

    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

private:
    std::atomic<bool> interrompe_{false};
};

// Created at start-up with the other data modules.
extern TdmarquivosComum* dmarquivosComum;
// The module, created on first use where start-up did not create it.
TdmarquivosComum& ModuloArquivosComum();
