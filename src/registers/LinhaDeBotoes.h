#pragma once

#include "common/CadastroPagina.h"

#include <QBoxLayout>
#include <QHBoxLayout>

namespace registros {

// Marks a row LinhaDeBotoes added.
inline constexpr const char* kLinhaDeBotoes = "brevanton_linha_de_botoes";

// A row of a register's own buttons, under the register's bar: a bar that
// held them all would be wider than a screen (and so would every page of
// the window it is in). Each call adds one more row, under the last one.
inline QHBoxLayout* LinhaDeBotoes(CadastroPagina* pagina) {
    auto* linha = new QHBoxLayout;
    // The page lays its bar out in a column of its own.
    auto* topo = static_cast<QBoxLayout*>(pagina->BarraBotoes->parent());
    int onde = topo->count();
    for (int i = 0; i < topo->count(); ++i)
        if (topo->itemAt(i)->layout() == pagina->BarraBotoes) onde = i + 1;
    // Past the rows added before.
    while (onde < topo->count() && topo->itemAt(onde)->layout() &&
           topo->itemAt(onde)->layout()->property(kLinhaDeBotoes).toBool())
        ++onde;
    linha->setProperty(kLinhaDeBotoes, true);
    topo->insertLayout(onde, linha);
    return linha;
}

}  // namespace registros
