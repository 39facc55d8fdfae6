/*
 * Checks the import table definitions against an expectation file, first as data and then as real
 * tables. The first test walks the list beside the file and needs no database. The fixture then
 * creates all the tables once in a temporary database, which its tests share: one compares the
 * catalogue with the same file, the other inserts rows and draws key numbers. Both sides are
 * turned into the same text form, so a mismatch shows as differing lines. A test that writes to
 * the shared database must leave its tables as it found them.
 */
#include "TestSupport.h"
#include "common/Rotinasfirebird.h"
#include "db/application/AplTabelasImportacao.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace cat = fb::catalog;

namespace {

// One table block of the expectation file.
struct TabelaEsperada {
    QString nome;
    // Empty for a table without a primary key.
    QStringList pk;
    bool gen = false;
    QStringList colunas;  // the column lines as written in the file
};

// Reads the blocks in file order, which is the creation order the tests compare by position. A
// file that cannot be opened gives an empty list, and the tests stop on their check of the size.
std::vector<TabelaEsperada> leEsperado() {
    QFile f(testsupport::fixturePath(QStringLiteral("schema/apl_importacao_esperado.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    std::vector<TabelaEsperada> out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        if (linha.startsWith(QLatin1String("TABLE "))) {
            const QStringList p = linha.split(QLatin1Char(' '));
            TabelaEsperada t;
            t.nome = p.value(1);
            // The field loses its first three characters: "TABLE T PK=A,B GEN=Y" gives the key A,
            // B and gen true. A lone "-" after the prefix means no key.
            const QString pk = p.value(2).mid(3);
            if (pk != QLatin1String("-")) t.pk = pk.split(QLatin1Char(','));
            t.gen = p.value(3) == QLatin1String("GEN=Y");
            out.push_back(t);
        } else if (!out.empty()) {
            // Any other line belongs to the table last opened; one that comes before the first
            // table is dropped.
            out.back().colunas << linha;
        }
    }
    return out;
}

// Lists compared as text, so that a failure shows the lines that differ.
std::string texto(const QStringList& l, const QString& sep = QStringLiteral("\n")) {
    return l.join(sep).toStdString();
}

QStringList nomesDasChaves(const schema::TableDef& t) {
    QStringList out;
    for (const char* c : t.primaryKey) out << QString::fromLatin1(c);
    return out;
}

// The types that carry a character set and a collation; a BLOB does so only with subtype 1, text.
bool ehTexto(const fb::ColumnInfo& c) {
    return c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR") ||
           (c.typeName == QLatin1String("BLOB") && c.subType == 1);
}

// A column of the catalogue written as a column line of the expectation file.
QString linhaDoCatalogo(const fb::ColumnInfo& c) {
    // The parts must come in the order and spelling of the file, because the lines are compared as
    // plain text. A nullable column X whose sqlType() is CHAR(20), of the domain CODIGO_TALPO,
    // gives "X CHAR(20) NULL DOMAIN=CODIGO_TALPO", followed by the collation, charset and default
    // if they need saying.
    QString s = c.name + QLatin1Char(' ') + c.sqlType() +
                (c.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOTNULL"));
    if (!c.domain.isEmpty()) s += QStringLiteral(" DOMAIN=") + c.domain;
    // A character set's default collation bears the set's own name, so only a different one is
    // written.
    if (ehTexto(c) && !c.collation.isEmpty() && c.collation != c.charset)
        s += QStringLiteral(" COLLATE=") + c.collation;
    // WIN1252 is left unsaid, so a column in any other character set stands out.
    if (ehTexto(c) && !c.charset.isEmpty() && c.charset != QLatin1String("WIN1252"))
        s += QStringLiteral(" CHARSET=") + c.charset;
    if (!c.defaultSource.isEmpty()) {
        QString d = c.defaultSource;
        // The catalogue keeps the default with its keyword, seven letters long: "DEFAULT 0"
        // becomes "0" and is written as DEFAULT=0.
        if (d.startsWith(QLatin1String("DEFAULT"), Qt::CaseInsensitive)) d = d.mid(7).trimmed();
        s += QStringLiteral(" DEFAULT=") + d;
    }
    return s;
}

// Creates one table the way the schema builder does: CREATE TABLE, its key,
// then its generator and key procedure, then a commit.
void criaTabela(fb::Database& db, const schema::TableDef& t) {
    fb::Query q(db);
    QStringList linhas{QStringLiteral("CREATE TABLE ") + QString::fromLatin1(t.name), QStringLiteral("(")};
    for (size_t i = 0; i < t.columns.size(); ++i) {
        const schema::ColumnDef& c = t.columns[i];
        QString l = QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.type);
        if (c.notNull) l += QStringLiteral(" NOT NULL");
        // A comma follows each column but the last.
        if (i + 1 < t.columns.size()) l += QLatin1Char(',');
        linhas << l;
    }
    linhas << QStringLiteral(");");
    q.SQL() = linhas;
    q.ExecSQL();
    q.Close();
    if (!t.primaryKey.empty()) {
        // Firebird accepts a primary key only on columns declared NOT NULL, so the notNull flags
        // written above decide whether this statement passes.
        q.setSql(QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY ( %2 )")
                     .arg(QString::fromLatin1(t.name), nomesDasChaves(t).join(QStringLiteral(", "))));
        q.ExecSQL();
        q.Close();
    }
    if (t.generator) Rotinasfirebird::CriaGenerator_Procedure2(q, QString::fromLatin1(t.name));
    // Firebird completes changes to the schema at the commit, so each table is finished before the
    // next one begins. A new transaction is opened at once for the statements that follow.
    db.DefaultTransaction().Commit();
    db.DefaultTransaction().StartTransaction();
}

}  // namespace

// The list itself: order, groups, keys and the soundness of each definition.
TEST(TabelasImportacao, FollowCreationOrderWithTheKeyOfEveryTable) {
    const auto& tabelas = aplschema::TabelasImportacao();
    const std::vector<TabelaEsperada> esperado = leEsperado();
    // The sizes are fatal checks because the loop below indexes both lists with the same i.
    ASSERT_EQ(esperado.size(), 204u) << "expectation file not read";
    ASSERT_EQ(tabelas.size(), 204u);

    for (size_t i = 0; i < tabelas.size(); ++i) {
        const schema::TableDef& t = tabelas[i];
        SCOPED_TRACE(t.name);
        EXPECT_EQ(QString::fromLatin1(t.name), esperado[i].nome) << "position " << i;
        EXPECT_EQ(texto(nomesDasChaves(t), QStringLiteral(",")), texto(esperado[i].pk, QStringLiteral(",")));
        EXPECT_EQ(t.generator, esperado[i].gen);
        EXPECT_EQ(static_cast<int>(t.columns.size()), esperado[i].colunas.size());

        QSet<QString> colunas;
        for (const auto& c : t.columns) {
            // A name given twice would make CREATE TABLE fail; here it is reported with the
            // column's name and without a database.
            EXPECT_FALSE(colunas.contains(QString::fromLatin1(c.name))) << "column twice: " << c.name;
            colunas.insert(QString::fromLatin1(c.name));
        }
        for (const char* k : t.primaryKey) {
            // The names are C strings: through QByteArray their text is compared, not their
            // addresses.
            auto it = std::find_if(t.columns.begin(), t.columns.end(),
                                   [k](const schema::ColumnDef& c) { return QByteArray(c.name) == k; });
            // Fatal, since the next line reads through the iterator.
            ASSERT_NE(it, t.columns.end()) << "key column missing: " << k;
            EXPECT_TRUE(it->notNull) << "key column may be NULL: " << k;
        }
    }

    // The groups in creation order: first and last table and their number.
    struct Grupo {
        const char* primeira;
        const char* ultima;
        int quantas;
    } grupos[] = {
        {"AB_01_BD_ORIGENS", "AB_SAI2_ITENS", 8},       {"AUD_01_EMPRESA", "AX001_ITEMS_MOV", 29},
        {"ZUF_AIDF", "ZUF100_SERVIDORES", 29},          {"I00_AUTO_CADCTRL", "ZUF_XX999_NAOIMP", 19},
        {"OS_ACAOFISCAL_SUBTIPO", "OS_UNIDADESERVICO", 34}, {"X000_0_IMPXML", "X360_XML_JA_IMPORT", 61},
        {"ZX000_CADIMP", "ZX024_ERR_XMLXX22", 24},
    };
    // The start of the current group. The first group takes positions 0 to 7, the second starts at
    // 8 and ends at 36; the sizes add up to 204, so the final check proves that no table lies
    // outside a group.
    size_t pos = 0;
    for (const Grupo& g : grupos) {
        ASSERT_LT(pos + g.quantas - 1, tabelas.size());
        EXPECT_STREQ(tabelas[pos].name, g.primeira);
        EXPECT_STREQ(tabelas[pos + g.quantas - 1].name, g.ultima);
        pos += g.quantas;
    }
    EXPECT_EQ(pos, tabelas.size());

    // Key shapes: CODIGO with generator, own key with generator, generator
    // only, composite key without generator, neither.
    int codigoGen = 0, outraChaveGen = 0, soGen = 0, chaveSemGen = 0, nenhum = 0;
    for (const auto& t : tabelas) {
        const QStringList pk = nomesDasChaves(t);
        // The order of the branches matters: each one relies on those above having taken their
        // cases, so a table is counted once. The five totals add up to 204, of which 66 + 1 + 18 =
        // 85 have a generator.
        if (pk == QStringList{"CODIGO"} && t.generator) ++codigoGen;
        else if (!pk.isEmpty() && t.generator) ++outraChaveGen;
        else if (pk.isEmpty() && t.generator) ++soGen;
        else if (!pk.isEmpty()) ++chaveSemGen;
        else ++nenhum;
    }
    EXPECT_EQ(codigoGen, 66);
    EXPECT_EQ(outraChaveGen, 1);
    EXPECT_EQ(soGen, 18);
    EXPECT_EQ(chaveSemGen, 2);
    EXPECT_EQ(nenhum, 117);
}

// Every table created in a new database, checked in the catalogue.
class TabelasImportacaoNoBanco : public ::testing::Test {
protected:
    // Runs once for the whole suite, as creating 204 tables for each test would be slow. The first
    // table that fails ends the work, and its name and message are kept in falha.
    static void SetUpTestSuite() {
        pasta = std::make_unique<testsupport::TempFolder>();
        fb::ConnectParams p;
        p.databaseName = pasta->file(QStringLiteral("BREVANTON.GDB"));
        db = std::make_unique<fb::Database>(p);
        db->Create();
        db->DefaultTransaction().EnsureStarted();
        // A domain must exist before a table whose column type names it, so these are created and
        // committed first.
        for (const char* dom : {"CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2)",
                                "CREATE DOMAIN CAMPOVALOR2 AS NUMERIC(16, 6)",
                                "CREATE DOMAIN CAMPOALIQUOTA AS NUMERIC(8,4)",
                                "CREATE DOMAIN CODIGO_TALPO AS CHAR( 20 );"})
            db->ExecuteImmediate(QString::fromLatin1(dom));
        db->DefaultTransaction().Commit();
        db->DefaultTransaction().StartTransaction();
        for (const auto& t : aplschema::TabelasImportacao()) {
            try {
                criaTabela(*db, t);
            } catch (const fb::Error& e) {
                falha = QStringLiteral("%1: %2").arg(QString::fromLatin1(t.name), e.message());
                return;
            }
        }
    }
    static void TearDownTestSuite() {
        // The database is closed before its folder is removed. The pointer is still null if the
        // setup failed before making it.
        if (db) db->Close();
        db.reset();
        pasta.reset();
    }
    // A fatal failure here keeps the test body from running on a half-built database.
    void SetUp() override { ASSERT_TRUE(falha.isEmpty()) << falha.toStdString(); }

    // Static because GoogleTest makes a new fixture object for each test, while the database has
    // to outlive them.
    static std::unique_ptr<testsupport::TempFolder> pasta;
    static std::unique_ptr<fb::Database> db;
    static QString falha;
};

std::unique_ptr<testsupport::TempFolder> TabelasImportacaoNoBanco::pasta;
std::unique_ptr<fb::Database> TabelasImportacaoNoBanco::db;
QString TabelasImportacaoNoBanco::falha;

TEST_F(TabelasImportacaoNoBanco, CatalogueShowsEveryTableAsExpected) {
    const std::vector<TabelaEsperada> esperado = leEsperado();
    ASSERT_EQ(esperado.size(), 204u);
    // The exact number also rules out tables that the file does not name.
    EXPECT_EQ(cat::TableNames(*db).size(), 204);

    const QStringList geradores = cat::GeneratorNames(*db);
    const QStringList procedures = cat::ProcedureNames(*db);
    int comGerador = 0;
    for (const TabelaEsperada& t : esperado) {
        SCOPED_TRACE(t.nome.toStdString());
        QStringList colunas;
        for (const fb::ColumnInfo& c : cat::Columns(*db, t.nome)) colunas << linhaDoCatalogo(c);
        EXPECT_EQ(texto(colunas), texto(t.colunas));
        EXPECT_EQ(texto(cat::PrimaryKey(*db, t.nome), QStringLiteral(",")), texto(t.pk, QStringLiteral(",")));
        // Compared with the flag, not just looked for: a generator is wrong on a table marked
        // without one, just as a missing one is on a table marked with it.
        EXPECT_EQ(geradores.contains(Rotinasfirebird::NomeGenerator(t.nome)), t.gen);
        EXPECT_EQ(procedures.contains(Rotinasfirebird::NomeProcedureGenerator(t.nome)), t.gen);
        if (t.gen) ++comGerador;
    }
    // The loop looks up only names derived from expected tables; equal totals show that there are
    // no others.
    EXPECT_EQ(geradores.size(), comGerador) << "generators of tables that should have none";
    EXPECT_EQ(procedures.size(), comGerador);
}

// A key procedure numbers the rows of a table that has no primary key; the
// composite key of the monthly totals refuses a second row for one month,
// while a table without key stores equal rows twice.
TEST_F(TabelasImportacaoNoBanco, KeysAndKeyProceduresBehaveAsDeclared) {
    fb::StoredProc sp(*db);
    // The numbers start at 1 and each table has its own sequence, so the third call starts again
    // at 1. Firebird generators stand outside transactions: the rollback at the end does not reset
    // them, and a later test on these tables would continue from 3 and from 2.
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("I01_AUTO_PARCETO")), 1);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("I01_AUTO_PARCETO")), 2);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, QStringLiteral("ZUF_XX999_NAOIMP")), 1);

    const QString venda = QStringLiteral(
        "INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_COM_SUBST) VALUES (12345678000199, 2015, 3, 10.5)");
    db->ExecuteImmediate(venda);
    // The refused statement undoes only itself; the transaction and the first row remain, so the
    // insert below can go on.
    EXPECT_THROW(db->ExecuteImmediate(venda), fb::Error);
    // Only the month differs from the row above, which shows that MES is part of the key.
    db->ExecuteImmediate(QStringLiteral(
        "INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES) VALUES (12345678000199, 2015, 4)"));

    const QString lacre = QStringLiteral("INSERT INTO ZX006_TRANSP_LAC (SEQNOTA, IDVOL, NLACRE) VALUES (1, 1, 'A')");
    db->ExecuteImmediate(lacre);
    db->ExecuteImmediate(lacre);
    fb::Query q(*db);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZX006_TRANSP_LAC"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
    q.Close();
    // Takes the rows back out of the shared database, then leaves a transaction open, as the setup
    // does.
    db->DefaultTransaction().Rollback();
    db->DefaultTransaction().StartTransaction();
}
