#include "tools/gather/CamadaArquivos.h"

#include "common/RotinasgeraisArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sched.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sorvanela {

namespace {

FalhaArquivo Falha(int numero) {
    if (numero == 0) numero = EIO;
    return FalhaArquivo{numero, QString::fromLocal8Bit(std::strerror(numero))};
}

QByteArray Local(const QString& caminho) { return QFile::encodeName(caminho); }

// Closes the descriptor when the scope ends.
struct Descritor {
    int fd = -1;
    ~Descritor() {
        if (fd >= 0) ::close(fd);
    }
};

CamadaArquivos& Sistema() {
    static CamadaArquivos sistema;
    return sistema;
}

CamadaArquivos* g_camada = nullptr;

}  // namespace

QString FalhaArquivo::Descricao() const {
    if (numero == 0) return QStringLiteral(": ") + texto;
    return QStringLiteral(": ") + QString::number(numero) + QStringLiteral(" (") + texto + QLatin1Char(')');
}

bool CamadaArquivos::MesmoArquivo(const QString& a, const QString& b) const {
    struct stat sa {}, sb {};
    if (::stat(Local(a).constData(), &sa) != 0 || ::stat(Local(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

// Reads up to n bytes, fewer only at the file's end; -1 with errno set.
ssize_t LeInteiro(int descritor, char* dados, qint64 n) {
    qint64 lidos = 0;
    while (lidos < n) {
        const ssize_t r = ::read(descritor, dados + lidos, size_t(n - lidos));
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) break;
        lidos += r;
    }
    return ssize_t(lidos);
}

}  // namespace

bool CamadaArquivos::Iguais(const QString& a, const QString& b, FalhaArquivo& falha) const {
    Descritor fa, fb;
    // leitura [open]: two files compared byte for byte, never read as a text
    fa.fd = ::open(Local(a).constData(), O_RDONLY | O_CLOEXEC);
    if (fa.fd >= 0) fb.fd = ::open(Local(b).constData(), O_RDONLY | O_CLOEXEC);
    struct stat sa {}, sb {};
    if (fa.fd < 0 || fb.fd < 0 || ::fstat(fa.fd, &sa) != 0 || ::fstat(fb.fd, &sb) != 0) {
        falha = Falha(errno);
        return false;
    }
    if (sa.st_size != sb.st_size) return false;
    // A small file is read whole into blocks of its size.
    constexpr qint64 kBloco = 1 << 20;
    const qint64 bloco = std::clamp<qint64>(sa.st_size, 1, kBloco);
    QByteArray ba(bloco, Qt::Uninitialized), bb(bloco, Qt::Uninitialized);
    for (qint64 restam = sa.st_size; restam > 0;) {
        const qint64 n = std::min(restam, bloco);
        const ssize_t la = LeInteiro(fa.fd, ba.data(), n);
        const ssize_t lb = la < 0 ? -1 : LeInteiro(fb.fd, bb.data(), n);
        if (la < 0 || lb < 0) {
            falha = Falha(errno);
            return false;
        }
        // A file that changed size while it was read differs.
        if (la != n || lb != n || std::memcmp(ba.constData(), bb.constData(), size_t(n)) != 0) return false;
        restam -= n;
        if (ContinuaCopia && restam > 0 && !ContinuaCopia()) {
            falha = Falha(ECANCELED);
            return false;
        }
    }
    return true;
}

bool CamadaArquivos::EscreveBloco(int descritor, const char* dados, qint64 n, FalhaArquivo& falha) {
    while (n > 0) {
        const ssize_t escritos = ::write(descritor, dados, size_t(n));
        if (escritos < 0) {
            if (errno == EINTR) continue;
            falha = Falha(errno);
            return false;
        }
        dados += escritos;
        n -= escritos;
    }
    return true;
}

void CamadaArquivos::EnviaAoDisco(int descritor, qint64 inicio, qint64 n) {
    // The block before this one waited for, so that a large copy goes no
    // faster than the disk takes it; this one started. A refusal (a file
    // system without it) leaves the whole work to the sync.
    static constexpr qint64 kAnterior = 1 << 20;
    if (inicio > 0) {
        const qint64 antes = std::max<qint64>(0, inicio - kAnterior);
        ::sync_file_range(descritor, antes, inicio - antes,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    }
    ::sync_file_range(descritor, inicio, n, SYNC_FILE_RANGE_WRITE);
}

QString CamadaArquivos::CopiaTemporaria(const QString& origem, const QString& alvo, FalhaArquivo& falha) {
    Descritor entrada;
    // leitura [open, mkstemp]: the file copied byte for byte, never read as a text
    entrada.fd = ::open(Local(origem).constData(), O_RDONLY | O_CLOEXEC);
    struct stat so {};
    if (entrada.fd < 0 || ::fstat(entrada.fd, &so) != 0) {
        falha = Falha(errno);
        return QString();
    }
    // The copy is written under a hidden name of its own beside the target.
    const QFileInfo info(alvo);
    QByteArray temporario = Local(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    Descritor saida;
    saida.fd = ::mkostemp(temporario.data(), O_CLOEXEC);
    if (saida.fd < 0) {
        falha = Falha(errno);
        return QString();
    }
    const auto desiste = [&](int numero) {
        falha = Falha(numero);
        ::unlink(temporario.constData());
        return QString();
    };
    static constexpr qint64 kBloco = 1 << 20;
    QByteArray bloco(kBloco, Qt::Uninitialized);
    qint64 escritos = 0;
    for (;;) {
        const ssize_t lidos = ::read(entrada.fd, bloco.data(), size_t(kBloco));
        if (lidos < 0) {
            if (errno == EINTR) continue;
            return desiste(errno);
        }
        if (lidos == 0) break;
        if (!EscreveBloco(saida.fd, bloco.constData(), lidos, falha)) {
            ::unlink(temporario.constData());
            return QString();
        }
        // A file of more than one block: a small one is left to the sync,
        // which takes many of them together.
        if (GravaAoCopiar && (escritos > 0 || lidos == kBloco)) EnviaAoDisco(saida.fd, escritos, lidos);
        escritos += lidos;
        // Only a file of more than one block is asked about: a whole block
        // read may have more behind it.
        if (lidos == kBloco && ContinuaCopia && !ContinuaCopia()) return desiste(ECANCELED);
    }
    // The copy keeps the origin's permissions and last-write time.
    const struct timespec horas[2] = {so.st_atim, so.st_mtim};
    if (::fchmod(saida.fd, so.st_mode & 07777) != 0 || ::futimens(saida.fd, horas) != 0) return desiste(errno);
    if (::close(saida.fd) != 0) {
        saida.fd = -1;
        return desiste(errno);
    }
    saida.fd = -1;
    return QFile::decodeName(temporario);
}

bool CamadaArquivos::RenomeiaSemSubstituir(const QString& de, const QString& para, FalhaArquivo& falha) {
    const QByteArray origem = Local(de), destino = Local(para);
    // escrita [rename, unlink, link]: the gathering's own moves, copies put in place and deletions, each failure said
    if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        falha = Falha(errno);
        return false;
    }
    // A file system without the exclusive rename: a new link never replaces.
    if (::link(origem.constData(), destino.constData()) != 0) {
        falha = Falha(errno);
        return false;
    }
    ::unlink(origem.constData());
    return true;
}

bool CamadaArquivos::CopiaSemSubstituir(const QString& origem, const QString& alvo, FalhaArquivo& falha) {
    const QString temporario = CopiaTemporaria(origem, alvo, falha);
    if (temporario.isEmpty()) return false;
    if (RenomeiaSemSubstituir(temporario, alvo, falha)) return true;
    FalhaArquivo ignorada;
    Exclui(temporario, ignorada);
    return false;
}

bool CamadaArquivos::ParaLixeira(const QString& caminho, FalhaArquivo& falha) {
    // The program's one way to the trash; a move the system refused keeps
    // the system's number, a trash that cannot be used is said in its words.
    QString motivo;
    int numero = 0;
    if (Rotinasgerais::ParaLixeira(caminho, &motivo, &numero)) return true;
    falha = numero != 0 ? Falha(numero) : FalhaArquivo{0, motivo};
    return false;
}

bool CamadaArquivos::Exclui(const QString& caminho, FalhaArquivo& falha) {
    if (::unlink(Local(caminho).constData()) == 0) return true;
    falha = Falha(errno);
    return false;
}

bool CamadaArquivos::SomenteLeitura(const QString& caminho) const {
    struct stat s {};
    if (::stat(Local(caminho).constData(), &s) != 0) return false;
    // Without the owner's write bit a file is read-only, whoever asks.
    return (s.st_mode & S_IWUSR) == 0 || ::access(Local(caminho).constData(), W_OK) != 0;
}

bool CamadaArquivos::Sincroniza(const QString& caminho, FalhaArquivo& falha) {
    Descritor d;
    // leitura [open]: the file or folder opened only to be synced, nothing read
    d.fd = ::open(Local(caminho).constData(), O_RDONLY | O_CLOEXEC);
    struct stat s {};
    if (d.fd < 0 || ::fstat(d.fd, &s) != 0) {
        falha = Falha(errno);
        return false;
    }
    // A folder's names are in its own blocks; a file's bytes and size are
    // what its copy needs, not its times.
    if ((S_ISDIR(s.st_mode) ? ::fsync(d.fd) : ::fdatasync(d.fd)) != 0) {
        falha = Falha(errno);
        return false;
    }
    return true;
}

VigiaSistema::~VigiaSistema() {
    if (descritor_ >= 0) ::close(descritor_);
}

VigiaSistema& VigiaSistema::operator=(VigiaSistema&& outra) noexcept {
    if (this != &outra) {
        if (descritor_ >= 0) ::close(descritor_);
        descritor_ = std::exchange(outra.descritor_, -1);
        pasta_ = std::move(outra.pasta_);
    }
    return *this;
}

VigiaSistema CamadaArquivos::VigiaPasta(const QString& pasta) {
    Descritor d;
    // leitura [open]: the folder opened only to sync its file system, nothing read
    d.fd = ::open(Local(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct statfs s {};
    if (d.fd < 0 || ::fstatfs(d.fd, &s) != 0) return VigiaSistema();
    // Systems whose syncfs writes every dirty file's bytes and inode and
    // waits for them; elsewhere it may leave them to the file's own fsync.
    switch (s.f_type) {
        case EXT4_SUPER_MAGIC:  // ext2 and ext3 share it
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC: return VigiaSistema(std::exchange(d.fd, -1), pasta);
        default: return VigiaSistema();
    }
}

namespace {

struct PedidoSincronia {
    int descritor = -1;
};
constexpr size_t kPilhaSincronia = 64 * 1024;

// The body of the process that syncs a file system: the system's calls
// alone, for it runs on the program's memory while the program's other
// threads go on (the thread that made it waits). Its end's code is the
// failure's number, 0 when there is none.
int SincronizaNoFilho(void* p) {
    const int descritor = static_cast<const PedidoSincronia*>(p)->descritor;
    if (::syscall(SYS_syncfs, descritor) != 0 || ::syscall(SYS_fsync, descritor) != 0) return std::clamp(errno, 1, 255);
    return 0;
}

}  // namespace

bool CamadaArquivos::SincronizaSistema(const VigiaSistema& vigia, FalhaArquivo& falha) {
    if (!vigia.valida()) {
        falha = Falha(EBADF);
        return false;
    }
    // syncfs says the failures to write on the system since the descriptor
    // was opened. The folder's own fsync after it ends with the disk's cache
    // emptied, so that no write syncfs waited for is left in it.
    // They run in a process of its own: a thread inside syncfs cannot be
    // ended until the disk is done, and the program's end, a signal's too,
    // would wait for it. The process shares the program's memory, with no
    // copy of its pages to make, and a copy of its descriptors; this thread
    // waits for its end in a wait the program's end cuts, and the process
    // left so ends by itself.
    PedidoSincronia pedido{vigia.descritor()};
    std::vector<char> pilha(kPilhaSincronia);
    const pid_t filho = ::clone(SincronizaNoFilho, pilha.data() + pilha.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &pedido);
    if (filho < 0) {
        // No process to be had: the sync in this thread.
        if (::syncfs(pedido.descritor) != 0 || ::fsync(pedido.descritor) != 0) {
            falha = Falha(errno);
            return false;
        }
        return true;
    }
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0) {
        if (errno == EINTR) continue;
        falha = Falha(errno);
        return false;
    }
    const int erro = WIFEXITED(estado) ? WEXITSTATUS(estado) : EIO;
    if (erro != 0) {
        falha = Falha(erro);
        return false;
    }
    return true;
}

void CamadaArquivos::RemoveCopiasDeixadas(const QString& pasta, const QSet<QString>& nomes) {
    // ".NAME.XXXXXX", the six characters mkostemp's letters and digits.
    const QStringList ocultos = QDir(pasta).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& oculto : ocultos) {
        if (oculto.size() < 9 || oculto[oculto.size() - 7] != QLatin1Char('.')) continue;
        bool sufixo = true;
        for (qsizetype i = oculto.size() - 6; i < oculto.size() && sufixo; ++i)
            sufixo = oculto[i].isLetterOrNumber() && oculto[i].unicode() < 128;
        if (!sufixo || !nomes.contains(oculto.mid(1, oculto.size() - 8))) continue;
        FalhaArquivo ignorada;
        Exclui(QDir(pasta).filePath(oculto), ignorada);
    }
}

CamadaArquivos& Arquivos() { return g_camada ? *g_camada : Sistema(); }

CamadaArquivos* DefineCamadaArquivos(CamadaArquivos* camada) {
    CamadaArquivos* antes = g_camada;
    g_camada = camada;
    return antes;
}

}  // namespace sorvanela
