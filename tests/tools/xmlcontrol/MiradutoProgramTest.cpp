// The program as a user starts it: it comes up on its host page, touches no
// database and writes no settings until "Abre", and a termination signal
// ends it through its main window's close with result 0.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

TEST(MiradutoProgram, StartsOnTheHostPageAndEndsOnATerminationSignal) {
    testsupport::TempFolder programa;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("BREVANTON_PASTA_APLICACAO", programa.path());
    p.setProcessEnvironment(env);
    p.start(testsupport::binPath("Miraduto"), {});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    EXPECT_FALSE(p.waitForFinished(1500)) << "ended by itself: " << p.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(programa.file("Miraduto.cfg")));
    EXPECT_FALSE(QFileInfo::exists(programa.file("DADOS_MIRADUTO/MIRADUTO.FDB"))) << "nothing before Abre";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
