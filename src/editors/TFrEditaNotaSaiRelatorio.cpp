// The note list printed, exported as text and its notes shown: the report of
// output notes with monthly and yearly totals, the ";"-separated export, the
// stored XML file, the imported NF-e and the record of the selected note.
//
// The report's totals are the report layer's own: the month's restart after
// each month, "TOTAIS DO ANO:" after each year, the page footer carries the
// report's running total. An empty amount prints empty and adds nothing.

#include "editors/TFrEditaNotaSai.h"

#include "records/Geralbrevanton.h"
#include "registers/TFrCadProdComum.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "report/Layout.h"
#include "reports/RelatoriosComum.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QVBoxLayout>

using cadprod::Dm;
using cadprod::LinhaAtual;
using report::Align;
using report::FontSpec;

void TFrEditaNotaSai::ConstroiRelatorio() {
    auto* l = cadprod::Pagina(PageControl1, TabSheet5, "TabSheet5", QStringLiteral("Relatório"));
    l->addWidget(new QLabel(QStringLiteral("RELATÓRIO DE NOTAS FISCAIS DE SAÍDAS"), TabSheet5));
    l->addStretch(1);
}

// Builds the layout without reading any data: fields, handlers and the group keys look columns up
// by name when the report runs. The query shown must therefore give DATAEMISSAO, NOME, CNPJ,
// END_UF, NUMEROINI, NUMEROFIM, VLRTOTNOTA, TOTICMS, CHAVE_NFE, ANO and MES.
report::Layout LayoutNotasSaidas() {
    report::Layout l;
    l.name = QStringLiteral("Notas fiscais de saídas");
    l.page.orientation = report::Orientation::Landscape;
    // Taken after the orientation is set, so that it measures the landscape page. Frames and the
    // footer rule follow w, but the columns are fixed and end at 206 + 71 = 277.
    const double w = l.page.content().width();

    report::Band& h = l.pageHeader;
    h.add(report::Text(QStringLiteral("AUDITORIA FISCAL"), {0, 0, 120, 6}, FontSpec(12, true)));
    h.add(report::Text(QStringLiteral("RELATÓRIO DE NOTAS FISCAIS DE SAÍDAS"), {0, 7, 120, 6}, FontSpec(12, true)));
    const struct {
        const char* rotulo;
        QString (*valor)();
    } servicoLinhas[] = {{"CONTRIBUINTE:", relatorios::NomeEmpresaServico},
                         {"ENDEREÇO:", relatorios::EnderecoEstabServico},
                         {"CNPJ:", relatorios::CnpjEstabServico},
                         {"INSCRIÇÃO:", relatorios::InscricaoEstabServico}};
    double y = 0;
    for (const auto& s : servicoLinhas) {
        h.add(report::Text(QString::fromUtf8(s.rotulo), {130, y, 28, 4.5}, FontSpec(8), Align::Right));
        // The handler runs when the report prints, after this function has returned, so it keeps
        // its own copy of the function pointer; a reference to s would outlive the local table.
        const auto valor = s.valor;
        h.add(report::Handler([valor](const report::PrintContext&) { return valor(); }, {160, y, w - 160, 4.5},
                              FontSpec(8, true)));
        // The four lines start at 0, 4.6, 9.2 and 13.8, and the last ends at 18.3, inside the
        // band's height of 20; a fifth would end at 22.9.
        y += 4.6;
    }
    h.height = 20;

    // The column header: the group captions over their sub-captions, boxed,
    // with rules between the groups.
    report::Band& c = l.columnHeader;
    const double alto = 9;
    c.add(report::Frame({0, 0, w, alto}));
    c.add(report::Text(QStringLiteral("DESTINATÁRIO"), {18, 0.3, 89, 4}, FontSpec(7, true), Align::Center));
    c.add(report::Text(QStringLiteral("Nota Fiscal"), {107, 0.3, 49, 4}, FontSpec(7, true), Align::Center));
    // Each rule stands at the left edge of a column in the table below, so moving a column means
    // moving its rule, caption and detail field together.
    for (double x : {18.0, 107.0, 156.0, 182.0, 206.0}) c.add(report::Line({x, 0}, {x, alto}));
    c.add(report::Line({18, 4.5}, {156, 4.5}));
    c.height = alto;
    const struct {
        const char* titulo;
        double esquerda, largura;
        Align alinhamento;
        double topo;
    } titulos[] = {{"Data de Entrada", 0, 18, Align::Center, 2.5},     {"Nome", 18, 55, Align::Left, 4.8},
                   {"CNPJ", 73, 27, Align::Left, 4.8},                  {"UF", 100, 7, Align::Center, 4.8},
                   {"Emissão", 107, 18, Align::Center, 4.8},            {"Série", 125, 9, Align::Center, 4.8},
                   {"Número", 134, 22, Align::Center, 4.8},             {"Valor Total", 156, 25, Align::Right, 2.5},
                   {"ICMS destacado", 182, 23, Align::Right, 2.5},      {"Chave identificadora", 206, 71, Align::Left, 2.5}};
    // Captions are inset by 0.5 on both sides: "Nome", 55 wide at 18, prints from 18.5 to 72.5,
    // the span of its detail field.
    for (const auto& t : titulos)
        c.add(report::Text(QString::fromUtf8(t.titulo), {t.esquerda + 0.5, t.topo, t.largura - 1, 4}, FontSpec(7, true),
                           t.alinhamento));

    // The detail row, boxed.
    report::Band& d = l.detail;
    d.height = 4.5;
    d.add(report::Frame({0, 0, w, 4.5}, 0.1));
    const FontSpec dados(7);
    d.add(report::Field(QStringLiteral("DATAEMISSAO"), {0.5, 0.3, 17, 4}, dados, Align::Center));
    d.add(report::Field(QStringLiteral("NOME"), {18.5, 0.3, 54, 4}, dados));
    d.add(report::Field(QStringLiteral("CNPJ"), {73.5, 0.3, 26, 4}, dados));
    d.add(report::Field(QStringLiteral("END_UF"), {100.5, 0.3, 6, 4}, dados, Align::Center));
    d.add(report::Field(QStringLiteral("DATAEMISSAO"), {107.5, 0.3, 17, 4}, dados, Align::Center));
    // Output notes carry no series: the column stays blank.
    d.add(report::Handler(
        [](const report::PrintContext& p) {
            // A record can cover a range of numbers: 10 and 12 print as "10 a 12", while a null or
            // empty NUMEROFIM leaves "10" alone.
            const QString fim = p.text(QStringLiteral("NUMEROFIM"));
            return p.text(QStringLiteral("NUMEROINI")) + (p.value(QStringLiteral("NUMEROFIM")).isNull() || fim.isEmpty()
                                                               ? QString()
                                                               : QStringLiteral(" a ") + fim);
        },
        {134.5, 0.3, 21, 4}, dados, Align::Center));
    report::Element valor = report::Field(QStringLiteral("VLRTOTNOTA"), {156.5, 0.3, 24.5, 4}, dados, Align::Right);
    valor.format = relatorios::FormatoValor();
    // One amount feeds three totals, matched by name with those added below: a first month with
    // notes of 100 and 50 brings the month, the year and the report to 150 each.
    valor.sumInto = {QStringLiteral("MES_VALOR"), QStringLiteral("ANO_VALOR"), QStringLiteral("REL_VALOR")};
    d.add(valor);
    report::Element icms = report::Field(QStringLiteral("TOTICMS"), {182.5, 0.3, 23, 4}, dados, Align::Right);
    icms.format = relatorios::FormatoValor();
    icms.sumInto = {QStringLiteral("MES_ICMS"), QStringLiteral("ANO_ICMS"), QStringLiteral("REL_ICMS")};
    d.add(icms);
    d.add(report::Field(QStringLiteral("CHAVE_NFE"), {206.5, 0.3, 70, 4}, FontSpec(6.5)));

    // Groups: the year outside, the month inside; the month's footer shows
    // the month and the year so far.
    l.addTotal(QStringLiteral("ANO_VALOR"), report::Scope::Group, 0);
    l.addTotal(QStringLiteral("ANO_ICMS"), report::Scope::Group, 0);
    l.addTotal(QStringLiteral("MES_VALOR"), report::Scope::Group, 1);
    l.addTotal(QStringLiteral("MES_ICMS"), report::Scope::Group, 1);
    l.addTotal(QStringLiteral("REL_VALOR"), report::Scope::Report);
    l.addTotal(QStringLiteral("REL_ICMS"), report::Scope::Report);
    report::Group ano;
    ano.column = QStringLiteral("ANO");
    l.groups.push_back(ano);
    report::Group mes;
    // The year is part of the key, so that March of one year followed by March of the next still
    // starts a new month. Nothing here sorts: the query must give a month's rows together, or its
    // totals come out in pieces.
    mes.key = [](const report::PrintContext& p) {
        return p.text(QStringLiteral("ANO")) + QLatin1Char('/') + p.text(QStringLiteral("MES"));
    };
    // Shared by the month and page footers. Callers pass the x and width of the detail field, such
    // as 156.5 and 24.5 for the value, so that totals line up under their amounts.
    const auto total = [](const QString& nome, double x, double largura, double topo) {
        report::Element e = report::Total(nome, {x, topo, largura, 4.2}, FontSpec(7, true));
        e.format = relatorios::FormatoValor();
        return e;
    };
    mes.footer.add(report::Text(QStringLiteral("Totais do mês:"), {107, 0.5, 49, 4.2}, FontSpec(7, true), Align::Right));
    mes.footer.add(total(QStringLiteral("MES_VALOR"), 156.5, 24.5, 0.5));
    mes.footer.add(total(QStringLiteral("MES_ICMS"), 182.5, 23, 0.5));
    // The year group has no footer of its own, so its totals print here as a second line, from 5
    // to 9.2 in a band 10 high.
    mes.footer.add(report::Text(QStringLiteral("TOTAIS DO ANO:"), {107, 5, 49, 4.2}, FontSpec(7, true), Align::Right));
    mes.footer.add(total(QStringLiteral("ANO_VALOR"), 156.5, 24.5, 5));
    mes.footer.add(total(QStringLiteral("ANO_ICMS"), 182.5, 23, 5));
    mes.footer.height = 10;
    l.groups.push_back(mes);

    report::Band& f = l.pageFooter;
    f.add(report::Line({0, 0.3}, {w, 0.3}));
    f.add(report::PageNumber(QStringLiteral("Página %1"), {0, 1, 40, 4.2}, FontSpec(7), Align::Left));
    f.add(report::Text(QStringLiteral("Totais / Transporte do relatório"), {107, 1, 49, 4.2}, FontSpec(7, true),
                       Align::Right));
    f.add(total(QStringLiteral("REL_VALOR"), 156.5, 24.5, 1));
    f.add(total(QStringLiteral("REL_ICMS"), 182.5, 23, 1));
    f.height = 6;
    return l;
}

void TFrEditaNotaSai::Button24Click() {
    // The data source is tested before the query is asked for, and a closed query counts as no
    // list. An open query without rows passes this test.
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    if (!q || !q->Active()) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    // The cursor stands where the user left it in the grid; the report is handed the query at its
    // first row.
    q->First();
    relatorios::Visualiza(LayoutNotasSaidas(), q);
}

void TFrEditaNotaSai::Button25Click() {
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    if (!q || !q->Active()) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    const QString pasta = Rotinasgerais::PastaExportaTxt();
    // Made before the dialog opens on it, so the folder stays even when the user cancels.
    QDir().mkpath(pasta);
    // This is the data module's own dialog, taken by reference: what is set here stays on it, so
    // folder, name and filter are set again on each click.
    ui::FileDialog& dlg = Dm().SaveDialog1;
    dlg.InitialDir = pasta;
    dlg.FileName = QDir(pasta).filePath(QStringLiteral("NotasDeSaidas.txt"));
    dlg.Filter = QStringLiteral("arquivos textos (*.txt);;todos os arquivos(*.*)");
    if (!dlg.Execute()) return;
    Rotinasgerais::ExportaDataSetTxt(dlg.FileName, *q, false);
}

void TFrEditaNotaSai::Button22Click() {
    const QString chave = cadprod::Campo(DBGrid1, "CHAVE_NFE").trimmed();
    if (chave.isEmpty()) {
        ui::ShowMessage(QStringLiteral("ESTA não é uma NFe importada pois a chave é vazia)"));
        return;
    }
    Dm().ExibeArqXmlNfePelaChave(chave);
}

void TFrEditaNotaSai::Button23Click() {
    const QString codigo = cadprod::Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const TInfCadNotaSai nota = Dm().Aud_ObtemCadNotaSai(codigo);
    // A note that could not be read and one whose import code is 0 get the same message, and
    // neither reaches the viewer.
    if (!nota.Ok() || nota.IMPXML_CODIGONFE == 0) {
        ui::ShowMessage(QStringLiteral("esta nota não veio de uma NFe importada"));
        return;
    }
    // Lives until the method returns, which keeps the store open while the viewer reads it; an
    // unnamed temporary would be destroyed before the call.
    const Tdmarquivos::ArmazemXmlAberto armazem;
    ExibeNfeFbTxt2().ExecuteImportacaoNota(QString::number(nota.IMPXML_CODIMPORTA), QString::number(nota.IMPXML_CODIGONFE),
                                           nota.CHAVE_NFE);
}

// Without a selected row or a readable record the click does nothing, where Button23Click shows a
// message.
void TFrEditaNotaSai::Button31Click() {
    const QString codigo = cadprod::Campo(DBGrid1, "CODIGO");
    if (codigo.isEmpty()) return;
    const TInfCadNotaSai nota = Dm().Aud_ObtemCadNotaSai(codigo);
    if (nota.Ok()) nota.MostraDados();
}
