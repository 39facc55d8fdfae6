#pragma once

// Places where a file cannot be written, for the writers' tests: a file
// that is a link to /dev/full (every write refused with "No space left on
// device"), a folder without write permission (which a test run as root
// does not feel: the system lets root write anywhere), and a limit on the
// size of the files the process writes (a disk that fills half-way through
// a write, the earlier file beside it).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace gravacaoquefalha {

// Whether the tests run as root, for whom a folder's permissions refuse
// nothing.
inline bool SouRoot() { return ::geteuid() == 0; }

inline const char* kPorqueRoot = "run as root, a folder's permissions refuse nothing";

// Makes caminho a link to /dev/full; false when it cannot.
inline bool LigaAoDiscoCheio(const QString& caminho) {
    QFile::remove(caminho);
    return QFile::link(QStringLiteral("/dev/full"), caminho);
}

// Whether caminho is still the link to /dev/full.
inline bool AindaLigadoAoDiscoCheio(const QString& caminho) {
    const QFileInfo info(caminho);
    return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/full");
}

// The folder made read-only while it lives, writable again after.
class PastaSemGravacao {
public:
    explicit PastaSemGravacao(const QString& pasta) : pasta_(pasta) {
        QFile::setPermissions(pasta_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~PastaSemGravacao() {
        QFile::setPermissions(pasta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    PastaSemGravacao(const PastaSemGravacao&) = delete;
    PastaSemGravacao& operator=(const PastaSemGravacao&) = delete;

private:
    QString pasta_;
};

// While it lives, no file of this process grows past bytes: a write past
// it fails with "File too large", as on a disk that fills. Whoever runs,
// root included.
class LimiteDeTamanho {
public:
    explicit LimiteDeTamanho(rlim_t bytes) {
        antesSinal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit novo = antes_;
        novo.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteDeTamanho() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, antesSinal_);
    }
    LimiteDeTamanho(const LimiteDeTamanho&) = delete;
    LimiteDeTamanho& operator=(const LimiteDeTamanho&) = delete;

private:
    rlimit antes_{};
    void (*antesSinal_)(int) = SIG_DFL;
};

// The folder made immutable while it lives (nothing created, renamed or
// removed in it, root included), where the file system allows it.
class PastaImutavel {
public:
    explicit PastaImutavel(const QString& pasta) {
        fd_ = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        int flags = 0;
        if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            antes_ = flags;
            flags |= FS_IMMUTABLE_FL;
            ativa_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~PastaImutavel() {
        if (ativa_) ::ioctl(fd_, FS_IOC_SETFLAGS, &antes_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool Ativa() const { return ativa_; }
    PastaImutavel(const PastaImutavel&) = delete;
    PastaImutavel& operator=(const PastaImutavel&) = delete;

private:
    int fd_ = -1;
    int antes_ = 0;
    bool ativa_ = false;
};

// A folder that refuses a file made in it while this lives: made
// read-only; run as root, whom permissions do not stop, made immutable, or
// where the file system has no such flag, no file of the process may grow
// past its first byte instead (every write then fails with the system's
// reason "File too large").
class PastaQueRecusa {
public:
    explicit PastaQueRecusa(const QString& pasta) {
        if (!SouRoot()) {
            trava_ = std::make_unique<PastaSemGravacao>(pasta);
            return;
        }
        imutavel_ = std::make_unique<PastaImutavel>(pasta);
        if (!imutavel_->Ativa()) limite_ = std::make_unique<LimiteDeTamanho>(0);
    }

private:
    std::unique_ptr<PastaSemGravacao> trava_;
    std::unique_ptr<PastaImutavel> imutavel_;
    std::unique_ptr<LimiteDeTamanho> limite_;
};

// The file's bytes; empty when it cannot be read.
inline QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as the file, for a test's fixture; false when it cannot.
inline bool Poe(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// The names in the folder, hidden ones included: what a writer left beside
// the file it wrote.
inline QStringList NomesNaPasta(const QString& pasta) {
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The write of caminho tried on a full disk (caminho a link to /dev/full)
// and in its folder made to refuse (caminho holding antes). grava runs the
// write the user asks for and gives back all that was said of it (the
// boxes, the questions, the text of what it raised): one text, the failure
// naming the file and its reason; then the file is as it was and nothing
// is left beside it. caminho holds antes after.
inline void FalhaDitaEArquivoInteiro(const QString& caminho, const std::function<QStringList()>& grava,
                                     const QByteArray& antes = "anterior\r\n") {
    const QString pasta = QFileInfo(caminho).absolutePath();
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta que recusa");
        if (cheio) {
            ASSERT_TRUE(LigaAoDiscoCheio(caminho));
        } else {
            QFile::remove(caminho);
            ASSERT_TRUE(Poe(caminho, antes));
        }
        const QStringList nomes = NomesNaPasta(pasta);
        QStringList ditos;
        {
            std::unique_ptr<PastaQueRecusa> recusa;
            if (!cheio) recusa = std::make_unique<PastaQueRecusa>(pasta);
            ditos = grava();
        }
        ASSERT_EQ(ditos.size(), 1) << ditos.join(" | ").toStdString();
        const QString inicio = QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho) +
                               QStringLiteral(": ");
        EXPECT_TRUE(ditos.first().contains(inicio)) << ditos.first().toStdString();
        if (cheio) {
            EXPECT_TRUE(ditos.first().contains(QStringLiteral("o disco está cheio"))) << ditos.first().toStdString();
            EXPECT_TRUE(AindaLigadoAoDiscoCheio(caminho));
        } else {
            EXPECT_EQ(Conteudo(caminho), antes);
        }
        EXPECT_EQ(NomesNaPasta(pasta), nomes) << "nothing left beside it";
    }
}

// What a write raised, as text; empty when it raised nothing.
inline QStringList Levantado(const std::function<void()>& grava) {
    try {
        grava();
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what())};
    }
    return {};
}

}  // namespace gravacaoquefalha
