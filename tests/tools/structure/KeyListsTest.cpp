// The catalogue key lists: the NOT NULL fields and the primary-key fields
// of a database made by the test, and their exact lookup.

#include "PrancheloFixture.h"

#include "tools/structure/workbench/ListasChaves.h"

#include <gtest/gtest.h>

using namespace pranchelo;

namespace {

// A fresh database in a folder of its own for each test. Members are destroyed in reverse order,
// so db, declared last, closes its connection before pasta goes; keep that order.
struct Banco {
    Banco() {
        caminho = pasta.file("CHAVES.GDB");
        pranchelotest::CriaBanco(caminho);
        db = pranchelotest::Conecta(caminho);
    }
    // Commits after each statement, so that the next one and the catalogue queries see the new
    // table.
    void Executa(std::initializer_list<const char*> sqls) {
        for (const char* sql : sqls) {
            db->ExecuteImmediate(sql);
            db->DefaultTransaction().Commit();
        }
    }
    testsupport::TempFolder pasta;
    QString caminho;
    std::unique_ptr<fb::Database> db;
};

TEST(KeyLists, TheNotNullAndKeyListsAnswerForTheirTableAndFieldExactly) {
    pranchelotest::Ambiente a;
    Banco b;
    // CODIGO and NOME are NOT NULL but only CODIGO is a key, which tells the two lists apart;
    // ITENS has a key of two fields, declared in a different order from its columns.
    b.Executa({"CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, OBS VARCHAR(9))",
               "CREATE TABLE ITENS (EMPRESA INTEGER NOT NULL, NUMERO INTEGER NOT NULL, "
               "CONSTRAINT PK_ITENS PRIMARY KEY (NUMERO, EMPRESA))"});
    TCamposNulos nulos;
    EXPECT_FALSE(nulos.TemCampo("CLIENTES", "NOME"));  // never loaded
    nulos.CarregaCamposNulos(*b.db);
    QStringList linhas = nulos.Lista;
    // Sorted because the order of loading is not part of what is checked.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"CLIENTES=CODIGO", "CLIENTES=NOME", "ITENS=EMPRESA", "ITENS=NUMERO"}));
    // Near misses: another case, a trailing blank, a field that belongs to the other table, and an
    // empty field name.
    const struct {
        const char* tabela;
        const char* campo;
        bool tem;
    } casos[] = {
        {"CLIENTES", "NOME", true},   {"CLIENTES", "nome", false}, {"clientes", "NOME", false},
        {"CLIENTES", "OBS", false},   {"ITENS", "NOME", false},    {"ITENS", "NUMERO", true},
        {"CLIENTES ", "NOME", false}, {"CLIENTES", "", false},
    };
    for (const auto& c : casos) EXPECT_EQ(nulos.TemCampo(c.tabela, c.campo), c.tem) << c.tabela << "." << c.campo;

    // A second load replaces the first.
    nulos.CarregaCamposNulos(*b.db);
    // Still 4 and not 8, so loading clears the list before filling it.
    EXPECT_EQ(nulos.Lista.size(), 4);

    TCamposChavePrimaria chaves;
    chaves.CarregaCamposChavePrimaria(*b.db);
    QStringList chave = chaves.Lista;
    chave.sort();
    EXPECT_EQ(chave, (QStringList{"CLIENTES=CODIGO", "ITENS=EMPRESA", "ITENS=NUMERO"}));
    EXPECT_TRUE(chaves.TemCampo("ITENS", "EMPRESA"));
    EXPECT_FALSE(chaves.TemCampo("CLIENTES", "NOME"));
}

// The empty lists also show that the system tables, present in every Firebird database, add no
// entries.
TEST(KeyLists, ADatabaseWithoutConstraintsGivesEmptyLists) {
    pranchelotest::Ambiente a;
    Banco b;
    b.Executa({"CREATE TABLE SOLTA (A INTEGER, B VARCHAR(3))"});
    TCamposNulos nulos;
    nulos.CarregaCamposNulos(*b.db);
    EXPECT_TRUE(nulos.Lista.isEmpty());
    EXPECT_FALSE(nulos.TemCampo("SOLTA", "A"));
    TCamposChavePrimaria chaves;
    chaves.CarregaCamposChavePrimaria(*b.db);
    EXPECT_TRUE(chaves.Lista.isEmpty());
}

}  // namespace
