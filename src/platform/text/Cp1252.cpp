/*
 * Converts between the UTF-16 of a QString and Windows-1252 bytes, keeping no state between calls.
 * Outside 0x80 to 0x9F a byte and its character share one number, so the kHigh table alone holds
 * the differences, read forward by decode and searched backward by byteOf. Encoding and the tests
 * for characters that do not fit join surrogate pairs before asking byteOf, so they agree on what
 * fits and take a pair as one character.
 */
#include "text/Cp1252.h"

#include <QUtf8StringView>

#include <array>

namespace text {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// decode as the C1 control of the same value (as Windows does).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// The search turns a table position back into its byte: U+20AC sits at 0 and gives 0x80. A zero
// entry accepts only its own control, so U+0081 gives 0x81, while U+0080 gives -1 because its
// place belongs to the euro sign.
int Cp1252::byteOf(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return int(ch);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == 0) {
            if (ch == char32_t(0x80 + i)) return 0x80 + i;
        } else if (kHigh[i] == ch) {
            return 0x80 + i;
        }
    }
    return -1;
}

QByteArray Cp1252::encode(const QString& s, int* replaced) {
    // A text of ASCII alone is its own bytes in the code page.
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    qsizetype ascii = 0;
    while (ascii < s.size() && u[ascii] < 0x80) ++ascii;
    if (ascii == s.size()) {
        if (replaced) *replaced = 0;
        return s.toLatin1();
    }
    QByteArray out;
    out.reserve(s.size());
    int bad = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t ch = s.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        // Half of a pair standing alone also comes here, has no byte and becomes one "?", as a
        // whole pair does.
        int b = byteOf(ch);
        if (b < 0) {
            out.append('?');
            ++bad;
        } else {
            out.append(char(b));
        }
    }
    if (replaced) *replaced = bad;
    return out;
}

QString Cp1252::decode(const char* data, qsizetype size) {
    QString out;
    out.resize(size);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Where char is signed, 0x80 would be negative without this cast and miss the range tested
        // below.
        auto b = static_cast<unsigned char>(data[i]);
        if (b >= 0x80 && b <= 0x9F) {
            char16_t c = kHigh[b - 0x80];
            dst[i] = QChar(c ? c : char16_t(b));
        } else {
            dst[i] = QChar(char16_t(b));
        }
    }
    return out;
}

QString Cp1252::unencodable(const QString& s) {
    // Most texts hold none: answered without building a string.
    if (canEncode(s)) return {};
    const QStringView v(s);
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        qsizetype n = 1;
        char32_t ch = v.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < v.size() && v.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(v.at(i), v.at(i + 1));
            n = 2;
        }
        if (byteOf(ch) < 0) {
            const QStringView c = v.sliced(i, n);
            // The result doubles as the record of what was already seen, so a repeated character
            // is skipped.
            if (!out.contains(c)) out += c;
        }
        i += n - 1;
    }
    return out;
}

QString Cp1252::unencodableQuoted(const QString& s) {
    const QString fora = unencodable(s);
    QString out;
    for (qsizetype k = 0; k < fora.size(); ++k) {
        // unencodable puts nothing between its characters, so pairs are told apart again here to
        // keep both halves inside one set of quotes.
        const qsizetype n = fora.at(k).isHighSurrogate() && k + 1 < fora.size() ? 2 : 1;
        if (!out.isEmpty()) out += QStringLiteral(", ");
        out += QLatin1Char('"') + fora.mid(k, n) + QLatin1Char('"');
        k += n - 1;
    }
    return out;
}

QString Cp1252::decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

bool Cp1252::canEncode(QStringView s) {
    // The same test as encode's, without building the bytes: most texts are
    // plain ASCII and are answered by the first loop alone.
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && p[i] < 0x80) ++i;
    for (; i < n; ++i) {
        char32_t ch = p[i];
        if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ch = QChar::surrogateToUcs4(char16_t(ch), p[i + 1]);
            ++i;
        }
        if (byteOf(ch) < 0) return false;
    }
    return true;
}

bool Cp1252::writtenInUtf8(const QByteArray& bytes) {
    bool alto = false;
    // ASCII is valid UTF-8 too, hence the search for a high byte first. An "é" stored as C3 A9
    // then passes; stored as E9 before a space it is not valid UTF-8 and gives false.
    for (char c : bytes)
        if (uchar(c) > 127) {
            alto = true;
            break;
        }
    return alto && QUtf8StringView(bytes).isValidUtf8();
}

}  // namespace text
