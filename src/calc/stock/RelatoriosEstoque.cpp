#include "calc/stock/RelatoriosEstoque.h"

#include "app/Rotinasgerais.h"
#include "calc/stock/TCalcOmissaoEstq.h"
#include "records/TInfUsuario.h"
#include "reports/RelatoriosComum.h"

#include <algorithm>
#include <vector>

namespace relatestoque {

namespace {

using report::Align;
using report::FontSpec;

const QString kTotais[] = {QStringLiteral("QTE_INI"), QStringLiteral("QTE_ENT"), QStringLiteral("QTE_SAI"),
                           QStringLiteral("QTE_FIM"), QStringLiteral("VLR_INI"), QStringLiteral("VLR_ENT"),
                           QStringLiteral("VLR_CUSTO"), QStringLiteral("VLR_FIM"), QStringLiteral("VLR_FAT")};

double Total(const report::PrintContext& p, int i) { return p.total(kTotais[i]).toDouble(); }

QString Valor(double v) { return Rotinasgerais::FormataValor(v); }

}  // namespace

ColunasMovimento ColunasMovimentoProdutos() {
    return {QStringLiteral("CODPRODSERV"),  QStringLiteral("DATA"),         QStringLiteral("QTE_INICIAL"),
            QStringLiteral("QTE_ENTRADAS"), QStringLiteral("QTE_SAIDAS"),   QStringLiteral("QTE_FINAL"),
            QStringLiteral("VLR_INICIAL"),  QStringLiteral("VLR_ENTRADAS"), QStringLiteral("VLR_SAIDAS_CUSTO"),
            QStringLiteral("VLR_FINAL")};
}

ColunasMovimento ColunasItensSubSubGrupo() {
    return {QStringLiteral("COD_SUBGRUPO"), QStringLiteral("DATA"),    QStringLiteral("QTE_INI"),
            QStringLiteral("QTE_ENT"),      QStringLiteral("QTE_SAI"), QStringLiteral("QTE_FIM"),
            QStringLiteral("VLR_INI"),      QStringLiteral("VLR_ENT"), QStringLiteral("VLR_CUSTO_SAI"),
            QStringLiteral("VLR_FIM")};
}

QString TextoFechamentoGrupo(double qteIni, double qteEnt, double qteSai, double qteFim, double vlrIni,
                             double vlrEnt) {
    const double saldo = qteIni + qteEnt - qteSai;
    TCalcOmissaoEstq c(saldo, qteFim);
    c.Calcula(qteIni, qteEnt, vlrIni, vlrEnt);
    return QStringLiteral("Saldo Apurado: ") + Valor(saldo) + QStringLiteral("    Diferença no Saldo: ") +
           Valor(saldo - qteFim) + QStringLiteral("    Custo médio: ") + Valor(c.CustoMedio) +
           QStringLiteral("    Omissão Saídas: ") + Valor(c.VlrOmisSaidas) +
           QStringLiteral("    Omis.Entradas, merc. em estoque: ") + Valor(c.VlrOmisEntEstoque) +
           QStringLiteral("    Omis.Entradas, merc. saiu: ") + Valor(c.VlrOmisEntSaiu);
}

report::Layout LayoutMovimento(const ColunasMovimento& c) {
    report::Layout l;
    l.name = QStringLiteral("QuickRep3");
    l.page.paper = report::Paper::A4;
    l.page.orientation = report::Orientation::Landscape;
    l.page.top = l.page.bottom = 5;
    l.page.left = l.page.right = 10;
    const double largura = l.page.content().width();
    const FontSpec dados(8), titulo(8, true);

    const double y = relatorios::CabecalhoPadrao(l.pageHeader, 0, largura);
    // The taxpayer's lines stand at the right of the administration's.
    const size_t antes = l.pageHeader.elements.size();
    const double contribuinte = relatorios::BlocoContribuinte(l.pageHeader, 0, false);
    for (size_t i = antes; i < l.pageHeader.elements.size(); ++i)
        l.pageHeader.elements[i].rect.translate(largura - 100, 0);
    l.pageHeader.height = std::max(y, contribuinte) + 2;

    struct Col {
        QString titulo, campo;
        double x, w;
        bool valor;
        int total;  // -1 none
    };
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
    l.columnHeader.add(report::Text(QStringLiteral("QUANTIDADES"), QRectF(18, 0, 64, 4), titulo, Align::Center));
    l.columnHeader.add(report::Text(QStringLiteral("VALORES"), QRectF(84, 0, 82, 4), titulo, Align::Center));
    for (const Col& k : cols) {
        l.columnHeader.add(report::Text(k.titulo, QRectF(k.x, 4, k.w, 4), titulo,
                                        k.total >= 0 ? Align::Right : Align::Left));
        report::Element f = report::Field(k.campo, QRectF(k.x, 0, k.w, 4), dados, k.total >= 0 ? Align::Right : Align::Left);
        if (k.total >= 0) f.sumInto = {kTotais[k.total]};
        if (k.valor) f.format = relatorios::FormatoValor();
        l.detail.add(f);
    }
    l.columnHeader.height = 9;
    l.detail.height = 4;
    for (const QString& t : kTotais) l.addTotal(t, report::Scope::Group, 0);

    report::Group g;
    g.column = c.grupo;
    g.header.add(report::Field(c.grupo, QRectF(0, 1, 24, 4), titulo));
    g.header.add(report::Field(QStringLiteral("DESCRICAO"), QRectF(26, 1, 140, 4), titulo));
    g.header.add(report::Field(QStringLiteral("UNIDADE"), QRectF(168, 1, 20, 4), titulo));
    g.header.height = 6;
    for (const Col& k : cols) {
        if (k.total < 0) continue;
        report::Element t = report::Total(kTotais[k.total], QRectF(k.x, 1, k.w, 4), titulo, Align::Right);
        t.format = relatorios::FormatoValor();
        g.footer.add(t);
    }
    g.footer.add(report::Handler(
        [](const report::PrintContext& p) {
            return TextoFechamentoGrupo(Total(p, 0), Total(p, 1), Total(p, 2), Total(p, 3), Total(p, 4), Total(p, 5));
        },
        QRectF(0, 6, largura, 4), titulo));
    g.footer.height = 12;
    l.groups.push_back(std::move(g));

    l.pageFooter.add(report::Handler(
        [](const report::PrintContext&) {
            return UsuarioAtual.NOME + QStringLiteral("     ") + UsuarioAtual.FUNCAO + QStringLiteral(" cadastro ") +
                   UsuarioAtual.CODIGO;
        },
        QRectF(0, 1, largura, 4), dados, Align::Center));
    l.pageFooter.height = 6;
    return l;
}

}  // namespace relatestoque
