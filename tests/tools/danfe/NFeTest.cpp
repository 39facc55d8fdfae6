// The document component's computations: the QR-code version, the NFC-e
// consultation and QR-code texts against the services table, the
// contingency key and the grouped access key. QR texts are checked against
// what the corpus notes carry; the hashes of inputs the corpus does not show
// were taken from an independent SHA-1 tool.
#include "tools/danfe/nfe/lmqAuxiliar.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <ostream>

// Stays in the global namespace because GoogleTest finds a PrintTo by the namespace of the
// argument's type, here QString's. Inside the unnamed namespace below it would not be found that
// way, and failed comparisons would not print as quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace lumarquete;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }
// The argument counts ten-thousandths: 415000 is 41.50 and 1 is 0.0001. Four places let the tests
// pass amounts finer than a cent, which the rounding checks need.
fb::Decimal dinheiro(qint64 decimosDeMilesimo) { return fb::Decimal{decimosDeMilesimo, -4}; }

// The key splits as state 26, year and month 1803, CNPJ 24494200000106, model 65, series 001,
// number 000000131, emission digit 1, code 00000131 and check digit 4.
const char* const kChave13 = "26180324494200000106650010000001311000001314";
// The QR text carries this base64 text as the hex of its characters, not of the bytes it encodes:
// "3MxM" becomes 334D784D in digVal.
const char* const kDigest13 = "3MxML6xByVWOWOPH3DAjJzMo1C8=";
// Corpus 13's qrCode up to its token identifier.
const char* const kQr13 =
    "http://nfcehomolog.sefaz.pe.gov.br/nfce-web/consultarNFCe?chNFe=26180324494200000106650010000001311000001314"
    "&nVersao=100&tpAmb=2&dhEmi=323031382D30332D32315430393A33343A33322D30333A3030&vNF=41.50&vICMS=0.00"
    "&digVal=334D784D4C3678427956574F574F50483344416A4A7A4D6F3143383D&cIdToken=000001";
const char* const kChave57 = "41200323285089000185650010000013051817822496";

// A component over a small services table of its own; offsets by state.
class NFeTest : public ::testing::Test {
protected:
    // The time-zone configuration is shared by the whole process, so it is copied before the mode
    // changes; copying afterwards would save the altered mode. A failed ASSERT here skips the test
    // body, but TearDown still runs and restores the copy.
    void SetUp() override {
        salvo_.Assign(&TimeZoneConf());
        TimeZoneConf().setModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
        ASSERT_TRUE(dir_.isValid());
        const QString arq = dir_.filePath(QStringLiteral("servicos.txt"));
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The gaps in these rows matter as much as the rows. PE has nothing for production, PR has
        // no consultation address and RS is absent, which the missing-address test relies on. SP
        // has versions 2 and 0 with different addresses, so a test can tell which one was picked.
        f.write("# test table\n"
                "NFCe;PE;2;URL-QRCode;0;http://nfcehomolog.sefaz.pe.gov.br/nfce-web/consultarNFCe\n"
                "NFCe;PE;2;URL-ConsultaNFCe;;http://pe/sem-versao\n"
                "NFCe;PE;2;URL-ConsultaNFCe;1;http://pe/v1\n"
                "\n"
                "NFCe;PR;2;URL-QRCode;2;http://www.fazenda.pr.gov.br/nfce/qrcode\n"
                "NFCe;PR;1;URL-QRCode;0;http://www.dfeportal.fazenda.pr.gov.br/dfe-portal/rest/servico/consultaNFCe\n"
                "NFCe;SP;2;URL-QRCode;2;http://sp/qrcode?p=\n"
                "NFCe;SP;2;URL-QRCode;0;http://sp/qrcode?x=1\n");
        // Closing writes out the buffered text; Carregar opens the file by name and could
        // otherwise read an incomplete table.
        f.close();
        ASSERT_TRUE(nfe_.Servicos().Carregar(arq));
        // The identifier is given without zeros. Version 0 texts show it filled to six digits
        // (cIdToken=000001), version 2 texts show it as plain 1.
        nfe_.Configuracoes().IdCSC = u8("1");
        nfe_.Configuracoes().CSC = u8("CSCTESTE");
    }
    void TearDown() override { TimeZoneConf().Assign(&salvo_); }

    // The defaults reproduce corpus note 13: layout 3.10 and no consumer. The time carries no
    // offset of its own; the -03:00 inside the hex of dhEmi depends on the time-zone mode chosen
    // in SetUp.
    QString Qr13(double versao = 3.10, const QString& dest = QString()) {
        return nfe_.GetURLQRCode(26, TpcnTipoAmbiente::taHomologacao, u8(kChave13), dest,
                                 QDateTime(QDate(2018, 3, 21), QTime(9, 34, 32)), dinheiro(415000), dinheiro(0),
                                 u8(kDigest13), versao);
    }

    TTimeZoneConf salvo_;
    QTemporaryDir dir_;
    // GoogleTest builds a new fixture for each test, so settings and warnings changed in one test
    // do not reach the next.
    TLmqNFe nfe_;
};

}  // namespace

TEST(NFeVersaoQRCode, SettledByLayoutAndSetting) {
    using enum TpcnVersaoQrCode;
    using enum TpcnVersaoDF;
    // In these rows a layout up to 3.10 gives version 0 whatever the setting, while layout 4.00
    // keeps the setting except that version 0 rises to 1.
    const struct {
        TpcnVersaoQrCode configurada;
        TpcnVersaoDF layout;
        TpcnVersaoQrCode resultado;
    } casos[] = {
        {veqr200, ve200, veqr000}, {veqr200, ve300, veqr000}, {veqr100, ve310, veqr000}, {veqr200, ve310, veqr000},
        {veqr000, ve400, veqr100}, {veqr100, ve400, veqr100}, {veqr200, ve400, veqr200},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TLmqNFe::AjustarVersaoQRCode(c.configurada, c.layout), c.resultado)
            << static_cast<int>(c.configurada) << "/" << static_cast<int>(c.layout);
    // Tests that pass layout 4.00 without setting VersaoQRCode get version 2 texts because of this
    // default.
    EXPECT_EQ(TLmqNFe().Configuracoes().VersaoQRCode, veqr200);
}

TEST_F(NFeTest, VersionZeroTextOfACorpusNote) {
    EXPECT_EQ(Qr13(), u8(kQr13) + u8("&cHashQRCode=BDECF9709C397A51B67A9BC00DBBA899024EC409"));
    // A consumer goes right after the environment and changes the hash.
    const QString comDest = Qr13(3.10, u8("  11144477735 "));
    // The expected consumer has no surrounding blanks although the argument has them, so the
    // identifier is trimmed before it enters the text.
    EXPECT_EQ(comDest, u8(kQr13).replace(u8("&tpAmb=2"), u8("&tpAmb=2&cDest=11144477735")) +
                           u8("&cHashQRCode=DAFD336084F4124D18D948E99D06D9698A8B23D6"));
    EXPECT_TRUE(nfe_.Avisos().isEmpty()) << nfe_.Avisos().join(u8("\n")).toStdString();
}

TEST_F(NFeTest, LowerCaseHexForTheStatesThatAskIt) {
    // Corpus 51 (state 41, production, layout 3.10) carries its texts so.
    const QString r = nfe_.GetURLQRCode(41, TpcnTipoAmbiente::taProducao, u8("41170410422724000187650010000000071000012588"),
                                        QString(), QDateTime(QDate(2017, 4, 27), QTime(13, 25, 44)), dinheiro(99000),
                                        dinheiro(0), u8("d+G8eKmX3NIGzIhbdGS5CLMisG4="), 3.10);
    // The compared prefix stops just before the hash. State 41 has its dhEmi and digVal hex in
    // lower case (2d, 3a), where state 26 has 2D and 3A.
    EXPECT_TRUE(r.startsWith(u8(
        "http://www.dfeportal.fazenda.pr.gov.br/dfe-portal/rest/servico/consultaNFCe?chNFe=41170410422724000187650010000000071000012588"
        "&nVersao=100&tpAmb=1&dhEmi=323031372d30342d32375431333a32353a34342d30333a3030&vNF=9.90&vICMS=0.00"
        "&digVal=642b4738654b6d58334e49477a49686264475335434c4d697347343d&cIdToken=000001&cHashQRCode=")))
        << r.toStdString();
    // The hash itself stays upper case.
    const QString hash = r.section(u8("&cHashQRCode="), 1);
    // SHA-1 gives 20 bytes, hence 40 hex digits. The size check also gives the next one its force,
    // since an empty text would equal its own upper-case form.
    EXPECT_EQ(hash.size(), 40);
    EXPECT_EQ(hash, hash.toUpper());
}

TEST_F(NFeTest, VersionTwoText) {
    // The token enters the hash, so the expected hashes in this test hold for this value and not
    // for the fixture's token.
    nfe_.Configuracoes().CSC = u8("ABC123");
    const QString r = nfe_.GetURLQRCode(41, TpcnTipoAmbiente::taHomologacao, u8(kChave57), u8("11144477735"),
                                        QDateTime(QDate(2020, 3, 7), QTime(10, 0)), dinheiro(123450), dinheiro(10000),
                                        u8("d+G8eKmX3NIGzIhbdGS5CLMisG4="), 4.00);
    // After the key come QR-code version 2, environment 2 and token identifier 1. The consumer,
    // date, amounts and digest passed in leave no field in this online text.
    EXPECT_EQ(r, u8("http://www.fazenda.pr.gov.br/nfce/qrcode?p=41200323285089000185650010000013051817822496|2|2|1|"
                    "9D8EE0A68D64C86939BD01DB31B6DD955184F8D2"));

    // Offline contingency (emission digit 9): day, amount rounded half away
    // from zero (12.345 gives 12.35) and the digest join the text.
    const QString k9 = u8(kChave57).replace(34, 1, QLatin1Char('9'));
    // No argument states the emission type; it is read from the key. Index 34, counted from zero,
    // follows state (2), year and month (4), CNPJ (14), model (2), series (3) and number (9). In
    // the result, 07 is the day of 7 March.
    const QString off = nfe_.GetURLQRCode(41, TpcnTipoAmbiente::taHomologacao, k9, QString(),
                                          QDateTime(QDate(2020, 3, 7), QTime(10, 0)), dinheiro(123450), dinheiro(0),
                                          u8("d+G8eKmX3NIGzIhbdGS5CLMisG4="), 4.00);
    EXPECT_EQ(off, u8("http://www.fazenda.pr.gov.br/nfce/qrcode?p=") + k9 +
                       u8("|2|2|07|12.35|642b4738654b6d58334e49477a49686264475335434c4d697347343d|1|"
                          "02BD59E0FBAC7A183C8DA3FDE010036AC254B672"));
}

TEST_F(NFeTest, BaseAddressJoining) {
    // A base that already ends with "?p=" gets none added; a version 0 base
    // with a "?" is joined with "&".
    const QString v2 = nfe_.GetURLQRCode(35, TpcnTipoAmbiente::taHomologacao, u8(kChave57), QString(),
                                         QDateTime(QDate(2020, 3, 7), QTime(10, 0)), dinheiro(0), dinheiro(0), u8("x"), 4.00);
    // The address follows the state argument, 35, and not the key, which begins with 41.
    EXPECT_TRUE(v2.startsWith(u8("http://sp/qrcode?p=41200323285089000185650010000013051817822496|2|2|1|"))) << v2.toStdString();
    // Just the layout differs from the call above: 3.10 forces version 0, which moves the lookup
    // to the other SP row.
    const QString v0 = nfe_.GetURLQRCode(35, TpcnTipoAmbiente::taHomologacao, u8(kChave57), QString(),
                                         QDateTime(QDate(2020, 3, 7), QTime(10, 0)), dinheiro(0), dinheiro(0), u8("x"), 3.10);
    EXPECT_TRUE(v0.startsWith(u8("http://sp/qrcode?x=1&chNFe=41200323285089000185650010000013051817822496&nVersao=100")))
        << v0.toStdString();
}

TEST_F(NFeTest, WithoutTokenTheCodeIsBuiltAndWarned) {
    nfe_.Configuracoes().CSC.clear();
    // Substitute token: CNPJ root 23285089, "LQ", year 20, nothing of "1".
    const QString r = nfe_.GetURLQRCode(41, TpcnTipoAmbiente::taHomologacao, u8(kChave57), QString(),
                                        QDateTime(QDate(2020, 3, 7), QTime(10, 0)), dinheiro(0), dinheiro(0), u8("x"), 4.00);
    // The text keeps its usual shape, identifier 1 included, so the result alone does not show
    // that the token was absent; the warning checked next does.
    EXPECT_TRUE(r.endsWith(u8("|2|2|1|7D586495D93290F19A0D9CEF8702A41FE4BF2CF7"))) << r.toStdString();
    ASSERT_EQ(nfe_.Avisos().size(), 1);
    EXPECT_TRUE(nfe_.Avisos()[0].contains(u8(kChave57)));
    EXPECT_TRUE(nfe_.Avisos()[0].contains(u8("não pode ser verificado"))) << nfe_.Avisos()[0].toStdString();
}

TEST_F(NFeTest, MissingAddressGivesEmptyTextAndAWarning) {
    // The rows cover a state not in the table, a state listed for the other environment, a state
    // lacking the service, and code 99, which has no state letters and so appears in the warning
    // as the number.
    const struct {
        int cuf;
        TpcnTipoAmbiente amb;
        const char* servico;
        const char* aviso;
    } casos[] = {
        {43, TpcnTipoAmbiente::taHomologacao, "URL-QRCode", "modelo NFCe, UF RS, ambiente 2, serviço URL-QRCode"},
        {26, TpcnTipoAmbiente::taProducao, "URL-QRCode", "modelo NFCe, UF PE, ambiente 1, serviço URL-QRCode"},
        {41, TpcnTipoAmbiente::taHomologacao, "URL-ConsultaNFCe", "modelo NFCe, UF PR, ambiente 2, serviço URL-ConsultaNFCe"},
        {99, TpcnTipoAmbiente::taHomologacao, "URL-QRCode", "modelo NFCe, UF 99, ambiente 2, serviço URL-QRCode"},
    };
    for (const auto& c : casos) {
        // Clearing first makes the count of one below belong to this case alone.
        nfe_.LimparAvisos();
        const QString r = u8(c.servico) == u8("URL-QRCode")
                              ? nfe_.GetURLQRCode(c.cuf, c.amb, u8(kChave13), QString(), QDateTime(QDate(2018, 3, 21), QTime(9, 0)),
                                                  dinheiro(0), dinheiro(0), u8("x"), 4.00)
                              : nfe_.GetURLConsultaNFCe(c.cuf, c.amb, 4.00);
        EXPECT_EQ(r, u8("")) << c.aviso;
        // ASSERT and not EXPECT, because the next line indexes the first warning and must not run
        // on an empty list.
        ASSERT_EQ(nfe_.Avisos().size(), 1) << c.aviso;
        EXPECT_TRUE(nfe_.Avisos()[0].contains(u8(c.aviso))) << nfe_.Avisos()[0].toStdString();
    }
}

TEST_F(NFeTest, ConsultationAddressByVersion) {
    // Version 1 listed; version 2 takes the highest below it (1); version 0
    // (layout 3.10) has none at or below it and takes the one without.
    nfe_.Configuracoes().VersaoQRCode = TpcnVersaoQrCode::veqr100;
    EXPECT_EQ(nfe_.GetURLConsultaNFCe(26, TpcnTipoAmbiente::taHomologacao, 4.00), u8("http://pe/v1"));
    nfe_.Configuracoes().VersaoQRCode = TpcnVersaoQrCode::veqr200;
    EXPECT_EQ(nfe_.GetURLConsultaNFCe(26, TpcnTipoAmbiente::taHomologacao, 4.00), u8("http://pe/v1"));
    // The setting is still version 2 here; layout 3.10 alone brings the lookup down to version 0.
    EXPECT_EQ(nfe_.GetURLConsultaNFCe(26, TpcnTipoAmbiente::taHomologacao, 3.10), u8("http://pe/sem-versao"));
    EXPECT_TRUE(nfe_.Avisos().isEmpty());
}

TEST_F(NFeTest, ShippedTableHoldsTheCorpusAddresses) {
    TLmqNFe padrao;
    // This component never loads the fixture's file, so its addresses come from its own table. The
    // token settings are copied because the expected hash depends on them.
    padrao.Configuracoes() = nfe_.Configuracoes();
    EXPECT_EQ(padrao.GetURLQRCode(26, TpcnTipoAmbiente::taHomologacao, u8(kChave13), QString(),
                                  QDateTime(QDate(2018, 3, 21), QTime(9, 34, 32)), dinheiro(415000), dinheiro(0),
                                  u8(kDigest13), 3.10),
              u8(kQr13) + u8("&cHashQRCode=BDECF9709C397A51B67A9BC00DBBA899024EC409"));
    EXPECT_EQ(padrao.GetURLConsultaNFCe(41, TpcnTipoAmbiente::taProducao, 4.00), u8("http://www.fazenda.pr.gov.br/nfce/consulta"));
    EXPECT_TRUE(padrao.Avisos().isEmpty()) << padrao.Avisos().join(u8("\n")).toStdString();
}

// The table through the record reading: notes and blank lines skipped, an
// address holding ";" whole, a line not of the layout left out and named
// with its field, a last line cut inside its version named and not taken.
TEST(NFeTabelaServicos, LinhasForaDoLeiauteNomeadasEDeixadasDeFora) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arq = dir.filePath(QStringLiteral("servicos.txt"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Notes and blank lines count in the numbering, so the row with environment 3 is "linha 4" and
    // the cut row is "linha 7".
    f.write("# modelo;UF;ambiente;servico;versao;endereco\n"
            "\n"
            "NFCe;PE;2;URL-QRCode;2;http://pe/qr?a=1;b=2\n"
            "NFCe;PE;3;URL-QRCode;2;http://pe/ambiente-3\n"
            "NFCe;PERN;2;URL-QRCode;2;http://pe/uf-longa\n"
            "NFCe;PR;1;URL-QRCode;1,5;http://pr/qr\n"
            "NFCe;AM;2;URL-QRCode");
    f.close();
    TTabelaServicosDFe t;
    // Loading succeeds even though rows are rejected; callers learn of those through Avisos.
    ASSERT_TRUE(t.Carregar(arq));
    bool achou = false;
    EXPECT_EQ(t.Endereco(achou, u8("NFCe"), u8("PE"), TpcnTipoAmbiente::taHomologacao, u8("URL-QRCode"), 2),
              u8("http://pe/qr?a=1;b=2"));
    EXPECT_TRUE(achou);
    // The row's version is written 1,5 with a comma and still serves a request for version 2, as
    // the highest one not above it.
    EXPECT_EQ(t.Endereco(achou, u8("NFCe"), u8("PR"), TpcnTipoAmbiente::taProducao, u8("URL-QRCode"), 2),
              u8("http://pr/qr"));
    EXPECT_EQ(t.Todos().size(), 2u);
    const QString avisos = t.Avisos().join(u8("\n"));
    // Accented letters are written as UTF-8 bytes. A hex escape runs on over following hex digits,
    // so a letter from a to f right after one would need the literal split.
    for (const char* trecho : {"tabela de servi\xC3\xA7os ", "linha 4: campo 3 (AMBIENTE): '3' n\xC3\xA3o \xC3\xA9 um de: 1, 2",
                               "linha 5: campo 2 (UF): texto de 4 caracteres", "linha 7: 4 campo(s), o leiaute pede",
                               "linha 7: \xC3\xBAltima linha sem fim de linha"})
        EXPECT_TRUE(avisos.contains(QString::fromUtf8(trecho))) << trecho << "\n" << avisos.toStdString();
}

TEST(NFeContingencia, KeyWorkedByHand) {
    TDadosContingencia n;
    n.ufDest = u8("SP");
    n.cMunDest = 3550308;
    n.cMunEmit = 4106902;
    n.tpNF = TpcnTipoNFe::tnSaida;
    n.tpEmis = TpcnTipoEmissao::teFSDA;
    n.CNPJCPFDest = u8("12345678000195");
    n.vNF = dinheiro(12345600);
    n.vICMS = dinheiro(100000);
    n.vST = dinheiro(0);
    n.dEmi = QDate(2021, 3, 5);
    // Weighted sum of the 35 digits 424, remainder 6, digit 5.
    const QString chave = TLmqNFe::GerarChaveContingencia(n);
    // Read as 35 (start of the recipient's municipality 3550308), 5 (emission type), the CNPJ,
    // 00000000123456 (1234.56 in cents), 1 (ICMS present), 2 (no substitution), 05 (day) and check
    // digit 5.
    EXPECT_EQ(chave, u8("355123456780001950000000012345612055"));
    EXPECT_EQ(TLmqNFe::FormatarChaveAcesso(chave), u8("3551 2345 6780 0019 5000 0000 0123 4561 2055"));

    TDadosContingencia e = n;
    // Entry note: the issuer's municipality; normal emission: "0"; a CPF
    // gets zeros in front; substitution present; cents tie to even.
    e.tpNF = TpcnTipoNFe::tnEntrada;
    e.tpEmis = TpcnTipoEmissao::teNormal;
    e.CNPJCPFDest = u8(" 11144477735 ");
    e.vNF = dinheiro(100050);
    e.vST = dinheiro(1);
    // Taking 35 characters leaves out the check digit. The amount 10.005 ties down to 1000 cents,
    // and a substitution of 0.0001 counts as present although it rounds to zero.
    EXPECT_EQ(TLmqNFe::GerarChaveContingencia(e).left(35), u8("41000011144477735000000000010001105"));
    e.vNF = dinheiro(100150);
    // The amount starts after 2 + 1 + 14 characters. Here 10.015 ties up to 1002 cents; with the
    // case above this tells ties-to-even from the half-away rounding of the QR text.
    EXPECT_EQ(TLmqNFe::GerarChaveContingencia(e).mid(17, 14), u8("00000000001002"));

    TDadosContingencia x = n;
    x.ufDest = u8("EX");
    x.tpEmis = TpcnTipoEmissao::teSVCAN;
    // State EX replaces the municipality's digits with 99 and the recipient's document with 14
    // zeros, even though both are still filled in; 6 is the emission type.
    EXPECT_TRUE(TLmqNFe::GerarChaveContingencia(x).startsWith(u8("996") + QString(14, QLatin1Char('0')) + u8("0000000012345612")));

    TDadosContingencia curto = n;
    curto.cMunDest = 5;
    const QString k = TLmqNFe::GerarChaveContingencia(curto);
    // A one-digit municipality is not filled with zeros, so the key has 35 characters instead of
    // 36. Its check digit is 0, not one worked out from the weighted sum.
    EXPECT_EQ(k, u8("55123456780001950000000012345612050"));
}

// Characters other than digits are dropped before grouping, so a text without digits gives an
// empty result. A short last group stays as it is, and no blank follows the final group.
TEST(NFeChaveAcesso, GroupsOfFour) {
    const struct {
        const char* de;
        const char* para;
    } casos[] = {
        {"12345", "1234 5"},
        {"abc", ""},
        {"", ""},
        {"1234", "1234"},
        {"NFe2618-0324", "2618 0324"},
        {"26180324494200000106650010000001311000001314", "2618 0324 4942 0000 0106 6500 1000 0001 3110 0000 1314"},
    };
    for (const auto& c : casos) EXPECT_EQ(TLmqNFe::FormatarChaveAcesso(u8(c.de)), u8(c.para)) << c.de;
}
