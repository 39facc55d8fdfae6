// The program as a user starts it: the reminders come up first, and a
// termination asked for from outside while they are up ends it normally.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace {

TEST(PrancheloProgram, SigtermWhileTheRemindersAreUpEndsItWithStatusZero) {
    testsupport::TempFolder programa;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", programa.path());
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Pranchelo"), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    EXPECT_FALSE(p.waitForFinished(2000)) << "ended by itself: " << p.readAllStandardError().toStdString();
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The reminders were closed unchanged, and nothing opened the tool
    // database.
    EXPECT_FALSE(QFileInfo::exists(programa.file("lembretes.txt")));
    EXPECT_FALSE(QFileInfo::exists(programa.file("DADOS_PRANCHELO")));
    EXPECT_TRUE(p.readAllStandardError().contains("SIGTERM"));
}

}  // namespace
