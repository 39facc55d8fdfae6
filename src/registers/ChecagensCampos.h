#pragma once

// Checks of typed fields of the register pages that show one message naming
// the field and answer false.

class QLineEdit;
class QString;

namespace deducoes {

// Checks of typed fields that show one message naming the field and answer
// false; the month and year checks are the general routines'.
bool Preenchido(QLineEdit* edit, const QString& campo);
// Filled, digits only and 1 to 12.
bool MesValido(QLineEdit* edit, const QString& campo);
// Filled, digits only and within the accepted years.
bool AnoValido(QLineEdit* edit, const QString& campo);
// Filled and a real date dd/mm/yyyy.
bool DataValida(QLineEdit* edit, const QString& campo);
// Filled and an amount of the strict amount check.
bool ValorValido(QLineEdit* edit, const QString& campo);
// Empty, or digits only.
bool InteiroOpcional(QLineEdit* edit, const QString& campo);
// A month/year typed mm/yyyy, split into the month and year edits given,
// each then checked as above.
bool MesAnoValido(QLineEdit* mesAno, const QString& campo, QLineEdit* mes, QLineEdit* ano);

}  // namespace deducoes
