#pragma once

// A banded report layout described in code: paper and margins, the bands
// (title, page header, column header, nested groups, detail, summary, page
// footer) and the elements each band prints. Geometry is in millimetres,
// measured from the top-left corner of the band; fonts are in points.
// A layout holds no data: a generation binds it to one row source and gives a
// document of pages (Generator.h).

#include "fb/Value.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace report {

class PrintContext;
class PageContext;

enum class Paper { A4, Letter, Legal, Custom };
enum class Orientation { Portrait, Landscape };

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double left = 10, top = 10, right = 10, bottom = 10;  // margins, mm
    // Paper::Custom: width and height in mm, portrait.
    QSizeF customSize{80, 297};
    // The page is as tall as what prints on it (a paper roll): one page,
    // the page footer right under the last band; the generated document's
    // paper is Custom with that height.
    bool growWithContent = false;

    // Paper size in mm as oriented.
    QSizeF size() const;
    // The printable area inside the margins, in mm from the paper's corner.
    QRectF content() const;
};

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    unsigned int color = 0xff000000;  // the text's colour, ARGB

    FontSpec() = default;
    FontSpec(double pt, bool b = false) : points(pt), bold(b) {}
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class Align { Left, Center, Right };

// How the value of a bound column or a total becomes text; without one a
// column prints its own text form and a total its plain decimal text.
using Formatter = std::function<QString(const fb::Value&)>;
// Text computed when the element prints (the print handlers of a layout).
using TextHandler = std::function<QString(const PrintContext&)>;
// A value computed from the row, printed and summed as a column would be.
using ValueHandler = std::function<fb::Value(const PrintContext&)>;
// Decides whether a band prints for the current row.
using BandCondition = std::function<bool(const PrintContext&)>;

// Where a total accumulates and when it starts again from zero.
enum class Scope {
    Report,  // the whole run: a page footer showing it gives the running total
    Page,    // starts at zero on every new page
    Group,   // starts at zero after the footer of its group level prints
};

struct TotalDef {
    QString name;
    Scope scope = Scope::Report;
    int level = 0;  // group level for Scope::Group, 0 = outermost
};

struct Element {
    enum class Kind {
        Text,       // fixed caption
        Field,      // a column of the current row
        Handler,    // text from a handler
        RichText,   // HTML (paragraphs, bold, italic, underline, alignment), always wraps and flows
        Total,      // the value of a named total
        PageNumber, // text with %1 = page number and %2 = page count
        PrintDate,  // the date of the generation, dd/mm/yyyy, after the caption
        Line,       // from the rect's top-left to its bottom-right
        Frame,      // the rect's border
        Ellipse,
        Image,
        Code128,    // the bars of the text (or the handler's), across the rect
        QrCode,     // the QR Code of the text (or the handler's) as UTF-8, square, top-left in the rect
    };

    Kind kind = Kind::Text;
    QString name;        // the element's name, used in diagnostics
    QRectF rect;         // mm inside the band; the height is one line for texts
    QString text;        // caption, HTML, page-number template, date prefix
    QString column;      // Field
    QString total;       // Total: the total's name
    QStringList sumInto; // Field: totals that receive the row's value
    ValueHandler compute;  // Field: the value, instead of the column's
    TextHandler handler;   // Handler: the text; Field: the printed text (the value still sums)
    Formatter format;
    FontSpec font;
    Align align = Align::Left;
    bool wrap = false;   // text wraps inside the width and the band grows
    bool visible = true;
    BandCondition printIf;  // print or not, decided at every generation
    double pen = 0.2;    // line width in mm for shapes
    bool toBandBottom = false;  // Line, Frame: its bottom moves to the band's bottom as laid out for the row
    QImage image;
    bool stretch = false;    // image fills the rect; otherwise natural size at 96 per inch
    QString imageTag;        // what the image shows, for diagnostics and text
};

struct Band {
    double height = 0;  // mm; grows with wrapped text
    std::vector<Element> elements;
    bool enabled = false;        // a layout prints only the bands that are enabled
    bool newPageBefore = false;  // starts on a new page unless the page is still empty
    bool newPageOnFirstPage = false;  // reached on page 1, starts page 2 first (even from an empty page)
    bool keepTogether = true;    // moves whole to the next page when it does not fit
    BandCondition printIf;       // print or not, per row
    QString name;  // a named band tells the page's elements where it printed (PageContext)

    Element& add(Element e) {
        elements.push_back(std::move(e));
        enabled = true;
        return elements.back();
    }
};

// A group level: it breaks when the key (a column or a function of the row)
// changes between rows. Its footer prints with the group's last row.
struct Group {
    QString column;
    std::function<QString(const PrintContext&)> key;
    Band header;
    Band footer;
};

// Where an element of the page itself goes on a finished page: its rect in mm
// from the printable area's corner, or a null rect to leave it off that page.
using PagePlacement = std::function<QRectF(const PageContext&)>;

// Drawn behind everything else of every page, once the page is complete.
struct PageElement {
    Element element;
    PagePlacement place;  // none: the element's own rect on every page
};

struct Layout {
    QString name;
    PageSetup page;
    Band title;         // once, at the top of page 1
    Band pageHeader;
    bool pageHeaderOnFirstPage = true;
    Band firstPageHeader;  // page 1 only, right under the page header, above the title
    Band columnHeader;  // under the page header on every page
    std::vector<Group> groups;  // outermost first
    Band detail;
    Band summary;       // once, after the last row
    Band pageFooter;
    bool pageFooterLastPageOnly = false;
    bool pageFooterFirstPageOnly = false;  // the later pages give its room to the body
    std::vector<TotalDef> totals;
    std::vector<PageElement> pageElements;  // in drawing order, all behind the bands

    void addTotal(const QString& name, Scope scope, int level = 0) { totals.push_back({name, scope, level}); }
};

// Element builders: a rect is (left, top, width, height) in mm.
Element Text(const QString& caption, QRectF rect, FontSpec font = {}, Align align = Align::Left);
Element Field(const QString& column, QRectF rect, FontSpec font = {}, Align align = Align::Left);
Element Handler(TextHandler handler, QRectF rect, FontSpec font = {}, Align align = Align::Left);
Element RichText(const QString& html, QRectF rect, FontSpec font = {});
Element Total(const QString& total, QRectF rect, FontSpec font = {}, Align align = Align::Right);
Element PageNumber(const QString& pattern, QRectF rect, FontSpec font = {}, Align align = Align::Right);
Element PrintDate(const QString& caption, QRectF rect, FontSpec font = {}, Align align = Align::Left);
Element Line(QPointF from, QPointF to, double pen = 0.2);
Element Frame(QRectF rect, double pen = 0.2);
Element Ellipse(QRectF rect, double pen = 0.2);
Element Image(const QImage& image, QRectF rect, bool stretch, const QString& tag = {});
// Bar codes drawn as vector rectangles; an empty text draws nothing.
Element Code128(const QString& text, QRectF rect);
Element QrCode(const QString& text, QRectF rect);

// Millimetres of a length given in pixels at 96 per inch.
inline double PixelsToMm(double px) { return px * 25.4 / 96.0; }

// Puts a picture into an image element with its place and size given in
// pixels at 96 per inch (left and top inside the band).
void PlaceImage(Element& e, const QImage& image, int left, int top, int width, int height, bool stretch);

}  // namespace report
