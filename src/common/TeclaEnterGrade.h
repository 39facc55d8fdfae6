#pragma once

#include <QChar>

namespace ui {
class DBGrid;
}

namespace Rotinasgerais {

// Enter in a data grid: to the next visible column; from the last one, the
// row being inserted or edited is written when the user says so to
// "Grava Este Registro?", then the next row, a new one appended after the
// last (on an editable table), in its first column; in an editable table
// without rows, its first row is started. Other keys: nothing.
void TeclaEnterGrade(ui::DBGrid* grade, QChar tecla);

}  // namespace Rotinasgerais
