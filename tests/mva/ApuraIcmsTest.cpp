// The ICMS period assessment window: its year list from the exercises of the
// current establishment, its fixed month list, the entry items of the audit
// and the assessment buttons shown as not available.

#include "JanelasMvaTeste.h"

#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "mva/TFrApuraIcms.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Runs the assessment window without a real modal loop: each test puts its steps in MostraModal,
// and Executa hands back the result those steps return. The current establishment is set in
// servico before Executa, since the year list is built from it on entry. Exercises live in the
// database reached through apl, notes and items in the audit one, and each has its own connection
// pool. A pool with nothing in use after Executa shows that the window gave its queries back.
class ApuraIcms : public JanelasMva {
protected:
    void SetUp() override {
        JanelasMva::SetUp();
        // Values are key, establishment, start, end and description. Establishment 300 gets two
        // exercises in 2021 and one in 2022, 100 gets one in 2020, and 200 gets none, which leaves
        // its list with the prompt alone.
        const char* exercicios[] = {"1, 300, '01/01/2021', '06/30/2021', 'A'", "2, 300, '07/01/2021', '12/31/2021', 'B'",
                                    "3, 300, '01/01/2022', '12/31/2022', 'C'", "4, 100, '01/01/2020', '12/31/2020', 'D'"};
        for (const char* e : exercicios)
            Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                    "VALUES (%1)")
                         .arg(QLatin1String(e)));
        // The first call builds the command text that the next line runs, so their order is fixed.
        MontaAudItensEntradas();
        Sql(CmdSqlAudItensEntradas.TextoComando());
        janela = std::make_unique<TFrApuraIcms>();
    }
    void TearDown() override {
        // The window goes before the base fixture takes down what it was built on.
        janela.reset();
        JanelasMva::TearDown();
    }
    static QStringList Itens(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }

    std::unique_ptr<TFrApuraIcms> janela;
};

TEST_F(ApuraIcms, ThePeriodPageOffersTheYearsOfTheEstablishmentsExercisesAndTheTwelveMonths) {
    const struct {
        const char* estab;
        QStringList anos;
    } casos[] = {
        // Two exercises starting in 2021 give the year twice.
        {"300", {"SELECIONE O ANO", "2021", "2021", "2022"}},
        {"100", {"SELECIONE O ANO", "2020"}},
        {"200", {"SELECIONE O ANO"}},
    };
    for (const auto& c : casos) {
        servico.Estab.CODIGO = QLatin1String(c.estab);
        // Set again on each round because the steps refer to the current case. They run inside
        // Executa, after the year list has been filled.
        janela->MostraModal = [&] {
            EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1) << c.estab;
            EXPECT_EQ(Itens(janela->ComboBox2), c.anos) << c.estab;
            EXPECT_EQ(janela->ComboBox2->currentIndex(), 0) << c.estab;
            // A year chosen now is replaced at the next entry.
            janela->ComboBox2->setCurrentIndex(janela->ComboBox2->count() - 1);
            return int(QDialog::Rejected);
        };
        EXPECT_EQ(janela->Executa(), QDialog::Rejected);
    }
    // Still one prompt and twelve months after three entries: opening the window again must not
    // append to the list.
    EXPECT_EQ(Itens(janela->ComboBox1),
              (QStringList{"SELECIONE O MES", "janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                           "agosto", "setembro", "outubro", "novembro", "dezembro"}));
    EXPECT_EQ(janela->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(janela->RadioCalculado->isChecked());
    EXPECT_FALSE(janela->RadioInformado->isChecked());
    EXPECT_EQ(dmApl.pool().Ocupados(), 0);
}

TEST_F(ApuraIcms, EntryItemsComeByEstablishmentAndYearAndTheirQueryGoesBackOnReturn) {
    // Notes of two establishments and years; the items through the item procedure.
    for (const char* n : {"1, 20, '2022-05-02'", "2, 10, '2023-01-10'", "3, 10, '2022-03-01'"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAENT_CONFIRM) VALUES (%1)").arg(QLatin1String(n)));
    // Each item points to its note by the second value: 11 to note 1 (establishment 20), 12 to
    // note 2 (10, in 2023) and 13 to note 3 (10, in 2022). Sorted by establishment and then year,
    // that gives 13, 12, 11.
    for (const char* i : {"11, 1", "12, 2", "13, 3"})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
                           "VALUES (%1, 0, 0, 100)")
                .arg(QLatin1String(i)));
    // No note belongs to 300, yet all three items are expected: this page does not filter by the
    // current establishment.
    servico.Estab.CODIGO = QStringLiteral("300");
    janela->MostraModal = [&] {
        janela->Button1->click();
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet2);
        // Establishment 10 (2022, then 2023) before establishment 20.
        EXPECT_EQ(Grade(janela->DBGrid1, {"V_CODIGO", "V_CODIGOESTAB"}), (QStringList{"13|10", "12|10", "11|20"}));
        janela->BitBtn1->click();
        EXPECT_EQ(janela->PageControl1->ActivePage(), janela->TabSheet1);
        EXPECT_EQ(janela->DBGrid1->dataSource(), nullptr);
        // Opened again and left with Esc: the entry gives it back.
        janela->Button1->click();
        return int(QDialog::Rejected);
    };
    janela->Executa();
    // The second opening was left without the return button, so Executa itself must have released
    // that query.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(ApuraIcms, TheAssessmentIsShownAsNotAvailableAndTheCaptionNamesTheProgram) {
    EXPECT_FALSE(janela->ButtonExecutaConsulta->isEnabled());
    EXPECT_FALSE(janela->ButtonTestaSaldoAnterior->isEnabled());
    EXPECT_EQ(janela->LabelIndisponivel->text(),
              QStringLiteral("a apuração do ICMS no período não está disponível nesta versão"));
    // With the tabs hidden, the pages can be changed only through the buttons.
    EXPECT_FALSE(janela->PageControl1->TabsVisible());
    servico.Estab.CODIGO = QStringLiteral("300");
    janela->MostraModal = [&] {
        // The steps replace the modal display, so the window has to be shown here; otherwise the
        // check that it is no longer visible would pass without the button doing anything.
        janela->show();
        EXPECT_EQ(janela->windowTitle(), Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
        Fotografa(janela.get(), QStringLiteral("TFrApuraIcms_periodo"));
        // "&Retornar" of the period page closes the window.
        janela->BitBtn2->click();
        EXPECT_FALSE(janela->isVisible());
        return janela->result();
    };
    EXPECT_EQ(janela->Executa(), QDialog::Rejected);
}

}  // namespace
