// Emptying a table with its generator and bringing groups of generators up
// to the keys in use, on copies of both model databases. What counts is what
// a second connection sees: only committed work.

#include "AuditoriaTeste.h"

#include "records/Geralbrevanton.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Catalog.h"

#include <map>

using namespace Geralbrevanton;

namespace {

class Manutencao : public Auditoria {
protected:
    // A table whose generator stands at gen (none when gen < 0), with the
    // given keys.
    void Tabela(fb::Database& db, const QString& nome, int gen, const QList<int>& chaves) {
        Sql(db, QStringLiteral("CREATE TABLE %1 (CODIGO INTEGER NOT NULL, NOME VARCHAR(10))").arg(nome));
        if (gen >= 0) {
            Sql(db, QStringLiteral("CREATE GENERATOR GEN_%1").arg(nome));
            Sql(db, QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(nome).arg(gen));
        }
        for (int c : chaves) Sql(db, QStringLiteral("INSERT INTO %1 (CODIGO) VALUES (%2)").arg(nome).arg(c));
    }
    // A row of key codigo, its other required columns filled with a value of
    // their type.
    void Insere(fb::Database& db, const QString& tabela, int codigo) {
        QStringList colunas{QStringLiteral("CODIGO")}, valores{QString::number(codigo)};
        for (const fb::ColumnInfo& c : fb::catalog::Columns(db, tabela)) {
            if (c.nullable || c.name == QLatin1String("CODIGO")) continue;
            colunas << c.name;
            if (c.typeName == QLatin1String("DATE"))
                valores << QStringLiteral("'2020-01-01'");
            else if (c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR"))
                valores << QStringLiteral("'1'");
            else
                valores << QStringLiteral("1");
        }
        Sql(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(','), valores.join(',')));
    }
    // A trigger that refuses to delete the row of key 2.
    void RecusaExcluir(fb::Database& db, const QString& tabela) {
        Sql(db, QStringLiteral("CREATE EXCEPTION E_RECUSA 'linha protegida'"));
        Sql(db, QStringLiteral("CREATE TRIGGER T_RECUSA FOR %1 BEFORE DELETE AS BEGIN "
                               "IF (OLD.CODIGO = 2) THEN EXCEPTION E_RECUSA; END")
                    .arg(tabela));
    }
    // Row count and generator value ("-" without generator) as another
    // connection sees them.
    QString Estado(fb::Database& db, const QString& tabela) {
        fb::Database outra(db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        QString r = q.Fields(0).AsString() + QStringLiteral(" linhas, gen ");
        q.Close();
        if (fb::catalog::GeneratorExists(outra, QStringLiteral("GEN_") + tabela)) {
            q.setSql(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(tabela));
            q.Open();
            r += q.Fields(0).AsString();
            q.Close();
        } else {
            r += QLatin1Char('-');
        }
        outra.Close();
        return r;
    }
    QString Gen(fb::Database& db, const QString& tabela) {
        fb::Database outra(db.params());
        outra.Open();
        fb::Query q(outra);
        q.setSql(QStringLiteral("SELECT GEN_ID(GEN_%1, 0) FROM RDB$DATABASE").arg(tabela));
        q.Open();
        const QString r = q.Fields(0).AsString();
        q.Close();
        outra.Close();
        return r;
    }
    void PoeGen(fb::Database& db, const QString& tabela, int n) {
        Sql(db, QStringLiteral("SET GENERATOR GEN_%1 TO %2").arg(tabela).arg(n));
    }
    int LivresApl() {
        int n = 0;
        for (int i = 1; i <= dmApl.pool().Quantidade(); ++i) n += dmApl.pool().qr(i)->Active() ? 0 : 1;
        return n;
    }
};

// ------------------------------------------------------ emptying a table

TEST_F(Manutencao, EmptiesATableAndBringsItsGeneratorBackToZero) {
    Tabela(aud, QStringLiteral("T_COM"), 7, {3, 5, 7});
    Tabela(aud, QStringLiteral("T_SEM"), -1, {1, 2});
    Tabela(aud, QStringLiteral("T_VAZIA"), 4, {});
    struct Caso {
        const char* tabela;
        const char* antes;
        const char* depois;
    };
    const Caso casos[] = {
        {"T_COM", "3 linhas, gen 7", "0 linhas, gen 0"},
        // No generator: only the rows go.
        {"T_SEM", "2 linhas, gen -", "0 linhas, gen -"},
        // An empty table still has its generator reset.
        {"T_VAZIA", "0 linhas, gen 4", "0 linhas, gen 0"},
    };
    for (const Caso& c : casos) {
        const QString t = QLatin1String(c.tabela);
        EXPECT_EQ(Estado(aud, t), QLatin1String(c.antes)) << c.tabela;
        dm.ApagaRegistrosTabela(t);
        EXPECT_EQ(Estado(aud, t), QLatin1String(c.depois)) << c.tabela;
    }
    // The next key drawn for the table is 1 again.
    Sql(QStringLiteral("INSERT INTO T_COM (CODIGO) VALUES (GEN_ID(GEN_T_COM, 1))"));
    EXPECT_EQ(Estado(aud, QStringLiteral("T_COM")), QStringLiteral("1 linhas, gen 1"));
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Manutencao, EmptyingRunsInTheCallersTransactionAndGoesWithItsRollback) {
    Tabela(aud, QStringLiteral("T_A"), 9, {8, 9});
    Tabela(aud, QStringLiteral("T_B"), 4, {1, 2, 4});
    RecusaExcluir(aud, QStringLiteral("T_B"));

    // Committed by the caller: both tables and generators together.
    {
        fb::Transaction tr(aud);
        tr.StartTransaction();
        dm.ApagaRegistrosTabela(QStringLiteral("T_A"), &tr);
        // Nothing is committed by the routine itself.
        EXPECT_EQ(Estado(aud, QStringLiteral("T_A")), QStringLiteral("2 linhas, gen 9"));
        const QString erro = Erro([&] { dm.ApagaRegistrosTabela(QStringLiteral("T_B"), &tr); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::ApagaRegistrosTabela:\n "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("linha protegida"))) << erro.toStdString();
        // The caller rolls back: the first table keeps its rows and its
        // generator although its own emptying had succeeded.
        tr.Rollback();
    }
    EXPECT_EQ(Estado(aud, QStringLiteral("T_A")), QStringLiteral("2 linhas, gen 9"));
    EXPECT_EQ(Estado(aud, QStringLiteral("T_B")), QStringLiteral("3 linhas, gen 4"));

    // Alone, a refused delete leaves the table and its generator.
    EXPECT_FALSE(Erro([&] { dm.ApagaRegistrosTabela(QStringLiteral("T_B")); }).isEmpty());
    EXPECT_EQ(Estado(aud, QStringLiteral("T_B")), QStringLiteral("3 linhas, gen 4"));

    fb::Transaction tr(aud);
    tr.StartTransaction();
    dm.ApagaRegistrosTabela(QStringLiteral("T_A"), &tr);
    tr.Commit();
    EXPECT_EQ(Estado(aud, QStringLiteral("T_A")), QStringLiteral("0 linhas, gen 0"));
    // The routine reports without the message window.
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Manutencao, EmptyingRefusesANameThatIsNoTableBeforeAnyStatement) {
    Tabela(aud, QStringLiteral("T_A"), 3, {1, 2, 3});
    Sql(QStringLiteral("CREATE VIEW V_A AS SELECT CODIGO FROM T_A"));
    for (const char* nome : {"T_NENHUMA", "V_A", "T_A WHERE CODIGO = 1", "T_A; DELETE FROM T_A", ""}) {
        const QString erro = Erro([&] { dm.ApagaRegistrosTabela(QString::fromUtf8(nome)); });
        EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivos::ApagaRegistrosTabela:\n tabela inexistente: ") +
                            QString::fromUtf8(nome))
            << nome;
    }
    EXPECT_EQ(Estado(aud, QStringLiteral("T_A")), QStringLiteral("3 linhas, gen 3"));
    // Letter case and blanks around a real name do not matter.
    dm.ApagaRegistrosTabela(QStringLiteral(" t_a "));
    EXPECT_EQ(Estado(aud, QStringLiteral("T_A")), QStringLiteral("0 linhas, gen 0"));
}

// --------------------------------------------- company MVA generators

TEST_F(Manutencao, CompanyMvaGeneratorsFollowTheHighestKeyOfTheirTables) {
    // Highest key per table; the tables without rows go to 0 even from a
    // generator ahead of them.
    const std::map<QString, int> maiores{{AUD_100MVA_VIGENCIA, 3}, {AUD_101MVA_GR, 12}, {AUD_103MVA_SUBITENS, 40}};
    for (const auto& [tabela, maior] : maiores)
        for (int c : {1, maior}) Insere(aud, tabela, c);
    for (const QString& t : Tdmarquivos::TabelasMvaEmpresa()) PoeGen(aud, t, 25);

    dm.AcertaGeneratorsMvaEmpresa();

    const std::map<QString, QString> esperado{
        {AUD_100MVA_VIGENCIA, "3"},  {AUD_101MVA_GR, "12"},     {AUD_102MVA_SUBGR, "0"},    {AUD_103MVA_ITENS, "0"},
        {AUD_103MVA_SUBITENS, "40"}, {AUD_1031MVA_IT_NCM, "0"}, {AUD_1032MVA_IT_CEST, "0"}, {AUD_106MVA_CONJUNTO, "0"}};
    ASSERT_EQ(Tdmarquivos::TabelasMvaEmpresa().size(), 8);
    for (const QString& t : Tdmarquivos::TabelasMvaEmpresa()) EXPECT_EQ(Gen(aud, t), esperado.at(t)) << t.toStdString();
    EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação bem sucedida")});
    // Rows stay.
    EXPECT_EQ(Estado(aud, AUD_103MVA_SUBITENS), QStringLiteral("2 linhas, gen 40"));
}

TEST_F(Manutencao, CompanyMvaGeneratorsMoveAllOrNone) {
    Insere(aud, AUD_100MVA_VIGENCIA, 6);
    for (const QString& t : Tdmarquivos::TabelasMvaEmpresa()) PoeGen(aud, t, 25);
    // The seventh table lost its generator: its setting fails after six
    // others were set.
    Sql(QStringLiteral("DROP PROCEDURE PROC_GEN_") + AUD_1032MVA_IT_CEST);
    Sql(QStringLiteral("DROP GENERATOR GEN_") + AUD_1032MVA_IT_CEST);

    const QString erro = Erro([&] { dm.AcertaGeneratorsMvaEmpresa(); });

    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivos::AcertaGeneratorsMvaEmpresa: "))) << erro.toStdString();
    for (const QString& t : Tdmarquivos::TabelasMvaEmpresa())
        if (t != AUD_1032MVA_IT_CEST) EXPECT_EQ(Gen(aud, t), QStringLiteral("25")) << t.toStdString();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(relatos[0].linhas, QStringList{QStringLiteral("SET GENERATOR GEN_AUD_1032MVA_IT_CEST TO 0")});
}

TEST_F(Manutencao, CompanyMvaGeneratorsCountTheRowsOfTheCallersTransaction) {
    fb::Transaction tr(aud);
    tr.StartTransaction();
    aud.ExecuteImmediate(QStringLiteral("INSERT INTO %1 (CODIGO, CODSUBGRUPO) VALUES (17, 1)").arg(AUD_103MVA_ITENS), &tr);
    dm.AcertaGeneratorsMvaEmpresa(&tr);
    // Not committed yet.
    EXPECT_EQ(Gen(aud, AUD_103MVA_ITENS), QStringLiteral("0"));
    tr.Commit();
    EXPECT_EQ(Gen(aud, AUD_103MVA_ITENS), QStringLiteral("17"));
}

// --------------------------------- application highest keys and generators

TEST_F(Manutencao, HighestKeyOfAnApplicationTable) {
    Tabela(apl, QStringLiteral("T_K"), 0, {});
    const int livres = LivresApl();
    EXPECT_EQ(dmApl.ObtemMaxCodigoTab(QStringLiteral("T_K")), 0);
    Sql(apl, QStringLiteral("INSERT INTO T_K (CODIGO) VALUES (41)"));
    Sql(apl, QStringLiteral("INSERT INTO T_K (CODIGO) VALUES (9)"));
    EXPECT_EQ(dmApl.ObtemMaxCodigoTab(QStringLiteral("T_K")), 41);
    EXPECT_EQ(LivresApl(), livres);

    const QString erro = Erro([&] { dmApl.ObtemMaxCodigoTab(QStringLiteral("T_K; DROP TABLE T_K")); });
    EXPECT_EQ(erro, QStringLiteral("ERRO ROTINA Tdmarquivosapl::AbreMaxCodigoTab: tabela inexistente: T_K; DROP TABLE T_K"));
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(LivresApl(), livres);

    // An exhausted pool refuses before any SQL.
    auto ocupadas = Ocupa(dmApl.pool());
    EXPECT_EQ(Erro([&] { dmApl.ObtemMaxCodigoTab(QStringLiteral("T_K")); }), kEsgotado);
    for (fb::Query* q : ocupadas) q->Close();
}

// Tables keyed by a CNPJ hold codes past 32 bits: the highest key and the
// generator set from it keep every digit, in both databases.
TEST_F(Manutencao, ACnpjKeyedTableGivesItsWholeHighestKeyAndGenerator) {
    for (fb::Database* db : {&aud, &apl}) {
        Sql(*db, QStringLiteral("CREATE TABLE T_CNPJ (CODIGO BIGINT NOT NULL, NOME VARCHAR(10))"));
        Sql(*db, QStringLiteral("CREATE GENERATOR GEN_T_CNPJ"));
        Sql(*db, QStringLiteral("INSERT INTO T_CNPJ (CODIGO) VALUES (11222333000181)"));
        Sql(*db, QStringLiteral("INSERT INTO T_CNPJ (CODIGO) VALUES (4294967297)"));
    }
    EXPECT_EQ(dm.ObtemMaxCodigoTab(QStringLiteral("T_CNPJ")), Q_INT64_C(11222333000181));
    dm.AcertaGeneratorTabela(QStringLiteral("T_CNPJ"));
    EXPECT_EQ(Gen(aud, QStringLiteral("T_CNPJ")), QStringLiteral("11222333000181"));

    const qint64 maior = dmApl.ObtemMaxCodigoTab(QStringLiteral("T_CNPJ"));
    EXPECT_EQ(maior, Q_INT64_C(11222333000181));
    dmApl.AcertaGenerator(QStringLiteral("T_CNPJ"), maior);
    EXPECT_EQ(Gen(apl, QStringLiteral("T_CNPJ")), QStringLiteral("11222333000181"));
}

TEST_F(Manutencao, ApplicationMvaAndNcmGeneratorsFollowTheHighestKeys) {
    struct Caso {
        const char* nome;
        std::function<void()> roda;
        QStringList tabelas;
    };
    const Caso casos[] = {
        {"MVA", [this] { dmApl.AcertaGeneratorsMvaApl(); }, Tdmdbapl::TabelasMva()},
        {"NCM", [this] { dmApl.AcertaGeneratorsNcmApl(); }, Tdmdbapl::TabelasNcm()},
    };
    ASSERT_EQ(Tdmdbapl::TabelasMva().size(), 12);
    ASSERT_EQ(Tdmdbapl::TabelasNcm().size(), 8);
    for (const Caso& c : casos) {
        dialogos.clear();
        // Empty tables go to 0 from a generator ahead of them; the second
        // table of the group, with keys 2 and 30, to 30 from one behind.
        for (const QString& t : c.tabelas) PoeGen(apl, t, 13);
        const QString segunda = c.tabelas.at(1);
        for (int k : {2, 30}) Insere(apl, segunda, k);
        c.roda();
        for (const QString& t : c.tabelas)
            EXPECT_EQ(Gen(apl, t), t == segunda ? QStringLiteral("30") : QStringLiteral("0"))
                << c.nome << ' ' << t.toStdString();
        EXPECT_EQ(dialogos.messages(), QStringList{QStringLiteral("operação bem sucedida")}) << c.nome;
    }
}

TEST_F(Manutencao, ApplicationGeneratorsMoveAllOrNoneAndNameTheFailingStatement) {
    for (const QString& t : Tdmdbapl::TabelasMva()) PoeGen(apl, t, 13);
    Insere(apl, AA0141MVA_GR, 30);
    // The last table of the group is gone: its highest key cannot be read.
    const QString ultima = Tdmdbapl::TabelasMva().last();
    Sql(apl, QStringLiteral("DROP TABLE ") + ultima);

    const QString erro = Erro([&] { dmApl.AcertaGeneratorsMvaApl(); });

    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO ROTINA Tdmarquivosapl::AcertaGeneratorsMvaApl: "))) << erro.toStdString();
    for (const QString& t : Tdmdbapl::TabelasMva()) EXPECT_EQ(Gen(apl, t), QStringLiteral("13")) << t.toStdString();
    EXPECT_TRUE(dialogos.messages().isEmpty());
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].linhas, QStringList{QStringLiteral("SELECT MAX(CODIGO) FROM ") + ultima});

    // With the table back the same call succeeds and counts the new key.
    Sql(apl, QStringLiteral("CREATE TABLE %1 (CODIGO INTEGER NOT NULL)").arg(ultima));
    dmApl.AcertaGeneratorsMvaApl();
    EXPECT_EQ(Gen(apl, AA0141MVA_GR), QStringLiteral("30"));
    EXPECT_EQ(Gen(apl, AA0140MVA_VIGENCIA), QStringLiteral("0"));
}

}  // namespace
