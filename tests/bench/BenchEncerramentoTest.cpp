// How a benchmark program ends: what it made in its temporary folder and the
// processes it started go, whether it ends as usual or is ended by the
// deadline after a signal, where its own clean-up never runs.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

#include <cerrno>

namespace {

TEST(BenchEncerramento, TheRunsFolderAndItsChildrenGoAtAnOrdinaryEndAndAtTheDeadlineAfterASignal) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const struct {
        const char* nome;
        QStringList argumentos;
        int saida;
    } casos[] = {{"ordinary end", {}, 0}, {"deadline after SIGTERM", {"sinal"}, 128 + SIGTERM}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", tmp.path());
        env.remove("BREVANTON_BENCH_RAIZ");
        p.setProcessEnvironment(env);
        p.start(testsupport::binPath("bench_fim_prazo"), c.argumentos);
        // A failure bound: the deadline is five seconds after the signal.
        ASSERT_TRUE(p.waitForFinished(30000)) << "still running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.saida);
        const QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(linhas.size(), 3) << linhas.join('|').toStdString();
        // The run's own folder, inside the folder it was given.
        EXPECT_EQ(QFileInfo(linhas[0]).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
        EXPECT_TRUE(linhas[1].startsWith(linhas[0] + "/"));
        EXPECT_FALSE(QFileInfo::exists(linhas[1]));
        EXPECT_FALSE(QFileInfo::exists(linhas[0]));
        EXPECT_TRUE(QDir(tmp.path()).isEmpty()) << QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
        // The child it started is gone (killed and reaped, not left running).
        const pid_t filho = pid_t(linhas[2].toInt());
        ASSERT_GT(filho, 0);
        errno = 0;
        EXPECT_EQ(kill(filho, 0), -1) << "process " << filho << " still there";
        EXPECT_EQ(errno, ESRCH);
    }
}

}  // namespace
