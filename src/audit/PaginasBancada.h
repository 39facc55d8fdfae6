#pragma once

// Small pieces the workbench's cash and apportionment pages build with: a
// named button put in a row, a page of a page control found or added at its
// index, and the current row's text of a grid column.

#include <QString>

class QLayout;
class QPushButton;
class QWidget;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace bancada {

// A button with its caption and object name, added to the layout when one is given.
QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& legenda);
// The page of that name, or a new one (with a vertical layout) inserted at the index.
QWidget* Pagina(ui::PageControl* controle, const QString& nome, int indice);
// The current row's text of a column; empty when the grid has no rows or the value is null.
QString TextoAtual(ui::DBGrid* grade, const QString& coluna);
// Whether the grid shows an open dataset with at least one row.
bool TemLinha(ui::DBGrid* grade);

}  // namespace bancada
