// The tax situation codes. The ICMS situation (CST) and the issuer's regime
// (CRT) write and read through different pairs of one table; the CST's group
// numbering has a table of its own and the CSOSN's group codes are fixed
// choices by member.

#include "tools/danfe/nfe/lmqConversao.h"

#include <iterator>

namespace lumarquete {

namespace {

namespace cst {
using enum TpcnCSTIcms;
// Written as: the last pair of each member. Read from: every text. The five
// special members come after the plain ones, so their plain codes write the
// special member but read the plain one.
constexpr ParCodigo<TpcnCSTIcms> k[] = {
    {"", cstVazio},        {"00", cst00},      {"10", cst10},        {"20", cst20},
    {"30", cst30},         {"40", cst40},      {"41", cst41},        {"45", cst45},
    {"50", cst50},         {"51", cst51},      {"60", cst60},        {"70", cst70},
    {"80", cst80},         {"81", cst81},      {"90", cst90},        {"91", cstICMSOutraUF},
    {"SN", cstICMSSN},     {"10part", cstPart10}, {"90part", cstPart90}, {"41rep", cstRep41},
    {"60rep", cstRep60}};
// What the special members write.
constexpr ParCodigo<TpcnCSTIcms> escrita[] = {
    {"", cstVazio},    {"00", cst00},     {"10", cst10},        {"20", cst20},  {"30", cst30},
    {"40", cst40},     {"41", cst41},     {"45", cst45},        {"50", cst50},  {"51", cst51},
    {"60", cst60},     {"70", cst70},     {"80", cst80},        {"81", cst81},  {"90", cst90},
    {"90", cstICMSOutraUF}, {"SN", cstICMSSN}, {"10", cstPart10}, {"90", cstPart90}, {"41", cstRep41},
    {"60", cstRep60}};
// The two columns of one table: the same members in the same order.
constexpr bool colunasAlinhadas() {
    // Comes before the loop because the loop indexes both tables by the size of the first; with
    // unequal sizes it could run past the end of the second.
    if (std::size(k) != std::size(escrita)) return false;
    // Only the members are compared. The texts are meant to differ in places: at index 17 both
    // hold cstPart10, with "10part" in one and "10" in the other.
    for (std::size_t i = 0; i < std::size(k); ++i)
        if (k[i].membro != escrita[i].membro) return false;
    return true;
}
// Evaluated while compiling, so a member added to, removed from or moved in only one of the two
// columns stops the build.
static_assert(colunasAlinhadas());
// Several members share one number, as cst40, cst41 and cst50 do with "06", so the table serves
// for writing only: a number could not be read back to a single member. cstVazio, cst45,
// cstICMSOutraUF and cstICMSSN have no pair here.
constexpr ParCodigo<TpcnCSTIcms> tagPos[] = {
    {"02", cst00},  {"03", cst10},  {"04", cst20},      {"05", cst30},      {"06", cst40},  {"06", cst41},
    {"06", cst50},  {"07", cst51},  {"08", cst60},      {"09", cst70},      {"10", cst80},  {"11", cst81},
    {"12", cst90},  {"10a", cstPart10}, {"10a", cstPart90}, {"10b", cstRep41}, {"10b", cstRep60}};
// The 21 members of the main table less the four without a group number.
static_assert(std::size(tagPos) == 17);
}  // namespace cst

namespace csosn {
using enum TpcnCSOSNIcms;
// Each text and each member appears once, so unlike the CST, a code that is written reads back as
// the same member.
constexpr ParCodigo<TpcnCSOSNIcms> k[] = {
    {"", csosnVazio},   {"101", csosn101}, {"102", csosn102}, {"103", csosn103},
    {"201", csosn201},  {"202", csosn202}, {"203", csosn203}, {"300", csosn300},
    {"400", csosn400},  {"500", csosn500}, {"900", csosn900}};
// By member, in ordinal order.
constexpr const char* grupo[] = {"", "101", "102", "102", "201", "202", "202", "102", "102", "500", "900"};
// Runs parallel to the group list above. Members that share a group share the item too: csosn102,
// csosn103, csosn300 and csosn400 all have group "102" and item "10d". A change of grouping has to
// be made in both lists.
constexpr const char* item[] = {"", "10c", "10d", "10d", "10e", "10f", "10f", "10d", "10d", "10g", "10h"};
// csosn900 is ordinal 10, so eleven texts are needed, the empty one for csosnVazio at index 0
// included.
static_assert(std::size(grupo) == static_cast<std::size_t>(csosn900) + 1);
// Checked apart from the group list, so that neither can lose a text unnoticed. The order within
// each list is not checked.
static_assert(std::size(item) == static_cast<std::size_t>(csosn900) + 1);
}  // namespace csosn

namespace crt {
using enum TpcnCRT;
// The empty text reads as the regime normal, which writes its later pair.
constexpr ParCodigo<TpcnCRT> k[] = {
    {"", crtRegimeNormal}, {"1", crtSimplesNacional}, {"2", crtSimplesExcessoReceita}, {"3", crtRegimeNormal}};
}  // namespace crt

namespace orig {
using enum TpcnOrigemMercadoria;
// The empty text has its own member, so an origin not given does not turn into oeNacional. Its
// pair stands last, which leaves code 0 as the first pair.
constexpr ParCodigo<TpcnOrigemMercadoria> k[] = {
    {"0", oeNacional},
    {"1", oeEstrangeiraImportacaoDireta},
    {"2", oeEstrangeiraAdquiridaBrasil},
    {"3", oeNacionalConteudoImportacaoSuperior40},
    {"4", oeNacionalProcessosBasicos},
    {"5", oeNacionalConteudoImportacaoInferiorIgual40},
    {"6", oeEstrangeiraImportacaoDiretaSemSimilar},
    {"7", oeEstrangeiraAdquiridaBrasilSemSimilar},
    {"8", oeNacionalConteudoImportacaoSuperior70},
    {"9", oeReservadoParaUsoFuturo},
    {"", oeVazio}};
}  // namespace orig

namespace modbc {
using enum TpcnDeterminacaoBaseIcms;
// Here too the empty text is a member, dbiNenhum, kept after the real codes 0 to 3.
constexpr ParCodigo<TpcnDeterminacaoBaseIcms> k[] = {
    {"0", dbiMargemValorAgregado}, {"1", dbiPauta}, {"2", dbiPrecoTabelado}, {"3", dbiValorOperacao}, {"", dbiNenhum}};
}  // namespace modbc

namespace modbcst {
using enum TpcnDeterminacaoBaseIcmsST;
// The numbering is not that of the plain ICMS base: "0" is dbisPrecoTabelado here but
// dbiMargemValorAgregado there, and the added value margin is "4" here. The two tables can't stand
// in for each other, and this one has no pair for the empty text.
constexpr ParCodigo<TpcnDeterminacaoBaseIcmsST> k[] = {
    {"0", dbisPrecoTabelado}, {"1", dbisListaNegativa},       {"2", dbisListaPositiva},   {"3", dbisListaNeutra},
    {"4", dbisMargemValorAgregado}, {"5", dbisPauta},         {"6", dbisValordaOperacao}};
}  // namespace modbcst

namespace motdes {
using enum TpcnMotivoDesoneracaoICMS;
// The codes jump from 12 to 16 and then to 90, so member and code are tied by pair and not by
// counting. There is no leading zero: mdiTaxi is "1".
constexpr ParCodigo<TpcnMotivoDesoneracaoICMS> k[] = {
    {"1", mdiTaxi},                  {"2", mdiDeficienteFisico},     {"3", mdiProdutorAgropecuario},
    {"4", mdiFrotistaLocadora},      {"5", mdiDiplomaticoConsular},  {"6", mdiAmazoniaLivreComercio},
    {"7", mdiSuframa},               {"8", mdiVendaOrgaosPublicos},  {"9", mdiOutros},
    {"10", mdiDeficienteCondutor},   {"11", mdiDeficienteNaoCondutor}, {"12", mdiOrgaoFomento},
    {"16", mdiOlimpiadaRio2016},     {"90", mdiSolicitadoFisco}};
}  // namespace motdes

namespace ipi {
using enum TpcnCstIpi;
// Not in numeric order: 00, 49, 50 and 99 come before 01. Each code appears once, so the order
// does not change what a listed code reads as.
constexpr ParCodigo<TpcnCstIpi> k[] = {
    {"00", ipi00}, {"49", ipi49}, {"50", ipi50}, {"99", ipi99}, {"01", ipi01}, {"02", ipi02}, {"03", ipi03},
    {"04", ipi04}, {"05", ipi05}, {"51", ipi51}, {"52", ipi52}, {"53", ipi53}, {"54", ipi54}, {"55", ipi55}};
}  // namespace ipi

namespace pis {
using enum TpcnCstPis;
// 33 codes with gaps, such as 09 to 49 and 75 to 98, always two digits long: pis01 is "01".
constexpr ParCodigo<TpcnCstPis> k[] = {
    {"01", pis01}, {"02", pis02}, {"03", pis03}, {"04", pis04}, {"05", pis05}, {"06", pis06}, {"07", pis07},
    {"08", pis08}, {"09", pis09}, {"49", pis49}, {"50", pis50}, {"51", pis51}, {"52", pis52}, {"53", pis53},
    {"54", pis54}, {"55", pis55}, {"56", pis56}, {"60", pis60}, {"61", pis61}, {"62", pis62}, {"63", pis63},
    {"64", pis64}, {"65", pis65}, {"66", pis66}, {"67", pis67}, {"70", pis70}, {"71", pis71}, {"72", pis72},
    {"73", pis73}, {"74", pis74}, {"75", pis75}, {"98", pis98}, {"99", pis99}};
}  // namespace pis

namespace cofins {
using enum TpcnCstCofins;
// The same 33 codes as for PIS, under an enumeration of its own, so the compiler keeps the two
// taxes from being mixed. A code added for both needs a pair in each table.
constexpr ParCodigo<TpcnCstCofins> k[] = {
    {"01", cof01}, {"02", cof02}, {"03", cof03}, {"04", cof04}, {"05", cof05}, {"06", cof06}, {"07", cof07},
    {"08", cof08}, {"09", cof09}, {"49", cof49}, {"50", cof50}, {"51", cof51}, {"52", cof52}, {"53", cof53},
    {"54", cof54}, {"55", cof55}, {"56", cof56}, {"60", cof60}, {"61", cof61}, {"62", cof62}, {"63", cof63},
    {"64", cof64}, {"65", cof65}, {"66", cof66}, {"67", cof67}, {"70", cof70}, {"71", cof71}, {"72", cof72},
    {"73", cof73}, {"74", cof74}, {"75", cof75}, {"98", cof98}, {"99", cof99}};
}  // namespace cofins

namespace indtot {
using enum TpcnIndicadorTotal;
// The second member comes first: an unlisted text does not add to the total.
constexpr ParCodigo<TpcnIndicadorTotal> k[] = {{"0", itNaoSomaTotalNFe}, {"1", itSomaTotalNFe}};
}  // namespace indtot

namespace sittrib {
using enum TpcnISSQNcSitTrib;
// Capital letters instead of numbers; a small "n" has no pair. The empty text is the member for no
// situation given.
constexpr ParCodigo<TpcnISSQNcSitTrib> k[] = {{"", ISSQNcSitTribVazio},
                                              {"N", ISSQNcSitTribNORMAL},
                                              {"R", ISSQNcSitTribRETIDA},
                                              {"S", ISSQNcSitTribSUBSTITUTA},
                                              {"I", ISSQNcSitTribISENTA}};
}  // namespace sittrib

namespace regtrib {
using enum TpcnRegTribISSQN;
// The last member comes first: an unlisted text reads as no special regime.
constexpr ParCodigo<TpcnRegTribISSQN> k[] = {
    {"0", RTISSNenhum},      {"1", RTISSMicroempresaMunicipal}, {"2", RTISSEstimativa},
    {"3", RTISSSociedadeProfissionais}, {"4", RTISSCooperativa}, {"5", RTISSMEI},
    {"6", RTISSMEEPP}};
}  // namespace regtrib

namespace indiss {
using enum TpcnindISS;
// Starts at 1 and runs to 7; neither "0" nor the empty text is listed.
constexpr ParCodigo<TpcnindISS> k[] = {
    {"1", iiExigivel},  {"2", iiNaoIncidencia}, {"3", iiIsencao}, {"4", iiExportacao}, {"5", iiImunidade},
    {"6", iiExigSuspDecisaoJudicial}, {"7", iiExigSuspProcessoAdm}};
}  // namespace indiss

namespace incentivo {
using enum TpcnindIncentivo;
// The negative is "2" here, not "0" as in the indicator of the total, so these two must not share
// a table.
constexpr ParCodigo<TpcnindIncentivo> k[] = {{"1", iiSim}, {"2", iiNao}};
}  // namespace incentivo

namespace somapis {
using enum TIndSomaPISST;
// Three states: not given, does not compose and composes. Empty and "0" are kept apart, so writing
// the value back does not turn one into the other.
constexpr ParCodigo<TIndSomaPISST> k[] = {{"", ispNenhum}, {"0", ispPISSTNaoCompoe}, {"1", ispPISSTCompoe}};
}  // namespace somapis

namespace somacofins {
using enum TIndSomaCOFINSST;
// Mirrors the PIS table, member for member, with its own type.
constexpr ParCodigo<TIndSomaCOFINSST> k[] = {{"", iscNenhum}, {"0", iscCOFINSSTNaoCompoe}, {"1", iscCOFINSSTCompoe}};
}  // namespace somacofins

}  // namespace

// Writes from the second column, so the internal marks never come out: cstPart10 gives "10", where
// the reading table would give "10part".
QString CSTICMSToStr(TpcnCSTIcms t) { return EnumeradoToStr(t, cst::escrita); }
// Reads from the first column, so a round trip can lose a special member: cstRep41 is written
// "41", and "41" reads as cst41. Only the marked texts, such as "41rep", or "91" for
// cstICMSOutraUF, reach the special ones.
TpcnCSTIcms StrToCSTICMS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, cst::k); }
// Gives the group's number and not the CST: cst00 gives "02", and cstPart10 and cstPart90 both
// give "10a".
QString CSTICMSToStrTagPos(TpcnCSTIcms t) { return EnumeradoToStr(t, cst::tagPos); }
QString CSOSNIcmsToStr(TpcnCSOSNIcms t) { return EnumeradoToStr(t, csosn::k); }
TpcnCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s) { return StrToEnumerado(ok, s, csosn::k); }
// Takes the group by ordinal: csosn300 is ordinal 7 and gives "102". This is the code of the
// group, which may differ from the member's own code, "300".
QString CSOSNToStrTagPos(TpcnCSOSNIcms t) { return EnumeradoToStr2(t, csosn::grupo); }
// The companion of the group code, by the same ordinal: csosn300 gives "10d".
QString CSOSNToStrID(TpcnCSOSNIcms t) { return EnumeradoToStr2(t, csosn::item); }
// crtRegimeNormal stands in two pairs, and it is the later one, "3", that is written.
QString CRTToStr(TpcnCRT t) { return EnumeradoToStr(t, crt::k); }
// Both "" and "3" give crtRegimeNormal, so after reading, a missing regime can't be told from a
// stated one.
TpcnCRT StrToCRT(bool& ok, const QString& s) { return StrToEnumerado(ok, s, crt::k); }
QString OrigToStr(TpcnOrigemMercadoria t) { return EnumeradoToStr(t, orig::k); }
// An empty text gives oeVazio, which is written back as empty.
TpcnOrigemMercadoria StrToOrig(bool& ok, const QString& s) { return StrToEnumerado(ok, s, orig::k); }
QString modBCToStr(TpcnDeterminacaoBaseIcms t) { return EnumeradoToStr(t, modbc::k); }
TpcnDeterminacaoBaseIcms StrTomodBC(bool& ok, const QString& s) { return StrToEnumerado(ok, s, modbc::k); }
QString modBCSTToStr(TpcnDeterminacaoBaseIcmsST t) { return EnumeradoToStr(t, modbcst::k); }
// Must be used for the substitution base only: "4" is a listed code here and is not in the table
// for the plain base.
TpcnDeterminacaoBaseIcmsST StrTomodBCST(bool& ok, const QString& s) { return StrToEnumerado(ok, s, modbcst::k); }
QString motDesICMSToStr(TpcnMotivoDesoneracaoICMS t) { return EnumeradoToStr(t, motdes::k); }
TpcnMotivoDesoneracaoICMS StrTomotDesICMS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, motdes::k); }
QString CSTIPIToStr(TpcnCstIpi t) { return EnumeradoToStr(t, ipi::k); }
TpcnCstIpi StrToCSTIPI(bool& ok, const QString& s) { return StrToEnumerado(ok, s, ipi::k); }
QString CSTPISToStr(TpcnCstPis t) { return EnumeradoToStr(t, pis::k); }
TpcnCstPis StrToCSTPIS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, pis::k); }
QString CSTCOFINSToStr(TpcnCstCofins t) { return EnumeradoToStr(t, cofins::k); }
TpcnCstCofins StrToCSTCOFINS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, cofins::k); }
QString indTotToStr(TpcnIndicadorTotal t) { return EnumeradoToStr(t, indtot::k); }
// "1" is the only text that gives itSomaTotalNFe.
TpcnIndicadorTotal StrToindTot(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indtot::k); }
QString ISSQNcSitTribToStr(TpcnISSQNcSitTrib t) { return EnumeradoToStr(t, sittrib::k); }
TpcnISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s) { return StrToEnumerado(ok, s, sittrib::k); }
QString RegTribISSQNToStr(TpcnRegTribISSQN t) { return EnumeradoToStr(t, regtrib::k); }
// "0" gives RTISSNenhum, the same member the table keeps for unlisted texts.
TpcnRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s) { return StrToEnumerado(ok, s, regtrib::k); }
QString indISSToStr(TpcnindISS t) { return EnumeradoToStr(t, indiss::k); }
TpcnindISS StrToindISS(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indiss::k); }
QString indIncentivoToStr(TpcnindIncentivo t) { return EnumeradoToStr(t, incentivo::k); }
TpcnindIncentivo StrToindIncentivo(bool& ok, const QString& s) { return StrToEnumerado(ok, s, incentivo::k); }
QString indSomaPISSTToStr(TIndSomaPISST t) { return EnumeradoToStr(t, somapis::k); }
// "0" gives ispPISSTNaoCompoe and the empty text gives ispNenhum, so a caller that cares only
// about composing should test for ispPISSTCompoe.
TIndSomaPISST StrToindSomaPISST(bool& ok, const QString& s) { return StrToEnumerado(ok, s, somapis::k); }
QString indSomaCOFINSSTToStr(TIndSomaCOFINSST t) { return EnumeradoToStr(t, somacofins::k); }
TIndSomaCOFINSST StrToindSomaCOFINSST(bool& ok, const QString& s) { return StrToEnumerado(ok, s, somacofins::k); }

}  // namespace lumarquete
