// The audit reports of the first report window: daily card sales against
// fiscal documents, anticipation due and paid per month, entry notes from
// other UFs, DAEs paid and accepted, MVAs applied, items with ICMS-ST
// retained at origin and the entry-note items with the placed signature.
// Every layout is a table of columns; amounts print through FormataValor and
// add into the group totals ("M" totals, back to zero after each group
// footer) and into the running totals of the page footers ("R" totals).

#include "reports/TFrRelatorios.h"

#include "common/Rotinasgerais.h"
#include "records/TInfOrgao.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"

using relatorios::Coluna;
using report::Align;
using report::FontSpec;

namespace {

// Column positions in the layouts below are absolute millimetres chosen against these widths. The
// last column has to end on the page width: 158 + 32 = 190 in the card-sales report, 246 + 31 =
// 277 in the notes from other UFs. Widening one column means moving those to its right and the
// captions and rules that span them.
constexpr double kRetrato = 190;   // A4 portrait width inside the margins, mm
constexpr double kPaisagem = 277;  // A4 landscape

// somas(1) gives M1 and R1, so one amount column feeds a group total and a running total with the
// same index. The index must differ between the columns of a layout, or two columns would add into
// the same total.
QStringList somas(int i) { return {QStringLiteral("M%1").arg(i), QStringLiteral("R%1").arg(i)}; }

// The columns into the column header and the detail band; headings wrap
// inside their column.
void colunas(report::Layout& l, const std::vector<Coluna>& cols, const FontSpec& titulo, const FontSpec& dados,
             double alturaTitulo, double alturaDetalhe) {
    // The size is taken before MontaColunas runs, so wrapping is switched on for the headings
    // added by this call and elements already in the column header keep their own setting.
    const size_t antes = l.columnHeader.elements.size();
    relatorios::MontaColunas(l, cols, titulo, dados, alturaTitulo, alturaDetalhe);
    for (size_t i = antes; i < l.columnHeader.elements.size(); ++i) l.columnHeader.elements[i].wrap = true;
    // Registers the totals named in somaEm, choosing the scope by the first letter. M names belong
    // to group level 0, so the layout has to push its group into l.groups; other names live for
    // the whole report. Columns with an empty somaEm register nothing. A total placed in a footer
    // band but not registered here would have no sum behind it.
    for (const Coluna& c : cols)
        for (const QString& t : c.somaEm)
            if (t.startsWith(QLatin1Char('M'))) l.addTotal(t, report::Scope::Group, 0);
            else l.addTotal(t, report::Scope::Report);
}

// Looks up a detail field by its dataset column so a caller can adjust one cell after colunas has
// built the band. The pointer goes into l.detail.elements, so use it at once and do not keep it
// across a later add to that band.
report::Element* detalhe(report::Layout& l, const QString& coluna) {
    for (report::Element& e : l.detail.elements)
        if (e.kind == report::Element::Kind::Field && e.column == coluna) return &e;
    // Callers dereference the result directly, so the name they pass must be one of the columns
    // given to colunas. Renaming a column in cols means renaming it in the detalhe call too.
    return nullptr;
}

// The totals whose names begin with prefixo, under their columns.
void totaisSob(report::Band& b, const std::vector<Coluna>& cols, QChar prefixo, double topo, const FontSpec& f) {
    // Takes the left edge and width from the column itself, so a total stays under its amounts
    // when the column moves. With prefix M the band gets the group totals, with R the running
    // ones. Pass the same cols that went to colunas, since the names are registered there.
    for (const Coluna& c : cols)
        for (const QString& t : c.somaEm)
            if (t.startsWith(prefixo)) {
                report::Element e = report::Total(t, {c.esquerda, topo, c.largura, 4}, f);
                e.format = relatorios::FormatoValor();
                b.add(e);
            }
}

// A label whose text says whether the report has rows.
report::Element rotuloDados(const QString& comDados, const QString& semDados, QRectF r, FontSpec f,
                            Align a = Align::Left) {
    // The choice is made when the element prints, not when the layout is built, because only then
    // is there a row to look at. Both texts are captured by value, so the handler does not depend
    // on the caller's strings still existing.
    return report::Handler([comDados, semDados](const report::PrintContext& c) {
        return c.row().empty() ? semDados : comDados;
    }, r, f, a);
}

// Called from inside print handlers, so the company data is read at the moment the header prints.
// ImprimeItensEntrada, by contrast, reads the same functions while it builds its layout.
QString linhaContribuinte() {
    return QStringLiteral("Contribuinte: ") + relatorios::NomeEmpresaServico() + QStringLiteral("     CNPJ: ") +
           relatorios::CnpjEstabServico() + QStringLiteral("      INSCRIÇÃO: ") +
           relatorios::InscricaoEstabServico();
}

// Reserves a 60 by 15 mm box with an empty image. The caller passes the element to
// AssinaturaPadrao or PosicionaAssinatura and then adds it to the footer. The AUDITOR captions use
// the same left edge and 60 mm width, so the two have to move together.
report::Element assinatura(double esquerda, double topo) {
    return report::Image(QImage(), {esquerda, topo, 60, 15}, true, QStringLiteral("assinatura"));
}

}  // namespace

// ------------------------------------------------ card sales against documents

void TFrRelatorios::ImprimeComparativoTefEcfNf(fb::Query* dados) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("Comparativo vendas TEF x documentos fiscais");
    report::Band& h = l.pageHeader;
    // The heading is given the span from 0 to 150, which leaves the last 40 mm of the 190 for the
    // page number.
    relatorios::CabecalhoSoPrimeiraComChave(h, 0, 150);
    h.add(report::PageNumber(QStringLiteral("Folha %1"), {150, 0, 40, 4}, FontSpec(8)));
    h.add(report::Handler([](const report::PrintContext&) { return linhaContribuinte(); }, {0, 23, kRetrato, 4},
                          FontSpec(8)));
    h.add(report::Text(QStringLiteral("COMPARATIVO DAS VENDAS COM DOCUMENTOS FISCAIS  X  TEF"), {0, 28, kRetrato, 5},
                       FontSpec(10, true), Align::Center));
    // Spans the two fiscal document columns below it: VALOR ECF starts at 69 and VALOR NF ends at
    // 98 + 28 = 126, which is 69 + 57.
    h.add(report::Text(QStringLiteral("DOCUMENTOS FISCAIS"), {69, 34, 57, 4}, FontSpec(8, true), Align::Center));
    // The lowest element ends at 34 + 4 = 38, so the band closes half a millimetre below it.
    // Adding a header line means raising this by hand.
    h.height = 38.5;
    // The daily fiscal total and the difference are read from the dataset like the other amounts;
    // nothing is computed here. The query has to deliver TOTAL_DIA_DOCFISC and DIFERENCA next to
    // the amounts they come with, and MES for the group.
    const std::vector<Coluna> cols = {
        {QStringLiteral("Estabelec."), QStringLiteral("CODESTAB"), 0, 18},
        {QStringLiteral("Data"), QStringLiteral("DATA"), 19, 20},
        {QStringLiteral("VALOR TEF"), QStringLiteral("TOTAL_DIA_TEF"), 40, 28, Align::Right, true, somas(0)},
        {QStringLiteral("VALOR ECF"), QStringLiteral("TOTAL_DIA_ECF"), 69, 28, Align::Right, true, somas(1)},
        {QStringLiteral("VALOR NF"), QStringLiteral("TOTAL_DIA_NF"), 98, 28, Align::Right, true, somas(2)},
        {QStringLiteral("Total Fiscal"), QStringLiteral("TOTAL_DIA_DOCFISC"), 127, 30, Align::Right, true, somas(3)},
        {QStringLiteral("Diferença"), QStringLiteral("DIFERENCA"), 158, 32, Align::Right, true, somas(4)},
    };
    colunas(l, cols, FontSpec(8, true), FontSpec(8), 4.5, 4.2);
    report::Group g;
    g.column = QStringLiteral("MES");
    g.footer.add(report::Text(QStringLiteral("TOTAIS DO MES"), {0, 0.5, 38, 4}, FontSpec(8, true)));
    // The month footer shows M0 to M4 and the page footer further down shows R0 to R4 from the
    // same columns, so the page footer carries on across months while the month figures start
    // again.
    totaisSob(g.footer, cols, QLatin1Char('M'), 0.5, FontSpec(8, true));
    g.footer.add(report::Line({0, 0.2}, {kRetrato, 0.2}));
    g.footer.height = 6;
    l.groups.push_back(g);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kRetrato, 0.2}));
    f.add(report::Text(QStringLiteral("SUBTOTAIS DO ANO"), {0, 0.5, 38, 4}, FontSpec(8, true)));
    totaisSob(f, cols, QLatin1Char('R'), 0.5, FontSpec(8, true));
    // The signature rule runs from 65 to 125, centred on the 190 mm page, with the caption
    // directly below it.
    f.add(report::Line({65, 15}, {125, 15}));
    f.add(report::Text(QStringLiteral("AUDITOR"), {65, 15.5, 60, 4}, FontSpec(8), Align::Center));
    f.height = 20;
    // The layout is built in a local and then copied into the window's member, which is what gets
    // displayed. Changes made to l after this line would not reach the preview.
    QuickRep1 = l;
    relatorios::Visualiza(QuickRep1, dados);
}

// ------------------------------------ anticipation due, paid and to pay per month

namespace {

// Builds the layout shared by the partial and the total anticipation reports, which differ only in
// the report name and the printed title. Each row is already one month, so there is no group and
// no M total; the three amounts add into R0, R1 and R2 for the page footer.
report::Layout aPagarPorMes(const QString& nome, const QString& titulo) {
    report::Layout l;
    l.name = nome;
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoAdministracao(h, 0, 150, true);
    h.add(report::PageNumber(QStringLiteral("Folha %1"), {150, 0, 40, 4.5}, FontSpec(10)));
    // The taxpayer line no handler of the original filled: the full line of
    // the card-sales comparison.
    h.add(report::Handler([](const report::PrintContext&) { return linhaContribuinte(); }, {0, 23, kRetrato, 4.5},
                          FontSpec(10)));
    h.add(report::Handler(
        [](const report::PrintContext&) { return QStringLiteral("CNPJ: ") + relatorios::CnpjEstabServico(); },
        {0, 28, 70, 4.5}, FontSpec(10)));
    h.add(report::Handler(
        [](const report::PrintContext&) {
            return QStringLiteral("INSCRIÇÃO: ") + relatorios::InscricaoEstabServico();
        },
        {75, 28, 70, 4.5}, FontSpec(10)));
    h.add(report::Text(titulo, {0, 34, kRetrato, 5}, FontSpec(10, true), Align::Center));
    h.height = 40;
    // The amount to pay comes from the dataset as DIFERENCA and is not worked out from the due and
    // paid columns. The sums are listed by hand here rather than through somas, because that would
    // also register group totals in a layout without a group.
    const std::vector<Coluna> cols = {
        {QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("INSCRICAO"), 0, 36, Align::Right},
        {QStringLiteral("ANO"), QStringLiteral("ANO"), 40, 14},
        {QStringLiteral("MÊS"), QStringLiteral("MES"), 55, 12},
        {QStringLiteral("ANTECIP. DEVIDA"), QStringLiteral("ICMS_ANTEC_APAGAR"), 68, 40, Align::Right, true,
         {QStringLiteral("R0")}},
        {QStringLiteral("ANTECIP. PAGA"), QStringLiteral("DAES_PAGOS"), 109, 40, Align::Right, true,
         {QStringLiteral("R1")}},
        {QStringLiteral("ANTECIP. A PAGAR"), QStringLiteral("DIFERENCA"), 150, 40, Align::Right, true,
         {QStringLiteral("R2")}},
    };
    colunas(l, cols, FontSpec(10, true), FontSpec(10), 5, 5);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kRetrato, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS"), {0, 0.5, 40, 5}, FontSpec(10, true)));
    totaisSob(f, cols, QLatin1Char('R'), 0.5, FontSpec(10, true));
    f.height = 6;
    return l;
}

}  // namespace

// numero is accepted but not used: this layout has no signature and no catalogued title, and
// Visualiza is called without a number. The same holds for ImprimeApagarDaesAntTotal.
void TFrRelatorios::ImprimeApagarDaesAntParcial(fb::Query* dados, int /*numero*/) {
    ZeraTotais();
    QuickRep4 = aPagarPorMes(QStringLiteral("Antecipação parcial a pagar por mês"),
                             QStringLiteral("RELATÓRIO ANTECIPAÇÕES TRIBUTÁRIAS (antecipação PARCIAL)"));
    relatorios::Visualiza(QuickRep4, dados);
}

void TFrRelatorios::ImprimeApagarDaesAntTotal(fb::Query* dados, int /*numero*/) {
    ZeraTotais();
    QuickRep5 = aPagarPorMes(QStringLiteral("Antecipação total a pagar por mês"),
                             QStringLiteral("ANTECIPAÇÃO TOTAL - RESUMO MENSAL DO APURADO"));
    relatorios::Visualiza(QuickRep5, dados);
}

// ------------------------------------------------------ entry notes from other UFs

namespace {

// Standard header, taxpayer block, the title line between two year labels.
// Returns the top of what follows.
double cabecalhoCatalogado(report::Layout& l, int numero, bool comEndereco, report::Element esquerda,
                           const QString& direita) {
    // The block below the standard header has a variable height, so the later positions are
    // derived from it. If BlocoContribuinte returns 15, topo is 23 + 15 + 1 = 39, the title line
    // sits there and the band ends at 46. The caller gets 46 as the first free position.
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoPadrao(h, 0, 180);
    const double topo = 23 + relatorios::BlocoContribuinte(h, 23, comEndereco, QStringLiteral("ENDEREÇO:")) + 1;
    // Position and font of the left label are overwritten here, which is why callers pass empty
    // ones to rotuloDados. The element came in by value, so the caller's own one is untouched.
    esquerda.rect = {0, topo + 1, 75, 4};
    esquerda.font = FontSpec(8, true);
    h.add(esquerda);
    // The three parts share the 277 mm width: label from 0 to 75, title from 76 to 201, year from
    // 202 to 277. The title is looked up by report number, so numero has to be the one of the
    // report being built.
    h.add(report::Text(ListaRelatorios.TituloRelatorioUltimo(numero), {76, topo, 125, 5}, FontSpec(10, true),
                       Align::Center));
    h.add(report::Text(direita, {202, topo, 75, 6}, FontSpec(14, true), Align::Right));
    h.height = topo + 7;
    return h.height;
}

}  // namespace

void TFrRelatorios::ImprimeNotasOutrasUfs(fb::Query* dados, const QString& ano, int numero) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("Notas de entrada de outras UFs");
    l.page.orientation = report::Orientation::Landscape;
    // With ano 2024 the left label reads 2024 when there are rows and the SEM NOTAS text followed
    // by 2024 when there are none. The right label shows the year in both cases.
    const double topo = cabecalhoCatalogado(
        l, numero, true,
        rotuloDados(ano, QStringLiteral("SEM NOTAS FISCAIS DE OUTRAS UF´s EM ") + ano, {}, {}), ano);
    l.pageHeader.add(report::Text(QStringLiteral("DADOS DO REMETENTE"), {98, topo, 106, 4}, FontSpec(7, true),
                                  Align::Center));
    // cabecalhoCatalogado closed the band exactly at topo, so the 4 mm caption strip needs the
    // height raised. Without this the strip would lie outside the band.
    l.pageHeader.height = topo + 4;
    // The headings wrap at spaces, so a word that must break inside a narrow column carries a
    // hyphen and a space, as in "Mode- lo" over an 8 mm column.
    const std::vector<Coluna> cols = {
        {QStringLiteral("Codigo da nota (1)"), QStringLiteral("CODIGO"), 0, 16, Align::Right},
        {QStringLiteral("Data de EMISSÃO"), QStringLiteral("DATAEMISSAO"), 18, 15},
        {QStringLiteral("Data de entrada"), QStringLiteral("DATAENT_CONFIRM"), 34, 15},
        {QStringLiteral("Mode- lo"), QStringLiteral("MODELO"), 50, 8},
        {QStringLiteral("Série"), QStringLiteral("SERIE"), 59, 9},
        {QStringLiteral("Número"), QStringLiteral("NUMERO"), 69, 16, Align::Right},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 87, 24},
        {QStringLiteral("inscrição"), QStringLiteral("INSCRICAO"), 112, 20},
        {QStringLiteral("Nome"), QStringLiteral("NOME"), 133, 71},
        {QStringLiteral("Município"), QStringLiteral("END_MUNICIPIO"), 205, 32},
        {QStringLiteral("UF"), QStringLiteral("END_UF"), 238, 7, Align::Center},
        {QStringLiteral("Valor total da nota"), QStringLiteral("VLRTOTNOTA"), 246, 31, Align::Right, true, somas(0)},
    };
    colunas(l, cols, FontSpec(7, true), FontSpec(7), 7, 3.6);
    // The two date cells are 15 mm wide, so their font goes down to 6 points. This has to follow
    // colunas, which creates the detail fields.
    for (const char* data : {"DATAEMISSAO", "DATAENT_CONFIRM"}) detalhe(l, QLatin1String(data))->font = FontSpec(6);
    report::Group g;
    g.column = QStringLiteral("MES");
    g.footer.add(report::Text(QStringLiteral("Total do mês"), {205, 0.5, 40, 4}, FontSpec(7, true)));
    totaisSob(g.footer, cols, QLatin1Char('M'), 0.5, FontSpec(7, true));
    g.footer.add(report::Line({205, 0.2}, {kPaisagem, 0.2}));
    g.footer.height = 5;
    l.groups.push_back(g);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kPaisagem, 0.2}));
    f.add(report::PageNumber(QStringLiteral("Folha %1"), {0, 0.5, 25, 4}, FontSpec(8), Align::Left));
    f.add(report::Text(QStringLiteral("(1) referenciado nos demais relatórios"), {28, 0.5, 70, 4}, FontSpec(7)));
    f.add(report::Text(QStringLiteral("Total / Transporte"), {205, 0.5, 40, 4}, FontSpec(7, true)));
    totaisSob(f, cols, QLatin1Char('R'), 0.5, FontSpec(7, true));
    report::Element imagem = assinatura(110, 5);
    // The element is handed over before f.add because the band stores its own copy; filling imagem
    // afterwards would leave the empty box in the footer. The box ends at 5 + 15 = 20, and the
    // caption follows at 21.
    relatorios::AssinaturaPadrao(numero, imagem);
    f.add(imagem);
    f.add(report::Text(QStringLiteral("AUDITOR"), {110, 21, 60, 4}, FontSpec(8), Align::Center));
    f.height = 26;
    QuickRep6 = l;
    relatorios::Visualiza(QuickRep6, dados, numero);
}

// ------------------------------------------------------ DAEs paid and accepted

namespace {

// One builder for both kinds of anticipation. total decides the name, the spacing around the year
// labels, whether the address appears in the taxpayer block, the heading of the principal column,
// the group column and the signature condition. A change meant for one report has to be put behind
// the flag.
report::Layout daesAcatados(const QString& ano, int numero, bool total) {
    report::Layout l;
    l.name = total ? QStringLiteral("DAEs pagos e acatados - antecipação total")
                   : QStringLiteral("DAEs pagos e acatados - antecipação parcial");
    l.page.orientation = report::Orientation::Landscape;
    const QString esquerda = (total ? QStringLiteral("  ANO: ") : QStringLiteral(" ANO: ")) + ano;
    const QString direita = QStringLiteral("ANO: ") + ano + (total ? QStringLiteral("  ") : QStringLiteral(" "));
    const double topo = cabecalhoCatalogado(
        l, numero, total, rotuloDados(esquerda, QStringLiteral("NÃO HÁ DAES PAGOS NO ANO"), {}, {}), direita);
    // Covers the five amount columns, from the principal at 123 to the end of the total at 202 +
    // 20 = 222.
    l.pageHeader.add(report::Text(QStringLiteral("V A L O R E S"), {123, topo, 99, 4}, FontSpec(8, true),
                                  Align::Center));
    l.pageHeader.height = topo + 4;
    const std::vector<Coluna> cols = {
        {QStringLiteral("Codigo do DAE"), QStringLiteral("CODDAE"), 0, 18, Align::Right},
        {QStringLiteral("Compe- tência"), QStringLiteral("COMPETENCIA"), 19, 14, Align::Center},
        {QStringLiteral("Data"), QStringLiteral("DATA"), 34, 17},
        {QStringLiteral("Codigo da Receita"), QStringLiteral("CODRECEITA"), 67, 14, Align::Right},
        {QStringLiteral("Descrição da Receita"), QStringLiteral("RECEITA"), 83, 39},
        {total ? QStringLiteral("Valor Principal") : QStringLiteral("Principal"), QStringLiteral("VALOR_PRINC"), 123,
         22, Align::Right, true, somas(0)},
        {QStringLiteral("Juros"), QStringLiteral("JUROS"), 146, 18, Align::Right, true, somas(1)},
        {QStringLiteral("Acréscimos"), QStringLiteral("ACRESC"), 165, 18, Align::Right, true, somas(2)},
        {QStringLiteral("Multa"), QStringLiteral("MULTA"), 184, 17, Align::Right, true, somas(3)},
        {QStringLiteral("Valor total"), QStringLiteral("TOTAL"), 202, 20, Align::Right, true, somas(4)},
        {QStringLiteral("Inscrição"), QStringLiteral("INSCRICAO"), 223, 16},
        {QStringLiteral("Tipo Origem"), QStringLiteral("TIPO_ORIG"), 240, 12, Align::Center},
        {QStringLiteral("Agente Arrecadador"), QStringLiteral("AGENTE_ARREC"), 253, 24},
    };
    colunas(l, cols, FontSpec(8, true), FontSpec(8), 7.5, 4);
    // The second date column: the datasets carry one date, so it stays empty.
    report::Element data2 = report::Text(QStringLiteral("Data2"), {52, 0, 14, 7.5}, FontSpec(8, true));
    // The heading fills the gap left in cols between Data, which ends at 34 + 17 = 51, and Codigo
    // da Receita, which starts at 67. It is added by hand since it has no dataset column, so it
    // must turn on wrapping itself; colunas only did so for the headings it built.
    data2.wrap = true;
    l.columnHeader.add(data2);
    // Formats the printed cell with CompletaEsquerda, width 7 and the character 0. The group below
    // names its column separately and does not go through this format.
    detalhe(l, QStringLiteral("COMPETENCIA"))->format = [](const fb::Value& v) {
        return Rotinasgerais::CompletaEsquerda(v.toString(), 7, QLatin1Char('0'));
    };
    report::Group g;
    // The two datasets name the month differently, so the query for the total report must supply
    // MES_COMPET and the one for the partial report can group on the printed COMPETENCIA.
    g.column = total ? QStringLiteral("MES_COMPET") : QStringLiteral("COMPETENCIA");
    g.footer.add(report::Text(QStringLiteral("TOTAIS DO MÊS"), {83, 0.5, 39, 4}, FontSpec(8, true)));
    totaisSob(g.footer, cols, QLatin1Char('M'), 0.5, FontSpec(8, true));
    g.footer.add(report::Line({83, 0.2}, {222, 0.2}));
    g.footer.height = 5.5;
    l.groups.push_back(g);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kPaisagem, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS / TRANSPORTE"), {83, 0.5, 39, 4}, FontSpec(8, true)));
    totaisSob(f, cols, QLatin1Char('R'), 0.5, FontSpec(8, true));
    // The legend and page number start at 6, below the totals line that ends at 4.5. The legend
    // explains the codes 1 to 4 of the Tipo Origem column and must follow any change to them.
    f.add(report::PageNumber(QStringLiteral("Folha %1"), {0, 6, 25, 4}, FontSpec(8), Align::Left));
    f.add(report::Text(QStringLiteral(" Legenda Tipo Origem: "), {28, 6, 60, 4}, FontSpec(8, true)));
    f.add(report::Text(QStringLiteral("1 - Menu CADASTROS/DAE"), {28, 10, 45, 3.5}, FontSpec(7)));
    f.add(report::Text(QStringLiteral("2 - Menu ANTECIPAÇÕES/DAE"), {28, 13.5, 45, 3.5}, FontSpec(7)));
    f.add(report::Text(QStringLiteral("3 - Menu CADASTROS/GNRE"), {75, 10, 45, 3.5}, FontSpec(7)));
    f.add(report::Text(QStringLiteral("4 - Menu ANTECIPAÇÕES/GNRE"), {75, 13.5, 45, 3.5}, FontSpec(7)));
    report::Element imagem = assinatura(180, 6);
    // The partial report asks for the signature whatever the number; the total report does so only
    // for a number above zero. With numero 0 the total report therefore keeps the empty box at its
    // default place, and the AUDITOR caption still prints.
    if (!total || numero > 0) relatorios::AssinaturaPadrao(numero, imagem);
    f.add(imagem);
    f.add(report::Text(QStringLiteral("AUDITOR"), {180, 22, 60, 4}, FontSpec(8), Align::Center));
    f.height = 27;
    return l;
}

}  // namespace

// The two public methods pass only the flag on to daesAcatados and keep the result in separate
// members, so displaying one report does not replace the layout of the other.
void TFrRelatorios::ImprimeDaesAcatadosAntTotal(fb::Query* dados, const QString& ano, int numero) {
    ZeraTotais();
    QuickRep7 = daesAcatados(ano, numero, true);
    relatorios::Visualiza(QuickRep7, dados, numero);
}

void TFrRelatorios::ImprimeDaesAcatadosAntParcial(fb::Query* dados, const QString& ano, int numero) {
    ZeraTotais();
    QuickRep8 = daesAcatados(ano, numero, false);
    relatorios::Visualiza(QuickRep8, dados, numero);
}

// ------------------------------------------------------------- MVAs applied

void TFrRelatorios::ImprimeMvasAplicadasAntTotal(const QString& ano, fb::Query* dados, int numero) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("MVAs aplicadas - antecipação total");
    l.page.orientation = report::Orientation::Landscape;
    // Without a year the left label stays empty, rows or not.
    const QString semDados = ano.isEmpty() ? QString() : QStringLiteral("SEM DADOS A IMPRIMIR EM ") + ano;
    const QString comDados = ano.isEmpty() ? QString() : QStringLiteral(" ") + ano;
    // The returned height is not needed here: no caption strip is added to the page header, and
    // the headings below go into the column header with positions of their own.
    cabecalhoCatalogado(l, numero, false, rotuloDados(comDados, semDados, {}, {}), ano + QStringLiteral(" "));
    // Each MVA takes two printed lines, which the one-line column table cannot describe, so
    // headings and fields are placed by hand. The detail band repeats the same left edges and
    // widths; move a heading and its field together. No column is summed, so this layout has no
    // totals and no group.
    report::Band& c = l.columnHeader;
    c.add(report::Text(QStringLiteral("VIGÊNCIA"), {0, 0, 68, 4.5}, FontSpec(8, true)));
    c.add(report::Text(QStringLiteral("GRUPO"), {0, 4.5, 68, 4.5}, FontSpec(8, true)));
    c.add(report::Text(QStringLiteral("SUB GRUPO"), {70, 0, 65, 5}, FontSpec(10)));
    c.add(report::Text(QStringLiteral("ITEM"), {137, 0, 55, 5}, FontSpec(10)));
    c.add(report::Text(QStringLiteral("SUB ÍTEM"), {194, 0, 50, 5}, FontSpec(10)));
    c.add(report::Text(QStringLiteral("COD.MVA"), {246, 0, 31, 4.5}, FontSpec(8, true), Align::Right));
    c.add(report::Text(QStringLiteral("MVA (%)"), {246, 4.5, 31, 4.5}, FontSpec(8, true), Align::Right));
    c.add(report::Line({0, 9.5}, {kPaisagem, 9.5}));
    c.height = 10;
    report::Band& d = l.detail;
    const FontSpec f8(8);
    d.add(report::Field(QStringLiteral("VIGENCIA"), {0, 0, 30, 4}, f8));
    d.add(report::Field(QStringLiteral("INI_VIGENCIA"), {31, 0, 18, 4}, f8));
    d.add(report::Field(QStringLiteral("FIM_VIGENCIA"), {50, 0, 18, 4}, f8));
    // The four descriptions may be longer than their cells, so they wrap. GRUPO sits on the second
    // line, under the three validity fields, while the other three start on the first line and
    // have both lines free.
    for (const auto& [coluna, r] : {std::pair{QStringLiteral("GRUPO"), QRectF(0, 4, 68, 4)},
                                    std::pair{QStringLiteral("SUB_GRUPO"), QRectF(70, 0, 65, 4)},
                                    std::pair{QStringLiteral("ITEM"), QRectF(137, 0, 55, 4)},
                                    std::pair{QStringLiteral("SUB_ITEM"), QRectF(194, 0, 50, 4)}}) {
        // add returns the element stored in the band, so the setting reaches the layout. The
        // reference is used before the next add, which could move the stored elements.
        report::Element& e = d.add(report::Field(coluna, r, f8));
        e.wrap = true;
    }
    d.add(report::Field(QStringLiteral("COD_MVA"), {246, 0, 31, 4}, f8, Align::Right));
    report::Element& mva = d.add(report::Field(QStringLiteral("MVA"), {246, 4, 31, 4}, f8, Align::Right));
    // The sign is put on at print time, so a value whose text is 40 prints as "40 %" and the
    // dataset need only carry the number.
    mva.format = [](const fb::Value& v) { return v.toString() + QStringLiteral(" %"); };
    d.add(report::Line({0, 8.8}, {kPaisagem, 8.8}));
    d.height = 9;
    report::Band& f = l.pageFooter;
    report::Element imagem = assinatura(110, 0);
    relatorios::AssinaturaPadrao(numero, imagem);
    f.add(imagem);
    f.add(report::Text(QStringLiteral("AUDITOR"), {110, 16, 60, 4}, FontSpec(8), Align::Center));
    f.add(report::PageNumber(QStringLiteral("Folha %1"), {237, 16, 40, 4}, FontSpec(8)));
    f.height = 21;
    QuickRep9 = l;
    relatorios::Visualiza(QuickRep9, dados, numero);
}

// --------------------------------------------- items with ICMS-ST retained at origin

namespace {

// The retained amount of a row: the first of ICMS-ST, ICMS-ST retained and
// ICMS-ST of destination that is above zero, else zero (null reads as zero).
fb::Value retidoDaLinha(const report::Row& r, int linha) {
    // The order of the names is the order of preference, and the amounts are never added together.
    // With VICMSST 0, VICMSSTRET 12.50 and VICMSSTDEST 30 the row gives 12.50 and the third is not
    // read. A negative amount, or one AmountOf returns false for, is passed over like a zero.
    for (const char* coluna : {"VICMSST", "VICMSSTRET", "VICMSSTDEST"}) {
        fb::Decimal v;
        if (report::AmountOf(r.value(QLatin1String(coluna)), QLatin1String(coluna), linha, v) && v.value > 0)
            return fb::Value(v);
    }
    // A row without any retained amount still yields a decimal, so the RETIDO column has a number
    // to print and to add.
    return fb::Value(fb::Decimal{0, 2});
}

}  // namespace

void TFrRelatorios::ImprimeRetidosOrigemAntTotal(fb::Query* dados, const QString& ano, int numero) {
    ZeraTotais();
    // The retained amount and the retention type are read by name: a dataset
    // without them cannot print this report.
    if (dados && dados->Active()) {
        // Names are put in upper case first because contains compares case-sensitively. The first
        // absent column ends the method with an ErroRelatorio naming it, before QuickRep12 is
        // replaced. A null or closed dataset skips the check, and columns outside this list are
        // not tested.
        QStringList campos = dados->FieldNames();
        for (QString& c : campos) c = c.toUpper();
        for (const char* c : {"VICMSST", "VICMSSTRET", "VICMSSTDEST", "SITUACAO_ST_FONTE"})
            if (!campos.contains(QLatin1String(c)))
                throw relatorios::ErroRelatorio(
                    (QStringLiteral("Campo não encontrado: ") + QLatin1String(c)).toStdString());
    }
    report::Layout l;
    l.name = QStringLiteral("Itens com ICMS-ST retido na origem");
    l.page.orientation = report::Orientation::Landscape;
    const QString rotulo = QStringLiteral("  ") + ano + QStringLiteral("   ");
    const double topo = cabecalhoCatalogado(
        l, numero, true, rotuloDados(rotulo, QStringLiteral("SEM DADOS A IMPRIMIR EM ") + ano, {}, {}), rotulo);
    // Captions over neighbouring columns, with edges taken from cols below: CODIGOS covers nota
    // and item, 18 to 43; FORNECEDOR covers UF and CNPJ, 44 to 77; PRODUTO covers code and
    // description, 78 to 152; the last one runs from MVA at 199 to the page edge.
    const std::pair<QString, QRectF> grupos[] = {
        {QStringLiteral("CODIGOS"), {18, topo, 25, 4}},
        {QStringLiteral("FORNECEDOR"), {44, topo, 33, 4}},
        {QStringLiteral("PRODUTO"), {78, topo, 74, 4}},
        {QStringLiteral("VALORES DA RETENÇÃO NA FONTE"), {199, topo, 78, 4}},
    };
    for (const auto& [texto, r] : grupos)
        l.pageHeader.add(report::Text(texto, r, FontSpec(7, true), Align::Center));
    l.pageHeader.height = topo + 4;
    // RETIDO_LINHA is not a column the query has to supply: it is attached to the rows just before
    // display. The other names are read from the dataset. The marks (1), (2) and (3) in the
    // headings point to the footer notes.
    const std::vector<Coluna> cols = {
        {QStringLiteral("DATA DE ENTRADA"), QStringLiteral("DATAENT_CONFIRM"), 0, 17},
        {QStringLiteral("nota (2)"), QStringLiteral("CODIGONOTA"), 18, 12, Align::Right},
        {QStringLiteral("item (3)"), QStringLiteral("CODIGO"), 31, 12, Align::Right},
        {QStringLiteral("UF"), QStringLiteral("END_UF"), 44, 7},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 52, 25, Align::Right},
        {QStringLiteral("CODIGO"), QStringLiteral("CODPRODSERV"), 78, 18},
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("DESCRICAO"), 97, 55},
        {QStringLiteral("NCM"), QStringLiteral("NCM"), 153, 15},
        {QStringLiteral("CFOP"), QStringLiteral("CFOP"), 169, 9},
        {QStringLiteral("VALOR"), QStringLiteral("VALORPRODUTO"), 179, 19, Align::Right, true, somas(0)},
        {QStringLiteral("MVA"), QStringLiteral("PMVAST"), 199, 10, Align::Right},
        {QStringLiteral("ALIQ."), QStringLiteral("PICMSST"), 210, 9, Align::Right},
        {QStringLiteral("Red.BC"), QStringLiteral("PREDBCST"), 220, 10, Align::Right},
        {QStringLiteral("RETIDO"), QStringLiteral("RETIDO_LINHA"), 231, 17, Align::Right, true, somas(1)},
        {QStringLiteral("ACEITO"), QStringLiteral("VRET_ADMITIDA"), 249, 17, Align::Right, true, somas(2)},
        {QStringLiteral("(1)"), QStringLiteral("SITUACAO_ST_FONTE"), 267, 10, Align::Center},
    };
    colunas(l, cols, FontSpec(7, true), FontSpec(8), 7, 4);
    // Descriptions can exceed their 55 mm, so this cell alone gets wrapping in the detail band;
    // colunas switches it on for headings only.
    detalhe(l, QStringLiteral("DESCRICAO"))->wrap = true;
    report::Group g;
    g.column = QStringLiteral("MES");
    g.footer.add(report::Text(QStringLiteral("TOTAIS DO MES:"), {97, 0.5, 55, 4}, FontSpec(8, true)));
    totaisSob(g.footer, cols, QLatin1Char('M'), 0.5, FontSpec(8, true));
    g.footer.add(report::Line({97, 0.2}, {kPaisagem, 0.2}));
    g.footer.height = 5.5;
    l.groups.push_back(g);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kPaisagem, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS OU SUBTOTAIS DO RELATÓRIO:"), {97, 0.5, 80, 4}, FontSpec(8, true)));
    totaisSob(f, cols, QLatin1Char('R'), 0.5, FontSpec(8, true));
    const QString notas[] = {
        QStringLiteral("(1) TIPO DE RETENÇÃO: A1 - Abatido do calculado   /  Q1 - Quitado na fonte  /  D1 - "
                       "Desconsiderado por não ter protocolo  /  D2 - Desconsiderado por não ter inscrição na "
                       "Ostrena nem ter GNRE"),
        QStringLiteral("(2) Vide relatório Notas Oriundas de Outras UFs"),
        QStringLiteral("(3) Vide relatório Planilha de Calculos"),
    };
    // The notes fall at 6, 9.5 and 13 and end at 16.5, just above the signature box at 17. A
    // fourth note would need the signature, the page number and the band height moved down.
    for (int i = 0; i < 3; ++i) f.add(report::Text(notas[i], {0, 6 + i * 3.5, kPaisagem, 3.5}, FontSpec(7)));
    f.add(report::PageNumber(QStringLiteral("Página %1"), {0, 18, 30, 4}, FontSpec(8), Align::Left));
    report::Element imagem = assinatura(110, 17);
    relatorios::AssinaturaPadrao(numero, imagem);
    f.add(imagem);
    f.add(report::Text(QStringLiteral("AUDITOR"), {110, 32.5, 60, 4}, FontSpec(8), Align::Center));
    f.height = 37;
    QuickRep12 = l;
    // Adds the computed column to each row. The callback must return as many values as there are
    // names in the list, here one. Since the column is in cols with somas(1), the chosen amounts
    // also feed M1 and R1. The result has to stay alive until Visualiza returns, hence the local.
    auto linhas = relatorios::LinhasComColunas(dados, {QStringLiteral("RETIDO_LINHA")}, [](const report::Row& r) {
        return std::vector<fb::Value>{retidoDaLinha(r, r.number())};
    });
    relatorios::Visualiza(QuickRep12, *linhas, numero);
}

// ------------------------------------------------- entry-note items, placed signature

void TFrRelatorios::ImprimeItensEntrada(fb::Query* dados, int numero) {
    ZeraTotais();
    report::Layout l;
    l.name = QStringLiteral("Itens das notas de entrada");
    report::Band& h = l.pageHeader;
    // Emblem and the three lines always print, whatever the titles switch says.
    const QImage brasao = relatorios::Brasao();
    // When there is no emblem the image is left out, but the text lines keep their left edge at
    // 22, so the header does not shift.
    if (!brasao.isNull()) h.add(report::Image(brasao, {0, 0, 20, 20}, true, QStringLiteral("brasão")));
    const QString linhas[3] = {relatorios::LinhaGoverno(), relatorios::LinhaSecretaria(), OrgaoAtual.MURZA};
    for (int i = 0; i < 3; ++i) h.add(report::Text(linhas[i], {22, i * 4.5, 80, 4.5}, FontSpec(8)));
    const std::pair<QString, QString> bloco[] = {
        {QStringLiteral("NOME: "), relatorios::NomeEmpresaServico()},
        {QStringLiteral("ENDEREÇO: "), relatorios::EnderecoEstabServico()},
        {QStringLiteral("CNPJ: "), relatorios::CnpjEstabServico()},
        {QStringLiteral("INSCRIÇÃO "), relatorios::InscricaoEstabServico()},
    };
    double y = 0;
    // Four lines of 4 mm at 0, 4, 8 and 12, to the right of the emblem and ending at 16, clear of
    // the title at 22.
    for (const auto& [rotulo, valor] : bloco) {
        report::Element& e = h.add(report::Text(rotulo + valor, {104, y, 86, 4}, FontSpec(8, true)));
        e.wrap = true;
        y += 4;
    }
    h.add(report::Text(QStringLiteral("ÍTENS DE PRODUTOS NAS NOTAS DE ENTRADAS"), {0, 22, kRetrato, 5},
                       FontSpec(10, true), Align::Center));
    h.height = 28;
    // No column names a total here, so colunas registers none, and the layout has neither a group
    // nor a totals line. Quantities and values are printed row by row.
    colunas(l,
            {{QStringLiteral("Cod.Nota"), QStringLiteral("CODIGONOTA"), 0, 15},
             {QStringLiteral("Data de Entrada"), QStringLiteral("DATAENT_CONFIRM"), 16, 18},
             {QStringLiteral("Código do Produto"), QStringLiteral("CODPRODSERV"), 35, 25},
             {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 61, 62},
             {QStringLiteral("Unidade"), QStringLiteral("UNIDADE"), 124, 12},
             {QStringLiteral("Quanti- dade"), QStringLiteral("QUANTIDADE"), 137, 14, Align::Right},
             {QStringLiteral("Valor Unitário"), QStringLiteral("VALORUNITPROD"), 152, 18, Align::Right},
             {QStringLiteral("Valor Total"), QStringLiteral("VALORPRODUTO"), 171, 19, Align::Right}},
            FontSpec(8, true), FontSpec(8), 7.5, 4);
    // The headings are 7.5 mm high, so the rule at 7.8 runs below them and the band is set to 8.2
    // to hold it.
    l.columnHeader.add(report::Line({0, 7.8}, {kRetrato, 7.8}));
    l.columnHeader.height = 8.2;
    report::Band& f = l.pageFooter;
    f.add(report::PageNumber(QStringLiteral("Página %1"), {0, 16, 30, 4}, FontSpec(8), Align::Left));
    report::Element imagem = assinatura(65, 0);
    // Uses the window's own PosicionaAssinatura where the catalogued reports call
    // AssinaturaPadrao. It too must run before f.add, and numero serves only this call; Visualiza
    // gets no number.
    PosicionaAssinatura(numero, imagem);
    f.add(imagem);
    f.add(report::Text(QStringLiteral("AUDITOR"), {65, 16, 60, 4}, FontSpec(8), Align::Center));
    f.height = 21;
    QuickRep13 = l;
    relatorios::Visualiza(QuickRep13, dados);
}
