// The collection and return terms of the collected documents of a fiscal
// action: one layout, the title and the sentence above the list changing.
//
// The heading (the [TERMOS] lines and emblem, the title, the taxpayer's
// identification), the sentence and the footer (the first listed row's
// preposto, the taxpayer's acknowledgement) print on every page; one line
// per collected row follows, in the list's order, its band growing with a
// long line. The taxpayer is the current action's, found as its data page
// finds it.

#include "inspections/TFrAcoesFiscais.h"

#include "fb/Query.h"
#include "records/TInfCadContrib.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"

using report::Align;
using report::FontSpec;

namespace {

// A caption over its value, in a frame.
void Caixa(report::Band& b, const QString& rotulo, const QString& valor, double x, double y, double largura) {
    // The frame is 10 high: the caption sits at the top in small type and the value below it in
    // bold, both inset by 1 at each side. An empty value leaves a blank box, which is how the
    // fields for signature, date and hour are made.
    b.add(report::Frame({x, y, largura, 10}));
    b.add(report::Text(rotulo, {x + 1, y + 0.5, largura - 2, 3.5}, FontSpec(8)));
    b.add(report::Text(valor, {x + 1, y + 4.5, largura - 2, 5}, FontSpec(10, true)));
}

// A bar with its caption centred.
void Barra(report::Band& b, const QString& texto, double y, double largura) {
    // The bar is 5 high and starts at the left edge, so boxes placed under it begin at y + 5.
    b.add(report::Frame({0, y, largura, 5}));
    b.add(report::Text(texto, {0, y + 0.5, largura, 4}, FontSpec(9, true), Align::Center));
}

}  // namespace

QString TFrAcoesFiscais::LinhaDocumentoArrecadado(const QString& grupo, const QString& subgrupo, const QString& item,
                                                  const QString& complemento, const QString& obs) {
    // Joins the parts that hold something, so an empty one leaves no stray separator: "LIVROS", a
    // blank subgroup and "Diário" give "LIVROS / Diário". A part made of spaces counts as empty;
    // the others are joined untrimmed.
    QStringList partes;
    for (const QString& p : {grupo, subgrupo, item, complemento, obs})
        if (!p.trimmed().isEmpty()) partes << p;
    return partes.join(QStringLiteral(" / "));
}

void TFrAcoesFiscais::ImprimeTermoArrecadacao(const QString& titulo, const QString& frase) {
    fb::Query* dados = DBGrid6->DataSet();
    const relatorios::CabecalhoTermos cab = relatorios::LeCabecalhoTermos();
    const TInfCadContrib& c = AcaoFiscalAtual.Contrib;

    // The preposto of the first listed row.
    QString nomePreposto, cadastroPreposto;
    if (dados && dados->Active() && !dados->IsEmpty()) {
        // Reading the first row moves the cursor of the grid's own query. The row number is kept
        // and restored so that the user's selection does not jump to the top; a number that is not
        // positive is not restored.
        const int linha = dados->RecNo();
        dados->First();
        const fb::Query& primeira = *dados;
        nomePreposto = primeira.FieldByName(QStringLiteral("NOME")).AsString();
        cadastroPreposto = primeira.FieldByName(QStringLiteral("CADASTRO")).AsString();
        if (linha > 0) dados->setRecNo(linha);
    }

    report::Layout l;
    l.name = QStringLiteral("termo_arrecadacao");
    // Positions at the right are worked out from this width, so the last box of each row stretches
    // to the edge of the page's content.
    const double largura = l.page.content().width();

    report::Band& h = l.pageHeader;
    // Left edge of the heading lines: 2 without an emblem, 24 with one, which clears the vertical
    // line drawn at 22.
    double esquerda = 2;
    if (!cab.emblema.isNull()) {
        h.add(report::Image(cab.emblema, {1, 1, 19, 21}, true, QStringLiteral("emblema")));
        h.add(report::Line({22, 0}, {22, 23}));
        esquerda = 24;
    }
    // Five lines of 4.4 starting at 1 end at 23, exactly where the rule below is drawn; a taller
    // line or a sixth would cross it. A missing line prints as blank.
    for (int i = 0; i < 5; ++i)
        h.add(report::Text(cab.linhas.value(i), {esquerda, 1 + i * 4.4, largura - esquerda, 4.4}, FontSpec(9)));
    h.add(report::Line({0, 23}, {largura, 23}));
    h.add(report::Text(titulo, {0, 25, largura, 6}, FontSpec(12, true), Align::Center));
    Barra(h, QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"), 33, largura);
    Caixa(h, QStringLiteral("Nome / Razão Social"), c.Pronto() ? c.NOME : QString(), 0, 39, largura);
    Caixa(h, QStringLiteral("Enderêço"), c.Pronto() ? c.TextoEndereco() : QString(), 0, 49, largura);
    // The last row is split at 45, 95 and 170, each box starting where the one before it ends (45
    // + 50 = 95, 95 + 75 = 170). Changing a width means moving the boxes to its right.
    Caixa(h, QStringLiteral("Inscrição Estadual"), c.Pronto() ? QString::number(c.INSCRICAO) : QString(), 0, 59, 45);
    Caixa(h, QStringLiteral("CNPJ"), c.Pronto() ? c.CNPJ : QString(), 45, 59, 50);
    Caixa(h, QStringLiteral("Município"), c.END_MUNICIPIO, 95, 59, 75);
    Caixa(h, QStringLiteral("UF"), c.END_UF, 170, 59, largura - 170);
    // The outer frame closes just inside the band's height of 70; the last row of boxes ends at
    // 69.
    h.add(report::Frame({0, 0, largura, 69.85}));
    h.height = 70;

    report::Band& s = l.columnHeader;
    report::Element sentenca = report::Text(frase, {2, 2, largura - 4, 5}, FontSpec(10));
    // The sentence is set to wrap, and the fixed band height of 17.2 leaves room for more than one
    // line of it.
    sentenca.wrap = true;
    s.add(sentenca);
    s.add(report::Frame({0, 0, largura, 17.2}));
    s.height = 17.2;

    report::Band& d = l.detail;
    d.add(report::Field(QStringLiteral("CODIGO"), {1, 0.5, 9, 4.5}, FontSpec(7)));
    // The handler is called while printing and reads the fields of the row being printed, so the
    // text cannot be composed beforehand. It captures nothing from this method.
    report::Element linha = report::Handler(
        [](const report::PrintContext& p) {
            return LinhaDocumentoArrecadado(p.text(QStringLiteral("DOC_GRUPO")), p.text(QStringLiteral("DOC_SUBGRUPO")),
                                            p.text(QStringLiteral("DOC_ITEM")), p.text(QStringLiteral("COMPLEMENTO")),
                                            p.text(QStringLiteral("OBS")));
        },
        {11, 0.5, 161, 4.5}, FontSpec(7));
    linha.wrap = true;
    d.add(linha);
    // The side lines are as tall as the band (5.56), so those of successive one-line rows meet and
    // form a continuous border. The three figures have to change together.
    d.add(report::Line({0, 0}, {0, 5.56}));
    d.add(report::Line({largura, 0}, {largura, 5.56}));
    d.height = 5.56;

    report::Band& f = l.pageFooter;
    Barra(f, QStringLiteral("IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"), 0, largura);
    // The preposto was read before the layout was built, so these are fixed texts and do not
    // follow the row being printed.
    Caixa(f, QStringLiteral("Nome"), nomePreposto, 0, 5, 100);
    Caixa(f, QStringLiteral("Cadastro"), cadastroPreposto, 100, 5, 35);
    Caixa(f, QStringLiteral("Assinatura"), QString(), 135, 5, largura - 135);
    // The boxes above end at 15, which leaves a gap of 1 before this bar. Its own boxes start at
    // 21 and 31 and end at 41, within the footer's 41.54.
    Barra(f, QStringLiteral("CIÊNCIA DO CONTRIBUINTE"), 16, largura);
    Caixa(f, QStringLiteral("Nome:"), QString(), 0, 21, 100);
    Caixa(f, QStringLiteral("Cargo:"), QString(), 100, 21, largura - 100);
    Caixa(f, QStringLiteral("Data:"), QString(), 0, 31, 45);
    Caixa(f, QStringLiteral("Hora:"), QString(), 45, 31, 45);
    Caixa(f, QStringLiteral("Assinatura:"), QString(), 90, 31, largura - 90);
    f.height = 41.54;

    relatorios::Visualiza(l, dados);
}

void TFrAcoesFiscais::Button16Click() {
    // Collection and return differ just in the two texts passed; both print the rows then listed
    // in DBGrid6.
    ImprimeTermoArrecadacao(QStringLiteral("TERMO DE ARRECADAÇÃO DE LIVROS E DOCUMENTOS"),
                            QStringLiteral("Na data e hora abaixo indicados, efetuamos a ARRECADAÇÃO dos livros e "
                                           "documentos abaixo relacionados:"));
}

void TFrAcoesFiscais::Button17Click() {
    ImprimeTermoArrecadacao(QStringLiteral("TERMO DE DEVOLUÇÃO DE LIVROS E DOCUMENTOS"),
                            QStringLiteral("Na data e hora abaixo indicados, efetuamos a DEVOLUÇÃO dos livros e "
                                           "documentos abaixo relacionados:"));
}
