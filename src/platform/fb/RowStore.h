#pragma once
// Fetched rows kept compact: each row is packed from the message buffer the
// server fills into one run of bytes (a null bitmap, the fixed-size values
// as the buffer holds them, then the texts and blobs at their real length),
// and a value is decoded only when it is read. Internal to fb/.

#include "fb/Value.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    void setColumns(std::vector<Column> columns);
    int columnCount() const { return int(cols_.size()); }
    int size() const { return int(rows_.size()); }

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
    // Bytes taken by packed rows (the chunks they sit in).
    size_t bytesReserved() const;

private:
    enum Kind : unsigned char { Fixed, Text, Octets, TextBlob, BinaryBlob, BlobRef };
    struct Slot {
        Kind kind = Fixed;
        unsigned fixedAt = 0;  // place of the value, or of the length of a variable one
        unsigned width = 0;    // bytes in the fixed area
    };
    unsigned char* allocate(size_t n);
    const unsigned char* variableStart(const unsigned char* row, int column) const;

    std::vector<Column> cols_;
    std::vector<Slot> slots_;
    std::vector<int> variable_;  // columns kept at their real length, in order
    unsigned nullBytes_ = 0;
    unsigned fixedBytes_ = 0;

    std::vector<std::unique_ptr<unsigned char[]>> chunks_;
    std::vector<size_t> chunkSizes_;
    size_t used_ = 0;  // in the last chunk
    std::vector<unsigned char*> rows_;
    std::vector<QByteArray> blobScratch_;
};

}  // namespace fb::detail
