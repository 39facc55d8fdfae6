// The cash printouts: summary by month and movement of a year.

#include "audit/RelatoriosCaixa.h"

#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfUsuario.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"

#include <QStringList>

#include <optional>

namespace relatcaixa {

namespace {

using report::Align;
using report::FontSpec;

// The row's amount in cents; an empty one counts 0.
qint64 Centavos(const report::Row& r, const QString& coluna) {
    // Amounts are summed as whole cents, so running balances gather no floating-point error: 12.5
    // rescaled to two decimals gives 1250.
    fb::Decimal d;
    if (!report::AmountOf(r.value(coluna), coluna, r.number(), d)) return 0;
    return d.rescaled(-2).value;
}

// The reverse of Centavos: 1250 cents becomes the decimal 12.50.
fb::Value Valor(qint64 centavos) { return fb::Value(fb::Decimal{centavos, -2}); }

QString Formata(qint64 centavos) { return relatorios::FormataValorExato(fb::Decimal{centavos, -2}); }

// The rows of the dataset with their own columns first.
struct Linhas {
    // This order is the contract between names and values: Proprias emits a row's values in it,
    // and the computed columns are appended after it.
    QStringList colunas;
    std::vector<report::Row> rows;
};

// A null or closed dataset yields no columns and no rows, so the row builders then return a source
// with just their computed columns and no lines. The rows are held in memory because
// LinhasMovimento looks ahead to the next one.
Linhas Le(fb::Query* dados) {
    Linhas l;
    if (!dados || !dados->Active()) return l;
    l.colunas = dados->FieldNames();
    l.rows = report::QuerySource(*dados)->rows();
    return l;
}

std::vector<fb::Value> Proprias(const Linhas& l, const report::Row& r) {
    std::vector<fb::Value> v;
    // The spare room covers the computed columns: two in the monthly summary, four in the
    // movement.
    v.reserve(size_t(l.colunas.size()) + 4);
    for (const QString& c : l.colunas) v.push_back(r.value(c));
    return v;
}

// Page header shared by both printouts: the emblem at the left, the two
// administration lines and the office's short name, the taxpayer at the
// right and the title centred below.
void Cabecalho(report::Layout& l, const QString& titulo) {
    // A Text element takes its string while the layout is built, whereas a Handler calls its
    // function with a print context, so the office and taxpayer data are read when that function
    // runs.
    report::Band& b = l.pageHeader;
    const double largura = l.page.content().width();
    const QImage brasao = relatorios::Brasao();
    if (!brasao.isNull()) {
        report::Element img = report::Image(brasao, {0, 0, 0, 0}, true, QStringLiteral("brasão"));
        report::PlaceImage(img, brasao, 0, 0, 57, 57, true);
        b.add(img);
    }
    // The text starts 62 pixels in whether or not there is an emblem, so the lines keep their
    // place without it.
    const double x = report::PixelsToMm(62);
    const FontSpec f10(10), f8(8);
    b.add(report::Text(relatorios::LinhaGoverno(), {x, 0, 90, 5}, f10));
    b.add(report::Text(relatorios::LinhaSecretaria(), {x, 5, 90, 5}, f10));
    b.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.RESUMIDO; }, {x, 10, 90, 5}, f10));
    // The taxpayer block is 80 wide and flush with the right margin: on a content width of 190 it
    // starts at 110.
    const double xd = largura - 80;
    b.add(report::Handler([](const report::PrintContext&) { return relatorios::NomeEmpresaServico(); },
                          {xd, 0, 80, 4}, f8, Align::Right));
    b.add(report::Handler(
        [](const report::PrintContext&) { return QStringLiteral("CNPJ: ") + relatorios::CnpjEstabServico(); },
        {xd, 4, 80, 4}, f8, Align::Right));
    b.add(report::Handler(
        [](const report::PrintContext&) {
            return QStringLiteral("Inscrição Estadual: ") + relatorios::InscricaoEstabServico();
        },
        {xd, 8, 80, 4}, f8, Align::Right));
    // The title runs from 17 to 22, under the three left lines that end at 15 and inside the band
    // height of 23. Moving it down means raising that height too.
    b.add(report::Text(titulo, {0, 17, largura, 5}, FontSpec(10, true), Align::Center));
    b.height = 23;

    report::Band& p = l.pageFooter;
    // The page number takes the last 30 of the width; the officer's text beside it stops at 32
    // from the right, leaving a gap of 2.
    p.add(report::PageNumber(QStringLiteral("Página %1"), {largura - 30, 0, 30, 4}, f8));
    p.add(report::Handler([](const report::PrintContext&) { return TextoPrepostoFiscal(); }, {0, 0, largura - 32, 4},
                          f8));
    p.height = 5;
}

report::Layout Base(const QString& nome, const QString& titulo) {
    report::Layout l;
    l.name = nome;
    // The margins must be set before Cabecalho runs, because it measures the content width to
    // place the right-hand block, the title and the footer.
    l.page.left = l.page.top = l.page.right = l.page.bottom = 10;
    Cabecalho(l, titulo);
    return l;
}

report::Element Valores(const QString& coluna, QRectF r, FontSpec f) {
    report::Element e = report::Field(coluna, r, f, Align::Right);
    e.format = relatorios::FormatoValor();
    return e;
}

}  // namespace

QString TituloResumoMensal() { return QStringLiteral("AUDITORIA FISCAL - RESUMO APURAÇÃO SALDO DO CAIXA"); }
QString TituloMovimento() { return QStringLiteral("AUDITORIA FISCAL - MOVIMENTO DE CAIXA APURADO"); }

// Any number other than 1 or 2 gives the third suffix, 0 included.
QString SufixoModelo(int modelo) {
    return modelo == 1 ? QStringLiteral(" (M1)") : modelo == 2 ? QStringLiteral(" (M2)") : QStringLiteral(" (M3)");
}

std::unique_ptr<report::RowSource> LinhasResumoMensal(fb::Query* totaisMes, fb::Decimal saldoAnterior,
                                                      fb::Decimal& omitidas) {
    const Linhas l = Le(totaisMes);
    // B: balance brought in; R: running balance; O: omitted receipts.
    qint64 b = saldoAnterior.rescaled(-2).value, r = b, o = 0;
    std::vector<std::vector<fb::Value>> linhas;
    for (const report::Row& row : l.rows) {
        std::vector<fb::Value> v = Proprias(l, row);
        // The values are pushed in the order of the names given to ListSource below: first the
        // balance brought in, then the month's balance.
        v.push_back(Valor(b));
        r += Centavos(row, QStringLiteral("TOT_RECEB"));
        r -= Centavos(row, QStringLiteral("TOT_PAGAM"));
        // Stored before the reset below, so a negative balance is still printed as such.
        v.push_back(Valor(r));
        if (r < 0) {
            // The shortfall is added as a positive amount and the balance returns to zero, so the
            // same shortfall is not counted again in the next month.
            o += -r;
            r = 0;
        }
        b = r;
        linhas.push_back(std::move(v));
    }
    // This replaces whatever the caller had in omitidas, and sets it to zero when there are no
    // rows.
    omitidas = fb::Decimal{o, -2};
    return report::ListSource(l.colunas + QStringList{QStringLiteral("SALDO_ANTERIOR"), QStringLiteral("SALDO_NO_MES")},
                              std::move(linhas));
}

// Adds a running balance to each movement and month totals to the last row of each month. If a
// month receives 100.00 and then pays 130.00, its rows show 100.00 and -30.00; the second also
// carries the totals 100.00 and 130.00 and the omission message, and the next month starts from 0.
std::unique_ptr<report::RowSource> LinhasMovimento(fb::Query* movimento) {
    const Linhas l = Le(movimento);
    // The balance m runs across months, while mr and mp hold the receipts and payments of the
    // current month. No opening balance is taken, so the first row starts from 0.
    qint64 m = 0, mr = 0, mp = 0;
    std::vector<std::vector<fb::Value>> linhas;
    for (size_t i = 0; i < l.rows.size(); ++i) {
        const report::Row& row = l.rows[i];
        std::vector<fb::Value> v = Proprias(l, row);
        const qint64 rec = Centavos(row, QStringLiteral("RECEBIMENTO"));
        const qint64 pag = Centavos(row, QStringLiteral("PAGAMENTO"));
        mr += rec;
        mp += pag;
        m += rec - pag;
        v.push_back(Valor(m));
        // The month closes on its last row (the movement is in date order).
        const bool ultima = i + 1 == l.rows.size() || l.rows[i + 1].text(QStringLiteral("MES")) != row.text(QStringLiteral("MES"));
        // The month's end is found by comparing MES alone, so the movement must cover a single
        // year: neighbouring rows with the same month in different years would count as one month.
        if (ultima) {
            v.push_back(Valor(mr));
            v.push_back(Valor(mp));
            if (m > 0) {
                v.push_back(fb::Value(QStringLiteral("Saldo transportado para o mes seguinte: ") + Formata(m)));
            } else {
                v.push_back(fb::Value(QStringLiteral("Omissão de saídas detectado por SALDO CREDOR DE CAIXA neste mes: ") +
                                      Formata(m)));
                // Cleared after the message is built, because the text needs the balance before
                // the reset.
                m = 0;
            }
            // The month's sums restart here, but a positive balance stays in m and is carried into
            // the next month.
            mr = mp = 0;
        } else {
            // Three nulls stand in for the two totals and the message, so each row has as many
            // values as there are column names.
            v.insert(v.end(), 3, fb::Value());
        }
        linhas.push_back(std::move(v));
    }
    return report::ListSource(l.colunas + QStringList{QStringLiteral("SALDO_REL"), QStringLiteral("TOT_RECEB_MES"),
                                                      QStringLiteral("TOT_PAGAM_MES"), QStringLiteral("MSG_MES")},
                              std::move(linhas));
}

// The total in omitidas is an output of LinhasResumoMensal, so the rows must be built before this
// layout. The SALDO column is read from the dataset itself, while SALDO_ANTERIOR and SALDO_NO_MES
// are the computed ones.
report::Layout LayoutResumoMensal(const QString& titulo, fb::Decimal omitidas) {
    report::Layout l = Base(QStringLiteral("Resumo da apuração do saldo do caixa"), titulo);
    const FontSpec f8(8);
    struct Col {
        const char* titulo;
        const char* campo;
        double x, w;
        bool valor;
    };
    // Heading and detail take position and width from the same entry, which keeps them aligned.
    // The last column ends at 158 + 32 = 190, so a wider column needs the ones after it moved.
    const Col cols[] = {{"ANO", "ANO", 0, 15, false},
                        {"MES", "MES", 16, 12, false},
                        {"SALDO ANTERIOR", "SALDO_ANTERIOR", 30, 30, true},
                        {"RECEBIMENTO", "TOT_RECEB", 62, 30, true},
                        {"PAGAMENTO", "TOT_PAGAM", 94, 30, true},
                        {"SALDO LÍQ. MES", "SALDO", 126, 30, true},
                        {"SALDO NO MES", "SALDO_NO_MES", 158, 32, true}};
    for (const Col& c : cols) {
        const Align a = c.valor ? Align::Right : Align::Left;
        // The headings contain accented letters and are decoded as UTF-8; the field names are
        // plain ASCII, for which Latin-1 is enough.
        l.columnHeader.add(report::Text(QString::fromUtf8(c.titulo), {c.x, 0, c.w, 4}, f8, a));
        l.detail.add(c.valor ? Valores(QString::fromLatin1(c.campo), {c.x, 0, c.w, 4}, f8)
                             : report::Field(QString::fromLatin1(c.campo), {c.x, 0, c.w, 4}, f8, a));
    }
    l.columnHeader.height = 5;
    l.detail.height = 4.5;
    // The sentence appears only for a total above zero. Otherwise the text is empty, and the
    // summary band keeps its height.
    const qint64 o = omitidas.rescaled(-2).value;
    const QString total =
        o > 0 ? QStringLiteral("Total das RECEITAS OMITIDAS com base nos saldos credores mensais do CAIXA: ") + Formata(o)
              : QString();
    l.summary.add(report::Text(total, {0, 1, l.page.content().width(), 5}, FontSpec(8, true), Align::Center));
    l.summary.height = 7;
    return l;
}

// Needs the rows of LinhasMovimento: SALDO_REL and the month columns of the footer are computed
// there and are not fields of the dataset.
report::Layout LayoutMovimento(const QString& titulo) {
    report::Layout l = Base(QStringLiteral("Movimento de caixa apurado"), titulo);
    const FontSpec h7(7, true), f8(8);
    struct Col {
        const char* titulo;
        const char* campo;
        double x, w;
        bool valor;
    };
    const Col cols[] = {{"DATA", "DATA", 0, 18, false},
                        {"HISTÓRICO", "HIST", 19, 72, false},
                        {"RECEBI- MENTOS", "RECEBIMENTO", 92, 24, true},
                        {"PAGA- MENTOS", "PAGAMENTO", 117, 24, true},
                        {"SALDO", "SALDO_REL", 140, 26, true},
                        {"Ord", "ORIG_LANC", 170, 7, false},
                        {"Reg", "ORIG_REG", 178, 12, false}};
    for (const Col& c : cols) {
        const Align a = c.valor ? Align::Right : Align::Left;
        l.columnHeader.add(report::Text(QString::fromUtf8(c.titulo), {c.x, 0, c.w, 4}, h7, a));
        l.detail.add(c.valor ? Valores(QString::fromLatin1(c.campo), {c.x, 0, c.w, 4}, f8)
                             : report::Field(QString::fromLatin1(c.campo), {c.x, 0, c.w, 4}, f8, a));
    }
    l.columnHeader.height = 5;
    l.detail.height = 4.5;
    report::Group g;
    // The group breaks on the same column that LinhasMovimento compares to close a month, so the
    // two must change together. The footer's fields are filled only on the month's last row.
    g.column = QStringLiteral("MES");
    g.footer.add(report::Text(QStringLiteral("TOTAIS DO MES"), {19, 0, 72, 4}, FontSpec(8, true)));
    // The totals reuse the position and width of the RECEBIMENTO and PAGAMENTO columns, 92 and
    // 117, so they stand under the amounts they add up.
    g.footer.add(Valores(QStringLiteral("TOT_RECEB_MES"), {92, 0, 24, 4}, f8));
    g.footer.add(Valores(QStringLiteral("TOT_PAGAM_MES"), {117, 0, 24, 4}, f8));
    // The message has a second line of its own at 4.5, across the full width, because its text is
    // too long to share the line with the totals.
    g.footer.add(report::Field(QStringLiteral("MSG_MES"), {0, 4.5, l.page.content().width(), 4}, f8, Align::Right));
    g.footer.height = 10;
    l.groups.push_back(std::move(g));
    return l;
}

}  // namespace relatcaixa
