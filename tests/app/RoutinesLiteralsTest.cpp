// SQL literals: the texts that every INSERT, UPDATE and WHERE of the program
// is built from. Each table lists value -> literal.

#include <gtest/gtest.h>

#include <functional>

#include "common/Rotinasgerais.h"
#include "text/BrFormat.h"

using namespace Rotinasgerais;

namespace {
struct Caso {
    const char* valor;
    const char* literal;
};

QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(SqlLiterals, TextValuesAreQuotedWithApostrophesDoubledAndBlanksKept) {
    const Caso casos[] = {
        {"", "NULL"},
        {"   ", "NULL"},
        {"\t \r\n", "NULL"},
        {" ABC ", "' ABC '"},
        {"PAU D'ARCO", "'PAU D''ARCO'"},
        {"''", "''''''"},
        {"JOSÉ; \"X\"", "'JOSÉ; \"X\"'"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TrataStringFirebird(u(c.valor)), u(c.literal)) << c.valor;
}

TEST(SqlLiterals, NumberTextsKeepDigitsDecimalCommaAndALeadingMinus) {
    const Caso casos[] = {
        {"", "NULL"},
        {"   ", "NULL"},
        {"1.234,56", "1234.56"},
        {"-5,00", "-5.00"},
        {"  -1.234,5 ", "-1234.5"},
        {"R$ 10", "10"},
        {"R$ -10,50", "-10.50"},
        {"abc", "0"},
        {"-", "0"},
        {"12.345.678/0001-95", "12345678000195"},  // a CNPJ typed with its marks
        {"123.456.789-09", "12345678909"},         // a CPF: the hyphen after digits is no sign
        {"8471.30-12", "84713012"},
        {"0,5", "0.5"},
        {"7", "7"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TrataNumeroFirebird(u(c.valor)), u(c.literal)) << c.valor;
}

TEST(SqlLiterals, ASecondDecimalCommaIsRefusedNamingTheValue) {
    for (const char* v : {"1,2,3", "1,,2", "-0,5,0"}) {
        try {
            TrataNumeroFirebird(u(v));
            ADD_FAILURE() << v << " was accepted";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.message().contains(u(v))) << e.message().toStdString();
        }
    }
}

// A refused value of megabytes (a file of another kind read as numbers or
// dates) is named by its start and its length, not whole.
TEST(SqlLiterals, ARefusedValueOfMegabytesIsNamedCut) {
    const QString enorme(5000000, QLatin1Char('x'));
    const QString citado = QString(100, QLatin1Char('x')) + QStringLiteral("… (5000000 caracteres)");
    const struct {
        const char* nome;
        std::function<void()> chama;
        QString esperado;
    } casos[] = {
        {"a number", [&] { SqlValor(enorme); }, QStringLiteral("SqlValor: o valor '") + citado + QStringLiteral("' não é um número")},
        {"an Access date", [&] { ConverteDataAccessParaFirebird(enorme); },
         QStringLiteral("erro rotina GeralBrevanton::ConverteDataAccessParaFirebird -> formato de data ") + citado +
             QStringLiteral(" não pode ser convertido para formato firebird")},
    };
    for (const auto& c : casos) {
        try {
            c.chama();
            ADD_FAILURE() << c.nome << " was accepted";
        } catch (const Erro& e) {
            EXPECT_EQ(e.message(), c.esperado) << c.nome;
        }
    }
}

TEST(SqlLiterals, DatesGoMonthFirstBetweenApostrophes) {
    const Caso casos[] = {
        {"15/03/2005", "'03/15/2005'"},
        {"15/3/2005", "'03/15/2005'"},
        {"01/02/2005 10:30:00", "'02/01/2005'"},
        {"29/02/2008", "'02/29/2008'"},
        {"", "NULL"},
        {"  ", "NULL"},
        {"  /  /    ", "NULL"},
        {"__/__/____", "NULL"},
        {"NULL", "NULL"},
        {" NULL ", " NULL "},  // the keyword passes as it came
    };
    for (const Caso& c : casos) EXPECT_EQ(TrataDataFirebird(u(c.valor)), u(c.literal)) << c.valor;
    for (const char* v : {"31/02/2005", "32/01/2005", "15/13/2005", "abc", "15/03/2005 25:00"})
        EXPECT_THROW(TrataDataFirebird(u(v)), text::ConvertError) << v;
}

TEST(SqlLiterals, DateTextWithoutApostrophes) {
    const Caso casos[] = {
        {"", ""},
        {"null", ""},
        {"#null#", ""},
        {"#NULL#", ""},
        {"  /  /  ", ""},
        {"01/02/2005 10:30:00", "02/01/2005"},
        {"5/6/2010", "06/05/2010"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(DataTextoFirebird(u(c.valor)), u(c.literal)) << c.valor;
        EXPECT_EQ(DataParaSql(u(c.valor)), u(c.literal)) << c.valor;
    }
}

TEST(SqlLiterals, ImportedNumbersBecomeLiteralsOrAreRefused) {
    const Caso aceitos[] = {
        {"#12,5#", "12.5"},      {"-3,1", "-3.1"}, {"##", "NULL"},           {"", "NULL"}, {"  #  ", "NULL"},
        {"1.234,56", "1234.56"}, {"12.5", "12.5"}, {"1.234.567", "1234567"}, {"+7", "+7"}, {"0", "0"},
        {",5", "0.5"},           {"NULL", "NULL"},
    };
    for (const Caso& c : aceitos) EXPECT_EQ(SqlValor(u(c.valor)), u(c.literal)) << c.valor;

    for (const char* v : {"1,2,3", "12a", "1 234", "1); DELETE FROM AUD001; --", "1.23.4", "1.2345,6", "-", "'5'",
                          "1,2.3", "12.34.56,7,8"}) {
        try {
            const QString r = SqlValor(u(v));
            ADD_FAILURE() << v << " gave " << r.toStdString();
        } catch (const Erro& e) {
            EXPECT_TRUE(e.message().contains(u(v))) << e.message().toStdString();
        }
    }
}

TEST(SqlLiterals, ImportedTextsAndAccessDates) {
    EXPECT_EQ(SqlTextoSemApostrofo("CAIXA D'AGUA"), "'CAIXA D AGUA'");
    EXPECT_EQ(SqlTextoSemApostrofo(" #AB#C "), "'ABC'");
    EXPECT_EQ(SqlTextoSemApostrofo("###"), "NULL");

    EXPECT_EQ(SqlDataAccess("#2005-03-15#"), "'03/15/2005'");
    EXPECT_EQ(SqlDataAccess(""), "NULL");
    EXPECT_EQ(ConverteDataAccessParaFirebird("2005-3-5"), "3/5/2005");
    EXPECT_EQ(ConverteDataAccessParaFirebird("NULL"), "");
    for (const char* v : {"2005-03", "2005", "2005-03-15'; DROP TABLE X; --"}) {
        try {
            SqlDataAccess(u(v));
            ADD_FAILURE() << v << " was accepted";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.message().contains(u("formato de data ") + u(v).remove('#'))) << e.message().toStdString();
        }
    }
}

TEST(SqlLiterals, SmallPieces) {
    EXPECT_EQ(NumeroPontoDecimal(""), "0");
    EXPECT_EQ(NumeroPontoDecimal("3,50"), "3.50");
    EXPECT_EQ(NumeroPontoDecimal("1,2,3"), "1.2,3");
    EXPECT_EQ(TrocaApostrofos("a'b'c"), "a b c");
    EXPECT_EQ(RetiraCerquilha("#a#b#"), "ab");
    EXPECT_EQ(TextoSemCerquilhaOuNull(" # "), "NULL");
    EXPECT_EQ(TextoSemCerquilhaOuNull(" #x# "), "x");
}

TEST(TypedAmounts, ValidAmountsAreReadExactlyAtTheirOwnScale) {
    struct Valido {
        const char* texto;
        int64_t valor;
        int escala;
    };
    const Valido casos[] = {
        {"0", 0, 0},
        {"7", 7, 0},
        {"12,50", 1250, -2},        // cents kept, trailing zero kept
        {"1.234,56", 123456, -2},   // one thousands point
        {"1.234.567", 1234567, 0},  // two groups of three
        {"-5,5", -55, -1},
        {"-0,01", -1, -2},
        {"  42,1 ", 421, -1},       // blanks around the number
        {"007", 7, 0},
        {"123456789012345678", 123456789012345678, 0},  // 18 digits: the most that fit
        {"9.999.999.999.999.999,99", 999999999999999999, -2},
    };
    for (const Valido& c : casos) {
        const fb::Decimal d = ValidaValorDigitado(QStringLiteral("VALOR"), u(c.texto));
        EXPECT_EQ(d.value, c.valor) << c.texto;
        EXPECT_EQ(d.scale, c.escala) << c.texto;
    }
}

TEST(TypedAmounts, AnythingElseIsRefusedNamingTheFieldAndTheText) {
    const char* recusados[] = {
        "",            // empty
        "   ",         // blanks only
        "abc",         // letters (the literal routine makes them 0)
        "12a",         // a letter after digits
        "12.50",       // a point as decimal separator (the literal routine makes it 1250)
        "1.23",        // a thousands group of two
        "1.2345",      // a thousands group of four
        "1234.567",    // a first group of four
        ".123",        // a point with nothing in front
        "1..234",      // an empty group
        "1.234.",      // a point at the end
        "1,234.5",     // a point after the comma
        "1,2,3",       // two commas
        "12,",         // a comma without decimals
        ",5",          // a comma without units
        "+5",          // a plus sign
        "5-",          // a trailing minus
        "--5",         // two minus signs
        "-",           // a sign alone
        "- 5",         // a blank after the sign
        "1 234",       // a blank inside
        "R$ 10",       // a currency sign
        "1234567890123456789",  // 19 digits
        "1e3",
    };
    for (const char* t : recusados) {
        try {
            ValidaValorDigitado(u("VALOR DO ICMS"), u(t));
            ADD_FAILURE() << "'" << t << "' was accepted";
        } catch (const Erro& e) {
            EXPECT_EQ(e.message(), u("VALOR INVÁLIDO no campo VALOR DO ICMS: '") + u(t) + u("'")) << t;
        }
    }
}

TEST(TypedAmounts, AtTheColumnsPlacesTheAmountIsRoundedHalfAwayFromZero) {
    struct Caso2 {
        const char* texto;
        int casas;
        int64_t valor;
    };
    const Caso2 casos[] = {
        {"2,675", 2, 268},    // half a cent up
        {"-2,675", 2, -268},  // and away from zero below it
        {"2,674", 2, 267},
        {"2,5", 0, 3},
        {"-2,5", 0, -3},
        {"1.234", 2, 123400},  // places added
        {"0,005", 2, 1},
        {"0,004", 2, 0},
    };
    for (const Caso2& c : casos) {
        const fb::Decimal d = ValidaValorDigitado(QStringLiteral("VALOR"), u(c.texto), c.casas);
        EXPECT_EQ(d.value, c.valor) << c.texto;
        EXPECT_EQ(d.scale, -c.casas) << c.texto;
    }
    // Places that would carry 18 digits past the scaled integer are refused.
    EXPECT_THROW(ValidaValorDigitado(QStringLiteral("VALOR"), QStringLiteral("999999999999999999"), 2), Erro);
}

// A stored amount is read in the form the program wrote it, never as a typed
// one: the store's decimal separator, no thousands grouping.
TEST(StoredAmounts, ReadInTheStoresOwnFormAtTheColumnsPlaces) {
    struct Caso {
        const char* texto;
        char separador;
        int64_t centavos;  // at two places
    };
    const Caso casos[] = {
        {"1000.00", '.', 100000},
        {"1.500", '.', 150},     // three decimals: one and a half, not 1500
        {"-250.5", '.', -25050},  // negative
        {"  42 ", '.', 4200},    // blanks at both ends
        {"", '.', 0},            // empty reads 0
        {"0.005", '.', 1},       // half a cent away from zero
        {"-0.005", '.', -1},
        {"0.004", '.', 0},
        {"1234,5", ',', 123450},  // the parameter list's comma
        {"-10,25", ',', -1025},
    };
    for (const Caso& c : casos) {
        const fb::Decimal d = LeValorGravado(u("X"), u(c.texto), 2, QLatin1Char(c.separador));
        EXPECT_EQ(d.value, c.centavos) << c.texto;
        EXPECT_EQ(d.scale, -2) << c.texto;
    }
}

TEST(StoredAmounts, ATypedOrForeignTextIsRefusedNamingTheRow) {
    struct Caso {
        const char* texto;
        char separador;
    };
    const Caso recusados[] = {
        {"1.000,00", '.'},  // the typed form
        {"1,000.00", '.'},  // grouping the other way
        {"1000,00", '.'},   // the other store's separator
        {"12.50", ','},
        {"1.2.3", '.'},     // two points
        {"1.", '.'},        // a point without decimals
        {".5", '.'},        // a point without units
        {"+5", '.'},
        {"5-", '.'},
        {"- 5", '.'},
        {"abc", '.'},
        {"1e3", '.'},
        {"1234567890123456789", '.'},  // 19 digits
    };
    for (const Caso& c : recusados) {
        try {
            LeValorGravado(u("AA003_CONFIG 'SALDO CREDOR INICIAL ICMS'"), u(c.texto), 2, QLatin1Char(c.separador));
            ADD_FAILURE() << "'" << c.texto << "' was accepted";
        } catch (const Erro& e) {
            EXPECT_EQ(e.message(), u("VALOR GRAVADO INVÁLIDO em AA003_CONFIG 'SALDO CREDOR INICIAL ICMS': '") + u(c.texto) +
                                       u("'"))
                << c.texto;
        }
    }
}

TEST(StoredAmounts, TheWrittenFormReadsBackToTheSameAmount) {
    struct Caso {
        int64_t valor;
        int escala;
        const char* texto;
    };
    const Caso casos[] = {
        {123456, -2, "1234.56"}, {-5, -2, "-0.05"}, {0, -2, "0.00"}, {7, 0, "7"}, {-150, -1, "-15.0"},
    };
    for (const Caso& c : casos) {
        const QString t = TextoValorGravado(fb::Decimal{c.valor, c.escala});
        EXPECT_EQ(t, u(c.texto));
        EXPECT_EQ(LeValorGravado(u("X"), t, -c.escala).value, c.valor) << c.texto;
    }
}
