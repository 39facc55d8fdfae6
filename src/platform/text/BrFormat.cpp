/*
 * Writes and reads numbers, dates and times in fixed Brazilian forms. For a mask, a number becomes
 * a string of decimal digits with a point position, the mask is split by sign, the chosen section
 * is measured, the digits are rounded to its decimals, and a second walk over the section writes
 * them. Rounding has to come before writing, because it can add an integer digit or turn the value
 * into zero, which changes the section used. The reading functions check the whole text first and
 * set their output only on success; the StrTo forms wrap them and raise ConvertError.
 */
#include "text/BrFormat.h"

#include "text/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace text {
namespace {

// ---------------------------------------------------------------------------
// Decimal numbers for the masks.

// A non-negative decimal 0.d1d2d3... * 10^point; no digits means zero.
struct Decimal {
    // Leading and trailing zeros are allowed here, so zero is either an empty string or all '0';
    // test it with isZero().
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    // Rounds to `decimals` places after the point, half away from zero
    // (the magnitude is rounded; the sign is kept apart).
    void round(int decimals) {
        // Count of digits that survive. 2.675 has point 1, so two decimals keep 3 digits; the next
        // one is '5' and "267" becomes "268".
        const long keep = long(point) + decimals;
        if (keep >= long(digits.size())) return;
        // The first dropped place lies before the first digit, so the value is under half a unit:
        // 0.004 to one decimal has point -2, keep -1, and becomes zero.
        if (keep < 0) {
            digits.clear();
            return;
        }
        const bool up = digits[size_t(keep)] >= '5';
        digits.resize(size_t(keep));
        if (!up) return;
        long i = keep - 1;
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        // Every kept digit was a 9, or none was kept. 9.99 to one decimal turns "99" into "00",
        // then "100" with point 2, which is 10.0; 0.05 to one decimal keeps nothing and becomes
        // "1" with point 0, which is 0.1.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[size_t(i)];
        }
    }

    // Empty below 1, so a mask without a '0' before the point writes no integer digit. Places
    // beyond the stored digits are filled with zeros: 1e20 has 15 digits and point 21, so six are
    // added.
    std::string integerDigits() const {
        if (point <= 0 || isZero()) return {};
        std::string out = digits.substr(0, std::min(size_t(point), digits.size()));
        out.resize(size_t(point), '0');
        return out;
    }

    std::string fractionDigits(int count) const {
        std::string out;
        for (int j = 0; j < count; ++j) {
            // Negative while still in the zeros between the point and the first digit: 0.05 has
            // point -1, so two places read '0', then '5'.
            const long at = long(point) + j;
            out += (at >= 0 && at < long(digits.size())) ? digits[size_t(at)] : '0';
        }
        return out;
    }
};

// The magnitude of a double at 15 significant digits, correctly rounded from
// its binary value: the precision the results are expected to have.
Decimal decimalOf(double value) {
    Decimal d;
    if (value == 0) return d;
    char buf[64];
    // One digit before the point and 14 after make the 15. The sign is dropped here; callers pass
    // it on separately.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);  // d.ddddddddddddddde+xx
    const size_t e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    // The exponent counts from after the first digit, while point counts from before it: 1234.5
    // prints with e+03 and gets point 4.
    d.point = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

Decimal decimalOf(int64_t scaled, int scale) {
    Decimal d;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // signed would overflow.
    const uint64_t magnitude = scaled < 0 ? uint64_t(0) - uint64_t(scaled) : uint64_t(scaled);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // 123456 with scale -2 has six digits and point 4, which reads 1234.56.
    d.point = int(d.digits.size()) + scale;
    return d;
}

// ---------------------------------------------------------------------------
// Masks.

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// Splits positive;negative;zero, leaving quoted text alone.
std::vector<QString> splitSections(const QString& mask) {
    // Starts with one section, so callers may read element 0 even for an empty mask. Quotes are
    // kept in the sections because the later walks need them to tell literals from placeholders.
    std::vector<QString> out(1);
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            // A third ';' ends the scan; what follows it is dropped.
            if (out.size() == 3) break;
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// What a section asks for, read before writing anything.
struct SectionShape {
    bool grouping = false;
    bool hasPoint = false;
    int intPlaces = 0;  // placeholders before the point
    int minInt = 0;     // integer digits always written (from the first '0')
    int decPlaces = 0;  // placeholders after the point
    int minDec = 0;     // decimals always written (up to the last '0')
};

// Measures a section: "#,##0.0#" has four integer places with the first '0' at index 3, so minInt
// is 1, and two decimal places with the last '0' in the first, so minDec is 1. A '#' after a '0'
// on the integer side still counts as always written, so "0##" gives minInt 3.
SectionShape shapeOf(const QString& section) {
    SectionShape s;
    QChar quote;
    int firstZero = -1;  // index among integer placeholders
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == u',') {
            s.grouping = true;
        } else if (c == u'.') {
            s.hasPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (s.hasPoint) {
                ++s.decPlaces;
                if (c == u'0') s.minDec = s.decPlaces;
            } else {
                if (c == u'0' && firstZero < 0) firstZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            throw std::invalid_argument("FormatFloat: exponent masks are not supported");
        }
    }
    if (firstZero >= 0) s.minInt = s.intPlaces - firstZero;
    return s;
}

// Writes an already rounded magnitude through one section.
QString applySection(const QString& section, const SectionShape& shape, const Decimal& value) {
    std::string intDigits = value.integerDigits();
    if (int(intDigits.size()) < shape.minInt) intDigits.insert(0, size_t(shape.minInt) - intDigits.size(), '0');
    // Zeros past minDec are then dropped from the end: 1.5 through "0.0#" leaves "5", while "0.00"
    // keeps "50".
    std::string frac = value.fractionDigits(shape.decPlaces);
    while (int(frac.size()) > shape.minDec && frac.back() == '0') frac.pop_back();

    const int intCount = int(intDigits.size());
    QString out;
    // The integer digit at place p (1 = units), with the thousands mark after it.
    auto putIntDigit = [&](int p) {
        out += QLatin1Char(intDigits[size_t(intCount - p)]);
        // A mark goes after places 4, 7 and so on, so 1234567 becomes "1.234.567".
        if (shape.grouping && p > 1 && (p - 1) % 3 == 0) out += u'.';
    };
    // Integer digits that have no placeholder of their own.
    auto putExtraDigits = [&](int places) {
        for (int p = intCount; p > places; --p) putIntDigit(p);
    };

    QChar quote;
    bool pastPoint = false;
    int intSeen = 0, decSeen = 0;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == u',') {
            // only switches grouping on
        } else if (c == u'.') {
            if (pastPoint) continue;
            pastPoint = true;
            // With no placeholder before the point, the integer part is written here: 12.34
            // through ".00" gives "12,34".
            if (shape.intPlaces == 0) putExtraDigits(0);
            // No comma when all decimals were dropped, so 5 through "0.##" is "5".
            if (!frac.empty()) out += u',';
        } else if (c == u'0' || c == u'#') {
            if (!pastPoint) {
                // Digits beyond the placeholders go in front of the first one, so literals keep
                // their place counted from the right: 12345 through "00-00" gives "123-45".
                if (intSeen == 0) putExtraDigits(shape.intPlaces);
                const int p = shape.intPlaces - intSeen++;
                // A place left of the number writes nothing. For places covered by minInt the
                // digits were padded above, so they are present.
                if (p <= intCount) putIntDigit(p);
            } else {
                if (decSeen < int(frac.size())) out += QLatin1Char(frac[size_t(decSeen)]);
                ++decSeen;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// Chooses the section by sign, rounds, and writes. A value that rounds to
// zero is zero: the zero section when there is one, else the positive one
// without a sign. (A minus in front of an all-zero text such as "-0,00" would
// only confuse a reader of an amount.)
QString formatDecimal(const QString& mask, bool negative, Decimal value) {
    const std::vector<QString> sections = splitSections(mask);
    const QString& positive = sections[0];
    const QString negativeMask = sections.size() > 1 ? sections[1] : QString();
    const QString zeroMask = sections.size() > 2 ? sections[2] : QString();

    const bool ownNegative = negative && !negativeMask.isEmpty();
    const QString& chosen = ownNegative ? negativeMask : positive;
    const SectionShape shape = shapeOf(chosen);
    // The decimals of the section chosen by sign decide whether the value counts as zero: 0.4
    // through "0;;'none'" rounds to zero and prints "none".
    value.round(shape.decPlaces);
    if (value.isZero()) {
        const QString& z = zeroMask.isEmpty() ? positive : zeroMask;
        return applySection(z, shapeOf(z), Decimal{});
    }
    const QString body = applySection(chosen, shape, value);
    // The minus is added only when the positive mask stands in: -1.5 gives "-1,50" through "0.00"
    // but "(1,50)" through "0.00;(0.00)".
    return (negative && !ownNegative) ? u'-' + body : body;
}

}  // namespace

QString FormatFloat(const QString& mask, double value) {
    // Infinities and NaN have no decimal digits to place in a mask, so they take the general form
    // too.
    if (!std::isfinite(value) || splitSections(mask)[0].isEmpty()) return FloatToStr(value);
    return formatDecimal(mask, value < 0, decimalOf(value));
}

QString FormatFloat(const QString& mask, int64_t scaled, int scale) {
    if (splitSections(mask)[0].isEmpty()) return DecimalToStr(scaled, scale);
    return formatDecimal(mask, scaled < 0, decimalOf(scaled, scale));
}

// ---------------------------------------------------------------------------
// Reading numbers.

namespace {

// Strips spaces and tabs only; a line break stays and makes the readers refuse the text.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.mid(b, e - b);
}

// ASCII digits only. The readers narrow these characters to char and subtract '0', which would go
// wrong with digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// False for an empty text, so callers need no separate check for a missing part.
bool allDigits(const QString& s) {
    for (QChar c : s)
        if (!isDigit(c)) return false;
    return !s.isEmpty();
}

[[noreturn]] void fail(const QString& s, const char* what) {
    throw ConvertError(("'" + s + "' is not a valid " + QLatin1String(what)).toStdString());
}

}  // namespace

bool TryStrToFloat(const QString& s, double& value) {
    const QString t = trimBlanks(s);
    // Rewritten in the C form for from_chars, checking the grammar on the way.
    std::string c;
    qsizetype i = 0;
    // A '+' is accepted but not copied, because std::from_chars does not take a leading plus.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-') c += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < t.size() && isDigit(t[i])) c += char(t[i++].unicode()), ++mantissaDigits;
    if (i < t.size() && t[i] == u',') {
        c += '.';
        ++i;
        while (i < t.size() && isDigit(t[i])) c += char(t[i++].unicode()), ++mantissaDigits;
    }
    // Digits on either side of the comma are enough: ",5" and "5," pass, a lone "," does not.
    if (mantissaDigits == 0) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) c += char(t[i++].unicode());
        int expDigits = 0;
        while (i < t.size() && isDigit(t[i])) c += char(t[i++].unicode()), ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    double result = 0;
    auto res = std::from_chars(c.data(), c.data() + c.size(), result);
    // Also refuses a well-formed number outside the range of a double, such as "1E999".
    if (res.ec != std::errc() || res.ptr != c.data() + c.size()) return false;
    value = result;
    return true;
}

double StrToFloat(const QString& s) {
    double v = 0;
    if (!TryStrToFloat(s, v)) fail(s, "floating point value");
    return v;
}

bool TryStrToInt(const QString& s, int& value) {
    const QString t = trimBlanks(s);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    const QString digits = t.mid(i);
    if (!allDigits(digits)) return false;
    int64_t acc = 0;
    for (QChar c : digits) {
        acc = acc * 10 + (c.unicode() - '0');
        // Lets 2147483648 through so that it can still become the lowest int; without a minus it
        // is refused below. Checking after each digit also keeps acc from overflowing on a long
        // text.
        if (acc > int64_t(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) acc = -acc;
    if (acc > std::numeric_limits<int>::max()) return false;
    value = int(acc);
    return true;
}

int StrToInt(const QString& s) {
    int v = 0;
    if (!TryStrToInt(s, v)) fail(s, "integer value");
    return v;
}

// ---------------------------------------------------------------------------
// Dates and times.

namespace {

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

}  // namespace

QString DateToStr(const QDate& date) {
    if (!date.isValid()) return {};
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/' +
           QString::number(date.year()).rightJustified(4, u'0');
}

QString TimeToStr(const QTime& time) {
    if (!time.isValid()) return {};
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}

QString DateTimeToStr(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    if (!date.isValid()) return {};
    const QTime time = dateTime.time();
    // Milliseconds count in this test but are not written, so half a second past midnight still
    // prints "00:00:00".
    if (!time.isValid() || time.msecsSinceStartOfDay() == 0) return DateToStr(date);
    return DateToStr(date) + u' ' + TimeToStr(time);
}

bool TryStrToDate(const QString& s, QDate& date) {
    const QStringList parts = trimBlanks(s).split(u'/');
    if (parts.size() != 3) return false;
    const QString &d = parts[0], &m = parts[1], &y = parts[2];
    if (!allDigits(d) || d.size() > 2 || !allDigits(m) || m.size() > 2 || !allDigits(y)) return false;
    // A year too long for an int converts to 0 here, which does no harm as the length test below
    // refuses it.
    int year = y.toInt();
    if (y.size() == 2)
        year += year < 50 ? 2000 : 1900;
    else if (y.size() != 4)
        return false;
    const QDate result(year, m.toInt(), d.toInt());
    if (!result.isValid()) return false;
    date = result;
    return true;
}

QDate StrToDate(const QString& s) {
    QDate d;
    if (!TryStrToDate(s, d)) fail(s, "date");
    return d;
}

bool TryStrToTime(const QString& s, QTime& time) {
    const QStringList parts = trimBlanks(s).split(u':');
    if (parts.size() < 2 || parts.size() > 3) return false;
    // Seconds left out stay zero: "8:30" is 08:30:00.
    int v[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!allDigits(parts[i]) || parts[i].size() > 2) return false;
        v[i] = parts[i].toInt();
    }
    // Two digits can still be out of range, as in "24:00" or "10:60".
    if (!QTime::isValid(v[0], v[1], v[2])) return false;
    time = QTime(v[0], v[1], v[2]);
    return true;
}

QTime StrToTime(const QString& s) {
    QTime t;
    if (!TryStrToTime(s, t)) fail(s, "time");
    return t;
}

QString FormatDateTime(const QString& mask, const QDate& date, const QTime& timeIn) {
    if (!date.isValid()) return {};
    const QTime time = timeIn.isValid() ? timeIn : QTime(0, 0);
    auto number = [](int n, int width) { return QString::number(n).rightJustified(width, u'0'); };

    QString out;
    bool afterHour = false;  // 'm' right after an hour field means minutes
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask[i];
        if (isQuote(c)) {
            const qsizetype end = mask.indexOf(c, i + 1);
            // A quote that is not closed runs to the end of the mask.
            const qsizetype stop = end < 0 ? mask.size() : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = end < 0 ? mask.size() : end + 1;
            continue;
        }
        const QChar letter = c.toLower();
        if (!QStringView(u"dmyhnsz").contains(letter)) {
            // Literals leave afterHour as it was, so the ':' in "hh:mm" does not turn the minutes
            // into a month.
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == letter) ++run;
        i += run;
        const int width = run >= 2 ? 2 : 1;
        const bool wasAfterHour = afterHour;
        // Each field resets the flag: in "hh:mm dd/mm" the first mm follows hh and gives minutes,
        // the second follows dd and gives the month.
        afterHour = letter == u'h';
        switch (letter.unicode()) {
        case u'd':
            if (run > 2) throw std::invalid_argument("FormatDateTime: day names are not supported");
            out += number(date.day(), width);
            break;
        case u'm':
            if (run > 2) throw std::invalid_argument("FormatDateTime: month names are not supported");
            out += number(wasAfterHour ? time.minute() : date.month(), width);
            break;
        case u'y':
            out += run <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            break;
        case u'h':
            out += number(time.hour(), width);
            break;
        case u'n':
            out += number(time.minute(), width);
            break;
        case u's':
            out += number(time.second(), width);
            break;
        case u'z':
            // Padding never cuts: 7 ms gives "7" for z and "007" for zzz, while 250 ms gives "250"
            // for both.
            out += number(time.msec(), run >= 3 ? 3 : 1);
            break;
        }
    }
    return out;
}

QString FormatDateTime(const QString& mask, const QDateTime& dateTime) {
    return FormatDateTime(mask, dateTime.date(), dateTime.time());
}

}  // namespace text
