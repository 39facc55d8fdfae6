// Standard intimations: an intimation saved as a standard and a standard
// used for a new intimation, each copy written whole or not at all, and the
// address a standard cannot keep refused before anything is written.

#include "IntimacaoJanela.h"

namespace {

class PadroesIntimacao : public IntimacaoJanela {
protected:
    void SetUp() override {
        IntimacaoJanela::SetUp();
        // Intimation 3 with every header column set and two items: position
        // 1 is document 8 (control 5), position 2 document 2.
        Intimacao(3,
                  "DESCRICAO, PERIODO, PRAZO_QUANT, PRAZO_UNIDADE, NOME, CNPJ, INSCRICAO, ENDERECO, MUNICIPIO, UF, "
                  "PREPOSTONOME1, PREPOSTOMATRI1, PREPOSTONOME2, PREPOSTOMATRI2, DATA, HORA, CONTROLE",
                  "'LIVROS 2019', ' de 01/01/2019 a 31/12/2019', '48', 'horas', 'D''ÁVILA LTDA', '11222333000181', "
                  "'161501112', 'RUA A, 1', 'SOUSA', 'PB', 'MARIA', '2', 'JOSÉ', '7', '2021-03-05', '14:30:00', 9");
        // The two orders are opposite on purpose of the checks: by position the documents are 8, 2
        // and by document code 2, 8. Each list read later therefore shows which order was used.
        Item(10, 3, "2", "2");
        Item(11, 3, "8", "1", "'de 2019'", "5");
    }
    // The same columns are read from the intimation and from the standard, so one expected row
    // serves both tables. Names here and values in Cabecalho() must stay in the same order.
    static constexpr const char* kCabecalho =
        "DESCRICAO PERIODO PRAZO_QUANT PRAZO_UNIDADE NOME CNPJ INSCRICAO ENDERECO MUNICIPIO UF PREPOSTONOME1 "
        "PREPOSTOMATRI1 PREPOSTONOME2 PREPOSTOMATRI2 DATA HORA CONTROLE";
    // The date is stored as 2021-03-05 and read back as 05/03/2021. The apostrophe in the name and
    // the leading space of the period must survive the copy unchanged.
    static QString Cabecalho() {
        return "LIVROS 2019| de 01/01/2019 a 31/12/2019|48|horas|D'ÁVILA LTDA|11222333000181|161501112|RUA A, 1|SOUSA|"
               "PB|MARIA|2|JOSÉ|7|05/03/2021|14:30:00|9";
    }
    // Intimation 4 is the one created from a standard once the generator has been set to 3.
    // Ordering by key lists the items in the order they were written.
    QStringList Itens4() {
        return Linhas("SELECT * FROM AA_INTIMA_CAD11_ITENS WHERE CODIGO_INTIMA = 4 ORDER BY CODIGO",
                      "CODIGO CODIGO_DOCLIVRO COMPLEMENTO ORDEM CONTROLE");
    }
    void SalvaPadrao() {
        AbreItens(3);
        // Prepared before the click, because the handler asks its question while it runs.
        dialogs.answerYes();
        w->Button22Click();
    }
};

TEST_F(PadroesIntimacao, AnIntimationSavedAsAStandardKeepsItsHeaderAndItsItemsWithoutPosition) {
    // With the generators set to 40 and 70, the standard gets key 41 and its items 71 and 72, so
    // the expected rows can be written out in full.
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD14_PCAD TO 40");
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD15_PITENS TO 70");
    // The list page only explains where the standard is saved from.
    w->MostraIntimacoes(QString());
    w->Button21Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"entre nos ítens desta intimação para salvá-la como padrão"});
    EXPECT_EQ(Conta("AA_INTIMA_CAD14_PCAD"), 0);

    SalvaPadrao();
    EXPECT_EQ(dialogs.questions(), QStringList{"Salva para uso em outra intimação?"});
    EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD14_PCAD", QStringLiteral("CODIGO ") + kCabecalho),
              QStringList{"41|" + Cabecalho()});
    // Keys in the order the page shows the items (by position).
    EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD15_PITENS ORDER BY CODIGO",
                     "CODIGO CODIGO_INTIMA CODIGO_DOCLIVRO COMPLEMENTO CONTROLE"),
              (QStringList{"71|41|8|de 2019|5", "72|41|2||"}));
    // Nothing reloaded: the page and its grid stay.
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_2);

    // The standards page; the standard lists its items by document code.
    dialogs.clear();
    w->BitBtn2Click();
    w->Button23Click();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet1_4_1);
    EXPECT_EQ(Lista(w->DBGrid4, "CODIGO"), QStringList{"41"});
    w->DBGrid4DblClick();
    EXPECT_EQ(w->PageControl3->ActivePage(), w->TabSheet1_4_2);
    // The reverse of the order in which the items were saved, so the page sorts by document code
    // and not by key.
    EXPECT_EQ(Lista(w->DBGrid5, "CODIGO_DOCLIVRO"), (QStringList{"2", "8"}));
    EXPECT_EQ(Lista(w->DBGrid5, "ITEM"), (QStringList{"Registro de Saídas de Mercadorias", "Livro Diário"}));
    w->BitBtn11Click();
    // Each step back must also detach the grid of the page being left, first the items and then
    // the standards.
    EXPECT_EQ(w->DBGrid5->dataSource(), nullptr);
    w->BitBtn10Click();
    EXPECT_EQ(w->DBGrid4->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_1);

    // Declined: nothing.
    AbreItens(3);
    dialogs.answerNo();
    w->Button22Click();
    EXPECT_EQ(Conta("AA_INTIMA_CAD14_PCAD"), 1);
    EXPECT_EQ(Conta("AA_INTIMA_CAD15_PITENS"), 2);
}

TEST_F(PadroesIntimacao, AStandardUsedMakesTheLastIntimationWithItsValuesAndItemsWithoutPosition) {
    // 3 and 11 are the highest keys the fixture uses, so the new intimation becomes 4 and its
    // items 12 and 13.
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD10_CAD TO 3");
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD11_ITENS TO 11");
    SalvaPadrao();
    // Read back instead of written as a number, since this test doesn't set the generator of the
    // standards.
    const QString padrao = Valor("SELECT CODIGO FROM AA_INTIMA_CAD14_PCAD", "CODIGO");
    w->BitBtn2Click();
    w->Button23Click();
    VaiPara(w->DBGrid4, "CODIGO", padrao);
    w->DBGrid4DblClick();
    dialogs.clear();
    dialogs.answerYes();
    w->Button24Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"Salva para uso em outra intimação?"});
    EXPECT_EQ(Linhas("SELECT * FROM AA_INTIMA_CAD10_CAD WHERE CODIGO = 4", kCabecalho), QStringList{Cabecalho()});
    // Items by document code, no position, the control kept.
    EXPECT_EQ(Itens4(), (QStringList{"12|2|||", "13|8|de 2019||5"}));
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_1);
    EXPECT_EQ(Lista(w->DBGrid1, "CODIGO"), (QStringList{"3", "4"}));
    for (ui::DBGrid* g : {w->DBGrid2, w->DBGrid4, w->DBGrid5}) EXPECT_EQ(g->dataSource(), nullptr);
    // The same count is expected at the end, after a declined use, so neither way out may leave an
    // extra pool entry occupied.
    EXPECT_EQ(dm->pool().Ocupados(), 1);

    // The new intimation is its own: deleting its items and itself leaves
    // the standard as it was.
    Sql("DELETE FROM AA_INTIMA_CAD11_ITENS WHERE CODIGO_INTIMA = 4");
    VaiPara(w->DBGrid1, "CODIGO", "4");
    w->Button4Click();
    dialogs.answerYes();
    w->BitBtn3Click();
    // The one left is intimation 3, from which the standard was made.
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 1);
    EXPECT_EQ(Conta("AA_INTIMA_CAD14_PCAD"), 1);
    EXPECT_EQ(Conta("AA_INTIMA_CAD15_PITENS"), 2);

    // Declining writes nothing and still goes back to the list.
    w->Button23Click();
    // No row is chosen first, because there is only one standard in the list.
    w->DBGrid4DblClick();
    dialogs.answerNo();
    w->Button24Click();
    EXPECT_EQ(Conta("AA_INTIMA_CAD10_CAD"), 1);
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_1);
    EXPECT_EQ(dm->pool().Ocupados(), 1);
}

TEST_F(PadroesIntimacao, AnAddressLongerThanTheStandardsIsRefusedBeforeAnythingIsWritten) {
    // One character more than the standard's address holds; the other side of the limit is checked
    // at the end.
    const QString longo = QString(101, QLatin1Char('R'));
    Sql("UPDATE AA_INTIMA_CAD10_CAD SET ENDERECO = '" + longo + "' WHERE CODIGO = 3");
    // A Firebird generator is not set back by a rollback. An unchanged value therefore shows that
    // no key was even drawn, which the empty tables alone could not prove.
    const int chaves = Generator("AA_INTIMA_CAD14_PCAD");
    AbreItens(3);
    // No answer is prepared here: the refusal must come before the question.
    w->Button22Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{"o endereço desta intimação tem 101 caracteres e a intimação padrão guarda até 100: " + longo});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_CAD14_PCAD"), 0);
    EXPECT_EQ(Conta("AA_INTIMA_CAD15_PITENS"), 0);
    EXPECT_EQ(Generator("AA_INTIMA_CAD14_PCAD"), chaves);

    // One hundred characters fit.
    Sql("UPDATE AA_INTIMA_CAD10_CAD SET ENDERECO = '" + longo.left(100) + "' WHERE CODIGO = 3");
    dialogs.clear();
    SalvaPadrao();
    EXPECT_EQ(Valor("SELECT ENDERECO FROM AA_INTIMA_CAD14_PCAD", "ENDERECO"), longo.left(100));
}

// By the time the second item is refused, the header and the first item have already been
// inserted. Unchanged counts in both tables therefore mean that the whole copy was undone, not
// just the failing row.
TEST_F(PadroesIntimacao, ARefusedSecondItemLeavesNoStandardAndNoIntimation) {
    struct Caso {
        const char* nome;
        const char* tabela;  // where the second item is refused
        const char* documento;  // the second item written: by position when
                                // saving, by document code when using
        const char* handler;
        const char* cabecalho;
    } const casos[] = {
        {"salva", "AA_INTIMA_CAD15_PITENS", "2", "Button22Click", "AA_INTIMA_CAD14_PCAD"},
        {"usa", "AA_INTIMA_CAD11_ITENS", "8", "Button24Click", "AA_INTIMA_CAD10_CAD"},
    };
    // A standard to use, saved before any refusal.
    SalvaPadrao();
    w->BitBtn2Click();
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        relatos.clear();
        // Counted for each case, because neither table starts empty: the standard saved above and
        // intimation 3 are already there.
        const int cabecalhos = Conta(c.cabecalho);
        const int itens = Conta(c.tabela);
        // The trigger looks for the document that is written second. Saving writes 8 and then 2,
        // so it refuses 2; using writes 2 and then 8, so it refuses 8. Refusing the other one
        // would stop the copy at its first item and leave the partial case untested.
        Sql(QStringLiteral("CREATE TRIGGER T_FALHA_%1 FOR %2 BEFORE INSERT AS BEGIN IF (NEW.CODIGO_DOCLIVRO = %3) "
                           "THEN EXCEPTION E_FALHA_TESTE; END")
                .arg(QLatin1String(c.nome), QLatin1String(c.tabela), QLatin1String(c.documento)));
        QString erro;
        if (QLatin1String(c.nome) == QLatin1String("salva")) {
            AbreItens(3);
            dialogs.answerYes();
            // The handler lets the exception out after reporting it, so the test catches it here
            // and compares both the text thrown and the text reported.
            erro = TextoDaExcecao([&] { w->Button22Click(); });
        } else {
            w->Button23Click();
            w->DBGrid4DblClick();
            dialogs.answerYes();
            erro = TextoDaExcecao([&] { w->Button24Click(); });
        }
        // The message counts items from one in writing order and names the document, so the row at
        // fault can be found.
        const QString prefixo = QStringLiteral("ERRO ROTINA TFrAaIntima::%1 - ÍTENS ítem 2 (documento %2): ")
                                    .arg(QLatin1String(c.handler), QLatin1String(c.documento));
        EXPECT_TRUE(erro.startsWith(prefixo)) << erro.toStdString();
        EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
        ASSERT_FALSE(relatos.isEmpty());
        EXPECT_TRUE(relatos.last().startsWith(QStringLiteral("ERRO TFrAaIntima::%1 - ÍTENS \n").arg(QLatin1String(c.handler))))
            << relatos.last().toStdString();
        EXPECT_EQ(Conta(c.cabecalho), cabecalhos);
        EXPECT_EQ(Conta(c.tabela), itens);
        Sql(QStringLiteral("DROP TRIGGER T_FALHA_%1").arg(QLatin1String(c.nome)));
        // Goes back to the list, the page from which the next case opens the standards.
        w->MostraIntimacoes(QString());
    }
}

}  // namespace
