// The program as a user starts it: it comes up with its windows and stays
// until it is ended, having read and written no settings.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace {

TEST(GatherProgram, StartsRunsUntilEndedBySigtermAndExitsCleanlyWithoutTouchingItsSettingsFile) {
    testsupport::TempFolder programa;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", programa.path());
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Sorvanela"), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    EXPECT_FALSE(p.waitForFinished(1500)) << "ended by itself: " << p.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(programa.file("Sorvanela.cfg")));
    // SIGTERM closes it as its main window's close does: a normal exit with
    // status 0, not the end by the signal.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace
