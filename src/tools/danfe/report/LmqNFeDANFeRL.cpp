/*
 * Lays an NF-e out as a portrait A4 DANFE and takes the result to a PDF, the preview or a printer.
 * The constructor of TfrlDANFeRLRetrato builds the whole layout through InicializarDados; Gerar
 * then only runs that layout over the note's item indexes, with callbacks that still read the note
 * and the options, so both must be alive at that time. DefinirCabecalho has to come before
 * DefinirAvisos, because it sets the banner and notice texts the latter draws. Positions are
 * written in pixels at 96 per inch and converted to millimetres as elements are made.
 * ImprimirDANFE gathers the notes, prints them as one document and keeps the warnings of each.
 */
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include "report/PageStore.h"

#include "common/Rotinasgerais.h"
#include "platform/text/BrFormat.h"
#include "report/Barcode.h"
#include "report/Generator.h"
#include "report/Preview.h"
#include "report/Rows.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/lmqValidador.h"
#include "text/EscritorArquivo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumarquete {

namespace {

using report::Element;
using report::FontSpec;
using report::PixelsToMm;

// Days since 30 December 1899, the fraction the time of day.
QDateTime DataHoraDe(TDateTime valor) {
    const double dias = std::floor(valor);
    // Rounding to the nearest millisecond absorbs the binary error of the fraction. A fraction of
    // 0.999999999 rounds to a full 86,400,000 ms, which addMSecs carries into the next day.
    const qint64 ms = std::llround((valor - dias) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dias)), QTime(0, 0)).addMSecs(ms);
}

// A value of 0 or less counts as no date and leaves the cell blank.
QString Data(TDateTime valor) { return valor > 0 ? text::DateToStr(DataHoraDe(valor).date()) : QString(); }

QString DataHora(TDateTime valor) {
    // This is a Qt pattern, where "MM" is the month and "mm" the minutes, unlike the mask used for
    // the protocol text of the additional information.
    return valor > 0 ? DataHoraDe(valor).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QRectF Px(double l, double t, double w, double h) {
    // At 96 pixels to 25.4 mm, the 740 pixels of the frames' width come to about 195.8 mm.
    return {PixelsToMm(l), PixelsToMm(t), PixelsToMm(w), PixelsToMm(h)};
}

// A filled area: a one-pixel picture of the colour, stretched over it.
Element Preenchimento(QRgb cor, QRectF area) {
    // The stretch flag below spreads the single pixel over the whole area. Callers add the fill
    // before the texts that lie on it.
    QImage ponto(1, 1, QImage::Format_RGB32);
    ponto.fill(cor);
    return report::Image(ponto, area, true, QStringLiteral("preenchimento"));
}

// The access key's digits, as many as the Id holds.
QString DigitosChave(const TNFe& nfe) {
    QString digitos;
    // Letters in front of the key are dropped, so what remains serves as barcode content, as the
    // source of the formatted key and as document title. An Id without digits gives "", which the
    // barcode code tests for before it counts modules.
    for (QChar c : nfe.infNFe.ID)
        if (c.isDigit()) digitos += c;
    return digitos;
}

// The bands the watermark is placed by on page 1: the banners with the items
// heading under them, and page 1's footer with the additional data.
const QString kBandaItens = QStringLiteral("rlbCabecalhoItens");
const QString kBandaRodape = QStringLiteral("rodapePrimeiraPagina");

// The note's state text in the key box, fitted apart from the other texts.
const QString kElementoEstado = QStringLiteral("rllEstado");

// The tags the font pass acts on.
enum Tag { tagOutro = 0, tagDeclaracao = 1, tagNome = 4, tagLegenda = 10, tagTitulo = 30, tagValor = 703, tagConsulta = 704 };


}  // namespace

QString NumeroDANFE(int nNF) {
    // The number is padded with zeros to nine digits: 1234 gives "Nº 000001234".
    return QStringLiteral("Nº ") + QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0')).left(9);
}

QString SerieDANFE(int serie) { return QStringLiteral("SÉRIE ") + QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0')); }

// The layout is complete when the constructor ends, so later changes to the note or the options do
// not reach the boxes already laid out. A note counts as cancelled if either the caller or the
// options say so. The 10 pixels for PDF narrow the left-aligned values of the boxes.
TfrlDANFeRLRetrato::TfrlDANFeRLRetrato(const TNFe& nfe, const TLmqNFeDANFeRL& danfe, bool paraPDF, bool cancelada)
    : nfe_(nfe), danfe_(danfe), auxDiferencaPDF_(paraPDF ? 10 : 0), cancelada_(cancelada || danfe.Cancelada()) {
    InicializarDados();
}

namespace {

// The font of a control after the font pass: typeface by the setting, sizes
// of the data values and the issuer's name from the settings (points). The
// layout's own sizes are character heights in pixels at 96 per inch.
struct PassoFontes {
    const TFonte& f;
    FontSpec operator()(int tag, double pixels, bool negrito) const {
        // A pixel is 0.75 point at 96 pixels per inch, so a height of 8 pixels becomes 6 points.
        // For tagValor the settings replace both size and weight just below, and the pixel height
        // passed in has no effect.
        FontSpec s(pixels * 0.75, negrito);
        if (tag == tagValor) {
            s.points = f.TamanhoFonteDemaisCampos;
            s.bold = f.Negrito;
        }
        switch (f.Nome) {
            case TNomeFonte::nfCourierNew:
                s.family = QStringLiteral("Courier New");
                // Courier New's fixed-width letters run wide, so general texts, values and the
                // consultation lines lose one point. Captions and titles keep their size.
                if (tag == tagOutro || tag == tagValor || tag == tagConsulta) s.points -= 1;
                break;
            case TNomeFonte::nfArial: s.family = QStringLiteral("Arial"); break;
            case TNomeFonte::nfTimesNewRoman: s.family = QStringLiteral("Times New Roman"); break;
        }
        return s;
    }
};

}  // namespace

void TfrlDANFeRLRetrato::InicializarDados() {
    layout_.name = QStringLiteral("Danfe Retrato");
    layout_.page.paper = report::Paper::A4;
    layout_.page.orientation = report::Orientation::Portrait;
    TDFeReportFortes::AjustarMargem(layout_.page, danfe_);

    // The heading prints on every page; the stub and its cutting line on
    // page 1 only, above the heading or at the page's foot.
    report::Band cabecalho;
    // Besides filling the band, this call sets banner_ and aviso_. It must stay ahead of
    // DefinirAvisos, which reads them.
    DefinirCabecalho(cabecalho);
    report::Band canhoto;
    if (danfe_.PosCanhotoLayout == TPosReciboLayout::prlBarra)
        DefinirCanhotoBarra(canhoto);
    else
        DefinirCanhoto(canhoto);
    // The height is kept apart because the stub is moved into another band further down.
    const double alturaCanhoto = canhoto.height;
    const double alturaDivisao = PixelsToMm(16);
    auto divisao = [&](report::Band& b, double topo) {
        // The dotted cutting line, 6 pixels below the top of its own 16.
        if (danfe_.FormularioContinuo) return;
        // Dashes of 4 pixels start every 8 pixels; the last one starts at 736 and ends exactly on
        // the right edge at 740.
        for (double x = 0; x + 4 <= 740; x += 8)
            b.add(report::Line(QPointF(PixelsToMm(x), topo + PixelsToMm(6)), QPointF(PixelsToMm(x + 4), topo + PixelsToMm(6))));
    };
    // Page 1's foot: the ISSQN box, the additional data, and the stub when
    // it goes there.
    report::Band rodape;
    auto empilha = [&rodape](const report::Band& b) {
        // Each element is copied and shifted down by the height stacked so far. The band's height
        // must therefore grow only after its elements were placed.
        for (Element e : b.elements) {
            e.rect.translate(0, rodape.height);
            rodape.add(std::move(e));
        }
        rodape.height += b.height;
    };
    report::Band issqn;
    DefinirISSQN(issqn);
    if (issqn.enabled) empilha(issqn);
    // The watermark is centred above the additional data, so it needs to know how much of the foot
    // the ISSQN box takes.
    const double alturaISSQN = issqn.enabled ? issqn.height : 0;
    report::Band dados;
    DefinirDadosAdicionais(dados);
    empilha(dados);
    if (danfe_.PosCanhoto == TPosRecibo::prRodape) {
        // With the stub at the foot, page 1 has the same heading as the others, and one band
        // serves all pages. The cutting line goes on the pile before the stub, since it separates
        // the stub from what is above.
        layout_.pageHeader = cabecalho;
        layout_.pageHeaderOnFirstPage = true;
        report::Band corte;
        divisao(corte, 0);
        corte.height = alturaDivisao;
        empilha(corte);
        empilha(canhoto);
    }
    rodape.enabled = true;
    rodape.name = kBandaRodape;
    layout_.pageFooter = std::move(rodape);
    layout_.pageFooterFirstPageOnly = true;
    if (danfe_.PosCanhoto != TPosRecibo::prRodape) {
        // With the stub on top, page 1 gets a header of its own made of stub, cutting line and a
        // copy of the heading. The common header is switched off there, or the heading would print
        // twice.
        layout_.pageHeaderOnFirstPage = false;
        report::Band primeira = std::move(canhoto);
        divisao(primeira, alturaCanhoto);
        for (Element e : cabecalho.elements) {
            e.rect.translate(0, alturaCanhoto + alturaDivisao);
            primeira.add(std::move(e));
        }
        // The heading's elements and height have to be read before the next lines move the band
        // away.
        primeira.height = alturaCanhoto + alturaDivisao + cabecalho.height;
        layout_.pageHeader = std::move(cabecalho);
        layout_.firstPageHeader = std::move(primeira);
    }
    DefinirAvisos(layout_.columnHeader);
    // Notices and items heading share this band. Their height is taken between the two calls,
    // while the band holds the notices alone; DefinirItens then continues below them.
    const double alturaAvisos = layout_.columnHeader.enabled ? layout_.columnHeader.height : 0;
    DefinirItens(layout_.columnHeader);
    layout_.columnHeader.name = kBandaItens;
    DefinirMarcaDagua(alturaAvisos, alturaISSQN);

    // Once, under the heading of page 1. Each box's elements and its top.
    report::Band& titulo = layout_.title;
    // For each box the pair keeps its top in the title band and the index of its first element, so
    // that the band can later be cut between two boxes without searching.
    std::vector<std::pair<double, size_t>> quadros;
    auto junta = [&titulo, &quadros](const report::Band& b) {
        // The steps that find nothing to show return without touching their band. Such a band
        // takes no height and gets no entry in the list.
        if (!b.enabled) return;
        quadros.emplace_back(titulo.height, titulo.elements.size());
        for (Element e : b.elements) {
            e.rect.translate(0, titulo.height);
            titulo.add(std::move(e));
        }
        titulo.height += b.height;
    };
    report::Band banda;
    DefinirDestinatario(banda);
    junta(banda);
    // The street decides whether the note has a separate pick-up place; the delivery place below
    // follows the same rule.
    if (!nfe_.Retirada.xLgr.isEmpty()) {
        banda = report::Band();
        DefinirLocal(banda, nfe_.Retirada, QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"));
        junta(banda);
    }
    if (!nfe_.Entrega.xLgr.isEmpty()) {
        banda = report::Band();
        DefinirLocal(banda, nfe_.Entrega, QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"));
        junta(banda);
    }
    // The order of this list is the printed order. Each step gets a fresh band, so nothing of the
    // previous box is carried over.
    for (auto passo : {&TfrlDANFeRLRetrato::AdicionarFaturaReal, &TfrlDANFeRLRetrato::AdicionarFatura,
                       &TfrlDANFeRLRetrato::AdicionarInformacoesPagamento, &TfrlDANFeRLRetrato::DefinirImposto,
                       &TfrlDANFeRLRetrato::DefinirTransporte}) {
        banda = report::Band();
        (this->*passo)(banda);
        junta(banda);
    }
    // Boxes that page 1 cannot hold above its foot and the items heading go
    // whole to the top of page 2's items, never cut by the page's end.
    const double cabecalho1 = (layout_.firstPageHeader.enabled ? layout_.firstPageHeader.height : 0) +
                              (layout_.pageHeaderOnFirstPage && layout_.pageHeader.enabled ? layout_.pageHeader.height : 0);
    // What is left for the boxes on page 1 after its heading, its foot and the notices with the
    // items heading.
    const double sala = layout_.page.content().height() - cabecalho1 - layout_.pageFooter.height -
                        (layout_.columnHeader.enabled ? layout_.columnHeader.height : 0);
    if (titulo.height > sala && nfe_.Det.Count() > 0) {
        // The first box always stays on page 1. Another stays as long as its end, which is the
        // next box's top or the band's total height, fits. With tops 0, 30, 50 and 80, a total of
        // 110 and room for 85, the count goes from 1 to 3 and the box at 80 moves on, because it
        // would end at 110.
        size_t ficam = 1;
        while (ficam < quadros.size() && quadros[ficam].first <= sala &&
               (ficam + 1 == quadros.size() ? titulo.height : quadros[ficam + 1].first) <= sala)
            ++ficam;
        if (ficam < quadros.size()) {
            const double corte = quadros[ficam].first;
            report::Group restantes;
            // The key never changes, so all items form a single group and its header prints just
            // once, ahead of the first item.
            restantes.key = [](const report::PrintContext&) { return QString(); };
            report::Band& b = restantes.header;
            for (size_t i = quadros[ficam].second; i < titulo.elements.size(); ++i) {
                Element e = titulo.elements[i];
                // Positions become relative to the new band: with the cut at 80, an element at 95
                // lands at 15.
                e.rect.translate(0, -corte);
                b.add(std::move(e));
            }
            b.height = titulo.height - corte;
            // This sends the moved boxes to page 2 and leaves page 1 without items.
            b.newPageOnFirstPage = true;
            // The title is cut only after its tail was copied above; in the reverse order the
            // moved boxes would be lost.
            titulo.elements.resize(quadros[ficam].second);
            titulo.height = corte;
            // Placed first, this group encloses the one per item that DefinirItens may already
            // have added for the information lines.
            layout_.groups.insert(layout_.groups.begin(), std::move(restantes));
            // Page 1 then holds no item: no items heading there.
            layout_.columnHeader.printIf = [](const report::PrintContext& c) { return c.pageNumber() > 1; };
        }
    }
    // The fitting comes last because it walks through the finished bands and the group headers,
    // including boxes that were just moved to page 2.
    AjustarTextosAsCaixas();
}

void TfrlDANFeRLRetrato::DefinirMarcaDagua(double avisos, double issqn) {
    const QString& arquivo = danfe_.MarcadAgua;
    // No configured path, or one that leads to no file, simply means a DANFE without watermark.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return;
    QImage imagem;
    // A file that is not a picture leaves the watermark out.
    // leitura: the watermark, an image file
    // leitura [QImage]: the issuer's logo, a picture read whole
    if (!imagem.load(arquivo)) return;
    // Fitted in its 327 by 234 frame at 241, proportions kept, centred.
    Element marca = report::Image(imagem, Px(241, 0, 327, 234), true, QStringLiteral("rliMarcaDagua1"));
    TExpandeLogoMarcaConfig ajuste;
    ajuste.Dimensionar = true;
    ajuste.Esticar = false;
    TDFeReportFortes::AjustarLogo(marca, ajuste);
    // The fitting above already centred the picture in its frame, so this rectangle keeps those
    // offsets and only the vertical shift remains to be decided.
    const QRectF noTopo = marca.rect;  // the picture with its frame at the top
    // The place is worked out page by page while printing, because the positions of the bands are
    // known only then. The lambda takes its values by copy and does not depend on this method's
    // variables.
    auto posicao = [noTopo, avisos, issqn](const report::PageContext& c) {
        auto pixels = [](double mm) { return mm * 96.0 / 25.4; };
        // Pages after the first, and a page 1 where either band is missing, use this fixed top.
        double topo = 300;
        const QRectF itens = c.band(kBandaItens);
        const QRectF rodape = c.band(kBandaRodape);
        if (c.pageNumber() == 1 && !itens.isNull() && !rodape.isNull()) {
            const double cabecalho = pixels(itens.top() + avisos);
            const double dados = pixels(rodape.top() + issqn);
            // The frame's middle goes halfway between the items heading and the additional data.
            // With these at 500 and 900 pixels the top is 500 + 200 - 117 = 583.
            topo = cabecalho + std::trunc((dados - cabecalho) / 2) - 234 / 2;
        }
        return noTopo.translated(0, PixelsToMm(topo));
    };
    layout_.pageElements.push_back({std::move(marca), std::move(posicao)});
}

void TfrlDANFeRLRetrato::DefinirAvisos(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    double y = 0;
    FontSpec faixa = fonte(tagOutro, 16, true);
    faixa.color = 0xffffffff;
    // White on grey.
    auto tarja = [&](const QString& texto, double altura) {
        b.add(Preenchimento(qRgb(128, 128, 128), Px(0, y, 742, 19)));
        b.add(report::Text(texto, Px(0, y + 1, 742, 19), faixa, report::Align::Center));
        y += altura;
    };
    // The banner takes 30 pixels and the notice 36, each with a strip of 19. When both are present
    // the notice starts at 30 and the band ends at 66.
    if (!banner_.isEmpty()) tarja(banner_, 30);
    if (!aviso_.isEmpty()) {
        const double topo = y;
        tarja(aviso_, 36);
        const TIde& ide = nfe_.Ide;
        // The start of the contingency and its reason print together or not at all; if one is
        // missing the line stays empty.
        const QString entrada = ide.dhCont > 0 && !ide.xJust.isEmpty()
                                    ? QStringLiteral("Data / Hora da entrada em contingência: ") + DataHora(ide.dhCont) +
                                          QStringLiteral(" Motivo contingência: ") + ide.xJust
                                    : QString();
        b.add(report::Text(entrada, Px(0, topo + 22, 738, 12), fonte(tagOutro, 8, false), report::Align::Center));
    }
    b.height = PixelsToMm(y);
    // Without banner and notice the band stays off with height 0, and the items heading starts at
    // its very top.
    b.enabled = y > 0;
}

void TfrlDANFeRLRetrato::DefinirCanhoto(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const bool continuo = danfe_.FormularioContinuo;
    const bool resumo = danfe_.ExibeResumoCanhoto;
    const double superior = resumo ? 25 : 15;
    // On continuous forms frames, captions and the receipt sentence are left out. The note's
    // number and series below are printed in either case, and the height stays 57 so the rest
    // keeps its place.
    if (!continuo) {
        b.add(report::Frame(Px(0, 0, 740, 57)));
        b.add(report::Line(QPointF(0, PixelsToMm(25)), QPointF(PixelsToMm(603), PixelsToMm(25))));
        b.add(report::Line(QPointF(PixelsToMm(102), PixelsToMm(25)), QPointF(PixelsToMm(102), PixelsToMm(57))));
        b.add(report::Line(QPointF(PixelsToMm(602), 0), QPointF(PixelsToMm(602), PixelsToMm(57))));
        QString declaracao = QStringLiteral("RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO");
        declaracao.replace(QStringLiteral("%s"), nfe_.Emit.xNome);
        b.add(report::Text(declaracao, Px(4, 4, 596, 10), fonte(tagDeclaracao, 7, false)));
        if (resumo) {
            b.add(report::Text(ResumoCanhoto(), Px(60, 14, 486, 11), fonte(tagOutro, 8, false), report::Align::Center));
        }
        b.add(report::Text(QStringLiteral("DATA DE RECEBIMENTO"), Px(3, superior + 3, 98, 9), fonte(tagLegenda, 7, false)));
        b.add(report::Text(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), Px(105, superior + 3, 490, 9),
                           fonte(tagLegenda, 7, false)));
        b.add(report::Text(QStringLiteral("NF-e"), Px(608, 2, 128, 18), fonte(tagOutro, 15, false), report::Align::Center));
    }
    b.add(report::Text(NumeroDANFE(nfe_.Ide.nNF), Px(605, 20, 134, 16), fonte(tagOutro, 13, true), report::Align::Center))
        .name = QStringLiteral("rllNumNF0");
    b.add(report::Text(SerieDANFE(nfe_.Ide.serie), Px(605, 37, 134, 16), fonte(tagOutro, 13, false), report::Align::Center));
    b.height = PixelsToMm(57);
}

QString TfrlDANFeRLRetrato::ResumoCanhoto() const {
    // A configured text replaces the whole summary; it is not combined with date, recipient and
    // total.
    if (!danfe_.TextoResumoCanhoto.isEmpty()) return danfe_.TextoResumoCanhoto;
    return QStringLiteral("EMISSÃO: ") + Data(nfe_.Ide.dEmi) + QStringLiteral("  -  ") + QStringLiteral("DEST. / REM.: ") +
           nfe_.Dest.xNome + QStringLiteral("  -  ") + QStringLiteral("VALOR TOTAL: R$ ") +
           FormatarMoeda(nfe_.Total.ICMSTot.vNF);
}

void TfrlDANFeRLRetrato::DefinirCanhotoBarra(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const bool continuo = danfe_.FormularioContinuo;
    const bool resumo = danfe_.ExibeResumoCanhoto;
    // The box is 20 pixels higher when it has to hold the summary.
    const double altura = resumo ? 85 : 65;
    // L: the horizontal line under the texts.
    const double topoResumo = 1 + 15;
    const double L = resumo ? topoResumo + 20 : 10 + 10;
    // With the summary L is 16 + 20 = 36, so number and series stand at 18 - 5 = 13. Without it L
    // is 20 and they move up to 1.
    const double linhaNumero = resumo ? std::floor(L / 2) - 5 : 1;
    if (!continuo) {
        b.add(report::Frame(Px(0, 0, 740, altura)));
        QString declaracao = QStringLiteral("RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO");
        declaracao.replace(QStringLiteral("%s"), nfe_.Emit.xNome);
        Element& d = b.add(report::Text(declaracao, Px(3, 1, 417, 10), fonte(tagDeclaracao, 7, false)));
        d.wrap = true;
        if (resumo) {
            Element& r = b.add(report::Text(ResumoCanhoto(), Px(3, topoResumo, 417, 11), fonte(tagOutro, 8, false)));
            r.wrap = true;
        }
        b.add(report::Text(QStringLiteral("DATA DE RECEBIMENTO"), Px(3, L + 1, 98, 9), fonte(tagLegenda, 7, false)));
        b.add(report::Text(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), Px(109, L + 1, 330, 9),
                           fonte(tagLegenda, 7, false)));
        b.add(report::Line(QPointF(0, PixelsToMm(L)), QPointF(PixelsToMm(740), PixelsToMm(L))));
        b.add(report::Line(QPointF(PixelsToMm(102), PixelsToMm(L)), QPointF(PixelsToMm(102), PixelsToMm(altura))));
        b.add(report::Line(QPointF(PixelsToMm(447), 0), QPointF(PixelsToMm(447), PixelsToMm(altura))));
        b.add(report::Text(QStringLiteral("NF-e"), Px(450, linhaNumero, 40, 18), fonte(tagOutro, 15, false)));
    }
    const QString digitos = DigitosChave(nfe_);
    // The barcode's width follows from its number of modules, for instance 200 modules at 0.75
    // pixel give 150 pixels. An empty key skips the count and gives width 0.
    const double modulos = digitos.isEmpty() ? 0 : double(report::code128Modules(digitos).size());
    // Three quarters of a pixel a module, to leave the bars their quiet
    // zone inside the box.
    b.add(report::Code128(digitos, Px(454, L + 3, modulos * 0.75, 40)));
    b.add(report::Text(NumeroDANFE(nfe_.Ide.nNF), Px(490, linhaNumero, 110, 18), fonte(tagOutro, 15, true)));
    b.add(report::Text(SerieDANFE(nfe_.Ide.serie), Px(600, linhaNumero, 100, 18), fonte(tagOutro, 15, false)));
    b.height = PixelsToMm(altura);
}

void TfrlDANFeRLRetrato::DefinirCabecalho(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const bool continuo = danfe_.FormularioContinuo;
    const bool courier = danfe_.Fonte.Nome == TNomeFonte::nfCourierNew;
    const int A = danfe_.AltLinhaComun;
    const TIde& ide = nfe_.Ide;
    const int cStat = nfe_.procNFe.cStat;

    const QString digitos = DigitosChave(nfe_);

    // Issuer box.
    QImage logo;
    // False covers both an unset logo and one that cannot be read as a picture; name and address
    // then use the full width of the box.
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, danfe_.Logo);
    const bool expandido = danfe_.ExpandeLogoMarca;
    const bool emCima = danfe_.LogoemCima;
    if (!continuo) {
        b.add(report::Frame(Px(0, 0, 273, 117)));
        b.add(report::Text(QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), Px(3, 3, 200, 9), fonte(tagLegenda, 7, false)));
    }
    // In expanded mode the logo takes the whole issuer box, so name and address are not drawn at
    // all.
    if (!continuo && !expandido) {
        FontSpec nome = fonte(tagNome, 11, true);
        // The size computed from pixels is overridden by the configured size for the issuer's
        // name, while typeface and weight stay as the font pass chose them.
        nome.points = danfe_.Fonte.TamanhoFonteRazaoSocial;
        Element& n = b.add(report::Text(danfe_.ManterNomeImpresso(nfe_.Emit.xNome, nfe_.Emit.xFant),
                                        emCima ? Px(8, 58, 255, 28) : Px(8, 18, 258, 32), nome, report::Align::Center));
        // AjustarTextosAsCaixas finds this text and the address by name to shrink or cut them to
        // their boxes. A renamed element would no longer be fitted.
        n.name = QStringLiteral("rlmEmitente");
        n.wrap = true;
        const TenderEmit& end = nfe_.Emit.EnderEmit;
        QStringList linhas;
        // A house number of "0" stands for an address without number and is left out with its
        // comma.
        linhas << end.xLgr.trimmed() + (end.nro == QLatin1String("0") ? QString() : QStringLiteral(", ") + end.nro) +
                      QStringLiteral(" ") + end.xCpl.trimmed() + QStringLiteral(" - ") + end.xBairro.trimmed() +
                      QStringLiteral(" - CEP:") + FormatarCEP(qint64(end.CEP)) + QStringLiteral(" - ") + end.xMun +
                      QStringLiteral(" - ") + end.UF;
        linhas << QStringLiteral("TEL: ") + FormatarFone(end.fone) +
                      (danfe_.Fax.isEmpty() ? QString() : QStringLiteral(" - FAX: ") + FormatarFone(danfe_.Fax));
        if (!danfe_.Site.isEmpty()) linhas << danfe_.Site;
        if (!danfe_.Email.isEmpty()) linhas << danfe_.Email;
        FontSpec fe = fonte(tagValor, 9, true);
        // The address has a size setting of its own; 0 or less falls back to 7 points and not to
        // the general value size given by tagValor.
        fe.points = danfe_.Fonte.TamanhoFonteEndereco > 0 ? danfe_.Fonte.TamanhoFonteEndereco : 7;
        // Under the name, down to 15 pixels above the box's foot; without a
        // logo across the name's width.
        const QRectF area = emCima    ? Px(8, 80, 255, 25)
                            : temLogo ? Px(80, 50, 185, 117 - 50 - 15)
                                      : Px(8, 50, 258, 117 - 50 - 15);
        Element& e = b.add(report::Text(linhas.join(QLatin1Char('\n')), area, fe, report::Align::Center));
        e.name = QStringLiteral("rlmEndereco");
        e.wrap = true;
    }
    if (!continuo && temLogo) {
        // The frame depends on the mode: a strip above the name, nearly the whole issuer box when
        // expanded, or a small field left of the address. The strip wins if both options are set.
        Element img = report::Image(logo, emCima ? Px(8, 16, 258, 42) : expandido ? Px(2, 14, 268, 101) : Px(8, 48, 67, 63),
                                    true, QStringLiteral("logo"));
        img.name = QStringLiteral("rliLogo");
        // Scaled to fit, centred.
        TExpandeLogoMarcaConfig ajuste;
        ajuste.Dimensionar = true;
        ajuste.Esticar = false;
        // The user's own scaling settings count only for an expanded logo that is not placed on
        // top. In the other modes the picture is fitted with its proportions kept.
        if (expandido && !emCima) ajuste = danfe_.ExpandeLogoMarcaConfig();
        TDFeReportFortes::AjustarLogo(img, ajuste);
        b.add(std::move(img));
    }

    // DANFE box.
    if (!continuo) {
        b.add(report::Line(QPointF(PixelsToMm(272), 0), QPointF(PixelsToMm(272 + 158), 0)));
        b.add(report::Text(QStringLiteral("DANFE"), Px(276, 6, 150, 22), fonte(tagOutro, 19, true), report::Align::Center));
        b.add(report::Text(QStringLiteral("DOCUMENTO AUXILIAR DA"), Px(276, 28, 150, 12), fonte(tagOutro, 9, true),
                           report::Align::Center));
        b.add(report::Text(QStringLiteral("NOTA FISCAL ELETRÔNICA"), Px(276, 40, 150, 12), fonte(tagOutro, 9, true),
                           report::Align::Center));
        b.add(report::Text(QStringLiteral("0 - ENTRADA"), Px(292, 55, 80, 12), fonte(tagOutro, 11, false)));
        b.add(report::Text(QStringLiteral("1 - SAÍDA"), Px(292, 67, 80, 12), fonte(tagOutro, 11, false)));
        b.add(report::Frame(Px(378, 54, 25, 25)));
    }
    b.add(report::Text(tpNFToStr(ide.tpNF), Px(378, 56, 25, 20), fonte(tagOutro, 16, true), report::Align::Center));
    FontSpec fn = fonte(tagOutro, 13, true);
    // Courier New needs 3 points less for the nine-digit number to stay clear of the page count
    // beside it.
    if (courier) fn.points -= 3;
    b.add(report::Text(NumeroDANFE(ide.nNF), Px(276, courier ? 83 : 82, 92, 16), fn)).name = QStringLiteral("rllNumNF1");
    b.add(report::PageNumber(QStringLiteral("fl. %1/%2"), Px(368, 82, 60, 16), fonte(tagOutro, 15, false),
                             report::Align::Left));
    b.add(report::Text(SerieDANFE(ide.serie), Px(276, 98, 150, 16), fonte(tagOutro, 13, false), report::Align::Center));

    // Key box.
    if (!continuo) {
        b.add(report::Frame(Px(429, 0, 311, 117)));
        b.add(report::Line(QPointF(PixelsToMm(429), PixelsToMm(48)), QPointF(PixelsToMm(740), PixelsToMm(48))));
        b.add(report::Line(QPointF(PixelsToMm(429), PixelsToMm(78)), QPointF(PixelsToMm(740), PixelsToMm(78))));
        b.add(report::Text(QStringLiteral("CHAVE DE ACESSO"), Px(432, 51, 150, 9), fonte(tagLegenda, 7, false)));
    }

    // State texts: the first row that holds. Authorised out of time (150)
    // reads as authorised, and use denied (303) joins the denied codes.
    QString estado;
    bool mostraEstado = true;
    bool protocoloVisivel = true;
    // These two types are treated alike: a note without status is reported as not sent, and the
    // protocol field shows the authorisation.
    const bool normal = ide.tpEmis == TpcnTipoEmissao::teNormal || ide.tpEmis == TpcnTipoEmissao::teSCAN;
    if (cancelada_) {
        estado = QStringLiteral("NF-e CANCELADA");
    } else if (cStat <= 0) {
        // A contingency note may well be printed without a status. It gets no state text, and the
        // protocol field stays visible because contingency data may have to go there.
        if (normal) {
            estado = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
            protocoloVisivel = false;
        }
    } else if (cStat == 100 || cStat == 150) {
        // An authorised note needs no state text, which leaves the space under the key to the
        // consultation lines.
        mostraEstado = false;
    } else if (cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155) {
        estado = QStringLiteral("NF-e CANCELADA");
    } else if (cStat == 110 || cStat == 205 || cStat == 301 || cStat == 302 || cStat == 303) {
        estado = QStringLiteral("NF-e DENEGADA");
    } else {
        // Any other status shows the reason received with it. The protocol field disappears,
        // caption included.
        estado = nfe_.procNFe.xMotivo;
        protocoloVisivel = false;
    }
    // Only the cancellation flag or a denied status raises the banner over the items. The
    // comparison is with the literal text, so a change to the wording of the denied state above
    // must be repeated here.
    banner_ = (cancelada_ || estado == QLatin1String("NF-e DENEGADA")) ? estado : QString();
    // The state text takes the key box's part under the key, off the
    // barcode, where the consultation texts would go: wrapped, in smaller
    // type as it needs, whole.
    const bool estadoVisivel = mostraEstado && !estado.isEmpty();
    if (estadoVisivel) {
        FontSpec fs = fonte(tagOutro, 19, true);
        fs.color = 0xffff0000;
        Element& e = b.add(report::Text(estado, Px(435, 80, 298, 35), fs, report::Align::Center));
        e.name = kElementoEstado;
        e.wrap = true;
    }
    // One pixel a module, centred in its place.
    const double modulos = digitos.isEmpty() ? 0 : double(report::code128Modules(digitos).size());
    const double largura = std::min(modulos, 298.0);
    // A code of 200 modules starts at 435 + 49 = 484 and is centred in the 298 pixels. More than
    // 298 modules are squeezed into the full width.
    b.add(report::Code128(digitos, Px(435 + (298 - largura) / 2, 5, largura, 40)));

    // The formatted key shrinks until it fits its box.
    FontSpec fk = fonte(tagValor, 11, true);
    if (courier) fk.points -= 1;
    const QString chave = TLmqNFe::FormatarChaveAcesso(digitos);
    while (fk.points > 1 && report::TextWidth(fk, chave) + PixelsToMm(436 + 10) > PixelsToMm(740)) fk.points -= 1;
    b.add(report::Text(chave, Px(436, 61, 300, 14), fk, report::Align::Center));

    QString legendaProtocolo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    QString valorProtocolo;
    // These types show the normal authorisation. The two security-form types are handled by the
    // next block instead, so the two blocks never both apply.
    if (normal || ide.tpEmis == TpcnTipoEmissao::teSVCAN || ide.tpEmis == TpcnTipoEmissao::teSVCRS ||
        ide.tpEmis == TpcnTipoEmissao::teSVCSP) {
        if (cStat > 0 && !estadoVisivel) {
            const FontSpec fc = fonte(tagConsulta, 9, false);
            b.add(report::Text(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), Px(436, 80, 300, 11),
                               fc, report::Align::Center));
            b.add(report::Text(QStringLiteral("www.nfe.fazenda.gov.br/portal"), Px(436, 91, 300, 11), fc, report::Align::Center));
            b.add(report::Text(QStringLiteral("ou no site da Sefaz Autorizadora"), Px(436, 103, 300, 11), fc,
                               report::Align::Center));
        }
        // A protocol given in the options takes precedence over the number and time stored with
        // the note.
        valorProtocolo = !danfe_.Protocolo.isEmpty()
                             ? danfe_.Protocolo
                             : nfe_.procNFe.nProt + QStringLiteral(" ") + DataHora(nfe_.procNFe.dhRecbto);
    }
    if (ide.tpEmis == TpcnTipoEmissao::teContingencia || ide.tpEmis == TpcnTipoEmissao::teFSDA) {
        // On security forms the DANFE carries a second key built from recipient, totals and issue
        // date. It takes the protocol field under another caption, and its barcode stands where
        // the consultation lines would be.
        TDadosContingencia dados;
        dados.ufDest = nfe_.Dest.EnderDest.UF;
        dados.cMunDest = nfe_.Dest.EnderDest.cMun;
        dados.cMunEmit = nfe_.Emit.EnderEmit.cMun;
        dados.tpNF = ide.tpNF;
        dados.tpEmis = ide.tpEmis;
        dados.CNPJCPFDest = nfe_.Dest.CNPJCPF;
        dados.vNF = nfe_.Total.ICMSTot.vNF;
        dados.vICMS = nfe_.Total.ICMSTot.vICMS;
        dados.vST = nfe_.Total.ICMSTot.vST;
        dados.dEmi = DataHoraDe(ide.dEmi).date();
        const QString contingencia = TLmqNFe::GerarChaveContingencia(dados);
        legendaProtocolo = QStringLiteral("DADOS DA NF-E");
        valorProtocolo = TLmqNFe::FormatarChaveAcesso(contingencia);
        b.add(report::Code128(contingencia, Px(512, 81, 144, 33)));
    }
    // Every emission type but normal and DPEC gets the general notice. A DPEC note gets its own
    // text, and only while it has no protocol number.
    if (ide.tpEmis != TpcnTipoEmissao::teNormal && ide.tpEmis != TpcnTipoEmissao::teDPEC) {
        aviso_ = QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos");
    } else if (ide.tpEmis == TpcnTipoEmissao::teDPEC && nfe_.procNFe.nProt.isEmpty()) {
        aviso_ = QStringLiteral("DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil");
    }
    if (ide.tpEmis == TpcnTipoEmissao::teDPEC) {
        const FontSpec fc = fonte(tagConsulta, 9, false);
        if (!estadoVisivel) {
            b.add(report::Text(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), Px(436, 80, 300, 11),
                               fc, report::Align::Center));
            b.add(report::Text(QStringLiteral("www.nfe.fazenda.gov.br/portal"), Px(436, 91, 300, 11), fc,
                               report::Align::Center));
        }
        // In this branch a filled aviso_ can only be the DPEC text set just above, so it means the
        // authorisation is still missing. The field then shows the EPEC register number from the
        // options, or stays empty if none was given.
        if (!aviso_.isEmpty()) {
            legendaProtocolo = QStringLiteral("NÚMERO DE REGISTRO DO EPEC");
            if (!danfe_.Protocolo.isEmpty()) valorProtocolo = danfe_.Protocolo;
        } else {
            valorProtocolo = nfe_.procNFe.nProt + QStringLiteral(" ") + DataHora(nfe_.procNFe.dhRecbto);
        }
    }

    // Data rows: box 2A + 1 high under the issuer box. The continuous form
    // keeps them, lines and all: its pre-printed part ends above.
    const double topo = 116;
    // The rows start at 116, one pixel inside the boxes above, whose bottom line lies at 117, so
    // the borders join. With A = 30 the frame is 61 high and its middle line lies at 146.
    b.add(report::Frame(Px(0, topo, 740, 2 * A + 1))).name = QStringLiteral("rlbLinhasDados");
    b.add(report::Line(QPointF(0, PixelsToMm(topo + A)), QPointF(PixelsToMm(740), PixelsToMm(topo + A))));
    b.add(report::Line(QPointF(PixelsToMm(429), PixelsToMm(topo)), QPointF(PixelsToMm(429), PixelsToMm(topo + A))));
    b.add(report::Line(QPointF(PixelsToMm(247), PixelsToMm(topo + A)), QPointF(PixelsToMm(247), PixelsToMm(topo + 2 * A))));
    b.add(report::Line(QPointF(PixelsToMm(493), PixelsToMm(topo + A)), QPointF(PixelsToMm(493), PixelsToMm(topo + 2 * A))));
    const FontSpec leg = fonte(tagLegenda, 7, false);
    const FontSpec val = fonte(tagValor, 11, true);
    const double alturaValor = 14;
    auto celula = [&](double x, double linha, const QString& legenda, const QString& valor, double largura) {
        const double y = topo + linha * A;
        if (!legenda.isEmpty()) b.add(report::Text(legenda, Px(x + 3, y + 1, largura, 9), leg));
        // The value is 14 pixels high and ends on the row's bottom line. In row 1 with A = 30, y
        // is 146, the caption starts at 147 and the value runs from 162 to 176.
        b.add(report::Text(valor, Px(x + 3, y + A - alturaValor, largura - auxDiferencaPDF_, alturaValor), val));
    };
    celula(0, 0, QStringLiteral("NATUREZA DE OPERAÇÃO"), ide.natOp, 410);
    // Caption and value disappear together for a note that was not sent or has an unlisted status.
    if (protocoloVisivel) celula(429, 0, legendaProtocolo, valorProtocolo, 300);
    celula(0, 1, QStringLiteral("INSCRIÇÃO ESTADUAL"), nfe_.Emit.IE, 234);
    celula(247, 1, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."), nfe_.Emit.IEST, 233);
    celula(493, 1, QStringLiteral("CNPJ / CPF"), FormatarCNPJouCPF(nfe_.Emit.CNPJCPF), 223);

    b.height = PixelsToMm(topo + 2 * A + 1 + 2);
}

report::Document TfrlDANFeRLRetrato::Gerar() const { return Gerar(nullptr); }

report::Document TfrlDANFeRLRetrato::Gerar(std::shared_ptr<report::PageStore> paginas) const {
    std::vector<std::vector<fb::Value>> itens;
    // The rows carry nothing but the item's index. The cell callbacks use it to fetch the item
    // from the note, so the item data are not copied into the data source.
    for (int i = 0; i < nfe_.Det.Count(); ++i) itens.push_back({fb::Value(fb::Value::Storage(int64_t(i)))});
    auto linhas = report::ListSource({QStringLiteral("ITEM")}, std::move(itens));
    report::Document doc =
        paginas ? report::GenerateStored(layout_, *linhas, std::move(paginas)) : report::Generate(layout_, *linhas);
    const QString digitos = DigitosChave(nfe_);
    // The key's digits as title later form the file name proposed by the preview; the PDF path
    // sets another title.
    doc.title = digitos;
    return doc;
}

void TfrlDANFeRLRetrato::DefinirItens(report::Band& b) {
    const int quantidade = nfe_.Det.Count();
    // A note without items gets neither heading nor item lines.
    if (quantidade == 0) return;
    const PassoFontes fonte{danfe_.Fonte};
    // The band's height is turned back from millimetres into pixels, so the heading continues
    // under the notices.
    const double y0 = b.enabled ? b.height / (25.4 / 96.0) : 0;  // pixels
    // Title: page 1's, or the continuation's from page 2 on.
    b.add(report::Handler(
        [](const report::PrintContext& c) {
            return c.pageNumber() == 1 ? QStringLiteral("DADOS DO PRODUTO / SERVIÇOS")
                                       : QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS");
        },
        Px(0, y0 + 1, 500, 10), fonte(tagTitulo, 8, true)));
    const double topo = y0 + 12;  // the heading's box, 19 high

    // Columns: left edges and widths of the cells, from the template.
    const int codigo = danfe_.LarguraCodProd;
    // The description takes what the code column leaves up to 240. With a code width of 54 its
    // line is at 56, its text starts at 58 and it is 182 wide.
    const double sepDescricao = codigo + 2;
    const bool desconto = danfe_.ManterColunaDesconto(nfe_.Total.ICMSTot.vDesc.toDouble());
    double qtdL = 359, qtdW = 45, unitSep = 404, unitL = 405, unitW = 50, totSep = 455, totL = 455, totW = 52;
    if (!desconto) {
        // Without the discount column its space goes to quantity, unit value and total. W is (553
        // - 359 - 12) / 3 = 60, so the separators lie at 421 and 485, and the total starts at 487
        // with a width of 66.
        const int W = (553 - 359 - 12) / 3;
        qtdW = W;
        unitSep = qtdL + W + 2;
        unitL = qtdL + W + 4;
        unitW = W;
        totSep = unitL + W + 2;
        totL = unitL + W + 4;
        totW = 553 - totL;
    }
    // A net total needs the discount as money. Under percentages it stays off even if the option
    // is set.
    const bool liquido = danfe_.ImprimeTotalLiquido && !danfe_.ImprimeDescPorPercentual;
    struct Coluna {
        double separador;  // left line of the column in the heading and the line
        double esquerda, largura;
        QString cima, baixo;  // captions: upper and lower line, or one line
    };
    // Issuers under the Simples Nacional state a CSOSN where others state a CST; the cell's
    // callback makes the same choice.
    const QString cst = nfe_.Emit.CRT == TpcnCRT::crtSimplesNacional ? QStringLiteral("CSOSN") : QStringLiteral("CST");
    std::vector<Coluna> colunas = {
        {0, 0, double(codigo),
         codigo < 114 ? QStringLiteral("CÓDIGO DO PROD. / SERV.") : QStringLiteral("CÓDIGO DO PRODUTO / SERVIÇO"), QString()},
        {sepDescricao, sepDescricao + 2, 243 - 3 - (sepDescricao + 2),
         243 - 3 - (sepDescricao + 2) < 73 ? QStringLiteral("DESCR. PROD. / SERV.") : QStringLiteral("DESCRIÇÃO DO PRODUTO / SERVIÇO"),
         QString()},
        {243, 244, 38, QStringLiteral("NCM / SH"), QString()},
        {282, 283, 24, cst, QString()},
        {307, 308, 22, QStringLiteral("CFOP"), QString()},
        {330, 331, 28, QStringLiteral("UNID."), QString()},
        {qtdL, qtdL + 1, qtdW - 2, qtdW < 48 ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"), QString()},
        {unitSep, unitL, unitW, unitW < 62 ? QStringLiteral("VALOR") : QStringLiteral("VALOR UNITÁRIO"),
         unitW < 62 ? QStringLiteral("UNITÁRIO") : QString()},
        {totSep, totL, totW, totW < 53 ? QStringLiteral("VALOR") : (liquido ? QStringLiteral("DESCONTO") : QStringLiteral("VALOR TOTAL")),
         totW < 53 ? (liquido ? QStringLiteral("DESCONTO") : QStringLiteral("TOTAL")) : QString()},
        {508, 509, 44, danfe_.ImprimeDescPorPercentual ? QStringLiteral("PERC.(%)") : QStringLiteral("VALOR"),
         liquido ? QStringLiteral("LÍQUIDO") : QStringLiteral("DESCONTO")},
        {554, 555, 53, QStringLiteral("BASE"), QStringLiteral("CÁLC. ICMS")},
        {609, 610, 39, QStringLiteral("VALOR"), QStringLiteral("I.C.M.S.")},
        {650, 651, 38, QStringLiteral("VALOR"), QStringLiteral("I.P.I.")},
        {690, 691, 22, QStringLiteral("ICMS"), QString()},
        {714, 715, 24, QStringLiteral("IPI"), QString()},
    };
    // These values index `colunas`, so both must keep the same order and length. Inserting a
    // column means changing both and the tests that use the names.
    enum { cCodigo, cDescricao, cNCM, cCST, cCFOP, cUnid, cQtd, cUnit, cTotal, cDesconto, cBase, cICMS, cIPI, cAliqICMS, cAliqIPI };
    const FontSpec leg = fonte(tagLegenda, 7, false);
    b.add(Preenchimento(qRgb(0xDD, 0xDD, 0xDD), Px(0, topo, 740, 19)));
    b.add(report::Frame(Px(0, topo, 740, 19)));
    for (size_t i = 0; i < colunas.size(); ++i) {
        const Coluna& c = colunas[i];
        // The discount entry stays in the list and is merely skipped, so the indexes of the
        // columns after it do not move.
        if (i == cDesconto && !desconto) continue;
        if (i == cAliqIPI) {
            // Under "ALÍQUOTAS", split in two.
            b.add(report::Line(QPointF(PixelsToMm(c.separador), PixelsToMm(topo + 9)), QPointF(PixelsToMm(c.separador), PixelsToMm(topo + 19))));
        } else if (i > 0) {
            b.add(report::Line(QPointF(PixelsToMm(c.separador), PixelsToMm(topo)), QPointF(PixelsToMm(c.separador), PixelsToMm(topo + 19))));
        }
        if (i >= cAliqICMS) {
            b.add(report::Text(c.cima, Px(c.esquerda, topo + 10, c.largura, 8), leg, report::Align::Center));
        } else if (c.baixo.isEmpty() && ((i == cCodigo && c.largura <= 90) || (i == cDescricao && c.largura <= 128))) {
            // Narrow code and description captions take two lines.
            b.add(report::Text(c.cima, Px(c.esquerda, topo + 1, c.largura, 8), leg, report::Align::Center)).wrap = true;
        } else if (c.baixo.isEmpty()) {
            b.add(report::Text(c.cima, Px(c.esquerda, topo + 6, c.largura, 8), leg, report::Align::Center));
        } else {
            b.add(report::Text(c.cima, Px(c.esquerda, topo + 1, c.largura, 8), leg, report::Align::Center));
            b.add(report::Text(c.baixo, Px(c.esquerda, topo + 9, c.largura, 8), leg, report::Align::Center));
        }
    }
    b.add(report::Text(QStringLiteral("ALÍQUOTAS"), Px(691, topo + 1, 48, 8), leg, report::Align::Center));
    b.add(report::Line(QPointF(PixelsToMm(690), PixelsToMm(topo + 9)), QPointF(PixelsToMm(740), PixelsToMm(topo + 9))));
    b.height = PixelsToMm(topo + 19);
    b.enabled = true;

    // The item line: Arial 8 pixels whatever the font settings.
    report::Band& d = layout_.detail;
    // The configured spacing can make the lines higher, but never lower than 12 pixels.
    const double altura = std::max(12, danfe_.EspacoEntreProdutos);
    FontSpec celula(8 * 0.75);
    celula.family = QStringLiteral("Arial");
    const TNFe& nfe = nfe_;
    const TLmqNFeDANFeRL& danfe = danfe_;
    // The callbacks run in Gerar, after this method has returned. They therefore refer to the
    // form's note and options and to no local that would be gone by then.
    auto item = [&nfe](const report::PrintContext& c) -> const TDetCollectionItem& {
        return nfe.Det.Items(int(c.value(QStringLiteral("ITEM")).toInt64()));
    };
    auto cel = [&](int col, report::TextHandler h, report::Align a, bool cresce) {
        const Coluna& c = colunas[size_t(col)];
        // Two pixels of margin inside the cell's lines.
        const double margem = 2;
        // The margin is measured from the column's line on the left and from the cell's edge on
        // the right. For the NCM column, with its line at 243 and its cell from 244 to 282, the
        // text runs from 245 to 280.
        const double esquerda = std::max(c.esquerda, c.separador + margem);
        const double direita = c.esquerda + c.largura - margem;
        Element& e = d.add(report::Handler(std::move(h), Px(esquerda, 1, direita - esquerda, altura - 2), celula, a));
        e.wrap = cresce;
    };
    const auto moeda = [](const Moeda& m) { return FormatarMoeda(m); };
    if (danfe_.AlternaCoresProdutos) {
        // Every second item (the 2nd, 4th, ...) on the light grey.
        Element sombra = Preenchimento(qRgb(0xE5, 0xE5, 0xE5), Px(0, 0, 740, altura));
        // The shading reaches down to the foot of the line even when a wrapped description makes
        // it higher. It is added before the cells, so that they lie on it.
        sombra.toBandBottom = true;
        sombra.printIf = [](const report::PrintContext& c) { return c.value(QStringLiteral("ITEM")).toInt64() % 2 == 1; };
        d.add(std::move(sombra));
    }
    cel(cCodigo, [item, &danfe](const report::PrintContext& c) {
        const TProd& p = item(c).Prod;
        return danfe.ManterCodigo(p.cEAN, p.cProd);
    }, report::Align::Left, true);
    cel(cDescricao, [&nfe, &danfe](const report::PrintContext& c) {
        return danfe.ManterXProd(nfe, int(c.value(QStringLiteral("ITEM")).toInt64()));
    }, report::Align::Left, true);
    cel(cNCM, [item](const report::PrintContext& c) { return item(c).Prod.NCM; }, report::Align::Center, false);
    cel(cCST, [item, &nfe](const report::PrintContext& c) {
        const TDetCollectionItem& i = item(c);
        // An item with a service code under ISSQN has no ICMS situation, so its cell stays blank.
        if (!i.Imposto.ISSQN.cListServ.isEmpty()) return QString();
        const TICMS& icms = i.Imposto.ICMS;
        return OrigToStr(icms.orig) +
               (nfe.Emit.CRT == TpcnCRT::crtSimplesNacional ? CSOSNIcmsToStr(icms.CSOSN) : CSTICMSToStr(icms.CST));
    }, report::Align::Center, false);
    cel(cCFOP, [item](const report::PrintContext& c) { return item(c).Prod.CFOP; }, report::Align::Left, false);
    // Units, quantities and unit values by the setting.
    enum Parte { unidade, quantidadeP, valor };
    auto porValor = [item, &danfe](const report::PrintContext& c, Parte parte) {
        const TProd& p = item(c).Prod;
        // Both units print only when they differ. If they are the same, the setting for both
        // behaves like the commercial one, and no cell repeats its value.
        const bool ambos = danfe.ImprimeValor == TImprimirUnidQtdeValor::iuComercialETributavel && p.uCom != p.uTrib;
        const bool trib = danfe.ImprimeValor == TImprimirUnidQtdeValor::iuTributavel;
        switch (parte) {
            case unidade:
                return ambos ? danfe.ManterUnidades(p.uCom, p.uTrib) : trib ? p.uTrib : p.uCom;
            case quantidadeP:
                return ambos ? danfe.ManterQuantidades(p.qCom.toDouble(), p.qTrib.toDouble())
                             : danfe.FormatarQuantidade(trib ? p.qTrib.toDouble() : p.qCom.toDouble(), true);
            case valor:
                return ambos ? danfe.ManterValoresUnitarios(p.vUnCom, p.vUnTrib)
                             : danfe.FormatarValorUnitario(trib ? p.vUnTrib : p.vUnCom);
        }
        return QString();
    };
    cel(cUnid, [porValor](const report::PrintContext& c) { return porValor(c, unidade); }, report::Align::Left, true);
    cel(cQtd, [porValor](const report::PrintContext& c) { return porValor(c, quantidadeP); }, report::Align::Right, true);
    cel(cUnit, [porValor](const report::PrintContext& c) { return porValor(c, valor); }, report::Align::Right, true);
    // Total and discount: with the net total, the discount and the net value.
    auto descontoItem = [item, &danfe](const report::PrintContext& c) {
        const TProd& p = item(c).Prod;
        // The discount comes back as money or as a percentage by the option; the net calculation
        // below is used only in the first case.
        return danfe.ManterVDesc(p.vDesc.toDouble(), p.vUnCom, p.qCom.toDouble());
    };
    cel(cTotal, [item, descontoItem, liquido](const report::PrintContext& c) {
        // With net totals the two columns change roles: this one shows the discount and the next
        // one the net value. An item of 100 with a discount of 5 shows 5 here and 95 there.
        return liquido ? FormatarNumero(descontoItem(c)) : FormatarMoeda(item(c).Prod.vProd);
    }, report::Align::Right, false);
    if (desconto)
        cel(cDesconto, [item, descontoItem, liquido](const report::PrintContext& c) {
            return liquido ? FormatarNumero(item(c).Prod.vProd.toDouble() - descontoItem(c)) : FormatarNumero(descontoItem(c));
        }, report::Align::Right, false);
    cel(cBase, [item, moeda](const report::PrintContext& c) { return moeda(item(c).Imposto.ICMS.vBC); }, report::Align::Right, false);
    cel(cICMS, [item, moeda](const report::PrintContext& c) { return moeda(item(c).Imposto.ICMS.vICMS); }, report::Align::Right, false);
    cel(cIPI, [item, moeda](const report::PrintContext& c) { return moeda(item(c).Imposto.IPI.vIPI); }, report::Align::Right, false);
    cel(cAliqICMS, [item, moeda](const report::PrintContext& c) { return moeda(item(c).Imposto.ICMS.pICMS); }, report::Align::Right, false);
    cel(cAliqIPI, [item, moeda](const report::PrintContext& c) { return moeda(item(c).Imposto.IPI.pIPI); }, report::Align::Right, false);
    // Lines at the column boundaries and both edges, as tall as the line;
    // one closes its foot.
    auto vertical = [&d, altura](double x) {
        Element l = report::Line(QPointF(PixelsToMm(x), 0), QPointF(PixelsToMm(x), PixelsToMm(altura)));
        // Each separator follows the line's final height, so the columns stay closed when a cell
        // wraps.
        l.toBandBottom = true;
        d.add(std::move(l));
    };
    vertical(0);
    // The hidden discount column must not leave its separator behind. Both outer edges are drawn
    // separately, since column 0 has no line of its own.
    for (size_t i = 1; i < colunas.size(); ++i)
        if (!(i == cDesconto && !desconto)) vertical(colunas[i].separador);
    vertical(740);
    Element fundo = report::Line(QPointF(0, PixelsToMm(altura)), QPointF(PixelsToMm(740), PixelsToMm(altura)));
    fundo.toBandBottom = true;
    d.add(std::move(fundo));
    d.height = PixelsToMm(altura);
    d.keepTogether = true;

    // The item's information line, after its line when the information
    // prints apart: a group of one item whose footer it is.
    if (danfe_.ExibeInforAdicProduto != TinfAdcProd::infSeparadamente) return;
    report::Group g;
    // The key is the item's index, so each item forms its own group and the footer comes right
    // after its line.
    g.key = [](const report::PrintContext& c) { return c.text(QStringLiteral("ITEM")); };
    report::Band& f = g.footer;
    auto informacao = [item](const report::PrintContext& c) {
        // A ";" in the item's information starts a new line here, as it does in the additional
        // information.
        return item(c).infAdProd.trimmed().replace(QLatin1Char(';'), QLatin1Char('\n'));
    };
    Element memo = report::Handler(informacao, Px(2, 1, 736, 10), celula);
    memo.wrap = true;
    f.add(std::move(memo));
    for (double x : {0.0, 740.0}) {
        Element l = report::Line(QPointF(PixelsToMm(x), 0), QPointF(PixelsToMm(x), PixelsToMm(12)));
        l.toBandBottom = true;
        f.add(std::move(l));
    }
    Element pe = report::Line(QPointF(0, PixelsToMm(12)), QPointF(PixelsToMm(740), PixelsToMm(12)));
    pe.toBandBottom = true;
    f.add(std::move(pe));
    f.height = PixelsToMm(12);
    // Items without information print no empty framed line. The test uses the same trimmed text as
    // the cell, so blanks alone count as empty.
    f.printIf = [informacao](const report::PrintContext& c) { return !informacao(c).isEmpty(); };
    // Added at the end, this group is the innermost one; InicializarDados may still put the group
    // of moved boxes around it.
    layout_.groups.push_back(std::move(g));
}

namespace {

// The boxed areas' cells: captions 1 pixel under the row's top, values
// ending on its bottom line.
struct Quadro {
    report::Band& b;
    FontSpec legenda, valor, tituloFonte;
    int aux;  // pixels a left-aligned value loses when rendered for PDF
    void titulo(const QString& texto, double y) const { b.add(report::Text(texto, Px(0, y, 500, 10), tituloFonte)); }
    void celula(double x, double topoLinha, double fundoLinha, const QString& leg, const QString& val, double largura,
                report::Align a = report::Align::Left, double desvioLegenda = 1) const {
        if (!leg.isEmpty()) b.add(report::Text(leg, Px(x + 3, topoLinha + desvioLegenda, largura + 4, 9), legenda));
        const double alto = 14;
        // The value is 14 pixels high and ends on the row's bottom line: a row from 11 to 42 has
        // its value from 28 to 42. Only left-aligned values lose the PDF allowance, because
        // narrowing a right-aligned or centred one would shift its text.
        b.add(report::Text(val, Px(x + 3, fundoLinha - alto, a == report::Align::Left ? largura - aux : largura, alto), valor, a));
    }
    void vertical(double x, double de, double ate) const {
        b.add(report::Line(QPointF(PixelsToMm(x), PixelsToMm(de)), QPointF(PixelsToMm(x), PixelsToMm(ate))));
    }
    void horizontal(double y, double de = 0, double ate = 740) const {
        b.add(report::Line(QPointF(PixelsToMm(de), PixelsToMm(y)), QPointF(PixelsToMm(ate), PixelsToMm(y))));
    }
};

QString Endereco(const QString& xLgr, const QString& nro, const QString& xCpl, const QString& separadorCpl) {
    QString r = xLgr;
    // "0" stands for no number. With street "Rua A", number "10", complement "Sala 2" and
    // separator " - " the result is "Rua A, 10 - Sala 2".
    if (nro != QLatin1String("0")) r += QStringLiteral(", ") + nro;
    if (!xCpl.isEmpty()) r += separadorCpl + xCpl;
    return r;
}

QString Hora(TDateTime valor) {
    const double fracao = valor - std::floor(valor);
    // A bare fraction without a day part is a valid time, so 0.5 gives "12:00:00". A plain 0 gives
    // an empty field.
    if (valor <= 0 && fracao <= 0) return QString();
    return DataHoraDe(valor).toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

void TfrlDANFeRLRetrato::DefinirDestinatario(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 11, true), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    const int A = danfe_.AltLinhaComun;
    q.titulo(QStringLiteral("DESTINATÁRIO / REMETENTE"), 0);
    const double topo = 11;
    b.add(report::Frame(Px(0, topo, 740, 3 * A + 2))).name = QStringLiteral("rlbDestinatarioQuadro");
    q.horizontal(topo + A + 1);
    q.horizontal(topo + 2 * A + 1);
    // With A = 30 the rows start at 11, 42 and 72 and the box ends at 103, which matches its frame
    // of 3 * 30 + 2 = 92 pixels from 11.
    const double l1 = topo, l2 = topo + A + 1, l3 = topo + 2 * A + 1, fim = topo + 3 * A + 2;
    const TDest& d = nfe_.Dest;
    const TenderDest& e = d.EnderDest;
    const TIde& ide = nfe_.Ide;
    // The exit time: the time field of the layouts before 3.00, else the
    // exit date's own time.
    const QString hora = nfe_.infNFe.Versao() < 3 ? (ide.hSaiEnt > 0 ? Hora(ide.hSaiEnt) : QString())
                                                  : (ide.dSaiEnt - std::floor(ide.dSaiEnt) > 0 ? Hora(ide.dSaiEnt) : QString());
    q.celula(0, l1, l2, QStringLiteral("NOME / RAZÃO SOCIAL"), d.xNome, 510, report::Align::Left, 2);
    q.vertical(522, l1, l2);
    // A foreign recipient's identification takes the place of the CNPJ or CPF when present, and
    // prints without formatting.
    q.celula(522, l1, l2, QStringLiteral("CNPJ / CPF"),
             d.idEstrangeiro.isEmpty() ? FormatarCNPJouCPF(d.CNPJCPF) : d.idEstrangeiro, 125, report::Align::Center, 2);
    // This divider runs through all three rows, as the cells to its right share one left edge. The
    // other dividers end at their own row.
    q.vertical(647, l1, fim - 1);
    q.celula(647, l1, l2, QStringLiteral("DATA DA EMISSÃO"), Data(ide.dEmi), 83, report::Align::Left, 2);
    q.celula(0, l2, l3, QStringLiteral("ENDEREÇO"), Endereco(e.xLgr, e.nro, e.xCpl, QStringLiteral(" ")), 400);
    q.vertical(410, l2, l3);
    q.celula(410, l2, l3, QStringLiteral("BAIRRO / DISTRITO"), e.xBairro, 152);
    q.vertical(574, l2, l3);
    q.celula(574, l2, l3, QStringLiteral("CEP"), FormatarCEP(qint64(e.CEP)), 73, report::Align::Center);
    q.celula(647, l2, l3, QStringLiteral("DATA SAÍDA / ENTRADA"), Data(ide.dSaiEnt), 83);
    q.celula(0, l3, fim, QStringLiteral("MUNICÍPIO"), e.xMun, 298);
    q.vertical(316, l3, fim);
    q.celula(316, l3, fim, QStringLiteral("FONE / FAX"), FormatarFone(e.fone), 146);
    q.vertical(473, l3, fim);
    q.celula(473, l3, fim, QStringLiteral("UF"), e.UF, 40);
    q.vertical(522, l3, fim);
    q.celula(522, l3, fim, QStringLiteral("INSCRIÇÃO ESTADUAL"), d.IE, 116);
    q.celula(647, l3, fim, QStringLiteral("HORA DA SAÍDA"), hora, 83);
    b.height = PixelsToMm(fim + 2);
}

void TfrlDANFeRLRetrato::DefinirLocal(report::Band& b, const TLocal& l, const QString& titulo) {
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 11, true), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    q.titulo(titulo, 0);
    const double topo = 12;
    // Pick-up and delivery boxes have fixed rows of 30 pixels and do not follow the configurable
    // row height of the other boxes.
    b.add(report::Frame(Px(0, topo, 740, 90)));
    q.horizontal(topo + 30);
    q.horizontal(topo + 60);
    const double r1 = topo, r2 = topo + 30, r3 = topo + 60, fim = topo + 90;
    q.celula(0, r1, r2, QStringLiteral("NOME / RAZÃO SOCIAL"), l.xNome, 513);
    q.vertical(523, r1, r2);
    q.celula(523, r1, r2, QStringLiteral("CNPJ / CPF"), FormatarCNPJouCPF(l.CNPJCPF), 118, report::Align::Center);
    q.vertical(647, r1, fim);
    q.celula(647, r1, r2, QStringLiteral("INSCRIÇÃO ESTADUAL"), l.IE, 87);
    q.celula(0, r2, r3, QStringLiteral("ENDEREÇO"), Endereco(l.xLgr, l.nro, l.xCpl, QStringLiteral(" - ")), 471);
    q.vertical(480, r2, r3);
    q.celula(480, r2, r3, QStringLiteral("BAIRRO / DISTRITO"), l.xBairro, 155);
    q.celula(647, r2, r3, QStringLiteral("CEP"), FormatarCEP(qint64(l.CEP)), 87);
    q.celula(0, r3, fim, QStringLiteral("MUNICÍPIO"), l.xMun, 603);
    q.vertical(610, r3, fim);
    q.celula(610, r3, fim, QStringLiteral("UF"), l.UF, 31);
    q.celula(647, r3, fim, QStringLiteral("TELEFONE / FAX"), FormatarFone(l.fone), 87);
    b.height = PixelsToMm(112);
}

void TfrlDANFeRLRetrato::AdicionarFaturaReal(report::Band& b) {
    // Returning with the band untouched is how this method says that there is no box. The caller
    // then adds nothing to the title.
    if (!danfe_.ExibeCampoFatura) return;
    const TFat& fat = nfe_.Cobr.Fat;
    const bool v4 = nfe_.infNFe.Versao() >= 4;
    QString pagamento;
    if (v4) {
        // From version 4 on the box depends on an invoice number. Before it the payment indicator
        // supplies the text, and only "OUTROS" needs the number as well.
        if (fat.nFat.isEmpty()) return;
        pagamento = QStringLiteral("DADOS DA FATURA");
    } else {
        switch (nfe_.Ide.indPag) {
            case TpcnIndicadorPagamento::ipVista: pagamento = QStringLiteral("PAGAMENTO A VISTA"); break;
            case TpcnIndicadorPagamento::ipPrazo: pagamento = QStringLiteral("PAGAMENTO A PRAZO"); break;
            case TpcnIndicadorPagamento::ipOutras:
                if (fat.nFat.isEmpty()) return;
                pagamento = QStringLiteral("OUTROS");
                break;
            default: break;
        }
    }
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 9, false), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    const int A = danfe_.AltLinhaComun;
    q.titulo(QStringLiteral("FATURA"), 0);
    const double topo = 12;
    b.add(report::Frame(Px(0, topo, 740, A + 1)));
    const FontSpec leg = fonte(tagLegenda, 7, false);
    const double linhaLegendas = topo + 1 + 9;
    b.add(Preenchimento(qRgb(0xDD, 0xDD, 0xDD), Px(1, topo + 1, 738, linhaLegendas - topo - 1)));
    q.horizontal(linhaLegendas);
    // The values' line ends A below the box's top, never above the captions.
    const double fundo = std::max(topo + A, linhaLegendas + 1 + 12);
    // With A = 30 the captions end at 22 and the values stand from 30 to 42. Row heights too low
    // for captions and values would put the foot at 35.
    FontSpec val = fonte(tagValor, 9, false);
    if (!v4) b.add(report::Text(QStringLiteral("PAGAMENTO"), Px(3, topo + 1, 170, 9), leg, report::Align::Center));
    b.add(report::Text(pagamento, Px(7, fundo - 12, 170, 12), val));
    // The four amounts belong to the invoice. A note that only states cash or term payment shows
    // just that text.
    if (!fat.nFat.isEmpty()) {
        const struct {
            double x;
            const char* legenda;
            QString valor;
            report::Align a;
        } campos[] = {{264, "NÚMERO", fat.nFat, report::Align::Center},
                      {439, "VALOR ORIGINAL", FormatarMoeda(fat.vOrig), report::Align::Right},
                      {541, "VALOR DESCONTO", FormatarMoeda(fat.vDesc), report::Align::Right},
                      {652, "VALOR LÍQUIDO", FormatarMoeda(fat.vLiq), report::Align::Right}};
        for (const auto& c : campos) {
            b.add(report::Text(QString::fromUtf8(c.legenda), Px(c.x, topo + 1, 85, 9), leg));
            b.add(report::Text(c.valor, Px(c.x, fundo - 12, 85, 12), val, c.a));
        }
    }
    b.height = PixelsToMm(topo + A + 1 + 2);
}

namespace {

// The height of a box of numbered cells, four to a row, 13 pixels apart.
double AlturaQuadroCelulas(int n) {
    // The number of rows is n / 4 rounded up. Up to 4 cells give a height of 27, 5 cells give 40,
    // and 60 cells make 15 rows of 14 * 13 + 27 = 209.
    const int linhas = n / 4 + (n % 4 != 0 ? 1 : 0);
    return linhas <= 1 ? 27 : (linhas - 1) * 13 + 27;
}

// A column of a box's cell: its caption, its left from the cell's left, its
// width and alignment (caption and value alike).
struct ColunaCelula {
    const char* legenda;
    double desvio, largura;
    report::Align alinhamento;
};

// A box of cells four to a row under its title and a grey caption strip: the
// frame with the lines between the cells at `separadores`, each cell's
// captions at the lefts `cedulas`, then the first `limite` of `total` cells
// with the texts `textos` gives for each (one per column). The cells left out
// are listed in the document's warnings by `aviso` (%1 their count). The
// band's height.
double QuadroCelulas(const Quadro& q, const QString& titulo, int total, int limite, const double (&separadores)[3],
                     const double (&cedulas)[4], const std::vector<ColunaCelula>& colunas,
                     const std::function<QStringList(int)>& textos, const QString& aviso) {
    report::Band& b = q.b;
    q.titulo(titulo, 0);
    // Only the cells within the limit are laid out. Both the box height and the loop below use
    // this count.
    const int n = std::min(limite, total);
    const double topo = 12;
    const double alto = AlturaQuadroCelulas(n);
    b.add(Preenchimento(qRgb(0xDD, 0xDD, 0xDD), Px(0, topo, 740, 11)));
    b.add(report::Frame(Px(0, topo, 740, alto)));
    for (double x : separadores) q.vertical(x, topo, topo + alto);
    for (double g : cedulas)
        for (const ColunaCelula& c : colunas)
            b.add(report::Text(QString::fromUtf8(c.legenda), Px(g + c.desvio, topo + 1, c.largura, 9), q.legenda,
                               c.alinhamento));
    q.horizontal(topo + 11);
    for (int i = 0; i < n; ++i) {
        // Cells fill row by row: cell 5 goes to column 1 of the second row, at y = 26 + 13 = 39.
        const double x = cedulas[i % 4];
        const double y = 26 + (i / 4) * 13;
        const QStringList valores = textos(i);
        for (size_t c = 0; c < colunas.size(); ++c)
            b.add(report::Text(valores.value(qsizetype(c)), Px(x + colunas[c].desvio, y, colunas[c].largura, 12), q.valor,
                               colunas[c].alinhamento));
    }
    if (total > limite) {
        // With 63 entries and a limit of 60 the warning speaks of 3.
        const QString fora = aviso.arg(total - limite);
        b.add(report::Handler(
            [fora](const report::PrintContext& c) {
                // The callback prints nothing; its purpose is to put the warning into the
                // document's diagnostics when the band prints. The element needs no visible place,
                // so one pixel is enough.
                c.note(fora);
                return QString();
            },
            Px(0, 0, 1, 1)));
    }
    // The 17 pixels are the 12 above the frame and 5 of space below it.
    return alto + 17;
}

}  // namespace

void TfrlDANFeRLRetrato::AdicionarFatura(report::Band& b) {
    const TDupCollection& dups = nfe_.Cobr.Dup;
    if (dups.Count() == 0) return;
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 9, false), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    // Sixty cells are 15 rows at most. The three columns of a cell span 177 pixels, which fits the
    // 185 between two separators.
    const double altura = QuadroCelulas(
        q, QStringLiteral("DUPLICATAS"), dups.Count(), 60, {185, 370, 555}, {3, 188, 373, 558},
        {{"Nº DUPLICATA", 0, 66, report::Align::Left},
         {"VENC.", 66, 53, report::Align::Right},
         {"VALOR", 119, 58, report::Align::Right}},
        [&dups](int i) {
            const TDupCollectionItem& d = dups.Items(i);
            return QStringList{d.nDup, Data(d.dVenc), FormatarMoeda(d.vDup)};
        },
        QStringLiteral("%1 duplicata(s) além da 60ª não impressa(s) no DANFE"));
    b.height = PixelsToMm(altura);
}

void TfrlDANFeRLRetrato::AdicionarInformacoesPagamento(report::Band& b) {
    const TpagCollection& pags = nfe_.pag;
    // This box is the other place for payments: eipAdicionais sends them to the additional
    // information instead.
    if (danfe_.ExibeCampoDePagamento != TpcnInformacoesDePagamento::eipQuadro || pags.Count() == 0) return;
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 9, false), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    const double altura = QuadroCelulas(
        q, QStringLiteral("PAGAMENTO"), pags.Count(), 16, {189, 372, 558}, {3, 192, 375, 561},
        {{"DESCRIÇÃO", 0, 82, report::Align::Left}, {"VALOR", 82, 80, report::Align::Right}},
        [&pags](int i) {
            const TpagCollectionItem& p = pags.Items(i);
            // The description is limited to 22 characters before any fitting by width, as its
            // column has only 82 pixels.
            return QStringList{FormaPagamentoToDescricao(p.tPag, p.xPag).left(22), FormatarMoeda(p.vPag)};
        },
        QStringLiteral("%1 pagamento(s) além do 16º não impresso(s) no DANFE"));
    b.height = PixelsToMm(altura);
}

void TfrlDANFeRLRetrato::DefinirImposto(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 11, true), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    const int A = danfe_.AltLinhaComun;
    q.titulo(QStringLiteral("CÁLCULO DO IMPOSTO"), 0);
    const double topo = 11;
    // The grey block behind the note's total.
    b.add(Preenchimento(qRgb(0xDD, 0xDD, 0xDD), Px(573, topo + A, 167, A - 1)));
    b.add(report::Frame(Px(0, topo, 740, 2 * A + 1)));
    q.horizontal(topo + A);
    const TICMSTot& t = nfe_.Total.ICMSTot;
    // The approximate taxes add a fifth cell to the first row, so this flag changes both the
    // number of cells and their width.
    const bool tributos = t.vTotTrib.value > 0;
    // Row 1 from the right: the separators lie a cell and a pixel apart.
    const double largura = tributos ? 115 : 143;
    std::vector<std::pair<QString, QString>> linha1 = {
        {QStringLiteral("BASE DE CÁLCULO DO ICMS"), FormatarMoeda(t.vBC)},
        {QStringLiteral("VALOR DO ICMS"), FormatarMoeda(t.vICMS)},
        {QStringLiteral("BASE CÁLC. ICMS SUBST."), FormatarMoeda(t.vBCST)},
        {QStringLiteral("VALOR DO ICMS SUBST."), FormatarMoeda(t.vST)},
    };
    if (tributos) linha1.push_back({QStringLiteral("VALOR APROX. DOS TRIBUTOS"), FormatarMoeda(t.vTotTrib)});
    // The approximate taxes' separator stays at 460; the others from there.
    std::vector<double> seps{573};
    // Working leftwards from 573 in steps of 143 + 1 gives separators at 429, 285 and 141. With
    // the taxes the list begins with 460 and 573, and steps of 116 add 344, 228 and 112, which
    // line up with the second row.
    if (tributos) seps.insert(seps.begin(), 460);
    while (seps.size() < linha1.size()) seps.insert(seps.begin(), seps.front() - largura - 1);
    // seps[i] is the left of cell i + 1; cell 0 starts at the box's edge.
    for (size_t i = 0; i < linha1.size(); ++i) {
        const double esquerda = i == 0 ? 0 : seps[i - 1];
        const double direita = seps[i];
        if (i > 0) q.vertical(esquerda, topo, topo + A);
        b.add(report::Text(linha1[i].first, Px(esquerda + 3, topo + 1, direita - esquerda - 4, 9), q.legenda));
        b.add(report::Text(linha1[i].second, Px(esquerda + 7, topo + A - 14, direita - esquerda - 10, 14), q.valor,
                           report::Align::Right));
    }
    q.vertical(573, topo, topo + A);
    b.add(report::Text(QStringLiteral("VALOR TOTAL DOS PRODUTOS"), Px(576, topo + 1, 160, 9), q.legenda));
    b.add(report::Text(FormatarMoeda(t.vProd), Px(580, topo + A - 14, 157, 14), q.valor, report::Align::Right));
    // Seven edges bound six cells: cell i lies between entries i and i + 1. The order must match
    // the captions and amounts below.
    const double linha2[] = {0, 112, 228, 344, 460, 573, 740};
    const std::pair<const char*, Moeda> celulas2[] = {{"VALOR DO FRETE", t.vFrete}, {"VALOR DO SEGURO", t.vSeg},
                                                      {"DESCONTO", t.vDesc},        {"OUTRAS DESP. ACESS.", t.vOutro},
                                                      {"VALOR DO IPI", t.vIPI},     {"VALOR TOTAL DA NOTA", t.vNF}};
    for (int i = 0; i < 6; ++i) {
        const double esquerda = linha2[i], direita = linha2[i + 1];
        if (i > 0) q.vertical(esquerda, topo + A, topo + 2 * A);
        b.add(report::Text(QString::fromUtf8(celulas2[i].first), Px(esquerda + 3, topo + A + 1, direita - esquerda - 4, 9),
                           q.legenda));
        b.add(report::Text(FormatarMoeda(celulas2[i].second), Px(esquerda + 7, topo + 2 * A - 14, direita - esquerda - 10, 14),
                           q.valor, report::Align::Right));
    }
    b.height = PixelsToMm(topo + 2 * A + 1 + 2);
}

void TfrlDANFeRLRetrato::DefinirTransporte(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const Quadro q{b, fonte(tagLegenda, 7, false), fonte(tagValor, 11, true), fonte(tagTitulo, 8, true), auxDiferencaPDF_};
    const int A = danfe_.AltLinhaComun;
    q.titulo(QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), 0);
    const TTransp& tr = nfe_.Transp;
    const int volumes = tr.Vol.Count();
    const double topo = 11;
    // One volume line is always allowed for, even when there is none, and each further volume adds
    // 14 pixels. With A = 30 and three volumes the frame is 91 + 28 = 119 high.
    const double alto = 3 * A + 1 + 14.0 * std::max(0, volumes - 1);
    b.add(report::Frame(Px(0, topo, 740, alto)));
    q.horizontal(topo + A);
    q.horizontal(topo + 2 * A);
    const double r1 = topo, r2 = topo + A, r3 = topo + 2 * A, fim = topo + alto;
    bool ok = false;
    const TpcnVersaoDF versao = DblToVersaoDF(ok, nfe_.infNFe.Versao());
    q.celula(0, r1, r2, QStringLiteral("RAZÃO SOCIAL"), tr.Transporta.xNome, 306);
    q.vertical(316, r1, r2);
    q.celula(316, r1, r2, QStringLiteral("FRETE POR CONTA"), modFreteToDesStr(tr.modFrete, versao), 98);
    q.vertical(424, r1, r2);
    q.celula(424, r1, r2, QStringLiteral("CÓDIGO ANTT"), tr.veicTransp.RNTC, 66);
    q.vertical(501, r1, r2);
    q.celula(501, r1, r2, QStringLiteral("PLACA DO VEÍCULO"), tr.veicTransp.placa, 70);
    q.vertical(581, r1, r3);
    q.celula(581, r1, r2, QStringLiteral("UF"), tr.veicTransp.UF, 25);
    // This divider already crosses every row down to the frame's foot, which is why the column
    // loop below leaves 614 out.
    q.vertical(614, r1, fim);
    q.celula(614, r1, r2, QStringLiteral("CNPJ / CPF"), FormatarCNPJouCPF(tr.Transporta.CNPJCPF), 124, report::Align::Center);
    q.celula(0, r2, r3, QStringLiteral("ENDEREÇO"), tr.Transporta.xEnder, 370);
    q.vertical(380, r2, r3);
    q.celula(380, r2, r3, QStringLiteral("MUNICÍPIO"), tr.Transporta.xMun, 192);
    q.celula(581, r2, r3, QStringLiteral("UF"), tr.Transporta.UF, 25);
    q.celula(614, r2, r3, QStringLiteral("INSCRIÇÃO ESTADUAL"), tr.Transporta.IE, 116);
    const struct {
        double x;
        const char* legenda;
        double largura;
        report::Align a;
    } colunas[] = {{0, "QUANTIDADE", 79, report::Align::Right},   {91, "ESPÉCIE", 124, report::Align::Left},
                   {226, "MARCA", 120, report::Align::Left},       {356, "NUMERAÇÃO", 118, report::Align::Left},
                   {487, "PESO BRUTO", 114, report::Align::Right}, {614, "PESO LÍQUIDO", 114, report::Align::Right}};
    for (const auto& c : colunas) {
        if (c.x > 0 && c.x != 614) q.vertical(c.x, r3, fim);
        b.add(report::Text(QString::fromUtf8(c.legenda), Px(c.x + 3, r3 + 1, c.largura, 9), q.legenda));
    }
    // Weights print with three decimals, and a weight of 0 leaves its cell blank.
    const auto peso = [](const Moeda& m) { return m.value > 0 ? FormatarMoeda(m, QStringLiteral(",0.000")) : QString(); };
    for (int i = 0; i < volumes; ++i) {
        const TVolCollectionItem& v = tr.Vol.Items(i);
        const QString valores[] = {v.qVol > 0 ? QString::number(v.qVol) : QString(), v.esp, v.marca, v.nVol, peso(v.pesoB),
                                   peso(v.pesoL)};
        // The first volume ends on the third row's foot and each other one 14 pixels lower. With A
        // = 30 these are 101, 115 and 129, just inside a frame that ends at 130.
        const double fundo = topo + 3 * A + 14.0 * i;
        for (int c = 0; c < 6; ++c)
            b.add(report::Text(valores[c], Px(colunas[c].x + 3, fundo - 14, colunas[c].largura, 14), q.valor, colunas[c].a));
    }
    b.height = PixelsToMm(topo + alto + 2);
}

namespace {

std::function<QDateTime()>& Relogio() {
    // The static sits inside the function, so it is set up on first use and any caller finds it
    // ready. An empty function stands for the system clock.
    static std::function<QDateTime()> relogio;
    return relogio;
}

// The height in mm a wrapped text takes in the width, as the layer lays it.
double AlturaTexto(const QString& texto, const FontSpec& fonte, double largura) {
    if (texto.isEmpty()) return 0;
    // The text is measured by laying it out in a throwaway report, so the line breaks are the same
    // as in the print. Each call is a full layout run, and callers that look for a cut therefore
    // halve the range instead of trying every length.
    report::Layout l;
    l.page.paper = report::Paper::Custom;
    l.page.customSize = QSizeF(largura + 20, 297);
    // The growing page keeps a long text on one sheet, so the lowest edge found below is the
    // text's full height.
    l.page.growWithContent = true;
    l.page.left = l.page.right = l.page.top = l.page.bottom = 0;
    Element e = report::Text(texto, QRectF(0, 0, largura, 0), fonte);
    e.wrap = true;
    l.title.add(std::move(e));
    const report::Document doc = report::Generate(l, *report::NoRows());
    double fundo = 0;
    for (const report::Page& p : doc.pages)
        for (const report::Item& i : p.items) fundo = std::max(fundo, i.rect.bottom());
    // Items may differ in height, so the greatest bottom edge over all of them counts.
    return fundo;
}

// The smallest type the report layer prints a text in.
constexpr double kMenorFonte = 5.0;

// The smallest type the report layer prints a one-line text in when it
// shrinks the text to its element: 60% of its size, never below 5 points.
double PisoDaFonte(const FontSpec& f) { return std::max(kMenorFonte, f.points * 0.6); }

const QString kMarcaCorte = QStringLiteral("…");

// The text as it fits on one line of the width (mm): whole when the layer's
// smaller type lets it fit, else its longest start that fits at the
// smallest type, with the mark at its end.
QString CabeNaLargura(const QString& texto, const FontSpec& fonte, double largura) {
    if (texto.isEmpty() || texto.contains(QLatin1Char('\n'))) return texto;
    FontSpec piso = fonte;
    // The layer shrinks a one-line text by itself while printing. The fit is therefore tested at
    // the smallest type it would use: 12 points may go down to 7.2, while 8 points stop at 5.
    piso.points = PisoDaFonte(fonte);
    if (report::TextWidth(piso, texto) <= largura) return texto;
    // The whole text is known not to fit, so the search starts one character short. `baixo` is a
    // length that fits, or 0, and `alto` the longest still possible.
    qsizetype baixo = 0, alto = texto.size() - 1;
    while (baixo < alto) {
        // Rounding up is needed for the loop to end: with `baixo` 4 and `alto` 5 it tries 5, while
        // rounding down would try 4 again and again.
        const qsizetype meio = (baixo + alto + 1) / 2;
        if (report::TextWidth(piso, texto.left(meio).trimmed() + kMarcaCorte) <= largura) baixo = meio;
        else alto = meio - 1;
    }
    return texto.left(baixo).trimmed() + kMarcaCorte;
}

// A wrapped text made smaller, half a point at a time down to the floor,
// until its lines fit the box's height; whether they do.
bool EncolheAteCaber(Element& e, double piso) {
    // The small allowance keeps a text that fills the box exactly from failing through rounding in
    // the conversion to millimetres.
    const double altura = e.rect.height() + 1e-6;
    const double largura = e.rect.width();
    if (e.text.isEmpty() || AlturaTexto(e.text, e.font, largura) <= altura) return true;
    while (e.font.points - 0.5 >= piso) {
        // From 7 points with a floor of 5 the sizes tried are 6.5, 6, 5.5 and 5. When none fits,
        // the element keeps the last one, and CabeNaCaixa relies on this when it cuts.
        e.font.points -= 0.5;
        if (AlturaTexto(e.text, e.font, largura) <= altura) return true;
    }
    return false;
}

// A wrapped text in its box: a smaller type down to the floor until its
// lines fit the height; then cut after the longest start that fits, with the
// mark.
void CabeNaCaixa(Element& e) {
    // The floor is computed from the original size before the call changes the font. After a
    // failure the font is at its smallest, so the cut below loses as little text as possible.
    if (EncolheAteCaber(e, PisoDaFonte(e.font))) return;
    const double altura = e.rect.height() + 1e-6;
    const double largura = e.rect.width();
    qsizetype baixo = 0, alto = e.text.size() - 1;
    // The same halving as for one line, but measured by height and with the mark included in each
    // trial, so the final text with its mark fits.
    while (baixo < alto) {
        const qsizetype meio = (baixo + alto + 1) / 2;
        if (AlturaTexto(e.text.left(meio).trimmed() + kMarcaCorte, e.font, largura) <= altura) baixo = meio;
        else alto = meio - 1;
    }
    e.text = e.text.left(baixo).trimmed() + kMarcaCorte;
}

}  // namespace

void TfrlDANFeRLRetrato::AjustarTextosAsCaixas() {
    // Only these wrapped boxes may be cut. The complementary information is missing on purpose of
    // layout: DefinirDadosAdicionais has already moved its excess to the continuation.
    static const QStringList caixas{QStringLiteral("rlmEmitente"), QStringLiteral("rlmEndereco"), QStringLiteral("rlmFisco")};
    std::vector<report::Band*> bandas{&layout_.title,      &layout_.pageHeader, &layout_.firstPageHeader,
                                      &layout_.columnHeader, &layout_.pageFooter, &layout_.summary};
    // Group headers are included because boxes that did not fit on page 1 live there now.
    for (report::Group& g : layout_.groups) bandas.push_back(&g.header);
    for (report::Band* b : bandas)
        for (Element& e : b->elements) {
            // Pictures, lines and frames have no text to fit. Cells whose text comes from a
            // callback are unknown until printing and are handled below.
            if (e.kind != Element::Kind::Text) continue;
            // The note's state is never cut: it takes the smallest type the
            // layer prints and, past that, as many lines as it needs.
            if (e.name == kElementoEstado) EncolheAteCaber(e, kMenorFonte);
            else if (!e.wrap) e.text = CabeNaLargura(e.text, e.font, e.rect.width());
            else if (caixas.contains(e.name)) CabeNaCaixa(e);
        }
    // The item cells that keep one line, as each prints.
    for (Element& e : layout_.detail.elements) {
        if (e.kind != Element::Kind::Handler || e.wrap || !e.handler) continue;
        // The item's text exists only while printing, so the callback is wrapped in one that fits
        // its result. The original is captured by copy, because the element's own handler is being
        // replaced.
        e.handler = [h = e.handler, fonte = e.font, largura = e.rect.width()](const report::PrintContext& c) {
            return CabeNaLargura(h(c), fonte, largura);
        };
    }
}

// The printing time comes from the replaceable clock when one is set; handing an empty function to
// SetRelogioDANFe brings the system clock back.
QDateTime AgoraDANFe() { return Relogio() ? Relogio()() : QDateTime::currentDateTime(); }

void SetRelogioDANFe(std::function<QDateTime()> relogio) { Relogio() = std::move(relogio); }

void TfrlDANFeRLRetrato::DefinirISSQN(report::Band& b) {
    const TISSQNtot& t = nfe_.Total.ISSQNtot;
    // The option forces the box. Otherwise it needs both a positive sum of the ISSQN totals and
    // the issuer's municipal registration.
    const bool mostra = danfe_.ExibeDadosISSQN ||
                        (t.vServ.toDouble() + t.vBC.toDouble() + t.vISS.toDouble() > 0 && !nfe_.Emit.IM.isEmpty());
    if (!mostra) return;
    const PassoFontes fonte{danfe_.Fonte};
    b.add(report::Text(QStringLiteral("CÁLCULO DO ISSQN"), Px(0, 3, 300, 10), fonte(tagTitulo, 8, true)));
    b.add(report::Frame(Px(0, 17, 740, 31)));
    const char* const legendas[] = {"INSCRIÇÃO MUNICIPAL", "VALOR TOTAL DOS SERVIÇOS", "BASE DE CÁLCULO DO ISSQN", "VALOR DO ISSQN"};
    const QString valores[] = {nfe_.Emit.IM, FormatarMoeda(t.vServ), FormatarMoeda(t.vBC), FormatarMoeda(t.vISS)};
    for (int i = 0; i < 4; ++i) {
        // Four equal cells of 185 pixels fill the width of 740. The registration is a text and
        // stays left, the amounts go right.
        const double x = 185.0 * i;
        if (i > 0) b.add(report::Line(QPointF(PixelsToMm(x), PixelsToMm(17)), QPointF(PixelsToMm(x), PixelsToMm(48))));
        b.add(report::Text(QString::fromUtf8(legendas[i]), Px(x + 3, 18, 175, 9), fonte(tagLegenda, 7, false)));
        b.add(report::Text(valores[i], Px(x + 8, 48 - 14, 170, 14), fonte(tagValor, 11, true),
                           i == 0 ? report::Align::Left : report::Align::Right));
    }
    b.height = PixelsToMm(52);
}

void TfrlDANFeRLRetrato::DefinirDadosAdicionais(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    // The memos keep Times New Roman at the additional information's size.
    FontSpec memo(danfe_.Fonte.TamanhoFonteInformacoesComplementares);
    memo.family = QStringLiteral("Times New Roman");
    // The text arrives complete with its line breaks and is measured before any of the box is
    // drawn, because its height may decide the box's.
    const QString completo = danfe_.ManterInformacoesDadosAdicionais(nfe_);
    const double largura = PixelsToMm(458);
    const double alturaMemo = PixelsToMm(120);
    // A growing box reaches 10 pixels under its text; the lines under it
    // follow.
    double caixaAlta = 136;
    // A text 200 pixels high gives 34 + 200 + 10 - 18 = 226, so the frame runs from 18 to 244 and
    // the text ends at 234. Short texts keep the minimum of 136.
    if (danfe_.ExpandirDadosAdicionaisAuto)
        caixaAlta = std::max(136.0, 34 + std::ceil(AlturaTexto(completo, memo, largura) * 96 / 25.4) + 10 - 18);
    const double baixo0 = 18 + caixaAlta;
    b.add(report::Text(QStringLiteral("DADOS ADICIONAIS"), Px(0, 3, 300, 10), fonte(tagTitulo, 8, true)));
    b.add(report::Frame(Px(0, 18, 740, caixaAlta))).name = QStringLiteral("rlbDadosAdicionaisQuadro");
    b.add(report::Line(QPointF(PixelsToMm(468), PixelsToMm(18)), QPointF(PixelsToMm(468), PixelsToMm(baixo0))));
    b.add(report::Text(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), Px(3, 20, 300, 9), fonte(tagLegenda, 7, false)));
    b.add(report::Text(QStringLiteral("RESERVADO AO FISCO"), Px(471, 20, 260, 9), fonte(tagLegenda, 7, false)));
    QString caixa = completo;
    QString continuacao;
    // A fixed box has 120 pixels for the text. What does not fit is not shrunk or dropped but goes
    // to the summary band after the items. In growing mode the box already has the height it
    // needs.
    if (!danfe_.ExpandirDadosAdicionaisAuto && AlturaTexto(completo, memo, largura) > alturaMemo + 1e-6) {
        // Cut at a blank or line break from the end until the rest fits:
        // the longest such start that fits, found by halving.
        std::vector<qsizetype> cortes;
        // Every blank and line break is a possible end, so no word is split between the box and
        // its continuation.
        for (qsizetype i = 0; i < completo.size(); ++i) {
            const QChar c = completo.at(i);
            if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) cortes.push_back(i);
        }
        qsizetype corte = -1;  // position of the break; none fits: all goes on
        qsizetype baixo = 0, alto = qsizetype(cortes.size()) - 1;
        // This works because a longer start never takes less height. With breaks at 10, 25 and 40,
        // of which the first two fit, it tries 25, then 40, and ends with the cut at 25.
        while (baixo <= alto) {
            const qsizetype meio = (baixo + alto) / 2;
            if (AlturaTexto(completo.left(cortes[size_t(meio)]), memo, largura) <= alturaMemo + 1e-6) {
                corte = cortes[size_t(meio)];
                baixo = meio + 1;
            } else {
                alto = meio - 1;
            }
        }
        caixa = corte < 0 ? QString() : completo.left(corte);
        // The character at the cut is dropped: after a cut at 25 the continuation starts at 26. If
        // not even the first piece fits, the box stays empty and the whole text goes on.
        continuacao = corte < 0 ? completo : completo.mid(corte + 1);
    }
    Element& info = b.add(report::Text(caixa, Px(8, 34, 458, caixaAlta - 16), memo));
    info.name = QStringLiteral("rlmDadosAdicionais");
    info.wrap = true;
    Element& fisco = b.add(report::Text(nfe_.procNFe.xMsg, Px(475, 34, 261, 120), memo));
    // This name puts the tax authority's message among the boxes that are shrunk or cut, since it
    // has no continuation.
    fisco.name = QStringLiteral("rlmFisco");
    fisco.wrap = true;
    // The summary band is filled only when something is left over; otherwise the document ends
    // with its items.
    if (!continuacao.isEmpty()) DefinirContinuacao(continuacao);

    const FontSpec rodape = fonte(tagOutro, 7, false);
    // The print time appears only together with a user name, so without one the foot shows no date
    // of its own.
    if (!danfe_.Usuario.isEmpty())
        b.add(report::Text(QStringLiteral("DATA / HORA DA IMPRESSÃO: ") +
                               AgoraDANFe().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") +
                               danfe_.Usuario,
                           Px(0, baixo0 + 4, 540, 10), rodape));
    if (!danfe_.Sistema.isEmpty())
        b.add(report::Text(danfe_.Sistema, Px(562, baixo0 + 4, 177, 10), rodape, report::Align::Right));
    // Notes from the test environment are marked as having no fiscal value, in grey across the
    // information box.
    if (nfe_.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao) {
        FontSpec aviso = fonte(tagOutro, 19, true);
        aviso.color = 0xff808080;
        // Over the complementary information, left of the box's divider.
        b.add(report::Text(QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"), Px(8, 75, 458, 24), aviso,
                           report::Align::Center));
    }
    // The foot line starts 4 pixels under the box and is 10 high; one pixel remains below it.
    b.height = PixelsToMm(baixo0 + 15);
}

void TfrlDANFeRLRetrato::DefinirContinuacao(const QString& texto) {
    // The summary prints once after the last item line, so the remaining text follows the items
    // and not the foot of page 1.
    report::Band& b = layout_.summary;
    const PassoFontes fonte{danfe_.Fonte};
    FontSpec memo(danfe_.Fonte.TamanhoFonteInformacoesComplementares);
    memo.family = QStringLiteral("Times New Roman");
    b.add(report::Text(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), Px(3, 4, 400, 9),
                       fonte(tagLegenda, 7, false)));
    Element& e = b.add(report::Text(texto, Px(8, 24, 673, 12), memo));
    e.name = QStringLiteral("rlmContinuacao");
    e.wrap = true;
    // The frame closes 2 pixels under the text.
    const double alto = PixelsToMm(24) + AlturaTexto(texto, memo, PixelsToMm(673)) + PixelsToMm(2);
    b.add(report::Frame(QRectF(0, 0, PixelsToMm(740), alto)));
    b.height = alto + PixelsToMm(2);
    // A long continuation may run over several pages, so the band must be allowed to break.
    b.keepTogether = false;
    // By this option the rest starts on a new page, unless it is allowed to follow the items on
    // page 1.
    b.newPageOnFirstPage = !danfe_.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina;
}

namespace {

// "000.000.123": the number in nine digits, groups of three.
QString NumeroEmGrupos(int nNF) {
    // Padding to nine digits makes sure that there are always at least three digits before the
    // last six: 1234567 becomes "001.234.567".
    const QString n = QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0'));
    return n.left(n.size() - 6) + QLatin1Char('.') + n.mid(n.size() - 6, 3) + QLatin1Char('.') + n.right(3);
}

// A PDF text string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray TextoPdf(const QString& texto) {
    QByteArray r = "<FEFF";
    // Each UTF-16 unit gives four hexadecimal digits, so "Aé" becomes <FEFF004100E9>. Characters
    // outside the basic plane need no special case, as their two units are written one after the
    // other.
    for (QChar c : texto) r += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return r + '>';
}

// Gives a PDF as Qt writes it (a cross-reference table, its trailer naming
// the catalogue) a new information dictionary, appended as an update of
// the file.
bool GravarInformacoesPdf(QByteArray& pdf, const QString& titulo, const QString& autor, const QString& criador,
                          const QString& palavras) {
    // The last trailer and the last startxref are the ones in force. If they are missing or in the
    // wrong order the function gives up before changing a byte.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype inicioXref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || inicioXref < trailer) return false;
    const QByteArray dic = pdf.mid(trailer, inicioXref - trailer);
    const QRegularExpression tamanho(QStringLiteral("/Size\\s+(\\d+)"));
    const QRegularExpression raiz(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    const QRegularExpression anterior(QStringLiteral("startxref\\s+(\\d+)"));
    const QString texto = QString::fromLatin1(dic);
    const auto mTamanho = tamanho.match(texto);
    const auto mRaiz = raiz.match(texto);
    const auto mAnterior = anterior.match(QString::fromLatin1(pdf.mid(inicioXref)));
    if (!mTamanho.hasMatch() || !mRaiz.hasMatch() || !mAnterior.hasMatch()) return false;
    // /Size is one more than the highest object number, so it is the first free number. With /Size
    // 42 the new object is 42 and the new trailer says 43.
    const int objeto = mTamanho.captured(1).toInt();
    if (!pdf.endsWith('\n')) pdf += '\n';
    // The offset must be taken after the line break was added and before the object is written,
    // because the cross-reference entry points to its first byte.
    const qsizetype posicao = pdf.size();
    pdf += QByteArray::number(objeto) + " 0 obj\n<< /Title " + TextoPdf(titulo) + " /Author " + TextoPdf(autor) +
           " /Creator " + TextoPdf(criador) + " /Producer " + TextoPdf(criador) + " /Keywords " + TextoPdf(palavras) +
           " >>\nendobj\n";
    const qsizetype xref = pdf.size();
    // A cross-reference entry has exactly 20 bytes: ten digits of offset, five of generation, the
    // letter, two blanks between them and the two-character line end. The section lists only the
    // new object; /Prev leads readers to the table with the older ones.
    pdf += "xref\n" + QByteArray::number(objeto) + " 1\n" + QByteArray::number(posicao).rightJustified(10, '0') +
           " 00000 n\r\ntrailer\n<< /Size " + QByteArray::number(objeto + 1) + " /Root " + mRaiz.captured(1).toLatin1() +
           " /Info " + QByteArray::number(objeto) + " 0 R /Prev " + mAnterior.captured(1).toLatin1() + " >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return true;
}

const QString kLumarquete = QStringLiteral("Lumarquete");

// The PDF of a note's DANFE, as bytes, with its title and keywords.
QByteArray PdfDaNota(const TLmqNFeDANFeRL& danfe, const TNFe& nfe) {
    // The flag for PDF selects the narrower cells, so the layout is built anew here and not shared
    // with the print path.
    const TfrlDANFeRLRetrato form(nfe, danfe, true);
    report::Document doc = form.Gerar();
    doc.title = TituloPDF(nfe);
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    // A failed rendering ends in an exception, so no partial PDF reaches the callers.
    if (!doc.printPdf(saida)) throw ErroPDF("Erro ao gerar PDF. O PDF não pôde ser gerado");
    QByteArray pdf = saida.data();
    // The result is not needed: if the structure was not recognised the bytes are unchanged and
    // remain the PDF as first rendered.
    GravarInformacoesPdf(pdf, doc.title, kLumarquete, kLumarquete, PalavrasChavePDF(nfe));
    return pdf;
}

// The system's printers.
class ImpressoraSistema : public TImpressoraDANFe {
public:
    QString Nome() const override { return printer().printerName(); }
    void Selecionar(const QString& nome) override { printer().setPrinterName(nome); }
    bool SuportaDuplex() const override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer().printerName());
        const QList<QPrinter::DuplexMode> modos = info.supportedDuplexModes();
        // A printer that can only print one side reports a single mode, so more than one means
        // that some form of duplex exists.
        return modos.size() > 1;
    }
    void DesligarDuplex() override { printer().setDuplex(QPrinter::DuplexNone); }
    int Copias() const override { return printer().copyCount(); }
    void SetCopias(int copias) override { printer().setCopyCount(copias); }
    bool Dialogo() override {
        // The dialog works on the same printer object that Imprimir uses later, so the user's
        // choices there take effect.
        QPrintDialog dlg(&printer());
        return dlg.exec() == QDialog::Accepted;
    }
    bool Imprimir(const std::vector<const report::Document*>& documentos) override {
        return report::Print(documentos, printer());
    }

private:
    QPrinter& printer() const {
        // The printer object is created on first use, which lets programs that only write PDFs do
        // without it. It is mutable so that the const queries can create it too.
        if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }
    mutable std::unique_ptr<QPrinter> printer_;
};

// A replacement for the system's printers. The pointer is not owned, so whoever sets it must keep
// the object alive until it is taken out again.
TImpressoraDANFe* g_impressora = nullptr;

}  // namespace

TImpressoraDANFe& ImpressoraDANFe() {
    static ImpressoraSistema sistema;
    return g_impressora ? *g_impressora : sistema;
}

TImpressoraDANFe* SetImpressoraDANFe(TImpressoraDANFe* impressora) {
    TImpressoraDANFe* antes = g_impressora;
    g_impressora = impressora;
    // Returning the previous pointer lets a caller put it back afterwards; a null pointer selects
    // the system's printers.
    return antes;
}

QString TituloPDF(const TNFe& nfe) { return QStringLiteral("DANFE - Nota fiscal nº ") + NumeroEmGrupos(nfe.Ide.nNF); }

QString PalavrasChavePDF(const TNFe& nfe) {
    return QStringLiteral("Número:") + NumeroEmGrupos(nfe.Ide.nNF) + QStringLiteral("; Data de emissão: ") + Data(nfe.Ide.dEmi) +
           QStringLiteral("; Destinatário: ") + nfe.Dest.xNome + QStringLiteral("; CNPJ: ") + nfe.Dest.CNPJCPF +
           QStringLiteral("; Valor total: ") + FormatarMoeda(nfe.Total.ICMSTot.vNF);
}

void TfrlDANFeRLRetrato::SalvarPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, const QString& arquivo) {
    // The name is checked and its folder created first, so an unusable path fails before the work
    // of rendering starts.
    const QString nome = TDFeReportFortes::AjustarFiltroPDF(arquivo);
    const QByteArray pdf = PdfDaNota(danfe, nfe);
    if (QString erro; !text::GravaArquivo(nome, pdf, &erro))
        throw ErroPDF((QStringLiteral("Erro ao gerar PDF. ") + erro).toStdString());
}

void TfrlDANFeRLRetrato::StreamPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, QIODevice& saida) {
    // The PDF is finished before the device is touched; if rendering throws, the device keeps its
    // content.
    const QByteArray pdf = PdfDaNota(danfe, nfe);
    // leitura: the device the PDF is written to
    if (!saida.isOpen()) saida.open(QIODevice::ReadWrite);
    // Writing starts at the beginning, and the old content of a buffer or file is removed first.
    // Otherwise a longer earlier PDF would leave its tail behind the new one.
    saida.seek(0);
    if (auto* buffer = qobject_cast<QBuffer*>(&saida)) buffer->buffer().clear();
    else if (auto* arquivo = qobject_cast<QFile*>(&saida)) arquivo->resize(0);
    saida.write(pdf);
}

std::vector<QStringList> TfrlDANFeRLRetrato::Imprimir(const TLmqNFeDANFeRL& danfe, const std::vector<TNotaDANFe>& notas) {
    // The result has one entry for each note given, at the same index. Notes that are skipped or
    // have no warnings keep an empty list.
    std::vector<QStringList> avisos(notas.size());
    if (notas.empty()) return avisos;
    // One document: the notes' pages one after the other, each note's page
    // fields counting its own. Each note's pages go to the store as they are
    // laid out, and the preview, "Salvar PDF" and the printer read them
    // there: the batch holds one note's pages at a time.
    auto paginas = std::make_shared<report::PageStore>();
    report::Document junto;
    QString ultima;
    bool algum = false;
    for (size_t i = 0; i < notas.size(); ++i) {
        // The opening function, when there is one, takes precedence over the stored pointer, so a
        // note can be read just before its turn.
        const TNFe* nfe = notas[i].Abre ? notas[i].Abre() : notas[i].NFe;
        if (!nfe) continue;
        report::Document d = TfrlDANFeRLRetrato(*nfe, danfe, false, notas[i].Cancelada).Gerar(paginas);
        // Closing must wait until the pages are laid out, because the cell callbacks read the note
        // up to that moment.
        if (notas[i].Fecha) notas[i].Fecha();
        avisos[i] = d.diagnostics;
        // An item can repeat a warning; each text is reported once for a note.
        avisos[i].removeDuplicates();
        ultima = d.title;
        // Page setup comes from the first note that could be opened, while `ultima` ends up with
        // the key of the last one and names the proposed file.
        if (!algum) {
            junto.setup = d.setup;
            junto.title = d.title;
            algum = true;
        }
        junto.diagnostics << d.diagnostics;
    }
    // If no note could be opened, neither the printer's settings nor the preview are touched.
    if (!algum) return avisos;
    junto.store = paginas;
    TImpressoraDANFe& impressora = ImpressoraDANFe();
    // The printer is prepared before the preview as well, so that printing from there starts with
    // the configured settings.
    const bool dialogo = TDFeReportFortes::AjustarReport(impressora, danfe);
    if (danfe.MostraPreview) {
        junto.suggestedFolder = danfe.PathPDF();
        junto.suggestedFileName = ultima + QStringLiteral("-nfe.pdf");
        // The preview's caption; the proposed file keeps the key.
        junto.title = QStringLiteral("DANFe");
        report::previews().Show(junto);
        return avisos;
    }
    // Cancelling the dialog is not an error: nothing prints, and the layout warnings are still
    // returned.
    if (dialogo && !impressora.Dialogo()) return avisos;
    if (!impressora.Imprimir({&junto})) throw ELmqNFeException(QStringLiteral("Não foi possível imprimir o DANFE."));
    return avisos;
}

bool TDFeReportFortes::AjustarReport(TImpressoraDANFe& impressora, const TLmqDFeReport& danfe) {
    // A copy count of 0 or less leaves the printer as it is, including the choice of printer and
    // duplex.
    if (danfe.NumCopias() > 0) {
        if (!danfe.Impressora.isEmpty() && danfe.Impressora != impressora.Nome()) impressora.Selecionar(danfe.Impressora);
        if (impressora.SuportaDuplex()) impressora.DesligarDuplex();
        if (impressora.Copias() != danfe.NumCopias()) impressora.SetCopias(danfe.NumCopias());
    }
    // The setup dialog belongs to direct printing; with a preview it is not asked for.
    return danfe.MostraSetup && !danfe.MostraPreview;
}

void TDFeReportFortes::AjustarMargem(report::PageSetup& pagina, const TLmqDFeReport& danfe) {
    pagina.top = danfe.MargemSuperior();
    pagina.bottom = danfe.MargemInferior();
    pagina.left = danfe.MargemEsquerda();
    pagina.right = danfe.MargemDireita();
}

QString TDFeReportFortes::AjustarFiltroPDF(const QString& arquivo) {
    QString nome = arquivo.trimmed();
    if (nome.isEmpty()) throw ErroPDF("Erro ao gerar PDF. Arquivo não informado");
    // A bare name such as "nota.pdf" goes into the application's folder. Any slash or backslash
    // marks the name as a path, and its folder is created below if necessary.
    if (!nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')))
        return QDir(Rotinasgerais::DiretorioAplicacao()).filePath(nome);
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir().mkpath(pasta))
        throw ErroPDF(("Erro ao gerar PDF. Diretório: " + pasta + " não pode ser criado").toStdString());
    return nome;
}

bool TDFeReportFortes::CarregarLogo(QImage& imagem, const QString& logo) {
    imagem = QImage();
    // The setting is either a path or the picture itself, its bytes stored as characters. A null
    // character rules a path out. The bytes are taken from the untrimmed text, because trimming
    // could remove bytes that belong to the picture.
    const QString texto = logo.trimmed();
    if (texto.isEmpty()) return false;
    // leitura: the logo, an image file
    if (!texto.contains(QChar(0)) && QFileInfo(texto).isFile()) return imagem.load(texto);
    // The text's characters as the bytes of a picture.
    if (!imagem.loadFromData(logo.toLatin1())) {
        imagem = QImage();
        return false;
    }
    return true;
}

void TDFeReportFortes::AjustarLogo(report::Element& imagem, const TExpandeLogoMarcaConfig& config) {
    // One positive setting is enough to replace the whole frame, so those left at 0 are used as 0
    // and not filled in from the default frame.
    if (config.Altura > 0 || config.Esquerda > 0 || config.Topo > 0 || config.Largura > 0)
        imagem.rect = Px(config.Esquerda, config.Topo, config.Largura, config.Altura);
    if (imagem.image.isNull()) return;
    // Stretching fills the frame without regard to proportions and takes precedence; with neither
    // option the picture keeps its natural size.
    if (config.Esticar) {
        imagem.stretch = true;
        return;
    }
    if (!config.Dimensionar) {
        imagem.stretch = false;
        return;
    }
    // Fitted in the frame, proportions kept, centred.
    const QSizeF natural(imagem.image.width(), imagem.image.height());
    // A picture of 200 by 100 in a frame of 67 by 63 becomes 67 by 33.5 and moves down by (63 -
    // 33.5) / 2 = 14.75.
    const QSizeF ajustado = natural.scaled(imagem.rect.size(), Qt::KeepAspectRatio);
    imagem.rect = QRectF(imagem.rect.left() + (imagem.rect.width() - ajustado.width()) / 2,
                         imagem.rect.top() + (imagem.rect.height() - ajustado.height()) / 2, ajustado.width(),
                         ajustado.height());
    imagem.stretch = true;
}

void TDFeReportFortes::DiminuirFonteSeNecessario(report::FontSpec& fonte, const QString& texto, double largura, int minimo) {
    // Without a positive minimum the size may go down to 1 point, which also gives the loop an end
    // when the width cannot be met.
    const int limite = minimo > 0 ? minimo : 1;
    while (fonte.points > limite && report::TextWidth(fonte, texto) > largura) fonte.points -= 1;
}

QString PreencherTexto(const QString& texto, int tamanho) {
    QString t = texto.left(tamanho);
    // Without a "|" the text is padded with blanks on the right. With marks, the blanks go where
    // the marks stand.
    if (!t.contains(QLatin1Char('|'))) return t.leftJustified(tamanho, QLatin1Char(' '));
    t = t.trimmed();
    const QStringList partes = t.split(QLatin1Char('|'));
    // A mark is known to be present here, and trimming does not remove it, so there is at least
    // one and the divisions below cannot be by zero.
    const int marcas = int(partes.size()) - 1;
    qsizetype letras = 0;
    for (const QString& p : partes) letras += p.size();
    // "A|B|C" in 8 places has 3 letters and 5 blanks for 2 marks: 2 for each and 1 left over. The
    // result is "A", two blanks, "B", three blanks, "C".
    const int brancos = std::max<int>(0, tamanho - int(letras));
    const int cada = brancos / marcas;
    const int resto = brancos % marcas;
    QString r = partes.front();
    for (int i = 1; i <= marcas; ++i) {
        // The remainder goes one blank each to the last marks.
        const int n = cada + (i > marcas - resto ? 1 : 0);
        r += QString(n, QLatin1Char(' ')) + partes[i];
    }
    return r;
}

QString TDFeReportFortes::EspacejarTextoGrafico(const QString& texto, double largura, const report::FontSpec& fonte) {
    int tamanho = int(texto.size());
    while (report::TextWidth(fonte, PreencherTexto(texto, tamanho)) < largura) ++tamanho;
    // The loop stops at the first length that reaches the width, so one place less is the longest
    // filling that stays below it.
    return PreencherTexto(texto, tamanho - 1);
}

// Portrait has no EAN display, so the request is dropped while that type is set.
void TLmqNFeDANFeRL::SetExibeEAN(bool valor) { exibeEAN_ = TipoDANFE() == TpcnTipoImpressao::tiRetrato ? false : valor; }

void TLmqNFeDANFeRL::SetTipoDANFE(TpcnTipoImpressao tipo) {
    TLmqNFeDANFEClass::SetTipoDANFE(tipo);
    // The rule is enforced in both setters, so it holds whichever of type and EAN option is set
    // first. Going back to another type does not restore an earlier request.
    if (tipo == TpcnTipoImpressao::tiRetrato) exibeEAN_ = false;
}

void TLmqNFeDANFeRL::ImprimirDANFE(const TNFe* NFe) {
    std::vector<TNotaDANFe> notas;
    TLmqNFe* componente = LmqNFe();
    auto cancelada = [](const NotaFiscal& n) { return n.Situacao == QLatin1String("CANCELADA"); };
    if (NFe) {
        // The note's cancellation is looked up in the component's set by address, so it is found
        // only when the caller passes the set's own object. A copy prints without the cancelled
        // mark unless the options set it.
        TNotaDANFe nota{NFe, false};
        if (componente)
            for (int i = 0; i < componente->NotasFiscais().Count(); ++i)
                if (&componente->NotasFiscais().Dados(i).NFe == NFe) nota.Cancelada = cancelada(componente->NotasFiscais().Dados(i));
        notas.push_back(nota);
    } else if (componente) {
        // The set's notes read one at a time as they print, each folded
        // again after its pages when it was folded before.
        TNotasFiscais& conjunto = componente->NotasFiscais();
        for (int i = 0; i < conjunto.Count(); ++i) {
            const NotaFiscal& n = conjunto.Dados(i);
            // The folded state is recorded now, before the opening function reads the note, so the
            // closing function can bring back the state found here.
            const bool dobrada = conjunto.Dobrada(i);
            // The address of the note stored here also identifies it in AvisosImpressao once
            // printing is over.
            notas.push_back({&n.NFe, cancelada(n), [&conjunto, i] { return &conjunto.Items(i).NFe; },
                             [&conjunto, i, dobrada] {
                                 if (dobrada) conjunto.Dobra(i);
                             }});
        }
    }
    // Discounts as percentages leave no net total, for this print and the
    // later ones.
    if (ImprimeDescPorPercentual) ImprimeTotalLiquido = false;
    // Landscape and simplified layouts are not kept: every kind prints the
    // portrait one.
    avisosImpressao_.clear();
    const std::vector<QStringList> avisos = TfrlDANFeRLRetrato::Imprimir(*this, notas);
    // Only notes with warnings are kept, each under its address. The results have the same indexes
    // as the notes, including those that were skipped.
    for (size_t i = 0; i < notas.size(); ++i)
        if (!avisos[i].isEmpty()) avisosImpressao_.emplace_back(notas[i].NFe, avisos[i]);
}

QStringList TLmqNFeDANFeRL::AvisosImpressao(const TNFe& nfe) const {
    // The search is by address, so only the object that was printed finds its warnings; an equal
    // copy gets an empty list.
    for (const auto& [nota, avisos] : avisosImpressao_)
        if (nota == &nfe) return avisos;
    return {};
}

}  // namespace lumarquete
