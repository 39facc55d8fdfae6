#pragma once

// The program's error window: an error text above, the numbered lines of the
// SQL text that failed below; "Salvar" writes both into two text files.

#include "common/TFrMensBrevanton2.h"
#include "ui/FileDialog.h"

#include <QStringList>

namespace pranchelo {

class TFrMensPranchelo : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensPranchelo(QWidget* parent = nullptr);

    // Fills the window (text, lines numbered from 1, list page) and shows it
    // modally. An empty list leaves one empty row.
    void Execute(const QString& texto, const QStringList& lista);
    // What Execute puts in the window, without showing it.
    void Prepara(const QString& texto, const QStringList& lista);

    // "Salvar": after the save dialog, <base>1.txt takes the message's
    // lines and <base>2.txt the list page's rows as comma-separated text (or
    // the text page's lines), both in the chosen folder, cp1252 with CR LF.
    // A file that cannot be written is reported by a message and what
    // follows it is not written. Cancelling writes nothing.
    void SalvarClick();

    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};
};

// A grid row as comma-separated text: a cell holding a blank, a control
// character, a comma or a double quote goes between double quotes with its
// quotes doubled; other cells as they are.
QString LinhaSeparadaPorVirgulas(const QStringList& celulas);

extern TFrMensPranchelo* FrMensPranchelo;

}  // namespace pranchelo
