// The output-note editor window driven through its handlers on a real audit
// database: the note list and its edit panel, deletion with the note's
// payments, the items with the product pick, the receipts and installments,
// the cash marks and the transfer run from the window.

#include "TipoDoctoTeste.h"
#include "EditaNotaSaiTeste.h"
#include "RateioCasos.h"
#include "common/JanelaSobDemanda.h"
#include "common/TFrAguarde.h"
#include "registers/TFrCadastros.h"
#include "registers/TFrCadastros2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Drives the note editor window as a user would: boxes are filled, buttons clicked, and the audit
// tables read back with Linhas, so a check rests on what reached the database and not on the
// window alone. One fixture opens the note list, the other adds products with their taxation rows
// and opens a note's page. Dialogs are scripted, so an answer is queued before the click that asks
// for it. Rows written through the window take codes from 1001 on. The column order of kNota is
// the order in which expected note rows are spelled out.
const QString kNota = QStringLiteral(
    "SELECT CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, DESTINATARIO, CODDOCTOFISCAL, NUMEROINI, NUMEROFIM, CFOP, "
    "CIFFOB, TOTBCICMS, TOTICMS, VLRTOTNOTA, CAIXA, DESCONTO, TPNF, CHAVE_NFE FROM AUD_SAI000_NOTAS WHERE CODIGO = %1");

// Opens the list through the window's own handlers instead of Execute, so nothing runs modal and a
// test keeps control between two clicks. The transfer tests use it as well, since they start from
// the same list page.
class ListaNotas : public EditaNotaSai {
protected:
    // FormShow comes first, as it does when the window is shown, and the list is opened after it.
    // With 0 and an empty text the list holds both notes the tests start with, 101 and 100,
    // whatever their year.
    void Lista() {
        janela->FormShow();
        janela->AbreListaNotas(0, QString());
    }
    // The boxes of a valid note emitted in the exercise.
    void PreencheValida() {
        // Both dates lie in 2024, inside the exercise, so a test that wants a refusal has to
        // overwrite just one box. The period test does that with 15/03/2023. Dates are typed day
        // first and amounts with a decimal comma, the form the window reads.
        janela->Edit6->setText(QStringLiteral("05/02/2024"));
        janela->Edit7->setText(QStringLiteral("06/02/2024"));
        janela->Edit8->setText(QStringLiteral("11222333000181"));
        janela->Edit9->setText(QStringLiteral("55"));
        janela->Edit10->setText(QStringLiteral("321"));
        janela->Edit12->setText(QStringLiteral("5102"));
        janela->Edit23->setText(QStringLiteral("1"));
        janela->Edit13->setText(QStringLiteral("1.000,00"));
        janela->Edit14->setText(QStringLiteral("180,00"));
        janela->Edit22->setText(QStringLiteral("1.234,56"));
        janela->Edit66->setText(QStringLiteral("N"));
        janela->Edit5->setText(QStringLiteral("2,5"));
    }
};

// Covers the whole way of an inclusion: Button3 opens the empty panel, the boxes are filled,
// BitBtn4 asks and writes. The row gets code 1001 and establishment 7. Boxes left alone, such as
// the one behind NUMEROFIM, come back as empty columns.
TEST_F(ListaNotas, ANewNoteIsWrittenWithTheEstablishmentAndTheTypedValues) {
    Lista();
    janela->Button3->click();
    ASSERT_FALSE(janela->PanelNota->isHidden());
    EXPECT_EQ(janela->Label6->text(), QStringLiteral("INCLUSÃO"));
    PreencheValida();
    // The establishment is the current one whatever the box shows; the key
    // shown is never written.
    janela->Edit2->setText(QStringLiteral("999"));
    janela->Edit36->setText(QStringLiteral("CHAVE DIGITADA"));
    // The question is raised inside the click below, which does not return before it is answered,
    // so the Yes has to be waiting already.
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    // Amounts by hand: 1.000,00 is 1000, 1.234,56 is 1234.56, 2,5 is 2.5.
    EXPECT_EQ(Linhas(kNota.arg(1001)),
              QStringList{"1001|7|05/02/2024|06/02/2024|11222333000181|55|321||5102|1|1000|180|1234,56|N|2,5||"});
    // A hidden panel is the sign of a completed save: the refusals tested further on leave it open
    // with the typed text still in it. The new code in the grid shows that the list was read again
    // after the write.
    EXPECT_TRUE(janela->PanelNota->isHidden());
    EXPECT_TRUE(Grade(janela->DBGrid1, {"CODIGO"}).contains("1001"));
}

// "<< DEST" opens the emitter register: a double-clicked recipient's code
// goes into its box, Esc leaves the box as it was.
TEST_F(ListaNotas, DestWritesTheRecipientPickedInTheRegister) {
    // Two recipients are registered and the first is picked by its code, so the 8 that arrives in
    // the box comes from the row chosen and cannot be confused with the 1 typed before.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (8, 0, 'CLIENTE B')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (9, 0, 'CLIENTE C')");
    // This is the register window the button itself opens, reached through the same global
    // pointer. Getting hold of it before the click allows its modal showing to be replaced; the
    // test deletes it at the end so that the next one does not inherit the replacement.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    QString pagina;
    // Stands in for the modal loop and runs while the button's handler waits for the register. The
    // visible page has to be noted here, at the moment a user would see it. Returning result()
    // passes on whatever code the double click left in the dialog.
    cadastros.MostraModal = [&] {
        pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
        EXPECT_TRUE(cadastros.DBGrid27->DataSet()->Locate(QStringLiteral("CODIGO"), 8));
        // Locate has moved the grid to recipient 8, so currentIndex names that row. Emitting the
        // signal takes the same way as a real double click without needing the grid on a screen.
        emit cadastros.DBGrid27->doubleClicked(cadastros.DBGrid27->currentIndex());
        return cadastros.result();
    };
    Lista();
    janela->Button3->click();
    janela->Edit8->setText(QStringLiteral("1"));
    janela->Button10->click();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet7_1"));
    EXPECT_EQ(janela->Edit8->text(), QStringLiteral("8"));

    // The second showing ends with Esc instead of a choice. sendEvent delivers the key at once, so
    // result() already holds the dialog's answer on the next line. The box is set back to 1 first,
    // because the earlier pick left 8 in it.
    cadastros.MostraModal = [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&cadastros, &esc);
        return cadastros.result();
    };
    janela->Edit8->setText(QStringLiteral("1"));
    janela->Button10->click();
    EXPECT_EQ(janela->Edit8->text(), QStringLiteral("1"));
    EXPECT_EQ(cadastros.result(), 2);
    // The grid must have let go of its data once the picker is over, whichever way it ended; a
    // source still attached would leave a query of this visit hanging on the register window.
    EXPECT_EQ(cadastros.DBGrid27->dataSource(), nullptr);
    delete FrCadastros;
}

// Two boxes are changed and the others go back as the panel loaded them. The row read at the end
// keeps its dates, recipient and number 500, and the columns that were empty before are still
// empty, so an untouched empty box does not turn into a zero. The total goes from 200 to 210,10.
TEST_F(ListaNotas, AnAlterationRewritesTheRowItStoodOn) {
    Lista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("100"));
    janela->Button4->click();
    EXPECT_EQ(janela->Label6->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("10/01/2024"));
    EXPECT_EQ(janela->Edit22->text(), QStringLiteral("200"));
    janela->Edit22->setText(QStringLiteral("210,10"));
    janela->Edit66->setText(QStringLiteral("N"));
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Linhas(kNota.arg(100)), QStringList{"100|7|10/01/2024|10/01/2024|11222333000181||500||||||210,1|N|||"});
}

TEST_F(ListaNotas, ABadBoxIsNamedBeforeAnythingIsAskedOrWritten) {
    const struct {
        // A pointer to a data member, so the table can say which box is spoiled without a window
        // at hand. It is applied to the live window further down with ->*, which yields the
        // QLineEdit of that name.
        QLineEdit* TFrEditaNotaSai::*caixa;
        const char* texto;
        const char* erro;
    } casos[] = {
        {&TFrEditaNotaSai::Edit22, "12.50", "VALOR INVÁLIDO no campo VLRTOTNOTA: '12.50'"},
        {&TFrEditaNotaSai::Edit13, "abc", "VALOR INVÁLIDO no campo TOTBCICMS: 'abc'"},
        {&TFrEditaNotaSai::Edit8, "11.222.333/0001-81", "VALOR INVÁLIDO no campo DESTINATARIO: '11.222.333/0001-81'"},
        {&TFrEditaNotaSai::Edit7, "31/02/2024", "DATA INVÁLIDA no campo DATASAIDA: '31/02/2024'"},
        {&TFrEditaNotaSai::Edit9, "5x", "VALOR INVÁLIDO no campo CODDOCTOFISCAL: '5x'"},
    };
    Lista();
    // After a refusal the panel stays open, so from the second case on Button3 is clicked with the
    // panel still showing. PreencheValida then overwrites the box spoiled by the case before, and
    // clear() drops its message, which leaves one bad box and one message to a case.
    for (const auto& c : casos) {
        dialogos.clear();
        janela->Button3->click();
        PreencheValida();
        (janela.get()->*c.caixa)->setText(QString::fromUtf8(c.texto));
        // No answer is queued, since the boxes are checked before the question. The message names
        // the table's column and repeats the text as typed. 12.50 is refused although 1.000,00
        // passes, so a point is not read as a decimal sign.
        janela->BitBtn4->click();
        EXPECT_EQ(Erros(), QStringList{QString::fromUtf8(c.erro)}) << c.texto;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.texto;
        EXPECT_FALSE(janela->PanelNota->isHidden()) << c.texto;
        EXPECT_EQ((janela.get()->*c.caixa)->text(), QString::fromUtf8(c.texto));
    }
    // The two notes are those the test began with. Counting once after the loop is enough, because
    // a row written by one of the cases would still be there.
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")), 2);
}

// The emission date is held against the exercise when a note is written, not when one is deleted.
// Both halves are needed: the first shows that an early date stops an inclusion, the second that a
// note which already lies outside can still be removed.
TEST_F(ListaNotas, TheExercisePeriodHoldsBackWhatIsWrittenNotADeletion) {
    Lista();
    // An inclusion emitted before the exercise: the message, nothing asked.
    janela->Button3->click();
    PreencheValida();
    janela->Edit6->setText(QStringLiteral("15/03/2023"));
    janela->BitBtn4->click();
    EXPECT_EQ(Mensagens(), QStringList{"data de emissão (15/03/2023) fora do período fiscalizado"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_FALSE(janela->PanelNota->isHidden());
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")), 2);
    // Ends the refused inclusion, so that the deletion below starts from a closed panel and not
    // from the boxes typed above.
    janela->BitBtn5->click();

    // Note 101 lies outside the exercise; it goes, with its payments.
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 101, 1, 50)");
    Sql("INSERT INTO AUD_SAI004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) VALUES (1, 101, 1, 25, '2023-04-15')");
    // The control row: this receipt belongs to note 100 and must outlive the deletion of 101.
    // Without it, a deletion that emptied the whole receipt table would pass as well.
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 100, 1, 200)");
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("101"));
    janela->Button5->click();
    EXPECT_EQ(janela->Label6->text(), QStringLiteral("EXCLUSÃO"));
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_SAI000_NOTAS")), QStringList{"100"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGONOTA FROM AUD_SAI003_RCTOS")), QStringList{"100"});
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI004_PARCEL")), 0);
}

// Two ways in which a deletion comes to nothing. Note 100 has an item and is refused by the window
// itself with a message. Note 101 has just a receipt, so its deletion goes ahead until the
// database stops it.
TEST_F(ListaNotas, ANoteWithItemsStaysAndAFailedDeletionLeavesItsPaymentsToo) {
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (10, 'ARROZ')");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, VALORPRODUTO) VALUES (1, 100, 1, 10, 200)");
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 101, 1, 50)");
    Lista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("100"));
    janela->Button5->click();
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por ER ÍTENS de produto lançado nela."});
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")), 2);

    // The note itself is refused after its receipt was deleted: the receipt
    // comes back with it.
    Sql("CREATE EXCEPTION E_NAO_EXCLUI 'nota protegida'");
    // The trigger fires when the note's own row is deleted, at which point its receipt is already
    // gone within the same piece of work. The receipt is still there afterwards only if both
    // deletions share one transaction that is rolled back as a whole. The exception has to exist
    // before the trigger can name it.
    Sql("CREATE TRIGGER T_NAO_EXCLUI FOR AUD_SAI000_NOTAS BEFORE DELETE AS BEGIN EXCEPTION E_NAO_EXCLUI; END");
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("101"));
    janela->Button5->click();
    dialogos.answerYes();
    janela->BitBtn4->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains("nota protegida")) << Erros()[0];
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")), 2);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_SAI003_RCTOS")), QStringList{"1"});
    // After a database error the panel stays open too, so the user still sees which deletion
    // failed and can try again or leave.
    EXPECT_FALSE(janela->PanelNota->isHidden());
}

// The notes are removed before the list is opened, so the grid is empty from the start. Alteration
// and deletion need a current row and answer with a message; an inclusion needs none, which is why
// Button3 still opens the panel on the same empty list.
TEST_F(ListaNotas, AlterationAndDeletionOnAnEmptyListAsForARow) {
    Sql("DELETE FROM AUD_SAI000_NOTAS");
    Lista();
    for (QPushButton* b : {janela->Button4, janela->Button5}) {
        dialogos.clear();
        b->click();
        EXPECT_EQ(Mensagens(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        EXPECT_TRUE(janela->PanelNota->isHidden());
    }
    janela->Button3->click();
    EXPECT_FALSE(janela->PanelNota->isHidden());
}

TEST_F(ListaNotas, TheYearBoxFiltersTheListAndANewOpeningFollowsIt) {
    Lista();
    // The box holds the caption and a single year, although the list also has note 101 from
    // outside the exercise. A year is therefore not offered merely because a note is dated in it.
    ASSERT_EQ(janela->ComboBox1->count(), 2);
    EXPECT_EQ(janela->ComboBox1->itemText(0), QStringLiteral("SELECIONE O ANO"));
    // By establishment, then emission date.
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), (QStringList{"101", "100"}));
    janela->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), QStringList{"100"});
    // The next opening shows "SELECIONE O ANO" and every note.
    QStringList vistos;
    int indice = -1;
    // The values are sampled inside the modal showing, since that is the moment a user would see
    // them. Execute then gives false because the replacement returns Rejected. The year chosen
    // above was index 1, so finding 0 shows that the opening reset it.
    janela->MostraModal = [&] {
        vistos = Grade(janela->DBGrid1, {"CODIGO"});
        indice = janela->ComboBox1->currentIndex();
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(janela->Execute(0));
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(vistos, (QStringList{"101", "100"}));
}

TEST_F(ListaNotas, AClickOnAColumnTitleOrdersTheListByThatField) {
    // The names are given against the default order: the list starts with 101 and then 100, which
    // reads ZULU, ALFA. Ordered by NOME it has to turn round, so a click that did nothing could
    // not pass.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (2, 0, 'ALFA')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (3, 0, 'ZULU')");
    Sql("UPDATE AUD_SAI000_NOTAS SET DESTINATARIO = 2 WHERE CODIGO = 100");
    Sql("UPDATE AUD_SAI000_NOTAS SET DESTINATARIO = 3 WHERE CODIGO = 101");
    Lista();
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), (QStringList{"101", "100"}));
    int coluna = -1;
    // The column is looked up by its field name, so the test still clicks the right title when
    // columns are moved. The value -1 means it was not found, and the ASSERT stops before the
    // handler is called with it.
    for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
        if (janela->DBGrid1->Column(i).FieldName() == QLatin1String("NOME")) coluna = i;
    ASSERT_GE(coluna, 0);
    janela->DBGrid1TitleClick(coluna);
    EXPECT_EQ(Grade(janela->DBGrid1, {"NOME"}), (QStringList{"ALFA", "ZULU"}));
}

// ExecutePeloCodigo opens the window straight on one note, without passing through the list. The
// view shows that note alone in its upper grid, with the items page in front and the totals
// already worked out. A note without receipts shows 0,00 and not an empty total.
TEST_F(ListaNotas, TheViewOfOneNoteOpensOnItsItems) {
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, BCICMS, ICMS, ISENTAS, OUTRAS, "
        "ICMSST) VALUES (1, 100, 1, 100, 60, 10.80, 10, 5, 0)");
    janela->ExecutePeloCodigo(QStringLiteral("100"));
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6"));
    EXPECT_EQ(janela->PageControl3->ActivePage(), janela->TabVerItens);
    EXPECT_EQ(Grade(janela->DBGrid6, {"CODIGO"}), QStringList{"100"});
    // 100,00 - 60,00 - 10,00 - 5,00 - 0,00: the ICMS is not subtracted.
    EXPECT_EQ(janela->VerDiferenca->text(), QStringLiteral("25,00"));
    EXPECT_EQ(janela->VerIcms->text(), QStringLiteral("10,80"));
    EXPECT_EQ(janela->VerTotRctos->text(), QStringLiteral("0,00"));
}

TEST_F(ListaNotas, TheViewersOfTheSelectedNote) {
    Lista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("100"));
    // A note typed by hand has no access key and no imported NF-e.
    janela->Button22->click();
    janela->Button23->click();
    janela->Button31->click();
    // An ASSERT and not an EXPECT, because the lines below index into the list: with fewer than
    // three messages they would read past its end.
    ASSERT_EQ(Mensagens().size(), 3);
    EXPECT_EQ(Mensagens()[0], QStringLiteral("ESTA não é uma NFe importada pois a chave é vazia)"));
    EXPECT_EQ(Mensagens()[1], QStringLiteral("esta nota não veio de uma NFe importada"));
    // The record of the note, one line per column.
    EXPECT_TRUE(Mensagens()[2].contains(QStringLiteral("NUMEROINI: 500"))) << Mensagens()[2].toStdString();
    EXPECT_TRUE(Mensagens()[2].contains(QStringLiteral("VLRTOTNOTA: 200"))) << Mensagens()[2].toStdString();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(ListaNotas, TheImportedListKeepsToTheExerciseYearWhenAsked) {
    // The two notes are emitted on either side of the turn of the year, 30/12/2023 and 02/01/2024.
    // With the box ticked just note 2 is left, and without it both are listed, so the filter goes
    // by the year of the exercise.
    NotasXml({{1, "1", "2023-12-30", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {2, "1", "2024-01-02", "102", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"}});
    Lista();
    const struct {
        bool somenteExercicio;
        QStringList notas;
    } casos[] = {{false, {"1", "2"}}, {true, {"2"}}};
    for (const auto& c : casos) {
        janela->CheckBox1->setChecked(c.somenteExercicio);
        dialogos.answerYes();
        janela->Button1->click();
        EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGONFE"}), c.notas) << c.somenteExercicio;
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet3"));
        // Goes back to the list page, so that the next case starts where a user would and the page
        // checked after Button1 is reached anew instead of being left over from the case before.
        janela->BitBtn2->click();
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    }
    // Answering No leaves the list page as it is.
    dialogos.answerNo();
    janela->Button1->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
}

// A label counts as a control's caption when it is set as its buddy, not when it merely stands
// near it. Names of controls without one are collected and reported together, so a single run
// shows the whole list and not just the first of them.
TEST_F(ListaNotas, EveryControlShowsItsCaptionAndThePickersNotBuiltAreDisabled) {
    QStringList semRotulo;
    const QList<QLabel*> rotulos = janela->findChildren<QLabel*>();
    const auto temRotulo = [&rotulos](QWidget* w) {
        for (QLabel* l : rotulos)
            if (l->buddy() == w) return true;
        return false;
    };
    // A combo box that can be typed in holds a QLineEdit of its own, which has no label. Such an
    // edit is recognised by its parent and passed over; the combo box around it is checked by the
    // next loop.
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !temRotulo(e)) semRotulo << e->objectName();
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        if (!temRotulo(c)) semRotulo << c->objectName();
    // Buttons and check boxes of the window itself (the grids' corner and
    // the tab bars' scroll buttons are Qt's own).
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if ((qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->text().trimmed().isEmpty())
            semRotulo << b->objectName();
    EXPECT_TRUE(semRotulo.isEmpty()) << semRotulo.join(QStringLiteral(", ")).toStdString();
    // "<< DEST" and the receipt-form "<<<" pick from their registers; their
    // boxes are typed too.
    EXPECT_TRUE(janela->Button10->isEnabled());
    EXPECT_TRUE(janela->Button37->isEnabled());
    EXPECT_EQ(janela->Button10->text(), QStringLiteral("<< DEST"));
    for (QLineEdit* e : {janela->Edit8, janela->RctoForma, janela->ParcTipoDocto}) {
        EXPECT_TRUE(e->isEnabled()) << e->objectName();
        EXPECT_FALSE(e->isReadOnly()) << e->objectName();
    }
}

// Runs without a fixture, so no database is open and no window is built by the test: the code has
// to be refused before either is needed. 00 is turned away with the same text as 0, which shows
// that the number is judged and not the characters.
TEST(AbreDetermNotaSaiFacade, RefusesAnEmptyAndAZeroCode) {
    const struct {
        const char* codigo;
        const char* erro;
    } casos[] = {{"", "ERRO ROTINA AbreDetermNotaSai: variável codnota está vazia"},
                 {"0", "ERRO ROTINA AbreDetermNotaSai: variável codnota não pode ser zero"},
                 {"00", "ERRO ROTINA AbreDetermNotaSai: variável codnota não pode ser zero"}};
    for (const auto& c : casos) {
        QString erro;
        // When nothing is thrown, erro stays empty and the comparison below fails, so a call that
        // silently accepts the code does not pass for a refusal.
        try {
            AbreDetermNotaSai(QLatin1String(c.codigo));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.codigo;
    }
}

// =================================================================== items

class ItensNota : public EditaNotaSai {
protected:
    // An ASSERT that fails in the base SetUp leaves only that function, hence the check right
    // after it: without it the inserts would run on a database that may not be open. The products
    // go in before their taxation rows, which refer to them by CODPRODSERV.
    void SetUp() override {
        EditaNotaSai::SetUp();
        if (HasFatalFailure()) return;
        // ARROZ has a row in force at the notes' dates; SEM TRIB only one
        // that ended in 2020.
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'ARROZ', 'KG')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (11, 'SEM TRIB', 'UN')");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, RED_BC, ALIQUOTA) VALUES (50, 10, '2024-01-01', 0, 18)");
        Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA) "
            "VALUES (51, 11, '2020-01-01', '2020-12-31', 0, 18)");
        // Replaces the modal product register by a direct reading of the product's data. The
        // lambda looks at produtoEscolhido when the button is clicked, not here, so a test can
        // change the product after SetUp has run.
        janela->EscolheProduto = [this] { return dm.PegaDadosDoProduto(QString::number(produtoEscolhido)); };
    }
    // Opens the list again on each call, so rows a test has meanwhile written with Sql are seen by
    // the window. Tests therefore insert first and call this afterwards, or call it a second time.
    // The code must belong to a listed note, as the double click acts on the row found.
    void AbreNota(int codigo) {
        janela->FormShow();
        janela->AbreListaNotas(0, QString());
        Posiciona(janela->DBGrid1, "CODIGO", QString::number(codigo));
        janela->DBGrid1DblClick();
    }
    // The product the picker hands over: 10 has a taxation row in force at the note's date, 11 has
    // none.
    int produtoEscolhido = 10;
};

// The pick fills three boxes: product, description and the code of the taxation row, here 50. The
// user types the rest. The empty ICMSST column in the row read back belongs to a box nobody
// filled, so an empty amount is stored as empty and not as 0.
TEST_F(ItensNota, AnItemPickedFromTheRegisterIsWrittenWithTheRowInForce) {
    AbreNota(100);
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    janela->Button6->click();
    EXPECT_EQ(janela->ItemCodigoNota->text(), QStringLiteral("100"));
    janela->Button16->click();
    EXPECT_EQ(janela->ItemProduto->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->ItemDescricao->text(), QStringLiteral("ARROZ"));
    EXPECT_EQ(janela->ItemCodProdTrib->text(), QStringLiteral("50"));
    janela->ItemQuantidade->setText(QStringLiteral("2,5"));
    janela->ItemValorProduto->setText(QStringLiteral("100,00"));
    janela->ItemBcIcms->setText(QStringLiteral("60,00"));
    janela->ItemIcms->setText(QStringLiteral("10,80"));
    janela->ItemIsentas->setText(QStringLiteral("10,00"));
    janela->ItemOutras->setText(QStringLiteral("5,00"));
    janela->ItemNumOrdem->setText(QStringLiteral("1"));
    janela->ItemCfop->setText(QStringLiteral("5102"));
    dialogos.answerYes();
    janela->BitBtn6->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, QUANTIDADE, VALORPRODUTO, "
                                    "BCICMS, ICMS, ISENTAS, OUTRAS, ICMSST, NUMORDEMITEM, CFOP FROM AUD_SAI001_ITENS")),
              QStringList{"1001|100|10|50|2,5|100|60|10,8|10|5||1|5102"});
    EXPECT_TRUE(janela->PanelItem->isHidden());
    // 100,00 - 60,00 - 10,00 - 5,00 - 0,00 (an empty ICMS Retido counts 0).
    EXPECT_EQ(janela->TotValorContabil->text(), QStringLiteral("100,00"));
    EXPECT_EQ(janela->TotDiferenca->text(), QStringLiteral("25,00"));
}

TEST_F(ItensNota, AProductWithoutARowInForceLeavesTheTaxationEmptyAndSaysWhy) {
    AbreNota(100);
    // Row 51 of this product ended on 31/12/2020 and the note is dated 10/01/2024, so no taxation
    // row covers that day.
    produtoEscolhido = 11;
    janela->Button6->click();
    janela->Button16->click();
    EXPECT_EQ(janela->ItemProduto->text(), QStringLiteral("11"));
    EXPECT_EQ(janela->ItemCodProdTrib->text(), QString());
    EXPECT_EQ(Mensagens(), QStringList{"o produto 11 não tem tributação em vigor em 10/01/2024: cadastre-a no cadastro de "
                                       "produtos antes de gravar o ítem"});
    janela->ItemValorProduto->setText(QStringLiteral("10,00"));
    // The notice at the pick does not block the panel; it is the save that refuses. COD_PROD_TRIB
    // is checked before the confirmation is asked, and no answer is queued here, so a question
    // would show up in the list checked below.
    janela->BitBtn6->click();
    EXPECT_EQ(Erros(), QStringList{"campo COD_PROD_TRIB deve ser preenchido"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI001_ITENS")), 0);
    EXPECT_FALSE(janela->PanelItem->isHidden());
}

// Two gaps at once. An item without product still opens for alteration, with a notice, so that the
// product can be supplied. Without an exit date no taxation row can be selected, and the code box
// ends up empty although the stored item had 50: the old code is not kept for the newly picked
// product.
TEST_F(ItensNota, ANoteWithoutExitDateAndAnItemWithoutProductOpenWithANotice) {
    Sql("UPDATE AUD_SAI000_NOTAS SET DATASAIDA = NULL WHERE CODIGO = 100");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO) VALUES (1, 100, 50, 30)");
    AbreNota(100);
    janela->Button7->click();
    EXPECT_FALSE(janela->PanelItem->isHidden());
    EXPECT_EQ(janela->ItemCodigo->text(), QStringLiteral("1"));
    janela->Button16->click();
    EXPECT_EQ(janela->ItemProduto->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->ItemCodProdTrib->text(), QString());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    ASSERT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens()[0], QStringLiteral("este ítem não tem produto: escolha-o com <<<"));
    EXPECT_TRUE(Mensagens()[1].startsWith(QStringLiteral("a nota não tem data de saída"))) << Mensagens()[1];
}

// The panel remembers the item by the code it shows, not by the grid's current row. Item 1 is
// loaded, the grid is moved to item 2 and then the panel is saved: 12,5 must land on item 1 while
// item 2 keeps its 40.
TEST_F(ItensNota, AnItemIsAlteredAndDeletedByTheCodeShownInThePanel) {
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, VALORPRODUTO, NUMORDEMITEM) "
        "VALUES (1, 100, 50, 10, 30, '1')");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, VALORPRODUTO, NUMORDEMITEM) "
        "VALUES (2, 100, 50, 10, 40, '2')");
    AbreNota(100);
    Posiciona(janela->DBGrid3, "CODIGO", QStringLiteral("1"));
    janela->Button7->click();
    EXPECT_EQ(janela->ItemDescricao->text(), QStringLiteral("ARROZ"));
    janela->ItemValorProduto->setText(QStringLiteral("12,5"));
    // Another row clicked while the panel is open changes nothing.
    Posiciona(janela->DBGrid3, "CODIGO", QStringLiteral("2"));
    dialogos.answerYes();
    janela->BitBtn6->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, VALORPRODUTO FROM AUD_SAI001_ITENS ORDER BY CODIGO")),
              (QStringList{"1|12,5", "2|40"}));
    Posiciona(janela->DBGrid3, "CODIGO", QStringLiteral("2"));
    janela->Button8->click();
    dialogos.answerYes();
    janela->BitBtn6->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_SAI001_ITENS")), QStringList{"1"});
    // The total follows the deletion: 12,50 and 40 before it, 12,50 alone after it.
    EXPECT_EQ(janela->TotValorContabil->text(), QStringLiteral("12,50"));
}

// The same items page can be reached from the list or from the view of one note, and BitBtn3 has
// to return to where the user came from. The 200,00 on the view comes from the item just added,
// which shows that the view's totals are worked out again on the way back.
TEST_F(ItensNota, FromTheViewThePageOfTheNoteGoesBackToTheViewRefreshed) {
    janela->ExecutePeloCodigo(QStringLiteral("100"));
    janela->DBGrid6DblClick();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    EXPECT_EQ(janela->LabelDataSaida->text(), QStringLiteral("10/01/2024"));
    janela->Button6->click();
    // Added from the view page, the item belongs to the note on view.
    EXPECT_EQ(janela->ItemCodigoNota->text(), QStringLiteral("100"));
    janela->Button16->click();
    janela->ItemValorProduto->setText(QStringLiteral("200,00"));
    dialogos.answerYes();
    janela->BitBtn6->click();
    janela->BitBtn3->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet6"));
    EXPECT_EQ(janela->VerValorContabil->text(), QStringLiteral("200,00"));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGONOTA, VALORPRODUTO FROM AUD_SAI001_ITENS")), QStringList{"100|200"});
}

// ============================================================ apportionment

TEST_F(ItensNota, ApportionmentScalesTheTickedColumnsItemByItem) {
    // The factor is the product total plus or minus the value, divided by that total. With 60 and
    // 40 the total is 100: a surcharge of 10 gives 1,1 and so 66 and 44, a discount of 10 gives
    // 0,9 and so 54 and 36, and a discount of 100 gives 0. The value is an amount, not a
    // percentage, although the two agree on a total of 100.
    const struct {
        const char* nome;
        // Kept as text with a decimal point because it is spliced into the INSERT. The results in
        // esperado have a comma because they are read back through Linhas.
        std::vector<const char*> itens;  // VALORPRODUTO, also written in BCICMS
        bool acrescimo;
        const char* valor;
        QStringList esperado;  // VALORPRODUTO|BCICMS per item
    } casos[] = {
        {"surcharge of 10 on 60 and 40", {"60", "40"}, true, "10", {"66|66", "44|44"}},
        {"discount of 10 on 60 and 40", {"60", "40"}, false, "10", {"54|54", "36|36"}},
        // 33,33 x 1,01 = 33,6633 and 33,34 x 1,01 = 33,6734: 100,99 in all.
        {"surcharge of 1 on thirds", {"33.33", "33.33", "33.34"}, true, "1", {"33,66|33,66", "33,66|33,66", "33,67|33,67"}},
        {"discount of the whole total", {"60", "40"}, false, "100", {"0|0", "0|0"}},
    };
    for (const auto& c : casos) {
        Sql("DELETE FROM AUD_SAI001_ITENS");
        // Numbers the items from 1 and serves as both CODIGO and NUMORDEMITEM. The same amount
        // goes into VALORPRODUTO and BCICMS, so a column that was left unscaled would differ from
        // its neighbour.
        int n = 0;
        for (const char* v : c.itens)
            Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, BCICMS, "
                               "NUMORDEMITEM) VALUES (%1, 100, 50, %2, %2, '%1')")
                    .arg(++n)
                    .arg(QLatin1String(v)));
        // Drops what the previous case asked, since the questions are compared below as a complete
        // list with one entry.
        dialogos.clear();
        AbreNota(100);
        janela->Button17->click();
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet4")) << c.nome;
        janela->Edit37->setText(QLatin1String(c.valor));
        dialogos.answerYes();
        (c.acrescimo ? janela->Button18 : janela->Button19)->click();
        EXPECT_TRUE(Erros().isEmpty()) << c.nome << Erros().join('\n').toStdString();
        EXPECT_EQ(dialogos.questions(),
                  QStringList{QStringLiteral("distribui o valor ") + QLatin1String(c.valor) + QStringLiteral(" entre os ítens desta nota?")})
            << c.nome;
        EXPECT_EQ(Linhas(QStringLiteral("SELECT VALORPRODUTO, BCICMS FROM AUD_SAI001_ITENS ORDER BY CODIGO")), c.esperado)
            << c.nome;
        EXPECT_EQ(Ativa(), QStringLiteral("TabSheet2")) << c.nome;
    }
}

// The two items hold 60 and 40 of product and 6 and 4 of ICMS. A surcharge of 10 on the product
// total of 100 gives 1,1, and so 6,6 and 4,4. Had the factor been taken from the ticked column, 10
// on a total of 10 would have doubled it to 12 and 8.
TEST_F(ItensNota, TheFactorComesFromTheProductValuesWhateverIsTicked) {
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, ICMS) VALUES (1, 100, 50, 60, 6)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, ICMS) VALUES (2, 100, 50, 40, 4)");
    AbreNota(100);
    janela->Button17->click();
    // CheckBoxIcms is missing from this list on purpose: it stays ticked and is the one column to
    // be scaled. VALORPRODUTO is unticked, so it must come back as 60 and 40 although the factor
    // is computed from it.
    for (QCheckBox* m : {janela->CheckBoxValorProduto, janela->CheckBoxBase, janela->CheckBoxIsentas, janela->CheckBoxOutras,
                         janela->CheckBoxIcmsRetido})
        m->setChecked(false);
    janela->Edit37->setText(QStringLiteral("10"));
    dialogos.answerYes();
    janela->Button18->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT VALORPRODUTO, ICMS FROM AUD_SAI001_ITENS ORDER BY CODIGO")),
              (QStringList{"60|6,6", "40|4,4"}));
}

TEST_F(ItensNota, TheSharedCasesSpreadDownToAZeroTotalAndRefusePastItNamingTheField) {
    // The cases come from a table shared through RateioCasos.h, so a change to it alters what is
    // expected here. Each case carries the value to type, the direction, the refusal text if there
    // is one, and the two item rows expected afterwards.
    for (const rateiocasos::Caso& c : rateiocasos::kCasos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD_SAI001_ITENS");
        Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, BCICMS, NUMORDEMITEM) "
            "VALUES (1, 100, 50, 60, 33.33, '1')");
        Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, BCICMS, NUMORDEMITEM) "
            "VALUES (2, 100, 50, 40, 10.01, '2')");
        dialogos.clear();
        AbreNota(100);
        janela->Button17->click();
        // Leaves VALORPRODUTO and BCICMS ticked, the two columns read back at the end. Their
        // amounts differ from one another, 60 and 40 against 33,33 and 10,01, so the second column
        // shows how a factor taken from the first is rounded on odd cents.
        for (QCheckBox* m : {janela->CheckBoxIcms, janela->CheckBoxIsentas, janela->CheckBoxOutras, janela->CheckBoxIcmsRetido})
            m->setChecked(false);
        janela->Edit37->setText(QString::fromUtf8(c.valor));
        // An answer is queued just where a question is expected. A refusal comes before the
        // question, and an unused Yes would be left over in the script.
        if (!c.recusa) dialogos.answerYes();
        (c.acrescimo ? janela->Button18 : janela->Button19)->click();
        if (c.recusa) {
            EXPECT_EQ(Erros(), QStringList{QStringLiteral("VALOR INVÁLIDO no campo valor: '") + QString::fromUtf8(c.valor) +
                                           QStringLiteral("' (") + QString::fromUtf8(c.recusa) + QLatin1Char(')')});
            EXPECT_TRUE(dialogos.questions().isEmpty());
        } else {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        }
        EXPECT_EQ(Linhas(QStringLiteral("SELECT VALORPRODUTO, BCICMS FROM AUD_SAI001_ITENS ORDER BY CODIGO")),
                  (QStringList{c.itens[0], c.itens[1]}));
    }
}

// The three refusals differ in the kind of box they raise: a total of zero and a missing tick give
// a message, a text that is no number gives an error. In each case exactly one of the two texts is
// set and the other list must be empty.
TEST_F(ItensNota, AnApportionmentThatCannotBeRightIsRefusedBeforeTheQuestion) {
    const struct {
        const char* nome;
        bool comItens;
        bool semColunas;
        bool acrescimo;
        const char* valor;
        const char* mensagem;  // information box
        const char* erro;      // error box
    } casos[] = {
        {"items totalling zero", false, false, true, "10", "rateio impossível: os produtos desta nota somam 0,00", nullptr},
        {"no column ticked", true, true, true, "10", "marque uma ou mais colunas a ratear", nullptr},
        {"value that is no number", true, false, true, "abc", nullptr, "VALOR INVÁLIDO no campo valor: 'abc'"},
    };
    for (const auto& c : casos) {
        Sql("DELETE FROM AUD_SAI001_ITENS");
        if (c.comItens) {
            Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO) VALUES (1, 100, 50, 60)");
            Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO) VALUES (2, 100, 50, 40)");
        }
        dialogos.clear();
        AbreNota(100);
        janela->Button17->click();
        // Sets the six boxes outright in each case, so the ticks do not depend on what the case
        // before left behind. In the first case they are ticked, which makes the zero total the
        // one reason to refuse.
        for (QCheckBox* m : {janela->CheckBoxValorProduto, janela->CheckBoxBase, janela->CheckBoxIcms, janela->CheckBoxIsentas,
                             janela->CheckBoxOutras, janela->CheckBoxIcmsRetido})
            m->setChecked(!c.semColunas);
        janela->Edit37->setText(QLatin1String(c.valor));
        (c.acrescimo ? janela->Button18 : janela->Button19)->click();
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.nome;
        const QStringList mensagens = c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList();
        const QStringList erros = c.erro ? QStringList{QString::fromUtf8(c.erro)} : QStringList();
        EXPECT_EQ(Mensagens(), mensagens) << c.nome;
        EXPECT_EQ(Erros(), erros) << c.nome;
        const QStringList valores = c.comItens ? QStringList{"60", "40"} : QStringList();
        EXPECT_EQ(Linhas(QStringLiteral("SELECT VALORPRODUTO FROM AUD_SAI001_ITENS ORDER BY CODIGO")), valores) << c.nome;
    }
}

// Item 2 cannot be updated, so the run fails on it after the question was answered with Yes. Item
// 1 must still hold 60 and not 66: the items are written in one transaction, and a half-spread
// value would leave the note with totals that fit neither state.
TEST_F(ItensNota, AnApportionmentFailingAtOneItemChangesNoItem) {
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, NUMORDEMITEM) VALUES (1, 100, 50, 60, '1')");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO, NUMORDEMITEM) VALUES (2, 100, 50, 40, '2')");
    Sql("CREATE EXCEPTION E_ITEM 'item travado'");
    Sql("CREATE TRIGGER T_ITEM FOR AUD_SAI001_ITENS BEFORE UPDATE AS BEGIN IF (NEW.CODIGO = 2) THEN EXCEPTION E_ITEM; END");
    AbreNota(100);
    janela->Button17->click();
    janela->Edit37->setText(QStringLiteral("10"));
    dialogos.answerYes();
    janela->Button18->click();
    ASSERT_EQ(Erros().size(), 1);
    // The text begins with the name of the handler in which the failure was caught, followed by a
    // line break and the database's own message.
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button18Click:\n "))) << Erros()[0];
    EXPECT_EQ(Linhas(QStringLiteral("SELECT VALORPRODUTO FROM AUD_SAI001_ITENS ORDER BY CODIGO")), (QStringList{"60", "40"}));
}

// ==================================================== receipts and marks

TEST_F(ItensNota, TheDocumentTypePickerWritesAPickedCodeIntoTheInstallment) {
    tipodoctoteste::Semeia([this](const QString& s) { Sql(s); });
    AbreNota(100);
    struct Caso {
        int item;            // 0: Esc
        const char* caixa;   // the box afterwards (it held "7")
    };
    // The first case picks type 101, the second leaves with Esc. The box is set to 7 again in each
    // round, so the 7 expected after Esc is the typed value left alone and not a remnant of the
    // pick.
    for (const Caso c : {Caso{101, "101"}, Caso{0, "7"}}) {
        SCOPED_TRACE(c.item);
        janela->Button13->click();
        janela->ParcTipoDocto->setText(QStringLiteral("7"));
        QString pagina;
        // Prepares what the register will do when it opens, so it has to come before the click.
        // The page name is filled in during that click, which is why it is compared only
        // afterwards.
        tipodoctoteste::Roteiro(c.item, &pagina);
        ASSERT_TRUE(janela->Button21->isEnabled());
        janela->Button21->click();
        EXPECT_EQ(pagina, QStringLiteral("TabSheet10_7_1"));
        EXPECT_EQ(janela->ParcTipoDocto->text(), QLatin1String(c.caixa));
        janela->BitBtn10->click();
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrCadastros;
}

// The receipt form picked in the older audit register window fills the
// form's code and description; a picker left without a choice changes
// nothing.
TEST_F(ItensNota, TheReceiptFormPickerFillsCodeAndDescriptionOnlyWhenAFormIsChosen) {
    // UPDATE OR INSERT with MATCHING works whether or not a form 77 is already registered, so the
    // test does not depend on what the table starts with.
    Sql("UPDATE OR INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO) VALUES ('77', 'CARTAO DE TESTE') MATCHING (CODIGO)");
    AbreNota(100);
    janela->Button9->click();
    janela->RctoForma->setText(QStringLiteral("5"));
    TFrCadastros2& formas = JanelaSobDemanda(FrCadastros2);
    struct Caso {
        const char* escolhido;  // nullptr: "&Retornar"
        const char *codigo, *descricao;
    };
    // The order of the cases matters. The box is filled with 5 once, before the loop, and the
    // first round must leave it so, with no description. The second round then overwrites it with
    // 77.
    for (const Caso c : {Caso{nullptr, "5", ""}, Caso{"77", "77", "CARTAO DE TESTE"}}) {
        SCOPED_TRACE(c.codigo);
        QString pagina;
        formas.MostraModal = [&] {
            pagina = formas.PaginaVisivel()->parentWidget()->objectName();
            if (c.escolhido) {
                EXPECT_TRUE(formas.DBGrid59->DataSet()->Locate(QStringLiteral("CODIGO"), QLatin1String(c.escolhido)));
                emit formas.DBGrid59->doubleClicked(formas.DBGrid59->currentIndex());
            } else {
                formas.BitBtn97Click();
            }
            return formas.result();
        };
        ASSERT_TRUE(janela->Button37->isEnabled());
        janela->Button37->click();
        EXPECT_EQ(pagina, QStringLiteral("TabSheet10_5"));
        EXPECT_EQ(janela->RctoForma->text(), QLatin1String(c.codigo));
        EXPECT_EQ(janela->RctoFormaDescricao->text(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(formas.DBGrid59->dataSource(), nullptr);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    delete FrCadastros2;
}

// Follows a note of 200,00 until its payments add up: a receipt of 100,00 and two installments of
// 50,00. Refused attempts are mixed in, so the totals also show that a refused row was not
// counted. Receipts and installments are numbered separately, and both begin at 1001.
TEST_F(ItensNota, ReceiptsAndInstallmentsAreWrittenAndTheirTotalsMatchTheNote) {
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, VALORPRODUTO) VALUES (1, 100, 50, 200)");
    AbreNota(100);
    janela->Button9->click();
    EXPECT_EQ(janela->BitBtn19->text(), QStringLiteral("INCLUI"));
    EXPECT_EQ(janela->RctoCodigoNota->text(), QStringLiteral("100"));
    // The value is typed and the form left empty. The panel stays open after the refusal, so the
    // second click needs just the missing code and saves the 100,00 typed here.
    janela->RctoValor->setText(QStringLiteral("100,00"));
    // A receipt without its form is named, nothing asked.
    janela->BitBtn19->click();
    EXPECT_EQ(Erros(), QStringList{"campo CÓDIGO FORMA deve ser preenchido"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    janela->RctoForma->setText(QStringLiteral("1"));
    dialogos.answerYes();
    janela->BitBtn19->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS FROM AUD_SAI003_RCTOS")),
              QStringList{"1001|100|1|100|"});
    EXPECT_EQ(janela->TotRctos->text(), QStringLiteral("100,00"));

    const struct {
        const char* valor;
        const char* vencimento;
    } parcelas[] = {{"50,00", "05/03/2024"}, {"50,00", "05/04/2024"}};
    for (const auto& p : parcelas) {
        janela->Button13->click();
        janela->ParcTipoDocto->setText(QStringLiteral("2"));
        janela->ParcValor->setText(QLatin1String(p.valor));
        janela->ParcVencimento->setText(QLatin1String(p.vencimento));
        dialogos.answerYes();
        janela->BitBtn9->click();
    }
    // An installment without due date is named and not written.
    janela->Button13->click();
    janela->ParcTipoDocto->setText(QStringLiteral("2"));
    janela->ParcValor->setText(QStringLiteral("10,00"));
    janela->BitBtn9->click();
    // Looks at the last error because the messages are not cleared in this test: the one about the
    // receipt's form is still first in the list.
    EXPECT_EQ(Erros().last(), QStringLiteral("campo VENCIMENTO deve ser preenchido"));
    janela->BitBtn10->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO FROM AUD_SAI004_PARCEL "
                                    "ORDER BY CODIGO")),
              (QStringList{"1001|100|2|50|05/03/2024", "1002|100|2|50|05/04/2024"}));
    EXPECT_EQ(janela->TotParcelas->text(), QStringLiteral("100,00"));

    // 100,00 cash and 2 x 50,00 on a note and items of 200,00: silent.
    const int antes = Mensagens().size();
    janela->BitBtn3->click();
    EXPECT_EQ(Mensagens().size(), antes);
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));

    // Without the receipt the payments no longer reach the note's total.
    Sql("DELETE FROM AUD_SAI003_RCTOS");
    // The receipt was deleted behind the window's back, so the note is opened again to read the
    // payments anew. What is left is 0,00 in cash and 100,00 in installments against a note of
    // 200,00, and leaving the page now adds one message.
    AbreNota(100);
    janela->BitBtn3->click();
    ASSERT_EQ(Mensagens().size(), antes + 1);
    EXPECT_TRUE(Mensagens().last().contains(QStringLiteral("A VISTA (R$0,00) e A PRAZO (R$100,00)"))) << Mensagens().last();
}

// The same rule for three panels: a bad box is named, no question is asked, the panel stays open
// and no row is written. An empty box is tested beside a malformed one, because the two have
// different messages. ItemDepto refuses 1,5, so it takes whole numbers only.
TEST_F(ItensNota, ABadBoxOfTheItemOrPaymentPanelsIsNamedAndNothingIsWritten) {
    enum Painel { Item, Rcto, Parcela };
    const struct {
        Painel painel;
        QLineEdit* TFrEditaNotaSai::*caixa;
        const char* texto;
        const char* erro;
    } casos[] = {
        {Item, &TFrEditaNotaSai::ItemValorProduto, "12.50", "VALOR INVÁLIDO no campo VALORPRODUTO: '12.50'"},
        {Item, &TFrEditaNotaSai::ItemQuantidade, "abc", "VALOR INVÁLIDO no campo QUANTIDADE: 'abc'"},
        {Item, &TFrEditaNotaSai::ItemDepto, "1,5", "VALOR INVÁLIDO no campo DEPTO: '1,5'"},
        {Rcto, &TFrEditaNotaSai::RctoValor, "12.50", "VALOR INVÁLIDO no campo VALOR RECEBIDO: '12.50'"},
        {Rcto, &TFrEditaNotaSai::RctoForma, "1a", "VALOR INVÁLIDO no campo CÓDIGO FORMA: '1a'"},
        {Parcela, &TFrEditaNotaSai::ParcTipoDocto, "", "campo TIPO DE DOCTO deve ser preenchido"},
        {Parcela, &TFrEditaNotaSai::ParcValor, "", "campo VALOR deve ser preenchido"},
        {Parcela, &TFrEditaNotaSai::ParcValor, "abc", "VALOR INVÁLIDO no campo VALOR: 'abc'"},
        {Parcela, &TFrEditaNotaSai::ParcVencimento, "31/02/2024", "DATA INVÁLIDA no campo VENCIMENTO: '31/02/2024'"},
    };
    AbreNota(100);
    for (const auto& c : casos) {
        dialogos.clear();
        // A valid inclusion, then the one bad box.
        QGroupBox* painel = nullptr;
        QPushButton* salva = nullptr;
        // Fills the chosen panel with values that could be saved and notes which panel and which
        // button belong to it. The single bad text goes in after the switch, so the refusal can
        // have no other cause.
        switch (c.painel) {
        case Item:
            janela->Button6->click();
            janela->Button16->click();
            janela->ItemValorProduto->setText(QStringLiteral("10,00"));
            painel = janela->PanelItem;
            salva = janela->BitBtn6;
            break;
        case Rcto:
            janela->Button9->click();
            janela->RctoForma->setText(QStringLiteral("1"));
            janela->RctoValor->setText(QStringLiteral("100,00"));
            painel = janela->PanelRcto;
            salva = janela->BitBtn19;
            break;
        case Parcela:
            janela->Button13->click();
            janela->ParcTipoDocto->setText(QStringLiteral("2"));
            janela->ParcValor->setText(QStringLiteral("50,00"));
            janela->ParcVencimento->setText(QStringLiteral("05/03/2024"));
            painel = janela->PanelParcela;
            salva = janela->BitBtn9;
            break;
        }
        (janela.get()->*c.caixa)->setText(QString::fromUtf8(c.texto));
        salva->click();
        EXPECT_EQ(Erros(), QStringList{QString::fromUtf8(c.erro)}) << c.erro;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.erro;
        EXPECT_FALSE(painel->isHidden()) << c.erro;
    }
    // Counted after the loop: a row written by an earlier case would still be there, as nothing in
    // this test deletes.
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI001_ITENS")), 0);
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI003_RCTOS")), 0);
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI004_PARCEL")), 0);
}

TEST_F(ItensNota, ReceiptsAndInstallmentsAreAlteredAndDeletedByTheCodeShownInThePanel) {
    Sql("UPDATE OR INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO) VALUES ('77', 'CARTAO DE TESTE') MATCHING (CODIGO)");
    AbreNota(100);
    // Nothing to alter or delete yet.
    for (QPushButton* b : {janela->Button11, janela->Button12, janela->Button14, janela->Button15}) {
        dialogos.clear();
        b->click();
        EXPECT_EQ(Mensagens(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    }
    EXPECT_TRUE(janela->PanelRcto->isHidden());
    EXPECT_TRUE(janela->PanelParcela->isHidden());

    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (1, 100, 77, 50)");
    // Form 99 is not in the register. Such a receipt must still open for alteration and count in
    // the total, with just its description left empty.
    Sql("INSERT INTO AUD_SAI003_RCTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR) VALUES (2, 100, 99, 60)");
    Sql("INSERT INTO AUD_SAI004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) VALUES (1, 100, 2, 40, '2024-03-05')");
    Sql("INSERT INTO AUD_SAI004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) VALUES (2, 100, 2, 45, '2024-04-05')");
    // The rows were inserted by Sql while the note was open, so it is opened again. The totals are
    // then 50 + 60 = 110,00 for the receipts and 40 + 45 = 85,00 for the installments.
    AbreNota(100);
    EXPECT_EQ(janela->TotRctos->text(), QStringLiteral("110,00"));
    EXPECT_EQ(janela->TotParcelas->text(), QStringLiteral("85,00"));

    // A receipt: its form's description beside the code; a form no longer
    // registered shows nothing.
    Posiciona(janela->DBGrid4, "CODIGO", QStringLiteral("2"));
    janela->Button11->click();
    EXPECT_EQ(janela->RctoFormaDescricao->text(), QString());
    janela->BitBtn20->click();
    Posiciona(janela->DBGrid4, "CODIGO", QStringLiteral("1"));
    // Clears the earlier messages and questions, so that the single question expected after the
    // save is the one asked by this alteration.
    dialogos.clear();
    janela->Button11->click();
    EXPECT_EQ(janela->LabelOperacaoRcto->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->RctoFormaDescricao->text(), QStringLiteral("CARTAO DE TESTE"));
    EXPECT_EQ(janela->RctoValor->text(), QStringLiteral("50"));
    janela->RctoValor->setText(QStringLiteral("75,25"));
    janela->RctoObs->setText(QStringLiteral("PAGO NO BALCÃO"));
    // Another row clicked while the panel is open changes nothing.
    Posiciona(janela->DBGrid4, "CODIGO", QStringLiteral("2"));
    dialogos.answerYes();
    janela->BitBtn19->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ALTERACÃO. Confirma esta operação?"});
    EXPECT_TRUE(janela->PanelRcto->isHidden());
    Posiciona(janela->DBGrid4, "CODIGO", QStringLiteral("2"));
    janela->Button12->click();
    dialogos.answerYes();
    janela->BitBtn19->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGOFORMA, VALOR, OBS FROM AUD_SAI003_RCTOS ORDER BY CODIGO")),
              QStringList{"1|77|75,25|PAGO NO BALCÃO"});
    EXPECT_EQ(janela->TotRctos->text(), QStringLiteral("75,25"));

    // An installment.
    Posiciona(janela->DBGrid5, "CODIGO", QStringLiteral("1"));
    janela->Button14->click();
    EXPECT_EQ(janela->LabelOperacaoParcela->text(), QStringLiteral("ALTERACÃO"));
    EXPECT_EQ(janela->ParcVencimento->text(), QStringLiteral("05/03/2024"));
    janela->ParcVencimento->setText(QStringLiteral("10/05/2024"));
    janela->ParcValor->setText(QStringLiteral("41,50"));
    // As with the receipt, the grid is moved off the row before saving: the new date and value
    // must go to installment 1, whose code the panel shows. Installment 2 is deleted next, so the
    // final total is the 41,50 of the first alone.
    Posiciona(janela->DBGrid5, "CODIGO", QStringLiteral("2"));
    dialogos.answerYes();
    janela->BitBtn9->click();
    Posiciona(janela->DBGrid5, "CODIGO", QStringLiteral("2"));
    janela->Button15->click();
    dialogos.answerYes();
    janela->BitBtn9->click();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODIGODOCTO, VALOR, VENCIMENTO FROM AUD_SAI004_PARCEL ORDER BY CODIGO")),
              QStringList{"1|2|41,5|10/05/2024"});
    EXPECT_EQ(janela->TotParcelas->text(), QStringLiteral("41,50"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Notes 1001 to 3000 are created, 2000 in number, and the trigger refuses the change for 3000
// alone. With the two notes present from the start there are 2002, and after the failure CAIXA
// must be empty in 2002 of them, which leaves no room for a partly written selection.
TEST_F(ListaNotas, CashMarksRefusedForOneNoteLeaveEveryNoteAsItWas) {
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1001; BEGIN WHILE (I <= 3000) DO BEGIN "
        "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) "
        "VALUES (:I, 7, '2024-06-01', :I, 1); I = I + 1; END END");
    // The last of them cannot be changed: the blocks written before it go
    // back with it.
    Sql("CREATE EXCEPTION E_NOTA_TRAVADA 'nota travada'");
    Sql("CREATE TRIGGER T_NOTA_TRAVADA FOR AUD_SAI000_NOTAS BEFORE UPDATE AS BEGIN IF (NEW.CODIGO = 3000) THEN "
        "EXCEPTION E_NOTA_TRAVADA; END");
    Lista();
    fb::Query* q = janela->DBGrid1->DataSet();
    // setCurrentRowSelected acts on the row the cursor stands on, so the selection is built by
    // walking the dataset. Codes up to 1000 are passed over, which leaves notes 100 and 101 out of
    // it.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("CODIGO")).AsInteger() > 1000) janela->DBGrid1->setCurrentRowSelected(true);
    dialogos.answerYes();
    janela->Button27->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrEditaNotaSai::ReverteCaixaSaida: \n"))) << Erros()[0];
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("nota travada"))) << Erros()[0];
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_SAI000_NOTAS WHERE CAIXA IS NULL")), QStringList{"2002"});
}

TEST_F(ListaNotas, CashMarksOfTwoThousandSelectedNotesGoTogether) {
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1001; BEGIN WHILE (I <= 3000) DO BEGIN "
        "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, NUMEROINI, VLRTOTNOTA) "
        "VALUES (:I, 7, '2024-06-01', :I, 1); I = I + 1; END END");
    Lista();
    // Nothing selected: the message, nothing changed.
    janela->Button27->click();
    EXPECT_EQ(Mensagens(), QStringList{"selecione um ou mais registros abaixo"});
    // A function because it is needed twice: writing the marks reopens the list, and the selection
    // has to be made again before Button26 can take them back.
    const auto marca = [this] {
        fb::Query* q = janela->DBGrid1->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("CODIGO")).AsInteger() > 1000) janela->DBGrid1->setCurrentRowSelected(true);
    };
    marca();
    dialogos.answerYes();
    janela->Button27->click();
    ASSERT_EQ(dialogos.questions().size(), 1);
    // The question lists the selected codes, 2000 of them, so only its beginning, its end and the
    // first and last code are compared. On a failure just 80 characters are printed.
    const QString pergunta = dialogos.questions()[0];
    EXPECT_TRUE(pergunta.startsWith(QStringLiteral("Reverte Caixa dos registros (")) && pergunta.endsWith(QStringLiteral(")?")) &&
                pergunta.contains(QStringLiteral("1001, ")) && pergunta.contains(QStringLiteral("3000")))
        << pergunta.left(80).toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*), MIN(CODIGO), MAX(CODIGO) FROM AUD_SAI000_NOTAS WHERE CAIXA = 'N'")),
              QStringList{"2000|1001|3000"});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_SAI000_NOTAS WHERE CAIXA IS NULL")), QStringList{"2"});
    // The list is reopened on its row; the marks are set again for the way back.
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).size(), 2002);
    marca();
    dialogos.answerYes();
    janela->Button26->click();
    // The way back empties the column instead of writing another letter: 2002 notes without a mark
    // are the 2000 selected and the two that never had one.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_SAI000_NOTAS WHERE CAIXA IS NULL")), QStringList{"2002"});
}

// ============================================= transfer from the window

TEST_F(ListaNotas, TheTransferRunsWithTheAuditRateAndCountsWhatItDid) {
    // The rate is set before the transfer and found again as the ALIQUOTA of the taxation row the
    // transfer creates. There is one such row although three notes carry ARROZ, so the product is
    // registered once and used again.
    Geralbrevanton::ParametrosEmp.AtribuiValor(QStringLiteral("3"), QStringLiteral("ALIQ_PADRAO_PROD_XML"), QStringLiteral("12"));
    NotasXml({{1, "1", "2024-03-10", "101", "10", "12345678000195", "11222333000181", nullptr, "CLIENTE UM"},
              {2, "1", "2024-03-11", "102", "10", "12345678000195", nullptr, nullptr, "SEM DESTINATARIO", "100", "55", true},
              // An export: its buyer abroad has neither CNPJ nor CPF.
              {3, "1", "2024-03-12", "103", "10", "12345678000195", nullptr, nullptr, "BUYER ABROAD", "100", "55", false,
               "EX"}});
    ItensXml({{1, 1, "ARROZ", "KG", "1", "1", "10", "10"}, {2, 1, "ARROZ", "KG", "1", "1", "10", "10"},
              {3, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
    Lista();
    dialogos.answerYes();
    janela->Button1->click();
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet3"));
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGONFE"}), (QStringList{"1", "2", "3"}));
    dialogos.answerYes();
    janela->Button2->click();
    // Both counters show 3 although two notes were transferred: the note without recipient was
    // reached and walked through too, and failed there. The message below splits the three into 2
    // transferred and 1 with failure.
    EXPECT_EQ(janela->Label4->text(), QStringLiteral("3"));
    EXPECT_EQ(janela->Label5->text(), QStringLiteral("3"));
    // Each counter reads under a caption of its own.
    QStringList legendas;
    for (QLabel* contador : {janela->Label4, janela->Label5})
        for (QLabel* l : janela->TabSheet3->findChildren<QLabel*>())
            if (l->buddy() == contador) legendas << l->text();
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("nota em transferência:"), QStringLiteral("notas percorridas:")}));
    EXPECT_EQ(Ativa(), QStringLiteral("TabSheet1"));
    // One message reports the whole run. A note that fails does not stop it: the export, third in
    // the list, is transferred after the failure of the second.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(QStringLiteral("Importação concluída; notas transferidas: 2; notas com falha: 1\n\n"
                                                         "ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE EMITENTE DESTINATARIO")))
        << Mensagens()[0];
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, P.CODIGO, P.CNPJ, P.NOME, P.END_UF FROM AUD_SAI000_NOTAS N "
                                    "JOIN AUD_04_EMIT_DESTIN P ON P.CODIGO = N.DESTINATARIO WHERE N.IMPXML_CODIGONFE IS NOT NULL ORDER BY 1")),
              (QStringList{"101|11222333000181|11222333000181|CLIENTE UM|QZ", "103|100000000000001||BUYER ABROAD|EX"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ALIQUOTA FROM AUD_11_CADPRODTRIB")), QStringList{"12"});
    // The list page has been read again and shows the first transferred note under code 1001.
    EXPECT_TRUE(Grade(janela->DBGrid1, {"CODIGO"}).contains("1001"));
}

}  // namespace

namespace {

// "Cancela" of the waiting window, pressed while the second of five notes is
// in hand: the press reaches the window through the event loop while the run
// goes on, that note is written whole, the run stops before the third, the
// three left stay listed, and the next run transfers them.
TEST_F(ListaNotas, CancelaOfTheWaitingWindowStopsTheTransferAfterAWholeNote) {
    TFrAguarde aguarde;
    // The run finds the waiting window through this global pointer, so the test puts its own
    // there. The guard gives the old one back even when an ASSERT leaves early. It is declared
    // after the window and therefore destroyed before it, so the pointer does not outlive the
    // window it names.
    TFrAguarde* const anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    for (int n = 1; n <= 5; ++n) {
        const QByteArray numero = QByteArray::number(100 + n);
        NotasXml({{n, "1", "2024-03-10", numero.constData(), "20", "12345678000195", "11222333000181", nullptr,
                   "CLIENTE UM"}});
        ItensXml({{n, 1, "ARROZ", "KG", "1", "1", "10", "10"}, {n, 2, "FEIJAO", "KG", "1", "1", "10", "10"}});
    }
    // The bar's positions as the first run reports them; Cancela pressed at
    // the second, as a user's press arrives: queued for the event loop.
    std::vector<int> posicoes;
    bool cancelaOferecida = false, primeira = true;
    // The slot runs inside the transfer, at the moment the bar moves, so it sees the waiting
    // window as it is while that note is in hand. It notes positions up to 2 in the first run;
    // that the third note was not taken is shown by the message and the tables.
    QObject::connect(aguarde.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        if (!primeira) return;
        posicoes.push_back(v);
        if (v != 2) return;
        primeira = false;
        cancelaOferecida = aguarde.ButtonCancela->isVisibleTo(&aguarde) && aguarde.isVisible();
        // Queued, so the click does not happen inside this signal but when the run next lets the
        // event loop work. A direct call would press the button in the middle of the note and
        // prove nothing about the run listening to events.
        QMetaObject::invokeMethod(aguarde.ButtonCancela, &QPushButton::click, Qt::QueuedConnection);
    });
    Lista();
    dialogos.answerYes();
    janela->Button1->click();
    ASSERT_EQ(Grade(janela->DBGrid2, {"CODIGONFE"}), (QStringList{"1", "2", "3", "4", "5"}));
    dialogos.answerYes();
    janela->Button2->click();
    EXPECT_TRUE(cancelaOferecida) << "the waiting window was not up with its Cancela";
    EXPECT_EQ(posicoes, (std::vector<int>{1, 2}));
    // The maximum is the number of notes listed, so it stays 5 even though the run ended at 2.
    EXPECT_EQ(aguarde.ProgressBar1->maximum(), 5);
    EXPECT_FALSE(aguarde.isVisible());
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("transferência interrompida pelo usuário após 2 nota(s) da lista")))
        << Mensagens()[0];
    // Two notes, each with both items.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, COUNT(I.CODIGO) FROM AUD_SAI000_NOTAS N LEFT JOIN "
                                    "AUD_SAI001_ITENS I ON I.CODIGONOTA = N.CODIGO WHERE N.IMPXML_CODIGONFE IS NOT NULL "
                                    "GROUP BY N.NUMEROINI ORDER BY 1")),
              (QStringList{"101|2", "102|2"}));
    // The remaining notes come from listing again: the two already transferred are no longer
    // offered, while the three that were not reached are.
    dialogos.answerYes();
    janela->Button1->click();
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGONFE"}), (QStringList{"3", "4", "5"}));
    // Nobody presses it now: the rest goes across.
    dialogos.answerYes();
    janela->Button2->click();
    // The join repeats a note once for each of its items, hence DISTINCT for the notes. Five notes
    // of two items give 5 and 10, so the interrupted run left neither a gap nor a duplicate.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(DISTINCT N.CODIGO), COUNT(I.CODIGO) FROM AUD_SAI000_NOTAS N JOIN "
                                    "AUD_SAI001_ITENS I ON I.CODIGONOTA = N.CODIGO WHERE N.IMPXML_CODIGONFE IS NOT NULL")),
              QStringList{"5|10"});
}

}  // namespace

namespace {

// The waiting window beside the editor running modal, as the program shows
// them: a modal window lets no input through to a window not its own, so a
// click on "Cancela" and an Esc go through the window system here, as a
// user's do, to the waiting window while the run goes on. The click stops
// the run after the note in hand; Esc only takes the window down (the run
// goes on to the end), and the next note brings it back with its
// "Cancela", whose click then stops the run. The waiting window is either
// brought up by the run or already up, from before the editor opened.
TEST_F(ListaNotas, TheWaitingWindowHearsTheMouseAndEscWhileTheEditorRunsModal) {
    TFrAguarde aguarde;
    TFrAguarde* const anterior = FrAguarde;
    FrAguarde = &aguarde;
    const auto volta = qScopeGuard([anterior] { FrAguarde = anterior; });
    // Each case adds six notes to the list.
    int importadas = 0;
    const auto importa = [&] {
        for (int i = 0; i < 6; ++i) {
            const int n = ++importadas;
            const QByteArray numero = QByteArray::number(100 + n);
            NotasXml({{n, "1", "2024-03-10", numero.constData(), "20", "12345678000195", "11222333000181", nullptr,
                       "CLIENTE UM"}});
            ItensXml({{n, 1, "ARROZ", "KG", "1", "1", "10", "10"}});
        }
    };
    const auto transferidas = [&] {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM AUD_SAI000_NOTAS WHERE IMPXML_CODIGONFE IS NOT NULL")).value(0).toInt();
    };
    enum class Gesto { Clique, Esc, EscEntaoClique };
    const struct {
        const char* caso;
        bool jaAberta;
        Gesto gesto;
    } casos[] = {
        {"a click on Cancela, the window brought up by the run", false, Gesto::Clique},
        {"a click on Cancela, the window up before the editor opened", true, Gesto::Clique},
        {"Esc, the window brought up by the run", false, Gesto::Esc},
        {"Esc, then a click on Cancela once the window is back", false, Gesto::EscEntaoClique},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogos.clear();
        importa();
        const int antes = transferidas();
        // What the list will hold: the six new notes and those left by the runs stopped before. By
        // the third case 18 have been imported and 4 transferred, so the Esc run has 14 to go
        // through, and all 14 must arrive.
        const int listadas = importadas - antes;
        if (c.jaAberta) aguarde.Mostra(QStringLiteral("preparando"));
        // At the second note the gesture is queued for the run's next look
        // at the user; at the third what it did is seen.
        // After Esc, the fourth note sees whether the window came back with
        // its Cancela, and clicks it.
        bool modalNoGesto = false, visivelDepois = true, voltou = false;
        int gestos = 0;
        // Queues the gesture for the next time the run handles events. clique is copied into the
        // inner lambda because this call has returned, and its parameter is gone, by the time the
        // lambda runs. The other variables belong to the loop body and are still there.
        const auto gesto = [&](bool clique) {
            QMetaObject::invokeMethod(
                &aguarde,
                [&, clique] {
                    ++gestos;
                    // The events go to the window's handle and not to the button, so they are
                    // subject to the modal blocking a user's input meets. A click on the window is
                    // given in its own coordinates, which is why the button's centre is mapped to
                    // it.
                    if (clique)
                        QTest::mouseClick(aguarde.windowHandle(), Qt::LeftButton, {},
                                          aguarde.ButtonCancela->mapTo(&aguarde, aguarde.ButtonCancela->rect().center()));
                    else
                        QTest::keyClick(aguarde.windowHandle(), Qt::Key_Escape);
                },
                Qt::QueuedConnection);
        };
        // The connection is kept so it can be cut at the end of the case. The slot refers to
        // variables of this round, and the next case moves the same progress bar.
        const QMetaObject::Connection ligacao =
            QObject::connect(aguarde.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
                if (v == 3) visivelDepois = aguarde.isVisible();
                if (v == 4 && c.gesto == Gesto::EscEntaoClique) {
                    voltou = aguarde.isVisible() && aguarde.ButtonCancela->isVisible();
                    gesto(true);
                }
                if (v != 2) return;
                modalNoGesto = QApplication::activeModalWidget() == janela.get() && aguarde.isVisible();
                gesto(c.gesto == Gesto::Clique);
            });
        janela->MostraModal = [&] {
            // The steps are scheduled before exec and run once its event loop has started, so the
            // transfer takes place with the editor truly modal. done() at their end lets exec
            // return; without it the test would wait for ever.
            QTimer::singleShot(0, janela.get(), [&] {
                dialogos.answerYes();
                janela->Button1->click();
                dialogos.answerYes();
                janela->Button2->click();
                janela->done(QDialog::Rejected);
            });
            return janela->exec();
        };
        janela->Execute(0);
        QObject::disconnect(ligacao);
        // After a run the waiting window could still be up, so it is hidden and each case decides
        // for itself through jaAberta whether it starts open.
        aguarde.hide();
        EXPECT_TRUE(modalNoGesto) << "the editor was not running modal with the waiting window up";
        // Makes sure the gesture was really delivered: without this count, a click that never left
        // the queue would look like a window that did not react.
        EXPECT_EQ(gestos, c.gesto == Gesto::EscEntaoClique ? 2 : 1);
        const QStringList mensagens = Mensagens();
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join(" / ").toStdString();
        if (c.gesto == Gesto::EscEntaoClique) {
            EXPECT_FALSE(visivelDepois) << "Esc did not reach the waiting window";
            EXPECT_TRUE(voltou) << "nothing on the screen stops the run after Esc";
            // Esc at the second note does not stop the run. The window is seen again at the fourth
            // and clicked there, so that note is still finished and 4 have gone across.
            EXPECT_EQ(transferidas() - antes, 4) << "the run did not stop at the click";
            EXPECT_TRUE(mensagens[0].contains(QStringLiteral("transferência interrompida pelo usuário após 4 nota(s) da lista")))
                << mensagens[0].toStdString();
        } else if (c.gesto == Gesto::Clique) {
            EXPECT_EQ(transferidas() - antes, 2) << "the run did not stop at the click";
            EXPECT_TRUE(mensagens[0].contains(QStringLiteral("transferência interrompida pelo usuário após 2 nota(s) da lista")))
                << mensagens[0].toStdString();
        } else {
            EXPECT_FALSE(visivelDepois) << "Esc did not reach the waiting window";
            EXPECT_EQ(transferidas() - antes, listadas) << "Esc does not stop the run";
            EXPECT_FALSE(mensagens[0].contains(QStringLiteral("interrompida"))) << mensagens[0].toStdString();
        }
    }
}

}  // namespace

// ========================================================= the close box

// Over a note's page, the close box leaves the page as its "&Retornar" does
// (the totals checked, the view's grids given back) before the window
// closes.
TEST_F(ItensNota, TheCloseBoxLeavesANotesPageAsItsReturnDoes) {
    // The window has to be shown, since AbreNota only calls handlers and close() can take down
    // only a window that is up.
    janela->show();
    AbreNota(100);
    ASSERT_EQ(Ativa(), QStringLiteral("TabSheet2"));
    dialogos.clear();
    janela->BitBtn3->click();
    // What leaving by the button says serves as the yardstick: the close box must produce the same
    // list. It may not be empty, because two silent ways out would agree without proving that the
    // totals were checked.
    const QStringList peloRetornar = Mensagens();
    // Note 100 has no item: its totals diverge.
    ASSERT_FALSE(peloRetornar.isEmpty());
    janela->show();
    AbreNota(100);
    dialogos.clear();
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(Mensagens(), peloRetornar);

    // The other page the window can be closed from: the view of one note. Its upper grid has data
    // while it is open and must have none after closing, as after the return button.
    janela->ExecutePeloCodigo(QStringLiteral("100"));
    janela->show();
    ASSERT_EQ(Ativa(), QStringLiteral("TabSheet6"));
    ASSERT_TRUE(janela->DBGrid6->dataSource());
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->DBGrid6->dataSource());
}
