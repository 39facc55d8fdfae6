/*
 * Runs the audit database builder against real Firebird files and checks what it leaves in the
 * catalogue, in its dialogs and in the folder. The AudSchema fixture builds one new database for
 * the whole suite and keeps a Retrato of it. Tests that need an existing or altered database copy
 * that file into a folder of their own, change it over a separate connection, and then open it
 * through Abertura. Later snapshots are compared with the stored one or with the text fixture. The
 * tests at the end use the builder without the fixture, for server logins, missing objects and the
 * choice of file names.
 */
#include "common/TFrMensBrevanton2.h"
#include "db/audit/AudTabelas.h"
#include "db/audit/TIbTabFiscal.h"
#include "fb/Catalog.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/ScriptedDialogs.h"

#include "EsquemaEsperado.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <memory>
#include <ostream>

// Lets failure messages print Qt texts.
static std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stay in the global
// namespace beside Qt's types; inside the anonymous namespace below they would not be found. The
// list overload puts a whole column list on one line of a failure report.
static void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

using testsupport::LinhasColunas;
using testsupport::TabelaEsperada;

// The order of the vector matters: ExpectedListDefinitionsAndFixtureShareOneOrder compares it with
// the builder's own list, while ComparaComEsperado sorts the names first.
std::vector<TabelaEsperada> LeEsperado() { return testsupport::LeEsquemaEsperado(QStringLiteral("schema/aud_esperado.txt")); }

// A snapshot held by value, so it stays usable after its connection is closed. AudSchema takes one
// while setting up and compares it with databases that later tests open.
struct Retrato {
    QMap<QString, QStringList> colunas;  // table -> column lines
    // Gets an entry for each table in colunas, because Retrata fills both maps in the same loop.
    QMap<QString, QStringList> chaves;   // table -> primary key
    QStringList generators;
    QStringList procedures;
    QStringList domains;
    // Kept out of ComparaLayout on purpose: two databases can have the same layout and different
    // values, as when GEN_AUD_ENT001_ITENS stands at 7 in a repaired copy and at 0 in a new
    // database.
    QMap<QString, qint64> valores;  // generator -> value
};

// Needs an open connection. The generator names are read before the values, since the last loop
// asks for one value per name.
Retrato Retrata(fb::Database& db) {
    Retrato r;
    for (const QString& t : fb::catalog::TableNames(db)) {
        r.colunas[t] = LinhasColunas(db, t);
        r.chaves[t] = fb::catalog::PrimaryKey(db, t);
    }
    r.generators = fb::catalog::GeneratorNames(db);
    r.procedures = fb::catalog::ProcedureNames(db);
    r.domains = fb::catalog::DomainNames(db);
    for (const QString& g : r.generators) r.valores[g] = fb::catalog::GeneratorValue(db, g);
    return r;
}

// Compares the live catalogue with the expectation; one failure per
// difference, named by table.
void ComparaComEsperado(const Retrato& r) {
    const auto esperado = LeEsperado();
    // ASSERT_EQ leaves only this helper, not the test that called it. Stopping here keeps an
    // unread fixture from being reported as a long list of wrong tables.
    ASSERT_EQ(esperado.size(), 199u) << "fixture not read";
    QStringList nomes;
    for (const auto& t : esperado) nomes << t.nome;
    QStringList vivas = r.colunas.keys();
    // Neither side is in a comparable order: the fixture follows the builder's order, in which
    // AA_090EXEC_SCRIPT comes last. Sorted lists rather than sets are compared, so a name listed
    // twice still shows up.
    QStringList ordenadas = nomes;
    ordenadas.sort();
    vivas.sort();
    EXPECT_EQ(vivas, ordenadas) << "tables of the database";

    QSet<QString> gens, procs;
    for (const auto& t : esperado) {
        // value() yields an empty list for a table the database lacks, so a missing table is
        // reported under its own name instead of stopping the loop.
        EXPECT_EQ(r.colunas.value(t.nome), t.colunas) << t.nome;
        EXPECT_EQ(r.chaves.value(t.nome), t.pk) << t.nome;
        // Both names derive from the table's: AA_014_DEPEND gives GEN_AA_014_DEPEND and
        // PROC_GEN_AA_014_DEPEND.
        const QString gen = QStringLiteral("GEN_") + t.nome;
        const QString proc = QStringLiteral("PROC_GEN_") + t.nome;
        // Checks both directions: with t.gen false the generator and its procedure must be absent.
        // One flag covers the pair, so a table cannot have one without the other.
        EXPECT_EQ(r.generators.contains(gen), t.gen) << t.nome;
        EXPECT_EQ(r.procedures.contains(proc), t.gen) << t.nome;
        if (t.gen) {
            gens.insert(gen);
            procs.insert(proc);
        }
    }
    // The loop above looks only for names derived from expected tables, so a generator belonging
    // to none of them would pass unseen. Comparing the full lists catches it. A QSet has no fixed
    // order, hence the sorting.
    QStringList gensEsperados = gens.values(), procsEsperadas = procs.values();
    gensEsperados.sort();
    procsEsperadas.sort();
    QStringList gensVivos = r.generators, procsVivas = r.procedures;
    gensVivos.sort();
    procsVivas.sort();
    EXPECT_EQ(gensVivos, gensEsperados) << "no other generator";
    EXPECT_EQ(procsVivas, procsEsperadas) << "no other procedure";
    QStringList domains = r.domains;
    domains.sort();
    EXPECT_EQ(domains, (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR", "CAMPOVALOR2"}));
}

// Two catalogues hold the same tables, columns, keys, generators,
// procedures and domains.
void ComparaLayout(const Retrato& a, const Retrato& b) {
    // The keys of a QMap come out sorted, so the table lists need no sorting here. This check also
    // finds tables that only a has, which the loop over b cannot see.
    EXPECT_EQ(a.colunas.keys(), b.colunas.keys());
    for (auto it = b.colunas.cbegin(); it != b.colunas.cend(); ++it) {
        EXPECT_EQ(a.colunas.value(it.key()), it.value()) << it.key();
        EXPECT_EQ(a.chaves.value(it.key()), b.chaves.value(it.key())) << it.key();
    }
    // These three lists are not sorted, so the order in which the catalogue functions return the
    // names is compared as well.
    EXPECT_EQ(a.generators, b.generators);
    EXPECT_EQ(a.procedures, b.procedures);
    EXPECT_EQ(a.domains, b.domains);
}

// ---------------------------------------------------------------------------

const QString kCnpj = QStringLiteral("12.345.678/0001-95");
// Together with kCnpj this yields the file name AUD12345678000195_2024.GDB: the punctuation goes
// and the fourteen digits stay.
const QString kAno = QStringLiteral("2024");

// A builder pointed at a file of a folder, with its own connection.
struct Abertura {
    // The order of the members matters. The builder is given the address of db and escopo refers
    // to dialogs; members are destroyed in reverse order, so each user goes before the object it
    // points to.
    fb::Database db;
    TIbTabFiscal fiscal;
    ui::ScriptedDialogs dialogs;
    ui::DialogsScope escopo{dialogs};

    // Only configures the builder and opens nothing, so that a test can still replace the host or
    // the password before it calls AbreBancoDeDados. The builder works in the connection's default
    // transaction, the same one Executa commits and the destructor ends.
    Abertura(const QString& pasta, const QString& arquivo = NomeArquivoAud(kCnpj, kAno)) {
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiHost(QStringLiteral("LOCALHOST"));
        fiscal.AtribuiDirBancoDeDados(pasta);
        fiscal.AtribuiNomeBancoDeDados(arquivo);
        fiscal.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        fiscal.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    }
    ~Abertura() {
        // A successful open leaves a transaction running, so it is committed before the connection
        // closes. That also keeps rows a test inserted without committing. After a failed open
        // there is no connection and nothing is done.
        if (db.Connected()) {
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
            db.Close();
        }
    }
};

// Commits after each statement because Firebird carries out DDL at commit. A later statement can
// then rely on an earlier one, such as a CREATE VIEW that takes the name of a table just dropped.
void Executa(fb::Database& db, const QString& sql) {
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
}

// One new audit database, created once and copied by the tests that change it.
class AudSchema : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Everything the tests need later is copied
    // into static members here, since the builder, its dialogs and the connection all end with
    // this function.
    static void SetUpTestSuite() {
        pasta_ = new testsupport::TempFolder;
        // A local object on purpose: its destructor closes the database on return, so the file
        // Copia duplicates later is complete and not in use by this connection.
        Abertura a(pasta_->path());
        a.fiscal.AbreBancoDeDados();
        mensagens_ = a.dialogs.messages();
        nome_ = a.fiscal.NomeBancoDeDados();
        criou_ = a.fiscal.CriouBancoDeDados();
        retrato_ = Retrata(a.db);
        pageSize_ = testsupport::Cabecalho(a.db).paginas;
        fb::Query q(a.db);
        // The database row names only its default character set; the default collation belongs to
        // the character set, hence the join.
        q.setSql(QStringLiteral("SELECT D.RDB$CHARACTER_SET_NAME, C.RDB$DEFAULT_COLLATE_NAME FROM RDB$DATABASE D "
                                "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_NAME = D.RDB$CHARACTER_SET_NAME"));
        q.Open();
        // System names are stored in fixed-length CHAR columns and may come back padded with
        // blanks, which would make the comparison with WIN1252 fail.
        charset_ = q.Fields(0).AsString().trimmed();
        colacao_ = q.Fields(1).AsString().trimmed();
    }
    static void TearDownTestSuite() {
        delete pasta_;
        pasta_ = nullptr;
    }
    // A copy of the new database in the test's own folder.
    QString Copia() {
        // The copy takes the very name the builder derives from kCnpj and kAno, so Abertura on
        // minha_.path() finds it without being told the file. QFile::copy does not overwrite, so a
        // second call in the same test would fail. The check is an EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        const QString destino = minha_.file(NomeArquivoAud(kCnpj, kAno));
        EXPECT_TRUE(QFile::copy(nome_, destino));
        return destino;
    }

    // A pointer, so that the folder is made in SetUpTestSuite and not during static
    // initialisation.
    static testsupport::TempFolder* pasta_;
    static QStringList mensagens_;
    static QString nome_;
    static bool criou_;
    static Retrato retrato_;
    static int pageSize_;
    static QString charset_;
    static QString colacao_;
    // Not static: GoogleTest builds a new fixture object for each test, so changes made to one
    // test's copy cannot reach another test or the shared database.
    testsupport::TempFolder minha_;
};

testsupport::TempFolder* AudSchema::pasta_ = nullptr;
QStringList AudSchema::mensagens_;
QString AudSchema::nome_;
bool AudSchema::criou_ = false;
Retrato AudSchema::retrato_;
int AudSchema::pageSize_ = 0;
QString AudSchema::charset_;
QString AudSchema::colacao_;

// Checks only the values stored by SetUpTestSuite and opens no database itself. The list
// comparison on the messages also means that exactly one was shown, naming the file in full.
TEST_F(AudSchema, NewDatabaseHoldsExactlyTheExpectedTablesKeysAndGenerators) {
    ASSERT_TRUE(criou_);
    EXPECT_EQ(QFileInfo(nome_).fileName(), QStringLiteral("AUD12345678000195_2024.GDB"));
    EXPECT_EQ(mensagens_, QStringList{QStringLiteral("banco de dados ") + nome_ + QStringLiteral(" criado")});
    EXPECT_EQ(pageSize_, 16384);
    EXPECT_EQ(charset_, QStringLiteral("WIN1252"));
    EXPECT_EQ(colacao_, QStringLiteral("WIN_PTBR"));
    ComparaComEsperado(retrato_);
    for (auto it = retrato_.valores.cbegin(); it != retrato_.valores.cend(); ++it)
        // The dependency table's keys come after its five fixed rows.
        EXPECT_EQ(it.value(), it.key() == QLatin1String("GEN_AA_014_DEPEND") ? 5 : 0) << it.key().toStdString();
}

// The builder's list is already filled after construction, so no connection is needed. Comparing
// the three lists with each other would not notice the same move made in all of them; the fixed
// positions 9, 197 and 198 would.
TEST_F(AudSchema, ExpectedListDefinitionsAndFixtureShareOneOrder) {
    TIbTabFiscal fiscal;
    QStringList definicoes;
    for (const auto& t : audschema::Tabelas()) definicoes << QString::fromLatin1(t.name);
    QStringList fixture;
    for (const auto& t : LeEsperado()) fixture << t.nome;
    EXPECT_EQ(fiscal.TabEsperadas.size(), 199);
    EXPECT_EQ(fiscal.TabEsperadas, definicoes);
    EXPECT_EQ(fiscal.TabEsperadas, fixture);
    EXPECT_EQ(fiscal.TabEsperadas.at(9), QStringLiteral("AA_018DISTA_MUN_ALFA"));
    EXPECT_EQ(fiscal.TabEsperadas.at(197), QStringLiteral("VIST_SERVIDOR"));
    EXPECT_EQ(fiscal.TabEsperadas.last(), QStringLiteral("AA_090EXEC_SCRIPT"));
}

// Opens a finished copy and expects no message, no new object and no changed generator.
// GEN_AA_014_DEPEND must still be 5, so its setting is not repeated with another result.
TEST_F(AudSchema, ReopeningCreatesNothing) {
    const QString arquivo = Copia();
    Abertura a(minha_.path());
    a.fiscal.AbreBancoDeDados();
    EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
    EXPECT_TRUE(a.dialogs.shown().isEmpty());
    EXPECT_TRUE(a.db.Connected());
    // The builder hands the connection back with its transaction running; Retrata below and
    // Abertura's destructor both work with that state.
    EXPECT_TRUE(a.db.DefaultTransaction().InTransaction());
    EXPECT_EQ(a.fiscal.NomeBancoDeDados(), arquivo);
    EXPECT_EQ(a.fiscal.TabEncontradas.size(), 199);
    const Retrato depois = Retrata(a.db);
    ComparaLayout(depois, retrato_);
    EXPECT_EQ(depois.valores, retrato_.valores);
}

// Drops five tables and expects just those to return. AUD000_DAE keeps its row, which shows that
// existing tables are left untouched, while AUD_ENT001_ITENS comes back empty although it held a
// row before.
TEST_F(AudSchema, DroppedTablesAreCreatedAgainAndTheRestIsLeftAlone) {
    const QString arquivo = Copia();
    {
        fb::ConnectParams p;
        p.databaseName = arquivo;
        fb::Database db(p);
        db.Open();
        Executa(db, QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, OBS) VALUES (1, 77, 'fica')"));
        Executa(db, QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                                   "VALUES (1, 1, 1, 1)"));
        // A generator is an object of its own and survives DROP TABLE. The value 7 differs from
        // the initial 0, so a reset during the repair would be noticed.
        Executa(db, QStringLiteral("SET GENERATOR GEN_AUD_ENT001_ITENS TO 7"));
        for (const char* t : {"AUD_ENT001_ITENS", "ZUF_CONTADOR", "VIST_SERVIDOR", "AA_014_DEPEND", "AUD_ENT002_ITENS_2"})
            Executa(db, QStringLiteral("DROP TABLE ") + QLatin1String(t));
        db.Close();
    }
    Abertura a(minha_.path());
    a.fiscal.AbreBancoDeDados();
    EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
    EXPECT_TRUE(a.dialogs.shown().isEmpty());
    // TabEncontradas holds what was there before the repair: 199 tables less the 5 dropped.
    EXPECT_EQ(a.fiscal.TabEncontradas.size(), 194);

    const Retrato depois = Retrata(a.db);
    ComparaLayout(depois, retrato_);
    // The generator that outlived its table keeps its value; the dependency
    // table's generator is set again.
    EXPECT_EQ(depois.valores.value("GEN_AUD_ENT001_ITENS"), 7);
    EXPECT_EQ(depois.valores.value("GEN_AA_014_DEPEND"), 5);

    fb::Query q(a.db);
    q.setSql(QStringLiteral("SELECT CODDAE, OBS FROM AUD000_DAE"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("OBS").AsString(), "fica");
    q.Close();
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM AUD_ENT001_ITENS"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
}

TEST_F(AudSchema, TableNamedInAnotherCaseCountsAsPresent) {
    const QString arquivo = Copia();
    {
        fb::ConnectParams p;
        p.databaseName = arquivo;
        fb::Database db(p);
        db.Open();
        Executa(db, QStringLiteral("DROP TABLE VIST_SERVIDOR"));
        // The quotes keep the lower case; without them Firebird would turn the name into
        // VIST_SERVIDOR. One table dropped and one added leaves the total at 199.
        Executa(db, QStringLiteral("CREATE TABLE \"vist_servidor\" (X INTEGER)"));
        db.Close();
    }
    Abertura a(minha_.path());
    a.fiscal.AbreBancoDeDados();
    const QStringList tabelas = fb::catalog::TableNames(a.db);
    EXPECT_TRUE(tabelas.contains(QStringLiteral("vist_servidor")));
    EXPECT_FALSE(tabelas.contains(QStringLiteral("VIST_SERVIDOR")));
    EXPECT_EQ(tabelas.size(), 199);
}

TEST_F(AudSchema, DatabaseFileMadeByAnotherStoreReceivesDomainsAndTables) {
    // A file created without any of the audit objects (and without the
    // default collation): the builder does not create it again, it adds
    // every domain and table.
    testsupport::TempFolder pasta;
    {
        fb::ConnectParams p;
        p.databaseName = pasta.file(NomeArquivoAud(kCnpj, kAno));
        fb::Database db(p);
        db.Create();
        db.Close();
    }
    Abertura a(pasta.path());
    a.fiscal.AbreBancoDeDados();
    EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
    EXPECT_TRUE(a.dialogs.shown().isEmpty());
    EXPECT_TRUE(a.fiscal.TabEncontradas.isEmpty());
    // Covers tables, keys, generators, procedures and domains, but not the generator values, the
    // page size or the default collation.
    ComparaComEsperado(Retrata(a.db));
}

// Inserts accented text into three tables and looks it up in other spellings. The rows go into
// this test's own copy, so the other tests never see them.
TEST_F(AudSchema, DefaultCollationIgnoresCaseAndAccents) {
    Copia();
    Abertura a(minha_.path());
    a.fiscal.AbreBancoDeDados();
    a.db.ExecuteImmediate(QStringLiteral("INSERT INTO AA_009CAD_UF (SIGLA, NOME) VALUES ('QZ', 'João')"));
    a.db.ExecuteImmediate(QStringLiteral("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME) VALUES (1, 'São Tomé')"));
    a.db.ExecuteImmediate(QStringLiteral("INSERT INTO ZUF_CONTADOR (NOME) VALUES ('Conceição')"));
    struct Caso {
        const char* sql;
        int linhas;
    };
    // The 'joão' case differs from the stored 'João' only in letter case, 'JOAO' in the accent
    // too. 'JOAQUIM' must find nothing, which shows that the collation still tells different names
    // apart.
    const Caso casos[] = {
        {"SELECT COUNT(*) FROM AA_009CAD_UF WHERE NOME = 'JOAO'", 1},
        {"SELECT COUNT(*) FROM AA_009CAD_UF WHERE NOME = 'joão'", 1},
        {"SELECT COUNT(*) FROM AA_009CAD_UF WHERE NOME = 'JOAQUIM'", 0},
        {"SELECT COUNT(*) FROM AA_010CAD_MUNIC WHERE NOME = 'SAO TOME'", 1},
        {"SELECT COUNT(*) FROM ZUF_CONTADOR WHERE NOME = 'CONCEICAO'", 1},
    };
    for (const Caso& c : casos) {
        fb::Query q(a.db);
        // The statements contain accented letters, so they are decoded as UTF-8; fromLatin1 would
        // turn the ã of 'joão' into two characters.
        q.setSql(QString::fromUtf8(c.sql));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), c.linhas) << c.sql;
    }
}

// Puts something that is no database at the path the builder will use. Each case must raise the
// error of the open, leave the object as it was and add nothing beside it.
TEST_F(AudSchema, OpenFailureOfAnExistingPathIsReportedAndNothingIsCreated) {
    struct Caso {
        const char* nome;
        QByteArray conteudo;  // empty: a folder of that name
    };
    const Caso casos[] = {
        {"folder", QByteArray()},
        {"text file", QByteArray("isto não é um banco de dados\n")},
        {"one byte", QByteArray("x")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testsupport::TempFolder pasta;
        const QString alvo = pasta.file(NomeArquivoAud(kCnpj, kAno));
        if (c.conteudo.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(alvo));
        } else {
            // The file object ends with this branch, which flushes and closes it before the
            // builder tries the same path.
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        Abertura a(pasta.path());
        // A try block instead of EXPECT_THROW, because the message and the error code are checked
        // as well. ADD_FAILURE reports an open that wrongly succeeds.
        try {
            a.fiscal.AbreBancoDeDados();
            ADD_FAILURE() << "opened";
        } catch (const fb::Error& e) {
            // The open's own failure, not that of an attempt to create the file.
            EXPECT_TRUE(e.message().contains(alvo)) << e.message();
            EXPECT_EQ(e.gdsCode(), fb::gds::io_error) << e.message();
            EXPECT_FALSE(e.message().contains(QStringLiteral("já existe"))) << e.message();
        }
        EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
        EXPECT_FALSE(a.db.Connected());
        EXPECT_TRUE(a.dialogs.shown().isEmpty());
        if (c.conteudo.isEmpty()) {
            EXPECT_TRUE(QFileInfo(alvo).isDir());
            EXPECT_TRUE(QDir(alvo).isEmpty());
        } else {
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.conteudo);
        }
        // One entry, the object placed there by the test: a database created under a different
        // name would make it two.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
    }
}

// Makes one CREATE TABLE fail and follows the error on both its ways out: the report given to the
// handler and the exception. Both must carry the same text, with the failing routine's name in
// front.
TEST_F(AudSchema, FailureCreatingTheMunicipalityDistanceTableIsShownWithItsCommand) {
    const QString arquivo = Copia();
    {
        fb::ConnectParams p;
        p.databaseName = arquivo;
        fb::Database db(p);
        db.Open();
        Executa(db, QStringLiteral("DROP TABLE AA_018DISTA_MUN_ALFA"));
        // A view of the same name: the table is missing, but its name is taken.
        Executa(db, QStringLiteral("CREATE VIEW AA_018DISTA_MUN_ALFA (X) AS SELECT 1 FROM RDB$DATABASE"));
        db.Close();
    }
    QStringList relatos;
    QStringList linhas;
    // The handler captures two local variables by reference, so the previous one is kept and put
    // back below; otherwise a later report would write to variables that no longer exist. Messages
    // are collected, while linhas keeps the command of the last report only.
    const auto anterior = TFrMensBrevanton2::DefineRelator(
        [&](const QString& mensagem, const QStringList& l, const QString&) {
            relatos << mensagem;
            linhas = l;
        });
    Abertura a(minha_.path());
    try {
        a.fiscal.AbreBancoDeDados();
        ADD_FAILURE() << "no failure";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().startsWith("erro rotina TIbTabFiscal::CriaTabelaAA_018DISTA_MUN_ALFA: ")) << e.message();
        EXPECT_EQ(relatos, QStringList{e.message()});
    }
    TFrMensBrevanton2::DefineRelator(anterior);
    ASSERT_EQ(relatos.size(), 1);
    EXPECT_TRUE(relatos.first().startsWith("erro rotina TIbTabFiscal::CriaTabelaAA_018DISTA_MUN_ALFA: "));
    // Stops the test on an empty list, since first() on one is not allowed.
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("CREATE TABLE AA_018DISTA_MUN_ALFA"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("TEMPO_PERCURSO INTEGER NOT NULL"))) << linhas.join(" | ");
    EXPECT_TRUE(a.dialogs.shown().isEmpty());
}

// Three openings of the same path on a server: a refused login, the creation, and a plain
// reopening. Each block ends its Abertura and so closes the connection before the next one starts.
// The file checks use the local path, so the server has to share this machine's folders.
TEST(TIbTabFiscalServidor, MissingFileOnAServerIsCreatedAndARefusedLoginCreatesNothing) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) GTEST_SKIP() << "no Firebird server for the tests";
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file(NomeArquivoAud(kCnpj, kAno));
    {
        Abertura a(pasta.path());
        a.fiscal.AtribuiHost(servidor);
        // One extra letter makes the password wrong while the file is also missing. The builder
        // must not take the refused login for a missing file and create one.
        a.fiscal.AtribuiUsuarioSenha(testsupport::serverPassword() + QStringLiteral("x"));
        EXPECT_THROW(a.fiscal.AbreBancoDeDados(), fb::Error);
        EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
        EXPECT_TRUE(a.dialogs.shown().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
    {
        Abertura a(pasta.path());
        a.fiscal.AtribuiHost(servidor);
        a.fiscal.AtribuiUsuarioSenha(testsupport::serverPassword());
        a.fiscal.AbreBancoDeDados();
        EXPECT_TRUE(a.fiscal.CriouBancoDeDados());
        // For a server the name has the form host:path, and the message shown to the user carries
        // that full form.
        EXPECT_EQ(a.fiscal.NomeBancoDeDados(), servidor + QStringLiteral(":") + arquivo);
        EXPECT_EQ(a.dialogs.messages(), QStringList{QStringLiteral("banco de dados ") + servidor + QStringLiteral(":") + arquivo +
                                                    QStringLiteral(" criado")});
        EXPECT_TRUE(QFileInfo(arquivo).isFile());
        EXPECT_EQ(fb::catalog::TableNames(a.db).size(), 199);
    }
    {
        Abertura a(pasta.path());
        a.fiscal.AtribuiHost(servidor);
        a.fiscal.AtribuiUsuarioSenha(testsupport::serverPassword());
        a.fiscal.AbreBancoDeDados();
        EXPECT_FALSE(a.fiscal.CriouBancoDeDados());
        EXPECT_TRUE(a.dialogs.shown().isEmpty());
        EXPECT_EQ(a.fiscal.TabEncontradas.size(), 199);
    }
}

// The first builder has neither object and must complain about db, so the connection is checked
// before the transaction. The second has only a connection and reaches the check for tr.
TEST(TIbTabFiscalSemConexao, OpenWithoutConnectionOrTransactionRaises) {
    TIbTabFiscal semDb;
    try {
        semDb.AbreBancoDeDados();
        ADD_FAILURE();
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto db está nulo"));
    }
    fb::Database db;
    TIbTabFiscal semTr;
    semTr.AtribuiDb(&db);
    try {
        semTr.AbreBancoDeDados();
        ADD_FAILURE();
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto tr está nulo"));
    }
}

// No connection is set, so the names come from the host, folder and file settings alone. A local
// host gives the bare path; "servidor" gives "servidor:" followed by that path.
TEST(TIbTabFiscalLocalizacao, ServerNameDecidesTheConnectionName) {
    testsupport::TempFolder pasta;
    const QString caminho = pasta.path() + QDir::separator() + QStringLiteral("AUD00000000000191_2023.GDB");
    struct Caso {
        const char* host;
        bool local;
    };
    const Caso casos[] = {
        {"", true},           {"LOCALHOST", true}, {"localhost", true}, {"LocalHost", true},
        {"127.0.0.1", true},  {"servidor", false}, {"10.0.0.5", false}, {" localhost", false},
        {"localhost ", false}, {"127.0.0.2", false},
    };
    for (const Caso& c : casos) {
        TIbTabFiscal fiscal;
        fiscal.AtribuiHost(QString::fromLatin1(c.host));
        fiscal.AtribuiDirBancoDeDados(pasta.path());
        fiscal.AtribuiNomeBancoDeDados(QStringLiteral("AUD00000000000191_2023.GDB"));
        EXPECT_EQ(TIbTabFiscal::IndicaLocalHost(QString::fromLatin1(c.host)), c.local) << c.host;
        EXPECT_EQ(fiscal.LocalHost(), c.local) << c.host;
        EXPECT_EQ(fiscal.NomeBancoDeDadosSemHost(), caminho);
        EXPECT_EQ(fiscal.NomeBancoDeDados(), c.local ? caminho : QString::fromLatin1(c.host) + ":" + caminho) << c.host;
    }
}

TEST(TIbTabFiscalLocalizacao, DefaultFolderIsDadosUnderTheProgramFolderAndIsCreated) {
    testsupport::ProgramFolder programa;
    TIbTabFiscal fiscal;
    const QString esperada = programa.path() + QDir::separator() + QStringLiteral("Dados");
    // The folder must be absent at first, because the point is that asking for
    // DiretorioBancoDeDados creates it.
    ASSERT_FALSE(QFileInfo::exists(esperada));
    EXPECT_EQ(fiscal.DiretorioBancoDeDados(), esperada);
    EXPECT_TRUE(QFileInfo(esperada).isDir());
    // With no file name set, the builder still supplies one: AUD, fourteen digits and the year
    // 2012.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^AUD\\d{14}_2012\\.GDB$")).match(fiscal.NomeArquivoBancoDeDados()).hasMatch())
        << fiscal.NomeArquivoBancoDeDados().toStdString();

    // A folder that was given is created with its parents when missing.
    TIbTabFiscal outro;
    const QString funda = programa.path() + QStringLiteral("/DADOS2/CNPJ2_012345678");
    outro.AtribuiDirBancoDeDados(funda);
    EXPECT_EQ(outro.DiretorioBancoDeDados(), funda);
    EXPECT_TRUE(QFileInfo(funda).isDir());
}

// The name set on the builder is in upper case and the file on disk in lower case; the builder
// must answer with the spelling found on disk. An empty file is enough, since nothing opens it as
// a database.
TEST(TIbTabFiscalLocalizacao, ExistingFileIsFoundWhateverTheCaseOfItsName) {
    testsupport::TempFolder pasta;
    QFile f(pasta.file(QStringLiteral("aud12345678000195_2024.gdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TIbTabFiscal fiscal;
    fiscal.AtribuiDirBancoDeDados(pasta.path());
    fiscal.AtribuiNomeBancoDeDados(NomeArquivoAud(kCnpj, kAno));
    EXPECT_EQ(fiscal.NomeBancoDeDados(), pasta.file(QStringLiteral("aud12345678000195_2024.gdb")));
}

}  // namespace
