#include "fb/ColumnNames.h"

#include <QSet>

namespace fb {

QStringList uniqueColumnNames(const QStringList& names) {
    // Every name the statement gives is taken from the start, so a later
    // occurrence never takes the name of a column that comes after it.
    QSet<QString> taken;
    for (const QString& n : names) taken.insert(n.toUpper());
    QSet<QString> seen;
    QStringList out;
    out.reserve(names.size());
    for (const QString& n : names) {
        const QString key = n.toUpper();
        if (!seen.contains(key)) {
            seen.insert(key);
            out << n;
            continue;
        }
        for (int i = 1;; ++i) {
            const QString candidate = n + QString::number(i);
            if (!taken.contains(candidate.toUpper())) {
                taken.insert(candidate.toUpper());
                out << candidate;
                break;
            }
        }
    }
    return out;
}

void nameRepeatedColumns(std::vector<FieldDef>& defs) {
    QStringList names;
    for (const FieldDef& d : defs) names << d.name;
    const QStringList unique = uniqueColumnNames(names);
    for (size_t i = 0; i < defs.size(); ++i) defs[i].name = unique.at(qsizetype(i));
}

}  // namespace fb
