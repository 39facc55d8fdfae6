// A product's taxation over time in the product register window: the row in
// force at a date, the periods the page refuses, the deletion that reopens
// the latest row and the dependency flag of the items' taxation codes.

#include "CadProdTeste.h"
#include "MvaEmpresaTeste.h"

#include <QDate>

namespace {

// Product 10: row 1 from 01/01/2015 to 31/12/2019 (rate 12), row 2 from
// 01/01/2020, open (rate 18). Product 12: rows 3 (2015 to 2019) and 4 (2020
// to 2022), both closed. Product 11 has no row.
class Tributacao : public CadProd {
protected:
    // The base SetUp must run first, because it opens the database, adds products 10 to 14 and
    // builds the window. Rows 1 to 4 therefore reach the database after the window exists, and a
    // test sees them on the page once Abre loads the product. Their keys lie below the 1000 the
    // fixture set on the generators, so a row the window adds gets 1001 and cannot collide.
    void SetUp() override {
        CadProd::SetUp();
        // Each text goes whole into the VALUES list, so it brings its own quotes, and an open end
        // is written as a bare NULL.
        const char* linhas[] = {"1, 10, '2015-01-01', '2019-12-31', 12", "2, 10, '2020-01-01', NULL, 18",
                                "3, 12, '2015-01-01', '2019-12-31', 7", "4, 12, '2020-01-01', '2022-12-31', 7"};
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, "
                               "ALIQUOTA) VALUES (%1)")
                    .arg(QLatin1String(l)));
    }
    // Reads the table and not the grid, so it tells what was really saved. An open end comes out
    // as an empty last column: row 2 reads "2|01/01/2020|".
    QStringList Vigencias(int produto) {
        return Linhas(QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG FROM AUD_11_CADPRODTRIB "
                                     "WHERE CODPRODSERV = %1 ORDER BY DATA_INI_VIG")
                          .arg(produto));
    }
    // Comes before Grava and before the panel's buttons, which work on the current row of the grid
    // this call fills.
    void Abre(int produto) { janela->MostraTributacaoProduto(QString::number(produto), 1); }
    // Opens the panel on a row (0 adds), types the dates and saves, answering
    // Yes.
    void Grava(int linha, const QDate& inicio, const QString& fim) {
        // Zero is free to mean an addition because the keys of the rows start at 1.
        if (linha == 0)
            janela->Button20->click();
        else {
            Posiciona(janela->DBGridTributacao, "CODIGO", QString::number(linha));
            janela->Button21->click();
        }
        // The dates are typed after the button, since opening the panel on a row fills its boxes
        // from that row. The end is a plain text: empty leaves the period open, and an impossible
        // date such as 31/02/2019 can be typed too.
        janela->TribDataIni->setDate(inicio);
        janela->TribEditFim->setText(fim);
        // The answer is queued before the click because the question is asked while the click is
        // running.
        dialogos.answerYes();
        janela->BitBtn15->click();
    }
};

// The items carry COD_PROD_TRIB 0, so the row shown for them comes from the date and not from a
// stored code. Both limits count as inside the period: 31/12/2019 still gives row 1 and 01/01/2020
// already gives row 2, while 31/12/2014 lies before every row and gives an empty text.
TEST_F(Tributacao, TheRowInForceHoldsOnBothLimitsOfItsPeriod) {
    // One route of no travel time: an item's estimated entry is its note's
    // emission.
    Sql(QStringLiteral("INSERT INTO AUD_120_DISTA (CODIGO, ORIG_UF, ORIG_MUNIC, DEST_UF, DEST_MUNIC, COD_ITINERARIO, "
                       "TEMPO_PERCURSO) VALUES (1, 'SP', 'A', 'TO', 'B', 1, 0)"));
    const struct {
        const char* data;
        const char* linha;  // the row in force, empty for none
    } casos[] = {{"2014-12-31", ""},  {"2015-01-01", "1"}, {"2017-07-01", "1"}, {"2019-12-31", "1"},
                 {"2020-01-01", "2"}, {"2031-05-05", "2"}};
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        // The 1 in CODDISTA ties the note to the route above, whose travel time of 0 makes the
        // case's date the one that decides the row.
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, DATAEMISSAO) VALUES (%1, 1, '%2')")
                .arg(n)
                .arg(QLatin1String(c.data)));
        // One number serves as the key of the item and of its note, so item 3 is dated by the
        // third case, 2017-07-01.
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "CODPRODSERV) VALUES (%1, %1, 0, 1, 10)")
                .arg(n));
    }
    // Product 11 has no row at all.
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) "
                       "VALUES (99, 1, 0, 1, 11)"));
    // The sheet is loaded once, after the last insert, and then holds the items of all six cases.
    janela->MostraFichaProduto(QStringLiteral("10"), QString(), 0);
    for (int i = 0; i < n; ++i) {
        // The counter was raised before each insert, so casos[0] is item 1 and casos[5] is item 6.
        Posiciona(janela->DBGridFichaTeste, "CODIGO_ITEM", QString::number(i + 1));
        EXPECT_EQ(Atual(janela->DBGridFichaTeste, "CODIGO_EM_CADPRODTRIB"), QLatin1String(casos[i].linha))
            << casos[i].data;
    }
    janela->MostraFichaProduto(QStringLiteral("11"), QString(), 0);
    // Item 99 hangs on note 1, and its row stays empty because product 11 has no taxation at any
    // date. The list holds nothing else, which also shows that the sheet leaves out the items of
    // product 10.
    EXPECT_EQ(Grade(janela->DBGridFichaTeste, {"CODIGO_ITEM", "CODIGO_EM_CADPRODTRIB"}), QStringList{"99|"});
}

// The cases share one database and run in order. A refusal must leave the rows as they were, or
// the next case would start from other periods. The two accepted cases stand last because they
// change the rows: once row 2 ends on 01/01/2020, emptying the end of row 1 would no longer meet
// an open row 2.
TEST_F(Tributacao, OverlapsInversionsASecondOpenRowAndAMissingStartAreRefused) {
    const struct {
        int produto;
        int linha;  // 0 adds a row
        QDate inicio;
        const char* fim;
        const char* recusa;  // empty: saved
    } casos[] = {
        // Row 2 may not start on the last day of row 1, nor end before it starts.
        {10, 2, QDate(2019, 12, 31), "", "o período sobrepõe a vigência CODIGO 1 (01/01/2015 a 31/12/2019)"},
        {10, 2, QDate(2020, 1, 1), "31/12/2019", "a data final de vigência (31/12/2019) é anterior à data inicial"},
        // Emptying row 1's end would give a second open row.
        {10, 1, QDate(2015, 1, 1), "", "o produto já tem vigência aberta (CODIGO 2)"},
        // Row 1 may not run into row 2.
        {10, 1, QDate(2015, 1, 1), "01/01/2020", "o período sobrepõe a vigência CODIGO 2 (01/01/2020 a aberta)"},
        // A new open period runs on: from 31/12/2022 it meets row 4, from 2014 row 3.
        {12, 0, QDate(2022, 12, 31), "", "o período sobrepõe a vigência CODIGO 4 (01/01/2020 a 31/12/2022)"},
        {12, 0, QDate(2014, 1, 1), "", "o período sobrepõe a vigência CODIGO 3"},
        {12, 3, QDate(1753, 1, 1), "31/12/2019", "Data Inicio Vigência não informada"},
        {12, 3, QDate(2015, 1, 1), "31/02/2019", "DATA INVÁLIDA no campo Data Fim Vigência: '31/02/2019'"},
        // Accepted: a one-day period, and a new open period after the last.
        {10, 2, QDate(2020, 1, 1), "01/01/2020", ""},
        {12, 0, QDate(2023, 1, 1), "", ""},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        // Read before the panel opens, so that after the save a refusal can be compared with the
        // rows as they stood.
        const QStringList antes = Vigencias(c.produto);
        Abre(c.produto);
        Grava(c.linha, c.inicio, QLatin1String(c.fim));
        // The refusals hold accented letters and need decoding as UTF-8, while the typed ends are
        // digits and slashes, for which Latin-1 is enough.
        const QString recusa = QString::fromUtf8(c.recusa);
        if (recusa.isEmpty()) {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
            // Here it is enough that something changed; the exact rows of both products are
            // checked after the loop.
            EXPECT_NE(Vigencias(c.produto), antes);
            // A successful save closes the panel. A refused one leaves it open, as the other
            // branch expects, so that the typed values can be corrected.
            EXPECT_TRUE(janela->PanelTributacao->isHidden());
        } else {
            // An assertion that ends the test, because the next lines read the first element of
            // the list.
            ASSERT_EQ(Erros().size(), 1) << c.recusa;
            // The start of the message is compared, since a case may give it in part: the one from
            // 2014 stops at "CODIGO 3". An open period from 2014 meets rows 3 and 4 alike, and the
            // message names the earlier one.
            EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn15Click: ") + recusa))
                << Erros()[0];
            EXPECT_EQ(Vigencias(c.produto), antes) << c.recusa;
            EXPECT_FALSE(janela->PanelTributacao->isHidden());
        }
    }
    // Row 2 now starts and ends on the same day, the shortest period the page takes. The new row
    // of product 12 has key 1001, the first after 1000, so the two additions refused before it
    // used up no key.
    EXPECT_EQ(Vigencias(10), (QStringList{"1|01/01/2015|31/12/2019", "2|01/01/2020|01/01/2020"}));
    EXPECT_EQ(Vigencias(12), (QStringList{"3|01/01/2015|31/12/2019", "4|01/01/2020|31/12/2022", "1001|01/01/2023|"}));
    // With the open row in place, "&Adiciona" says so and opens nothing.
    dialogos.clear();
    // The panel is hidden by hand so that the last check depends on Button20 alone, whatever the
    // loop left behind.
    janela->PanelTributacao->hide();
    Abre(12);
    // Product 12 could take additions in the loop because both its rows were closed. Row 1001,
    // open since 01/01/2023, is what stops this one, before any panel or question.
    janela->Button20->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"tem vigencia aberta. Não pode cadastrar nova vigência"});
    EXPECT_TRUE(janela->PanelTributacao->isHidden());
}

// With no row in the grid to take the product from, the panel must still know it, and the 11 has
// to come from the page itself. The test then saves twice from the same panel, first with a value
// out of range and then with a good one.
TEST_F(Tributacao, AProductWithoutRowsTakesTheHeadersCodeAndTypedValuesAreChecked) {
    Abre(11);
    janela->Button20->click();
    EXPECT_EQ(janela->TribEditProduto->text(), QStringLiteral("11"));
    janela->TribDataIni->setDate(QDate(2021, 3, 1));
    janela->TribEditRedBc->setText(QStringLiteral("101"));
    dialogos.answerYes();
    janela->BitBtn15->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("VALOR INVÁLIDO no campo Redução B.C.: '101'"))) << Erros()[0];
    // The refused save left the panel open with the start date still in it, so correcting the
    // reduction is enough to go on. The date is not typed again, yet it appears in the saved row.
    janela->TribEditRedBc->setText(QStringLiteral("33,33"));
    janela->TribEditAliquota->setText(QStringLiteral("17"));
    janela->TribEditNcm->setText(QStringLiteral("01012100"));
    dialogos.answerYes();
    janela->BitBtn15->click();
    // The list was not cleared between the two saves, so last() picks the question of the second
    // one.
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("Você está propondo uma INCLUSÃO. Confirma esta operação?"));
    // The reduction is typed and read back with a decimal comma. The key is 1001, so the refused
    // save used up no key, and the empty third column is the open end.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, NCM "
                                    "FROM AUD_11_CADPRODTRIB WHERE CODPRODSERV = 11")),
              QStringList{"1001|01/03/2021||33,33|17|01012100"});
}

// Two rules of deletion are shown in turn. A row that entry items point to through COD_PROD_TRIB
// is kept. When a deletion leaves the product with closed rows and none open, the end of the
// latest one is cleared, so that the product again has a row in force.
TEST_F(Tributacao, DeletingTheOpenRowReopensTheLatestAndARowItemsPointToStays) {
    // An entry item points to row 1.
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) "
                       "VALUES (1, 1, 1, 1, 10)"));
    Abre(10);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("1"));
    janela->Button22->click();
    // Adding, altering and deleting share one panel and one save button. The label tells which of
    // them the save will carry out.
    EXPECT_EQ(janela->LabelOperacaoTrib->text(), QStringLiteral("EXCLUSÃO"));
    dialogos.answerYes();
    janela->BitBtn15->click();
    EXPECT_EQ(dialogos.messages(),
              QStringList{"registro não pode ser excluido: 1 ítens de entradas apontam para esta tributação"});
    // Both rows are still there: the refusal came after the Yes and before anything was removed.
    EXPECT_EQ(Vigencias(10).size(), 2);

    // Row 2 is open and no item points to it: its deletion reopens row 1.
    dialogos.clear();
    Abre(10);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("2"));
    janela->Button22->click();
    dialogos.answerYes();
    janela->BitBtn15->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"SÓ tem tributação com vigência encerrada. Será excluída o fim da "
                                               "vigência do último registro"});
    // Row 1 ended on 31/12/2019 and has lost that end, as the message announced; its start is
    // untouched.
    EXPECT_EQ(Vigencias(10), QStringList{"1|01/01/2015|"});

    // Deleting a closed row of product 12 reopens its latest; then its only
    // row goes and nothing is left to reopen.
    dialogos.clear();
    Abre(12);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("3"));
    janela->Button22->click();
    dialogos.answerYes();
    janela->BitBtn15->click();
    // Row 3 was neither open nor the latest, and still its deletion clears the end of row 4, which
    // was 31/12/2022. What counts is that no open row remains, not which row was deleted.
    EXPECT_EQ(Vigencias(12), QStringList{"4|01/01/2020|"});
    Abre(12);
    // No positioning is needed, since row 4 is the only row left and the grid stands on it.
    janela->Button22->click();
    dialogos.answerYes();
    janela->BitBtn15->click();
    EXPECT_TRUE(Vigencias(12).isEmpty());
    // An empty grid: nothing to alter.
    dialogos.clear();
    // The page is not opened again after the last deletion, so the message also shows that the
    // save had refreshed the grid.
    janela->Button21->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
}

// Code 40 has a sub-item and code 77 has none. Both codes are written before the page is opened,
// so that the grid reads them.
TEST_F(Tributacao, TheMvaBoxShowsTheCodesSubItemAndNothingForAnUnknownCode) {
    Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35.5)"));
    Sql(QStringLiteral("UPDATE AUD_11_CADPRODTRIB SET COD_MVA = 40 WHERE CODIGO = 2"));
    Sql(QStringLiteral("UPDATE AUD_11_CADPRODTRIB SET COD_MVA = 77 WHERE CODIGO = 1"));
    Abre(10);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("2"));
    janela->Button21->click();
    EXPECT_FALSE(janela->PanelTributacao->isHidden());
    EXPECT_EQ(janela->TribMvaDescricao->text(), QStringLiteral("ARROZ"));
    // The stored 35.5 is shown with a decimal comma and two places.
    EXPECT_EQ(janela->TribMvaPercentual->text(), QStringLiteral("35,50"));
    EXPECT_TRUE(janela->TribMvaMemo->toPlainText().contains(QStringLiteral("ARROZ")));
    // Row 1 comes second on purpose: the box still holds ARROZ from row 2, so finding it empty
    // shows that an unknown code clears the former texts. The code 77 itself stays visible in its
    // own box.
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("1"));
    janela->Button22->click();
    EXPECT_EQ(janela->TribEditCodMva->text(), QStringLiteral("77"));
    EXPECT_TRUE(janela->TribMvaDescricao->text().isEmpty());
    EXPECT_TRUE(janela->TribMvaMemo->toPlainText().isEmpty());
}

// A missing start is shown as a blank date mask and is not replaced by some default date. Saving
// it as it stands brings the same refusal as a start of 01/01/1753 in the table of refusals above.
TEST_F(Tributacao, ARowWithoutStartDateOpensAndMustGetOneToBeSaved) {
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (5, 11, NULL)"));
    Abre(11);
    janela->Button21->click();
    ASSERT_FALSE(janela->PanelTributacao->isHidden());
    EXPECT_EQ(janela->TribDataIni->text(), QStringLiteral("  /  /    "));
    dialogos.answerYes();
    janela->BitBtn15->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_EQ(Erros()[0], QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn15Click: Data Inicio Vigência não informada"));
    // The panel is still open on row 5, so typing the date and saving again completes the same
    // alteration.
    janela->TribDataIni->setDate(QDate(2018, 2, 1));
    dialogos.answerYes();
    janela->BitBtn15->click();
    EXPECT_EQ(Vigencias(11), QStringList{"5|01/02/2018|"});
}

// The end typed here must not survive the No: row 2 stays open in the table. The panel closes all
// the same, unlike after a refused save, where it stays open.
TEST_F(Tributacao, ANoClosesThePanelAndChangesNothing) {
    Abre(10);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("2"));
    janela->Button21->click();
    janela->TribEditFim->setText(QStringLiteral("31/12/2024"));
    dialogos.answerNo();
    janela->BitBtn15->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"Você está propondo uma ALTERACÃO. Confirma esta operação?"});
    EXPECT_TRUE(janela->PanelTributacao->isHidden());
    EXPECT_EQ(Vigencias(10), (QStringList{"1|01/01/2015|31/12/2019", "2|01/01/2020|"}));
}

// The trigger puts the flag to 0 when a taxation row is written, as the end of the test shows. A
// save from the page must still leave the flag as it was. The round with 1 shows that the
// trigger's 0 does not remain, and the round with 0 that the save does not simply write 1.
TEST_F(Tributacao, TheItemsTaxationDependencyStaysAsTheSaveFoundIt) {
    for (int estado : {1, 0}) {
        // Dependencia3 inserts the flag's row anew, so the one of the former round goes first.
        Sql(QStringLiteral("DELETE FROM AA_014_DEPEND"));
        Dependencia3(estado);
        Abre(10);
        Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("2"));
        janela->Button21->click();
        // The rate differs in each round, going from 18 to 19 and then to 20, so that each save
        // really changes the row and the check below cannot pass on the former round's value.
        janela->TribEditAliquota->setText(estado ? QStringLiteral("19") : QStringLiteral("20"));
        dialogos.answerYes();
        janela->BitBtn15->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ALIQUOTA FROM AUD_11_CADPRODTRIB WHERE CODIGO = 2")),
                  QStringList{estado ? QStringLiteral("19") : QStringLiteral("20")});
        EXPECT_EQ(Linhas(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 3")),
                  QStringList{QString::number(estado)});
    }
    // The trigger does its part on a write from elsewhere.
    Sql(QStringLiteral("UPDATE AUD_11_CADPRODTRIB SET ALIQUOTA = 1 WHERE CODIGO = 1"));
    // The flag is raised again because the last round left it at 0, and a 0 at the end would then
    // prove nothing. The next update sets the rate from 1 to 2, a real change for the trigger to
    // act on. Without this check the loop above could pass with a trigger that does nothing.
    Sql(QStringLiteral("UPDATE AA_014_DEPEND SET ESTADO = 1 WHERE CODIGO = 3"));
    Sql(QStringLiteral("UPDATE AUD_11_CADPRODTRIB SET ALIQUOTA = 2 WHERE CODIGO = 1"));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO = 3")), QStringList{"0"});
}

// Button30 writes the rate and Button31 the reduction, both into the items marked in the entries
// grid. These are values of the items themselves; the taxation row they point to is not what the
// buttons edit.
TEST_F(Tributacao, SelectedEntryItemsGetTheirOwnRateAndReductionAndTheSheetSaysItChanged) {
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO) VALUES (1, '2023-05-02')"));
    for (int i : {1, 2, 3})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, NUMORDEMITEM, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "CODPRODSERV) VALUES (%1, 1, %1, 2, 1, 10)")
                .arg(i));
    const auto itens = [this] {
        return Linhas(QStringLiteral("SELECT CODIGO, ANT_ALIQ_ITEM, ANT_REDBC_ITEM FROM AUD_ENT001_ITENS ORDER BY CODIGO"));
    };
    // The flag is put back to 0 by the test before each step that checks it, since the window is
    // only seen to set it.
    janela->Alterou = 0;
    janela->MostraFichaProduto(QStringLiteral("10"), QString(), 0);
    // Nothing selected: the message and nothing else.
    janela->Button31->click();
    EXPECT_EQ(dialogos.messages(), QStringList{"selecione uma ou mais linhas abaixo"});
    EXPECT_EQ(janela->Alterou, 0);
    // The reduction's initial text 22,33 goes as 22.33 into the selected items.
    dialogos.clear();
    Marca(janela->DBGridFichaEntradas, "CODIGO", {"1", "3"});
    // Two answers are queued because one click asks twice, first to edit the marked rows and then
    // to alter the items.
    dialogos.answerYes().answerYes();
    janela->Button31->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"edita os registros 1, 3?", "altera os ítens 1, 3?"}));
    // The middle column is the rate, still empty after Button31, and item 2 was not marked and
    // keeps both columns empty.
    EXPECT_EQ(itens(), (QStringList{"1||22,33", "2||", "3||22,33"}));
    EXPECT_EQ(janela->Alterou, 1);
    // No to the second question writes nothing, yet the flag is set.
    janela->Alterou = 0;
    Marca(janela->DBGridFichaEntradas, "CODIGO", {"2"});
    dialogos.answerYes().answerNo();
    janela->Button30->click();
    EXPECT_EQ(itens(), (QStringList{"1||22,33", "2||", "3||22,33"}));
    EXPECT_EQ(janela->Alterou, 1);
    // A rate that is no number stops before any question.
    dialogos.clear();
    janela->EditAliqItem->setText(QStringLiteral("abc"));
    janela->Button30->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(Erros().size(), 1);
    // "Atribui" of the MVA box: not yet for a code, invalid for 0 or nothing.
    dialogos.clear();
    janela->EditMvaItem->setText(QStringLiteral("0"));
    janela->Button42->click();
    janela->EditMvaItem->setText(QStringLiteral("12"));
    janela->Button42->click();
    EXPECT_EQ(dialogos.messages(), (QStringList{"CODIGO DE MVA (0) inválido", "rotina em elaboração"}));
}

// Roteiro tells the company MVA picker what to do at its next opening, a code to choose or 0 for
// Esc, so it is called before each click that opens the picker. The items start with code 5, which
// lets the test tell an untouched code from an emptied one.
TEST_F(Tributacao, TheCompanyMvaPickerGivesTheRowAndTheSelectedItemsTheSubitemsCode) {
    mvaempresateste::Semeia([this](const QString& s) { Sql(s); });
    Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAEMISSAO) VALUES (1, '2023-05-02')"));
    for (int i : {1, 2})
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, NUMORDEMITEM, COD_PROD_TRIB, EMIT_CNPJ_CPF, "
                           "CODPRODSERV, COD_MVA) VALUES (%1, 1, %1, 2, 1, 10, 5)")
                .arg(i));
    // The taxation panel: a pick fills the code and the MVA box; Esc asks to
    // take the code away.
    Abre(10);
    Posiciona(janela->DBGridTributacao, "CODIGO", QStringLiteral("2"));
    janela->Button21->click();
    // A click on a disabled button does nothing in Qt, so the checks below would fail without
    // showing the cause.
    ASSERT_TRUE(janela->Button25->isEnabled());
    mvaempresateste::Roteiro(21);
    janela->Button25->click();
    EXPECT_EQ(janela->TribEditCodMva->text(), QStringLiteral("21"));
    EXPECT_EQ(janela->TribMvaPercentual->text(), QStringLiteral("120,00"));
    mvaempresateste::Roteiro(0);
    dialogos.clear();
    dialogos.answerYes();
    // Code 21 is in the box when the picker is left with Esc, and the Yes to the question empties
    // both the code and the description.
    janela->Button25->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"Retira codigo MVA desta tributação?"});
    EXPECT_EQ(janela->TribEditCodMva->text(), QString());
    EXPECT_EQ(janela->TribMvaDescricao->text(), QString());
    janela->BitBtn16->click();

    // The entries sheet: "<<<" fills the code box, "ATRIBUI direto" writes
    // the chosen code into the selected items; Esc writes nothing.
    janela->MostraFichaProduto(QStringLiteral("10"), QString(), 0);
    mvaempresateste::Roteiro(20);
    janela->Button41->click();
    EXPECT_EQ(janela->EditMvaItem->text(), QStringLiteral("20"));
    dialogos.clear();
    Marca(janela->DBGridFichaEntradas, "CODIGO", {"2"});
    mvaempresateste::Roteiro(20);
    dialogos.answerYes().answerYes();
    janela->Button32->click();
    EXPECT_EQ(dialogos.questions(), (QStringList{"Atribui o codigo mva 20 aos ítens de entradas abaixo selecionados?",
                                                 "altera os ítens 2?"}));
    dialogos.clear();
    Marca(janela->DBGridFichaEntradas, "CODIGO", {"1"});
    mvaempresateste::Roteiro(0);
    janela->Button32->click();
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // Item 2 went from 5 to 20. Item 1 keeps its 5, since Esc here leaves the items alone and does
    // not offer to remove the code as the taxation panel does.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, COD_MVA FROM AUD_ENT001_ITENS ORDER BY CODIGO")),
              (QStringList{"1|5", "2|20"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // FrCadastros is not a member of the fixture and TearDown does not free it, so the test does,
    // while the database is still open.
    delete FrCadastros;
}

}  // namespace
