#include "FbFixture.h"
#include "fb/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>
#include <future>

using fb::Database;
using fb::Error;

class Connection : public FbBackendTest {};
FB_BACKENDS(Connection);

TEST_P(Connection, CreatesReopensAndReportsTheProtocolItUses) {
    freshDb().ExecuteImmediate("CREATE TABLE T (ID INTEGER)");
    db->DefaultTransaction().Commit();
    db->Close();
    ASSERT_TRUE(QFileInfo::exists(tmp.file("t.fdb")));

    Database again(params("t.fdb"));
    again.Open();
    EXPECT_TRUE(again.Connected());
    const QString proto = again.NetworkProtocol();
    // A silent fall-back to the embedded engine (or the reverse) shows here.
    if (server()) EXPECT_EQ(proto.left(3), "TCP");
    else EXPECT_TRUE(proto.isEmpty()) << proto.toStdString();

    const testsupport::CabecalhoBanco c = testsupport::Cabecalho(again);
    EXPECT_EQ(c.paginas, 4096);
    EXPECT_EQ(c.dialeto, 3);
}

TEST_P(Connection, BadTargetsGiveAClearErrorNamingThePathAndCreateNothing) {
    QDir(tmp.path()).mkdir("pasta");
    QFile junk(tmp.file("lixo.gdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();

    // The reason, in words the user reads, before whatever the engine said.
    struct Case {
        const char* what;
        QString file;
        QRegularExpression reason;
    } cases[] = {
        {"missing file", "naoexiste.gdb", QRegularExpression("^(Arquivo de banco de dados não encontrado|o arquivo do banco de dados ou a pasta dele não existe)")},
        {"a folder", "pasta", QRegularExpression("^(O caminho indicado é uma pasta|o caminho do banco de dados é uma pasta)")},
        {"not a database", "lixo.gdb", QRegularExpression("^o arquivo não é um banco de dados do Firebird\n")},
    };
    for (const auto& c : cases) {
        Database d(params(c.file));
        try {
            d.Open();
            ADD_FAILURE() << c.what << ": opened";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(tmp.file(c.file))) << c.what << ": " << e.what();
            EXPECT_TRUE(c.reason.match(e.message()).hasMatch()) << c.what << ": " << e.what();
        }
        EXPECT_FALSE(d.Connected()) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.file("naoexiste.gdb")));
    EXPECT_EQ(QFileInfo(tmp.file("lixo.gdb")).size(), 8192);
}

TEST_P(Connection, CreateRefusesAnExistingFile) {
    freshDb().Close();
    Database d(params("t.fdb"));
    EXPECT_THROW(d.Create(), Error);
}

TEST_P(Connection, WrongPasswordOnTheServerIsRefusedWithThePath) {
    if (!server()) GTEST_SKIP() << "the embedded engine does not check passwords";
    freshDb().Close();
    auto p = params("t.fdb");
    p.password = "senha-errada";
    Database d(p);
    try {
        d.Open();
        FAIL() << "opened with a wrong password";
    } catch (const Error& e) {
        EXPECT_EQ(e.gdsCode(), fb::gds::login) << e.what();
        EXPECT_TRUE(e.message().contains(tmp.file("t.fdb"))) << e.what();
    }
}

TEST_P(Connection, DefaultCollationMakesComparisonsIgnoreCaseAndAccents) {
    auto p = params("ptbr.fdb");
    p.defaultCollation = "WIN_PTBR";
    db = std::make_unique<Database>(p);
    db->Create();
    db->ExecuteImmediate("CREATE TABLE PESSOA (NOME VARCHAR(40))");
    db->DefaultTransaction().CommitRetaining();
    db->ExecuteImmediate(QString::fromUtf8("INSERT INTO PESSOA VALUES ('João')"));
    fb::Query q(*db);
    q.setSql("SELECT COUNT(*) FROM PESSOA WHERE NOME = 'JOAO'");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

// A statement that would never end, run on another thread, is stopped by a
// cancel asked from this one (asked again until it ends, in case the first
// came before it began), and the attachment goes on; a cancel asked while
// nothing runs fails nothing after it.
TEST_P(Connection, ACancelStopsTheRunningStatementAndOneAskedWhenNothingRunsFailsNothing) {
    Database& d = freshDb();
    auto sempre = std::async(std::launch::async, [&] {
        try {
            d.ExecuteImmediate("EXECUTE BLOCK AS DECLARE I BIGINT = 0; BEGIN WHILE (1 = 1) DO I = I + 1; END");
        } catch (const Error& e) {
            return e.gdsCode();
        }
        return 0L;
    });
    int pedidos = 0;
    do {
        d.CancelRunning();
    } while (sempre.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready && ++pedidos < 1200);
    ASSERT_EQ(sempre.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "the statement was not stopped";
    EXPECT_EQ(sempre.get(), fb::gds::cancelled);

    d.CancelRunning();
    fb::Query q(d);
    q.setSql("SELECT COUNT(*) FROM RDB$RELATIONS");
    EXPECT_NO_THROW(q.Open());
    EXPECT_GT(q.Fields(0).AsInteger(), 0);
}

TEST(ConnectionNames, ServerAndLocalNamesAreToldApart) {
    struct {
        const char* name;
        bool remote;
        const char* file;
    } cases[] = {
        {"/tmp/x/AUD.GDB", false, "/tmp/x/AUD.GDB"},
        {"C:\\BREVANTON-3\\DADOS2\\BREVANTON2.GDB", false, "C:\\BREVANTON-3\\DADOS2\\BREVANTON2.GDB"},
        {"localhost:/dados/a.gdb", true, "/dados/a.gdb"},
        {"127.0.0.1/3051:/dados/a.gdb", true, "/dados/a.gdb"},
        {"servidor:C:\\dados\\a.gdb", true, "C:\\dados\\a.gdb"},
        {"relativo.gdb", false, "relativo.gdb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Database::IsRemoteName(c.name), c.remote) << c.name;
        EXPECT_EQ(Database::FilePart(c.name), QString(c.file)) << c.name;
    }
}
