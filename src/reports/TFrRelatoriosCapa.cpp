// The process cover of the first report window.

#include "reports/TFrRelatorios.h"

#include "records/TInfOrgao.h"
#include "reports/RelatoriosComum.h"

using report::Align;
using report::FontSpec;

// Prints the cover as a single document without a dataset: identification goes into the title band
// and the empty routing tables into the page footer. The record arrives by value and c refers into
// that copy, so the contributor data stays valid for the whole call. The finished layout is kept
// in QuickRep15 and shown through VisualizaDocumento.
void TFrRelatorios::ImprimeCapaProcesso(TInfCadAiNfTe aiNfTe) {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    report::Layout l;
    l.name = QStringLiteral("Capa de processo");
    const double w = l.page.content().width();
    report::Band& b = l.title;
    const QImage brasao = relatorios::Brasao();
    if (!brasao.isNull()) b.add(report::Image(brasao, {0, 0, 20, 20}, true, QStringLiteral("brasão")));
    b.add(report::Text(relatorios::LinhaGoverno(), {24, 7, w - 24, 6}, FontSpec(12, true)));
    // Four framed caption strips, each followed by its value.
    auto faixa = [&](const QString& titulo, double topo) {
        b.add(report::Frame({0, topo, w, 6}));
        b.add(report::Text(titulo, {2, topo + 1, w - 4, 5}, FontSpec(10, true)));
    };
    faixa(QStringLiteral("ÓRGÃO / ENTIDADE DE ORIGEM"), 28);
    b.add(report::Text(relatorios::LinhaSecretaria(), {2, 36, w - 4, 6}, FontSpec(12, true)));
    faixa(QStringLiteral("UNIDADE"), 46);
    b.add(report::Text(OrgaoAtual.MURZA, {2, 54, w - 4, 6}, FontSpec(11, true)));
    faixa(QStringLiteral("AUTOR / INTERESSADO"), 64);
    report::Element nome = report::Text(c.NOME, {2, 72, w - 4, 5}, FontSpec(11, true));
    // The next line starts at 84, which leaves a long name 12 mm from 72 to wrap into.
    nome.wrap = true;
    b.add(nome);
    b.add(report::Text(QStringLiteral("I.E.: ") + QString::number(c.INSCRICAO), {2, 84, 90, 6}, FontSpec(12, true)));
    b.add(report::Text(QStringLiteral("CNPJ: ") + c.CNPJ, {w - 92, 84, 90, 6}, FontSpec(12, true), Align::Right));
    faixa(QStringLiteral("ASSUNTO"), 94);
    b.add(report::Text(aiNfTe.TextoTipo() + QStringLiteral(" ") + aiNfTe.NUMERO, {2, 102, w - 4, 6},
                       FontSpec(12, true)));
    b.height = 110;
    // The routing tables: "Unidade", "Data" in day, month and year, "Rubrica";
    // four empty rows each, side by side.
    report::Band& f = l.pageFooter;
    f.add(report::Frame({0, 0, w, 6}));
    f.add(report::Text(QStringLiteral("TRAMITAÇÃO"), {0, 1, w, 5}, FontSpec(9, true), Align::Center));
    // Two equal tables with a 4 mm gap. With w at 190 each is 93 wide, and the second runs from 97
    // to 190.
    const double meia = (w - 4) / 2;
    for (int t = 0; t < 2; ++t) {
        const double x = t * (meia + 4);
        // Column edges at 45, 75 and 100 percent of the table; for the first one 0, 41.85, 69.75
        // and 93.
        const double cols[4] = {x, x + meia * 0.45, x + meia * 0.75, x + meia};
        f.add(report::Text(QStringLiteral("Unidade"), {cols[0], 8, cols[1] - cols[0], 5}, FontSpec(8, true), Align::Center));
        f.add(report::Text(QStringLiteral("Data"), {cols[1], 8, cols[2] - cols[1], 5}, FontSpec(8, true), Align::Center));
        f.add(report::Text(QStringLiteral("Rubrica"), {cols[2], 8, cols[3] - cols[2], 5}, FontSpec(8, true), Align::Center));
        // Six rules at 7, 15, 23, 31, 39 and 47 enclose the heading row and four blank rows.
        for (int r = 0; r <= 5; ++r) f.add(report::Line({x, 7.0 + r * 8}, {x + meia, 7.0 + r * 8}));
        for (double cx : cols) f.add(report::Line({cx, 7}, {cx, 47}));
        // Day, month and year inside the date cell.
        const double d = (cols[2] - cols[1]) / 3;
        // The dividers start at 15, below the heading, so "Data" stays one cell. A 27.9 mm date
        // column gives d = 9.3 and dividers at 51.15 and 60.45.
        for (int k = 1; k < 3; ++k) f.add(report::Line({cols[1] + k * d, 15}, {cols[1] + k * d, 47}));
    }
    f.height = 48;
    QuickRep15 = l;
    relatorios::VisualizaDocumento(QuickRep15);
}
