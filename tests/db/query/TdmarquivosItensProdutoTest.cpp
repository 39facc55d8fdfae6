// Where the products of the register occur, on a new audit database filled
// by each test: the taxation rows and entry items of a sub-subgroup, final
// products with their raw materials, and the entry, output and inventory
// items of one product.

#include "AuditoriaTeste.h"

#include <functional>

namespace {

// Products 1 ARROZ TIPO 1 and 2 ARROZ INTEGRAL (sub-subgroup 111), 3 FEIJAO
// (112); product 1's register MVA is 41. Sub-subgroups 111, 112, 113.
// Taxation rows: 10 (product 1, kept under sub-subgroup 112), 11 (product
// 1, MVA 40), 20 (product 2), 30 (product 8, not registered).
class ItensProduto : public Auditoria {
protected:
    // Products go in with their own sub-subgroup and the taxation rows with another copy of it;
    // the tests depend on the two disagreeing for row 10.
    void SetUp() override {
        Auditoria::SetUp();
        // arg() replaces both occurrences of %1, so 111 becomes the row (111, 11, 'S111').
        for (int s : {111, 112, 113})
            Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (%1, 11, 'S%1')")
                    .arg(s));
        const char* produtos[] = {"1, 'ARROZ TIPO 1', 'KG', 111, 41", "2, 'ARROZ INTEGRAL', 'KG', 111, NULL",
                                  "3, 'FEIJAO', 'SC', 112, NULL"};
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO, COD_MVA) VALUES (%1)")
                    .arg(QLatin1String(p)));
        // Row 10 says 112 while its product 1 is in 111. Row 30 says 111 but its product 8 has no
        // register row, so it must not be listed under 111.
        const char* vigencias[] = {"10, 1, 112, NULL", "11, 1, 111, 40", "20, 2, 111, NULL", "30, 8, 111, NULL"};
        for (const char* v : vigencias)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, COD_SUBGRUPO, COD_MVA) VALUES (%1)")
                    .arg(QLatin1String(v)));
    }
    // Tests that need entry items call this first, as SetUp adds none. Note 1 has a registered
    // sender and its own CFOP and CONTROLE; note 2 has an unknown sender and leaves its dates
    // empty.
    void ItensEntrada() {
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (3, 1, 'ALFA', 'SP')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAENTRADA, CFOP, CONTROLE, NUMERO, DATAENT_CONFIRM) "
            "VALUES (1, 3, '2023-02-01', '1102', 8, 501, '2023-02-02')");
        Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO) VALUES (2, 7, 502)");
        // Item (code, note, product, item number, taxation row, MVA, CFOP).
        const char* itens[] = {"1, 1, 1, '002', 11, 43, '1403'", "2, 2, 1, '001', 0, 44, '2102'",
                               "3, 1, 3, '001', 0, NULL, '1102'", "4, 1, NULL, '003', 0, NULL, '1102'"};
        // The seven listed values fill the first columns; CONTROLE is 5 and EMIT_CNPJ_CPF 0 for
        // all items. The 5 differs from the 8 of note 1, so the two CONTROLE columns can be told
        // apart.
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, NUMORDEMITEM, "
                               "COD_PROD_TRIB, COD_MVA, CFOP, CONTROLE, EMIT_CNPJ_CPF) VALUES (%1, 5, 0)")
                    .arg(QLatin1String(i)));
    }
    // The one message-window text shown, or a note saying how many there were.
    QString Mostrado() const {
        // Returning the count as text makes a comparison fail with a readable reason, and avoids
        // reading relatos[0] when it is empty.
        return relatos.size() == 1 ? relatos[0].mensagem : QStringLiteral("<%1 relatos>").arg(relatos.size());
    }
};

// Both lists select by the sub-subgroup in the product register, not by the one stored in the
// taxation row. The failures of four operations are checked afterwards.
TEST_F(ItensProduto, SubSubGroupListsFollowTheProductsOwnSubSubGroup) {
    ItensEntrada();
    // Row 10 keeps 112 but its product belongs to 111; row 30's product is
    // not registered.
    EXPECT_EQ(Le(dm.AudCsTribProdSubSubGr("111", "CODIGO"),
                 {"CODIGO", "CODPRODSERV", "COD_SUBGRUPO", "COD_MVA", "CODIGO_EM_PRODUTO", "DESCRICAO_PRODUTO",
                  "COD_SUBGRUPO1", "COD_MVA1", "CODIGO_EM_GRUPO", "CODSUBGRUPO", "DESCRICAO_SUBGRUPO"}),
              (QStringList{"10|1|112||1|ARROZ TIPO 1|111|41|111|11|S111", "11|1|111|40|1|ARROZ TIPO 1|111|41|111|11|S111",
                           "20|2|111||2|ARROZ INTEGRAL|111||111|11|S111"}));
    // Row 10 is stored under 112 but follows product 1 to 111. The only product of 112 is 3, which
    // has no taxation row, so nothing is left.
    EXPECT_EQ(Le(dm.AudCsTribProdSubSubGr("112", QString()), {"CODIGO"}), QStringList());
    EXPECT_EQ(Le(dm.AudCsItemEntProdSubSubGr("111", "CODIGO"),
                 {"CODPRODSERV", "DESCRICAO_PRODUTO", "DESCRICAO_SUBSUBGRUPO", "CODIGO", "CODIGONOTA"}),
              (QStringList{"1|ARROZ TIPO 1|S111|1|1", "1|ARROZ TIPO 1|S111|2|2"}));
    // Item 3 is the only entry item of product 3; item 4, which has no product, belongs to no
    // sub-subgroup.
    EXPECT_EQ(Le(dm.AudCsItemEntProdSubSubGr("112", QString()), {"CODIGO", "UNIDADE"}), (QStringList{"3|SC"}));
    // A sub-subgroup without products.
    EXPECT_EQ(Le(dm.AudCsItemEntProdSubSubGr("113", QString()), {"CODIGO"}), QStringList());
    EXPECT_TRUE(relatos.empty());
    // Failures are shown with the SQL lines, then raised with the same text.
    const struct {
        // Wrapped as a function so that the call runs inside Erro, after the messages have been
        // cleared.
        std::function<void()> f;
        const char* prefixo;
    } falhas[] = {
        {[&] { dm.AudCsTribProdSubSubGr("", QString()); }, "ERRO Tdmarquivos::AudCsTribProdSubSubGr\n '"},
        {[&] { dm.AudCsItemEntProdSubSubGr("1 OR 1=1", QString()); }, "ERRO Tdmarquivos::AudCsItemEntProdSubSubGr\n '"},
        {[&] { dm.AudMontaProdFinal("1;"); }, "erro rotina Tdmarquivos::AudMontaProdFinal: "},
        {[&] { dm.AudMatPrimaProdFinal("x", QString()); }, "erro rotina Tdmarquivos::AudMatPrimaProdFinal: '"},
    };
    for (const auto& f : falhas) {
        relatos.clear();
        const QString e = Erro(f.f);
        EXPECT_TRUE(e.startsWith(QString::fromUtf8(f.prefixo))) << e;
        // The window must show the raised text unchanged, and exactly once.
        EXPECT_EQ(Mostrado(), e);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Final products and materials are completed from the register where a row exists, and each keeps
// its own description beside the registered name.
TEST_F(ItensProduto, FinalProductsAndTheirRawMaterials) {
    // Product 8 is not registered and is inserted first, yet has to be listed second, after
    // product 1.
    Sql("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO, CONTROLE) VALUES (8, 'KIT SEM CADASTRO', 1)");
    Sql("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO, CONTROLE) VALUES (1, 'KIT ARROZ', 1)");
    Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
        "VALUES (1, 1, 2, 1.5, 'ZETA')");
    Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
        "VALUES (2, 1, 3, 0.00125, 'ALFA')");
    // Uses the same material as the row above but belongs to final product 8, so it must not
    // appear among the materials of product 1.
    Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
        "VALUES (3, 8, 3, 1, 'OUTRO KIT')");
    EXPECT_EQ(Le(dm.AudMontaProdFinal(QString()), {"CODPRODSERV", "DESCRICAO", "NOME_PRODUTO", "UNIDADE"}),
              (QStringList{"1|KIT ARROZ|ARROZ TIPO 1|KG", "8|KIT SEM CADASTRO||"}));
    // ALFA precedes ZETA, so the default order is not that of the registered names, where ARROZ
    // INTEGRAL would precede FEIJAO. The quantity 0.00125 must keep all its decimals.
    EXPECT_EQ(Le(dm.AudMatPrimaProdFinal("1", QString()),
                 {"CODPRODSERV", "NOME_MATPRIMA", "UNIDADE", "QUANTIDADE", "DESCRICAO", "CODIGO"}),
              (QStringList{"3|FEIJAO|SC|0,00125|ALFA|2", "2|ARROZ INTEGRAL|KG|1,5|ZETA|1"}));
    // Ordering by the registered name reverses the rows: ARROZ INTEGRAL is row 1 and FEIJAO row 2.
    EXPECT_EQ(Le(dm.AudMatPrimaProdFinal("1", "NOME_MATPRIMA"), {"CODIGO"}), (QStringList{"1", "2"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// For item 1 the three MVA codes are 43 from the item, 41 from the register and 40 from taxation
// row 11. Item 2 has 44 and 41, and the third is empty because it names taxation row 0.
TEST_F(ItensProduto, EntryItemsOfAProductWithNoteSenderAndThreeMvaCodes) {
    ItensEntrada();
    // The source is kept in a variable because it is read again by field name after the rows are
    // compared.
    ui::DataSource* ds = dm.Aud_ItensEntDoProduto("1", QString());
    // Item 2: note without a registered sender, no taxation row.
    EXPECT_EQ(Linhas(ds, {"CODIGO", "CODIGONOTA", "END_UF", "DATAENTRADA", "COD_MVA_ITEM", "COD_MVA_PROD",
                          "COD_MVA_TRIBPROD", "CFOP", "CFOP1", "CONTROLE", "CONTROLE1", "COD_EM_NOTA", "COD_EM_EMIT",
                          "NOME", "CODIGO_EM_CADPROD", "DESCRICAO", "COD_MVA_EM_CADPROD"}),
              (QStringList{"2|2|||44|41||2102||5||2|||1|ARROZ TIPO 1|41",
                           "1|1|SP|01/02/2023|43|41|40|1403|1102|5|8|1|3|ALFA|1|ARROZ TIPO 1|41"}));
    // A window reading CFOP by name gets the item's.
    fb::Query& q = *ds->DataSet();
    // Item 1 is the last row; its CFOP is 1403 while its note has 1102, which appears as CFOP1.
    q.Last();
    EXPECT_EQ(q.FieldByName("CFOP").AsString(), "1403");
    // Closed by hand, since the pool check at the end expects no pair in use.
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(Le(dm.Aud_ItensEntDoProduto("1", "CODIGO"), {"CODIGO"}), (QStringList{"1", "2"}));
    EXPECT_EQ(Le(dm.Aud_ItensEntDoProduto("2", QString()), {"CODIGO"}), QStringList());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(ItensProduto, OutputAndInventoryItemsOfAProduct) {
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (3, 1, 'ALFA', 'SP')");
    Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DESTINATARIO, CFOP) VALUES (1, 3, '5102')");
    // Item 2 names note 9, which does not exist, and must appear with its note and recipient
    // columns empty. Item 3 is for product 2 and must be left out.
    const char* saidas[] = {"1, 1, 1, '002', '5405', '2201'", "2, 9, 1, '001', '5102', NULL", "3, 1, 2, '001', '5102', NULL"};
    for (const char* s : saidas)
        Sql(QStringLiteral("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, NUMORDEMITEM, CFOP, NCM, "
                           "COD_PROD_TRIB) VALUES (%1, 0)")
                .arg(QLatin1String(s)));
    // The repeated CODIGO stands for item, note, recipient and product.
    EXPECT_EQ(Le(dm.Aud_ItensSaiDoProduto("1", QString()),
                 {"CODIGO", "CODIGO1", "CODIGO2", "CODIGO3", "CFOP", "CFOP1", "NCM", "END_UF", "NOME", "DESCRICAO"}),
              (QStringList{"2|||1|5102|||||ARROZ TIPO 1", "1|1|3|1|5405|5102|2201|SP|ALFA|ARROZ TIPO 1"}));

    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, DATA, DESCRICAO, CODESTAB) VALUES (1, '2022-12-31', 'INICIAL', 8)");
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, DATA, DESCRICAO, CODESTAB) VALUES (2, '2023-12-31', 'FINAL', 8)");
    const char* estoque[] = {"1, 2, 1, 10", "2, 1, 1, 4.5", "3, 1, 2, 7", "4, 5, 1, 1"};
    for (const char* e : estoque)
        Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE) VALUES (%1)")
                .arg(QLatin1String(e)));
    EXPECT_EQ(Le(dm.Aud_MovInventProd("1", QString()),
                 {"CODIGOESTQ", "DATA", "DESCRICAO_ESTOQUE", "PRODUTO", "QUANTIDADE", "CODESTAB", "CODIGO"}),
              (QStringList{"1|31/12/2022|INICIAL|ARROZ TIPO 1|4,5|8|2", "2|31/12/2023|FINAL|ARROZ TIPO 1|10|8|1",
                           "5|||ARROZ TIPO 1|1||4"}));
    EXPECT_EQ(Le(dm.Aud_MovInventProd("3", QString()), {"CODIGO"}), QStringList());
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Items are listed whether or not they have a product, so an inner join to the register would drop
// item 4.
TEST_F(ItensProduto, EveryEntryItemByProductDescription) {
    ItensEntrada();
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (5, 1, 2, 0, 0)");
    // Item 4 has no product; items 1 and 2 share theirs.
    EXPECT_EQ(Le(dm.AudCsItemEntTodos(QString()), {"DESCRICAO"}),
              (QStringList{"", "ARROZ INTEGRAL", "ARROZ TIPO 1", "ARROZ TIPO 1", "FEIJAO"}));
    // Item 4 shows no product or unit but keeps the number and confirmation date of its note. Item
    // 2 has an empty date because note 2 has none.
    EXPECT_EQ(Le(dm.AudCsItemEntTodos("CODIGO DESC"), {"CODIGO", "CODPRODSERV", "UNIDADE", "NUMERO", "DATAENT_CONFIRM"}),
              (QStringList{"5|2|KG|501|02/02/2023", "4|||501|02/02/2023", "3|3|SC|501|02/02/2023", "2|1|KG|502|",
                           "1|1|KG|501|02/02/2023"}));
}

// All four failures raise, but only Aud_MovInventProd also opens a message window.
TEST_F(ItensProduto, OnlyTheInventoryListShowsItsFailure) {
    const struct {
        std::function<void()> f;
        const char* prefixo;
        // True where the failure must also be shown in a message window.
        bool janela;
    } falhas[] = {
        {[&] { dm.Aud_ItensEntDoProduto("x", QString()); }, "ERRO Tdmarquivos::Aud_ItensEntDoProduto\n'x'", false},
        {[&] { dm.Aud_ItensSaiDoProduto("", QString()); }, "ERRO Tdmarquivos::Aud_ItensSaiDoProduto\n''", false},
        {[&] { dm.Aud_MovInventProd("1 OR 1=1", QString()); }, "erro rotina dmarquivos::Aud_MovInventProd: '1 OR", true},
        {[&] { dm.AudCsItemEntTodos("DESCRICAO;"); }, "erro rotina dmarquivos::AudCsItemEntTodos: \n", false},
    };
    for (const auto& f : falhas) {
        relatos.clear();
        const QString e = Erro(f.f);
        EXPECT_TRUE(e.startsWith(QString::fromUtf8(f.prefixo))) << e;
        EXPECT_EQ(relatos.size(), f.janela ? 1u : 0u) << e;
        // Compared only where a window is expected; elsewhere Mostrado() would return its count
        // note instead of a message.
        if (f.janela) EXPECT_EQ(Mostrado(), e);
    }
    // The failed calls must have given their pairs back too.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
