// How a ZUF extract file's lines are read, split into fields, joined back for
// the listing, and which record codes are accepted.
#include "imports/zuf/LinhasZuf.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <set>

namespace {

QString bytes(const char* b, qsizetype n = -1) { return text::Cp1252::decode(QByteArray(b, n < 0 ? qsizetype(qstrlen(b)) : n)); }

// ------------------------------------------------------------------ splitting

TEST(ZufLineSplitting, SplitsEachCaseIntoTheFieldsWrittenByHandWithOrWithoutALineEnd) {
    // linha is a QByteArray, not text, so that a case can hold a byte 0 or a byte above 127 just
    // as a file would.
    struct Caso {
        const char* nome;
        QByteArray linha;
        QStringList campos;
    };
    // Some literals are cut in two because an escape takes every digit it can. "\012" would be one
    // line feed, and "\xE7a" one hex number too large for a byte. The length 7 is given by hand
    // (2, 0, the zero byte, 1, 2, comma, x), since QByteArray would otherwise stop at the zero
    // byte.
    const std::vector<Caso> casos = {
        {"quoted fields: a doubled quote, a blank inside, an empty field",
         R"("2012","A B",,"x""y")", {"2012", "A B", "", "x\"y"}},
        {"an unquoted blank separates", "2012,A B", {"2012", "A", "B"}},
        {"blanks around a comma are dropped", "2012 , x", {"2012", "x"}},
        {"two commas give an empty field", "2012,,x", {"2012", "", "x"}},
        {"a trailing comma adds no field", "2012,a,", {"2012", "a"}},
        {"a trailing comma and blanks add no field", "2012,a, \t", {"2012", "a"}},
        {"an unclosed quote runs to the end of the text", "\"abc", {"abc"}},
        {"an unclosed quote keeps its doubled quotes as one", "2012,\"a\"\"b", {"2012", "a\"b"}},
        {"a quoted comma is part of the value", "\"a,b\",c", {"a,b", "c"}},
        {"a byte 0 ends the text", QByteArray("20\0" "12,x", 7), {"20"}},
        {"a quoted field followed by text ends at its quote", "\"ab\"cd,e", {"ab", "cd", "e"}},
        {"a quote inside an unquoted field is a character", "ab\"c,d", {"ab\"c", "d"}},
        {"leading blanks are skipped", "  \t2012,x", {"2012", "x"}},
        {"blanks only give no field", " \t  ", {}},
        {"an empty line gives no field", "", {}},
        {"a lone comma gives one empty field", ",", {""}},
        {"a quoted empty value", "\"\"", {""}},
        {"bytes above 127 are characters", "2012,\xE7" "a,\x80", {"2012", QString::fromUtf8("ça"), QString::fromUtf8("€")}},
        {"a non-breaking space is no blank", "a\xA0" "b", {QString::fromUtf8("a\u00A0b")}},
    };
    for (const Caso& c : casos) {
        // Decoding turns one byte into one character: 0xE7 becomes ç and 0x80 the euro sign, as
        // the hand-written fields expect.
        const QString sem = text::Cp1252::decode(c.linha);
        EXPECT_EQ(SeparaCamposZuf(sem), c.campos) << c.nome << " (no line end)";
        // The same fields must come out with LF appended. The hard cases are the unclosed quote,
        // where "abc plus LF still gives abc, and the empty line, where LF alone gives no field.
        EXPECT_EQ(SeparaCamposZuf(QString(sem + QLatin1Char('\n'))), c.campos) << c.nome << " (with a line end)";
    }
}

// ------------------------------------------------------------------- joining

TEST(ZufLineJoining, QuotesWhatWouldNotSplitBackAndWritesEmptyValuesAsNothing) {
    struct Caso {
        const char* nome;
        QStringList campos;
        QString linha;
    };
    // A lone empty value is written as two quotes because an empty line splits into no field at
    // all. Among other values the commas already mark its place, so nothing is written. 12,5x
    // needs quotes for its comma, which would otherwise split it into 12 and 5x.
    const std::vector<Caso> casos = {
        {"plain values", {"2012", "abc", "12,5x"}, "2012,abc,\"12,5x\""},
        {"a blank", {"2012", "A B"}, "2012,\"A B\""},
        {"a double quote is doubled", {"x\"y"}, "\"x\"\"y\""},
        {"a control character", {"a\tb"}, "\"a\tb\""},
        {"an empty value among others", {"2012", "", "x"}, "2012,,x"},
        {"one empty value alone", {""}, "\"\""},
        {"no value", {}, ""},
        {"an accented letter needs no quotes", {QString::fromUtf8("ção")}, QString::fromUtf8("ção")},
    };
    for (const Caso& c : casos) EXPECT_EQ(JuntaCamposZuf(c.campos), c.linha) << c.nome;
}

TEST(ZufLineJoining, AJoinedLineSplitsBackIntoTheSameFields) {
    // Each value here breaks if written bare: the outer blanks would be dropped, the commas would
    // separate and the quotes would open a field. A single quote has to travel as four quotes, two
    // around it and two for itself. A trailing comma adds no field when split, so empty values
    // stand before another value or alone.
    const std::vector<QStringList> listas = {
        {"2012", "A B", "", "x\"y", "a,b", " lead", "trail "},
        {"", "x"},
        {""},
        {"\"", "\"\"", ","},
    };
    for (const QStringList& l : listas) EXPECT_EQ(SeparaCamposZuf(JuntaCamposZuf(l)), l) << JuntaCamposZuf(l).toStdString();
}

// ------------------------------------------------------------------- reading

TEST(ZufLineReading, ReadsWholePhysicalLinesNumberedOneByOne) {
    const QByteArray longa(6000, 'x');
    // Seven lines, ended in turn by CR LF, CR LF, CR, LF, CR LF, CR and nothing. The lone CRs
    // stand directly before ordinary characters, so a reader that looks ahead for the LF of a pair
    // must not lose the 2 of 2012 or of 2019.
    QByteArray arquivo = "1000,A\r\n\r\n2012,a\r2012,b\n" + longa + "\r\n" + "   \r" + "2019,\xE7";
    QBuffer b(&arquivo);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    LeitorLinhasZuf leitor(b);
    const QStringList esperadas = {
        "1000,A\n",                       // CR LF reads as one line end
        "\n",                             // an empty line takes its number
        "2012,a\n",                       // a lone CR ends a line as LF does
        "2012,b\n",
        QString::fromLatin1(longa) + "\n",  // a long line comes whole
        "   \n",                          // and so it does before the last line
        QString::fromUtf8("2019,ç"),      // the last line, without its line end
    };
    QString linha;
    for (int k = 0; k < esperadas.size(); ++k) {
        // A failed read ends the test here, since the checks below would otherwise compare a line
        // that was never read.
        ASSERT_TRUE(leitor.Proxima(linha)) << "line " << k + 1;
        EXPECT_EQ(linha, esperadas[k]) << "line " << k + 1;
        EXPECT_EQ(leitor.NumeroLinha(), k + 1);
    }
    // At the end of the data Proxima empties the caller's string instead of leaving the last line
    // in it, and the number stays at 7.
    EXPECT_FALSE(leitor.Proxima(linha));
    EXPECT_TRUE(linha.isEmpty());
    EXPECT_EQ(leitor.NumeroLinha(), 7);
    // The long line splits into one field of 6,000 characters.
    EXPECT_EQ(SeparaCamposZuf(esperadas[4]), QStringList{QString::fromLatin1(longa)});
}

TEST(ZufLineReading, AnEmptyFileHasNoLine) {
    QByteArray vazio;
    QBuffer b(&vazio);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    LeitorLinhasZuf leitor(b);
    QString linha;
    EXPECT_FALSE(leitor.Proxima(linha));
    // The number is 0 until a line has been read, and a failed read does not raise it.
    EXPECT_EQ(leitor.NumeroLinha(), 0);
}

// --------------------------------------------------------------------- codes

TEST(ZufRecordCodes, AcceptsTheHeaderAndTheThreeCodesOfEachTableOnly) {
    // A code is 2, the table number, then 1, 2 or 9. Tables 1 to 99 take two digits and 100 to 124
    // take three: 2991 is table 99 and 21001 is table 100.
    for (const char* c : {"1000", "2011", "2012", "2019", "2991", "2992", "2999", "21001", "21009", "21241", "21249"})
        EXPECT_TRUE(CodigoZufAceito(QString::fromLatin1(c))) << c;
    // Near misses of that rule: table 0 (2001), table 1 or 99 written with three digits (20012,
    // 20992), tables past the last (21250, 22012), another final digit (2010, 2013), a leading
    // zero, and outer blanks. 2-12 would pass for a table number of -1 if the middle were read as
    // a signed integer.
    for (const char* c : {"2010", "02012", "20012", "3000", "21250", "", "2001", "2013", "2000", "21000", "20992",
                          " 2012", "2012 ", "1001", "21251", "22012", "2-12"})
        EXPECT_FALSE(CodigoZufAceito(QString::fromLatin1(c))) << '[' << c << ']';
}

TEST(ZufRecordCodes, TheAcceptedSetHasThreeHundredSeventyThreeCodes) {
    // Every text of four or five digits (and of one to three, to be sure).
    std::set<QString> aceitos;
    // Going by width rather than by number also tries the texts with leading zeros: 2012 is tested
    // as 2012 and again as 02012. That makes 10 + 100 + 1,000 + 10,000 + 100,000 = 111,110
    // different texts.
    for (int largura = 1; largura <= 5; ++largura) {
        // Ten to the power of largura, the first number that no longer fits the width.
        int limite = 1;
        for (int k = 0; k < largura; ++k) limite *= 10;
        for (int n = 0; n < limite; ++n) {
            const QString c = QString::number(n).rightJustified(largura, QLatin1Char('0'));
            if (CodigoZufAceito(c)) aceitos.insert(c);
        }
    }
    // The header plus three codes for each of 124 tables: 1 + 3 × 124 = 373.
    EXPECT_EQ(aceitos.size(), 373u);
    EXPECT_EQ(aceitos.count(QStringLiteral("1000")), 1u);
    EXPECT_EQ(aceitos.count(QStringLiteral("21152")), 1u);
}

}  // namespace
