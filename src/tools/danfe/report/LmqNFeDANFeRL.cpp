#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include "platform/text/BrFormat.h"
#include "report/Barcode.h"
#include "report/Generator.h"
#include "report/Rows.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/lmqValidador.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace lumarquete {

namespace {

using report::Element;
using report::FontSpec;
using report::PixelsToMm;

// Days since 30 December 1899, the fraction the time of day.
QDateTime DataHoraDe(TDateTime valor) {
    const double dias = std::floor(valor);
    const qint64 ms = std::llround((valor - dias) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dias)), QTime(0, 0)).addMSecs(ms);
}

QString Data(TDateTime valor) { return valor > 0 ? text::DateToStr(DataHoraDe(valor).date()) : QString(); }

QString DataHora(TDateTime valor) {
    return valor > 0 ? DataHoraDe(valor).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QRectF Px(double l, double t, double w, double h) {
    return {PixelsToMm(l), PixelsToMm(t), PixelsToMm(w), PixelsToMm(h)};
}

// The tags the font pass acts on.
enum Tag { tagOutro = 0, tagDeclaracao = 1, tagNome = 4, tagLegenda = 10, tagTitulo = 30, tagValor = 703, tagConsulta = 704 };


}  // namespace

QString NumeroDANFE(int nNF) {
    return QStringLiteral("Nº ") + QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0')).left(9);
}

QString SerieDANFE(int serie) { return QStringLiteral("SÉRIE ") + QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0')); }

TfrlDANFeRLRetrato::TfrlDANFeRLRetrato(const TNFe& nfe, const TLmqNFeDANFeRL& danfe, bool paraPDF)
    : nfe_(nfe), danfe_(danfe), auxDiferencaPDF_(paraPDF ? 10 : 0) {
    InicializarDados();
}

namespace {

// The font of a control after the font pass: typeface by the setting, sizes
// of the data values and the issuer's name from the settings (points). The
// layout's own sizes are character heights in pixels at 96 per inch.
struct PassoFontes {
    const TFonte& f;
    FontSpec operator()(int tag, double pixels, bool negrito) const {
        FontSpec s(pixels * 0.75, negrito);
        if (tag == tagValor) {
            s.points = f.TamanhoFonteDemaisCampos;
            s.bold = f.Negrito;
        }
        switch (f.Nome) {
            case TNomeFonte::nfCourierNew:
                s.family = QStringLiteral("Courier New");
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
    layout_.page.top = danfe_.MargemSuperior();
    layout_.page.bottom = danfe_.MargemInferior();
    layout_.page.left = danfe_.MargemEsquerda();
    layout_.page.right = danfe_.MargemDireita();

    // Page 1 opens with the stub and the cutting line above the heading; the
    // following pages repeat the heading alone.
    layout_.pageHeaderOnFirstPage = false;
    report::Band primeira;
    DefinirCanhoto(primeira);
    const double alturaCanhoto = primeira.height;
    report::Band cabecalho;
    DefinirCabecalho(cabecalho);
    layout_.pageHeader = cabecalho;
    for (Element e : cabecalho.elements) {
        e.rect.translate(0, alturaCanhoto);
        primeira.add(std::move(e));
    }
    primeira.height = alturaCanhoto + cabecalho.height;
    layout_.firstPageHeader = std::move(primeira);
}

void TfrlDANFeRLRetrato::DefinirCanhoto(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const bool continuo = danfe_.FormularioContinuo;
    const bool resumo = danfe_.ExibeResumoCanhoto;
    const double superior = resumo ? 25 : 15;
    if (!continuo) {
        b.add(report::Frame(Px(0, 0, 740, 57)));
        b.add(report::Line(QPointF(0, PixelsToMm(25)), QPointF(PixelsToMm(603), PixelsToMm(25))));
        b.add(report::Line(QPointF(PixelsToMm(102), PixelsToMm(25)), QPointF(PixelsToMm(102), PixelsToMm(57))));
        b.add(report::Line(QPointF(PixelsToMm(602), 0), QPointF(PixelsToMm(602), PixelsToMm(57))));
        QString declaracao = QStringLiteral("RECEBEMOS DE %s OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO");
        declaracao.replace(QStringLiteral("%s"), nfe_.Emit.xNome);
        b.add(report::Text(declaracao, Px(4, 4, 596, 10), fonte(tagDeclaracao, 7, false)));
        if (resumo) {
            QString texto = danfe_.TextoResumoCanhoto;
            if (texto.isEmpty())
                texto = QStringLiteral("EMISSÃO: ") + Data(nfe_.Ide.dEmi) + QStringLiteral("  -  ") +
                        QStringLiteral("DEST. / REM.: ") + nfe_.Dest.xNome + QStringLiteral("  -  ") +
                        QStringLiteral("VALOR TOTAL: R$ ") + FormatarMoeda(nfe_.Total.ICMSTot.vNF);
            b.add(report::Text(texto, Px(60, 14, 486, 11), fonte(tagOutro, 8, false), report::Align::Center));
        }
        b.add(report::Text(QStringLiteral("DATA DE RECEBIMENTO"), Px(3, superior + 3, 98, 9), fonte(tagLegenda, 7, false)));
        b.add(report::Text(QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), Px(105, superior + 3, 490, 9),
                           fonte(tagLegenda, 7, false)));
        b.add(report::Text(QStringLiteral("NF-e"), Px(608, 2, 128, 18), fonte(tagOutro, 15, false), report::Align::Center));
    }
    b.add(report::Text(NumeroDANFE(nfe_.Ide.nNF), Px(605, 20, 134, 16), fonte(tagOutro, 13, true), report::Align::Center));
    b.add(report::Text(SerieDANFE(nfe_.Ide.serie), Px(605, 37, 134, 16), fonte(tagOutro, 13, false), report::Align::Center));
    // The dotted cutting line, 6 pixels below the top of its own 16.
    if (!continuo) {
        for (double x = 0; x + 4 <= 740; x += 8)
            b.add(report::Line(QPointF(PixelsToMm(x), PixelsToMm(57 + 6)), QPointF(PixelsToMm(x + 4), PixelsToMm(57 + 6))));
    }
    b.height = PixelsToMm(57 + 16);
}

void TfrlDANFeRLRetrato::DefinirCabecalho(report::Band& b) {
    const PassoFontes fonte{danfe_.Fonte};
    const bool continuo = danfe_.FormularioContinuo;
    const bool courier = danfe_.Fonte.Nome == TNomeFonte::nfCourierNew;
    const int A = danfe_.AltLinhaComun;
    const TIde& ide = nfe_.Ide;
    const int cStat = nfe_.procNFe.cStat;

    // The key's digits, as many as the Id holds.
    QString digitos;
    for (QChar c : nfe_.infNFe.ID)
        if (c.isDigit()) digitos += c;

    // Issuer box.
    QImage logo;
    const bool temLogo = !danfe_.Logo.trimmed().isEmpty() &&
                         (QFileInfo::exists(danfe_.Logo.trimmed()) ? logo.load(danfe_.Logo.trimmed())
                                                                   : logo.loadFromData(danfe_.Logo.toLocal8Bit()));
    if (!continuo) {
        b.add(report::Frame(Px(0, 0, 273, 117)));
        b.add(report::Text(QStringLiteral("IDENTIFICAÇAO DO EMITENTE"), Px(3, 3, 200, 9), fonte(tagLegenda, 7, false)));
        FontSpec nome = fonte(tagNome, 11, true);
        nome.points = danfe_.Fonte.TamanhoFonteRazaoSocial;
        Element& n = b.add(report::Text(danfe_.ManterNomeImpresso(nfe_.Emit.xNome, nfe_.Emit.xFant),
                                        danfe_.LogoemCima ? Px(8, 58, 255, 28) : Px(8, 18, 258, 32), nome,
                                        report::Align::Center));
        n.wrap = true;
        const TenderEmit& end = nfe_.Emit.EnderEmit;
        QStringList linhas;
        linhas << end.xLgr.trimmed() + (end.nro == QLatin1String("0") ? QString() : QStringLiteral(", ") + end.nro) +
                      QStringLiteral(" ") + end.xCpl.trimmed() + QStringLiteral(" - ") + end.xBairro.trimmed() +
                      QStringLiteral(" - CEP:") + FormatarCEP(qint64(end.CEP)) + QStringLiteral(" - ") + end.xMun +
                      QStringLiteral(" - ") + end.UF;
        linhas << QStringLiteral("TEL: ") + FormatarFone(end.fone) +
                      (danfe_.Fax.isEmpty() ? QString() : QStringLiteral(" - FAX: ") + FormatarFone(danfe_.Fax));
        if (!danfe_.Site.isEmpty()) linhas << danfe_.Site;
        if (!danfe_.Email.isEmpty()) linhas << danfe_.Email;
        FontSpec fe = fonte(tagValor, 9, true);
        fe.points = danfe_.Fonte.TamanhoFonteEndereco > 0 ? danfe_.Fonte.TamanhoFonteEndereco : 7;
        QRectF area = danfe_.LogoemCima ? Px(8, 80, 255, 25) : temLogo ? Px(80, 50, 185, 117 - 50 - 15) : Px(8, 50, 258, 117 - 50 - 15);
        Element& e = b.add(report::Text(linhas.join(QLatin1Char('\n')), area, fe, report::Align::Center));
        e.wrap = true;
        if (temLogo) {
            Element img;
            report::PlaceImage(img, logo, danfe_.LogoemCima ? 8 : 8, danfe_.LogoemCima ? 16 : 48,
                               danfe_.LogoemCima ? 258 : 67, danfe_.LogoemCima ? 42 : 63, false);
            b.add(std::move(img));
        }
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
    if (courier) fn.points -= 3;
    b.add(report::Text(NumeroDANFE(ide.nNF), Px(276, courier ? 83 : 82, 92, 16), fn));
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
    const bool normal = ide.tpEmis == TpcnTipoEmissao::teNormal || ide.tpEmis == TpcnTipoEmissao::teSCAN;
    if (danfe_.Cancelada()) {
        estado = QStringLiteral("NF-e CANCELADA");
    } else if (cStat <= 0) {
        if (normal) {
            estado = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
            protocoloVisivel = false;
        }
    } else if (cStat == 100 || cStat == 150) {
        mostraEstado = false;
    } else if (cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155) {
        estado = QStringLiteral("NF-e CANCELADA");
    } else if (cStat == 110 || cStat == 205 || cStat == 301 || cStat == 302 || cStat == 303) {
        estado = QStringLiteral("NF-e DENEGADA");
    } else {
        estado = nfe_.procNFe.xMotivo;
        protocoloVisivel = false;
    }
    if (mostraEstado && !estado.isEmpty()) {
        // Under the barcode, which is drawn over it.
        FontSpec fs = fonte(tagOutro, 19, true);
        fs.color = 0xffff0000;
        b.add(report::Text(estado, Px(435, 14, 298, 24), fs, report::Align::Center));
    }
    // One pixel a module, centred in its place.
    const double modulos = digitos.isEmpty() ? 0 : double(report::code128Modules(digitos).size());
    const double largura = std::min(modulos, 298.0);
    b.add(report::Code128(digitos, Px(435 + (298 - largura) / 2, 5, largura, 40)));

    // The formatted key shrinks until it fits its box.
    FontSpec fk = fonte(tagValor, 11, true);
    if (courier) fk.points -= 1;
    const QString chave = TLmqNFe::FormatarChaveAcesso(digitos);
    while (fk.points > 1 && report::TextWidth(fk, chave) + PixelsToMm(436 + 10) > PixelsToMm(740)) fk.points -= 1;
    b.add(report::Text(chave, Px(436, 61, 300, 14), fk, report::Align::Center));

    QString legendaProtocolo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    QString valorProtocolo;
    if (normal || ide.tpEmis == TpcnTipoEmissao::teSVCAN || ide.tpEmis == TpcnTipoEmissao::teSVCRS ||
        ide.tpEmis == TpcnTipoEmissao::teSVCSP) {
        if (cStat > 0) {
            const FontSpec fc = fonte(tagConsulta, 9, false);
            b.add(report::Text(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e"), Px(436, 80, 300, 11),
                               fc, report::Align::Center));
            b.add(report::Text(QStringLiteral("www.nfe.fazenda.gov.br/portal"), Px(436, 91, 300, 11), fc, report::Align::Center));
            b.add(report::Text(QStringLiteral("ou no site da Sefaz Autorizadora"), Px(436, 103, 300, 11), fc,
                               report::Align::Center));
        }
        valorProtocolo = !danfe_.Protocolo.isEmpty()
                             ? danfe_.Protocolo
                             : nfe_.procNFe.nProt + QStringLiteral(" ") + DataHora(nfe_.procNFe.dhRecbto);
    }

    // Data rows: box 2A + 1 high under the issuer box.
    const double topo = 116;
    if (!continuo) {
        b.add(report::Frame(Px(0, topo, 740, 2 * A + 1)));
        b.add(report::Line(QPointF(0, PixelsToMm(topo + A)), QPointF(PixelsToMm(740), PixelsToMm(topo + A))));
        b.add(report::Line(QPointF(PixelsToMm(429), PixelsToMm(topo)), QPointF(PixelsToMm(429), PixelsToMm(topo + A))));
        b.add(report::Line(QPointF(PixelsToMm(247), PixelsToMm(topo + A)), QPointF(PixelsToMm(247), PixelsToMm(topo + 2 * A))));
        b.add(report::Line(QPointF(PixelsToMm(493), PixelsToMm(topo + A)), QPointF(PixelsToMm(493), PixelsToMm(topo + 2 * A))));
    }
    const FontSpec leg = fonte(tagLegenda, 7, false);
    const FontSpec val = fonte(tagValor, 11, true);
    const double alturaValor = 14;
    auto celula = [&](double x, double linha, const QString& legenda, const QString& valor, double largura) {
        const double y = topo + linha * A;
        if (!legenda.isEmpty()) b.add(report::Text(legenda, Px(x + 3, y + 1, largura, 9), leg));
        b.add(report::Text(valor, Px(x + 3, y + A - alturaValor, largura - auxDiferencaPDF_, alturaValor), val));
    };
    celula(0, 0, QStringLiteral("NATUREZA DE OPERAÇÃO"), ide.natOp, 410);
    if (protocoloVisivel) celula(429, 0, legendaProtocolo, valorProtocolo, 300);
    celula(0, 1, QStringLiteral("INSCRIÇÃO ESTADUAL"), nfe_.Emit.IE, 234);
    celula(247, 1, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."), nfe_.Emit.IEST, 233);
    celula(493, 1, QStringLiteral("CNPJ / CPF"), FormatarCNPJouCPF(nfe_.Emit.CNPJCPF), 223);

    b.height = PixelsToMm(topo + 2 * A + 1 + 2);
}

report::Document TfrlDANFeRLRetrato::Gerar() const {
    report::Document doc = report::Generate(layout_, *report::NoRows());
    QString digitos;
    for (QChar c : nfe_.infNFe.ID)
        if (c.isDigit()) digitos += c;
    doc.title = digitos;
    return doc;
}

QString TituloPDF(const TNFe& nfe) {
    const QString n = QStringLiteral("%1").arg(nfe.Ide.nNF, 9, 10, QLatin1Char('0'));
    return QStringLiteral("DANFE - Nota fiscal nº ") + n.left(n.size() - 6) + QLatin1Char('.') + n.mid(n.size() - 6, 3) +
           QLatin1Char('.') + n.right(3);
}

void TfrlDANFeRLRetrato::SalvarPDF(const TLmqNFeDANFeRL& danfe, const TNFe& nfe, const QString& arquivo) {
    QString nome = arquivo.trimmed();
    if (nome.isEmpty()) throw ErroPDF("Erro ao gerar PDF. Arquivo não informado");
    QFileInfo info(nome);
    if (!nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')))
        nome = QDir(QCoreApplication::applicationDirPath()).filePath(nome);
    else if (!QDir().mkpath(info.absolutePath()))
        throw ErroPDF(("Erro ao gerar PDF. Diretório: " + info.absolutePath() + " não pode ser criado").toStdString());
    const TfrlDANFeRLRetrato form(nfe, danfe, true);
    report::Document doc = form.Gerar();
    doc.title = TituloPDF(nfe);
    if (!doc.writePdf(nome)) throw ErroPDF(("Erro ao gerar PDF. Arquivo: " + nome).toStdString());
}

}  // namespace lumarquete
