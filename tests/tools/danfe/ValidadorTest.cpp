// The printed forms of registration numbers: telephone, CPF, CNPJ, CAEPF,
// state registration by state, postal code, plate, cheque and PIS. Each
// expected text is the value laid by hand into its mask.
#include "tools/danfe/nfe/lmqValidador.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace, where QString lives. Moved into the unnamed namespace below, it would not be found,
// and a failed comparison would no longer show its text in quotes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace lumarquete;

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// The mask is filled from its last "*" backwards. With "12345" in "**-**" the 5, 4, 3 and 2 find
// places and the leading 1 is dropped, giving "23-45"; places left over become zeros. The value
// loses its outer blanks but is not reduced to digits: "a.b" keeps its dot and fills three places.
// An empty mask gives an empty text.
TEST(FormatoMascara, ValueLaidFromTheRight) {
    const struct {
        const char* valor;
        const char* mascara;
        const char* esperado;
    } casos[] = {
        {"12345", "***-**", "123-45"}, {"12345", "**-**", "23-45"}, {"", "**-**", "00-00"},
        {"12345", "", ""},             {" 12 ", "(****)", "(0012)"}, {"a.b", "*-***", "0-a.b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarMascaraNumerica(u8(c.valor), u8(c.mascara)), u8(c.esperado)) << c.valor << " " << c.mascara;
}

// Punctuation in the value does not count, only its digits. Length alone does not decide:
// "11932345678" and "08001234567" both have eleven digits, and the leading 0800 selects the other
// mask. Fewer than eight digits are padded, so "12345" becomes "0001-2345", while a value of zeros
// alone gives an empty text even when an area code is passed.
TEST(FormatoFone, MaskChosenByLength) {
    const struct {
        const char* valor;
        const char* ddd;
        const char* esperado;
    } casos[] = {
        {"1132345678", "", "(11)3234-5678"},
        {"(11) 3234-5678", "", "(11)3234-5678"},
        {"11932345678", "", "(11)93234-5678"},
        {"551132345678", "", "+55(11)3234-5678"},
        {"5511932345678", "", "+55(11)93234-5678"},
        // Country code, then zeros in front of the area code.
        {"55011932345678", "", "+55(11)93234-5678"},
        {"08001234567", "", "0800-123-4567"},
        {"32345678", "11", "(11)3234-5678"},
        {"32345678", "", "3234-5678"},
        {"932345678", "", "93234-5678"},
        {"12345", "", "0001-2345"},
        {"000", "", ""},
        {"0", "11", ""},
        {"", "11", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatarFone(u8(c.valor), u8(c.ddd)), u8(c.esperado)) << c.valor;
}

TEST(FormatoDocumentos, FixedLengthForms) {
    const struct {
        // The pointer's type picks the QString overload of FormatarCEP; the qint64 one cannot
        // stand in this table and is called on its own after the loop.
        QString (*f)(const QString&);
        const char* valor;
        const char* esperado;
    } casos[] = {
        {FormatarCPF, "", "000.000.000-00"},
        {FormatarCPF, "1114447773", "011.144.477-73"},
        {FormatarCPF, "111444777359", "111.444.777-35"},
        {FormatarCNPJ, "55773964000164", "55.773.964/0001-64"},
        {FormatarCNPJ, "5.773.964/0001-64", "05.773.964/0001-64"},
        {FormatarCAEPF, "12345678901234", "123.456.789/012-34"},
        {FormatarCNPJouCPF, "55.773.964/0001-64", "55.773.964/0001-64"},
        {FormatarCNPJouCPF, "1234567890123", "123.456.789-01"},
        {FormatarCNPJouCPF, "11144477735", "111.444.777-35"},
        {FormatarCNPJouCPF, "abc", ""},
        {FormatarPlaca, " abc1234 ", "ABC-1234"},
        {FormatarPlaca, "ab", "AB-"},
        {FormatarCheque, "12345", "001234-5"},
        {FormatarPIS, "12345678901", "12.34567.890.1"},
        {FormatarCEP, "1310100", "01310-100"},
        {FormatarCEP, "13160", "13160-000"},
        {FormatarCEP, "123456789", "12345-678"},
        {FormatarCEP, "01310-100", "01310-100"},
        {FormatarCEP, "123", "00123-000"},
        {FormatarCEP, "", "00000-000"},
        {FormatarSUFRAMA, " 1.2 ", " 1.2 "},
    };
    for (const auto& c : casos) EXPECT_EQ(c.f(u8(c.valor)), u8(c.esperado)) << c.valor;
    // A postal code held as a number has lost its leading zero, so 1310100 must be padded to
    // 01310100 before it is split. Zero prints like the empty text.
    EXPECT_EQ(FormatarCEP(qint64(0)), u8("00000-000"));
    EXPECT_EQ(FormatarCEP(qint64(1310100)), u8("01310-100"));
}

TEST(FormatoIE, MaskByState) {
    const struct {
        const char* uf;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"SP", "110042490114", "110.042.490.114"},
        {"sp", "110042490114", "110.042.490.114"},
        {"SP", "P011004243002", "P-01100424.3/002"},
        // A small "p" is no letter of the rural form: twelve "*", the front lost.
        {"SP", "p011004243002", "011.004.243.002"},
        {"PR", "9077361720", "907.73617-20"},
        {"SC", "123456789", "123.456.789"},
        {"SC", "12345678", "012.345.678"},
        {"SC", "", "000.000.000"},
        {"MG", "0623079040081", "062.307.904/0081"},
        {"RS", "0240123456", "024/0123456"},
        {"PE", "032141840", "0321418-40"},
        {"PE", "18100100000049", "18.1.001.0000004-9"},
        {"RN", "200400401", "20.040.040-1"},
        {"RN", "2000400400", "20.0.040.040-0"},
        {"RO", "10100010000001", "1010001000000-1"},
        {"RO", "1010001000000", "001.00000-0"},
        {"TO", "29010227836", "29.01.022783-6"},
        {"TO", "290227836", "29.022.783-6"},
        {"AB", "12.34", "01234"},
        {"", "1-2", "012"},
        {"SP", "isento", "isento"},
        {"PR", " Isento ", " Isento "},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatarIE(u8(c.valor), u8(c.uf)), u8(c.esperado)) << c.uf << " " << c.valor;
}
