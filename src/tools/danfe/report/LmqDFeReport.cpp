/*
 * Prepares what the DANFE renderers print and where their PDFs go: numbers under a mask, the texts
 * of items and additional information, the QR code image, and the output folder and file name.
 * Amounts pass through FormatarNumero or FormatarMoeda, with decimals ruled by TCasasDecimais.
 * TLmqDFeDANFeReport adds the link to the NF-e component, whose first note and settings shape the
 * PDF folder, and its base printing operations raise an error. ConfiguraLmqNFeDaJanela gives a
 * component and two renderers their starting values.
 */
#include "tools/danfe/report/LmqDFeReport.h"

#include "common/Rotinasgerais.h"

#include "platform/report/Barcode.h"
#include "platform/text/BrFormat.h"
#include "tools/danfe/nfe/lmqValidador.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace lumarquete {

const QString TLmqDFeReport::kSistemaPadrao = QStringLiteral("Projeto Lumarquete");

namespace {

const QString kMascaraPadrao = QStringLiteral(",0.00");

QString ComBarraFinal(const QString& pasta) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

// Where the file name starts: after the last folder delimiter.
qsizetype InicioDoNome(const QString& caminho) { return caminho.lastIndexOf(QLatin1Char('/')) + 1; }

// Only the part after the last "/" is searched, so a dot in a folder name, as in "/v1.2/nota",
// does not count as an extension.
bool TemExtensao(const QString& caminho) { return caminho.indexOf(QLatin1Char('.'), InicioDoNome(caminho)) >= 0; }

}  // namespace

// 3 gives ",0.000"; zero or a negative count gives a mask without decimals.
QString MascaraCasasDecimais(int casas) {
    if (casas <= 0) return QStringLiteral("0");
    return QStringLiteral(",0.") + QString(casas, QLatin1Char('0'));
}

QString FormatarMoeda(const Moeda& valor, const QString& mascara) {
    return text::FormatFloat(mascara.isEmpty() ? kMascaraPadrao : mascara, valor.value, valor.scale);
}

QString FormatarNumero(double valor, const QString& mascara) {
    return text::FormatFloat(mascara.isEmpty() ? kMascaraPadrao : mascara, valor);
}

void PintarQRCode(const QString& QRCodeData, QImage& ABitMap, TQrEncoding AEncoding) {
    QByteArray dados;
    // The encoding decides the bytes in the symbol, and so what a reader gets back. Any value
    // without a case of its own is written as UTF-8 without a byte order mark.
    switch (AEncoding) {
    case TQrEncoding::qrISO88591:
        dados = QRCodeData.toLatin1();
        break;
    case TQrEncoding::qrUTF8BOM:
        dados = QByteArrayLiteral("\xEF\xBB\xBF") + QRCodeData.toUtf8();
        break;
    default:
        dados = QRCodeData.toUtf8();
        break;
    }
    const report::QrMatrix m = report::qrMatrix(dados);
    // One pixel per module plus a white border one module wide on each side, hence the + 1 in both
    // coordinates below: a symbol of 25 modules makes a 27 by 27 image.
    const int lado = m.size + 2;
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(qRgb(255, 255, 255));
    for (int r = 0; r < m.size; ++r)
        for (int c = 0; c < m.size; ++c)
            if (m.dark(r, c)) imagem.setPixel(c + 1, r + 1, qRgb(0, 0, 0));
    ABitMap = imagem;
}

void TLmqDFeReport::SetNumCopias(int valor) {
    // A negative count is ignored and the previous one stays; zero is accepted.
    if (valor >= 0) numCopias_ = valor;
}

void TLmqDFeReport::SetNomeDocumento(const QString& valor) {
    if (valor == nomeDocumento_) return;
    const QString texto = valor.trimmed();
    if (texto.isEmpty()) return;
    // A folder in the name moves to pathPDF_: "/tmp/nota" sets "/tmp/" and "nota.pdf". A text
    // ending in "/" sets the folder and leaves the document name empty.
    const qsizetype inicio = InicioDoNome(texto);
    QString nome = texto.mid(inicio);
    if (inicio > 0) pathPDF_ = texto.left(inicio);
    if (!nome.isEmpty() && !TemExtensao(nome)) nome += QStringLiteral(".pdf");
    nomeDocumento_ = nome;
}

QString TLmqDFeReport::PathPDF() const {
    // Worked out on a copy at each call, so pathPDF_ keeps what was set and the default folder or
    // the added subfolders never get stored in it.
    QString pasta = pathPDF_.trimmed();
    // Beside the user's data, in the program folder: the executable's own
    // folder may be a build tree.
    if (pasta.isEmpty()) pasta = Rotinasgerais::DiretorioAplicacao() + QStringLiteral("/pdf/");
    if (UsaSeparadorPathPDF) pasta = GetSeparadorPathPDF(pasta);
    return ComBarraFinal(pasta);
}

void TLmqDFeReport::SetPathPDF(const QString& valor) {
    if (valor == pathPDF_) return;
    const QString texto = valor.trimmed();
    if (texto.isEmpty()) return;
    QString pasta = texto;
    QString nome;
    // A last part with a dot is taken as a file name: "/dados/2024.01" sets folder "/dados/" and
    // document "2024.01". With a closing "/" the whole text stays a folder. A name alone, such as
    // "nota.pdf", leaves the current folder as it is.
    if (TemExtensao(texto)) {
        const qsizetype inicio = InicioDoNome(texto);
        pasta = texto.left(inicio);
        nome = texto.mid(inicio);
    }
    if (!pasta.isEmpty()) pathPDF_ = ComBarraFinal(pasta);
    // The name passed on has no "/" left in it, so SetNomeDocumento does not overwrite the folder
    // just stored.
    if (!nome.isEmpty()) SetNomeDocumento(nome);
}

// The plain report adds nothing to the folder; TLmqDFeDANFeReport builds subfolders from the note
// here.
QString TLmqDFeReport::GetSeparadorPathPDF(const QString& aInitialPath) const { return aInitialPath; }

QString TLmqDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) const {
    const double inteira = std::trunc(dValor);
    // With two decimals configured, 2.5 gives "2,50"; 2 gives "2", or "2,00" when decimals are
    // forced. The last return calls text::FormatFloat directly because FormatarNumero would
    // replace the empty mask with the default one.
    if (dValor - inteira > 0 || dForcarDecimais) {
        const QString mascara = casasDecimais_.Formato == TDetFormato::tdetMascara
                                    ? casasDecimais_.MaskqCom
                                    : MascaraCasasDecimais(casasDecimais_.qCom());
        return FormatarNumero(dValor, mascara);
    }
    // The shortest form, with the decimal comma of every other number here.
    return text::FormatFloat(QString(), dValor);
}

// Unlike quantities, a whole price keeps its decimals: 2 with two places gives "2,00". An empty
// MaskvUnCom falls back to the default mask in FormatarNumero.
QString TLmqDFeReport::FormatarValorUnitario(double dValor) const {
    const QString mascara = casasDecimais_.Formato == TDetFormato::tdetMascara
                                ? casasDecimais_.MaskvUnCom
                                : MascaraCasasDecimais(casasDecimais_.vUnCom());
    return FormatarNumero(dValor, mascara);
}

// Out-of-range counts are brought to the nearest limit instead of refused: 7 is stored as 4, -1 as
// 0.
void TCasasDecimais::SetqCom(int valor) { qCom_ = std::clamp(valor, 0, 4); }

void TCasasDecimais::SetvUnCom(int valor) { vUnCom_ = std::clamp(valor, 0, 10); }

TLmqDFeDANFeReport::~TLmqDFeDANFeReport() {
    // The component watches this renderer and names none once it is gone;
    // telling it here keeps both sides right while this object still is one.
    SetLmqNFe(nullptr);
}

QString TLmqDFeDANFeReport::GetSeparadorPathPDF(const QString& aInitialPath) const {
    // Without a component or a loaded note there is nothing to build from, and the folder stays as
    // given. Otherwise the first note decides, even when several are loaded.
    if (!lmqNFe_ || lmqNFe_->NotasFiscais().Count() == 0) return aInitialPath;
    const TNFe& nfe = lmqNFe_->NotasFiscais().Items(0).NFe;
    const TLmqNFe::TConfiguracoes::TArquivos& arquivos = lmqNFe_->Configuracoes().Arquivos;
    QDateTime data = QDateTime::currentDateTime();
    if (arquivos.EmissaoPathNFe) {
        // dEmi counts days from 30 December 1899, with the time of day as the fraction: 2.25 is 1
        // January 1900, 06:00. Rounding to the nearest millisecond absorbs the inexactness of the
        // double.
        const double dias = std::floor(nfe.Ide.dEmi);
        data = QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(dias)), QTime(0, 0))
                   .addMSecs(std::llround((nfe.Ide.dEmi - dias) * 86400000.0));
    }
    QString modelo;
    if (arquivos.AdicionarLiteral) {
        // Model 0 means the note does not state one, so the component's own model name is used.
        // Any other model leaves the literal empty, as does AdicionarLiteral being off.
        switch (nfe.Ide.modelo) {
            case 55: modelo = QStringLiteral("NFe"); break;
            case 65: modelo = QStringLiteral("NFCe"); break;
            case 0: modelo = lmqNFe_->GetNomeModeloDFe(); break;
            default: break;
        }
    }
    return arquivos.GetPath(aInitialPath, modelo, nfe.Emit.CNPJCPF, nfe.Emit.IE, data, modelo);
}

void TLmqDFeDANFeReport::SetLmqNFe(TLmqNFe* componente) {
    if (componente == lmqNFe_) return;
    TLmqNFe* antigo = lmqNFe_;
    // Stored before either component is told, so that a call coming back here with the same
    // component ends at the first test. The old component is released only if it still points at
    // this renderer, which keeps another one attached since then in place.
    lmqNFe_ = componente;
    if (antigo && antigo->DANFE() == this) antigo->SetDANFE(nullptr);
    if (componente) componente->SetDANFE(this);
}

void TLmqDFeDANFeReport::ErroAbstract(const QString& operacao) const {
    throw ELmqNFeException(operacao + QStringLiteral(" não implementado em: ") + NomeClasse());
}

// This and the operations below raise ELmqNFeException, so a renderer lacking one of them fails
// visibly instead of printing nothing. ImprimirDANFECancelado depends on this one too.
void TLmqDFeDANFeReport::ImprimirDANFE(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirDANFE")); }

void TLmqDFeDANFeReport::ImprimirDANFEResumido(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirDANFEResumido")); }
void TLmqDFeDANFeReport::ImprimirDANFEPDF(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirDANFEPDF")); }
void TLmqDFeDANFeReport::StreamDANFEPDF(QIODevice&, const TNFe*) { ErroAbstract(QStringLiteral("StreamDANFEPDF")); }
void TLmqDFeDANFeReport::ImprimirDANFEResumidoPDF(const TNFe*) {
    ErroAbstract(QStringLiteral("ImprimirDANFEResumidoPDF"));
}
void TLmqDFeDANFeReport::ImprimirEVENTO(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirEVENTO")); }
void TLmqDFeDANFeReport::ImprimirEVENTOPDF(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirEVENTOPDF")); }
void TLmqDFeDANFeReport::ImprimirINUTILIZACAO(const TNFe*) { ErroAbstract(QStringLiteral("ImprimirINUTILIZACAO")); }
void TLmqDFeDANFeReport::ImprimirINUTILIZACAOPDF(const TNFe*) {
    ErroAbstract(QStringLiteral("ImprimirINUTILIZACAOPDF"));
}

QString TLmqDFeDANFeReport::SeparadorDetalhamentos() const {
    return QuebraLinhaEmDetalhamentos ? QStringLiteral("\r\n") : QStringLiteral(" - ");
}

QString TLmqDFeDANFeReport::ManterCodigo(const QString& scEAN, const QString& scProd) const {
    const QString ean = scEAN.trimmed();
    // "SEM GTIN" is what the NF-e carries for a product without a barcode number, so it counts as
    // no code and the product's own code is printed. The comparison is exact, capitals included.
    if (ImprimeCodigoEan && !ean.isEmpty() && ean != QStringLiteral("SEM GTIN")) return ean;
    return scProd.trimmed();
}

QString TLmqDFeDANFeReport::ManterNomeImpresso(const QString& sXNome, const QString& sXFant) const {
    return ImprimeNomeFantasia && !sXFant.isEmpty() ? sXFant : sXNome;
}

QString TLmqDFeDANFeReport::ManterUnidades(const QString& sUCom, const QString& sUTrib) const {
    QString r = sUCom.trimmed();
    // The taxable unit goes on a second line of the same cell, matching the second lines of
    // ManterQuantidades and ManterValoresUnitarios; a blank one adds no line.
    if (!sUTrib.trimmed().isEmpty()) r += QStringLiteral("\r\n") + sUTrib.trimmed();
    return r;
}

QString TLmqDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) const {
    // Decimals are forced so that both lines look alike: 10 and 120 with two places print "10,00"
    // above "120,00".
    QString r = FormatarQuantidade(dQCom, true);
    if (dQTrib > 0) r += QStringLiteral("\r\n") + FormatarQuantidade(dQTrib, true);
    return r;
}

QString TLmqDFeDANFeReport::ManterValoresUnitarios(double dVCom, double dVTrib) const {
    QString r = FormatarValorUnitario(dVCom);
    if (dVTrib > 0) r += QStringLiteral("\r\n") + FormatarValorUnitario(dVTrib);
    return r;
}

QString TLmqDFeDANFeReport::ManterInfAdFisco(const TNFe& ANFe) const {
    QString r = ANFe.InfAdic.infAdFisco;
    if (r.isEmpty()) return r;
    // The separator is added only when complementary text exists to follow it and the text does
    // not already end in ";": "A" becomes "A; ", while "A;" stays.
    if (!ANFe.InfAdic.infCpl.isEmpty() && !r.endsWith(QLatin1Char(';'))) r += QStringLiteral("; ");
    return r;
}

QString TLmqDFeDANFeReport::TrataDocumento(const QString& sCNPJCPF) const {
    if (sCNPJCPF.isEmpty()) return QString();
    // Expects bare digits: the label goes by the length of the text as given, whereas
    // FormatarCNPJouCPF counts only its digits.
    return (sCNPJCPF.size() == 14 ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: ")) + FormatarCNPJouCPF(sCNPJCPF);
}

QString TLmqDFeDANFeReport::ManterinfAdProd(const TNFe& aNFE, int inItem) const {
    // The index is checked before Items is reached; a bad one gives "", as does any setting other
    // than infDescricao.
    if (ExibeInforAdicProduto != TinfAdcProd::infDescricao || !ItemValido(aNFE, inItem)) return QString();
    const QString sep = SeparadorDetalhamentos();
    QString r = aNFE.Det.Items(inItem).infAdProd.trimmed();
    r.replace(QLatin1Char(';'), sep);
    // The leading separator lets ManterXProd append the result straight to the product name: "Lote
    // 1;Val 2" becomes " - Lote 1 - Val 2" when line breaks are off.
    if (!r.isEmpty()) r.prepend(sep);
    return r;
}

QString TLmqDFeDANFeReport::ManterXProd(const TNFe& aNFE, int inItem) const {
    if (!ItemValido(aNFE, inItem)) return QString();
    return aNFE.Det.Items(inItem).Prod.xProd + ManterinfAdProd(aNFE, inItem);
}

QString TLmqDFeDANFeReport::ManterInfCompl(const TNFe& ANFe) const { return ANFe.InfAdic.infCpl; }

namespace {

// Serves any list whose items have xCampo and xTexto. Two entries give "a: 1;b: 2; ", the closing
// "; " leaving room for the text that follows; an empty list gives "" with no stray separator.
template <typename Lista>
QString Observacoes(const Lista& lista) {
    if (lista.Count() == 0) return QString();
    QStringList partes;
    for (int i = 0; i < lista.Count(); ++i)
        partes << lista.Items(i).xCampo + QStringLiteral(": ") + lista.Items(i).xTexto;
    return partes.join(QLatin1Char(';')) + QStringLiteral("; ");
}

}  // namespace

QString TLmqDFeDANFeReport::ManterInfContr(const TNFe& ANFe) const {
    // ImprimeInfContr governs the taxpayer's notes only; those in obsFisco are returned whatever
    // its value.
    return ImprimeInfContr ? Observacoes(ANFe.InfAdic.obsCont) : QString();
}

QString TLmqDFeDANFeReport::ManterObsFisco(const TNFe& ANFe) const { return Observacoes(ANFe.InfAdic.obsFisco); }

QString TLmqDFeDANFeReport::ManterProcreferenciado(const TNFe& ANFe) const {
    const TprocRefCollection& p = ANFe.InfAdic.procRef;
    if (p.Count() == 0) return QString();
    QStringList partes;
    for (int i = 0; i < p.Count(); ++i)
        partes << QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + p.Items(i).nProc + QStringLiteral(" - ORIGEM: ") +
                      indProcToDescrStr(p.Items(i).indProc);
    return partes.join(QLatin1Char(';')) + QStringLiteral("; ");
}

QString TLmqDFeDANFeReport::ManterVprod(double dVProd, double dvDesc) const {
    // The discount is taken off for printing only: 100 with a discount of 10 gives "90,00" when
    // ImprimeTotalLiquido is on, and the note keeps its figures.
    return FormatarNumero(ImprimeTotalLiquido ? dVProd - dvDesc : dVProd);
}

QString TLmqDFeDANFeReport::ManterCst(TpcnCRT dCRT, TpcnCSOSNIcms dCSOSN, TpcnCSTIcms dCST) const {
    // Only crtSimplesNacional selects the CSOSN; every other regime value prints the CST.
    return dCRT == TpcnCRT::crtSimplesNacional ? CSOSNIcmsToStr(dCSOSN) : CSTICMSToStr(dCST);
}

QString TLmqDFeDANFeReport::ManterdvTotTrib(double dvTotTrib) const {
    return ExibeTotalTributosItem ? FormatarNumero(dvTotTrib) : QStringLiteral("0,00");
}

void TLmqDFeDANFeReport::ImprimirDANFECancelado(const TNFe* NFe) {
    // The destructor clears the flag even when ImprimirDANFE raises, so the next note is not
    // printed as cancelled.
    struct Restaura {
        bool& b;
        ~Restaura() { b = false; }
    } restaura{cancelada_};
    cancelada_ = true;
    ImprimirDANFE(NFe);
}

void ConfiguraLmqNFeDaJanela(TLmqNFe& componente, TLmqDFeDANFeReport& retrato, TLmqDFeDANFeReport& cupom) {
    // Overwrites what was configured before, CSC and IdCSC included, so the user's own settings
    // have to be applied after this call.
    TLmqNFe::TConfiguracoes& c = componente.Configuracoes();
    c.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    c.UF = QStringLiteral("SP");
    c.Ambiente = TpcnTipoAmbiente::taHomologacao;
    c.ModeloDF = TpcnModeloDF::moNFe;
    c.VersaoDF = TpcnVersaoDF::ve400;
    c.FormaEmissao = TpcnTipoEmissao::teNormal;
    c.VersaoQRCode = TpcnVersaoQrCode::veqr200;
    c.CSC.clear();
    c.IdCSC.clear();
    c.AguardarConsultaRet = 0;
    c.QuebradeLinha = QStringLiteral("|");
    c.IdCSRT = 0;
    for (TLmqDFeDANFeReport* r : {&retrato, &cupom}) {
        r->Sistema = TLmqDFeReport::kSistemaPadrao;
        r->SetMargemInferior(8.0);
        r->SetMargemSuperior(8.0);
        r->SetMargemEsquerda(6.0);
        r->SetMargemDireita(5.1);
        r->ExpandeLogoMarcaConfig() = TExpandeLogoMarcaConfig{0, 0, 0, 0, false, true};
        TCasasDecimais& d = r->CasasDecimais();
        // Under tdetInteger the two counts rule and the masks are not read. Both describe the same
        // form, since two places also yield ",0.00", so switching Formato to tdetMascara leaves
        // the printed numbers unchanged.
        d.Formato = TDetFormato::tdetInteger;
        d.SetqCom(2);
        d.SetvUnCom(2);
        d.MaskqCom = QStringLiteral(",0.00");
        d.MaskvUnCom = QStringLiteral(",0.00");
    }
    // Both renderers are configured, but only cupom is attached here; retrato has to be attached
    // with SetDANFE before the component prints through it.
    componente.SetDANFE(&cupom);
}

QFont FonteLinhaItemDaJanela() {
    QFont f(QStringLiteral("Lucida Console"));
    // Set in pixels, not points, so the height does not vary with the resolution of the device.
    f.setPixelSize(9);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

}  // namespace lumarquete
