// The product register of the audit query module on a new audit database
// filled by each test: the product tree, the taxation of a product over
// time and the supplier links.

#include "AuditoriaTeste.h"

#include <functional>

namespace {

// Groups 1 ALIMENTOS, 2 LIMPEZA; subgroups 11 GRAOS (group 1), 21 SABOES
// (group 2); sub-subgroups 111 ARROZ and 112 FEIJAO (subgroup 11), 113
// (subgroup 99, missing).
// Products 1 ARROZ TIPO 1 and 2 ARROZ INTEGRAL (111), 3 FEIJAO (112),
// 4 AVULSO (sub-subgroup 555, missing).
// Taxation rows: product 1: 10 (2022, closed), 11 (from 2023, open);
// product 2: 20 (2021) and 21 (first half of 2022), both closed; product 3
// none. Row 11 carries MVA sub-item 40 (35 %).
class Produtos : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')");
        Sql("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (2, 'LIMPEZA')");
        Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 1, 'GRAOS')");
        Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (21, 2, 'SABOES')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (111, 11, 'ARROZ')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (112, 11, 'FEIJAO')");
        Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (113, 99, 'SOLTO')");
        const char* produtos[] = {"1, 'ARROZ TIPO 1', 'KG', 111", "2, 'ARROZ INTEGRAL', 'KG', 111",
                                  "3, 'FEIJAO', 'KG', 112", "4, 'AVULSO', 'UN', 555"};
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (%1)")
                    .arg(QLatin1String(p)));
        const char* vigencias[] = {"10, 1, '2022-01-01', '2022-12-31', 17, NULL", "11, 1, '2023-01-01', NULL, 18, 40",
                                   "20, 2, '2021-01-01', '2021-12-31', 12, NULL",
                                   "21, 2, '2022-01-01', '2022-06-30', 12, NULL"};
        for (const char* v : vigencias)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, "
                               "ALIQUOTA, COD_MVA) VALUES (%1)")
                    .arg(QLatin1String(v)));
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35)");
    }
    // Whether the statement ordered its rows.
    static bool Ordena(ui::DataSource* ds) { return !Sql(ds).filter("ORDER BY").isEmpty(); }
};

TEST_F(Produtos, TreeLevelsListTheirRowsOrderedOnlyWhenAsked) {
    ui::DataSource* ds = dm.Aud_CsCadGruProds(QString());
    EXPECT_FALSE(Ordena(ds));
    EXPECT_EQ(Le(ds, {"CODIGO", "DESCRICAO"}).size(), 2);
    EXPECT_EQ(Le(dm.Aud_CsCadGruProds("DESCRICAO DESC"), {"DESCRICAO"}), (QStringList{"LIMPEZA", "ALIMENTOS"}));
    ds = dm.Aud_CsCadSubGruProds("1", QString());
    EXPECT_FALSE(Ordena(ds));
    EXPECT_EQ(Le(ds, {"CODIGO", "DESCRICAO"}), (QStringList{"11|GRAOS"}));
    ds = dm.Aud_CsCadSubSubGruProds("11", QString());
    EXPECT_FALSE(Ordena(ds));
    EXPECT_EQ(Le(ds, {"CODIGO"}).size(), 2);
    EXPECT_EQ(Le(dm.Aud_CsCadSubSubGruProds("11", "DESCRICAO DESC"), {"DESCRICAO"}), (QStringList{"FEIJAO", "ARROZ"}));
    // The two product lists of a sub-subgroup hold the same rows; only the
    // second orders them, by code.
    ds = dm.Aud_ProdsDeUmSubSubGr("111", QString());
    EXPECT_FALSE(Ordena(ds));
    QStringList semOrdem = Le(ds, {"CODIGO", "DESCRICAO"});
    semOrdem.sort();
    EXPECT_EQ(semOrdem, (QStringList{"1|ARROZ TIPO 1", "2|ARROZ INTEGRAL"}));
    EXPECT_EQ(Le(dm.Aud_ProdsDeUmSubSubGr("111", "DESCRICAO"), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(Le(dm.Aud_CsProdsDoGrupo("111", QString()), {"CODIGO", "DESCRICAO"}),
              (QStringList{"1|ARROZ TIPO 1", "2|ARROZ INTEGRAL"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, TreeFailuresCarryTheOperationsPrefixAndWindow) {
    const struct {
        const char* operacao;
        std::function<ui::DataSource*()> lista;
        bool janela;
    } casos[] = {
        {"Aud_CsCadGruProds", [&] { return dm.Aud_CsCadGruProds("1; X"); }, false},
        {"Aud_CsCadSubGruProds", [&] { return dm.Aud_CsCadSubGruProds("", QString()); }, true},
        {"Aud_CsCadSubSubGruProds", [&] { return dm.Aud_CsCadSubSubGruProds("x", QString()); }, true},
        {"Aud_ProdsDeUmSubSubGr", [&] { return dm.Aud_ProdsDeUmSubSubGr("1 OR 1=1", QString()); }, false},
        {"Aud_CsProdsDoGrupo", [&] { return dm.Aud_CsProdsDoGrupo("", QString()); }, false},
        {"Aud_CsGruposProds", [&] { return dm.Aud_CsGruposProds("GRUPO;"); }, false},
        {"Aud_CsVincProdsUf", [&] { return dm.Aud_CsVincProdsUf("(CNPJ)"); }, false},
        {"UltimaVigTribProd", [&] { return dm.UltimaVigTribProd("1.5"); }, true},
    };
    for (const auto& c : casos) {
        relatos.clear();
        const QString e = Erro(c.lista);
        EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::" + QLatin1String(c.operacao) + "\n")) << e;
        EXPECT_EQ(relatos.size(), c.janela ? 1u : 0u) << c.operacao;
        if (c.janela && !relatos.empty()) EXPECT_EQ(relatos[0].mensagem, e);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, SubSubGroupsWithTheirSubgroupAndGroup) {
    EXPECT_EQ(Le(dm.Aud_CsGruposProds(QString()),
                 {"CODIGO", "CODSUBGRUPO", "SUB_SUB_GRUPO", "COD_EM_SUBGRUPO", "CODGRUPO", "SUB_GRUPO", "COD_EM_GRUPO",
                  "GRUPO"}),
              (QStringList{"111|11|ARROZ|11|1|GRAOS|1|ALIMENTOS", "112|11|FEIJAO|11|1|GRAOS|1|ALIMENTOS",
                           "113|99|SOLTO|||||"}));
}

TEST_F(Produtos, RegisterWithClassificationAndTheWindowsFilter) {
    const QStringList colunas{"CODIGO", "DESCRICAO", "COD_SUBGRUPO", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO"};
    EXPECT_EQ(Le(dm.Aud_CsCadProds(QString(), TInfFiltro()), colunas),
              (QStringList{"2|ARROZ INTEGRAL|111|ARROZ|GRAOS|ALIMENTOS", "1|ARROZ TIPO 1|111|ARROZ|GRAOS|ALIMENTOS",
                           "4|AVULSO|555|||", "3|FEIJAO|112|FEIJAO|GRAOS|ALIMENTOS"}));
    // The filter names columns by the statement's table letters.
    TInfFiltro filtro;
    TInfItemFiltro c;
    c.Campo = "B.DESCRICAO";
    c.Operador = "=";
    c.Valor = "arroz";
    c.Tipo = 1;
    filtro.Itens.push_back(c);
    EXPECT_EQ(Le(dm.Aud_CsCadProds("CODIGO", filtro), {"CODIGO"}), (QStringList{"1", "2"}));
    // An output name is no column there: shown under one text, raised under
    // the other.
    filtro.Itens[0].Campo = "SUB_SUB_GRUPO";
    const QString e = Erro([&] { dm.Aud_CsCadProds(QString(), filtro); });
    EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::Aud_CsCadProds\n")) << e;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO ROTINA Tdmarquivos::Aud_CsCadProds: ")) << relatos[0].mensagem;
    EXPECT_EQ(relatos[0].mensagem.mid(relatos[0].mensagem.indexOf(": ") + 2), e.mid(e.indexOf('\n') + 1));
    EXPECT_EQ(relatos[0].linhas.last(), "ORDER BY A.DESCRICAO");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, OpenTaxationRowAndTheLatestOne) {
    const struct {
        const char* produto;
        bool aberta;
        const char* ultima;
    } casos[] = {{"1", true, "11|01/01/2023|"}, {"2", false, "21|01/01/2022|30/06/2022"}, {"3", false, nullptr}};
    for (const auto& c : casos) {
        EXPECT_EQ(dm.ProdTribComVigenciaAberta(QLatin1String(c.produto)), c.aberta) << c.produto;
        const QStringList ultima =
            Le(dm.UltimaVigTribProd(QLatin1String(c.produto)), {"CODIGO", "DATA_INI_VIG", "DATA_FIM_VIG"});
        EXPECT_EQ(ultima, c.ultima ? QStringList{QLatin1String(c.ultima)} : QStringList()) << c.produto;
    }
    // Emitter 5 has an open tax situation, 6 only closed ones.
    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
        "SIT_CADASTRAL) VALUES (1, 5, '2020-01-01', NULL, 1, 1, 1)");
    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
        "SIT_CADASTRAL) VALUES (2, 6, '2020-01-01', '2020-12-31', 1, 1, 1)");
    EXPECT_TRUE(dm.EmitDestSitTribComVigAberta("5"));
    EXPECT_FALSE(dm.EmitDestSitTribComVigAberta("6"));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // Failures: one text shown, another raised.
    const struct {
        const char* operacao;
        std::function<void()> f;
    } falhas[] = {{"ProdTribComVigenciaAberta", [&] { dm.ProdTribComVigenciaAberta("x"); }},
                  {"EmitDestSitTribComVigAberta", [&] { dm.EmitDestSitTribComVigAberta(""); }}};
    for (const auto& f : falhas) {
        relatos.clear();
        const QString op = QLatin1String(f.operacao);
        const QString e = Erro(f.f);
        EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::" + op + "\n '")) << e;
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_EQ(relatos[0].mensagem, "ERRO ROTINA Tdmarquivos::" + op + ": " + e.mid(e.indexOf("\n ") + 2));
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, TaxationRowsInUseByEntryItems) {
    // Items (code, product, taxation row): two on row 11, one on row 21,
    // two on rows that do not exist.
    const char* itens[] = {"1, 1, 11", "2, 1, 11", "3, 2, 21", "4, 3, 0", "5, 3, 99"};
    for (const char* i : itens)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODPRODSERV, COD_PROD_TRIB, CODIGONOTA, EMIT_CNPJ_CPF) "
                           "VALUES (%1, 1, 0)").arg(QLatin1String(i)));
    EXPECT_EQ(Le(dm.Aud_ItensProdTrib(QString()),
                 {"CODIGO", "COD_PROD_TRIB", "ALIQUOTA", "COD_MVA", "MVA", "CODPRODSERV", "DESCRICAO", "UNIDADE",
                  "DATA_INI_VIG", "DATA_FIM_VIG"}),
              (QStringList{"21|21|12|||2|ARROZ INTEGRAL|KG|01/01/2022|30/06/2022",
                           "11|11|18|40|35|1|ARROZ TIPO 1|KG|01/01/2023|", "|99||||3|FEIJAO|KG||"}));
    // Its failures: one text shown, another raised.
    const QString e = Erro([&] { dm.Aud_ItensProdTrib("DESCRICAO,"); });
    EXPECT_TRUE(e.startsWith("erro rotina Tdmarquivos::Aud_ItensProdTrib:")) << e;
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, "ERRO ROTINA Tdmarquivos::Aud_ItensProdTrib:" + e.mid(43));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, SupplierLinksWithTheirSupplierAndMargin) {
    // Supplier 111 is registered twice; 222 not at all.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (1, 1, 111, 'ALFA', 'SP')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (2, 2, 111, 'ALFA FILIAL', 'RJ')");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD, COD_MVA) VALUES (1, 1, 111, 'A-1', 40)");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (2, 9, 222, 'Z')");
    EXPECT_EQ(Le(dm.Aud_CsVincProdsUf("CNPJ, NOME"),
                 {"CODPROD", "CNPJ", "CNPJ_CODPROD", "CODIGO_EM_CADPROD", "DESCRICAO", "END_UF", "COD_MVA", "MVA",
                  "NOME", "CODIGO"}),
              (QStringList{"1|111|A-1|1|ARROZ TIPO 1|SP|40|35|ALFA|1", "1|111|A-1|1|ARROZ TIPO 1|RJ|40|35|ALFA FILIAL|1",
                           "9|222|Z|||||||2"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
