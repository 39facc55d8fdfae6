#pragma once

// The enumerations only the NF-e (model 55) and the NFC-e (model 65) use:
// their code texts, the descriptions the DANFE prints, the vehicle and weapon
// descriptions of codes the model keeps as numbers or texts, the web-service
// layouts with their schemas, and the NF-e event codes. Conversions follow
// the rules of lmqConversao.h. The NF-e event converter is registered under
// the kind "NFe" when the library is loaded, before any document is read.

#include "tools/danfe/nfe/lmqConversao.h"

#include <QString>

#include <cstdint>

namespace lumarquete {

enum class TpcnFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
enum class TpcnModeloDF : std::uint8_t { moNFe, moNFCe };
enum class TpcnVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
enum class TpcnVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200 };
enum class TpcnTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum class TpcnCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
enum class TpcnTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
enum class TpcnIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
enum class TpcnModalidadeFrete : std::uint8_t {
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario,
    mfSemFrete
};
enum class TAutorizacao : std::uint8_t { taNaoPermite, taPermite };
enum class TindIntermed : std::uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
// The DANFE setting that shows the payments never, in the additional
// information, or in their own box.
enum class TpcnInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };
enum class TpcnIndicadorNFe : std::uint8_t { inTodas, inSemManifestacaoComCiencia, inSemManifestacaoSemCiencia };

QString FinNFeToStr(TpcnFinalidadeNFe t);
TpcnFinalidadeNFe StrToFinNFe(bool& ok, const QString& s);
QString ModeloDFToStr(TpcnModeloDF t);
TpcnModeloDF StrToModeloDF(bool& ok, const QString& s);
// "NFe" or "NFCe".
QString ModeloDFToPrefixo(TpcnModeloDF t);
QString VersaoDFToStr(TpcnVersaoDF t);
// Below 3.0 ve200, below 3.1 ve300, below 4.0 ve310, else ve400; `ok` is
// always true.
TpcnVersaoDF DblToVersaoDF(bool& ok, double d);
double VersaoDFToDbl(TpcnVersaoDF t);
QString VersaoQrCodeToStr(TpcnVersaoQrCode t);
double VersaoQrCodeToDbl(TpcnVersaoQrCode t);
QString tpOPToStr(TpcnTipoOperacao t);
TpcnTipoOperacao StrTotpOP(bool& ok, const QString& s);
QString VeiculosTipoOperStr(TpcnTipoOperacao t);
QString condVeicToStr(TpcnCondicaoVeiculo t);
TpcnCondicaoVeiculo StrTocondVeic(bool& ok, const QString& s);
QString VeiculosCondicaoStr(TpcnCondicaoVeiculo t);
QString tpArmaToStr(TpcnTipoArma t);
TpcnTipoArma StrTotpArma(bool& ok, const QString& s);
QString ArmaTipoStr(TpcnTipoArma t);
QString IndEscalaToStr(TpcnIndEscala t);
TpcnIndEscala StrToIndEscala(bool& ok, const QString& s);
QString modFreteToStr(TpcnModalidadeFrete t);
TpcnModalidadeFrete StrTomodFrete(bool& ok, const QString& s);
// The freight description of layout 4.00 for ve400, of the earlier layouts
// for every other version.
QString modFreteToDesStr(TpcnModalidadeFrete t, TpcnVersaoDF versao);
QString AutorizacaoToStr(TAutorizacao t);
TAutorizacao StrToAutorizacao(bool& ok, const QString& s);
QString IndIntermedToStr(TindIntermed t);
TindIntermed StrToIndIntermed(bool& ok, const QString& s);

// Vehicle descriptions. A code outside its table gives the value (the number
// in decimal digits, or the code text as given for the colour and the fuel)
// followed directly by "NÃO DEFINIDO" or "NÃO DEFINIDA". Codes held as texts
// are read as decimal whole numbers; a text that is not one counts as 0.
QString VeiculosRestricaoStr(int tpRest);
QString VeiculosCorDENATRANStr(const QString& cCorDENATRAN);
// "R" and "N" only, letter case kept; any other text "NÃO DEFINIDA".
QString VeiculosVinStr(const QString& VIN);
QString VeiculosEspecieStr(int espVeic);
QString VeiculosTipoStr(int tpVeic);
QString VeiculosCombustivelStr(const QString& tpComb);

// ---------------------------------------------------------------------------
// Web services, schemas and events

enum class TLayOut : std::uint8_t {
    LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
    LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest,
    LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt,
    LayNFCeEPEC
};
enum class TSchemaNFe : std::uint8_t {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto,
    schEnvEPEC, schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento,
    schconsNFeDest, schdownloadNFe, schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC,
    schCancSubst, schPedProrrog1, schPedProrrog2, schCanPedProrrog1, schCanPedProrrog2,
    schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe
};
enum class TStatusLmqNFe : std::uint8_t {
    stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento,
    stNFeInutilizacao, stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento, stConsNFeDest,
    stDownloadNFe, stAdmCSCNFCe, stDistDFeInt, stEnvioWebService
};

QString LayOutToServico(TLayOut t);
// The three event layouts share "RecepcaoEvento", which reads as the last
// of them, LayNFeEventoAN.
TLayOut ServicoToLayOut(bool& ok, const QString& s);
// schErro for a value outside the layouts.
TSchemaNFe LayOutToSchema(TLayOut t);
// The member's name without its "sch".
QString SchemaNFeToStr(TSchemaNFe t);
// The first part of an event schema's file name ("e110111"); "" for a
// schema that is no event's.
QString SchemaEventoToStr(TSchemaNFe t);
// An NF-e event type code; "-99999" is itself a code (teNaoMapeado, `ok`
// true), an unlisted one gives teNaoMapeado with `ok` false.
TpcnTpEvento StrToTpEventoNFe(bool& ok, const QString& s);

}  // namespace lumarquete
