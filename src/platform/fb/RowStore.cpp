#include "fb/RowStore.h"

#include "fb/Api.h"
#include "fb/Error.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace Firebird;

namespace fb::detail {

namespace {

// Chunks read back from the temporary file kept at once: a grid's page and
// its neighbours, or the chunk a loop over the rows is in.
constexpr size_t kCachedChunks = 8;

std::atomic<size_t> residentLimit{size_t(16) << 20};

template <class T>
T load(const unsigned char* p) {
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

QString decodeText(const unsigned char* p, size_t n, bool utf8) {
    const char* c = reinterpret_cast<const char*>(p);
    return utf8 ? QString::fromUtf8(c, qsizetype(n)) : text::Cp1252::decode(c, qsizetype(n));
}

QDate toDate(ISC_DATE x) {
    unsigned y, m, d;
    util()->decodeDate(x, &y, &m, &d);
    return QDate(int(y), int(m), int(d));
}

QTime toTime(ISC_TIME x) {
    unsigned h, mi, s, fr;
    util()->decodeTime(x, &h, &mi, &s, &fr);
    return QTime(int(h), int(mi), int(s), int(fr / 10));
}

}  // namespace

RowStore::RowStore() = default;
RowStore::~RowStore() = default;

size_t RowStore::SetResidentLimit(size_t bytes) { return residentLimit.exchange(bytes); }
size_t RowStore::ResidentLimit() { return residentLimit.load(); }

void RowStore::setColumns(std::vector<Column> columns) {
    clear();
    cols_ = std::move(columns);
    slots_.assign(cols_.size(), Slot{});
    variable_.clear();
    nullBytes_ = unsigned((cols_.size() + 7) / 8);
    fixedBytes_ = 0;
    for (size_t i = 0; i < cols_.size(); ++i) {
        const Column& c = cols_[i];
        Slot& s = slots_[i];
        switch (c.sqlType) {
            case SQL_TEXT:
            case SQL_VARYING:
                s.kind = c.type == FieldType::Bytes ? Octets : Text;
                s.width = 2;
                break;
            case SQL_BLOB:
                if (c.blobRef) {
                    // The identity sits in the fixed area as the buffer holds it.
                    s.kind = BlobRef;
                    s.width = c.length;
                    break;
                }
                s.kind = c.type == FieldType::Memo ? TextBlob : BinaryBlob;
                s.width = 4;
                break;
            default:
                s.kind = Fixed;
                s.width = c.length;
                break;
        }
        s.fixedAt = fixedBytes_;
        fixedBytes_ += s.width;
        if (s.kind != Fixed && s.kind != BlobRef) variable_.push_back(int(i));
    }
}

unsigned char* RowStore::allocate(size_t n) {
    if (chunks_.empty() || used_ + n > chunkSizes_.back()) {
        const size_t size = std::max(kChunk, n);
        if (!chunks_.empty()) {
            chunkUsed_.back() = used_;
            // Past the bound, the chunk just filled goes to the file.
            if (resident_ + size > ResidentLimit() && !fileRefused_) spill(chunks_.size() - 1);
        }
        // Rows are written before they are read: no need to zero the chunk.
        chunks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
        chunkSizes_.push_back(size);
        chunkUsed_.push_back(0);
        fileAt_.push_back(-1);
        resident_ += size;
        used_ = 0;
    }
    unsigned char* p = chunks_.back().get() + used_;
    used_ += n;
    return p;
}

bool RowStore::spill(size_t chunk) {
    if (!file_) {
        // escrita [QTemporaryFile, QFile::remove]: the rows of a result past the bound of memory, kept aside while the query is open; its name removed at once
        file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brevanton-linhas-XXXXXX"));
        // Nothing of it is left behind, whatever ends the program.
        if (static_cast<QTemporaryFile&>(*file_).open()) QFile::remove(file_->fileName());
    }
    const qint64 n = qint64(chunkUsed_[chunk]);
    const qint64 at = qint64(spilled_);
    if (!file_->isOpen() || !file_->seek(at) || file_->write(reinterpret_cast<const char*>(chunks_[chunk].get()), n) != n ||
        !file_->flush()) {
        // A full disk keeps the rows in memory, as before the bound.
        fileRefused_ = true;
        return false;
    }
    fileAt_[chunk] = at;
    spilled_ += size_t(n);
    resident_ -= chunkSizes_[chunk];
    chunks_[chunk].reset();
    return true;
}

void RowStore::dropFile() {
    cache_.clear();
    if (file_ && spilled_ > 0) file_->resize(0);
    spilled_ = 0;
}

const unsigned char* RowStore::rowAt(int row) const {
    const uint64_t p = rows_.at(size_t(row));
    const size_t chunk = size_t(p >> 32);
    const size_t offset = size_t(p & 0xFFFFFFFFu);
    if (chunks_[chunk]) return chunks_[chunk].get() + offset;
    for (Cached& c : cache_)
        if (c.chunk == chunk) {
            c.used = ++reads_;
            return c.bytes.get() + offset;
        }
    Cached* slot = nullptr;
    if (cache_.size() < kCachedChunks) {
        cache_.reserve(kCachedChunks);
        slot = &cache_.emplace_back();
    } else {
        slot = &*std::min_element(cache_.begin(), cache_.end(),
                                  [](const Cached& a, const Cached& b) { return a.used < b.used; });
    }
    const size_t n = chunkUsed_[chunk];
    if (slot->size < n) {
        slot->bytes = std::make_unique_for_overwrite<unsigned char[]>(n);
        slot->size = n;
    }
    slot->chunk = SIZE_MAX;
    if (!file_->seek(fileAt_[chunk]) || file_->read(reinterpret_cast<char*>(slot->bytes.get()), qint64(n)) != qint64(n))
        throw Error(QStringLiteral("As linhas lidas guardadas no arquivo temporário não puderam ser lidas de volta: ") +
                    file_->errorString());
    slot->chunk = chunk;
    slot->used = ++reads_;
    return slot->bytes.get() + offset;
}

void RowStore::append(const unsigned char* msg, const BlobReader& blobs) {
    // Lengths of the variable values first, so the row is allocated once.
    size_t size = nullBytes_ + fixedBytes_;
    blobScratch_.clear();
    std::vector<unsigned> lengths(variable_.size(), 0);
    for (size_t k = 0; k < variable_.size(); ++k) {
        const int i = variable_[k];
        const Column& c = cols_[size_t(i)];
        if (load<int16_t>(msg + c.nullOffset)) continue;
        const unsigned char* p = msg + c.offset;
        switch (slots_[size_t(i)].kind) {
            case Text:
            case Octets:
                if (c.sqlType == SQL_VARYING) {
                    lengths[k] = load<uint16_t>(p);
                } else {
                    unsigned n = c.length;
                    if (slots_[size_t(i)].kind == Text)
                        while (n > 0 && p[n - 1] == ' ') --n;  // CHAR comes blank-padded
                    lengths[k] = n;
                }
                break;
            default:
                blobScratch_.push_back(blobs(p));
                lengths[k] = unsigned(blobScratch_.back().size());
                break;
        }
        size += lengths[k];
    }

    unsigned char* row = allocate(size);
    std::memset(row, 0, nullBytes_ + fixedBytes_);
    unsigned char* fixed = row + nullBytes_;
    for (size_t i = 0; i < cols_.size(); ++i) {
        const Column& c = cols_[i];
        if (load<int16_t>(msg + c.nullOffset)) {
            row[i / 8] |= uint8_t(1u << (i % 8));
            continue;
        }
        if (slots_[i].kind == Fixed || slots_[i].kind == BlobRef) std::memcpy(fixed + slots_[i].fixedAt, msg + c.offset, slots_[i].width);
    }
    unsigned char* var = fixed + fixedBytes_;
    size_t blob = 0;
    for (size_t k = 0; k < variable_.size(); ++k) {
        const int i = variable_[k];
        const Column& c = cols_[size_t(i)];
        const Slot& s = slots_[size_t(i)];
        if (row[i / 8] & (1u << (i % 8))) continue;
        const unsigned n = lengths[k];
        if (s.kind == Text || s.kind == Octets) {
            const uint16_t n16 = uint16_t(n);
            std::memcpy(fixed + s.fixedAt, &n16, 2);
            std::memcpy(var, msg + c.offset + (c.sqlType == SQL_VARYING ? 2 : 0), n);
        } else {
            const uint32_t n32 = n;
            std::memcpy(fixed + s.fixedAt, &n32, 4);
            if (n) std::memcpy(var, blobScratch_[blob].constData(), n);
            ++blob;
        }
        var += n;
    }
    rows_.push_back(place(chunks_.size() - 1, used_ - size));
}

void RowStore::appendNull() {
    unsigned char* row = allocate(nullBytes_ + fixedBytes_);
    std::memset(row, 0xFF, nullBytes_);
    std::memset(row + nullBytes_, 0, fixedBytes_);
    rows_.push_back(place(chunks_.size() - 1, used_ - (nullBytes_ + fixedBytes_)));
}

namespace {
size_t rowSizeOf(const unsigned char* row, unsigned nullBytes, unsigned fixedBytes, const std::vector<int>& variable,
                 const auto& slotList) {
    size_t size = nullBytes + fixedBytes;
    const unsigned char* fixed = row + nullBytes;
    for (int i : variable) {
        if (row[i / 8] & (1u << (i % 8))) continue;
        const auto& s = slotList[size_t(i)];
        size += s.width == 2 ? load<uint16_t>(fixed + s.fixedAt) : load<uint32_t>(fixed + s.fixedAt);
    }
    return size;
}
}  // namespace

void RowStore::popBack() {
    if (rows_.empty()) return;
    const uint64_t p = rows_.back();
    const size_t size = rowSizeOf(rowAt(int(rows_.size()) - 1), nullBytes_, fixedBytes_, variable_, slots_);
    rows_.pop_back();
    // The newest row is the last thing of the last chunk.
    if (size_t(p >> 32) == chunks_.size() - 1 && size_t(p & 0xFFFFFFFFu) + size == used_) used_ -= size;
}

void RowStore::keepOnlyLast() {
    if (rows_.empty()) {
        used_ = 0;
        return;
    }
    // The newest row sits in the last chunk, which is in memory.
    const size_t own = size_t(rows_.back() >> 32);
    const unsigned char* last = rowAt(int(rows_.size()) - 1);
    const size_t size = rowSizeOf(last, nullBytes_, fixedBytes_, variable_, slots_);
    // The first chunk takes the row, unless it left memory or is too small
    // for it: then the row's own chunk becomes the first.
    if (!chunks_[0] || chunkSizes_[0] < size) {
        std::swap(chunks_[0], chunks_[own]);
        std::swap(chunkSizes_[0], chunkSizes_[own]);
    }
    std::memmove(chunks_[0].get(), last, size);
    chunks_.resize(1);
    chunkSizes_.resize(1);
    chunkUsed_.assign(1, 0);
    fileAt_.assign(1, -1);
    resident_ = chunkSizes_[0];
    dropFile();
    used_ = size;
    rows_.assign(1, place(0, 0));
}

void RowStore::clear() {
    rows_.clear();
    // The first chunk stays for the next result: a query opened again and
    // again (a look-up per row of a run) takes no new memory each time.
    if (!chunks_.empty() && !chunks_[0]) {
        chunks_.clear();
        chunkSizes_.clear();
    } else if (chunks_.size() > 1) {
        chunks_.resize(1);
        chunkSizes_.resize(1);
    }
    chunkUsed_.assign(chunks_.size(), 0);
    fileAt_.assign(chunks_.size(), -1);
    resident_ = chunkSizes_.empty() ? 0 : chunkSizes_[0];
    dropFile();
    used_ = 0;
}

size_t RowStore::bytesReserved() const {
    size_t n = resident_;
    for (const Cached& c : cache_) n += c.size;
    return n + rows_.capacity() * sizeof(uint64_t);
}

bool RowStore::isNull(int row, int column) const {
    const unsigned char* r = rowAt(row);
    return r[column / 8] & (1u << (column % 8));
}

bool RowStore::blobId(int row, int column, unsigned char* id) const {
    const unsigned char* r = rowAt(row);
    if (column < 0 || size_t(column) >= cols_.size() || (r[column / 8] & (1u << (column % 8)))) return false;
    const Slot& s = slots_[size_t(column)];
    if (s.kind != BlobRef) return false;
    std::memcpy(id, r + nullBytes_ + s.fixedAt, s.width);
    return true;
}

const unsigned char* RowStore::variableStart(const unsigned char* row, int column) const {
    const unsigned char* fixed = row + nullBytes_;
    const unsigned char* p = fixed + fixedBytes_;
    for (int i : variable_) {
        if (i == column) break;
        if (row[i / 8] & (1u << (i % 8))) continue;
        const Slot& s = slots_[size_t(i)];
        p += s.width == 2 ? load<uint16_t>(fixed + s.fixedAt) : load<uint32_t>(fixed + s.fixedAt);
    }
    return p;
}

Value RowStore::value(int row, int column) const {
    const unsigned char* r = rowAt(row);
    if (column < 0 || size_t(column) >= cols_.size() || (r[column / 8] & (1u << (column % 8)))) return Value();
    const Column& c = cols_[size_t(column)];
    const Slot& s = slots_[size_t(column)];
    const unsigned char* p = r + nullBytes_ + s.fixedAt;
    switch (s.kind) {
        case Text:
            return Value(decodeText(variableStart(r, column), load<uint16_t>(p), c.utf8));
        case Octets:
            return Value(QByteArray(reinterpret_cast<const char*>(variableStart(r, column)), load<uint16_t>(p)));
        case TextBlob:
            return Value(decodeText(variableStart(r, column), load<uint32_t>(p), c.utf8));
        case BinaryBlob:
            return Value(QByteArray(reinterpret_cast<const char*>(variableStart(r, column)), qsizetype(load<uint32_t>(p))));
        case BlobRef:
            return Value(c.type == FieldType::Memo ? QStringLiteral("(MEMO)") : QStringLiteral("(BLOB)"));
        case Fixed:
            break;
    }
    switch (c.sqlType) {
        case SQL_SHORT: {
            const int16_t x = load<int16_t>(p);
            return c.scale < 0 ? Value(Decimal{x, c.scale}) : Value(int64_t(x));
        }
        case SQL_LONG: {
            const int32_t x = load<int32_t>(p);
            return c.scale < 0 ? Value(Decimal{x, c.scale}) : Value(int64_t(x));
        }
        case SQL_INT64: {
            const int64_t x = load<int64_t>(p);
            return c.scale < 0 ? Value(Decimal{x, c.scale}) : Value(x);
        }
        case SQL_FLOAT:
            return Value(double(load<float>(p)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return Value(load<double>(p));
        case SQL_TYPE_DATE:
            return Value(toDate(load<ISC_DATE>(p)));
        case SQL_TYPE_TIME:
            return Value(toTime(load<ISC_TIME>(p)));
        case SQL_TIMESTAMP: {
            const auto x = load<ISC_TIMESTAMP>(p);
            return Value(QDateTime(toDate(x.timestamp_date), toTime(x.timestamp_time), Qt::UTC));
        }
        case SQL_BOOLEAN:
            return Value(bool(*p));
        default:
            return Value();
    }
}

}  // namespace fb::detail
