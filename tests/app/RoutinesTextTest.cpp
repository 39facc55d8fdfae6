// Text and number routines.

#include <gtest/gtest.h>

#include "common/Rotinasgerais.h"
#include "common/TrocaCaracteres.h"

using namespace Rotinasgerais;

TEST(TextRoutines, SplitsAtTheSeparatorKeepingInnerEmptyPiecesButNoTrailingOne) {
    struct Caso {
        QString texto;
        QChar sep;
        QStringList pecas;
    };
    const Caso casos[] = {
        {"a;b;;c", ';', {"a", "b", "", "c"}}, {"a;b;", ';', {"a", "b"}}, {";a", ';', {"", "a"}}, {"", ';', {}},
        {"|a|b", '|', {"", "a", "b"}},        {"a|b|", '|', {"a", "b"}}, {"abc", '|', {"abc"}},
    };
    for (const Caso& c : casos) {
        QStringList l{"lixo"};
        SeparaTexto(l, c.texto, c.sep);
        EXPECT_EQ(l, c.pecas) << c.texto.toStdString();
    }
}

TEST(TextRoutines, DigitsAndCnpjGroups) {
    EXPECT_EQ(SoDigitos("12.345.678/0001-95"), "12345678000195");
    EXPECT_EQ(SoDigitos(""), "");
    const std::pair<const char*, const char*> cnpj[] = {
        {"12345678000195", "12.345.678/0001-95"}, {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"12345678901", "12.345/6789-01"},  // eleven digits: 2, 3, 4, 2
        {"1234567890123", "1.234.567/8901-23"},   {"12345678", "12/3456-78"},
        {"", ""},  // a party abroad has no CNPJ to print
    };
    for (auto [in, out] : cnpj) EXPECT_EQ(FormataCnpj(in), out) << in;
    EXPECT_EQ(FormataCnpj14("191"), "00.000.000/0001-91");
    EXPECT_EQ(FormataCnpj14("12.345.678/0001-95"), "12.345.678/0001-95");
    EXPECT_EQ(FormataCnpj14(""), "");
}

TEST(TextRoutines, ParticipantNumbersPrintAsCpfOrAsFourteenDigitCnpj) {
    const std::pair<const char*, const char*> casos[] = {
        // Check digits 3 and 5 hold as a CPF's; as a CNPJ's the first would be 0.
        {"11144477735", "111.444.777-35"},
        {"111.444.777-35", "111.444.777-35"},
        // Eleven digits that are no CPF (second check digit 9, not 0): a CNPJ.
        {"12345678900", "00.012.345/6789-00"},
        // 191 holds as both: a CNPJ wins.
        {"191", "00.000.000/0001-91"},
        {"11222333000181", "11.222.333/0001-81"},
        // Left-filled to 15 elsewhere: the extra zero goes.
        {"011222333000181", "11.222.333/0001-81"},
        {"", ""},
    };
    for (auto [in, out] : casos) EXPECT_EQ(FormataCnpjCpf(in), out) << in;
}

// A CNPJ or CPF as typed: its check digits must hold; the refusal names
// the field.
TEST(TextRoutines, ACnpjOrCpfIsTakenOnlyWhenItsCheckDigitsHold) {
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {
        {"11222333000181", true},      {"11.222.333/0001-81", true},  {"11222333000182", false},
        {"11222333000118", false},     {"1222333000181", false},      {"011222333000181", false},  // 15 digits
        {"12345678909", true},         {"123.456.789-09", true},      {"12345678900", false},
        {"00000000000", false},        {"11111111111111", false},     {"", false},
        {"1122233300018A", false},     {"11 222 333 0001 81", false},
    };
    for (const auto& c : casos) EXPECT_EQ(CnpjOuCpfValido(QString::fromLatin1(c.texto)), c.valido) << c.texto;
    EXPECT_EQ(RecusaCnpjCpf(QStringLiteral("CNPJ"), QStringLiteral("11222333000182")),
              QStringLiteral("CNPJ/CPF INVÁLIDO no campo CNPJ: '11222333000182' (os dígitos verificadores não conferem)"));
    EXPECT_EQ(RecusaCnpjCpf(QStringLiteral("CNPJ"), QStringLiteral("  ")), QString());
    EXPECT_EQ(RecusaCnpjCpf(QStringLiteral("CNPJ"), QStringLiteral("11222333000181")), QString());
}

TEST(TextRoutines, FillingRepeatingCuttingAndQuotes) {
    EXPECT_EQ(CompletaEsquerda("7", 3, '0'), "007");
    EXPECT_EQ(CompletaEsquerda("1234", 3, '0'), "1234");
    EXPECT_EQ(CompletaDireita("AB", 4, 'x'), "ABxx");
    EXPECT_EQ(RepeteCaractere('-', 0), "-");
    EXPECT_EQ(RepeteCaractere('-', 3), "---");
    EXPECT_EQ(EsquerdaTexto("ABCDE", 2), "AB");
    EXPECT_EQ(EsquerdaTexto("AB", 5), "AB");
    EXPECT_EQ(RetiraOcorrencias("1.234.567", "."), "1234567");
    EXPECT_EQ(RetiraOcorrencias("aabab", "ab"), "bb");  // only the first character of each occurrence goes
    EXPECT_EQ(RetiraAspas("\"a\"b\""), "ab");
    EXPECT_TRUE(TextoMaiusculo("ABC1"));
    EXPECT_TRUE(TextoMaiusculo(""));
    EXPECT_TRUE(TextoMaiusculo(QString::fromUtf8("AÇÃO")));
    EXPECT_FALSE(TextoMaiusculo("AbC"));
    EXPECT_FALSE(TextoMaiusculo(QString::fromUtf8("AçÃO")));
    EXPECT_EQ(Str(-42), "-42");
    EXPECT_EQ(IntComZeros(7, 3), "007");
    EXPECT_EQ(IntComZeros(1234, 2), "1234");
    EXPECT_EQ(IntComZeros(-5, 3), "-05");
    EXPECT_EQ(IntComZeros(-1234, 3), "-1234");
}

TEST(TextRoutines, IndexOptionsText) {
    EXPECT_EQ(TextoOpcoesIndice(ixPrimary | ixUnique), "ixPrimary,ixUnique");
    EXPECT_EQ(TextoOpcoesIndice(ixUnique | ixDescending), ",ixUnique, ixDescending");
    EXPECT_EQ(TextoOpcoesIndice(0), "");
    EXPECT_EQ(TextoOpcoesIndice(ixPrimary | ixUnique | ixDescending | ixCaseInsensitive | ixExpression),
              "ixPrimary,ixUnique, ixDescending, ixCaseInsensitive, ixExpression");
}

TEST(NumberRoutines, FormatsRoundsAndTruncates) {
    EXPECT_EQ(FormataValor(1234.5), "1.234,50");
    EXPECT_EQ(FormataValor(0), "0,00");
    EXPECT_EQ(FormataValor(-1234.567), "-1.234,57");
    EXPECT_EQ(FormataValor(1234567890.125), "1.234.567.890,13");
    EXPECT_EQ(FormataValor(-0.001), "0,00");

    EXPECT_DOUBLE_EQ(ArredondaDuasCasas(1.2345), 1.23);
    EXPECT_DOUBLE_EQ(ArredondaDuasCasas(2.5), 2.5);
    EXPECT_DOUBLE_EQ(ArredondaDuasCasas(2.675), 2.68);  // half away from zero on the decimal digits
    EXPECT_DOUBLE_EQ(ArredondaDuasCasas(-2.675), -2.68);
    EXPECT_DOUBLE_EQ(ArredondaCasas(3.14159, 3), 3.142);
    EXPECT_DOUBLE_EQ(ArredondaCasas(2.5, 0), 3.0);

    EXPECT_EQ(TextoValorTruncado(12.349, 2), "12,34");
    EXPECT_EQ(TextoValorTruncado(12, 2), "12,00");
    EXPECT_EQ(TextoValorTruncado(12.5, 2), "12,50");
    EXPECT_EQ(TextoValorTruncado(-1.234, 2), "-1,24");

    EXPECT_EQ(TrocaCaractereValor("12.5", '.', ','), "12,5");
    EXPECT_EQ(TrocaCaractereValor("100", '.', ','), "100,00");
    EXPECT_EQ(TrocaCaractereValor("0.5", '.', ','), "0,5");
    EXPECT_EQ(TrocaCaractereValor("7", '.', ','), "7,00");
    EXPECT_EQ(TrocaCaractereValor("1.5", '.', QChar()), "15");
}

TEST(TextRoutines, ATextTheStoreCannotHoldGoesInWithQuestionMarksAndEachPlaceIsNamed) {
    TrocasCaracteres t;
    EXPECT_EQ(t.Troca(QStringLiteral("açúcar 1kg"), "linha 1", "DESCRICAO"), QStringLiteral("açúcar 1kg"));
    EXPECT_TRUE(t.Vazio());
    EXPECT_TRUE(t.AvisosDoArquivo("a.txt").isEmpty());
    // An emoji is one character and one "?"; a character met twice is named once.
    EXPECT_EQ(t.Troca(QStringLiteral("Ω≥1 \U0001F600 Ω"), "linha 12", "DESCRICAO"), QStringLiteral("??1 ? ?"));
    EXPECT_EQ(t.Troca(QStringLiteral("x≥"), "linha 13", "Unidade"), QStringLiteral("x?"));
    EXPECT_FALSE(t.Vazio());
    EXPECT_EQ(t.Avisos(), (QStringList{QStringLiteral("linha 12, campo DESCRICAO: \"Ω\", \"≥\", \"\U0001F600\" gravados como \"?\""),
                                       QStringLiteral("linha 13, campo Unidade: \"≥\" gravado como \"?\"")}));
    const QStringList doArquivo = t.AvisosDoArquivo("a.txt");
    ASSERT_EQ(doArquivo.size(), 3);
    EXPECT_TRUE(doArquivo[0].startsWith("a.txt: "));
    EXPECT_EQ(doArquivo[2], "  " + t.Avisos()[1]);
    t.Limpa();
    EXPECT_TRUE(t.Vazio());
}
