#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <variant>

namespace fb {

// An exact scaled integer: value * 10^scale (scale <= 0), as NUMERIC and
// DECIMAL columns hold it.
struct Decimal {
    int64_t value = 0;
    int scale = 0;
    double toDouble() const;
    // Same number at another scale, rounded half away from zero when digits
    // are dropped.
    Decimal rescaled(int newScale) const;
    friend bool operator==(const Decimal& a, const Decimal& b) {
        return a.rescaled(std::min(a.scale, b.scale)).value == b.rescaled(std::min(a.scale, b.scale)).value;
    }
};

enum class FieldType {
    Unknown,
    String,     // CHAR, VARCHAR
    Smallint,
    Integer,
    BigInt,
    Numeric,    // scaled integer with scale < 0
    Float,      // FLOAT, DOUBLE PRECISION
    Date,
    Time,
    Timestamp,
    Memo,       // BLOB SUB_TYPE TEXT
    Blob,       // binary BLOB
    Boolean,
    Bytes,      // CHAR/VARCHAR in OCTETS
};

// One value of a row or a parameter. Null is the empty state.
class Value {
public:
    using Storage = std::variant<std::monostate, int64_t, Decimal, double, QString, QDate, QTime, QDateTime, QByteArray,
                                 bool>;
    Value() = default;
    Value(const Storage& s) : v_(s) {}
    Value(Storage&& s) : v_(std::move(s)) {}
    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    const Storage& storage() const { return v_; }
    Storage& storage() { return v_; }

    // Conversions in the forms the rest of the program relies on; see
    // Field for their rules.
    QString toString() const;
    int64_t toInt64() const;   // raises fb::Error when not convertible
    double toDouble() const;   // raises fb::Error when not convertible
    Decimal toDecimal(int scale) const;
    QDate toDate() const;
    QTime toTime() const;
    QDateTime toDateTime() const;
    // A text as its Windows code page bytes, a character the code page
    // lacks as "?": a writer of a binary field refuses such a text before
    // it gets here (fb::Table, desktop::Table).
    QByteArray toBytes() const;
    bool toBool() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    Storage v_;
};

}  // namespace fb
