// The field routines of the SINTEGRA records: a value to its text in the
// record line and back, worked out by hand, each table run once under a
// locale that writes a decimal point and once under one that writes a
// comma, with the same results.
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/Rotinasgerais.h"
#include "imports/sintegra/geralLibSintegra.h"
#include "ui/ScriptedDialogs.h"

using namespace geralLibSintegra;

namespace {

// Runs each test once per parameter, with the process-wide default locale switched for its
// duration. The field routines must not depend on that locale, so the expected texts are the same
// in both runs.
class SintegraFields : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Saved before anything can fail: Google Test calls TearDown even after a fatal failure in
        // SetUp, and it then needs a valid locale to restore.
        anterior_ = QLocale();
        // "ponto" selects US English and anything else Brazilian Portuguese, so a new parameter
        // would need a branch of its own.
        const QLocale local = QString::fromLatin1(GetParam()) == QLatin1String("ponto")
                                  ? QLocale(QLocale::English, QLocale::UnitedStates)
                                  : QLocale(QLocale::Portuguese, QLocale::Brazil);
        QLocale::setDefault(local);
        // The locale really writes what the case's name says.
        ASSERT_EQ(QLocale().toString(1.5), QString::fromLatin1(GetParam()) == QLatin1String("ponto") ? "1.5" : "1,5");
    }
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    void TearDown() override { QLocale::setDefault(anterior_); }

private:
    QLocale anterior_;
};

// The parameter becomes the end of the test name, where Google Test accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, SintegraFields, ::testing::Values("ponto", "virgula"),
                         [](const auto& info) { return std::string(info.param); });

// The message of the failure a call raises; "<nothing raised>" when it
// returns.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

}  // namespace

// The text value always has a decimal comma. Its digits are scaled by the implied decimals,
// rounded and filled with zeros: 1234,5 with two decimals is 123450, and thirteen places give
// 0000000123450.
TEST_P(SintegraFields, NumericValuesBecomeZeroFilledDigitsWithTheirDecimalsImplied) {
    // The size counts all digits of the field, implied decimals included. With zero decimals the
    // value is treated as a code and its punctuation is dropped, but a minus in front still counts
    // as a sign, as the failures of the next test show.
    const struct {
        const char* valor;
        int tamanho, decimais;
        const char* campo;
        const char* porque;
    } casos[] = {
        {"1234,5", 13, 2, "0000000123450", "one decimal written, two implied"},
        {"7", 4, 2, "0700", "a whole number gets its decimal zeros"},
        {"1,005", 4, 2, "0101", "a half rounds away from zero, exactly (1.005 as a double is below the half)"},
        {"1,004", 4, 2, "0100", "below the half rounds down"},
        {"9,995", 4, 2, "1000", "rounding carries into the integer digits"},
        {"0,5", 2, 2, "50", "the zero before the comma is no digit of the field"},
        {"-0,004", 3, 2, "000", "a negative that rounds to zero has no sign to lose"},
        {"", 5, 2, "00000", "an empty value"},
        {"   ", 3, 0, "000", "a value of blanks"},
        {"12.345-6", 10, 0, "0000123456", "with no decimals a code keeps only its digits"},
        {"abc", 4, 0, "0000", "a code without digits"},
        {"00123", 4, 0, "0123", "zeros in front of a code are no digits of it"},
        {"1234567890123456", 16, 0, "1234567890123456", "sixteen digits, all kept"},
        {"12345678901234,56", 16, 2, "1234567890123456", "a sixteen-digit amount, all kept"},
        {" 7,25 ", 5, 2, "00725", "blanks around the number"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontaCampoN(QString::fromUtf8(c.valor), c.tamanho, c.decimais), QString::fromLatin1(c.campo))
            << c.porque;
}

// Nothing is cut to fit. The length in the message is counted after scaling and rounding: 99,995
// becomes 10000, five digits for a field of four.
TEST_P(SintegraFields, NumericValuesThatDoNotFitTheirFieldFailNamingFieldAndValue) {
    // "1.5" fails here because a point is no decimal separator for an amount, while a code with
    // zero decimals simply loses its points.
    const struct {
        const char* valor;
        int tamanho, decimais;
        const char* mensagem;
    } casos[] = {
        {"12345", 4, 0,
         "Erro MontaCampoN( texto ... ): tamanho do numero (12345) excede 5 tamanho do campo (4) - campo numero, valor "
         "'12345'"},
        {"123456", 4, 0,
         "Erro MontaCampoN( texto ... ): tamanho do numero (123456) excede 6 tamanho do campo (4) - campo numero, valor "
         "'123456'"},
        {"99,995", 4, 2,
         "Erro MontaCampoN( texto ... ): tamanho do numero (10000) excede 5 tamanho do campo (4) - campo numero, valor "
         "'99,995'"},
        {"-7", 4, 2, "Erro MontaCampoN( texto ... ): valor negativo - campo numero, valor '-7'"},
        {"-7", 4, 0, "Erro MontaCampoN( texto ... ): valor negativo - campo numero, valor '-7'"},
        {"1.5", 4, 2, "Erro MontaCampoN( texto ... ): valor não numérico - campo numero, valor '1.5'"},
        {"1,2,3", 6, 2, "Erro MontaCampoN( texto ... ): valor não numérico - campo numero, valor '1,2,3'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Falha([&] { MontaCampoN(QString::fromUtf8(c.valor), c.tamanho, c.decimais, QStringLiteral("numero")); }),
                  QString::fromUtf8(c.mensagem))
            << c.valor;
    // Without a field name the value is still named.
    EXPECT_EQ(Falha([] { MontaCampoN(QStringLiteral("-7"), 4, 2); }),
              QStringLiteral("Erro MontaCampoN( texto ... ): valor negativo - valor '-7'"));
}

// The overload for doubles first writes the value at 15 digits and then rounds as for text, so
// 1.005 gives the same 0101 as the text "1,005".
TEST_P(SintegraFields, FloatingPointValuesFormatAtTheirFifteenSignificantDigits) {
    EXPECT_EQ(MontaCampoN(1234.5, 13, 2), "0000000123450");
    EXPECT_EQ(MontaCampoN(1.005, 4, 2), "0101");  // 1.00500000000000 at 15 digits: the half goes up
    EXPECT_EQ(MontaCampoN(7.0, 4, 0), "0007");
    // Without a field name this overload's size message ends at the field size, with no value
    // behind it; the next check shows the ending that a name adds.
    EXPECT_EQ(Falha([] { MontaCampoN(123456.0, 4, 0); }),
              "Erro MontaCampoN( double ... ): tamanho do numero (123456) excede 6 tamanho do campo (4)");
    EXPECT_EQ(Falha([] { MontaCampoN(-7.0, 4, 2, QStringLiteral("valor")); }),
              "Erro MontaCampoN( double ... ): valor negativo - campo valor, valor '-7'");
    // Only the beginning is compared, so the way a NaN is spelled in the rest of the message is
    // left open.
    EXPECT_TRUE(Falha([] { MontaCampoN(std::nan(""), 4, 2); }).startsWith("Erro MontaCampoN( double ... ): valor não numérico"));
}

// Text that is too long is cut to the field without an error, unlike numbers. An empty date gives
// an empty text and not eight blanks, so the date routine does no filling of its own.
TEST_P(SintegraFields, TextAndDateValuesBecomeTheirFieldTexts) {
    EXPECT_EQ(MontaCampoX(QStringLiteral("  ab"), 4), "ab  ");  // leading blanks go, the field is filled behind
    EXPECT_EQ(MontaCampoX(QStringLiteral("abcdef"), 4), "abcd");
    EXPECT_EQ(MontaCampoX(QString(), 3), "   ");
    EXPECT_EQ(MontaCampoD(QStringLiteral("31/01/2004")), "20040131");
    EXPECT_EQ(MontaCampoD(QString()), "");
}

// The way back: the comma goes before the implied decimals, then zeros that carry no value fall
// away, so 0000000015000 is 150,00 and comes out as 150. Blanks give an empty value, which stays
// distinct from zeros giving "0".
TEST_P(SintegraFields, NumericFieldTextsBecomeValuesInTheirGeneralForm) {
    const struct {
        const char* texto;
        int tamanho, decimais;
        const char* valor;
        const char* porque;
    } casos[] = {
        {"0000000015000", 13, 2, "150", "the decimal zeros go"},
        {"00000001500", 11, 3, "1,5", "three implied decimals"},
        {"0000000000000", 13, 2, "0", "thirteen zeros"},
        {"0000012345", 10, 2, "123,45", "the comma before the last two digits"},
        {"0001234567", 10, 0, "1234567", "no decimals"},
        {"          ", 10, 0, "", "a field of blanks is empty"},
        {"     ", 5, 2, "", "also with decimals"},
        {"413512863 ", 10, 0, "413512863", "a blank behind the digits"},
        {"  12345", 7, 2, "123,45", "blanks in front of the digits"},
        {"1234567890123456", 16, 2, "12345678901234,56", "sixteen digits, all kept"},
        {"00000000000001", 14, 0, "1", "leading zeros of a code"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DesmontaCampoN(QString::fromLatin1(c.texto), c.tamanho, c.decimais), QString::fromLatin1(c.valor))
            << c.porque;
}

// Blanks are accepted only around the digits, so "12 34" fails. A minus or a written point is
// refused too, since the field holds digits with implied decimals.
TEST_P(SintegraFields, NumericFieldTextsWithOtherCharactersFailNamingTheField) {
    const struct {
        const char* texto;
        int decimais;
    } casos[] = {{"12A", 0}, {"12 34", 0}, {"-123", 0}, {"15SP5", 0}, {"0012.5", 2}};
    // The message quotes the whole text, even where it is longer than the field size of 5 given
    // here, as with "0012.5".
    for (const auto& c : casos)
        EXPECT_EQ(Falha([&] { DesmontaCampoN(QString::fromLatin1(c.texto), 5, c.decimais, QStringLiteral("numero")); }),
                  QStringLiteral("valor numérico inválido '%1' no campo numero").arg(QString::fromLatin1(c.texto)));
}

// Only the shape is converted: eight digits are rearranged without a check against the calendar,
// so zeros become 00/00/0000. Whoever uses the result as a real date has to expect that.
TEST_P(SintegraFields, DateAndTextFieldTextsBecomeTheirValues) {
    EXPECT_EQ(DesmontaCampoD(QStringLiteral("20040131")), "31/01/2004");
    EXPECT_EQ(DesmontaCampoD(QStringLiteral("31/01/2004")), "31/01/2004");
    EXPECT_EQ(DesmontaCampoD(QStringLiteral("2004/1/3")), "2004/1/3");  // a slash: unchanged, whatever it holds
    EXPECT_EQ(DesmontaCampoD(QStringLiteral("00000000")), "00/00/0000");
    EXPECT_EQ(DesmontaCampoD(QStringLiteral("        ")), "");
    EXPECT_EQ(Falha([] { DesmontaCampoD(QStringLiteral("2004AB31"), QStringLiteral("DataInicial")); }),
              QStringLiteral("data inválida '2004AB31' no campo DataInicial"));
    // Tabs and carriage returns are trimmed at both ends like blanks, while the blank inside
    // stays.
    EXPECT_EQ(DesmontaCampoX(QStringLiteral(" \tab c \r")), "ab c");
}

// Years up to 2002 use structure 1, 2003 alone uses 2, and 2004 onwards use 3. The cases and the
// two dates lie on both sides of these limits.
TEST_P(SintegraFields, StructureCodesFollowTheYear) {
    const struct {
        const char* ano;
        const char* codigo;
    } casos[] = {{"1995", "1"}, {"2002", "1"}, {"2003", "2"}, {"2004", "3"}, {"2026", "3"}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoEstruturaDoAno(QString::fromLatin1(c.ano), QStringLiteral("12")), QString::fromLatin1(c.codigo))
            << c.ano;
    // The scripted dialogs take the place of real ones, so the message of the failing date can be
    // read here and does not wait for a user.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    EXPECT_EQ(CodigoEstruturaDaData(QStringLiteral("31/12/2003")), "2");
    EXPECT_EQ(CodigoEstruturaDaData(QStringLiteral("01/01/2004")), "3");
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // No date: the year routine's message, then the first structure.
    EXPECT_EQ(CodigoEstruturaDaData(QStringLiteral("31/02/2004")), "1");
    // Must stop the test when the count is wrong, because the next line reads the first message by
    // index.
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().at(0).startsWith("erro função Year( 31/02/2004 )")) << dialogos.messages().at(0).toStdString();
}

// A text of exactly the given length comes back unchanged, and one character more raises an error
// that names the routine. MontaCampoX cuts in that case, so the two cannot stand in for each
// other.
TEST_P(SintegraFields, PaddingFillsUpToTheLengthAndRefusesLongerTexts) {
    EXPECT_EQ(PADL(QStringLiteral("7"), 3, QLatin1Char('0')), "007");
    EXPECT_EQ(PADR(QStringLiteral("ab"), 4, QLatin1Char('*')), "ab**");
    EXPECT_EQ(PADL(QStringLiteral("abc"), 3, QLatin1Char(' ')), "abc");
    EXPECT_EQ(Falha([] { PADL(QStringLiteral("abcd"), 3, QLatin1Char(' ')); }),
              QStringLiteral("função [PADL] de geralLibSintegra: string origem maior que o tamanho para ele definido"));
    EXPECT_EQ(Falha([] { PADR(QStringLiteral("abcd"), 3, QLatin1Char(' ')); }),
              QStringLiteral("função [PADR] de geralLibSintegra: string origem maior que o tamanho para ele definido"));
    EXPECT_EQ(ApenasDigitos(QStringLiteral("12.345/0001-9")), "1234500019");
    // Only unaccented letters and digits stay: ç and ã go along with the hyphen, blank and
    // underscore.
    EXPECT_EQ(ApenasLetrasDigitos(QStringLiteral("Ação-1 b_Z")), "Ao1bZ");
}

// DesmontaCampoEm writes into an existing string and returns whether it handled the text. The full
// routines serve as the reference, so a change to their results has to be made in both.
TEST_P(SintegraFields, FieldTextsWrittenInPlaceGiveWhatTheFullRoutinesGive) {
    const struct {
        char tipo;
        const char* texto;
        int decimais;
    } casos[] = {
        {'N', "0000000015000", 2}, {'N', "00000001500", 3}, {'N', "0000000000000", 2}, {'N', "0000012345", 2},
        {'N', "0001234567", 0},    {'N', "1", 2},           {'N', "05", 2},            {'N', "1234567890123456", 2},
        {'D', "20040131", 0},      {'D', "00000000", 0},    {'X', " \tab c \r", 0},    {'X', "      ", 0},
        {'X', "ISENTO        ", 0},
    };
    // Picks the full routine by field type. N gets the text's own length as its field size, so
    // each case covers a whole field.
    const auto completa = [](char tipo, const QString& t, int decimais) {
        if (tipo == 'N') return DesmontaCampoN(t, t.size(), decimais);
        if (tipo == 'D') return DesmontaCampoD(t);
        return DesmontaCampoX(t);
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromLatin1(c.texto);
        const QString esperado = completa(c.tipo, texto, c.decimais);
        // Into nothing, into a longer text of its own, and into a text that
        // another one shares, which keeps what it held.
        QString vazio, longo = QStringLiteral("um texto bem mais longo que qualquer campo"), partilhado = longo;
        // QString shares its data between copies until one of them is changed. Writing straight
        // into the shared characters would also alter this copy, which the check after the loop
        // would show.
        const QString outro = partilhado;
        for (QString* destino : {&vazio, &longo, &partilhado}) {
            ASSERT_TRUE(DesmontaCampoEm(QLatin1Char(c.tipo), texto, c.decimais, *destino)) << c.texto;
            EXPECT_EQ(*destino, esperado) << c.tipo << " '" << c.texto << "'";
            // A field of blanks must give an empty string, not a null one, and the comparison
            // above does not tell the two apart.
            EXPECT_FALSE(destino->isNull()) << c.texto;
        }
        EXPECT_EQ(outro, QStringLiteral("um texto bem mais longo que qualquer campo"));
    }
    // The texts only the full routines read, or refuse, leave the value
    // alone.
    for (const auto& [tipo, texto] : std::initializer_list<std::pair<char, const char*>>{
             {'N', "     "}, {'N', "  12345"}, {'N', "12A"}, {'N', ""}, {'D', "31/01/2004"}, {'D', "2004AB31"},
             {'D', "        "}, {'D', "2004013"}}) {
        // A known value to start from, so that even a partial write before the refusal is noticed.
        // "  12345" is among the cases although the full routine reads it: false means "use the
        // full routine", not that the text is invalid.
        QString valor = QStringLiteral("antes");
        EXPECT_FALSE(DesmontaCampoEm(QLatin1Char(tipo), QString::fromLatin1(texto), 2, valor)) << texto;
        EXPECT_EQ(valor, "antes") << texto;
    }
}
