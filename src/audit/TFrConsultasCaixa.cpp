// The two cash printouts of the audit query window: the cash movement day by
// day with its running balance and a verdict at the end of every month, and
// the monthly cash summary that adds up the revenue omitted by the months
// closing with a credit balance. Either prints the dataset it is given,
// whichever window it comes from.
//
// The running totals are worked out from the rows' exact values in one pass
// at the start of every generation of the pages, beginning from zero, and
// reach the bands as computed columns of each row: the same rows always give
// the same pages. An empty receipt or payment counts as zero and prints
// empty; a value that is not a number stops the report naming its column and
// row.

#include "audit/TFrConsultas.h"

#include "reports/RelatoriosComum.h"

#include <functional>

using report::Align;
using report::FontSpec;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

constexpr double kLargura = 190;  // A4 portrait inside 10 mm margins

bool Positivo(fb::Decimal d) { return d.value > 0; }
bool Negativo(fb::Decimal d) { return d.value < 0; }
fb::Decimal Menos(fb::Decimal d) { return fb::Decimal{-d.value, d.scale}; }

// The value of the column as an amount; empty and null give zero.
fb::Decimal Quantia(const report::Row& r, const char* coluna) {
    fb::Decimal d{0, -2};
    const QString c = QString::fromLatin1(coluna);
    if (!report::AmountOf(r.value(c), c, r.number(), d)) return fb::Decimal{0, -2};
    return d;
}

// The rows of the dataset with the running columns that passo gives for
// each row in order; passo is made anew (with the window's totals set back
// to zero) at every generation.
class LinhasComTotais : public report::RowSource {
public:
    using Passo = std::function<std::vector<fb::Value>(const report::Row&)>;
    LinhasComTotais(fb::Query* dados, QStringList novas, std::function<Passo()> novoPasso)
        : dados_(dados), novas_(std::move(novas)), novoPasso_(std::move(novoPasso)) {}
    std::vector<report::Row> rows() override {
        const Passo passo = novoPasso_();
        return relatorios::LinhasComColunas(dados_, novas_, passo)->rows();
    }

private:
    fb::Query* dados_;
    QStringList novas_;
    std::function<Passo()> novoPasso_;
};

// The page header of both printouts: the emblem, the state's and its
// finance secretariat's names, the company with its establishment's CNPJ and
// state registration, and the title centred below.
void CabecalhoCaixa(report::Layout& l, const QString& titulo) {
    report::Band& b = l.pageHeader;
    const QImage brasao = relatorios::Brasao();
    if (!brasao.isNull()) b.add(report::Image(brasao, {0, 0, 16, 16}, true, S("brasão")));
    b.add(report::Text(relatorios::LinhaGoverno(), {20, 0, kLargura - 20, 5}, FontSpec(10, true)));
    b.add(report::Text(relatorios::LinhaSecretaria(), {20, 5, kLargura - 20, 5}, FontSpec(10, true)));
    b.add(report::Handler([](const report::PrintContext&) { return relatorios::NomeEmpresaServico(); },
                          {20, 10.5, kLargura - 20, 4.5}, FontSpec(9, true)));
    b.add(report::Handler([](const report::PrintContext&) { return S("CNPJ: ") + relatorios::CnpjEstabServico(); },
                          {20, 15, 70, 4.5}, FontSpec(9)));
    b.add(report::Handler(
        [](const report::PrintContext&) { return S("Inscrição Estadual: ") + relatorios::InscricaoEstabServico(); },
        {95, 15, 95, 4.5}, FontSpec(9)));
    b.add(report::Text(titulo, {0, 21, kLargura, 6}, FontSpec(12, true), Align::Center));
    b.height = 28;
    l.pageFooter.add(report::Line({0, 0.5}, {kLargura, 0.5}));
    l.pageFooter.add(report::PageNumber(S("Página %1"), {kLargura - 40, 1.5, 40, 4}, FontSpec(7)));
    l.pageFooter.height = 6;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda, largura;
    bool valor;
};

void Colunas(report::Layout& l, std::initializer_list<Coluna> colunas) {
    const FontSpec titulo(8, true), dado(8);
    for (const Coluna& c : colunas) {
        const Align a = c.valor ? Align::Right : Align::Left;
        l.columnHeader.add(report::Text(S(c.titulo), {c.esquerda, 0.5, c.largura, 4}, titulo, a));
        report::Element e = report::Field(QString::fromLatin1(c.campo), {c.esquerda, 0.5, c.largura, 4}, dado, a);
        if (c.valor) e.format = relatorios::FormatoValor();
        l.detail.add(std::move(e));
    }
    l.columnHeader.add(report::Line({0, 5}, {kLargura, 5}));
    l.columnHeader.height = 5.5;
    l.detail.height = 4.5;
}

QString ValorDaLinha(const report::PrintContext& c, const char* coluna) {
    fb::Decimal d{0, -2};
    const QString n = QString::fromLatin1(coluna);
    return report::AmountOf(c.value(n), n, c.row().number(), d) ? relatorios::FormataValorExato(d) : QString();
}

}  // namespace

void TFrConsultas::ImprimeCaixa(fb::Query* dados) {
    ZeraTotaisImpressao();
    report::Layout l;
    l.name = S("MOVIMENTO APURADO DO CAIXA");
    CabecalhoCaixa(l, l.name);
    Colunas(l, {{"DATA", "DATA", 0, 18, false},
                {"HISTÓRICO", "HIST", 19, 66, false},
                {"RECEBIMENTO", "RECEBIMENTO", 86, 26, true},
                {"PAGAMENTO", "PAGAMENTO", 113, 26, true},
                {"SALDO", "SALDO_CAIXA", 140, 26, true},
                {"ORIG. lanc/reg", "ORIG_LANC", 168, 22, false}});
    // The origin's kind and its record's key under one heading.
    l.detail.elements.back().handler = [](const report::PrintContext& c) {
        return c.text(S("ORIG_LANC")) + QLatin1Char(' ') + c.text(S("ORIG_REG"));
    };
    // A month is a year and a month: January of two years are two groups.
    report::Group mes;
    mes.key = [](const report::PrintContext& c) { return c.text(S("ANO")) + QLatin1Char('/') + c.text(S("MES")); };
    report::Band& f = mes.footer;
    f.add(report::Line({0, 0.3}, {kLargura, 0.3}));
    f.add(report::Text(S("TOTAIS DO MES"), {19, 0.8, 66, 4}, FontSpec(8, true)));
    f.add(report::Handler([](const report::PrintContext& c) { return ValorDaLinha(c, "RECEBIMENTOS_MES"); },
                          {86, 0.8, 26, 4}, FontSpec(8, true), Align::Right));
    f.add(report::Handler([](const report::PrintContext& c) { return ValorDaLinha(c, "PAGAMENTOS_MES"); },
                          {113, 0.8, 26, 4}, FontSpec(8, true), Align::Right));
    f.add(report::Handler(
        [](const report::PrintContext& c) {
            fb::Decimal saldo{0, -2};
            report::AmountOf(c.value(S("SALDO_CAIXA")), S("SALDO_CAIXA"), c.row().number(), saldo);
            return (Positivo(saldo) ? S("Saldo transportado para o mes seguinte: ")
                                    : S("Omissão de saídas detectado por SALDO CREDOR DE CAIXA neste mes: ")) +
                   relatorios::FormataValorExato(saldo);
        },
        {0, 5.3, kLargura, 4.5}, FontSpec(9, true), Align::Center));
    f.height = 11;
    l.groups.push_back(std::move(mes));

    LinhasComTotais linhas(
        dados, {S("SALDO_CAIXA"), S("RECEBIMENTOS_MES"), S("PAGAMENTOS_MES")}, [this]() -> LinhasComTotais::Passo {
            ZeraTotaisImpressao();
            auto mesAnterior = std::make_shared<QString>();
            auto primeira = std::make_shared<bool>(true);
            return [this, mesAnterior, primeira](const report::Row& r) {
                TotaisCaixa& t = TotaisImpressao;
                const QString chave = r.text(S("ANO")) + QLatin1Char('/') + r.text(S("MES"));
                if (!*primeira && chave != *mesAnterior) {
                    // The month footer has printed: its totals start again,
                    // and a balance that is not positive restarts at zero.
                    t.RecebimentosMes = t.PagamentosMes = fb::Decimal{0, -2};
                    if (!Positivo(t.Saldo)) t.Saldo = fb::Decimal{0, -2};
                }
                *primeira = false;
                *mesAnterior = chave;
                const fb::Decimal recebimento = Quantia(r, "RECEBIMENTO");
                const fb::Decimal pagamento = Quantia(r, "PAGAMENTO");
                t.RecebimentosMes = report::AddExact(t.RecebimentosMes, recebimento);
                t.Saldo = report::AddExact(t.Saldo, recebimento);
                t.PagamentosMes = report::AddExact(t.PagamentosMes, pagamento);
                t.Saldo = report::AddExact(t.Saldo, Menos(pagamento));
                return std::vector<fb::Value>{fb::Value(t.Saldo), fb::Value(t.RecebimentosMes),
                                              fb::Value(t.PagamentosMes)};
            };
        });
    relatorios::Visualiza(l, linhas);
}

void TFrConsultas::ImprimeResumoCaixa(fb::Query* dados) {
    ZeraTotaisImpressao();
    report::Layout l;
    l.name = S("RESUMO APURAÇÃO SALDO DO CAIXA");
    CabecalhoCaixa(l, l.name);
    Colunas(l, {{"ANO", "ANO", 0, 14, false},
                {"MES", "MES", 15, 10, false},
                {"SALDO ANTERIOR", "SALDO_ANTERIOR", 26, 31, true},
                {"RECEBIMENTO", "RECEBIMENTOS", 58, 32, true},
                {"PAGAMENTO", "TOTENTRADAS", 91, 32, true},
                {"SALDO MES", "DIFERENCA", 124, 32, true},
                {"SALDO ANO", "SALDO_ANO", 157, 33, true}});
    l.summary.add(report::Handler(
        [](const report::PrintContext& c) {
            fb::Decimal omitida{0, -2};
            report::AmountOf(c.value(S("RECEITA_OMITIDA")), S("RECEITA_OMITIDA"), c.row().number(), omitida);
            if (!Positivo(omitida)) return QString();
            return S("Total das RECEITAS OMITIDAS com base nos saldos credores mensais do CAIXA: ") +
                   relatorios::FormataValorExato(omitida);
        },
        {0, 2, kLargura, 5}, FontSpec(9, true), Align::Center));
    l.summary.height = 8;

    LinhasComTotais linhas(
        dados, {S("SALDO_ANTERIOR"), S("SALDO_ANO"), S("RECEITA_OMITIDA")}, [this]() -> LinhasComTotais::Passo {
            ZeraTotaisImpressao();
            return [this](const report::Row& r) {
                TotaisCaixa& t = TotaisImpressao;
                // The balance the row starts from is what the last row left.
                t.SaldoAnterior = t.SaldoAno;
                t.SaldoAno = report::AddExact(t.SaldoAno, Quantia(r, "RECEBIMENTOS"));
                t.SaldoAno = report::AddExact(t.SaldoAno, Menos(Quantia(r, "TOTENTRADAS")));
                // DIFERENCA only prints; a value that is no number stops.
                Quantia(r, "DIFERENCA");
                std::vector<fb::Value> v{fb::Value(t.SaldoAnterior), fb::Value(t.SaldoAno), fb::Value()};
                // The line shows a negative balance; the next starts from zero.
                if (Negativo(t.SaldoAno)) {
                    t.ReceitaOmitida = report::AddExact(t.ReceitaOmitida, Menos(t.SaldoAno));
                    t.SaldoAno = fb::Decimal{0, -2};
                }
                v[2] = fb::Value(t.ReceitaOmitida);
                return v;
            };
        });
    relatorios::Visualiza(l, linhas);
}
