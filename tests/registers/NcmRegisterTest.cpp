// The NCM register window on a temporary application database holding a
// small tree (two sections, a chain from chapter 01 down to one sub-item,
// two unified codes), driven through its handlers and the scripted dialogs.

#include "RegisterFixture.h"

#include "db/application/Criaviewsbrevanton.h"
#include "queries/TFrConsultaApl.h"
#include "app/TFrInicial.h"
#include "calc/anticipation/TFrAntecipUnif.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2_AgrupNcmEnt.h"
#include "calc/anticipation/TFrConsultas2_DefineAntec.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadNcm.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Drives the NCM register window without a real modal loop: each test plants its actions in the
// window's MostraModal hook or calls the handlers directly, then looks at the returned record, the
// page shown, the scripted dialogs and the table rows. A small seeded tree, in which row 1 of each
// level hangs from row 1 of the level above, lets a walk down follow the first rows. The
// navigation tests also count the occupied pool entries, since a list left open by the window
// would show there. The register tests work through the page object of one level (Operacao, then
// the fields, then Salva), with the answers queued before the call that asks for them. The last
// test enters the window from its callers instead, through the global FrCadNcm.
class NcmRegister : public RegisterTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the Sql calls below need its database, and the
        // window is built last, over the finished rows. The deletes run from the sub-items up to
        // the sections and the inserts run the other way, so no row is ever without its parent.
        RegisterTest::SetUp();
        for (const char* t : {"AA0125NCM_SUBITENS", "AA0124NCM_ITENS", "AA0123NCM_SUBPOSIC_6", "AA0123NCM_SUBPOSIC_5",
                              "AA0123NCM_SUBPOSICOES", "AA0122NCM_POSICOES", "AA0121NCM_CAPITULOS", "AA0120NCM_SECOES",
                              "AA0129NCM_CADNCM"})
            Sql(QStringLiteral("DELETE FROM ") + t);
        Sql("INSERT INTO AA0120NCM_SECOES VALUES (1, 'I', 'ANIMAIS VIVOS', 1, 5)");
        Sql("INSERT INTO AA0120NCM_SECOES VALUES (2, 'II', 'PRODUTOS DO REINO VEGETAL', 6, 14)");
        Sql("INSERT INTO AA0121NCM_CAPITULOS VALUES (1, 1, '01', 'Animais vivos')");
        Sql("INSERT INTO AA0122NCM_POSICOES VALUES (1, 1, '0101', 'Cavalos')");
        Sql("INSERT INTO AA0123NCM_SUBPOSIC_5 VALUES (1, 1, '01012', 'Cavalos vivos')");
        Sql("INSERT INTO AA0123NCM_SUBPOSIC_6 VALUES (1, 1, '010121', 'Reprodutores de raca pura')");
        Sql("INSERT INTO AA0124NCM_ITENS VALUES (1, 1, '0101210', 'Prenhes')");
        Sql("INSERT INTO AA0125NCM_SUBITENS VALUES (1, 1, '01012100', 'Com cria ao pe')");
        Sql("INSERT INTO AA0129NCM_CADNCM VALUES ('01012100', 'Cavalos com cria')");
        Sql("INSERT INTO AA0129NCM_CADNCM VALUES ('01019000', 'Outros cavalos')");
        // With each generator at 20 the next key drawn is 21, far from the seeded keys. Every
        // table has its own generator, so the first addition at any level is found under CODIGO =
        // 21. AA0129NCM_CADNCM is not in this list; its seeded rows are keyed by the code itself.
        for (const char* t : {"AA0120NCM_SECOES", "AA0121NCM_CAPITULOS", "AA0122NCM_POSICOES", "AA0123NCM_SUBPOSIC_5",
                              "AA0123NCM_SUBPOSIC_6", "AA0124NCM_ITENS", "AA0125NCM_SUBITENS"})
            Sql(QStringLiteral("SET GENERATOR GEN_") + t + QStringLiteral(" TO 20"));
        w = std::make_unique<TFrCadNcm>();
    }
    void TearDown() override {
        // The window goes first, while the base fixture it was built on is still standing.
        w.reset();
        RegisterTest::TearDown();
    }
    // Runs Execute with the actions as the modal loop; the loop's result is
    // the window's result once they ran.
    TInfNcm Executa(const std::function<void()>& acoes) {
        // The hook outlives this call inside the window, so it holds its own copy of the actions
        // and not the reference. The result is zeroed first; otherwise a selection from an earlier
        // run would be returned by actions that pick nothing.
        w->MostraModal = [this, acoes] {
            w->setResult(0);
            acoes();
            return w->result();
        };
        return w->Execute();
    }
    CadastroPagina* Pagina(TFrCadNcm::Nivel n) { return w->Paginas[n]; }
    // The line must exist: value() gives a null pointer for an index out of range and its text is
    // read at once. Tests that read several lines check the size of the list beforehand.
    std::string Cabecalho(TFrCadNcm::Nivel n, int linha) { return w->Cabecalhos[n].value(linha)->text().toStdString(); }
    // Opens every level page down to the given one, as the double clicks do.
    void Desce(TFrCadNcm::Nivel ate) {
        // Starts again from the sections each time, so it may be called repeatedly in one test.
        // Click n opens level n + 1 from the current row of level n: for Posicoes (2) only the
        // clicks of DBGrid1 and DBGrid2 run. The double click on the last grid is not in the table
        // because it picks the sub-item and opens nothing.
        w->MostraSecoes(QString());
        void (TFrCadNcm::*cliques[])() = {&TFrCadNcm::DBGrid1DblClick, &TFrCadNcm::DBGrid2DblClick,
                                           &TFrCadNcm::DBGrid3DblClick, &TFrCadNcm::DBGrid15DblClick,
                                           &TFrCadNcm::DBGrid16DblClick, &TFrCadNcm::DBGrid5DblClick};
        for (int n = 0; n < ate; ++n) (w.get()->*cliques[n])();
    }
    // The page among the levels of the tree. The outer PageControl1, which switches between the
    // tree and the other areas of the window, is checked separately where it matters.
    QWidget* PaginaAtiva() const { return w->PageControlTab2->ActivePage(); }

    std::unique_ptr<TFrCadNcm> w;
};

// ============================================================ navigation

TEST_F(NcmRegister, ExecuteWalksDownAndPicksTheLevelsUpToTheSelection) {
    const TInfNcm r = Executa([this] {
        w->DBGrid1DblClick();
        EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Capitulos));
        w->DBGrid2DblClick();
        EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Posicoes));
        // The selection is made on the positions page, so the record carries section, chapter and
        // position, and the four levels below keep ok false. CodNcm stays empty, as the pick came
        // from the tree.
        w->Selecao[TFrCadNcm::Posicoes]->click();
    });
    EXPECT_TRUE(r.Localizado());
    EXPECT_TRUE(r.CodNcm.isEmpty());
    EXPECT_TRUE(r.Secao.ok);
    EXPECT_EQ(r.Secao.DESCRICAO, "ANIMAIS VIVOS");
    EXPECT_EQ(r.Capitulo.COD_NCM, "01");
    EXPECT_EQ(r.Posicao.COD_NCM, "0101");
    EXPECT_FALSE(r.SubPosic_5.ok);
    EXPECT_FALSE(r.SubPosic_6.ok);
    EXPECT_FALSE(r.Item.ok);
    EXPECT_FALSE(r.SubItem.ok);
    // Each open list takes an entry of the pool, so zero here means that Execute gave back those
    // of all the pages visited.
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(NcmRegister, ADoubleClickOnTheSubItemPicksAllSevenLevels) {
    const TInfNcm r = Executa([this] {
        Desce(TFrCadNcm::SubItens);
        EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::SubItens));
        w->DBGrid6DblClick();
    });
    ASSERT_TRUE(r.Localizado());
    EXPECT_EQ(r.Secao.CODIGO, 1);
    EXPECT_EQ(r.Capitulo.COD_NCM, "01");
    EXPECT_EQ(r.Posicao.COD_NCM, "0101");
    EXPECT_EQ(r.SubPosic_5.COD_NCM, "01012");
    EXPECT_EQ(r.SubPosic_6.COD_NCM, "010121");
    EXPECT_EQ(r.Item.COD_NCM, "0101210");
    EXPECT_EQ(r.SubItem.COD_NCM, "01012100");
    EXPECT_EQ(r.SubItem.DESCRICAO, "Com cria ao pe");
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(NcmRegister, LeavingTheWindowReturnsARecordNotFound) {
    const std::pair<const char*, std::function<void(TFrCadNcm&)>> casos[] = {
        {"Retornar", [](TFrCadNcm& j) { j.BitBtn1Click(); }},
        {"Esc", [](TFrCadNcm& j) { j.FormKeyPress(QChar(27)); }},
        {"close box",
         [](TFrCadNcm& j) {
             // sendEvent delivers the event at once, within this call, so the result is already
             // set when the hook returns it. The window needs no title bar or even to be visible.
             QCloseEvent fecha;
             QApplication::sendEvent(&j, &fecha);
         }},
    };
    for (const auto& [nome, acao] : casos) {
        SCOPED_TRACE(nome);
        // The init capture is needed because acao is a structured binding, which a lambda cannot
        // portably capture by plain name.
        const TInfNcm r = Executa([this, acao = acao] {
            w->DBGrid1DblClick();
            w->setResult(1001);  // a selection that a later exit must override
            acao(*w);
        });
        EXPECT_FALSE(r.Localizado());
        EXPECT_FALSE(r.Secao.ok);
        EXPECT_FALSE(r.Capitulo.ok);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
}

TEST_F(NcmRegister, HeaderLinesNameEveryLevelAboveThePageShown) {
    Desce(TFrCadNcm::Capitulos);
    // The section row stores 1 and 5; the header pads both to two digits, 01/05, while the
    // section's own code stays 1.
    EXPECT_EQ(Cabecalho(TFrCadNcm::Capitulos, 0), "SEÇÃO: 1 - ANIMAIS VIVOS / POS_INI/FIM: 01/05");

    Desce(TFrCadNcm::SubItens);
    // Six lines for the seventh page: one for each level above it and none for its own. An
    // assertion, because the loop below would read through a null label if a line were missing.
    ASSERT_EQ(w->Cabecalhos[TFrCadNcm::SubItens].size(), 6);
    const std::string esperadas[]{
        "SEÇÃO: 1 - ANIMAIS VIVOS / POS_INI/FIM: 01/05",
        "CAPÍTULO: 01 / CÓDIGO 1  /  DESCR.: Animais vivos",
        "POSIÇÃO: NCM 0101 / CÓDIGO 1 / DESCR.: Cavalos",
        "SUB-POSIÇÃO 5: NCM 01012 / CÓDIGO 1 / DESCR.: Cavalos vivos",
        "SUB-POSIÇÃO 6: NCM 010121 / CÓDIGO 1 / DESCR.: Reprodutores de raca pura",
        "ÍTEM: NCM 0101210 / CÓDIGO 1 / DESCR.: Prenhes",
    };
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Cabecalho(TFrCadNcm::SubItens, k), esperadas[k]) << k;
    EXPECT_EQ(w->LabelItemCodigo->text(), "1");
    EXPECT_EQ(w->LabelItemDescricao->text(), "Prenhes");
}

TEST_F(NcmRegister, AnEmptyGridReadsNothingAndThePageStays) {
    // Section 2 has no chapter.
    w->MostraSecoes(QString());
    // Moves off section 1, which has a chapter, so that the next click opens an empty list.
    Pagina(TFrCadNcm::Secoes)->Dados()->Next();
    w->DBGrid1DblClick();
    ASSERT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Capitulos));
    ASSERT_TRUE(Pagina(TFrCadNcm::Capitulos)->GradeVazia());
    // Taken before the clicks: a handler that went on with an empty grid would fill this header of
    // the next page, even if the page itself did not change.
    const std::string antes = Cabecalho(TFrCadNcm::Posicoes, 0);

    w->DBGrid2DblClick();
    w->Button51Click();
    // One message for the double click and one for the selection button; both handlers make the
    // same check before they read the row.
    EXPECT_EQ(dialogs.messages(), QStringList(2, "tabela vazia ou nenhum registro selecionado"));
    EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Capitulos));
    EXPECT_EQ(Cabecalho(TFrCadNcm::Posicoes, 0), antes);
    EXPECT_EQ(w->result(), 0);
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(NcmRegister, RetornarGoesUpWithoutReadingTheLevelAgain) {
    Desce(TFrCadNcm::Posicoes);
    w->BitBtn3Click();
    EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Capitulos));
    // The page left behind gives up its list, while the page returned to still has its own, on the
    // row it was opened from.
    EXPECT_EQ(Pagina(TFrCadNcm::Posicoes)->Grade->dataSource(), nullptr);
    EXPECT_EQ(Pagina(TFrCadNcm::Capitulos)->ChaveAtual(), "1");
}

TEST_F(NcmRegister, SelecionaNcmReturnsTheCurrentCodeOnlyThroughItsButton) {
    w->MostraModal = [this] {
        // The window is never shown here, so isVisible would be false in any case. isVisibleTo
        // tells whether the button would appear if the window were shown.
        EXPECT_TRUE(w->ButtonSelecionaNcm->isVisibleTo(w.get()));
        // The codes are listed in order, 01012100 and 01019000, so one step leads to the second.
        // Returning the first row by default would fail the test.
        w->DBGrid7->DataSet()->Next();
        w->ButtonSelecionaNcm->click();
        return w->result();
    };
    EXPECT_EQ(w->SelecionaNcm(), "01019000");
    EXPECT_EQ(dm->pool().Ocupados(), 0);

    // A second run on the same window, left by the other button: the code picked in the first run
    // must not come back.
    w->MostraModal = [this] {
        w->BitBtn19->click();
        return w->result();
    };
    EXPECT_EQ(w->SelecionaNcm(), "");
    EXPECT_FALSE(w->ButtonSelecionaNcm->isVisibleTo(w.get()));
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(NcmRegister, AfterExecuteTheLevelGridsHoldNoListAndAResultAbove1006Raises) {
    Executa([this] { Desce(TFrCadNcm::SubItens); });
    for (CadastroPagina* p : w->Paginas) EXPECT_EQ(p->Grade->dataSource(), nullptr) << p->objectName().toStdString();
    EXPECT_EQ(dm->pool().Ocupados(), 0);

    // The hook answers 1007 itself, without going through a button, which is the first value past
    // the accepted range.
    w->MostraModal = [] { return 1007; };
    EXPECT_EQ(TextoDaExcecao([this] { w->Execute(); }),
              "ERRO ROTINA TFrCadNcm::Execute: varoável rtExecute retornou valor não previsto (1007)");
}

TEST_F(NcmRegister, EscFirstClosesAnOpenEditBoxAndThenTheWindow) {
    Executa([this] {
        // The window is really shown because this test uses isVisible, which needs all ancestors
        // visible.
        w->show();
        CadastroPagina* p = Pagina(TFrCadNcm::Secoes);
        p->Operacao(2);
        ASSERT_TRUE(p->Painel->isVisible());
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &esc);
        EXPECT_FALSE(p->Painel->isVisible());
        // Rejected is 0, the same value the run starts with. Setting 1001 in between proves that
        // the second Esc closed the window; the first one only closed the box.
        w->setResult(1001);
        QApplication::sendEvent(w.get(), &esc);
        EXPECT_EQ(w->result(), int(QDialog::Rejected));
    });
    EXPECT_TRUE(dialogs.questions().isEmpty());
}

TEST_F(NcmRegister, ConsultaNcmsShowsThePickedStructureAndTheSectionsStayAsTheyWere) {
    TFrConsultaApl consulta;
    TFrConsultaApl* anterior = FrConsultaApl;
    FrConsultaApl = &consulta;
    w->MostraSecoes(QString());
    // Row 2 is chosen because a list read again would stand on row 1, and the key checked after
    // each pass would then be "1".
    Pagina(TFrCadNcm::Secoes)->Dados()->Last();
    for (const bool confirma : {true, false}) {
        SCOPED_TRACE(confirma);
        dialogs.clear();
        consulta.MostraModal = [confirma] { return confirma ? int(QDialog::Accepted) : int(QDialog::Rejected); };
        w->Button50->click();
        const QStringList m = dialogs.messages();
        if (confirma) {
            ASSERT_EQ(m.size(), 1);
            EXPECT_TRUE(m[0].startsWith("-> NCM Consultado: 01012100")) << m[0].toStdString();
            EXPECT_TRUE(m[0].contains("Com cria ao pe")) << m[0].toStdString();
        } else {
            EXPECT_TRUE(m.isEmpty()) << m.join(" | ").toStdString();
        }
        EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Secoes));
        EXPECT_EQ(Pagina(TFrCadNcm::Secoes)->ChaveAtual(), "2");
        EXPECT_EQ(dm->pool().Ocupados(), 1);  // the sections grid's own
    }
    FrConsultaApl = anterior;
}

TEST_F(NcmRegister, TheUnifiedQueryFailsWithoutItsViewAndListsEveryLevelWithIt) {
    // A new application database has no such view.
    w->MostraSecoes(QString());
    w->Button55->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith("erro rotina Tdmarquivosapl::CsUnifTabelasNcm"))
        << dialogs.messages()[0].toStdString();
    // After the failure the window is still on the tree and has not moved to the page of the
    // unified query.
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet2);

    QStringList texto;
    TextoViewReuneNcm(texto);
    texto.last().chop(1);  // the statement runs without its closing semicolon
    Sql(texto.join('\n'));
    dialogs.clear();
    Pagina(TFrCadNcm::Secoes)->Dados()->Last();
    w->Button55->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    ASSERT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
    fb::Query* q = w->DBGrid8->DataSet();
    ASSERT_TRUE(q);
    // Ordered by COD_NCM: the view's levels are chapters, positions, the
    // single sub-position table (empty here), items and sub-items.
    QStringList codigos;
    // as_const picks the const overload of FieldByName. The codes are compared as text, so a
    // shorter code comes before the longer ones it begins: 01, 0101, 0101210, 01012100.
    for (q->First(); !q->Eof(); q->Next()) codigos << std::as_const(*q).FieldByName("COD_NCM").AsString();
    EXPECT_EQ(codigos, (QStringList{"01", "0101", "0101210", "01012100"}));
    // A title click orders by that column, from the first row.
    int coluna = -1;
    // The column is looked up by its field name, so the test does not depend on the order of the
    // columns; -1 remains if it is absent.
    for (int c = 0; c < w->DBGrid8->ColumnCount(); ++c)
        if (w->DBGrid8->Column(c).FieldName() == "NOME_TABELA") coluna = c;
    ASSERT_GE(coluna, 0);
    w->DBGrid8TitleClick(coluna);
    // The query is fetched from the grid again, since the click may have replaced it. RecNo has to
    // be read before the loop below moves the row.
    q = w->DBGrid8->DataSet();
    EXPECT_EQ(q->RecNo(), 1);
    QStringList nomes;
    for (q->First(); !q->Eof(); q->Next()) nomes << std::as_const(*q).FieldByName("NOME_TABELA").AsString();
    QStringList ordenados = nomes;
    ordenados.sort();
    EXPECT_EQ(nomes, ordenados);
    // Retornar: the sections page with its row unchanged.
    w->BitBtn22->click();
    EXPECT_EQ(PaginaAtiva(), Pagina(TFrCadNcm::Secoes));
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
    EXPECT_EQ(Pagina(TFrCadNcm::Secoes)->ChaveAtual(), "2");
}

// ============================================================ registers

struct Nivel {
    TFrCadNcm::Nivel nivel;
    const char* tabela;
    const char* pai;       // parent column ("" on sections)
    const char* desiste;   // cancel caption of the view
    bool temFilho;         // the fixture's row 1 has a row below it
};

// The levels that have a parent column. Sections have other fields and are tested apart. Only the
// sub-items have nothing below row 1, so only there does a deletion of that row get as far as the
// box.
const Nivel kNiveis[] = {
    {TFrCadNcm::Capitulos, "AA0121NCM_CAPITULOS", "COD_SECAO", "Volta", true},
    {TFrCadNcm::Posicoes, "AA0122NCM_POSICOES", "COD_CAPITULO", "Volta", true},
    {TFrCadNcm::SubPosic5, "AA0123NCM_SUBPOSIC_5", "COD_POSICAO", "Volta", true},
    {TFrCadNcm::SubPosic6, "AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5", "Volta", true},
    {TFrCadNcm::Itens, "AA0124NCM_ITENS", "COD_SUBPOSIC_6", "Volta", true},
    {TFrCadNcm::SubItens, "AA0125NCM_SUBITENS", "COD_ITEM", "VOLTA", false},
};

TEST_F(NcmRegister, EveryLevelAddsUnderItsParentAltersKeepingItViewsAndGuardsItsRows) {
    // All levels run on the same window and database. Each pass deletes the row it added, leaving
    // row 1 alone again, and so the next Desce finds the chain intact.
    for (const Nivel& c : kNiveis) {
        SCOPED_TRACE(c.tabela);
        dialogs.clear();
        Desce(c.nivel);
        CadastroPagina* p = Pagina(c.nivel);
        const QString tabela = c.tabela;
        const QString pai = c.pai;
        const QString nova = "SELECT * FROM " + tabela + " WHERE CODIGO = 21";
        // Sub-position 5 asks twice on an alteration: once for the operation and once showing the
        // UPDATE statement. The other levels ask only the first.
        const int perguntasAltera = c.nivel == TFrCadNcm::SubPosic5 ? 2 : 1;

        // Add: the parent key preset, read-only, from the parent's row.
        p->Operacao(1);
        EXPECT_EQ(p->Edit(pai)->text(), "1");
        EXPECT_FALSE(p->Edit(pai)->isEnabled());
        p->Edit("COD_NCM")->setText("0199");
        // The apostrophe would end an SQL literal if it were not doubled, and the line break has
        // to survive both the statement and the reading back.
        p->Memos[2]->setPlainText("linha um\nlinha d'água");
        dialogs.answerYes();
        p->Salva();
        EXPECT_EQ(dialogs.questions().value(0), "você está propondo uma ADICIONA. Confirma esta operação?");
        EXPECT_EQ(Valor(nova, pai), "1");
        EXPECT_EQ(Valor(nova, "DESCRICAO"), "linha um\nlinha d'água");
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(p->Dados()->RecordCount(), 2);

        // Alter the new row: the parent written back unchanged.
        p->Dados()->Last();
        p->Operacao(2);
        EXPECT_EQ(p->Memos[2]->toPlainText(), "linha um\nlinha d'água");
        // 0100 sorts before the 0101 of the seeded position, yet the steps below still expect row
        // 1 at First and row 21 at Last. The list therefore has to keep the order of the keys, not
        // that of the codes.
        p->Edit("COD_NCM")->setText("0100");
        for (int i = 0; i < perguntasAltera; ++i) dialogs.answerYes();
        p->Salva();
        EXPECT_EQ(Valor(nova, "COD_NCM"), "0100");
        EXPECT_EQ(Valor(nova, pai), "1");

        // View: read-only, no save button, the view's cancel caption.
        p->Operacao(4);
        EXPECT_TRUE(p->Memos[2]->isReadOnly());
        EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
        EXPECT_EQ(p->BotaoDesiste->text(), c.desiste);
        p->Desiste();

        // No at the question closes the box and writes nothing.
        p->Operacao(1);
        p->Memos[2]->setPlainText("recusado");
        dialogs.answerNo();
        p->Salva();
        EXPECT_FALSE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Conta(tabela), 2);

        // Delete: refused while a row below exists, the free row goes.
        p->Dados()->First();
        // Cleared so that the refusal is the only message compared. It comes from Operacao itself,
        // before any box opens or question is asked.
        dialogs.clear();
        p->Operacao(3);
        if (c.temFilho) {
            EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
            EXPECT_FALSE(p->Painel->isVisibleTo(p));
        } else {
            EXPECT_TRUE(p->Painel->isVisibleTo(p));
            p->Desiste();
        }
        p->Dados()->Last();
        p->Operacao(3);
        dialogs.answerYes();
        p->Salva();
        EXPECT_EQ(Conta(tabela), 1);
        // Valor gives an empty text when the query finds no row, so this confirms that it was row
        // 21 that went.
        EXPECT_EQ(Valor(nova, "CODIGO"), "");
    }
}

TEST_F(NcmRegister, AChapterAddedTakesTheCurrentSectionAndTheListShowsIt) {
    w->MostraSecoes(QString());
    Pagina(TFrCadNcm::Secoes)->Dados()->Next();  // section 2
    w->DBGrid1DblClick();
    CadastroPagina* p = Pagina(TFrCadNcm::Capitulos);
    p->Operacao(1);
    p->Edit("COD_NCM")->setText("06");
    p->Memos[2]->setPlainText("Plantas vivas");
    dialogs.answerYes();
    p->Salva();
    // Ordered by CODIGO, chapter 1 keeps section 1 and the new chapter 21 has section 2. The page
    // lists only the chapters of its section, hence a single record.
    EXPECT_EQ(Coluna("SELECT COD_SECAO FROM AA0121NCM_CAPITULOS ORDER BY CODIGO", "COD_SECAO"),
              (QStringList{"1", "2"}));
    ASSERT_EQ(p->Dados()->RecordCount(), 1);
    EXPECT_EQ(p->ChaveAtual(), "21");
}

TEST_F(NcmRegister, APositionWithOnlyASubPosition5IsNotDeleted) {
    Sql("INSERT INTO AA0122NCM_POSICOES VALUES (2, 1, '0102', 'Bovinos')");
    // This row is the position's only child: nothing hangs from it in the single sub-position
    // table or further down. The refusal thus depends on AA0123NCM_SUBPOSIC_5 being searched.
    Sql("INSERT INTO AA0123NCM_SUBPOSIC_5 VALUES (2, 2, '01021', 'Bovinos vivos')");
    Desce(TFrCadNcm::Posicoes);
    CadastroPagina* p = Pagina(TFrCadNcm::Posicoes);
    p->Dados()->Last();
    ASSERT_EQ(p->ChaveAtual(), "2");
    p->Operacao(3);
    EXPECT_EQ(dialogs.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(Conta("AA0122NCM_POSICOES"), 2);
}

TEST_F(NcmRegister, TheGridMovedWhileTheBoxIsOpenStillAltersTheBoxRow) {
    Sql("INSERT INTO AA0124NCM_ITENS VALUES (2, 1, '0101290', 'Outros')");
    Desce(TFrCadNcm::Itens);
    CadastroPagina* p = Pagina(TFrCadNcm::Itens);
    p->Operacao(2);
    ASSERT_EQ(p->EditChave->text(), "1");
    p->Edit("COD_NCM")->setText("0101219");
    // The grid now stands on row 2 while the box still holds key 1 in EditChave. Salva must take
    // the key from the box, or the new code would land on the wrong item.
    p->Dados()->Last();
    dialogs.answerYes();
    p->Salva();
    EXPECT_EQ(Valor("SELECT COD_NCM FROM AA0124NCM_ITENS WHERE CODIGO = 1", "COD_NCM"), "0101219");
    EXPECT_EQ(Valor("SELECT COD_NCM FROM AA0124NCM_ITENS WHERE CODIGO = 2", "COD_NCM"), "0101290");
}

TEST_F(NcmRegister, SectionFieldsAreCheckedBeforeAnyQuestion) {
    struct Caso {
        const char* abreviado;
        const char* descricao;
        const char* ini;
        const char* fim;
        const char* mensagem;
    };
    // Each case spoils one field, so exactly one message is due before the closing one. "1a" shows
    // that the whole text must be a number, "0" that the range starts at 1, and the two blanks
    // that spaces do not count as content.
    const Caso casos[] = {
        {"III", "GORDURAS", "1a", "15", "o campo CAPITULO INICIAL deve ser um número inteiro de 1 a 99: '1a'"},
        {"III", "GORDURAS", "15", "", "o campo CAPÍTULO FINAL deve ser um número inteiro de 1 a 99: ''"},
        {"III", "GORDURAS", "0", "15", "o campo CAPITULO INICIAL deve ser um número inteiro de 1 a 99: '0'"},
        {"", "GORDURAS", "15", "15", "o campo CODIGO ABREVIADO deve ser preenchido"},
        {"III", "  ", "15", "15", "o campo DESCRIÃO deve ser preenchido"},
    };
    w->MostraSecoes(QString());
    CadastroPagina* p = Pagina(TFrCadNcm::Secoes);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dialogs.clear();
        // The box is still open from the refused case before, so it is opened anew and all four
        // fields are filled each time.
        p->Operacao(1);
        p->Edit("ABREVIADO")->setText(c.abreviado);
        p->Memos[1]->setPlainText(c.descricao);
        p->Edit("CAPITULO_INI")->setText(c.ini);
        p->Edit("CAPITULO_FIM")->setText(c.fim);
        p->Salva();
        EXPECT_EQ(dialogs.messages(), (QStringList{c.mensagem, "Não passou na consistência"}));
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_TRUE(p->Painel->isVisibleTo(p));
        EXPECT_EQ(Conta("AA0120NCM_SECOES"), 2);
    }
    // The chapter numbers take two characters at most.
    EXPECT_EQ(p->Edit("CAPITULO_INI")->maxLength(), 2);

    // A valid section is stored as typed.
    p->Operacao(1);
    p->Edit("ABREVIADO")->setText("III");
    p->Memos[1]->setPlainText("GORDURAS E ÓLEOS");
    p->Edit("CAPITULO_INI")->setText("15");
    p->Edit("CAPITULO_FIM")->setText("15");
    dialogs.answerYes();
    p->Salva();
    // Key 21 is the first after the generator's 20, so the five refused additions drew no number.
    // Equal limits, 15 and 15, are accepted: a section may hold one chapter.
    EXPECT_EQ(Valor("SELECT * FROM AA0120NCM_SECOES WHERE CODIGO = 21", "CAPITULO_INI"), "15");
    EXPECT_EQ(Valor("SELECT * FROM AA0120NCM_SECOES WHERE CODIGO = 21", "DESCRICAO"), "GORDURAS E ÓLEOS");
}

TEST_F(NcmRegister, ASubPosition5AlterationAnsweredNoAtTheStatementWritesNothing) {
    Desce(TFrCadNcm::SubPosic5);
    CadastroPagina* p = Pagina(TFrCadNcm::SubPosic5);
    p->Operacao(2);
    p->Edit("COD_NCM")->setText("09999");
    // Yes to the operation, then No to the statement. The second question quotes the UPDATE with
    // its column names padded, and the spaces are part of the text compared below.
    dialogs.answerYes();
    dialogs.answerNo();
    p->Salva();
    ASSERT_EQ(dialogs.questions().size(), 2);
    EXPECT_TRUE(dialogs.questions()[1].startsWith("UPDATE AA0123NCM_SUBPOSIC_5\nSET\n"));
    EXPECT_TRUE(dialogs.questions()[1].contains("COD_NCM                          = '09999'"));
    EXPECT_FALSE(p->Painel->isVisibleTo(p));
    EXPECT_EQ(Valor("SELECT COD_NCM FROM AA0123NCM_SUBPOSIC_5 WHERE CODIGO = 1", "COD_NCM"), "01012");

    // An addition there asks only the operation.
    dialogs.clear();
    p->Operacao(1);
    p->Memos[2]->setPlainText("Outros");
    dialogs.answerYes();
    p->Salva();
    EXPECT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(Conta("AA0123NCM_SUBPOSIC_5"), 2);
}

TEST_F(NcmRegister, ButtonsWithoutActionAreShownDisabled) {
    for (const char* nome : {"Button56", "Button45Cap", "Button46Cap", "Button47", "Button48"}) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
    }
}

// ============================================================ launchers

TEST_F(NcmRegister, EveryLauncherOpensItsPageAndTheCallerStaysOnItsOwn) {
    TFrCadNcm* anterior = FrCadNcm;
    // The callers reach the register through this global, so it points to the fixture's window,
    // whose hook the test controls.
    FrCadNcm = w.get();
    TFrInicial inicial;
    TFrAntecipUnif antecip;
    TFrConsultas2 consultas;
    const auto outras = [&inicial](const char* legenda) {
        for (QPushButton* b : inicial.LancadoresOutrasTabelas)
            if (b->text() == QString::fromUtf8(legenda)) return b;
        // The cast gives both returns of the lambda the same type, which its deduction requires. A
        // caption that matches no button ends here and stops the test at the assertion on the
        // button.
        return static_cast<QPushButton*>(nullptr);
    };
    enum Escolha { Nada, Capitulo, Codigo };
    struct Caso {
        const char* nome;
        QPushButton* botao;
        ui::PageControl* controle;  // the caller's page control
        const char* pagina;         // the page of the register window shown
        Escolha escolha;            // what the user picks there
        int resposta;               // the caller's question: -1 none, 0 No, 1 Yes
        const char* mostrado;       // the start of the message shown ("": nothing shown)
    };
    DefinicaoAntecipacao* d = consultas.DefineAntec;
    const Caso casos[] = {
        {"main: structures", outras("Estruturas de NCM´s"), inicial.PageControlTab8, "TabSheet2_1", Capitulo, -1,
         "-> NCM Consultado"},
        {"main: structures left", outras("Estruturas de NCM´s"), inicial.PageControlTab8, "TabSheet2_1", Nada, -1, ""},
        {"main: unified table", outras("Tab. Unica de NCM´s"), inicial.PageControlTab8, "TabSheet3_1", Codigo, -1,
         "01012100"},
        {"main: sub-positions", outras("Monta Importa NCM SubPosi"), inicial.PageControlTab8, "TabSheet5_1", Nada, -1,
         ""},
        {"main: items", outras("Monta Importa NCM Ítens"), inicial.PageControlTab8, "TabSheet6_1", Nada, -1, ""},
        {"main: sub-items", outras("Monta Imp NCM SUB-ÍTENSs"), inicial.PageControlTab8, "TabSheet7_1", Nada, -1, ""},
        {"unified: NCMs, unified table", antecip.Button5, antecip.PageControl1, "TabSheet3_1", Codigo, 1, ""},
        {"unified: NCMs, tree", antecip.Button5, antecip.PageControl1, "TabSheet2_1", Capitulo, 0,
         "-> NCM Consultado"},
        {"unified: tree", antecip.Button13, antecip.PageControl1, "TabSheet2_1", Capitulo, -1, ""},
        {"unified: unified table", antecip.Button14, antecip.PageControl1, "TabSheet3_1", Codigo, -1, ""},
        {"queries page 24", consultas.AssocNcmEnt->Button67, consultas.PageControl1, "TabSheet2_1", Capitulo, -1, ""},
        {"queries page 25_2", d->Button70, d->PageControlTab25, "TabSheet2_1", Capitulo, -1, ""},
        {"queries page 25_3", d->Button74, d->PageControlTab25, "TabSheet2_1", Capitulo, -1, ""},
        {"queries page 25_4", d->Button77, d->PageControlTab25, "TabSheet2_1", Capitulo, -1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.botao);
        EXPECT_TRUE(c.botao->isEnabled());
        dialogs.clear();
        // The answer decides the page: for the same Button5, Yes leads to the unified table
        // (TabSheet3_1) and No to the tree (TabSheet2_1).
        if (c.resposta >= 0) dialogs.answerQuestion(c.resposta == 1);
        // The caller is put on its last page beforehand, so a launcher that moved it to another
        // page would be noticed afterwards.
        c.controle->setActivePageIndex(c.controle->PageCount() - 1);
        QWidget* antes = c.controle->ActivePage();
        QString mostrada;
        w->MostraModal = [&] {
            w->setResult(0);
            QWidget* p = w->PageControl1->ActivePage();
            // findChildren also returns controls nested deeper, so only one sitting directly on
            // the page is followed, down to its active sub-page. The list is built once, before p
            // changes.
            for (ui::PageControl* sub : p->findChildren<ui::PageControl*>())
                if (sub->parentWidget() == p) p = sub->ActivePage();
            mostrada = p->objectName();
            if (c.escolha == Capitulo) {
                w->DBGrid1DblClick();
                w->Button51Click();
            } else if (c.escolha == Codigo) {
                w->ButtonSelecionaNcm->click();
            }
            return w->result();
        };
        c.botao->click();
        EXPECT_EQ(mostrada, c.pagina);
        // Zero proves that the caller did ask the question prepared for it.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        const QStringList mensagens = dialogs.messages();
        if (*c.mostrado) {
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_TRUE(mensagens[0].startsWith(QString::fromUtf8(c.mostrado))) << mensagens[0].toStdString();
        } else {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
        }
        EXPECT_EQ(c.controle->ActivePage(), antes);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
    // Put back before TearDown destroys the window it points to.
    FrCadNcm = anterior;
}

}  // namespace
