// The NF-e web-service layouts, their schemas, the event schema stems and
// the NF-e event codes. Loading the library registers the NF-e event
// converter under the kind "NFe", once, before any document is read.

#include "tools/danfe/nfe/lmqConversaoNFe.h"

#include <iterator>

namespace lumarquete {

namespace {

namespace layout {
using enum TLayOut;
// The three event layouts share one service name: reading it gives the last.
constexpr ParCodigo<TLayOut> servico[] = {{"NfeRecepcao", LayNfeRecepcao},
                                          {"NfeRetRecepcao", LayNfeRetRecepcao},
                                          {"NfeCancelamento", LayNfeCancelamento},
                                          {"NfeInutilizacao", LayNfeInutilizacao},
                                          {"NfeConsultaProtocolo", LayNfeConsulta},
                                          {"NfeStatusServico", LayNfeStatusServico},
                                          {"NfeConsultaCadastro", LayNfeCadastro},
                                          {"RecepcaoEvento", LayNFeCCe},
                                          {"RecepcaoEvento", LayNFeEvento},
                                          {"RecepcaoEvento", LayNFeEventoAN},
                                          {"NfeConsultaDest", LayNFeConsNFeDest},
                                          {"NfeDownloadNF", LayNFeDownloadNFe},
                                          {"NfeAutorizacao", LayNfeAutorizacao},
                                          {"NfeRetAutorizacao", LayNfeRetAutorizacao},
                                          {"AdministrarCSCNFCe", LayAdministrarCSCNFCe},
                                          {"NFeDistribuicaoDFe", LayDistDFeInt},
                                          {"EventoEPEC", LayNFCeEPEC}};
}  // namespace layout

// The schema of each layout, in the layouts' ordinal order.
constexpr TSchemaNFe kSchemaDoLayout[] = {
    TSchemaNFe::schNfe,         TSchemaNFe::schconsReciNFe, TSchemaNFe::schcancNFe,
    TSchemaNFe::schInutNFe,     TSchemaNFe::schconsSitNFe,  TSchemaNFe::schconsStatServ,
    TSchemaNFe::schconsCad,     TSchemaNFe::schenvEvento,   TSchemaNFe::schenvEvento,
    TSchemaNFe::schenvEvento,   TSchemaNFe::schconsNFeDest, TSchemaNFe::schdownloadNFe,
    TSchemaNFe::schNfe,         TSchemaNFe::schretEnviNFe,  TSchemaNFe::schadmCscNFCe,
    TSchemaNFe::schdistDFeInt,  TSchemaNFe::scheventoEPEC};
static_assert(std::size(kSchemaDoLayout) == static_cast<std::size_t>(TLayOut::LayNFCeEPEC) + 1);

// The member names of TSchemaNFe, in ordinal order.
constexpr const char* kNomesSchemaNFe[] = {
    "schErro",         "schNfe",           "schcancNFe",          "schInutNFe",
    "schEnvCCe",       "schEnvEventoCancNFe", "schEnvConfRecebto", "schEnvEPEC",
    "schconsReciNFe",  "schconsSitNFe",    "schconsStatServ",     "schconsCad",
    "schenvEvento",    "schconsNFeDest",   "schdownloadNFe",      "schretEnviNFe",
    "schadmCscNFCe",   "schdistDFeInt",    "scheventoEPEC",       "schCancSubst",
    "schPedProrrog1",  "schPedProrrog2",   "schCanPedProrrog1",   "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento",
    "schManifDestOperNaoRealizada", "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe"};
static_assert(std::size(kNomesSchemaNFe) == static_cast<std::size_t>(TSchemaNFe::schAtorInteressadoNFe) + 1);

// The event schema stem by schema member; "" for the schemas of no event.
constexpr const char* kStemEvento[] = {
    "", "", "e110111", "", "e110110", "", "", "e110140", "", "", "", "", "", "", "", "", "", "", "",
    "e110112", "e111500", "e111501", "e111502", "e111503", "e210200", "e210210", "e210220", "e210240",
    "e110130", "e110131", "e110150"};
static_assert(std::size(kStemEvento) == std::size(kNomesSchemaNFe));

namespace evento {
using enum TpcnTpEvento;
constexpr ParCodigo<TpcnTpEvento> k[] = {
    {"-99999", teNaoMapeado},           {"110110", teCCe},
    {"110111", teCancelamento},         {"110112", teCancSubst},
    {"110140", teEPECNFe},              {"111500", tePedProrrog1},
    {"111501", tePedProrrog2},          {"111502", teCanPedProrrog1},
    {"111503", teCanPedProrrog2},       {"210200", teManifDestConfirmacao},
    {"210210", teManifDestCiencia},     {"210220", teManifDestDesconhecimento},
    {"210240", teManifDestOperNaoRealizada}, {"610600", teRegistroCTe},
    {"610614", teMDFeAutorizadoComCTe}, {"790700", teAverbacaoExportacao},
    {"990900", teVistoriaSuframa},      {"990910", teConfInternalizacao},
    {"110180", teComprEntrega},         {"610554", teRegPasAutMDFeComCte},
    {"610510", teRegPasNfeProMDFe},     {"610615", teCancelamentoMDFeAutComCTe},
    {"610610", teMDFeAutorizado},       {"110130", teComprEntregaNFe},
    {"110131", teCancComprEntregaNFe},  {"110150", teAtorInteressadoNFe},
    {"610130", teComprEntregaCTe},      {"610131", teCancComprEntregaCTe},
    {"610601", teCTeCancelado}};
static_assert(std::size(k) == 29);
}  // namespace evento

// The start-up registration of the NF-e kind.
[[maybe_unused]] const bool kEventosNFeRegistrados = [] {
    RegisterStrToTpEventoDFe(&StrToTpEventoNFe, QStringLiteral("NFe"));
    return true;
}();

}  // namespace

QString LayOutToServico(TLayOut t) { return EnumeradoToStr(t, layout::servico); }
TLayOut ServicoToLayOut(bool& ok, const QString& s) { return StrToEnumerado(ok, s, layout::servico); }

TSchemaNFe LayOutToSchema(TLayOut t) {
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kSchemaDoLayout) ? kSchemaDoLayout[i] : TSchemaNFe::schErro;
}

QString SchemaNFeToStr(TSchemaNFe t) { return EnumeradoToStr2(t, kNomesSchemaNFe).mid(3); }
QString SchemaEventoToStr(TSchemaNFe t) { return EnumeradoToStr2(t, kStemEvento); }
TpcnTpEvento StrToTpEventoNFe(bool& ok, const QString& s) { return StrToEnumerado(ok, s, evento::k); }

}  // namespace lumarquete
