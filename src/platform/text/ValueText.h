#pragma once

#include <QString>

#include <cstdint>

namespace text {

// The shortest general text of a floating value with a decimal comma and no
// thousands separator, up to 15 significant digits: 12.5 -> "12,5",
// 10.0 -> "10", 1e20 -> "1E20", 0.000001 -> "1E-6".
QString FloatToStr(double value);

// The same digits without an exponent, as a file read by its decimal places
// needs them: 0.000001 -> "0,000001", 1e20 -> "100000000000000000000",
// 12.5 -> "12,5".
QString FloatToFixedStr(double value);

// The same form for an exact scaled integer (a NUMERIC column): the value is
// scaled * 10^scale with scale <= 0. 1250/-2 -> "12,5", 1000/-2 -> "10",
// -5/-2 -> "-0,05". No floating point is involved.
QString DecimalToStr(int64_t scaled, int scale);

// Plain digits with a decimal point ("12.50" for 1250/-2), exactly, keeping
// every decimal place of the scale: the form SQL and files need.
QString DecimalToPlain(int64_t scaled, int scale);

// Parses "123", "-12.5" or "-12,5" (one separator, either kind) into a scaled
// integer with the given scale (<= 0). Digits beyond the scale are rounded
// half away from zero. Returns false on anything else or on overflow.
bool ParseDecimal(const QString& text, int scale, int64_t& scaled);

}  // namespace text
