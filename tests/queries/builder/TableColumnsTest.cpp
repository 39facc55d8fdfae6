// The columns of a chosen table, read from a real database created by the
// test; and the commands the model writes from them, run on that database.

#include <gtest/gtest.h>

#include "ModeloConsulta.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"

#include <memory>

using namespace modelo;

namespace {

class TableColumns : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("consulta.fdb");
        db = std::make_unique<fb::Database>(p);
        db->Create();
        exec("CREATE TABLE CLIENTES (CODIGO INTEGER NOT NULL, NOME VARCHAR(60), SALDO NUMERIC(15,2), NASC DATE, "
             "ATUALIZADO TIMESTAMP, ATIVO SMALLINT)");
        // The column order is the table's, not the order of creation.
        exec("ALTER TABLE CLIENTES ALTER COLUMN ATIVO POSITION 2");
        exec("CREATE TABLE \"Pedidos\" (\"Numero\" INTEGER, CODCLI INTEGER, \"Valor Bruto\" DOUBLE PRECISION, "
             "\"Nota \"\"A\"\"\" CHAR(10))");
        // Reading a row of this view fails: the columns must come without one.
        exec("CREATE TABLE DIVISOR (D INTEGER)");
        exec("CREATE VIEW QUEBRA (X) AS SELECT CAST(1 / D AS INTEGER) FROM DIVISOR");
        exec("INSERT INTO DIVISOR VALUES (0)");
        exec("INSERT INTO CLIENTES (CODIGO, NOME, ATIVO) VALUES (1, 'ANA', 1)");
        exec("INSERT INTO CLIENTES (CODIGO, NOME, ATIVO) VALUES (2, 'BRUNO', 1)");
        exec("INSERT INTO \"Pedidos\" VALUES (10, 1, 25.5, 'x')");
        exec("INSERT INTO \"Pedidos\" VALUES (11, 2, 7.25, 'y')");
    }
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // name, data-type code, size
    static std::vector<std::string> Colunas(const TInfTabela& t) {
        std::vector<std::string> r;
        for (const TCampo& c : t.Campos)
            r.push_back((c.NomeCampo + "|" + c.TipoCampo + "|" + c.TamanhoCampo).toStdString());
        return r;
    }
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
};

TEST_F(TableColumns, ColumnsComeInTheTablesOrderWithTypeAndSize) {
    TInfTabela t;
    t.AdicionaCamposTabela("CLIENTES", *db, &db->DefaultTransaction());
    // Type codes: 1 text, 2 SMALLINT, 3 INTEGER, 5 NUMERIC, 7 DATE, 9
    // TIMESTAMP; sizes in characters for text (WIN1252: one byte each),
    // in bytes otherwise (NUMERIC(15,2) is held in eight).
    EXPECT_EQ(Colunas(t), (std::vector<std::string>{"CODIGO|3|4", "ATIVO|2|2", "NOME|1|60", "SALDO|5|8", "NASC|7|4",
                                                    "ATUALIZADO|9|8"}));
    // The columns of a further table are appended.
    t.AdicionaCamposTabela("Pedidos", *db, nullptr);
    ASSERT_EQ(t.QuantidadeCampos(), 10);
    EXPECT_EQ(Colunas(t)[6], "Numero|3|4");
    EXPECT_EQ(Colunas(t)[8], "Valor Bruto|6|8");
    EXPECT_EQ(Colunas(t)[9], "Nota \"A\"|1|10");
}

TEST_F(TableColumns, NoRowIsReadToLearnTheColumns) {
    fb::Query q(*db);
    q.setSql("select * from QUEBRA");
    EXPECT_THROW(q.Open(), fb::Error) << "the view must fail when a row is read";
    TInfTabela t;
    t.AdicionaCamposTabela("QUEBRA", *db, nullptr);
    EXPECT_EQ(Colunas(t), (std::vector<std::string>{"X|3|4"}));
}

TEST_F(TableColumns, TheEnginesErrorForAMissingTableReachesTheCallerAndNothingIsAdded) {
    TInfTabela t;
    t.AdicionaCamposTabela("CLIENTES", *db, nullptr);
    try {
        t.AdicionaCamposTabela("NAO_EXISTE", *db, nullptr);
        ADD_FAILURE() << "a missing table gave columns";
    } catch (const fb::Error& e) {
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_TRUE(e.message().contains(QLatin1String("NAO_EXISTE"))) << e.message().toStdString();
        EXPECT_EQ(e.sql().toStdString(), "select * from NAO_EXISTE");
    }
    EXPECT_EQ(t.QuantidadeCampos(), 6);
    // A mixed-case name is read only quoted: unquoted it names another table.
    EXPECT_THROW(t.AdicionaCamposTabela("PEDIDOS", *db, nullptr), fb::Error);
}

// The commands written from the columns read run on the database, with and
// without letters, and give the same rows.
TEST_F(TableColumns, TheWrittenCommandRunsOnTheDatabaseWithAndWithoutLetters) {
    TInfConsulta c;
    for (const char* nome : {"CLIENTES", "Pedidos"}) {
        TInfTabela t;
        t.Ok = true;
        t.NomeTabela = QString::fromUtf8(nome);
        t.AdicionaCamposTabela(t.NomeTabela, *db, nullptr);
        c.AdicionaTabela(t);
    }
    c.AtribuiApelidos();
    QStringList colunas;
    c.ListaCamposTabelas(colunas);
    // A.NOME, B."Valor Bruto" VALOR, B."Nota ""A""" NOTA
    c.CamposSelect.AdicionaCopia(Coluna(colunas[2]));
    c.CamposSelect.AdicionaCopia(Coluna(colunas[8], "VALOR"));
    c.CamposSelect.AdicionaCopia(Coluna(colunas[9], "NOTA"));
    ASSERT_EQ(colunas[9].toStdString(), "B.\"Nota \"\"A\"\"\"");
    Junta(c, 1, 2, 1, Juncao(c, "Pedidos", "CODCLI", "=", "CLIENTES", "CODIGO"));
    c.CondWhere.AdicionaItem(Condicao(colunas[8], ">", "10"));
    c.CondWhere.AdicionaItem(Condicao(colunas[2], "LIKE", "'B%'", false));
    c.AdicionaOrderBy(colunas[2]);

    for (bool usaApelidos : {true, false}) {
        QStringList sql;
        c.MontaSql(sql, true, usaApelidos);
        fb::Query q(*db);
        q.SQL() = sql;
        ASSERT_NO_THROW(q.Open()) << sql.join('\n').toStdString();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.FieldByName("NOME").AsString() + "|" + q.FieldByName("VALOR").AsString() + "|" +
                          q.FieldByName("NOTA").AsString();
        // ANA by the value, BRUNO by the name.
        EXPECT_EQ(Visiveis(linhas), Visiveis({"ANA|25,5|x", "BRUNO|7,25|y"})) << sql.join('\n').toStdString();
    }
}

}  // namespace
