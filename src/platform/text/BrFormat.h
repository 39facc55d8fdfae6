#pragma once

// Text forms of numbers, dates and times as a Brazilian Portuguese workstation
// writes and reads them: decimal comma, '.' between thousands, dates
// dd/mm/yyyy, times hh:mm:ss. Nothing here looks at the machine's locale.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <stdexcept>

namespace text {

// A text that does not hold the number, date or time that was asked for.
// The message names the text: "'abc' is not a valid floating point value".
class ConvertError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Formats a value with a picture mask:
//   0      a digit, '0' when the value has none in that place
//   #      a digit, nothing when the value has none in that place
//   .      the decimal point (written ','); only the first one counts
//   ,      anywhere in the mask: group the integer digits by thousands ('.')
//   '..' "..": literal text; any other character is copied as it stands
//   ;      separates the masks for positive;negative;zero values
// The value is rounded to as many decimals as the mask has placeholders after
// the point, half away from zero, in decimal: a double is first taken to its
// 15 significant digits, so 2.675 with "0.00" gives "2,68". Integer digits
// beyond the placeholders are written before the first one. A negative value
// without a mask of its own gets a leading '-'; a value that rounds to zero is
// written as zero (zero mask when there is one) and never as "-0,00".
// An empty mask (or empty positive mask) gives the general form of FloatToStr.
// Exponent masks (E+, E-) are not supported and raise std::invalid_argument.
QString FormatFloat(const QString& mask, double value);

// The same for an exact amount scaled * 10^scale (scale <= 0, as a NUMERIC
// column gives it: 123456 with scale -2 is 1234.56). No floating point.
QString FormatFloat(const QString& mask, int64_t scaled, int scale);

// Reads a number in the Brazilian form: optional sign, digits, an optional
// decimal comma with digits, an optional exponent ("1,5E3"); blanks around it
// are allowed. A '.' is refused ("1.234,5" is not a number), as is an empty text.
bool TryStrToFloat(const QString& s, double& value);
double StrToFloat(const QString& s);  // ConvertError when TryStrToFloat fails

// A whole number (optional sign, decimal digits, blanks around) that fits in
// 32 bits.
bool TryStrToInt(const QString& s, int& value);
int StrToInt(const QString& s);  // ConvertError when TryStrToInt fails

// "dd/mm/yyyy", "hh:mm:ss"; an invalid date or time gives an empty text.
QString DateToStr(const QDate& date);
QString TimeToStr(const QTime& time);
// "dd/mm/yyyy hh:mm:ss"; the time is left out when it is exactly midnight.
QString DateTimeToStr(const QDateTime& dateTime);

// Reads day/month/year: day and month of one or two digits, the year of four
// digits or of two (00-49 -> 2000-2049, 50-99 -> 1950-1999); blanks around the
// text are allowed. Impossible dates (31/02/2005) are refused.
bool TryStrToDate(const QString& s, QDate& date);
QDate StrToDate(const QString& s);  // ConvertError "'x' is not a valid date"

// Reads hours:minutes[:seconds], one or two digits each, 00:00:00-23:59:59.
bool TryStrToTime(const QString& s, QTime& time);
QTime StrToTime(const QString& s);  // ConvertError "'x' is not a valid time"

// Writes a date and time with a mask (letters in either case):
//   d dd     day           m mm    month, or minutes right after an h/hh
//   yy       2-digit year  yyyy    4-digit year (y, yyy as yy, yyyy)
//   h hh     hours (0-23)  n nn    minutes
//   s ss     seconds       z zzz   milliseconds
//   '..' "..": literal text; every other character is copied as it stands.
// Names of days and months (ddd, mmm and longer) are not supported and raise
// std::invalid_argument. An invalid date gives an empty text; an invalid time
// counts as midnight.
QString FormatDateTime(const QString& mask, const QDate& date, const QTime& time = QTime(0, 0));
QString FormatDateTime(const QString& mask, const QDateTime& dateTime);

}  // namespace text
