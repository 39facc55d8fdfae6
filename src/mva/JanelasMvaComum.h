#pragma once

// What the windows of this folder share: the audit query module, the fields
// of a grid's current row, the loading of a grid from a pooled query and the
// small builders of their controls.

#include "common/ProtegeJanela.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QStatusBar;
class QWidget;
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui

namespace mvajanelas {

// The program's audit query module; raises when there is none.
Tdmarquivos& Dm();

// The grid's query when it stands on a row; nullptr otherwise.
fb::Query* LinhaAtual(ui::DBGrid* grade);
// A field of the grid's current row as text; empty without a row.
QString Campo(ui::DBGrid* grade, const char* campo);

// Gives the grid's pooled query back, binds what abre returns and narrows
// every column to largura pixels. When abre fails the grid keeps no data
// source.
void Carrega(ui::DBGrid* grade, int largura, const std::function<ui::DataSource*()>& abre);

ui::DBGrid* Grade(QWidget* pai, const char* nome);
QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto);
// A button the window shows without behaviour: visibly disabled.
void SemAcao(QPushButton* botao);
// A click runs acao; a failure goes to the standard error box.
void AoClicar(QObject* dono, QAbstractButton* botao, std::function<void()> acao);
// A bold caption.
QLabel* Titulo(QWidget* pai, const QString& texto);

// The status bar of two panels, 200 and 1200 pixels wide.
QStatusBar* BarraStatus(QWidget* pai, QLabel*& servidor, QLabel*& banco);
// Panel 0 the audit database's server, panel 1 its name.
void MostraStatus(QLabel* servidor, QLabel* banco);

}  // namespace mvajanelas
