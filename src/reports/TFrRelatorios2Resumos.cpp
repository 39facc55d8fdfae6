// The monthly anticipation summaries of the second report window: the
// partial one (report 41) prints the display list of its statement, each
// year's months with the year's subtotal, then the grand total, every year
// starting a page of its own; the total one (report 31) prints the months of
// its statement, every year starting a page of its own, and sums each page
// in its footer.
//
// Rules these layouts keep: the list is read, never rebuilt or changed; the
// title and the signature are those of the report's own number whatever
// number the caller passes.

#include "reports/TFrRelatorios2.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/TListaResAntParc.h"
#include "db/query/TListaResAntTotal.h"
#include "db/query/Tdmarquivosapl.h"
#include "reports/AntecipacaoComum.h"
#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"

using report::Align;
using report::FontSpec;
namespace ant = relatorios::antecipacao;

namespace {

const FontSpec kTitulo(5.5, true);
const FontSpec kDados(6.5);

// Which rows start a page: a row whose year differs from the year of the
// rows printed before it, once that year is known (a year 0 is no year yet).
std::vector<int> PaginasPorAno(const std::vector<int>& anos) {
    std::vector<int> paginas;
    int atual = 0, pagina = 0;
    for (int ano : anos) {
        if (atual == 0) {
            atual = ano;
        } else if (ano != atual) {
            ++pagina;
            atual = ano;
        }
        paginas.push_back(pagina);
    }
    return paginas;
}

// A year group that only starts a new page: its key is the page the row
// belongs to.
report::Group QuebraPorAno() {
    report::Group g;
    g.column = QStringLiteral("PAGINA");
    g.header.enabled = true;
    g.header.newPageBefore = true;
    return g;
}

void Cabecalho(report::Layout& l, double w, const QString& titulo, const QString& ano, const QString& subtitulo) {
    report::Band& h = l.pageHeader;
    relatorios::CabecalhoPadrao(h, 0, 140);
    ant::BlocoContribuinteAnt(h, w - 130, 0, 130, true);
    h.add(report::Text(QStringLiteral(" ") + ano, {0, 24, 70, 5}, FontSpec(8, true)));
    h.add(report::Text(titulo, {70, 24, w - 140, 5}, FontSpec(10, true), Align::Center));
    h.add(report::Text(ano + QStringLiteral(" "), {w - 70, 23, 70, 6}, FontSpec(14, true), Align::Right));
    h.add(report::Text(subtitulo, {70, 29.5, w - 140, 4}, FontSpec(8, true), Align::Center));
    h.height = 34;
}

fb::Value Valor(fb::Decimal d) { return ant::ValorDe(d); }

}  // namespace

void TFrRelatorios2::ImprimeResumoAntParcialAno(const TListaResAntParc& lista, const QString& ano, int /*numero*/) {
    ListaResParcImpressa = &lista;
    report::Layout l;
    l.name = QStringLiteral("Resumo mensal da antecipação parcial");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();

    QString subtitulo;
    if (lista.Quantidade() == 0) subtitulo = QStringLiteral("NÃO OCORREU SUJEIÇÃO À ANTECIPAÇÃO PARCIAL NO ANO");
    else if (lista.TituloCompensa >= 0) subtitulo = Geralbrevanton::TextoCompensacao(lista.TituloCompensa);
    Cabecalho(l, w, ListaRelatorios.TituloRelatorio(41), ano, subtitulo);

    const QStringList titulos = {
        QStringLiteral("ANTECIP. CALCULADA"), QStringLiteral("LIMITE  MENSAL"),   QStringLiteral("ANTECIP. DEVIDA"),
        QStringLiteral("REDUÇÃO %"),          QStringLiteral("ANTECIP. DEVIDA 1"), QStringLiteral("VALOR PAGO"),
        QStringLiteral("ANTECIP. DEVIDA 2"),  QStringLiteral("Denunc.Exp."),      QStringLiteral("AI´s ou NF´s"),
        QStringLiteral("ANTECIP. DEVIDA 3"),  QStringLiteral("SDO. NEG. ANTERIOR"), QStringLiteral("ANTECIP. DEVIDA 4"),
        QStringLiteral("OUTRAS RED (1)"),     QStringLiteral("VALOR A RECOLHER"),
    };
    std::vector<relatorios::antecipacao::ColunaAnt> colunas = {
        {QStringLiteral("ANO"), QStringLiteral("ANO"), 0, 9, Align::Center},
        {QStringLiteral("MES"), QStringLiteral("MES"), 10, 7, Align::Center},
    };
    const double passo = (w - 18) / titulos.size();
    QStringList nomes = {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("PAGINA")};
    for (int i = 0; i < titulos.size(); ++i) {
        const QString campo = QStringLiteral("V%1").arg(i);
        nomes << campo;
        colunas.push_back({titulos[i], campo, 18 + i * passo, passo - 1, Align::Right, ant::Regra::Formata});
    }
    l.columnHeader.add(report::Text(QStringLiteral("ANTEC. JÁ COBRADAS"),
                                    {colunas[9].esquerda, 0, colunas[10].esquerda + passo - 1 - colunas[9].esquerda, 3},
                                    kTitulo, Align::Center));
    ant::MontaColunasAnt(l, colunas, {}, 3, kTitulo, kDados, 3.6);
    l.columnHeader.height = 9;
    l.columnHeader.add(report::Line({0, 9}, {w, 9}));
    l.groups = {QuebraPorAno()};

    // Every display row prints: months, year subtotals (month 90) and the
    // grand total (9999/99).
    const std::vector<TItemResAntParc>& itens = lista.ListaExibicao;
    std::vector<int> anos;
    for (const TItemResAntParc& it : itens) anos.push_back(it.Ano);
    const std::vector<int> paginas = PaginasPorAno(anos);
    std::vector<std::vector<fb::Value>> linhas;
    for (size_t k = 0; k < itens.size(); ++k) {
        const TItemResAntParc& it = itens[k];
        linhas.push_back({fb::Value(fb::Value::Storage(int64_t(it.Ano))),
                          fb::Value(fb::Value::Storage(Rotinasgerais::IntComZeros(it.Mes, 2))),
                          fb::Value(fb::Value::Storage(int64_t(paginas[k]))), Valor(it.AntDevida),
                          Valor(it.LimiteMensal), Valor(it.AntDevida2), Valor(it.PercentReduc), Valor(it.AntRecolher),
                          Valor(it.ValorPrinc), Valor(it.Arecolher2), Valor(it.VlrDenExp), Valor(it.VlrAiNf),
                          Valor(it.Arecolher3), Valor(it.SdoAntNeg), Valor(it.Arecolher4), Valor(it.VlrRedOutros),
                          Valor(it.Arecolher5)});
    }

    // The closing block, once after the last row: the footnote of "(1)",
    // the auditor line and the signature of report 41.
    report::Element assinatura = report::Image(QImage(), {0, 0, 0, 0}, true, QStringLiteral("assinatura"));
    if (!dmarquivosapl) throw relatorios::ErroRelatorio("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    dmarquivosapl->ObtemAssinaturaPadrao(QStringLiteral("41"), assinatura);
    report::Band& s = l.summary;
    s.add(report::Line({0, 0.3}, {w, 0.3}));
    s.add(report::Text(QStringLiteral("(1) Vide relatório de outras reduções de antecipações parciais"), {0, 1, 200, 3.5},
                       FontSpec(7)));
    assinatura.rect.translate(0, 5);
    s.add(assinatura);
    const double y = std::max(5.0, assinatura.rect.bottom() + 0.5);
    s.add(report::Text(relatorios::LinhaAuditor(), {0, y, w, 3.5}, FontSpec(7, true), Align::Center));
    s.height = y + 4;

    ZeraTotais();
    QuickRep4 = l;
    auto fonte = report::ListSource(nomes, std::move(linhas));
    relatorios::Visualiza(QuickRep4, *fonte, 41);
}

void TFrRelatorios2::ImprimeResumoAntTotalAno(const TListaResAntTotal& lista, const QString& ano, int /*numero*/) {
    ListaResTotalImpressa = &lista;
    report::Layout l;
    l.name = QStringLiteral("Resumo mensal da antecipação total");
    l.page.orientation = report::Orientation::Landscape;
    const double w = l.page.content().width();

    // The grand total closes every walked list, so a list of one row had no
    // month subject to total anticipation.
    QString subtitulo;
    if (lista.Quantidade() <= 1) subtitulo = QStringLiteral("NÃO OCORREU SUJEIÇÃO À ANTECIPAÇÃO TRIBUTÁRIA TOTAL NO ANO");
    else if (!lista.SuprimeTituloCompensa) subtitulo = Geralbrevanton::TextoCompensacao(lista.TituloCompensa);
    Cabecalho(l, w, ListaRelatorios.TituloRelatorio(31), ano, subtitulo);

    // Money columns with the index of the totals each one feeds (-1: none).
    struct Dinheiro {
        QString titulo;
        int indice;
    };
    const Dinheiro dinheiro[] = {
        {QStringLiteral("ANTECIPAÇÃO CALCULADA"), 0}, {QStringLiteral("ANTECIPAÇÃO RETIDA"), 1},
        {QStringLiteral("VALOR DEVIDO 1"), 2},        {QStringLiteral("VALOR PAGO"), 3},
        {QStringLiteral("VALOR DEVIDO 2"), 4},        {QStringLiteral("AI´s ou NF´s"), 5},
        {QStringLiteral("Denunc.Exp."), 6},           {QStringLiteral("VALOR DEVIDO 3"), 7},
        {QStringLiteral("Valor Outros Abat."), 8},    {QStringLiteral("VALOR DEVIDO 4"), 9},
        {QStringLiteral("SDO. NEG. ANTERIOR"), -1},   {QStringLiteral("VALOR DEVIDO 5"), 10},
    };
    const int nDinheiro = int(std::size(dinheiro));
    std::vector<ant::ColunaAnt> colunas = {
        {QStringLiteral("ANO"), QStringLiteral("ANO"), 0, 10, Align::Center},
        {QStringLiteral("MES"), QStringLiteral("MES"), 11, 8, Align::Center},
    };
    // The footer's row captions sit under the year and month.
    const double inicio = 27;
    const double passo = (w - inicio) / nDinheiro;
    QStringList nomes = {QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("PAGINA")};
    for (int i = 0; i < nDinheiro; ++i) {
        const QString campo = QStringLiteral("V%1").arg(i);
        nomes << campo;
        ant::ColunaAnt c{dinheiro[i].titulo, campo, inicio + i * passo, passo - 1, Align::Right,
                         dinheiro[i].indice < 0 ? ant::Regra::Formata : ant::Regra::Soma};
        c.indice = dinheiro[i].indice;
        colunas.push_back(c);
    }
    const ant::ColunaAnt& aiNf = colunas[2 + 5];
    const ant::ColunaAnt& denuncias = colunas[2 + 6];
    l.columnHeader.add(report::Text(QStringLiteral("ANTEC. JÁ COBRADAS"),
                                    {aiNf.esquerda, 0, denuncias.esquerda + denuncias.largura - aiNf.esquerda, 3},
                                    kTitulo, Align::Center));
    // Both footer rows add up the rows of their own page.
    const QStringList conjuntos = {QStringLiteral("C"), QStringLiteral("D")};
    ant::MontaColunasAnt(l, colunas, conjuntos, 3, kTitulo, kDados, 3.6);
    for (const QString& c : conjuntos) ant::DeclaraTotais(l, colunas, c, report::Scope::Page);
    l.columnHeader.height = 9;
    l.columnHeader.add(report::Line({0, 9}, {w, 9}));
    l.groups = {QuebraPorAno()};

    // The month rows; the grand total (year 0) is not printed and adds
    // nothing.
    std::vector<const TItemResAntTotal*> meses;
    for (const TItemResAntTotal& it : lista.Itens)
        if (it.Ano != 0) meses.push_back(&it);
    std::vector<int> anos;
    for (const TItemResAntTotal* it : meses) anos.push_back(it->Ano);
    const std::vector<int> paginas = PaginasPorAno(anos);
    const bool comSaldoAnterior = lista.CompensaSdoNegativo != 0;
    std::vector<std::vector<fb::Value>> linhas;
    for (size_t k = 0; k < meses.size(); ++k) {
        const TItemResAntTotal& it = *meses[k];
        linhas.push_back({fb::Value(fb::Value::Storage(int64_t(it.Ano))),
                          fb::Value(fb::Value::Storage(Rotinasgerais::IntComZeros(it.Mes, 2))),
                          fb::Value(fb::Value::Storage(int64_t(paginas[k]))), Valor(it.AntCalculada),
                          Valor(it.IcmsRetido), Valor(it.VlrDevido1), Valor(it.ValorPrinc), Valor(it.VlrDevido2),
                          Valor(it.VlrAiNf), Valor(it.VlrDenExp), Valor(it.VlrDevido3), Valor(it.VlrRedOutros),
                          Valor(it.Arecolher4), comSaldoAnterior ? Valor(it.SdoNegAnter) : fb::Value(),
                          Valor(it.Arecolher5)});
    }

    // Page footer on every page: the page's sums twice, the auditor line
    // and the signature of report 31.
    report::Element assinatura = report::Image(QImage(), {0, 0, 0, 0}, true, QStringLiteral("assinatura"));
    relatorios::AssinaturaPadrao(31, assinatura);
    report::Band& r = l.pageFooter;
    const FontSpec kTotais(6.5, true);
    r.add(report::Line({0, 0.3}, {w, 0.3}));
    r.add(report::Text(QStringLiteral("total do ano"), {0, 1, inicio - 1, 3.5}, kTotais));
    ant::LinhaTotais(r, colunas, QStringLiteral("C"), 1, kTotais);
    r.add(report::Text(QStringLiteral("SUT-TOTAL do período"), {0, 5, inicio - 1, 3.5}, kTotais));
    ant::LinhaTotais(r, colunas, QStringLiteral("D"), 5, kTotais);
    assinatura.rect.translate(0, 9.5);
    r.add(assinatura);
    const double y = std::max(9.5, assinatura.rect.bottom() + 0.5);
    r.add(report::Text(relatorios::LinhaAuditor(), {0, y, w, 3.5}, FontSpec(7, true), Align::Center));
    r.height = y + 4;

    ZeraTotais();
    QuickRep3 = l;
    auto fonte = report::ListSource(nomes, std::move(linhas));
    relatorios::Visualiza(QuickRep3, *fonte, 31);
}
