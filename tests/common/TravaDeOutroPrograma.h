#pragma once

// The lock of a database build held by another live program: this test
// executable started again on one disabled test, whose body is
// SeguraTravaComoOutroPrograma, holding the lock until it is killed. The
// test program that uses it defines that disabled test.

#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// In the started program: takes the lock named by BREVANTON_TRAVA as a
// build takes it, tells so by the file BREVANTON_TRAVA_MARCA and holds it
// (five minutes at most, should the test that started it be gone). With
// BREVANTON_TRAVA_CONTEUDO, the lock's file then holds that text instead of
// its holder (mode 0600): the lock as a program finds it that can neither
// read nor remove it.
inline void SeguraTravaComoOutroPrograma() {
    QLockFile trava(qEnvironmentVariable("BREVANTON_TRAVA"));
    trava.setStaleLockTime(0);
    ASSERT_TRUE(trava.tryLock(10000)) << int(trava.error());
    if (qEnvironmentVariableIsSet("BREVANTON_TRAVA_CONTEUDO")) {
        QFile f(qEnvironmentVariable("BREVANTON_TRAVA"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(qEnvironmentVariable("BREVANTON_TRAVA_CONTEUDO").toUtf8());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    QFile marca(qEnvironmentVariable("BREVANTON_TRAVA_MARCA"));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    QThread::sleep(300);
}

class TravaDeOutroPrograma {
public:
    // trava: the lock file; teste: the disabled test that is the holder's
    // body ("Suite.DISABLED_Name"). Waits until the lock is held.
    // conteudo, when given: what the lock's file holds instead of its holder.
    TravaDeOutroPrograma(const QString& trava, const QString& teste, const QString* conteudo = nullptr)
        : marca_(pasta_.file(QStringLiteral("segura"))) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BREVANTON_TRAVA"), trava);
        if (conteudo) env.insert(QStringLiteral("BREVANTON_TRAVA_CONTEUDO"), *conteudo);
        env.insert(QStringLiteral("BREVANTON_TRAVA_MARCA"), marca_);
        programa_.setProcessEnvironment(env);
        programa_.setProcessChannelMode(QProcess::MergedChannels);
        programa_.setWorkingDirectory(pasta_.path());
        programa_.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + teste});
        QElapsedTimer relogio;
        relogio.start();
        while (!QFileInfo::exists(marca_) && programa_.state() != QProcess::NotRunning && relogio.elapsed() < 30000)
            programa_.waitForFinished(50);
    }
    ~TravaDeOutroPrograma() { Encerra(); }
    TravaDeOutroPrograma(const TravaDeOutroPrograma&) = delete;
    TravaDeOutroPrograma& operator=(const TravaDeOutroPrograma&) = delete;

    // Whether the holder took the lock and still runs.
    bool Segura() const { return QFileInfo::exists(marca_) && programa_.state() == QProcess::Running; }
    // Kills the holder, as a program killed in the middle of its build.
    void Encerra() {
        if (programa_.state() == QProcess::NotRunning) return;
        programa_.kill();
        programa_.waitForFinished(10000);
    }
    // The sentence that names the holder of the lock of the file's build.
    QString Quem(const QString& arquivo) const {
        return QStringLiteral("o programa ") + QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
               QStringLiteral(", processo ") + QString::number(programa_.processId()) + QStringLiteral(", em ") +
               QSysInfo::machineHostName() + QStringLiteral(", está criando o banco de dados ") + arquivo;
    }
    QString Saida() { return QString::fromLocal8Bit(programa_.readAll()); }

private:
    TempFolder pasta_;
    QString marca_;
    QProcess programa_;
};

}  // namespace testsupport
