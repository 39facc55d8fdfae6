#pragma once

// Parts of a report with rows of their own (sub-reports), printed by a
// generation between the layout's detail rows and its summary.

#include "report/Generator.h"
#include "report/Layout.h"
#include "report/Rows.h"

#include <memory>
#include <vector>

namespace report {

// Its header bands print once before its rows, its detail bands in their
// order once per row, its footer bands once after the rows. Handlers and
// conditions of its bands see the part's own row (the headers its first,
// the footers its last, the empty row when it has none).
struct Section {
    std::shared_ptr<RowSource> rows;
    std::vector<Band> headers;
    std::vector<Band> details;
    std::vector<Band> footers;
};

// Generate with the parts after the detail rows and the group footers, in
// their order, before the summary.
Document Generate(const Layout& layout, RowSource& source, const std::vector<Section>& sections);

}  // namespace report
