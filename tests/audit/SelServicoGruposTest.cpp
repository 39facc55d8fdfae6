// The audit groups of the audit selection window and the companies of a
// group, driven through the page's buttons with scripted answers.

#include "SelecaoFixture.h"

#include "queries/TFrConsultaApl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using selecaoteste::Selecao;

// Runs the group page and the membership page of the selection window against a small seeded
// database. The setup writes the rows, starts the window and presses Button12Click, so a test
// begins on the list of groups. A change then follows one path: a button opens a panel for the
// current row, the boxes are edited, the answers are queued in dialogos, and BitBtn22Click
// (groups) or BitBtn24Click (memberships) asks about the operation and then about the SQL. The
// answers must be queued before the save button. Results are read back from the tables, the grids
// and the recorded questions.
class Grupos : public Selecao {
protected:
    void SetUp() override {
        // The base setup goes first, because the inserts and window calls below use members
        // inherited from it.
        Selecao::SetUp();
        // Group 1 with ALFA and BETA, group 2 without members; the key
        // procedures stand at 5 and 10.
        Sql("INSERT INTO AA0400_GRUPOSAUDIT (CODIGO, DESCRICAO, OBS, CONTROLE) VALUES (1, 'GRUPO UM', 'OBS UM', 7)");
        Sql("INSERT INTO AA0400_GRUPOSAUDIT (CODIGO, DESCRICAO) VALUES (2, 'GRUPO DOIS')");
        Sql("INSERT INTO AA0401_GRAUD_EMPRE (CODIGO, COD_GR_AUD, COD_EMPRE_AUD, COMPLEMENTO) VALUES (1, 1, 11222333000181, 'A')");
        Sql("INSERT INTO AA0401_GRAUD_EMPRE (CODIGO, COD_GR_AUD, COD_EMPRE_AUD, CONTROLE) VALUES (2, 1, 10, 3)");
        // Company 10 gets no row in AA0390_EMPRESAS, so a list that takes its names from this
        // table shows an empty name for it.
        Sql("INSERT INTO AA0390_EMPRESAS (CODIGO, NOME) VALUES (11222333000181, 'ALFA NO NOVO CADASTRO')");
        // With the generator at 5 the next group gets key 6, well clear of the seeded keys 1 and
        // 2.
        Sql("SET GENERATOR GEN_AA0400_GRUPOSAUDIT TO 5");
        Sql("SET GENERATOR GEN_AA0401_GRAUD_EMPRE TO 10");
        // The rows are in place before the window starts, so its first reading of the groups finds
        // them.
        w->IniciaSelecao();
        w->Button12Click();
    }
    // Joins the three columns into one text to compare. In SQL a NULL operand makes a whole
    // concatenation NULL, hence the '<nulo>' marker for the two optional columns. Group 1 as
    // seeded gives "GRUPO UM|OBS UM|7".
    QString Grupo(int codigo) {
        return Valor(QStringLiteral("SELECT DESCRICAO || '|' || COALESCE(OBS, '<nulo>') || '|' || "
                                    "COALESCE(CONTROLE, '<nulo>') FROM AA0400_GRUPOSAUDIT WHERE CODIGO = ") +
                     QString::number(codigo));
    }
};

TEST_F(Grupos, AddingAGroupTakesTheNextKeyAndLeavesEmptyRemarksNull) {
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet9);
    EXPECT_EQ(w->PageControlTab9->currentWidget(), w->TabSheet9_1);
    w->Button13Click();
    EXPECT_FALSE(w->GroupBox3->isHidden());
    EXPECT_EQ(w->BitBtn22->text(), QStringLiteral("ADICIONA"));
    EXPECT_EQ(w->Label48->text(), QStringLiteral("ADICIONA DADOS"));
    // No description: refused, the panel stays, nothing asked.
    EXPECT_EQ(Erro([&] { w->BitBtn22Click(); }),
              QStringLiteral("<outra> ERRO ROTINA FrSelServico::BitBtn22: o campo DESCRIÇÃO deve ser preenchido"));
    EXPECT_FALSE(w->GroupBox3->isHidden());
    EXPECT_TRUE(dialogos.questions().isEmpty());

    w->Edit27->setText("GRUPO NOVO");
    // One Yes is for the operation, the second for the SQL statement shown afterwards.
    dialogos.answerYes().answerYes();
    w->BitBtn22Click();
    EXPECT_EQ(dialogos.questions().first(), QStringLiteral("você está propondo uma ADICIONA DADOS. Confirma esta operação?"));
    // The statement already carries key 6, so the key is drawn from the generator before the
    // second question is answered.
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("INSERT INTO AA0400_GRUPOSAUDIT ( CODIGO, DESCRICAO, OBS, CONTROLE )\n"
                                                         "VALUES ( 6, 'GRUPO NOVO', NULL, NULL )?"));
    EXPECT_EQ(Grupo(6), QStringLiteral("GRUPO NOVO|<nulo>|<nulo>"));
    EXPECT_TRUE(w->GroupBox3->isHidden());
    EXPECT_EQ(Coluna(w->DBGrid11, "CODIGO"), (QStringList{"1", "2", "6"}));

    // No to the statement: nothing written, the list read again, the key used up.
    w->Button13Click();
    w->Edit27->setText("NAO GRAVA");
    dialogos.answerYes().answerNo();
    w->BitBtn22Click();
    // Two seeded groups plus key 6 make 3; the refused statement added none.
    EXPECT_EQ(Conta("AA0400_GRUPOSAUDIT"), QStringLiteral("3"));
    EXPECT_TRUE(w->GroupBox3->isHidden());
    w->Button13Click();
    w->Edit27->setText("OITO");
    dialogos.answerYes().answerYes();
    w->BitBtn22Click();
    // The refused insert had drawn 7, and a generator does not step back, so this group gets 8.
    EXPECT_EQ(Grupo(8), QStringLiteral("OITO|<nulo>|<nulo>"));
}

TEST_F(Grupos, ViewIsReadOnlyAndChangeWritesTheRowThePanelWasOpenedWith) {
    Linha(w->DBGrid11, "CODIGO", 1);
    w->Button20Click();
    EXPECT_EQ(w->Label48->text(), QStringLiteral("CONSULTA DADOS"));
    EXPECT_EQ(w->Edit27->text(), QStringLiteral("GRUPO UM"));
    EXPECT_EQ(w->Edit29->text(), QStringLiteral("7"));
    EXPECT_TRUE(w->Edit27->isReadOnly());
    EXPECT_TRUE(w->Edit28->isReadOnly());
    EXPECT_TRUE(w->BitBtn22->isHidden());

    // The panel is still in its view state here, so opening it for a change has to lift the
    // read-only flags and bring the save button back.
    w->Button14Click();
    EXPECT_FALSE(w->Edit27->isReadOnly());
    EXPECT_FALSE(w->BitBtn22->isHidden());
    w->Edit27->setText("GRUPO UM ALTERADO");
    w->Edit28->clear();
    // A click on group 2 before saving.
    Linha(w->DBGrid11, "CODIGO", 2);
    dialogos.answerYes().answerYes();
    w->BitBtn22Click();
    // The update goes to group 1 although the grid stands on group 2. The emptied remarks become
    // NULL, and CONTROLE keeps its 7 because its box was not touched.
    EXPECT_EQ(Grupo(1), QStringLiteral("GRUPO UM ALTERADO|<nulo>|7"));
    EXPECT_EQ(Grupo(2), QStringLiteral("GRUPO DOIS|<nulo>|<nulo>"));
}

TEST_F(Grupos, DeletingAGroupTakesItsMembersInOneGo) {
    Linha(w->DBGrid11, "CODIGO", 1);
    w->Button18Click();
    dialogos.answerYes().answerYes();
    w->BitBtn22Click();
    EXPECT_EQ(dialogos.questions().first(),
              QStringLiteral("você está propondo uma EXCLUI DADOS. O grupo tem 2 empresa(s), que serão excluída(s) com "
                             "ele. Confirma esta operação?"));
    // Members are deleted before their group, so no membership is left pointing at a missing
    // group. A single answer covers both statements.
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("DELETE FROM AA0401_GRAUD_EMPRE WHERE COD_GR_AUD = 1\n"
                                                         "DELETE FROM AA0400_GRUPOSAUDIT WHERE CODIGO = 1?"));
    EXPECT_EQ(Conta("AA0400_GRUPOSAUDIT"), QStringLiteral("1"));
    EXPECT_EQ(Conta("AA0401_GRAUD_EMPRE"), QStringLiteral("0"));

    // An empty list opens no panel.
    Linha(w->DBGrid11, "CODIGO", 2);
    w->Button18Click();
    dialogos.answerYes().answerYes();
    w->BitBtn22Click();
    // The panel is hidden by hand, so the check below shows that Button14Click did not open it.
    w->GroupBox3->setVisible(false);
    w->Button14Click();
    EXPECT_TRUE(w->GroupBox3->isHidden());
    EXPECT_EQ(dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
}

TEST_F(Grupos, MembersAreListedThroughTheRegisterTheCheckBoxNames) {
    EXPECT_TRUE(w->Button30->isEnabled());
    EXPECT_TRUE(w->Button34->isEnabled());
    Linha(w->DBGrid11, "CODIGO", 1);
    // The box is set before the double-click, because that click reads the member list.
    w->CheckBox1->setChecked(true);
    w->DBGrid11DblClick();
    EXPECT_EQ(w->PageControlTab9->currentWidget(), w->TabSheet9_2);
    EXPECT_EQ(w->LabelGrDescricao->text(), QStringLiteral("GRUPO UM"));
    // The newer register knows ALFA only.
    EXPECT_EQ(Coluna(w->DBGrid14, "NOME"), (QStringList{"ALFA NO NOVO CADASTRO", ""}));

    Linha(w->DBGrid14, "CODIGO", 2);
    w->Button31Click();
    EXPECT_EQ(w->Edit32->text(), QStringLiteral("10"));
    EXPECT_EQ(w->Edit34->text(), QStringLiteral("3"));
    w->Edit33->setText("BETA NO GRUPO");
    Linha(w->DBGrid14, "CODIGO", 1);
    dialogos.answerYes().answerYes();
    w->BitBtn24Click();
    // Membership 2 is written although the grid had moved to membership 1: the panel keeps the key
    // it was opened with.
    EXPECT_EQ(Valor("SELECT COMPLEMENTO || '|' || CONTROLE || '|' || COD_EMPRE_AUD FROM AA0401_GRAUD_EMPRE WHERE CODIGO = 2"),
              QStringLiteral("BETA NO GRUPO|3|10"));
    EXPECT_EQ(Valor("SELECT COMPLEMENTO FROM AA0401_GRAUD_EMPRE WHERE CODIGO = 1"), QStringLiteral("A"));
    EXPECT_EQ(Coluna(w->DBGrid14, "NOME"), (QStringList{"ALFA NO NOVO CADASTRO", ""}));

    w->CheckBox1->setChecked(false);
    Linha(w->DBGrid14, "CODIGO", 1);
    w->Button32Click();
    dialogos.answerYes().answerNo();
    w->BitBtn24Click();
    EXPECT_EQ(Conta("AA0401_GRAUD_EMPRE"), QStringLiteral("2"));
    // The second answer was No, so both memberships remain. With the box off the names come from
    // the register that knows both companies.
    EXPECT_EQ(Coluna(w->DBGrid14, "NOME"), (QStringList{"ALFA COMERCIO LTDA", "BETA ME"}));

    w->DBGrid14DblClick();
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("prosseguir daqui em diante"));
    w->BitBtn17Click();
    EXPECT_EQ(w->PageControlTab9->currentWidget(), w->TabSheet9_1);
    w->BitBtn18Click();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    // The window is back on its first page but not closed, so one pooled query is still in use. A
    // higher count would mean that a page left earlier had kept its own.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
}

// "<<<" takes the company picked on the audited-companies page into
// "CODIGO EMPRESA AUDITAR"; leaving the picker keeps the code already there.
TEST_F(Grupos, TheCompanyPickerFillsTheCompanyToAudit) {
    Tdmarquivosapl* anterior = dmarquivosapl;
    dmarquivosapl = &dm;
    TFrConsultaApl consulta;
    FrConsultaApl = &consulta;
    // The script captures this flag by reference, so changing it between the two clicks switches
    // the same script from confirming to leaving.
    bool confirma = true;
    QString titulo;
    consulta.MostraModal = [&] {
        titulo = consulta.Titulo(9)->text();
        fb::Query& q = *consulta.Grade(9)->dataSource()->DataSet();
        // The picker stands on BETA ME in both runs, so the way it is left is the difference
        // between them.
        EXPECT_TRUE(q.Locate("NOME", "BETA ME"));
        if (confirma)
            consulta.DuploClique(9);
        else
            consulta.Retorna(9)->click();
        return consulta.result();
    };
    Linha(w->DBGrid11, "CODIGO", 1);
    w->DBGrid11DblClick();
    // click() goes through the button's signal and does nothing on a disabled button, so the
    // connection is tested along with the handler.
    w->Button30->click();
    EXPECT_FALSE(w->GroupBox4->isHidden());
    w->Button34->click();
    EXPECT_EQ(titulo, "CADASTRO DE EMPRESAS AUDITORIA antigo");
    EXPECT_EQ(w->Edit32->text(), "10");
    confirma = false;
    w->Button34->click();
    EXPECT_EQ(w->Edit32->text(), "10");
    // consulta is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    FrConsultaApl = nullptr;
    dmarquivosapl = anterior;
}

}  // namespace
