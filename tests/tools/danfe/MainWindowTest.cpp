// The printer's main window, offscreen, on a program folder of its own: its
// start, the road from a company to an audit file and back, the audit
// menu's pages, Esc, and what a failing open shows. Boxes are answered by
// the dialog service's script; reports of the modules are recorded.
#include "LumarqueteFixture.h"
#include "SaidasComDigitacao.h"
#include "report/Preview.h"
#include "tools/danfe/app/MensLumarquete.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Query.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/DModDbEmp.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "tools/danfe/app/Lumarquete_Ini.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QTest>

#include <memory>
#include <ostream>

// These overloads are global because QString is, which lets googletest find them by argument
// lookup and print readable text when a comparison fails.
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(" | ").toStdString() << "]"; }

using namespace lumarquete;

namespace {

// Gives each test its own databases, data modules and scripted dialogs. The window is made later
// by Abre, so a test can first choose which executables lie beside it.
class JanelaLumarquete : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.Pronto());
        // The recorder keeps just the message text and captures this, so TearDown must put the
        // former one back before the object dies.
        anterior = TFrMensBrevanton2::DefineRelator(
            [this](const QString& m, const QStringList&, const QString&) { relatos << m; });
        TInfServico::Limpa();
        apl = std::make_unique<Tdmdbapl>();
        // The global pointer is set to the module made here; ownership stays with the unique_ptr.
        dmdbapl = apl.get();
        emp = std::make_unique<Tdmdbemp>();
        dmdbemp = emp.get();
    }
    // The window goes first because its grids show the modules' queries. The recorder is restored
    // after the modules are gone, so a report made while they close still lands in relatos.
    void TearDown() override {
        janela.reset();
        emp.reset();
        apl.reset();
        TFrMensBrevanton2::DefineRelator(anterior);
        TInfServico::Limpa();
    }
    // The window, its main executable looked for in a folder holding the
    // files named (none: not beside it).
    TFrLumarqueteIni& Abre(const QStringList& executaveis = {}) {
        // An empty file is enough, as opening for writing creates it. Names from an earlier call
        // stay in the folder until the test removes them.
        for (const QString& e : executaveis) {
            QFile f(executaveisPasta.file(e));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // A second call builds the new window and then destroys the old one, so a reference
        // returned by the earlier call must not be used afterwards.
        janela = std::make_unique<TFrLumarqueteIni>(nullptr, executaveisPasta.path());
        janela->resize(1100, 650);
        janela->show();
        return *janela;
    }
    // Outer pages: 0 start, 1 companies, 2 establishments, 3 years, 4 audit.
    int pagina() const { return janela->PageControl1->ActivePageIndex(); }
    // Pages inside the audit page: 0 menu, 1 table browser, 2 diagnostics, 3 stored texts, 4
    // imported files.
    int interna() const { return janela->PageControlTab5->ActivePageIndex(); }
    // Walks the grid's own query from first to last row, so the result shows the order the user
    // sees. A grid with no query, or a closed one, gives an empty list.
    static QStringList coluna(ui::DBGrid* g, const QString& campo) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        const int at = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName(campo).AsString();
        // The current row is what a later double click acts on, so it is put back after the walk.
        // A record number of 0 has no row to return to.
        if (at > 0) q->setRecNo(at);
        return r;
    }
    // Moves the query's current row, which the double-click handlers then read. A failed ASSERT
    // here leaves this helper but not the test that called it.
    static void escolhe(ui::DBGrid* g, const QString& campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet() && g->DataSet()->Locate(campo, QVariant(valor))) << campo.toStdString() << "=" << valor.toStdString();
    }
    static int colunaDe(ui::DBGrid* g, const QString& campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == campo) return i;
        return -1;
    }
    // The picture is for a person to look at; no test compares it.
    void foto(const QString& nome) { janela->grab().save(testsupport::pagesForReview() + "/lumarquete_" + nome + ".png"); }

    LumarqueteFixture fixture;
    testsupport::TempFolder executaveisPasta;
    ui::ScriptedDialogs dialogos;
    // Declared after dialogos, which it refers to, so it is destroyed before it.
    ui::DialogsScope escopo{dialogos};
    QStringList relatos;
    TFrMensBrevanton2::Relator anterior;
    std::unique_ptr<Tdmdbapl> apl;
    std::unique_ptr<Tdmdbemp> emp;
    std::unique_ptr<TFrLumarqueteIni> janela;
};

}  // namespace

// With no executable in the folder exactly one message is expected; the comparison with a one-item
// list also fails on a repeated box.
TEST_F(JanelaLumarquete, StartedAwayFromTheMainProgramItSaysSoOnceAndShowsItsFolder) {
    TFrLumarqueteIni& w = Abre();
    EXPECT_EQ(dialogos.messages(), QStringList{"este programa não está na mesma pasta do AppBrevanton"});
    EXPECT_EQ(w.TextoPainel(0), QStringLiteral("Fora do AppBrevanton"));
    EXPECT_EQ(w.TextoPainel(1), DiretorioAplicacao());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lumarquete - impressão de DANFEs"));
    EXPECT_EQ(pagina(), 0);
    // With the tabs hidden a user cannot jump between pages, so page changes come from the
    // window's own handlers.
    EXPECT_FALSE(w.PageControl1->TabsVisible());
    EXPECT_FALSE(w.PageControlTab5->TabsVisible());
    EXPECT_EQ(w.PageControl1->PageCount(), 6);
    EXPECT_EQ(w.PageControlTab5->PageCount(), 5);
    EXPECT_TRUE(w.RadioButton1->isChecked());
    // The print commands are there.
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_TRUE(w.Button5->isEnabled());
    EXPECT_TRUE(w.Button1->isEnabled());
    foto("pagina0");
    // Esc on the start page closes the window.
    w.activateWindow();
    // Activation is asynchronous, so the test waits for it before sending the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(JanelaLumarquete, BesideTheMainExecutableNoBoxWhereverTheDataIs) {
    for (const QString& nome : {QStringLiteral("Brevanton2"), QStringLiteral("brevanton2.exe")}) {
        SCOPED_TRACE(nome.toStdString());
        dialogos.clear();
        // Removes the file of the round before, so that the second name is tried alone and not
        // helped by "Brevanton2" still lying there.
        for (const QString& e : QDir(executaveisPasta.path()).entryList(QDir::Files)) QFile::remove(executaveisPasta.file(e));
        TFrLumarqueteIni& w = Abre({nome});
        EXPECT_TRUE(dialogos.messages().isEmpty());
        EXPECT_EQ(w.TextoPainel(0), QString());
        // The data folder is the program folder, not the executables' one.
        EXPECT_EQ(w.TextoPainel(1), DiretorioAplicacao());
        // cleanPath evens out separators and dots, so two spellings of one folder cannot pass as
        // different folders.
        EXPECT_NE(QDir::cleanPath(w.TextoPainel(1)), QDir::cleanPath(executaveisPasta.path()));
    }
}

TEST_F(JanelaLumarquete, TheRoadFromACompanyToItsAuditAndBackLeavesBothFilesAsTheyWere) {
    // Both snapshots are taken before the window exists and compared again at the end, so a row
    // added or removed, or a generator advanced, anywhere on the road fails the test.
    const auto antesApl = LumarqueteFixture::Retrato(fixture.ArquivoAplicacao());
    const auto antesAud = LumarqueteFixture::Retrato(fixture.ArquivoAuditoria("12345678000195", 2020));
    TFrLumarqueteIni& w = Abre({"Brevanton2"});
    auto esc = [&] { QTest::keyClick(&w, Qt::Key_Escape); };
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    w.Button1->click();
    ASSERT_EQ(pagina(), 1) << "companies";
    EXPECT_EQ(coluna(w.DBGrid1, "CODIGO"), (QStringList{"1", "2"}));
    for (int i = 0; i < w.DBGrid1->ColumnCount(); ++i) EXPECT_LE(w.DBGrid1->Column(i).Width(), 250);
    foto("pagina1");
    // A click on a title orders by its column and stays on the page.
    {
        QHeaderView* titulos = w.DBGrid1->horizontalHeader();
        const int c = colunaDe(w.DBGrid1, "NOME");
        // sectionViewportPosition gives the left edge of the NOME title, even if the header is
        // scrolled; five pixels further in and half way down lands on that title.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(c) + 5, titulos->height() / 2));
    }
    EXPECT_EQ(pagina(), 1);
    // By name, ALFA (code 2) comes before ZETA (code 1).
    EXPECT_EQ(coluna(w.DBGrid1, "CODIGO"), (QStringList{"2", "1"}));

    // The sort may have left another row current, so the company is chosen by code and not by
    // position.
    escolhe(w.DBGrid1, "CODIGO", "1");
    w.DBGrid1DblClick();
    ASSERT_EQ(pagina(), 2) << "establishments";
    EXPECT_EQ(TInfServico::NomeEmpresa, QStringLiteral("ZETA COMERCIO LTDA"));
    EXPECT_EQ(coluna(w.DBGrid2, "CODIGO"), (QStringList{"10", "11"}));
    foto("pagina2");
    escolhe(w.DBGrid2, "CODIGO", "10");
    w.DBGrid2DblClick();
    ASSERT_EQ(pagina(), 3) << "years";
    EXPECT_EQ(TInfServico::NomeEstab, QStringLiteral("ZETA MATRIZ"));
    // Stored as 101, then 100: the expected order shows that the list is sorted.
    EXPECT_EQ(coluna(w.DBGrid3, "CODIGO"), (QStringList{"100", "101"}));
    foto("pagina3");
    escolhe(w.DBGrid3, "CODIGO", "101");
    w.DBGrid3DblClick();
    ASSERT_EQ(pagina(), 4) << "audit";
    EXPECT_EQ(interna(), 0);
    EXPECT_EQ(TInfServico::cnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(TInfServico::dataini, QStringLiteral("01/01/2020"));
    EXPECT_EQ(TInfServico::PeriodoDataIni, QStringLiteral("01/01/2020"));
    EXPECT_EQ(TInfServico::PeriodoDataFim, QStringLiteral("31/12/2020"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("AUD12345678000195_2020.GDB"));
    EXPECT_EQ(w.Label4->text(), QDir::toNativeSeparators(fixture.Pasta() + "/DADOS2/CNPJ2_012345678"));
    EXPECT_EQ(w.Label5->text(), QStringLiteral("12345678000195"));
    EXPECT_EQ(w.Label6->text(), QStringLiteral("01/01/2020"));
    EXPECT_EQ(w.Label14->text(), QStringLiteral("ZETA COMERCIO LTDA"));
    // Choosing the year opens nothing.
    EXPECT_FALSE(emp->db.Connected());
    foto("pagina4_menu");

    w.Button6->click();
    ASSERT_EQ(interna(), 3) << "stored texts";
    // The fixture stores 2002 before 2001, so this page too must sort by code.
    EXPECT_EQ(coluna(w.DBGrid5, "CODIGONFE"), (QStringList{"2001", "2002"}));
    // The cell of a blob column shows a placeholder instead of the text itself.
    EXPECT_EQ(w.DBGrid5->queryModel()->data(w.DBGrid5->queryModel()->index(0, colunaDe(w.DBGrid5, "TEXTO_XML"))).toString(),
              QStringLiteral("(MEMO)"));
    foto("pagina4_textos");
    esc();
    EXPECT_EQ(interna(), 0) << "Esc on the stored texts";
    // Leaving the page must also close its query, not just hide the grid.
    EXPECT_FALSE(emp->qr6->Active());

    w.Button2->click();
    ASSERT_EQ(interna(), 1) << "table browser";
    QStringList nomes;
    for (int i = 0; i < w.ListBox2->count(); ++i) nomes << w.ListBox2->item(i)->text();
    EXPECT_TRUE(nomes.contains("X000_ARQXML_2"));
    EXPECT_TRUE(nomes.contains("X000_ARQXML"));
    EXPECT_FALSE(nomes.contains("VIEW_TABNOTAS"));
    for (const QString& n : nomes) EXPECT_FALSE(n.startsWith("RDB$")) << n.toStdString();
    // No table chosen: nothing happens.
    w.ListBox2DblClick();
    EXPECT_EQ(w.DBGrid4->DataSet(), nullptr);
    // value(0) gives a null item when the name is not listed, so the test goes on to a failed
    // expectation instead of reading past an empty list.
    w.ListBox2->setCurrentItem(w.ListBox2->findItems("X000_ARQXML_2", Qt::MatchExactly).value(0));
    w.ListBox2DblClick();
    EXPECT_EQ(coluna(w.DBGrid4, "CODIGONFE"), (QStringList{"2002", "2001"}));  // as stored
    for (int i = 0; i < w.DBGrid4->ColumnCount(); ++i) EXPECT_LE(w.DBGrid4->Column(i).Width(), 300);
    // Its title click orders the browsed table and stays there.
    w.DBGrid4TitleClick(colunaDe(w.DBGrid4, "CODIGONFE"));
    EXPECT_EQ(pagina(), 4);
    EXPECT_EQ(interna(), 1);
    EXPECT_EQ(coluna(w.DBGrid4, "CODIGONFE"), (QStringList{"2001", "2002"}));
    foto("pagina4_tabelas");
    w.Button4->click();
    EXPECT_EQ(interna(), 3) << "stored texts from the browser";
    // One Esc from the stored texts reaches just the menu, so this button must already have gone
    // back there for the next Esc to arrive at the years.
    w.BitBtn6->click();
    esc();  // the menu's own Retornar: back to the years
    EXPECT_EQ(pagina(), 3);
    // Year 101 is still the current row, so it is not chosen again.
    w.DBGrid3DblClick();

    w.Button7->click();
    ASSERT_EQ(interna(), 4) << "imported files";
    EXPECT_EQ(coluna(w.DBGrid6, "NOMEARQ"), (QStringList{"nota2001.xml"}));
    EXPECT_EQ(coluna(w.DBGrid6, "PATHARQ"), (QStringList{"/xml/2020/"}));
    foto("pagina4_arquivos");
    esc();
    EXPECT_EQ(interna(), 0);

    // Back along the road with Esc.
    esc();
    EXPECT_EQ(pagina(), 3);
    esc();
    EXPECT_EQ(pagina(), 2);
    // Going back from a list closes its query: qr3 on leaving the years, qr2 on leaving the
    // establishments.
    EXPECT_FALSE(apl->qr3->Active());
    esc();
    EXPECT_EQ(pagina(), 1);
    EXPECT_FALSE(apl->qr2->Active());

    // Another company's year: the audit file opens again on that company's file.
    escolhe(w.DBGrid1, "CODIGO", "2");
    w.DBGrid1DblClick();
    // Company 2 has one establishment and that one has one year, so both grids already stand on
    // the right row.
    w.DBGrid2DblClick();
    w.DBGrid3DblClick();
    // The CNPJ column holds 13 digits here, so the file name is right only if the zero is put
    // back: 1234567000195 becomes 01234567000195, and the folder CNPJ2_001234567.
    EXPECT_EQ(w.Label3->text(), QStringLiteral("AUD01234567000195_2020.GDB"));
    EXPECT_EQ(w.Label4->text(), QDir::toNativeSeparators(fixture.Pasta() + "/DADOS2/CNPJ2_001234567"));
    w.Button6->click();
    EXPECT_EQ(coluna(w.DBGrid5, "CODIGONFE"), (QStringList{"7001"}));
    // Compares raw bytes, so a change of encoding between the blob and the module would show.
    EXPECT_EQ(emp->TextoXmlAtual(), LumarqueteFixture::kTexto7001);

    // Five steps from the stored texts: menu, years, establishments, companies, start. One more
    // would close the window.
    for (int i = 0; i < 5; ++i) esc();
    EXPECT_EQ(pagina(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join("\n").toStdString();
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join("\n").toStdString();

    // The window and both modules are closed before the second snapshots, so these read the files
    // after the tool has let go of them. The reference w is dead from here on.
    janela.reset();
    emp.reset();
    apl.reset();
    EXPECT_EQ(LumarqueteFixture::Retrato(fixture.ArquivoAplicacao()), antesApl);
    EXPECT_EQ(LumarqueteFixture::Retrato(fixture.ArquivoAuditoria("12345678000195", 2020)), antesAud);
}

TEST_F(JanelaLumarquete, AnAuditFileThatDoesNotOpenShowsTheDiagnostics) {
    TFrLumarqueteIni& w = Abre({"Brevanton2"});
    // The folder expected for CNPJ 98765432000198, which the fixture does not create.
    const QString pasta = QDir::toNativeSeparators(fixture.Pasta() + "/DADOS2/CNPJ2_098765432");
    for (QPushButton* b : {w.Button2, w.Button7}) {
        SCOPED_TRACE(b->objectName().toStdString());
        dialogos.clear();
        // Sets the chosen CNPJ and date directly, since no establishment row could lead to this
        // file.
        TInfServico::InicializaTInfServico("98765432000198", "01/01/2020");
        w.PageControl1->setActivePageIndex(4);
        // The first round leaves the inner page at the diagnostics, so the second must start from
        // the menu again to prove that its own button gets there.
        w.PageControlTab5->setActivePageIndex(0);
        b->click();
        EXPECT_EQ(dialogos.messages(), (QStringList{"não existe " + pasta, "banco de dados não foi conectado"}));
        EXPECT_EQ(pagina(), 4);
        EXPECT_EQ(interna(), 2);
        EXPECT_EQ(w.Memo1->toPlainText(), "Pasta de dados do AppBrevanton:\n" + DiretorioDeDadosApl());
        foto("pagina4_diagnostico");
        w.BitBtn5->click();
        EXPECT_EQ(pagina(), 4);
        EXPECT_EQ(interna(), 2);  // the inner page stays
    }
}

TEST_F(JanelaLumarquete, AnEmptyCompanyGridAsksForAnEmptyCodeAndItsFailureIsReported) {
    TFrLumarqueteIni& w = Abre({"Brevanton2"});
    // No company list opened: a double click on the empty grid.
    w.PageControl1->setActivePageIndex(1);
    QTest::mouseDClick(w.DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The page moves on although the query behind it fails; the failure arrives as a single report
    // naming the routine.
    EXPECT_EQ(pagina(), 2);
    ASSERT_EQ(relatos.size(), 1);
    EXPECT_TRUE(relatos[0].startsWith("erro rotina Tdmdbapl.AudCadEstab ")) << relatos[0].toStdString();
    EXPECT_EQ(coluna(w.DBGrid2, "CODIGO"), QStringList());
    // Page 5 is shown by no handler; its memo is there.
    EXPECT_NE(w.TabSheet6->findChild<QPlainTextEdit*>("Memo2"), nullptr);
}

// Every window the printer makes (its main window, its message window, the
// preview of a printed note), searched for panels that keep typing off the
// question: none. The message window's text and its "Salvar" are found,
// and on the question.
TEST_F(JanelaLumarquete, NoWindowOfTheToolKeepsTypingOffTheQuestion) {
    TFrLumarqueteIni& w = Abre({QStringLiteral("Brevanton2")});
    TFrMensLumarquete mens;
    report::Document documento;
    report::PreviewDialog previa(documento);
    QStringList fora;
    for (QWidget* j : std::initializer_list<QWidget*>{&w, &mens, &previa})
        fora << saidasdigitadas::ForaDaPergunta(*j);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    const QList<saidasdigitadas::PainelComSalva> paineis = saidasdigitadas::PaineisComSalva(mens);
    // Without this check the loop below would pass on an empty list without having looked at a
    // single box.
    ASSERT_FALSE(paineis.isEmpty());
    for (const saidasdigitadas::PainelComSalva& a : paineis)
        for (QWidget* c : a.caixas) EXPECT_TRUE(saidasdigitadas::CaixaNaPergunta(c)) << c->objectName().toStdString();
}

TEST(ProgramaLumarquete, ATerminationSignalEndsTheProgramWithExitZero) {
    testsupport::TempFolder pasta;
    QProcess p;
    // Starts from the current environment so the child still finds its libraries, then sets a
    // screenless platform and an empty temporary folder for its data.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", pasta.path());
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Lumarquete"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Up and in its loop (a box may be showing: the signal closes it too).
    QTest::qWait(1500);
    EXPECT_EQ(p.state(), QProcess::Running);
    p.terminate();  // SIGTERM
    ASSERT_TRUE(p.waitForFinished(15000));
    // A process killed by the signal itself would be reported as CrashExit, so this shows that the
    // program handled it and left on its own.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
