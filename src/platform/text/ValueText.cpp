/*
 * Turns doubles and scaled integers into text, and parses typed decimals into scaled integers.
 * FloatToFixedStr starts from the text of FloatToStr and only moves the comma, so both show the
 * same digits. DecimalToStr and DecimalToPlain share digitsWithPoint, which edits a digit string
 * and never goes through a double. ParseDecimal accepts either separator, the comma of one and the
 * point of the other.
 */
#include "text/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace text {

QString FloatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    std::string mant = s, exp;
    if (auto e = s.find('e'); e != std::string::npos) {
        mant = s.substr(0, e);
        exp = s.substr(e + 1);
    }
    // to_chars with a precision keeps trailing zeros out of the general form,
    // but be safe: strip them from the fraction.
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    for (auto& c : mant)
        if (c == '.') c = ',';
    // Negative zero arrives as "-0"; the sign is dropped so that it reads like plain zero.
    if (mant == "-0") mant = "0";
    QString out = QString::fromLatin1(mant.c_str());
    if (!exp.empty()) {
        bool neg = exp[0] == '-';
        // to_chars writes a sign and at least two exponent digits: "1e-06" becomes "1E-6" and
        // "1e+20" becomes "1E20". The loop after this stops before the last digit, so the exponent
        // never ends up empty.
        size_t i = (exp[0] == '-' || exp[0] == '+') ? 1 : 0;
        while (i + 1 < exp.size() && exp[i] == '0') ++i;
        out += QLatin1Char('E');
        if (neg) out += QLatin1Char('-');
        out += QString::fromLatin1(exp.c_str() + i);
    }
    return out;
}

QString FloatToFixedStr(double value) {
    const QString geral = FloatToStr(value);
    const qsizetype e = geral.indexOf(QLatin1Char('E'));
    if (e < 0 || !std::isfinite(value)) return geral;
    const bool negativo = geral.startsWith(QLatin1Char('-'));
    QString mantissa = geral.mid(negativo ? 1 : 0, e - (negativo ? 1 : 0));
    const int expoente = geral.mid(e + 1).toInt();
    // The digits and where the comma falls among them.
    qsizetype virgula = mantissa.indexOf(QLatin1Char(','));
    if (virgula < 0) virgula = mantissa.size();
    else mantissa.remove(virgula, 1);
    // For "1,5E-6" the digits are "15" and the comma moves from 1 to -5, so five zeros go in
    // front: "0,0000015".
    virgula += expoente;
    if (virgula <= 0) mantissa = QStringLiteral("0,") + QString(-virgula, QLatin1Char('0')) + mantissa;
    else if (virgula >= mantissa.size()) mantissa += QString(virgula - mantissa.size(), QLatin1Char('0'));
    else mantissa.insert(virgula, QLatin1Char(','));
    return negativo ? QLatin1Char('-') + mantissa : mantissa;
}

namespace {
QString digitsWithPoint(int64_t scaled, int scale, QChar sep, bool trim) {
    bool neg = scaled < 0;
    // Negating the lowest int64_t directly would overflow; adding 1 first keeps the negation in
    // range, and the 1 is given back in unsigned arithmetic.
    uint64_t u = neg ? uint64_t(-(scaled + 1)) + 1 : uint64_t(scaled);
    std::string d = std::to_string(u);
    int frac = scale < 0 ? -scale : 0;
    if (scale > 0) d.append(size_t(scale), '0');
    if (frac > 0) {
        // Pads so that one digit is left before the separator: 5 with scale -2 becomes "005",
        // split into "0" and "05".
        if (int(d.size()) <= frac) d.insert(0, size_t(frac - int(d.size()) + 1), '0');
        std::string ip = d.substr(0, d.size() - size_t(frac));
        std::string fp = d.substr(d.size() - size_t(frac));
        if (trim)
            while (!fp.empty() && fp.back() == '0') fp.pop_back();
        d = fp.empty() ? ip : ip + std::string(1, char(sep.unicode())) + fp;
    }
    bool zero = u == 0;
    QString out = QString::fromLatin1(d.c_str());
    return (neg && !zero) ? QLatin1Char('-') + out : out;
}
}  // namespace

QString DecimalToStr(int64_t scaled, int scale) { return digitsWithPoint(scaled, scale, QLatin1Char(','), true); }

QString DecimalToPlain(int64_t scaled, int scale) {
    return digitsWithPoint(scaled, scale, QLatin1Char('.'), false);
}

bool ParseDecimal(const QString& input, int scale, int64_t& scaled) {
    QString t = input.trimmed();
    if (t.isEmpty() || scale > 0) return false;
    bool neg = false;
    qsizetype i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        neg = t[0] == QLatin1Char('-');
        ++i;
    }
    const int frac = -scale;
    unsigned __int128 acc = 0;
    int fracDigits = 0;
    bool seenSep = false, anyDigit = false;
    int roundDigit = -1;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (seenSep) return false;
            seenSep = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        anyDigit = true;
        int dgt = c.unicode() - '0';
        // Only the first digit beyond the scale is kept, and it alone decides the rounding:
        // "2.345" at scale -2 gives 234 and a 5, hence 235. The later ones must still be digits.
        if (seenSep && fracDigits >= frac) {
            if (roundDigit < 0) roundDigit = dgt;
            continue;
        }
        acc = acc * 10 + unsigned(dgt);
        if (seenSep) ++fracDigits;
        // Bounding the value at each step keeps the next multiplication within 128 bits, however
        // long the input. The exact limit is tested after padding and rounding.
        if (acc > (unsigned __int128)std::numeric_limits<int64_t>::max() * 10) return false;
    }
    // Refuses a lone sign or separator, while ".5" and "5," pass.
    if (!anyDigit) return false;
    for (; fracDigits < frac; ++fracDigits) acc *= 10;
    if (roundDigit >= 5) acc += 1;
    if (acc > (unsigned __int128)std::numeric_limits<int64_t>::max()) return false;
    // The sign is applied after rounding, so "-2.345" gives -235, away from zero.
    scaled = neg ? -int64_t(acc) : int64_t(acc);
    return true;
}

}  // namespace text
