// The NF-e's own code texts and the descriptions the DANFE prints. The
// descriptions by member are per-member arrays; the vehicle descriptions of
// numeric codes are (value, text) tables with a fallback built from the code.

#include "tools/danfe/nfe/lmqConversaoNFe.h"

#include <iterator>

namespace lumarquete {

namespace {

namespace finnfe {
using enum TpcnFinalidadeNFe;
constexpr ParCodigo<TpcnFinalidadeNFe> k[] = {{"1", fnNormal}, {"2", fnComplementar}, {"3", fnAjuste}, {"4", fnDevolucao}};
}  // namespace finnfe

namespace modelo {
using enum TpcnModeloDF;
constexpr ParCodigo<TpcnModeloDF> k[] = {{"55", moNFe}, {"65", moNFCe}};
constexpr const char* prefixo[] = {"NFe", "NFCe"};
static_assert(std::size(prefixo) == static_cast<std::size_t>(moNFCe) + 1);
}  // namespace modelo

namespace versao {
using enum TpcnVersaoDF;
constexpr ParCodigo<TpcnVersaoDF> k[] = {{"2.00", ve200}, {"3.00", ve300}, {"3.10", ve310}, {"4.00", ve400}};
constexpr double numero[] = {2.0, 3.0, 3.1, 4.0};
static_assert(std::size(numero) == static_cast<std::size_t>(ve400) + 1);
}  // namespace versao

namespace versaoqr {
using enum TpcnVersaoQrCode;
constexpr ParCodigo<TpcnVersaoQrCode> k[] = {{"0", veqr000}, {"1", veqr100}, {"2", veqr200}};
constexpr double numero[] = {0, 1, 2};
static_assert(std::size(numero) == static_cast<std::size_t>(veqr200) + 1);
}  // namespace versaoqr

namespace tpop {
using enum TpcnTipoOperacao;
constexpr ParCodigo<TpcnTipoOperacao> k[] = {
    {"1", toVendaConcessionaria}, {"2", toFaturamentoDireto}, {"3", toVendaDireta}, {"0", toOutros}};
constexpr const char* descricao[] = {"1-VENDA CONCESSIONÁRIA", "2-FAT. DIRETO CONS. FINAL", "3-VENDA DIRETA",
                                     "0-OUTROS"};
static_assert(std::size(descricao) == static_cast<std::size_t>(toOutros) + 1);
}  // namespace tpop

namespace condveic {
using enum TpcnCondicaoVeiculo;
constexpr ParCodigo<TpcnCondicaoVeiculo> k[] = {{"1", cvAcabado}, {"2", cvInacabado}, {"3", cvSemiAcabado}};
constexpr const char* descricao[] = {"1-ACABADO", "2-INACABADO", "3-SEMI-ACABADO"};
static_assert(std::size(descricao) == static_cast<std::size_t>(cvSemiAcabado) + 1);
}  // namespace condveic

namespace arma {
using enum TpcnTipoArma;
constexpr ParCodigo<TpcnTipoArma> k[] = {{"0", taUsoPermitido}, {"1", taUsoRestrito}};
constexpr const char* descricao[] = {"0-USO PERMITIDO", "1-USO RESTRITO"};
static_assert(std::size(descricao) == static_cast<std::size_t>(taUsoRestrito) + 1);
}  // namespace arma

namespace escala {
using enum TpcnIndEscala;
constexpr ParCodigo<TpcnIndEscala> k[] = {{"S", ieRelevante}, {"N", ieNaoRelevante}, {"", ieNenhum}};
}  // namespace escala

namespace frete {
using enum TpcnModalidadeFrete;
constexpr ParCodigo<TpcnModalidadeFrete> k[] = {{"0", mfContaEmitente},    {"1", mfContaDestinatario},
                                                {"2", mfContaTerceiros},   {"3", mfProprioRemetente},
                                                {"4", mfProprioDestinatario}, {"9", mfSemFrete}};
// Layouts 2.00 to 3.10, and 4.00.
constexpr const char* descricaoAte310[] = {"0 - EMITENTE", "1 - DEST/REM",  "2 - TERCEIROS",
                                           "3 - PROP/REMT", "4 - PROP/DEST", "9 - SEM FRETE"};
constexpr const char* descricao400[] = {"0 - REMETENTE", "1 - DESTINATARIO", "2 - TERCEIROS",
                                        "3 - PROP/REMT", "4 - PROP/DEST",    "9 - SEM FRETE"};
static_assert(std::size(descricaoAte310) == static_cast<std::size_t>(mfSemFrete) + 1);
static_assert(std::size(descricao400) == static_cast<std::size_t>(mfSemFrete) + 1);
}  // namespace frete

namespace autorizacao {
using enum TAutorizacao;
constexpr ParCodigo<TAutorizacao> k[] = {{"0", taNaoPermite}, {"1", taPermite}};
}  // namespace autorizacao

namespace intermed {
using enum TindIntermed;
constexpr ParCodigo<TindIntermed> k[] = {
    {"", iiSemOperacao}, {"0", iiOperacaoSemIntermediador}, {"1", iiOperacaoComIntermediador}};
}  // namespace intermed

// Vehicle codes held as numbers or texts.
struct Descricao {
    int valor;
    const char* texto;
};

constexpr Descricao kRestricao[] = {{0, "0-NÃO HÁ"},
                                    {1, "1-ALIENAÇÃO FIDUCIÁRIA"},
                                    {2, "2-RESERVA DE DOMICÍLIO"},
                                    {3, "3-RESERVA DE DOMÍNIO"},
                                    {4, "4-PENHOR DE VEÍCULOS"},
                                    {9, "9-OUTRAS"}};
constexpr Descricao kCor[] = {{1, "01-AMARELO"},  {2, "02-AZUL"},     {3, "03-BEGE"},      {4, "04-BRANCA"},
                              {5, "05-CINZA"},    {6, "06-DOURADA"},  {7, "07-GRENÁ"},     {8, "08-LARANJA"},
                              {9, "09-MARROM"},   {10, "10-PRATA"},   {11, "11-PRETA"},    {12, "12-ROSA"},
                              {13, "13-ROXA"},    {14, "14-VERDE"},   {15, "15-VERMELHA"}, {16, "16-FANTASIA"}};
constexpr Descricao kEspecie[] = {{1, "01-PASSAGEIRO"}, {2, "02-CARGA"},    {3, "03-MISTO"},  {4, "04-CORRIDA"},
                                  {5, "05-TRAÇÃO"},     {6, "06-ESPECIAL"}, {7, "07-COLEÇÃO"}};
constexpr Descricao kTipo[] = {
    {1, "01-BICICLETA"},     {2, "02-CICLOMOTOR"},         {3, "03-MOTONETA"},         {4, "04-MOTOCICLETA"},
    {5, "05-TRICICLO"},      {6, "06-AUTOMÓVEL"},          {7, "07-MICROONIBUS"},      {8, "08-ONIBUS"},
    {9, "09-BONDE"},         {10, "10-REBOQUE"},           {11, "11-SEMI-REBOQUE"},    {12, "12-CHARRETE"},
    {13, "13-CAMIONETA"},    {14, "14-CAMINHÃO"},          {15, "15-CARROÇA"},         {16, "16-CARRO DE MÃO"},
    {17, "17-CAMINHÃO TRATOR"}, {18, "18-TRATOR DE RODAS"}, {19, "19-TRATOR DE ESTEIRAS"}, {20, "20-TRATOR MISTO"},
    {21, "21-QUADRICICLO"},  {22, "22-CHASSI/PLATAFORMA"}, {23, "23-CAMINHONETE"},     {24, "24-SIDE-CAR"},
    {25, "25-UTILITÁRIO"},   {26, "26-MOTOR-CASA"}};
constexpr Descricao kCombustivel[] = {
    {1, "01-ÁLCOOL"},              {2, "02-GASOLINA"},     {3, "03-DIESEL"},
    {4, "04-GASOGÊNIO"},           {5, "05-GÁS METANO"},   {6, "06-ELETRICO/F INTERNA"},
    {7, "07-ELETRICO/F EXTERNA"},  {8, "08-GASOLINA/GNC"}, {9, "09-ÁLCOOL/GNC"},
    {10, "10-DIESEL / GNC"},       {11, "11-VIDE CAMPO OBSERVAÇÃO"}, {12, "12-ÁLCOOL/GNV"},
    {13, "13-GASOLINA/GNV"},       {14, "14-DIESEL/GNV"},  {15, "15-GÁS NATURAL VEICULAR"},
    {16, "16-ÁLCOOL/GASOLINA"},    {17, "17-GASOLINA/ÁLCOOL/GNV"}, {18, "18-GASOLINA/ELÉTRICO"}};

// The text of `valor`, or the fallback `resto` put directly after `valorTexto`.
template <std::size_t N>
QString descreve(const Descricao (&tabela)[N], int valor, const QString& valorTexto, const char* resto) {
    for (const Descricao& d : tabela)
        if (d.valor == valor) return QString::fromUtf8(d.texto);
    return valorTexto + QString::fromUtf8(resto);
}

// A code held as a text, as a whole number; a text that is none counts as 0.
int inteiroDoCodigo(const QString& s) {
    bool ok = false;
    const int v = s.toInt(&ok, 10);
    return ok ? v : 0;
}

constexpr const char* kNaoDefinido = "NÃO DEFINIDO";
constexpr const char* kNaoDefinida = "NÃO DEFINIDA";

}  // namespace

QString FinNFeToStr(TpcnFinalidadeNFe t) { return EnumeradoToStr(t, finnfe::k); }
TpcnFinalidadeNFe StrToFinNFe(bool& ok, const QString& s) { return StrToEnumerado(ok, s, finnfe::k); }
QString ModeloDFToStr(TpcnModeloDF t) { return EnumeradoToStr(t, modelo::k); }
TpcnModeloDF StrToModeloDF(bool& ok, const QString& s) { return StrToEnumerado(ok, s, modelo::k); }
QString ModeloDFToPrefixo(TpcnModeloDF t) { return EnumeradoToStr2(t, modelo::prefixo); }
QString VersaoDFToStr(TpcnVersaoDF t) { return EnumeradoToStr(t, versao::k); }

TpcnVersaoDF DblToVersaoDF(bool& ok, double d) {
    ok = true;
    if (d < 3.0) return TpcnVersaoDF::ve200;
    if (d < 3.1) return TpcnVersaoDF::ve300;
    if (d < 4.0) return TpcnVersaoDF::ve310;
    return TpcnVersaoDF::ve400;
}

double VersaoDFToDbl(TpcnVersaoDF t) {
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(versao::numero) ? versao::numero[i] : 0.0;
}
QString VersaoQrCodeToStr(TpcnVersaoQrCode t) { return EnumeradoToStr(t, versaoqr::k); }
double VersaoQrCodeToDbl(TpcnVersaoQrCode t) {
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(versaoqr::numero) ? versaoqr::numero[i] : 0.0;
}
QString tpOPToStr(TpcnTipoOperacao t) { return EnumeradoToStr(t, tpop::k); }
TpcnTipoOperacao StrTotpOP(bool& ok, const QString& s) { return StrToEnumerado(ok, s, tpop::k); }
QString VeiculosTipoOperStr(TpcnTipoOperacao t) { return EnumeradoToStr2(t, tpop::descricao); }
QString condVeicToStr(TpcnCondicaoVeiculo t) { return EnumeradoToStr(t, condveic::k); }
TpcnCondicaoVeiculo StrTocondVeic(bool& ok, const QString& s) { return StrToEnumerado(ok, s, condveic::k); }
QString VeiculosCondicaoStr(TpcnCondicaoVeiculo t) { return EnumeradoToStr2(t, condveic::descricao); }
QString tpArmaToStr(TpcnTipoArma t) { return EnumeradoToStr(t, arma::k); }
TpcnTipoArma StrTotpArma(bool& ok, const QString& s) { return StrToEnumerado(ok, s, arma::k); }
QString ArmaTipoStr(TpcnTipoArma t) { return EnumeradoToStr2(t, arma::descricao); }
QString IndEscalaToStr(TpcnIndEscala t) { return EnumeradoToStr(t, escala::k); }
TpcnIndEscala StrToIndEscala(bool& ok, const QString& s) { return StrToEnumerado(ok, s, escala::k); }
QString modFreteToStr(TpcnModalidadeFrete t) { return EnumeradoToStr(t, frete::k); }
TpcnModalidadeFrete StrTomodFrete(bool& ok, const QString& s) { return StrToEnumerado(ok, s, frete::k); }
QString modFreteToDesStr(TpcnModalidadeFrete t, TpcnVersaoDF versao) {
    return versao == TpcnVersaoDF::ve400 ? EnumeradoToStr2(t, frete::descricao400)
                                         : EnumeradoToStr2(t, frete::descricaoAte310);
}
QString AutorizacaoToStr(TAutorizacao t) { return EnumeradoToStr(t, autorizacao::k); }
TAutorizacao StrToAutorizacao(bool& ok, const QString& s) { return StrToEnumerado(ok, s, autorizacao::k); }
QString IndIntermedToStr(TindIntermed t) { return EnumeradoToStr(t, intermed::k); }
TindIntermed StrToIndIntermed(bool& ok, const QString& s) { return StrToEnumerado(ok, s, intermed::k); }

QString VeiculosRestricaoStr(int tpRest) {
    return descreve(kRestricao, tpRest, QString::number(tpRest), kNaoDefinido);
}
QString VeiculosCorDENATRANStr(const QString& cCorDENATRAN) {
    return descreve(kCor, inteiroDoCodigo(cCorDENATRAN), cCorDENATRAN, kNaoDefinida);
}
QString VeiculosVinStr(const QString& VIN) {
    if (VIN == QLatin1String("R")) return QStringLiteral("R-REMARCADO");
    if (VIN == QLatin1String("N")) return QStringLiteral("N-NORMAL");
    return QString::fromUtf8(kNaoDefinida);
}
QString VeiculosEspecieStr(int espVeic) {
    return descreve(kEspecie, espVeic, QString::number(espVeic), kNaoDefinida);
}
QString VeiculosTipoStr(int tpVeic) { return descreve(kTipo, tpVeic, QString::number(tpVeic), kNaoDefinido); }
QString VeiculosCombustivelStr(const QString& tpComb) {
    return descreve(kCombustivel, inteiroDoCodigo(tpComb), tpComb, kNaoDefinido);
}

}  // namespace lumarquete
