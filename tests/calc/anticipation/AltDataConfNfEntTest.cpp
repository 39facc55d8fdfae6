// The confirmed entry date window on a real audit database: fixing, clearing
// and shifting the dates of the selected notes through the window's handlers
// and the dialog service, and what it refuses before any command is built.

#include "JanelasAntecTeste.h"

#include "calc/anticipation/TFrAltDataConfNfEnt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {

// Notes (code: confirmed entry date), as the list shows them, by date with
// the empty one first:
//   3: none      4: 31/12/2019   5: 01/01/2020   2: 28/02/2020 (leap year)
//   1: 10/03/2020
class AltDataConf : public JanelaAntec {
protected:
    void SetUp() override {
        JanelaAntec::SetUp();
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 1, 'FORN SP', 11222333000181, 'SP')");
        for (int codigo = 1; codigo <= 5; ++codigo)
            Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO) "
                               "VALUES (%1, 1, 10, '%1', '2019-12-01')")
                    .arg(codigo));
        PoeDatas();
        janela = std::make_unique<TFrAltDataConfNfEnt>();
        janela->MostraModal = [] { return 0; };
        janela->Execute();
    }
    void TearDown() override {
        janela.reset();
        JanelaAntec::TearDown();
    }
    // The dates of the list above.
    void PoeDatas() {
        const char* datas[][2] = {{"1", "'2020-03-10'"}, {"2", "'2020-02-28'"}, {"3", "NULL"}, {"4", "'2019-12-31'"},
                                  {"5", "'2020-01-01'"}};
        for (const auto& d : datas)
            Sql(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = %2 WHERE CODIGO = %1")
                    .arg(QLatin1String(d[0]), QLatin1String(d[1])));
    }
    // "code:date" of every note, by code.
    QStringList Datas() {
        return Linhas("SELECT CODIGO || ':' || COALESCE(CAST(DATAENT_CONFIRM AS VARCHAR(10)), '-') FROM AUD_ENT000_NOTAS "
                      "ORDER BY CODIGO");
    }
    std::unique_ptr<TFrAltDataConfNfEnt> janela;
};

const QStringList kAntes = {"1:2020-03-10", "2:2020-02-28", "3:-", "4:2019-12-31", "5:2020-01-01"};

TEST_F(AltDataConf, OpensOnEveryNoteByConfirmedDateWithTheCounterAtZero) {
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO", "DATAENT_CONFIRM", "NOME"}),
              (QStringList{"3||FORN SP", "4|31/12/2019|FORN SP", "5|01/01/2020|FORN SP", "2|28/02/2020|FORN SP",
                           "1|10/03/2020|FORN SP"}));
    EXPECT_EQ(janela->Label6->text(), " 0 alterações de data.");
    EXPECT_EQ(janela->Label1->text(), servico.TextoServico());
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->DBGrid1->MultiSelect());
    // Every control the user operates has its caption or a buddy label.
    for (QLineEdit* e : {janela->Edit1, janela->MaskEdit1, janela->Edit2, janela->Edit3}) {
        bool temRotulo = false;
        for (QLabel* l : janela->findChildren<QLabel*>()) temRotulo = temRotulo || l->buddy() == e;
        EXPECT_TRUE(temRotulo) << e->objectName();
    }
}

TEST_F(AltDataConf, FixesOneDateOnTheSelectedNotesOnlyAndClearsIt) {
    // F on note 2 (cursor) with notes 1, 2 and 3 selected: the edit shows the
    // date under the cursor, the change reaches all three.
    Marca(janela->DBGrid1, "CODIGO", {"1", "2", "3"}, "2");
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    EXPECT_TRUE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->PageControlTab1->ActivePage(), janela->TabSheet1_1);
    EXPECT_EQ(janela->Edit1->text(), "28/02/2020");

    janela->MaskEdit1->setText("15/03/2020");
    dialogos.answerYes();
    janela->BitBtn3Click();
    EXPECT_EQ(dialogos.questions(),
              QStringList{"UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = '03/15/2020' WHERE CODIGO IN ( 3, 2, 1 )?"});
    EXPECT_EQ(Datas(), (QStringList{"1:2020-03-15", "2:2020-03-15", "3:2020-03-15", "4:2019-12-31", "5:2020-01-01"}));
    // Back to browsing on the list as it now stands.
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->MaskEdit1->text().remove('/').isEmpty());
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).last(), "3");

    // "Apaga Nova Data" then "Salva" empties the dates of the selection.
    Marca(janela->DBGrid1, "CODIGO", {"4", "2"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("01/01/2021");
    janela->Button1Click();
    dialogos.answerYes();
    janela->BitBtn3Click();
    EXPECT_EQ(dialogos.questions().last(),
              "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = NULL WHERE CODIGO IN ( 4, 2 )?");
    EXPECT_EQ(Datas(), (QStringList{"1:2020-03-15", "2:-", "3:2020-03-15", "4:-", "5:2020-01-01"}));
    EXPECT_EQ(janela->Label6->text(), " 0 alterações de data.") << "fixing a date is not a day shift";
}

TEST_F(AltDataConf, DeclinedFixAndGivingUpChangeNothing) {
    Marca(janela->DBGrid1, "CODIGO", {"1"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("15/03/2020");
    dialogos.answerNo();
    janela->BitBtn3Click();
    EXPECT_EQ(dialogos.questions().size(), 1);
    // Declined: the edit stays open with the date as typed, and "Desiste"
    // gives it up.
    EXPECT_TRUE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->MaskEdit1->text(), "15/03/2020");
    EXPECT_EQ(Datas(), kAntes);
    janela->BitBtn4Click();
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->MaskEdit1->text().remove('/').isEmpty());

    QTest::keyClick(janela->DBGrid1, Qt::Key_D);
    EXPECT_EQ(janela->PageControlTab1->ActivePage(), janela->TabSheet1_2);
    EXPECT_EQ(janela->Edit2->text(), "10/03/2020");
    janela->Edit3->setText("5");
    janela->BitBtn6Click();
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->Edit3->text().isEmpty());
    EXPECT_EQ(Datas(), kAntes);
    EXPECT_EQ(dialogos.questions().size(), 1);
}

TEST_F(AltDataConf, ShiftsEachSelectedNotesOwnDateAndCountsEveryShift) {
    struct C {
        QStringList notas;
        bool avanca;
        QString pergunta;
        QStringList depois;
    };
    const C casos[] = {
        // The empty date stays empty.
        {{"1", "3", "4"}, true,
         "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = DATEADD( 5 day to DATAENT_CONFIRM ) WHERE CODIGO IN ( 3, 4, 1 )?",
         {"1:2020-03-15", "2:2020-02-28", "3:-", "4:2020-01-05", "5:2020-01-01"}},
        // Back over a month and a year end.
        {{"2", "5"}, false,
         "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = DATEADD( -5 day to DATAENT_CONFIRM ) WHERE CODIGO IN ( 5, 2 )?",
         {"1:2020-03-10", "2:2020-02-23", "3:-", "4:2019-12-31", "5:2019-12-27"}},
        // Forward over 29 February.
        {{"2"}, true,
         "UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = DATEADD( 5 day to DATAENT_CONFIRM ) WHERE CODIGO IN ( 2 )?",
         {"1:2020-03-10", "2:2020-03-04", "3:-", "4:2019-12-31", "5:2020-01-01"}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.pergunta.toStdString());
        PoeDatas();
        dialogos.clear();
        janela->Execute();
        Marca(janela->DBGrid1, "CODIGO", c.notas);
        QTest::keyClick(janela->DBGrid1, Qt::Key_D);
        janela->Edit3->setText("5");
        dialogos.answerYes();
        c.avanca ? janela->BitBtn5Click() : janela->BitBtn7Click();
        EXPECT_EQ(dialogos.questions(), QStringList{c.pergunta});
        EXPECT_EQ(Datas(), c.depois);
        EXPECT_EQ(janela->Label6->text(), "1 alterações antes de reabrir a consulta");
    }

    // Two shifts, one confirmed and one declined: both count, and the list
    // still shows the dates of before the shifts.
    janela->Execute();
    const QStringList lista = Grade(janela->DBGrid1, {"CODIGO", "DATAENT_CONFIRM"});
    Marca(janela->DBGrid1, "CODIGO", {"1"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_D);
    janela->Edit3->setText("5");
    dialogos.answerYes();
    janela->BitBtn5Click();
    QTest::keyClick(janela->DBGrid1, Qt::Key_D);
    janela->Edit3->setText("3");
    dialogos.answerNo();
    janela->BitBtn7Click();
    EXPECT_EQ(janela->Label6->text(), "2 alterações antes de reabrir a consulta");
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO", "DATAENT_CONFIRM"}), lista);
    EXPECT_EQ(Linhas("SELECT DATAENT_CONFIRM FROM AUD_ENT000_NOTAS WHERE CODIGO = 1"), QStringList{"15/03/2020"});
    // Opening again starts the count anew.
    janela->Execute();
    EXPECT_EQ(janela->Label6->text(), " 0 alterações de data.");
}

TEST_F(AltDataConf, RefusesADayCountThatIsNoWholeNumberAndADateThatDoesNotExist) {
    Marca(janela->DBGrid1, "CODIGO", {"1", "4"});
    for (const char* dias : {"abc", "5,5", "", "-3", "5 dias", "1e3", "99999999999"}) {
        SCOPED_TRACE(dias);
        dialogos.clear();
        QTest::keyClick(janela->DBGrid1, Qt::Key_D);
        janela->Edit3->setText(QString::fromUtf8(dias));
        janela->BitBtn5Click();
        janela->BitBtn7Click();
        EXPECT_TRUE(dialogos.questions().isEmpty()) << "no command is built";
        ASSERT_EQ(Mensagens().size(), 2);
        EXPECT_TRUE(Mensagens()[0].startsWith("quantidade de dias inválida")) << Mensagens()[0];
        // The shift page stays open for a correction, and nothing counts.
        EXPECT_TRUE(janela->GroupBox1->isVisibleTo(janela.get()));
        EXPECT_EQ(janela->Label6->text(), " 0 alterações de data.");
    }
    janela->BitBtn6Click();
    for (const char* data : {"31/02/2016", "29/02/2019", "00/01/2020", "15/13/2020", "12/03/20"}) {
        SCOPED_TRACE(data);
        dialogos.clear();
        QTest::keyClick(janela->DBGrid1, Qt::Key_F);
        janela->MaskEdit1->setText(QString::fromUtf8(data));
        janela->BitBtn3Click();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith("data inválida")) << Mensagens()[0];
        EXPECT_TRUE(janela->GroupBox1->isVisibleTo(janela.get()));
    }
    EXPECT_EQ(Datas(), kAntes);
}

TEST_F(AltDataConf, EachChangeButtonWithoutASelectionOnlySaysHowToSelect) {
    const QString comoSelecionar = "nenhuma linha foi selecionada. Clique em uma linha, em seguida <CTRL>+<clique> "
                                   "para selecionar mais de uma linha";
    janela->DBGrid1->ClearSelectedRows();
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("15/03/2020");
    janela->BitBtn3Click();
    janela->Edit3->setText("5");
    janela->BitBtn5Click();
    janela->BitBtn7Click();
    EXPECT_EQ(Mensagens(), (QStringList{comoSelecionar, comoSelecionar, comoSelecionar}));
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(janela->Label6->text(), " 0 alterações de data.");
    EXPECT_EQ(Datas(), kAntes);
}

TEST_F(AltDataConf, ADateTheDatabaseRefusesEndsInTheErrorBoxAndChangesNoNote) {
    // 31/12/9999 is 2914635 days after note 4's date and 2914565 after note
    // 1's: note 4 could move, note 1 would pass the last date there is, and
    // neither moves.
    Marca(janela->DBGrid1, "CODIGO", {"1", "4"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_D);
    janela->Edit3->setText("2914600");
    dialogos.answerYes();
    QTest::mouseClick(janela->BitBtn5, Qt::LeftButton);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Datas(), kAntes);
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
    // The window goes on working.
    Marca(janela->DBGrid1, "CODIGO", {"1"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("01/04/2020");
    dialogos.answerYes();
    QTest::mouseClick(janela->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Datas().first(), "1:2020-04-01");
}

// A date the database refuses (a check of its own on the notes) changes no
// note, and the edit stays open with the date as typed, to be corrected or
// given up.
TEST_F(AltDataConf, ANewDateTheDatabaseRefusesKeepsTheEditOpenWithTheDateAsTyped) {
    Sql("CREATE EXCEPTION DATA_RECUSADA 'data recusada'");
    Sql("CREATE TRIGGER RECUSA_DATA FOR AUD_ENT000_NOTAS BEFORE UPDATE AS BEGIN "
        "IF (NEW.DATAENT_CONFIRM = '2020-03-15') THEN EXCEPTION DATA_RECUSADA; END");
    Marca(janela->DBGrid1, "CODIGO", {"1"});
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("15/03/2020");
    dialogos.answerYes();
    QTest::mouseClick(janela->BitBtn3, Qt::LeftButton);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Datas(), kAntes);
    EXPECT_TRUE(janela->GroupBox1->isVisibleTo(janela.get()));
    EXPECT_EQ(janela->MaskEdit1->text(), "15/03/2020");
    // Corrected, it is taken.
    janela->MaskEdit1->setText("16/03/2020");
    dialogos.answerYes();
    QTest::mouseClick(janela->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Datas().first(), "1:2020-03-16");
    EXPECT_FALSE(janela->GroupBox1->isVisibleTo(janela.get()));
}

TEST_F(AltDataConf, ReturnAndEscapeCloseTheWindowAndGiveTheListBack) {
    EXPECT_GT(dm.pool().Ocupados(), 0);
    janela->BitBtn1Click();
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    janela->Execute();
    janela->show();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(AltDataConf, ScreenshotForReview) {
    Marca(janela->DBGrid1, "CODIGO", {"1", "2"}, "2");
    QTest::keyClick(janela->DBGrid1, Qt::Key_F);
    janela->MaskEdit1->setText("15/03/2020");
    janela->resize(1100, 600);
    const QString arquivo = testsupport::pagesForReview() + "/TFrAltDataConfNfEnt.png";
    ASSERT_TRUE(janela->grab().save(arquivo));
}

}  // namespace
