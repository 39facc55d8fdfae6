// The programs started as a user starts them, on a program folder where a
// file they read while their first window opens is a folder: the failure is
// told once, in the program's own box, naming the file and why in words of
// the user's language; the program stays
// with its window, ends normally when asked, and writes nothing into the
// folder.

#include "ScriptedProgram.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(ProgramStart, AFileReadAtStartThatCannotBeReadIsToldInTheProgramsBoxAndTheProgramStays) {
    const struct {
        const char* programa;
        const char* arquivo;  // read while the first window opens
        const char* janela;   // a control shown once the failure was told
    } casos[] = {
        // The notes pad of the start page.
        {"Brevanton2", "afazer.txt", "TFrInicial/Button21"},
        // The reminders, shown over the main window at every start.
        {"Pranchelo", "lembretes.txt", "FrLembretes/BitBtn1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.programa);
        const QString programa = QString::fromUtf8(c.programa);
        const QString nome = QString::fromUtf8(c.arquivo);
        testsupport::TempFolder pasta;
        testsupport::TempFolder marcas;
        ASSERT_TRUE(QDir(pasta.path()).mkdir(nome));
        const QString marca = marcas.file("mostrado");
        testsupport::ScriptedProgram p(programa, pasta.path(),
                                       QStringLiteral("espera %1\nmarca %2\n").arg(QString::fromUtf8(c.janela), marca));
        ASSERT_TRUE(p.WaitForFile(marca, 60000)) << "the window was not seen after the failure\n"
                                                 << p.Output().toStdString();
        const QString caixa = "roteiro: caixa: " + programa + "\n";
        EXPECT_TRUE(p.WaitForOutput(caixa, 30000)) << p.Output().toStdString();
        const QString saida = p.Output();
        const QRegularExpression dito(
            "roteiro: mensagem: arquivo " +
            QRegularExpression::escape(QDir::toNativeSeparators(QDir(pasta.path()).absoluteFilePath(nome))) +
            QString::fromUtf8(" não pode ser lido: o caminho é uma pasta, não um arquivo\n") +
            QRegularExpression::escape(caixa));
        EXPECT_TRUE(dito.match(saida).hasMatch()) << saida.toStdString();
        EXPECT_EQ(saida.count("roteiro: mensagem:"), 1) << saida.toStdString();
        EXPECT_TRUE(p.Running()) << "the window stays after the failure";
        ASSERT_TRUE(p.Terminate(30000)) << p.Output().toStdString();
        EXPECT_EQ(p.ExitCode(), 0) << p.Output().toStdString();
        // Only what was there: the folder in the file's place, still empty,
        // and the script.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                  (QStringList{nome, "roteiro.txt"}));
        EXPECT_TRUE(QFileInfo(pasta.file(nome)).isDir());
        EXPECT_TRUE(QDir(pasta.file(nome)).isEmpty());
    }
}

}  // namespace

namespace {

// ENTRAR on a folder whose application database can be neither opened nor
// made: the failure is told in the box under the routine's name, naming the
// file, and the program ends by itself, normally, leaving the folder as it
// found it (not even the settings file is written).
TEST(ProgramStart, AnApplicationDatabaseThatCannotBeOpenedOrMadeIsToldAndTheProgramEnds) {
    const struct {
        const char* caso;
        const char* nome;  // in DADOS2
        bool pasta;        // a folder there, else a file that is no database
        const char* dizendo;
        const char* motivo;  // why, in the user's words, before the engine's text
    } casos[] = {
        {"a database file that is not one", "BREVANTON2.GDB", false, "", "o arquivo não é um banco de dados do Firebird / "},
        {"a folder where the creation lock belongs", "BREVANTON2.GDB.trava", true,
         "Não foi possível reservar a criação do banco de dados ", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        testsupport::TempFolder pasta;
        const QString dados = pasta.file("DADOS2");
        ASSERT_TRUE(QDir().mkpath(dados));
        const QString caminho = QDir(dados).filePath(QString::fromUtf8(c.nome));
        const QByteArray lixo(8192, 'x');
        if (c.pasta) {
            ASSERT_TRUE(QDir().mkdir(caminho));
        } else {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(lixo);
        }
        testsupport::ScriptedProgram p("Brevanton2", pasta.path(), "clica TFrInicial/Button21\n");
        const bool terminou = p.WaitForEnd(120000);
        const QString saida = p.Output();
        ASSERT_TRUE(terminou) << "the program did not end\n" << saida.toStdString();
        EXPECT_EQ(p.ExitCode(), 0) << saida.toStdString();
        const QString banco = QDir::toNativeSeparators(QDir(dados).filePath("BREVANTON2.GDB"));
        const QRegularExpression dito(
            "roteiro: mensagem: ERRO ROTINA Tdmdbapl::AbreBancoDeDados: [^\n]*" +
            QRegularExpression::escape(QString::fromUtf8(c.motivo)) + "[^\n]*" +
            QRegularExpression::escape(QString::fromUtf8(c.dizendo) + banco) + "[^\n]*\nroteiro: caixa: ");
        EXPECT_TRUE(dito.match(saida).hasMatch()) << saida.toStdString();
        EXPECT_EQ(saida.count("roteiro: mensagem:"), 1) << saida.toStdString();
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                  (QStringList{"DADOS2", "roteiro.txt"}));
        EXPECT_EQ(QDir(dados).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QString::fromUtf8(c.nome)});
        if (c.pasta) {
            EXPECT_TRUE(QFileInfo(caminho).isDir());
        } else {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), lixo);
        }
    }
}

}  // namespace
