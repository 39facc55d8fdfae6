// The PARAMETROS rows of the audit database written from and read into the
// lists in memory, through the audit query module on a new audit database.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"

namespace {

// Parameters live in three places here: the global list ParametrosEmp, the NAME=value lists of
// servico, and the PARAMETROS tables of the audit and application databases. The first two are
// shared by the tests, so each test starts with an empty global list and gives servico its lists
// back at the end.
class Parametros : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        Sql("DELETE FROM PARAMETROS");
        // Only group 1 is cleared in the application database; the test that needs group 2 clears
        // it itself.
        Sql(apl, QStringLiteral("DELETE FROM PARAMETROS WHERE GRUPO = 1"));
        paramApl = servico.ParamApl;
        paramEmp = servico.ParamEmp;
        Geralbrevanton::ParametrosEmp.Limpa();
    }
    void TearDown() override {
        Geralbrevanton::ParametrosEmp.Limpa();
        servico.ParamApl = paramApl;
        servico.ParamEmp = paramEmp;
        Auditoria::TearDown();
    }
    // One text per row, as GRUPO|NOME|VALOR, with NULO added for a NULL value: an empty text reads
    // "2|VAZIO|" and a NULL "2|VAZIO|NULO". The condition goes in before ORDER BY, so it must be a
    // whole WHERE clause or empty. Sorting keeps the result independent of the order of insertion.
    QStringList Tabela(fb::Database& db, const QString& condicao = QString()) {
        fb::Query q(db);
        q.setSql(QStringLiteral("SELECT GRUPO, NOME, VALOR, CASE WHEN VALOR IS NULL THEN 'NULO' ELSE '' END FROM PARAMETROS ") +
                 condicao + QStringLiteral(" ORDER BY GRUPO, NOME"));
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + '|' + q.Fields(1).AsString() + '|' + q.Fields(2).AsString() + q.Fields(3).AsString();
        return r;
    }
    QStringList Tabela() { return Tabela(aud); }
    // Keeps the list's own order, unsorted, so that comparing it also checks the order in which
    // the rows were read.
    static QStringList Lista() {
        QStringList r;
        const TListaParamBrevanton& l = Geralbrevanton::ParametrosEmp;
        for (int i = 0; i < l.Quantidade(); ++i) r << l.Item(i).GRUPO + '|' + l.Item(i).NOME + '|' + l.Item(i).VALOR;
        return r;
    }
    QStringList paramApl, paramEmp;
};

// The items are added in groups 3, 3, 1, 2 and come back as 1, 2, 3, 3, with ANTECIP_TOTAL before
// OBS inside group 3.
TEST_F(Parametros, TheListWrittenAndReadBackInGroupOrder) {
    TListaParamBrevanton& l = Geralbrevanton::ParametrosEmp;
    l.AdicionaItem("3", "OBS", "copo d'agua");
    l.AdicionaItem("3", "ANTECIP_TOTAL", "1145,1146");
    l.AdicionaItem("1", "VERSAO_PROC", "0007");
    l.AdicionaItem("2", "VAZIO", "");  // stored as the empty text, never NULL
    dm.SalvaParametros();
    const QStringList esperado{"1|VERSAO_PROC|0007", "2|VAZIO|", "3|ANTECIP_TOTAL|1145,1146", "3|OBS|copo d'agua"};
    EXPECT_EQ(Tabela(), esperado);

    l.Limpa();
    // Must be gone after the read, which replaces the list and does not add to it.
    l.AdicionaItem("9", "SOBRA", "x");
    dm.LeParamNovoFormato();
    EXPECT_EQ(Lista(), esperado);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // An empty table gives an empty list.
    Sql("DELETE FROM PARAMETROS");
    dm.LeParamNovoFormato();
    EXPECT_TRUE(Lista().isEmpty());
}

TEST_F(Parametros, ASaveWritesTheListsNamesAndLeavesOtherRows) {
    // A row written by another connection meanwhile survives; an empty list
    // writes nothing.
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'A', 'a')");
    dm.LeParamNovoFormato();
    // Inserted after the list was read, so the list does not know it; a save that emptied the
    // table first would lose it.
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'OUTRA', 'o')");
    Geralbrevanton::ParametrosEmp.AtribuiValor("3", "A", "novo");
    dm.SalvaParametros();
    EXPECT_EQ(Tabela(), (QStringList{"2|OUTRA|o", "3|A|novo"}));
    Geralbrevanton::ParametrosEmp.Limpa();
    dm.SalvaParametros();
    EXPECT_EQ(Tabela(), (QStringList{"2|OUTRA|o", "3|A|novo"}));
}

// A save is all or nothing. A and B are acceptable and only FALHA is refused, yet the table must
// end with the old values of both.
TEST_F(Parametros, AFailingInsertLeavesTheTableAsItWas) {
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'A', 'a')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'B', 'b')");
    Sql("CREATE EXCEPTION E_PARAMETRO 'parametro recusado'");
    // Refuses this one name only, so the failure comes from the database during the save and not
    // from checking the list.
    Sql("CREATE TRIGGER T_PARAMETRO FOR PARAMETROS BEFORE INSERT AS BEGIN IF (NEW.NOME = 'FALHA') THEN EXCEPTION "
        "E_PARAMETRO; END");
    dm.LeParamNovoFormato();
    TListaParamBrevanton& l = Geralbrevanton::ParametrosEmp;
    l.AtribuiValor("1", "A", "mudou");
    l.AtribuiValor("3", "B", "mudou");
    l.AdicionaItem("3", "FALHA", "x");
    const QString erro = Erro([&] { dm.SalvaParametros(); });
    EXPECT_TRUE(erro.startsWith("ERRO ROTINA Tdmarquivos::SalvaParametros\n")) << erro;
    EXPECT_TRUE(erro.contains("parametro recusado")) << erro;
    EXPECT_EQ(Tabela(), (QStringList{"1|A|a", "3|B|b"}));
    // The list keeps the changes after the failure, which is what lets the save be repeated below
    // without reading or editing again.
    EXPECT_EQ(Lista(), (QStringList{"1|A|mudou", "3|B|mudou", "3|FALHA|x"}));
    EXPECT_TRUE(relatos.empty());
    // Once the cause is gone the same list is written.
    Sql("DROP TRIGGER T_PARAMETRO");
    dm.SalvaParametros();
    EXPECT_EQ(Tabela(), (QStringList{"1|A|mudou", "3|B|mudou", "3|FALHA|x"}));
}

TEST_F(Parametros, ServiceGroupsAreWrittenWithoutTouchingTheOthers) {
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'APL_VELHO', 'v')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'EMP_VELHO', 'v')");
    Sql("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (3, 'ANTECIP_TOTAL', '1145')");
    // Counts the calls of the function that opens the database: saving the company parameters must
    // call it exactly once.
    int aberturas = 0;
    dm.DefineAbreBanco([&] { ++aberturas; });
    // Each entry is NAME=value and is written under group 2. EMP_VELHO already has a row, whose
    // value goes from v to 7 without a second row.
    servico.ParamEmp = QStringList{"EMP_NOVO=5", "EMP_VELHO=7"};
    dm.SalvaParametrosEmp();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Tabela(), (QStringList{"1|APL_VELHO|v", "2|EMP_NOVO|5", "2|EMP_VELHO|7", "3|ANTECIP_TOTAL|1145"}));

    // The application parameters as loaded from the application database,
    // then changed: both databases receive the change.
    Sql(apl, QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (1, 'DIRETORIO', 'antigo')"));
    {
        // Loading through servico gives it the values as stored; the list is replaced only
        // afterwards, so that DIRETORIO counts as changed from antigo to novo.
        fb::Query q(apl);
        q.setSql(QStringLiteral("SELECT * FROM PARAMETROS WHERE GRUPO = 1"));
        q.Open();
        servico.CarregaParametrosApl(q);
    }
    servico.ParamApl = QStringList{"DIRETORIO=novo"};
    dm.SalvaParametrosApl();
    // APL_VELHO is not in the list just saved and still keeps its audit row.
    EXPECT_EQ(Tabela(), (QStringList{"1|APL_VELHO|v", "1|DIRETORIO|novo", "2|EMP_NOVO|5", "2|EMP_VELHO|7",
                                     "3|ANTECIP_TOTAL|1145"}));
    // The same call also updated the application database, where APL_VELHO never existed.
    EXPECT_EQ(Tabela(apl, QStringLiteral("WHERE GRUPO = 1")), QStringList{"1|DIRETORIO|novo"});

    QStringList emp = Le(dm.CsParametrosEmp(), {"GRUPO", "NOME"});
    // Sorted here so that the check does not depend on the order in which the query returns the
    // rows.
    emp.sort();
    EXPECT_EQ(emp, (QStringList{"2|EMP_NOVO", "2|EMP_VELHO"}));
    QStringList grupo1 = Le(dm.CsParametrosApl(), {"GRUPO", "NOME"});
    grupo1.sort();
    EXPECT_EQ(grupo1, (QStringList{"1|APL_VELHO", "1|DIRETORIO"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Parametros, CompanyParametersChangedReachBothDatabasesInTheClosingOrder) {
    // Loaded from the application database, changed, then saved as the
    // program closes: the audit copy first, the application database after.
    Sql(apl, QStringLiteral("DELETE FROM PARAMETROS WHERE GRUPO = 2"));
    Sql(apl, QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'PASTA', 'antiga')"));
    Sql(apl, QStringLiteral("INSERT INTO PARAMETROS (GRUPO, NOME, VALOR) VALUES (2, 'FIXO', 'f')"));
    {
        fb::Query q(apl);
        q.setSql(QStringLiteral("SELECT * FROM PARAMETROS WHERE GRUPO = 2"));
        q.Open();
        servico.CarregaParametrosEmp(q);
    }
    // The save calls this function first; the database is already open in the test, so there is
    // nothing for it to do.
    dm.DefineAbreBanco([] {});
    // Only PASTA changes. FIXO keeps its value but has no audit row yet, so finding it there
    // afterwards shows that unchanged entries are written too.
    servico.ParamEmp = QStringList{"PASTA=nova", "FIXO=f"};
    dm.SalvaParametrosEmp();
    // The second save still has to find PASTA changed, so the audit save before it must not use up
    // that change.
    dmApl.SalvaParametrosEmp();
    EXPECT_EQ(Tabela(aud, QStringLiteral("WHERE GRUPO = 2")), (QStringList{"2|FIXO|f", "2|PASTA|nova"}));
    EXPECT_EQ(Tabela(apl, QStringLiteral("WHERE GRUPO = 2")), (QStringList{"2|FIXO|f", "2|PASTA|nova"}));
}

TEST_F(Parametros, FailuresCarryTheOperationsPrefix) {
    // Takes up the pool's queries, so neither reader can get one and both give the exhausted
    // message. They are closed again below because the later calls need the pool.
    const auto ocupados = Ocupa(dm.pool());
    EXPECT_EQ(Erro([&] { dm.CsParametrosApl(); }), kEsgotado);
    EXPECT_EQ(Erro([&] { dm.CsParametrosEmp(); }), kEsgotado);
    for (fb::Query* q : ocupados) q->Close();
    // An error thrown while opening reaches the caller with its text intact after the operation's
    // prefix.
    dm.DefineAbreBanco([] { throw consulta::ErroConsulta(QStringLiteral("não abriu")); });
    EXPECT_EQ(Erro([&] { dm.SalvaParametrosEmp(); }), QStringLiteral("ERRO ROTINA Tdmarquivos::SalvaParametrosEmp\nnão abriu"));
    // A group that is not a number makes the save fail, and the table stays empty.
    Geralbrevanton::ParametrosEmp.AdicionaItem("x", "GRUPO_RUIM", "1");
    EXPECT_TRUE(Erro([&] { dm.SalvaParametros(); }).startsWith("ERRO ROTINA Tdmarquivos::SalvaParametros\n"));
    EXPECT_TRUE(Tabela().isEmpty());
    // Done last, since from here on dm has no database and even reading the parameters fails,
    // under the prefix of the operation called.
    dm.AtribuiDb(nullptr, nullptr);
    EXPECT_TRUE(Erro([&] { dm.LeParamNovoFormato(); }).startsWith("ERRO ROTINA Tdmarquivos::LeParamNovoFormato\n"));
    EXPECT_TRUE(Erro([&] { dm.SalvaParametrosApl(); }).startsWith("ERRO ROTINA Tdmarquivos::SalvaParametrosApl\n"));
    EXPECT_TRUE(relatos.empty());
}

}  // namespace
