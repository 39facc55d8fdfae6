// The entry-note editor's detail page: totals of the items, the totals check
// on leaving, the items with the product pick and the credit arrows, the
// cash payments and installments, the anticipation mark and the
// apportionment.

#include "EditaNotaEntTeste.h"

#include "MvaEmpresaTeste.h"
#include "RateioCasos.h"
#include "TipoDoctoTeste.h"
#include "common/EncerraPorSinal.h"
#include "calc/stock/TFrConverteMovimProd.h"
#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros2.h"
#include "ui/CaixaEditavel.h"
#include "ui/CloseRequest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <csignal>

namespace {

// Fixture for the tests of the detail page. It adds a scripted product pick and readers that turn
// table rows and total labels into string lists, so a test can work the window through its widgets
// and then compare whole rows with one expectation.
class Detalhe : public EditaNotaEnt {
protected:
    // A test that opened one of these windows may have left in it a MostraModal hook that refers
    // to the test's own locals. Deleting the windows keeps that hook from being called after the
    // test has ended. Deleting a null pointer does nothing, so tests that opened neither window
    // pass through here as well.
    void TearDown() override {
        delete FrCadProd;
        delete FrConverteMovimProd;
        FrConverteMovimProd = nullptr;
        EditaNotaEnt::TearDown();
    }
    // The product register answers the pick with the product of that code.
    void EscolheProduto(const char* codigo) {
        TFrCadProd& cad = FrCadProdJanela();
        // The hook takes the place of the modal run: it moves the grid to the wanted row and
        // returns Accepted, as a user's choice would. It runs later, when the test clicks the pick
        // button, and it holds codigo as a bare pointer, so pass a string literal.
        cad.MostraModal = [&cad, codigo] {
            EXPECT_TRUE(cad.DBGrid1->DataSet()->Locate(QStringLiteral("CODIGO"), QString::fromLatin1(codigo)));
            return int(QDialog::Accepted);
        };
    }
    // Both arguments go into the SQL text as they stand, so onde can be a whole condition, or "1 =
    // 1" for the full table. A row comes back as one string with its fields joined by "|": an
    // empty field leaves nothing between the bars, and 20,50 reads "20,5". The ORDER BY keeps the
    // lists comparable.
    QStringList Itens(const char* colunas, const char* onde) {
        return Linhas(QStringLiteral("SELECT %1 FROM AUD_ENT001_ITENS WHERE %2 ORDER BY CODIGO")
                          .arg(QLatin1String(colunas), QLatin1String(onde)));
    }
    // The order of the labels matters to the callers: they compare the whole list by position or
    // take value(0), the sum of the item values.
    QStringList Totais() {
        QStringList r;
        for (QLabel* l : {janela->LabelTotContabil, janela->LabelTotBase, janela->LabelTotIcms, janela->LabelTotIsentas,
                          janela->LabelTotOutras, janela->LabelTotCredAdm, janela->LabelTotStAdm,
                          janela->LabelTotDiferenca})
            r << l->text();
        return r;
    }
    // Finds a column by its field name, so a test does not depend on the grid's layout. The result
    // is -1 when the grid has no such column.
    int ColunaDe(ui::DBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }
};

TEST_F(Detalhe, TheTotalsStripSumsTheItemsExactlyAndATitleClickSortsThem) {
    AbreDetalhe("1");
    EXPECT_EQ(janela->Label179->text(), QStringLiteral("1"));
    EXPECT_EQ(janela->Label240->text(), QStringLiteral("03/01/2024"));
    // 60 + 40; 50 + 40; 6 + 4,8; 5 + 0; 0 + 0; 6 + 4,8; none; 100 - 90 - 5 - 0.
    EXPECT_EQ(Totais(), (QStringList{"100,00", "90,00", "10,80", "5,00", "0,00", "10,80", "0,00", "5,00"}));
    EXPECT_EQ(Grade(janela->DBGrid12, {"CODIGO"}), (QStringList{"1001", "1002"}));
    // One click sorts ascending by value, which puts item 1002 (40) before 1001 (60). The total is
    // read again afterwards because sorting must not change the sum.
    janela->DBGrid12TitleClick(ColunaDe(janela->DBGrid12, "VALORPRODUTO"));
    EXPECT_EQ(Grade(janela->DBGrid12, {"CODIGO"}), (QStringList{"1002", "1001"}));
    EXPECT_EQ(Totais().value(0), QStringLiteral("100,00"));
    // Note 2 covers the other two totals, which add up payments and installments instead of items.
    AbreDetalhe("2");
    EXPECT_EQ(janela->LabelTotAVista->text(), QStringLiteral("100,50"));
    EXPECT_EQ(janela->LabelTotAPrazo->text(), QStringLiteral("100,00"));
}

// The note's total is compared on its own with the items and with cash plus installments, so
// either check can fail alone. The case 0.3 against 0.1 + 0.2 demands decimal sums: in binary
// floating point that sum is 0.30000000000000004 and would count as a divergence. In the last case
// both checks fail and the two texts share one message, products first.
TEST_F(Detalhe, LeavingThePageShowsADivergenceOnlyWhenTheTotalsDisagree) {
    // Note 3 rebuilt for each case: its total, its items, its cash payments
    // and its installments; compared to the cent.
    const struct {
        // The amounts are pasted into SQL and so use a decimal point, while the expected messages
        // show the same amounts with a comma.
        const char* total;
        // An empty list leaves the note without rows in that table, which the check takes as
        // R$0,00.
        QStringList itens, aVista, aPrazo;
        const char* mensagem;  // empty: none
    } casos[] = {
        {"50", {"50"}, {"20"}, {"30"}, ""},
        {"0.3", {"0.1", "0.2"}, {"0.1"}, {"0.2"}, ""},
        {"50", {"49.99"}, {"50"}, {}, "TOTAL DA NOTA (R$50,00) diverge do TOTAL DOS PRODUTOS (R$49,99)"},
        {"50", {"50"}, {}, {}, "TOTAL DA NOTA (R$50,00) diverge do TOTAL (R$0,00) A VISTA (R$0,00) e A PRAZO (R$0,00)"},
        {"50", {}, {"10"}, {"10.5"},
         "TOTAL DA NOTA (R$50,00) diverge do TOTAL DOS PRODUTOS (R$0,00)\n"
         "TOTAL DA NOTA (R$50,00) diverge do TOTAL (R$20,50) A VISTA (R$10,00) e A PRAZO (R$10,50)"},
    };
    for (const auto& c : casos) {
        // The rows of the previous case are still in the database, so each round first empties the
        // three tables for note 3.
        Sql("DELETE FROM AUD_ENT001_ITENS WHERE CODIGONOTA = 3");
        Sql("DELETE FROM AUD_ENT003_PGTOS WHERE CODIGONOTA = 3");
        Sql("DELETE FROM AUD_ENT004_PARCEL WHERE CODIGONOTA = 3");
        Sql(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET VLRTOTNOTA = %1 WHERE CODIGO = 3").arg(QLatin1String(c.total)));
        // One counter serves the three tables. It is incremented before use, so the first key is
        // 1101, clear of the items 1001 to 1003 that these tests start with.
        int chave = 1100;
        for (const QString& v : c.itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                               "VALORPRODUTO) VALUES (%1, 3, 501, 1, %2)").arg(++chave).arg(v));
        for (const QString& v : c.aVista)
            Sql(QStringLiteral("INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (%1, 3, 1, %2)")
                    .arg(++chave).arg(v));
        for (const QString& v : c.aPrazo)
            Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                               "VALUES (%1, 3, 1, %2, '2024-01-10')").arg(++chave).arg(v));
        // The rows were written behind the window's back, so the note is opened again to load
        // them. Clearing the dialogs after that leaves just what the exit click shows.
        AbreDetalhe("3");
        dialogos.clear();
        janela->BitBtn11->click();
        const QString esperado = QString::fromUtf8(c.mensagem);
        // When no text is expected the list itself must be empty: a dialog with an empty text
        // would fail here.
        EXPECT_EQ(dialogos.messages(), esperado.isEmpty() ? QStringList() : QStringList{esperado}) << c.total;
        // Holds for the diverging cases too: the message informs and does not keep the user on the
        // page.
        EXPECT_EQ(Ativa(), janela->TabSheet1);
    }
}

// Follows an insertion from the empty page through the product pick to the stored row. The pick
// fills code, description and taxation; 501 is the taxation of product 10 in force on the note's
// confirmed date, 03/01/2024.
TEST_F(Detalhe, AnItemIsAddedWithThePickedProductAndItsTaxationInForce) {
    AbreDetalhe("1");
    janela->Button28->click();
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_2);
    EXPECT_EQ(janela->Label207->text(), QStringLiteral("INCLUSÃO"));
    EscolheProduto("10");
    janela->Button112->click();
    EXPECT_EQ(janela->Edit157->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->Edit158->text(), QStringLiteral("ARROZ"));
    EXPECT_EQ(janela->Edit171->text(), QStringLiteral("501"));
    janela->Edit160->setText(QStringLiteral("2102"));
    janela->Edit161->setText(QStringLiteral("2,5"));
    janela->Edit162->setText(QStringLiteral("20,50"));
    janela->CheckBox5->setChecked(true);
    // The question comes up while click() is still running, so the answer has to be queued before
    // the click.
    dialogos.answerYes();
    janela->BitBtn16->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("Confirma a INCLUSÃO?"));
    // 5001 is the key the new row receives. The ticked box gives the one "S". IDDET, COD_NO_FORNEC
    // and EMIT_CNPJ_CPF, which the test does not set, are stored as 0, while the untouched
    // CREDICMS_BC comes back empty.
    EXPECT_EQ(Itens("CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, CFOP, QUANTIDADE, VALORPRODUTO, NAO_ANTECIPAR, "
                    "ST_PAGO_NA_FONTE, IDDET, COD_NO_FORNEC, EMIT_CNPJ_CPF, CREDICMS_BC",
                    "CODIGO = 5001"),
              QStringList{"1|10|501|2102|2,5|20,5|S|N|0|0|0|"});
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_1);
    // 100,00 plus the new 20,50: the totals are loaded again after the save without reopening the
    // note.
    EXPECT_EQ(Totais().value(0), QStringLiteral("120,50"));
}

// The pick itself succeeds and its code stays in the box; what fails is the search for a taxation
// valid on the confirmed date. The box is then left empty with a notice, and it is the save that
// refuses to go on without it.
TEST_F(Detalhe, AProductWithoutTaxationInForceLeavesTheTaxationBoxEmptyAndTheSaveRefused) {
    AbreDetalhe("1");
    janela->Button28->click();
    EscolheProduto("11");
    janela->Button112->click();
    EXPECT_EQ(janela->Edit157->text(), QStringLiteral("11"));
    EXPECT_EQ(janela->Edit171->text(), QString());
    EXPECT_EQ(dialogos.messages(),
              QStringList{"o produto 11 não tem tributação em vigor em 03/01/2024: cadastre-a no cadastro de produtos "
                          "ou informe o código da tributação"});
    janela->Edit162->setText(QStringLiteral("5"));
    janela->BitBtn16->click();
    EXPECT_EQ(Erros(), QStringList{"campo COD.TRIB.PROD. deve ser preenchido"});
    // The boxes are checked before the confirmation is asked, so a refused save shows its error
    // and no question.
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_2);
    // The three items present before the test: 1001 and 1002 of note 1, and 1003 of note 4.
    EXPECT_EQ(Conta("AUD_ENT001_ITENS"), 3);
}

// Covers two ways an alteration could damage data: by writing to whichever row is current at the
// time of the save, and by overwriting columns the user did not touch.
TEST_F(Detalhe, AlteringAnItemKeepsWhatThePageDoesNotShowAndDeletingRemovesIt) {
    AbreDetalhe("1");
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1001"));
    janela->Button29->click();
    EXPECT_EQ(janela->Label198->text(), QStringLiteral("CÓDIGO DO ÍTEM: 1001"));
    EXPECT_EQ(janela->Label209->text(), QStringLiteral("DATA ENTRADA CONFIRMADA: 03/01/2024"));
    EXPECT_EQ(janela->Edit158->text(), QStringLiteral("ARROZ"));
    EXPECT_EQ(janela->Edit171->text(), QStringLiteral("501"));
    EXPECT_EQ(janela->Edit164->text(), QStringLiteral("12"));
    EXPECT_EQ(janela->Edit187->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Label293->text(), QString());
    janela->Edit162->setText(QStringLiteral("61"));
    // Another row becomes current before the save.
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1002"));
    dialogos.answerYes();
    janela->BitBtn16->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // 61 lands in item 1001, which Button29 loaded, although the grid stood on 1002 when BitBtn16
    // was clicked. IDDET, COD_NO_FORNEC and EMIT_CNPJ_CPF must come back as they were stored; the
    // supplier code A1 would be lost if the save wrote the defaults of an insertion.
    EXPECT_EQ(Itens("CODIGO, VALORPRODUTO, IDDET, COD_NO_FORNEC, EMIT_CNPJ_CPF", "CODIGONOTA = 1"),
              (QStringList{"1001|61|1|A1|99888777000166", "1002|40|2||99888777000166"}));
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1002"));
    // A deletion uses the same page and the same save button as an alteration. The button that
    // opened the page decides what BitBtn16 does.
    janela->Button30->click();
    dialogos.answerYes();
    janela->BitBtn16->click();
    EXPECT_EQ(Itens("CODIGO", "CODIGONOTA = 1"), QStringList{"1001"});
}

TEST_F(Detalhe, ABadItemBoxIsNamedAndNeitherAnAlterationNorAnInsertionIsWritten) {
    const struct {
        // A pointer to member lets the table name a box before it is tied to a window; the loop
        // joins it to janela with ->*.
        QLineEdit* TFrEditaNotaEnt::*caixa;
        const char *texto, *erro;
    } casos[] = {
        {&TFrEditaNotaEnt::Edit161, "2.5", "VALOR INVÁLIDO no campo QUANTIDADE: '2.5'"},
        {&TFrEditaNotaEnt::Edit162, "abc", "VALOR INVÁLIDO no campo VALOR TOTAL: 'abc'"},
        {&TFrEditaNotaEnt::Edit163, "12.50", "VALOR INVÁLIDO no campo B.CÁLCULO: '12.50'"},
        {&TFrEditaNotaEnt::Edit160, "21O2", "VALOR INVÁLIDO no campo CFOP: '21O2'"},
        {&TFrEditaNotaEnt::Edit157, "10a", "VALOR INVÁLIDO no campo CODPRODSERV: '10a'"},
        {&TFrEditaNotaEnt::Edit187, "1,5", "VALOR INVÁLIDO no campo CÓDIGO MVA: '1,5'"},
        {&TFrEditaNotaEnt::Edit171, "", "campo COD.TRIB.PROD. deve ser preenchido"},
    };
    AbreDetalhe("1");
    const QStringList antes = Itens("*", "1 = 1");
    // Each bad text is tried through Button29, an alteration, and Button28, an insertion. The
    // point is not a decimal separator here, so "2.5" and "12.50" are refused, "21O2" has a letter
    // O among its digits, and "1,5" is no whole number.
    for (const auto& c : casos)
        for (QPushButton* abre : {janela->Button29, janela->Button28}) {
            dialogos.clear();
            Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1001"));
            abre->click();
            // A new item opens without product and taxation. Filling both leaves the case's box as
            // the single fault, and exactly one error is expected. The case's own text has to be
            // set after this, since it may replace one of these two values.
            if (abre == janela->Button28) {
                janela->Edit157->setText(QStringLiteral("10"));
                janela->Edit171->setText(QStringLiteral("501"));
            }
            (janela.get()->*c.caixa)->setText(QString::fromUtf8(c.texto));
            janela->BitBtn16->click();
            EXPECT_EQ(Erros(), QStringList{QString::fromUtf8(c.erro)}) << c.texto;
            EXPECT_TRUE(dialogos.questions().isEmpty()) << c.texto;
            EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_2) << c.texto;
            // Leaves the item without saving, so that the next round starts again from the list.
            janela->BitBtn17->click();
        }
    // The comparison takes in each column of each item, so a partial write would show as well as
    // an added row.
    EXPECT_EQ(Itens("*", "1 = 1"), antes);
}

// Three items that cannot have their taxation looked up in the normal way: one without a product,
// one whose note has no confirmed date, and one whose product has no taxation in force. In each
// case the page still opens and explains itself with one notice.
TEST_F(Detalhe, AnItemWithoutProductOpensWithItsStoredValuesAndANotice) {
    AbreDetalhe("4");
    janela->Button29->click();
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_2);
    EXPECT_EQ(dialogos.messages(), QStringList{"ítem sem produto: abre com os valores gravados"});
    EXPECT_EQ(janela->Edit171->text(), QStringLiteral("77"));
    EXPECT_EQ(janela->Edit162->text(), QStringLiteral("10"));
    // An item of a note without confirmed date keeps its stored taxation.
    Sql("UPDATE AUD_ENT001_ITENS SET CODPRODSERV = 10 WHERE CODIGO = 1003");
    // The product was set directly in the table, so the note is opened again for the window to see
    // it.
    AbreDetalhe("4");
    dialogos.clear();
    janela->Button29->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"nota sem data de entrada confirmada: a tributação do ítem fica como gravada"});
    EXPECT_EQ(janela->Edit158->text(), QStringLiteral("ARROZ"));
    // Product 10 gives 501 elsewhere, but the taxation is searched by the confirmed date and note
    // 4 has none, so the stored 77 stays.
    EXPECT_EQ(janela->Edit171->text(), QStringLiteral("77"));
    // A product without taxation in force at the confirmed date: the box
    // opens empty and says why.
    Sql("UPDATE AUD_ENT001_ITENS SET CODPRODSERV = 11 WHERE CODIGO = 1002");
    AbreDetalhe("1");
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1002"));
    dialogos.clear();
    janela->Button29->click();
    EXPECT_EQ(janela->Edit158->text(), QStringLiteral("FEIJAO"));
    // Note 1 has a confirmed date, so here the search is made, and its result, no taxation,
    // decides what the box shows.
    EXPECT_EQ(janela->Edit171->text(), QString());
    EXPECT_EQ(dialogos.messages(),
              QStringList{"o produto 11 não tem tributação em vigor em 03/01/2024: cadastre-a no cadastro de produtos "
                          "ou informe o código da tributação"});
}

// The three arrows share the base in Edit163, and each takes its rate from a box of its own. The
// halves need decimal arithmetic: 1,05 x 50% is 0,525, a value binary floating point cannot hold
// exactly. Rounding halves to the even digit would give 0,52, and rounding them upwards would give
// -0,52 for the negative base.
TEST_F(Detalhe, CreditArrowsMultiplyBaseAndRateExactlyAndRoundHalvesAwayFromZero) {
    AbreDetalhe("1");
    janela->Button28->click();
    const struct {
        const char *base, *taxa, *credito;
    } casos[] = {
        {"100", "12", "12,00"},
        {"33,33", "7", "2,33"},    // 2,3331
        {"1,05", "50", "0,53"},    // 0,525: the half cent goes up
        {"-1,05", "50", "-0,53"},  // and away from zero below it
        {"1.000,00", "17,5", "175,00"},
    };
    for (const auto& c : casos) {
        // The three rate boxes get the same text, so one expected credit serves the three arrows.
        // "1.000,00" shows that a thousands point in its proper place is accepted.
        janela->Edit163->setText(QString::fromUtf8(c.base));
        janela->Edit164->setText(QString::fromUtf8(c.taxa));
        janela->Edit184->setText(QString::fromUtf8(c.taxa));
        janela->Edit186->setText(QString::fromUtf8(c.taxa));
        janela->Button52->click();
        janela->Button53->click();
        janela->Button54->click();
        EXPECT_EQ(janela->Edit165->text(), QString::fromUtf8(c.credito)) << c.base << " x " << c.taxa;
        EXPECT_EQ(janela->Edit166->text(), QString::fromUtf8(c.credito)) << c.base << " x " << c.taxa;
        EXPECT_EQ(janela->Edit185->text(), QString::fromUtf8(c.credito)) << c.base << " x " << c.taxa;
    }
    // A box without an amount is named; the credit keeps its text.
    janela->Edit163->setText(QStringLiteral("abc"));
    janela->Button52->click();
    janela->Edit163->setText(QStringLiteral("10"));
    janela->Edit184->setText(QString());
    janela->Button53->click();
    // Two clicks, two errors: the first names the base. The second is made with a valid base of
    // 10, so the empty rate is what gets named.
    EXPECT_EQ(Erros(), (QStringList{"VALOR INVÁLIDO no campo B.CÁLCULO: 'abc'",
                                    "VALOR INVÁLIDO no campo ALÍQUOTA CRÉDITO ADMITIDA: ''"}));
    // 175,00 is the result of the last case in the table. A refused arrow neither clears nor
    // recalculates the credit.
    EXPECT_EQ(janela->Edit165->text(), QStringLiteral("175,00"));
    EXPECT_EQ(janela->Edit166->text(), QStringLiteral("175,00"));
}

// Payments and installments follow the same path in separate boxes: a button opens the box for a
// new or a loaded row, the save checks the fields, asks, writes, and brings the totals up to date.
TEST_F(Detalhe, PaymentsAndInstallmentsAreCheckedFirstAndSaveTheRowTheyLoaded) {
    AbreDetalhe("2");
    // A payment without its form: named, nothing asked.
    janela->Button33->click();
    EXPECT_EQ(janela->EditPgtoNota->text(), QStringLiteral("2"));
    janela->EditPgtoValor->setText(QStringLiteral("10,5"));
    janela->BitBtn19->click();
    EXPECT_EQ(Erros(), QStringList{"campo CÓDIGO FORMA deve ser preenchido"});
    // After a refusal the box stays open with what was typed, so the test can add the missing form
    // and save the same payment.
    EXPECT_FALSE(janela->GroupBoxPgto->isHidden());
    janela->EditPgtoForma->setText(QStringLiteral("1"));
    janela->EditPgtoObs->setText(QStringLiteral("TROCO"));
    dialogos.answerYes();
    janela->BitBtn19->click();
    EXPECT_EQ(Linhas("SELECT CODIGONOTA, CODIGOFORMA, VALOR, OBS FROM AUD_ENT003_PGTOS WHERE CODIGO = 5001"),
              QStringList{"2|1|10,5|TROCO"});
    // 100,50 already paid plus the new 10,50.
    EXPECT_EQ(janela->LabelTotAVista->text(), QStringLiteral("111,00"));
    EXPECT_TRUE(janela->GroupBoxPgto->isHidden());
    // Altering the first payment while another row is current.
    Posiciona(janela->DBGrid13, "CODIGO", QStringLiteral("1"));
    janela->Button34->click();
    EXPECT_EQ(janela->LabelFormaPgto->text(), QStringLiteral("DINHEIRO"));
    Posiciona(janela->DBGrid13, "CODIGO", QStringLiteral("5001"));
    janela->EditPgtoValor->setText(QStringLiteral("90"));
    dialogos.answerYes();
    janela->BitBtn19->click();
    // The 90 goes to payment 1, loaded by Button34, and the current row 5001 keeps its 10,5.
    EXPECT_EQ(Linhas("SELECT CODIGO, VALOR FROM AUD_ENT003_PGTOS ORDER BY CODIGO"), (QStringList{"1|90", "5001|10,5"}));

    // Installments: due date and amount are required, a date must exist.
    dialogos.clear();
    const struct {
        const char *valor, *vencimento, *erro;
    } recusas[] = {
        {"50", "", "campo VENCIMENTO deve ser preenchido"},
        {"50", "30/02/2024", "DATA INVÁLIDA no campo VENCIMENTO: '30/02/2024'"},
        {"", "10/03/2024", "campo VALOR deve ser preenchido"},
        {"5O", "10/03/2024", "VALOR INVÁLIDO no campo VALOR: '5O'"},
    };
    // Each round starts a new installment and breaks one field. "30/02/2024" has the right shape
    // but is not a day of the calendar, and "5O" ends in a letter O.
    for (const auto& r : recusas) {
        dialogos.clear();
        janela->Button37->click();
        janela->EditParcTipo->setText(QStringLiteral("1"));
        janela->EditParcValor->setText(QString::fromUtf8(r.valor));
        janela->EditParcVencimento->setText(QString::fromUtf8(r.vencimento));
        janela->BitBtn21->click();
        EXPECT_EQ(Erros(), QStringList{QString::fromUtf8(r.erro)}) << r.valor << " " << r.vencimento;
        EXPECT_TRUE(dialogos.questions().isEmpty());
    }
    // The insertion refused last is still open, so correcting its fields is enough to save it.
    janela->EditParcValor->setText(QStringLiteral("50"));
    janela->EditParcNumero->setText(QStringLiteral("D2"));
    janela->EditParcVencimento->setText(QStringLiteral("10/03/2024"));
    dialogos.answerYes();
    janela->BitBtn21->click();
    EXPECT_EQ(Linhas("SELECT CODIGO, CODIGODOCTO, NUMERO_DOC, VALOR, VENCIMENTO FROM AUD_ENT004_PARCEL ORDER BY CODIGO"),
              (QStringList{"1|1|D1|100|15/03/2024", "5001|1|D2|50|10/03/2024"}));
    Posiciona(janela->DBGrid14, "CODIGO", QStringLiteral("1"));
    // Button39 loads the row for deletion, and the same BitBtn21 that saves an installment then
    // removes it. Of the 150,00 in installments, the 50,00 of row 5001 remain.
    janela->Button39->click();
    dialogos.answerYes();
    janela->BitBtn21->click();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD_ENT004_PARCEL"), QStringList{"5001"});
    EXPECT_EQ(janela->LabelTotAPrazo->text(), QStringLiteral("50,00"));
}

// A stored payment note or installment number wider than its box (its column
// widened on the database) goes back whole with another box changed; one the
// box shows only in part is refused with the row as it was.
TEST_F(Detalhe, AStoredTextWiderThanItsBoxIsWrittenBackWholeOrRefused) {
    Sql("ALTER TABLE AUD_ENT003_PGTOS ALTER OBS TYPE VARCHAR(3000)");
    Sql("ALTER TABLE AUD_ENT004_PARCEL ALTER NUMERO_DOC TYPE VARCHAR(3000)");
    // 250 characters are more than the box takes for typing but can still be written back whole;
    // 2500 are shown only in part.
    for (int tamanho : {250, 2500}) {
        SCOPED_TRACE(tamanho);
        // The single "B" at the very end makes a text that lost its tail differ from the stored
        // one.
        const QString longo = QString(tamanho - 1, QLatin1Char('o')) + QLatin1Char('B');
        // The amount goes back to 1 in each round, so the later check can tell a save (90 or 80)
        // from a refusal (still 1).
        Sql("UPDATE AUD_ENT003_PGTOS SET OBS = '" + longo + "', VALOR = 1 WHERE CODIGO = 1");
        Sql("UPDATE AUD_ENT004_PARCEL SET NUMERO_DOC = '" + longo + "', VALOR = 1 WHERE CODIGO = 1");
        const bool grava = tamanho < 2000;
        AbreDetalhe("2");
        dialogos.clear();
        Posiciona(janela->DBGrid13, "CODIGO", QStringLiteral("1"));
        janela->Button34->click();
        // A stored text that is too wide locks its box, so the user cannot edit it. The save is
        // brought about by changing the amount next to it.
        EXPECT_TRUE(janela->EditPgtoObs->isReadOnly());
        janela->EditPgtoValor->setText(QStringLiteral("90"));
        dialogos.answerYes();
        janela->BitBtn19->click();
        Posiciona(janela->DBGrid14, "CODIGO", QStringLiteral("1"));
        janela->Button38->click();
        EXPECT_TRUE(janela->EditParcNumero->isReadOnly());
        janela->EditParcValor->setText(QStringLiteral("80"));
        dialogos.answerYes();
        janela->BitBtn21->click();
        if (grava) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        } else {
            EXPECT_EQ(Erros(),
                      (QStringList{"campo OBSERVAÇÕES: " + ui::RecusaTextoCortado("gravado"),
                                   "campo NUMERO DOCTO: " + ui::RecusaTextoCortado("gravado")}));
        }
        // The text must be complete in both rounds. Just the amount depends on whether the save
        // was accepted.
        EXPECT_EQ(Linhas("SELECT VALOR, OBS FROM AUD_ENT003_PGTOS WHERE CODIGO = 1"),
                  QStringList{(grava ? "90|" : "1|") + longo});
        EXPECT_EQ(Linhas("SELECT VALOR, NUMERO_DOC FROM AUD_ENT004_PARCEL WHERE CODIGO = 1"),
                  QStringList{(grava ? "80|" : "1|") + longo});
    }
}

TEST_F(Detalhe, TheDocumentTypePickerWritesAPickedCodeIntoTheInstallment) {
    // The shared helper receives a function that runs SQL, so its rows go into this fixture's
    // database.
    tipodoctoteste::Semeia([this](const QString& s) { Sql(s); });
    AbreDetalhe("2");
    struct Caso {
        int item;            // 0: Esc
        const char* caixa;   // the box afterwards (it held "7")
    };
    for (const Caso c : {Caso{101, "101"}, Caso{0, "7"}}) {
        SCOPED_TRACE(c.item);
        janela->Button37->click();
        // A code typed beforehand separates the two outcomes of Esc: a picker that cleared the box
        // would leave it empty instead of "7".
        janela->EditParcTipo->setText(QStringLiteral("7"));
        QString pagina;
        // The picker is modal and would hold the click, so its script has to be in place before
        // Button40 is pressed. It also reports in pagina which page was open.
        tipodoctoteste::Roteiro(c.item, &pagina);
        ASSERT_TRUE(janela->Button40->isEnabled());
        janela->Button40->click();
        EXPECT_EQ(pagina, QStringLiteral("TabSheet10_7_1"));
        EXPECT_EQ(janela->EditParcTipo->text(), QLatin1String(c.caixa));
        // Gives up the installment, so that the picked code stays a matter of the box and the next
        // round can start a new one.
        janela->BitBtn22->click();
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The fixture's TearDown does not cover this window, so the test that caused it to open
    // removes it.
    delete FrCadastros;
}

// The payment form picked in the older audit register window fills the
// form's code and description; a picker left without a choice changes
// nothing.
TEST_F(Detalhe, ThePaymentFormPickerFillsCodeAndDescriptionOnlyWhenAFormIsChosen) {
    // Removes a form with code 9 if there is one, so that the insertion cannot meet a duplicate.
    Sql("DELETE FROM AUD040_FORMASPGTOS WHERE CODIGO = '9'");
    Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO) VALUES ('9', 'CARTAO')");
    AbreDetalhe("2");
    janela->Button33->click();
    janela->EditPgtoForma->setText(QStringLiteral("1"));
    // Code and description are set by hand so that the Esc round has something to preserve.
    janela->LabelFormaPgto->setText(QStringLiteral("DINHEIRO"));
    TFrCadastros2& formas = JanelaSobDemanda(FrCadastros2);
    struct Caso {
        const char* escolhido;  // nullptr: Esc
        const char *codigo, *descricao;
    };
    for (const Caso c : {Caso{nullptr, "1", "DINHEIRO"}, Caso{"9", "9", "CARTAO"}}) {
        SCOPED_TRACE(c.codigo);
        QString pagina;
        // Set again in each round because it refers to that round's c and pagina. The page name is
        // read inside the hook, while the picker counts as open.
        formas.MostraModal = [&] {
            pagina = formas.PaginaVisivel()->parentWidget()->objectName();
            if (c.escolhido) {
                EXPECT_TRUE(formas.DBGrid60->DataSet()->Locate(QStringLiteral("CODIGO"), QLatin1String(c.escolhido)));
                // A double click on the located row is how a form is chosen. The other branch
                // sends Esc straight to the window, since no modal loop is running to deliver a
                // key.
                emit formas.DBGrid60->doubleClicked(formas.DBGrid60->currentIndex());
            } else {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&formas, &esc);
            }
            return formas.result();
        };
        ASSERT_TRUE(janela->Button36->isEnabled());
        janela->Button36->click();
        EXPECT_EQ(pagina, QStringLiteral("TabSheet10_6"));
        EXPECT_EQ(janela->EditPgtoForma->text(), QLatin1String(c.codigo));
        EXPECT_EQ(janela->LabelFormaPgto->text(), QLatin1String(c.descricao));
        // Expected after a choice and after Esc alike: once closed, the picker's grid is no longer
        // tied to a data source.
        EXPECT_EQ(formas.DBGrid60->dataSource(), nullptr);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrCadastros2;
}

// The pick fills the code and the four level labels on the page. The table gets the code when the
// item is saved, which is why COD_MVA is read after BitBtn16.
TEST_F(Detalhe, TheCompanyMvaPickerWritesThePickedSubitemIntoTheItem) {
    mvaempresateste::Semeia([this](const QString& s) { Sql(s); });
    AbreDetalhe("1");
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1001"));
    janela->Button29->click();
    ASSERT_TRUE(janela->Button56->isEnabled());
    // Esc leaves the box as it was; a pick writes the subitem and its levels.
    mvaempresateste::Roteiro(0);
    janela->Button56->click();
    EXPECT_EQ(janela->Edit187->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->Label293->text(), QString());
    mvaempresateste::Roteiro(20);
    janela->Button56->click();
    EXPECT_EQ(janela->Edit187->text(), QStringLiteral("20"));
    EXPECT_EQ((QStringList{janela->Label290->text(), janela->Label291->text(), janela->Label292->text(),
                           janela->Label293->text()}),
              (QStringList{"BEBIDAS", "AGUAS", "AGUA MINERAL", QString::fromUtf8("Com Alíquota de 4% (142)")}));
    dialogos.answerYes();
    janela->BitBtn16->click();
    EXPECT_EQ(Itens("COD_MVA", "CODIGO = 1001"), QStringList{"20"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrCadastros;
}

TEST_F(Detalhe, TheAnticipationMarkReachesTheSelectedItemsOnly) {
    AbreDetalhe("1");
    // Starts with nothing selected, so that the click is answered with a request to select rows
    // and not with a question.
    janela->DBGrid12->ClearSelectedRows();
    janela->Button59->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"selecione uma ou mais linhas abaixo"});
    Marca(janela->DBGrid12, "CODIGO", {"1002"});
    janela->RadioButton2->setChecked(true);
    dialogos.answerYes();
    janela->Button59->click();
    // The question names the selected items by key, so the user sees what will be changed before
    // answering.
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("NÃO antecipar os produtos cujas linhas foram selecionadas abaixo (1002)?"));
    EXPECT_EQ(Itens("CODIGO, NAO_ANTECIPAR", "CODIGONOTA = 1"), (QStringList{"1001|", "1002|S"}));
    Marca(janela->DBGrid12, "CODIGO", {"1001", "1002"});
    janela->RadioButton1->setChecked(true);
    dialogos.answerYes();
    janela->Button59->click();
    // Taking the mark away writes an empty value, the same state item 1001 has had from the start,
    // and not an "N".
    EXPECT_EQ(Itens("CODIGO, NAO_ANTECIPAR", "CODIGONOTA = 1"), (QStringList{"1001|", "1002|"}));
}

// reject() is what Esc calls in a QDialog. The order matters: an open payment box closes first,
// then the item page gives way to the item list, and then the detail page itself is left. One call
// undoes one level.
TEST_F(Detalhe, EscAnswersThePartInFrontFirst) {
    AbreDetalhe("2");
    janela->Button33->click();
    ASSERT_FALSE(janela->GroupBoxPgto->isHidden());
    janela->reject();
    EXPECT_TRUE(janela->GroupBoxPgto->isHidden());
    EXPECT_EQ(Ativa(), janela->TabSheet11);
    janela->Button28->click();
    janela->reject();
    EXPECT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_1);
    EXPECT_EQ(Ativa(), janela->TabSheet11);
    // Leaving the page checks the totals (200,50 against no item) and goes
    // back to the list the editor was opened on.
    dialogos.clear();
    janela->reject();
    // One message, because only the items disagree: the cash payments of 100,50 and the
    // installments of 100,00 add up to the note's 200,50.
    EXPECT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(Ativa(), janela->TabSheet1);
    // The list page has a part of its own that opens in front, GroupBox1, and it follows the same
    // rule.
    janela->Button3->click();
    janela->reject();
    EXPECT_TRUE(janela->GroupBox1->isHidden());
    EXPECT_EQ(Ativa(), janela->TabSheet1);
}

// The program asked to close (SIGTERM) with the editor shown on the detail
// page of a note whose total disagrees with its items (200,50 against no
// item): the editor leaves the page and closes without showing the
// divergence or anything else, the close log has the text not shown, and
// the main window's close follows. Nothing of the note is written.
TEST_F(Detalhe, ACloseRequestClosesTheEditorOnDivergingTotalsWithoutShowingAnything) {
    AbreDetalhe("2");
    const QStringList antes = Linhas(QStringLiteral("SELECT VLRTOTNOTA FROM AUD_ENT000_NOTAS WHERE CODIGO = 2"));
    dialogos.clear();
    // The window is shown as modal without running exec(), so control stays with the test, which
    // can then raise the close request and watch.
    janela->setModal(true);
    janela->show();
    QStringList log;
    // The sink writes into a local list, so the previous one is kept and put back before that list
    // goes out of scope.
    const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
    bool principalFechada = false;
    // The callback stands for closing the main window. Setting a flag is enough to show that its
    // turn came.
    EncerraPorSinal(SIGTERM, [&] { principalFechada = true; });
    QElapsedTimer t;
    // The closing needs the event loop, so the wait turns it in steps of 20 ms. The limit of 10
    // seconds turns a close that never comes into a failed test instead of a hanging one.
    t.start();
    while (!principalFechada && t.elapsed() < 10000) QTest::qWait(20);
    // The request and the log sink outlast this window, so both are reset before the first check.
    // A failing ASSERT returns at once and would otherwise pass them on to the next test.
    ui::ClearCloseRequest();
    ui::SetCloseLogSink(anterior);

    EXPECT_TRUE(principalFechada);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(dialogos.shown().isEmpty());
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("SIGTERM recebido: o programa fecha sem perguntar nada"))) << log.first().toStdString();
    // Just the divergence of the items is listed: the payments of note 2 match its total.
    EXPECT_EQ(log.filter(QStringLiteral("não mostrada")),
              QStringList{QStringLiteral("fechando: mensagem não mostrada: TOTAL DA NOTA (R$200,50) diverge do TOTAL DOS "
                                         "PRODUTOS (R$0,00)")});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT VLRTOTNOTA FROM AUD_ENT000_NOTAS WHERE CODIGO = 2")), antes);
}

// Adds the apportionment step to the detail fixture. An amount is turned into a factor over the
// sum of the item values, and that factor is applied to the ticked columns.
class Rateio : public Detalhe {
protected:
    // Opens the apportionment page, types the amount and starts an addition or a discount. Queue
    // the answer before calling, as the question comes during the last click. A failed ASSERT in
    // here leaves this helper but not the calling test.
    void Rateia(bool acrescimo, const char* valor) {
        janela->Button32->click();
        ASSERT_EQ(janela->PageControlTab11->ActivePage(), janela->TabSheet11_3);
        // The box opens at 100 even where the items add up to something else, such as 110 after a
        // first addition, so its starting text does not follow the items' sum.
        EXPECT_EQ(janela->Edit172->text(), QStringLiteral("100"));
        janela->Edit172->setText(QString::fromUtf8(valor));
        (acrescimo ? janela->Button27 : janela->Button31)->click();
    }
};

// The factor comes from the value column and is used for the other columns too: +10 over 100 gives
// 1,1, then -11 over 110 gives 0,9, then -49,5 over 99 gives 0,5. So the base of item 1001 goes
// from 50 to 55 although 10 is not a tenth of the bases.
TEST_F(Rateio, AnAdditionOrADiscountSpreadsOverTheTickedColumnsByTheProductsTotal) {
    // Note 1: items 60 and 40, total 100.
    const struct {
        bool acrescimo;
        const char* valor;
        bool soValor;  // only "VALOR PRODUTO" ticked
        QStringList esperado;  // VALORPRODUTO, CREDICMS_BC, CREDICMS_VLR, ISENTAS, VLRCRED_ADMITIDO per item
    } casos[] = {
        // x 1,1
        {true, "10", false, {"1001|66|55|6,6|5,5|6,6", "1002|44|44|5,28|0|5,28"}},
        // x 0,9 of the previous values: 66 x 0,9 = 59,4; 55 x 0,9 = 49,5; 6,6 x 0,9 = 5,94 ...
        {false, "11", false, {"1001|59,4|49,5|5,94|4,95|5,94", "1002|39,6|39,6|4,75|0|4,75"}},
        // A negative addition over the new total 99 halves the value column
        // only (4,752 rounded to 4,75 above stays).
        {true, "-49,5", true, {"1001|29,7|49,5|5,94|4,95|5,94", "1002|19,8|39,6|4,75|0|4,75"}},
    };
    // The note is opened once and the cases build on each other, so changing or moving one alters
    // the expected values of those after it.
    AbreDetalhe("1");
    for (const auto& c : casos) {
        // Sets the five other columns; the value column is left as the page opens it, ticked.
        janela->CheckBoxBase->setChecked(!c.soValor);
        janela->CheckBoxCredito->setChecked(!c.soValor);
        janela->CheckBoxIsentas->setChecked(!c.soValor);
        janela->CheckBoxOutras->setChecked(!c.soValor);
        janela->CheckBoxCredAdmitido->setChecked(!c.soValor);
        dialogos.answerYes();
        Rateia(c.acrescimo, c.valor);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        EXPECT_EQ(Itens("CODIGO, VALORPRODUTO, CREDICMS_BC, CREDICMS_VLR, ISENTAS, VLRCRED_ADMITIDO", "CODIGONOTA = 1"),
                  c.esperado)
            << c.valor;
    }
    // Spreading changes the items and leaves the note's own total as it was.
    EXPECT_EQ(Linhas("SELECT VLRTOTNOTA FROM AUD_ENT000_NOTAS WHERE CODIGO = 1"), QStringList{"100"});
}

// The rounded values are not adjusted to meet the total afterwards: each item gets its own
// product, rounded to the cent. The discount of 1.100,00 equals the new sum 366,66 + 733,34, so
// the factor is 0 and both items end at 0.
TEST_F(Rateio, EachValueIsRoundedByItselfAndADiscountOfTheWholeTotalGivesZero) {
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
        "VALUES (1011, 3, 501, 1, 333.33)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
        "VALUES (1012, 3, 501, 1, 666.67)");
    AbreDetalhe("3");
    dialogos.answerYes();
    Rateia(true, "100");
    // 333,33 x 1,1 = 366,663; 666,67 x 1,1 = 733,337.
    EXPECT_EQ(Itens("CODIGO, VALORPRODUTO", "CODIGONOTA = 3"), (QStringList{"1011|366,66", "1012|733,34"}));
    dialogos.answerYes();
    Rateia(false, "1.100,00");
    EXPECT_EQ(Itens("CODIGO, VALORPRODUTO", "CODIGONOTA = 3"), (QStringList{"1011|0", "1012|0"}));
}

TEST_F(Rateio, TheSharedCasesSpreadDownToAZeroTotalAndRefusePastItNamingTheField) {
    AbreDetalhe("1");
    // With these four off, the value and the base stay ticked, the two columns that the shared
    // cases give results for.
    for (QCheckBox* m : {janela->CheckBoxCredito, janela->CheckBoxIsentas, janela->CheckBoxOutras, janela->CheckBoxCredAdmitido})
        m->setChecked(false);
    for (const rateiocasos::Caso& c : rateiocasos::kCasos) {
        SCOPED_TRACE(c.nome);
        // Each shared case expects the same starting values, so they are restored instead of
        // building on the previous result.
        Sql("UPDATE AUD_ENT001_ITENS SET VALORPRODUTO = 60, CREDICMS_BC = 33.33 WHERE CODIGO = 1001");
        Sql("UPDATE AUD_ENT001_ITENS SET VALORPRODUTO = 40, CREDICMS_BC = 10.01 WHERE CODIGO = 1002");
        // The items were changed by SQL, so the window must load them and their sum again;
        // otherwise the factor could rest on the sum of the previous case.
        janela->CarregaItensTotais(QStringLiteral("1"), QString());
        dialogos.clear();
        // An answer is queued just for the cases that should reach the question. A refused case
        // must end before it, with the amount and the reason named in the error.
        if (!c.recusa) dialogos.answerYes();
        Rateia(c.acrescimo, c.valor);
        if (c.recusa) {
            EXPECT_EQ(Erros(), QStringList{QStringLiteral("VALOR INVÁLIDO no campo VALOR A DISTRIBUIR: '") +
                                           QString::fromUtf8(c.valor) + QStringLiteral("' (") +
                                           QString::fromUtf8(c.recusa) + QLatin1Char(')')});
            EXPECT_TRUE(dialogos.questions().isEmpty());
        } else {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        }
        // Checked for refused cases as well, whose expected values come from the same table.
        EXPECT_EQ(Itens("VALORPRODUTO, CREDICMS_BC", "CODIGONOTA = 1"), (QStringList{c.itens[0], c.itens[1]}));
    }
}

TEST_F(Rateio, WhatCannotGiveASoundResultIsRefusedBeforeTheQuestion) {
    AbreDetalhe("1");
    const QStringList antes = Itens("*", "CODIGONOTA = 1");
    janela->CheckBoxValorProduto->setChecked(false);
    janela->CheckBoxBase->setChecked(false);
    janela->CheckBoxCredito->setChecked(false);
    janela->CheckBoxIsentas->setChecked(false);
    janela->CheckBoxOutras->setChecked(false);
    janela->CheckBoxCredAdmitido->setChecked(false);
    Rateia(true, "10");
    EXPECT_EQ(dialogos.messages(), QStringList{"marque uma ou mais colunas a ratear"});
    // No column is ticked yet, and still the amount is what gets named: it is checked before the
    // columns are.
    Rateia(true, "1O");
    EXPECT_EQ(Erros(), QStringList{"VALOR INVÁLIDO no campo VALOR A DISTRIBUIR: '1O'"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Itens("*", "CODIGONOTA = 1"), antes);
    // A note whose items sum to zero.
    janela->CheckBoxValorProduto->setChecked(true);
    AbreDetalhe("4");
    Sql("UPDATE AUD_ENT001_ITENS SET VALORPRODUTO = 0 WHERE CODIGO = 1003");
    // Loads the zeroed item, so the sum is 0,00. The factor divides by that sum, so no result
    // exists and the page says so without asking anything.
    janela->CarregaItensTotais(QStringLiteral("4"), QString());
    dialogos.clear();
    Rateia(true, "10");
    EXPECT_EQ(dialogos.messages(), QStringList{"rateio impossível: os produtos desta nota somam 0,00"});
}

TEST_F(Rateio, AFailingItemLeavesEveryItemAsItWas) {
    // The trigger lets item 1001 through and rejects 1002, so the spread breaks with part of its
    // updates possibly made. Unchanged items afterwards mean that the updates stand or fall
    // together.
    Sql("CREATE EXCEPTION E_RECUSA 'item recusado'");
    Sql("CREATE TRIGGER T_RECUSA FOR AUD_ENT001_ITENS BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 1002) THEN EXCEPTION E_RECUSA; END");
    AbreDetalhe("1");
    const QStringList antes = Itens("*", "CODIGONOTA = 1");
    dialogos.answerYes();
    Rateia(true, "10");
    ASSERT_EQ(Erros().size(), 1);
    // Only the start of the text is compared, because what follows the routine's name is the
    // database's own message.
    EXPECT_TRUE(Erros().value(0).startsWith(QStringLiteral("ERRO ROTINA TFrEditaNotaEnt::Button27Click:\n "))) << Erros().value(0);
    EXPECT_EQ(Itens("*", "CODIGONOTA = 1"), antes);
}

}  // namespace

namespace {

TEST_F(Detalhe, RetailConversionOpensTheWindowOnTheItemsProductAndAsksToReopen) {
    // Gives product 10 a conversion rate of 6 and adds product 12, the one the conversion will be
    // made to. Both must exist before the window is opened.
    Sql("UPDATE AUD_11_CADPROD SET TX_CONV_UNID = 6 WHERE CODIGO = 10");
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (12, 'ARROZ UN', 'UN')");
    AbreDetalhe("1");
    Posiciona(janela->DBGrid12, "CODIGO", QStringLiteral("1001"));
    const QString produto = janela->DBGrid12->DataSet()->FieldByName(QStringLiteral("CODPRODSERV")).AsString();
    ASSERT_EQ(produto, QStringLiteral("10"));
    struct Caso {
        bool confirma;
        QStringList mensagens;
    };
    // The confirmed round comes first. As the conversion leaves the note's item alone, the
    // cancelled round opens on the same three values.
    for (const Caso& c : {Caso{true, {QStringLiteral("reabrir a consulta")}}, Caso{false, {}}}) {
        SCOPED_TRACE(c.confirma);
        dialogos.clear();
        QStringList mostrados;
        // Reads the labels as the window opens, then either cancels or picks product 12 and
        // confirms. The register's answer is prepared before BitBtn3, which asks for the product.
        // Returning the window's own result means that a refused confirmation would not pass for
        // an accepted one.
        FrConverteMovimProdJanela().MostraModal = [&] {
            for (QLabel* l : FrConverteMovimProd->LabelsMovimento) mostrados << l->text();
            if (!c.confirma) return int(QDialog::Rejected);
            EscolheProduto("12");
            FrConverteMovimProd->BitBtn3->click();
            FrConverteMovimProd->BitBtn1->click();
            return FrConverteMovimProd->result();
        };
        janela->Button61->click();
        // Product, note and item of the row the grid stood on, expected in both rounds.
        EXPECT_EQ(mostrados, (QStringList{"10", "1", "1001"}));
        // The notice to reopen the query belongs to a confirmed conversion; a cancelled one ends
        // in silence.
        EXPECT_EQ(dialogos.messages(), c.mensagens);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    }
    // Nothing of the note changes.
    EXPECT_EQ(Itens("CODPRODSERV", "CODIGO = 1001"), QStringList{"10"});
}

}  // namespace
