// Rows fetched as they are needed: a query over more rows than one fetch
// step, read forward and back, by whole-result operations on a query that
// has read one row, in forward-only mode, and across commits.
#include "FbFixture.h"
#include "fb/Query.h"

#include <QFile>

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

// Rows past the bound of memory wait in the query's temporary file. With the
// bound at nothing, every chunk of a result of a dozen chunks but its newest
// goes there: the rows read back are the same, in the same order, however
// they are read, and a second result never shows the first one's.
class RowsInFile : public FbBackendTest {
protected:
    static constexpr int kMany = 20000;
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate("CREATE TABLE LINHA (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(200), VALOR NUMERIC(16,2))");
        db->DefaultTransaction().CommitRetaining();
        // Row i: "L<i>-" padded with "abc" to 100 + i mod 100 characters,
        // value i + 0.25, NULL every 13th row.
        db->ExecuteImmediate(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
            "INSERT INTO LINHA VALUES (:I, RPAD('L' || :I || '-', 100 + MOD(:I, 100), 'abc'), "
            "IIF(MOD(:I, 13) = 0, NULL, :I + 0.25)); I = I + 1; END END").arg(kMany));
        db->DefaultTransaction().CommitRetaining();
    }
    void TearDown() override {
        Query::SetRowsInMemory(antes_);
        FbBackendTest::TearDown();
    }
    static QString texto(int i) {
        QString t = QStringLiteral("L%1-").arg(i);
        for (int k = 0; t.size() < 100 + i % 100; ++k) t += QLatin1Char("abc"[k % 3]);
        return t;
    }
    static QString valor(int i) { return i % 13 == 0 ? QString() : QStringLiteral("%1,25").arg(i); }
    // The row the query stands on against the table's row i.
    static void confere(const Query& q, int i, const char* onde) {
        ASSERT_EQ(q.FieldByName("ID").AsInteger(), i) << onde;
        EXPECT_EQ(q.FieldByName("TEXTO").AsString(), texto(i)) << onde << " " << i;
        EXPECT_EQ(q.FieldByName("VALOR").AsString(), valor(i)) << onde << " " << i;
    }
    std::unique_ptr<Query> linhas(const QString& resto = QStringLiteral("ORDER BY ID"), bool forwardOnly = false) {
        auto q = std::make_unique<Query>(*db);
        q->setUniDirectional(forwardOnly);
        q->setSql("SELECT ID, TEXTO, VALOR FROM LINHA " + resto);
        q->Open();
        return q;
    }
    size_t antes_ = Query::SetRowsInMemory(0);
};
FB_BACKENDS(RowsInFile);

TEST_P(RowsInFile, EveryRowReadsBackForwardBackwardAndByJumpsAcrossTheChunks) {
    auto q = linhas();
    int n = 0;
    for (; !q->Eof(); q->Next()) confere(*q, ++n, "forward");
    ASSERT_EQ(n, kMany);
    // A dozen chunks or more, all but the newest in the file.
    EXPECT_GT(q->RowBytesInFile(), size_t(10) * 256 * 1024);
    q->Last();
    for (int i = kMany; i >= 1; --i, q->Prior()) confere(*q, i, "backward");
    EXPECT_TRUE(q->Bof());
    // Jumps to rows of chunks far apart, more of them than are read back at
    // once, and back to those read first.
    for (int i : {kMany, 1, kMany / 2, 7, kMany - 1, 3 * kMany / 4, 2, kMany / 3, 5000, 15000, 1, kMany}) {
        q->setRecNo(i);
        confere(*q, i, "jump");
    }
    // The grid's access reads the same values.
    EXPECT_EQ(q->FieldAt(12344, 1).AsString(), texto(12345));

    // Read forward only, the rows keep no chunk behind and none goes to a file.
    auto f = linhas(QStringLiteral("ORDER BY ID"), true);
    n = 0;
    for (; !f->Eof(); f->Next()) confere(*f, ++n, "forward only");
    EXPECT_EQ(n, kMany);
    EXPECT_EQ(f->RowBytesInFile(), 0u);

    // Forward only too, rows larger than a chunk (a text of 320,000
    // characters every tenth row) among small ones.
    Query g(*db);
    g.setUniDirectional(true);
    g.setSql(QStringLiteral("SELECT ID, IIF(MOD(ID, 10) = 1, CAST(RPAD('', 32000, 'z') AS BLOB SUB_TYPE TEXT) || "
                            "RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || "
                            "RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || RPAD('', 32000, 'z') || "
                            "RPAD('', 32000, 'z'), TEXTO) T FROM LINHA WHERE ID <= 60 ORDER BY ID"));
    g.Open();
    n = 0;
    for (; !g.Eof(); g.Next()) {
        ASSERT_EQ(g.Fields(0).AsInteger(), ++n);
        EXPECT_EQ(g.Fields(1).AsString(), n % 10 == 1 ? QString(320000, u'z') : texto(n)) << n;
    }
    EXPECT_EQ(n, 60);
}

TEST_P(RowsInFile, LocatesFiltersBookmarksAndNewerValuesFindTheRowsInTheFile) {
    auto q = linhas();
    q->setRecNo(10);
    const auto marca = q->GetBookmark();
    ASSERT_TRUE(q->Locate("TEXTO", QVariant(texto(kMany - 5))));
    confere(*q, kMany - 5, "located");
    ASSERT_GT(q->RowBytesInFile(), 0u);
    q->GotoBookmark(marca);
    confere(*q, 10, "bookmark");

    using V = fb::Value;
    EXPECT_TRUE(q->PatchFetchedRows("ID", {"TEXTO"}, {{"15000", {V(QStringLiteral("nova"))}}}).isEmpty());
    q->setRecNo(15000);
    EXPECT_EQ(q->FieldByName("TEXTO").AsString(), QStringLiteral("nova"));
    EXPECT_EQ(q->FieldByName("VALOR").AsString(), valor(15000));
    q->Next();
    confere(*q, 15001, "after the newer row");

    q->setFilter([](const Query& qq, int row) { return qq.valueAt(row, 0).toInt64() % 1000 == 999; });
    q->setFiltered(true);
    QList<int> kept;
    for (q->First(); !q->Eof(); q->Next()) {
        kept << q->FieldByName("ID").AsInteger();
        EXPECT_EQ(q->FieldByName("TEXTO").AsString(), texto(kept.last()));
    }
    ASSERT_EQ(kept.size(), kMany / 1000);
    for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k], 1000 * k + 999);
}

TEST_P(RowsInFile, ASecondResultReadsItsOwnRowsAndNotTheFirstOnes) {
    // Rows of the first result read back from chunks all over the file, the
    // last first: the chunks read back first in the second result are those
    // read last here.
    const int saltos[] = {15000, 14000, 12000, 10000, 8000, 6000, 4000, 2000, 1};
    auto q = linhas();
    q->Last();
    ASSERT_GT(q->RowBytesInFile(), 0u);
    for (int i : saltos) {
        q->setRecNo(i);
        confere(*q, i, "first result");
    }
    q->Close();
    EXPECT_EQ(q->RowBytesInFile(), 0u);
    q->setSql(QStringLiteral("SELECT ID, TEXTO, VALOR FROM LINHA WHERE ID > 5000 ORDER BY ID DESC"));
    q->Open();
    int i = kMany;
    for (; !q->Eof(); q->Next(), --i) confere(*q, i, "second result");
    EXPECT_EQ(i, 5000);
    // The same places again: the second result's rows.
    for (int r : saltos) {
        q->setRecNo(r);
        confere(*q, kMany + 1 - r, "a jump in the second result");
    }
}

TEST_P(RowsInFile, AFolderThatRefusesTheFileKeepsTheRowsInMemory) {
    struct Pasta {
        QByteArray antes = qgetenv("TMPDIR");
        explicit Pasta(const QString& p) { qputenv("TMPDIR", QFile::encodeName(p)); }
        ~Pasta() {
            if (antes.isNull()) qunsetenv("TMPDIR");
            else qputenv("TMPDIR", antes);
        }
    } pasta(tmp.file(QStringLiteral("um-arquivo")));
    // A folder whose name is a file's, which even root cannot write into.
    {
        QFile f(tmp.file(QStringLiteral("um-arquivo")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto q = linhas();
    int n = 0;
    for (; !q->Eof(); q->Next()) confere(*q, ++n, "in memory");
    q->setRecNo(kMany / 2);
    confere(*q, kMany / 2, "in memory");
    EXPECT_EQ(n, kMany);
    EXPECT_EQ(q->RowBytesInFile(), 0u);
}
