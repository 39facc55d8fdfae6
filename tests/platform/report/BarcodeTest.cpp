// The module patterns of Code 128 and QR Code symbols.
#include "report/Barcode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bits(const std::vector<bool>& m, size_t from, size_t count) {
    std::string s;
    for (size_t i = from; i < from + count && i < m.size(); ++i) s += m[i] ? '1' : '0';
    return s;
}

TEST(Barcode, Code128DigitsTakeCodeSetC) {
    // 11 modules for the start, each pair of digits and the check character,
    // 13 for the stop.
    const struct {
        QString text;
        size_t modules;
    } cases[] = {
        {QString(44, QLatin1Char('7')), 11 * (1 + 22 + 1) + 13},
        {QStringLiteral("351907557739640001645500200011691513"), 11 * (1 + 18 + 1) + 13},
    };
    for (const auto& c : cases) {
        const std::vector<bool> m = report::code128Modules(c.text);
        ASSERT_EQ(m.size(), c.modules) << c.text.toStdString();
        EXPECT_EQ(bits(m, 0, 11), "11010011100");  // start C: 2 1 1 2 3 2
        EXPECT_EQ(bits(m, m.size() - 13, 13), "1100011101011");  // stop: 2 3 3 1 1 1 2
    }
    // "12": start C, 12 (1 1 2 2 3 2), check (105 + 12) mod 103 = 14
    // (1 2 2 2 3 1), stop.
    EXPECT_EQ(bits(report::code128Modules(QStringLiteral("12")), 0, 46),
              "11010011100" "10110011100" "10011001110" "1100011101011");
    EXPECT_TRUE(report::code128Modules(QString()).empty());
}

TEST(Barcode, QrMatrixOfOneCharacterIsAVersionOneSymbol) {
    const report::QrMatrix m = report::qrMatrix(QByteArrayLiteral("A"));
    ASSERT_EQ(m.size, 21);
    ASSERT_EQ(m.modules.size(), 21u * 21u);
    // The three finder patterns: a dark 7 x 7 ring, a light ring inside, a
    // dark 3 x 3 core, and a light separator outside.
    const int corners[][2] = {{0, 0}, {0, 14}, {14, 0}};
    for (const auto& [top, left] : corners) {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
                const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
                EXPECT_EQ(m.dark(top + r, left + c), ring || core) << top + r << "," << left + c;
            }
    }
    EXPECT_FALSE(m.dark(7, 7));
    EXPECT_FALSE(m.dark(7, 13));
    EXPECT_FALSE(m.dark(13, 7));
    // The timing row between the top finders alternates, dark first.
    for (int c = 8; c <= 12; ++c) EXPECT_EQ(m.dark(6, c), c % 2 == 0) << c;
    // The dark module beside the lower finder.
    EXPECT_TRUE(m.dark(13, 8));
}

}  // namespace
