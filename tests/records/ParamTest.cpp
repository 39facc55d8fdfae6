// PARAMETROS rows in memory and their rewrite: one unit of work, empty values
// kept empty, nothing another connection wrote meanwhile lost.

#include "TestSupport.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "records/TListaParamBrevanton.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using Linha = std::tuple<int, QString, QString, bool>;  // GRUPO, NOME, VALOR, VALOR is NULL

// Gives each test a new file with an empty PARAMETROS table and two open connections, so that
// changes made behind the program's back can be played through.
class ParametrosDb : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file("apl.fdb");
        p.password = QStringLiteral("masterkey");
        a = std::make_unique<fb::Database>(p);
        a->Create();
        // VALOR is NOT NULL, so an empty value has to be stored as an empty string. The table has
        // no unique key either: the engine would accept the same parameter twice, and the
        // comparisons of the whole table are what catch it.
        a->ExecuteImmediate(QStringLiteral("CREATE TABLE PARAMETROS\n(\nGRUPO INTEGER NOT NULL, \nNOME VARCHAR( 1000 ) "
                                           "NOT NULL, \nVALOR VARCHAR( 1000 ) NOT NULL\n);"));
        // Committed before the second connection opens, so that both know the table.
        a->DefaultTransaction().Commit();
        b = std::make_unique<fb::Database>(p);
        b->Open();
    }
    // Runs before the members are destroyed, so both connections are closed by the time the folder
    // goes.
    void TearDown() override {
        b->Close();
        a->Close();
    }

    // Commits on its own, so the row is visible to the other connection at once. The parameters
    // let names and values contain quotes.
    void insere(fb::Database& db, int grupo, const QString& nome, const QString& valor) {
        fb::Query q(db);
        q.setSql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (:G, :N, :V)");
        q.ParamByName("G").setAsInteger(grupo);
        q.ParamByName("N").setAsString(nome);
        q.ParamByName("V").setAsString(valor);
        q.ExecSQL();
        db.DefaultTransaction().Commit();
    }

    // The table as a fresh connection sees it, ordered by group and name.
    std::vector<Linha> tabela() {
        // A connection of its own sees committed rows only, so work left uncommitted by the code
        // under test shows up as missing.
        fb::ConnectParams p = a->params();
        fb::Database c(p);
        c.Open();
        fb::Query q(c);
        // VALOR is part of the order so that rows with the same group and name come in a fixed
        // sequence. IsNull is read separately because a null and an empty value would both give an
        // empty text.
        q.setSql("SELECT GRUPO, NOME, VALOR FROM PARAMETROS ORDER BY GRUPO, NOME, VALOR");
        q.Open();
        std::vector<Linha> r;
        for (q.First(); !q.Eof(); q.Next())
            r.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(2).IsNull());
        q.Close();
        c.Close();
        return r;
    }

    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> a;  // the program's connection
    std::unique_ptr<fb::Database> b;  // another connection to the same file
};

// The caller owns the open query, which refers to db and so must be destroyed before it. In the
// tests it is a local, which goes before the fixture's connections.
std::unique_ptr<fb::Query> abre(fb::Database& db, const QString& sql) {
    auto q = std::make_unique<fb::Query>(db);
    q->setSql(sql);
    q->Open();
    return q;
}

}  // namespace

// ----------------------------------------------------------- in memory

TEST(ParameterList, LooksUpByExactGroupAndName) {
    TListaParamBrevanton l;
    // A missing parameter gives an empty text, not an exception, so Valor alone cannot tell it
    // from one that is stored empty.
    EXPECT_EQ(l.Valor("1", "X"), "");
    EXPECT_FALSE(l.ExisteNome("X"));
    EXPECT_EQ(l.Quantidade(), 0);
    // Caught by hand because the text matters: it names the index asked for and the current count,
    // here 0 and 0.
    try {
        l.Item(0);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "indice de elemento (0) fora do limite 0");
    }

    l.AdicionaItem("1", "X", "a");
    l.AdicionaItem("2", "X", "b");
    l.AdicionaItem("1", "VERSAO_APL", "1.0.1");
    EXPECT_EQ(l.Valor("2", "X"), "b");
    EXPECT_EQ(l.Valor("1", "X"), "a");
    EXPECT_EQ(l.Valor("3", "X"), "");
    // Names are compared with their letter case, unlike in the service's own list tested further
    // down.
    EXPECT_EQ(l.Valor("1", "versao_apl"), "");
    EXPECT_TRUE(l.ExisteNome("X"));
    // Achou keeps the outcome of the latest lookup: the failed search for "versao_apl" came
    // before, and the successful ExisteNome sets it to true.
    EXPECT_TRUE(l.Achou);

    // An unknown parameter is appended, which takes the count from 3 to 4 and puts it at index 3.
    // The second call finds it and replaces the value in place, so the count stays at 4.
    l.AtribuiValor("4", "COR", "255");
    EXPECT_EQ(l.Quantidade(), 4);
    EXPECT_EQ(l.Item(3).NOME, "COR");
    l.AtribuiValor("4", "COR", "128");
    EXPECT_EQ(l.Quantidade(), 4);
    EXPECT_EQ(l.Item(3).VALOR, "128");

    l.Limpa();
    EXPECT_EQ(l.Quantidade(), 0);
    EXPECT_FALSE(l.Achou);
}

// ----------------------------------------------- the whole list, all groups

TEST_F(ParametrosDb, ListRewriteKeepsWhatAnotherConnectionWroteMeanwhile) {
    insere(*a, 1, "VERSAO_APL", "1.0.1");
    insere(*a, 1, "DataIniAPDataEmissao", "01/01/2016");
    insere(*a, 4, "COR_TELA_ANT_TOTAL", "65535");
    insere(*a, 2, "VERSAO_EMP", "1.0.0");

    TListaParamBrevanton lista;
    fb::Query cmd(*a);
    lista.CarregaDaTabela(cmd);
    ASSERT_EQ(lista.Quantidade(), 4);
    EXPECT_EQ(lista.Item(0).NOME, "DataIniAPDataEmissao");  // ordered by group, then name

    // Meanwhile another connection changes one parameter and adds another.
    fb::Query qb(*b);
    qb.setSql("UPDATE PARAMETROS SET VALOR = '01/01/2020' WHERE NOME = 'DataIniAPDataEmissao'");
    qb.ExecSQL();
    b->DefaultTransaction().Commit();
    insere(*b, 3, "ANTECIP_TOTAL", "S");

    // Three kinds of change are mixed: a new value for a loaded row, a new row with an empty value
    // and a new row with a quote in its value.
    lista.AtribuiValor("4", "COR_TELA_ANT_TOTAL", "255");
    lista.AtribuiValor("4", "SDO_INICIAL_CAIXA", "");
    lista.AtribuiValor("1", "OBS", "d'água");
    lista.GravaNaTabela(cmd);

    // The date keeps the other connection's 2020 because the list did not change it itself, and
    // ANTECIP_TOTAL survives though the list does not know it. Deleting everything and inserting
    // the list's contents would lose both.
    const std::vector<Linha> esperado = {
        {1, "DataIniAPDataEmissao", "01/01/2020", false}, {1, "OBS", "d'água", false},
        {1, "VERSAO_APL", "1.0.1", false},                {2, "VERSAO_EMP", "1.0.0", false},
        {3, "ANTECIP_TOTAL", "S", false},                 {4, "COR_TELA_ANT_TOTAL", "255", false},
        {4, "SDO_INICIAL_CAIXA", "", false},
    };
    EXPECT_EQ(tabela(), esperado);
}

TEST_F(ParametrosDb, ListRewriteFailingHalfWayChangesNothing) {
    insere(*a, 1, "VERSAO_APL", "1.0.1");
    insere(*a, 4, "SDO_INICIAL_CAIXA", "10,5");
    const std::vector<Linha> antes = tabela();

    TListaParamBrevanton lista;
    fb::Query cmd(*a);
    lista.CarregaDaTabela(cmd);
    lista.AtribuiValor("1", "VERSAO_APL", "9.9.9");
    // One character more than the column holds. Two valid changes stand beside it, and neither may
    // reach the table when this one fails.
    lista.AtribuiValor("2", "LONGO", QString(1001, 'x'));  // refused by VARCHAR(1000)
    lista.AtribuiValor("4", "SDO_INICIAL_CAIXA", "20");
    EXPECT_THROW(lista.GravaNaTabela(cmd), fb::Error);
    EXPECT_EQ(tabela(), antes);

    // The list keeps its values; once the bad one is mended the write succeeds.
    lista.AtribuiValor("2", "LONGO", "curto");
    lista.GravaNaTabela(cmd);
    const std::vector<Linha> depois = {
        {1, "VERSAO_APL", "9.9.9", false}, {2, "LONGO", "curto", false}, {4, "SDO_INICIAL_CAIXA", "20", false}};
    EXPECT_EQ(tabela(), depois);
}

TEST_F(ParametrosDb, ListFilledByHandWritesEveryItemOnce) {
    insere(*a, 1, "VERSAO_APL", "1.0.0");
    insere(*a, 1, "OUTRO", "x");
    TListaParamBrevanton lista;
    // This list was not loaded, so each item added by hand counts as something to write.
    // VERSAO_APL exists already and must be replaced, not doubled, while OUTRO stays because the
    // list says nothing about it.
    lista.AdicionaItem("1", "VERSAO_APL", "1.0.1");
    lista.AdicionaItem("2", "VERSAO_EMP", "1.0.0");
    fb::Query cmd(*a);
    lista.GravaNaTabela(cmd);
    // Writing twice must give the same rows; a second insert would show up as an extra one.
    lista.GravaNaTabela(cmd);
    const std::vector<Linha> esperado = {
        {1, "OUTRO", "x", false}, {1, "VERSAO_APL", "1.0.1", false}, {2, "VERSAO_EMP", "1.0.0", false}};
    EXPECT_EQ(tabela(), esperado);
}

// ------------------------------------------- the current service's groups

TEST_F(ParametrosDb, ServiceLoadsGroupOneFirstNameWinsAndDefaultsTheVersion) {
    auto ds = abre(*a, "SELECT * FROM PARAMETROS ORDER BY GRUPO, NOME");
    TInfServico s;
    s.CarregaParametrosApl(*ds);
    // With no rows to read, the service supplies the version itself, and it then matches the
    // program's.
    EXPECT_EQ(s.ParamApl, QStringList{"VERSAO_APL=1.0.1"});
    EXPECT_FALSE(s.VersaoAplDifere());

    // "COR" and "Cor" count as one name here. The query sorts COR first, so its value 1 is kept
    // and the 2 is ignored. The group 2 row must not enter this list.
    insere(*a, 1, "COR", "1");
    insere(*a, 1, "Cor", "2");
    insere(*a, 2, "VERSAO_EMP", "1.0.0");
    insere(*a, 1, "VERSAO_APL", "1.0.0");
    auto ds2 = abre(*a, "SELECT * FROM PARAMETROS ORDER BY GRUPO, NOME");
    s.CarregaParametrosApl(*ds2);
    EXPECT_EQ(s.ParamApl, (QStringList{"COR=1", "VERSAO_APL=1.0.0"}));
    EXPECT_TRUE(s.VersaoAplDifere());
    // CarregaParametrosApl leaves the query open and its caller must close it, while
    // CarregaParametrosEmp below closes the one it is given.
    EXPECT_TRUE(ds2->Active());

    auto ds3 = abre(*a, "SELECT * FROM PARAMETROS WHERE GRUPO = 2 ORDER BY NOME");
    s.CarregaParametrosEmp(*ds3);
    EXPECT_EQ(s.VersaoBancoEmp(), "1.0.0");
    EXPECT_FALSE(ds3->Active());
}

TEST_F(ParametrosDb, ServiceRewriteIsOneUnitOfWorkAndLosesNoRow) {
    insere(*a, 1, "VERSAO_APL", "1.0.1");
    insere(*a, 1, "DataIniAPDataEmissao", "01/01/2016");
    insere(*a, 1, "COR", "1");
    insere(*a, 1, "Cor", "2");
    insere(*a, 2, "VERSAO_EMP", "1.0.0");

    TInfServico s;
    auto ds = abre(*a, "SELECT * FROM PARAMETROS ORDER BY GRUPO, NOME");
    s.CarregaParametrosApl(*ds);
    ds->Close();

    // Written by another connection after the load.
    fb::Query qb(*b);
    qb.setSql("UPDATE PARAMETROS SET VALOR = '01/01/2021' WHERE NOME = 'DataIniAPDataEmissao'");
    qb.ExecSQL();
    b->DefaultTransaction().Commit();
    insere(*b, 1, "NOVO", "n");

    // Only the first equals sign separates name and value, so this entry stores "a=b" under COR.
    // The entry must be present in the list, as indexOf would otherwise give -1.
    s.ParamApl[s.ParamApl.indexOf("COR=1")] = "COR=a=b";
    s.ParamApl << "O'NOME=it's" << "VAZIO=";
    fb::Query cmd(*a);
    s.GravaParametrosApl(cmd);

    // The single COR row stands for both spellings. The date changed elsewhere and the added NOVO
    // survive because the service writes its own changes, and group 2 is left alone.
    const std::vector<Linha> esperado = {
        {1, "COR", "a=b", false},     {1, "DataIniAPDataEmissao", "01/01/2021", false},
        {1, "NOVO", "n", false},      {1, "O'NOME", "it's", false},
        {1, "VAZIO", "", false},      {1, "VERSAO_APL", "1.0.1", false},
        {2, "VERSAO_EMP", "1.0.0", false},
    };
    EXPECT_EQ(tabela(), esperado);

    // A failure half way leaves the table as it was.
    const std::vector<Linha> antes = tabela();
    // Valid entries stand on both sides of the one that is too long, so a write that is not undone
    // as a whole would leave "A" behind.
    s.ParamApl << "A=1" << "LONGO=" + QString(1001, 'y') << "Z=2";
    EXPECT_THROW(s.GravaParametrosApl(cmd), fb::Error);
    EXPECT_EQ(tabela(), antes);
}

TEST_F(ParametrosDb, EmptySelectionDoesNotEmptyTheGroups) {
    insere(*a, 1, "VERSAO_APL", "1.0.1");
    insere(*a, 2, "VERSAO_EMP", "1.0.0");
    const std::vector<Linha> antes = tabela();
    // The selection window's own instance never loads parameters; copied into
    // the current service it must not wipe the table at the next write.
    TInfServico escolha;
    TInfServico s;
    s.Copia(escolha);
    fb::Query cmd(*a);
    // An empty list means that there is nothing to save, not that the group is to be deleted.
    s.GravaParametrosApl(cmd);
    // Having nothing to write counts as success.
    EXPECT_TRUE(s.GravaParametrosEmp(cmd));
    EXPECT_EQ(tabela(), antes);
}

TEST_F(ParametrosDb, ClosingSequenceKeepsAParameterWrittenDuringTheSession) {
    insere(*a, 1, "VERSAO_APL", "1.0.1");
    insere(*a, 1, "DataIniAPDataEmissao", "01/01/2016");
    insere(*a, 2, "VERSAO_EMP", "1.0.0");

    // Entry: the current service and the application list both load the table.
    TInfServico s;
    auto ds = abre(*a, "SELECT * FROM PARAMETROS ORDER BY GRUPO, NOME");
    s.CarregaParametrosApl(*ds);
    ds->Close();
    auto ds2 = abre(*a, "SELECT * FROM PARAMETROS WHERE GRUPO = 2 ORDER BY NOME");
    s.CarregaParametrosEmp(*ds2);
    TListaParamBrevanton parametrosApl;
    fb::Query cmd(*a);
    // The service and the list now each hold their own copy of the old date, and either could put
    // it back at the end.
    parametrosApl.CarregaDaTabela(cmd);

    // During the session a query routine writes its parameter with its own statement.
    fb::Query q(*a);
    q.setSql("UPDATE PARAMETROS SET VALOR = '01/01/2022' WHERE GRUPO = 1 AND NOME = 'DataIniAPDataEmissao'");
    q.ExecSQL();
    a->DefaultTransaction().CommitRetaining();
    parametrosApl.AtribuiValor("4", "COR_TELA_ANT_PARCIAL", "65280");

    // Closing the main window: groups 2 and 1 of the service, then the list.
    s.GravaParametrosEmp(cmd);
    s.GravaParametrosApl(cmd);
    parametrosApl.GravaNaTabela(cmd);

    const std::vector<Linha> esperado = {
        {1, "DataIniAPDataEmissao", "01/01/2022", false}, {1, "VERSAO_APL", "1.0.1", false},
        {2, "VERSAO_EMP", "1.0.0", false},                {4, "COR_TELA_ANT_PARCIAL", "65280", false}};
    EXPECT_EQ(tabela(), esperado);
}
