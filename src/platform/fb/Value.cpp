/*
 * Converts a stored database value to the type a caller asks for. Text, integer, floating and byte
 * results dispatch on the held alternative with std::visit; the others test the alternatives in
 * turn. Null gives an empty or zero result in every conversion, while a value with no sensible
 * counterpart raises Error. Decimal rescaling underlies the exact paths, and several conversions
 * rest on others: bytes on the text form, booleans on the integer form, floating values on their
 * way to Decimal on text.
 */
#include "fb/Value.h"

#include "fb/Error.h"
#include "text/Cp1252.h"
#include "text/ValueText.h"

#include <cmath>

namespace fb {

namespace {
// Gives 1 for n of zero or less. n must not exceed 18, since 10^19 does not fit in an int64_t.
int64_t pow10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Joins several lambdas into one visitor by inheriting their call operators. The using declaration
// puts them in one overload set, without which a call would be ambiguous between the bases.
template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
overloaded(Ts...) -> overloaded<Ts...>;

// Reads only the first ten characters, so a text with a time after the date still yields its date.
// Day-first is tried before year-first; when neither fits, the result is an invalid QDate, which
// the callers must test.
QDate parseDate(const QString& s) {
    QString t = s.trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d;
}

// Tries each form against the whole trimmed text, so trailing characters make it fail. No match
// returns an invalid QTime for the caller to turn into an error.
QTime parseTime(const QString& s) {
    QString t = s.trimmed();
    QTime tm = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("hh:mm"));
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("hh:mm:ss.zzz"));
    return tm;
}
}  // namespace

// Divides by a positive power of ten, which a double holds exactly up to 10^22, where a factor
// such as 0.01 would already be inexact: 12345 at scale -2 is 12345 / 100 = 123.45.
double Decimal::toDouble() const { return double(value) / std::pow(10.0, -scale); }

Decimal Decimal::rescaled(int newScale) const {
    if (newScale == scale) return *this;
    // A finer scale only appends zeros: 15 at scale -1 becomes 150 at scale -2.
    if (newScale < scale) return Decimal{value * pow10(scale - newScale), newScale};
    int64_t div = pow10(newScale - scale);
    // Division truncates toward zero and the remainder takes the sign of value: -12345 from scale
    // -2 to -1 gives q = -1234 and r = -5, then -1235 after rounding.
    int64_t q = value / div, r = value % div;
    // The direction comes from value and not from q, because q may be 0 and carry no sign: -7 with
    // div 10 has to become -1.
    if (std::llabs(r) * 2 >= div) q += value < 0 ? -1 : 1;
    return Decimal{q, newScale};
}

// Null gives a null QString. Times are written to the second, so milliseconds are lost in this
// form, and bytes are decoded as Windows-1252.
QString Value::toString() const {
    return std::visit(
        overloaded{
            [](std::monostate) { return QString(); },
            [](int64_t v) { return QString::number(v); },
            [](const Decimal& d) { return text::DecimalToStr(d.value, d.scale); },
            [](double v) { return text::FloatToStr(v); },
            [](const QString& s) { return s; },
            [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); },
            [](const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); },
            [](const QDateTime& dt) { return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); },
            [](const QByteArray& b) { return text::Cp1252::decode(b); },
            [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
        },
        v_);
}

// Decimals and doubles round half away from zero, so 2.5 gives 3. Dates count days from
// 30/12/1899, making 01/01/1900 day 2, and a timestamp drops its time of day. Text must be a whole
// number: "12,5" raises instead of being rounded.
int64_t Value::toInt64() const {
    return std::visit(overloaded{
                          [](std::monostate) -> int64_t { return 0; },
                          [](int64_t v) { return v; },
                          [](const Decimal& d) { return d.rescaled(0).value; },
                          [](double v) { return int64_t(std::llround(v)); },
                          [](const QString& s) -> int64_t {
                              bool ok = false;
                              qlonglong v = s.trimmed().toLongLong(&ok);
                              if (!ok) throw Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
                              return v;
                          },
                          [](const QDate& d) -> int64_t { return QDate(1899, 12, 30).daysTo(d); },
                          [](const QTime&) -> int64_t { throw Error(QStringLiteral("Hora não converte em inteiro")); },
                          [](const QDateTime& dt) -> int64_t { return QDate(1899, 12, 30).daysTo(dt.date()); },
                          [](const QByteArray&) -> int64_t {
                              throw Error(QStringLiteral("Dado binário não converte em inteiro"));
                          },
                          [](bool b) -> int64_t { return b ? 1 : 0; },
                      },
                      v_);
}

// A time is a fraction of a day added to the day count used by toInt64: 01/01/1900 18:00 gives 2 +
// 0.75 = 2.75.
double Value::toDouble() const {
    return std::visit(overloaded{
                          [](std::monostate) { return 0.0; },
                          [](int64_t v) { return double(v); },
                          [](const Decimal& d) { return d.toDouble(); },
                          [](double v) { return v; },
                          [](const QString& s) {
                              QString t = s.trimmed();
                              t.replace(QLatin1Char(','), QLatin1Char('.'));
                              bool ok = false;
                              double v = t.toDouble(&ok);
                              if (!ok) throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(s));
                              return v;
                          },
                          [](const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); },
                          [](const QTime& t) { return t.msecsSinceStartOfDay() / 86400000.0; },
                          [](const QDateTime& dt) {
                              return double(QDate(1899, 12, 30).daysTo(dt.date())) +
                                     dt.time().msecsSinceStartOfDay() / 86400000.0;
                          },
                          [](const QByteArray&) -> double {
                              throw Error(QStringLiteral("Dado binário não converte em número"));
                          },
                          [](bool b) { return b ? 1.0 : 0.0; },
                      },
                      v_);
}

Decimal Value::toDecimal(int scale) const {
    if (isNull()) return Decimal{0, scale};
    if (auto d = std::get_if<Decimal>(&v_)) return d->rescaled(scale);
    if (auto i = std::get_if<int64_t>(&v_)) return Decimal{*i, 0}.rescaled(scale);
    if (auto s = std::get_if<QString>(&v_)) {
        int64_t out = 0;
        if (!text::ParseDecimal(*s, scale, out))
            throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(*s));
        return Decimal{out, scale};
    }
    // Floating values go through their 15-digit text so that 0.1 stays 0.1.
    int64_t out = 0;
    QString t = text::FloatToStr(toDouble());
    // A number whose text comes out in exponent form is refused as out of range before any
    // parsing.
    if (t.contains(QLatin1Char('E')) || !text::ParseDecimal(t, scale, out))
        throw Error(QStringLiteral("Valor fora da faixa: %1").arg(t));
    return Decimal{out, scale};
}

// Blank text counts as no date and returns an invalid QDate, as null does; text that is present
// but unreadable raises. Numbers are not taken as day counts here, although toInt64 produces them.
QDate Value::toDate() const {
    if (auto d = std::get_if<QDate>(&v_)) return *d;
    if (auto dt = std::get_if<QDateTime>(&v_)) return dt->date();
    if (auto s = std::get_if<QString>(&v_)) {
        if (s->trimmed().isEmpty()) return {};
        QDate d = parseDate(*s);
        if (!d.isValid()) throw Error(QStringLiteral("'%1' não é uma data válida").arg(*s));
        return d;
    }
    if (isNull()) return {};
    throw Error(QStringLiteral("Valor não converte em data: ") + toString());
}

// Follows the same rules as toDate for blank text and null. A plain date holds no time of day and
// raises instead of giving midnight.
QTime Value::toTime() const {
    if (auto t = std::get_if<QTime>(&v_)) return *t;
    if (auto dt = std::get_if<QDateTime>(&v_)) return dt->time();
    if (auto s = std::get_if<QString>(&v_)) {
        if (s->trimmed().isEmpty()) return {};
        QTime t = parseTime(*s);
        if (!t.isValid()) throw Error(QStringLiteral("'%1' não é uma hora válida").arg(*s));
        return t;
    }
    if (isNull()) return {};
    throw Error(QStringLiteral("Valor não converte em hora: ") + toString());
}

QDateTime Value::toDateTime() const {
    if (auto dt = std::get_if<QDateTime>(&v_)) return *dt;
    // UTC has no daylight saving changes, so every wall-clock time exists and stays as written.
    if (auto d = std::get_if<QDate>(&v_)) return QDateTime(*d, QTime(0, 0), Qt::UTC);
    if (auto s = std::get_if<QString>(&v_)) {
        // Trimming comes first because the time is located by position below; a leading blank
        // would shift it.
        QString t = s->trimmed();
        if (t.isEmpty()) return {};
        QDate d = parseDate(t);
        if (!d.isValid()) throw Error(QStringLiteral("'%1' não é uma data válida").arg(*s));
        QTime tm(0, 0);
        if (t.size() > 10) {
            // Skips the ten characters of the date and one separator, whichever it is: "05/03/2024
            // 10:20" leaves "10:20". A text of just the date keeps midnight.
            tm = parseTime(t.mid(11));
            if (!tm.isValid()) throw Error(QStringLiteral("'%1' não é uma data e hora válida").arg(*s));
        }
        return QDateTime(d, tm, Qt::UTC);
    }
    if (isNull()) return {};
    throw Error(QStringLiteral("Valor não converte em data e hora: ") + toString());
}

// Stored bytes are returned unchanged. Other types give the bytes of their text form, so the
// integer 12 becomes the two characters "12".
QByteArray Value::toBytes() const {
    if (auto b = std::get_if<QByteArray>(&v_)) return *b;
    if (isNull()) return {};
    return text::Cp1252::encode(toString());
}

// Text is true only for the listed words, in either case; anything else is false without an error.
bool Value::toBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (isNull()) return false;
    if (auto s = std::get_if<QString>(&v_)) {
        QString t = s->trimmed().toUpper();
        return t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("S") || t == QLatin1String("1");
    }
    // Goes through the rounded integer, so 0.4 is false and 0.5 is true; times and bytes raise in
    // toInt64.
    return toInt64() != 0;
}

// Null equals only null. Decimals compare by number, so 1.5 at scale -1 equals 1.50 at scale -2.
// Otherwise both sides must hold the same alternative: the integer 1 differs from the Decimal 1
// and from true.
bool operator==(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    auto da = std::get_if<Decimal>(&a.v_);
    auto db = std::get_if<Decimal>(&b.v_);
    if (da && db) return *da == *db;
    return a.v_ == b.v_;
}

}  // namespace fb
