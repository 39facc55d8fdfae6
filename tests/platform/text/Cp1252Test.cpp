// The Windows code page at its edges, byte by byte: where it departs from
// Latin-1 (0x80-0x9F), the five bytes it leaves without a character, the top
// of the page, and characters it cannot hold.

#include <gtest/gtest.h>

#include "text/Cp1252.h"

using text::Cp1252;

namespace {

struct Par {
    unsigned char byte;
    char32_t ch;
    const char* nome;
};

// Worked out from the code page's table, one entry each.
const Par kPares[] = {
    {0x00, 0x0000, "NUL"},
    {0x7F, 0x007F, "DEL"},
    {0x80, 0x20AC, "euro sign"},
    {0x82, 0x201A, "low single quote"},
    {0x85, 0x2026, "ellipsis"},
    {0x8A, 0x0160, "S caron"},
    {0x91, 0x2018, "left single quote"},
    {0x92, 0x2019, "right single quote"},
    {0x93, 0x201C, "left double quote"},
    {0x94, 0x201D, "right double quote"},
    {0x96, 0x2013, "en dash"},
    {0x97, 0x2014, "em dash"},
    {0x9F, 0x0178, "Y diaeresis"},
    {0xA0, 0x00A0, "no-break space"},
    {0xC7, 0x00C7, "C cedilla"},
    {0xE3, 0x00E3, "a tilde"},
    {0xFF, 0x00FF, "y diaeresis"},
    // The five bytes without a character stand for the control of the same
    // value, both ways, so that no byte is lost on a round trip.
    {0x81, 0x0081, "undefined 0x81"},
    {0x8D, 0x008D, "undefined 0x8D"},
    {0x8F, 0x008F, "undefined 0x8F"},
    {0x90, 0x0090, "undefined 0x90"},
    {0x9D, 0x009D, "undefined 0x9D"},
};

QString de(char32_t ch) { return QString::fromUcs4(&ch, 1); }

}  // namespace

TEST(Cp1252Codec, EachEdgeByteDecodesToItsCharacterAndEncodesBack) {
    for (const Par& p : kPares) {
        const QByteArray b(1, char(p.byte));
        EXPECT_EQ(Cp1252::decode(b), de(p.ch)) << p.nome;
        int trocados = -1;
        EXPECT_EQ(Cp1252::encode(de(p.ch), &trocados), b) << p.nome;
        EXPECT_EQ(trocados, 0) << p.nome;
        EXPECT_EQ(Cp1252::byteOf(p.ch), int(p.byte)) << p.nome;
    }
    // In a run of text, the neighbours stay in place.
    EXPECT_EQ(Cp1252::decode(QByteArray("\x93" "A\xA0" "b\xFF\x94", 6)), QString::fromUtf8("“A\u00A0bÿ”"));
}

TEST(Cp1252Codec, EveryByteSurvivesARoundTrip) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    const QString texto = Cp1252::decode(todos);
    ASSERT_EQ(texto.size(), 256);
    int trocados = -1;
    EXPECT_EQ(Cp1252::encode(texto, &trocados), todos);
    EXPECT_EQ(trocados, 0);
    EXPECT_TRUE(Cp1252::canEncode(texto));
}

TEST(Cp1252Codec, CharactersThePageCannotHoldBecomeOneQuestionMarkEachAndAreCounted) {
    struct Caso {
        QString texto;
        QByteArray bytes;
        int trocados;
        const char* nome;
    };
    const Caso casos[] = {
        // The Latin-1 controls whose bytes cp1252 gives to other characters.
        {de(0x0080), "?", 1, "U+0080 (its byte is the euro sign)"},
        {de(0x0093), "?", 1, "U+0093 (its byte is a curly quote)"},
        {de(0x0100), "?", 1, "A macron, just past the page"},
        {de(0x2018) + de(0x1F600) + "x", "\x91?x", 1, "a character outside the BMP is one question mark"},
        {QString(QChar(0xD800)) + "a", "?a", 1, "a lone high surrogate"},
        {QString(QChar(0xDC00)), "?", 1, "a lone low surrogate"},
        {QString::fromUtf8("Ação €"), QByteArray("A\xE7\xE3o \x80"), 0, "Portuguese text and the euro"},
        {QStringLiteral("RUA DAS FLORES, 10\t#"), "RUA DAS FLORES, 10\t#", 0, "ASCII alone"},
        {QString(), QByteArray(), 0, "no text"},
        {QStringLiteral("AB") + de(0x0100), "AB?", 1, "ASCII, then a character the page cannot hold"},
    };
    for (const Caso& c : casos) {
        int trocados = -1;
        EXPECT_EQ(Cp1252::encode(c.texto, &trocados), c.bytes) << c.nome;
        EXPECT_EQ(trocados, c.trocados) << c.nome;
        EXPECT_EQ(Cp1252::canEncode(c.texto), c.trocados == 0) << c.nome;
    }
    EXPECT_EQ(Cp1252::byteOf(0x0080), -1);
    EXPECT_EQ(Cp1252::byteOf(0x0100), -1);
}

// The characters a text cannot hold, as a warning names them.
TEST(Cp1252Unencodable, NamesEachCharacterOutsideTheCodePageOnceInOrder) {
    const struct {
        const char* texto;
        const char* fora;
    } casos[] = {
        {"", ""},
        {"AÇÃO ÓRGÃO ü ß", ""},          // Latin-1 letters
        {"€ – — “” ‘’ • … ™ Š Ž Ÿ", ""},  // the code page's own 0x80-0x9F
        {"Ω", "Ω"},
        {"a Ω b ✓ c Ω ✓", "Ω✓"},          // once each, in order of appearance
        {"Őrző", "Őő"},                   // Hungarian double acute
        {"x 😀 y", "😀"},                 // outside the basic plane: one character, kept whole
    };
    for (const auto& c : casos)
        EXPECT_EQ(text::Cp1252::unencodable(QString::fromUtf8(c.texto)), QString::fromUtf8(c.fora)) << c.texto;
}

TEST(Cp1252Unencodable, QuotedListSeparatesTheCharactersWithCommas) {
    EXPECT_EQ(text::Cp1252::unencodableQuoted(QString::fromUtf8("ação")), QString());
    EXPECT_EQ(text::Cp1252::unencodableQuoted(QString::fromUtf8("Ω")), QString::fromUtf8("\"Ω\""));
    EXPECT_EQ(text::Cp1252::unencodableQuoted(QString::fromUtf8("a😀bΩ😀")), QString::fromUtf8("\"😀\", \"Ω\""));
}

// Which bytes are a text written in UTF-8 where the code page was expected.
TEST(Cp1252WrittenInUtf8, OnlyValidUtf8WithBytesAbove127Counts) {
    const struct {
        const char* nome;
        QByteArray bytes;
        bool utf8;
    } casos[] = {
        {"empty", QByteArray(), false},
        {"plain ASCII reads the same either way", QByteArray("ARROZ 5KG|10"), false},
        {"accents in UTF-8", QByteArray("A\xC3\x87\xC3\x9A" "CAR"), true},
        {"accents in the code page", QByteArray("A\xC7\xDA" "CAR"), false},
        {"a UTF-8 sequence cut at the end", QByteArray("A\xC3"), false},
        {"UTF-8 letters beside a code-page byte", QByteArray("\xC3\x87 \xE9"), false},
        {"a byte order mark alone", QByteArray("\xEF\xBB\xBF"), true},
    };
    for (const auto& c : casos) EXPECT_EQ(text::Cp1252::writtenInUtf8(c.bytes), c.utf8) << c.nome;
}
