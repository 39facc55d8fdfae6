/*
 * Exercises TIbTabFiscUnif opening the unified database: a missing file is created, missing
 * objects of an existing one are added, and a path that is no database is refused. Tests that open
 * a file do so through Abertura, which ties a connection, the builder and a dialog recorder
 * together, and then read the catalogue back. Table layouts are compared with the text fixture
 * read by Esperado, the other objects with the snapshot taken by Le. Where a test opens the same
 * file twice, the first Abertura sits in a block of its own, so that its destructor commits and
 * closes before the second open.
 */
#include "ExpectedSchema.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "db/unified/TIbTabFiscUnif.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <ostream>

// These printers stand outside the unnamed namespace because gtest finds them by
// argument-dependent lookup, which for Qt's types searches the global namespace.
static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

const QString kArquivo = QStringLiteral("QORV_UNIFIC.GDB");

QMap<QString, expectedschema::Table> Esperado() {
    return expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/unif_esperado.txt"))});
}

// A builder pointed at a file of a folder, with its own connection and a
// recorder in place of the dialogs.
struct Abertura {
    // The declaration order matters. Members are destroyed in reverse, so unif goes before the
    // connection it was given a pointer to, and escopo before the recorder it was built on.
    fb::Database db;
    TIbTabFiscUnif unif;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};

    explicit Abertura(const QString& pasta, const QString& arquivo = kArquivo) {
        unif.AtribuiDb(&db);
        // The builder gets the connection's own default transaction, the one Sql, Valor and Fecha
        // use too, so they all act on the same pending work.
        unif.AtribuiTr(&db.DefaultTransaction());
        unif.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        unif.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        unif.AtribuiHost(QString());
        unif.AtribuiDirBancoDeDados(pasta);
        unif.AtribuiNomeBancoDeDados(arquivo);
    }
    ~Abertura() { Fecha(); }
    // Returns at once when the open failed or never ran. Otherwise it commits what is pending, so
    // a test that wants its rows gone must roll back before the block ends.
    void Fecha() {
        if (!db.Connected()) return;
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
    }
    // Needs the transaction that AbreBancoDeDados leaves active. Firebird carries out structure
    // changes at commit, so each command is committed by itself before the next can build on it; a
    // new transaction is then started for the reads that follow.
    void Sql(const QString& s) {
        db.ExecuteImmediate(s);
        db.DefaultTransaction().Commit();
        db.DefaultTransaction().StartTransaction();
    }
};

// What the catalogue holds besides the table layouts.
struct Objetos {
    QStringList tabelas, generators, procedures, domains;
    QMap<QString, qint64> valores;
    // Generator values count as well as names, so an open that reset a generator would make two
    // snapshots differ. Columns are not compared here; that is the work of
    // expectedschema::Compare.
    bool operator==(const Objetos& o) const {
        return tabelas == o.tabelas && generators == o.generators && procedures == o.procedures &&
               domains == o.domains && valores == o.valores;
    }
};

Objetos Le(fb::Database& db) {
    Objetos o;
    o.tabelas = fb::catalog::TableNames(db);
    o.generators = fb::catalog::GeneratorNames(db);
    o.procedures = fb::catalog::ProcedureNames(db);
    o.domains = fb::catalog::DomainNames(db);
    // List equality depends on order, and the tests compare the domains with a literal list in
    // alphabetical order.
    o.domains.sort();
    for (const QString& g : o.generators) o.valores[g] = fb::catalog::GeneratorValue(db, g);
    return o;
}

QString Valor(fb::Database& db, const QString& sql) {
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql(sql);
    q.Open();
    // The marker tells a query without rows from one whose first column is an empty text.
    return q.Eof() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString();
}

TEST(UnifiedSchema, AMissingFileIsCreatedWithEveryTableKeyObjectAndDomainAndASecondOpenCreatesNothing) {
    testsupport::TempFolder pasta;
    // The folder "sub" is not made here, so the open has to make it along with the file.
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("sub/") + kArquivo);
    Objetos antes;
    {
        Abertura a(QDir(pasta.path()).filePath(QStringLiteral("sub")));
        a.unif.AbreBancoDeDados();
        EXPECT_EQ(a.dialogos.messages(), QStringList{QStringLiteral("banco de dados ") + caminho + QStringLiteral(" criado")});
        ASSERT_TRUE(a.db.Connected());
        EXPECT_TRUE(a.db.DefaultTransaction().InTransaction());

        EXPECT_EQ(expectedschema::Compare(a.db, Esperado()), QStringList());
        antes = Le(a.db);
        EXPECT_EQ(antes.domains, (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR", "CAMPOVALOR2", "CODIGO_TALPO"}));
        // 26 keyed tables, every generator at 0.
        EXPECT_EQ(antes.generators.size(), 26);
        for (auto it = antes.valores.cbegin(); it != antes.valores.cend(); ++it) EXPECT_EQ(it.value(), 0) << it.key();

        // No default character set: the text columns keep the bytes the
        // connection writes (Windows-1252 here), accents included.
        EXPECT_EQ(Valor(a.db, QStringLiteral("SELECT COALESCE(TRIM(RDB$CHARACTER_SET_NAME), 'NONE') FROM RDB$DATABASE")),
                  QStringLiteral("NONE"));
        fb::Query ins(a.db, &a.db.DefaultTransaction());
        ins.setSql(QStringLiteral("INSERT INTO AA0001PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, ?, 'x')"));
        // The dash and the euro sign exist in Windows-1252 but not in Latin-1, so a conversion
        // through the wrong one of the two would show.
        ins.Params(0).setAsString(QStringLiteral("Ação São João – nº 1 €"));
        ins.ExecSQL();
        EXPECT_EQ(Valor(a.db, QStringLiteral("SELECT NOME FROM AA0001PARAMETROS")), QStringLiteral("Ação São João – nº 1 €"));
        // Without the rollback, Fecha would commit the sample row and leave it in the file for the
        // second open.
        a.db.DefaultTransaction().Rollback();
        a.db.DefaultTransaction().StartTransaction();
    }
    {
        Abertura a(QDir(pasta.path()).filePath(QStringLiteral("sub")));
        a.unif.AbreBancoDeDados();
        EXPECT_TRUE(a.dialogos.shown().isEmpty());
        EXPECT_TRUE(Le(a.db) == antes) << "the second open changed the catalogue";
        EXPECT_EQ(a.unif.TabEncontradas.size(), 27);
    }
}

TEST(UnifiedSchema, KeysDrawnFromANewTableStartAtOneAndADrawnKeyIsNotHandedOutAgain) {
    testsupport::TempFolder pasta;
    ASSERT_TRUE(CopiaUnificadoModelo(pasta.path(), kArquivo));
    Abertura a(pasta.path());
    a.unif.AbreBancoDeDados();
    // Selecting from this procedure draws a key, so running Valor has a side effect: it gives 1,
    // then 2, then 3, although a rollback lies between the last two.
    const QString proc = QStringLiteral("SELECT RT FROM PROC_GEN_AB_ENT3_IT_NF");
    EXPECT_EQ(Valor(a.db, proc), QStringLiteral("1"));
    EXPECT_EQ(Valor(a.db, proc), QStringLiteral("2"));
    a.db.DefaultTransaction().Rollback();
    a.db.DefaultTransaction().StartTransaction();
    EXPECT_EQ(Valor(a.db, proc), QStringLiteral("3")) << "a generator value is not given back by a rollback";
}

// What is taken away from a complete database before it is opened again.
struct Falta {
    const char* caso;
    QStringList comandos;
};

void PrintTo(const Falta& f, std::ostream* os) { *os << f.caso; }

class PecasQueFaltam : public ::testing::TestWithParam<Falta> {};

TEST_P(PecasQueFaltam, AreCreatedSilentlyOnTheNextOpen) {
    const Falta& f = GetParam();
    testsupport::TempFolder pasta;
    ASSERT_TRUE(CopiaUnificadoModelo(pasta.path(), kArquivo));
    QMap<QString, qint64> valores;
    {
        Abertura a(pasta.path());
        a.unif.AbreBancoDeDados();
        // A generator that stays behind its dropped table keeps its value.
        a.Sql(QStringLiteral("SET GENERATOR GEN_AB_ENT6_AGRU_NCM TO 7"));
        for (const QString& c : f.comandos) a.Sql(c);
        // Read after the drops, so the loop at the end covers only generators that survived them.
        // In the second case GEN_AB_SAI2_ITENS is not in this map.
        valores = Le(a.db).valores;
    }
    Abertura a(pasta.path());
    a.unif.AbreBancoDeDados();
    EXPECT_TRUE(a.dialogos.shown().isEmpty()) << f.caso;
    EXPECT_EQ(expectedschema::Compare(a.db, Esperado()), QStringList()) << f.caso;
    const Objetos depois = Le(a.db);
    EXPECT_EQ(depois.domains, (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR", "CAMPOVALOR2", "CODIGO_TALPO"})) << f.caso;
    EXPECT_EQ(depois.generators.size(), 26) << f.caso;
    EXPECT_EQ(depois.procedures.size(), 26) << f.caso;
    // Back at 0, the generator would hand out again keys that were drawn before its table was
    // dropped.
    EXPECT_EQ(depois.valores.value(QStringLiteral("GEN_AB_ENT6_AGRU_NCM")), 7) << f.caso;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        EXPECT_EQ(depois.valores.value(it.key()), it.value()) << f.caso << " " << it.key();
}

// In the second case the procedure is dropped before the generator, since Firebird refuses to drop
// a generator that a procedure still uses. The suite names are caso0 to caso2 because gtest does
// not accept the spaces and commas of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    UnifiedSchema, PecasQueFaltam,
    ::testing::Values(
        Falta{"a table whose key objects stayed", {"DROP TABLE AB_ENT6_AGRU_NCM"}},
        Falta{"the first and the last tables, the last with its key objects",
              {"DROP TABLE AA0001PARAMETROS", "DROP PROCEDURE PROC_GEN_AB_SAI2_ITENS", "DROP GENERATOR GEN_AB_SAI2_ITENS",
               "DROP TABLE AB_SAI2_ITENS"}},
        Falta{"a domain no column uses", {"DROP DOMAIN CODIGO_TALPO"}}),
    [](const ::testing::TestParamInfo<Falta>& i) { return "caso" + std::to_string(i.index); });

// An open adds whole missing objects but does not complete a table that is already there, so a
// column new to the layout does not reach such a database by opening it.
TEST(UnifiedSchema, AColumnMissingFromAnExistingTableStaysMissing) {
    testsupport::TempFolder pasta;
    ASSERT_TRUE(CopiaUnificadoModelo(pasta.path(), kArquivo));
    {
        Abertura a(pasta.path());
        a.unif.AbreBancoDeDados();
        a.Sql(QStringLiteral("ALTER TABLE AB_ENT1_NOTAS DROP CHAVE_NFE"));
    }
    Abertura a(pasta.path());
    a.unif.AbreBancoDeDados();
    EXPECT_FALSE(fb::catalog::ColumnExists(a.db, QStringLiteral("AB_ENT1_NOTAS"), QStringLiteral("CHAVE_NFE")));
    EXPECT_EQ(fb::catalog::ColumnNames(a.db, QStringLiteral("AB_ENT1_NOTAS")).size(), 30);
}

TEST(UnifiedSchema, AFileThatDoesNotOpenIsReportedWithItsPathAndNothingIsCreated) {
    struct Caso {
        const char* caso;
        bool pastaNoLugar;
    };
    // In both cases something already stands at the path, which must not be taken for a missing
    // file and created over.
    for (const Caso& c : {Caso{"a file that is not a database", false}, Caso{"a folder in the file's place", true}}) {
        testsupport::TempFolder pasta;
        const QString caminho = pasta.file(kArquivo);
        QByteArray bytes("isto não é um banco de dados\n");
        if (c.pastaNoLugar) {
            ASSERT_TRUE(QDir().mkpath(caminho));
        } else {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        Abertura a(pasta.path());
        try {
            a.unif.AbreBancoDeDados();
            // This failure does not end the test, so the second case still runs.
            ADD_FAILURE() << c.caso << ": nothing raised";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.message().contains(caminho)) << c.caso << ": " << e.message();
        }
        EXPECT_FALSE(a.db.Connected()) << c.caso;
        EXPECT_TRUE(a.dialogos.shown().isEmpty()) << c.caso;
        // The listing takes in files and folders, so anything left beside the original entry would
        // show.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kArquivo}) << c.caso;
        if (!c.pastaNoLugar) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes) << c.caso;
        }
    }
}

TEST(UnifiedSchema, WithoutFolderAndFileTheDatabaseIsBrevantonInDados2AndAHostChangesNothing) {
    testsupport::ProgramFolder programa;
    const bool anterior = DadosNaPastaAplicacao;
    // This global outlives the test and is put back on its last line. The checks between are
    // EXPECT, because a failing ASSERT would return before that.
    DadosNaPastaAplicacao = true;
    TIbTabFiscUnif unif;
    const QString esperado = QDir(programa.path()).filePath(QStringLiteral("DADOS2/BREVANTON.GDB"));
    EXPECT_EQ(unif.NomeBancoDeDados(), esperado);
    EXPECT_TRUE(QFileInfo(QDir(programa.path()).filePath(QStringLiteral("DADOS2"))).isDir());
    // The name stays a plain local path, with no "servidor:" put before it.
    unif.AtribuiHost(QStringLiteral("servidor"));
    EXPECT_EQ(unif.NomeBancoDeDados(), esperado);
    DadosNaPastaAplicacao = anterior;
}

TEST(UnifiedSchema, WithoutConnectionOrTransactionNothingIsTried) {
    fb::Database db;
    // Each builder lacks just one of the two objects, so each reaches a different check; db itself
    // is never opened.
    TIbTabFiscUnif semDb;
    semDb.AtribuiTr(&db.DefaultTransaction());
    TIbTabFiscUnif semTr;
    semTr.AtribuiDb(&db);
    for (auto [b, texto] : {std::pair{&semDb, "Objeto db está nulo"}, std::pair{&semTr, "Objeto tr está nulo"}}) {
        try {
            b->AbreBancoDeDados();
            ADD_FAILURE() << texto;
        } catch (const fb::Error& e) {
            // Matching the whole text shows that the error is the builder's own and not one raised
            // by trying the closed connection.
            EXPECT_EQ(e.message(), QString::fromUtf8(texto));
        }
    }
}

}  // namespace
