// The SQL date literal of an NF-e date.

#include "MiradutoFixture.h"

#include "tools/xmlcontrol/Geralmiraduto.h"

#include <gtest/gtest.h>

TEST(MiradutoRoutines, XmlDateBecomesMonthDayYearLiteral) {
    struct Caso {
        QString data;
        QString literal;
        const char* porque;
    };
    const Caso casos[] = {
        {"2012-12-31T23:59:59-02:00", "'12/31/2012'", "a date and time with its zone"},
        {"2013-04-25", "'04/25/2013'", "a date alone"},
        {"", "'//'", "nothing to take: empty pieces"},
        {"2013-0", "'0//2013'", "a short text gives short pieces"},
        // The apostrophe is character 6, the first of the month.
        {"2013-'4-25", "'''4/25/2013'", "an apostrophe taken from the file is doubled"},
        {"20'3-04-25", "'04/25/20''3'", "in the year too"},
    };
    for (const Caso& c : casos) EXPECT_EQ(miraduto::TrataDataXmlFirebird(c.data), c.literal) << c.porque;
}
