#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace fb {
class Database;
}

namespace testsupport {

// The header of the connected database as the engine reports it to the
// connection (the monitoring tables refuse a file whose path passes 255
// characters; these do not).
struct CabecalhoBanco {
    int paginas = 0;   // the page size, in bytes
    int dialeto = 0;   // the SQL dialect
    bool gravacaoForcada = false;
};
CabecalhoBanco Cabecalho(fb::Database& db);
// The rows of the table the connection has read in natural order since it
// was opened, as the engine counts them for it.
qint64 LeiturasSequenciais(fb::Database& db, const QString& tabela);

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
// Folder of the build where tests leave pictures of printed pages for a
// person to look at (created when missing).
QString pagesForReview();

// The text of a PDF as `pdftotext -layout` gives it, one list of lines per
// page, normalised: NFKC (ligatures apart), runs of blanks as one blank,
// blanks at both ends and empty lines dropped.
QList<QStringList> PdfPages(const QString& pdf);
// Pages and page size ("612 x 1008 pts") as `pdfinfo` reports them.
int PdfPageCount(const QString& pdf);
QString PdfPageSize(const QString& pdf);
// The text lines of a PDF page as `pdftotext -bbox-layout` places them, with
// their boxes in millimetres from the paper's top-left corner.
struct PdfLine {
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};
QList<PdfLine> PdfLineBoxes(const QString& pdf, int page = 1);
// Renders page 1 with `pdftoppm` into pagesForReview()/<name>.png and
// returns the picture's path (empty on failure).
QString RenderFirstPage(const QString& pdf, const QString& name);
QString corpusPath(const QString& relative);
QString binPath(const QString& relative);
// Files that test programs build once and share: under the build folder,
// never in the program folder beside the executables.
QString cachePath(const QString& relative);

// The server address (host/port) of the private Firebird server, or empty.
QString serverAddress();
// The SYSDBA password of the private Firebird server.
QString serverPassword();

}  // namespace testsupport
