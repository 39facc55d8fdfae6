// The anticipation window offscreen: entered from the main window's three
// buttons, a batch with its notes and items typed into the grids, the state
// fill, the consultations and their HTML exports, and where "&Retornar"
// leads.

#include "GravacaoAberta.h"
#include "NcmFixture.h"
#include "common/Rotinasgerais.h"
#include "common/ExportaHtmlLinhas.h"
#include "common/TeclaEnterGrade.h"
#include "fb/Table.h"
#include "tools/ncm/Calculaantec.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/GradeEditavel.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ncmteste::NcmFixture;
using zelmonte::TFrCalculaAntec;

// Runs TFrCalculaAntec against a real database with no one at the screen. SetUp opens the
// database, builds the table module and the window on it, and publishes both through the globals
// of zelmonte. It then replaces the window's modal wait with a hook that notes the pages on entry
// and runs durante. A test therefore loads its rows, puts the user's actions in durante, and
// enters through Execute() or a button of the main window, which returns when durante is done.
// What remains is checked afterwards through a separate connection or in the exported file.
class NcmJanelaAntec : public NcmFixture {
protected:
    void SetUp() override {
        // The order matters: the database is open before the table module is built on it, and
        // dmtabelas is set before the window's constructor runs.
        m = NovoModulo();
        m->AbreBancoDeDados();
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
        zelmonte::dmtabelas = t.get();
        janela = std::make_unique<TFrCalculaAntec>();
        zelmonte::FrCalculaAntec = janela.get();
        janela->MostraModal = [this] {
            // The pages are read before durante runs, because its clicks move them. The 0 returned
            // stands for the result of a modal loop that is not run here.
            paginaInicial = janela->PageControl1->ActivePageIndex();
            cadastroInicial = janela->PageControl2->ActivePageIndex();
            if (durante) durante();
            return 0;
        };
        // Counts only closings through accept(); a dialog ended by reject() emits another signal
        // and leaves the counter as it was.
        QObject::connect(janela.get(), &QDialog::accepted, [this] { ++fechamentos; });
        // The tests compare whole lists of messages, so anything told during the setup is dropped
        // here.
        dialogos.clear();
    }
    void TearDown() override {
        // The globals are emptied while the window and the tables still live. Both are destroyed
        // later, with the fixture, so at no moment does a global point to a destroyed object.
        zelmonte::FrCalculaAntec = nullptr;
        zelmonte::dmtabelas = nullptr;
    }
    // Types the text into the cell of the grid's row.
    void Digita(zelmonte::GradeEditavel* g, int linha, const QString& campo, const QString& texto) {
        // The row counts from 0 while RecNo() counts from 1, hence the RecNo() - 1 of the callers.
        // A failing ASSERT leaves only this helper: the test is marked as failed, but the caller
        // goes on.
        ASSERT_TRUE(g->Digita(linha, campo, texto)) << campo.toStdString();
    }
    void Executa(const QStringList& comandos) {
        for (const QString& c : comandos) m->EnviaComandoDb(c);
    }
    // Members are destroyed in reverse order of declaration: the window goes first, then the
    // tables, then the module the tables were built on. Keep this order.
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;
    std::unique_ptr<TFrCalculaAntec> janela;
    // Runs inside the window's modal hook, so an ASSERT in it ends only the lambda and the checks
    // after Execute() still run. It may capture a test's locals by reference because it is called
    // while the test is still in its body.
    std::function<void()> durante;
    int paginaInicial = -1, cadastroInicial = -1, fechamentos = 0;
};

TEST_F(NcmJanelaAntec, TheMainWindowsButtonsOpenTheWindowOnItsPagesAndRetornarClosesOnlyARegisterEntry) {
    zelmonte::TFrInicialZelmonte inicial;
    // Each case gives the main window's button, the outer page expected, the inner register page
    // (-1 where it is not checked), the return button to press and the closings it must cause.
    const struct {
        QPushButton* botao;
        int pagina, cadastro;
        QPushButton* retorna;
        int fechamentos;
    } casos[] = {
        {inicial.BitBtn8, 0, -1, janela->BitBtn1, 1},
        {inicial.BitBtn5, 3, 1, janela->BitBtn5, 1},
        {inicial.BitBtn6, 3, 0, janela->BitBtn4, 1},
    };
    for (const auto& c : casos) {
        // Zeroed on each turn, so the 1 expected below belongs to this entry alone. The lambda
        // holds c by reference and is replaced before the next entry.
        fechamentos = 0;
        durante = [&] { c.retorna->click(); };
        c.botao->click();
        EXPECT_EQ(paginaInicial, c.pagina) << c.botao->text().toStdString();
        if (c.cadastro >= 0) EXPECT_EQ(cadastroInicial, c.cadastro) << c.botao->text().toStdString();
        EXPECT_EQ(fechamentos, c.fechamentos) << c.botao->text().toStdString();
        EXPECT_FALSE(t->TbLotes.Active()) << "the tables are closed once the window closes";
    }
    // Entered whole after a register entry: the state register returns to
    // the notes instead of closing.
    fechamentos = 0;
    // The same window object was last entered for a register alone, where BitBtn4 and BitBtn5
    // closed it. Entered through BitBtn8, the same two buttons must lead back to pages 1 and 2, so
    // the way of entry may not stick from one opening to the next.
    durante = [&] {
        janela->BitBtn6->click();
        janela->BitBtn4->click();
        EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 1);
        janela->BitBtn7->click();
        janela->BitBtn5->click();
        EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 2);
    };
    inicial.BitBtn8->click();
    EXPECT_EQ(fechamentos, 0);
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());
}

TEST_F(NcmJanelaAntec, ABatchItsNotesAndItemsTypedInTheGridsGetTheirKeysAndTheStatesAreFilled) {
    // The generators go back to 0 so that the typed rows get the keys 1 and 2 beside the existing
    // 50 and 90. Note 90 belongs to another batch and has no state: it would show a fill that
    // reached beyond the open batch.
    Executa({"INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (50, 'OUTRO LOTE')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO) VALUES (90, 50, 900)",
             "SET GENERATOR GEN_CADLOTES_01LOTES TO 0", "SET GENERATOR GEN_CADLOTES_02NOTAS TO 0"});
    durante = [&] {
        // The batches' navigator starts the row.
        janela->DBNavigator1->findChild<QPushButton*>("DBNavigator1Incluir")->click();
        ASSERT_EQ(t->TbLotes.State(), fb::DataSetState::Insert);
        Digita(janela->DBGrid1, t->TbLotes.RecNo() - 1, "DESCRICAO", "LOTE DE MARÇO");
        t->TbLotes.Post();
        janela->DBGrid1DblClick();
        ASSERT_EQ(janela->PageControl1->ActivePageIndex(), 1);
        EXPECT_TRUE(janela->LabelLote->text().contains("LOTE DE MARÇO")) << janela->LabelLote->text().toStdString();
        // The second note gets a blank, not an empty text, as its state. The loop does not post
        // the first note: the second press of BitBtn12 has to write it, and the Post after the
        // loop covers only the last one.
        for (const auto& [numero, uf] : {std::pair{"1", "SP"}, std::pair{"2", " "}}) {
            janela->BitBtn12->click();
            const int linha = t->TbNotas.RecNo() - 1;
            Digita(janela->DBGrid2, linha, "NUMERO", numero);
            Digita(janela->DBGrid2, linha, "VALORTOTAL", "1000,00");
            Digita(janela->DBGrid2, linha, "UF_ORIGEM", uf);
        }
        t->TbNotas.Post();
        // A note without a state asks for another row.
        t->TbNotas.Last();
        // The current row supplies the state to copy. On the last note it is blank, so the window
        // only tells the user to choose another row and asks nothing.
        janela->BitBtn13->click();
        EXPECT_EQ(dialogos.messages(),
                  QStringList{"selecione uma linha da grade abaixo que contenha uma uforigem preenchida"});
        t->TbNotas.First();
        // The answer is queued before the click, because the question comes up and is answered
        // inside it.
        dialogos.answerYes();
        janela->BitBtn13->click();
        EXPECT_EQ(dialogos.questions(), QStringList{"Preencher a uforigem em branco com a uf SP?"});
        // A partial item on the first note, double clicked.
        janela->DBGrid2->setCurrentIndex(janela->DBGrid2->model()->index(0, 1));
        // The items page follows the note selected, here the first row, which is why the item
        // typed below is stored with CODIGONOTA 1.
        janela->DBGrid2DblClick();
        // Enter in the empty items grid starts the first item.
        Rotinasgerais::TeclaEnterGrade(janela->DBGrid3, QChar(13));
        ASSERT_EQ(t->TbAntParc.State(), fb::DataSetState::Insert);
        Digita(janela->DBGrid3, t->TbAntParc.RecNo() - 1, "VALOR", "300");
        t->TbAntParc.Post();
        janela->BitBtn3->click();
        janela->BitBtn1->click();
    };
    janela->Execute();
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, DESCRICAO FROM CADLOTES_01LOTES ORDER BY CODIGO"),
              (QStringList{"1|LOTE DE MARÇO", "50|OUTRO LOTE"}));
    // Note 2 went from blank to SP. Note 90 keeps both its total and its state empty, hence the
    // two bars at the end of its line.
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
              (QStringList{"1|1|1|1000|SP", "2|1|2|1000|SP", "90|50|900||"}));
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CODIGONOTA, VALOR FROM CADLOTES_03ANTPARCIAIS"), QStringList{"1|1|300"});
}

TEST_F(NcmJanelaAntec, TheConsultationsShowTheBatchAndItsExportsNameItInTheHeading) {
    // The angle brackets in the description show whether the export escapes it. Both notes name
    // the recipient 100, so their items must fall into one row, and the notes' own totals (2000
    // together) must not be taken for the sum of the items.
    Executa({"INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (7, 'LOTE <SETE>')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, INSCRICAO_DESTINO) "
             "VALUES (1, 7, 1, 1000, '100')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, INSCRICAO_DESTINO) "
             "VALUES (2, 7, 2, 1000, '100')",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (1, 1, 1000, 17.50)",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (2, 2, 12.50, 7)"});
    const QString destino = programa.file("resumo.html");
    durante = [&] {
        janela->BitBtn24->click();
        ui::DBGrid* g = janela->DBGrid12;
        ASSERT_TRUE(g->DataSet());
        // One recipient, partial items: 1012.50, debits 175.00 + 0.88.
        EXPECT_EQ(g->DataSet()->FieldByName("INSCRICAO_DESTINO").AsString(), "100");
        EXPECT_EQ(g->DataSet()->FieldByName("TOTVALOR").AsString(), "1012,5");
        // 1000 at 17.50 % gives 175.00, and 12.50 at 7 % gives 0.875, shown as 0.88.
        EXPECT_EQ(g->DataSet()->FieldByName("TOTDEBITO").AsString(), "175,88");
        janela->BitBtn29->click();

        janela->BitBtn14->click();
        EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabCalculos);
        // Cancelled: nothing written, nothing asked.
        dialogos.answerSaveFile(QString());
        janela->BitBtn16->click();
        EXPECT_FALSE(QFile::exists(destino));
        ASSERT_EQ(dialogos.shown().size(), 1);
        // Only the part after the last slash is compared here; the folder has its own check on the
        // next line.
        EXPECT_EQ(dialogos.shown().first().defaultName.section('/', -1), "ResumoAntec.html");
        EXPECT_EQ(dialogos.shown().first().folder, Rotinasgerais::PastaTmp());
        dialogos.clear();
        // Two answers are queued in the order they are used: the path for the save box, then No
        // for the question that follows a written file.
        dialogos.answerSaveFile(destino).answerNo();
        janela->BitBtn16->click();
        janela->BitBtn15->click();
        // Leaving the consultation also takes the grid off its data source, besides going back to
        // the batches.
        EXPECT_EQ(janela->DBGrid7->dataSource(), nullptr);
        EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 0);
    };
    janela->Execute();
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The page is decoded as Latin-1: the accented words looked for below would not match if the
    // export were written in UTF-8.
    const QString html = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(html.contains("<title>calculo antecipação</title>")) << html.toStdString();
    EXPECT_TRUE(html.contains("CALCULO DAS ANTECIPAÇÕES<BR>LOTE CODIGO 7 - LOTE &lt;SETE&gt;</h4>")) << html.toStdString();
    EXPECT_TRUE(html.contains("175,00")) << html.toStdString();
}

// A large item beside a small one: every consultation of the batch shows
// both debits, the large one as the plain expression gives it (500,000.00
// raised by 40 %, at 17 %: 119,000.00), and its export holds it.
TEST_F(NcmJanelaAntec, EveryConsultationOfABatchWithALargeItemShowsItsDebitAndTheSmallOnesBesideIt) {
    // The total item has no rate of its own: product 1 brings the 40 % and the 17 %, so its base
    // is 500,000 x 1.40 = 700,000. The partial item carries its own 17 %, and 100 gives 17. The
    // note's total is the sum of both items, 500,100.
    Executa({"INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) VALUES (1, 'P1', 40, 17)",
             "INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'GRANDE')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, INSCRICAO_DESTINO) "
             "VALUES (1, 1, 1, 500100, '100')",
             "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR) VALUES (1, 1, 1, 500000)",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA) VALUES (2, 1, 100, 17)"});
    // The grid's rows, each as the texts of the columns named.
    const auto linhas = [](ui::DBGrid* g, const QStringList& colunas) {
        QStringList r;
        // A consultation that opened nothing gives an empty list, so the comparison fails with a
        // readable text instead of following a null pointer.
        if (!g->DataSet()) return r;
        fb::Query& q = *g->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList v;
            for (const QString& c : colunas) v << q.FieldByName(c).AsString();
            r << v.join('|');
        }
        // Sorted as text, so the order of the query's rows does not count. The expected lists must
        // be written in that same order, PARCIAL before TOTAL.
        r.sort();
        return r;
    };
    struct Caso {
        const char* botao;
        // Button and grid are pointers to members, so the table names them without a window; the
        // loop applies them to janela.get(), since unique_ptr has no ->* of its own.
        QPushButton* TFrCalculaAntec::*clica;
        ui::DBGrid* TFrCalculaAntec::*grade;
        QStringList colunas;
        QStringList esperado;
    };
    const QStringList kinds{"TIPO", "BC_ANTECIPA", "DEBITO"};
    // The bases show the value after the 40 % (700000), but the sum by recipient, TOTVALOR, shows
    // the item's own value (500000). Recipient 100 takes two rows there because TIPO separates
    // partial from total.
    const Caso casos[] = {
        {"Resumo", &TFrCalculaAntec::BitBtn14, &TFrCalculaAntec::DBGrid7, kinds,
         {"PARCIAL|100|17", "TOTAL|700000|119000"}},
        {"Parciais", &TFrCalculaAntec::BitBtn17, &TFrCalculaAntec::DBGrid8, {"BC_REDUZIDA", "DEBITO"}, {"100|17"}},
        {"Totais", &TFrCalculaAntec::BitBtn18, &TFrCalculaAntec::DBGrid9, {"BC_ANTECIPA", "BC_REDUZIDA", "DEBITO"},
         {"700000|700000|119000"}},
        {"Por Notas", &TFrCalculaAntec::BitBtn23, &TFrCalculaAntec::DBGrid10, {"NUMERO", "TIPO", "TOTBC", "TOTDEBITO"},
         {"1|PARCIAL|100|17", "1|TOTAL|700000|119000"}},
        {"Por Destinatario", &TFrCalculaAntec::BitBtn24, &TFrCalculaAntec::DBGrid12,
         {"INSCRICAO_DESTINO", "TIPO", "TOTVALOR", "TOTDEBITO"}, {"100|PARCIAL|100|17", "100|TOTAL|500000|119000"}},
    };
    const QString destino = programa.file("resumo.html");
    durante = [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.botao);
            (janela.get()->*c.clica)->click();
            // Both sides are joined into one std::string, so a failure prints the rows in full.
            EXPECT_EQ(linhas(janela.get()->*c.grade, c.colunas).join(" / ").toStdString(), c.esperado.join(" / ").toStdString());
            janela->PageControl1->setActivePageIndex(0);
        }
        EXPECT_TRUE(dialogos.shown().isEmpty()) << "no error box";
        janela->BitBtn14->click();
        dialogos.answerSaveFile(destino).answerNo();
        janela->BitBtn16->click();
    };
    janela->Execute();
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(html.contains("119000,00") || html.contains("119.000,00")) << "the export holds the large debit";
}

TEST_F(NcmJanelaAntec, EscReturnsFromTheBatchesRegistersAndConsultationsOnlyAndNoBatchConsultsNothing) {
    durante = [&] {
        // No batch at all: the consultations stay on the batches.
        for (QPushButton* b : {janela->BitBtn14, janela->BitBtn17, janela->BitBtn18, janela->BitBtn23, janela->BitBtn24}) {
            b->click();
            EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 0) << b->text().toStdString();
        }
        EXPECT_TRUE(dialogos.shown().isEmpty());
        // Esc on the notes page does nothing; on the state register it
        // returns to the notes; on the batches it closes.
        janela->PageControl1->setActivePageIndex(1);
        // On page 1 the key must be swallowed: the plain Esc of a QDialog would reject the window.
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 1);
        janela->BitBtn6->click();
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        EXPECT_EQ(janela->PageControl1->ActivePageIndex(), 1);
        janela->BitBtn2->click();
        EXPECT_EQ(fechamentos, 0);
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        // The counter hears only accept(), so a 1 here shows that Esc closes the window by the
        // accepting way and not through QDialog's own rejection.
        EXPECT_EQ(fechamentos, 1);
    };
    janela->Execute();
}

TEST_F(NcmJanelaAntec, CreditsNameTheNotesLeftWithoutARateAndATypedRateThatIsNoAmountChangesNothing) {
    // SP has a rate in the register and RJ has none. Note 10 gets 12 % of 1000 = 120, and note 20
    // must be left without a credit and named in the message.
    Executa({"INSERT INTO CADLOTES_00CADUFS (UF, ALIQUOTA_ICMS) VALUES ('SP', 12)",
             "INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (1, 1, 10, 1000, 'SP')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (2, 1, 20, 500, 'RJ')",
             "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) VALUES (1, 1, 1000)"});
    durante = [&] {
        janela->DBGrid1DblClick();
        janela->BitBtn8->click();
        EXPECT_EQ(t->TbNotas.FieldByName("CREDITOFISCAL").AsString(), "120") << "the grid shows the credit";
        janela->Edit1->setText("abc");
        janela->BitBtn10->click();
        // An empty rate is neither an error nor a change: the message list below holds nothing for
        // this press, and the item's rate is still empty at the end.
        janela->Edit1->setText("");
        janela->BitBtn10->click();
        const QString foto = QDir(testsupport::pagesForReview()).filePath("zelmonte_antecipacao_notas.png");
        janela->resize(1100, 500);
        EXPECT_TRUE(janela->grab().save(foto));
    };
    janela->Execute();
    EXPECT_EQ(dialogos.messages(),
              (QStringList{"crédito calculado em 1 nota(s) do lote 1\n\n"
                           "crédito não calculado: a UF de origem não tem alíquota no cadastro de UF's nas notas 20",
                           "VALOR INVÁLIDO no campo Aliquota: 'abc'"}));
    auto db = ConexaoDireta();
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, CREDITOFISCAL FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
              (QStringList{"1|120", "2|"}));
    EXPECT_EQ(Linhas(*db, "SELECT ALIQ_INTERNA FROM CADLOTES_03ANTPARCIAIS"), QStringList{""});
}


// The fill and the credits, each pressed while a value is being typed on the
// second note: the typed value is written and confirmed before the hold (no
// write of the tool stays open on the notes or the items under it, nor
// after), the grid stays on that note, and the end says what was done.
TEST_F(NcmJanelaAntec, TheFillAndTheCreditsConfirmTheToolsWritesFirstKeepTheRowAndSayWhatTheyDid) {
    Executa({"INSERT INTO CADLOTES_00CADUFS (UF, ALIQUOTA_ICMS) VALUES ('SP', 12)",
             "INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (1, 1, 10, 1000, 'SP')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (2, 1, 20, 500, 'SP')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM) VALUES (3, 1, 30, 800, 'SP')"});
    const fb::ConnectParams p = m->db.params();
    // The order of the cases decides the final rows: the fill runs first and copies 600 into the
    // item, then 700 is typed and the credit is taken from it. The item stays at 600, since the
    // credits do not touch the items.
    const struct {
        QPushButton* botao;
        const char* valor;  // typed on the second note before the press
        const char* mensagem;
    } casos[] = {
        {janela->BitBtn9, "600,00", "valor parcial atualizado: 3 item(ns) de antecipação parcial gravado(s) no lote 1"},
        {janela->BitBtn8, "700,00", "crédito calculado em 3 nota(s) do lote 1"},
    };
    durante = [&] {
        janela->DBGrid1DblClick();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.mensagem);
            dialogos.clear();
            fb::Table& n = t->TbNotas;
            // The loop stops on note 20 without leaving it; reaching the end would mean the note
            // is not in the grid, which the ASSERT below catches.
            for (n.First(); !n.Eof() && n.FieldByName("NUMERO").AsString() != "20";) n.Next();
            ASSERT_FALSE(n.Eof());
            const int linha = n.RecNo();
            Digita(janela->DBGrid2, linha - 1, "VALORTOTAL", QString::fromUtf8(c.valor));
            // The value must still be unposted here, because the press itself has to write it.
            ASSERT_TRUE(t->TbNotas.Editing());
            QStringList presos;
            // Called by the table module just before it confirms its work. Each button is checked
            // on the table it does not write itself: the items for the credits, the notes for the
            // fill. Its own table has the button's open write at that moment and would be reported
            // without cause.
            t->AntesDeConfirmar = [&] {
                for (const char* tabela : {"CADLOTES_02NOTAS", "CADLOTES_03ANTPARCIAIS"})
                    if (c.botao == janela->BitBtn8 ? QLatin1String(tabela) != QLatin1String("CADLOTES_02NOTAS")
                                                   : QLatin1String(tabela) != QLatin1String("CADLOTES_03ANTPARCIAIS"))
                        if (!testsupport::LeituraProtegida(p, QString::fromLatin1(tabela))) presos << QString::fromLatin1(tabela);
            };
            c.botao->click();
            // The hook refers to presos and c, which end with this turn of the loop, so it is
            // taken out before they do.
            t->AntesDeConfirmar = nullptr;
            EXPECT_TRUE(presos.isEmpty()) << "open under the hold: " << presos.join(", ").toStdString();
            for (const char* tabela : {"CADLOTES_02NOTAS", "CADLOTES_03ANTPARCIAIS"})
                EXPECT_TRUE(testsupport::LeituraProtegida(p, QString::fromLatin1(tabela))) << "open after the press: " << tabela;
            EXPECT_EQ(n.RecNo(), linha);
            EXPECT_EQ(n.FieldByName("NUMERO").AsString(), "20");
            EXPECT_EQ(dialogos.messages(), QStringList{QString::fromUtf8(c.mensagem)});
        }
    };
    janela->Execute();
    auto db = ConexaoDireta();
    // The fill saw 600 on the second note; the credit 12 % of 700.
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, VALOR FROM CADLOTES_03ANTPARCIAIS ORDER BY CODIGONOTA"),
              (QStringList{"1|1000", "2|600", "3|800"}));
    // At 12 %, 1000 gives 120, 700 gives 84 and 800 gives 96.
    EXPECT_EQ(Linhas(*db, "SELECT CODIGO, VALORTOTAL, CREDITOFISCAL FROM CADLOTES_02NOTAS ORDER BY CODIGO"),
              (QStringList{"1|1000|120", "2|700|84", "3|800|96"}));
}

// After a copy killed under the tool's hold, the fill first cleans what it
// left: the end says what was filled and what the cleanup said, naming the
// dead run; the next fill has nothing to clean and says only what it did.
// The window keeps the table open, so the twin of its rebuilt key cannot be
// dropped at once: it stays without a word, and a cleanup after another
// killed run rebuilds under it all the same.
TEST_F(NcmJanelaAntec, TheFillAfterAKilledRunAlsoSaysWhatTheCleanupDid) {
    Executa({"INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')",
             "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL) VALUES (1, 1, 10, 1000)"});
    testsupport::MarcaImportacaoMorta(m->db.params(), QStringLiteral("NCM"));
    QStringList ditos;
    durante = [&] {
        janela->DBGrid1DblClick();
        // The first press finds the dead run marked before the window opened, the second finds
        // nothing, and the third finds the one marked again just before it.
        for (int vez = 0; vez < 3; ++vez) {
            if (vez == 2) testsupport::MarcaImportacaoMorta(m->db.params(), QStringLiteral("NCM"));
            dialogos.clear();
            janela->BitBtn9->click();
            // Joined into one text, so an extra message box would change the entry and break the
            // exact comparison of the second press.
            ditos << dialogos.messages().join(" | ");
        }
    };
    janela->Execute();
    // The entries are read by index below, so the test stops here if the window ended early.
    ASSERT_EQ(ditos.size(), 3);
    EXPECT_TRUE(ditos[0].startsWith("valor parcial atualizado: 1 item(ns) de antecipação parcial gravado(s) no lote 1\n\n"))
        << ditos[0].toStdString();
    EXPECT_TRUE(ditos[0].contains("arquivo MORTO.TXT")) << ditos[0].toStdString();
    // The whole text is compared, so not a word about a cleanup may follow. The count is 0 because
    // the first press already stored the note's item.
    EXPECT_EQ(ditos[1].toStdString(), "valor parcial atualizado: 0 item(ns) de antecipação parcial gravado(s) no lote 1");
    EXPECT_TRUE(ditos[2].startsWith("valor parcial atualizado: 0 item(ns) de antecipação parcial gravado(s) no lote 1\n\n"))
        << ditos[2].toStdString();
    EXPECT_TRUE(ditos[2].contains("arquivo MORTO.TXT")) << ditos[2].toStdString();
}

}  // namespace
