// The query builder's database browser, offscreen on a database made here:
// CLIENTES with one row, ITENS with a check on LINHA, a view over both with
// a comment on one of its columns, a trigger, a selectable procedure written
// "FOR SELECT", one written "for select", an executable procedure with
// inputs B (number 0) and A (number 1) and outputs Z and Y, one without
// parameters, and three generators made in the order GEN_X, gen_x,
// GEN_CLIENTES.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/TFrMensOutros.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/MemoDeCampo.h"
#include "queries/builder/TFrMontaSql.h"
#include "text/TextoNaJanela.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>

namespace {

// A fixture that gives each test a new database file in a folder of its own and a window pointed
// at it through the shared VarDbMontaSql. SetUp writes the catalog and closes its connection
// before it builds the window. Abre then puts the test's steps in the place of the modal loop, so
// a test body runs inside Execute, with the window already on the browser's menu. The static
// helpers read grids and lists as plain string lists and count the queries left open in the
// window's pool, which is how the tests notice a page that keeps or loses one.
class Navegador : public ::testing::Test {
public:
    void SetUp() override {
        const QString caminho = pasta.file(QStringLiteral("CAT.FDB"));
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        d.Create();
        for (const char* s :
             {"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))",
              "CREATE TABLE ITENS (LINHA INTEGER NOT NULL PRIMARY KEY, CODCLI INTEGER, CHECK (LINHA > 0))",
              "CREATE VIEW V_CLI_ITENS AS SELECT C.NOME, I.LINHA FROM CLIENTES C JOIN ITENS I ON I.CODCLI = C.CODIGO",
              "COMMENT ON COLUMN V_CLI_ITENS.NOME IS 'nome do cliente'",
              "CREATE GENERATOR GEN_X", "CREATE GENERATOR \"gen_x\"", "CREATE GENERATOR GEN_CLIENTES",
              "CREATE TRIGGER TR_CLIENTES FOR CLIENTES BEFORE INSERT AS BEGIN NEW.NOME = UPPER(NEW.NOME); END",
              "CREATE PROCEDURE P_LISTA RETURNS (N INTEGER) AS BEGIN FOR SELECT CODIGO FROM CLIENTES INTO :N DO "
              "SUSPEND; END",
              "CREATE PROCEDURE P_MIN RETURNS (N INTEGER) AS BEGIN for select CODIGO from CLIENTES into :N do "
              "suspend; END",
              "CREATE PROCEDURE P_EXEC (B INTEGER, A INTEGER) RETURNS (Z INTEGER, Y INTEGER) AS BEGIN Z = A; Y = B; "
              "END",
              "CREATE PROCEDURE P_NADA AS BEGIN END", "INSERT INTO CLIENTES VALUES (1, 'ANA')"}) {
            // Each statement is committed by itself because later ones build on earlier ones:
            // Firebird finishes table creation at commit, so the view, the trigger and the final
            // INSERT need CLIENTES to be committed already.
            d.ExecuteImmediate(QString::fromLatin1(s));
            d.DefaultTransaction().CommitRetaining();
        }
        d.Close();
        // VarDbMontaSql is one object shared by the tests, so it is emptied here before its fields
        // are set and again in TearDown. A field left from another test would otherwise reach this
        // window.
        VarDbMontaSql.Limpa();
        VarDbMontaSql.diretorio = pasta.path();
        VarDbMontaSql.arquivo = QStringLiteral("CAT.FDB");
        VarDbMontaSql.servidor = QStringLiteral("LOCALHOST");
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        VarDbMontaSql.titulo = QStringLiteral("CATALOGO");
        // The window is built last, when the file is complete and VarDbMontaSql already names it.
        w = std::make_unique<TFrMontaSql>();
    }
    void TearDown() override {
        // The window goes first, while the objects it may still refer to exist. FrMensMontaSql is
        // a bare global pointer: deleting it when null does nothing, and setting it to null
        // afterwards keeps the next TearDown from deleting the same object twice.
        w.reset();
        VarDbMontaSql.Limpa();
        delete FrMensMontaSql;
        FrMensMontaSql = nullptr;
    }
    // The window open on the database, on the browser's menu.
    void Abre(const std::function<void(TFrMontaSql&)>& passos) {
        // The steps are copied into the hook, but the tests' lambdas capture their locals by
        // reference. That holds because Execute runs the hook before Abre returns. An ASSERT that
        // fails inside the steps leaves only the lambda, so the lines after Abre in the test still
        // run. Rejected is the result of a window closed without accepting.
        w->MostraModal = [this, passos] {
            w->Button6->click();
            passos(*w);
            return int(QDialog::Rejected);
        };
        w->Execute();
    }
    // One column of every row a grid shows, trimmed; only the names of
    // interesse when it is given.
    static QStringList Coluna(ui::DBGrid* g, const QString& campo, const QSet<QString>& interesse = {}) {
        // A grid without a source, without a data set or with a closed query gives an empty list,
        // the same as a query with no rows; tests that must tell them apart look at dataSource()
        // or the pool too. Values are trimmed because catalog names can come padded with blanks.
        QStringList r;
        if (!g->dataSource() || !g->dataSource()->DataSet()) return r;
        fb::Query* q = g->dataSource()->DataSet();
        if (!q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString v = q->FieldByName(campo).AsString().trimmed();
            if (interesse.isEmpty() || interesse.contains(v)) r << v;
        }
        // Reading moves the grid's own cursor, and it is left on the first row, not where it
        // stood. A test that needs a particular row must call Locate after Coluna, never before.
        q->First();
        return r;
    }
    static QStringList Itens(const QListWidget* l, const QSet<QString>& interesse = {}) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (interesse.isEmpty() || interesse.contains(l->item(i)->text())) r << l->item(i)->text();
        return r;
    }
    // Demands exactly one item with this text, so a missing name and a doubled one both fail. The
    // ASSERT returns from this function only; the caller goes on with whatever was chosen before.
    static void Escolhe(QListWidget* l, const QString& texto) {
        const auto achados = l->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << texto.toStdString();
        l->setCurrentItem(achados.first());
        // The current item and the selected item are separate states in a QListWidget. Both are
        // set, so the handler under test finds a choice whichever one it asks for.
        achados.first()->setSelected(true);
    }
    // Counts the pool queries that are open at this moment. A page that gives its query back must
    // also close it to leave the count, so a total above the expected one means a grid or list
    // still holds a pair.
    static int PoolAberto(const TFrMontaSql& j) {
        int n = 0;
        for (const auto& q : j.qr) n += q->Active() ? 1 : 0;
        return n;
    }

    testsupport::ProgramFolder pasta;
    // The order of these members matters: escopo refers to dialogos and must come after it, and w
    // comes last so that it is destroyed first, while the scripted dialogs and the folder still
    // exist.
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<TFrMontaSql> w;
};

// The builder adds objects of its own to the database, such as PROC_GEN_SQLUSER_01_CAD. These sets
// narrow a list to what SetUp created, so the expected values do not depend on the builder's
// additions.
const QSet<QString> kProcedures = {"P_LISTA", "P_MIN", "P_EXEC", "P_NADA"};
const QSet<QString> kGenerators = {"GEN_X", "gen_x", "GEN_CLIENTES"};

// ------------------------------------------------------------ navigation

TEST_F(Navegador, TheLauncherOpensTheMenuAndEachButtonItsPage) {
    Abre([&](TFrMontaSql& j) {
        EXPECT_TRUE(j.Button6->isEnabled());
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet6);
        EXPECT_EQ(j.PageControlTab6->ActivePage(), j.TabSheet6_1);
        EXPECT_FALSE(j.PageControlTab6->TabsVisible());
        EXPECT_FALSE(j.PageControlTab6_4->TabsVisible());
        // One row for each menu button: the button, the sub-page it must open and the button on
        // that page that leads back to the menu.
        const struct {
            QPushButton* botao;
            QWidget* pagina;
            QPushButton* volta;
        } casos[] = {{j.Button7, j.TabSheet6_2, j.BitBtn64},
                     {j.Button24, j.TabSheet6_3, j.BitBtn65},
                     {j.Button29, j.TabSheet6_4, j.BitBtn66},
                     {j.Button92, j.TabSheet6_5, j.BitBtn73}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.botao->text().toStdString());
            c.botao->click();
            EXPECT_EQ(j.PageControlTab6->ActivePage(), c.pagina);
            c.volta->click();
            EXPECT_EQ(j.PageControlTab6->ActivePage(), j.TabSheet6_1);
        }
        // Left on another sub-page, the launcher comes back on the menu.
        j.Button7->click();
        // Button7 has just left the procedures page in front. Going to another page and returning
        // with Button6 must bring the menu back, not the page that was left.
        j.BitBtn55->click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14);
        j.Button6->click();
        EXPECT_EQ(j.PageControlTab6->ActivePage(), j.TabSheet6_1);
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet6);
    });
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
}

// ------------------------------------------------------------ procedures

TEST_F(Navegador, SelectableProceduresAreThoseWhoseSourceSaysForSelectInCapitals) {
    // P_LISTA contains "FOR SELECT" and passes the filter. P_MIN has the same loop as "for select"
    // and is left out, as are P_EXEC and P_NADA, which have no loop. Unticked, the four appear.
    const struct {
        bool selecionaveis;
        QStringList esperadas;  // of the test's own, in name order
    } casos[] = {{true, {"P_LISTA"}}, {false, {"P_EXEC", "P_LISTA", "P_MIN", "P_NADA"}}};
    Abre([&](TFrMontaSql& j) {
        EXPECT_TRUE(j.CheckBoxSelecionaveis->isChecked()) << "ticked at start";
        j.Button7->click();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.selecionaveis);
            j.CheckBoxSelecionaveis->setChecked(c.selecionaveis);
            j.Button5->click();
            // Sorted before comparing, so this test checks which names are listed and says nothing
            // about the order in which the list shows them.
            QStringList meus = Itens(j.ListBox16, kProcedures);
            meus.sort();
            EXPECT_EQ(meus, c.esperadas);
            // The builder's own key procedures are listed only unticked.
            EXPECT_EQ(Itens(j.ListBox16).contains(QStringLiteral("PROC_GEN_SQLUSER_01_CAD")), !c.selecionaveis);
            EXPECT_EQ(PoolAberto(j), 0) << "the list gives its pair back";
        }
    });
}

// For P_EXEC the parameter numbers run B, A and Z, Y, the reverse of the alphabet. Grids ordered
// by number would show B before A, so the expected A, B and Y, Z can only come from ordering by
// name.
TEST_F(Navegador, AProcedureShowsItsRowSourceAndParametersInNameOrder) {
    const struct {
        QString procedure;
        QStringList entrada, saida, nomes;
        // The stored source of a procedure starts after AS, so the expected text begins at BEGIN.
        QString fonte;
    } casos[] = {
        {"P_EXEC", {"A", "B"}, {"Y", "Z"}, {"A", "B", "Y", "Z"}, "BEGIN Z = A; Y = B; END"},
        {"P_LISTA", {}, {"N"}, {"N"}, "BEGIN FOR SELECT CODIGO FROM CLIENTES INTO :N DO SUSPEND; END"},
        {"P_NADA", {}, {}, {}, "BEGIN END"},
    };
    Abre([&](TFrMontaSql& j) {
        j.Button7->click();
        j.CheckBoxSelecionaveis->setChecked(false);
        j.Button5->click();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.procedure.toStdString());
            // A leftover line is put in the memo before each choice, so that finding it empty
            // afterwards proves the double click cleared it.
            j.Memo9->setPlainText(QStringLiteral("sobra"));
            Escolhe(j.ListBox16, c.procedure);
            // The handler is called directly instead of sending a mouse event. It works on the
            // chosen item of the list, so Escolhe has to come first.
            j.ListBox16DblClick();
            EXPECT_EQ(Coluna(j.DBGrid6, "RDB$PROCEDURE_NAME"), QStringList{c.procedure});
            EXPECT_EQ(Coluna(j.DBGrid7, "RDB$PARAMETER_NAME"), c.entrada);
            EXPECT_EQ(Coluna(j.DBGrid8, "RDB$PARAMETER_NAME"), c.saida);
            EXPECT_EQ(Itens(j.ListBox23), c.nomes);
            EXPECT_EQ(j.DBMemo1->toPlainText().trimmed(), c.fonte);
            EXPECT_EQ(j.Memo9->toPlainText(), QString()) << "a new procedure empties the gathered names";
            // The row, the two parameter grids, nothing else.
            EXPECT_EQ(PoolAberto(j), 3);
        }
    });
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
}

TEST_F(Navegador, ADoubleClickWithNothingChosenDoesNothing) {
    Abre([&](TFrMontaSql& j) {
        j.Button7->click();
        j.Button5->click();
        // The list must hold something, otherwise the test would pass because there was nothing to
        // choose. The filter is still ticked, and P_LISTA passes it.
        ASSERT_GT(j.ListBox16->count(), 0);
        j.ListBox16->clearSelection();
        // Clearing the selection alone can leave a current row behind, so the current row is set
        // to -1 as well.
        j.ListBox16->setCurrentRow(-1);
        j.ListBox16DblClick();
        EXPECT_EQ(j.DBGrid6->dataSource(), nullptr);
        EXPECT_EQ(j.DBGrid7->dataSource(), nullptr);
        j.Button24->click();
        j.Button25->click();
        ASSERT_GT(j.ListBox17->count(), 0);
        j.ListBox17->clearSelection();
        j.ListBox17->setCurrentRow(-1);
        j.ListBox17DblClick();
        EXPECT_EQ(j.DBGrid10->dataSource(), nullptr);
        EXPECT_EQ(j.DBGrid11->dataSource(), nullptr);
        // Nor does one on a trigger grid that shows nothing.
        j.Button29->click();
        // Button30 was not clicked, so the trigger grid has no rows. The handler must then stay on
        // the list page and not open the detail with nothing to show.
        j.DBGrid12DblClick();
        EXPECT_EQ(j.PageControlTab6_4->ActivePage(), j.TabSheet6_4_1);
        EXPECT_EQ(PoolAberto(j), 0);
    });
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
}

// ------------------------------------------------------ gathering names

TEST_F(Navegador, GatheringANameTwiceTakesItOutAgainWhateverItsCase) {
    // The two lists share one behaviour, so the setup fills both: P_EXEC gives ListBox23 its
    // parameter names and V_CLI_ITENS gives ListBox20 its fields. The loop then runs the same
    // steps on each list with its own memo.
    Abre([&](TFrMontaSql& j) {
        j.Button7->click();
        j.CheckBoxSelecionaveis->setChecked(false);
        j.Button5->click();
        Escolhe(j.ListBox16, QStringLiteral("P_EXEC"));
        j.ListBox16DblClick();
        j.Button24->click();
        j.Button25->click();
        Escolhe(j.ListBox17, QStringLiteral("V_CLI_ITENS"));
        j.ListBox17DblClick();
        const struct {
            QListWidget* lista;
            QPlainTextEdit* memo;
            std::function<void()> duploClique;
            QString a, b;
        } listas[] = {{j.ListBox23, j.Memo9, [&] { j.ListBox23DblClick(); }, "A", "Y"},
                      {j.ListBox20, j.Memo8, [&] { j.ListBox20DblClick(); }, "NOME", "LINHA"}};
        for (const auto& l : listas) {
            SCOPED_TRACE(l.lista->objectName().toStdString());
            dialogos.clear();
            l.memo->clear();
            l.lista->clearSelection();
            l.lista->setCurrentRow(-1);
            // Unlike the lists of procedures and views, which stay silent, these answer a double
            // click without a choice with a message, and the memo is left as it was.
            l.duploClique();
            EXPECT_EQ(dialogos.messages(), QStringList{"nenhum item selecionado"});
            EXPECT_EQ(l.memo->toPlainText(), QString());
            Escolhe(l.lista, l.a);
            l.duploClique();
            Escolhe(l.lista, l.b);
            l.duploClique();
            EXPECT_EQ(l.memo->toPlainText(), l.a + "\n" + l.b);
            // The item l.b is still chosen from the step before, so this call repeats it. For the
            // first list the memo goes from A, Y back to A, without an empty line at the end.
            l.duploClique();
            EXPECT_EQ(l.memo->toPlainText(), l.a) << "the same name again leaves the memo as before it";
            // A line the user typed in other case is the same name.
            l.memo->setPlainText(l.b + "\n" + l.a.toLower());
            Escolhe(l.lista, l.a);
            l.duploClique();
            EXPECT_EQ(l.memo->toPlainText(), l.b);
        }
    });
}

// ----------------------------------------------------------------- views

TEST_F(Navegador, AViewIsListedOnceAndShowsItsRelationsFieldsAndChosenColumn) {
    Abre([&](TFrMontaSql& j) {
        j.Button24->click();
        j.Button25->click();
        // The view joins CLIENTES and ITENS, and the catalog keeps one row for each relation a
        // view uses. Listing those rows as they are would show the name twice.
        EXPECT_EQ(Itens(j.ListBox17), QStringList{"V_CLI_ITENS"}) << "two base relations, one line";
        Escolhe(j.ListBox17, QStringLiteral("V_CLI_ITENS"));
        j.ListBox17DblClick();
        QStringList relacoes = Coluna(j.DBGrid10, "RDB$RELATION_NAME");
        relacoes.sort();
        EXPECT_EQ(relacoes, (QStringList{"CLIENTES", "ITENS"}));
        QStringList campos = Coluna(j.DBGrid11, "RDB$FIELD_NAME");
        campos.sort();
        EXPECT_EQ(campos, (QStringList{"LINHA", "NOME"}));
        QStringList nomes = Itens(j.ListBox20);
        nomes.sort();
        EXPECT_EQ(nomes, (QStringList{"LINHA", "NOME"}));

        // The source tab shows the chosen column of the field row the fields
        // grid stands on.
        EXPECT_EQ(j.DBMemo2->dataField(), QStringLiteral("RDB$QUERY_HEADER"));
        // The memo and the fields grid share one data source, so moving the grid's cursor is
        // enough to change the text in the memo.
        EXPECT_EQ(j.DBMemo2->dataSource(), j.DBGrid11->dataSource());
        fb::Query* q = j.DBGrid11->dataSource()->DataSet();
        // Choice 1 shows the comment stored on the column, which only NOME has. Choice 5 shows the
        // SELECT of the view, which belongs to the view and not to a field, so both rows give the
        // same text. Choice 0 is empty on both.
        const struct {
            int escolha;
            QString campo, textoNome, textoLinha;
        } casos[] = {
            {1, "NOME", "nome do cliente", ""},
            {5, "LINHA", "SELECT C.NOME, I.LINHA FROM CLIENTES C JOIN ITENS I ON I.CODCLI = C.CODIGO",
             "SELECT C.NOME, I.LINHA FROM CLIENTES C JOIN ITENS I ON I.CODCLI = C.CODIGO"},
            {0, "NOME", "", ""},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.escolha);
            j.RadioGroup1->button(c.escolha)->click();
            // The column read is "RDB$" followed by the button's caption, so the caption is part
            // of the behaviour: a translated or reworded one would name a column that does not
            // exist.
            EXPECT_EQ(j.DBMemo2->dataField(), "RDB$" + j.RadioGroup1->button(c.escolha)->text());
            // Locate moves the query behind the grid. The memo is not told anything by the test
            // and has to follow the row by itself.
            ASSERT_TRUE(q->Locate(QStringLiteral("RDB$FIELD_NAME"), QStringLiteral("NOME")));
            EXPECT_EQ(j.DBMemo2->toPlainText().trimmed(), c.textoNome);
            ASSERT_TRUE(q->Locate(QStringLiteral("RDB$FIELD_NAME"), QStringLiteral("LINHA")));
            EXPECT_EQ(j.DBMemo2->toPlainText().trimmed(), c.textoLinha);
        }
        EXPECT_EQ(PoolAberto(j), 2) << "the two detail grids hold their pairs, the lists none";
    });
}

// -------------------------------------------------------------- triggers

TEST_F(Navegador, DoUsuarioHidesTheSystemTriggersAndTheDetailShowsTheSource) {
    // The test walks the path down and back: list, detail of one trigger, list again, menu. At
    // each step it checks what has to be released and what has to stay.
    Abre([&](TFrMontaSql& j) {
        j.Button29->click();
        EXPECT_TRUE(j.CheckBoxDoUsuario->isChecked()) << "ticked at start";
        j.Button30->click();
        EXPECT_EQ(Coluna(j.DBGrid12, "RDB$TRIGGER_NAME"), QStringList{"TR_CLIENTES"});
        j.CheckBoxDoUsuario->setChecked(false);
        j.Button30->click();
        const QStringList todos = Coluna(j.DBGrid12, "RDB$TRIGGER_NAME");
        // Unticked, the list also holds triggers of the engine, whose number can vary, so only the
        // presence of the expected ones is checked.
        EXPECT_TRUE(todos.contains("TR_CLIENTES"));
        // The check on ITENS is kept by triggers of the engine's own.
        EXPECT_GE(todos.filter(QRegularExpression("^CHECK_")).size(), 1) << todos.join(',').toStdString();
        EXPECT_EQ(PoolAberto(j), 1) << "each fill gives the grid's previous pair back";

        // Coluna left the cursor on the first row, which may now be a system trigger. The double
        // click opens the row the cursor stands on, so it has to be placed on TR_CLIENTES first.
        ASSERT_TRUE(j.DBGrid12->DataSet()->Locate(QStringLiteral("RDB$TRIGGER_NAME"), QStringLiteral("TR_CLIENTES")));
        j.DBGrid12DblClick();
        EXPECT_EQ(j.PageControlTab6_4->ActivePage(), j.TabSheet6_4_2);
        EXPECT_EQ(j.PageControlTrigger->ActivePageIndex(), 1) << "on SOURCE";
        EXPECT_EQ(j.LabelTrigger->text(), "TR_CLIENTES");
        EXPECT_EQ(j.LabelTabelaTrigger->text(), "CLIENTES");
        // The stored source of a trigger keeps its AS, unlike that of a procedure.
        EXPECT_EQ(j.DBMemo3->toPlainText().trimmed(), "AS BEGIN NEW.NOME = UPPER(NEW.NOME); END");

        j.BitBtn67->click();
        EXPECT_EQ(j.PageControlTab6_4->ActivePage(), j.TabSheet6_4_1);
        // Returning to the list detaches the memo completely, source, field and text, so no old
        // source is left on the hidden page.
        EXPECT_EQ(j.DBMemo3->dataSource(), nullptr);
        EXPECT_EQ(j.DBMemo3->dataField(), QString());
        EXPECT_EQ(j.DBMemo3->toPlainText(), QString());
        EXPECT_NE(j.DBGrid12->dataSource(), nullptr) << "the list stays";
        j.BitBtn66->click();
        EXPECT_EQ(j.DBGrid12->dataSource(), nullptr);
        // Leaving the page is what frees the list's query; going back from the detail to the list
        // did not.
        EXPECT_EQ(PoolAberto(j), 0);
        EXPECT_EQ(j.PageControlTab6->ActivePage(), j.TabSheet6_1);
    });
}

// ------------------------------------------------------------ generators

TEST_F(Navegador, GeneratorsComeInNameOrderAndATitleClickOrdersByThatColumn) {
    Abre([&](TFrMontaSql& j) {
        j.Button92->click();
        EXPECT_EQ(j.PageControlTab6->ActivePage(), j.TabSheet6_5);
        // Names compare by character code, in which capitals come before small letters, so gen_x
        // follows GEN_X.
        const QStringList porNome{"GEN_CLIENTES", "GEN_X", "gen_x"};
        EXPECT_EQ(Coluna(j.DBGrid16, "RDB$GENERATOR_NAME", kGenerators), porNome);
        // titleClicked carries a column index, so the position of the id column is looked up by
        // its field name. If it is not in the grid, coluna stays -1 and the ASSERT ends the steps.
        int coluna = -1;
        for (int i = 0; i < j.DBGrid16->ColumnCount(); ++i)
            if (j.DBGrid16->Column(i).FieldName() == QStringLiteral("RDB$GENERATOR_ID")) coluna = i;
        ASSERT_GE(coluna, 0);
        emit j.DBGrid16->titleClicked(coluna);
        // Ids rise in the order of creation, which SetUp made different from the name order:
        // GEN_CLIENTES was created last and moves from first place to third.
        EXPECT_EQ(Coluna(j.DBGrid16, "RDB$GENERATOR_NAME", kGenerators), (QStringList{"GEN_X", "gen_x", "GEN_CLIENTES"}));
        EXPECT_EQ(PoolAberto(j), 1);
        // Leaving the page and coming back must show the name order again: the order chosen by a
        // title click is not remembered.
        j.BitBtn73->click();
        j.Button92->click();
        EXPECT_EQ(Coluna(j.DBGrid16, "RDB$GENERATOR_NAME", kGenerators), porNome);
        // Only user generators: the engine's own never show.
        for (const QString& n : Coluna(j.DBGrid16, "RDB$GENERATOR_NAME"))
            EXPECT_FALSE(n.startsWith("RDB$")) << n.toStdString();
        j.BitBtn73->click();
        EXPECT_EQ(j.DBGrid16->dataSource(), nullptr);
        EXPECT_EQ(PoolAberto(j), 0);
    });
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('|').toStdString();
}

// -------------------------------------------------------------- the pool

TEST_F(Navegador, AResultGridOfTheWizardKeepsItsRowsWhileTheBrowserLists) {
    // The wizard and the browser draw queries from the same pool. The wizard takes the first pair,
    // then the browser visits procedures, views and generators, and none of them may take over the
    // pair that still feeds the wizard's grid.
    Abre([&](TFrMontaSql& j) {
        j.Memo4->setPlainText(QStringLiteral("SELECT CODIGO, NOME FROM CLIENTES"));
        j.BitBtn8Click();
        fb::Query* resultado = j.DBGrid3->dataSource()->DataSet();
        ASSERT_TRUE(resultado->Active());
        ASSERT_EQ(resultado, j.qr[0].get()) << "the wizard's result took the first pair";
        j.Button6->click();
        j.Button7->click();
        j.CheckBoxSelecionaveis->setChecked(false);
        j.Button5->click();
        Escolhe(j.ListBox16, QStringLiteral("P_EXEC"));
        j.ListBox16DblClick();
        j.Button24->click();
        j.Button25->click();
        Escolhe(j.ListBox17, QStringLiteral("V_CLI_ITENS"));
        j.ListBox17DblClick();
        j.Button92->click();
        // The same query object, still open and with the same SQL: had the browser reused the
        // pair, the text at least would be different.
        EXPECT_EQ(j.DBGrid3->dataSource()->DataSet(), resultado);
        ASSERT_TRUE(resultado->Active());
        EXPECT_EQ(resultado->sqlText(), QStringLiteral("SELECT CODIGO, NOME FROM CLIENTES"));
        EXPECT_EQ(Coluna(j.DBGrid3, "NOME"), QStringList{"ANA"});
        // The wizard's grid, the two parameter grids, the two view grids and
        // the generators; the procedure row went with "&Mostrar Views".
        EXPECT_EQ(j.DBGrid6->dataSource(), nullptr);
        // One for the wizard, two for the parameters, two for the view and one for the generators
        // make 6. A procedure row that had stayed would make it 7.
        EXPECT_EQ(PoolAberto(j), 6);
    });
}

// ------------------------------------------------------------ field memo

// A text column of megabytes (a file stored by mistake, one line without
// breaks) is shown as a window shows a long text, its start kept; a short
// one of the next row is shown whole, and going back cuts the long one
// again.
TEST(MemoDeCampoTest, ALongFieldIsShownCutAndAShortOneWhole) {
    testsupport::ProgramFolder pasta;
    fb::ConnectParams p;
    p.databaseName = pasta.file(QStringLiteral("MEMO.FDB"));
    fb::Database d(p);
    d.Create();
    d.ExecuteImmediate(QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, TEXTO BLOB SUB_TYPE TEXT)"));
    d.DefaultTransaction().CommitRetaining();
    // 300006 characters without a line break, starting with a word that makes the kept beginning
    // recognisable.
    const QString longo = QStringLiteral("inicio") + QString(300000, QLatin1Char('x'));
    const struct {
        int chave;
        QString texto;
    } linhas[] = {{1, longo}, {2, QStringLiteral("curto\nem duas linhas")}};
    {
        // The insert query lives in a block of its own, so it is gone before the reading query is
        // created. It runs once for each row, with both parameters set anew.
        fb::Query ins(d, &d.DefaultTransaction());
        ins.setSql(QStringLiteral("INSERT INTO T (K, TEXTO) VALUES (:K, :TEXTO)"));
        for (const auto& l : linhas) {
            ins.ParamByName(QStringLiteral("K")).setAsString(QString::number(l.chave));
            ins.ParamByName(QStringLiteral("TEXTO")).setAsString(l.texto);
            ins.ExecSQL();
        }
        d.DefaultTransaction().CommitRetaining();
    }
    fb::Query q(d, &d.DefaultTransaction());
    q.setSql(QStringLiteral("SELECT K, TEXTO FROM T ORDER BY K"));
    // Declared after the query and before the memo, so on leaving the memo goes first, then the
    // source, then the query it points to.
    ui::DataSource fonte(&q);
    MemoDeCampo memo;
    memo.setDataSource(&fonte);
    // Source and field are set while the query is still closed, so the memo has to pick up its
    // text from the opening and from each move of the cursor.
    memo.setDataField(QStringLiteral("TEXTO"));
    q.Open();
    q.First();
    // Compares the memo with the value of the current row. Up to the limit the text must be equal,
    // as for the second row with its 20 characters and its line break. Above it, the text shown
    // may pass the limit by fewer than 100 characters and must begin with the first 1000 of the
    // value.
    const auto confere = [&](const QString& dado) {
        const QString mostrado = memo.toPlainText();
        if (dado.size() <= text::kLarguraDaLinhaNaJanela) {
            EXPECT_EQ(mostrado, dado);
        } else {
            EXPECT_LT(mostrado.size(), text::kLarguraDaLinhaNaJanela + 100);
            EXPECT_TRUE(mostrado.startsWith(dado.left(1000)));
        }
    };
    confere(linhas[0].texto);
    q.Next();
    confere(linhas[1].texto);
    // Going back to the long value after the short one checks that the cut is made at each move
    // and not only on opening.
    q.First();
    confere(linhas[0].texto);
    EXPECT_TRUE(memo.isReadOnly());
    q.Close();
    d.DefaultTransaction().Commit();
    d.Close();
}

}  // namespace
