/*
 * Builds the layouts of the stock reports: the product movement with a closing line per group, the
 * summary of the computed stock, and the omission reports. A column set maps each role to a
 * dataset column name, so one layout serves both items and sub-subgroups. The omission layouts
 * also read OM_ columns that no query column set names; LinhasOmissoes computes them row by row
 * with TCalcOmissaoEstq, so those layouts must be fed from the row source it returns. The layouts
 * hold no data: sums, handlers and print conditions are evaluated when the report runs, while the
 * header is put together when the layout is built.
 */
#include "calc/stock/RelatoriosEstoque.h"

#include "common/Rotinasgerais.h"
#include "calc/stock/TCalcOmissaoEstq.h"
#include "records/TInfUsuario.h"
#include "fb/Query.h"
#include "report/Rows.h"
#include "reports/RelatoriosComum.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace relatestoque {

namespace {

using report::Align;
using report::FontSpec;

// Names of the group totals of the movement report. The position matters: Col::total and the calls
// to Total() use it as an index, quantities at 0 to 3, values at 4 to 7 and billing at 8. The
// names belong to the layout, not to a column set, so the footer works the same for either set.
const QString kTotais[] = {QStringLiteral("QTE_INI"), QStringLiteral("QTE_ENT"), QStringLiteral("QTE_SAI"),
                           QStringLiteral("QTE_FIM"), QStringLiteral("VLR_INI"), QStringLiteral("VLR_ENT"),
                           QStringLiteral("VLR_CUSTO"), QStringLiteral("VLR_FIM"), QStringLiteral("VLR_FAT")};

// Current value of the total at position i of kTotais; i must be from 0 to 8, as nothing checks
// it.
double Total(const report::PrintContext& p, int i) { return p.total(kTotais[i]).toDouble(); }

QString Valor(double v) { return Rotinasgerais::FormataValor(v); }

}  // namespace

// Filled by position: group key, date, four quantities (initial, entries, exits, final), then the
// four values in the same order, with exits at cost. Two names swapped here would still compile
// and print under the wrong headings.
ColunasMovimento ColunasMovimentoProdutos() {
    return {QStringLiteral("CODPRODSERV"),  QStringLiteral("DATA"),         QStringLiteral("QTE_INICIAL"),
            QStringLiteral("QTE_ENTRADAS"), QStringLiteral("QTE_SAIDAS"),   QStringLiteral("QTE_FINAL"),
            QStringLiteral("VLR_INICIAL"),  QStringLiteral("VLR_ENTRADAS"), QStringLiteral("VLR_SAIDAS_CUSTO"),
            QStringLiteral("VLR_FINAL")};
}

// Same order of roles as ColunasMovimentoProdutos, with the names used by the sub-subgroup data;
// here the group key is COD_SUBGRUPO.
ColunasMovimento ColunasItensSubSubGrupo() {
    return {QStringLiteral("COD_SUBGRUPO"), QStringLiteral("DATA"),    QStringLiteral("QTE_INI"),
            QStringLiteral("QTE_ENT"),      QStringLiteral("QTE_SAI"), QStringLiteral("QTE_FIM"),
            QStringLiteral("VLR_INI"),      QStringLiteral("VLR_ENT"), QStringLiteral("VLR_CUSTO_SAI"),
            QStringLiteral("VLR_FIM")};
}

// Text that closes a product group, worked out from the group's totals. The computed balance is
// initial plus entries minus exits, and the difference is that balance minus the declared final
// stock. With 10 initial, 20 entries, 25 exits and 8 declared, the balance is 5 and the difference
// 5 - 8 = -3: more was counted than the documents explain.
QString TextoFechamentoGrupo(double qteIni, double qteEnt, double qteSai, double qteFim, double vlrIni,
                             double vlrEnt) {
    const double saldo = qteIni + qteEnt - qteSai;
    // The two balances go in through the constructor; Calcula then takes both quantities first and
    // both values after them. The results are read from the object's fields, so they may be used
    // only after Calcula has run.
    TCalcOmissaoEstq c(saldo, qteFim);
    c.Calcula(qteIni, qteEnt, vlrIni, vlrEnt);
    return QStringLiteral("Saldo Apurado: ") + Valor(saldo) + QStringLiteral("    Diferença no Saldo: ") +
           Valor(saldo - qteFim) + QStringLiteral("    Custo médio: ") + Valor(c.CustoMedio) +
           QStringLiteral("    Omissão Saídas: ") + Valor(c.VlrOmisSaidas) +
           QStringLiteral("    Omis.Entradas, merc. em estoque: ") + Valor(c.VlrOmisEntEstoque) +
           QStringLiteral("    Omis.Entradas, merc. saiu: ") + Valor(c.VlrOmisEntSaiu);
}

// Movement report, one line per movement, grouped by the column c.grupo. The same table of columns
// drives the headings, the detail fields and the group footer, so a change of position or width
// there moves all three together.
report::Layout LayoutMovimento(const ColunasMovimento& c) {
    report::Layout l;
    l.name = QStringLiteral("Movimento de produtos");
    l.page.paper = report::Paper::A4;
    l.page.orientation = report::Orientation::Landscape;
    l.page.top = l.page.bottom = 5;
    l.page.left = l.page.right = 10;
    const double largura = l.page.content().width();
    const FontSpec dados(8), titulo(8, true);

    const double y = relatorios::CabecalhoPadrao(l.pageHeader, 0, largura);
    // The taxpayer's lines stand at the right of the administration's.
    const size_t antes = l.pageHeader.elements.size();
    // The block is laid out 100 wide from the left edge, then moved right by largura - 100 so that
    // it ends at the right margin. Its width and the shift must change together.
    const double contribuinte = relatorios::BlocoContribuinte(l.pageHeader, 0, false, QString(), 100);
    // Starts at the count taken before the block was added, so only the taxpayer's elements move
    // and the administration's stay at the left.
    for (size_t i = antes; i < l.pageHeader.elements.size(); ++i)
        l.pageHeader.elements[i].rect.translate(largura - 100, 0);
    // The two blocks stand side by side, so the taller one decides the height, plus a gap of 2.
    l.pageHeader.height = std::max(y, contribuinte) + 2;

    struct Col {
        QString titulo, campo;
        double x, w;
        bool valor;
        int total;  // -1 none
    };
    // The total member is a position in kTotais: the column at x 124 has 6 and so adds into
    // VLR_CUSTO. It also decides the alignment, since columns with a total are set to the right
    // and the others to the left. The valor flag applies the money format to the detail field. The
    // last column takes whatever width remains after 222.
    const std::vector<Col> cols = {
        {QStringLiteral("Data"), c.data, 0, 18, false, -1},
        {QStringLiteral("Inicial"), c.qteIni, 18, 16, false, 0},
        {QStringLiteral("Entrada"), c.qteEnt, 34, 16, false, 1},
        {QStringLiteral("Saida"), c.qteSai, 50, 16, false, 2},
        {QStringLiteral("Final"), c.qteFim, 66, 16, false, 3},
        {QStringLiteral("Inicial"), c.vlrIni, 84, 20, true, 4},
        {QStringLiteral("Entrada"), c.vlrEnt, 104, 20, true, 5},
        {QStringLiteral("Saída (custo)"), c.vlrCustoSai, 124, 22, true, 6},
        {QStringLiteral("Final"), c.vlrFim, 146, 20, true, 7},
        {QStringLiteral("Faturamento"), QStringLiteral("VLR_FATURAMENTO"), 166, 22, true, 8},
        {QStringLiteral("Tipo de movimento"), QStringLiteral("TIPOMOV"), 190, 30, false, -1},
        {QStringLiteral("Histórico"), QStringLiteral("HISTORICO"), 222, largura - 222, false, -1},
    };
    // Each caption spans its columns: the quantities run from 18 to 82, four columns of 16, and
    // the values from 84 to 166. Billing starts at 166 and stays outside both.
    l.columnHeader.add(report::Text(QStringLiteral("QUANTIDADES"), QRectF(18, 0, 64, 4), titulo, Align::Center));
    l.columnHeader.add(report::Text(QStringLiteral("VALORES"), QRectF(84, 0, 82, 4), titulo, Align::Center));
    for (const Col& k : cols) {
        l.columnHeader.add(report::Text(k.titulo, QRectF(k.x, 4, k.w, 4), titulo,
                                        k.total >= 0 ? Align::Right : Align::Left));
        report::Element f = report::Field(k.campo, QRectF(k.x, 0, k.w, 4), dados, k.total >= 0 ? Align::Right : Align::Left);
        // The field adds its row value into the named total, which the group footer prints and the
        // closing line reads.
        if (k.total >= 0) f.sumInto = {kTotais[k.total]};
        if (k.valor) f.format = relatorios::FormatoValor();
        l.detail.add(f);
    }
    l.columnHeader.height = 9;
    l.detail.height = 4;
    // Scope Group with level 0 ties the totals to the group pushed at the end, the only one in
    // l.groups, so each product gets its own sums.
    for (const QString& t : kTotais) l.addTotal(t, report::Scope::Group, 0);

    report::Group g;
    g.column = c.grupo;
    g.header.add(report::Field(c.grupo, QRectF(0, 1, 24, 4), titulo));
    // A long description wraps inside its column, clear of the unit.
    g.header.add(report::Field(QStringLiteral("DESCRICAO"), QRectF(26, 1, 140, 4), titulo)).wrap = true;
    g.header.add(report::Field(QStringLiteral("UNIDADE"), QRectF(168, 1, 20, 4), titulo));
    g.header.height = 6;
    // Totals reuse the x and width of their columns, so each sum stands right under its figures.
    // Columns without a total are passed over. The quantities get the value format here, although
    // their detail fields have none.
    for (const Col& k : cols) {
        if (k.total < 0) continue;
        report::Element t = report::Total(kTotais[k.total], QRectF(k.x, 1, k.w, 4), titulo, Align::Right);
        t.format = relatorios::FormatoValor();
        g.footer.add(t);
    }
    // Evaluated while printing, when the group's totals are known. Positions 0 to 5 of kTotais
    // match the parameter order of TextoFechamentoGrupo: four quantities, then initial and entry
    // values. It stands at y 6, below the line of sums.
    g.footer.add(report::Handler(
        [](const report::PrintContext& p) {
            return TextoFechamentoGrupo(Total(p, 0), Total(p, 1), Total(p, 2), Total(p, 3), Total(p, 4), Total(p, 5));
        },
        QRectF(0, 6, largura, 4), titulo));
    g.footer.height = 12;
    l.groups.push_back(std::move(g));

    // UsuarioAtual is read when the footer is printed, not when the layout is built, so the line
    // shows the user current at that time.
    l.pageFooter.add(report::Handler(
        [](const report::PrintContext&) {
            return UsuarioAtual.NOME + QStringLiteral("     ") + UsuarioAtual.FUNCAO + QStringLiteral(" cadastro ") +
                   UsuarioAtual.CADASTRO;
        },
        QRectF(0, 1, largura, 4), dados, Align::Center));
    l.pageFooter.height = 6;
    return l;
}

}  // namespace relatestoque

namespace relatestoque {

namespace {

using report::Align;
using report::FontSpec;

fb::Value Centavos(double v) { return fb::Value(fb::Decimal{std::llround(v * 100.0), -2}); }

// Reads a column as a number and gives 0 when the set has no name for it, the row lacks the column
// or its content cannot be taken as an amount. A zero from here may therefore also mean that there
// was nothing to read.
double Numero(const report::Row& r, const QString& coluna) {
    if (coluna.isEmpty() || !r.has(coluna)) return 0;
    const fb::Value& v = r.value(coluna);
    fb::Decimal d;
    return report::AmountOf(v, coluna, r.number(), d) ? d.toDouble() : 0;
}

// Header of every summary and omission report: the administration's lines,
// the taxpayer's at the right, "TIPO:" when given and the title centred.
void Cabecalho(report::Layout& l, const QString& titulo, const QString& tipo) {
    const double largura = l.page.content().width();
    const double y = relatorios::CabecalhoPadrao(l.pageHeader, 0, largura);
    const size_t antes = l.pageHeader.elements.size();
    double c = relatorios::BlocoContribuinte(l.pageHeader, 0, false, QString(), 100);
    for (size_t i = antes; i < l.pageHeader.elements.size(); ++i)
        l.pageHeader.elements[i].rect.translate(largura - 100, 0);
    // Only a null text drops the line; an empty but non-null one would still print "TIPO: ".
    // LayoutTodasOmissoes passes QString() to leave it out.
    if (!tipo.isNull()) {
        l.pageHeader.add(report::Text(QStringLiteral("TIPO: ") + tipo, QRectF(largura - 100, c, 60, 4), FontSpec(8, true)));
        c += 4;
    }
    // The title goes under the taller of the two side-by-side blocks. If they end at 20 and 24, it
    // stands at 25 and the header is 32 high.
    const double t = std::max(y, c) + 1;
    l.pageHeader.add(report::Text(titulo, QRectF(0, t, largura, 5), FontSpec(9, true), Align::Center));
    l.pageHeader.height = t + 7;
}

// Right-aligned money field that also adds into the named total when one is given. It shares its
// name with the Valor above that formats a double into text; the arguments decide which one is
// called.
report::Element Valor(const QString& coluna, QRectF r, const QString& total = QString()) {
    report::Element e = report::Field(coluna, r, FontSpec(8), Align::Right);
    e.format = relatorios::FormatoValor();
    if (!total.isEmpty()) e.sumInto = {total};
    return e;
}

// Has no format, so quantities are not forced into the money format. The OM_ quantities arrive as
// text already written by TextoNumero.
report::Element Quantidade(const QString& coluna, QRectF r) {
    return report::Field(coluna, r, FontSpec(8), Align::Right);
}

// Prints a running total by name. The layout must also register that name with addTotal, and some
// field must add into it through sumInto.
report::Element SomaTotal(const QString& total, QRectF r) {
    report::Element e = report::Total(total, r, FontSpec(8, true), Align::Right);
    e.format = relatorios::FormatoValor();
    return e;
}

// Aligned to the right unless told otherwise, to match the numeric fields below; the text columns
// pass Left and the captions over several columns pass Center.
report::Element Cabeca(const QString& t, QRectF r, Align a = Align::Right) { return report::Text(t, r, FontSpec(8, true), a); }

QString LinhaUsuario3() {
    return UsuarioAtual.NOME + QStringLiteral("     ") + UsuarioAtual.FUNCAO + QStringLiteral(" cadastro ") +
           UsuarioAtual.CADASTRO;
}

// The ten movement columns of the two single-omission reports; returns the
// x after the last one.
double ColunasMovimentoOmissao(report::Layout& l, const ColunasResumo& c) {
    // Order of printing, left to right. The loop below places heading and field from the same
    // pair, so they cannot drift apart.
    const std::pair<QString, QString> cols[] = {
        {QStringLiteral("Invent. Ini"), c.qteIni}, {QStringLiteral("Entradas"), c.qteEnt},
        {QStringLiteral("Disponível"), c.qteDisp}, {QStringLiteral("Saídas"), c.qteSai},
        {QStringLiteral("Sdo.Apur."), c.qteSaldo}, {QStringLiteral("Invent.Final"), c.qteFim},
        {QStringLiteral("Diferença"), c.qteDif}};
    l.columnHeader.add(Cabeca(QStringLiteral("Produto"), QRectF(0, 0, 90, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Código"), QRectF(0, 4, 18, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Descrição"), QRectF(18, 4, 60, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Unid."), QRectF(78, 4, 12, 4), Align::Left));
    l.detail.add(report::Field(c.codigo, QRectF(0, 0, 18, 4), FontSpec(8)));
    // A long description wraps inside its column, clear of the unit.
    l.detail.add(report::Field(QStringLiteral("DESCRICAO"), QRectF(18, 0, 60, 4), FontSpec(8))).wrap = true;
    l.detail.add(report::Field(QStringLiteral("UNIDADE"), QRectF(78, 0, 12, 4), FontSpec(8)));
    // Covers the seven quantity columns of 17 each, from x 90 to 209.
    l.columnHeader.add(Cabeca(QStringLiteral("Movimento Quantidades"), QRectF(90, 0, 7 * 17, 4), Align::Center));
    double x = 90;
    for (const auto& [t, campo] : cols) {
        l.columnHeader.add(Cabeca(t, QRectF(x, 4, 17, 4)));
        l.detail.add(Quantidade(campo, QRectF(x, 0, 17, 4)));
        x += 17;
    }
    l.columnHeader.height = 9;
    l.detail.height = 4;
    // 90 + 7 * 17 = 209, where the callers place their own omission columns.
    return x;
}

}  // namespace

// Also filled by position: code, seven quantities, six values, billing and the unit cost. The last
// name is empty because item rows carry no unit cost; LayoutOmissoesSaidas tests for that and
// prints the computed average instead.
ColunasResumo ColunasItens() {
    return {QStringLiteral("CODPRODSERV"),  QStringLiteral("QTE_INICIAL"),  QStringLiteral("QTE_ENTRADAS"),
            QStringLiteral("QTE_DISPONIVEL"), QStringLiteral("QTE_SAIDAS"), QStringLiteral("QTE_SALDO"),
            QStringLiteral("QTE_FINAL"),    QStringLiteral("QTE_DIFERENCA"), QStringLiteral("VLR_INICIAL"),
            QStringLiteral("VLR_ENTRADAS"), QStringLiteral("CUSTO_SAIDAS"), QStringLiteral("VLR_SALDO"),
            QStringLiteral("VLR_FINAL"),    QStringLiteral("VLR_DIFERENCA"), QStringLiteral("VLR_FATURAMENTO"),
            QString()};
}

// Same roles as ColunasItens with the sub-subgroup names. Here the unit cost has a column of its
// own, CUSTO_UNIT_PERIODO.
ColunasResumo ColunasSubSubGrupos() {
    return {QStringLiteral("COD_SUBGRUPO"), QStringLiteral("QTE_INI"),        QStringLiteral("QTE_ENT"),
            QStringLiteral("QTE_DISPONIVEL"), QStringLiteral("QTE_SAI"),      QStringLiteral("QTE_SDO"),
            QStringLiteral("QTE_FIM"),      QStringLiteral("QTE_DIFERENCA"),  QStringLiteral("VLR_INI"),
            QStringLiteral("VLR_ENT"),      QStringLiteral("CUSTO_SAI"),      QStringLiteral("VLR_SDO"),
            QStringLiteral("VLR_FIM"),      QStringLiteral("VLR_DIFERENCA"),  QStringLiteral("VLR_FAT"),
            QStringLiteral("CUSTO_UNIT_PERIODO")};
}

QString TextoNumero(double v) {
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Gives the rows of dados with nine computed OM_ columns added, which the omission layouts refer
// to by name. The names and the values returned by the callback are paired by position, so both
// lists must be changed together. The caller owns the returned source.
std::unique_ptr<report::RowSource> LinhasOmissoes(fb::Query* dados, const ColunasResumo& c) {
    return relatorios::LinhasComColunas(
        dados,
        {QStringLiteral("OM_APURADO"), QStringLiteral("OM_DECLARADO"), QStringLiteral("OM_QTE_ENT_EST"),
         QStringLiteral("OM_VLR_ENT_EST"), QStringLiteral("OM_QTE_ENT_SAIU"), QStringLiteral("OM_VLR_ENT_SAIU"),
         QStringLiteral("OM_QTE_SAI"), QStringLiteral("OM_VLR_SAI"), QStringLiteral("OM_CUSTO_MEDIO")},
        [c](const report::Row& r) {
            TCalcOmissaoEstq k;
            // The balance is taken from the row, unlike in TextoFechamentoGrupo, which works it
            // out from the totals. All six inputs must be set before the Calcula without
            // arguments, which has nothing else to work from.
            k.QteSaldo = Numero(r, c.qteSaldo);
            k.QteFinal = Numero(r, c.qteFim);
            k.QteInicial = Numero(r, c.qteIni);
            k.VlrInicial = Numero(r, c.vlrIni);
            k.QteEntradas = Numero(r, c.qteEnt);
            k.VlrEntradas = Numero(r, c.vlrEnt);
            k.Calcula();
            // Quantities and the average cost go out as text, so they print with the decimals they
            // have. The three omission values go out as decimals rounded to cents, which lets them
            // be formatted and summed in the layouts.
            return std::vector<fb::Value>{fb::Value(TextoNumero(k.QteSaldo)),
                                          fb::Value(TextoNumero(k.QteFinal)),
                                          fb::Value(TextoNumero(k.QteOmisEntEstoque)),
                                          Centavos(k.VlrOmisEntEstoque),
                                          fb::Value(TextoNumero(k.QteOmisEntSaiu)),
                                          Centavos(k.VlrOmisEntSaiu),
                                          fb::Value(TextoNumero(k.QteOmisSaidas)),
                                          Centavos(k.VlrOmisSaidas),
                                          fb::Value(TextoNumero(k.CustoMedio))};
        });
}

// Summary with two lines per row: quantities at the top and the matching values below them. It
// uses only the columns named in c and none of the OM_ ones, so it does not need the rows of
// LinhasOmissoes.
report::Layout LayoutResumo(const ColunasResumo& c, const QString& titulo, const QString& tipo) {
    report::Layout l;
    l.name = QStringLiteral("Resumo do estoque apurado");
    l.page.paper = report::Paper::Letter;
    l.page.orientation = report::Orientation::Landscape;
    l.page.left = l.page.right = l.page.top = l.page.bottom = 5;
    const double largura = l.page.content().width();
    Cabecalho(l, titulo, tipo);
    l.columnHeader.add(Cabeca(QStringLiteral("Produto"), QRectF(0, 0, 110, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Código"), QRectF(0, 4, 20, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Descrição"), QRectF(20, 4, 76, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Unid."), QRectF(96, 4, 12, 4), Align::Left));
    l.columnHeader.add(Cabeca(QStringLiteral("Faturamento"), QRectF(108, 4, 24, 4)));
    l.columnHeader.add(Cabeca(QStringLiteral("Quantidades  /  valores (1)"), QRectF(132, 0, 6 * 22, 4), Align::Center));
    // The three arrays run in parallel: position i gives the quantity, the value and the heading
    // of one column. Exits are valued at cost, which footnote (2) explains.
    const QString qtes[] = {c.qteIni, c.qteEnt, c.qteSai, c.qteSaldo, c.qteFim, c.qteDif};
    const QString vlrs[] = {c.vlrIni, c.vlrEnt, c.custoSai, c.vlrSaldo, c.vlrFim, c.vlrDif};
    const QString titulos[] = {QStringLiteral("Inicial"), QStringLiteral("Entradas"), QStringLiteral("Saídas(2)"),
                               QStringLiteral("Saldo"),   QStringLiteral("Inv.Final"), QStringLiteral("Diferença")};
    // Code, description, unit and billing sit at y 2, halfway between the quantity line at 0 and
    // the value line at 4.
    l.detail.add(report::Field(c.codigo, QRectF(0, 2, 20, 4), FontSpec(8)));
    // A long description wraps inside its column, clear of the unit.
    l.detail.add(report::Field(QStringLiteral("DESCRICAO"), QRectF(20, 2, 76, 4), FontSpec(8))).wrap = true;
    l.detail.add(report::Field(QStringLiteral("UNIDADE"), QRectF(96, 2, 12, 4), FontSpec(8)));
    l.detail.add(Valor(c.vlrFat, QRectF(108, 2, 24, 4), QStringLiteral("T0")));
    // Column i starts at 132 + 22 * i and its value adds into T(i + 1). For the exits i is 2, so x
    // is 176 and the total T3. T0 is already taken by billing, and quantities are not summed.
    for (int i = 0; i < 6; ++i) {
        const double x = 132 + i * 22;
        l.columnHeader.add(Cabeca(titulos[i], QRectF(x, 4, 22, 4)));
        l.detail.add(Quantidade(qtes[i], QRectF(x, 0, 22, 4)));
        l.detail.add(Valor(vlrs[i], QRectF(x, 4, 22, 4), QStringLiteral("T%1").arg(i + 1)));
    }
    l.columnHeader.height = 9;
    l.detail.height = 9;
    // One total more than the six value columns, hence the <=: T0 is billing and T1 to T6 are the
    // values.
    for (int i = 0; i <= 6; ++i) l.addTotal(QStringLiteral("T%1").arg(i), report::Scope::Report);
    l.pageFooter.add(report::Text(QStringLiteral("Totais ou transporte"), QRectF(0, 1, 100, 4), FontSpec(8, true)));
    l.pageFooter.add(SomaTotal(QStringLiteral("T0"), QRectF(108, 1, 24, 4)));
    // Repeats the x formula of the detail, so the sums line up with their values; the two must be
    // changed together. Report scope keeps the sums running from page to page, which is why the
    // caption reads total or carried forward.
    for (int i = 0; i < 6; ++i) l.pageFooter.add(SomaTotal(QStringLiteral("T%1").arg(i + 1), QRectF(132 + i * 22, 1, 22, 4)));
    l.pageFooter.add(report::Text(QStringLiteral("(1) Primeira linha: quantidades. Segunda linha: valores"),
                                  QRectF(0, 6, largura, 4), FontSpec(7)));
    l.pageFooter.add(report::Text(
        QStringLiteral("(2) Custo das saídas calculado pelo preço médio do período (valor total das (entradas + invent. "
                       "inicial) ) dividido pelo total das quantidades de ( entradas + invent. inicial)  )"),
        QRectF(0, 10, largura, 4), FontSpec(7)));
    l.pageFooter.add(report::Handler([](const report::PrintContext&) { return LinhaUsuario3(); },
                                     QRectF(0, 15, largura, 4), FontSpec(8), Align::Center));
    l.pageFooter.height = 20;
    return l;
}

// All kinds of omission side by side, one line per product. Its rows must come from
// LinhasOmissoes. The metodo number is only printed in the heading and changes no calculation.
report::Layout LayoutTodasOmissoes(const ColunasResumo& c, const QString& titulo, int metodo) {
    report::Layout l;
    l.name = QStringLiteral("Resumo de omissões baseadas no estoque");
    l.page.paper = report::Paper::Letter;
    l.page.orientation = report::Orientation::Landscape;
    const double largura = l.page.content().width();
    Cabecalho(l, titulo, QString());
    l.columnHeader.add(Cabeca(QStringLiteral("PRODUTO (método ") + QString::number(metodo) + QStringLiteral(")"),
                              QRectF(0, 0, 100, 4), Align::Left));
    l.detail.add(report::Field(c.codigo, QRectF(0, 0, 18, 4), FontSpec(8)));
    // A long description wraps inside its column, clear of the unit.
    l.detail.add(report::Field(QStringLiteral("DESCRICAO"), QRectF(18, 0, 70, 4), FontSpec(8))).wrap = true;
    l.detail.add(report::Field(QStringLiteral("UNIDADE"), QRectF(88, 0, 12, 4), FontSpec(8)));
    // One entry per block of two columns. A null total marks a block whose second column is a
    // quantity too, so it is neither formatted as money nor summed. The labels hold accents and
    // are decoded as UTF-8 below, while the column and total names are plain ASCII.
    const struct {
        const char* grupo;
        const char* sub1;
        const char* col1;
        const char* sub2;
        const char* col2;
        const char* total;
    } g[] = {{"Saldos em quant.", "Apurado", "OM_APURADO", "Declarado", "OM_DECLARADO", nullptr},
             {"Omissões de entradas (1)", "Quant.", "OM_QTE_ENT_EST", "Valor", "OM_VLR_ENT_EST", "T0"},
             {"Omissões de entradas (2)", "Quant.", "OM_QTE_ENT_SAIU", "Valor", "OM_VLR_ENT_SAIU", "T1"},
             {"Omissões de saídas", "Quant.", "OM_QTE_SAI", "Valor", "OM_VLR_SAI", "T3"}};
    double x = 100;
    for (const auto& k : g) {
        l.columnHeader.add(Cabeca(QString::fromUtf8(k.grupo), QRectF(x, 0, 40, 4), Align::Center));
        l.columnHeader.add(Cabeca(QString::fromUtf8(k.sub1), QRectF(x, 4, 18, 4)));
        l.columnHeader.add(Cabeca(QString::fromUtf8(k.sub2), QRectF(x + 18, 4, 22, 4)));
        l.detail.add(Quantidade(QLatin1String(k.col1), QRectF(x, 0, 18, 4)));
        // The field and its footer sum are created together at the same x, so a block with a total
        // cannot have one without the other.
        if (k.total) {
            l.detail.add(Valor(QLatin1String(k.col2), QRectF(x + 18, 0, 22, 4), QLatin1String(k.total)));
            l.pageFooter.add(SomaTotal(QLatin1String(k.total), QRectF(x + 18, 9, 22, 4)));
        } else {
            l.detail.add(Quantidade(QLatin1String(k.col2), QRectF(x + 18, 0, 22, 4)));
        }
        // A block is 40 wide (18 + 22) and followed by a gap of 2, so the blocks start at 100,
        // 142, 184 and 226.
        x += 42;
    }
    l.columnHeader.height = 9;
    l.detail.height = 4;
    // These must be the same names as in the table above; the gap in the numbering has no effect,
    // since totals are found by name.
    for (const char* t : {"T0", "T1", "T3"}) l.addTotal(QLatin1String(t), report::Scope::Report);
    l.pageFooter.add(report::Text(QStringLiteral("(1) Omissião de entrada com mercadoria que permanece no estoque"),
                                  QRectF(0, 1, largura, 4), FontSpec(7)));
    l.pageFooter.add(report::Text(QStringLiteral("(2) Omissião de entrada com mercadoria que saiu do estoque"),
                                  QRectF(0, 5, largura, 4), FontSpec(7)));
    l.pageFooter.add(report::Text(QStringLiteral("TOTAL OU TRANSPORTE"), QRectF(0, 9, 90, 4), FontSpec(8, true)));
    l.pageFooter.add(report::Handler([](const report::PrintContext&) { return LinhaUsuario3(); },
                                     QRectF(0, 14, largura, 4), FontSpec(8), Align::Center));
    l.pageFooter.height = 19;
    return l;
}

// Entries omitted for goods that have already left the stock, with quantity, average cost and
// value. Needs the rows of LinhasOmissoes for its OM_ columns.
report::Layout LayoutOmissoesEntradas2(const ColunasResumo& c, const QString& titulo, const QString& tipo) {
    report::Layout l;
    l.name = QStringLiteral("Omissão de entradas 2");
    l.page.orientation = report::Orientation::Landscape;
    const double largura = l.page.content().width();
    Cabecalho(l, titulo, tipo);
    double x = ColunasMovimentoOmissao(l, c);
    // Starts at 209, where the shared columns end; 58 is the sum of the three widths below, 16 +
    // 18 + 24.
    l.columnHeader.add(Cabeca(QStringLiteral("Omissão de Entradas 2"), QRectF(x, 0, 58, 4), Align::Center));
    l.columnHeader.add(Cabeca(QStringLiteral("Quant."), QRectF(x, 4, 16, 4)));
    l.columnHeader.add(Cabeca(QStringLiteral("Custo Unit."), QRectF(x + 16, 4, 18, 4)));
    l.columnHeader.add(Cabeca(QStringLiteral("Valor"), QRectF(x + 34, 4, 24, 4)));
    l.detail.add(Quantidade(QStringLiteral("OM_QTE_ENT_SAIU"), QRectF(x, 0, 16, 4)));
    // The average cost is text from TextoNumero, so it goes in as a quantity and keeps its own
    // decimals.
    l.detail.add(Quantidade(QStringLiteral("OM_CUSTO_MEDIO"), QRectF(x + 16, 0, 18, 4)));
    l.detail.add(Valor(QStringLiteral("OM_VLR_ENT_SAIU"), QRectF(x + 34, 0, 24, 4), QStringLiteral("T0")));
    // Prints only products that have this omission. The test is made on text and relies on
    // TextoNumero writing zero as "0"; giving that column a fixed number of decimals would let the
    // zero rows through.
    l.detail.printIf = [](const report::PrintContext& p) {
        return p.text(QStringLiteral("OM_QTE_ENT_SAIU")) != QLatin1String("0");
    };
    l.addTotal(QStringLiteral("T0"), report::Scope::Report);
    l.pageFooter.add(report::Text(
        QStringLiteral("Relatório de mercadorias adquiridas sem documentação fiscal, detectadas por apuração quantitativa "
                       "da movimentação das mercadorias com documentação fiscal, revelando quantidades de saídas "
                       "superiores às de entradas"),
        QRectF(0, 1, largura, 8), FontSpec(7)));
    // back() is the explanatory text just added, so nothing may be added between the two
    // statements. Wrapping lets the long text use the height of 8 it was given.
    l.pageFooter.elements.back().wrap = true;
    l.pageFooter.add(report::Text(QStringLiteral("TOTAL OU TRANSPORTE"), QRectF(0, 10, 90, 4), FontSpec(8, true)));
    l.pageFooter.add(SomaTotal(QStringLiteral("T0"), QRectF(x + 34, 10, 24, 4)));
    // Page number and auditor line share the same height on the page, one aligned to the left and
    // the other to the right.
    l.pageFooter.add(report::PageNumber(QStringLiteral("Página %1"), QRectF(0, 15, 40, 4), FontSpec(8), Align::Left));
    l.pageFooter.add(report::Handler([](const report::PrintContext&) { return relatorios::LinhaAuditor(); },
                                     QRectF(0, 15, largura, 4), FontSpec(8), Align::Right));
    l.pageFooter.height = 20;
    return l;
}

// Omitted exits with quantity, unit cost and value. It shares the movement columns with
// LayoutOmissoesEntradas2 and likewise needs the rows of LinhasOmissoes.
report::Layout LayoutOmissoesSaidas(const ColunasResumo& c, const QString& titulo, const QString& tipo) {
    report::Layout l;
    l.name = QStringLiteral("Omissão de saídas");
    l.page.orientation = report::Orientation::Landscape;
    const double largura = l.page.content().width();
    Cabecalho(l, titulo, tipo);
    double x = ColunasMovimentoOmissao(l, c);
    // The unit cost of the row: the period's for sub-subgroups, the
    // computed average for items (their rows carry none).
    l.columnHeader.add(Cabeca(QStringLiteral("Custo Unit."), QRectF(x, 4, 18, 4)));
    // The computed average is text and prints with its own decimals, while the period's cost is a
    // dataset amount and gets the money format. Neither adds into a total, as a sum of unit costs
    // would mean nothing.
    if (c.custoUnit.isEmpty()) l.detail.add(Quantidade(QStringLiteral("OM_CUSTO_MEDIO"), QRectF(x, 0, 18, 4)));
    else l.detail.add(Valor(c.custoUnit, QRectF(x, 0, 18, 4)));
    // Steps past the unit cost, from 209 to 227; the omission columns and the sum in the footer
    // are placed from this x.
    x += 18;
    l.columnHeader.add(Cabeca(QStringLiteral("Omissão de Saídas"), QRectF(x, 0, 40, 4), Align::Center));
    l.columnHeader.add(Cabeca(QStringLiteral("Quant."), QRectF(x, 4, 16, 4)));
    l.columnHeader.add(Cabeca(QStringLiteral("Valor"), QRectF(x + 16, 4, 24, 4)));
    l.detail.add(Quantidade(QStringLiteral("OM_QTE_SAI"), QRectF(x, 0, 16, 4)));
    l.detail.add(Valor(QStringLiteral("OM_VLR_SAI"), QRectF(x + 16, 0, 24, 4), QStringLiteral("T0")));
    // Same text test as in LayoutOmissoesEntradas2, here on the omitted exits, so products without
    // them are left out.
    l.detail.printIf = [](const report::PrintContext& p) { return p.text(QStringLiteral("OM_QTE_SAI")) != QLatin1String("0"); };
    l.addTotal(QStringLiteral("T0"), report::Scope::Report);
    l.pageFooter.add(report::Text(QStringLiteral("TOTAL/TRANSPORTE"), QRectF(0, 1, 90, 4), FontSpec(8, true)));
    l.pageFooter.add(SomaTotal(QStringLiteral("T0"), QRectF(x + 16, 1, 24, 4)));
    l.pageFooter.add(report::Handler([](const report::PrintContext&) { return relatorios::LinhaAuditor(); },
                                     QRectF(0, 6, largura, 4), FontSpec(8), Align::Center));
    l.pageFooter.height = 11;
    return l;
}

}  // namespace relatestoque
