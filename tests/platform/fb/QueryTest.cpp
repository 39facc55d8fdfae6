/*
 * Runs queries against a small client table, checking movement, searches, filters, parameters,
 * transactions, errors and statement kinds. Each test starts from a new database with the same
 * five committed rows, on either backend. The expected counts and positions follow from those
 * rows, so a change to them reaches nearly every test.
 */
#include "FbFixture.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"

using fb::Query;

class Queries : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        // After a skip or a failure in the base there is no usable backend, and freshDb below
        // would try to connect all the same.
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE CLI (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), UF CHAR(2), VALOR NUMERIC(16,2))");
        // Firebird lets statements use a new table once its creation is committed, so this comes
        // before the inserts.
        db->DefaultTransaction().CommitRetaining();
        // Three rows are in PE, one of them with a NULL VALOR; the lower-case and accented names
        // serve the searches and the text checks.
        const char* rows[] = {"1, 'Ana', 'PE', 10.5", "2, 'bruno', 'PB', 20", "3, 'Bruna', 'PE', NULL",
                              "4, 'Carla', 'RN', 7.25", "5, 'Álvaro', 'PE', 1"};
        for (const char* r : rows) db->ExecuteImmediate(QString("INSERT INTO CLI VALUES (%1)").arg(r));
        db->DefaultTransaction().CommitRetaining();
    }
    // The order by CODIGO puts code n at record n, which the position checks rely on.
    std::unique_ptr<Query> all() {
        auto q = std::make_unique<Query>(*db);
        q->SQL() << "SELECT CODIGO, NOME, UF, VALOR" << "FROM CLI" << "ORDER BY CODIGO";
        q->Open();
        return q;
    }
};
FB_BACKENDS(Queries);

TEST_P(Queries, MovesBothWaysOverBufferedRows) {
    auto q = all();
    EXPECT_EQ(q->RecordCount(), 5);
    EXPECT_TRUE(q->Bof());
    QStringList seen;
    for (; !q->Eof(); q->Next()) seen << q->FieldByName("NOME").AsString();
    EXPECT_EQ(seen, QStringList({"Ana", "bruno", "Bruna", "Carla", QString::fromUtf8("Álvaro")}));
    EXPECT_EQ(q->RecNo(), 5);  // Next past the end stays on the last row
    // The loop ended on row 5 with Eof set; one step back gives row 4 and clears Eof.
    q->Prior();
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(q->Eof());
    q->First();
    // Prior on the first row does not move the query, but it sets Bof.
    q->Prior();
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 1);
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 5);

    Query empty(*db);
    empty.setSql("SELECT * FROM CLI WHERE CODIGO < 0");
    empty.Open();
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.IsEmpty());
    // With no row, a known column reads as empty text, while an unknown name still throws.
    EXPECT_EQ(empty.FieldByName("NOME").AsString(), "");
    EXPECT_THROW(empty.FieldByName("NAO_EXISTE"), fb::Error);
}

TEST_P(Queries, LocatesMarksAndFiltersRows) {
    auto q = all();
    EXPECT_TRUE(q->Locate("NOME", QVariant("BRUNO"), fb::loCaseInsensitive));
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 2);
    // Both columns must match: row 2, bruno, is in PB, so Bruna in row 3 is the one found.
    EXPECT_TRUE(q->Locate("UF;NOME", QVariantList{"PE", "Br"}, fb::loPartialKey));
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 3);
    EXPECT_TRUE(q->Locate("VALOR", QVariant(7.25)));
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_FALSE(q->Locate("NOME", QVariant("Zé")));
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 4);  // position kept

    const auto mark = q->GetBookmark();
    q->First();
    // The filter gets a row index, and column 2 is UF, counted from zero in the SELECT list.
    q->setFilter([](const Query& qq, int r) { return qq.valueAt(r, 2).toString() == "PE"; });
    q->setFiltered(true);
    EXPECT_EQ(q->RecordCount(), 3);
    QList<int> codes;
    for (q->First(); !q->Eof(); q->Next()) codes << q->FieldByName("CODIGO").AsInteger();
    EXPECT_EQ(codes, QList<int>({1, 3, 5}));
    EXPECT_THROW(q->GotoBookmark(mark), fb::Error);  // row 4 is filtered out
    q->setFiltered(false);
    q->GotoBookmark(mark);
    EXPECT_EQ(q->FieldByName("CODIGO").AsInteger(), 4);
}

TEST_P(Queries, NamedParametersAreBoundByNameAndNotInsideStrings) {
    Query q(*db);
    // The repeated :UF is one parameter, and neither the quoted ':UF' nor the name after the
    // dashes counts. The comment ends with its line, so the :UF below it is still bound.
    q.SQL() << "SELECT COUNT(*) FROM CLI"
            << "WHERE (UF = :UF OR NOME = ':UF') AND CODIGO >= :MIN -- :COMENTARIO"
            << "  AND (:UF <> 'XX')";
    EXPECT_EQ(q.ParamCount(), 2);
    q.ParamByName("uf").setAsString("PE");
    q.ParamByName("MIN").setAsInteger(2);
    q.Open();
    // Rows 3 and 5 are in PE with a code of at least 2; row 1 falls below MIN.
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    q.ParamByName("UF").setAsString("RN");
    // Opening again without a Close runs the statement with the new UF and the MIN kept from
    // before, leaving row 4.
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    EXPECT_THROW(q.ParamByName("NAO_HA"), fb::Error);
}

TEST_P(Queries, CommitRetainingKeepsWorkingAndRollbackUndoesOnlyLaterWork) {
    auto& tr = db->DefaultTransaction();
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME) VALUES (10, 'depois do commit')");
    tr.CommitRetaining();
    EXPECT_TRUE(tr.InTransaction());
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO, NOME) VALUES (11, 'desfeita')");
    // Row 10 was made permanent by CommitRetaining, so the rollback takes back row 11 alone and,
    // unlike CommitRetaining, ends the transaction.
    tr.Rollback();
    EXPECT_FALSE(tr.InTransaction());

    Query q(*db);
    q.setSql("SELECT CODIGO FROM CLI WHERE CODIGO >= 10 ORDER BY CODIGO");
    q.Open();  // starts a new transaction by itself
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(0).AsInteger(), 10);

    // A second connection sees only committed work.
    fb::Database other(params("t.fdb"));
    other.Open();
    db->ExecuteImmediate("INSERT INTO CLI (CODIGO) VALUES (12)");
    Query o(other);
    o.setSql("SELECT COUNT(*) FROM CLI WHERE CODIGO = 12");
    o.Open();
    EXPECT_EQ(o.Fields(0).AsInteger(), 0);
    tr.CommitRetaining();
    // Ends the transaction of the first count, so that the next Open reads in one begun after row
    // 12 was committed.
    other.DefaultTransaction().Commit();
    o.Open();
    EXPECT_EQ(o.Fields(0).AsInteger(), 1);
}

TEST_P(Queries, ErrorsCarryTheGdsCodeAndTheSqlText) {
    // SetUp already stored code 1, so this insert breaks the primary key.
    const QString sql = "INSERT INTO CLI (CODIGO, NOME) VALUES (1, 'repetido')";
    try {
        db->ExecuteImmediate(sql);
        FAIL() << "duplicate key accepted";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.gdsCode(), fb::gds::unique_key_violation);
        EXPECT_EQ(e.sql(), sql);
        EXPECT_EQ(e.sqlState(), "23000");
        EXPECT_TRUE(e.message().contains("PRIMARY")) << e.what();
    }
    Query q(*db);
    q.setSql("SELECT NAO_EXISTE FROM CLI");
    try {
        q.Open();
        FAIL() << "unknown column accepted";
    } catch (const fb::Error& e) {
        // Any nonzero code will do here; what matters is that a failure in Open also carries its
        // statement.
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_EQ(e.sql(), "SELECT NAO_EXISTE FROM CLI");
    }
    // The connection is still usable after both failures.
    auto ok = all();
    EXPECT_EQ(ok->RecordCount(), 5);
}

TEST_P(Queries, ExecSqlReportsRowsAffectedAndOpensASelect) {
    Query u(*db);
    u.setSql("UPDATE CLI SET VALOR = VALOR + 1 WHERE UF = 'PE'");
    // Row 3 counts as affected although its NULL plus 1 is still NULL.
    EXPECT_EQ(u.ExecSQL(), 3);
    Query s(*db);
    s.setSql("SELECT SUM(VALOR) FROM CLI");
    s.ExecSQL();
    EXPECT_TRUE(s.Active());
    EXPECT_EQ(s.Fields(0).AsString(), "40,75");  // 11,5 + 20 + 7,25 + 2; the NULL stays NULL
    Query ddl(*db);
    ddl.setSql("CREATE TABLE X (A INTEGER)");
    // A statement that returns no rows cannot be opened.
    EXPECT_THROW(ddl.Open(), fb::Error);
}

// Blanks and comments before a block or a definition leave it what it is:
// a :NAME in a block's body or in a definition is the routine's own
// variable, not a parameter of the statement.
TEST_P(Queries, CommentsBeforeABlockOrADefinitionLeaveItsOwnVariablesAlone) {
    Query bloco(*db);
    // :UF in the block's header is the one parameter of the statement; :U and :N in the body
    // belong to the block. The leading comments must not hide that this is a block, or the count
    // would be wrong.
    bloco.setSql("-- os clientes de uma UF\n  /* contados\n no servidor */\n"
                 "EXECUTE BLOCK (U CHAR(2) = :UF) RETURNS (N INTEGER) AS BEGIN "
                 "SELECT COUNT(*) FROM CLI WHERE UF = :U INTO :N; SUSPEND; END");
    ASSERT_EQ(bloco.ParamCount(), 1);
    bloco.ParamByName("UF").setAsString("PE");
    bloco.Open();
    EXPECT_EQ(bloco.Fields(0).AsInteger(), 3);

    Query definicao(*db);
    definicao.setSql("/* conta todos */ CREATE PROCEDURE P_CONTA RETURNS (N INTEGER) AS BEGIN "
                     "SELECT COUNT(*) FROM CLI INTO :N; SUSPEND; END");
    // :N is the procedure's own output variable, so nothing is left to bind.
    EXPECT_EQ(definicao.ParamCount(), 0);
    definicao.ExecSQL();
    // The procedure has to be committed before the next query can select from it.
    db->DefaultTransaction().CommitRetaining();
    Query chamada(*db);
    chamada.setSql("SELECT N FROM P_CONTA");
    chamada.Open();
    EXPECT_EQ(chamada.Fields(0).AsInteger(), 5);
}
