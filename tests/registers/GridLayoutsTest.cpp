// Grid layouts: a layout defined from a grid's columns and saved, applied
// back to the grid as its active layout, deleted, and the modes of the
// dialog's entry.

#include "ApplicationRegisters.h"

#include "fb/Query.h"
#include "records/TInfColDbGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using registros::CadastroPagina;

namespace {

// Puts a two-column grid over a three-field table in front of the register window and runs a
// script where the user would be working. A test stores its steps in `roteiro` and calls
// AaCadAreasTrabalho with the grid and a mode; the replaced MostraModal runs the script inside
// that call, so checks on open pages belong in the script and checks on what remains come after
// the call. The script stays stored until another replaces it, so a test that opens the window
// twice must set it again.
class GridLayouts : public ApplicationRegisters {
protected:
    void SetUp() override {
        ApplicationRegisters::SetUp();
        Sql("CREATE TABLE T_GRADE (CODIGO SMALLINT, NOME VARCHAR(40), CODIGO_DA_NOTA_FISCAL_X VARCHAR(10))");
        Sql("INSERT INTO T_GRADE VALUES (1, 'ALFA', 'X1')");
        // Built in the order of use: the source points at the query and the grid at the source,
        // all by raw pointer.
        consulta = std::make_unique<fb::Query>(db, &db.DefaultTransaction());
        consulta->setSql("SELECT * FROM T_GRADE");
        consulta->Open();
        fonte = std::make_unique<ui::DataSource>(consulta.get());
        grade = std::make_unique<ui::DBGrid>();
        grade->setObjectName("DBGrid34");
        grade->setDataSource(fonte.get());
        // The grid shows two of its three fields.
        grade->ClearColumns();
        grade->AddColumn("CODIGO").setWidth(50);
        grade->AddColumn("NOME").setWidth(200);
        // No event loop runs here: the script takes the place of the user, and the value returned
        // is whatever result the handlers left on the window. With no script set, the call just
        // counts and returns.
        w->MostraModal = [this] {
            ++mostrada;
            if (roteiro) roteiro();
            return w->result();
        };
    }
    void TearDown() override {
        // Released against the order of building, so neither the grid nor the source outlives what
        // it points at, and the query goes while the base's database is still up.
        grade.reset();
        fonte.reset();
        consulta.reset();
        ApplicationRegisters::TearDown();
    }
    void Marca(const char* nome, bool marcado) {
        auto achados = w->CheckListBox1->findItems(nome, Qt::MatchExactly);
        // An ASSERT in a helper leaves only the helper: with a wrong name the test is marked
        // failed, nothing is ticked and the caller goes on.
        ASSERT_EQ(achados.size(), 1) << nome;
        achados.first()->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
    // Reads the chosen columns top to bottom; this order is what a save turns into USU_POSICAO.
    QStringList Selecionadas() {
        QStringList r;
        for (int i = 0; i < w->ListBox1->count(); ++i) r << w->ListBox1->item(i)->text();
        return r;
    }
    QStringList Colunas() {
        QStringList r;
        for (int i = 0; i < grade->ColumnCount(); ++i) r << grade->Column(i).FieldName();
        return r;
    }
    // Saves the definition NOME, CODIGO under the description.
    void DefineNomeCodigo(const char* descricao) {
        // The pointer is captured, not the text, and the script outlives this call, so pass a
        // string literal. The page opens with the grid's own columns ticked, hence the clearing
        // first; ticking NOME before CODIGO is what gives them places 0 and 1.
        roteiro = [this, descricao] {
            w->Button71Click();  // "Nenhum"
            Marca("NOME", true);
            Marca("CODIGO", true);
            w->EditDescricaoGrid->setText(descricao);
            w->BitBtn75Click();
        };
        // Mode 0 opens the definition page, and the script has already run when this returns. Any
        // script the test had set before is lost.
        w->AaCadAreasTrabalho(grade.get(), 0);
    }

    std::unique_ptr<fb::Query> consulta;
    std::unique_ptr<ui::DataSource> fonte;
    std::unique_ptr<ui::DBGrid> grade;
    std::function<void()> roteiro;
    // Counts the shows over the whole test and is not reset, so each DefineNomeCodigo adds one.
    int mostrada = 0;
};

// One script walks the selection through every button, each expectation starting from the list the
// step before left. Inserting a step therefore changes the lists expected after it.
TEST_F(GridLayouts, TheDefinitionPageStartsFromTheGridsColumnsAndEditsTheSelection) {
    roteiro = [this] {
        EXPECT_EQ(w->LabelGradeDefine->text(), "DBGrid34");
        EXPECT_EQ(w->CheckListBox1->count(), 3);
        EXPECT_EQ(Selecionadas(), (QStringList{"CODIGO", "NOME"}));
        EXPECT_EQ(w->LabelQtdeDisponiveis->text(), "3");
        EXPECT_EQ(w->LabelQtdeSelecionadas->text(), "2");
        Marca("CODIGO_DA_NOTA_FISCAL_X", true);
        EXPECT_EQ(Selecionadas(), (QStringList{"CODIGO", "NOME", "CODIGO_DA_NOTA_FISCAL_X"}));
        // Unticking takes the name out and closes the gap; the others keep their order.
        Marca("CODIGO", false);
        EXPECT_EQ(Selecionadas(), (QStringList{"NOME", "CODIGO_DA_NOTA_FISCAL_X"}));
        w->Button72Click();  // "Inverte": only the formerly unticked, in list order
        EXPECT_EQ(Selecionadas(), QStringList{"CODIGO"});
        w->Button70Click();  // "Todos"
        EXPECT_EQ(Selecionadas(), (QStringList{"CODIGO", "NOME", "CODIGO_DA_NOTA_FISCAL_X"}));
        // Row 2 is NOME, the last of three; moved up, it changes places with
        // CODIGO_DA_NOTA_FISCAL_X.
        w->ListBox1->setCurrentRow(2);
        w->BitBtn76Click();  // up
        EXPECT_EQ(Selecionadas(), (QStringList{"CODIGO", "CODIGO_DA_NOTA_FISCAL_X", "NOME"}));
        w->ListBox1->setCurrentRow(0);
        w->BitBtn76Click();  // the first stays
        // Works on the row still current from the refused move up: CODIGO goes from 0 to 1 and the
        // long name comes first.
        w->BitBtn77Click();  // down
        EXPECT_EQ(Selecionadas(), (QStringList{"CODIGO_DA_NOTA_FISCAL_X", "CODIGO", "NOME"}));
        w->ListBox1->setCurrentRow(0);
        // The first row is now the field the grid does not show, so the double click can only
        // report it.
        w->ListBox1DblClick();
        EXPECT_EQ(dialogs.messages(), QStringList{"coluna CODIGO_DA_NOTA_FISCAL_X não está atualmente na grade"});
        // Nothing selected and no description: each refused, nothing written.
        w->BitBtn75Click();
        // The click above had three columns but an empty description. Now it is the other way
        // round, so each of the two refusals is reached by itself.
        w->Button71Click();
        w->EditDescricaoGrid->setText("vazia");
        w->BitBtn75Click();
    };
    // Mode -1 leads to the definition page just as 0 does.
    w->AaCadAreasTrabalho(grade.get(), -1);
    EXPECT_EQ(mostrada, 1);
    // The first message is the one from the double click, checked inside the script.
    EXPECT_EQ(dialogs.messages().mid(1),
              (QStringList{"forneça uma descrição para esta configuração a ser salva",
                           "selecione ao menos uma coluna para esta configuração"}));
    EXPECT_EQ(Conta("AA005_CONFIG_GRID"), 0);
}

// A layout is one row in AA005_CONFIG_GRID and one row per field of the query in
// AA006_CFG_GRID_DT, shown or not. QRY_POSICAO is the field's place in the query and USU_POSICAO
// its place in the selection: with NOME, CODIGO chosen, CODIGO has 0 and 1, NOME has 1 and 0, and
// the field left out has 2 and -1 with USU_VISIVEL 0.
TEST_F(GridLayouts, ASavedLayoutHoldsEveryFieldWithItsPlaceWidthAndColour) {
    // The next key drawn is 5, the number expected in both tables.
    Sql("SET GENERATOR GEN_AA005_CONFIG_GRID TO 4");
    DefineNomeCodigo("nome primeiro");
    EXPECT_EQ(dialogs.messages(), QStringList{"ok. operação concluída"});
    // COALESCE is needed because joining a NULL with || makes the whole text NULL. TRIM takes off
    // the blank that pads 'hoje' to the length of 'outra'.
    EXPECT_EQ(Valor("SELECT CODIGO || '|' || NOME_DBGRID || '|' || DESCRICAO || '|' || "
                    "COALESCE(CONTROLE, 'nulo') || '|' || TRIM(CASE WHEN DATA = CURRENT_DATE THEN 'hoje' ELSE 'outra' END) L "
                    "FROM AA005_CONFIG_GRID",
                    "L")
                  .toStdString(),
              "5|DBGrid34|nome primeiro|nulo|hoje");
    // Widths: the grid's own for its two columns; 23 characters + 5 for the
    // field the grid lacks, its name being longer than twice its 10.
    EXPECT_EQ(Coluna("SELECT COD_GRID || '|' || QRY_POSICAO || '|' || QRY_NOME_CPO || '|' || USU_POSICAO || '|' || "
                     "USU_TITULO || '|' || USU_LARGURA || '|' || USU_ALINHAMENTO || '|' || USU_COR || '|' || "
                     "USU_VISIVEL L FROM AA006_CFG_GRID_DT ORDER BY QRY_POSICAO",
                     "L"),
              (QStringList{"5|0|CODIGO|1|CODIGO|50|1|-2147483643|1", "5|1|NOME|0|NOME|200|0|-2147483643|1",
                           "5|2|CODIGO_DA_NOTA_FISCAL_X|-1|CODIGO_DA_NOTA_FISCAL_X|28|0|-2147483643|0"}));
    // The grid itself is not changed by a save.
    EXPECT_EQ(Colunas(), (QStringList{"CODIGO", "NOME"}));
}

// A definition typed (a description, a column taken off) and the window
// left by "&Retornar", Esc or its close box: asked whether to save it first,
// then whether to leave without it; each answer does what it says.
TEST_F(GridLayouts, ADefinitionNotSavedIsAskedForByEveryWayOutAndEachAnswerDoesWhatItSays) {
    enum class Saida { Retorna, Esc, FechaJanela };
    enum class Resposta { Salva, Descarta, Fica };
    // One way out combined with one answer, and what must be left afterwards: a window closed or
    // still open, and a layout written or not.
    struct Caso {
        const char* nome;
        Saida saida;
        Resposta resposta;
        const char* descricao;  // typed
        bool fecha;             // the window is left
        int gravadas;           // layouts written
    };
    const Caso casos[] = {
        {"Retornar, Sim", Saida::Retorna, Resposta::Salva, "minha", true, 1},
        {"Retornar, Não then Sim", Saida::Retorna, Resposta::Descarta, "minha", true, 0},
        {"Retornar, Não then Não", Saida::Retorna, Resposta::Fica, "minha", false, 0},
        {"Esc, Sim", Saida::Esc, Resposta::Salva, "minha", true, 1},
        {"Esc, Não then Sim", Saida::Esc, Resposta::Descarta, "minha", true, 0},
        {"Esc, Não then Não", Saida::Esc, Resposta::Fica, "minha", false, 0},
        {"close box, Sim", Saida::FechaJanela, Resposta::Salva, "minha", true, 1},
        {"close box, Não then Sim", Saida::FechaJanela, Resposta::Descarta, "minha", true, 0},
        {"close box, Não then Não", Saida::FechaJanela, Resposta::Fica, "minha", false, 0},
        // Only the selection changed: Sim is refused for want of a
        // description, and what was chosen stays.
        {"close box, Sim without a description", Saida::FechaJanela, Resposta::Salva, "", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied on every turn so that `gravadas` counts the current case alone; the column rows
        // go before the layouts they name in COD_GRID.
        Sql("DELETE FROM AA006_CFG_GRID_DT");
        Sql("DELETE FROM AA005_CONFIG_GRID");
        dialogs.clear();
        bool visivel = false;
        QStringList selecionadas;
        QString descricao;
        // Captures the loop's locals by reference. That holds because the script runs within the
        // call further down, in the same turn; it must be replaced before the window is opened
        // again after the loop.
        roteiro = [&] {
            // The replaced MostraModal does not show the window, and without this isVisible would
            // be false whatever the close did.
            w->show();
            w->EditDescricaoGrid->clear();
            QTest::keyClicks(w->EditDescricaoGrid, QString::fromUtf8(c.descricao));
            Marca("CODIGO", false);
            // Sim needs one answer. The other two say No to saving and then answer the second
            // question, whether to leave: Yes for Descarta, No for Fica.
            if (c.resposta == Resposta::Salva) dialogs.answerYes();
            else dialogs.answerNo().answerQuestion(c.resposta == Resposta::Descarta);
            switch (c.saida) {
            case Saida::Retorna:
                QTest::mouseClick(w->findChild<QPushButton*>("BitBtn74"), Qt::LeftButton);
                break;
            case Saida::Esc: QTest::keyClick(w.get(), Qt::Key_Escape); break;
            case Saida::FechaJanela: w->close(); break;
            }
            // Noted before the forced close below, which would otherwise hide whether this way out
            // had left the window open.
            visivel = w->isVisible();
            selecionadas = Selecionadas();
            descricao = w->EditDescricaoGrid->text();
            // Every queued answer was used, so the expected number of questions was asked and not
            // fewer.
            EXPECT_EQ(dialogs.pendingAnswers(), 0);
            // Left at last without it.
            dialogs.answerNo().answerYes();
            w->close();
            EXPECT_FALSE(w->isVisible());
        };
        w->AaCadAreasTrabalho(grade.get(), 0);
        // Stops here when nothing was asked, since first() may not be called on an empty list.
        ASSERT_FALSE(dialogs.questions().isEmpty());
        EXPECT_EQ(dialogs.questions().first(), "os dados digitados não foram salvos. Salva antes de retornar?");
        EXPECT_EQ(visivel, !c.fecha);
        if (!c.fecha) {
            EXPECT_EQ(selecionadas, QStringList{"NOME"});
            EXPECT_EQ(descricao, QString::fromUtf8(c.descricao));
        }
        EXPECT_EQ(Conta("AA005_CONFIG_GRID"), c.gravadas);
        if (c.gravadas) {
            EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA005_CONFIG_GRID", "DESCRICAO"), QString::fromUtf8(c.descricao));
            // CODIGO was unticked in the script, so NOME is the one visible row; the other fields
            // are stored with USU_VISIVEL 0.
            EXPECT_EQ(Coluna("SELECT QRY_NOME_CPO FROM AA006_CFG_GRID_DT WHERE USU_VISIVEL = 1", "QRY_NOME_CPO"),
                      QStringList{"NOME"});
        }
    }
    // Opened and left as it opened: nothing is asked.
    dialogs.clear();
    // Filling the page from the grid must not count as typing: with nothing edited, the close goes
    // through unasked.
    roteiro = [this] {
        w->show();
        w->close();
        EXPECT_FALSE(w->isVisible());
    };
    w->AaCadAreasTrabalho(grade.get(), 0);
    EXPECT_TRUE(dialogs.questions().isEmpty()) << dialogs.questions().join(" | ").toStdString();
}

TEST_F(GridLayouts, ASaveThatFailsOnTheThirdColumnRowLeavesNoLayout) {
    // Positions count from 0, so the insert that fails is the one for the last of the three
    // fields. Both tables must then be empty: a save is kept whole or not at all.
    FalhaAoInserir("AA006_CFG_GRID_DT", "NEW.QRY_POSICAO = 2");
    roteiro = [this] {
        w->EditDescricaoGrid->setText("falha");
        // The exception is caught within the script, so AaCadAreasTrabalho returns normally and
        // the counts below can be taken.
        EXPECT_TRUE(TextoDaExcecao([this] { w->BitBtn75Click(); })
                        .startsWith("ERRO ROTINA TFrCadastrosApl::BitBtn75Click\n "));
    };
    w->AaCadAreasTrabalho(grade.get(), 0);
    EXPECT_EQ(Conta("AA005_CONFIG_GRID"), 0);
    EXPECT_EQ(Conta("AA006_CFG_GRID_DT"), 0);
}

TEST_F(GridLayouts, ApplyingLaysTheGridOutAndMakesTheLayoutTheActiveOne) {
    DefineNomeCodigo("primeira");
    DefineNomeCodigo("segunda");
    // Makes the other layout the active one, so that applying 'segunda' has a CONTROLE to take
    // away.
    Sql("UPDATE AA005_CONFIG_GRID SET CONTROLE = 1 WHERE DESCRICAO = 'primeira'");
    // An active layout of another grid. It must neither appear in the list of DBGrid34, which
    // shows two, nor lose its 1 when 'segunda' becomes active.
    Sql("INSERT INTO AA005_CONFIG_GRID (CODIGO, NOME_DBGRID, DESCRICAO, CONTROLE) VALUES (90, 'OutraGrade', 'x', 1)");
    const QString segunda = Valor("SELECT CODIGO FROM AA005_CONFIG_GRID WHERE DESCRICAO = 'segunda'", "CODIGO");
    // Without the size first: the second turn then has to bring back the 200 stored for NOME,
    // which the first one replaced by the default width.
    for (bool tamanho : {false, true}) {
        SCOPED_TRACE(tamanho ? "inclui tamanho" : "sem tamanho");
        dialogs.clear();
        roteiro = [this, tamanho, segunda] {
            EXPECT_EQ(w->LabelGradeConfig->text(), "DBGrid34");
            EXPECT_EQ(Lista(w->DBGrid40, "DESCRICAO").size(), 2);
            VaiPara(w->DBGrid40, "CODIGO", segunda);
            w->DBGrid40DblClick();
            EXPECT_EQ(w->LabelsCfgGrid[2]->text(), "segunda");
            // With this box ticked the list holds the visible rows only, in the order chosen for
            // the layout and not in that of the query.
            EXPECT_TRUE(w->CheckBox4->isChecked());
            EXPECT_EQ(Lista(w->DBGrid41, "QRY_NOME_CPO"), (QStringList{"NOME", "CODIGO"}));
            w->CheckBox2->setChecked(tamanho);
            w->Button76Click();
        };
        w->AaCadAreasTrabalho(grade.get(), 1);
        EXPECT_EQ(w->result(), 1);
        EXPECT_EQ(dialogs.messages(), QStringList{"ok. concluído"});
        EXPECT_EQ(Colunas(), (QStringList{"NOME", "CODIGO"}));
        if (tamanho) EXPECT_EQ(grade->Column(0).Width(), 200);
        else EXPECT_EQ(grade->Column(0).Width(), grade->DefaultColumnWidth(0));
        // CODIGO was saved with USU_ALINHAMENTO 1, which comes back as right alignment.
        EXPECT_EQ(grade->Column(1).Alignment(), Qt::AlignRight);
        EXPECT_EQ(Coluna("SELECT DESCRICAO || '|' || CONTROLE L FROM AA005_CONFIG_GRID ORDER BY CODIGO", "L"),
                  (QStringList{"primeira|0", "segunda|1", "x|1"}));
        // Applying must hand back whatever it took from the pool; a count above zero would mean
        // something is still held.
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }

    // Mode 2 lists the active layout's visible rows.
    roteiro = [this] { EXPECT_EQ(Lista(w->DBGrid42, "QRY_NOME_CPO"), (QStringList{"NOME", "CODIGO"})); };
    // Relies on 'segunda' having been left active by the loop above.
    w->AaCadAreasTrabalho(grade.get(), 2);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

TEST_F(GridLayouts, ApplyingWithOcultarAddsTheUnselectedFieldsAsHiddenColumns) {
    DefineNomeCodigo("com ocultas");
    roteiro = [this] {
        w->DBGrid40DblClick();
        // The rows are prepared again after the box is cleared, so that the list also holds the
        // field not selected, the one to be added hidden.
        w->CheckBox4->setChecked(false);
        w->PreparaTelaCfgGridDt(QString());
        w->CheckBox3->setChecked(true);
        w->Button76Click();
    };
    w->AaCadAreasTrabalho(grade.get(), 1);
    // The hidden column lands first, in keeping with its place of -1 against 0 and 1.
    EXPECT_EQ(Colunas(), (QStringList{"CODIGO_DA_NOTA_FISCAL_X", "NOME", "CODIGO"}));
    EXPECT_FALSE(grade->Column(0).Visible());
    EXPECT_TRUE(grade->Column(1).Visible());
}

TEST_F(GridLayouts, DeletingALayoutTakesItsColumnRowsAndAColumnRowGoesAlone) {
    DefineNomeCodigo("apagar");
    // A second layout with the same columns shows that a delete is bound to its own layout and not
    // to the field names.
    DefineNomeCodigo("manter");
    roteiro = [this] {
        VaiPara(w->DBGrid40, "DESCRICAO", "apagar");
        // Queued before the click, because the handler asks its question while it runs.
        dialogs.answerYes();
        w->Button69Click();
        EXPECT_EQ(Lista(w->DBGrid40, "DESCRICAO"), QStringList{"manter"});
        // One column row of the layout kept, after both questions.
        w->DBGrid40DblClick();
        VaiPara(w->DBGrid41, "QRY_NOME_CPO", "CODIGO");
        // This only opens the panel for the deletion; the row goes with BitBtn80Click below.
        w->Button75Click();
        EXPECT_EQ(w->PaginaCfgGridDt->RotuloOperacao->text(), "EXCLUSÃO");
        dialogs.answerYes().answerYes();
        w->BitBtn80Click();
        EXPECT_EQ(Lista(w->DBGrid41, "QRY_NOME_CPO"), QStringList{"NOME"});
    };
    w->AaCadAreasTrabalho(grade.get(), 1);
    EXPECT_EQ(dialogs.questions().value(0), QStringLiteral("EXCLUI A CONFIGURAÇÃO DE GRADE ABAIXO SELECIONADA?"));
    EXPECT_EQ(Coluna("SELECT DESCRICAO FROM AA005_CONFIG_GRID", "DESCRICAO"), QStringList{"manter"});
    // No row of 'apagar' is left, and the places in 'manter' are not renumbered when CODIGO goes.
    EXPECT_EQ(Coluna("SELECT QRY_NOME_CPO || '|' || USU_POSICAO L FROM AA006_CFG_GRID_DT ORDER BY QRY_POSICAO", "L"),
              (QStringList{"NOME|0", "CODIGO_DA_NOTA_FISCAL_X|-1"}));
}

TEST_F(GridLayouts, AModeAboveTwoRaisesBeforeShowingAnything) {
    EXPECT_EQ(TextoDaExcecao([this] { w->AaCadAreasTrabalho(grade.get(), 3); }),
              "ERRO ROTINA TFrCadastrosApl::AaCadAreasTrabalho:\n valor não previsto no parâmetro aplica ");
    // The mode is checked before the window is shown, so the script is not reached.
    EXPECT_EQ(mostrada, 0);
    // A grid column bound to no field of the data stops the definition page.
    grade->AddColumn("SEM_CAMPO");
    EXPECT_EQ(TextoDaExcecao([this] { w->AaCadAreasTrabalho(grade.get(), 0); }),
              "ERRO ROTINA TFrCadastrosApl::PreparaTelaAreasTrabalho:\n nome coluna \"SEM_CAMPO\" não encontrado no "
              "CheckListBox");
    EXPECT_EQ(mostrada, 0);
    // A grid without data: the window shows, the definition page unprepared.
    ui::DBGrid semDados;
    semDados.setObjectName("DBGridVazia");
    // Emptied by hand, so that any entry found afterwards could only come from this call.
    w->CheckListBox1->clear();
    w->AaCadAreasTrabalho(&semDados, 0);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(w->CheckListBox1->count(), 0);
    EXPECT_EQ(w->LabelGradeDefine->text(), "DBGridVazia");
}

TEST_F(GridLayouts, ColunasOrigShowsTheGridsBaseColumnsKeptByTheModule) {
    // Must come before the grid is changed: what the page shows later are the columns as they
    // stood at this call.
    dm->GuardaColunasGrid(grade.get());
    DefineNomeCodigo("base");
    roteiro = [this] {
        w->DBGrid40DblClick();
        w->Button77Click();
        auto* c = w->findChild<ui::PageControl*>("PageControlTab9_4");
        EXPECT_EQ(c->ActivePage(), w->TabSheet9_4_4);
        // The header row, then CODIGO and NOME as the grid had them.
        ASSERT_EQ(w->StringGridColunasOrig->rowCount(), 3);
        EXPECT_EQ(w->StringGridColunasOrig->item(0, 3)->text(), "QRY_NOME_CPO");
        EXPECT_EQ(w->StringGridColunasOrig->item(1, 3)->text(), "CODIGO");
        EXPECT_EQ(w->StringGridColunasOrig->item(2, 3)->text(), "NOME");
        // The page's own button leads back to the sheet with the layout's columns.
        w->findChild<QPushButton*>("BitBtn82")->click();
        EXPECT_EQ(c->ActivePage()->objectName(), "TabSheet9_4_2");
    };
    w->AaCadAreasTrabalho(grade.get(), 1);
    // One show for the save in DefineNomeCodigo and one for this script.
    EXPECT_EQ(mostrada, 2);
}

}  // namespace
