/*
 * Checks that values written to a Firebird table come back unchanged, or rounded by one fixed
 * rule, when they go in as SQL literals or as parameters and are read through the typed getters.
 * The tests of one fixture share a table V, created anew before each test, with a column for each
 * kind of value under test. A test inserts rows under ids it picks itself, then reads them back by
 * id through row() and compares both the typed value and its Brazilian text form. The last test
 * adds a table of its own and reads it over separate connections that differ in charset.
 */
#include "FbFixture.h"
#include "fb/Query.h"

#include <functional>

using fb::Decimal;
using fb::Query;

class Values : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        // The base SetUp may skip or fail the test, but that only returns from its own function.
        // Without this check the code below would go on to use a database that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE V (ID INTEGER NOT NULL PRIMARY KEY, VALOR NUMERIC(16,2), UNIT NUMERIC(16,6), "
            "ALIQ NUMERIC(8,4), D DOUBLE PRECISION, DT DATE, HR TIME, TS TIMESTAMP, "
            "TXT VARCHAR(60), CH CHAR(5), MEMO BLOB SUB_TYPE TEXT, BIN BLOB SUB_TYPE 0, "
            "BIG BIGINT, SM SMALLINT, OCT VARCHAR(8) CHARACTER SET OCTETS)");
        // Firebird lets a new table be used by data statements only after the CREATE TABLE is
        // committed, so this comes before the first INSERT of a test.
        db->DefaultTransaction().CommitRetaining();
    }
    // The row with ID = id, opened.
    std::unique_ptr<Query> row(int id) {
        // The caller owns the open query. In a chained call such as row(2)->FieldByName(...) it
        // lives to the end of that full expression, so the field is still valid when its value is
        // taken. Nothing here checks that the id was found.
        auto q = std::make_unique<Query>(*db);
        q->setSql(QString("SELECT * FROM V WHERE ID = %1").arg(id));
        q->Open();
        return q;
    }
};
FB_BACKENDS(Values);

TEST_P(Values, NumericAmountsRoundTripExactlyThroughLiteralsAndParameters) {
    // The middle member is the amount as a whole number at scale -2, so 12.50 is 1250; the text
    // form drops trailing zeros, giving "12,5". The extremes use the full 16 digits:
    // 9999999999999999 lies above 2^53 and a double would turn it into 10000000000000000, so a
    // detour through floating point shows up here.
    struct {
        const char* literal;
        int64_t cents;
        const char* text;
    } cases[] = {
        {"99999999999999.99", 9999999999999999LL, "99999999999999,99"},
        {"-0.05", -5, "-0,05"},
        {"12.50", 1250, "12,5"},
        {"10.00", 1000, "10"},
        {"0", 0, "0"},
        {"-99999999999999.99", -9999999999999999LL, "-99999999999999,99"},
    };
    int id = 0;
    for (const auto& c : cases) {
        // Each case takes two ids, the odd one for the literal and the next even one for the
        // parameter. The six cases use 1 to 12, which keeps id 100 below free.
        db->ExecuteImmediate(QString("INSERT INTO V (ID, VALOR) VALUES (%1, %2)").arg(++id).arg(c.literal));
        Query ins(*db);
        ins.setSql("INSERT INTO V (ID, VALOR) VALUES (:ID, :VALOR)");
        ins.ParamByName("ID").setAsInteger(++id);
        ins.ParamByName("VALOR").setAsDecimal(c.cents, -2);
        ins.ExecSQL();
        for (int k : {id - 1, id}) {
            auto q = row(k);
            EXPECT_EQ(q->FieldByName("VALOR").AsDecimal().value, c.cents) << c.literal;
            EXPECT_EQ(q->FieldByName("VALOR").AsDecimal().scale, -2);
            EXPECT_EQ(q->FieldByName("VALOR").AsString(), c.text) << c.literal;
        }
    }
    // A text parameter reaches a NUMERIC column exactly too.
    Query ins(*db);
    ins.setSql("INSERT INTO V (ID, VALOR, UNIT) VALUES (?, ?, ?)");
    ins.Params(0).setAsInteger(100);
    ins.Params(1).setAsString("99999999999999.99");
    ins.Params(2).setAsString("1234567890.123456");
    ins.ExecSQL();
    auto q = row(100);
    EXPECT_EQ(q->FieldByName("VALOR").AsDecimal().value, 9999999999999999LL);
    EXPECT_EQ(q->FieldByName("UNIT").AsString(), "1234567890,123456");
}

TEST_P(Values, TextFormsOfEveryKindOfColumn) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so BIG shows
    // whether AsString and AsInt64 stay in integers. 'X' is stored in a CHAR(5) and is expected
    // back without its padding.
    db->ExecuteImmediate(
        "INSERT INTO V (ID, VALOR, UNIT, ALIQ, D, DT, HR, TS, TXT, CH, BIG, SM) VALUES "
        "(1, 1234.5, 0.000100, 17.0000, 0.1, '2005-02-28', '13:05:09', '2024-12-31 23:59:58', "
        "'abc', 'X', 9007199254740993, -7)");
    db->ExecuteImmediate("INSERT INTO V (ID) VALUES (2)");
    auto q = row(1);
    struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"VALOR", "1234,5"},          {"UNIT", "0,0001"},  {"ALIQ", "17"},
        {"D", "0,1"},                 {"DT", "28/02/2005"}, {"HR", "13:05:09"},
        {"TS", "31/12/2024 23:59:58"}, {"TXT", "abc"},     {"CH", "X"},
        {"BIG", "9007199254740993"},  {"SM", "-7"},
    };
    for (const auto& c : cases) EXPECT_EQ(q->FieldByName(c.field).AsString(), c.text) << c.field;
    EXPECT_EQ(q->FieldByName("DT").AsDate(), QDate(2005, 2, 28));
    EXPECT_EQ(q->FieldByName("BIG").AsInt64(), 9007199254740993LL);

    auto n = row(2);
    // A NULL reads as empty text, so IsNull is what tells it from a stored empty string. The
    // numeric getter gives 0 and the date getter an invalid QDate.
    for (const char* f : {"VALOR", "D", "DT", "HR", "TS", "TXT", "CH", "MEMO", "BIN", "BIG"}) {
        EXPECT_TRUE(n->FieldByName(f).IsNull()) << f;
        EXPECT_EQ(n->FieldByName(f).AsString(), "") << f;
    }
    EXPECT_EQ(n->FieldByName("VALOR").AsFloat(), 0.0);
    EXPECT_FALSE(n->FieldByName("DT").AsDate().isValid());
}

TEST_P(Values, PortugueseTextAndTheEuroSignRoundTripAsSingleBytes) {
    // The dash, the euro sign and the curly quotes exist in Windows-1252 but not in Latin-1, so a
    // Latin-1 conversion would lose them. The text holds no apostrophe, which would end the SQL
    // literal it is pasted into below.
    const QString s = QString::fromUtf8("Ação fiscal São João – nº 1 € “aspas” çÇ ãÃ õÕ éÉ");
    db->ExecuteImmediate(QString("INSERT INTO V (ID, TXT) VALUES (1, '%1')").arg(s));
    Query ins(*db);
    ins.setSql("INSERT INTO V (ID, TXT, MEMO) VALUES (:ID, :TXT, :MEMO)");
    ins.ParamByName("ID").setAsInteger(2);
    ins.ParamByName("TXT").setAsString(s);
    ins.ParamByName("MEMO").setAsString(s + "\r\nlinha 2");
    ins.ExecSQL();
    for (int id : {1, 2}) EXPECT_EQ(row(id)->FieldByName("TXT").AsString(), s);
    EXPECT_EQ(row(2)->FieldByName("MEMO").AsString(), s + "\r\nlinha 2");

    Query len(*db);
    len.setSql("SELECT OCTET_LENGTH(TXT), CHAR_LENGTH(TXT) FROM V WHERE ID = 2");
    len.Open();
    // s.size() counts UTF-16 units, which equals characters here because none lies outside the
    // basic plane. Stored as UTF-8, the accented letters would take two bytes and the euro sign
    // three, and the octet count would exceed it.
    EXPECT_EQ(len.Fields(0).AsInteger(), s.size());  // one byte per character
    EXPECT_EQ(len.Fields(1).AsInteger(), s.size());
}

TEST_P(Values, BinaryDataAndLongTextSurviveBlobsAndOctets) {
    QByteArray bin;
    // Covers each byte value, zero included, and passes the 65,535 bytes one blob segment can
    // hold, so the data must be written and read in several pieces. The long text below, 78,890
    // characters, does the same for the text blob.
    for (int i = 0; i < 100000; ++i) bin.append(char(i % 256));
    QString longText;
    for (int i = 0; i < 5000; ++i) longText += QString::fromUtf8("linha %1 ação\n").arg(i);
    Query ins(*db);
    ins.setSql("INSERT INTO V (ID, BIN, MEMO, OCT) VALUES (?, ?, ?, ?)");
    ins.Params(0).setAsInteger(1);
    ins.Params(1).setAsBlob(bin);
    ins.Params(2).setAsString(longText);
    // The explicit length is needed because the first byte is zero: built from the pointer alone,
    // the array would be empty.
    ins.Params(3).setAsBlob(QByteArray("\x00\x01\xff\x80", 4));
    ins.ExecSQL();
    auto q = row(1);
    EXPECT_EQ(q->FieldByName("BIN").AsBytes(), bin);
    EXPECT_EQ(q->FieldByName("MEMO").AsString(), longText);
    EXPECT_EQ(q->FieldByName("OCT").AsBytes(), QByteArray("\x00\x01\xff\x80", 4));
    EXPECT_EQ(q->FieldByName("MEMO").DataType(), fb::FieldType::Memo);
    EXPECT_EQ(q->FieldByName("BIN").DataType(), fb::FieldType::Blob);
}

TEST_P(Values, DatesAndNullsGoInThroughParameters) {
    Query ins(*db);
    ins.setSql("INSERT INTO V (ID, DT, HR, TS, TXT, VALOR) VALUES (:ID, :DT, :HR, :TS, :TXT, :VALOR)");
    ins.ParamByName("ID").setAsInteger(1);
    ins.ParamByName("DT").setAsString("29/02/2024");
    ins.ParamByName("HR").setAsTime(QTime(7, 8, 9));
    ins.ParamByName("TS").setAsDateTime(QDateTime(QDate(2005, 1, 31), QTime(0, 0, 1), Qt::UTC));
    ins.ParamByName("TXT").Clear();
    ins.ParamByName("VALOR").Clear();
    ins.ExecSQL();
    // The prepared statement is reused with other kinds of values.
    ins.ParamByName("ID").setAsInteger(2);
    ins.ParamByName("DT").setAsDate(QDate(2001, 12, 1));
    ins.ParamByName("TXT").setAsString("x");
    ins.ParamByName("VALOR").setAsFloat(2.675);
    ins.ExecSQL();

    auto a = row(1);
    EXPECT_EQ(a->FieldByName("DT").AsString(), "29/02/2024");
    EXPECT_EQ(a->FieldByName("HR").AsString(), "07:08:09");
    EXPECT_EQ(a->FieldByName("TS").AsString(), "31/01/2005 00:00:01");
    EXPECT_TRUE(a->FieldByName("TXT").IsNull());
    EXPECT_TRUE(a->FieldByName("VALOR").IsNull());
    auto b = row(2);
    EXPECT_EQ(b->FieldByName("DT").AsString(), "01/12/2001");
    EXPECT_EQ(b->FieldByName("TXT").AsString(), "x");
    EXPECT_FALSE(b->FieldByName("VALOR").IsNull());

    Query bad(*db);
    bad.setSql("INSERT INTO V (ID, DT) VALUES (3, :DT)");
    // The setter stands outside EXPECT_THROW, so an impossible date must be accepted here and
    // refused when the statement runs.
    bad.ParamByName("DT").setAsString("31/02/2005");
    EXPECT_THROW(bad.ExecSQL(), fb::Error);
}

TEST_P(Values, NumericRoundsHalfAwayFromZeroBothWays) {
    // Read as a whole number, a half unit goes away from zero.
    db->ExecuteImmediate("INSERT INTO V (ID, VALOR, ALIQ) VALUES (1, 2.50, 0.4999)");
    db->ExecuteImmediate("INSERT INTO V (ID, VALOR, ALIQ) VALUES (2, -2.50, -0.5000)");
    db->ExecuteImmediate("INSERT INTO V (ID, VALOR, ALIQ) VALUES (3, 2.49, 1.5)");
    db->ExecuteImmediate("INSERT INTO V (ID, VALOR, ALIQ) VALUES (4, -2.49, -1.5)");
    // Rounding half to even would give 2 for 2.50 and 0 for -0.5000, where 3 and -1 are expected;
    // 0.4999 stays just under the half and gives 0.
    struct Read {
        int id;
        int valor, aliq;
    } reads[] = {{1, 3, 0}, {2, -3, -1}, {3, 2, 2}, {4, -2, -2}};
    for (const Read& r : reads) {
        auto q = row(r.id);
        EXPECT_EQ(q->FieldByName("VALOR").AsInteger(), r.valor) << "VALOR of row " << r.id;
        EXPECT_EQ(q->FieldByName("VALOR").AsInt64(), r.valor) << "VALOR of row " << r.id;
        EXPECT_EQ(q->FieldByName("ALIQ").AsInteger(), r.aliq) << "ALIQ of row " << r.id;
    }

    // Written into NUMERIC(16,2), a half cent goes away from zero, whether
    // the amount comes as text or as a floating value.
    struct Write {
        const char* how;
        std::function<void(fb::Param&)> set;
        const char* stored;
        int64_t cents;
    } writes[] = {
        {"text 2,675", [](fb::Param& p) { p.setAsString("2,675"); }, "2,68", 268},
        {"text -2,675", [](fb::Param& p) { p.setAsString("-2,675"); }, "-2,68", -268},
        {"text 2,665", [](fb::Param& p) { p.setAsString("2,665"); }, "2,67", 267},
        {"text 2,6749", [](fb::Param& p) { p.setAsString("2,6749"); }, "2,67", 267},
        {"float 2.675", [](fb::Param& p) { p.setAsFloat(2.675); }, "2,68", 268},
        {"float -2.675", [](fb::Param& p) { p.setAsFloat(-2.675); }, "-2,68", -268},
        {"float 1.005", [](fb::Param& p) { p.setAsFloat(1.005); }, "1,01", 101},
        {"decimal 2.675", [](fb::Param& p) { p.setAsDecimal(2675, -3); }, "2,68", 268},
        {"decimal -2.675", [](fb::Param& p) { p.setAsDecimal(-2675, -3); }, "-2,68", -268},
    };
    // The writes take ids 11 to 19, clear of rows 1 to 4 above.
    int id = 10;
    for (const Write& w : writes) {
        Query ins(*db);
        ins.setSql("INSERT INTO V (ID, VALOR) VALUES (:ID, :VALOR)");
        ins.ParamByName("ID").setAsInteger(++id);
        w.set(ins.ParamByName("VALOR"));
        ins.ExecSQL();
        auto q = row(id);
        EXPECT_EQ(q->FieldByName("VALOR").AsString(), w.stored) << w.how;
        EXPECT_EQ(q->FieldByName("VALOR").AsDecimal().value, w.cents) << w.how;
    }
}

TEST_P(Values, TextColumnsGiveTheirSizeInCharactersThroughEitherConnectionCharset) {
    // A UTF8 connection receives up to four bytes per character; the sizes
    // the grids lay columns out by stay in characters either way.
    db->ExecuteImmediate("CREATE TABLE U (A VARCHAR(10), B VARCHAR(12) CHARACTER SET UTF8, C CHAR(3) CHARACTER SET UTF8)");
    db->DefaultTransaction().Commit();
    db->ExecuteImmediate(QString::fromUtf8("INSERT INTO U VALUES ('ação', 'São João €', 'ç')"));
    // The connections opened below are separate from db and see only committed rows.
    db->DefaultTransaction().Commit();
    for (const char* charset : {"WIN1252", "UTF8"}) {
        fb::ConnectParams p = params("t.fdb");
        p.connectionCharset = charset;
        fb::Database d(p);
        d.Open();
        Query q(d);
        q.setSql("SELECT A, B, C FROM U");
        q.Open();
        EXPECT_EQ(q.FieldDefs(0).size, 10) << charset;
        // Under UTF8 this column may take 12 x 4 = 48 bytes, yet the size must still be 12.
        EXPECT_EQ(q.FieldDefs(1).size, 12) << charset;
        EXPECT_EQ(q.FieldDefs(2).size, 3) << charset;
        EXPECT_EQ(q.Fields(0).AsString(), QString::fromUtf8("ação")) << charset;
        EXPECT_EQ(q.Fields(1).AsString(), QString::fromUtf8("São João €")) << charset;
        EXPECT_EQ(q.Fields(2).AsString(), QString::fromUtf8("ç")) << charset;  // padding dropped
    }
}
