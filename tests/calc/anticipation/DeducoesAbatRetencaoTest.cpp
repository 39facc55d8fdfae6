// The other-abatements and retained-at-source registers of the deduction
// register window on a real audit database: dates and amounts as written,
// the checks before the question, the kind of a retention that must be a
// decision, the rows each list holds.

#include "DeducoesTeste.h"

#include "ui/DBGrid.h"

#include <QComboBox>

using registros::CadastroPagina;

namespace {

// Two rows that differ in establishment, so a list or a deletion that ignores the current
// establishment, 1, shows up at once.
class OutrosAbat : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (1, 1, '2016-01-10', 'DO 1', 5)");
        Sql("INSERT INTO AUD110_AP_OUTROSABAT (CODIGO, CODESTAB, DATA, DESCRICAO, VALOR) VALUES (2, 2, '2016-01-10', 'DO 2', 6)");
        // With the generator at 20, the next row stored gets key 21, which the insertion test
        // looks for.
        Sql("SET GENERATOR GEN_AUD110_AP_OUTROSABAT TO 20");
        Sql("SET GENERATOR GEN_AUD114_AT_OUTROSABAT TO 30");
    }
};

// The date 05/03/2016 is valid in either order, so a mix-up would pass unnoticed as 3 May. Day and
// month are therefore read back separately and must be 5 and 3.
TEST_F(OutrosAbat, ADateTypedDayFirstIsStoredAsThatDayAndTheAmountExactly) {
    janela->AbreCadApOutrosAbat(QString());
    CadastroPagina* p = janela->PaginaApOutrosAbat;
    // Only the current establishment's rows.
    EXPECT_EQ(Grade(p->Grade, {"CODIGO", "DESCRICAO"}), QStringList{"1|DO 1"});
    Clica("Button17");
    EXPECT_EQ(p->Edit("CODESTAB")->text(), "1");
    EXPECT_EQ(p->Edit("DESCRICAO")->text(), "Valor a ser abatido da antecipação parcial apurada");
    Digita(p, {{"DATA", "05/03/2016"}, {"VALOR", "1.234,56"}});
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    dialogos.answerYes();
    Clica("BitBtn14");
    EXPECT_EQ(Linhas("SELECT CODESTAB, EXTRACT(DAY FROM DATA), EXTRACT(MONTH FROM DATA), EXTRACT(YEAR FROM DATA), "
                     "DESCRICAO, VALOR, CONTROLE FROM AUD110_AP_OUTROSABAT WHERE CODIGO = 21"),
              QStringList{"1|5|3|2016|Valor a ser abatido da antecipação parcial apurada|1234,56|"});

    // Alteration shows the date day first and writes it back unchanged.
    Linha(p, 21);
    Clica("Button18");
    EXPECT_EQ(p->Edit("DATA")->text(), "05/03/2016");
    // Only the amount is retyped. The month still being 3 afterwards shows that the date survives
    // being displayed, parsed and stored again.
    Digita(p, {{"VALOR", "7"}});
    dialogos.answerYes();
    Clica("BitBtn14");
    EXPECT_EQ(Linhas("SELECT EXTRACT(MONTH FROM DATA), VALOR FROM AUD110_AP_OUTROSABAT WHERE CODIGO = 21"),
              QStringList{"3|7"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(OutrosAbat, ImpossibleOrMissingDatesAndEmptyFieldsAreRefusedBeforeTheQuestion) {
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mensagem;
    };
    // Each case breaks one rule: a day that does not exist, a date without leading zeros, an empty
    // field, and a point used as the decimal sign, where the form expects a comma.
    const Caso casos[] = {
        {"DATA", "31/02/2016", "DATA INVÁLIDA no campo DATA DA OCORRÊCIA: '31/02/2016' (digite dd/mm/aaaa)"},
        {"DATA", "5/3/2016", "DATA INVÁLIDA no campo DATA DA OCORRÊCIA: '5/3/2016' (digite dd/mm/aaaa)"},
        {"DATA", "", "o campo DATA DA OCORRÊCIA deve ser preenchido"},
        {"DESCRICAO", "", "o campo DESCRIÇÃO deve ser preenchido"},
        {"VALOR", "", "o campo VALOR deve ser preenchido"},
        {"VALOR", "12.50", "VALOR INVÁLIDO no campo VALOR: '12.50'"},
    };
    janela->AbreCadAtOutrosAbat(QString());
    CadastroPagina* p = janela->PaginaAtOutrosAbat;
    for (const Caso& c : casos) {
        dialogos.clear();
        Clica("Button44");
        // Valid values go in first and the case then overwrites one field, so the message can come
        // only from that field.
        Digita(p, {{"DATA", "05/03/2016"}, {"VALOR", "1"}});
        Digita(p, {{c.campo, c.texto}});
        Clica("BitBtn32");
        // The whole list is compared: one specific message, then the general one, and nothing
        // else.
        EXPECT_EQ(dialogos.messages(), (QStringList{QString::fromUtf8(c.mensagem), "Não passou na consistência"}))
            << c.campo << " " << c.texto;
        // A refused entry asks no question and leaves the panel open with what was typed.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Aberto(p));
    }
    EXPECT_EQ(Conta("AUD114_AT_OUTROSABAT"), 0);
}

TEST_F(OutrosAbat, ExcluiOpensTheDeletionPanelAndYesDeletesTheRow) {
    janela->AbreCadApOutrosAbat(QString());
    CadastroPagina* p = janela->PaginaApOutrosAbat;
    Linha(p, 1);
    Clica("Button19");
    ASSERT_TRUE(Aberto(p));
    EXPECT_EQ(p->Edit("DESCRICAO")->text(), "DO 1");
    dialogos.answerYes();
    Clica("BitBtn14");
    // Row 2 belongs to the other establishment. It stays in the table, yet the grid is empty
    // because it lists only the current establishment.
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD110_AP_OUTROSABAT"), QStringList{"2"});
    EXPECT_TRUE(p->GradeVazia());
}

// Row 1 holds a valid decision; row 2 holds DE, which is none of the four accepted kinds.
class Retencao : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (1, 'QUITADA', 2020, 2, 8, 'Q1')");
        Sql("INSERT INTO AUD130_CAD_AT_RET (CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET) VALUES (2, 'SEM DECISAO', 2020, 3, 9, 'DE')");
        // The first row stored by a test gets key 51.
        Sql("SET GENERATOR GEN_AUD130_CAD_AT_RET TO 50");
    }
    CadastroPagina* Pagina() { return janela->PaginaAtRetFonte; }
};

TEST_F(Retencao, OnlyALineThatIsADecisionIsStoredAndItsTwoLettersAreTheKind) {
    struct Caso {
        int linha;
        const char* gravado;  // empty: refused
    };
    // The first and the last line of the list are not decisions and must be refused; the other
    // four store their two letters.
    const Caso casos[] = {{0, ""}, {5, ""}, {1, "D1"}, {2, "D2"}, {3, "A1"}, {4, "Q1"}};
    janela->AbreCadAtRetFonte(QString());
    ASSERT_EQ(janela->ComboTipoRet->count(), 6);
    // Follows the generator and advances only for a stored row, so the four accepted lines must
    // land on 51 to 54. A refused entry that used up a key would make the next check miss its row.
    int chave = 50;
    for (const Caso& c : casos) {
        dialogos.clear();
        Clica("Button29");
        EXPECT_EQ(janela->ComboTipoRet->currentIndex(), 0);
        Digita(Pagina(), {{"DESCRICAO", "RETIDO"}, {"ANO", "2020"}, {"MES", "4"}, {"VALOR", "1.000,01"}});
        janela->ComboTipoRet->setCurrentIndex(c.linha);
        dialogos.answerYes();
        Clica("BitBtn23");
        if (QString::fromLatin1(c.gravado).isEmpty()) {
            EXPECT_EQ(dialogos.messages(), (QStringList{"escolha no campo TIPO_RET uma das opções D1, D2, A1 ou Q1",
                                                        "Não passou na consistência"}))
                << c.linha;
            // The refused entry is abandoned, so that the next pass starts from the list.
            Clica("BitBtn24");
            continue;
        }
        ++chave;
        EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCRICAO, ANO, MES, VALOR, TIPO_RET FROM AUD130_CAD_AT_RET WHERE CODIGO = %1")
                             .arg(chave)),
                  QStringList{QStringLiteral("RETIDO|2020|4|1000,01|") + QLatin1String(c.gravado)})
            << c.linha;
    }
    // The two rows from SetUp and the four accepted ones.
    EXPECT_EQ(Conta("AUD130_CAD_AT_RET"), 6);
}

TEST_F(Retencao, AlterationSelectsTheStoredDecisionAndARowWithoutOneMustChoose) {
    janela->AbreCadAtRetFonte(QString());
    CadastroPagina* p = Pagina();
    Linha(p, 1);
    Clica("Button30");
    // The lines of the list begin with the code and a parenthesis, so three characters are enough
    // to identify the decision.
    EXPECT_EQ(janela->ComboTipoRet->currentText().left(3), "Q1)");
    Digita(p, {{"VALOR", "8,80"}});
    dialogos.answerYes();
    Clica("BitBtn23");
    EXPECT_EQ(Linhas("SELECT VALOR, TIPO_RET FROM AUD130_CAD_AT_RET WHERE CODIGO = 1"), QStringList{"8,8|Q1"});

    Linha(p, 2);
    dialogos.clear();
    Clica("Button30");
    EXPECT_EQ(janela->ComboTipoRet->currentIndex(), 0);
    Clica("BitBtn23");
    EXPECT_EQ(dialogos.messages().value(0), "escolha no campo TIPO_RET uma das opções D1, D2, A1 ou Q1");
    janela->ComboTipoRet->setCurrentIndex(3);
    dialogos.answerYes();
    Clica("BitBtn23");
    EXPECT_EQ(Linhas("SELECT TIPO_RET FROM AUD130_CAD_AT_RET WHERE CODIGO = 2"), QStringList{"A1"});

    // Viewing closes the kind list as well.
    Clica("Button32");
    EXPECT_FALSE(janela->ComboTipoRet->isEnabled());
}

TEST_F(Retencao, MonthAndYearAreCheckedInThatOrderAndEveryRowMayBeDeleted) {
    janela->AbreCadAtRetFonte(QString());
    CadastroPagina* p = Pagina();
    Clica("Button29");
    // Month 13 is wrong and the year is 1999; the single specific message shows that checking
    // stops at the month.
    Digita(p, {{"DESCRICAO", "R"}, {"ANO", "1999"}, {"MES", "13"}, {"VALOR", "1"}});
    janela->ComboTipoRet->setCurrentIndex(3);
    Clica("BitBtn23");
    // The month fails first; the year is not looked at.
    EXPECT_EQ(dialogos.messages(), (QStringList{"MÊS INVÁLIDO. Digite valores entre 1 e 12", "Não passou na consistência"}));
    Clica("BitBtn24");

    // Row 2 has no valid decision, which blocks saving it but must not block deleting it.
    Linha(p, 2);
    Clica("Button31");
    ASSERT_TRUE(Aberto(p));
    dialogos.answerYes();
    Clica("BitBtn23");
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD130_CAD_AT_RET"), QStringList{"1"});
}

}  // namespace
