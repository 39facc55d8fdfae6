// The code conversions of the DANFE printer: code text to member and back,
// the tables whose two directions differ, the printed descriptions, the
// event registry and the schema names. Expected members, ordinals and texts
// are written out by hand from the code tables of the NF-e layout.
#include "tools/danfe/nfe/lmqConversao.h"
#include "tools/danfe/nfe/lmqConversaoNFe.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstddef>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

// Static, so that each test file may carry its own copy of this printer without clashing at link
// time. With it a failed comparison shows the text itself in quotes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace lumarquete;

namespace {

// A static_cast also serves scoped enumerations, which do not convert to int on their own, and
// values past the last member, such as the brand 255.
template <typename E>
constexpr int ord(E e) {
    return static_cast<int>(e);
}

QString u8(const char* s) { return QString::fromUtf8(s); }

// One reading: the routine run on its text, with `ok` preset to the opposite
// of what is expected, so a routine that leaves `ok` alone fails.
struct Leitura {
    const char* caso;
    // Takes the value ok should start from and gives back the member's ordinal with ok as the
    // routine left it. The ordinal is an int so that readings of different enumerations fit in one
    // array.
    std::function<std::pair<int, bool>(bool okInicial)> ler;
    int ordinal;
    bool ok;
};

// Wraps a conversion and its text in a call that runs later, when confereLeituras() decides how ok
// starts. E is deduced from the function, so a row names no type. The lambda keeps the bare text
// pointer, so the text must outlive the table; string literals do.
template <typename E>
std::function<std::pair<int, bool>(bool)> le(E (*f)(bool&, const QString&), const char* texto) {
    return [f, texto](bool okInicial) {
        // A local copy, because the routine takes ok by reference while the starting value comes
        // in by value. It goes into the pair after the call has had its chance to change it.
        bool ok = okInicial;
        const E m = f(ok, u8(texto));
        return std::pair{ord(m), ok};
    };
}

template <std::size_t N>
void confereLeituras(const Leitura (&casos)[N]) {
    for (const Leitura& c : casos) {
        // The row "StrToTpAmb 3" expects false, so it starts from true; it passes only if the
        // routine clears ok and gives taProducao as well.
        const auto [ordinal, ok] = c.ler(!c.ok);
        EXPECT_EQ(ordinal, c.ordinal) << c.caso;
        EXPECT_EQ(ok, c.ok) << c.caso;
    }
}

// Every member from the first to `ultimo` writes a text that reads back as
// the member itself, and the ordinal after the last one writes nothing.
template <typename E>
void voltaIgual(const char* tipo, E ultimo, QString (*escreve)(E), E (*le)(bool&, const QString&)) {
    // The casts walk the ordinals 0, 1, 2 and so on, so the enumeration must run without gaps up
    // to ultimo.
    for (int i = 0; i <= ord(ultimo); ++i) {
        const E m = static_cast<E>(i);
        // ok starts false for each member, so a true left from the member before cannot hide a
        // refused text.
        bool ok = false;
        EXPECT_EQ(ord(le(ok, escreve(m))), i) << tipo << " member " << i << " written as " << escreve(m).toStdString();
        EXPECT_TRUE(ok) << tipo << " member " << i;
    }
    // For TpcnBandeiraCartao, whose last ordinal is 27, the value 28 has to give an empty text. A
    // member added at the end with a code of its own therefore shows up here.
    EXPECT_EQ(escreve(static_cast<E>(ord(ultimo) + 1)), QString()) << tipo << " past its last member";
}

}  // namespace

// The order of the members is what the model stores: these ordinals must
// never move.
TEST(ConversaoCodigos, MembersKeepTheirOrdinals) {
    // Inserting a member before one of these moves its ordinal and fails its row. In TpcnCSTIcms
    // the empty member is 17 and not the last: 18, 19 and 20 follow it.
    const std::pair<int, int> casos[] = {
        {ord(TpcnCSTIcms::cstPart10), 14},      {ord(TpcnCSTIcms::cstVazio), 17},
        {ord(TpcnCSTIcms::cstICMSOutraUF), 18}, {ord(TpcnCSTIcms::cstICMSSN), 19},
        {ord(TpcnCSTIcms::cstRep60), 20},       {ord(TpcnCstIpi::ipi49), 1},
        {ord(TpcnCstIpi::ipi01), 4},            {ord(TpcnBandeiraCartao::bcOutros), 27},
        {ord(TpcnIndEscala::ieNenhum), 2},      {ord(TpcnRegTribISSQN::RTISSNenhum), 6},
        {ord(TpcnIndicadorTotal::itNaoSomaTotalNFe), 1}, {ord(TpcnTipoOperacao::toOutros), 3},
        {ord(TpcnTpEvento::teCTeAutorizado), 30}, {ord(TpcnTpEvento::teCancSubst), 53},
        {ord(TpcnTpEvento::teInclusaoDFe), 57}, {ord(TpcnTpEvento::teCancComprEntregaCTe), 68},
        {ord(TSchemaNFe::schCancSubst), 19},    {ord(TLayOut::LayNFeEventoAN), 9},
        {ord(TpcnCstPis::pis99), 32},           {ord(TpcnCstCofins::cof49), 9},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].first, casos[i].second) << "row " << i;
    // Checked while compiling: each of these enumerations fills one byte. The brand value 255
    // still fits in that, as the readings below expect 255 and not -1.
    static_assert(sizeof(TpcnBandeiraCartao) == 1 && sizeof(TpcnTpEvento) == 1 && sizeof(TSchemaNFe) == 1);
}

TEST(ConversaoCodigos, TextsReadAsTheirMembersWithOk) {
    // A text that no member owns still gives a member, so ok is the only way to tell the cases
    // apart: for StrToCRT "3", "" and "4" all give crtRegimeNormal, and of these "4" alone clears
    // ok. An empty text is a proper code for some tables and an error for others, such as
    // StrToTpAmb.
    const Leitura casos[] = {
        // Identification: the first pair's member is the fallback.
        {"StrToTpAmb 2", le(StrToTpAmb, "2"), ord(TpcnTipoAmbiente::taHomologacao), true},
        {"StrToTpAmb 3", le(StrToTpAmb, "3"), ord(TpcnTipoAmbiente::taProducao), false},
        {"StrToTpAmb empty", le(StrToTpAmb, ""), ord(TpcnTipoAmbiente::taProducao), false},
        // Whole texts, untrimmed.
        {"StrToTpAmb ' 1'", le(StrToTpAmb, " 1"), ord(TpcnTipoAmbiente::taProducao), false},
        {"StrToTpAmb '1 '", le(StrToTpAmb, "1 "), ord(TpcnTipoAmbiente::taProducao), false},
        {"StrToIndpag empty", le(StrToIndpag, ""), ord(TpcnIndicadorPagamento::ipNenhum), true},
        {"StrToTpEmis 0", le(StrToTpEmis, "0"), ord(TpcnTipoEmissao::teNormal), false},
        {"StrToTpEmis 9", le(StrToTpEmis, "9"), ord(TpcnTipoEmissao::teOffLine), true},
        {"StrToPresencaComprador 6", le(StrToPresencaComprador, "6"), ord(TpcnPresencaComprador::pcNao), false},
        {"StrToPresencaComprador 9", le(StrToPresencaComprador, "9"), ord(TpcnPresencaComprador::pcOutros), true},
        // ICMS situation: the marked texts, in any case, read as the special members.
        {"StrToCSTICMS 10part", le(StrToCSTICMS, "10part"), 14, true},
        {"StrToCSTICMS 10PART", le(StrToCSTICMS, "10PART"), 14, true},
        {"StrToCSTICMS 90part", le(StrToCSTICMS, "90part"), ord(TpcnCSTIcms::cstPart90), true},
        {"StrToCSTICMS 41rep", le(StrToCSTICMS, "41rep"), ord(TpcnCSTIcms::cstRep41), true},
        {"StrToCSTICMS 60rep", le(StrToCSTICMS, "60rep"), 20, true},
        {"StrToCSTICMS 91", le(StrToCSTICMS, "91"), 18, true},
        {"StrToCSTICMS sn", le(StrToCSTICMS, "sn"), 19, true},
        {"StrToCSTICMS 99", le(StrToCSTICMS, "99"), 17, false},
        {"StrToCSTICMS empty", le(StrToCSTICMS, ""), ord(TpcnCSTIcms::cstVazio), true},
        // Only ASCII letters fold: a long s is no "s".
        {"StrToCSTICMS \u017Fn", le(StrToCSTICMS, "\u017Fn"), ord(TpcnCSTIcms::cstVazio), false},
        {"StrToIndEscala \u017F", le(StrToIndEscala, "\u017F"), ord(TpcnIndEscala::ieRelevante), false},
        {"StrToCSOSNIcms 400", le(StrToCSOSNIcms, "400"), ord(TpcnCSOSNIcms::csosn400), true},
        {"StrToCSOSNIcms 401", le(StrToCSOSNIcms, "401"), ord(TpcnCSOSNIcms::csosnVazio), false},
        {"StrToCRT empty", le(StrToCRT, ""), ord(TpcnCRT::crtRegimeNormal), true},
        {"StrToCRT 3", le(StrToCRT, "3"), ord(TpcnCRT::crtRegimeNormal), true},
        {"StrToCRT 4", le(StrToCRT, "4"), ord(TpcnCRT::crtRegimeNormal), false},
        {"StrToindTot 2", le(StrToindTot, "2"), ord(TpcnIndicadorTotal::itNaoSomaTotalNFe), false},
        {"StrToindTot 1", le(StrToindTot, "1"), ord(TpcnIndicadorTotal::itSomaTotalNFe), true},
        {"StrToRegTribISSQN 7", le(StrToRegTribISSQN, "7"), 6, false},
        {"StrTomotDesICMS 13", le(StrTomotDesICMS, "13"), ord(TpcnMotivoDesoneracaoICMS::mdiTaxi), false},
        {"StrTomotDesICMS 16", le(StrTomotDesICMS, "16"), ord(TpcnMotivoDesoneracaoICMS::mdiOlimpiadaRio2016), true},
        {"StrToCSTIPI 49", le(StrToCSTIPI, "49"), 1, true},
        {"StrToOrig empty", le(StrToOrig, ""), ord(TpcnOrigemMercadoria::oeVazio), true},
        {"StrToISSQNcSitTrib r", le(StrToISSQNcSitTrib, "r"), ord(TpcnISSQNcSitTrib::ISSQNcSitTribRETIDA), true},
        // Payments and references.
        {"StrToFormaPagamento 06", le(StrToFormaPagamento, "06"), ord(TpcnFormaPagamento::fpDinheiro), false},
        {"StrToFormaPagamento 17", le(StrToFormaPagamento, "17"), ord(TpcnFormaPagamento::fpPagamentoInstantaneo), true},
        {"StrToBandeiraCartao empty", le(StrToBandeiraCartao, ""), 255, true},
        {"StrToBandeiraCartao 28", le(StrToBandeiraCartao, "28"), ord(TpcnBandeiraCartao::bcVisa), false},
        {"StrToBandeiraCartao 99", le(StrToBandeiraCartao, "99"), 27, true},
        {"StrToECFModRef 2b", le(StrToECFModRef, "2b"), ord(TpcnECFModRef::ECFModRef2B), true},
        {"StrToTipoViaTransp 10", le(StrToTipoViaTransp, "10"), ord(TpcnTipoViaTransp::tvEntradaSaidaFicta), true},
        {"StrToTipoViaTransp 01", le(StrToTipoViaTransp, "01"), ord(TpcnTipoViaTransp::tvMaritima), false},
        // Events and distribution.
        {"StrToTpModal 1", le(StrToTpModal, "1"), ord(TpcteModal::mdRodoviario), false},
        {"StrToTpModal 06", le(StrToTpModal, "06"), ord(TpcteModal::mdMultimodal), true},
        {"StrToTipoAutor 4", le(StrToTipoAutor, "4"), ord(TpcnTipoAutor::taEmpresaEmitente), false},
        // NF-e only.
        {"StrToFinNFe 2", le(StrToFinNFe, "2"), ord(TpcnFinalidadeNFe::fnComplementar), true},
        {"StrToFinNFe 5", le(StrToFinNFe, "5"), ord(TpcnFinalidadeNFe::fnNormal), false},
        {"StrToIndEscala s", le(StrToIndEscala, "s"), ord(TpcnIndEscala::ieRelevante), true},
        {"StrToIndEscala empty", le(StrToIndEscala, ""), 2, true},
        {"StrToIndIntermed empty", le(StrToIndIntermed, ""), ord(TindIntermed::iiSemOperacao), true},
        {"StrTomodFrete 9", le(StrTomodFrete, "9"), ord(TpcnModalidadeFrete::mfSemFrete), true},
        {"StrTomodFrete 5", le(StrTomodFrete, "5"), ord(TpcnModalidadeFrete::mfContaEmitente), false},
        {"StrTotpOP 0", le(StrTotpOP, "0"), ord(TpcnTipoOperacao::toOutros), true},
        {"StrTotpOP empty", le(StrTotpOP, ""), ord(TpcnTipoOperacao::toVendaConcessionaria), false},
        {"StrToModeloDF 65", le(StrToModeloDF, "65"), ord(TpcnModeloDF::moNFCe), true},
        {"StrToModeloDF 57", le(StrToModeloDF, "57"), ord(TpcnModeloDF::moNFe), false},
    };
    confereLeituras(casos);
}

TEST(ConversaoCodigos, MembersWriteTheirCodesAndGroupNumbers) {
    // The writers run while the array is filled, and the loop below compares the finished texts. A
    // group number is not the code: situations 40 and 50 share "06", 45 has none, and CSOSN 400
    // has two marks, the group "102" and the identifier "10d".
    const std::pair<QString, const char*> casos[] = {
        {TpEmisToStr(TpcnTipoEmissao::teOffLine), "9"},
        {IndpagToStr(TpcnIndicadorPagamento::ipNenhum), ""},
        {CSTICMSToStr(TpcnCSTIcms::cstPart10), "10"},
        {CSTICMSToStr(TpcnCSTIcms::cstICMSOutraUF), "90"},
        {CSTICMSToStr(TpcnCSTIcms::cstICMSSN), "SN"},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cst45), ""},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cst40), "06"},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cst50), "06"},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cstPart90), "10a"},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cstRep60), "10b"},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cstVazio), ""},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cstICMSOutraUF), ""},
        {CSTICMSToStrTagPos(TpcnCSTIcms::cstICMSSN), ""},
        {CSOSNToStrTagPos(TpcnCSOSNIcms::csosn400), "102"},
        {CSOSNToStrID(TpcnCSOSNIcms::csosn400), "10d"},
        {CSOSNToStrTagPos(TpcnCSOSNIcms::csosn203), "202"},
        {CSOSNToStrID(TpcnCSOSNIcms::csosn900), "10h"},
        {CSOSNToStrTagPos(TpcnCSOSNIcms::csosnVazio), ""},
        {CSOSNToStrID(TpcnCSOSNIcms::csosnVazio), ""},
        {CRTToStr(TpcnCRT::crtRegimeNormal), "3"},
        {indTotToStr(TpcnIndicadorTotal::itNaoSomaTotalNFe), "0"},
        {RegTribISSQNToStr(TpcnRegTribISSQN::RTISSNenhum), "0"},
        {BandeiraCartaoToStr(BandeiraCartaoNaoInformada), ""},
        {indProcToStr(TpcnIndicadorProcesso::ipOutros), "9"},
        {modFreteToStr(TpcnModalidadeFrete::mfSemFrete), "9"},
        {IndEscalaToStr(TpcnIndEscala::ieNenhum), ""},
        {IndIntermedToStr(TindIntermed::iiSemOperacao), ""},
        {VersaoDFToStr(TpcnVersaoDF::ve310), "3.10"},
        {ModeloDFToPrefixo(TpcnModeloDF::moNFe), "NFe"},
        {ModeloDFToPrefixo(TpcnModeloDF::moNFCe), "NFCe"},
        {CUFtoUF(35), "SP"},
        {CUFtoUF(12), "AC"},
        {CUFtoUF(17), "TO"},
        {CUFtoUF(0), ""},
        {CUFtoUF(99), ""},
    };
    // The expected text goes through u8() so that QString meets QString. A null QString and an
    // empty one compare as equal, which lets "" stand for a writer that gives either.
    for (std::size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].first, u8(casos[i].second)) << "row " << i;
}

// The tables with one text per member: every member reads back as itself.
TEST(ConversaoCodigos, EveryMemberOfASymmetricTableReadsBackAsItself) {
    // The calls name the last member by hand, so the name has to be moved on when a table grows.
    // The event types cannot go through this check, because the code 110112 belongs to two members
    // and can read as only one of them.
    voltaIgual("TpcnIndicadorPagamento", TpcnIndicadorPagamento::ipNenhum, IndpagToStr, StrToIndpag);
    voltaIgual("TpcnTipoImpressao", TpcnTipoImpressao::tiMsgEletronica, TpImpToStr, StrToTpImp);
    voltaIgual("TpcnTipoEmissao", TpcnTipoEmissao::teOffLine, TpEmisToStr, StrToTpEmis);
    voltaIgual("TpcnTipoAmbiente", TpcnTipoAmbiente::taHomologacao, TpAmbToStr, StrToTpAmb);
    voltaIgual("TpcnProcessoEmissao", TpcnProcessoEmissao::peContribuinteAplicativoFisco, procEmiToStr, StrToprocEmi);
    voltaIgual("TpcnTipoNFe", TpcnTipoNFe::tnSaida, tpNFToStr, StrToTpNF);
    voltaIgual("TpcnDestinoOperacao", TpcnDestinoOperacao::doExterior, DestinoOperacaoToStr, StrToDestinoOperacao);
    voltaIgual("TpcnConsumidorFinal", TpcnConsumidorFinal::cfConsumidorFinal, ConsumidorFinalToStr, StrToConsumidorFinal);
    voltaIgual("TpcnPresencaComprador", TpcnPresencaComprador::pcOutros, PresencaCompradorToStr, StrToPresencaComprador);
    voltaIgual("TpcnindIEDest", TpcnindIEDest::inNaoContribuinte, indIEDestToStr, StrToindIEDest);
    voltaIgual("TpcnCSOSNIcms", TpcnCSOSNIcms::csosn900, CSOSNIcmsToStr, StrToCSOSNIcms);
    voltaIgual("TpcnOrigemMercadoria", TpcnOrigemMercadoria::oeVazio, OrigToStr, StrToOrig);
    voltaIgual("TpcnDeterminacaoBaseIcms", TpcnDeterminacaoBaseIcms::dbiNenhum, modBCToStr, StrTomodBC);
    voltaIgual("TpcnDeterminacaoBaseIcmsST", TpcnDeterminacaoBaseIcmsST::dbisValordaOperacao, modBCSTToStr, StrTomodBCST);
    voltaIgual("TpcnMotivoDesoneracaoICMS", TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco, motDesICMSToStr, StrTomotDesICMS);
    voltaIgual("TpcnCstIpi", TpcnCstIpi::ipi55, CSTIPIToStr, StrToCSTIPI);
    voltaIgual("TpcnCstPis", TpcnCstPis::pis99, CSTPISToStr, StrToCSTPIS);
    voltaIgual("TpcnCstCofins", TpcnCstCofins::cof99, CSTCOFINSToStr, StrToCSTCOFINS);
    voltaIgual("TpcnIndicadorTotal", TpcnIndicadorTotal::itNaoSomaTotalNFe, indTotToStr, StrToindTot);
    voltaIgual("TpcnISSQNcSitTrib", TpcnISSQNcSitTrib::ISSQNcSitTribISENTA, ISSQNcSitTribToStr, StrToISSQNcSitTrib);
    voltaIgual("TpcnRegTribISSQN", TpcnRegTribISSQN::RTISSNenhum, RegTribISSQNToStr, StrToRegTribISSQN);
    voltaIgual("TpcnindISS", TpcnindISS::iiExigSuspProcessoAdm, indISSToStr, StrToindISS);
    voltaIgual("TpcnindIncentivo", TpcnindIncentivo::iiNao, indIncentivoToStr, StrToindIncentivo);
    voltaIgual("TIndSomaPISST", TIndSomaPISST::ispPISSTCompoe, indSomaPISSTToStr, StrToindSomaPISST);
    voltaIgual("TIndSomaCOFINSST", TIndSomaCOFINSST::iscCOFINSSTCompoe, indSomaCOFINSSTToStr, StrToindSomaCOFINSST);
    voltaIgual("TpcnFormaPagamento", TpcnFormaPagamento::fpOutro, FormaPagamentoToStr, StrToFormaPagamento);
    // Covers the ordinals 0 to 27. The value 255 lies outside this run and is checked in the next
    // test.
    voltaIgual("TpcnBandeiraCartao", TpcnBandeiraCartao::bcOutros, BandeiraCartaoToStr, StrToBandeiraCartao);
    voltaIgual("TpcnIndicadorProcesso", TpcnIndicadorProcesso::ipOutros, indProcToStr, StrToindProc);
    voltaIgual("TtpIntegra", TtpIntegra::tiPagNaoIntegrado, tpIntegraToStr, StrTotpIntegra);
    voltaIgual("TpcnECFModRef", TpcnECFModRef::ECFModRef2D, ECFModRefToStr, StrToECFModRef);
    voltaIgual("TpcnTipoViaTransp", TpcnTipoViaTransp::tvPorReboque, TipoViaTranspToStr, StrToTipoViaTransp);
    voltaIgual("TpcnTipoIntermedio", TpcnTipoIntermedio::tiEncomenda, TipoIntermedioToStr, StrToTipoIntermedio);
    voltaIgual("TpcnTipoAutor", TpcnTipoAutor::taOutros, TipoAutorToStr, StrToTipoAutor);
    voltaIgual("TpcnIndOperacao", TpcnIndOperacao::ioRevogaCSC, IndOperacaoToStr, StrToIndOperacao);
    voltaIgual("TpcnFinalidadeNFe", TpcnFinalidadeNFe::fnDevolucao, FinNFeToStr, StrToFinNFe);
    voltaIgual("TpcnModeloDF", TpcnModeloDF::moNFCe, ModeloDFToStr, StrToModeloDF);
    voltaIgual("TpcnTipoOperacao", TpcnTipoOperacao::toOutros, tpOPToStr, StrTotpOP);
    voltaIgual("TpcnCondicaoVeiculo", TpcnCondicaoVeiculo::cvSemiAcabado, condVeicToStr, StrTocondVeic);
    voltaIgual("TpcnTipoArma", TpcnTipoArma::taUsoRestrito, tpArmaToStr, StrTotpArma);
    // ieNenhum writes an empty text that reads back with ok true; the ordinal after it writes an
    // empty text as well, so the text alone does not tell the empty member from a value that is no
    // member.
    voltaIgual("TpcnIndEscala", TpcnIndEscala::ieNenhum, IndEscalaToStr, StrToIndEscala);
    voltaIgual("TpcnModalidadeFrete", TpcnModalidadeFrete::mfSemFrete, modFreteToStr, StrTomodFrete);
    voltaIgual("TAutorizacao", TAutorizacao::taPermite, AutorizacaoToStr, StrToAutorizacao);
    voltaIgual("TindIntermed", TindIntermed::iiOperacaoComIntermediador, IndIntermedToStr, StrToIndIntermed);

    // The ICMS situation, apart from the members that write another's code.
    for (int i = 0; i <= ord(TpcnCSTIcms::cstRep60); ++i) {
        // Of the 21 ordinals five are skipped and sixteen must come back. Among those are 17,
        // which writes an empty text, and 19, which writes "SN".
        if (i >= 14 && i <= 16) continue;                   // cstPart10, cstPart90, cstRep41
        if (i == 18 || i == 20) continue;                   // cstICMSOutraUF, cstRep60
        bool ok = false;
        const auto m = static_cast<TpcnCSTIcms>(i);
        EXPECT_EQ(ord(StrToCSTICMS(ok, CSTICMSToStr(m))), i) << "TpcnCSTIcms member " << i;
        EXPECT_TRUE(ok) << "TpcnCSTIcms member " << i;
    }
}

// The members that do not read back as themselves: what each writes and
// what that text reads as.
TEST(ConversaoCodigos, AsymmetricMembersWriteAnotherMembersCode) {
    struct Caso {
        const char* membro;
        // The text as the writer gave it, made while the row is built; releitura reads this one,
        // not the expected literal.
        QString escrito;
        const char* esperado;
        std::function<int(const QString&)> releitura;
        int relido;
    };
    // A refused text gives -1, which is no member's ordinal, so a fallback member cannot pass for
    // a correct reading. crt and band work the same way.
    const auto cst = [](const QString& s) { bool ok = false; const int m = ord(StrToCSTICMS(ok, s)); return ok ? m : -1; };
    const auto crt = [](const QString& s) { bool ok = false; const int m = ord(StrToCRT(ok, s)); return ok ? m : -1; };
    const auto band = [](const QString& s) { bool ok = false; const int m = ord(StrToBandeiraCartao(ok, s)); return ok ? m : -1; };
    // The first five rows lose information: cstPart10 writes "10", which reads as cst10, and the
    // marked text "10part" that would read as cstPart10 is not what the writer gives. Code that
    // has to tell these members apart must not go through the written code.
    const Caso casos[] = {
        {"cstPart10", CSTICMSToStr(TpcnCSTIcms::cstPart10), "10", cst, ord(TpcnCSTIcms::cst10)},
        {"cstPart90", CSTICMSToStr(TpcnCSTIcms::cstPart90), "90", cst, ord(TpcnCSTIcms::cst90)},
        {"cstRep41", CSTICMSToStr(TpcnCSTIcms::cstRep41), "41", cst, ord(TpcnCSTIcms::cst41)},
        {"cstRep60", CSTICMSToStr(TpcnCSTIcms::cstRep60), "60", cst, ord(TpcnCSTIcms::cst60)},
        {"cstICMSOutraUF", CSTICMSToStr(TpcnCSTIcms::cstICMSOutraUF), "90", cst, ord(TpcnCSTIcms::cst90)},
        // The regime normal writes "3" and reads from both "3" and "".
        {"crtRegimeNormal", CRTToStr(TpcnCRT::crtRegimeNormal), "3", crt, ord(TpcnCRT::crtRegimeNormal)},
        {"crtRegimeNormal (empty text)", QString(), "", crt, ord(TpcnCRT::crtRegimeNormal)},
        {"brand 255", BandeiraCartaoToStr(BandeiraCartaoNaoInformada), "", band, 255},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.escrito, u8(c.esperado)) << c.membro;
        EXPECT_EQ(c.releitura(c.escrito), c.relido) << c.membro;
    }
}

TEST(ConversaoCodigos, DescriptionsOfPaymentsBrandsAndProcesses) {
    // The second argument counts for fpOutro, where it replaces the description and an empty text
    // brings back "Outro"; for fpDinheiro the "Y" is ignored. The brand 255 has an empty
    // description, unlike bcOutros, which prints "Outros".
    const std::pair<QString, const char*> casos[] = {
        // The free text of an other form of payment as it comes, blanks kept.
        {FormaPagamentoToDescricao(TpcnFormaPagamento::fpOutro, u8(" Vale X ")), " Vale X "},
        {FormaPagamentoToDescricao(TpcnFormaPagamento::fpOutro, QString()), "Outro"},
        {FormaPagamentoToDescricao(TpcnFormaPagamento::fpDinheiro, u8("Y")), "Dinheiro"},
        {FormaPagamentoToDescricao(TpcnFormaPagamento::fpCartaoCredito, QString()), "Cartão de Crédito"},
        {FormaPagamentoToDescricao(TpcnFormaPagamento::fpPagamentoInstantaneo, QString()), "Pagamento Instantâneo (PIX)"},
        {BandeiraCartaoToDescStr(TpcnBandeiraCartao::bcDinersClub), "Diners Club"},
        {BandeiraCartaoToDescStr(TpcnBandeiraCartao::bcOutros), "Outros"},
        {BandeiraCartaoToDescStr(BandeiraCartaoNaoInformada), ""},
        {indProcToDescrStr(TpcnIndicadorProcesso::ipOutros), "OUTROS"},
        {indProcToDescrStr(TpcnIndicadorProcesso::ipJusticaFederal), "JUSTIÇA FEDERAL"},
        {ECFModRefToStr(TpcnECFModRef::ECFModRef2C), "2C"},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].first, u8(casos[i].second)) << "row " << i;
}

TEST(ConversaoCodigos, VersionsModelsFreightAndVehicleDescriptions) {
    // The number picks the highest version it reaches, not the nearest: 3.09 stays at ve300
    // although 3.10 is closer, and 3.99 stays at ve310. 1.10, which reaches none of them, gives
    // ve200, still with ok true.
    const std::pair<double, TpcnVersaoDF> versoes[] = {
        {1.10, TpcnVersaoDF::ve200}, {2.00, TpcnVersaoDF::ve200}, {3.00, TpcnVersaoDF::ve300},
        {3.09, TpcnVersaoDF::ve300}, {3.10, TpcnVersaoDF::ve310}, {3.99, TpcnVersaoDF::ve310},
        {4.00, TpcnVersaoDF::ve400}, {4.01, TpcnVersaoDF::ve400},
    };
    for (const auto& [numero, versao] : versoes) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, numero), versao) << numero;
        EXPECT_TRUE(ok) << numero;
    }
    // EXPECT_DOUBLE_EQ allows for the last few bits of a double, since 3.1 has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(TpcnVersaoDF::ve310), 3.1);
    EXPECT_DOUBLE_EQ(VersaoDFToDbl(TpcnVersaoDF::ve400), 4.0);
    EXPECT_DOUBLE_EQ(VersaoQrCodeToDbl(TpcnVersaoQrCode::veqr200), 2.0);

    // The freight text depends on the layout version: code 1 prints DEST/REM for ve310 and
    // DESTINATARIO for ve400. A colour is matched by value, so "1" and "01" both print
    // "01-AMARELO". In the fallback the code and the message are joined without a dash, and a code
    // held as text keeps its form: "019" does not lose its zero.
    const std::pair<QString, const char*> textos[] = {
        {modFreteToDesStr(TpcnModalidadeFrete::mfContaDestinatario, TpcnVersaoDF::ve310), "1 - DEST/REM"},
        {modFreteToDesStr(TpcnModalidadeFrete::mfContaDestinatario, TpcnVersaoDF::ve400), "1 - DESTINATARIO"},
        {modFreteToDesStr(TpcnModalidadeFrete::mfContaEmitente, TpcnVersaoDF::ve200), "0 - EMITENTE"},
        {modFreteToDesStr(TpcnModalidadeFrete::mfContaEmitente, TpcnVersaoDF::ve400), "0 - REMETENTE"},
        {modFreteToDesStr(TpcnModalidadeFrete::mfSemFrete, TpcnVersaoDF::ve300), "9 - SEM FRETE"},
        {VeiculosTipoOperStr(TpcnTipoOperacao::toOutros), "0-OUTROS"},
        {VeiculosCondicaoStr(TpcnCondicaoVeiculo::cvSemiAcabado), "3-SEMI-ACABADO"},
        {ArmaTipoStr(TpcnTipoArma::taUsoRestrito), "1-USO RESTRITO"},
        // Codes held as texts: read as whole numbers; the fallback keeps the text.
        {VeiculosCorDENATRANStr(u8("01")), "01-AMARELO"},
        {VeiculosCorDENATRANStr(u8("1")), "01-AMARELO"},
        {VeiculosCorDENATRANStr(u8("17")), "17NÃO DEFINIDA"},
        {VeiculosCorDENATRANStr(u8("")), "NÃO DEFINIDA"},
        {VeiculosCorDENATRANStr(u8("AZ")), "AZNÃO DEFINIDA"},
        {VeiculosCombustivelStr(u8("10")), "10-DIESEL / GNC"},
        {VeiculosCombustivelStr(u8("06")), "06-ELETRICO/F INTERNA"},
        {VeiculosCombustivelStr(u8("019")), "019NÃO DEFINIDO"},
        // The VIN condition keeps letter case.
        {VeiculosVinStr(u8("R")), "R-REMARCADO"},
        {VeiculosVinStr(u8("N")), "N-NORMAL"},
        {VeiculosVinStr(u8("r")), "NÃO DEFINIDA"},
        // Codes held as numbers: the fallback is the number in digits.
        {VeiculosTipoStr(0), "0NÃO DEFINIDO"},
        {VeiculosTipoStr(26), "26-MOTOR-CASA"},
        {VeiculosRestricaoStr(0), "0-NÃO HÁ"},
        {VeiculosRestricaoStr(5), "5NÃO DEFINIDO"},
        {VeiculosEspecieStr(7), "07-COLEÇÃO"},
        {VeiculosEspecieStr(8), "8NÃO DEFINIDA"},
    };
    for (std::size_t i = 0; i < std::size(textos); ++i) EXPECT_EQ(textos[i].first, u8(textos[i].second)) << "row " << i;
}

TEST(ConversaoEventos, CodesAndDescriptionsOfEventTypes) {
    // Codes have to be handled as text: teNaoMapeado has a negative one and teCTeAutorizado has
    // "000000", which a number would shorten. Descriptions follow no single pattern:
    // teComprEntregaNFe keeps its te, while teExcessoBagagem drops it.
    const std::pair<QString, const char*> casos[] = {
        {TpEventoToStr(TpcnTpEvento::teCCe), "110110"},
        {TpEventoToStr(TpcnTpEvento::teNaoMapeado), "-99999"},
        {TpEventoToStr(TpcnTpEvento::teCTeAutorizado), "000000"},
        {TpEventoToStr(TpcnTpEvento::teInclusaoDFe), "110115"},
        {TpEventoToStr(TpcnTpEvento::teCancComprEntregaCTe), "610131"},
        {TpEventoToDescStr(TpcnTpEvento::teCancSubst), "CancelamentoPorSubstituicao"},
        {TpEventoToDescStr(TpcnTpEvento::teautorizadoRedespIntermed), "AutorizadoRedespIntermed"},
        {TpEventoToDescStr(TpcnTpEvento::teComprEntregaNFe), "teComprEntregaNFe"},
        {TpEventoToDescStr(TpcnTpEvento::teExcessoBagagem), "ExcessoBagagem"},
        // Members 55 to 61 have no description.
        {TpEventoToDescStr(TpcnTpEvento::teComprEntrega), ""},
        {TpEventoToDescStr(TpcnTpEvento::teInclusaoDFe), ""},
        {TpEventoToDescStr(TpcnTpEvento::tePagamentoOperacao), ""},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].first, u8(casos[i].second)) << "row " << i;

    // Both -99999 and 999999 give teNaoMapeado; ok is true for the first, which is that member's
    // own code, and false for the second, which is unknown. The 53 of 110112 is the ordinal of
    // teCancSubst.
    const Leitura leituras[] = {
        {"StrToTpEventoNFe 110111", le(StrToTpEventoNFe, "110111"), ord(TpcnTpEvento::teCancelamento), true},
        // The code of two members reads as the NF-e's own.
        {"StrToTpEventoNFe 110112", le(StrToTpEventoNFe, "110112"), 53, true},
        {"StrToTpEventoNFe -99999", le(StrToTpEventoNFe, "-99999"), ord(TpcnTpEvento::teNaoMapeado), true},
        {"StrToTpEventoNFe 999999", le(StrToTpEventoNFe, "999999"), ord(TpcnTpEvento::teNaoMapeado), false},
        {"StrToTpEventoNFe 610601", le(StrToTpEventoNFe, "610601"), ord(TpcnTpEvento::teCTeCancelado), true},
    };
    confereLeituras(leituras);
}

namespace {
// A plain function cannot capture a local, so the calls are counted in a variable of the file; a
// test that reads it has to set it to 0 first.
int gChamadasGravador = 0;
// Ignores its text and gives teGTV with ok true whatever it is asked. The NF-e lookup in the test
// below expects another member, so the result shows which converter ran.
TpcnTpEvento gravador(bool& ok, const QString&) {
    ++gChamadasGravador;
    ok = true;
    return TpcnTpEvento::teGTV;
}
}  // namespace

TEST(ConversaoEventos, RegistryHoldsOneConverterPerKindFromStartUp) {
    // Registered while the library loaded, under the upper-cased name.
    const auto& lista = StrToTpEventoDFeList();
    // ASSERT rather than EXPECT: the test must stop here on an empty list, since calling front()
    // on it would be undefined.
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.front().NomeDFe, u8("NFE"));
    // The size is copied before this test registers anything. The kinds it adds are not taken out
    // again, so the later counts are relative to this value and assume no fixed number.
    const auto quantos = lista.size();

    // The first registration of a kind stays, whatever the case of the name.
    gChamadasGravador = 0;
    // The name is compared in capitals, so "nfe" meets the NFE already there and the new converter
    // is dropped without an error. The unchanged size shows it, and so does the counter still at 0
    // after a lookup under "nFe".
    RegisterStrToTpEventoDFe(gravador, u8("nfe"));
    EXPECT_EQ(StrToTpEventoDFeList().size(), quantos);
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, u8("110111"), u8("nFe")), TpcnTpEvento::teCancelamento);
    EXPECT_TRUE(ok);
    EXPECT_EQ(gChamadasGravador, 0);

    // A kind of its own is found in any case; a kind nobody registered runs
    // no converter.
    RegisterStrToTpEventoDFe(gravador, u8("Gravador"));
    EXPECT_EQ(StrToTpEventoDFeList().size(), quantos + 1);
    EXPECT_EQ(StrToTpEventoDFeList().back().NomeDFe, u8("GRAVADOR"));
    // ok starts true to show that the lookup itself clears it for an unknown kind; the counter
    // confirms that gravador was not the one asked.
    ok = true;
    EXPECT_EQ(StrToTpEventoDFe(ok, u8("110111"), u8("CTe")), TpcnTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    EXPECT_EQ(gChamadasGravador, 0);
    ok = false;
    // The same code 110111 gave teCancelamento under "nFe" and gives teGTV here: the kind chooses
    // the converter, and the code is left to that converter.
    EXPECT_EQ(StrToTpEventoDFe(ok, u8("110111"), u8("gravador")), TpcnTpEvento::teGTV);
    EXPECT_TRUE(ok);
    EXPECT_EQ(gChamadasGravador, 1);

    // Only ASCII letters are upper-cased: "ç" stays and "Ç" is another kind.
    RegisterStrToTpEventoDFe(gravador, u8("kindç"));
    EXPECT_EQ(StrToTpEventoDFeList().back().NomeDFe, u8("KINDç"));
    ok = true;
    // Folding beyond ASCII would turn both names into "KINDÇ" and run gravador; the counter
    // staying at 1 shows that it did not.
    EXPECT_EQ(StrToTpEventoDFe(ok, u8("1"), u8("KINDÇ")), TpcnTpEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    EXPECT_EQ(gChamadasGravador, 1);
}

// The event of a refused file is named through the NF-e kind.
TEST(ConversaoEventos, EventOfARefusedFileIsNamedThroughTheNFeKind) {
    // "110111" is read as teCancelamento and then described as "Cancelamento". The kind comes as
    // "NFe", in another case than the NFE held in the list.
    const std::pair<const char*, const char*> casos[] = {{"110111", "Cancelamento"}, {"110110", "CCe"}};
    for (const auto& [codigo, nome] : casos) {
        bool ok = false;
        // The lookup runs inside the description call, so ok is set by the time the next line
        // tests it. A code without a mapping would still give a member to describe; ok is what
        // tells the difference.
        EXPECT_EQ(TpEventoToDescStr(StrToTpEventoDFe(ok, u8(codigo), u8("NFe"))), u8(nome)) << codigo;
        EXPECT_TRUE(ok) << codigo;
    }
}

TEST(ConversaoEventos, ServicesLayoutsAndSchemas) {
    // Service names are matched without regard to case, but whole: "Nfe", a mere beginning of
    // names such as NfeConsultaProtocolo, clears ok and falls back to LayNfeRecepcao.
    const Leitura leituras[] = {
        {"ServicoToLayOut nferetautorizacao", le(ServicoToLayOut, "nferetautorizacao"),
         ord(TLayOut::LayNfeRetAutorizacao), true},
        // Three layouts share the name: the last one reads.
        {"ServicoToLayOut RecepcaoEvento", le(ServicoToLayOut, "RecepcaoEvento"), ord(TLayOut::LayNFeEventoAN), true},
        {"ServicoToLayOut Nfe", le(ServicoToLayOut, "Nfe"), ord(TLayOut::LayNfeRecepcao), false},
    };
    confereLeituras(leituras);

    // Writing and reading do not undo each other here: LayNFeCCe writes RecepcaoEvento, and that
    // text reads as LayNFeEventoAN. Where the two must stay apart, keep the layout and not its
    // service name.
    EXPECT_EQ(LayOutToServico(TLayOut::LayNFeCCe), u8("RecepcaoEvento"));
    EXPECT_EQ(LayOutToServico(TLayOut::LayNfeConsulta), u8("NfeConsultaProtocolo"));
    EXPECT_EQ(LayOutToSchema(TLayOut::LayNfeAutorizacao), TSchemaNFe::schNfe);
    EXPECT_EQ(LayOutToSchema(TLayOut::LayNfeRecepcao), TSchemaNFe::schNfe);
    // A value without a schema of its own, here 17, gives schErro instead of raising, so a caller
    // has to test for that member.
    EXPECT_EQ(LayOutToSchema(static_cast<TLayOut>(17)), TSchemaNFe::schErro);
    // An event schema is written as an "e" followed by its event code, 110111 for schcancNFe;
    // schNfe, which is no event, gives an empty text.
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schcancNFe), u8("e110111"));
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schAtorInteressadoNFe), u8("e110150"));
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schNfe), QString());
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schErro), u8("Erro"));
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schManifDestOperNaoRealizada), u8("ManifDestOperNaoRealizada"));
    // A service's schema name in three steps.
    bool ok = false;
    EXPECT_EQ(SchemaNFeToStr(LayOutToSchema(ServicoToLayOut(ok, u8("NfeRetAutorizacao")))), u8("retEnviNFe"));

    // The name is cut at the underscore, given the prefix sch if it lacks it and matched without
    // regard to case: "procNFe_v4.00" becomes "schprocNFe". "schresEvento" already has the prefix
    // and gets no second one.
    const std::pair<const char*, TSchemaDFe> schemas[] = {
        {"procNFe", TSchemaDFe::schprocNFe},         {"procNFe_v4.00", TSchemaDFe::schprocNFe},
        {"PROCNFE", TSchemaDFe::schprocNFe},         {"resEvento", TSchemaDFe::schresEvento},
        {"schresEvento", TSchemaDFe::schresEvento},  {"resNFe_v1.01", TSchemaDFe::schresNFe},
        {"procGTVe", TSchemaDFe::schprocGTVe},
    };
    for (const auto& [nome, schema] : schemas) EXPECT_EQ(StrToSchemaDFe(u8(nome)), schema) << nome;

    // The message shows the name after this treatment. The prefix is looked for in lower case, so
    // "SCHprocNFe" gets a second one and fails; "_procNFe" is cut to nothing and leaves just
    // "sch", the same as an empty name.
    const std::pair<const char*, const char*> erros[] = {
        {"SCHprocNFe", "\"schSCHprocNFe\" não é um valor TSchemaDFe válido."},
        {"", "\"sch\" não é um valor TSchemaDFe válido."},
        {"_procNFe", "\"sch\" não é um valor TSchemaDFe válido."},
        {"procNF", "\"schprocNF\" não é um valor TSchemaDFe válido."},
    };
    for (const auto& [nome, mensagem] : erros) {
        try {
            StrToSchemaDFe(u8(nome));
            // Reached only when nothing was raised; without it a row that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << nome << " did not raise";
        } catch (const std::runtime_error& e) {
            // what() gives bytes, and the expected text holds ã and é, so both sides are decoded
            // as UTF-8 and a mismatch prints as readable text.
            EXPECT_EQ(u8(e.what()), u8(mensagem)) << nome;
        }
    }
}
