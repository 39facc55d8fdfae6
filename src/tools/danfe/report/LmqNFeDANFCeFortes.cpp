/*
 * Prints the NFC-e receipt, or its cancelled form, to a PDF file, the preview or a printer. The
 * print methods first fix the note in fpNFe_ through AtribuirNFe and then call ImprimirInterno,
 * which sets a TLmqNFeDANFCeFortesFr over the renderer and that note. Its Gerar has rlVenda or
 * rlCancelamento compose bands into sections and gives them to the report generator, which runs
 * the text handlers record by record. Those handlers hold pointers to the renderer and the note,
 * so both must stay alive until Gerar returns. Pixel sizes become millimetres before they reach a
 * band.
 */
#include "tools/danfe/report/LmqNFeDANFCeFortes.h"

#include "report/Generator.h"
#include "report/Preview.h"
#include "report/Rows.h"

#include "text/BrFormat.h"

#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/lmqAuxiliar.h"
#include "tools/danfe/nfe/lmqValidador.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumarquete {

namespace {

using report::Align;
using report::Band;
using report::Element;
using report::FontSpec;
using report::PixelsToMm;

// A character height in pixels as the report's points.
FontSpec Arial(double px, bool negrito = false) {
    // At 96 pixels and 72 points per inch a pixel is 0.75 point: Arial(9) is 6.75 points and
    // Arial(12) is 9.
    FontSpec f(px * 0.75, negrito);
    f.family = QStringLiteral("Arial");
    return f;
}

// Carries a Qt font over to the report. QFont answers -1 for the point size when the font was set
// in pixels, so that case goes through the pixel height: 9 pixels give 6.75 points, while a font
// set to 7 points stays at 7.
FontSpec DaFonte(const QFont& fonte) {
    FontSpec f(fonte.pointSizeF() > 0 ? fonte.pointSizeF() : fonte.pixelSize() * 0.75, fonte.bold());
    f.family = fonte.family();
    f.italic = fonte.italic();
    return f;
}

// The value counts days from 30 December 1899, with the time of day as the fraction: 1.5 is noon
// on 31 December 1899. The fraction is rounded to whole milliseconds and added to midnight, so one
// that rounds up to a full day moves on to the next date instead of giving an invalid time.
QDateTime DataHoraDe(TDateTime valor) {
    const double dias = std::floor(valor);
    const qint64 ms = std::llround((valor - dias) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dias)), QTime(0, 0)).addMSecs(ms);
}

// Zero stands for a date that was not filled in and gives an empty text rather than a day in 1899.
QString DataHora(TDateTime valor) { return valor == 0 ? QString() : text::DateTimeToStr(DataHoraDe(valor)); }

QString Valor(double v) { return FormatarNumero(v, QStringLiteral(",0.00")); }
double D(const Moeda& m) { return m.toDouble(); }

// Reduces the Id of the note, which carries the prefix "NFe", to the digits of the access key;
// also takes the punctuation out of a CNPJ or CPF.
QString SoDigitos(const QString& s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

// ";" as the carriage return that breaks a memo's line.
QString Quebras(QString s) { return s.replace(QLatin1Char(';'), QLatin1Char('\r')); }
// A memo breaks its lines at every carriage return.
QString Linhas(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// One memo as a band of its own: full width inside the margins, growing.
Band Memo(const QString& texto, const FontSpec& fonte, Align alinhamento, double esquerda, double largura,
          double alturaPx = 0) {
    // The height given is the one the band starts with. It matters for a text that may be empty:
    // with the default 0 such a memo has no height of its own, so callers that want the line kept
    // pass one.
    Band b;
    b.height = PixelsToMm(alturaPx);
    Element e = report::Text(Linhas(texto), {esquerda, 0, largura, PixelsToMm(alturaPx)}, fonte, alinhamento);
    e.wrap = true;
    b.add(e);
    return b;
}

// A label of one line (shrinks to fit rather than wrap).
Band Rotulo(const QString& texto, const FontSpec& fonte, Align alinhamento, double esquerda, double largura,
            double alturaPx) {
    Band b;
    b.height = PixelsToMm(alturaPx);
    b.add(report::Text(texto, {esquerda, 0, largura, PixelsToMm(alturaPx)}, fonte, alinhamento));
    return b;
}

// A title on the left and a value on the right of the same line.
void Par(Band& b, const QString& titulo, const FontSpec& ft, report::TextHandler valor, const FontSpec& fv, double esquerda,
         double largura, double painelPx, double topoPx, double alturaPx = 12) {
    // The value's panel is taken from the right end and the title gets the rest, so the two boxes
    // never overlap. The value is a handler, evaluated when the record prints; the title is fixed
    // when the layout is built.
    const double painel = PixelsToMm(painelPx);
    b.add(report::Text(titulo, {esquerda, PixelsToMm(topoPx), largura - painel, PixelsToMm(alturaPx)}, ft));
    b.add(report::Handler(std::move(valor), {esquerda + largura - painel, PixelsToMm(topoPx), painel, PixelsToMm(alturaPx)}, fv,
                          Align::Right));
}

Band Gap(double alturaPx) {
    Band b;
    b.height = PixelsToMm(alturaPx);
    b.enabled = true;
    return b;
}

Band Linha(double esquerda, double largura) {
    Band b;
    b.height = PixelsToMm(8);
    b.add(report::Line({esquerda, PixelsToMm(4)}, {esquerda + largura, PixelsToMm(4)}, 0.5));
    return b;
}

// Record numbers start at 1 and the note's collections at 0. The result is a valid index only in a
// section whose rows came from Registros with that collection's count.
int Indice(const report::PrintContext& c) { return c.row().number() - 1; }

// Makes n records that hold nothing but their own index. They set how many times a section's
// details print; the handlers then fetch the data from the note through Indice. A count of 0 gives
// a source without records.
std::shared_ptr<report::RowSource> Registros(int n) {
    std::vector<std::vector<fb::Value>> linhas;
    for (int i = 0; i < n; ++i) linhas.push_back({fb::Value(fb::Value::Storage(int64_t(i)))});
    return report::ListSource({QStringLiteral("I")}, std::move(linhas));
}

// The escaping has to come first: done after the replacement, it would turn the inserted break
// tags into visible text. Names and addresses may hold "&" or "<", which would otherwise be read
// as markup.
QString Escapar(const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

}  // namespace

// ---------------------------------------------------------------------------
// Renderer

TLmqNFeDANFCeFortes::TLmqNFeDANFCeFortes() : FonteLinhaItem(QStringLiteral("Lucida Console")) {
    // Set in points, so DaFonte takes this size as it is and does not convert from pixels.
    FonteLinhaItem.setPointSize(7);
}

// Chooses the note to print: the one passed, else the first one of the bound component, else an
// error. Only the address is kept, so the note must outlive the printing. A component holding
// several notes has just its first one printed here. It must run before ImprimirInterno, whose
// form dereferences fpNFe_ at once.
void TLmqNFeDANFCeFortes::AtribuirNFe(const TNFe* NFE) {
    if (NFE) {
        fpNFe_ = NFE;
        return;
    }
    if (LmqNFe() && LmqNFe()->NotasFiscais().Count() > 0) {
        fpNFe_ = &LmqNFe()->NotasFiscais().Items(0).NFe;
        return;
    }
    throw ELmqNFeException(QStringLiteral("Componente LmqNFe não atribuído"));
}

void TLmqNFeDANFCeFortes::ImprimirDANFE(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(false, false, TLmqNFeDANFCeFiltro::fiNenhum);
}
// The summary has the same header, payments and closing part as the full receipt, but neither the
// column legend nor the items.
void TLmqNFeDANFCeFortes::ImprimirDANFEResumido(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(false, true, TLmqNFeDANFCeFiltro::fiNenhum);
}
void TLmqNFeDANFCeFortes::ImprimirDANFEPDF(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(false, false, TLmqNFeDANFCeFiltro::fiPDF);
}
void TLmqNFeDANFCeFortes::ImprimirDANFEResumidoPDF(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(false, true, TLmqNFeDANFCeFiltro::fiPDF);
}
// The first flag selects the cancellation layout, the second marks it as a summary.
void TLmqNFeDANFCeFortes::ImprimirDANFECancelado(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(true, true, TLmqNFeDANFCeFiltro::fiNenhum);
}
// An event is printed as the cancelled receipt of the note; the PDF form below takes the same
// layout with the PDF filter.
void TLmqNFeDANFCeFortes::ImprimirEVENTO(const TNFe* NFE) { ImprimirDANFECancelado(NFE); }
void TLmqNFeDANFCeFortes::ImprimirEVENTOPDF(const TNFe* NFE) {
    AtribuirNFe(NFE);
    ImprimirInterno(true, true, TLmqNFeDANFCeFiltro::fiPDF);
}

// LarguraBobina is in pixels at 96 per inch, which makes 3.7795 pixels a millimetre. The default
// 302 gives 79.9, so the paper is 80 mm wide.
int TLmqNFeDANFCeFortes::LarguraPapelMm() const {
    // The default rounding mode: to nearest, halves to even.
    return int(std::nearbyint(LarguraBobina / 3.779527559055118));
}

// The common path of the print methods: build the document, name it, then send it to exactly one
// target. The PDF filter comes first, then the preview when MostraPreview is set, and the printer
// is reached only when neither applies.
void TLmqNFeDANFCeFortes::ImprimirInterno(bool Cancelado, bool DanfeResumido, TLmqNFeDANFCeFiltro AFiltro) {
    TLmqNFeDANFCeFortesFr form(*this);
    form.Filtro = AFiltro;
    // Switching ImprimeItens off has the same effect as asking for the summary, whichever print
    // method was called.
    form.Resumido = DanfeResumido || !ImprimeItens;
    const QString chave = SoDigitos(fpNFe_->infNFe.ID);
    // A name set by the caller wins. Otherwise the title comes from the access key, such as the
    // key followed by "-cancelado-nfe.xml" for a cancelled receipt, and its extension is exchanged
    // further down for the PDF.
    QString titulo = NomeDocumento();
    if (titulo.isEmpty())
        titulo = chave + (Cancelado ? QStringLiteral("-cancelado") : QString()) + QStringLiteral("-nfe.xml");

    report::Document doc;
    // Any standard exception met while composing or generating is raised again as the component's
    // own error with the key in its text, so the caller can tell which note failed. Nothing has
    // been written or sent to a printer at this point.
    try {
        doc = form.Gerar(Cancelado);
    } catch (const std::exception& e) {
        throw ELmqNFeException(QStringLiteral("Não foi possível preparar o DANFCe da NFC-e %1: %2")
                                   .arg(chave, QString::fromUtf8(e.what())));
    }
    doc.title = titulo;

    // The job title with its extension, if any, replaced by ".pdf".
    QString nomePdf = titulo;
    // A dot counts as the start of an extension only after the last folder separator. In "a.b/c"
    // the dot is at 1 and the bar at 3, so nothing is cut and the name becomes "a.b/c.pdf";
    // "x-nfe.xml" becomes "x-nfe.pdf". With neither sign both positions are -1 and the name also
    // stays whole.
    const qsizetype barra = std::max(nomePdf.lastIndexOf(QLatin1Char('/')), nomePdf.lastIndexOf(QLatin1Char('\\')));
    const qsizetype ponto = nomePdf.lastIndexOf(QLatin1Char('.'));
    if (ponto > barra) nomePdf.truncate(ponto);
    nomePdf += QStringLiteral(".pdf");

    if (AFiltro == TLmqNFeDANFCeFiltro::fiPDF) {
        QString pasta = PathPDF();
        // Either separator is accepted as the end of the folder; without one the folder's last
        // part would run into the file name.
        if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\'))) pasta += QLatin1Char('/');
        const QString arquivo = TDFeReportFortes::AjustarFiltroPDF(pasta + nomePdf);
        if (QString erro; !doc.writePdf(arquivo, &erro))
            throw ErroPDF((QStringLiteral("Erro ao gerar PDF. ") + erro).toStdString());
        // Recorded only after the write succeeded, so a failure leaves the name of the earlier PDF
        // in place.
        arquivoPDF_ = arquivo;
        return;
    }
    // The preview only receives the folder and name as suggestions; no file is written here, and
    // neither the copies nor the printer set below are touched.
    if (MostraPreview) {
        doc.suggestedFolder = PathPDF();
        doc.suggestedFileName = nomePdf;
        report::previews().Show(doc);
        return;
    }
    TImpressoraDANFe& impressora = ImpressoraDANFe();
    // A count of 0 leaves the printer's own number of copies alone, and an equal count is not set
    // again.
    if (NumCopias() > 0 && impressora.Copias() != NumCopias()) impressora.SetCopias(NumCopias());
    if (!Impressora.isEmpty()) impressora.Selecionar(Impressora);
    // The dialog is shown only when no printer was named. Giving it up ends the print quietly,
    // without an error, whereas a failed print raises one.
    if (Impressora.isEmpty() && !impressora.Dialogo()) return;
    if (!impressora.Imprimir({&doc})) throw ELmqNFeException(QStringLiteral("Não foi possível imprimir o DANFCe."));
}

// ---------------------------------------------------------------------------
// Template

TLmqNFeDANFCeFortesFr::TLmqNFeDANFCeFortesFr(TLmqNFeDANFCeFortes& dono)
    : fLmqNFeDANFCeFortes(dono), nfe_(*dono.FpNFe()) {}

// The page both layouts share: as wide as the roll, 400 mm high, with the renderer's margins.
// FormularioContinuo decides whether the page may grow with its content.
report::PageSetup TLmqNFeDANFCeFortesFr::Pagina(double) const {
    const TLmqNFeDANFCeFortes& r = fLmqNFeDANFCeFortes;
    report::PageSetup p;
    p.paper = report::Paper::Custom;
    p.customSize = QSizeF(r.LarguraPapelMm(), 400);
    p.left = r.MargemEsquerda();
    p.right = r.MargemDireita();
    p.top = r.MargemSuperior();
    p.bottom = r.MargemInferior();
    p.growWithContent = r.FormularioContinuo;
    return p;
}

// Fits an item into a single line by giving [DesProd] as many characters as the width takes. It
// tries 10, 11, 12 and so on, cutting a longer description and padding a shorter one with blanks,
// and returns the first line that reaches the limit. Padding "CAFE" to 10 adds six blanks, which
// pushes the quantity and values after it to the right.
QString TLmqNFeDANFCeFortesFr::AjustarDescricaoAteTamanhoMaximo(const QString& linha, const QString& descricao,
                                                                double larguraMm, const FontSpec& fonte) {
    // The line returned is the first at or past the limit, so it may exceed it by about a
    // character. The 40 pixels held back leave room for that.
    const double limite = larguraMm - PixelsToMm(40);
    // On a roll too narrow for the reserve the item's line comes out empty.
    if (limite <= 0) return {};
    const QString desc = descricao.trimmed();
    // Past the description's length only blanks are added: a blank of no
    // width could never reach the limit.
    const bool brancoTemLargura = report::TextWidth(fonte, QStringLiteral("  ")) > report::TextWidth(fonte, QStringLiteral(" "));
    for (int n = 10;; ++n) {
        QString r = linha;
        r.replace(QStringLiteral("[DesProd]"), desc.left(n).leftJustified(n, QLatin1Char(' ')));
        // Since the count starts at 10, a line whose other parts already fill the width still
        // shows ten characters of the description.
        if (report::TextWidth(fonte, r) >= limite) return r;
        // Ends the loop for a font that measures blanks as zero: once the whole description is in,
        // further steps could not widen the line.
        if (n >= desc.size() && !brancoTemLargura) return r;
    }
}

// The issuer's registrations for the cancelled receipt. The CNPJ is printed as the note holds it,
// without punctuation, and a missing IE or IM takes its label away with it.
QString TLmqNFeDANFCeFortesFr::CompoemCliche() const {
    QString r = QStringLiteral("CNPJ:") + nfe_.Emit.CNPJCPF;
    if (!nfe_.Emit.IE.isEmpty()) r += QStringLiteral(" IE:") + nfe_.Emit.IE;
    if (!nfe_.Emit.IM.isEmpty()) r += QStringLiteral(" IM:") + nfe_.Emit.IM;
    return r;
}

// Joins the issuer's address on one line. Each optional part brings its own separator, so an
// absent one leaves no stray comma or dash: "Rua A", "10", no complement or district, "Santos" and
// "SP" give "Rua A, 10 - Santos - SP". The state registration closes the line, formatted by the
// rules of the issuer's state.
QString TLmqNFeDANFCeFortesFr::CompoemEnderecoCFe() const {
    const TenderEmit& e = nfe_.Emit.EnderEmit;
    QString r = e.xLgr;
    if (!e.nro.isEmpty()) r += QStringLiteral(", ") + e.nro;
    if (!e.xCpl.isEmpty()) r += QStringLiteral(" ") + e.xCpl;
    if (!e.xBairro.isEmpty()) r += QStringLiteral(" ") + e.xBairro;
    if (!e.xMun.isEmpty()) r += QStringLiteral(" - ") + e.xMun;
    if (!e.UF.isEmpty()) r += QStringLiteral(" - ") + e.UF;
    if (e.CEP > 0) r += QStringLiteral(" ") + FormatarCEP(qint64(e.CEP));
    if (!e.fone.isEmpty()) r += QStringLiteral(" Fone: ") + FormatarFone(e.fone);
    if (!nfe_.Emit.IE.isEmpty()) r += QStringLiteral(" I.E.: ") + FormatarIE(nfe_.Emit.IE, e.UF);
    return r;
}

// The QR text stored in the note wins and is returned unchanged; trimming only serves to test for
// blanks. Without it the component computes the text from the note's data, and without a component
// the result is empty.
QString TLmqNFeDANFCeFortesFr::TextoQRCode() const {
    if (!nfe_.infNFeSupl.qrCode.trimmed().isEmpty()) return nfe_.infNFeSupl.qrCode;
    TLmqNFe* set = fLmqNFeDANFCeFortes.LmqNFe();
    if (!set) return {};
    // A foreign consumer's document goes in as written, because it may hold letters; a CNPJ or CPF
    // is reduced to digits. An unidentified consumer gives an empty text.
    const QString dest =
        !nfe_.Dest.idEstrangeiro.isEmpty() ? nfe_.Dest.idEstrangeiro : SoDigitos(nfe_.Dest.CNPJCPF);
    return set->GetURLQRCode(nfe_.Ide.cUF, nfe_.Ide.tpAmb, SoDigitos(nfe_.infNFe.ID), dest, DataHoraDe(nfe_.Ide.dEmi),
                             nfe_.Total.ICMSTot.vNF, nfe_.Total.ICMSTot.vICMS, nfe_.signature.DigestValue,
                             nfe_.infNFe.Versao());
}

// Like the QR text, the consultation address in the note comes before the one the component looks
// up for the state and environment.
QString TLmqNFeDANFCeFortesFr::URLConsulta() const {
    if (!nfe_.infNFeSupl.urlChave.isEmpty()) return nfe_.infNFeSupl.urlChave;
    TLmqNFe* set = fLmqNFeDANFCeFortes.LmqNFe();
    // A state missing from the services table prints an empty line; the
    // document set keeps the warning that goes with the print.
    return set ? set->GetURLConsultaNFCe(nfe_.Ide.cUF, nfe_.Ide.tpAmb, nfe_.infNFe.Versao()) : QString();
}

// Composes the sale receipt as up to four sections, added in printing order: header, items,
// payments, closing part. The summary leaves the items out. Conditions on the whole note are
// settled here, while those on a single item are left to printIf and handlers that run during
// generation.
TLayoutCupom TLmqNFeDANFCeFortesFr::rlVenda() const {
    const TLmqNFeDANFCeFortes& r = fLmqNFeDANFCeFortes;
    const TNFe& nfe = nfe_;
    TLayoutCupom cupom;
    report::Layout& l = cupom.Layout;
    std::vector<report::Section>& partes = cupom.Partes;
    l.name = QStringLiteral("rlVenda");
    l.page = Pagina(302);
    const double W = l.page.content().width();
    // Bands with 2 mm and 1 mm margins.
    const double x2 = 2, w2 = W - 4, x1 = 1, w1 = W - 2;

    // Issuer block, title, banner and legend: one record.
    report::Section cabecalho;
    cabecalho.rows = Registros(1);
    // Refers to the list inside cabecalho, so every header band has to be added before the section
    // is moved into partes.
    auto& cab = cabecalho.details;
    const QString nomeFantasia = nfe.Emit.xFant;
    const QString razao = QStringLiteral("CNPJ: ") + FormatarCNPJ(nfe.Emit.CNPJCPF) + QStringLiteral(" ") + nfe.Emit.xNome;
    const QString endereco = CompoemEnderecoCFe();
    QImage logo;
    const bool temLogo = TDFeReportFortes::CarregarLogo(logo, r.Logo);
    // The side-by-side header needs a logo that really loaded. With an empty or unreadable one the
    // text goes to the centred form below, even when ImprimeLogoLateral is set.
    if (temLogo && r.ImprimeLogoLateral) {
        Band b;
        Element img = report::Image(logo, {x2, 0, PixelsToMm(r.TamanhoLogoWidth), PixelsToMm(r.TamanhoLogoHeight)},
                                    !r.ExpandeLogoMarca, QStringLiteral("imgLogo"));
        b.add(img);
        QString html;
        if (r.ImprimeNomeFantasia)
            html += QStringLiteral("<p><b>") + Escapar(nomeFantasia) + QStringLiteral("</b></p>");
        html += QStringLiteral("<p>") + Escapar(razao) + QStringLiteral("</p><p>") + Escapar(endereco) + QStringLiteral("</p>");
        // The text starts 1 mm to the right of the logo and takes what is left up to the band's
        // right edge, so a wider logo narrows the text.
        const double esq = x2 + PixelsToMm(r.TamanhoLogoWidth) + 1;
        b.add(report::RichText(html, {esq, 0, x2 + w2 - esq, 0}, Arial(9)));
        cab.push_back(b);
    } else {
        if (temLogo) {
            Band b;
            // A logo wider than the band is held to the band's width, which makes the centring
            // offset 0.
            const double lw = std::min(w2, PixelsToMm(r.TamanhoLogoWidth));
            b.add(report::Image(logo, {x2 + (w2 - lw) / 2, 0, lw, PixelsToMm(r.TamanhoLogoHeight)}, !r.ExpandeLogoMarca,
                                QStringLiteral("imgLogo")));
            cab.push_back(b);
        }
        if (r.ImprimeNomeFantasia) cab.push_back(Memo(nomeFantasia, Arial(9, true), Align::Center, x2, w2));
        cab.push_back(Memo(razao, Arial(9), Align::Center, x2, w2));
        cab.push_back(Memo(endereco, Arial(9), Align::Center, x2, w2));
    }
    cab.push_back(Memo(QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"), Arial(7, true),
                       Align::Center, x2, w2));
    const bool homologacao = nfe.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao;
    const bool contingencia = nfe.Ide.tpEmis != TpcnTipoEmissao::teNormal;
    const bool semProtocolo = nfe.procNFe.nProt.trimmed().isEmpty();
    // A contingency note that has its protocol, issued in the production environment, enters this
    // block with no line to print; the silver band then appears empty, 12 pixels high.
    if (contingencia || homologacao) {
        QStringList linhas;
        if (homologacao) linhas << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
        if (contingencia && nfe.procNFe.nProt.isEmpty())
            linhas << QStringLiteral("EMITIDA EM CONTINGÊNCIA") << QStringLiteral("Pendente de Autorização");
        // A silver band behind the lines; without lines it keeps its height.
        Band b = Memo(linhas.join(QLatin1Char('\n')), Arial(9, true), Align::Center, x2, w2, linhas.isEmpty() ? 12 : 0);
        // A single silver pixel is stretched over the band as its background. Its own height is a
        // token 1 pixel, and toBandBottom ties it to the final height, which is unknown until the
        // text has been wrapped.
        QImage prata(1, 1, QImage::Format_RGB32);
        prata.fill(QColor(192, 192, 192));
        Element fundo = report::Image(prata, {x2, 0, w2, PixelsToMm(1)}, true, QStringLiteral("rlbMsgContingencia"));
        fundo.toBandBottom = true;
        // Placed ahead of the text element so that the fill lies under the words and does not
        // cover them.
        b.elements.insert(b.elements.begin(), fundo);
        cab.push_back(b);
    }
    if (!Resumido) {
        const FontSpec f = Arial(9, true);
        // The bars divide the columns. The width is the band's less 10 pixels, the same as for the
        // item's total line, so that legend and values are spread over an equal space.
        const QString legenda = TDFeReportFortes::EspacejarTextoGrafico(
            QStringLiteral("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total"), w2 - PixelsToMm(10), f);
        cab.push_back(Rotulo(legenda, f, Align::Right, x2, w2, 14));
    }
    partes.push_back(std::move(cabecalho));

    // Items: one record an item.
    if (!Resumido) {
        report::Section itens;
        // Each record's index leads the handlers to the item of the same position in Det.
        itens.rows = Registros(nfe.Det.Count());
        const FontSpec fItem = DaFonte(r.FonteLinhaItem);
        const bool umaLinha = r.ImprimeEmUmaLinha(), duasLinhas = r.ImprimeEmDuasLinhas();
        const TLmqNFeDANFCeFortes* rp = &r;
        const TNFe* np = &nfe;
        // Prepares the six printed pieces of item i: number, code, quantity, unit, unit value and
        // total. Both item lines use it, so they cannot differ in format. Item number 7 becomes
        // "007", and a whole quantity loses its decimals because they are not forced. It captures
        // plain pointers, since it runs only when the records are generated.
        auto pecas = [rp, np](int i, QString& N, QString& C, QString& Q, QString& U, QString& V, QString& T) {
            const TProd& p = np->Det.Items(i).Prod;
            N = IntToStrZero(p.nItem, 3);
            C = rp->ManterCodigo(p.cEAN, p.cProd);
            Q = rp->FormatarQuantidade(D(p.qCom), false);
            U = p.uCom.trimmed();
            V = rp->FormatarValorUnitario(p.vUnCom);
            T = Valor(D(p.vProd));
        };
        Band linha;
        // The item's first line has three forms. One line holds everything; two lines put number,
        // code and fitted description here and the amounts below; with neither option the whole
        // description wraps over as many lines as it needs.
        Element m = report::Handler(
            [=](const report::PrintContext& c) {
                const int i = Indice(c);
                QString N, C, Q, U, V, T;
                pecas(i, N, C, Q, U, V, T);
                const QString desc = np->Det.Items(i).Prod.xProd;
                // With quantity 2, unit "UN", unit value 5 and the default masks, the part after
                // the description reads "2 UN X 5,00 10,00".
                if (umaLinha)
                    return AjustarDescricaoAteTamanhoMaximo(N + " " + C + " [DesProd] " + Q + " " + U + " X " + V + " " + T,
                                                            desc, w2, fItem);
                if (duasLinhas) return AjustarDescricaoAteTamanhoMaximo(N + " " + C + " [DesProd]", desc, w2, fItem);
                QString t = N + " " + C + " " + desc.trimmed();
                // The item's additional information is added only in this wrapped form; the fitted
                // forms have no room for it. Its carriage returns become line feeds so that the
                // memo breaks there.
                const QString adic = rp->ManterinfAdProd(*np, i);
                if (!adic.trimmed().isEmpty()) t += adic;
                return Linhas(t);
            },
            {x2, 0, w2, umaLinha || duasLinhas ? PixelsToMm(11) : 0}, fItem, umaLinha ? Align::Center : Align::Left);
        m.name = QStringLiteral("mLinhaItem");
        // The fitted forms must stay on their 11 pixel line, so wrapping is for the free form
        // alone, which starts at height 0.
        m.wrap = !umaLinha && !duasLinhas;
        linha.add(m);
        itens.details.push_back(linha);
        // The one-line form already shows quantity, unit value and total, so a second line would
        // repeat them.
        if (!umaLinha) {
            Band total;
            Element t = report::Handler(
                [=](const report::PrintContext& c) {
                    QString N, C, Q, U, V, T;
                    pecas(Indice(c), N, C, Q, U, V, T);
                    // The leading bar leaves the first column empty, which puts the amounts
                    // towards the right: "|2|UN X 5,00|10,00".
                    return TDFeReportFortes::EspacejarTextoGrafico("|" + Q + "|" + U + " X " + V + "|" + T,
                                                                   w2 - PixelsToMm(10), fItem);
                },
                {x2, 0, w2, PixelsToMm(11)}, fItem, Align::Right);
            t.name = QStringLiteral("mLinhaTotalItem");
            total.add(t);
            itens.details.push_back(total);
        }
        if (r.ImprimeDescAcrescItem) {
            // Returns a reference into the note, not a copy; the note outlives the generation.
            auto prod = [np](const report::PrintContext& c) -> const TProd& { return np->Det.Items(Indice(c)).Prod; };
            // Adds one adjustment band: a line with the amount and, under it, the net value. The
            // quando condition decides about the whole band for each item, comLiquido about the
            // net line alone.
            auto ajuste = [&](const QString& titulo, const FontSpec& f, double painel, report::BandCondition quando,
                              report::TextHandler valor, report::BandCondition comLiquido, report::TextHandler liquido) {
                Band b;
                b.height = PixelsToMm(12);
                b.printIf = std::move(quando);
                const double esq = x2 + 3;
                Par(b, titulo, f, std::move(valor), f, esq, w2 - 3, painel, 0);
                // Remembers where the second pair starts, so that the condition goes to its title
                // and value (elements 2 and 3) and the first pair stays unconditional.
                const size_t antes = b.elements.size();
                Par(b, QStringLiteral("Valor Líquido"), f, std::move(liquido), f, esq, w2 - 3, painel, 12);
                for (size_t k = antes; k < b.elements.size(); ++k) b.elements[k].printIf = comLiquido;
                itens.details.push_back(b);
            };
            // The three bands form a chain in which the net value shows once, on the last
            // adjustment the item has. For product 100, discount 10, freight 5 and insurance 2,
            // the discount and freight bands print "-10,00" and "+5,00" without a net value, and
            // the last prints "+2,00" and 97,00. With the discount alone, this band shows 90,00.
            ajuste(
                QStringLiteral("Desconto"), fItem, 54, [prod](const auto& c) { return D(prod(c).vDesc) > 0; },
                [prod](const auto& c) { return "-" + Valor(D(prod(c).vDesc)); },
                [prod](const auto& c) { return !(D(prod(c).vFrete) + D(prod(c).vSeg) + D(prod(c).vOutro) > 0); },
                [prod](const auto& c) { return Valor(D(prod(c).vProd) - D(prod(c).vDesc)); });
            // Freight shows the net value only when neither insurance nor other expenses follow:
            // product 100, discount 10 and freight 5 give 95,00.
            ajuste(
                QStringLiteral("Frete"), Arial(9), 64, [prod](const auto& c) { return D(prod(c).vFrete) > 0; },
                [prod](const auto& c) { return "+" + Valor(D(prod(c).vFrete)); },
                [prod](const auto& c) { return !(D(prod(c).vSeg) + D(prod(c).vOutro) > 0); },
                [prod](const auto& c) { return Valor(D(prod(c).vProd) + D(prod(c).vFrete) - D(prod(c).vDesc)); });
            // Insurance and other expenses are printed as one sum. Being the last of the chain,
            // this band shows the net value whenever it prints.
            ajuste(
                QStringLiteral("Acréscimo"), fItem, 64,
                [prod](const auto& c) { return D(prod(c).vSeg) + D(prod(c).vOutro) > 0; },
                [prod](const auto& c) { return "+" + Valor(D(prod(c).vSeg) + D(prod(c).vOutro)); },
                [](const auto&) { return true; },
                [prod](const auto& c) {
                    const TProd& p = prod(c);
                    return Valor(D(p.vSeg) + D(p.vOutro) + D(p.vFrete) + D(p.vProd) - D(p.vDesc));
                });
        }
        itens.footers.push_back(Gap(2));
        partes.push_back(std::move(itens));
    }

    // Totals and payments: one record a payment.
    {
        report::Section pagamentos;
        // The totals are the section's headers, the payments its records and the change its
        // footer, which keeps this order whatever the number of payments.
        pagamentos.rows = Registros(nfe.pag.Count());
        const TICMSTot& t = nfe.Total.ICMSTot;
        const FontSpec n9 = Arial(9), b9 = Arial(9, true);
        // Wraps a ready text as a handler. The text is copied into it because the handler runs
        // during generation, long after the local strings here are gone.
        auto fixo = [](const QString& s) { return [s](const report::PrintContext&) { return s; }; };
        Band total;
        // Two lines of 12 pixels, matching the tops 0 and 12 of the pairs below.
        total.height = PixelsToMm(24);
        // Counts the item lines and does not add up quantities: three items of 10 pieces each
        // print "003".
        Par(total, QStringLiteral("QTD. TOTAL DE ITENS"), b9, fixo(IntToStrZero(nfe.Det.Count(), 3)), b9, x2, w2, 64, 0);
        // Products and services together, before any discount, freight or surcharge.
        Par(total, QStringLiteral("VALOR TOTAL R$"), b9, fixo(Valor(D(t.vProd) + D(nfe.Total.ISSQNtot.vServ))), b9, x2, w2,
            64, 12);
        pagamentos.headers.push_back(total);
        // Adds a line to the headers only when its condition holds. It is decided while the layout
        // is built, since these values belong to the note and not to a record.
        auto linhaTotal = [&](bool quando, const QString& titulo, const FontSpec& ft, const QString& valor) {
            if (!quando) return;
            Band b;
            Par(b, titulo, ft, fixo(valor), b9, x2, w2, 44, 0);
            pagamentos.headers.push_back(b);
        };
        linhaTotal(D(t.vDesc) > 0, QStringLiteral("Descontos R$"), n9, "-" + Valor(D(t.vDesc)));
        linhaTotal(D(t.vFrete) > 0, QStringLiteral("Frete R$"), n9, "+" + Valor(D(t.vFrete)));
        linhaTotal(D(t.vSeg) + D(t.vOutro) > 0, QStringLiteral("Acréscimos R$"), n9, "+" + Valor(D(t.vSeg) + D(t.vOutro)));
        // The amount to pay appears only when some adjustment sets it apart from the total above.
        // It is the note's own vNF and is not recomputed from the lines printed.
        linhaTotal(D(t.vFrete) + D(t.vSeg) + D(t.vOutro) > 0 || D(t.vDesc) > 0, QStringLiteral("VALOR A PAGAR R$"), b9,
                   Valor(D(t.vNF)));
        Band titulo;
        Par(titulo, QStringLiteral("FORMA DE PAGAMENTO"), n9, fixo(QStringLiteral("Valor Pago")), n9, x2, w2, 48, 0);
        pagamentos.headers.push_back(titulo);
        Band pagto;
        const TLmqNFeDANFCeFortes* rp = &r;
        const TNFe* np = &nfe;
        const double painel = PixelsToMm(44);
        // The description stops where the 44 pixel value panel starts, so a long brand or
        // authorisation does not run into the amount.
        pagto.add(report::Handler(
            [rp, np](const report::PrintContext& c) { return rp->ManterDescricaoPagamentos(np->pag.Items(Indice(c))); },
            {x2, 0, w2 - painel, PixelsToMm(12)}, n9));
        pagto.add(report::Handler([np](const report::PrintContext& c) { return Valor(D(np->pag.Items(Indice(c)).vPag)); },
                                  {x2 + w2 - painel, 0, painel, PixelsToMm(12)}, n9, Align::Right));
        pagamentos.details.push_back(pagto);
        // The change in the note comes first; the renderer's vTroco serves when the note gives 0.
        // When both are 0 the line is left out.
        double troco = D(nfe.pag.vTroco);
        if (troco == 0) troco = D(r.vTroco);
        if (troco > 0) {
            Band b;
            Par(b, QStringLiteral("Troco R$"), n9, fixo(Valor(troco)), n9, x2, w2, 44, 0);
            pagamentos.footers.push_back(b);
        }
        partes.push_back(std::move(pagamentos));
    }

    // Key, consumer, messages, QR code and footer: the report's summary.
    report::Section resumo;
    resumo.rows = Registros(1);
    auto& s = resumo.details;
    // The copy's owner is named only while the note has no authorisation protocol; otherwise via
    // is empty and adds nothing to the line it is joined to.
    const QString via = semProtocolo ? QStringLiteral(" Via ") + (r.ViaConsumidor ? QStringLiteral("Consumidor") : QStringLiteral("Empresa"))
                                     : QString();
    // Padded with zeros: number 123 of series 1 prints as "000000123" and "001".
    const QString numero = IntToStrZero(nfe.Ide.nNF, 9), serie = IntToStrZero(nfe.Ide.serie, 3);
    QStringList mensagemFiscal;
    if (homologacao) mensagemFiscal << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO") << QStringLiteral("SEM VALOR FISCAL");
    // The authority's message may be empty and is added all the same, so the list is never empty.
    // The tests below therefore look at the joined and trimmed text, not at the list.
    mensagemFiscal << nfe.procNFe.xMsg;
    QStringList contingenciaTxt;
    if (contingencia && nfe.procNFe.nProt.isEmpty())
        contingenciaTxt << QStringLiteral("EMITIDA EM CONTINGÊNCIA") << QStringLiteral("Pendente de Autorização");
    // rlbChaveDeAcesso
    s.push_back(Memo(QStringLiteral("Consulte pela Chave de Acesso em"), Arial(9, true), Align::Center, x1, w1));
    {
        const QString url = URLConsulta();
        // Starts at 13 pixels and may be reduced to suit the width, as a consultation address has
        // no blanks at which it could wrap well. An empty address keeps a blank line of 13 pixels.
        FontSpec f = Arial(13);
        TDFeReportFortes::DiminuirFonteSeNecessario(f, url, w1, 5);
        s.push_back(Memo(url, f, Align::Center, x1, w1, url.isEmpty() ? 13 : 0));
    }
    {
        FontSpec f = Arial(9);
        QString chave = TLmqNFe::FormatarChaveAcesso(nfe.infNFe.ID);
        // A status of 0 means that no answer from the tax authority is recorded. In normal
        // emission a notice in opaque red then takes the place of the key. In contingency the
        // receipt is handed over before authorisation, so the key stays.
        if (!contingencia && nfe.procNFe.cStat == 0) {
            chave = QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ");
            f.color = 0xffff0000;
        }
        s.push_back(Memo(chave, f, Align::Center, x1, w1));
    }
    // Consumer
    QString consumidor, nome, enderecoDest;
    // The foreign document is looked at first. Otherwise the trimmed length tells the kind: up to
    // 11 characters is a CPF, more is a CNPJ.
    const bool identificado = !nfe.Dest.idEstrangeiro.isEmpty() || !nfe.Dest.CNPJCPF.isEmpty();
    if (identificado) {
        if (!nfe.Dest.idEstrangeiro.isEmpty()) consumidor = QStringLiteral("CONSUMIDOR Id. Estrangeiro: ") + nfe.Dest.idEstrangeiro;
        else if (nfe.Dest.CNPJCPF.trimmed().size() <= 11) consumidor = QStringLiteral("CONSUMIDOR CPF: ") + FormatarCPF(nfe.Dest.CNPJCPF);
        else consumidor = QStringLiteral("CONSUMIDOR CNPJ: ") + FormatarCNPJ(nfe.Dest.CNPJCPF);
        if (!nfe.Dest.xNome.trimmed().isEmpty()) nome = nfe.Dest.xNome;
    } else {
        consumidor = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    }
    {
        const TenderDest& e = nfe.Dest.EnderDest;
        // Empty parts still contribute their separator, so an address with nothing filled in is
        // four blanks. That is why the uses below trim before testing for empty.
        enderecoDest = QStringList{e.xLgr.trimmed(), e.nro.trimmed(), e.xCpl.trimmed(), e.xBairro.trimmed(), e.xMun.trimmed()}
                           .join(QLatin1Char(' '));
    }
    QString protocolo, dataAut;
    if (!semProtocolo) {
        // The authorisation date depends on the protocol: without one neither text is made, and
        // with one the date is still left out when the receipt time is 0.
        protocolo = QStringLiteral("Protocolo de Autorização: ") + nfe.procNFe.nProt;
        if (nfe.procNFe.dhRecbto != 0) dataAut = QStringLiteral("Data de Autorização ") + DataHora(nfe.procNFe.dhRecbto);
    }
    const QString emissao = DataHora(nfe.Ide.dEmi);
    const QString qr = TextoQRCode();
    // Without the side layout the consumer, number and protocol go above the code as centred
    // bands. With it the same texts are collected into the panel beside the code further down.
    if (!r.ImprimeQRCodeLateral) {
        s.push_back(Memo(consumidor, Arial(9, true), Align::Center, x1, w1));
        if (!nome.isEmpty()) s.push_back(Memo(nome, Arial(9), Align::Center, x1, w1));
        if (!enderecoDest.trimmed().isEmpty()) s.push_back(Memo(enderecoDest, Arial(9), Align::Center, x1, w1));
        // One label rather than a memo: number, series, issue time and copy share a single line of
        // 12 pixels.
        s.push_back(Rotulo(QStringLiteral("NFC-e nº ") + numero + QStringLiteral(" Série ") + serie + QStringLiteral(" ") + emissao + via,
                           Arial(9, true), Align::Center, x1, w1, 12));
        if (!protocolo.isEmpty()) s.push_back(Rotulo(protocolo, Arial(9), Align::Center, x1, w1, 12));
        if (!dataAut.isEmpty()) s.push_back(Rotulo(dataAut, Arial(9), Align::Center, x1, w1, 12));
        if (!contingenciaTxt.isEmpty())
            s.push_back(Memo(contingenciaTxt.join(QLatin1Char('\n')), Arial(9, true), Align::Center, x1, w1));
    }
    // rlbMensagemFiscal
    if (r.Cancelada()) s.push_back(Rotulo(QStringLiteral("NFC-e CANCELADA"), Arial(9, true), Align::Center, x2, w2, 12));
    if (!r.ImprimeQRCodeLateral && !mensagemFiscal.join(QLatin1Char('\n')).trimmed().isEmpty())
        s.push_back(Memo(mensagemFiscal.join(QLatin1Char('\n')), Arial(9), Align::Center, x2, w2));
    if (!r.ImprimeQRCodeLateral) {
        // rlbQRCode: 137 pixels high, centred.
        Band b;
        // Half of the width the code does not use goes to its left, which centres it in the band.
        const double lado = PixelsToMm(137);
        Element e = report::QrCode(qr, {x1 + (w1 - lado) / 2, 0, lado, lado});
        e.name = QStringLiteral("imgQRCode");
        b.add(e);
        s.push_back(b);
    } else {
        // rlbQRLateral: the code in a 144 x 120 panel, the data beside it;
        // the band is as high as the taller of the two.
        Band b;
        // Keeps room for the whole code when the text beside it is short; longer text makes the
        // band higher.
        b.height = PixelsToMm(120);
        const double lado = PixelsToMm(120);
        Element e = report::QrCode(qr, {x1 + PixelsToMm(12), 0, lado, lado});
        e.name = QStringLiteral("imgQRCodeLateral");
        b.add(e);
        // One paragraph of the panel. The text is escaped here, so callers pass it plain.
        auto par = [](const QString& t, bool negrito) {
            return negrito ? QStringLiteral("<p><b>") + Escapar(t) + QStringLiteral("</b></p>")
                           : QStringLiteral("<p>") + Escapar(t) + QStringLiteral("</p>");
        };
        QString html = par(consumidor, true);
        if (!nome.isEmpty()) html += par(nome, true);
        if (!enderecoDest.trimmed().isEmpty()) html += par(enderecoDest, false);
        html += par(QStringLiteral("NFC-e nº ") + numero + QStringLiteral(" "), true) +
                par(QStringLiteral("Série ") + serie + QStringLiteral(" "), true) + par(emissao, true);
        if (!via.isEmpty()) html += par(via, true);
        if (!protocolo.isEmpty()) html += par(protocolo, true);
        if (!dataAut.isEmpty()) html += par(dataAut, true);
        if (!contingenciaTxt.isEmpty())
            for (const QString& m : contingenciaTxt) html += par(m, true);
        if (!mensagemFiscal.join(QLatin1Char('\n')).trimmed().isEmpty())
            for (const QString& m : mensagemFiscal) html += par(m, false);
        // 12 pixels before the code, 120 of code and 12 after it make the 144 at which the text
        // begins. It ends 1 pixel short of the right edge.
        const double esq = x1 + PixelsToMm(144);
        Element dados = report::RichText(html, {esq, 0, x1 + w1 - PixelsToMm(1) - esq, 0}, Arial(8));
        dados.name = QStringLiteral("rlpDadosQRCodeLateral");
        b.add(dados);
        s.push_back(b);
    }
    // rlbRodape
    QStringList observacoes;
    if (r.ImprimeInfContr)
        for (int i = 0; i < nfe.InfAdic.obsCont.Count(); ++i) {
            const auto& o = nfe.InfAdic.obsCont.Items(i);
            observacoes << Quebras(o.xCampo + QStringLiteral(": ") + o.xTexto);
        }
    if (!nfe.InfAdic.infCpl.isEmpty()) observacoes << Quebras(nfe.InfAdic.infCpl);
    if (!observacoes.isEmpty()) s.push_back(Memo(observacoes.join(QLatin1Char('\n')), Arial(9), Align::Center, x2, w2));
    QString tributos;
    // The separate text needs the renderer's three amounts: federal 3, state 2 and municipal 1
    // give a total of 6,00. When they add up to 0, the separate option falls back to the single
    // total of the note, provided that is above 0; trbNenhum prints neither.
    const double soma = r.vTribFed + r.vTribEst + r.vTribMun;
    if (r.ImprimeTributos == TpcnTributos::trbSeparadamente && soma > 0)
        tributos = QStringLiteral("Tributos Incidentes Lei Federal 12.741/12 - Total R$ %1 Federal R$ %2 Estadual R$ %3 Municipal R$ %4")
                       .arg(Valor(soma), Valor(r.vTribFed), Valor(r.vTribEst), Valor(r.vTribMun));
    else if (r.ImprimeTributos != TpcnTributos::trbNenhum && D(nfe.Total.ICMSTot.vTotTrib) > 0)
        tributos = QStringLiteral("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ %1").arg(Valor(D(nfe.Total.ICMSTot.vTotTrib)));
    if (!tributos.isEmpty()) s.push_back(Memo(tributos, Arial(9), Align::Center, x2, w2));
    FontSpec fs = Arial(8, true);
    fs.italic = true;
    s.push_back(Rotulo(r.Sistema.isEmpty() ? QStringLiteral("Projeto Lumarquete  ") : r.Sistema + QString(8, QLatin1Char(' ')),
                       fs, Align::Right, x2, w2, 10));
    // Blank paper after the last line, EspacoFinal pixels high.
    s.push_back(Gap(r.EspacoFinal));
    partes.push_back(std::move(resumo));
    return cupom;
}

// Composes the cancelled receipt as one section with one record. It shows the issuer, consumer,
// key, QR code and protocol, but no items, totals or payments, so its texts are fixed here and
// need no handlers.
TLayoutCupom TLmqNFeDANFCeFortesFr::rlCancelamento() const {
    const TLmqNFeDANFCeFortes& r = fLmqNFeDANFCeFortes;
    const TNFe& nfe = nfe_;
    TLayoutCupom cupom;
    report::Layout& l = cupom.Layout;
    std::vector<report::Section>& partes = cupom.Partes;
    l.name = QStringLiteral("rlCancelamento");
    l.page = Pagina(280);
    const double W = l.page.content().width();
    const double x = 1, w = W - 2;
    report::Section sec;
    sec.rows = Registros(1);
    auto& s = sec.details;
    // RLBand11: the issuer.
    if (!nfe.Emit.xFant.isEmpty()) s.push_back(Memo(nfe.Emit.xFant, Arial(15, true), Align::Center, x, w));
    s.push_back(Memo(nfe.Emit.xNome, Arial(9), Align::Center, x, w));
    s.push_back(Rotulo(CompoemCliche(), Arial(9), Align::Center, x, w, 12));
    s.push_back(Memo(CompoemEnderecoCFe(), Arial(9), Align::Center, x, w));
    s.push_back(Linha(x, w));
    // RLBand10: titles. RLBand12 (the divider) never prints: the cancelled
    // receipt is always a summary.
    for (const char* t : {"DANFE NFC-e - Documento Auxiliar", "da Nota Fiscal Eletrônica para Consumidor Final",
                          "DOCUMENTO CANCELADO"})
        s.push_back(Rotulo(QString::fromUtf8(t), Arial(11, true), Align::Center, x, w, 14));
    if (!Resumido) s.push_back(Linha(x, w));
    // rlbMensagemContribuinteCanc
    if (!nfe.InfAdic.infCpl.isEmpty()) {
        s.push_back(Linha(x, w));
        s.push_back(Rotulo(QStringLiteral("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE"), Arial(8, true), Align::Center, x, w, 10));
        // A ";" in the information starts a new line, as in the sale receipt.
        s.push_back(Memo(Quebras(nfe.InfAdic.infCpl), Arial(9), Align::Center, x, w));
    }
    // rlbConsumidorCanc
    s.push_back(Linha(x, w));
    s.push_back(Rotulo(QStringLiteral("CONSUMIDOR"), Arial(9, true), Align::Center, x, w, 12));
    QString consumidor;
    // The name follows a foreign document on the same line but goes to a line of its own under a
    // CPF or CNPJ.
    if (nfe.Dest.idEstrangeiro.isEmpty() && nfe.Dest.CNPJCPF.isEmpty())
        consumidor = QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO");
    else if (!nfe.Dest.idEstrangeiro.isEmpty())
        consumidor = QStringLiteral("CONSUMIDOR ID Estrangeiro: ") + nfe.Dest.idEstrangeiro + QStringLiteral(" ") + nfe.Dest.xNome;
    else
        consumidor = (nfe.Dest.CNPJCPF.trimmed().size() <= 11 ? QStringLiteral("CONSUMIDOR CPF: ") + FormatarCPF(nfe.Dest.CNPJCPF)
                                                              : QStringLiteral("CONSUMIDOR CNPJ: ") + FormatarCNPJ(nfe.Dest.CNPJCPF)) +
                     QStringLiteral("\n ") + nfe.Dest.xNome;
    s.push_back(Memo(consumidor, Arial(9), Align::Center, x, w));
    const TenderDest& e = nfe.Dest.EnderDest;
    s.push_back(Memo(QStringList{e.xLgr.trimmed(), e.nro.trimmed(), e.xCpl.trimmed(), e.xBairro.trimmed(), e.xMun.trimmed()}
                         .join(QLatin1Char(' ')),
                     Arial(9), Align::Center, x, w));
    // rlbMensagemFiscalCanc
    s.push_back(Linha(x, w));
    // At most one message prints: the test environment takes precedence over contingency, and a
    // normal note in production leaves the line out.
    QString msg;
    if (nfe.Ide.tpAmb == TpcnTipoAmbiente::taHomologacao) msg = QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    else if (nfe.Ide.tpEmis != TpcnTipoEmissao::teNormal) msg = QStringLiteral("EMITIDA EM CONTINGÊNCIA");
    if (!msg.isEmpty()) s.push_back(Rotulo(msg, Arial(8, true), Align::Center, x, w, 10));
    s.push_back(Rotulo(QStringLiteral("Número ") + IntToStrZero(nfe.Ide.nNF, 9) + QStringLiteral(" - Série ") +
                           IntToStrZero(nfe.Ide.serie, 3),
                       Arial(9), Align::Center, x, w, 12));
    // The copy is named here with or without a protocol.
    s.push_back(Rotulo(QStringLiteral("Emissão ") + DataHora(nfe.Ide.dEmi) + QStringLiteral(" - Via ") +
                           (r.ViaConsumidor ? QStringLiteral("Consumidor") : QStringLiteral("Estabelecimento")),
                       Arial(9), Align::Center, x, w, 12));
    s.push_back(Linha(x, w));
    {
        // Label and address form one text, so a font reduction for a long address applies to both.
        const QString t = QStringLiteral("Consulte pela Chave de Acesso em ") + URLConsulta();
        FontSpec f = Arial(9);
        TDFeReportFortes::DiminuirFonteSeNecessario(f, t, w, 5);
        s.push_back(Memo(t, f, Align::Center, x, w));
    }
    s.push_back(Rotulo(QStringLiteral("CHAVE DE ACESSO"), Arial(9), Align::Center, x, w, 12));
    {
        FontSpec f = Arial(9);
        QString chave = TLmqNFe::FormatarChaveAcesso(nfe.infNFe.ID);
        // Here the status alone decides, whatever the emission type: 0 replaces the key with the
        // red notice.
        if (nfe.procNFe.cStat == 0) {
            chave = QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ");
            f.color = 0xffff0000;
        }
        s.push_back(Rotulo(chave, f, Align::Center, x, w, 12));
    }
    if (r.Cancelada()) s.push_back(Rotulo(QStringLiteral("NFC-e CANCELADA"), Arial(9), Align::Center, x, w, 12));
    if (!nfe.procNFe.xMsg.isEmpty()) s.push_back(Rotulo(nfe.procNFe.xMsg, Arial(9), Align::Center, x, w, 12));
    // rlbRodapeCanc
    s.push_back(Linha(x, w));
    s.push_back(Rotulo(QStringLiteral("Consulta via leitor de QR Code"), Arial(9), Align::Center, x, w, 12));
    {
        Band b;
        const double lado = PixelsToMm(137);
        Element q = report::QrCode(TextoQRCode(), {x + (w - lado) / 2, 0, lado, lado});
        q.name = QStringLiteral("imgQRCodeCanc");
        b.add(q);
        s.push_back(b);
    }
    // The label prints even without a protocol; a receipt time of 0 adds no date, because DataHora
    // returns an empty text for it.
    s.push_back(Rotulo(QStringLiteral("Protocolo de Autorização: ") + nfe.procNFe.nProt + QStringLiteral(" ") +
                           DataHora(nfe.procNFe.dhRecbto),
                       Arial(8, true), Align::Center, x, w, 10));
    FontSpec fs = Arial(8, true);
    fs.italic = true;
    s.push_back(Rotulo(r.Sistema.isEmpty() ? QStringLiteral("Projeto Lumarquete") : r.Sistema + QString(8, QLatin1Char(' ')), fs,
                       Align::Right, x, w, 10));
    s.push_back(Gap(r.EspacoFinal));
    partes.push_back(std::move(sec));
    return cupom;
}

// Builds the chosen layout, generates the document and passes on the warnings the component
// gathered meanwhile. Without a component there are none to pass on.
report::Document TLmqNFeDANFCeFortesFr::Gerar(bool cancelamento) const {
    TLmqNFe* set = fLmqNFeDANFCeFortes.LmqNFe();
    // Must be read before the layout is built, because the QR text and the consultation address
    // are asked from the component there and may add warnings.
    const qsizetype avisosAntes = set ? set->Avisos().size() : 0;
    const TLayoutCupom l = cancelamento ? rlCancelamento() : rlVenda();
    // The main source has a single record, so the sections run once, each over its own rows.
    auto um = report::RecordSource({QStringLiteral("I")}, {fb::Value(fb::Value::Storage(int64_t(0)))});
    // The handlers run inside this call, while the layout, the renderer and the note are all still
    // there.
    report::Document doc = report::Generate(l.Layout, *um, l.Partes);
    // With 2 warnings before and 4 after, entries 2 and 3 are looked at, so those of earlier
    // prints stay out. A warning already among the diagnostics is not repeated.
    if (set)
        for (qsizetype i = avisosAntes; i < set->Avisos().size(); ++i)
            if (!doc.diagnostics.contains(set->Avisos()[i])) doc.diagnostics << set->Avisos()[i];
    return doc;
}

}  // namespace lumarquete
