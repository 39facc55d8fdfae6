#pragma once

// Small helpers for the report layer's tests: cell values, a money format
// and the texts of a generated page.

#include "report/Generator.h"
#include "text/BrFormat.h"

#include <QStringList>

namespace rt {

inline fb::Value S(const QString& s) { return fb::Value(fb::Value::Storage(s)); }
inline fb::Value N(int64_t i) { return fb::Value(fb::Value::Storage(i)); }
inline fb::Value D(int64_t scaled, int scale = -2) { return fb::Value(fb::Value::Storage(fb::Decimal{scaled, scale})); }
inline fb::Value Null() { return fb::Value(); }

inline QString money(fb::Decimal d) { return text::FormatFloat(QStringLiteral("#,##0.00"), d.value, d.scale); }

inline report::Formatter moneyFormat() {
    return [](const fb::Value& v) {
        fb::Decimal d;
        return report::AmountOf(v, QString(), 0, d) ? money(d) : QString();
    };
}

inline QStringList pageTexts(const report::Document& doc, int page) {
    QStringList out;
    for (const report::Item& it : doc.pages.at(size_t(page)).items)
        if (it.kind == report::Item::Kind::Text) out << it.text;
    return out;
}

// The first text item with this text, or nullptr.
inline const report::Item* findText(const report::Document& doc, int page, const QString& text) {
    for (const report::Item& it : doc.pages.at(size_t(page)).items)
        if (it.kind == report::Item::Kind::Text && it.text == text) return &it;
    return nullptr;
}

}  // namespace rt
