// Corrections of the product register from the stock survey: the
// wholesale-to-retail conversion with its window, the stock flag out of the
// survey and back, and the unification of products, each driven through its
// dialogs on a real audit database.
//
// The product under conversion, 20 CERVEJA CX (4 units a box), has in 2022:
//   inventory of 31/12/2021: 5 boxes worth 100,00;
//   entry of 10/03: 3 boxes at 20,00 (60,00);
//   exit of 15/06: 2 boxes at 35,00 (70,00).
// The survey of June (initial stock on the start, "Data Início do Período
// acima") shows only its exits. Converted at 4: 20 units worth 100,00,
// 12 units at 5,00 (60,00), 8 units at 8,75 (70,00), under 21 CERVEJA UN.

#include "EstoquesTeste.h"
#include "calc/stock/TFrConverteMovimProd.h"
#include "calc/stock/TFrUnificarProdutos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QComboBox>
#include <QRadioButton>

#include <initializer_list>
#include <vector>

namespace {

// Presses the stock form's correction buttons in code and then reads the tables back as
// pipe-joined rows to see what changed. A modal window never waits for a user: its MostraModal
// handler, installed beforehand, clicks inside it and returns the dialog result. Questions take
// their answers from a queue in dialogos. A test therefore surveys, positions or selects grid
// rows, installs handlers, queues answers, clicks, and compares. Correcoes supplies the movement
// of product 20 and the conversion helpers; Unificacao builds on it with product links and the
// helpers for merging.
class Correcoes : public Estoques {
protected:
    // The base prepares the database and the form, so it runs before the first statement here.
    // Products 10, 11 and 12, which the tests also use, are not inserted below and come from that
    // base.
    void SetUp() override {
        Estoques::SetUp();
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, TX_CONV_UNID) VALUES (20, 'CERVEJA CX', 'CX', 4)");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, TX_CONV_UNID) VALUES (21, 'CERVEJA UN', 'UN', 0)");
        Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA) VALUES (1, 7, '2021-12-31')");
        Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE, VALOR, CODESTAB) "
            "VALUES (1, 1, 20, 5, 100, 7)");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM, CODIGOESTAB) VALUES (1, '2022-03-10', 7)");
        Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, "
            "COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (1, 1, 20, 3, 20, 60, 0, 0)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO, DATASAIDA, CODIGOESTAB) VALUES (1, '2022-06-15', "
            "'2022-06-15', 7)");
        Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, "
            "COD_PROD_TRIB) VALUES (1, 1, 20, 2, 35, 70, 0)");
        // A second item on the same exit note, of product 10. It is the control row: a conversion
        // of product 20 must leave it at one unit of 8, while a merge of 20 and 10 has to move it
        // too.
        Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, "
            "COD_PROD_TRIB) VALUES (2, 1, 10, 1, 8, 8, 0)");
        // Of the three movements of product 20, June holds just the exit. The stock flag test
        // reads this same period back from Label50.
        dm.GravaIni("ESTOQUE", "DATAINI", "01/06/2022");
        dm.GravaIni("ESTOQUE", "DATAFIM", "30/06/2022");
    }
    // Both windows are globals created on first use, so they outlive a test unless deleted here.
    // Setting the pointers to null makes the next test build new ones, without an old handler
    // whose captured locals are gone; one test also relies on FrUnificarProdutos starting as null.
    // Deleting a null pointer does nothing, so tests that open neither window pass through as
    // well.
    void TearDown() override {
        delete FrConverteMovimProd;
        FrConverteMovimProd = nullptr;
        delete FrUnificarProdutos;
        FrUnificarProdutos = nullptr;
        Estoques::TearDown();
    }
    // The radio options must be set before Button9, because that click runs the survey with them
    // and fills DBGrid4, the grid most tests start from.
    void Survey() {
        janela->Button8->click();
        janela->RadioGroup1->button(0)->setChecked(true);
        janela->RadioGroup2->button(1)->setChecked(true);
        janela->Button9->click();
    }
    // The conversion window picks the retail product of that code in the
    // product register and confirms.
    void EscolheVarejo(int codigo) {
        // The handlers run after this function has returned, during a later click, so the code is
        // captured by value. The register's handler is installed from inside the window's own,
        // just before BitBtn3 needs it.
        FrConverteMovimProdJanela().MostraModal = [codigo] {
            FrCadProdJanela().MostraModal = [codigo] {
                EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", codigo));
                return int(QDialog::Accepted);
            };
            // BitBtn3 opens the register and takes the product; BitBtn1 confirms. The order
            // matters, since confirming without a retail product is refused. Returning result()
            // instead of a fixed Accepted passes on what the window itself decided.
            FrConverteMovimProd->BitBtn3->click();
            FrConverteMovimProd->BitBtn1->click();
            return FrConverteMovimProd->result();
        };
    }
    // Puts four tables into one list, with a tag in front of each row, so a single comparison
    // covers inventory, entries, exits and conversion history. Ordering by CODIGO keeps the
    // expected lists stable. A table without rows adds nothing, so the absence of a HIST line
    // means that no conversion was recorded.
    QStringList Movimento() {
        QStringList r;
        r << Linhas("SELECT 'INV', CODPRODSERV, QUANTIDADE, VALOR FROM AUD021_ESTQITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'ENT', CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO FROM AUD_ENT001_ITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'SAI', CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO FROM AUD_SAI001_ITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'HIST', CODPROD_ATACADO, CODPROD_VAREJO FROM AUD086_PROD_CONV_UNID");
        return r;
    }
};

// Movimento() as SetUp leaves it. There is no HIST row, so equality with this list also proves
// that no history was written.
const QStringList kAntes = {"INV|20|5|100", "ENT|20|3|20|60", "SAI|20|2|35|70", "SAI|10|1|8|8"};

TEST_F(Correcoes, AConfirmedConversionRestatesEveryMovementOfTheProductWithOneHistoryRow) {
    Survey();
    // QTE_FINAL is expected at 0 for product 20, not at the plain balance 0 + 0 - 2 of the columns
    // before it.
    EXPECT_EQ(Grade(janela->DBGrid4, {"CODPRODSERV", "QTE_INICIAL", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_FINAL"}),
              QStringList({"10|0|0|1|0", "20|0|0|2|0"}));
    // Button43 works on the grid's current row, so this decides which product is converted.
    Posiciona(janela->DBGrid4, "CODPRODSERV", "20");
    EscolheVarejo(21);
    // The answer has to be queued before the click, because the window, the question and the
    // updates all run inside it.
    dialogos.answerYes();
    janela->Button43->click();
    EXPECT_EQ(dialogos.questions().last(), "CONVERTE UNIDADES DO PRODUTO \nCERVEJA CX\n PARA O PRODUTO \nCERVEJA UN?");
    // Quantities are multiplied by the rate and unit prices divided by it, while the totals stay
    // as they were, so they still agree: 12 x 5 = 60 and 8 x 8,75 = 70. The row of product 10 must
    // come through untouched.
    EXPECT_EQ(Movimento(), QStringList({"INV|21|20|100", "ENT|21|12|5|60", "SAI|21|8|8,75|70", "SAI|10|1|8|8",
                                        "HIST|20|21"}));
    EXPECT_EQ(Avisos().last(), "Operação concluída");
    // The survey shows the retail product in place of the boxes.
    EXPECT_EQ(Grade(janela->DBGrid4, {"CODPRODSERV", "QTE_SAIDAS"}), QStringList({"10|1", "21|8"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// At six units a box a price seldom divides: each unit price is rounded half
// away from zero at its column's places (two on exits, six on entries),
// never cut.
TEST_F(Correcoes, TheConvertedUnitPriceIsRoundedAtTheColumnsPlaces) {
    Sql("UPDATE AUD_11_CADPROD SET TX_CONV_UNID = 6 WHERE CODIGO = 20");
    Sql("UPDATE AUD_ENT001_ITENS SET VALORUNITPROD = 10 WHERE CODIGO = 1");
    struct Saida {
        int codigo;
        const char* preco;
    };
    // 10.00 / 6 = 1.666..; 0.03 / 6 = 0.005 exactly; 0.02 / 6 = 0.0033..;
    // -10.00 / 6 = -1.666.. (a return written negative).
    const Saida saidas[] = {{1, "10"}, {3, "0.03"}, {4, "0.02"}, {5, "-10"}};
    for (const Saida& x : saidas) {
        // Code 2 is missing from the table because SetUp gave it to the item of product 10. Item 1
        // exists as well, so it is updated where the others are inserted.
        if (x.codigo != 1)
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, VALORUNITPROD, "
                               "VALORPRODUTO, COD_PROD_TRIB) VALUES (%1, 1, 20, 1, %2, 0, 0)")
                    .arg(x.codigo)
                    .arg(QLatin1String(x.preco)));
        else
            Sql("UPDATE AUD_SAI001_ITENS SET VALORUNITPROD = 10 WHERE CODIGO = 1");
    }
    Survey();
    Posiciona(janela->DBGrid4, "CODPRODSERV", "20");
    EscolheVarejo(21);
    dialogos.answerYes();
    janela->Button43->click();
    // Item 3 is the tie: 0,005 becomes 0,01, where cutting or rounding half to even would give 0.
    // Item 4 is under half a cent and ends at zero. Item 5 shows the sign: away from zero gives
    // -1,67, cutting would give -1,66.
    EXPECT_EQ(Linhas("SELECT CODIGO, VALORUNITPROD FROM AUD_SAI001_ITENS WHERE CODPRODSERV = 21 ORDER BY CODIGO"),
              QStringList({"1|1,67", "3|0,01", "4|0", "5|-1,67"}));
    // 10 / 6 = 1.6666666..: the sixth place rounds up.
    EXPECT_EQ(Linhas("SELECT VALORUNITPROD FROM AUD_ENT001_ITENS WHERE CODIGO = 1"), QStringList{"1,666667"});
    EXPECT_EQ(Avisos().last(), "Operação concluída");
}

TEST_F(Correcoes, AConversionThatCannotRunChangesNothing) {
    struct Caso {
        const char* nome;
        const char* preparo;  // statement run before the conversion
        int varejo;
        bool pergunta;  // whether the question is reached and answered
        // Read only when pergunta is true; it is the answer put in the queue.
        bool sim;
        const char* aviso;  // the last message, empty for an error box
    };
    // The trigger case must stay last: nothing drops the trigger inside the loop, so it would make
    // the exit update fail in any case placed after it. A null preparo leaves the rate at 4, which
    // lets that case get past the rate checks.
    const Caso casos[] = {
        {"rate with a fraction", "UPDATE AUD_11_CADPROD SET TX_CONV_UNID = 2.5 WHERE CODIGO = 20", 21, false, false,
         "taxa de conversão de unidade não é um número inteiro (2,5): corrija a taxa do produto atacado"},
        {"rate of one", "UPDATE AUD_11_CADPROD SET TX_CONV_UNID = 1 WHERE CODIGO = 20", 21, false, false,
         "este produto não é de atacado, pois a taxa de conversao da unidade é 1"},
        {"retail is the wholesale product", nullptr, 20, false, false,
         "o produto VAREJO (20) é o próprio produto atacado: escolha outro produto varejo"},
        {"question answered No", nullptr, 21, true, false, ""},
        {"failure on the exit update",
         "CREATE TRIGGER TR_RECUSA_SAIDA FOR AUD_SAI001_ITENS BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END", 21, true,
         true, ""},
    };
    // Created once, ahead of the loop, because the trigger in the last case refers to it by name.
    Sql("CREATE EXCEPTION E_RECUSA 'recusado pelo banco'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) Sql(c.preparo);
        // Each case starts with empty dialogs, so the checks on the last message and on pending
        // answers cannot be met by an earlier case.
        dialogos.clear();
        Survey();
        Posiciona(janela->DBGrid4, "CODPRODSERV", "20");
        EscolheVarejo(c.varejo);
        if (c.pergunta) dialogos.answerQuestion(c.sim);
        janela->Button43->click();
        // The trigger refuses the exit update alone, yet the inventory and entry rows must read as
        // before and no history row may remain. The conversion is all or nothing.
        EXPECT_EQ(Movimento(), kAntes);
        // An answer still pending would mean that the question never came up, so zero proves that
        // the last two cases really got as far as asking.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        if (*c.aviso) {
            ASSERT_FALSE(Avisos().isEmpty());
            // Only the end is compared, because the alert carries other text before its last line.
            EXPECT_TRUE(Avisos().last().endsWith(QString::fromUtf8(c.aviso))) << Avisos().last().toStdString();
        }
        EXPECT_FALSE(Avisos().contains("Operação concluída"));
        // Puts the rate back for the next case. Without it, the case that picks product 20 as its
        // own retail product would stop at the rate of one left by the case before and never reach
        // its own check.
        Sql("UPDATE AUD_11_CADPROD SET TX_CONV_UNID = 4 WHERE CODIGO = 20");
    }
    // The database's refusal reached the auditor, and nothing was converted.
    ASSERT_FALSE(Erros().isEmpty());
    // The dialogs were not cleared after the last case, so this is still the trigger's error. The
    // prefix shows that it was reported by the button's own handler, with the database's text
    // behind it.
    EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::Button43Click: ")) << Erros().last().toStdString();
    EXPECT_TRUE(Erros().last().contains("recusado pelo banco"));
}

TEST_F(Correcoes, TheWindowShowsTheRateAsStoredAndRefusesWhatIsNoWholesaleUnit) {
    struct Caso {
        double taxa;
        bool aceita;
        const char* alerta;  // last line of the alert
    };
    // A rate is accepted when it is a whole number above 1. At 1 or below the product counts as
    // not wholesale, and that check wins over the one for fractions: 0,5 gets the first alert, 2,9
    // the second.
    const Caso casos[] = {
        {4, true, ""},
        {12, true, ""},
        {2.9, false, "taxa de conversão de unidade não é um número inteiro (2,9): corrija a taxa do produto atacado"},
        {1, false, "este produto não é de atacado, pois a taxa de conversao da unidade é 1"},
        {0.5, false, "este produto não é de atacado, pois a taxa de conversao da unidade é 0,5"},
        {0, false, "este produto não é de atacado, pois a taxa de conversao da unidade é 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.taxa);
        // arg() writes a double with a point whatever the locale, which is what SQL needs; the
        // alerts show the same rate with a comma.
        Sql(QStringLiteral("UPDATE AUD_11_CADPROD SET TX_CONV_UNID = %1 WHERE CODIGO = 20").arg(c.taxa));
        dialogos.clear();
        bool mostrada = false;
        QString taxaMostrada;
        // Capturing by reference works here because Execute calls the handler within the same pass
        // of the loop. For a refused rate the handler must not run at all, and mostrada stays
        // false.
        FrConverteMovimProdJanela().MostraModal = [&] {
            mostrada = true;
            taxaMostrada = FrConverteMovimProd->LabelsAtacado[7]->text();
            return int(QDialog::Rejected);
        };
        const TInfConvUnitAtacVarej r = FrConverteMovimProdJanela().Execute("20", "3", "77");
        // False for accepted rates too, since the handler rejects the window: a pair is ready only
        // after a confirmation.
        EXPECT_FALSE(r.Pronto());
        EXPECT_EQ(mostrada, c.aceita);
        // The second and third arguments reach the labels even when the rate is refused and the
        // window is not shown.
        EXPECT_EQ(FrConverteMovimProd->LabelsMovimento[1]->text(), "3");
        EXPECT_EQ(FrConverteMovimProd->LabelsMovimento[2]->text(), "77");
        if (c.aceita) {
            EXPECT_EQ(taxaMostrada, QStringLiteral("TX_CONV_UNID: %1").arg(int(c.taxa)));
        } else {
            ASSERT_FALSE(Avisos().isEmpty());
            // The line break closes the match on the whole rate, so a rate cut to 2 would not pass
            // for 2,9.
            EXPECT_TRUE(Avisos().last().contains("TX_CONV_UNID: " + conversao::TextoTaxa(c.taxa) + "\n"));
            EXPECT_TRUE(Avisos().last().endsWith(QString::fromUtf8(c.alerta))) << Avisos().last().toStdString();
        }
    }
    // A code that is not registered.
    dialogos.clear();
    EXPECT_FALSE(FrConverteMovimProdJanela().Execute("999", "1", "0").Pronto());
    EXPECT_EQ(Avisos(), QStringList({"TFrConverteMovimProd::Execute: produto 999 não encontrado na tabela de produtos"}));
}

TEST_F(Correcoes, TheWindowConfirmsOnlyTwoDistinctProductsAndCreatesTheRetailOne) {
    // The doubled quote stores CAIXA D'AGUA, so creating the retail product has to cope with an
    // apostrophe in a description. The null NCM checks that a missing value can be copied, and the
    // other columns get values that can be recognised in the copy.
    Sql("UPDATE AUD_11_CADPROD SET DESCRICAO = 'CAIXA D''AGUA', NCM = NULL, ESTOQUE = 'S', COD_CATEGORIA = 3, "
        "COD_SUBGRUPO = 4 WHERE CODIGO = 20");
    // Confirm without a retail product, then create it and confirm.
    FrConverteMovimProdJanela().MostraModal = [this] {
        // The refusal does not end the window: the same one goes on to create the product and is
        // then confirmed.
        FrConverteMovimProd->BitBtn1->click();
        EXPECT_EQ(Avisos().last(), "dados do produto VAREJO ou produto atacado não foram definidos");
        dialogos.answerYes();
        FrConverteMovimProd->BitBtn5->click();
        EXPECT_EQ(dialogos.questions().last(), "cria o produto CAIXA D'AGUA - (varejo)?");
        FrConverteMovimProd->resize(1100, 700);
        EXPECT_TRUE(FrConverteMovimProd->grab().save(testsupport::pagesForReview() + "/estoques_conversao.png"));
        EXPECT_EQ(FrConverteMovimProd->LabelsVarejo[0]->text(), "CODIGO: 101");
        FrConverteMovimProd->BitBtn1->click();
        return FrConverteMovimProd->result();
    };
    const TInfConvUnitAtacVarej r = FrConverteMovimProdJanela().Execute("20", "9", "0");
    ASSERT_TRUE(r.Pronto());
    EXPECT_EQ(r.Atacado.CODIGO, 20);
    EXPECT_EQ(r.Varejo.CODIGO, 101);
    // The new product takes its subgroup, stock flag and category from product 20, and the null
    // NCM reads as empty text. Unit and rate are not copied: it gets UND instead of CX, and rate 0
    // instead of 4, so the window would refuse it as a wholesale product.
    EXPECT_EQ(Linhas("SELECT DESCRICAO, UNIDADE, NCM, COD_SUBGRUPO, TX_CONV_UNID, ESTOQUE, COD_CATEGORIA "
                     "FROM AUD_11_CADPROD WHERE CODIGO = 101"),
              QStringList({"CAIXA D'AGUA - (varejo)|UND||4|0|S|3"}));
    // A copy carries the pair and the confirmation.
    const TInfConvUnitAtacVarej copia(r);
    EXPECT_TRUE(copia.Pronto());
    EXPECT_EQ(copia.Varejo.DESCRICAO, "CAIXA D'AGUA - (varejo)");

    // Cancelling the choice after a pick leaves no retail product.
    FrConverteMovimProdJanela().MostraModal = [this] {
        FrCadProdJanela().MostraModal = [] {
            EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 21));
            return int(QDialog::Accepted);
        };
        FrConverteMovimProd->BitBtn3->click();
        // Replaces the handler that picked 21, so the second click on BitBtn3 is cancelled. The
        // confirmation that follows must then be refused, which shows that the first pick was
        // dropped and not kept.
        FrCadProdJanela().MostraModal = [] { return int(QDialog::Rejected); };
        FrConverteMovimProd->BitBtn3->click();
        FrConverteMovimProd->BitBtn1->click();
        EXPECT_EQ(Avisos().last(), "dados do produto VAREJO ou produto atacado não foram definidos");
        // Leaves the window without a confirmation, so Execute returns a pair that is not ready.
        FrConverteMovimProd->BitBtn2->click();
        return FrConverteMovimProd->result();
    };
    EXPECT_FALSE(FrConverteMovimProdJanela().Execute("20", "9", "0").Pronto());
}

TEST_F(Correcoes, MovementDetailConversionOnlyAsksToReopen) {
    Survey();
    Posiciona(janela->DBGrid4, "CODPRODSERV", "20");
    // The two double-click methods lead from the survey row down to the page with the single
    // movements. Each works on the current row, hence the positioning before them.
    janela->DBGrid4DblClick();
    janela->DBGrid5DblClick();
    ASSERT_EQ(janela->PageControl3_2->ActivePage(), janela->TabSheet3_2_3);
    Posiciona(janela->DBGrid18, "CODIGO", "1");
    QString mostrado;
    FrConverteMovimProdJanela().MostraModal = [&] {
        mostrado = FrConverteMovimProd->LabelsMovimento[1]->text() + "|" + FrConverteMovimProd->LabelsMovimento[2]->text();
        FrCadProdJanela().MostraModal = [] {
            EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 21));
            return int(QDialog::Accepted);
        };
        FrConverteMovimProd->BitBtn3->click();
        FrConverteMovimProd->BitBtn1->click();
        return FrConverteMovimProd->result();
    };
    janela->Button41->click();
    EXPECT_EQ(mostrado, "2|1");
    EXPECT_EQ(Avisos().last(), "reabrir a consulta");
    // The window was confirmed with 20 and 21, the same pair that Button43 converts, and still no
    // table may change: from this page the conversion ends with the message.
    EXPECT_EQ(Movimento(), kAntes);
}

TEST_F(Correcoes, StockFlagTakesTheSelectedProductsOutAndBack) {
    Survey();
    ui::DBGrid* g = janela->DBGrid4;
    // No row selected: nothing, even with a current row.
    janela->Button45->click();
    EXPECT_TRUE(dialogos.shown().isEmpty());
    // No to the question: nothing changes.
    g->ClearSelectedRows();
    Posiciona(g, "CODPRODSERV", "20");
    // Selecting is separate from being current: Posiciona only moves to the row, and this call
    // marks it. The button acts on marked rows.
    g->setCurrentRowSelected(true);
    dialogos.answerNo();
    janela->Button45->click();
    EXPECT_EQ(dialogos.questions().last(),
              "retira do estoque os produtos correspondentes às linhas abaixo selecionadas\n (20)?");
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_11_CADPROD WHERE ESTOQUE = 'N'"), QStringList());

    // Marks add up, so after the loop both rows are selected and one question covers the two.
    for (const char* k : {"10", "20"}) {
        Posiciona(g, "CODPRODSERV", k);
        g->setCurrentRowSelected(true);
    }
    dialogos.answerYes();
    janela->Button45->click();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_11_CADPROD WHERE ESTOQUE = 'N' ORDER BY CODIGO"), QStringList({"10", "20"}));
    EXPECT_EQ(Avisos().last(), "operação realizada");
    // Survey() is not called again: the button refreshes the grid itself, and with both products
    // flagged 'N' nothing is left in it.
    EXPECT_EQ(Grade(g, {"CODPRODSERV"}), QStringList());

    janela->Button47->click();
    EXPECT_EQ(janela->PageControl3_2->ActivePage(), janela->TabSheet3_2_5);
    EXPECT_EQ(janela->Label50->text(), "ESTOQUE NO PERÍODO DE 01/06/2022 a 30/06/2022");
    Foto("fora_do_estoque");
    ui::DBGrid* n = janela->DBGrid21;
    // The flag hides a product from the survey without touching its movement, so this grid still
    // counts the same exits, 1 and 2.
    EXPECT_EQ(Grade(n, {"CODPRODSERV", "QTE_SAIDAS"}), QStringList({"10|1", "20|2"}));
    n->ClearSelectedRows();
    Posiciona(n, "CODPRODSERV", "20");
    n->setCurrentRowSelected(true);
    dialogos.answerYes();
    janela->Button48->click();
    EXPECT_EQ(dialogos.questions().last(),
              "RETORNA PARA o estoque os produtos correspondentes às linhas abaixo selecionadas\n (20)?");
    // Coming back sets the flag to null, not to 'S'. COALESCE turns that null into a visible word,
    // and product 10, which was not selected, keeps its 'N'.
    EXPECT_EQ(Linhas("SELECT CODIGO, COALESCE(ESTOQUE, 'nulo') FROM AUD_11_CADPROD WHERE CODIGO IN (10, 20) ORDER BY CODIGO"),
              QStringList({"10|N", "20|nulo"}));
    EXPECT_EQ(janela->PageControl3_2->ActivePage(), janela->TabSheet3_2_1);
    // The button has refreshed the survey and returned to its page. Only 20 is listed, as 10 is
    // still out.
    EXPECT_EQ(Grade(g, {"CODPRODSERV"}), QStringList({"20"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Correcoes, OtherActionsOfTheItemPage) {
    Survey();
    dialogos.clear();
    janela->Button34->click();
    janela->Button34->click();
    EXPECT_EQ(dialogos.messages(), QStringList({"rotina em elaboração", "rotina em elaboração"}));
    Posiciona(janela->DBGrid4, "CODPRODSERV", "20");
    QString ficha;
    // The page has to be read while the register is open, so the handler takes its name. The test
    // requires some active page, not a particular one.
    FrCadProdJanela().MostraModal = [&] {
        ficha = FrCadProd->PageControl1->ActivePage() ? FrCadProd->PageControl1->ActivePage()->objectName() : QString();
        return int(QDialog::Rejected);
    };
    janela->Button42->click();
    EXPECT_FALSE(ficha.isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// ============================================================ unification

class Unificacao : public Correcoes {
protected:
    // Adds one link for each of the products 20 and 10, so a merge has a link to move for either
    // origin. The codes 1 and 2 are the ones by which the first test below restores the rows.
    void SetUp() override {
        Correcoes::SetUp();
        Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ) VALUES (1, 20, 1)");
        Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ) VALUES (2, 10, 1)");
    }
    // Works like Movimento() but reads product codes alone, because a merge changes the code and
    // leaves quantities and prices as they are. The links take the place of the conversion
    // history.
    QStringList Codigos() {
        QStringList r;
        r << Linhas("SELECT 'INV', CODPRODSERV FROM AUD021_ESTQITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'ENT', CODPRODSERV FROM AUD_ENT001_ITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'SAI', CODPRODSERV FROM AUD_SAI001_ITENS ORDER BY CODIGO");
        r << Linhas("SELECT 'VINC', CODPROD FROM AUD_12_VINC_PROD ORDER BY CODIGO");
        return r;
    }
    // Installs a handler that first confirms with no destination and expects a refusal, then picks
    // the product and confirms again. As the handler is set anew for each case, it also checks
    // that a destination chosen in an earlier run is not kept. The questions of the merge come up
    // at the second confirmation.
    void Destino(int codigo) {
        FrUnificarProdutosJanela().MostraModal = [this, codigo] {
            FrUnificarProdutos->Button2->click();
            EXPECT_EQ(Avisos().last(),
                      "faltou definir o produto destinatário da unificação. Favor clicar no botão [Obtem produto]");
            FrCadProdJanela().MostraModal = [codigo] {
                EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", codigo));
                return int(QDialog::Accepted);
            };
            FrUnificarProdutos->Button1->click();
            EXPECT_EQ(FrUnificarProdutos->LabelsDestino[0]->text(), QStringLiteral("CÓDIGO DO PRODUTO: %1").arg(codigo));
            FrUnificarProdutos->Button2->click();
            return FrUnificarProdutos->result();
        };
    }
};

const QStringList kCodigosAntes = {"INV|20", "ENT|20", "SAI|20", "SAI|10", "VINC|20", "VINC|10"};

TEST_F(Unificacao, TheAnswersDecideWhatMovesAndAFailureMovesNothing) {
    struct Caso {
        const char* nome;
        QList<bool> respostas;  // the five questions in their order
        bool falha;
        QStringList depois;
    };
    // The destination 11 is not among the origins, so a moved row is easy to tell from one left
    // behind. The failing case refuses the links, the fifth and last statement, so the four
    // confirmed before it have to be undone as well.
    const Caso casos[] = {
        {"all Yes", {true, true, true, true, true}, false, {"INV|11", "ENT|11", "SAI|11", "SAI|11", "VINC|11", "VINC|11"}},
        {"only the links", {false, false, false, false, true}, false, {"INV|20", "ENT|20", "SAI|20", "SAI|10", "VINC|11", "VINC|11"}},
        {"all No", {false, false, false, false, false}, false, kCodigosAntes},
        {"a failing statement", {true, true, true, true, true}, true, kCodigosAntes},
    };
    Sql("CREATE EXCEPTION E_RECUSA 'recusado pelo banco'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.falha)
            Sql("CREATE TRIGGER TR_RECUSA_VINC FOR AUD_12_VINC_PROD BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END");
        dialogos.clear();
        Destino(11);
        // Answers are used up in the order they are queued, so this list must follow the order of
        // the questions below.
        for (bool r : c.respostas) dialogos.answerQuestion(r);
        const bool fechou = FrUnificarProdutosJanela().Execute("20, 10");
        // All five questions come up in every case, even after a No or ahead of a failure. Each
        // shows the statement it stands for. The links table names its column CODPROD, the others
        // CODPRODSERV.
        EXPECT_EQ(dialogos.questions(),
                  QStringList({"UPDATE AUD_SAI001_ITENS\nSET CODPRODSERV = 11\nWHERE CODPRODSERV IN ( 20, 10 )?",
                               "UPDATE AUD_ENT001_ITENS\nSET CODPRODSERV = 11\nWHERE CODPRODSERV IN ( 20, 10 )?",
                               "UPDATE AUD021_ESTQITENS\nSET CODPRODSERV = 11\nWHERE CODPRODSERV IN ( 20, 10 )?",
                               "UPDATE AUD052_ECF_CUPONS_PROD\nSET CODPRODSERV = 11\nWHERE CODPRODSERV IN ( 20, 10 )?",
                               "UPDATE AUD_12_VINC_PROD\nSET CODPROD = 11\nWHERE CODPROD IN ( 20, 10 )?"}));
        EXPECT_EQ(Codigos(), c.depois);
        // A refusal keeps the window open; any answers close it.
        EXPECT_EQ(fechou, !c.falha);
        if (c.falha) {
            ASSERT_FALSE(Erros().isEmpty());
            EXPECT_TRUE(Erros().last().contains("recusado pelo banco"));
        }
        // The origin products stay registered.
        EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD_11_CADPROD WHERE CODIGO IN (10, 20)"), QStringList({"2"}));
        // The trigger has to go before the restoring updates, because the last of them writes to
        // the same table and would be refused.
        if (c.falha) Sql("DROP TRIGGER TR_RECUSA_VINC");
        // Restores the rows for the next case. Inventory and entries hold one row each and need no
        // condition; exits and links hold two, told apart by CODIGO.
        Sql("UPDATE AUD021_ESTQITENS SET CODPRODSERV = 20");
        Sql("UPDATE AUD_ENT001_ITENS SET CODPRODSERV = 20");
        Sql("UPDATE AUD_SAI001_ITENS SET CODPRODSERV = CASE CODIGO WHEN 1 THEN 20 ELSE 10 END");
        Sql("UPDATE AUD_12_VINC_PROD SET CODPROD = CASE CODIGO WHEN 1 THEN 20 ELSE 10 END");
    }
}

TEST_F(Unificacao, TheMergeRefusesAMissingDestinationOrOriginBeforeAsking) {
    struct Caso {
        const char* destino;
        const char* origens;
        const char* erro;
    };
    // The codes become part of the statement's text, so a destination that is not a plain number,
    // or an origin list that is empty or not a list of numbers, is refused. Each case has one bad
    // argument beside a good one, so the message can only come from the argument under test.
    const Caso casos[] = {
        {"", " 10, 20", "faltou definir o produto destinatário da unificação: nada foi alterado"},
        {"1 OR 1=1", "10", "código do produto destinatário inválido (1 OR 1=1): nada foi alterado"},
        {"11", "", "lista de produtos de origem vazia ou inválida (): nada foi alterado"},
        {"11", "10) OR (1=1", "lista de produtos de origem vazia ou inválida (10) OR (1=1): nada foi alterado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro);
        try {
            // Called directly, past the window, so that the refusal comes from the merge itself
            // and not from the check behind the confirm button.
            UnificaProdutos(c.destino, c.origens);
            ADD_FAILURE() << "not refused";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.erro));
        }
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(Codigos(), kCodigosAntes);
    }
}

TEST_F(Unificacao, UnirProdutosTakesTheSelectedRowsAndReopensTheSurvey) {
    Survey();
    ui::DBGrid* g = janela->DBGrid4;
    // Drops any selection so that the click below meets an empty one, even though the grid has a
    // current row.
    g->ClearSelectedRows();
    janela->Button46->click();
    EXPECT_EQ(FrUnificarProdutos, nullptr);  // no selection: the window is not opened
    for (const char* k : {"10", "20"}) {
        Posiciona(g, "CODPRODSERV", k);
        g->setCurrentRowSelected(true);
    }
    QStringList origens;
    FrUnificarProdutosJanela().MostraModal = [&] {
        // Read inside the handler, while the window is showing the origins it was given.
        origens = Grade(FrUnificarProdutos->DBGrid1, {"CODIGO"});
        FrCadProdJanela().MostraModal = [] {
            EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 11));
            return int(QDialog::Accepted);
        };
        FrUnificarProdutos->Button1->click();
        // One Yes for each of the five statements, queued before the confirmation that asks for
        // them.
        for (int i = 0; i < 5; ++i) dialogos.answerYes();
        FrUnificarProdutos->Button2->click();
        return FrUnificarProdutos->result();
    };
    janela->Button46->click();
    EXPECT_EQ(origens.size(), 2);
    // The button has surveyed again: the single exit of 10 and the two of 20 now appear as 1 + 2 =
    // 3 under product 11.
    EXPECT_EQ(Grade(g, {"CODPRODSERV", "QTE_SAIDAS"}), QStringList({"11|3"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

}  // namespace

namespace {

// The register's multiple choice answers with the products of those codes.
void Escolhe(std::initializer_list<int> codigos) {
    // The handler runs after this call is over, when the array behind an initializer_list no
    // longer exists. The codes are therefore copied into a vector, which the handler captures by
    // value.
    const std::vector<int> lista(codigos);
    FrCadProdJanela().MostraModal = [lista] {
        ui::DBGrid* g = FrCadProd->DBGrid18;
        // Clears the marks of the previous choice, which would otherwise be returned together with
        // the new ones.
        g->ClearSelectedRows();
        for (int c : lista) {
            EXPECT_TRUE(g->DataSet()->Locate("CODIGO", c));
            g->setCurrentRowSelected(true);
        }
        return int(QDialog::Accepted);
    };
}

TEST_F(Unificacao, TheStockTabCollectsOriginsAndMergesWhatWasConfirmed) {
    janela->Button10->click();
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet4_1);
    Escolhe({20, 12});
    janela->Button11->click();
    janela->CheckBoxAdiciona->setChecked(true);
    Escolhe({20, 10});
    janela->Button11->click();
    // With the box checked, the second choice is added to the first: 2 + 2 = 4 rows, product 20
    // among them twice. The repetition disappears only in the list of codes.
    EXPECT_EQ(janela->StringGrid1->rowCount(), 4);
    Foto("unificacao_etapa1");
    // Each code once, ordered as texts.
    EXPECT_EQ(janela->ListaCodigosOrigem().toStdString(), " 10, 12, 20");
    janela->CheckBoxAdiciona->setChecked(false);
    Escolhe({20, 10});
    janela->Button11->click();
    // With the box unchecked, a choice replaces what was collected, so the four rows become two.
    EXPECT_EQ(janela->StringGrid1->rowCount(), 2);

    janela->Button15->click();
    EXPECT_EQ(janela->Label35->text().toStdString(), " 10, 20");
    // Both codes are in the list, but the grid shows 20 alone: product 10 has an exit here and
    // neither inventory nor entry.
    EXPECT_EQ(Grade(janela->DBGrid13, {"CODPRODSERV"}), QStringList({"20"}));
    // No destination: refused before any question, nothing moved.
    janela->Button23->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    ASSERT_FALSE(Erros().isEmpty());
    EXPECT_EQ(Erros().last().toStdString(), "faltou definir o produto destinatário da unificação: nada foi alterado");
    EXPECT_EQ(Codigos(), kCodigosAntes);

    janela->Button22->click();
    FrCadProdJanela().MostraModal = [] {
        EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 11));
        return int(QDialog::Accepted);
    };
    janela->Button13->click();
    EXPECT_EQ(janela->Label22->text(), "11");
    janela->Button15->click();
    // Yes only to the links: they move, the movement stays; the memo lists all five.
    for (bool r : {false, false, false, false, true}) dialogos.answerQuestion(r);
    janela->Button23->click();
    EXPECT_EQ(Codigos(), QStringList({"INV|20", "ENT|20", "SAI|20", "SAI|10", "VINC|11", "VINC|11"}));
    EXPECT_EQ(janela->PageControl4->ActivePage(), janela->TabSheet4_3);
    Foto("unificacao_memo");
    const QString memo = janela->Memo1->toPlainText();
    // The line break after the name makes the match cover the whole table name. The memo must hold
    // the four refused statements as well as the confirmed one.
    for (const char* t : {"AUD_SAI001_ITENS", "AUD_ENT001_ITENS", "AUD021_ESTQITENS", "AUD052_ECF_CUPONS_PROD",
                          "AUD_12_VINC_PROD"})
        EXPECT_TRUE(memo.contains(QStringLiteral("UPDATE ") + t + "\n")) << t;
    // Two spaces follow the bracket: one belongs to the statement, the other opens the list of
    // codes, as in the label checked above.
    EXPECT_TRUE(memo.contains("WHERE CODPRODSERV IN (  10, 20 )"));
    // The dialogs are not cleared in this test, so the one error allowed is the earlier refusal
    // for the missing destination; the merge itself must add none.
    EXPECT_TRUE(Erros().size() == 1) << Erros().join('\n').toStdString();
}

}  // namespace
