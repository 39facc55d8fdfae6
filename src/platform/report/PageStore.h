#pragma once

// The pages of a long document kept outside the memory: each page is put in
// a temporary file of its own as soon as it is laid out, and read back when
// the preview, a printer or a PDF asks for it. Only the pages' places in the
// file, the fonts and the pictures they use stay in memory, so a document of
// tens of thousands of pages costs the memory of one.
//
// A page field that needs the count of pages ("Página %1 de %2") is kept as
// its pattern and laid out when the page is read, against the pages of the
// generation it belongs to: several generations put in one store (a batch
// of notes) each number their own pages.

#include "report/Document.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QTemporaryFile;

namespace report {

// A page-number field waiting for its page count: the item it becomes, the
// element's pattern, place (mm from the paper's corner) and font.
struct PageNumberField {
    int item = 0;
    QString pattern;
    QRectF rect;
    double top = 0;
    Align align = Align::Left;
    FontSpec font;
};

// The field laid out as the page's `page`-th of `count`.
Item PageNumberItem(const PageNumberField& field, int page, int count);

class PageStore {
public:
    PageStore();
    ~PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;

    // The pages added from here on are one generation's, numbered from 1,
    // until endGeneration, which fixes their count.
    void beginGeneration();
    void endGeneration();
    // Puts the page in the file. Error when the file refuses it (a full
    // disk): the message says so.
    void add(const Page& page, const std::vector<PageNumberField>& numbers = {});

    int count() const { return int(offsets_.size()); }
    // The page as laid out, its page numbers filled in; an empty page for a
    // page it does not hold. Error when the file cannot be read back.
    Page page(int index) const;

private:
    struct Generation {
        int first = 0;
        int count = -1;  // -1 while its pages are still being added
    };
    int fontIndex(const FontSpec& font);
    int imageIndex(const QImage& image);

    std::unique_ptr<QTemporaryFile> file_;
    std::vector<qint64> offsets_;  // where each page starts; the next one's start ends it
    std::vector<int> generationOf_;
    std::vector<Generation> generations_;
    std::vector<FontSpec> fonts_;
    QHash<QString, int> fontIndex_;
    std::vector<QImage> images_;
    QHash<QByteArray, int> imageIndex_;
    qint64 end_ = 0;
};

}  // namespace report
