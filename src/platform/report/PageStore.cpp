/*
 * Keeps laid-out pages in one temporary file, each as a compressed record placed after the last,
 * and rebuilds a page when it is asked for. A record refers to its fonts and pictures by their
 * position in lists held in memory, so those lists only grow and are never reordered. Writing and
 * reading share the file's position, and each seeks to its own place first. Page-number fields
 * travel with the record and become items on reading, numbered within the page's generation.
 */
#include "report/PageStore.h"

#include "report/Generator.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryFile>

namespace report {

namespace {

// Seventeen digits tell any two different sizes apart; Arial 10 bold in opaque black gives
// "Arial|10b--ff000000".
QString fontKey(const FontSpec& f) {
    return f.family + QLatin1Char('|') + QString::number(f.points, 'g', 17) + QLatin1Char(f.bold ? 'b' : '-') +
           QLatin1Char(f.italic ? 'i' : '-') + QLatin1Char(f.underline ? 'u' : '-') + QString::number(f.color, 16);
}

QRectF readRect(QDataStream& s) {
    QRectF r;
    s >> r;
    return r;
}

[[noreturn]] void refused(const QTemporaryFile& f, const char* what) {
    // A file that could not be made has no name yet: its pattern says where.
    const QString nome = f.fileName().isEmpty() ? f.fileTemplate() : f.fileName();
    throw Error(QStringLiteral("as páginas do relatório não puderam ser %1 no arquivo temporário %2: %3")
                    .arg(QLatin1String(what), nome, f.errorString())
                    .toStdString());
}

}  // namespace

PageStore::PageStore() : file_(std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brevanton-paginas-XXXXXX"))) {
    // escrita [QTemporaryFile]: the pages of a long document, kept aside while it is shown, printed and saved; removed with it
    if (!file_->open()) refused(*file_, "guardadas");
}

PageStore::~PageStore() = default;

void PageStore::beginGeneration() {
    // A generation left open is closed first: with 5 pages stored its count is fixed, and the new
    // one starts at index 5.
    if (!generations_.empty() && generations_.back().count < 0) endGeneration();
    generations_.push_back({count(), -1});
}

void PageStore::endGeneration() {
    if (generations_.empty() || generations_.back().count >= 0) return;
    generations_.back().count = count() - generations_.back().first;
}

int PageStore::fontIndex(const FontSpec& font) {
    const QString key = fontKey(font);
    const auto it = fontIndex_.constFind(key);
    if (it != fontIndex_.constEnd()) return *it;
    fonts_.push_back(font);
    fontIndex_.insert(key, int(fonts_.size()) - 1);
    return int(fonts_.size()) - 1;
}

int PageStore::imageIndex(const QImage& image) {
    // The same picture on every page (a logo, a watermark) is kept once,
    // however many times it was loaded.
    QByteArray key = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                     QByteArray::number(int(image.format())) + ':' +
                     QByteArray::number(qulonglong(qHashBits(image.constBits(), size_t(image.sizeInBytes()))));
    // Equal keys can stand for different pixels, so a hit is compared in full; a picture that
    // differs tries #1, #2 and so on until it matches one or finds a free key.
    for (int n = 0;; ++n) {
        const QByteArray k = key + '#' + QByteArray::number(n);
        const auto it = imageIndex_.constFind(k);
        if (it == imageIndex_.constEnd()) {
            images_.push_back(image);
            imageIndex_.insert(k, int(images_.size()) - 1);
            return int(images_.size()) - 1;
        }
        if (images_[size_t(*it)] == image) return *it;
    }
}

void PageStore::add(const Page& page, const std::vector<PageNumberField>& numbers) {
    // A page added with no generation open starts one by itself, which later pages join until it
    // is closed.
    if (generations_.empty() || generations_.back().count >= 0) beginGeneration();
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << quint32(page.items.size());
        for (const Item& it : page.items) {
            // The order and the integer widths here must match the reads in page(); a change to
            // one needs the same change in the other.
            s << quint8(it.kind) << it.rect << it.text << qint32(fontIndex(it.font)) << it.ascent << it.pen;
            if (it.kind == Item::Kind::Image) s << qint32(imageIndex(it.image)) << it.clip;
        }
        s << quint32(numbers.size());
        for (const PageNumberField& n : numbers)
            s << qint32(n.item) << n.pattern << n.rect << n.top << quint8(n.align) << qint32(fontIndex(n.font));
    }
    const QByteArray packed = qCompress(bytes, 1);
    // page() may have left the position elsewhere, so the write goes to end_. The page is
    // registered only after it succeeds: a failed write leaves the count as it was, and the next
    // page overwrites its bytes.
    if (!file_->seek(end_) || file_->write(packed) != packed.size()) refused(*file_, "guardadas");
    offsets_.push_back(end_);
    generationOf_.push_back(int(generations_.size()) - 1);
    end_ += packed.size();
}

Page PageStore::page(int index) const {
    Page out;
    if (index < 0 || index >= count()) return out;
    const qint64 from = offsets_[size_t(index)];
    // The last page has no next start, so end_ closes it.
    const qint64 to = size_t(index) + 1 < offsets_.size() ? offsets_[size_t(index) + 1] : end_;
    if (!file_->flush() || !file_->seek(from)) refused(*file_, "lidas");
    const QByteArray packed = file_->read(to - from);
    if (packed.size() != to - from) refused(*file_, "lidas");
    const QByteArray bytes = qUncompress(packed);
    QDataStream s(bytes);
    quint32 n = 0;
    s >> n;
    out.items.reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        Item it;
        quint8 kind = 0;
        qint32 font = 0;
        s >> kind;
        it.kind = Item::Kind(kind);
        it.rect = readRect(s);
        s >> it.text >> font >> it.ascent >> it.pen;
        it.font = fonts_[size_t(font)];
        if (it.kind == Item::Kind::Image) {
            qint32 image = 0;
            s >> image;
            it.image = images_[size_t(image)];
            it.clip = readRect(s);
        }
        out.items.push_back(std::move(it));
    }
    quint32 fields = 0;
    s >> fields;
    const Generation& g = generations_[size_t(generationOf_[size_t(index)])];
    // An open generation counts its pages so far: with first 3 and 5 pages stored, index 4 reads
    // as page 2 of 2.
    const int total = g.count >= 0 ? g.count : count() - g.first;
    for (quint32 i = 0; i < fields; ++i) {
        PageNumberField f;
        quint8 align = 0;
        qint32 font = 0;
        s >> f.item >> f.pattern;
        f.rect = readRect(s);
        s >> f.top >> align >> font;
        f.align = Align(align);
        f.font = fonts_[size_t(font)];
        if (f.item < 0 || size_t(f.item) >= out.items.size()) continue;
        out.items[size_t(f.item)] = PageNumberItem(f, index - g.first + 1, total);
    }
    if (s.status() != QDataStream::Ok) refused(*file_, "lidas");
    return out;
}

}  // namespace report
