#pragma once

// The renderers' side: the settings every DANFE renderer shares (page
// margins, the footer's system text, the decimals of quantities and unit
// values, the expanded logo's frame) and the renderer's half of the binding
// with the NF-e document component. The layouts that print come with the
// renderers built on this base.

#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/nfe/lmqConversao.h"

#include <QFont>
#include <QString>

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

// What every document renderer holds.
class TLmqDFeReport {
public:
    // The footer line naming the program that printed the document.
    static const QString kSistemaPadrao;

    virtual ~TLmqDFeReport() = default;

    QString Sistema = kSistemaPadrao;
    bool ExpandeLogoMarca = false;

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

private:
    double margemInferior_ = 8.0;
    double margemSuperior_ = 8.0;
    double margemEsquerda_ = 6.0;
    double margemDireita_ = 5.1;
    TCasasDecimais casasDecimais_;
    TExpandeLogoMarcaConfig expandeLogo_;
};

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

    // The renderers print; this base raises "ImprimirDANFE não implementado
    // em: " and its class name.
    void ImprimirDANFE(const TNFe* NFe = nullptr) override;
    // ImprimirDANFE with Cancelada set for as long as it runs, also when it
    // fails.
    void ImprimirDANFECancelado(const TNFe* NFe = nullptr);
    bool Cancelada() const { return cancelada_; }

protected:
    // The name the "not implemented" error gives.
    virtual QString NomeClasse() const { return QStringLiteral("TLmqDFeDANFeReport"); }
    [[noreturn]] void ErroAbstract(const QString& operacao) const;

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
