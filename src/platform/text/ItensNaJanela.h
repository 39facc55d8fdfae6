#pragma once

// The items of a list or a combo box as a window lays them out. The items
// are values read back (a table, a file, a year chosen): none is left out,
// and each is cut as a line of a window's text is cut (TextoParaJanela), so
// that an item of megabytes (a line of a file without line breaks) never
// holds the program while the list is laid out. An item within the window's
// width is the same item.

#include "text/TextoNaJanela.h"

#include <QStringList>

namespace text {

inline QStringList ItensParaJanela(const QStringList& itens) {
    QStringList r;
    r.reserve(itens.size());
    for (const QString& i : itens) r << TextoParaJanela(i);
    return r;
}

}  // namespace text
