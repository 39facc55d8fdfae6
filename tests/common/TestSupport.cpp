#include "TestSupport.h"
#include "CorpusSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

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
QString pagesForReview() {
    const QString dir = QString(BREVANTON_BUILD_DIR) + "/pages_for_review";
    QDir().mkpath(dir);
    return dir;
}

namespace {
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

QList<QStringList> PdfPages(const QString& pdf) {
    const QString out = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QList<QStringList> pages;
    QStringList pieces = out.split(QLatin1Char('\f'));
    if (!pieces.isEmpty() && pieces.last().trimmed().isEmpty()) pieces.removeLast();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& page : pieces) {
        QStringList lines;
        for (QString line : page.split(QLatin1Char('\n'))) {
            line = line.normalized(QString::NormalizationForm_KC).replace(blanks, QStringLiteral(" ")).trimmed();
            if (!line.isEmpty()) lines << line;
        }
        pages << lines;
    }
    return pages;
}

namespace {
QString pdfInfo(const QString& pdf, const QString& key) {
    for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    return QString();
}
}  // namespace

int PdfPageCount(const QString& pdf) { return pdfInfo(pdf, QStringLiteral("Pages")).toInt(); }
QString PdfPageSize(const QString& pdf) {
    QString s = pdfInfo(pdf, QStringLiteral("Page size"));
    const int paren = s.indexOf(QLatin1Char('('));
    return (paren > 0 ? s.left(paren) : s).trimmed();
}

QList<PdfLine> PdfLineBoxes(const QString& pdf, int page) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-f"),
                                                           QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression lineRe(
        QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</line>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordRe(QStringLiteral("<word[^>]*>([^<]*)</word>"));
    const double mm = 25.4 / 72.0;
    QList<PdfLine> out;
    for (auto it = lineRe.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QStringList words;
        for (auto w = wordRe.globalMatch(m.captured(5)); w.hasNext();) words << w.next().captured(1);
        PdfLine l;
        l.text = words.join(QLatin1Char(' '))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .normalized(QString::NormalizationForm_KC);
        l.left = m.captured(1).toDouble() * mm;
        l.top = m.captured(2).toDouble() * mm;
        l.right = m.captured(3).toDouble() * mm;
        l.bottom = m.captured(4).toDouble() * mm;
        out << l;
    }
    return out;
}

QString RenderFirstPage(const QString& pdf, const QString& name) {
    const QString base = pagesForReview() + QLatin1Char('/') + name;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return base + QStringLiteral(".png");
}

QString corpusDir() {
    const QString escolhida = qEnvironmentVariable("BREVANTON_CORPUS_DIR");
    return escolhida.isEmpty() ? QString(BREVANTON_CORPUS_DIR) : escolhida;
}

QString corpusPath(const QString& relative) { return corpusDir() + "/" + relative; }

QString corpusMissing(const QString& relative) {
    const QString pasta = QDir::cleanPath(corpusPath(relative));
    if (QFileInfo(pasta).isDir()) return QString();
    return QStringLiteral("the corpus folder %1 is not here; set BREVANTON_CORPUS_DIR to the folder of the real "
                          "input files to run this test")
        .arg(QDir::toNativeSeparators(pasta));
}
QString binPath(const QString& relative) { return QString(BREVANTON_BIN_DIR) + "/" + relative; }
QString cachePath(const QString& relative) { return QString(BREVANTON_BUILD_DIR) + "/test-cache/" + relative; }

QString serverAddress() { return qEnvironmentVariable("BREVANTON_TEST_FB_SERVER"); }
QString serverPassword() {
    QString pw = qEnvironmentVariable("BREVANTON_TEST_FB_PASSWORD");
    return pw.isEmpty() ? QStringLiteral("masterkey") : pw;
}

}  // namespace testsupport
