// The audit reports of the third report window: the registers of other
// deductions of anticipation and the yearly anticipation summaries. They share the window's page header (the
// administration block at the left, the company block at the right, the
// catalogue title and the year at the far right) and its amount rule: an
// amount prints "#,###,###,###,##0.00" and adds into the report's totals;
// an empty or null amount adds nothing and prints empty.

#include "reports/TFrRelatorios3.h"

#include "records/Geralbrevanton.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "reports/AntecipacaoComum.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"

using relatorios::Coluna;
using report::Align;
using report::FontSpec;

namespace {

constexpr double kLargura = 277;  // A4 landscape inside the 10 mm margins

// Emblem, the government line with the secretariat's to its right, the
// superintendency line when asked, the office's QUZ and MURZA; they always
// print. At the right the company block. Returns the height used.
double cabecalhoJanela3(report::Band& h, bool superintendencia) {
    const QImage brasao = relatorios::Brasao();
    if (!brasao.isNull()) h.add(report::Image(brasao, {0, 0, 18, 18}, true, QStringLiteral("brasão")));
    h.add(report::Text(relatorios::LinhaGoverno(), {20, 0, 45, 4}, FontSpec(8, true)));
    h.add(report::Text(relatorios::LinhaSecretaria(), {66, 0, 60, 4}, FontSpec(8, true)));
    double y = 4.5;
    if (superintendencia) {
        h.add(report::Text(relatorios::LinhaSuperintendencia(), {20, y, 106, 4}, FontSpec(8)));
        y += 4.5;
    }
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.QUZ; }, {20, y, 106, 4}, FontSpec(8)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.MURZA; }, {20, y + 4.5, 106, 4},
                          FontSpec(8)));
    const std::vector<std::function<QString()>> empresa = {
        [] { return QStringLiteral("EMPRESA NOME: ") + servico.Empresa.nome; },
        [] {
            return QStringLiteral("ESTABELECIMENTO CNPJ: ") + servico.Estab.CNPJ +
                   QStringLiteral("        ESTABELECIMENTO INSCRIÇÃO: ") + servico.Estab.INSCRICAOESTADUAL;
        },
        [] { return QStringLiteral("ENDEREÇO: ") + servico.TextoEnderecoEstab(); },
    };
    for (size_t i = 0; i < empresa.size(); ++i) {
        const auto linha = empresa[i];
        h.add(report::Handler([linha](const report::PrintContext&) { return linha(); },
                              {130, i * 4.5, kLargura - 130, 4}, FontSpec(8)));
    }
    return std::max(18.0, y + 9);
}

report::Layout outrosAbatimentos(const QString& nome, int numero, const QString& ano, bool comAno) {
    report::Layout l;
    l.name = nome;
    l.page.orientation = report::Orientation::Landscape;
    report::Band& h = l.pageHeader;
    const double topo = cabecalhoJanela3(h, false) + 2;
    h.add(report::Text(ListaRelatorios.TituloRelatorio(numero), {40, topo, kLargura - 80, 6}, FontSpec(12, true),
                       Align::Center));
    h.add(report::Text(ano + QStringLiteral(" "), {kLargura - 40, topo, 40, 6}, FontSpec(14, true), Align::Right));
    h.height = topo + 8;
    std::vector<Coluna> cols = {
        {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 0, 20, Align::Right},
        {QStringLiteral("DATA"), QStringLiteral("DATA"), 24, 22},
        {QStringLiteral("DESCRIÇÃO"), QStringLiteral("DESCRICAO"), 48, 150},
        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 200, 36, Align::Right, true, {QStringLiteral("A0")}},
    };
    if (comAno) cols.push_back({QStringLiteral("ANO"), QStringLiteral("ANO"), 242, 20});
    relatorios::MontaColunas(l, cols, FontSpec(8, true), FontSpec(8), 4.5, 4.2);
    for (report::Element& e : l.detail.elements)
        if (e.column == QLatin1String("DESCRICAO")) e.wrap = true;
    l.columnHeader.add(report::Line({0, 4.6}, {kLargura, 4.6}));
    l.addTotal(QStringLiteral("A0"), report::Scope::Report);
    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kLargura, 0.2}));
    f.add(report::Text(QStringLiteral("TOTAIS:"), {150, 0.5, 40, 4.5}, FontSpec(8, true)));
    report::Element total = report::Total(QStringLiteral("A0"), {200, 0.5, 36, 4.5}, FontSpec(8, true));
    total.format = relatorios::FormatoValor();
    f.add(total);
    f.add(report::Text(UsuarioAtual.NOME, {0, 8, 120, 4}, FontSpec(8), Align::Center));
    f.add(report::Text(UsuarioAtual.FUNCAO + QStringLiteral(" - CADASTRO ") + UsuarioAtual.CADASTRO, {0, 12, 120, 4},
                       FontSpec(8), Align::Center));
    f.height = 17;
    return l;
}

}  // namespace

void TFrRelatorios3::ImprimeOutrosAbatAntTotal(fb::Query* dados, const QString& ano) {
    ZeraTotais();
    QuickRep2 = outrosAbatimentos(QStringLiteral("Outros abatimentos - antecipação total"), 39, ano, true);
    relatorios::Visualiza(QuickRep2, dados, 39);
}

void TFrRelatorios3::ImprimeOutrosAbatAntParcial(fb::Query* dados, const QString& ano) {
    ZeraTotais();
    QuickRep3 = outrosAbatimentos(QStringLiteral("Outros abatimentos - antecipação parcial"), 47, ano, false);
    relatorios::Visualiza(QuickRep3, dados, 47);
}

// ------------------------------------------------- yearly anticipation summaries

namespace {

using relatorios::antecipacao::ColunaAnt;
using relatorios::antecipacao::Regra;

// One column of a yearly summary; an index gives it a year total ("A") and
// a report total ("B").
ColunaAnt coluna(const QString& titulo, const QString& campo, int indice = -1, Regra regra = Regra::Soma) {
    ColunaAnt c;
    c.titulo = titulo;
    c.campo = campo;
    c.indice = indice;
    c.regra = indice >= 0 ? Regra::Soma : regra;
    c.alinhamento = c.regra == Regra::Simples ? Align::Left : Align::Right;
    return c;
}

// Places the columns side by side over the page, the first two (year and
// month) narrow.
std::vector<ColunaAnt> lado(std::vector<ColunaAnt> cols) {
    const double estreita = 12;
    const double larga = (kLargura - 2 * estreita) / double(cols.size() - 2);
    double x = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const double w = i < 2 ? estreita : larga;
        cols[i].esquerda = x;
        cols[i].largura = w - 1;
        x += w;
    }
    return cols;
}

// The amount of a row's column; empty or null reads as zero (false).
bool quantia(const report::Row& r, const QString& campo, fb::Decimal& d) {
    d = fb::Decimal{0, 2};
    return report::AmountOf(r.value(campo), campo, r.number(), d);
}

bool negativo(fb::Decimal d) { return d.value < 0; }
fb::Value valor(fb::Decimal d) { return fb::Value(d); }
fb::Value positivo(fb::Decimal d) { return d.value > 0 ? fb::Value(d) : fb::Value(); }
const fb::Decimal kZero{0, 2};

// The printed text of an amount column computed for the row ("" when null).
report::TextHandler impresso(const QString& campo) {
    return [campo](const report::PrintContext& c) {
        fb::Decimal d;
        return report::AmountOf(c.value(campo), campo, c.row().number(), d) ? relatorios::FormataValorExato(d)
                                                                            : QString();
    };
}

// The header of both summaries: the window's five lines, the company block,
// the program's version at the left end of the title line (twice in the
// partial summary) and the catalogue title centred.
void cabecalhoResumo(report::Layout& l, int numero, bool versaoDuasVezes) {
    l.page.orientation = report::Orientation::Landscape;
    report::Band& h = l.pageHeader;
    const double topo = cabecalhoJanela3(h, true) + 1;
    h.add(report::Text(Geralbrevanton::VersaoAplicacao(), {0, topo + 1, 38, 4}, FontSpec(8)));
    if (versaoDuasVezes) h.add(report::Text(Geralbrevanton::VersaoAplicacao(), {40, topo + 1, 38, 4}, FontSpec(8)));
    h.add(report::Text(ListaRelatorios.TituloRelatorio(numero), {80, topo, kLargura - 160, 5}, FontSpec(10, true),
                       Align::Center));
    h.height = topo + 6;
}

// The year group: its heading, and its footer with the year totals, which
// start again from zero for the next year.
report::Group grupoAno(const std::vector<ColunaAnt>& cols, const QString& cabecalho, const FontSpec& fonteCabecalho,
                       const QString& rodape, const FontSpec& fonteRodape) {
    report::Group g;
    g.column = QStringLiteral("ANO");
    g.header.add(report::Handler(
        [cabecalho](const report::PrintContext& c) { return cabecalho + c.text(QStringLiteral("ANO")); },
        {0, 0.5, 60, 5}, fonteCabecalho));
    g.footer.add(report::Handler(
        [rodape](const report::PrintContext& c) { return rodape + c.text(QStringLiteral("ANO")); },
        {0, 0.5, 24, 4}, fonteRodape));
    relatorios::antecipacao::LinhaTotais(g.footer, cols, QStringLiteral("A"), 0.5, fonteRodape);
    g.footer.add(report::Line({0, 0.2}, {kLargura, 0.2}));
    g.footer.height = 5.5;
    return g;
}

void totais(report::Layout& l, const std::vector<ColunaAnt>& cols) {
    relatorios::antecipacao::DeclaraTotais(l, cols, QStringLiteral("A"), report::Scope::Group, 0);
    relatorios::antecipacao::DeclaraTotais(l, cols, QStringLiteral("B"), report::Scope::Report);
}

}  // namespace

void TFrRelatorios3::ImprimeResumoAnualAntParcial(fb::Query* dados, TBaseOpcRelAnt opcoes) {
    ZeraTotais();
    OpcResParcial = opcoes;
    ARecolherAtual = 0;
    SaldoNegAnterior = 0;
    report::Layout l;
    l.name = QStringLiteral("Resumo anual - antecipação parcial");
    cabecalhoResumo(l, 41, true);
    std::vector<ColunaAnt> cols = lado({
        coluna(QStringLiteral("ano"), QStringLiteral("ANO"), -1, Regra::Simples),
        coluna(QStringLiteral("mes"), QStringLiteral("MES"), -1, Regra::Simples),
        coluna(QStringLiteral("Antecipação Devida"), QStringLiteral("ANT_DEVIDA"), 0),
        coluna(QStringLiteral("Limite Mensal"), QStringLiteral("LIMITE_MENSAL"), -1, Regra::Simples),
        coluna(QStringLiteral("Antecipação Devida 2"), QStringLiteral("ANT_DEVIDA_2"), 1),
        coluna(QStringLiteral("Percentual de Redução"), QStringLiteral("TOT_PERC_REDU"), -1, Regra::Simples),
        coluna(QStringLiteral("Antecipação Devida 3"), QStringLiteral("ANT_DEVIDA_3"), 2),
        coluna(QStringLiteral("Valor Pago DAE/GNRE"), QStringLiteral("VALOR_PRINC"), 3),
        coluna(QStringLiteral("Antecipação Devida 4"), QStringLiteral("A_RECOLHER"), 4),
        coluna(QStringLiteral("Den.Exp.Lanç"), QStringLiteral("VLR_DEN_EXP"), 5),
        coluna(QStringLiteral("AI/NF Lavra"), QStringLiteral("VLR_AI_NF"), 6),
        coluna(QStringLiteral("Outros Abatimentos"), QStringLiteral("VLR_RED_OUTROS"), 9),
        // Printed as the month's amount, summed in the totals only when positive.
        coluna(QStringLiteral("Valor a Recolher"), QStringLiteral("A_RECOLHER_POSITIVO"), 7),
        coluna(QStringLiteral("Compensa Sdo Neg. Anterior"), QStringLiteral("SALDO_NEG_ANTERIOR"), -1, Regra::Formata),
        coluna(QStringLiteral("Valor a recolher final"), QStringLiteral("A_RECOLHER_FINAL_POSITIVO"), 8),
    });
    cols[12].texto = impresso(QStringLiteral("A_RECOLHER_IMPRESSO"));
    cols[14].texto = impresso(QStringLiteral("A_RECOLHER_FINAL"));
    l.columnHeader.add(report::Text(QStringLiteral("Antecip. Já Cobradas"),
                                    {cols[9].esquerda, 0, cols[10].esquerda + cols[10].largura - cols[9].esquerda, 3.5},
                                    FontSpec(7, true), Align::Center));
    relatorios::antecipacao::MontaColunasAnt(l, cols, {QStringLiteral("A"), QStringLiteral("B")}, 4,
                                             FontSpec(7, true), FontSpec(7), 4);
    l.columnHeader.add(report::Line({0, 12.5}, {kLargura, 12.5}));
    l.columnHeader.height = 13;
    totais(l, cols);
    l.groups.push_back(grupoAno(cols, QStringLiteral("ANO "), FontSpec(10, true), QStringLiteral("Totais de "),
                                FontSpec(7, true)));
    // The report totals on the last page only; page number and the acting
    // user on every page.
    report::Band& f = l.pageFooter;
    const report::BandCondition ultima = [](const report::PrintContext& c) { return c.lastPage(); };
    report::Element rotulo = report::Text(QStringLiteral("TOTAIS DO RELATÓRIO"), {0, 0.5, 60, 3.5}, FontSpec(7));
    rotulo.printIf = ultima;
    f.add(rotulo);
    relatorios::antecipacao::LinhaTotais(f, cols, QStringLiteral("B"), 4, FontSpec(7, true), ultima);
    f.add(report::PageNumber(QStringLiteral("Página %1"), {0, 9.5, 30, 4}, FontSpec(8), Align::Left));
    f.add(report::Text(UsuarioAtual.NOME.trimmed() + QStringLiteral(",  ") + UsuarioAtual.FUNCAO.trimmed() +
                           QStringLiteral(", cadastro ") + UsuarioAtual.CADASTRO.trimmed(),
                       {40, 9.5, kLargura - 80, 4}, FontSpec(8), Align::Center));
    f.height = 14;
    QuickRep4 = l;
    // Each month's amount to collect, in the order of the rows and across
    // the years: with the previous negative balance compensated, the
    // carried amount joins every month whatever its sign, and a negative
    // final amount is what the next month carries (zeroing only changes
    // what prints).
    const bool compensa = OpcResParcial.CompensaSdoNegativo != 0;
    const bool zeraSaldos = OpcResParcial.ZeraSaldosNegativos != 0;
    const bool zeraFinal = OpcResParcial.ZeraArecolherNegativo != 0;
    fb::Decimal carregado = kZero;
    auto linhas = relatorios::LinhasComColunas(
        dados,
        {QStringLiteral("A_RECOLHER_IMPRESSO"), QStringLiteral("A_RECOLHER_POSITIVO"),
         QStringLiteral("SALDO_NEG_ANTERIOR"), QStringLiteral("A_RECOLHER_FINAL"),
         QStringLiteral("A_RECOLHER_FINAL_POSITIVO")},
        [&](const report::Row& r) {
            fb::Decimal v;
            const bool tem = quantia(r, QStringLiteral("A_RECOLHER_2"), v);
            const bool usaCarregado = compensa && negativo(carregado);
            const fb::Decimal final = usaCarregado ? report::AddExact(v, carregado) : v;
            std::vector<fb::Value> novos{
                tem ? valor(negativo(v) && zeraSaldos ? kZero : v) : fb::Value(),
                positivo(v),
                usaCarregado ? valor(carregado) : fb::Value(),
                valor(negativo(final) && zeraFinal ? kZero : final),
                positivo(final),
            };
            carregado = negativo(final) ? final : kZero;
            return novos;
        });
    relatorios::Visualiza(QuickRep4, *linhas, 41);
}

void TFrRelatorios3::ImprimeResumoAnualAntTotal(fb::Query* dados, TBaseOpcRelAnt opcoes) {
    ZeraTotais();
    OpcResTotal = opcoes;
    report::Layout l;
    l.name = QStringLiteral("Resumo anual - antecipação total");
    cabecalhoResumo(l, 31, false);
    // The summary of the total anticipation carries no negative balance from
    // month to month (nothing compensates it), so the report has no column
    // for one: every column below is one the summary query returns.
    const std::vector<ColunaAnt> cols = lado({
        coluna(QStringLiteral("Ano"), QStringLiteral("ANO"), -1, Regra::Simples),
        coluna(QStringLiteral("Mês"), QStringLiteral("MES"), -1, Regra::Simples),
        coluna(QStringLiteral("Calculada"), QStringLiteral("ANTOT_CALCULADA"), 0),
        coluna(QStringLiteral("Retida Fonte"), QStringLiteral("ICMS_RETIDO"), 1),
        coluna(QStringLiteral("Pago"), QStringLiteral("VALOR_PRINC"), 2),
        coluna(QStringLiteral("Vlr. Devido"), QStringLiteral("VALOR_A_RECOLHER"), 3),
        coluna(QStringLiteral("Devido Cmp."), QStringLiteral("A_RECOLHER_COMP"), 4),
        coluna(QStringLiteral("Denúncia Expont."), QStringLiteral("VLR_DEN_EXP"), 5),
        coluna(QStringLiteral("Auto e Not.Fisc."), QStringLiteral("VLR_AI_NF"), 6),
        coluna(QStringLiteral("A Recolher 1"), QStringLiteral("A_RECOLHER_2"), 7),
        coluna(QStringLiteral("Outros Abatimentos"), QStringLiteral("VLR_RED_OUTROS"), 8),
        coluna(QStringLiteral("A Recolher 2"), QStringLiteral("A_RECOLHER_3"), 9),
        coluna(QStringLiteral("A Recolher 3"), QStringLiteral("A_RECOLHER_3_FINAL"), 11),
        coluna(QStringLiteral("Observ."), QStringLiteral("OBSERVACAO"), 12),
    });
    relatorios::antecipacao::MontaColunasAnt(l, cols, {QStringLiteral("A"), QStringLiteral("B")}, 0,
                                             FontSpec(7, true), FontSpec(7), 4);
    l.columnHeader.add(report::Line({0, 8.5}, {kLargura, 8.5}));
    l.columnHeader.height = 9;
    totais(l, cols);
    l.groups.push_back(grupoAno(cols, QStringLiteral("ANO "), FontSpec(8), QStringLiteral("TOTAIS DE "), FontSpec(7)));
    // The running report totals on every page.
    report::Band& f = l.pageFooter;
    f.add(report::Text(QStringLiteral("TOTAIS RELAT"), {0, 0.5, 24, 4}, FontSpec(6, true)));
    relatorios::antecipacao::LinhaTotais(f, cols, QStringLiteral("B"), 0.5, FontSpec(7, true));
    f.add(report::PageNumber(QStringLiteral("pagina %1"), {0, 5, 30, 4}, FontSpec(7), Align::Left));
    f.height = 9.5;
    QuickRep5 = l;
    // The last amount to collect, zero when negative if the options say so;
    // the observation is always zero.
    const bool zera = OpcResTotal.ZeraArecolherNegativo != 0;
    auto linhas = relatorios::LinhasComColunas(
        dados, {QStringLiteral("A_RECOLHER_3_FINAL"), QStringLiteral("OBSERVACAO")}, [zera](const report::Row& r) {
            fb::Decimal v;
            quantia(r, QStringLiteral("A_RECOLHER_3"), v);
            return std::vector<fb::Value>{valor(negativo(v) && zera ? kZero : v), valor(kZero)};
        });
    relatorios::Visualiza(QuickRep5, *linhas, 31);
}
