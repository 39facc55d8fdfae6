// The runner of the auditor's own SQL scripts over a real database file in a
// temporary folder.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>
#include <QPlainTextEdit>

namespace {

class ScriptRunner : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("script.fdb");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        db->ExecuteImmediate("CREATE TABLE ITENS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        db->DefaultTransaction().CommitRetaining();
        ibsql = std::make_unique<fb::Query>(*db);
    }
    // Each row of a table as "CODIGO|NOME", read by a second connection, so
    // only committed work counts.
    QStringList Gravado(const QString& tabela) {
        fb::Database outra(db->params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT CODIGO, NOME FROM ") + tabela + QStringLiteral(" ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << q.Fields(0).AsString() + QLatin1Char('|') + q.Fields(1).AsString();
        q.Close();
        outra.Close();
        return r;
    }
    QString Falha(const QStringList& script) {
        try {
            Rotinasfirebird::ExecutaScriptSql(*ibsql, script);
        } catch (const Rotinasgerais::Erro& e) {
            return e.message();
        }
        return QStringLiteral("<nada lançado>");
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Query> ibsql;
};

TEST_F(ScriptRunner, CreatesATableAndFillsItSkippingBlankLines) {
    const QStringList script = {
        "CREATE TABLE NOVA (CODIGO INTEGER NOT NULL, NOME VARCHAR(20))",
        "INSERT INTO NOVA (CODIGO, NOME) VALUES (1, 'UM')",
        "",
        "   ",
        "INSERT INTO NOVA (CODIGO, NOME) VALUES (2, 'DOIS:X')",
        "UPDATE ITENS SET NOME = 'NADA' WHERE CODIGO = 0",
    };
    QList<int> passos;
    EXPECT_EQ(Rotinasfirebird::ExecutaScriptSql(*ibsql, script, [&](int i) { passos << i; }), 4);
    EXPECT_EQ(passos, (QList<int>{0, 1, 2, 3, 4, 5}));
    // A colon inside a text is no parameter.
    EXPECT_EQ(Gravado(QStringLiteral("NOVA")), (QStringList{"1|UM", "2|DOIS:X"}));
}

TEST_F(ScriptRunner, AFailingLineUndoesTheWorkSinceTheLastCommitAndIsNamed) {
    // Work of the caller pending in the transaction is committed first, so
    // a failing script does not undo it.
    ibsql->setSql(QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (9, 'ANTES')"));
    ibsql->ExecSQL();
    ibsql->Close();

    struct Caso {
        const char* nome;
        QStringList script;
        QString inicio;
        QString fim;
        QStringList itens;
    };
    const std::vector<Caso> casos = {
        {"inserts whose third line fails",
         {"INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'A')", "INSERT INTO ITENS (CODIGO, NOME) VALUES (2, 'B')",
          "INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'REPETIDO')", "INSERT INTO ITENS (CODIGO, NOME) VALUES (3, 'C')"},
         "erro na linha 3 do script: INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'REPETIDO')\n",
         "\nnenhuma linha do script ficou gravada",
         {"9|ANTES"}},
        {"a blank second line does not shift the count",
         {"INSERT INTO ITENS (CODIGO, NOME) VALUES (4, 'D')", "", "INSERT INTO NAO_EXISTE VALUES (1)"},
         "erro na linha 3 do script: INSERT INTO NAO_EXISTE VALUES (1)\n",
         "\nnenhuma linha do script ficou gravada",
         {"9|ANTES"}},
        {"a failing insert after a creation keeps the table",
         {"INSERT INTO ITENS (CODIGO, NOME) VALUES (5, 'E')", "CREATE TABLE OUTRA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))",
          "INSERT INTO OUTRA (CODIGO, NOME) VALUES (1, 'X')", "INSERT INTO OUTRA (CODIGO, NOME) VALUES (1, 'Y')"},
         "erro na linha 4 do script: INSERT INTO OUTRA (CODIGO, NOME) VALUES (1, 'Y')\n",
         "\nas linhas até a 2 ficaram gravadas e não podem ser desfeitas (a linha 2 muda a estrutura do banco, "
         "gravada à parte com as anteriores); as seguintes foram desfeitas",
         {"5|E", "9|ANTES"}},
    };
    for (const Caso& c : casos) {
        const QString erro = Falha(c.script);
        EXPECT_TRUE(erro.startsWith(c.inicio)) << c.nome << ": " << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(c.fim)) << c.nome << ": " << erro.toStdString();
        EXPECT_EQ(Gravado(QStringLiteral("ITENS")), c.itens) << c.nome;
    }
    // The table created before the failure stays, without the rolled-back row.
    EXPECT_TRUE(fb::catalog::TableExists(*db, QStringLiteral("OUTRA")));
    EXPECT_EQ(Gravado(QStringLiteral("OUTRA")), QStringList());
    // The connection goes on working after a failure.
    EXPECT_EQ(Rotinasfirebird::ExecutaScriptSql(*ibsql, {"INSERT INTO OUTRA (CODIGO, NOME) VALUES (2, 'Z')"}), 1);
    EXPECT_EQ(Gravado(QStringLiteral("OUTRA")), QStringList{"2|Z"});
}

// A file of statements runs whole or not at all where the engine allows:
// one that may have been cut runs none of its lines, one whose statement
// fails keeps nothing of the lines before it.
TEST_F(ScriptRunner, AFileOfStatementsCutRunsNothingAndAFailingOneKeepsNothing) {
    const QString arquivo = tmp.file(QStringLiteral("comandos.sql"));
    const QByteArray um = "INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'UM')\r\n";
    const struct {
        const char* nome;
        QByteArray bytes;
        QString erro;  // how the refusal or the failure starts; empty: it runs
        QStringList itens;
    } casos[] = {
        {"cut before its WHERE", um + "UPDATE ITENS SET NOME = 'TROCADO'",
         "arquivo " + arquivo + QStringLiteral(" recusado, nenhum comando foi executado: linha 2: última linha sem fim "
                                               "de linha: o arquivo pode estar cortado"),
         {"7|SETE", "8|OITO"}},
        {"a failing statement mid-file", um + "INSERT INTO ITENS (CODIGO, NOME) VALUES (7, 'REPETIDO')\r\n" + um,
         QStringLiteral("erro na linha 2 do script: INSERT INTO ITENS (CODIGO, NOME) VALUES (7, 'REPETIDO')"),
         {"7|SETE", "8|OITO"}},
        {"whole", um + "UPDATE ITENS SET NOME = 'TROCADO' WHERE CODIGO = 8\n", {}, {"1|UM", "7|SETE", "8|TROCADO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ExecuteImmediate("DELETE FROM ITENS");
        db->ExecuteImmediate("INSERT INTO ITENS (CODIGO, NOME) VALUES (7, 'SETE')");
        db->ExecuteImmediate("INSERT INTO ITENS (CODIGO, NOME) VALUES (8, 'OITO')");
        db->DefaultTransaction().CommitRetaining();
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        // As every caller runs a file of statements: read, then run.
        const Rotinasfirebird::ComandosDoArquivo lido = Rotinasfirebird::LeArquivoComandosSql(arquivo);
        QString erro = lido.recusa;
        if (erro.isEmpty()) erro = Falha(lido.linhas);
        if (erro == QStringLiteral("<nada lançado>")) erro.clear();
        EXPECT_TRUE(c.erro.isEmpty() ? erro.isEmpty() : erro.startsWith(c.erro)) << erro.toStdString();
        EXPECT_EQ(Gravado(QStringLiteral("ITENS")), c.itens);
    }
    // A file in UTF-8 read as such keeps its characters.
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\xEF\xBB\xBFUPDATE ITENS SET NOME = '\xC5\x81\xC3\xB3" "d\xC5\xBA'\n");
    }
    const Rotinasfirebird::ComandosDoArquivo lido = Rotinasfirebird::LeArquivoComandosSql(arquivo, Rotinasfirebird::UsoComandos::Executa, true);
    EXPECT_EQ(lido.recusa, QString());
    EXPECT_EQ(lido.linhas, QStringList{QStringLiteral("UPDATE ITENS SET NOME = 'Łódź'")});
}

// A failing line of a command file chosen by mistake is named by its start
// and its length, never quoted whole.
TEST_F(ScriptRunner, AFailingLongLineIsQuotedByItsStartAndLength) {
    const QString longa = QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (1, '") + QString(300000, QLatin1Char('x')) +
                          QStringLiteral("')");
    const QString erro = Falha({"INSERT INTO ITENS (CODIGO, NOME) VALUES (7, 'G')", longa});
    EXPECT_TRUE(erro.startsWith(QStringLiteral("erro na linha 2 do script: INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'xxx")))
        << erro.left(100).toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("xxx… (%1 caracteres)\n").arg(longa.size()))) << erro.right(300).toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\nnenhuma linha do script ficou gravada")));
    EXPECT_LT(erro.size(), 4000);
    EXPECT_EQ(Gravado(QStringLiteral("ITENS")), QStringList());
}

// The error of a line of 5 MB says that line's length where the user reads
// it: in the message window (which cuts its first line again) and in the
// file its "Salvar" writes, as in a message box.
TEST_F(ScriptRunner, AFailingLineOf5MBSaysItsOwnLengthInTheWindowAndInTheSavedFile) {
    const QString longa = QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (1, '") +
                          QString(5242943 - 47, QLatin1Char('x')) + QStringLiteral("')");
    ASSERT_EQ(longa.size(), 5242943);
    const QString erro = Falha({longa});
    ASSERT_TRUE(erro.startsWith(QStringLiteral("erro na linha 1 do script: INSERT INTO ITENS"))) << erro.left(100).toStdString();
    const QString dito = QStringLiteral("… (5242943 caracteres)\n");
    EXPECT_TRUE(ui::TextoParaCaixa(erro).contains(dito));

    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TFrMensBrevanton2 w;
    w.PreparaMensagem(erro);
    const QString primeira = w.Memo1->toPlainText().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("… (5242943 caracteres)"))) << primeira.right(60).toStdString();
    EXPECT_LE(primeira.size(), 2100);
    const QString arquivo = tmp.file(QStringLiteral("erro.txt"));
    dialogos.answerSaveFile(arquivo);
    w.Button1Click();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString salvo = text::Cp1252::decode(f.readAll());
    EXPECT_TRUE(salvo.contains(QStringLiteral("… (5242943 caracteres)\r\n"))) << salvo.left(200).toStdString();
    EXPECT_FALSE(salvo.contains(QStringLiteral("(2049 caracteres)")));
}

}  // namespace
