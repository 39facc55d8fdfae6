#pragma once
// The visible rows of a buffered query: buffer row numbers, ascending. While
// every row fetched is visible (no filter dropped one, none was removed) the
// list is only its count, so a result of millions of rows costs nothing a
// row here; the first gap makes it a real list. Internal to fb/.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace fb::detail {

class RowList {
public:
    size_t size() const { return whole_ ? count_ : rows_.size(); }
    bool empty() const { return size() == 0; }
    int operator[](size_t i) const { return whole_ ? int(i) : rows_[i]; }
    int at(size_t i) const {
        if (i >= size()) throw std::out_of_range("RowList::at");
        return (*this)[i];
    }
    void clear() {
        rows_.clear();
        count_ = 0;
        whole_ = true;
    }
    void push_back(int row) {
        if (whole_ && size_t(row) == count_) {
            ++count_;
            return;
        }
        split();
        rows_.push_back(row);
    }
    // The place of the first row not below `row`, size() when none is.
    size_t lowerBound(int row) const {
        if (whole_) return row < 0 ? 0 : std::min(size_t(row), count_);
        return size_t(std::lower_bound(rows_.begin(), rows_.end(), row) - rows_.begin());
    }
    void erase(size_t i) {
        if (i >= size()) return;
        split();
        rows_.erase(rows_.begin() + std::ptrdiff_t(i));
    }
    // Bytes taken by the list.
    size_t bytes() const { return rows_.capacity() * sizeof(int); }

private:
    void split() {
        if (!whole_) return;
        rows_.resize(count_);
        for (size_t i = 0; i < count_; ++i) rows_[i] = int(i);
        whole_ = false;
    }
    std::vector<int> rows_;
    size_t count_ = 0;
    bool whole_ = true;
};

}  // namespace fb::detail
