#pragma once

#include "fb/Database.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Expected table layouts in the text form of tests/fixtures/schema/FORMAT.txt,
// and the same form built from a live database catalogue, so that a test can
// compare the two line by line.
namespace expectedschema {

struct Table {
    QString name;
    QString pk;   // "CODIGO", "A,B" or "-"
    bool gen = false;
    QStringList columns;  // one line per column, in order
};

// Reads one or more expectation files; raises std::runtime_error on a
// malformed line or a table given twice.
QMap<QString, Table> Read(const QStringList& files);

// The table as the catalogue shows it, in the same form.
Table FromCatalogue(fb::Database& db, const QString& table);

// Differences between expected and live tables (empty when they agree),
// one text per difference: missing or extra tables, key, generator and
// procedure, column lines.
QStringList Compare(fb::Database& db, const QMap<QString, Table>& expected);

}  // namespace expectedschema
