// The passes over the Vorn item report on real files in a temporary folder:
// cleaning into the numbered text, the spans of a numbered line, the aligned
// text, the substitutions and their list file, the settings of the window.

#include "GravacaoQueFalha.h"
#include "TestSupport.h"
#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/RelatorioVorn.h"
#include "ini/IniFile.h"
#include "common/Rotinasgerais.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <optional>

namespace {

// A file that cannot be opened gives the text "<sem arquivo>" instead of empty bytes. A test that
// expects an empty file therefore fails when the file was never written, and two missing files are
// the only other way to get equal results.
QByteArray Le(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<sem arquivo>");
    return f.readAll();
}

// ASSERT_TRUE returns from the function it stands in, so this helper has to be void. A failed open
// ends Grava alone and the calling test goes on. WriteOnly truncates, so a second call on the same
// name replaces the earlier contents.
void Grava(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString Fixture(const char* nome) { return testsupport::fixturePath(QStringLiteral("vorn/") + QLatin1String(nome)); }

// googletest builds a new object for each test, so every test starts with its own folder and an
// empty list of messages. Tests that run several cases in one body share both and have to clear or
// overwrite them.
class Passes : public ::testing::Test {
protected:
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    // Holds a reference to dialogos, so it must stay declared after it: members are built in this
    // order and destroyed in reverse, and the scope ends while the dialogs still exist.
    ui::DialogsScope escopo{dialogos};
    // Gives a path inside the temporary folder without creating anything there, so it also serves
    // for files that must not exist.
    QString Arquivo(const char* nome) const { return pasta.file(QLatin1String(nome)); }
};

const vorn::MarcasRelatorio kMarcas{QStringLiteral("SECRETARIA DA FAZENDA"), QStringLiteral("DRF/DAF"),
                                    QStringLiteral("SISTEMA DE AUDITORIA VORN")};

// ================================================================== cleaning

TEST_F(Passes, CleaningKeepsTheItemLinesNumberedWithTheirPages) {
    // One line per rule, blank lines, a second page header and four item
    // lines; the second of them carries an accented letter and two blanks at
    // its end, both kept as they were.
    ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(Fixture("relatorio_itens.txt"), Arquivo("num.txt"), kMarcas));
    // Compares whole files byte for byte, so numbers, blanks, accented bytes and line ends all
    // count.
    EXPECT_EQ(Le(Arquivo("num.txt")), Le(Fixture("relatorio_itens_numerado.txt")));
    // Exactly one message is expected, spelled without the accent. The substitution pass ends with
    // "concluído", so the two spellings cannot be swapped in these checks.
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluido")});
}

// The same report with its lines ended by CR alone, or by LF, CR and CR LF
// in turn, is numbered line for line as with CR LF.
TEST_F(Passes, CleaningReadsEveryLineEndAsOne) {
    // Splitting at LF leaves an empty piece after the last line end. The next two lines check that
    // it is there and drop it; otherwise the rebuilt texts would gain a blank line at the end.
    QList<QByteArray> linhas = Le(Fixture("relatorio_itens.txt")).split('\n');
    ASSERT_TRUE(linhas.last().isEmpty());
    linhas.removeLast();
    // The CR of each CR LF is still on the piece after the split and has to go, or the variants
    // would hold it beside their own line end.
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    // The order in the mixture matters. A line after a lone CR is ended by CR LF, so even a blank
    // one gives CR CR LF, still two line ends. Were LF to follow CR in the list, a blank line
    // there would merge both into one CR LF.
    const std::pair<const char*, QList<QByteArray>> variantes[] = {
        {"cr", {"\r"}}, {"lf", {"\n"}}, {"mistura", {"\n", "\r", "\r\n"}}};
    for (const auto& [nome, fins] : variantes) {
        SCOPED_TRACE(nome);
        QByteArray texto;
        for (qsizetype i = 0; i < linhas.size(); ++i) texto += linhas.at(i) + fins.at(i % fins.size());
        Grava(Arquivo("fins.txt"), texto);
        ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(Arquivo("fins.txt"), Arquivo("num.txt"), kMarcas));
        EXPECT_EQ(Le(Arquivo("num.txt")), Le(Fixture("relatorio_itens_numerado.txt")));
    }
}

TEST_F(Passes, CleaningWithoutMarkersDropsNoHeaderAndKeepsPageOne) {
    // The empty braces leave the markers unset, and an unset marker must match no line.
    // QString::contains is true for an empty text, so a plain search would treat every line, items
    // included, as a header.
    ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(Fixture("relatorio_itens.txt"), Arquivo("num.txt"), {}));
    // Nine lines that end in CR LF split into ten pieces, the last one empty. The size is asserted
    // before the pieces are indexed up to 9, because an index past the end of a QList is not
    // allowed.
    const QList<QByteArray> linhas = Le(Arquivo("num.txt")).split('\n');
    // The two department lines, two unit lines and the title line now stay:
    // 4 items + 5 header lines, every one on page 1.
    ASSERT_EQ(linhas.size(), 10) << Le(Arquivo("num.txt")).toStdString();
    // Each line is prefixed by a six-digit line number, five blanks, a six-digit page number and
    // five more blanks, so the original text starts at index 22.
    EXPECT_TRUE(linhas[0].startsWith("000001     000001     SECRETARIA DA FAZENDA DO ESTADO"));
    EXPECT_TRUE(linhas[1].startsWith("000002     000001     DRF/DAF"));
    EXPECT_TRUE(linhas[8].startsWith("000009     000001     04/02/2011"));
    EXPECT_TRUE(linhas[9].isEmpty());
}

TEST_F(Passes, CleaningAnEmptyOriginGivesAnEmptyDestination) {
    Grava(Arquivo("vazio.txt"), QByteArray());
    // The destination already holds text, so the test shows that it is emptied and not merely left
    // alone when the origin has no lines.
    Grava(Arquivo("num.txt"), "texto anterior\r\n");
    ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(Arquivo("vazio.txt"), Arquivo("num.txt"), kMarcas));
    EXPECT_EQ(Le(Arquivo("num.txt")), QByteArray());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluido")});
}

TEST_F(Passes, LongLinesAreReadWhole) {
    // A line of 2,500 characters stays one numbered line.
    const QByteArray longa = "01/01/2011  " + QByteArray(2500, 'X');
    Grava(Arquivo("longa.txt"), longa + "\r\n");
    ASSERT_TRUE(vorn::EliminaLinhasImprestaveis(Arquivo("longa.txt"), Arquivo("num.txt"), {}));
    // The expected bytes are one prefix, the whole text and one line end. A reader with a fixed
    // buffer would either cut the text or give a second numbered line.
    EXPECT_EQ(Le(Arquivo("num.txt")), "000001     000001     " + longa + "\r\n");
}

TEST_F(Passes, AFileThatCannotBeOpenedIsNamedAndNothingIsWritten) {
    // Brings the three passes to one signature, origin and destination, so that each goes through
    // the same failures. The lambdas fill in the extra arguments, whose values play no part here.
    struct Caso {
        const char* nome;
        std::function<bool(const QString&, const QString&)> passe;
    };
    const std::vector<Caso> casos = {
        {"cleaning", [](const QString& o, const QString& d) { return vorn::EliminaLinhasImprestaveis(o, d, {}); }},
        {"aligning", [](const QString& o, const QString& d) { return vorn::AlinhaTabsLinhaFolha(o, d); }},
        {"substituting",
         [](const QString& o, const QString& d) { return vorn::SubstituiTextos(o, d, {{"A", "B"}}); }},
    };
    Grava(Arquivo("origem.txt"), "linha\r\n");
    const QString semOrigem = Arquivo("nao_existe.txt");
    // The parent folder is never created, so opening this path for writing fails although the
    // origin is fine.
    const QString semDestino = pasta.file(QStringLiteral("pasta_que_falta/destino.txt"));
    for (const Caso& c : casos) {
        // The dialogs are shared by all rounds and keep their messages, so they are cleared before
        // each group of checks that compares the full list.
        dialogos.clear();
        EXPECT_FALSE(c.passe(semOrigem, Arquivo("d.txt"))) << c.nome;
        // A missing origin must be found before the destination comes into being; otherwise an
        // empty d.txt would be left behind.
        EXPECT_FALSE(QFile::exists(Arquivo("d.txt"))) << c.nome;
        // The list compared below covers both calls, in order: first the origin that could not be
        // opened, then the destination.
        EXPECT_FALSE(c.passe(Arquivo("origem.txt"), semDestino)) << c.nome;
        // No "concluído" after a destination that could not be opened.
        EXPECT_EQ(dialogos.messages(),
                  (QStringList{QStringLiteral("arquivo ") + semOrigem + QStringLiteral(" não pode ser aberto"),
                               QStringLiteral("Não foi possível gravar o arquivo ") + semDestino +
                                   QStringLiteral(": o arquivo ou a pasta dele não existe")}))
            << c.nome;

        // A full disk (the destination a link to /dev/full) and a folder
        // that refuses: said, no "concluído", an earlier file whole.
        dialogos.clear();
        const QString cheio = Arquivo("cheio.txt");
        ASSERT_TRUE(gravacaoquefalha::LigaAoDiscoCheio(cheio));
        EXPECT_FALSE(c.passe(Arquivo("origem.txt"), cheio)) << c.nome;
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QStringLiteral("Não foi possível gravar o arquivo ") + cheio +
                              QStringLiteral(": o disco está cheio")})
            << c.nome;
        // The link itself must outlive the failed write. A pass that put a new file in its place
        // would fail here even with the right message.
        EXPECT_TRUE(gravacaoquefalha::AindaLigadoAoDiscoCheio(cheio)) << c.nome;

        dialogos.clear();
        const QString antigo = Arquivo("antigo.txt");
        // Written before the folder starts to refuse, since the helper needs to write there too.
        Grava(antigo, "anterior\r\n");
        {
            // The refusal lasts as long as this object, which is why it has a block of its own. It
            // must be over before the next round writes antigo.txt again.
            gravacaoquefalha::PastaQueRecusa recusa(pasta.path());
            EXPECT_FALSE(c.passe(Arquivo("origem.txt"), antigo)) << c.nome;
        }
        ASSERT_EQ(dialogos.messages().size(), 1) << c.nome;
        // Only the start of the message is compared, up to the colon; the reason that follows is
        // left open. The size is asserted first so that index 0 exists.
        EXPECT_TRUE(dialogos.messages()[0].startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + antigo + ": "))
            << dialogos.messages()[0].toStdString();
        EXPECT_EQ(Le(antigo), "anterior\r\n") << c.nome;
    }
}

// ===================================================================== spans

TEST(Trechos, NumericAndDescriptionSpans) {
    // avanco is the position, counted from 1, of the character that ended the span. In "   123  x"
    // three blanks and three digits come first, so the blank after them is number 7. Dropping that
    // many characters leaves the text from which the next span can be read.
    struct Caso {
        const char* texto;
        bool descricao;
        const char* esperado;
        int avanco;
    };
    const Caso casos[] = {
        // Leading blanks are skipped; the span ends at the blank after it.
        {"   123  x", false, "123", 7},
        {"05/01/2011 5102", false, "05/01/2011", 11},
        // To the end of the text: one past it.
        {"1.234,56", false, "1.234,56", 9},
        // A negative amount keeps its sign.
        {"-5,00 1", false, "-5,00", 6},
        {"  -5", false, "-5", 5},
        // A letter first gives an empty span pointing at it; so does a minus
        // sign without a digit after it.
        {"ABC 12", false, "", 1},
        {"  - 3", false, "", 3},
        {"5%", false, "5", 2},
        {"", false, "", 1},
        // A description ends where four blanks begin, trimmed.
        {"  ARROZ TIPO 1    10,00", true, "ARROZ TIPO 1", 15},
        {"CAFE   MOIDO     1", true, "CAFE   MOIDO", 13},
        {"CAFE MOIDO", true, "CAFE MOIDO", 11},
        {"   ", true, "", 4},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        // The same text can give different spans by kind: a numeric span stops at the first
        // character that does not belong to it, while a description runs over single, double and
        // triple blanks.
        const vorn::TTrechoTexto r = c.descricao ? vorn::TrechoDescricao(t) : vorn::TrechoNumerico(t);
        EXPECT_EQ(r.Texto, QLatin1String(c.esperado)) << c.texto;
        EXPECT_EQ(r.Avanco, c.avanco) << c.texto;
    }
    vorn::TTrechoTexto copia(QStringLiteral("X"), 3);
    // Limpa has to reset both members, the text and the advance; one left over would pass for a
    // span already read.
    copia.Limpa();
    EXPECT_TRUE(copia.Texto.isEmpty());
    EXPECT_EQ(copia.Avanco, 0);
}

TEST(Trechos, ANumberedLineSplitsIntoTwentySpans) {
    const QString linha = QStringLiteral(
        "000004     000002     04/02/2011  6102  123459  22021000  3003  1  REFRIGERANTE 2L       5,00  0,00  5,00  "
        "12,00  0,60  5,00  0,00  0,00  12,00  0,70  -0,10");
    // Starts with a leftover entry to show that SeparaTrechosLinha replaces the contents of the
    // list and does not append to them.
    QStringList t{QStringLiteral("lixo")};
    // The ninth span, index 8, is the description and the other nineteen are numeric. That is why
    // "REFRIGERANTE 2L" stays whole, and why at least four blanks must separate it from the first
    // amount.
    ASSERT_EQ(vorn::SeparaTrechosLinha(linha, t), 20);
    EXPECT_EQ(t, (QStringList{"000004", "000002", "04/02/2011", "6102", "123459", "22021000", "3003", "1",
                              "REFRIGERANTE 2L", "5,00", "0,00", "5,00", "12,00", "0,60", "5,00", "0,00", "0,00",
                              "12,00", "0,70", "-0,10"}));
    // A percent sign after an amount belongs to no span.
    const QString comPercentual = QStringLiteral("000001     000001     01/01/2011  5102  1  2  3  4  X    17%  5");
    // After "X" the rest is "   17%  5". The span "17" is ended by the percent sign, which is
    // character 6 and is dropped with the advance, so the next span starts in the blanks before
    // "5". The list is reused and must be refilled here too.
    vorn::SeparaTrechosLinha(comPercentual, t);
    EXPECT_EQ(t.mid(8, 3), (QStringList{"X", "17", "5"}));
}

// ================================================================= alignment

TEST_F(Passes, AligningWritesEveryNumberedLineInFixedColumns) {
    // Two item lines (the first with a 60-character description and a
    // negative last amount) around a blank line, which gives 352 blanks.
    ASSERT_TRUE(vorn::AlinhaTabsLinhaFolha(Fixture("numerado.txt"), Arquivo("alinhado.txt")));
    // The columns add up to 352: eight fields of 15, two blanks, a description of 65 and eleven
    // amounts of 15, which is 120 + 2 + 65 + 165.
    EXPECT_EQ(Le(Arquivo("alinhado.txt")), Le(Fixture("alinhado.txt")));
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluido")});
    const QList<QByteArray> linhas = Le(Arquivo("alinhado.txt")).split('\n');
    ASSERT_GE(linhas.size(), 2);
    // The last amount starts at 352 - 15 = 337, counted from 0, and is right-aligned: ten blanks
    // before the five characters of "-1,70".
    EXPECT_EQ(linhas[0].mid(337, 15), QByteArray("          -1,70"));
    // The split at LF leaves the CR on the piece, hence the extra character after the blanks.
    EXPECT_EQ(linhas[1], QByteArray(352, ' ') + '\r');
}

TEST(Alinhamento, ALongDescriptionIsWrittenWholeAndPushesTheAmounts) {
    const QString d70 = QStringLiteral("DESCRICAO DE SETENTA CARACTERES PARA EMPURRAR OS VALORES DA LINHA 1234");
    ASSERT_EQ(d70.size(), 70);
    const QString linha = QStringLiteral("000001     000001     01/01/2011  5102  1  2  3  4  ") + d70 +
                          QStringLiteral("    9,99");
    const QString a = vorn::LinhaAlinhada(linha);
    EXPECT_EQ(a.size(), 357);
    EXPECT_EQ(a.mid(122, 70), d70);
    // The first amount normally starts at index 187 and here at 192. Only its start moves; it
    // keeps its width of 15 and its right alignment.
    EXPECT_EQ(a.mid(192, 15), QStringLiteral("           9,99"));
}

TEST(Alinhamento, AMinusSignAfterAnEmptyFieldNoLongerShiftsTheLine) {
    // The old reading made "-1,70" an empty span and its digits the next.
    const QString linha = QStringLiteral("000001     000001     01/01/2011  5102  1  2  3  4  SAL    -1,70  2,00");
    QStringList t;
    vorn::SeparaTrechosLinha(linha, t);
    EXPECT_EQ(t.at(9), QStringLiteral("-1,70"));
    EXPECT_EQ(t.at(10), QStringLiteral("2,00"));
    // The line has only eleven fields, yet index 11 can be read and is empty: the list is filled
    // up for fields that the text does not reach.
    EXPECT_EQ(t.at(11), QString());
}

// ======================================================= aligned-line reading

TEST(LeituraAlinhada, EachFieldIsCheckedByItsKind) {
    QByteArray golden = Le(Fixture("alinhado.txt"));
    // The first golden line, without its line end, is a line that passes every check. Each case
    // changes one field of it, so any reason reported comes from that field.
    const QString base = QString::fromLatin1(golden.left(golden.indexOf('\r')));
    // The cases count on this width, and a missing fixture is caught here as well, because the
    // marker text from Le is much shorter.
    ASSERT_EQ(base.size(), 352);
    struct Caso {
        const char* nome;
        int inicio;  // first column of the aligned field, from 1
        int largura;
        const char* texto;  // written right-aligned into the field
        // The amounts start at column 188 with index 9 and go on in steps of 15, so column 338 has
        // index 9 + 150 / 15 = 19. Rows that expect a reason never use the index.
        int indice;         // value checked, in the order of the columns
        // nullopt marks a row whose line is refused, so no value is looked at. It differs from an
        // empty fb::Value(), which says that the field is accepted and read as empty. A row
        // without a reason must therefore have a value here, since it is dereferenced below.
        std::optional<fb::Value> valor;
        const char* motivo;  // "" when the line passes
    };
    const Caso casos[] = {
        {"thousands and a decimal comma", 188, 15, "1.234,56", 9, fb::Value(fb::Decimal{1234560, -3}), ""},
        {"a negative amount", 338, 15, "-1,70", 19, fb::Value(fb::Decimal{-1700, -3}), ""},
        {"a point as decimal separator", 188, 15, "12.50", 9, std::nullopt,
         "VALOR INVÁLIDO no campo VLITEM: '12.50'"},
        {"an amount beyond the column", 203, 15, "99999999999999", 10, std::nullopt,
         "VLDESCONTO maior que a coluna comporta: '99999999999999'"},
        {"an empty amount", 218, 15, "", 11, fb::Value(), ""},
        {"a letter in the item number", 106, 15, "1a", 7, std::nullopt, "ITEM não é número inteiro: '1a'"},
        {"a negative page number", 16, 15, "-2", 1, std::nullopt, "FOLHA não é número inteiro: '-2'"},
        {"no date", 31, 15, "", 2, std::nullopt, "DATA vazio"},
        {"the 31st of February", 31, 15, "31/02/2011", 2, std::nullopt, "DATA inválida: '31/02/2011'"},
        {"a two-digit year", 31, 15, "05/01/11", 2, std::nullopt, "DATA inválida: '05/01/11'"},
        {"a date", 31, 15, "28/02/2012", 2, fb::Value(QDate(2012, 2, 28)), ""},
        {"an empty NCM", 76, 15, "", 5, fb::Value(), ""},
        {"a product code of fifteen", 91, 15, "ABC123456789012", 6, fb::Value(QStringLiteral("ABC123456789012")), ""},
        {"a CFOP of eleven", 46, 15, "51020000000", 3, std::nullopt,
         "CFOP com 11 caracteres, mais que os 10 da coluna: '51020000000'"},
        {"text between item and description", 121, 2, "xx", 0, std::nullopt,
         "colunas 121-122 não estão em branco: 'xx'"},
    };
    for (const Caso& c : casos) {
        QString linha = base;
        // inicio counts from 1 and replace from 0, hence the minus one. rightJustified pads but
        // does not cut, so a text longer than its field would widen the line and bring up the
        // width reason instead of the intended one.
        linha.replace(c.inicio - 1, c.largura, QString::fromUtf8(c.texto).rightJustified(c.largura, QLatin1Char(' ')));
        std::vector<fb::Value> valores;
        const QStringList motivos = vorn::LeLinhaAlinhadaVorn(linha, valores);
        if (*c.motivo) {
            // The whole list is compared, so a fault in one field must give one reason and must
            // not bring others along.
            EXPECT_EQ(motivos, QStringList{QString::fromUtf8(c.motivo)}) << c.nome;
            continue;
        }
        ASSERT_TRUE(motivos.isEmpty()) << c.nome << ": " << motivos.join("; ").toStdString();
        ASSERT_EQ(valores.size(), 20u) << c.nome;
        // Decimals carry three places: "1.234,56" is expected as 1234560 with exponent -3, which
        // is 1234.560, and "-1,70" as -1700.
        EXPECT_TRUE(valores[size_t(c.indice)] == *c.valor) << c.nome << ": " << valores[size_t(c.indice)].toString().toStdString();
    }
    std::vector<fb::Value> v;
    // A wrong width gives this single reason and nothing about the fields, whose columns could no
    // longer be relied on.
    EXPECT_EQ(vorn::LeLinhaAlinhadaVorn(base + QLatin1Char(' '), v), QStringList{QStringLiteral("largura de 353 colunas, não 352")});
    EXPECT_EQ(vorn::LeLinhaAlinhadaVorn(base.left(351), v), QStringList{QStringLiteral("largura de 351 colunas, não 352")});
}

// ============================================================= substitutions

TEST_F(Passes, SubstitutionsApplyTheFirstPairInListOrderOncePerLine) {
    Grava(Arquivo("origem.txt"),
          "ARROZ     CAFE CAFE\r\n"
          "FEIJAO     PRETO     X\r\n"
          "ARROZ TIPO 1\r\n"
          "SAL\r\n"
          "ultima sem fim de linha");
    const QList<vorn::ParSubstituicao> pares = {
        {QStringLiteral("CAFE"), QStringLiteral("CAFÉ")},
        {QStringLiteral("     "), QStringLiteral(" ")},
        {QStringLiteral("ARROZ"), QStringLiteral("ARROZ BRANCO")},
    };
    // The last line has no line end in the origin and must get none in the destination; "SAL"
    // matches no pair and is copied as it is.
    ASSERT_TRUE(vorn::SubstituiTextos(Arquivo("origem.txt"), Arquivo("destino.txt"), pares));
    // Line 1 holds "CAFE" (first pair) and five blanks (second): only the
    // first occurrence of "CAFE" changes. The É is written in the Windows
    // code page.
    EXPECT_EQ(Le(Arquivo("destino.txt")),
              QByteArray("ARROZ     CAF\xC9 CAFE\r\n"
                         "FEIJAO PRETO     X\r\n"
                         "ARROZ BRANCO TIPO 1\r\n"
                         "SAL\r\n"
                         "ultima sem fim de linha"));
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("concluído")});
}

TEST_F(Passes, TheSubstitutionListIsWrittenAndReadBack) {
    const QList<vorn::ParSubstituicao> pares = {
        {QStringLiteral("     "), QStringLiteral(" ")},
        {QStringLiteral("FEIJÃO"), QStringLiteral("FEIJAO")},
        {QStringLiteral("X"), QString()},
    };
    vorn::GravaListaSubstituicao(Arquivo("lista.txt"), pares);
    // Blanks on either side of the separator are part of the pair and must not be trimmed, or the
    // first pair would lose its meaning. The escape \xC3 ends before the O only because O is not a
    // hexadecimal digit; a letter from A to F there would be read into it.
    EXPECT_EQ(Le(Arquivo("lista.txt")), QByteArray("     <--> \r\nFEIJ\xC3O<-->FEIJAO\r\nX<-->\r\n"));
    const vorn::ListaSubstituicao lida = vorn::LeListaSubstituicao(Arquivo("lista.txt"));
    EXPECT_EQ(lida.pares, pares);
    // Lines in the code page, each with its line end, give no notice, so a list written by the
    // program itself is read back in silence.
    EXPECT_TRUE(lida.aviso.isEmpty()) << lida.aviso.toStdString();
}

TEST_F(Passes, TheSubstitutionListIsReadByItsLayout) {
    // One character over the limit. The expected refusal spells out 2001, so that text has to
    // change together with the constant.
    const QString longo(text::kLarguraDaLinhaNaJanela + 1, QLatin1Char('A'));
    struct Caso {
        const char* nome;
        // The row with the NUL needs QByteArrayLiteral: a QByteArray made from a plain char
        // pointer stops at the first NUL, and the case would then test a shorter file.
        QByteArray arquivo;
        QList<vorn::ParSubstituicao> pares;
        // Empty: the file is taken; else what its refusal holds.
        QString recusa;
        QString aviso;
    } casos[] = {
        {"a second separator belongs to the substitute", "A<-->B\r\rC<-->D<-->E\n",
         {{"A", "B"}, {"C", "D<-->E"}}, {}, {}},
        {"an empty substitute", "X<-->\r\n", {{"X", ""}}, {}, {}},
        {"a line without the separator is skipped", "A<-->B\r\nsem separador\r\nC<-->D\r\n", {{"A", "B"}, {"C", "D"}}, {},
         {}},
        {"an empty text to replace", "<-->B\r\n", {}, "linha 1: campo 1 (TEXTO): vazio", {}},
        {"a text longer than a list item shows", text::Cp1252::encode(longo + "<-->B\r\n"), {},
         "linha 1: campo 1 (TEXTO): texto de 2001 caracteres", {}},
        {"a line in UTF-8 beside one in the code page", "CAF\xC3\x89<-->1\r\nCAF\xC9<-->2\r\n",
         {{"CAFÉ", "1"}, {"CAFÉ", "2"}}, {}, text::AvisoLinhasUtf8(1)},
        {"a last line without its end", "A<-->B\r\nC<-->D", {{"A", "B"}, {"C", "D"}}, {},
         text::AvisoUltimaLinhaSemFim(2)},
        {"a NUL", QByteArrayLiteral("A<-->B\r\nC\0<-->D\r\n"), {}, "linha 2: ", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(Arquivo("lista.txt"), c.arquivo);
        // An empty recusa means that the file is accepted, and both the pairs and the notice are
        // compared. A notice does not stop the reading: the UTF-8 line and the unfinished last
        // line still give their pairs.
        if (c.recusa.isEmpty()) {
            const vorn::ListaSubstituicao lida = vorn::LeListaSubstituicao(Arquivo("lista.txt"));
            EXPECT_EQ(lida.pares, c.pares);
            EXPECT_EQ(lida.aviso, c.aviso);
            continue;
        }
        // EXPECT_THROW would not give access to the message, so the exception is caught by hand.
        // ADD_FAILURE records the case in which nothing was thrown, and the loop goes on.
        try {
            vorn::LeListaSubstituicao(Arquivo("lista.txt"));
            ADD_FAILURE() << "taken";
        } catch (const Rotinasgerais::Erro& e) {
            EXPECT_TRUE(e.message().contains(c.recusa)) << e.message().toStdString();
        }
    }
    // Unlike the passes, which return false and show a message, the list reader throws when its
    // file is missing, so callers have to catch it.
    EXPECT_THROW(vorn::LeListaSubstituicao(Arquivo("nao_existe.txt")), Rotinasgerais::Erro);
}

// ================================================================== settings

TEST_F(Passes, FileNamesAndMarkersRoundTripThroughTheSettingsFile) {
    const QString cfg = Arquivo("Brevanton2.cfg");
    {
        // The inner block destroys this object before the file is opened again, so the values
        // checked afterwards come from the file and not from its memory.
        ini::IniFile ini(cfg);
        // "aaa" is what both names give while the settings file has no entry for them, so callers
        // can meet it as a file name on a first run.
        EXPECT_EQ(vorn::LeIniArqOrigem(ini), QStringLiteral("aaa"));
        EXPECT_EQ(vorn::LeIniArqDestino(ini), QStringLiteral("aaa"));
        const vorn::MarcasRelatorio m = vorn::LeMarcasRelatorio(ini);
        EXPECT_TRUE(m.Secretaria.isEmpty() && m.Unidades.isEmpty() && m.Sistema.isEmpty());
        vorn::GravaIniArqOrigem(ini, QStringLiteral("/tmp/relatório.txt"));
        vorn::GravaIniArqDestino(ini, QStringLiteral("/tmp/num.txt"));
        // Written through the general function by section and key, and read back below as Sistema,
        // which ties that field to this exact entry.
        vorn::GravaIniRelatTxt(ini, QStringLiteral("ARQUIVO TXT"), QStringLiteral("MARCA_SISTEMA"),
                               QStringLiteral("SISTEMA VORN"));
    }
    ini::IniFile outro(cfg);
    EXPECT_EQ(vorn::LeIniArqOrigem(outro), QStringLiteral("/tmp/relatório.txt"));
    EXPECT_EQ(vorn::LeIniArqDestino(outro), QStringLiteral("/tmp/num.txt"));
    // Section and key are asked for in lower case and the section was written above in capitals,
    // so the lookup must ignore case. The same entry is reached through GravaIniArqOrigem, and the
    // accent in the name has to survive the file.
    EXPECT_EQ(vorn::LeIniRelatTxt(outro, QStringLiteral("arquivo txt"), QStringLiteral("arquivo origem"), QString()),
              QStringLiteral("/tmp/relatório.txt"));
    EXPECT_EQ(vorn::LeMarcasRelatorio(outro).Sistema, QStringLiteral("SISTEMA VORN"));
}

}  // namespace
