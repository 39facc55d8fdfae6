// Two programs creating one database at the same moment: one builds it, the
// other waits and opens the finished file; neither fails, and the file holds
// every table and its first rows once. Each side is a process of its own:
// this test program started again on one of the DISABLED_ tests below.

#include "CancelaNaJanelaAguarde.h"
#include "TestSupport.h"
#include "TravaDeOutroPrograma.h"
#include "records/Geralbrevanton.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/schema/CriacaoExclusiva.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/CloseRequest.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QDateTime>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

// Starts this test program on one DISABLED_ test, in the program folder given.
std::unique_ptr<QProcess> Inicia(const QString& teste, const QString& pasta) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BREVANTON_PASTA_APLICACAO", pasta);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_CriacaoProcesso." + teste});
    return p;
}

// Runs two processes at once and expects both to end well.
void DoisAoMesmoTempo(const QString& teste, const QString& pasta) {
    auto a = Inicia(teste, pasta);
    auto b = Inicia(teste, pasta);
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(240000));
        const std::string saida = p->readAll().toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << saida;
        EXPECT_EQ(p->exitCode(), 0) << saida;
        EXPECT_NE(saida.find("[  PASSED  ] 1 test"), std::string::npos) << saida;
    }
}

fb::Database Abre(const QString& arquivo) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    return fb::Database(p);
}

int Conta(fb::Database& db, const QString& sql) {
    fb::Query q(db, &db.DefaultTransaction());
    q.SQL() << sql;
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

QStringList Faltando(const QStringList& esperadas, const QStringList& encontradas) {
    QStringList f;
    for (const QString& t : esperadas)
        if (!encontradas.contains(t, Qt::CaseInsensitive)) f << t;
    return f;
}

// Nothing of the build is left beside the database.
QStringList Sobras(const QString& pasta) {
    return QDir(pasta).entryList({"*.criando", "*.trava"}, QDir::Files | QDir::Hidden);
}

const char* kArquivoAud = "AUD00011222333000181_2012.gdb";

// Opens (creating when missing) the audit database kArquivoAud of the folder
// through the audit schema builder.
void AbreAuditoria(TIbTabFiscal& fiscal, fb::Database& db, const QString& pasta) {
    fiscal.AtribuiDb(&db);
    fiscal.AtribuiTr(&db.DefaultTransaction());
    fiscal.AtribuiDirBancoDeDados(pasta);
    fiscal.AtribuiNomeBancoDeDados(kArquivoAud);
    fiscal.AbreBancoDeDados();
}

}  // namespace

// ---- the two sides -----------------------------------------------------------

TEST(DISABLED_CriacaoProcesso, AbreOBancoDaAplicacao) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    Tdmdbapl apl;
    QStringList erros;
    apl.MostraErro = [&](const QString& t) { erros << t; };
    apl.EncerraAplicacao = [] {};
    apl.AbreBancoDeDados();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
    ASSERT_TRUE(apl.db.Connected());
    apl.FechaBancoDeDados();
}

TEST(DISABLED_CriacaoProcesso, AbreOBancoDeAuditoria) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    fb::Database db;
    TIbTabFiscal fiscal;
    AbreAuditoria(fiscal, db, qEnvironmentVariable("BREVANTON_PASTA_APLICACAO"));
    ASSERT_TRUE(db.Connected());
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
}

TEST(DISABLED_CriacaoProcesso, SeguraATrava) { testsupport::SeguraTravaComoOutroPrograma(); }

// ---- the race ----------------------------------------------------------------

TEST(ConcurrentCreation, TwoProgramsEnteringAnEmptyFolderShareOneCompleteApplicationDatabase) {
    testsupport::ProgramFolder pasta;
    DoisAoMesmoTempo("AbreOBancoDaAplicacao", pasta.path());

    const QString dados = pasta.file("DADOS2");
    EXPECT_EQ(QDir(dados).entryList({"*.GDB"}, QDir::Files), QStringList{"BREVANTON2.GDB"});
    EXPECT_TRUE(Sobras(dados).isEmpty()) << Sobras(dados).join(" ").toStdString();
    fb::Database db = Abre(QDir(dados).filePath("BREVANTON2.GDB"));
    db.Open();
    const QStringList faltam = Faltando(IbTabFiscalApl().TabEsperadas, fb::catalog::TableNames(db));
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(" ").toStdString();
    // The version rows and the reference rows, each once: the sample file of
    // process types holds three lines.
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM PARAMETROS WHERE GRUPO = 1 AND NOME = 'VERSAO_APL'"), 1);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM PARAMETROS WHERE GRUPO = 2 AND NOME = 'VERSAO_EMP'"), 1);
    EXPECT_EQ(Conta(db, "SELECT COUNT(*) FROM VIST_PROC_TIPOS"), 3);
    db.DefaultTransaction().Commit();
    db.Close();
}

TEST(ConcurrentCreation, TwoProgramsOpeningOneNewAuditDatabaseShareOneCompleteFile) {
    testsupport::ProgramFolder pasta;
    DoisAoMesmoTempo("AbreOBancoDeAuditoria", pasta.path());

    EXPECT_EQ(QDir(pasta.path()).entryList({"*.gdb"}, QDir::Files), QStringList{kArquivoAud});
    EXPECT_TRUE(Sobras(pasta.path()).isEmpty()) << Sobras(pasta.path()).join(" ").toStdString();
    fb::Database db = Abre(pasta.file(kArquivoAud));
    db.Open();
    const QStringList faltam = Faltando(TIbTabFiscal().TabEsperadas, fb::catalog::TableNames(db));
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(" ").toStdString();
    db.Close();
}

// A build killed half-way leaves only its temporary file: the next program
// finds no database, removes the remains and builds a complete one.
TEST(ConcurrentCreation, TheRemainsOfAKilledBuildAreReplacedByAFullBuild) {
    testsupport::ProgramFolder pasta;
    const QString arquivo = pasta.file(kArquivoAud);
    {
        QFile resto(arquivo + ".criando");
        ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
        resto.write("meio banco");
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    fb::Database db;
    TIbTabFiscal fiscal;
    AbreAuditoria(fiscal, db, pasta.path());
    ASSERT_TRUE(db.Connected());
    EXPECT_TRUE(fiscal.CriouBancoDeDados());
    EXPECT_TRUE(Faltando(fiscal.TabEsperadas, fb::catalog::TableNames(db)).isEmpty());
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
    EXPECT_TRUE(Sobras(pasta.path()).isEmpty());
}

// A lock file that names no holder (left empty, or with other text, by a
// program killed as it made it) holds no build up: it is removed and the
// file built, with nothing of the build left. A folder where the lock
// belongs refuses the build, which makes nothing.
TEST(ConcurrentCreation, ALockFileNamingNoHolderGivesWayAndAFolderInItsPlaceRefusesTheBuild) {
    const struct {
        const char* caso;
        bool pasta;            // a folder in the lock's place, else a file with the text
        const char* conteudo;
        bool constroi;
    } casos[] = {
        {"an empty lock file", false, "", true},
        {"a lock file of other text", false, "nada de dono\n", true},
        {"a folder in the lock's place", true, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder pasta;
        const QString arquivo = pasta.file("NOVO.GDB");
        const QString trava = arquivo + ".trava";
        if (c.pasta) {
            ASSERT_TRUE(QDir().mkdir(trava));
        } else {
            QFile f(trava);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        int construcoes = 0;
        auto constroi = [&](const QString& temporario) {
            ++construcoes;
            QFile f(temporario);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("banco");
        };
        if (c.constroi) {
            EXPECT_TRUE(schema::CriaArquivoExclusivo(arquivo, constroi));
            EXPECT_EQ(construcoes, 1);
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "banco");
            EXPECT_TRUE(Sobras(pasta.path()).isEmpty()) << Sobras(pasta.path()).join(" ").toStdString();
        } else {
            try {
                schema::CriaArquivoExclusivo(arquivo, constroi);
                ADD_FAILURE() << "the build was not refused";
            } catch (const std::exception& e) {
                // It says why: the user finds the folder and removes it.
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QString::fromUtf8("Não foi possível reservar a criação do banco de dados ") + arquivo +
                              QString::fromUtf8(": no lugar do arquivo de trava ") + trava +
                              QString::fromUtf8(" há uma pasta (ou outra coisa que não é um arquivo); remova-a e "
                                                "tente de novo"));
            }
            EXPECT_EQ(construcoes, 0);
            EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{"NOVO.GDB.trava"});
            EXPECT_TRUE(QFileInfo(trava).isDir());
        }
    }
}

namespace {

// The process named by the build's lock while the last build of CriaAoLado
// ran (0: no lock named one).
qint64 donoNaConstrucao = 0;

// Runs the build of arquivo beside its lock and returns the error it ended
// with ("" when it built or found the file); construcoes counts the builds.
QString CriaAoLado(const QString& arquivo, int& construcoes, const schema::EsperaPelaTrava& espera = {}) {
    try {
        schema::CriaArquivoExclusivo(
            arquivo,
            [&](const QString& temporario) {
                ++construcoes;
                donoNaConstrucao = 0;
                QString maquina, programa;
                if (!QLockFile(schema::NomeTravaDeCriacao(arquivo)).getLockInfo(&donoNaConstrucao, &maquina, &programa))
                    donoNaConstrucao = 0;
                QFile f(temporario);
                if (f.open(QIODevice::WriteOnly)) f.write("banco");
            },
            espera);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString Reservando(const QString& arquivo) {
    return QString::fromUtf8("Não foi possível reservar a criação do banco de dados ") + arquivo + QStringLiteral(": ");
}

}  // namespace

// Another program, alive, holds the lock of the build (it builds the same
// file and hangs, say): the program's waiting window names it and offers
// "Cancela", which gives the wait up with an error naming the holder; in a
// program without a waiting window of its own (the wait brings one) a close
// of the program asked for from outside gives it up as well; nothing is
// built either way. Once the holder is gone (killed)
// its lock gives way and the build runs. Before, the wait never ended.
TEST(LockHeldByAnotherProgram, TheHolderIsNamedAndTheWaitEndsOnCancelaOnACloseAndOnTheHoldersEnd) {
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file("NOVO.GDB");
    testsupport::TravaDeOutroPrograma outro(schema::NomeTravaDeCriacao(arquivo), "DISABLED_CriacaoProcesso.SeguraATrava");
    ASSERT_TRUE(outro.Segura()) << outro.Saida().toStdString();
    const QString quem = outro.Quem(arquivo);
    int construcoes = 0;
    {
        testsupport::CancelaNaJanelaAguarde cancela;
        EXPECT_EQ(CriaAoLado(arquivo, construcoes), Reservando(arquivo) + quem + ", e a espera foi cancelada");
        EXPECT_TRUE(cancela.Pressionado());
        EXPECT_TRUE(cancela.Dito().contains(quem)) << cancela.Dito().toStdString();
        // What the wait put up is gone with it.
        EXPECT_FALSE(cancela.janela.isVisible());
        EXPECT_FALSE(cancela.janela.ButtonCancela->isVisible());
    }
    {
        TFrAguarde* anterior = FrAguarde;
        FrAguarde = nullptr;
        // Asked for once the wait is under way: heard from the loop.
        QTimer::singleShot(300, [] { ui::RequestClose(); });
        const QString erro = CriaAoLado(arquivo, construcoes);
        ui::ClearCloseRequest();
        FrAguarde = anterior;
        EXPECT_EQ(erro, Reservando(arquivo) + quem + ", e o programa foi fechado durante a espera");
    }
    EXPECT_EQ(construcoes, 0);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(outro.Segura());

    outro.Encerra();
    QStringList ditos;
    EXPECT_EQ(CriaAoLado(arquivo, construcoes, [&](const QString& q) {
                  ditos << q;
                  return true;
              }),
              QString());
    EXPECT_EQ(construcoes, 1);
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_TRUE(Sobras(pasta.path()).isEmpty()) << Sobras(pasta.path()).join(" ").toStdString();
    EXPECT_TRUE(ditos.isEmpty()) << ditos.join(" | ").toStdString();
}

// The lock of a program on another machine (a program folder shared by
// two) cannot be checked for its holder's life: it is waited for, its
// holder named, while it is younger than any build takes, and taken over
// once older. Before, even a lock left there days ago was waited for.
TEST(LockHeldByAnotherProgram, AnotherMachinesLockIsWaitedForWhileYoungAndTakenOverWhenOlderThanAnyBuild) {
    const struct {
        const char* caso;
        qint64 idadeSegundos;
        bool constroi;
    } casos[] = {
        {"a lock made a minute ago", 60, false},
        {"a lock older than any build", schema::kSegundosMaximosDeCriacao + 600, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder pasta;
        const QString arquivo = pasta.file("NOVO.GDB");
        const QString trava = schema::NomeTravaDeCriacao(arquivo);
        {
            // As the lock writes its holder: process, program, machine, the
            // machine's and its boot's ids.
            QFile f(trava);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("4242\nZelmonte\nestacao-vizinha\n0123456789abcdef0123456789abcdef\n"
                    "01234567-89ab-cdef-0123-456789abcdef\n");
            f.close();
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-c.idadeSegundos),
                                      QFileDevice::FileModificationTime));
        }
        int construcoes = 0;
        QStringList ditos;
        const QString erro = CriaAoLado(arquivo, construcoes, [&](const QString& q) {
            ditos << q;
            return ditos.size() < 3;
        });
        const QString quem = "o programa Zelmonte, processo 4242, em estacao-vizinha, está criando o banco de dados " +
                             arquivo;
        if (c.constroi) {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(construcoes, 1);
            // Built under a lock of its own, not merely with the old one gone.
            EXPECT_EQ(donoNaConstrucao, QCoreApplication::applicationPid());
            EXPECT_TRUE(ditos.isEmpty()) << ditos.join(" | ").toStdString();
            EXPECT_TRUE(Sobras(pasta.path()).isEmpty()) << Sobras(pasta.path()).join(" ").toStdString();
        } else {
            EXPECT_EQ(erro, Reservando(arquivo) + quem + ", e a espera foi cancelada");
            EXPECT_EQ(ditos, QStringList(3, quem));
            EXPECT_EQ(construcoes, 0);
            EXPECT_TRUE(QFileInfo::exists(trava));
        }
    }
}

namespace {

// A process of this machine that has just ended.
qint64 ProcessoTerminado() {
    const pid_t filho = fork();
    if (filho == 0) _exit(0);
    if (filho < 0) return 0;
    int situacao = 0;
    waitpid(filho, &situacao, 0);
    return filho;
}

}  // namespace

// A lock this program can neither read nor remove: another user's, its mode
// 0600, held by that user's program (here: a holder that wrote other text in
// place of its name), or one a process of this machine that has ended left
// behind and that this program may not remove. The wait is offered as for a
// live holder, naming the file, its owner and mode and how to free it, and
// ends on "Cancela" and on a close asked for from outside; nothing is built.
// Before, the first waited without end and without a word, and the second
// named the ended process as "está criando".
TEST(LockHeldByAnotherProgram, ALockThatCannotBeReadOrRemovedIsNamedWithHowToFreeItAndTheWaitEnds) {
    const qint64 terminado = ProcessoTerminado();
    ASSERT_GT(terminado, 0);
    const struct {
        const char* caso;
        QString conteudo;
        QString comeco;  // of the sentence, before the lock's path
    } casos[] = {
        {"a lock that cannot be read", QStringLiteral("\x01\x02"), QStringLiteral("a trava ")},
        {"an ended process's lock that cannot be removed",
         QString::number(terminado) + QStringLiteral("\nZelmonte\n") + QSysInfo::machineHostName() + QStringLiteral("\n"),
         QStringLiteral("o programa Zelmonte, processo ") + QString::number(terminado) +
             QStringLiteral(", que já terminou, deixou a trava ")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder pasta;
        const QString arquivo = pasta.file("NOVO.GDB");
        const QString trava = schema::NomeTravaDeCriacao(arquivo);
        testsupport::TravaDeOutroPrograma outro(trava, "DISABLED_CriacaoProcesso.SeguraATrava", &c.conteudo);
        ASSERT_TRUE(outro.Segura()) << outro.Saida().toStdString();
        const QString dono = "do usuário " + QFileInfo(trava).owner() + ", permissões 0600";
        const QString liberar = "; se nenhum programa estiver criando o banco de dados " + arquivo +
                                ", remova o arquivo " + trava + " para liberar a criação";
        const QString quem = c.comeco == QStringLiteral("a trava ")
                                 ? "a trava " + trava + " " + dono +
                                       ", não pode ser lida: pode ser de um programa de outro usuário que está "
                                       "criando o banco de dados " +
                                       arquivo + liberar
                                 : c.comeco + trava + " " + dono + ", que este programa não pode remover" + liberar;
        int construcoes = 0;
        QStringList ditos;
        EXPECT_EQ(CriaAoLado(arquivo, construcoes,
                             [&](const QString& q) {
                                 ditos << q;
                                 return ditos.size() < 2;
                             }),
                  Reservando(arquivo) + quem + ", e a espera foi cancelada");
        EXPECT_EQ(ditos, QStringList(2, quem));
        {
            testsupport::CancelaNaJanelaAguarde cancela;
            EXPECT_EQ(CriaAoLado(arquivo, construcoes), Reservando(arquivo) + quem + ", e a espera foi cancelada");
            EXPECT_TRUE(cancela.Pressionado());
            EXPECT_TRUE(cancela.Dito().contains(quem)) << cancela.Dito().toStdString();
        }
        {
            TFrAguarde* anterior = FrAguarde;
            FrAguarde = nullptr;
            QTimer::singleShot(300, [] { ui::RequestClose(); });
            const QString erro = CriaAoLado(arquivo, construcoes);
            ui::ClearCloseRequest();
            FrAguarde = anterior;
            EXPECT_EQ(erro, Reservando(arquivo) + quem + ", e o programa foi fechado durante a espera");
        }
        EXPECT_EQ(construcoes, 0);
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_TRUE(outro.Segura());
    }
}
