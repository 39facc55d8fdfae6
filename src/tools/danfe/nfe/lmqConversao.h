#pragma once

// The enumerations that the electronic fiscal documents of the DFe family
// share, and the conversions between each member and the code text of the
// national XML layouts.
//
// Rules every conversion keeps:
// - every enumeration is stored in one byte and its members keep their order
//   (the object model stores members; several tables pair texts with members
//   out of that order, so an ordinal is never renumbered);
// - a conversion is one constant table of (code text, member) pairs walked
//   by the generic routines below: writing visits every pair and the last
//   pair of the member wins (none gives ""); reading compares whole texts,
//   untrimmed, with ASCII letters of either case alike (every code text is
//   ASCII), the last matching pair wins, and no match gives the first pair's
//   member with `ok` false;
// - nothing here raises except StrToSchemaDFe, and nothing keeps state except
//   the event-converter registry, which is filled while the program starts.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumarquete {

// One pair of a conversion table. `texto` is UTF-8 (code texts are ASCII;
// the description tables that use the same walk carry accents).
template <typename E>
struct ParCodigo {
    const char* texto;
    E membro;
};

// Whether two texts are equal with the ASCII letters of either case alike;
// every other character must match exactly.
bool IgualSemCaixaAscii(const QString& a, const char* b);
// The text with its ASCII letters a to z upper-cased, every other character
// as it stands.
QString MaiusculasAscii(const QString& s);

// Member to text: the text of the last pair whose member is `t`, or "".
template <typename E, std::size_t N>
QString EnumeradoToStr(E t, const ParCodigo<E> (&tabela)[N]) {
    const char* r = "";
    for (const ParCodigo<E>& p : tabela)
        if (p.membro == t) r = p.texto;
    return QString::fromUtf8(r);
}

// Text to member: the member of the last pair whose text equals `s` (ASCII
// case ignored, no trimming) with `ok` true; none gives the first pair's
// member with `ok` false.
template <typename E, std::size_t N>
E StrToEnumerado(bool& ok, const QString& s, const ParCodigo<E> (&tabela)[N]) {
    static_assert(N > 0);
    ok = false;
    E r = tabela[0].membro;
    // The first characters sift the pairs before the whole comparison.
    const auto dobra = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    const char16_t primeiro = s.isEmpty() ? u'\0' : dobra(s.front().unicode());
    for (const ParCodigo<E>& p : tabela)
        if (dobra(char16_t(static_cast<unsigned char>(p.texto[0]))) == primeiro && IgualSemCaixaAscii(s, p.texto)) {
            r = p.membro;
            ok = true;
        }
    return r;
}

// Direct index: the text at the member's ordinal in a list of one text per
// member; a value past the list (a value that names no member) gives "".
template <typename E, std::size_t N>
QString EnumeradoToStr2(E t, const char* const (&textos)[N]) {
    const auto i = static_cast<std::size_t>(t);
    return i < N ? QString::fromUtf8(textos[i]) : QString();
}

// ---------------------------------------------------------------------------
// States

// The 27 state abbreviations and, position by position, their IBGE codes.
extern const char* const DFeUF[27];
extern const int DFeUFCodigo[27];

// The abbreviation of an IBGE state code, or "" for a code not among the 27.
QString CUFtoUF(int CUF);

// ---------------------------------------------------------------------------
// Identification and parties

enum class TpcnIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum class TpcnTipoImpressao : std::uint8_t {
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica
};
enum class TpcnTipoEmissao : std::uint8_t {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine
};
enum class TpcnTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
enum class TpcnProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco
};
enum class TpcnTipoNFe : std::uint8_t { tnEntrada, tnSaida };
enum class TpcnDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum class TpcnConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
enum class TpcnPresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio,
    pcPresencialForaEstabelecimento, pcOutros
};
enum class TpcnindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };

QString IndpagToStr(TpcnIndicadorPagamento t);
TpcnIndicadorPagamento StrToIndpag(bool& ok, const QString& s);
QString TpImpToStr(TpcnTipoImpressao t);
TpcnTipoImpressao StrToTpImp(bool& ok, const QString& s);
QString TpEmisToStr(TpcnTipoEmissao t);
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& s);
QString TpAmbToStr(TpcnTipoAmbiente t);
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& s);
QString procEmiToStr(TpcnProcessoEmissao t);
TpcnProcessoEmissao StrToprocEmi(bool& ok, const QString& s);
QString tpNFToStr(TpcnTipoNFe t);
TpcnTipoNFe StrToTpNF(bool& ok, const QString& s);
QString DestinoOperacaoToStr(TpcnDestinoOperacao t);
TpcnDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s);
QString ConsumidorFinalToStr(TpcnConsumidorFinal t);
TpcnConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s);
QString PresencaCompradorToStr(TpcnPresencaComprador t);
TpcnPresencaComprador StrToPresencaComprador(bool& ok, const QString& s);
QString indIEDestToStr(TpcnindIEDest t);
TpcnindIEDest StrToindIEDest(bool& ok, const QString& s);

// ---------------------------------------------------------------------------
// Field kinds and printing options (no text conversion)

enum class TpcnTipoCampo : std::uint8_t {
    tcStr, tcInt, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe6, tcDe8, tcDe10, tcHor,
    tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBoolStr, tcStrOrig, tcNumStr
};
enum class TDetFormato : std::uint8_t { tdetInteger, tdetMascara };
enum class TpcnPercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
enum class TPosRecibo : std::uint8_t { prCabecalho, prRodape, prEsquerda };
enum class TPosReciboLayout : std::uint8_t { prlPadrao, prlBarra };
enum class TpcnImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum class TImprimirUnidQtdeValor : std::uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum class TpcnindISSRet : std::uint8_t { iirSim, iirNao };

// ---------------------------------------------------------------------------
// Tax situations

enum class TpcnCSTIcms : std::uint8_t {
    cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
    cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60
};
enum class TpcnCSOSNIcms : std::uint8_t {
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400,
    csosn500, csosn900
};
enum class TpcnCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
enum class TpcnOrigemMercadoria : std::uint8_t {
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo, oeVazio
};
enum class TpcnDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum
};
enum class TpcnDeterminacaoBaseIcmsST : std::uint8_t {
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
    dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao
};
enum class TpcnMotivoDesoneracaoICMS : std::uint8_t {
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora,
    mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros,
    mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016,
    mdiSolicitadoFisco
};
enum class TpcnCstIpi : std::uint8_t {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
enum class TpcnCstPis : std::uint8_t {
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52,
    pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70,
    pis71, pis72, pis73, pis74, pis75, pis98, pis99
};
enum class TpcnCstCofins : std::uint8_t {
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52,
    cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70,
    cof71, cof72, cof73, cof74, cof75, cof98, cof99
};
enum class TpcnIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
enum class TpcnISSQNcSitTrib : std::uint8_t {
    ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA,
    ISSQNcSitTribISENTA
};
enum class TpcnRegTribISSQN : std::uint8_t {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa,
    RTISSMEI, RTISSMEEPP, RTISSNenhum
};
enum class TpcnindISS : std::uint8_t {
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};
enum class TpcnindIncentivo : std::uint8_t { iiSim, iiNao };
enum class TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum class TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };

// The CST is written with the plain code of the special members ("10" for
// cstPart10); only "10part", "90part", "41rep", "60rep" and "91" read back as
// the special members.
QString CSTICMSToStr(TpcnCSTIcms t);
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s);
// The item number of the member's ICMS group, without its leading letter;
// "" for cst45, cstVazio, cstICMSOutraUF and cstICMSSN.
QString CSTICMSToStrTagPos(TpcnCSTIcms t);
QString CSOSNIcmsToStr(TpcnCSOSNIcms t);
TpcnCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s);
// The code of the Simples Nacional group that carries the member, and that
// group's item number without its leading letter.
QString CSOSNToStrTagPos(TpcnCSOSNIcms t);
QString CSOSNToStrID(TpcnCSOSNIcms t);
// Both "" and "3" read as crtRegimeNormal, which writes "3".
QString CRTToStr(TpcnCRT t);
TpcnCRT StrToCRT(bool& ok, const QString& s);
QString OrigToStr(TpcnOrigemMercadoria t);
TpcnOrigemMercadoria StrToOrig(bool& ok, const QString& s);
QString modBCToStr(TpcnDeterminacaoBaseIcms t);
TpcnDeterminacaoBaseIcms StrTomodBC(bool& ok, const QString& s);
QString modBCSTToStr(TpcnDeterminacaoBaseIcmsST t);
TpcnDeterminacaoBaseIcmsST StrTomodBCST(bool& ok, const QString& s);
QString motDesICMSToStr(TpcnMotivoDesoneracaoICMS t);
TpcnMotivoDesoneracaoICMS StrTomotDesICMS(bool& ok, const QString& s);
QString CSTIPIToStr(TpcnCstIpi t);
TpcnCstIpi StrToCSTIPI(bool& ok, const QString& s);
QString CSTPISToStr(TpcnCstPis t);
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s);
QString CSTCOFINSToStr(TpcnCstCofins t);
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s);
QString indTotToStr(TpcnIndicadorTotal t);
TpcnIndicadorTotal StrToindTot(bool& ok, const QString& s);
QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib t);
TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s);
QString RegTribISSQNToStr(TpcnRegTribISSQN t);
TpcnRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s);
QString indISSToStr(TpcnindISS t);
TpcnindISS StrToindISS(bool& ok, const QString& s);
QString indIncentivoToStr(TpcnindIncentivo t);
TpcnindIncentivo StrToindIncentivo(bool& ok, const QString& s);
QString indSomaPISSTToStr(TIndSomaPISST t);
TIndSomaPISST StrToindSomaPISST(bool& ok, const QString& s);
QString indSomaCOFINSSTToStr(TIndSomaCOFINSST t);
TIndSomaCOFINSST StrToindSomaCOFINSST(bool& ok, const QString& s);

// ---------------------------------------------------------------------------
// Payments, card brands and references

enum class TpcnFormaPagamento : std::uint8_t {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
    fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
    fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade,
    fpSemPagamento, fpRegimeEspecial, fpOutro
};
// Besides its 28 members a brand may hold 255: no brand given.
enum class TpcnBandeiraCartao : std::uint8_t {
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura,
    bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper,
    bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR,
    bcTicket, bcOutros
};
inline constexpr TpcnBandeiraCartao BandeiraCartaoNaoInformada = static_cast<TpcnBandeiraCartao>(255);
enum class TpcnIndicadorProcesso : std::uint8_t {
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipOutros
};
enum class TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
enum class TpcnECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum class TpcnTipoViaTransp : std::uint8_t {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};
enum class TpcnTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };

QString FormaPagamentoToStr(TpcnFormaPagamento t);
TpcnFormaPagamento StrToFormaPagamento(bool& ok, const QString& s);
// `xPag` as it comes for fpOutro with a non-empty `xPag`; otherwise the
// member's own description.
QString FormaPagamentoToDescricao(TpcnFormaPagamento t, const QString& xPag);
QString BandeiraCartaoToStr(TpcnBandeiraCartao t);
TpcnBandeiraCartao StrToBandeiraCartao(bool& ok, const QString& s);
// The brand's printed name; "" for 255.
QString BandeiraCartaoToDescStr(TpcnBandeiraCartao t);
QString indProcToStr(TpcnIndicadorProcesso t);
TpcnIndicadorProcesso StrToindProc(bool& ok, const QString& s);
QString indProcToDescrStr(TpcnIndicadorProcesso t);
QString tpIntegraToStr(TtpIntegra t);
TtpIntegra StrTotpIntegra(bool& ok, const QString& s);
QString ECFModRefToStr(TpcnECFModRef t);
TpcnECFModRef StrToECFModRef(bool& ok, const QString& s);
QString TipoViaTranspToStr(TpcnTipoViaTransp t);
TpcnTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s);
QString TipoIntermedioToStr(TpcnTipoIntermedio t);
TpcnTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s);

// ---------------------------------------------------------------------------
// Events and distribution

enum class TpcnTpEvento : std::uint8_t {
    teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia,
    teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento, teEPEC,
    teInclusaoCondutor, teMultiModal, teRegistroPassagem, teRegistroPassagemBRId, teEPECNFe,
    teRegistroCTe, teRegistroPassagemNFeCancelado, teRegistroPassagemNFeRFID, teCTeCancelado,
    teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
    teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
    teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado,
    tePrestDesacordo, teGTV, teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2,
    teMDFeAutorizadoComCTe, teRegPasNfeProMDFe, teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte,
    teCancelamentoMDFeAutComCTe, teAverbacaoExportacao, teAutCteComplementar,
    teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC,
    teLiberacaoPrazoCanc, teAutorizadoRedespacho, teautorizadoRedespIntermed,
    teAutorizadoSubcontratacao, teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona,
    teComprEntrega, teCancComprEntrega, teInclusaoDFe, teAutorizadoSubstituicao,
    teAutorizadoAjuste, teLiberacaoPrazoCancelado, tePagamentoOperacao, teExcessoBagagem,
    teEncerramentoFisco, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe,
    teComprEntregaCTe, teCancComprEntregaCTe
};
enum class TpcnTipoAutor : std::uint8_t {
    taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros
};
enum class TpcnIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
enum class TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
enum class TpcteModal : std::uint8_t {
    mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal
};
enum class TSchemaDFe : std::uint8_t {
    schresNFe, schresEvento, schprocNFe, schprocEventoNFe, schresCTe, schprocCTe, schprocCTeOS,
    schprocEventoCTe, schresMDFe, schprocMDFe, schprocEventoMDFe, schresBPe, schprocBPe,
    schprocEventoBPe, schprocGTVe
};

// One code per member, by ordinal.
extern const char* const TpcnTpEventoString[69];
QString TpEventoToStr(TpcnTpEvento t);
// The description word; "" for teComprEntrega to tePagamentoOperacao.
QString TpEventoToDescStr(TpcnTpEvento t);

// A document kind's converter of event codes.
using TStrToTpEvento = std::function<TpcnTpEvento(bool& ok, const QString& s)>;
struct TStrToTpEventoDFe {
    TStrToTpEvento StrToTpEventoMethod;
    QString NomeDFe;  // upper-cased
};
// The registered converters, in registration order (one per kind).
const std::vector<TStrToTpEventoDFe>& StrToTpEventoDFeList();
// Registers the converter of a kind (its name upper-cased in ASCII); a kind
// already registered keeps its first converter.
void RegisterStrToTpEventoDFe(TStrToTpEvento AConvertProcedure, const QString& ADFe);
// The event type of a code as the kind's converter reads it. A kind nobody
// registered gives teNaoMapeado with `ok` false and runs no converter.
TpcnTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& aDFe);

QString TipoAutorToStr(TpcnTipoAutor t);
TpcnTipoAutor StrToTipoAutor(bool& ok, const QString& s);
QString IndOperacaoToStr(TpcnIndOperacao t);
TpcnIndOperacao StrToIndOperacao(bool& ok, const QString& s);
TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s);
TpcteModal StrToTpModal(bool& ok, const QString& s);
// The schema of a distributed document's schema file name ("procNFe_v4.00"
// gives schprocNFe). A name that is no member raises std::runtime_error
// with "\"<name>\" não é um valor TSchemaDFe válido.", <name> with its "sch".
TSchemaDFe StrToSchemaDFe(const QString& s);

}  // namespace lumarquete
