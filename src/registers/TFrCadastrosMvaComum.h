#pragma once

// What the NCM pages of the audit register window's company MVA tables
// share: the check of a typed code, the box of the validity in hand and the
// NCM register's data of a grid's current row.

#include <QString>

class QGroupBox;
class QLabel;
class QWidget;
namespace ui {
class DBGrid;
}

namespace cadastrosmva {

// A code typed for a row (an NCM, a CEST): required, at most the column's
// 20 characters; gives it back as typed.
QString CodigoDigitado(const char* coluna, const QString& texto);

// " DADOS DA VIGÊNCIA CONSULTADA ": code, description, first and last day,
// each value named prefixo + 1 to 4.
QGroupBox* CaixaVigencia(QWidget* pai, QLabel* (&rotulos)[4], const QString& prefixo);
// The validity of the validities grid's current row in those values (empty
// without a row).
void MostraVigencia(QLabel* const (&rotulos)[4], ui::DBGrid* vigencias);

// The NCM register's data of the NCM in the grid's current row; nothing
// without a row or with a code that is no NCM.
void ConsultaNcm(ui::DBGrid* grade);

}  // namespace cadastrosmva
