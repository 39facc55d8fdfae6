// The program as a user starts it: the reminders come up first, and a
// termination asked for from outside while they are up ends it normally;
// a handler that fails leaves it running with its window.

#include "PrancheloFixture.h"
#include "ScriptedProgram.h"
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

// "Exporta p/tarvelo" into a file whose folder is a regular file (no user,
// root included, can write there): the failure is told in the error box, the
// workbench stays on its page and the program goes on, to end normally.
TEST(PrancheloProgram, AFailedExportIsToldAndTheWorkbenchStaysOnItsPage) {
    testsupport::TempFolder programa;
    const QString banco = programa.file("BANCO.GDB");
    pranchelotest::CriaBanco(banco);
    const QString comum = programa.file("arquivo-comum");
    pranchelotest::Grava(comum, "x");
    const QString destino = comum + "/tarvelo.txt";
    const QString marca = programa.file("depois-da-falha");
    testsupport::ScriptedProgram p("Pranchelo", programa.path(),
                                   "clica FrLembretes/BitBtn1\n"
                                   "clica FrInicial/Button4\n"
                                   "clica FrInicial/BitBtn2\n"
                                   "texto FrSelInterbase/Edit3 " + banco + "\n"
                                   "clica FrSelInterbase/BbAbre\n"
                                   "salva " + destino + "\n"
                                   "clica FrInterbase/Button14\n"
                                   "espera FrInterbase/Button14\n"
                                   "marca " + marca + "\n");
    ASSERT_TRUE(p.WaitForFile(marca, 60000)) << "the workbench's page was not seen after the export\n"
                                             << p.Output().toStdString();
    EXPECT_TRUE(p.Running()) << p.Output().toStdString();
    EXPECT_TRUE(p.Output().contains("mensagem: Não foi possível gravar o arquivo " + destino)) << p.Output().toStdString();
    EXPECT_FALSE(QFileInfo::exists(destino));
    ASSERT_TRUE(p.Terminate(20000)) << p.Output().toStdString();
    EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
}

}  // namespace
