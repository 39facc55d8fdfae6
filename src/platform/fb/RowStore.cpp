/*
 * Packs fetched rows into chunks of raw bytes and unpacks one value at a time when it is asked
 * for. A row is a null bitmap, a fixed area with one slot per column, then the bytes of its
 * non-null texts and BLOBs, whose lengths sit in their slots. setColumns must come first, since
 * append, popBack and value all read rows by the layout it computes. Rows are added at the end of
 * the last chunk; when a new chunk would pass the memory limit, the one just filled moves to a
 * temporary file, and rowAt finds a row in either place.
 */
#include "fb/RowStore.h"

#include "fb/Api.h"
#include "fb/Error.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

using namespace Firebird;

namespace fb::detail {

namespace {

// Chunks read back from the temporary file kept at once: a grid's page and
// its neighbours, or the chunk a loop over the rows is in.
constexpr size_t kCachedChunks = 8;

// 16 MiB to begin with. The number is shared by all stores, but each compares it with its own
// resident_, so two large results may take twice this. Atomic, so it can be changed while another
// thread's store reads it.
std::atomic<size_t> residentLimit{size_t(16) << 20};

// Values are packed with no alignment, so they are copied out with memcpy; reading through a cast
// pointer would be undefined behaviour.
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

// The engine counts fractions in ten-thousandths of a second and QTime in milliseconds: 1234
// becomes 123, the last digit being dropped.
QTime toTime(ISC_TIME x) {
    unsigned h, mi, s, fr;
    util()->decodeTime(x, &h, &mi, &s, &fr);
    return QTime(int(h), int(mi), int(s), int(fr / 10));
}

}  // namespace

RowStore::RowStore() = default;
RowStore::~RowStore() = default;

// Returns the limit it replaces, so a caller can put it back. Rows already held do not move; a
// store looks at the new limit when it next opens a chunk.
size_t RowStore::SetResidentLimit(size_t bytes) { return residentLimit.exchange(bytes); }
size_t RowStore::ResidentLimit() { return residentLimit.load(); }

// Drops the rows held, because their bytes mean nothing under another layout. The bitmap takes one
// bit per column rounded up to whole bytes, so 9 columns need 2.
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
                // Width of the length kept in the fixed area, not of the text. variableStart and
                // rowSizeOf take a width of 2 as the sign of a 16-bit length and read 32 bits
                // otherwise, so a new variable kind must keep to one of the two.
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
        // Columns whose bytes follow the fixed area, in column order. append writes them in this
        // order and variableStart walks them in the same one.
        if (s.kind != Fixed && s.kind != BlobRef) variable_.push_back(int(i));
    }
}

// The new chunk's first row is the current count_, so this must run before the row that needs the
// chunk is counted.
void RowStore::startChunk(size_t size) {
    // Rows are written before they are read: no need to zero the chunk.
    chunks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
    chunkSizes_.push_back(size);
    chunkUsed_.push_back(0);
    fileAt_.push_back(-1);
    chunkFirst_.push_back(count_);
    offsets_.emplace_back();
    resident_ += size;
    used_ = 0;
}

// Reserves n bytes in the last chunk, or in a new one when they do not fit; a row larger than
// kChunk gets a chunk of its own size, so a row is never split. The pointer must be filled before
// the next call, which may move this chunk to the file.
unsigned char* RowStore::allocate(size_t n) {
    if (chunks_.empty() || used_ + n > chunkSizes_.back()) {
        const size_t size = std::max(kChunk, n);
        if (!chunks_.empty()) {
            // While a chunk is the last, its fill level lives in used_; it is saved here because
            // spill, readBack and reopenLast rely on chunkUsed_.
            chunkUsed_.back() = used_;
            // Past the bound, the chunk just filled goes to the file.
            if (resident_ + size > ResidentLimit() && !fileRefused_) spill(chunks_.size() - 1);
        }
        startChunk(size);
    }
    unsigned char* p = chunks_.back().get() + used_;
    used_ += n;
    return p;
}

// The last chunk has no successor to mark its end, so count_ stands in for it.
size_t RowStore::rowsIn(size_t chunk) const {
    return size_t((chunk + 1 < chunkFirst_.size() ? chunkFirst_[chunk + 1] : count_) - chunkFirst_[chunk]);
}

// Writes the chunk's row bytes and, right behind them, its table of row offsets, then frees both.
// The bookkeeping changes after everything is written and flushed, so on failure the chunk stays
// whole in memory and the next write would start at the same place.
bool RowStore::spill(size_t chunk) {
    if (!file_) {
        // escrita [QTemporaryFile, QFile::remove]: the rows of a result past the bound of memory, kept aside while the query is open; its name removed at once
        file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brevanton-linhas-XXXXXX"));
        // Nothing of it is left behind, whatever ends the program.
        if (static_cast<QTemporaryFile&>(*file_).open()) QFile::remove(file_->fileName());
    }
    const qint64 n = qint64(chunkUsed_[chunk]);
    const qint64 places = qint64(offsets_[chunk].size() * sizeof(uint32_t));
    const qint64 at = qint64(spilled_);
    if (!file_->isOpen() || !file_->seek(at) || file_->write(reinterpret_cast<const char*>(chunks_[chunk].get()), n) != n ||
        file_->write(reinterpret_cast<const char*>(offsets_[chunk].data()), places) != places || !file_->flush()) {
        // A full disk keeps the rows in memory, as before the bound.
        fileRefused_ = true;
        return false;
    }
    fileAt_[chunk] = at;
    spilled_ += size_t(n + places);
    resident_ -= chunkSizes_[chunk];
    chunks_[chunk].reset();
    // Swapping with an empty vector releases the capacity, which clear() would keep.
    std::vector<uint32_t>().swap(offsets_[chunk]);
    return true;
}

// The cache goes too: its entries are known by chunk number, and those numbers will be used again
// for other rows. The file is emptied but stays open for the next spill.
void RowStore::dropFile() {
    cache_.clear();
    if (file_ && spilled_ > 0) file_->resize(0);
    spilled_ = 0;
}

// Finds the chunk by its first row, trying the last answer before a binary search, since reads
// tend to stay in one chunk.
size_t RowStore::chunkOf(int row) const {
    const size_t hint = lastChunk_;
    if (hint < chunkFirst_.size() && chunkFirst_[hint] <= row &&
        (hint + 1 == chunkFirst_.size() || row < chunkFirst_[hint + 1]))
        return hint;
    // A chunk left empty shares its first row with the next: the last of
    // those is the one holding the row.
    const size_t c = size_t(std::upper_bound(chunkFirst_.begin(), chunkFirst_.end(), row) - chunkFirst_.begin()) - 1;
    lastChunk_ = c;
    return c;
}

// Returns a spilled chunk's bytes, offset table included, from the cache or the file. When the
// cache is full the least recently used entry is overwritten, so the pointer must not be held
// across reads of other chunks.
const unsigned char* RowStore::readBack(size_t chunk) const {
    for (Cached& c : cache_)
        if (c.chunk == chunk) {
            c.used = ++reads_;
            return c.bytes.get();
        }
    Cached* slot = nullptr;
    if (cache_.size() < kCachedChunks) {
        cache_.reserve(kCachedChunks);
        slot = &cache_.emplace_back();
    } else {
        slot = &*std::min_element(cache_.begin(), cache_.end(),
                                  [](const Cached& a, const Cached& b) { return a.used < b.used; });
    }
    const size_t n = chunkUsed_[chunk] + rowsIn(chunk) * sizeof(uint32_t);
    if (slot->size < n) {
        slot->bytes = std::make_unique_for_overwrite<unsigned char[]>(n);
        slot->size = n;
    }
    // The entry names no chunk while its bytes are being replaced; if the read fails and throws, a
    // later call cannot take the half-filled buffer for a good one.
    slot->chunk = SIZE_MAX;
    if (!file_->seek(fileAt_[chunk]) || file_->read(reinterpret_cast<char*>(slot->bytes.get()), qint64(n)) != qint64(n))
        throw Error(QStringLiteral("As linhas lidas guardadas no arquivo temporário não puderam ser lidas de volta: ") +
                    file_->errorString());
    slot->chunk = chunk;
    slot->used = ++reads_;
    return slot->bytes.get();
}

// The pointer leads into a chunk or into the read-back cache, so use it before the store changes
// or another row is read.
const unsigned char* RowStore::rowAt(int row) const {
    if (row < 0 || row >= count_) throw std::out_of_range("RowStore::rowAt");
    const size_t chunk = chunkOf(row);
    const size_t i = size_t(row - chunkFirst_[chunk]);
    if (chunks_[chunk]) return chunks_[chunk].get() + offsets_[chunk][i];
    const unsigned char* bytes = readBack(chunk);
    // In the file the offset table starts where the row bytes end: with 1000 bytes used, the
    // offset of the chunk's row 3 is at byte 1012.
    return bytes + load<uint32_t>(bytes + chunkUsed_[chunk] + i * sizeof(uint32_t));
}

// Makes the chunk holding the newest row the last one and brings it into memory, so that popBack
// can shorten it and append can go on in it. Needs at least one row in the store.
void RowStore::reopenLast() {
    // Chunks without rows after the newest row go.
    while (chunks_.size() > 1 && rowsIn(chunks_.size() - 1) == 0) {
        if (chunks_.back()) resident_ -= chunkSizes_.back();
        chunks_.pop_back();
        chunkSizes_.pop_back();
        chunkUsed_.pop_back();
        fileAt_.pop_back();
        chunkFirst_.pop_back();
        offsets_.pop_back();
    }
    const size_t c = chunks_.size() - 1;
    if (!chunks_[c]) {
        const unsigned char* bytes = readBack(c);
        auto back = std::make_unique_for_overwrite<unsigned char[]>(chunkSizes_[c]);
        std::memcpy(back.get(), bytes, chunkUsed_[c]);
        const auto* places = bytes + chunkUsed_[c];
        offsets_[c].resize(rowsIn(c));
        std::memcpy(offsets_[c].data(), places, offsets_[c].size() * sizeof(uint32_t));
        chunks_[c] = std::move(back);
        // The chunk belongs to memory again. Its old place in the file is not reused; spilling it
        // again writes it at the end.
        fileAt_[c] = -1;
        resident_ += chunkSizes_[c];
        // Its copy read back is stale once the chunk changes in memory.
        for (Cached& k : cache_)
            if (k.chunk == c) k.chunk = SIZE_MAX;
    }
    // Appending resumes where the chunk stood when it was closed.
    used_ = chunkUsed_[c];
}

// Packs one row from the engine's message buffer in two passes: the first measures the variable
// values and reads the BLOBs, the second copies. A BLOB reader that throws therefore leaves the
// store without a partial row.
void RowStore::append(const unsigned char* msg, const BlobReader& blobs) {
    // Lengths of the variable values first, so the row is allocated once.
    size_t size = nullBytes_ + fixedBytes_;
    blobScratch_.clear();
    std::vector<unsigned> lengths(variable_.size(), 0);
    for (size_t k = 0; k < variable_.size(); ++k) {
        const int i = variable_[k];
        const Column& c = cols_[size_t(i)];
        // A non-zero indicator means NULL; the value takes no variable bytes and its length stays
        // 0.
        if (load<int16_t>(msg + c.nullOffset)) continue;
        const unsigned char* p = msg + c.offset;
        switch (slots_[size_t(i)].kind) {
            case Text:
            case Octets:
                if (c.sqlType == SQL_VARYING) {
                    lengths[k] = load<uint16_t>(p);
                } else {
                    // A CHAR(10) holding "AB" is stored as 2 bytes. Octet columns keep their full
                    // length, since a trailing 0x20 there may be data.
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
    // The chunk comes uninitialised and null bits are set with OR, so the bitmap has to start at
    // zero.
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
    // Must skip the same nulls in the same order as the measuring pass, or blob would pick another
    // column's bytes from blobScratch_.
    for (size_t k = 0; k < variable_.size(); ++k) {
        const int i = variable_[k];
        const Column& c = cols_[size_t(i)];
        const Slot& s = slots_[size_t(i)];
        if (row[i / 8] & (1u << (i % 8))) continue;
        const unsigned n = lengths[k];
        if (s.kind == Text || s.kind == Octets) {
            const uint16_t n16 = uint16_t(n);
            std::memcpy(fixed + s.fixedAt, &n16, 2);
            // A VARYING value begins with its own 2-byte length, which is already in the slot and
            // is stepped over.
            std::memcpy(var, msg + c.offset + (c.sqlType == SQL_VARYING ? 2 : 0), n);
        } else {
            const uint32_t n32 = n;
            std::memcpy(fixed + s.fixedAt, &n32, 4);
            if (n) std::memcpy(var, blobScratch_[blob].constData(), n);
            ++blob;
        }
        var += n;
    }
    // allocate has already moved used_ past the row, so its start is size bytes back.
    offsets_.back().push_back(uint32_t(used_ - size));
    ++count_;
}

// Sets every null bit, which lets the row end after the fixed area: the readers skip null columns
// when they add up variable lengths.
void RowStore::appendNull() {
    unsigned char* row = allocate(nullBytes_ + fixedBytes_);
    std::memset(row, 0xFF, nullBytes_);
    std::memset(row + nullBytes_, 0, fixedBytes_);
    offsets_.back().push_back(uint32_t(used_ - (nullBytes_ + fixedBytes_)));
    ++count_;
}

namespace {
// A row's size is not stored; it is the bitmap, the fixed area and the lengths of the non-null
// variable values. With 1 + 12 bytes and texts of 3 and 5, it is 21.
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

// Removes the newest row, and does nothing in an empty store. Its bytes are given back for the
// next append when they end exactly at used_.
void RowStore::popBack() {
    if (count_ == 0) return;
    // The newest row is the last of the last chunk holding rows.
    if (offsets_.back().empty() || !chunks_.back()) reopenLast();
    const uint32_t at = offsets_.back().back();
    const size_t size = rowSizeOf(chunks_.back().get() + at, nullBytes_, fixedBytes_, variable_, slots_);
    offsets_.back().pop_back();
    --count_;
    if (at + size == used_) used_ -= size;
}

// Drops all rows but the newest, which becomes row 0; callers that number rows across the whole
// result must shift their base.
void RowStore::keepOnlyLast() {
    if (count_ == 0) {
        clear();
        return;
    }
    const unsigned char* last = rowAt(count_ - 1);
    const size_t size = rowSizeOf(last, nullBytes_, fixedBytes_, variable_, slots_);
    // Copied aside first, because clear() drops the chunks and cached bytes that last may point
    // into.
    scratch_.assign(last, last + size);
    clear();
    // The first chunk takes the row, unless it is too small for it.
    if (!chunks_.empty() && chunkSizes_[0] < size) {
        chunks_.clear();
        chunkSizes_.clear();
        chunkUsed_.clear();
        fileAt_.clear();
        chunkFirst_.clear();
        offsets_.clear();
        resident_ = 0;
    }
    std::memcpy(allocate(size), scratch_.data(), size);
    offsets_.back().push_back(0);
    count_ = 1;
}

// Forgets the rows but keeps the column layout, so append can follow directly.
void RowStore::clear() {
    count_ = 0;
    lastChunk_ = 0;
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
    chunkFirst_.assign(chunks_.size(), 0);
    offsets_.resize(chunks_.size());
    for (auto& o : offsets_) o.clear();
    resident_ = chunkSizes_.empty() ? 0 : chunkSizes_[0];
    dropFile();
    used_ = 0;
}

size_t RowStore::bytesReserved() const {
    size_t n = resident_;
    for (const Cached& c : cache_) n += c.size;
    for (const auto& o : offsets_) n += o.capacity() * sizeof(uint32_t);
    // What each chunk keeps of itself.
    n += chunks_.capacity() * sizeof(chunks_[0]) + chunkSizes_.capacity() * sizeof(size_t) +
         chunkUsed_.capacity() * sizeof(size_t) + fileAt_.capacity() * sizeof(int64_t) +
         chunkFirst_.capacity() * sizeof(int) + offsets_.capacity() * sizeof(offsets_[0]);
    return n + scratch_.capacity();
}

// An invalid row throws in rowAt, but the column is not checked here and must be one of those set.
bool RowStore::isNull(int row, int column) const {
    const unsigned char* r = rowAt(row);
    return r[column / 8] & (1u << (column % 8));
}

// Copies the BLOB's identity, as many bytes as the column's length, so id must have room for them.
// Answers false for NULL, a column out of range or a BLOB whose content was stored instead.
bool RowStore::blobId(int row, int column, unsigned char* id) const {
    const unsigned char* r = rowAt(row);
    if (column < 0 || size_t(column) >= cols_.size() || (r[column / 8] & (1u << (column % 8)))) return false;
    const Slot& s = slots_[size_t(column)];
    if (s.kind != BlobRef) return false;
    std::memcpy(id, r + nullBytes_ + s.fixedAt, s.width);
    return true;
}

// Adds up the lengths of the non-null variable values before the column. If the first text has 3
// bytes and the second is NULL, the third starts 3 bytes after the fixed area.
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

// Decodes one value anew on each call. NULL and a column out of range both give a null Value; an
// invalid row throws.
Value RowStore::value(int row, int column) const {
    const unsigned char* r = rowAt(row);
    if (column < 0 || size_t(column) >= cols_.size() || (r[column / 8] & (1u << (column % 8)))) return Value();
    const Column& c = cols_[size_t(column)];
    const Slot& s = slots_[size_t(column)];
    // For texts and stored BLOBs this is the length; for the other kinds it is the value itself.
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
            // A negative scale keeps the number exact: 1250 with scale -2 becomes a Decimal for
            // 12.50, with no rounding through double.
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
            // Marked UTC so that the clock time reads back as stored; local time could shift an
            // hour that a daylight saving change skips.
            return Value(QDateTime(toDate(x.timestamp_date), toTime(x.timestamp_time), Qt::UTC));
        }
        case SQL_BOOLEAN:
            return Value(bool(*p));
        // Column types not listed above read as null.
        default:
            return Value();
    }
}

}  // namespace fb::detail
