#pragma once

// The result of one generation: pages of positioned texts, pictures and
// shapes in millimetres from the paper's corner. The same document is painted
// on a PDF file, a printer or the preview, so all three show the same
// figures; printing never runs the report again.

#include "report/Layout.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace report {

class PageStore;

struct Item {
    enum class Kind { Text, Line, Frame, Ellipse, Image, Bar };  // Bar: a filled black rect
    Kind kind = Kind::Text;
    QRectF rect;       // Text: left, top, width of the text, line height; Line: from top-left to bottom-right
    QString text;
    FontSpec font;
    double ascent = 0; // Text: baseline below the top, mm
    double pen = 0.2;
    QImage image;
    QRectF clip;       // Image: area the picture may cover (empty = no clip)
};

struct Page {
    std::vector<Item> items;
};

class Document {
public:
    PageSetup setup;
    QString title;          // the layout's name
    std::vector<Page> pages;
    // A long document's pages are kept in a store instead (GenerateStored):
    // `pages` is then empty, and page() reads each one when it is painted.
    // Copies of the document share the store.
    std::shared_ptr<PageStore> store;
    // What did not print as laid out: missing columns, single-line texts
    // wider than their element. Never silently dropped.
    QStringList diagnostics;
    // Where "Salvar PDF" proposes to save, when the caller knows.
    QString suggestedFolder;
    QString suggestedFileName;

    int pageCount() const;
    // The page, wherever it is kept; an empty page outside the document.
    Page page(int index) const;
    // The same document with every page in `pages` (for checks of a stored
    // document's pages).
    Document inMemory() const;
    // The texts of a page as lines, top to bottom, the texts of one line left
    // to right separated by blanks in proportion to their distance.
    QStringList pageLines(int page) const;
    // Every page's lines; pages separated by a form feed line.
    QString plainText() const;
    // Texts of all pages in document order (for checks and searches).
    QStringList texts() const;

    // Paints page `page` with the painter's device at its own resolution; the
    // painter's origin must be the paper's corner.
    void paintPage(QPainter& painter, int page) const;
    // Paints every page, starting a new device page between them.
    void paint(QPainter& painter, QPagedPaintDevice& device) const;
    // Writes the document as a PDF file, a page at a time, put in place
    // whole: a run stopped half way leaves the earlier file (or none);
    // false, with error (when given) naming the file and the reason, when it
    // cannot.
    bool writePdf(const QString& path, QString* error = nullptr) const;
    // Prints the document as a PDF onto the open device; false when the
    // PDF cannot be made.
    bool printPdf(QIODevice& device) const;
    // Sets the printer's paper and orientation and prints every page.
    bool print(QPrinter& printer) const;
    // Writes plainText() as UTF-8, the file put in place whole; false, with
    // error (when given) naming the file and the reason, when it cannot.
    bool writeText(const QString& path, QString* error = nullptr) const;
};

// Several documents in one PDF file, one after the other, each on its own
// paper and with its own page numbers; false when there is no page or the
// file cannot be written (error, when given, then naming the file and the
// reason).
bool WritePdf(const std::vector<const Document*>& documents, const QString& path, QString* error = nullptr);

// Prints the documents one after the other in one job on a printer the
// caller set up, each on its own paper.
bool Print(const std::vector<const Document*>& documents, QPrinter& printer);
// The same on the printer of that name (the system's default when the name
// is empty), in `copies` copies, one-sided; false for a printer the system
// does not know, for no page, or when the job cannot start.
bool PrintTo(const std::vector<const Document*>& documents, const QString& printerName, int copies);

// The report fonts: "Arial" is served by Liberation Sans (same metrics), and
// DejaVu Sans stands in when neither is installed; "Times New Roman" by
// Liberation Serif, "Courier New" by Liberation Mono, "Lucida Console" by
// DejaVu Sans Mono. Hinting is off so that
// texts measure the same on every device.
QFont MakeFont(const FontSpec& spec);

}  // namespace report
