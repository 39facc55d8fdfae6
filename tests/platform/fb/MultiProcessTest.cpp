#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <gtest/gtest.h>

#include <QProcess>

// The main program, the DANFE printer, isql-fb and gbak open the same files:
// a second process must be able to attach while this one holds the file.
TEST(SharedFile, TwoProcessesHoldOneDatabaseAtTheSameTime) {
    testsupport::TempFolder tmp;
    fb::ConnectParams p;
    p.databaseName = tmp.file("compartilhado.fdb");
    fb::Database db(p);
    db.Create();
    db.ExecuteImmediate("CREATE TABLE T (ID INTEGER)");
    db.DefaultTransaction().Commit();

    QProcess probe;
    probe.start(testsupport::binPath("fb_attach_probe"), {p.databaseName});
    ASSERT_TRUE(probe.waitForStarted(5000));
    ASSERT_TRUE(probe.waitForReadyRead(15000)) << probe.readAllStandardError().toStdString();
    const QString line = QString::fromLocal8Bit(probe.readLine()).trimmed();
    EXPECT_EQ(line, "GRAVOU") << probe.readAllStandardError().toStdString();

    // Its row seen from this side, while the other process still holds it.
    db.DefaultTransaction().Commit();
    fb::Query q(db);
    q.setSql("SELECT ID FROM T");
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsInteger(), probe.processId());

    probe.write("\n");
    probe.closeWriteChannel();
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
}
