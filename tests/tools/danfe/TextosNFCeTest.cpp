// The NFC-e receipt renderer base: its line-layout switches and the payment
// lines.
#include "tools/danfe/report/LmqNFeDANFCEClass.h"

#include <gtest/gtest.h>

namespace {

using namespace lumarquete;

// Checks how TLmqNFeDANFCEClass keeps its two line-layout options apart and how it words a
// payment. The layout test drives one object through a chain of setter calls, each step relying on
// the state left by the one before, so its lines can't be reordered. The payment test makes a new
// payment and a new renderer for each case.
TEST(TextosNFCe, OneLineAndTwoLinesNeverBoth) {
    TLmqNFeDANFCEClass r;
    EXPECT_EQ(r.LarguraBobina, 302);
    EXPECT_EQ(r.EspacoFinal, 38);
    // Both options may be off together, as they are at the start; only both on is ruled out.
    EXPECT_FALSE(r.ImprimeEmUmaLinha());
    EXPECT_FALSE(r.ImprimeEmDuasLinhas());
    r.SetImprimeEmUmaLinha(true);
    r.SetImprimeEmDuasLinhas(true);
    EXPECT_FALSE(r.ImprimeEmUmaLinha());
    EXPECT_TRUE(r.ImprimeEmDuasLinhas());
    r.SetImprimeEmUmaLinha(false);  // already false: the other stays
    EXPECT_TRUE(r.ImprimeEmDuasLinhas());
    r.SetImprimeEmUmaLinha(true);
    EXPECT_TRUE(r.ImprimeEmUmaLinha());
    EXPECT_FALSE(r.ImprimeEmDuasLinhas());
    r.SetImprimeEmDuasLinhas(false);
    EXPECT_TRUE(r.ImprimeEmUmaLinha());
}

TEST(TextosNFCe, PaymentLines) {
    using enum TDescricaoPagamento;
    struct Caso {
        TpcnFormaPagamento forma;
        TtpIntegra integra;
        QString cAut;
        std::set<TDescricaoPagamento> partes;
        QString esperado;
    } casos[] = {
        {TpcnFormaPagamento::fpDinheiro, TtpIntegra::tiNaoInformado, "", {icaTipo, icaBandeira}, "Dinheiro  "},
        {TpcnFormaPagamento::fpCartaoDebito, TtpIntegra::tiPagNaoIntegrado, "", {icaTipo, icaBandeira},
         "Cartão de Débito  "},
        {TpcnFormaPagamento::fpCartaoDebito, TtpIntegra::tiPagNaoIntegrado, "A1", {icaTipo, icaBandeira, icaAutorizacao},
         "Cartão de Débito Visa - Aut: A1"},
        {TpcnFormaPagamento::fpCartaoCredito, TtpIntegra::tiPagIntegrado, "", {icaTipo, icaBandeira, icaAutorizacao},
         "Cartão de Crédito Visa - Aut: "},
        {TpcnFormaPagamento::fpCartaoCredito, TtpIntegra::tiPagIntegrado, "", {icaAutorizacao}, "- Aut: "},
        // Only cards carry a brand and an authorisation.
        {TpcnFormaPagamento::fpCheque, TtpIntegra::tiPagIntegrado, "A1", {icaTipo, icaBandeira, icaAutorizacao},
         "Cheque  "},
        {TpcnFormaPagamento::fpCartaoCredito, TtpIntegra::tiPagIntegrado, "A1", {}, ""},
    };
    // The type and the brand each end in a space, even when the brand is left out, hence the two
    // spaces after "Dinheiro".
    for (const Caso& c : casos) {
        TpagCollectionItem p;
        p.tPag = c.forma;
        p.tpIntegra = c.integra;
        p.cAut = c.cAut;
        // The brand is set on every payment, cash and cheque included, so the cases show when it
        // is held back: a debit card that is neither integrated nor authorised prints no brand,
        // while either an integrated payment or a filled cAut brings it in.
        p.tBand = TpcnBandeiraCartao::bcVisa;
        TLmqNFeDANFCEClass r;
        r.DescricaoPagamentos = c.partes;
        EXPECT_EQ(r.ManterDescricaoPagamentos(p), c.esperado) << c.esperado.toStdString();
    }
}

}  // namespace
