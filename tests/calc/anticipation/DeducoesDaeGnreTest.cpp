// The DAE and GNRE registers of the deduction register window, driven
// through their buttons on a real audit database: what a save writes, what
// the checks refuse before the question, which rows a list holds.

#include "DeducoesTeste.h"

#include "ui/DBGrid.h"

#include <QDate>

using registros::CadastroPagina;

namespace {

// Fixture for the DAE and GNRE tests. The three DAE rows differ in establishment or type, so a
// list that filters by both shows exactly one of them: row 1 for the partial page of establishment
// 1, row 2 for that of establishment 2, row 3 for the total page of establishment 1. No GNRE row
// is inserted, and the empty list test relies on that.
class DaeGnre : public Deducoes {
protected:
    void SetUp() override {
        Deducoes::SetUp();
        // Establishment 1, partial; establishment 2, partial; establishment 1, total.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP, BASE_PARA_REDUCAO) "
            "VALUES (1, 1, 'PARCIAL DO ESTAB 1', 1, 2020, 10, 1, 'S')");
        // BASE_PARA_REDUCAO is left out here and in row 3, so the column default applies; row 1
        // sets it to S so that a later check can see the flag survive.
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) "
            "VALUES (2, 2, 'PARCIAL DO ESTAB 2', 1, 2020, 20, 1)");
        Sql("INSERT INTO AUD101_ANTDAE (CODIGO, CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP) "
            "VALUES (3, 1, 'TOTAL DO ESTAB 1', 1, 2020, 30, 2)");
        // The rows above carry explicit codes, so the generators are moved past them. The next DAE
        // saved gets 11 and the next GNRE gets 41, and the tests find their new rows by these
        // codes.
        Sql("SET GENERATOR GEN_AUD101_ANTDAE TO 10");
        Sql("SET GENERATOR GEN_AUD105_ANTGNRE TO 40");
    }
    // Reads one DAE row back as a single text with its columns joined by a bar. An empty CONTROLE
    // leaves a trailing bar, and a code that does not exist gives an empty list, which is how a
    // deletion is checked.
    QStringList Dae(int codigo) {
        return Linhas(QStringLiteral("SELECT CODESTAB, DESCRICAO, MES, ANO, VALOR, TIPO_ANTECIP, BASE_PARA_REDUCAO, "
                                     "CONTROLE FROM AUD101_ANTDAE WHERE CODIGO = %1")
                          .arg(codigo));
    }
};

// Takes one row through its whole life on the partial page. The steps depend on each other: row 11
// created by the first save is the one altered and finally deleted, while row 1 serves for viewing
// and must survive.
TEST_F(DaeGnre, AddAlterViewAndDeleteAPartialDaeOfTheCurrentEstablishment) {
    janela->AbreCadDaeAntParc(QString());
    CadastroPagina* p = janela->PaginaDaeParc;
    // Row 2 is missing because of its establishment and row 3 because of its type.
    EXPECT_EQ(Grade(p->Grade, {"CODIGO", "DESCRICAO"}), QStringList{"1|PARCIAL DO ESTAB 1"});

    // Add: the defaults, then an amount with thousands point and decimal comma.
    Clica("Button1");
    ASSERT_TRUE(Aberto(p));
    EXPECT_EQ(p->RotuloOperacao->text(), "ADICIONA");
    EXPECT_EQ(p->BotaoOk->text(), "ADICIONA");
    EXPECT_EQ(p->Edit("CODESTAB")->text(), "1");
    EXPECT_FALSE(p->Edit("CODESTAB")->isEnabled());
    EXPECT_EQ(p->Edit("DESCRICAO")->text(), "Dae Acatado para antecipação PARCIAL");
    EXPECT_EQ(p->Edit("TIPO_ANTECIP")->text(), "1");
    EXPECT_FALSE(p->Edit("TIPO_ANTECIP")->isEnabled());
    Digita(p, {{"ANO", "2021"}, {"MES", "3"}, {"VALOR", "1.234,56"}});
    // The answer is prepared before the click, because the question is put and answered while the
    // save button's handler runs.
    dialogos.answerYes();
    Clica("BitBtn2");
    EXPECT_EQ(dialogos.questions(), QStringList{"você está propondo uma ADICIONA. Confirma esta operação?"});
    // The empty base flag is stored as the column's default N.
    EXPECT_EQ(Dae(11), QStringList{"1|Dae Acatado para antecipação PARCIAL|3|2021|1234,56|1|N|"});
    EXPECT_FALSE(Aberto(p));
    // The list was read again after the save, since the new row shows without the page being
    // reopened.
    EXPECT_EQ(Grade(p->Grade, {"CODIGO"}), (QStringList{"1", "11"}));

    // Alter: the panel shows the row; the establishment and type stay.
    Linha(p, 11);
    Clica("Button2");
    EXPECT_EQ(p->RotuloOperacao->text(), "ALTERA DADOS");
    // The amount comes back without the thousands point that was typed: 1.234,56 was stored as
    // 1234.56 and is shown as 1234,56.
    EXPECT_EQ(p->Edit("VALOR")->text(), "1234,56");
    // Month and year are not typed, so they must keep 3 and 2021. The lower case s must reach the
    // table as a capital S.
    Digita(p, {{"DESCRICAO", "DAE 123/2021"}, {"VALOR", "10,5"}, {"BASE_PARA_REDUCAO", "s"}, {"CONTROLE", "77"}});
    dialogos.answerYes();
    Clica("BitBtn2");
    EXPECT_EQ(Dae(11), QStringList{"1|DAE 123/2021|3|2021|10,5|1|S|77"});

    // View: read-only, no save, "Volta".
    Linha(p, 1);
    Clica("Button4");
    EXPECT_EQ(p->RotuloOperacao->text(), "CONSULTA DADOS");
    EXPECT_EQ(p->Edit("DESCRICAO")->text(), "PARCIAL DO ESTAB 1");
    EXPECT_TRUE(p->Edit("DESCRICAO")->isReadOnly());
    // isVisibleTo asks whether the button itself is hidden inside its page. A plain isVisible
    // would also be false when the window is not on the screen, and would prove nothing.
    EXPECT_FALSE(p->BotaoOk->isVisibleTo(p));
    EXPECT_EQ(p->BotaoDesiste->text(), "Volta");
    Clica("BitBtn3");
    EXPECT_FALSE(Aberto(p));

    // Delete the row the panel shows, even when the grid moved meanwhile.
    Linha(p, 11);
    Clica("Button3");
    EXPECT_EQ(p->RotuloOperacao->text(), "EXCLUI DADOS");
    // The grid now stands on row 1 while the panel still holds row 11. A deletion keyed on the
    // grid would remove the fixture row, which the count for code 1 below would reveal.
    Linha(p, 1);
    dialogos.answerYes();
    Clica("BitBtn2");
    EXPECT_TRUE(Dae(11).isEmpty());
    EXPECT_EQ(Dae(1).size(), 1);
    EXPECT_EQ(Grade(p->Grade, {"CODIGO"}), QStringList{"1"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Each case starts from valid values and spoils one field, so the message can come from that field
// alone. A refusal must leave the panel open, put no question and write no row.
TEST_F(DaeGnre, RefusedInputsNameTheirFieldBeforeTheQuestionAndWriteNothing) {
    // The upper limit of the year is the current one, so the expected message is built at run time
    // instead of being written into the table.
    const QString anoAtual = QString::number(QDate::currentDate().year());
    struct Caso {
        const char* campo;
        const char* texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {"MES", "13", "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"MES", "0", "MÊS INVÁLIDO. Digite valores entre 1 e 12"},
        {"MES", "3a", "digite somente valores numéricos no campo MES"},
        {"MES", "", "o campo MES deve ser preenchido"},
        {"ANO", "1999", "o ano deve ser entre 2010 e " + anoAtual},
        {"ANO", "", "o campo ANO deve ser preenchido"},
        {"ANO", "202020", "ANO INVÁLIDO no campo ANO: '202020'"},
        {"VALOR", "abc", "VALOR INVÁLIDO no campo VALOR: 'abc'"},
        // A decimal point is no decimal comma: refused, never read as 123456.
        {"VALOR", "1234.56", "VALOR INVÁLIDO no campo VALOR: '1234.56'"},
        {"VALOR", "", "o campo VALOR deve ser preenchido"},
        {"DESCRICAO", "   ", "o campo DESCRIÇÃO deve ser preenchido"},
        {"BASE_PARA_REDUCAO", "X", "o campo BASE_PARA_REDUCAO aceita somente S (sim) ou N (não)"},
        {"CONTROLE", "1,5", "digite somente valores numéricos no campo CONTROLE"},
    };
    janela->AbreCadDaeAntParc(QString());
    CadastroPagina* p = janela->PaginaDaeParc;
    for (const Caso& c : casos) {
        dialogos.clear();
        // The panel of the previous case is still open, and pressing the button again starts a
        // fresh addition. The case after the blank description needs this: the description is not
        // among the values typed below, so its default has to be put back here.
        Clica("Button1");
        Digita(p, {{"ANO", "2021"}, {"MES", "12"}, {"VALOR", "1,00"}, {"BASE_PARA_REDUCAO", "N"}});
        Digita(p, {{c.campo, c.texto}});
        Clica("BitBtn2");
        // Exactly two messages are expected, first the one that names the field and then the
        // general one. A check that went on to complain about other fields would fail here.
        EXPECT_EQ(dialogos.messages(), (QStringList{c.mensagem, "Não passou na consistência"})) << c.campo << " " << c.texto;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.campo << " " << c.texto;
        EXPECT_TRUE(Aberto(p)) << c.campo << " " << c.texto;
        // The panel keeps what was typed.
        EXPECT_EQ(p->Edit(QLatin1String(c.campo))->text().trimmed(), QString::fromUtf8(c.texto).trimmed()) << c.campo;
    }
    EXPECT_EQ(Conta("AUD101_ANTDAE"), 3);

    // December of the current year passes, and so does a month typed 03.
    dialogos.clear();
    const QByteArray ano = anoAtual.toUtf8();
    // The panel left open by the last refused case is reused without a new click on the add
    // button. CONTROLE is emptied because that case left 1,5 in it, which would be refused again.
    Digita(p, {{"DESCRICAO", "X"}, {"ANO", ano.constData()}, {"MES", "12"}, {"VALOR", "1,00"}, {"CONTROLE", ""}});
    dialogos.answerYes();
    Clica("BitBtn2");
    // Code 11 shows that none of the refused saves drew a number from the generator.
    EXPECT_EQ(Dae(11), QStringList{"1|X|12|" + anoAtual + "|1|1|N|"});
}

// The fixture holds no GNRE, so the list is empty for all three buttons. The message has to come
// instead of a panel, as there is no row to load into it.
TEST_F(DaeGnre, AlterDeleteAndViewOnAnEmptyListOpenNoPanel) {
    janela->AbreCadGnreAntTotal(QString());
    CadastroPagina* p = janela->PaginaGnreTotal;
    ASSERT_TRUE(p->GradeVazia());
    for (const char* botao : {"Button72", "Button73", "Button74"}) {
        dialogos.clear();
        Clica(botao);
        EXPECT_EQ(dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"}) << botao;
        EXPECT_FALSE(Aberto(p)) << botao;
    }
}

// A No at the confirmation closes the panel just as a save does, but the typed amount is dropped.
// Row 1 must still hold 10 and its S flag, not 999,99.
TEST_F(DaeGnre, AnsweringNoHidesThePanelAndWritesNothing) {
    janela->AbreCadDaeAntParc(QString());
    CadastroPagina* p = janela->PaginaDaeParc;
    Linha(p, 1);
    Clica("Button2");
    Digita(p, {{"VALOR", "999,99"}});
    dialogos.answerNo();
    Clica("BitBtn2");
    EXPECT_FALSE(Aberto(p));
    EXPECT_EQ(Dae(1), QStringList{"1|PARCIAL DO ESTAB 1|1|2020|10|1|S|"});
    // The deletion of the row chosen earlier is answered with No as well, so all three fixture
    // rows remain.
    Clica("Button3");
    dialogos.answerNo();
    Clica("BitBtn2");
    EXPECT_EQ(Conta("AUD101_ANTDAE"), 3);
}

// Runs one addition on each of the four pages through a table of member pointers. The order of its
// entries matters: two pages share each table and its generator, so the DAE codes run 11 then 12
// and the GNRE codes 41 then 42.
TEST_F(DaeGnre, EachOfTheFourTwinsWritesItsTableTypeAndDefaultDescription) {
    struct Gemeo {
        void (TFrCadastros3::*abre)(const QString&);
        CadastroPagina* TFrCadastros3::*pagina;
        const char* adiciona;
        const char* salva;
        const char* tabela;
        int chave;
        const char* linha;  // CODESTAB|DESCRICAO|TIPO_ANTECIP
    };
    const Gemeo gemeos[] = {
        {&TFrCadastros3::AbreCadDaeAntParc, &TFrCadastros3::PaginaDaeParc, "Button1", "BitBtn2", "AUD101_ANTDAE", 11,
         "1|Dae Acatado para antecipação PARCIAL|1"},
        {&TFrCadastros3::AbreCadDaeAntTotal, &TFrCadastros3::PaginaDaeTotal, "Button67", "BitBtn47", "AUD101_ANTDAE", 12,
         "1|Dae Acatado para antecipação TOTAL|2"},
        {&TFrCadastros3::AbreCadGnreAntParc, &TFrCadastros3::PaginaGnreParc, "Button5", "BitBtn5", "AUD105_ANTGNRE", 41,
         "1|GNRE a ser abatida da antecipação parcial apurada|1"},
        {&TFrCadastros3::AbreCadGnreAntTotal, &TFrCadastros3::PaginaGnreTotal, "Button71", "BitBtn50", "AUD105_ANTGNRE",
         42, "1|GNRE a ser abatida da antecipação TOTAL apurada|2"},
    };
    for (const Gemeo& g : gemeos) {
        (janela.get()->*g.abre)(QString());
        CadastroPagina* p = janela.get()->*g.pagina;
        Clica(g.adiciona);
        // DESCRICAO is left untouched so that the stored text is the page's own default.
        Digita(p, {{"ANO", "2024"}, {"MES", "5"}, {"VALOR", "2,50"}});
        dialogos.answerYes();
        Clica(g.salva);
        // Table names are plain ASCII and go through QLatin1String, but the expected line has
        // accented letters and has to be decoded as UTF-8.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODESTAB, DESCRICAO, TIPO_ANTECIP FROM %1 WHERE CODIGO = %2")
                             .arg(QLatin1String(g.tabela))
                             .arg(g.chave)),
                  QStringList{QString::fromUtf8(g.linha)})
            << g.tabela << " " << g.chave;
    }
    // The total DAE list holds its own type only.
    janela->AbreCadDaeAntTotal(QString());
    // Rows 1 and 11 are partial and stay out; 3 comes from the fixture and 12 from the loop above.
    EXPECT_EQ(Grade(janela->PaginaDaeTotal->Grade, {"CODIGO"}), (QStringList{"3", "12"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(DaeGnre, AnotherEstablishmentSeesItsOwnRowsAndAddsUnderItsCode) {
    // The establishment is changed before the page is opened, so that both the list and the new
    // row take code 2.
    servico.Estab.CODIGO = QStringLiteral("2");
    janela->AbreCadDaeAntParc(QString());
    CadastroPagina* p = janela->PaginaDaeParc;
    EXPECT_EQ(Grade(p->Grade, {"CODIGO"}), QStringList{"2"});
    Clica("Button1");
    Digita(p, {{"ANO", "2024"}, {"MES", "1"}, {"VALOR", "3"}});
    dialogos.answerYes();
    Clica("BitBtn2");
    // value(0) gives an empty text when the row is missing, so a failed save shows up as a failed
    // comparison and not as an access out of range.
    EXPECT_EQ(Dae(11).value(0).section('|', 0, 0), "2");
    EXPECT_EQ(Grade(p->Grade, {"CODIGO"}), (QStringList{"2", "11"}));
}

TEST_F(DaeGnre, ReturningFromAListShowsTheChoiceAndTheOtherVariantShowsItsRows) {
    janela->AbreCadDaeAntParc(QString());
    EXPECT_EQ(janela->PageControlTab1->ActivePage()->objectName(), "TabSheet1_2");
    Clica("BitBtn1");
    EXPECT_EQ(janela->PageControlTab1->ActivePage()->objectName(), "TabSheet1_1");
    // Going back also releases the list: the grid no longer has a data source while the choice
    // page is showing.
    EXPECT_EQ(janela->PaginaDaeParc->Grade->dataSource(), nullptr);
    Clica("Button66");
    EXPECT_EQ(janela->PageControlTab1->ActivePage()->objectName(), "TabSheet1_3");
    EXPECT_EQ(Grade(janela->PaginaDaeTotal->Grade, {"DESCRICAO"}), QStringList{"TOTAL DO ESTAB 1"});
}

}  // namespace
