// The PAF annex tree of the second application register window, driven
// through its handlers on a temporary application database: groups, the
// subgroups of a group and the items of a subgroup.

#include "RegisterFixture.h"

#include "queries/TFrConsultaApl.h"
#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using registros::CadastroPagina;

namespace {

// Decodes the accented texts as UTF-8, so that they compare equal to the messages the handlers
// build.
QString U(const char* s) { return QString::fromUtf8(s); }

// Runs a test's steps while the window counts as open: the test fills roteiro, then calls
// MostraAnexosPaf, which reaches the steps through the replaced MostraModal. Roteiro has to be set
// before that call.
class PafAnnexes : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl2>();
        // Stands in for the modal loop, so no event loop waits for a user. An empty roteiro is
        // skipped and the window simply closes with 2.
        w->MostraModal = [this] {
            if (roteiro) roteiro();
            return 2;
        };
    }
    // The window was built on what the base SetUp prepared, so it is destroyed before the base
    // takes that down.
    void TearDown() override {
        w.reset();
        RegisterTest::TearDown();
    }
    // Reads the CODIGO of every row in the grid's own order. A grid without a query gives "<sem
    // lista>", which keeps a list that was given back apart from one that is open but empty.
    QStringList Codigos(ui::DBGrid* g) {
        QStringList r;
        fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
        if (!q) return {"<sem lista>"};
        // The walk moves the query's own cursor, and the handlers act on the current row. The
        // position is kept here and put back afterwards, so that looking at a list does not change
        // what the next click works on.
        const int aqui = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName("CODIGO").AsString();
        if (aqui > 0) q->setRecNo(aqui);
        return r;
    }
    // Names the level on view: TabSheet6_1 for the groups, TabSheet6_2 for the subgroups and
    // TabSheet6_3 for the items.
    QString Folha() const { return w->PageControlTab6->ActivePage()->objectName(); }
    std::unique_ptr<TFrCadastrosApl2> w;
    std::function<void()> roteiro;
};

TEST_F(PafAnnexes, TheTreeIsWalkedEditedAndGuardedLevelByLevel) {
    Sql("INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (3, 1, 'GRUPO TRES', 'G3')");
    Sql("INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (4, 2, 'GRUPO QUATRO', 'G4')");
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (30, 3, 1, 'SUB TRINTA')");
    // Subgroup 40 carries a CONTROLE, so that altering it can show the value kept while a new
    // subgroup beside it shows none.
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO, CONTROLE) VALUES (40, 4, 1, 'SUB QUARENTA', 9)");
    Sql("INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (300, 30, 1, 'ITEM')");
    // The rows above were inserted with codes of their own, without the generators. Setting these
    // to 50 keeps new codes clear of them and makes the next one predictable: the subgroup added
    // below is 51.
    for (const char* t : {"AA_030ANEXOS_GR", "AA_031ANEXOS_SUBGR", "AA_032ANEXOS_ITENS"})
        Sql(QString("SET GENERATOR GEN_") + t + " TO 50");
    const QString recusa = U("registro não pode ser excluido por motivo 1");
    // Captures by reference are sound here because the steps run inside the MostraAnexosPaf call
    // at the end of this test, while its locals still exist.
    roteiro = [&] {
        EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet6);
        EXPECT_EQ(Folha(), "TabSheet6_1");
        EXPECT_EQ(Codigos(w->DBGrid9), (QStringList{"3", "4"}));

        // A group with a subgroup stays.
        w->Button20Click();
        // The refusal comes at the first click: no question is asked first, the edit panel stays
        // hidden and the operation stays at 0.
        EXPECT_EQ(dialogs.messages(), QStringList{recusa});
        EXPECT_FALSE(w->PaginaAnexoPafGr->Painel->isVisibleTo(w->PaginaAnexoPafGr));
        EXPECT_EQ(w->OperacaoAnexoPafGr(), 0);

        // Group 4's subgroups; a new one takes the group and no CONTROLE.
        ASSERT_TRUE(w->DBGrid9->DataSet()->Locate("CODIGO", QVariant("4")));
        w->DBGrid9DblClick();
        EXPECT_EQ(Folha(), "TabSheet6_2");
        EXPECT_EQ(Codigos(w->DBGrid10), QStringList{"40"});
        CadastroPagina* sub = w->PaginaAnexoPafSubGr;
        w->Button17Click();
        EXPECT_EQ(sub->Edit("COD_GR")->text(), "4");
        // The parent code comes from the group that was opened and cannot be typed over.
        EXPECT_FALSE(sub->Edit("COD_GR")->isEnabled());
        sub->Edit("N_ORDEM")->setText("2");
        sub->Edit("TITULO")->setText("NOVO");
        // Earlier messages are dropped so that the checks see this save only. The answer is queued
        // before the click because the question is asked, and answered, inside the handler.
        dialogs.clear();
        dialogs.answerYes();
        w->BitBtn14Click();
        EXPECT_EQ(dialogs.questions(), QStringList{U("você está propondo uma ADICIONA. Confirma esta operação?")});
        // Joining a NULL with || makes the whole result NULL in SQL, so COALESCE turns a missing
        // CONTROLE into a visible word.
        EXPECT_EQ(Valor("SELECT COD_GR || '|' || COALESCE(CONTROLE, 'NULL') X FROM AA_031ANEXOS_SUBGR WHERE CODIGO = 51",
                        "X"),
                  "4|NULL");
        // The save also refreshes the open list: 51 is there without the page being opened again.
        EXPECT_EQ(Codigos(w->DBGrid10), (QStringList{"40", "51"}));

        // Altering subgroup 40 keeps its group and its CONTROLE.
        ASSERT_TRUE(w->DBGrid10->DataSet()->Locate("CODIGO", QVariant("40")));
        w->Button23Click();
        EXPECT_EQ(sub->Edit("CONTROLE")->text(), "9");
        sub->Edit("TITULO")->setText("ALTERADO");
        dialogs.answerYes();
        w->BitBtn14Click();
        EXPECT_EQ(Valor("SELECT COD_GR || '|' || CONTROLE || '|' || TITULO X FROM AA_031ANEXOS_SUBGR WHERE CODIGO = 40",
                        "X"),
                  "4|9|ALTERADO");

        // Back to the groups: the subgroup list is given back.
        w->BitBtn13Click();
        EXPECT_EQ(Folha(), "TabSheet6_1");
        EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);

        // Group 3: its subgroup holds an item, which goes; then the subgroup,
        // then the group.
        ASSERT_TRUE(w->DBGrid9->DataSet()->Locate("CODIGO", QVariant("3")));
        w->DBGrid9DblClick();
        EXPECT_EQ(Codigos(w->DBGrid10), QStringList{"30"});
        dialogs.clear();
        // Subgroup 30 still holds item 300, so it is refused with the same text as a group that
        // holds a subgroup.
        w->Button24Click();
        EXPECT_EQ(dialogs.messages(), QStringList{recusa});
        w->DBGrid10DblClick();
        EXPECT_EQ(Folha(), "TabSheet6_3");
        EXPECT_EQ(Codigos(w->DBGrid11), QStringList{"300"});
        // Deleting takes two clicks: this one starts the operation, and BitBtn32 carries it out
        // after the question.
        w->Button29Click();
        dialogs.answerYes();
        w->BitBtn32Click();
        EXPECT_EQ(Conta("AA_032ANEXOS_ITENS"), 0);
        w->BitBtn31Click();
        EXPECT_EQ(Folha(), "TabSheet6_2");
        EXPECT_EQ(w->DBGrid11->dataSource(), nullptr);
        // The same button that was refused above now goes through, since item 300 is gone. Each
        // level can be deleted only once the level below it is empty.
        w->Button24Click();
        dialogs.answerYes();
        w->BitBtn14Click();
        w->BitBtn13Click();
        // Group 3 has just lost its only subgroup and can go. Group 4 still has 40 and 51 and must
        // be the one left.
        w->Button20Click();
        dialogs.answerYes();
        w->BitBtn28Click();
        EXPECT_EQ(Coluna("SELECT CODIGO FROM AA_030ANEXOS_GR ORDER BY CODIGO", "CODIGO"), QStringList{"4"});

        dialogs.clear();
        w->Button32Click();
        w->Button33Click();
        EXPECT_EQ(dialogs.messages(), QStringList(2, U("rotina em elaboração")));
    };
    // Runs all the steps above. Once it returns, no grid may keep a data source, not even the
    // group list, which was still open at the last step.
    EXPECT_EQ(w->MostraAnexosPaf(), 0);
    for (ui::DBGrid* g : {w->DBGrid9, w->DBGrid10, w->DBGrid11}) EXPECT_EQ(g->dataSource(), nullptr);
}

TEST_F(PafAnnexes, WithoutAParentRowNothingGoesDownAndNothingIsAdded) {
    // A subgroup whose group is not in the list: never shown from an empty list.
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (70, 99, 1, 'ORFAO')");
    roteiro = [&] {
        EXPECT_TRUE(w->PaginaAnexoPafGr->GradeVazia());
        w->DBGrid9DblClick();
        EXPECT_EQ(Folha(), "TabSheet6_1");
        EXPECT_EQ(w->DBGrid10->dataSource(), nullptr);
        // Adding is refused here with a message and without opening the edit panel, because a new
        // subgroup would have no group to take.
        w->Button17Click();
        EXPECT_FALSE(w->PaginaAnexoPafSubGr->Painel->isVisibleTo(w->PaginaAnexoPafSubGr));
        w->Button20Click();
        w->Button19Click();
    };
    w->MostraAnexosPaf();
    // Three messages for four actions, in click order: the first is Button17's, the other two come
    // from Button20 and Button19. The double click on the empty list says nothing.
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"nenhum grupo de anexos selecionado: escolha o grupo do sub-grupo",
                           "tabela vazia ou nenhum registro selecionado", "tabela vazia ou nenhum registro selecionado"}));
    EXPECT_EQ(Conta("AA_031ANEXOS_SUBGR"), 1);
}

// "Consulta" of the group page opens the flattened annex list of the
// application query window; the row chosen there is not used.
TEST_F(PafAnnexes, ConsultaOpensTheFlattenedAnnexList) {
    Sql("INSERT INTO AA_030ANEXOS_GR (CODIGO, N_ORDEM, TITULO, DESCRICAO) VALUES (3, 1, 'GRUPO', 'G')");
    Sql("INSERT INTO AA_031ANEXOS_SUBGR (CODIGO, COD_GR, N_ORDEM, TITULO) VALUES (30, 3, 1, 'SUB')");
    Sql("INSERT INTO AA_032ANEXOS_ITENS (CODIGO, COD_SUBGR, N_ORDEM, TITULO) VALUES (300, 30, 1, 'ITEM')");
    // Starting values that no successful run leaves behind: 0 is no page number, and -1 also
    // stands for a page without a query.
    int pagina = 0;
    int linhas = -1;
    FrConsultaAplJanela().MostraModal = [&] {
        pagina = FrConsultaApl->PageControl1->ActivePageIndex() + 1;
        fb::Query* q = FrConsultaApl->Grade(pagina)->DataSet();
        linhas = q ? q->RecordCount() : -1;
        return 1;
    };
    roteiro = [&] {
        w->Button22Click();
        EXPECT_EQ(Folha(), "TabSheet6_1");
    };
    w->MostraAnexosPaf();
    delete FrConsultaApl;
    FrConsultaApl = nullptr;
    EXPECT_EQ(pagina, 21);
    // One group with one subgroup with one item flattens to a single row.
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

}  // namespace
