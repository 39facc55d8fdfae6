// The record classes of the ECF memory dump: the layouts against the record
// types' field counts and last positions, cutting of short and long lines,
// the date and time conversions, the number rules of E02, E04 and E14, and
// TRegE02's copy and display.

#include "imports/ecf/RegistrosEcf.h"

#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QMap>

#include <initializer_list>
#include <ostream>
#include <utility>

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand in the global
// namespace, where QString lives. Inside the unnamed namespace below they would not be found, and
// a failed comparison would print a string as a container of characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

// A line of `tamanho` blanks with the record type in front and texts put at
// 1-based positions; a text running past the end lengthens the line.
QString Linha(const char* tipo, int tamanho, std::initializer_list<std::pair<int, QString>> campos) {
    // The length counts UTF-16 units, so positions given here match those of the layouts as long
    // as the texts hold no character of two units; the emoji test builds its lines by hand.
    QString l(tamanho, u' ');
    l.replace(0, 3, QString::fromLatin1(tipo));
    for (const auto& [inicio, texto] : campos) {
        // The last unit a text needs is inicio - 1 + its size: 13 digits at position 60 end at 59
        // + 13 = 72, so a 72-character line keeps its length, while a 14th digit would make it 73.
        if (l.size() < inicio - 1 + texto.size()) l.resize(inicio - 1 + texto.size(), u' ');
        // As many characters are replaced as the text has, so what stands behind it does not move.
        // Where two texts overlap, the later entry wins.
        l.replace(inicio - 1, texto.size(), texto);
    }
    return l;
}

QString Brancos(int n) { return QString(n, u' '); }

// The message of whatever a call raises; empty when it raises nothing.
template <class F>
QString Falha(F&& f) {
    // An exception that is not a std::exception passes through and fails the test. The result is
    // empty both for no exception and for one without a message, so tests that expect a failure
    // check for a text that is not empty.
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Exactly 20 characters, so placed at position 4 it ends at 23 and leaves position 24, the field
// after it, blank.
const QString kNumFab = QStringLiteral("BE050775600700016162");
// Only 13 characters for a field of 20: cut from a line, the model comes back with 7 blanks behind
// it.
const QString kModelo = QStringLiteral("MP-2100 TH FI");

// --------------------------------------------------------------------------
// The layouts.

struct Forma {
    int tipo;
    int campos;
    int ultima;  // last position read
};

// Walks the fields of a type in table order and carries the position at which the next one has to
// begin. A gap, an overlap or a swapped pair of rows shows up as a start that differs from it.
TEST(EcfLayouts, EveryTypeHasItsFieldsWithoutGapsFromPositionOneToItsLastPosition) {
    // Field counts and last positions of the 21 record types; E16 reads its
    // kind of document, end date and end time up to position 90.
    const Forma formas[] = {{1, 18, 166}, {2, 13, 272}, {3, 10, 106}, {4, 11, 112}, {5, 17, 82},  {6, 8, 76},
                            {7, 6, 62},   {8, 6, 78},   {9, 8, 65},   {10, 9, 84},  {11, 17, 136}, {12, 13, 101},
                            {13, 8, 72},  {14, 19, 191}, {15, 24, 267}, {16, 13, 90}, {17, 8, 80},  {18, 8, 80},
                            {19, 19, 191}, {20, 15, 142}, {21, 12, 106}};
    // Rows found through the types 1 to 21, compared at the end with the size of the whole table.
    size_t linhas = 0;
    for (const Forma& f : formas) {
        const auto campos = ecf::CamposDoTipo(f.tipo);
        linhas += campos.size();
        ASSERT_EQ(int(campos.size()), f.campos) << "E" << f.tipo;
        int proxima = 1;
        for (const ecf::Campo& c : campos) {
            EXPECT_EQ(c.tipo, f.tipo) << c.membro;
            EXPECT_EQ(c.inicio, proxima) << "E" << f.tipo << " " << c.membro;
            // Taken from the field's own start and not added up, so one misplaced field is
            // reported where it stands and does not make all later ones fail too.
            proxima = c.inicio + c.tamanho;
        }
        // After the last field proxima is one past the end: in E13 the last field starts at 60 and
        // is 13 long, giving 73 and a last position of 72.
        EXPECT_EQ(proxima - 1, f.ultima) << "E" << f.tipo;
    }
    // The counts above add up to 262. A row filed under a type such as 0 or 22 would be missed by
    // the loop and make the table larger than this sum.
    EXPECT_EQ(linhas, ecf::TabelaLayouts().size()) << "rows of the table outside the 21 types";
    // The numbers on either side of the valid range give an empty list and raise nothing.
    EXPECT_TRUE(ecf::CamposDoTipo(0).empty());
    EXPECT_TRUE(ecf::CamposDoTipo(22).empty());
}

TEST(EcfLayouts, OnlyTheFieldsTheRecordTypesConvertAreConverted) {
    using K = ecf::Conversao;
    // A type without an entry, such as 1, 13 or 21, must have no converted field at all. The same
    // counter differs between types: Cro is an integer in E02 and a real in E04. DataIniEmissao is
    // listed for E19 but not for E14, which keeps its digits.
    const QMap<int, QMap<QString, K>> convertidos = {
        {2, {{"Cro", K::Inteiro}, {"Gt", K::Real}, {"NumUsuario", K::Inteiro}}},
        {3, {{"DataCadastro", K::Data}, {"HoraCadastro", K::Hora}}},
        {4, {{"NumUsuario", K::Inteiro}, {"DataCadastro", K::Data}, {"HoraCadastro", K::Hora}, {"CRO", K::Real},
             {"GrandeTotal", K::Real}}},
        {5, {{"DataGravacao", K::Data}, {"HoraGravacao", K::Hora}}},
        {6, {{"DataGravacao", K::Data}, {"HoraGravacao", K::Hora}}},
        {9, {{"DataGravacao", K::Data}, {"HoraGravacao", K::Hora}}},
        {10, {{"DataEmissao", K::Data}}},
        {11, {{"DataCaptura", K::Data}, {"HoraCaptura", K::Hora}}},
        {12, {{"DataMovim", K::Data}, {"DataEmissao", K::Data}, {"HoraEmissao", K::Hora}}},
        {14, {{"SubTotDocto", K::Real}, {"DescSubTotDocto", K::Real}, {"AcresSubTotDocto", K::Real},
              {"TotLiquido", K::Real}}},
        {16, {{"DataFimEmissao", K::Data}, {"HoraFimEmissao", K::Hora}}},
        {19, {{"DataIniEmissao", K::Data}}},
    };
    for (int tipo = 1; tipo <= 21; ++tipo) {
        QMap<QString, K> achados;
        for (const ecf::Campo& c : ecf::CamposDoTipo(tipo))
            if (c.conversao != K::Texto) achados.insert(QString::fromLatin1(c.membro), c.conversao);
        // value() gives an empty map for a type without an entry, so the comparison catches both a
        // conversion that is missing and one that should not be there.
        EXPECT_EQ(achados, convertidos.value(tipo)) << "E" << tipo;
    }
}

// --------------------------------------------------------------------------
// Cutting.

struct Corte {
    int tamanho;  // the line is cut to this length (longer: blanks and X added)
    QString modelo, numUsuario, crz, totParcial, vlrAcumulado;
};

TEST(EcfCutting, ALineEndingBeforeInsideOrAfterAFieldGivesItEmptyShortenedOrWhole) {
    // The last text ends exactly at position 72; the size check that follows makes sure that no
    // text has lengthened the line, as the cuts below count on that.
    const QString completa =
        Linha("E13", 72,
              {{4, kNumFab}, {25, kModelo}, {45, "01"}, {47, "002017"}, {53, "01T1800"}, {60, "0000000012345"}});
    ASSERT_EQ(completa.size(), 72);
    const QString modelo = kModelo + Brancos(7);
    const Corte casos[] = {
        {80, modelo, "01", "002017", "01T1800", "0000000012345"},  // beyond the layout: ignored
        {72, modelo, "01", "002017", "01T1800", "0000000012345"},
        {65, modelo, "01", "002017", "01T1800", "000000"},         // ends inside the last field
        {59, modelo, "01", "002017", "01T1800", ""},               // ends with a field
        {50, modelo, "01", "0020", "", ""},
        {44, modelo, "", "", "", ""},
        {30, "MP-210", "", "", "", ""},
        {0, "", "", "", "", ""},
    };
    for (const Corte& c : casos) {
        // For 80, eight X follow the full line and must not reach any field. For 65, positions 60
        // to 65 remain, so the last field gets six of its 13 digits; for 50, the field at 47 gets
        // four of its six.
        const QString linha = c.tamanho > 72 ? completa + QString(c.tamanho - 72, u'X') : completa.left(c.tamanho);
        // A new object for each length, so an expected empty member cannot be confused with a
        // value left by the line before.
        TRegE13 r;
        r.PegaDadosTxt(linha);
        // QString's comparison treats a null and an empty string as equal, so these checks do not
        // tell which of the two a missing field holds.
        EXPECT_EQ(r.Tipo, c.tamanho == 0 ? QString() : QStringLiteral("E13")) << c.tamanho;
        EXPECT_EQ(r.Modelo, c.modelo) << c.tamanho;
        EXPECT_EQ(r.NumUsuario, c.numUsuario) << c.tamanho;
        EXPECT_EQ(r.CRZ, c.crz) << c.tamanho;
        EXPECT_EQ(r.TotParcial, c.totParcial) << c.tamanho;
        EXPECT_EQ(r.VlrAcumulado, c.vlrAcumulado) << c.tamanho;
    }
}

// Positions count characters: one outside the Basic Multilingual Plane (an
// emoji, two UTF-16 units) is one, wherever it stands.
TEST(EcfCutting, ACharacterOfTwoUtf16UnitsIsOnePosition) {
    const QString e = QString::fromUcs4(U"\U0001F600");
    // Eight characters in eleven UTF-16 units: A and B at 1 and 2, an emoji at 3, C and D at 4 and
    // 5, emojis at 6 and 7, F at 8. A cut by units would split a pair or return the wrong letters
    // from position 4 on.
    const QString linha = QStringLiteral("AB") + e + QStringLiteral("CD") + e + e + QStringLiteral("F");
    EXPECT_EQ(ecf::CaracteresDaLinha(linha), 8);
    const struct {
        int inicio, tamanho;
        QString campo;
    } casos[] = {
        {1, 2, QStringLiteral("AB")},
        {3, 1, e},
        {3, 3, e + QStringLiteral("CD")},
        {4, 2, QStringLiteral("CD")},
        {6, 2, e + e},
        {7, 1, e},
        {8, 5, QStringLiteral("F")},  // shortened where the line ends
        {9, 1, QString()},            // the line ends before
        {2, 100, QStringLiteral("B") + e + QStringLiteral("CD") + e + e + QStringLiteral("F")},
    };
    for (const auto& c : casos) EXPECT_EQ(ecf::CortaCampo(linha, c.inicio, c.tamanho), c.campo) << c.inicio << "," << c.tamanho;
    // A unit of a pair standing alone is a character of its own.
    const QString solta = QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B");
    // The high surrogate is followed by B and not by a low surrogate, so the two must not be
    // joined into one character; B therefore stays at position 3.
    EXPECT_EQ(ecf::CaracteresDaLinha(solta), 3);
    EXPECT_EQ(ecf::CortaCampo(solta, 3, 1), QStringLiteral("B"));
    // The same through a record class: E13's fields after an emoji in its
    // fabrication number.
    TRegE13 r;
    // The emoji takes the place of the first letter, so the number still fills 20 positions but 21
    // units. Cut by units, each field behind it would start one character too early.
    r.PegaDadosTxt(QStringLiteral("E13") + e + kNumFab.mid(1) + u' ' + kModelo.leftJustified(20, u' ') +
                   QStringLiteral("01" "002017" "01T1800" "0000000012345"));
    EXPECT_EQ(r.NumFab, e + kNumFab.mid(1));
    EXPECT_EQ(r.Modelo, kModelo.leftJustified(20, u' '));
    EXPECT_EQ(r.CRZ, QStringLiteral("002017"));
    EXPECT_EQ(r.TotParcial, QStringLiteral("01T1800"));
    EXPECT_EQ(r.VlrAcumulado, QStringLiteral("0000000012345"));
}

TEST(EcfCutting, CuttingLooksAtNeitherTheRecordTypeNorTheCharacters) {
    // An E21 object takes a line of another type, with a line feed, a tab
    // and accented letters inside its fields, as it stands.
    TRegE21 r;
    // Three characters of type, six of text with the tab and line feed, and 14 blanks make 23
    // positions, so Z falls on position 24. The line ends there and the model stays empty.
    r.PegaDadosTxt(QStringLiteral("X99") + QStringLiteral("Ação\t\n") + Brancos(14) + QStringLiteral("Z"));
    EXPECT_EQ(r.Tipo, QStringLiteral("X99"));
    EXPECT_EQ(r.NumFab, QStringLiteral("Ação\t\n") + Brancos(14));
    EXPECT_EQ(r.MfAdicional, QStringLiteral("Z"));
    EXPECT_EQ(r.Modelo, QString());
}

// --------------------------------------------------------------------------
// Dates and times.

TEST(EcfConversions, DatesBecomeDayMonthYearOrNullOrRaise) {
    // Eight characters are split 4-2-2 and turned round, whatever they are: 20151399 becomes
    // 99/13/2015. The text NULL, not an empty string, stands for a missing date, and a lone
    // carriage return counts as missing.
    const std::pair<QString, QString> casos[] = {
        {"20150401", "01/04/2015"},
        {"00000000", "00/00/0000"},
        {"20151399", "99/13/2015"},  // neither calendar nor digits are checked
        {"2015AB01", "01/AB/2015"},
        {"        ", "NULL"},
        {"00      ", "NULL"},
        {"0012", "NULL"},
        {"", "NULL"},
        {"\r", "NULL"},
    };
    for (const auto& [campo, esperado] : casos) EXPECT_EQ(TRegEBase::DataFormatoNormal(campo), esperado) << campo.toStdString();

    // Length alone does not decide: 0115 raises while 0012 above gives NULL. The message quotes
    // the field as it was received, with its trailing blank, and is compared in full.
    const std::pair<QString, QString> erros[] = {
        {"2015040 ", "ERRO ROTINA TRegEBase::DataFormatoNormal:\n\nData (2015040 ) mal formada"},
        {"0115", "ERRO ROTINA TRegEBase::DataFormatoNormal:\n\nData (0115) mal formada"},
        {"201504011", "ERRO ROTINA TRegEBase::DataFormatoNormal:\n\nData (201504011) mal formada"},
    };
    for (const auto& [campo, mensagem] : erros)
        EXPECT_EQ(Falha([&] { TRegEBase::DataFormatoNormal(campo); }), mensagem) << campo.toStdString();
}

TEST(EcfConversions, TimesBecomeHoursMinutesSecondsOrEmpty) {
    // Unlike a date, a malformed time raises nothing here. One blank anywhere empties it, while a
    // short text without blanks is still cut in pairs, so 1234 keeps a colon with nothing behind
    // it.
    const std::pair<QString, QString> casos[] = {
        {"235959", "23:59:59"}, {"000006", "00:00:06"}, {"      ", ""}, {"12 456", ""},
        {"", ""},               {"\r", ""},             {"1234", "12:34:"},
    };
    for (const auto& [campo, esperado] : casos) EXPECT_EQ(TRegEBase::HoraFormatoNormal(campo), esperado) << campo.toStdString();
}

TEST(EcfConversions, ReductionZConvertsItsDatesAndTimeAndLetsADateErrorPassUnchanged) {
    TRegE12 r;
    // The movement date at 65 and the time at 81 are left blank to show their two different
    // results: the text NULL for the date, an empty string for the time. The gross sale stays text
    // with its leading zeros.
    r.PegaDadosTxt(Linha("E12", 101, {{59, "000003"}, {73, "20150401"}, {87, "00000000861482"}, {101, "S"}}));
    EXPECT_EQ(r.DataMovim, QStringLiteral("NULL"));
    EXPECT_EQ(r.DataEmissao, QStringLiteral("01/04/2015"));
    EXPECT_EQ(r.HoraEmissao, QString());
    EXPECT_EQ(r.VendaBruDia, QStringLiteral("00000000861482"));

    TRegE12 m;
    // Fields are filled in the order of their positions: the counter at 59 is set, the date at 65
    // raises, and the valid date at 73 is not reached. A caller that catches the error holds a
    // partly filled object.
    const QString erro = Falha([&] { m.PegaDadosTxt(Linha("E12", 101, {{59, "000003"}, {65, "2015040 "}, {73, "20150401"}})); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA TRegEBase::DataFormatoNormal:\n\nData (2015040 ) mal formada"));
    EXPECT_EQ(m.CRO, QStringLiteral("000003")) << "a field before the failing one keeps its new value";
    EXPECT_EQ(m.DataEmissao, QString()) << "a field after the failing one is not cut";
}

TEST(EcfConversions, TheSameEightDigitsAreConvertedInE19AndKeptInE14) {
    TRegE19 n;
    n.PegaDadosTxt(Linha("E19", 191, {{59, "20150401"}}));
    EXPECT_EQ(n.DataIniEmissao, QStringLiteral("01/04/2015"));
    TRegE14 c;
    // The amounts are filled with zeros because a blank subtotal makes E14 raise, which would hide
    // what this test compares.
    c.PegaDadosTxt(Linha("E14", 191, {{59, "20150401"}, {67, "00000000000000"}, {81, "0000000000000"},
                                      {95, "0000000000000"}, {109, "00000000000000"}}));
    EXPECT_EQ(c.DataIniEmissao, QStringLiteral("20150401"));
}

// --------------------------------------------------------------------------
// Numbers.

struct NumerosE02 {
    // One case: the three numeric texts placed in the line and the values the members must hold
    // afterwards, also when the call has raised.
    const char* caso;
    QString cro, gt, numUsuario;
    int esperadoCro;
    double esperadoGt;
    int esperadoNumUsuario;
    QString erro;  // what the message holds after the prefix; empty: no error
};

TEST(EcfNumbers, E02ConvertsItsCountersAndGrandTotalAndLeavesBlankOnesAsTheyWere) {
    // An integer may have blanks in front but not behind, a real may have them on both sides.
    // Conversion runs in line order and stops at the first error: a bad counter leaves all three
    // at 7, 5 and 3, while a bad grand total comes after the counter has already become 12.
    const NumerosE02 casos[] = {
        {"zeros in front", "000012", "000000001923251098", "01", 12, 1923251098.0, 1, ""},
        {"blank fields keep the values", Brancos(6), Brancos(18), Brancos(2), 7, 5.0, 3, ""},
        {"blanks before an integer, around a real", "    12", "      1923251098  ", " 2", 12, 1923251098.0, 2, ""},
        {"a blank after the integer", "12    ", "000000000000000001", "01", 7, 5.0, 3, "'12    '"},
        {"a letter in the counter", "0000A1", "000000000000000001", "01", 7, 5.0, 3, "'0000A1'"},
        {"a letter in the grand total", "000012", "00000000192325109X", "01", 12, 5.0, 3, "'00000000192325109X'"},
    };
    for (const NumerosE02& c : casos) {
        // The starting values 7, 5 and 3 differ from zero and from every number in the cases, so a
        // member that was kept can be told from one that was converted or reset.
        TRegE02 r;
        // Values of an earlier line, on purpose without Limpa.
        r.Cro = 7;
        r.Gt = 5.0;
        r.NumUsuario = 3;
        const QString linha =
            Linha("E02", 272, {{45, "18219329000103"}, {247, c.cro}, {253, c.gt}, {271, c.numUsuario}});
        // Fails when a case's text runs past the record. The three fields are 6, 18 and 2 wide and
        // fill positions 247 to 272.
        ASSERT_EQ(linha.size(), 272) << c.caso;
        const QString erro = Falha([&] { r.PegaDadosTxt(linha); });
        if (c.erro.isEmpty()) {
            EXPECT_EQ(erro, QString()) << c.caso;
        } else {
            // Only the prefix and the quoted field are fixed; the wording between them is left
            // open.
            EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA TRegE02::PegaDadosTxt:\n "))) << c.caso << ": " << erro.toStdString();
            EXPECT_TRUE(erro.contains(c.erro)) << c.caso << ": " << erro.toStdString();
        }
        // Position 45 lies before the numbers, so this field is set even in the cases that raise.
        EXPECT_EQ(r.CnpjUsuario, QStringLiteral("18219329000103")) << c.caso;
        EXPECT_EQ(r.Cro, c.esperadoCro) << c.caso;
        EXPECT_EQ(r.Gt, c.esperadoGt) << c.caso;
        EXPECT_EQ(r.NumUsuario, c.esperadoNumUsuario) << c.caso;
    }

    // After Limpa, as every reader calls it, blank numbers read as zero.
    TRegE02 limpo;
    // The 9 shows that the zero expected below comes from Limpa, since a blank field by itself
    // would have left it in place.
    limpo.Cro = 9;
    limpo.Limpa();
    limpo.PegaDadosTxt(Linha("E02", 272, {{45, "18219329000103"}}));
    EXPECT_EQ(limpo.Cro, 0);
    EXPECT_EQ(limpo.Gt, 0.0);
    EXPECT_EQ(limpo.NumUsuario, 0);
}

TEST(EcfNumbers, E04TrimsItsNumbersAndPrefixesNumberAndDateErrors) {
    TRegE04 r;
    // The counter has blanks on both sides and still gives 12, because it is trimmed before
    // conversion; E02's integer counter refuses a trailing blank.
    r.PegaDadosTxt(Linha("E04", 112, {{45, " 1"}, {47, "20080104"}, {55, "084521"}, {89, "  12  "}, {95, "000000001923251098"}}));
    EXPECT_EQ(r.NumUsuario, 1);
    EXPECT_EQ(r.DataCadastro, QStringLiteral("04/01/2008"));
    EXPECT_EQ(r.HoraCadastro, QStringLiteral("08:45:21"));
    EXPECT_EQ(r.CRO, 12.0);
    EXPECT_EQ(r.GrandeTotal, 1923251098.0);

    TRegE04 brancos;
    brancos.NumUsuario = 4;
    brancos.CRO = 6;
    // Blank numbers leave 4 and 6 as they were. The grand total was not set beforehand and shows
    // the zero a new object starts with.
    brancos.PegaDadosTxt(Linha("E04", 112, {{47, "20080104"}}));
    EXPECT_EQ(brancos.NumUsuario, 4);
    EXPECT_EQ(brancos.CRO, 6.0);
    EXPECT_EQ(brancos.GrandeTotal, 0.0);

    TRegE04 numero;
    // Trimming takes the outer blanks only, so the inner one makes the number invalid, and the
    // message quotes the trimmed text. The date at 47 comes before the number at 89 and is already
    // converted.
    const QString erroNumero = Falha([&] { numero.PegaDadosTxt(Linha("E04", 112, {{47, "20080104"}, {89, "12 4  "}})); });
    EXPECT_TRUE(erroNumero.startsWith(QStringLiteral("ERRO ROTINA TRegE04::PegaDadosTxt:\n "))) << erroNumero.toStdString();
    EXPECT_TRUE(erroNumero.contains(QStringLiteral("'12 4'"))) << erroNumero.toStdString();
    EXPECT_EQ(numero.DataCadastro, QStringLiteral("04/01/2008"));

    TRegE04 data;
    // The message of the date conversion is wrapped, so two prefixes stand one behind the other.
    // E12 passes the same kind of error on without a prefix of its own.
    EXPECT_EQ(Falha([&] { data.PegaDadosTxt(Linha("E04", 112, {{47, "2008010 "}})); }),
              QStringLiteral("ERRO ROTINA TRegE04::PegaDadosTxt:\n ERRO ROTINA TRegEBase::DataFormatoNormal:\n\n"
                             "Data (2008010 ) mal formada"));
}

TEST(EcfNumbers, E14ConvertsItsAmountsAndFailsOnABlankOrMissingSubtotalWithoutPrefix) {
    const QString resto[] = {"0000000000000", "0000000000000", "00000000121600"};  // discount, surcharge, net
    // Builds a full E14 line in which just the subtotal, positions 67 to 80, varies. The other
    // amounts are valid, so a failure can be put down to the subtotal.
    auto linha = [&](const QString& subtotal) {
        return Linha("E14", 191, {{47, "017250"}, {53, "027737"}, {59, "20150401"}, {67, subtotal}, {81, resto[0]},
                                  {94, "V"}, {95, resto[1]}, {108, "V"}, {109, resto[2]}, {123, "N"}});
    };
    // The digits are taken as a whole number with no decimal places split off: 00000000121600
    // becomes 121600.0. Blanks before and behind are accepted as long as a digit remains.
    const std::pair<QString, double> bons[] = {
        {"00000000121600", 121600.0}, {"00000000000000", 0.0}, {"    0000121600", 121600.0}, {"  00001216    ", 1216.0}};
    for (const auto& [subtotal, valor] : bons) {
        TRegE14 r;
        r.PegaDadosTxt(linha(subtotal));
        EXPECT_EQ(r.SubTotDocto, valor) << subtotal.toStdString();
        EXPECT_EQ(r.TotLiquido, 121600.0) << subtotal.toStdString();
        EXPECT_EQ(r.TipoAcresDocto, QStringLiteral("V"));
    }

    TRegE14 branco;
    // A blank subtotal is an error here, where E02 and E04 would keep the old value. The test asks
    // for some message without the usual prefix and leaves its wording open.
    const QString erro = Falha([&] { branco.PegaDadosTxt(linha(Brancos(14))); });
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(erro.startsWith(QStringLiteral("ERRO ROTINA"))) << erro.toStdString();
    // The start date at 59 precedes the failing field and is set; the net total at 109 follows it
    // and keeps the zero of a new object.
    EXPECT_EQ(branco.DataIniEmissao, QStringLiteral("20150401"));
    EXPECT_EQ(branco.TotLiquido, 0.0);

    TRegE14 curta;
    // Cut to 66 characters the line ends right before the subtotal, and a missing field fails just
    // as a blank one does. What precedes it is kept and what follows it stays empty or zero.
    EXPECT_FALSE(Falha([&] { curta.PegaDadosTxt(linha(QStringLiteral("00000000121600")).left(66)); }).isEmpty());
    EXPECT_EQ(curta.NumDocto, QStringLiteral("017250"));
    EXPECT_EQ(curta.DataIniEmissao, QStringLiteral("20150401"));
    EXPECT_EQ(curta.SubTotDocto, 0.0);
    EXPECT_EQ(curta.TipoDescDocto, QString());
}

// --------------------------------------------------------------------------
// Types that only cut.

TEST(EcfCutting, E16ReadsItsDocumentKindAndEndOfIssueWhenTheLineCarriesThem) {
    // The time starts at 85 and is six long, so the line ends exactly with the layout at position
    // 90.
    const QString linha90 = Linha("E16", 90, {{4, kNumFab}, {25, kModelo}, {45, "01"}, {47, "027732"}, {69, "002017"},
                                              {75, "RZ"}, {77, "20150401"}, {85, "190256"}});
    TRegE16 completo;
    completo.PegaDadosTxt(linha90);
    EXPECT_EQ(completo.CRZ, QStringLiteral("002017"));
    EXPECT_EQ(completo.Denominacao, QStringLiteral("RZ"));
    EXPECT_EQ(completo.DataFimEmissao, QStringLiteral("01/04/2015"));
    EXPECT_EQ(completo.HoraFimEmissao, QStringLiteral("19:02:56"));

    TRegE16 longo;
    longo.PegaDadosTxt(linha90 + QStringLiteral("12345"));
    EXPECT_EQ(longo.HoraFimEmissao, QStringLiteral("19:02:56"));

    TRegE16 curto;
    // Position 74 is the last one of the CRZ field. The date and time behind it are still
    // converted, from empty text, which is why the date reads NULL and not an empty string.
    curto.PegaDadosTxt(linha90.left(74));
    EXPECT_EQ(curto.COO, QStringLiteral("027732"));
    EXPECT_EQ(curto.CRZ, QStringLiteral("002017"));
    EXPECT_EQ(curto.Denominacao, QString());
    EXPECT_EQ(curto.DataFimEmissao, QStringLiteral("NULL"));
    EXPECT_EQ(curto.HoraFimEmissao, QString());
}

TEST(EcfCutting, E15KeepsTheTrailingBlanksOfItsDescription) {
    TRegE15 r;
    // The description runs from 76 to 175: 12 letters and 88 blanks make its 100 characters, and
    // the quantity begins right behind it at 176. Code that compares or shows the text has to trim
    // it itself.
    r.PegaDadosTxt(Linha("E15", 267, {{62, "0202423009008 "}, {76, "Anel de Ouro"}, {176, "0002100"}, {183, "GR "}}));
    EXPECT_EQ(r.CodProdServ, QStringLiteral("0202423009008 "));
    EXPECT_EQ(r.Descricao, QStringLiteral("Anel de Ouro") + Brancos(88));
    EXPECT_EQ(r.Descricao.size(), 100);
    EXPECT_EQ(r.Quantidade, QStringLiteral("0002100"));
    EXPECT_EQ(r.Unidade, QStringLiteral("GR "));
}

TEST(EcfCutting, E01IsCutByItsOneLayoutWhateverVersionItNames) {
    const QString base = QStringLiteral(
        "E01BE050775600700016162 ECF-IF BEMATECH            MP-2100 TH FI       01.01.01  20101130085919003182193290"
        "00103TDM002017002036201504012015043000.09.16");
    // With 151 characters in front, the appended version starts at position 152. Its 15 characters
    // end at 166, the last position of the layout, so the words added in the second line are
    // ignored.
    ASSERT_EQ(base.size(), 151);
    TRegE01 a, b;
    a.PegaDadosTxt(base + QStringLiteral("AC1704 01.00.00"));
    b.PegaDadosTxt(base + QStringLiteral("AC9999 99.99.99 e mais"));
    EXPECT_EQ(a.VersaoAtoCotepe, QStringLiteral("AC1704 01.00.00"));
    EXPECT_EQ(b.VersaoAtoCotepe, QStringLiteral("AC9999 99.99.99"));
    for (const ecf::Campo& c : ecf::CamposDoTipo(1)) {
        if (QLatin1String(c.membro) == QLatin1String("VersaoAtoCotepe")) continue;
        // texto can be read here without a null check because E01 has no converted fields, so its
        // members are all strings; the Limpa test below, which meets numbers, has to check.
        EXPECT_EQ(*c.acesso(&a).texto, *c.acesso(&b).texto) << c.membro;
    }
    EXPECT_EQ(a.Marca, QStringLiteral("BEMATECH            "));
    EXPECT_EQ(a.DataGravSb, QStringLiteral("20101130"));
    EXPECT_EQ(a.CnpjUsuario, QStringLiteral("18219329000103"));
    EXPECT_EQ(a.CrzFinal, QStringLiteral("002036"));
}

TEST(EcfCutting, LimpaEmptiesEveryMemberOfAFilledObject) {
    TRegE04 r;
    r.PegaDadosTxt(Linha("E04", 112, {{4, kNumFab}, {45, "01"}, {47, "20080104"}, {55, "084521"}, {61, "18219329000103"},
                                      {89, "000012"}, {95, "000000001923251098"}}));
    // Without this check the test could pass on an object that had not been filled at all.
    ASSERT_EQ(r.NumUsuario, 1);
    r.Limpa();
    for (const ecf::Campo& c : ecf::CamposDoTipo(4)) {
        const ecf::Alvo a = c.acesso(&r);
        // Numeric members have no string to point at, so they are skipped here and compared by
        // name after the loop. The date too goes back to an empty string, not to the text NULL
        // that a blank field gives.
        if (a.texto) EXPECT_EQ(*a.texto, QString()) << c.membro;
    }
    EXPECT_EQ(r.NumUsuario, 0);
    EXPECT_EQ(r.CRO, 0.0);
    EXPECT_EQ(r.GrandeTotal, 0.0);
}

// --------------------------------------------------------------------------
// TRegE02's display and copy.

TEST(EcfCurrentUser, AFreshObjectShowsThirteenLabelsWithEmptyTextsAndZeros) {
    // MostraDados shows its text in a dialog, and the scripted one records it instead of waiting
    // for a user. It is declared before the scope so that it outlives it.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TRegE02 r;
    r.MostraDados();
    // The labels are compared to the letter, including their uneven padding. Their order also
    // fixes the indexes the next tests use: 4 for the CNPJ, 6 for the name, 10 and 11 for the two
    // totals.
    const QStringList esperado = {
        "TipoReg         = ", "NumFab       = ",    "MfAdic          = ", "Modelo          = ",
        "CnpjUsuario     = ", "InscEstad       = ", "Nome            = ", "Ender           = ",
        "DataCadastro    = ", "HoraCadastro    = ", "Cro             = 0", "Gt              = 0",
        "NumUsuario       = 0"};
    EXPECT_EQ(r.Linhas(), esperado);
    // The whole display is a single message, with a line feed after every line, the last one
    // included.
    EXPECT_EQ(dialogos.messages(), QStringList{esperado.join(u'\n') + u'\n'});
}

TEST(EcfCurrentUser, TheDisplayShowsTheGrandTotalsIntegerPartBeyondThirtyTwoBits) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TRegE02 r;
    // 12345678901 is above 4294967296, the number of values 32 bits can hold, so a narrower
    // integer on the way to the text would show a different number.
    r.PegaDadosTxt(Linha("E02", 272, {{45, "18219329000103"}, {247, "000001"}, {253, "000000012345678901"}, {271, "01"}}));
    r.MostraDados();
    ASSERT_EQ(r.Linhas().size(), 13);
    EXPECT_EQ(r.Linhas()[4], QStringLiteral("CnpjUsuario     = 18219329000103"));
    EXPECT_EQ(r.Linhas()[10], QStringLiteral("Cro             = 1"));
    EXPECT_EQ(r.Linhas()[11], QStringLiteral("Gt              = 12345678901"));
    // The fraction is cut off and not rounded: 1234.99 shows as 1234. Finding it at index 11 also
    // proves that a second call rebuilds the list, since appended lines would leave the old total
    // there.
    r.Gt = 1234.99;
    r.MostraDados();
    EXPECT_EQ(r.Linhas()[11], QStringLiteral("Gt              = 1234"));
}

TEST(EcfCurrentUser, ACopyHoldsTheSameValuesAndAListOfItsOwn) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TRegE02 original;
    original.PegaDadosTxt(Linha("E02", 272, {{45, "18219329000103"}, {73, "EMPRESA"}, {247, "000007"}, {253, "000000000000000100"}, {271, "02"}}));
    original.MostraDados();
    const TRegE02 copia(original);
    EXPECT_EQ(copia.CnpjUsuario, original.CnpjUsuario);
    EXPECT_EQ(copia.Nome, original.Nome);
    EXPECT_EQ(copia.Cro, 7);
    EXPECT_EQ(copia.Gt, 100.0);
    EXPECT_EQ(copia.NumUsuario, 2);
    // The original already holds its 13 display lines at this point, so an empty list shows that
    // the copy takes the record's values and leaves the lines behind.
    EXPECT_TRUE(copia.Linhas().isEmpty());

    TRegE02 outra(copia);
    outra.Nome = QStringLiteral("OUTRA");
    outra.MostraDados();
    // Changing and displaying the second copy must not reach the original's lines. The 33 blanks
    // come from the 40-character field the name was cut from; the name assigned directly has none.
    EXPECT_EQ(original.Linhas()[6], QStringLiteral("Nome            = EMPRESA") + Brancos(33));
    EXPECT_EQ(outra.Linhas()[6], QStringLiteral("Nome            = OUTRA"));
}

// --------------------------------------------------------------------------
// Record types and titles.

TEST(EcfRecordTypes, ALineIsKnownByItsFirstThreeCharacters) {
    // Zero stands for no known type. The match is strict: a capital E in first place and two ASCII
    // digits from 01 to 21, so lower case, a leading blank and Arabic-Indic digits give 0, while
    // whatever follows the third character is ignored.
    const std::pair<QString, int> casos[] = {
        {"E01BE05", 1}, {"E02", 2}, {"E15", 15}, {"E21 ", 21}, {"E22", 0}, {"E00", 0}, {"EAD0A1B", 0},
        {"e01", 0},     {"E1", 0},  {"", 0},      {" E01", 0},  {"E٠١", 0},
    };
    for (const auto& [linha, tipo] : casos) EXPECT_EQ(ecf::TipoRegistro(linha), tipo) << linha.toStdString();
}

TEST(EcfRecordTypes, TitlesFollowTheRecordTypes) {
    EXPECT_EQ(ecf::TitulosRegistros().size(), 21);
    EXPECT_EQ(ecf::TituloRegistro(1), QStringLiteral("Identificação do Equipamento"));
    EXPECT_EQ(ecf::TituloRegistro(12), QStringLiteral("Relação de Reduções Z"));
    EXPECT_EQ(ecf::TituloRegistro(21), QStringLiteral("Detalhe do Cupom Fiscal e do Documento Fiscal - Meio de Pagamento"));
    // Zero, the result for an unknown line, and the number past the end both give an empty title,
    // so a caller can pass on the type it got without checking its range.
    EXPECT_EQ(ecf::TituloRegistro(0), QString());
    EXPECT_EQ(ecf::TituloRegistro(22), QString());

    const QStringList lista = ecf::LinhasTiposRegistro();
    // Stops the test before the indexes below could run past a shorter list.
    ASSERT_EQ(lista.size(), 21);
    EXPECT_EQ(lista[0], QStringLiteral("E01 - Identificação do Equipamento;"));
    // The list counts from 0 and the types from 1, so index 8 holds E09. The entries read as one
    // sentence: a semicolon after each, "; e" after the twentieth and a full stop after the last.
    EXPECT_EQ(lista[8], QStringLiteral("E09 - Relação de intervenções técnicas;"));
    EXPECT_EQ(lista[19], QStringLiteral("E20 - Detalhe do Documento Não Fiscal; e"));
    EXPECT_EQ(lista[20], QStringLiteral("E21 - Detalhe do Cupom Fiscal e do Documento Fiscal - Meio de Pagamento."));
}

}  // namespace
