/*
 * Exercises how TIbTabFiscalApl creates, opens and completes a Firebird application database,
 * using real database files in temporary folders. One database is built on first use and shared
 * through Base(); tests that change data or structure do so on a copy, so the shared one keeps its
 * new state. A typical test prepares its copy over a separate connection, lets that connection go,
 * calls AbreBancoDeDados and then reads the catalogue to see what was added or left alone.
 * Scripted dialogs stand in for the screen and record messages, which lets a test tell a creation,
 * which announces itself, from an opening, which stays silent. The expected structure comes from
 * fixture files, not from the builder's own definitions, so the two are checked against each
 * other.
 */
#include "../schema/ExpectedSchema.h"
#include "TestSupport.h"
#include "db/application/AplTabelasImportacao.h"
#include "db/application/AplTabelasRegistro.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/ForcedWrites.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSenha = QStringLiteral("masterkey");

QString Nativo(const QString& p) { return QDir::toNativeSeparators(p); }

// Merges the register and import fixtures into one map keyed by table name. A QMap iterates in
// name order, so it says nothing about creation order; that is checked separately with
// TabelasPorCriacao.
QMap<QString, expectedschema::Table> Esperado() {
    return expectedschema::Read({testsupport::fixturePath(QStringLiteral("schema/apl_registro_esperado.txt")),
                                 testsupport::fixturePath(QStringLiteral("schema/apl_importacao_esperado.txt"))});
}

// Tables in the order the engine created them.
QStringList TabelasPorCriacao(fb::Database& db) {
    fb::Query q(db);
    // A null system flag counts as a user table, hence the COALESCE. Views share RDB$RELATIONS
    // with tables and are left out by requiring a null RDB$VIEW_BLR.
    q.setSql(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0) = 0 "
                            "AND RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_ID"));
    q.Open();
    QStringList out;
    // Names in the system tables are padded with blanks to a fixed width; without the trim no name
    // would equal the one in TabEsperadas.
    for (; !q.Eof(); q.Next()) out << q.Fields(0).AsString().trimmed();
    return out;
}

// Names of the objects in a database at one moment, compared before and after an opening. It holds
// names only: a changed column, index, row or generator value leaves two snapshots equal, so tests
// that care about those check them separately.
struct Retrato {
    QStringList tabelas, generators, procedures, domains;
    bool operator==(const Retrato&) const = default;
};

Retrato Fotografa(fb::Database& db) {
    // The values fill the members of Retrato by position. All four are string lists, so swapping
    // two would still compile and would only put names under the wrong heading.
    return {fb::catalog::TableNames(db), fb::catalog::GeneratorNames(db), fb::catalog::ProcedureNames(db),
            fb::catalog::DomainNames(db)};
}

// Parameters for a connection of the test's own, independent of the builder. Only the file and the
// password are set; the rest keeps the defaults of ConnectParams.
fb::ConnectParams Params(const QString& nome) {
    fb::ConnectParams p;
    p.databaseName = nome;
    p.password = kSenha;
    return p;
}

// Commits after each statement, so that a structural change takes effect before the next statement
// and is visible to other connections. When the statement throws, the commit is not reached and
// the transaction stays with the caller, who has to roll it back before going on.
void Executa(fb::Database& db, const QString& sql) {
    db.ExecuteImmediate(sql);
    db.DefaultTransaction().Commit();
}

// The table name is joined into the SQL text because a name cannot be passed as a parameter, so it
// must be a plain identifier.
int Conta(fb::Database& db, const QString& tabela) {
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
}

// One new application database, built once for the suite by the builder
// itself; tests that need an existing database work on copies of it.
struct Modelo {
    testsupport::TempFolder pasta;
    QString arquivo;
    // Message of the error that stopped the build, empty on success. Tests check it before they
    // use arquivo, so a failed build shows its own cause instead of a later, unrelated failure.
    QString erro;
    QStringList mensagens;
    bool criou = false;
    // State of the connection as AbreBancoDeDados left it: open, with a transaction in progress.
    // It is read before the commit and close that follow, which would make it false.
    bool pronto = false;
    Modelo() {
        ui::ScriptedDialogs dialogs;
        ui::DialogsScope scope(dialogs);
        fb::Database db;
        TIbTabFiscalApl b;
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha(kSenha);
        b.AtribuiDirBancoDeDados(pasta.path());
        b.AtribuiNomeBancoDeDados(QStringLiteral("MODELO.GDB"));
        // Taken before the build starts, so the path is known even when the build fails.
        arquivo = b.NomeBancoDeDadosSemHost();
        try {
            b.AbreBancoDeDados();
            criou = b.criaTabelas;
            pronto = db.Connected() && db.DefaultTransaction().InTransaction();
            // The work is committed and the connection closed so that the file is complete on its
            // own and can be copied by CopiaModelo.
            db.DefaultTransaction().Commit();
            db.Close();
        } catch (const fb::Error& e) {
            // The error is stored and not allowed out of the constructor. An exception there would
            // leave the static in Base() uninitialised, and each later call would try the whole
            // build again.
            erro = e.message();
        }
        mensagens = dialogs.messages();
    }
};

// The static is built on the first call, so a run whose selected tests don't need it doesn't pay
// for it. It lives until the program ends, and the temporary folder object with it.
Modelo& Base() {
    static Modelo m;
    return m;
}

// Gives each test its own folder, connection, dialogs and builder. The builder holds pointers to
// db and its transaction, so it is declared after db and destroyed before it; scope follows
// dialogs for the same reason.
class AplSchemaTest : public ::testing::Test {
protected:
    // Points the builder at APL.GDB in an empty folder. The file isn't there yet: a test that
    // wants an existing database calls CopiaModelo before AbreBancoDeDados, otherwise the opening
    // finds nothing at that path.
    void SetUp() override {
        scope = std::make_unique<ui::DialogsScope>(dialogs);
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha(kSenha);
        b.AtribuiDirBancoDeDados(tmp.path());
        b.AtribuiNomeBancoDeDados(QStringLiteral("APL.GDB"));
    }
    void TearDown() override {
        // The connection is closed while the scripted dialogs are still installed and before the
        // members, the folder among them, are destroyed.
        db.Close();
        scope.reset();
    }
    // A copy of the suite's new database under the given file name.
    QString CopiaModelo(const QString& nome = QStringLiteral("APL.GDB")) {
        const Modelo& m = Base();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns a string.
        EXPECT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
        const QString destino = tmp.file(nome);
        // QFile::copy does not overwrite, so a second copy under the same name in one test needs
        // the first one removed beforehand.
        EXPECT_TRUE(QFile::copy(m.arquivo, destino));
        // A copy takes over the permissions of its source; these make sure the owner can read and
        // write it, which the database engine needs.
        QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return destino;
    }

    testsupport::TempFolder tmp;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::DialogsScope> scope;
    fb::Database db;
    TIbTabFiscalApl b;
};

TEST(AplSchemaDefinitions, EveryExpectedTableHasExactlyOneDefinition) {
    TIbTabFiscalApl b;
    // Fatal on purpose: the positions read below, up to 329, exist only if the list has its full
    // size.
    ASSERT_EQ(b.TabEsperadas.size(), 331);
    EXPECT_EQ(b.TabEsperadas.first(), "AA_010CAD_MUNIC");
    EXPECT_EQ(b.TabEsperadas.at(100), "AA_INTIMA_CAD30_TEXTOS");
    EXPECT_EQ(b.TabEsperadas.at(220), "PARAMETROS");
    EXPECT_EQ(b.TabEsperadas.at(242), "VIST_SERVIDOR");
    EXPECT_EQ(b.TabEsperadas.at(329), "ZX024_ERR_XMLXX22");
    EXPECT_EQ(b.TabEsperadas.last(), "AA_090EXEC_SCRIPT");
    // A set drops repeated names, so an equal size shows that the 331 names are distinct.
    EXPECT_EQ(QSet<QString>(b.TabEsperadas.begin(), b.TabEsperadas.end()).size(), 331);

    // The register list holds indexes 0-100, 220-244 and 330 in creation order,
    // the import list the rest; no name is defined twice.
    QStringList registro, importacao;
    for (const auto& t : aplschema::TabelasRegistro()) registro << t.name;
    for (const auto& t : aplschema::TabelasImportacao()) importacao << t.name;
    // The slices give 101 + 25 + 1 = 127 names for the register. The import list is left with
    // indexes 101 to 219 and 245 to 329, which is 119 + 85 = 204.
    QStringList esperadoRegistro = b.TabEsperadas.mid(0, 101) + b.TabEsperadas.mid(220, 25) + b.TabEsperadas.mid(330, 1);
    EXPECT_EQ(registro, esperadoRegistro);
    // Together with the count of one for each name below, this rules out extra definitions: 331
    // distinct names found once each already account for the whole sum.
    EXPECT_EQ(registro.size() + importacao.size(), 331);
    for (const QString& n : b.TabEsperadas) {
        const int vezes = int(registro.count(n) + importacao.count(n));
        EXPECT_EQ(vezes, 1) << n.toStdString();
        EXPECT_NE(TIbTabFiscalApl::DefinicaoTabela(n), nullptr) << n.toStdString();
    }
}

TEST(AplSchemaNames, LocalHostAndDatabaseNames) {
    struct Caso {
        const char* host;
        bool local;
    };
    // The match ignores letter case but is otherwise on the exact text: another address of the
    // loopback range, ending in 2, counts as a remote host.
    for (const Caso& c : {Caso{"", true}, Caso{"localhost", true}, Caso{"LocalHost", true}, Caso{"LOCALHOST", true},
                          Caso{"127.0.0.1", true}, Caso{"127.0.0.2", false}, Caso{"SERVIDOR1", false}})
        EXPECT_EQ(TIbTabFiscalApl::IndicaLocalHost(QString::fromLatin1(c.host)), c.local) << c.host;

    testsupport::TempFolder tmp;
    TIbTabFiscalApl b;
    b.AtribuiDirBancoDeDados(tmp.path());
    b.AtribuiNomeBancoDeDados(QStringLiteral("X.GDB"));
    EXPECT_EQ(b.NomeBancoDeDados(), Nativo(tmp.file("X.GDB")));
    b.AtribuiHost(QStringLiteral("SERVIDOR1"));
    EXPECT_FALSE(b.LocalHost());
    EXPECT_EQ(b.NomeBancoDeDados(), QStringLiteral("SERVIDOR1:") + b.NomeBancoDeDadosSemHost());
    // With a remote host the path is joined with a forward slash, whereas the local name above is
    // compared in the native form of the platform.
    EXPECT_EQ(b.NomeBancoDeDadosSemHost(), tmp.path() + QLatin1Char('/') + "X.GDB");
}

TEST(AplSchemaNames, DefaultFileIsBrevantonGdbInFolderDadosOfTheProgramFolder) {
    testsupport::ProgramFolder prog;
    TIbTabFiscalApl b;
    const QString pasta = Nativo(prog.file(QStringLiteral("Dados")));
    // Checked after the builder is constructed, so it is the request for the name below that
    // creates the folder, not the constructor. Asking for the default name therefore changes the
    // disk.
    EXPECT_FALSE(QFileInfo(pasta).exists());
    EXPECT_EQ(b.NomeBancoDeDados(), Nativo(prog.file(QStringLiteral("Dados/BREVANTON.GDB"))));
    EXPECT_TRUE(QFileInfo(pasta).isDir());

    // An existing folder and file whose names differ in letter case are the
    // ones used.
    testsupport::ProgramFolder prog2;
    ASSERT_TRUE(QDir().mkpath(prog2.file(QStringLiteral("dados"))));
    QFile f(prog2.file(QStringLiteral("dados/brevanton.gdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TIbTabFiscalApl b2;
    EXPECT_EQ(b2.NomeBancoDeDados(), Nativo(prog2.file(QStringLiteral("dados/brevanton.gdb"))));
    // On a file system that tells letter case apart, a builder that ignored the existing folder
    // would have made a second one, and it would show here.
    EXPECT_FALSE(QFileInfo::exists(prog2.file(QStringLiteral("Dados"))));
}

TEST_F(AplSchemaTest, NewDatabaseHoldsExactlyTheExpectedTablesKeysAndGenerators) {
    const Modelo& m = Base();
    ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
    EXPECT_TRUE(m.criou);
    EXPECT_TRUE(m.pronto);
    // The whole list is compared, so creating a database gives this one message with the full path
    // and no other.
    EXPECT_EQ(m.mensagens, QStringList{QStringLiteral("banco de dados ") + m.arquivo + QStringLiteral(" criado")});

    // A connection of its own sees only what the builder committed and what is stored in the file.
    fb::Database live(Params(m.arquivo));
    live.Open();
    {
        // Handed out with forced writes on.
        const testsupport::CabecalhoBanco c = testsupport::Cabecalho(live);
        EXPECT_TRUE(c.gravacaoForcada);
        EXPECT_EQ(c.paginas, 4096);
        EXPECT_EQ(c.dialeto, 3);
        fb::Query fw(live);
        fw.setSql(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE"));
        fw.Open();
        EXPECT_EQ(fw.Fields(0).AsString().trimmed(), "WIN1252");
    }
    const auto esperado = Esperado();
    ASSERT_EQ(esperado.size(), 331);
    const QStringList diffs = expectedschema::Compare(live, esperado);
    // Shows at most 40 differences, since one systematic mistake would otherwise repeat for
    // hundreds of tables.
    EXPECT_TRUE(diffs.isEmpty()) << diffs.mid(0, 40).join('\n').toStdString();

    // Created in the order of the expected list.
    EXPECT_EQ(TabelasPorCriacao(live), TIbTabFiscalApl().TabEsperadas);

    // Generators and key procedures only for the tables that have them, at 0.
    int comGenerator = 0;
    // A table marked gen has one generator and one key procedure. Equal totals on both sides show
    // that tables without the mark didn't get either.
    for (const auto& t : esperado) comGenerator += t.gen ? 1 : 0;
    EXPECT_EQ(fb::catalog::GeneratorNames(live).size(), comGenerator);
    EXPECT_EQ(fb::catalog::ProcedureNames(live).size(), comGenerator);
    EXPECT_EQ(fb::catalog::GeneratorValue(live, QStringLiteral("GEN_AA_010CAD_MUNIC")), 0);

    // The four domains with their types.
    EXPECT_EQ(fb::catalog::DomainNames(live),
              (QStringList{"CAMPOALIQUOTA", "CAMPOVALOR", "CAMPOVALOR2", "CODIGO_TALPO"}));
    fb::Query q(live);
    q.setSql(QStringLiteral("SELECT RDB$FIELD_NAME, RDB$FIELD_PRECISION, RDB$FIELD_SCALE, RDB$CHARACTER_LENGTH "
                            "FROM RDB$FIELDS WHERE RDB$FIELD_NAME IN ('CAMPOVALOR','CAMPOVALOR2','CAMPOALIQUOTA',"
                            "'CODIGO_TALPO') ORDER BY 1"));
    q.Open();
    QStringList tipos;
    for (; !q.Eof(); q.Next())
        tipos << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.Fields(0).AsString().trimmed())
                     .arg(q.Fields(1).AsInteger())
                     .arg(q.Fields(2).AsInteger())
                     .arg(q.Fields(3).AsInteger());
    // Each entry is name, precision, scale and character length. A scale of -2 means two decimal
    // places, so CAMPOVALOR holds 16 digits with two of them after the point. What doesn't apply
    // to a type reads as 0, as the precision and scale of the text domain, which is 20 characters
    // long.
    EXPECT_EQ(tipos, (QStringList{"CAMPOALIQUOTA 8 -4 0", "CAMPOVALOR 16 -2 0", "CAMPOVALOR2 16 -6 0",
                                  "CODIGO_TALPO 0 0 20"}));
}

TEST_F(AplSchemaTest, NewDatabaseBehavesAsItsDefinitionsSay) {
    const Modelo& m = Base();
    ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
    // The test adds rows, so it works on a copy; in the shared database they would upset the tests
    // that expect it new.
    fb::Database live(Params(CopiaModelo()));
    live.Open();
    // Key procedures start at 1; the default of RELATORIO and CONTROLE apply.
    fb::Query p(live);
    // Selecting from the procedure advances the generator, which starts at 0 in a new database, so
    // the first key is 1.
    p.setSql(QStringLiteral("SELECT RT FROM PROC_GEN_VIST_PROC_CATEG"));
    p.Open();
    EXPECT_EQ(p.Fields(0).AsInteger(), 1);
    Executa(live, QStringLiteral("INSERT INTO AA_033ANEXOS_TIPOS (CODIGO, TITULO) VALUES (1, 'T')"));
    Executa(live, QStringLiteral("INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (1, 2, 3)"));
    fb::Query q(live);
    // The join has no condition, but each table holds a single row, so the result is one row with
    // both defaults.
    q.setSql(QStringLiteral("SELECT A.RELATORIO, B.CONTROLE FROM AA_033ANEXOS_TIPOS A, AA102_OSAPLCONTRIB B"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "S");
    EXPECT_EQ(q.Fields(1).AsInteger(), 1);
    q.Close();
    // Composite keys refuse a repeated key and accept another itinerary.
    Executa(live, QStringLiteral("INSERT INTO AA_011DISTA_UF VALUES ('PE', 'QZ', 1, 36)"));
    Executa(live, QStringLiteral("INSERT INTO AA_011DISTA_UF VALUES ('PE', 'QZ', 2, 40)"));
    try {
        // Repeats the key PE, QZ, 1 with another last value, 12 instead of 36. The insert before
        // it differed in the third column, which is part of the key, and so was accepted.
        Executa(live, QStringLiteral("INSERT INTO AA_011DISTA_UF VALUES ('PE', 'QZ', 1, 12)"));
        ADD_FAILURE() << "repeated key accepted";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.gdsCode(), fb::gds::unique_key_violation) << e.message().toStdString();
        // Executa didn't reach its commit, so the failed transaction is ended here before the
        // inserts that follow.
        live.DefaultTransaction().Rollback();
    }
    // Municipality names sort accented letters with their base letters
    // (WIN_PTBR); the ISO8859_1 column keeps accented text.
    for (const char* nome : {"Zabelê", "Água Preta", "Abreu e Lima"})
        Executa(live, QStringLiteral("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME) VALUES (GEN_ID(GEN_AA_010CAD_MUNIC, 1), '%1')")
                          .arg(QString::fromUtf8(nome)));
    q.setSql(QStringLiteral("SELECT NOME FROM AA_010CAD_MUNIC ORDER BY NOME"));
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next()) nomes << q.Fields(0).AsString();
    // Ordered by character code, the accented A (C1 in WIN1252) would come after Z (5A) and this
    // name would be last. With the collation it counts as A, and b before g puts Abreu e Lima
    // first.
    EXPECT_EQ(nomes, (QStringList{"Abreu e Lima", QString::fromUtf8("Água Preta"), QString::fromUtf8("Zabelê")}));
    q.Close();
    Executa(live, QStringLiteral("INSERT INTO AA_013ITINERARIOS (CODIGO, DESCRICAO) VALUES (1, '%1')")
                      .arg(QString::fromUtf8("São João")));
    q.setSql(QStringLiteral("SELECT DESCRICAO FROM AA_013ITINERARIOS"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QString::fromUtf8("São João"));
}

TEST_F(AplSchemaTest, ReopeningAnExistingDatabaseCreatesNothing) {
    const QString arquivo = CopiaModelo();
    Retrato antes;
    {
        // The block limits the life of this connection, so it is gone before the builder opens the
        // same file.
        fb::Database d(Params(arquivo));
        d.Open();
        antes = Fotografa(d);
        // One row to recognise the file by: the snapshot doesn't look at rows, so the count below
        // is what shows that the table wasn't made anew.
        Executa(d, QStringLiteral("INSERT INTO PARAMETROS VALUES (1, 'VERSAO_APL', '1.0.1')"));
    }
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    EXPECT_TRUE(db.Connected());
    EXPECT_TRUE(db.DefaultTransaction().InTransaction());
    EXPECT_EQ(b.TabEncontradas.size(), 331);
    EXPECT_EQ(Fotografa(db), antes);
    EXPECT_EQ(Conta(db, QStringLiteral("PARAMETROS")), 1);

    // Opening again on the open connection closes it and does the same.
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_EQ(Fotografa(db), antes);
}

TEST_F(AplSchemaTest, AFileFoundWithForcedWritesOffIsOpenedWritingThroughToTheDisk) {
    // As a build on a server cut short leaves it.
    const QString arquivo = CopiaModelo();
    schema::SetForcedWrites(Params(arquivo), false);
    // Each call opens a new connection and reads the setting from the file, so the answer doesn't
    // depend on the state of the builder's connection.
    auto modo = [&arquivo] {
        fb::Database d(Params(arquivo));
        d.Open();
        return fb::ForcedWrites(d);
    };
    ASSERT_FALSE(modo());
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(db.DefaultTransaction().InTransaction());
    EXPECT_TRUE(fb::ForcedWrites(db));
    db.Close();
    // Read again after the builder has closed: the setting was stored in the file and didn't
    // merely apply to that connection.
    EXPECT_TRUE(modo());
}

// Indexes of a table as "NAME(FIELDS)", in name order.
QStringList Indices(fb::Database& db, const QString& tabela) {
    QStringList r;
    for (const fb::IndexInfo& i : fb::catalog::Indices(db, tabela)) r << i.name + '(' + i.fields.join(',') + ')';
    // Sorted so that the result can be compared with a literal list, whatever order the catalogue
    // gives. The order of the columns inside an index is kept, because it decides what the index
    // covers.
    r.sort();
    return r;
}

TEST_F(AplSchemaTest, ListingIndexesAreMadeOnceAndAnIndexOverTheSameColumnIsKept) {
    const QString arquivo = CopiaModelo();
    {
        fb::Database d(Params(arquivo));
        d.Open();
        EXPECT_EQ(Indices(d, QStringLiteral("OS_CONTRIB_OS")),
                  (QStringList{"IX_OS_CONTRIB_OS_INSC(INSCRICAO)", "IX_OS_CONTRIB_OS_OS(OS)"}));
        EXPECT_EQ(Indices(d, QStringLiteral("ZUF_ECF_VER_TIPO_EQUIP")),
                  QStringList{"IX_ZUF_ECF_VER_TIPO_EQ_MARCA(COD_MARCA)"});
        EXPECT_EQ(Indices(d, QStringLiteral("AA000_CADCONTRIB")).filter("INSCRICAO"),
                  QStringList{"IX_AA000_CADCONTRIB_INSC(INSCRICAO)"});
        // The registration kept as text is indexed by the number it holds,
        // the form the equipment listing joins on.
        EXPECT_TRUE(fb::catalog::IndexExists(d, QStringLiteral("IX_ZUF_CONTRIB_INSC_NUM")));
        // A database of before: one index missing, another column covered by
        // an index of the user's own that starts with it.
        Executa(d, QStringLiteral("DROP INDEX IX_OS_CONTRIB_OS_OS"));
        Executa(d, QStringLiteral("DROP INDEX IX_OS_CONTRIB_INSC2_INSC"));
        Executa(d, QStringLiteral("CREATE INDEX MEU_INDICE ON OS_CONTRIB_INSCRITO_2 (INSCRICAO, CODIGOIMP)"));
        // A pair index of the user's own covers the number and batch; one
        // on the number alone does not.
        Executa(d, QStringLiteral("DROP INDEX IX_OS_ORDEM_SERV1_NUM_IMP"));
        Executa(d, QStringLiteral("DROP INDEX IX_OS_ORDEM_SERV2_NUM_IMP"));
        Executa(d, QStringLiteral("CREATE INDEX MEU_PAR ON OS_ORDEM_DE_SERVICO_1 (NUMERO, CODIGOIMP, DATA)"));
    }
    b.AbreBancoDeDados();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(Indices(db, QStringLiteral("OS_CONTRIB_OS")),
              (QStringList{"IX_OS_CONTRIB_OS_INSC(INSCRICAO)", "IX_OS_CONTRIB_OS_OS(OS)"}));
    // The user's index starts with INSCRICAO, so it serves a search on that column and the dropped
    // IX_OS_CONTRIB_INSC2_INSC doesn't come back.
    EXPECT_EQ(Indices(db, QStringLiteral("OS_CONTRIB_INSCRITO_2")), QStringList{"MEU_INDICE(INSCRICAO,CODIGOIMP)"});
    EXPECT_EQ(Indices(db, QStringLiteral("OS_ORDEM_DE_SERVICO_1")),
              (QStringList{"IX_OS_ORDEM_SERV1_NUMERO(NUMERO)", "MEU_PAR(NUMERO,CODIGOIMP,DATA)"}));
    // Both tables lost their pair index. Here only the index on NUMERO was left, which lacks
    // CODIGOIMP, so the pair is made again; in the first table MEU_PAR begins with both columns
    // and takes its place.
    EXPECT_EQ(Indices(db, QStringLiteral("OS_ORDEM_DE_SERVICO_2")),
              (QStringList{"IX_OS_ORDEM_SERV2_NUMERO(NUMERO)", "IX_OS_ORDEM_SERV2_NUM_IMP(NUMERO,CODIGOIMP)"}));
    // The total over the whole database, so that an index added to any table by the second opening
    // would be noticed.
    const auto todos = fb::catalog::Indices(db).size();
    b.AbreBancoDeDados();
    EXPECT_EQ(fb::catalog::Indices(db).size(), todos);
}

// The columns the fiscal-action, NCM and opinion listings join and filter
// on: indexed on a new database, and made again on one that lacks them.
TEST_F(AplSchemaTest, ColumnsTheListingsReadByAreIndexedOnNewAndExistingDatabases) {
    // The index is written in the form that Indices returns, name and columns together, so one
    // comparison checks both.
    const struct {
        const char* tabela;
        const char* indice;
    } casos[] = {
        {"AA000_CADCONTRIB", "IX_AA000_CADCONTRIB_CNPJ(CNPJ)"},
        {"AA0360_ACOESFISCAIS", "IX_AA0360_ACOESFIS_CONTRIB(CODCONTRIB)"},
        {"AA0364_ACOESFIS_AI_NF", "IX_AA0364_AI_NF_ACAO(COD_ACAOFISCAL)"},
        {"OS_ORDEM_DE_SERVICO_2", "IX_OS_ORDEM_SERV2_NUMERO(NUMERO)"},
        {"OS_ORDEM_DE_SERVICO_1", "IX_OS_ORDEM_SERV1_NUM_IMP(NUMERO,CODIGOIMP)"},
        {"OS_ORDEM_DE_SERVICO_2", "IX_OS_ORDEM_SERV2_NUM_IMP(NUMERO,CODIGOIMP)"},
        {"AA0121NCM_CAPITULOS", "IX_AA0121NCM_CAPITULOS_NCM(COD_NCM)"},
        {"AA0122NCM_POSICOES", "IX_AA0122NCM_POSICOES_NCM(COD_NCM)"},
        {"AA0123NCM_SUBPOSICOES", "IX_AA0123NCM_SUBPOSICOES_NCM(COD_NCM)"},
        {"AA0123NCM_SUBPOSIC_5", "IX_AA0123NCM_SUBPOSIC_5_NCM(COD_NCM)"},
        {"AA0123NCM_SUBPOSIC_6", "IX_AA0123NCM_SUBPOSIC_6_NCM(COD_NCM)"},
        {"AA0124NCM_ITENS", "IX_AA0124NCM_ITENS_NCM(COD_NCM)"},
        {"AA0125NCM_SUBITENS", "IX_AA0125NCM_SUBITENS_NCM(COD_NCM)"},
        {"VIST_PROC_PARECERES", "IX_VIST_PROC_PARECERES_TALPO(NUMERO_TALPO)"},
        {"AX001_ITEMS_MOV", "IX_AX001_ITEMS_MOV_ID_FOLHA(ID,FOLHA)"},
    };
    const QString arquivo = CopiaModelo();
    {
        fb::Database d(Params(arquivo));
        d.Open();
        for (const auto& c : casos) {
            const QString indice = QString::fromLatin1(c.indice);
            EXPECT_TRUE(Indices(d, QString::fromLatin1(c.tabela)).contains(indice)) << c.indice;
            // Cuts the text at the bracket to get the bare name:
            // IX_AX001_ITEMS_MOV_ID_FOLHA(ID,FOLHA) becomes IX_AX001_ITEMS_MOV_ID_FOLHA.
            Executa(d, QStringLiteral("DROP INDEX ") + indice.left(indice.indexOf('(')));
        }
    }
    b.AbreBancoDeDados();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    for (const auto& c : casos)
        EXPECT_TRUE(Indices(db, QString::fromLatin1(c.tabela)).contains(QString::fromLatin1(c.indice))) << c.indice;
}

TEST_F(AplSchemaTest, TableDroppedAloneIsRecreatedDurablyAndTheRestKeepTheirRows) {
    // A table with key generator, one with its own key and none, one with a
    // composite key and a generator, and import tables without any key.
    const char* casos[] = {"AA_010CAD_MUNIC", "VIST_SERVIDOR", "AA0412_ECD_LAYCPOS", "PARAMETROS", "ZUF_AIDF",
                           "AUD_150_VENDAS_MES", "I01_AUTO_PARCETO"};
    const auto esperado = Esperado();
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        const QString tabela = QString::fromLatin1(caso);
        // Clears the copy of the previous round, which CopiaModelo would not overwrite. The
        // connection to it was closed at the end of that round.
        QFile::remove(tmp.file("APL.GDB"));
        const QString arquivo = CopiaModelo();
        Retrato antes;
        {
            fb::Database d(Params(arquivo));
            d.Open();
            // Rows in two tables that no case drops; they are counted after the opening to show
            // that completing one table leaves the others alone.
            Executa(d, QStringLiteral("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (7, 'CATEGORIA')"));
            Executa(d, QStringLiteral("INSERT INTO AA0110_CAD_SOCIOS VALUES (123, 'SOCIO', 'F', NULL)"));
            // Keys already handed out before the drop.
            if (esperado.value(tabela).gen)
                Executa(d, QStringLiteral("SET GENERATOR GEN_") + tabela + QStringLiteral(" TO 5"));
            // Taken before the drop, so equality after the opening means that the table is back
            // and that no generator, procedure or domain was lost or added.
            antes = Fotografa(d);
            Executa(d, QStringLiteral("DROP TABLE ") + tabela);
        }

        b.AbreBancoDeDados();
        EXPECT_FALSE(b.criaTabelas);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(Fotografa(db), antes);

        // Seen by another connection right away: nothing waits for a later
        // commit of the builder's transaction.
        fb::Database outra(Params(arquivo));
        outra.Open();
        QMap<QString, expectedschema::Table> so;
        so.insert(tabela, esperado.value(tabela));
        const expectedschema::Table viva = expectedschema::FromCatalogue(outra, tabela);
        EXPECT_EQ(viva.columns, esperado.value(tabela).columns);
        EXPECT_EQ(viva.pk, esperado.value(tabela).pk);
        EXPECT_EQ(Conta(outra, QStringLiteral("VIST_PROC_CATEG")), 1);
        EXPECT_EQ(Conta(outra, QStringLiteral("AA0110_CAD_SOCIOS")), 1);
        if (esperado.value(tabela).gen)
            EXPECT_EQ(fb::catalog::GeneratorValue(outra, QStringLiteral("GEN_") + tabela), 5);
        // Both connections are closed so that the next round can remove the file and copy it
        // again.
        outra.Close();
        db.Close();
    }
}

TEST_F(AplSchemaTest, DatabaseLackingADomainGainsItBeforeTheTablesThatUseIt) {
    const QString arquivo = CopiaModelo();
    QStringList usam;
    {
        fb::Database d(Params(arquivo));
        d.Open();
        for (const QString& t : fb::catalog::TableNames(d))
            for (const auto& c : fb::catalog::Columns(d, t))
                if (c.domain == QLatin1String("CAMPOVALOR2") && !usam.contains(t)) usam << t;
        ASSERT_FALSE(usam.isEmpty());
        // The engine refuses to drop a domain that a column still uses, so the tables go first.
        // The builder has to work the other way round, domain before tables.
        for (const QString& t : usam) Executa(d, QStringLiteral("DROP TABLE ") + t);
        Executa(d, QStringLiteral("DROP DOMAIN CAMPOVALOR2"));
        ASSERT_FALSE(fb::catalog::DomainExists(d, QStringLiteral("CAMPOVALOR2")));
    }
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(fb::catalog::DomainExists(db, QStringLiteral("CAMPOVALOR2")));
    for (const QString& t : usam) EXPECT_TRUE(fb::catalog::TableExists(db, t)) << t.toStdString();
    // Existence alone wouldn't show that the columns got the right type again, so the whole
    // structure is compared with the fixtures.
    const QStringList diffs = expectedschema::Compare(db, Esperado());
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join('\n').toStdString();
}

TEST_F(AplSchemaTest, FileNameInAnotherLetterCaseIsOpenedNotCreatedAgain) {
    const QString arquivo = CopiaModelo(QStringLiteral("apl.gdb"));
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The builder was given APL.GDB but connects under the name found on disk. On a file system
    // that tells letter case apart, the requested spelling would not find the file.
    EXPECT_EQ(db.params().databaseName, Nativo(arquivo));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"apl.gdb"});
}

TEST_F(AplSchemaTest, WhatIsNotADatabaseIsReportedAndNothingIsCreated) {
    struct Caso {
        const char* nome;
        bool pasta;
        QByteArray conteudo;
    };
    // Three things that occupy the path without being a database: a folder, a file of plain text
    // and a file of zero length. The empty one matters because it could be taken for a file still
    // to be created.
    const Caso casos[] = {{"PASTA.GDB", true, {}},
                          {"TEXTO.GDB", false, QByteArray("isto não é um banco de dados\n").repeated(200)},
                          {"VAZIO.GDB", false, QByteArray()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = tmp.file(QString::fromLatin1(c.nome));
        if (c.pasta) {
            ASSERT_TRUE(QDir().mkpath(caminho));
        } else {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        // Listed after the case has been set up, so any difference later comes from the opening,
        // including a file left beside the original.
        const QStringList entradas = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        b.AtribuiNomeBancoDeDados(QString::fromLatin1(c.nome));
        try {
            b.AbreBancoDeDados();
            ADD_FAILURE() << "no error";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.message().contains(Nativo(caminho))) << e.message().toStdString();
        }
        EXPECT_FALSE(b.criaTabelas);
        EXPECT_FALSE(db.Connected());
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entradas);
        if (c.pasta) {
            EXPECT_TRUE(QDir(caminho).isEmpty());
        } else {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Compared byte for byte: a refused file must keep its content, and the empty one must
            // stay empty.
            EXPECT_EQ(f.readAll(), c.conteudo);
        }
    }
}

TEST_F(AplSchemaTest, TableThatCannotBeAddedIsReportedAsItIsNotAsANewDatabase) {
    const QString arquivo = CopiaModelo();
    {
        fb::Database d(Params(arquivo));
        d.Open();
        Executa(d, QStringLiteral("DROP TABLE VIST_SERVIDOR"));
        // A view holds the name: the table cannot be created.
        Executa(d, QStringLiteral("CREATE VIEW VIST_SERVIDOR (CADASTRO) AS SELECT CODIGO FROM VIST_PROC_CATEG"));
    }
    try {
        b.AbreBancoDeDados();
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VIST_SERVIDOR"))) << e.message().toStdString();
    }
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The failure came while completing an existing database, so its file is still there and no
    // second one was made.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"APL.GDB"});
}

TEST_F(AplSchemaTest, ServerThatCannotBeReachedIsReportedAndNothingIsCreated) {
    // Nothing listens on this port: a stopped server.
    b.AtribuiHost(QStringLiteral("127.0.0.1/1"));
    try {
        b.AbreBancoDeDados();
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        // The message has to name the database that was asked for, not only the failed connection.
        EXPECT_TRUE(e.message().contains(tmp.file("APL.GDB"))) << e.message().toStdString();
    }
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tmp.file("APL.GDB")));
}

TEST_F(AplSchemaTest, OnAServerOnlyAMissingFileIsCreated) {
    const QString servidor = testsupport::serverAddress();
    if (servidor.isEmpty()) {
        // Where CI is set, a missing server is a failure, so this test can't drop out of the
        // automatic runs unnoticed; elsewhere it is just skipped.
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "CI needs the private Firebird server";
        GTEST_SKIP() << "no Firebird server configured (BREVANTON_TEST_FB_SERVER)";
    }
    // The server runs under its own account: let it into the folder.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    b.AtribuiHost(servidor);

    // A wrong password is the server's refusal, not a missing file.
    b.AtribuiUsuarioSenha(QStringLiteral("senha-errada"));
    // Tried while the file is still missing, so a builder that took any failed connection for a
    // missing file would create one here.
    EXPECT_THROW(b.AbreBancoDeDados(), fb::Error);
    EXPECT_FALSE(QFileInfo::exists(tmp.file("APL.GDB")));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // With the right password the server says the file is missing: created.
    b.AtribuiUsuarioSenha(testsupport::serverPassword());
    b.AbreBancoDeDados();
    EXPECT_TRUE(b.criaTabelas);
    // One message in total: the refused attempt gave none and the creation gave one. It stays at
    // one after the second opening below.
    EXPECT_EQ(dialogs.messages().size(), 1);
    // Confirms that the work went through the server over the network and not by opening the file
    // directly.
    EXPECT_EQ(db.NetworkProtocol(), "TCPv4");
    EXPECT_EQ(fb::catalog::TableNames(db).size(), 331);

    // A second open of the same file creates nothing.
    b.AbreBancoDeDados();
    EXPECT_FALSE(b.criaTabelas);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

// Uses no fixture, because SetUp would supply both objects. The database is checked before the
// transaction: with neither set the error names db, and once db is given it names tr.
TEST(AplSchemaConnection, MissingConnectionObjectsAreRefused) {
    TIbTabFiscalApl b;
    try {
        b.AbreBancoDeDados();
        ADD_FAILURE();
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto db está nulo"));
    }
    fb::Database db;
    b.AtribuiDb(&db);
    try {
        b.AbreBancoDeDados();
        ADD_FAILURE();
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Objeto tr está nulo"));
    }
}

}  // namespace
