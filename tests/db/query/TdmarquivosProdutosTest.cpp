// The product register of the audit query module on a new audit database
// filled by each test: the product tree, the taxation of a product over
// time and the supplier links.

#include "AuditoriaTeste.h"

#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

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
    // The base SetUp goes first because the inserts write to the database it prepares. Rows 113
    // and product 4 point to parents that do not exist, so the tables must accept a child without
    // its parent. The derived fixtures build on these rows too, so a changed code, name or date
    // shows up in expected lists far below.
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
        // Each text is a complete VALUES list that goes unchanged into the %1 marker, so its
        // fields must keep the order of the column list, and texts bring their own quotes.
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (%1)")
                    .arg(QLatin1String(p)));
        // A NULL end date is what makes a row open. Product 1 has one such row, and product 2 has
        // two closed rows whose start dates differ, so that "open" and "latest" can be told apart.
        const char* vigencias[] = {"10, 1, '2022-01-01', '2022-12-31', 17, NULL", "11, 1, '2023-01-01', NULL, 18, 40",
                                   "20, 2, '2021-01-01', '2021-12-31', 12, NULL",
                                   "21, 2, '2022-01-01', '2022-06-30', 12, NULL"};
        for (const char* v : vigencias)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, "
                               "ALIQUOTA, COD_MVA) VALUES (%1)")
                    .arg(QLatin1String(v)));
        // Key 40 is what row 11 holds in COD_MVA; expected lists that show 40 next to 35 get the
        // second value through this row.
        Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35)");
    }
    // Whether the statement ordered its rows.
    static bool Ordena(ui::DataSource* ds) { return !Sql(ds).filter("ORDER BY").isEmpty(); }
};

TEST_F(Produtos, TreeLevelsListTheirRowsOrderedOnlyWhenAsked) {
    ui::DataSource* ds = dm.Aud_CsCadGruProds(QString());
    // The statement is inspected while the data source is still held, before Le reads it. Without
    // an order text the sequence of rows is not fixed, so the next check compares just their
    // number.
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
    // Sorted here because the statement has no ORDER BY and the rows may come in either sequence.
    semOrdem.sort();
    EXPECT_EQ(semOrdem, (QStringList{"1|ARROZ TIPO 1", "2|ARROZ INTEGRAL"}));
    // Ordering by name reverses the codes: ARROZ INTEGRAL (2) sorts before ARROZ TIPO 1 (1), so a
    // list that ignored the order text and came by code would fail.
    EXPECT_EQ(Le(dm.Aud_ProdsDeUmSubSubGr("111", "DESCRICAO"), {"CODIGO"}), (QStringList{"2", "1"}));
    EXPECT_EQ(Le(dm.Aud_CsProdsDoGrupo("111", QString()), {"CODIGO", "DESCRICAO"}),
              (QStringList{"1|ARROZ TIPO 1", "2|ARROZ INTEGRAL"}));
    EXPECT_TRUE(relatos.empty());
    // Holds only if each list opened above gave its query back to the pool; one list left open
    // would make the count 1.
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Each operation gets one argument it must refuse: a missing code, a code that is not a whole
// number, or an order text with characters that do not belong in one. The raised text must name
// the operation on its first line, whether or not a window is shown as well.
TEST_F(Produtos, TreeFailuresCarryTheOperationsPrefixAndWindow) {
    const struct {
        const char* operacao;
        std::function<ui::DataSource*()> lista;
        // True where the failure is also reported in a window, which the fixture records in
        // relatos; false where it is just raised.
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
        // Emptied per case, so that the count below belongs to this operation alone and not to the
        // ones before it.
        relatos.clear();
        const QString e = Erro(c.lista);
        EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::" + QLatin1String(c.operacao) + "\n")) << e;
        EXPECT_EQ(relatos.size(), c.janela ? 1u : 0u) << c.operacao;
        // EXPECT_EQ does not stop the test, so the entry is read only after checking that there is
        // one. Window and exception must carry the same text here, unlike the operations tested
        // further down.
        if (c.janela && !relatos.empty()) EXPECT_EQ(relatos[0].mensagem, e);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// A sub-subgroup must stay in the list when its subgroup is missing. Row 113 points to subgroup
// 99, so it keeps its own three values and the five columns from the subgroup and the group come
// out empty. The rows are compared in sequence although no order text is given.
TEST_F(Produtos, SubSubGroupsWithTheirSubgroupAndGroup) {
    EXPECT_EQ(Le(dm.Aud_CsGruposProds(QString()),
                 {"CODIGO", "CODSUBGRUPO", "SUB_SUB_GRUPO", "COD_EM_SUBGRUPO", "CODGRUPO", "SUB_GRUPO", "COD_EM_GRUPO",
                  "GRUPO"}),
              (QStringList{"111|11|ARROZ|11|1|GRAOS|1|ALIMENTOS", "112|11|FEIJAO|11|1|GRAOS|1|ALIMENTOS",
                           "113|99|SOLTO|||||"}));
}

TEST_F(Produtos, RegisterWithClassificationAndTheWindowsFilter) {
    const QStringList colunas{"CODIGO", "DESCRICAO", "COD_SUBGRUPO", "SUB_SUB_GRUPO", "SUB_GRUPO", "GRUPO"};
    // With no order text the register comes by product name: ARROZ INTEGRAL, ARROZ TIPO 1, AVULSO,
    // FEIJAO, which gives codes 2, 1, 4, 3. Product 4 keeps its line with three empty names
    // because sub-subgroup 555 does not exist.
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
    // B must stand for the sub-subgroup here: no product is named just ARROZ, but products 1 and 2
    // both lie in sub-subgroup 111 of that name. The filter value is in small letters and the
    // stored name in capitals, so the comparison has to ignore case.
    EXPECT_EQ(Le(dm.Aud_CsCadProds("CODIGO", filtro), {"CODIGO"}), (QStringList{"1", "2"}));
    // An output name is no column there: shown under one text, raised under
    // the other.
    filtro.Itens[0].Campo = "SUB_SUB_GRUPO";
    const QString e = Erro([&] { dm.Aud_CsCadProds(QString(), filtro); });
    EXPECT_TRUE(e.startsWith("ERRO Tdmarquivos::Aud_CsCadProds\n")) << e;
    // A fatal check, since the lines below read relatos[0], which does not exist if nothing was
    // reported.
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_TRUE(relatos[0].mensagem.startsWith("ERRO ROTINA Tdmarquivos::Aud_CsCadProds: ")) << relatos[0].mensagem;
    // Past their headings both texts must be equal: the shown one is cut after its first colon and
    // blank, the raised one after its first line break.
    EXPECT_EQ(relatos[0].mensagem.mid(relatos[0].mensagem.indexOf(": ") + 2), e.mid(e.indexOf('\n') + 1));
    // The recorded lines are those of the failed statement. Their last one is the default order,
    // which shows that the filter goes in before ORDER BY.
    EXPECT_EQ(relatos[0].linhas.last(), "ORDER BY A.DESCRICAO");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Two questions about a product's taxation rows: whether one has no end date, and which one starts
// last. Product 2 separates them: it has no open row, yet its latest is 21, which starts on
// 01/01/2022, after row 20 of 2021. Product 3 has no rows and must give false and an empty list,
// not a failure.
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
        // A null ultima means that no row is expected. It has to be tested before it is turned
        // into a string, because a list holding one empty text is not equal to an empty list.
        EXPECT_EQ(ultima, c.ultima ? QStringList{QLatin1String(c.ultima)} : QStringList()) << c.produto;
    }
    // Emitter 5 has an open tax situation, 6 only closed ones.
    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
        "SIT_CADASTRAL) VALUES (1, 5, '2020-01-01', NULL, 1, 1, 1)");
    Sql("INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
        "SIT_CADASTRAL) VALUES (2, 6, '2020-01-01', '2020-12-31', 1, 1, 1)");
    EXPECT_TRUE(dm.EmitDestSitTribComVigAberta("5"));
    EXPECT_FALSE(dm.EmitDestSitTribComVigAberta("6"));
    // Checked before the failures below, which do add reports.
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
        // The line break is followed by a blank and an apostrophe in the raised text. The next
        // check relies on that: it skips the break and the blank, two characters, and expects the
        // remainder, from the apostrophe on, behind the other heading.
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
    // Five items give three lines. Items 1 and 2 share row 11 and appear once; item 4, with
    // taxation row 0, is left out; item 5 names row 99, which does not exist, and stays with its
    // product's data but empty taxation columns. The lines follow the product names: ARROZ
    // INTEGRAL, ARROZ TIPO 1, FEIJAO.
    EXPECT_EQ(Le(dm.Aud_ItensProdTrib(QString()),
                 {"CODIGO", "COD_PROD_TRIB", "ALIQUOTA", "COD_MVA", "MVA", "CODPRODSERV", "DESCRICAO", "UNIDADE",
                  "DATA_INI_VIG", "DATA_FIM_VIG"}),
              (QStringList{"21|21|12|||2|ARROZ INTEGRAL|KG|01/01/2022|30/06/2022",
                           "11|11|18|40|35|1|ARROZ TIPO 1|KG|01/01/2023|", "|99||||3|FEIJAO|KG||"}));
    // Its failures: one text shown, another raised.
    const QString e = Erro([&] { dm.Aud_ItensProdTrib("DESCRICAO,"); });
    EXPECT_TRUE(e.startsWith("erro rotina Tdmarquivos::Aud_ItensProdTrib:")) << e;
    ASSERT_EQ(relatos.size(), 1u);
    // 43 is the length of "erro rotina Tdmarquivos::Aud_ItensProdTrib:", the heading checked
    // above, so the two texts may differ only in the capitals of their first two words. A change
    // to that heading needs a new number here.
    EXPECT_EQ(relatos[0].mensagem, "ERRO ROTINA Tdmarquivos::Aud_ItensProdTrib:" + e.mid(43));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Produtos, SupplierLinksWithTheirSupplierAndMargin) {
    // Supplier 111 is registered twice; 222 not at all.
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (1, 1, 111, 'ALFA', 'SP')");
    Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (2, 2, 111, 'ALFA FILIAL', 'RJ')");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD, COD_MVA) VALUES (1, 1, 111, 'A-1', 40)");
    // Neither product 9 nor supplier 222 is registered, and COD_MVA is left out and so stays NULL:
    // every table joined to the link lacks its row.
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (2, 9, 222, 'Z')");
    // Link 1 appears twice, once per registration of supplier 111, with NOME deciding the
    // sequence: ALFA before ALFA FILIAL. Code that counts links from this list would therefore
    // count too many. Link 2 keeps its line with six empty columns between its supplier code and
    // its key.
    EXPECT_EQ(Le(dm.Aud_CsVincProdsUf("CNPJ, NOME"),
                 {"CODPROD", "CNPJ", "CNPJ_CODPROD", "CODIGO_EM_CADPROD", "DESCRICAO", "END_UF", "COD_MVA", "MVA",
                  "NOME", "CODIGO"}),
              (QStringList{"1|111|A-1|1|ARROZ TIPO 1|SP|40|35|ALFA|1", "1|111|A-1|1|ARROZ TIPO 1|RJ|40|35|ALFA FILIAL|1",
                           "9|222|Z|||||||2"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================================ supplier links

// Links (key, product, supplier, supplier code): 5 -> product 1 (111,
// A-1), 3 -> product 2 (111, D'AGUA), 4 -> product 9, not registered
// (222, Z), 6 -> product 1 (CPF 12345678901, CPF-1).
class Vinculos : public Produtos {
protected:
    void SetUp() override {
        Produtos::SetUp();
        // The keys are neither in rising sequence nor equal to the product codes, so a test that
        // mixes up link key and product code fails. The doubled apostrophe is the SQL form of a
        // single one: the stored code is D'AGUA.
        const char* vinculos[] = {"5, 1, 111, 'A-1'", "3, 2, 111, 'D''AGUA'", "4, 9, 222, 'Z'",
                                  "6, 1, 12345678901, 'CPF-1'"};
        for (const char* v : vinculos)
            Sql(QStringLiteral("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (%1)")
                    .arg(QLatin1String(v)));
    }
};

TEST_F(Vinculos, ProductItsTaxationRowsAndItsLinks) {
    EXPECT_EQ(Le(dm.AbreDadosProduto("3"), {"CODIGO", "DESCRICAO", "COD_SUBGRUPO"}), (QStringList{"3|FEIJAO|112"}));
    // An unknown product gives an empty list and no failure; callers have to tell this apart from
    // a refused code, which raises.
    EXPECT_EQ(Le(dm.AbreDadosProduto("999"), {"CODIGO"}), QStringList());
    EXPECT_EQ(Le(dm.AbreProdsTributacao("1", QString()), {"CODIGO", "CODPRODSERV", "ALIQUOTA", "COD_MVA"}),
              (QStringList{"10|1|17|", "11|1|18|40"}));
    // By end date the open row (no end) comes first.
    EXPECT_EQ(Le(dm.AbreProdsTributacao("1", "DATA_FIM_VIG"), {"CODIGO"}), (QStringList{"11", "10"}));
    EXPECT_EQ(Le(dm.Aud_VinculosProduto("1", QString()),
                 {"CODPROD", "DESCRICAO", "UNIDADE", "CNPJ_FORNEC", "CODPROD_FORNEC", "CODIGO"}),
              (QStringList{"1|ARROZ TIPO 1|KG|111|A-1|5", "1|ARROZ TIPO 1|KG|12345678901|CPF-1|6"}));
    // A link whose product is gone is still listed.
    EXPECT_EQ(Le(dm.Aud_VinculosProduto("9", QString()), {"CODPROD", "DESCRICAO", "CNPJ_FORNEC"}),
              (QStringList{"9||222"}));
    // No product code: the failure comes before any statement.
    dm.pool().qr(1)->SQL() = QStringList{"MARCA"};
    EXPECT_EQ(Erro([&] { dm.Aud_VinculosProduto("", QString()); }),
              "ERRO Tdmarquivos::Aud_VinculosProduto\nERRO ROTINA Tdmarquivos::Aud_VinculosProduto\nparametro codprod "
              "está vazio");
    // The mark written before the call is gone and nothing took its place: the query was cleared,
    // then the empty code was refused before a line was added. std::as_const selects the const
    // SQL(), so this check just reads.
    EXPECT_TRUE(std::as_const(*dm.pool().qr(1)).SQL().isEmpty());
    const struct {
        std::function<void()> f;
        const char* prefixo;
    } falhas[] = {{[&] { dm.AbreDadosProduto("1 OR 1=1"); }, "ERRO Tdmarquivos::AbreDadosProduto\n'"},
                  {[&] { dm.AbreProdsTributacao("x", QString()); }, "ERRO Tdmarquivos::AbreProdsTributacao\n'"},
                  {[&] { dm.Aud_CsProdutosVinculos("CNPJ;"); }, "ERRO ROTINA Tdmarquivos::Aud_CsProdutosVinculos\n"}};
    // Just the start is compared, as the words after the heading depend on the refused value. The
    // third heading reads ERRO ROTINA where the first two read ERRO.
    for (const auto& f : falhas) EXPECT_TRUE(Erro(f.f).startsWith(QString::fromUtf8(f.prefixo))) << f.prefixo;
    // These operations raise their failures without showing a window, so nothing may have been
    // recorded even after the four refused calls.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The output names do not say what they hold: CODPROD_EM_VINC is the link's own key (3, 4, 5, 6),
// CODPROD is the product code in the link, and CODIGO_EM_PRODS is the code found in the register.
// For link 4 the last one is empty, since product 9 is not registered. The order text uses these
// output names.
TEST_F(Vinculos, EveryLinkWithItsProductOrderedByTheGridsNames) {
    const QStringList colunas{"CODPROD_EM_VINC", "CODPROD", "CNPJ", "DESCRICAO", "CODIGO_EM_PRODS"};
    EXPECT_EQ(Le(dm.Aud_CsProdutosVinculos("CODPROD_EM_VINC"), colunas),
              (QStringList{"3|2|111|ARROZ INTEGRAL|2", "4|9|222||", "5|1|111|ARROZ TIPO 1|1",
                           "6|1|12345678901|ARROZ TIPO 1|1"}));
    // The link without a registered product comes first, because its NULL sorts ahead of the
    // numbers.
    EXPECT_EQ(Le(dm.Aud_CsProdutosVinculos("CODIGO_EM_PRODS"), {"CODIGO_EM_PRODS"}),
              (QStringList{"", "1", "1", "2"}));
    // The link keys are unique, so the second name cannot change the sequence; the check is that
    // an order text with two names is accepted.
    EXPECT_EQ(Le(dm.Aud_CsProdutosVinculos("CODPROD_EM_VINC, CNPJ"), {"CODPROD_EM_VINC"}),
              (QStringList{"3", "4", "5", "6"}));
    EXPECT_EQ(Le(dm.Aud_CsProdutosVinculos(QString()), {"CODPROD_EM_VINC"}).size(), 4);
}

// The answer is the product code as text, or an empty text when there is no link. Supplier numbers
// match by value, so 00000000000111 finds the links of 111. The supplier's code must belong to
// that supplier: A-1 exists for 111 but not for 222. Apostrophes in the code are part of the
// value, so D'AGUA is found and the last case matches nothing.
TEST_F(Vinculos, LinkOfASuppliersCode) {
    const struct {
        const char* cnpj;
        const char* codigo;
        const char* produto;
    } casos[] = {{"111", "A-1", "1"}, {"111", "D'AGUA", "2"}, {"00000000000111", "A-1", "1"},
                 {"222", "A-1", ""},  {"111", "X' OR ''='", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(dm.VinculoCadastrado(QLatin1String(c.cnpj), QLatin1String(c.codigo)), QLatin1String(c.produto))
            << c.cnpj << " " << c.codigo;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // Unlike the supplier's code, which may be any text, the supplier number has to be a number;
    // the refused value is quoted on the second line of the raised text.
    EXPECT_TRUE(Erro([&] { dm.VinculoCadastrado("111 OR 1=1", "A-1"); })
                    .startsWith("ERRO ROTINA Tdmarquivos::VinculoCadastrado\n'111 OR 1=1'"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The imported-note store in the audit file, with six notes.
class VinculosNotas : public Vinculos {
protected:
    void SetUp() override {
        Vinculos::SetUp();
        // VarDbImpXML2 lives outside the fixture and is shared by whatever uses the store, so it
        // is reset before the settings go in and again once the store is closed.
        VarDbImpXML2.Limpa();
        VarDbImpXML2.Diretorio = pasta.path();
        VarDbImpXML2.NomeArquivo = QStringLiteral("AUD.GDB");
        VarDbImpXML2.Usuario = QStringLiteral("SYSDBA");
        VarDbImpXML2.Senha = QStringLiteral("masterkey");
        {
            // The inner block ends the life of xml before the shared settings are reset. If the
            // store does not open, the ASSERT leaves SetUp and the test body does not run, so no
            // insert meets a store that is not there.
            Tdmxmlfb2 xml;
            ASSERT_TRUE(xml.AbreBancoDeDados());
            xml.FechaBancoDeDados();
        }
        VarDbImpXML2.Limpa();
        // Note (key, date, emitter CNPJ and CPF, recipient CNPJ and CPF) and
        // its items' supplier codes. The establishment is 99.
        const struct {
            int nota;
            const char* data;
            // Two SQL literals in one text, CNPJ then CPF, which together fill the second marker
            // of the insert; destinatario works the same way. An empty literal means that the note
            // does not name that number.
            const char* emitente;
            const char* destinatario;
            std::initializer_list<const char*> itens;
        } notas[] = {
            {1, "2023-03-10", "'00000000000111', ''", "'00000000000099', ''", {"A-1", "NOVO"}},
            {2, "2023-04-01", "'', '12345678901'", "'00000000000099', ''", {"CPF-1"}},
            {3, "2023-05-01", "'00000000000099', ''", "'00000000000222', ''", {"Z"}},
            {4, "2022-12-31", "'00000000000111', ''", "'00000000000099', ''", {"A-1"}},
            {5, "2023-06-01", "'', ''", "'00000000000099', ''", {"X"}},
            {6, "2023-07-01", "'00000000000111', ''", "'00000000000555', ''", {"A-1"}},
        };
        // Counts across all notes, because the item key must be unique in the table: note 1 takes
        // 1 and 2, note 2 takes 3, and the last note takes 7.
        int item = 0;
        for (const auto& n : notas) {
            Sql(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI) VALUES (%1, 1, '%2')")
                    .arg(n.nota)
                    .arg(QLatin1String(n.data)));
            Sql(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CNPJ, CPF) VALUES (%1, %2)")
                    .arg(n.nota)
                    .arg(QLatin1String(n.emitente)));
            Sql(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CNPJ, CPF) VALUES (%1, %2)")
                    .arg(n.nota)
                    .arg(QLatin1String(n.destinatario)));
            // EMIT_CNPJ_CPF is 0 in all items, so the supplier can be found only through the
            // note's emitter and recipient rows.
            for (const char* cprod : n.itens)
                Sql(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, CPROD) VALUES (%1, %2, 0, "
                                   "'%3')")
                        .arg(++item)
                        .arg(n.nota)
                        .arg(QLatin1String(cprod)));
        }
    }
    // Asks for the items of establishment 99 in one year and sorts the joined lines, so the tests
    // do not depend on the sequence the operation returns. The sort is by text and starts with the
    // supplier code.
    QStringList Itens(const QString& ano, bool somenteSemVinculo) {
        QStringList r = Le(dm.Aud_VincProdNaoAtribuido("99", ano, somenteSemVinculo),
                           {"CPROD", "EMIT_CNPJ", "DEST_CNPJ", "DEMI", "CODPROD"});
        r.sort();
        return r;
    }
};

// An item is listed when establishment 99 is emitter or recipient of its note, and the link is
// looked up for the other party. Note 6 runs between 111 and 555 and is absent although A-1 is
// linked; note 4 is absent because it is dated a day before 2023. Z shows product 9 even though
// that product is not registered.
TEST_F(VinculosNotas, ItemsOfTheYearWithTheProductTheirCodeIsLinkedTo) {
    // A-1 through the emitter, CPF-1 through the emitter's CPF, Z through the
    // recipient; X's note names neither CNPJ nor CPF of its emitter.
    EXPECT_EQ(Itens("2023", false),
              (QStringList{"A-1|00000000000111|00000000000099|10/03/2023|1",
                           "CPF-1|12345678901|00000000000099|01/04/2023|1", "NOVO|00000000000111|00000000000099|10/03/2023|",
                           "X||00000000000099|01/06/2023|", "Z|00000000000099|00000000000222|01/05/2023|9"}));
    // Drops the three items with a link. X stays: without an emitter number there is nothing to
    // look up.
    EXPECT_EQ(Itens("2023", true), (QStringList{"NOVO|00000000000111|00000000000099|10/03/2023|",
                                                "X||00000000000099|01/06/2023|"}));
    // The last day of the year still belongs to it: note 4, of 31/12/2022, is listed here.
    EXPECT_EQ(Itens("2022", false), (QStringList{"A-1|00000000000111|00000000000099|31/12/2022|1"}));
    for (const char* ano : {"", "2023 OR 1=1"})
        EXPECT_TRUE(Erro([&] { dm.Aud_VincProdNaoAtribuido("99", QLatin1String(ano), false); })
                        .startsWith("ERRO Tdmarquivos::Aud_VincProdNaoAtribuido\n"));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================================ unification

TEST_F(Vinculos, UnificationShowsTheRowsOfTheListedProducts) {
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, DATA) VALUES (1, '2023-01-01')");
    const char* estoque[] = {"1, 1", "2, 2", "3, 3"};
    for (const char* e : estoque)
        Sql(QStringLiteral("INSERT INTO AUD021_ESTQITENS (CODIGO, CODPRODSERV, CODIGOESTQ) VALUES (%1, 1)")
                .arg(QLatin1String(e)));
    // Both %1 markers take the same value, since arg() replaces all occurrences of a marker, so
    // item i belongs to product i.
    for (int i = 1; i <= 3; ++i)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODPRODSERV, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                           "VALUES (%1, %1, 1, 0, 0)").arg(i));
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODPRODSERV, CODIGONOTA, COD_PROD_TRIB) VALUES (1, 2, 1, 0)");
    // The product code of a coupon item is written as text here, not as a number as in the other
    // tables, so the same list of codes has to match in either form.
    Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, CODPRODSERV) VALUES (1, 1, '1')");
    Sql("INSERT INTO AUD052_ECF_CUPONS_PROD (CODIGO, CODCUPOM, CODPRODSERV) VALUES (2, 1, '3')");

    // Linhas reads the rows without giving the query back, so each caller has to close the data
    // source afterwards, as the loop below does. Sorting makes up for lists without an order.
    auto produtos = [](ui::DataSource* ds) {
        QStringList r = consultateste::Linhas(ds, {"CODPRODSERV"});
        r.sort();
        return r;
    };
    // The windows' form: a blank before each code, commas between them.
    const QString lista = " 1, 3, 777";
    // Code 777 belongs to no product and simply adds no row. Product 1 has two links, 5 and 6, and
    // both are listed.
    EXPECT_EQ(Le(dm.AudUnifProd_Vinculos(lista, QString()), {"CODIGO", "CODPROD", "CNPJ_CODPROD", "DESCRICAO"}),
              (QStringList{"5|1|A-1|ARROZ TIPO 1", "6|1|CPF-1|ARROZ TIPO 1"}));
    const struct {
        std::function<ui::DataSource*(const QString&)> f;
        QStringList umaLista;
        QStringList soUm;
    } casos[] = {
        {[&](const QString& l) { return dm.AudUnifProd_EstIni(l); }, {"1", "3"}, {"2"}},
        {[&](const QString& l) { return dm.AudUnifProd_Ent(l); }, {"1", "3"}, {"2"}},
        {[&](const QString& l) { return dm.AudUnifProd_Sai(l); }, {}, {"2"}},
        {[&](const QString& l) { return dm.AudUnifProd_Ecf(l); }, {"1", "3"}, {}},
    };
    // Each operation runs with three codes and then with one. The two expected lists do not
    // overlap, so a query that ignored its list, or kept the one before, would fail. An empty
    // result, as for outgoing items of 1 and 3, is no failure.
    for (const auto& c : casos) {
        ui::DataSource* ds = c.f(lista);
        EXPECT_EQ(produtos(ds), c.umaLista);
        dm.FechaQueryGenerico(ds);
        ds = c.f("2");
        EXPECT_EQ(produtos(ds), c.soUm);
        dm.FechaQueryGenerico(ds);
    }
    // A link whose product is gone keeps its row.
    EXPECT_EQ(Le(dm.AudUnifProd_Vinculos("9", QString()), {"CODIGO", "DESCRICAO", "UNIDADE"}), (QStringList{"4||"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The loop gives 1000 to 2998, which is 1,999 codes without links, and code 2 makes 2,000. As it
// stands at the very end, its link 3 is found only if the last group is not lost.
TEST_F(Vinculos, UnificationTakesLongListsInGroups) {
    // 2,000 codes, the last of them linked (product 2).
    QStringList codigos;
    for (int i = 1000; i < 2999; ++i) codigos << QString::number(i);
    codigos << "2";
    ui::DataSource* ds = dm.AudUnifProd_Vinculos(" " + codigos.join(", "), QString());
    EXPECT_EQ(Linhas(ds, {"CODIGO", "CODPROD"}), (QStringList{"3|2"}));
    // Takes the first statement line that has an IN list and counts the lists in it. Both groups
    // must therefore stand on one line; spread over two lines they would count as 1.
    EXPECT_EQ(Sql(ds).filter("IN (").value(0).count(" IN ("), 2);
    dm.FechaQueryGenerico(ds);
}

// Three lists must be refused by all five operations: an empty one, one with text other than codes
// and commas, and one with a gap between two commas. The failure is both shown and raised, and the
// query goes back to the pool each time.
TEST_F(Vinculos, UnificationRefusesAnEmptyOrForeignList) {
    const struct {
        std::function<ui::DataSource*(const QString&)> f;
        const char* mostrado;
        // Null where the raised text has the same heading as the shown one; AudUnifProd_Vinculos
        // is the one case with two different headings.
        const char* lancado;
        const char* tabela;
    } casos[] = {
        {[&](const QString& l) { return dm.AudUnifProd_Vinculos(l, QString()); },
         "ERRO Tdmarquivos::AudUnifProd_Vinculos \n ", "erro rotina Tdmarquivos::AudUnifProd_Vinculos: \n",
         "FROM AUD_12_VINC_PROD A"},
        {[&](const QString& l) { return dm.AudUnifProd_EstIni(l); }, "ERRO Tdmarquivos::AudUnifProd_EstIni\n ", nullptr,
         "SELECT * FROM AUD021_ESTQITENS"},
        {[&](const QString& l) { return dm.AudUnifProd_Ent(l); }, "ERRO Tdmarquivos::AudUnifProd_Ent\n ", nullptr,
         "SELECT * FROM AUD_ENT001_ITENS"},
        {[&](const QString& l) { return dm.AudUnifProd_Sai(l); }, "ERRO Tdmarquivos::AudUnifProd_Sai\n ", nullptr,
         "SELECT * FROM AUD_SAI001_ITENS"},
        {[&](const QString& l) { return dm.AudUnifProd_Ecf(l); }, "ERRO Tdmarquivos::AudUnifProd_Ecf\n ", nullptr,
         "SELECT * FROM AUD052_ECF_CUPONS_PROD"},
    };
    for (const auto& c : casos) {
        for (const char* lista : {"", " 1, 2) OR (1=1", " 1,, 2"}) {
            relatos.clear();
            const QString e = Erro([&] { c.f(QLatin1String(lista)); });
            // Fatal, as the checks below read the first report.
            ASSERT_EQ(relatos.size(), 1u) << c.mostrado << lista;
            const QString mostrado = QString::fromUtf8(c.mostrado);
            const QString lancado = c.lancado ? QString::fromUtf8(c.lancado) : mostrado;
            EXPECT_TRUE(relatos[0].mensagem.startsWith(mostrado)) << relatos[0].mensagem;
            // The shown heading is cut off by its length and the raised one put in front, so
            // everything after the headings must be the same in both.
            EXPECT_EQ(e, lancado + relatos[0].mensagem.mid(mostrado.size()));
            // The lines built before the list was refused.
            EXPECT_TRUE(relatos[0].linhas.contains(QLatin1String(c.tabela))) << relatos[0].linhas.join('\n');
            // The list is checked before the condition is written: the table's line is already
            // there, compared as a whole line, while no line may contain WHERE.
            EXPECT_TRUE(relatos[0].linhas.filter("WHERE").isEmpty());
        }
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
