#pragma once

// One generation of a layout over a row source: the bands are laid out page by
// page and the totals are summed from the rows' exact values. Everything a
// report prints, on the preview, a printer or a PDF file, comes from the
// document this gives.

#include "report/Document.h"
#include "report/Layout.h"
#include "report/Rows.h"

#include <QHash>
#include <QRectF>

#include <memory>
#include <stdexcept>
#include <vector>

namespace report {

// Stops a generation (a value that a total cannot add, a total that the
// layout does not declare); the message names the column and the row.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a handler or a band condition sees while an element prints.
class PrintContext {
public:
    PrintContext(const Row& row, int page, const QHash<QString, fb::Decimal>& totals,
                 QStringList* diagnostics = nullptr, bool lastPage = false)
        : row_(row), page_(page), totals_(totals), diagnostics_(diagnostics), lastPage_(lastPage) {}
    // The row being printed; a group footer sees its group's last row, the
    // summary the last row, a band of a source without rows the empty row.
    const Row& row() const { return row_; }
    QString text(const QString& column) const { return row_.text(column); }
    const fb::Value& value(const QString& column) const { return row_.value(column); }
    int pageNumber() const { return page_; }
    // True once every row has printed: what prints then (the summary and
    // the last page's footer) is on the last page.
    bool lastPage() const { return lastPage_; }
    // The current value of a declared total; Error when it is not declared.
    fb::Decimal total(const QString& name) const;
    // Lists what a handler could not print as it should in the document's
    // diagnostics (once per text), instead of stopping or asking anyone.
    void note(const QString& text) const;

private:
    const Row& row_;
    int page_;
    const QHash<QString, fb::Decimal>& totals_;
    QStringList* diagnostics_;
    bool lastPage_;
};

// What the placement of a page's own element sees once the page is
// complete: its number and where its named bands printed.
class PageContext {
public:
    struct Landed {
        QString band;
        QRectF rect;  // mm from the printable area's corner, across its width
    };
    PageContext(int page, const std::vector<Landed>& bands) : page_(page), bands_(bands) {}
    int pageNumber() const { return page_; }
    // The named bands in the order they printed; a band that flows over
    // pages lands on each with the piece it printed there.
    const std::vector<Landed>& bands() const { return bands_; }
    // Where the band of that name first printed on the page; a null rect
    // when it did not print there.
    QRectF band(const QString& name) const;

private:
    int page_;
    const std::vector<Landed>& bands_;
};

// A number a total can add: null and an empty text add nothing (false);
// whole numbers, exact decimals, floating values and texts in the decimal
// comma form are numbers; anything else raises Error naming the column and
// the row.
bool AmountOf(const fb::Value& v, const QString& column, int row, fb::Decimal& out);
// a + b without loss, at the finer of the two scales.
fb::Decimal AddExact(fb::Decimal a, fb::Decimal b);

Document Generate(const Layout& layout, RowSource& source);

class PageStore;
// The same generation with its pages put in the store (a new one when none
// is given) as each is laid out, and the rows read one at a time: the
// document's pages are the store's, and the generation holds one page and
// one row at a time, whatever their number. Given a store that already
// holds pages, the new ones follow them, numbered on their own.
Document GenerateStored(const Layout& layout, RowSource& source, std::shared_ptr<PageStore> store = nullptr);

// The width in mm of a single-line text in the font, as the layouts measure
// it (the unhinted fonts of MakeFont).
double TextWidth(const FontSpec& font, const QString& text);

}  // namespace report
