// The product register window's list, edit panel, filter, order and
// pickers, driven through its handlers on a real audit database.

#include "CadProdTeste.h"


#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

namespace {

// Linhas gives each row as one text with '|' between the fields and nothing for a null, so the
// expected strings depend on this column order. Eleven columns make ten bars; a column added here
// shifts every expectation built on kProduto.
const QString kProduto = QStringLiteral(
    "SELECT CODIGO, DESCRICAO, UNIDADE, COD_CATEGORIA, COD_MVA, ALIQUOTA, NCM, COD_SUBGRUPO, RED_BC, ESTOQUE, "
    "TX_CONV_UNID FROM AUD_11_CADPROD WHERE CODIGO = %1");
// Nine columns, with ALIQUOTA after RED_BC and before COD_MVA, unlike in kProduto: the same values
// stand at other positions in the two expected strings. The order by the row's own key keeps the
// result stable when a product has several periods.
const QString kTributacoes = QStringLiteral(
    "SELECT CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO "
    "FROM AUD_11_CADPRODTRIB WHERE CODPRODSERV = %1 ORDER BY CODIGO");

// Adds shortcuts to the CadProd fixture, whose window (janela) and recorded dialogs (dialogos) the
// tests share. A dialog's answer has to be prepared before the click that asks for it, because the
// question comes up inside that click.
class Produtos : public CadProd {
protected:
    // Tests that work directly on DBGrid1 call this first, so that the grid has rows to stand on.
    // Tests of the Seleciona entries alone leave it out, since the entry does the showing.
    void Lista() { janela->MostraProdutos(QString()); }
    // setText sends no key events, so the digit and S/N checks made on typing are passed by and
    // the text reaches the save as given. The texts are decoded as UTF-8 because some hold
    // accented letters.
    void Preenche(std::initializer_list<std::pair<QLineEdit*, const char*>> caixas) {
        for (const auto& c : caixas) c.first->setText(QString::fromUtf8(c.second));
    }
    // The rows come in the grid's current order, so a test that only cares about the set of
    // products has to sort them first.
    QStringList Descricoes() { return Grade(janela->DBGrid1, {"DESCRICAO"}); }
};

TEST_F(Produtos, ANewProductIsWrittenWithItsFirstOpenTaxationRow) {
    Lista();
    janela->BitBtn2->click();
    ASSERT_FALSE(janela->PanelProduto->isHidden());
    EXPECT_EQ(janela->LabelOperacaoProduto->text(), QStringLiteral("INCLUSÃO"));
    // The apostrophe in the description would end an SQL string literal early if the value were
    // put into the statement unescaped. The two rates use the decimal comma that the boxes expect.
    Preenche({{janela->EditDescricao, "CAFÉ D'OURO"},
              {janela->EditUnidade, "PCT"},
              {janela->EditCategoria, "3"},
              {janela->EditNcm, "09012100"},
              {janela->EditSubgrupo, "7"},
              {janela->EditRedBc, "41,67"},
              {janela->Edit17, "N"},
              {janela->EditTxConv, "1,5"}});
    // An inclusion is saved without a prepared answer, unlike the alterations and deletions
    // further down.
    janela->BitBtn25->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_TRUE(janela->PanelProduto->isHidden());
    // The first key after the fixture's generators: 1001; the NCM keeps its
    // leading zero; the rate and the conversion rate by hand: 41.67 and 1.5.
    EXPECT_EQ(Linhas(kProduto.arg(1001)), QStringList{"1001|CAFÉ D'OURO|PCT|3|||09012100|7|41,67|N|1,5"});
    // The taxation row takes its values from the same boxes: 41,67 is the base reduction, then
    // come an empty rate and MVA, category 3, the NCM and subgroup 7. It starts on 01/01/1900 and
    // its empty end date makes it the open period.
    EXPECT_EQ(Linhas(kTributacoes.arg(1001)), QStringList{"1001|01/01/1900||41,67|||3|09012100|7"});
    // The list shows it, and stands on the row it stood on.
    EXPECT_TRUE(Descricoes().contains(QStringLiteral("CAFÉ D'OURO")));
}

TEST_F(Produtos, ANewProductWithEveryBoxEmptyHasNullsAndStillItsTaxationRow) {
    Lista();
    janela->BitBtn2->click();
    janela->BitBtn25->click();
    // Ten bars with nothing between them: an empty number box must not be turned into 0, which
    // would show up here as a value.
    EXPECT_EQ(Linhas(kProduto.arg(1001)), QStringList{"1001||||||||||"});
    // The start date is the one field besides the product code that is filled without any input.
    EXPECT_EQ(Linhas(kTributacoes.arg(1001)), QStringList{"1001|01/01/1900|||||||"});
}

TEST_F(Produtos, AProductWhoseTaxationRowFailsIsNotWrittenAtAll) {
    // Without the key procedure of the taxation rows the second insert fails.
    Sql(QStringLiteral("DROP PROCEDURE PROC_GEN_AUD_11_CADPRODTRIB"));
    Lista();
    janela->BitBtn2->click();
    janela->EditDescricao->setText(QStringLiteral("SEM TRIBUTACAO"));
    janela->BitBtn25->click();
    // Exactly one error is required before its text is read; ASSERT stops the test here, as
    // Erros()[0] on an empty list would be out of range.
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrCadProd::BitBtn25Click\n"))) << Erros()[0];
    // The fixture holds five products. The product's insert comes before the failing one, so a
    // count of six would mean that the two are no longer undone together.
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 5);
    EXPECT_TRUE(Linhas(QStringLiteral("SELECT CODIGO FROM AUD_11_CADPROD WHERE DESCRICAO = 'SEM TRIBUTACAO'")).isEmpty());
    // After a failed save the panel stays open with the typed text, so the user can try again
    // without entering it anew.
    EXPECT_FALSE(janela->PanelProduto->isHidden());
    EXPECT_EQ(janela->EditDescricao->text(), QStringLiteral("SEM TRIBUTACAO"));
}

TEST_F(Produtos, BadTypedValuesAreNamedAndNothingIsWritten) {
    const struct {
        // A pointer to member lets the table name a box without a window; it is bound to the
        // current test's window inside the loop.
        QLineEdit* TFrCadProd::*caixa;
        const char* texto;
        const char* campo;
    } casos[] = {
        {&TFrCadProd::EditRedBc, "abc", "Redução B.C."},
        {&TFrCadProd::EditRedBc, "1.5", "Redução B.C."},       // a point is no decimal comma
        {&TFrCadProd::EditRedBc, "100,01", "Redução B.C."},    // above 100
        {&TFrCadProd::EditRedBc, "-1", "Redução B.C."},
        {&TFrCadProd::EditTxConv, "-0,5", "Taxa de Conversão de Unidades"},
        {&TFrCadProd::EditTxConv, "1,2,3", "Taxa de Conversão de Unidades"},
    };
    Lista();
    for (const auto& c : casos) {
        // The recorded dialogs pile up over the cases, and the check for exactly one error holds
        // only if each case starts from an empty record.
        dialogos.clear();
        // The panel is still open from the refused case before. Each case needs a fresh form: a -1
        // left over in EditRedBc could otherwise be the value refused when EditTxConv is the box
        // under test.
        janela->BitBtn2->click();
        janela->EditDescricao->setText(QStringLiteral("NOVO"));
        (janela.get()->*c.caixa)->setText(QLatin1String(c.texto));
        janela->BitBtn25->click();
        ASSERT_EQ(Erros().size(), 1) << c.texto;
        EXPECT_TRUE(Erros()[0].contains(QStringLiteral("VALOR INVÁLIDO no campo ") + QString::fromUtf8(c.campo)))
            << Erros()[0];
        // The message also quotes the text as typed, not a converted number.
        EXPECT_TRUE(Erros()[0].contains(QLatin1String(c.texto))) << Erros()[0];
        EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 5) << c.texto;
        // The fixture has no taxation rows, so zero means that the refusal left none behind.
        EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPRODTRIB")), 0) << c.texto;
        EXPECT_FALSE(janela->PanelProduto->isHidden());
    }
    // The bounds themselves are taken.
    janela->BitBtn2->click();
    // 100 is the upper bound of the reduction, where 100,01 was refused; the 0 below is the lower
    // bound of the conversion rate, where -0,5 was refused.
    janela->EditRedBc->setText(QStringLiteral("100"));
    janela->EditTxConv->setText(QStringLiteral("0"));
    janela->BitBtn25->click();
    // The product still gets key 1001 after six refused attempts, so a bad value has to be found
    // before a key is drawn.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT RED_BC, TX_CONV_UNID FROM AUD_11_CADPROD WHERE CODIGO = 1001")),
              QStringList{"100|0"});
}

TEST_F(Produtos, DigitBoxesTakeDigitsOnlyAlsoFromThePasteAndTheStockFlagOnlySOrN) {
    Lista();
    janela->BitBtn2->click();
    QLineEdit* categoria = janela->EditCategoria;
    categoria->setFocus();
    // Key events are used here instead of setText because the check under test sits in the key
    // handling.
    QTest::keyClicks(categoria, QStringLiteral("12"));
    QTest::keyClick(categoria, Qt::Key_X);
    EXPECT_EQ(categoria->text(), QStringLiteral("12"));
    EXPECT_EQ(Erros(), QStringList{"digite apenas números"});
    // A paste with one bad character is refused as a whole: "3a" must not leave the 3 behind, so
    // the box stays at 12.
    QApplication::clipboard()->setText(QStringLiteral("3a"));
    QTest::keyClick(categoria, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(categoria->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("34"));
    // The cursor stands after the 12, so an accepted 34 is inserted there and gives 1234.
    QTest::keyClick(categoria, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(categoria->text(), QStringLiteral("1234"));

    // Drops the messages of the category box, so the next check sees the stock flag's message
    // alone.
    dialogos.clear();
    QTest::keyClick(janela->Edit17, Qt::Key_X);
    EXPECT_EQ(janela->Edit17->text(), QString());
    EXPECT_EQ(Erros(), QStringList{"digite apenas \"S\" ou \"N\""});
    // A small s is accepted and turned into the capital letter.
    QTest::keyClicks(janela->Edit17, QStringLiteral("s"));
    EXPECT_EQ(janela->Edit17->text(), QStringLiteral("S"));
}

TEST_F(Produtos, AnAlterationWritesTheBoxesButNeverTheCategoryNorTheTaxationRows) {
    // Category, rate and MVA get values of their own, so that a save which loses or overwrites one
    // of them shows in the expected row.
    Sql(QStringLiteral("UPDATE AUD_11_CADPROD SET COD_CATEGORIA = 4, ALIQUOTA = 17.5, COD_MVA = 40 WHERE CODIGO = 11"));
    // The period's rate of 12 differs from the product's 17.5; if the alteration copied the
    // product's values into the taxation row, the last check would show 17,5.
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, ALIQUOTA) "
                       "VALUES (1, 11, '2020-01-01', 12)"));
    Lista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("11"));
    janela->BitBtn4->click();
    EXPECT_EQ(janela->LabelOperacaoProduto->text(), QStringLiteral("ALTERAÇÃO"));
    // The stored 17.5 is shown with a decimal comma, the form in which the save reads it back.
    EXPECT_EQ(janela->EditAliquota->text(), QStringLiteral("17,5"));
    janela->EditDescricao->setText(QStringLiteral("FEIJAO CARIOCA"));
    janela->EditCategoria->setText(QStringLiteral("9"));
    janela->EditRedBc->setText(QStringLiteral("10"));
    // No writes nothing; Yes writes.
    dialogos.answerNo();
    janela->BitBtn25->click();
    // None of the three typed values arrived: the description is still FEIJAO PRETO, the category
    // 4 and the reduction empty.
    EXPECT_EQ(Linhas(kProduto.arg(11)), QStringList{"11|FEIJAO PRETO|KG|4|40|17,5|07133319||||"});
    EXPECT_TRUE(janela->PanelProduto->isHidden());
    // Reopening loads the boxes from the row again. The 10 typed into EditRedBc before the No is
    // not typed a second time, and the row expected after the Yes has an empty reduction.
    janela->BitBtn4->click();
    janela->EditDescricao->setText(QStringLiteral("FEIJAO CARIOCA"));
    janela->EditCategoria->setText(QStringLiteral("9"));
    dialogos.answerYes();
    janela->BitBtn25->click();
    EXPECT_EQ(dialogos.questions().last(), QStringLiteral("altera o registro?"));
    // The new description is written, but category 4 stays although 9 was typed: an alteration
    // leaves that box out.
    EXPECT_EQ(Linhas(kProduto.arg(11)), QStringList{"11|FEIJAO CARIOCA|KG|4|40|17,5|07133319||||"});
    EXPECT_EQ(Linhas(kTributacoes.arg(11)), QStringList{"11|01/01/2020|||12||||"});
    // The list stands on the altered product.
    EXPECT_EQ(Atual(janela->DBGrid1, "CODIGO"), QStringLiteral("11"));
}

TEST_F(Produtos, ADeletionIsRefusedWhileItemsUseTheProductOtherwiseTakesItsTaxationAndLinksAlong) {
    // Product 11: two entry items and one output item. Product 12: two
    // taxation rows and a link, no item. Product 13: another link that stays.
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) "
                       "VALUES (1, 1, 0, 1, 11)"));
    Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) "
                       "VALUES (2, 1, 0, 1, 11)"));
    Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV) VALUES (1, 1, 0, 11)"));
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG) "
                       "VALUES (1, 12, '2015-01-01', '2019-12-31')"));
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (2, 12, '2020-01-01')"));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (1, 12, 111, 'A')"));
    Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (2, 13, 111, 'B')"));
    Lista();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("11"));
    janela->BitBtn3->click();
    EXPECT_EQ(janela->LabelOperacaoProduto->text(), QStringLiteral("EXCLUSÃO"));
    // No answer is prepared, since the use by items is found before any question is asked.
    janela->BitBtn25->click();
    ASSERT_EQ(Erros().size(), 1);
    // Each table that uses the product adds its own count and name, joined by a comma: two entry
    // rows and one output row for product 11.
    EXPECT_TRUE(Erros()[0].endsWith(QStringLiteral("PRODUTO 11 não pode ser excluído: usado por 2 ítens de entradas "
                                                   "(AUD_ENT001_ITENS), 1 ítens de saídas (AUD_SAI001_ITENS)")))
        << Erros()[0];
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 5);

    // Answering No to the question deletes nothing.
    dialogos.clear();
    // Ends the refused deletion before another row is chosen.
    janela->BitBtn26->click();
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("12"));
    janela->BitBtn3->click();
    dialogos.answerNo();
    janela->BitBtn25->click();
    EXPECT_EQ(dialogos.questions(), QStringList{"quer realmente excluir este item (CODIGO 12)?"});
    // Both periods of product 12 are still there, so the dependent rows are not touched before the
    // answer.
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPRODTRIB")), 2);

    // The list is by description: ARROZ PARBOILIZADO (12) first, then ARROZ
    // TIPO 1.
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("12"));
    janela->BitBtn3->click();
    dialogos.answerYes();
    janela->BitBtn25->click();
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
    EXPECT_TRUE(dialogos.messages().contains(QStringLiteral("produto excluído")));
    EXPECT_TRUE(Linhas(kProduto.arg(12)).isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPRODTRIB")), 0);
    // Link 1 belonged to product 12 and is gone; link 2 of product 13 stays, although both carry
    // the same CNPJ. The links are therefore deleted by product.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, CODPROD FROM AUD_12_VINC_PROD")), QStringList{"2|13"});
    // The list goes to the row after the deleted one.
    EXPECT_EQ(Atual(janela->DBGrid1, "DESCRICAO"), QStringLiteral("ARROZ TIPO 1"));
}

TEST_F(Produtos, AProductOfAnInventoryOrOfTheIndustrialTablesIsRefusedNamingTheTableAndAnUnusedOneIsDeleted) {
    // 12: an inventory row; 13: a final product with its raw material 14;
    // 15 (added here): used by nothing.
    Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE) "
                       "VALUES (1, 1, 12, 3)"));
    Sql(QStringLiteral("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO) VALUES (13, 'OLEO')"));
    // One row counts in two ways: against 13 as the final product and against 14 as the raw
    // material, each with its own wording in the message.
    Sql(QStringLiteral("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
                       "VALUES (1, 13, 14, 2, 'SABAO')"));
    // A sixth product, so the closing count of five stands for exactly one deletion in the whole
    // loop.
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (15, 'SEM USO')"));
    const struct {
        const char* produto;
        const char* recusa;  // nullptr: deleted
    } casos[] = {
        {"12", "PRODUTO 12 não pode ser excluído: usado por 1 ítens de inventário (AUD021_ESTQITENS)"},
        {"13", "PRODUTO 13 não pode ser excluído: usado por 1 produto final da industrialização (AUD070_MONTA_PROF), "
               "1 matérias-primas do produto final (AUD071_MATPR_PROF)"},
        {"14", "PRODUTO 14 não pode ser excluído: usado por 1 usos como matéria-prima (AUD071_MATPR_PROF)"},
        {"15", nullptr},
    };
    Lista();
    for (const auto& c : casos) {
        // Adds the product code to any failure message, since all cases run through the same
        // lines.
        SCOPED_TRACE(c.produto);
        dialogos.clear();
        // The case before may have ended in a refusal; its operation is left first, so that the
        // grid can be moved to the next product.
        janela->BitBtn26->click();
        Posiciona(janela->DBGrid1, "CODIGO", QLatin1String(c.produto));
        janela->BitBtn3->click();
        // An answer is prepared only where a question is expected; a refused product must not ask
        // one, which the branch below checks.
        if (!c.recusa) dialogos.answerYes();
        janela->BitBtn25->click();
        if (c.recusa) {
            ASSERT_EQ(Erros().size(), 1);
            EXPECT_TRUE(Erros()[0].endsWith(QString::fromUtf8(c.recusa))) << Erros()[0];
            EXPECT_TRUE(dialogos.questions().isEmpty());
            EXPECT_EQ(Linhas(kProduto.arg(QLatin1String(c.produto))).size(), 1);
        } else {
            EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
            EXPECT_TRUE(Linhas(kProduto.arg(QLatin1String(c.produto))).isEmpty());
        }
    }
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 5);
}

TEST_F(Produtos, TheLastRowDeletedLeavesTheListOnTheNewLastRow) {
    Lista();
    // SABAO EM PO is the last by description.
    Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("14"));
    // With no row after the deleted one, the list has to fall back to the row before it, here OLEO
    // DE SOJA.
    janela->BitBtn3->click();
    dialogos.answerYes();
    janela->BitBtn25->click();
    EXPECT_EQ(Atual(janela->DBGrid1, "DESCRICAO"), QStringLiteral("OLEO DE SOJA"));
}

TEST_F(Produtos, TheFilterFindsTheTextAnywhereRegardlessOfCaseAndAnEmptyTextShowsAll) {
    // A description in mixed case, with the searched word at its end: it is found by "arroz" just
    // like the ones in capitals, and only if the text may stand anywhere.
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (15, 'Farinha de arroz')"));
    Lista();
    janela->ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
    const struct {
        const char* texto;
        QStringList esperadas;
    } casos[] = {
        {"arroz", {"ARROZ PARBOILIZADO", "ARROZ TIPO 1", "Farinha de arroz"}},
        {"tipo", {"ARROZ TIPO 1"}},
        {"", {"ARROZ PARBOILIZADO", "ARROZ TIPO 1", "Farinha de arroz", "FEIJAO PRETO", "OLEO DE SOJA", "SABAO EM PO"}},
        {"xyz", {}},
    };
    for (const auto& c : casos) {
        janela->Edit35->setText(QLatin1String(c.texto));
        // The filter is applied by the Enter key; setting the text alone changes nothing in the
        // list.
        QTest::keyClick(janela->Edit35, Qt::Key_Return);
        QStringList d = Descricoes();
        // Both sides are sorted the same way, as this test is about which rows are found and not
        // about their order.
        d.sort(Qt::CaseInsensitive);
        QStringList e = c.esperadas;
        e.sort(Qt::CaseInsensitive);
        EXPECT_EQ(d, e) << c.texto;
        // One condition at most comes from the list's field.
        EXPECT_EQ(janela->Filtro.Itens.size(), size_t(QByteArray(c.texto).isEmpty() ? 0 : 1)) << c.texto;
    }
    // Only the columns with an SQL expression are offered.
    QStringList colunas;
    for (int i = 0; i < janela->ComboBox1->count(); ++i) colunas << janela->ComboBox1->itemText(i);
    EXPECT_EQ(colunas, (QStringList{"CODIGO", "DESCRICAO", "UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA", "ALIQUOTA",
                                    "NCM", "COD_SUBGRUPO"}));
    // A number column is searched as text too.
    janela->ComboBox1->setCurrentText(QStringLiteral("NCM"));
    // The leading zero belongs to the search text; it matches the start of 07133319, which a
    // comparison as a number would not do.
    janela->Edit35->setText(QStringLiteral("0713"));
    QTest::keyClick(janela->Edit35, Qt::Key_Return);
    EXPECT_EQ(Descricoes(), QStringList{"FEIJAO PRETO"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
}

TEST_F(Produtos, ATitleOrderAndTheFilterSurviveASaveAndANewShowing) {
    Lista();
    janela->ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
    janela->Edit35->setText(QStringLiteral("ARROZ"));
    QTest::keyClick(janela->Edit35, Qt::Key_Return);
    int coluna = -1;
    // The title handler takes a column index, so the index is looked up by field name and does not
    // depend on the grid's layout.
    for (int i = 0; i < janela->DBGrid1->ColumnCount(); ++i)
        if (janela->DBGrid1->Column(i).FieldName() == QLatin1String("CODIGO")) coluna = i;
    // Stops before a -1 would be handed to the title handler.
    ASSERT_GE(coluna, 0);
    janela->DBGrid1TitleClick(coluna);
    // By description 12 (PARBOILIZADO) would come before 10 (TIPO 1), so this sequence shows that
    // the order by code is in force.
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), (QStringList{"10", "12"}));
    janela->BitBtn2->click();
    // The name fits the ARROZ filter, so the new row stays visible. By description it would come
    // first; by code it comes last, as 1001.
    janela->EditDescricao->setText(QStringLiteral("ARROZ AGULHINHA"));
    janela->BitBtn25->click();
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}), (QStringList{"10", "12", "1001"}));
    // The entry shows the window again with the same order and filter.
    janela->MostraModal = [this] { return int(QDialog::Rejected); };
    const TInfCadProd nenhum = janela->SelecionaProduto();
    EXPECT_FALSE(nenhum.Pronto());
    EXPECT_EQ(nenhum.CODIGO, 0);
}

TEST_F(Produtos, TheRegisterEntryReturnsTheDoubleClickedProductOrAnEmptyRecord) {
    // Runs at the moment when the window would be shown modally and plays the user: it checks the
    // page, acts, and hands the window's result back to the entry.
    janela->MostraModal = [this] {
        EXPECT_EQ(Ativa(), QStringLiteral("TabLista"));
        EXPECT_EQ(janela->ComboBox1->currentText(), QStringLiteral("CODIGO"));
        Posiciona(janela->DBGrid1, "CODIGO", QStringLiteral("11"));
        janela->DBGrid1DblClick();
        return janela->result();
    };
    const TInfCadProd p = janela->SelecionaProduto();
    EXPECT_TRUE(p.Pronto());
    EXPECT_EQ(p.CODIGO, 11);
    EXPECT_EQ(p.DESCRICAO, QStringLiteral("FEIJAO PRETO"));
    EXPECT_EQ(p.NCM, QStringLiteral("07133319"));
    // Once the entry has returned, the grid is detached from its data and no pooled connection
    // stays in use, whichever record was picked.
    EXPECT_EQ(janela->DBGrid1->dataSource(), nullptr);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // The way out without a choice: the entry then gives a record that is not Pronto.
    janela->MostraModal = [this] {
        janela->BitBtn1->click();
        return janela->result();
    };
    EXPECT_FALSE(janela->SelecionaProduto().Pronto());
}

TEST_F(Produtos, TheMultiplePickerReturnsTheSelectedProductsOrNothing) {
    // The list starts with one empty record, so the result also shows that earlier contents are
    // thrown away and not added to.
    QList<TInfCadProd> lista{TInfCadProd()};
    janela->MostraModal = [this] {
        EXPECT_EQ(Ativa(), QStringLiteral("TabSelecao"));
        // Without a selection it stays, with the message.
        janela->Button12->click();
        EXPECT_EQ(dialogos.messages(), QStringList{"antes, selecione uma ou mais linhas abaixo"});
        Marca(janela->DBGrid18, "CODIGO", {"13", "10"});
        janela->Button12->click();
        return janela->result();
    };
    janela->SelecionaProdutos(lista);
    QStringList codigos;
    for (const TInfCadProd& p : lista) codigos << QString::number(p.CODIGO) + QLatin1Char(' ') + p.DESCRICAO;
    // The rows were marked as 13 and then 10; the order of the returned list is left open by
    // sorting it.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"10 ARROZ TIPO 1", "13 OLEO DE SOJA"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    janela->MostraModal = [this] {
        // A row is marked before leaving by BitBtn10, so the empty result is due to the way out
        // and not to a missing selection.
        Marca(janela->DBGrid18, "CODIGO", {"11"});
        janela->BitBtn10->click();
        return janela->result();
    };
    // The list still holds the two products of the first call; a cancelled pick must empty it and
    // not leave them there.
    janela->SelecionaProdutos(lista);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(Produtos, TheSelectionPagesFilterReplacesTheListsCondition) {
    Lista();
    janela->ComboBox1->setCurrentText(QStringLiteral("DESCRICAO"));
    janela->Edit35->setText(QStringLiteral("arroz"));
    QTest::keyClick(janela->Edit35, Qt::Key_Return);
    janela->MostraProdutosSelecao(QString());
    janela->ComboBox2->setCurrentText(QStringLiteral("UNIDADE"));
    janela->Edit14->setText(QStringLiteral("kg"));
    QTest::keyClick(janela->Edit14, Qt::Key_Return);
    QStringList d = Grade(janela->DBGrid18, {"CODIGO"});
    d.sort();
    // Product 11, FEIJAO PRETO, does not contain "arroz"; its presence shows that the list's
    // condition no longer applies on this page.
    EXPECT_EQ(d, (QStringList{"10", "11", "12"}));
    // An empty text: the incomplete-filter message and every product.
    janela->Edit14->clear();
    QTest::keyClick(janela->Edit14, Qt::Key_Return);
    EXPECT_EQ(dialogos.messages(), QStringList{"ERRO ROTINA TFrCadProd::Edit14KeyPress: OBJETO filtro não completo"});
    EXPECT_EQ(Grade(janela->DBGrid18, {"CODIGO"}).size(), 5);
    // The list's next Enter has nothing of its own to remove.
    janela->Edit35->setText(QStringLiteral("soja"));
    QTest::keyClick(janela->Edit35, Qt::Key_Return);
    // One row again: neither the earlier "arroz" nor the unit condition is still narrowing the
    // list.
    EXPECT_EQ(Descricoes(), QStringList{"OLEO DE SOJA"});
}

TEST_F(Produtos, TheSheetEntryWarnsOfAClosedTaxationAndReturnsWhetherTheTaxationChanged) {
    Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG) "
                       "VALUES (1, 13, '2015-01-01', '2019-12-31')"));
    janela->MostraModal = [this] {
        EXPECT_EQ(Ativa(), QStringLiteral("TabFicha"));
        EXPECT_EQ(janela->FichaDescricao->text(), QStringLiteral("SABAO EM PO"));
        janela->BitBtn12->click();
        return janela->result();
    };
    // The sheet is closed without a visit to the taxation page, so the entry returns 0.
    EXPECT_EQ(janela->SelecionaCodigoProduto(QStringLiteral("14")), 0);
    EXPECT_EQ(dialogos.messages(),
              QStringList{"só tem tributação para este ítem com vigência FECHADA. retire a data final de vigencia."});

    // A new period written from the sheet's taxation page: flag 1.
    dialogos.clear();
    janela->MostraModal = [this] {
        janela->Button27->click();
        EXPECT_EQ(Ativa(), QStringLiteral("TabTributacao"));
        janela->Button20->click();
        // The new period starts the day after the closed one ends on 31/12/2019, so the two do not
        // overlap.
        janela->TribDataIni->setDate(QDate(2020, 1, 1));
        dialogos.answerYes();
        janela->BitBtn15->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n');
        // Goes back from the taxation page to the sheet, which is then closed as in the first
        // call; the change has to be remembered across the two pages.
        janela->BitBtn13->click();
        EXPECT_EQ(Ativa(), QStringLiteral("TabFicha"));
        janela->BitBtn12->click();
        return janela->result();
    };
    EXPECT_EQ(janela->SelecionaCodigoProduto(QStringLiteral("13")), 1);
    // The closed period keeps its end date, and the new one stands beside it with an empty one.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DATA_INI_VIG, DATA_FIM_VIG FROM AUD_11_CADPRODTRIB WHERE CODPRODSERV = 13 "
                                    "ORDER BY DATA_INI_VIG")),
              (QStringList{"01/01/2015|31/12/2019", "01/01/2020|"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, TheSheetEntryOfAnEmptyCodeFailsBeforeShowing) {
    bool mostrou = false;
    // The flag records whether the showing was reached at all; the exception alone would not tell
    // if the window had appeared first.
    janela->MostraModal = [&] {
        mostrou = true;
        return 0;
    };
    EXPECT_THROW(janela->SelecionaCodigoProduto(QString()), std::exception);
    EXPECT_FALSE(mostrou);
}

}  // namespace
