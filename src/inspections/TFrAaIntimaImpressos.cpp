// The printouts of an intimation: the intimation and the collection,
// return and delivery terms on one layout (title and text changing), and
// the index of annexes, whose footer has no taxpayer's signature block.
//
// The heading carries the lines and the emblem of the [TERMOS] settings and
// the current office's two texts, read when the report prints. The
// identification and the reviewed text print once, at the top of the first
// page, and the text box grows with its text; the items follow, one line
// each in the items grid's order, over as many pages as they need. Nothing
// is cut.

#include "inspections/TFrAaIntima.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "report/Generator.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QPlainTextEdit>

#include <cmath>

using report::Align;
using report::FontSpec;

namespace aaintima {

QString NumeroItem(const QString& codigo) {
    bool ok = false;
    const double n = codigo.trimmed().toDouble(&ok);
    return Rotinasfirebird::IntComZeros(ok ? int64_t(std::trunc(n)) : 0, 3);
}

}  // namespace aaintima

namespace {

// A caption over its value, in a frame.
void Caixa(report::Band& b, const QString& rotulo, const QString& valor, double x, double y, double largura) {
    b.add(report::Frame({x, y, largura, 10}));
    b.add(report::Text(rotulo, {x + 1, y + 0.5, largura - 2, 3.5}, FontSpec(8)));
    b.add(report::Text(valor, {x + 1, y + 4.5, largura - 2, 5}, FontSpec(10, true)));
}

// A bar with its caption centred.
void Barra(report::Band& b, const QString& texto, double y, double largura) {
    b.add(report::Frame({0, y, largura, 5}));
    b.add(report::Text(texto, {0, y + 0.5, largura, 4}, FontSpec(9, true), Align::Center));
}

}  // namespace

void TFrAaIntima::Imprime(const QString& nome, const QString& titulo, const QString& texto, bool blocoContribuinte) {
    const fb::Query* q = DBGrid1->DataSet();
    if (!q || !q->Active() || q->IsEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia"));
        return;
    }
    const auto campo = [q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString(); };
    const relatorios::CabecalhoTermos cab = relatorios::LeCabecalhoTermos();

    report::Layout l;
    l.name = nome;
    const double largura = l.page.content().width();

    // Heading, on every page: the emblem, the five institution lines, the title.
    report::Band& h = l.pageHeader;
    double esquerda = 2;
    if (!cab.emblema.isNull()) {
        h.add(report::Image(cab.emblema, {1, 1, 24, 26}, true, QStringLiteral("emblema")));
        esquerda = 27;
    }
    for (int i = 0; i < 3; ++i)
        h.add(report::Text(cab.linhas.value(i), {esquerda, 1 + i * 5.0, largura - esquerda, 5}, FontSpec(10)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.QUZ_ABREV; },
                          {esquerda, 16, largura - esquerda, 5}, FontSpec(10)));
    h.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.REPART_INTIMA; },
                          {esquerda, 21, largura - esquerda, 5}, FontSpec(10)));
    h.add(report::Text(titulo, {0, 28, largura, 7}, FontSpec(14, true), Align::Center));
    h.add(report::Frame({0, 0, largura, 36}));
    h.height = 37;

    // Identification and text, once.
    report::Band& t = l.title;
    Barra(t, QStringLiteral("IDENTIFICAÇÃO DO CONTRIBUINTE"), 0, largura);
    Caixa(t, QStringLiteral("Nome"), campo("NOME"), 0, 6, largura);
    Caixa(t, QStringLiteral("Inscrição Estadual"), campo("INSCRICAO"), 0, 17, 45);
    Caixa(t, QStringLiteral("CNPJ"), campo("CNPJ"), 45, 17, 50);
    Caixa(t, QStringLiteral("Município"), campo("MUNICIPIO"), 95, 17, 75);
    Caixa(t, QStringLiteral("UF"), campo("UF"), 170, 17, largura - 170);
    Caixa(t, QStringLiteral("Enderêço"), campo("ENDERECO"), 0, 28, largura);
    report::Element corpo = report::Text(texto, {4, 41, 182, 5}, FontSpec(10));
    corpo.wrap = true;
    t.add(corpo);
    t.height = 48;

    // One line per item.
    report::Band& d = l.detail;
    d.add(report::Handler([](const report::PrintContext& c) { return aaintima::NumeroItem(c.text(QStringLiteral("CODIGO"))); },
                          {0, 0.5, 15, 5}, FontSpec(8)));
    report::Element item = report::Handler(
        [](const report::PrintContext& c) {
            return c.text(QStringLiteral("ITEM")) + QLatin1Char(' ') + c.text(QStringLiteral("COMPLEMENTO"));
        },
        {15, 0.5, largura - 15, 5}, FontSpec(8));
    item.wrap = true;
    d.add(item);
    d.height = 6;

    // The agents and, but for the index, the taxpayer's signature.
    const auto preposto = [&](const char* nomeCol, const char* cadastroCol) {
        const QString n = campo(nomeCol);
        return std::pair{n, n.isEmpty() ? QString() : campo(cadastroCol)};
    };
    const auto [nome1, cadastro1] = preposto("PREPOSTONOME1", "PREPOSTOMATRI1");
    const auto [nome2, cadastro2] = preposto("PREPOSTONOME2", "PREPOSTOMATRI2");
    report::Band& f = l.pageFooter;
    Barra(f, QStringLiteral("IDENTIFICAÇÃO DOS PREPOSTOS FISCAIS"), 0, largura);
    f.add(report::Text(QStringLiteral("Nome"), {2, 6, 100, 4}, FontSpec(8)));
    f.add(report::Text(QStringLiteral("Cadastro"), {105, 6, 30, 4}, FontSpec(8)));
    f.add(report::Text(QStringLiteral("Assinatura"), {138, 6, 50, 4}, FontSpec(8)));
    f.add(report::Text(nome1, {2, 11, 100, 5}, FontSpec(10, true)));
    f.add(report::Text(cadastro1, {105, 11, 30, 5}, FontSpec(10, true)));
    f.add(report::Line({0, 17}, {largura, 17}));
    f.add(report::Text(nome2, {2, 19, 100, 5}, FontSpec(10, true)));
    f.add(report::Text(cadastro2, {105, 19, 30, 5}, FontSpec(10, true)));
    f.add(report::Line({0, 25}, {largura, 25}));
    f.height = 30;
    if (blocoContribuinte) {
        Barra(f, QStringLiteral("ASSINATURA DO CONTRIBUINTE"), 28, largura);
        const char* const campos[] = {"Nome:", "Cargo:", "Data:", "Hora:", "Assinatura:"};
        for (int i = 0; i < 5; ++i)
            f.add(report::Text(QString::fromLatin1(campos[i]), {2 + (i % 2) * 95.0, 35 + (i / 2) * 6.0, 90, 5},
                               FontSpec(9)));
        f.height = 53;
    }
    relatorios::Visualiza(l, DBGrid2->DataSet());
}

void TFrAaIntima::ImprimeIntimacao() {
    Imprime(QStringLiteral("intimacao"), QStringLiteral("TERMO DE INTIMAÇÃO"), Memo1->toPlainText(), true);
}
void TFrAaIntima::ImprimeTermoArrecadacao() {
    Imprime(QStringLiteral("arrecadacao"), QStringLiteral("TERMO DE ARRECADAÇÃO"), Memo2->toPlainText(), true);
}
void TFrAaIntima::ImprimeTermoDevolucao() {
    Imprime(QStringLiteral("devolucao"), QStringLiteral("TERMO DE DEVOLUÇÃO"), Memo3->toPlainText(), true);
}
void TFrAaIntima::ImprimeTermoEntrega() {
    Imprime(QStringLiteral("entrega"), QStringLiteral("TERMO DE ENTREGA"), Memo4->toPlainText(), true);
}
void TFrAaIntima::ImprimeIndiceAnexos() {
    Imprime(QStringLiteral("indice_anexos"), QStringLiteral("INDICE DE ANEXOS AO AUTO/NOTIFICAÇÃO"), Memo5->toPlainText(),
            false);
}

void TFrAaIntima::BitBtn14Click() { ImprimeIntimacao(); }
void TFrAaIntima::BitBtn16Click() { ImprimeTermoArrecadacao(); }
void TFrAaIntima::BitBtn18Click() { ImprimeTermoDevolucao(); }
void TFrAaIntima::BitBtn20Click() { ImprimeTermoEntrega(); }
void TFrAaIntima::BitBtn33Click() { ImprimeIndiceAnexos(); }
