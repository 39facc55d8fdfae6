#pragma once

// Small pieces the workbench's pages build with: a named button put in a
// row, a page of a page control found or added at its index, a heading, a
// menu page, and the current row's text of a grid column.

#include <QString>

#include <initializer_list>

class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace bancada {

// A button with its caption and object name, added to the layout when one is given.
QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& legenda);
QPushButton* Botao(QWidget* pai, const char* nome, const QString& legenda);
// An edit box with its object name.
QLineEdit* Edit(QWidget* pai, const char* nome);
// A caption whose buddy is the box it names.
QLabel* Rotulo(QWidget* pai, const QString& texto, QWidget* parceiro);
// The hidden-until-used edit panel of a register: " EDITA DADOS " with the
// label that names the operation at its top, in a vertical layout.
QGroupBox* PainelEdicao(QWidget* pai, const char* nome, const char* nomeOperacao, QLabel*& operacao);
// The page of that name, or a new one (with a vertical layout) inserted at the index.
QWidget* Pagina(ui::PageControl* controle, const QString& nome, int indice);
// A page's heading: bold, two points above the font, centred.
QLabel* Titulo(QWidget* pai, const QString& texto);
// That heading, named nome, at the top of a page's vertical layout.
QLabel* Cabecalho(QWidget* pagina, const char* nome, const QString& texto);
// A menu page: the return button at the top left, then the choices one
// under another, centred, each at least 320 by 32.
void Menu(QWidget* pagina, std::initializer_list<QPushButton*> opcoes, QPushButton* retorna);
// The current row's text of a column; empty when the grid has no rows or the value is null.
QString TextoAtual(ui::DBGrid* grade, const QString& coluna);
// Whether the grid shows an open dataset with at least one row.
bool TemLinha(ui::DBGrid* grade);
// "Localiza Coluna": the column chosen in the column locator becomes the
// grid's current column; nothing without a dataset or a choice.
void LocalizaColunaGrade(ui::DBGrid* grade);

}  // namespace bancada
