/*
 * Lays out the note as a report, generates its pages and shows them in the preview.
 * PreencheRelatorio takes the header texts and item count from the note, has MontaLayout build the
 * bands, then feeds the generator rows that carry nothing but an index. The handlers stored in the
 * layout run during generation: header boxes look their text up by label name, while item cells
 * turn the row's index into an item of the note. IndiceItem is shared between them, as the item
 * cells set it and the transport boxes read it.
 */
#include "tools/xmlview/TFrRelXmls.h"

#include "report/Generator.h"
#include "report/Preview.h"
#include "report/Rows.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/TRelDanfeTextos.h"

#include <vector>

namespace quindaral {

TFrRelXmls* FrRelXmls = nullptr;

namespace {

using report::Align;
using report::FontSpec;
using report::PixelsToMm;

// Places and fonts are given in pixels at 96 per inch.
QRectF Px(double x, double y, double w, double h) { return {PixelsToMm(x), PixelsToMm(y), PixelsToMm(w), PixelsToMm(h)}; }
// A pixel at 96 per inch is 0.75 of a point at 72 per inch, so a size of 8 here is a 6 point font.
FontSpec Fonte(double px, bool negrito = false) { return FontSpec(px * 0.75, negrito); }

// The boxes are written as positional lists, so the order of these fields matters. Widths and font
// sizes are in pixels. A null rotulo gives a box with frame and title but no value, as the two for
// the receipt's date and signature.
struct Caixa {
    const char* titulo;
    int largura;
    const char* rotulo;  // the value's label, or null
    double fonteValor = 8;
    bool negritoValor = true;
    Align alinhamento = Align::Left;
    double fonteTitulo = 7;
};

}  // namespace

// Keeps a reference, not a copy: the note must outlive this object, and a later fill prints
// whatever the note holds by then.
TFrRelXmls::TFrRelXmls(TNfeMem& nota) : nota_(nota) {}

void TFrRelXmls::PreencheRelatorio() {
    textos_ = reldanfe::TextosCabecalho(nota_);
    QtdeItens = nota_.Itens.Quantidade();
    // The last run leaves the index of its last row here. After a note of 3 items on one page that
    // is 23; without the reset, the first header of the next fill would find 23 >= 3 and leave its
    // transport boxes blank.
    IndiceItem = 0;
    MontaLayout();
    std::vector<std::vector<fb::Value>> linhas;
    // Rows are made for whole pages, so the grid runs to the foot even where items run out. A note
    // of 25 items takes two pages, thus 48 rows, the last 23 of them blank.
    const int rows = reldanfe::Folhas(QtdeItens) * reldanfe::LinhasPorFolha;
    for (int i = 0; i < rows; ++i) linhas.push_back({fb::Value(fb::Value::Storage(int64_t(i)))});
    // The column name must match the one the item cells and the page group ask for in MontaLayout.
    auto fonte = report::ListSource({QStringLiteral("IndiceItem")}, std::move(linhas));
    const report::Document doc = report::Generate(QRepDanfe, *fonte);
    report::previews().Show(doc);
}

// Builds the whole layout in a local and moves it into QRepDanfe at the end, so repeated fills do
// not pile up elements. The handlers keep this object's address, so the layout must not be
// generated after the object is gone.
void TFrRelXmls::MontaLayout() {
    report::Layout l;
    l.name = QStringLiteral("QRepDanfe");
    l.page.paper = report::Paper::A4;
    l.page.orientation = report::Orientation::Portrait;
    // A4 is 210 mm wide, which leaves 190 mm between the margins. The drawing is 718 pixels wide,
    // about 189.97 mm, so there is no room to widen a row.
    l.page.left = l.page.top = l.page.right = l.page.bottom = 10;
    l.pageFooterLastPageOnly = true;

    report::Band& h = l.pageHeader;
    // The header ends with the column titles, 464 + 24 = 488. With 24 rows of 17 and a foot of 46,
    // a page takes 942 pixels, about 249 of the 277 mm available; taller bands or more rows must
    // stay within that.
    h.height = PixelsToMm(488);
    // The returned handler owns its copy of the label name and looks it up while printing. A name
    // missing from textos_ prints as an empty string, so a mistyped label shows as a blank box,
    // not as an error.
    const auto texto = [this](const char* rotulo) {
        return [this, r = QString::fromLatin1(rotulo)](const report::PrintContext&) { return textos_.value(r); };
    };
    // Reads the note itself at print time instead of textos_. With no items, 0 < 0 is false and
    // the boxes stay empty.
    const auto transporte = [this](const char* rotulo) {
        return [this, r = QString::fromLatin1(rotulo)](const report::PrintContext&) {
            return IndiceItem < QtdeItens ? reldanfe::TextoTransporte(nota_, r) : QString();
        };
    };
    const auto titulo = [&](const QString& t, double x, double y, double w, double px, bool negrito = false) {
        h.add(report::Text(t, Px(x + 2, y + 1, w - 4, px + 3), Fonte(px, negrito)));
    };
    // A row of framed boxes, each with its title and value label.
    const auto fila = [&](double y, double alto, std::initializer_list<Caixa> caixas, bool deTransporte = false) {
        // Boxes are set side by side from the left edge, so widths add up to the right border: 487
        // + 231 = 718. A box made wider must be paid for by another in its row.
        double x = 0;
        for (const Caixa& c : caixas) {
            h.add(report::Frame(Px(x, y, c.largura, alto)));
            titulo(QString::fromUtf8(c.titulo), x, y, c.largura, c.fonteTitulo);
            if (c.rotulo) {
                // The two lambdas have different types, so both are turned into TextHandler for
                // the conditional to compile.
                auto handler = deTransporte ? report::TextHandler(transporte(c.rotulo)) : report::TextHandler(texto(c.rotulo));
                // The value sits at the bottom of its box, ending one pixel above the frame: in a
                // box at y 173 and 24 high it runs from 184 to 196.
                report::Element e = report::Handler(handler, Px(x + 3, y + alto - 13, c.largura - 6, 12),
                                                    Fonte(c.fonteValor, c.negritoValor), c.alinhamento);
                e.name = QString::fromLatin1(c.rotulo);
                h.add(e);
            }
            x += c.largura;
        }
    };

    // Row 1: the receipt.
    h.add(report::Frame(Px(0, 0, 585, 38)));
    report::Element recibo = report::Handler(texto("QRMemo1"), Px(4, 2, 572, 33), Fonte(7));
    recibo.wrap = true;
    recibo.name = QStringLiteral("QRMemo1");
    h.add(recibo);
    // These two boxes total 585, leaving the last 133 pixels for the NF-e frame beside the
    // receipt.
    fila(38, 28, {{"DATA DE RECEBIMENTO", 105, nullptr}, {"IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 480, nullptr}});
    h.add(report::Frame(Px(585, 0, 133, 66)));
    h.add(report::Text(QStringLiteral("NF-e"), Px(585, 4, 133, 16), Fonte(13, true), Align::Center));
    h.add(report::Handler(texto("QRLabel4"), Px(585, 24, 133, 15), Fonte(11, true), Align::Center));
    h.add(report::Handler(texto("QRLabel5"), Px(585, 44, 133, 15), Fonte(11, true), Align::Center));

    // Row 2: emitter, DANFE box and the key's column.
    h.add(report::Frame(Px(0, 67, 288, 107)));
    titulo(QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"), 0, 67, 288, 8);
    report::Element emitente = report::Handler(texto("QRMemo2"), Px(5, 80, 278, 85), Fonte(8), Align::Center);
    emitente.wrap = true;
    emitente.name = QStringLiteral("QRMemo2");
    h.add(emitente);
    h.add(report::Frame(Px(288, 67, 115, 107)));
    h.add(report::Text(QStringLiteral("DANFE"), Px(288, 70, 115, 17), Fonte(13, true), Align::Center));
    h.add(report::Text(QStringLiteral("Documento Auxiliar da Nota"), Px(288, 88, 115, 11), Fonte(8), Align::Center));
    h.add(report::Text(QStringLiteral("Fiscal Eletrônica"), Px(288, 99, 115, 11), Fonte(8), Align::Center));
    h.add(report::Text(QStringLiteral("0 - ENTRADA"), Px(296, 113, 70, 12), Fonte(9)));
    h.add(report::Text(QStringLiteral("1 - SAÍDA"), Px(296, 125, 70, 12), Fonte(9)));
    h.add(report::Frame(Px(372, 117, 15, 16)));
    h.add(report::Handler(texto("QRLabel16"), Px(372, 118, 15, 15), Fonte(12, true), Align::Center));
    h.add(report::Handler(texto("QRLabel17"), Px(292, 138, 108, 12), Fonte(9, true), Align::Center));
    h.add(report::Handler(texto("QRLabel18"), Px(292, 149, 108, 12), Fonte(9, true), Align::Center));
    h.add(report::PageNumber(QStringLiteral("Folha %1/%2"), Px(292, 160, 108, 11), Fonte(8), Align::Center));
    h.add(report::Frame(Px(403, 67, 315, 45)));
    h.add(report::Text(QStringLiteral("|||||||||||||||||||||||"), Px(406, 68, 309, 42), Fonte(35), Align::Center));
    h.add(report::Frame(Px(403, 112, 315, 30)));
    titulo(QStringLiteral("CHAVE DE ACESSO"), 403, 112, 315, 7);
    h.add(report::Handler(texto("QRLabel21"), Px(406, 125, 309, 13), Fonte(8, true), Align::Center));
    h.add(report::Frame(Px(403, 142, 315, 32)));
    h.add(report::Text(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), Px(406, 145, 309, 12),
                       Fonte(8), Align::Center));
    h.add(report::Text(QStringLiteral("www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora"),
                       Px(406, 158, 309, 12), Fonte(8), Align::Center));

    // Touching rows overlap by one pixel so that their borders fall on one line: this one ends at
    // 173 + 24 = 197 and the next starts at 196. Moving a row means moving those below it too.
    fila(173, 24, {{"NATUREZA DA OPERAÇÃO", 487, "QRLabel24", 8, true, Align::Center},
                   {"PROTOCOLO DE AUTORIZAÇÃO DE USO", 231, "QRLabel27", 9, false, Align::Center}});
    fila(196, 25, {{"INSCRIÇÃO ESTADUAL", 264, "QRLabel32", 8, true, Align::Center},
                   {"INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT", 230, "QRLabel141", 8, true, Align::Center},
                   {"CNPJ", 224, "QRLabel31", 8, true, Align::Center}});
    titulo(QStringLiteral("DESTINATÁRIO/REMETENTE"), 0, 222, 300, 8, true);
    fila(236, 26, {{"NOME/RAZÃO SOCIAL", 316, "QRLabel36"}, {"CNPJ/CPF", 254, "QRLabel39"},
                   {"DATA DE EMISSÃO", 148, "QRLabel40", 8, true, Align::Center}});
    fila(261, 25, {{"ENDEREÇO", 343, "QRLabel48"}, {"BAIRRO/DISTRITO", 113, "QRLabel46", 9, false, Align::Center},
                   {"CEP", 113, "QRLabel44", 9, true}, {"DATA DE SAÍDA/ENTRADA", 149, "QRLabel42", 8, true, Align::Center}});
    fila(285, 22, {{"MUNICÍPIO", 343, "QRLabel124"}, {"UF", 28, "QRLabel52"}, {"FONE / FAX", 86, "QRLabel140"},
                   {"INSCRIÇÃO ESTADUAL", 113, "QRLabel123"}, {"HORA DA SAÍDA/ ENTRADA", 148, "QRLabel142"}});

    // Row 8: the duplicate slots.
    h.add(report::Frame(Px(0, 306, 718, 40)));
    titulo(QStringLiteral("FATURA / DUPLICATAS"), 0, 306, 718, 7, true);
    // One left edge per slot. If SlotsDuplicata grew, the added entries would be zero and their
    // slots would print over the left edge; this list must grow with it.
    const int esquerdas[reldanfe::SlotsDuplicata] = {5, 101, 197, 285, 373, 461, 557, 637};
    const int topos[3] = {318, 327, 337};
    for (int s = 0; s < reldanfe::SlotsDuplicata; ++s)
        for (int linha = 0; linha < 3; ++linha) {
            // Slot number, then line number, both from 1: the first line of the third slot is
            // "QRLabelDp031". The names must match the keys made by TextosCabecalho.
            const QString nome = QStringLiteral("QRLabelDp0%1%2").arg(s + 1).arg(linha + 1);
            report::Element e = report::Handler([this, nome](const report::PrintContext&) { return textos_.value(nome); },
                                                Px(esquerdas[s], topos[linha] - 1, 86, 10), Fonte(7));
            e.name = nome;
            h.add(e);
        }

    // Integer division gives 79, and the last box of both rows takes the rest, 718 - 632 = 86, so
    // they still end at the right border.
    const int l9 = 718 / 9;
    fila(345, 28, {{"BASE DE CÁLC. DO ICMS", l9, "QRLabel65", 8, true, Align::Right, 5},
                   {"VALOR DO ICMS", l9, "QRLabel66", 8, true, Align::Right},
                   {"BASE DE CÁLC. ICMS ST.", l9, "QRLabel67", 8, true, Align::Right},
                   {"VALOR DO ICMS SUBST.", l9, "QRLabel68", 8, true, Align::Right},
                   {"V.IMP. IMPORTAÇÃO", l9, "QRLabel69", 8, true, Align::Right},
                   {"V.ICMS UF REMET", l9, "QRLabel70", 8, true, Align::Right},
                   {"VALOR DO FCP", l9, "QRLabel71", 8, true, Align::Right},
                   {"VALOR DO PIS", l9, "QRLabel72", 8, true, Align::Right},
                   {"V.TOTAL PRODUTOS", 718 - 8 * l9, "QRLabel73", 8, true, Align::Right}});
    fila(372, 23, {{"VALOR DO FRETE", l9, "QRLabel79", 8, true, Align::Right},
                   {"VALOR DO SEGURO", l9, "QRLabel80", 8, true, Align::Right},
                   {"DESCONTO", l9, "QRLabel85", 8, true, Align::Right},
                   {"OUTRAS DESPESAS", l9, "QRLabel86", 8, true, Align::Right},
                   {"VALOR TOTAL IPT", l9, "QRLabel87", 8, true, Align::Right},
                   {"V.ICMS UF DEST", l9, "QRLabel90", 8, true, Align::Right},
                   {"V. TOT. TRIB.", l9, "QRLabel91", 8, true, Align::Right},
                   {"VALOR DA COFINS", l9, "QRLabel93", 8, true, Align::Right},
                   {"V.TOTAL DA NOTA", 718 - 8 * l9, "QRLabel95", 8, true, Align::Right}});

    // The transport and volume boxes print while an item is left to print.
    titulo(QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), 0, 395, 400, 7, true);
    fila(406, 21, {{"NOME/RAZÃO SOCIAL", 233, "QRLabel98"}, {"FRETE POR CONTA", 96, "QRLabel100"},
                   {"CÓDIGO ANTT", 97, "QRLabel158"}, {"PLACA DO VEÍCULO", 112, "QRLabel159"}, {"UF", 35, "QRLabel160"},
                   {"CNPJ / CPF", 145, "QRLabel105"}},
         true);
    fila(426, 19, {{"ENDEREÇO", 329, "QRLabel107"}, {"MUNICÍPIO", 207, "QRLabel111"}, {"UF", 36, "QRLabel113", 7},
                   {"INSCRIÇÃO ESTADUAL", 146, "QRLabel163"}},
         true);
    fila(444, 21, {{"QUANTIDADE", 73, "QRLabel109"}, {"ESPÉCIE", 93, "QRLabel116", 7}, {"MARCA", 106, "QRLabel161"},
                   {"NUMERAÇÃO", 116, "QRLabel162"}, {"PESO BRUTO", 161, "QRLabel120"}, {"PESO LÍQUIDO", 169, "QRLabel122"}},
         true);

    // Row 14 and the item rows share their column lines.
    const int linhas[] = {56, 280, 324, 345, 375, 400, 444, 485, 529, 570, 611, 645, 681};
    const struct {
        int x, largura;
        Align alinhamento;
    } colunas[reldanfe::ColunasItem] = {
        {4, 50, Align::Left},   {61, 217, Align::Left},  {282, 40, Align::Left},  {329, 15, Align::Left},
        {351, 22, Align::Left}, {380, 19, Align::Left},  {402, 41, Align::Right}, {447, 38, Align::Right},
        {489, 38, Align::Right}, {532, 36, Align::Right}, {573, 35, Align::Right}, {615, 30, Align::Right},
        {649, 30, Align::Right}, {684, 30, Align::Right},
    };
    const char* titulos[reldanfe::ColunasItem] = {
        "código produto", "DESCRIÇÃO DO PRODUTO / SERVIÇO", "NCM/SH", "CST", "CFOP", "UNID", "QUANT.",
        "VALOR UNIT.", "VALOR TOTAL", "B.CALC ICMS", "VALOR ICMS", "VALOR IPI", "ALIQ. ICMS", "ALIQ. IPI"};
    h.add(report::Frame(Px(0, 464, 718, 24)));
    for (int x : linhas) h.add(report::Line(QPointF(PixelsToMm(x), PixelsToMm(464)), QPointF(PixelsToMm(x), PixelsToMm(488))));
    for (int c = 0; c < reldanfe::ColunasItem; ++c) {
        report::Element e = report::Text(QString::fromUtf8(titulos[c]), Px(colunas[c].x - 2, 466, colunas[c].largura + 4, 20),
                                         Fonte(7), Align::Center);
        e.wrap = true;
        h.add(e);
    }

    // One item row: its index is the row's, counted over the pages.
    report::Band& d = l.detail;
    d.height = PixelsToMm(17);
    // Left, right and bottom edges. The top is closed by the row above, or by the header's frame
    // on the first row of a page.
    d.add(report::Line(QPointF(0, 0), QPointF(0, PixelsToMm(17))));
    d.add(report::Line(QPointF(PixelsToMm(718), 0), QPointF(PixelsToMm(718), PixelsToMm(17))));
    d.add(report::Line(QPointF(0, PixelsToMm(17)), QPointF(PixelsToMm(718), PixelsToMm(17))));
    for (int x : linhas) d.add(report::Line(QPointF(PixelsToMm(x), 0), QPointF(PixelsToMm(x), PixelsToMm(17))));
    for (int c = 0; c < reldanfe::ColunasItem; ++c) {
        report::Element e = report::Handler(
            [this, c](const report::PrintContext& ctx) {
                // Each cell sets the index anew, so none depends on another having run first. The
                // bound is tested before the item is fetched: padding rows print blank between
                // their lines and leave ItemAtual at the last real item.
                IndiceItem = int(ctx.value(QStringLiteral("IndiceItem")).toInt64());
                if (IndiceItem >= QtdeItens) return QString();
                ItemAtual = nota_.Itens.Elemento(IndiceItem);
                return reldanfe::TextoColunaItem(*ItemAtual, c);
            },
            Px(colunas[c].x, 3, colunas[c].largura, 11), Fonte(7), colunas[c].alinhamento);
        // The fourteen columns are named QRLabel143 to QRLabel156.
        e.name = QStringLiteral("QRLabel%1").arg(143 + c);
        d.add(e);
    }
    // Each page holds 24 rows: a new group every 24 starts a new page.
    report::Group folha;
    // Integer division: rows 0 to 23 give "0", rows 24 to 47 give "1", and the change of key
    // starts the next page.
    folha.key = [](const report::PrintContext& ctx) {
        return QString::number(ctx.value(QStringLiteral("IndiceItem")).toInt64() / reldanfe::LinhasPorFolha);
    };
    folha.header.enabled = true;
    folha.header.newPageBefore = true;
    l.groups.push_back(std::move(folha));

    // The foot: the additional data, with the duplicates no slot holds.
    report::Band& f = l.pageFooter;
    // Printed on the last page alone, as pageFooterLastPageOnly is set above.
    f.height = PixelsToMm(46);
    f.add(report::Text(QStringLiteral("DADOS ADICIONAIS"), Px(2, 0, 300, 10), Fonte(8, true)));
    f.add(report::Frame(Px(0, 10, 417, 36)));
    f.add(report::Text(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), Px(2, 11, 413, 9), Fonte(6)));
    report::Element info = report::Handler(texto("InfComplementares"), Px(3, 20, 411, 10), Fonte(7));
    info.wrap = true;
    info.name = QStringLiteral("InfComplementares");
    f.add(info);
    f.add(report::Frame(Px(417, 10, 301, 36)));
    f.add(report::Text(QStringLiteral("RESERVADO AO FISCO"), Px(419, 11, 297, 9), Fonte(6)));

    // h, d and f refer into l and must not be used after this move.
    QRepDanfe = std::move(l);
}

}  // namespace quindaral
