// The connection to the database under study: its login lines, one
// connection at a time, work committed when it switches or closes, and a
// server reached by name.

#include "PrancheloFixture.h"

#include "fb/Error.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/shell/IniArquivos.h"

#include <gtest/gtest.h>

using pranchelo::Tdmdb;
using pranchelotest::Conecta;

namespace {

// Two databases with an empty table T each. Insere writes through the module under test while
// Linhas counts through a connection of its own, so a count shows committed rows and not those
// still pending in the module.
struct Conexoes : pranchelotest::Ambiente {
    Conexoes() {
        for (const char* n : {"A.GDB", "B.GDB"}) {
            const QString c = dados.file(n);
            pranchelotest::CriaBanco(c);
            auto db = Conecta(c);
            db->ExecuteImmediate("CREATE TABLE T (N INTEGER)");
            // Committed here so that the table is there for the connections opened later.
            db->DefaultTransaction().Commit();
        }
    }
    int Linhas(const QString& arquivo) {
        auto db = Conecta(dados.file(arquivo));
        fb::Query q(*db);
        q.setSql("SELECT COUNT(*) FROM T");
        q.Open();
        return q.Fields(0).AsInteger();
    }
    void Insere(Tdmdb& m) {
        m.ibsql.setSql("INSERT INTO T VALUES (1)");
        m.ibsql.ExecSQL();
    }
    testsupport::TempFolder dados;
};

TEST(ConnectionModules, OpeningPutsExactlyTheTwoLoginLinesWithThePasswordSetting) {
    Conexoes t;
    const struct {
        const char* caso;
        const char* senha;  // nullptr: no key in Arquivos.cfg
        const char* linha;
    } casos[] = {{"default", nullptr, "PASSWORD=quillbond"}, {"setting", "s3gr3do", "PASSWORD=s3gr3do"}};
    // The order of the cases matters: the setting written for the second stays in Arquivos.cfg, so
    // the case without a key has to come first.
    for (const auto& c : casos) {
        if (c.senha)
            ini::IniFile(pranchelo::CaminhoArquivosCfg()).WriteString("PARAMETROS", "SENHA_DB", c.senha);
        Tdmdb m;
        // Lines put in beforehand, with another user and other options; the comparison below fails
        // if one of them survives the opening.
        m.Parametros = QStringList{"lc_ctype=UTF8", "user_name=OUTRO", "sql_role_name=X"};
        m.CaminhoDb = t.dados.file("A.GDB");
        m.AbreBancoDeDados();
        EXPECT_EQ(m.Parametros, (QStringList{"USER_NAME=SYSDBA", c.linha})) << c.caso;
        EXPECT_EQ(m.db.params().user, "SYSDBA") << c.caso;
        EXPECT_EQ(m.db.params().dialect, 3) << c.caso;
        EXPECT_TRUE(m.tr.InTransaction()) << c.caso;
        m.FechaBancoDeDados();
    }
}

TEST(ConnectionModules, SwitchingToAnotherFileCommitsTheFirstFilesWork) {
    Conexoes t;
    Tdmdb m;
    m.CaminhoDb = t.dados.file("A.GDB");
    m.AbreBancoDeDados();
    t.Insere(m);
    // The row is still pending in the module's transaction, which proves that the later count of 1
    // comes from the switch.
    EXPECT_EQ(t.Linhas("A.GDB"), 0);

    m.CaminhoDb = t.dados.file("B.GDB");
    m.AbreBancoDeDados();
    EXPECT_EQ(t.Linhas("A.GDB"), 1);
    EXPECT_EQ(m.db.params().databaseName, t.dados.file("B.GDB"));

    // Closing commits as well; a second close does nothing.
    t.Insere(m);
    m.FechaBancoDeDados();
    EXPECT_EQ(t.Linhas("B.GDB"), 1);
    EXPECT_FALSE(m.db.Connected());
    EXPECT_NO_THROW(m.FechaBancoDeDados());
    // On a closed module this must neither throw nor open the connection again.
    EXPECT_NO_THROW(m.CommitRetaining());
    EXPECT_FALSE(m.db.Connected());
}

TEST(ConnectionModules, OpeningOnlyWhenClosedKeepsARunningTransaction) {
    Conexoes t;
    Tdmdb m;
    m.CaminhoDb = t.dados.file("A.GDB");
    m.AbreSeFechado();
    ASSERT_TRUE(m.db.Connected());
    t.Insere(m);
    m.AbreSeFechado();
    // Still the same transaction: undoing it takes the row away.
    m.tr.Rollback();
    // Had the second AbreSeFechado committed or reopened, the row would have outlived the rollback
    // and the count would be 1.
    EXPECT_EQ(t.Linhas("A.GDB"), 0);
}

TEST(ConnectionModules, AnEmptyNameOrAMissingFileFailsAndLeavesTheModuleClosed) {
    Conexoes t;
    const struct {
        const char* caso;
        QString caminho;
        const char* texto;
    } casos[] = {{"empty", QString(), "não informado"}, {"missing", t.dados.file("NADA.GDB"), "NADA.GDB"}};
    // The error text must name the cause: the missing name in one case, the file in the other.
    for (const auto& c : casos) {
        Tdmdb m;
        m.CaminhoDb = c.caminho;
        try {
            m.AbreBancoDeDados();
            ADD_FAILURE() << c.caso << ": no error";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.message().contains(c.texto)) << c.caso << ": " << e.message().toStdString();
        }
        EXPECT_FALSE(m.db.Connected()) << c.caso;
        // A failed opening must not leave a new, empty database behind under the wrong name.
        EXPECT_FALSE(QFileInfo::exists(t.dados.file("NADA.GDB"))) << c.caso;
    }
}

TEST(ConnectionModules, ADatabaseOnTheServerOpensByHostPortAndPath) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no private server";
    Conexoes t;
    // Has to be written before the opening, which takes its password line from this setting.
    ini::IniFile(pranchelo::CaminhoArquivosCfg()).WriteString("PARAMETROS", "SENHA_DB", testsupport::serverPassword());
    Tdmdb m;
    // The server's address, a colon and the file's path make one name, the same field that takes a
    // local path elsewhere.
    m.CaminhoDb = servidor + ':' + t.dados.file("A.GDB");
    m.AbreBancoDeDados();
    EXPECT_TRUE(m.db.IsRemote());
    EXPECT_EQ(m.db.NetworkProtocol(), "TCPv4");
    t.Insere(m);
    m.FechaBancoDeDados();
    // Counted by the plain path, so the row sent through the server is seen to have reached the
    // file.
    EXPECT_EQ(t.Linhas("A.GDB"), 1);
}

TEST(ConnectionModules, TheProjectRegistersPairCarriesTheDefaultLogin) {
    pranchelotest::Ambiente a;
    // Nothing is opened here: the login lines and the connection's own parameters must be in place
    // as soon as the object is made.
    pranchelo::TDM1 dm;
    EXPECT_EQ(dm.ParametrosDb1, (QStringList{"user_name=SYSDBA", "password=quillbond"}));
    EXPECT_EQ(dm.db1.params().password, "quillbond");
    EXPECT_FALSE(dm.db1.Connected());
    EXPECT_TRUE(dm.ParametrosDb.isEmpty());
    EXPECT_FALSE(dm.tr.InTransaction());
}

}  // namespace
