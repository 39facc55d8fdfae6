// The inspection window's printouts and exports: the list of processes for
// checking, the inspection term with its intimation, the inspection
// intimation (filled or with the taxpayer's data blank), and the list
// written as a semicolon-separated file.
//
// The heading carries the emblem and the three lines of the [TERMOS]
// settings and the current office's QUZ and MURZA, read when the report
// prints. Values that do not fit wrap and their band grows with them:
// every block whose text can wrap stands in a band of its own, so what
// follows moves down instead of being covered or cut.

#include "inspections/TFrVistorias2.h"

#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "records/TInfOrgao.h"
#include "report/Generator.h"
#include "report/Layout.h"
#include "reports/CabecalhoTermos.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QDateTime>
#include <QDir>

using report::Align;
using report::FontSpec;
using report::PixelsToMm;

namespace vistoria2 {

// The setting is read again at each call, so a changed [TERMOS] entry shows in the next print. The
// default serves both as the fallback handed to ReadString and as the answer when there is no
// IniAplicacao object at all.
QString ReparticaoVistoria() {
    const QString padrao = QStringLiteral("repartição fazendária");
    return IniAplicacao ? IniAplicacao->ReadString(QStringLiteral("TERMOS"), QStringLiteral("REPARTICAO_VISTORIA"), padrao)
                        : padrao;
}

}  // namespace vistoria2

namespace {

// Built at the first call and then shared by reference. Intimacao takes its loop bound from the
// size of this list, so an added or removed entry changes the printed bands and their numbering
// with no other edit. The sixth and seventh entries are each written as two adjacent literals that
// form one string, so a comma between the halves would split the document in two.
const QStringList& Documentos() {
    static const QStringList d = {
        QStringLiteral("Contrato Social ou Requerimento de Empresário constitutivo;"),
        QStringLiteral("Alterações do Contrato Social ou do Requerimento de Empresário constitutivo;"),
        QStringLiteral("Contrato de locação do imóvel relativo ao estabelecimento, com reconhecimento de forma do locador;"),
        QStringLiteral("Comprovante de que o locador é proprietário do imóvel ou detem sua posse;"),
        QStringLiteral("Cpf do(s) sócio(s) ou do empresário "),
        QStringLiteral("Identidade do(s) socio(s) ou do empresário, a mesma identidade constante do Contrato Social ou "
                       "do Requerimento de Empresário;"),
        QStringLiteral("Comprovante de residência do(s) sócio(s) ou do empresário, relativo ao endereço constante da "
                       "última ALTERAÇÃO;"),
    };
    return d;
}

// Joined at each call because the office name in the middle comes from the settings. The text ends
// in a colon since the document bands follow directly below it.
QString ParagrafoIntimacao() {
    return QStringLiteral("Fica a empresa INTIMADA, neste ato, a apresentar no prazo máximo de 24 (vinte e quatro) "
                          "horas a documentação abaixo, na ") +
           vistoria2::ReparticaoVistoria() +
           QStringLiteral(", sob pena de indeferimento do pedido relativo ao processo acima:");
}

// Takes the element by value and hands back the marked copy, so wrapping can be switched on inside
// the add call without a named variable.
report::Element Quebra(report::Element e) {
    e.wrap = true;
    return e;
}

// The institution heading: the emblem (105 x 105 pixels) at the top left,
// the three installation lines and the office's two lines beside it.
double Instituicao(report::Band& b, double largura) {
    // The three heading lines and the emblem are read here, while the layout is built, and are
    // fixed from then on. The two office lines further down are handlers, evaluated when the page
    // prints.
    const relatorios::CabecalhoTermos cab = relatorios::LeCabecalhoTermos();
    const double lado = PixelsToMm(105);
    // Without an emblem only the picture is left out. The texts keep their left offset, so the
    // heading looks the same apart from the empty square.
    if (!cab.emblema.isNull()) b.add(report::Image(cab.emblema, {0, 0, lado, lado}, true, QStringLiteral("emblema")));
    const double x = lado + 2;
    // The list is read with value(i), which gives an empty string past its end, so fewer than
    // three configured lines leave blank rows instead of an index error. The rows start at 0, 5.5
    // and 11 mm, and the office lines continue the same step at 16.5 and 22.
    for (int i = 0; i < 3; ++i)
        b.add(report::Text(cab.linhas.value(i), {x, i * 5.5, largura - x, 5}, FontSpec(12)));
    b.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.QUZ; }, {x, 16.5, largura - x, 5},
                          FontSpec(12)));
    b.add(report::Handler([](const report::PrintContext&) { return OrgaoAtual.MURZA; }, {x, 22, largura - x, 5},
                          FontSpec(12)));
    // The fifth row ends at 22 + 5 = 27 mm, so 27.5 is the least height that holds the texts, and
    // the emblem's side counts when it is larger. The result is the height used: ImprimeTermo
    // makes it the band height, ImprimeIntimacao the offset for what it adds below.
    return std::max(lado, 27.5) + 1;
}

// A band of its own under the previous one (a group header of a constant
// key prints once, before the only row).
report::Band& Bloco(report::Layout& l) {
    // Bands print in the order of these calls, so the sequence of calls in a report is its
    // vertical order. The returned reference points into l.groups. Callers finish filling one band
    // before they ask for the next, and that order should be kept because adding a group may move
    // the stored ones.
    report::Group g;
    g.key = [](const report::PrintContext&) { return QString(); };
    l.groups.push_back(std::move(g));
    return l.groups.back().header;
}

// The values the term and the intimation print, taken from the current row
// of the page-7 dataset before the preview.
struct Valores {
    QString processo, nome, cnpj, inscricao, os, categoria, agente, cargo;
};

// Copies the row into plain strings, so the texts placed in the layout no longer depend on the
// dataset's position. With no usable row the strings stay empty and the form still gets its
// captions.
Valores LeValores(const fb::Query* q, bool emBranco) {
    Valores v;
    if (!q || !q->Active() || q->IsEmpty()) return v;
    const auto c = [q](const char* nome) { return q->FieldByName(QLatin1String(nome)).AsString(); };
    v.agente = c("NOME_DO_SERVIDOR");
    v.cargo = c("CARGO") + QStringLiteral(" CADASTRO ") + c("CADASTRO");
    // The agent's name and post are filled above this line on purpose: the blank form still
    // identifies the agent in the signature box, while the process and taxpayer fields stay empty.
    // Leaving before the joined category also keeps a lone " - " off the blank form.
    if (emBranco) return v;
    v.processo = c("NUMERO_TALPO").trimmed();
    v.nome = c("NOME_CONTRIBUINTE");
    v.cnpj = c("CNPJ");
    v.inscricao = c("INSCRICAO");
    v.os = c("CODIGO");
    v.categoria = c("CATEGORIA_PROCESSO") + QStringLiteral(" - ") + c("TIPO_PROCESSO");
    return v;
}

// One caption (right-aligned, 8 point) and its value (10 point bold) on a
// band of their own; the value wraps.
void LinhaProcesso(report::Layout& l, const QString& rotulo, const QString& valor, double largura,
                   const QString& rotulo2 = QString(), const QString& valor2 = QString()) {
    report::Band& b = Bloco(l);
    // The caption column is 48 mm wide and the value starts 2 mm after it, at 50.
    const double r = 48;
    b.add(report::Text(rotulo, {0, 0.5, r, 4}, FontSpec(8), Align::Right));
    // A null second caption, the default argument, selects the single-pair form, where the value
    // takes the rest of the width. The caption is tested and not the second value, so an empty
    // INSCRIÇÃO ESTADUAL still prints its caption.
    if (rotulo2.isNull()) {
        b.add(Quebra(report::Text(valor, {r + 2, 0, largura - r - 2, 5}, FontSpec(10, true))));
    } else {
        // With two pairs the first value runs from 50 to 105 mm, the second caption from 106 to
        // 146, and the second value from 148 to the right edge. The first value therefore wraps
        // early instead of running into the second caption.
        b.add(Quebra(report::Text(valor, {r + 2, 0, 55, 5}, FontSpec(10, true))));
        b.add(report::Text(rotulo2, {r + 58, 0.5, 40, 4}, FontSpec(8), Align::Right));
        b.add(Quebra(report::Text(valor2, {r + 100, 0, largura - r - 100, 5}, FontSpec(10, true))));
    }
    b.height = 6;
}

void Ficha(report::Layout& l, const Valores& v, double largura) {
    LinhaProcesso(l, QStringLiteral("PROCESSO:"), v.processo, largura);
    LinhaProcesso(l, QStringLiteral("NOME / RAZÃO SOCIAL:"), v.nome, largura);
    LinhaProcesso(l, QStringLiteral("CNPJ:"), v.cnpj, largura, QStringLiteral("INSCRIÇÃO ESTADUAL:"), v.inscricao);
    LinhaProcesso(l, QStringLiteral("ORDEM DE SERVIÇO:"), v.os, largura);
    LinhaProcesso(l, QStringLiteral("CATEGORIA"), v.categoria, largura);
}

// The intimation paragraph and the seven documents, each on a band of its
// own; marcador gives the mark of document i (from 0).
void Intimacao(report::Layout& l, double largura, const std::function<QString(int)>& marcador, int linhasVazias) {
    report::Band& p = Bloco(l);
    p.add(report::Line({0, 1}, {largura, 1}));
    p.add(Quebra(report::Text(ParagrafoIntimacao(), {2, 2, largura - 4, 6}, FontSpec(12))));
    p.height = 9;
    // The mark and the document form one wrapping text, so a long entry continues under its own
    // mark and pushes the next band down.
    for (int i = 0; i < Documentos().size(); ++i) {
        report::Band& d = Bloco(l);
        d.add(Quebra(report::Text(marcador(i) + Documentos().at(i), {4, 0, largura - 8, 5}, FontSpec(10))));
        d.height = 5;
    }
    report::Band& f = Bloco(l);
    // With linhasVazias = 5 the writing lines fall at 6, 12, 18, 24 and 30 mm, the closing rule at
    // 31, and the band is 32 high. With 0 the loop draws nothing, the rule falls at 1 and the
    // height is 2.
    for (int i = 0; i < linhasVazias; ++i) f.add(report::Line({0, 6.0 + i * 6}, {largura, 6.0 + i * 6}));
    f.add(report::Line({0, 6.0 * linhasVazias + 1}, {largura, 6.0 * linhasVazias + 1}));
    f.height = 6.0 * linhasVazias + 2;
}

// The agent's and the taxpayer's boxes, side by side.
void Assinaturas(report::Band& b, const Valores& v, double largura, const QString& rotuloAgente,
                 const QString& rotuloContribuinte, const FontSpec& fonteContribuinte) {
    // Each box is half the width less 1 mm, which leaves a 2 mm gap in the middle. The texts start
    // 2 mm inside their box and are meio - 5 wide, so they also end 2 mm before its right side.
    const double meio = largura / 2;
    b.add(report::Frame({0, 0, meio - 1, 34}));
    b.add(report::Frame({meio + 1, 0, meio - 1, 34}));
    b.add(report::Text(rotuloAgente, {2, 1, meio - 5, 4}, FontSpec(8)));
    // The name starts at 14 mm and the post at 24, so a name that wraps has 10 mm before it
    // reaches the post.
    b.add(Quebra(report::Text(v.agente, {2, 14, meio - 5, 5}, FontSpec(10, true), Align::Center)));
    b.add(Quebra(report::Text(v.cargo, {2, 24, meio - 5, 5}, FontSpec(10, true), Align::Center)));
    const double x = meio + 3;
    b.add(report::Text(rotuloContribuinte, {x, 1, meio - 5, 4}, FontSpec(8)));
    b.add(report::Text(QStringLiteral("Recebí em ___/_____/______, às ____:____ hs"), {x, 7, meio - 5, 5},
                       FontSpec(10, true)));
    b.add(report::Text(QStringLiteral("NOME LEGÍVEL:"), {x, 16, meio - 5, 5}, fonteContribuinte));
    b.add(report::Text(QStringLiteral("ASSINATURA:"), {x, 26, meio - 5, 5}, fonteContribuinte));
    b.height = 35;
}

// Pixels of the list report's columns and their positions in mm.
struct ColunaLista {
    const char* titulo;
    const char* campo;
    int pixels;
    Align alinhamento;
};

// The order here is the printed order from left to right. The widths add up to 690 pixels, and the
// column edges fall at 0, 80, 180, 480, 580, 650 and 690 before conversion to millimetres.
const ColunaLista kColunasLista[] = {
    {"N. TALPO", "NUMERO_TALPO", 80, Align::Left},
    {"N.TALPO editado", "TALPO_FORMAT", 100, Align::Left},
    {"CONTRIBUINTE", "NOME_CONTRIBUINTE", 300, Align::Left},
    {"Inscrição Estad.", "INSCRICAO", 100, Align::Right},
    {"Ord.Serv.", "OS", 70, Align::Center},
    {"Motivo", "COD_SITUACAO", 40, Align::Right},
};

}  // namespace

void TFrVistorias2::Button44Click() {
    // The data source is tested first and the dataset is asked for only when there is one. A null
    // q is tolerated below: formatado becomes false and the layout is still built.
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    report::Layout l;
    l.name = QStringLiteral("QRepCadTalpo1");
    const double largura = l.page.content().width();

    report::Band& h = l.pageHeader;
    h.add(report::Handler(
        [](const report::PrintContext&) { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); },
        {0, 0, 50, 5}, FontSpec(10)));
    h.add(report::Text(QStringLiteral("PROCESSOS TALPO PARA CONFERÊNCIA"), {0, 0, largura, 6}, FontSpec(12, true),
                       Align::Center));
    h.add(report::PageNumber(QStringLiteral("Página %1"), {largura - 40, 0, 40, 5}, FontSpec(10)));
    h.height = 8;

    // Headings and fields of the same widths, a rule before every column.
    // Without "Talpo formatado" the second column has no field and prints
    // empty.
    const bool formatado = q && q->Active() && q->FieldIndex(QStringLiteral("TALPO_FORMAT")) >= 0;
    double x = 0;
    report::Band& c = l.columnHeader;
    report::Band& d = l.detail;
    // One pass fills both the heading and the detail band from the same x and w, which keeps
    // titles, fields and rules aligned. A column changed in the table moves in both bands at once.
    for (const ColunaLista& col : kColunasLista) {
        const double w = PixelsToMm(col.pixels);
        c.add(report::Line({x, 0}, {x, 5}));
        d.add(report::Line({x, 0}, {x, 4.5}));
        // The titles hold accented letters as UTF-8 bytes, hence fromUtf8; the field names are
        // plain ASCII and can go through QLatin1String. Text starts 0.5 mm after the rule and is 1
        // mm narrower than the column, so it touches neither rule.
        c.add(report::Text(QString::fromUtf8(col.titulo), {x + 0.5, 0.5, w - 1, 4}, FontSpec(9, true), col.alinhamento));
        const QString campo = QLatin1String(col.campo);
        if (campo != QLatin1String("TALPO_FORMAT") || formatado)
            d.add(Quebra(report::Field(campo, {x + 0.5, 0.3, w - 1, 4}, FontSpec(9), col.alinhamento)));
        x += w;
    }
    // After the loop x is the full width of the table, so this closes the last column on the right
    // and the next line underlines the whole heading.
    c.add(report::Line({x, 0}, {x, 5}));
    c.add(report::Line({0, 5}, {x, 5}));
    d.add(report::Line({x, 0}, {x, 4.5}));
    c.height = 5.5;
    d.height = 4.5;
    // The count of the rows printed so far.
    l.addTotal(QStringLiteral("qtde"), report::Scope::Report);
    // A field without size that exists only to count: compute yields 1 for each row, sumInto adds
    // it to qtde, and format returns an empty string so nothing is printed. After three rows the
    // total is 3.
    report::Element conta = report::Field(QStringLiteral("NUMERO_TALPO"), {0, 0, 0, 0});
    conta.compute = [](const report::PrintContext&) { return fb::Value(fb::Value::Storage(int64_t(1))); };
    conta.sumInto = {QStringLiteral("qtde")};
    conta.format = [](const fb::Value&) { return QString(); };
    d.add(conta);
    l.pageFooter.add(report::Handler(
        [](const report::PrintContext& ctx) {
            // The total is brought to scale 0 so that its raw value is the whole number of rows.
            // Its scope is the report, so the footer count carries on from page to page: 40 rows
            // on the first page and 35 on the second print 40 and then 75.
            return QStringLiteral("quantidade de registros: ") +
                   QString::number(ctx.total(QStringLiteral("qtde")).rescaled(0).value);
        },
        {0, 1, largura, 5}, FontSpec(9)));
    l.pageFooter.height = 7;
    relatorios::Visualiza(l, q);
}

void TFrVistorias2::ImprimeTermo() {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    const Valores v = LeValores(q, false);
    report::Layout l;
    l.name = QStringLiteral("QuickRep2");
    const double largura = l.page.content().width();
    // Instituicao fills the band and returns the height it needs, so the call and the assignment
    // belong together.
    l.pageHeader.height = Instituicao(l.pageHeader, largura);
    l.columnHeader.add(report::Text(QStringLiteral("TERMO DE VISTORIA E INTIMAÇÃO FISCAL"), {0, 1, largura, 7},
                                    FontSpec(14), Align::Center));
    l.columnHeader.height = 9;
    Ficha(l, v, largura);

    // The inspection: four findings and three lines for remarks, each with
    // a narrow column at the right for the agent's mark.
    report::Band& vis = Bloco(l);
    // The three empty strings are the remark lines. They go through the same loop as the findings,
    // so they get the same rules and mark column but no text.
    const QStringList achados = {
        QStringLiteral("1) O endereço constante no KERVO existe."),
        QStringLiteral("2) O estabelecimento existe no endereço referido"),
        QStringLiteral("3) O imóvel e as instalações são compatíveis com a atividade economica declarada pelo "
                       "contribuinte"),
        QStringLiteral("4) Contato direto com o proprietário / administrador"),
        QString(), QString(), QString(),
    };
    vis.add(report::Text(QStringLiteral("Em atendimento à OS acima, realizamos desta data e hora a vistoria do "
                                        "estabelecimento, constatando o seguinte:"),
                         {1, 2, largura - 2, 5}, FontSpec(9), Align::Center));
    // Seven rows of 6 mm from 8 put the rules at 8, 14 and so on to 44, and fim at 8 + 42 = 50.
    const double topo = 8, passo = 6, marca = largura - 15;
    for (int i = 0; i < achados.size(); ++i) {
        vis.add(report::Line({0, topo + i * passo}, {largura, topo + i * passo}));
        // The text is marca - 4 wide from 2 mm, so it ends 2 mm before the column for the agent's
        // mark.
        vis.add(report::Text(achados.at(i), {2, topo + i * passo + 1, marca - 4, 5}, FontSpec(9)));
    }
    const double fim = topo + achados.size() * passo;
    vis.add(report::Line({marca, topo}, {marca, fim}));
    // The frame runs from 1 to fim, and its lower edge closes the last row, for which the loop
    // draws only the upper rule.
    vis.add(report::Frame({0, 1, largura, fim - 1}));
    vis.height = fim + 2;

    // The term marks the documents with dashes and asks for no writing lines, because its remark
    // rows are already in the inspection block.
    Intimacao(l, largura, [](int) { return QStringLiteral("- "); }, 0);
    Assinaturas(l.detail, v, largura, QStringLiteral("Preposto Fiscal:"), QStringLiteral("Contribuinte:"), FontSpec(8));
    // The footer holds no element; its height only keeps that strip at the foot of the page empty.
    l.pageFooter.height = PixelsToMm(72);
    l.pageFooter.enabled = true;
    relatorios::Visualiza(l, q);
}

void TFrVistorias2::ImprimeIntimacao(bool emBranco) {
    fb::Query* q = DBGrid7->dataSource() ? DBGrid7->DataSet() : nullptr;
    const Valores v = LeValores(q, emBranco);
    report::Layout l;
    l.name = emBranco ? QStringLiteral("QuickRepIntimaVist_branco") : QStringLiteral("QuickRepIntimaVist");
    // The paper has to be chosen before content().width() is read, since all positions below are
    // worked out from that width.
    l.page.paper = report::Paper::Letter;
    const double largura = l.page.content().width();
    report::Band& h = l.pageHeader;
    // Here the heading's height is only a starting point: the framed title takes 9 mm from topo,
    // the caption runs from topo + 11 to topo + 16, and the band ends at topo + 17.
    const double topo = Instituicao(h, largura);
    h.add(report::Frame({0, topo, largura, 9}));
    h.add(report::Text(QStringLiteral("TERMO DE VISTORIA e INTIMAÇÃO FISCAL "), {0, topo + 1, largura, 7}, FontSpec(14),
                       Align::Center));
    h.add(report::Text(QStringLiteral("DADOS DO CONTRIBUINTE INTIMADO"), {0, topo + 11, largura, 5}, FontSpec(10),
                       Align::Center));
    h.height = topo + 17;
    Ficha(l, v, largura);
    // Documents are numbered from 1 ("1 - ", "2 - "), although the index passed to the marker
    // starts at 0, and five ruled lines for handwriting follow them.
    Intimacao(l, largura, [](int i) { return QString::number(i + 1) + QStringLiteral(" - "); }, 5);
    // The detail band is left empty as spacing. The signature boxes go in the page footer in this
    // form, unlike the term, where they are the detail band itself.
    l.detail.height = PixelsToMm(16);
    l.detail.enabled = true;
    Assinaturas(l.pageFooter, v, largura, QStringLiteral(" Preposto Fiscal: "), QStringLiteral("  Contribuinte  "),
                FontSpec(10, true));
    relatorios::Visualiza(l, q);
}

void TFrVistorias2::Button25Click() { ImprimeTermo(); }
void TFrVistorias2::Button16Click() { ImprimeIntimacao(false); }
void TFrVistorias2::Button18Click() { ImprimeIntimacao(true); }

// ================================================================ exports

void TFrVistorias2::ExportaLista(bool excel) {
    // The flag changes only what the dialog proposes, that is folder, file name and, for text, the
    // filter. Both choices end in the same ExportaCsv call.
    ui::FileDialog& dlg = Modulo().SaveDialog1;
    if (excel) {
        // InitialDir is set first because the proposed file name is built from it.
        dlg.InitialDir = Rotinasgerais::PastaTmp();
        dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("ProcessosVistoria.csv"));
    } else {
        dlg.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
        dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
        dlg.FileName = QDir(dlg.InitialDir).filePath(QStringLiteral("VistCadastroTalpo.txt"));
    }
    // Cancelling ends here, before the dataset is looked at, so no message appears and no file is
    // written.
    if (!dlg.Execute()) return;
    fb::Query* q = DBGrid1->dataSource() ? DBGrid1->DataSet() : nullptr;
    // Refuses a grid without a dataset or with a closed one. An open dataset goes on to the export
    // whatever its number of rows.
    if (!q || !q->Active()) {
        ui::dialogs().Message(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    Rotinasgerais::ExportaCsv(dlg.FileName, *q, false);
}

void TFrVistorias2::Button39Click() { ExportaLista(false); }
void TFrVistorias2::Button43Click() { ExportaLista(true); }
