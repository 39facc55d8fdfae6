// Outputs of a generated document: the PDF file read back with pdftotext,
// the real preview (offscreen) with its "Salvar PDF", "Exportar texto" and
// "Imprimir", the recording preview service, and the query row source on a
// real database.

#include "ReportTestSupport.h"
#include "GravacaoQueFalha.h"
#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "report/Preview.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>
#include <QProcess>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace report;
using namespace rt;

namespace {

// Layout shared by the tests, returned by value so a test can change its own copy. Measures are
// millimetres inside the margins, and the 190 mm rule spans the printable width of A4. The
// captions and their fields repeat the same x and width (0/25, 30/80, 150/40), so a column moved
// in one band must be moved in the other.
Layout priceList() {
    Layout l;
    l.name = QStringLiteral("Lista de preços");
    l.pageHeader.height = 10;
    l.pageHeader.add(Text(QStringLiteral("RELATÓRIO DE TESTE"), {0, 0, 190, 6}, FontSpec(12, true), Align::Center));
    l.columnHeader.height = 7;
    l.columnHeader.add(Text(QStringLiteral("CÓDIGO"), {0, 0, 25, 5}));
    l.columnHeader.add(Text(QStringLiteral("DESCRIÇÃO"), {30, 0, 80, 5}));
    l.columnHeader.add(Text(QStringLiteral("VALOR"), {150, 0, 40, 5}, {}, Align::Right));
    l.columnHeader.add(Line({0, 6}, {190, 6}));
    l.detail.height = 6;
    l.detail.add(Field(QStringLiteral("CODIGO"), {0, 0, 25, 5}));
    l.detail.add(Field(QStringLiteral("DESCRICAO"), {30, 0, 80, 5}));
    Element v = Field(QStringLiteral("VALOR"), {150, 0, 40, 5}, {}, Align::Right);
    v.format = moneyFormat();
    // The name TOTAL ties three places together: this field adds its value to it, the Total
    // element of the summary prints it, and addTotal declares it for the whole report. Rename it
    // in all three.
    v.sumInto = {QStringLiteral("TOTAL")};
    l.detail.add(v);
    l.summary.height = 8;
    l.summary.add(Text(QStringLiteral("TOTAL"), {0, 2, 25, 5}, FontSpec(10, true)));
    Element t = Total(QStringLiteral("TOTAL"), {150, 2, 40, 5}, FontSpec(10, true));
    t.format = moneyFormat();
    l.summary.add(t);
    l.addTotal(QStringLiteral("TOTAL"), Scope::Report);
    return l;
}

// D takes hundredths: D(123450) prints as 1.234,50 and D(5) as 0,05. The column names must match
// the fields of priceList().
std::unique_ptr<RowSource> priceRows() {
    return ListSource({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")},
                      {{N(1), S("Café torrado"), D(123450)}, {N(2), S("Açúcar cristal"), D(1000)}, {N(3), S("Feijão"), D(5)}});
}

// 1.234,50 + 10,00 + 0,05 = 1.244,55
const QStringList kPriceLines = {"RELATÓRIO DE TESTE", "CÓDIGO DESCRIÇÃO VALOR", "1 Café torrado 1.234,50",
                                 "2 Açúcar cristal 10,00", "3 Feijão 0,05", "TOTAL 1.244,55"};

TEST(ReportPdf, WrittenPdfHoldsTheGeneratedLinesAndPaper) {
    testsupport::TempFolder tmp;
    Layout l = priceList();
    auto rows = priceRows();
    const Document doc = Generate(l, *rows);
    const QString pdf = tmp.file("lista.pdf");
    ASSERT_TRUE(doc.writePdf(pdf));
    EXPECT_EQ(testsupport::PdfPageCount(pdf), 1);
    EXPECT_EQ(testsupport::PdfPageSize(pdf).toStdString(), "595 x 842 pts");  // A4, in whole points
    const auto pages = testsupport::PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], kPriceLines);
    EXPECT_FALSE(testsupport::RenderFirstPage(pdf, "layer_price_list").isEmpty());
    // "Arial" reaches the PDF as Liberation Sans (bold and regular).
    QProcess fonts;
    // pdffonts is an external program, so the machine that runs the test must have it installed.
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished(60000));
    const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(fontList.contains("LiberationSans-Bold")) << fontList.toStdString();
    // The blank after the name matters: "LiberationSans " matches the plain regular face, while
    // "LiberationSans-Bold" alone would not satisfy the check.
    EXPECT_TRUE(fontList.contains("LiberationSans ") || fontList.contains("LiberationSans-Regular"))
        << fontList.toStdString();

    // Legal landscape paper reaches the PDF as 14 x 8.5 inches.
    l.page.paper = Paper::Legal;
    // The paper is read when the document is generated, so the change shows in the second Generate
    // below, with a new row source; the A4 file is already written. 14 x 72 = 1008 and 8.5 x 72 =
    // 612 points.
    l.page.orientation = Orientation::Landscape;
    auto again = priceRows();
    const QString legal = tmp.file("legal.pdf");
    ASSERT_TRUE(Generate(l, *again).writePdf(legal));
    EXPECT_EQ(testsupport::PdfPageSize(legal).toStdString(), "1008 x 612 pts");
    // value(0) gives an empty list when the file has no page, so a failure shows as a mismatch
    // instead of an index out of range.
    EXPECT_EQ(testsupport::PdfPages(legal).value(0), kPriceLines);
}

TEST(ReportPdf, TextExportListsTheLinesOfEachPage) {
    testsupport::TempFolder tmp;
    Layout l = priceList();
    auto rows = priceRows();
    const Document doc = Generate(l, *rows);
    ASSERT_TRUE(doc.writeText(tmp.file("lista.txt")));
    QFile f(tmp.file("lista.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines;
    // Blank lines are dropped and runs of spaces collapsed, so the comparison covers the words and
    // their order and not the padding between columns.
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    EXPECT_EQ(lines, kPriceLines);
}

TEST(ReportPreview, RealPreviewShowsThePagesAndSavesPrintsAndExports) {
    testsupport::TempFolder tmp;
    Layout l = priceList();
    std::vector<std::vector<fb::Value>> many;
    // Sixty rows of 1,00 overflow one page and make a total that is easy to check, 60,00.
    for (int i = 1; i <= 60; ++i) many.push_back({N(i), S("Item"), D(100)});
    auto rows = ListSource({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")}, many);
    Document doc = Generate(l, *rows);
    doc.suggestedFolder = tmp.path();
    doc.suggestedFileName = QStringLiteral("31_AntTot_ResumoMensal.pdf");
    // The rows start at 10 (margin) + 10 (page header) + 7 (column header) = 27 mm. The printable
    // area ends at 297 - 10 = 287, so a 44th row, ending at 291, goes to page 2 with the other 16
    // and the summary.
    ASSERT_EQ(doc.pageCount(), 2);  // page 1 holds 43 rows of 6 mm (27..285 mm)

    PreviewDialog dlg(doc);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.pageCount(), 2);
    QStringList captions;
    for (auto* b : dlg.findChildren<QPushButton*>()) captions << b->text();
    for (const char* c : {"Imprimir", "Salvar PDF", "Exportar texto", "Fechar", "Ampliar", "Reduzir"})
        EXPECT_TRUE(captions.contains(c)) << c;
    const QImage shot = dlg.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(testsupport::pagesForReview() + "/layer_preview.png");

    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    // The answers are used in the order of the clicks below: the PDF first, then the text file.
    script.answerSaveFile(tmp.file("salvo.pdf")).answerSaveFile(tmp.file("exportado.txt"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnSalvarPdf"), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnExportarTexto"), Qt::LeftButton);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].defaultName, "31_AntTot_ResumoMensal.pdf");
    EXPECT_EQ(script.shown()[0].folder, tmp.path());
    // The text export takes the suggested PDF name with its extension changed to .txt.
    EXPECT_EQ(script.shown()[1].defaultName, "31_AntTot_ResumoMensal.txt");
    const auto saved = testsupport::PdfPages(tmp.file("salvo.pdf"));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].first(), "RELATÓRIO DE TESTE");
    EXPECT_EQ(saved[0].value(2), "1 Item 1,00");
    EXPECT_EQ(saved[1].last(), "TOTAL 60,00");
    EXPECT_TRUE(QFile::exists(tmp.file("exportado.txt")));

    // Printing goes to a PDF-file printer: the same text as the saved file.
    dlg.setPrinterChooser([&](QPrinter& p) {
        // The chooser receives the dialog's own printer and sets it up in place; returning true
        // lets the printing go on.
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(tmp.file("impresso.pdf"));
        return true;
    });
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnImprimir"), Qt::LeftButton);
    EXPECT_EQ(testsupport::PdfPages(tmp.file("impresso.pdf")), saved);

    // The button exists even without warnings and is just hidden, so findChild still returns it.
    EXPECT_FALSE(dlg.findChild<QPushButton*>("btnAvisos")->isVisible());  // nothing to tell
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnFechar"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

// "Salvar PDF" on a full disk (the file a link to /dev/full) and in a
// folder that refuses: the failure named with its reason, and the earlier
// file whole.
TEST(ReportPreview, APdfThatCannotBeSavedIsSaidAndTheEarlierFileStays) {
    using namespace gravacaoquefalha;
    // One document serves both passes. It outlives the temporary layout it was generated from.
    auto rows = priceRows();
    const Document doc = Generate(priceList(), *rows);
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        testsupport::TempFolder tmp;
        const QString arquivo = tmp.file("salvo.pdf");
        const QByteArray antes = "%PDF anterior";
        if (cheio)
            ASSERT_TRUE(LigaAoDiscoCheio(arquivo));
        else
            ASSERT_TRUE(Poe(arquivo, antes));
        PreviewDialog dlg(doc);
        dlg.show();
        ui::ScriptedDialogs script;
        ui::DialogsScope scope(script);
        script.answerSaveFile(arquivo);
        {
            std::unique_ptr<PastaQueRecusa> recusa;
            // The guard lives just for the click. It ends with the inner block, before the file is
            // read back and before the temporary folder goes.
            if (!cheio) recusa = std::make_unique<PastaQueRecusa>(tmp.path());
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnSalvarPdf"), Qt::LeftButton);
        }
        ASSERT_EQ(script.messages().size(), 1) << script.messages().join(" | ").toStdString();
        const QString m = script.messages().first();
        EXPECT_TRUE(m.startsWith("Não foi possível gravar o arquivo " + arquivo + ": ")) << m.toStdString();
        if (cheio) {
            EXPECT_TRUE(m.endsWith("o disco está cheio")) << m.toStdString();
            // The link itself must survive: a save that replaced it with a regular file would fail
            // here.
            EXPECT_TRUE(AindaLigadoAoDiscoCheio(arquivo));
        } else {
            EXPECT_EQ(Conteudo(arquivo), antes);
        }
        // A partial or temporary file left by the failed save would appear as a second name.
        EXPECT_EQ(NomesNaPasta(tmp.path()), QStringList{"salvo.pdf"}) << "nothing left beside it";
    }
}

TEST(ReportPreview, WhatDidNotPrintAsLaidOutIsShownOnRequest) {
    Layout l = priceList();
    // priceRows() has no COD_MVA column. Three rows print without it, yet the preview counts one
    // warning, because the missing column is told once and not per row.
    l.detail.add(Field(QStringLiteral("COD_MVA"), {120, 0, 20, 5}));
    auto rows = priceRows();
    const Document doc = Generate(l, *rows);
    PreviewDialog dlg(doc);
    // isVisible() is true just for widgets of a shown window, so the dialog must be shown before
    // the button is checked.
    dlg.show();
    auto* avisos = dlg.findChild<QPushButton*>("btnAvisos");
    ASSERT_TRUE(avisos->isVisible());
    EXPECT_EQ(avisos->text(), "Avisos (1)");
    ui::ScriptedDialogs script;
    ui::DialogsScope scope(script);
    QTest::mouseClick(avisos, Qt::LeftButton);
    EXPECT_EQ(script.messages(), QStringList{"coluna ausente: COD_MVA (COD_MVA) imprime vazia"});
}

TEST(ReportPreview, RecordingServiceKeepsTheDocumentAndWritesItsPdf) {
    testsupport::TempFolder tmp;
    RecordingPreviews rec(tmp.path());
    {
        // While the scope lives, previews() answers with the recorder. Its end brings back the
        // former service, which the last check confirms, and the recorder keeps its document and
        // file.
        PreviewsScope scope(rec);
        Layout l = priceList();
        auto rows = priceRows();
        previews().Show(Generate(l, *rows));
    }
    ASSERT_EQ(rec.count(), 1);
    // The file name comes from the layout's name: the blanks and the "ç" of "Lista de preços" each
    // become an underscore, after the prefix "1_".
    ASSERT_EQ(rec.pdfs(), QStringList{tmp.file("1_Lista_de_pre_os.pdf")});
    EXPECT_EQ(testsupport::PdfPages(rec.pdfs()[0]).value(0), kPriceLines);
    EXPECT_EQ(dynamic_cast<RecordingPreviews*>(&previews()), nullptr);  // the real one again
}

TEST(ReportSources, QuerySourcePrintsEveryRowAndKeepsTheCallersRow) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("r.fdb");
    p.password = QStringLiteral("masterkey");
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE ITENS (CODIGO INTEGER, DESCRICAO VARCHAR(40), VALOR NUMERIC(15,2))");
    // Firebird makes a new table usable once its creation is committed, so the inserts have to
    // come after this commit.
    db.DefaultTransaction().CommitRetaining();
    db.ExecuteImmediate("INSERT INTO ITENS VALUES (1, 'Café torrado', 0.10)");
    db.ExecuteImmediate("INSERT INTO ITENS VALUES (2, 'Açúcar cristal', 0.20)");
    db.ExecuteImmediate("INSERT INTO ITENS VALUES (3, 'Feijão', NULL)");
    db.DefaultTransaction().CommitRetaining();
    {
        // The inner block destroys the query before the database is closed at the end of the test.
        fb::Query q(db);
        q.setSql("SELECT CODIGO, DESCRICAO, VALOR FROM ITENS ORDER BY CODIGO");
        q.Open();
        // Open stands on row 1 and Next moves to row 2. The source must still print from row 1 and
        // then put the query back, which RecNo and CODIGO check below.
        q.Next();  // the caller stands on row 2
        Layout l = priceList();
        auto src = QuerySource(q);
        const Document doc = Generate(l, *src);
        // 0.10 + 0.20 exactly; the null prints empty.
        EXPECT_EQ(doc.texts(), (QStringList{"RELATÓRIO DE TESTE", "CÓDIGO", "DESCRIÇÃO", "VALOR", "1", "Café torrado",
                                            "0,10", "2", "Açúcar cristal", "0,20", "3", "Feijão", "TOTAL", "0,30"}));
        EXPECT_EQ(q.RecNo(), 2);
        EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 2);

        // Forward-only: read once, from the first row to the end.
        q.Close();
        // The mode is changed while the query is closed, and takes effect with the Open that
        // follows.
        q.setUniDirectional(true);
        q.Open();
        auto once = QuerySource(q);
        EXPECT_EQ(Generate(l, *once).texts(), doc.texts());
        // A forward-only cursor cannot go back, so here the caller's row is not restored and the
        // query stays at its end.
        EXPECT_TRUE(q.Eof());

        q.Close();
        // A closed query counts as a source without rows: the headers and the summary still print,
        // with the total at 0,00.
        auto closed = QuerySource(q);
        const Document empty = Generate(l, *closed);
        EXPECT_EQ(empty.texts(), (QStringList{"RELATÓRIO DE TESTE", "CÓDIGO", "DESCRIÇÃO", "VALOR", "TOTAL", "0,00"}));
    }
    db.Close();
}

}  // namespace
