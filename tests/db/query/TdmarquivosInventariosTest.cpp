// The product register and inventories through the audit query module, on a
// new audit database filled by each test: inventory headers, lines and
// staging rows; products looked up by description and unit, by code and by
// description, with their taxation in force on a date; the items of one
// entry or exit note.

#include "AuditoriaTeste.h"

namespace {

// Products: 1 "CAFE D'OURO" KG, 2 "ACUCAR" without unit, 3 "ACUCAR" KG,
// 4 "SAL" UN. Taxation of product 1: 11 from 01/01/2020 to 31/12/2020, 12
// from 01/01/2021 with no end. Product 2: 21 from 01/01/2020 to 31/12/2020,
// then 22 from 01/06/2020 with no end (they overlap), and 23 without a
// start.
class Produtos : public Auditoria {
protected:
    // The base SetUp has to run before the inserts, because the audit database is new for each
    // test and the rows go into it.
    void SetUp() override {
        Auditoria::SetUp();
        // Each string is one VALUES list in the column order of the INSERT below. The doubled
        // apostrophe is SQL's escape, so product 1 is stored as CAFE D'OURO with a single one.
        // Products 2 and 3 share a description and differ in unit, which is what the lookup by
        // unit has to tell apart.
        const char* produtos[] = {"1, 'CAFE D''OURO', 'KG', '0901'", "2, 'ACUCAR', NULL, '1701'",
                                  "3, 'ACUCAR', 'KG', '1701'", "4, 'SAL', 'UN', NULL"};
        for (const char* p : produtos)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (%1)")
                    .arg(QLatin1String(p)));
        // Row 12 goes in before row 11, although it starts a year later. A listing in insertion
        // order would therefore fail the test that expects 11 first.
        const char* tributacoes[] = {"12, 1, '2021-01-01', NULL, 7", "11, 1, '2020-01-01', '2020-12-31', 17",
                                     "21, 2, '2020-01-01', '2020-12-31', 18", "22, 2, '2020-06-01', NULL, 12",
                                     "23, 2, NULL, NULL, 4"};
        for (const char* t : tributacoes)
            Sql(QStringLiteral("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, "
                               "ALIQUOTA) VALUES (%1)")
                    .arg(QLatin1String(t)));
    }
};

// Walks a table of description and unit pairs, then the refusal of an empty description. Finding
// nothing is a normal answer here, not a failure.
TEST_F(Produtos, AProductIsFoundByItsExactDescriptionAndUnit) {
    struct Caso {
        const char* descricao;
        const char* unidade;
        // Product code expected back; 0 means that no product matches both description and unit.
        int codigo;
    } casos[] = {
        {"CAFE D'OURO", "KG", 1},                                             // an apostrophe in the description
        {"ACUCAR", "", 2},                                                    // no unit: only the product without one
        {"ACUCAR", "   ", 2},     {"ACUCAR", "KG", 3},       {"SAL", "", 0},  // registered with a unit
        {"SAL", "KG", 0},         {"SAL", " UN", 0},                          // the unit as passed, not trimmed
        {"SALGADO", "UN", 0},     {"SAL' OR ''='", "UN", 0},
    };
    // The pool is checked inside the loop, so a lookup that keeps its pair is reported with the
    // description that caused it, whether or not the product was found.
    for (const Caso& c : casos) {
        EXPECT_EQ(dm.ProdutoCadastrado(c.descricao, c.unidade), c.codigo) << c.descricao << " / " << c.unidade;
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.descricao;
    }
    // None of the unmatched pairs above may have opened a message window.
    EXPECT_TRUE(relatos.empty());

    // A description of blanks is refused like an empty one, even with a valid unit. By contrast,
    // an empty or blank unit is accepted and means "without unit".
    for (const char* vazia : {"", "  "}) {
        // Cleared on each pass so that the count of one below belongs to this call alone.
        relatos.clear();
        // The raised text and the shown text carry the same reason after different prefixes, so
        // both are compared in full.
        EXPECT_EQ(Erro([&] { dm.ProdutoCadastrado(vazia, "KG"); }),
                  "erro rotina Tdmarquivos::ProdutoCadastrado: \n"
                  "Tdmarquivos::ProdutoCadastrado: a descrição do produto não pode ser vazia");
        // ASSERT rather than EXPECT: the test has to stop here if nothing was shown, since the
        // next check reads relatos[0].
        ASSERT_EQ(relatos.size(), 1u);
        EXPECT_EQ(relatos[0].mensagem,
                  "ERRO Tdmarquivos::ProdutoCadastrado\n "
                  "Tdmarquivos::ProdutoCadastrado: a descrição do produto não pode ser vazia");
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The same product is fetched by code and by description and must come back with the same taxation
// rows. Missing products give an empty record, while bad arguments raise.
TEST_F(Produtos, AProductByCodeOrDescriptionComesWithItsTaxations) {
    TInfCadProd cafe = dm.PegaDadosDoProduto("1");
    ASSERT_TRUE(cafe.Pronto());
    EXPECT_EQ(cafe.CODIGO, 1);
    EXPECT_EQ(cafe.DESCRICAO, "CAFE D'OURO");
    EXPECT_EQ(cafe.NCM, "0901");
    ASSERT_EQ(cafe.Tributacoes.size(), 2);
    // By start of validity.
    EXPECT_EQ(cafe.Tributacoes[0].CODIGO, 11);
    // Dates come back as day/month/year text: the stored '2020-12-31' reads 31/12/2020. A NULL
    // end, as in row 12, comes back as an empty string.
    EXPECT_EQ(cafe.Tributacoes[0].DATA_FIM_VIG, "31/12/2020");
    EXPECT_DOUBLE_EQ(cafe.Tributacoes[0].ALIQUOTA, 17);
    EXPECT_EQ(cafe.Tributacoes[1].CODIGO, 12);
    EXPECT_TRUE(cafe.Tributacoes[1].DATA_FIM_VIG.isEmpty());

    const TInfCadProd porDescricao = dm.PegaDadosDoProdutoPelaDescricao("CAFE D'OURO");
    EXPECT_TRUE(porDescricao.Pronto());
    EXPECT_EQ(porDescricao.CODIGO, 1);
    EXPECT_EQ(porDescricao.Tributacoes.size(), 2);

    // A product without taxations, and products that are not there.
    const TInfCadProd sal = dm.PegaDadosDoProduto("4");
    EXPECT_TRUE(sal.Pronto());
    EXPECT_TRUE(sal.Tributacoes.isEmpty());
    // "CAFE" is only the beginning of CAFE D'OURO and must find nothing, so the description is
    // matched whole. The loop runs over copies held by the initializer list, which live until it
    // ends.
    for (const TInfCadProd& nenhum : {dm.PegaDadosDoProduto("77"), dm.PegaDadosDoProdutoPelaDescricao("CAFE")}) {
        EXPECT_FALSE(nenhum.Pronto());
        EXPECT_EQ(nenhum.CODIGO, 0);
        EXPECT_TRUE(nenhum.DESCRICAO.isEmpty());
        EXPECT_TRUE(nenhum.Tributacoes.isEmpty());
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_TRUE(relatos.empty());

    // Refusals: by code raised only, by description shown too.
    EXPECT_EQ(Erro([&] { dm.PegaDadosDoProduto(""); }),
              "erro rotina Tdmarquivos::PegaDadosDoProduto: \nERRO ROTINA Tdmarquivos::PegaDadosDoProduto\n"
              " CODIGO DO PRODUTO VAZIO");
    // This code is not empty, so it gets past the empty-code refusal and fails when read as a
    // whole number.
    EXPECT_EQ(Erro([&] { dm.PegaDadosDoProduto("1;"); }),
              "erro rotina Tdmarquivos::PegaDadosDoProduto: \n'1;' não é um número inteiro válido");
    // Checked before the next call, which does show a message; moved further down, this would
    // fail.
    EXPECT_TRUE(relatos.empty());
    // The raised text is kept because the window must show exactly the same one, unlike
    // ProdutoCadastrado, whose two texts differ in prefix.
    const QString erro = Erro([&] { dm.PegaDadosDoProdutoPelaDescricao(""); });
    EXPECT_EQ(erro,
              "erro rotina Tdmarquivos::PegaDadosDoProduto: \n"
              "Tdmarquivos::PegaDadosDoProdutoPelaDescricao: a descrição do produto não pode ser vazia");
    ASSERT_EQ(relatos.size(), 1u);
    EXPECT_EQ(relatos[0].mensagem, erro);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Checks the days on and next to each limit. Product 1 changes from row 11 to row 12 between
// 31/12/2020 and 01/01/2021, with both limits belonging to their period.
TEST_F(Produtos, TheTaxationInForceOnADateTakesBothEndsAndTheLatestStart) {
    struct Caso {
        const char* produto;
        const char* data;
        int codigo;  // 0: none in force
    } casos[] = {
        {"1", "31/12/2019", 0},
        {"1", "01/01/2020", 11},
        {"1", "31/12/2020", 11},
        {"1", "01/01/2021", 12},
        {"1", "15/03/2030", 12},
        // Overlapping periods: the one that started last.
        {"2", "31/05/2020", 21},
        {"2", "01/06/2020", 22},
        {"2", "15/06/2020", 22},
        {"2", "01/01/2021", 22},
        {"2", "31/12/2019", 0},
        {"3", "15/06/2020", 0},  // no taxation at all
    };
    // For product 2 on 15/06/2020, row 21 (until 31/12/2020) and row 22 (from 01/06/2020) both
    // cover the date, and 22 wins by its later start. On 31/12/2019 the answer is 0, so row 23,
    // which has no start, does not count as in force.
    for (const Caso& c : casos) {
        const TInfProdTrib t = dm.PegaDadosTribProduto(c.produto, c.data);
        // Ok() and the code must agree: a result without a row is not Ok and has code 0.
        EXPECT_EQ(t.Ok(), c.codigo != 0) << c.produto << " em " << c.data;
        EXPECT_EQ(t.CODIGO, c.codigo) << c.produto << " em " << c.data;
    }
    const TInfProdTrib t = dm.PegaDadosTribProduto("1", "15/07/2020");
    EXPECT_EQ(t.CODPRODSERV, 1);
    EXPECT_EQ(t.DATA_INI_VIG, "01/01/2020");
    EXPECT_DOUBLE_EQ(t.ALIQUOTA, 17);
    EXPECT_EQ(dm.pool().Ocupados(), 0);

    // A date made only of blanks and separators is treated as empty and gets the same text as "".
    // The third row has a valid date, so there the product code alone causes the refusal.
    struct Recusa {
        const char* produto;
        const char* data;
        const char* erro;
    } recusas[] = {
        {"1", "",
         "erro rotina Tdmarquivos::PegaDadosTribProduto: \n"
         "ERRO ROTINA Tdmarquivos::PegaDadosTribProduto:\n parametroo dtamov está vazio"},
        {"1", "  /  /    ",
         "erro rotina Tdmarquivos::PegaDadosTribProduto: \n"
         "ERRO ROTINA Tdmarquivos::PegaDadosTribProduto:\n parametroo dtamov está vazio"},
        {"", "01/01/2021", "erro rotina Tdmarquivos::PegaDadosTribProduto: \ncódigo do produto vazio"},
    };
    for (const Recusa& r : recusas)
        EXPECT_EQ(Erro([&] { dm.PegaDadosTribProduto(r.produto, r.data); }), r.erro) << r.produto << r.data;
    // February has no day 31, so this date is filled in but cannot be converted. Only the
    // routine's prefix is compared; the conversion wording after it is left open.
    const QString invalida = Erro([&] { dm.PegaDadosTribProduto("1", "31/02/2021"); });
    EXPECT_TRUE(invalida.startsWith("erro rotina Tdmarquivos::PegaDadosTribProduto: \n")) << invalida;
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// With the pool used up, each operation must raise the exhaustion text and show no window,
// whatever its arguments.
TEST_F(Produtos, LookupsAndListingsFailAtOnceWhenNoPairIsFree) {
    // Keeps the pool full for the whole test; these queries are closed only after the last
    // operation has been tried.
    std::vector<fb::Query*> ocupadas = Ocupa(dm.pool());
    // Several calls pass an empty code or description that would be refused anyway. Getting
    // kEsgotado instead proves that the pair is taken before the arguments are checked, so moving
    // a check ahead of the pool changes the result here.
    const std::function<void()> operacoes[] = {
        [&] { dm.ProdutoCadastrado("", ""); },  // the pool comes before the refusal
        [&] { dm.PegaDadosDoProduto(""); },
        [&] { dm.PegaDadosDoProdutoPelaDescricao("SAL"); },
        [&] { dm.PegaDadosTribProduto("1", ""); },
        [&] { dm.AudCadEstoques(); },
        [&] { dm.AudEstoqueInicial("1", QString()); },
        [&] { dm.AudItensEstoqueTmp(QString()); },
        [&] { dm.AbreCsProdsNotaEnt("1", QString()); },
        [&] { dm.AbreCsProdsNotaSai("1", QString()); },
    };
    // The index is printed because the lambdas have no name to identify the one that failed.
    for (size_t i = 0; i < std::size(operacoes); ++i) EXPECT_EQ(Erro(operacoes[i]), kEsgotado) << "operação " << i;
    EXPECT_TRUE(relatos.empty());
    for (fb::Query* q : ocupadas) q->Close();
}

// ============================================================ inventories

// Inventory 1 of establishment 7 on 31/12/2023 with lines 2 (product 1) and
// 1 (product 999, not registered); inventory 2 has line 3. Staging rows: 5
// for product 3, 6 for product 888 (not registered), 7 without a product.
TEST_F(Produtos, InventoryLinesAndStagingRowsShowTheRegisteredProductOrNothing) {
    // With no inventory registered the list is empty instead of raising.
    EXPECT_TRUE(Le(dm.AudCadEstoques(), {"CODIGO"}).isEmpty());
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO, TIPO) VALUES (1, 7, '2023-12-31', 'FINAL', "
        "'F')");
    Sql("INSERT INTO AUD020_ESTQCAD (CODIGO, CODESTAB, DATA, DESCRICAO, TIPO) VALUES (2, 8, '2024-12-31', 'OUTRO', "
        "'F')");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR) "
        "VALUES (2, 1, 7, 1, 10.5, 210.00)");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE, VALOR) "
        "VALUES (1, 1, 7, 999, 3, 30)");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODESTAB, CODPRODSERV, QUANTIDADE) VALUES (3, 2, 8, 1, 1)");
    EXPECT_EQ(Le(dm.AudCadEstoques(), {"CODIGO", "CODESTAB", "DATA", "DESCRICAO", "TIPO"}),
              (QStringList{"1|7|31/12/2023|FINAL|F", "2|8|31/12/2024|OUTRO|F"}));
    const QStringList campos = {"CODIGO",     "CODIGOESTQ", "CODPRODSERV", "DESCRICAO", "UNIDADE",
                                "QUANTIDADE", "VALOR",      "ALIQUOTA",    "NCM"};
    EXPECT_EQ(Le(dm.AudEstoqueInicial("1", QString()), campos),
              (QStringList{"1|1|999|||3|30||", "2|1|1|CAFE D'OURO|KG|10,5|210||0901"}));
    EXPECT_EQ(Le(dm.AudEstoqueInicial("1", "QUANTIDADE DESC"), {"CODIGO"}), (QStringList{"2", "1"}));
    // A line with code 3 exists but inventory 3 does not, so the argument has to match CODIGOESTQ
    // and not the line's own CODIGO.
    EXPECT_TRUE(Le(dm.AudEstoqueInicial("3", QString()), {"CODIGO"}).isEmpty());

    const char* staging[] = {"6, 888, 'ARROZ TIPO 1', 4", "5, 3, 'ACUCAR CRISTAL', 12", "7, NULL, 'FEIJAO', 8"};
    for (const char* s : staging)
        Sql(QStringLiteral("INSERT INTO AUD022_ESTQITENS_TMP (CODIGO, ITEM_CODPRODSERV, PROD_DESCRICAO, "
                           "ITEM_QUANTIDADE) VALUES (%1)")
                .arg(QLatin1String(s)));
    const QStringList tmp = {"CODIGO", "ITEM_CODPRODSERV", "PROD_DESCRICAO", "CODIGO_EM_PROD", "DESCRICAO_EM_PROD"};
    // The staging row's own description and the register's stay in separate columns: row 5 keeps
    // ACUCAR CRISTAL beside the registered ACUCAR. Rows 6 and 7 leave the register columns empty,
    // one for an unknown product and the other for a NULL one.
    EXPECT_EQ(Le(dm.AudItensEstoqueTmp(QString()), tmp),
              (QStringList{"5|3|ACUCAR CRISTAL|3|ACUCAR", "6|888|ARROZ TIPO 1||", "7||FEIJAO||"}));
    EXPECT_EQ(Le(dm.AudItensEstoqueTmp("ITEM_QUANTIDADE DESC"), {"CODIGO"}), (QStringList{"5", "7", "6"}));

    struct Recusa {
        const char* codigo;
        const char* erro;
    } recusas[] = {
        {"", "erro rotina Tdmarquivos::AudEstoqueInicial: \ncódigo do inventário vazio"},
        {"1 OR 1=1", "erro rotina Tdmarquivos::AudEstoqueInicial: \n'1 OR 1=1' não é um número inteiro válido"},
    };
    for (const Recusa& r : recusas) EXPECT_EQ(Erro([&] { dm.AudEstoqueInicial(r.codigo, QString()); }), r.erro);
    // relatos is not cleared between the two refusals, so it holds one message for each, in call
    // order.
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[0].mensagem, "ERRO Tdmarquivos::AudEstoqueInicial \n código do inventário vazio");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// ============================================================= note items

// Entry note 1: item 31 (product 1, taxation 11), item 30 (product 999, not
// registered, no taxation row). Exit note 2: items numbered '2' (product 3,
// taxation 22) and '10' (product 4, no taxation row); item of note 3.
TEST_F(Produtos, TheItemsOfANoteWithTheirProductAndTheTaxationRowTheyName) {
    // The item's NCM, 09011, differs from the register's 0901, so the result reveals which of the
    // two the list shows.
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
        "QUANTIDADE, VALORPRODUTO, NCM) VALUES (31, 1, 1, 11, 0, '2102', 2, 50.10, '09011')");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
        "QUANTIDADE, VALORPRODUTO) VALUES (30, 1, 999, 0, 0, '1102', 1, 9.90)");
    const QStringList ent = {"CODIGO",       "CODIGONOTA", "CFOP",          "CODPRODSERV",  "DESCRICAO",   "UNIDADE",
                             "VALORPRODUTO", "NCM",        "COD_PROD_TRIB", "DATA_INI_VIG", "DATA_FIM_VIG"};
    // Item 30 has 0 as its taxation row and no such row exists: the 0 is shown and both validity
    // dates stay empty, but the item is kept.
    EXPECT_EQ(
        Le(dm.AbreCsProdsNotaEnt("1", QString()), ent),
        (QStringList{"30|1|1102|999|||9,9||0||", "31|1|2102|1|CAFE D'OURO|KG|50,1|09011|11|01/01/2020|31/12/2020"}));
    EXPECT_EQ(Le(dm.AbreCsProdsNotaEnt("1", "VALORPRODUTO DESC"), {"CODIGO"}), (QStringList{"31", "30"}));
    EXPECT_TRUE(Le(dm.AbreCsProdsNotaEnt("2", QString()), {"CODIGO"}).isEmpty());

    // The item is for product 3 yet names row 22, which belongs to product 2. The list must still
    // show that row's start and rate, 01/06/2020 and 12, so the taxation is joined by its own code
    // alone.
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, NUMORDEMITEM, CODPRODSERV, COD_PROD_TRIB, NCM, "
        "VALORPRODUTO) VALUES (1, 2, '2', 3, 22, '17019', 8)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, NUMORDEMITEM, CODPRODSERV, COD_PROD_TRIB, NCM, "
        "VALORPRODUTO) VALUES (2, 2, '10', 4, 0, '2501', 3)");
    // Belongs to note 3 and must stay out of the list of note 2.
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, NUMORDEMITEM, CODPRODSERV, COD_PROD_TRIB) "
        "VALUES (3, 3, '1', 4, 0)");
    // The item's NCM, then the taxation row's as NCM1; the item number is
    // text, so '10' comes before '2'.
    const QStringList sai = {"NUMORDEMITEM", "CODIGO", "DESCRICAO", "NCM", "DATA_INI_VIG", "ALIQUOTA", "NCM1"};
    ui::DataSource* ds = dm.AbreCsProdsNotaSai("2", QString());
    // NCM is selected twice, and the second one gets the suffix 1. It is empty in the rows below
    // because no taxation row in SetUp has an NCM.
    EXPECT_EQ(ds->DataSet()->FieldNames().last(), "NCM1");
    EXPECT_EQ(Le(ds, sai), (QStringList{"10|2|SAL|2501|||", "2|1|ACUCAR|17019|01/06/2020|12|"}));
    EXPECT_EQ(Le(dm.AbreCsProdsNotaSai("2", "CODIGO"), {"CODIGO"}), (QStringList{"1", "2"}));

    // An empty key: a clear refusal, with each operation's two texts.
    EXPECT_EQ(Erro([&] { dm.AbreCsProdsNotaEnt("", QString()); }),
              "erro rotina Tdmarquivos::AbreCsProdsNotaEnt:\n código da nota vazio");
    // A blank note code is refused like an empty one.
    EXPECT_EQ(Erro([&] { dm.AbreCsProdsNotaSai(" ", QString()); }),
              "erro rotina Tdmarquivos::AbreCsProdsNotaSai: código da nota vazio");
    ASSERT_EQ(relatos.size(), 2u);
    EXPECT_EQ(relatos[0].mensagem, "ERRO Tdmarquivos::AbreCsProdsNotaEnt \n código da nota vazio");
    EXPECT_EQ(relatos[1].mensagem, "ERRO Tdmarquivos::AbreCsProdsNotaSai\n código da nota vazio");
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
