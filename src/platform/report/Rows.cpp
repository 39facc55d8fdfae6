/*
 * Turns a list of values or a query into numbered rows whose values are looked up by column name.
 * One index from upper-cased name to position is built for a list, or for each pass over a query,
 * and its rows share it, so a row carries only its own values and number. A list source keeps its
 * values from construction on, while a query source reads nothing until its rows are asked for.
 */
#include "report/Rows.h"

#include "fb/Query.h"

namespace report {

namespace {

// Static, so the reference that Row::value returns for a missing column stays valid after the
// call.
const fb::Value& nullValue() {
    static const fb::Value v;
    return v;
}

// The first of two names that differ only in case wins: "ID", "NAME", "id" give ID 0 and NAME 1,
// and the third column cannot be reached by name.
std::shared_ptr<QHash<QString, int>> columnIndex(const QStringList& columns) {
    auto index = std::make_shared<QHash<QString, int>>();
    for (int i = 0; i < columns.size(); ++i)
        if (!index->contains(columns[i].toUpper())) index->insert(columns[i].toUpper(), i);
    return index;
}

class ListRows : public RowSource {
public:
    ListRows(const QStringList& columns, std::vector<std::vector<fb::Value>> rows)
        : columns_(columnIndex(columns)), rows_(std::move(rows)) {}
    std::vector<Row> rows() override {
        std::vector<Row> out;
        out.reserve(rows_.size());
        int n = 0;
        // The values are copied, not moved, so the source can be read again.
        for (auto& values : rows_) out.emplace_back(columns_, values, ++n);
        return out;
    }

private:
    std::shared_ptr<const QHash<QString, int>> columns_;
    std::vector<std::vector<fb::Value>> rows_;
};

class QueryRows : public RowSource {
public:
    explicit QueryRows(fb::Query& q) : q_(q) {}
    std::vector<Row> rows() override {
        std::vector<Row> out;
        forEach([&out](Row&& r) { out.push_back(std::move(r)); });
        return out;
    }
    void forEach(const std::function<void(Row&&)>& row) override {
        if (!q_.Active()) return;
        auto columns = columnIndex(q_.FieldNames());
        const int count = q_.FieldCount();
        int n = 0;
        // One pass in forward-only mode: the caller's query (often a grid's)
        // does not fetch and keep rows for the report, and keeps its row; a
        // forward-only query gives its rows from the current one on and is
        // left at its end.
        fb::ForEachRow(q_, [&](const fb::Query& r) {
            std::vector<fb::Value> values;
            values.reserve(size_t(count));
            for (int c = 0; c < count; ++c) values.push_back(r.Fields(c).value());
            row(Row(columns, std::move(values), ++n));
        });
    }

private:
    // Not owned: the query must outlive this source.
    fb::Query& q_;
};

}  // namespace

bool Row::has(const QString& column) const { return columns_ && columns_->contains(column.toUpper()); }

const fb::Value& Row::value(const QString& column) const {
    if (!columns_) return nullValue();
    const auto it = columns_->constFind(column.toUpper());
    // A row may hold fewer values than there are columns: with three names and two values the
    // third column reads as null, though has() still finds it.
    if (it == columns_->constEnd() || size_t(*it) >= values_.size()) return nullValue();
    return values_[size_t(*it)];
}

std::unique_ptr<RowSource> QuerySource(fb::Query& query) { return std::make_unique<QueryRows>(query); }

std::unique_ptr<RowSource> ListSource(const QStringList& columns, std::vector<std::vector<fb::Value>> rows) {
    return std::make_unique<ListRows>(columns, std::move(rows));
}

std::unique_ptr<RowSource> RecordSource(const QStringList& columns, std::vector<fb::Value> values) {
    std::vector<std::vector<fb::Value>> rows;
    rows.push_back(std::move(values));
    return std::make_unique<ListRows>(columns, std::move(rows));
}

std::unique_ptr<RowSource> NoRows() { return std::make_unique<ListRows>(QStringList{}, std::vector<std::vector<fb::Value>>{}); }

}  // namespace report
