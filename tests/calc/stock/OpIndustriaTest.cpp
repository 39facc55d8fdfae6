// The industrial operations register on a real audit database: final
// products and their raw materials added, changed, shown and deleted through
// the window's panels, each panel acting on the row it was opened for.
//
// Final products 10 ARROZ ("FARDO") with raw materials 11 FEIJAO 2,5 and
// 12 CAFÉ 1, and 11 FEIJAO ("SACO") with none.

#include "EstoquesTeste.h"
#include "calc/stock/TFrOpIndustria.h"
#include "records/TIntIntimaDocLivro.h"

#include <functional>
#include <memory>

namespace {

// Each test starts from the same two final products and two raw materials, written with SQL before
// the window opens so that its first read finds them. The tests then click the window's own
// buttons and compare whole tables read back from the database, so a change to the wrong row shows
// as well as a missing one. Questions are answered through dialogos, and the answer is set before
// the click that asks.
class OpIndustria : public Estoques {
protected:
    void SetUp() override {
        Estoques::SetUp();
        Sql("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO) VALUES (10, 'FARDO')");
        Sql("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO, CONTROLE) VALUES (11, 'SACO', 5)");
        Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
            "VALUES (1, 10, 11, 2.5, 'GRAO')");
        Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
            "VALUES (2, 10, 12, 1, 'PO')");
        // The rows above carry codes 1 and 2 written by hand, which leaves the generator where it
        // was. From 100, the first raw material added through the window gets 101, the code the
        // tests expect.
        Sql("SET GENERATOR GEN_AUD071_MATPR_PROF TO 100");
        op = &FrOpIndustriaJanela();
        // Replaces the modal loop with an immediate Rejected. It has to be set before Execute, so
        // that opening the window cannot sit waiting for a user.
        op->MostraModal = [] { return int(QDialog::Rejected); };
        op->Execute();
    }
    // The window goes before the base class takes down what it set up. The global is set to null
    // after the delete so that nothing later reaches the destroyed window through it; op still
    // holds the old address, but the fixture object ends with the test.
    void TearDown() override {
        delete FrOpIndustria;
        FrOpIndustria = nullptr;
        Estoques::TearDown();
    }
    // One string per row, columns joined by "|" and a null left empty: product 10, inserted
    // without CONTROLE, reads "10|FARDO|". Sorting by code makes last() the highest code.
    QStringList Finais() { return Linhas("SELECT CODPRODSERV, DESCRICAO, CONTROLE FROM AUD070_MONTA_PROF ORDER BY 1"); }
    QStringList Materias() {
        return Linhas("SELECT CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO FROM AUD071_MATPR_PROF ORDER BY 1");
    }
    TFrOpIndustria* op = nullptr;
};

// Walks one panel through add, change, view and a refused change. The data carries over from step
// to step, so product 12 added first is the row that the later steps view and try to change.
TEST_F(OpIndustria, FinalProductsAreWrittenOnTheRowThePanelWasOpenedFor) {
    EXPECT_EQ(op->PageControl1->ActivePage(), op->TabSheet1);
    op->BitBtn1->click();
    EXPECT_EQ(op->PageControl1->ActivePage(), op->TabSheet2);
    EXPECT_EQ(Grade(op->DBGrid1, {"CODPRODSERV", "DESCRICAO", "NOME_PRODUTO"}),
              QStringList({"10|FARDO|ARROZ", "11|SACO|FEIJAO"}));

    // NOVO with the product chosen in the register.
    op->Button1->click();
    EXPECT_EQ(op->BitBtn6->text(), "ADICIONA");
    EXPECT_EQ(op->LabelOpPf->text(), "ADICIONA DADOS");
    // Plays the user in the product register: the function runs where the modal loop would, puts
    // the grid on product 12 and accepts. The panel then takes its code from the row the register
    // was left on.
    FrCadProdJanela().MostraModal = [] {
        EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 12));
        return int(QDialog::Accepted);
    };
    op->BitBtn8->click();
    EXPECT_EQ(op->EditPfCodigo->text(), "12");
    // The apostrophe is deliberate test data: the text must reach the table whole, although a bare
    // apostrophe would end a string literal in SQL.
    op->EditPfDescricao->setText("PACOTE D'OURO");
    dialogos.answerYes();
    op->BitBtn6->click();
    EXPECT_EQ(dialogos.questions().last(), "você está propondo uma ADICIONA DADOS. Confirma esta operação?");
    EXPECT_EQ(Finais(), QStringList({"10|FARDO|", "11|SACO|5", "12|PACOTE D'OURO|"}));
    // isHidden reads the panel's own flag. isVisible would also be false whenever the window
    // around it is not on screen, and so could not tell a closed panel from an open one.
    EXPECT_TRUE(op->GroupBoxPf->isHidden());

    // ALTERA of 11 while the grid moves to 10: 11 changes.
    Posiciona(op->DBGrid1, "CODPRODSERV", "11");
    op->Button2->click();
    EXPECT_EQ(op->EditPfDescricao->text(), "SACO");
    EXPECT_EQ(op->EditPfControle->text(), "5");
    op->EditPfDescricao->setText("SACO 5 KG");
    // The move comes after the panel was filled and before the save. A save that looked up the
    // grid's current row would now rename FARDO, and the comparison of the full list below would
    // show it.
    Posiciona(op->DBGrid1, "CODPRODSERV", "10");
    dialogos.answerYes();
    op->BitBtn6->click();
    EXPECT_EQ(Finais(), QStringList({"10|FARDO|", "11|SACO 5 KG|5", "12|PACOTE D'OURO|"}));

    // VER shows the row read-only, without "&Salva".
    Posiciona(op->DBGrid1, "CODPRODSERV", "12");
    op->Button4->click();
    EXPECT_TRUE(op->EditPfDescricao->isReadOnly());
    EXPECT_TRUE(op->BitBtn6->isHidden());
    op->BitBtn7->click();
    EXPECT_TRUE(op->GroupBoxPf->isHidden());

    // No to the question: nothing written, the panel closed.
    Posiciona(op->DBGrid1, "CODPRODSERV", "12");
    op->Button2->click();
    op->EditPfDescricao->setText("OUTRO");
    dialogos.answerNo();
    op->BitBtn6->click();
    EXPECT_TRUE(op->GroupBoxPf->isHidden());
    // Product 12 has the highest code, so last() is the row whose change was refused.
    EXPECT_EQ(Finais().last(), "12|PACOTE D'OURO|");
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// Raw material rows point at their final product through CODPRODFINAL, so the deletion has to
// cover both tables. The question changes with the number of such rows, which the two deletions
// here check with two and with none.
TEST_F(OpIndustria, DeletingAFinalProductDeletesItsRawMaterialsAndSaysHowMany) {
    op->BitBtn1->click();
    // EXCLUI of 10 while the grid moves to 11: 10 goes, with its two raw materials.
    Posiciona(op->DBGrid1, "CODPRODSERV", "10");
    op->Button3->click();
    Posiciona(op->DBGrid1, "CODPRODSERV", "11");
    dialogos.answerYes();
    op->BitBtn6->click();
    // The 2 counts the rows with CODPRODFINAL 10, that is codes 1 and 2. It belongs to the product
    // the panel was opened for; product 11, where the grid stands now, has none.
    EXPECT_EQ(dialogos.questions().last().toStdString(),
              "você está propondo uma EXCLUSÃO do produto final e de suas 2 matérias-primas. Confirma esta operação?");
    // Product 11 was also a raw material of 10 through row 1. Only that link goes: 11 stays as a
    // final product of its own.
    EXPECT_EQ(Finais(), QStringList({"11|SACO|5"}));
    EXPECT_EQ(Materias(), QStringList());
    // One without raw materials gets the plain question.
    Posiciona(op->DBGrid1, "CODPRODSERV", "11");
    op->Button3->click();
    dialogos.answerYes();
    op->BitBtn6->click();
    EXPECT_EQ(dialogos.questions().last(), "você está propondo uma EXCLUI DADOS. Confirma esta operação?");
    EXPECT_EQ(Finais(), QStringList());
    // With no row: the message, no panel.
    op->Button2->click();
    // Both final products are gone by now, so the change button finds no current row and gives a
    // notice instead of opening the panel.
    EXPECT_EQ(Avisos().last(), "tabela vazia ou nenhum registro selecionado");
    EXPECT_TRUE(op->GroupBoxPf->isHidden());
}

// Goes down one level, from a final product to its raw materials, and repeats add, change and
// delete there. It also covers input refused by the panel itself and input refused only by the
// database.
TEST_F(OpIndustria, RawMaterialsOfOneFinalProduct) {
    op->BitBtn1->click();
    Posiciona(op->DBGrid1, "CODPRODSERV", "10");
    // Calls the double-click handler directly instead of sending mouse events. It works on the
    // grid's current row, hence the positioning on product 10 just before.
    op->DBGrid1DblClick();
    EXPECT_EQ(op->PageControl1->ActivePage(), op->TabSheet3);
    EXPECT_EQ(op->LabelPfCodigo->text() + "|" + op->LabelPfDescricao->text() + "|" + op->LabelPfOutros->text(),
              "10|FARDO|outros dados futuros");
    // NOME_MATPRIMA shows the name of the product the row refers to, while DESCRICAO is the note
    // kept in the raw material row itself.
    EXPECT_EQ(Grade(op->DBGrid2, {"CODIGO", "NOME_MATPRIMA", "QUANTIDADE", "DESCRICAO"}),
              QStringList({"1|FEIJAO|2,5|GRAO", "2|CAFÉ MOÍDO|1|PO"}));

    // NOVO pre-fills the final product; a quantity with the decimal comma.
    op->Button5->click();
    EXPECT_EQ(op->EditMpProdFinal->text(), "10");
    // A fixed size gives the saved picture the same dimensions on each run. The check below covers
    // only that the image could be written.
    op->resize(1100, 700);
    EXPECT_TRUE(op->grab().save(testsupport::pagesForReview() + "/estoques_op_industria.png"));
    // The raw material is the final product itself, 10 in 10, and the window accepts it.
    op->EditMpMatPrima->setText("10");
    op->EditMpQuantidade->setText("0,75");
    op->EditMpObs->setText("CASCA");
    dialogos.answerYes();
    op->BitBtn4->click();
    // 101 is the generator's 100 plus one. The typed "0,75" was stored as a number, since it is
    // read back with the decimal comma like the 2,5 inserted by SQL.
    EXPECT_EQ(Materias().last(), "101|10|10|0,75|CASCA");
    EXPECT_EQ(Grade(op->DBGrid2, {"CODIGO"}).size(), 3);

    // ALTERA of row 1 while the grid moves to row 2: row 1 changes.
    Posiciona(op->DBGrid2, "CODIGO", "1");
    op->Button6->click();
    op->EditMpQuantidade->setText("3");
    Posiciona(op->DBGrid2, "CODIGO", "2");
    dialogos.answerYes();
    op->BitBtn4->click();
    EXPECT_EQ(Materias(), QStringList({"1|10|11|3|GRAO", "2|10|12|1|PO", "101|10|10|0,75|CASCA"}));

    // Refused before the question: a quantity with a point, a code in words.
    struct Caso {
        const char* campo;
        const char* valor;
    };
    for (const Caso& c : {Caso{"QUANTIDADE", "2.5"}, Caso{"MATPRIMA", "dez"}}) {
        SCOPED_TRACE(c.valor);
        // Empties the recorded dialogs, so that the single error expected below belongs to this
        // case and not to the one before.
        dialogos.clear();
        Posiciona(op->DBGrid2, "CODIGO", "2");
        op->Button6->click();
        (QString(c.campo) == "QUANTIDADE" ? op->EditMpQuantidade : op->EditMpMatPrima)->setText(c.valor);
        // No answer is prepared for this click, because the input has to be refused before any
        // question is asked.
        op->BitBtn4->click();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        ASSERT_EQ(Erros().size(), 1);
        // Only the prefix naming the routine is compared; the text after it depends on the error.
        EXPECT_TRUE(Erros()[0].startsWith("ERRO ROTINA FrOpIndustria::BitBtn4: ")) << Erros()[0].toStdString();
        EXPECT_TRUE(op->GroupBoxMp->isVisible() || !op->GroupBoxMp->isHidden());
    }
    // A blank note is refused by the database; the panel stays open with its data.
    dialogos.clear();
    op->Button5->click();
    op->EditMpMatPrima->setText("11");
    op->EditMpQuantidade->setText("1");
    // Unlike the two cases above, this input passes the panel's own checks, so the question is
    // asked and needs its answer before the insert fails.
    dialogos.answerYes();
    op->BitBtn4->click();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].startsWith("ERRO ROTINA FrOpIndustria::BitBtn4: "));
    EXPECT_FALSE(op->GroupBoxMp->isHidden());
    EXPECT_EQ(op->EditMpMatPrima->text(), "11");
    // Still the rows 1, 2 and 101: the refused insert left nothing behind.
    EXPECT_EQ(Materias().size(), 3);

    // EXCLUI of row 2.
    Posiciona(op->DBGrid2, "CODIGO", "2");
    op->Button7->click();
    Posiciona(op->DBGrid2, "CODIGO", "1");
    dialogos.answerYes();
    op->BitBtn4->click();
    EXPECT_EQ(Materias(), QStringList({"1|10|11|3|GRAO", "101|10|10|0,75|CASCA"}));
    op->BitBtn3->click();
    EXPECT_EQ(op->PageControl1->ActivePage(), op->TabSheet2);
}

}  // namespace

// ============================================ intimation catalogue records

namespace {

// Uses the base fixture because it needs the database but not the window. Rows 31 and 301 have a
// null parent code, for the check of nulls near the end.
TEST_F(Estoques, CatalogueRecordsLoadTheirRowsAndCopiesKeepThem) {
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO (CODIGO, DESCRICAO) VALUES (3, 'LIVROS FISCAIS')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (30, 3, 'ENTRADAS')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR (CODIGO, CODIGO_GRUPO, DESCRICAO) VALUES (31, NULL, 'AVULSOS')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (300, 30, 'REGISTRO DE ENTRADAS')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM (CODIGO, CODIGO_SUBGRUPO, DESCRICAO) VALUES (301, NULL, 'SEM SUBGRUPO')");
    // Opens the query, requires a row and hands it to the caller while the query is still alive.
    // ASSERT_FALSE returns from this lambda only, which must therefore return void: with no row
    // the loading is skipped but the test itself goes on.
    auto le = [this](const char* sql, const std::function<void(fb::Query&)>& carrega) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QString::fromUtf8(sql));
        q.Open();
        ASSERT_FALSE(q.Eof());
        carrega(q);
    };
    // Created outside the block below, so that it outlives the record it is copied from.
    auto copia = std::make_unique<TIntIntimaDocLivro>();
    {
        TIntIntimaDocLivro escolha;
        EXPECT_FALSE(escolha.Pronto());
        le("SELECT * FROM AA_INTIMA_DOC03_ITEM WHERE CODIGO = 300", [&](fb::Query& q) { EXPECT_TRUE(escolha.Item.CarregaDados(q)); });
        le("SELECT * FROM AA_INTIMA_DOC02_SUBGR WHERE CODIGO = 30", [&](fb::Query& q) { escolha.SubGrupo.CarregaDados(q); });
        le("SELECT * FROM AA_INTIMA_DOC01_GRUPO WHERE CODIGO = 3", [&](fb::Query& q) { escolha.Grupo.CarregaDados(q); });
        // The whole record has a flag of its own, set here by hand after its three levels are
        // loaded. Each level has a separate one, checked below through its own Pronto().
        escolha.DefinePronto(true);
        *copia = escolha;
    }
    // The source is gone; the copy holds the three rows and the flag.
    EXPECT_TRUE(copia->Pronto());
    EXPECT_TRUE(copia->Item.Pronto() && copia->SubGrupo.Pronto() && copia->Grupo.Pronto());
    EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(copia->Item.CODIGO).arg(copia->Item.CODIGO_SUBGRUPO).arg(copia->Item.DESCRICAO),
              "300|30|REGISTRO DE ENTRADAS");
    EXPECT_EQ(QStringLiteral("%1|%2|%3").arg(copia->SubGrupo.CODIGO).arg(copia->SubGrupo.CODIGO_GRUPO).arg(copia->SubGrupo.DESCRICAO),
              "30|3|ENTRADAS");
    EXPECT_EQ(QStringLiteral("%1|%2").arg(copia->Grupo.CODIGO).arg(copia->Grupo.DESCRICAO), "3|LIVROS FISCAIS");
    // A null parent code reads 0 and the row still loads.
    TInfIntimaDocLivSubGr s;
    le("SELECT * FROM AA_INTIMA_DOC02_SUBGR WHERE CODIGO = 31", [&](fb::Query& q) { EXPECT_TRUE(s.CarregaDados(q)); });
    // Zero stands for "no parent" here, so a reader of the field cannot tell a null from a stored
    // 0.
    EXPECT_EQ(s.CODIGO_GRUPO, 0);
    TInfIntimaDocLivItem i;
    le("SELECT * FROM AA_INTIMA_DOC03_ITEM WHERE CODIGO = 301", [&](fb::Query& q) { EXPECT_TRUE(i.CarregaDados(q)); });
    EXPECT_EQ(i.CODIGO_SUBGRUPO, 0);
    // Limpa empties every level.
    copia->Limpa();
    EXPECT_FALSE(copia->Pronto() || copia->Item.Pronto() || copia->Grupo.Pronto());
    EXPECT_EQ(copia->Item.CODIGO, 0);
    EXPECT_TRUE(copia->Item.DESCRICAO.isEmpty());
}

}  // namespace
