// A 10,000-row report with three group levels (state, city, product
// group), every level and the page footer carrying totals, generated and
// written as a PDF file. Goal: well under 5 s for the whole run.
#include <benchmark/benchmark.h>

#include "report/Generator.h"
#include "text/BrFormat.h"
#include "common/Meta.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include "common/Pares.h"

namespace {

using namespace report;

// The amount is a whole number with a power-of-ten scale: value 56200 at scale -2 stands for
// 562.00. Both parts go to the formatter as they are, so the amount never passes through a double
// here.
QString money(fb::Decimal d) { return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), d.value, d.scale); }

Formatter moneyFormat() {
    return [](const fb::Value& v) {
        fb::Decimal d;
        // A value that AmountOf can't read as an amount prints as an empty string, not as zero.
        return AmountOf(v, QString(), 0, d) ? money(d) : QString();
    };
}

Band footer(const QString& label, const QString& column, const QString& total) {
    Band b;
    b.height = 6;
    // The label and column name are captured by value because the lambda runs when the band is
    // printed, long after this function has returned.
    b.add(Handler([label, column](const PrintContext& c) { return label + c.text(column); }, {0, 0, 100, 5},
                  FontSpec(9, true)));
    Element t = Total(total, {140, 0, 50, 5}, FontSpec(9, true));
    t.format = moneyFormat();
    b.add(t);
    return b;
}

Layout threeLevels() {
    Layout l;
    l.name = QStringLiteral("bench");
    l.pageHeader.height = 12;
    l.pageHeader.add(Text(QStringLiteral("RELATÓRIO DE DESEMPENHO"), {0, 0, 150, 6}, FontSpec(12, true)));
    l.pageHeader.add(PageNumber(QStringLiteral("PÁGINA %1 de %2"), {150, 0, 40, 5}));
    const QStringList cols = {QStringLiteral("UF"), QStringLiteral("CIDADE"), QStringLiteral("GRUPO")};
    const QStringList totals = {QStringLiteral("T_UF"), QStringLiteral("T_CID"), QStringLiteral("T_GRP")};
    // Groups run from outermost to innermost, and the loop index ties three things together: the
    // group's place in l.groups, its column and the level passed to addTotal. Reordering cols
    // without totals would put a total under the wrong heading.
    for (int i = 0; i < 3; ++i) {
        Group g;
        g.column = cols[i];
        g.header.height = 6;
        g.header.add(Field(cols[i], {i * 5.0, 0, 80, 5}, FontSpec(9, true)));
        g.footer = footer(QStringLiteral("Total "), cols[i], totals[i]);
        l.groups.push_back(g);
        l.addTotal(totals[i], Scope::Group, i);
    }
    l.detail.height = 5;
    l.detail.add(Field(QStringLiteral("CODIGO"), {15, 0, 20, 4.5}, FontSpec(8)));
    l.detail.add(Field(QStringLiteral("DESCRICAO"), {40, 0, 90, 4.5}, FontSpec(8)));
    Element v = Field(QStringLiteral("VALOR"), {140, 0, 50, 4.5}, FontSpec(8), Align::Right);
    v.format = moneyFormat();
    // This list feeds the totals: each VALOR is added to five of them, the three group totals plus
    // T_PAG and T_GERAL. The names must match those given to addTotal and those read by the
    // footers.
    v.sumInto = totals + QStringList{QStringLiteral("T_PAG"), QStringLiteral("T_GERAL")};
    l.detail.add(v);
    l.pageFooter.height = 6;
    l.pageFooter.add(Handler([](const PrintContext& c) { return "Acumulado: " + money(c.total("T_GERAL")); },
                             {0, 0, 100, 5}));
    l.pageFooter.add(Handler([](const PrintContext& c) { return "Página: " + money(c.total("T_PAG")); },
                             {110, 0, 80, 5}, {}, Align::Right));
    l.addTotal(QStringLiteral("T_PAG"), Scope::Page);
    l.addTotal(QStringLiteral("T_GERAL"), Scope::Report);
    return l;
}

std::vector<std::vector<fb::Value>> rows10k() {
    std::vector<std::vector<fb::Value>> rows;
    rows.reserve(10000);
    // Integer division makes nested, already sorted groups: 4 states of 10 cities, each with 10
    // product groups of 25 rows. Row i = 2600 gets UF1, Cidade 10, Grupo 104 and 2600 * 137 %
    // 100000 = 56200, that is 562.00.
    for (int i = 0; i < 10000; ++i) {
        rows.push_back({fb::Value(QStringLiteral("UF%1").arg(i / 2500)), fb::Value(QStringLiteral("Cidade %1").arg(i / 250)),
                        fb::Value(QStringLiteral("Grupo %1").arg(i / 25)), fb::Value(int64_t(i + 1)),
                        fb::Value(QStringLiteral("Produto de número %1 com descrição").arg(i + 1)),
                        fb::Value(fb::Decimal{int64_t(i) * 137 % 100000, -2})});
    }
    return rows;
}

void BM_Report10kRowsThreeGroupsToPdf(benchmark::State& state) {
    const Layout layout = threeLevels();
    const auto data = rows10k();
    QTemporaryDir tmp;
    int pages = 0;
    for (auto _ : state) {
        // The column names must follow the order of the values in rows10k. The source is made anew
        // in each iteration, inside the clock, while the layout and the rows are built before it.
        auto src = ListSource({"UF", "CIDADE", "GRUPO", "CODIGO", "DESCRICAO", "VALOR"}, data);
        const Document doc = Generate(layout, *src);
        pages = doc.pageCount();
        if (!doc.writePdf(tmp.filePath("bench.pdf"))) state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Report10kRowsThreeGroupsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    bench::InstalaInterrupcao();
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::Inicializa(&argc, argv);
    bench::Roda();
    benchmark::Shutdown();
    // The measured time is looked up by the benchmark's name, so this comes after the run, and
    // renaming the function means changing both strings.
    bench::Meta("BM_Report10kRowsThreeGroupsToPdf", "s", bench::Segundos("BM_Report10kRowsThreeGroupsToPdf"),
                bench::Sentido::NoMaximo, 5.0);
    bench::ImprimeMetas(argv[0]);
    return 0;
}
