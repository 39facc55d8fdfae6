/*
 * Builds the elements of a layout as plain values, each from a default Element with its kind,
 * rectangle and the settings that kind needs. Text-like kinds start from one shared helper that
 * sets font and alignment, drawn shapes and pictures from another that sets the pen. Fields not
 * set by a builder keep Element's defaults. PlaceImage differs: it changes an element that already
 * exists.
 */
#include "report/Layout.h"

namespace report {

namespace {

Element textual(Element::Kind kind, QRectF rect, FontSpec font, Align align) {
    Element e;
    e.kind = kind;
    e.rect = rect;
    e.font = font;
    e.align = align;
    return e;
}

Element shape(Element::Kind kind, QRectF rect, double pen) {
    Element e;
    e.kind = kind;
    e.rect = rect;
    e.pen = pen;
    return e;
}

}  // namespace

Element Text(const QString& caption, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::Text, rect, font, align);
    e.text = caption;
    return e;
}

// The column also becomes the element's name, so two fields of the same column share a name unless
// the caller renames one.
Element Field(const QString& column, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::Field, rect, font, align);
    e.column = column;
    e.name = column;
    return e;
}

Element Handler(TextHandler handler, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::Handler, rect, font, align);
    e.handler = std::move(handler);
    return e;
}

// Takes no alignment: the element is set to Left, and wrapping is turned on here.
Element RichText(const QString& html, QRectF rect, FontSpec font) {
    Element e = textual(Element::Kind::RichText, rect, font, Align::Left);
    e.text = html;
    e.wrap = true;
    return e;
}

Element Total(const QString& total, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::Total, rect, font, align);
    e.total = total;
    e.name = total;
    return e;
}

Element PageNumber(const QString& pattern, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::PageNumber, rect, font, align);
    e.text = pattern;
    return e;
}

Element PrintDate(const QString& caption, QRectF rect, FontSpec font, Align align) {
    Element e = textual(Element::Kind::PrintDate, rect, font, align);
    e.text = caption;
    return e;
}

// The rectangle holds the two end points, not a normalized box: a line from (10, 5) to (4, 5) has
// width -6 and height 0. Normalizing it would lose the direction, and for a rising diagonal the
// slope.
Element Line(QPointF from, QPointF to, double pen) { return shape(Element::Kind::Line, QRectF(from, to), pen); }
Element Frame(QRectF rect, double pen) { return shape(Element::Kind::Frame, rect, pen); }
Element Ellipse(QRectF rect, double pen) { return shape(Element::Kind::Ellipse, rect, pen); }

Element Code128(const QString& text, QRectF rect) {
    Element e = shape(Element::Kind::Code128, rect, 0);
    e.text = text;
    return e;
}

Element QrCode(const QString& text, QRectF rect) {
    Element e = shape(Element::Kind::QrCode, rect, 0);
    e.text = text;
    return e;
}

Element Image(const QImage& image, QRectF rect, bool stretch, const QString& tag) {
    Element e = shape(Element::Kind::Image, rect, 0);
    e.image = image;
    e.stretch = stretch;
    e.imageTag = tag;
    e.name = tag;
    return e;
}

// Takes pixels, while the builders take their rectangle as given. Name, tag and other settings
// stay as they were, but a hidden element becomes visible.
void PlaceImage(Element& e, const QImage& image, int left, int top, int width, int height, bool stretch) {
    e.kind = Element::Kind::Image;
    e.image = image;
    e.stretch = stretch;
    e.rect = QRectF(PixelsToMm(left), PixelsToMm(top), PixelsToMm(width), PixelsToMm(height));
    e.visible = true;
}

}  // namespace report
