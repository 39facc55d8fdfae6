#include "FbFixture.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "fb/Table.h"

#include <QSignalSpy>

using fb::DataSetState;
using fb::Query;
using fb::Table;

namespace {

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class Tables : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb();
        const char* ddl[] = {
            "CREATE TABLE CLI (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60) NOT NULL, UF CHAR(2), "
            "VALOR NUMERIC(16,2), DATA DATE, CONTROLE INTEGER DEFAULT 7 NOT NULL)",
            "CREATE GENERATOR GEN_CLI",
            "CREATE PROCEDURE PROC_GEN_CLI RETURNS (ID INTEGER) AS BEGIN ID = GEN_ID(GEN_CLI, 1); END",
            "CREATE TABLE PED (CODIGO INTEGER NOT NULL PRIMARY KEY, NUMERO VARCHAR(10))",
            "CREATE TABLE ITEM (CODIGO INTEGER NOT NULL PRIMARY KEY, CODPED INTEGER, CODPROD INTEGER, QTD INTEGER)",
            "CREATE TABLE PROD (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))",
            "CREATE TABLE NOTA (CODIGO INTEGER NOT NULL PRIMARY KEY, CODPED INTEGER REFERENCES PED (CODIGO))",
        };
        for (const char* s : ddl) {
            db->ExecuteImmediate(QString::fromUtf8(s));
            db->DefaultTransaction().Commit();
        }
        const char* rows[] = {
            "INSERT INTO PED VALUES (1, 'P-1')", "INSERT INTO PED VALUES (2, 'P-2')", "INSERT INTO PED VALUES (3, 'P-3')",
            "INSERT INTO ITEM VALUES (10, 1, 100, 1)", "INSERT INTO ITEM VALUES (11, 1, 101, 2)",
            "INSERT INTO ITEM VALUES (20, 2, 100, 3)", "INSERT INTO PROD VALUES (100, 'Parafuso')",
            "INSERT INTO PROD VALUES (101, 'Porca sextavada de aço inox')", "INSERT INTO NOTA VALUES (1, 2)",
        };
        for (const char* s : rows) db->ExecuteImmediate(QString::fromUtf8(s));
        db->DefaultTransaction().Commit();
    }

    // The key procedure gives a new row its CODIGO before it is written.
    void ChaveAntesDeGravar(Table& t) {
        t.BeforePost = [this](Table& tb) {
            if (!tb.FieldByName("CODIGO").IsNull()) return;
            fb::StoredProc sp(*db);
            sp.setStoredProcName("PROC_GEN_CLI");
            sp.ExecProc();
            tb.FieldByName("CODIGO").setAsInteger(sp.FieldByName("ID").AsInteger());
        };
    }

    QStringList Linhas(const QString& sql) {
        Query q(*db);
        q.setSql(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i) cols << q.Fields(i).AsString();
            out << cols.join('|');
        }
        return out;
    }

    // What another connection sees: only committed rows.
    QStringList LinhasDeOutraConexao(const QString& sql) {
        fb::Database outra(params("t.fdb"));
        outra.Open();
        Query q(outra);
        q.setSql(sql);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i) cols << q.Fields(i).AsString();
            out << cols.join('|');
        }
        q.Close();
        outra.DefaultTransaction().Commit();
        outra.Close();
        return out;
    }
};
FB_BACKENDS(Tables);

TEST_P(Tables, InsertTakesItsKeyFromTheKeyProcedureAndWritesValuesAsParameters) {
    Table t(*db);
    t.setTableName("cli");  // the catalogue's spelling is used
    ChaveAntesDeGravar(t);
    t.Open();
    EXPECT_EQ(t.State(), DataSetState::Browse);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.KeyFields(), QStringList{"CODIGO"});
    EXPECT_EQ(t.RequiredFields(), QStringList({"CODIGO", "NOME"}));

    t.Insert();
    EXPECT_EQ(t.State(), DataSetState::Insert);
    EXPECT_EQ(t.RecordCount(), 1);
    t.FieldByName("NOME").setAsString(Texto("D'Ávila & Filhos – Ação €"));
    t.FieldByName("UF").setAsString("PE");
    t.FieldByName("VALOR").setAsString("12,5");
    t.FieldByName("DATA").setAsString("31/12/2024");
    t.Post();
    EXPECT_EQ(t.State(), DataSetState::Browse);
    // The row shows what the database holds, the column's default included.
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("CONTROLE").AsInteger(), 7);
    EXPECT_EQ(t.FieldByName("VALOR").AsString(), "12,5");

    t.Insert();
    t.FieldByName("NOME").setAsString("Segundo");
    t.Post();
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 2);
    EXPECT_EQ(t.RecordCount(), 2);

    // Committed at once: another connection reads both rows.
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO, NOME, UF, VALOR, DATA, CONTROLE FROM CLI ORDER BY CODIGO"),
              QStringList({Texto("1|D'Ávila & Filhos – Ação €|PE|12,5|31/12/2024|7"), "2|Segundo||||7"}));

    // A row posted with its CODIGO keeps it and leaves the generator alone.
    t.Insert();
    t.FieldByName("CODIGO").setAsInteger(50);
    t.FieldByName("NOME").setAsString("Com chave");
    t.Post();
    EXPECT_EQ(Linhas("SELECT GEN_ID(GEN_CLI, 0) FROM RDB$DATABASE"), QStringList{"2"});
}

TEST_P(Tables, EditWritesOnlyTheRowByItsKeyAndCancelGivesValuesBack) {
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME, UF) VALUES (1, 'Ana', 'PE')");
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME, UF) VALUES (2, 'Bruno', 'PB')");
    db->DefaultTransaction().Commit();
    Table t(*db);
    t.setTableName("CLI");
    t.Open();
    ASSERT_EQ(t.RecordCount(), 2);
    ASSERT_TRUE(t.Locate("CODIGO", 2));

    // Editing needs the edit state.
    EXPECT_THROW(t.FieldByName("NOME").setAsString("x"), fb::Error);

    t.Edit();
    t.FieldByName("NOME").setAsString(Texto("O'Neil Ñandú"));
    EXPECT_EQ(t.FieldByName("NOME").AsString(), Texto("O'Neil Ñandú"));
    t.Cancel();
    EXPECT_EQ(t.State(), DataSetState::Browse);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Bruno");

    t.Edit();
    t.FieldByName("NOME").setAsString(Texto("O'Neil Ñandú"));
    t.FieldByName("VALOR").setAsDecimal(fb::Decimal{-123456, -2});
    t.Post();
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO, NOME, UF, VALOR FROM CLI ORDER BY CODIGO"),
              QStringList({"1|Ana|PE|", Texto("2|O'Neil Ñandú|PB|-1234,56")}));

    // A text that does not fit the column's type is refused where it is set.
    t.Edit();
    EXPECT_THROW(t.FieldByName("DATA").setAsString("31/02/2024"), fb::Error);
    EXPECT_THROW(t.FieldByName("VALOR").setAsString("1,2,3"), fb::Error);
    t.Cancel();

    // A new row given up leaves nothing behind and the position where it was.
    ASSERT_TRUE(t.Locate("CODIGO", 1));
    t.Insert();
    t.FieldByName("CODIGO").setAsInteger(9);
    EXPECT_EQ(t.RecordCount(), 3);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 1);

    // A row deleted by someone else is reported, not written as if it were there.
    t.Edit();
    t.FieldByName("UF").setAsString("AL");
    fb::Database outra(params("t.fdb"));
    outra.Open();
    outra.ExecuteImmediate("DELETE FROM CLI WHERE CODIGO = 1");
    outra.DefaultTransaction().Commit();
    outra.Close();
    EXPECT_THROW(t.Post(), fb::Error);
    EXPECT_EQ(t.State(), DataSetState::Edit);

    // Closed as a plain query (a grid giving its dataset back), the table
    // leaves editing with it.
    static_cast<Query&>(t).Close();
    EXPECT_EQ(t.State(), DataSetState::Inactive);
    EXPECT_THROW(t.Edit(), fb::Error);
}

TEST_P(Tables, RequiredColumnsAndBeforePostFailuresStopThePostAndKeepTheRowInEditing) {
    Table t(*db);
    t.setTableName("CLI");
    ChaveAntesDeGravar(t);
    t.Open();
    t.Insert();
    t.FieldByName("UF").setAsString("RN");
    try {
        t.Post();
        FAIL() << "a row without NOME was written";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains("NOME")) << e.message().toStdString();
    }
    EXPECT_EQ(t.State(), DataSetState::Insert);
    // The key given before the refusal stays; the next post draws no other.
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_EQ(t.FieldByName("UF").AsString(), "RN");
    EXPECT_TRUE(Linhas("SELECT * FROM CLI").isEmpty());

    // An empty text counts as no value.
    t.FieldByName("NOME").setAsString("");
    EXPECT_THROW(t.Post(), fb::Error);

    t.FieldByName("NOME").setAsString("Carla");
    t.Post();
    EXPECT_EQ(Linhas("SELECT CODIGO, NOME, UF FROM CLI"), QStringList{"1|Carla|RN"});
    EXPECT_EQ(Linhas("SELECT GEN_ID(GEN_CLI, 0) FROM RDB$DATABASE"), QStringList{"1"});

    // A BeforePost that refuses keeps the edit as it was.
    t.BeforePost = [](Table&) { throw fb::Error("recusado"); };
    t.Edit();
    t.FieldByName("NOME").setAsString("Outra");
    EXPECT_THROW(t.Post(), fb::Error);
    EXPECT_EQ(t.State(), DataSetState::Edit);
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Outra");
    EXPECT_EQ(Linhas("SELECT NOME FROM CLI"), QStringList{"Carla"});
}

TEST_P(Tables, DeleteRemovesTheRowByKeyAndItsBeforeDeleteWorkGoesOrStaysWithIt) {
    Table ped(*db);
    ped.setTableName("PED");
    ped.Open();
    // Deleting order 1 takes its items first, in the same transaction.
    int chamadas = 0;
    ped.BeforeDelete = [&](Table& t) {
        ++chamadas;
        Query cmd(*db);
        cmd.setSql("DELETE FROM ITEM WHERE CODPED = :COD");
        cmd.ParamByName("COD").setAsInteger(t.FieldByName("CODIGO").AsInteger());
        cmd.ExecSQL();
    };
    ASSERT_TRUE(ped.Locate("CODIGO", 1));
    const Query::Bookmark apagado = ped.GetBookmark();
    ped.Delete();
    EXPECT_EQ(chamadas, 1);
    EXPECT_FALSE(ped.BookmarkValid(apagado));
    EXPECT_EQ(ped.RecordCount(), 2);
    EXPECT_EQ(ped.FieldByName("CODIGO").AsInteger(), 2);  // the next row becomes current
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO FROM PED ORDER BY 1"), QStringList({"2", "3"}));
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO FROM ITEM ORDER BY 1"), QStringList({"20"}));

    // Order 2 is referenced by a note: its deletion fails and its items stay.
    ASSERT_TRUE(ped.Locate("CODIGO", 2));
    EXPECT_THROW(ped.Delete(), fb::Error);
    EXPECT_EQ(ped.RecordCount(), 2);
    EXPECT_EQ(Linhas("SELECT CODIGO FROM ITEM ORDER BY 1"), QStringList({"20"}));
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO FROM PED ORDER BY 1"), QStringList({"2", "3"}));

    // Delete while inserting only gives the new row up.
    ped.Insert();
    ped.FieldByName("CODIGO").setAsInteger(7);
    ped.Delete();
    EXPECT_EQ(ped.State(), DataSetState::Browse);
    EXPECT_EQ(ped.RecordCount(), 2);
}

TEST_P(Tables, DetailFollowsItsMasterAndNewDetailRowsTakeTheMasterKey) {
    Table ped(*db), item(*db);
    ped.setTableName("PED");
    item.setTableName("ITEM");
    item.setMasterSource(&ped);
    item.setMasterFields("CODIGO");
    item.setDetailFields("CODPED");
    ped.Open();
    item.Open();
    auto codigos = [&] {
        QStringList out;
        for (int r = 0; r < item.RecordCount(); ++r) out << item.FieldAt(r, item.FieldIndex("CODIGO")).AsString();
        return out;
    };
    EXPECT_EQ(codigos(), QStringList({"10", "11"}));
    ped.Next();
    EXPECT_EQ(codigos(), QStringList({"20"}));
    ped.Next();
    EXPECT_TRUE(codigos().isEmpty());
    ped.First();
    EXPECT_EQ(codigos(), QStringList({"10", "11"}));

    item.OnNewRecord = [](Table& t) { t.FieldByName("QTD").setAsInteger(1); };
    item.Insert();
    EXPECT_EQ(item.FieldByName("CODPED").AsInteger(), 1);
    EXPECT_EQ(item.FieldByName("QTD").AsInteger(), 1);
    item.FieldByName("CODIGO").setAsInteger(12);
    // The master moves while the detail edits: the row is kept and posted to
    // its own master; then the detail follows.
    ped.Next();
    EXPECT_EQ(item.State(), DataSetState::Insert);
    item.Post();
    EXPECT_EQ(codigos(), QStringList({"20"}));
    EXPECT_EQ(Linhas("SELECT CODIGO, CODPED FROM ITEM WHERE CODIGO = 12"), QStringList{"12|1"});

    // A master row being inserted has no detail rows; once posted, the detail
    // follows its key.
    ped.Insert();
    EXPECT_TRUE(codigos().isEmpty());
    ped.FieldByName("CODIGO").setAsInteger(4);
    ped.Post();
    item.Insert();
    EXPECT_EQ(item.FieldByName("CODPED").AsInteger(), 4);
    item.FieldByName("CODIGO").setAsInteger(40);
    item.Post();
    ped.First();
    EXPECT_EQ(codigos(), QStringList({"10", "11", "12"}));
    ASSERT_TRUE(ped.Locate("CODIGO", 4));
    EXPECT_EQ(codigos(), QStringList({"40"}));

    // A closed master leaves the detail with nothing.
    ped.Close();
    EXPECT_TRUE(item.Active());
    EXPECT_TRUE(codigos().isEmpty());
}

TEST_P(Tables, LookupFieldsShowTheOtherDatasetsColumnAndFollowTheKey) {
    Query prod(*db);
    prod.setSql("SELECT * FROM PROD ORDER BY CODIGO");
    Table item(*db);
    item.setTableName("ITEM");
    item.AddLookupField("NomeProd", 10, &prod, "CODPROD", "CODIGO", "NOME");
    prod.Open();
    item.Open();
    ASSERT_TRUE(item.IsLookupField("nomeprod"));
    ASSERT_TRUE(item.Locate("CODIGO", 11));
    // Cut to its display size.
    EXPECT_EQ(item.FieldByName("NomeProd").AsString(), "Porca sext");
    ASSERT_TRUE(item.Locate("CODIGO", 10));
    EXPECT_EQ(item.FieldByName("NomeProd").AsString(), "Parafuso");

    item.Edit();
    item.FieldByName("CODPROD").setAsInteger(101);
    EXPECT_EQ(item.FieldByName("NomeProd").AsString(), "Porca sext");
    item.FieldByName("CODPROD").setAsInteger(999);
    EXPECT_TRUE(item.FieldByName("NomeProd").IsNull());
    EXPECT_THROW(item.FieldByName("NomeProd").setAsString("x"), fb::Error);
    item.FieldByName("CODPROD").setAsInteger(101);
    item.Post();
    EXPECT_EQ(item.FieldByName("NomeProd").AsString(), "Porca sext");
    EXPECT_EQ(Linhas("SELECT CODPROD FROM ITEM WHERE CODIGO = 10"), QStringList{"101"});

    // A grid shows the lookup column like any other, and it follows a change
    // of the looked-up rows.
    const int col = item.FieldIndex("NomeProd");
    ASSERT_GE(col, 0);
    db->ExecuteImmediate("UPDATE PROD SET NOME = 'Porca' WHERE CODIGO = 101");
    QSignalSpy mudou(&item, &Query::rowsChanged);
    prod.Open();
    EXPECT_GE(mudou.count(), 1);
    EXPECT_EQ(item.FieldByName("NomeProd").AsString(), "Porca");
    prod.Close();
    EXPECT_TRUE(item.FieldByName("NomeProd").IsNull());

    // Reopened, the table has its lookup column once.
    item.Open();
    EXPECT_EQ(item.FieldNames().filter("NomeProd").size(), 1);
}

TEST_P(Tables, NamesOutsideTheCatalogueAreRefusedBeforeAnySql) {
    struct Caso {
        const char* tabela;
        const char* ordem;
    };
    for (const Caso& c : {Caso{"NAO_EXISTE", ""}, Caso{"CLI; DROP TABLE PED", ""}, Caso{"CLI", "NOME; DROP"},
                          Caso{"CLI", "1 DESC"}}) {
        Table t(*db);
        t.setTableName(c.tabela);
        t.setIndexFieldNames(c.ordem);
        EXPECT_THROW(t.Open(), fb::Error) << c.tabela << " / " << c.ordem;
        EXPECT_FALSE(t.Active());
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PED"), QStringList{"3"});

    Table t(*db);
    t.setTableName("PED");
    t.setIndexFieldNames("NUMERO");
    t.Open();
    EXPECT_TRUE(t.sqlText().endsWith("ORDER BY NUMERO"));
    // No edit without an open table.
    Table fechada(*db);
    fechada.setTableName("PED");
    EXPECT_THROW(fechada.Insert(), fb::Error);
}

TEST_P(Tables, AnEditedKeyColumnWritesTheRowFoundByItsOriginalKey) {
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME, UF) VALUES (1, 'Ana', 'PE')");
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME, UF) VALUES (2, 'Bruno', 'PB')");
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME, UF) VALUES (3, 'Carla', 'RN')");
    db->DefaultTransaction().Commit();
    Table t(*db);
    t.setTableName("CLI");
    t.Open();
    ASSERT_TRUE(t.Locate("CODIGO", 2));
    t.Edit();
    t.FieldByName("CODIGO").setAsInteger(20);
    t.FieldByName("NOME").setAsString("Bruno Alves");
    t.Post();
    // Row 2 became row 20; rows 1 and 3 (the neighbours a wrong key would
    // hit) are as they were.
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO, NOME, UF FROM CLI ORDER BY CODIGO"),
              QStringList({"1|Ana|PE", "3|Carla|RN", "20|Bruno Alves|PB"}));
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 20);

    // A second edit of the same row goes by its new key.
    t.Edit();
    t.FieldByName("UF").setAsString("AL");
    t.Post();
    EXPECT_EQ(Linhas("SELECT CODIGO, UF FROM CLI WHERE CODIGO IN (2, 20)"), QStringList({"20|AL"}));

    // A key changed into one another row holds is refused and writes nothing.
    ASSERT_TRUE(t.Locate("CODIGO", 1));
    t.Edit();
    t.FieldByName("CODIGO").setAsInteger(3);
    EXPECT_THROW(t.Post(), fb::Error);
    t.Cancel();
    EXPECT_EQ(LinhasDeOutraConexao("SELECT CODIGO, NOME FROM CLI ORDER BY CODIGO"),
              QStringList({"1|Ana", "3|Carla", "20|Bruno Alves"}));
}
