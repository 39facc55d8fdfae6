// Tab 8 of the audit register window, pages 8_4 to 8_6: the products of a
// sub-subgroup, their taxation rows and their entry items.
//
// Fixture: group 1 / subgroup 2 / sub-subgroups 4 and 5. Products 7, 12 and
// 15 are in sub-subgroup 4 (12 with ALIQUOTA 12), product 20 in 5, product
// 30 in none. Taxation rows: 70 and 71 of product 7 (two validity periods),
// 120, 150, and 200 of product 20. Company MVA sub-item 2 exists, 99 does not.

#include "CadastrosAuditoriaTeste.h"

#include "common/JanelaSobDemanda.h"
#include "audit/TFrConsultas.h"
#include "mva/TFrConsultas4.h"
#include "fb/Query.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Gives each test the same small product tree and a window already taken down to the sub-subgroup
// list, with the cursor on 4. The tests then press buttons by name and compare whole tables as
// text, so a write to a row outside the list shows up as well.
class AtribuicoesGrupo : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // Emptied from the entry items up to the groups, so that no row is deleted while another
        // one still refers to it.
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_11_CADPRODTRIB", "AUD_11_CADPROD", "AUD_112PROD_SUBSUBGR",
                              "AUD_111PROD_SUBGR", "AUD_110PROD_GR"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'BEBIDAS')");
        Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (2, 1, 'REFRIGERANTES')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (4, 2, 'LATAS')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (5, 2, 'GARRAFAS')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (7, 'COLA', 4)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO, ALIQUOTA) VALUES (12, 'GUARANA', 4, 12)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (15, 'LIMAO', 4)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (20, 'AGUA', 5)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (30, 'SOLTO')");
        // Every taxation row starts with rate 4, so any row that was written stands out in
        // Tributacoes.
        for (const auto& [codigo, produto] : {std::pair{70, 7}, {71, 7}, {120, 12}, {150, 15}, {200, 20}})
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, ALIQUOTA) VALUES (%1, %2, 4)")
                    .arg(codigo)
                    .arg(produto));
        // Code 99 is removed to be certain that it is unknown, and 2 is made anew with known
        // contents.
        Sql("DELETE FROM AUD_103MVA_SUBITENS WHERE CODIGO IN (2, 99)");
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (2, 1, 'SUBITEM', 30)");
        // The levels are opened in the order a user takes: groups, then the subgroups of group 1,
        // then the sub-subgroups of subgroup 2. Each double click works on the current row of the
        // list that the step before it opened.
        janela->AbreGruposProd(QString());
        DuploClique(janela->DBGrid34);
        DuploClique(janela->DBGrid35);
        Linha(janela->DBGrid36, 4);
    }
    // One text per product with its fields joined by '|' and a NULL left empty, as in "30||||4".
    // Ordering by code fixes the positions: 7, 12, 15, 20, 30, so index 4 is product 30.
    QStringList Produtos() { return Linhas("SELECT CODIGO, ALIQUOTA, COD_MVA, RED_BC, COD_SUBGRUPO FROM AUD_11_CADPROD ORDER BY 1"); }
    QStringList Tributacoes() { return Linhas("SELECT CODIGO, ALIQUOTA, COD_MVA, RED_BC FROM AUD_11_CADPRODTRIB ORDER BY 1"); }
    QStringList Marcas() { return Linhas("SELECT CODIGO, NAO_ANTECIPAR FROM AUD_ENT001_ITENS ORDER BY 1"); }
    // Replaces the grid's selection with the rows of these codes; an empty list leaves nothing
    // selected. A code that is not found ends this helper only, not the calling test, though the
    // test is still marked as failed.
    static void Seleciona(ui::DBGrid* g, const QList<int>& codigos) {
        g->ClearSelectedRows();
        for (int c : codigos) {
            ASSERT_TRUE(g->DataSet()->Locate(QStringLiteral("CODIGO"), c)) << c;
            g->setCurrentRowSelected(true);
        }
    }
    void Opcao(int item) { janela->ComboBox1->setCurrentIndex(item); }
    // Joins the error texts for the failure output, so that a failed check shows what the window
    // reported.
    std::string Falhas() { return Erros().join(QStringLiteral(" | ")).toStdString(); }
    // Entry items 1000.. of products 7, 12 and 15 in turn, mark NULL.
    void Itens(int quantos) {
        Sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                           "VALUES (1000 + :I, 1, DECODE(MOD(:I, 3), 0, 7, 1, 12, 15), 70, 1); I = I + 1; END END")
                .arg(quantos));
        // An item of product 20, which is in the other sub-subgroup. It must never be listed or
        // marked, and its high code keeps it last in Marcas.
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
            "VALUES (9000, 1, 20, 200, 1)");
    }
};

// Runs the value buttons of page 8_4 through a table of cases, checking for each the question, the
// messages, the products written and that the taxation rows stay as they were.
TEST_F(AtribuicoesGrupo, TheProductsPageSetsTheValueByItsOption) {
    Clica("Button31");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_4"));
    EXPECT_EQ(janela->Label121_123[2]->text(), QStringLiteral("000004 - LATAS"));
    EXPECT_EQ(Grade(janela->DBGrid37, {"CODIGO"}), (QStringList{"7", "12", "15"}));
    const QString N;
    // Each case starts from the fixture's products.
    const struct {
        const char* caso;
        // Index set in ComboBox1: 0 no option, 1 the selected products, 2 all listed, 3 the listed
        // ones without a value, 4 their taxation rows.
        int opcao;
        const char* botao;
        const char* caixa;
        // Typed as a user would, with a decimal comma; Produtos gives it back in the same form. An
        // empty text is a value too and clears the field.
        const char* valor;
        // Codes selected in DBGrid37 before the click. With option 1 and no codes, the click must
        // be turned down without a question.
        QList<int> selecao;
        const char* pergunta;  // nullptr: none asked
        QStringList produtos;  // CODIGO|ALIQUOTA|COD_MVA|RED_BC of 7, 12, 15, 20
        // Empty for the cases that write: on this page a value given to products is not followed
        // by a message.
        QStringList mensagens;
    } casos[] = {
        {"rate to the selected", 1, "Button32", "Edit17", "17,5", {7, 15}, "atribui alíquota aos produtos 7, 15",
         {"7|17,5||", "12|12||", "15|17,5||", "20|||"}, {}},
        {"rate to all", 2, "Button32", "Edit17", "17,5", {}, "atribui alíquota a todos os produtos abaixo",
         {"7|17,5||", "12|17,5||", "15|17,5||", "20|||"}, {}},
        {"rate to those without", 3, "Button32", "Edit17", "17,5", {},
         "atribui alíquota a todos os produtos abaixo QUE NÃO TÊM alíquota atribuida",
         {"7|17,5||", "12|12||", "15|17,5||", "20|||"}, {}},
        {"empty rate to all clears it", 2, "Button32", "Edit17", "", {}, "atribui alíquota a todos os produtos abaixo",
         {"7|||", "12|||", "15|||", "20|||"}, {}},
        {"MVA code to all", 2, "Button33", "Edit18", "2", {}, "atribui codigo de MVA a todos os produtos abaixo",
         {"7||2|", "12|12|2|", "15||2|", "20|||"}, {}},
        {"reduction to the selected", 1, "Button34", "Edit19", "27,38", {12},
         "atribui percentual REDUÇÃO BC aos produtos 12", {"7|||", "12|12||27,38", "15|||", "20|||"}, {}},
        {"no option", 0, "Button32", "Edit17", "17", {}, nullptr, {"7|||", "12|12||", "15|||", "20|||"},
         {"selecione uma das opções de atribuição"}},
        {"selected without a selection", 1, "Button32", "Edit17", "17", {}, nullptr,
         {"7|||", "12|12||", "15|||", "20|||"},
         {"selecione uma ou mais linhas abaixo ({CTRL]+Clique para mais de uma linha"}},
        {"the taxation: MVA not built", 4, "Button33", "Edit18", "2", {}, nullptr, {"7|||", "12|12||", "15|||", "20|||"},
         {"rotina em elaboração"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, so each begins by clearing what the last one wrote;
        // product 12 then gets its rate of 12 back. With option 3 this is what tells the products
        // apart: 7 and 15 take 17,5 while 12 keeps 12.
        Sql("UPDATE AUD_11_CADPROD SET ALIQUOTA = NULL, COD_MVA = NULL, RED_BC = NULL");
        Sql("UPDATE AUD_11_CADPROD SET ALIQUOTA = 12 WHERE CODIGO = 12");
        // The rows were changed behind the window's back, so the list is opened again before
        // anything is selected in it.
        janela->AbreProdsSubSubGr(QString());
        dialogos.clear();
        Opcao(c.opcao);
        janela->findChild<QLineEdit*>(QLatin1String(c.caixa))->setText(QString::fromUtf8(c.valor));
        Seleciona(janela->DBGrid37, c.selecao);
        // An answer is queued only where a question is expected.
        if (c.pergunta) dialogos.answerYes();
        Clica(c.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        EXPECT_EQ(dialogos.questions(),
                  c.pergunta ? QStringList{QString::fromUtf8(c.pergunta) + QLatin1Char('?')} : QStringList());
        QStringList produtos;
        // Keeps the first four fields and drops COD_SUBGRUPO, so "7|17,5|||4" becomes "7|17,5||".
        for (const QString& l : Produtos()) produtos << l.section(QLatin1Char('|'), 0, 3);
        produtos.removeLast();  // product 30
        EXPECT_EQ(produtos, c.produtos);
        EXPECT_EQ(Mensagens(), c.mensagens);
        // The taxation rows are not reset between cases because none of these may touch them,
        // including option 4 with the MVA button.
        EXPECT_EQ(Tributacoes(), (QStringList{"70|4||", "71|4||", "120|4||", "150|4||", "200|4||"}));
    }
}

// The value is checked before the question, so a refused one leaves an error and no question. The
// cases cover a point in place of the comma, a text, a reduction just above 100, an unknown
// sub-item and a code that is not whole.
TEST_F(AtribuicoesGrupo, ValuesThatAreNoAmountOrNoSubitemAreRefusedBeforeAnyQuestion) {
    Clica("Button31");
    const QStringList antes = Produtos();
    const struct {
        const char *botao, *caixa, *valor, *recusa;
    } casos[] = {
        {"Button32", "Edit17", "17.5", "VALOR INVÁLIDO no campo alíquota"},
        {"Button32", "Edit17", "abc", "VALOR INVÁLIDO no campo alíquota"},
        {"Button34", "Edit19", "100,01", "VALOR INVÁLIDO no campo redução de BC"},
        {"Button33", "Edit18", "99", "código de MVA 99 não é subitem de MVA da empresa"},
        {"Button33", "Edit18", "2,5", "VALOR INVÁLIDO no campo codigo MVA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.botao) + " " + c.valor);
        // Both ways of writing are tried, to the selected and to all, since the check has to come
        // before either of them.
        for (int opcao : {1, 2}) {
            dialogos.clear();
            Opcao(opcao);
            // Product 7 is selected so that option 1 cannot be turned down for lack of a
            // selection, which would hide the refusal under test.
            Seleciona(janela->DBGrid37, {7});
            janela->findChild<QLineEdit*>(QLatin1String(c.caixa))->setText(QString::fromUtf8(c.valor));
            Clica(c.botao);
            // Stops the test unless there is exactly one error, because the next line reads the
            // first entry.
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].startsWith(QString::fromUtf8(c.recusa))) << Erros()[0].toStdString();
            EXPECT_TRUE(dialogos.questions().isEmpty());
        }
    }
    // Compared once after all the cases: a single write by any of them would show here.
    EXPECT_EQ(Produtos(), antes);
}

// Without a sub-subgroup there is nothing to open; without a product,
// nothing to take out.
TEST_F(AtribuicoesGrupo, EmptyListsAnswerThatNoRowIsSelected) {
    Clica("Button31");
    // Takes every product out of its sub-subgroup. This empties the list and also leaves no
    // product pointing at the rows deleted further down.
    Sql("UPDATE AUD_11_CADPROD SET COD_SUBGRUPO = NULL");
    janela->AbreProdsSubSubGr(QString());
    Clica("Button248");
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("nenhum registro selecionado")});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    Clica("BitBtn56");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_3"));
    Sql("DELETE FROM AUD_112PROD_SUBSUBGR");
    janela->AbreSubSubGruposProd(QString());
    // These three buttons open pages 8_4, 8_5 and 8_6. With no sub-subgroup to open, each one
    // answers with the error and the window stays on 8_3.
    for (const char* botao : {"Button31", "Button163", "Button168"}) {
        SCOPED_TRACE(botao);
        dialogos.clear();
        Clica(botao);
        EXPECT_EQ(Erros(), QStringList{QStringLiteral("nenhum registro selecionado")});
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_3"));
    }
}

// With option 4 the rate goes to the taxation rows and not to the products. Product 7 has two of
// them, 70 and 71, and both take 18; row 200 belongs to product 20, which is not listed, and keeps
// 4.
TEST_F(AtribuicoesGrupo, TheRateOfTheTaxationReachesEveryPeriodOfTheListedProductsOnly) {
    Clica("Button31");
    Opcao(4);
    janela->Edit17->setText(QStringLiteral("18"));
    dialogos.answerYes();
    Clica("Button32");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(dialogos.questions(),
              QStringList{QStringLiteral("atribui alíquota à tributação de todos os produtos abaixo (todas as vigências)?")});
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Operação Concluída")});
    EXPECT_EQ(Tributacoes(), (QStringList{"70|18||", "71|18||", "120|18||", "150|18||", "200|4||"}));
}

// Takes the picker through its three outcomes, no choice, a product that already has a group and
// one that has none, and then takes the joined product out again.
TEST_F(AtribuicoesGrupo, AProductJoinsOnlyFromNoGroupAndLeavesAfterTheQuestion) {
    Clica("Button31");
    TFrConsultas& consultas = FrConsultasJanela();
    int escolhido = 0;  // 0: the picker is left without a choice
    // Holds escolhido by reference, so setting it before a click decides what the picker does
    // during that click.
    consultas.MostraModal = [&] {
        if (!escolhido) {
            consultas.reject();
        } else {
            EXPECT_TRUE(consultas.Grade(TFrConsultas::Produto)->DataSet()->Locate(QStringLiteral("CODIGO"), escolhido));
            consultas.accept();
        }
        // Hands back the result that accept or reject has just set, as the real modal call would.
        return consultas.result();
    };
    const QStringList antes = Produtos();
    Clica("Button247");
    // Leaving the picker without a choice changes nothing and says nothing.
    EXPECT_EQ(Produtos(), antes);
    EXPECT_TRUE(Mensagens().isEmpty());

    // Already in a sub-subgroup (another one): its data, then the refusal.
    escolhido = 20;
    Clica("Button247");
    // The second message is read next, so the test stops here if there are not two.
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens()[1], QStringLiteral("o produto AGUA já está no grupo 5"));
    EXPECT_EQ(Produtos(), antes);

    // In no group: it joins without a question.
    dialogos.clear();
    escolhido = 30;
    Clica("Button247");
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // Index 4 is product 30, and the last field now holds sub-subgroup 4.
    EXPECT_EQ(Produtos().value(4), QStringLiteral("30||||4"));
    EXPECT_EQ(Grade(janela->DBGrid37, {"CODIGO"}), (QStringList{"7", "12", "15", "30"}));

    // Taken out after its question; No keeps it.
    for (bool sim : {false, true}) {
        dialogos.clear();
        Linha(janela->DBGrid37, 30);
        dialogos.answerQuestion(sim);
        Clica("Button248");
        EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("retira produto código 30 deste sub sub-grupo?")});
        EXPECT_EQ(Produtos().value(4), sim ? QStringLiteral("30||||") : QStringLiteral("30||||4"));
    }
    EXPECT_EQ(Grade(janela->DBGrid37, {"CODIGO"}), (QStringList{"7", "12", "15"}));
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    delete FrConsultas;
}

// Covers page 8_5, where the selection alone decides the reach: with rows selected only those are
// written, and with none every listed row is.
TEST_F(AtribuicoesGrupo, TheTaxationRowsTakeTheValueOnTheSelectedOrOnAllRows) {
    Clica("Button163");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_5"));
    // Rows 70, 71, 120 and 150. Row 200 belongs to product 20 and is not listed.
    EXPECT_EQ(Grade(janela->DBGrid78, {"CODIGO"}).size(), 4);
    // Selected rows: one statement over their codes.
    Seleciona(janela->DBGrid78, {71, 150});
    janela->Edit149->setText(QStringLiteral("7"));
    dialogos.answerYes();
    Clica("Button164");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    // The codes follow the list's order, which ties here: compared as a set.
    const QString inicio = QStringLiteral("ATRIBUI a alíquota de icms 7 aos ítens abaixo selecionados:\n ");
    ASSERT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(dialogos.questions()[0].startsWith(inicio)) << dialogos.questions()[0].toStdString();
    // Cuts the fixed opening and the closing question mark, which leaves the codes. They are
    // sorted as text, so "150" comes before "71".
    QStringList codigos = dialogos.questions()[0].mid(inicio.size()).chopped(1).split(QStringLiteral(", "));
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"150", "71"}));
    EXPECT_EQ(Tributacoes(), (QStringList{"70|4||", "71|7||", "120|4||", "150|7||", "200|4||"}));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Operação Concluída")});
    // Nothing selected: every listed row, never product 20's.
    dialogos.clear();
    janela->Edit150->setText(QStringLiteral("2"));
    dialogos.answerYes();
    Clica("Button165");
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("ATRIBUI o CODIGO de MVA 2 a TODOS os ítens abaixo?")});
    // Only the MVA code changes: rows 71 and 150 keep the rate of 7 from the step before.
    EXPECT_EQ(Tributacoes(), (QStringList{"70|4|2|", "71|7|2|", "120|4|2|", "150|7|2|", "200|4||"}));
    // No writes nothing and says nothing.
    dialogos.clear();
    janela->Edit151->setText(QStringLiteral("10"));
    dialogos.answerNo();
    Clica("Button167");
    EXPECT_EQ(Tributacoes(), (QStringList{"70|4|2|", "71|7|2|", "120|4|2|", "150|7|2|", "200|4||"}));
    EXPECT_TRUE(Mensagens().isEmpty());
}

// "Pega MVA" of pages 8_4 and 8_5: the company MVA picker's sub-item code
// goes into the MVA box; a pick left without a choice leaves the box.
TEST_F(AtribuicoesGrupo, PegaMvaPutsThePickedSubitemCodeInTheBox) {
    // Deleted from the item up to the validity period and inserted the other way round, which
    // gives sub-item 2, whose CODITEM is 1, a full line of parents.
    Sql("DELETE FROM AUD_103MVA_ITENS WHERE CODIGO = 1");
    Sql("DELETE FROM AUD_102MVA_SUBGR WHERE CODIGO = 1");
    Sql("DELETE FROM AUD_101MVA_GR WHERE CODIGO = 1");
    Sql("DELETE FROM AUD_100MVA_VIGENCIA WHERE CODIGO = 1");
    Sql("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, DATA_INICIO, DESCRICAO) VALUES (1, '2020-01-01', 'V')");
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'G')");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'S')");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (1, 1, 'I')");
    TFrConsultas4& mvas = JanelaSobDemanda(FrConsultas4);
    bool escolhe = false;
    // Reads escolhe at each click: first the picker is left without a choice, then sub-item 2 is
    // picked.
    mvas.MostraModal = [&] {
        if (!escolhe) return int(QDialog::Rejected);
        EXPECT_TRUE(mvas.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), 2));
        return int(QDialog::Accepted);
    };
    const struct {
        const char *pagina, *botao;
        // A pointer to member lets each case name the box its button fills; it is resolved against
        // the window inside the loop.
        QLineEdit* TFrCadastros::*caixa;
    } casos[] = {{"Button31", "Button35", &TFrCadastros::Edit18}, {"Button163", "Button166", &TFrCadastros::Edit150}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        // Each case starts again from the sub-subgroup list with the cursor on 4, because opening
        // a page works on that row.
        janela->AbreSubSubGruposProd(QString());
        Linha(janela->DBGrid36, 4);
        Clica(c.pagina);
        QLineEdit* caixa = janela.get()->*c.caixa;
        // 77 is not the code that will be picked, so a box left alone and a box that was filled
        // can be told apart.
        caixa->setText(QStringLiteral("77"));
        escolhe = false;
        Clica(c.botao);
        EXPECT_EQ(caixa->text(), QStringLiteral("77"));
        escolhe = true;
        Clica(c.botao);
        EXPECT_EQ(caixa->text(), QStringLiteral("2"));
        // Goes back to the sub-subgroup list with the button of the page that is open. Comparing
        // with a std::string compares the characters and not the two pointers.
        Clica(c.pagina == std::string("Button31") ? "BitBtn56" : "BitBtn142");
    }
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    delete FrConsultas4;
}

// Marking every listed item asks one question, while marking selected ones asks a second that
// shows the statement. Only Yes to both may write.
TEST_F(AtribuicoesGrupo, TheMarkGoesOnAllItemsInOneUnitOrOnTheSelectedAfterTheSecondQuestion) {
    Itens(40);
    Clica("Button168");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_6"));
    ASSERT_EQ(Grade(janela->DBGrid79, {"CODIGO"}).size(), 40);
    // No selection: all 40.
    dialogos.answerYes();
    Clica("Button173");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("Marca não antecipar para TODOS os ítens abaixo?")});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE NAO_ANTECIPAR = 'S'"), QStringList{"40"});
    // The item of product 20 still has no mark, so "all" meant all the listed items and not the
    // whole table.
    EXPECT_EQ(Marcas().last(), QStringLiteral("9000|"));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Operação Concluída")});

    // Three selected, No at the second question: nothing written, no message.
    dialogos.clear();
    Seleciona(janela->DBGrid79, {1000, 1001, 1002});
    const QStringList antes = Marcas();
    dialogos.answerYes().answerNo();
    Clica("Button174");
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("DESMarca não antecipar para os ítens abaixo selecionados:\n 1000, 1001, 1002?"));
    // The second question carries the SQL text, with the selected codes in its IN list.
    EXPECT_TRUE(dialogos.questions().value(1).contains(QStringLiteral("WHERE CODIGO IN( 1000, 1001, 1002 )")));
    EXPECT_EQ(Marcas(), antes);
    EXPECT_TRUE(Mensagens().isEmpty());

    // Yes at both: 'N' on those three, also where the mark was NULL.
    Sql("UPDATE AUD_ENT001_ITENS SET NAO_ANTECIPAR = NULL WHERE CODIGO = 1002");
    janela->AbreItensEntProdsSubSubGr(QString());
    dialogos.clear();
    Seleciona(janela->DBGrid79, {1000, 1001, 1002});
    dialogos.answerYes().answerYes();
    Clica("Button174");
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_ENT001_ITENS WHERE NAO_ANTECIPAR = 'N' ORDER BY 1"),
              (QStringList{"1000", "1001", "1002"}));
    // Of the 40 marked before, three now hold 'N', which leaves 37.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE NAO_ANTECIPAR = 'S'"), QStringList{"37"});
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Operação Concluída")});
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
}

// Selects more items than one block of keys holds. It first makes the last one fail, to show that
// nothing stays written, and then repeats the marking without the failure.
TEST_F(AtribuicoesGrupo, TwoThousandSelectedItemsAreMarkedTogetherOrNotAtAll) {
    Itens(2000);
    Clica("Button168");
    // Walks the query once and selects each row as it becomes current, instead of locating 2,000
    // codes one at a time. The old selection is cleared first.
    const auto selecionaTodos = [this] {
        ui::DBGrid* g = janela->DBGrid79;
        g->ClearSelectedRows();
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next()) g->setCurrentRowSelected(true);
    };
    selecionaTodos();
    // Makes sure that the selection really goes beyond one block; with fewer rows the test would
    // prove nothing about several blocks.
    ASSERT_EQ(janela->DBGrid79->SelectedRows().size(), 2000);
    // A failure made on the last key (above the first 1,500) undoes every block.
    Sql("CREATE EXCEPTION E_TESTE_MARCA 'recusado'");
    // The codes run from 1000 to 2999, so 2999 is the last item. The trigger fires on updates only
    // and lets all other rows through, so the failure comes after other rows have already been
    // written.
    Sql("CREATE TRIGGER T_TESTE_MARCA FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 2999) THEN EXCEPTION E_TESTE_MARCA; END");
    dialogos.answerYes().answerYes();
    Clica("Button173");
    ASSERT_EQ(Erros().size(), 1);
    // The error names the routine it was caught in, followed by the text of the failure.
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::MarcaItensSubSubGrAntecipar: ")));
    // No mark at all is left, neither 'S' nor 'N', so the rows written before the failure were
    // undone with the rest.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE NAO_ANTECIPAR IS NOT NULL"), QStringList{"0"});

    // With the trigger gone the same marking must succeed. The list is opened again and the
    // selection made anew, so the second run does not lean on what the failed one left behind.
    Sql("DROP TRIGGER T_TESTE_MARCA");
    janela->AbreItensEntProdsSubSubGr(QString());
    selecionaTodos();
    dialogos.clear();
    dialogos.answerYes().answerYes();
    Clica("Button173");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_ENT001_ITENS WHERE NAO_ANTECIPAR = 'S'"), QStringList{"2000"});
    // Even with 2,000 items marked, the item of the other sub-subgroup stays without a mark.
    EXPECT_EQ(Marcas().last(), QStringLiteral("9000|"));
}

}  // namespace
