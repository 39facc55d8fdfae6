// Splitting an NCM code into its levels by the mask 9999.99.9.9.

#include "records/TInfNcm.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// One input with its expected result: semFormato is the input reduced to its digits, partes the
// text of each level, numeros the same as integers with 0 for an absent level, and codigos the
// cumulative prefixes of the digits.
struct CasoNcm {
    const char* recebido;
    const char* semFormato;
    const char* partes[5];  // chapter, position, sub-position, item, sub-item
    int numeros[5];
    const char* codigos[5];
    const char* estruturado;
};

// Levels take 2, 2, 2, 1 and 1 digits from the left, and a short code fills the last level it
// reaches only partly: "847" gives 84 and "7", with prefix "847" and no dot. Digits beyond the
// eighth stay in semFormato but enter no level, as the 99 of "2203.00.00-99" shows. The text parts
// keep leading zeros that the numbers lose, "01" against 1.
const CasoNcm kCasos[] = {
    {"8471.30.12", "84713012", {"84", "71", "30", "1", "2"}, {84, 71, 30, 1, 2},
     {"84", "8471", "847130", "8471301", "84713012"}, "8471.30.1.2"},
    {"84713012", "84713012", {"84", "71", "30", "1", "2"}, {84, 71, 30, 1, 2},
     {"84", "8471", "847130", "8471301", "84713012"}, "8471.30.1.2"},
    {"847130", "847130", {"84", "71", "30", "", ""}, {84, 71, 30, 0, 0}, {"84", "8471", "847130", "", ""}, "8471.30"},
    {"847", "847", {"84", "7", "", "", ""}, {84, 7, 0, 0, 0}, {"84", "847", "", "", ""}, "847"},
    {"0101.21.00", "01012100", {"01", "01", "21", "0", "0"}, {1, 1, 21, 0, 0},
     {"01", "0101", "010121", "0101210", "01012100"}, "0101.21.0.0"},
    {"", "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, ""},
    {"NCM -- .", "", {"", "", "", "", ""}, {0, 0, 0, 0, 0}, {"", "", "", "", ""}, ""},
    {"2203.00.00-99", "2203000099", {"22", "03", "00", "0", "0"}, {22, 3, 0, 0, 0},
     {"22", "2203", "220300", "2203000", "22030000"}, "2203.00.0.0"},
    {" 2 2 0 3 x1", "22031", {"22", "03", "1", "", ""}, {22, 3, 1, 0, 0}, {"22", "2203", "22031", "", ""},
     "2203.1"},
    {"1", "1", {"1", "", "", "", ""}, {1, 0, 0, 0, 0}, {"1", "", "", "", ""}, "1"},
};

}  // namespace

TEST(CodigoNcm, SplitsEveryWrittenFormIntoItsLevels) {
    for (const CasoNcm& c : kCasos) {
        SCOPED_TRACE(c.recebido);
        const TInfNcmCodigo n{QString::fromUtf8(c.recebido)};
        // Parsing sets the flag even for an empty input or one without digits, so Ok does not mean
        // that a code was found.
        EXPECT_TRUE(n.Ok());
        EXPECT_EQ(n.CodNcmRecebido, QString::fromUtf8(c.recebido));
        EXPECT_EQ(n.CodNcmSemFormat, c.semFormato);
        EXPECT_EQ(QStringList({n.strCapitulo, n.strPosicao, n.strSubPosicao, n.strItem, n.strSubItem}),
                  QStringList({c.partes[0], c.partes[1], c.partes[2], c.partes[3], c.partes[4]}));
        EXPECT_EQ(QList<int>({n.Capitulo, n.Posicao, n.SubPosicao, n.Item, n.SubItem}),
                  QList<int>({c.numeros[0], c.numeros[1], c.numeros[2], c.numeros[3], c.numeros[4]}));
        EXPECT_EQ(QStringList({n.CodCapitulo, n.CodPosicao, n.CodSubPosicao, n.CodItem, n.CodSubItem}),
                  QStringList({c.codigos[0], c.codigos[1], c.codigos[2], c.codigos[3], c.codigos[4]}));
        EXPECT_EQ(n.CodigoEstruturado(), c.estruturado);
    }
}

TEST(CodigoNcm, NewCopiedAndClearedRecordsKeepTheFlagRules) {
    TInfNcmCodigo vazio;
    EXPECT_FALSE(vazio.Ok());
    EXPECT_EQ(vazio.CodigoEstruturado(), "");
    TInfNcmCodigo lido(QStringLiteral("8471.30.12"));
    // The description does not come from parsing; it is set by hand to show that the copy takes it
    // along.
    lido.DescItem = "UNIDADES";
    TInfNcmCodigo copia(lido);
    EXPECT_TRUE(copia.Ok());
    EXPECT_EQ(copia.CodSubItem, "84713012");
    EXPECT_EQ(copia.DescItem, "UNIDADES");
    copia.Limpa();
    EXPECT_FALSE(copia.Ok());
    EXPECT_EQ(copia.CodNcmSemFormat, "");
    EXPECT_EQ(copia.SubItem, 0);
    // Clearing the copy must leave the source intact, so its sub-item is still 2.
    EXPECT_EQ(lido.SubItem, 2);
}

TEST(CodigoNcm, ShowsEveryMemberInOneBoxWhetherOrNotParsed) {
    ui::ScriptedDialogs dlg;
    // While this scope lives, the message boxes go to dlg, where their texts can be read back, and
    // no window waits for a click.
    ui::DialogsScope escopo(dlg);
    TInfNcmCodigo n(QStringLiteral("8471.30"));
    n.DescCapitulo = QString::fromUtf8("MÁQUINAS");
    n.MostraDados();
    TInfNcmCodigo().MostraDados();
    ASSERT_EQ(dlg.messages().size(), 2);
    const QStringList l = dlg.messages().first().split("\r\n");
    // The split keeps empty pieces, so blank lines count and the indexes below are fixed positions
    // in the text.
    ASSERT_EQ(l.size(), 35);
    EXPECT_EQ(l.at(0), QString::fromUtf8("DADOS CLASSE TInfNcmCodigo, baseados na máscara '9999.99.9.9'"));
    EXPECT_EQ(l.at(3), "strCapitulo: 84");
    EXPECT_EQ(l.at(9), "CodNcmSemFormat: 847130");
    EXPECT_EQ(l.at(19), QString::fromUtf8("CodCapitulo: 84 - MÁQUINAS"));
    // The code stops at the sub-position, so the sub-item shows neither code nor description, just
    // the separator.
    EXPECT_EQ(l.at(23), "CodSubItem:  - ");
    EXPECT_EQ(l.at(26), "Capitulo: 84");
    EXPECT_EQ(l.at(32), QString::fromUtf8("Código estruturado"));
    EXPECT_EQ(l.at(33), "8471.30");
    EXPECT_TRUE(dlg.messages().at(1).startsWith(QString::fromUtf8("DADOS CLASSE TInfNcmCodigo")));
}

TEST(CodigoNcm, UnionViewRowDumpsSixLinesOnlyWhenLoaded) {
    TInfRegReuneNcm r;
    QStringList linhas;
    EXPECT_FALSE(r.Descreve(linhas));
    // The flag alone decides: with it unset Descreve returns false, and once it is set the empty
    // fields are dumped as well.
    r.ok = true;
    r.COD_TABELA = "4";
    r.NOME_TABELA = "ITEM";
    EXPECT_TRUE(r.Descreve(linhas));
    EXPECT_EQ(linhas, QStringList({"COD_TABELA: 4", "NOME_TABELA: ITEM", "CODIGO_NA_TAB: ", "COD_FK: ", "COD_NCM: ",
                                   "DESCRICAO: "}));
}
