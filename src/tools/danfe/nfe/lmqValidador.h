#pragma once

// The printed forms of the Brazilian registration numbers the DANFE and the
// NFC-e receipt show. Each takes the number as the note stores it (usually
// bare digits) and returns a new text; none checks a digit and none fails:
// too short a value gains "0" characters, too long a value loses its end in
// the fixed-length forms and its front in the masked forms.

#include <QString>

namespace lumarquete {

// Lays the trimmed value into the mask from the right: each "*" takes the
// value's next character from its end, or "0" once the value is used up;
// every other mask character stands as it is.
QString FormatarMascaraNumerica(const QString& valor, const QString& mascara);
// A telephone number by its length; "" when no digit but zeros is left.
QString FormatarFone(const QString& valor, const QString& DDDPadrao = QString());
QString FormatarCPF(const QString& valor);
QString FormatarCNPJ(const QString& valor);
QString FormatarCAEPF(const QString& valor);
// CNPJ form for exactly 14 digits, CPF form for any other count, "" for none.
QString FormatarCNPJouCPF(const QString& valor);
QString FormatarPlaca(const QString& valor);
// The state registration mask of a state for a value of the given length.
QString MascaraIE(const QString& valor, const QString& UF);
// The value unchanged for an exempt taxpayer ("ISENTO" in any case).
QString FormatarIE(const QString& valor, const QString& UF);
QString FormatarCheque(const QString& valor);
QString FormatarPIS(const QString& valor);
QString FormatarCEP(const QString& valor);
QString FormatarCEP(qint64 valor);
QString FormatarSUFRAMA(const QString& valor);

}  // namespace lumarquete
