// The GNRE register of the audit register window (tab 18): the GNREs of the
// establishment in hand, an inclusion preset with its code and CNPJ, an
// alteration that keeps the row's establishment, "Ver" read-only, the
// deletion guard of linked notes, the checks before a save, the competence
// and revenue-code buttons, and a failed save in the message window.

#include "CadastrosAuditoriaTeste.h"

#include "common/JanelaSobDemanda.h"
#include "common/TFrMensBrevanton2.h"
#include "registers/TFrCadastros2.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

namespace {

// Fixture for the tests below: they start from the same three GNREs with the register already
// open, drive it by button names, and check the boxes, the grid and the table's rows.
class Gnres : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // The CNPJ is kept before it is overwritten, because `servico` still holds the changed
        // value when the test ends and TearDown has to put the old one back.
        cnpjAnterior = servico.Estab.CNPJ;
        servico.Estab.CNPJ = QStringLiteral("12345678000195");
        // The notes go before the GNREs they point at through CODGNRE, so no step leaves a note
        // without its GNRE.
        for (const char* t : {"AUD006_GNRE_NOTA", "AUD005_GNRE", "AUD090_CADRECEITAS_QZ"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // With the generator at 1000 the next key drawn is 1001. The inclusion test looks its row
        // up by that number and the failed-save test occupies it beforehand, while the fixed keys
        // 101 to 103 stay clear of it.
        Sql("SET GENERATOR GEN_AUD005_GNRE TO 1000");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (2175, 'ICMS ANTEC PARCIAL')");
        // Two GNREs of the establishment in hand (1), one of another (2).
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, CNPJ, COD_EM_GNRE, COMPETENCIA, REFERENCIA, DATA, CODRECEITA, "
            "VALOR_PRINC, CONTROLE) VALUES (101, 1, 999, 11, '2015/03', 'REF A', '2015-04-10', 2175, 100.50, 3)");
        // This row must stay out of the grid but still counts in the checks that read the whole
        // table.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, CNPJ, COD_EM_GNRE, COMPETENCIA, VALOR_PRINC) "
            "VALUES (102, 2, 888, 22, '2015/03', 7)");
        // The stored CNPJs 999, 888 and 777 all differ from the one in hand, so an alteration that
        // wrote the preset over the row's own value would be noticed.
        Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, CNPJ, COD_EM_GNRE, COMPETENCIA, DATA, VALOR_PRINC) "
            "VALUES (103, 1, 777, 33, '2016/01', '2016-02-05', 20)");
        p = janela->PaginaGnres;
        // The register is opened last, when the rows and the CNPJ it works with are already in
        // place.
        janela->AbreCadGnres(QString());
    }
    void TearDown() override {
        servico.Estab.CNPJ = cnpjAnterior;
        CadastrosAuditoria::TearDown();
    }
    QString Campo(const char* coluna) const { return p->Edit(QLatin1String(coluna))->text(); }
    // isVisibleTo asks whether the panel would show if the window were shown, so the answer does
    // not depend on the window being on screen.
    bool PainelAberto() const { return p->Painel->isVisibleTo(janela.get()); }
    // The row of a GNRE as its columns' texts joined by '|'.
    QStringList Gnre(int codigo, const char* colunas) {
        // The columns go into the statement as written, so they may hold CASTs. They must not hold
        // a % marker of their own, since the second arg would fill it with the key.
        return Linhas(QStringLiteral("SELECT %1 FROM AUD005_GNRE WHERE CODIGO = %2").arg(QLatin1String(colunas)).arg(codigo));
    }
    // An inclusion with every required box filled.
    void IniciaInclusao() {
        Clica("Button255");
        // Year and month are chosen before Button265 is pressed, because that button builds
        // COMPETENCIA from them: 2015 and 03 give 2015/03. COD_EM_GNRE is not filled here, as it
        // comes preset.
        janela->ComboBoxGnreAno->setCurrentText(QStringLiteral("2015"));
        janela->ComboBoxGnreMes->setCurrentText(QStringLiteral("03"));
        Clica("Button265");
        Digita(p, "DATA", "15/03/2015");
        Digita(p, "VALOR_PRINC", "1.234,56");
    }

    QString cnpjAnterior;
    // Null until SetUp has opened the register. The page belongs to the window, and the fixture
    // only borrows it.
    registros::CadastroPagina* p = nullptr;
};

TEST_F(Gnres, TheListHoldsOnlyTheEstablishmentsGnres) {
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet18_1"));
    // 102 is missing because it belongs to establishment 2. 103 has no revenue code and must still
    // be listed, with an empty description.
    EXPECT_EQ(Grade(janela->DBGrid91, {"CODIGO", "RECEITA_ESTADUAL"}), (QStringList{"101|ICMS ANTEC PARCIAL", "103|"}));
    // The notes page is there, nothing on it usable.
    for (QPushButton* b : {janela->ButtonNotasGnreAdiciona, janela->ButtonNotasGnreAltera,
                           janela->ButtonNotasGnreExclui, janela->ButtonNotasGnreVer}) {
        // Stops the test on a null button, which the next line would dereference.
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }
    // The competence's years: 2010 to next year, the first chosen.
    QComboBox* anos = janela->ComboBoxGnreAno;
    EXPECT_EQ(anos->itemText(0), QStringLiteral("2010"));
    EXPECT_EQ(anos->itemText(anos->count() - 1), QString::number(QDate::currentDate().year() + 1));
    // Both ends count, hence the + 1: if the current year were 2020, the list would run from 2010
    // to 2021 and hold 12 years.
    EXPECT_EQ(anos->count(), QDate::currentDate().year() + 1 - 2010 + 1);
    EXPECT_EQ(janela->ComboBoxGnreMes->count(), 12);
    EXPECT_EQ(janela->ComboBoxGnreMes->itemText(0), QStringLiteral("01"));
}

TEST_F(Gnres, AnInclusionBelongsToTheEstablishmentAndAsksWithItsOwnWords) {
    // "REFERENCIA" is typed first: the competence button leaves it alone.
    Clica("Button255");
    EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("ADICIONA"));
    EXPECT_EQ(p->BotaoOk->text(), QStringLiteral("ADICIONA"));
    EXPECT_EQ(p->BotaoDesiste->text(), QStringLiteral("Desiste"));
    EXPECT_EQ(Campo("COD_EM_GNRE"), QStringLiteral("11"));
    EXPECT_EQ(Campo("CODESTAB"), QStringLiteral("1"));
    EXPECT_EQ(Campo("CNPJ"), QStringLiteral("12345678000195"));
    // The key is empty while the panel is open; the new row gets 1001 when it is saved.
    EXPECT_EQ(p->EditChave->text(), QString());
    EXPECT_EQ(Campo("COMPETENCIA"), QString());
    // The box cannot be typed in, so the user fills it through the year, the month and Button265.
    EXPECT_FALSE(p->Edit(QStringLiteral("COMPETENCIA"))->isEnabled());
    Digita(p, "REFERENCIA", "REF NOVA");
    janela->ComboBoxGnreAno->setCurrentText(QStringLiteral("2015"));
    janela->ComboBoxGnreMes->setCurrentText(QStringLiteral("03"));
    Clica("Button265");
    EXPECT_EQ(Campo("COMPETENCIA"), QStringLiteral("2015/03"));
    EXPECT_EQ(Campo("REFERENCIA"), QStringLiteral("REF NOVA"));
    Digita(p, "DATA", "15/03/2015");
    Digita(p, "VALOR_PRINC", "1.234,56");
    Digita(p, "JUROS", "0,44");
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    dialogos.answerYes();
    Clica("BitBtn167");
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ADICIONA. Confirma esta operação?"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // The amounts are typed with a decimal comma and stored as numbers: 1.234,56 becomes 1234.56
    // and 0,44 becomes 0.44. The casts fix their text form. MULTA was left blank, which is why the
    // expected row ends in a bare '|'.
    EXPECT_EQ(Gnre(1001, "CODESTAB, CNPJ, COD_EM_GNRE, COMPETENCIA, REFERENCIA, DATA, CAST(VALOR_PRINC AS VARCHAR(20)), "
                     "CAST(JUROS AS VARCHAR(20)), MULTA"),
              QStringList{"1|12345678000195|11|2015/03|REF NOVA|15/03/2015|1234.56|0.44|"});
    EXPECT_FALSE(PainelAberto());
    EXPECT_EQ(Grade(janela->DBGrid91, {"CODIGO"}), (QStringList{"101", "103", "1001"}));
}

TEST_F(Gnres, AnAlterationKeepsTheRowsEstablishmentAndCnpjAndShowsItsRevenue) {
    // An inclusion started and given up first: its presets do not stay.
    Clica("Button255");
    Clica("BitBtn168");
    Linha(janela->DBGrid91, 101);
    Clica("Button256");
    EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("ALTERA DADOS"));
    EXPECT_EQ(p->BotaoOk->text(), QStringLiteral("ALTERA"));
    EXPECT_EQ(p->EditChave->text(), QStringLiteral("101"));
    EXPECT_EQ(Campo("CODESTAB"), QStringLiteral("1"));
    // 999 is the row's own CNPJ; the inclusion given up above had put 12345678000195 in this box.
    EXPECT_EQ(Campo("CNPJ"), QStringLiteral("999"));
    EXPECT_EQ(Campo("COMPETENCIA"), QStringLiteral("2015/03"));
    EXPECT_EQ(Campo("DATA"), QStringLiteral("10/04/2015"));
    EXPECT_EQ(Campo("CODRECEITA"), QStringLiteral("2175"));
    EXPECT_EQ(janela->LabelGnreReceita->text(), QStringLiteral("ICMS ANTEC PARCIAL"));
    Digita(p, "REFERENCIA", "REF ALTERADA");
    dialogos.answerYes();
    Clica("BitBtn167");
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ALTERA DADOS. Confirma esta operação?"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Only REFERENCIA was typed, so the other columns must survive the trip through the boxes
    // unchanged, 100.50 included.
    EXPECT_EQ(Gnre(101, "CODESTAB, CNPJ, COD_EM_GNRE, REFERENCIA, CODRECEITA, CAST(VALOR_PRINC AS VARCHAR(20)), CONTROLE"),
              QStringList{"1|999|11|REF ALTERADA|2175|100.50|3"});

    // A GNRE without revenue code opens with an empty description.
    Linha(janela->DBGrid91, 103);
    Clica("Button256");
    EXPECT_EQ(Campo("CODRECEITA"), QString());
    EXPECT_EQ(janela->LabelGnreReceita->text(), QString());
}

TEST_F(Gnres, ViewShowsTheRowReadOnlyAndVoltaHidesIt) {
    Linha(janela->DBGrid91, 101);
    Clica("Button258");
    EXPECT_TRUE(PainelAberto());
    EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("CONSULTA DADOS"));
    EXPECT_FALSE(p->BotaoOk->isVisibleTo(janela.get()));
    EXPECT_EQ(p->BotaoDesiste->text(), QStringLiteral("Volta"));
    for (QLineEdit* e : p->Edits) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(janela->Button263), static_cast<QWidget*>(janela->Button265)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(Campo("REFERENCIA"), QStringLiteral("REF A"));
    // The same button gives up an inclusion and closes a view; only its caption changes.
    Clica("BitBtn168");
    EXPECT_FALSE(PainelAberto());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Gnres, AGnreWithLinkedNotesIsNotDeleted) {
    Sql("INSERT INTO AUD006_GNRE_NOTA (CODIGO, CODGNRE, CODNOTA, VALOR_PRINC) VALUES (1, 101, 5000, 10)");
    // At "Exclui": the panel does not open.
    Linha(janela->DBGrid91, 101);
    Clica("Button257");
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_FALSE(PainelAberto());
    // At the save: a note linked while the panel was open.
    dialogos.clear();
    Linha(janela->DBGrid91, 103);
    Clica("Button257");
    EXPECT_TRUE(PainelAberto());
    EXPECT_EQ(p->RotuloOperacao->text(), QStringLiteral("EXCLUI DADOS"));
    // The panel is already open, so the check made at "Exclui" has passed and only the one made at
    // the save can find this note.
    Sql("INSERT INTO AUD006_GNRE_NOTA (CODIGO, CODGNRE, CODNOTA, VALOR_PRINC) VALUES (2, 103, 5001, 10)");
    dialogos.answerYes();
    Clica("BitBtn167");
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD005_GNRE ORDER BY CODIGO"), (QStringList{"101", "102", "103"}));
    // Without notes it goes.
    Sql("DELETE FROM AUD006_GNRE_NOTA");
    dialogos.clear();
    Linha(janela->DBGrid91, 103);
    Clica("Button257");
    dialogos.answerYes();
    Clica("BitBtn167");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD005_GNRE ORDER BY CODIGO"), (QStringList{"101", "102"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(Gnres, ASaveIsCheckedBeforeAnythingIsAsked) {
    // One wrong entry: the box, the text put in it and the refusal expected.
    struct Caso {
        const char* coluna;
        const char* texto;
        const char* recusa;
    };
    // 31/02/2016 has the right form but is no real day, and 12.50 is refused because the decimal
    // sign is the comma.
    const Caso casos[] = {
        {"COD_EM_GNRE", "", "o campo COD. NA GNRE deve ser preenchido"},
        {"COD_EM_GNRE", "1A", "digite somente valores numéricos no campo COD. NA GNRE"},
        {"COMPETENCIA", "", "o campo COMPETENCIA deve ser preenchido"},
        {"DATA", "", "o campo DATA deve ser preenchido"},
        {"DATA", "31/02/2016", "DATA INVÁLIDA no campo DATA: '31/02/2016' (digite dd/mm/aaaa)"},
        {"VALOR_PRINC", "", "o campo VALOR_PRINC deve ser preenchido"},
        {"VALOR_PRINC", "12.50", "VALOR INVÁLIDO no campo VALOR_PRINC: '12.50'"},
        {"MULTA", "1,2,3", "VALOR INVÁLIDO no campo MULTA: '1,2,3'"},
        {"CONTROLE", "x", "digite somente valores numéricos no campo CONTROLE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.texto);
        dialogos.clear();
        // Every case starts from a complete inclusion and spoils one box, so the refusal can only
        // come from that box.
        IniciaInclusao();
        // setText also writes to a disabled box, which the COMPETENCIA case needs.
        p->Edit(QLatin1String(c.coluna))->setText(QString::fromUtf8(c.texto));
        Clica("BitBtn167");
        EXPECT_EQ(Mensagens(), (QStringList{QString::fromUtf8(c.recusa), "Não passou na consistência"}));
        // No answer was prepared, since a refused save must stop before the confirmation.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(PainelAberto());
        Clica("BitBtn168");
    }
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD005_GNRE ORDER BY CODIGO"), (QStringList{"101", "102", "103"}));
    // The same on an alteration.
    dialogos.clear();
    Linha(janela->DBGrid91, 101);
    Clica("Button256");
    Digita(p, "VALOR_PRINC", "12.50");
    Clica("BitBtn167");
    EXPECT_EQ(Mensagens(), (QStringList{"VALOR INVÁLIDO no campo VALOR_PRINC: '12.50'", "Não passou na consistência"}));
    EXPECT_EQ(Gnre(101, "CAST(VALOR_PRINC AS VARCHAR(20))"), QStringList{"100.50"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// The revenue code comes from the older window's picker, with its
// description beside; a pick given up changes nothing.
TEST_F(Gnres, TheRevenueButtonTakesThePickedCode) {
    Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ICMS ST')");
    TFrCadastros2& escolha = JanelaSobDemanda(FrCadastros2);
    Linha(janela->DBGrid91, 103);
    Clica("Button256");
    // MostraModal is replaced so the picker does not wait for a user: the function acts in the
    // user's place and returns the result. This first one gives up.
    escolha.MostraModal = [&escolha] {
        escolha.reject();
        return escolha.result();
    };
    Clica("Button263");
    EXPECT_EQ(Campo("CODRECEITA"), QString());
    escolha.MostraModal = [&escolha] {
        Linha(escolha.DBGrid80, 1145);
        emit escolha.DBGrid80->doubleClicked(escolha.DBGrid80->currentIndex());
        return escolha.result();
    };
    Clica("Button263");
    EXPECT_EQ(Campo("CODRECEITA"), QStringLiteral("1145"));
    EXPECT_EQ(janela->LabelGnreReceita->text(), QStringLiteral("ICMS ST"));
    dialogos.answerYes();
    Clica("BitBtn167");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Gnre(103, "CODRECEITA"), QStringList{"1145"});
    // `escolha` refers to this window, so it must not be used after this line.
    delete FrCadastros2;
}

// A save the database refuses (the key drawn is taken) is shown in the
// message window with its statement; the panel stays open.
TEST_F(Gnres, AFailedSaveIsShownWithItsStatement) {
    // Takes key 1001 in advance, so the inclusion below draws a key that already exists. It
    // belongs to establishment 2, which lets the last check tell it from the refused row.
    Sql("INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, COD_EM_GNRE) VALUES (1001, 2, 1)");
    QStringList linhas;
    QString mensagem;
    // DefineRelator hands back the reporter it replaces. The new one writes to this test's local
    // variables, so it must not outlive them.
    const auto anterior = TFrMensBrevanton2::DefineRelator(
        [&](const QString& m, const QStringList& l, const QString&) {
            mensagem = m;
            linhas = l;
        });
    IniciaInclusao();
    dialogos.answerYes();
    Clica("BitBtn167");
    // Put back before the ASSERTs, which leave the test at once when they fail and would skip this
    // step.
    TFrMensBrevanton2::DefineRelator(anterior);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA FrCadastros::BitBtn167: "))) << Erros()[0].toStdString();
    EXPECT_EQ(mensagem, Erros()[0]);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.value(0), QStringLiteral("INSERT INTO AUD005_GNRE ( "));
    EXPECT_TRUE(linhas.contains(QStringLiteral("1001,"))) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("'2015/03',"))) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(PainelAberto());
    // Still establishment 2: the refused insert did not replace the row that held the key.
    EXPECT_EQ(Gnre(1001, "CODESTAB"), QStringList{"2"});
}

}  // namespace
