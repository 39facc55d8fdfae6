#pragma once

// How a result names its columns when a statement gives one name more than
// once (joined tables sharing a column, a column list followed by a table's
// full list): every column stays in the result, in the statement's order;
// the first occurrence keeps the name and each later one becomes the name
// followed by the smallest number from 1 that no other column of the result
// carries. Names are compared without regard to case, as FieldByName does,
// so FieldByName of a repeated name finds its first occurrence.

#include "fb/Query.h"

#include <QStringList>

#include <vector>

namespace fb {

QStringList uniqueColumnNames(const QStringList& names);
// Renames the fields of a prepared statement by that rule.
void nameRepeatedColumns(std::vector<FieldDef>& defs);

}  // namespace fb
