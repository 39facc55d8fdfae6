#pragma once

// The base of the NFC-e (model 65) receipt renderers, printed on a paper
// roll: the receipt's own options and the text of a payment line.

#include "tools/danfe/report/LmqDFeReport.h"

#include <cstdint>
#include <set>

namespace lumarquete {

// What a payment line of the receipt tells.
enum class TDescricaoPagamento : std::uint8_t { icaTipo, icaBandeira, icaAutorizacao };

class TLmqNFeDANFCEClass : public TLmqDFeDANFeReport {
public:
    // Screen pixels at 96 per inch: 302 is about 80 mm.
    int LarguraBobina = 302;
    int EspacoFinal = 38;
    bool ImprimeDescAcrescItem = true;
    bool ImprimeItens = true;
    bool ImprimeQRCodeLateral = false;
    bool ImprimeLogoLateral = false;
    std::set<TDescricaoPagamento> DescricaoPagamentos{TDescricaoPagamento::icaTipo, TDescricaoPagamento::icaBandeira};
    bool ViaConsumidor = false;
    Moeda vTroco{0, -4};

    // Each item on one line or on two; setting one true clears the other.
    bool ImprimeEmUmaLinha() const { return umaLinha_; }
    void SetImprimeEmUmaLinha(bool valor);
    bool ImprimeEmDuasLinhas() const { return duasLinhas_; }
    void SetImprimeEmDuasLinhas(bool valor);

    // The payment form, the card brand and the authorisation, as
    // DescricaoPagamentos asks; brand and authorisation only for a card
    // payment that is integrated or carries an authorisation code.
    virtual QString ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const;

protected:
    QString NomeClasse() const override { return QStringLiteral("TLmqNFeDANFCEClass"); }

private:
    bool umaLinha_ = false;
    bool duasLinhas_ = false;
};

}  // namespace lumarquete
