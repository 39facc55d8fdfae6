/*
 * Serves tests with what surrounds the code under test: figures asked of the Firebird engine,
 * temporary folders, the text and geometry of PDFs, paths of test files, and a child program led
 * by a script. The database helpers report trouble by throwing, while the PDF readers share one
 * runner of command-line tools that turns a failure into empty text, seen by the caller as no
 * pages, zero or an empty string. Corpus paths can end the running test as skipped. The script
 * runner gathers the child's output piece by piece in one string that its waiting methods share.
 */
#include "TestSupport.h"
#include "ScriptedProgram.h"
#include "CorpusSupport.h"

#include "fb/Api.h"
#include "fb/Database.h"
#include "fb/Query.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

// Asks for three items in one call and decodes the answer by item code, so their order in the
// buffer does not matter. An item that is absent leaves its field at the default.
CabecalhoBanco Cabecalho(fb::Database& db) {
    const unsigned char itens[] = {isc_info_page_size, isc_info_db_sql_dialect, isc_info_forced_writes};
    unsigned char buf[64] = {};
    fb::detail::Status st;
    try {
        db.attachment()->getInfo(&st, sizeof itens, itens, sizeof buf, buf);
    } catch (const Firebird::FbException& e) {
        fb::detail::rethrow(e);
    }
    // Clusters of the item, its length in two bytes and the value, its low
    // byte first, up to isc_info_end.
    CabecalhoBanco r;
    // For a value with the bytes 0, 32, 0, 0 the length bytes are 4 and 0; the inner loop runs
    // from the last byte to the first and makes 32 * 256 + 0 = 8192, and i moves on by 7 to the
    // next item.
    for (size_t i = 0; i + 3 <= sizeof buf && buf[i] != isc_info_end;) {
        const unsigned char item = buf[i];
        const int tamanho = buf[i + 1] | (buf[i + 2] << 8);
        // A length that would run past the buffer ends the reading; what was decoded before it is
        // kept.
        if (i + 3 + size_t(tamanho) > sizeof buf) break;
        int valor = 0;
        for (int k = tamanho - 1; k >= 0; --k) valor = (valor << 8) | buf[i + 3 + size_t(k)];
        if (item == isc_info_page_size) r.paginas = valor;
        else if (item == isc_info_db_sql_dialect) r.dialeto = valor;
        else if (item == isc_info_forced_writes) r.gravacaoForcada = valor != 0;
        i += 3 + size_t(tamanho);
    }
    return r;
}

// The engine counts by relation id, so the id is looked up first, in a short transaction of its
// own. The count grows over the life of the connection: to measure one statement, take the
// difference between a call before it and one after it.
qint64 LeiturasSequenciais(fb::Database& db, const QString& tabela) {
    int relacao = -1;
    {
        fb::Transaction t(db);
        t.StartTransaction();
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"));
        // Unquoted names are stored in upper case in the catalogue, so the caller may write the
        // table in either case.
        q.ParamByName(QStringLiteral("T")).value = fb::Value(tabela.toUpper());
        q.Open();
        if (!q.Eof()) relacao = q.Fields(0).AsInteger();
        q.Close();
        t.Commit();
    }
    if (relacao < 0) throw fb::Error(QStringLiteral("tabela inexistente: ") + tabela);
    const unsigned char item = isc_info_read_seq_count;
    std::vector<unsigned char> buf(1 << 16);
    fb::detail::Status st;
    try {
        db.attachment()->getInfo(&st, 1, &item, unsigned(buf.size()), buf.data());
    } catch (const Firebird::FbException& e) {
        fb::detail::rethrow(e);
    }
    // The item, its length in two bytes, then for each table read its id in
    // two bytes and its count in four, the low byte first.
    if (buf[0] != isc_info_read_seq_count) throw fb::Error(QStringLiteral("resposta inesperada do motor"));
    const size_t tamanho = size_t(buf[1] | (buf[2] << 8));
    qint64 r = 0;
    // Entries are six bytes long and start after the three bytes of the heading. With a length of
    // 12, i takes 3 and 9 and stops at 15, because 15 + 6 passes 3 + 12. The second condition
    // keeps the reading inside the buffer whatever length is announced.
    for (size_t i = 3; i + 6 <= 3 + tamanho && i + 6 <= buf.size(); i += 6) {
        const int id = buf[i] | (buf[i + 1] << 8);
        const qint64 n = qint64(buf[i + 2]) | (qint64(buf[i + 3]) << 8) | (qint64(buf[i + 4]) << 16) |
                         (qint64(buf[i + 5]) << 24);
        if (id == relacao) r += n;
    }
    return r;
}

TempFolder::TempFolder() : dir_(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/brevanton-test-XXXXXX")) {
    dir_->setAutoRemove(true);
}

ProgramFolder::ProgramFolder() {
    hadPrevious_ = qEnvironmentVariableIsSet("BREVANTON_PASTA_APLICACAO");
    // An empty value and an unset variable look alike in previous_, so hadPrevious_ decides
    // whether the destructor puts the value back or removes the variable.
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
// Runs a tool for at most a minute. A tool that is not installed, runs out of time or exits with
// an error gives an empty string, the same as a tool that printed nothing.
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
    // pdftotext closes each page with a form feed, so two pages split into three pieces, the last
    // one empty. Just one piece is dropped, so a blank last page still counts. When the tool
    // failed, the single empty piece goes and the list is empty.
    if (!pieces.isEmpty() && pieces.last().trimmed().isEmpty()) pieces.removeLast();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& page : pieces) {
        QStringList lines;
        for (QString line : page.split(QLatin1Char('\n'))) {
            // Normalising comes first: NFKC turns a no-break space into a plain one, which the
            // replacement then joins with its neighbours.
            line = line.normalized(QString::NormalizationForm_KC).replace(blanks, QStringLiteral(" ")).trimmed();
            if (!line.isEmpty()) lines << line;
        }
        pages << lines;
    }
    return pages;
}

namespace {
QString pdfInfo(const QString& pdf, const QString& key) {
    // The colon is part of the match, so a key that merely begins another key does not pick up its
    // line.
    for (const QString& line : run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':'))) return line.mid(key.size() + 1).trimmed();
    return QString();
}
}  // namespace

// Zero when pdfinfo failed or printed no such line.
int PdfPageCount(const QString& pdf) { return pdfInfo(pdf, QStringLiteral("Pages")).toInt(); }
QString PdfPageSize(const QString& pdf) {
    QString s = pdfInfo(pdf, QStringLiteral("Page size"));
    // pdfinfo may add the paper's name: "595 x 842 pts (A4)" becomes "595 x 842 pts".
    const int paren = s.indexOf(QLatin1Char('('));
    return (paren > 0 ? s.left(paren) : s).trimmed();
}

QList<PdfLine> PdfLineBoxes(const QString& pdf, int page) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), QStringLiteral("-f"),
                                                           QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), pdf, QStringLiteral("-")});
    // The words of a line stand on lines of their own in the output, hence the option that lets
    // the dot match line breaks; the lazy group stops at the nearest closing tag instead of
    // swallowing the lines that follow.
    static const QRegularExpression lineRe(
        QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</line>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordRe(QStringLiteral("<word[^>]*>([^<]*)</word>"));
    // PDF coordinates are in points, 72 to the inch: 612 points make 215.9 mm.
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
    // With -singlefile the tool adds no page number to the name, so the picture is exactly base
    // plus ".png", the path returned below.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return base + QStringLiteral(".png");
}

// The environment wins over the folder fixed at build time; an empty variable counts as unset.
QString corpusDir() {
    const QString escolhida = qEnvironmentVariable("BREVANTON_CORPUS_DIR");
    return escolhida.isEmpty() ? QString(BREVANTON_CORPUS_DIR) : escolhida;
}

namespace {

QString semCorpus(const QString& pasta) {
    return QStringLiteral("the corpus folder %1 is not here; set BREVANTON_CORPUS_DIR to the folder of the real "
                          "input files to run this test")
        .arg(QDir::toNativeSeparators(pasta));
}

}  // namespace

// Every test reads the corpus through here: on a machine without the corpus
// folder (or without the folder of its first level the path lies in) the
// running test is skipped there and then, naming the folder, whatever it
// was going to do with the path. The skip is recorded first and the test
// left through the exception GoogleTest takes as an outcome already
// reported. Outside a running test the path is only given back.
QString corpusPath(const QString& relative) {
    const QString caminho = corpusDir() + "/" + relative;
    if (!::testing::UnitTest::GetInstance()->current_test_info()) return caminho;
    // Empty sections are skipped, so a leading slash does no harm: "notas/2015/a.txt" and
    // "/notas/2015/a.txt" both check the folder notas. A file missing deeper down does not skip
    // the test; its path is returned and the test meets the absence itself.
    const QString primeira = relative.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    const QString pasta = QDir::cleanPath(primeira.isEmpty() ? corpusDir() : corpusDir() + "/" + primeira);
    if (QFileInfo::exists(pasta)) return caminho;
    const std::string motivo = semCorpus(pasta).toStdString();
    // GTEST_SKIP returns from the function it stands in and so needs one returning void; the
    // lambda provides it. That return leaves only the lambda, which is why the exception follows.
    [&motivo] { GTEST_SKIP() << motivo; }();
    throw ::testing::AssertionException(
        ::testing::TestPartResult(::testing::TestPartResult::kSkip, __FILE__, __LINE__, motivo.c_str()));
}

// Gives the reason as text, or an empty string when the folder is there, and leaves the skipping
// to the caller. Unlike corpusPath it checks the whole relative path, which must be a folder.
QString corpusMissing(const QString& relative) {
    const QString pasta = QDir::cleanPath(corpusDir() + "/" + relative);
    if (QFileInfo(pasta).isDir()) return QString();
    return semCorpus(pasta);
}
QString binPath(const QString& relative) { return QString(BREVANTON_BIN_DIR) + "/" + relative; }
QString cachePath(const QString& relative) { return QString(BREVANTON_BUILD_DIR) + "/test-cache/" + relative; }

ScriptedProgram::ScriptedProgram(const QString& program, const QString& folder, const QString& script)
    : process_(std::make_unique<QProcess>()) {
    const QString file = QDir(folder).filePath(QStringLiteral("roteiro.txt"));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(script.toUtf8());
    // Closing writes out what is buffered, so the script is complete on disk before the program
    // starts and reads it.
    f.close();
    // The variables go into a copy of the environment, so the test's own process and other
    // children keep theirs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BREVANTON_PASTA_APLICACAO"), folder);
    env.insert(QStringLiteral("BREVANTON_ROTEIRO"), file);
    process_->setProcessEnvironment(env);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->start(binPath(program), {});
    // A program that could not start is in the state NotRunning, which the waiting methods take as
    // one that has ended.
    process_->waitForStarted(10000);
}

ScriptedProgram::~ScriptedProgram() {
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(10000);
    }
}

bool ScriptedProgram::WaitForFile(const QString& file, int ms) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(file)) {
        if (process_->state() == QProcess::NotRunning || t.elapsed() > ms) return false;
        // Waits in steps of 100 ms at most, which also lets QProcess notice the program's end.
        // What arrives is kept in output_, so a later Output() still shows it.
        process_->waitForReadyRead(100);
        output_ += QString::fromLocal8Bit(process_->readAll());
    }
    return true;
}

bool ScriptedProgram::WaitForOutput(const QString& text, int ms) {
    QElapsedTimer t;
    t.start();
    while (!Output().contains(text)) {
        // The output is read once more before giving up, since the last text may arrive together
        // with the program's end.
        if (process_->state() == QProcess::NotRunning || t.elapsed() > ms) return Output().contains(text);
        process_->waitForReadyRead(100);
    }
    return true;
}

bool ScriptedProgram::Running() const { return process_->state() == QProcess::Running; }

bool ScriptedProgram::WaitForEnd(int ms) {
    // The state is asked first because waitForFinished returns false for a process that has
    // already ended, for instance during an earlier wait.
    const bool ended = process_->state() == QProcess::NotRunning || process_->waitForFinished(ms);
    output_ += QString::fromLocal8Bit(process_->readAll());
    return ended;
}

bool ScriptedProgram::Terminate(int ms) {
    process_->terminate();
    return process_->waitForFinished(ms);
}

// Meaningful only once the program has ended.
int ScriptedProgram::ExitCode() const { return process_->exitCode(); }

QString ScriptedProgram::Output() {
    // readAll empties the process's buffer, so the text is added to what was read before and not
    // read afresh.
    output_ += QString::fromLocal8Bit(process_->readAll());
    return output_;
}

QString serverAddress() { return qEnvironmentVariable("BREVANTON_TEST_FB_SERVER"); }
QString serverPassword() {
    // An unset or empty variable falls back to Firebird's customary password.
    QString pw = qEnvironmentVariable("BREVANTON_TEST_FB_PASSWORD");
    return pw.isEmpty() ? QStringLiteral("masterkey") : pw;
}

}  // namespace testsupport
