// The requisitions window: the refusals and messages of the row operations,
// the states a row goes through, the choice of table by TIPO, the three ways
// of creating rows, the lists and their title clicks, the export, the keys
// and the main window's launcher.

#include "RequisicoesFixture.h"

#include "common/Rotinasgerais.h"
#include "app/TFrInicial.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Expected wherever a row is to be marked as without requisition while NUM_REQUIS already holds a
// value. A stored 0 counts as filled: entry rows 1 (70) and 3 (0) are both refused with this text,
// and so is exit row 1 (80) on the establishment page.
const QString kPreenchido = QStringLiteral(
    "campo NUM_REQUIS já preenchido. Para alterar, primeiro apague a requisição da linha selecionada através do botão "
    "[Apaga Requis.]");

// The rows LinhasBase writes.
const QStringList kEnt = {"1|1|1|70|S70", "2|2|1||", "3|3|1|0|", "4|4|1|90|"};
// Keys and exercises part ways here: exit row 3 belongs to exercise 5, while entry row 3 belongs
// to exercise 3. Exercises 3 and 4 therefore have an entry row and no exit row, and exercise 5 the
// reverse, which is why the list of exercises without rows shows 3, 4 and 5.
const QStringList kSai = {"1|1|1|80|", "2|2|1||", "3|5|1|85|X85"};

// kEnt or kSai with the row of that key replaced.
QStringList Com(QStringList linhas, int codigo, const char* nova) {
    // The list comes in by value, so the shared constants stay as they are. The bar after the key
    // keeps key 1 from matching a row 11. A key that is not in the list changes nothing and gives
    // no error, so a mistyped key shows up only as a failed comparison.
    for (QString& l : linhas)
        if (l.startsWith(QString::number(codigo) + QLatin1Char('|'))) l = QString::fromUtf8(nova);
    return linhas;
}

// CODIGO of a grid's current row (the grid's query changes at each load).
int Cod(ui::DBGrid* g) { return g->DataSet()->FieldByName("CODIGO").AsInteger(); }

// ============================================================ refusals

TEST_F(JanelaRequisicoes, EachRefusalShowsItsMessageAndWritesNothing) {
    // One row of the table: acao runs after the database and the recorders are reset, and
    // respostas are queued before it in the order in which the questions will come. ent and sai
    // hold both tables in full, so a write to the wrong table or to another row fails the case
    // too.
    struct Caso {
        const char* nome;
        std::function<void()> acao;
        std::vector<bool> respostas;
        QStringList mensagens;
        QStringList perguntas;
        QStringList ent, sai;
    };
    // Builds the action without running it. The row must be looked up inside the inner lambda,
    // because the loop writes the base rows after this table is built. The copied char pointers
    // stay valid since the callers pass string literals.
    auto numero = [this](const char* tipo, int codigo, const char* texto) {
        return [=, this] {
            fb::Query* q = LinhaTodas(tipo, codigo);
            if (QLatin1String(tipo) == QLatin1String("ENTRADAS")) janela->InsereNumRequisEnt(q, QString::fromUtf8(texto));
            else janela->InsereNumRequisSai(q, QString::fromUtf8(texto));
        };
    };
    // The password counterpart of numero, with the same late lookup of the row.
    auto senha = [this](const char* tipo, int codigo, const char* texto) {
        return [=, this] {
            fb::Query* q = LinhaTodas(tipo, codigo);
            if (QLatin1String(tipo) == QLatin1String("ENTRADAS")) janela->InsereSenhaRequisEnt(q, QString::fromUtf8(texto));
            else janela->InsereSenhaRequisSai(q, QString::fromUtf8(texto));
        };
    };
    // Used with row 1, which holds a number, and row 3, which holds 0, to show that both count as
    // filled.
    auto semRequisicao = [this](int codigo) {
        return [=, this] { janela->RegSemNumRequisEnt(LinhaTodas("ENTRADAS", codigo)); };
    };
    // LOTE is changed through the establishment page, so this action takes the whole path: company
    // 10, establishment 101, entry row 2, the edit and its button. A failed ASSERT_TRUE leaves
    // this lambda only; the loop still makes its checks for the case.
    auto lote = [this](const char* texto) {
        return [=, this] {
            AbreEstabelecimento(10, 101);
            ASSERT_TRUE(Vai(janela->DBGrid6, "CODIGO", 2));
            janela->Edit5->setText(QString::fromUtf8(texto));
            janela->Button68->click();
        };
    };
    // The tail shared by the messages for numbers and for LOTE. It starts with the closing
    // bracket, so "número de requisição [12a" plus this gives "[12a] inválido: ...".
    const QString numeroInvalido = QStringLiteral("] inválido: informe um número inteiro a partir de 0");
    // The order of the checks can be read from the cases. A duplicate is refused before the
    // overwrite question: row 4 already holds 90, yet typing " 90 " asks nothing and names row 4
    // itself. That message also shows the number trimmed, while the password " a'b" keeps its
    // leading blank. 2147483648 is one more than the largest INTEGER, 2147483647. Duplicates are
    // looked for within one table, so 70 is free among the exits.
    const std::vector<Caso> casos = {
        {"empty number", numero("ENTRADAS", 2, ""), {}, {"Número de requisição não está preenchido"}, {}, kEnt, kSai},
        {"blank number", numero("SAIDA", 2, "  "), {}, {"Número de requisição não está preenchido"}, {}, kEnt, kSai},
        {"number with a letter", numero("ENTRADAS", 2, "12a"), {}, {"número de requisição [12a" + numeroInvalido}, {}, kEnt, kSai},
        {"negative number", numero("SAIDA", 2, "-3"), {}, {"número de requisição [-3" + numeroInvalido}, {}, kEnt, kSai},
        {"number beyond an INTEGER", numero("ENTRADAS", 2, "2147483648"), {},
         {"número de requisição [2147483648" + numeroInvalido}, {}, kEnt, kSai},
        {"number held by another entry row", numero("ENTRADAS", 2, "70"), {},
         {"numero de requisição (70) já atribuido ao registro código 1"}, {}, kEnt, kSai},
        {"number the row holds itself", numero("ENTRADAS", 4, " 90 "), {},
         {"numero de requisição (90) já atribuido ao registro código 4"}, {}, kEnt, kSai},
        {"an entry's number among the exits is free", numero("SAIDA", 2, "70"), {}, {}, {}, kEnt, Com(kSai, 2, "2|2|1|70|")},
        {"overwrite answered Yes", numero("ENTRADAS", 1, "71"), {true}, {},
         {"numero de requisição já preenchido. Altera-o?"}, Com(kEnt, 1, "1|1|1|71|S70"), kSai},
        {"overwrite answered No", numero("ENTRADAS", 1, "71"), {false}, {},
         {"numero de requisição já preenchido. Altera-o?"}, kEnt, kSai},
        // 0 is searched for no duplicate (row 3 holds it) and asks nothing.
        {"0 stored at once", numero("ENTRADAS", 2, "0"), {}, {}, {}, Com(kEnt, 2, "2|2|1|0|"), kSai},
        {"password on a row without requisition", senha("ENTRADAS", 3, "P"), {},
         {"NUMERO DE REQUISIÇÃO IGUAL A 0:\n\nSignifica que não existe requisição para este contribuinte/ano"}, {}, kEnt, kSai},
        {"password on a row without number", senha("ENTRADAS", 2, "P"), {}, {"o numero da requisição está vazio"}, {}, kEnt, kSai},
        {"without requisition on a filled row", semRequisicao(1), {}, {kPreenchido}, {}, kEnt, kSai},
        {"without requisition on a row at 0", semRequisicao(3), {}, {kPreenchido}, {}, kEnt, kSai},
        {"empty password", senha("ENTRADAS", 4, ""), {}, {"SENHA de requisição está vazio."}, {}, kEnt, kSai},
        {"password of blanks", senha("ENTRADAS", 4, "   "), {}, {"SENHA de requisição está vazio."}, {}, kEnt, kSai},
        {"password with an apostrophe stored as typed", senha("SAIDA", 1, " a'b"), {}, {}, {}, kEnt, Com(kSai, 1, "1|1|1|80| a'b")},
        {"password held by another entry row", senha("ENTRADAS", 4, "S70"), {},
         {"SENHA de requisição (S70) já atribuido ao registro código 1"}, {}, kEnt, kSai},
        {"an exit's password among the entries is free", senha("ENTRADAS", 4, "X85"), {}, {}, {}, Com(kEnt, 4, "4|4|1|90|X85"), kSai},
        {"password over a password answered No", senha("SAIDA", 3, "Y"), {false}, {},
         {"SENHA de requisição já preenchido. Altera-o?"}, kEnt, kSai},
        {"empty LOTE", lote(""), {}, {"codigo de lote está vazio"}, {}, kEnt, kSai},
        {"LOTE without digits", lote("abc"), {}, {"codigo de lote [abc" + numeroInvalido}, {}, kEnt, kSai},
        {"LOTE typed", lote("7"), {}, {}, {}, Com(kEnt, 2, "2|2|7||"), kSai},
    };
    // Both tables and both recorders start afresh for each case, so the cases don't depend on
    // their order and a new one can go in anywhere.
    for (const Caso& c : casos) {
        LinhasBase();
        dialogos.clear();
        relatos.clear();
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        c.acao();
        EXPECT_EQ(dialogos.messages(), c.mensagens) << c.nome;
        EXPECT_EQ(dialogos.questions(), c.perguntas) << c.nome;
        // Catches a question that was expected but never asked: its queued answer would still be
        // waiting here.
        EXPECT_EQ(dialogos.pendingAnswers(), 0) << c.nome;
        // Calling front() is sound although the list is expected to be empty: the streamed part of
        // a gtest check is evaluated only when the check fails, and here that means there is at
        // least one report.
        EXPECT_TRUE(relatos.empty()) << c.nome << ": " << relatos.front().mensagem.toStdString();
        EXPECT_EQ(Ent(), c.ent) << c.nome;
        EXPECT_EQ(Sai(), c.sai) << c.nome;
    }
    // One query for each grid that shows a list (all requisitions and the
    // five of the establishment screen): the reloads gave theirs back.
    EXPECT_EQ(dm->pool().Ocupados(), 6);
}

// A statement that fails leaves the table as it was, the number included
// when clearing the password is what fails; the exit routines show their
// own text over the module's.
TEST_F(JanelaRequisicoes, AFailingStatementUndoesTheWholeOperation) {
    LinhasBase();
    Sql("CREATE EXCEPTION E_TESTE_REQ 'falha forçada'");
    // Fires only when a password goes from a value to NULL. Clearing the number leaves SENHA as it
    // is and passes, so the operation fails at its second statement, after the first has already
    // changed the row.
    Sql("CREATE TRIGGER T_TESTE_ENT FOR AA0396_ESTAB_REQ_ENT BEFORE UPDATE AS BEGIN "
        "IF (NEW.SENHA IS NULL AND OLD.SENHA IS NOT NULL) THEN EXCEPTION E_TESTE_REQ; END");
    // Refuses the single value 86, so that other updates of the exit table still work.
    Sql("CREATE TRIGGER T_TESTE_SAI FOR AA0397_ESTAB_REQ_SAI BEFORE UPDATE AS BEGIN "
        "IF (NEW.NUM_REQUIS = 86) THEN EXCEPTION E_TESTE_REQ; END");

    // Row 1 holds both 70 and S70, so there is a password to clear and the trigger is reached. A
    // row without a password would not set it off.
    EXPECT_THROW(janela->ApagaNumRequisEnt(LinhaTodas("ENTRADAS", 1)), std::exception);
    EXPECT_EQ(Ent(), kEnt) << "the number cleared first comes back";
    // The same failure is reported twice on its way up: first by the data module, with the lines
    // of the statement that failed, then by the window's routine, which puts its own name before
    // the module's text.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( TStringList* ): \n"));
    EXPECT_TRUE(relatos[0].mensagem.contains("falha forçada"));
    EXPECT_EQ(relatos[0].linhas, (QStringList{"UPDATE AA0396_ESTAB_REQ_ENT", "SET SENHA = NULL", "WHERE CODIGO = 1"}));
    EXPECT_TRUE(relatos[1].mensagem.startsWith("erro rotina TFrRequisicoes::ApagaNumRequisEnt:ERRO ROTINA"));

    relatos.clear();
    // Exit row 3 already holds 85, so the overwrite question comes first and needs a Yes. 86 is
    // held by no other exit row, so it passes the duplicate check and the failure comes from the
    // update itself.
    dialogos.answerYes();
    EXPECT_THROW(janela->InsereNumRequisSai(LinhaTodas("SAIDA", 3), "86"), std::exception);
    EXPECT_EQ(Sai(), kSai);
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_TRUE(relatos[1].mensagem.startsWith("erro rotina TFrRequisicoes::InsereNumRequisSai:"));

    // Through a button the failure ends in the error box; the list stays.
    relatos.clear();
    // Called for its effect alone: it leaves the list on row 1, the row Button17 then works on.
    // The clearing trigger is still in place, so the click fails as the direct call did, but here
    // the exception does not reach the test.
    LinhaTodas("ENTRADAS", 1);
    janela->Button17->click();
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_EQ(Ent(), kEnt);
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
}

// ========================================================== a row's states

TEST_F(JanelaRequisicoes, AnEntryRowGoesThroughEveryStateOnTheEstablishmentPage) {
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (1, 1, 1)");
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (2, 2, 1)");
    AbreEstabelecimento(10, 101);
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet7);
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabSheet8);
    EXPECT_EQ(Grade(janela->DBGrid5, {"CODIGO", "ANO"}), (QStringList{"1|2019", "2|2020"}));
    ASSERT_TRUE(Vai(janela->DBGrid6, "CODIGO", 1));
    // Performs one step on row 1 and compares the stored row, the questions and the messages. The
    // expected states build on one another, so the steps can't be reordered or dropped without
    // changing the ones that follow.
    auto passo = [&](const char* nome, QPushButton* botao, const char* texto, std::vector<bool> respostas,
                     const char* esperado, const QStringList& perguntas) {
        dialogos.clear();
        for (bool r : respostas) dialogos.answerQuestion(r);
        // The row has to be selected again at every step, because the number and password buttons
        // leave the list on the next row.
        ASSERT_TRUE(Vai(janela->DBGrid6, "CODIGO", 1)) << nome;
        // The text goes only into the edit that belongs to the button. For the clearing and
        // marking buttons the argument is ignored.
        if (botao == janela->Button59) janela->Edit4->setText(QString::fromUtf8(texto));
        if (botao == janela->Button60) janela->Edit6->setText(QString::fromUtf8(texto));
        botao->click();
        // Row 1 comes first by key. value(0) gives an empty string if the table has no rows, so
        // the check then fails instead of reading past the end.
        EXPECT_EQ(Ent().value(0), QString::fromUtf8(esperado)) << nome;
        EXPECT_EQ(dialogos.questions(), perguntas) << nome;
        EXPECT_TRUE(dialogos.messages().isEmpty()) << nome << ": " << dialogos.messages().join('|').toStdString();
    };
    passo("number", janela->Button59, "501", {}, "1|1|1|501|", {});
    // The list was loaded again and went on to the next row.
    EXPECT_EQ(Cod(janela->DBGrid6), 2);
    EXPECT_TRUE(janela->Edit4->text().isEmpty());
    EXPECT_EQ(Grade(janela->DBGrid6, {"CODIGO", "NUM_REQUIS"}), (QStringList{"1|501", "2|"}));
    passo("password", janela->Button60, "pw1", {}, "1|1|1|501|pw1", {});
    EXPECT_EQ(Cod(janela->DBGrid6), 2);
    // The question quotes the password and the key of the row, so it also shows that the current
    // row is the one about to be changed.
    passo("password cleared", janela->Button61, "", {true}, "1|1|1|501|", {"apaga SENHA pw1 do registro 1?"});
    passo("requisition cleared, number only", janela->Button62, "", {}, "1|1|1||", {});
    passo("number again", janela->Button59, "502", {}, "1|1|1|502|", {});
    passo("password again", janela->Button60, "pw2", {}, "1|1|1|502|pw2", {});
    ASSERT_TRUE(Vai(janela->DBGrid6, "CODIGO", 1));
    // The result counts what was cleared. Row 1 holds 502 and pw2 here, which gives 2; the second
    // call below finds no password and gives 1, since the number is cleared even when it is
    // already empty.
    EXPECT_EQ(janela->ApagaNumRequisEnt(janela->DBGrid6->DataSet()), 2) << "number and password cleared";
    EXPECT_EQ(Ent().value(0), "1|1|1||");
    // The method was called without its button, so the list is loaded again by hand before the row
    // is used for the next call.
    janela->Recarrega(TFrRequisicoes::ListaEntEstab);
    ASSERT_TRUE(Vai(janela->DBGrid6, "CODIGO", 1));
    EXPECT_EQ(janela->ApagaNumRequisEnt(janela->DBGrid6->DataSet()), 1) << "nothing but the (empty) number to clear";
    passo("marked without requisition, No", janela->Button67, "", {false}, "1|1|1||", {"Não houve notas no período?"});
    // Being without requisition is stored as 0, which is different from an empty number. It is
    // accepted here because the steps before left NUM_REQUIS empty.
    passo("marked without requisition", janela->Button67, "", {true}, "1|1|1|0|", {"Não houve notas no período?"});
    EXPECT_EQ(Ent().value(1), "2|2|1||") << "the other row untouched";
}

// On this sub-page clearing a requisition asks first, whereas the entry sub-page clears a row that
// has only a number without a question. The buttons also keep the current row instead of moving
// on; only Enter in the edit moves to the next one.
TEST_F(JanelaRequisicoes, TheExitSubPageAsksBeforeClearingAndBeforeLookingAtTheNumber) {
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA) VALUES (1, 1, 1, 80, 'X')");
    // A password without a number: the number is empty, so the row can be marked as without
    // requisition, and the password shows whether marking clears it.
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, SENHA) VALUES (2, 2, 1, 'Y')");
    AbreEstabelecimento(10, 101);
    struct Caso {
        const char* nome;
        QPushButton* botao;
        int linha;
        bool resposta;
        QString pergunta;
        QStringList mensagens;
        QStringList sai;
    };
    // These cases run one after another on the same two rows, with no reset in between, and each
    // expected table is the state the next case starts from. The last one, for instance, already
    // finds row 2 at 0 because the case before it put it there.
    const std::vector<Caso> casos = {
        {"clear answered No", janela->Button6, 1, false, "apaga requição 80 do registro 1?", {}, {"1|1|1|80|X", "2|2|1||Y"}},
        // The question comes before the number is looked at.
        {"without requisition on a filled row", janela->Button7, 1, true, "Não houve notas no período?", {kPreenchido},
         {"1|1|1|80|X", "2|2|1||Y"}},
        {"without requisition answered No", janela->Button7, 2, false, "Não houve notas no período?", {},
         {"1|1|1|80|X", "2|2|1||Y"}},
        // ... and it clears the password the row holds.
        {"without requisition", janela->Button7, 2, true, "Não houve notas no período?", {}, {"1|1|1|80|X", "2|2|1|0|"}},
        {"clear", janela->Button6, 1, true, "apaga requição 80 do registro 1?", {}, {"1|1|1||", "2|2|1|0|"}},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        dialogos.answerQuestion(c.resposta);
        // Moves to the row of the case before the click; the check after the click then shows that
        // the button left the list on it.
        ASSERT_TRUE(Vai(janela->DBGrid7, "CODIGO", c.linha)) << c.nome;
        c.botao->click();
        EXPECT_EQ(dialogos.questions(), QStringList{c.pergunta}) << c.nome;
        EXPECT_EQ(dialogos.messages(), c.mensagens) << c.nome;
        EXPECT_EQ(Sai(), c.sai) << c.nome;
        EXPECT_EQ(Cod(janela->DBGrid7), c.linha) << c.nome << ": the row kept";
    }

    // "insere" stays on the row; Enter in its edit goes on to the next.
    Sql("UPDATE AA0397_ESTAB_REQ_SAI SET NUM_REQUIS = NULL, SENHA = NULL");
    // The rows were changed by a direct statement, so the list must be loaded again to show them
    // empty before a number is typed.
    janela->Recarrega(TFrRequisicoes::ListaSaiEstab);
    dialogos.clear();
    ASSERT_TRUE(Vai(janela->DBGrid7, "CODIGO", 1));
    janela->Edit2->setText("301");
    janela->Button5->click();
    EXPECT_EQ(Cod(janela->DBGrid7), 1);
    EXPECT_TRUE(janela->Edit2->text().isEmpty());
    // 301 was just stored in row 1 and the row is still current, so this second number meets a
    // filled field. That is why a Yes is queued and the overwrite question is expected.
    janela->Edit2->setText("302");
    dialogos.answerYes();
    QTest::keyClick(janela->Edit2, Qt::Key_Return);
    EXPECT_EQ(Sai(), (QStringList{"1|1|1|302|", "2|2|1||"}));
    EXPECT_EQ(Cod(janela->DBGrid7), 2);
    EXPECT_EQ(dialogos.questions(), QStringList{"numero de requisição já preenchido. Altera-o?"});
}

// ========================================================= by TIPO

TEST_F(JanelaRequisicoes, TheAllRequisitionsPageChoosesTheTableByTipo) {
    LinhasBase();
    janela->BitBtn2->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
    struct Caso {
        const char* tipo;
        int codigo;
        std::function<void()> acao;
        QStringList ent, sai;
    };
    // The same buttons are pressed for both kinds of row, and the TIPO of the current row alone
    // decides which table changes. The answers are queued inside the actions because the loop
    // clears the dialogs just before running them. Clearing exit row 3 empties both 85 and X85
    // without a question.
    const std::vector<Caso> casos = {
        {"ENTRADAS", 2, [&] { janela->Edit10->setText("600"); janela->Button20->click(); },
         Com(kEnt, 2, "2|2|1|600|"), kSai},
        {"SAIDA", 2, [&] { janela->Edit10->setText("600"); janela->Button20->click(); }, kEnt, Com(kSai, 2, "2|2|1|600|")},
        {"ENTRADAS", 4, [&] { janela->Edit7->setText("Q"); janela->Button21->click(); }, Com(kEnt, 4, "4|4|1|90|Q"), kSai},
        {"SAIDA", 1, [&] { janela->Edit7->setText("Q"); janela->Button21->click(); }, kEnt, Com(kSai, 1, "1|1|1|80|Q")},
        {"ENTRADAS", 2, [&] { dialogos.answerYes(); janela->Button19->click(); }, Com(kEnt, 2, "2|2|1|0|"), kSai},
        {"SAIDA", 3, [&] { janela->Button17->click(); }, kEnt, Com(kSai, 3, "3|5|1||")},
        {"ENTRADAS", 1, [&] { dialogos.answerYes(); janela->BitBtn9->click(); }, Com(kEnt, 1, "1|1|1|70|"), kSai},
    };
    for (const Caso& c : casos) {
        LinhasBase();
        dialogos.clear();
        janela->Recarrega(TFrRequisicoes::ListaTodas);
        fb::Query* q = janela->DBGrid1->DataSet();
        // Both tables number their rows from 1, so CODIGO alone is ambiguous in this joint list:
        // key 2 exists once as ENTRADAS and once as SAIDA. The key needs both fields.
        ASSERT_TRUE(q->Locate("TIPO;CODIGO", QVariantList{QString::fromUtf8(c.tipo), c.codigo}));
        const int linha = q->RecNo();
        c.acao();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.tipo << c.codigo << dialogos.messages().join('|').toStdString();
        EXPECT_EQ(Ent(), c.ent) << c.tipo << " " << c.codigo;
        EXPECT_EQ(Sai(), c.sai) << c.tipo << " " << c.codigo;
        // The data set is asked of the grid again because the action has reloaded the list; q
        // belongs to the load before it and must not be used from here on.
        EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), linha) << c.tipo << " " << c.codigo << ": reloaded on the same row";
        EXPECT_TRUE(janela->Edit10->text().isEmpty() && janela->Edit7->text().isEmpty());
    }

    // Enter in the number edit writes, keeps the focus there and goes on.
    LinhasBase();
    janela->Recarrega(TFrRequisicoes::ListaTodas);
    fb::Query* q = janela->DBGrid1->DataSet();
    // This is the second of seven rows, so there is a next row to go to. The button above stays on
    // its row, while Enter moves on by one.
    ASSERT_TRUE(q->Locate("TIPO;CODIGO", QVariantList{QStringLiteral("ENTRADAS"), 2}));
    const int linha = q->RecNo();
    janela->Edit10->setText("601");
    QTest::keyClick(janela->Edit10, Qt::Key_Return);
    EXPECT_EQ(Ent(), Com(kEnt, 2, "2|2|1|601|"));
    EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), linha + 1);

    // With no row the TIPO is empty: the password actions refuse it, the
    // number actions take the exit table and find no row.
    Sql("DELETE FROM AA0396_ESTAB_REQ_ENT");
    Sql("DELETE FROM AA0397_ESTAB_REQ_SAI");
    janela->Recarrega(TFrRequisicoes::ListaTodas);
    dialogos.clear();
    janela->Edit7->setText("Q");
    janela->Button21->click();
    janela->BitBtn9->click();
    EXPECT_EQ(Erros(), (QStringList{"TIPO [] DESCONHECIDO", "TIPO [] DESCONHECIDO"}));
    // A refused action leaves the typed text in the edit, unlike a successful one, which empties
    // it.
    EXPECT_EQ(janela->Edit7->text(), "Q");
}

// ========================================================== creation

TEST_F(JanelaRequisicoes, CreationFromTheListOfExercisesWithoutRows) {
    // Exercise 1 has both rows, 2 only its entry row, 3 to 5 none.
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (1, 1, 1)");
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE) VALUES (2, 2, 1)");
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE) VALUES (1, 1, 1)");
    // Puts the next keys at known values: the entry table continues at 11 and the exit table at
    // 21. The two sequences are independent, which lets the keys below show which row was made in
    // which order.
    Sql("SET GENERATOR GEN_AA0396_ESTAB_REQ_ENT TO 10");
    Sql("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 20");
    janela->BitBtn4->click();
    EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet3);
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO"}), (QStringList{"2", "3", "4", "5"}));

    // A failure at exercise 4's exit row undoes the rows made before it.
    Sql("CREATE EXCEPTION E_TESTE_REQ 'falha forçada'");
    // The list is worked through as 2, 3, 4, 5, so by the time exercise 4 fails, the exit row of 2
    // and both rows of 3 have been made. The unchanged tables show that all of this is one
    // transaction.
    Sql("CREATE TRIGGER T_TESTE_REQ FOR AA0397_ESTAB_REQ_SAI BEFORE INSERT AS BEGIN "
        "IF (NEW.CODPERIODO = 4) THEN EXCEPTION E_TESTE_REQ; END");
    janela->Button3->click();
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_EQ(Ent(), (QStringList{"1|1|1||", "2|2|1||"}));
    EXPECT_EQ(Sai(), QStringList{"1|1|1||"});
    Sql("DROP TRIGGER T_TESTE_REQ");
    // Firebird generators stand outside transactions: the keys drawn by the failed run are not
    // given back when its rows are undone. Without setting them again, the keys of the second run
    // would not start at 11 and 21.
    Sql("SET GENERATOR GEN_AA0396_ESTAB_REQ_ENT TO 10");
    Sql("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 20");

    // Exercise 2 gets its exit row only; keys in the list's order.
    dialogos.clear();
    janela->Button3->click();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_EQ(Ent(), (QStringList{"1|1|1||", "2|2|1||", "11|3|1||", "12|4|1||", "13|5|1||"}));
    // Key 21 goes to exercise 2, whose only missing row was the exit one. From there the two
    // tables run side by side: exercise 3 gets 11 and 21 + 1 = 22, exercise 5 gets 13 and 24.
    EXPECT_EQ(Sai(), (QStringList{"1|1|1||", "21|2|1||", "22|3|1||", "23|4|1||", "24|5|1||"}));
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO"}), QStringList{}) << "the list loaded again";
    janela->Button3->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro a criar"});
}

// Recreation and plain creation differ in what they do with blank rows: the first makes them
// again, the second leaves them alone. Both go over all five exercises and report their counts per
// table.
TEST_F(JanelaRequisicoes, CreationAndRecreationForEveryAuditedCompany) {
    // Kept by the recreation: a number, a password. Blank ones (another LOTE,
    // a note) are made again with LOTE 1 and new keys.
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (1, 1, 3, 70)");
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, OBS) VALUES (2, 2, 7, 'nota')");
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, SENHA) VALUES (1, 1, 1, 'S')");
    Sql("SET GENERATOR GEN_AA0396_ESTAB_REQ_ENT TO 10");
    Sql("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 20");

    // A failure in the middle of the recreation changes nothing.
    Sql("CREATE EXCEPTION E_TESTE_REQ 'falha forçada'");
    // Exercise 4 belongs to the second company, so the failure comes after the first company's
    // rows have been made again. The old row 2 with LOTE 7 must be back afterwards.
    Sql("CREATE TRIGGER T_TESTE_REQ FOR AA0397_ESTAB_REQ_SAI BEFORE INSERT AS BEGIN "
        "IF (NEW.CODPERIODO = 4) THEN EXCEPTION E_TESTE_REQ; END");
    janela->BitBtn17->click();
    EXPECT_EQ(Erros().size(), 1);
    EXPECT_EQ(Ent(), (QStringList{"1|1|3|70|", "2|2|7||"}));
    EXPECT_EQ(Sai(), QStringList{"1|1|1||S"});
    Sql("DROP TRIGGER T_TESTE_REQ");
    // Needed after the failed run for the same reason as in the test before: the keys it drew stay
    // used.
    Sql("SET GENERATOR GEN_AA0396_ESTAB_REQ_ENT TO 10");
    Sql("SET GENERATOR GEN_AA0397_ESTAB_REQ_SAI TO 20");

    dialogos.clear();
    janela->BitBtn17->click();
    // Companies by key, establishments by name, exercises by start: ALFA
    // FILIAL (3), ALFA MATRIZ (1, 2), BETA UNICA (4, 5).
    EXPECT_EQ(Ent(), (QStringList{"1|1|3|70|", "11|3|1||", "12|2|1||", "13|4|1||", "14|5|1||"}));
    // Exit row 1 has no number but keeps its key because it holds a password; either value is
    // enough to save a row. In the counts, ent1 and sai1 stand for the 1 row kept and ent2 and
    // sai2 for the 4 made, together the 5 exercises.
    EXPECT_EQ(Sai(), (QStringList{"1|1|1||S", "21|3|1||", "22|2|1||", "23|4|1||", "24|5|1||"}));
    EXPECT_EQ(dialogos.messages(),
              (QStringList{"ent0=0 ent1=1 ent2=4\nsai0=0 sai1=1 sai2=4", "5 registros de requisições criadas"}));

    dialogos.clear();
    // Plain creation right after the recreation finds both rows of every exercise: the counts turn
    // to 5 found and 0 made, and the table keeps its 5 rows.
    janela->BitBtn16->click();
    EXPECT_EQ(dialogos.messages(),
              (QStringList{"ent0=0 ent1=5 ent2=0\nsai0=0 sai1=5 sai2=0", "5 registros de requisições criadas"}));
    EXPECT_EQ(Ent().size(), 5);
}

// ============================================================== lists

TEST_F(JanelaRequisicoes, EachPageShowsItsListWithItsWidthLimit) {
    LinhasBase();
    struct Caso {
        const char* nome;
        std::function<void()> abre;
        ui::DBGrid* grade;
        QWidget* pagina;
        int largura;
        QStringList linhas;  // CODIGO of every row
    };
    // The cases are a walk through the window and depend on their order: the establishments open
    // from the company selected before them, and the cases with an empty action look at another
    // grid that the previous step filled. Entry row 3 is not in the list without number since its
    // 0 counts as one, but it is in the list without password.
    const std::vector<Caso> casos = {
        {"all requisitions", [&] { janela->BitBtn2->click(); }, janela->DBGrid1, janela->TabSheet2, 250,
         {"1", "2", "1", "2", "3", "4", "3"}},
        {"exercises without rows", [&] { janela->BitBtn4->click(); }, janela->DBGrid2, janela->TabSheet3, 250,
         {"3", "4", "5"}},
        {"companies", [&] { janela->BitBtn8->click(); }, janela->DBGrid3, janela->TabSheet5, 200, {"10", "20"}},
        {"establishments", [&] { Vai(janela->DBGrid3, "CODIGO", 10); janela->DBGrid3DblClick(); }, janela->DBGrid4,
         janela->TabSheet6, 250, {"102", "101"}},
        {"exercises of the establishment", [&] { Vai(janela->DBGrid4, "CODIGO", 101); janela->DBGrid4DblClick(); },
         janela->DBGrid5, janela->TabSheet8, 250, {"1", "2"}},
        {"entries of the establishment", [] {}, janela->DBGrid6, janela->TabSheet8, 250, {"1", "2"}},
        {"exits of the establishment", [] {}, janela->DBGrid7, janela->TabSheet8, 250, {"1", "2"}},
        {"entries without number", [&] { janela->Button13->click(); }, janela->DBGrid9, janela->TabSheet18, 200, {"2"}},
        {"exits without number", [] {}, janela->DBGrid10, janela->TabSheet18, 200, {"2"}},
        {"entries without password", [&] { janela->Button14->click(); }, janela->DBGrid11, janela->TabSheet21, 200,
         {"3", "2", "4"}},
        {"exits without password", [] {}, janela->DBGrid12, janela->TabSheet21, 200, {"1", "2"}},
        {"all exercises", [&] { janela->BitBtn10->click(); }, janela->DBGrid13, janela->TabSheet23, 400,
         {"1", "2", "3", "4", "5"}},
        {"examination", [&] { janela->Button11->click(); }, janela->DBGrid8, janela->TabSheet12, 250,
         {"1", "2", "1", "2", "3", "4", "3"}},
    };
    for (const Caso& c : casos) {
        c.abre();
        // The page shown: every page control on the way up shows it.
        for (QWidget* w = c.pagina; w && w != janela.get(); w = w->parentWidget())
            if (auto* p = qobject_cast<ui::PageControl*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (p->indexOf(w) >= 0) EXPECT_EQ(p->ActivePage(), w) << c.nome;
        EXPECT_EQ(Grade(c.grade, {"CODIGO"}), c.linhas) << c.nome;
        // The widest column must be exactly at the limit. That proves two things at once: no
        // column goes beyond it, and at least one reaches it.
        int maior = 0;
        for (int i = 0; i < c.grade->ColumnCount(); ++i) maior = std::max(maior, c.grade->Column(i).Width());
        EXPECT_EQ(maior, c.largura) << c.nome << ": the widest column cut to the limit";
    }
    EXPECT_TRUE(dialogos.messages().isEmpty());
    // Step 2 and step 3 need a current row.
    janela->BitBtn8->click();
    // Company 20 stays in the list with no establishments, so step 2 opens normally but shows an
    // empty list. Step 3 then has no current row to start from.
    Sql("DELETE FROM AUD_02_ESTAB WHERE CODEMPRESA = 20");
    ASSERT_TRUE(Vai(janela->DBGrid3, "CODIGO", 20));
    janela->DBGrid3DblClick();
    EXPECT_EQ(Grade(janela->DBGrid4, {"CODIGO"}), QStringList{});
    // Step 3 from an empty list of establishments is refused as step 2 is,
    // through the grid's double click into the error box.
    dialogos.clear();
    // The grid is empty, so an invalid index stands in for the click. Emitting the signal goes
    // through the window's own connection, where the error ends in the error box; calling the
    // method directly, as done further down, lets the exception out.
    emit janela->DBGrid4->doubleClicked(QModelIndex());
    EXPECT_EQ(Erros(), QStringList{"nenhum registro selecionado"});
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet6) << "step 2 stays";
    janela->BitBtn12->click();
    janela->BitBtn6->click();
    Sql("DELETE FROM AUD_01_EMPRESA");
    janela->BitBtn8->click();
    // The flag records both that the call threw and that the text was the expected one, which
    // EXPECT_THROW alone would not check.
    bool recusado = false;
    try {
        janela->DBGrid3DblClick();
    } catch (const std::exception& e) {
        recusado = QString::fromUtf8(e.what()) == QStringLiteral("nenhum registro selecionado");
    }
    EXPECT_TRUE(recusado);
    EXPECT_EQ(janela->PageControl2->ActivePage(), janela->TabSheet5) << "step 1 stays";
}

// A title click changes the order at once and is remembered in OrdemTodas, but reopening the page
// shows the default order again. The remembered order comes back only with the next reload, after
// a row operation.
TEST_F(JanelaRequisicoes, ATitleClickReordersAndTheRememberedColumnWaitsForTheFirstReload) {
    LinhasBase();
    janela->BitBtn2->click();
    fb::Query* q = janela->DBGrid1->DataSet();
    // Row 3 and column 4 are arbitrary positions away from the start, so that a reload that went
    // back to the beginning would be noticed.
    q->setRecNo(3);
    janela->DBGrid1->setSelectedIndex(4);
    // The signal carries a column position, so the field name is turned into one here. It gives -1
    // when the grid has no such column.
    auto coluna = [&](const char* campo) {
        for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
            if (janela->DBGrid1->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    };
    emit janela->DBGrid1->titleClicked(coluna("NUM_REQUIS"));
    // NULLs first in ascending order.
    EXPECT_EQ(Grade(janela->DBGrid1, {"NUM_REQUIS"}), (QStringList{"", "", "0", "70", "80", "85", "90"}));
    EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), 3) << "the row number kept";
    EXPECT_EQ(janela->DBGrid1->SelectedIndex(), 4) << "the column kept";
    EXPECT_EQ(janela->OrdemTodas, "NUM_REQUIS");

    // Opened again: the default order; the first operation reloads in the
    // remembered one.
    janela->BitBtn3->click();
    janela->BitBtn2->click();
    const QStringList padrao = {"ENTRADAS|70", "ENTRADAS|", "SAIDA|80", "SAIDA|", "ENTRADAS|0", "ENTRADAS|90", "SAIDA|85"};
    EXPECT_EQ(Grade(janela->DBGrid1, {"TIPO", "NUM_REQUIS"}), padrao);
    // The page was opened again in between, so the pointer from before the reopening is replaced
    // by the grid's current data set.
    q = janela->DBGrid1->DataSet();
    ASSERT_TRUE(q->Locate("TIPO;CODIGO", QVariantList{QStringLiteral("SAIDA"), 2}));
    janela->Edit10->setText("81");
    janela->Button20->click();
    // Seven rows as before, now with one blank instead of two: 81 has taken its place between 80
    // and 85, which shows that the reload used the remembered order.
    EXPECT_EQ(Grade(janela->DBGrid1, {"NUM_REQUIS"}), (QStringList{"", "0", "70", "80", "81", "85", "90"}));

    // Companies keep the row number; the rows without password start over.
    janela->BitBtn8->click();
    janela->DBGrid3->DataSet()->setRecNo(2);
    emit janela->DBGrid3->titleClicked(0);
    EXPECT_EQ(janela->DBGrid3->DataSet()->RecNo(), 2);
    janela->Button14->click();
    // Row 3 of the three is set first, so landing on 1 after the click can only come from starting
    // over. The order also changes, from 3, 2, 4 to 2, 3, 4.
    janela->DBGrid11->DataSet()->setRecNo(3);
    emit janela->DBGrid11->titleClicked(0);
    EXPECT_EQ(janela->DBGrid11->DataSet()->RecNo(), 1);
    EXPECT_EQ(Grade(janela->DBGrid11, {"CODIGO"}), (QStringList{"2", "3", "4"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('|').toStdString();
}

// The lists of rows without number and without password: a row filled there
// leaves its list when it is loaded again, and the edit is emptied.
TEST_F(JanelaRequisicoes, ARowFilledOnTheListsOfMissingValuesLeavesThem) {
    struct Caso {
        const char* nome;
        QPushButton* abre;
        ui::DBGrid* grade;
        int codigo;
        QLineEdit* edit;
        const char* texto;
        QPushButton* botao;
        bool pergunta;
        QStringList ent, sai, restam;  // restam: CODIGO of the rows left in the list
    };
    // The "x" typed for the rows marked without requisition is never stored: the row gets 0 and
    // the edit is emptied all the same. Filling a password takes just that row out of its list: of
    // entries 3, 2 and 4 the first two remain, and of exits 1 and 2 the second.
    const std::vector<Caso> casos = {
        {"entry number", janela->Button13, janela->DBGrid9, 2, janela->Edit9, "500", janela->Button16, false,
         Com(kEnt, 2, "2|2|1|500|"), kSai, {}},
        {"entry without requisition", janela->Button13, janela->DBGrid9, 2, janela->Edit9, "x", janela->Button18, true,
         Com(kEnt, 2, "2|2|1|0|"), kSai, {}},
        {"exit number", janela->Button13, janela->DBGrid10, 2, janela->Edit11, "500", janela->Button22, false, kEnt,
         Com(kSai, 2, "2|2|1|500|"), {}},
        {"exit without requisition", janela->Button13, janela->DBGrid10, 2, janela->Edit11, "x", janela->Button23, true,
         kEnt, Com(kSai, 2, "2|2|1|0|"), {}},
        {"entry password", janela->Button14, janela->DBGrid11, 4, janela->Edit12, "PW", janela->Button24, false,
         Com(kEnt, 4, "4|4|1|90|PW"), kSai, {"3", "2"}},
        {"exit password", janela->Button14, janela->DBGrid12, 1, janela->Edit13, "PW", janela->Button25, false, kEnt,
         Com(kSai, 1, "1|1|1|80|PW"), {"2"}},
    };
    for (const Caso& c : casos) {
        LinhasBase();
        dialogos.clear();
        // The answer has to be queued after the clear and before the click, because the question
        // is asked while the click is being handled.
        if (c.pergunta) dialogos.answerYes();
        c.abre->click();
        ASSERT_TRUE(Vai(c.grade, "CODIGO", c.codigo)) << c.nome;
        c.edit->setText(QString::fromUtf8(c.texto));
        c.botao->click();
        EXPECT_TRUE(dialogos.messages().isEmpty()) << c.nome << ": " << dialogos.messages().join('|').toStdString();
        EXPECT_EQ(dialogos.pendingAnswers(), 0) << c.nome;
        EXPECT_EQ(Ent(), c.ent) << c.nome;
        EXPECT_EQ(Sai(), c.sai) << c.nome;
        EXPECT_EQ(Grade(c.grade, {"CODIGO"}), c.restam) << c.nome;
        EXPECT_TRUE(c.edit->text().isEmpty()) << c.nome;
    }

    // Enter in the password edit of all requisitions writes, keeps the focus
    // there and goes on to the next row.
    LinhasBase();
    fb::Query* q = LinhaTodas("ENTRADAS", 4);
    // Entry row 4 is the sixth of seven rows in the default order, so one more row follows for
    // Enter to move to.
    const int linha = q->RecNo();
    janela->show();
    janela->activateWindow();
    // Qt reports a focus widget only for an active window, so the window must really be shown and
    // active before the focus check below means anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    // The focus is put on the button first, so that finding it in the edit afterwards is the
    // result of Enter. keyClick sends the key straight to the edit and does not need the focus to
    // be there.
    janela->Button21->setFocus();
    janela->Edit7->setText("PX");
    QTest::keyClick(janela->Edit7, Qt::Key_Return);
    EXPECT_EQ(Ent(), Com(kEnt, 4, "4|4|1|90|PX"));
    EXPECT_EQ(janela->DBGrid1->DataSet()->RecNo(), linha + 1);
    EXPECT_TRUE(janela->Edit7->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela->Edit7) << "the focus taken back from the button";
    janela->hide();
}

// ============================================================= export

TEST_F(JanelaRequisicoes, TheExportMatchesTheFileWrittenByHand) {
    // The double quote in the password makes the export deal with its own quoting character, and
    // the exit row below adds a number of 0.
    Sql("INSERT INTO AA0396_ESTAB_REQ_ENT (CODIGO, CODPERIODO, LOTE, NUM_REQUIS, SENHA) VALUES (1, 1, 1, 70, 'a\"b')");
    Sql("INSERT INTO AA0397_ESTAB_REQ_SAI (CODIGO, CODPERIODO, LOTE, NUM_REQUIS) VALUES (1, 5, 1, 0)");
    janela->BitBtn2->click();
    const QString arquivo = programa->file("BrevantonRequisicoesTodas.csv");
    // Two dialogs are expected in this order: the choice of the file and then a question, answered
    // No.
    dialogos.answerSaveFile(arquivo).answerNo();
    janela->Button1->click();
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].defaultName, "BrevantonRequisicoesTodas.csv");
    EXPECT_TRUE(dialogos.shown()[0].folder.endsWith("ExportaEXCEL"));
    QFile obtido(arquivo), esperado(testsupport::fixturePath("req/BrevantonRequisicoesTodas.csv"));
    // Opened without the text flag, so the comparison is byte for byte and includes the line ends
    // and the encoding.
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(obtido.readAll(), esperado.readAll());

    // The exercises without rows export their list the same way.
    janela->BitBtn4->click();
    const QString outro = programa->file("naocriadas.csv");
    // Also drops the dialogs already shown, so that shown()[0] below is the save dialog of this
    // second export.
    dialogos.clear();
    dialogos.answerSaveFile(outro).answerNo();
    janela->Button2->click();
    EXPECT_EQ(dialogos.shown()[0].defaultName, "BrevantonRequisicoesNaoCriadas.csv");
    QFile f(outro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    EXPECT_TRUE(linhas.value(0).startsWith("CODIGO;CODESTAB;DATA_INICIO;"));
    // Exercise 1 has its entry row but no exit row, so it is still in this list and comes first.
    // The header has its names bare while the values are quoted; only the start of the line is
    // compared.
    EXPECT_TRUE(linhas.value(1).startsWith("\"1\";\"101\";\"01/01/2019\";"));
}

// ============================================================ window, keys

TEST_F(JanelaRequisicoes, StatusBarCaptionsEnterAndEsc) {
    EXPECT_EQ(janela->Painel0->width(), 200);
    EXPECT_EQ(janela->Painel0->text(), QString()) << "a local database names no server";
    EXPECT_EQ(janela->Painel1->text(), programa->file("APL.GDB"));
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    EXPECT_FALSE(janela->PageControl2->TabsVisible());
    EXPECT_TRUE(janela->PageControl3->TabsVisible());
    EXPECT_EQ(janela->Edit8->text(), "2020");
    EXPECT_EQ(janela->windowTitle(), Rotinasgerais::TextoVersao());

    // Enter on the sub-page of entries without number presses "insere".
    LinhasBase();
    janela->Button13->click();
    janela->Edit9->setText("777");
    QTest::keyClick(janela->Edit9, Qt::Key_Return);
    EXPECT_EQ(Ent(), Com(kEnt, 2, "2|2|1|777|"));
    EXPECT_TRUE(janela->Edit9->text().isEmpty());
    EXPECT_EQ(Grade(janela->DBGrid9, {"CODIGO"}), QStringList{}) << "the row left the list";
    // The sub-page shown decides which button Enter presses, so the exit sub-page is brought up
    // before the key is sent.
    janela->PageControl6->setActivePage(janela->TabSheet19);
    janela->Edit11->setText("778");
    // The key goes to the grid, not to the edit holding the text, and the number is still stored:
    // on these sub-pages Enter works from either.
    QTest::keyClick(janela->DBGrid10, Qt::Key_Return);
    EXPECT_EQ(Sai(), Com(kSai, 2, "2|2|1|778|"));
    // Elsewhere Enter presses nothing.
    janela->BitBtn2->click();
    janela->Edit10->setText("779");
    // On this page Enter acts from the number edit itself but not from the grid, so the text stays
    // typed and both earlier writes are left as they were.
    QTest::keyClick(janela->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(janela->Edit10->text(), "779");
    EXPECT_EQ(Ent(), Com(kEnt, 2, "2|2|1|777|"));

    // Esc closes the window from an edit and from a grid.
    for (QWidget* foco : std::initializer_list<QWidget*>{janela->Edit10, janela->DBGrid1}) {
        // Shown again on each round because Esc has just closed it; otherwise the second check
        // would pass on a window that was already hidden.
        janela->show();
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_FALSE(janela->isVisible()) << foco->objectName().toStdString();
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('|').toStdString();
}

TEST_F(JanelaRequisicoes, TheMainWindowButtonOpensTheWindowOnItsStartPage) {
    TFrInicial w;
    QPushButton* lancador = nullptr;
    // The button is found by its caption, so changing that text makes the assertion below fail
    // rather than press another button.
    for (QPushButton* b : w.TabSheet8_7->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Requisições de XMLs e Doctos Origens")) lancador = b;
    ASSERT_NE(lancador, nullptr);
    ASSERT_TRUE(lancador->isEnabled());
    // The launcher opens the window this global points to, so it is lent the fixture's window. It
    // must be set back to null before the fixture destroys that window, and for that reason no
    // ASSERT, which would leave the test early, stands in between.
    FrRequisicoes = janela.get();
    // Leaves the window on another page first, so that finding the start page at the end shows
    // that opening it went back there.
    janela->BitBtn2->click();
    QString aberta;
    QWidget* pagina = nullptr;
    // The click below returns only when the modal window closes, so something has to act from
    // within its event loop. The timer ticks every 5 ms, does nothing until a modal window is up,
    // then notes its name and page and closes it.
    QTimer fechador;
    fechador.setInterval(5);
    QObject::connect(&fechador, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        aberta = m->objectName();
        // Read while the window is still open, so it is the page the user would see first and not
        // one set on closing.
        pagina = janela->PageControl1->ActivePage();
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    });
    fechador.start();
    lancador->click();
    fechador.stop();
    FrRequisicoes = nullptr;
    EXPECT_EQ(aberta, "FrRequisicoes");
    EXPECT_EQ(pagina, janela->TabSheet1);
}

}  // namespace
