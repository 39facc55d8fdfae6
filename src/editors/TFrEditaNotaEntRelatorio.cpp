// The note list's printout and text export of the entry-note editor.
//
// The printout groups the listed notes by year and month of the confirmed
// entry date (a month alone would join January of two years) with the
// month's totals, the year's totals up to the month and the running totals
// in every page footer; amounts are summed exactly and an empty amount prints
// empty and counts nothing.

#include "editors/TFrEditaNotaEnt.h"

#include "common/Rotinasgerais.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "records/TInfServico.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"

using relatorios::Coluna;
using report::Align;
using report::FontSpec;

namespace {

constexpr double kLargura = 277;  // A4 landscape inside the margins, mm

}  // namespace

namespace editanotaent {

// The layout of the note-list printout.
report::Layout LayoutListaNotas() {
    report::Layout l;
    l.name = QStringLiteral("Notas fiscais de entradas");
    l.page.orientation = report::Orientation::Landscape;
    report::Band& h = l.pageHeader;
    h.add(report::Text(QStringLiteral("AUDITORIA FISCAL"), {0, 0, 130, 5}, FontSpec(11, true)));
    h.add(report::Text(QStringLiteral("RELATÓRIO DE NOTAS FISCAIS DE ENTRADAS"), {0, 6, 130, 5}, FontSpec(11, true)));
    const auto linha = [&h](double topo, const QString& rotulo, std::function<QString()> valor) {
        h.add(report::Handler([rotulo, valor](const report::PrintContext&) { return rotulo + QLatin1Char(' ') + valor(); },
                              {140, topo, kLargura - 140, 4}, FontSpec(8)));
    };
    linha(0, QStringLiteral("CONTRIBUINTE:"), [] { return relatorios::NomeEmpresaServico(); });
    linha(4.5, QStringLiteral("ENDEREÇO:"), [] { return servico.TextoEnderecoEstab(); });
    linha(9, QStringLiteral("CNPJ:"), [] { return relatorios::CnpjEstabServico(); });
    linha(13.5, QStringLiteral("INSCRIÇÃO:"), [] { return relatorios::InscricaoEstabServico(); });
    h.height = 19;

    // Group captions over the column headings, and the columns. The widths
    // hold the longest values at 7 points: a 44-digit access key (60.4 mm),
    // a formatted CNPJ (22.1 mm), a date (12.4 mm), an amount of
    // 999.999.999,99 (17.2 mm); the supplier's name takes what is left.
    report::Band& c = l.columnHeader;
    c.add(report::Text(QStringLiteral("Fornecedor"), {20, 0, 99, 4}, FontSpec(8, true), Align::Center));
    c.add(report::Text(QStringLiteral("Nota Fiscal"), {120, 0, 39, 4}, FontSpec(8, true), Align::Center));
    const std::vector<Coluna> cols = {
        {QStringLiteral("Data de Entrada"), QStringLiteral("DATAENT_CONFIRM"), 0, 19},
        {QStringLiteral("Nome"), QStringLiteral("NOME"), 20, 66},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 87, 25},
        {QStringLiteral("UF"), QStringLiteral("UF"), 113, 6},
        {QStringLiteral("Emissão"), QStringLiteral("DATAEMISSAO"), 120, 15},
        {QStringLiteral("Série"), QStringLiteral("SERIE"), 136, 8},
        {QStringLiteral("Número"), QStringLiteral("NUMERO"), 145, 14, Align::Right},
        {QStringLiteral("Valor Total"), QStringLiteral("VLRTOTNOTA"), 160, 27, Align::Right, true,
         {QStringLiteral("VALOR_MES"), QStringLiteral("VALOR_ANO"), QStringLiteral("VALOR_TRANSPORTE")}},
        {QStringLiteral("ICMS destacado"), QStringLiteral("TOTICMS"), 188, 25, Align::Right, true,
         {QStringLiteral("ICMS_MES"), QStringLiteral("ICMS_ANO"), QStringLiteral("ICMS_TRANSPORTE")}},
        {QStringLiteral("Chave identificadora"), QStringLiteral("CHAVE_NFE"), 214, 63},
    };
    relatorios::MontaColunas(l, cols, FontSpec(7, true), FontSpec(7), 8, 4);
    for (report::Element& e : c.elements)
        if (e.rect.top() == 0 && e.kind == report::Element::Kind::Text && e.text != QLatin1String("Fornecedor") &&
            e.text != QLatin1String("Nota Fiscal"))
            e.rect.moveTop(4), e.rect.setHeight(4);
    for (double x : {19.5, 119.5, 159.5, 187.5, 213.5}) c.add(report::Line({x, 0}, {x, 8}));
    // The supplier's number as a CPF or a CNPJ of 14 digits, whatever
    // zeros the column holds.
    for (report::Element& e : l.detail.elements)
        if (e.kind == report::Element::Kind::Field && e.column == QLatin1String("CNPJ"))
            e.handler = [](const report::PrintContext& p) {
                return Rotinasgerais::FormataCnpjCpf(p.text(QStringLiteral("CNPJ")));
            };
    l.addTotal(QStringLiteral("VALOR_ANO"), report::Scope::Group, 0);
    l.addTotal(QStringLiteral("ICMS_ANO"), report::Scope::Group, 0);
    l.addTotal(QStringLiteral("VALOR_MES"), report::Scope::Group, 1);
    l.addTotal(QStringLiteral("ICMS_MES"), report::Scope::Group, 1);
    l.addTotal(QStringLiteral("VALOR_TRANSPORTE"), report::Scope::Report);
    l.addTotal(QStringLiteral("ICMS_TRANSPORTE"), report::Scope::Report);

    const auto total = [](const QString& nome, double esquerda, double topo, double largura) {
        report::Element e = report::Total(nome, {esquerda, topo, largura, 4}, FontSpec(7, true));
        e.format = relatorios::FormatoValor();
        return e;
    };
    // The year: it starts again with the first month of a new year.
    report::Group ano;
    ano.column = QStringLiteral("ANO");
    l.groups.push_back(ano);
    // The month of that year.
    report::Group mes;
    mes.key = [](const report::PrintContext& p) { return p.text(QStringLiteral("ANO")) + QLatin1Char('/') + p.text(QStringLiteral("MES")); };
    report::Band& m = mes.footer;
    m.add(report::Line({0, 0.2}, {kLargura, 0.2}));
    m.add(report::Text(QStringLiteral("Totais do mês"), {120, 0.5, 39, 4}, FontSpec(7, true)));
    m.add(total(QStringLiteral("VALOR_MES"), 160, 0.5, 27));
    m.add(total(QStringLiteral("ICMS_MES"), 188, 0.5, 25));
    m.add(report::Text(QStringLiteral("TOTAIS DO ANO"), {120, 5, 39, 4}, FontSpec(7, true)));
    m.add(total(QStringLiteral("VALOR_ANO"), 160, 5, 27));
    m.add(total(QStringLiteral("ICMS_ANO"), 188, 5, 25));
    m.height = 10;
    l.groups.push_back(mes);

    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.2}, {kLargura, 0.2}));
    f.add(report::Text(QStringLiteral("Totais / Transporte do relatório"), {96, 0.5, 63, 4}, FontSpec(7, true)));
    f.add(total(QStringLiteral("VALOR_TRANSPORTE"), 160, 0.5, 27));
    f.add(total(QStringLiteral("ICMS_TRANSPORTE"), 188, 0.5, 25));
    f.add(report::PageNumber(QStringLiteral("Página %1"), {kLargura - 30, 5, 30, 4}, FontSpec(7)));
    f.height = 10;
    return l;
}

}  // namespace editanotaent

void TFrEditaNotaEnt::ZeraTotaisRelatorio() {
    ValorMes = ValorAno = IcmsMes = IcmsAno = ValorTransporte = IcmsTransporte = 0;
}

void TFrEditaNotaEnt::Button26Click() {
    ZeraTotaisRelatorio();
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    if (q && q->Active()) {
        q->First();
        AnoRelatorio = q->Eof() ? QString() : q->FieldByName(QStringLiteral("ANO")).AsString().trimmed();
    }
    const report::Layout l = editanotaent::LayoutListaNotas();
    relatorios::Visualiza(l, q);
}

void TFrEditaNotaEnt::Button25Click() {
    Tdmarquivos& dm = editanotaent::Dm();
    const QString pasta = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = QStringLiteral("NotasEnt.txt");
    dm.SaveDialog1.Filter = QStringLiteral("arquivos textos (*.txt);;todos os arquivos(*.*) (*.*)");
    if (!dm.SaveDialog1.Execute()) return;
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    if (!q || !q->Active()) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    Rotinasgerais::ExportaDataSetTxt(dm.SaveDialog1.FileName, *q, false);
}
