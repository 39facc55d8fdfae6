// Payment of the entry notes' duplicates on a prepared audit database: the
// totals box and the return it blocks, the register cycle of payments and of
// their surcharges, discounts and forms (which row a save touches, what a bad
// box stops), and the deletion of a payment with what hangs on it.

#include "BancadaTeste.h"
#include "TipoDoctoTeste.h"

#include "audit/TFrAuditoriasDuplicatas.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using bancadateste::Bancada;

// Drives the payment pages through the window's own buttons and boxes and checks the outcome on
// the labels, in the recorded messages and in the database file. SetUp seeds note 50 with two
// duplicates, 70 of 100 and 71 of 40, and no payment. Tests that need ready-made payments insert
// them before AbreDuplicata, so that the grid opens with them. AbreDuplicata comes before the
// other page helpers, because they work on the page and grid it brings up. Inclui then adds a row
// through whichever of the four panels its button names select.
class PagamentoDuplicatas : public Bancada {
protected:
    void SetUp() override {
        Bancada::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it is checked
        // here; without this the inserts would run on a bench that is not ready.
        if (HasFatalFailure()) return;
        // The note goes in first because both duplicates point at it through CODIGONOTA 50.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, NUMERO, DATAENT_CONFIRM) "
                           "VALUES (50, 101, 1234, '2010-03-01')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                           "VALUES (70, 50, 1, 100, '2010-04-01')"));
        // The second duplicate is there to catch mixing: a payment of 71 must not show up in the
        // list or totals of 70.
        Sql(QStringLiteral("INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                           "VALUES (71, 50, 1, 40, '2010-05-01')"));
    }
    TFrAuditorias::Duplicatas* D() { return w->CaixaDuplicatas; }
    // The ASSERTs leave this helper but not the test that called it. The enabled check matters
    // because click() on a disabled button does nothing, and the test would then fail later, far
    // from the cause.
    void Clica(const QString& nome) {
        auto* b = w->findChild<QPushButton*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        ASSERT_TRUE(b->isEnabled()) << nome.toStdString();
        b->click();
    }
    // Gives null when w has no line edit of that object name; callers use the result directly, so
    // the name must match exactly.
    QLineEdit* Edit(const char* nome) { return w->findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    // Finds the row by walking the dataset and counting, then puts both the dataset and the grid
    // on it. With rows 70 and 71 in that order, "71" gives linha 1: one Next after First, and
    // index(1, 0). If the value occurs twice the last row wins; if it is absent linha stays -1 and
    // the ASSERT reports the value.
    void VaiPara(ui::DBGrid* g, const QString& coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        int linha = -1, i = 0;
        for (q->First(); !q->Eof(); q->Next(), ++i)
            if (q->FieldByName(coluna).AsString() == valor) linha = i;
        ASSERT_GE(linha, 0) << valor.toStdString();
        // The search has left the dataset at its end, so it is rewound before stepping to the row;
        // moving the grid's index alone would not state where the dataset stands.
        q->First();
        for (int k = 0; k < linha; ++k) q->Next();
        g->setCurrentIndex(g->model()->index(linha, 0));
    }
    // Opens the payments of a duplicate as the user does.
    void AbreDuplicata(const char* codigo) {
        w->MostraCaixa();
        Clica(QStringLiteral("Button171"));
        Clica(QStringLiteral("Button172"));
        VaiPara(D()->DBGrid91, QStringLiteral("CODIGO"), QString::fromLatin1(codigo));
        // The signal is emitted directly, with no mouse position to work out; it carries the index
        // VaiPara has just set, so that call has to come first.
        emit D()->DBGrid91->doubleClicked(D()->DBGrid91->currentIndex());
    }
    // The order is that of Totais: payments, surcharges, discounts, forms and the difference, as
    // in 100,00 5,00 2,00 100,00 3,00.
    QStringList TotaisTexto() {
        QStringList r;
        for (QLabel* l : D()->Totais) r << l->text();
        return r;
    }
    // Adds a row through the register's panel; the question is answered Yes.
    void Inclui(const char* adiciona, const char* salva, const char* tipoEdit, const char* tipo, const char* valorEdit,
                const char* valor, const char* dataEdit = nullptr, const char* data = nullptr) {
        Clica(QString::fromLatin1(adiciona));
        Edit(tipoEdit)->setText(QString::fromLatin1(tipo));
        Edit(valorEdit)->setText(QString::fromUtf8(valor));
        // Payments are the rows with a date; the calls for surcharges, discounts and forms leave
        // both pointers null. A caller that gives dataEdit must give data too.
        if (dataEdit) Edit(dataEdit)->setText(QString::fromLatin1(data));
        // The answer is queued before the click because the question comes up while the save
        // handler runs, and click() returns after it.
        dialogos.answerYes();
        Clica(QString::fromLatin1(salva));
    }
    QString Pagina18_5() const {
        return w->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18_5"))->ActivePage()->objectName();
    }
    // The count comes back as text, so it is compared with "0" and not with 0. The table name is
    // joined into the statement as it stands.
    QString Conta(const char* tabela) {
        return ValorNoArquivo(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela));
    }
};

// With nothing paid the difference is 0,00 as well, so the return is not blocked even though the
// duplicate of 100 is still open: the totals compare payments with their forms, not with the
// duplicate's value.
TEST_F(PagamentoDuplicatas, ADuplicateWithoutPaymentsShowsZeroTotalsAndLetsTheUserReturn) {
    AbreDuplicata("70");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_3"));
    EXPECT_EQ(D()->DadosDuplicata[0]->text(), QStringLiteral("CODIGO: 70"));
    EXPECT_EQ(D()->DadosDuplicata[2]->text(), QStringLiteral("VALOR: 100"));
    EXPECT_EQ(TotaisTexto(), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
    // The child lists need a payment.
    Clica(QStringLiteral("Button177"));
    EXPECT_EQ(dialogos.messages().last(), QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_3"));
    // Returning also detaches the payments grid from its query, which the null data source below
    // shows.
    Clica(QStringLiteral("BitBtn102"));
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_2"));
    EXPECT_FALSE(D()->Pagamentos.Grade->dataSource());
}

TEST_F(PagamentoDuplicatas, TheDocumentTypePickerWritesAPickedCodeIntoThePayment) {
    tipodoctoteste::Semeia([this](const QString& s) { Sql(s); });
    AbreDuplicata("70");
    struct Caso {
        int item;            // 0: Esc
        const char* caixa;   // the box afterwards (it held "7")
    };
    for (const Caso c : {Caso{101, "101"}, Caso{0, "7"}}) {
        SCOPED_TRACE(c.item);
        Clica(QStringLiteral("Button173"));
        // The box starts with "7" so that Esc leaving it alone can be told from a box that was
        // emptied.
        Edit("Edit117")->setText(QStringLiteral("7"));
        QString pagina;
        // The script is set up before the click that opens the picker; it receives the address of
        // pagina, which is read once the click has returned.
        tipodoctoteste::Roteiro(c.item, &pagina);
        Clica(QStringLiteral("Button176"));
        EXPECT_EQ(pagina, QStringLiteral("TabSheet10_7_1"));
        EXPECT_EQ(Edit("Edit117")->text(), QLatin1String(c.caixa));
        // Leaves the panel, so that the next round starts again from Button173.
        Clica(QStringLiteral("BitBtn104"));
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The global form is deleted by hand so that it does not outlive this test; delete accepts a
    // null pointer.
    delete FrCadastros;
}

// The sum under test is 100 + 5 - 2 = 103. Forms of 100 leave 3,00 and block the return; another
// 3,00 brings the difference to zero and frees it.
TEST_F(PagamentoDuplicatas, PrincipalPlusSurchargeMinusDiscountAgainstTheFormsGivesTheDifference) {
    AbreDuplicata("70");
    Inclui("Button173", "BitBtn103", "Edit117", "1", "Edit118", "100,00", "Edit119", "05/04/2010");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // No form has been entered yet, so the whole payment counts as the difference.
    EXPECT_EQ(TotaisTexto(), (QStringList{"100,00", "0,00", "0,00", "0,00", "100,00"}));
    // The payment belongs to the chosen duplicate.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT CODIGOPARCEL FROM AUD_ENT005_PARCEL_PG")), QStringLiteral("70"));
    Clica(QStringLiteral("Button177"));
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_4"));
    // This label shows the plain value, "100", while the totals are formatted with two decimals.
    EXPECT_EQ(D()->DadosPgto[3]->text(), QStringLiteral("100"));
    Inclui("Button180", "BitBtn108", "Edit122", "2", "Edit123", "5,00");
    // Each child list is left by its own return button before the next is opened, because
    // Button178 and Button179 are used from the payments page.
    Clica(QStringLiteral("BitBtn105"));
    Clica(QStringLiteral("Button178"));
    Inclui("Button183", "BitBtn110", "Edit126", "3", "Edit127", "2,00");
    Clica(QStringLiteral("BitBtn106"));
    Clica(QStringLiteral("Button179"));
    Inclui("Button186", "BitBtn112", "Edit130", "1", "Edit131", "100,00");
    Clica(QStringLiteral("BitBtn107"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Back on the payments the totals are computed again: 3,00 is uncovered.
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_3"));
    EXPECT_EQ(TotaisTexto(), (QStringList{"100,00", "5,00", "2,00", "100,00", "3,00"}));
    Clica(QStringLiteral("BitBtn102"));
    EXPECT_EQ(dialogos.messages().last(),
              QStringLiteral("existem diferenças entre os pagamento + acréscimos - descontos - forma de pagamentos"));
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_3"));
    // A second form of 3,00 settles it.
    Clica(QStringLiteral("Button179"));
    Inclui("Button186", "BitBtn112", "Edit130", "1", "Edit131", "3,00");
    Clica(QStringLiteral("BitBtn107"));
    EXPECT_EQ(TotaisTexto(), (QStringList{"100,00", "5,00", "2,00", "103,00", "0,00"}));
    Clica(QStringLiteral("BitBtn102"));
    EXPECT_EQ(Pagina18_5(), QStringLiteral("TabSheet18_5_2"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The row to write is the one loaded into the panel, not the one under the grid's cursor when the
// save is clicked.
TEST_F(PagamentoDuplicatas, AnAlterationChangesThePaymentLoadedIntoThePanelEvenAfterAnotherRowIsClicked) {
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (801, 70, 1, 60, '2010-04-02')"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (802, 70, 1, 40, '2010-04-03')"));
    AbreDuplicata("70");
    VaiPara(D()->Pagamentos.Grade, QStringLiteral("CODIGO_PGTO"), QStringLiteral("801"));
    Clica(QStringLiteral("Button174"));
    EXPECT_EQ(Edit("Edit115")->text(), QStringLiteral("801"));
    Edit("Edit118")->setText(QStringLiteral("1.234,56"));
    // The cursor now stands on 802 while the panel still holds 801; a save that took its key from
    // the grid would overwrite 802.
    VaiPara(D()->Pagamentos.Grade, QStringLiteral("CODIGO_PGTO"), QStringLiteral("802"));
    dialogos.answerYes();
    Clica(QStringLiteral("BitBtn103"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM AUD_ENT005_PARCEL_PG WHERE CODIGO = 801")),
              QStringLiteral("1234,56"));
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT VALOR FROM AUD_ENT005_PARCEL_PG WHERE CODIGO = 802")),
              QStringLiteral("40"));
    // The total is 1.234,56 + 40,00 = 1.274,56, so the totals were computed again after the save.
    EXPECT_EQ(TotaisTexto().first(), QStringLiteral("1.274,56"));
}

TEST_F(PagamentoDuplicatas, ABadBoxIsNamedAndNothingIsWrittenWhileThePanelStaysOpen) {
    AbreDuplicata("70");
    // One box is wrong per case, so the name in the error can be tied to it. "12.50" is refused
    // although "1.234,56" is accepted elsewhere: the comma is the decimal sign. 31/02/2010 has the
    // right shape but is not a real day.
    const struct {
        const char* tipo;
        const char* valor;
        const char* data;
        const char* nomeado;
    } casos[] = {
        {"1", "abc", "05/04/2010", "Valor"},
        {"1", "12.50", "05/04/2010", "Valor"},
        {"1", "", "05/04/2010", "Valor"},
        {"", "10,00", "05/04/2010", "Tipo de documento"},
        {"x", "10,00", "05/04/2010", "Tipo de documento"},
        {"1", "10,00", "31/02/2010", "Data"},
        {"1", "10,00", "", "Data"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "|" + c.valor + "|" + c.data);
        relatos.clear();
        Inclui("Button173", "BitBtn103", "Edit117", c.tipo, "Edit118", c.valor, "Edit119", c.data);
        ASSERT_FALSE(Erros().isEmpty());
        EXPECT_TRUE(Erros().join(' ').contains(QString::fromLatin1(c.nomeado))) << Erros().join(' ').toStdString();
        EXPECT_TRUE(Erros().join(' ').contains(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn103Click: ")));
        // isVisibleTo asks whether the panel would show if w were shown, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(D()->Pagamentos.Painel->isVisibleTo(w.get()));
        EXPECT_EQ(Conta("AUD_ENT005_PARCEL_PG"), QStringLiteral("0"));
    }
}

TEST_F(PagamentoDuplicatas, DeletingAPaymentTakesItsSurchargesDiscountsAndFormsAndLeavesOtherPayments) {
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (801, 70, 1, 100, '2010-04-02')"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT005_PARCEL_PG (CODIGO, CODIGOPARCEL, CODIGO_TPDOC, VALOR, DATAPAGTO) "
                       "VALUES (802, 71, 1, 40, '2010-05-02')"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT006_PARCEL_AC (CODIGO, CODIGOPGTO, CODIGOTIPOACRE, VALOR) VALUES (1, 801, 1, 5)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT007_PARCEL_DS (CODIGO, CODIGOPGTO, CODIGOTIPODESC, VALOR) VALUES (1, 801, 1, 2)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (1, 801, 1, 103)"));
    // This form hangs on payment 802 of the other duplicate and has to survive the deletion of
    // 801.
    Sql(QStringLiteral("INSERT INTO AUD_ENT008_PARCEL_FP (CODIGO, CODIGOPGTO, CODIGOFORMA, VALOR) VALUES (2, 802, 1, 40)"));
    AbreDuplicata("70");
    // Only the chosen duplicate's payment is listed, with its totals.
    EXPECT_EQ(D()->Pagamentos.Grade->DataSet()->RecordCount(), 1);
    // The seeded rows balance: 100 + 5 - 2 = 103, the value of the form.
    EXPECT_EQ(TotaisTexto(), (QStringList{"100,00", "5,00", "2,00", "103,00", "0,00"}));
    Clica(QStringLiteral("Button175"));
    dialogos.answerYes();
    // Deleting goes through the same save button as adding and altering; Button175 before it is
    // what makes this a deletion.
    Clica(QStringLiteral("BitBtn103"));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Conta("AUD_ENT005_PARCEL_PG"), QStringLiteral("1"));
    EXPECT_EQ(Conta("AUD_ENT006_PARCEL_AC"), QStringLiteral("0"));
    EXPECT_EQ(Conta("AUD_ENT007_PARCEL_DS"), QStringLiteral("0"));
    // LIST joins the remaining codes with commas, so "802" alone shows both that the form of 801
    // is gone and that the other one stayed.
    EXPECT_EQ(ValorNoArquivo(QStringLiteral("SELECT LIST(CODIGOPGTO) FROM AUD_ENT008_PARCEL_FP")), QStringLiteral("802"));
    EXPECT_EQ(D()->Pagamentos.Grade->DataSet()->RecordCount(), 0);
    EXPECT_EQ(TotaisTexto(), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
}

// Two ways to end with nothing written: no row to work on, where the panel does not open, and a No
// to the question, where it closes.
TEST_F(PagamentoDuplicatas, AlterAndExcludeOnAnEmptyListAndANoAnswerWriteNothing) {
    AbreDuplicata("70");
    for (const char* b : {"Button174", "Button175"}) {
        Clica(QString::fromLatin1(b));
        EXPECT_EQ(dialogos.messages().last(), QStringLiteral("tabela vazia ou nenhum registro selecionado")) << b;
        EXPECT_FALSE(D()->Pagamentos.Painel->isVisibleTo(w.get())) << b;
    }
    Clica(QStringLiteral("Button173"));
    // The three boxes hold valid values, so it is the No, and not a refused box, that keeps the
    // table empty.
    Edit("Edit117")->setText(QStringLiteral("1"));
    Edit("Edit118")->setText(QStringLiteral("10,00"));
    Edit("Edit119")->setText(QStringLiteral("05/04/2010"));
    dialogos.answerNo();
    Clica(QStringLiteral("BitBtn103"));
    EXPECT_EQ(Conta("AUD_ENT005_PARCEL_PG"), QStringLiteral("0"));
    EXPECT_FALSE(D()->Pagamentos.Painel->isVisibleTo(w.get()));
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

}  // namespace
