// Tab 8 of the audit register window, pages 8_1 to 8_3: product groups,
// subgroups and sub-subgroups.
//
// Fixture: groups 1 BEBIDAS and 2 LIMPEZA; subgroups 10 REFRIGERANTES
// (group 1) and 11 SABOES (group 2, no sub-subgroup); sub-subgroups 100
// BEBIDAS FRIAS (subgroup 10, annex 17.1, stock S, product 500 linked to it)
// and 101 OUTROS (subgroup 10, no annex, stock N). New keys start at 20.

#include "CadastrosAuditoriaTeste.h"

#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"

#include <QFile>
#include <QLabel>

namespace {

using registros::CadastroPagina;

// Drives the three pages of product groups through their grids, boxes and buttons, and checks the
// outcome in the grids, the recorded dialogs and the tables themselves. SetUp rebuilds the same
// six rows and one product for each test and opens the window on the groups' page. From there
// DesceAte double-clicks down to the sub-subgroups, since a lower list is filled from the row
// picked above it. Answers to dialogs are queued in dialogos before the click that raises them,
// and dialogos.clear() separates the steps of a test.
class GruposProd : public CadastrosAuditoria {
protected:
    void SetUp() override {
        CadastrosAuditoria::SetUp();
        // Children are deleted before their parents and inserted after them, so no row ever points
        // to a missing one: product, sub-subgroup, subgroup, group.
        Sql("DELETE FROM AUD_11_CADPROD");
        Sql("DELETE FROM AUD_112PROD_SUBSUBGR");
        Sql("DELETE FROM AUD_111PROD_SUBGR");
        Sql("DELETE FROM AUD_110PROD_GR");
        Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'BEBIDAS')");
        Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (2, 'LIMPEZA')");
        Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (10, 1, 'REFRIGERANTES')");
        Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 2, 'SABOES')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, ESTOQUE) "
            "VALUES (100, 10, 'BEBIDAS FRIAS', '17.1', 'S')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, ESTOQUE) "
            "VALUES (101, 10, 'OUTROS', NULL, 'N')");
        Sql("INSERT INTO AUD_11_CADPROD (CODIGO, COD_SUBGRUPO) VALUES (500, 100)");
        // Restarting the three sequences makes the keys of added rows predictable whatever ran
        // before. The first row added to a table gets 20, which the tests below write into their
        // expected text.
        for (const char* t : {"AUD_110PROD_GR", "AUD_111PROD_SUBGR", "AUD_112PROD_SUBSUBGR"})
            Sql(QStringLiteral("ALTER SEQUENCE GEN_") + QLatin1String(t) + QStringLiteral(" RESTART WITH 19"));
        // Replaces the routine that opens a file with one that notes the path in abertos, so no
        // outside program starts. The previous routine is kept for TearDown.
        anteriorAbridor = Rotinasgerais::DefineAbridorArquivo([this](const QString& c) { abertos << c; });
        janela->AbreGruposProd(QString());
    }
    void TearDown() override {
        // The recording routine captures this fixture, so it has to be taken out before the
        // fixture is destroyed, or a later call would write to a dead object.
        Rotinasgerais::DefineAbridorArquivo(anteriorAbridor);
        CadastrosAuditoria::TearDown();
    }
    CadastroPagina* Grupos() { return janela->PaginaGruposProd; }
    CadastroPagina* Subgrupos() { return janela->PaginaSubGruposProd; }
    CadastroPagina* SubSub() { return janela->PaginaSubSubGruposProd; }
    QStringList Tabela(const char* sql) { return Linhas(QString::fromLatin1(sql)); }
    // Sorting by key lets a test pick a row by position. With 10 and 11 in the table, a new
    // subgroup 20 is value(2).
    QStringList Subs() { return Tabela("SELECT CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1 FROM AUD_111PROD_SUBGR ORDER BY 1"); }
    // Keys sort as numbers here, so a new sub-subgroup 20 comes before 100 and 101 and is
    // value(0).
    QStringList SubSubs() {
        return Tabela("SELECT CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, ESTOQUE FROM AUD_112PROD_SUBSUBGR ORDER BY 1");
    }
    // Down to the sub-subgroups of subgroup 10.
    void DesceAte(int subgrupo) {
        // Needs the groups' page to be showing. The parent group is worked out here: 11 lies in
        // group 2, and any other code is looked for in group 1, so a fixture subgroup added to
        // group 2 needs this line changed.
        Linha(janela->DBGrid34, subgrupo == 11 ? 2 : 1);
        DuploClique(janela->DBGrid34);
        Linha(janela->DBGrid35, subgrupo);
        DuploClique(janela->DBGrid35);
    }
    // Finds a column by its field name, so tests don't depend on the column order of the grid. The
    // match is case-sensitive, and -1 means that no column shows the field.
    int ColunaDe(ui::DBGrid* g, const char* campo) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Column(i).FieldName() == QLatin1String(campo)) return i;
        return -1;
    }
    // Delivers a key press straight to the box. sendEvent returns after the handlers have run and
    // doesn't take ownership, so the event can live on the stack and the text can be checked on
    // the next line.
    void Tecla(QLineEdit* e, Qt::Key tecla, const QString& texto) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(e, &k);
    }
    std::string Falhas() { return Erros().join(QStringLiteral(" | ")).toStdString(); }

    Rotinasgerais::AbridorArquivo anteriorAbridor;
    QStringList abertos;
};

TEST_F(GruposProd, TheDrillDownShowsEachLevelUnderItsParentAndThePickClosesTheWindowConfirmed) {
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_1"));
    EXPECT_EQ(Grade(janela->DBGrid34, {"CODIGO"}), (QStringList{"1", "2"}));
    DesceAte(10);
    EXPECT_EQ(janela->LabelGrupoProd->text(), QStringLiteral("000001 - BEBIDAS"));
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet8_3"));
    EXPECT_EQ(Grade(janela->DBGrid35, {"CODIGO"}), QStringList{"10"});
    EXPECT_EQ(janela->LabelGrupoSubSub->text(), QStringLiteral("000001 - BEBIDAS"));
    EXPECT_EQ(janela->LabelSubGrupoSubSub->text(), QStringLiteral("000010 - REFRIGERANTES"));
    EXPECT_EQ(Grade(janela->DBGrid36, {"CODIGO"}), (QStringList{"100", "101"}));

    // No keeps the window open; the entry hands the picked code back.
    Linha(janela->DBGrid36, 101);
    dialogos.answerNo();
    DuploClique(janela->DBGrid36);
    EXPECT_EQ(dialogos.questions(), QStringList{QStringLiteral("selecionar este sub sub grupo?")});
    // After the No the result is still 0, so the window hasn't been closed as confirmed.
    EXPECT_EQ(janela->result(), 0);
    // MostraGruposProdutos shows the window through MostraModal. Replacing it runs the whole pick
    // inside that call without blocking, and the returned result tells the entry whether a code
    // was chosen.
    janela->MostraModal = [this] {
        DesceAte(10);
        Linha(janela->DBGrid36, 101);
        dialogos.answerYes();
        DuploClique(janela->DBGrid36);
        return janela->result();
    };
    EXPECT_EQ(janela->MostraGruposProdutos(), 101);
    // Once the entry has returned, the grid is detached from its data, which is why the next part
    // opens the pages again before using them.
    EXPECT_EQ(janela->DBGrid36->dataSource(), nullptr);
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();

    // An empty level: nothing to go into.
    Sql("DELETE FROM AUD_11_CADPROD");
    // The product went first because it refers to sub-subgroup 100. Subgroup 11 has no rows below
    // it in any case.
    Sql("DELETE FROM AUD_112PROD_SUBSUBGR");
    janela->AbreGruposProd(QString());
    DesceAte(11);
    EXPECT_TRUE(Grade(janela->DBGrid36, {"CODIGO"}).isEmpty());
    // Drops the questions recorded by the earlier picks, so the empty list checked below speaks
    // for this double click alone.
    dialogos.clear();
    DuploClique(janela->DBGrid36);
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("nenhum registro selecionado")});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    // Altering and deleting both need a current row, so on an empty list each button answers with
    // a message instead of starting an operation.
    for (const char* botao : {"Button29", "Button30"}) {
        dialogos.clear();
        Clica(botao);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("tabela vazia")}) << botao;
    }
}

TEST_F(GruposProd, ALevelWithRowsUnderItIsNotDeleted) {
    const struct {
        const char* caso;
        int subgrupo;  // 0: the groups' page; -1: the subgroups' page of group 1 or 2
        // A pointer to member lets the table name a grid without holding a window. It is applied
        // to the current window when the row is selected.
        ui::DBGrid* TFrCadastros::*grade;
        int codigo;
        const char *exclui, *salva;
        bool recusa;
    } casos[] = {
        {"group with a subgroup without sub-subgroups", 0, &TFrCadastros::DBGrid34, 2, "Button24", "BitBtn49", true},
        {"subgroup with sub-subgroups", -1, &TFrCadastros::DBGrid35, 10, "Button27", "BitBtn51", true},
        {"sub-subgroup with a product", 10, &TFrCadastros::DBGrid36, 100, "Button30", "BitBtn54", true},
        {"sub-subgroup without products", 10, &TFrCadastros::DBGrid36, 101, "Button30", "BitBtn54", false},
    };
    // The three refused cases leave the tables as they were, so the one real deletion comes last
    // and each case starts from the full fixture.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogos.clear();
        janela->AbreGruposProd(QString());
        if (c.subgrupo > 0) DesceAte(c.subgrupo);
        // -1 opens group 1, the parent of subgroup 10, and stops at the list of subgroups.
        if (c.subgrupo < 0) {
            Linha(janela->DBGrid34, 1);
            DuploClique(janela->DBGrid34);
        }
        // The letter in front keeps equal codes of different tables apart and shows which level
        // lost a row, as in SS|101.
        const QStringList antes = Tabela(
            "SELECT 'G', CODIGO FROM AUD_110PROD_GR UNION ALL SELECT 'S', CODIGO FROM AUD_111PROD_SUBGR "
            "UNION ALL SELECT 'SS', CODIGO FROM AUD_112PROD_SUBSUBGR");
        Linha(janela.get()->*c.grade, c.codigo);
        Clica(c.exclui);
        dialogos.answerYes();
        Clica(c.salva);
        EXPECT_TRUE(Erros().isEmpty()) << Falhas();
        const QStringList depois = Tabela(
            "SELECT 'G', CODIGO FROM AUD_110PROD_GR UNION ALL SELECT 'S', CODIGO FROM AUD_111PROD_SUBGR "
            "UNION ALL SELECT 'SS', CODIGO FROM AUD_112PROD_SUBSUBGR");
        // A refusal must give its message and leave all six rows in place. The permitted deletion
        // gives no message and leaves five, without SS|101.
        if (c.recusa) {
            EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("registro não pode ser excluido por motivo 1")});
            EXPECT_EQ(depois, antes);
        } else {
            EXPECT_TRUE(Mensagens().isEmpty());
            EXPECT_EQ(depois.size(), antes.size() - 1);
            EXPECT_FALSE(depois.contains(QStringLiteral("SS|101")));
        }
    }
}

TEST_F(GruposProd, AParentCodeMustBeAWholeNumberNamingARegisteredParent) {
    Linha(janela->DBGrid34, 1);
    DuploClique(janela->DBGrid34);
    CadastroPagina* s = Subgrupos();
    // Added under the current group, which "Código Grupo" shows.
    Clica("Button25");
    // The box is filled from the group that was entered but stays open to typing, unlike the
    // parent box of a sub-subgroup, which starts locked.
    EXPECT_EQ(s->Edit(QStringLiteral("CODGRUPO"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(s->Edit(QStringLiteral("CODGRUPO"))->isEnabled());
    Digita(s, "DESCRICAO", "SUCOS");
    Digita(s, "ITEM_ANEXO1", "17.2");
    dialogos.answerYes();
    Clica("BitBtn51");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(Subs().value(2), QStringLiteral("20|1|SUCOS|17.2"));
    EXPECT_EQ(Grade(janela->DBGrid35, {"CODIGO"}), (QStringList{"10", "20"}));

    const struct {
        const char* codigo;
        const char* recusa;
    } casos[] = {
        {"1.5", "VALOR INVÁLIDO no campo Código Grupo: '1.5'"},
        {"999", "Código Grupo 999: nenhum grupo tem este código"},
        {"", "Código Grupo vazio: digite o código de um grupo"},
    };
    // Taken after SUCOS was saved, so the comparison after the loops covers row 20 as well.
    const QStringList antes = Subs();
    // Button25 adds and Button26 alters. Both save through BitBtn51, so each bad code is tried
    // both ways, six runs in all.
    for (const char* botao : {"Button25", "Button26"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(botao) + " " + c.codigo);
            dialogos.clear();
            // Button26 works on the selected row, so row 20 is selected again for every run.
            Linha(janela->DBGrid35, 20);
            Clica(botao);
            Digita(s, "CODGRUPO", c.codigo);
            Clica("BitBtn51");
            EXPECT_EQ(Erros(), QStringList{QStringLiteral("ERRO ROTINA TFrCadastros::BitBtn51Click: ") +
                                           QString::fromUtf8(c.recusa)});
            // No answer was queued: the parent code is checked before the user is asked to
            // confirm.
            EXPECT_TRUE(dialogos.questions().isEmpty());
            // Leaves the operation without saving, so the next run can start one of its own.
            Clica("BitBtn52");
        }
    }
    EXPECT_EQ(Subs(), antes);

    // Altered to another registered group, the subgroup leaves this list.
    dialogos.clear();
    Linha(janela->DBGrid35, 20);
    Clica("Button26");
    Digita(s, "CODGRUPO", "2");
    dialogos.answerYes();
    Clica("BitBtn51");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(Subs().value(2), QStringLiteral("20|2|SUCOS|17.2"));
    // The list is read again for group 1 after the save. Row 20 still exists, now under group 2,
    // so 10 alone remains here.
    EXPECT_EQ(Grade(janela->DBGrid35, {"CODIGO"}), QStringList{"10"});
}

TEST_F(GruposProd, ASubSubgroupMovesToAnotherSubgroupOnlyAfterTheUnlock) {
    DesceAte(10);
    CadastroPagina* p = SubSub();
    // The same box serves adding and altering, so the pointer stays good and its enabled state can
    // be followed from one operation to the next.
    QLineEdit* subgrupo = p->Edit(QStringLiteral("CODSUBGRUPO"));
    Clica("Button28");
    EXPECT_EQ(subgrupo->text(), QStringLiteral("10"));
    EXPECT_FALSE(subgrupo->isEnabled());
    Digita(p, "DESCRICAO", "AGUAS");
    // Typed in lower case, the flag is stored as N, as the row read back below shows.
    Digita(p, "ESTOQUE", "n");
    dialogos.answerYes();
    Clica("BitBtn54");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(SubSubs().value(0), QStringLiteral("20|10|AGUAS||N"));

    Linha(janela->DBGrid36, 20);
    Clica("Button29");
    EXPECT_FALSE(subgrupo->isEnabled());
    // Button63 unlocks the parent box for the operation in progress. Both the enabled and the
    // read-only state are checked, since either could stop the user from typing.
    Clica("Button63");
    EXPECT_TRUE(subgrupo->isEnabled());
    EXPECT_FALSE(subgrupo->isReadOnly());
    Digita(p, "CODSUBGRUPO", "11");
    dialogos.answerYes();
    Clica("BitBtn54");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(SubSubs().value(0), QStringLiteral("20|11|AGUAS||N"));
    EXPECT_EQ(Grade(janela->DBGrid36, {"CODIGO"}), (QStringList{"100", "101"}));
    // The next operation locks the box again.
    Linha(janela->DBGrid36, 100);
    Clica("Button29");
    EXPECT_FALSE(subgrupo->isEnabled());

    // A subgroup code that names no subgroup is refused.
    Clica("BitBtn55");
    // The question of the earlier saves must be gone, or the check that 999 is refused without
    // asking would fail.
    dialogos.clear();
    const QStringList antes = SubSubs();
    Linha(janela->DBGrid36, 100);
    Clica("Button29");
    Clica("Button63");
    Digita(p, "CODSUBGRUPO", "999");
    Clica("BitBtn54");
    EXPECT_EQ(Erros(), QStringList{QStringLiteral(
                           "ERRO ROTINA TFrCadastros::BitBtn54Click: Código subgrupo 999: nenhum subgrupo tem este código")});
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(SubSubs(), antes);
}

TEST_F(GruposProd, TheStockBoxTakesSOrNAndTheEditingKeys) {
    DesceAte(10);
    Clica("Button28");
    QLineEdit* e = SubSub()->Edit(QStringLiteral("ESTOQUE"));
    Tecla(e, Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(e->text(), QStringLiteral("S"));
    // Backspace arrives as a key with text of its own, neither S nor N, so the filter on the box
    // has to let it through explicitly.
    Tecla(e, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(e->text().isEmpty());
    Tecla(e, Qt::Key_N, QStringLiteral("N"));
    EXPECT_EQ(e->text(), QStringLiteral("N"));
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    // The box is emptied first, so the empty text after X proves that the letter was kept out.
    Tecla(e, Qt::Key_Backspace, QStringLiteral("\b"));
    Tecla(e, Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(Erros(), QStringList{QStringLiteral("digite \"S\" ou \"N\"")});
}

TEST_F(GruposProd, TheOrderChosenByATitleClickSurvivesSavesAndOtherSubgroups) {
    DesceAte(10);
    // By stock flag: N (101) before S (100).
    const int coluna = ColunaDe(janela->DBGrid36, "ESTOQUE");
    // Stops the test here, because -1 would otherwise be sent on as a column number.
    ASSERT_GE(coluna, 0);
    // Emitting the grid's signal stands for the click on the title, with no need for mouse
    // coordinates.
    emit janela->DBGrid36->titleClicked(coluna);
    EXPECT_EQ(Grade(janela->DBGrid36, {"CODIGO"}), (QStringList{"101", "100"}));
    Linha(janela->DBGrid36, 100);
    Clica("Button29");
    // The description plays no part in the order by stock flag, so the list read after the save
    // must still be 101, 100 and not fall back to 100, 101.
    Digita(SubSub(), "DESCRICAO", "BEBIDAS GELADAS");
    dialogos.answerYes();
    Clica("BitBtn54");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    EXPECT_EQ(Grade(janela->DBGrid36, {"CODIGO"}), (QStringList{"101", "100"}));
    // Two steps back, from the sub-subgroups to the subgroups and on to the groups, where DesceAte
    // has to start.
    Clica("BitBtn53");
    Clica("BitBtn47");
    DesceAte(11);
    // Subgroup 11 lists nothing, and passing through an empty list must not lose the chosen order
    // either.
    EXPECT_TRUE(Grade(janela->DBGrid36, {"CODIGO"}).isEmpty());
    Clica("BitBtn53");
    Clica("BitBtn47");
    DesceAte(10);
    EXPECT_EQ(Grade(janela->DBGrid36, {"CODIGO"}), (QStringList{"101", "100"}));
}

TEST_F(GruposProd, TheExportWritesDescriptionAndAnnexItemOfTheListedSubSubgroups) {
    DesceAte(10);
    const QString arquivo = pasta.file(QStringLiteral("EXPORTA_ITENSGR_PROD.txt"));
    // Both answers are queued before the click, because the file dialog and the question come up
    // while the click is being handled.
    dialogos.answerSaveFile(arquivo);
    dialogos.answerYes();
    Clica("Button200");
    EXPECT_TRUE(Erros().isEmpty()) << Falhas();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line per listed row, closed by CR LF. OUTROS has no annex item and keeps its semicolon
    // with nothing after it. The file is opened without text mode, so the line ends are compared
    // as written.
    EXPECT_EQ(f.readAll(), QByteArray("BEBIDAS FRIAS;17.1\r\nOUTROS;\r\n"));
    EXPECT_EQ(dialogos.questions(),
              QStringList{QStringLiteral("dados exportado para arquivos\n") + arquivo + QStringLiteral("\nquer vê-lo?")});
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_FALSE(janela->findChild<QPushButton*>(QStringLiteral("ButtonImportaSubSubGr"))->isEnabled());

    // Where no program opens the file nothing is asked: the user learns
    // where it lies.
    dialogos.clear();
    abertos.clear();
    dialogos.answerSaveFile(arquivo);
    // Makes the program report that nothing can open the file. The previous check is handed back
    // and restored right after the click, so later tests don't inherit this one.
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    Clica("Button200");
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    EXPECT_TRUE(dialogos.questions().isEmpty());
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("dados exportado para arquivos\n") + arquivo +
                                               QStringLiteral(".\n") + Rotinasgerais::TextoSemProgramaParaAbrir(arquivo)});
    EXPECT_TRUE(abertos.isEmpty());
}

}  // namespace
