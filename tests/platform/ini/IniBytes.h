#pragma once

// The bytes of a settings file, as the tests read and write them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace initeste {

// The whole file; "<missing>" when there is none.
inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace initeste
