// The listings of the Simples Nacional registers on a new application
// database that the test fills with a few rows of its own.

#include "AplicacaoTeste.h"

namespace {

const QString kPoolEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

class RegistrosSimplesNacional : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        for (const char* t : {"AA013_SN_ALIQUOTAS", "AA012_SN_FAIXAS", "AA011_SN_VIGTABELAS", "AA010_SN_VIGENCIAS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Rows inserted out of key order, so the default order shows.
        Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM) "
            "VALUES (2, 'A SEGUNDA', '2012-01-01', NULL)");
        Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM) "
            "VALUES (1, 'B PRIMEIRA', '2000-01-01', '2011-12-31')");
        // Tables 3 and 1 of period 1, table 2 of period 2.
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (3, 1, 'ANEXO II')");
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (2, 2, 'ANEXO I')");
        Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (1, 1, 'ANEXO I')");
        // Bands 5 and 4 of table 1; table 3 has none.
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (5, 1, 120000.01, 240000)");
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (4, 1, 0, 120000)");
        Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
            "VALUES (6, 2, 0, 180000)");
        // Two rates of band 4, one of band 5; the register keeps fractions.
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (11, 4, 'ALIQ_CPP', 0.0275)");
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (10, 4, 'ALIQ_ICMS', 0.0125)");
        Sql("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (12, 5, 'ALIQ_SN', 0.0547)");
    }
};

TEST_F(RegistrosSimplesNacional, EachRegisterListsItsRowsByCodeOrTheOrderAsked) {
    struct Caso {
        const char* nome;
        std::function<ui::DataSource*(const QString&)> lista;
        QString ordem;
        QStringList campos;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"periods by code", [&](const QString& o) { return dm.AaAbreCadSimpesNacional(o); }, "",
         {"CODIGO", "DESCRICAO", "DATAFIM"}, {"1|B PRIMEIRA|31/12/2011", "2|A SEGUNDA|"}},
        {"periods by description", [&](const QString& o) { return dm.AaAbreCadSimpesNacional(o); }, "DESCRICAO",
         {"CODIGO"}, {"2", "1"}},
        {"tables of period 1", [&](const QString& o) { return dm.AaAbreCadVibTabelasSn("1", o); }, "",
         {"CODIGO", "DESCRICAO"}, {"1|ANEXO I", "3|ANEXO II"}},
        {"tables of period 1, last first", [&](const QString& o) { return dm.AaAbreCadVibTabelasSn("1", o); },
         "CODIGO DESC", {"CODIGO"}, {"3", "1"}},
        {"bands of table 1", [&](const QString& o) { return dm.AaAbreCadFaixasSn("1", o); }, "",
         {"CODIGO", "LIMITE_INICIAL", "LIMITE_FINAL"}, {"4|0|120000", "5|120000,01|240000"}},
        // The register's fractions come out as percentages.
        {"rates of band 4", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("4", o); }, "",
         {"CODIGO", "COD_FAIXA", "DESCRICAO", "ALIQUOTA"}, {"10|4|ALIQ_ICMS|1,25", "11|4|ALIQ_CPP|2,75"}},
        {"rates of band 4 by the percentage", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("4", o); },
         "ALIQUOTA DESC", {"DESCRICAO"}, {"ALIQ_CPP", "ALIQ_ICMS"}},
        {"rates of band 5", [&](const QString& o) { return dm.AaAbreCadAliquotasSn("5", o); }, "", {"ALIQUOTA"},
         {"5,47"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Le(c.lista(c.ordem), c.campos), c.esperado) << c.nome;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());
}

TEST_F(RegistrosSimplesNacional, RatesComeAsExactPercentagesUnderTheirOwnColumnNames) {
    ui::DataSource* ds = dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QString());
    fb::Query& q = *ds->DataSet();
    EXPECT_EQ(q.FieldNames(), (QStringList{"CODIGO", "COD_FAIXA", "DESCRICAO", "ALIQUOTA"}));
    q.Last();
    // 0.0275 x 100, kept exact.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal() == (fb::Decimal{275, -2}));
    dm.FechaQueryGenerico(ds);
}

TEST_F(RegistrosSimplesNacional, ACodeWithoutRowsGivesAnOpenEmptyList) {
    const std::vector<std::function<ui::DataSource*()>> listas = {
        [&] { return dm.AaAbreCadVibTabelasSn(QStringLiteral("9"), QString()); },
        [&] { return dm.AaAbreCadFaixasSn(QStringLiteral("3"), QString()); },  // a table without bands
        [&] { return dm.AaAbreCadAliquotasSn(QStringLiteral("6"), QString()); },  // a band without rates
    };
    for (size_t i = 0; i < listas.size(); ++i) {
        ui::DataSource* ds = listas[i]();
        EXPECT_TRUE(ds->DataSet()->Active()) << i;
        EXPECT_EQ(Le(ds, {"CODIGO"}), QStringList()) << i;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(RegistrosSimplesNacional, FailuresNameTheListingAndLeaveNoPairBusy) {
    struct Caso {
        const char* nome;
        std::function<void()> chama;
        QString prefixo;
    };
    const std::vector<Caso> casos = {
        // A code that is not a whole number never reaches the SQL.
        {"code with SQL", [&] { dm.AaAbreCadVibTabelasSn(QStringLiteral("1 OR 1=1"), QString()); },
         "ERRO Tdmarquivosapl::AaAbreCadVibTabelasSn\n"},
        {"empty code", [&] { dm.AaAbreCadFaixasSn(QString(), QString()); }, "ERRO Tdmarquivosapl::AaAbreCadFaixasSn\n"},
        // An order text is a list of columns, nothing else.
        {"order with SQL", [&] { dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QStringLiteral("1; DELETE")); },
         "ERRO Tdmarquivosapl::AaAbreCadAliquotasSn\n"},
        // A column the register lacks fails in the database.
        {"unknown column", [&] { dm.AaAbreCadSimpesNacional(QStringLiteral("NAO_EXISTE")); },
         "ERRO Tdmarquivosapl::AaAbreCadSimpesNacional\n"},
    };
    for (const Caso& c : casos) {
        const QString e = Erro(c.chama);
        EXPECT_TRUE(e.startsWith(c.prefixo)) << c.nome << ": " << e;
        EXPECT_GT(e.size(), c.prefixo.size()) << c.nome;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.nome;
    }
    // None of them shows the message window.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA013_SN_ALIQUOTAS")), QStringLiteral("3"));
}

TEST_F(RegistrosSimplesNacional, AFullPoolGivesThePoolTextAlone) {
    const auto ocupados = Ocupa();
    EXPECT_EQ(Erro([&] { dm.AaAbreCadSimpesNacional(QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadVibTabelasSn(QStringLiteral("1"), QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadFaixasSn(QStringLiteral("1"), QString()); }), kPoolEsgotado);
    EXPECT_EQ(Erro([&] { dm.AaAbreCadAliquotasSn(QStringLiteral("4"), QString()); }), kPoolEsgotado);
    EXPECT_TRUE(relatos.empty());
    for (fb::Query* q : ocupados) q->Close();
    // Once a pair is free again the listing runs.
    EXPECT_EQ(Le(dm.AaAbreCadSimpesNacional(QString()), {"CODIGO"}), (QStringList{"1", "2"}));
}

}  // namespace
