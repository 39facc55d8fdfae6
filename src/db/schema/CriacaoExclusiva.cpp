#include "db/schema/CriacaoExclusiva.h"

#include "common/TFrAguarde.h"
#include "fb/Error.h"
#include "ui/CloseRequest.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace schema {

namespace {

// Between two looks at a lock another program holds.
constexpr int kIntervaloMs = 100;

QString Reserva(const QString& arquivo) {
    return QStringLiteral("Não foi possível reservar a criação do banco de dados ") + arquivo + QStringLiteral(": ");
}

QString Quem(qint64 pid, const QString& maquina, const QString& programa, const QString& arquivo) {
    return QStringLiteral("o programa ") + (programa.isEmpty() ? QStringLiteral("(sem nome)") : programa) +
           QStringLiteral(", processo ") + QString::number(pid) + QStringLiteral(", em ") +
           (maquina.isEmpty() ? QStringLiteral("(máquina sem nome)") : maquina) +
           QStringLiteral(", está criando o banco de dados ") + arquivo;
}

// Why a lock could not be made at all.
QString MotivoSemTrava(QLockFile::LockError erro, const QString& caminho) {
    const QFileInfo info(caminho);
    const QFileInfo pasta(info.absolutePath());
    if (info.exists() && !info.isFile())
        return QStringLiteral("no lugar do arquivo de trava ") + caminho +
               QStringLiteral(" há uma pasta (ou outra coisa que não é um arquivo); remova-a e tente de novo");
    if (pasta.exists() && !pasta.isDir())
        return QStringLiteral("o caminho ") + pasta.absoluteFilePath() +
               QStringLiteral(" não é uma pasta, e sim um arquivo, e a trava ") + caminho +
               QStringLiteral(" não pode ser criada nele");
    if (!pasta.exists())
        return QStringLiteral("a pasta ") + pasta.absoluteFilePath() + QStringLiteral(" não existe");
    if (erro == QLockFile::PermissionError)
        return QStringLiteral("sem permissão para criar a trava ") + caminho + QStringLiteral(" na pasta ") +
               pasta.absoluteFilePath();
    return QStringLiteral("a trava ") + caminho + QStringLiteral(" não pôde ser criada");
}

// How to free a lock this program can neither read nor remove.
QString ComoLiberar(const QString& caminho, const QString& arquivo) {
    return QStringLiteral("; se nenhum programa estiver criando o banco de dados ") + arquivo +
           QStringLiteral(", remova o arquivo ") + caminho + QStringLiteral(" para liberar a criação");
}

// The owner and mode of a lock file, as a user finds it with ls -l.
QString DonoDaTrava(const QFileInfo& info) {
    const QString dono = info.owner().isEmpty() ? QStringLiteral("usuário %1").arg(info.ownerId())
                                                : QStringLiteral("usuário ") + info.owner();
    const QFileDevice::Permissions p = info.permissions();
    int modo = 0;
    if (p & QFileDevice::ReadOwner) modo |= 0400;
    if (p & QFileDevice::WriteOwner) modo |= 0200;
    if (p & QFileDevice::ExeOwner) modo |= 0100;
    if (p & QFileDevice::ReadGroup) modo |= 040;
    if (p & QFileDevice::WriteGroup) modo |= 020;
    if (p & QFileDevice::ExeGroup) modo |= 010;
    if (p & QFileDevice::ReadOther) modo |= 04;
    if (p & QFileDevice::WriteOther) modo |= 02;
    if (p & QFileDevice::ExeOther) modo |= 01;
    return QStringLiteral("do ") + dono + QStringLiteral(", permissões ") +
           QStringLiteral("%1").arg(modo, 4, 8, QLatin1Char('0'));
}

// Whether a process of this machine still runs (one of another user that
// cannot be signalled still runs).
bool ProcessoVivo(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// Takes the lock, waiting while a live program holds it. A lock file that
// names no holder (cut short by a program killed between making it and
// writing its name into it, or holding anything else) is given up by no one:
// it is removed, which the system refuses while its maker still holds it.
// A holder of this machine that is gone is found by the lock itself; one of
// another machine is out of reach, and its lock counts as left only by its
// age. A lock this program can neither read nor remove (another user's,
// kept from others by its mode), or one whose holder is gone but that it
// cannot remove, is waited for like a live holder's, the wait naming the
// file, its owner and how to free it.
void Trava(QLockFile& trava, const QString& caminho, const QString& arquivo, const EsperaPelaTrava& espera) {
    for (;;) {
        if (trava.tryLock(kIntervaloMs)) return;
        if (trava.error() != QLockFile::LockFailedError)
            throw fb::Error(Reserva(arquivo) + MotivoSemTrava(trava.error(), caminho));
        qint64 pid = 0;
        QString maquina;
        QString programa;
        const QFileInfo info(caminho);
        QString quem;
        if (!trava.getLockInfo(&pid, &maquina, &programa)) {
            if (info.exists() && !info.isFile())
                throw fb::Error(Reserva(arquivo) + MotivoSemTrava(trava.error(), caminho));
            if (trava.removeStaleLockFile() || !QFileInfo::exists(caminho)) continue;
            quem = QStringLiteral("a trava ") + caminho + QLatin1Char(' ') + DonoDaTrava(info) +
                   QStringLiteral(", não pode ser lida: pode ser de um programa de outro usuário que está criando o "
                                  "banco de dados ") +
                   arquivo + ComoLiberar(caminho, arquivo);
        } else {
            const bool daqui = maquina == QSysInfo::machineHostName();
            if (!daqui && qAbs(info.lastModified().secsTo(QDateTime::currentDateTime())) > kSegundosMaximosDeCriacao &&
                trava.removeStaleLockFile())
                continue;
            if (daqui && !ProcessoVivo(pid)) {
                if (trava.removeStaleLockFile() || !QFileInfo::exists(caminho)) continue;
                quem = QStringLiteral("o programa ") + (programa.isEmpty() ? QStringLiteral("(sem nome)") : programa) +
                       QStringLiteral(", processo ") + QString::number(pid) +
                       QStringLiteral(", que já terminou, deixou a trava ") + caminho + QLatin1Char(' ') +
                       DonoDaTrava(info) + QStringLiteral(", que este programa não pode remover") +
                       ComoLiberar(caminho, arquivo);
            } else {
                quem = Quem(pid, maquina, programa, arquivo);
            }
        }
        if (!espera(quem))
            throw fb::Error(Reserva(arquivo) + quem +
                            (ui::CloseRequested() ? QStringLiteral(", e o programa foi fechado durante a espera")
                                                  : QStringLiteral(", e a espera foi cancelada")));
    }
}

}  // namespace

void ExigeEspacoParaConstruir(const QString& arquivo) {
    const QString pasta = QFileInfo(arquivo).absolutePath();
    const QStorageInfo disco(pasta);
    if (!disco.isValid()) return;
    const qint64 livre = disco.bytesAvailable();
    if (livre < 0 || livre >= kEspacoLivreParaConstruir) return;
    auto mb = [](qint64 b) {
        return QString::number(double(b) / (1024.0 * 1024.0), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    throw fb::Error(QStringLiteral("Não foi possível preparar o banco de dados ") + arquivo +
                        QStringLiteral(": o disco está cheio (") + mb(livre) + QStringLiteral(" MB livres em ") + pasta +
                        QStringLiteral(", são necessários ") + mb(kEspacoLivreParaConstruir) +
                        QStringLiteral(" MB). Libere espaço no disco e abra de novo."),
                    fb::gds::io_error);
}

bool EhDiscoCheio(const std::exception& e) {
    const auto* erro = dynamic_cast<const fb::Error*>(&e);
    if (!erro) return false;
    const QString& m = erro->message();
    return m.contains(QStringLiteral("o disco está cheio")) ||
           m.contains(QStringLiteral("o disco do banco de dados está cheio")) ||
           m.contains(QStringLiteral("No space left on device"));
}

QString NomeArquivoEmConstrucao(const QString& arquivo) { return arquivo + QStringLiteral(".criando"); }

QString NomeTravaDeCriacao(const QString& arquivo) { return arquivo + QStringLiteral(".trava"); }

bool CriaArquivoExclusivo(const QString& arquivo, const std::function<void(const QString& temporario)>& constroi,
                          const EsperaPelaTrava& espera) {
    const QString caminhoTrava = NomeTravaDeCriacao(arquivo);
    QLockFile trava(caminhoTrava);
    // A build of a large database takes long: a lock of this machine is
    // stale only when the process that holds it is gone, never by its age.
    trava.setStaleLockTime(0);
    if (espera) {
        Trava(trava, caminhoTrava, arquivo, espera);
    } else {
        // Says something only when another program holds the lock, and
        // takes down what it put up before the build starts.
        EsperaNaJanelaAguarde janela;
        Trava(trava, caminhoTrava, arquivo, [&janela](const QString& quem) { return janela(quem); });
    }
    if (QFileInfo::exists(arquivo)) return false;

    ExigeEspacoParaConstruir(arquivo);
    const QString temporario = NomeArquivoEmConstrucao(arquivo);
    // escrita [QFile::remove, QFile::rename]: the database built under a temporary name, removed on failure and renamed whole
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
