// The general routines of the DFe family: states, access-key fields and
// check digit, registration checks, XML text escaping, the compact date-time
// and the state UTC offsets with the daylight-saving seasons. Every expected
// value is worked out by hand (weighted sums written in the comments).
#include "tools/danfe/nfe/lmqAuxiliar.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <ctime>
#include <ostream>
#include <stdexcept>
#include <string>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace lumarquete;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The key of the first corpus note: its check digit 2 comes from the
// weighted sum 966 of its first 43 digits (966 mod 11 = 9, 11 - 9 = 2).
const char* const kChave = "35190755773964000164550020001169151378998522";

// The machine's time zone for the life of the object, then the earlier one.
class ZonaDoSistema {
public:
    // Both members are filled before the body overwrites TZ. The flag is kept beside the value
    // because qgetenv() gives an empty array for an unset variable as well as for an empty one.
    explicit ZonaDoSistema(const char* tz) : tinha_(qEnvironmentVariableIsSet("TZ")), antes_(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    // Objects of this class may be nested: the inner one is destroyed first and puts back the zone
    // set by the outer one, so a block around it limits its effect.
    ~ZonaDoSistema() {
        if (tinha_) qputenv("TZ", antes_);
        else qunsetenv("TZ");
        tzset();
    }

private:
    bool tinha_;
    QByteArray antes_;
};

// The process-wide time-zone setting is put back after each test.
class TimeZoneTest : public ::testing::Test {
protected:
    // Assign() takes a pointer and copies the shared settings into the fixture's own object.
    // TearDown() runs even after a fatal assertion, so a failed test does not hand its mode or
    // offset on to the next one.
    void SetUp() override { salvo_.Assign(&TimeZoneConf()); }
    void TearDown() override { TimeZoneConf().Assign(&salvo_); }
    TTimeZoneConf salvo_;
};

}  // namespace

TEST(AuxiliarEstados, CodesAndAbbreviationsBothWays) {
    const struct {
        int codigo;
        const char* uf;
    } paraUF[] = {{35, "SP"}, {12, "AC"}, {17, "TO"}, {53, "DF"}, {90, "DF"}, {91, "DF"}, {99, ""}, {0, ""}, {-35, ""}};
    for (const auto& c : paraUF) EXPECT_EQ(CodigoParaUF(c.codigo), u8(c.uf)) << c.codigo;

    const struct {
        const char* uf;
        int codigo;
    } paraCodigo[] = {{"SP", 35}, {"RS", 43}, {"TO", 17}, {"sp", 0}, {"EX", 0}, {"", 0}, {"S", 0}, {"AC.AL", 0}};
    for (const auto& c : paraCodigo) EXPECT_EQ(UFparaCodigo(u8(c.uf)), c.codigo) << c.uf;

    // EX passes here while UFparaCodigo() gives 0 for it, so a code of 0 does not mean that the
    // abbreviation is invalid.
    EXPECT_TRUE(ValidarUF(u8("EX")));
    EXPECT_FALSE(ValidarUF(u8("XX")));
    EXPECT_FALSE(ValidarUF(u8("")));
    EXPECT_TRUE(ValidarCodigoUF(91));
    EXPECT_FALSE(ValidarCodigoUF(92));
}

TEST(AuxiliarTextos, ZeroPaddingAndCompactDateTime) {
    // The width both pads and cuts. 12345 in three places keeps its last three characters, "345";
    // the sign counts as a character, so -5 becomes "0-5"; and width 0 leaves nothing.
    EXPECT_EQ(IntToStrZero(7, 3), u8("007"));
    EXPECT_EQ(IntToStrZero(12345, 3), u8("345"));
    EXPECT_EQ(IntToStrZero(-5, 3), u8("0-5"));
    EXPECT_EQ(IntToStrZero(0, 0), u8(""));
    EXPECT_EQ(DateTimeTodh(QDateTime(QDate(2021, 3, 5), QTime(8, 7, 6, 900))), u8("2021-03-05T08:07:06"));
    EXPECT_EQ(DateTimeTodh(QDateTime(QDate(999, 12, 31), QTime(23, 59, 59))), u8("0999-12-31T23:59:59"));
    EXPECT_EQ(IIf(true, u8("a"), u8("b")), u8("a"));
    EXPECT_EQ(IIf(false, u8("a"), u8("b")), u8("b"));
}

TEST(AuxiliarChave, FieldsOfACorpusKey) {
    // The key splits into 35, 1907, 55773964000164, 55, 002, 000116915, 1, 37899852 and 2: state,
    // year and month, issuer, model, series, number, emission type, code and check digit. Numeric
    // fields lose their leading zeros, so series 002 is 2.
    const QString k = u8(kChave);
    EXPECT_EQ(ExtrairUFChaveAcesso(k), 35);
    EXPECT_EQ(ExtrairModeloChaveAcesso(k), u8("55"));
    EXPECT_EQ(ExtrairSerieChaveAcesso(k), 2);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(k), 1);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(k), 37899852);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(k), u8("55773964000164"));
    EXPECT_EQ(ExtrairCNPJChaveAcesso(k), u8("55773964000164"));
    EXPECT_EQ(ExtrairDigitoChaveAcesso(k), 2);
    EXPECT_EQ(ExtrairDigitoChaveAcesso(u8("abc")), 0);

    // Series 920 of an NF-e is an individual's: the CPF is positions 10-20.
    const QString cpf = u8("35190700011144477735559200001169151378998520");
    EXPECT_EQ(ExtrairSerieChaveAcesso(cpf), 920);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(cpf), u8("11144477735"));
    // The issuer by model and series: individuals' series give the CPF of
    // positions 10-20, every other series the CNPJ of positions 7-20.
    const struct {
        const char* modelo;
        const char* serie;
        const char* emissor;
    } emissores[] = {
        {"65", "910", "11144477735"}, {"65", "969", "11144477735"},   {"65", "909", "00011144477735"},
        {"55", "970", "00011144477735"}, {"58", "920", "11144477735"}, {"58", "919", "00011144477735"},
        {"58", "970", "00011144477735"}, {"57", "950", "00011144477735"},
    };
    for (const auto& e : emissores) {
        // The pieces add up to 6 + 14 + 2 + 3 + 9 + 1 + 8 + 1 = 44 characters. The closing 0 is
        // not worked out for the row, so the extraction has to go by position without checking the
        // digit.
        const QString k = u8("351907") + u8("00011144477735") + u8(e.modelo) + u8(e.serie) + u8("000000001") + u8("1") +
                          u8("12345678") + u8("0");
        EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(k), u8(e.emissor)) << e.modelo << "/" << e.serie;
    }
    // Model 59: series of nine digits, code of six, no emission type.
    const QString sat = u8("35190755773964000164591234567891234567890125");
    // After the 59 come 123456789, 123456, 789012 and the digit 5. Read with the layout of model
    // 55, the same key would give series 123, emission type 4 and code 56789012, so the model has
    // to be looked at first.
    EXPECT_EQ(ExtrairSerieChaveAcesso(sat), 123456789);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(sat), 789012);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(sat), 0);
}

TEST(AuxiliarChave, CheckDigitAndValidation) {
    int digito = -1;
    EXPECT_TRUE(GerarDigito(digito, u8(kChave).left(43)));
    EXPECT_EQ(digito, 2);
    // The digits only are read: separators do not count.
    EXPECT_TRUE(GerarDigito(digito, u8("3519 0755 7739 6400 0164 5500 2000 1169 1513 7899 852")));
    EXPECT_EQ(digito, 2);
    // Preset to -1 to show that a failed call writes the argument too: 42 digits give false and a
    // digit of 0, not the value left from the call before.
    digito = -1;
    EXPECT_FALSE(GerarDigito(digito, u8(kChave).left(42)));
    EXPECT_EQ(digito, 0);
    // All zeros but a last 1: weighted sum 2, remainder 2, digit 9; a 1 in
    // the 42nd place: weight 3, digit 8; remainder 0 or 1 gives 0.
    EXPECT_TRUE(GerarDigito(digito, QString(42, QLatin1Char('0')) + u8("1")));
    EXPECT_EQ(digito, 9);
    EXPECT_TRUE(GerarDigito(digito, QString(41, QLatin1Char('0')) + u8("10")));
    EXPECT_EQ(digito, 8);
    EXPECT_TRUE(GerarDigito(digito, QString(43, QLatin1Char('0'))));
    EXPECT_EQ(digito, 0);

    // The individual issuer's row passes only if the series selects the CPF rule: read as a CNPJ,
    // 00011144477735 has a first sum of 154, remainder 0, and would need a first check digit of 0
    // where it has 3.
    const struct {
        const char* caso;
        QString chave;
        bool valida;
    } casos[] = {
        {"corpus key", u8(kChave), true},
        {"wrong digit", u8(kChave).left(43) + u8("3"), false},
        {"43 digits", u8(kChave).left(43), false},
        {"45 digits", u8(kChave) + u8("0"), false},
        // Each with its own right check digit: state 99 (sum 1002, digit 0),
        // month 13 (sum 946, digit 0), the issuer's CNPJ ending 5 instead
        // of 4 (sum 975, digit 4).
        {"state 99", u8("99190755773964000164550020001169151378998520"), false},
        // An individual issuer (series 920): CPF 11144477735 checked; sum 692,
        // remainder 10, digit 1.
        {"issuer CPF", u8("35190700011144477735559200000000011123456781"), true},
        {"month 13", u8("35191355773964000164550020001169151378998520"), false},
        {"issuer CNPJ with a wrong digit", u8("35190755773964000165550020001169151378998524"), false},
    };
    for (const auto& c : casos) EXPECT_EQ(ValidarChave(c.chave), c.valida) << c.caso;
}

TEST(AuxiliarChave, YearMonthAndNumericCode) {
    EXPECT_TRUE(ValidarAAMM(u8("1907")));
    EXPECT_TRUE(ValidarAAMM(u8("0012")));
    EXPECT_FALSE(ValidarAAMM(u8("1900")));
    EXPECT_FALSE(ValidarAAMM(u8("1913")));
    EXPECT_FALSE(ValidarAAMM(u8("190")));
    EXPECT_FALSE(ValidarAAMM(u8("19a7")));

    // A code is refused when it equals the note's number, is 0, or is a plain pattern such as
    // 12345678 or 99999999. 1234567 is refused too; written in eight places it is the run
    // 01234567.
    const struct {
        qint64 codigo, numero;
        bool valido;
    } casos[] = {{12345678, 1, false}, {123, 123, false}, {123, 124, true}, {0, 5, false},
                 {1234567, 5, false},  {99999999, 1, false}, {37899852, 116915, true}};
    for (const auto& c : casos) EXPECT_EQ(ValidarCodigoDFe(c.codigo, c.numero), c.valido) << c.codigo << "/" << c.numero;
}

TEST(AuxiliarRegistros, CheckDigitRules) {
    // CNPJ 12345678000195: first digit from sum 222 (mod 11 = 2, 11 - 2 = 9),
    // second from 237 (mod 11 = 6, digit 5). CPF 11144477735: sums 162 and
    // 204 (remainders 8 and 6). GTIN 7891000315507: weighted sum 73, digit 7.
    const struct {
        const char* caso;
        // The validators share one signature, so a single table can hold them as function
        // pointers. Repeated digits need a rule of their own: 11111111111 has the sums 54 and 65,
        // both remainder 10 and digit 1, so its check digits agree.
        bool (*f)(const QString&);
        const char* valor;
        bool valido;
    } casos[] = {
        {"cnpj", ValidarCNPJ, "12345678000195", true},
        {"cnpj", ValidarCNPJ, "55773964000164", true},
        {"cnpj second digit", ValidarCNPJ, "12345678000194", false},
        {"cnpj first digit", ValidarCNPJ, "12345678000185", false},
        {"cnpj repeated", ValidarCNPJ, "00000000000000", false},
        {"cnpj 13 digits", ValidarCNPJ, "1234567800019", false},
        {"cnpj punctuated", ValidarCNPJ, "12.345.678/0001-95", false},
        {"cpf", ValidarCPF, "11144477735", true},
        {"cpf second digit", ValidarCPF, "11144477734", false},
        {"cpf repeated", ValidarCPF, "11111111111", false},
        {"cpf or cnpj 11", ValidarCNPJouCPF, "11144477735", true},
        {"cpf or cnpj 14", ValidarCNPJouCPF, "12345678000195", true},
        {"gtin-13", ValidarGTIN, "7891000315507", true},
        {"gtin-13 wrong", ValidarGTIN, "7891000315508", false},
        {"gtin-8", ValidarGTIN, "96385074", true},
        {"gtin-14", ValidarGTIN, "17891000315504", true},
        {"gtin 11 digits", ValidarGTIN, "12345678901", false},
        {"gtin letters", ValidarGTIN, "7891000A15507", false},
    };
    for (const auto& c : casos) EXPECT_EQ(c.f(u8(c.valor)), c.valido) << c.caso << " " << c.valor;
}

TEST(AuxiliarRegistros, MunicipalityAndSuframa) {
    // 3550308: 3 + (5*2 -> 1) + 5 + 0 + 3 + 0 = 12, 10 - 2 = 8.
    const struct {
        // Some codes are accepted against the arithmetic. 2201919 has the sum 2 + 4 + 0 + 2 + 9 +
        // 2 = 19, which asks for the digit 1, yet it passes with 9 while 2201918 does not; 9999999
        // passes though its sum 54 asks for 6.
        int codigo;
        bool valido;
    } municipios[] = {{3550308, true}, {3550307, false}, {5300108, true}, {9999999, true},
                      {2201919, true}, {2201918, false}, {3500008, false}, {1234567, false},
                      {355030, false}, {9950308, false}};
    for (const auto& c : municipios) EXPECT_EQ(ValidarMunicipio(c.codigo), c.valido) << c.codigo;

    // 100000001: sum 9 + 1 = 10, 11 - 10 = 1, the ninth character.
    EXPECT_TRUE(ValidarISUF(u8("100000001")));
    EXPECT_FALSE(ValidarISUF(u8("100000002")));
    EXPECT_FALSE(ValidarISUF(u8("10000000")));
    // Eight characters give false, but a character that is no digit raises std::invalid_argument,
    // so a caller has to be ready for both outcomes.
    EXPECT_THROW(ValidarISUF(u8("1000.00001")), std::invalid_argument);

    EXPECT_TRUE(ValidarMod(1, 3.10));
    EXPECT_FALSE(ValidarMod(2, 3.10));
    EXPECT_TRUE(ValidarMod(2, 4.00));
    EXPECT_FALSE(ValidarMod(4, 4.00));
}

TEST(AuxiliarRegistros, CountryAndServiceLists) {
    // The result has three values: 1 for a listed country, 0 for an unlisted code whose check
    // digit fits and -1 for one whose digit does not. It cannot be used as a bool, since -1
    // converts to true.
    EXPECT_EQ(ValidarCodigoPais(1058), 1);
    EXPECT_EQ(ValidarCodigoPais(132), 1);
    EXPECT_EQ(ValidarCodigoPais(6653), 1);
    // Unlisted: 1*4 + 2*3 + 3*2 = 16, remainder 5, check 6.
    EXPECT_EQ(ValidarCodigoPais(1236), 0);
    EXPECT_EQ(ValidarCodigoPais(1234), -1);
    // Remainder 0 with a fourth digit 0.
    EXPECT_EQ(ValidarCodigoPais(0), 0);
    EXPECT_TRUE(ValidarCListServ(101));
    EXPECT_TRUE(ValidarCListServ(4001));
    EXPECT_FALSE(ValidarCListServ(100));
    EXPECT_FALSE(ValidarCListServ(4002));
}

TEST(AuxiliarTextos, UnescapingXmlText) {
    // Hexadecimal references are read two digits at a time: "&#x4142" gives 41 and 42, "AB", even
    // without a semicolon. One digit alone vanishes, and letters that are not hexadecimal stay as
    // text. The decimal &#65; is left as it is, while &#39; is turned. A CDATA section gives its
    // content without unescaping.
    const struct {
        const char* de;
        const char* para;
    } casos[] = {
        {"A &amp; B", "A & B"},
        {"&#x41;", "A"},
        {"x&#x41;y&#x41;z", "xAyAz"},
        {"&#xZZ;", "ZZ"},
        {"&#x4;", ""},
        {"&#x4142", "AB"},
        {"&#xE9;", "é"},
        {"<![CDATA[a<b]]>", "a<b"},
        {"<![CDATA[&amp;]]>", "&amp;"},
        {"&amp;lt;", "<"},
        {"&quot;&#39;&gt;", "\"'>"},
        {"&#65;", "&#65;"},
        {"  \t a \n", "a"},
    };
    // "&amp;lt;" ends as "<", which means that the &lt; left by turning &amp; is turned as well;
    // text escaped twice comes back in one call.
    for (const auto& c : casos) EXPECT_EQ(ReverterFiltroTextoXML(u8(c.de)), u8(c.para)) << c.de;
}

TEST(AuxiliarTextos, EscapingXmlText) {
    EXPECT_EQ(FiltrarTextoXML(true, u8("  a  <b>  "), false, false, u8(";")), u8("a &lt;b&gt;"));
    EXPECT_EQ(FiltrarTextoXML(false, u8("a  b"), false, false, u8(";")), u8("a  b"));
    // The & of &quot; is not escaped again, so ampersands have to be dealt with before the
    // entities for quotes and brackets are put in.
    EXPECT_EQ(FiltrarTextoXML(false, u8("\"x\" & 'y'"), false, false, u8(";")), u8("&quot;x&quot; &amp; &#39;y&#39;"));
    // Accents off, a tab becomes a blank, a character outside the code page
    // is lost.
    EXPECT_EQ(FiltrarTextoXML(false, u8("Ação\tÉ"), true, false, u8(";")), u8("Acao E"));
    EXPECT_EQ(FiltrarTextoXML(false, u8("aΩb"), false, false, u8(";")), u8("ab"));
    EXPECT_EQ(FiltrarTextoXML(false, u8("Ação"), false, false, u8(";")), u8("Ação"));
    // Line breaks.
    EXPECT_EQ(FiltrarTextoXML(false, u8("a\r\nb\rc\nd"), false, true, u8(";")), u8("a;b;c;d"));
    EXPECT_EQ(FiltrarTextoXML(false, u8("a\r\nb"), false, true, u8("\n")), u8("a\nb"));
    EXPECT_EQ(FiltrarTextoXML(false, u8("a\r\nb"), false, false, u8(";")), u8("a\r\nb"));
}

TEST(AuxiliarTextos, SearchesInTexts) {
    EXPECT_EQ(RetornarPosEx(u8("ab"), u8("xabab"), 1), 2);
    EXPECT_EQ(RetornarPosEx(u8("ab"), u8("xabab"), 3), 4);
    EXPECT_EQ(RetornarPosEx(u8("ab"), u8("xabab"), 5), 0);
    EXPECT_EQ(RetornarPosEx(u8("AB"), u8("xabab"), 1), 0);
    EXPECT_EQ(RetornarPosEx(u8(""), u8("xabab"), 1), 0);
    // An item of the barred list counts when the first text begins with it or has it after a bar:
    // 6101 is found in 61011 but not in x6101. The empty item of "||" matches nothing.
    EXPECT_TRUE(SubStrEmSubStr(u8("x|6101|y"), u8("|5101|6101|")));
    EXPECT_TRUE(SubStrEmSubStr(u8("61011"), u8("|6101|")));
    EXPECT_FALSE(SubStrEmSubStr(u8("x6101"), u8("|6101|")));
    EXPECT_FALSE(SubStrEmSubStr(u8("6101"), u8("||")));
}

TEST(AuxiliarDatas, EasterCarnivalAndSeasons) {
    EXPECT_EQ(GetDataDaPascoa(2012), QDate(2012, 4, 8));
    EXPECT_EQ(GetDataDaPascoa(2019), QDate(2019, 4, 21));
    EXPECT_EQ(GetDataDaPascoa(2021), QDate(2021, 4, 4));
    EXPECT_EQ(GetDataDaPascoa(2016), QDate(2016, 3, 27));
    // Carnival is 47 days before Easter: from 8 April back to 21 February, with the 29 days of
    // February 2012.
    EXPECT_EQ(GetDataDoCarnaval(2012), QDate(2012, 2, 21));
    EXPECT_EQ(GetPrimeiroDomingoDoMes(2018, 11), QDate(2018, 11, 4));
    EXPECT_EQ(GetTerceiroDomingoDoMes(2012, 2), QDate(2012, 2, 19));
    // 19 February 2012 is the carnival Sunday: the season ends a week later.
    EXPECT_EQ(GetFimDoHorarioDeVerao(2012), QDate(2012, 2, 26));
    EXPECT_EQ(GetFimDoHorarioDeVerao(2019), QDate(2019, 2, 17));
    // A year without a season gives 30 December 1899, which is a valid QDate, so QDate::isValid()
    // does not reveal the missing season.
    EXPECT_EQ(GetFimDoHorarioDeVerao(2020), QDate(1899, 12, 30));
    EXPECT_EQ(GetInicioDoHorarioDeVerao(2017), QDate(2017, 10, 15));
    EXPECT_EQ(GetInicioDoHorarioDeVerao(2018), QDate(2018, 11, 4));
    EXPECT_EQ(GetInicioDoHorarioDeVerao(2019), QDate(1899, 12, 30));
    // 25 February 2012 lies after the third Sunday and before the date moved by carnival, so SP is
    // still in its season only because the extra week is counted; BA is outside it.
    const QDateTime dia25(QDate(2012, 2, 25), QTime(12, 0));
    EXPECT_TRUE(IsHorarioDeVerao(u8("SP"), dia25));
    EXPECT_FALSE(IsHorarioDeVerao(u8("BA"), dia25));
}

TEST_F(TimeZoneTest, StateOffsetsWithDaylightSaving) {
    TimeZoneConf().setModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    auto em = [](int a, int m, int d, int h = 0) { return QDateTime(QDate(a, m, d), QTime(h, 0)); };
    const struct {
        // On the closing day of the season, 17 February 2019, midnight still has -02:00 and noon
        // has -03:00. This column also takes the numeric codes 90 and 91, and an empty text gives
        // the offset of SP on that January day.
        const char* uf;
        QDateTime quando;
        const char* offset;
    } casos[] = {
        {"SP", em(2019, 1, 10), "-02:00"},  {"SP", em(2018, 11, 5), "-02:00"},
        {"SP", em(2018, 11, 3), "-03:00"},  {"SP", em(2019, 2, 17, 12), "-03:00"},
        {"SP", em(2019, 2, 17), "-02:00"},  {"SP", em(2019, 10, 1), "-03:00"},
        {"SP", em(2020, 1, 10), "-03:00"},  {"SP", em(2012, 2, 25), "-02:00"},
        {"SP", em(2012, 2, 27), "-03:00"},  {"MT", em(2019, 1, 10), "-03:00"},
        {"MT", em(2019, 7, 10), "-04:00"},  {"AM", em(2019, 1, 10), "-04:00"},
        {"AM", em(2019, 7, 10), "-04:00"},  {"AC", em(2019, 1, 10), "-05:00"},
        {"PE", em(2019, 1, 10), "-03:00"},  {"PE", em(2019, 7, 10), "-03:00"},
        {"EX", em(2019, 1, 10), "-03:00"},  {"91", em(2019, 1, 10), "-02:00"},
        {"90", em(2019, 7, 10), "-03:00"},  {"", em(2019, 1, 10), "-02:00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GetUTC(u8(c.uf), c.quando), u8(c.offset)) << c.uf << " " << c.quando.toString().toStdString();
}

TEST_F(TimeZoneTest, SystemAndManualModes) {
    TTimeZoneConf& conf = TimeZoneConf();
    EXPECT_EQ(&conf, &TimeZoneConf());
    conf.setModoDeteccao(TTimeZoneModoDeteccao::tzSistema);
    // The machine's zone, set here through TZ (POSIX: "UTC+3" is three hours
    // behind UTC).
    ZonaDoSistema zona("UTC+3");
    const QString esperado = u8("-03:00");
    EXPECT_EQ(GetUTCSistema(), esperado);
    // The state is ignored in this mode: AC has -05:00 in the test above but gets the machine's
    // offset here.
    EXPECT_EQ(GetUTC(u8("AC"), QDateTime::currentDateTime()), esperado);
    {
        // A POSIX zone name that holds digits goes in angle brackets, and the minus sign means
        // ahead of UTC. The block ends this object's life, so the checks after it run under
        // "UTC+3" again.
        ZonaDoSistema india("<+0530>-5:30");
        EXPECT_EQ(GetUTCSistema(), u8("+05:30"));
    }

    // Outside the manual mode a value is not kept.
    conf.setTimeZoneStr(u8("-05:00"));
    EXPECT_EQ(conf.TimeZoneStr(), u8(""));
    conf.setModoDeteccao(TTimeZoneModoDeteccao::tzManual);
    EXPECT_EQ(conf.TimeZoneStr(), esperado);
    conf.setTimeZoneStr(u8("+14:00"));
    EXPECT_EQ(GetUTC(u8("SP"), QDateTime::currentDateTime()), u8("+14:00"));
    conf.setTimeZoneStr(u8("-11:30"));
    EXPECT_EQ(conf.TimeZoneStr(), u8("-11:30"));

    // The rows break the value part by part: length, sign, colon, hour and minute. "-ab:00" has
    // the right shape, so its letters are reported as an hour out of range.
    const struct {
        const char* valor;
        const char* mensagem;
    } falhas[] = {
        {"-3:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
        {"003:00", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
        {"-03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
        {"+15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-12:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-ab:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
    };
    for (const auto& f : falhas) {
        try {
            conf.setTimeZoneStr(u8(f.valor));
            ADD_FAILURE() << f.valor << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(f.mensagem)) << f.valor;
        }
        EXPECT_EQ(conf.TimeZoneStr(), u8("-11:30")) << f.valor;
    }
    // A blank value in the manual mode takes the machine's offset; leaving
    // the manual mode empties the value.
    conf.setTimeZoneStr(u8("  "));
    EXPECT_EQ(conf.TimeZoneStr(), esperado);
    conf.setModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    EXPECT_EQ(conf.TimeZoneStr(), u8(""));

    TTimeZoneConf outra;
    outra.Assign(&conf);
    EXPECT_EQ(outra.ModoDeteccao(), TTimeZoneModoDeteccao::tzPCN);
    // A null pointer is accepted and leaves the mode as it was.
    outra.Assign(nullptr);
    EXPECT_EQ(outra.ModoDeteccao(), TTimeZoneModoDeteccao::tzPCN);
}
