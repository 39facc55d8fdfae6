// Paper of any size, pages that grow with their content, documents joined
// in one PDF file, the stand-in typefaces and text measuring.
#include "ReportTestSupport.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;
using namespace rt;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "Page size: 226.77 x 192.76 pts" of page n.
QSizeF pdfPageSize(const QString& pdf, int page = 1) {
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                        QString::number(page), pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page +%1 size: *([0-9.]+) x ([0-9.]+) pts").arg(page)).match(info);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

std::unique_ptr<RowSource> rows(int n) {
    std::vector<std::vector<fb::Value>> r;
    for (int i = 1; i <= n; ++i) r.push_back({N(i)});
    return ListSource({QStringLiteral("N")}, std::move(r));
}

TEST(ReportPaper, CustomAndGrowingPaper) {
    testsupport::TempFolder tmp;
    Layout l;
    l.page.paper = Paper::Custom;
    l.page.customSize = QSizeF(80, 120);
    l.page.left = l.page.right = 2;
    l.page.top = l.page.bottom = 5;
    l.title.height = 20;
    l.title.add(Text(QStringLiteral("CUPOM"), {0, 0, 76, 5}));
    l.detail.height = 10;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    l.pageFooter.height = 8;
    l.pageFooter.add(Text(QStringLiteral("FIM"), {0, 0, 76, 5}));
    auto three = rows(3);
    const Document fixed = Generate(l, *three);
    const QString a = tmp.file(QStringLiteral("fixo.pdf"));
    ASSERT_TRUE(fixed.writePdf(a));
    // 80 mm = 80 / 25.4 x 72 = 226.77 points, 120 mm = 340.16; Qt's PDF
    // writer gives the page box in whole points.
    EXPECT_DOUBLE_EQ(pdfPageSize(a).width(), 227);
    EXPECT_DOUBLE_EQ(pdfPageSize(a).height(), 340);
    // The footer at the bottom of the fixed page: 120 - 5 - 8.
    EXPECT_NEAR(findText(fixed, 0, "FIM")->rect.top(), 107, 0.01);

    // Growing: 5 + 20 + 3 x 10 + 8 + 5 = 68 mm, the footer under the rows.
    l.page.growWithContent = true;
    auto many = rows(3);
    const Document grown = Generate(l, *many);
    ASSERT_EQ(grown.pageCount(), 1);
    EXPECT_NEAR(grown.setup.customSize.height(), 68, 0.01);
    EXPECT_NEAR(findText(grown, 0, "FIM")->rect.top(), 55, 0.01);
    const QString b = tmp.file(QStringLiteral("rolo.pdf"));
    ASSERT_TRUE(grown.writePdf(b));
    EXPECT_DOUBLE_EQ(pdfPageSize(b).width(), 227);
    EXPECT_DOUBLE_EQ(pdfPageSize(b).height(), 193);  // 192.76

    // Forty rows still make one page, 400 mm taller.
    auto forty = rows(40);
    const Document longer = Generate(l, *forty);
    ASSERT_EQ(longer.pageCount(), 1);
    EXPECT_NEAR(longer.setup.customSize.height(), 68 + 370, 0.01);
}

TEST(ReportPaper, JoinedDocumentsNumberTheirOwnPages) {
    // Two 100 mm rows a page: 3 rows give 2 pages, 5 rows 3 pages.
    Layout l;
    l.detail.height = 100;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    l.pageFooter.height = 10;
    l.pageFooter.add(PageNumber(QStringLiteral("Página %1/%2"), {0, 0, 190, 5}));
    auto r3 = rows(3);
    auto r5 = rows(5);
    const Document two = Generate(l, *r3);
    l.page.paper = Paper::Letter;
    const Document three = Generate(l, *r5);
    ASSERT_EQ(two.pageCount(), 2);
    ASSERT_EQ(three.pageCount(), 3);

    testsupport::TempFolder tmp;
    const QString pdf = tmp.file(QStringLiteral("juntos.pdf"));
    ASSERT_TRUE(WritePdf({&two, &three}, pdf));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages: +5\\n"))));
    const QStringList expected = {"Página 1/2", "Página 2/2", "Página 1/3", "Página 2/3", "Página 3/3"};
    for (int p = 1; p <= 5; ++p) {
        const QString page = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                                              QString::number(p), pdf, QStringLiteral("-")});
        EXPECT_TRUE(page.contains(expected[p - 1])) << p << page.toStdString();
    }
    // Each document keeps its paper: A4 is 595.28 points wide, Letter 612.
    EXPECT_DOUBLE_EQ(pdfPageSize(pdf, 2).width(), 595);
    EXPECT_DOUBLE_EQ(pdfPageSize(pdf, 3).width(), 612);
    EXPECT_FALSE(WritePdf({}, tmp.file(QStringLiteral("nada.pdf"))));

    // The same joined job on a printer the caller set up.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = tmp.file(QStringLiteral("impresso.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(Print({&three, &two}, printer));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {printed}).contains(QRegularExpression(QStringLiteral("Pages: +5\\n"))));
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-l"),
                                                  QStringLiteral("4"), printed, QStringLiteral("-")})
                    .contains(QStringLiteral("Página 1/2")));
    // A printer the system does not know prints nothing.
    EXPECT_FALSE(PrintTo({&two}, QStringLiteral("impressora que não existe"), 2));
}

TEST(ReportPaper, FirstPageBandUnderThePageHeader) {
    Layout l;
    l.pageHeader.height = 17;
    l.pageHeader.add(Text(QStringLiteral("CABEÇALHO"), {0, 0, 100, 5}));
    l.firstPageHeader.height = 12;
    l.firstPageHeader.add(Text(QStringLiteral("CANHOTO"), {0, 0, 100, 5}));
    l.title.height = 8;
    l.title.add(Text(QStringLiteral("TÍTULO"), {0, 0, 100, 5}));
    l.detail.height = 10;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    l.pageFooter.height = 10;
    l.pageFooter.add(Text(QStringLiteral("RODAPÉ"), {0, 0, 100, 5}));
    // Page 1: header at 10, the band at 27, the title at 39, rows from 47
    // down to the footer at 277: 23 rows. Page 2: rows from 27.
    auto thirty = rows(30);
    const Document doc = Generate(l, *thirty);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_NEAR(findText(doc, 0, "CABEÇALHO")->rect.top(), 10, 0.01);
    EXPECT_NEAR(findText(doc, 0, "CANHOTO")->rect.top(), 27, 0.01);
    EXPECT_NEAR(findText(doc, 0, "TÍTULO")->rect.top(), 39, 0.01);
    EXPECT_NEAR(findText(doc, 0, "1")->rect.top(), 47, 0.01);
    EXPECT_NE(findText(doc, 0, "23"), nullptr);
    EXPECT_EQ(findText(doc, 0, "24"), nullptr);
    EXPECT_EQ(findText(doc, 1, "CANHOTO"), nullptr);
    EXPECT_NE(findText(doc, 1, "CABEÇALHO"), nullptr);
    EXPECT_NEAR(findText(doc, 1, "24")->rect.top(), 27, 0.01);

    // Without the page header on page 1 the band takes the top margin.
    l.pageHeaderOnFirstPage = false;
    auto three = rows(3);
    const Document alone = Generate(l, *three);
    EXPECT_EQ(findText(alone, 0, "CABEÇALHO"), nullptr);
    EXPECT_NEAR(findText(alone, 0, "CANHOTO")->rect.top(), 10, 0.01);
}

TEST(ReportPaper, StandInTypefacesAndMeasuring) {
    const struct {
        QString asked, served;
    } faces[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Lucida Console", "DejaVu Sans Mono"},
    };
    for (const auto& f : faces) {
        FontSpec spec(10);
        spec.family = f.asked;
        EXPECT_EQ(QFontInfo(MakeFont(spec)).family(), f.served) << f.asked.toStdString();
    }
    // Liberation Mono advances 1229/2048 em: at 10 points 6.001 pt, 2.117 mm.
    FontSpec mono(10);
    mono.family = QStringLiteral("Courier New");
    EXPECT_NEAR(TextWidth(mono, QStringLiteral("M")), 2.117, 0.01);
    EXPECT_NEAR(TextWidth(mono, QStringLiteral("iiiiiiiiii")), 21.17, 0.05);
    const FontSpec arial(10);
    EXPECT_LT(TextWidth(arial, QStringLiteral("iiii")), TextWidth(arial, QStringLiteral("MMMM")));
    EXPECT_DOUBLE_EQ(TextWidth(arial, QString()), 0);
}

}  // namespace
