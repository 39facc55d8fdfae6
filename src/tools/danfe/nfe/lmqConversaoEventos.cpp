// Event types of the DFe family, the per-kind registry that turns an event
// code back into a type, and the small codes of the event, CSC and
// distribution messages. The registry is filled while the program starts
// (each document kind registers its converter once) and only read after.

#include "tools/danfe/nfe/lmqConversao.h"

#include <iterator>
#include <stdexcept>

namespace lumarquete {

// One code per member, in ordinal order; several codes serve two members.
const char* const TpcnTpEventoString[69] = {
    "-99999", "110110", "110111", "210200", "210210", "210220", "210240", "110112", "110113", "110114",
    "110160", "310620", "510620", "110140", "610600", "610501", "610550", "610601", "610611", "990900",
    "111500", "111501", "111502", "111503", "411500", "411501", "411502", "411503", "610500", "990910",
    "000000", "610610", "610110", "110170", "310610", "110115", "310611", "610614", "610510", "610514",
    "610554", "610615", "790700", "240130", "240131", "240140", "240150", "240160", "240170", "440130",
    "440140", "440150", "440160", "110112", "110116", "110180", "110181", "110115", "240140", "240150",
    "240170", "110116", "110117", "310112", "110130", "110131", "110150", "610130", "610131"};
static_assert(static_cast<std::size_t>(TpcnTpEvento::teCancComprEntregaCTe) + 1 == 69);

namespace {

namespace descricao {
using enum TpcnTpEvento;
// Members teComprEntrega to tePagamentoOperacao have no pair: no description.
// teComprEntregaNFe and teComprEntregaCTe keep their prefix in the word.
constexpr ParCodigo<TpcnTpEvento> k[] = {
    {"NaoMapeado", teNaoMapeado},
    {"CCe", teCCe},
    {"Cancelamento", teCancelamento},
    {"ManifDestConfirmacao", teManifDestConfirmacao},
    {"ManifDestCiencia", teManifDestCiencia},
    {"ManifDestDesconhecimento", teManifDestDesconhecimento},
    {"ManifDestOperNaoRealizada", teManifDestOperNaoRealizada},
    {"Encerramento", teEncerramento},
    {"EPEC", teEPEC},
    {"InclusaoCondutor", teInclusaoCondutor},
    {"MultiModal", teMultiModal},
    {"RegistroPassagem", teRegistroPassagem},
    {"RegistroPassagemBRId", teRegistroPassagemBRId},
    {"EPECNFe", teEPECNFe},
    {"RegistroCTe", teRegistroCTe},
    {"RegistroPassagemNFeCancelado", teRegistroPassagemNFeCancelado},
    {"RegistroPassagemNFeRFID", teRegistroPassagemNFeRFID},
    {"CTeCancelado", teCTeCancelado},
    {"MDFeCancelado", teMDFeCancelado},
    {"VistoriaSuframa", teVistoriaSuframa},
    {"PedProrrog1", tePedProrrog1},
    {"PedProrrog2", tePedProrrog2},
    {"CanPedProrrog1", teCanPedProrrog1},
    {"CanPedProrrog2", teCanPedProrrog2},
    {"EventoFiscoPP1", teEventoFiscoPP1},
    {"EventoFiscoPP2", teEventoFiscoPP2},
    {"EventoFiscoCPP1", teEventoFiscoCPP1},
    {"EventoFiscoCPP2", teEventoFiscoCPP2},
    {"RegistroPassagemNFe", teRegistroPassagemNFe},
    {"ConfInternalizacao", teConfInternalizacao},
    {"CTeAutorizado", teCTeAutorizado},
    {"MDFeAutorizado", teMDFeAutorizado},
    {"PrestDesacordo", tePrestDesacordo},
    {"GTV", teGTV},
    {"MDFeAutorizado2", teMDFeAutorizado2},
    {"NaoEmbarque", teNaoEmbarque},
    {"MDFeCancelado2", teMDFeCancelado2},
    {"MDFeAutorizadoComCTe", teMDFeAutorizadoComCTe},
    {"RegPasNfeProMDFe", teRegPasNfeProMDFe},
    {"RegPasNfeProMDFeCte", teRegPasNfeProMDFeCte},
    {"RegPasAutMDFeComCte", teRegPasAutMDFeComCte},
    {"CancelamentoMDFeAutComCTe", teCancelamentoMDFeAutComCTe},
    {"AverbacaoExportacao", teAverbacaoExportacao},
    {"AutCteComplementar", teAutCteComplementar},
    {"CancCteComplementar", teCancCteComplementar},
    {"CTeSubstituicao", teCTeSubstituicao},
    {"CTeAnulacao", teCTeAnulacao},
    {"LiberacaoEPEC", teLiberacaoEPEC},
    {"LiberacaoPrazoCanc", teLiberacaoPrazoCanc},
    {"AutorizadoRedespacho", teAutorizadoRedespacho},
    {"AutorizadoRedespIntermed", teautorizadoRedespIntermed},
    {"AutorizadoSubcontratacao", teAutorizadoSubcontratacao},
    {"AutorizadoServMultimodal", teautorizadoServMultimodal},
    {"CancelamentoPorSubstituicao", teCancSubst},
    {"AlteracaoPoltrona", teAlteracaoPoltrona},
    {"ExcessoBagagem", teExcessoBagagem},
    {"EncerramentoFisco", teEncerramentoFisco},
    {"teComprEntregaNFe", teComprEntregaNFe},
    {"CancComprEntregaNFe", teCancComprEntregaNFe},
    {"AtorInteressadoNFe", teAtorInteressadoNFe},
    {"teComprEntregaCTe", teComprEntregaCTe},
    {"CancComprEntregaCTe", teCancComprEntregaCTe}};
static_assert(std::size(k) == 62);
}  // namespace descricao

namespace autor {
using enum TpcnTipoAutor;
constexpr ParCodigo<TpcnTipoAutor> k[] = {{"1", taEmpresaEmitente}, {"2", taEmpresaDestinataria},
                                          {"3", taEmpresa},         {"5", taFisco},
                                          {"6", taRFB},             {"9", taOutros}};
}  // namespace autor

namespace indop {
using enum TpcnIndOperacao;
constexpr ParCodigo<TpcnIndOperacao> k[] = {{"1", ioConsultaCSC}, {"2", ioNovoCSC}, {"3", ioRevogaCSC}};
}  // namespace indop

namespace situacao {
using enum TSituacaoDFe;
constexpr ParCodigo<TSituacaoDFe> k[] = {{"1", snAutorizado}, {"2", snDenegado}, {"3", snCancelado}, {"4", snEncerrado}};
}  // namespace situacao

namespace modal {
using enum TpcteModal;
constexpr ParCodigo<TpcteModal> k[] = {{"01", mdRodoviario},  {"02", mdAereo},       {"03", mdAquaviario},
                                       {"04", mdFerroviario}, {"05", mdDutoviario},  {"06", mdMultimodal}};
}  // namespace modal

// The member names of TSchemaDFe, in ordinal order.
constexpr const char* kNomesSchemaDFe[] = {
    "schresNFe",  "schresEvento",   "schprocNFe",        "schprocEventoNFe", "schresCTe",
    "schprocCTe", "schprocCTeOS",   "schprocEventoCTe",  "schresMDFe",       "schprocMDFe",
    "schprocEventoMDFe", "schresBPe", "schprocBPe",      "schprocEventoBPe", "schprocGTVe"};
static_assert(std::size(kNomesSchemaDFe) == static_cast<std::size_t>(TSchemaDFe::schprocGTVe) + 1);

std::vector<TStrToTpEventoDFe>& registro() {
    static std::vector<TStrToTpEventoDFe> lista;
    return lista;
}

}  // namespace

QString TpEventoToStr(TpcnTpEvento t) { return EnumeradoToStr2(t, TpcnTpEventoString); }
QString TpEventoToDescStr(TpcnTpEvento t) { return EnumeradoToStr(t, descricao::k); }

const std::vector<TStrToTpEventoDFe>& StrToTpEventoDFeList() { return registro(); }

void RegisterStrToTpEventoDFe(TStrToTpEvento AConvertProcedure, const QString& ADFe) {
    const QString nome = MaiusculasAscii(ADFe);
    for (const TStrToTpEventoDFe& e : registro())
        if (e.NomeDFe == nome) return;
    registro().push_back({std::move(AConvertProcedure), nome});
}

TpcnTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& aDFe) {
    const QString nome = MaiusculasAscii(aDFe);
    // A kind with no converter: nothing read.
    ok = false;
    TpcnTpEvento r = TpcnTpEvento::teNaoMapeado;
    for (const TStrToTpEventoDFe& e : registro())
        if (e.NomeDFe == nome) r = e.StrToTpEventoMethod(ok, s);
    return r;
}

QString TipoAutorToStr(TpcnTipoAutor t) { return EnumeradoToStr(t, autor::k); }
TpcnTipoAutor StrToTipoAutor(bool& ok, const QString& s) { return StrToEnumerado(ok, s, autor::k); }
QString IndOperacaoToStr(TpcnIndOperacao t) { return EnumeradoToStr(t, indop::k); }
TpcnIndOperacao StrToIndOperacao(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indop::k); }
TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s) { return StrToEnumerado(ok, s, situacao::k); }
TpcteModal StrToTpModal(bool& ok, const QString& s) { return StrToEnumerado(ok, s, modal::k); }

TSchemaDFe StrToSchemaDFe(const QString& s) {
    const qsizetype sublinhado = s.indexOf(QLatin1Char('_'));
    QString nome = sublinhado < 0 ? s : s.left(sublinhado);
    if (!nome.startsWith(QLatin1String("sch"), Qt::CaseSensitive)) nome.prepend(QLatin1String("sch"));
    for (std::size_t i = 0; i < std::size(kNomesSchemaDFe); ++i)
        if (IgualSemCaixaAscii(nome, kNomesSchemaDFe[i])) return static_cast<TSchemaDFe>(i);
    throw std::runtime_error(
        (QLatin1Char('"') + nome + QStringLiteral(u"\" não é um valor TSchemaDFe válido.")).toStdString());
}

}  // namespace lumarquete
