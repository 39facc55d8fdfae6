// Payment, card-brand and reference codes, and the descriptions the
// documents print for them. The card brand has a pair beyond its members
// (255, brand not given, with the empty text).

#include "tools/danfe/nfe/lmqConversao.h"

#include <iterator>

namespace lumarquete {

namespace {

namespace tpag {
using enum TpcnFormaPagamento;
// The codes jump from 05 to 10 and from 19 to 90, so a code can't be worked out from a member's
// position; each pair states it. The leading zero is part of the text: fpDinheiro is "01", not
// "1".
constexpr ParCodigo<TpcnFormaPagamento> k[] = {
    {"01", fpDinheiro},          {"02", fpCheque},           {"03", fpCartaoCredito},
    {"04", fpCartaoDebito},      {"05", fpCreditoLoja},      {"10", fpValeAlimentacao},
    {"11", fpValeRefeicao},      {"12", fpValePresente},     {"13", fpValeCombustivel},
    {"14", fpDuplicataMercantil}, {"15", fpBoletoBancario},  {"16", fpDepositoBancario},
    {"17", fpPagamentoInstantaneo}, {"18", fpTransfBancario}, {"19", fpProgramaFidelidade},
    {"90", fpSemPagamento},      {"98", fpRegimeEspecial},   {"99", fpOutro}};
// Pairs again rather than a plain list, so the order here is free. It names the same 18 members as
// the code table above, but no assertion ties the two, so a new member has to be added to both by
// hand.
constexpr ParCodigo<TpcnFormaPagamento> descricao[] = {
    {"Dinheiro", fpDinheiro},
    {"Cheque", fpCheque},
    {"Cartão de Crédito", fpCartaoCredito},
    {"Cartão de Débito", fpCartaoDebito},
    {"Crédito Loja", fpCreditoLoja},
    {"Vale Alimentação", fpValeAlimentacao},
    {"Vale Refeição", fpValeRefeicao},
    {"Vale Presente", fpValePresente},
    {"Vale Combustível", fpValeCombustivel},
    {"Duplicata Mercantil", fpDuplicataMercantil},
    {"Boleto Bancário", fpBoletoBancario},
    {"Deposito Bancário", fpDepositoBancario},
    {"Pagamento Instantâneo (PIX)", fpPagamentoInstantaneo},
    {"Transferência Bancária", fpTransfBancario},
    {"Programa Fidelidade", fpProgramaFidelidade},
    {"Sem Pagamento", fpSemPagamento},
    {"Regime Especial NFF", fpRegimeEspecial},
    {"Outro", fpOutro}};
}  // namespace tpag

namespace tband {
using enum TpcnBandeiraCartao;
// Codes 01 to 27 run without a gap and 99 closes the list. The pair with the empty text lets a
// brand that was not given be written as nothing and read back as the same member.
constexpr ParCodigo<TpcnBandeiraCartao> k[] = {
    {"01", bcVisa},       {"02", bcMasterCard}, {"03", bcAmericanExpress}, {"04", bcSorocred},
    {"05", bcDinersClub}, {"06", bcElo},        {"07", bcHipercard},       {"08", bcAura},
    {"09", bcCabal},      {"10", bcAlelo},      {"11", bcBanesCard},       {"12", bcCalCard},
    {"13", bcCredz},      {"14", bcDiscover},   {"15", bcGoodCard},        {"16", bcGreenCard},
    {"17", bcHiper},      {"18", bcJcB},        {"19", bcMais},            {"20", bcMaxVan},
    {"21", bcPolicard},   {"22", bcRedeCompras}, {"23", bcSodexo},         {"24", bcValeCard},
    {"25", bcVerocheque}, {"26", bcVR},         {"27", bcTicket},          {"99", bcOutros},
    {"", BandeiraCartaoNaoInformada}};
// 27 codes in sequence, plus 99, plus the empty text make 29. A pair dropped or added by accident
// stops the build.
static_assert(std::size(k) == 29);
// By member, in ordinal order; 255 lies past the list.
constexpr const char* descricao[] = {
    "Visa",      "MasterCard", "AmericanExpress", "Sorocred",    "Diners Club", "Elo",      "Hipercard",
    "Aura",      "Cabal",      "Alelo",           "BanesCard",   "CalCard",     "Credz",    "Discover",
    "GoodCard",  "GreenCard",  "Hiper",           "JcB",         "Mais",        "MaxVan",   "Policard",
    "RedeCompras", "Sodexo",   "ValeCard",        "Verocheque",  "VR",          "Ticket",   "Outros"};
// bcOutros is the highest ordinal of the listed brands, 27, so 28 texts are required. Only the
// count is checked: two texts swapped would still compile and print the wrong brand.
static_assert(std::size(descricao) == static_cast<std::size_t>(bcOutros) + 1);
}  // namespace tband

namespace indproc {
using enum TpcnIndicadorProcesso;
// Code and ordinal agree up to 3 and then part: ipOutros is code 9 but ordinal 4. The digit must
// therefore not be used as an index into the descriptions.
constexpr ParCodigo<TpcnIndicadorProcesso> k[] = {
    {"0", ipSEFAZ}, {"1", ipJusticaFederal}, {"2", ipJusticaEstadual}, {"3", ipSecexRFB}, {"9", ipOutros}};
// Found by ordinal, so each text must stand at its member's place in the enumeration: "OUTROS" is
// at index 4, although its code is 9.
constexpr const char* descricao[] = {"SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB", "OUTROS"};
// Ties the five texts to ipOutros being the last ordinal. A member inserted before it needs its
// text at the same place.
static_assert(std::size(descricao) == static_cast<std::size_t>(ipOutros) + 1);
}  // namespace indproc

namespace integra {
using enum TtpIntegra;
// The empty text has a member of its own, so a value not given stays distinct from both "1" and
// "2" and is written back as empty.
constexpr ParCodigo<TtpIntegra> k[] = {{"", tiNaoInformado}, {"1", tiPagIntegrado}, {"2", tiPagNaoIntegrado}};
}  // namespace integra

namespace ecf {
using enum TpcnECFModRef;
// These codes mix a digit and a letter, so they exist only as text; the empty one stands for no
// model.
constexpr ParCodigo<TpcnECFModRef> k[] = {
    {"", ECFModRefVazio}, {"2B", ECFModRef2B}, {"2C", ECFModRef2C}, {"2D", ECFModRef2D}};
}  // namespace ecf

namespace via {
using enum TpcnTipoViaTransp;
// Codes here have no leading zero, unlike the payment and brand codes: tvMaritima is "1", and two
// digits appear only from "10" on.
constexpr ParCodigo<TpcnTipoViaTransp> k[] = {
    {"1", tvMaritima},  {"2", tvFluvial},     {"3", tvLacustre},        {"4", tvAerea},     {"5", tvPostal},
    {"6", tvFerroviaria}, {"7", tvRodoviaria}, {"8", tvConduto},        {"9", tvMeiosProprios},
    {"10", tvEntradaSaidaFicta}, {"11", tvCourier}, {"12", tvEmMaos},   {"13", tvPorReboque}};
}  // namespace via

namespace intermedio {
using enum TpcnTipoIntermedio;
// No pair holds the empty text here, so unlike the integration and ECF tables there is no member
// for a value not given.
constexpr ParCodigo<TpcnTipoIntermedio> k[] = {{"1", tiContaPropria}, {"2", tiContaOrdem}, {"3", tiEncomenda}};
}  // namespace intermedio

}  // namespace

QString FormaPagamentoToStr(TpcnFormaPagamento t) { return EnumeradoToStr(t, tpag::k); }
TpcnFormaPagamento StrToFormaPagamento(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpag::k); }
// Gives the text to print, not the code. xPag is the free description that may come with the
// payment.
QString FormaPagamentoToDescricao(TpcnFormaPagamento t, const QString& xPag) {
    // The free text replaces the fixed one only for fpOutro. With xPag "Permuta", fpOutro prints
    // "Permuta"; with an empty xPag it prints "Outro"; fpCheque prints "Cheque" whatever xPag
    // holds. A text of blanks alone is not empty and is returned as it is.
    if (t == TpcnFormaPagamento::fpOutro && !xPag.isEmpty()) return xPag;
    return EnumeradoToStr(t, tpag::descricao);
}
QString BandeiraCartaoToStr(TpcnBandeiraCartao t) { return EnumeradoToStr(t, tband::k); }
// An empty text is a listed one here and gives BandeiraCartaoNaoInformada.
TpcnBandeiraCartao StrToBandeiraCartao(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tband::k); }
// Looks up by ordinal, not by pair. BandeiraCartaoNaoInformada, at 255, has no text in this array,
// though it does have one in the code table.
QString BandeiraCartaoToDescStr(TpcnBandeiraCartao t) { return EnumeradoToStr2(t, tband::descricao); }
QString indProcToStr(TpcnIndicadorProcesso t) { return EnumeradoToStr(t, indproc::k); }
TpcnIndicadorProcesso StrToindProc(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indproc::k); }
// Uses the ordinal of the member: ipSecexRFB is 3 and gives "SECEX / RFB".
QString indProcToDescrStr(TpcnIndicadorProcesso t) { return EnumeradoToStr2(t, indproc::descricao); }
QString tpIntegraToStr(TtpIntegra t) { return EnumeradoToStr(t, integra::k); }
TtpIntegra StrTotpIntegra(bool& ok, const QString& s) { return StrToEnumerado(ok, s, integra::k); }
QString ECFModRefToStr(TpcnECFModRef t) { return EnumeradoToStr(t, ecf::k); }
TpcnECFModRef StrToECFModRef(bool& ok, const QString& s) { return StrToEnumerado(ok, s, ecf::k); }
QString TipoViaTranspToStr(TpcnTipoViaTransp t) { return EnumeradoToStr(t, via::k); }
TpcnTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s) { return StrToEnumerado(ok, s, via::k); }
QString TipoIntermedioToStr(TpcnTipoIntermedio t) { return EnumeradoToStr(t, intermedio::k); }
TpcnTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s) { return StrToEnumerado(ok, s, intermedio::k); }

}  // namespace lumarquete
