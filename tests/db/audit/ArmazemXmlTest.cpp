// The NF-e XML store's tables added to the file of an audit database.

#include "ModelosBanco.h"
#include "common/Rotinasfirebird.h"
#include "db/audit/TIbTabFiscal.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/ScriptedDialogs.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <ostream>

// Lets a QString be streamed after an assertion, as in the messages ending in << t. The PrintTo
// overloads serve GoogleTest itself, which calls them to show the two sides of a failed comparison
// as text.
static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

// A builder pointed at one file with a connection of its own.
struct Armazem {
    // Declared before xml because members are destroyed in reverse order: the builder, which is
    // given pointers to this connection and its transaction, goes first.
    fb::Database db;
    TIbTabDllXmlNfe2 xml;
    // Hands over settings without connecting; the file is opened when a test calls
    // AbreOuCriaBanco. The builder works in the connection's default transaction, the same one
    // Executa and Fecha commit.
    explicit Armazem(const QString& pasta, const QString& arquivo) {
        xml.AtribuiDb(&db);
        xml.AtribuiTr(&db.DefaultTransaction());
        xml.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        xml.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        xml.AtribuiHost(QStringLiteral("LOCALHOST"));
        xml.AtribuiDirBancoDeDados(pasta);
        xml.AtribuiNomeBancoDeDados(arquivo);
    }
    // Runs before the members are destroyed, so a test that ends early still closes its file.
    ~Armazem() { Fecha(); }
    void Fecha() {
        // The check makes a repeated call harmless, as well as a call after an opening that
        // failed.
        if (db.Connected()) {
            // Pending work is committed before the close, so that rows written by a test are there
            // at the next opening.
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
            db.Close();
        }
    }
    // Commits at once when the statement succeeds. When it throws, the commit is skipped and the
    // transaction stays open, so the caller has to roll back before going on.
    void Executa(const QString& sql) {
        db.ExecuteImmediate(sql);
        db.DefaultTransaction().Commit();
    }
};

// An empty database file, as a file with none of the store's objects.
void CriaArquivoVazio(const QString& caminho) {
    // AbreOuCriaBanco raises on a missing file, so tests that want a bare store create the file
    // here first.
    fb::Database db;
    fb::ConnectParams p;
    p.databaseName = caminho;
    p.password = QStringLiteral("masterkey");
    db.setParams(p);
    db.Create();
    db.Close();
}

// Describes the columns in catalog order as name, type and an optional NOT NULL. The domain name
// is shown when it starts with CAMPO, otherwise the plain SQL type, because Firebird gives columns
// declared without a domain an internal one. So VBC reads "VBC CAMPOVALOR" and a required key
// "CODIGONFE INTEGER NOT NULL".
QStringList Colunas(fb::Database& db, const QString& tabela) {
    QStringList r;
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, tabela))
        r << c.name + QLatin1Char(' ') + (c.domain.startsWith(QLatin1String("CAMPO")) ? c.domain : c.sqlType()) +
                 (c.nullable ? QString() : QStringLiteral(" NOT NULL"));
    return r;
}

TEST(ArmazemXml, AddsEveryStoreTableToAnAuditFileAndLeavesTheAuditTablesAlone) {
    testsupport::TempFolder pasta;
    const QString arquivo = NomeArquivoAud(QStringLiteral("12.345.678/0001-95"), QStringLiteral("2024"));
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    QStringList tabelasAud;
    ASSERT_TRUE(CopiaAuditoriaModelo(pasta.path(), arquivo));
    {
        // The inner block ends this connection and its builder before the store's builder opens
        // the same file.
        fb::Database db;
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiDirBancoDeDados(pasta.path());
        fiscal.AtribuiNomeBancoDeDados(arquivo);
        fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        fiscal.AbreBancoDeDados();
        // The model was copied to this name beforehand, so the audit builder must find the file
        // and not make a new one.
        ASSERT_FALSE(fiscal.CriouBancoDeDados());
        // A witness row, counted again once the store's tables have been added.
        db.ExecuteImmediate(QStringLiteral("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SANTOS', 'AL', 'MACEIO', 1, 50)"));
        db.DefaultTransaction().Commit();
        tabelasAud = fb::catalog::TableNames(db);
        db.Close();
    }
    // Drops whatever the audit opening may have shown, so the emptiness check below speaks for the
    // store's opening alone.
    dialogos.clear();

    Armazem a(pasta.path(), arquivo);
    a.xml.AbreOuCriaBanco();
    EXPECT_TRUE(dialogos.shown().isEmpty());
    const QStringList depois = fb::catalog::TableNames(a.db);
    // 70 is also the count the store gives an empty file in a later test. The sum holds only if no
    // audit table was dropped and none shares a name with a store table.
    EXPECT_EQ(depois.size(), tabelasAud.size() + 70);
    QSet<QString> nomes(depois.begin(), depois.end());
    for (const QString& t : a.xml.TabEsperadas) EXPECT_TRUE(nomes.contains(t)) << t;
    // The audit's own rows stay.
    fb::Query q(a.db);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_120_DISTA"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    q.Close();

    // Key routines hand out 1, then 2; primary keys refuse a repeated key
    // where the table has one and only there.
    fb::StoredProc sp(a.db);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("X000_0_IMPXML")), 1);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("X000_0_IMPXML")), 2);
    for (const char* t : {"X000_0_IMPXML", "X003_NFREF_NFE", "X360_XML_JA_IMPORT", "X901_COMP_XML_ENCONT"})
        EXPECT_EQ(fb::catalog::PrimaryKey(a.db, QLatin1String(t)), QStringList{QStringLiteral("CODIGO")}) << t;
    for (const char* t : {"X002_NFREF", "X111_PROD", "X000_ARQXML", "X150_DET_ICMS"})
        EXPECT_TRUE(fb::catalog::PrimaryKey(a.db, QLatin1String(t)).isEmpty()) << t;
    // X002_NFREF and X111_PROD appear here and in the list without a primary key: a table can have
    // its key procedure and still accept repeated keys.
    for (const char* t : {"X002_NFREF", "X006_NFREF_CTE", "X007_NFREF_ECF", "X111_PROD", "X117_PROD_COMB"})
        EXPECT_TRUE(fb::catalog::ProcedureExists(a.db, QStringLiteral("PROC_GEN_") + QLatin1String(t))) << t;
    EXPECT_FALSE(fb::catalog::GeneratorExists(a.db, QStringLiteral("GEN_X001_IDE")));
    // The same row goes in twice and both copies are kept, which is where the count of 2 at the
    // end of this test comes from.
    a.Executa(QStringLiteral("INSERT INTO X002_NFREF (CODIGO, CODIGONFE) VALUES (1, 1)"));
    EXPECT_NO_THROW(a.Executa(QStringLiteral("INSERT INTO X002_NFREF (CODIGO, CODIGONFE) VALUES (1, 1)")));
    a.Executa(QStringLiteral("INSERT INTO X003_NFREF_NFE (CODIGO, CODIGONFE) VALUES (1, 1)"));
    // CODIGONFE differs and CODIGO repeats, so the refusal shows that the key is CODIGO alone.
    EXPECT_THROW(a.Executa(QStringLiteral("INSERT INTO X003_NFREF_NFE (CODIGO, CODIGONFE) VALUES (1, 2)")), fb::Error);
    // Executa threw before its commit, so the failed statement's transaction is ended here and the
    // next statement starts in a new one.
    a.db.DefaultTransaction().Rollback();
    // TEXTO_XML is NOT NULL, as the next test checks, and this INSERT leaves it out.
    EXPECT_THROW(a.Executa(QStringLiteral("INSERT INTO X000_ARQXML_2 (CODIGONFE, CODIGOIMP) VALUES (1, 1)")), fb::Error);
    a.db.DefaultTransaction().Rollback();
    EXPECT_THROW(a.Executa(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE) VALUES (1)")), fb::Error);
    a.db.DefaultTransaction().Rollback();

    // A second opening reopens and creates nothing; rows stay.
    a.Fecha();
    a.xml.AbreOuCriaBanco();
    EXPECT_EQ(fb::catalog::TableNames(a.db).size(), depois.size());
    fb::Query q2(a.db);
    q2.setSql(QStringLiteral("SELECT COUNT(*) FROM X002_NFREF"));
    q2.Open();
    EXPECT_EQ(q2.Fields(0).AsInteger(), 2);
}

TEST(ArmazemXml, TablesCarryTheirColumnsTypesAndDomains) {
    testsupport::TempFolder pasta;
    CriaArquivoVazio(pasta.file(QStringLiteral("AUD.GDB")));
    Armazem a(pasta.path(), QStringLiteral("AUD.GDB"));
    a.xml.AbreOuCriaBanco();

    // The lists are compared in order, so a moved column fails as well as a changed type. The two
    // neighbouring tables differ on purpose: CST is VARCHAR(3) here and INTEGER in X151_ICMS00,
    // VBC is CAMPOVALOR here and CAMPOVALOR2 there.
    EXPECT_EQ(Colunas(a.db, QStringLiteral("X152_ICMS10")),
              (QStringList{"CODIGONFE INTEGER NOT NULL", "IDDET INTEGER NOT NULL", "ORIG VARCHAR(3)", "CST VARCHAR(3)",
                           "MODBC VARCHAR(3)", "VBC CAMPOVALOR", "PICMS CAMPOALIQUOTA", "VICMS CAMPOVALOR",
                           "MODBCST VARCHAR(3)", "PMVAST CAMPOALIQUOTA", "PREDBCST CAMPOALIQUOTA", "VBCST CAMPOVALOR",
                           "PICMSST CAMPOALIQUOTA", "VICMSST CAMPOVALOR"}));
    EXPECT_EQ(Colunas(a.db, QStringLiteral("X151_ICMS00")),
              (QStringList{"CODIGONFE INTEGER NOT NULL", "IDDET INTEGER NOT NULL", "ORIG INTEGER", "CST INTEGER",
                           "MODBC INTEGER", "VBC CAMPOVALOR2", "PICMS CAMPOALIQUOTA", "VICMS CAMPOVALOR2"}));
    EXPECT_EQ(Colunas(a.db, QStringLiteral("X000_0_IMPXML")),
              (QStringList{"CODIGO INTEGER NOT NULL", "DESCRICAO VARCHAR(1000)", "DIRETORIO VARCHAR(1000)", "DATA DATE",
                           "HORA TIME", "CONTROLE INTEGER", "FIM TIMESTAMP", "ATIVA SMALLINT", "CONEXAO BIGINT",
                           "INTERROMPIDA SMALLINT"}));
    const QStringList x111 = Colunas(a.db, QStringLiteral("X111_PROD"));
    EXPECT_EQ(x111.size(), 29);
    // Index 2 is the third column. value() returns an empty string when the index is out of range,
    // so a short list fails the comparison and does not crash.
    EXPECT_EQ(x111.value(2), QStringLiteral("EMIT_CNPJ_CPF BIGINT NOT NULL"));
    EXPECT_TRUE(x111.contains(QStringLiteral("QCOM CAMPOVALOR2")));

    // The text of a whole XML file is the one column with a character set of
    // its own; the domains are those of the store.
    for (const fb::ColumnInfo& c : fb::catalog::Columns(a.db, QStringLiteral("X000_ARQXML_2")))
        if (c.name == QLatin1String("TEXTO_XML")) {
            EXPECT_EQ(c.typeName, QStringLiteral("BLOB"));
            EXPECT_EQ(c.charset, QStringLiteral("WIN1252"));
            EXPECT_FALSE(c.nullable);
        }
    for (const fb::ColumnInfo& c : fb::catalog::Columns(a.db, QStringLiteral("X150_DET_ICMS"))) {
        // Compared by SQL type and not by domain name, which pins the decimals kept: six for VBC,
        // four for PICMS and two for VBCSTDEST.
        if (c.name == QLatin1String("VBC")) EXPECT_EQ(c.sqlType(), QStringLiteral("NUMERIC(16,6)"));
        if (c.name == QLatin1String("PICMS")) EXPECT_EQ(c.sqlType(), QStringLiteral("NUMERIC(8,4)"));
        if (c.name == QLatin1String("VBCSTDEST")) EXPECT_EQ(c.sqlType(), QStringLiteral("NUMERIC(16,2)"));
    }
}

TEST(ArmazemXml, AFileLackingOneTableOrDomainGetsExactlyThatOne) {
    testsupport::TempFolder pasta;
    CriaArquivoVazio(pasta.file(QStringLiteral("AUD.GDB")));
    Armazem a(pasta.path(), QStringLiteral("AUD.GDB"));
    a.xml.AbreOuCriaBanco();
    // This row sits in a table that is not dropped. Its survival shows that the repair adds what
    // is lacking and does not rebuild the rest.
    a.Executa(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE) VALUES (7)"));
    a.Executa(QStringLiteral("DROP TABLE X001_IDE"));
    a.Executa(QStringLiteral("DROP TABLE X316_TRANSP_VOL_LACRES"));
    a.Fecha();

    // The connection was closed just before, so this is a full new opening that has to notice the
    // two dropped tables.
    a.xml.AbreOuCriaBanco();
    EXPECT_TRUE(fb::catalog::TableExists(a.db, QStringLiteral("X001_IDE")));
    EXPECT_TRUE(fb::catalog::TableExists(a.db, QStringLiteral("X316_TRANSP_VOL_LACRES")));
    // Checks the columns too, since a table recreated under the right name could still have the
    // wrong shape.
    EXPECT_EQ(fb::catalog::ColumnNames(a.db, QStringLiteral("X316_TRANSP_VOL_LACRES")),
              (QStringList{"CODIGONFE", "NLACRE"}));
    fb::Query q(a.db);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM X010_EMIT"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    q.Close();
    a.Fecha();

    // A file whose domains were never created gets the three of the store.
    testsupport::TempFolder outra;
    CriaArquivoVazio(outra.file(QStringLiteral("AUD.GDB")));
    // A separate folder allows the same file name again without touching the first store.
    Armazem b(outra.path(), QStringLiteral("AUD.GDB"));
    b.xml.AbreOuCriaBanco();
    const QStringList dominios = fb::catalog::DomainNames(b.db);
    for (const char* d : {"CAMPOVALOR", "CAMPOVALOR2", "CAMPOALIQUOTA"}) EXPECT_TRUE(dominios.contains(QLatin1String(d))) << d;
    // The file started with no tables, so the total is exactly the store's own.
    EXPECT_EQ(fb::catalog::TableNames(b.db).size(), 70);
}

TEST(ArmazemXml, NeverCreatesTheFileItselfAndNeedsItsConnection) {
    testsupport::TempFolder pasta;
    Armazem a(pasta.path(), QStringLiteral("NAO_EXISTE.GDB"));
    EXPECT_THROW(a.xml.AbreOuCriaBanco(), fb::Error);
    // The error alone is not enough: a failed opening must not leave a new file behind.
    EXPECT_FALSE(QFileInfo::exists(pasta.file(QStringLiteral("NAO_EXISTE.GDB"))));

    // Given neither connection nor transaction. The connection is checked first, so its message is
    // the one expected; the exact text is compared, hence try and catch.
    TIbTabDllXmlNfe2 semDb;
    try {
        semDb.AbreOuCriaBanco();
        ADD_FAILURE() << "opened without a connection";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto db está nulo"));
    }
    fb::Database db;
    // With the connection supplied, though not opened, the next check to fail is the one for the
    // transaction.
    semDb.AtribuiDb(&db);
    try {
        semDb.AbreOuCriaBanco();
        ADD_FAILURE() << "opened without a transaction";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto tr está nulo"));
    }
}

TEST(ArmazemXml, NamesTheFileFromItsSettings) {
    testsupport::ProgramFolder programa;
    TIbTabDllXmlNfe2 xml;
    const QString dados = QDir(programa.path()).filePath(QStringLiteral("Dados"));
    // Asserted before the first naming call, because that call is what creates the folder:
    // NomeBancoDeDados has a side effect on disk.
    EXPECT_FALSE(QFileInfo::exists(dados));
    // With no settings given the name falls back to DADOSXML.GDB in the Dados folder. Separators
    // are normalised so the comparison holds on Windows too.
    EXPECT_EQ(QDir::fromNativeSeparators(xml.NomeBancoDeDados()), dados + QStringLiteral("/DADOSXML.GDB"));
    EXPECT_TRUE(QFileInfo(dados).isDir());

    // An empty host and the spellings of this machine, in mixed case as well, add no prefix to the
    // path.
    for (const char* local : {"", "localhost", "LocalHost", "127.0.0.1"}) {
        xml.AtribuiHost(QLatin1String(local));
        EXPECT_EQ(xml.NomeBancoDeDados(), xml.NomeBancoDeDadosSemHost()) << local;
    }
    xml.AtribuiHost(QStringLiteral("servidor"));
    // Another host is put before the same path with a colon, the form Firebird uses for a remote
    // database.
    EXPECT_EQ(xml.NomeBancoDeDados(), QStringLiteral("servidor:") + xml.NomeBancoDeDadosSemHost());
}

}  // namespace
