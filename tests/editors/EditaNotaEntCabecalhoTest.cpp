// The entry-note editor's entries, note list with its year filter, cash
// marks and read-only page, and the note header group.

#include "EditaNotaEntTeste.h"

#include "common/JanelaSobDemanda.h"
#include "registers/TFrCadastros.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPushButton>

#include <map>

namespace {

// The buttons under an accessible interface, by their accessible names.
void BotoesAcessiveis(QAccessibleInterface* i, std::multimap<QString, QAccessibleInterface*>& r) {
    // The null test sits in the loop condition, so a null interface simply adds nothing. Each
    // child is entered before its own descendants, and a multimap keeps equal keys in insertion
    // order, so buttons with the same caption stay apart and in tree order.
    for (int k = 0; i && k < i->childCount(); ++k) {
        QAccessibleInterface* filho = i->child(k);
        if (!filho) continue;
        if (filho->role() == QAccessible::Button) r.emplace(filho->text(QAccessible::Name), filho);
        BotoesAcessiveis(filho, r);
    }
}

// Fixture for the list and header tests. Its helpers read and drive the window the base fixture
// holds in janela; googletest builds a new fixture object for each test, so notes changed by one
// test are not carried over through its members.
class Cabecalho : public EditaNotaEnt {
protected:
    // Gives the codes in the order the grid shows them, so comparing against it checks sorting as
    // well as content.
    QStringList Codigos() { return Grade(janela->DBGrid1, {"CODIGO"}); }
    static QStringList Itens(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    // Selects the text and then calls the change handler directly, so the list is already reloaded
    // for that year when the next line reads it.
    void EscolheAno(const QString& ano) {
        janela->ComboBox1->setCurrentText(ano);
        janela->ComboBox1Change();
    }
};

// Note 4 appears in neither year's list, so it tells an unfiltered list from a filtered one: 2024
// gives 1 and 2, 2023 gives 3, and only the full list has all four.
TEST_F(Cabecalho, TheYearComboNarrowsTheListAndAReopeningStartsBothOnEveryYear) {
    AbreLista();
    EXPECT_EQ(Itens(janela->ComboBox1), (QStringList{"SELECIONE O ANO", "2023", "2024"}));
    // By establishment, then confirmed entry date (a note without one first).
    EXPECT_EQ(Codigos(), (QStringList{"4", "3", "1", "2"}));
    // The amounts with two decimals, the other numbers as they are: notes
    // 4, 3, 1 and 2 are worth 10, 50, 100 and 200.5; only note 1 has a
    // discount (12.5).
    auto coluna = [&](const char* campo) {
        // Finds the column by its field name rather than its position, then reads the text the
        // model displays. A field without a column gives an empty list, which fails the comparison
        // instead of passing unnoticed.
        QStringList r;
        for (int c = 0; c < janela->DBGrid1->ColumnCount(); ++c) {
            if (janela->DBGrid1->Column(c).FieldName() != QLatin1String(campo)) continue;
            const QAbstractItemModel* m = janela->DBGrid1->model();
            for (int l = 0; l < m->rowCount(); ++l) r << m->data(m->index(l, c)).toString();
        }
        return r;
    };
    EXPECT_EQ(coluna("VLRTOTNOTA"), (QStringList{"10,00", "50,00", "100,00", "200,50"}));
    // A note without a discount shows an empty cell, not "0,00".
    EXPECT_EQ(coluna("DESCONTO"), (QStringList{"", "", "12,50", ""}));
    EXPECT_EQ(coluna("NUMERO"), (QStringList{"104", "103", "101", "102"}));
    EscolheAno("2024");
    EXPECT_EQ(Codigos(), (QStringList{"1", "2"}));
    EscolheAno("2023");
    EXPECT_EQ(Codigos(), (QStringList{"3"}));
    // The list loaded for 2023 at the end of the last opening: the next
    // opening shows every year in the combo and in the list alike.
    janela->Execute(0);
    EXPECT_EQ(janela->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(Codigos(), (QStringList{"4", "3", "1", "2"}));
    // The show handler is run once more by hand: it must not bring the 2023 filter back after
    // Execute has reset it.
    janela->FormShow();
    EXPECT_EQ(Codigos(), (QStringList{"4", "3", "1", "2"}));
}

// "<< REMET" opens the emitter register: a double-clicked emitter's code
// goes into the Remetente box, Esc leaves the box as it was.
TEST_F(Cabecalho, RemetWritesTheEmitterPickedInTheRegister) {
    // A second emitter is needed so that the code picked, 7, differs from the 1 typed into the box
    // beforehand.
    Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (7, 77, 'FORN B')"));
    // The register window is fetched before the button is pressed, because the hook that plays the
    // user has to be installed by the time the button opens it.
    TFrCadastros& cadastros = JanelaSobDemanda(FrCadastros);
    QString pagina;
    // Runs in place of the modal display and hands back the result the window was left with. The
    // page name is stored in a local so it can be checked after the click returns.
    cadastros.MostraModal = [&] {
        pagina = cadastros.PaginaVisivel()->parentWidget()->objectName();
        EXPECT_TRUE(cadastros.DBGrid27->DataSet()->Locate(QStringLiteral("CODIGO"), 7));
        // Locate has already moved the data set to emitter 7; emitting the signal with the grid's
        // current index then acts as the double click on that row.
        emit cadastros.DBGrid27->doubleClicked(cadastros.DBGrid27->currentIndex());
        return cadastros.result();
    };
    AbreLista();
    janela->Button3Click();
    janela->Edit8->setText(QStringLiteral("1"));
    janela->Button10->click();
    EXPECT_EQ(pagina, QStringLiteral("TabSheet7_1"));
    EXPECT_EQ(janela->Edit8->text(), QStringLiteral("7"));
    // Once the pick is over the grid must be detached from its data source again.
    EXPECT_EQ(cadastros.DBGrid27->dataSource(), nullptr);

    cadastros.MostraModal = [&] {
        // sendEvent delivers the key synchronously, so the window has already handled Esc when
        // result() is read on the next line.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&cadastros, &esc);
        return cadastros.result();
    };
    // The first pick left 7 in the box. Going back to 1 makes a wrong write visible, since writing
    // 7 over 7 would look the same as leaving the box alone.
    janela->Edit8->setText(QStringLiteral("1"));
    janela->Button10->click();
    EXPECT_EQ(janela->Edit8->text(), QStringLiteral("1"));
    EXPECT_EQ(cadastros.result(), 2);
    // Deleting the window also drops the hook, whose captures refer to this test's locals. The
    // reference cadastros must not be used after this line.
    delete FrCadastros;
}

// Execute takes a note's code, while 0 opens the list. An unknown code must raise before the
// window shows; a known one opens straight on that note's detail.
TEST_F(Cabecalho, OpeningOnAMissingNoteRaisesAndOnANoteShowsItsDetail) {
    EXPECT_EQ(Erro([&] { janela->Execute(99); }), QStringLiteral("<outra> nota codigo 99 não encontrada"));
    bool mostrou = false;
    // The hook runs when the window is shown during Execute, so the flag proves that the window
    // really appeared and that the values below were not just set in memory.
    aoMostrar = [&] { mostrou = true; };
    janela->Execute(2);
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(janela->Label179->text(), QStringLiteral("2"));
    EXPECT_EQ(janela->ModoAbertura, 2);
    // Leaving the detail of a note opened by code closes the window.
    dialogos.clear();
    janela->BitBtn11Click();
    EXPECT_EQ(janela->result(), int(QDialog::Rejected));
}

TEST_F(Cabecalho, AddingANoteWritesTheTypedBoxesWithTheCurrentEstablishmentAndNullForEmptyOnes) {
    AbreLista();
    janela->Button3->click();
    ASSERT_FALSE(janela->GroupBox1->isHidden());
    // The establishment box is filled in on entering the group, without typing; the 10 is written
    // to the new row below.
    EXPECT_EQ(janela->Edit2->text(), QStringLiteral("10"));
    janela->Edit6->setText(QStringLiteral("05/03/2024"));
    janela->Edit156->setText(QStringLiteral("07/03/2024"));
    janela->Edit8->setText(QStringLiteral("1"));
    // The apostrophe checks that typed text reaches the database as data: it must be stored as D'A
    // and not end an SQL literal.
    janela->Edit10->setText(QStringLiteral("D'A"));
    janela->Edit11->setText(QStringLiteral("555"));
    // A dot is accepted as a thousands separator, so "1.234,56" is stored as 1234,56. The same dot
    // in "12.50" is refused in the test of bad boxes.
    janela->Edit22->setText(QStringLiteral("1.234,56"));
    janela->Edit14->setText(QStringLiteral("-0,5"));
    // CAIXA empty: refused before any key is taken.
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"digite S ou N no campo CAIXA"});
    EXPECT_FALSE(janela->GroupBox1->isHidden());
    // GEN_ID with a step of 0 reads the generator without advancing it. Still at 5000 after the
    // refusal, it hands 5001 to the save that follows, which is the code queried below.
    EXPECT_EQ(Linhas("SELECT GEN_ID(GEN_AUD_ENT000_NOTAS, 0) FROM RDB$DATABASE"), QStringList{"5000"});
    // Typed in lower case on purpose: the row must hold "N".
    janela->Edit188->setText(QStringLiteral("n"));
    // The answer is queued before the click, because the question is asked and answered inside it.
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
    EXPECT_TRUE(janela->GroupBox1->isHidden());
    // Boxes left empty give empty pieces between the bars: DATAENTRADA after the issue date,
    // MODELO after the sender, and CHAVE_NFE and DESCONTO at the end.
    EXPECT_EQ(Linhas("SELECT CODIGOESTAB, DATAEMISSAO, DATAENTRADA, DATAENT_CONFIRM, REMETENTE, MODELO, SERIE, NUMERO, "
                     "VLRTOTNOTA, TOTICMS, CAIXA, CHAVE_NFE, DESCONTO FROM AUD_ENT000_NOTAS WHERE CODIGO = 5001"),
              QStringList{"10|05/03/2024||07/03/2024|1||D'A|555|1234,56|-0,5|N||"});
    EXPECT_TRUE(Codigos().contains(QStringLiteral("5001")));
}

// The save must go by the code loaded when the group was opened, not by the grid's current row.
// Columns the user did not touch have to come through the update unchanged.
TEST_F(Cabecalho, SaveAltersTheNoteLoadedIntoTheGroupWhateverRowIsCurrentAndKeepsTheCarriedValues) {
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
    janela->Button4->click();
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("1"));
    // The edit boxes show plain numbers: "100" here against "100,00" in the grid.
    EXPECT_EQ(janela->Edit22->text(), QStringLiteral("100"));
    EXPECT_EQ(janela->Edit5->text(), QStringLiteral("12,5"));
    // Another row becomes current while the group is open.
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("3"));
    janela->Edit22->setText(QStringLiteral("110,00"));
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // Only the total of note 1 moves, from 100 to 110; its key, emitter type, discount, cash mark
    // and entry date stay. Note 3, current at the time of saving, keeps its 50 and its empty
    // columns.
    EXPECT_EQ(Linhas("SELECT CODIGO, VLRTOTNOTA, CHAVE_NFE, TIPO_EMITENTE, DESCONTO, CAIXA, DATAENTRADA FROM "
                     "AUD_ENT000_NOTAS WHERE CODIGO IN (1, 3) ORDER BY CODIGO"),
              (QStringList{"1|110|35240199888777000166550010000001011000001011|J|12,5|S|28/12/2023", "3|50|||||"}));
}

TEST_F(Cabecalho, OneBadBoxIsNamedAndNothingIsAskedOrWritten) {
    const struct {
        // A pointer to member lets each row of the table name a box of the window. It is applied
        // to janela.get() because the smart pointer itself offers no ->* operator.
        QLineEdit* TFrEditaNotaEnt::*caixa;
        const char* texto;
        const char* erro;
    } casos[] = {
        {&TFrEditaNotaEnt::Edit22, "abc", "VALOR INVÁLIDO no campo Total Nota: 'abc'"},
        {&TFrEditaNotaEnt::Edit22, "12.50", "VALOR INVÁLIDO no campo Total Nota: '12.50'"},
        {&TFrEditaNotaEnt::Edit9, "5,5", "VALOR INVÁLIDO no campo Modelo: '5,5'"},
        {&TFrEditaNotaEnt::Edit6, "31/02/2024", "DATA INVÁLIDA no campo Data Emissão: '31/02/2024'"},
        {&TFrEditaNotaEnt::Edit8, "1a", "VALOR INVÁLIDO no campo Remetente: '1a'"},
    };
    AbreLista();
    // A snapshot of every column of every note, compared again at the end, so a stray write to
    // another row or column would show too.
    const QStringList antes = Linhas("SELECT * FROM AUD_ENT000_NOTAS ORDER BY CODIGO");
    for (const auto& c : casos) {
        dialogos.clear();
        Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
        janela->Button4->click();
        // CAIXA is filled in first, so that the check on an empty CAIXA cannot be what stops the
        // save; the error must come from the box under test.
        janela->Edit188->setText(QStringLiteral("S"));
        (janela.get()->*c.caixa)->setText(QString::fromUtf8(c.texto));
        janela->BitBtn4->click();
        EXPECT_EQ(Erros(), QStringList{QString::fromUtf8(c.erro)}) << c.texto;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.texto;
        EXPECT_FALSE(janela->GroupBox1->isHidden()) << c.texto;
        // The refused save leaves the group open, so it is cancelled here and the next case starts
        // again from the list.
        janela->BitBtn5->click();
    }
    EXPECT_EQ(Linhas("SELECT * FROM AUD_ENT000_NOTAS ORDER BY CODIGO"), antes);
}

// Deleting also goes through the header group: Button5 opens it and BitBtn4 confirms. An item
// blocks the deletion, whereas payments and installments are deleted along with the note.
TEST_F(Cabecalho, ANoteWithItemsStaysAndOneWithoutGoesWithItsPaymentsAndInstallments) {
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
    janela->Button5->click();
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"registro não pode ser excluido por TER ÍTENS de produto lançado nela. "});
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CODIGO = 1"), 1);
    EXPECT_TRUE(janela->GroupBox1->isHidden());
    // Note 2 has no item but a payment and an installment: all three go.
    dialogos.clear();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
    janela->Button5->click();
    janela->Edit188->setText(QStringLiteral("N"));
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("você está propondo uma EXCLUSÃO. Confirma esta operação (a nota sai com seus pagamentos "
                             "à vista e suas parcelas)?"));
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CODIGO = 2"), 0);
    // No condition is given: the only payment and the only installment belong to note 2, so both
    // tables must end up empty.
    EXPECT_EQ(Conta("AUD_ENT003_PGTOS"), 0);
    EXPECT_EQ(Conta("AUD_ENT004_PARCEL"), 0);
    EXPECT_EQ(Codigos(), (QStringList{"4", "3", "1"}));
}

// Answering no closes the group and drops the typed values, unlike a bad box, which keeps it open
// for correction.
TEST_F(Cabecalho, DecliningDiscardsAndAnEmptyListRefusesAlterAndDelete) {
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("3"));
    janela->Button4->click();
    janela->Edit188->setText(QStringLiteral("S"));
    janela->Edit22->setText(QStringLiteral("1"));
    dialogos.answerNo();
    janela->BitBtn4->click();
    EXPECT_TRUE(janela->GroupBox1->isHidden());
    EXPECT_EQ(Linhas("SELECT VLRTOTNOTA FROM AUD_ENT000_NOTAS WHERE CODIGO = 3"), QStringList{"50"});
    Sql("DELETE FROM AUD_ENT001_ITENS");
    Sql("DELETE FROM AUD_ENT000_NOTAS");
    // The rows were deleted by direct SQL, which the grid does not notice; the list has to be
    // reloaded before it is really empty.
    janela->CarregaListaNotas(QString());
    dialogos.clear();
    janela->Button4->click();
    janela->Button5->click();
    EXPECT_EQ(dialogos.messages(), (QStringList{"tabela vazia ou nenhum registro selecionado",
                                                "tabela vazia ou nenhum registro selecionado"}));
    EXPECT_TRUE(janela->GroupBox1->isHidden());
}

// Selects 2000 notes, more than the 1500 values Firebird has long accepted in one IN list, so
// marking them all cannot rest on a single such list. The dates rise by one day per note, 2001 on
// 2025-01-02 and 4000 on 2030-06-24, which keeps the list in code order; the question text checked
// below depends on that.
TEST_F(Cabecalho, CashMarksReachEveryOneOfTwoThousandSelectedNotesAndNoOther) {
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 2001; BEGIN WHILE (I <= 4000) DO BEGIN "
        "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, CAIXA, DATAENT_CONFIRM) "
        "VALUES (:I, 10, 1, :I, 'S', DATEADD(:I - 2000 DAY TO DATE '2025-01-01')); "
        "I = I + 1; END END");
    AbreLista();
    fb::Query* q = janela->DBGrid1->DataSet();
    // All rows are brought in before any is selected, so the selection covers the whole list and
    // not just the part fetched for display.
    q->FetchAll();
    // Opening the list may leave a row selected; the first click needs a selection that is truly
    // empty.
    janela->DBGrid1->ClearSelectedRows();
    // No selection: nothing is asked.
    janela->Button58->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"selecione um ou mais registros abaixo"});
    // The grid follows the data set's current record, so moving the query and marking the current
    // row selects each new note in turn. Notes up to 2000 stay out.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("CODIGO")).AsInteger() > 2000) janela->DBGrid1->setCurrentRowSelected(true);
    // A precondition: with fewer rows selected, the counts further down would say nothing about
    // the marking.
    ASSERT_EQ(janela->DBGrid1->SelectedRows().size(), 2000);
    dialogos.clear();
    dialogos.answerYes();
    janela->Button58->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_TRUE(dialogos.questions().value(0).startsWith(QStringLiteral("Reverte Caixa dos registros (2001, 2002, ")));
    // Counted over the whole table, so exactly 2000 also means that no unselected note was marked.
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CAIXA = 'N'"), 2000);
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CODIGO = 1 AND CAIXA = 'S'"), 1);
    // Back in the cash book: three notes.
    Marca(janela->DBGrid1, "CODIGO", {"2001", "2500", "4000"});
    dialogos.clear();
    dialogos.answerYes();
    janela->Button57->click();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("Reverte Caixa dos registros (2001, 2500, 4000)?"));
    // Putting a note back in the cash book clears CAIXA to null and does not write 'S'. Three of
    // the 2000 marks go, leaving 1997.
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CODIGO > 2000 AND CAIXA IS NULL"), 3);
    EXPECT_EQ(Conta("AUD_ENT000_NOTAS", "CAIXA = 'N'"), 1997);
}

TEST_F(Cabecalho, TheReadOnlyPageShowsTheNoteOfAKeyOrOfTheListRow) {
    const QString chave = QStringLiteral("35240199888777000166550010000001011000001011");
    // A key no entry note carries: the message and the window stays closed.
    bool mostrou = false;
    aoMostrar = [&] { mostrou = true; };
    // The return value is false here and also for the key that is found below, so only the flag
    // set by the hook tells whether the window opened.
    EXPECT_FALSE(janela->ExecutePeloCodigo(QStringLiteral("123")));
    EXPECT_FALSE(mostrou);
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro selecionado"});
    // These checks run inside the hook, while the window is on show within the call. The flag is
    // checked afterwards, since a hook that never ran would fail nothing.
    aoMostrar = [&] {
        mostrou = true;
        EXPECT_EQ(Ativa(), janela->TabSheet4);
        EXPECT_EQ(janela->ConsCodigo->text(), QStringLiteral("1"));
        EXPECT_EQ(janela->ConsNome->text(), QStringLiteral("FORN A"));
        EXPECT_EQ(janela->ConsMunicipio->text(), QStringLiteral("SANTOS"));
        EXPECT_EQ(Grade(janela->DBGridConsItens, {"CODIGO"}), (QStringList{"1001", "1002"}));
    };
    EXPECT_FALSE(janela->ExecutePeloCodigo(chave));
    EXPECT_TRUE(mostrou);
    // From the list: the row's note, typed by hand without a key; its cash
    // payments show under "A VISTA NOTA"; Retornar goes back to the list.
    aoMostrar = nullptr;
    // The hook was removed just before, because its expectations describe note 1 and would run
    // again if this opening showed the window.
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
    janela->Button11->click();
    EXPECT_EQ(Ativa(), janela->TabSheet4);
    EXPECT_EQ(janela->ConsNumero->text(), QStringLiteral("102"));
    EXPECT_EQ(Grade(janela->DBGridConsAVista, {"VALOR", "OBS"}), QStringList{"100,5|ENTRADA"});
    EXPECT_EQ(Grade(janela->DBGridConsDupls, {"NUMERO_DOC"}), QStringList{"D1"});
    janela->BitBtn8->click();
    EXPECT_EQ(Ativa(), janela->TabSheet1);
    // Leaving the page has to give back what its queries took from the pool; a higher count would
    // mean one is still held.
    EXPECT_EQ(dm.pool().Ocupados(), 1);  // the list's own
    // A copy carrying note 1's key: the button shows the row's own note, not
    // whichever of the two the key finds first; its imported-note button
    // reads that row.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAENT_CONFIRM, VLRTOTNOTA, CHAVE_NFE) "
        "VALUES (6, 10, 1, 106, '2024-01-04', 100, '" + chave + "')");
    // Only note 1 gets a CODIGO_REG_ORIG. The copy, note 6, has none, so the complaint from
    // Button24 below proves that it looked at row 6 and not at the other note with the same key.
    Sql("UPDATE AUD_ENT000_NOTAS SET CODIGO_REG_ORIG = 77 WHERE CODIGO = 1");
    janela->CarregaListaNotas(QString());
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("6"));
    janela->Button11->click();
    EXPECT_EQ(janela->ConsCodigo->text(), QStringLiteral("6"));
    EXPECT_EQ(janela->ConsNumero->text(), QStringLiteral("106"));
    EXPECT_EQ(janela->ConsChave->text(), chave);
    // The items belong to note 1. An empty grid shows that they are looked up by the note's code
    // and not by the shared key.
    EXPECT_TRUE(Grade(janela->DBGridConsItens, {"CODIGO"}).isEmpty());
    dialogos.clear();
    janela->Button24->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"campo CODIGO_REG_ORIG sem conteúdo. Para resulver, a operação de transporte de notas dos "
                          "XMLs importados para as Notas de Entradas deve ser repetido"});
    // A row whose note went away behind the list: the message, nothing shown.
    janela->BitBtn8->click();
    // The list is deliberately not reloaded, so the grid still offers row 6 although the note is
    // gone.
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 6");
    dialogos.clear();
    janela->Button11->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro selecionado"});
    EXPECT_EQ(Ativa(), janela->TabSheet1);
}

// The messages depend on what the note has: note 2 has no key, so each button refuses it with its
// own wording; note 1 has a key but no CODIGO_REG_ORIG, and gets the third message.
TEST_F(Cabecalho, ImportedNoteButtonsExplainWhatIsMissing) {
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
    janela->Button12->click();
    janela->Button17->click();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("1"));
    janela->Button12->click();
    EXPECT_EQ(dialogos.messages(),
              (QStringList{"esta não é uma NFe importada", "esta não é uma NFe importada (CHAVE XML VAZIA)",
                           "campo CODIGO_REG_ORIG sem conteúdo. Para resulver, a operação de transporte de notas dos "
                           "XMLs importados para as Notas de Entradas deve ser repetido"}));
}

}  // namespace

namespace {

// Adds nothing to the base fixture; it only gives these tests a group name of their own.
class Ferramentas : public EditaNotaEnt {};

TEST_F(Ferramentas, TheNoteRecordViewShowsTheNoteAndNothingOnceItIsGone) {
    AbreLista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("2"));
    janela->Button62->click();
    // Stops the test unless exactly one message came up; everything below reads that message.
    ASSERT_EQ(dialogos.messages().size(), 1);
    const QString dump = dialogos.messages().value(0);
    EXPECT_TRUE(dump.startsWith(QStringLiteral("CODIGO: 2"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("NUMERO: 102"))) << dump.toStdString();
    // Deleted behind the list's back: nothing to show.
    Sql("DELETE FROM AUD_ENT003_PGTOS");
    // Payments and installments are removed before the note they belong to, the same rows that the
    // editor's own deletion takes along.
    Sql("DELETE FROM AUD_ENT004_PARCEL");
    Sql("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 2");
    dialogos.clear();
    janela->Button62->click();
    // The view asks the database again and does not show the row still cached in the list: a
    // vanished note gives neither a dump nor an error.
    EXPECT_TRUE(dialogos.messages().isEmpty());
    EXPECT_TRUE(Erros().isEmpty());
}

TEST_F(Ferramentas, PickersOfRegistersNotBuiltAreDisabledAndTheirBoxesTakeTyping) {
    // The buttons shown disabled, by name and caption: the pickers whose
    // registers the program does not have yet, and the buttons that have
    // nothing to do (the transfer's interruption waits for a run).
    QStringList desabilitados;
    // isEnabledTo judges a button relative to the window, so one inside a disabled container
    // counts as disabled even though its own flag is set, while the state of the window itself
    // plays no part.
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (!b->isEnabledTo(janela.get())) desabilitados << b->objectName() + QLatin1Char(' ') + b->text();
    // findChildren follows the object tree, so sorting makes the comparison independent of
    // creation order. Digits sort before letters, which puts Button69 ahead of ButtonInterrompe.
    desabilitados.sort();
    EXPECT_EQ(desabilitados, (QStringList{"BitBtn32 +", "Button13 Adiciona", "Button14 Altera",
                                          "Button16 Exclui", "Button18 Exporta HTML",
                                          "Button69 Salva Texto", "ButtonInterrompe Interromper"}));
    // What those pickers would fill is typed instead (the document type
    // also comes from its picker).
    for (QLineEdit* e : {janela->Edit8, janela->EditPgtoForma, janela->EditParcTipo, janela->Edit187, janela->Edit171})
        EXPECT_TRUE(e->isEnabledTo(janela.get()) && !e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(janela->Button50->isHidden());
}

TEST_F(Ferramentas, TheTransferPageOpensFromTheListAndReturnsToIt) {
    servico.Estab.CNPJ = QStringLiteral("12345678000195");
    AbreLista();
    EXPECT_TRUE(janela->Button1->isEnabled());
    dialogos.answerYes();
    janela->Button1->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("busca notas xml importadas?"));
    EXPECT_EQ(Ativa(), janela->TabSheet3);
    // "Ver XML" with no note listed: the editor's own message for an empty key.
    janela->PagTransf->Button36->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"esta não é uma NFe importada (CHAVE XML VAZIA)"});
    // On the transfer page, reject() leads back to the list instead of closing the window.
    janela->reject();
    EXPECT_EQ(Ativa(), janela->TabSheet1);
}

// A screen reader reaches every button of the note list by its caption,
// from the window down, and presses it as a click would.
TEST_F(Cabecalho, EveryButtonOfTheListIsReachedThroughTheAccessibilityTree) {
    AbreLista();
    // The window must really be shown, without a modal loop, or its buttons would be reported as
    // invisible in the checks below.
    janela->show();
    std::multimap<QString, QAccessibleInterface*> botoes;
    // The interfaces belong to Qt's accessibility cache; the map only borrows them and must not
    // delete them.
    BotoesAcessiveis(QAccessible::queryAccessibleInterface(janela.get()), botoes);
    const struct {
        const char* nome;
        bool habilitado;
    } casos[] = {
        {"Retornar", true},
        {"Adiciona", true},
        {"Altera", true},
        {"Exclui", true},
        {"Consulta", true},
        {"IMPRIME", true},
        {"Exporta HTML", false},
        {"Exporta TXT", true},
        {"arquivo XML NFE", true},
        {"Ver Nota Import.", true},
        {"Transfere notas dos XML´s importados", true},
        {"TRANSFERE NOTAS DOS XML´s IMPORTADOS- FORMA 2", true},
        {"TRANSFERE NOTAS DOS XML´s IMPORTADOS- FORMA 3", true},
        {"Caixa Sim", true},
        {"Caixa Não", true},
        {"Exibe Objeto Nota", true},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf8(c.nome);
        // The one on the list page: other pages may hold a button of the same caption.
        QAccessibleInterface* achado = nullptr;
        // Several buttons may share a caption, so the whole range is searched and the parent
        // widget decides which one is meant.
        const auto [de, ate] = botoes.equal_range(nome);
        for (auto it = de; it != ate; ++it)
            if (it->second->object() && it->second->object()->parent() == janela->TabSheet1) achado = it->second;
        // The assertion ends the test on a missing button, before the null pointer is used on the
        // next lines.
        ASSERT_NE(achado, nullptr) << c.nome;
        EXPECT_FALSE(achado->state().invisible) << c.nome;
        EXPECT_EQ(!achado->state().disabled, c.habilitado) << c.nome;
    }
    // The entry transfer pressed through the tree asks its question.
    QAccessibleInterface* transfere = nullptr;
    // The match is made on the widget itself, so the press below is certain to reach Button1 and
    // not another button with the same caption.
    for (auto [de, ate] = botoes.equal_range(QStringLiteral("Transfere notas dos XML´s importados")); de != ate; ++de)
        if (de->second->object() == janela->Button1) transfere = de->second;
    ASSERT_NE(transfere, nullptr);
    ASSERT_NE(transfere->actionInterface(), nullptr);
    // Declining lets the test see the question without starting a transfer.
    dialogos.answerNo();
    transfere->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press clicks as an animated click does: once the event loop runs.
    QDeadlineTimer prazo(5000);
    while (dialogos.shown().isEmpty() && !prazo.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The wait above ends with the first dialog or after five seconds. On a timeout the list is
    // still empty, and the test must stop here before back() is called on it.
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().back().text, QStringLiteral("busca notas xml importadas?"));
    janela->hide();
}

}  // namespace
