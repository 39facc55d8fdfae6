#include "fb/Presence.h"

#include "fb/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <atomic>
#include <map>
#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb::presence {

namespace {

// The monitoring tables' column of a name.
constexpr int kNomeMonitorado = 255;

// The ending of a connection's file, and of one still being written.
const QLatin1String kFinal(".conexao");
const QLatin1String kNovo(".novo");

QString Programa() {
    static const QString p = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    return p;
}

QString Maquina() {
    static const QString m = QSysInfo::machineHostName();
    return m;
}

// The machine's name as a file's name takes it: letters, digits, dots and
// dashes, the rest as "_".
QString MaquinaNoNome() {
    QString r = Maquina().left(64);
    for (QChar& c : r)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return r.isEmpty() ? QStringLiteral("_") : r;
}

QByteArray Local(const QString& caminho) { return QFile::encodeName(caminho); }

// The file a connection keeps locked, by connection.
struct Ficha {
    int fd = -1;
    QString pasta, arquivo;
};
std::mutex& Trava() {
    static std::mutex m;
    return m;
}
std::map<const Database*, Ficha>& Fichas() {
    static std::map<const Database*, Ficha> f;
    return f;
}

// Written under a name no look reads, locked, and only then given its own
// name: a file of the final name is always one whose holder locked it.
// The folder, made by the first connection, may be taken away by the last
// one of another process between the two steps: then made again.
std::optional<Ficha> Cria(const QString& pasta) {
    static std::atomic<int> seguinte{0};
    const QString base = pasta + QLatin1Char('/') + MaquinaNoNome() + QLatin1Char('-') +
                         QString::number(qint64(::getpid())) + QLatin1Char('-') + QString::number(++seguinte);
    const QByteArray novo = Local(base + kNovo);
    const QByteArray conteudo = (Programa() + QLatin1Char('\n') + QString::number(qint64(::getpid())) +
                                 QLatin1Char('\n') + Maquina() + QLatin1Char('\n'))
                                    .toUtf8();
    for (int vez = 0; vez < 3; ++vez) {
        if (::mkdir(Local(pasta).constData(), 0777) != 0 && errno != EEXIST) return std::nullopt;
        const int fd = ::open(novo.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == ENOENT) continue;
            return std::nullopt;
        }
        const bool pronto = ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                            ::write(fd, conteudo.constData(), size_t(conteudo.size())) == conteudo.size() &&
                            ::rename(novo.constData(), Local(base + kFinal).constData()) == 0;
        if (pronto) return Ficha{fd, pasta, base + kFinal};
        ::unlink(novo.constData());
        ::close(fd);
        return std::nullopt;
    }
    return std::nullopt;
}

// What a connection's file says of its holder, as the others name it.
QString Nome(const QByteArray& conteudo) {
    const QStringList linhas = QString::fromUtf8(conteudo).split(QLatin1Char('\n'));
    const QString programa = linhas.value(0).trimmed();
    const QString processo = linhas.value(1).trimmed();
    const QString maquina = linhas.value(2).trimmed();
    QString nome = (programa.isEmpty() ? QStringLiteral("programa sem nome") : programa) +
                   QStringLiteral(", processo ") + processo;
    if (!maquina.isEmpty() && maquina != Maquina()) nome += QStringLiteral(", na máquina ") + maquina;
    return nome;
}

}  // namespace

bool Unmonitored(const QString& databaseName) {
    QString caminho = Database::FilePart(databaseName);
    if (!Database::IsRemoteName(databaseName)) {
        // A file not made yet is named by its folder's real path.
        const QFileInfo fi(caminho);
        QString real = fi.canonicalFilePath();
        if (real.isEmpty()) {
            const QString pasta = QFileInfo(fi.absolutePath()).canonicalFilePath();
            real = pasta.isEmpty() ? fi.absoluteFilePath() : pasta + QLatin1Char('/') + fi.fileName();
        }
        caminho = real;
        return caminho.toLocal8Bit().size() > kNomeMonitorado;
    }
    return caminho.toUtf8().size() > kNomeMonitorado;
}

QString Folder(const QString& databaseName) {
    if (Database::IsRemoteName(databaseName)) return {};
    const QFileInfo real(QFileInfo(databaseName).canonicalFilePath());
    if (real.filePath().isEmpty()) return {};
    return real.absolutePath() + QStringLiteral("/.") + real.fileName() + QStringLiteral(".conexoes");
}

bool Holds(Database& db) {
    std::lock_guard<std::mutex> g(Trava());
    return Fichas().count(&db) > 0;
}

namespace detail {

void Register(Database& db) {
    Withdraw(db);
    const QString pasta = Folder(db.params().databaseName);
    if (pasta.isEmpty()) return;
    std::optional<Ficha> f = Cria(pasta);
    if (!f) return;
    std::lock_guard<std::mutex> g(Trava());
    Fichas()[&db] = *f;
}

void Withdraw(Database& db) {
    Ficha f;
    {
        std::lock_guard<std::mutex> g(Trava());
        const auto i = Fichas().find(&db);
        if (i == Fichas().end()) return;
        f = i->second;
        Fichas().erase(i);
    }
    // Taken away while still locked, so that no look takes it for a dead
    // program's; the folder goes with the last file.
    ::unlink(Local(f.arquivo).constData());
    ::close(f.fd);
    ::rmdir(Local(f.pasta).constData());
}

}  // namespace detail

std::optional<QStringList> Others(Database& db) {
    QString pasta;
    QStringList proprios;
    {
        std::lock_guard<std::mutex> g(Trava());
        const auto i = Fichas().find(&db);
        if (i == Fichas().end()) return std::nullopt;
        pasta = i->second.pasta;
        // This process's own connections are alive while it asks.
        for (const auto& [conexao, f] : Fichas()) proprios << f.arquivo;
    }
    QStringList r;
    const QDir dir(pasta);
    if (!dir.exists()) return std::nullopt;
    for (const QString& nome : dir.entryList({QStringLiteral("*") + kFinal}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString caminho = pasta + QLatin1Char('/') + nome;
        if (proprios.contains(caminho)) continue;
        const QByteArray local = Local(caminho);
        const int fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Taken away by its holder, or by another look, meanwhile.
            if (errno == ENOENT) continue;
            return std::nullopt;
        }
        QByteArray conteudo(4096, '\0');
        const ssize_t lidos = ::read(fd, conteudo.data(), size_t(conteudo.size()));
        conteudo.truncate(lidos > 0 ? int(lidos) : 0);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erro = errno;
            ::close(fd);
            if (erro != EWOULDBLOCK) return std::nullopt;
            const QString quem = Nome(conteudo);
            if (!r.contains(quem)) r << quem;
            continue;
        }
        // Left by a program that died: taken away, unless what bears its
        // name now is another file.
        struct stat aberto{}, agora{};
        if (::fstat(fd, &aberto) == 0 && ::stat(local.constData(), &agora) == 0 && aberto.st_dev == agora.st_dev &&
            aberto.st_ino == agora.st_ino)
            ::unlink(local.constData());
        ::close(fd);
    }
    return r;
}

}  // namespace fb::presence
