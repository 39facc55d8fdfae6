#include "db/schema/CriacaoExclusiva.h"

#include "fb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace schema {

namespace {

// Takes the lock, waiting while a live program holds it. A lock file that
// names no holder (cut short by a program killed between making it and
// writing its name into it, or holding anything else) is given up by no one:
// it is removed, which the system refuses while its maker still holds it;
// where something that is not a file stands in its place, no lock can be
// taken at all (false).
bool Trava(QLockFile& trava, const QString& caminho) {
    for (;;) {
        if (trava.tryLock(100)) return true;
        if (trava.error() != QLockFile::LockFailedError) return false;
        qint64 pid = 0;
        QString maquina;
        QString programa;
        if (trava.getLockInfo(&pid, &maquina, &programa)) continue;
        const QFileInfo info(caminho);
        if (info.exists() && !info.isFile()) return false;
        trava.removeStaleLockFile();
    }
}

}  // namespace

QString NomeArquivoEmConstrucao(const QString& arquivo) { return arquivo + QStringLiteral(".criando"); }

bool CriaArquivoExclusivo(const QString& arquivo, const std::function<void(const QString& temporario)>& constroi) {
    const QString caminhoTrava = arquivo + QStringLiteral(".trava");
    QLockFile trava(caminhoTrava);
    // A build of a large database takes long: the lock is stale only when
    // the process that holds it is gone, never by its age.
    trava.setStaleLockTime(0);
    if (!Trava(trava, caminhoTrava))
        throw fb::Error(QStringLiteral("Não foi possível reservar a criação do banco de dados ") + arquivo +
                        QStringLiteral(" (trava ") + arquivo + QStringLiteral(".trava)"));
    if (QFileInfo::exists(arquivo)) return false;

    const QString temporario = NomeArquivoEmConstrucao(arquivo);
    if (QFileInfo::exists(temporario) && !QFile::remove(temporario))
        throw fb::Error(QStringLiteral("Não foi possível remover o arquivo de uma criação interrompida: ") + temporario);
    try {
        constroi(temporario);
    } catch (...) {
        QFile::remove(temporario);
        throw;
    }
    if (!QFile::rename(temporario, arquivo))
        throw fb::Error(QStringLiteral("Não foi possível dar ao banco de dados criado o seu nome: ") + temporario +
                        QStringLiteral(" -> ") + arquivo);
    return true;
}

}  // namespace schema
