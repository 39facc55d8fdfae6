// A generation whose pages go to a store as they are laid out: the same
// pages as a generation held in memory, page numbers counted per
// generation, a PDF of every page, and a PDF stopped half way that leaves
// nothing in the file's place.

#include "ReportTestSupport.h"
#include "TestSupport.h"

#include "report/PageStore.h"
#include "report/Preview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <sys/resource.h>

#include <vector>

#include <gtest/gtest.h>

using namespace report;
using namespace rt;

namespace {

// Header with "Página x de y" and a logo, detail rows of 10 mm, groups of
// ten rows closed by their totals, a footer with the page's total and a
// page number behind every page.
Layout longList() {
    Layout l;
    l.name = QStringLiteral("lista longa");
    l.pageHeader.height = 17;
    l.pageHeader.add(Text(QStringLiteral("CABEÇALHO"), {0, 0, 100, 5}, FontSpec(12, true)));
    l.pageHeader.add(PageNumber(QStringLiteral("Página %1 de %2"), {150, 0, 40, 5}));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    l.pageHeader.add(Image(logo, {110, 0, 20, 10}, true, QStringLiteral("logo")));
    l.detail.height = 10;
    l.detail.add(Field(QStringLiteral("N"), {0, 0, 20, 5}));
    Element v = Field(QStringLiteral("VALOR"), {30, 0, 40, 5}, {}, Align::Right);
    v.sumInto = {QStringLiteral("PAG"), QStringLiteral("GRUPO")};
    v.format = moneyFormat();
    l.detail.add(v);
    l.detail.add(Line({0, 9}, {190, 9}, 0.1));
    Group g;
    g.key = [](const PrintContext& c) { return QString::number((c.value(QStringLiteral("N")).toString().toInt() - 1) / 10); };
    g.footer.height = 6;
    g.footer.add(Handler([](const PrintContext& c) { return "Grupo: " + money(c.total("GRUPO")); }, {0, 0, 80, 5}));
    l.groups.push_back(g);
    l.pageFooter.height = 10;
    l.pageFooter.add(Handler([](const PrintContext& c) { return "Soma da página: " + money(c.total("PAG")); },
                             {0, 0, 80, 5}));
    l.addTotal(QStringLiteral("PAG"), Scope::Page);
    l.addTotal(QStringLiteral("GRUPO"), Scope::Group, 0);
    l.pageElements.push_back({PageNumber(QStringLiteral("fundo %1/%2"), {0, 200, 50, 5}), {}});
    return l;
}

std::unique_ptr<RowSource> rowsUpTo(int n) {
    std::vector<std::vector<fb::Value>> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({N(i), D(i * 100)});
    return ListSource({QStringLiteral("N"), QStringLiteral("VALOR")}, std::move(rows));
}

void expectSamePages(const Document& memory, const Document& stored) {
    ASSERT_EQ(stored.pageCount(), memory.pageCount());
    EXPECT_TRUE(stored.pages.empty()) << "a stored generation keeps no page in the document";
    for (int p = 0; p < memory.pageCount(); ++p) {
        SCOPED_TRACE(p + 1);
        const Page a = memory.page(p);
        const Page b = stored.page(p);
        ASSERT_EQ(b.items.size(), a.items.size());
        for (size_t i = 0; i < a.items.size(); ++i) {
            const Item& x = a.items[i];
            const Item& y = b.items[i];
            EXPECT_EQ(y.kind, x.kind) << i;
            EXPECT_EQ(y.rect, x.rect) << i << " " << x.text.toStdString();
            EXPECT_EQ(y.text, x.text) << i;
            EXPECT_EQ(y.font, x.font) << i;
            EXPECT_EQ(y.ascent, x.ascent) << i;
            EXPECT_EQ(y.pen, x.pen) << i;
            EXPECT_EQ(y.clip, x.clip) << i;
            EXPECT_EQ(y.image, x.image) << i;
        }
    }
    EXPECT_EQ(stored.diagnostics, memory.diagnostics);
    EXPECT_EQ(stored.plainText(), memory.plainText());
}

TEST(ReportStore, StoredPagesAreThePagesGeneratedInMemory) {
    struct Caso {
        const char* nome;
        int linhas;
    };
    const Caso casos[] = {
        {"no rows: headers, footers and the page fields still print", 0},
        {"one page", 7},
        {"several pages, groups closing across page breaks", 83},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Layout l = longList();
        auto a = rowsUpTo(c.linhas);
        auto b = rowsUpTo(c.linhas);
        const Document memory = Generate(l, *a);
        const Document stored = GenerateStored(l, *b);
        expectSamePages(memory, stored);
    }
}

// A temporary folder that takes no file (its name is a file's, which even
// root cannot write into): the generation stops and says where its pages
// could not go.
TEST(ReportStore, AStoreTheTemporaryFolderRefusesIsSaid) {
    testsupport::ProgramFolder pasta;
    const QByteArray anterior = qgetenv("TMPDIR");
    const QString semPasta = pasta.file(QStringLiteral("um-arquivo"));
    {
        QFile f(semPasta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    qputenv("TMPDIR", QFile::encodeName(semPasta));
    auto linhas = rowsUpTo(7);
    QString dito;
    try {
        GenerateStored(longList(), *linhas);
    } catch (const Error& e) {
        dito = QString::fromStdString(e.what());
    }
    qputenv("TMPDIR", anterior);
    EXPECT_TRUE(dito.startsWith(QStringLiteral("as páginas do relatório não puderam ser guardadas no arquivo temporário ") +
                                semPasta))
        << dito.toStdString();
}

// A batch: generations put one after the other in one store, each with its
// own page numbers and count, the store's pages all of them.
TEST(ReportStore, EachGenerationInOneStoreNumbersItsOwnPages) {
    const Layout l = longList();
    // Two runs of pages counted as a generation in memory counts them.
    const int n1 = Generate(l, *rowsUpTo(50)).pageCount();
    const int n2 = Generate(l, *rowsUpTo(25)).pageCount();
    ASSERT_GT(n1, n2);
    ASSERT_GT(n2, 1);
    auto store = std::make_shared<PageStore>();
    const Document primeiro = GenerateStored(l, *rowsUpTo(50), store);
    ASSERT_EQ(primeiro.pageCount(), n1);
    const Document ambos = GenerateStored(l, *rowsUpTo(25), store);
    ASSERT_EQ(ambos.pageCount(), n1 + n2);
    for (int p = 0; p < n1 + n2; ++p) {
        const int numero = p < n1 ? p + 1 : p - n1 + 1;
        const int total = p < n1 ? n1 : n2;
        QStringList textos;
        for (const Item& it : ambos.page(p).items) textos << it.text;
        EXPECT_TRUE(textos.contains(QStringLiteral("Página %1 de %2").arg(numero).arg(total)))
            << p << ": " << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains(QStringLiteral("fundo %1/%2").arg(numero).arg(total))) << p;
    }
    // Read back as often as asked, in any order.
    EXPECT_EQ(ambos.pageLines(n1 + n2 - 1), ambos.pageLines(n1 + n2 - 1));
    EXPECT_EQ(ambos.pageLines(0), primeiro.pageLines(0));
    EXPECT_TRUE(ambos.page(n1 + n2).items.empty());
    EXPECT_TRUE(ambos.page(-1).items.empty());
}

TEST(ReportStore, TheStoredDocumentsPdfAndTextHoldEveryPage) {
    testsupport::TempFolder tmp;
    const Layout l = longList();
    auto rows = rowsUpTo(300);
    const Document stored = GenerateStored(l, *rows);
    auto again = rowsUpTo(300);
    const Document memory = Generate(l, *again);
    ASSERT_GT(stored.pageCount(), 10);
    ASSERT_TRUE(stored.writePdf(tmp.file("longa.pdf")));
    EXPECT_EQ(testsupport::PdfPageCount(tmp.file("longa.pdf")), stored.pageCount());
    const auto pages = testsupport::PdfPages(tmp.file("longa.pdf"));
    ASSERT_EQ(pages.size(), stored.pageCount());
    const QString ultima = pages.last().join('\n');
    EXPECT_TRUE(ultima.contains(QStringLiteral("Página %1 de %1").arg(stored.pageCount()))) << ultima.toStdString();
    EXPECT_TRUE(ultima.contains("300")) << ultima.toStdString();
    ASSERT_TRUE(memory.writePdf(tmp.file("memoria.pdf")));
    EXPECT_EQ(testsupport::PdfPages(tmp.file("memoria.pdf")), pages);
    ASSERT_TRUE(stored.writeText(tmp.file("longa.txt")));
    QFile t(tmp.file("longa.txt"));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(t.readAll()), memory.plainText());
}

// The preview of a stored document shows one page at a time, painted from
// the store when it is shown: the page asked for, at the zoom asked for.
TEST(ReportStore, ThePreviewPaintsThePageItShows) {
    auto rows = rowsUpTo(60);
    const Document doc = GenerateStored(longList(), *rows);
    ASSERT_GE(doc.pageCount(), 3);
    const int n = doc.pageCount();
    PreviewDialog dlg(doc);
    dlg.resize(900, 700);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* rotulo = dlg.findChild<QLabel*>("lblPagina");
    auto* vista = dlg.findChild<QScrollArea*>("preview");
    ASSERT_NE(vista, nullptr);
    auto* pagina = qobject_cast<QLabel*>(vista->widget());
    ASSERT_NE(pagina, nullptr);
    const auto clica = [&](const char* botao) { QTest::mouseClick(dlg.findChild<QPushButton*>(botao), Qt::LeftButton); };
    const auto imagem = [&] { return pagina->pixmap().toImage(); };
    EXPECT_EQ(rotulo->text(), QStringLiteral("Página 1 de %1").arg(n));
    const QImage primeira = imagem();
    // The width of the page in the window, at first.
    EXPECT_LE(primeira.width(), vista->viewport()->width());
    EXPECT_GT(primeira.width(), vista->viewport()->width() / 2);
    clica("btnProxima");
    EXPECT_EQ(dlg.currentPage(), 2);
    EXPECT_NE(imagem(), primeira) << "page 2 painted in its place";
    clica("btnUltima");
    clica("btnProxima");
    EXPECT_EQ(rotulo->text(), QStringLiteral("Página %1 de %1").arg(n));
    clica("btnPrimeira");
    clica("btnAnterior");
    EXPECT_EQ(dlg.currentPage(), 1);
    EXPECT_EQ(imagem(), primeira);
    clica("btnAmpliar");
    EXPECT_GT(imagem().width(), primeira.width());
    clica("btnPaginaInteira");
    EXPECT_LE(imagem().height(), vista->viewport()->height());
    clica("btnLargura");
    EXPECT_EQ(imagem().width(), primeira.width());
}

constexpr const char* kPdfInterrompido = "BREVANTON_PDF_INTERROMPIDO";

// Started as a process of its own by the test below: the PDF of a long
// stored document, its process ended by the system (SIGXFSZ) once the file
// it writes passes 64 KB.
TEST(DISABLED_ReportStoreKilled, KilledWhileItsPdfIsWritten) {
    const QString arquivo = qEnvironmentVariable(kPdfInterrompido);
    ASSERT_FALSE(arquivo.isEmpty());
    const Layout l = longList();
    auto rows = rowsUpTo(3000);
    const Document stored = GenerateStored(l, *rows);
    const rlimit semCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &semCore);
    const rlimit limite{64 * 1024, 64 * 1024};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    stored.writePdf(arquivo);
    FAIL() << "the PDF was written whole";
}

TEST(ReportStore, APdfStoppedHalfWayLeavesTheEarlierFileOrNone) {
    for (const bool anterior : {false, true}) {
        SCOPED_TRACE(anterior ? "an earlier PDF in its place" : "no file before");
        testsupport::TempFolder tmp;
        const QString arquivo = tmp.file("lista.pdf");
        const QByteArray antes = "%PDF-1.4 anterior";
        if (anterior) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antes);
        }
        QProcess morta;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kPdfInterrompido), arquivo);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        morta.setProcessEnvironment(env);
        morta.setProcessChannelMode(QProcess::MergedChannels);
        morta.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_ReportStoreKilled.*"});
        ASSERT_TRUE(morta.waitForFinished(240000));
        const std::string saida = morta.readAll().toStdString();
        ASSERT_EQ(morta.exitStatus(), QProcess::CrashExit) << saida;
        ASSERT_NE(saida.find("[ RUN      ] DISABLED_ReportStoreKilled.KilledWhileItsPdfIsWritten"), std::string::npos)
            << saida;
        if (anterior) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), antes);
        } else {
            EXPECT_FALSE(QFileInfo::exists(arquivo));
        }
        // What it wrote before it was stopped is aside, never a PDF by the
        // name asked.
        const QStringList pdfs = QDir(tmp.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(pdfs, anterior ? QStringList{"lista.pdf"} : QStringList{});
    }
}

}  // namespace
