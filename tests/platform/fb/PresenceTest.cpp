// The connections alive on a database whose file's path is too long for the
// engine's monitoring tables: which databases need them, and what another
// connection sees of this process, of another one and of one that died.

#include "OutrosProgramas.h"
#include "TestSupport.h"
#include "fb/Database.h"
#include "fb/Presence.h"
#include "fb/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// A folder under base whose path has exactly bytes bytes, made.
QString PastaDeBytes(const QString& base, int bytes) {
    QString r = base + S("/");
    while (r.toUtf8().size() < bytes - 1) r += QLatin1Char(r.size() % 100 == 0 ? '/' : 'p');
    r += QLatin1Char('q');
    return r;
}

fb::ConnectParams Params(const QString& arquivo) {
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.password = S("masterkey");
    return p;
}

QString Conta(fb::Database& db, const QString& sql) {
    fb::Query q(db);
    q.setSql(sql);
    q.Open();
    const QString r = q.Fields(0).AsString();
    q.Close();
    db.DefaultTransaction().Commit();
    return r;
}

}  // namespace

TEST(ConnectionsAlive, OnlyAPathPastTheMonitoringTablesColumnNeedsThem) {
    testsupport::TempFolder pasta;
    const QString funda = PastaDeBytes(pasta.path(), 300);
    ASSERT_TRUE(QDir().mkpath(funda));
    // A short name that leads there: the engine follows it to the real path.
    const QString atalho = pasta.file(S("atalho"));
    ASSERT_TRUE(QFile::link(funda, atalho));
    ASSERT_LT((atalho + S("/FUNDO.FDB")).toUtf8().size(), 255) << atalho.toStdString();
    // Paths of folders that are not there are taken as they are written.
    const QString base = S("/brevanton-sem-pasta");
    struct Caso {
        const char* nome;
        QString banco;
        bool precisa;
    };
    const Caso casos[] = {
        {"a short path", base + S("/CURTO.FDB"), false},
        {"255 bytes", PastaDeBytes(base, 255), false},
        {"256 bytes", PastaDeBytes(base, 256), true},
        {"255 letters, some of two bytes", base + S("/") + QString(254 - base.size(), QChar(0xE7)), true},
        {"a deep folder", funda + S("/FUNDO.FDB"), true},
        {"a short link to a deep folder", atalho + S("/FUNDO.FDB"), true},
        {"a server's short path", S("localhost:/dados/CURTO.FDB"), false},
        {"a server's deep path", S("localhost:/") + QString(300, QLatin1Char('p')) + S("/FUNDO.FDB"), true},
    };
    for (const Caso& c : casos) EXPECT_EQ(fb::presence::Unmonitored(c.banco), c.precisa) << c.nome;
}

// Not a test of its own: another program attached to the database until the
// test lets it go, or kills it.
TEST(ConnectionsAliveOtherProgram, DISABLED_StaysAttached) {
    fb::Database db(Params(testsupport::OutroBanco()));
    db.Open();
    testsupport::OutroPara();
    db.Close();
}

TEST(ConnectionsAlive, AnotherProcessIsSeenWhileAliveAndItsRowGoesWhenItDies) {
    testsupport::TempFolder pasta;
    const QString funda = PastaDeBytes(pasta.path(), 300);
    ASSERT_TRUE(QDir().mkpath(funda));
    const fb::ConnectParams p = Params(funda + S("/VIVAS.FDB"));
    fb::Database db(p);
    db.Create();
    ASSERT_TRUE(fb::presence::Holds(db));
    // This process's own connections are not others.
    fb::Database outra(p);
    outra.Open();
    EXPECT_EQ(fb::presence::Others(db), QStringList());

    testsupport::OutrosProgramas outros{S("ConnectionsAliveOtherProgram.DISABLED_StaysAttached")};
    for (const bool morre : {false, true}) {
        SCOPED_TRACE(morre ? "killed" : "closed");
        const QString nome = morre ? S("morto") : S("fechado");
        QProcess& programa = outros.Inicia(nome, p.databaseName, QString());
        ASSERT_TRUE(outros.Parado(nome)) << programa.readAll().toStdString();
        EXPECT_EQ(fb::presence::Others(db),
                  QStringList{QFileInfo(QCoreApplication::applicationFilePath()).fileName() + S(", processo ") +
                              QString::number(programa.processId())});
        EXPECT_EQ(Conta(db, S("SELECT COUNT(*) FROM CONEXOES_VIVAS")), S("3"));
        if (morre)
            programa.kill();
        else
            outros.Continua(nome);
        ASSERT_TRUE(programa.waitForFinished(30000));
        EXPECT_EQ(fb::presence::Others(db), QStringList());
        EXPECT_EQ(Conta(db, S("SELECT COUNT(*) FROM CONEXOES_VIVAS")), S("2"));
    }
    outra.Close();
    EXPECT_EQ(Conta(db, S("SELECT COUNT(*) FROM CONEXOES_VIVAS")), S("1"));
}

// Where the monitoring tables show the connections, none keeps a row: the
// database is left as it was, and the rows cannot tell.
TEST(ConnectionsAlive, AShortPathKeepsNoRow) {
    testsupport::TempFolder pasta;
    fb::Database db(Params(pasta.file(S("CURTO.FDB"))));
    db.Create();
    EXPECT_FALSE(fb::presence::Holds(db));
    EXPECT_EQ(fb::presence::Others(db), std::nullopt);
    EXPECT_EQ(Conta(db, S("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONEXOES_VIVAS'")), S("0"));
}
