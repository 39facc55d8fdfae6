/*
 * Encodes texts and bytes through the zint library and copies the resulting module grid into plain
 * vectors. Both public functions go through encode, whose symbol frees itself when they return or
 * throw, and read the grid with moduleSet.
 */
#include "report/Barcode.h"

#include <zint.h>

#include <memory>

namespace report {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

Symbol encode(int symbology, int option1, const QByteArray& data) {
    Symbol s(ZBarcode_Create());
    if (!s) throw BarcodeError("barcode encoder out of memory");
    s->symbology = symbology;
    s->input_mode = DATA_MODE;
    if (option1 > 0) s->option_1 = option1;
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<int>(data.size()));
    // Codes below ZINT_ERROR are warnings that still leave a usable symbol. The message is copied
    // into the exception before s is freed.
    if (rc >= ZINT_ERROR) throw BarcodeError(s->errtxt);
    return s;
}

// Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
bool moduleSet(const zint_symbol& s, int row, int column) {
    return (s.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

}  // namespace

std::vector<bool> code128Modules(const QString& text) {
    if (text.isEmpty()) return {};
    const Symbol s = encode(BARCODE_CODE128, 0, text.toUtf8());
    std::vector<bool> modules(static_cast<size_t>(s->width));
    for (int c = 0; c < s->width; ++c) modules[static_cast<size_t>(c)] = moduleSet(*s, 0, c);
    return modules;
}

QrMatrix qrMatrix(const QByteArray& data) {
    // option_1 1 is error correction level L.
    const Symbol s = encode(BARCODE_QRCODE, 1, data);
    QrMatrix m;
    m.size = s->width;
    m.modules.resize(static_cast<size_t>(s->width) * s->rows);
    for (int r = 0; r < s->rows; ++r)
        for (int c = 0; c < s->width; ++c) m.modules[static_cast<size_t>(r) * s->width + c] = moduleSet(*s, r, c);
    return m;
}

}  // namespace report
