// The packed rows of a fetched result, past the bound of memory: every row
// reads back as it was appended, after rows were dropped from the end across
// chunks that went to the file, and the memory a row costs does not grow with
// the rows once their chunks left.

#include "fb/RowStore.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using fb::detail::RowStore;

// One INTEGER column and one VARCHAR(40), as the server's message buffer
// lays them out: value, then its null flag.
struct Linhas {
    RowStore store;
    unsigned char msg[4 + 2 + 2 + 40 + 2] = {};
    Linhas() {
        RowStore::Column id;
        id.sqlType = 496;  // SQL_LONG
        id.type = fb::FieldType::Integer;
        id.offset = 0;
        id.nullOffset = 4;
        id.length = 4;
        RowStore::Column texto;
        texto.sqlType = 448;  // SQL_VARYING
        texto.type = fb::FieldType::String;
        texto.offset = 6;
        texto.nullOffset = 48;
        texto.length = 42;
        store.setColumns({id, texto});
    }
    static QByteArray textoDe(int i) { return QByteArray("linha ") + QByteArray::number(i) + QByteArray(i % 17, 'x'); }
    void append(int i) {
        std::memcpy(msg, &i, 4);
        const QByteArray t = textoDe(i);
        const uint16_t n = uint16_t(t.size());
        std::memcpy(msg + 6, &n, 2);
        std::memcpy(msg + 8, t.constData(), n);
        store.append(msg, {});
    }
    ::testing::AssertionResult confere(int row, int i) const {
        if (store.value(row, 0).toInt64() != i)
            return ::testing::AssertionFailure() << "row " << row << " holds " << store.value(row, 0).toInt64();
        if (store.value(row, 1).toString() != QString::fromLatin1(textoDe(i)))
            return ::testing::AssertionFailure() << "row " << row << " text " << store.value(row, 1).toString().toStdString();
        return ::testing::AssertionSuccess();
    }
};

class RowStoreInFile : public ::testing::Test {
protected:
    size_t antes_ = RowStore::SetResidentLimit(0);
    void TearDown() override { RowStore::SetResidentLimit(antes_); }
};

TEST_F(RowStoreInFile, RowsReadBackAfterRowsDroppedFromTheEndAcrossChunksInTheFile) {
    Linhas l;
    constexpr int kRows = 150000;  // about fifteen chunks
    for (int i = 0; i < kRows; ++i) l.append(i);
    ASSERT_GT(l.store.bytesSpilled(), 8 * RowStore::kChunk);
    for (int row : {0, kRows - 1, 1, kRows / 2, 7, kRows - 2, 3 * kRows / 4, kRows / 3})
        EXPECT_TRUE(l.confere(row, row));

    // Dropped back past several chunks, the rows left read as before; the
    // rows appended after them take the dropped places.
    for (int i = kRows - 1; i >= kRows / 4; --i) l.store.popBack();
    ASSERT_EQ(l.store.size(), kRows / 4);
    EXPECT_TRUE(l.confere(kRows / 4 - 1, kRows / 4 - 1));
    for (int i = 0; i < 5000; ++i) l.append(1000000 + i);
    ASSERT_EQ(l.store.size(), kRows / 4 + 5000);
    for (int row = 0; row < l.store.size(); row += 997)
        EXPECT_TRUE(l.confere(row, row < kRows / 4 ? row : 1000000 + row - kRows / 4));
    EXPECT_TRUE(l.confere(l.store.size() - 1, 1000000 + 4999));

    // Only the newest row kept: it reads back as row 0, and rows appended
    // after it follow it.
    l.store.keepOnlyLast();
    ASSERT_EQ(l.store.size(), 1);
    EXPECT_TRUE(l.confere(0, 1000000 + 4999));
    l.append(42);
    EXPECT_TRUE(l.confere(1, 42));
    EXPECT_TRUE(l.confere(0, 1000000 + 4999));
    EXPECT_EQ(l.store.bytesSpilled(), 0u);
}

TEST_F(RowStoreInFile, RowsInTheFileCostNoMemoryOfTheirOwn) {
    Linhas l;
    for (int i = 0; i < 100000; ++i) l.append(i);
    const size_t cem = l.store.bytesReserved();
    for (int i = 100000; i < 800000; ++i) l.append(i);
    const size_t oitocentos = l.store.bytesReserved();
    // 700,000 rows more: only their chunks' own places, some bytes a chunk.
    EXPECT_LT(oitocentos, cem + 64 * 1024) << cem << " -> " << oitocentos;
    EXPECT_TRUE(l.confere(799999, 799999));
    EXPECT_TRUE(l.confere(123456, 123456));
}

}  // namespace
