// The module patterns of Code 128 and QR Code symbols.
#include "report/Barcode.h"

#include "CorpusSupport.h"
#include "ReportTestSupport.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bits(const std::vector<bool>& m, size_t from, size_t count) {
    std::string s;
    for (size_t i = from; i < from + count && i < m.size(); ++i) s += m[i] ? '1' : '0';
    return s;
}

TEST(Barcode, Code128DigitsTakeCodeSetC) {
    // 11 modules for the start, each pair of digits and the check character,
    // 13 for the stop.
    const struct {
        QString text;
        size_t modules;
    } cases[] = {
        {QString(44, QLatin1Char('7')), 11 * (1 + 22 + 1) + 13},
        {QStringLiteral("351907557739640001645500200011691513"), 11 * (1 + 18 + 1) + 13},
    };
    for (const auto& c : cases) {
        const std::vector<bool> m = report::code128Modules(c.text);
        ASSERT_EQ(m.size(), c.modules) << c.text.toStdString();
        EXPECT_EQ(bits(m, 0, 11), "11010011100");  // start C: 2 1 1 2 3 2
        EXPECT_EQ(bits(m, m.size() - 13, 13), "1100011101011");  // stop: 2 3 3 1 1 1 2
    }
    // "12": start C, 12 (1 1 2 2 3 2), check (105 + 12) mod 103 = 14
    // (1 2 2 2 3 1), stop.
    EXPECT_EQ(bits(report::code128Modules(QStringLiteral("12")), 0, 46),
              "11010011100" "10110011100" "10011001110" "1100011101011");
    EXPECT_TRUE(report::code128Modules(QString()).empty());
}

TEST(Barcode, QrMatrixOfOneCharacterIsAVersionOneSymbol) {
    const report::QrMatrix m = report::qrMatrix(QByteArrayLiteral("A"));
    ASSERT_EQ(m.size, 21);
    ASSERT_EQ(m.modules.size(), 21u * 21u);
    // The three finder patterns: a dark 7 x 7 ring, a light ring inside, a
    // dark 3 x 3 core, and a light separator outside.
    const int corners[][2] = {{0, 0}, {0, 14}, {14, 0}};
    for (const auto& [top, left] : corners) {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
                const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
                EXPECT_EQ(m.dark(top + r, left + c), ring || core) << top + r << "," << left + c;
            }
    }
    EXPECT_FALSE(m.dark(7, 7));
    EXPECT_FALSE(m.dark(7, 13));
    EXPECT_FALSE(m.dark(13, 7));
    // The timing row between the top finders alternates, dark first.
    for (int c = 8; c <= 12; ++c) EXPECT_EQ(m.dark(6, c), c % 2 == 0) << c;
    // The dark module beside the lower finder.
    EXPECT_TRUE(m.dark(13, 8));
}

// The bars of a generated page: rectangles of whole modules, in paper
// millimetres.
std::vector<QRectF> bars(const report::Document& doc) {
    std::vector<QRectF> out;
    for (const report::Item& it : doc.pages.at(0).items)
        if (it.kind == report::Item::Kind::Bar) out.push_back(it.rect);
    return out;
}

report::Document oneBand(report::Element e) {
    report::Layout l;
    l.page.left = l.page.top = 10;
    l.title.height = 40;
    l.title.add(std::move(e));
    return report::Generate(l, *report::NoRows());
}

// What zbarimg reads from the first page of the PDF rendered at 300 dpi.
QString decodePdf(const report::Document& doc, const testsupport::TempFolder& tmp) {
    const QString pdf = tmp.file(QStringLiteral("codigo.pdf"));
    if (!doc.writePdf(pdf)) return QStringLiteral("<no pdf>");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, tmp.file(QStringLiteral("pagina"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return QStringLiteral("<no image>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), tmp.file(QStringLiteral("pagina.png"))});
    if (!zbar.waitForFinished(60000)) return QStringLiteral("<zbarimg hung>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(BarcodeElements, Code128BarsSpanTheElementInWholeModules) {
    const QString key = QStringLiteral("35190755773964000164550020001169151378998522");
    // 277 modules of 0.3 mm.
    const report::Document doc = oneBand(report::Code128(key, {5, 2, 83.1, 12}));
    const std::vector<QRectF> b = bars(doc);
    ASSERT_FALSE(b.empty());
    const std::vector<bool> m = report::code128Modules(key);
    double dark = 0;
    for (bool v : m) dark += v ? 1 : 0;
    double width = 0;
    for (const QRectF& r : b) {
        width += r.width();
        EXPECT_NEAR(r.top(), 12, 1e-9);
        EXPECT_NEAR(r.height(), 12, 1e-9);
        // Every edge falls on a module boundary.
        const double k = (r.left() - 15) / 0.3;
        EXPECT_NEAR(k, std::round(k), 1e-6);
    }
    EXPECT_NEAR(width, dark * 0.3, 1e-6);
    EXPECT_NEAR(b.front().left(), 15, 1e-9);
    EXPECT_NEAR(b.back().right(), 15 + 83.1, 1e-6);

    testsupport::TempFolder tmp;
    EXPECT_EQ(decodePdf(doc, tmp), key);

    // An empty text draws nothing and says nothing.
    const report::Document empty = oneBand(report::Code128(QString(), {5, 2, 83.1, 12}));
    EXPECT_TRUE(bars(empty).empty());
    EXPECT_TRUE(empty.diagnostics.isEmpty());
}

TEST(BarcodeElements, QrCodeOfAReceiptDecodesBack) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile f(testsupport::corpusDir() + QStringLiteral("/nfe/57_nfce112_2.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("<qrCode>(?:<!\\[CDATA\\[)?(.*?)(?:\\]\\]>)?</qrCode>"))
            .match(QString::fromUtf8(f.readAll()));
    ASSERT_TRUE(found.hasMatch());
    const QString payload = found.captured(1).trimmed();
    ASSERT_TRUE(payload.startsWith(QStringLiteral("http")));

    const report::Document doc = oneBand(report::QrCode(payload, {0, 0, 35, 40}));
    const std::vector<QRectF> b = bars(doc);
    ASSERT_FALSE(b.empty());
    // Square modules inside a 35 mm square at the element's corner.
    const double module = 35.0 / report::qrMatrix(payload.toUtf8()).size;
    for (const QRectF& r : b) {
        EXPECT_NEAR(r.height(), module, 1e-9);
        EXPECT_GE(r.left(), 10 - 1e-9);
        EXPECT_LE(r.right(), 45 + 1e-6);
        EXPECT_LE(r.bottom(), 45 + 1e-6);
    }
    testsupport::TempFolder tmp;
    EXPECT_EQ(decodePdf(doc, tmp), payload);
}

}  // namespace
