#include "TestSupport.h"

#include <QDir>

namespace testsupport {

TempFolder::TempFolder() : dir_(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brevanton-test-XXXXXX")) {
    dir_->setAutoRemove(true);
}

ProgramFolder::ProgramFolder() {
    hadPrevious_ = qEnvironmentVariableIsSet("BREVANTON_PASTA_APLICACAO");
    previous_ = qgetenv("BREVANTON_PASTA_APLICACAO");
    qputenv("BREVANTON_PASTA_APLICACAO", folder_.path().toLocal8Bit());
}

ProgramFolder::~ProgramFolder() {
    if (hadPrevious_) qputenv("BREVANTON_PASTA_APLICACAO", previous_);
    else qunsetenv("BREVANTON_PASTA_APLICACAO");
}

QString fixturePath(const QString& relative) { return QString(BREVANTON_FIXTURES_DIR) + "/" + relative; }
QString corpusPath(const QString& relative) { return QString(BREVANTON_CORPUS_DIR) + "/" + relative; }
QString binPath(const QString& relative) { return QString(BREVANTON_BIN_DIR) + "/" + relative; }

QString serverAddress() { return qEnvironmentVariable("BREVANTON_TEST_FB_SERVER"); }
QString serverPassword() {
    QString pw = qEnvironmentVariable("BREVANTON_TEST_FB_PASSWORD");
    return pw.isEmpty() ? QStringLiteral("masterkey") : pw;
}

}  // namespace testsupport
