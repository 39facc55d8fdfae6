/*
 * Checks the conversions between text and numbers, dates and times in the Brazilian forms: comma
 * before decimals, point between thousands, day before month. Many tests are tables of inputs and
 * expected results, walked by a loop of EXPECT checks that name the failing input, so one bad row
 * does not hide the rows after it. Text written is compared character by character. Reading is
 * covered in two forms, a Try function that returns false and a plain one that throws
 * ConvertError. The tests share no fixture, and the one that changes process-wide state, the
 * default locale, restores it itself.
 */
#include "text/BrFormat.h"
#include "text/ValueText.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdint>
#include <limits>

using namespace text;

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// One row of the tables that pass a double to FormatFloat. Both texts are read as UTF-8 by the
// loops.
struct FloatCase {
    const char* mask;
    double value;
    const char* expected;
};

// Text forms an auditor checks by hand: rounding is half away from zero on
// the decimal digits, so amounts that look like halves round up.
TEST(FormatFloat, RoundsDecimalHalvesAwayFromZero) {
    // The nearest double to 2.675 lies slightly below it (2.67499999...), so rounding the binary
    // value would give 2,67. The expected 2,68 holds only if the number is first turned into its
    // short decimal digits and those are rounded. A carry may lengthen the integer part, as in
    // 9.995 to 10,00, and a mask ending in a bare point writes no comma.
    const FloatCase cases[] = {
        {"0.00", 2.675, "2,68"},    {"0.00", 0.125, "0,13"},   {"0.00", 1.005, "1,01"},
        {"0.00", 2.665, "2,67"},    {"0.00", 0.115, "0,12"},   {"0.00", -2.675, "-2,68"},
        {"0.00", 9.995, "10,00"},   {"0.00", 1.234, "1,23"},   {"0", 0.5, "1"},
        {"0", 1.5, "2"},            {"0", 2.5, "3"},           {"0", -0.5, "-1"},
        {"0.0", 0.05, "0,1"},       {"0.000", 0.0004, "0,000"}, {"0.00", 99.999, "100,00"},
        {"##############0.", 2.5, "3"}, {"##############0.00", 2.345, "2,35"},
        {"#########0.000", 1.0005, "1,001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, GroupsThousandsAndPadsDigitPlaces) {
    // A comma anywhere among the digit places turns on grouping for the whole integer part,
    // whatever its position: ",0.00" writes 1234.5 as 1.234,50. A 0 pads its place and a # leaves
    // it out, so "#" writes nothing for zero and ".00" gives ",50" without a leading zero. Integer
    // digits beyond the mask are kept, never cut: "00" writes 123 whole. A double contributes 15
    // significant digits, hence the zeros that end 123456789012346000.
    const FloatCase cases[] = {
        {"#,###,###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"#,###,###,###,##0.00", -1234.5, "-1.234,50"},
        {"#,###,###,###,##0.00", 0, "0,00"},
        {"#,###,###,###,##0.00", 999.999, "1.000,00"},
        {"#,###,###,###,##0.00", 0.4, "0,40"},
        {"#,###,###,###,##0.00", 123, "123,00"},
        {"###,###,##0.00", 1234567890123.45, "1.234.567.890.123,45"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.0000", 2, "2,0000"},
        {"#,##0.0000", -0.12345, "-0,1235"},
        {"000,000,000", 123, "000.000.123"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"000000", 123, "000123"},
        {"0", 123456789012345678.0, "123456789012346000"},
        {"#", 0, ""},
        {"#.##", 1.5, "1,5"},
        {"#.##", 3, "3"},
        {"0.#0", 1.5, "1,50"},
        {".00", 0.5, ",50"},
        {".00", 12.5, "12,50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, CopiesLiteralsAndChoosesSectionBySign) {
    // Sections are positive;negative;zero. A negative section supplies its own sign, so -1234.5
    // becomes (1.234,50) with no minus; with an empty one, the first section is used and the minus
    // comes back, as in -5,00. The choice depends on the rounded result: -0.001 at two places is
    // zero, so it takes the zero section, or the first if there is none, and not the parentheses.
    // Quoted digits and semicolons are plain text, and an automatic minus goes before any literal
    // prefix, as in -R$ 3,00.
    const FloatCase cases[] = {
        {"+,0.00", 12.5, "+12,50"},
        {"-,0.00", 1234.5, "-1.234,50"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"0.00;\" 0.0", 1.25, "0.00; 1,3"},
        {"R$ 0.00", -3, "-R$ 3,00"},
        {"000-000", 123456, "123-456"},
        {"0.00 %", 12.345, "12,35 %"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"#,##0.00;(#,##0.00);'zero'", 0, "zero"},
        {"#,##0.00;(#,##0.00);'zero'", -0.001, "zero"},
        {"#,##0.00;;'zero'", -5, "-5,00"},
        {"#,##0.00;(#,##0.00)", -0.001, "0,00"},
        // A value that shows as zero shows without a sign.
        {"0.00", -0.001, "0,00"},
        {"0", -0.4, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(FormatFloat, EmptyMaskGivesTheGeneralForm) {
    EXPECT_EQ(FormatFloat(QString(), 12.5), QStringLiteral("12,5"));
    // The value is positive, so the empty first section is chosen and behaves like an empty mask;
    // "(0)" plays no part.
    EXPECT_EQ(FormatFloat(QStringLiteral(";(0)"), 10.0), QStringLiteral("10"));
    // The scaled overload drops trailing zeros too: 1250 at scale -2 is 12.50, written 12,5.
    EXPECT_EQ(FormatFloat(QString(), int64_t(1250), -2), QStringLiteral("12,5"));
}

// The digits of the general form, the exponent spelled out: what a file
// read by its decimal places takes back.
TEST(FloatToFixedStr, WritesTheGeneralFormsDigitsWithoutAnExponent) {
    // Each value is written twice, in the general form, which may use an exponent, and in the
    // fixed form, which must show the same digits with the zeros filled in: 1,5E-7 against
    // 0,00000015.
    const struct {
        double valor;
        const char* geral;
        const char* fixo;
    } casos[] = {
        {12.5, "12,5", "12,5"},          {-0.000001, "-1E-6", "-0,000001"}, {1.5e-7, "1,5E-7", "0,00000015"},
        {1e20, "1E20", "100000000000000000000"}, {-2.25e16, "-2,25E16", "-22500000000000000"},
        {33.33333, "33,33333", "33,33333"}, {0, "0", "0"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FloatToStr(c.valor), QString::fromLatin1(c.geral)) << c.valor;
        EXPECT_EQ(FloatToFixedStr(c.valor), QString::fromLatin1(c.fixo)) << c.valor;
    }
}

TEST(FormatFloat, RefusesExponentMasks) {
    // The exponent mask is refused with an exception rather than written some other way.
    EXPECT_THROW(FormatFloat(QStringLiteral("0.00E+00"), 1.0), std::invalid_argument);
    // Quoted, the same letters are plain text.
    EXPECT_EQ(FormatFloat(QStringLiteral("0 'E+'"), 1.0), QStringLiteral("1 E+"));
}

TEST(FormatFloat, ExactAmountsKeepEveryDigit) {
    // An amount held as an integer times a power of ten: scaled 2675 with scale -3 is 2.675.
    struct Case {
        const char* mask;
        int64_t scaled;
        int scale;
        const char* expected;
    };
    // The 18-digit amount would lose its tail if it passed through a double. The smallest int64_t
    // has no positive counterpart in that type, so its sign cannot be removed by plain negation. A
    // positive scale appends zeros (7 at scale 2 is 700), and 0.99995 at four places carries up to
    // 1,0000.
    const Case cases[] = {
        {"#,###,###,###,##0.00", 123456789, -2, "1.234.567,89"},
        {"0.00", 2675, -3, "2,68"},
        {"0.00", 2665, -3, "2,67"},
        {"0.0", -125, -2, "-1,3"},
        {"0.00", -4, -3, "0,00"},
        {"0", 5, 0, "5"},
        {"0.00", 7, 2, "700,00"},
        {"0.00", 123456789012345678, -2, "1234567890123456,78"},
        {"#,##0.00", std::numeric_limits<int64_t>::min(), -2, "-92.233.720.368.547.758,08"},
        {"#,##0.0000", 99994, -5, "0,9999"},
        {"#,##0.0000", 99995, -5, "1,0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.scaled, c.scale), QString::fromUtf8(c.expected))
            << c.mask << " " << c.scaled << "e" << c.scale;
}

TEST(FormatFloat, IgnoresTheDefaultLocale) {
    // A default-constructed QLocale takes the current default, which is kept here to be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString formatted = FormatFloat(QStringLiteral("#,##0.00"), 1234.5);
    double parsed = 0;
    const bool ok = TryStrToFloat(QStringLiteral("1,5"), parsed);
    const QString date = DateToStr(QDate(2005, 2, 1));
    // Restored before the checks, so later tests run under the earlier default whatever the
    // results are.
    QLocale::setDefault(previous);
    EXPECT_EQ(formatted, QStringLiteral("1.234,50"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(parsed, 1.5);
    EXPECT_EQ(date, QStringLiteral("01/02/2005"));
}

TEST(StrToFloat, ReadsTheDecimalCommaForm) {
    struct Case {
        const char* text;
        double value;
    };
    const Case good[] = {{"1,5", 1.5},     {" -2,25 ", -2.25}, {"+3", 3},   {"1,5E3", 1500},
                         {"2,5e-1", 0.25}, {",5", 0.5},       {"10", 10}, {"0,1", 0.1}};
    for (const auto& c : good) {
        // The starting value shows whether the call wrote to its output.
        double v = -99;
        EXPECT_TRUE(TryStrToFloat(QString::fromUtf8(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Points are refused even as thousands separators, so grouped output such as 1.234,5 cannot be
    // read back. 1E999 is well formed but too large for a double.
    const char* bad[] = {"", " ", "abc", "1.5", "1.234,5", "1,2,3", "1,5x", "-", ",", "1e", "1 5", "1E999"};
    for (const char* b : bad) {
        double v = -99;
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(b), v)) << b;
        // A failed read must leave the caller's variable as it was.
        EXPECT_EQ(v, -99) << b;
    }
}

TEST(StrToFloat, ReadsBackWhatTheMasksWrite) {
    // Rounding to n places is done by formatting and reading back.
    EXPECT_EQ(StrToFloat(FormatFloat(QStringLiteral("##############0.00"), 2.675)), 2.68);
    // -7.5 is written as -8, away from zero, and reads back as -8.0. Only masks without grouping
    // suit this round trip.
    EXPECT_EQ(StrToFloat(FormatFloat(QStringLiteral("##############0."), -7.5)), -8.0);
}

TEST(StrToFloat, FailureNamesTheText) {
    try {
        StrToFloat(QStringLiteral("1.234,5"));
        // Reached only when nothing was thrown; without it, a call that wrongly succeeded would
        // pass the test.
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.234,5' is not a valid floating point value");
    }
    EXPECT_THROW(StrToInt(QStringLiteral("12a")), ConvertError);
}

TEST(StrToInt, ReadsSignedThirtyTwoBitNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading zeros do not mean octal: 007 is 7. Both ends of the 32-bit range are accepted.
    const Case good[] = {{" 42 ", 42}, {"-7", -7}, {"+8", 8}, {"007", 7},
                         {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()}};
    for (const auto& c : good) {
        int v = -99;
        EXPECT_TRUE(TryStrToInt(QString::fromUtf8(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Holds the first number past each end of the range, and one too long even for 64 bits, so
    // overflow must be refused and not wrapped.
    const char* bad[] = {"", "-", "2147483648", "-2147483649", "99999999999999999999", "1,0", "12a", "0x10", "1 2"};
    for (const char* b : bad) {
        int v = -99;
        EXPECT_FALSE(TryStrToInt(QString::fromUtf8(b), v)) << b;
        EXPECT_EQ(v, -99) << b;
    }
    EXPECT_EQ(StrToInt(QStringLiteral("-15")), -15);
}

TEST(DateText, WritesDayMonthYearAndTimes) {
    EXPECT_EQ(DateToStr(QDate(2005, 2, 1)), QStringLiteral("01/02/2005"));
    // The year is padded to four digits.
    EXPECT_EQ(DateToStr(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
    EXPECT_EQ(DateToStr(QDate()), QString());
    // Milliseconds are cut off, not rounded: 5:03.999 stays at 03 seconds.
    EXPECT_EQ(TimeToStr(QTime(7, 5, 3, 999)), QStringLiteral("07:05:03"));
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2005, 2, 1), QTime(13, 4, 5), Qt::UTC)),
              QStringLiteral("01/02/2005 13:04:05"));
    // Exactly midnight: the date alone.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2005, 2, 1), QTime(0, 0), Qt::UTC)), QStringLiteral("01/02/2005"));
    // One millisecond past midnight is enough to bring the time back, although it prints as
    // 00:00:00.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2005, 2, 1), QTime(0, 0, 0, 1), Qt::UTC)),
              QStringLiteral("01/02/2005 00:00:00"));
}

TEST(DateText, ReadsPossibleDates) {
    struct Case {
        const char* text;
        QDate date;
    };
    // Two-digit years turn at 50: 49 is read as 2049 and 50 as 1950. One-digit days and months and
    // outer spaces are accepted.
    const Case good[] = {
        {"01/02/2005", QDate(2005, 2, 1)}, {"1/2/2005", QDate(2005, 2, 1)},   {"29/02/2004", QDate(2004, 2, 29)},
        {" 31/12/1999 ", QDate(1999, 12, 31)}, {"01/02/05", QDate(2005, 2, 1)}, {"1/2/05", QDate(2005, 2, 1)},
        {"01/02/49", QDate(2049, 2, 1)},   {"01/02/50", QDate(1950, 2, 1)},   {"01/02/99", QDate(1999, 2, 1)},
        {"29/02/2000", QDate(2000, 2, 29)},
    };
    for (const auto& c : good) {
        QDate d;
        EXPECT_TRUE(TryStrToDate(QString::fromUtf8(c.text), d)) << c.text;
        EXPECT_EQ(d, c.date) << c.text;
    }
}

TEST(DateText, RefusesImpossibleOrMalformedDates) {
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, unlike 2000 in the table
    // above. Years need two or four digits, signs are refused, and so are the blank patterns of an
    // unfilled date field.
    const char* bad[] = {"31/02/2005", "29/02/2005", "29/02/1900", "00/01/2005", "32/01/2005", "01/00/2005",
                         "01/13/2005", "31/04/2005", "01/02/0000", "1/2/123",    "01/02/20050", "001/02/2005",
                         "01-02-2005", "01/02",      "01/02/2005/1", "  /  /    ", "__/__/____", "",
                         "aa/bb/cccc", "01/02/2005 10:00", "-1/02/2005", "01/+2/2005"};
    for (const char* b : bad) {
        QDate d(1111, 1, 1);
        EXPECT_FALSE(TryStrToDate(QString::fromUtf8(b), d)) << b;
        EXPECT_EQ(d, QDate(1111, 1, 1)) << b;
    }
    try {
        StrToDate(QStringLiteral("31/02/2005"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'31/02/2005' is not a valid date");
    }
    EXPECT_EQ(StrToDate(QStringLiteral("15/08/2010")), QDate(2010, 8, 15));
}

TEST(TimeText, ReadsHoursMinutesAndSeconds) {
    struct Case {
        const char* text;
        QTime time;
    };
    // Seconds may be left out and count as zero.
    const Case good[] = {{"07:05:03", QTime(7, 5, 3)}, {"7:5", QTime(7, 5)}, {"23:59:59", QTime(23, 59, 59)},
                         {" 00:00:00 ", QTime(0, 0)}};
    for (const auto& c : good) {
        QTime t;
        EXPECT_TRUE(TryStrToTime(QString::fromUtf8(c.text), t)) << c.text;
        EXPECT_EQ(t, c.time) << c.text;
    }
    // Hours end at 23, so 24:00:00 is not taken as midnight, and an hour alone is not a time.
    const char* bad[] = {"24:00:00", "12:60", "12:00:60", "12", "12:00:00:00", "ab:cd", "12:5a", "", "123:00"};
    for (const char* b : bad) {
        QTime t;
        EXPECT_FALSE(TryStrToTime(QString::fromUtf8(b), t)) << b;
    }
    EXPECT_THROW(StrToTime(QStringLiteral("25:00")), ConvertError);
    EXPECT_EQ(StrToTime(QStringLiteral("10:20:30")), QTime(10, 20, 30));
}

TEST(FormatDateTime, WritesMaskFieldsWithMinutesAfterHours) {
    // Day, month, hour, minute and second all differ, so a field filled from the wrong part shows
    // up in the text.
    const QDate date(2005, 2, 1);
    const QTime time(13, 4, 5, 6);
    const struct {
        const char* mask;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "01/02/2005"},
        {"d/m/yy", "1/2/05"},
        {"hh:mm:ss", "13:04:05"},
        {"hh:nn", "13:04"},
        {"HH:MM", "13:04"},
        {"DD/MM/YYYY", "01/02/2005"},
        {"dd/mm/yyyy hh:mm:ss", "01/02/2005 13:04:05"},
        {"yyyy/mm", "2005/02"},
        {"mm/yyyy", "02/2005"},
        {"m/yyyy", "2/2005"},
        {"ddmmyyyy", "01022005"},
        {"yyyymmdd", "20050201"},
        {"hhmmss", "130405"},
        {"hh 'h' mm", "13 h 04"},
        {"mm hh", "02 13"},
        {"'dia' dd", "dia 01"},
        {"ss.zzz", "05.006"},
    };
    // The letter m means minutes when it follows an hour field and the month otherwise: "hh:mm"
    // gives 13:04, while "mm hh" gives 02 13. Quoted text in between does not break the link, as
    // in 13 h 04. The letter n always means minutes.
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), date, time), QString::fromUtf8(c.expected)) << c.mask;
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:n:s"), QDateTime(date, QTime(7, 5, 3), Qt::UTC)),
              QStringLiteral("7:5:3"));
    // With a date alone, time fields are written as midnight.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), date), QStringLiteral("01/02/2005 00:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDate()), QString());
    // Longer runs of d and m are refused with an exception.
    EXPECT_THROW(FormatDateTime(QStringLiteral("dddd"), date), std::invalid_argument);
    EXPECT_THROW(FormatDateTime(QStringLiteral("mmm/yyyy"), date), std::invalid_argument);
}

}  // namespace
