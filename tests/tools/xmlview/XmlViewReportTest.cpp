// The DANFE-like report read back from its PDF with pdftotext: the header's
// values, the item rows spread over pages of 24 with "Folha n/m", the
// duplicates beyond the slots, an empty note's fixed texts, two notes in a
// row, and both buttons that open it.

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "report/Preview.h"
#include "tools/xmlview/TFrExibeXml.h"
#include "tools/xmlview/TFrIniQuindaral.h"
#include "tools/xmlview/TFrRelXmls.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace quindaral;

// Has the report print a note and compares the text lines read back from the PDF that the
// recording preview wrote. A file goes through leitor into nota, and Paginas makes rel print that
// same nota and returns the newest preview as one list of lines per page. Since all three are
// shared within a test, loading another file or clearing the items changes what the next call
// prints. The last two tests print from the preview dialog and open the report by its buttons.
// Junta makes one text of a page, so a search may match any part of it.
QString Junta(const QStringList& linhas) { return linhas.join('\n'); }

// Member order matters: previas needs the path of pdfs, each scope its recorder, and leitor and
// rel the one nota they share.
class Relatorio : public ::testing::Test {
protected:
    Relatorio() { dmdbxml = &leitor; }
    // The destructor's body runs before the members are destroyed, so the global is cleared while
    // leitor still exists.
    ~Relatorio() override { dmdbxml = nullptr; }
    void LeCorpus(const QString& nome) {
        const QString copia = dados.file(nome);
        // Works on a copy, so the corpus file itself is never the one opened. QFile::copy does not
        // overwrite, so a name can be loaded once per test.
        ASSERT_TRUE(QFile::copy(QDir(testsupport::corpusPath("nfe")).filePath(nome), copia));
        leitor.AbreXml(copia);
        leitor.CarregaNfeMem();
    }
    // Each call adds a preview to previas, so the last PDF is the one just made.
    QList<QStringList> Paginas() {
        rel.PreencheRelatorio();
        return testsupport::PdfPages(previas.pdfs().last());
    }
    testsupport::TempFolder dados;
    testsupport::TempFolder pdfs;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    report::RecordingPreviews previas{pdfs.path()};
    report::PreviewsScope escopoPrevias{previas};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
    TFrRelXmls rel{nota};
};

TEST_F(Relatorio, FortyOneItemsGoOnTwoPagesOfTwentyFourRowsWithTheHeaderRepeated) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("58_nfe_com_12_duplicatas.xml");
    const QList<QStringList> p = Paginas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(testsupport::PdfPageCount(previas.pdfs().last()), 2);
    // 41 items at 24 rows a page give 24 and 17.
    const QString p1 = Junta(p[0]), p2 = Junta(p[1]);
    EXPECT_TRUE(p1.contains("Folha 1/2"));
    EXPECT_TRUE(p2.contains("Folha 2/2"));
    // These belong to the header and must be on both pages, unlike the receipt texts below, which
    // are looked for on the first.
    for (const QString& pagina : {p1, p2}) {
        EXPECT_TRUE(pagina.contains("Série 1"));
        EXPECT_TRUE(pagina.contains("69916"));
        EXPECT_TRUE(pagina.contains("12345561576807000161550010000699161000436194"));
        EXPECT_TRUE(pagina.contains("135259806782559 - 12/05/2025 13:59:47"));
        EXPECT_TRUE(pagina.contains("90.954.334/0001-97"));
    }
    EXPECT_TRUE(p1.contains("RECEBEMOS DE FULANO & DE TAL LTDA, CNPJ/CPF 90.954.334/0001-97"));
    EXPECT_TRUE(p1.contains("EMISSÃO: 12/05/2025;"));
    EXPECT_TRUE(p1.contains("VALOR TOTAL: 238643,07;"));
    EXPECT_TRUE(p1.contains("Numero: 001"));
    EXPECT_TRUE(p1.contains("Venc.: 11/06/2025")) << "blanks come out as one";
    EXPECT_TRUE(p1.contains("Valor: 34173,69"));

    // Item 1's row: code, description, NCM, CST 000, CFOP, unit and
    // quantity; its unit value is wider than its column, so pdftotext puts
    // the values from there on a line of their own.
    EXPECT_TRUE(p1.contains("/136520 FRIGIDEIRA RETA ALTA 20 SEM TPA - CEREJA 76151000 000 6101 PC 200,0000"));
    EXPECT_TRUE(p1.contains("18,9000000000 3780,00 3780,00 453,60 245,70 12,0000 6,5000"));
    // Items 1-24 on page 1, 25-41 on page 2.
    EXPECT_TRUE(p1.contains("425003"));
    // The page break falls between these two codes: 425003 is the 24th row and 425004 the 25th.
    EXPECT_FALSE(p1.contains("425004"));
    EXPECT_TRUE(p2.contains("425004"));
    EXPECT_TRUE(p2.contains("885600"));
    EXPECT_FALSE(p2.contains("/136520"));
    // The duplicates after the eighth, at the foot of the last page.
    EXPECT_FALSE(p1.contains("Numero: 009"));
    for (const char* d : {"Numero: 009 Venc.: 09/11/2025 Valor: 34078,23", "Numero: 012 Venc.: 09/02/2025 Valor: 34078,23"})
        EXPECT_TRUE(p2.contains(d)) << d;
    EXPECT_TRUE(p2.contains("INFORMAÇÕES COMPLEMENTARES"));
    // The header band must still be switched on once the report is done.
    EXPECT_TRUE(rel.QRepDanfe.pageHeader.enabled);
    // The image is not compared; it is enough that the first page could be drawn.
    const QString png = testsupport::RenderFirstPage(previas.pdfs().last(), "xmlview_danfe_58");
    EXPECT_FALSE(png.isEmpty());
}

TEST_F(Relatorio, BeforeAnyFileOnlyTheFixedTextsPrintOnOnePage) {
    const QList<QStringList> p = Paginas();
    ASSERT_EQ(p.size(), 1);
    const QString t = Junta(p[0]);
    EXPECT_TRUE(t.contains("Folha 1/1"));
    // On a list, contains asks for a whole line equal to "Série", while the searches in t accept
    // any part of the page.
    EXPECT_TRUE(p[0].contains("Série")) << "the series alone, on its own line";
    // On a loaded note this place reads number, dash, date and time; with nothing read, the dash
    // and an empty date's slashes remain.
    EXPECT_TRUE(t.contains("- //"));
    EXPECT_TRUE(t.contains("RECEBEMOS DE , CNPJ/CPF , OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL"));
    EXPECT_TRUE(t.contains("EMISSÃO: ; VALOR TOTAL: ; DESTINATÁRIO: ; ENDEREÇO DO DESTINATÁRIO:"));
    EXPECT_FALSE(t.contains("Numero:"));
    EXPECT_EQ(rel.QtdeItens, 0);
}

TEST_F(Relatorio, ASecondNoteReplacesTheFirstInTheNextPreview) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("58_nfe_com_12_duplicatas.xml");
    const QString primeiro = Junta(Paginas().value(0));
    ASSERT_TRUE(primeiro.contains("FULANO & DE TAL LTDA"));
    // Goes into the same nota without clearing it by hand, so whatever stayed from the first note
    // would print.
    LeCorpus("44_35180834128745000152550010000476861118934859-nfe.xml");
    const QList<QStringList> p = Paginas();
    EXPECT_EQ(p.size(), 2) << "41 items";
    // value gives an empty list for a missing page, so a wrong page count fails the checks instead
    // of crashing.
    const QString segundo = Junta(p.value(0));
    EXPECT_FALSE(segundo.contains("FULANO & DE TAL LTDA"));
    EXPECT_FALSE(segundo.contains("69916"));
    EXPECT_TRUE(Junta(p.value(1)).contains("Folha 2/2"));
    EXPECT_EQ(previas.count(), 2);
}

TEST_F(Relatorio, ThreeItemsLeaveTheOtherRowsEmptyAndANoteWithoutItemsItsTransportBoxesEmpty) {
    const QString xml = dados.file("tres.xml");
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two items with just a code, and a third with an ICMS group. The issuer has a CPF and no
    // CNPJ, and the carrier only a name.
    f.write("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\"><emit><CPF>12345678901</CPF></emit>"
            "<det nItem=\"1\"><prod><cProd>AAA1</cProd></prod></det><det nItem=\"2\"><prod><cProd>BBB2</cProd></prod></det>"
            "<det nItem=\"3\"><prod><cProd>CCC3</cProd></prod><imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN>"
            "</ICMSSN102></ICMS></imposto></det>"
            "<transp><transporta><xNome>LEVA TUDO</xNome></transporta></transp></infNFe></NFe><protNFe/></nfeProc>");
    f.close();
    leitor.AbreXml(xml);
    leitor.CarregaNfeMem();
    QList<QStringList> p = Paginas();
    ASSERT_EQ(p.size(), 1);
    QStringList itens;
    // Picks out the item rows by their codes. In the first two the origin and the CST were never
    // read and print as "00"; the third has origin 0 and CSOSN 102, printed together as "0102".
    for (const QString& l : p[0])
        if (l.startsWith("AAA1") || l.startsWith("BBB2") || l.startsWith("CCC3")) itens << l;
    // No IPI group: both IPI columns print "0", as every value never read.
    EXPECT_EQ(Junta(itens).toStdString(), "AAA1 0 0 00 0 0 0 0 0 0 0 0 0 0\nBBB2 0 0 00 0 0 0 0 0 0 0 0 0 0\n"
                                          "CCC3 0 0 0102 0 0 0 0 0 0 0 0 0 0");
    const QString t = Junta(p[0]);
    // The CPF takes the place of the missing CNPJ.
    EXPECT_TRUE(t.contains("CNPJ/CPF 12345678901,"));
    EXPECT_TRUE(t.contains("LEVA TUDO"));
    EXPECT_TRUE(t.contains("Folha 1/1"));
    EXPECT_FALSE(testsupport::RenderFirstPage(previas.pdfs().last(), "xmlview_danfe_tres_itens").isEmpty());

    // Without items the transport boxes print empty.
    nota.Itens.Limpa();
    // Only the items were cleared and the carrier is still in nota, so its name disappears because
    // there are no items.
    p = Paginas();
    EXPECT_FALSE(Junta(p.value(0)).contains("LEVA TUDO"));
    EXPECT_FALSE(Junta(p.value(0)).contains("AAA1"));
}

TEST_F(Relatorio, ASimplesNacionalNotePrintsEachItemsCsosnAfterItsOrigin) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("27_nfe_simples_nacional_authorized.xml");
    const QList<QStringList> p = Paginas();
    ASSERT_EQ(p.size(), 1);
    const QString t = Junta(p[0]);
    // Origin 0 followed by the CSOSN, so 101 prints as 0101. The blanks on both sides keep a match
    // from being part of a longer number.
    for (const char* cst : {" 0101 ", " 0102 ", " 0201 ", " 0202 ", " 0300 ", " 0400 ", " 0500 ", " 0900 "})
        EXPECT_TRUE(t.contains(cst)) << cst;
    EXPECT_FALSE(t.contains(" 00 ")) << "no item prints orig and the initial CST";
}

TEST_F(Relatorio, APrintFromThePreviewListsTheSameRows) {
    BREVANTON_REQUIRE_CORPUS("nfe");
    LeCorpus("58_nfe_com_12_duplicatas.xml");
    const QList<QStringList> previa = Paginas();
    const QString impresso = pdfs.file("impresso.pdf");
    report::PreviewDialog janela(previas.last());
    // Takes the place of the printer dialog: it directs the print to a PDF that can be read back,
    // and true means the user accepted.
    janela.setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(impresso);
        return true;
    });
    janela.Imprimir();
    const QList<QStringList> papel = testsupport::PdfPages(impresso);
    // Asserted, since the loop below indexes papel by the page count of previa.
    ASSERT_EQ(papel.size(), previa.size());
    // An item row reads "... NCM CST CFOP ..."; the print's device may
    // group the header's texts otherwise, so the rows are compared.
    const auto linhasDeItem = [](const QStringList& pagina) {
        // Eight, three and four digits between blanks, as in " 76151000 000 6101 ", which tells an
        // item row from the other lines.
        static const QRegularExpression ncmCstCfop(QStringLiteral(" \\d{8} \\d{3} \\d{4} "));
        QStringList r;
        for (const QString& l : pagina)
            if (ncmCstCfop.match(l).hasMatch()) r << l;
        return r;
    };
    EXPECT_EQ(linhasDeItem(previa[0]).size(), 24);
    // The 17 items that remain of the 41 after the first page's 24.
    EXPECT_EQ(linhasDeItem(previa[1]).size(), 17);
    for (int i = 0; i < previa.size(); ++i)
        EXPECT_EQ(Junta(linhasDeItem(papel[i])).toStdString(), Junta(linhasDeItem(previa[i])).toStdString());
}

TEST_F(Relatorio, BothReportButtonsOpenThePreview) {
    // Set before the click, which has to find the report through this global.
    FrRelXmls = &rel;
    TFrExibeXml exibe;
    exibe.Button1->click();
    EXPECT_EQ(previas.count(), 1);
    Tdmarquivos arquivos;
    dmarquivos = &arquivos;
    {
        // The inner block destroys the window before dmarquivos is cleared and arquivos goes away.
        TFrIniQuindaral inicio;
        // click() does nothing on a disabled button, so this is checked first to tell that case
        // from a report that did not open.
        ASSERT_TRUE(inicio.Button2->isEnabled());
        inicio.Button2->click();
    }
    EXPECT_EQ(previas.count(), 2);
    dmarquivos = nullptr;
    FrRelXmls = nullptr;
}

}  // namespace
