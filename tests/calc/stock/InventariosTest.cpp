// The stock window's entry, its date consultations and its inventory pages:
// the register of inventories and the items of one inventory, each with its
// edit panel, driven through their buttons on a real audit database.

#include "EstoquesTeste.h"

#include <QTest>

namespace {

// Two inventories of establishment 7 and one without establishment, with
// their items (code, inventory, product, quantity, value).
void Inventarios(Estoques& t) {
    // Inventory 1 gets two items, products 10 and 11, inventory 2 gets one and inventory 3 none;
    // the counts 2 and 3 expected in the tests come from here. All keys stay far below the 100 the
    // generators are set to, so a record added by the window cannot collide with these.
    t.Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO, TIPO) VALUES (1, 7, '2022-01-01', "
          "'ABERTURA', 'I')");
    t.Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO, TIPO) VALUES (2, 7, '2022-06-30', "
          "'MEIO DO ANO', 'P')");
    // CODESTAB is null here and TIPO is left out: this is the row on which the alteration panel
    // has to propose the establishment of the current service.
    t.Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO) VALUES (3, NULL, '2022-12-31', 'FECHAMENTO')");
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR) "
          "VALUES (1, 1, 7, 1, 10, 4, 40)");
    // SQL takes the quantity with a point, while the fields' texts use a comma, so 2.5 written
    // here is expected back as "2,5".
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR) "
          "VALUES (2, 1, 7, 1, 11, 2.5, 12.5)");
    t.Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR) "
          "VALUES (3, 2, 7, 1, 12, 1, 9.9)");
}

const QStringList kColunasInv = {"CODIGO", "CODESTAB", "DATA", "DESCRICAO", "TIPO", "CONTROLE"};

// ------------------------------------------------------- entry and menu

TEST_F(Estoques, ExecuteRestoresTheConsultationDatesTodayWhenMissingOrNoDate) {
    const QDate hoje = QDate::currentDate();
    struct Caso {
        // Null and empty are different cases: null skips the write, so the key stays absent from
        // the settings file, while "" writes the key with an empty value.
        const char* inventarios;  // nullptr: no setting at all
        const char* sdoAnterior;
        QDate esperada1, esperada2;
    };
    // The order matters. Settings written by one case stay for the next, so the case without
    // settings must come first, while the file of this test is still empty. In the last case
    // "15/03/2022 10:20:00" gives 15/03/2022, the time being dropped, and "abc" falls back to
    // today.
    const Caso casos[] = {
        {nullptr, nullptr, hoje, hoje},
        {"15/03/2022", "02/01/2022", QDate(2022, 3, 15), QDate(2022, 1, 2)},
        {"", "31/02/2022", hoje, hoje},  // "Todas as datas" left it empty; a day that does not exist
        {"15/03/2022 10:20:00", "abc", QDate(2022, 3, 15), hoje},
    };
    for (const Caso& c : casos) {
        if (c.inventarios) dm.GravaIni("ESTOQUE", "DATA_CS_INVENTARIOS", QString::fromUtf8(c.inventarios));
        if (c.sdoAnterior) dm.GravaIni("ESTOQUE", "DATA_CS_SDOANTERIOR", QString::fromUtf8(c.sdoAnterior));
        // Both pickers start on a day that no case expects, so an Execute that left a picker alone
        // could not pass for one that restored it.
        janela->DateTimePicker1->setDate(QDate(2000, 1, 1));
        janela->DateTimePicker2->setDate(QDate(2000, 1, 1));
        // The window is moved off the menu page first; otherwise the check for TabSheet1 below
        // would hold even if Execute never changed the page.
        janela->PageControl1->setActivePage(janela->TabSheet2);
        janela->Execute();
        EXPECT_EQ(janela->DateTimePicker1->date(), c.esperada1) << (c.inventarios ? c.inventarios : "none");
        EXPECT_EQ(janela->DateTimePicker2->date(), c.esperada2) << (c.sdoAnterior ? c.sdoAnterior : "none");
        EXPECT_EQ(Ativa(), "TabSheet1") << "every opening starts on the menu page";
    }
    EXPECT_EQ(janela->LabelTitulo->text(), servico.TextoServico());
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
    Foto("menu");
}

TEST_F(Estoques, MenuButtonsShowTheirCaptionsAndThoseNotBuiltHereAreDisabled) {
    struct Caso {
        QPushButton* botao;
        const char* legenda;
        bool ativo;
    };
    // The buttons are taken from the window of this test, so the table can only be built inside
    // the test body, after SetUp has created the window.
    const Caso casos[] = {
        {janela->Button10, "UNIFICAR PRODUTOS CADASTRADOS", true},
        {janela->Button1, "INVENTÁRIOS", true},
        {janela->Button8, "LEVANTAMENTO ESTOQUE POR TOTAL", true},
        {janela->Button49, "CADASTRO DE PRODUTOS", true},
        {janela->BitBtn1, "&RETORNAR", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.botao->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(c.botao->isEnabled(), c.ativo) << c.legenda;
    }

    // "CADASTRO DE PRODUTOS" opens the product register over the window,
    // which stays as it was.
    int aberturas = 0;
    // The replacement has to be in place before the click, as it stands in for the modal display
    // and returns at once. Rejected plays a user who closes the register without picking a
    // product. It holds a reference to the local counter, so it must not be called after this test
    // ends.
    FrCadProdJanela().MostraModal = [&aberturas] {
        ++aberturas;
        // The three products are those SetUp inserts; a register bound to another database would
        // not list this number.
        EXPECT_EQ(FrCadProd->DBGrid1->DataSet()->RecordCount(), 3) << "the register lists this audit's products";
        return int(QDialog::Rejected);
    };
    janela->Button49->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Ativa(), "TabSheet1");

    // Esc closes the window, as "&RETORNAR" does.
    for (const bool porEsc : {true, false}) {
        // Each pass shows the window again, because the pass before closed it and a hidden window
        // would meet the check without any key or click.
        janela->show();
        if (porEsc)
            QTest::keyClick(janela.get(), Qt::Key_Escape);
        else
            janela->BitBtn1->click();
        EXPECT_FALSE(janela->isVisible()) << (porEsc ? "Esc" : "&RETORNAR");
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Estoques, InventoriesConsultationByDayOrEveryDayKeepsItsSetting) {
    Inventarios(*this);
    // Every day: the setting is emptied, the items of every inventory listed.
    janela->CheckBox1->setChecked(true);
    // The day is set although every day is asked for: if the picker still filtered, only the one
    // item of 30/06/2022 would be listed instead of three.
    janela->DateTimePicker1->setDate(QDate(2022, 6, 30));
    janela->Button32->click();
    EXPECT_EQ(Ativa(), "TabSheet3");
    EXPECT_EQ(janela->PageControl3->ActivePage()->objectName(), "TabSheet3_7");
    EXPECT_EQ(janela->Label44->text(), "Inventários em todas as datas");
    // The default "x" tells an emptied setting from a missing one: a key that was never written
    // would give "x", not "".
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATA_CS_INVENTARIOS", "x"), "");
    // By inventory date; the lines of one inventory in no set order.
    QStringList todas = Grade(janela->DBGrid19, {"DATA", "CODPRODSERV", "QUANTIDADE"});
    // This must stop the test on a wrong size, since last() on an empty list is not allowed. The
    // last row is compared before the sort, while the list still has the grid's order; the sort
    // then removes the free order of the two lines of inventory 1.
    ASSERT_EQ(todas.size(), 3);
    EXPECT_EQ(todas.last(), "30/06/2022|12|1");
    todas.sort();
    EXPECT_EQ(todas, QStringList({"01/01/2022|10|4", "01/01/2022|11|2,5", "30/06/2022|12|1"}));

    // One day.
    janela->CheckBox1->setChecked(false);
    // The picker still holds 30/06/2022 from the first part, so clearing the check box is enough
    // to turn the consultation into one of a single day.
    janela->Button32->click();
    EXPECT_EQ(janela->Label44->text(), "Inventários em 30/06/2022");
    Foto("consulta_inventarios");
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATA_CS_INVENTARIOS", "x"), "30/06/2022");
    EXPECT_EQ(Grade(janela->DBGrid19, {"DATA", "CODPRODSERV", "DESCRICAO"}), QStringList({"30/06/2022|12|CAFÉ MOÍDO"}));

    // A day without inventory: the page with an empty grid.
    janela->DateTimePicker1->setDate(QDate(2022, 5, 5));
    janela->Button32->click();
    // The title is checked along with the rows because Grade also returns an empty list for a grid
    // with no open query; the new date shows that the consultation ran.
    EXPECT_EQ(janela->Label44->text(), "Inventários em 05/05/2022");
    EXPECT_TRUE(Grade(janela->DBGrid19, {"DATA"}).isEmpty());

    janela->BitBtn24->click();
    EXPECT_EQ(Ativa(), "TabSheet1");
    EXPECT_EQ(janela->DBGrid19->dataSource(), nullptr) << "the grid gave its query back";
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

TEST_F(Estoques, PreviousBalanceConsultationTitlesThePageWithItsDate) {
    janela->DateTimePicker2->setDate(QDate(2022, 7, 1));
    janela->Button33->click();
    EXPECT_EQ(Ativa(), "TabSheet6");
    EXPECT_EQ(janela->LabelSdoAnterior->text(), "SALDO ANTERIOR A 01/07/2022");
    Foto("saldo_anterior");
    EXPECT_EQ(dm.LeIni("ESTOQUE", "DATA_CS_SDOANTERIOR", "x"), "01/07/2022");
    // The grid must hold a query at this point, or the null source expected after the return
    // button would prove nothing about its release.
    ASSERT_NE(janela->DBGrid20->dataSource(), nullptr);
    janela->BitBtn25->click();
    EXPECT_EQ(Ativa(), "TabSheet1");
    EXPECT_EQ(janela->DBGrid20->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
}

// ------------------------------------------------------ inventory register

TEST_F(Estoques, InventoryIsAddedAlteredAndDeletedWithItsItems) {
    Inventarios(*this);
    janela->Button1->click();
    EXPECT_EQ(Ativa(), "TabSheet2");
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_1");

    // Inclusion: the current establishment proposed, a new key.
    janela->Button124->click();
    // In Qt isVisible is true only when all the parents are shown too. The window is not on screen
    // here, so the panel's own state is what isHidden tells, and the later checks use isHidden
    // alone.
    ASSERT_TRUE(janela->PanelInventario->isVisible() || !janela->PanelInventario->isHidden());
    EXPECT_EQ(janela->LabelOpInventario->text(), "INCLUSÃO");
    EXPECT_EQ(janela->EditInvEstab->text(), "7");
    janela->EditInvData->setText("15/03/2022");
    janela->EditInvDescricao->setText("CONTAGEM DE MARÇO");
    janela->EditInvTipo->setText("A");
    // Answers are queued before the click, because the question is asked and answered while
    // click() is still running.
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.questions().last().toStdString(), "você está propondo uma INCLUSÃO. Confirma esta operação?");
    // The generator stands at 100 after SetUp, so the first key it hands out is 101. CONTROLE has
    // no box filled here and reads back as empty text, hence the bar at the end of the row.
    EXPECT_EQ(Linhas("SELECT CODIGO, CODESTAB, DATA, DESCRICAO, TIPO, CONTROLE FROM AUD020_ESTQCAD WHERE CODIGO = 101"),
              QStringList({"101|7|15/03/2022|CONTAGEM DE MARÇO|A|"}));
    EXPECT_TRUE(janela->PanelInventario->isHidden());
    EXPECT_EQ(Grade(janela->DBGrid1, {"CODIGO"}).size(), 4);

    // Alteration of inventory 1 while the grid moved on to inventory 2: the
    // panel's own row changes, the other stays.
    Posiciona(janela->DBGrid1, "CODIGO", "1");
    janela->Button125->click();
    EXPECT_EQ(janela->LabelOpInventario->text(), "ALTERACÃO");
    EXPECT_EQ(janela->EditInvDescricao->text(), "ABERTURA");
    Foto("inventarios");
    janela->EditInvDescricao->setText("ABERTURA CONFERIDA");
    Posiciona(janela->DBGrid1, "CODIGO", "2");
    dialogos.answerYes();
    janela->BitBtn4->click();
    // Both rows are read, so a save that used the grid's current row instead of the key kept by
    // the panel would show twice: inventory 1 unchanged and inventory 2 renamed.
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM AUD020_ESTQCAD WHERE CODIGO IN (1, 2) ORDER BY CODIGO"),
              QStringList({"1|ABERTURA CONFERIDA", "2|MEIO DO ANO"}));

    // An inventory without establishment is offered the current one.
    Posiciona(janela->DBGrid1, "CODIGO", "3");
    janela->Button125->click();
    // The row itself has no establishment; the 7 comes from the current service. Saving without
    // touching any box stores it, as the query below shows.
    EXPECT_EQ(janela->EditInvEstab->text(), "7");
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(Linhas("SELECT CODESTAB FROM AUD020_ESTQCAD WHERE CODIGO = 3"), QStringList({"7"}));

    // Exclusion: declined, nothing goes; confirmed, the inventory goes with
    // its two items and the other inventories keep theirs.
    Posiciona(janela->DBGrid1, "CODIGO", "1");
    janela->Button126->click();
    EXPECT_EQ(janela->LabelOpInventario->text(), "EXCLUSÃO");
    dialogos.answerNo();
    janela->BitBtn4->click();
    EXPECT_EQ(dialogos.questions().last().toStdString(),
              "você está propondo uma EXCLUSÃO do inventário e de seus 2 ítens. Confirma esta operação?");
    EXPECT_TRUE(janela->PanelInventario->isHidden());
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD021_ESTQITENS WHERE CODIGOESTQ = 1"), QStringList({"2"}));
    // Declining closed the panel, so the exclusion has to be started again. The grid has not moved
    // since, and the panel opens for inventory 1 once more.
    janela->Button126->click();
    Posiciona(janela->DBGrid1, "CODIGO", "2");  // the grid moves; the panel keeps inventory 1
    dialogos.answerYes();
    janela->BitBtn4->click();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD020_ESTQCAD ORDER BY CODIGO"), QStringList({"2", "3", "101"}));
    // Item 3 belongs to inventory 2. Items 1 and 2 went with inventory 1, so no item is left
    // pointing to a deleted inventory.
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD021_ESTQITENS ORDER BY CODIGO"), QStringList({"3"}));
    // An answer left in the queue would mean that one of the confirmations was never asked.
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    janela->BitBtn2->click();
    EXPECT_EQ(Ativa(), "TabSheet1");
    EXPECT_EQ(janela->DBGrid1->dataSource(), nullptr);
}

TEST_F(Estoques, InventoryValuesAreCheckedBeforeTheDatabaseAndThePanelStaysOpen) {
    Inventarios(*this);
    // The type's box takes its column's width: on a database whose column
    // was widened a longer type can be typed, and is refused.
    Sql("ALTER TABLE AUD020_ESTQCAD ALTER TIPO TYPE CHAR(4)");
    // The page is opened after the column was widened, so that the box takes the new width.
    // QLineEdit cuts a text set from code to its maximum length, so in a box of one character "AB"
    // would become "A" and never reach the check.
    janela->Button1->click();
    struct Caso {
        const char* estab;
        const char* data;
        const char* tipo;
        const char* erro;  // what the error box says after the routine's prefix
    };
    // Each row has a single bad value and good ones in the other boxes, so the message can only
    // come from the field it names. February has no day 31, and 7.5 is no whole code.
    const Caso casos[] = {
        {"7", "", "A", "DATA INVÁLIDA no campo Data: vazia"},
        {"7", "31/02/2022", "A", "DATA INVÁLIDA no campo Data: '31/02/2022'"},
        {"7", "01/02/2022", "AB", "VALOR INVÁLIDO no campo tipo: 'AB' (um só caractere)"},
        {"7.5", "01/02/2022", "A", "VALOR INVÁLIDO no campo Código do Estab.: '7.5'"},
    };
    for (const Caso& c : casos) {
        // The panel is still open from the case before; all three boxes are filled again, so no
        // bad value carries over into the next case.
        janela->Button124->click();
        janela->EditInvEstab->setText(QString::fromUtf8(c.estab));
        janela->EditInvData->setText(QString::fromUtf8(c.data));
        janela->EditInvTipo->setText(QString::fromUtf8(c.tipo));
        // The recorded dialogs pile up over the cases, so the count is taken before each save and
        // must grow by exactly one. That also keeps last() from reading the message of an earlier
        // case.
        const int antes = Erros().size();
        janela->BitBtn4->click();
        ASSERT_EQ(Erros().size(), antes + 1) << c.erro;
        EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::BitBtn4Click: ")) << Erros().last().toStdString();
        EXPECT_TRUE(Erros().last().contains(QString::fromUtf8(c.erro))) << Erros().last().toStdString();
        EXPECT_FALSE(janela->PanelInventario->isHidden()) << "the panel keeps what was typed";
        EXPECT_EQ(janela->EditInvTipo->text(), QString::fromUtf8(c.tipo));
    }
    // No answer was queued in this test: the save has to be refused while checking the values,
    // before it reaches the confirmation.
    EXPECT_TRUE(dialogos.questions().isEmpty()) << "refused before the question";
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD020_ESTQCAD"), QStringList({"3"}));
}

// A column widened on the database holds a value longer than the register
// gave its box: the box takes the column's width, shows the value whole and
// editable, and the change of another box writes it back whole.
TEST_F(Estoques, AValueOfAWidenedColumnIsShownWholeAndTheChangeOfAnotherBoxWritesItBackWhole) {
    Inventarios(*this);
    // The value has 2500 characters, within the new width of 3000. The different last letter marks
    // its end: any cut loses the F.
    const QString longo = QString(2499, QLatin1Char('d')) + QLatin1Char('F');
    // Boxes and buttons are kept as pointers to members and applied to the window when a case
    // runs, so one loop serves both the inventory panel and the item panel.
    struct Caso {
        const char* alteracao;
        const char* tabela;
        const char* coluna;
        QLineEdit* TFrEstoques::*caixa;
        std::function<void(TFrEstoques&)> abre;  // the panel of the row of key 1
        QLineEdit* TFrEstoques::*outra;          // the box changed
        QPushButton* TFrEstoques::*salva;
    } const casos[] = {
        {"ALTER TABLE AUD020_ESTQCAD ALTER DESCRICAO TYPE VARCHAR(3000)", "AUD020_ESTQCAD", "DESCRICAO",
         &TFrEstoques::EditInvDescricao, [](TFrEstoques& j) { j.Button125->click(); }, &TFrEstoques::EditInvTipo,
         &TFrEstoques::BitBtn4},
        {"ALTER TABLE AUD021_ESTQITENS ALTER OBS TYPE VARCHAR(3000)", "AUD021_ESTQITENS", "OBS",
         &TFrEstoques::EditItemObs,
         [](TFrEstoques& j) {
             // The item panel is reached through its inventory: the double click opens the items
             // of the register's current row, and only then is there an item row for the
             // alteration button to open.
             j.DBGrid1DblClick();
             j.Button107->click();
         },
         &TFrEstoques::EditItemDepto, &TFrEstoques::BitBtn6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        // Sql commits at once, so both the new width and the long value are in the database before
        // the click on Button1 opens the page's query.
        Sql(c.alteracao);
        Sql(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE CODIGO = 1")
                .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), longo));
        janela->Button1->click();
        c.abre(*janela);
        QLineEdit* caixa = (*janela).*c.caixa;
        EXPECT_EQ(caixa->text(), longo);
        EXPECT_EQ(caixa->maxLength(), 3000);
        EXPECT_FALSE(caixa->isReadOnly());
        ((*janela).*c.outra)->setText(QStringLiteral("2"));
        // The other box has just received "2", a text that fits both TIPO and DEPTO, so the same
        // change works for either case.
        dialogos.answerYes();
        ((*janela).*c.salva)->click();
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("SELECT %2 FROM %1 WHERE CODIGO = 1").arg(QLatin1String(c.tabela), QLatin1String(c.coluna))),
                  QStringList{longo});
    }
    // These two checks show that the saves really wrote their rows. Without them, a save that did
    // nothing would also leave the long value whole.
    EXPECT_EQ(Linhas("SELECT TIPO FROM AUD020_ESTQCAD WHERE CODIGO = 1"), QStringList{"2"});
    EXPECT_EQ(Linhas("SELECT DEPTO FROM AUD021_ESTQITENS WHERE CODIGO = 1"), QStringList{"2"});
}

TEST_F(Estoques, AlterOrDeleteOnAnEmptyRegisterSaysSoAndOpensNothing) {
    janela->Button1->click();
    // Inventarios is not called in this test, so the register has no row for either button to act
    // on.
    for (QPushButton* b : {janela->Button125, janela->Button126}) {
        b->click();
        EXPECT_EQ(Avisos().last(), "tabela vazia ou nenhum registro selecionado");
        EXPECT_TRUE(janela->PanelInventario->isHidden());
    }
}

// ---------------------------------------------------------- inventory items

TEST_F(Estoques, ItemsOfAnInventoryAreAddedAlteredAndDeleted) {
    Inventarios(*this);
    janela->Button1->click();
    Posiciona(janela->DBGrid1, "CODIGO", "1");
    // The double click takes the register's current row, so the grid must be placed on inventory 1
    // before it.
    janela->DBGrid1DblClick();
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_2");
    EXPECT_EQ(janela->LabelDataEstoque->text(), "01/01/2022");
    EXPECT_EQ(janela->LabelDescricaoEstoque->text(), "ABERTURA");
    // The description is not stored with the item; it comes from the product register by the code,
    // 10 giving ARROZ and 11 FEIJAO.
    EXPECT_EQ(Grade(janela->DBGrid2, {"CODIGO", "CODPRODSERV", "DESCRICAO", "QUANTIDADE"}),
              QStringList({"1|10|ARROZ|4", "2|11|FEIJAO|2,5"}));

    // Inclusion: inventory and establishment from the register's row, the
    // product picked from the product register, numbers with the comma.
    janela->Button106->click();
    EXPECT_EQ(janela->LabelOpItem->text(), "INCLUSÃO");
    EXPECT_EQ(janela->EditItemCodEstoque->text(), "1");
    EXPECT_EQ(janela->EditItemCodEstab->text(), "7");
    // The replacement plays the user's choice: it moves the register to product 12 and returns
    // Accepted. The panel then fills code, description and unit from the row the register stands
    // on.
    FrCadProdJanela().MostraModal = [] {
        EXPECT_TRUE(FrCadProd->DBGrid1->DataSet()->Locate("CODIGO", 12));
        return int(QDialog::Accepted);
    };
    janela->Button112->click();
    EXPECT_EQ(janela->EditItemProduto->text(), "12");
    EXPECT_EQ(janela->EditItemDescricao->text(), "CAFÉ MOÍDO");
    EXPECT_EQ(janela->EditItemUnidade->text(), "UN");
    janela->EditItemDepto->setText("2");
    janela->EditItemQuantidade->setText("12,5");
    // The point groups thousands and the comma marks the decimals, so this is stored as 1234.56
    // and read back as "1234,56".
    janela->EditItemValor->setText("1.234,56");
    // The apostrophe would end a text literal in SQL, so this value shows that the note reaches
    // the database whole.
    janela->EditItemObs->setText("PRATELEIRA D'ÁGUA");
    dialogos.answerYes();
    janela->BitBtn6->click();
    // ICMS was left empty and reads back as empty text, which gives the two bars in a row after
    // the value.
    EXPECT_EQ(Linhas("SELECT CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, ICMS, OBS "
                     "FROM AUD021_ESTQITENS WHERE CODIGO = 101"),
              QStringList({"101|1|7|2|12|12,5|1234,56||PRATELEIRA D'ÁGUA"}));
    EXPECT_TRUE(janela->PanelItem->isHidden());

    // Alteration of item 1 while the grid stands on item 2: item 1 changes
    // and the grid is back on the row it stood on.
    Posiciona(janela->DBGrid2, "CODIGO", "1");
    janela->Button107->click();
    EXPECT_EQ(janela->LabelOpItem->text(), "ALTERACÃO");
    EXPECT_EQ(janela->EditItemDescricao->text(), "ARROZ");
    EXPECT_EQ(janela->EditItemUnidade->text(), "KG");
    Foto("itens_inventario");
    janela->EditItemQuantidade->setText("4,125");
    Posiciona(janela->DBGrid2, "CODIGO", "2");
    dialogos.answerYes();
    janela->BitBtn6->click();
    EXPECT_EQ(Linhas("SELECT CODIGO, QUANTIDADE FROM AUD021_ESTQITENS WHERE CODIGOESTQ = 1 ORDER BY CODIGO"),
              QStringList({"1|4,125", "2|2,5", "101|12,5"}));
    EXPECT_EQ(Atual(janela->DBGrid2, "CODIGO"), "2") << "back on the second row";

    // Exclusion of the row the panel was opened for.
    Posiciona(janela->DBGrid2, "CODIGO", "101");
    // The panel is opened for item 101 and the grid then moves to item 1. An exclusion that
    // followed the grid would delete item 1 and leave 101 in the list below.
    janela->Button108->click();
    Posiciona(janela->DBGrid2, "CODIGO", "1");
    dialogos.answerYes();
    janela->BitBtn6->click();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD021_ESTQITENS WHERE CODIGOESTQ = 1 ORDER BY CODIGO"),
              QStringList({"1", "2"}));
    EXPECT_EQ(dialogos.pendingAnswers(), 0);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join('\n').toStdString();

    janela->BitBtn3->click();
    EXPECT_EQ(janela->PageControl2->ActivePage()->objectName(), "TabSheet2_1");
    EXPECT_EQ(janela->DBGrid2->dataSource(), nullptr);
    // Leaving the items page releases only the items' query; the register behind it is shown again
    // and still needs its own.
    EXPECT_NE(janela->DBGrid1->dataSource(), nullptr) << "the register keeps its query";
}

TEST_F(Estoques, ItemNumbersPassTheStrictAmountCheckNamingTheField) {
    Inventarios(*this);
    janela->Button1->click();
    Posiciona(janela->DBGrid1, "CODIGO", "1");
    janela->DBGrid1DblClick();
    struct Caso {
        QLineEdit* edit;
        const char* texto;
        const char* campo;
    };
    // The point is accepted only as a thousands separator: "1.234,56" passes in the test above,
    // while "12.5" is refused rather than read as 125 or 12,5. A second comma, letters, a fraction
    // in a code and a negative department are refused as well.
    const Caso casos[] = {
        {janela->EditItemQuantidade, "12.5", "QUANTIDADE"},  // a point is no decimal separator
        {janela->EditItemValor, "1,2,3", "VALOR"},
        {janela->EditItemIcms, "abc", "ICMS"},
        {janela->EditItemProduto, "10,5", "CODPRODSERV"},  // a code is a whole number
        {janela->EditItemDepto, "-1", "DEPTO"},
    };
    for (const Caso& c : casos) {
        janela->Button106->click();
        // A good product code goes in first, so that a missing product cannot be the reason for
        // the refusal. The order matters: in the product's own case the next line replaces it with
        // the bad text.
        janela->EditItemProduto->setText("10");
        c.edit->setText(QString::fromUtf8(c.texto));
        const int antes = Erros().size();
        janela->BitBtn6->click();
        ASSERT_EQ(Erros().size(), antes + 1) << c.campo;
        EXPECT_TRUE(Erros().last().startsWith("ERRO ROTINA TFrEstoques::BitBtn6Click: ")) << Erros().last().toStdString();
        // The colon is part of the text looked for, so the field's whole name must match and not
        // just its beginning.
        EXPECT_TRUE(Erros().last().contains(QStringLiteral("no campo %1:").arg(QLatin1String(c.campo))))
            << Erros().last().toStdString();
        EXPECT_FALSE(janela->PanelItem->isHidden());
    }
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // The count is still the three items of Inventarios: none of the refused inclusions left a row
    // behind.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AUD021_ESTQITENS"), QStringList({"3"}));
}

}  // namespace
