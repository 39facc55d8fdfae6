#include "FbFixture.h"
#include "fb/Catalog.h"
#include "fb/Script.h"

namespace cat = fb::catalog;

class Catalogue : public FbBackendTest {};
FB_BACKENDS(Catalogue);

TEST_P(Catalogue, DescribesTablesColumnsAndObjectsWithoutSystemOnes) {
    freshDb();
    fb::Script::Execute(*db, R"SQL(
CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2) DEFAULT 0;
CREATE TABLE AA_TESTE (CODIGO INTEGER NOT NULL, NOME VARCHAR(60) COLLATE WIN_PTBR, VALOR CAMPOVALOR,
  OBS BLOB SUB_TYPE TEXT, DT DATE DEFAULT CURRENT_DATE, CONSTRAINT PK_AA_TESTE PRIMARY KEY (CODIGO));
CREATE INDEX IX_AA_TESTE_NOME ON AA_TESTE (NOME);
CREATE DESCENDING INDEX IX_AA_TESTE_DT ON AA_TESTE (DT, CODIGO);
CREATE VIEW VW_TESTE AS SELECT CODIGO FROM AA_TESTE;
CREATE GENERATOR GEN_AA_TESTE;
SET GENERATOR GEN_AA_TESTE TO 41;
SET TERM ^ ;
CREATE PROCEDURE PROC_GEN_AA_TESTE RETURNS (ID INTEGER) AS BEGIN ID = GEN_ID(GEN_AA_TESTE, 1); END^
CREATE TRIGGER TR_AA_TESTE FOR AA_TESTE BEFORE INSERT AS BEGIN END^
SET TERM ; ^
)SQL");
    EXPECT_EQ(cat::TableNames(*db), QStringList{"AA_TESTE"});
    // With the system tables: those of the engine, sorted with the user's,
    // and still no view.
    const QStringList todas = cat::TableNames(*db, true);
    EXPECT_TRUE(todas.contains("RDB$RELATIONS"));
    EXPECT_TRUE(todas.contains("AA_TESTE"));
    EXPECT_FALSE(todas.contains("VW_TESTE"));
    EXPECT_EQ(todas.first(), "AA_TESTE");
    QStringList ordenada = todas;
    ordenada.sort();
    EXPECT_EQ(todas, ordenada);
    EXPECT_EQ(cat::ViewNames(*db), QStringList{"VW_TESTE"});
    EXPECT_EQ(cat::DomainNames(*db), QStringList{"CAMPOVALOR"});
    EXPECT_EQ(cat::GeneratorNames(*db), QStringList{"GEN_AA_TESTE"});
    EXPECT_EQ(cat::ProcedureNames(*db), QStringList{"PROC_GEN_AA_TESTE"});
    EXPECT_EQ(cat::TriggerNames(*db, "aa_teste"), QStringList{"TR_AA_TESTE"});
    EXPECT_EQ(cat::PrimaryKey(*db, "AA_TESTE"), QStringList{"CODIGO"});
    EXPECT_EQ(cat::GeneratorValue(*db, "GEN_AA_TESTE"), 41);

    auto cols = cat::Columns(*db, "AA_TESTE");
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[0].name, "CODIGO");
    EXPECT_FALSE(cols[0].nullable);
    EXPECT_EQ(cols[1].sqlType(), "VARCHAR(60)");
    EXPECT_EQ(cols[1].collation, "WIN_PTBR");
    EXPECT_EQ(cols[2].sqlType(), "NUMERIC(16,2)");
    EXPECT_EQ(cols[2].domain, "CAMPOVALOR");
    EXPECT_EQ(cols[3].sqlType(), "BLOB SUB_TYPE 1");
    EXPECT_TRUE(cols[4].defaultSource.contains("CURRENT_DATE"));

    // Each index once, in name order, with its fields in position order and
    // its flags: the key's index is primary (under its constraint's name).
    struct Esperado {
        const char* name;
        QStringList fields;
        bool unique, primary, descending;
    };
    const Esperado esperados[] = {
        {"IX_AA_TESTE_DT", {"DT", "CODIGO"}, false, false, true},
        {"IX_AA_TESTE_NOME", {"NOME"}, false, false, false},
        {"PK_AA_TESTE", {"CODIGO"}, true, true, false},
    };
    const auto indices = cat::Indices(*db, "AA_TESTE");
    ASSERT_EQ(indices.size(), std::size(esperados));
    for (size_t i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(indices[i].name, esperados[i].name);
        EXPECT_EQ(indices[i].fields, esperados[i].fields) << esperados[i].name;
        EXPECT_EQ(indices[i].unique, esperados[i].unique) << esperados[i].name;
        EXPECT_EQ(indices[i].primary, esperados[i].primary) << esperados[i].name;
        EXPECT_EQ(indices[i].descending, esperados[i].descending) << esperados[i].name;
    }

    struct {
        bool got;
        bool want;
        const char* what;
    } checks[] = {
        {cat::TableExists(*db, "aa_teste"), true, "table"},
        {cat::TableExists(*db, "VW_TESTE"), false, "a view is not a table"},
        {cat::ViewExists(*db, "VW_TESTE"), true, "view"},
        {cat::ColumnExists(*db, "AA_TESTE", "valor"), true, "column"},
        {cat::ColumnExists(*db, "AA_TESTE", "NADA"), false, "missing column"},
        {cat::DomainExists(*db, "CAMPOVALOR"), true, "domain"},
        {cat::GeneratorExists(*db, "GEN_NADA"), false, "missing generator"},
        {cat::ProcedureExists(*db, "PROC_GEN_AA_TESTE"), true, "procedure"},
        {cat::TriggerExists(*db, "TR_AA_TESTE"), true, "trigger"},
        {cat::IndexExists(*db, "IX_AA_TESTE_NOME"), true, "index"},
        {cat::TableExists(*db, "RDB$RELATIONS"), true, "system tables exist but are not listed"},
    };
    for (const auto& c : checks) EXPECT_EQ(c.got, c.want) << c.what;
}

namespace {
QStringList Descricao(const std::vector<fb::ColumnInfo>& cols) {
    QStringList r;
    for (const fb::ColumnInfo& c : cols)
        r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(c.name, QString::number(c.position), c.sqlType(), QString::number(c.fieldType),
                      c.nullable ? QStringLiteral("null") : QStringLiteral("not null"), c.domain, c.defaultSource,
                      c.charset, c.collation);
    return r;
}
}  // namespace

// One reader over table after table gives what each table's own look-up
// gives, a table changed since the reader's last read and a connection
// opened again included; and so does the shape reader, for the facts it
// gives (a text of many bytes a character among them).
TEST_P(Catalogue, AColumnReaderAndAShapeReaderGiveEachTableWhatColumnsGives) {
    freshDb();
    fb::Script::Execute(*db, R"SQL(
CREATE DOMAIN CAMPOVALOR AS NUMERIC(16,2) DEFAULT 0;
CREATE TABLE AA_UM (CODIGO INTEGER NOT NULL, NOME VARCHAR(60) COLLATE WIN_PTBR, VALOR CAMPOVALOR);
CREATE TABLE AA_DOIS (ID BIGINT, DT DATE DEFAULT CURRENT_DATE, TXT CHAR(3) CHARACTER SET UTF8, OBS BLOB SUB_TYPE TEXT);
)SQL");
    cat::ColumnReader leitor(*db);
    // It lives no longer than its connection: made again after the reopening.
    auto formas = std::make_unique<cat::ColumnShapeReader>(*db);
    // A column's shape as the full description gives it.
    const auto formaDe = [](const std::vector<fb::ColumnInfo>& colunas) {
        QStringList r;
        for (const fb::ColumnInfo& c : colunas)
            r << c.name + (c.typeName == "CHAR" || c.typeName == "VARCHAR" ? " text " : " other ") + QString::number(c.length);
        r.sort();
        return r;
    };
    const auto confere = [&](const char* etapa) {
        for (const char* t : {"AA_UM", "aa_dois ", "AA_NENHUMA", "AA_UM"}) {
            const std::vector<fb::ColumnInfo> colunas = cat::Columns(*db, t);
            EXPECT_EQ(Descricao(leitor.Columns(t)), Descricao(colunas)) << etapa << ": " << t;
            QStringList lidas;
            for (const cat::ColumnShape& f : formas->Shapes(t))
                lidas << f.name + (f.text ? " text " : " other ") + QString::number(f.length);
            lidas.sort();
            EXPECT_EQ(lidas, formaDe(colunas)) << etapa << ": " << t;
        }
    };
    confere("first reads");
    EXPECT_EQ(Descricao(leitor.Columns("AA_UM")).size(), 3);
    EXPECT_TRUE(leitor.Columns("AA_NENHUMA").empty());
    fb::Script::Execute(*db, "ALTER TABLE AA_UM ADD EXTRA VARCHAR(5) NOT NULL;");
    confere("after a column was added");
    EXPECT_EQ(Descricao(leitor.Columns("AA_UM")).size(), 4);
    formas.reset();
    db->Close();
    db->Open();
    formas = std::make_unique<cat::ColumnShapeReader>(*db);
    confere("after the connection was opened again");
}
