// Statements prepared once and run with values written straight into the
// engine's message: each pairing of a value with a column type, what the
// column holds afterwards (read back through a query, worked out by hand),
// the values refused before the statement runs, and one-row look-ups.
#include "FbFixture.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"

#include <functional>
#include <limits>
#include <stdexcept>

using fb::BoundCommand;
using fb::Decimal;
using fb::Value;

class BoundCommands : public FbBackendTest {
protected:
    void SetUp() override {
        FbBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        freshDb().ExecuteImmediate(
            "CREATE TABLE B (ID INTEGER NOT NULL, VALOR NUMERIC(16,2), SM SMALLINT, BIG BIGINT, "
            "D DOUBLE PRECISION, DT DATE, TXT VARCHAR(6), CH CHAR(4), HR TIME, MOMENTO TIMESTAMP, "
            "MEMO BLOB SUB_TYPE 1, BIN BLOB SUB_TYPE 0, OCT CHAR(3) CHARACTER SET OCTETS)");
        db->DefaultTransaction().CommitRetaining();
    }
    QString Coluna(int id, const QString& coluna) {
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT %1 FROM B WHERE ID = %2").arg(coluna).arg(id));
        q.Open();
        return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString();
    }
};
FB_BACKENDS(BoundCommands);

TEST_P(BoundCommands, EachValueReachesItsColumnAsTheEngineWouldConvertIt) {
    const struct {
        const char* coluna;
        Value valor;
        const char* guardado;
        const char* porque;
    } casos[] = {
        {"VALOR", Value(Decimal{1250, -2}), "12,5", "an amount at the column's scale"},
        {"VALOR", Value(Decimal{2675, -3}), "2,68", "more decimals: half a cent away from zero"},
        {"VALOR", Value(Decimal{-2675, -3}), "-2,68", "and below zero too"},
        {"VALOR", Value(Decimal{7, 0}), "7", "fewer decimals"},
        {"VALOR", Value(int64_t(-3)), "-3", "an integer"},
        {"SM", Value(Decimal{32767, 0}), "32767", "the largest SMALLINT"},
        {"BIG", Value(Decimal{5, -1}), "1", "a half into an integer goes up"},
        {"D", Value(Decimal{125, -2}), "1,25", "an exact number into DOUBLE"},
        {"DT", Value(QDate(2011, 3, 5)), "05/03/2011", "a date"},
        {"TXT", Value(QStringLiteral("S\u00e9 \u20ac")), "S\u00e9 \u20ac", "a text in the connection's code page"},
        {"TXT", Value(Decimal{700, -2}), "7.00", "a number into text as the engine writes it"},
        {"TXT", Value(Decimal{-5, -2}), "-0.05", "with its leading zero and sign"},
        {"CH", Value(QStringLiteral("AB")), "AB", "CHAR padded, read back without the padding"},
        {"TXT", Value(QStringLiteral("ABC 12")), "ABC 12", "a text at its column's full width"},
        {"CH", Value(QStringLiteral("AB\u00c7D")), "AB\u00c7D", "CHAR at its full width, a letter of the code page in it"},
        {"TXT", Value(), "<null>", "null"},
        {"HR", Value(QTime(10, 5, 30)), "10:05:30", "a time"},
        {"MOMENTO", Value(QDateTime(QDate(2005, 3, 5), QTime(10, 0))), "05/03/2005 10:00:00",
         "a date and time: 5 March, never read as month first"},
        {"MOMENTO", Value(QDate(2005, 3, 15)), "15/03/2005 00:00:00", "a date alone into a timestamp: its midnight"},
        {"MEMO", Value(QStringLiteral("d'Ávila, 1,5\nsegunda linha")), "d'Ávila, 1,5\nsegunda linha",
         "a text blob: apostrophe, commas and line kept"},
        {"MEMO", Value(QString("")), "", "an empty text blob"},
    };
    // Each case through both entries: the values in a list, and the values
    // where they are.
    int id = 0;
    for (const auto& c : casos) {
        BoundCommand ins(*db, db->DefaultTransaction(),
                         QStringLiteral("INSERT INTO B (ID, %1) VALUES (?, ?)").arg(QLatin1String(c.coluna)));
        ASSERT_EQ(ins.ParamCount(), 2) << c.porque;
        ins.Execute({Value(int64_t(++id)), c.valor});
        EXPECT_EQ(Coluna(id, QLatin1String(c.coluna)), QString::fromUtf8(c.guardado)) << c.porque;
        const Value chave(int64_t(++id));
        const Value* onde[] = {&chave, &c.valor};
        ins.Execute(onde, 2);
        EXPECT_EQ(Coluna(id, QLatin1String(c.coluna)), QString::fromUtf8(c.guardado)) << c.porque << " (where they are)";
    }
    // Bytes, a zero among them, reach a binary blob and an OCTETS text as
    // they are.
    for (const char* coluna : {"BIN", "OCT"}) {
        const QByteArray bytes("\x00\x41\xff", 3);
        BoundCommand ins(*db, db->DefaultTransaction(),
                         QStringLiteral("INSERT INTO B (ID, %1) VALUES (?, ?)").arg(QLatin1String(coluna)));
        ins.Execute({Value(int64_t(++id)), Value(bytes)});
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT %1 FROM B WHERE ID = %2").arg(QLatin1String(coluna)).arg(id));
        q.Open();
        ASSERT_FALSE(q.Eof()) << coluna;
        EXPECT_EQ(q.Fields(0).AsBytes(), bytes) << coluna;
    }
    // One statement, many rows.
    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID, TXT) VALUES (?, ?)"));
    EXPECT_EQ(ins.TextWidth(1), 6);
    EXPECT_EQ(ins.TextWidth(0), 0);
    for (int i = 0; i < 3; ++i) ins.Execute({Value(int64_t(100 + i)), Value(QStringLiteral("L%1").arg(i))});
    EXPECT_EQ(Coluna(102, QStringLiteral("TXT")), QStringLiteral("L2"));
}

TEST_P(BoundCommands, ValuesThatDoNotFitAreRefusedBeforeTheStatementRuns) {
    const struct {
        const char* coluna;
        Value valor;
        const char* porque;
    } casos[] = {
        {"SM", Value(Decimal{32768, 0}), "beyond SMALLINT"},
        {"TXT", Value(QStringLiteral("1234567")), "a text longer than its column"},
        {"CH", Value(QStringLiteral("ABCDE")), "a text longer than its CHAR column"},
        {"CH", Value(QStringLiteral("\u00c7ABCD")), "and with a letter of the code page in it"},
        {"VALOR", Value(QStringLiteral("12,50")), "a text into a number"},
        {"DT", Value(QStringLiteral("05/03/2011")), "a text into a date"},
        {"HR", Value(QStringLiteral("10:00")), "a text into a time"},
        {"MOMENTO", Value(QStringLiteral("05/03/2005 10:00:00")), "a text into a timestamp"},
        {"MOMENTO", Value(QDateTime()), "an invalid date and time"},
        {"MEMO", Value(int64_t(5)), "a number into a blob"},
        {"VALOR", Value(Decimal{std::numeric_limits<int64_t>::max() / 10, 0}), "no room for the column's decimals"},
    };
    int id = 0;
    for (const auto& c : casos) {
        BoundCommand ins(*db, db->DefaultTransaction(),
                         QStringLiteral("INSERT INTO B (ID, %1) VALUES (?, ?)").arg(QLatin1String(c.coluna)));
        ++id;
        EXPECT_THROW(ins.Execute({Value(int64_t(id)), c.valor}), fb::Error) << c.porque;
        EXPECT_EQ(Coluna(id, QStringLiteral("ID")), QStringLiteral("<none>")) << c.porque;
        const Value chave(int64_t(++id));
        const Value* onde[] = {&chave, &c.valor};
        EXPECT_THROW(ins.Execute(onde, 2), fb::Error) << c.porque << " (where they are)";
        EXPECT_EQ(Coluna(id, QStringLiteral("ID")), QStringLiteral("<none>")) << c.porque << " (where they are)";
    }
    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID) VALUES (?)"));
    EXPECT_THROW(ins.Execute({}), fb::Error) << "one value per parameter";
    const Value um(int64_t(1));
    const Value* dois[] = {&um, &um};
    EXPECT_THROW(ins.Execute(dois, 2), fb::Error) << "one value per parameter, where they are";
    EXPECT_EQ(Coluna(1, QStringLiteral("ID")), QStringLiteral("<none>"));
}

TEST_P(BoundCommands, FirstRowOfALookUp) {
    db->ExecuteImmediate("INSERT INTO B (ID, VALOR, TXT, CH) VALUES (1, 12.50, 'UM', 'AB')");
    db->ExecuteImmediate("INSERT INTO B (ID, VALOR, TXT, CH) VALUES (2, NULL, 'DOIS', NULL)");
    BoundCommand q(*db, db->DefaultTransaction(), QStringLiteral("SELECT ID, VALOR, TXT, CH FROM B WHERE TXT = ?"));
    std::vector<Value> r = q.FirstRow({Value(QStringLiteral("UM"))});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].toInt64(), 1);
    EXPECT_EQ(r[1], Value(Decimal{1250, -2}));
    EXPECT_EQ(r[2].toString(), QStringLiteral("UM"));
    EXPECT_EQ(r[3].toString(), QStringLiteral("AB"));
    r = q.FirstRow({Value(QStringLiteral("DOIS"))});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[1].isNull());
    EXPECT_TRUE(r[3].isNull());
    EXPECT_TRUE(q.FirstRow({Value(QStringLiteral("TRES"))}).empty());
    BoundCommand g(*db, db->DefaultTransaction(), QStringLiteral("SELECT COUNT(*) FROM B"));
    EXPECT_EQ(g.FirstRow({}).at(0).toInt64(), 2);
    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID) VALUES (3)"));
    EXPECT_THROW(ins.FirstRow({}), fb::Error) << "a statement without rows";
}

// A command outlives the connection it was prepared on: after the database
// is closed and opened again it is prepared on the new connection, even where
// the new connection's handle sits where the old one's was.
TEST_P(BoundCommands, ACommandRunsAgainAfterItsDatabaseIsOpenedAgain) {
    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID) VALUES (?)"));
    BoundCommand conta(*db, db->DefaultTransaction(), QStringLiteral("SELECT COUNT(*) FROM B"));
    ins.Execute({Value(int64_t(1))});
    for (int vez = 2; vez <= 4; ++vez) {
        db->Close();
        db->Open();
        ins.Execute({Value(int64_t(vez))});
        EXPECT_EQ(conta.FirstRow({}).at(0).toInt64(), vez);
    }
}

// Every row of a reading, one at a time in the statement's order, each value
// as a one-row look-up gives it; a reading the caller stops by a failure can
// be run again at once.
TEST_P(BoundCommands, EachRowOfAReading) {
    db->ExecuteImmediate("INSERT INTO B (ID, VALOR, TXT, CH) VALUES (1, 12.50, 'UM', 'AB')");
    db->ExecuteImmediate("INSERT INTO B (ID, VALOR, TXT, CH) VALUES (2, NULL, 'DOIS', NULL)");
    db->ExecuteImmediate("INSERT INTO B (ID, VALOR, TXT, CH) VALUES (3, -0.05, 'TRES', 'C')");
    BoundCommand q(*db, db->DefaultTransaction(),
                   QStringLiteral("SELECT ID, VALOR, TXT, CH FROM B WHERE ID >= ? ORDER BY ID DESC"));
    const auto Le = [&q](int64_t desde) {
        QStringList linhas;
        q.EachRow({Value(desde)}, [&linhas](const std::vector<Value>& r) {
            ASSERT_EQ(r.size(), 4u);
            QStringList l;
            for (const Value& v : r) l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            linhas << l.join(QLatin1Char('|'));
        });
        return linhas;
    };
    EXPECT_EQ(Le(1), (QStringList{"3|-0,05|TRES|C", "2|<null>|DOIS|<null>", "1|12,5|UM|AB"}));
    EXPECT_EQ(Le(3), QStringList{"3|-0,05|TRES|C"});
    EXPECT_TRUE(Le(4).isEmpty());
    // The exact number comes back exact, not through its text.
    std::vector<Value> primeira;
    q.EachRow({Value(int64_t(1))}, [&primeira](const std::vector<Value>& r) {
        if (primeira.empty()) primeira = r;
    });
    ASSERT_EQ(primeira.size(), 4u);
    EXPECT_EQ(primeira[1], Value(Decimal{-5, -2}));

    int vistas = 0;
    EXPECT_THROW(q.EachRow({Value(int64_t(1))},
                           [&vistas](const std::vector<Value>&) {
                               ++vistas;
                               throw std::runtime_error("parou");
                           }),
                 std::runtime_error);
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(Le(2), (QStringList{"3|-0,05|TRES|C", "2|<null>|DOIS|<null>"}));

    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID) VALUES (4)"));
    EXPECT_THROW(ins.EachRow({}, [](const std::vector<Value>&) {}), fb::Error) << "a statement without rows";
    EXPECT_EQ(Coluna(4, QStringLiteral("ID")), QStringLiteral("<none>")) << "refused before it runs";
}

// The connection counts each statement it runs, by whatever road, and not
// the preparing of a command nor the rows fetched from an open query.
TEST_P(BoundCommands, TheConnectionCountsEachStatementRun) {
    db->ExecuteImmediate("INSERT INTO B (ID) VALUES (1)");
    db->ExecuteImmediate("INSERT INTO B (ID) VALUES (2)");
    BoundCommand ins(*db, db->DefaultTransaction(), QStringLiteral("INSERT INTO B (ID) VALUES (?)"));
    BoundCommand um(*db, db->DefaultTransaction(), QStringLiteral("SELECT ID FROM B WHERE ID = ?"));
    fb::Query q(*db);
    q.setSql(QStringLiteral("SELECT ID FROM B ORDER BY ID"));
    const struct {
        const char* como;
        std::function<void()> roda;
        quint64 conta;
    } casos[] = {
        {"nothing run", [] {}, 0},
        {"an immediate statement", [&] { db->ExecuteImmediate("UPDATE B SET SM = 1"); }, 1},
        {"a prepared command twice", [&] { ins.Execute({Value(int64_t(10))}); ins.Execute({Value(int64_t(11))}); }, 2},
        {"a one-row look-up", [&] { um.FirstRow({Value(int64_t(1))}); }, 1},
        {"a query opened and read to its end", [&] { q.Open(); while (!q.Eof()) q.Next(); q.Close(); }, 1},
        {"the same query opened again", [&] { q.Open(); q.Close(); }, 1},
        {"a command refused before it runs", [&] { EXPECT_THROW(ins.FirstRow({Value(int64_t(12))}), fb::Error); }, 0},
    };
    for (const auto& c : casos) {
        const quint64 antes = db->StatementsRun();
        c.roda();
        EXPECT_EQ(db->StatementsRun() - antes, c.conta) << c.como;
    }
}

// A reading refused for an index another connection changed is run again
// only while none of its rows reached the caller: once a row was handed
// out, the refusal, wherever it comes from (here the handler's, as a
// look-up of its own through the changed index raises it), goes to the
// caller, and no row is handed out twice.
TEST_P(BoundCommands, AReadingRefusedAfterItHandedOutRowsIsNotRunAgain) {
    db->ExecuteImmediate("INSERT INTO B (ID) VALUES (1)");
    db->ExecuteImmediate("INSERT INTO B (ID) VALUES (2)");
    db->ExecuteImmediate("INSERT INTO B (ID) VALUES (3)");
    BoundCommand q(*db, db->DefaultTransaction(), QStringLiteral("SELECT ID FROM B WHERE ID >= ? ORDER BY ID"));
    const struct {
        const char* caso;
        fb::Error recusa;
        int depois;  // the row whose handling meets the refusal
    } casos[] = {
        {"index deleted, first row", fb::Error("index unexpectedly deleted", fb::gds::random), 1},
        {"index deleted, last row", fb::Error("index unexpectedly deleted", fb::gds::random), 3},
        {"obsolete metadata, second row", fb::Error("object B is in use", fb::gds::obsolete_metadata), 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(fb::PreparedOnChangedIndex(c.recusa)) << "the refusal the reading is run again for";
        QStringList vistas;
        const quint64 antes = db->StatementsRun();
        try {
            q.EachRow({Value(int64_t(1))}, [&](const std::vector<Value>& r) {
                vistas << r.at(0).toString();
                if (vistas.size() == c.depois) throw c.recusa;
            });
            ADD_FAILURE() << "the refusal did not reach the caller";
        } catch (const fb::Error& e) {
            EXPECT_EQ(e.message(), c.recusa.message());
        }
        QStringList esperadas;
        for (int i = 1; i <= c.depois; ++i) esperadas << QString::number(i);
        EXPECT_EQ(vistas, esperadas) << "each row once";
        EXPECT_EQ(db->StatementsRun() - antes, 1u) << "run once";
    }
    // And the reading runs whole again afterwards.
    QStringList todas;
    q.EachRow({Value(int64_t(1))}, [&](const std::vector<Value>& r) { todas << r.at(0).toString(); });
    EXPECT_EQ(todas, (QStringList{"1", "2", "3"}));
}
