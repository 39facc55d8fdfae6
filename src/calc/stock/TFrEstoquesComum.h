#pragma once

// What the source files of the stock window share: the audit query module,
// the fields of a grid's current row, the date texts of the pickers and the
// small builders of its controls.

#include "fb/Query.h"

#include <QDate>
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QWidget;
class Tdmarquivos;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace estoques {

// The program's audit query module; raises when there is none.
Tdmarquivos& Dm();

// A date text dd/mm/yyyy (anything after the tenth character is ignored);
// an invalid QDate when the text is no date.
QDate DataDoTexto(const QString& texto);
QString TextoDaData(const QDate& data);

// The grid's query when it stands on a row; nullptr otherwise.
fb::Query* LinhaAtual(ui::DBGrid* grade);
// A field of the grid's current row as text; empty without a row.
QString Campo(ui::DBGrid* grade, const char* campo);
// Puts the grid on the row of that number (from 1), or on its last row
// when the result is shorter; nothing without rows.
void VaiParaLinha(ui::DBGrid* grade, int linha);

QDateEdit* Seletor(QWidget* pai, const char* nome);
ui::DBGrid* Grade(QWidget* pai, const char* nome, bool multi);
ui::PageControl* Paginas(QWidget* pai, const char* nome);
// A new page of the page control, named nome.
QWidget* Pagina(ui::PageControl* paginas, const char* nome);
// A caption with its edit as buddy, as a row of the form.
QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& rotulo, QFormLayout* form,
                 bool somenteLeitura = false);
// The controls side by side, then a stretch, as a row at the end of layout.
QHBoxLayout* Linha(QBoxLayout* layout, std::initializer_list<QWidget*> controles);

}  // namespace estoques
