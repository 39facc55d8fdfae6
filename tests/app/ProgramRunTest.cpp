// The program as a user runs it: the real executable ended by a signal,
// the seed files it finds, and the build's installation of its resources.

#include "TestSupport.h"
#include "app/Geralbrevanton.h"
#include "app/Rotinasgerais.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

void Grava(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(conteudo);
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The values of PARAMETROS by name ("GRUPO/NOME=VALOR"), read from the file.
QStringList Parametros(const QString& arquivo) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    db.setParams(p);
    db.Open();
    fb::Query q(db, &db.DefaultTransaction());
    q.SQL() << "SELECT GRUPO, NOME, VALOR FROM PARAMETROS ORDER BY GRUPO, NOME";
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next())
        l << q.Fields(0).AsString() + "/" + q.Fields(1).AsString() + "=" + q.Fields(2).AsString();
    q.Close();
    db.DefaultTransaction().Commit();
    db.Close();
    return l;
}

void Executa(const QString& arquivo, const QString& sql) {
    fb::Database db;
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    db.setParams(p);
    db.Open();
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
    db.Close();
}

// Polls until the condition holds or the time runs out.
template <typename F>
bool Espera(F condicao, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(100);
    }
    return true;
}

}  // namespace

// A started program that gets SIGTERM, SIGINT or SIGHUP after ENTRAR closes
// its main window the normal way: the parameters are written back (the row
// that only the close writes is there again), the databases are closed and
// the process ends on its own with 0. Before, the database engine shut down
// under the running program and the close failed with "connection shutdown".
TEST(ProgramEndedBySignal, ClosesThroughTheNormalStepsAndWritesTheParameters) {
    const struct {
        int sinal;
        const char* nome;
    } casos[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::ProgramFolder pasta;
        QString arquivo;
        {
            // The database exists already (its creation shows a message box),
            // without the row VERSAO_EMP: ENTRAR puts it into the parameter
            // list in memory, and only the close writes it.
            ui::ScriptedDialogs dialogos;
            ui::DialogsScope escopo(dialogos);
            Tdmdbapl apl;
            apl.AbreBancoDeDados();
            ASSERT_TRUE(apl.db.Connected()) << dialogos.messages().join(" | ").toStdString();
            arquivo = apl.CaminhoBancoDeDados();
            apl.FechaBancoDeDados();
        }
        Executa(arquivo, "DELETE FROM PARAMETROS WHERE NOME = 'VERSAO_EMP'");
        ASSERT_FALSE(Parametros(arquivo).contains("2/VERSAO_EMP=1.0.0"));

        QProcess programa;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BREVANTON_PASTA_APLICACAO", pasta.path());
        env.insert("BREVANTON_ENTRAR_AO_INICIAR", "1");
        programa.setProcessEnvironment(env);
        programa.setProcessChannelMode(QProcess::MergedChannels);
        programa.start(testsupport::binPath("Brevanton2"), {});
        ASSERT_TRUE(programa.waitForStarted(10000));

        // ENTRAR records the server in the settings file near its end.
        const QString cfg = pasta.file("Brevanton2.cfg");
        const bool entrou =
            Espera([&] { return ini::IniFile(cfg).ReadString("SERVIDOR", "IXHOST", "") == "LOCALHOST"; }, 60000);
        if (!entrou) programa.kill();
        ASSERT_TRUE(entrou) << programa.readAll().toStdString();

        ::kill(pid_t(programa.processId()), c.sinal);
        const bool terminou = programa.waitForFinished(60000);
        if (!terminou) programa.kill();
        ASSERT_TRUE(terminou) << "the program did not end";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << programa.readAll().toStdString();
        EXPECT_EQ(programa.exitCode(), 0);

        const QStringList p = Parametros(arquivo);
        EXPECT_TRUE(p.contains("2/VERSAO_EMP=1.0.0")) << p.join(" ").toStdString();
        EXPECT_TRUE(p.contains("1/VERSAO_APL=1.0.1")) << p.join(" ").toStdString();
        EXPECT_TRUE(p.contains("1/DataIniAPDataEmissao=01/01/2016")) << p.join(" ").toStdString();
    }
}

// A seed file is the program folder's own copy when it has one (found
// without regard to case), else the one installed beside the executable;
// with neither, the program folder's path names where it belongs.
TEST(SeedFiles, TheProgramFoldersOwnCopyWinsOverTheOneBesideTheExecutable) {
    testsupport::ProgramFolder pasta;
    Grava(pasta.file("PreencheTabelas/TabProcTipo.txt"), "PROPRIO\r\n");
    Grava(pasta.file("novo_ncm_tabelas_completo.txt"), "PROPRIO\r\n");
    const QString exe = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const QString prog = QDir::toNativeSeparators(pasta.path());
    const struct {
        const char* subpasta;
        const char* nome;
        QString esperado;
    } casos[] = {
        {"PreencheTabelas", "TabProcTipo.txt", prog + "/PreencheTabelas/TabProcTipo.txt"},
        {"", "NOVO_NCM_TABELAS_COMPLETO.TXT", prog + "/novo_ncm_tabelas_completo.txt"},
        {"PreencheTabelas", "TabProcCateg.txt", exe + "/PreencheTabelas/TabProcCateg.txt"},
        {"", "DocExigItens.txt", exe + "/DocExigItens.txt"},
        {"PreencheTabelas", "NaoExiste.txt", prog + "/PreencheTabelas/NaoExiste.txt"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geralbrevanton::ArquivoSemente(c.subpasta, c.nome), QDir::toNativeSeparators(c.esperado))
            << c.subpasta << "/" << c.nome;
}

// The build puts the sample resources beside the executables only where a
// file is missing: a table a user put there stays as it is.
TEST(ResourceInstallation, CopiesOnlyMissingFilesAndNeverOverwritesOne) {
    testsupport::TempFolder origem;
    testsupport::TempFolder destino;
    Grava(origem.file("NOVO_NCM_TABELAS_COMPLETO.TXT"), "amostra ncm");
    Grava(origem.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"), "amostra mva");
    Grava(origem.file("PreencheTabelas/TabProcTipo.txt"), "amostra tipos");
    Grava(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"), "tabela completa do usuario");
    auto instala = [&] {
        QProcess cmake;
        cmake.setWorkingDirectory(destino.path());
        cmake.start(BREVANTON_CMAKE_COMMAND, {"-DSRC=" + origem.path(), "-DDST=" + destino.path(), "-P",
                                              BREVANTON_COPY_RESOURCES_SCRIPT});
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    };
    instala();
    EXPECT_EQ(Le(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")), "tabela completa do usuario");
    EXPECT_EQ(Le(destino.file("NOVO_NCM_TABELAS_COMPLETO.TXT")), "amostra ncm");
    EXPECT_EQ(Le(destino.file("PreencheTabelas/TabProcTipo.txt")), "amostra tipos");
    // The next build, with a sample changed meanwhile, leaves the installed
    // file as it is too.
    Grava(origem.file("NOVO_NCM_TABELAS_COMPLETO.TXT"), "amostra nova");
    instala();
    EXPECT_EQ(Le(destino.file("NOVO_NCM_TABELAS_COMPLETO.TXT")), "amostra ncm");
    EXPECT_EQ(Le(destino.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")), "tabela completa do usuario");
}
