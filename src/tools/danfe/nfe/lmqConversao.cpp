// The generic walks' helpers, the state codes and the identification and
// party codes of the documents. Each table lists its pairs in the order the
// walks depend on: its first pair is the fallback of an unlisted text.

#include "tools/danfe/nfe/lmqConversao.h"

namespace lumarquete {

namespace {
// Only A to Z are shifted. Any other unit is cast to char, which drops its high bits: U+0141 would
// become 0x41, the letter A. The caller therefore has to rule out values from 0x80 up before
// relying on the result.
constexpr char minuscula(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char>(c - u'A' + u'a') : static_cast<char>(c);
}
}  // namespace

// The walk is driven by b, which must be a non-null, zero-terminated text. It compares one UTF-16
// unit of a with one byte of b at each step and stops at the first difference.
bool IgualSemCaixaAscii(const QString& a, const char* b) {
    qsizetype i = 0;
    for (; b[i] != '\0'; ++i) {
        // Keeps at() within bounds when a is the shorter text: "10" against "10part" ends here at
        // i = 2.
        if (i >= a.size()) return false;
        const char16_t x = a.at(i).unicode();
        // Plain char may be signed, so without this cast a byte above 0x7F could turn negative and
        // slip past the 0x80 test below.
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // Only ASCII letters fold; anything past ASCII must match as it is.
        if (x >= 0x80 || y >= 0x80 || minuscula(x) != minuscula(y)) return false;
    }
    // b has ended, so a must end too; "10part" against "10" stops with i = 2 and size 6, which is
    // no match.
    return i == a.size();
}

// The loop detaches the copy from the shared data, so s stays as it was. The length never changes,
// as each letter is replaced in place.
QString MaiusculasAscii(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return r;
}

// The position is the link to DFeUFCodigo: index 24 holds "SP" here and 35 there. Adding or moving
// an entry in one array alone would shift the pairing of the states after it.
const char* const DFeUF[27] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                               "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                               "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
const int DFeUFCodigo[27] = {12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15,
                             25, 41, 26, 22, 33, 24, 43, 11, 14, 42, 35, 28, 17};

// Linear search of the codes, then the abbreviation at the same index. 35 is found at index 24 and
// gives "SP"; 90 and 91 are not in the table and find nothing.
QString CUFtoUF(int CUF) {
    for (int i = 0; i < 27; ++i)
        if (DFeUFCodigo[i] == CUF) return QString::fromLatin1(DFeUF[i]);
    return {};
}

namespace {

namespace indpag {
using enum TpcnIndicadorPagamento;
// Each table is called k, so each needs a namespace of its own. A text such as "7" matches no pair
// and yields ipVista, a normal member, so only ok tells it from a real "0".
constexpr ParCodigo<TpcnIndicadorPagamento> k[] = {{"0", ipVista}, {"1", ipPrazo}, {"2", ipOutras}, {"", ipNenhum}};
}  // namespace indpag

namespace tpimp {
using enum TpcnTipoImpressao;
constexpr ParCodigo<TpcnTipoImpressao> k[] = {{"0", tiSemGeracao},   {"1", tiRetrato}, {"2", tiPaisagem},
                                              {"3", tiSimplificado}, {"4", tiNFCe},    {"5", tiMsgEletronica}};
}  // namespace tpimp

namespace tpemis {
using enum TpcnTipoEmissao;
// The codes start at 1 but the ordinals at 0: teNormal is stored as 0 and written as "1". Casting
// between digit and member would be off by one.
constexpr ParCodigo<TpcnTipoEmissao> k[] = {{"1", teNormal}, {"2", teContingencia}, {"3", teSCAN},
                                            {"4", teDPEC},   {"5", teFSDA},         {"6", teSVCAN},
                                            {"7", teSVCRS},  {"8", teSVCSP},        {"9", teOffLine}};
}  // namespace tpemis

namespace tpamb {
using enum TpcnTipoAmbiente;
// An unlisted text comes back as taProducao, so a caller that ignores ok would take a bad value
// for production.
constexpr ParCodigo<TpcnTipoAmbiente> k[] = {{"1", taProducao}, {"2", taHomologacao}};
}  // namespace tpamb

namespace procemi {
using enum TpcnProcessoEmissao;
constexpr ParCodigo<TpcnProcessoEmissao> k[] = {{"0", peAplicativoContribuinte},
                                                {"1", peAvulsaFisco},
                                                {"2", peAvulsaContribuinte},
                                                {"3", peContribuinteAplicativoFisco}};
}  // namespace procemi

namespace tpnf {
using enum TpcnTipoNFe;
constexpr ParCodigo<TpcnTipoNFe> k[] = {{"0", tnEntrada}, {"1", tnSaida}};
}  // namespace tpnf

namespace iddest {
using enum TpcnDestinoOperacao;
constexpr ParCodigo<TpcnDestinoOperacao> k[] = {{"1", doInterna}, {"2", doInterestadual}, {"3", doExterior}};
}  // namespace iddest

namespace indfinal {
using enum TpcnConsumidorFinal;
constexpr ParCodigo<TpcnConsumidorFinal> k[] = {{"0", cfNao}, {"1", cfConsumidorFinal}};
}  // namespace indfinal

namespace indpres {
using enum TpcnPresencaComprador;
// The codes jump from 5 to 9: pcOutros has ordinal 6 but is written "9", while "6" is unlisted and
// gives pcNao with ok false.
constexpr ParCodigo<TpcnPresencaComprador> k[] = {
    {"0", pcNao},           {"1", pcPresencial},       {"2", pcInternet},
    {"3", pcTeleatendimento}, {"4", pcEntregaDomicilio}, {"5", pcPresencialForaEstabelecimento},
    {"9", pcOutros}};
}  // namespace indpres

namespace indiedest {
using enum TpcnindIEDest;
constexpr ParCodigo<TpcnindIEDest> k[] = {{"1", inContribuinte}, {"2", inIsento}, {"9", inNaoContribuinte}};
}  // namespace indiedest

}  // namespace

QString IndpagToStr(TpcnIndicadorPagamento t) { return EnumeradoToStr(t, indpag::k); }
// ok is reset on each call, so a caller reading several fields must test it after each one; a
// later success hides an earlier failure.
TpcnIndicadorPagamento StrToIndpag(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indpag::k); }
QString TpImpToStr(TpcnTipoImpressao t) { return EnumeradoToStr(t, tpimp::k); }
TpcnTipoImpressao StrToTpImp(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpimp::k); }
QString TpEmisToStr(TpcnTipoEmissao t) { return EnumeradoToStr(t, tpemis::k); }
TpcnTipoEmissao StrToTpEmis(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpemis::k); }
QString TpAmbToStr(TpcnTipoAmbiente t) { return EnumeradoToStr(t, tpamb::k); }
TpcnTipoAmbiente StrToTpAmb(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpamb::k); }
QString procEmiToStr(TpcnProcessoEmissao t) { return EnumeradoToStr(t, procemi::k); }
TpcnProcessoEmissao StrToprocEmi(bool& ok, const QString& s) { return StrToEnumerado(ok, s, procemi::k); }
QString tpNFToStr(TpcnTipoNFe t) { return EnumeradoToStr(t, tpnf::k); }
TpcnTipoNFe StrToTpNF(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpnf::k); }
QString DestinoOperacaoToStr(TpcnDestinoOperacao t) { return EnumeradoToStr(t, iddest::k); }
TpcnDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s) { return StrToEnumerado(ok, s, iddest::k); }
QString ConsumidorFinalToStr(TpcnConsumidorFinal t) { return EnumeradoToStr(t, indfinal::k); }
TpcnConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indfinal::k); }
QString PresencaCompradorToStr(TpcnPresencaComprador t) { return EnumeradoToStr(t, indpres::k); }
TpcnPresencaComprador StrToPresencaComprador(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indpres::k); }
QString indIEDestToStr(TpcnindIEDest t) { return EnumeradoToStr(t, indiedest::k); }
TpcnindIEDest StrToindIEDest(bool& ok, const QString& s) { return StrToEnumerado(ok, s, indiedest::k); }

}  // namespace lumarquete
