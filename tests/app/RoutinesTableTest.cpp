#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "common/TeclaEnterGrade.h"
#include "fb/Table.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(SaveTable, PostsPendingWorkAndClosesUnlessAskedToKeepItOpen) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("t.fdb");
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE T (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
    db.DefaultTransaction().CommitRetaining();

    fb::Table t(db);
    t.setTableName("T");
    Rotinasgerais::GravaTabela(t, false);  // closed: nothing to do
    EXPECT_FALSE(t.Active());

    t.Open();
    t.Insert();
    t.FieldByName("CODIGO").setAsInteger(1);
    t.FieldByName("NOME").setAsString("inserido");
    Rotinasgerais::GravaTabela(t, true);
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.State(), fb::DataSetState::Browse);

    t.Edit();
    t.FieldByName("NOME").setAsString("alterado");
    Rotinasgerais::GravaTabela(t, false);
    EXPECT_FALSE(t.Active());

    fb::Query q(db);
    q.setSql("SELECT NOME FROM T WHERE CODIGO = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "alterado");
}

// Enter through a grid over an editable table: column by column, then the
// question before the row is written, then the next row, and a new row
// after the last.
TEST(EnterInGrid, MovesAlongTheRowThenAsksWritesAndGoesOnToTheNextOrANewRow) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("t.fdb");
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE T (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), OBS VARCHAR(20))");
    db.DefaultTransaction().CommitRetaining();
    db.ExecuteImmediate("INSERT INTO T VALUES (1, 'A', NULL)");
    db.ExecuteImmediate("INSERT INTO T VALUES (2, 'B', NULL)");
    db.DefaultTransaction().CommitRetaining();
    fb::Table t(db);
    t.setTableName("T");
    t.Open();
    ui::DataSource ds(&t);
    ui::DBGrid grade;
    grade.setDataSource(&ds);
    grade.setColumnHidden(1, true);  // NOME is not shown: Enter skips it
    grade.show();
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);

    grade.setCurrentIndex(grade.model()->index(0, 0));
    Rotinasgerais::TeclaEnterGrade(&grade, QChar('a'));  // not Enter
    EXPECT_EQ(grade.currentIndex().column(), 0);
    Rotinasgerais::TeclaEnterGrade(&grade, QChar(13));
    EXPECT_EQ(grade.currentIndex().column(), 2);
    EXPECT_TRUE(dialogos.questions().isEmpty());

    // From the last column of a row being edited: asked, written on Yes.
    t.Edit();
    t.FieldByName("OBS").setAsString("um");
    grade.setCurrentIndex(grade.model()->index(0, 2));
    dialogos.answerYes();
    Rotinasgerais::TeclaEnterGrade(&grade, QChar(13));
    EXPECT_EQ(dialogos.questions(), QStringList{"Grava Este Registro?"});
    EXPECT_EQ(t.State(), fb::DataSetState::Browse);
    EXPECT_EQ(grade.currentIndex().row(), 1);
    EXPECT_EQ(grade.currentIndex().column(), 0);
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 2);

    // From the last row: a new row is appended and made current.
    grade.setCurrentIndex(grade.model()->index(1, 2));
    Rotinasgerais::TeclaEnterGrade(&grade, QChar(13));
    EXPECT_EQ(t.State(), fb::DataSetState::Insert);
    EXPECT_EQ(grade.currentIndex().row(), 2);
    t.Cancel();

    fb::Query q(db);
    q.setSql("SELECT OBS FROM T WHERE CODIGO = 1");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "um");
}
