// The DAE text layouts read without a database: each field of an
// all-fields line is taken exactly when it has its form (checked against
// the pattern each form is defined by), and the key of the duplicate check
// writes every part as the general conversions do.

#include "registers/ImportaDaes.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include <climits>

namespace {

using namespace importadaes;

// A good all-fields line with field `campo` replaced by `texto`.
QString Linha(int campo, const QString& texto) {
    QStringList c = QStringLiteral("7001;240000011;I;3;2015/01;012015;01/02/2015;2175;100,00;100,00;;;;100,00;OBS")
                        .split(QLatin1Char(';'));
    c[campo] = texto;
    return c.join(QLatin1Char(';'));
}

// The lines as a file writes them, in UTF-8, each with its end but the
// last when semFim.
QByteArray Arquivo(const QStringList& linhas, bool semFim = false) {
    QByteArray r;
    for (const QString& l : linhas) r += l.toUtf8() + "\r\n";
    if (semFim && !r.isEmpty()) r.chop(2);
    return r;
}

struct Caso {
    int campo;          // field of the line
    Coluna coluna;      // the column it fills
    const char* texto;
    const char* valor;  // the column's value as text; nullptr: the line is refused
};

TEST(DaeLines, EachFieldIsTakenExactlyWhenItHasItsForm) {
    const Caso casos[] = {
        {0, CODDAE, "7001", "7001"},
        {0, CODDAE, " 7002 ", "7002"},
        {0, CODDAE, "-7", "-7"},
        {0, CODDAE, "123456789012345678", "123456789012345678"},
        {0, CODDAE, "-123456789012345678", "-123456789012345678"},
        {0, CODDAE, "1234567890123456789", nullptr},  // 19 digits
        {0, CODDAE, "-", nullptr},
        {0, CODDAE, "--7", nullptr},
        {0, CODDAE, "+7", "7"},
        {0, CODDAE, "7 001", nullptr},
        {0, CODDAE, "12a", nullptr},
        {0, CODDAE, "\u0661\u0662", nullptr},  // digits of another script
        {0, CODDAE, "", nullptr},              // the number is required
        {1, INSCRICAO, "  ", ""},
        {3, COD_AGENTE_ARREC, "0", "0"},
        {4, COMPETENCIA, "2015/01", "2015/01"},
        {4, COMPETENCIA, " 2015/09 ", "2015/09"},
        {4, COMPETENCIA, "2015/10", "2015/10"},
        {4, COMPETENCIA, "2015/12", "2015/12"},
        {4, COMPETENCIA, "", ""},
        {4, COMPETENCIA, "2015/00", nullptr},
        {4, COMPETENCIA, "2015/13", nullptr},
        {4, COMPETENCIA, "2015/20", nullptr},
        {4, COMPETENCIA, "2015/1", nullptr},
        {4, COMPETENCIA, "2015/011", nullptr},
        {4, COMPETENCIA, "15/01", nullptr},
        {4, COMPETENCIA, "2015-01", nullptr},
        {4, COMPETENCIA, "201a/01", nullptr},
        {4, COMPETENCIA, "2015/0a", nullptr},
        {5, REFERENCIA, " 012015 ", " 012015 "},  // text kept as written
        {6, DATA, "01/02/2015", "01/02/2015"},
        {6, DATA, " 29/02/2016 ", "29/02/2016"},
        {6, DATA, "31/12/9999", "31/12/9999"},
        {6, DATA, "", ""},
        {6, DATA, "29/02/2015", nullptr},  // no such day
        {6, DATA, "00/01/2015", nullptr},
        {6, DATA, "01/13/2015", nullptr},
        {6, DATA, "01/01/0000", nullptr},  // no year 0
        {6, DATA, "1/02/2015", nullptr},
        {6, DATA, "01/2/2015", nullptr},
        {6, DATA, "01/02/15", nullptr},
        {6, DATA, "01-02-2015", nullptr},
        {6, DATA, "01/02/2015x", nullptr},
        {6, DATA, "a1/02/2015", nullptr},
        {8, VALOR_PRINC, "1.234,56", "1234,56"},
        {8, VALOR_PRINC, " -0,01 ", "-0,01"},
        {8, VALOR_PRINC, "2,675", nullptr},  // more places than the column's
        {8, VALOR_PRINC, "", ""},
        {8, VALOR_PRINC, "12.50", nullptr},
        {8, VALOR_PRINC, "1,2,3", nullptr},
        {8, VALOR_PRINC, "999999999999999999", nullptr},  // no room for the cents
    };
    // The forms as patterns, each applied to the field without its blanks.
    const QRegularExpression inteiro(QStringLiteral("^[-+]?[0-9]{1,18}$"));
    const QRegularExpression competencia(QStringLiteral("^[0-9]{4}/(0[1-9]|1[0-2])$"));
    const QRegularExpression data(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{4})$"));
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(texto.toStdString());
        const Leitura r = Le(Arquivo({Linha(c.campo, texto)}), Leiaute::Completo, QStringLiteral("240000011"));
        if (!c.valor) {
            ASSERT_EQ(r.recusas.size(), 1);
            EXPECT_TRUE(r.recusas[0].startsWith(QStringLiteral("linha 1: "))) << r.recusas[0].toStdString();
            EXPECT_TRUE(r.recusas[0].contains(QLatin1Char('\'') + texto + QLatin1Char('\'')) || texto.isEmpty())
                << r.recusas[0].toStdString();
            EXPECT_TRUE(r.linhas.isEmpty());
        } else {
            ASSERT_TRUE(r.recusas.isEmpty()) << r.recusas.value(0).toStdString();
            ASSERT_EQ(r.linhas.size(), 1);
            EXPECT_EQ(r.linhas[0].valores[c.coluna].toString(), QString::fromUtf8(c.valor));
        }
        // Whichever way, the pattern of the form says the same.
        const QString v = texto.trimmed();
        if (v.isEmpty()) continue;
        if (c.coluna == CODDAE || c.coluna == COD_AGENTE_ARREC)
            EXPECT_EQ(inteiro.match(v).hasMatch(), c.valor != nullptr);
        if (c.coluna == COMPETENCIA) EXPECT_EQ(competencia.match(v).hasMatch(), c.valor != nullptr);
        if (c.coluna == DATA) {
            const auto m = data.match(v);
            const bool real = m.hasMatch() &&
                              QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
            EXPECT_EQ(real, c.valor != nullptr);
        }
    }
}

// A line holding a NUL is refused by its place and the lines after it are
// still read: each bad one named, the good ones kept, the blank counted.
TEST(DaeLines, ALineWithANulIsRefusedAndTheLinesAfterItAreStillRead) {
    const QString boa = QStringLiteral("01/02/2015;2175;2015/01;1,00");
    const Leitura r = Le(Arquivo({boa, QStringLiteral("01/03/2015;21") + QChar(0) + QStringLiteral("75;2015/02;2,00"),
                                  QStringLiteral("01/04/2015;2175;2015/03;3.00"), QString(),
                                  QStringLiteral("01/05/2015;2175;2015/04;4,00")}),
                         Leiaute::Site, QStringLiteral("240000011"));
    EXPECT_EQ(r.recusas, (QStringList{QStringLiteral("linha 2: byte NUL na posição 14"),
                                      QStringLiteral("linha 3: campo 4 (VALOR): '3.00' não é um número de até 2 casas "
                                                     "decimais")}));
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0].numero, 1);
    EXPECT_EQ(r.linhas[1].numero, 5);
    EXPECT_EQ(r.vazias, 1);
}

// A last line without its end is read as the others when its last field is
// whole: only the amount that closes such a line is asked for its two
// decimals, the line left out and named without them; the same amount
// elsewhere, or closed, is an amount as any.
TEST(DaeLines, OnlyTheAmountClosingALastLineWithoutItsEndMustHaveItsTwoDecimals) {
    const QString boa = QStringLiteral("01/02/2015;2175;2015/01;1,00");
    const QString cortada = QStringLiteral("01/03/2015;2175;2015/02;4.321,9");
    const QString aviso = QStringLiteral("última linha sem fim de linha: o arquivo pode estar cortado");
    struct Caso {
        const char* nome;
        QStringList linhas;
        Leiaute leiaute;
        int semFim;
        const char* valor;  // the second line's total; nullptr: left out
    };
    const Caso casos[] = {
        {"cut amount on the last line without its end", {boa, cortada}, Leiaute::Site, 2, nullptr},
        {"cut amount with no line end", {boa, QStringLiteral("01/03/2015;2175;2015/02;4321")}, Leiaute::Site, 2, nullptr},
        {"the same amount, the file ending its lines", {boa, cortada}, Leiaute::Site, 0, "4321,9"},
        {"the same amount on a line that ended", {boa, cortada, boa}, Leiaute::Site, 3, "4321,9"},
        {"the amount closed by its quotes", {boa, QStringLiteral("01/03/2015;2175;2015/02;\"4.321,9\"")}, Leiaute::Site, 2,
         "4321,9"},
        {"a field after the amount", {boa, cortada + QStringLiteral(";X")}, Leiaute::Site, 2, "4321,9"},
        {"the amount whole", {boa, QStringLiteral("01/03/2015;2175;2015/02;4.321,90")}, Leiaute::Site, 2, "4321,9"},
        {"an all-fields line closing on its remark",
         {QStringLiteral("7001;240000011;I;3;2015/01;012015;01/02/2015;2175;100,00;100,00;;;;100,00;OBS"),
          QStringLiteral("7002;240000011;I;3;2015/01;012015;01/02/2015;2175;4.321,9;4.321,9;;;;4.321,9;OB")},
         Leiaute::Completo, 2, "4321,9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Leitura r = Le(Arquivo(c.linhas, c.semFim != 0), c.leiaute, QStringLiteral("240000011"));
        if (!c.valor) {
            EXPECT_TRUE(r.recusas.isEmpty()) << r.recusas.join('|').toStdString();
            ASSERT_EQ(r.avisos.size(), 1) << r.avisos.join('|').toStdString();
            EXPECT_TRUE(r.avisos[0].startsWith(QStringLiteral("linha 2: campo 4 (VALOR): '"))) << r.avisos[0].toStdString();
            EXPECT_TRUE(r.avisos[0].endsWith(QStringLiteral("', último da linha, sem as 2 casas decimais: pode estar "
                                                            "incompleto\nlinha 2: ") +
                                             aviso + QStringLiteral("; a linha ficou de fora, as anteriores foram lidas")))
                << r.avisos[0].toStdString();
            ASSERT_EQ(r.linhas.size(), 1);
            EXPECT_EQ(r.linhas[0].numero, 1);
        } else {
            EXPECT_TRUE(r.recusas.isEmpty()) << r.recusas.join('|').toStdString();
            ASSERT_GE(r.linhas.size(), 2);
            EXPECT_EQ(r.linhas[1].valores[TOTAL].toString(), QString::fromUtf8(c.valor));
        }
    }
    // A line of that kind cut short of its fields is left out so too, and
    // says it may have been cut.
    const Leitura r = Le(Arquivo({boa, QStringLiteral("01/03/20")}, true), Leiaute::Site, QStringLiteral("240000011"));
    EXPECT_TRUE(r.recusas.isEmpty()) << r.recusas.join('|').toStdString();
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("linha 2: 1 campo(s), o leiaute pede 4\nlinha 2: ") + aviso +
                                    QStringLiteral("; a linha ficou de fora, as anteriores foram lidas")});
}

TEST(DaeLines, TheKeyOfTheDuplicateCheckWritesEachPartAsTheGeneralConversions) {
    const auto inteiro = [](int64_t n) { return fb::Value(fb::Value::Storage(n)); };
    const auto data = [](const QDate& d) { return fb::Value(fb::Value::Storage(d)); };
    const fb::Value total(fb::Value::Storage(fb::Decimal{-12345, -2}));
    const fb::Value competencia(fb::Value::Storage(QStringLiteral(" 2015/01 ")));
    // Dates at the ends of the years a database holds, and beyond them.
    const QDate datas[] = {QDate(1, 1, 1),      QDate(9, 9, 9),    QDate(999, 12, 31), QDate(2016, 2, 29),
                           QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15),  QDate()};
    for (const QDate& d : datas) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Identidade(inteiro(240000011), competencia, data(d), inteiro(2175), total),
                  QStringLiteral("240000011|2015/01|") + d.toString(QStringLiteral("yyyy-MM-dd")) +
                      QStringLiteral("|2175|-12345"));
    }
    for (const int64_t n : {int64_t(0), int64_t(-1), int64_t(LLONG_MAX), int64_t(LLONG_MIN)})
        EXPECT_EQ(Identidade(inteiro(n), fb::Value(), fb::Value(), inteiro(n), fb::Value()),
                  QString::number(n) + QStringLiteral("|||") + QString::number(n) + QLatin1Char('|'));
    // A total at other places is written in cents.
    EXPECT_EQ(Identidade(fb::Value(), fb::Value(), fb::Value(), fb::Value(), fb::Value(fb::Value::Storage(fb::Decimal{15, -1}))),
              QStringLiteral("||||150"));
}

}  // namespace
