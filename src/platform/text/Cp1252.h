#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace text {

// The Windows-1252 code page. Qt 6 has no codec for it, and Latin-1 is not a
// substitute: bytes 0x80-0x9F hold the euro sign, typographic quotes, dashes
// and a few letters.
class Cp1252 {
public:
    // Characters that the code page cannot hold become '?'; *replaced (when
    // given) receives how many were replaced, so that callers taking outside
    // data can report it.
    static QByteArray encode(const QString& s, int* replaced = nullptr);
    static QString decode(const QByteArray& bytes);
    static QString decode(const char* data, qsizetype size);
    // True when every character of s has a cp1252 byte; nothing is copied.
    static bool canEncode(QStringView s);
    // The characters of s that the code page cannot hold, each once, in the
    // order they first appear ("Ω✓" for "Ω ✓ Ω"); empty when there is none.
    static QString unencodable(const QString& s);
    // The same characters as a warning lists them: each between double
    // quotes, separated by ", " ("\"Ω\", \"✓\""); empty when there is none.
    static QString unencodableQuoted(const QString& s);
    // The cp1252 byte of one character, or -1 when it has none.
    static int byteOf(char32_t ch);
    // True when the bytes hold some above 127 and are valid UTF-8 as a
    // whole: a text written in UTF-8 where this code page was expected.
    // Pure ASCII reads the same either way and gives false.
    static bool writtenInUtf8(const QByteArray& bytes);
};

}  // namespace text
