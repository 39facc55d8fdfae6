/*
 * Paints the pages of a document, item by item, onto a PDF, a printer or another painter, and
 * reads them back as lines of text. paintPage does the drawing for all of them: it turns
 * millimetres into the device's dots, so its callers only set the paper and start new pages. Pages
 * come from the vector or, when there is a store, one at a time from there. PDF files and the text
 * of stored documents go through the writer class in a fixed order: open, write, check for
 * failure, conclude.
 */
#include "report/Document.h"
#include "report/PageStore.h"
#include "text/EscritorArquivo.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>

namespace report {

// Sizes are held upright and turned here, so landscape A4 gives 297 x 210 mm; a custom size is
// turned as well.
QSizeF PageSetup::size() const {
    QSizeF s;
    switch (paper) {
    case Paper::A4: s = {210.0, 297.0}; break;
    case Paper::Letter: s = {215.9, 279.4}; break;
    case Paper::Legal: s = {215.9, 355.6}; break;
    case Paper::Custom: s = customSize; break;
    }
    return orientation == Orientation::Landscape ? s.transposed() : s;
}

QRectF PageSetup::content() const {
    const QSizeF s = size();
    return QRectF(left, top, s.width() - left - right, s.height() - top - bottom);
}

namespace {

// Gives the upright paper whatever the orientation, because the callers pass orientationOf beside
// it; a size already turned would be turned twice.
QPageSize pageSizeOf(const PageSetup& setup) {
    switch (setup.paper) {
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    case Paper::Custom:
        // ExactMatch keeps the millimetres as given instead of taking a standard paper of nearly
        // the same size.
        return QPageSize(setup.customSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    case Paper::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation orientationOf(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A PDF that could not be made: nothing is put in place.
bool falhaPdf(const QString& path, QString* error) {
    if (error) *error = text::FalhaGravacao(path, QStringLiteral("o PDF não pôde ser gerado"));
    return false;
}

// The PDF writer's bytes handed to the one writing as they come: the file
// is written aside a part at a time and put in place only when whole, and
// a refused write (a full disk) is heard.
class SaidaEscritor : public QIODevice {
public:
    explicit SaidaEscritor(text::EscritorArquivo& escritor) : escritor_(escritor) {
        // escrita [QIODevice::open, readLine]: a device of no file of its own, handing its bytes to the one writing (its table of virtual routines names the line reading it never does)
        QIODevice::open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A refused write returns -1, the sign of an error for QIODevice; gravaPdf later asks the
    // writer itself for the failure with Falhou.
    qint64 writeData(const char* data, qint64 len) override {
        return escritor_.Escreve(QByteArrayView(data, len)) ? len : -1;
    }

private:
    text::EscritorArquivo& escritor_;
};

// Writes the PDF that `print` paints on the device through the one
// writing; false with the writing's failure, or the PDF's when it could not
// be made.
bool gravaPdf(const QString& path, QString* error, const std::function<bool(QIODevice&)>& print) {
    text::EscritorArquivo escritor(path);
    if (!escritor.Abre()) {
        if (error) *error = escritor.Erro();
        return false;
    }
    bool made = false;
    {
        // The device lives only inside this block, so it is gone before the writer is asked for
        // its state.
        SaidaEscritor saida(escritor);
        made = print(saida);
    }
    // Asked before made, because a refused write can also make print fail, and then the writer's
    // reason is the one to report.
    if (escritor.Falhou()) {
        if (error) *error = escritor.Erro();
        return false;
    }
    if (!made) {
        // The bytes were all taken but print reported no PDF, so they are discarded instead of
        // concluded.
        escritor.Descarta();
        return falhaPdf(path, error);
    }
    if (!escritor.Conclui()) {
        if (error) *error = escritor.Erro();
        return false;
    }
    return true;
}

}  // namespace

int Document::pageCount() const { return store ? store->count() : int(pages.size()); }

// Hands out a copy. An index outside the pages in memory gives an empty page; for a stored
// document the index goes to the store as it is.
Page Document::page(int index) const {
    if (store) return store->page(index);
    if (index < 0 || index >= int(pages.size())) return {};
    return pages[size_t(index)];
}

Document Document::inMemory() const {
    Document d = *this;
    if (!store) return d;
    d.store.reset();
    d.pages.clear();
    // Still counts and reads through this document's store: only the copy's pointer was reset.
    for (int i = 0; i < pageCount(); ++i) d.pages.push_back(store->page(i));
    return d;
}

QFont MakeFont(const FontSpec& spec) {
    // The static initialiser registers the substitutions once per process, when the first font is
    // made.
    static const bool substitutes = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"));
        return true;
    }();
    (void)substitutes;
    QFont f(spec.family);
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

void Document::paintPage(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount()) return;
    // A stored page is read for this painting only.
    const Page stored = store ? store->page(page) : Page();
    const Page& shown = store ? stored : pages[size_t(page)];
    // Dots per millimetre: at 600 dpi k is about 23.6, so the 210 mm width of A4 spans about 4961
    // dots. The horizontal resolution serves both axes.
    const double k = painter.device()->logicalDpiX() / 25.4;
    auto px = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    QHash<QString, QFont> fonts;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const Item& it : shown.items) {
        switch (it.kind) {
        case Item::Kind::Text: {
            // MakeFont runs once for each distinct font of the page. Colour is left out of the key
            // because it is set through the pen, not the font.
            const QString key = it.font.family + QString::number(it.font.points) + QLatin1Char(it.font.bold ? 'b' : '-') +
                                QLatin1Char(it.font.italic ? 'i' : '-') + QLatin1Char(it.font.underline ? 'u' : '-');
            auto f = fonts.find(key);
            if (f == fonts.end()) f = fonts.insert(key, MakeFont(it.font));
            painter.setFont(*f);
            painter.setPen(QColor::fromRgba(it.font.color));
            // drawText takes the baseline, so the ascent is added to the top of the rect.
            painter.drawText(QPointF(it.rect.x() * k, (it.rect.y() + it.ascent) * k), it.text);
            break;
        }
        case Item::Kind::Line:
            painter.setPen(QPen(Qt::black, it.pen * k));
            painter.drawLine(QPointF(it.rect.left() * k, it.rect.top() * k),
                             QPointF(it.rect.right() * k, it.rect.bottom() * k));
            break;
        case Item::Kind::Frame:
            painter.setPen(QPen(Qt::black, it.pen * k));
            painter.drawRect(px(it.rect));
            break;
        case Item::Kind::Ellipse:
            painter.setPen(QPen(Qt::black, it.pen * k));
            painter.drawEllipse(px(it.rect));
            break;
        case Item::Kind::Bar:
            painter.fillRect(px(it.rect), Qt::black);
            break;
        case Item::Kind::Image:
            // Its own save and restore keep the clip of this picture from cutting the items after
            // it.
            painter.save();
            if (!it.clip.isEmpty()) painter.setClipRect(px(it.clip));
            painter.drawImage(px(it.rect), it.image);
            painter.restore();
            break;
        }
    }
    painter.restore();
}

void Document::paint(QPainter& painter, QPagedPaintDevice& device) const {
    for (int p = 0; p < pageCount(); ++p) {
        // The painter's begin has already opened the first page, so only the later ones need
        // newPage.
        if (p > 0) device.newPage();
        paintPage(painter, p);
    }
}

bool Document::printPdf(QIODevice& device) const {
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Brevanton2"));
    writer.setPageSize(pageSizeOf(setup));
    writer.setPageOrientation(orientationOf(setup.orientation));
    // Without margins the painter's origin is the paper's corner, as paintPage needs.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    paint(painter, writer);
    return painter.end();
}

bool Document::writePdf(const QString& path, QString* error) const {
    // Through the one writing, a page at a time: the PDF writer on the file
    // itself would cut the earlier one and say nothing of a full disk.
    return gravaPdf(path, error, [this](QIODevice& saida) { return printPdf(saida); });
}

bool WritePdf(const std::vector<const Document*>& documents, const QString& path, QString* error) {
    std::vector<const Document*> docs;
    // Null pointers and documents without pages are dropped, so front() below is a document that
    // prints, and it gives the title and the first paper.
    for (const Document* d : documents)
        if (d && d->pageCount() > 0) docs.push_back(d);
    if (docs.empty()) return false;
    return gravaPdf(path, error, [&docs](QIODevice& saida) {
    QPdfWriter writer(&saida);
    writer.setTitle(docs.front()->title);
    writer.setCreator(QStringLiteral("Brevanton2"));
    writer.setResolution(600);
    const auto setPaper = [&writer](const PageSetup& s) {
        writer.setPageLayout(QPageLayout(pageSizeOf(s), orientationOf(s.orientation), QMarginsF(0, 0, 0, 0)));
    };
    setPaper(docs.front()->setup);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    bool first = true;
    for (const Document* d : docs) {
        for (int p = 0; p < d->pageCount(); ++p) {
            if (!first) {
                // A new paper takes effect at the next newPage, so it is set just before it, and
                // only at the first page of a document.
                if (p == 0) setPaper(d->setup);
                writer.newPage();
            }
            first = false;
            d->paintPage(painter, p);
        }
    }
    return painter.end();
    });
}

bool Print(const std::vector<const Document*>& documents, QPrinter& printer) {
    std::vector<const Document*> docs;
    for (const Document* d : documents)
        if (d && d->pageCount() > 0) docs.push_back(d);
    if (docs.empty()) return false;
    // Full page moves the origin from the printable area to the paper's corner, from which the
    // item positions are measured.
    printer.setFullPage(true);
    printer.setDocName(docs.front()->title);
    const auto setPaper = [&printer](const PageSetup& s) {
        printer.setPageSize(pageSizeOf(s));
        printer.setPageOrientation(orientationOf(s.orientation));
    };
    setPaper(docs.front()->setup);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    bool first = true;
    for (const Document* d : docs) {
        for (int p = 0; p < d->pageCount(); ++p) {
            if (!first) {
                if (p == 0) setPaper(d->setup);
                printer.newPage();
            }
            first = false;
            d->paintPage(painter, p);
        }
    }
    return painter.end();
}

bool PrintTo(const std::vector<const Document*>& documents, const QString& printerName, int copies) {
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    // Zero or a negative count still prints one copy.
    printer.setCopyCount(std::max(1, copies));
    printer.setDuplex(QPrinter::DuplexNone);
    return Print(documents, printer);
}

bool Document::print(QPrinter& printer) const {
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(setup));
    printer.setPageOrientation(orientationOf(setup.orientation));
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paint(painter, printer);
    return painter.end();
}

QStringList Document::pageLines(int page) const {
    QStringList out;
    if (page < 0 || page >= pageCount()) return out;
    const Page stored = store ? store->page(page) : Page();
    const Page& shown = store ? stored : pages[size_t(page)];
    // Baselines within half a millimetre make one line.
    std::map<long, std::vector<const Item*>> lines;
    for (const Item& it : shown.items) {
        if (it.kind != Item::Kind::Text || it.text.isEmpty()) continue;
        const double base = it.rect.y() + it.ascent;
        long key = std::lround(base * 2);
        if (lines.count(key - 1)) key -= 1;
        else if (lines.count(key + 1)) key += 1;
        lines[key].push_back(&it);
    }
    const double mmPerChar = 2.0;
    for (auto& [key, items] : lines) {
        std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->rect.x() < b->rect.x(); });
        QString line;
        for (const Item* it : items) {
            // A text at x = 40 mm starts at column 20. Where the line is already longer than that,
            // one blank still parts the two texts.
            const int col = int(std::lround(it->rect.x() / mmPerChar));
            if (!line.isEmpty()) line += QLatin1Char(' ');
            while (line.size() < col) line += QLatin1Char(' ');
            line += it->text;
        }
        out << line;
    }
    return out;
}

QString Document::plainText() const {
    QStringList all;
    for (int p = 0; p < pageCount(); ++p) {
        if (p > 0) all << QStringLiteral("\f");
        all << pageLines(p);
    }
    return all.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList Document::texts() const {
    QStringList out;
    // page(i) returns a temporary, and binding the loop to its items keeps the whole page alive
    // until the loop ends.
    for (int i = 0; i < pageCount(); ++i)
        for (const Item& it : page(i).items)
            if (it.kind == Item::Kind::Text) out << it.text;
    return out;
}

bool Document::writeText(const QString& path, QString* error) const {
    if (!store) return text::GravaArquivo(path, plainText().toUtf8(), error);
    // A stored document's text is written a page at a time.
    text::EscritorArquivo escritor(path);
    if (!escritor.Abre()) {
        if (error) *error = escritor.Erro();
        return false;
    }
    for (int p = 0; p < pageCount(); ++p) {
        QStringList lines;
        if (p > 0) lines << QStringLiteral("\f");
        lines << pageLines(p);
        // Each page ends with a line break, so the form feed that opens the next page starts a
        // line of its own. After a refused write the loop stops and the check below reports it.
        if (!escritor.Escreve(lines.join(QLatin1Char('\n')).toUtf8() + '\n')) break;
    }
    if (escritor.Falhou() || !escritor.Conclui()) {
        if (error) *error = escritor.Erro();
        return false;
    }
    return true;
}

}  // namespace report
