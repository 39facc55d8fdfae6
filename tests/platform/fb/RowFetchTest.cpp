// Rows fetched as they are needed: a query over more rows than one fetch
// step, read forward and back, by whole-result operations on a query that
// has read one row, in forward-only mode, and across commits.
#include "FbFixture.h"
#include "fb/Query.h"

using fb::Query;

namespace {
constexpr int kRows = 500;
}

class RowFetch : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30), VALOR NUMERIC(16,2), "
            "EMISSAO DATE, OBS BLOB SUB_TYPE TEXT)");
        db->DefaultTransaction().CommitRetaining();
        // Row i: name "Item nº i", value i + 0.05 (negative every 7th row),
        // date 2024-01-01 plus i days, NULL value every 10th row, a memo on
        // every 50th row.
        db->ExecuteImmediate(QString::fromUtf8(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO ITEM VALUES (:I, 'Item nº ' || :I, "
            "IIF(MOD(:I, 10) = 0, NULL, IIF(MOD(:I, 7) = 0, -1, 1) * (:I + 0.05)), "
            "DATEADD(:I DAY TO DATE '2024-01-01'), IIF(MOD(:I, 50) = 0, 'Observação ' || :I, NULL)); "
            "I = I + 1; END END").arg(kRows));
        db->DefaultTransaction().CommitRetaining();
    }
    std::unique_ptr<Query> items(bool forwardOnly = false, const QString& where = {}) {
        auto q = std::make_unique<Query>(*db);
        q->setUniDirectional(forwardOnly);
        q->setSql("SELECT ID, NOME, VALOR, EMISSAO, OBS FROM ITEM " + where + " ORDER BY ID");
        q->Open();
        return q;
    }
    static int id(const Query& q) { return q.FieldByName("ID").AsInteger(); }
};
FB_BACKENDS(RowFetch);

TEST_P(RowFetch, OpenReadsOneRowAndMovingOnReadsEveryRowInOrderBothWays) {
    auto q = items();
    EXPECT_EQ(q->FetchedCount(), 1);
    EXPECT_TRUE(q->CanFetchMore());
    QList<int> forward;
    for (; !q->Eof(); q->Next()) forward << id(*q);
    ASSERT_EQ(forward.size(), kRows);
    for (int i = 0; i < kRows; ++i) ASSERT_EQ(forward[i], i + 1) << "position " << i;
    EXPECT_FALSE(q->CanFetchMore());

    // Values of rows fetched in later steps, decoded from their packed form.
    struct Case {
        int id;
        const char* nome;
        const char* valor;
        const char* emissao;
        const char* obs;
    } cases[] = {
        {1, "Item nº 1", "1,05", "02/01/2024", ""},
        {70, "Item nº 70", "", "11/03/2024", ""},           // NULL value (every 10th)
        {77, "Item nº 77", "-77,05", "18/03/2024", ""},     // negative (every 7th)
        {350, "Item nº 350", "", "16/12/2024", "Observação 350"},
        {500, "Item nº 500", "", "15/05/2025", "Observação 500"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(q->Locate("ID", QVariant(c.id))) << c.id;
        EXPECT_EQ(q->FieldByName("NOME").AsString(), QString::fromUtf8(c.nome)) << c.id;
        EXPECT_EQ(q->FieldByName("VALOR").AsString(), QString::fromUtf8(c.valor)) << c.id;
        EXPECT_EQ(q->FieldByName("EMISSAO").AsString(), QString::fromUtf8(c.emissao)) << c.id;
        EXPECT_EQ(q->FieldByName("OBS").AsString(), QString::fromUtf8(c.obs)) << c.id;
    }

    q->Last();
    QList<int> back;
    for (; !q->Bof(); q->Prior()) back << id(*q);
    ASSERT_EQ(back.size(), kRows);
    for (int i = 0; i < kRows; ++i) ASSERT_EQ(back[i], kRows - i) << "position " << i;
}

TEST_P(RowFetch, WholeResultOperationsOnAQueryThatReadOneRowFetchTheRestFirst) {
    struct Case {
        const char* what;
        std::function<void(Query&)> act;
        int wantId;
        bool wantEof;
    };
    const Case cases[] = {
        {"RecordCount", [](Query& q) { EXPECT_EQ(q.RecordCount(), kRows); }, 1, false},
        {"Last", [](Query& q) { q.Last(); }, kRows, true},
        {"Locate of the last row", [](Query& q) { EXPECT_TRUE(q.Locate("NOME", QVariant(QString::fromUtf8("Item nº 500")))); },
         kRows, false},
        {"setRecNo past the fetched rows", [](Query& q) { q.setRecNo(300); }, 300, false},
        {"bookmark of a row beyond the fetched ones",
         [](Query& q) {
             EXPECT_TRUE(q.BookmarkValid(449));
             q.GotoBookmark(449);
         },
         450, false},
    };
    for (const Case& c : cases) {
        auto q = items();
        ASSERT_EQ(q->FetchedCount(), 1) << c.what;
        c.act(*q);
        EXPECT_EQ(id(*q), c.wantId) << c.what;
        EXPECT_EQ(q->Eof(), c.wantEof) << c.what;
        q->Next();
        EXPECT_EQ(id(*q), std::min(c.wantId + 1, kRows)) << c.what << ": the row after it";
    }

    // A filter sees every row, fetching on as it goes.
    auto q = items();
    q->setFilter([](const Query& qq, int row) { return qq.valueAt(row, 0).toInt64() % 100 == 0; });
    q->setFiltered(true);
    EXPECT_EQ(id(*q), 100);
    QList<int> kept;
    for (; !q->Eof(); q->Next()) kept << id(*q);
    EXPECT_EQ(kept, QList<int>({100, 200, 300, 400, 500}));
    EXPECT_EQ(q->RecordCount(), 5);
    // A bookmark taken on the first row leads back to it from the end.
    auto r = items();
    const auto mark = r->GetBookmark();
    r->Last();
    r->GotoBookmark(mark);
    EXPECT_EQ(id(*r), 1);
    EXPECT_FALSE(r->BookmarkValid(kRows));  // one past the last row
}

TEST_P(RowFetch, ForwardOnlyReadsEveryRowOnceKeepsNoneBehindAndRefusesToGoBack) {
    auto q = items(true);
    EXPECT_TRUE(q->UniDirectional());
    EXPECT_FALSE(q->IsEmpty());
    q->First();  // still on the first row: allowed
    QList<int> seen;
    const fb::Field first = q->FieldByName("NOME");
    for (; !q->Eof(); q->Next()) seen << id(*q);
    ASSERT_EQ(seen.size(), kRows);
    for (int i = 0; i < kRows; ++i) ASSERT_EQ(seen[i], i + 1);
    EXPECT_EQ(id(*q), kRows);  // the last row stays current after the end
    EXPECT_EQ(q->RecNo(), kRows);
    // The first row is gone: a field taken on it cannot be read any more.
    EXPECT_THROW(first.AsString(), fb::Error);

    struct Refused {
        const char* what;
        std::function<void(Query&)> act;
    } refused[] = {
        {"Prior", [](Query& q) { q.Prior(); }},
        {"First", [](Query& q) { q.First(); }},
        {"RecordCount", [](Query& q) { (void)q.RecordCount(); }},
        {"Locate", [](Query& q) { q.Locate("ID", QVariant(3)); }},
        {"GetBookmark", [](Query& q) { (void)q.GetBookmark(); }},
        {"setRecNo back", [](Query& q) { q.setRecNo(1); }},
    };
    for (const Refused& r : refused) {
        try {
            r.act(*q);
            ADD_FAILURE() << r.what << " accepted in forward-only mode";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("só de avanço"))) << r.what << ": " << e.what();
        }
        EXPECT_EQ(id(*q), kRows) << r.what << " moved the query";
    }
    EXPECT_THROW(q->setUniDirectional(false), fb::Error);  // only while closed

    // A filter set before the open skips rows as they are read; Last keeps
    // the last row that passes.
    Query f(*db);
    f.setUniDirectional(true);
    f.setSql("SELECT ID FROM ITEM ORDER BY ID");
    f.setFilter([](const Query& qq, int row) { return qq.valueAt(row, 0).toInt64() % 125 == 0; });
    f.setFiltered(true);
    f.Open();
    EXPECT_EQ(f.Fields(0).AsInteger(), 125);
    f.Next();
    EXPECT_EQ(f.Fields(0).AsInteger(), 250);
    f.Last();
    EXPECT_EQ(f.Fields(0).AsInteger(), 500);
    EXPECT_EQ(f.RecNo(), 4);
    EXPECT_TRUE(f.Eof());

    auto none = items(true, "WHERE ID < 0");
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(none->FieldByName("ID").AsString(), "");
}

TEST_P(RowFetch, RetainingCommitsKeepCursorsAndAHardCommitFetchesBufferedRowsFirst) {
    auto& tr = db->DefaultTransaction();
    auto buffered = items();
    auto forward = items(true);
    tr.CommitRetaining();
    buffered->Next();
    forward->Next();
    EXPECT_EQ(id(*buffered), 2);
    EXPECT_EQ(id(*forward), 2);

    tr.Commit();
    EXPECT_FALSE(tr.InTransaction());
    // The buffered query read its rows before the commit: all still there.
    EXPECT_EQ(buffered->FetchedCount(), kRows);
    int n = 2;
    for (buffered->Next(); !buffered->Eof(); buffered->Next()) ASSERT_EQ(id(*buffered), ++n);
    EXPECT_EQ(n, kRows);
    // The forward-only one lost its cursor: reading on says why.
    EXPECT_EQ(id(*forward), 2);  // the current row stays readable
    try {
        forward->Next();
        FAIL() << "a forward-only query read on after its transaction ended";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("transação"))) << e.what();
    }
    // Opening again starts a new transaction and reads from the start.
    forward->Open();
    EXPECT_EQ(id(*forward), 1);
}

TEST_P(RowFetch, ClosingTheDatabaseCommitsOpenWorkAndLeavesBufferedRowsReadable) {
    fb::Transaction other(*db);
    db->ExecuteImmediate("INSERT INTO ITEM (ID, NOME) VALUES (1001, 'padrão')");
    db->ExecuteImmediate("INSERT INTO ITEM (ID, NOME) VALUES (1002, 'outra')", &other);
    auto q = items();
    db->Close();
    EXPECT_FALSE(other.InTransaction());
    // Read before the connection went; the other transaction's row was not
    // committed when the query ran.
    EXPECT_EQ(q->RecordCount(), kRows + 1);

    db->Open();
    Query c(*db);
    c.setSql("SELECT COUNT(*), SUM(ID) FROM ITEM WHERE ID > 1000");
    c.Open();
    EXPECT_EQ(c.Fields(0).AsInteger(), 2);
    EXPECT_EQ(c.Fields(1).AsInteger(), 2003);
}

TEST_P(RowFetch, OnePassReadingLeavesTheQueryWhereItStoodAndKeepsNoRowsInIt) {
    // A grid's query with a parameter, moved to its third row.
    Query q(*db);
    q.setSql("SELECT ID, NOME FROM ITEM WHERE ID >= :MIN ORDER BY ID");
    q.ParamByName("MIN").setAsInteger(101);
    q.Open();
    q.Next();
    q.Next();
    const int fetchedBefore = q.FetchedCount();
    ASSERT_LT(fetchedBefore, kRows - 100);
    QList<int> ids;
    EXPECT_EQ(fb::ForEachRow(q, [&](const Query& r) { ids << r.FieldByName("ID").AsInteger(); }), kRows - 100);
    ASSERT_EQ(ids.size(), kRows - 100);
    EXPECT_EQ(ids.first(), 101);
    EXPECT_EQ(ids.last(), kRows);
    // Read by a copy of its own: the query fetched nothing more and stands
    // on the same row.
    EXPECT_EQ(q.FetchedCount(), fetchedBefore);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 103);

    // A filtered query, or one with every row fetched, is walked itself and
    // put back on its row.
    struct Case {
        const char* what;
        bool filtered;
    } cases[] = {{"filtered", true}, {"every row fetched", false}};
    for (const Case& c : cases) {
        Query w(*db);
        w.setSql("SELECT ID FROM ITEM WHERE ID <= 30 ORDER BY ID");
        w.setFilter([](const Query& qq, int row) { return qq.valueAt(row, 0).toInt64() % 10 == 0; });
        w.setFiltered(c.filtered);
        w.Open();
        w.Last();
        QList<int> seen;
        fb::ForEachRow(w, [&](const Query& r) { seen << r.Fields(0).AsInteger(); });
        EXPECT_EQ(seen.size(), c.filtered ? 3 : 30) << c.what;
        EXPECT_EQ(seen.last(), 30) << c.what;
        EXPECT_EQ(w.Fields(0).AsInteger(), 30) << c.what << ": back on its row";
    }
}

// A window that wrote some columns of some rows puts their newer values over
// the fetched ones instead of running its statement again.
TEST_P(RowFetch, NewerValuesGoOverTheFetchedRowsTheyNameAndNoOtherField) {
    auto q = items();
    q->setRecNo(100);
    q->setRecNo(50);
    int avisos = 0;
    QObject::connect(q.get(), &Query::rowsChanged, [&] { ++avisos; });
    using V = fb::Value;
    const std::vector<Query::RowValues> novas = {
        {"12", {V(QString::fromUtf8("Novo 12")), V(fb::Decimal{12345, -2})}},
        {"21", {V(QString::fromUtf8("Novo 21")), V()}},
        {"400", {V(QStringLiteral("não buscada")), V(fb::Decimal{1, 0})}},
        {"9999", {V(QStringLiteral("nenhuma")), V()}},
    };
    EXPECT_EQ(q->PatchFetchedRows("ID", {"NOME", "VALOR"}, novas), QStringList({"400", "9999"}));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(q->RecNo(), 50);
    EXPECT_EQ(id(*q), 50);
    // Rows 12 and 21 (positions 11 and 20) by the grid's access, their other
    // fields as fetched (21 had -21,05); row 11 untouched.
    EXPECT_EQ(q->FieldAt(11, 1).AsString(), QStringLiteral("Novo 12"));
    EXPECT_EQ(q->FieldAt(11, 2).AsString(), QStringLiteral("123,45"));
    EXPECT_EQ(q->FieldAt(11, 3).AsString(), QStringLiteral("13/01/2024"));
    EXPECT_EQ(q->FieldAt(20, 1).AsString(), QStringLiteral("Novo 21"));
    EXPECT_TRUE(q->FieldAt(20, 2).IsNull());
    EXPECT_EQ(q->FieldAt(10, 1).AsString(), QString::fromUtf8("Item nº 11"));
    EXPECT_EQ(q->FieldAt(10, 2).AsString(), QStringLiteral("11,05"));
    // Moves and locates read the same values; a row fetched later is the
    // database's.
    ASSERT_TRUE(q->Locate("NOME", QVariant(QStringLiteral("Novo 12"))));
    EXPECT_EQ(q->RecNo(), 12);
    EXPECT_EQ(q->FieldByName("VALOR").AsString(), QStringLiteral("123,45"));
    q->setRecNo(400);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QString::fromUtf8("Item nº 400"));
    // Nothing matched, nothing told.
    EXPECT_EQ(q->PatchFetchedRows("ID", {"NOME"}, {{"9999", {V(QStringLiteral("x"))}}}), QStringList({"9999"}));
    EXPECT_EQ(avisos, 1);
    // Open again: the database's values.
    q->Close();
    q->Open();
    q->setRecNo(21);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), QString::fromUtf8("Item nº 21"));
    EXPECT_EQ(q->FieldByName("VALOR").AsString(), QStringLiteral("-21,05"));

    EXPECT_THROW(q->PatchFetchedRows("ID", {"NAO_EXISTE"}, novas), fb::Error);
    auto avanco = items(true);
    EXPECT_THROW(avanco->PatchFetchedRows("ID", {"NOME"}, novas), fb::Error);
}
