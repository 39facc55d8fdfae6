#pragma once

// The renderers' side: the settings every DANFE renderer shares (page
// margins, the footer's system text, the decimals of quantities and unit
// values, the expanded logo's frame) and the renderer's half of the binding
// with the NF-e document component. The layouts that print come with the
// renderers built on this base.

#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqNFe.h"

#include <QFont>
#include <QImage>
#include <QIODevice>
#include <QString>

#include <cstdint>

namespace lumarquete {

// Decimal places and masks of quantities and unit values.
class TCasasDecimais {
public:
    TDetFormato Formato = TDetFormato::tdetInteger;
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");

    int qCom() const { return qCom_; }
    // Kept within 0..4.
    void SetqCom(int valor);
    int vUnCom() const { return vUnCom_; }
    // Kept within 0..10.
    void SetvUnCom(int valor);

private:
    int qCom_ = 2;
    int vUnCom_ = 2;
};

// The frame of an expanded logo; applied only when one of the four sizes is
// above 0.
struct TExpandeLogoMarcaConfig {
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false;
    bool Esticar = true;
};

// The mask of n decimal places: "0" for n <= 0, else ",0." and n zeros.
QString MascaraCasasDecimais(int casas);
// A currency amount with the mask, from its exact digits (an empty mask is
// ",0.00"); decimal comma and '.' between thousands whatever the locale.
QString FormatarMoeda(const Moeda& valor, const QString& mascara = QString());
// The same for a computed value.
QString FormatarNumero(double valor, const QString& mascara = QString());

// The text encoding of a QR code's payload.
enum class TQrEncoding : std::uint8_t { qrAuto, qrNumeric, qrAlphanumeric, qrISO88591, qrUTF8NoBOM, qrUTF8BOM };

// Draws the QR code of the text (error correction L) into the bitmap, one
// pixel per module, black on white, with a quiet zone of one module; the
// bitmap's size and pixels are replaced. The encoder picks the numeric,
// alphanumeric and byte segments itself: automatic, numeric and
// alphanumeric take the text as UTF-8 like qrUTF8NoBOM. A text the code
// cannot hold raises report::BarcodeError and leaves the bitmap as it was.
void PintarQRCode(const QString& QRCodeData, QImage& ABitMap, TQrEncoding AEncoding);

// What every document renderer holds.
class TLmqDFeReport {
public:
    // The footer line naming the program that printed the document.
    static const QString kSistemaPadrao;

    virtual ~TLmqDFeReport() = default;

    QString Impressora;
    bool MostraPreview = true;
    bool MostraSetup = false;
    bool MostraStatus = true;
    bool UsaSeparadorPathPDF = false;
    QString Logo;
    QString Sistema = kSistemaPadrao;
    QString Usuario;
    QString Fax;
    QString Site;
    QString Email;
    bool ExpandeLogoMarca = false;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    bool FormularioContinuo = false;

    int NumCopias() const { return numCopias_; }
    // A negative count is ignored.
    void SetNumCopias(int valor);

    // The PDF file name. A name with a folder moves the folder into PathPDF;
    // a name without extension gets ".pdf". Empty or blank changes nothing.
    QString NomeDocumento() const { return nomeDocumento_; }
    void SetNomeDocumento(const QString& valor);
    // The folder of the PDF output, ending in '/': the stored folder, or the
    // program folder (where the data is: BREVANTON_PASTA_APLICACAO, else the
    // executable's folder) and "pdf/" when none is stored; with
    // UsaSeparadorPathPDF the document's sub-folder of GetSeparadorPathPDF.
    QString PathPDF() const;
    // A text with an extension is split: its folder stays here, its file
    // name goes to NomeDocumento. Empty or blank changes nothing.
    void SetPathPDF(const QString& valor);
    // The PDF file(s) written last, one a line.
    QString ArquivoPDF() const { return arquivoPDF_; }

    // The sub-folder of the document for the PDF output; here the path as
    // given.
    virtual QString GetSeparadorPathPDF(const QString& aInitialPath) const;
    // Whole quantities without decimals unless forced; otherwise the mask
    // of the decimals settings.
    virtual QString FormatarQuantidade(double dValor, bool dForcarDecimais = true) const;
    virtual QString FormatarValorUnitario(double dValor) const;

    // Millimetres, handed to the page unchanged.
    double MargemInferior() const { return margemInferior_; }
    double MargemSuperior() const { return margemSuperior_; }
    double MargemEsquerda() const { return margemEsquerda_; }
    double MargemDireita() const { return margemDireita_; }
    void SetMargemInferior(double v) { margemInferior_ = v; }
    void SetMargemSuperior(double v) { margemSuperior_ = v; }
    void SetMargemEsquerda(double v) { margemEsquerda_ = v; }
    void SetMargemDireita(double v) { margemDireita_ = v; }

    TCasasDecimais& CasasDecimais() { return casasDecimais_; }
    const TCasasDecimais& CasasDecimais() const { return casasDecimais_; }
    TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() { return expandeLogo_; }
    const TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() const { return expandeLogo_; }

protected:
    QString arquivoPDF_;

private:
    int numCopias_ = 1;
    QString nomeDocumento_;
    QString pathPDF_;
    double margemInferior_ = 8.0;
    double margemSuperior_ = 8.0;
    double margemEsquerda_ = 6.0;
    double margemDireita_ = 5.1;
    TCasasDecimais casasDecimais_;
    TExpandeLogoMarcaConfig expandeLogo_;
};

// How the layouts print the approximate tax total.
enum class TpcnTributos : std::uint8_t { trbNenhum, trbNormal, trbSeparadamente };
// Where an item's additional information goes.
enum class TinfAdcProd : std::uint8_t { infNenhum, infDescricao, infSeparadamente };

// The DANFE renderer: bound to one NF-e document component, whose set it
// prints. Both sides always name each other or nobody; when the component
// is destroyed the renderer names none.
class TLmqDFeDANFeReport : public TLmqDANFeRenderizador, public TLmqDFeReport {
public:
    TLmqDFeDANFeReport() = default;
    ~TLmqDFeDANFeReport() override;

    TLmqNFe* LmqNFe() const override { return lmqNFe_; }
    // Setting the component already named does nothing; otherwise the
    // component named before forgets this renderer and the new one names it.
    void SetLmqNFe(TLmqNFe* componente) override;

    TpcnTipoImpressao TipoDANFE() const override { return tipoDANFE_; }
    virtual void SetTipoDANFE(TpcnTipoImpressao tipo) { tipoDANFE_ = tipo; }

    // With a bound component holding notes: the folder its file settings
    // build from aInitialPath for the first note (issuer's CNPJ/CPF and
    // IE, the model's word when a literal is asked, the issue date or
    // today); else aInitialPath.
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;

    // The renderers print; this base raises "ImprimirDANFE não implementado
    // em: " and its class name.
    void ImprimirDANFE(const TNFe* NFe = nullptr) override;
    // ImprimirDANFE with Cancelada set for as long as it runs, also when it
    // fails.
    virtual void ImprimirDANFECancelado(const TNFe* NFe = nullptr);
    bool Cancelada() const { return cancelada_; }
    // The other print operations; this base raises "<name> não implementado
    // em: " and its class name for each.
    virtual void ImprimirDANFEResumido(const TNFe* NFe = nullptr);
    virtual void ImprimirDANFEPDF(const TNFe* NFe = nullptr);
    virtual void StreamDANFEPDF(QIODevice& saida, const TNFe* NFe = nullptr);
    virtual void ImprimirDANFEResumidoPDF(const TNFe* NFe = nullptr);
    virtual void ImprimirEVENTO(const TNFe* NFe = nullptr);
    virtual void ImprimirEVENTOPDF(const TNFe* NFe = nullptr);
    virtual void ImprimirINUTILIZACAO(const TNFe* NFe = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(const TNFe* NFe = nullptr);

    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = true;
    TpcnTributos ImprimeTributos = TpcnTributos::trbNormal;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
    bool ImprimeCodigoEan = false;
    bool ImprimeInfContr = true;
    bool ImprimeNomeFantasia = false;
    QString Protocolo;
    double vTribFed = 0, vTribEst = 0, vTribMun = 0;
    QString FonteTributos, ChaveTributos;

    // The text makers of the item grid and the additional information. None
    // changes anything; an item index outside the items gives "".
    // "\r\n" when QuebraLinhaEmDetalhamentos, else " - ".
    virtual QString SeparadorDetalhamentos() const;
    // The trimmed GTIN when ImprimeCodigoEan and it is neither empty nor
    // "SEM GTIN"; else the trimmed product code.
    virtual QString ManterCodigo(const QString& scEAN, const QString& scProd) const;
    virtual QString ManterNomeImpresso(const QString& sXNome, const QString& sXFant) const;
    // The commercial unit, and the taxable one on a line of its own when
    // there is one.
    virtual QString ManterUnidades(const QString& sUCom, const QString& sUTrib) const;
    virtual QString ManterQuantidades(double dQCom, double dQTrib = 0) const;
    virtual QString ManterValoresUnitarios(double dVCom, double dVTrib = 0) const;
    // infAdFisco, with "; " after it when infCpl follows and it does not end
    // in ";" already.
    virtual QString ManterInfAdFisco(const TNFe& ANFe) const;
    // " CNPJ: " for 14 characters, else " CPF: ", and the formatted number.
    virtual QString TrataDocumento(const QString& sCNPJCPF) const;
    // The item's own additional information inside the description.
    virtual QString ManterinfAdProd(const TNFe& aNFE, int inItem) const;
    virtual QString ManterInfCompl(const TNFe& ANFe) const;
    // The taxpayer's remarks "campo: texto" joined by ";", closed by "; ".
    virtual QString ManterInfContr(const TNFe& ANFe) const;
    // The same for the tax authority's remarks.
    virtual QString ManterObsFisco(const TNFe& ANFe) const;
    virtual QString ManterProcreferenciado(const TNFe& ANFe) const;
    // The item total, net of its discount when ImprimeTotalLiquido.
    virtual QString ManterVprod(double dVProd, double dvDesc) const;
    // The CSOSN under the simple national regime, else the CST.
    virtual QString ManterCst(TpcnCRT dCRT, TpcnCSOSNIcms dCSOSN, TpcnCSTIcms dCST) const;
    virtual QString ManterdvTotTrib(double dvTotTrib) const;
    // The item description: xProd and ManterinfAdProd.
    QString ManterXProd(const TNFe& aNFE, int inItem) const;

protected:
    // The name the "not implemented" error gives.
    virtual QString NomeClasse() const { return QStringLiteral("TLmqDFeDANFeReport"); }
    [[noreturn]] void ErroAbstract(const QString& operacao) const;
    static bool ItemValido(const TNFe& aNFE, int inItem) { return inItem >= 0 && inItem < aNFE.Det.Count(); }

private:
    TLmqNFe* lmqNFe_ = nullptr;
    TpcnTipoImpressao tipoDANFE_ = TpcnTipoImpressao::tiRetrato;
    bool cancelada_ = false;
};

// The NF-e document component and its two renderers as the main window
// stores them: state SP and the other component settings, the renderers'
// margins, decimals and expanded logo, the receipt renderer bound.
void ConfiguraLmqNFeDaJanela(TLmqNFe& componente, TLmqDFeDANFeReport& retrato, TLmqDFeDANFeReport& cupom);
// The receipt's item-line font the window stores: "Lucida Console", 9
// pixels high, no style, drawn in the window-text colour.
QFont FonteLinhaItemDaJanela();

}  // namespace lumarquete
