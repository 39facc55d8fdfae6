/*
 * Keeps the one-line and two-line item options from being on together, and joins payment form,
 * card brand and authorisation into the text of a receipt's payment line.
 */
#include "tools/danfe/report/LmqNFeDANFCEClass.h"

namespace lumarquete {

void TLmqNFeDANFCEClass::SetImprimeEmUmaLinha(bool valor) {
    if (valor == umaLinha_) return;
    umaLinha_ = valor;
    // Turning one option off leaves the other as it is, so both may be off.
    if (valor) duasLinhas_ = false;
}

void TLmqNFeDANFCEClass::SetImprimeEmDuasLinhas(bool valor) {
    if (valor == duasLinhas_) return;
    duasLinhas_ = valor;
    if (valor) umaLinha_ = false;
}

QString TLmqNFeDANFCEClass::ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const {
    QString bandeira, autorizacao;
    const bool cartao =
        aPagto.tPag == TpcnFormaPagamento::fpCartaoCredito || aPagto.tPag == TpcnFormaPagamento::fpCartaoDebito;
    if (cartao && (aPagto.tpIntegra == TtpIntegra::tiPagIntegrado || !aPagto.cAut.isEmpty())) {
        bandeira = BandeiraCartaoToDescStr(aPagto.tBand);
        autorizacao = QStringLiteral("- Aut: ") + aPagto.cAut;
    }
    QString r;
    if (DescricaoPagamentos.count(TDescricaoPagamento::icaTipo))
        r += FormaPagamentoToDescricao(aPagto.tPag, aPagto.xPag) + QLatin1Char(' ');
    // The blank is added even after an empty brand, so with the default set a cash payment ends in
    // two blanks.
    if (DescricaoPagamentos.count(TDescricaoPagamento::icaBandeira)) r += bandeira + QLatin1Char(' ');
    if (DescricaoPagamentos.count(TDescricaoPagamento::icaAutorizacao)) r += autorizacao;
    return r;
}

}  // namespace lumarquete
