// Field-list records: values set by name with the conversion of each type
// code, undeclared names kept as unforeseen lines, the two lookups, the
// dumps after clearing, and the document records copied by value.

#include "tools/xmlview/TXmlBaseTxt2.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <exception>

namespace {

using namespace quindaral;

// One field of each type code, declared the way the group records do.
class Registro : public TXmlBaseTxt2 {
public:
    // The call must be made here: while the base constructor runs, this override is not yet
    // reachable. A Registro so has its four fields from the start.
    Registro() { Registro::DefineCampos(); }
    void DefineCampos() override {
        Limpa();
        // Declared in capitals although the tests also write vBC and vbc: lookups ignore case, and
        // dumps show the declared spelling.
        AdicionaCampo("VBC", CpoDecimal, 0);
        AdicionaCampo("dEmi", CpoData, 0);
        AdicionaCampo("xNome", CpoTexto, 60);
        AdicionaCampo("nItem", CpoInteiro, 0);
    }
};

class SemCampos : public TXmlBaseTxt2 {};

QStringList Dump(const TXmlBaseTxt2& r) {
    QStringList l;
    r.ExibeCampos(l);
    return l;
}

// A whole decimal gets two places (1500 gives 1500,00), while one with a point only has it changed
// to a comma (12.5 gives 12,5), so empty gives ",00". A date keeps year, month and day, turned
// round, and drops the time; empty leaves just the two slashes. Texts and integers lose their
// double quotes.
TEST(XmlViewRecords, EachTypeCodeConvertsTheValueItIsGiven) {
    struct Caso {
        const char* tag;
        const char* valor;
        const char* campo;
        const char* guardado;
    } casos[] = {
        {"vBC", "1500", "VBC", "1500,00"},
        {"VBC", "12.5", "VBC", "12,5"},
        {"vbc", "", "VBC", ",00"},
        {"dEmi", "2015-03-01T10:00:00-03:00", "dEmi", "01/03/2015"},
        {"DEMI", "", "dEmi", "//"},
        {"xNome", "Loja \"Boa\" Ltda", "xNome", "Loja Boa Ltda"},
        {"nItem", "\"7\"", "nItem", "7"},
    };
    for (const Caso& c : casos) {
        // A new record for each case, so no value or line carries over.
        Registro r;
        r.AdicionaDado(c.tag, c.valor);
        EXPECT_EQ(r.PegaVlrCpo(c.campo), c.guardado) << c.tag << " = " << c.valor;
        EXPECT_TRUE(r.LinhasNaoPrevistas().isEmpty()) << c.tag;
    }
}

TEST(XmlViewRecords, TheLenientLookupTrimsAndIgnoresCaseWhereTheStrictOneCountsBlanks) {
    Registro r;
    r.AdicionaDado("vBC", "10");
    EXPECT_EQ(r.PegaValor("vbc"), "10,00");
    EXPECT_EQ(r.PegaValor("  VbC\t"), "10,00");
    // The strict lookup does not throw for an unknown name. It returns a marker followed by the
    // name as asked, hence the two blanks.
    EXPECT_EQ(r.PegaVlrCpo(" vbc"), "NaoPrevistos:  vbc");
    EXPECT_EQ(r.PegaCampo(" vbc"), nullptr);
    ASSERT_NE(r.PegaCampo("VBC"), nullptr);
    EXPECT_EQ(r.PegaCampo("vbc")->Nome, "VBC");
}

TEST(XmlViewRecords, AnUndeclaredNameBecomesALineAfterTheHeadingAndReadsAsNothing) {
    Registro r;
    // With no field there is no type to convert by, so "3.50" keeps its point, and cStat below
    // keeps the quotes that the declared xNome loses.
    r.AdicionaDado("vICMS", "3.50");
    r.AdicionaDadoTexto("cStat", "\"100\"");
    r.AdicionaNaoPrevisto("ICMS00 / not IsTextElement", "x");
    r.AdicionaDadoTexto("xNome", "a\"b");
    // Neither lookup searches the unforeseen lines: the strict one returns its marker, the lenient
    // one an empty text.
    EXPECT_EQ(r.PegaVlrCpo("vICMS"), "NaoPrevistos: vICMS");
    EXPECT_EQ(r.PegaValor("vICMS"), "");
    EXPECT_EQ(Dump(r), (QStringList{"VBC: ", "dEmi: ", "xNome: ab", "nItem: ", "", "NÃO PREVISTOS",
                                    "cpo: vICMS - vlr: 3.50", "cpo: cStat - vlr: \"100\"",
                                    "cpo: ICMS00 / not IsTextElement - vlr: x"}));
}

TEST(XmlViewRecords, ARecordWithoutFieldsRaisesOnEveryStrictLookupAndAnswersNothingLeniently) {
    SemCampos r;
    EXPECT_EQ(r.QtdeCampos(), 0);
    EXPECT_EQ(r.PegaValor("vBC"), "");
    // Caught by hand because the exact text matters: the reader shows it to the user in its error
    // question.
    try {
        r.AdicionaDado("vBC", "1.00");
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ERRO ROTINA TXmlBaseTxt2::AdicionaDado\nNomeCpo: vBC\nConteudo: 1.00\nfalta adicionar campos");
    }
    try {
        r.PegaVlrCpo("vBC");
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "falta adicionar campos");
    }
    // The refused value leaves no unforeseen line behind.
    EXPECT_TRUE(r.LinhasNaoPrevistas().isEmpty());
    EXPECT_FALSE(r.GravaDados());
}

TEST(XmlViewRecords, ClearingSetsZerosOrEmptiesAndOnlyLimpaDropsTheUnforeseenLines) {
    Registro r;
    // The blank line and the heading are printed even when nothing follows them.
    EXPECT_EQ(Dump(r), (QStringList{"VBC: ", "dEmi: ", "xNome: ", "nItem: ", "", "NÃO PREVISTOS"}));
    r.AdicionaDado("xNome", "A");
    r.AdicionaDado("outro", "B");
    // Writes "0" in every field whatever its type, date and text included, and keeps the
    // unforeseen line.
    r.ClearVlrCpos();
    EXPECT_EQ(Dump(r), (QStringList{"VBC: 0", "dEmi: 0", "xNome: 0", "nItem: 0", "", "NÃO PREVISTOS", "cpo: outro - vlr: B"}));
    // Empties the values but keeps the declared fields, so the count is still four.
    r.Limpa();
    EXPECT_EQ(Dump(r), (QStringList{"VBC: ", "dEmi: ", "xNome: ", "nItem: ", "", "NÃO PREVISTOS"}));
    EXPECT_EQ(r.QtdeCampos(), 4);
}

TEST(XmlViewRecords, ADocumentRecordCopyKeepsItsTextsWhenTheSourceIsCleared) {
    TInfDocXml a;
    a.Version = "1.0";
    a.Encoding = "UTF-8";
    // Copy construction here and assignment below are checked apart, since a class can define them
    // differently.
    TInfDocXml b(a);
    TInfDocXml c;
    c = a;
    a.Limpa();
    EXPECT_EQ(a.Version, "");
    EXPECT_EQ(a.Encoding, "");
    EXPECT_EQ(b.Version, "1.0");
    EXPECT_EQ(b.Encoding, "UTF-8");
    EXPECT_EQ(c.Version, "1.0");
    EXPECT_EQ(c.Encoding, "UTF-8");
}

}  // namespace
