// The query builder's wizard from the columns page to the run of its
// command, the exports of the result, the field locator, the command block,
// the table view and the union text, offscreen on a small database made here:
// NOTAS(CODIGO, DATA) and ITENS(CODIGO, CODNOTA, VALOR) with six rows written
// by hand, and a table of mixed-case name. Dialog answers come from a script;
// a second connection tells what the database holds.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrMensOutros.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "common/TVarDb.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Kind = ui::ScriptedDialogs::Kind;

// Presses the wizard's own controls on a database made anew for each test, and compares its pages,
// the files it saves and the rows in the database with results written by hand. SetUp creates the
// database, points VarDbMontaSql at it and then makes the window; Abre runs a test's steps inside
// Execute, in place of showing the window. What the window shows is copied into local variables
// during those steps and mostly checked afterwards. Coluna0 reads through its own connection, so
// it sees what was committed. Dialog answers must be queued before the click that asks for them.
QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The result is in the order of the list, not in the order of ticking; the order of ticking is
// what ListBox7 shows.
QStringList Marcados(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
    return r;
}

// Sets the current row as well as the selection, because the two are separate states of a list
// widget and a handler may read either one.
void Seleciona(QListWidget* l, int i) {
    l->setCurrentRow(i);
    l->item(i)->setSelected(true);
}

void SelecionaTexto(QListWidget* l, const QString& t) {
    const auto achados = l->findItems(t, Qt::MatchExactly);
    // A fatal assertion leaves this helper only. The calling test goes on with its next step, so
    // the first message reported is the one that counts.
    ASSERT_FALSE(achados.isEmpty()) << t.toStdString();
    Seleciona(l, l->row(achados.first()));
}

void Marca(QListWidget* l, const QString& t, bool marcado) {
    const auto achados = l->findItems(t, Qt::MatchExactly);
    ASSERT_FALSE(achados.isEmpty()) << t.toStdString();
    // In Qt this emits itemChanged, and only when the state really changes; ticking an item that
    // is already ticked would run no handler.
    achados.first()->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void Escolhe(QComboBox* c, const QString& t) {
    const int i = c->findText(t, Qt::MatchExactly);
    ASSERT_GE(i, 0) << t.toStdString();
    c->setCurrentIndex(i);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the signal is sent by hand to run what the wizard ties to it.
    emit c->activated(i);
}

// Every row of the grid's query, its fields joined by "|".
QStringList Linhas(const ui::DBGrid* g) {
    QStringList r;
    // An unbound grid gives the same empty list as a query without rows. Tests that need to tell
    // the two apart look at dataSource() as well.
    if (!g->dataSource() || !g->dataSource()->DataSet()) return r;
    fb::Query* q = g->dataSource()->DataSet();
    if (!q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        // A NULL comes out as empty text, so a row may end in a bar: nota 3 without an item reads
        // "3|01/02/2020|". The loop leaves the query standing at its end.
        for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields(i).AsString().trimmed();
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    // The marker keeps a missing file apart from an empty one, which the text export does produce
    // for a result without rows.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

class Assistente : public ::testing::Test {
protected:
    void SetUp() override {
        caminho = pasta.file(QStringLiteral("WIZ.FDB"));
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database d(p);
        // Create makes the file and leaves this connection attached, so the statements below run
        // on it.
        d.Create();
        for (const char* s : {"CREATE TABLE NOTAS (CODIGO INTEGER NOT NULL, DATA DATE)",
                              "CREATE TABLE ITENS (CODIGO INTEGER NOT NULL, CODNOTA INTEGER, VALOR INTEGER)",
                              "CREATE TABLE \"Lojas\" (\"Nome\" VARCHAR(10))",
                              // On the limit of the wizard's condition: left out, with its item.
                              "INSERT INTO NOTAS VALUES (1, '2020-01-01')",
                              // After it, one item: one row.
                              "INSERT INTO NOTAS VALUES (2, '2020-03-10')",
                              // After it, earlier than nota 2, no item: the outer join's NULL.
                              "INSERT INTO NOTAS VALUES (3, '2020-02-01')",
                              "INSERT INTO ITENS VALUES (10, 1, 100)",
                              "INSERT INTO ITENS VALUES (11, 2, 250)",
                              // Of no nota: never reached from NOTAS.
                              "INSERT INTO ITENS VALUES (12, 9, 70)",
                              "INSERT INTO \"Lojas\" VALUES ('Centro')"}) {
            d.ExecuteImmediate(QString::fromLatin1(s));
            // Firebird lets a new table be used only after its CREATE is committed, so the commit
            // has to come inside the loop and not once after it.
            d.DefaultTransaction().CommitRetaining();
        }
        d.Close();
        // The wizard reads its connection data from this global. It is cleared first, so that
        // nothing from an earlier test remains, and filled before the window is made.
        VarDbMontaSql.Limpa();
        VarDbMontaSql.diretorio = pasta.path();
        VarDbMontaSql.arquivo = QStringLiteral("WIZ.FDB");
        VarDbMontaSql.servidor = QStringLiteral("LOCALHOST");
        VarDbMontaSql.usuario = QStringLiteral("SYSDBA");
        VarDbMontaSql.titulo = QStringLiteral("ASSISTENTE");
        w = std::make_unique<TFrMontaSql>();
    }
    void TearDown() override {
        // The window goes first, while the global it was set up from still holds its values, and
        // the dialog script is still in place, since the fixture's members outlive TearDown.
        w.reset();
        VarDbMontaSql.Limpa();
    }
    void Abre(const std::function<void(TFrMontaSql&)>& passos) {
        // Replaces the modal display: Execute does its own preparation, then calls this function,
        // and what follows the closing of the window comes after it returns. The steps are copied
        // into the function, so it does not depend on the caller's argument. A fatal assertion
        // inside the steps ends the steps, not the test.
        w->MostraModal = [this, passos] {
            passos(*w);
            return int(QDialog::Rejected);
        };
        w->Execute();
    }
    // Pages 14 and 15: NOTAS then ITENS, ITENS joined LEFT OUTER on
    // ITENS.CODNOTA = NOTAS.CODIGO; then page 16 is entered.
    void TabelasEJuncao(TFrMontaSql& j) {
        // With NOTAS ticked before ITENS, NOTAS becomes A and ITENS B; kCampos and the expected
        // commands in this file are written for those letters.
        Marca(j.CheckListBox1, QStringLiteral("NOTAS"), true);
        Marca(j.CheckListBox1, QStringLiteral("ITENS"), true);
        j.BbProximo1->click();
        Seleciona(j.ListBox8, 0);
        // The handler is called directly once a join line is selected, so that the boxes filled
        // below belong to that table.
        j.ListBox8Click();
        Escolhe(j.ComboBox6, QStringLiteral("ITENS"));
        Escolhe(j.ComboBox7, QStringLiteral("CODNOTA"));
        j.ComboBox8->setCurrentIndex(j.ComboBox8->findText(QStringLiteral("=")));
        Escolhe(j.ComboBox9, QStringLiteral("NOTAS"));
        Escolhe(j.ComboBox10, QStringLiteral("CODIGO"));
        // Button 0 of each group, LEFT here and OUTER in the next line. Both are needed for the
        // join line to carry its two words.
        j.RadioGroup2->button(0)->setChecked(true);
        j.RadioGroup3->button(0)->setChecked(true);
        j.BbNovoJoin->click();
        j.BbProximo2->click();
    }
    // Edits page 17 by hand and runs it.
    static void Executa(TFrMontaSql& j, const QString& sql) {
        j.Memo4->setPlainText(sql);
        j.BitBtn8->click();
    }
    QStringList Coluna0(const QString& sql) {
        // A separate connection sees committed data alone, so a change the wizard made but did not
        // commit, or took back, does not appear. It is opened and closed within the call, which
        // keeps it from holding the file between steps.
        fb::ConnectParams p;
        p.databaseName = caminho;
        fb::Database outra(p);
        outra.Open();
        fb::Query q(outra);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString().trimmed();
        q.Close();
        outra.Close();
        return r;
    }

    // Declared first and so destroyed last: the window and the dialog scope are gone before the
    // folder with the database is.
    testsupport::ProgramFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QString caminho;
    std::unique_ptr<TFrMontaSql> w;
};

// Columns go table by table, in the order of the CREATE TABLE statements. CODIGO exists in both
// tables and is told apart by its letter alone.
const QStringList kCampos = {"A.CODIGO", "A.DATA", "B.CODIGO", "B.CODNOTA", "B.VALOR"};

// ------------------------------------------------------------ end to end

TEST_F(Assistente, TheWizardWritesTheJoinedSelectAndRunsItInOrder) {
    // Declared outside the steps because the window gives up its queries when it closes; the texts
    // and page pointers are taken while it is open.
    QStringList memo, linhas, campos, apelidos, noValor;
    QWidget *pagina16 = nullptr, *pagina17 = nullptr, *pagina18 = nullptr, *paginaVolta = nullptr;
    QStringList refeito;
    bool devolvida = false;
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        pagina16 = j.PageControl4->ActivePage();
        campos = Itens(j.CheckListBox2);
        apelidos = {j.ComboBox16->itemText(0), j.ComboBox16->itemText(1)};
        for (const char* c : {"A.CODIGO", "A.DATA", "B.VALOR"}) Marca(j.CheckListBox2, QString::fromLatin1(c), true);
        // The column is chosen in the list of included columns, not in the tick list, and BitBtn9
        // then puts it into the ORDER BY list.
        SelecionaTexto(j.ListBox7, QStringLiteral("A.DATA"));
        j.BitBtn9->click();
        j.BbProximo3->click();
        j.Edit4->setText(QStringLiteral("A.DATA"));
        j.ComboBox12->setCurrentIndex(j.ComboBox12->findText(QStringLiteral(">")));
        // The value carries its own quotes, since the condition copies it as typed; without them
        // the date would reach the command as a division of numbers.
        j.Edit5->setText(QStringLiteral("'01/01/2020'"));
        j.CheckBox2->setChecked(true);
        j.BitBtn15->click();
        j.BbProximo4->click();
        // The row is looked up by the column's name, so the alias goes to B.VALOR whatever row it
        // stands in.
        for (int i = 0; i < j.ValueListEditor1->rowCount(); ++i)
            if (j.ValueListEditor1->item(i, 0)->text() == QLatin1String("B.VALOR"))
                j.ValueListEditor1->item(i, 1)->setText(QStringLiteral("VALOR_ITEM"));
        j.BitBtn29->click();
        pagina17 = j.PageControl4->ActivePage();
        memo = j.Memo4->toPlainText().split(QLatin1Char('\n'));
        j.BitBtn8->click();
        pagina18 = j.PageControl4->ActivePage();
        // The dates order nota 3 (1 February) before nota 2 (10 March), the reverse of their
        // numbers. The expected rows can therefore tell an order by date from an order by CODIGO.
        linhas = Linhas(j.DBGrid3);
        // Back to page 17 gives the grid's query back; back to page 4 and
        // forward again writes the text anew over the edits.
        j.BbAnterior6->click();
        // Two things must happen together: the grid is unbound and the pooled query is closed. A
        // query left open would stay taken for the later runs.
        devolvida = j.DBGrid3->dataSource() == nullptr && !j.qr[0]->Active();
        j.Memo4->setPlainText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        j.BbAnterior5->click();
        paginaVolta = j.PageControl4->ActivePage();
        j.BitBtn29->click();
        refeito = j.Memo4->toPlainText().split(QLatin1Char('\n'));
    });
    EXPECT_EQ(pagina16, w->TabSheet16);
    EXPECT_EQ(campos, kCampos);
    EXPECT_EQ(apelidos, (QStringList{"A = NOTAS", "B = ITENS"}));
    EXPECT_EQ(pagina17, w->TabSheet17);
    const QStringList esperado = {"SELECT ",
                                  "A.CODIGO,",
                                  "A.DATA,",
                                  "B.VALOR VALOR_ITEM",
                                  "FROM NOTAS A",
                                  "LEFT OUTER JOIN ITENS B",
                                  "    ON ( B.CODNOTA = A.CODIGO )",
                                  "WHERE ( ",
                                  "    ( A.DATA > '01/01/2020' )",
                                  " ) ",
                                  "ORDER BY A.DATA"};
    EXPECT_EQ(memo, esperado);
    EXPECT_EQ(pagina18, w->TabSheet18);
    // Nota 1 stands on the limit and is left out; nota 3 has no item (NULL
    // value by the outer join); nota 2 has item 11; item 12 belongs to no
    // nota.
    EXPECT_EQ(linhas, (QStringList{"3|01/02/2020|", "2|10/03/2020|250"}));
    EXPECT_TRUE(devolvida);
    EXPECT_EQ(paginaVolta, w->TabSheet4);
    EXPECT_EQ(refeito, esperado);
}

// ------------------------------------------------------------ page 16

TEST_F(Assistente, TheTickButtonsChooseColumnsInListOrder) {
    const struct {
        const char* caso;
        QStringList ticadas;  // ticked one by one before the button
        int botao;            // 0 Todos, 1 Nenhum, 2 Inverte
        QStringList depois;
    } casos[] = {
        {"Inverte with no ticks chooses all", {}, 2, kCampos},
        {"Inverte turns ticks over", {"B.VALOR", "A.DATA"}, 2, {"A.CODIGO", "B.CODIGO", "B.CODNOTA"}},
        {"Todos reorders to the list", {"B.VALOR", "A.CODIGO"}, 0, kCampos},
        {"Nenhum empties", {"B.CODIGO", "A.DATA"}, 1, {}},
        {"Todos then Inverte leaves none", {}, 3, {}},
    };
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        for (const auto& c : casos) {
            // Empties the choice before each case. The ticks that follow are then real changes,
            // and their columns enter ListBox7 one after the other.
            j.Button12->click();
            for (const QString& t : c.ticadas) Marca(j.CheckListBox2, t, true);
            ASSERT_EQ(Itens(j.ListBox7), c.ticadas) << c.caso;
            if (c.botao == 3) {
                j.Button10->click();
                j.Button11->click();
            } else {
                // The array follows the numbering of botao and not that of the buttons: 0 is
                // Button10, 1 is Button12, 2 is Button11.
                QPushButton* b[] = {j.Button10, j.Button12, j.Button11};
                b[c.botao]->click();
            }
            EXPECT_EQ(Itens(j.ListBox7), c.depois) << c.caso;
            EXPECT_EQ(Marcados(j.CheckListBox2), c.depois) << c.caso;
        }
        // Unticking removes the column wherever it stands; ticking it again
        // puts it at the end.
        j.Button12->click();
        for (const char* t : {"A.CODIGO", "A.DATA", "B.VALOR"}) Marca(j.CheckListBox2, QString::fromLatin1(t), true);
        Marca(j.CheckListBox2, QStringLiteral("A.CODIGO"), false);
        EXPECT_EQ(Itens(j.ListBox7), (QStringList{"A.DATA", "B.VALOR"}));
        Marca(j.CheckListBox2, QStringLiteral("A.CODIGO"), true);
        EXPECT_EQ(Itens(j.ListBox7), (QStringList{"A.DATA", "B.VALOR", "A.CODIGO"}));
        // The arrows move the selected column; nothing at the ends.
        Seleciona(j.ListBox7, 0);
        j.BitBtn13->click();
        Seleciona(j.ListBox7, 2);
        j.BitBtn14->click();
        EXPECT_EQ(Itens(j.ListBox7), (QStringList{"A.DATA", "B.VALOR", "A.CODIGO"}));
        // The selection is still on the third row after the refused move down, so this click lifts
        // A.CODIGO from index 2 to 1, past B.VALOR.
        j.BitBtn13->click();
        EXPECT_EQ(Itens(j.ListBox7), (QStringList{"A.DATA", "A.CODIGO", "B.VALOR"}));
    });
    EXPECT_TRUE(dialogos.messages().filter("selecione").isEmpty());
}

TEST_F(Assistente, OrderByTakesAColumnTwiceAndExcluirRemovesTheFirst) {
    QStringList antes, depois, doModelo;
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        for (const char* t : {"A.CODIGO", "A.DATA"}) Marca(j.CheckListBox2, QString::fromLatin1(t), true);
        for (const char* t : {"A.DATA", "A.CODIGO", "A.DATA"}) {
            SelecionaTexto(j.ListBox7, QString::fromLatin1(t));
            j.BitBtn9->click();
        }
        antes = Itens(j.ListBox11);
        // Selects the second A.DATA, at index 2. Removal goes by the text of the item, so the
        // first A.DATA, at index 0, is the one to go: A.CODIGO, A.DATA remain. Removal by position
        // would leave A.DATA, A.CODIGO.
        Seleciona(j.ListBox11, 2);
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        dialogos.answerYes();
        j.BitBtn10->click();
        depois = Itens(j.ListBox11);
        j.BbProximo3->click();
        // Read from the model and not from the list box, to show that leaving the page carried the
        // same items in the same order to the query.
        j.Consulta.ListaOrderBy(doModelo, true);
    });
    EXPECT_EQ(antes, (QStringList{"A.DATA", "A.CODIGO", "A.DATA"}));
    EXPECT_EQ(dialogos.questions(), QStringList{"Exclui campo A.DATA da cláusula ORDER BY?"});
    EXPECT_EQ(depois, (QStringList{"A.CODIGO", "A.DATA"}));
    EXPECT_EQ(doModelo, depois);
}

TEST_F(Assistente, Page16RefusesWithItsFourMessages) {
    // The cases run in one window and build on each other. The third leaves A.DATA in the ORDER BY
    // list, and the fourth expects it to be still there, although the columns were emptied. Moving
    // a case changes what the later ones find.
    const struct {
        const char* caso;
        std::function<void(TFrMontaSql&)> passo;
        QString mensagem;
        QStringList ordem;  // ORDER BY list afterwards
    } casos[] = {
        {"Incluir without a column",
         [](TFrMontaSql& j) { j.BitBtn9->click(); },
         "Antes, selecione um dos campos incluidos na consulta (ao lado) )",
         {}},
        {"Incluir descending",
         [](TFrMontaSql& j) {
             SelecionaTexto(j.ListBox7, QStringLiteral("A.DATA"));
             j.RadioButton10->setChecked(true);
             j.BitBtn9->click();
             // Puts the ascending choice back; the next case adds an item and would otherwise be
             // refused for its order.
             j.RadioButton9->setChecked(true);
         },
         "ordem descrescente ainda depende de criação de objeto order by",
         {}},
        {"Excluir without an item",
         [](TFrMontaSql& j) {
             SelecionaTexto(j.ListBox7, QStringLiteral("A.DATA"));
             j.BitBtn9->click();
             j.ListBox11->clearSelection();
             j.BitBtn10->click();
         },
         "Antes, selecione um item abaixo",
         {"A.DATA"}},
        {"-->> without columns",
         [](TFrMontaSql& j) {
             j.Button12->click();
             j.BbProximo3->click();
             EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet16);
         },
         "selecione no mínimo um campo para aparecer na consulta",
         {"A.DATA"}},
    };
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        Marca(j.CheckListBox2, QStringLiteral("A.DATA"), true);
        for (const auto& c : casos) {
            // Drops the boxes of the earlier case, so that the comparison below sees exactly the
            // one message of this step.
            dialogos.clear();
            c.passo(j);
            EXPECT_EQ(dialogos.messages(), QStringList{c.mensagem}) << c.caso;
            EXPECT_EQ(Itens(j.ListBox11), c.ordem) << c.caso;
        }
    });
}

TEST_F(Assistente, AnAliasGivenOnPage16OrPage4ReachesTheSelectLine) {
    QStringList nomesPagina4, valoresPagina4, memo;
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        for (const char* t : {"A.CODIGO", "B.VALOR"}) Marca(j.CheckListBox2, QString::fromLatin1(t), true);
        SelecionaTexto(j.ListBox7, QStringLiteral("A.CODIGO"));
        j.Edit1->setText(QStringLiteral("NUMERO"));
        dialogos.answerYes();
        // Enter in the alias box is what asks the question. The signal is sent by hand, as no key
        // is really pressed, and the Yes queued above lets the alias be stored.
        emit j.Edit1->returnPressed();
        j.BbProximo3->click();
        j.BbProximo4->click();
        for (int i = 0; i < j.ValueListEditor1->rowCount(); ++i) {
            nomesPagina4 << j.ValueListEditor1->item(i, 0)->text();
            valoresPagina4 << j.ValueListEditor1->item(i, 1)->text();
        }
        // Row 1 is B.VALOR, the second included column. Row 0 already shows NUMERO, brought over
        // from page 16, and stays as it is; both aliases then appear in the command.
        j.ValueListEditor1->item(1, 1)->setText(QStringLiteral("TOTAL"));
        j.BitBtn29->click();
        memo = j.Memo4->toPlainText().split(QLatin1Char('\n'));
    });
    EXPECT_EQ(dialogos.questions(), QStringList{"Atribui Apelido NUMERO ao campo A.CODIGO?"});
    EXPECT_EQ(nomesPagina4, (QStringList{"A.CODIGO", "B.VALOR"}));
    EXPECT_EQ(valoresPagina4, (QStringList{"NUMERO", ""}));
    ASSERT_GE(memo.size(), 3);
    EXPECT_EQ(memo.mid(0, 3), (QStringList{"SELECT ", "A.CODIGO NUMERO,", "B.VALOR TOTAL"}));
}

// ------------------------------------------------------------ page 19

TEST_F(Assistente, ConditionsJoinByOrWhenAndIsUntickedAndAreReplacedOrDeleted) {
    QStringList where, depoisExclui, depoisSubstitui, semSelecao;
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        Marca(j.CheckListBox2, QStringLiteral("A.CODIGO"), true);
        j.BbProximo3->click();
        const struct {
            const char *campo, *op, *valor;
            // The third condition carries a value that IS NULL has no use for. It stays visible in
            // the list as "B.VALOR IS NULL x", while the WHERE line ends after IS NULL.
            bool e;
        } conds[] = {{"A.CODIGO", "=", "1", true}, {"A.CODIGO", "=", "3", false}, {"B.VALOR", "IS NULL", "x", true}};
        for (const auto& c : conds) {
            j.Edit4->setText(QString::fromLatin1(c.campo));
            j.ComboBox12->setCurrentIndex(j.ComboBox12->findText(QString::fromLatin1(c.op)));
            j.Edit5->setText(QString::fromLatin1(c.valor));
            j.CheckBox2->setChecked(c.e);
            j.BitBtn15->click();
        }
        j.Consulta.MontaSqlWhere(where);
        // Exclui without a selection does nothing.
        j.ListBox12->clearSelection();
        // Clearing the selection leaves a current row behind in Qt, so the current row is reset as
        // well; only then is there nothing for Exclui to act on.
        j.ListBox12->setCurrentRow(-1);
        j.BitBtn17->click();
        semSelecao = Itens(j.ListBox12);
        // Substitui the second condition by A.CODIGO >= 2, joined by AND.
        Seleciona(j.ListBox12, 1);
        j.Edit4->setText(QStringLiteral("A.CODIGO"));
        j.ComboBox12->setCurrentIndex(j.ComboBox12->findText(QStringLiteral(">=")));
        j.Edit5->setText(QStringLiteral("2"));
        j.CheckBox2->setChecked(true);
        // Answers the question that comes with replacing. Deleting asks none: the list of
        // questions checked below holds the replacement alone, and no second answer is queued.
        dialogos.answerYes();
        j.BitBtn16->click();
        depoisSubstitui = Itens(j.ListBox12);
        Seleciona(j.ListBox12, 0);
        j.BitBtn17->click();
        depoisExclui = Itens(j.ListBox12);
    });
    EXPECT_EQ(where, (QStringList{"WHERE ( ", "    ( A.CODIGO = 1 )", "    OR ( A.CODIGO = 3 )",
                                  "    AND ( B.VALOR IS NULL )", " ) "}));
    EXPECT_EQ(semSelecao.size(), 3);
    // The old condition is quoted as its list line, flags included, and the new one without flags.
    // It was joined by OR, hence the first False; its replacement has True because the AND box is
    // ticked.
    EXPECT_EQ(dialogos.questions(), QStringList{"substitui A.CODIGO = 3 False False\n\npor\n\nA.CODIGO >= 2?"});
    EXPECT_EQ(depoisSubstitui, (QStringList{"A.CODIGO = 1 True False", "A.CODIGO >= 2 True False",
                                            "B.VALOR IS NULL x True False"}));
    EXPECT_EQ(depoisExclui, (QStringList{"A.CODIGO >= 2 True False", "B.VALOR IS NULL x True False"}));
}

// ------------------------------------------------------------ pool

TEST_F(Assistente, WithThePoolFullTheRunsRefuseAndLeaveTheirPagesAndGrids) {
    // Each case names a way to run a query and the grid that would show its rows. The three go
    // through different buttons and pages but have to meet the same refusal when no query is free.
    const struct {
        const char* caso;
        std::function<void(TFrMontaSql&)> passo;
        std::function<ui::DBGrid*(TFrMontaSql&)> grade;
    } casos[] = {
        {"Executar",
         [](TFrMontaSql& j) { Executa(j, QStringLiteral("SELECT CODIGO FROM NOTAS")); },
         [](TFrMontaSql& j) { return j.DBGrid3; }},
        {"Executa comando SQL ao lado",
         [](TFrMontaSql& j) {
             j.Memo13->setPlainText(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
             j.Button82->click();
         },
         [](TFrMontaSql& j) { return j.DBGrid15; }},
        {"table view",
         [](TFrMontaSql& j) {
             SelecionaTexto(j.CheckListBox1, QStringLiteral("NOTAS"));
             emit j.CheckListBox1->itemDoubleClicked(j.CheckListBox1->currentItem());
         },
         [](TFrMontaSql& j) { return j.DBGrid1; }},
    };
    Abre([&](TFrMontaSql& j) {
        // An open query counts as taken. Opening every one in the pool leaves none to give out,
        // and the statement itself does not matter beyond being valid.
        for (auto& q : j.qr) {
            q->setSql(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
            q->Open();
        }
        for (const auto& c : casos) {
            dialogos.clear();
            // Each case starts from the tables page, so a run that changed page before finding the
            // pool full would be noticed.
            j.PageControl4->setActivePage(j.TabSheet14);
            c.passo(j);
            EXPECT_EQ(dialogos.messages(), QStringList{"NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"})
                << c.caso;
            EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet14) << c.caso;
            EXPECT_EQ(c.grade(j)->dataSource(), nullptr) << c.caso;
        }
    });
}

// ------------------------------------------------------------ page 17

TEST_F(Assistente, Page17RunsTheEditedTextAndRefusesStatementsWithoutRows) {
    QStringList editado, recusas;
    ui::DataSource *primeira = nullptr, *segunda = nullptr;
    bool outraLivre = false;
    Abre([&](TFrMontaSql& j) {
        Executa(j, QStringLiteral("SELECT CODIGO FROM NOTAS\nORDER BY CODIGO DESC"));
        editado = Linhas(j.DBGrid3);
        // Taken after each run to show that the second run gives back the first one's query before
        // it asks the pool. Otherwise the second would get index 1, and repeated runs would use up
        // the pool.
        primeira = j.DsConsultaMontada;
        Executa(j, QStringLiteral("SELECT CODIGO FROM ITENS"));
        segunda = j.DsConsultaMontada;
        outraLivre = !j.qr[1]->Active();
        // None of these returns rows, and each would change the database if it were kept. The run
        // is refused with a message, yet the wizard stands on the result page with an empty grid,
        // unlike a full pool, which leaves the page as it was.
        for (const char* s : {"UPDATE NOTAS SET CODIGO = CODIGO + 100", "DELETE FROM ITENS",
                              "CREATE TABLE NOVA (X INTEGER)"}) {
            dialogos.clear();
            Executa(j, QString::fromLatin1(s));
            recusas << dialogos.messages();
            EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet18) << s;
            EXPECT_TRUE(Linhas(j.DBGrid3).isEmpty()) << s;
        }
    });
    EXPECT_EQ(editado, (QStringList{"3", "2", "1"}));
    EXPECT_EQ(primeira, w->ds[0]);
    EXPECT_EQ(segunda, w->ds[0]) << "two runs, one pooled query";
    EXPECT_TRUE(outraLivre);
    ASSERT_EQ(recusas.size(), 3);
    for (const QString& r : recusas) EXPECT_EQ(r, "Erro: O comando não devolve linhas");
    // The window is closed: its transaction ended, and nothing changed.
    EXPECT_EQ(Coluna0("SELECT CODIGO FROM NOTAS ORDER BY CODIGO"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Coluna0("SELECT COUNT(*) FROM ITENS"), QStringList{"3"});
    // The system table stores the name in capitals, as NOVA was written without quotes; a count of
    // 0 says that the CREATE did not stay.
    EXPECT_EQ(Coluna0("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NOVA'"), QStringList{"0"});
}

TEST_F(Assistente, SavedAndReadCommandTextsKeepTheirLines) {
    const QString arquivo = pasta.file(QStringLiteral("cmd.sql"));
    QString lido, blocoLido;
    Abre([&](TFrMontaSql& j) {
        j.Memo4->setPlainText(QStringLiteral("SELECT CODIGO\nFROM NOTAS"));
        dialogos.answerSaveFile(arquivo);
        j.BitBtn6->click();
        // Emptied between saving and reading, so the text found afterwards has to come from the
        // file.
        j.Memo4->clear();
        dialogos.answerOpenFile(arquivo);
        j.BitBtn7->click();
        lido = j.Memo4->toPlainText();
        // Cancelling the chooser changes nothing.
        dialogos.answerOpenFile(QString());
        j.BitBtn7->click();
        EXPECT_EQ(j.Memo4->toPlainText(), lido);
        j.Memo18->setPlainText(QStringLiteral("    qr.Open;"));
        dialogos.answerSaveFile(pasta.file(QStringLiteral("d.txt")));
        j.BitBtn48->click();
        j.Memo5->setPlainText(QStringLiteral("DELETE FROM NOTAS"));
        dialogos.answerSaveFile(pasta.file(QStringLiteral("b.txt")));
        j.Button13->click();
        // Button15 empties the block box; doing it after the save makes the reading below start
        // from nothing.
        j.Button15->click();
        EXPECT_TRUE(j.Memo5->toPlainText().isEmpty());
        dialogos.answerOpenFile(arquivo);
        j.Button9->click();
        blocoLido = j.Memo5->toPlainText();
    });
    EXPECT_EQ(blocoLido, "SELECT CODIGO\nFROM NOTAS");
    // The box separates lines by LF, the file ends each line with CR LF, the last one too, though
    // the box shows no final line end. Reading takes the ends off again, so a text comes back
    // unchanged.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("SELECT CODIGO\r\nFROM NOTAS\r\n"));
    EXPECT_EQ(lido, "SELECT CODIGO\nFROM NOTAS");
    EXPECT_EQ(Conteudo(pasta.file(QStringLiteral("d.txt"))), QByteArray("    qr.Open;\r\n"));
    EXPECT_EQ(Conteudo(pasta.file(QStringLiteral("b.txt"))), QByteArray("DELETE FROM NOTAS\r\n"));
}

// Command texts read into the command page: a NUL (a PNG among them)
// refuses the file naming its line and a file of nothing or of CRs is said,
// the box keeping what it held; LF CR ends one line; a last line without
// its end (a file that may have been cut) is refused as a NUL is; a line of
// megabytes is shown in part,
// read-only, under the line that names it.
TEST_F(Assistente, ACommandTextWithANulIsRefusedNamingTheLineAndAnyOtherIsShown) {
    const QString arquivo = pasta.file(QStringLiteral("caso.sql"));
    const QString antes = QStringLiteral("SELECT ANTES FROM NOTAS");
    // The length is known in advance: 39 characters up to the opening quote, 5,000,000 x and the
    // closing quote make the 5000040 that the expected heading states.
    const QByteArray longa = "SELECT CODIGO FROM NOTAS WHERE 'x' <> '" + QByteArray(5000000, 'x') + "'";
    struct Caso {
        const char* nome;
        // Held as bytes, because some cases contain NULs or characters outside ASCII that must
        // reach the file untouched.
        QByteArray bytes;
        QString dito;    // the one message, if any
        QString quadro;  // the box's text after it
    };
    const Caso casos[] = {
        {"NUL", QByteArray("SELECT CODIGO\r\nFROM NOTAS#\r\n").replace('#', '\0'),
         "arquivo " + arquivo + " recusado, nada foi lido: linha 2: byte NUL na posição 11", antes},
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n###\rIHDR##\x01#").replace('#', '\0'),
         "arquivo " + arquivo + " recusado, nada foi lido: linha 3: byte NUL na posição 1", antes},
        {"empty", QByteArray(), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"3000 CRs", QByteArray(3000, '\r'), "arquivo " + arquivo + " vazio: nada foi lido", antes},
        {"LF CR", "SELECT CODIGO\n\rFROM NOTAS\n\rWHERE T = 'A\xC7\xDA" "CAR'\n\r", QString(),
         QStringLiteral("SELECT CODIGO\nFROM NOTAS\nWHERE T = 'AÇÚCAR'")},
        {"last line cut inside a number", "SELECT CODIGO\r\nFROM NOTAS WHERE CODIGO = 1",
         "arquivo " + arquivo + " recusado, nada foi lido: linha 2: última linha sem fim de linha: o arquivo pode estar cortado",
         antes},
        {"a line of 5 MB", longa + "\r\n", QString(),
         QString::fromUtf8("linha 1 com 5000040 caracteres, mais do que a caixa edita (65536): mostrado em parte, somente "
                           "para leitura\n") +
             QString::fromLatin1(longa.left(2000)) + QString::fromUtf8("… (5000040 caracteres)")},
    };
    Abre([&](TFrMontaSql& j) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
            f.close();
            // Puts a known text in the box before each file, so a refusal can be seen to leave it
            // there.
            j.Memo4->setPlainText(antes);
            dialogos.clear();
            dialogos.answerOpenFile(arquivo);
            j.BitBtn7->click();
            EXPECT_EQ(dialogos.messages(), c.dito.isEmpty() ? QStringList() : QStringList{c.dito});
            // Compared as a plain truth value, with at most 200 characters printed, because a
            // failure could otherwise pour megabytes into the test's output.
            EXPECT_TRUE(j.Memo4->toPlainText() == c.quadro) << j.Memo4->toPlainText().left(200).toStdString();
            EXPECT_EQ(j.Memo4->isReadOnly(), c.quadro.startsWith(QStringLiteral("linha 1 com")));
        }
    });
}

// A command text or block read from a file with a line wider than the box
// holds is shown in part, read-only, and still saved and run whole: what was
// read, not the part shown. The C++ page takes it whole too, shown there in
// part as well.
TEST_F(Assistente, ACommandTextReadFromAFileAndShownInPartIsSavedRunAndTakenWhole) {
    const QString arquivo = pasta.file(QStringLiteral("longo.sql"));
    // One line of about 70,000 characters, over the 65536 that the box edits. The long tail is an
    // SQL comment, so the statement stays valid, and the removal of nota 2 shows that it ran.
    const QString comando = QStringLiteral("DELETE FROM NOTAS WHERE CODIGO = 2 -- ") + QString(70000, QLatin1Char('x'));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(comando.toLatin1() + "\r\n");
    }
    const QString copia4 = pasta.file(QStringLiteral("copia4.sql"));
    const QString copia5 = pasta.file(QStringLiteral("copia5.sql"));
    std::optional<QStringList> fonteCpp;
    Abre([&](TFrMontaSql& j) {
        dialogos.answerOpenFile(arquivo);
        j.BitBtn7->click();
        // Makes sure the box really holds a part; with a shorter line the rest of the test would
        // pass without touching the case it is for.
        ASSERT_FALSE(ui::TextoInteiro(j.Memo4));
        EXPECT_TRUE(j.Memo4->isReadOnly());
        dialogos.answerOpenFile(arquivo);
        j.Button9->click();
        ASSERT_FALSE(ui::TextoInteiro(j.Memo5));
        // Clears the boxes of the two reads, so that the one message expected at the end is that
        // of running the block.
        dialogos.clear();
        dialogos.answerSaveFile(copia4);
        j.BitBtn6->click();
        dialogos.answerSaveFile(copia5);
        j.Button13->click();
        j.Button14->click();
        // An old text in the target box, which has to be gone when the command arrives there.
        j.Memo14->setPlainText(QStringLiteral("anterior"));
        j.BitBtn20->click();
        // Asks for the lines the box stands for and not for its visible text, which is cut here.
        // The optional is compared as a whole further down, so an absent result fails too.
        fonteCpp = ui::LinhasDaCaixa(j.Memo14);
    });
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação concluida com sucesso")})
        << dialogos.messages().join(" | ").left(300).toStdString();
    for (const QString& copia : {copia4, copia5}) {
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << copia.toStdString();
        EXPECT_EQ(QString::fromLatin1(f.readAll()).trimmed(), comando) << copia.toStdString();
    }
    // The block ran whole: its one statement, of 70,000 characters.
    EXPECT_EQ(Coluna0("SELECT CODIGO FROM NOTAS ORDER BY CODIGO"), (QStringList{"1", "3"}));
    EXPECT_EQ(fonteCpp, std::optional<QStringList>(QStringList{comando}));
}

// ------------------------------------------------------------ exports

TEST_F(Assistente, TheTextExportWritesHeaderAndRowsUnquoted) {
    const QString cheio = pasta.file(QStringLiteral("cheio.txt"));
    const QString vazio = pasta.file(QStringLiteral("vazio.txt"));
    const QString falhou = pasta.file(QStringLiteral("falhou.txt"));
    const QString semPasta = pasta.file(QStringLiteral("nenhuma/x.txt"));
    QString propostoPasta, propostoNome, filtroDepois;
    Abre([&](TFrMontaSql& j) {
        // A filter that the export does not use is set first, to see that the dialog has it again
        // once the export is over.
        j.SaveDialog1.Filter = QStringLiteral("outro (*.x)");
        // The second column contains the separator itself. Text goes out without quotes, so its
        // row has two semicolons, 1;a;b, under a header that has one.
        Executa(j, QStringLiteral("SELECT CODIGO, 'a;b' AS T FROM NOTAS WHERE CODIGO < 3 ORDER BY CODIGO"));
        dialogos.clear();
        dialogos.answerSaveFile(cheio);
        j.BitBtn18->click();
        // Position 0 is the save box, because the list of shown boxes was cleared just before the
        // click.
        propostoPasta = dialogos.shown().at(0).folder;
        propostoNome = dialogos.shown().at(0).defaultName;
        filtroDepois = j.SaveDialog1.Filter;
        dialogos.answerSaveFile(semPasta);
        j.BitBtn18->click();
        // A result without rows still counts as exported: the file is made, but empty, without
        // even the header, and the success message names it.
        Executa(j, QStringLiteral("SELECT CODIGO FROM NOTAS WHERE CODIGO > 9"));
        dialogos.answerSaveFile(vazio);
        j.BitBtn18->click();
        // NADA is no column of NOTAS, so the run fails and leaves nothing to export. The queued
        // file name must then not turn into a file.
        Executa(j, QStringLiteral("SELECT NADA FROM NOTAS"));
        dialogos.answerSaveFile(falhou);
        j.BitBtn18->click();
    });
    EXPECT_EQ(Conteudo(cheio), QByteArray("CODIGO;T\r\n1;a;b\r\n2;a;b\r\n"));
    EXPECT_EQ(propostoPasta, Rotinasgerais::PastaTmp());
    EXPECT_TRUE(propostoNome.endsWith("aaa.txt")) << propostoNome.toStdString();
    EXPECT_EQ(filtroDepois, "outro (*.x)");
    EXPECT_EQ(Conteudo(vazio), QByteArray());
    EXPECT_FALSE(QFile::exists(falhou));
    const QStringList m = dialogos.messages();
    EXPECT_TRUE(m.contains("ok, arquivo exportado para " + cheio));
    EXPECT_TRUE(m.contains("Não foi possível gravar o arquivo " + semPasta + ": o arquivo ou a pasta dele não existe"))
        << m.join(" | ").toStdString();
    EXPECT_TRUE(m.contains("ok, arquivo exportado para " + vazio));
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.last(), "nenhum registro encontrado na DataSet");
}

TEST_F(Assistente, TheHtmlExportCarriesItsTitle) {
    const QString arquivo = pasta.file(QStringLiteral("r.html"));
    QString proposto;
    Abre([&](TFrMontaSql& j) {
        Executa(j, QStringLiteral("SELECT CODIGO FROM NOTAS"));
        dialogos.clear();
        // The answers are taken in the order they are queued: the file name first, then No for the
        // question that follows the saving.
        dialogos.answerSaveFile(arquivo).answerNo();
        j.BitBtn19->click();
        proposto = dialogos.shown().at(0).defaultName;
        // After a failed run nothing is written.
        Executa(j, QStringLiteral("SELECT NADA FROM NOTAS"));
        dialogos.clear();
        dialogos.answerSaveFile(pasta.file(QStringLiteral("falhou.html")));
        j.BitBtn19->click();
    });
    EXPECT_EQ(dialogos.messages(), QStringList{"nenhum registro encontrado na DataSet"});
    EXPECT_FALSE(QFile::exists(pasta.file(QStringLiteral("falhou.html"))));
    EXPECT_EQ(proposto, "ExpMontaSql.html");
    const QByteArray html = Conteudo(arquivo);
    // The title is expected exactly twice in the page, so adding or dropping a place where it is
    // written breaks this count.
    EXPECT_EQ(html.count("EXPORTADO DE DADOS MONTA SQL"), 2) << html.constData();
}

TEST_F(Assistente, TheDelphiLinesComeFromTheModelWithAndWithoutOrderBy) {
    QStringList semOrdem, comOrdem;
    QWidget* pagina = nullptr;
    Abre([&](TFrMontaSql& j) {
        Marca(j.CheckListBox1, QStringLiteral("NOTAS"), true);
        j.BbProximo1->click();
        // With a single table there is nothing to join, and the join page can be left at once.
        j.BbProximo2->click();
        Marca(j.CheckListBox2, QStringLiteral("A.CODIGO"), true);
        j.BbProximo3->click();
        j.BbProximo4->click();
        j.BitBtn29->click();
        j.Memo4->setPlainText(QStringLiteral("typed by hand, not used"));
        j.BitBtn22->click();
        pagina = j.PageControl4->ActivePage();
        semOrdem = j.Memo18->toPlainText().split(QLatin1Char('\n'));
        // The items go straight into the model, past the ORDER BY list of page 16. The second
        // click must build its lines from the model as it is then, and replace those of the first.
        j.Consulta.AdicionaOrderBy(QStringLiteral("A.CODIGO"));
        j.Consulta.AdicionaOrderBy(QStringLiteral("A.DATA"));
        j.BitBtn22->click();
        comOrdem = j.Memo18->toPlainText().split(QLatin1Char('\n'));
    });
    EXPECT_EQ(pagina, w->TabSheet40);
    const QStringList esperado = {"    qr.Close;",
                                  "    qr.SQL.Clear();",
                                  "    qr.SQL.Add( \"SELECT \" );",
                                  "    qr.SQL.Add( \"A.CODIGO\" );",
                                  "    qr.SQL.Add( \"FROM NOTAS A\" );",
                                  "    if( ordem.IsEmpty() ) then",
                                  "        qr.SQL.Add( 'ORDER BY ' );",
                                  "    else",
                                  "        qr.SQL.Add( 'ORDER BY '+ordem );",
                                  "    qr.Open;"};
    EXPECT_EQ(semOrdem, esperado);
    QStringList esperadoComOrdem = esperado;
    // Index 6 is the line used when ordem is empty. It is the only one to change: the command
    // lines above it do not contain an ORDER BY of their own.
    esperadoComOrdem[6] = "        qr.SQL.Add( 'ORDER BY A.CODIGO, A.DATA' );";
    EXPECT_EQ(comOrdem, esperadoComOrdem);
}

TEST_F(Assistente, ExportaPhpTakesTheWizardsColumnsAndTheSavedPageHasCrLfLines) {
    QStringList pickers[3], busca, texto;
    QWidget *pagina = nullptr, *interna = nullptr, *depois = nullptr;
    const QString arquivo = pasta.file(QStringLiteral("lista.php"));
    // Queued before the window opens and used much later, by BitBtn28; a step that asked for a
    // file to save in between would take it.
    dialogos.answerSaveFile(arquivo);
    Abre([&](TFrMontaSql& j) {
        TabelasEJuncao(j);
        for (const char* c : {"A.CODIGO", "A.DATA", "B.VALOR"}) Marca(j.CheckListBox2, QString::fromLatin1(c), true);
        j.BbProximo3->click();
        j.BbProximo4->click();
        j.BitBtn29->click();
        j.BitBtn27->click();
        pagina = j.PageControl4->ActivePage();
        interna = j.PageControl13->ActivePage();
        QComboBox* listas[] = {j.ComboBox14, j.ComboBox15, j.ComboBox17};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < listas[i]->count(); ++k) pickers[i] << listas[i]->itemText(k);
        busca = Itens(j.ListBox18);
        // Jumps to the fourth inner page without filling in the ones before it, so the text is
        // built from the untouched settings of those pages.
        j.PageControl13->setActivePage(j.TabSheetPhp4);
        j.BitBtn23->click();
        depois = j.PageControl13->ActivePage();
        texto = j.Memo11->toPlainText().split(QLatin1Char('\n'));
        j.BitBtn28->click();
    });
    EXPECT_EQ(pagina, w->TabSheet10);
    EXPECT_EQ(interna, w->TabSheetPhp1);
    // The three pickers begin with a prompt and show the names without their letters, while the
    // search list next to them keeps A. and B. in front.
    const QStringList nomes = {"seleciona campo", "CODIGO", "DATA", "VALOR"};
    for (const QStringList& p : pickers) EXPECT_EQ(p, nomes);
    EXPECT_EQ(busca, (QStringList{"A.CODIGO", "A.DATA", "B.VALOR"}));
    EXPECT_EQ(depois, w->TabSheetPhp5);
    // FIRST and SKIP are Firebird's paging words, and the PHP variables after them are filled in
    // when the page runs. Later lines are moved in by a tab, and the closing quote and semicolon
    // sit on the last join line, so a further clause cannot simply be added after it.
    const QStringList sql = {"$sql = \" SELECT FIRST $LinesPerPage SKIP $skip ",
                             "\tA.CODIGO, ",
                             "\tA.DATA, ",
                             "\tB.VALOR",
                             "\tFROM NOTAS A",
                             "\tLEFT OUTER JOIN ITENS B",
                             "\t    ON ( B.CODNOTA = A.CODIGO )\";"};
    const qsizetype i = texto.indexOf(sql.first());
    // Stops here when the line is not found; the comparison below needs a valid starting position.
    ASSERT_GE(i, 0);
    EXPECT_EQ(texto.mid(i, sql.size()), sql);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file must have as many CR LF pairs as the box has lines, so the last line is ended too.
    // The equal count of plain LF in the next check shows that no line ends in LF alone.
    EXPECT_EQ(bytes.count("\r\n"), texto.size());
    EXPECT_EQ(bytes.count('\n'), texto.size()) << "every line ends in CR LF";
    EXPECT_TRUE(bytes.startsWith("<?php\r\nsession_start();\r\n"));
}

// ------------------------------------------------------------ field locator

TEST_F(Assistente, TheFieldLocatorWritesItsConditionsAndRuns) {
    const struct {
        const char* caso;
        const char *campo, *tabela;
        bool incluiFdb;
        QStringList condicoes;  // lines after the last join line
    } casos[] = {
        {"nothing typed, box ticked", "", "", true, {}},
        {"box alone unticked", "", "", false, {"WHERE A.RDB$SYSTEM_FLAG = 1"}},
        {"field in lower case", "cod", "", true, {"WHERE UPPER( A.RDB$FIELD_NAME ) LIKE '%COD%' "}},
        {"field and table",
         "cod",
         "notas",
         false,
         {"WHERE UPPER( A.RDB$FIELD_NAME ) LIKE '%COD%' ", " AND UPPER( A.RDB$RELATION_NAME ) LIKE '%NOTAS%' ",
          " AND A.RDB$SYSTEM_FLAG = 1"}},
        {"an apostrophe", "o'k", "", true, {"WHERE UPPER( A.RDB$FIELD_NAME ) LIKE '%O''K%' "}},
    };
    QStringList achados, comApostrofo;
    Abre([&](TFrMontaSql& j) {
        j.Button80->click();
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet28);
        for (const auto& c : casos) {
            j.Edit11->setText(QString::fromUtf8(c.campo));
            j.Edit12->setText(QString::fromUtf8(c.tabela));
            j.CheckBox19->setChecked(c.incluiFdb);
            j.Button81->click();
            const QStringList l = j.Memo13->toPlainText().split(QLatin1Char('\n'));
            // The SELECT and its joins fill the first 30 lines, index 0 to 29, whatever is typed;
            // the conditions start at index 30.
            ASSERT_GE(l.size(), 30) << c.caso;
            EXPECT_EQ(l.first(), "SELECT") << c.caso;
            EXPECT_EQ(l.at(29), "ON( D.RDB$TYPE = B.RDB$FIELD_SUB_TYPE AND D.RDB$FIELD_NAME = 'RDB$FIELD_SUB_TYPE' )")
                << c.caso;
            EXPECT_EQ(l.mid(30), c.condicoes) << c.caso;
        }
        // "cod" among the user's tables finds CODIGO and CODNOTA.
        j.Edit11->setText(QStringLiteral("cod"));
        j.Edit12->setText(QString());
        j.CheckBox19->setChecked(true);
        j.Button81->click();
        // Narrows the search to the two tables made in SetUp, so other columns containing COD
        // cannot disturb the result. It may begin with AND because the field typed above has
        // already written the WHERE.
        j.Memo13->appendPlainText(QStringLiteral(" AND A.RDB$RELATION_NAME IN ('NOTAS', 'ITENS')"));
        j.Button82->click();
        // Keeps the first two fields of each row, table and column, and leaves out the rest.
        for (const QString& r : Linhas(j.DBGrid15)) achados << r.section(QLatin1Char('|'), 0, 1);
        j.Edit11->setText(QStringLiteral("o'k"));
        j.Button81->click();
        j.Button82->click();
        comApostrofo = Linhas(j.DBGrid15);
        // The search for o'k finds nothing, but it did run. The bound grid tells this apart from a
        // failed run, which would also give no rows.
        EXPECT_TRUE(j.DBGrid15->dataSource() != nullptr);
    });
    achados.sort();
    EXPECT_EQ(achados, (QStringList{"ITENS|CODIGO", "ITENS|CODNOTA", "NOTAS|CODIGO"}));
    EXPECT_TRUE(comApostrofo.isEmpty());
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join("\n").toStdString();
}

TEST_F(Assistente, AFailingLocatorRunShowsTheLinesAndLeavesTheGridUnbound) {
    QString janela;
    int linhasJanela = -1;
    Abre([&](TFrMontaSql& j) {
        j.Memo13->setPlainText(QStringLiteral("SELECT\nNADA FROM RDB$DATABASE"));
        // The error appears in a modal window that holds the click until it is closed. The timer
        // has to be running before the click; it then fires inside that window's event loop, reads
        // its contents and closes it.
        QTimer fecha;
        fecha.setInterval(5);
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            auto* m = qobject_cast<TFrMensBrevanton2*>(QApplication::activeModalWidget());
            // Until the window is up, the cast gives null and the timer simply tries again 5
            // milliseconds later.
            if (!m) return;
            janela = m->Memo1->toPlainText();
            // The grid in the window lists the command line by line: SELECT and NADA FROM
            // RDB$DATABASE make 2 rows.
            linhasJanela = m->StringGrid1->rowCount();
            m->reject();
        });
        fecha.start();
        j.Button82->click();
        fecha.stop();
        EXPECT_EQ(j.DBGrid15->dataSource(), nullptr);
    });
    EXPECT_TRUE(janela.trimmed().startsWith("erro rotina FrMontaSql::ExecutaConsulta( TStrings *CmdSql ): "));
    EXPECT_EQ(linhasJanela, 2);
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_EQ(dialogos.messages().first(), janela.trimmed());
    // This window is kept in a global pointer and not owned by the fixture, so the test deletes it
    // itself.
    delete FrMensMontaSql;
}

// ------------------------------------------------------------ command block

TEST_F(Assistente, TheCommandBlockRunsAsOneScript) {
    const struct {
        const char* caso;
        const char* bloco;
        QString mensagemComeca;  // the one message shown
        QStringList naTabela;    // CODIGO of NOTAS afterwards
    } casos[] = {
        {"third insert fails: nothing stays",
         "INSERT INTO NOTAS (CODIGO) VALUES (4)\nINSERT INTO NOTAS (CODIGO) VALUES (5)\n"
         "INSERT INTO NOTAS (CODIGO) VALUES (NULL)",
         "ERRO ROTINA TFrMontaSql::Button14Click\nExecuta bloco de comantos\nerro na linha 3 do script: "
         "INSERT INTO NOTAS (CODIGO) VALUES (NULL)",
         {"1", "2", "3"}},
        {"blank lines are skipped",
         "\nINSERT INTO NOTAS (CODIGO) VALUES (4)\n\n   \nINSERT INTO NOTAS (CODIGO) VALUES (5)\n",
         "operação concluida com sucesso",
         {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : casos) {
        dialogos.clear();
        // The window is opened again for each case on the same database, so the first case must
        // leave 1, 2, 3 for the second to end with 1 to 5.
        Abre([&](TFrMontaSql& j) {
            j.Button8->click();
            EXPECT_EQ(j.PageControl4->ActivePage(), j.TabSheet8);
            j.Memo5->setPlainText(QString::fromUtf8(c.bloco));
            j.Button14->click();
        });
        ASSERT_EQ(dialogos.messages().size(), 1) << c.caso;
        // Compared by its beginning only, since the database's own error text may follow the
        // statement.
        EXPECT_TRUE(dialogos.messages().first().startsWith(c.mensagemComeca))
            << c.caso << ": " << dialogos.messages().first().toStdString();
        EXPECT_EQ(Coluna0("SELECT CODIGO FROM NOTAS ORDER BY CODIGO"), c.naTabela) << c.caso;
        // Put back what the second case adds.
        if (c.naTabela.size() > 3) {
            Abre([&](TFrMontaSql& j) { j.EnviaComandoDb(QStringLiteral("DELETE FROM NOTAS WHERE CODIGO > 3")); });
        }
    }
    dialogos.clear();
    Abre([&](TFrMontaSql& j) {
        // A Firebird table can be filled only once its CREATE is committed. The row 7 found
        // afterwards shows that the block commits the CREATE before it reaches the INSERT.
        j.Memo5->setPlainText(QStringLiteral("CREATE TABLE NOVA (X INTEGER)\nINSERT INTO NOVA VALUES (7)"));
        j.Button14->click();
    });
    EXPECT_EQ(dialogos.messages(), QStringList{"operação concluida com sucesso"});
    EXPECT_EQ(Coluna0("SELECT X FROM NOVA"), QStringList{"7"});
}

// ------------------------------------------------------------ table view, union

TEST_F(Assistente, TheTableViewOpensAMixedCaseTableAndExportsItsCsv) {
    const QString arquivo = pasta.file(QStringLiteral("lojas.csv"));
    QString rotulo, proposto, pastaProposta;
    QStringList linhas;
    QWidget* pagina = nullptr;
    bool liberada = false;
    Abre([&](TFrMontaSql& j) {
        // The list shows the name without quotes, as the database stores it. The view has to add
        // them when it builds its command, as LOJAS does not exist.
        SelecionaTexto(j.CheckListBox1, QStringLiteral("Lojas"));
        emit j.CheckListBox1->itemDoubleClicked(j.CheckListBox1->currentItem());
        rotulo = j.Label4->text();
        pagina = j.PageControl4->ActivePage();
        linhas = Linhas(j.DBGrid1);
        dialogos.clear();
        dialogos.answerSaveFile(arquivo).answerNo();
        j.Button70->click();
        proposto = dialogos.shown().at(0).defaultName;
        pastaProposta = dialogos.shown().at(0).folder;
        // Leaving the view must both unbind the grid and close the pooled query, which the next
        // line checks.
        j.BitBtn30->click();
        liberada = j.DBGrid1->dataSource() == nullptr && !j.qr[0]->Active();
    });
    EXPECT_EQ(rotulo, "Lojas");
    EXPECT_EQ(pagina, w->TabSheet5);
    EXPECT_EQ(linhas, QStringList{"Centro"});
    EXPECT_EQ(proposto, "Exporta_Lojas.csv");
    EXPECT_EQ(pastaProposta, Rotinasgerais::PastaExportaExcel());
    // The CSV puts text values in quotes but not the header, unlike the text export of the result
    // page, which quotes nothing.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("Nome\r\n\"Centro\"\r\n"));
    EXPECT_EQ(dialogos.questions(), QStringList{"exportado para " + arquivo + ". Quer vê-lo?"});
    EXPECT_TRUE(liberada);
}

TEST_F(Assistente, TheUnionTextStacksTheTablesUnderOneColumnList) {
    QString texto;
    QWidget* pagina = nullptr;
    bool semTabelas = false;
    Abre([&](TFrMontaSql& j) {
        // Pressed with no table ticked: the page must not change and no text may appear.
        j.Button22->click();
        semTabelas = j.PageControl4->ActivePage() == j.TabSheet14 && j.Memo7->toPlainText().isEmpty();
        Marca(j.CheckListBox1, QStringLiteral("NOTAS"), true);
        Marca(j.CheckListBox1, QStringLiteral("ITENS"), true);
        j.Button22->click();
        pagina = j.PageControl4->ActivePage();
        texto = j.Memo7->toPlainText();
    });
    EXPECT_TRUE(semTabelas);
    EXPECT_EQ(pagina, w->TabSheet9);
    // The outer list takes the columns in the order in which they first turn up: CODIGO and DATA
    // from NOTAS, then CODNOTA and VALOR from ITENS, with the shared CODIGO once. UNION ALL
    // matches columns by position, so each SELECT names all four in that order and writes NULL for
    // those its table lacks. With NOTAS and ITENS ticked in the other order, this text would have
    // to be worked out anew.
    const QString esperado = QStringLiteral(
        "SELECT\n"
        "CODIGO,\n"
        "DATA,\n"
        "CODNOTA,\n"
        "VALOR\n"
        "\n"
        "FROM \n"
        "(\n"
        "\n"
        "/*------------ INICIO DA UNIÃO ----------------- */\n"
        "\n"
        "SELECT\n"
        "    CODIGO,\n"
        "    DATA,\n"
        "    NULL CODNOTA,\n"
        "    NULL VALOR\n"
        "FROM NOTAS\n"
        "\n"
        "UNION ALL\n"
        "\n"
        "SELECT\n"
        "    CODIGO,\n"
        "    NULL DATA,\n"
        "    CODNOTA,\n"
        "    VALOR\n"
        "FROM ITENS\n"
        "\n"
        ")\n"
        "/*------------ FIM DA UNIÃO ----------------- */");
    EXPECT_EQ(texto, esperado);
}

}  // namespace
