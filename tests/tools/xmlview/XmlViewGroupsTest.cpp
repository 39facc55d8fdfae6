// The group readers on files written here: the dumps the display window
// lists, against texts written by hand from the XML, and the cases of each
// group in tables.

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include <ostream>

// Feeds small XML texts, fixture files and some corpus notes through the reader and checks the
// records of the note that results, both value by value and as complete dumps. A test loads a
// note, then asks its records for values by field name and for the lines of what they did not
// expect; the note keeps a further list for nodes that no record took. The printer below makes
// failed comparisons show readable text; it stands in the global namespace because gtest finds it
// by the namespace of QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace quindaral;

// Holds one reader bound to one note, the note declared first because the reader keeps a reference
// to it. Tests may load several times, and each load replaces the note's contents.
class Cabecalho : public ::testing::Test {
protected:
    // Each call writes the same file name again, and opening for writing alone truncates it, so a
    // shorter second note leaves no tail of the first. A failed ASSERT in here ends this helper,
    // not the test that called it.
    void Le(const QByteArray& bytes) {
        const QString arquivo = pasta.file("nota.xml");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed before it is read; otherwise bytes still buffered could be missing
        // from what the reader sees.
        f.close();
        LeArquivo(arquivo);
    }
    void LeArquivo(const QString& arquivo) {
        // Opening comes first: CarregaNfeMem has no path parameter and works on the document
        // AbreXml has read.
        leitor.AbreXml(arquivo);
        ASSERT_TRUE(leitor.CarregaNfeMem());
    }
    // An nfeProc around the infNFe body and the protNFe given.
    static QByteArray Proc(const QByteArray& infNFe, const QByteArray& prot = "<protNFe versao=\"4.00\"/>") {
        // The infNFe has an Id and no version, and the NFe is followed directly by the protocol,
        // so a test writes just the part it is about.
        return "<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\">" + infNFe + "</infNFe></NFe>" +
               prot + "</nfeProc>";
    }
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
};

// Compares line by line instead of list against list, so a failure names the line number and shows
// both texts.
void ComparaComTexto(const QStringList& linhas, const QString& fixture) {
    QFile esperado(testsupport::fixturePath(fixture));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << fixture.toStdString();
    QStringList linhasEsperadas = QString::fromUtf8(esperado.readAll()).split('\n');
    // A text ending in a line feed splits into one empty string too many: "x\ny\n" gives three
    // parts, and the last is no line of the dump.
    if (linhasEsperadas.last().isEmpty()) linhasEsperadas.removeLast();
    for (qsizetype i = 0; i < std::max(linhas.size(), linhasEsperadas.size()); ++i)
        EXPECT_EQ(linhas.value(i, "<none>"), linhasEsperadas.value(i, "<none>")) << "line " << i + 1;
}

TEST_F(Cabecalho, TheHeaderRecordsDumpAsWrittenByHand) {
    LeArquivo(testsupport::fixturePath("xmlview/cabecalho.xml"));
    QStringList linhas;
    nota.Ide.ExibeDados(linhas);
    nota.Emit.ExibeDados(linhas);
    nota.Dest.ExibeDados(linhas);
    nota.InfProt.ExibeDados(linhas);
    // Dumped last, so the fixture text ends with the nodes that no record took.
    nota.ExibeNaoPrevistos(linhas);
    ComparaComTexto(linhas, "xmlview/cabecalho.txt");

    EXPECT_EQ(nota.Ide.NumeroNota, "123");
    // This member keeps the year-first form, unlike the date fields of the record, which are
    // turned to day, month, year.
    EXPECT_EQ(nota.Ide.DataEmissao, "2015-03-01");
    EXPECT_EQ(nota.VersaoProt, "4.00");
    EXPECT_EQ(nota.Emit.TextoEnderecoCompleto(), "RUA A, 10, CENTRO, SAO PAULO, SP, CEP 01001000");
    // The recipient's text ends at the state: without a postal code, its "CEP" label is left out
    // as well.
    EXPECT_EQ(nota.Dest.TextoEnderecoCompleto(), "RUA B, 20, VILA, CAMPINAS, SP");
    EXPECT_EQ(nota.Dest.TextoEndereco(), "RUA B, 20");
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Cabecalho, AnOlderIdentificationKeepsItsDatesAndTheNextNoteReplacesEveryValue) {
    // The old layout gives plain dates in dEmi and dSaiEnt. They reach the fields of the same
    // names, while DataEmissao stays empty.
    Le(Proc("<ide><nNF>7</nNF><dEmi>2009-12-31</dEmi><dSaiEnt>2010-01-02</dSaiEnt></ide>"
            "<emit><CNPJ>1</CNPJ><xFant>F</xFant></emit><dest><CNPJ>00000000000191</CNPJ></dest>"));
    EXPECT_EQ(nota.Ide.PegaValor("dEmi"), "31/12/2009");
    EXPECT_EQ(nota.Ide.PegaValor("dSaiEnt"), "02/01/2010");
    EXPECT_EQ(nota.Ide.DataEmissao, "");
    // Asked for in capitals although the tag is xFant: the lookup finds the field whatever the
    // case of its letters.
    EXPECT_EQ(nota.Emit.PegaValor("XFANT"), "F");

    // The newer dhEmi fills the same dEmi field. Its day is taken from the text as written:
    // 23:59:59 at -03:00 is already 1 July in UTC, yet the field has to say 30/06/2020.
    Le(Proc("<ide><dhEmi>2020-06-30T23:59:59-03:00</dhEmi></ide><emit><CNPJ>2</CNPJ></emit>"
            "<dest><CPF>12345678909</CPF></dest>"));
    EXPECT_EQ(nota.Ide.PegaValor("dEmi"), "30/06/2020");
    EXPECT_EQ(nota.Ide.PegaValor("dSaiEnt"), "");
    EXPECT_EQ(nota.Ide.PegaValor("nNF"), "");
    EXPECT_EQ(nota.Ide.NumeroNota, "7") << "clearing the note leaves the number read last";
    EXPECT_EQ(nota.Emit.PegaValor("XFANT"), "");
    EXPECT_EQ(nota.Dest.PegaValor("CPF"), "12345678909");
    // The first recipient had a CNPJ and the second has a CPF; a value left over would give one
    // party two documents.
    EXPECT_EQ(nota.Dest.PegaValor("CNPJ"), "");
    for (const char* vazio : {"CODIGONFE", "CodImportacao", "ID"}) EXPECT_EQ(nota.Ide.PegaValor(vazio), "") << vazio;
    EXPECT_TRUE(nota.Ide.LinhasNaoPrevistas().isEmpty());
}

TEST_F(Cabecalho, AProtocolWithoutAttributesIsReadWithoutAQuestion) {
    Le(Proc("<ide/>", "<protNFe><infProt><cStat>100</cStat><nProt>1</nProt><outro>x</outro></infProt></protNFe>"));
    EXPECT_EQ(nota.VersaoProt, "");
    EXPECT_EQ(nota.InfProt.PegaValor("cStat"), "100");
    EXPECT_EQ(nota.InfProt.PegaValor("nProt"), "1");
    EXPECT_EQ(nota.InfProt.PegaValor("Id"), "");
    // An unknown child of infProt is kept by the record itself, with tag and value, in contrast to
    // the note's own list, which names a reading routine.
    EXPECT_EQ(nota.InfProt.LinhasNaoPrevistas(), QStringList{"cpo: outro - vlr: x"});
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Cabecalho, AddressTextsSkipEmptyPartsAndKeepTheStreetEvenWhenItIsMissing) {
    // Covers the joining rule. Empty or blank parts vanish with their comma, except the street:
    // without one, the number 5 gives ", 5, FUNDOS". Parts are trimmed first, so a number of one
    // space counts as empty, and an address with nothing in it gives an empty text, not a lone
    // comma.
    struct Caso {
        const char* ender;
        const char* completo;
        const char* rua;
    } casos[] = {
        {"<xLgr>RUA A</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP>",
         "RUA A, 10, CENTRO, SAO PAULO, SP, CEP 01001000", "RUA A, 10"},
        {"<nro>5</nro><xCpl>FUNDOS</xCpl><UF>RJ</UF>", ", 5, FUNDOS, RJ", ", 5, FUNDOS"},
        {"<xLgr>\tAV B </xLgr><nro> </nro><CEP> 20000000</CEP>", "AV B, CEP 20000000", "AV B"},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ender);
        Le(Proc(QByteArray("<dest><enderDest>") + c.ender + "</enderDest></dest>"));
        EXPECT_EQ(nota.Dest.TextoEnderecoCompleto(), c.completo);
        EXPECT_EQ(nota.Dest.TextoEndereco(), c.rua);
    }
}

TEST_F(Cabecalho, TotalsTransportAndBillingDumpAsWrittenByHand) {
    LeArquivo(testsupport::fixturePath("xmlview/totais.xml"));
    QStringList linhas;
    nota.TotIcms.ExibeDados(linhas);
    nota.Transp.ExibeDados(linhas);
    nota.TranspVol.ExibeDados(linhas);
    nota.Faturas.ExibeDados(linhas);
    nota.Duplicatas.ExibeDados(linhas);
    nota.ExibeNaoPrevistos(linhas);
    ComparaComTexto(linhas, "xmlview/totais.txt");
    // The reader's current pointers stay on the records made last, here the third duplicate and
    // the first invoice. They point into the note's lists, so they are valid while those records
    // exist.
    EXPECT_EQ(leitor.DupAtual, nota.Duplicatas.Elemento(2));
    EXPECT_EQ(leitor.FatAtual, nota.Faturas.Elemento(0));
}

TEST_F(Cabecalho, TransportChildrenGoToTheirFieldsOrToTheirOwnLabels) {
    // Each row names one field to ask for, its expected value and the full list of leftovers. A
    // known tag with children or without text leaves its field empty and is reported by tag; an
    // unknown tag holding text is reported by its value, as xyz holding 1 shows.
    struct Caso {
        const char* transp;
        const char* campo;
        const char* valor;
        QStringList linhas;
    } casos[] = {
        {"<modFrete/>", "MODFRETE", "", {"PegaTranspNfe::MODFRETE / not IsTextElement : modFrete"}},
        {"<vagao>V1</vagao>", "VAGAO", "V1", {}},
        {"<balsa>B1</balsa>", "BALSA", "B1", {}},
        {"<balsa><id>1</id></balsa>", "BALSA", "", {"PegaTranspNfe::balsa / not IsTextElement : balsa"}},
        {"<transporta><UF>SP</UF></transporta><reboque><UF>RJ</UF></reboque>", "UF", "SP", {}},
        {"<veicTransp><UF>MG</UF></veicTransp>", "UF", "", {}},
        {"<xyz>1</xyz><transporta><xNome>T</xNome><k><a/></k></transporta>", "XNOME", "T",
         {"PegaTranspNfe : 1", "PegaTranspTransportaNfe / not IsTextElement : k"}},
    };
    // The two UF rows belong together: the carrier's UF fills the field even when a trailer
    // follows with another one, and a vehicle's UF alone leaves it empty.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.transp);
        Le(Proc(QByteArray("<transp>") + c.transp + "</transp>"));
        EXPECT_EQ(nota.Transp.PegaValor(c.campo), c.valor);
        EXPECT_EQ(nota.NaoPrevistos, c.linhas);
    }
}

TEST_F(Cabecalho, BillingMakesOneRecordPerElementEvenWhenEmpty) {
    // The first dup is empty and the invoice comes after the duplicates, so neither an element
    // without children nor this order may cost a record.
    Le(Proc("<cobr><dup/><dup><vDup>10</vDup><x><y/></x></dup><fat/></cobr>"));
    ASSERT_EQ(nota.Duplicatas.Quantidade(), 2);
    ASSERT_EQ(nota.Faturas.Quantidade(), 1);
    EXPECT_EQ(nota.Duplicatas.Elemento(0)->PegaValor("vDup"), "");
    // The amount was written as 10; the reader's record shows it with a decimal comma and two
    // places.
    EXPECT_EQ(nota.Duplicatas.Elemento(1)->PegaValor("vDup"), "10,00");
    EXPECT_EQ(nota.Faturas.Elemento(0)->PegaValor("nFat"), "");
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaCobrDupNfe / not IsTextElement : x"});
}

TEST_F(Cabecalho, ItemsDumpTheirProductGeneralIcmsAndIpiAsWrittenByHand) {
    LeArquivo(testsupport::fixturePath("xmlview/itens.xml"));
    ASSERT_EQ(nota.Itens.Quantidade(), 3);
    QStringList linhas;
    nota.Itens.ExibeProdutos(linhas);
    nota.Itens.ExibeIcmsGeral(linhas);
    nota.Itens.ExibeIpi(linhas);
    nota.ExibeNaoPrevistos(linhas);
    ComparaComTexto(linhas, "xmlview/itens.txt");
    // After the walk the current item is the last of the three, the same pointer the list returns.
    EXPECT_EQ(leitor.DetAtual, nota.Itens.Elemento(2));

    // The situation records keep their own values, empty where not given.
    TXmlNfeDet& a = *nota.Itens.Elemento(0);
    EXPECT_EQ(a.Situacao("ICMS00").PegaValor("orig"), "0");
    EXPECT_EQ(a.Situacao("ICMS00").PegaValor("vBC"), "15,00");
    EXPECT_TRUE(a.Situacao("ICMS00").LinhasNaoPrevistas().isEmpty());
    // The item has a record for a situation its XML does not use; asking for it is no error and
    // gives empty values.
    EXPECT_EQ(a.Situacao("ICMS40").PegaValor("CST"), "");
    TXmlNfeDet& b = *nota.Itens.Elemento(1);
    // Two kinds of leftover in one record: a child with text keeps its raw value, 5.00 with the
    // point, and a child without text is entered as a value under the routine's label.
    EXPECT_EQ(b.Situacao("ICMS40").LinhasNaoPrevistas(),
              (QStringList{"cpo: vICMSDeson - vlr: 5.00", "cpo: PegaDetImpostoICMS40:XmlNfeDetICMS40 - vlr: motDesICMS"}));
    // The item's record of a situation is a record of that situation's class.
    TXmlNfeDetICMS40 quarenta;
    // A fresh record of the class is the yardstick: equal field counts show that the item built
    // the specific record and not a general one.
    EXPECT_EQ(b.Situacao("ICMS40").QtdeCampos(), quarenta.QtdeCampos());
    EXPECT_EQ(quarenta.QtdeCampos(), 6);
    EXPECT_EQ(TXmlNfeDetICMSSN900().QtdeCampos(), 17);
    TXmlNfeDet& c = *nota.Itens.Elemento(2);
    EXPECT_EQ(c.Situacao("ICMSSN102").PegaValor("ORIG"), "0");
    EXPECT_EQ(c.Situacao("ICMSSN102").PegaValor("CSOSN"), "102");
    EXPECT_EQ(c.Situacao("ICMS00").PegaValor("CST"), "");
}

// Sends the same two children, an empty vBC and a CST of 90, through seven situations to pin down
// where each one reports the empty child. ICMS00 and ICMS10 report it twice in the note, once for
// the general record and once for their own; ICMS20 and ICMS30 once in the note; the other three
// in the two records instead of the note.
TEST_F(Cabecalho, AnIcmsChildThatIsNoTextLeavesWhatItsSituationSays) {
    struct Caso {
        const char* situacao;
        QStringList notas;
        QStringList linhasGeral;
        QStringList linhasSituacao;
    } casos[] = {
        {"ICMS00",
         {"PegaDetImpostoICMS00:XmlICMS2 / not IsTextElement : vBC", "PegaDetImpostoICMS00:XmlNfeDetICMS00 / not IsTextElement : vBC"},
         {},
         {}},
        {"ICMS10",
         {"PegaDetImpostoICMS10:XmlICMS2 / not IsTextElement : vBC", "PegaDetImpostoICMS10:XmlNfeDetICMS10 / not IsTextElement : vBC"},
         {},
         {}},
        {"ICMS20", {"PegaDetImpostoICMS20:XmlNfeDetICMS20 / not IsTextElement : vBC"}, {}, {}},
        {"ICMS30", {"PegaDetImpostoICMS30:XmlNfeDetICMS30 / not IsTextElement : vBC"}, {}, {}},
        {"ICMS40", {}, {"cpo: PegaDetImpostoICMS40:XmlICMS2 - vlr: vBC"}, {"cpo: PegaDetImpostoICMS40:XmlNfeDetICMS40 - vlr: vBC"}},
        {"ICMS51", {}, {"cpo: PegaDetImpostoICMS51 - vlr: vBC"}, {"cpo: PegaDetImpostoICMS51 - vlr: vBC"}},
        // CST is no field of a Simples Nacional situation.
        {"ICMSSN900",
         {},
         {"cpo: PegaDetImpostoICMSSN900 - vlr: vBC"},
         {"cpo: PegaDetImpostoICMSSN900 - vlr: vBC", "cpo: CST - vlr: 90"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        const QByteArray tag = c.situacao;
        Le(Proc("<det nItem=\"1\"><imposto><ICMS><" + tag + "><vBC/><CST>90</CST></" + tag + "></ICMS></imposto></det>"));
        ASSERT_EQ(nota.Itens.Quantidade(), 1);
        TXmlNfeDet& item = *nota.Itens.Elemento(0);
        EXPECT_EQ(nota.NaoPrevistos, c.notas);
        EXPECT_EQ(item.IcmsGeral.LinhasNaoPrevistas(), c.linhasGeral);
        EXPECT_EQ(item.Situacao(c.situacao).LinhasNaoPrevistas(), c.linhasSituacao);
        // The general record keeps its initial 0 for the unreadable base, and the CST after it is
        // still read: one bad child does not end the walk.
        EXPECT_EQ(item.IcmsGeral.PegaValor("VBC"), "0");
        EXPECT_EQ(item.IcmsGeral.PegaValor("CST"), "90");
    }
}

TEST_F(Cabecalho, AFreshItemListsItsProductWithZerosAndRefusesWhenNotReady) {
    TXmlNfeDet item;
    QStringList linhas;
    item.ExibeDados(linhas);
    // 25 lines are 23 fields, indexes 0 to 22, then an empty line and the heading of the
    // leftovers, with nothing under it.
    ASSERT_EQ(linhas.size(), 25);
    EXPECT_EQ(linhas.at(0), "IDDET: 0");
    EXPECT_EQ(linhas.at(22), "nItemPed: 0");
    EXPECT_EQ(linhas.mid(23), (QStringList{"", "NÃO PREVISTOS"}));
    // Pronto is the record's readiness flag. Cleared by hand, it makes the dump raise instead of
    // listing values; the try block is there because the exact message is compared.
    item.Pronto = false;
    try {
        item.ExibeDados(linhas);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ERRO ROTINA TXmlNfeDet::ExibeDados: Objeto não está ok");
    }
}

TEST_F(Cabecalho, AnItemWithoutNumberOrIpiKeepsItsInitialValuesWithoutAnError) {
    // The first item lacks its number and has an empty ICMS group and no IPI; the second has a
    // number and no children at all.
    Le(Proc("<det><prod><cProd>X</cProd></prod><imposto><ICMS/></imposto></det><det nItem=\"2\"/>"));
    ASSERT_EQ(nota.Itens.Quantidade(), 2);
    const TXmlNfeDet& item = *nota.Itens.Elemento(0);
    EXPECT_EQ(item.Prod.PegaValor("nItem"), "0");
    EXPECT_EQ(item.Prod.PegaValor("cProd"), "X");
    // Every declared field is walked, so an IPI field added later must start at 0 as well.
    for (const auto& c : item.Ipi.CamposDeclarados()) EXPECT_EQ(c->Valor, "0") << c->Nome.toStdString();
    EXPECT_EQ(nota.Itens.Elemento(1)->Prod.PegaValor("nItem"), "2");
    EXPECT_TRUE(nota.NaoPrevistos.isEmpty());
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

// Values taken by hand from the corpus files.
TEST_F(Cabecalho, CorpusNotesGiveTheirItemsDuplicatesAndSituations) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    const QDir origem(testsupport::corpusPath("nfe"));
    // Loads a corpus file by number. The prefix must match exactly one name, or the wrong note
    // might be read. An old copy is removed first because QFile::copy refuses to overwrite, and a
    // failed ASSERT ends just this lambda.
    const auto le = [&](const char* prefixo) {
        const QStringList nomes = origem.entryList({QString(prefixo) + "_*.xml"}, QDir::Files);
        ASSERT_EQ(nomes.size(), 1) << prefixo;
        const QString copia = pasta.file(nomes.first());
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(origem.filePath(nomes.first()), copia));
        LeArquivo(copia);
    };
    le("58");
    ASSERT_EQ(nota.Itens.Quantidade(), 41);
    // A reference into the first item of this note: use it before the next load, which replaces
    // the items.
    const TXmlBaseTxt2& geral = nota.Itens.Elemento(0)->IcmsGeral;
    EXPECT_EQ(geral.PegaValor("ORIG"), "0");
    EXPECT_EQ(geral.PegaValor("CST"), "00");
    EXPECT_EQ(geral.PegaValor("VBC"), "3780,00");
    EXPECT_EQ(geral.PegaValor("PICMS"), "12,0000");
    // The three figures agree with each other: 12% of 3780,00 is 453,60.
    EXPECT_EQ(geral.PegaValor("VICMS"), "453,60");
    ASSERT_EQ(nota.Duplicatas.Quantidade(), 12);
    EXPECT_EQ(nota.Duplicatas.Elemento(0)->PegaValor("nDup"), "001");
    EXPECT_EQ(nota.Duplicatas.Elemento(0)->PegaValor("dVenc"), "11/06/2025");
    EXPECT_EQ(nota.Duplicatas.Elemento(0)->PegaValor("vDup"), "34173,69");

    le("44");
    ASSERT_EQ(nota.Itens.Quantidade(), 41);
    // Counts the items per situation by whose record has a CST. The expected counts, 2 + 26 + 1 +
    // 12, make 41, so each item falls under exactly one of the four.
    QMap<QString, int> porSituacao;
    for (int i = 0; i < nota.Itens.Quantidade(); ++i)
        for (const char* s : {"ICMS00", "ICMS20", "ICMS40", "ICMS70"})
            if (!nota.Itens.Elemento(i)->Situacao(s).PegaValor("CST").isEmpty()) porSituacao[s]++;
    EXPECT_EQ(porSituacao, (QMap<QString, int>{{"ICMS00", 2}, {"ICMS20", 26}, {"ICMS40", 1}, {"ICMS70", 12}}));

    le("36");
    ASSERT_EQ(nota.Itens.Quantidade(), 27);
    // Item numbers count from 1 and list indexes from 0, so index 26 carries number 27.
    for (int i = 0; i < 27; ++i) EXPECT_EQ(nota.Itens.Elemento(i)->Prod.PegaValor("nItem"), QString::number(i + 1));
    EXPECT_EQ(nota.Duplicatas.Quantidade(), 3);

    le("27");
    QStringList csosn;
    // The code is read from the general record, which takes it whichever Simples Nacional group
    // the item uses; 900 appears for two items.
    for (int i = 0; i < nota.Itens.Quantidade(); ++i) csosn << nota.Itens.Elemento(i)->IcmsGeral.PegaValor("CSOSN");
    EXPECT_EQ(csosn, (QStringList{"101", "102", "201", "202", "300", "400", "500", "900", "900"}));

    le("19");
    // An ICMS group the reader has no case for is not dropped silently: its tag goes to the note's
    // leftovers.
    EXPECT_TRUE(nota.NaoPrevistos.contains("PegaDetImpostoNfeIcms / not IsTextElement : ICMS61")) << nota.NaoPrevistos.join('|').toStdString();
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

}  // namespace
