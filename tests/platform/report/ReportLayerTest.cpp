// The report layer without a database: small layouts over list rows, checked
// against documents worked out by hand. A4 portrait with 10 mm margins has a
// printable area from 10 to 287 mm down the page.

#include "ReportTestSupport.h"

#include "report/Sections.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

using namespace report;
using namespace rt;

namespace {

// Page header 17 mm, page footer 10 mm: the body runs from 27 to 277 mm, so
// 25 detail bands of 10 mm fit on a page.
Layout numbered(Scope pageTotalScope = Scope::Page) {
    Layout l;
    l.name = QStringLiteral("numerados");
    l.pageHeader.height = 17;
    l.pageHeader.add(Text(QStringLiteral("CABEÇALHO"), {0, 0, 100, 5}));
    l.detail.height = 10;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    Element v = Field(QStringLiteral("VALOR"), {30, 0, 40, 5}, {}, Align::Right);
    v.sumInto = {QStringLiteral("PAG"), QStringLiteral("ACUM")};
    v.format = moneyFormat();
    l.detail.add(v);
    l.pageFooter.height = 10;
    l.pageFooter.add(Handler([](const PrintContext& c) { return "Soma da página: " + money(c.total("PAG")); },
                             {0, 0, 80, 5}));
    l.pageFooter.add(Handler([](const PrintContext& c) { return "Acumulado: " + money(c.total("ACUM")); },
                             {100, 0, 80, 5}));
    l.addTotal(QStringLiteral("PAG"), pageTotalScope);
    l.addTotal(QStringLiteral("ACUM"), Scope::Report);
    return l;
}

// Rows 1..n, VALOR = n reais.
std::unique_ptr<RowSource> numberedRows(int n) {
    std::vector<std::vector<fb::Value>> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({N(i), D(i * 100)});
    return ListSource({QStringLiteral("N"), QStringLiteral("VALOR")}, std::move(rows));
}

TEST(ReportPages, DetailBreaksToNewPagesAndPageFootersCarryTheirTotals) {
    Layout l = numbered();
    auto rows = numberedRows(30);
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList p1 = pageTexts(doc, 0), p2 = pageTexts(doc, 1);
    // Rows 1..25 on page 1 (1+..+25 = 325), rows 26..30 on page 2 (140).
    EXPECT_TRUE(p1.contains("25"));
    EXPECT_FALSE(p1.contains("26"));
    EXPECT_TRUE(p2.contains("26"));
    EXPECT_TRUE(p2.contains("30"));
    EXPECT_TRUE(p1.contains("Soma da página: 325,00"));
    EXPECT_TRUE(p1.contains("Acumulado: 325,00"));
    EXPECT_TRUE(p2.contains("Soma da página: 140,00"));
    EXPECT_TRUE(p2.contains("Acumulado: 465,00"));
    // The last row of page 1 sits right above the footer; the page footer at
    // the bottom of the printable area.
    EXPECT_NEAR(findText(doc, 0, "25")->rect.top(), 27 + 24 * 10, 0.01);
    EXPECT_NEAR(findText(doc, 1, "26")->rect.top(), 27, 0.01);
    EXPECT_NEAR(findText(doc, 0, "Soma da página: 325,00")->rect.top(), 277, 0.01);
    // Amounts are right-aligned in their element (30..70 mm, plus the margin).
    EXPECT_NEAR(findText(doc, 0, "1,00")->rect.right(), 80, 0.01);
}

// A footer of page 1 only: the later pages hold one row more (27..287 mm
// gives 26 rows of 10), and show no footer.
TEST(ReportPages, AFirstPageFooterLeavesTheLaterPagesWhole) {
    Layout l = numbered();
    l.pageFooterFirstPageOnly = true;
    auto rows = numberedRows(60);
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 3);
    const QStringList p1 = pageTexts(doc, 0), p2 = pageTexts(doc, 1), p3 = pageTexts(doc, 2);
    EXPECT_TRUE(p1.contains("25"));
    EXPECT_FALSE(p1.contains("26"));
    EXPECT_TRUE(p1.contains("Soma da página: 325,00"));
    EXPECT_TRUE(p2.contains("26"));
    EXPECT_TRUE(p2.contains("51"));
    EXPECT_FALSE(p2.contains("52"));
    EXPECT_NEAR(findText(doc, 1, "51")->rect.top(), 27 + 25 * 10, 0.01);
    EXPECT_TRUE(p3.contains("52"));
    EXPECT_TRUE(p2.filter(QRegularExpression("^Soma da página")).isEmpty());
    EXPECT_TRUE(p3.filter(QRegularExpression("^Acumulado")).isEmpty());
}

TEST(ReportPages, HeaderNotOnPageOneAndFooterOnLastPageOnly) {
    struct Case {
        const char* name;
        bool headerOnFirst;
        bool footerLastOnly;
        bool header1, header2, footer1, footer2;
    };
    const Case cases[] = {
        {"every page", true, false, true, true, true, true},
        {"header not on page 1", false, false, false, true, true, true},
        {"footer on last page only", true, true, true, true, false, true},
        {"both", false, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        Layout l = numbered();
        l.pageHeaderOnFirstPage = c.headerOnFirst;
        l.pageFooterLastPageOnly = c.footerLastOnly;
        auto rows = numberedRows(30);
        const Document doc = Generate(l, *rows);
        ASSERT_EQ(doc.pageCount(), 2) << c.name;
        EXPECT_EQ(pageTexts(doc, 0).contains("CABEÇALHO"), c.header1) << c.name;
        EXPECT_EQ(pageTexts(doc, 1).contains("CABEÇALHO"), c.header2) << c.name;
        EXPECT_EQ(!pageTexts(doc, 0).filter(QRegularExpression("^Acumulado: ")).isEmpty(), c.footer1) << c.name;
        EXPECT_EQ(pageTexts(doc, 1).contains("Acumulado: 465,00"), c.footer2) << c.name;
    }
    // Without the header on page 1 the body starts at the margin there.
    Layout l = numbered();
    l.pageHeaderOnFirstPage = false;
    auto rows = numberedRows(3);
    EXPECT_NEAR(findText(Generate(l, *rows), 0, "1")->rect.top(), 10, 0.01);
}

TEST(ReportPages, PageNumberAndCountAreFilledAfterTheLastPage) {
    Layout l = numbered();
    l.pageHeader.add(PageNumber(QStringLiteral("PÁGINA %1 de %2"), {150, 0, 40, 5}));
    auto rows = numberedRows(60);  // 25 + 25 + 10
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_TRUE(pageTexts(doc, 0).contains("PÁGINA 1 de 3"));
    EXPECT_TRUE(pageTexts(doc, 2).contains("PÁGINA 3 de 3"));
    // Right-aligned at the element's right edge (150 + 40 + margin 10).
    EXPECT_NEAR(findText(doc, 1, "PÁGINA 2 de 3")->rect.right(), 200, 0.01);
}

// A field whose value is computed from the row sums like a column; a field
// with a text handler prints that text and still sums its own value; what
// prints only on the last page knows it there, even when the summary moves
// on to a page of its own.
TEST(ReportPages, ComputedAndMarkedFieldsSumAndTheLastPageIsKnown) {
    Layout l = numbered();
    Element dobro = Field(QString(), {80, 0, 30, 5}, {}, Align::Right);
    dobro.compute = [](const PrintContext& c) {
        fb::Decimal d;
        AmountOf(c.value(QStringLiteral("VALOR")), QString(), 0, d);
        return fb::Value(fb::Value::Storage(AddExact(d, d)));
    };
    dobro.sumInto = {QStringLiteral("DOBRO")};
    dobro.format = moneyFormat();
    l.detail.add(dobro);
    Element marcado = Field(QStringLiteral("VALOR"), {120, 0, 30, 5}, {}, Align::Right);
    marcado.handler = [](const PrintContext& c) { return "*" + c.text(QStringLiteral("N")); };
    marcado.sumInto = {QStringLiteral("MARCADO")};
    l.detail.add(marcado);
    l.addTotal(QStringLiteral("DOBRO"), Scope::Report);
    l.addTotal(QStringLiteral("MARCADO"), Scope::Report);
    l.pageFooter.add(Handler(
        [](const PrintContext& c) {
            return c.lastPage() ? "Dobro: " + money(c.total("DOBRO")) + " Marcado: " + money(c.total("MARCADO"))
                                : QStringLiteral("continua");
        },
        {0, 5, 150, 5}));
    // 25 rows fill page 1 exactly; a summary of 20 mm cannot follow them.
    struct Case {
        const char* name;
        int rows;
        bool summary;
        int pages;
        QStringList lastFooters;  // per page
    };
    const Case cases[] = {
        // 1+2+3 = 6,00: doubled 12,00.
        {"one page", 3, false, 1, {"Dobro: 12,00 Marcado: 6,00"}},
        // 1+..+30 = 465,00 over two pages.
        {"two pages", 30, false, 2, {"continua", "Dobro: 930,00 Marcado: 465,00"}},
        {"summary on a page of its own", 25, true, 2, {"continua", "Dobro: 650,00 Marcado: 325,00"}},
    };
    for (const Case& c : cases) {
        Layout k = l;
        if (c.summary) {
            k.summary.height = 20;
            k.summary.add(Text(QStringLiteral("FIM"), {0, 0, 20, 5}));
        }
        auto rows = numberedRows(c.rows);
        const Document doc = Generate(k, *rows);
        ASSERT_EQ(doc.pageCount(), c.pages) << c.name;
        for (int p = 0; p < c.pages; ++p)
            EXPECT_TRUE(pageTexts(doc, p).contains(c.lastFooters[p])) << c.name << " page " << p + 1;
        EXPECT_TRUE(pageTexts(doc, 0).contains("*1")) << c.name;
        EXPECT_EQ(pageTexts(doc, c.pages - 1).contains("FIM"), c.summary) << c.name;
    }
}

// Two group levels; a footer prints with its group's last row; a null
// amount prints empty and adds nothing.
TEST(ReportGroups, NestedGroupFootersTotalTheirRowsAndSeeTheLastRow) {
    Layout l;
    l.name = QStringLiteral("grupos");
    Group uf;
    uf.column = QStringLiteral("UF");
    uf.header.height = 6;
    uf.header.add(Handler([](const PrintContext& c) { return "UF " + c.text("UF"); }, {0, 0, 60, 5}));
    uf.footer.height = 6;
    uf.footer.add(Handler([](const PrintContext& c) { return "Total " + c.text("UF") + ": " + money(c.total("UF")); },
                          {0, 0, 100, 5}));
    Group cidade;
    cidade.column = QStringLiteral("CIDADE");
    cidade.header.height = 6;
    cidade.header.add(Handler([](const PrintContext& c) { return "Cidade " + c.text("CIDADE"); }, {0, 0, 60, 5}));
    cidade.footer.height = 6;
    cidade.footer.add(Handler(
        [](const PrintContext& c) { return "Total " + c.text("CIDADE") + ": " + money(c.total("CID")); },
        {0, 0, 100, 5}));
    l.groups = {uf, cidade};
    l.detail.height = 6;
    l.detail.add(Field(QStringLiteral("CIDADE"), {0, 0, 40, 5}));
    Element v = Field(QStringLiteral("VALOR"), {50, 0, 30, 5}, {}, Align::Right);
    v.sumInto = {QStringLiteral("CID"), QStringLiteral("UF"), QStringLiteral("GERAL")};
    v.format = moneyFormat();
    l.detail.add(v);
    l.summary.height = 6;
    l.summary.add(Handler([](const PrintContext& c) { return "Total geral: " + money(c.total("GERAL")); },
                          {0, 0, 100, 5}));
    l.addTotal(QStringLiteral("CID"), Scope::Group, 1);
    l.addTotal(QStringLiteral("UF"), Scope::Group, 0);
    l.addTotal(QStringLiteral("GERAL"), Scope::Report);

    auto rows = ListSource({QStringLiteral("UF"), QStringLiteral("CIDADE"), QStringLiteral("VALOR")},
                           {{S("BA"), S("Salvador"), D(1000)},
                            {S("BA"), S("Salvador"), D(550)},
                            {S("BA"), S("Feira"), D(125)},
                            {S("SE"), S("Aracaju"), Null()},  // prints empty, adds 0
                            {S("SE"), S("Aracaju"), D(200)}});
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList expected = {
        "UF BA", "Cidade Salvador", "Salvador", "10,00", "Salvador", "5,50", "Total Salvador: 15,50",
        "Cidade Feira", "Feira", "1,25", "Total Feira: 1,25", "Total BA: 16,75",
        "UF SE", "Cidade Aracaju", "Aracaju", "Aracaju", "2,00", "Total Aracaju: 2,00", "Total SE: 2,00",
        "Total geral: 18,75"};
    EXPECT_EQ(doc.texts(), expected);
}

TEST(ReportGroups, GroupHeaderOnANewPageAndBandsKeptTogether) {
    Layout l;
    Group g;
    g.column = QStringLiteral("G");
    g.header.height = 5;
    g.header.newPageBefore = true;
    g.header.add(Handler([](const PrintContext& c) { return "Grupo " + c.text("G"); }, {0, 0, 50, 5}));
    l.groups = {g};
    l.detail.height = 100;  // two fit under the header (5 + 200 <= 277), a third does not
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    auto rows = ListSource({QStringLiteral("G"), QStringLiteral("N")},
                           {{S("A"), N(1)}, {S("A"), N(2)}, {S("A"), N(3)}, {S("B"), N(4)}});
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(pageTexts(doc, 0), (QStringList{"Grupo A", "1", "2"}));
    EXPECT_EQ(pageTexts(doc, 1), (QStringList{"3"}));  // moved whole to the next page
    EXPECT_NEAR(findText(doc, 1, "3")->rect.top(), 10, 0.01);
    EXPECT_EQ(pageTexts(doc, 2), (QStringList{"Grupo B", "4"}));  // group B starts a page

    // Under a title and column headings page 1 is still empty: group A
    // starts there.
    Layout comTitulos = l;
    comTitulos.title.add(Text(QStringLiteral("TÍTULO"), {0, 0, 50, 5}));
    comTitulos.title.height = 5;
    comTitulos.columnHeader.add(Text(QStringLiteral("COLUNA"), {0, 0, 50, 5}));
    comTitulos.columnHeader.height = 5;
    auto poucas = ListSource({QStringLiteral("G"), QStringLiteral("N")}, {{S("A"), N(1)}, {S("B"), N(2)}});
    const Document d2 = Generate(comTitulos, *poucas);
    ASSERT_EQ(d2.pageCount(), 2);
    EXPECT_EQ(pageTexts(d2, 0), (QStringList{"TÍTULO", "COLUNA", "Grupo A", "1"}));
    EXPECT_EQ(pageTexts(d2, 1), (QStringList{"COLUNA", "Grupo B", "2"}));
}

// A band that must not print on page 1 starts page 2 when it is reached
// there, also from an empty page; reached on a later page it stays there.
TEST(ReportPages, ABandKeptOffPageOneStartsPageTwo) {
    struct Caso {
        int linhas;         // detail rows of 100 mm, two to a page
        int paginas;        // pages of the document
        int paginaResumo;   // where the summary prints, from 0
        double topo;        // and its top, mm (margins of 10)
    };
    const Caso casos[] = {{0, 2, 1, 10}, {1, 2, 1, 10}, {3, 2, 1, 110}, {5, 3, 2, 110}};
    for (const Caso& c : casos) {
        Layout l;
        l.detail.height = 100;
        l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
        l.summary.height = 10;
        l.summary.newPageOnFirstPage = true;
        l.summary.add(Text(QStringLiteral("RESUMO"), {0, 0, 50, 5}));
        std::vector<std::vector<fb::Value>> linhas;
        for (int i = 1; i <= c.linhas; ++i) linhas.push_back({N(i)});
        auto rows = ListSource({QStringLiteral("N")}, std::move(linhas));
        const Document doc = Generate(l, *rows);
        ASSERT_EQ(doc.pageCount(), c.paginas) << c.linhas;
        EXPECT_TRUE(pageTexts(doc, c.paginaResumo).contains(QStringLiteral("RESUMO"))) << c.linhas;
        EXPECT_NEAR(findText(doc, c.paginaResumo, "RESUMO")->rect.top(), c.topo, 0.01) << c.linhas;
    }
}

TEST(ReportSources, AnEmptySourceStillPrintsHeadersFootersAndSummary) {
    Layout l = numbered();
    l.title.height = 8;
    l.title.add(Text(QStringLiteral("TÍTULO"), {0, 0, 100, 6}));
    l.columnHeader.height = 6;
    l.columnHeader.add(Text(QStringLiteral("NÚMERO"), {0, 0, 30, 5}));
    l.summary.height = 6;
    l.summary.add(Handler([](const PrintContext& c) { return "Total: " + money(c.total("ACUM")); }, {0, 0, 60, 5}));
    l.pageFooter.add(PageNumber(QStringLiteral("Página %1 de %2"), {150, 0, 40, 5}));
    auto none = NoRows();
    const Document doc = Generate(l, *none);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(pageTexts(doc, 0), (QStringList{"CABEÇALHO", "TÍTULO", "NÚMERO", "Total: 0,00", "Soma da página: 0,00",
                                              "Acumulado: 0,00", "Página 1 de 1"}));
    // Title under the header, column header under the title.
    EXPECT_NEAR(findText(doc, 0, "TÍTULO")->rect.top(), 27, 0.01);
    EXPECT_NEAR(findText(doc, 0, "NÚMERO")->rect.top(), 35, 0.01);
    EXPECT_TRUE(doc.diagnostics.isEmpty());
}

// Parts with rows of their own print after the detail rows and before the
// summary: headers once, every detail band per row in order, footers once,
// each band seeing its part's row. A4 with 10 mm margins: the body starts at
// 10 mm.
TEST(ReportSources, SectionsPrintTheirOwnRowsBetweenTheDetailAndTheSummary) {
    Layout l;
    l.detail.height = 5;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    Section itens;
    itens.rows = ListSource({QStringLiteral("ITEM")}, {{fb::Value(QStringLiteral("a"))}, {fb::Value(QStringLiteral("b"))}});
    Band titulo;
    titulo.height = 4;
    titulo.add(Handler([](const PrintContext& c) { return "ITENS desde " + c.text("ITEM"); }, {0, 0, 50, 4}));
    itens.headers.push_back(titulo);
    Band linha;
    linha.height = 6;
    linha.add(Field(QStringLiteral("ITEM"), {0, 0, 20, 6}));
    Band fim;
    fim.height = 3;
    fim.add(Text(QStringLiteral("depois de b"), {0, 0, 50, 3}));
    fim.printIf = [](const PrintContext& c) { return c.text("ITEM") == QLatin1String("b"); };
    itens.details = {linha, fim};
    Band ultimo;
    ultimo.height = 2;
    ultimo.add(Handler([](const PrintContext& c) { return "último " + c.text("ITEM"); }, {0, 0, 50, 2}));
    itens.footers.push_back(ultimo);
    Section vazia;
    vazia.rows = NoRows();
    Band cab;
    cab.height = 4;
    cab.add(Handler([](const PrintContext& c) { return QStringLiteral("vazia: %1").arg(c.row().empty() ? "sim" : "não"); },
                    {0, 0, 50, 4}));
    vazia.headers.push_back(cab);
    Band rod;
    rod.height = 4;
    rod.add(Text(QStringLiteral("fim da vazia"), {0, 0, 50, 4}));
    vazia.footers.push_back(rod);
    l.summary.height = 5;
    l.summary.add(Text(QStringLiteral("RESUMO"), {0, 0, 50, 5}));
    auto um = RecordSource({QStringLiteral("N")}, {N(1)});
    const Document doc = Generate(l, *um, {itens, vazia});
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(pageTexts(doc, 0), (QStringList{"1", "ITENS desde a", "a", "b", "depois de b", "último b", "vazia: sim",
                                              "fim da vazia", "RESUMO"}));
    const std::vector<std::pair<const char*, double>> topos{{"1", 10},           {"ITENS desde a", 15}, {"a", 19},
                                                            {"b", 25},           {"depois de b", 31},   {"último b", 34},
                                                            {"vazia: sim", 36},  {"fim da vazia", 40},  {"RESUMO", 44}};
    for (const auto& [texto, topo] : topos) EXPECT_NEAR(findText(doc, 0, texto)->rect.top(), topo, 0.01) << texto;
}

// What a total accepts: every number form exactly, null and an empty text as
// nothing; anything else stops the generation naming the column and the row.
TEST(ReportTotals, AmountsAreAddedExactlyOrStopTheReport) {
    struct Case {
        const char* name;
        fb::Value value;
        QString printed;  // the detail's text ("" = nothing printed)
        QString total;    // expected total, or the error message
        bool fails;
    };
    const Case cases[] = {
        {"exact decimal", D(-125), "-1,25", "9,75", false},
        {"whole number", N(3), "3,00", "14,00", false},
        {"null", Null(), "", "11,00", false},
        {"empty text", S(""), "", "11,00", false},
        {"decimal comma text", S(" 0,005"), "0,01", "11,005", false},
        {"double", fb::Value(fb::Value::Storage(0.1)), "0,10", "11,10", false},
        {"text with a point", S("1.50"), "", "VALOR NÃO NUMÉRICO NA COLUNA VALOR, LINHA 2: \"1.50\"", true},
        {"letters", S("abc"), "", "VALOR NÃO NUMÉRICO NA COLUNA VALOR, LINHA 2: \"abc\"", true},
        {"date", fb::Value(fb::Value::Storage(QDate(2020, 2, 1))), "",
         "VALOR NÃO NUMÉRICO NA COLUNA VALOR, LINHA 2: \"01/02/2020\"", true},
    };
    for (const Case& c : cases) {
        Layout l;
        l.detail.height = 6;
        Element v = Field(QStringLiteral("VALOR"), {0, 0, 30, 5});
        v.sumInto = {QStringLiteral("T")};
        v.format = moneyFormat();
        l.detail.add(v);
        l.summary.height = 6;
        l.summary.add(Handler(
            [](const PrintContext& c) {
                const fb::Decimal t = c.total("T");
                return "Total " + text::FormatFloat(QStringLiteral("#,##0.00#"), t.value, t.scale);
            },
            {0, 0, 60, 5}));
        l.addTotal(QStringLiteral("T"), Scope::Report);
        // 11,00 before and 0,00 after the row under test.
        auto rows = ListSource({QStringLiteral("VALOR")}, {{D(1100)}, {c.value}, {D(0)}});
        if (c.fails) {
            try {
                Generate(l, *rows);
                ADD_FAILURE() << c.name << ": no error";
            } catch (const Error& e) {
                EXPECT_EQ(QString::fromStdString(e.what()), c.total) << c.name;
            }
            continue;
        }
        const Document doc = Generate(l, *rows);
        QStringList expected = {"11,00"};
        if (!c.printed.isEmpty()) expected << c.printed;
        expected << "0,00" << "Total " + c.total;
        EXPECT_EQ(doc.texts(), expected) << c.name;
    }
}

TEST(ReportTotals, ATotalThatTheLayoutDoesNotDeclareStopsTheReport) {
    Layout l;
    l.detail.height = 6;
    Element v = Field(QStringLiteral("VALOR"), {0, 0, 30, 5});
    v.sumInto = {QStringLiteral("NENHUM")};
    l.detail.add(v);
    auto rows = ListSource({QStringLiteral("VALOR")}, {{D(100)}});
    EXPECT_THROW(Generate(l, *rows), Error);
}

TEST(ReportText, WrappedTextGrowsItsBand) {
    Layout l;
    l.detail.height = 5;
    // DejaVu Sans Mono advances about 0.603 em: 2.128 mm at 10 points, so
    // 18 characters fit in 40 mm (38.3) and 19 do not (40.4).
    FontSpec mono(10);
    mono.family = QStringLiteral("DejaVu Sans Mono");
    Element w = Field(QStringLiteral("TEXTO"), {0, 0, 40, 5}, mono);
    w.wrap = true;
    l.detail.add(w);
    // A separator that follows the row's height, and one that keeps its own.
    Element separador = Line({45, 0}, {45, 5});
    separador.toBandBottom = true;
    l.detail.add(separador);
    l.detail.add(Line({50, 0}, {50, 3}));
    // A foot line: it moves to the row's bottom.
    Element pe = Line({0, 5}, {40, 5});
    pe.toBandBottom = true;
    l.detail.add(pe);
    auto rows = ListSource({QStringLiteral("TEXTO")}, {{S("aaaa bbbb cccc dddd eeee ffff")}, {S("gggg")}});
    const Document doc = Generate(l, *rows);
    EXPECT_EQ(doc.texts(), (QStringList{"aaaa bbbb cccc", "dddd eeee ffff", "gggg"}));
    std::vector<QRectF> a45, a50, pes;
    for (const Item& i : doc.pages[0].items) {
        if (i.kind != Item::Kind::Line) continue;
        (i.rect.width() > 0 ? pes : std::abs(i.rect.left() - 55) < 0.01 ? a45 : a50).push_back(i.rect);
    }
    // Margins of 10: row 1 two lines high, row 2 the band's 5 mm.
    ASSERT_EQ(a45.size(), 2u);
    ASSERT_EQ(a50.size(), 2u);
    const double duas = 2 * findText(doc, 0, "aaaa bbbb cccc")->rect.height();
    EXPECT_NEAR(a45[0].height(), duas, 0.001);
    EXPECT_NEAR(a45[1].height(), 5, 0.001);
    EXPECT_NEAR(a50[0].height(), 3, 0.001);
    EXPECT_NEAR(a50[1].height(), 3, 0.001);
    ASSERT_EQ(pes.size(), 2u);
    EXPECT_NEAR(pes[0].top(), a45[0].bottom(), 0.001);
    EXPECT_NEAR(pes[0].height(), 0, 0.001);
    EXPECT_NEAR(pes[1].top(), a45[1].bottom(), 0.001);
    const Item* l1 = findText(doc, 0, "aaaa bbbb cccc");
    const Item* l2 = findText(doc, 0, "dddd eeee ffff");
    const Item* next = findText(doc, 0, "gggg");
    const double lh = l1->rect.height();
    ASSERT_GT(2 * lh, 5.0);  // two lines are taller than the band
    EXPECT_NEAR(l2->rect.top(), l1->rect.top() + lh, 0.001);
    EXPECT_NEAR(next->rect.top(), l1->rect.top() + 2 * lh, 0.001);  // the band grew
    EXPECT_NEAR(l1->rect.width(), 14 * 2.128, 0.05);
    EXPECT_TRUE(doc.diagnostics.isEmpty());
}

TEST(ReportText, ASingleLineTooWideShrinksToFitAndIsListedOnlyWhenEvenThatFails) {
    FontSpec mono(10);
    mono.family = QStringLiteral("DejaVu Sans Mono");
    // Monospaced widths: 0.603 em a character, 0.2128 mm a point.
    struct Caso {
        const char* texto;
        double largura;  // of the element, mm
        double pontos;   // the size it prints in
        bool listado;
    } casos[] = {
        // 18 characters fit in 40 mm (38.3): as they are.
        {"abcdefghijklmnopqr", 40, 10, false},
        // 19 do not (40.4); at 9.9 points they take 19 x 2.107 = 40.03 mm.
        {"abcdefghijklmnopqrs", 40, 9.9, false},
        // A 44-digit key in 60 mm needs 93.6 mm at 10 points: 6.4 points take
        // 44 x 1.362 = 59.9 mm, 6.5 points would take 60.9.
        {"12345678901234567890123456789012345678901234", 60, 6.4, false},
        // 14 characters (29.8 mm) in 10 mm would need 3.3 points: the text
        // stops at 6 points (60% of 10), 17.9 mm wide, and is listed.
        {"texto comprido", 10, 6, true},
    };
    // Where the baseline of a 10-point line of the band lies.
    double baseline = 0;
    {
        Layout r;
        r.detail.height = 5;
        r.detail.add(Field(QStringLiteral("T"), {20, 0, 100, 5}, mono));
        auto um = ListSource({QStringLiteral("T")}, {{S("x")}});
        const Document d = Generate(r, *um);
        const Item* x = findText(d, 0, "x");
        ASSERT_TRUE(x);
        baseline = x->rect.top() + x->ascent;
    }
    for (const Caso& c : casos) {
        Layout l;
        l.detail.height = 5;
        Element e = Field(QStringLiteral("T"), {20, 0, c.largura, 5}, mono);
        e.name = QStringLiteral("Curto");
        l.detail.add(e);
        auto rows = ListSource({QStringLiteral("T")}, {{S(c.texto)}});
        const Document doc = Generate(l, *rows);
        const Item* it = findText(doc, 0, c.texto);
        ASSERT_TRUE(it) << c.texto;  // whole, never cut
        EXPECT_NEAR(it->font.points, c.pontos, 0.001) << c.texto;
        EXPECT_EQ(it->rect.width() <= c.largura + 0.05, !c.listado) << c.texto << ' ' << it->rect.width();
        EXPECT_NEAR(it->rect.left(), 30, 0.001) << c.texto;  // 10 mm margin + 20
        EXPECT_NEAR(it->rect.top() + it->ascent, baseline, 0.01) << c.texto;
        if (c.listado)
            EXPECT_EQ(doc.diagnostics,
                      (QStringList{"texto maior que o elemento Curto mesmo em 6 pontos: \"texto comprido\" (página 1)"}));
        else
            EXPECT_TRUE(doc.diagnostics.isEmpty()) << c.texto;
    }
}

TEST(ReportText, RichTextFlowsOverThreePagesLineByLine) {
    Layout l;
    l.title.height = 5;
    QString html = QStringLiteral("<p><b>Parecer</b> do auditor</p>");
    for (int i = 1; i <= 150; ++i) html += QStringLiteral("<p>Linha %1</p>").arg(i);
    l.title.add(RichText(html, {0, 0, 190, 5}));
    l.pageFooter.height = 8;
    l.pageFooter.add(PageNumber(QStringLiteral("%1/%2"), {0, 0, 20, 5}, {}, Align::Left));
    auto none = NoRows();
    const Document doc = Generate(l, *none);
    ASSERT_EQ(doc.pageCount(), 3);
    // Every line once, in order, none below the footer's top (279 mm).
    QStringList lines;
    for (int p = 0; p < 3; ++p) {
        for (const Item& it : doc.pages[size_t(p)].items) {
            if (it.text.contains('/')) continue;
            lines << it.text;
            EXPECT_LE(it.rect.bottom(), 279.0 + 0.001) << it.text.toStdString();
        }
        EXPECT_TRUE(pageTexts(doc, p).contains(QStringLiteral("%1/3").arg(p + 1)));
    }
    QStringList expected = {"Parecer", "do auditor"};
    for (int i = 1; i <= 150; ++i) expected << QStringLiteral("Linha %1").arg(i);
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(findText(doc, 0, "Parecer")->font.bold);
    EXPECT_FALSE(findText(doc, 0, "do auditor")->font.bold);
    // The second page starts at the top margin.
    EXPECT_NEAR(doc.pages[1].items.front().rect.top(), 10, 0.001);
}

TEST(ReportElements, ImagesAtTheirPositionShapesAndMissingColumns) {
    QImage img(96, 48, QImage::Format_RGB32);
    img.fill(Qt::black);
    Layout l;
    l.title.height = 40;
    l.title.add(Image(img, {20, 5, 50, 30}, false, QStringLiteral("assinatura")));
    l.title.add(Image(img, {100, 5, 50, 30}, true, QStringLiteral("brasão")));
    l.title.add(Frame({0, 0, 190, 40}));
    l.detail.height = 6;
    l.detail.add(Field(QStringLiteral("COD_MVA"), {0, 0, 30, 5}));
    l.detail.add(Field(QStringLiteral("NCM"), {40, 0, 30, 5}));
    auto rows = ListSource({QStringLiteral("NCM")}, {{S("2203")}, {S("2204")}});
    const Document doc = Generate(l, *rows);
    std::vector<const Item*> images;
    for (const Item& it : doc.pages[0].items)
        if (it.kind == Item::Kind::Image) images.push_back(&it);
    ASSERT_EQ(images.size(), 2u);
    // Natural size at 96 per inch: 96 x 48 px = 25.4 x 12.7 mm, clipped to its element.
    EXPECT_EQ(images[0]->rect, QRectF(30, 15, 25.4, 12.7));
    EXPECT_EQ(images[0]->clip, QRectF(30, 15, 50, 30));
    EXPECT_EQ(images[1]->rect, QRectF(110, 15, 50, 30));  // stretched over its element
    EXPECT_EQ(doc.texts(), (QStringList{"2203", "2204"}));
    EXPECT_EQ(doc.diagnostics, (QStringList{"coluna ausente: COD_MVA (COD_MVA) imprime vazia"}));
    // The detail starts under the 40 mm title.
    EXPECT_NEAR(findText(doc, 0, "2203")->rect.top(), 50, 0.001);
}

TEST(ReportElements, LegalLandscapeUsesTheWholeWidth) {
    Layout l;
    l.page.paper = Paper::Legal;
    l.page.orientation = Orientation::Landscape;
    EXPECT_NEAR(l.page.size().width(), 355.6, 0.001);
    EXPECT_NEAR(l.page.size().height(), 215.9, 0.001);
    l.pageHeader.height = 6;
    l.pageHeader.add(PageNumber(QStringLiteral("PÁGINA %1"), {0, 0, 335.6, 5}));
    l.detail.height = 10;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    std::vector<std::vector<fb::Value>> rows;
    for (int i = 1; i <= 20; ++i) rows.push_back({N(i)});
    auto src = ListSource({QStringLiteral("N")}, rows);
    const Document doc = Generate(l, *src);
    // Body 16..205.9 mm: 18 rows on page 1.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_TRUE(pageTexts(doc, 0).contains("18"));
    EXPECT_TRUE(pageTexts(doc, 1).contains("19"));
    EXPECT_NEAR(findText(doc, 0, "PÁGINA 1")->rect.right(), 345.6, 0.01);
}

}  // namespace

// The page's own elements: placed once the page is complete, from where its
// named bands printed (mm from the printable area's corner, 190 mm wide),
// and drawn before everything else. Page numbers among them, and the bands'
// own, are filled in their places.
TEST(ReportPageElements, PlacedByTheBandsOfTheirPageAndDrawnFirst) {
    Layout l = numbered();
    l.pageHeader.name = QStringLiteral("cab");
    l.detail.name = QStringLiteral("linha");
    l.pageFooter.name = QStringLiteral("rod");
    l.pageHeader.add(PageNumber(QStringLiteral("PÁGINA %1 de %2"), {150, 0, 40, 5}));
    struct Seen {
        int page;
        QRectF cab, linha, rod;
        size_t bands;
    };
    std::vector<Seen> seen;
    l.pageElements.push_back({Text(QStringLiteral("MARCA"), {0, 0, 40, 5}), [&seen](const PageContext& c) {
                                  seen.push_back({c.pageNumber(), c.band("cab"), c.band("linha"), c.band("rod"),
                                                  c.bands().size()});
                                  // Page 1: 6 mm above the footer; left off the later pages.
                                  return c.pageNumber() == 1 ? QRectF(50, c.band("rod").top() - 6, 40, 5) : QRectF();
                              }});
    l.pageElements.push_back({PageNumber(QStringLiteral("fundo %1 de %2"), {0, 100, 50, 5}, {}, Align::Left), {}});
    auto rows = numberedRows(30);  // 25 + 5
    const Document doc = Generate(l, *rows);
    ASSERT_EQ(doc.pageCount(), 2);
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.cab, QRectF(0, 0, 190, 17)) << s.page;
        EXPECT_EQ(s.linha, QRectF(0, 17, 190, 10)) << s.page;  // the page's first row
        EXPECT_EQ(s.rod, QRectF(0, 267, 190, 10)) << s.page;   // at 277 on the paper, less the top margin
    }
    EXPECT_EQ(seen[0].page, 1);
    EXPECT_EQ(seen[0].bands, 27u);  // header, 25 rows, footer
    EXPECT_EQ(seen[1].page, 2);
    EXPECT_EQ(seen[1].bands, 7u);
    // Drawn first: 10 + 50, 10 + 267 - 6.
    const std::vector<Item>& p1 = doc.pages[0].items;
    ASSERT_GE(p1.size(), 2u);
    EXPECT_EQ(p1[0].text, QStringLiteral("MARCA"));
    EXPECT_NEAR(p1[0].rect.left(), 60, 1e-9);
    EXPECT_NEAR(p1[0].rect.top(), 271, 1e-9);
    EXPECT_EQ(p1[1].text, QStringLiteral("fundo 1 de 2"));
    EXPECT_NEAR(p1[1].rect.left(), 10, 1e-9);
    EXPECT_NEAR(p1[1].rect.top(), 110, 1e-9);
    const std::vector<Item>& p2 = doc.pages[1].items;
    EXPECT_EQ(p2.front().text, QStringLiteral("fundo 2 de 2"));
    EXPECT_EQ(findText(doc, 1, "MARCA"), nullptr);
    // The header's page numbers still in the header's place.
    for (int p = 0; p < 2; ++p) {
        const Item* n = findText(doc, p, QStringLiteral("PÁGINA %1 de 2").arg(p + 1));
        ASSERT_NE(n, nullptr) << p;
        EXPECT_NEAR(n->rect.top(), 10, 1e-9) << p;
        EXPECT_NEAR(n->rect.right(), 200, 0.01) << p;
    }
    EXPECT_NE(findText(doc, 0, "CABEÇALHO"), nullptr);
    EXPECT_NE(findText(doc, 1, "30"), nullptr);
}

// A band that flows over pages lands on each with the piece printed there.
TEST(ReportPageElements, ABandFlowingOverPagesLandsOnEachWithItsPiece) {
    Layout l;
    QStringList text;
    for (int i = 1; i <= 90; ++i) text << QStringLiteral("Linha %1").arg(i);
    Element t = Text(text.join('\n'), {0, 0, 190, 5});
    t.wrap = true;
    l.title.add(t);
    l.title.name = QStringLiteral("texto");
    // A frame around the piece on every page.
    l.pageElements.push_back({Frame({0, 0, 1, 1}), [](const PageContext& c) { return c.band("texto"); }});
    auto none = NoRows();
    const Document doc = Generate(l, *none);
    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        const std::vector<Item>& items = doc.pages[size_t(p)].items;
        ASSERT_EQ(items.front().kind, Item::Kind::Frame) << p;
        double last = 0;
        for (const Item& it : items)
            if (it.kind == Item::Kind::Text) last = std::max(last, it.rect.bottom());
        // From the top margin to the page's last line, across the width.
        EXPECT_NEAR(items.front().rect.top(), 10, 1e-9) << p;
        EXPECT_NEAR(items.front().rect.bottom(), last, 1e-6) << p;
        EXPECT_NEAR(items.front().rect.left(), 10, 1e-9) << p;
        EXPECT_NEAR(items.front().rect.width(), 190, 1e-9) << p;
    }
    EXPECT_NE(findText(doc, 0, "Linha 1"), nullptr);
    EXPECT_NE(findText(doc, 1, "Linha 90"), nullptr);
}
