/*
 * Starts one copy of this test program per disk size, all before waiting on the first, then
 * collects each copy's result in the order of the sizes. The size travels through an environment
 * variable that the parent sets and the child reads back before mounting. Check the machine first,
 * since the run itself does not look at privileges.
 */
#include "DiscoPequeno.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace testsupport {

namespace {
constexpr const char* kTamanho = "BREVANTON_TESTE_DISCO_MB";
}

// Needs the effective user to be root; motivo may be null and is left untouched on success.
bool PodeMontarDiscoPequeno(QString* motivo) {
    if (::geteuid() != 0) {
        if (motivo) *motivo = QStringLiteral("a tmpfs of a given size is mounted only by root");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) {
        if (motivo) *motivo = QStringLiteral("no unshare (util-linux) to make a mount namespace");
        return false;
    }
    return true;
}

QStringList RodaNumDiscoPequeno(const QString& filtro, const QList<int>& tamanhosMb) {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    const QString programa = QCoreApplication::applicationFilePath();
    // Each child writes to a file of its own: children that wait on each
    // other never block on an output nobody reads.
    ProgramFolder saidas;
    std::vector<std::unique_ptr<QProcess>> filhos;
    QStringList falhas;
    // The size names both the lock folder and the output file, so the sizes in one call must
    // differ: 8 gives firebird-8 and filho-8.txt.
    for (int mb : tamanhosMb) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QString::fromLatin1(kTamanho), QString::number(mb));
        const QString travas = saidas.file(QStringLiteral("firebird-%1").arg(mb));
        QDir().mkpath(travas);
        amb.insert(QStringLiteral("FIREBIRD_LOCK"), travas);
        p->setProcessEnvironment(amb);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(saidas.file(QStringLiteral("filho-%1.txt").arg(mb)));
        // Private propagation keeps the child's mounts out of the parent's namespace. unshare then
        // becomes the program, so the exit code and a kill are the test's own.
        p->start(unshare, {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                           programa, QStringLiteral("--gtest_also_run_disabled_tests"),
                           QStringLiteral("--gtest_filter=") + filtro});
        filhos.push_back(std::move(p));
    }
    for (size_t i = 0; i < filhos.size(); ++i) {
        QProcess& p = *filhos[i];
        const QString nome = QStringLiteral("disco de %1 MB: ").arg(tamanhosMb[int(i)]);
        // The 240 s count from this child's turn, not from its start: a later child has also had
        // the time spent on those before it.
        if (!p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished(5000);
            falhas << nome + QStringLiteral("não terminou em 240 s");
            continue;
        }
        QFile arquivo(saidas.file(QStringLiteral("filho-%1.txt").arg(tamanhosMb[int(i)])));
        const QString saida = arquivo.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(arquivo.readAll()) : QString();
        if (p.exitStatus() != QProcess::NormalExit)
            falhas << nome + QStringLiteral("o programa terminou (sinal)\n") + saida.right(3000);
        else if (p.exitCode() != 0 || !saida.contains(QStringLiteral("[  PASSED  ] 1 test")))
            falhas << nome + QStringLiteral("saída %1\n").arg(p.exitCode()) + saida.right(3000);
    }
    return falhas;
}

int TamanhoDoDiscoPequeno() { return qEnvironmentVariableIntValue(kTamanho); }

bool MontaDiscoPequeno(const QString& pasta, int mb, QString* erro, bool aumenta) {
    if (!QDir().mkpath(pasta)) {
        if (erro) *erro = QStringLiteral("pasta não criada: ") + pasta;
        return false;
    }
    const QByteArray destino = QFile::encodeName(pasta);
    const QByteArray opcoes = "size=" + QByteArray::number(mb) + "m";
    // With aumenta, the tmpfs must already be mounted at pasta; the remount changes its limit and
    // keeps its files. For mb = 8 the option is "size=8m".
    if (::mount("tmpfs", destino.constData(), "tmpfs", aumenta ? MS_REMOUNT : 0, opcoes.constData()) != 0) {
        if (erro) *erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace testsupport
