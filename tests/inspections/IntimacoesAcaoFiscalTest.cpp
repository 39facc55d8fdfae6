// The intimations of the current fiscal action: the intimation panel with
// its registration date and time and its checks, the deletion guards of an
// intimation and of a demanded document, the pickers, the demanded and
// collected documents of the action, and the copy into the standard
// intimations as one unit.

#include "AcoesFiscaisJanela.h"

#include <QDate>
#include <QTime>

namespace {

// Drives the intimation pages of the fiscal action window against a real database. A test stores
// rows or fills a panel, opens an action and its intimations, clicks the buttons, and then
// compares the tables, the grids and the recorded dialogs. Panels work in two steps: one button
// opens the panel for an inclusion, a change or a deletion, and a second one checks, asks and
// writes. The answer to the question must therefore be queued before the second click. A derived
// fixture adds intimations of two actions for the tests on demanded, collected and standard
// documents.
class IntimacoesAcao : public AcoesFiscaisJanela {
protected:
    // The intimations page of an action opened from its data page.
    void AbreIntimacoes(int acao) {
        // The action has to be current before its intimations are opened, since the page shows
        // those of the current action.
        AbreAcao(acao);
        w->Button28Click();
    }
    // Gives the table as one text, with " / " between rows, "|" between columns and nothing for
    // NULL. The registration date and time are left out because they depend on the clock; the test
    // that needs them reads them separately.
    QString Intimacoes() {
        return Linhas("SELECT * FROM AA0361_INTIMA_CAD ORDER BY CODIGO",
                      "CODIGO COD_ACAOFISCAL PERIODO PRAZO_QUANT PRAZO_UNIDADE DESCRICAO COD_PREPOSTO1 COD_PREPOSTO2 "
                      "COD_PREPOSTO3 CONTROLE")
            .join(" / ");
    }
    QString Itens() {
        return Linhas("SELECT * FROM AA0362_INT_CAD_ITENS ORDER BY CODIGO", "CODIGO COD_INTIMA COD_DOCTO COMPLEMENTO CONTROLE")
            .join(" / ");
    }
    // Each row gets preposto 501 and the same fixed date and time. The description is placed
    // between quotes here, so it is passed as plain text and may not contain an apostrophe.
    void Intimacao(int codigo, int acao, const char* descricao) {
        Sql(QStringLiteral("INSERT INTO AA0361_INTIMA_CAD (CODIGO, COD_ACAOFISCAL, DESCRICAO, COD_PREPOSTO1, DATA_CAD, "
                           "HORA_CAD) VALUES (%1, %2, '%3', 501, '2020-01-15', '08:30:00')")
                .arg(codigo)
                .arg(acao)
                .arg(QString::fromUtf8(descricao)));
    }
    // Unlike the description above, the complement goes into the SQL as it is: a text brings its
    // own quotes, as in "'jan'", and the default is the word NULL.
    void Item(int codigo, int intimacao, int docto, const char* complemento = "NULL") {
        Sql(QStringLiteral("INSERT INTO AA0362_INT_CAD_ITENS (CODIGO, COD_INTIMA, COD_DOCTO, COMPLEMENTO) "
                           "VALUES (%1, %2, %3, %4)")
                .arg(codigo)
                .arg(intimacao)
                .arg(docto)
                .arg(QString::fromUtf8(complemento)));
    }
    QWidget* Caixa(const char* coluna) { return w->CaixaIntimacao(coluna); }
    QWidget* CaixaItem(const char* coluna) { return w->CaixaItem(coluna); }
};

TEST_F(IntimacoesAcao, AnIntimationIsRegisteredNowAndKeepsItsDateAndTimeWhenAltered) {
    // The next key is the generator plus one, so the new intimation gets code 5.
    Sql("SET GENERATOR GEN_AA0361_INTIMA_CAD TO 4");
    AbreIntimacoes(10);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet4);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);
    EXPECT_EQ(w->Label80->text(), "10 - FISCALIZACAO ALFA");

    w->Button4Click();
    EXPECT_EQ(w->Label22->text(), "INCLUSÃO");
    EXPECT_EQ(w->BitBtn8->text(), "ADICIONA");
    EXPECT_EQ(Texto(Caixa("COD_ACAOFISCAL")), "10");
    Digita(Caixa("PERIODO"), "2019 a 2020");
    Digita(Caixa("PRAZO_QUANT"), "5");
    Digita(Caixa("PRAZO_UNIDADE"), "dias úteis");
    Digita(Caixa("DESCRICAO"), "apresentar os livros d'entrada");
    // The spaces around the number are accepted, and 501 is what gets stored.
    Digita(Caixa("COD_PREPOSTO1"), " 501 ");
    dialogs.answerYes();
    // The clock is read before and after the click, and the stored time must lie between the two
    // readings.
    const QTime antes = QTime::currentTime();
    w->BitBtn8Click();
    const QTime depois = QTime::currentTime();
    EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma INCLUSÃO. Confirma esta operação?"});
    // The empty second and third prepostos and the control number are NULL.
    EXPECT_EQ(Intimacoes(), "5|10|2019 a 2020|5|dias úteis|apresentar os livros d'entrada|501|||");
    EXPECT_EQ(Valor("SELECT DATA_CAD FROM AA0361_INTIMA_CAD WHERE CODIGO = 5", "DATA_CAD"),
              QDate::currentDate().toString("dd/MM/yyyy"));
    const QTime hora = QTime::fromString(Valor("SELECT HORA_CAD FROM AA0361_INTIMA_CAD WHERE CODIGO = 5", "HORA_CAD"),
                                         "hh:mm:ss");
    ASSERT_TRUE(hora.isValid());
    // The time is read back in whole seconds, so the lower limit drops its milliseconds. With a
    // click at 10:20:30.700 the stored 10:20:30 would otherwise seem too early.
    EXPECT_GE(hora, QTime(antes.hour(), antes.minute(), antes.second()));
    EXPECT_LE(hora, depois);
    // isVisibleTo tells whether the panel would show if the window did, so the check does not need
    // the window on the screen.
    EXPECT_FALSE(w->GroupBox3->isVisibleTo(w.get()));
    EXPECT_EQ(Lista(w->DBGrid2, "NOME"), QStringList{"CARLA SOUZA"});

    // Altera shows the first preposto's name and the stored date and time,
    // and writes them back unchanged.
    Sql("UPDATE AA0361_INTIMA_CAD SET DATA_CAD = '2020-01-15', HORA_CAD = '08:30:00' WHERE CODIGO = 5");
    // The row was changed behind the window, so the list is read again before the panel takes its
    // values from it. A date in the past makes it plain if the alteration writes the current one.
    w->ConsultaIntimacoesAf(QString());
    w->Button5Click();
    EXPECT_EQ(w->Label22->text(), "ALTERACÃO");
    EXPECT_EQ(w->Label41->text(), "CARLA SOUZA (cadastro 501)");
    EXPECT_EQ(Texto(Caixa("DATA_CAD")), "15/01/2020");
    EXPECT_EQ(Texto(Caixa("HORA_CAD")), "08:30:00");
    EXPECT_EQ(Texto(Caixa("PRAZO_QUANT")), "5");
    EXPECT_EQ(Texto(Caixa("PRAZO_UNIDADE")), "dias úteis");
    Digita(Caixa("PRAZO_QUANT"), "10");
    Digita(Caixa("COD_PREPOSTO3"), "502");
    dialogs.answerYes();
    w->BitBtn8Click();
    // The second preposto stays empty between 501 and 502, so the third is not moved up into its
    // place.
    EXPECT_EQ(Intimacoes(), "5|10|2019 a 2020|10|dias úteis|apresentar os livros d'entrada|501||502|");
    EXPECT_EQ(Linhas("SELECT DATA_CAD, HORA_CAD FROM AA0361_INTIMA_CAD", "DATA_CAD HORA_CAD"),
              QStringList{"15/01/2020|08:30:00"});

    // A first preposto missing from the register is named so.
    Sql("UPDATE AA0361_INTIMA_CAD SET COD_PREPOSTO1 = 777");
    w->ConsultaIntimacoesAf(QString());
    w->Button5Click();
    EXPECT_EQ(w->Label41->text(), "servidor não cadastrado");
    EXPECT_EQ(Texto(Caixa("COD_PREPOSTO1")), "777");
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(IntimacoesAcao, TypedValuesOfTheIntimationAreCheckedBeforeAnythingIsWritten) {
    struct Caso {
        const char* coluna;
        const char* texto;
        const char* recusa;
    };
    // One bad value per case, with the message it must give. The message quotes the text as typed:
    // a single space counts as empty but is shown as ' '. 99999999999 has digits alone, yet it
    // exceeds a 32-bit integer and is refused with the same words.
    const Caso casos[] = {
        {"COD_PREPOSTO1", "12a", "PREPOSTO 1: '12a' não é um número inteiro"},
        {"COD_PREPOSTO1", "", "PREPOSTO 1: '' é obrigatório"},
        {"COD_PREPOSTO2", "3.5", "PREPOSTO 2: '3.5' não é um número inteiro"},
        {"COD_PREPOSTO3", "99999999999", "PREPOSTO 3: '99999999999' não é um número inteiro"},
        {"DESCRICAO", " ", "DESCRIÇÃO: ' ' é obrigatório"},
    };
    AbreIntimacoes(10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " " + c.texto);
        dialogs.clear();
        w->Button4Click();
        // The two required boxes are filled properly first and the bad value is typed over
        // afterwards, so no other box can cause the refusal.
        Digita(Caixa("DESCRICAO"), "texto");
        Digita(Caixa("COD_PREPOSTO1"), "501");
        Digita(Caixa(c.coluna), QString::fromUtf8(c.texto));
        w->BitBtn8Click();
        // No question was asked, which shows that the values are checked before the user is asked
        // to confirm.
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_TRUE(w->GroupBox3->isVisibleTo(w.get()));
        EXPECT_EQ(Conta("AA0361_INTIMA_CAD"), 0);
        // The generator has not moved either: a refused inclusion uses up no key.
        EXPECT_EQ(Generator("AA0361_INTIMA_CAD"), 0);
    }
}

TEST_F(IntimacoesAcao, AnIntimationWithItemsAndACollectedItemAreNotDeleted) {
    // Intimation 1 has two items, of which 12 has been collected; intimation 2 has none. That
    // gives one refused and one accepted deletion at both levels.
    Intimacao(1, 10, "PRIMEIRA");
    Intimacao(2, 10, "SEGUNDA");
    Item(11, 1, 3);
    Item(12, 1, 5);
    Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA) VALUES (1, 12)");
    AbreIntimacoes(10);

    // The intimation with items stays; the other goes though the list moved.
    for (auto [codigo, recusa] : {std::pair{"1", true}, std::pair{"2", false}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid2, "CODIGO", codigo);
        w->Button6Click();
        EXPECT_EQ(w->Label22->text(), "EXCLUSÃO");
        // The list moves to the other intimation while the panel is open. The deletion must keep
        // to the code the panel was opened with; if it followed the list, the first pass would
        // delete intimation 2 and the second would try intimation 1.
        VaiPara(w->DBGrid2, "CODIGO", recusa ? "2" : "1");
        dialogs.answerYes();
        w->BitBtn8Click();
        EXPECT_EQ(dialogs.messages(),
                  recusa ? QStringList{"registro não pode ser excluido por motivo 1"} : QStringList());
        EXPECT_FALSE(w->GroupBox3->isVisibleTo(w.get()));
    }
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA0361_INTIMA_CAD", "CODIGO"), QStringList{"1"});

    // Its items: the collected one stays, the other goes.
    VaiPara(w->DBGrid2, "CODIGO", "1");
    w->DBGrid2DblClick();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_2);
    // Item 12 is refused because a collected row points to it. Item 11 has no such row and goes.
    for (auto [codigo, recusa] : {std::pair{"12", true}, std::pair{"11", false}}) {
        SCOPED_TRACE(codigo);
        dialogs.clear();
        VaiPara(w->DBGrid3, "CODIGO", codigo);
        w->Button10Click();
        dialogs.answerYes();
        w->BitBtn14Click();
        EXPECT_EQ(dialogs.messages(),
                  recusa ? QStringList{"registro não pode ser excluido por motivo 1"} : QStringList());
    }
    EXPECT_EQ(Itens(), "12|1|5||");
    // The refused deletion has not taken the collected row away either.
    EXPECT_EQ(Conta("AA0363_INT_ITENS_ARREC"), 1);
    // With its items gone, the intimation may go.
    Sql("DELETE FROM AA0362_INT_CAD_ITENS");
    w->BitBtn13Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);
    // Intimation 1 is the last row left in the list, so it is the current one without a search.
    w->Button6Click();
    dialogs.answerYes();
    w->BitBtn8Click();
    EXPECT_EQ(Conta("AA0361_INTIMA_CAD"), 0);
}

TEST_F(IntimacoesAcao, ItemsAreAddedAlteredAndDeletedAndAnUnknownDocumentIsRefused) {
    Intimacao(1, 10, "PRIMEIRA");
    Sql("SET GENERATOR GEN_AA0362_INT_CAD_ITENS TO 30");
    AbreIntimacoes(10);
    // The double click opens the items of the current row, here the one intimation of the action.
    w->DBGrid2DblClick();
    w->Button8Click();
    EXPECT_EQ(w->Label25->text(), "INCLUSÃO");
    EXPECT_EQ(Texto(CaixaItem("COD_INTIMA")), "1");
    // Refused before the question: unknown, not whole, empty.
    for (auto [texto, recusa] : {std::pair{"999", "CODIGO DOCTO: '999' não está no cadastro de documentos"},
                                 std::pair{"5a", "CODIGO DOCTO: '5a' não é um número inteiro"},
                                 std::pair{"", "CODIGO DOCTO: '' é obrigatório"}}) {
        SCOPED_TRACE(texto);
        dialogs.clear();
        Digita(CaixaItem("COD_DOCTO"), QString::fromUtf8(texto));
        w->BitBtn14Click();
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(recusa)});
        EXPECT_TRUE(w->GroupBox4->isVisibleTo(w.get()));
    }
    EXPECT_EQ(Itens(), "");
    // Still the value set at the start, so the first accepted item will get 31.
    EXPECT_EQ(Generator("AA0362_INT_CAD_ITENS"), 30);

    // The document picker fills the code.
    FrCadastrosApl->MostraModal = [&] {
        FrCadastrosApl->setResult(0);
        VaiPara(FrCadastrosApl->DBGrid15, "CODIGO", "1");
        emit FrCadastrosApl->DBGrid15->doubleClicked(FrCadastrosApl->DBGrid15->currentIndex());
        VaiPara(FrCadastrosApl->DBGrid16, "CODIGO", "1");
        emit FrCadastrosApl->DBGrid16->doubleClicked(FrCadastrosApl->DBGrid16->currentIndex());
        VaiPara(FrCadastrosApl->DBGrid17, "CODIGO", "5");
        emit FrCadastrosApl->DBGrid17->doubleClicked(FrCadastrosApl->DBGrid17->currentIndex());
        return FrCadastrosApl->result();
    };
    w->BitBtn16Click();
    EXPECT_EQ(Texto(CaixaItem("COD_DOCTO")), "5");
    // The apostrophe must reach the table as typed, without ending the SQL text early.
    Digita(CaixaItem("COMPLEMENTO"), "exercício d'2019");
    dialogs.clear();
    dialogs.answerYes();
    w->BitBtn14Click();
    EXPECT_EQ(Itens(), "31|1|5|exercício d'2019|");
    EXPECT_EQ(Lista(w->DBGrid3, "DESCRICAO_DOCTO"), QStringList{"Registro de Inventário"});

    w->Button9Click();
    EXPECT_EQ(w->Label25->text(), "ALTERACÃO");
    EXPECT_EQ(Texto(CaixaItem("CODIGO")), "31");
    Digita(CaixaItem("COD_DOCTO"), "8");
    // An emptied complement must clear the stored text, not leave the old one in place.
    Digita(CaixaItem("COMPLEMENTO"), "");
    dialogs.answerYes();
    w->BitBtn14Click();
    EXPECT_EQ(Itens(), "31|1|8||");

    w->Button10Click();
    dialogs.answerYes();
    w->BitBtn14Click();
    EXPECT_EQ(Itens(), "");
    // An empty list opens no panel for alter or delete.
    dialogs.clear();
    w->Button9Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_FALSE(w->GroupBox4->isVisibleTo(w.get()));
}

TEST_F(IntimacoesAcao, ThePrepostoPickerFillsTheRegistrationAndTheName) {
    AbreIntimacoes(10);
    w->Button4Click();
    // Each row joins a picker button, the column it fills and the label that shows the name, so a
    // button wired to another preposto's box or label would fail.
    const QList<std::tuple<void (TFrAcoesFiscais::*)(), const char*, QLabel*>> casos = {
        {&TFrAcoesFiscais::BitBtn10Click, "COD_PREPOSTO1", w->Label41},
        {&TFrAcoesFiscais::BitBtn11Click, "COD_PREPOSTO2", w->Label44},
        {&TFrAcoesFiscais::BitBtn12Click, "COD_PREPOSTO3", w->Label45},
    };
    for (const auto& [botao, coluna, nome] : casos) {
        SCOPED_TRACE(coluna);
        EscolheNoCadastro(FrCadastrosApl->PaginaServidores->Grade, "CADASTRO", "502");
        (w.get()->*botao)();
        EXPECT_EQ(Texto(Caixa(coluna)), "502");
        EXPECT_EQ(nome->text(), "DAVI LIMA (cadastro 502)");
        // Nothing picked: nothing changes.
        FrCadastrosApl->MostraModal = [] {
            FrCadastrosApl->done(2);
            return FrCadastrosApl->result();
        };
        (w.get()->*botao)();
        EXPECT_EQ(Texto(Caixa(coluna)), "502");
    }
}

// Adds two intimations that belong to different actions, so that a list taken from the wrong
// action shows foreign codes: 11 and 12 belong to action 10, and 21 to action 20.
class DocumentosAcao : public IntimacoesAcao {
protected:
    void SetUp() override {
        IntimacoesAcao::SetUp();
        // Intimation 1 of action 10 demands documents 3 and 5, the first
        // collected; intimation 2 of action 20 demands document 8.
        Intimacao(1, 10, "DA ALFA");
        Intimacao(2, 20, "DA BETA");
        Item(11, 1, 3, "'jan'");
        Item(12, 1, 5);
        Item(21, 2, 8);
        Sql("INSERT INTO AA0363_INT_ITENS_ARREC (CODIGO, COD_ITEM_INTIMA, OBS) VALUES (1, 11, 'original')");
    }
};

TEST_F(DocumentosAcao, TheDemandedDocumentsAreThoseOfTheCurrentActionWhereverTheRegisterListStands) {
    AbreAcao(10);
    // The register list moves to action 20 behind the data page.
    VaiPara(w->DBGrid1, "CODIGO", "20");
    // Action 10 is still the current one although the register list now stands on 20. Item 21 in
    // the result would mean that the list was followed.
    w->Button28Click();
    w->Button12Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_3);
    QStringList codigos = Lista(w->DBGrid4, "CODIGO");
    // The order of the grid is not under test, so the codes are sorted before they are compared.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"11", "12"}));
    w->BitBtn17Click();
    // Leaving the page detaches its list from the grid, so its data set is not kept open behind
    // the other pages.
    EXPECT_EQ(w->DBGrid4->dataSource(), nullptr);
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);

    // The collected documents of the intimation's action.
    w->Button15Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_5);
    EXPECT_EQ(Lista(w->DBGrid6, "COD_ITEM_INTIMA"), QStringList{"11"});
    EXPECT_EQ(Lista(w->DBGrid6, "OBS"), QStringList{"original"});
    w->BitBtn19Click();
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);

    // Without a current action the demanded documents are refused.
    w->AcaoFiscalAtual = TInfCadAcoesFiscais();
    EXPECT_EQ(TextoDaExcecao([&] { w->Button12Click(); }),
              "ERRO ROTINA TFrAcoesFiscais::ConsultaItensIntimaAf: \nVariável codacao está vazia");
    // The collected documents of an empty list: nothing happens.
    w->MostraDadosAcaoFiscal("20", 1);
    Sql("DELETE FROM AA0361_INTIMA_CAD WHERE CODIGO = 2");
    w->Button28Click();
    w->Button15Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);
    EXPECT_EQ(w->DBGrid6->dataSource(), nullptr);
    // Retorna gives the list back and shows the data page.
    w->BitBtn7Click();
    EXPECT_EQ(w->DBGrid2->dataSource(), nullptr);
    EXPECT_EQ(w->PageControl1->ActivePage(), w->TabSheet3);
}

TEST_F(DocumentosAcao, SavingAsStandardCopiesTheIntimationWithItsItemsUnderTheNewKeyOrNothing) {
    // Generators are not set back when a transaction is rolled back. The failed first attempt uses
    // up keys 8, 71 and 72, so the second one gets 9 for the intimation and 73 and 74 for its
    // items.
    Sql("SET GENERATOR GEN_AA0370_INTIMA_CADP TO 7");
    Sql("SET GENERATOR GEN_AA0371_INT_CADP_ITENS TO 70");
    // The exception has to exist before the trigger that raises it can be created.
    Sql("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'");
    AbreIntimacoes(10);
    VaiPara(w->DBGrid2, "CODIGO", "1");
    // Gives both standard tables as one text with " # " between them. When both are empty, just
    // that separator is left.
    const auto padroes = [this] {
        return Linhas("SELECT CODIGO, DESCRICAO FROM AA0370_INTIMA_CADP ORDER BY CODIGO", "CODIGO DESCRICAO").join(" / ") +
               " # " +
               Linhas("SELECT * FROM AA0371_INT_CADP_ITENS ORDER BY CODIGO", "CODIGO COD_INTIMA COD_DOCTO COMPLEMENTO")
                   .join(" / ");
    };

    // A failure on the second document leaves neither the standard nor the
    // first document.
    Sql("CREATE TRIGGER T_FALHA_PADRAO FOR AA0371_INT_CADP_ITENS BEFORE INSERT AS BEGIN IF (NEW.COD_DOCTO = 5) THEN "
        "EXCEPTION E_FALHA_TESTE; END");
    // The trigger lets document 3 in and fails on document 5, when the standard and one item have
    // already been written. What follows therefore checks that those rows are undone as well.
    const QString erro = TextoDaExcecao([&] { w->Button18Click(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA TFrAcoesFiscais\n ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("falha forçada pelo teste")) << erro.toStdString();
    EXPECT_EQ(padroes(), " # ");
    // The failed copy must also give back what it took from the pool, leaving the same count as
    // before it.
    EXPECT_EQ(dm->pool().Ocupados(), 2);  // the register and intimation lists
    Sql("DROP TRIGGER T_FALHA_PADRAO");

    // The messages of the failed attempt are removed, so the list compared below belongs to the
    // second click alone.
    dialogs.clear();
    w->Button18Click();
    EXPECT_EQ(padroes().section(" # ", 0, 0), "9|DA ALFA");
    // The items carry the new key 9 and not the code 1 of the intimation they were copied from.
    EXPECT_EQ(padroes().section(" # ", 1), "73|9|3|jan / 74|9|5|");
    EXPECT_EQ(dialogs.messages(), QStringList{"intimação 1 salva como intimação padrão código 9 (2 ítens)"});

    // The standards page lists it; a double click shows its documents.
    w->Button20Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_7);
    EXPECT_EQ(w->PageControlTab4_7->ActivePage(), w->TabSheet4_7_1);
    EXPECT_EQ(Lista(w->DBGrid7, "CODIGO"), QStringList{"9"});
    w->DBGrid7DblClick();
    EXPECT_EQ(w->PageControlTab4_7->ActivePage(), w->TabSheet4_7_2);
    QStringList docs = Lista(w->DBGrid8, "COD_DOCTO");
    docs.sort();
    EXPECT_EQ(docs, (QStringList{"3", "5"}));
    w->BitBtn21Click();
    EXPECT_EQ(w->PageControlTab4_7->ActivePage(), w->TabSheet4_7_1);
    w->BitBtn20Click();
    EXPECT_EQ(w->PageControlTab4->ActivePage(), w->TabSheet4_1);
    // Back on the first page, the two standard lists are closed and the pool is where it was
    // before they were opened.
    EXPECT_EQ(dm->pool().Ocupados(), 2);
}

TEST_F(DocumentosAcao, AStandardRefusesAnEmptyListAndADescriptionOverItsWidth) {
    // 500 characters fit; 501 do not and nothing is written.
    Sql("UPDATE AA0361_INTIMA_CAD SET DESCRICAO = '" + QString(500, 'x') + "' WHERE CODIGO = 1");
    Sql("UPDATE AA0361_INTIMA_CAD SET DESCRICAO = '" + QString(501, 'y') + "' WHERE CODIGO = 2");
    // Both intimations move to action 10, so one list offers the text that fits and the one that
    // does not. It also leaves action 20 without intimations for the last part.
    Sql("UPDATE AA0361_INTIMA_CAD SET COD_ACAOFISCAL = 10");
    AbreIntimacoes(10);
    VaiPara(w->DBGrid2, "CODIGO", "2");
    w->Button18Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"a descrição desta intimação tem 501 caracteres e a intimação padrão "
                                              "guarda até 500"});
    EXPECT_EQ(Conta("AA0370_INTIMA_CADP") + Conta("AA0371_INT_CADP_ITENS"), 0);
    // The width is checked before a key is taken, so the generator has not moved.
    EXPECT_EQ(Generator("AA0370_INTIMA_CADP"), 0);
    VaiPara(w->DBGrid2, "CODIGO", "1");
    w->Button18Click();
    // The full 500 characters arrive; a text exactly at the limit is neither refused nor cut.
    EXPECT_EQ(Valor("SELECT CHAR_LENGTH(DESCRICAO) N FROM AA0370_INTIMA_CADP", "N"), "500");

    // An action without intimations: the list is empty, nothing is written.
    Sql("DELETE FROM AA0370_INTIMA_CADP");
    Sql("DELETE FROM AA0371_INT_CADP_ITENS");
    // The message of the copy that succeeded is still recorded and would spoil the comparison
    // below.
    dialogs.clear();
    AbreIntimacoes(20);
    w->Button18Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_EQ(Conta("AA0370_INTIMA_CADP"), 0);
}

}  // namespace
