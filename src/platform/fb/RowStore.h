#pragma once
// Fetched rows kept compact: each row is packed from the message buffer the
// server fills into one run of bytes (a null bitmap, the fixed-size values
// as the buffer holds them, then the texts and blobs at their real length),
// and a value is decoded only when it is read. Internal to fb/.
//
// The rows sit in chunks. Once the chunks of a store pass a bound of memory
// (ResidentLimit), each chunk filled after that is written to a temporary
// file of the store's and leaves memory with the places of its rows: only
// the chunk's own place and first row stay, and a row of such a chunk is
// read back with its chunk into a small cache when it is read. A result of millions of rows fetched whole (a
// grid taken to its end, a loop over a buffered query) then holds the bound
// and the places, not the rows. The newest chunk always stays in memory.
// When the temporary file cannot be written, the chunks stay in memory; a
// chunk that cannot be read back raises an fb::Error.

#include "fb/Value.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFile;

namespace fb::detail {

class RowStore {
public:
    // How one column of the message buffer is read and kept.
    struct Column {
        unsigned sqlType = 0;    // without the nullable bit
        FieldType type = FieldType::Unknown;
        int scale = 0;
        unsigned offset = 0;     // in the message buffer
        unsigned nullOffset = 0;
        unsigned length = 0;     // bytes in the message buffer
        bool utf8 = false;       // text arrives in UTF-8, not cp1252
        bool blobRef = false;    // a BLOB kept as its identity, read on demand
    };
    // Reads a blob whose id sits at the given place of the message buffer.
    using BlobReader = std::function<QByteArray(const unsigned char* blobId)>;

    RowStore();
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    void setColumns(std::vector<Column> columns);
    int columnCount() const { return int(cols_.size()); }
    int size() const { return count_; }

    // Packs the row the message buffer holds and appends it.
    void append(const unsigned char* message, const BlobReader& blobs);
    // Appends a row whose every value is null.
    void appendNull();
    // Drops the newest row.
    void popBack();
    // Keeps only the newest row (as row 0), reusing the memory: forward-only
    // reading holds one row whatever the size of the result.
    void keepOnlyLast();
    void clear();

    Value value(int row, int column) const;
    bool isNull(int row, int column) const;
    // The identity (8 bytes) of a BLOB kept by reference; false when the
    // value is null or the column is not kept so.
    bool blobId(int row, int column, unsigned char* id) const;
    // Bytes taken in memory by packed rows (the chunks they sit in, those
    // read back included) and their places.
    size_t bytesReserved() const;
    // Bytes of packed rows written to the temporary file.
    size_t bytesSpilled() const { return spilled_; }

    // The bytes of chunks a store keeps in memory before the next ones go
    // to its temporary file, for every store; returns the bound before.
    static size_t SetResidentLimit(size_t bytes);
    static size_t ResidentLimit();
    // The size of a chunk.
    static constexpr size_t kChunk = 256 * 1024;

private:
    enum Kind : unsigned char { Fixed, Text, Octets, TextBlob, BinaryBlob, BlobRef };
    struct Slot {
        Kind kind = Fixed;
        unsigned fixedAt = 0;  // place of the value, or of the length of a variable one
        unsigned width = 0;    // bytes in the fixed area
    };
    unsigned char* allocate(size_t n);
    const unsigned char* variableStart(const unsigned char* row, int column) const;
    // The packed bytes of a row, its chunk read back when it left memory;
    // valid until the next row of another chunk is read.
    const unsigned char* rowAt(int row) const;
    // The chunk holding a row.
    size_t chunkOf(int row) const;
    size_t rowsIn(size_t chunk) const;
    // A chunk of the file read back into the cache: its bytes, then the
    // offsets of its rows.
    const unsigned char* readBack(size_t chunk) const;
    // Writes the chunk and its rows' offsets to the temporary file and frees
    // both; false (the chunk stays) when the file refuses it.
    bool spill(size_t chunk);
    // Brings the newest chunk holding rows back into memory as the last one,
    // dropping the empty chunks after it.
    void reopenLast();
    void startChunk(size_t size);
    void dropFile();

    std::vector<Column> cols_;
    std::vector<Slot> slots_;
    std::vector<int> variable_;  // columns kept at their real length, in order
    unsigned nullBytes_ = 0;
    unsigned fixedBytes_ = 0;

    // A chunk in memory, or (null) in the file at fileAt_ for its used bytes
    // followed by the offsets of its rows.
    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
    std::vector<size_t> chunkSizes_;
    std::vector<size_t> chunkUsed_;  // bytes written of each chunk but the last
    std::vector<int64_t> fileAt_;    // -1 while the chunk is in memory
    std::vector<int> chunkFirst_;    // the first row of each chunk
    // The offsets of the rows of each chunk in memory (emptied when the chunk
    // goes to the file).
    std::vector<std::vector<uint32_t>> offsets_;
    int count_ = 0;
    mutable size_t lastChunk_ = 0;  // the chunk of the row read last
    size_t used_ = 0;  // in the last chunk
    size_t resident_ = 0;  // bytes of the chunks in memory
    size_t spilled_ = 0;
    std::vector<unsigned char> scratch_;
    std::vector<QByteArray> blobScratch_;
    std::unique_ptr<QFile> file_;
    bool fileRefused_ = false;
    // Chunks read back from the file, the least recently read replaced.
    struct Cached {
        size_t chunk = SIZE_MAX;
        uint64_t used = 0;
        std::unique_ptr<unsigned char[]> bytes;
        size_t size = 0;
    };
    mutable std::vector<Cached> cache_;
    mutable uint64_t reads_ = 0;
};

}  // namespace fb::detail
