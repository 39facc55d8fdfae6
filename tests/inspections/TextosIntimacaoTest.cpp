// The text pages of the printouts: the proposed intimation text worked out
// by hand, the fixed texts of the terms proposed again over an edit, and
// the saved intimation texts written, listed and taken back.

#include "IntimacaoJanela.h"

#include "records/TInfOrgao.h"
#include "ui/CaixaEditavel.h"

#include <QPlainTextEdit>

namespace {

// Calls the text builder directly, with no window or database. The cases pin the punctuation as it
// stands: the deadline is put in as ", no prazo de 5 dias," with no blank after its last comma, so
// "apresentar" follows at once.
TEST(TextoIntimacao, TheProposalJoinsReasonDeadlineOfficeAndPeriodAsWritten) {
    const QString inicio = "Em razão de fiscalização de rotina, fica o contribuinte acima identificado INTIMADO para";
    const QString fim = ", como também atender à determinação abaixo relacionada";
    struct Caso {
        const char* nome;
        const char* quant;
        const char* unidade;
        const char* periodo;
        QString esperado;
    } const casos[] = {
        {"completo", "5", "dias", "2019 a 2020",
         inicio + ", no prazo de 5 dias,apresentar a documentação abaixo na INSPETORIA X relativa ao período 2019 a 2020" +
             fim},
        {"sem período", "5", "dias", "", inicio + ", no prazo de 5 dias,apresentar a documentação abaixo na INSPETORIA X" + fim},
        {"período de brancos", "5", "dias", "  ",
         inicio + ", no prazo de 5 dias,apresentar a documentação abaixo na INSPETORIA X relativa ao período   " + fim},
        {"sem prazo", "", " ", "2019",
         inicio + " apresentar a documentação abaixo na INSPETORIA X relativa ao período 2019" + fim},
        {"só a quantidade", "48", "", "", inicio + ", no prazo de 48 ,apresentar a documentação abaixo na INSPETORIA X" + fim},
    };
    // The odd inputs show where the builder decides. Quantity "" with unit " " drops the whole
    // deadline and leaves one blank before "apresentar", while quantity "48" with no unit keeps it
    // as "48 ,". An empty period drops its clause, but a period of two blanks counts as given, so
    // three blanks stand after "período": the separator and the two typed.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(aaintima::TextoIntimacao("fiscalização de rotina", QString::fromUtf8(c.quant),
                                           QString::fromUtf8(c.unidade), "INSPETORIA X", QString::fromUtf8(c.periodo)),
                  c.esperado);
    }
}

// Runs the form on notice 3 with its items open. The office name comes from the global OrgaoAtual,
// so the fixture swaps in a known one for the length of a test.
class TextosIntimacao : public IntimacaoJanela {
protected:
    // The base class goes first because the steps below work on what it prepares. The office is
    // saved before it is overwritten, and the notice exists before its items are opened.
    void SetUp() override {
        IntimacaoJanela::SetUp();
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.REPART_INTIMA = "INSPETORIA X";
        // These values are the ones quoted by the proposal expected in the "intimação" case below:
        // reason, 5, dias, and the period 2019 a 2020.
        Intimacao(3, "DESCRICAO, PRAZO_QUANT, PRAZO_UNIDADE, PERIODO", "'fiscalização de rotina', '5', 'dias', '2019 a 2020'");
        AbreItens(3);
    }
    // OrgaoAtual outlives the test, so it is put back. Without this "INSPETORIA X", or the office
    // set inside a test, would reach the tests that run next.
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        IntimacaoJanela::TearDown();
    }
    // Sorting by CODIGO gives the rows in the order their keys were drawn, so a list built up save
    // by save can be compared with the result as a whole.
    QStringList Salvos() {
        return Linhas("SELECT * FROM AA_INTIMA_CAD30_TEXTOS ORDER BY CODIGO", "CODIGO TIPO DESCRICAO TEXTO CONTROLE");
    }
    // Holds the whole record and not just REPART_INTIMA, so whatever else a test changes in it is
    // restored too.
    TInfOrgao orgaoAnterior;
};

// The five pages follow one pattern, so the table names their buttons, page and memo by pointers
// to members and a single loop drives them. The first text is composed from the notice; the other
// four are constants with nothing of the notice in them.
TEST_F(TextosIntimacao, EachPrintButtonProposesItsTextOnItsPageAgainOverAnEdit) {
    struct Caso {
        const char* nome;
        void (TFrAaIntima::*botao)();
        void (TFrAaIntima::*volta)();
        QWidget* TFrAaIntima::*pagina;
        QPlainTextEdit* TFrAaIntima::*memo;
        QString texto;
    } const casos[] = {
        {"intimação", &TFrAaIntima::Button8Click, &TFrAaIntima::BitBtn15Click, &TFrAaIntima::TabSheet1_5,
         &TFrAaIntima::Memo1,
         "Em razão de fiscalização de rotina, fica o contribuinte acima identificado INTIMADO para, no prazo de 5 "
         "dias,apresentar a documentação abaixo na INSPETORIA X relativa ao período 2019 a 2020, como também atender à "
         "determinação abaixo relacionada"},
        {"arrecadação", &TFrAaIntima::Button19Click, &TFrAaIntima::BitBtn17Click, &TFrAaIntima::TabSheet1_6,
         &TFrAaIntima::Memo2,
         "Nesta data/hora recebemos do contribuinte acima identificado, os arquivos magnéticos e documentos abaixo "
         "relacionados"},
        {"devolução", &TFrAaIntima::Button9Click, &TFrAaIntima::BitBtn19Click, &TFrAaIntima::TabSheet1_7,
         &TFrAaIntima::Memo3,
         "Nesta data/hora devolvemos ao contribuinte os seguintes arquivos magnéticos e documentos abaixo relacionados"},
        {"entrega", &TFrAaIntima::Button20Click, &TFrAaIntima::BitBtn21Click, &TFrAaIntima::TabSheet1_8,
         &TFrAaIntima::Memo4,
         "Na data/hora abaixo indicada FAZEMOS A ENTREGA, ao contribuinte acima identificado, dos arquivos magnéticos e "
         "documentos a seguir relacionados"},
        {"índice", &TFrAaIntima::Button32Click, &TFrAaIntima::BitBtn34Click, &TFrAaIntima::TabSheet1_9,
         &TFrAaIntima::Memo5,
         "Fazemos a juntada a este AUTO/NOTIFICAÇÃO dos relatórios e documentos abaixo relacionados"},
    };
    TFrAaIntima& j = *w;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        (j.*(c.botao))();
        // The page is checked before the memo: the button has to bring its own page forward as
        // well as fill the text.
        EXPECT_EQ(j.PageControl2->ActivePage(), j.*(c.pagina));
        EXPECT_EQ((j.*(c.memo))->toPlainText(), c.texto);
        (j.*(c.memo))->setPlainText("editado");
        (j.*(c.volta))();
        EXPECT_EQ(j.PageControl2->ActivePage(), j.TabSheet1_2);
        // The edit stays until the button proposes the text again.
        EXPECT_EQ((j.*(c.memo))->toPlainText(), "editado");
        (j.*(c.botao))();
        EXPECT_EQ((j.*(c.memo))->toPlainText(), c.texto);
    }
    // The loop pressed the button of the first page too, and the inner page control there has to
    // rest on the text and not on the list of saved texts.
    EXPECT_EQ(j.PageControl5->ActivePage(), j.TabSheet1_5_1);
    // The office is read when the text is proposed.
    OrgaoAtual.REPART_INTIMA = "RECEBEDORIA Y";
    j.Button8Click();
    EXPECT_TRUE(j.Memo1->toPlainText().contains("abaixo na RECEBEDORIA Y relativa")) << j.Memo1->toPlainText().toStdString();
}

TEST_F(TextosIntimacao, ASavedTextKeepsItsStartAsDescriptionAndComesBackUnchanged) {
    // With the generator at 20 the next key is 21, which lets the expected rows name their keys
    // outright.
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD30_TEXTOS TO 20");
    w->Button8Click();
    // 250 characters with an apostrophe and a line break.
    const QString longo = "D'OESTE\n" + QString(242, QLatin1Char('a'));
    // "D'OESTE" and the line break make 8 characters, and 242 more make 250. That is longer than
    // the 199 kept as description, so the cut shows, while the apostrophe and the line break have
    // to survive the trip through SQL.
    ASSERT_EQ(longo.size(), 250);
    struct Caso {
        const char* nome;
        QString texto;
        QString linha;  // CODIGO|TIPO|DESCRICAO|TEXTO|CONTROLE
    } const casos[] = {
        {"longo", longo, "21|1|" + longo.left(199) + "|" + longo + "|"},
        {"o mesmo outra vez", longo, "22|1|" + longo.left(199) + "|" + longo + "|"},
        {"em branco", "  ", "23|1|||"},
    };
    QStringList esperadas;
    // Saving the same text twice gives two rows, 21 and 22: a duplicate is neither refused nor
    // merged. The description is the first 199 characters, line break included.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Forgets the questions and messages of the round before, since the lists below are
        // compared whole.
        dialogs.clear();
        w->Memo1->setPlainText(c.texto);
        // The answer is lined up before the click, because the question is asked while the click
        // is being handled.
        dialogs.answerYes();
        w->BitBtn22Click();
        EXPECT_EQ(dialogs.questions(),
                  QStringList{"salva o texto abaixo para uso em futuras intimações:\n\n" + c.texto + "?"});
        EXPECT_EQ(dialogs.messages(), QStringList{"texto intimação salvo"});
        // The expected rows pile up, so each round also proves that the earlier rows were left as
        // they were.
        esperadas << c.linha;
        EXPECT_EQ(Salvos(), esperadas);
    }
    // In a joined line a NULL column and an empty one look the same, so the database itself is
    // asked whether the blank text was stored as NULL.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA_INTIMA_CAD30_TEXTOS WHERE CODIGO = 23 AND DESCRICAO IS NULL AND "
                    "TEXTO IS NULL",
                    "N"),
              "1");

    // Declined: nothing.
    dialogs.clear();
    dialogs.answerNo();
    w->BitBtn22Click();
    // Still the three rows of the loop, and no message that a text was saved.
    EXPECT_EQ(Conta("AA_INTIMA_CAD30_TEXTOS"), 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The list in key order, with the text under the cursor beside it; a
    // double click takes the text back.
    w->BitBtn23Click();
    EXPECT_EQ(w->PageControl5->ActivePage(), w->TabSheet1_5_2);
    EXPECT_EQ(Lista(w->DBGrid8, "CODIGO"), (QStringList{"21", "22", "23"}));
    VaiPara(w->DBGrid8, "CODIGO", "22");
    EXPECT_EQ(w->DBMemo1->toPlainText(), longo);
    // Puts something else in the memo first, so that finding the long text there afterwards can
    // only be the work of the double click.
    w->Memo1->setPlainText("outro");
    w->DBGrid8DblClick();
    EXPECT_EQ(w->Memo1->toPlainText(), longo);
    EXPECT_EQ(w->PageControl5->ActivePage(), w->TabSheet1_5_1);
    // Going back lets go of the list: the grid loses its data source and the text shown beside it
    // empties.
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
    EXPECT_EQ(w->DBMemo1->toPlainText(), "");

    // "&Retorna" takes nothing back.
    w->BitBtn23Click();
    w->Memo1->setPlainText("fica");
    w->BitBtn30Click();
    EXPECT_EQ(w->Memo1->toPlainText(), "fica");
    EXPECT_EQ(w->DBGrid8->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 2);  // the list and the items
}

TEST_F(TextosIntimacao, ATextLongerThanTheColumnIsRefusedBeforeAnythingIsWritten) {
    // The generator is read before the attempt so that the refusal can be shown to come before a
    // key is drawn, and not merely before the insert.
    const int chaves = Generator("AA_INTIMA_CAD30_TEXTOS");
    w->Button8Click();
    // One character over the 10000 that the message gives as the limit. No answer is lined up, as
    // no question is expected.
    const QString texto(10001, QLatin1Char('x'));
    w->Memo1->setPlainText(texto);
    w->BitBtn22Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"o texto tem 10001 caracteres e o cadastro de textos guarda até 10000: o texto não foi salvo"});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_CAD30_TEXTOS"), 0);
    EXPECT_EQ(Generator("AA_INTIMA_CAD30_TEXTOS"), chaves);
    // The refused text stays in the memo, so the user can shorten it without typing it again.
    EXPECT_EQ(w->Memo1->toPlainText(), texto);

    // Ten thousand fit.
    dialogs.clear();
    // Exactly at the limit the text is accepted, and the length is read back from the database to
    // show that nothing was cut.
    w->Memo1->setPlainText(texto.left(10000));
    dialogs.answerYes();
    w->BitBtn22Click();
    EXPECT_EQ(Valor("SELECT CHAR_LENGTH(TEXTO) N FROM AA_INTIMA_CAD30_TEXTOS", "N"), "10000");
}

// A text shown in part (a line wider than the box holds) is never saved
// as shown: refused before the question, nothing written.
TEST_F(TextosIntimacao, ATextShownInPartIsNotSaved) {
    const int chaves = Generator("AA_INTIMA_CAD30_TEXTOS");
    w->Button8Click();
    ui::PoeTextoEditavel(w->Memo1, QStringLiteral("Apresentar:\n") + QString(70000, QLatin1Char('x')));
    // An ASSERT, since the rest means something only if the box really holds less than it was
    // given.
    ASSERT_FALSE(ui::TextoInteiro(w->Memo1));
    w->BitBtn22Click();
    // The line of 70000 characters is over the column's limit as well, yet the refusal expected is
    // the one for a cut text and not the one for length.
    EXPECT_EQ(dialogs.messages(), QStringList{ui::RecusaTextoCortado(QStringLiteral("gravado"))});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_CAD30_TEXTOS"), 0);
    EXPECT_EQ(Generator("AA_INTIMA_CAD30_TEXTOS"), chaves);
}

}  // namespace
