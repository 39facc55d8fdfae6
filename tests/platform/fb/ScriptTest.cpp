/*
 * Runs one SQL script through Script and checks it from three sides. Split is tested on the text
 * alone; Execute then runs the same text against a fresh database, where the trigger and
 * procedures it created must work; last, a script with a failing statement shows where execution
 * stops. The first two tests share kScript, so a statement added there changes the counts both
 * expect.
 */
#include "FbFixture.h"
#include "fb/Catalog.h"
#include "fb/Query.h"
#include "fb/Script.h"
#include "fb/StoredProc.h"

using fb::Query;
using fb::Script;

namespace {
const char* kScript = R"SQL(
/* cadastro; com ponto e vírgula no comentário */
CREATE TABLE NOTA (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCR VARCHAR(60), VALOR NUMERIC(16,2));
CREATE GENERATOR GEN_NOTA;
-- o gatilho preenche a chave
SET TERM ^ ;
CREATE TRIGGER TR_NOTA FOR NOTA BEFORE INSERT AS
BEGIN
  IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(GEN_NOTA, 1);
END^
CREATE PROCEDURE TOTAL_NOTAS (MINIMO NUMERIC(16,2))
RETURNS (QTD INTEGER, TOTAL NUMERIC(16,2)) AS
DECLARE VARIABLE V NUMERIC(16,2);
BEGIN
  QTD = 0; TOTAL = 0;
  FOR SELECT VALOR FROM NOTA WHERE VALOR >= :MINIMO INTO :V DO
  BEGIN
    QTD = QTD + 1; TOTAL = TOTAL + V;
  END
END^
CREATE PROCEDURE LISTA_NOTAS RETURNS (DESCR VARCHAR(60)) AS
BEGIN
  FOR SELECT DESCR FROM NOTA ORDER BY CODIGO INTO :DESCR DO SUSPEND;
END^
SET TERM ; ^
INSERT INTO NOTA (DESCR, VALOR) VALUES ('primeira; com ponto e vírgula', 10.10);
INSERT INTO NOTA (DESCR, VALOR) VALUES ('it''s a segunda', 0.05);
COMMIT;
)SQL";
}

class Scripts : public FbBackendTest {};
FB_BACKENDS(Scripts);

TEST_P(Scripts, SplitsOnTheTerminatorItIsGiven) {
    QStringList s = Script::Split(QString::fromUtf8(kScript));
    // Five CREATEs, two INSERTs and the COMMIT; the SET TERM lines and comments yield no piece of
    // their own.
    ASSERT_EQ(s.size(), 8);
    EXPECT_EQ(s[1], "CREATE GENERATOR GEN_NOTA");
    EXPECT_TRUE(s[2].startsWith("CREATE TRIGGER TR_NOTA"));
    // The body's inner semicolons must not cut it, and the ^ that ends it is dropped.
    EXPECT_TRUE(s[2].endsWith("END"));
    EXPECT_TRUE(s[5].contains(QString::fromUtf8("'primeira; com ponto e vírgula'")));
    EXPECT_EQ(s[7], "COMMIT");
}

TEST_P(Scripts, CreatesAProcedureAndATriggerThatWork) {
    freshDb();
    // The five CREATEs and two INSERTs; COMMIT is not in this count.
    EXPECT_EQ(Script::Execute(*db, QString::fromUtf8(kScript)), 7);
    EXPECT_TRUE(fb::catalog::TriggerExists(*db, "TR_NOTA"));
    // Lower case on purpose: the lookup must find the name whatever its case.
    EXPECT_TRUE(fb::catalog::ProcedureExists(*db, "total_notas"));

    Query q(*db);
    q.setSql("SELECT CODIGO, DESCR FROM NOTA ORDER BY CODIGO");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);  // filled by the trigger
    EXPECT_EQ(q.Fields(1).AsString(), QString::fromUtf8("primeira; com ponto e vírgula"));

    fb::StoredProc sp(*db);
    sp.setStoredProcName("TOTAL_NOTAS");
    EXPECT_EQ(sp.InputNames(), QStringList{"MINIMO"});
    // 1 with exponent -2 is 0.01, so both rows pass the minimum: 10.10 + 0.05 = 10.15, shown with
    // a decimal comma.
    sp.ParamByName("MINIMO").setAsDecimal(1, -2);
    sp.ExecProc();
    EXPECT_EQ(sp.FieldByName("QTD").AsInteger(), 2);
    EXPECT_EQ(sp.FieldByName("TOTAL").AsString(), "10,15");

    Query sel(*db);
    sel.setSql("SELECT DESCR FROM LISTA_NOTAS");
    sel.Open();
    EXPECT_EQ(sel.RecordCount(), 2);
    sel.Last();
    EXPECT_EQ(sel.Fields(0).AsString(), "it's a segunda");
}

TEST_P(Scripts, StopsAtTheFirstFailureNamingTheStatement) {
    freshDb();
    const QString bad = "CREATE TABLE A1 (X INTEGER);\nCREATE TABLE A1 (Y INTEGER);\nCREATE TABLE A2 (Z INTEGER);";
    try {
        Script::Execute(*db, bad);
        FAIL() << "duplicate table accepted";
    } catch (const fb::Error& e) {
        // The error carries the failing statement alone, without its terminator.
        EXPECT_EQ(e.sql(), "CREATE TABLE A1 (Y INTEGER)");
    }
    // What ran before the failure stays; A2 is never reached.
    EXPECT_TRUE(fb::catalog::TableExists(*db, "A1"));
    EXPECT_FALSE(fb::catalog::TableExists(*db, "A2"));
}
