#include "ExpectedSchema.h"
#include "FalhaInjetada.h"
#include "TestSupport.h"
#include "db/schema/Adaptacao.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/ForcedWrites.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "common/Rotinasfirebird.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using schema::C;
using schema::NN;
using schema::TableDef;

fb::ConnectParams Params(const QString& file) {
    fb::ConnectParams p;
    p.databaseName = file;
    p.password = QStringLiteral("masterkey");
    return p;
}

class SchemaBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<fb::Database>(Params(tmp.file("s.fdb")));
        db->Create();
        db->DefaultTransaction().StartTransaction();
    }
    // A connection of its own: sees only what was committed.
    std::unique_ptr<fb::Database> Outra() {
        auto d = std::make_unique<fb::Database>(Params(tmp.file("s.fdb")));
        d->Open();
        return d;
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

const TableDef kMunic{"T_MUNIC",
                      {NN("CODIGO", "INTEGER"), C("NOME", "VARCHAR(200) COLLATE WIN_PTBR"), C("UF", "VARCHAR(2)")},
                      {"CODIGO"},
                      true};
const TableDef kDist{"T_DIST",
                     {NN("ORIGEM", "VARCHAR(2)"), NN("DESTINO", "VARCHAR(2)"), NN("HORAS", "INTEGER")},
                     {"ORIGEM", "DESTINO"},
                     false};
const TableDef kLivre{"T_LIVRE", {C("TEXTO", "VARCHAR(20)"), C("FLAG", "CHAR(1) DEFAULT 'S'")}, {}, false};

TEST(SchemaText, ColumnLinesPutNotNullWhereTheEngineExpectsIt) {
    struct Caso {
        schema::ColumnDef c;
        const char* texto;
    };
    const Caso casos[] = {
        {NN("CODIGO", "INTEGER"), "CODIGO INTEGER NOT NULL"},
        {C("CONTROLE", "INTEGER"), "CONTROLE INTEGER"},
        {NN("NOME", "VARCHAR(200) COLLATE WIN_PTBR"), "NOME VARCHAR(200) NOT NULL COLLATE WIN_PTBR"},
        {NN("D", "VARCHAR(1000) CHARACTER SET ISO8859_1 COLLATE PT_BR"),
         "D VARCHAR(1000) CHARACTER SET ISO8859_1 NOT NULL COLLATE PT_BR"},
        {NN("R", "CHAR(1) DEFAULT 'S'"), "R CHAR(1) DEFAULT 'S' NOT NULL"},
        {NN("V", "CAMPOVALOR"), "V CAMPOVALOR NOT NULL"},
        {C("CONTROLE", "INTEGER default 1"), "CONTROLE INTEGER default 1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(schema::ColumnText(c.c), QString::fromLatin1(c.texto));

    EXPECT_EQ(schema::CreateTableLines(kDist),
              (QStringList{"CREATE TABLE T_DIST", "(", "ORIGEM VARCHAR(2) NOT NULL,", "DESTINO VARCHAR(2) NOT NULL,",
                           "HORAS INTEGER NOT NULL", ");"}));
    EXPECT_EQ(schema::PrimaryKeyText(kDist), "ALTER TABLE T_DIST ADD PRIMARY KEY ( ORIGEM, DESTINO )");
    EXPECT_EQ(schema::PrimaryKeyText(kMunic), "ALTER TABLE T_MUNIC ADD PRIMARY KEY ( CODIGO )");
    EXPECT_TRUE(schema::PrimaryKeyText(kLivre).isEmpty());
}

TEST_F(SchemaBuilderTest, EachTableIsCommittedWithItsKeyAndGenerator) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    for (const TableDef* t : {&kMunic, &kDist, &kLivre}) b.CreateTable(*t);
    EXPECT_TRUE(db->DefaultTransaction().InTransaction());

    // Another connection sees every table, key and generator although the
    // builder's transaction was not committed by the caller.
    auto outra = Outra();
    QMap<QString, expectedschema::Table> esperado;
    esperado.insert("T_MUNIC", {"T_MUNIC", "CODIGO", true,
                                {"CODIGO INTEGER NOTNULL", "NOME VARCHAR(200) NULL COLLATE=WIN_PTBR", "UF VARCHAR(2) NULL"}});
    esperado.insert("T_DIST", {"T_DIST", "ORIGEM,DESTINO", false,
                               {"ORIGEM VARCHAR(2) NOTNULL", "DESTINO VARCHAR(2) NOTNULL", "HORAS INTEGER NOTNULL"}});
    esperado.insert("T_LIVRE", {"T_LIVRE", "-", false, {"TEXTO VARCHAR(20) NULL", "FLAG CHAR(1) NULL DEFAULT='S'"}});
    const QStringList diffs = expectedschema::Compare(*outra, esperado);
    EXPECT_TRUE(diffs.isEmpty()) << diffs.join('\n').toStdString();

    // The key procedure hands out 1, 2, ...
    fb::StoredProc sp(*outra);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 1);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 2);
}

TEST_F(SchemaBuilderTest, TableDroppedAloneIsCreatedAgainKeepingItsGenerator) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    b.CreateTable(kMunic);
    fb::StoredProc sp(*db);
    for (int i = 0; i < 3; ++i) Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC");
    db->ExecuteImmediate("DROP TABLE T_MUNIC");
    b.Commit();
    ASSERT_TRUE(fb::catalog::GeneratorExists(*db, "GEN_T_MUNIC"));

    b.CreateTable(kMunic);
    EXPECT_TRUE(fb::catalog::TableExists(*db, "T_MUNIC"));
    EXPECT_EQ(fb::catalog::PrimaryKey(*db, "T_MUNIC"), QStringList{"CODIGO"});
    // Keys already handed out are not handed out again.
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 4);
}

TEST_F(SchemaBuilderTest, ATableCreatedAsOneUnitIsWholeOrNotThere) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    // The key names a column the table lacks: the CREATE TABLE before it
    // succeeds and must go with the failed key.
    const TableDef quebrada{"T_MUNIC", {NN("CODIGO", "INTEGER"), C("NOME", "VARCHAR(20)")}, {"CODIGO_X"}, true};
    EXPECT_THROW(b.CreateTable(quebrada), fb::Error);
    EXPECT_TRUE(db->DefaultTransaction().InTransaction());
    {
        auto outra = Outra();
        EXPECT_FALSE(fb::catalog::TableExists(*outra, "T_MUNIC"));
        EXPECT_FALSE(fb::catalog::GeneratorExists(*outra, "GEN_T_MUNIC"));
        EXPECT_FALSE(fb::catalog::ProcedureExists(*outra, "PROC_GEN_T_MUNIC"));
    }

    // The next attempt creates it whole, committed, its generator at 0.
    EXPECT_EQ(b.CreateMissingTables({"T_MUNIC", "T_DIST"},
                                    [](const QString& n) -> const TableDef* {
                                        return n == "T_MUNIC" ? &kMunic : &kDist;
                                    }),
              (QStringList{"T_MUNIC", "T_DIST"}));
    auto outra = Outra();
    EXPECT_EQ(fb::catalog::PrimaryKey(*outra, "T_MUNIC"), QStringList{"CODIGO"});
    EXPECT_EQ(fb::catalog::PrimaryKey(*outra, "T_DIST"), (QStringList{"ORIGEM", "DESTINO"}));
    EXPECT_FALSE(fb::catalog::GeneratorExists(*outra, "GEN_T_DIST"));
    fb::StoredProc sp(*outra);
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 1);
}

TEST_F(SchemaBuilderTest, AUnitKeepsTheGeneratorOfATableDroppedAlone) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    b.CreateTable(kMunic);
    fb::StoredProc sp(*db);
    for (int i = 0; i < 3; ++i) Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC");
    db->ExecuteImmediate("DROP TABLE T_MUNIC");
    b.Commit();

    b.CreateTable(kMunic);
    EXPECT_EQ(fb::catalog::PrimaryKey(*db, "T_MUNIC"), QStringList{"CODIGO"});
    EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 4);
}

// A program killed before each statement of a table's creation (the
// table, its key, the generator, its setting, the key procedure): nothing of
// the table stays, and the next check creates it whole.
TEST_F(SchemaBuilderTest, ATableKilledBeforeAnyOfItsStatementsIsNotThereAndIsCreatedWholeNextTime) {
    const fb::ConnectParams p = Params(tmp.file("s.fdb"));
    db->DefaultTransaction().Commit();
    db->Close();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        falhainjetada::FalhaNoComandoDdl(p, k);
        {
            fb::Database d(p);
            d.Open();
            schema::SchemaBuilder b(d, d.DefaultTransaction());
            EXPECT_THROW(b.CreateTable(kMunic), fb::Error);
            EXPECT_TRUE(d.DefaultTransaction().InTransaction());
        }
        falhainjetada::RetiraFalhas(p);
        {
            auto outra = Outra();
            EXPECT_FALSE(fb::catalog::TableExists(*outra, "T_MUNIC"));
            EXPECT_FALSE(fb::catalog::GeneratorExists(*outra, "GEN_T_MUNIC"));
            EXPECT_FALSE(fb::catalog::ProcedureExists(*outra, "PROC_GEN_T_MUNIC"));
        }
        fb::Database d(p);
        d.Open();
        schema::SchemaBuilder b(d, d.DefaultTransaction());
        QStringList completadas;
        EXPECT_EQ(b.CreateMissingTables({"T_MUNIC"}, [](const QString&) { return &kMunic; }, &completadas),
                  QStringList{"T_MUNIC"});
        EXPECT_TRUE(completadas.isEmpty()) << completadas.join('|').toStdString();
        EXPECT_EQ(fb::catalog::PrimaryKey(d, "T_MUNIC"), QStringList{"CODIGO"});
        fb::StoredProc sp(d);
        EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, "T_MUNIC"), 1);
        d.ExecuteImmediate("DROP TABLE T_MUNIC");
        d.ExecuteImmediate("DROP PROCEDURE PROC_GEN_T_MUNIC");
        d.ExecuteImmediate("DROP GENERATOR GEN_T_MUNIC");
        d.DefaultTransaction().Commit();
    }
    db->Open();
}

// Tables an older program left half made, each cut after one of its
// statements, with or without rows: the check completes what each lacks,
// says what it made, and the keys handed out afterwards follow the rows.
TEST_F(SchemaBuilderTest, ATableLeftHalfMadeIsCompletedWithItsKeyGeneratorAndProcedure) {
    const TableDef kDepend{"T_DEPEND", {NN("CODIGO", "INTEGER"), C("TITULO", "VARCHAR(20)")}, {"CODIGO"}, true, false, 3};
    struct Caso {
        const char* nome;
        const TableDef* def;
        QStringList feito;   // statements the older program committed
        QStringList linhas;  // rows it stored
        const char* dito;    // the line the check gives
        qint64 proximo;      // the next key handed out
    };
    const QString criaMunic = schema::CreateTableLines(kMunic).join('\n');
    const QString criaDepend = schema::CreateTableLines(kDepend).join('\n');
    // A key of text: its highest value is no key the generator could pass.
    const TableDef kTexto{"T_TEXTO", {NN("CODIGO", "VARCHAR(10)"), C("TITULO", "VARCHAR(20)")}, {"CODIGO"}, true, false, 0};
    const QString criaTexto = schema::CreateTableLines(kTexto).join('\n');
    const Caso casos[] = {
        {"the table alone", &kMunic, {criaMunic}, {},
         "tabela T_MUNIC completada: chave primária ( CODIGO ), generator GEN_T_MUNIC (em 0), procedure PROC_GEN_T_MUNIC",
         1},
        {"the table with rows, no key", &kMunic, {criaMunic},
         {"INSERT INTO T_MUNIC (CODIGO) VALUES (5)", "INSERT INTO T_MUNIC (CODIGO) VALUES (9)"},
         "tabela T_MUNIC completada: chave primária ( CODIGO ), generator GEN_T_MUNIC (em 9), procedure PROC_GEN_T_MUNIC",
         10},
        {"table and key", &kMunic, {criaMunic, schema::PrimaryKeyText(kMunic)}, {},
         "tabela T_MUNIC completada: generator GEN_T_MUNIC (em 0), procedure PROC_GEN_T_MUNIC", 1},
        {"table, key and generator", &kMunic,
         {criaMunic, schema::PrimaryKeyText(kMunic), "CREATE GENERATOR GEN_T_MUNIC", "SET GENERATOR GEN_T_MUNIC TO 0"},
         {}, "tabela T_MUNIC completada: procedure PROC_GEN_T_MUNIC", 1},
        {"a generator that starts after 3", &kDepend, {criaDepend, schema::PrimaryKeyText(kDepend)}, {},
         "tabela T_DEPEND completada: generator GEN_T_DEPEND (em 3), procedure PROC_GEN_T_DEPEND", 4},
        // The key column is the one read for the highest key, whatever the
        // table's other columns are.
        {"rows past where the generator starts", &kDepend, {criaDepend},
         {"INSERT INTO T_DEPEND (CODIGO, TITULO) VALUES (5, 'A')", "INSERT INTO T_DEPEND (CODIGO, TITULO) VALUES (9, 'B')"},
         "tabela T_DEPEND completada: chave primária ( CODIGO ), generator GEN_T_DEPEND (em 9), procedure "
         "PROC_GEN_T_DEPEND",
         10},
        {"a key of text with rows", &kTexto, {criaTexto},
         {"INSERT INTO T_TEXTO (CODIGO, TITULO) VALUES ('12', 'A')", "INSERT INTO T_TEXTO (CODIGO, TITULO) VALUES ('30', 'B')"},
         "tabela T_TEXTO completada: chave primária ( CODIGO ), generator GEN_T_TEXTO (em 0), procedure PROC_GEN_T_TEXTO",
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : c.feito) db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();
        for (const QString& sql : c.linhas) db->ExecuteImmediate(sql);
        db->DefaultTransaction().Commit();

        schema::SchemaBuilder b(*db, db->DefaultTransaction());
        const QString nome = QString::fromLatin1(c.def->name);
        QStringList completadas;
        EXPECT_TRUE(b.CreateMissingTables({nome}, [&c](const QString&) { return c.def; }, &completadas).isEmpty());
        EXPECT_EQ(completadas, QStringList{QString::fromUtf8(c.dito)});
        {
            auto outra = Outra();
            EXPECT_EQ(fb::catalog::PrimaryKey(*outra, nome), QStringList{"CODIGO"});
            fb::StoredProc sp(*outra);
            EXPECT_EQ(Rotinasfirebird::ProximoCodigo(sp, nome), c.proximo);
        }
        // Whole now: nothing more to do.
        EXPECT_TRUE(b.CompleteTables({c.def}).isEmpty());
        db->ExecuteImmediate("DROP TABLE " + nome);
        db->ExecuteImmediate("DROP PROCEDURE PROC_GEN_" + nome);
        db->ExecuteImmediate("DROP GENERATOR GEN_" + nome);
        db->DefaultTransaction().Commit();
    }
}

// Rows stored with their own codes by a program killed before it set the
// generator: the check raises a generator behind its table's highest key to
// it and says so, once; one at or past it, an empty table and a key of text
// keep their generator as it was.
TEST_F(SchemaBuilderTest, AGeneratorBehindItsTablesHighestKeyIsRaisedToItAndOthersStay) {
    const TableDef kCnpj{"T_CNPJ", {NN("CODIGO", "BIGINT"), C("NOME", "VARCHAR(20)")}, {"CODIGO"}, true, true, 0};
    const TableDef kTexto{"T_TEXTO", {NN("CODIGO", "VARCHAR(10)"), C("TITULO", "VARCHAR(20)")}, {"CODIGO"}, true, false, 0};
    struct Caso {
        const char* nome;
        const TableDef* def;
        QStringList linhas;  // rows stored with their codes
        qint64 gerador;      // where the generator was left
        const char* dito;    // the line the check gives; nullptr: none
        qint64 depois;       // the generator after the check
    };
    const QStringList munic{"INSERT INTO T_MUNIC (CODIGO) VALUES (5)", "INSERT INTO T_MUNIC (CODIGO) VALUES (9)",
                            "INSERT INTO T_MUNIC (CODIGO) VALUES (2)"};
    const Caso casos[] = {
        {"left at 0", &kMunic, munic, 0,
         "tabela T_MUNIC: generator GEN_T_MUNIC estava em 0, atrás da maior chave (9), e foi elevado a 9", 9},
        {"left below the highest key", &kMunic, munic, 5,
         "tabela T_MUNIC: generator GEN_T_MUNIC estava em 5, atrás da maior chave (9), e foi elevado a 9", 9},
        {"at the highest key", &kMunic, munic, 9, nullptr, 9},
        {"past the highest key", &kMunic, munic, 40, nullptr, 40},
        {"an empty table", &kMunic, {}, 0, nullptr, 0},
        {"codes past 2^31", &kCnpj, {"INSERT INTO T_CNPJ (CODIGO) VALUES (12345678000195)"}, 0,
         "tabela T_CNPJ: generator GEN_T_CNPJ estava em 0, atrás da maior chave (12345678000195), e foi elevado a "
         "12345678000195",
         12345678000195LL},
        {"a key of text", &kTexto,
         {"INSERT INTO T_TEXTO (CODIGO) VALUES ('12')", "INSERT INTO T_TEXTO (CODIGO) VALUES ('30')"}, 0, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = QString::fromLatin1(c.def->name);
        schema::SchemaBuilder b(*db, db->DefaultTransaction());
        b.CreateTable(*c.def);
        for (const QString& sql : c.linhas) db->ExecuteImmediate(sql);
        db->ExecuteImmediate(QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(nome).arg(c.gerador));
        b.Commit();

        EXPECT_EQ(b.CompleteTables({c.def}), c.dito ? QStringList{QString::fromUtf8(c.dito)} : QStringList{});
        {
            auto outra = Outra();
            EXPECT_EQ(fb::catalog::GeneratorValue(*outra, "GEN_" + nome), c.depois);
            // The next key drawn is free: a new row takes it.
            fb::StoredProc sp(*outra);
            const qint64 proximo = Rotinasfirebird::ProximoCodigo(sp, nome);
            if (c.def != &kTexto) {
                EXPECT_EQ(proximo, c.depois + 1);
                outra->ExecuteImmediate(QStringLiteral("INSERT INTO %1 (CODIGO) VALUES (%2)").arg(nome).arg(proximo));
                outra->DefaultTransaction().Commit();
            }
        }
        // Raised once: the next check has nothing to say.
        EXPECT_TRUE(b.CompleteTables({c.def}).isEmpty());
        db->ExecuteImmediate("DROP TABLE " + nome);
        db->ExecuteImmediate("DROP PROCEDURE PROC_GEN_" + nome);
        db->ExecuteImmediate("DROP GENERATOR GEN_" + nome);
        db->DefaultTransaction().Commit();
    }
}

// A key the rows break cannot be added: the check raises naming the table
// and all it lacks, and makes nothing of it (no generator either).
TEST_F(SchemaBuilderTest, ATableWhoseRowsBreakItsKeyIsNamedAndLeftAsItWas) {
    db->ExecuteImmediate(schema::CreateTableLines(kMunic).join('\n'));
    db->DefaultTransaction().Commit();
    db->ExecuteImmediate("INSERT INTO T_MUNIC (CODIGO, NOME) VALUES (7, 'A')");
    db->ExecuteImmediate("INSERT INTO T_MUNIC (CODIGO, NOME) VALUES (7, 'B')");
    db->DefaultTransaction().Commit();
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    try {
        b.CompleteTables({&kMunic});
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().startsWith(
            "a tabela T_MUNIC está incompleta (sem a chave primária ( CODIGO ), sem o generator GEN_T_MUNIC, sem a "
            "procedure PROC_GEN_T_MUNIC) e não pôde ser completada: "))
            << e.message().toStdString();
    }
    EXPECT_TRUE(db->DefaultTransaction().InTransaction());
    auto outra = Outra();
    EXPECT_TRUE(fb::catalog::PrimaryKey(*outra, "T_MUNIC").isEmpty());
    EXPECT_FALSE(fb::catalog::GeneratorExists(*outra, "GEN_T_MUNIC"));
    EXPECT_FALSE(fb::catalog::ProcedureExists(*outra, "PROC_GEN_T_MUNIC"));
}

// A table another connection is writing is not waited for: its part is
// left, said in a line, and made by the check after that write ended.
TEST_F(SchemaBuilderTest, ATableInUseByAnotherConnectionIsLeftForALaterCheckWithoutWaiting) {
    db->ExecuteImmediate(schema::CreateTableLines(kMunic).join('\n'));
    db->DefaultTransaction().Commit();
    auto outra = Outra();
    fb::Transaction escrita(*outra);
    escrita.StartTransaction();
    outra->ExecuteImmediate("INSERT INTO T_MUNIC (CODIGO, NOME) VALUES (4, 'aberta')", &escrita);

    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    b.CompletionLockTimeout = 1;
    EXPECT_EQ(b.CompleteTables({&kMunic}),
              QStringList{"tabela T_MUNIC incompleta (sem a chave primária ( CODIGO ), sem o generator GEN_T_MUNIC, sem a "
                          "procedure PROC_GEN_T_MUNIC): em uso por outra conexão; será completada numa próxima abertura"});
    EXPECT_TRUE(db->DefaultTransaction().InTransaction());
    EXPECT_FALSE(fb::catalog::GeneratorExists(*db, "GEN_T_MUNIC"));

    escrita.Commit();
    outra->Close();
    EXPECT_EQ(b.CompleteTables({&kMunic}),
              QStringList{"tabela T_MUNIC completada: chave primária ( CODIGO ), generator GEN_T_MUNIC (em 4), procedure "
                          "PROC_GEN_T_MUNIC"});
}

// A table without its key in another layout than its definition's (without
// the key's columns, with them taking NULL, with other columns) is left as
// it is, to the adaptation that brings an older one forward with its key,
// generator and procedure: nothing of it is made here.
TEST_F(SchemaBuilderTest, ATableInAnotherLayoutWithoutItsKeyIsLeftAsItIs) {
    for (const char* criacao : {"CREATE TABLE T_MUNIC (NOME VARCHAR(200), UF VARCHAR(2))",
                                "CREATE TABLE T_MUNIC (CODIGO INTEGER, NOME VARCHAR(200), UF VARCHAR(2))",
                                "CREATE TABLE T_MUNIC (CODIGO INTEGER NOT NULL, NOME VARCHAR(5))"}) {
        SCOPED_TRACE(criacao);
        db->ExecuteImmediate(QString::fromLatin1(criacao));
        db->DefaultTransaction().Commit();
        schema::SchemaBuilder b(*db, db->DefaultTransaction());
        EXPECT_TRUE(b.CompleteTables({&kMunic}).isEmpty());
        auto outra = Outra();
        EXPECT_TRUE(fb::catalog::PrimaryKey(*outra, "T_MUNIC").isEmpty());
        EXPECT_FALSE(fb::catalog::GeneratorExists(*outra, "GEN_T_MUNIC"));
        EXPECT_FALSE(fb::catalog::ProcedureExists(*outra, "PROC_GEN_T_MUNIC"));
        db->ExecuteImmediate("DROP TABLE T_MUNIC");
        db->DefaultTransaction().Commit();
    }
}

TEST_F(SchemaBuilderTest, MissingTablesAreCreatedInListOrderAndOthersKeepTheirRows) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    b.CreateTable(kDist);
    db->ExecuteImmediate("INSERT INTO T_DIST VALUES ('PE', 'QZ', 36)");
    b.Commit();

    const std::vector<TableDef> defs = {kMunic, kDist, kLivre};
    auto lookup = [&defs](const QString& n) { return schema::FindTable({&defs}, n); };
    const QStringList criadas = b.CreateMissingTables({"T_LIVRE", "T_DIST", "t_munic"}, lookup);
    EXPECT_EQ(criadas, (QStringList{"T_LIVRE", "T_MUNIC"}));
    fb::Query q(*db);
    q.setSql("SELECT HORAS FROM T_DIST");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 36);
    q.Close();

    // Nothing more to do the second time.
    EXPECT_TRUE(b.CreateMissingTables({"T_LIVRE", "T_DIST", "T_MUNIC"}, lookup).isEmpty());
}

TEST_F(SchemaBuilderTest, NameWithoutDefinitionFailsBeforeAnythingIsCreated) {
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    const std::vector<TableDef> defs = {kMunic};
    try {
        b.CreateMissingTables({"T_MUNIC", "T_SEM_DEFINICAO"}, [&defs](const QString& n) { return schema::FindTable({&defs}, n); });
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.message().contains("T_SEM_DEFINICAO")) << e.message().toStdString();
    }
    EXPECT_TRUE(fb::catalog::TableNames(*db).isEmpty());
}

TEST_F(SchemaBuilderTest, OnlyMissingDomainsAreCreatedAndCommitted) {
    const std::vector<schema::DomainDef> domains = {{"DVALOR", "CREATE DOMAIN DVALOR AS NUMERIC( 16, 2 );"},
                                                    {"DTAXA", "CREATE DOMAIN DTAXA AS NUMERIC(8,4)"}};
    db->ExecuteImmediate("CREATE DOMAIN DTAXA AS NUMERIC(8,4)");
    db->DefaultTransaction().Commit();
    schema::SchemaBuilder b(*db, db->DefaultTransaction());
    EXPECT_EQ(b.CreateDomains(domains), QStringList{"DVALOR"});
    auto outra = Outra();
    EXPECT_EQ(fb::catalog::DomainNames(*outra), (QStringList{"DTAXA", "DVALOR"}));
    // Asked to create all, an existing domain is refused by the server.
    EXPECT_THROW(b.CreateDomains(domains, false), fb::Error);
}

TEST_F(SchemaBuilderTest, ForcedWritesCanBeSwitchedOffAndOnAgain) {
    // Connections opened afterwards work in the mode set, and the header
    // they are given says so too.
    auto modo = [this]() {
        auto outra = Outra();
        fb::Query q(*outra);
        const int monitorado = testsupport::Cabecalho(*outra).gravacaoForcada ? 1 : 0;
        EXPECT_EQ(fb::ForcedWrites(*outra), monitorado == 1);
        return monitorado;
    };
    EXPECT_EQ(modo(), 1);
    schema::SetForcedWrites(db->params(), false);
    EXPECT_EQ(modo(), 0);
    schema::SetForcedWrites(db->params(), true);
    EXPECT_EQ(modo(), 1);

    fb::Database fechada(db->params());
    EXPECT_THROW(fb::ForcedWrites(fechada), fb::Error);
}

TEST(ExpectedSchemaFiles, MalformedLinesAreRejected) {
    testsupport::TempFolder tmp;
    QFile f(tmp.file("x.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CODIGO INTEGER NOTNULL\n");
    f.close();
    EXPECT_THROW(expectedschema::Read({tmp.file("x.txt")}), std::runtime_error);
}

// ---- the units of the adaptations of both databases ------------------------------

TEST_F(SchemaBuilderTest, AnAdaptationUnitFailingAfterItsFirstStatementLeavesNothingOfIt) {
    schema::SchemaBuilder(*db, db->DefaultTransaction()).CreateTable(kLivre);
    db->ExecuteImmediate(QStringLiteral("INSERT INTO T_LIVRE (TEXTO) VALUES ('linha')"));
    db->DefaultTransaction().Commit();
    fb::Transaction tr(*db);
    fb::Query cmd(*db, &tr);
    fb::Query qr(*db, &tr);
    adaptacao::Alvo alvo{*db, tr, cmd, qr};
    auto colunas = [](fb::Database& d) {
        QStringList l;
        for (const fb::ColumnInfo& c : fb::catalog::Columns(d, QStringLiteral("T_LIVRE"))) l << c.name;
        return l;
    };

    // The add and its move went through; the third statement fails.
    EXPECT_THROW(adaptacao::ExecutaUnidade(alvo, {QStringLiteral("ALTER TABLE T_LIVRE ADD NOVA INTEGER"),
                                                  QStringLiteral("ALTER TABLE T_LIVRE ALTER NOVA POSITION 1"),
                                                  QStringLiteral("UPDATE T_LIVRE SET COLUNA_QUE_NAO_EXISTE = 1")}),
                 fb::Error);
    const QStringList antes{QStringLiteral("TEXTO"), QStringLiteral("FLAG")};
    EXPECT_EQ(colunas(*db), antes);
    EXPECT_EQ(colunas(*Outra()), antes);

    // The connection goes on: the same unit without the fault is done whole.
    adaptacao::ExecutaUnidade(alvo, {QStringLiteral("ALTER TABLE T_LIVRE ADD NOVA INTEGER"),
                                     QStringLiteral("ALTER TABLE T_LIVRE ALTER NOVA POSITION 1")});
    EXPECT_EQ(colunas(*Outra()), (QStringList{QStringLiteral("NOVA"), QStringLiteral("TEXTO"), QStringLiteral("FLAG")}));
}

}  // namespace
