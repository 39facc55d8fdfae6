// The preserved-variable register on a tool database made by the test: the
// groups' operations with their confirmation and guard, the items page, Esc,
// the item chosen with the contents of its group, and "Button5".

#include "JanelasAbertas.h"

#include "fb/Query.h"
#include "common/CadastroPagina.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "tools/structure/tooldb/TFrCadastros.h"
#include "tools/structure/tooldb/TdmdbPranchelo.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pranchelo;

namespace {

struct Registro : pranchelotest::JanelasAbertas {
    Registro() {
        w = FrCadastros;
        p = w->TabSheet1_1;
    }
    // The groups' rows as CODIGO=DESCRICAO ("NULL" for a null one), read by
    // a connection of the test's own.
    QStringList Grupos() {
        auto db = pranchelotest::Conecta(CaminhoFerramenta());
        fb::Query q(*db);
        q.setSql("SELECT CODIGO, COALESCE(DESCRICAO, 'NULL') FROM A_01VARIAVEIS_GR ORDER BY CODIGO");
        q.Open();
        QStringList g;
        for (; !q.Eof(); q.Next()) g << q.Fields(0).AsString() + "=" + q.Fields(1).AsString();
        return g;
    }
    void Grupo(int codigo, const char* descricao) {
        dmdbPranchelo->EnviaComando(QString("INSERT INTO A_01VARIAVEIS_GR VALUES (%1, '%2')").arg(codigo).arg(descricao));
    }
    void VaiParaGrupo(int codigo) {
        fb::Query* q = p->Dados();
        ASSERT_TRUE(q->Locate("CODIGO", codigo)) << codigo;
    }
    TFrCadastros* w = nullptr;
    registros::CadastroPagina* p = nullptr;
};

TEST(PreservedRegister, GroupsAreAddedAlteredViewedAndDeletedAfterTheQuestion) {
    Registro r;
    r.w->AbreGruposVariaveis("");
    EXPECT_EQ(r.w->PageControlTab1->ActivePage(), r.p);
    EXPECT_TRUE(r.p->Painel->isHidden());
    EXPECT_EQ(r.p->BotaoAdiciona->text(), "Novo");

    // Add: an empty description is NULL, an apostrophe is kept whole.
    for (const char* descricao : {"", "D'AVILA"}) {
        r.p->BotaoAdiciona->click();
        EXPECT_FALSE(r.p->Painel->isHidden());
        EXPECT_EQ(r.p->BotaoOk->text(), "ADICIONA");
        r.p->Edits[0]->setText(descricao);
        r.dialogos.answerYes();
        r.p->BotaoOk->click();
    }
    EXPECT_EQ(r.dialogos.questions(), (QStringList{"você está propondo uma ADICIONA. Confirma esta operação?",
                                                    "você está propondo uma ADICIONA. Confirma esta operação?"}));
    EXPECT_EQ(r.Grupos(), (QStringList{"1=NULL", "2=D'AVILA"}));
    EXPECT_TRUE(r.p->Painel->isHidden());

    // Alter the row shown in the box, even when the grid moved meanwhile.
    r.VaiParaGrupo(1);
    r.p->BotaoAltera->click();
    EXPECT_EQ(r.p->EditChave->text(), "1");
    r.p->Edits[0]->setText("PRIMEIRO");
    r.VaiParaGrupo(2);
    r.dialogos.answerYes();
    r.p->BotaoOk->click();
    EXPECT_EQ(r.Grupos(), (QStringList{"1=PRIMEIRO", "2=D'AVILA"}));

    // View: read-only, no confirm button, "Volta" hides it.
    r.VaiParaGrupo(2);
    r.p->BotaoVer->click();
    EXPECT_EQ(r.p->Edits[0]->text(), "D'AVILA");
    EXPECT_TRUE(r.p->Edits[0]->isReadOnly());
    EXPECT_TRUE(r.p->BotaoOk->isHidden());
    EXPECT_EQ(r.p->BotaoDesiste->text(), "Volta");
    r.p->BotaoDesiste->click();
    EXPECT_TRUE(r.p->Painel->isHidden());

    // Delete, answered No first.
    r.VaiParaGrupo(2);
    r.p->BotaoExclui->click();
    r.dialogos.answerNo();
    r.p->BotaoOk->click();
    EXPECT_EQ(r.Grupos().size(), 2);
    r.VaiParaGrupo(2);
    r.p->BotaoExclui->click();
    r.dialogos.answerYes();
    r.p->BotaoOk->click();
    EXPECT_EQ(r.Grupos(), QStringList{"1=PRIMEIRO"});
    EXPECT_TRUE(r.erros.isEmpty());
}

TEST(PreservedRegister, AGroupWithItemsIsNotDeletedAndEscClosesOrReturns) {
    Registro r;
    r.Grupo(1, "COM ITENS");
    r.Grupo(2, "VAZIO");
    dmdbPranchelo->EnviaComando("INSERT INTO A_02VARIAVEIS_ITENS VALUES (1, 1, 'I', 'VAR_001', 'x')");
    r.w->AbreGruposVariaveis("");
    r.VaiParaGrupo(2);
    r.p->BotaoVer->click();
    const QString antes = r.p->Edits[0]->text();
    r.VaiParaGrupo(1);
    r.p->BotaoExclui->click();
    EXPECT_EQ(r.dialogos.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
    // The box stays as the view left it.
    EXPECT_EQ(r.p->Op, 4);
    EXPECT_EQ(r.p->Edits[0]->text(), antes);
    EXPECT_EQ(r.Grupos().size(), 2);

    // The items page, and back with Esc; Esc on the groups page cancels.
    r.w->show();
    QApplication::processEvents();
    r.w->AbreItensVariaveis("");
    EXPECT_EQ(r.w->PageControlTab1->ActivePage(), r.w->TabSheet41_2);
    QTest::keyClick(r.w, Qt::Key_Escape);
    EXPECT_EQ(r.w->PageControlTab1->ActivePage(), r.p);
    EXPECT_EQ(r.w->DBGrid2->dataSource(), nullptr);
    QTest::keyClick(r.w, Qt::Key_Escape);
    EXPECT_EQ(r.w->result(), QDialog::Rejected);
    EXPECT_FALSE(r.w->isVisible());
}

// The guard is asked again when the deletion is confirmed: a group that
// gained an item while the box was open is kept, with the same refusal.
TEST(PreservedRegister, AGroupThatGainedAnItemBeforeTheConfirmIsNotDeleted) {
    Registro r;
    r.Grupo(1, "PRIMEIRO");
    r.Grupo(2, "SEGUNDO");
    r.w->AbreGruposVariaveis("");
    r.VaiParaGrupo(2);
    r.p->BotaoExclui->click();
    ASSERT_EQ(r.p->Op, 3);
    EXPECT_TRUE(r.dialogos.messages().isEmpty());
    dmdbPranchelo->EnviaComando("INSERT INTO A_02VARIAVEIS_ITENS VALUES (1, 2, 'I', 'VAR_001', 'x')");
    r.dialogos.answerYes();
    r.p->BotaoOk->click();
    EXPECT_EQ(r.dialogos.messages(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(r.Grupos(), (QStringList{"1=PRIMEIRO", "2=SEGUNDO"}));
    EXPECT_TRUE(r.erros.isEmpty());
}

TEST(PreservedRegister, TheChosenItemCarriesItsGroupsContentsInKeyOrder) {
    Registro r;
    r.Grupo(3, "SALVA 3");
    r.Grupo(4, "OUTRO");
    // 21 variables as the workbench saves them, keys out of insertion order.
    for (int i = 1; i <= 21; ++i)
        dmdbPranchelo->EnviaComando(QString("INSERT INTO A_02VARIAVEIS_ITENS VALUES (%1, 3, 'VAR', 'VAR_%2', 'valor %3')")
                                        .arg(100 - i)
                                        .arg(22 - i, 3, 10, QChar('0'))
                                        .arg(22 - i));
    dmdbPranchelo->EnviaComando("INSERT INTO A_02VARIAVEIS_ITENS VALUES (200, 4, 'X', 'VAR_001', 'de outro')");

    r.w->MostraModal = [&] {
        r.VaiParaGrupo(3);
        r.p->Grade->doubleClicked(r.p->Grade->model()->index(0, 0));
        fb::Query* itens = r.w->DBGrid2->DataSet();
        EXPECT_EQ(itens->RecordCount(), 21);
        itens->First();
        itens->Next();
        itens->Next();
        r.w->DBGrid2->doubleClicked(r.w->DBGrid2->model()->index(2, 0));
        return r.w->result();
    };
    const TCadPreservaVarItens item = r.w->SelecionaItemVariaveis();
    ASSERT_TRUE(item.Valido());
    // Keys 79..99 (written from 99 down): the third in key order is 81; the
    // contents follow the keys, key 79 holding "valor 1" and 99 "valor 21".
    EXPECT_EQ(item.CODIGO, 81);
    EXPECT_EQ(item.COD_GR, 3);
    EXPECT_EQ(item.CONTEUDO_VAR(1), "valor 1");
    EXPECT_EQ(item.CONTEUDO_VAR(3), "valor 3");
    EXPECT_EQ(item.CONTEUDO_VAR(21), "valor 21");
    EXPECT_EQ(item.CONTEUDO_VAR(22), "0");
    EXPECT_EQ(item.CONTEUDO_VAR(30), "0");
    EXPECT_EQ(item.Grupo.DESCRICAO, "SALVA 3");
    EXPECT_EQ(dmdbPranchelo->pool().Ocupados(), 0);

    // "Button5" shows that item; cancelled, nothing.
    FrCadastros->MostraModal = [&] {
        r.VaiParaGrupo(3);
        r.w->AbreItensVariaveis("");
        r.w->DBGrid2->doubleClicked(r.w->DBGrid2->model()->index(0, 0));
        return r.w->result();
    };
    r.dialogos.clear();
    FrInicial->Botao("Button5")->click();
    ASSERT_EQ(r.dialogos.messages().size(), 1);
    EXPECT_TRUE(r.dialogos.messages()[0].startsWith("CODIGO: 79\r\nCOD_GR: 3\r\n")) << r.dialogos.messages()[0];
    EXPECT_TRUE(r.dialogos.messages()[0].contains("DADOS DO GRUPO\r\nCODIGO: 3\r\nDESCRICAO: SALVA 3\r\n"));

    FrCadastros->MostraModal = [] { return int(QDialog::Rejected); };
    r.dialogos.clear();
    FrInicial->Botao("Button5")->click();
    EXPECT_TRUE(r.dialogos.shown().isEmpty());
}

TEST(PreservedRegister, OperationsWithoutARowAreRefused) {
    Registro r;
    r.w->AbreGruposVariaveis("");
    r.p->BotaoAdiciona->click();
    for (QPushButton* b : {r.p->BotaoAltera, r.p->BotaoExclui, r.p->BotaoVer}) b->click();
    EXPECT_EQ(r.dialogos.messages().size(), 3);
    for (const QString& m : r.dialogos.messages()) EXPECT_EQ(m, "tabela vazia ou nenhum registro selecionado");
    EXPECT_TRUE(r.p->Painel->isHidden());
    r.dialogos.clear();
    r.w->AbreItensVariaveis("");
    EXPECT_EQ(r.dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_EQ(r.w->PageControlTab1->ActivePage(), r.p);
}

}  // namespace
