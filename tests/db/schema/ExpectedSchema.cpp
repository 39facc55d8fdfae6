/*
 * Turns expectation files and a live database catalogue into the same Table form and reports where
 * the two differ. Read parses the files into a map keyed by table name, which Compare checks
 * against the database, building each live table through FromCatalogue. Columns are matched as
 * whole strings by position, so the text FromCatalogue builds and the text in the files must agree
 * in spelling, spacing and order of parts.
 */
#include "ExpectedSchema.h"

#include "fb/Catalog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <stdexcept>

namespace expectedschema {

QMap<QString, Table> Read(const QStringList& files) {
    QMap<QString, Table> out;
    // Key columns are joined by commas without spaces, since \S+ stops at a blank: "TABLE T_DIST
    // PK=ORIGEM,DESTINO GEN=N" gives pk "ORIGEM,DESTINO" and gen false.
    static const QRegularExpression head(QStringLiteral("^TABLE (\\S+) PK=(\\S+) GEN=([YN])$"));
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error(("cannot read " + file).toStdString());
        QTextStream in(&f);
        // Reset for each file, so a file cannot add columns to the last table of the file before
        // it.
        Table* cur = nullptr;
        int lineNo = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            ++lineNo;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            const auto m = head.match(line);
            if (m.hasMatch()) {
                const QString name = m.captured(1);
                // The map spans all the files, so a table repeated in a second file is refused
                // too.
                if (out.contains(name)) throw std::runtime_error(("table given twice: " + name).toStdString());
                Table t;
                t.name = name;
                t.pk = m.captured(2);
                t.gen = m.captured(3) == QLatin1String("Y");
                // Points at the entry inside the map, not at the local t, so the column lines that
                // follow are stored in the result.
                cur = &out.insert(name, t).value();
            } else if (line.startsWith(QLatin1String("TABLE"))) {
                throw std::runtime_error(QStringLiteral("%1:%2: bad TABLE line").arg(file).arg(lineNo).toStdString());
            } else {
                if (!cur) throw std::runtime_error(QStringLiteral("%1:%2: column outside a table").arg(file).arg(lineNo).toStdString());
                // Runs of blanks shrink to one, so files may align their columns and still match
                // the single-spaced catalogue text.
                cur->columns << line.simplified();
            }
        }
    }
    return out;
}

Table FromCatalogue(fb::Database& db, const QString& table) {
    Table t;
    t.name = table;
    const QStringList pk = fb::catalog::PrimaryKey(db, table);
    // A table without a key gets "-", because the header pattern needs some text after PK=.
    t.pk = pk.isEmpty() ? QStringLiteral("-") : pk.join(QLatin1Char(','));
    t.gen = fb::catalog::GeneratorExists(db, QStringLiteral("GEN_") + table);
    static const QRegularExpression defaultWord(QStringLiteral("^DEFAULT\\s+"), QRegularExpression::CaseInsensitiveOption);
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, table)) {
        // The optional parts follow in a fixed order: DOMAIN, COLLATE, CHARSET, DEFAULT.
        QString line = c.name + QLatin1Char(' ') + c.sqlType() + (c.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOTNULL"));
        if (!c.domain.isEmpty()) line += QStringLiteral(" DOMAIN=") + c.domain;
        // A collation named like its character set is left out, so an expectation that spells it
        // out would differ.
        if (!c.collation.isEmpty() && c.collation != c.charset) line += QStringLiteral(" COLLATE=") + c.collation;
        if (!c.charset.isEmpty() && c.charset != QLatin1String("WIN1252") && c.charset != QLatin1String("NONE") &&
            c.charset != QLatin1String("OCTETS"))
            line += QStringLiteral(" CHARSET=") + c.charset;
        if (!c.defaultSource.isEmpty()) {
            QString d = c.defaultSource.trimmed();
            // Trimming first lets the anchored pattern match: "DEFAULT 'S'" becomes 'S' and the
            // line ends in DEFAULT='S'.
            d.remove(defaultWord);
            line += QStringLiteral(" DEFAULT=") + d;
        }
        t.columns << line;
    }
    return t;
}

QStringList Compare(fb::Database& db, const QMap<QString, Table>& expected) {
    QStringList diffs;
    const QStringList live = fb::catalog::TableNames(db);
    const QSet<QString> liveSet(live.begin(), live.end());
    for (const QString& n : live)
        if (!expected.contains(n)) diffs << QStringLiteral("unexpected table %1").arg(n);
    const QStringList gens = fb::catalog::GeneratorNames(db);
    const QStringList procs = fb::catalog::ProcedureNames(db);
    const QSet<QString> genSet(gens.begin(), gens.end());
    const QSet<QString> procSet(procs.begin(), procs.end());
    for (const Table& e : expected) {
        if (!liveSet.contains(e.name)) {
            diffs << QStringLiteral("missing table %1").arg(e.name);
            // A missing table yields one difference, not one more for its key and each column.
            continue;
        }
        const Table l = FromCatalogue(db, e.name);
        if (l.pk != e.pk) diffs << QStringLiteral("%1: primary key %2, expected %3").arg(e.name, l.pk, e.pk);
        const bool hasGen = genSet.contains(QStringLiteral("GEN_") + e.name);
        const bool hasProc = procSet.contains(QStringLiteral("PROC_GEN_") + e.name);
        // Generator and procedure go together: with GEN=Y both must exist, with GEN=N neither, so
        // finding just one is always reported.
        if (hasGen != e.gen || hasProc != e.gen)
            diffs << QStringLiteral("%1: generator %2, procedure %3, expected %4")
                         .arg(e.name, hasGen ? "yes" : "no", hasProc ? "yes" : "no", e.gen ? "both" : "neither");
        // Runs to the longer list: with three live columns and two expected, the third is reported
        // as expected "(none)".
        const qsizetype n = std::max(l.columns.size(), e.columns.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QString got = i < l.columns.size() ? l.columns[i] : QStringLiteral("(none)");
            const QString want = i < e.columns.size() ? e.columns[i] : QStringLiteral("(none)");
            if (got != want) diffs << QStringLiteral("%1 column %2: got \"%3\", expected \"%4\"").arg(e.name).arg(i + 1).arg(got, want);
        }
    }
    return diffs;
}

}  // namespace expectedschema
