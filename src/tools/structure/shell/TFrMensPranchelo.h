#pragma once

// The program's error window: an error text above, the numbered lines of the
// SQL text that failed below; "Salvar" (the frame's, in its form of two
// files) writes both whole into two text files.

#include "common/TFrMensBrevanton2.h"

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
};

// A grid row as comma-separated text: a cell holding a blank, a control
// character, a comma or a double quote goes between double quotes with its
// quotes doubled; other cells as they are.
QString LinhaSeparadaPorVirgulas(const QStringList& celulas);

extern TFrMensPranchelo* FrMensPranchelo;

}  // namespace pranchelo
