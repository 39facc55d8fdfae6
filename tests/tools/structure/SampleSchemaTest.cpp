// The sample accounting schema of "teste cria": the file made in its folder
// with its 14 tables, completed table by table, never left with a half
// table; and the preserved-variable records.

#include "PrancheloFixture.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "tools/structure/tooldb/RegistrosPreservados.h"
#include "tools/structure/tooldb/TIbTabelas3.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace pranchelo;

namespace {

// Compared as an ordered list with the tables read by relation id, so the sequence here is part of
// the expectation, not only the names.
const QStringList kTabelas = {"BALANCETE", "CENTROSCUSTOS", "CONTASCAIXA", "DEPARTAMENTOS", "DIARIO",
                              "DISTRIB_LUCRO", "LOTES", "NOTASDIARIO", "PARAMETROS", "PARTIDAS",
                              "PART_PADRAO_D", "PART_PADRAO_M", "PLANOCONTAS", "TIPOSCONTA"};

// A builder of its own on a connection of its own, as the workbench's second
// connection is lent to the global one.
struct Amostra : pranchelotest::Ambiente {
    // The builder borrows db and tr, which are declared before it and so outlive it. The empty
    // host means a local file, placed in dados2 under the program's folder.
    Amostra() {
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiDirBase(programa.path());
        b.AtribuiDirBancoDeDados("dados2");
        b.AtribuiNomeBancoDeDados("TESTE2.GDB");
        b.AtribuiHost("");
    }
    // The database is closed while the builder still has its connection, and only then is the
    // connection taken away.
    ~Amostra() {
        b.FechaBancoDeDados();
        b.AtribuiDb(nullptr);
    }
    // Native separators are needed because the path is compared as text with the name the builder
    // puts in the connection's parameters.
    QString Arquivo() const { return QDir::toNativeSeparators(programa.path() + "/dados2/TESTE2.GDB"); }
    fb::Database db;
    fb::Transaction tr{db};
    TIbTabelas3 b;
};

// Table names in creation order (RDB$RELATION_ID grows as tables are made).
QStringList TabelasNaOrdem(fb::Database& db) {
    fb::Query q(db);
    // TRIM removes the padding of the catalogue's fixed-length names, and COALESCE counts a null
    // system flag as a user table.
    q.setSql("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
             "ORDER BY RDB$RELATION_ID");
    q.Open();
    QStringList t;
    for (; !q.Eof(); q.Next()) t << q.Fields(0).AsString();
    return t;
}

// Each column with its type and NOT NULL, as the schema's design writes the
// tables, read back from the catalogue of the file made.
QStringList Colunas(fb::Database& db, const QString& tabela) {
    QStringList v;
    for (const fb::ColumnInfo& c : fb::catalog::Columns(db, tabela))
        v << c.name + " " + c.sqlType() + (c.nullable ? "" : " NOT NULL");
    return v;
}

TEST(SampleSchema, TheEntryAndDiaryTablesHaveTheColumnTypesOfTheirDesign) {
    Amostra a;
    a.b.AbreBancoDeDados();
    // The strings must match the form Colunas builds: name, type, then NOT NULL only where it
    // applies. The same list serves PARTIDAS and PART_PADRAO_M, so a column changed in one table
    // alone fails the test.
    const QStringList partidas{
        "CODIGO INTEGER NOT NULL", "DESCRICAO VARCHAR(60)", "DATA DATE",        "OPERADOR VARCHAR(15)",
        "DEPARTAMETO INTEGER",     "CONTROLE INTEGER",      "CODIGOARQUIVO INTEGER", "CODIGOLOTE INTEGER",
        "EXTERNOTIPO INTEGER",     "EXTERNOCHAVEPRI INTEGER", "FILIAL INTEGER",  "CAIXACONTA VARCHAR(20)",
        "CAIXAHIST VARCHAR(60)",   "CAIXATIPO INTEGER",     "DOCTOCOD SMALLINT", "DOCTONUM SMALLINT",
        "DOCTONUMCONTABIL INTEGER"};
    const QStringList diario{"CODIGO INTEGER NOT NULL", "DATA DATE",          "CODPARTIDA INTEGER",
                             "CENTROCUSTO INTEGER",     "NOTASEXPLIC INTEGER", "CONTA VARCHAR(20)",
                             "HISTORICO VARCHAR(100)",  "VALOR DECIMAL(16,2)", "DC VARCHAR(1)",
                             "CONTROLE INTEGER",        "OUTROS VARCHAR(10)"};
    EXPECT_EQ(Colunas(a.db, "PARTIDAS"), partidas);
    EXPECT_EQ(Colunas(a.db, "PART_PADRAO_M"), partidas);
    EXPECT_EQ(Colunas(a.db, "DIARIO"), diario);
    EXPECT_EQ(Colunas(a.db, "PART_PADRAO_D"), diario);
}

TEST(SampleSchema, AMissingFileIsMadeWithItsFourteenTablesInOrder) {
    Amostra a;
    a.b.AbreBancoDeDados();
    EXPECT_TRUE(a.b.criaTabelas);
    EXPECT_EQ(a.db.params().databaseName, a.Arquivo());
    EXPECT_EQ(TabelasNaOrdem(a.db), kTabelas);
    for (const QString& t : kTabelas) {
        // Key, generator and procedure go together: the two tables without a primary key must have
        // none of the three. The generator's value is read only where the generator should exist,
        // and must still be 0.
        const bool semChave = t == "PARAMETROS" || t == "PART_PADRAO_M";
        EXPECT_EQ(fb::catalog::PrimaryKey(a.db, t), semChave ? QStringList() : QStringList{"CODIGO"}) << t;
        EXPECT_EQ(fb::catalog::GeneratorExists(a.db, "GEN_" + t), !semChave) << t;
        EXPECT_EQ(fb::catalog::ProcedureExists(a.db, "PROC_GEN_" + t), !semChave) << t;
        if (!semChave) EXPECT_EQ(fb::catalog::GeneratorValue(a.db, "GEN_" + t), 0) << t;
    }
    // Four fields then a debit and a credit for each of twelve periods.
    const QStringList balancete = fb::catalog::ColumnNames(a.db, "BALANCETE");
    EXPECT_EQ(balancete.size(), 28);
    EXPECT_EQ(balancete.last(), "CRECTA12");
    EXPECT_EQ(fb::catalog::ColumnNames(a.db, "PART_PADRAO_M").size(), 17);
    // The first column refuses nulls although this table has no primary key, so NOT NULL has to be
    // declared on its own.
    EXPECT_FALSE(fb::catalog::Columns(a.db, "PART_PADRAO_M").front().nullable);
    a.b.FechaBancoDeDados();

    // A second run finds everything.
    a.b.AbreBancoDeDados();
    EXPECT_FALSE(a.b.criaTabelas);
    EXPECT_EQ(TabelasNaOrdem(a.db), kTabelas);
}

TEST(SampleSchema, OnlyTheMissingTableIsMadeAndAFailedOneLeavesNothing) {
    Amostra a;
    a.b.AbreBancoDeDados();
    a.db.ExecuteImmediate("INSERT INTO TIPOSCONTA VALUES ('A', 'ATIVO', 'N')");
    // This row is the witness that PARAMETROS is not made again: the last query must still count
    // 1. No commit is made here, so the count also relies on FechaBancoDeDados keeping the row.
    a.db.ExecuteImmediate("INSERT INTO PARAMETROS VALUES ('X', 'Y')");
    a.b.FechaBancoDeDados();
    {
        // The second connection lives only inside these braces, so it is gone before the builder
        // opens the file again.
        auto outra = pranchelotest::Conecta(a.Arquivo());
        // The order follows the dependencies: the procedure goes before its generator, and the
        // exception exists before the trigger that raises it. In Firebird a generator and a
        // sequence are the same object, so the trigger also fires on CREATE GENERATOR.
        for (const char* sql : {"DROP PROCEDURE PROC_GEN_TIPOSCONTA", "DROP GENERATOR GEN_TIPOSCONTA", "DROP TABLE TIPOSCONTA",
                                "CREATE EXCEPTION E_RECUSA 'recusado'",
                                "CREATE TRIGGER T_RECUSA BEFORE CREATE SEQUENCE AS BEGIN EXCEPTION E_RECUSA; END"}) {
            outra->ExecuteImmediate(sql);
            outra->DefaultTransaction().Commit();
        }
    }
    // The generator is refused after CREATE TABLE and the key ran.
    EXPECT_THROW(a.b.AbreBancoDeDados(), fb::Error);
    a.b.FechaBancoDeDados();
    {
        auto outra = pranchelotest::Conecta(a.Arquivo());
        // The table must be absent even though its CREATE had run, so the steps for one table are
        // kept or undone together.
        EXPECT_FALSE(fb::catalog::TableExists(*outra, "TIPOSCONTA"));
        outra->ExecuteImmediate("DROP TRIGGER T_RECUSA");
        outra->DefaultTransaction().Commit();
    }
    a.b.AbreBancoDeDados();
    // The flag stays false although a table was made in this run: it tells that the file was
    // missing, not that something was added.
    EXPECT_FALSE(a.b.criaTabelas);
    EXPECT_EQ(TabelasNaOrdem(a.db).last(), "TIPOSCONTA");
    EXPECT_EQ(fb::catalog::PrimaryKey(a.db, "TIPOSCONTA"), QStringList{"CODIGO"});
    fb::Query q(a.db, &a.tr);
    q.setSql("SELECT COUNT(*) FROM PARAMETROS");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST(SampleSchema, FolderNameAndHostRules) {
    Amostra a;
    a.b.AtribuiNomeBancoDeDados("");
    // Caught by hand to compare the message as well as the type; ADD_FAILURE reports the case
    // where nothing is thrown.
    try {
        a.b.NomeBancoDeDados();
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), "Nome arquivo Banco de Dados não definido");
    }
    // The folder is made first all the same.
    EXPECT_TRUE(QFileInfo(a.programa.file("dados2")).isDir());

    a.b.AtribuiNomeBancoDeDados("T.GDB");
    a.b.AtribuiDirBancoDeDados("");
    // With both folders empty, the path falls back to Dados under the program's folder.
    a.b.AtribuiDirBase("");
    const QString padrao = QDir::toNativeSeparators(a.programa.path() + "/Dados/T.GDB");
    // Case is ignored for localhost, but blanks are not trimmed: the address with a leading blank
    // counts as another machine, and its blank is kept in the prefix.
    const struct {
        const char* host;
        QString nome;
    } casos[] = {{"localhost", padrao}, {"LOCALHOST", padrao}, {"", padrao}, {"127.0.0.1", padrao},
                 {" 127.0.0.1", " 127.0.0.1:" + padrao}, {"server1", "server1:" + padrao}};
    for (const auto& c : casos) {
        a.b.AtribuiHost(c.host);
        EXPECT_EQ(a.b.NomeBancoDeDados(), c.nome) << c.host;
        // A remote file is never looked for.
        EXPECT_EQ(a.b.ExisteBancoDeDados(), !a.b.LocalHost()) << c.host;
    }
    EXPECT_TRUE(QFileInfo(a.programa.file("Dados")).isDir());

    TIbTabelas3 semConexao;
    try {
        semConexao.AbreBancoDeDados();
        ADD_FAILURE() << "no error";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), "Objeto db está nulo");
    }
}

TEST(PreservedRecords, ItemsAreClearedToZerosAndDescribeThemselvesInThirtySevenLines) {
    TCadPreservaVarItens vazio;
    // Starts with a line in it to show that Descreve empties the list even when it returns false.
    QStringList linhas = {"antes"};
    EXPECT_FALSE(vazio.Valido());
    EXPECT_FALSE(vazio.Descreve(linhas));
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(vazio.TextoDescricao(), "");
    EXPECT_EQ(vazio.DESCRICAO, "0");
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(vazio.CONTEUDO_VAR(k), "0") << k;

    pranchelotest::Ambiente a;
    testsupport::TempFolder pasta;
    pranchelotest::CriaBanco(pasta.file("R.GDB"));
    auto db = pranchelotest::Conecta(pasta.file("R.GDB"));
    // A row that does hold the thirty contents, and one that stops at 16.
    QString colunas = "CODIGO INTEGER, COD_GR INTEGER, DESCRICAO VARCHAR(20)";
    // The number is padded to two digits, so 3 becomes CONTEUDO_VAR_03, the form the records look
    // up.
    for (int k = 1; k <= 30; ++k) colunas += QString(", CONTEUDO_VAR_%1 VARCHAR(10)").arg(k, 2, 10, QChar('0'));
    QString curtas = "CODIGO INTEGER, COD_GR INTEGER, DESCRICAO VARCHAR(20)";
    for (int k = 1; k <= 16; ++k) curtas += QString(", CONTEUDO_VAR_%1 VARCHAR(10)").arg(k, 2, 10, QChar('0'));
    db->ExecuteImmediate("CREATE TABLE COMPLETO (" + colunas + ")");
    db->ExecuteImmediate("CREATE TABLE CURTO (" + curtas + ")");
    db->DefaultTransaction().Commit();
    db->ExecuteImmediate("INSERT INTO COMPLETO (CODIGO, COD_GR, DESCRICAO, CONTEUDO_VAR_01, CONTEUDO_VAR_30) "
                         "VALUES (4, 2, 'ITEM', 'um', 'trinta')");
    db->ExecuteImmediate("INSERT INTO CURTO (CODIGO, COD_GR, DESCRICAO, CONTEUDO_VAR_16) VALUES (5, 2, 'C', 'dezesseis')");
    db->DefaultTransaction().Commit();

    fb::Query q(*db);
    q.setSql("SELECT * FROM COMPLETO");
    q.Open();
    TCadPreservaVarItens item;
    ASSERT_TRUE(item.CarregaDados(q));
    ASSERT_TRUE(item.Descreve(linhas));
    // 3 leading fields + 30 contents + 4 lines for the group make 37. Content k stands at index k
    // + 2, so content 30 is at 32.
    ASSERT_EQ(linhas.size(), 37);
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{"CODIGO: 4", "COD_GR: 2", "DESCRICAO: ITEM", "CONTEUDO_VAR_01: um"}));
    // A null column is read as an empty string, which differs from the 0 that a cleared record
    // holds.
    EXPECT_EQ(linhas[4], "CONTEUDO_VAR_02: ");
    EXPECT_EQ(linhas[32], "CONTEUDO_VAR_30: trinta");
    EXPECT_EQ(linhas.mid(33), (QStringList{QString(40, '-'), "DADOS DO GRUPO", "CODIGO: 0", "DESCRICAO: "}));
    const TCadPreservaVarItens copia = item;
    QStringList daCopia;
    EXPECT_TRUE(copia.Valido());
    copia.Descreve(daCopia);
    EXPECT_EQ(daCopia, linhas);
    // Clearing the original must not touch the copy, which still holds trinta below.
    item.Limpa();
    EXPECT_FALSE(item.Valido());
    EXPECT_EQ(item.CONTEUDO_VAR(30), "0");
    EXPECT_EQ(copia.CONTEUDO_VAR(30), "trinta");
    q.Close();

    q.setSql("SELECT * FROM CURTO");
    q.Open();
    TCadPreservaVarItens curto;
    // The row ends at content 16, so loading throws at the next one. What was read until then
    // stays and Valido() is already true, so a true Valido() does not prove a complete load.
    EXPECT_ANY_THROW(curto.CarregaDados(q));
    EXPECT_TRUE(curto.Valido());
    EXPECT_EQ(curto.CONTEUDO_VAR(16), "dezesseis");
    EXPECT_EQ(curto.CONTEUDO_VAR(17), "0");

    TPrancheloPresVarItens linha;
    linha.NOME_VAR = "VAR_001";
    const TPrancheloPresVarItens outra = linha;
    // This record clears its name to an empty string and not to 0, and the copy taken before keeps
    // its own value.
    linha.Limpa();
    EXPECT_EQ(outra.NOME_VAR, "VAR_001");
    EXPECT_TRUE(linha.NOME_VAR.isEmpty());
}

}  // namespace
