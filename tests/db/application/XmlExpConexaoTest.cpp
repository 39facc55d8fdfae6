/*
 * Exercises how the module opens, uses and closes the Firebird database that receives its
 * statements. The tests give SenhaLocal a callback that supplies the local password, then drive
 * AbreBancoDeDados, EnviaComando and FechaBancoDeDados. What was written is read back by Committed
 * over a separate connection, so rows still sitting in an open transaction would not count. Where
 * the server is on another machine, scripted dialogs play the user who types or cancels the
 * credentials.
 */
#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "db/application/TdmDllXmlExpEsf2.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A target database with one table, created in the folder.
QString CriaDestino(const testsupport::TempFolder& pasta, const QString& nome, const QString& senha) {
    fb::ConnectParams p;
    p.databaseName = pasta.file(nome);
    p.password = senha;
    fb::Database d(p);
    d.Create();
    d.ExecuteImmediate("CREATE TABLE NOTAS (CODIGO INTEGER NOT NULL PRIMARY KEY, EMITENTE VARCHAR(60))");
    // Without this commit the table would be invisible to the connections that the module and
    // Committed open later.
    d.DefaultTransaction().Commit();
    d.Close();
    return p.databaseName;
}

// Opens a connection of its own, so a row shows up here once its transaction is committed, even
// while the module is still connected. Rows come in key order as CODIGO|EMITENTE: (2, 'segunda')
// gives "2|segunda". An empty table gives an empty list.
QStringList Committed(const QString& nome, const QString& senha) {
    fb::ConnectParams p;
    p.databaseName = nome;
    p.password = senha;
    fb::Database d(p);
    d.Open();
    fb::Query q(d);
    q.setSql("SELECT CODIGO, EMITENTE FROM NOTAS ORDER BY CODIGO");
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) out << q.Fields(0).AsString() + "|" + q.Fields(1).AsString();
    q.Close();
    d.DefaultTransaction().Commit();
    d.Close();
    return out;
}

// The pointer casts yield null on a mismatch, so the two program error types are tried first for
// their QString text and what() is the fallback.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

TEST(XmlExpConexao, CommandsGoToTheLastOpenedDatabaseAndAreDurableAtOnce) {
    testsupport::TempFolder pasta;
    const QString a = CriaDestino(pasta, "ESCRITA_A.FDB", "masterkey");
    const QString b = CriaDestino(pasta, "ESCRITA_B.FDB", "masterkey");
    TdmDllXmlExpEsf2 m;
    m.SenhaLocal = [] { return QStringLiteral("masterkey"); };

    m.FechaBancoDeDados();  // never opened: nothing
    EXPECT_FALSE(m.db.Connected());
    // Without an open database a command has to raise, not be dropped silently.
    EXPECT_THROW(m.EnviaComando("INSERT INTO NOTAS VALUES (1, 'x')"), fb::Error);

    m.AbreBancoDeDados(a);
    EXPECT_TRUE(m.db.Connected());
    // Opening also starts the transaction, so EnviaComando can follow at once.
    EXPECT_TRUE(m.tr.InTransaction());
    // The doubled apostrophe is the SQL escape for a single one. Reading back D'Ávila checks both
    // the escape and the accented letter.
    m.EnviaComando(QString::fromUtf8("INSERT INTO NOTAS VALUES (1, 'Distribuidora D''Ávila')"));
    // The module is still connected here, so finding the row shows that EnviaComando committed it
    // without waiting for the close.
    EXPECT_EQ(Committed(a, "masterkey"), QStringList{QString::fromUtf8("1|Distribuidora D'Ávila")});
    // A failing statement is raised; what was sent before stays.
    EXPECT_THROW(m.EnviaComando("INSERT INTO NOTAS VALUES (1, 'repetida')"), fb::Error);
    EXPECT_EQ(Committed(a, "masterkey").size(), 1);

    // Keys through the target's procedures run on the same connection.
    m.EnviaComando("CREATE GENERATOR GEN_NOTAS");
    // A new generator stands at 0, so GEN_ID with step 1 returns 1 on the first call.
    m.EnviaComando("CREATE PROCEDURE PROC_GEN_NOTAS RETURNS (ID INTEGER) AS BEGIN ID = GEN_ID(GEN_NOTAS, 1); END");
    m.proc.setStoredProcName("PROC_GEN_NOTAS");
    m.proc.ExecProc();
    EXPECT_EQ(m.proc.FieldByName("ID").AsInteger(), 1);

    // The same path again, then another one: later statements go to the last.
    m.AbreBancoDeDados(a);
    EXPECT_TRUE(m.db.Connected());
    m.AbreBancoDeDados(b);
    m.EnviaComando("INSERT INTO NOTAS VALUES (2, 'segunda')");
    // The count of 1 in the first file shows that the second INSERT did not also reach it.
    EXPECT_EQ(Committed(a, "masterkey").size(), 1);
    EXPECT_EQ(Committed(b, "masterkey"), QStringList{"2|segunda"});

    // A path that does not exist: the error reaches the caller, the module
    // stays closed.
    EXPECT_THROW(m.AbreBancoDeDados(pasta.file("NAO_EXISTE.FDB")), fb::Error);
    // The second file was open until this attempt, so the failed opening must also have let go of
    // the earlier connection.
    EXPECT_FALSE(m.db.Connected());
    EXPECT_FALSE(QFile::exists(pasta.file("NAO_EXISTE.FDB")));
    // Closing after a failed opening must not raise; an exception here would fail the test.
    m.FechaBancoDeDados();
}

TEST(XmlExpConexao, AnotherMachinesServerIsOpenedWithTheCredentialsTheUserGivesForIt) {
    EXPECT_TRUE(TdmDllXmlExpEsf2::NomeLocal("/dados/escrita.fdb"));
    EXPECT_TRUE(TdmDllXmlExpEsf2::NomeLocal("localhost:/dados/escrita.fdb"));
    EXPECT_TRUE(TdmDllXmlExpEsf2::NomeLocal("127.0.0.1/3050:/dados/escrita.fdb"));
    EXPECT_FALSE(TdmDllXmlExpEsf2::NomeLocal("contador:/dados/escrita.fdb"));
    EXPECT_FALSE(TdmDllXmlExpEsf2::NomeLocal("10.0.0.5/3050:C:\\ESCRITA\\DADOS.FDB"));

    ui::ScriptedDialogs dialogs;
    ui::DialogsScope scope(dialogs);
    TdmDllXmlExpEsf2 m;
    // Counts the calls to the local password callback over the three openings below; it has to
    // stay 0, because the local password must not go to another machine's server.
    int pedidasSenhaLocal = 0;
    m.SenhaLocal = [&] {
        ++pedidasSenhaLocal;
        return QStringLiteral("senha-local");
    };

    // Cancelled: nothing is attempted.
    dialogs.cancelInput();
    try {
        m.AbreBancoDeDados("127.0.0.2/1:/dados/escrita.fdb");
        FAIL() << "a cancelled prompt opened the database";
    } catch (const std::exception& e) {
        EXPECT_TRUE(Texto(e).contains("cancelada")) << Texto(e).toStdString();
    }
    EXPECT_FALSE(m.db.Connected());

    // The password prompt cancelled: nothing is attempted either.
    dialogs.clear();
    // The user name is answered and the password cancelled, which shows that the second prompt can
    // stop the opening by itself.
    dialogs.answerInput("CONTADOR").cancelPassword();
    EXPECT_THROW(m.AbreBancoDeDados("127.0.0.2/1:/dados/escrita.fdb"), Rotinasgerais::Erro);
    EXPECT_FALSE(m.db.Connected());

    // Answered: the connection uses the typed user and password (the server
    // here refuses, and that error reaches the caller). The password is asked
    // through the masked input, the user name through a plain one.
    dialogs.clear();
    dialogs.answerInput("CONTADOR").answerPassword("segredo-do-servidor");
    EXPECT_THROW(m.AbreBancoDeDados("127.0.0.2/1:/dados/escrita.fdb"), std::exception);
    EXPECT_FALSE(m.db.Connected());
    EXPECT_EQ(m.db.params().user, "CONTADOR");
    EXPECT_EQ(m.db.params().password, "segredo-do-servidor");
    EXPECT_EQ(pedidasSenhaLocal, 0);
    // Fatal on purpose, since at(0) and at(1) below need both entries.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).kind, ui::ScriptedDialogs::Kind::Input);
    EXPECT_EQ(dialogs.shown().at(0).defaultName, "SYSDBA");
    EXPECT_EQ(dialogs.shown().at(1).kind, ui::ScriptedDialogs::Kind::Password);
    // The prompt joins the user name just typed with the server part of the database name, port
    // included.
    EXPECT_EQ(dialogs.shown().at(1).text, "Senha do usuário CONTADOR no servidor 127.0.0.2/1:");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST(XmlExpConexao, ThisMachinesServerGetsTheSettingsPasswordAndRefusesAnEmptyOne) {
    const QString servidor = testsupport::serverAddress();
    // A missing server skips the test on a developer's machine but fails it under CI, so the check
    // cannot drop out there unnoticed.
    if (servidor.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "CI needs the private Firebird server";
        GTEST_SKIP() << "no Firebird server configured (BREVANTON_TEST_FB_SERVER)";
    }
    testsupport::TempFolder pasta;
    // The server process may run under another account, so the folder is opened to other users as
    // well.
    QFile::setPermissions(pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    // Names the same file through the server, while CriaDestino below creates it by its plain
    // path.
    const QString nome = servidor + ":" + pasta.file("ESCRITA.FDB");
    CriaDestino(pasta, "ESCRITA.FDB", "masterkey");
    ui::ScriptedDialogs dialogs;  // nothing is asked
    ui::DialogsScope scope(dialogs);
    TdmDllXmlExpEsf2 m;
    // An empty local password must end in an error, not in a prompt; the dialog check at the end
    // covers this attempt too.
    m.SenhaLocal = [] { return QString(); };
    EXPECT_THROW(m.AbreBancoDeDados(nome), fb::Error);
    EXPECT_FALSE(m.db.Connected());
    m.SenhaLocal = [] { return testsupport::serverPassword(); };
    m.AbreBancoDeDados(nome);
    m.EnviaComando("INSERT INTO NOTAS VALUES (5, 'pelo servidor')");
    m.FechaBancoDeDados();
    EXPECT_FALSE(m.db.Connected());
    EXPECT_EQ(Committed(nome, testsupport::serverPassword()), QStringList{"5|pelo servidor"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
