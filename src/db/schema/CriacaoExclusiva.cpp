#include "db/schema/CriacaoExclusiva.h"

#include "fb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace schema {

QString NomeArquivoEmConstrucao(const QString& arquivo) { return arquivo + QStringLiteral(".criando"); }

bool CriaArquivoExclusivo(const QString& arquivo, const std::function<void(const QString& temporario)>& constroi) {
    QLockFile trava(arquivo + QStringLiteral(".trava"));
    // A build of a large database takes long: the lock is stale only when
    // the process that holds it is gone, never by its age.
    trava.setStaleLockTime(0);
    if (!trava.lock())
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
