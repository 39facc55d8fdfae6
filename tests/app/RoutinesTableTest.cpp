#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "fb/Table.h"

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
