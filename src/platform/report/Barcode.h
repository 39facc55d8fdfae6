#pragma once

// The module patterns of the bar codes the reports print: a Code 128 row of
// bars and a QR Code matrix, both without quiet zones. The elements of the
// layouts and the renderers that paint bitmaps draw them.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace report {

// A text the symbology cannot encode (the message is the encoder's).
class BarcodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The modules of a Code 128 symbol of the text, left to right, true for a
// bar: start, data, check character and stop, in the shortest code sets.
// An empty text has no modules.
std::vector<bool> code128Modules(const QString& text);

// A QR Code symbol, square, true for a dark module.
struct QrMatrix {
    int size = 0;
    std::vector<bool> modules;  // row by row
    bool dark(int row, int column) const { return modules[static_cast<size_t>(row) * size + column]; }
};

// The QR Code of the bytes taken as they stand (byte mode), with error
// correction level L and the smallest version that holds them.
QrMatrix qrMatrix(const QByteArray& data);

}  // namespace report
