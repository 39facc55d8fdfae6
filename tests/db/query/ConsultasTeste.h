#pragma once

// What the tests of both query modules read their results with: rows as
// texts, the text of a raised failure, and a pool with every pair taken.

#include "common/QueryPool.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace consultateste {

// Each row as its columns' texts joined by '|'.
inline QStringList Linhas(ui::DataSource* ds, const QStringList& campos) {
    QStringList r;
    fb::Query& q = *ds->DataSet();
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (const QString& c : campos) l << q.FieldByName(c).AsString();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

// The text of the failure f raises, marked by its kind when it is not a
// query module's; "<nada lançado>" when it raises nothing.
template <class F>
QString Erro(F f) {
    try {
        f();
    } catch (const consulta::ErroConsulta& e) {
        return e.message();
    } catch (const fb::Error& e) {
        return QStringLiteral("<fb> ") + e.message();
    } catch (const std::exception& e) {
        return QStringLiteral("<outra> ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nada lançado>");
}

// Takes every free pair of a pool.
inline std::vector<fb::Query*> Ocupa(consulta::QueryPool& pool) {
    std::vector<fb::Query*> r;
    for (int i = 1; i <= pool.Quantidade(); ++i) {
        fb::Query* q = pool.qr(i);
        if (q->Active()) continue;
        q->SQL().clear();
        q->SQL() << QStringLiteral("SELECT 1 FROM RDB$DATABASE");
        q->Open();
        r.push_back(q);
    }
    return r;
}

}  // namespace consultateste
