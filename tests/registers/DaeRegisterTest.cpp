// Tab 11 of the audit register window: the DAE register of the
// establishment in hand (registration 240000011) while the same database
// holds a DAE of another establishment: the panel, the year and acceptance
// filters, and the acceptance of the selected rows.

#include "CadastrosAuditoriaTeste.h"
#include "CancelaNaJanelaAguarde.h"
#include "GravacaoAberta.h"
#include "common/ReservaImportacao.h"

#include "CorpusSupport.h"
#include "records/TInfServico.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

using registros::CadastroPagina;

// Seeds a known DAE table around one establishment and gives short names to the grid, the panel
// and the table. Keys 1 to 4 are the seeded rows and anything a test creates gets a higher key, so
// queries below tell the two apart by CODIGO alone. A fifth seeded row would break those filters
// and the expected row counts.
class Daes : public CadastrosAuditoria {
protected:
    // The base set-up runs first because the steps after it already use the databases. TearDown
    // goes the opposite way: it puts the registration back and then lets the base tear down.
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // servico is shared by the whole test program, so the registration found here is kept and
        // put back in TearDown; otherwise the tests run after this one would see 240000011.
        inscricaoAnterior = servico.Estab.INSCRICAOESTADUAL;
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("240000011");
        // Two whole-year periods, 2015 and 2016, the same years the filter test picks in
        // ComboBox2. They go in through apl, while the DAE rows below use the Sql call that names
        // no database.
        for (const char* p : {"(1, 1, '2015-01-01', '2015-12-31', 'A')", "(2, 1, '2016-01-01', '2016-12-31', 'B')"})
            Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                    "VALUES ") +
                         QLatin1String(p));
        // The table is emptied first because tests compare whole-table listings: Tabela().size()
        // must be exactly 4 with nothing added, and value(4) must be the first row a test creates.
        Sql("DELETE FROM AUD000_DAE");
        // key, number, registration, competence, date, accepted
        const char* daes[] = {"(1, 501, 240000011, '2015/03', '2015-04-10', 1)",
                              "(2, 502, 240000011, '2016/01', '2016-02-10', NULL)",
                              "(3, 503, 240000011, NULL, '2016-05-01', 0)",
                              "(4, 504, 240000022, '2015/03', '2015-04-11', NULL)"};
        // Each text is the VALUES list of one row. ACATADO appears in its three forms, 1, NULL and
        // 0, because the filter counts both of the last two as not accepted; row 3 has no
        // competence, and row 4 carries another registration, so it is in the table but not in the
        // list.
        for (const char* d : daes)
            Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, DATA, ACATADO) VALUES ") +
                QLatin1String(d));
        // The seeded rows bring their own keys and do not move the generator. Setting it to 10
        // makes 11 the next value, which the tests of new rows expect, and leaves a gap above the
        // seeds.
        Sql("SET GENERATOR GEN_AUD000_DAE TO 10");
    }
    // The restore comes before the base tear-down, in the reverse of the order in SetUp.
    void TearDown() override {
        servico.Estab.INSCRICAOESTADUAL = inscricaoAnterior;
        CadastrosAuditoria::TearDown();
    }
    CadastroPagina* P() { return janela->PaginaDaes; }
    // isVisibleTo asks whether the panel would show if its page did, so the answer holds in tests
    // that never show the window. A plain isVisible() would be false there even with the panel
    // open.
    bool Aberto() { return P()->Painel->isVisibleTo(P()); }
    // Reads the grid, so it gives what the user sees: the rows that pass the registration, the
    // year and the acceptance filter, in the order shown. Compare Tabela, which reads the table
    // itself and includes the other establishment's row.
    QStringList Codigos() { return Grade(janela->DBGrid38, {"CODIGO"}); }
    // Gives one text per row, the fields joined by "|" and a NULL as nothing between two bars. The
    // order by CODIGO fixes the positions: value(0) is key 1 and value(4) is the first row added
    // after the four seeds.
    QStringList Tabela() {
        return Linhas("SELECT CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COMPETENCIA, REFERENCIA, DATA, ACATADO, VALOR_PRINC, "
                      "TOTAL, OBS, CONTROLE FROM AUD000_DAE ORDER BY CODIGO");
    }
    // Kept to the seeded keys so that rows a test adds in bulk do not appear. NULL and 0 stay
    // distinct in the result: "4|" is an empty mark and "3|0" a zero.
    QStringList Acatados() { return Linhas("SELECT CODIGO, ACATADO FROM AUD000_DAE WHERE CODIGO <= 4 ORDER BY CODIGO"); }
    // Setting the combos alone fills no box; the click on Button264 is what carries the chosen
    // year and month to the panel.
    void Competencia(const char* ano, const char* mes) {
        janela->ComboBoxAnoCompetDae->setCurrentText(QLatin1String(ano));
        janela->ComboBoxMesCompetDae->setCurrentText(QLatin1String(mes));
        Clica("Button264");
    }
    // The Yes is queued before the click because the question is asked and answered while the
    // click is still being handled. Adding, altering and deleting all go through this same button.
    // A test that expects a refusal before the question clicks BitBtn59 itself, so no unused
    // answer is left behind.
    void Salva() {
        dialogos.answerYes();
        Clica("BitBtn59");
    }
    QString inscricaoAnterior;
};

// Takes one DAE through its life in the panel: refused five times, saved, then a seeded row
// altered and the new one deleted. The steps build on each other, since the deletion at the end
// removes the row with key 11 that the save created.
TEST_F(Daes, ANewDaeBelongsToTheEstablishmentAndAnAlterationKeepsItsNumber) {
    janela->AbreCadDaes(QString());
    // DAE 4 has registration 240000022, so the list stops at three rows although the table holds
    // four.
    EXPECT_EQ(Codigos(), (QStringList{"1", "2", "3"}));
    // The agents' picker and the link to notes wait, shown disabled.
    for (const char* b : {"ButtonAgenteDae", "ButtonAssociaNotasDae"})
        EXPECT_FALSE(janela->findChild<QPushButton*>(QLatin1String(b))->isEnabled()) << b;
    Clica("Button58");
    ASSERT_TRUE(Aberto());
    // 11 is one past the generator value set in SetUp. It does not come from the numbers in the
    // table, whose highest is 504.
    EXPECT_EQ(P()->Edit(QStringLiteral("CODDAE"))->text(), QStringLiteral("11"));
    EXPECT_EQ(P()->Edit(QStringLiteral("INSCRICAO"))->text(), QStringLiteral("240000011"));
    // The competence from the combos; the reference only while empty.
    Competencia("2015", "03");
    EXPECT_EQ(P()->Edit(QStringLiteral("COMPETENCIA"))->text(), QStringLiteral("2015/03"));
    EXPECT_EQ(P()->Edit(QStringLiteral("REFERENCIA"))->text(), QStringLiteral("032015"));
    // The second choice moves the competence from 2015/03 to 2016/04, but the reference stays
    // 032015 instead of becoming 042016, because the first choice had already filled it.
    Competencia("2016", "04");
    EXPECT_EQ(P()->Edit(QStringLiteral("COMPETENCIA"))->text(), QStringLiteral("2016/04"));
    EXPECT_EQ(P()->Edit(QStringLiteral("REFERENCIA"))->text(), QStringLiteral("032015"));
    // The year after the current one can be chosen.
    EXPECT_EQ(janela->ComboBoxAnoCompetDae->itemText(janela->ComboBoxAnoCompetDae->count() - 1),
              QString::number(QDate::currentDate().year() + 1));
    Digita(P(), "DATA", "10/05/2016");
    // Amounts are typed with a point for thousands and a comma for decimals. After the save they
    // read back as 1234,56 and 1300, so the point was taken as grouping. The apostrophe in the
    // observation checks that the text reaches the database whole.
    Digita(P(), "VALOR_PRINC", "1.234,56");
    Digita(P(), "TOTAL", "1.300,00");
    Digita(P(), "OBS", "PAO D'AGUA");
    const QStringList antes = Tabela();
    // Refused, each naming nothing written and the panel left open.
    struct Recusa {
        const char* coluna;
        const char* texto;
    };
    // One bad value per case: a point used as the decimal mark, a text that is no number, a mark
    // of 2, a day that February does not have, and a DAE number with a letter in it.
    const Recusa recusas[] = {{"VALOR_PRINC", "1234.56"}, {"VALOR_PRINC", "abc"}, {"ACATADO", "2"},
                              {"DATA", "31/02/2016"},     {"CODDAE", "11A"}};
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.coluna);
        // The valid text is kept and put back at the end of the round, so each round has exactly
        // one wrong box. Without that, the error of an earlier case would still be there and could
        // be the one reported for a later case.
        const QString valido = P()->Edit(QLatin1String(r.coluna))->text();
        Digita(P(), r.coluna, r.texto);
        dialogos.clear();
        Clica("BitBtn59");
        EXPECT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros().value(0).startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn59Click: ")))
            << Erros().value(0).toStdString();
        // No question was asked, so the values are checked before the user is asked to confirm.
        // The table is then compared as a whole, which would also reveal a row written for another
        // establishment.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_EQ(Tabela(), antes);
        EXPECT_TRUE(Aberto());
        P()->Edit(QLatin1String(r.coluna))->setText(valido);
    }
    dialogos.clear();
    Salva();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_FALSE(Aberto());
    // The fifth row is the new one: key 11, number 11, no type, competence and reference from the
    // combos, an empty ACATADO and a CONTROLE of 0. That 0 sets a row typed in the panel apart
    // from the seeded ones, whose CONTROLE is empty.
    EXPECT_EQ(Tabela().value(4),
              QStringLiteral("11|11|240000011||2016/04|032015|10/05/2016||1234,56|1300|PAO D'AGUA|0"));
    EXPECT_EQ(Codigos(), (QStringList{"1", "2", "3", "11"}));

    // Altered: the number stays even when the box is changed; an imported
    // row keeps its empty CONTROLE.
    Linha(janela->DBGrid38, 1);
    Clica("Button59");
    EXPECT_EQ(P()->Edit(QStringLiteral("CODDAE"))->text(), QStringLiteral("501"));
    EXPECT_TRUE(P()->Edit(QStringLiteral("CODDAE"))->isReadOnly());
    Digita(P(), "TIPO_DAE", "X");
    Digita(P(), "ACATADO", "");
    Salva();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Against the seeded row, the type is now X and the mark went from 1 to NULL, since an emptied
    // box is stored as NULL and not as 0. The last field is still empty, so an alteration does not
    // give the row the 0 that an addition gets.
    EXPECT_EQ(Tabela().value(0), QStringLiteral("1|501|240000011|X|2015/03||10/04/2015|||||"));

    // Deleted.
    Linha(janela->DBGrid38, 11);
    Clica("Button60");
    // The deletion is confirmed with the same button and question as a save; Button60 by itself
    // removes nothing. Four rows must remain, the unlisted DAE 4 among them.
    Salva();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Codigos(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Tabela().size(), 4);
}

TEST_F(Daes, ANewDaesMarkIsWrittenByItsOwnInsertAndARefusedInsertLeavesNoRow) {
    // Any update of the table is refused, and an insert whose observation
    // says so: the add must write its row, mark included, in one statement.
    Sql("CREATE EXCEPTION E_TESTE_DAE 'dae recusado pelo teste'");
    // With this trigger in place, an add made of an insert followed by an update of CONTROLE would
    // fail at its second step. A successful save therefore proves that the mark went in with the
    // insert.
    Sql("CREATE TRIGGER T_TESTE_DAE_ALTERA FOR AUD000_DAE BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_DAE; END");
    Sql("CREATE TRIGGER T_TESTE_DAE_INSERE FOR AUD000_DAE BEFORE INSERT AS BEGIN "
        "IF (NEW.OBS = 'RECUSA') THEN EXCEPTION E_TESTE_DAE; END");
    janela->AbreCadDaes(QString());
    const QStringList antes = Tabela();

    // Refused by the database: nothing of it stays, the panel keeps what was typed.
    Clica("Button58");
    Digita(P(), "OBS", "RECUSA");
    dialogos.clear();
    // Here the refusal comes from the database after the user has said Yes, unlike values the
    // panel itself turns down before asking. The panel must survive this path too, with the text
    // still in its box.
    Salva();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("dae recusado pelo teste"))) << Erros()[0].toStdString();
    EXPECT_TRUE(Aberto());
    EXPECT_EQ(P()->Edit(QStringLiteral("OBS"))->text(), QStringLiteral("RECUSA"));
    EXPECT_EQ(Tabela(), antes);

    // Accepted: the row comes with its mark although no update can run.
    Digita(P(), "OBS", "ACEITO");
    dialogos.clear();
    Salva();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_FALSE(Aberto());
    // The refused add spent key 11; the accepted one takes 12.
    EXPECT_EQ(Linhas("SELECT CODIGO, CODDAE, INSCRICAO, OBS, CONTROLE FROM AUD000_DAE WHERE CODIGO > 4"),
              QStringList{"12|11|240000011|ACEITO|0"});
}

// Checks the warning against real focus changes, so it needs a window that is shown and active.
// The count of messages is the evidence: one more for each move from the observation to another
// box, none for a change of window.
TEST_F(Daes, LeavingTheObservationForAnotherBoxAsksEachTimeForTheTotalToBeChecked) {
    janela->AbreCadDaes(QString());
    Clica("Button58");
    janela->show();
    janela->activateWindow();
    // Until the window is active, setFocus delivers no focus events and
    // QApplication::focusWidget() does not name the box. Going on without this would make the
    // checks below fail for the wrong reason, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 5000));
    QLineEdit* obs = P()->Edit(QStringLiteral("OBS"));
    QLineEdit* outra = P()->Edit(QStringLiteral("CODDAE"));
    const QStringList aviso{QStringLiteral("falta conferir se total está certo")};
    // The messages are not cleared between rounds, so after the first round the list holds one
    // warning and after the second two. A warning given just once per panel would fail in the
    // second round.
    for (int vez = 1; vez <= 2; ++vez) {
        obs->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), obs);
        outra->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), outra);
        EXPECT_EQ(Mensagens(), QStringList(vez, aviso.first()));
    }
    // Another window taking the focus and giving it back (a box shown, as
    // the warning's own) is no exit; the move to another box after it is.
    dialogos.clear();
    obs->setFocus();
    {
        QDialog caixa(janela.get());
        auto* ok = new QPushButton(QStringLiteral("OK"), &caixa);
        // show() returns at once, where exec() would hold the test inside the dialog's own loop.
        // The window handle used below to activate the box is there once it has been shown.
        caixa.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caixa, 5000));
        caixa.windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &caixa; }, 5000));
        ok->setFocus();
        caixa.close();
    }
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 5000));
    // When the window is active again, Qt returns the focus to the box that had it, so the
    // observation has lost and regained focus without the user leaving it. No message may have
    // come from that round trip.
    ASSERT_EQ(QApplication::focusWidget(), obs);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    outra->setFocus();
    // Exactly one warning: the stay in the other window neither used it up nor added a second one.
    EXPECT_EQ(Mensagens(), aviso);
}

// The checks run inside the window's modal hook, while the register is open as MostraCadastroDaes
// opens it. The year and the acceptance filter are combined, so each case depends on both
// controls.
TEST_F(Daes, TheYearAndTheAcceptanceFilterNarrowTheEstablishmentsDaes) {
    struct Caso {
        const char* ano;  // the year combo's text
        int filtro;
        QStringList codigos;
    };
    // Button 0 lists everything, 1 the accepted DAEs and 2 the others. The last case shows the two
    // filters together: DAE 1 is of 2015 but accepted, DAE 2 is not accepted but of 2016, and DAE
    // 3 has no competence and a mark of 0, so it alone is left.
    const Caso casos[] = {
        {"SELECIONE O ANO", 0, {"1", "2", "3"}},
        // A DAE without competence shows under every year.
        {"2015", 0, {"1", "3"}},
        {"2016", 0, {"2", "3"}},
        {"SELECIONE O ANO", 1, {"1"}},
        // Not accepted: empty and 0.
        {"SELECIONE O ANO", 2, {"2", "3"}},
        {"2015", 2, {"3"}},
    };
    bool mostrou = false;
    // The hook takes the place of waiting for a user: MostraCadastroDaes calls it, and it works
    // the controls and returns a result as the closed window would. ASSERT macros cannot be used
    // in it, since they return without a value and this lambda returns an int.
    janela->MostraModal = [&] {
        mostrou = true;
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet11_1"));
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.ano) + " " + std::to_string(c.filtro));
            janela->RadioGroup2->button(c.filtro)->click();
            const int indice = janela->ComboBox2->findText(QLatin1String(c.ano));
            EXPECT_GE(indice, 0);
            janela->ComboBox2->setCurrentIndex(indice);
            // Changing the index from code does not emit activated, which Qt keeps for a choice
            // made by the user. The signal is sent by hand so that whatever is connected to it
            // runs.
            emit janela->ComboBox2->activated(indice);
            EXPECT_EQ(Codigos(), c.codigos);
        }
        return 2;
    };
    janela->MostraCadastroDaes();
    // If the hook were not called, none of the checks inside it would run and the test would pass
    // without having tested anything.
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Once the window has been left, the grid must no longer be bound to its query.
    EXPECT_EQ(janela->DBGrid38->dataSource(), nullptr);
}

// Runs acceptance and withdrawal on a list sorted in reverse, so that a reread falling back to the
// default order would be noticed.
TEST_F(Daes, TheSelectedRowsAreAcceptedOrWithdrawnAndTheListKeepsItsOrderAndRow) {
    janela->AbreCadDaes(QString());
    dialogos.clear();
    // With no row selected, the button answers with a message instead of asking about an empty
    // list of codes.
    Clica("Button271");
    EXPECT_EQ(Mensagens(), QStringList{"selecione linha(s) abaixo"});
    // Ordered by the number, descending, through a title click.
    janela->AbreCadDaes(QStringLiteral("CODDAE DESC"));
    // By number the order is 503, 502, 501, which are the keys 3, 2 and 1.
    EXPECT_EQ(Codigos(), (QStringList{"3", "2", "1"}));
    struct Caso {
        const char* botao;
        QStringList marcados;
        bool sim;
        const char* pergunta;
        QStringList depois;
    };
    // The cases run on the same rows and each starts from the marks the previous one left. The
    // first turns 1, NULL and 0 all into 1, the second empties 3 and 1, and the third is answered
    // No and must leave the second's result as it was. DAE 4 stays empty throughout because it is
    // not in the list.
    const Caso casos[] = {
        {"Button271", {"3", "2", "1"}, true, "ACATA os DAEs selecionados abaixo, códigos \n3, 2, 1",
         {"1|1", "2|1", "3|1", "4|"}},
        // Withdrawn: NULL, never 0.
        {"Button272", {"3", "1"}, true, "NÃO acata os DAEs selecionados abaixo, códigos \n3, 1",
         {"1|", "2|1", "3|", "4|"}},
        {"Button271", {"1"}, false, "ACATA os DAEs selecionados abaixo, códigos \n1", {"1|", "2|1", "3|", "4|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pergunta);
        // Key 2 is the row the grid has to be standing on afterwards. In the last two cases it is
        // not among the selected ones, so the current row is checked separately from the
        // selection.
        Marca(janela->DBGrid38, "CODIGO", c.marcados, QStringLiteral("2"));
        dialogos.clear();
        dialogos.answerQuestion(c.sim);
        Clica(c.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The codes in the question follow the grid, 3, 2, 1, and not the order of the keys.
        // Exactly one question is expected, with a question mark after the last code.
        EXPECT_EQ(dialogos.questions(), QStringList{QString::fromUtf8(c.pergunta) + QLatin1Char('?')});
        EXPECT_EQ(Acatados(), c.depois);
        // Read again either way: the same order, on the same row.
        EXPECT_EQ(janela->DBGrid38->DataSet()->FieldByName(QStringLiteral("CODIGO")).AsString(), QStringLiteral("2"));
        EXPECT_EQ(Codigos(), (QStringList{"3", "2", "1"}));
        EXPECT_EQ(janela->OrdemCadDaes, QStringLiteral("CODDAE DESC"));
    }
}

// Accepts 2000 rows twice, first with the database refusing one of them and then with the refusal
// switched off. The size matters as much as the result: the selection must be handled whole, not
// only the part that fits in one statement.
TEST_F(Daes, TwoThousandSelectedRowsAreAcceptedInOneUnit) {
    // Keys 1001 to 3000 are 2000 rows, inserted by a loop inside the server in a single statement.
    // They lie above the seeds, so the seeded marks can be checked on their own at the end.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1001; BEGIN WHILE (I <= 3000) DO BEGIN "
        "INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA) VALUES (:I, :I, 240000011, '2016/02'); "
        "I = I + 1; END END");
    // COUNT(*) counts rows and COUNT(ACATADO) just those whose mark is not NULL, so "2000|0" means
    // none accepted and "2000|2000" all of them.
    const QString contagem = QStringLiteral("SELECT COUNT(*), COUNT(ACATADO) FROM AUD000_DAE WHERE CODIGO > 1000");
    // Starts by clearing, because it is called again after the failed attempt and must not add to
    // a selection left from it. It walks the grid's own data set and selects every row with a key
    // above 1000, which leaves the seeded rows out. The size check makes sure the test really
    // covers 2000 rows.
    const auto seleciona = [this] {
        ui::DBGrid* g = janela->DBGrid38;
        g->ClearSelectedRows();
        fb::Query* q = g->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsInt64() > 1000) g->setCurrentRowSelected(true);
        EXPECT_EQ(g->SelectedRows().size(), 2000);
    };
    // The last row refused: none is accepted.
    Sql("CREATE EXCEPTION E_TESTE_DAE 'dae recusado pelo teste'");
    // The trigger refuses key 3000 and nothing else, and that only while the session variable
    // RECUSA is '1'. This lets the test turn the refusal off later without altering the trigger.
    // The variable belongs to one connection, so it works because the acceptance runs on the
    // connection that set it.
    Sql("CREATE TRIGGER T_TESTE_DAE FOR AUD000_DAE BEFORE UPDATE AS BEGIN "
        "IF (NEW.CODIGO = 3000 AND RDB$GET_CONTEXT('USER_SESSION', 'RECUSA') = '1') THEN EXCEPTION E_TESTE_DAE; END");
    Linhas("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RECUSA', '1') FROM RDB$DATABASE");
    janela->AbreCadDaes(QString());
    seleciona();
    dialogos.answerYes();
    Clica("Button271");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::AcataDaesSelecionados: ")))
        << Erros()[0].toStdString();
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("dae recusado pelo teste"))) << Erros()[0].toStdString();
    // One refused row undoes the acceptance of the other 1999; a count between 0 and 2000 would
    // mean that the rows were committed in parts.
    EXPECT_EQ(Linhas(contagem), QStringList{"2000|0"});
    // Setting a context variable to NULL removes it, so the trigger's comparison is no longer true
    // and the same 2000 rows can be accepted.
    Linhas("SELECT RDB$SET_CONTEXT('USER_SESSION', 'RECUSA', NULL) FROM RDB$DATABASE");
    seleciona();
    dialogos.clear();
    dialogos.answerYes();
    Clica("Button271");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Linhas(contagem), QStringList{"2000|2000"});
    // The seeded rows were listed but not selected, so they keep their marks: 1, NULL and 0, and
    // NULL for the other establishment's.
    EXPECT_EQ(Acatados(), (QStringList{"1|1", "2|", "3|0", "4|"}));
}

TEST_F(Daes, TheExportsWriteTheRowsTheListShows) {
    // A total with cents and an observation containing the separator itself are the two values
    // that a careless export would spoil.
    Sql("UPDATE AUD000_DAE SET TOTAL = 1234.56, OBS = 'A;B' WHERE CODIGO = 2");
    janela->AbreCadDaes(QString());
    // Not accepted: 2 and 3, in date order.
    janela->RadioGroup2->button(2)->click();
    // Nineteen columns. ANO_COMPET is not a column set by the inserts: it is the year of the
    // competence, 2016 for 2016/01, and it is empty for DAE 3, which has no competence.
    const QString cabecalho = QStringLiteral(
        "CODIGO;ANO_COMPET;ACATADO;INSCRICAO;TIPO_DAE;COMPETENCIA;REFERENCIA;DATA;CODRECEITA;DESCRICAO;VALOR_PRINC;"
        "CODDAE;COD_AGENTE_ARREC;DESCR_AGENTE_ARREC;JUROS;ACRESC;MULTA;TOTAL;OBS");
    // Every value between double quotes, the observation's ";" inside its own.
    const QString dois = QStringLiteral(
        "\"2\";\"2016\";\"\";\"240000011\";\"\";\"2016/01\";\"\";\"10/02/2016\";\"\";\"\";\"\";\"502\";\"\";\"\";\"\";\"\";\"\";"
        "\"1234,56\";\"A;B\"");
    const QString tres = QStringLiteral("3;;0;240000011;;;;01/05/2016;;;;503;;;;;;;");
    struct Caso {
        const char* botao;
        const char* arquivo;
        QStringList linhas;
    };
    QString cabecalhoAspas = cabecalho;
    // The replacement puts a closing and an opening quote around each ";", and the two outer
    // quotes complete the ends: A;B becomes "A";"B". It works on a copy because replace changes
    // the string in place and the plain header is still needed for the spreadsheet.
    cabecalhoAspas = QLatin1Char('"') + cabecalhoAspas.replace(QLatin1Char(';'), QStringLiteral("\";\"")) + QLatin1Char('"');
    QString tresAspas;
    // split keeps empty parts, so every missing value still becomes a pair of quotes and the line
    // keeps its nineteen fields.
    for (const QString& x : tres.split(QLatin1Char(';'))) tresAspas += (tresAspas.isEmpty() ? QString() : QStringLiteral(";")) + QLatin1Char('"') + x + QLatin1Char('"');
    // The two exports differ in their quoting. The text file quotes each value, empty ones and
    // header included; the spreadsheet quotes just the value that needs it, here A;B, because of
    // the separator inside.
    const Caso casos[] = {
        {"Button105", "EXP_DAES.txt", {cabecalhoAspas, dois, tresAspas}},
        {"Button295", "Exporta Planilha DAES Pagos.CSV",
         {cabecalho, QStringLiteral("2;2016;;240000011;;2016/01;;10/02/2016;;;;502;;;;;;1234,56;\"A;B\""), tres}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString arquivo = pasta.file(QLatin1String(c.arquivo));
        dialogos.clear();
        dialogos.answerSaveFile(arquivo);
        dialogos.answerNo();
        Clica(c.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // Both queued answers were used: the file name, and the No to the question that follows
        // the export.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lidas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The last line also ends in CR LF, so splitting leaves one empty piece after it. Taking
        // that piece off checks the ending and leaves just the lines to compare.
        EXPECT_EQ(lidas.takeLast(), QString());
        EXPECT_EQ(lidas, c.linhas);
    }
    // The page's title and its centred heading.
    const QString html = pasta.file(QStringLiteral("EXP_DAES.HTML"));
    dialogos.clear();
    dialogos.answerSaveFile(html);
    dialogos.answerNo();
    Clica("Button104");
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("<title>exporta DAES</title>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<h4 align=\"center\">EXPORTA DAES</h4>")));
    // One heading row and the two DAEs listed, since the filter for those not accepted is still
    // on.
    EXPECT_EQ(texto.count(QStringLiteral("<tr>")), 3);
    // Cancelled: nothing is written.
    QFile::remove(html);
    dialogos.clear();
    dialogos.answerSaveFile(QString());
    // The page written before was removed, so a file found under that name now could come only
    // from the cancelled export.
    Clica("Button104");
    EXPECT_FALSE(QFile::exists(html));
}

// Covers the list of ZUF DAEs and their transfer to the register, done twice to show that the
// second pass adds no rows. It also checks at each exit that the list has let go of its data.
TEST_F(Daes, TheZufDaesOfTheEstablishmentAreListedAndCarriedOnce) {
    // Two of the establishment, one of another registration.
    const char* zuf[] = {"(9001, 240000011, 5, 'BANCO A', '3/2015', '20/02/2015', 2175, 'ANTECIPACAO', 10, 12)",
                         "(9002, 240000011, NULL, NULL, '12/2015', '05/03/2015', 2175, 'ANTECIPACAO', 20, 20)",
                         "(9003, 240000099, NULL, NULL, '1/2015', '01/01/2015', 2175, 'ANTECIPACAO', 1, 1)"};
    for (const char* z : zuf)
        Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, INSCRICAO, CAMPO1, AGENTE_ARREC, COMPETENCIA, DATA1, "
                                "CODRECEITA, DESC_RECEITA, VALOR_PRINC, VALOR_TOTAL) VALUES ") +
                         QLatin1String(z));
    // Taken before the register is opened and compared at the very end, after Libera, so anything
    // the two lists hold in between must have been given back.
    const int livres = Livres();
    janela->AbreCadDaes(QString());
    Clica("Button61");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Pagina(), QString());
    EXPECT_TRUE(janela->DBGridZufDaes->isVisibleTo(janela.get()));
    // In the order of DATA1 as written.
    EXPECT_EQ(Grade(janela->DBGridZufDaes, {"CODDAE", "DATA1"}), (QStringList{"9002|05/03/2015", "9001|20/02/2015"}));
    const QString transportados = QStringLiteral(
        "SELECT CODDAE, ACATADO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, DATA, TOTAL FROM AUD000_DAE WHERE CODDAE > 9000 "
        "ORDER BY CODDAE");
    // The first round carries the two DAEs, and the second finds them already there and says so,
    // with the same rows expected both times. On the way the competence changes form, 3/2015 to
    // 2015/03 and 12/2015 to 2015/12, CAMPO1 becomes the agent code, and the rows arrive accepted
    // and with type I.
    for (const char* inicio : {"concluído\n", "concluído, porém existem transferências feitas anteriormente\n"}) {
        SCOPED_TRACE(inicio);
        dialogos.clear();
        Clica("Button67");
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith(QString::fromUtf8(inicio))) << Mensagens()[0].toStdString();
        EXPECT_EQ(Linhas(transportados),
                  (QStringList{"9001|1|I|5|2015/03|20/02/2015|12", "9002|1|I||2015/12|05/03/2015|20"}));
        // Back on the register, which lists them; the ZUF list given back.
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet11_1"));
        EXPECT_EQ(janela->DBGridZufDaes->dataSource(), nullptr);
        // The three DAEs seeded for this establishment and the two carried; 9003 belongs to
        // another registration and is not brought over.
        EXPECT_EQ(Codigos().size(), 5);
        // Opens the ZUF list again, the transfer having gone back to the register. The first time
        // this prepares the second round, and the last time it gives BitBtn61 below a list to
        // leave.
        Clica("Button61");
    }
    Clica("BitBtn61");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet11_1"));
    EXPECT_EQ(janela->DBGridZufDaes->dataSource(), nullptr);
    janela->PaginaDaes->Libera();
    EXPECT_EQ(Livres(), livres);
}

// ------------------------------------------------------------ file imports

class ImportaDaes : public Daes {
protected:
    // Writes the lines in Latin-1, each ended by CR LF, the last one too. Tests about a cut last
    // line or other line ends write their bytes themselves. A file of the same name is replaced,
    // and the full path is returned because messages and logs quote it.
    QString Arquivo(const char* nome, const QStringList& linhas) {
        const QString caminho = pasta.file(QLatin1String(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }
    // The three questions answered Yes and the file chosen.
    void Importa(const char* botao, const QString& arquivo) {
        // The answers are taken in the order queued, so this sequence must match the window's.
        // Older messages and answers are not cleared here; callers do that first. Where lines
        // equal to stored DAEs are expected, a fourth answer is needed and the tests queue all of
        // them by hand.
        dialogos.answerYes();
        dialogos.answerOpenFile(arquivo);
        dialogos.answerYes();
        Clica(botao);
    }
    // The log of the last file between its start and end lines, which
    // carry the time.
    QStringList Registro(const QString& arquivo) {
        // Checks the first and last log lines by their beginnings only, as they carry the time,
        // and returns what lies between. value() gives an empty text when the log is too short, so
        // a missing line shows as a failed check and does not abort the program.
        QStringList l = janela->MemoLogDaes->toPlainText().split(QLatin1Char('\n'));
        EXPECT_GE(l.size(), 2);
        EXPECT_TRUE(l.value(0).startsWith(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" - início ")))
            << l.value(0).toStdString();
        EXPECT_TRUE(l.value(l.size() - 1).startsWith(QStringLiteral("fim "))) << l.value(l.size() - 1).toStdString();
        return l.mid(1, l.size() - 2);
    }
    // The seeded keys are filtered out and the rest come in key order, which is the order of the
    // lines in the file. The last two fields are ACATADO and CONTROLE, so a row ending in "||" has
    // both empty, as the imports leave them.
    QStringList Importados() {
        return Linhas("SELECT CODDAE, INSCRICAO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, REFERENCIA, DATA, CODRECEITA, "
                      "VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, OBS, ACATADO, CONTROLE FROM AUD000_DAE WHERE CODIGO > 4 "
                      "ORDER BY CODIGO");
    }
};

// Shows what a four-field line turns into and that repeating the file is harmless. An empty line
// sits between the two payments, so line numbers and DAE counts differ.
TEST_F(ImportaDaes, ASiteLineIsAPaymentOfTheEstablishmentAndTheSameFileTwiceAddsNothing) {
    janela->AbreCadDaes(QString());
    const QString arquivo = Arquivo("site.csv", {"01/02/2015;2175;2015/01;1.234,56", "", "10/03/2015;2175;2015/02;10,00"});
    dialogos.clear();
    Importa("Button198", arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.questions().value(0),
              QStringLiteral("esta rotina importa arquivo txt/csv tratado e formatado, oriundo da consulta de DAES do site da "
                             "SEFAZ. Concorda?"));
    EXPECT_EQ(dialogos.questions().value(1), QStringLiteral("importa o arquivo \n") + arquivo + QLatin1Char('?'));
    const QString fixa = QStringLiteral("texto tratado do importado do Site SEFAZ");
    // From date, receipt code, competence and amount come sixteen columns: the number is a fixed
    // 999, the competence also fills the reference, and the amount fills both VALOR_PRINC and
    // TOTAL. For 1.234,56 both hold 1234,56. The registration is that of the establishment in
    // hand, since the line has none.
    EXPECT_EQ(Importados(), (QStringList{"999|240000011|||2015/01|2015/01|01/02/2015|2175|1234,56||||1234,56|" + fixa + "||",
                                         "999|240000011|||2015/02|2015/02|10/03/2015|2175|10||||10|" + fixa + "||"}));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + arquivo +
                                       QStringLiteral("]: 2 DAE(s) importado(s)\nlinhas vazias ignoradas: 1")});
    EXPECT_EQ(Codigos().size(), 5);
    // Again: one question for the two lines already stored; Yes skips them.
    dialogos.clear();
    dialogos.answerYes();
    dialogos.answerOpenFile(arquivo);
    dialogos.answerYes();
    // The fourth answer is for the question about lines already stored, which appears only on this
    // second pass.
    dialogos.answerYes();
    Clica("Button198");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    // Lines are numbered as they stand in the file, the empty one counted, so the two payments are
    // 1 and 3 and not 1 and 2.
    EXPECT_EQ(dialogos.questions().value(2),
              QStringLiteral("2 linha(s) iguais a DAEs já cadastrados (linhas 1, 3). Pula essas linhas?"));
    EXPECT_EQ(Importados().size(), 2);
}

// A file without the end of its last line: the line is read as the others
// when its last field is whole (the amount with its two decimals, or closed
// by a ";") and named, after the counts, in the summary and in the log; an
// amount or a date that may have been cut leaves that line out, named, the
// line before it stored.
TEST_F(ImportaDaes, ALastLineWithoutItsEndIsStoredWhenWholeAndNamedOrRefusedNamingTheLine) {
    const QString semFim = QStringLiteral("linha 2: última linha sem fim de linha: o arquivo pode estar cortado");
    struct Caso {
        const char* nome;
        QByteArray ultima;  // the second line, the file's last, without its end
        QString recusa;     // what the refusal says of it; empty when stored
    };
    // What decides is whether the last field could be longer in the full file. 4.321,99 has both
    // decimals and 10,0 is closed by its ";", so both are stored. 4.321,9 may have lost a digit
    // and 4321 its cents, and 10/03/20 lacks the other three fields.
    const Caso casos[] = {
        {"amount whole", "10/03/2015;2175;2015/02;4.321,99", QString()},
        {"amount closed by a semicolon", "10/03/2015;2175;2015/02;10,0;", QString()},
        {"amount cut in its cents", "10/03/2015;2175;2015/02;4.321,9",
         QStringLiteral("linha 2: campo 4 (VALOR): '4.321,9', último da linha, sem as 2 casas decimais: pode estar "
                        "incompleto\n") +
             semFim},
        {"amount cut at its comma", "10/03/2015;2175;2015/02;4321",
         QStringLiteral("linha 2: campo 4 (VALOR): '4321', último da linha, sem as 2 casas decimais: pode estar "
                        "incompleto\n") +
             semFim},
        {"date cut", "10/03/20", QStringLiteral("linha 2: 1 campo(s), o leiaute pede 4\n") + semFim},
    };
    janela->AbreCadDaes(QString());
    const QString arquivo = pasta.file(QStringLiteral("cortado.csv"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts with the same first line. Were the previous case's rows still there,
        // that line would count as already stored and bring up a question that Importa has no
        // answer for.
        Sql("DELETE FROM AUD000_DAE WHERE CODIGO > 4");
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The bytes are written directly because Arquivo would add the very line end whose
            // absence is being tested.
            f.write("01/02/2015;2175;2015/01;1.234,56\r\n" + c.ultima);
        }
        dialogos.clear();
        Importa("Button198", arquivo);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + arquivo +
                                               QStringLiteral("]: 2 DAE(s) importado(s)\n") + semFim});
            EXPECT_TRUE(Registro(arquivo).contains(semFim)) << Registro(arquivo).join('\n').toStdString();
            EXPECT_EQ(Importados().size(), 2);
        } else {
            // A doubtful last line does not fail the import: there is no error, the line before it
            // is stored, and the message gives both the reason and what was done with the line.
            const QString deixada = c.recusa + QStringLiteral("; a linha ficou de fora, as anteriores foram lidas");
            EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + arquivo +
                                               QStringLiteral("]: 1 DAE(s) importado(s)\n") + deixada});
            EXPECT_TRUE(Registro(arquivo).join('\n').contains(deixada)) << Registro(arquivo).join('\n').toStdString();
            EXPECT_EQ(Importados().size(), 1);
        }
    }
}

// Another program's DAE import holds the database: this one is refused
// naming it before anything is asked about stored DAEs, and goes through
// once the other has ended.
TEST_F(ImportaDaes, AnImportWhileAnotherProgramImportsDaesIsRefusedNamingItAndWritesNothing) {
    janela->AbreCadDaes(QString());
    const QString arquivo = Arquivo("site.csv", {"01/02/2015;2175;2015/01;1.234,56"});
    // The reservation is made from inside the test, with the same database and the same table name
    // as the window's import, which is what makes the two collide. The text given to Reserva is
    // what the refusal shows as the running import.
    ReservaImportacao outra(aud.params(), QStringLiteral("AUD000_DAE"));
    ASSERT_TRUE(outra.Reserva(QStringLiteral("arquivo de outro programa"))) << outra.Motivo.toStdString();
    dialogos.clear();
    Importa("Button198", arquivo);
    ASSERT_EQ(Erros().size(), 1) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Erros().front().contains(QStringLiteral(
        "] não importado, nenhum DAE foi gravado: outra importação está em andamento neste banco de dados (arquivo de "
        "outro programa, iniciada em ")))
        << Erros().front().toStdString();
    // The two ordinary questions were asked and no third, so the refusal comes after the file is
    // confirmed and before the comparison with stored DAEs.
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_TRUE(Importados().isEmpty());

    // Giving the reservation back is enough for the same file to go through; the refused attempt
    // left nothing behind that would stand in its way.
    outra.Solta();
    dialogos.clear();
    Importa("Button198", arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Importados().size(), 1);
}

// "Cancela" of the waiting window stops the cleanup a killed DAE import
// left owed: no DAE is stored, the error and the file's log say why, the
// window is down, and the dead run's mark stays for the next import, which
// cleans up and stores the file.
TEST_F(ImportaDaes, TheCleanupOfAKilledImportIsCancelledFromTheWaitingWindowAndStaysOwed) {
    janela->AbreCadDaes(QString());
    const QString arquivo = Arquivo("site.csv", {"01/02/2015;2175;2015/01;1.234,56"});
    // Leaves the mark of an import that did not finish, under the file name MORTO.TXT. The import
    // below finds it and has to clean up before storing anything of its own.
    testsupport::MarcaImportacaoMorta(aud.params(), QStringLiteral("AUD000_DAE"));
    const QString cancelada = ReservaImportacao::TextoLimpezaCancelada();
    // It has to exist before the import starts, because the import holds the test's thread until
    // it is over and the button must be pressed during that time. It lives outside both blocks
    // since the second import looks at the same window.
    testsupport::CancelaNaJanelaAguarde aguarde;
    {
        SCOPED_TRACE("the import whose cleanup is cancelled");
        dialogos.clear();
        Importa("Button198", arquivo);
        ASSERT_TRUE(aguarde.Pressionado()) << "the waiting window offered no Cancela";
        EXPECT_TRUE(aguarde.Dito().contains(QStringLiteral("arquivo MORTO.TXT"))) << aguarde.Dito().toStdString();
        EXPECT_FALSE(aguarde.janela.isVisible());
        EXPECT_FALSE(aguarde.janela.ButtonCancela->isVisible());
        EXPECT_EQ(Erros().join(" | ").toStdString(),
                  (QStringLiteral("ERRO ROTINA TFrCadastros::Button198Click: \narquivo [") + arquivo +
                   QStringLiteral("] não importado, nenhum DAE foi gravado: ") + cancelada)
                      .toStdString());
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
        const QStringList registro = Registro(arquivo);
        EXPECT_EQ(registro.value(registro.size() - 1).toStdString(), cancelada.toStdString());
        EXPECT_TRUE(Importados().isEmpty());
        // The cancelled cleanup leaves the mark exactly as it was. If the mark were dropped here,
        // the next import would not know there was something to clean.
        EXPECT_EQ(testsupport::MarcasEmCurso(aud.params()).toStdString(), "AUD000_DAE: arquivo MORTO.TXT");
    }
    {
        SCOPED_TRACE("the next import");
        dialogos.clear();
        Importa("Button198", arquivo);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Importados().size(), 1);
        EXPECT_FALSE(aguarde.janela.isVisible());
        // The second import finished the cleanup and also removed its own mark, so none is left
        // for the table.
        EXPECT_EQ(testsupport::MarcasEmCurso(aud.params()).toStdString(), "");
        // What the window said of the cleanup stays in the file's log.
        const QStringList registro = Registro(arquivo);
        EXPECT_TRUE(registro.join('\n').contains(
            QStringLiteral("limpando o que a importação interrompida deixou (arquivo MORTO.TXT, iniciada em ")))
            << registro.join('\n').toStdString();
    }
}

TEST_F(ImportaDaes, ABadLineIsNamedAndNothingIsWritten) {
    janela->AbreCadDaes(QString());
    // Each case is one file with at least one bad line. `linha` is how the refusal must begin and,
    // when `toda` is set, also how it must end.
    struct Caso {
        const char* botao;
        QStringList linhas;
        QString linha;       // the refusal's start
        bool toda = false;  // the refusal is that and nothing more
    };
    const QString completa = QStringLiteral("7001;240000011;I;;2015/01;012015;01/02/2015;2175;10,00;10,00;;;;10,00;OBS");
    // A field of five million characters starting with `inicio`, and what
    // a refusal quotes of it.
    constexpr int kGrande = 5000000;
    // The filler is measured so that the whole field, beginning included, is exactly kGrande
    // characters long, the number the refusal is expected to quote.
    const auto grande = [](const char* inicio) {
        QString t = QLatin1String(inicio);
        return t + QString(kGrande - t.size(), QLatin1Char('x'));
    };
    // The first hundred characters, an ellipsis, the full length and the closing quote. The
    // opening quote is in the texts that use this, right after the field's name.
    const auto citado = [&grande](const char* inicio) {
        return grande(inicio).left(100) + QString::fromUtf8("… (5000000 caracteres)'");
    };
    const QChar nul(0);
    // Good lines stand beside bad ones to show that they are not stored either. The NUL positions
    // count from 1: the first 71 characters of `completa` end at the O of OBS, so the NUL after
    // them is character 72. In the other line, 28 characters come before it, which gives 29.
    const Caso casos[] = {
        {"Button198", {"01/02/2015;2175;2015/01;1.234,56", "01/03/2015;2175;2015/02;5,00", "01/04/2015;2175;2015/03;1234.56"},
         "linha 3: "},
        {"Button198", {"01/02/2015;2175;2015/01;1.234,56", "01/03/2015;2175;2015/02;"}, "linha 2: "},
        {"Button198", {"DATA;RECEITA;COMPETENCIA;VALOR", "01/02/2015;2175;2015/01;1,00"}, "linha 1: "},
        {"Button198", {"31/02/2015;2175;2015/01;1,00"}, "linha 1: "},
        {"Button199", {completa, "7002;240000011;I;;2015/13;;01/02/2015;2175;1,00;1,00;;;;1,00;OBS"}, "linha 2: "},
        {"Button199", {"abc;240000011;I;;2015/01;;01/02/2015;2175;1,00;1,00;;;;1,00;OBS", completa}, "linha 1: "},
        {"Button199", {completa, "7003;240000011;I;;2015/01;;01/02/2015;2175;1,00"}, "linha 2: "},
        // A NUL in a text field, named by its place in the line.
        {"Button199", {completa, completa.left(71) + nul + QStringLiteral("BS")}, "linha 2: byte NUL na posição 72", true},
        {"Button199", {QStringLiteral("7001;240000011;I;;2015/01;01") + nul + QStringLiteral("2015;01/02/2015;2175;1,00;1,00;;;;1,00;OBS")},
         "linha 1: byte NUL na posição 29", true},
        // A field of megabytes is quoted by its start and its length.
        {"Button198", {grande("01/02/2015") + QStringLiteral(";2175;2015/01;1,00")},
         QStringLiteral("linha 1: campo 1 (DATA): '") + citado("01/02/2015") + QStringLiteral(" não é uma data dd/mm/aaaa"),
         true},
        {"Button198", {QStringLiteral("01/02/2015;2175;2015/01;") + grande("1,00")},
         QStringLiteral("linha 1: campo 4 (VALOR): '") + citado("1,00") +
             QStringLiteral(" não é um número de até 2 casas decimais"),
         true},
        {"Button198", {QStringLiteral("01/02/2015;2175;") + grande("2015/01") + QStringLiteral(";1,00")},
         QStringLiteral("linha 1: campo 3 (COMPETENCIA): '") + citado("2015/01") + QStringLiteral(" não está na forma aaaa/mm"),
         true},
        {"Button199", {grande("7001") + completa.mid(4)},
         QStringLiteral("linha 1: campo 1 (CODDAE): '") + citado("7001") + QStringLiteral(" não é um número inteiro"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas.join(" / ").toStdString());
        const QString arquivo = Arquivo("ruim.txt", c.linhas);
        dialogos.clear();
        Importa(c.botao, arquivo);
        ASSERT_EQ(Erros().size(), 1);
        const QString prefixo = QLatin1String(c.botao) == QLatin1String("Button198")
                                    ? QStringLiteral("ERRO ROTINA TFrCadastros::Button198Click: \n")
                                    : QStringLiteral("ERRO ROTINA TFrCadastros::Button199Click: \n");
        EXPECT_TRUE(Erros()[0].startsWith(prefixo)) << Erros()[0].toStdString();
        // Cut before it is used in a failure message: if the whole field were quoted, the output
        // would run to megabytes. The size check below still looks at the uncut error.
        const QString erro = Erros()[0].left(2000);
        EXPECT_TRUE(erro.contains(QStringLiteral("\n") + c.linha)) << erro.toStdString();
        // For these cases the refusal must be the last thing in the message, so no second
        // complaint about the same line may follow it.
        if (c.toda) EXPECT_TRUE(erro.endsWith(QStringLiteral("\n") + c.linha)) << erro.toStdString();
        EXPECT_LT(Erros()[0].size(), 1000);
        EXPECT_TRUE(Importados().isEmpty());
    }
    // No to "importa o arquivo": nothing either.
    dialogos.clear();
    dialogos.answerYes();
    dialogos.answerOpenFile(Arquivo("bom.txt", {"01/02/2015;2175;2015/01;1,00"}));
    dialogos.answerNo();
    Clica("Button198");
    EXPECT_TRUE(Importados().isEmpty());
    EXPECT_TRUE(Erros().isEmpty());
}

// The register's text and spreadsheet exports, written by its own buttons
// from rows of hard values (apostrophes, accents, ";", quotes where the form
// keeps them, empty optional fields, the largest values of the columns, the
// year's last day), read back by "Importa Txt": every row the same, under a
// new key and not accepted, as every file import stores it.
TEST_F(ImportaDaes, EachTextExportReadBackThroughTheAllFieldsImportGivesEveryRowTheSame) {
    // COALESCE turns NULL into "-" or -1, so a field that comes back empty or as zero where it was
    // NULL shows as a difference. Dates and amounts are compared as the database writes them, not
    // as the window formats them. CODIGO, ACATADO and CONTROLE are left out because the import is
    // meant to change them.
    const QString colunas = QStringLiteral(
        "CODDAE, INSCRICAO, COALESCE(TIPO_DAE, '-'), COALESCE(COD_AGENTE_ARREC, -1), COALESCE(COMPETENCIA, '-'), "
        "COALESCE(REFERENCIA, '-'), COALESCE(CAST(DATA AS VARCHAR(10)), '-'), COALESCE(CODRECEITA, -1), "
        "COALESCE(CAST(VALOR_PRINC AS VARCHAR(20)), '-'), COALESCE(CAST(JUROS AS VARCHAR(20)), '-'), "
        "COALESCE(CAST(ACRESC AS VARCHAR(20)), '-'), COALESCE(CAST(MULTA AS VARCHAR(20)), '-'), "
        "COALESCE(CAST(TOTAL AS VARCHAR(20)), '-'), COALESCE(OBS, '-')");
    // One entry per export, each with the hardest observation its format can carry. `obs` is a
    // plain text whose apostrophes are doubled when the SQL is built, while `obsCurta` is already
    // an SQL literal, with its own quotes or as NULL.
    const struct {
        const char* botao;
        const char* arquivo;
        // The quoted text form writes a quote inside a value as it is, which
        // no reading can tell from the one closing it: none there.
        QString obs;
        // A remark of a lone quote, or none.
        const char* obsCurta;
    } exportacoes[] = {
        {"Button105", "EXP_DAES.txt", QString::fromUtf8("PRODUÇÃO D'OESTE; ESPECIAL À VISTA"), "NULL"},
        {"Button295", "Exporta Planilha DAES Pagos.CSV", QString::fromUtf8("PRODUÇÃO D'OESTE; \"ESPECIAL\" À VISTA"),
         "'\"'"},
    };
    for (const auto& e : exportacoes) {
        SCOPED_TRACE(e.arquivo);
        Sql("DELETE FROM AUD000_DAE");
        // The amounts and codes sit at the top of their ranges, such as 2147483647 for a 32-bit
        // integer. Both texts are given to a single arg call, so one inserted value is not
        // searched for the other's place marker.
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, "
                           "REFERENCIA, DATA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, OBS, ACATADO) VALUES "
                           "(5, 999999999999999999, 240000011, 'I', 2147483647, '2016/12', '%1', '2016-12-31', 2147483647, "
                           "9999999999.99, 0.01, 9999999999.99, 0, 9999999999.99, '%2', 1)")
                .arg(QString::fromUtf8("D''ÁGUA; 122016"), QString(e.obs).replace(QLatin1Char('\''), QStringLiteral("''"))));
        Sql("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA) VALUES (6, 1, 240000011, '2016/01')");
        // The third row has the other extremes: 29 February, negative amounts and one of a single
        // cent below zero. The second row above has nearly every optional field NULL.
        Sql(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COMPETENCIA, DATA, CODRECEITA, "
                           "VALOR_PRINC, TOTAL, OBS) VALUES (7, 7002, 240000011, 'X', '2016/02', '2016-02-29', 1145, -5.5, "
                           "-0.01, %1)")
                .arg(QLatin1String(e.obsCurta)));
        // Sorted by CODDAE, the first column, since the keys are new after the import and could
        // not be used to pair the rows.
        const QStringList antes = Linhas(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM AUD000_DAE ORDER BY 1"));
        ASSERT_EQ(antes.size(), 3);
        janela->AbreCadDaes(QString());
        const QString arquivo = pasta.file(QLatin1String(e.arquivo));
        dialogos.clear();
        dialogos.answerSaveFile(arquivo).answerNo();
        Clica(e.botao);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        // The table is emptied between export and import, so the rows compared at the end can come
        // only from the file, and no line is taken for one already stored.
        Sql("DELETE FROM AUD000_DAE");
        dialogos.clear();
        Importa("Button199", arquivo);
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Mensagens().value(0), QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: 3 DAE(s) importado(s)"));
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM AUD000_DAE ORDER BY 1")), antes);
        // Keys above 10 come from the generator, while the original rows had 5, 6 and 7. The first
        // row was accepted before the export and comes back with no mark.
        EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD000_DAE WHERE ACATADO IS NULL AND CONTROLE IS NULL AND CODIGO > 10"),
                  QStringList{"3"});
        EXPECT_TRUE(Registro(arquivo).contains(
            QString::fromUtf8("arquivo exportado por este cadastro: lido pelas colunas do seu cabeçalho")));
    }
}

TEST_F(ImportaDaes, AllFieldsLinesKeepTheirValuesAndTheSecondTotalIsTheOneStored) {
    janela->AbreCadDaes(QString());
    const QString arquivo = Arquivo(
        "todos.txt",
        {"7001;240000011;IMPORTADO;3;2015/01;012015;01/02/2015;2175;100,00;103,75;1,50;0,25;2,00;103,75;D'AGUA",
         // An empty last field is one only when a ";" closes it.
         "\"7002\";240000011;I;;2015/02;;01/03/2015;2175;100,00;100,00;;;;110,00;;",
         "7003;240000099;I;;2015/03;;01/04/2015;2175;5,00;5,00;;;;5,00;OUTRO"});
    dialogos.clear();
    Importa("Button199", arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Importados(),
              (QStringList{"7001|240000011|I|3|2015/01|012015|01/02/2015|2175|100|1,5|0,25|2|103,75|D'AGUA||",
                           "7002|240000011|I||2015/02||01/03/2015|2175|100||||110|||",
                           "7003|240000099|I||2015/03||01/04/2015|2175|5||||5|OUTRO||"}));
    // The other registration is stored, not listed; line 2's first total noted.
    EXPECT_EQ(Codigos().size(), 5);
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("arquivo [") + arquivo +
                          QStringLiteral("]: 3 DAE(s) importado(s)\nde outra inscrição estadual (gravados, fora desta "
                                         "lista): 1\nlinha 2: total do campo 10 (100,00) difere do TOTAL gravado, campo 14 "
                                         "(110,00)")});
    EXPECT_EQ(Registro(arquivo),
              (QStringList{"leiaute com todos os campos da tabela: 15 campos", "3 linha(s) no arquivo, 0 vazia(s) ignorada(s)",
                           "linha 2: total do campo 10 (100,00) difere do TOTAL gravado, campo 14 (110,00)",
                           "arquivo [" + arquivo + "]: 3 DAE(s) importado(s)",
                           QStringLiteral("de outra inscrição estadual (gravados, fora desta lista): 1")}));
}

// A DAE without its remark, the last field, is a line of fourteen fields or
// of fifteen closed by the ";" before its empty remark, whichever line of the
// file it is; a last one without its end may be a line cut, and is left out
// and named.
TEST_F(ImportaDaes, AnAllFieldsLineWithoutItsRemarkIsStoredWithOrWithoutItsSeparator) {
    janela->AbreCadDaes(QString());
    // `sem` ends after its fourteenth field, `com` has one more ";" and so an empty fifteenth, and
    // `obs` is complete. `gravados` below lists the expected rows in this same order, and the
    // cases pick from it by index.
    const QByteArray sem = "7011;240000011;I;;2015/04;;01/05/2015;2175;7,00;7,00;;;;7,00";
    const QByteArray com = "7012;240000011;I;;2015/05;;01/06/2015;2175;8,00;8,00;;;;8,00;";
    const QByteArray obs = "7013;240000011;I;;2015/06;;01/07/2015;2175;9,00;9,00;;;;9,00;OBS";
    const QStringList gravados = {"7011|240000011|I||2015/04||01/05/2015|2175|7||||7|||",
                                  "7012|240000011|I||2015/05||01/06/2015|2175|8||||8|||",
                                  "7013|240000011|I||2015/06||01/07/2015|2175|9||||9|OBS||"};
    const QString semFim = QStringLiteral("\nlinha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString deFora = QStringLiteral("; a linha ficou de fora, as anteriores foram lidas");
    // The same three lines are used in different orders. A line without its remark is accepted
    // where another line or its own end follows it; in the last two cases it is moved to the end
    // of the file without a line end, and there it cannot be told from a cut line.
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList gravados;
        QString depois;  // after the count in the closing words
    } casos[] = {
        {"each line ended", sem + "\r\n" + com + "\r\n" + obs + "\r\n", gravados, QString()},
        {"the last with its remark, without its end", sem + "\r\n" + com + "\r\n" + obs, gravados, semFim},
        {"the last without its remark nor its end", obs + "\r\n" + com + "\r\n" + sem, {gravados[2], gravados[1]},
         QStringLiteral("\nlinha 3: 14 campo(s) de 15: a linha pode estar incompleta") + semFim + deFora},
        {"the last with its separator, without its end", obs + "\n" + sem + "\n" + com, {gravados[2], gravados[0]},
         QStringLiteral("\nlinha 3: campo 15 (OBS): vazio, último da linha: a linha pode estar incompleta") + semFim +
             deFora},
    };
    const QString arquivo = pasta.file(QStringLiteral("semobs.csv"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM AUD000_DAE WHERE CODIGO > 4");
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        dialogos.clear();
        Importa("Button199", arquivo);
        ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + arquivo +
                                           QStringLiteral("]: %1 DAE(s) importado(s)").arg(c.gravados.size()) + c.depois});
        EXPECT_EQ(Importados(), c.gravados);
    }
}

namespace {

// The line ends a file is written with: one for every line, or LF, CR and
// CR LF taking turns.
struct FinsDeLinhaDae {
    const char* nome;
    QList<QByteArray> fins;
};

// With four lines, the mixed entry gives LF, CR, CR LF and again LF. A reader that settled on one
// line end from the start of the file would get the later lines wrong.
const FinsDeLinhaDae kFinsDae[] = {
    {"cr", {"\r"}},
    {"lf", {"\n"}},
    {"mistura", {"\n", "\r", "\r\n"}},
};

// Takes everything from ImportaDaes and adds the line ends as the parameter, so the test below
// runs once for each entry of kFinsDae.
class ImportaDaesFins : public ImportaDaes, public ::testing::WithParamInterface<FinsDeLinhaDae> {};

}  // namespace

// A file of all fields under every line end: each line one DAE, as with CR LF.
TEST_P(ImportaDaesFins, EachLineIsOneDaeWhateverEndsTheLines) {
    janela->AbreCadDaes(QString());
    const QList<QByteArray> linhas = {
        "7001;240000011;I;3;2015/01;012015;01/02/2015;2175;100,00;103,75;1,50;0,25;2,00;103,75;A",
        "7002;240000011;I;;2015/02;;01/03/2015;2175;100,00;100,00;;;;100,00;B",
        "7003;240000011;I;;2015/03;;01/04/2015;2175;5,00;5,00;;;;5,00;C",
        "7004;240000011;I;;2015/04;;01/05/2015;2175;6,00;6,00;;;;6,00;D"};
    const QString arquivo = pasta.file(QStringLiteral("fins.txt"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The index wraps around the list: a single entry is used for each line, and three entries
        // take turns, the fourth line getting the first again.
        for (qsizetype i = 0; i < linhas.size(); ++i) f.write(linhas.at(i) + GetParam().fins.at(i % GetParam().fins.size()));
    }
    dialogos.clear();
    Importa("Button199", arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Importados(), (QStringList{"7001|240000011|I|3|2015/01|012015|01/02/2015|2175|100|1,5|0,25|2|103,75|A||",
                                         "7002|240000011|I||2015/02||01/03/2015|2175|100||||100|B||",
                                         "7003|240000011|I||2015/03||01/04/2015|2175|5||||5|C||",
                                         "7004|240000011|I||2015/04||01/05/2015|2175|6||||6|D||"}));
    // The message has no count of empty lines. If the CR LF in the mixed file were read as two
    // ends, an empty line would be counted and reported here.
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: 4 DAE(s) importado(s)")});
}

INSTANTIATE_TEST_SUITE_P(Fins, ImportaDaesFins, ::testing::ValuesIn(kFinsDae),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImportaDaes, ALineTheDatabaseRefusesLeavesNoLineOfTheFile) {
    janela->AbreCadDaes(QString());
    Sql("CREATE EXCEPTION E_TESTE_IMPORTA 'linha recusada pelo teste'");
    Sql("CREATE TRIGGER T_TESTE_IMPORTA FOR AUD000_DAE BEFORE INSERT AS BEGIN "
        "IF (NEW.CODRECEITA = 9999) THEN EXCEPTION E_TESTE_IMPORTA; END");
    const QString arquivo = Arquivo("site.txt", {"01/02/2015;2175;2015/01;1,00", "01/03/2015;2175;2015/02;2,00",
                                                 "01/04/2015;9999;2015/03;3,00"});
    dialogos.clear();
    Importa("Button198", arquivo);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("linha recusada pelo teste"))) << Erros()[0].toStdString();
    EXPECT_TRUE(Importados().isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty());
    // The message and the file's log name the line refused.
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadastros::Button198Click: \nlinha 3: ")))
        << Erros()[0].toStdString();
    const QStringList registro = Registro(arquivo);
    ASSERT_GE(registro.size(), 4);
    EXPECT_EQ(registro.mid(0, 2), (QStringList{QStringLiteral("leiaute do site da SEFAZ: data; receita; competência; valor"),
                                               "3 linha(s) no arquivo, 0 vazia(s) ignorada(s)"}));
    // The database's message can take several log lines, so everything between the two opening
    // lines and the closing one is joined: the size less 3, starting at position 2.
    const QString falha = registro.mid(2, registro.size() - 3).join('\n');
    EXPECT_TRUE(falha.startsWith(QStringLiteral("linha 3: "))) << falha.toStdString();
    EXPECT_TRUE(falha.contains(QStringLiteral("linha recusada pelo teste"))) << falha.toStdString();
    EXPECT_EQ(registro.last(), QStringLiteral("nenhum DAE do arquivo foi gravado"));
}

TEST_F(ImportaDaes, TheFileLogNamesEveryLineAndTheOutcome) {
    janela->AbreCadDaes(QString());
    const QString site = QStringLiteral("leiaute do site da SEFAZ: data; receita; competência; valor");
    const QString arquivo = Arquivo("site.csv", {"01/02/2015;2175;2015/01;1.234,56", "", "10/03/2015;2175;2015/02;10,00"});
    dialogos.clear();
    Importa("Button198", arquivo);
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(janela->MemoLogDaes->isVisibleTo(P()));
    // Four lines between start and end: the layout, the count of lines read, the outcome and the
    // empty lines. The count of 3 includes the empty line, and the outcome counts just the 2
    // stored.
    EXPECT_EQ(Registro(arquivo), (QStringList{site, "3 linha(s) no arquivo, 1 vazia(s) ignorada(s)",
                                              "arquivo [" + arquivo + "]: 2 DAE(s) importado(s)",
                                              "linhas vazias ignoradas: 1"}));
    // The same file again, its two lines skipped: the log of this run only.
    dialogos.clear();
    dialogos.answerYes();
    dialogos.answerOpenFile(arquivo);
    dialogos.answerYes();
    dialogos.answerYes();
    Clica("Button198");
    ASSERT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The list is compared whole, so anything left from the first run would fail it. Skipped lines
    // are named one by one, and again together in the summary.
    EXPECT_EQ(Registro(arquivo),
              (QStringList{site, "3 linha(s) no arquivo, 1 vazia(s) ignorada(s)",
                           QStringLiteral("linha 1: igual a um DAE já cadastrado, não importada"),
                           QStringLiteral("linha 3: igual a um DAE já cadastrado, não importada"),
                           "arquivo [" + arquivo + "]: 0 DAE(s) importado(s)",
                           QStringLiteral("linhas iguais a DAEs já cadastrados, não importadas: 1, 3"),
                           "linhas vazias ignoradas: 1"}));
    EXPECT_EQ(Importados().size(), 2);
    // A file with 25 bad lines among good ones: the message names the first
    // 20 and sends to the log, which names all 25.
    QStringList linhas, recusas;
    for (int n = 1; n <= 30; ++n) {
        const bool ruim = n > 5;
        linhas << QStringLiteral("01/02/2016;2175;2016/01;") + (ruim ? QStringLiteral("%1.00") : QStringLiteral("%1,00")).arg(n);
        if (ruim)
            recusas << QStringLiteral("linha %1: campo 4 (VALOR): '%1.00' não é um número de até 2 casas decimais").arg(n);
    }
    const QString ruim = Arquivo("ruim.csv", linhas);
    dialogos.clear();
    Importa("Button198", ruim);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Erros()[0], QStringLiteral("ERRO ROTINA TFrCadastros::Button198Click: \narquivo [") + ruim +
                              QStringLiteral("] recusado, nenhum DAE foi importado:\n") + recusas.mid(0, 20).join('\n') +
                              QStringLiteral("\n... e mais 5 linha(s) recusada(s) (ver o registro do arquivo na página)"));
    const QStringList esperado = QStringList{site, "30 linha(s) no arquivo, 0 vazia(s) ignorada(s)"} + recusas +
                                 QStringList{"25 linha(s) recusada(s): nenhum DAE foi importado"};
    EXPECT_EQ(Registro(ruim), esperado);
    EXPECT_EQ(Importados().size(), 2);
}

// Clicks the interrupt button at a fixed point, after the second of five rows, and then checks the
// page, the messages, the log and the table. The import is run again at the end, since a clean
// second run is the best sign that the first left nothing.
TEST_F(ImportaDaes, AnInterruptedImportLeavesNothingOfTheFileAndSaysSo) {
    janela->AbreCadDaes(QString());
    const QString arquivo = Arquivo("site.csv", {"01/02/2015;2175;2015/01;1,00", "01/03/2015;2175;2015/02;2,00", "",
                                                 "01/04/2015;2175;2015/03;3,00", "01/05/2015;2175;2015/04;4,00",
                                                 "01/06/2015;2175;2015/05;5,00"});
    QPushButton* interrompe = janela->ButtonInterrompeDae;
    // Stays at -1 if the hook is never called, which the check after the import would then show.
    int vistas = -1;
    // Called on the worker's thread after each row, with the number of rows sent so far. The
    // widgets may be touched only from the window's thread, so the work is handed over with a
    // blocking call: the worker waits until the click has been handled and cannot send a third row
    // meanwhile. The same call made on the window's own thread would deadlock.
    janela->AoGravarLinhaDae = [&](int feitas) {
        vistas = feitas;
        if (feitas != 2) return;
        // On the window's thread while the worker waits: the page as the
        // user sees it after two of five rows, then the click.
        QMetaObject::invokeMethod(
            janela.get(),
            [&] {
                EXPECT_TRUE(interrompe->isVisibleTo(P()));
                EXPECT_TRUE(interrompe->isEnabled());
                for (const char* b : {"Button198", "Button199", "Button61", "Button271"})
                    EXPECT_FALSE(janela->findChild<QPushButton*>(QLatin1String(b))->isEnabled()) << b;
                // Five and not six: the empty third line of the file is not a row to be sent.
                EXPECT_EQ(janela->ProgressBarDaes->maximum(), 5);
                EXPECT_EQ(janela->ProgressBarDaes->value(), 2);
                EXPECT_EQ(janela->LabelLinhasDaes->text(), QStringLiteral("2 de 5"));
                interrompe->click();
            },
            Qt::BlockingQueuedConnection);
    };
    dialogos.clear();
    Importa("Button198", arquivo);
    EXPECT_EQ(vistas, 2) << "the worker stops before the third row";
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(Importados().isEmpty());
    const QString aviso =
        QStringLiteral("importação do arquivo [") + arquivo + QStringLiteral("] interrompida: nenhum DAE do arquivo foi gravado");
    EXPECT_EQ(Mensagens(), QStringList{aviso});
    EXPECT_EQ(Registro(arquivo),
              (QStringList{QStringLiteral("leiaute do site da SEFAZ: data; receita; competência; valor"),
                           "6 linha(s) no arquivo, 1 vazia(s) ignorada(s)",
                           QStringLiteral("interrompida antes da linha 4: 2 DAE(s) enviado(s) e desfeito(s)"), aviso}));
    // The page answers again as before.
    EXPECT_FALSE(interrompe->isVisibleTo(P()));
    EXPECT_FALSE(janela->ProgressBarDaes->isVisibleTo(P()));
    for (const char* b : {"Button198", "Button199", "Button61", "Button271"})
        EXPECT_TRUE(janela->findChild<QPushButton*>(QLatin1String(b))->isEnabled()) << b;
    // These two were disabled before the import began, so enabling all the buttons at its end
    // would be wrong for them.
    for (const char* b : {"ButtonAgenteDae", "ButtonAssociaNotasDae"})
        EXPECT_FALSE(janela->findChild<QPushButton*>(QLatin1String(b))->isEnabled()) << b;
    // Nothing of the first run stayed: the file again asks no question about
    // stored lines and stores all five.
    janela->AoGravarLinhaDae = nullptr;
    dialogos.clear();
    Importa("Button198", arquivo);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // A third question would mean that some line was found equal to a stored DAE, a remnant of the
    // interrupted run.
    EXPECT_EQ(dialogos.questions().size(), 2);
    EXPECT_EQ(Importados().size(), 5);
    EXPECT_EQ(Codigos().size(), 8);
    EXPECT_EQ(janela->ProgressBarDaes->value(), 5);
}

// Feeds files of other kinds to both imports, looking for one that would be mistaken for DAEs.
// Whatever the file, nothing may be stored and the reply must name a line.
TEST_F(ImportaDaes, NoFileOfTheCorpusPassesForDaes) {
    BREVANTON_REQUIRE_CORPUS(QString());
    QStringList arquivos;
    QDirIterator it(testsupport::corpusDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) arquivos << it.next();
    ASSERT_FALSE(arquivos.isEmpty());
    // The directory iterator promises no order, so the list is sorted to make each run go through
    // the files in the same sequence.
    arquivos.sort();
    janela->AbreCadDaes(QString());
    for (const QString& original : arquivos) {
        SCOPED_TRACE(original.toStdString());
        // A copy: the corpus is never written.
        const QString copia = pasta.file(QStringLiteral("corpus.txt"));
        // QFile::copy does not overwrite an existing file, and the same name is used for each one,
        // so the previous copy has to go first.
        QFile::remove(copia);
        ASSERT_TRUE(QFile::copy(original, copia));
        for (const char* botao : {"Button198", "Button199"}) {
            SCOPED_TRACE(botao);
            dialogos.clear();
            Importa(botao, copia);
            // Refused naming a line, or, a file of one line without its end,
            // that line left out and named.
            if (Erros().isEmpty()) {
                ASSERT_EQ(Mensagens().size(), 1);
                EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("linha 1: "))) << Mensagens()[0].left(300).toStdString();
                EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("a linha ficou de fora"))) << Mensagens()[0].left(300).toStdString();
            } else {
                ASSERT_EQ(Erros().size(), 1);
                EXPECT_TRUE(Erros()[0].contains(QStringLiteral("\nlinha "))) << Erros()[0].left(300).toStdString();
            }
            EXPECT_TRUE(Importados().isEmpty());
        }
    }
}

}  // namespace
