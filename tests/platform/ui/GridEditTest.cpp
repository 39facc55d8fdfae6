// Typing into a grid over an editable table: the cell's text goes to the
// row's field, leaving the row writes it, a refused value is said and
// nothing changes, and read-only, look-up and plain-query cells stay shut.

#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Table.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

namespace {

// Each test gets a fresh database file with two tables, and an editable grid shown over PROD.
// Tests type by calling the grid's model, so no cell editor opens, and then compare three things:
// the data set's state, the rows read back by SQL and the messages the scripted dialogs collected.
// Members are destroyed in reverse order, so the grid goes before its source, the tables before
// the database and the database before its folder. The dialogs scope comes last because it refers
// to the dialogs object above it.
class GridEdit : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("t.fdb");
        db.setParams(p);
        db.Create();
        db.ExecuteImmediate("CREATE TABLE PROD (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRICAO VARCHAR(40), "
                            "VALOR NUMERIC(16,2), GRUPO INTEGER)");
        db.ExecuteImmediate("CREATE TABLE GRUPO (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        // Firebird takes rows for a new table only after its CREATE TABLE is committed, so the
        // inserts wait for this.
        db.DefaultTransaction().CommitRetaining();
        db.ExecuteImmediate("INSERT INTO PROD VALUES (1, 'UM', 1.50, 1)");
        db.ExecuteImmediate("INSERT INTO PROD VALUES (2, 'DOIS', 2.00, 1)");
        db.ExecuteImmediate("INSERT INTO GRUPO VALUES (1, 'BEBIDAS')");
        db.DefaultTransaction().CommitRetaining();
        grupos = std::make_unique<fb::Table>(db);
        grupos->setTableName("GRUPO");
        grupos->Open();
        tabela = std::make_unique<fb::Table>(db);
        tabela->setTableName("PROD");
        // The look-up goes from PROD.GRUPO to GRUPO.CODIGO and shows NOME: both products hold 1,
        // which matches BEBIDAS.
        tabela->AddLookupField("NomeGrupo", 20, grupos.get(), "GRUPO", "CODIGO", "NOME");
        tabela->Open();
        fonte.setDataSet(tabela.get());
        grade.setDataSource(&fonte);
        grade.setEditable(true);
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    }
    // Compares field names without regard to case; -1 when no column shows the field.
    int Coluna(const QString& campo) {
        for (int i = 0; i < grade.ColumnCount(); ++i)
            if (grade.Column(i).FieldName().compare(campo, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // Uses setData's default edit role and returns the model's answer, false for a refused value.
    bool Digita(int linha, const QString& campo, const QString& texto) {
        return grade.model()->setData(grade.model()->index(linha, Coluna(campo)), texto);
    }
    // Reads through a query of its own, so a value still pending in tabela does not appear. Text
    // has a decimal comma and no trailing zeros: 1.50 gives "1|UM|1,5".
    QStringList Gravado() {
        fb::Query q(db);
        q.setSql("SELECT CODIGO, DESCRICAO, VALOR FROM PROD ORDER BY CODIGO");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + "|" + q.Fields(1).AsString() + "|" + q.Fields(2).AsString();
        return r;
    }
    testsupport::TempFolder tmp;
    fb::Database db;
    std::unique_ptr<fb::Table> grupos, tabela;
    ui::DataSource fonte;
    ui::DBGrid grade;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
};

TEST_F(GridEdit, TypedCellsEditTheRowAndLeavingTheRowWritesIt) {
    ASSERT_TRUE(Digita(0, "DESCRICAO", "PRIMEIRO"));
    ASSERT_TRUE(Digita(0, "VALOR", "3,25"));
    EXPECT_EQ(tabela->State(), fb::DataSetState::Edit);
    EXPECT_EQ(Gravado().first(), "1|UM|1,5") << "nothing written while the row is typed";
    // Moving to the next row writes the first.
    grade.setCurrentIndex(grade.model()->index(1, Coluna("DESCRICAO")));
    // No Post was called here: the move alone ended the edit.
    EXPECT_EQ(tabela->State(), fb::DataSetState::Browse);
    EXPECT_EQ(Gravado(), (QStringList{"1|PRIMEIRO|3,25", "2|DOIS|2"}));
    // Typing into another row than the one being edited writes that one first.
    ASSERT_TRUE(Digita(1, "VALOR", "9"));
    ASSERT_TRUE(Digita(0, "VALOR", "8"));
    // Typing 8 in row 0 already posted the 9 in row 1, but nothing leaves row 0 afterwards, so its
    // edit needs this Post.
    tabela->Post();
    EXPECT_EQ(Gravado(), (QStringList{"1|PRIMEIRO|8", "2|DOIS|9"}));
}

TEST_F(GridEdit, ARefusedValueIsSaidAndTheCellKeepsWhatItHad) {
    EXPECT_FALSE(Digita(0, "VALOR", "abc"));
    ASSERT_EQ(dialogos.messages().size(), 1);
    EXPECT_TRUE(dialogos.messages().first().contains("VALOR")) << dialogos.messages().first().toStdString();
    EXPECT_EQ(grade.model()->data(grade.model()->index(0, Coluna("VALOR"))).toString(), "1,5");
}

TEST_F(GridEdit, ReadOnlyLookupAndQueryCellsCannotBeTyped) {
    const auto editavel = [this](int coluna) {
        return bool(grade.model()->flags(grade.model()->index(0, coluna)) & Qt::ItemIsEditable);
    };
    // Shows the grid does accept typing, so the refusals below come from the column or the data
    // set.
    EXPECT_TRUE(editavel(Coluna("DESCRICAO")));
    EXPECT_FALSE(editavel(Coluna("NomeGrupo")));
    grade.Column(Coluna("CODIGO")).setReadOnly(true);
    EXPECT_FALSE(editavel(Coluna("CODIGO")));
    // setData does not go through the flags, so the model must refuse by itself, without starting
    // an edit.
    EXPECT_FALSE(Digita(0, "CODIGO", "77"));
    EXPECT_EQ(tabela->State(), fb::DataSetState::Browse);

    fb::Query consulta(db);
    consulta.setSql("SELECT CODIGO, DESCRICAO FROM PROD");
    consulta.Open();
    ui::DataSource outra(&consulta);
    grade.setDataSource(&outra);
    // Column 1 is DESCRICAO again, typable over the table; the grid is still set editable, so the
    // query behind it is what shuts the cell.
    EXPECT_FALSE(editavel(1));
}

}  // namespace
