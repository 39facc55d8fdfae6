// The workbench's ECF page on real databases: the audit's register of
// fiscal printers with its panel, the transfer of the taxpayer's printers
// from the ZUF data, and the Z readings of one printer.

#include "BancadaTeste.h"

#include "audit/TFrAuditoriasEcf.h"
#include "ui/DBGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using bancadateste::Bancada;

// Works the ECF page through its buttons and compares the stored rows, read back over a separate
// connection and flattened into one string, with the expected text. Abre brings up the register;
// the two derived fixtures seed their rows on top of the same bench, TransporteZuf in the ZUF
// database and LeiturasZ in the audit one. Answers are queued in dialogos before the click that
// asks, in the order the questions come. The tests that loop over cases clear dialogos at each
// round, so that counts of messages and errors belong to one case.
class PaginaEcf : public Bancada {
protected:
    TFrAuditorias::PaginasEcf& E() { return *w->Ecf; }
    QString Sub() { return E().PageControlTab10->ActivePage()->objectName(); }
    // Rows of the register as CODIGO_SEFAZ:NUMERO:CAMPO4:CAMPO5:CAMPO6:ANO, by number.
    QString Registro() {
        // A row has seven parts because CODESTAB comes first: 101:55:BE-0001:ABC12:D'AVILA:3,5
        // X:2010. An empty register gives an empty string.
        QStringList r;
        fb::ConnectParams p;
        p.databaseName = ArquivoAuditoria();
        p.password = QStringLiteral("masterkey");
        // A connection of its own sees committed rows only, so a save that left its transaction
        // open would not show here.
        fb::Database db(p);
        db.Open();
        {
            // The query lives in an inner block so that it is destroyed before the database it
            // uses is closed.
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(QStringLiteral("SELECT CODESTAB, CODIGO_SEFAZ, NUMERO, CAMPO4, CAMPO5, CAMPO6, ANO FROM AUD_ECF150_CAD "
                                    "ORDER BY NUMERO"));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                QStringList c;
                // NULL is written as "-", which keeps it apart from an empty text.
                for (int i = 0; i < 7; ++i) c << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
                r << c.join(QLatin1Char(':'));
            }
        }
        db.Close();
        return r.join(QLatin1Char('|'));
    }
    // The ASSERT ends this helper and not the test that calls it; a handler that did not run shows
    // as a failure here first.
    void Abre() { ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("CadastrodeECFs1Click"))); }
};

// One row is added, altered, left alone and deleted, and each step starts from what the step
// before left in the table, so the order of the blocks matters.
TEST_F(PaginaEcf, AddAlterAndDeleteThroughThePanelWithTextColumnsStoredAsTyped) {
    Abre();
    EXPECT_EQ(PaginaAtual(), "TabSheet10");
    EXPECT_EQ(Sub(), "TabSheet10_1");
    EXPECT_TRUE(E().Label15->text().contains(QStringLiteral("ALFA")));

    // Add on the empty register: the establishment's code is filled in.
    E().Button21->click();
    EXPECT_TRUE(E().GroupBox12->isVisibleTo(w.get()));
    EXPECT_EQ(E().Label24->text(), "INCLUSÃO");
    EXPECT_EQ(E().Edit15->text(), "101");
    E().Edit16->setText(QStringLiteral("55"));
    E().Edit17->setText(QStringLiteral("BE-0001"));
    E().Edit23->setText(QStringLiteral("ABC12"));
    // The apostrophe would end a quoted SQL text if it were joined in unescaped; it must come back
    // unchanged.
    E().Edit24->setText(QStringLiteral("D'AVILA"));
    // A comma followed by a letter is no number, so this value survives only if the column is
    // handled as plain text.
    E().Edit25->setText(QStringLiteral("3,5 X"));
    E().Edit26->setText(QStringLiteral("2010"));
    dialogos.answerYes();
    E().BitBtn18->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_FALSE(E().GroupBox12->isVisibleTo(w.get()));
    EXPECT_EQ(Registro(), "101:55:BE-0001:ABC12:D'AVILA:3,5 X:2010");
    EXPECT_EQ(dialogos.questions().last().toStdString(), "você está propondo uma INCLUSÃO. Confirma esta operação?");

    // Alter the row in the grid: the panel shows it, the save changes it.
    E().Button22->click();
    EXPECT_EQ(E().Label24->text(), "ALTERAÇÃO");
    EXPECT_EQ(E().Edit17->text(), "BE-0001");
    EXPECT_EQ(E().Edit23->text(), "ABC12");
    E().Edit17->setText(QStringLiteral("BE-0009"));
    E().Edit23->setText(QStringLiteral("Z9"));
    dialogos.answerYes();
    E().BitBtn18->click();
    // Two boxes were changed; the other parts must be the same as before, which shows that the
    // panel had loaded them and the save did not blank them.
    EXPECT_EQ(Registro(), "101:55:BE-0009:Z9:D'AVILA:3,5 X:2010");

    // Answering No changes nothing and closes the panel.
    E().Button22->click();
    E().Edit17->setText(QStringLiteral("OUTRO"));
    dialogos.answerNo();
    E().BitBtn18->click();
    EXPECT_FALSE(E().GroupBox12->isVisibleTo(w.get()));
    EXPECT_EQ(Registro(), "101:55:BE-0009:Z9:D'AVILA:3,5 X:2010");

    E().Button23->click();
    EXPECT_EQ(E().Label24->text(), "EXCLUSÃO");
    dialogos.answerYes();
    E().BitBtn18->click();
    EXPECT_EQ(Registro(), "");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// The refusal comes before the confirmation: no question is recorded and the panel stays hidden,
// so no row is needed to reach a deletion by mistake.
TEST_F(PaginaEcf, AlterAndDeleteOnAnEmptyRegisterAreRefusedWithoutOpeningThePanel) {
    Abre();
    const struct {
        QPushButton* botao;
        const char* palavra;
    } casos[] = {{E().Button22, "ALTERAÇÃO"}, {E().Button23, "EXCLUSÃO"}};
    for (const auto& c : casos) {
        dialogos.clear();
        c.botao->click();
        EXPECT_EQ(Mensagens(), QStringList{"nenhum registro selecionado"}) << c.palavra;
        EXPECT_FALSE(E().GroupBox12->isVisibleTo(w.get())) << c.palavra;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.palavra;
    }
}

TEST_F(PaginaEcf, ASaveThatFailsKeepsThePanelOpenWithWhatWasTyped) {
    Abre();
    const struct {
        const char* sefaz;
        const char* ano;
        const char* erro;
    } casos[] = {
        {"", "2010", "campo COD. SEFAZ vazio"},
        {"12A", "2010", "VALOR INVÁLIDO no campo COD. SEFAZ: '12A'"},  // pasted past the key filter
        {"12", "20-10", "VALOR INVÁLIDO no campo ANO: '20-10'"},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        E().Button21->click();
        // setText sends no key events, so the filter on typed keys is passed by and the check made
        // by the save itself is the one tested.
        E().Edit16->setText(QString::fromUtf8(c.sefaz));
        E().Edit17->setText(QStringLiteral("BE-0001"));
        E().Edit26->setText(QString::fromUtf8(c.ano));
        // The user agrees to the operation, so it is the refused value alone that keeps the
        // register empty.
        dialogos.answerYes();
        E().BitBtn18->click();
        ASSERT_EQ(Erros().size(), 1) << c.erro;
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(E().GroupBox12->isVisibleTo(w.get())) << c.erro;
        // The number was valid and is still in its box: after the error the user can correct the
        // wrong box without typing the rest again.
        EXPECT_EQ(E().Edit17->text(), "BE-0001");
        EXPECT_EQ(Registro(), "") << c.erro;
    }
}

// A refused key is dropped and reported, and the typing goes on: "1a2" leaves "12" with one error.
// The year box refuses the comma too, so "20,1" becomes "201".
TEST_F(PaginaEcf, NumericBoxesRefuseLettersAsTheyAreTyped) {
    Abre();
    E().Button21->click();
    const struct {
        QLineEdit* e;
        const char* teclas;
        const char* texto;
        int erros;
    } casos[] = {
        {E().Edit16, "1a2", "12", 1},
        {E().Edit26, "20,1", "201", 1},
        {E().Edit17, "AB-1", "AB-1", 0},  // NÚMERO takes any text
        {E().Edit23, "X1", "X1", 0},      // CAMPO 4 too
    };
    for (const auto& c : casos) {
        dialogos.clear();
        c.e->clear();
        c.e->setFocus();
        // keyClicks sends the keys one by one, so the filter runs for each character as it would
        // for a user.
        QTest::keyClicks(c.e, QString::fromUtf8(c.teclas));
        EXPECT_EQ(c.e->text(), QString::fromUtf8(c.texto)) << c.teclas;
        EXPECT_EQ(Erros().size(), c.erros) << c.teclas;
        if (c.erros) EXPECT_TRUE(Erros().first().contains(QStringLiteral("digite apenas números")));
    }
}

TEST_F(PaginaEcf, ReturnShowsThePageInFrontWhenTheRegisterWasChosenAndGivesItsGridsBack) {
    // Another page is put in front first, so that the return has somewhere other than the register
    // to go back to: TabSheet5.
    ASSERT_TRUE(w->ExecutaHandler(QStringLiteral("ExaminaXmlRequisitados1Click")));
    Abre();
    // The open register holds one item of the audit pool; the return has to hand it back, or the
    // count would stay at 1.
    EXPECT_EQ(dm.pool().Ocupados(), 1);
    E().BitBtn9->click();
    EXPECT_EQ(PaginaAtual(), "TabSheet5");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

// Seeds four printers and the links that give them to taxpayers: 31, 32 and 33 to 290000001 and 34
// to 290000002. The link table, not the printer's own row, decides what the transfer page lists.
class TransporteZuf : public PaginaEcf {
protected:
    void SetUp() override {
        PaginaEcf::SetUp();
        // The base SetUp may have failed in an ASSERT that ended only its own function; the
        // inserts need the bench to be ready.
        if (HasFatalFailure()) return;
        // Three ECFs of the establishment, one of another taxpayer.
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, CAMPO4, ANO) VALUES (31, 'BE0001', 7, 'A1B', 2009)");
        // The NULL here, and the one in the year of 33, must arrive as NULL: Registro shows them
        // as "-", where an empty text or a zero would look different.
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, CAMPO4, ANO) VALUES (32, 'BE0002', 7, NULL, 2010)");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO, COD_MARCA, CAMPO4, ANO) VALUES (33, 'DR0003', 8, 'X-9', NULL)");
        SqlApl("INSERT INTO ZUF_ECF_EQUIP (CODIGO, NUMERO) VALUES (34, 'OUTRO4')");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 31, 1)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 32, 2)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000001, 33, 3)");
        SqlApl("INSERT INTO ZUF_ECF_CONTRIB_EQUIP (INSCRICAO, COD_ECF_EQUIP, NUM_ORDEM) VALUES (290000002, 34, 1)");
    }
};

TEST_F(TransporteZuf, AllThreeGoInOnceAndASecondRunNamesThemInOneMessage) {
    Abre();
    E().Button11->click();
    EXPECT_EQ(Sub(), "TabSheet10_3");
    // Three of the four seeded printers: 34 is linked to the other taxpayer.
    EXPECT_EQ(E().DBGrid10->DataSet()->RecordCount(), 3);

    dialogos.answerYes();
    E().Button16->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    EXPECT_EQ(dialogos.questions().last(), "transporta TODAS as ecf para a auditoria da empresa ALFA COMERCIO LTDA?");
    // The printer's CODIGO in ZUF becomes CODIGO_SEFAZ in the register, so 31 appears after the
    // establishment's 101. CAMPO5 and CAMPO6 are not seeded and stay NULL.
    EXPECT_EQ(Registro(), "101:31:BE0001:A1B:-:-:2009|101:32:BE0002:-:-:-:2010|101:33:DR0003:X-9:-:-:-");
    EXPECT_EQ(Mensagens(), QStringList{"CONCLUÍDO"});
    EXPECT_EQ(Sub(), "TabSheet10_1");
    EXPECT_EQ(E().DBGrid2->DataSet()->RecordCount(), 3);

    // Cleared so that the message list checked below holds the second run alone.
    dialogos.clear();
    E().Button11->click();
    dialogos.answerYes();
    E().Button16->click();
    // The second run adds no copies: the register reads the same, the numbers already there are
    // gathered into one message, and the run still ends with CONCLUÍDO.
    EXPECT_EQ(Registro(), "101:31:BE0001:A1B:-:-:2009|101:32:BE0002:-:-:-:2010|101:33:DR0003:X-9:-:-:-");
    EXPECT_EQ(Mensagens(), (QStringList{"os números BE0001, BE0002, DR0003 já existem na auditoria da empresa ALFA "
                                        "COMERCIO LTDA",
                                        "CONCLUÍDO"}));
}

TEST_F(TransporteZuf, SelectedRowsOnlyAndAnsweringNoCarriesNothing) {
    Abre();
    E().Button11->click();
    // No row has been selected yet, and the No must stop the transfer before its first row.
    dialogos.answerNo();
    E().Button16->click();
    EXPECT_EQ(Registro(), "");

    ui::DBGrid* g = E().DBGrid10;
    g->setCurrentIndex(g->model()->index(1, 0));
    // The current index alone does not choose a row for the transfer; it also has to be selected.
    // Index 1 is the second printer, BE0002, which the question then names.
    g->setCurrentRowSelected(true);
    dialogos.answerYes();
    E().Button16->click();
    EXPECT_EQ(dialogos.questions().last(), "transporta a ecf número BE0002 para auditoria da empresa ALFA COMERCIO LTDA?");
    EXPECT_EQ(Registro(), "101:32:BE0002:-:-:-:2010");
    // Carrying a selected row ends without a message, unlike the transfer of the whole list, which
    // says CONCLUÍDO.
    EXPECT_TRUE(Mensagens().isEmpty());

    // Its "&Retornar" gives the ZUF query back and shows the register.
    E().Button11->click();
    // The ZUF query is held while its page is open, and the return brings the count back to 0.
    EXPECT_EQ(dmApl.pool().Ocupados(), 1);
    E().BitBtn10->click();
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
    EXPECT_EQ(Sub(), "TabSheet10_1");
}

// Puts one printer with two Z readings in the audit database and opens its readings page. The
// seeds go in before Abre so that the register already lists the printer when the double click
// handler is called; with a single row there is no doubt about which printer is opened.
class LeiturasZ : public PaginaEcf {
protected:
    void SetUp() override {
        PaginaEcf::SetUp();
        if (HasFatalFailure()) return;
        Sql(QStringLiteral("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ, NUMERO) VALUES (1, 101, 31, 'BE0001')"));
        Sql(QStringLiteral("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, CO_OPER, CO_RED_Z, CO_CUPOM, "
                           "AC_VENDA_LIQ) VALUES (11, 1, '2011-03-01', 100, 1, 10, 500.00)"));
        Sql(QStringLiteral("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, CO_OPER, CO_RED_Z, CO_CUPOM, "
                           "AC_VENDA_LIQ) VALUES (12, 1, '2011-03-02', 200, 2, 20, 700.00)"));
        Abre();
        E().DBGrid2DblClick();
    }
    QString Leituras() {
        QStringList r;
        fb::ConnectParams p;
        p.databaseName = ArquivoAuditoria();
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        {
            fb::Query q(db, &db.DefaultTransaction());
            // The casts fix the text whatever the screen format is: the date as 2011-03-01 and the
            // amount with a point, as 500.00, while the panel shows 01/03/11 and 500,00.
            q.setSql(QStringLiteral("SELECT CODIGO, CAST(DATA_OPER AS VARCHAR(10)), CO_OPER, CO_CUPOM, "
                                    "CAST(AC_VENDA_LIQ AS VARCHAR(20)) FROM AUD_ECF151_LEITZ ORDER BY CODIGO"));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                QStringList c;
                for (int i = 0; i < 5; ++i) c << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
                r << c.join(QLatin1Char(':'));
            }
        }
        db.Close();
        return r.join(QLatin1Char('|'));
    }
    // Moves the grid's current index and nothing else; the tests rely on the dataset following it,
    // as when row 0 loads reading 11.
    void Linha(int n) { E().DBGrid3->setCurrentIndex(E().DBGrid3->model()->index(n, 0)); }
};

TEST_F(LeiturasZ, AlterAfterClickingAnotherRowChangesTheLoadedReadingOnly) {
    EXPECT_EQ(Sub(), "TabSheet10_2");
    EXPECT_EQ(E().DBGrid3->DataSet()->RecordCount(), 2);
    Linha(0);
    E().Button19->click();
    EXPECT_EQ(E().LzCodigo->text(), "11");
    EXPECT_EQ(E().LzData->text(), "01/03/11");
    EXPECT_EQ(E().LzVendaLiquida->text(), "500,00");
    E().LzVendaLiquida->setText(QStringLiteral("1.234,56"));
    Linha(1);  // another row is clicked while the panel is open
    // Two answers are needed: one for the proposed operation and one for the statement that is
    // about to run.
    dialogos.answerYes().answerYes();
    E().BitBtn20->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // 1.234,56 is stored as 1234.56, the point being taken as a thousands mark, and reading 12 is
    // untouched although its row was the current one.
    EXPECT_EQ(Leituras(), "11:2011-03-01:100:10:1234.56|12:2011-03-02:200:20:700.00");
    EXPECT_FALSE(E().PainelLeituraZ->isVisibleTo(w.get()));
    // The last question carries the SQL itself, so the key can be checked there: 11, from the
    // panel, and not 12, from the grid.
    EXPECT_TRUE(dialogos.questions().last().contains(QStringLiteral("WHERE CODIGO = 11")));

    // Deleting works on the loaded reading too.
    Linha(1);
    E().Button20->click();
    Linha(0);
    dialogos.answerYes().answerYes();
    E().BitBtn20->click();
    // Reading 12 was loaded before row 0 was clicked, so 12 is the one that goes.
    EXPECT_EQ(Leituras(), "11:2011-03-01:100:10:1234.56");
}

TEST_F(LeiturasZ, AddsAReadingWithATwoDigitYearAsTwentyYY) {
    E().Button17->click();
    // The printer's code is filled in by the panel, which ties the new reading to printer 1.
    EXPECT_EQ(E().LzCodigoEcf->text(), "1");
    // The year 11 must be stored as 2011, and not as 1911.
    E().LzData->setText(QStringLiteral("05/03/11"));
    E().LzCoo->setText(QStringLiteral("300"));
    E().LzReducao->setText(QStringLiteral("3"));
    E().LzCupons->setText(QStringLiteral("30"));
    E().LzVendaLiquida->setText(QStringLiteral("0,10"));
    dialogos.answerYes().answerYes();
    E().BitBtn20->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    // The text starts at the colon because the new row's own code is not fixed by the test.
    EXPECT_TRUE(Leituras().contains(QStringLiteral(":2011-03-05:300:30:0.10"))) << Leituras().toStdString();
    // Three rows in the grid show that the list was read again after the insert.
    EXPECT_EQ(E().DBGrid3->DataSet()->RecordCount(), 3);
}

TEST_F(LeiturasZ, BadValuesAreRefusedBeforeWritingAndThePanelStaysOpen) {
    const struct {
        const char* data;
        const char* liquida;
        const char* erro;
    } casos[] = {
        {"31/02/11", "10,00", "DATA INVÁLIDA no campo DATA DA RED Z"},
        {"", "10,00", "DATA INVÁLIDA no campo DATA DA RED Z"},
        {"01/03/11", "12.50", "VALOR INVÁLIDO no campo ACUM. VENDAS LÍQUODAS: '12.50'"},
        {"01/03/11", "1,2,3", "VALOR INVÁLIDO no campo ACUM. VENDAS LÍQUODAS: '1,2,3'"},
    };
    // Taken once before the loop: a write in one case would also make the comparisons of the later
    // cases fail.
    const QString antes = Leituras();
    for (const auto& c : casos) {
        dialogos.clear();
        Linha(0);
        // Loading the reading again refills the boxes, so the date and the amount set below are
        // what differs from a valid reading.
        E().Button19->click();
        E().LzData->setText(QString::fromUtf8(c.data));
        E().LzVendaLiquida->setText(QString::fromUtf8(c.liquida));
        // One Yes is queued, for the proposal; the refusal must come before the question about the
        // statement, which would need a second answer.
        dialogos.answerYes();
        E().BitBtn20->click();
        ASSERT_EQ(Erros().size(), 1) << c.erro;
        EXPECT_TRUE(Erros().first().startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn20Click: ")));
        EXPECT_TRUE(Erros().first().contains(QString::fromUtf8(c.erro))) << Erros().first().toStdString();
        EXPECT_TRUE(E().PainelLeituraZ->isVisibleTo(w.get())) << c.erro;
        EXPECT_EQ(Leituras(), antes) << c.erro;
    }
}

// The comma depends on the box: in the coupon count "3,4" loses it and becomes "34" with one
// error, while the amount keeps "12,5" without complaint.
TEST_F(LeiturasZ, NumericBoxesTakeDigitsOnlyAndTheAmountsAComma) {
    E().Button17->click();
    const struct {
        QLineEdit* e;
        const char* teclas;
        const char* texto;
        int erros;
    } casos[] = {
        {E().LzCupons, "1a2", "12", 1},
        {E().LzCupons, "3,4", "34", 1},
        {E().LzCoo, "9x", "9", 1},
        {E().LzVendaLiquida, "12,5", "12,5", 0},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        c.e->clear();
        c.e->setFocus();
        QTest::keyClicks(c.e, QString::fromUtf8(c.teclas));
        EXPECT_EQ(c.e->text(), QString::fromUtf8(c.texto)) << c.teclas;
        EXPECT_EQ(Erros().size(), c.erros) << c.teclas;
    }
}

TEST_F(LeiturasZ, NoToTheStatementStillRefreshesAndClosesAndReturnGivesTheGridBack) {
    Linha(1);
    E().Button19->click();
    E().LzCoo->setText(QStringLiteral("999"));
    // Yes to the operation, then No to the statement: the typed 999 is dropped, yet the panel
    // closes as after a normal save.
    dialogos.answerYes().answerNo();
    E().BitBtn20->click();
    EXPECT_FALSE(E().PainelLeituraZ->isVisibleTo(w.get()));
    EXPECT_EQ(Leituras(), "11:2011-03-01:100:10:500.00|12:2011-03-02:200:20:700.00");
    // The count is compared with its value just before the return, because the register behind
    // this page may hold pool items of its own.
    const int antes = dm.pool().Ocupados();
    E().BitBtn6->click();
    EXPECT_EQ(Sub(), "TabSheet10_1");
    EXPECT_EQ(dm.pool().Ocupados(), antes - 1);
    // The grid has to let go of its source when the query goes back to the pool, or it would go on
    // showing a query that others may take.
    EXPECT_EQ(E().DBGrid3->dataSource(), nullptr);
}

}  // namespace
