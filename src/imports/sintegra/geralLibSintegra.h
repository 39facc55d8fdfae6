#pragma once

// The field routines of the SINTEGRA records: one field's text in the record
// line to its value in the program's internal form and back, and the small
// text routines the record classes share.
//
// Numbers are exact decimal texts throughout: read and written with a
// decimal comma whatever the machine's locale, never through a double
// (except the form that takes a double), every digit kept. A value rounded
// to a field's decimals rounds half away from zero. A value that cannot be
// written or read raises Rotinasgerais::Erro naming it (and the field, when
// the caller names one).

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace geralLibSintegra {

// The numeric field of a record line: the value's digits with its decimals
// implied, zeros in front up to the length. An empty value (or, with no
// decimals, one without digits) gives zeros. With no decimals only the
// digits count (12.345-6 gives 0000123456). A negative value, a value with
// more digits than the field and a text that is no number fail.
QString MontaCampoN(const QString& valor, int tamanho, int decimais, const QString& nome = QString());
// The same from a floating-point value, taken at its 15 significant digits.
QString MontaCampoN(double valor, int tamanho, int decimais, const QString& nome = QString());
// The text field: leading blanks dropped, blanks on the right up to the
// length, cut to the length when longer.
QString MontaCampoX(const QString& valor, int tamanho);
// yyyymmdd of a dd/mm/yyyy date; empty for an empty date.
QString MontaCampoD(const QString& data);

// The value of a numeric field text: a decimal comma before its last
// decimais characters, then the number in its general form (no leading
// zeros, no trailing decimal zeros, every digit kept): 0000012345 with 2
// decimals gives 123,45. A field of blanks is empty; blanks around the
// digits are allowed; any other character fails naming the text (and the
// field).
QString DesmontaCampoN(const QString& texto, int tamanho, int decimais, const QString& nome = QString());
// The same of a piece of a record line, without copying it first.
QString DesmontaCampoN(QStringView texto, int tamanho, int decimais, const QString& nome = QString());
// The text without blanks and control characters at both ends.
QString DesmontaCampoX(const QString& texto);
QString DesmontaCampoX(QStringView texto);
// dd/mm/yyyy of a yyyymmdd field; a text holding '/' comes back unchanged, a
// field of blanks is empty; a part that is no number fails.
QString DesmontaCampoD(const QString& texto, const QString& nome = QString());
QString DesmontaCampoD(QStringView texto, const QString& nome = QString());

// The value of a field text of the usual form (type 'N' digits only, 'D'
// eight digits, 'X' and any other type always) written into destino, the
// same text the routines above give, into destino's own buffer when it is
// large enough and no other text shares it. False, destino untouched, for
// a text only those routines read or refuse.
bool DesmontaCampoEm(QChar tipo, QStringView texto, int decimais, QString& destino);
// destino made a copy of the text, in its own buffer as above.
void CopiaTexto(QStringView texto, QString& destino);

// The typed forms of a value as the split leaves it, for the prepared
// statements: whether it is empty after blanks and control characters are
// trimmed (the literal routines' test for NULL); the number of a text of one
// to 18 decimal digits and nothing else (false for any other); the day of
// dd/mm/yyyy written with digits only (invalid for any other text and for a
// day that does not exist).
inline bool ValorVazio(const QString& v) {
    // A text as the split leaves it shows at either end that it is not.
    if (!v.isEmpty() && (v.front().unicode() > 32 || v.back().unicode() > 32)) return false;
    for (QChar c : v)
        if (c.unicode() > 32) return false;
    return true;
}

inline bool InteiroDeDigitos(const QString& t, int64_t& n) {
    if (t.isEmpty() || t.size() > 18) return false;
    int64_t v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    n = v;
    return true;
}

inline QDate DiaDoValor(const QString& v) {
    if (v.size() != 10 || v.at(2) != QLatin1Char('/') || v.at(5) != QLatin1Char('/')) return {};
    int partes[3] = {0, 0, 0};
    const int inicio[3] = {0, 3, 6}, tamanho[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int i = inicio[p]; i < inicio[p] + tamanho[p]; ++i) {
            const QChar c = v.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
            partes[p] = partes[p] * 10 + (c.unicode() - '0');
        }
    return QDate(partes[2], partes[1], partes[0]);
}

QString ApenasDigitos(const QString& texto);
// Only A-Z, a-z and 0-9.
QString ApenasLetrasDigitos(const QString& texto);

// The layout generation of a period: "1" up to 2002, "2" for 2003, "3" from
// 2004; the month does not matter.
QString CodigoEstruturaDoAno(const QString& ano, const QString& mes);
// The same for a dd/mm/yyyy date. A text that is no date shows the year
// routine's message and gives "1".
QString CodigoEstruturaDaData(const QString& data);

// Fill characters in front of (PADL) or behind (PADR) the text up to the
// length; a text longer than the length fails.
QString PADL(const QString& texto, int tamanho, QChar caractere);
QString PADR(const QString& texto, int tamanho, QChar caractere);

}  // namespace geralLibSintegra
