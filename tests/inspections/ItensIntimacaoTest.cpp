// The items page of an intimation: the item editor with its checks, the
// copy of an item, documents added from the document list as one unit, the
// order of the list, and the collection list of selected items.

#include "IntimacaoJanela.h"

#include "ui/CaixaEditavel.h"

namespace {

// Fixture for the items page, with two intimations ready before each test. AbreItens shows the
// items of one of them; Button5Click, Button6Click and Button7Click open the item editor on Panel2
// for an inclusion, a change or a deletion, and BitBtn5Click checks, asks and saves. Digita fills
// the editor's boxes and Itens reads the stored rows back as one text, so a test can compare the
// whole state of an intimation in a single line. As on the list page, answers are queued in
// dialogs before the handler that asks.
class ItensIntimacao : public IntimacaoJanela {
protected:
    void SetUp() override {
        IntimacaoJanela::SetUp();
        // The tests work mostly on intimation 3; 4 is the neighbour whose items must stay out of
        // reach.
        Intimacao(3, "DESCRICAO, NOME", "'PRIMEIRA', 'ALFA'");
        Intimacao(4, "DESCRICAO", "'SEGUNDA'");
    }
    // Gives the stored items in key order, whatever order the grid shows, with fields parted by a
    // bar and rows by a slash. A NULL leaves its place empty: "31|3||1|" is item 31 with document
    // 3, no complement, position 1 and no control. An intimation without items gives an empty
    // text.
    QString Itens(int intimacao) {
        return Linhas("SELECT * FROM AA_INTIMA_CAD11_ITENS WHERE CODIGO_INTIMA = " + QString::number(intimacao) +
                          " ORDER BY CODIGO",
                      "CODIGO CODIGO_DOCLIVRO COMPLEMENTO ORDEM CONTROLE")
            .join(" / ");
    }
    void Digita(const char* coluna, const char* texto) { w->EditItem(coluna)->setText(QString::fromUtf8(texto)); }
};

TEST_F(ItensIntimacao, AnItemIsAddedChangedAndDeletedOnTheIntimationShown) {
    // The first item included takes the key above this value, 31.
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD11_ITENS TO 30");
    AbreItens(3);
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_2);
    EXPECT_EQ(w->LabelItensDescricao->text(), "PRIMEIRA");
    EXPECT_EQ(w->LabelItensNome->text(), "ALFA");
    EXPECT_EQ(w->LabelItensCodigo->text(), "3");

    w->Button5Click();
    EXPECT_EQ(w->LabelOperacao2->text(), "INCLUSÃO");
    EXPECT_EQ(w->BitBtn5->text(), "INCLUI");
    // The editor takes the intimation from the page shown; the user does not type it.
    EXPECT_EQ(w->EditItem("CODIGO_INTIMA")->text(), "3");
    Digita("CODIGO_DOCLIVRO", "5");
    Digita("COMPLEMENTO", "exercício de 2019");
    Digita("ORDEM", "2");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    EXPECT_EQ(Itens(3), "31|5|exercício de 2019|2|");
    EXPECT_FALSE(w->Panel2->isVisibleTo(w->TabSheet1_2));
    EXPECT_EQ(Lista(w->DBGrid2, "ITEM"), QStringList{"Registro de Inventário"});

    // The change shows the document's description and writes the boxes.
    w->Button6Click();
    EXPECT_EQ(w->BitBtn5->text(), "ALTERA");
    EXPECT_EQ(w->EditItem("CODIGO")->text(), "31");
    EXPECT_EQ(w->LabelDocumento->text(), "Registro de Inventário");
    Digita("CODIGO_DOCLIVRO", "3");
    // Blanks around the number are accepted and dropped, so this is stored as position 1.
    Digita("ORDEM", " 1 ");
    Digita("COMPLEMENTO", "");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(Itens(3), "31|3||1|");
    EXPECT_EQ(Lista(w->DBGrid2, "ITEM"), QStringList{"Registro de Prestação de Serviços"});

    // The document picker fills the code and the description line.
    w->Button6Click();
    // Runs in place of the register's modal window and goes down its three grids, one double click
    // at a time, until the last one picks document 8. The result is set to 0 first, so that the
    // value returned comes from these clicks and not from an earlier run.
    FrCadastrosApl->MostraModal = [&] {
        FrCadastrosApl->setResult(0);
        VaiPara(FrCadastrosApl->DBGrid15, "CODIGO", "1");
        emit FrCadastrosApl->DBGrid15->doubleClicked(FrCadastrosApl->DBGrid15->currentIndex());
        VaiPara(FrCadastrosApl->DBGrid16, "CODIGO", "2");
        emit FrCadastrosApl->DBGrid16->doubleClicked(FrCadastrosApl->DBGrid16->currentIndex());
        VaiPara(FrCadastrosApl->DBGrid17, "CODIGO", "8");
        emit FrCadastrosApl->DBGrid17->doubleClicked(FrCadastrosApl->DBGrid17->currentIndex());
        return FrCadastrosApl->result();
    };
    w->Button1Click();
    EXPECT_EQ(w->EditItem("CODIGO_DOCLIVRO")->text(), "8");
    EXPECT_EQ(w->LabelDocumento->text(), "Livro Diário");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(Itens(3), "31|8||1|");

    w->Button7Click();
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(Itens(3), "");
    // Four answers were queued for four saves and none is left, so each save asked for
    // confirmation.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(ItensIntimacao, APositionOrDocumentThatIsNotAWholeNumberOrUnknownIsRefusedWithTheEditorOpen) {
    // The complement is passed as an SQL literal, with its own quotes.
    Item(10, 3, "5", "1", "'antes'");
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD11_ITENS TO 10");
    // The third position has digits only but lies far above 2147483647, the largest 32-bit
    // integer, and gets the same message as a text that is no number. Document 99 is a proper
    // number that no registered document has, so it is refused by a look at the register, with a
    // message of its own.
    struct Caso {
        const char* doc;
        const char* ordem;
        const char* mensagem;
    } const casos[] = {
        {"5", "12a", "Nº ORDEM POSIÇÃO: '12a' não é um número inteiro"},
        {"5", "1,5", "Nº ORDEM POSIÇÃO: '1,5' não é um número inteiro"},
        {"5", "99999999999", "Nº ORDEM POSIÇÃO: '99999999999' não é um número inteiro"},
        {"x5", "1", "Código Docto ou Livro: 'x5' não é um número inteiro"},
        {"99", "1", "Código Docto ou Livro: o documento 99 não está no cadastro de documentos"},
    };
    AbreItens(3);
    // Every case runs once as an inclusion and once as a change of item 10, since both go through
    // the same save button and must be checked alike.
    for (bool inclusao : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(inclusao ? "inclusão " : "alteração ") + c.doc + " " + c.ordem);
            dialogs.clear();
            if (inclusao) w->Button5Click();
            else w->Button6Click();
            Digita("CODIGO_DOCLIVRO", c.doc);
            Digita("ORDEM", c.ordem);
            w->BitBtn5Click();
            EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.mensagem)});
            // No answer is queued here: the checks come before the question, so a refused save
            // never reaches it.
            EXPECT_TRUE(dialogs.questions().isEmpty());
            EXPECT_TRUE(w->Panel2->isVisibleTo(w->TabSheet1_2));
            // The refused text stays in the box for the user to correct.
            EXPECT_EQ(w->EditItem("ORDEM")->text(), QString::fromUtf8(c.ordem));
            EXPECT_EQ(Itens(3), "10|5|antes|1|");
            // The key is drawn only after the checks pass, so the refusals leave no gap in the
            // numbering.
            EXPECT_EQ(Generator("AA_INTIMA_CAD11_ITENS"), 10);
        }
    }
    // A blank position is no number and is written as NULL.
    Digita("CODIGO_DOCLIVRO", "5");
    // The editor is still open from the last case of the loop, a change of item 10, so this save
    // writes to that row and adds none.
    Digita("ORDEM", "");
    dialogs.answerYes();
    w->BitBtn5Click();
    EXPECT_EQ(Itens(3), "10|5|antes||");
}

TEST_F(ItensIntimacao, DuplicatingCopiesDocumentComplementAndPositionButNotTheControl) {
    // The last argument is the control, 7, the one value the copy must not take over.
    Item(10, 3, "5", "4", "'livro de 2019'", "7");
    Item(11, 4, "2", "1");
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD11_ITENS TO 11");
    AbreItens(3);
    dialogs.answerYes();
    w->Button33Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"duplica o registro abaixo?"});
    // The copy gets the next key, 12, and ends in an empty control, while the original keeps its
    // 7.
    EXPECT_EQ(Itens(3), "10|5|livro de 2019|4|7 / 12|5|livro de 2019|4|");
    EXPECT_EQ(Itens(4), "11|2||1|");
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO").size(), 2);

    // No copies nothing.
    dialogs.answerNo();
    w->Button33Click();
    EXPECT_EQ(Conta("AA_INTIMA_CAD11_ITENS"), 3);

    // An empty list has nothing to copy: refused, no key drawn.
    dialogs.clear();
    w->BitBtn2Click();
    Intimacao(5);
    AbreItens(5);
    w->Button33Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(Conta("AA_INTIMA_CAD11_ITENS"), 3);
    // Still 12, the key of the copy made above: neither the No nor the refusal drew another.
    EXPECT_EQ(Generator("AA_INTIMA_CAD11_ITENS"), 12);

    // Change and deletion of an empty list say the same.
    for (auto abre : {&TFrAaIntima::Button6Click, &TFrAaIntima::Button7Click}) {
        dialogs.clear();
        (w.get()->*abre)();
        EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        EXPECT_FALSE(w->Panel2->isVisibleTo(w->TabSheet1_2));
    }
}

TEST_F(ItensIntimacao, AddingDocumentsSkipsThoseOnTheIntimationSpendsAKeyForEachAndFailsWhole) {
    Item(10, 3, "5", "1");
    Sql("SET GENERATOR GEN_AA_INTIMA_CAD11_ITENS TO 10");
    AbreItens(3);

    // 3 and 5 picked, 5 already there: one item, two keys.
    EscolheDocumentos({"3", "5"});
    dialogs.answerYes();
    w->Button28Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"insere documentos códigos 3, 5?"});
    EXPECT_EQ(Itens(3), "10|5||1| / 11|3|||");
    // Document 3 took key 11. Key 12 was drawn for document 5 and then left unused, because that
    // document was already on the intimation.
    EXPECT_EQ(Generator("AA_INTIMA_CAD11_ITENS"), 12);
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO_DOCLIVRO"), (QStringList{"3", "5"}));  // by position, NULL first

    // A cancelled pick still asks, with no code, and adds nothing.
    dialogs.clear();
    EscolheDocumentos({}, true);
    dialogs.answerYes();
    w->Button28Click();
    EXPECT_EQ(dialogs.questions(), QStringList{"insere documentos códigos ?"});
    EXPECT_EQ(Conta("AA_INTIMA_CAD11_ITENS"), 2);

    // A refusal of the second document leaves neither.
    dialogs.clear();
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    // The trigger refuses document 8 alone, so document 7 is inserted first and the failure comes
    // in the middle of the unit.
    Sql("CREATE TRIGGER T_FALHA_TESTE FOR AA_INTIMA_CAD11_ITENS BEFORE INSERT AS BEGIN "
        "IF (NEW.CODIGO_DOCLIVRO = 8) THEN EXCEPTION E_FALHA_TESTE; END");
    EscolheDocumentos({"7", "8"});
    dialogs.answerYes();
    const QString erro = TextoDaExcecao([&] { w->Button28Click(); });
    // The message names the document that failed and both routines it passed through, the outer
    // one first.
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrAaIntima::Button28Click: documento 8: "
                                "ERRO ROTINA Tdmarquivosapl::InsereDoctoIntima: "))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
    // Document 7 had gone in without error, but it is undone together with the refused 8.
    EXPECT_EQ(Itens(3), "10|5||1| / 11|3|||");
    // A Firebird generator is not wound back by a rollback, so keys 13 and 14 are spent although
    // neither row exists. The next item therefore gets 15.
    EXPECT_EQ(Generator("AA_INTIMA_CAD11_ITENS"), 14);
    // After the undone unit the next one adds and commits: another
    // connection sees the item.
    EscolheDocumentos({"7"});
    dialogs.answerYes();
    w->Button28Click();
    EXPECT_EQ(Itens(3), "10|5||1| / 11|3||| / 15|7|||");
    // A second connection sees committed rows only, while the window's own connection would also
    // show rows not yet committed. The count of 3 stands for items 10, 11 and 15.
    fb::Database outra(db.params());
    outra.Open();
    outra.DefaultTransaction().StartTransaction();
    fb::Query q(outra, &outra.DefaultTransaction());
    q.setSql("SELECT COUNT(*) N FROM AA_INTIMA_CAD11_ITENS WHERE CODIGO_INTIMA = 3");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 3);
    q.Close();
    outra.DefaultTransaction().Commit();
    outra.Close();
}

TEST_F(ItensIntimacao, ATitleClickOrdersTheItemsAndTheNextSaveGoesBackToThePosition) {
    // Positions 1, 2, 3 give the documents 8, 3, 5; by description
    // "Livro Diário" < "Registro de Inventário" < "Registro de Prestação".
    Item(10, 3, "3", "2");
    Item(11, 3, "5", "3");
    Item(12, 3, "8", "1");
    AbreItens(3);
    // By position: item 12 is first, 10 second and 11 third. The orders by key and by description
    // tested below both differ from this one, so no check can pass on the order left by the step
    // before.
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO"), (QStringList{"12", "10", "11"}));
    int coluna = -1;
    // The title handler takes a column index, so the column is looked up by its field name and the
    // test does not depend on the order of the columns.
    for (int i = 0; i < w->DBGrid2->ColumnCount(); ++i)
        if (w->DBGrid2->Column(i).FieldName() == "CODIGO") coluna = i;
    ASSERT_GE(coluna, 0);
    w->DBGrid2TitleClick(coluna);
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO"), (QStringList{"10", "11", "12"}));
    for (int i = 0; i < w->DBGrid2->ColumnCount(); ++i)
        if (w->DBGrid2->Column(i).FieldName() == "ITEM") coluna = i;
    w->DBGrid2TitleClick(coluna);
    // Item 12 holds the Diário, 11 the Inventário and 10 the Prestação de Serviços.
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO"), (QStringList{"12", "11", "10"}));

    VaiPara(w->DBGrid2, "CODIGO", "11");
    w->Button6Click();
    Digita("COMPLEMENTO", "balanço");
    dialogs.answerYes();
    w->BitBtn5Click();
    // The save refills the list by position and drops the order chosen by the title click.
    EXPECT_EQ(Lista(w->DBGrid2, "CODIGO"), (QStringList{"12", "10", "11"}));
}

// ============================================================ collection

TEST_F(ItensIntimacao, TheCollectionListsTheSelectedItemsAfterBothQuestionsAndWritesNothing) {
    // Gives items 20 to 23 with documents and positions 1 to 4. Item 22 is never marked below, so
    // it must be missing from the collection.
    for (int i = 0; i < 4; ++i) Item(20 + i, 3, QString::number(i + 1), QString::number(i + 1));
    AbreItens(3);
    // The number of queries in use with the items page open, against which the collection's own
    // query is measured.
    const int antes = dm->pool().Ocupados();

    // Nothing marked.
    w->Button26Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"selecione os ítens para aplicar o comando"});
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);

    // The middle case parts the two questions: a yes to the items already moves to the collection
    // page, but without a yes to the statement the list there stays empty.
    struct Caso {
        const char* nome;
        bool primeira, segunda;  // the answers: the items, then the statement
        QStringList listados;
        bool naPagina;
    } const casos[] = {
        {"não aos ítens", false, false, {}, false},
        {"não ao comando", true, false, {}, true},
        {"sim", true, true, {"20", "21", "23"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        // The marks and the page of the case before are still there. Without this reset a case
        // could pass on what the last one left.
        w->DBGrid2->ClearSelectedRows();
        Marca(w->DBGrid2, "CODIGO", {"20", "21", "23"});
        w->PageControl1->setActivePage(w->TabSheet1);
        dialogs.answerQuestion(c.primeira);
        // After a No to the items the second question is not asked, so an answer queued for it
        // would be left over.
        if (c.primeira) dialogs.answerQuestion(c.segunda);
        w->Button26Click();
        ASSERT_FALSE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.questions().first(), " aos ítens abaixo selecionados:\n 20, 21, 23?");
        EXPECT_EQ(Lista(w->DBGrid6, "CODIGO"), c.listados);
        EXPECT_EQ(w->PageControl1->ActivePage() == w->TabSheet4, c.naPagina);
        // The collection takes a query from the pool only when it really lists something.
        EXPECT_EQ(dm->pool().Ocupados(), antes + (c.listados.isEmpty() ? 0 : 1));
    }
    EXPECT_EQ(Conta("AA_INTIMA_CAD12_ARREC"), 0);
    // Leaving the collection returns to the items page and gives its query back.
    w->BitBtn13Click();
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_2);
    EXPECT_EQ(dm->pool().Ocupados(), antes);
}

TEST_F(ItensIntimacao, TheCollectionOfTwoThousandSelectedItemsListsThemAll) {
    // The rows are made on the server in a single statement. The document code 1 + MOD(I, 41)
    // stays between 1 and 41: I = 40 gives 41 and I = 41 starts again at 1.
    Sql("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
        "INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM) "
        "VALUES (:I, 3, 1 + MOD(:I, 41), :I); I = I + 1; END END");
    // One item of another intimation, never selected.
    Item(5000, 4, "2", "1");
    AbreItens(3);
    // Walks the grid's own query, because the mark is set on the row where the cursor stands.
    fb::Query* q = w->DBGrid2->DataSet();
    for (q->First(); !q->Eof(); q->Next()) w->DBGrid2->setCurrentRowSelected(true);
    // Stops the test here if marking failed, since the checks below would then say nothing about
    // the collection.
    ASSERT_EQ(w->DBGrid2->SelectedRows().size(), 2000);
    dialogs.answerYes().answerYes();
    w->Button26Click();
    const QStringList listados = Lista(w->DBGrid6, "CODIGO");
    EXPECT_EQ(listados.size(), 2000);
    // The size alone would not show which items were listed, so keys from both ends and from
    // inside the range are looked up, and the item of the other intimation must be absent.
    EXPECT_TRUE(listados.contains("1"));
    EXPECT_TRUE(listados.contains("1500"));
    EXPECT_TRUE(listados.contains("1501"));
    EXPECT_TRUE(listados.contains("2000"));
    EXPECT_FALSE(listados.contains("5000"));
}

TEST_F(ItensIntimacao, TheDocumentListShowsTheRegisterAndGivesItsQueryBack) {
    w->MostraIntimacoes(QString());
    w->Button27Click();
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet2);
    const QStringList codigos = Lista(w->DBGrid3, "CODIGO");
    EXPECT_EQ(codigos.size(), 41);
    EXPECT_EQ(codigos.value(0), "1");
    EXPECT_EQ(Lista(w->DBGrid3, "GRUPO").value(0), "LIVROS");
    w->BitBtn12Click();
    EXPECT_EQ(w->DBGrid3->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl2->ActivePage(), w->TabSheet1_1);
    // The one query left in use is that of the intimation list.
    EXPECT_EQ(dm->pool().Ocupados(), 1);
}

// A stored complement wider than its box goes back whole when the item is
// saved with another box changed.
TEST_F(ItensIntimacao, AStoredComplementLongerThanItsBoxIsWrittenBackWhole) {
    Sql("ALTER TABLE AA_INTIMA_CAD11_ITENS ALTER COMPLEMENTO TYPE VARCHAR(3000)");
    for (int maximo : {0, 10}) {
        SCOPED_TRACE(maximo);
        Sql("DELETE FROM AA_INTIMA_CAD11_ITENS");
        // Without a limit the value has 2501 characters, with the limit of 10 it has 41. The Z at
        // the end is lost if anything cuts the text.
        const QString longo = QString(maximo ? 40 : 2500, QLatin1Char('c')) + QLatin1Char('Z');
        Item(10, 3, "5", "1", "'" + longo + "'");
        w = std::make_unique<TFrAaIntima>();
        if (maximo > 0) ui::DefineMaximo(w->EditItem("COMPLEMENTO"), maximo);
        AbreItens(3);
        w->Button6Click();
        // Without a limit even the long text stays editable; above the limit the box holds it
        // whole but read-only.
        EXPECT_EQ(w->EditItem("COMPLEMENTO")->isReadOnly(), maximo > 0);
        // The new position shows that the save really ran, so the unchanged complement was written
        // back and not merely left alone.
        Digita("ORDEM", "2");
        dialogs.answerYes();
        w->BitBtn5Click();
        EXPECT_EQ(Itens(3), "10|5|" + longo + "|2|");
    }
}

}  // namespace
