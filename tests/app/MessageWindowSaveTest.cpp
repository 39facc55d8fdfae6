// "Salvar" of the error and SQL message window: what the file holds, the
// extension it gets, the overwrite question, and a file that cannot be written.

#include "TestSupport.h"
#include "common/TFrMensBrevanton2.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

namespace {

QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo>";
    return f.readAll();
}

const QByteArray kSeparador = "\r\n\r\n-----------------------------------\r\n\r\n";

}  // namespace

TEST(MessageWindowSave, WritesTheMessageASeparatorAndTheNumberedLinesUnderATxtName) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    QStringList linhas;
    for (int i = 1; i <= 12; ++i) linhas << QString("linha %1").arg(i);
    linhas[1] = QString::fromUtf8("INSERT INTO X VALUES ('AÇÃO')");
    w.PreparaExecute(QString::fromUtf8("ERRO ROTINA Teste: falhou"), linhas);

    dialogs.answerSaveFile(pasta.file("relatorio.sql"));
    w.Button1Click();
    EXPECT_FALSE(QFile::exists(pasta.file("relatorio.sql")));
    QByteArray esperado = "ERRO ROTINA Teste: falhou\r\n" + kSeparador + "0001 linha 1\r\n" +
                          "0002 INSERT INTO X VALUES ('A\xC7\xC3O')\r\n";
    for (int i = 3; i <= 12; ++i) esperado += QString("%1 linha %2\r\n").arg(i, 4, 10, QChar('0')).arg(i).toLatin1();
    EXPECT_EQ(Conteudo(pasta.file("relatorio.txt")), esperado);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a save that worked says nothing";

    // The detail page: the message and the detail text; no extension gets .txt.
    w.PreparaMensagemDetalhe("OPERAÇÃO CONCLUÍDA", "detalhe 1\ndetalhe 2");
    dialogs.answerSaveFile(pasta.file("detalhe"));
    w.Button1Click();
    EXPECT_EQ(Conteudo(pasta.file("detalhe.txt")),
              "OPERA\xC7\xC3O CONCLU\xCD" "DA\r\n" + kSeparador + "detalhe 1\r\ndetalhe 2\r\n");
}

TEST(MessageWindowSave, AnExistingFileIsKeptUnlessTheUserAgreesToReplaceIt) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    w.PreparaMensagem("nova");
    const QString arquivo = pasta.file("r.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    dialogs.answerSaveFile(arquivo).answerNo();
    w.Button1Click();
    EXPECT_EQ(Conteudo(arquivo), "antigo");
    EXPECT_EQ(dialogs.questions(), QStringList{"arquivo [" + arquivo + "] já existe. Sobreescreve sobre ele?"});

    dialogs.answerSaveFile(arquivo).answerYes();
    w.Button1Click();
    EXPECT_EQ(Conteudo(arquivo), "nova\r\n" + kSeparador + "\r\n");

    // Cancelling the chooser writes nothing and asks nothing.
    dialogs.clear();
    dialogs.answerSaveFile(QString());
    w.Button1Click();
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST(MessageWindowSave, AFileThatCannotBeWrittenIsReported) {
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TFrMensBrevanton2 w;
    w.PreparaMensagem("mensagem");
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.txt"));  // a folder where the file would go
    struct Caso {
        const char* nome;
        QString escolhido;
        QString gravado;
    };
    const Caso casos[] = {
        {"missing folder", pasta.file("falta/r.txt"), pasta.file("falta/r.txt")},
        {"a folder of that name", pasta.file("pasta.sql"), pasta.file("pasta.txt")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogs.clear();
        dialogs.answerSaveFile(c.escolhido);
        if (QFileInfo::exists(c.gravado)) dialogs.answerYes();  // the overwrite question
        w.Button1Click();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("arquivo [" + c.gravado + "] não pode ser gravado: "))
            << dialogs.messages()[0].toStdString();
        EXPECT_FALSE(QFileInfo(c.gravado).isFile());
    }
}
