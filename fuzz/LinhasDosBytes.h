#pragma once

// The lines of a file as an editor shows them, to check a reader against:
// CR LF, LF CR, a lone CR and a lone LF each end one line, and a last line
// without an end is a line too (an empty file has none).

#include <QByteArray>
#include <QList>

inline QList<QByteArray> LinhasDosBytes(const QByteArray& b) {
    QList<QByteArray> r;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] != '\r' && b[i] != '\n') continue;
        r << b.mid(inicio, i - inicio);
        if (i + 1 < b.size() && b[i + 1] == (b[i] == '\r' ? '\n' : '\r')) ++i;
        inicio = i + 1;
    }
    if (inicio < b.size()) r << b.mid(inicio);
    return r;
}
