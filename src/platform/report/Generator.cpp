/*
 * Turns a layout and a stream of rows into pages of positioned items. For each row the group keys
 * are compared, footers and headers placed where they changed, then the detail. place() renders a
 * band into a Laid, in millimetres from the band's top, breaks the page if needed, adds the band's
 * sums to the totals and puts the items on the page at y_. Page numbers wait as patterns until the
 * page count is known, and are then filled into the pages, or go to the store along with their
 * page. Text is measured at one reference resolution, so positions do not depend on a device.
 */
#include "report/Generator.h"

#include "report/Barcode.h"
#include "report/PageStore.h"
#include "report/Sections.h"

#include "text/BrFormat.h"

#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace report {

fb::Decimal PrintContext::total(const QString& name) const {
    const auto it = totals_.constFind(name);
    if (it == totals_.constEnd()) throw Error("total não declarado no relatório: " + name.toStdString());
    return *it;
}

void PrintContext::note(const QString& text) const {
    if (diagnostics_ && !diagnostics_->contains(text)) diagnostics_->append(text);
}

// Gives the first piece that landed on the page under that name, so a band printed for many rows
// answers with its top one. A band that is not on this page gives a null rect, and behind() skips
// an element whose place function returns one.
QRectF PageContext::band(const QString& name) const {
    for (const Landed& l : bands_)
        if (l.band == name) return l.rect;
    return {};
}

// A scale is a power of ten, so the smaller one is the finer. 1.5 is {15, -1} and 2.25 is {225,
// -2}: both go to scale -2, and 150 + 225 gives {375, -2}, or 3.75, without rounding.
fb::Decimal AddExact(fb::Decimal a, fb::Decimal b) {
    const int s = std::min(a.scale, b.scale);
    return fb::Decimal{a.rescaled(s).value + b.rescaled(s).value, s};
}

// Turns a column value into an amount to sum. False means there is nothing to add (null or blank
// text); a value that is not a number throws with its column and row instead of being left out of
// a total.
bool AmountOf(const fb::Value& v, const QString& column, int row, fb::Decimal& out) {
    auto refuse = [&](const QString& shown) -> bool {
        throw Error(QStringLiteral("VALOR NÃO NUMÉRICO NA COLUNA %1, LINHA %2: \"%3\"")
                        .arg(column)
                        .arg(row)
                        .arg(shown)
                        .toStdString());
    };
    const auto& s = v.storage();
    if (std::holds_alternative<std::monostate>(s)) return false;
    if (auto i = std::get_if<int64_t>(&s)) {
        out = {*i, 0};
        return true;
    }
    if (auto d = std::get_if<fb::Decimal>(&s)) {
        out = *d;
        return true;
    }
    if (auto f = std::get_if<double>(&s)) {
        if (!std::isfinite(*f)) return refuse(v.toString());
        // A double is fixed at six decimals, so 0.1 becomes {100000, -6} and the sums that follow
        // collect no binary error.
        out = {std::llround(*f * 1e6), -6};
        return true;
    }
    if (auto t = std::get_if<QString>(&s)) {
        const QString x = t->trimmed();
        if (x.isEmpty()) return false;
        // Takes a decimal comma and no thousands separator: "-1234,50" gives 123450 and then
        // {-123450, -2}, while "1.234,50" is refused.
        static const QRegularExpression number(QStringLiteral("^([-+]?)(\\d+)(?:,(\\d+))?$"));
        const auto m = number.match(x);
        // Any 18 digits fit an int64_t; 19 might not, and are refused before the conversion.
        if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() > 18) return refuse(*t);
        const QString frac = m.captured(3);
        int64_t val = (m.captured(2) + frac).toLongLong();
        if (m.captured(1) == QLatin1String("-")) val = -val;
        out = {val, -int(frac.size())};
        return true;
    }
    return refuse(v.toString());
}

namespace {

constexpr double kRefDpi = 1200.0;
constexpr double kEps = 0.001;
// How far a one-line text may shrink to fit its element: to 60% of its
// size, and never below 5 points.
constexpr double kMinShrink = 0.6;
constexpr double kMinPoints = 5.0;

// Text metrics in millimetres, the same for every device (hinting off).
class Measure {
public:
    Measure() : ref_(1, 1, QImage::Format_ARGB32) {
        // The image is one pixel and is not painted on: it only carries the resolution, 1200 /
        // 0.0254 or 47244 dots per metre, to the font metrics.
        const int dpm = int(std::lround(kRefDpi / 0.0254));
        ref_.setDotsPerMeterX(dpm);
        ref_.setDotsPerMeterY(dpm);
    }
    double width(const FontSpec& f, const QString& s) { return metrics(f).horizontalAdvance(s) * 25.4 / kRefDpi; }
    double lineHeight(const FontSpec& f) { return metrics(f).lineSpacing() * 25.4 / kRefDpi; }
    double ascent(const FontSpec& f) { return metrics(f).ascent() * 25.4 / kRefDpi; }

private:
    // Metrics are made once per font and kept, since texts are measured through here again and
    // again. Colour is not in the key because it does not change a width.
    QFontMetricsF& metrics(const FontSpec& f) {
        const QString key = f.family + QLatin1Char('|') + QString::number(f.points) + QLatin1Char(f.bold ? 'b' : '-') +
                            QLatin1Char(f.italic ? 'i' : '-') + QLatin1Char(f.underline ? 'u' : '-');
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, std::make_unique<QFontMetricsF>(MakeFont(f), &ref_)).first;
        return *it->second;
    }
    QImage ref_;
    std::map<QString, std::unique_ptr<QFontMetricsF>> cache_;
};

// One run of text with its font, as rich text and wrapped text are made of.
struct Run {
    QString text;
    FontSpec font;
};
struct Paragraph {
    Align align = Align::Left;
    std::vector<Run> runs;
};

// Breaks at line feeds and drops the carriage return of a CRLF pair. An empty text still gives one
// paragraph with an empty run, which wrap() turns into one blank line.
std::vector<Paragraph> plainParagraphs(const QString& text, const FontSpec& font, Align align) {
    std::vector<Paragraph> out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString l = line;
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        out.push_back({align, {{l, font}}});
    }
    return out;
}

std::vector<Paragraph> richParagraphs(const QString& html, const FontSpec& base) {
    QTextDocument doc;
    doc.setHtml(html);
    std::vector<Paragraph> out;
    for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
        Paragraph p;
        const Qt::Alignment a = b.blockFormat().alignment();
        p.align = (a & Qt::AlignHCenter) ? Align::Center : (a & Qt::AlignRight) ? Align::Right : Align::Left;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid()) continue;
            const QTextCharFormat cf = fr.charFormat();
            // Starts from the element's font and changes only what the markup sets itself: weight,
            // italic, underline and size. Family and colour stay the element's.
            FontSpec f = base;
            if (cf.hasProperty(QTextFormat::FontWeight)) f.bold = cf.fontWeight() >= QFont::DemiBold;
            if (cf.hasProperty(QTextFormat::FontItalic)) f.italic = cf.fontItalic();
            if (cf.hasProperty(QTextFormat::FontUnderline) || cf.hasProperty(QTextFormat::TextUnderlineStyle))
                f.underline = cf.fontUnderline();
            if (cf.hasProperty(QTextFormat::FontPointSize) && cf.fontPointSize() > 0) f.points = cf.fontPointSize();
            // A line break inside a paragraph starts a new paragraph line.
            const QStringList pieces = fr.text().split(QChar::LineSeparator);
            for (int i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    out.push_back(p);
                    p.runs.clear();
                }
                if (!pieces[i].isEmpty()) p.runs.push_back({pieces[i], f});
            }
        }
        out.push_back(p);
    }
    return out;
}

// What one band gives for one row, in millimetres from the band's top.
struct Laid {
    struct Entry {
        Item item;
        int deferred = -1;  // index into the page-number patterns
        QString overflow;   // message when a single-line text is wider than its element
    };
    std::vector<Entry> entries;
    double height = 0;
    // Amounts read while rendering, each with the totals it goes into. They are only collected
    // here: place() adds them once the band has its final page.
    std::vector<std::pair<QStringList, fb::Decimal>> sums;
};

// One page-number pattern as rendered, its rect still relative to the band. DeferredAt says where
// on the pages it was put.
struct Deferred {
    QString pattern;
    QRectF rect;
    Align align;
    FontSpec font;
};

class Generator {
public:
    Generator(const Layout& layout, RowSource& source, const std::vector<Section>* sections = nullptr,
              std::shared_ptr<PageStore> store = nullptr)
        : layout_(layout), source_(source), sections_(sections), store_(std::move(store)) {
        for (const TotalDef& t : layout_.totals) {
            totals_.insert(t.name, fb::Decimal{0, 0});
            defs_.insert(t.name, t);
        }
    }

    Document run() {
        doc_.setup = layout_.page;
        doc_.title = layout_.name;
        content_ = layout_.page.content();
        growing_ = layout_.page.growWithContent;
        // A growing page never breaks and has no bottom to hold a footer.
        if (growing_) content_.setHeight(kGrowingHeight);
        footerHeight_ = layout_.pageFooter.enabled && !growing_ ? layout_.pageFooter.height : 0;
        if (store_) store_->beginGeneration();
        // Page 1 needs a row for the fields of its headers and title, so it starts when the first
        // row arrives, or after the loop with an empty row.
        const auto begin = [this](const Row& first) {
            startPage(first);
            place(layout_.title, first);
            if (layout_.columnHeader.enabled) place(layout_.columnHeader, first);
            // Under the title and the column headings page 1 is still empty:
            // a band that starts on a new page starts here.
            bodyTop_ = y_;
        };
        const int levels = int(layout_.groups.size());
        std::vector<QString> keys(static_cast<size_t>(levels));
        // The rows one at a time: only the one before is kept, for its
        // group footers.
        Row previous;
        size_t i = 0;
        source_.forEach([&](Row&& row) {
            if (i == 0) begin(row);
            // Becomes the outermost level whose key differs. With keys (A, x, 1) followed by (A,
            // y, 1) it is 1: footers 2 and 1 print for the previous row, then headers 1 and 2 for
            // this one, although the innermost key is the same.
            int changed = levels;
            for (int lev = 0; lev < levels; ++lev) {
                const QString k = groupKey(lev, row);
                if (i == 0 || k != keys[size_t(lev)]) {
                    changed = std::min(changed, lev);
                }
                keys[size_t(lev)] = k;
            }
            if (i == 0) changed = 0;
            // Innermost first, and before the new headers and detail: the footers still need the
            // old row and the totals without this one.
            if (i > 0)
                for (int lev = levels - 1; lev >= changed; --lev) groupFooter(lev, previous);
            for (int lev = changed; lev < levels; ++lev) place(layout_.groups[size_t(lev)].header, row);
            place(layout_.detail, row);
            previous = std::move(row);
            ++i;
        });
        const Row& current = previous;  // the last row, or the empty row when there was none
        if (i == 0) begin(current);
        // The loop closes a group only when a later row differs, so the groups still open are
        // closed here.
        if (i > 0)
            for (int lev = levels - 1; lev >= 0; --lev) groupFooter(lev, current);
        if (sections_)
            for (const Section& s : *sections_) section(s);
        // Set before the summary, so handlers and conditions from here on can tell that the rows
        // are over.
        finishing_ = true;
        place(layout_.summary, current);
        endPage(current, true);
        // Only now is the page count known. A stored run does not fill the numbers in here,
        // because its pages have left with their fields.
        if (!store_) resolveDeferred();
        if (growing_) {
            // The paper is cut below the lowest item or band, plus the margin: content down to 180
            // mm with a 5 mm margin gives 185 mm. This reads the page from doc_, so it must come
            // before storePage() takes it away.
            double bottom = y_;
            for (const Item& it : doc_.pages.back().items) bottom = std::max(bottom, std::max(it.rect.top(), it.rect.bottom()));
            doc_.setup.paper = Paper::Custom;
            doc_.setup.customSize = QSizeF(layout_.page.size().width(), bottom + layout_.page.bottom);
            // size() has already turned the width, so the custom paper is marked portrait, or it
            // would be turned a second time.
            doc_.setup.orientation = Orientation::Portrait;
            doc_.setup.growWithContent = false;
        }
        if (store_) {
            storePage();
            store_->endGeneration();
            doc_.store = store_;
        }
        return std::move(doc_);
    }

private:
    QString groupKey(int lev, const Row& row) {
        const Group& g = layout_.groups[size_t(lev)];
        if (g.key) {
            PrintContext ctx(row, pageNo_, totals_, &doc_.diagnostics, finishing_);
            return g.key(ctx);
        }
        if (!g.column.isEmpty() && !row.has(g.column)) missingColumn(g.column, QStringLiteral("grupo"));
        return row.text(g.column);
    }

    void groupFooter(int lev, const Row& last) {
        // The footer prints first, then the group totals of this level go back to zero; the other
        // order would print zeros.
        place(layout_.groups[size_t(lev)].footer, last);
        for (auto it = totals_.begin(); it != totals_.end(); ++it) {
            const TotalDef& d = defs_[it.key()];
            if (d.scope == Scope::Group && d.level == lev) *it = fb::Decimal{0, 0};
        }
    }

    // Headers and footers print even when there are no rows, with an empty row; otherwise headers
    // see the first row and footers the last.
    void section(const Section& s) {
        const std::vector<Row> rows = s.rows ? s.rows->rows() : std::vector<Row>{};
        const Row emptyRow;
        for (const Band& b : s.headers) place(b, rows.empty() ? emptyRow : rows.front());
        for (const Row& r : rows)
            for (const Band& b : s.details) place(b, r);
        for (const Band& b : s.footers) place(b, rows.empty() ? emptyRow : rows.back());
    }

    void missingColumn(const QString& column, const QString& element) {
        if (reportedColumns_.insert(column.toUpper()).second)
            doc_.diagnostics << QStringLiteral("coluna ausente: %1 (%2) imprime vazia").arg(column, element);
    }

    // The footer's room on the current page, or on any later one.
    double footerRoom(bool later) const {
        return layout_.pageFooterFirstPageOnly && (later || pageNo_ > 1) ? 0 : footerHeight_;
    }
    double bodyBottom() const { return content_.bottom() - footerRoom(false); }

    // A stored generation keeps one page: the one before goes to the store,
    // its page numbers waiting for the count.
    void storePage() {
        if (!store_ || doc_.pages.empty()) return;
        std::vector<PageNumberField> fields;
        for (const DeferredAt& d : deferredAt_) {
            const Deferred& def = deferred_[size_t(d.pattern)];
            // The rect moves to paper coordinates across, while the top is passed on its own: the
            // pattern's y plus the top its band was put at.
            fields.push_back({d.item, def.pattern, def.rect.translated(content_.left(), 0), def.rect.y() + d.top,
                              def.align, def.font});
        }
        // The indices point into the page that leaves now, and would address the wrong items on
        // the next one.
        deferredAt_.clear();
        store_->add(doc_.pages.back(), fields);
        doc_.pages.clear();
    }

    // Stores the finished page, then resets what belongs to a page: the named bands and the page
    // totals. On a page break endPage() has run before this, so the old footer has already printed
    // those totals.
    void startPage(const Row& row) {
        storePage();
        doc_.pages.emplace_back();
        ++pageNo_;
        landed_.clear();
        y_ = content_.top();
        for (auto it = totals_.begin(); it != totals_.end(); ++it)
            if (defs_[it.key()].scope == Scope::Page) *it = fb::Decimal{0, 0};
        // Headers are rendered and put directly, not through place(), which could break the page
        // again while it is starting.
        if (layout_.pageHeader.enabled && (pageNo_ > 1 || layout_.pageHeaderOnFirstPage)) {
            Laid l = render(layout_.pageHeader, row);
            put(l, y_, &layout_.pageHeader);
            y_ += l.height;
        }
        if (pageNo_ == 1 && layout_.firstPageHeader.enabled) {
            Laid l = render(layout_.firstPageHeader, row);
            put(l, y_, &layout_.firstPageHeader);
            y_ += l.height;
        }
        if (pageNo_ > 1 && layout_.columnHeader.enabled) {
            Laid l = render(layout_.columnHeader, row);
            put(l, y_, &layout_.columnHeader);
            y_ += l.height;
        }
        // While y_ is still here the body is empty; place() compares the two to avoid leaving a
        // blank page behind.
        bodyTop_ = y_;
    }

    void endPage(const Row& row, bool last) {
        // The footer goes first because the page's own elements may ask for its place among the
        // landed bands.
        footer(row, last);
        behind(row);
    }

    void footer(const Row& row, bool last) {
        if (!layout_.pageFooter.enabled || (layout_.pageFooterLastPageOnly && !last)) return;
        if (layout_.pageFooterFirstPageOnly && pageNo_ > 1) return;
        // A summary that moves on to a new page leaves a footer behind that
        // is not the last page's.
        const bool finishing = finishing_;
        // The footer is rendered with the flag as its own page sees it, and the flag then goes
        // back for the summary still to come.
        finishing_ = last;
        Laid l = render(layout_.pageFooter, row);
        finishing_ = finishing;
        if (l.height <= 0) return;
        if (growing_) {
            put(l, y_, &layout_.pageFooter);
            y_ += l.height;
            return;
        }
        // Stands on the bottom of the content: with the bottom at 287 mm and a footer of 10 mm
        // that grew to 14, it starts at 273. If the body reaches lower, it starts right below the
        // body instead.
        put(l, std::max(y_, content_.bottom() - std::max(l.height, footerHeight_)), &layout_.pageFooter);
    }

    // The page's own elements, placed now that its bands are down, go in
    // front of its items so that everything else is drawn over them.
    void behind(const Row& row) {
        if (layout_.pageElements.empty()) return;
        const PageContext ctx(pageNo_, landed_);
        Band b;
        for (const PageElement& pe : layout_.pageElements) {
            Element e = pe.element;
            if (pe.place) {
                const QRectF r = pe.place(ctx);
                if (r.isNull()) continue;
                e.rect = r;
            }
            b.elements.push_back(std::move(e));
        }
        Laid l = render(b, row);
        if (l.entries.empty()) return;
        const int page = pageNo_ - 1;
        const int n = int(l.entries.size());
        // n items are about to go in front, so the indices of page numbers already on this page
        // move by n. The new ones are pushed after this loop, since they already count from the
        // front.
        for (DeferredAt& d : deferredAt_)
            if (d.page == page) d.item += n;
        std::vector<Item> items;
        for (auto& e : l.entries) {
            Item it = std::move(e.item);
            it.rect.translate(content_.topLeft());
            if (!it.clip.isEmpty()) it.clip.translate(content_.topLeft());
            if (e.deferred >= 0) deferredAt_.push_back({page, int(items.size()), e.deferred, content_.top()});
            if (!e.overflow.isEmpty()) doc_.diagnostics << e.overflow + QStringLiteral(" (página %1)").arg(pageNo_);
            items.push_back(std::move(it));
        }
        std::vector<Item>& all = doc_.pages.back().items;
        all.insert(all.begin(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }

    void newPage(const Row& row) {
        endPage(row, false);
        startPage(row);
    }

    // Lays out a band for a row and puts it on the page: a new page first
    // when asked, or when it does not fit and a fresh page would hold it;
    // what is taller than a page flows on, line by line.
    void place(const Band& band, const Row& row) {
        if (!band.enabled) return;
        {
            // The condition is judged before the page breaks below, so a band that does not print
            // cannot start a page.
            PrintContext ctx(row, pageNo_, totals_, &doc_.diagnostics, finishing_);
            if (band.printIf && !band.printIf(ctx)) return;
        }
        if (band.newPageOnFirstPage && pageNo_ == 1) newPage(row);
        else if (band.newPageBefore && y_ > bodyTop_ + kEps) newPage(row);
        Laid l = render(band, row);
        if (y_ + l.height > bodyBottom() + kEps) {
            const double fresh = bodyBottomFresh(row);
            if (y_ > bodyTop_ + kEps && (band.keepTogether && l.height <= fresh + kEps)) newPage(row);
        }
        while (y_ + l.height > bodyBottom() + kEps) {
            // The cut falls under the lowest text line that still fits. With 13 mm left and lines
            // ending at 4, 8, 12 and 16, cut is 12: three lines stay, and the fourth goes on at
            // the top of the next page.
            const double avail = bodyBottom() - y_;
            double cut = 0;
            for (const auto& e : l.entries)
                if (e.item.kind == Item::Kind::Text && e.item.rect.bottom() <= avail + kEps)
                    cut = std::max(cut, e.item.rect.bottom());
            // No line fits: move to a new page and try again, but only if this one already has
            // body content, or the same step would repeat for ever.
            if (cut <= kEps) {
                if (y_ > bodyTop_ + kEps) {
                    newPage(row);
                    continue;
                }
                break;  // nothing can be cut off: it prints whole, over the footer
            }
            Laid rest;
            Laid first;
            for (auto& e : l.entries) {
                // What begins above the cut stays, so a frame around the text is not split; what
                // begins at or below it moves up by the cut into the rest.
                if (e.item.rect.top() >= cut - kEps && !(e.item.kind == Item::Kind::Text && e.item.rect.bottom() <= cut + kEps)) {
                    e.item.rect.translate(0, -cut);
                    rest.entries.push_back(std::move(e));
                } else {
                    first.entries.push_back(std::move(e));
                }
            }
            first.height = cut;
            put(first, y_, &band);
            rest.height = l.height - cut;
            // The sums go with the rest, so a band cut into several pieces is added once, when its
            // last piece lands.
            rest.sums = std::move(l.sums);
            l = std::move(rest);
            newPage(row);
        }
        // Added after the last page break: a row that moved to page 2 counts in that page's
        // totals, not in the footer already printed on page 1. It also comes after render(), so a
        // total inside the band does not include the band's own amounts.
        for (const auto& [names, amount] : l.sums)
            for (const QString& n : names) totals_[n] = AddExact(totals_[n], amount);
        put(l, y_, &band);
        y_ += l.height;
    }

    // The body height a new page would offer to a band.
    double bodyBottomFresh(const Row& row) {
        // Renders the headers only to measure them; nothing is put on a page. The first page's
        // header is not counted, as a new page is never the first.
        double top = content_.top();
        if (layout_.pageHeader.enabled) top += render(layout_.pageHeader, row).height;
        if (layout_.columnHeader.enabled) top += render(layout_.columnHeader, row).height;
        return content_.bottom() - footerRoom(true) - top;
    }

    // A named band's place is kept for the page's own elements.
    void put(Laid& l, double top, const Band* band = nullptr) {
        if (band && !band->name.isEmpty())
            landed_.push_back({band->name, QRectF(0, top - content_.top(), content_.width(), l.height)});
        Page& page = doc_.pages.back();
        for (auto& e : l.entries) {
            Item it = e.item;
            it.rect.translate(content_.left(), top);
            if (!it.clip.isEmpty()) it.clip.translate(content_.left(), top);
            if (e.deferred >= 0) deferredAt_.push_back({pageNo_ - 1, int(page.items.size()), e.deferred, top});
            if (!e.overflow.isEmpty()) doc_.diagnostics << e.overflow + QStringLiteral(" (página %1)").arg(pageNo_);
            page.items.push_back(std::move(it));
        }
        // Only the entries go; callers still read l.height to move y_ down.
        l.entries.clear();
    }

    // Lays one line of text into its element; alignment is resolved here.
    Laid::Entry line(const QString& text, const FontSpec& font, const QRectF& r, double top, Align align) {
        Laid::Entry e;
        e.item.kind = Item::Kind::Text;
        e.item.text = text;
        e.item.font = font;
        const double w = measure_.width(font, text);
        // The rect gets the text's own width, not the element's: in an element at x 10 and 50 mm
        // wide, a text of 20 mm starts at 10, 25 or 40 for left, center and right.
        double x = r.x();
        if (align == Align::Center) x = r.x() + (r.width() - w) / 2;
        else if (align == Align::Right) x = r.right() - w;
        e.item.rect = QRectF(x, top, w, measure_.lineHeight(font));
        e.item.ascent = measure_.ascent(font);
        return e;
    }

    // One line of text that never loses a character: a text wider than its
    // element prints in a smaller font that fits, on the same baseline; only
    // when even the smallest font allowed is too wide does it print wider
    // than the element, and the document lists it.
    Laid::Entry fitted(const QString& text, const Element& el) {
        Laid::Entry e = line(text, el.font, el.rect, el.rect.y(), el.align);
        // A twentieth of a millimetre over is let pass, so a tiny difference in width does not
        // shrink the text.
        const double room = el.rect.width() + 0.05;
        if (e.item.rect.width() <= room) return e;
        const double smallest = std::max(kMinPoints, el.font.points * kMinShrink);
        // With 10 points, 60 mm of text and 45.05 mm of room, the search starts at 7.5 points.
        // Each step is rounded to whole tenths, so the size goes on to 7.4 without drifting.
        FontSpec f = el.font;
        // Widths grow with the size: start from the proportional size and
        // step down a tenth of a point until the text fits.
        f.points = std::floor(el.font.points * room / e.item.rect.width() * 10) / 10;
        while (f.points > smallest && measure_.width(f, text) > room) f.points = std::round(f.points * 10 - 1) / 10;
        if (f.points < smallest) f.points = smallest;
        // The ascent of the full-size font fixes the baseline, and the smaller line starts lower
        // by the difference, so it lines up with its neighbours.
        const double baseline = el.rect.y() + measure_.ascent(el.font);
        Laid::Entry shrunk = line(text, f, el.rect, baseline - measure_.ascent(f), el.align);
        if (shrunk.item.rect.width() > room)
            shrunk.overflow = QStringLiteral("texto maior que o elemento %1 mesmo em %2 pontos: \"%3\"")
                                  .arg(el.name.isEmpty() ? QStringLiteral("(sem nome)") : el.name,
                                       QString::number(f.points), text);
        return shrunk;
    }

    // Wraps paragraphs inside the element's width; returns the height used.
    double wrap(const std::vector<Paragraph>& paras, const Element& el, Laid& out) {
        const QRectF r = el.rect;
        double top = r.y();
        for (const Paragraph& p : paras) {
            // Words with the font of their run; a word wider than the line is cut.
            struct Word {
                QString text;
                FontSpec font;
                bool spaceBefore;
            };
            std::vector<Word> words;
            // Blanks in a row count as one, and the flag lives on into the next run, so a blank
            // between two runs of different fonts is not lost.
            bool pendingSpace = false;
            for (const Run& run : p.runs) {
                QString cur;
                for (QChar c : run.text) {
                    // A non-breaking blank belongs to its word: it neither
                    // breaks the line nor is dropped at its start.
                    if (c.isSpace() && c != QChar::Nbsp) {
                        if (!cur.isEmpty()) words.push_back({cur, run.font, pendingSpace}), cur.clear();
                        pendingSpace = true;
                    } else {
                        cur += c;
                    }
                }
                if (!cur.isEmpty()) words.push_back({cur, run.font, pendingSpace}), pendingSpace = false;
            }
            const FontSpec baseFont = p.runs.empty() ? el.font : p.runs.front().font;
            // A paragraph without words still takes one line, in the font of its first run or else
            // the element's.
            if (words.empty()) {
                top += measure_.lineHeight(baseFont);
                continue;
            }
            size_t i = 0;
            while (i < words.size()) {
                // Fill one line.
                std::vector<Word> lineWords;
                double width = 0;
                while (i < words.size()) {
                    Word w = words[i];
                    if (lineWords.empty()) w.spaceBefore = false;
                    const double ww = measure_.width(w.font, w.text) +
                                      (w.spaceBefore ? measure_.width(w.font, QStringLiteral(" ")) : 0);
                    // A word that does not fit goes to the next line whole; it is cut only if it
                    // is too wide with a line to itself.
                    if (!lineWords.empty() && width + ww > r.width() + kEps) break;
                    if (lineWords.empty() && ww > r.width() + kEps) {
                        // Cut a word that alone is wider than the line.
                        // The longest start that fits, at least one character.
                        int lo = 1, hi = int(w.text.size());
                        // mid is rounded up: with lo 4 and hi 5 it is 5, so either hi drops or lo
                        // rises and the search ends.
                        while (lo < hi) {
                            const int mid = (lo + hi + 1) / 2;
                            if (measure_.width(w.font, w.text.left(mid)) > r.width() + kEps) hi = mid - 1;
                            else lo = mid;
                        }
                        const int n = lo;
                        // The rest of the word stays at the same index and i does not advance, so
                        // the next line goes on with it.
                        words[i].text = w.text.mid(n);
                        words[i].spaceBefore = false;
                        w.text = w.text.left(n);
                        lineWords.push_back(w);
                        width += measure_.width(w.font, w.text);
                        break;
                    }
                    lineWords.push_back(w);
                    width += ww;
                    ++i;
                }
                // The largest line height and ascent among the words, so that fonts of different
                // sizes share one baseline.
                double lh = 0, asc = 0;
                for (const Word& w : lineWords) {
                    lh = std::max(lh, measure_.lineHeight(w.font));
                    asc = std::max(asc, measure_.ascent(w.font));
                }
                double x = r.x();
                if (p.align == Align::Center) x += (r.width() - width) / 2;
                else if (p.align == Align::Right) x += r.width() - width;
                // Consecutive words of one font make one text.
                size_t j = 0;
                while (j < lineWords.size()) {
                    QString text = lineWords[j].text;
                    const FontSpec f = lineWords[j].font;
                    const double lead = lineWords[j].spaceBefore ? measure_.width(f, QStringLiteral(" ")) : 0;
                    size_t k = j + 1;
                    while (k < lineWords.size() && lineWords[k].font == f) {
                        text += (lineWords[k].spaceBefore ? QStringLiteral(" ") : QString()) + lineWords[k].text;
                        ++k;
                    }
                    Laid::Entry e;
                    e.item.kind = Item::Kind::Text;
                    e.item.text = text;
                    e.item.font = f;
                    const double w = measure_.width(f, text);
                    e.item.rect = QRectF(x + lead, top, w, lh);
                    e.item.ascent = asc;
                    out.entries.push_back(std::move(e));
                    x += lead + w;
                    j = k;
                }
                top += lh;
            }
        }
        return top - r.y();
    }

    QString elementText(const Element& el, const Row& row, Laid& out) {
        PrintContext ctx(row, pageNo_, totals_, &doc_.diagnostics, finishing_);
        switch (el.kind) {
        case Element::Kind::Text: return el.text;
        case Element::Kind::Field: {
            if (!el.compute && !row.empty() && !row.has(el.column)) missingColumn(el.column, el.name);
            const fb::Value v = el.compute ? el.compute(ctx) : row.value(el.column);
            // The sum takes the value of the column or of compute, not the text that a handler or
            // format makes of it.
            if (!el.sumInto.isEmpty()) {
                fb::Decimal amount;
                if (AmountOf(v, el.column, row.number(), amount)) {
                    // Names are checked now because totals_[n] in place() would quietly create a
                    // total that was never declared.
                    for (const QString& n : el.sumInto)
                        if (!totals_.contains(n)) throw Error("total não declarado no relatório: " + n.toStdString());
                    out.sums.push_back({el.sumInto, amount});
                }
            }
            if (el.handler) return el.handler(ctx);
            if (v.isNull()) return QString();
            return el.format ? el.format(v) : v.toString();
        }
        case Element::Kind::Handler: return el.handler ? el.handler(ctx) : QString();
        case Element::Kind::Total: {
            const fb::Value v(ctx.total(el.total));
            return el.format ? el.format(v) : v.toString();
        }
        case Element::Kind::PrintDate: return el.text + text::DateToStr(QDate::currentDate());
        default: return QString();
        }
    }

    // One rectangle for every run of dark modules, `module` wide each.
    static void bars(Laid& out, const std::vector<bool>& modules, double left, double top, double module, double height) {
        // Joining neighbours avoids hairlines between them and keeps the items few. Modules 1, 1,
        // 0, 1 of 0.5 mm from x 10 give a bar at 10 of 1 mm and one at 11.5 of 0.5 mm.
        for (size_t i = 0; i < modules.size();) {
            if (!modules[i]) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < modules.size() && modules[j]) ++j;
            Laid::Entry e;
            e.item.kind = Item::Kind::Bar;
            e.item.rect = QRectF(left + double(i) * module, top, double(j - i) * module, height);
            out.entries.push_back(std::move(e));
            i = j;
        }
    }

    // Lays out a band without putting it on the page: positions count from the band's top, and the
    // height starts at the band's own and grows with its elements.
    Laid render(const Band& band, const Row& row) {
        Laid out;
        double height = band.height;
        // Holds indices because entries can move in memory as the list grows; the shapes wait here
        // since the height is final only after the last element.
        std::vector<size_t> toBottom;  // shapes that reach the band's bottom
        for (const Element& el : band.elements) {
            if (!el.visible) continue;
            if (el.printIf && !el.printIf(PrintContext(row, pageNo_, totals_, &doc_.diagnostics, finishing_))) continue;
            switch (el.kind) {
            case Element::Kind::Line:
            case Element::Kind::Frame:
            case Element::Kind::Ellipse: {
                Laid::Entry e;
                e.item.kind = el.kind == Element::Kind::Line    ? Item::Kind::Line
                              : el.kind == Element::Kind::Frame ? Item::Kind::Frame
                                                                : Item::Kind::Ellipse;
                e.item.rect = el.rect;
                e.item.pen = el.pen;
                if (el.toBandBottom) toBottom.push_back(out.entries.size());
                out.entries.push_back(std::move(e));
                height = std::max(height, std::max(el.rect.top(), el.rect.bottom()));
                break;
            }
            case Element::Kind::Image: {
                if (el.image.isNull()) break;
                Laid::Entry e;
                e.item.kind = Item::Kind::Image;
                e.item.image = el.image;
                e.item.text = el.imageTag;
                if (el.stretch) {
                    e.item.rect = el.rect;
                    // A stretched picture behind a row (a shade) follows it down.
                    if (el.toBandBottom) toBottom.push_back(out.entries.size());
                } else {
                    e.item.rect = QRectF(el.rect.x(), el.rect.y(), PixelsToMm(el.image.width()), PixelsToMm(el.image.height()));
                    e.item.clip = el.rect;
                }
                out.entries.push_back(std::move(e));
                height = std::max(height, el.rect.bottom());
                break;
            }
            case Element::Kind::Code128:
            case Element::Kind::QrCode: {
                const QString text =
                    el.handler ? el.handler(PrintContext(row, pageNo_, totals_, &doc_.diagnostics, finishing_)) : el.text;
                // Without text the element adds neither items nor height. code128Modules() would
                // give no modules, and the width is divided by their number below.
                if (text.isEmpty()) break;
                try {
                    if (el.kind == Element::Kind::Code128) {
                        const std::vector<bool> m = code128Modules(text);
                        bars(out, m, el.rect.x(), el.rect.y(), el.rect.width() / double(m.size()), el.rect.height());
                    } else {
                        const QrMatrix q = qrMatrix(text.toUtf8());
                        const double module = std::min(el.rect.width(), el.rect.height()) / q.size;
                        for (int r = 0; r < q.size; ++r) {
                            std::vector<bool> line(q.modules.begin() + std::ptrdiff_t(r) * q.size,
                                                   q.modules.begin() + std::ptrdiff_t(r + 1) * q.size);
                            bars(out, line, el.rect.x(), el.rect.y() + r * module, module, module);
                        }
                    }
                } catch (const BarcodeError& e) {
                    // A text that cannot be encoded costs only its own bar code: the report goes
                    // on, and the document lists it once.
                    const QString note = QStringLiteral("%1: código de barras não gerado (%2)")
                                             .arg(el.name.isEmpty() ? text : el.name, QString::fromUtf8(e.what()));
                    if (!doc_.diagnostics.contains(note)) doc_.diagnostics << note;
                }
                height = std::max(height, el.rect.bottom());
                break;
            }
            case Element::Kind::PageNumber: {
                Laid::Entry e = line(el.text, el.font, el.rect, el.rect.y(), el.align);
                // The entry holds the raw pattern for now and keeps its place among the items; the
                // text with the real numbers replaces it later.
                e.deferred = int(deferred_.size());
                deferred_.push_back({el.text, el.rect, el.align, el.font});
                out.entries.push_back(std::move(e));
                height = std::max(height, el.rect.bottom());
                break;
            }
            case Element::Kind::RichText: {
                const double used = wrap(richParagraphs(el.text, el.font), el, out);
                height = std::max(height, el.rect.y() + std::max(used, el.rect.height()));
                break;
            }
            default: {
                const QString text = elementText(el, row, out);
                if (el.wrap) {
                    const double used = wrap(plainParagraphs(text, el.font, el.align), el, out);
                    height = std::max(height, el.rect.y() + std::max(used, el.rect.height()));
                } else {
                    if (text.isEmpty()) break;
                    out.entries.push_back(fitted(text, el));
                    height = std::max(height, el.rect.bottom());
                }
                break;
            }
            }
        }
        // A horizontal line moves to the bottom; other shapes stretch to it.
        for (size_t i : toBottom) {
            QRectF& r = out.entries[i].item.rect;
            if (std::abs(r.height()) < kEps) r.moveTop(height);
            else r.setBottom(height);
        }
        out.height = height;
        return out;
    }

    void resolveDeferred() {
        const QString count = QString::number(doc_.pageCount());
        for (const auto& d : deferredAt_) {
            // Built anew from the pattern and aligned with the final text, whose width is not the
            // pattern's; the result takes the place of the provisional item. "%1/%2" on the third
            // of 12 pages gives "3/12".
            const Deferred& def = deferred_[size_t(d.pattern)];
            QString text = def.pattern;
            text.replace(QStringLiteral("%1"), QString::number(d.page + 1)).replace(QStringLiteral("%2"), count);
            Laid::Entry e = line(text, def.font, def.rect.translated(content_.left(), 0), def.rect.y() + d.top, def.align);
            doc_.pages[size_t(d.page)].items[size_t(d.item)] = e.item;
        }
    }

    // Where a pattern was put: the page counted from 0, the index in that page's items, the index
    // in deferred_, and the top of its band on the paper. behind() shifts item when it inserts in
    // front.
    struct DeferredAt {
        int page;
        int item;
        int pattern;
        double top;
    };

    const Layout& layout_;
    RowSource& source_;
    const std::vector<Section>* sections_ = nullptr;
    std::shared_ptr<PageStore> store_;
    Document doc_;
    Measure measure_;
    QRectF content_;
    // A kilometre in millimetres, so that place() finds no bottom to break at on a growing page.
    static constexpr double kGrowingHeight = 1e6;
    bool growing_ = false;
    double footerHeight_ = 0;
    double y_ = 0;
    double bodyTop_ = 0;
    int pageNo_ = 0;
    bool finishing_ = false;
    QHash<QString, fb::Decimal> totals_;
    QHash<QString, TotalDef> defs_;
    std::set<QString> reportedColumns_;
    // Not cleared during the run, because DeferredAt refers to its entries by index.
    std::vector<Deferred> deferred_;
    std::vector<DeferredAt> deferredAt_;
    std::vector<PageContext::Landed> landed_;  // the current page's named bands
};

}  // namespace

Document Generate(const Layout& layout, RowSource& source) {
    Generator g(layout, source);
    return g.run();
}

Document Generate(const Layout& layout, RowSource& source, const std::vector<Section>& sections) {
    Generator g(layout, source, &sections);
    return g.run();
}

// A null store is replaced by a new one, so the pages are stored in either case.
Document GenerateStored(const Layout& layout, RowSource& source, std::shared_ptr<PageStore> store) {
    Generator g(layout, source, nullptr, store ? std::move(store) : std::make_shared<PageStore>());
    return g.run();
}

namespace {
Measure& sharedMeasure() {
    static Measure measure;
    return measure;
}
}  // namespace

// In millimetres and by the same metrics as the generator's, so a width tested here agrees with
// the layout.
double TextWidth(const FontSpec& font, const QString& text) { return sharedMeasure().width(font, text); }

// Places a page number as resolveDeferred() does, for a field kept apart from its page until the
// count is known. f.rect gives only the horizontal room; f.top is already the top of the text on
// the paper. page is printed as it is given.
Item PageNumberItem(const PageNumberField& f, int page, int count) {
    Measure& m = sharedMeasure();
    QString text = f.pattern;
    text.replace(QStringLiteral("%1"), QString::number(page)).replace(QStringLiteral("%2"), QString::number(count));
    Item it;
    it.kind = Item::Kind::Text;
    it.text = text;
    it.font = f.font;
    const double w = m.width(f.font, text);
    double x = f.rect.x();
    if (f.align == Align::Center) x = f.rect.x() + (f.rect.width() - w) / 2;
    else if (f.align == Align::Right) x = f.rect.right() - w;
    it.rect = QRectF(x, f.top, w, m.lineHeight(f.font));
    it.ascent = m.ascent(f.font);
    return it;
}

}  // namespace report
