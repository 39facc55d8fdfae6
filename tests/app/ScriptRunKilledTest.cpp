// A script of the user's own with a change of structure, its run killed
// after each of its lines (the run in a process of its own, killed from its
// progress between two statements): the next run of the same lines says
// what the killed run left stored and where to start again, on a real
// database file in a temporary folder.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/schema/SchemaBuilder.h"
#include "db/schema/TabelaExecucaoScript.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace {

constexpr const char* kBanco = "BREVANTON_TESTE_SCRIPT_MORTO_BANCO";
constexpr const char* kLinha = "BREVANTON_TESTE_SCRIPT_MORTO_LINHA";

// Line 3 changes the structure: it commits lines 1 and 2 with it.
const QStringList& Script() {
    static const QStringList s = {
        QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (1, 'A')"),
        QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (2, 'B')"),
        QStringLiteral("CREATE TABLE NOVA (CODIGO INTEGER)"),
        QStringLiteral("INSERT INTO NOVA (CODIGO) VALUES (10)"),
        QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (3, 'C')"),
    };
    return s;
}

fb::ConnectParams Banco(const QString& caminho) {
    fb::ConnectParams p;
    p.databaseName = caminho;
    return p;
}

// What a second connection finds: the rows of ITENS, those of NOVA (or that
// it is not there) and the run's row kept.
struct Gravado {
    QStringList itens, nova, execucao;
};

QStringList Coluna(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.setSql(sql);
    QStringList r;
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList c;
        for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString().trimmed();
        r << c.join(QLatin1Char('|'));
    }
    q.Close();
    return r;
}

Gravado Le(const QString& caminho) {
    fb::Database outra(Banco(caminho));
    outra.Open();
    Gravado g;
    g.itens = Coluna(outra, QStringLiteral("SELECT CODIGO FROM ITENS ORDER BY CODIGO"));
    g.nova = fb::catalog::TableExists(outra, QStringLiteral("NOVA"))
                 ? Coluna(outra, QStringLiteral("SELECT CODIGO FROM NOVA"))
                 : QStringList{QStringLiteral("<sem tabela>")};
    g.execucao = Coluna(outra, QStringLiteral("SELECT NOME, LINHAS, GRAVADA_ATE, LINHA_ESTRUTURA FROM AA_090EXEC_SCRIPT"));
    outra.Close();
    return g;
}

// The run killed after the line given (from 1). Started as a process of
// its own by the test below.
TEST(DISABLED_ScriptRunKilled, KilledAfterALine) {
    const QString caminho = qEnvironmentVariable(kBanco);
    const int linha = qEnvironmentVariableIntValue(kLinha);
    ASSERT_FALSE(caminho.isEmpty());
    fb::Database db(Banco(caminho));
    db.Open();
    fb::Query ibsql(db);
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    Rotinasfirebird::ExecutaScriptRetomavel(ibsql, Rotinasfirebird::IdentificaScript(QStringLiteral("lote"), Script()),
                                            Script(), [linha](int i) {
                                                if (i + 1 == linha) ::raise(SIGKILL);
                                            });
    ADD_FAILURE() << "the run was not killed";
}

TEST(ScriptRunKilled, TheNextRunSaysWhatTheKilledRunLeftStoredAndStartsAfterIt) {
    struct Caso {
        int morta;           // the line after which the run is killed
        Gravado depois;      // what it left
        bool pergunta;       // the next run asks where to start
    } const casos[] = {
        // Before the change of structure nothing is committed.
        {1, {{}, {"<sem tabela>"}, {}}, false},
        {2, {{}, {"<sem tabela>"}, {}}, false},
        // The change of structure committed the lines up to it.
        {3, {{"1", "2"}, {}, {"lote|5|3|3"}}, true},
        {4, {{"1", "2"}, {}, {"lote|5|3|3"}}, true},
        {5, {{"1", "2"}, {}, {"lote|5|3|3"}}, true},
    };
    static const QRegularExpression pergunta(
        QStringLiteral("^lote: 3 linhas já gravadas por uma execução interrompida em \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d "
                       "\\(a linha 3 muda a estrutura do banco e grava as anteriores\\); recomeçar da linha 4\\?$"));
    for (const Caso& c : casos) {
        SCOPED_TRACE("killed after line " + std::to_string(c.morta));
        testsupport::TempFolder tmp;
        const QString caminho = tmp.file(QStringLiteral("script.fdb"));
        {
            fb::Database db(Banco(caminho));
            db.Create();
            schema::SchemaBuilder(db, db.DefaultTransaction()).CreateTable(schema::TabelaExecucaoScript());
            db.ExecuteImmediate(QStringLiteral("CREATE TABLE ITENS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
            db.DefaultTransaction().CommitRetaining();
            db.Close();
        }
        QProcess morta;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kBanco), caminho);
        env.insert(QString::fromLatin1(kLinha), QString::number(c.morta));
        morta.setProcessEnvironment(env);
        morta.setProcessChannelMode(QProcess::MergedChannels);
        morta.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_ScriptRunKilled.*"});
        ASSERT_TRUE(morta.waitForFinished(240000));
        const std::string saida = morta.readAll().toStdString();
        ASSERT_EQ(morta.exitStatus(), QProcess::CrashExit) << saida;
        ASSERT_EQ(saida.find("Failure"), std::string::npos) << saida;

        const Gravado g = Le(caminho);
        EXPECT_EQ(g.itens, c.depois.itens);
        EXPECT_EQ(g.nova, c.depois.nova);
        EXPECT_EQ(g.execucao, c.depois.execucao);

        fb::Database db(Banco(caminho));
        db.Open();
        fb::Query ibsql(db);
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo{dialogos};
        const Rotinasfirebird::ScriptIdentificado id = Rotinasfirebird::IdentificaScript(QStringLiteral("lote"), Script());
        if (c.pergunta) {
            // No, the safe answer, runs nothing and keeps what was said.
            dialogos.answerNo();
            EXPECT_EQ(Rotinasfirebird::ExecutaScriptRetomavel(ibsql, id, Script()), -1);
            ASSERT_EQ(dialogos.questions().size(), 1);
            EXPECT_TRUE(pergunta.match(dialogos.questions().first()).hasMatch()) << dialogos.questions().first().toStdString();
            EXPECT_EQ(dialogos.messages(), QStringList{"lote: nenhum comando foi executado"});
            EXPECT_EQ(Le(caminho).execucao, c.depois.execucao);
            dialogos.clear();
            dialogos.answerYes();
        }
        EXPECT_EQ(Rotinasfirebird::ExecutaScriptRetomavel(ibsql, id, Script()), c.pergunta ? 2 : 5);
        EXPECT_EQ(dialogos.questions().size(), c.pergunta ? 1 : 0);
        db.Close();
        // The run ended whole: every line once, and nothing left to say.
        const Gravado fim = Le(caminho);
        EXPECT_EQ(fim.itens, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(fim.nova, QStringList{"10"});
        EXPECT_TRUE(fim.execucao.isEmpty()) << fim.execucao.join('\n').toStdString();
    }
}

// A run that fails after a change of structure leaves its row as a killed
// one does; the rerun from the line given fails again naming what stays.
TEST(ScriptRunKilled, AFailedRunAfterAChangeOfStructureIsSaidAtTheNextAndARerunNamesWhatWasStoredBefore) {
    testsupport::TempFolder tmp;
    const QString caminho = tmp.file(QStringLiteral("script.fdb"));
    fb::Database db(Banco(caminho));
    db.Create();
    schema::SchemaBuilder(db, db.DefaultTransaction()).CreateTable(schema::TabelaExecucaoScript());
    db.ExecuteImmediate(QStringLiteral("CREATE TABLE ITENS (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"));
    db.DefaultTransaction().CommitRetaining();
    db.ExecuteImmediate(QStringLiteral("INSERT INTO ITENS (CODIGO, NOME) VALUES (3, 'JA')"));
    db.DefaultTransaction().CommitRetaining();
    fb::Query ibsql(db);
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    const auto id = Rotinasfirebird::IdentificaScript(QStringLiteral("lote"), Script());
    const auto falha = [&] {
        try {
            Rotinasfirebird::ExecutaScriptRetomavel(ibsql, id, Script());
        } catch (const Rotinasgerais::Erro& e) {
            return e.message();
        }
        return QStringLiteral("<nada lançado>");
    };
    // Line 5 meets the key 3 already there.
    const QString primeira = falha();
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("erro na linha 5 do script: "))) << primeira.toStdString();
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("as linhas até a 3 ficaram gravadas e não podem ser desfeitas (a linha 3 "
                                                 "muda a estrutura do banco, gravada à parte com as anteriores); as "
                                                 "seguintes foram desfeitas")))
        << primeira.toStdString();
    EXPECT_EQ(Le(caminho).execucao, QStringList{"lote|5|3|3"});
    dialogos.answerYes();
    const QString segunda = falha();
    EXPECT_EQ(dialogos.questions().size(), 1);
    EXPECT_TRUE(segunda.startsWith(QStringLiteral("erro na linha 5 do script: "))) << segunda.toStdString();
    EXPECT_TRUE(segunda.endsWith(QStringLiteral("as linhas até a 3 já estavam gravadas; as seguintes foram desfeitas")))
        << segunda.toStdString();
    const Gravado g = Le(caminho);
    EXPECT_EQ(g.itens, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(g.nova, QStringList()) << "line 4 undone with line 5";
    EXPECT_EQ(g.execucao, QStringList{"lote|5|3|3"});
    db.Close();
}

}  // namespace
