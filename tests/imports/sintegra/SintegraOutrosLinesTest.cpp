// Record lines of records 51 to 90: every line of the corpus of a type these
// records handle split and built back, the lines of another length refused
// with the length text, the record-60 layouts checked at construction, and
// hand-made lines split into the values worked out by hand.
#include <gtest/gtest.h>

#include <QFile>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "imports/sintegra/TSintegraRegOutros.h"
#include "ui/ScriptedDialogs.h"

#include <functional>
#include <map>
#include <memory>

namespace {

// Turns the outcome of a call into text, so a test can compare a failure's full message or check
// that none came. Only exceptions derived from std::exception are caught; anything else leaves the
// helper and fails the test.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    // The tests compare with this exact marker, so a change here must be made in their comparisons
    // too.
    return QStringLiteral("<nothing raised>");
}

// Latin-1 turns each byte into one character, so a line's size is its byte count and the length
// checks hold for accented letters too. A file that cannot be opened gives an empty list. A file
// ending in a line break gives a last, empty line, for which RegistroDaLinha returns null.
QStringList Linhas(const QString& arquivo) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    // With CRLF line ends, a carriage return left in place would make a 126-character record 127
    // long, and it would be refused.
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return linhas;
}

// The record object the import would take for the line; null for the types
// these records do not handle (10, 11, 50, 60D, 61, 88, the signature).
std::unique_ptr<TSintegraRegLiteral> RegistroDaLinha(const QString& linha) {
    const QString tipo = linha.left(2);
    if (tipo == "51") return std::make_unique<TSintegraReg51>();
    if (tipo == "53") return std::make_unique<TSintegraReg53>();
    if (tipo == "54") return std::make_unique<TSintegraReg54>();
    if (tipo == "74") return std::make_unique<TSintegraReg74>();
    if (tipo == "75") return std::make_unique<TSintegraReg75>();
    if (tipo == "90") return std::make_unique<TSintegraReg90>();
    if (tipo == "60") {
        // The subtype is the third character, in either case. A line of only "60" gives an empty
        // subtype here and falls through to null.
        const QString sub = linha.mid(2, 1).toUpper();
        if (sub == "M") return std::make_unique<TSintegraReg60M>();
        if (sub == "A") return std::make_unique<TSintegraReg60A>();
        if (sub == "R") return std::make_unique<TSintegraReg60R>();
    }
    return nullptr;
}

// The whole message expected for a line of the wrong length. The size is taken from the line, so
// the same text serves short and long lines, while 126 is fixed.
QString TextoDeTamanho(const QString& linha) {
    return "no desmontaTexto da classe base:\nproblema no registro " + linha + "\ntamanho do registro (" +
           QString::number(linha.size()) + ") diferente do tamanho esperado (126)";
}

}  // namespace

TEST(SintegraOutrosLines, EveryCorpusLineOfTheseTypesSplitsAndComesBackButTheMisshapenOnes) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    // A refused line counts in both maps. In 02_sef.txt all 861 lines of type 74 are handled and
    // refused, so only its two lines of type 90 are built back.
    const struct {
        const char* arquivo;
        // Lines handled here, by record (60 by subtype).
        std::map<QString, int> tratadas;
        // Of them, the ones refused for their length: 02's inventory lines
        // carry signed quantities (146 characters), 03's 60M a model name.
        std::map<QString, int> recusadas;
    } casos[] = {
        {"01_SINTEGRA.TXT", {{"90", 1}}, {}},
        {"02_sef.txt", {{"74", 861}, {"90", 2}}, {{"74", 861}}},
        {"03_sintegra.txt", {{"54", 1}, {"60M", 1}, {"60A", 1}, {"75", 1}, {"90", 5}}, {{"60M", 1}}},
        {"04_sintegra.txt", {{"60M", 12}, {"60A", 40}, {"75", 50}, {"90", 2}}, {}},
        {"05_CFOP_DE_TRANSPORTE_com_erro.txt", {{"90", 1}}, {}},
        {"06_SINTEGRA_EXEMPLO_SINTETICO.TXT", {{"53", 3}, {"54", 35}, {"75", 31}, {"90", 1}}, {}},
    };
    for (const auto& c : casos) {
        const QStringList linhas = Linhas(QString::fromLatin1(c.arquivo));
        ASSERT_FALSE(linhas.isEmpty()) << c.arquivo;
        // A key comes into being only when its first line is counted, so the comparisons below
        // also fail for a type that turns up unexpectedly, not just for a wrong count.
        std::map<QString, int> tratadas, recusadas;
        for (int i = 0; i < linhas.size(); ++i) {
            const QString& linha = linhas[i];
            auto r = RegistroDaLinha(linha);
            if (!r) continue;
            // The key must match the ones in casos: "60m" counts as "60M", and the other types use
            // their two digits.
            const QString tipo = linha.startsWith("60") ? linha.left(3).toUpper() : linha.left(2);
            ++tratadas[tipo];
            r->Limpa();
            const QString falha = Falha([&] { r->desmontaTexto(linha); });
            // A refusal is accepted only with the length text; a line of the right length with a
            // bad field would fail here.
            if (falha != "<nothing raised>") {
                ++recusadas[tipo];
                EXPECT_EQ(falha, TextoDeTamanho(linha)) << c.arquivo << " line " << i + 1;
                continue;
            }
            EXPECT_EQ(r->MontaRegistro(), linha) << c.arquivo << " line " << i + 1;
        }
        EXPECT_EQ(tratadas, c.tratadas) << c.arquivo;
        EXPECT_EQ(recusadas, c.recusadas) << c.arquivo;
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST(SintegraOutrosLines, LinesOneCharacterShortOrLongAreRefusedAndChangeNothing) {
    // The pieces are 47 characters and 79 blanks, 126 in all. The digits ending in 162 carry two
    // decimals, so field 5 becomes 1,62.
    const QString linha = "60A20111107BE0911101000112     1700000000000162" + QString(79, QLatin1Char(' '));
    ASSERT_EQ(linha.size(), 126);
    TSintegraReg60A r;
    r.desmontaTexto(linha);
    // One object takes both wrong lines after the good one, so field 5 still holding 1,62 shows
    // that the length is checked before any field is written.
    for (const QString& errada : {linha.left(125), linha + QLatin1Char(' ')}) {
        EXPECT_EQ(Falha([&] { r.desmontaTexto(errada); }), TextoDeTamanho(errada));
        EXPECT_EQ(r.Campo(5).Valor(), "1,62");
    }
}

TEST(SintegraOutrosLines, HandMadeLinesSplitIntoTheirValues) {
    const QString b20(20, QLatin1Char(' '));
    // Numbers lose leading zeros and unneeded decimals: with two decimals 0000000123450 becomes
    // 1234,5, and with three 0000000001500 becomes 1,5. Text keeps its zeros, as 00000000000001 in
    // record 60R does, but loses the blanks behind it.
    const struct {
        const char* porque;
        std::function<std::unique_ptr<TSintegraRegLiteral>()> cria;
        QString linha;
        QStringList valores;  // every field's value, in record order
    } casos[] = {
        {"record 51: a CNPJ without its leading zeros, a leap day, 150 and 0, blank Brancos",
         [] { return std::make_unique<TSintegraReg51>(); },
         "51" "00034419039434" "ISENTO        " "20040229" "PE" "1  " "000123" "5102" "0000000015000" "0000000000000"
         "0000000123450" "0000000000001" + b20 + "N",
         {"51", "34419039434", "ISENTO", "29/02/2004", "PE", "1", "123", "5102", "150", "0", "1234,5", "0,01", "", "N"}},
        {"record 60R: three decimals of quantity, four blanks of situation",
         [] { return std::make_unique<TSintegraReg60R>(); },
         "60R" "112011" "00000000000001" "0000000001500" "0000000000012345" "0000000000010000" "    " +
             QString(54, QLatin1Char(' ')),
         {"60", "R", "112011", "00000000000001", "1,5", "123,45", "100", "", ""}},
        {"record 75: four decimals of rate, two of reduction, a code that loses its zeros",
         [] { return std::make_unique<TSintegraReg75>(); },
         "75" "20040101" "20041231" "PROD02        " "12345678" + QStringLiteral("COPO D'AGUA").leftJustified(53) +
             "UN    " "040" "05" "125000" "4167" "000000001000",
         {"75", "01/01/2004", "31/12/2004", "PROD02", "12345678", "COPO D'AGUA", "UN", "40", "5", "12,5", "41,67", "10"}},
        {"record 90: the pairs after the first stay one text",
         [] { return std::make_unique<TSintegraReg90>(); },
         "90" "11222333000181" "0010815140010 " "50" "00000010" + QStringLiteral("5400000030").leftJustified(85) + "1",
         {"90", "11222333000181", "0010815140010", "50", "10", "5400000030", "1"}},
    };
    for (const auto& c : casos) {
        // The lines are put together by hand, so a miscounted piece is reported here by case name
        // before the split can refuse it.
        ASSERT_EQ(c.linha.size(), 126) << c.porque;
        auto r = c.cria();
        r->desmontaTexto(c.linha);
        QStringList valores;
        for (int i = 0; i < r->QtdeCampos(); ++i) valores << r->Campo(i).Valor();
        // Comparing whole lists also checks the number of fields and their order.
        EXPECT_EQ(valores, c.valores) << c.porque;
    }
}

TEST(SintegraOutrosLines, ValuesTakenFromOneLineKeepItWhenTheRecordSplitsTheNext) {
    const QString b20(20, QLatin1Char(' '));
    const QString primeira = "51" "00034419039434" "ISENTO        " "20040229" "PE" "1  " "000123" "5102"
                             "0000000015000" "0000000000000" "0000000123450" "0000000000001" + b20 + "N";
    const QString segunda = "51" "11222333000181" "0123456789ABCD" "20111108" "SP" "U  " "999999" "6102"
                            "0000012345678" "0000000000010" "0000000000000" "0000000000000" + b20 + "S";
    ASSERT_EQ(primeira.size(), 126);
    ASSERT_EQ(segunda.size(), 126);
    TSintegraReg51 r;
    r.codigo = QStringLiteral("5");
    r.desmontaTexto(primeira);
    // These values are held across the second split. If the record reused their storage for the
    // next line, they would change to that line's texts.
    const QString inscricao = r.Campo(2).Valor();
    const QString total = r.Campo(8).Valor();
    const std::vector<fb::Value> linha = r.ValoresParaTabela(7);
    r.desmontaTexto(segunda);
    EXPECT_EQ(inscricao, "ISENTO");
    EXPECT_EQ(total, "150");
    // The inscription is field 2 of the record but stands at index 4 of the table row, so row
    // indices are not field indices.
    EXPECT_EQ(linha.at(4).toString(), "ISENTO");
    EXPECT_EQ(r.Campo(2).Valor(), "0123456789ABCD");
    EXPECT_EQ(r.Campo(8).Valor(), "123456,78");
    // Every field's formatted text is its value, as after any assignment.
    for (int i = 0; i < r.QtdeCampos(); ++i) EXPECT_EQ(r.Campo(i).formatado, r.Campo(i).valor) << i;

    // A field the full routine refuses stops the split there: the fields
    // before it hold the new line's values, it and the rest the old ones.
    QString errada = primeira;
    // The fields before the total take 2+14+14+8+2+3+6+4 = 53 characters, so this replaces exactly
    // field 8. The 13 characters keep the line at 126, which lets it pass the length check and
    // fail on the X.
    errada.replace(53, 13, QStringLiteral("00000001X5000"));
    EXPECT_NE(Falha([&] { r.desmontaTexto(errada); }), "<nothing raised>");
    EXPECT_EQ(r.Campo(2).Valor(), "ISENTO");
    EXPECT_EQ(r.Campo(7).Valor(), "5102");
    EXPECT_EQ(r.Campo(8).Valor(), "123456,78");
    // The last field is still the S of segunda, where primeira has N. Unlike a length refusal, a
    // bad field leaves the record with values of two lines mixed.
    EXPECT_EQ(r.Campo(13).Valor(), "S");
}
