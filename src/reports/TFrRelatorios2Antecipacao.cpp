// The anticipation reports of the second report window: the audit's entry
// notes totalled one per row (reports 33 and 43) and one note's calculation
// item by item (reports 32 and 42).
//
// Rules these layouts keep: the caller's dataset is read, never changed or
// closed; every amount is added exactly; a missing signature stops the
// report before its preview.

#include "reports/TFrRelatorios2.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfNotas.h"
#include "reports/AntecipacaoComum.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"


using report::Align;
using report::FontSpec;
using relatorios::antecipacao::ColunaAnt;
using relatorios::antecipacao::Regra;
namespace ant = relatorios::antecipacao;

namespace {

// These three fonts are shared by the four layouts: column captions and titles, row data, and the
// bold used for totals, note blocks and the auditor line. The column widths further down are
// fixed, so a larger size here leaves less room for text in all of them.
const FontSpec kTitulo(5.5, true);
const FontSpec kDados(6);
const FontSpec kNegrito(6, true);

// Title lines and the taxpayer block; the title between the year labels
// (none when anoEsquerda is empty: the calculation layouts have no year).
void Cabecalho(report::Layout& l, double w, const QString& titulo, bool comEndereco) {
    // The title box starts at 70 and is w - 140 wide, which leaves 70 free on each side for the
    // labels RotulosAno adds. The title ends at 29 and the band at 30; the calculation layouts
    // raise that height for their note block.
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoPadrao(h, 0, 140);
    ant::BlocoContribuinteAnt(h, w - 130, 0, 130, comEndereco);
    h.add(report::Text(titulo, {70, 24, w - 140, 5}, FontSpec(10, true), Align::Center));
    h.height = 30;
}

// The left label is a handler because its text depends on whether rows are found when the report
// prints. The right one is known now and is stored as plain text.
void RotulosAno(report::Layout& l, double w, report::TextHandler esquerda, const QString& direita) {
    report::Band& h = l.pageHeader;
    report::Element e = report::Handler(std::move(esquerda), {0, 24, 70, 5}, FontSpec(8, true));
    e.name = QStringLiteral("ano à esquerda");
    h.add(e);
    h.add(report::Text(direita, {w - 70, 23, 70, 6}, FontSpec(14, true), Align::Right));
    h.add(report::Text(Geralbrevanton::VersaoAplicacao(), {w - 20, 17, 20, 3}, FontSpec(5), Align::Right));
}

// A caption over a run of columns of the column header.
void Legenda(report::Layout& l, const QString& texto, const ColunaAnt& primeira, const ColunaAnt& ultima) {
    // The box runs from the left edge of the first column to the right edge of the last. In report
    // 33 MODELO starts at 152 and NUMERO at 167 with width 12, so the caption is 167 + 12 - 152 =
    // 27 wide.
    l.columnHeader.add(report::Text(texto, {primeira.esquerda, 0, ultima.esquerda + ultima.largura - primeira.esquerda, 3},
                                    kTitulo, Align::Center));
}

// conjuntos names the sets of totals that the summed columns feed. Each name has to be the one
// given to DeclaraTotais and LinhaTotais for the same layout, or the rows and the totals would not
// meet.
void Colunas(report::Layout& l, const std::vector<ColunaAnt>& colunas, const QStringList& conjuntos, double w) {
    ant::MontaColunasAnt(l, colunas, conjuntos, 3, kTitulo, kDados, 3.2);
    // The captions of Legenda take the first 3 of these 9, and the rule lies on the lower edge, so
    // its y and this height have to change together.
    l.columnHeader.height = 9;
    l.columnHeader.add(report::Line({0, 9}, {w, 9}));
}

// The chave column is long: it prints smaller than the others.
void ChaveMenor(report::Layout& l) {
    // Colunas must have run before this, since it builds the elements searched here; called
    // earlier, the loop would find nothing and the column would keep the normal size. The match is
    // by column name, so moving the column does no harm.
    for (report::Element& e : l.detail.elements)
        if (e.column == QLatin1String("CHAVE_NFE")) e.font = FontSpec(4.5);
}

// Reads the row the dataset stands on and does not move it. A null, inactive or exhausted dataset
// and an unknown column all give an empty text, so a note block then prints its label with nothing
// after it.
QString TextoAtual(fb::Query* dados, const QString& coluna) {
    if (!dados || !dados->Active() || dados->Eof()) return QString();
    bool achou = false;
    const fb::Field f = dados->FindField(coluna, &achou);
    return achou ? f.AsString() : QString();
}

// numero selects the signature, not the report. The element starts as an empty image with a zero
// rectangle and is handed to ObtemAssinaturaPadrao to be filled in.
report::Element AssinaturaPadrao(int numero) {
    report::Element assinatura = report::Image(QImage(), {0, 0, 0, 0}, true, QStringLiteral("assinatura"));
    // The callers reach this before they assign their QuickRep member or open the preview, so an
    // exception here leaves the previously stored layout as it was.
    if (!dmarquivosapl) throw relatorios::ErroRelatorio("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    dmarquivosapl->ObtemAssinaturaPadrao(QString::number(numero), assinatura);
    return assinatura;
}

// The signature from the given height on, the auditor line below it; the
// page text, when given, at the right of the auditor line. Returns the
// footer's height.
double AssinaturaEAuditor(report::Band& f, report::Element assinatura, double topo, double w,
                          const QString& folha = QString()) {
    assinatura.rect.translate(0, topo);
    f.add(assinatura);
    // The auditor line sits 0.5 under the signature. With topo 12.5 and a signature 10 high placed
    // at 0, the bottom is 22.5, y becomes 23 and the band ends up 27 high. The height must be set
    // last, as it follows from the signature's size.
    const double y = std::max(topo, assinatura.rect.bottom() + 0.5);
    f.add(report::Text(relatorios::LinhaAuditor(), {0, y, w, 3.5}, kNegrito, Align::Center));
    if (!folha.isEmpty()) f.add(report::PageNumber(folha, {w - 30, y, 30, 3.5}, kDados));
    f.height = y + 4;
    return f.height;
}

// Returned as a handler so that the number is formatted row by row while printing. It needs
// FORNEC_CNPJ in the dataset, and both yearly reports use it for their CNPJ column.
report::TextHandler Cnpj14() {
    return [](const report::PrintContext& c) { return Rotinasgerais::FormataCnpj14(c.text(QStringLiteral("FORNEC_CNPJ"))); };
}

}  // namespace

// The layout is built whole in a local, copied into QuickRep13 and only then previewed with the
// caller's rows. Its handlers live on in that copy after this method returns, so they capture
// local helpers by value; a reference to one would dangle. The 33 is used for the title and the
// preview, while numero only picks the signature.
void TFrRelatorios2::ImprimeNotasAntTotalAno(fb::Query* dados, const QString& ano, int numero) {
    report::Layout l;
    l.name = QStringLiteral("Antecipação total por nota");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    Cabecalho(l, w, ListaRelatorios.TituloRelatorio(33), true);
    RotulosAno(
        l, w,
        [ano](const report::PrintContext& c) {
            // An empty row means there is nothing to list, and the label then says so in place of
            // the year.
            return c.row().empty() ? QStringLiteral("Não houve detecção de Ant.Total neste ano") : QStringLiteral(" ") + ano;
        },
        ano + QStringLiteral(" "));

    // The balance to collect against the one its parts give. The rows that
    // disagree are counted in a total of their own, which grows only when
    // such a row is placed on a page: the footnote shows in the footer of
    // the page that holds the first of them and of every page after.
    auto calculado = [](const report::PrintContext& c) {
        // Each amount is brought to two decimals before it is subtracted, so smaller fractions
        // cannot add up in the result. With A_RECOLHER 500.00, RET_ADMITIDA 120.00 and OUTRAS_RED
        // 30.00 the balance is 350.00.
        return ant::Subtrai(ant::Subtrai(ant::DuasCasas(ant::ValorExato(c, QStringLiteral("A_RECOLHER"))),
                                         ant::DuasCasas(ant::ValorExato(c, QStringLiteral("RET_ADMITIDA")))),
                            ant::DuasCasas(ant::ValorExato(c, QStringLiteral("OUTRAS_RED"))));
    };
    auto difere = [calculado](const report::PrintContext& c) {
        // The balances are compared as formatted texts, so a difference too small to be printed
        // does not count. Against a calculated 350.00, an SDO_RECOLHER of 350.00 agrees and one of
        // 380.00 does not.
        return ant::Formata(ant::ValorExato(c, QStringLiteral("SDO_RECOLHER"))) != ant::Formata(calculado(c));
    };
    // Besides giving the cell's text, this handler writes to the form: SaldoRecolherCalculado
    // keeps the balance of the last row handled, and HaDiferencaSaldo is raised at a mismatch and
    // not lowered here. It captures this, so the form has to exist for as long as the layout is
    // printed.
    auto saldoRecolher = [this, calculado, difere](const report::PrintContext& c) {
        SaldoRecolherCalculado = calculado(c).toDouble();
        const QString saldo = ant::Formata(ant::ValorExato(c, QStringLiteral("SDO_RECOLHER")));
        if (!difere(c)) return saldo;
        HaDiferencaSaldo = true;
        return QStringLiteral("*") + saldo;
    };
    const QString diferencas = QStringLiteral("DIFERENCAS");
    // Each column starts 1 after the end of the one before it (0 + 12 + 1 = 13), so widening one
    // means shifting those that follow. The number after Regra::Soma is the column's slot in the
    // totals, 0 to 7 without repeats. Order matters too, because the captions below pick columns
    // by index. The last column takes whatever the page leaves after 235.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Codigo Nota (1)"), QStringLiteral("CODIGO_NOTA"), 0, 12},
        {QStringLiteral("Data Base Antecipação"), QStringLiteral("DATABASE_ANTEC"), 13, 15, Align::Center},
        {QStringLiteral("Total Produto"), QStringLiteral("TOTAL_PROD"), 29, 15, Align::Right, Regra::Soma, 0},
        {QStringLiteral("B.C. Substitui- ção"), QStringLiteral("BC_ADOTADA"), 45, 15, Align::Right, Regra::Soma, 1},
        {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 61, 14, Align::Right, Regra::Soma, 2},
        {QStringLiteral("Crédito"), QStringLiteral("CREDITO"), 76, 14, Align::Right, Regra::Soma, 3},
        {QStringLiteral("Saldo"), QStringLiteral("DEVIDA"), 91, 14, Align::Right, Regra::Soma, 4},
        {QStringLiteral("Retido na Fonte"), QStringLiteral("RET_ADMITIDA"), 106, 14, Align::Right, Regra::Soma, 5},
        {QStringLiteral("Outras Reduções"), QStringLiteral("OUTRAS_RED"), 121, 14, Align::Right, Regra::Soma, 6},
        {QStringLiteral("Saldo a Recolher"), QStringLiteral("SDO_RECOLHER"), 136, 15, Align::Right, Regra::Soma, 7, {},
         saldoRecolher},
        {QStringLiteral("Mod"), QStringLiteral("MODELO"), 152, 6, Align::Center},
        {QStringLiteral("Série"), QStringLiteral("SERIE"), 159, 7, Align::Center},
        {QStringLiteral("Numero"), QStringLiteral("NUMERO"), 167, 12, Align::Right},
        {QStringLiteral("UF"), QStringLiteral("END_UF"), 180, 5, Align::Center},
        {QStringLiteral("Nome"), QStringLiteral("FORNEC_NOME"), 186, 26},
        {QStringLiteral("CNPJ"), QStringLiteral("FORNEC_CNPJ"), 213, 21, Align::Left, Regra::Simples, -1, {}, Cnpj14()},
        {QStringLiteral("chave de acesso"), QStringLiteral("CHAVE_NFE"), 235, w - 235},
    };
    // Indexes 10 to 12 are Mod, Série and Numero, and 13 to 15 are UF, Nome and CNPJ. A column
    // inserted before them means raising these numbers.
    Legenda(l, QStringLiteral("NOTA FISCAL"), colunas[10], colunas[12]);
    Legenda(l, QStringLiteral("FORNECEDOR"), colunas[13], colunas[15]);
    Colunas(l, colunas, {QStringLiteral("A"), QStringLiteral("B")}, w);
    ChaveMenor(l);
    // This element has no column and no size and is there only to feed the total. compute gives 1
    // for a row that disagrees and 0 otherwise, sumInto adds that to DIFERENCAS, and the handler
    // returns an empty text so that nothing prints. If only the second of three rows disagrees,
    // the total goes 0, 1, 1.
    report::Element marca = report::Field(QString(), {0, 0, 0, 0});
    marca.name = diferencas;
    marca.compute = [difere](const report::PrintContext& c) {
        return fb::Value(fb::Value::Storage(int64_t(difere(c) ? 1 : 0)));
    };
    marca.handler = [](const report::PrintContext&) { return QString(); };
    marca.sumInto << diferencas;
    l.detail.add(marca);
    // The report scope keeps the count from starting again with a new month; with a group scope
    // the footnote could vanish on later pages.
    l.addTotal(diferencas, report::Scope::Report);

    report::Group mes;
    mes.column = QStringLiteral("MES");
    mes.footer.add(report::Line({0, 0.2}, {w, 0.2}));
    mes.footer.add(report::Text(QStringLiteral("TOTAIS MÊS"), {0, 0.6, 28, 3.5}, kNegrito));
    ant::LinhaTotais(mes.footer, colunas, QStringLiteral("A"), 0.6, kNegrito);
    mes.footer.height = 5;
    l.groups = {mes};
    // The 0 is the position of mes in l.groups and ties set A to the month. Set B is fed by the
    // same rows but runs over the whole report, which is why the columns were built with both
    // names.
    ant::DeclaraTotais(l, colunas, QStringLiteral("A"), report::Scope::Group, 0);
    ant::DeclaraTotais(l, colunas, QStringLiteral("B"), report::Scope::Report);

    // Fetched before the form's own state is touched: if it throws, HaDiferencaSaldo, the totals
    // and QuickRep13 keep their values.
    const report::Element assinatura = AssinaturaPadrao(numero);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {w, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS RELATÓRIO"), {0, 0.6, 28, 3.5}, kNegrito));
    // No print condition is passed here, so the report totals belong to the footer of every page,
    // unlike in the partial report, which holds them back until the last.
    ant::LinhaTotais(f, colunas, QStringLiteral("B"), 0.6, kNegrito);
    f.add(report::Text(QStringLiteral("(1)Vide relatório ") + ant::Aspas(ListaRelatorios.TituloRelatorio(21)),
                       {0, 5, 200, 3.5}, kDados));
    f.add(report::Handler(
        [diferencas](const report::PrintContext& c) {
            // The test is on the count of placed rows and not on HaDiferencaSaldo, which changes
            // whenever the cell's handler runs.
            if (c.total(diferencas).value == 0) return QString();
            return QStringLiteral("(*) Existe Diferença entre o campo ") + ant::Aspas(QStringLiteral("SDO_RECOLHER")) +
                   QStringLiteral(" e o campo ") + ant::Aspas(QStringLiteral("A_RECOLHER"));
        },
        {0, 8.5, 200, 3.5}, kDados));
    // The footnote above ends at 8.5 + 3.5 = 12, so the signature starts at 12.5. Another note
    // line would need a larger value here.
    AssinaturaEAuditor(f, assinatura, 12.5, w, QStringLiteral("   Folha %1"));

    // The handler only raises this flag, so it is lowered before the preview starts to call it;
    // otherwise a mismatch from an earlier print would still show in it.
    HaDiferencaSaldo = false;
    ZeraTotais();
    QuickRep13 = l;
    relatorios::Visualiza(QuickRep13, dados, 33);
}

// Built in the same order as the total report, but with months nested in years and no check of the
// balance, so no handler writes to the form. Set A totals the month, B the report and C the year.
void TFrRelatorios2::ImprimeNotasAntParcialAno(fb::Query* dados, const QString& ano, int numero) {
    report::Layout l;
    l.name = QStringLiteral("Antecipação parcial por nota");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    Cabecalho(l, w, ListaRelatorios.TituloRelatorio(43), true);
    RotulosAno(
        l, w,
        [ano](const report::PrintContext& c) {
            return c.row().empty() ? QStringLiteral("Não houve Antecipação Parcial neste ano") : QStringLiteral(" ") + ano;
        },
        ano + QStringLiteral(" "));

    // The slots are numbered for this report alone: 0 is TOTAL_PROD here and 4 is A_RECOLHER.
    // VLR_PRODUTO has no sum rule, so it joins none of the totals. The left edges again leave a
    // gap of 1 between columns.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Codigo Nota (1)"), QStringLiteral("CODIGO_NOTA"), 0, 12},
        {QStringLiteral("Data para Antecip."), QStringLiteral("DATABASE_ANTP"), 13, 14, Align::Center},
        {QStringLiteral("Tipo Calculo"), QStringLiteral("FORMA_CALC"), 28, 9, Align::Center},
        {QStringLiteral("Valor Produto"), QStringLiteral("VLR_PRODUTO"), 38, 15, Align::Right},
        {QStringLiteral("Total Produto"), QStringLiteral("TOTAL_PROD"), 54, 15, Align::Right, Regra::Soma, 0},
        {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 70, 15, Align::Right, Regra::Soma, 1},
        {QStringLiteral("Crédito"), QStringLiteral("CREDITO"), 86, 15, Align::Right, Regra::Soma, 2},
        {QStringLiteral("Saldo"), QStringLiteral("DEVIDA"), 102, 15, Align::Right, Regra::Soma, 3},
        {QStringLiteral("Saldo com Redução"), QStringLiteral("A_RECOLHER"), 118, 16, Align::Right, Regra::Soma, 4},
        {QStringLiteral("Modelo"), QStringLiteral("MODELO"), 135, 8, Align::Center},
        {QStringLiteral("Série"), QStringLiteral("SERIE"), 144, 7, Align::Center},
        {QStringLiteral("Numero"), QStringLiteral("NUMERO"), 152, 13, Align::Right},
        {QStringLiteral("UF"), QStringLiteral("END_UF"), 166, 5, Align::Center},
        {QStringLiteral("Nome"), QStringLiteral("FORNEC_NOME"), 172, 40},
        {QStringLiteral("CNPJ"), QStringLiteral("FORNEC_CNPJ"), 213, 21, Align::Left, Regra::Simples, -1, {}, Cnpj14()},
        {QStringLiteral("chave de acesso"), QStringLiteral("CHAVE_NFE"), 235, w - 235},
    };
    // Modelo to Numero spans 152 + 13 - 135 = 30, and UF to CNPJ spans 213 + 21 - 166 = 68. The
    // indexes are one lower than in the total report because this one has one column fewer before
    // Modelo.
    Legenda(l, QStringLiteral("NOTA FISCAL"), colunas[9], colunas[11]);
    Legenda(l, QStringLiteral("FORNECEDOR"), colunas[12], colunas[14]);
    Colunas(l, colunas, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, w);
    ChaveMenor(l);

    // The labels take month and year from this date, while the groups are keyed on the MES and ANO
    // columns. Label and group match only as long as the date and those two columns agree in a
    // row.
    auto base = [](const report::PrintContext& c) { return c.text(QStringLiteral("DATABASE_ANTP")); };
    // One handler serves both the header and the footer of the month, so the two texts cannot
    // drift apart. The month is padded to two digits and the year to four, so month 3 prints as
    // 03.
    auto totaisMes = [base](const report::PrintContext& c) {
        return QStringLiteral("TOTAIS DO MÊS ") + Rotinasgerais::IntComZeros(Rotinasgerais::MesDaData(base(c)), 2) +
               QStringLiteral("/") + Rotinasgerais::IntComZeros(ant::AnoDaDataRel(c, base(c)), 4);
    };
    report::Group anoGrupo;
    anoGrupo.column = QStringLiteral("ANO");
    anoGrupo.footer.add(report::Line({0, 0.2}, {w, 0.2}));
    anoGrupo.footer.add(report::Handler(
        [base](const report::PrintContext& c) {
            return QStringLiteral("TOTAIS DO ANO ") + Rotinasgerais::IntComZeros(ant::AnoDaDataRel(c, base(c)), 4);
        },
        {0, 0.6, 37, 3.5}, kNegrito));
    ant::LinhaTotais(anoGrupo.footer, colunas, QStringLiteral("C"), 0.6, kNegrito);
    anoGrupo.footer.height = 5;
    report::Group mes;
    mes.column = QStringLiteral("MES");
    mes.header.add(report::Handler(totaisMes, {0, 0.3, 60, 3.5}, kNegrito));
    mes.header.height = 4;
    mes.footer.add(report::Line({0, 0.2}, {w, 0.2}));
    mes.footer.add(report::Handler(totaisMes, {0, 0.6, 37, 3.5}, kNegrito));
    ant::LinhaTotais(mes.footer, colunas, QStringLiteral("A"), 0.6, kNegrito);
    mes.footer.height = 5;
    // The outer group comes first: the year has index 0 and the month index 1. The DeclaraTotais
    // calls below use these indexes, so changing the order here alone would tie set C to the month
    // and set A to the year.
    l.groups = {anoGrupo, mes};
    ant::DeclaraTotais(l, colunas, QStringLiteral("C"), report::Scope::Group, 0);
    ant::DeclaraTotais(l, colunas, QStringLiteral("A"), report::Scope::Group, 1);
    ant::DeclaraTotais(l, colunas, QStringLiteral("B"), report::Scope::Report);

    const report::Element assinatura = AssinaturaPadrao(numero);
    report::Band& f = l.pageFooter;
    // The report totals only on the page where the rows end.
    const report::BandCondition ultima = [](const report::PrintContext& c) { return c.lastPage(); };
    // The caption gets the same condition as its totals row, so both show or stay away together.
    // The note and the signature carry no condition.
    report::Element legenda = report::Text(QStringLiteral("TOTAIS DO RELATÓRIO"), {0, 0.6, 37, 3.5}, kNegrito);
    legenda.printIf = ultima;
    f.add(legenda);
    ant::LinhaTotais(f, colunas, QStringLiteral("B"), 0.6, kNegrito, ultima);
    f.add(report::Text(QStringLiteral("(1) vide relatório ") + ant::Aspas(ListaRelatorios.TituloRelatorio(21)),
                       {0, 5, 200, 3.5}, kDados));
    // There is a single note line here, ending at 5 + 3.5 = 8.5, so the signature can start at 9.
    AssinaturaEAuditor(f, assinatura, 9, w, QStringLiteral("  Folha %1"));

    ZeraTotais();
    QuickRep5 = l;
    relatorios::Visualiza(QuickRep5, dados, 43);
}

// The caller must leave the dataset on a row of the wanted note. The header texts are read from
// that row once, while the layout is built, and stored as plain text, so this has to happen before
// the preview goes through the rows.
void TFrRelatorios2::ImprimeCalculoNotaAntTotal(fb::Query* dados, int numero) {
    report::Layout l;
    l.name = QStringLiteral("Antecipação total - cálculo da nota");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    Cabecalho(l, w, QStringLiteral("ANTECIPAÇÃO TOTAL - CÁLCULO DA NOTA FISCAL"), false);

    // The note block comes from the row the dataset is on now; the note's
    // total from the note itself (the item rows do not carry it).
    const QString codigoNota = TextoAtual(dados, QStringLiteral("COD_NOTA"));
    // When dmarquivos is null no lookup is made and a default note takes its place. The total is
    // formatted only if Ok() holds; otherwise its label prints alone.
    const TInfCadNotaEnt nota = dmarquivos ? dmarquivos->Aud_ObtemCadNotaEnt(codigoNota) : TInfCadNotaEnt();
    const QString totalNota = nota.Ok() ? Rotinasgerais::FormataValor(nota.VLRTOTNOTA) : QString();
    const std::pair<QString, QString> bloco[] = {
        {QStringLiteral("nUMERO DA NOTA:"), TextoAtual(dados, QStringLiteral("NUM_NOTA"))},
        {QStringLiteral("DATA DA NOTA:"), TextoAtual(dados, QStringLiteral("DATA_ENTRADA"))},
        {QStringLiteral("TOTAL DA NOTA:"), totalNota},
        {QStringLiteral("FORNECEDOR:"), TextoAtual(dados, QStringLiteral("FORNEC_NOME"))},
        {QStringLiteral("CNPJ:"), TextoAtual(dados, QStringLiteral("FORNEC_CNPJ"))},
        {QStringLiteral("UF ORIGEM:"), TextoAtual(dados, QStringLiteral("UF"))},
        {QStringLiteral("CÓDIGO DA NOTA:"), codigoNota},
    };
    report::Band& h = l.pageHeader;
    // There is one left edge for each entry of bloco, and each box stops 1 short of the next edge:
    // the first is 40 - 0 - 1 = 39 wide. The last has no next edge and uses w. The 7 in the loop
    // has to match both arrays.
    const double x[] = {0, 40, 80, 120, 200, 235, 255};
    for (int i = 0; i < 7; ++i) {
        const double largura = (i < 6 ? x[i + 1] : w) - x[i] - 1;
        h.add(report::Text(bloco[i].first + QStringLiteral(" ") + bloco[i].second, {x[i], 30, largura, 3.5}, kNegrito));
    }
    // The note block lies from 30 to 33.5, below the 30 that Cabecalho reserved, so the band has
    // to grow or the block would fall outside it.
    h.height = 35;

    // Columns with Regra::Formata print as amounts but join no total, as with the unit price.
    // Those with Regra::Soma take slots 0 to 6.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Cod. Item"), QStringLiteral("COD_ITEM"), 0, 9, Align::Right},
        {QStringLiteral("Código"), QStringLiteral("CODPRODSERV"), 10, 13},
        {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 24, 40},
        {QStringLiteral("Unid."), QStringLiteral("UNID"), 65, 7},
        {QStringLiteral("Quant."), QStringLiteral("QTE"), 73, 9, Align::Right},
        {QStringLiteral("Valor Unit."), QStringLiteral("VLR_UNIT"), 83, 13, Align::Right, Regra::Formata},
        {QStringLiteral("Valor Produto"), QStringLiteral("VLR_PROD"), 97, 14, Align::Right, Regra::Soma, 0},
        {QStringLiteral("Total Produto"), QStringLiteral("TOT_PROD"), 112, 14, Align::Right, Regra::Soma, 1},
        {QStringLiteral("%Red.    BC"), QStringLiteral("RED_BC"), 127, 8, Align::Right},
        {QStringLiteral("BC Reduxzida"), QStringLiteral("BC_REDUZIDA"), 136, 14, Align::Right, Regra::Formata},
        {QStringLiteral("% M.V.A."), QStringLiteral("MVA"), 151, 8, Align::Right},
        {QStringLiteral("BC Pauta"), QStringLiteral("BC_pauta"), 160, 13, Align::Right, Regra::Formata},
        {QStringLiteral("BC Adotada"), QStringLiteral("BC_ADOTADA"), 174, 14, Align::Right, Regra::Soma, 2},
        {QStringLiteral("% Aliq."), QStringLiteral("ALIQ"), 189, 8, Align::Right},
        {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 198, 13, Align::Right, Regra::Soma, 3},
        {QStringLiteral("% Aliq. Cred"), QStringLiteral("ALIQ_CRED"), 212, 8, Align::Right},
        {QStringLiteral("Crédito"), QStringLiteral("CREDITO"), 221, 13, Align::Right, Regra::Soma, 4},
        {QStringLiteral("Saldo"), QStringLiteral("SALDO"), 235, 13, Align::Right, Regra::Soma, 5},
        {QStringLiteral("% Red."), QStringLiteral("PERC_RED"), 249, 8, Align::Right},
        {QStringLiteral("Valor a Recolher"), QStringLiteral("RECOLHER"), 258, w - 258, Align::Right, Regra::Soma, 6},
    };
    Legenda(l, QStringLiteral("PRODUTO / SERVIÇO"), colunas[1], colunas[3]);
    Colunas(l, colunas, {QStringLiteral("A")}, w);
    // There are no groups here, so a single set over the whole report is enough.
    ant::DeclaraTotais(l, colunas, QStringLiteral("A"), report::Scope::Report);

    report::Element assinatura = report::Image(QImage(), {0, 0, 0, 0}, true, QStringLiteral("assinatura"));
    // This must come before AssinaturaEAuditor, which takes the element's rectangle to place the
    // auditor line and set the footer's height.
    PosicionaAssinatura(numero, assinatura);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {w, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS DO RELATÓRIO"), {0, 0.6, 70, 3.5}, kNegrito));
    ant::LinhaTotais(f, colunas, QStringLiteral("A"), 0.6, kNegrito);
    // No page text is passed, so this footer has no page number. The 5 clears the totals caption,
    // which ends at 4.1.
    AssinaturaEAuditor(f, assinatura, 5, w);

    ZeraTotais();
    QuickRep23 = l;
    relatorios::Visualiza(QuickRep23, dados, 32);
}

void TFrRelatorios2::ImprimeCalculoNotaAntParcial(fb::Query* dados, int numero) {
    // Only COD_NOTA comes from the current row; the whole note block below is taken from the note
    // found with it.
    const TInfCadNotaEnt nota =
        dmarquivos ? dmarquivos->Aud_ObtemCadNotaEnt(TextoAtual(dados, QStringLiteral("COD_NOTA"))) : TInfCadNotaEnt();
    report::Layout l;
    l.name = QStringLiteral("Antecipação parcial - cálculo da nota");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();
    Cabecalho(l, w, QStringLiteral("ANTECIPAÇÃO PARCIAL - CÁLCULO DA NOTA FISCAL"), false);
    // The block is all or nothing: if the note is not Ok, none of the five texts is added and the
    // report still prints its items.
    if (nota.Ok()) {
        const QString linha[] = {
            QStringLiteral("NUMERO DA NOTA: ") + Rotinasgerais::Str(nota.NUMERO),
            QStringLiteral("DATA DA NOTA: ") + nota.DATAEMISSAO,
            QStringLiteral("REMETENTE: ") + nota.Remetente.NOME,
            QStringLiteral("CNPJ DO REMET.: ") + nota.Remetente.CNPJ,
            QStringLiteral("TOTAL DA NOTA: ") + Rotinasgerais::FormataValor(nota.VLRTOTNOTA),
        };
        // Six edges serve five texts. The last edge is w, so the width formula needs no special
        // case: the second box is 90 - 45 - 1 = 44 wide.
        const double x[] = {0, 45, 90, 190, 235, w};
        for (int i = 0; i < 5; ++i)
            l.pageHeader.add(report::Text(linha[i], {x[i], 30, x[i + 1] - x[i] - 1, 3.5}, kNegrito));
    }
    // Set outside the condition, so the columns start at the same height with or without the note
    // block.
    l.pageHeader.height = 35;

    // A pauta base, when there is one, is the base adopted.
    auto temPauta = [](const report::PrintContext& c) {
        // Both the Pauta and the B.C. Adotada columns ask this one test, so flag and amount cannot
        // contradict each other. With BC_PAUTA 80.00 and BC_REDUZIDA 65.00 they print S and 80.00;
        // with BC_PAUTA 0 they print N and 65.00.
        return ant::ValorExato(c, QStringLiteral("BC_PAUTA")).value != 0;
    };
    // No column here has a sum rule, so Colunas gets an empty list of sets, no totals are declared
    // and the footer has no totals row.
    const std::vector<ColunaAnt> colunas = {
        {QStringLiteral("Cod. Nota"), QStringLiteral("COD_NOTA"), 0, 11, Align::Right},
        {QStringLiteral("Cod. Item"), QStringLiteral("COD_ITEM"), 12, 9, Align::Right},
        {QStringLiteral("Codigo Produto"), QStringLiteral("CODPRODSERV"), 22, 14},
        {QStringLiteral("Descrição do Produto"), QStringLiteral("DESCRICAO"), 37, 42},
        {QStringLiteral("Unidade"), QStringLiteral("UNID"), 80, 9},
        {QStringLiteral("Quant."), QStringLiteral("QTE"), 90, 9, Align::Right},
        {QStringLiteral("Valor Unitário"), QStringLiteral("VLR_UNIT"), 100, 13, Align::Right},
        {QStringLiteral("Valor Total"), QStringLiteral("VLR_PROD"), 114, 13, Align::Right},
        {QStringLiteral("Total Produto"), QStringLiteral("TOT_PROD"), 128, 13, Align::Right},
        {QStringLiteral("Redução BC"), QStringLiteral("RED_BC"), 142, 9, Align::Right},
        {QStringLiteral("B.C. Reduzida"), QStringLiteral("BC_REDUZIDA"), 152, 13, Align::Right},
        {QStringLiteral("Pauta"), QStringLiteral("BC_PAUTA"), 166, 7, Align::Center, Regra::Simples, -1, {},
         [temPauta](const report::PrintContext& c) { return temPauta(c) ? QStringLiteral("S") : QStringLiteral("N"); }},
        {QStringLiteral("B.C.   Adotada"), QStringLiteral("BC_PAUTA"), 174, 14, Align::Right, Regra::Simples, -1, {},
         [temPauta](const report::PrintContext& c) {
             return ant::Formata(ant::ValorExato(c, temPauta(c) ? QStringLiteral("BC_PAUTA") : QStringLiteral("BC_REDUZIDA")));
         }},
        {QStringLiteral("Alíq. Interna"), QStringLiteral("ALIQ"), 189, 9, Align::Right},
        {QStringLiteral("Aliq. Crédito"), QStringLiteral("ALIQ_CRED"), 199, 9, Align::Right},
        {QStringLiteral("Dif. Alíquota"), QStringLiteral("DIF_ALIQ"), 209, 9, Align::Right},
        {QStringLiteral("Débito"), QStringLiteral("DEBITO"), 219, 19, Align::Right},
        {QStringLiteral("crédito"), QStringLiteral("CREDITO"), 239, 19, Align::Right},
        {QStringLiteral("Saldo"), QStringLiteral("SALDO"), 259, w - 259, Align::Right},
    };
    Colunas(l, colunas, {}, w);

    // The signature the report looks up shows above the auditor line.
    AssinaturaEAuditor(l.pageFooter, AssinaturaPadrao(numero), 1, w);
    // The signature lookup has succeeded by this point, so the form's state changes only when the
    // preview is about to follow.
    ZeraTotais();
    QuickRep6 = l;
    relatorios::Visualiza(QuickRep6, dados, 42);
}
