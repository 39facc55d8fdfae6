/*
 * Turns texts typed by users or read from files into pieces of Firebird SQL, checks and formats
 * amounts and CNPJ/CPF numbers, and gathers helpers for folders, file lists, grids and line
 * reading. The SQL functions return text ready to be joined into a statement: a blank input
 * becomes the keyword NULL in most of them, and what cannot be converted raises Erro in the
 * stricter ones. Amounts meant for exact arithmetic go through fb::Decimal, a whole number with a
 * scale, and the double functions serve display and rounding. The small predicates at the top
 * decide for much of the code below what counts as a blank or a digit. Nothing here opens a
 * transaction; the grid and table helpers act on the dataset they are handed.
 */
#include "common/Rotinasgerais.h"
#include "common/TeclaEnterGrade.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/PastasComFalhas.h"

#include <functional>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "common/RotinasInterno.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "text/EscritorArquivo.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/ValueText.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"

namespace Rotinasgerais {

// The message is kept as UTF-8, so whoever shows what() must read it back as UTF-8 or the accents
// break.
Erro::Erro(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

// ============================================================== SQL literals

namespace {

// Every code up to 32 is a blank, tabs, line ends and NUL included. A no-break space (160) is not,
// while QString::trimmed, used in a few functions below, does cut it.
inline bool branco(QChar c) { return c.unicode() <= 32; }

// Tells whether Trim would leave nothing, without building the trimmed copy; an empty text gives
// true.
bool vazioAposTrim(const QString& s) {
    for (QChar c : s)
        if (!branco(c)) return false;
    return true;
}

// Only 0 to 9 of ASCII count. QChar::isDigit would also take the digits of other scripts, and the
// subtractions of '0' below would turn those into wrong values.
inline bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString Trim(const QString& texto) {
    // j is the position after the last character kept, so a text of blanks ends with i equal to j
    // and gives an empty result.
    qsizetype i = 0, j = texto.size();
    while (i < j && branco(texto.at(i))) ++i;
    while (j > i && branco(texto.at(j - 1))) --j;
    // With nothing to cut, the same text is returned and shares its data instead of being copied.
    return (i == 0 && j == texto.size()) ? texto : texto.mid(i, j - i);
}

// Quotes a text for a statement, doubling each apostrophe so that it does not end the literal:
// D'AGUA gives 'D''AGUA'. Blanks around a text that holds something else are kept; a text of
// blanks alone becomes NULL.
QString TrataStringFirebird(const QString& valor) {
    if (vazioAposTrim(valor)) return QStringLiteral("NULL");
    QString r;
    r.reserve(valor.size() + 8);
    r += QLatin1Char('\'');
    for (QChar c : valor) {
        r += c;
        if (c == QLatin1Char('\'')) r += c;
    }
    r += QLatin1Char('\'');
    return r;
}

// Keeps the digits, turns the comma into the decimal point and drops the rest, points included:
// "1.234,56" gives 1234.56 and "12.345-6" gives 123456. The decimal mark of the input must
// therefore be the comma; SqlValor is the function that reads a single point as decimal.
QString TrataNumeroFirebird(const QString& valor) {
    if (vazioAposTrim(valor)) return QStringLiteral("NULL");
    QString r;
    r.reserve(valor.size() + 1);
    bool negativo = false;
    bool temDigito = false;
    bool temVirgula = false;
    for (QChar c : valor) {
        if (digito(c)) {
            r += c;
            temDigito = true;
        } else if (c == QLatin1Char(',')) {
            if (temVirgula)
                throw Erro(QStringLiteral("TrataNumeroFirebird: o valor '") + valor +
                           QStringLiteral("' tem mais de uma vírgula decimal"));
            temVirgula = true;
            r += QLatin1Char('.');
        } else if (c == QLatin1Char('-') && !temDigito && !temVirgula) {
            // A minus sign in front of the number; the hyphens of codes
            // (CNPJ, CPF, NCM) come after their first digit and are dropped.
            negativo = true;
        }
    }
    // Something was written but it holds no digit, as "-" or "R$": the answer is 0, not NULL. The
    // test also keeps a lone "," from going out as a bare point.
    if (!temDigito) return QStringLiteral("0");
    if (negativo) r.prepend(QLatin1Char('-'));
    return r;
}

// Builds a whole condition because in SQL "column = NULL" is not true for any row; a blank value
// has to be asked for with IS NULL. The column name enters the statement as given, so it must come
// from the program and not from typed text.
QString IgualOuNulo(const QString& coluna, const QString& valor, bool numero) {
    if (valor.trimmed().isEmpty()) return coluna + QStringLiteral(" IS NULL");
    return coluna + QStringLiteral(" = ") + (numero ? TrataNumeroFirebird(valor) : TrataStringFirebird(valor));
}

namespace {

// Recognises a date mask left unfilled, with underscores ("__/__/____") or with blanks ("  /  /
// "). One unfilled part before a slash is enough, so "12/__/2024" counts as empty too.
bool mascaraVazia(const QString& valor) {
    return valor.contains(QStringLiteral("__/")) || valor.contains(QStringLiteral(" /"));
}

}  // namespace

namespace {
// dd/mm/yyyy exactly, as masked edits and date fields give it: read without
// the general conversion. False for any other form.
bool dataCurta(const QString& v, QString& saida) {
    // The size is tested first, so the fixed positions read below exist. saida is written only
    // once every test has passed.
    if (v.size() != 10 || v.at(2) != QLatin1Char('/') || v.at(5) != QLatin1Char('/')) return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!digito(v.at(i))) return false;
    const auto n = [&v](int i) { return v.at(i).unicode() - '0'; };
    const int dia = n(0) * 10 + n(1), mes = n(3) * 10 + n(4);
    const int ano = n(6) * 1000 + n(7) * 100 + n(8) * 10 + n(9);
    // A day that is not in the calendar, such as 31/02/2024, is left to the general conversion of
    // the caller.
    if (!QDate::isValid(ano, mes, dia)) return false;
    saida.resize(10);
    // Day and month change places, since Firebird reads a date with slashes as month/day/year:
    // "12/05/2024" goes out as "05/12/2024".
    const QChar ordem[10] = {v.at(3),          v.at(4), QLatin1Char('/'), v.at(0), v.at(1),
                             QLatin1Char('/'), v.at(6), v.at(7),          v.at(8), v.at(9)};
    for (int i = 0; i < 10; ++i) saida[i] = ordem[i];
    return true;
}
}  // namespace

// Gives the date as mm/dd/yyyy without apostrophes, or an empty text when there is no date. The
// common dd/mm/yyyy form is tried first because it avoids the upper-case copy and the general
// conversion.
QString DataTextoFirebird(const QString& valor) {
    if (valor.isEmpty()) return {};
    if (QString r; dataCurta(valor, r)) return r;
    const QString maiusc = valor.toUpper();
    // The two NULL markers are compared in capitals, so they match in any letter case.
    if (maiusc == QStringLiteral("NULL") || maiusc == QStringLiteral("#NULL#") || mascaraVazia(valor)) return {};
    const QDate d = interno::ConverteDataHora(valor).data;
    return IntComZeros(d.month(), 2) + QLatin1Char('/') + IntComZeros(d.day(), 2) + QLatin1Char('/') +
           IntComZeros(d.year(), 4);
}

QString DataParaSql(const QString& valor) { return DataTextoFirebird(valor); }

// The quoted form of DataParaSql. A blank text or an unfilled mask becomes the keyword NULL here,
// because the empty text that function gives would otherwise end up between apostrophes, which is
// no date.
QString TrataDataFirebird(const QString& valor) {
    if (vazioAposTrim(valor) || mascaraVazia(valor)) return QStringLiteral("NULL");
    // The keyword NULL in capitals passes on without apostrophes; inside them it would be a text
    // to convert to a date.
    if (Trim(valor) == QStringLiteral("NULL")) return valor;
    return QLatin1Char('\'') + DataParaSql(valor) + QLatin1Char('\'');
}

// Puts one blank in place of each apostrophe, so the length stays the same, which matters for a
// column of limited size. TrataStringFirebird keeps the apostrophes instead, doubled.
QString TrocaApostrofos(const QString& texto) {
    QString r = texto;
    r.replace(QLatin1Char('\''), QLatin1Char(' '));
    return r;
}

// Swaps the first comma for a point and checks nothing: "12,5" gives "12.5". The text must be a
// plain number without thousands points; SqlValor is the one that validates.
QString NumeroPontoDecimal(const QString& texto) {
    if (texto.isEmpty()) return QStringLiteral("0");
    QString r = texto;
    // leitura: the decimal comma of one value, no cut into fields
    const qsizetype i = r.indexOf(QLatin1Char(','));
    if (i >= 0) r[i] = QLatin1Char('.');
    return r;
}

QString RetiraCerquilha(const QString& texto) {
    QString r = texto;
    r.remove(QLatin1Char('#'));
    return r;
}

// Strips the # that frames a value, so "#NULL#" becomes the keyword NULL, and so do "##" and a
// blank text. Blanks are cut before the # goes, so those inside the frame stay: "# 5 #" gives " 5
// ".
QString TextoSemCerquilhaOuNull(const QString& texto) {
    const QString r = RetiraCerquilha(Trim(texto));
    return r.isEmpty() ? QStringLiteral("NULL") : r;
}

// The result is either the bare keyword NULL or a text between apostrophes whose own apostrophes
// became blanks: "#D'AGUA#" gives 'D AGUA'. A value that is the word NULL cannot be told from an
// absent one.
QString SqlTextoSemApostrofo(const QString& valor) {
    const QString t = TextoSemCerquilhaOuNull(Trim(valor));
    if (t == QStringLiteral("NULL")) return t;
    return QLatin1Char('\'') + TrocaApostrofos(t) + QLatin1Char('\'');
}

namespace {

// Digits grouped by thousands points: 1 to 3 digits, then groups of a point
// and 3 digits. Gives the digits alone, or an empty text when s is no such.
QString semPontosDeMilhar(QStringView s) {
    // For "1.234.567" the groups are 1, 234 and 567 and the result is "1234567"; "1234.567" and
    // "1.23" are refused. An empty result can only mean a refusal, since an accepted text has at
    // least one digit in each group.
    const auto grupos = s.split(QLatin1Char('.'));
    QString r;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        const QStringView g = grupos.at(i);
        if (g.isEmpty() || (i == 0 ? g.size() > 3 : g.size() != 3)) return {};
        for (QChar c : g)
            if (!digito(c)) return {};
        r += g;
    }
    return r;
}

// An empty text gives false, so callers that accept a missing part test for it before asking.
bool soDigitos(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!digito(c)) return false;
    return true;
}

}  // namespace

// Gives a number ready to stand in a statement without apostrophes, or NULL, and raises Erro for
// anything else, so no other text reaches the SQL. "1.234,5" gives 1234.5, "1.234" gives 1.234,
// "1.234.567" gives 1234567 and "-,5" gives -0.5.
QString SqlValor(const QString& valor) {
    const QString t = TextoSemCerquilhaOuNull(Trim(valor));
    if (t == QStringLiteral("NULL")) return t;
    // Quotes the value as it was received, before the # and the blanks were removed, so the user
    // can find it in the source.
    const auto recusa = [&valor]() {
        return Erro(QStringLiteral("SqlValor: o valor '") + text::Cita(valor) + QStringLiteral("' não é um número"));
    };
    QStringView v(t);
    QString sinal;
    // The sign is set aside and put back at the end, a plus included. A sign with nothing after it
    // is refused further down, where both parts turn out empty.
    if (v.startsWith(QLatin1Char('-')) || v.startsWith(QLatin1Char('+'))) {
        sinal = v.first(1).toString();
        v = v.mid(1);
    }
    if (v.count(QLatin1Char(',')) > 1) throw recusa();
    QStringView inteiro = v, fracao;
    bool temSeparador = false;
    // With a comma present, any points before it are thousands points. A point after it lands in
    // the fraction and is refused there, as in "1,234.5".
    const qsizetype virgula = v.indexOf(QLatin1Char(','));
    if (virgula >= 0) {
        inteiro = v.first(virgula);
        fracao = v.mid(virgula + 1);
        temSeparador = true;
    } else if (v.count(QLatin1Char('.')) == 1) {
        // Without a comma a single point is the decimal point, as the
        // extract files write their values.
        const qsizetype ponto = v.indexOf(QLatin1Char('.'));
        inteiro = v.first(ponto);
        fracao = v.mid(ponto + 1);
        temSeparador = true;
    }
    QString digitosInteiros;
    // Points still here separate thousands: either a comma marked the decimals or there are two
    // points or more.
    if (inteiro.contains(QLatin1Char('.'))) {
        digitosInteiros = semPontosDeMilhar(inteiro);
        if (digitosInteiros.isEmpty()) throw recusa();
    } else if (!inteiro.isEmpty()) {
        if (!soDigitos(inteiro)) throw recusa();
        digitosInteiros = inteiro.toString();
    }
    if (!fracao.isEmpty() && !soDigitos(fracao)) throw recusa();
    // Refuses what has no digit at all, such as "-", "," or ".".
    if (digitosInteiros.isEmpty() && fracao.isEmpty()) throw recusa();
    // A missing whole part is written as 0, so ",5" gives 0.5.
    QString r = sinal + (digitosInteiros.isEmpty() ? QStringLiteral("0") : digitosInteiros);
    // "5," gives 5: without decimals the point is left out too.
    if (temSeparador && !fracao.isEmpty()) {
        r += QLatin1Char('.');
        r += fracao;
    }
    return r;
}

namespace {

// Only builds the error; the caller throws it. text::Cita stands between the typed text and the
// message.
Erro valorInvalido(const QString& campo, const QString& texto) {
    return Erro(QStringLiteral("VALOR INVÁLIDO no campo ") + campo + QStringLiteral(": '") + text::Cita(texto) +
                QLatin1Char('\''));
}

}  // namespace

namespace {

// An amount typed, read in place: the text is looked at once and no piece
// of it copied. Nothing when it is not one.
std::optional<fb::Decimal> valorDigitado(QStringView v) {
    while (!v.isEmpty() && branco(v.front())) v = v.mid(1);
    while (!v.isEmpty() && branco(v.back())) v.chop(1);
    // Only a minus is accepted as sign. "-1.234,50" gives the value -123450 with scale -2, while
    // "+5", "5,", ",5" and an empty text are refused, which makes this stricter than SqlValor.
    const bool negativo = v.startsWith(QLatin1Char('-'));
    if (negativo) v = v.mid(1);
    QStringView inteiro = v, fracao;
    // leitura: the decimal comma of one value, no cut into fields
    const qsizetype virgula = v.indexOf(QLatin1Char(','));
    if (virgula >= 0) {
        inteiro = v.first(virgula);
        fracao = v.mid(virgula + 1);
        if (!soDigitos(fracao)) return std::nullopt;
    }
    // The units, with or without thousands points: a first group of one to
    // three digits, then groups of three.
    qsizetype algarismos = 0;
    if (inteiro.contains(QLatin1Char('.'))) {
        qsizetype grupo = 0, grupos = 0;
        // Runs one position past the end so that the last group is closed and checked by the same
        // lines as a group ended by a point.
        for (qsizetype i = 0; i <= inteiro.size(); ++i) {
            if (i < inteiro.size() && inteiro[i] != QLatin1Char('.')) {
                if (!digito(inteiro[i])) return std::nullopt;
                ++grupo;
                continue;
            }
            // A group of no digits catches a leading, trailing or doubled point. Only the first
            // group may be shorter than three: "12.345" passes, "12.34" does not.
            if (grupo == 0 || (grupos == 0 ? grupo > 3 : grupo != 3)) return std::nullopt;
            algarismos += grupo;
            grupo = 0;
            ++grupos;
        }
    } else {
        if (!soDigitos(inteiro)) return std::nullopt;
        algarismos = inteiro.size();
    }
    // Eighteen digits fit in a signed 64-bit integer whatever they are, so the sum below cannot
    // overflow. Leading zeros count towards the limit as well.
    if (algarismos + fracao.size() > 18) return std::nullopt;
    int64_t valor = 0;
    for (QStringView parte : {inteiro, fracao})
        for (QChar c : parte)
            if (c != QLatin1Char('.')) valor = valor * 10 + (c.unicode() - '0');
    // The scale is minus the number of decimals typed, so "2,50" stays 250 at scale -2 and is not
    // reduced to 25 at scale -1.
    return fb::Decimal{negativo ? -valor : valor, -int(fracao.size())};
}

// The amount at the places given, when the places added leave it within
// what the scaled integer holds.
std::optional<fb::Decimal> nasCasas(const fb::Decimal& d, int casas) {
    // The limit is divided by 10 once for each place to be added, and comparing before rescaling
    // avoids the overflow itself. For 1,5 taken to 3 places the limit is divided twice and 15
    // becomes 1500. When no place is added the loop does not run.
    int64_t limite = INT64_MAX;
    for (int i = -d.scale; i < casas; ++i) limite /= 10;
    if (d.value > limite || d.value < -limite) return std::nullopt;
    return d.rescaled(-casas);
}

}  // namespace

// Keeps the number of decimals the user typed: "10,5" gives 105 at scale -1. Callers that need
// fixed places use the form with casas.
fb::Decimal ValidaValorDigitado(const QString& campo, const QString& texto) {
    const std::optional<fb::Decimal> d = valorDigitado(texto);
    if (!d) throw valorInvalido(campo, texto);
    return *d;
}

// Raises the same error for a text that is no amount and for an amount too large to hold at the
// places asked for.
fb::Decimal ValidaValorDigitado(const QString& campo, const QString& texto, int casas) {
    const std::optional<fb::Decimal> d = ValorDigitado(texto, casas);
    if (!d) throw valorInvalido(campo, texto);
    return *d;
}

// The form that raises nothing. A blank text has no value either, so a caller that takes blank as
// zero or as absent must test for it first.
std::optional<fb::Decimal> ValorDigitado(QStringView texto, int casas) {
    const std::optional<fb::Decimal> d = valorDigitado(texto);
    return d ? nasCasas(*d, casas) : std::nullopt;
}

// Reads an amount a program stored, so the form is strict: no thousands points, and separador as
// the only decimal mark. A blank text is zero. With a point as separator and 2 places, "12.5" is
// read as 125 at scale -1 and returned as 1250 at scale -2. Anything else raises Erro with nome,
// which tells where the value was kept.
fb::Decimal LeValorGravado(const QString& nome, const QString& texto, int casas, QChar separador) {
    const auto recusa = [&]() {
        return Erro(QStringLiteral("VALOR GRAVADO INVÁLIDO em ") + nome + QStringLiteral(": '") + text::Cita(texto) +
                    QLatin1Char('\''));
    };
    const QString t = texto.trimmed();
    if (t.isEmpty()) return fb::Decimal{0, -casas};
    QStringView v(t);
    const bool negativo = v.startsWith(QLatin1Char('-'));
    if (negativo) v = v.mid(1);
    QStringView inteiro = v, fracao;
    const qsizetype sep = v.indexOf(separador);
    if (sep >= 0) {
        inteiro = v.first(sep);
        fracao = v.mid(sep + 1);
        // A separator must be followed by digits, so "12." is refused as a value cut short.
        if (fracao.isEmpty() || !soDigitos(fracao)) throw recusa();
    }
    // The whole part is required, ".5" being refused, and the limit of 18 digits keeps the sum
    // below within 64 bits.
    if (inteiro.isEmpty() || !soDigitos(inteiro) || inteiro.size() + fracao.size() > 18) throw recusa();
    int64_t valor = 0;
    for (QChar c : inteiro.toString() + fracao.toString()) valor = valor * 10 + (c.unicode() - '0');
    const fb::Decimal d{negativo ? -valor : valor, -int(fracao.size())};
    // Places added must not carry the amount past what the scaled integer holds.
    int64_t limite = INT64_MAX;
    for (int i = -d.scale; i < casas; ++i) limite /= 10;
    if (d.value > limite || d.value < -limite) throw recusa();
    return d.rescaled(-casas);
}

// Writes what LeValorGravado reads back with a point as separator, keeping all the places of the
// value: 1250 at scale -2 gives "12.50". A positive scale is first brought to whole units, since
// the text has no way to show it.
QString TextoValorGravado(const fb::Decimal& valor) {
    const int casas = std::max(0, -valor.scale);
    const fb::Decimal d = valor.rescaled(-casas);
    const bool negativo = d.value < 0;
    QString digitos = QString::number(d.value);
    // The sign comes off before the padding; otherwise the zeros would be put in front of it.
    if (negativo) digitos.remove(0, 1);
    if (casas > 0) {
        // At least one digit must remain before the point: 5 with two places becomes "005" and
        // then "0.05".
        digitos = digitos.rightJustified(casas + 1, QLatin1Char('0'));
        digitos.insert(digitos.size() - casas, QLatin1Char('.'));
    }
    return (negativo ? QStringLiteral("-") : QString()) + digitos;
}

// Turns year-month-day into month/day/year: "2024-05-12" gives "05/12/2024". Only the digits are
// checked, not that the day exists, and pieces after the third are ignored. A time after the day
// makes the third piece fail the digit test and raises Erro.
QString ConverteDataAccessParaFirebird(const QString& valor) {
    if (valor == QStringLiteral("NULL")) return {};
    QStringList partes;
    SeparaTexto(partes, valor, QLatin1Char('-'));
    // The pieces go between apostrophes of a statement: only digits pass.
    if (partes.size() < 3 || !soDigitos(partes.at(0)) || !soDigitos(partes.at(1)) || !soDigitos(partes.at(2)))
        throw Erro(QStringLiteral("erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data ") +
                   text::Cita(valor) + QStringLiteral(" não pode ser convertido para formato firebird"));
    return partes.at(1) + QLatin1Char('/') + partes.at(2) + QLatin1Char('/') + partes.at(0);
}

// NULL is answered before the conversion, which would give an empty text for it and leave two bare
// apostrophes in the statement.
QString SqlDataAccess(const QString& valor) {
    const QString t = TextoSemCerquilhaOuNull(Trim(valor));
    if (t == QStringLiteral("NULL")) return t;
    return QLatin1Char('\'') + ConverteDataAccessParaFirebird(t) + QLatin1Char('\'');
}

// ===================================================== text and number forms

bool TeclaNumerica(QChar tecla) {
    // Besides the digits, Enter (13), Esc (27) and Backspace (8) pass, so that a field filtering
    // its keys with this still reacts to them. Comma, point and minus do not.
    const char16_t c = tecla.unicode();
    return (c >= u'0' && c <= u'9') || c == 13 || c == 27 || c == 8;
}

// Empty pieces at the start and in the middle are kept, but a last empty one is not: "a;;b;" gives
// "a", "" and "b". Code that reads pieces by position must check the size first. The list is
// cleared before the text is read, so texto must not be one of its own items.
void SeparaTexto(QStringList& lista, const QString& texto, QChar separador) {
    lista.clear();
    QString peca;
    for (QChar c : texto) {
        if (c == separador) {
            lista << peca;
            peca.clear();
        } else {
            peca += c;
        }
    }
    if (!peca.isEmpty()) lista << peca;
}

QString RetiraOcorrencias(const QString& texto, const QString& alvo) {
    QString r = texto;
    // An empty target is found at the start of any text, even an empty one, so the loop below
    // would not end.
    if (alvo.isEmpty()) return r;
    for (qsizetype i = r.indexOf(alvo); i >= 0; i = r.indexOf(alvo)) r.remove(i, 1);
    return r;
}

QString SoDigitos(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if (digito(c)) r += c;
    return r;
}

// Places the punctuation counting from the right and checks nothing. For 12345678000190 it takes
// 90, then 0001, then 678, 345 and 12, giving 12.345.678/0001-90. It expects the 14 digits;
// FormataCnpj14 completes shorter ones first.
QString FormataCnpj(const QString& texto) {
    QString d = SoDigitos(texto);
    // A party without CNPJ (abroad, or known by its CPF only) prints none.
    if (d.isEmpty()) return QString();
    // part(p, n): n characters from the 1-based position p (below 1 counts
    // as 1), cut at the end of d.
    const auto parte = [&d](qsizetype p, qsizetype n) { return d.mid(std::max<qsizetype>(p, 1) - 1, n); };
    // Cutting more characters than are left empties d, which the tests below then find.
    const auto corta = [&d](qsizetype n) { d.chop(std::min(n, d.size())); };
    QString r = parte(d.size() - 1, 2);
    r = parte(d.size() - 5, 4) + QLatin1Char('-') + r;
    corta(6);
    if (!d.isEmpty()) {
        r = parte(d.size() - 2, 3) + QLatin1Char('/') + r;
        corta(3);
    }
    if (!d.isEmpty()) {
        r = parte(d.size() - 2, 3) + QLatin1Char('.') + r;
        corta(3);
    }
    if (!d.isEmpty()) r = parte(d.size() - 9, 3) + QLatin1Char('.') + r;
    return r;
}

// Puts back leading zeros lost when the number was kept as a number: 1234567000195 gives
// 01.234.567/0001-95. More than 14 digits pass uncut.
QString FormataCnpj14(const QString& texto) {
    const QString d = SoDigitos(texto);
    return d.isEmpty() ? QString() : FormataCnpj(CompletaEsquerda(d, 14, QLatin1Char('0')));
}

namespace {

// The check digits of a CPF (11 digits) or a CNPJ (14 digits) hold: each
// is 11 minus the weighted sum modulo 11, 0 when that gives 10 or 11.
bool DigitosVerificadores(const QString& d, const std::vector<int>& pesos1, const std::vector<int>& pesos2) {
    // The list of weights sets how many digits enter the sum. For a CPF starting with 111444777
    // the first sum is 162, the remainder is 8 and the digit is 3; the second sum takes that 3 in
    // too, reaching 204, remainder 6, digit 5.
    auto digito = [&d](const std::vector<int>& pesos) {
        int soma = 0;
        for (size_t i = 0; i < pesos.size(); ++i) soma += (d.at(qsizetype(i)).unicode() - '0') * pesos[i];
        const int r = 11 - soma % 11;
        return r >= 10 ? 0 : r;
    };
    const qsizetype n = d.size();
    return digito(pesos1) == d.at(n - 2).unicode() - '0' && digito(pesos2) == d.at(n - 1).unicode() - '0';
}

// The text must have exactly 11 digits: the weights address fixed positions and the check digits
// are taken from the end. CnpjValido asks the same with 14.
bool CpfValido(const QString& d11) {
    return DigitosVerificadores(d11, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool CnpjValido(const QString& d14) {
    return DigitosVerificadores(d14, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

}  // namespace

// Accepts the number with or without its punctuation, wherever the marks stand. A letter or a
// blank in the middle refuses it, so digits are not picked out of some other text.
bool CnpjOuCpfValido(const QString& texto) {
    const QString t = Trim(texto);
    for (QChar c : t)
        if (!digito(c) && c != QLatin1Char('.') && c != QLatin1Char('/') && c != QLatin1Char('-')) return false;
    const QString d = SoDigitos(t);
    if (d.isEmpty() || d.size() > 14) return false;
    // All the same digit passes the arithmetic and is no number anyone holds.
    if (d.count(d.at(0)) == d.size()) return false;
    // Up to 11 digits may be a CPF or a CNPJ without its leading zeros, so both readings are
    // tried; from 12 digits on only the CNPJ is possible.
    if (d.size() <= 11 && CpfValido(CompletaEsquerda(d, 11, QLatin1Char('0')))) return true;
    return CnpjValido(CompletaEsquerda(d, 14, QLatin1Char('0')));
}

// An empty answer means there is nothing to refuse, and a blank field gets it too: whether the
// field is required is for the caller to decide.
QString RecusaCnpjCpf(const QString& campo, const QString& texto) {
    if (Trim(texto).isEmpty() || CnpjOuCpfValido(texto)) return QString();
    return QStringLiteral("CNPJ/CPF INVÁLIDO no campo ") + campo + QStringLiteral(": '") + Trim(texto) +
           QStringLiteral("' (os dígitos verificadores não conferem)");
}

QString FormataCnpjCpf(const QString& texto) {
    QString d = SoDigitos(texto);
    if (d.isEmpty()) return QString();
    while (d.size() > 14 && d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    if (d.size() <= 11) {
        const QString cpf = CompletaEsquerda(d, 11, QLatin1Char('0'));
        // The CPF form is used only when the check digits hold as a CPF and not as a CNPJ. A
        // number valid as both, or as neither, is written as a CNPJ.
        if (CpfValido(cpf) && !CnpjValido(CompletaEsquerda(d, 14, QLatin1Char('0'))))
            return cpf.left(3) + QLatin1Char('.') + cpf.mid(3, 3) + QLatin1Char('.') + cpf.mid(6, 3) + QLatin1Char('-') +
                   cpf.right(2);
    }
    return FormataCnpj14(d);
}

QString TrocaCaractereValor(const QString& texto, QChar de, QChar para) {
    QString r = texto;
    // The decimals are added before the exchange, so changing point to comma turns "15" into
    // "15,00". A null para removes the character instead, giving "1500".
    if (!r.contains(QLatin1Char('.'))) r += QStringLiteral(".00");
    if (para.isNull())
        r.remove(de);
    else
        r.replace(de, para);
    return r;
}

// Characters without letter case, such as digits and signs, pass, and so does an empty text.
bool TextoMaiusculo(const QString& texto) {
    for (QChar c : texto)
        if (c != c.toUpper()) return false;
    return true;
}

// A text already at the width or beyond it is returned whole, here and in CompletaEsquerda;
// neither cuts, so fixed-width output needs its own cut.
QString CompletaDireita(const QString& texto, int n, QChar c) {
    return texto.size() >= n ? texto : texto + QString(n - texto.size(), c);
}

QString CompletaEsquerda(const QString& texto, int n, QChar c) {
    return texto.size() >= n ? texto : QString(n - texto.size(), c) + texto;
}

QString TextoOpcoesIndice(unsigned opcoes) {
    QString r;
    if (opcoes & ixPrimary) r += QStringLiteral("ixPrimary");
    if (opcoes & ixUnique) r += QStringLiteral(",ixUnique");
    if (opcoes & ixDescending) r += QStringLiteral(", ixDescending");
    if (opcoes & ixCaseInsensitive) r += QStringLiteral(", ixCaseInsensitive");
    if (opcoes & ixExpression) r += QStringLiteral(", ixExpression");
    return r;
}

QString Str(int64_t n) { return QString::number(n); }

// Gives at least one character, even when n is zero or negative.
QString RepeteCaractere(QChar c, int n) { return QString(std::max(n, 1), c); }

// QString::left returns the whole text for a negative count; with the limit at zero the result is
// empty.
QString EsquerdaTexto(const QString& texto, int n) { return texto.left(std::max(n, 0)); }

QString RetiraAspas(const QString& texto) {
    QString r = texto;
    r.remove(QLatin1Char('"'));
    return r;
}

QString FormataValor(double valor) { return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), valor); }

// Rounds by writing the number with two decimals and reading it back, so the result agrees with
// what the same mask shows on screen. The mask has no thousands separators, which leaves a plain
// number to read.
double ArredondaDuasCasas(double valor) {
    return text::StrToFloat(text::FormatFloat(QStringLiteral("##############0.00"), valor));
}

// The mask grows with the places: 3 gives "##############0.000". Zero or less rounds to a whole
// number.
double ArredondaCasas(double valor, int casas) {
    QString mascara = QStringLiteral("##############0");
    if (casas > 0) mascara += QLatin1Char('.') + QString(casas, QLatin1Char('0'));
    return text::StrToFloat(text::FormatFloat(mascara, valor));
}

QString TextoValorTruncado(double valor, int casas) {
    int64_t f = 1;
    for (int i = 0; i < casas; ++i) f *= 10;
    // Cuts the extra places with floor, which goes down for negative numbers as well: with two
    // places 1.239 gives 1,23 and -1.234 gives -1,24.
    const double v = std::floor(valor * double(f)) / double(f);
    QString t = text::FloatToStr(v);
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (virgula >= 0) {
        while (t.size() - virgula - 1 < casas) t += QLatin1Char('0');
    } else {
        t += QLatin1Char(',') + QString(casas, QLatin1Char('0'));
    }
    return t;
}

// ================================================================== dialogs

bool Pergunta(const QString& texto) {
    // Adds the question mark itself, so callers pass the sentence without one.
    return ui::dialogs().Question(texto + QLatin1Char('?'), QStringLiteral("INFORME"));
}

void Aviso(const QString& texto) {
    ui::dialogs().Message(texto, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
}

// =================================================== executable and folders

QString DiretorioAplicacao() {
    // The environment variable, when set, takes the place of the folder the program runs from. A
    // relative path in it is resolved against the current folder at each call, so an absolute one
    // keeps the answer stable.
    QString dir = qEnvironmentVariable("BREVANTON_PASTA_APLICACAO");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    return QDir::toNativeSeparators(dir);
}

QString NomeExecutavel() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(999); }

QString CaminhoExecutavelSemExtensao() {
    // Beside the program, in the program folder (which tests move), and only
    // the file name loses its extension: folder names may hold points.
    QString nome = NomeExecutavel();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // A point in first place is part of the name and not the start of an extension, so such a name
    // is kept whole.
    if (ponto > 0) nome.truncate(ponto);
    return DiretorioAplicacao() + QDir::separator() + nome;
}

// The date and time are those of the last change to the program's file, not a number built into
// it, so touching or copying the file may change them.
QString TextoVersao() {
    const InfArquivo inf(QCoreApplication::applicationFilePath());
    return NomeExecutavel() + QStringLiteral(", Versão de ") + inf.TextoData() + QStringLiteral(", às ") +
           inf.TextoHora();
}

bool ExisteDiretorio(const QString& caminho) { return !caminho.isEmpty() && QFileInfo::exists(caminho); }

bool ExisteArquivo(const QString& caminho) { return !caminho.isEmpty() && QFileInfo::exists(caminho); }

// To be asked right after a creation failed: it looks at the disk as it is now and changes
// nothing.
QString MotivoFalhaPasta(const QString& pasta) {
    // The nearest level of the path that exists says why the rest cannot be made.
    QFileInfo nivel(QFileInfo(pasta).absoluteFilePath());
    while (!nivel.exists() && !nivel.isSymLink() && !nivel.isRoot()) nivel = QFileInfo(nivel.absolutePath());
    const QString caminho = QDir::toNativeSeparators(nivel.absoluteFilePath());
    // exists() follows a shortcut to its target, so a broken one counts as missing although its
    // name is taken. The walk above stops on it for that reason.
    if (!nivel.exists()) return QStringLiteral("o atalho ") + caminho + QStringLiteral(" aponta para um caminho que não existe");
    if (!nivel.isDir()) return QStringLiteral("o arquivo ") + caminho + QStringLiteral(" ocupa o lugar de uma pasta");
    if (!nivel.isWritable()) return QStringLiteral("sem permissão de gravação na pasta ") + caminho;
    return QStringLiteral("o sistema recusou a criação");
}

QString MotivoFalhaArquivo(const QFileDevice& f) { return text::MotivoFalhaArquivo(f); }

// Both pointers may be null. numero receives the system's error number and stays 0 when the
// refusal came from the checks of the trash folder, before the file was touched.
bool ParaLixeira(const QString& arquivo, QString* motivo, int* numero) {
    if (numero) *numero = 0;
    // The user's own trash, the one every other is a shortcut to, must be
    // there first: without it the platform would make the trash's folders
    // in the program's current folder and call the file sent.
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dados.isEmpty()) {
        if (motivo) *motivo = QStringLiteral("o usuário não tem pasta de dados onde a lixeira fica");
        return false;
    }
    const QString lixeira = QDir(dados).filePath(QStringLiteral("Trash"));
    // The trash keeps the files in one folder and the record of where each came from in the other;
    // both are needed for a file to be restored.
    for (const char* parte : {"files", "info"}) {
        const QString pasta = QDir(lixeira).filePath(QString::fromLatin1(parte));
        if (QFileInfo(pasta).isDir() || QDir().mkpath(pasta)) continue;
        if (motivo)
            *motivo = QStringLiteral("a lixeira ") + QDir::toNativeSeparators(lixeira) +
                      QStringLiteral(" não pode ser usada: ") + MotivoFalhaPasta(pasta);
        return false;
    }
    // escrita [QFile, QFile::moveToTrash]: the file sent whole to the user's trash, never opened
    QFile f(arquivo);
    // Cleared first so that a number left by some earlier call is not reported as the cause of
    // this failure.
    errno = 0;
    if (f.moveToTrash()) return true;
    if (numero) *numero = errno;
    if (motivo) *motivo = text::MotivoFalhaArquivo(f);
    return false;
}

namespace {
// The creation walk; every failure goes to relata. It builds each level's
// path from the ones before it, so the process's current folder never moves
// (a relative path still starts from it).
bool CriaDiretorioRelatando(const QString& caminho, const std::function<void(const QString&)>& relata) {
    // True means that at least one level was created. A path that already existed whole gives
    // false with nothing reported, so a caller that wants to know whether it failed must look at
    // the reports or at the folder.
    QString c = caminho;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (c.isEmpty()) return false;
    QStringList componentes;
    SeparaTexto(componentes, c, QLatin1Char('/'));
    QString atual;  // empty: the current folder
    // The leading slash makes SeparaTexto give an empty first piece, so there is one to remove
    // even for "/" alone.
    if (c.startsWith(QLatin1Char('/'))) {
        // An absolute path starts at the root.
        componentes.removeFirst();
        atual = QStringLiteral("/");
    }
    bool criou = false;
    for (QString comp : componentes) {
        // Doubled slashes leave empty pieces, which name no level.
        if (comp.isEmpty()) continue;
        // A drive such as "C:" alone means that drive's current folder; with the slash it means
        // its root.
        if (comp.contains(QLatin1Char(':'))) comp += QLatin1Char('/');
        QString nivel = atual;
        if (!nivel.isEmpty() && !nivel.endsWith(QLatin1Char('/'))) nivel += QLatin1Char('/');
        nivel += comp;
        if (!QFileInfo::exists(nivel)) {
            if (!QDir().mkdir(nivel)) {
                relata(QStringLiteral("diretorio ") + comp + QStringLiteral(" não pode ser criado"));
                return false;
            }
            criou = true;
        }
        // Asked for levels just created and for existing ones alike: a file of that name, or a
        // folder that may not be entered, stops the walk. Levels made before the stop remain.
        const QFileInfo info(nivel);
        if (!info.isDir() || !info.isExecutable()) {
            // Going on would create the rest of the path in the wrong place.
            relata(QStringLiteral("falha na mudança para o diretorio ") + comp);
            return false;
        }
        atual = nivel;
    }
    return criou;
}
}  // namespace

bool CriaDiretorio(const QString& caminho) {
    return CriaDiretorioRelatando(caminho, [](const QString& m) { ui::ShowMessage(m); });
}

// Reports into the list instead of a message box, for work that must not stop to wait for the
// user. Failures are added to what the list already holds.
bool CriaDiretorio(const QString& caminho, QStringList& falhas) {
    return CriaDiretorioRelatando(caminho, [&falhas](const QString& m) { falhas << m; });
}

namespace {
// A missing folder gives an empty list, the same answer as a folder where no name matches, so
// callers that must tell them apart check the folder themselves.
QStringList arquivosDaPasta(const QString& mascara, const QString& pasta, bool ocultos = true) {
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) return {};
    // "*.*" takes names without extension too, as the file system's own
    // search does.
    const QString filtro = mascara == QStringLiteral("*.*") ? QStringLiteral("*") : mascara;
    // The names alone, read one entry at a time and then sorted by name,
    // letter case ignored: a sorting QDir holds a record of every entry of
    // the folder at once (about a kilobyte each), which for a folder of a
    // year's NF-e files was the largest thing its import held.
    QStringList nomes;
    // The mask may hold several patterns separated by semicolons or blanks, as in "*.xml;*.txt".
    // Subfolders are not entered.
    QDirIterator it(pasta, QDir::nameFiltersFromString(filtro),
                    ocultos ? QDir::Files | QDir::Hidden | QDir::System : QDir::Files);
    while (it.hasNext()) {
        it.next();
        nomes << it.fileName();
    }
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        const int r = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in letter case are ordered by their exact text, which makes the
        // order the same on every run.
        return r != 0 ? r < 0 : a < b;
    });
    return nomes;
}
}  // namespace

// Replaces what the list held and returns the number of names, which come without the folder. The
// forms without ocultos include hidden files.
int ListaArquivos(const QString& mascara, const QString& pasta, QStringList& lista, bool ocultos) {
    lista = arquivosDaPasta(mascara, pasta, ocultos);
    return int(lista.size());
}

int ListaArquivos(const QString& mascara, const QString& pasta, QStringList& lista) {
    return ListaArquivos(mascara, pasta, lista, true);
}

int ListaArquivosMascara(const QString& mascara, const QString& pasta, QStringList& lista) {
    return ListaArquivos(mascara, pasta, lista);
}

int ContaArquivos(const QString& mascara, const QString& pasta) { return int(arquivosDaPasta(mascara, pasta).size()); }

// Adds the folder itself and then, depth first, the folders below it. The list is not cleared,
// because each recursive call adds to the same one. A folder that disappears between the listing
// and its own turn raises Erro and ends the walk with the list partly filled.
void ListaSubdiretorios(const QString& pasta, QStringList& lista, int profundidade, bool todasLegiveis) {
    if (!ExisteDiretorio(pasta)) throw Erro(QStringLiteral("diretorio [") + pasta + QStringLiteral("] não encontrado"));
    lista << pasta;
    const QFileInfoList entradas = QDir(pasta).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entradas) {
        // A shortcut may point to a folder above it, and following it would go round without end.
        if (e.isSymLink()) continue;
        if (todasLegiveis) {
            if (!e.isReadable() || !e.isExecutable()) continue;
        } else if (e.isHidden() || !e.isWritable()) {
            // Only plain folders are descended: no hidden or read-only ones.
            continue;
        }
        ListaSubdiretorios(pasta + QDir::separator() + e.fileName(), lista, profundidade + 1, todasLegiveis);
    }
}

InfArquivo::InfArquivo(const QString& caminho) : Nome(caminho) {
    const QFileInfo fi(caminho);
    if (caminho.isEmpty() || !fi.exists() || !fi.isFile()) return;
    Existe = Carregado = true;
    const QDateTime t = fi.lastModified();
    const QDate d = t.date();
    const QTime h = t.time();
    // Packs the date into 16 bits: day in bits 0 to 4, month in 5 to 8, years since 1980 in the
    // rest. 12/05/2024 is 12 + 160 + 22528 = 22700. Seven bits of year reach 2107.
    Data = uint16_t(d.day() | (d.month() << 5) | ((d.year() - 1980) << 9));
    // Seconds are kept in halves to fit 5 bits, so 14:30:45 is stored as 22 + 960 + 28672 = 29654
    // and shown as 14:30:44. Two changes within the same two seconds look equal.
    Hora = uint16_t((h.second() / 2) | (h.minute() << 5) | (h.hour() << 11));
}

// A file not found gives a text of zeros of the same shape, so reports keep their columns. The
// year is printed whole, the 2 in its format being only a minimum.
QString InfArquivo::TextoData() const {
    if (!Existe) return QStringLiteral("00/00/0000");
    return QString::asprintf("%02u/%02u/%02u", unsigned(Data & 0x1F), unsigned((Data >> 5) & 0x0F),
                             unsigned((Data >> 9) + 1980));
}

QString InfArquivo::TextoHora() const {
    if (!Existe) return QStringLiteral("00:00:00");
    return QString::asprintf("%02u:%02u:%02u", unsigned(Hora >> 11), unsigned((Hora >> 5) & 0x3F),
                             unsigned((Hora & 0x1F) * 2));
}

// ================================================= grid columns, tabs, combos

void TeclaEnterGrade(ui::DBGrid* grade, QChar tecla) {
    // Enter walks through the visible columns, then to the first column of the next row, and past
    // the last row it opens a new one. Any other key, a grid without a dataset or a closed dataset
    // does nothing.
    if (!grade || tecla != QChar(13)) return;
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active()) return;
    QAbstractItemModel* m = grade->model();
    // Null when the dataset is a plain query: the cursor still moves, but no row is added or
    // saved.
    auto* tabela = qobject_cast<fb::Table*>(q);
    std::vector<int> visiveis;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!grade->isColumnHidden(c)) visiveis.push_back(c);
    if (visiveis.empty()) return;
    if (q->IsEmpty() && tabela && !tabela->Editing()) {
        // No row yet: the first one is started.
        tabela->Append();
        grade->setCurrentIndex(m->index(0, visiveis.front()));
        return;
    }
    const QModelIndex atual = grade->currentIndex();
    const int coluna = atual.isValid() ? atual.column() : visiveis.front();
    // The visible columns are in rising order, so this finds the first one after the current: with
    // 0, 2 and 3 visible, 0 leads to 2. It works even when the current column is hidden.
    const auto depois = std::upper_bound(visiveis.begin(), visiveis.end(), coluna);
    if (depois != visiveis.end()) {
        grade->setCurrentIndex(m->index(std::max(atual.row(), 0), *depois));
        return;
    }
    // The row is saved here only on a yes, and the save must come before Next, while the edited
    // row is still the current one. After a no the code goes on to the next row without calling
    // Post.
    if (tabela && tabela->Editing() && Pergunta(QStringLiteral("Grava Este Registro"))) tabela->Post();
    q->Next();
    if (q->Eof() && tabela) tabela->Append();
    // RecNo counts from 1 and the rows of the model from 0; the limit covers a dataset that
    // reports no row.
    grade->setCurrentIndex(m->index(std::max(q->RecNo() - 1, 0), visiveis.front()));
}

void LimitaLarguraColsDBGrid(ui::DBGrid* grade, int larguraMaxima) {
    for (int i = 0; i < grade->ColumnCount(); ++i) {
        ui::GridColumn col = grade->Column(i);
        int largura = col.Width();
        // A negative width stands for a column without one of its own, which is drawn at the
        // default; that default is what must be compared with the limit.
        if (largura < 0) largura = grade->DefaultColumnWidth(i);
        if (largura > larguraMaxima) col.setWidth(larguraMaxima);
    }
}

void LimitaTamanhosColsDBGrid(const QStringList& lista, ui::DBGrid* grade) {
    try {
        for (int i = 0; i < lista.size(); ++i) {
            // Widths are matched to columns by position. An item that is not a whole number stops
            // the loop with Erro, and the columns before it keep their new widths.
            const int largura = text::StrToInt(lista.at(i));
            grade->Column(i).setWidth(largura);
        }
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA AAQUI::LimitaTamanhosColsDBGrid: ") + interno::TextoExcecao(e));
    }
}

void ObtemTamanhosColsDBGrid(QStringList& lista, ui::DBGrid* grade) {
    try {
        lista.clear();
        for (int i = 0; i < grade->ColumnCount(); ++i) {
            ui::GridColumn col = grade->Column(i);
            int largura = col.Width();
            if (largura < 0) largura = grade->DefaultColumnWidth(i);
            // The width is aligned in five positions, as in "  120 --> CODIGO", so the lines of
            // the list stay in columns.
            lista << QStringLiteral("%1").arg(largura, 5) + QStringLiteral(" --> ") + col.FieldName();
        }
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA LibRotinasGerais::ObtemTamanhosColsDBGrid ") + interno::TextoExcecao(e));
    }
}

void EscondeAbas(ui::PageControl* paginas) { paginas->setTabsVisible(false); }

void PreencheComboCampos(QComboBox* combo, const fb::Query& dataset) {
    combo->clear();
    combo->addItems(text::ItensParaJanela(dataset.FieldNames()));
    // An empty dataset structure leaves the combo without a selection, so readers must allow for
    // an index of -1.
    if (combo->count() > 0) combo->setCurrentIndex(0);
}

// Saves a row being inserted or edited before closing, so that it is not lost. If Post raises, the
// table stays open on that row. A closed table is left alone.
void GravaTabela(fb::Table& tabela, bool manterAberta) {
    if (!tabela.Active()) return;
    if (tabela.State() == fb::DataSetState::Insert || tabela.State() == fb::DataSetState::Edit) tabela.Post();
    if (!manterAberta) tabela.Close();
}

// Follows the same rule through the general row calls, for datasets that are not an fb::Table.
void GravaTabela(fb::DataSet& tabela, bool manterAberta) {
    if (!tabela.Active()) return;
    if (tabela.EditingRow()) tabela.PostRow();
    if (!manterAberta) tabela.CloseRows();
}

namespace {
QString TextoByteNul(qsizetype nul) {
    // nul counts from 0, the message from 1; a negative value means that none was found.
    return nul < 0 ? QString() : QStringLiteral("byte NUL na posição %1").arg(nul + 1);
}
}  // namespace

namespace {

// The bytes of a line decoded from the code page, as far as telling a text
// in UTF-16 needs: its first characters, a NUL as a NUL.
QByteArray BytesDoInicio(QStringView linha) {
    QByteArray b;
    for (qsizetype i = 0; i < linha.size() && i < 64; ++i) {
        const char16_t c = linha[i].unicode();
        // Only the bytes that reveal UTF-16 matter: the zeros and the pair FF FE of its byte order
        // mark. These two have the same codes in Unicode as in the code page; any other character
        // may go as 'x'.
        b += c == 0 ? '\0' : c == 0xFF ? '\xFF' : c == 0xFE ? '\xFE' : 'x';
    }
    return b;
}

}  // namespace

// A line holding a NUL says first whether it is a text in UTF-16.
QString ByteNulDaLinha(QByteArrayView linha) {
    // An empty answer means that the line holds no NUL. The UTF-16 warning is preferred because
    // such a file has a zero beside nearly every Latin letter, and a position alone would not
    // explain it.
    const qsizetype nul = linha.indexOf('\0');
    if (nul < 0) return {};
    const QString utf16 = text::AvisoUtf16DaLinha(linha);
    return utf16.isEmpty() ? TextoByteNul(nul) : utf16;
}

QString ByteNulDaLinha(QStringView linha) {
    // This form serves lines already decoded, so the first bytes are rebuilt for the UTF-16 test.
    const qsizetype nul = linha.indexOf(QChar(0));
    if (nul < 0) return {};
    const QString utf16 = text::AvisoUtf16DaLinha(BytesDoInicio(linha));
    return utf16.isEmpty() ? TextoByteNul(nul) : utf16;
}

// Like ByteNulDaLinha, but the message also names the line, counted as the caller passes it, for
// files read line by line.
QString LinhaComNul(int numeroLinha, QByteArrayView linha) {
    const qsizetype nul = linha.indexOf('\0');
    if (nul < 0) return {};
    const QString utf16 = text::AvisoUtf16DaLinha(linha);
    return utf16.isEmpty() ? text::AvisoLinhaComNul(numeroLinha, nul + 1)
                           : QStringLiteral("linha %1: ").arg(numeroLinha) + utf16;
}

QString LinhaComNul(int numeroLinha, QStringView linha) {
    const qsizetype nul = linha.indexOf(QChar(0));
    if (nul < 0) return {};
    const QString utf16 = text::AvisoUtf16DaLinha(BytesDoInicio(linha));
    return utf16.isEmpty() ? text::AvisoLinhaComNul(numeroLinha, nul + 1)
                           : QStringLiteral("linha %1: ").arg(numeroLinha) + utf16;
}

// Gives every line of the file or raises Erro; it does not return part of one. leitura is filled
// only on success and keeps its old content otherwise.
QStringList LeLinhasTexto(const QString& arquivo, text::RelatorioLeitura& leitura) {
    text::LeitorLinhas leitor(arquivo);
    // The file belongs to the reader, so this reference is good only while leitor lives.
    const QFileDevice& f = *leitor.Arquivo();
    if (!leitor.Aberto())
        throw Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + MotivoFalhaArquivo(f));
    QStringList linhas;
    QByteArrayView linha;
    while (leitor.Proxima(linha)) {
        // The first line with a NUL refuses the whole file, and the lines read so far are dropped
        // with it.
        if (leitor.LinhaTemNul()) {
            const auto& nul = leitor.Relatorio().LinhasComNul().last();
            throw Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") +
                       text::AvisoLinhaComNul(nul.linha, nul.posicao));
        }
        // Decoding makes a text of its own, so the list does not depend on the reader's buffer
        // once the next line is read.
        linhas << text::Cp1252::decode(linha.data(), linha.size());
    }
    // The loop ends both at the end of the file and on a read error; without this test a file cut
    // by a disk or network failure would pass as complete.
    if (f.error() != QFileDevice::NoError)
        throw Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido: ") + MotivoFalhaArquivo(f));
    leitura = leitor.Relatorio();
    return linhas;
}

QString AvisoLinhasUtf8(int primeiraLinha) { return text::AvisoLinhasUtf8(primeiraLinha); }

}  // namespace Rotinasgerais
