#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// A temporary folder that lives as long as the object; used for database
// files and for a program folder of the test's own.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_->path(); }
    QString file(const QString& name) const { return dir_->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// Points BREVANTON_PASTA_APLICACAO at a temporary folder for the lifetime of
// the object and restores the previous value afterwards.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return folder_.file(name); }

private:
    TempFolder folder_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

QString fixturePath(const QString& relative);
QString corpusPath(const QString& relative);
QString binPath(const QString& relative);

// The server address (host/port) of the private Firebird server, or empty.
QString serverAddress();
// The SYSDBA password of the private Firebird server.
QString serverPassword();

}  // namespace testsupport
