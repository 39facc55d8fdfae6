/*
 * Drives the query composer through its own buttons and pages, from the choice of tables to the
 * finished SQL text. The windows are nested: the register's Execute runs a test's body in place of
 * its modal loop, and a click on BbCriarConsulta there runs a second body in place of the
 * composer's, which may in turn open the association window. Each body must therefore be set in
 * MostraModal before the click that opens its window. The last test uses the association window
 * alone, without the register.
 */
#include "PrancheloFixture.h"

#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/TFrProjConsultas.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace pranchelo;

namespace {

// A project whose database holds PEDIDOS.DB (NUMERO, CODCLI) and
// CLIENTES.DB (CODIGO, NOME), and a second database with OUTRA.DB; the
// composer is opened by the register's "Criar".
class Compositor : public ::testing::Test {
protected:
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        w = std::make_unique<TFrProjetosSistemas>();
        k = w->FrProjConsultas;
        a = k->FrProjAssoc;
        // The project is filled in while Execute is running, just before the test's body, and the
        // register is then closed as cancelled.
        w->MostraModal = [this] {
            projeto();
            dentro();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        // k and a point into w and are not deleted here; after this reset neither may be used.
        w.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    void executa(std::function<void()> f) {
        // The body runs inside Execute, before this method returns, so a test may capture its
        // locals by reference.
        dentro = std::move(f);
        w->Execute();
    }
    static void novo(desktop::Table& t, const char* coluna, const char* valor) {
        t.Append();
        t.FieldByName(coluna).setAsString(valor);
        t.Post();
    }
    void projeto() {
        // Keeps a second Execute in the same test from adding the project twice.
        if (!w->c->tbproj.IsEmpty()) return;
        novo(w->c->tbproj, "Nome", "Vendas");
        novo(w->c->tbbdados, "Nome", "Principal");
        novo(w->c->tbtabs, "NomeTabela", "PEDIDOS.DB");
        novo(w->c->tbcpos, "NomeCampo", "NUMERO");
        novo(w->c->tbcpos, "NomeCampo", "CODCLI");
        novo(w->c->tbtabs, "NomeTabela", "CLIENTES.DB");
        novo(w->c->tbcpos, "NomeCampo", "CODIGO");
        novo(w->c->tbcpos, "NomeCampo", "NOME");
        // Differs from the first table only in case and has no fields; it is there for the
        // duplicate check when tables are chosen.
        novo(w->c->tbtabs, "NomeTabela", "pedidos.db");
        // From here on the second database is the current row, so it owns OUTRA.DB. It also stays
        // current at the end, which is why the tests call First() to work on "Principal".
        novo(w->c->tbbdados, "Nome", "Outro");
        novo(w->c->tbtabs, "NomeTabela", "OUTRA.DB");
        novo(w->c->tbcpos, "NomeCampo", "X");
    }
    void escolheTabela(const char* nome) {
        // A failed ASSERT leaves only this helper, not the test that called it; the name in the
        // message tells which choice was missing.
        ASSERT_TRUE(k->tbtabs.Locate("NomeTabela", nome)) << nome;
        k->DBGrid2DblClick();
    }
    static void seleciona(QListWidget* l, const QString& texto) {
        // value(0) gives a null pointer when nothing matches, so a missing entry fails in the
        // assertion below instead of reading past an empty list.
        QListWidgetItem* i = l->findItems(texto, Qt::MatchExactly).value(0);
        ASSERT_NE(i, nullptr) << texto.toStdString();
        l->setCurrentItem(i);
        i->setSelected(true);
    }
    static QStringList itens(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // The association window's answer: the kind and the conditions
    // (left field, operator, right field, button).
    struct Condicao {
        const char *esquerdo, *operador, *direito;
        // A pointer to member, so a condition can name its button without having the window; it is
        // applied to a when the answer runs.
        QPushButton* TFrProjAssoc::*botao;
    };
    void associa(const char* esquerda, const char* direita, int tipo, std::vector<Condicao> condicoes) {
        // The conditions are copied into the answer, which runs only at the BbAssocia click below.
        // tipo is the button's id in the group: the tests get an inner join from 0, a left one
        // from 1 and a right one from 2.
        a->MostraModal = [this, tipo, condicoes] {
            a->RadioGroup1->button(tipo)->setChecked(true);
            for (const Condicao& c : condicoes) {
                seleciona(a->ListBox1, c.esquerdo);
                seleciona(a->ListBox2, c.direito);
                a->ComboBox1->setCurrentText(c.operador);
                (a->*c.botao)->click();
            }
            return int(QDialog::Accepted);
        };
        seleciona(k->LbEsquerda, esquerda);
        seleciona(k->LbDireita, direita);
        k->BbAssocia->click();
    }

    pranchelotest::Ambiente ambiente;
    std::unique_ptr<TFrProjetosSistemas> w;
    TFrProjConsultas* k = nullptr;
    TFrProjAssoc* a = nullptr;
    std::function<void()> dentro;
};

TEST_F(Compositor, TheExampleGivesItsLinesAndCriarStoresThem) {
    // Only the first table stands in FROM; CLIENTES.DB comes in through its join. The last field
    // has no comma, and the empty last entry makes the text end in a line break.
    const QStringList esperadas{"SELECT",
                                "    PEDIDOS.NUMERO,",
                                "    CLIENTES.NOME",
                                "FROM \"PEDIDOS.DB\" PEDIDOS",
                                "LEFT OUTER JOIN CLIENTES.DB ON",
                                "( PEDIDOS.CODCLI = CLIENTES.CODIGO ) ",
                                ""};
    executa([&] {
        w->c->tbbdados.First();
        k->MostraModal = [&] {
            EXPECT_EQ(k->LbProjeto->text(), "Vendas");
            EXPECT_EQ(k->PageControl1->ActivePage(), k->TabSheet1);
            escolheTabela("PEDIDOS.DB");
            escolheTabela("CLIENTES.DB");
            escolheTabela("pedidos.db");  // the same name but for case
            EXPECT_EQ(itens(k->LbTab), (QStringList{"PEDIDOS.DB", "CLIENTES.DB"}));
            k->PageControl1->setActivePage(k->TabSheet2);
            EXPECT_EQ(itens(k->LbDireita), itens(k->LbTab));
            // The first condition has no connective, even after "OR".
            associa("PEDIDOS.DB", "CLIENTES.DB", 1, {{"CODCLI", "=", "CODIGO", &TFrProjAssoc::SpeedButton2}});
            // CLIENTES.DB has been used on the right, so it leaves that list and only PEDIDOS.DB
            // can still be joined there.
            EXPECT_EQ(itens(k->LbDireita), QStringList{"PEDIDOS.DB"}) << "joined once as the right-hand table";
            EXPECT_EQ(itens(k->LbAssociacoes), QStringList{"\"LEFT OUTER JOIN CLIENTES.DB ON\", \"( PEDIDOS.CODCLI = CLIENTES.CODIGO ) \""});
            ambiente.dialogos.clear();
            k->PageControl1->setActivePage(k->TabSheet3);
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"sslecionar campos tabelas selecionadas"});
            EXPECT_EQ(itens(k->LbDisponiveis),
                      (QStringList{"PEDIDOS.NUMERO", "PEDIDOS.CODCLI", "CLIENTES.CODIGO", "CLIENTES.NOME"}));
            for (const char* c : {"PEDIDOS.NUMERO", "CLIENTES.NOME"}) {
                seleciona(k->LbDisponiveis, c);
                k->BitBtn3->click();
            }
            k->PageControl1->setActivePage(k->TabSheet10);
            EXPECT_EQ(k->MemoResultado->toPlainText(), esperadas.join('\n'));
            k->BitBtn1->click();
            // The result is the one the BitBtn1 click set, so a refused confirmation would come
            // back as such and no query would be stored.
            return k->result();
        };
        w->BbCriarConsulta->click();
        ASSERT_TRUE(w->c->tbcons.Editing()) << "a new query row, left in edit";
        w->c->tbcons.Post();
        EXPECT_EQ(w->c->tbcons.RecordCount(), 1);
        // The same lines as in the memo, but stored with "\r\n" between them where the memo gives
        // "\n".
        EXPECT_EQ(w->c->tbcons.FieldByName("SQL").AsString(), esperadas.join("\r\n"));
    });
}

TEST_F(Compositor, RefusalsAndWhatTheListsKeepBetweenOpenings) {
    executa([&] {
        w->c->tbbdados.First();
        k->MostraModal = [&] {
            // Nothing chosen: no text can be made, and confirming is refused.
            ambiente.dialogos.clear();
            // Opening the result page gives the first of the two messages and the confirmation
            // gives the second; the window must stay unaccepted after both.
            k->PageControl1->setActivePage(k->TabSheet10);
            k->BitBtn1->click();
            EXPECT_EQ(ambiente.dialogos.messages(), (QStringList{"Antes, selecione as tabelas da consulta",
                                                                "Antes, selecione as tabelas da consulta"}));
            EXPECT_NE(k->result(), int(QDialog::Accepted));
            k->PageControl1->setActivePage(k->TabSheet1);
            escolheTabela("PEDIDOS.DB");
            escolheTabela("CLIENTES.DB");
            k->PageControl1->setActivePage(k->TabSheet2);
            ambiente.dialogos.clear();
            k->LbEsquerda->setCurrentItem(nullptr);
            k->BbAssocia->click();
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"Selecione tabelas"});
            // AND and OR need a field on each side.
            a->MostraModal = [&] {
                ambiente.dialogos.clear();
                a->ListBox1->setCurrentItem(nullptr);
                a->SpeedButton1->click();
                EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"Selecione um campo de cada tabela"});
                EXPECT_EQ(a->ListBox3->count(), 0);
                // Accepted with a kind but no condition: the join is still listed, with an empty
                // line where its conditions would be.
                a->RadioGroup1->button(0)->setChecked(true);
                return int(QDialog::Accepted);
            };
            seleciona(k->LbEsquerda, "CLIENTES.DB");
            seleciona(k->LbDireita, "PEDIDOS.DB");
            k->BbAssocia->click();
            // Then two conditions: the second begins with its connective.
            associa("PEDIDOS.DB", "CLIENTES.DB", 2,
                    {{"NUMERO", ">=", "CODIGO", &TFrProjAssoc::SpeedButton2}, {"CODCLI", "Is Null", "NOME", &TFrProjAssoc::SpeedButton2}});
            k->PageControl2->setActivePage(k->TabSheet5);
            // Two lines come from the first join and three from the second. NUMERO >= CODIGO opens
            // the second join without a connective, and the condition after it starts with " OR ",
            // although both were added with the same button.
            EXPECT_EQ(k->MemoAssociacoes->toPlainText(),
                      QStringList({"INNER JOIN PEDIDOS.DB ON", "", "RIGHT OUTER JOIN CLIENTES.DB ON",
                                   "( PEDIDOS.NUMERO >= CLIENTES.CODIGO ) ", " OR ( PEDIDOS.CODCLI Is Null CLIENTES.NOME ) ",
                                   ""})
                          .join('\n'));
            k->PageControl1->setActivePage(k->TabSheet3);
            ambiente.dialogos.clear();
            k->LbDisponiveis->clearSelection();
            k->BitBtn3->click();
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"selecione o campo no meu lado esquerdo"});
            k->PageControl3->setActivePage(k->TabSheet7);
            // With no field chosen, FROM follows SELECT directly, and the joins made above do not
            // appear in this memo.
            EXPECT_EQ(k->MemoSelect->toPlainText(), "SELECT\nFROM \"PEDIDOS.DB\" PEDIDOS") << "no field chosen";
            return int(QDialog::Rejected);
        };
        w->BbCriarConsulta->click();
        EXPECT_FALSE(w->c->tbcons.Editing()) << "cancelled: nothing stored";

        // Opened again on the other database: the lists of the first time, and
        // a chosen table of another database is not listed.
        w->c->tbbdados.Last();
        k->MostraModal = [&] {
            // Cancelling dropped the query but not the lists: both tables and both associations
            // are still there at the second opening.
            EXPECT_EQ(itens(k->LbTab), (QStringList{"PEDIDOS.DB", "CLIENTES.DB"}));
            EXPECT_EQ(k->LbAssociacoes->count(), 2);
            ambiente.dialogos.clear();
            k->tbbdados.Last();
            escolheTabela("OUTRA.DB");
            k->PageControl1->setActivePage(k->TabSheet3);
            // The composer now stands on the other database, so each of the two kept tables gets
            // its own message and is passed over. OUTRA.DB, chosen just now, is found and gives
            // the only field offered.
            EXPECT_EQ(ambiente.dialogos.messages(),
                      (QStringList{"sslecionar campos tabelas selecionadas",
                                   QString::fromUtf8("registro PEDIDOS.DB não localizado na tabela de tabelas"),
                                   QString::fromUtf8("registro CLIENTES.DB não localizado na tabela de tabelas")}));
            EXPECT_EQ(itens(k->LbDisponiveis), QStringList{"OUTRA.X"});
            return int(QDialog::Rejected);
        };
        w->BbCriarConsulta->click();
    });
}

TEST(CompositorAssociacao, ATableNotInTheRegisterIsNamed) {
    pranchelotest::Ambiente ambiente;
    IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
    GaranteRegistroProjetos();
    {
        // The inner block destroys the window before the settings and the alias are taken away.
        TFrProjAssoc a;
        int mostrada = 0;
        // Counts the showings. An unknown table must be refused before the window comes up, so the
        // count stays at 0 and tbtab1 is left closed.
        a.MostraModal = [&] { return ++mostrada; };
        EXPECT_FALSE(a.Execute("NADA.DB", "OUTRA.DB"));
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("tabela NADA.DB não localizada")});
        EXPECT_EQ(mostrada, 0);
        EXPECT_FALSE(a.tbtab1.Active());
        EXPECT_EQ(a.TextoAssociacao(), "\"\", ") << "no join and no condition yet";
    }
    delete IniArquivos;
    IniArquivos = nullptr;
    desktop::Aliases::Remove(kAliasPranchelo);
}

}  // namespace
