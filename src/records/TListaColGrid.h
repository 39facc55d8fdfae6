#pragma once

#include "records/TInfColDbGrid.h"

#include <vector>

class QTableWidget;
namespace ui {
class DBGrid;
}

// The columns of one grid, as saved in a layout.
class TListaColGrid {
public:
    bool ok = false;

    TListaColGrid() = default;
    void Limpa();
    void Adiciona(const TInfColDbGrid& col) { itens_.push_back(col); }
    int Quantidade() const { return int(itens_.size()); }
    // Raises "indice de elemento (i) fora do limite n".
    TInfColDbGrid& Item(int posicao);
    const TInfColDbGrid& Item(int posicao) const;
    // The first record of that field name (letter case counts), or nullptr.
    TInfColDbGrid* PorNomeCampo(const QString& nome);
    // Rebuilds the list from the grid's columns, in column order.
    bool LeColunasGrid(ui::DBGrid* grade);
    // A header row of the twelve field names, then one row per record.
    void MostraNaGrade(QTableWidget* grade) const;
    // Lays the grid out as the list says: its columns removed, then one per
    // record in list order with field, title, width, alignment and
    // visibility (colour, format and positions are not applied). An empty
    // list leaves the grid as it is. Returns true when it changed the grid.
    bool AplicaNaGrade(ui::DBGrid* grade) const;

private:
    std::vector<TInfColDbGrid> itens_;
};
