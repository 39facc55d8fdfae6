#pragma once

// The lines of a file as an editor shows them, to check a reader against:
// CR LF, LF CR, a lone CR and a lone LF each end one line, and a last line
// without an end is a line too (an empty file has none). A byte-order mark
// opening the file is no part of its first line. The lines are the bytes as
// they are: a reader handing out UTF-8 lines in Windows-1252 is checked
// against LinhasEmCp1252.

#include "text/Cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUtf8StringView>

inline QList<QByteArray> LinhasDosBytes(const QByteArray& b) {
    QList<QByteArray> r;
    qsizetype inicio = b.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] != '\r' && b[i] != '\n') continue;
        r << b.mid(inicio, i - inicio);
        if (i + 1 < b.size() && b[i + 1] == (b[i] == '\r' ? '\n' : '\r')) ++i;
        inicio = i + 1;
    }
    if (inicio < b.size()) r << b.mid(inicio);
    return r;
}

// The same lines as the program's reading hands them out: a line holding
// bytes above 127 that are valid UTF-8 in Windows-1252, '?' for a character
// the code page cannot hold.
inline QList<QByteArray> LinhasEmCp1252(const QByteArray& b) {
    QList<QByteArray> r = LinhasDosBytes(b);
    for (QByteArray& l : r) {
        bool alto = false;
        for (char c : l) alto = alto || static_cast<unsigned char>(c) > 127;
        if (!alto || !QUtf8StringView(l).isValidUtf8()) continue;
        const QString s = QString::fromUtf8(l);
        QByteArray cp;
        for (qsizetype i = 0; i < s.size(); ++i) {
            char32_t ch = s.at(i).unicode();
            if (s.at(i).isHighSurrogate() && i + 1 < s.size()) {
                ch = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
                ++i;
            }
            const int byte = text::Cp1252::byteOf(ch);
            cp += byte < 0 ? '?' : char(byte);
        }
        l = cp;
    }
    return r;
}

// Whether the program's reading takes the line for UTF-8: it holds bytes
// above 127 and they are valid UTF-8. A text in Windows-1252 can be that
// too ("Ã©"), and is then read as the UTF-8 it spells.
inline bool LinhaEmUtf8(const QByteArray& l) {
    bool alto = false;
    for (char c : l) alto = alto || static_cast<unsigned char>(c) > 127;
    return alto && QUtf8StringView(l).isValidUtf8();
}

// The line as a reader decoding its UTF-8 lines itself sees it: a mark
// opening a UTF-8 line (two files joined) is no part of its text.
inline QByteArray SemMarcaNaLinhaUtf8(const QByteArray& l) {
    return l.startsWith("\xEF\xBB\xBF") && LinhaEmUtf8(l) ? l.mid(3) : l;
}
