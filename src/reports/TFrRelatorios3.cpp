/*
 * The constructor builds four fixed layouts once, and the print methods then hand them to the
 * preview. Two of them print the rows of a query; the label and the cover take no rows, so their
 * four texts are written into the layout just before each preview. Company, establishment, period
 * and user are read from the globals inside print handlers, because they may still change after
 * the layouts are built.
 */
#include "reports/TFrRelatorios3.h"

#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "reports/RelatoriosComum.h"

using report::Align;
using report::FontSpec;
using relatorios::Coluna;

// Null until the code that creates the window assigns it; the constructor does not register itself
// here.
TFrRelatorios3* FrRelatorios3 = nullptr;

namespace {

// Label and cover boxes: left, top, width in mm from the printable area's
// corner, in the order office or department, line 1, line 2, line 3.
constexpr double kEtiqueta[4][3] = {{52.9, 38.1, 87.0}, {48.7, 44.4, 95.5}, {52.9, 84.7, 91.3}, {57.1, 93.1, 84.9}};
// The four cover boxes share left edge and width, so their centred texts line up on one axis at
// 34.4 + 116.4 / 2 = 92.6 mm.
constexpr double kCapa[4][3] = {{34.4, 55.0, 116.4}, {34.4, 63.5, 116.4}, {34.4, 72.0, 116.4}, {34.4, 80.4, 116.4}};

report::Element linha(report::TextHandler texto, double topo, double largura = 190) {
    return report::Handler(std::move(texto), {0, topo, largura, 4.5}, FontSpec(9));
}

}  // namespace

TFrRelatorios3::TFrRelatorios3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrRelatorios3"));
    montaItensAgrupadosMva();
    montaUfsAliquotas();
    montaCdDvd(QuickRep7, QStringLiteral("Etiqueta de CD/DVD"), kEtiqueta);
    montaCdDvd(QuickRep8, QStringLiteral("Capa de CD/DVD"), kCapa);
}

// Clears the two arrays only. ARecolherAtual and SaldoNegAnterior stay as they are, so the partial
// yearly summary resets them itself.
void TFrRelatorios3::ZeraTotais() {
    std::fill(std::begin(TotaisA), std::end(TotaisA), 0.0);
    std::fill(std::begin(TotaisB), std::end(TotaisB), 0.0);
}

void TFrRelatorios3::montaItensAgrupadosMva() {
    report::Layout& l = QuickRep1;
    l.name = QStringLiteral("Itens agrupados para MVA");
    l.pageHeader.height = 23;
    l.pageHeader.add(linha(
        [](const report::PrintContext&) {
            return QStringLiteral("EMPRESA NOME: ") + servico.Empresa.nome + QStringLiteral("      EMPRESA FANTASIA: ") +
                   servico.Empresa.fantasia;
        },
        0));
    l.pageHeader.add(linha(
        [](const report::PrintContext&) {
            return QStringLiteral("ESTABELECIMENTO CNPJ: ") + servico.Estab.CNPJ +
                   QStringLiteral("        ESTABELECIMENTO INSCRIÇÃO: ") + servico.Estab.INSCRICAOESTADUAL;
        },
        5));
    // Kept to 140 mm because the page number shares this line from 150 mm on.
    l.pageHeader.add(linha(
        [](const report::PrintContext&) { return QStringLiteral("PERÍODOS ANOS: ") + servico.PeriodoAnos; }, 10, 140));
    l.pageHeader.add(report::PageNumber(QStringLiteral("PÁGINA %1"), {150, 10, 40, 4.5}, FontSpec(9)));
    l.pageHeader.add(report::Text(QStringLiteral("DADOS AGRUPADOS DOS ÍTENS DE ENTRADAS PARA OBTER MVA"),
                                  {0, 16, 190, 5}, FontSpec(9, true), Align::Center));
    // The loop below finds the quantity column by its key COUNT. Renaming the key here alone would
    // leave that loop without a match, and rows carrying only QUANT would lose their quantity.
    relatorios::MontaColunas(l,
                             {{QStringLiteral("NCM"), QStringLiteral("NCM"), 0, 30},
                              {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 35, 20},
                              {QStringLiteral("CST"), QStringLiteral("CST"), 60, 15, Align::Right},
                              {QStringLiteral("COD. MVA"), QStringLiteral("COD_MVA"), 80, 30, Align::Right},
                              {QStringLiteral("QUANT."), QStringLiteral("COUNT"), 115, 25, Align::Right}},
                             FontSpec(9, true), FontSpec(10), 6, 5);
    // The plain grouping counts in COUNT, the detailed one in QUANT: the
    // column prints whichever the rows carry.
    for (report::Element& e : l.detail.elements)
        if (e.column == QLatin1String("COUNT"))
            e.compute = [](const report::PrintContext& c) {
                return c.row().has(QStringLiteral("COUNT")) ? c.value(QStringLiteral("COUNT"))
                                                            : c.value(QStringLiteral("QUANT"));
            };
    l.pageFooter.height = 6;
    l.pageFooter.add(report::Handler([](const report::PrintContext&) { return UsuarioAtual.NOME; }, {0, 1, 190, 4},
                                     FontSpec(8), Align::Center));
}

// The last column ends at 122 + 68 = 190 mm, the same right edge as the title, so widening a
// column means moving or narrowing those after it.
void TFrRelatorios3::montaUfsAliquotas() {
    report::Layout& l = QuickRep6;
    l.name = QStringLiteral("UFs e alíquotas interestaduais");
    l.pageHeader.height = 8;
    l.pageHeader.add(report::Text(QStringLiteral("UNIDADES DA FEDERAÇÃO - CAPITAIS - ALÍQUOTAS INTERESTADUAIS"),
                                  {0, 0, 190, 5}, FontSpec(10, true), Align::Center));
    relatorios::MontaColunas(l,
                             {{QStringLiteral("SIGLA"), QStringLiteral("SIGLA"), 0, 18},
                              {QStringLiteral("U.F."), QStringLiteral("NOME"), 20, 65},
                              {QStringLiteral("ALIQ. INTER."), QStringLiteral("ALIQUOTA_INTER"), 88, 27, Align::Right},
                              {QStringLiteral("CAPITAL"), QStringLiteral("CAPITAL"), 122, 68}},
                             FontSpec(10, true), FontSpec(10), 6, 5);
}

// Adds four empty boxes in the order of the table, which imprimeCdDvd relies on. The height must
// cover the lowest box: on the label 93.1 + 5 = 98.1 mm, within the 100.
void TFrRelatorios3::montaCdDvd(report::Layout& l, const QString& nome, const double caixas[4][3]) {
    l.name = nome;
    l.pageHeader.height = 100;
    for (int i = 0; i < 4; ++i)
        l.pageHeader.add(report::Text(QString(), {caixas[i][0], caixas[i][1], caixas[i][2], 5}, FontSpec(10),
                                      Align::Center));
}

// Fills header elements 0 to 3 by position, so anything added to that header before the boxes
// would receive these texts instead. All four are overwritten on every call, which keeps an empty
// line from showing the previous print's text.
void TFrRelatorios3::imprimeCdDvd(report::Layout& l, const TPaaramEtqCdDvdGener& p) {
    const QString textos[4] = {p.OrgaoSetor, p.Linha1, p.Linha2, p.Linha3};
    for (int i = 0; i < 4; ++i) l.pageHeader.elements[size_t(i)].text = textos[i];
    relatorios::Visualiza(l, nullptr);
}

void TFrRelatorios3::ImprimeAgrupNcmEnt(fb::Query* dados) { relatorios::Visualiza(QuickRep1, dados); }

void TFrRelatorios3::ImprimeUfsAliquotas(fb::Query* dados) { relatorios::Visualiza(QuickRep6, dados); }

void TFrRelatorios3::ImprimeEtiquetaCdDvd(TPaaramEtqCdDvdGener p) { imprimeCdDvd(QuickRep7, p); }

void TFrRelatorios3::ImprimeCapaCdDvd(TPaaramEtqCdDvdGener p) { imprimeCdDvd(QuickRep8, p); }
