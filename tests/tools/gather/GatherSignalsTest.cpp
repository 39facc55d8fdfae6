// The program at a year's size hears SIGTERM at every step of its work: a
// list of 100,000 origins whose destination folder holds 100,000 files, and
// that folder added, each ended while it is read, checked, shown and opened
// again. Every time the program closes as its main window's close does,
// long before the deadline; and each opening ends long before its own (a
// window that measures every line each time a mark changes takes minutes
// at this size).

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <memory>

#include <signal.h>

namespace {

constexpr int kArquivos = 100000;
// Deadlines of failure, not measures: a step the test waits for, and the
// end after the signal.
constexpr int kPrazoPassoMs = 120000;
constexpr int kPrazoFimMs = 10000;

QString NomeArquivo(int n) {
    const qint64 k = (qint64(n) * 7919) % kArquivos;
    return QStringLiteral("2901%1%2-procNFe.xml").arg(k % 997, 4, 10, QLatin1Char('0')).arg(k, 40, 10, QLatin1Char('0'));
}

class GatherSignals : public ::testing::Test {
protected:
    // The files are made once for every case: the origins in o/, and the
    // list file naming each of them and two destinations, o/ itself (every
    // origin is checked against a file of that folder) and the empty e/
    // (every origin lacks its copy there: the check ticks each one), its
    // last line without its end, so that every opening ends with a message
    // the test sees.
    static void SetUpTestSuite() {
        arquivos_ = std::make_unique<testsupport::TempFolder>();
        const QString o = Origens();
        const QString e = arquivos_->path() + QStringLiteral("/e/");
        if (!QDir().mkpath(o) || !QDir().mkpath(e)) return;
        QByteArray linhas = (arquivos_->path() + QStringLiteral("/trabalho/\r\n\r\n")).toUtf8();
        for (int n = 0; n < kArquivos; ++n) {
            const QString caminho = o + QLatin1Char('/') + NomeArquivo(n);
            if (QFile f(caminho); !f.open(QIODevice::WriteOnly)) return;
            linhas += "001" + caminho.toUtf8() + "\r\n";
        }
        linhas += "002" + o.toUtf8() + "/\r\n002" + e.toUtf8();
        QFile f(Lista());
        feitos_ = f.open(QIODevice::WriteOnly) && f.write(linhas) == linhas.size();
    }
    static void TearDownTestSuite() { arquivos_.reset(); }

    static QString Origens() { return arquivos_->path() + QStringLiteral("/o"); }
    static QString Lista() { return arquivos_->path() + QStringLiteral("/lista.txt"); }

    static std::unique_ptr<testsupport::TempFolder> arquivos_;
    static bool feitos_;
};

std::unique_ptr<testsupport::TempFolder> GatherSignals::arquivos_;
bool GatherSignals::feitos_ = false;

// The program started on a folder of its own and led by the script.
class Programa {
public:
    Programa(const QString& pasta, const QString& roteiro) {
        const QString arquivo = pasta + QStringLiteral("/roteiro.txt");
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly)) f.write(roteiro.toUtf8());
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BREVANTON_PASTA_APLICACAO", pasta);
        env.insert("BREVANTON_ROTEIRO", arquivo);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(testsupport::binPath("Sorvanela"), {});
    }
    ~Programa() {
        if (p.state() == QProcess::NotRunning) return;
        p.kill();
        p.waitForFinished(10000);
    }
    // Until the file exists or the output holds the text; false when the
    // program ended or the deadline passed first.
    bool Espera(const QString& arquivo, const QString& texto) {
        QElapsedTimer t;
        t.start();
        while (!(arquivo.isEmpty() ? Saida().contains(texto) : QFileInfo::exists(arquivo))) {
            if (p.state() == QProcess::NotRunning || t.elapsed() > kPrazoPassoMs) return false;
            p.waitForReadyRead(20);
        }
        return true;
    }
    QString Saida() {
        saida_ += QString::fromLocal8Bit(p.readAll());
        return saida_;
    }
    QProcess p;

private:
    QString saida_;
};

TEST_F(GatherSignals, ASigtermAtEveryStepOfAYearsListOrFolderEndsTheProgramCleanly) {
    ASSERT_TRUE(feitos_) << "the files of the list could not be made";
    const QString lista = Lista();
    const QString umaOrigem = Origens() + QLatin1Char('/') + NomeArquivo(0);
    // The end of an opening: the message on the list's last line.
    const QString aberta = QStringLiteral("mensagem: arquivo ") + lista + QStringLiteral(":");
    struct Caso {
        const char* momento;
        QString roteiro;      // after the ORIGENS page is brought to the front
        QString esperaSaida;  // the signal goes once the output holds this ...
        QString cria;         // ... and, when named, this file is made ...
        QString esperaMarca;  // ... and this file the script writes exists
    } casos[] = {
        {"while the list is read", "abre " + lista + "\nclica BtAbrir\n", ": clica BtAbrir", {}, {}},
        {"while the origins are checked at the destination",
         "abre " + lista + "\nclica BtAbrir\nespera FrAguarde/ButtonCancela\nmarca %C/conferindo\n", {}, {},
         "conferindo"},
        {"while the opened list is laid out and shown", "abre " + lista + "\nclica BtAbrir\n", aberta, {}, {}},
        {"while the same list is opened again over the 100,000 it left",
         "abre " + lista + "\nabre " + lista + "\nclica BtAbrir\naguarda %C/vai\nclica BtAbrir\nmarca %C/reabrindo\n",
         aberta, "vai", "reabrindo"},
        {"while a folder of 100,000 files is added", "abre " + umaOrigem + "\nclica Button1\n", ": clica Button1", {}, {}},
        {"while the added folder is shown", "abre " + umaOrigem + "\nclica Button1\nmarca %C/adicionada\n", {}, {},
         "adicionada"},
    };
    for (const Caso& c : casos) {
        testsupport::TempFolder pasta;
        const QString roteiro =
            QStringLiteral("aba PageControl1 ORIGENS\n") + QString(c.roteiro).replace("%C", pasta.path());
        Programa programa(pasta.path(), roteiro);
        ASSERT_TRUE(programa.p.waitForStarted(10000)) << c.momento;
        if (!c.esperaSaida.isEmpty())
            ASSERT_TRUE(programa.Espera({}, c.esperaSaida)) << c.momento << ":\n" << programa.Saida().toStdString();
        if (!c.cria.isEmpty()) {
            QFile f(pasta.file(c.cria));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.momento;
        }
        if (!c.esperaMarca.isEmpty())
            ASSERT_TRUE(programa.Espera(pasta.file(c.esperaMarca), {}))
                << c.momento << ":\n" << programa.Saida().toStdString();
        programa.p.terminate();
        ASSERT_TRUE(programa.p.waitForFinished(kPrazoFimMs))
            << c.momento << ": the signal was not heard:\n" << programa.Saida().toStdString();
        const std::string saida = programa.Saida().toStdString();
        EXPECT_EQ(programa.p.exitStatus(), QProcess::NormalExit) << c.momento << ":\n" << saida;
        EXPECT_EQ(programa.p.exitCode(), 0) << c.momento << ":\n" << saida;
        EXPECT_TRUE(programa.Saida().contains("SIGTERM recebido")) << c.momento << ":\n" << saida;
    }
}

// A copy and a move of a year's list (100,000 files) ended by SIGTERM or by
// the waiting window's "Cancela" a second after they began, at half and at
// the last file: every time the run ends within a second, says how many it
// copied or moved, and leaves those whole at the destination and every
// other file at its origin, none in neither place nor, for a move, in both;
// no copy cut. After a SIGTERM the program ends; after "Cancela" it goes on.
// A move is also stopped while the sync of its file system is held as by a
// disk that never ends it (the process that syncs it stopped): the stop
// waits for it no more than for any other.
enum class Parada { Sigterm, Cancela };
enum class Momento { UmSegundo, Metade, Ultimo, SincroniaPresa };

// The processes whose parent is pid, read from /proc.
QList<qint64> Filhos(qint64 pid) {
    QList<qint64> r;
    for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const qint64 filho = n.toLongLong(&numero);
        if (!numero) continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(n));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray stat = f.readAll();
        const QList<QByteArray> campos = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (campos.size() > 1 && campos[1].toLongLong() == pid) r << filho;
    }
    return r;
}

// A process stopped by the test, let go at its end.
struct Parado {
    qint64 pid = 0;
    ~Parado() {
        if (pid > 0) ::kill(pid_t(pid), SIGCONT);
    }
};
struct CasoParada {
    bool mover;
    Parada parada;
    Momento momento;
};

class GatherCopySignals : public ::testing::TestWithParam<CasoParada> {
protected:
    // The origins in o/, each holding its own name.
    static void SetUpTestSuite() {
        arquivos_ = std::make_unique<testsupport::TempFolder>();
        if (!QDir().mkpath(Origens())) return;
        for (int n = 0; n < kArquivos; ++n) {
            QFile f(Origens() + QLatin1Char('/') + Nome(n));
            if (!f.open(QIODevice::WriteOnly) || f.write(Nome(n).toUtf8()) != Nome(n).size()) return;
        }
        feitos_ = true;
    }
    static void TearDownTestSuite() { arquivos_.reset(); }
    // The next case starts from every origin in place and no destination.
    void TearDown() override {
        const QString destino = Destino();
        for (const QString& nome : Nomes(destino)) {
            if (!QFileInfo::exists(Origens() + QLatin1Char('/') + nome))
                QFile::rename(destino + QLatin1Char('/') + nome, Origens() + QLatin1Char('/') + nome);
        }
        QDir(destino).removeRecursively();
    }

    static QString Destino() { return arquivos_->path() + QStringLiteral("/d"); }
    static QString Nome(int n) { return QStringLiteral("3501%1-procNFe.xml").arg(n, 44, 10, QLatin1Char('0')); }
    static QString Origens() { return arquivos_->path() + QStringLiteral("/o"); }
    // The names of the folder's files, hidden ones too.
    static QSet<QString> Nomes(const QString& pasta) {
        QSet<QString> r;
        for (QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System); it.hasNext();) {
            it.next();
            r.insert(it.fileName());
        }
        return r;
    }
    static uint Conta(const QString& pasta) {
        return QDir(pasta, {}, QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System).count();
    }

    static std::unique_ptr<testsupport::TempFolder> arquivos_;
    static bool feitos_;
};

std::unique_ptr<testsupport::TempFolder> GatherCopySignals::arquivos_;
bool GatherCopySignals::feitos_ = false;

std::string NomeDoCaso(const CasoParada& c) {
    return std::string(c.mover ? "Move" : "Copy") + (c.parada == Parada::Sigterm ? "Sigterm" : "Cancela") +
           (c.momento == Momento::UmSegundo        ? "ASecondIn"
            : c.momento == Momento::Metade         ? "AtHalf"
            : c.momento == Momento::SincroniaPresa ? "WhileItsFileSystemsSyncIsHeld"
                                                   : "AtItsLastFile");
}
std::string NomeDoCaso(const ::testing::TestParamInfo<CasoParada>& i) { return NomeDoCaso(i.param); }
void PrintTo(const CasoParada& c, std::ostream* os) { *os << NomeDoCaso(c); }

TEST_P(GatherCopySignals, EndsItSayingHowManyWithEveryFileWholeInOnePlace) {
    ASSERT_TRUE(feitos_) << "the origins could not be made";
    const CasoParada c = GetParam();
    const std::string porque = NomeDoCaso(c);
    const bool sigterm = c.parada == Parada::Sigterm;
    testsupport::TempFolder pasta;
    const QString destino = Destino();
    ASSERT_TRUE(QDir().mkpath(destino));
    // The list: every origin, and the one destination, which lacks them all
    // (the opening ticks each), its last line without its end, so that the
    // opening ends with a message.
    const QString lista = pasta.file(QStringLiteral("lista.txt"));
    QSet<QString> listados;
    {
        QByteArray linhas = (pasta.path() + QStringLiteral("/trabalho/\r\n\r\n")).toUtf8();
        for (int n = 0; n < kArquivos; ++n) {
            linhas += "001" + (Origens() + QLatin1Char('/') + Nome(n)).toUtf8() + "\r\n";
            listados.insert(Nome(n));
        }
        linhas += "002" + destino.toUtf8() + "/";
        QFile f(lista);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(linhas) == linhas.size());
    }
    // "Cancela" is clicked through the window once the test says so.
    const QString roteiro = QStringLiteral("aba PageControl1 ORIGENS\nabre ") + lista +
                            QStringLiteral("\nclica BtAbrir\naguarda %C/vai\n") +
                            (c.mover ? QStringLiteral("sim\nsim\nclica BtMover\n") : QStringLiteral("sim\nclica BtCopiar\n")) +
                            QStringLiteral("espera FrAguarde/ButtonCancela\nmarca %C/correndo\n") +
                            (sigterm ? QString() : QStringLiteral("aguarda %C/cancela\nclica FrAguarde/ButtonCancela\n"));
    Programa programa(pasta.path(), QString(roteiro).replace("%C", pasta.path()));
    ASSERT_TRUE(programa.p.waitForStarted(10000)) << porque;
    ASSERT_TRUE(programa.Espera({}, QStringLiteral("mensagem: arquivo ") + lista + QStringLiteral(":")))
        << porque << ":\n" << programa.Saida().toStdString();
    {
        QFile f(pasta.file(QStringLiteral("vai")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << porque;
    }
    ASSERT_TRUE(programa.Espera(pasta.file(QStringLiteral("correndo")), {}))
        << porque << ":\n" << programa.Saida().toStdString();
    Parado sincronia;
    if (c.momento == Momento::UmSegundo) {
        QThread::msleep(1000);
    } else if (c.momento == Momento::SincroniaPresa) {
        QElapsedTimer t;
        t.start();
        while (sincronia.pid == 0 && programa.p.state() != QProcess::NotRunning && t.elapsed() < kPrazoPassoMs) {
            for (const qint64 f : Filhos(programa.p.processId()))
                if (::kill(pid_t(f), SIGSTOP) == 0) {
                    sincronia.pid = f;
                    break;
                }
        }
        ASSERT_GT(sincronia.pid, 0) << porque << ": no sync of a file system ran apart from the program:\n"
                                    << programa.Saida().right(4000).toStdString();
    } else {
        // Counting a folder of this size costs: the wait between counts
        // follows the pace the run has shown, closer as the mark nears. A
        // move's files are done once their origins are gone: its copies go
        // a batch at a time, and a stop takes back those not yet durable.
        const uint alvo = c.momento == Momento::Metade ? kArquivos / 2 : kArquivos - 1;
        const auto feitosAgora = [&] { return c.mover ? kArquivos - Conta(Origens()) : Conta(destino); };
        QElapsedTimer t;
        t.start();
        for (uint feitos = feitosAgora(); feitos < alvo && programa.p.state() != QProcess::NotRunning;
             feitos = feitosAgora()) {
            const double porMs = double(feitos + 1) / double(t.elapsed() + 1);
            programa.p.waitForFinished(int(std::clamp((alvo - feitos) / porMs / 2, 5.0, 1000.0)));
        }
    }
    QElapsedTimer parada;
    parada.start();
    // Stopped after some, or (a stop coming after the last file) done.
    const QRegularExpression interrompida(QStringLiteral("operação interrompida: (\\d+) de %1 arquivos marcados %2")
                                              .arg(kArquivos)
                                              .arg(c.mover ? QStringLiteral("movidos") : QStringLiteral("copiados")));
    const QString pronta = QStringLiteral("ok. operação bem sucedida");
    if (sigterm) {
        programa.p.terminate();
        ASSERT_TRUE(programa.p.waitForFinished(kPrazoFimMs))
            << porque << ": the signal was not heard:\n" << programa.Saida().right(4000).toStdString();
    } else {
        QFile f(pasta.file(QStringLiteral("cancela")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << porque;
        f.close();
        QElapsedTimer t;
        t.start();
        while (!interrompida.match(programa.Saida()).hasMatch() && !programa.Saida().contains(pronta) &&
               programa.p.state() != QProcess::NotRunning && t.elapsed() < kPrazoFimMs)
            programa.p.waitForReadyRead(20);
    }
    const qint64 ate = parada.elapsed();
    const QString saida = programa.Saida();
    if (sigterm) {
        EXPECT_EQ(programa.p.exitStatus(), QProcess::NormalExit) << porque;
        EXPECT_EQ(programa.p.exitCode(), 0) << porque;
        EXPECT_TRUE(saida.contains("SIGTERM recebido")) << porque;
    } else {
        EXPECT_EQ(programa.p.state(), QProcess::Running) << porque << ": the program ended on Cancela:\n"
                                                         << saida.right(4000).toStdString();
        // Its work is over: the files are looked at with the program gone.
        programa.p.terminate();
        EXPECT_TRUE(programa.p.waitForFinished(kPrazoFimMs)) << porque;
    }
    const QRegularExpressionMatch m = interrompida.match(saida);
    int ditos = -1;
    if (m.hasMatch()) ditos = m.captured(1).toInt();
    else if (c.momento == Momento::Ultimo && saida.contains(pronta))
        ditos = kArquivos;
    ASSERT_GE(ditos, 0) << porque << ": the run said no count:\n" << saida.right(4000).toStdString();
    // Within a second of the stop; a slow machine's margin is the only
    // slack, the deadline above is the failure's.
    EXPECT_LT(ate, 1500) << porque << ": the run ended " << ate << " ms after the stop";
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b%1 %2, 0 iguais")
                                       .arg(ditos)
                                       .arg(c.mover ? QStringLiteral("movidos") : QStringLiteral("copiados")))
                    .match(saida)
                    .hasMatch())
        << porque << ":\n" << saida.right(4000).toStdString();
    if (c.momento != Momento::Ultimo) EXPECT_LT(ditos, kArquivos) << porque;
    if (c.momento == Momento::Metade) EXPECT_GE(ditos, kArquivos / 2) << porque;

    // The files said at the destination, each whole and each listed; the
    // listed ones not there at the origin, and for a move only there.
    const QSet<QString> copias = Nomes(destino);
    const QSet<QString> origens = Nomes(Origens());
    EXPECT_EQ(copias.size(), ditos) << porque;
    int inteiras = 0;
    for (const QString& nome : copias) {
        QFile f(destino + QLatin1Char('/') + nome);
        inteiras += listados.contains(nome) && f.open(QIODevice::ReadOnly) && f.readAll() == nome.toUtf8();
    }
    EXPECT_EQ(inteiras, copias.size()) << porque << ": copies cut or stray files at the destination";
    int emUmLugar = 0;
    for (const QString& nome : listados) emUmLugar += c.mover ? copias.contains(nome) != origens.contains(nome)
                                                               : origens.contains(nome);
    EXPECT_EQ(emUmLugar, kArquivos) << porque;
    EXPECT_EQ(origens.size(), kArquivos - (c.mover ? copias.size() : 0)) << porque;
}

INSTANTIATE_TEST_SUITE_P(
    AYearsList, GatherCopySignals,
    ::testing::Values(CasoParada{false, Parada::Sigterm, Momento::UmSegundo},
                      CasoParada{true, Parada::Sigterm, Momento::UmSegundo},
                      CasoParada{false, Parada::Sigterm, Momento::Metade},
                      CasoParada{true, Parada::Sigterm, Momento::Metade},
                      CasoParada{false, Parada::Sigterm, Momento::Ultimo},
                      CasoParada{true, Parada::Sigterm, Momento::Ultimo},
                      CasoParada{false, Parada::Cancela, Momento::UmSegundo},
                      CasoParada{true, Parada::Cancela, Momento::UmSegundo},
                      CasoParada{false, Parada::Cancela, Momento::Metade},
                      CasoParada{true, Parada::Cancela, Momento::Metade},
                      CasoParada{false, Parada::Cancela, Momento::Ultimo},
                      CasoParada{true, Parada::Cancela, Momento::Ultimo},
                      CasoParada{true, Parada::Sigterm, Momento::SincroniaPresa},
                      CasoParada{true, Parada::Cancela, Momento::SincroniaPresa}),
    [](const ::testing::TestParamInfo<CasoParada>& i) { return NomeDoCaso(i); });

}  // namespace
