// The program as a user starts it: it comes up with its windows and stays
// until it is ended, having read and written no settings.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace {

TEST(GatherProgram, StartsAndRunsUntilEndedWithoutTouchingItsSettingsFile) {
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
    p.terminate();
    EXPECT_TRUE(p.waitForFinished(10000));
}

}  // namespace
