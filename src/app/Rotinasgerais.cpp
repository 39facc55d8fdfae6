/*
 * Resolves the program folder as a clean absolute path with native separators; an empty
 * environment variable counts as unset.
 */
#include "app/Rotinasgerais.h"

#include <QCoreApplication>
#include <QDir>

namespace Rotinasgerais {

QString DiretorioAplicacao() {
    QString dir = qEnvironmentVariable("BREVANTON_PASTA_APLICACAO");
    if (dir.isEmpty()) dir = QCoreApplication::applicationDirPath();
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    return QDir::toNativeSeparators(dir);
}

}  // namespace Rotinasgerais
