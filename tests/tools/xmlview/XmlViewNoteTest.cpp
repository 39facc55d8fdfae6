// The note's lists and dumps, and the two text routines they use.

#include "tools/xmlview/Geralquindaral.h"
#include "tools/xmlview/TNfeMem.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <exception>

namespace {

using namespace quindaral;

// Checks the note's building blocks without a reader: the title and date routines, the two billing
// lists, the clearing of a note and the field counts of the program's global one. Records are
// filled by hand through NovoElemento and AdicionaDado, then dumped into a string list that is
// compared whole. The 40 hyphens here are the line that closes a listed element.
const QString h40(40, '-');

TEST(XmlViewNote, TitlesAreCentredBetweenEqualRunsOfAtLeastOneHyphen) {
    // Each run is (60 - length - 2) / 2, rounded down: for 9 characters, 49 / 2 gives 24. The odd
    // place is dropped, so the title is 24 + 11 + 24 = 59 wide and not 60.
    EXPECT_EQ(TituloCentralizado("DADOS IDE", 60), QString(24, '-') + " DADOS IDE " + QString(24, '-'));
    EXPECT_EQ(TituloCentralizado("DADOS IDE", 60).size(), 59);
    // For 55, 58 and 70 characters the formula gives 1, 0 and a negative number; the floor of one
    // hyphen holds, so long titles exceed the width instead of being cut.
    const QString t55(55, 'x'), t58(58, 'y'), t70(70, 'z');
    for (const QString& t : {t55, t58, t70}) EXPECT_EQ(TituloCentralizado(t, 60), "- " + t + " -") << t.size();
    // 60 - 54 - 2 = 4: two on each side.
    const QString t54(54, 'w');
    EXPECT_EQ(TituloCentralizado(t54, 60), "-- " + t54 + " --");
}

TEST(XmlViewNote, NfeDatesBecomeDayMonthYearAndShortTextsGiveWhatTheyHold) {
    // The pieces are taken by position and a time after the day is ignored. A missing piece stays
    // empty while both slashes remain, so an empty date becomes "//" and not an empty text.
    struct Caso {
        const char* de;
        const char* para;
    } casos[] = {
        {"2011-03-16T10:30:41", "16/03/2011"}, {"2011-03-16", "16/03/2011"}, {"2011-03", "/03/2011"}, {"", "//"}};
    for (const Caso& c : casos) EXPECT_EQ(DataXmlTexto(c.de), c.para) << c.de;
}

TEST(XmlViewNote, ABadIndexRaisesTheRangeMessageAndElementsKeepTheirOrder) {
    TXmlNfeDup_lista l;
    struct Caso {
        int indice;
        const char* mensagem;
    } vazia[] = {{0, "indice de elemento (0) fora do limite 0"}, {-1, "indice de elemento (-1) fora do limite 0"}};
    // On an empty list even index 0 is out of range. The message carries the index asked for and
    // the current count.
    for (const Caso& c : vazia) {
        try {
            l.Elemento(c.indice);
            ADD_FAILURE() << c.indice;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
    TXmlTxtCobDup2* a = l.NovoElemento();
    TXmlTxtCobDup2* b = l.NovoElemento();
    TXmlTxtCobDup2* c = l.NovoElemento();
    EXPECT_EQ(l.Quantidade(), 3);
    // The first pointer still matches after two more additions, so callers may keep a pointer to
    // an element while the list grows; Limpa ends that.
    EXPECT_EQ(l.Elemento(0), a);
    EXPECT_EQ(l.Elemento(1), b);
    EXPECT_EQ(l.Elemento(2), c);
    try {
        l.Elemento(3);
        ADD_FAILURE() << "index 3 of 3";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "indice de elemento (3) fora do limite 3");
    }
    l.Limpa();
    EXPECT_EQ(l.Quantidade(), 0);
}

TEST(XmlViewNote, TheDuplicateListFramesItsElementsAlsoWhenEmpty) {
    const QString abre = QString(19, '-') + " DADOS LISTA COB_DUP " + QString(19, '-');
    const QString fecha = QString(16, '-') + " FIM DE DADOS LISTA COB_DUP " + QString(16, '-');
    TXmlNfeDup_lista l;
    // The line already present must survive: the dump appends to the list it is given.
    QStringList linhas{"antes"};
    l.ExibeDados(linhas);
    EXPECT_EQ(linhas, (QStringList{"antes", abre, fecha}));

    TXmlTxtCobDup2* d = l.NovoElemento();
    // Values go in as the XML writes them and come out in display form: the date turns to
    // 10/05/2024 and the point of 150.5 becomes a comma, with no zero added.
    d->AdicionaDado("nDup", "001");
    d->AdicionaDado("dVenc", "2024-05-10");
    d->AdicionaDado("vDup", "150.5");
    linhas.clear();
    l.ExibeDados(linhas);
    EXPECT_EQ(linhas, (QStringList{abre, "duplicata 001", "CODIGONFE: ", "nDup: 001", "dVenc: 10/05/2024", "vDup: 150,5", "",
                                   "NÃO PREVISTOS", "", h40, fecha}));
}

TEST(XmlViewNote, ElementHeadingsCountFromOneWithThreeDigitsAndGrowPastThem) {
    TXmlNfeFat_lista l;
    QStringList vazia;
    l.ExibeDados(vazia);
    // Differs from the duplicates, whose opening and closing titles appear even without elements.
    EXPECT_TRUE(vazia.isEmpty()) << "an empty invoice list adds nothing";
    // A thousand records take the heading past its three digits: index 98 gives 099 and index 999
    // gives 1000, uncut.
    for (int i = 0; i < 1000; ++i) l.NovoElemento();
    QStringList linhas;
    l.ExibeDados(linhas);
    QStringList cabecalhos;
    for (const QString& s : linhas)
        if (s.startsWith("fatura ")) cabecalhos.append(s);
    ASSERT_EQ(cabecalhos.size(), 1000);
    EXPECT_EQ(cabecalhos.at(0), "fatura 001");
    EXPECT_EQ(cabecalhos.at(98), "fatura 099");
    EXPECT_EQ(cabecalhos.at(999), "fatura 1000");
    // One invoice: its heading, its framed record, an empty line, 40 hyphens.
    const QStringList primeiro = linhas.mid(0, 13);
    EXPECT_EQ(primeiro, (QStringList{"fatura 001", TituloCentralizado("DADOS COB_FAT", 60), "CODIGONFE: ", "nFat: ",
                                     "vOrig: ", "vDesc: ", "vLiq: ", "", "NÃO PREVISTOS",
                                     TituloCentralizado("FIM DE DADOS COB_FAT", 60), "", h40, "fatura 002"}));
    EXPECT_EQ(TituloCentralizado("DADOS COB_FAT", 60), QString(22, '-') + " DADOS COB_FAT " + QString(22, '-'));
}

TEST(XmlViewNote, ClearingTheNoteBringsItBackToNew) {
    TNfeMem n;
    // Something is put in each kind of storage, plain texts, lists and leftovers, so a member that
    // Limpa forgot would keep its value.
    n.DocXml.Version = "1.0";
    n.NfeProc.Versao = "4.00";
    n.InfNfe.Atributo1 = "NFe1";
    n.VersaoProt = "4.00";
    n.Faturas.NovoElemento();
    n.Duplicatas.NovoElemento();
    n.AdicionaNaoPrevisto("PegaInfNfe", "");
    n.AdicionaNaoPrevisto("PegaNfe::", "x");
    QStringList l;
    n.ExibeNaoPrevistos(l);
    // Routine and value are joined by " : " as they are: an empty value leaves the separator at
    // the end, and colons in the routine's name stay.
    EXPECT_EQ(l, (QStringList{"PegaInfNfe : ", "PegaNfe:: : x"}));
    n.Limpa();
    EXPECT_EQ(n.DocXml.Version, "");
    EXPECT_EQ(n.NfeProc.Versao, "");
    EXPECT_EQ(n.InfNfe.Atributo1, "");
    EXPECT_EQ(n.VersaoProt, "");
    EXPECT_EQ(n.Faturas.Quantidade(), 0);
    EXPECT_EQ(n.Duplicatas.Quantidade(), 0);
    EXPECT_TRUE(n.NaoPrevistos.isEmpty());
}

TEST(XmlViewNote, TheProgramsNoteIsBuiltWithEveryRecordsFields) {
    // Built while the program starts, before anything else runs.
    const struct {
        const char* nome;
        // References, so the counts come from the global note's own records as they were built at
        // start-up, not from copies made here.
        const TXmlBaseTxt2& registro;
        int campos;
    } casos[] = {{"Ide", NfeMem.Ide, 22},         {"Emit", NfeMem.Emit, 22},          {"Dest", NfeMem.Dest, 22},
                 {"InfProt", NfeMem.InfProt, 9},  {"TotIcms", NfeMem.TotIcms, 16},    {"Transp", NfeMem.Transp, 14},
                 {"TranspVol", NfeMem.TranspVol, 7}};
    for (const auto& c : casos) EXPECT_EQ(c.registro.QtdeCampos(), c.campos) << c.nome;
}

}  // namespace
