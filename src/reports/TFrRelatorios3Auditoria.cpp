// The audit reports of the third report window: the registers of other
// deductions of anticipation. They share the window's page header (the
// administration block at the left, the company block at the right, the
// catalogue title and the year at the far right) and its amount rule: an
// amount prints "#,###,###,###,##0.00" and adds into the report's totals;
// an empty or null amount adds nothing and prints empty.

#include "reports/TFrRelatorios3.h"

#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "reports/RelatoriosComum.h"
#include "reports/TListRelatorios.h"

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
