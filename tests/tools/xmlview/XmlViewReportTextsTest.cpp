// The texts the DANFE-like report prints, from notes read out of copied
// corpus files and small fixtures: the header's labels and memos, the
// duplicate slots and the duplicates beyond them, the item columns, the
// transport boxes and the pages the items need.

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/TRelDanfeTextos.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using namespace quindaral;
using namespace quindaral::reldanfe;

// Compares the report's texts as plain strings, with no report drawn. A test reads an XML file
// through leitor into nota, then hands the note to the functions under test: TextosCabecalho
// answers with a hash keyed by label name, TextoTransporte takes one label name, TextoColunaItem
// one item and a column index. Le must open the file before it loads the note. Folhas and
// TextoProtocolo take plain values, so their own tests do without the fixture.
class TextosRelatorio : public ::testing::Test {
protected:
    void Le(const QString& arquivo) {
        leitor.AbreXml(arquivo);
        leitor.CarregaNfeMem();
    }
    // QFile::copy does not overwrite, so a name can be read once within a test's folder. The
    // helper is void because ASSERT_TRUE leaves it with a plain return.
    void LeCorpus(const QString& nome) {
        const QString copia = dados.file(nome);
        ASSERT_TRUE(QFile::copy(QDir(testsupport::corpusPath("nfe")).filePath(nome), copia));
        Le(copia);
    }
    void LeTexto(const QByteArray& xml) {
        QFile f(dados.file("f.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        // Closing flushes the buffered bytes, so the reader, which opens the file by name, finds
        // the whole XML.
        f.close();
        Le(f.fileName());
    }
    // Items count from zero, so Colunas(0) is the item with nItem 1, and position c of the list
    // holds column c. Elemento's result is dereferenced unchecked, so the tests assert the item
    // count before they call this.
    QStringList Colunas(int item) {
        QStringList r;
        for (int c = 0; c < ColunasItem; ++c) r << TextoColunaItem(*nota.Itens.Elemento(item), c);
        return r;
    }
    testsupport::TempFolder dados;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    // Must stand before leitor, which is built on it: members are constructed in declaration order
    // and destroyed in reverse. The same holds for dialogos and escopo.
    TNfeMem nota;
    Tdmdbxml leitor{nota};
};

TEST(XmlViewReportPages, TheItemsTakeOnePageForEveryTwentyFourAndAnEmptyNoteOnePage) {
    // The pairs stand on both sides of each limit: 24 items fill one page and 25 open a second, 48
    // fill two and 49 open a third. Zero items still take one page.
    const std::pair<int, int> casos[] = {{0, 1}, {1, 1}, {3, 1}, {24, 1}, {25, 2}, {41, 2}, {48, 2}, {49, 3}};
    for (const auto& [itens, folhas] : casos) EXPECT_EQ(Folhas(itens), folhas) << itens << " items";
}

TEST(XmlViewReportProtocol, TheStampPrintsAsDateAndTimeWithoutItsZone) {
    // The date's parts are reversed and joined by slashes, and the zone is dropped without
    // shifting the hour. A stamp with no time keeps the space that would precede it, and with no
    // stamp at all just the separators remain.
    const struct {
        const char* nProt;
        const char* dhRecbto;
        const char* texto;
    } casos[] = {
        {"135259806782559", "2025-05-12T13:59:47-03:00", "135259806782559 - 12/05/2025 13:59:47"},
        {"1", "2013-02-22T10:11:12", "1 - 22/02/2013 10:11:12"},
        {"7", "2013-02-22", "7 - 22/02/2013 "},
        {"", "", " - // "},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoProtocolo(c.nProt, c.dhRecbto), c.texto) << c.dhRecbto;
}

TEST_F(TextosRelatorio, ANoteWithTwelveDuplicatesFillsTheHeaderTheEightSlotsAndListsTheOtherFour) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("58_nfe_com_12_duplicatas.xml");
    const QHash<QString, QString> t = TextosCabecalho(nota);
    EXPECT_EQ(t["QRLabel4"], "69916");
    EXPECT_EQ(t["QRLabel17"], "69916");
    EXPECT_EQ(t["QRLabel5"], "Série 1");
    EXPECT_EQ(t["QRLabel18"], "Série 1");
    EXPECT_EQ(t["QRLabel21"], "12345561576807000161550010000699161000436194");
    EXPECT_EQ(t["QRLabel27"], "135259806782559 - 12/05/2025 13:59:47");
    EXPECT_EQ(t["QRLabel31"], "90.954.334/0001-97");
    EXPECT_EQ(t["QRLabel40"], "12/05/2025");
    EXPECT_EQ(t["QRLabel95"], "238643,07");
    EXPECT_EQ(t["QRLabel73"], "224078,00");
    EXPECT_EQ(t["QRLabel70"], "");

    // The memo holds a single line break. The size is asserted first because both parts are
    // indexed below.
    const QStringList recibo = t["QRMemo1"].split('\n');
    ASSERT_EQ(recibo.size(), 2);
    EXPECT_EQ(recibo[0], "RECEBEMOS DE FULANO & DE TAL LTDA, CNPJ/CPF 90.954.334/0001-97, OS PRODUTOS E/OU SERVIÇOS "
                         "CONSTANTES DA NOTA FISCAL ELETRONICA ABAIXO INDICADA: ");
    EXPECT_TRUE(recibo[1].startsWith(" EMISSÃO: 12/05/2025; VALOR TOTAL: 238643,07; DESTINATÁRIO: FULANO DESTINATARIO "
                                     "LTDA. - ME; ENDEREÇO DO DESTINATÁRIO: "))
        << recibo[1].toStdString();
    EXPECT_EQ(t["QRMemo2"].split('\n').first(), "FULANO & DE TAL LTDA");

    const struct {
        const char* slot;
        const char* numero;
        const char* venc;
        const char* valor;
    } vagas[] = {
        {"1", "Numero: 001", "Venc.:  11/06/2025", "Valor:  34173,69"},
        {"2", "Numero: 002", "Venc.:  26/06/2025", "Valor:  34078,23"},
        {"8", "Numero: 008", "Venc.:  09/10/2025", "Valor:  34078,23"},
    };
    for (const auto& s : vagas) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(t[QString("QRLabelDp0") + s.slot + "1"], s.numero);
        EXPECT_EQ(t[QString("QRLabelDp0") + s.slot + "2"], s.venc);
        EXPECT_EQ(t[QString("QRLabelDp0") + s.slot + "3"], s.valor);
    }
    // Twelve duplicates less eight slots leave 009 to 012, one to a line, each with its three
    // texts joined by two spaces.
    EXPECT_EQ(t["InfComplementares"].split('\n'),
              (QStringList{"Numero: 009  Venc.:  09/11/2025  Valor:  34078,23",
                           "Numero: 010  Venc.:  09/12/2025  Valor:  34078,23",
                           "Numero: 011  Venc.:  09/01/2025  Valor:  34078,23",
                           "Numero: 012  Venc.:  09/02/2025  Valor:  34078,23"}));

    // Stops the test before Colunas(0) could dereference a missing item. The 41 items are 24 on
    // the first page and 17 on the second.
    ASSERT_EQ(nota.Itens.Quantidade(), 41);
    EXPECT_EQ(Folhas(nota.Itens.Quantidade()), 2);
    const QStringList item1 = Colunas(0);
    EXPECT_EQ(item1.mid(3, 1), QStringList{"000"});
    // Columns 8 to 13: amounts carry two decimals and rates four. 12% of 3780,00 is 453,60 and
    // 6,5% is 245,70, so column 12 is the rate of column 10, and column 13 that of column 11.
    EXPECT_EQ(item1.mid(8, 6), (QStringList{"3780,00", "3780,00", "453,60", "245,70", "12,0000", "6,5000"}));
    EXPECT_EQ(item1.at(6), "200,0000");

    EXPECT_EQ(TextoTransporte(nota, "QRLabel98"), "TRANSPORTADORA ABCD LTDA");
    EXPECT_EQ(TextoTransporte(nota, "QRLabel105"), "14743445000176") << "the carrier's CNPJ is not grouped";
    EXPECT_EQ(TextoTransporte(nota, "QRLabel100"), "1");
    // The header fills QRLabel4 with the note's number, but the transport lookup answers an empty
    // text for a label that is not its own.
    EXPECT_EQ(TextoTransporte(nota, "QRLabel4"), "") << "no box of the transport";
}

TEST_F(TextosRelatorio, ASimplesNacionalNotePrintsOrigAndCsosnInTheCstColumn) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("27_nfe_simples_nacional_authorized.xml");
    QStringList cst;
    for (int i = 0; i < nota.Itens.Quantidade(); ++i) cst << TextoColunaItem(*nota.Itens.Elemento(i), 3);
    // Each text is the one-digit orig followed by the three-digit CSOSN, in the order of the
    // items: orig 0 with CSOSN 101 gives 0101.
    EXPECT_EQ(cst, (QStringList{"0101", "0102", "0201", "0202", "0300", "0400", "0500", "0900", "0900"}));
}

TEST_F(TextosRelatorio, ACpfEmitterAndCarrierStayUnformattedAndAnItemWithoutIpiPrintsZeros) {
    // Item 1 has a CSOSN and no IPI group, item 2 a CST and a taxed IPI, so one note shows both
    // forms of the CST and IPI columns. It has no duplicates either.
    LeTexto("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\">"
            "<ide><nNF>5</nNF><serie>2</serie></ide>"
            "<emit><CPF>12345678901</CPF><xNome>JOSE</xNome></emit>"
            "<det nItem=\"1\"><prod><cProd>A</cProd></prod>"
            "<imposto><ICMS><ICMSSN102><orig>2</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto></det>"
            "<det nItem=\"2\"><prod><cProd>B</cProd></prod>"
            "<imposto><ICMS><ICMS00><orig>1</orig><CST>00</CST></ICMS00></ICMS>"
            "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.0000</pIPI><vIPI>5.00</vIPI></IPITrib>"
            "</IPI></imposto></det>"
            "<transp><transporta><CPF>98765432100</CPF></transporta></transp></infNFe></NFe>"
            "<protNFe versao=\"4.00\"><infProt><nProt>9</nProt><dhRecbto>2024-01-02T03:04:05-03:00</dhRecbto></infProt>"
            "</protNFe></nfeProc>");
    const QHash<QString, QString> t = TextosCabecalho(nota);
    // The eleven digits print as they stand in the XML, unlike the emitter's CNPJ, which gets its
    // dots, slash and dash.
    EXPECT_EQ(t["QRLabel31"], "12345678901");
    EXPECT_TRUE(t["QRMemo1"].startsWith("RECEBEMOS DE JOSE, CNPJ/CPF 12345678901, OS PRODUTOS"));
    EXPECT_EQ(t["QRLabel5"], "Série 2");
    EXPECT_EQ(t["QRLabel27"], "9 - 02/01/2024 03:04:05");
    EXPECT_EQ(TextoTransporte(nota, "QRLabel105"), "98765432100");
    ASSERT_EQ(nota.Itens.Quantidade(), 2);
    const QStringList semIpi = Colunas(0), comIpi = Colunas(1);
    EXPECT_EQ(semIpi.at(0), "A");
    // orig 2 before CSOSN 102. Item 2 below joins orig 1 and CST 00 into 100.
    EXPECT_EQ(semIpi.at(3), "2102");
    // Without an IPI group the amount and the rate print a bare 0, with no decimals.
    EXPECT_EQ(semIpi.at(11), "0");
    EXPECT_EQ(semIpi.at(13), "0");
    EXPECT_EQ(comIpi.at(3), "100");
    EXPECT_EQ(comIpi.at(11), "5,00");
    EXPECT_EQ(comIpi.at(13), "5,0000");
    EXPECT_EQ(t["QRLabelDp011"], "");
    EXPECT_EQ(t["InfComplementares"], "");
}

// Nothing is read here: nota is as its constructor leaves it, so what prints is the wording and
// the separators around empty values.
TEST_F(TextosRelatorio, AnEmptyNoteLeavesOnlyTheFixedTexts) {
    const QHash<QString, QString> t = TextosCabecalho(nota);
    EXPECT_EQ(t["QRLabel5"], "Série ");
    EXPECT_EQ(t["QRLabel27"], " - // ");
    EXPECT_EQ(t["QRLabel31"], "");
    // Empty fields keep their lines: four breaks, then the dash that parts the last line's two
    // values.
    EXPECT_EQ(t["QRMemo2"], "\n\n\n\n - ");
    EXPECT_EQ(t["QRMemo1"].toStdString(), "RECEBEMOS DE , CNPJ/CPF , OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRONICA "
                            "ABAIXO INDICADA: \n EMISSÃO: ; VALOR TOTAL: ; DESTINATÁRIO: ; ENDEREÇO DO DESTINATÁRIO: ");
    for (int slot = 1; slot <= SlotsDuplicata; ++slot)
        for (int linha = 1; linha <= 3; ++linha) {
            const QString nome = QString("QRLabelDp0%1%2").arg(slot).arg(linha);
            // Indexing a const QHash with a missing key yields an empty text, so the comparison
            // below would pass even for a label that was never filled. The name must be there
            // first.
            ASSERT_TRUE(t.contains(nome)) << nome.toStdString();
            EXPECT_EQ(t[nome], "") << nome.toStdString();
        }
    for (const QString& r : RotulosTransporte()) EXPECT_EQ(TextoTransporte(nota, r), "") << r.toStdString();
}

}  // namespace
