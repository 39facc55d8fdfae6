#pragma once

// The rows a report prints. A row source hands the generator every row once,
// in order, as a snapshot (column names and values); the generator never
// changes the data behind it.

#include "fb/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace fb {
class Query;
}

namespace report {

class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QHash<QString, int>> columns, std::vector<fb::Value> values, int number)
        : columns_(std::move(columns)), values_(std::move(values)), number_(number) {}

    // Column names are matched without regard to case, as a dataset does.
    bool has(const QString& column) const;
    // Null when the row lacks the column.
    const fb::Value& value(const QString& column) const;
    // The column's own text form ("" for null or a missing column).
    QString text(const QString& column) const { return value(column).toString(); }
    // 1-based position in the source; 0 for the empty row (no rows at all).
    int number() const { return number_; }
    bool empty() const { return number_ == 0; }

private:
    std::shared_ptr<const QHash<QString, int>> columns_;
    std::vector<fb::Value> values_;
    int number_ = 0;
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual std::vector<Row> rows() = 0;
    // The same rows handed one at a time, in order, none kept: a long
    // source read this way costs the memory of one row. Raising from `row`
    // stops the reading.
    virtual void forEach(const std::function<void(Row&&)>& row) {
        for (Row& r : rows()) row(std::move(r));
    }
};

// A query: its visible rows from the first to the last, read in one
// forward-only pass (fb::ForEachRow). The caller's current row is the
// current row again afterwards; a closed query gives no rows. A
// forward-only query gives its rows from the current one on and is left at
// its end.
std::unique_ptr<RowSource> QuerySource(fb::Query& query);
// A list of items, one row each.
std::unique_ptr<RowSource> ListSource(const QStringList& columns, std::vector<std::vector<fb::Value>> rows);
// One record as a single row.
std::unique_ptr<RowSource> RecordSource(const QStringList& columns, std::vector<fb::Value> values);
// No rows: headers, footers and the summary still print.
std::unique_ptr<RowSource> NoRows();

}  // namespace report
