// Deletion guards of the audit registers on a new audit database filled by
// each test: the reason codes of the registers with dependants, the
// existence tests behind them, and the guards that never look.

#include "AuditoriaTeste.h"

#include <functional>

namespace {

using Guarda = std::function<int(Tdmarquivos&, const QString&)>;

// Adds nothing to Auditoria; the derived name groups these tests in a suite of their own. dm, Sql,
// Erro and relatos all come from the base. Since every test starts on a new database, codes such
// as 1 are reused from test to test without clashing.
class Exclusao : public Auditoria {};

// The items lose one kind of dependant at a time, which is what pins the order of the checks: item
// 30 has all three kinds and must answer 1, so a guard that looked at NCM first would give 2 and
// fail here.
TEST_F(Exclusao, MvaItemReasonFollowsSubItemsThenNcmThenCest) {
    // Item 30: sub-item, NCM and CEST rows; 32: NCM and CEST; 33: CEST
    // only; 34: nothing. Sub-item 40 (of item 30) is used by product 7.
    for (int item : {30, 32, 33, 34})
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (%1, 20, 'I')").arg(item));
    // Item 30 gets two sub-items and must still answer 1. The result is a reason code, not a row
    // count: passing the count on would give 2, the code for NCM rows.
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'S', 40)");
    Sql("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (41, 30, 'T', 30)");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 30, '2201')");
    Sql("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 32, '2202')");
    Sql("INSERT INTO AUD_1032MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (1, 30, '0300100')");
    Sql("INSERT INTO AUD_1032MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (2, 32, '0300200')");
    Sql("INSERT INTO AUD_1032MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (3, 33, '0300300')");
    // COD_MVA of a product holds the code of a sub-item, here 40, not of an item. Only sub-item 40
    // is therefore in use, and its sibling 41 stays free to delete.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_MVA) VALUES (7, 'AGUA', 40)");

    // Item 99 is in no table and answers 0 like item 34, so a 0 means that nothing depends on the
    // key and not that the key exists.
    const struct {
        const char* item;
        int motivo;
    } itens[] = {{"30", 1}, {"32", 2}, {"33", 3}, {"34", 0}, {"99", 0}};
    for (const auto& c : itens) EXPECT_EQ(dm.MotivoNaoExcluirMvaItem(QLatin1String(c.item)), c.motivo) << c.item;
    // A sub-item a product uses answers 2, not 1.
    EXPECT_EQ(dm.MotivoNaoExcluirMvaSubItem("40"), 2);
    EXPECT_EQ(dm.MotivoNaoExcluirMvaSubItem("41"), 0);
    // Finding a dependant is an ordinary answer, not a failure, so nothing is reported. The pool
    // must be back at zero as well, including after the calls that stop at the first kind found.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// Many free keys are values of a neighbouring column or table, so a guard reading the wrong one
// fails. For example, group 6 is used by sub-group row 1, and key 1 must answer 0 for GrupoProd
// although a row with CODIGO 1 exists.
TEST_F(Exclusao, RegistersWithDependantsRefuseWhileRowsNameThem) {
    // Each guard with one key that has a dependant row and one that has none.
    Sql("INSERT INTO NCM_2_SECAO (CODIGO, CODVIGENCIA) VALUES (1, 5)");
    Sql("INSERT INTO NCM_3_CAPITULO (CODIGO, CODSECAO) VALUES (1, 1)");
    // The next two rows mirror each other: 3 is used and 4 free for DenExp, 4 used and 3 free for
    // AiNf. Mixing up the two tables would turn both results round.
    Sql("INSERT INTO AUD065_DN_EXP_DEMONS (CODIGO, CODIGO_DN_EXP, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
        "VALUES (1, 3, 2023, 1, 10, '1')");
    Sql("INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, VLR_DEBITO, COD_RECEITA) "
        "VALUES (1, 4, 2023, 1, 10, '1')");
    Sql("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO) VALUES (1, 6)");
    Sql("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO) VALUES (2, 1)");
    // COD_SUBGRUPO of a product holds the code of the third level: key 2 is in use for
    // SubSubGrupoProd but free for SubGrupoProd, whose dependants are the rows of
    // AUD_112PROD_SUBSUBGR.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_SUBGRUPO) VALUES (9, 'P', 2)");
    // One note serves two guards, Distancia through CODDISTA 8 and EmitDestin through REMETENTE
    // 11. Their free key 1 is the note's own CODIGO, which must not count as a use.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODDISTA, REMETENTE) VALUES (1, 8, 11)");
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) VALUES (1, 1, 0, 0)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB) VALUES (1, 2, 0)");
    Sql("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA) VALUES (1, 12)");
    Sql("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO) VALUES (1, 1)");
    Sql("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO) VALUES (1, 1)");

    const struct {
        const char* guarda;
        // Holds a pointer to a member function; std::function takes the object as first argument,
        // hence the call c.f(dm, key) below.
        Guarda f;
        const char* usada;
        const char* livre;
    } casos[] = {
        {"NcmVigencia", &Tdmarquivos::MotivoNaoExcluirNcmVigencia, "5", "6"},
        {"NcmSecao", &Tdmarquivos::MotivoNaoExcluirNcmSecao, "1", "2"},
        {"DenExp", &Tdmarquivos::MotivoNaoExcluirDenExp, "3", "4"},
        {"AiNf", &Tdmarquivos::MotivoNaoExcluirAiNf, "4", "3"},
        {"GrupoProd", &Tdmarquivos::MotivoNaoExcluirGrupoProd, "6", "1"},
        {"SubGrupoProd", &Tdmarquivos::MotivoNaoExcluirSubGrupoProd, "1", "2"},
        {"SubSubGrupoProd", &Tdmarquivos::MotivoNaoExcluirSubSubGrupoProd, "2", "1"},
        {"Distancia", &Tdmarquivos::MotivoNaoExcluirDistancia, "8", "1"},
        {"EmitDestin", &Tdmarquivos::MotivoNaoExcluirEmitDestin, "11", "1"},
        {"NotaEnt", &Tdmarquivos::MotivoNaoExcluirNotaEnt, "1", "2"},
        {"NotaSai", &Tdmarquivos::MotivoNaoExcluirNotaSai, "2", "1"},
        {"MvaVigencia", &Tdmarquivos::MotivoNaoExcluirMvaVigencia, "12", "1"},
        {"MvaGrupo", &Tdmarquivos::MotivoNaoExcluirMvaGrupo, "1", "12"},
        {"MvaSubGrupo", &Tdmarquivos::MotivoNaoExcluirMvaSubGrupo, "1", "2"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.f(dm, QLatin1String(c.usada)), 1) << c.guarda;
        EXPECT_EQ(c.f(dm, QLatin1String(c.livre)), 0) << c.guarda;
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// UsosDoProduto gives one text per kind of use found, with its row count and table, and the guard
// reduces that list to 0 or 1. The lists are compared whole, so wording and order are part of what
// callers can rely on.
TEST_F(Exclusao, AProductIsKeptWhileItemsInventoryOrIndustrialRowsHoldItsCodeAndTheTablesAreNamed) {
    // Product 1: two entry items; 2: one output item; 3: an inventory row;
    // 4: a final product of the industrial table with its raw material 5;
    // 6: only taxation rows and a link, which go along with it.
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) VALUES (1, 1, 0, 0, 1)");
    // A second row for the same product raises the count in the single text to 2; it does not add
    // a second text.
    Sql("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV) VALUES (2, 1, 0, 0, 1)");
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV) VALUES (1, 1, 0, 2)");
    Sql("INSERT INTO AUD021_ESTQITENS (CODIGO, CODIGOESTQ, CODPRODSERV, QUANTIDADE) VALUES (1, 1, 3, 3)");
    Sql("INSERT INTO AUD070_MONTA_PROF (CODPRODSERV, DESCRICAO) VALUES (4, 'PAO')");
    // This one row names two products in different columns, 4 as CODPRODFINAL and 5 as
    // CODPRODSERV. The same table is therefore reported with a different wording for each, and
    // product 4 gets two texts because it also has its AUD070_MONTA_PROF row.
    Sql("INSERT INTO AUD071_MATPR_PROF (CODIGO, CODPRODFINAL, CODPRODSERV, QUANTIDADE, DESCRICAO) "
        "VALUES (1, 4, 5, 0.5, 'FARINHA')");
    Sql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (1, 6, '2020-01-01')");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ) VALUES (1, 6, 5)");

    const struct {
        const char* produto;
        QStringList usos;
    } casos[] = {
        {"1", {"2 ítens de entradas (AUD_ENT001_ITENS)"}},
        {"2", {"1 ítens de saídas (AUD_SAI001_ITENS)"}},
        {"3", {"1 ítens de inventário (AUD021_ESTQITENS)"}},
        {"4", {"1 produto final da industrialização (AUD070_MONTA_PROF)",
               "1 matérias-primas do produto final (AUD071_MATPR_PROF)"}},
        {"5", {"1 usos como matéria-prima (AUD071_MATPR_PROF)"}},
        {"6", {}},
        {"99", {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(dm.UsosDoProduto(QLatin1String(c.produto)), c.usos) << c.produto;
        // The expected reason is derived from the expected list, which ties the two methods
        // together: an empty list means 0, and one or more texts mean 1, even for the two of
        // product 4.
        EXPECT_EQ(dm.MotivoNaoExcluirProduto(QLatin1String(c.produto)), c.usos.isEmpty() ? 0 : 1) << c.produto;
    }
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // A code that is no whole number never reaches the SQL.
    const QString e = Erro([&] { dm.MotivoNaoExcluirProduto("1 OR 1=1"); });
    // The call goes to MotivoNaoExcluirProduto but the error begins with UsosDoProduto: the guard
    // leaves the check of the key to that method and puts no prefix of its own in front.
    EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO Tdmarquivos::UsosDoProduto\n"))) << e;
}

// These tests return the number of rows, while the guard built on them still answers a plain code:
// sender 11 counts 3 notes but gives reason 1.
TEST_F(Exclusao, CountTestsGiveTheNumberOfRows) {
    // An emitter with three entry notes, a note with two items, an exit
    // note with one.
    for (int n = 1; n <= 3; ++n)
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (%1, 11)").arg(n));
    // A note of another sender, so that the count of 3 for sender 11 shows the filter at work;
    // counting the whole table would give 4.
    Sql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE) VALUES (4, 12)");
    for (int i = 1; i <= 2; ++i)
        Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF) "
                           "VALUES (%1, 3, 0, 0)").arg(i));
    Sql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB) VALUES (1, 5, 0)");
    EXPECT_EQ(dm.AuditTemNotaContrib("11"), 3);
    EXPECT_EQ(dm.MotivoNaoExcluirEmitDestin("11"), 1);
    EXPECT_EQ(dm.AuditTemNotaContrib("13"), 0);
    EXPECT_EQ(dm.AuditTemItemNaNota("3"), 2);
    EXPECT_EQ(dm.AuditTemItemNaNotaSai("5"), 1);
    // Note 3 has two entry items, yet the exit test finds none: the same number in the entry and
    // exit tables means different notes.
    EXPECT_EQ(dm.AuditTemItemNaNotaSai("3"), 0);
}

// Each used AI/NF has rows in just one of the two tables, so a method that looked at only one
// would miss key 1 or key 2. The answer is 1 for either table and does not tell the caller which
// of them holds the rows.
TEST_F(Exclusao, AnticipationAiNfLooksAtPartialThenTotalRows) {
    // AI/NF 1: total rows only; 2: partial rows only; 3: none.
    Sql("INSERT INTO AUD122_AI_NF_ANTTOT (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 1, 2023, 5, 10)");
    Sql("INSERT INTO AUD121_AI_NF_ANTPARC (CODIGO, CODIGO_AI_NF, ANO, MES, VALOR) VALUES (1, 2, 2023, 5, 10)");
    for (const Guarda& g : {Guarda(&Tdmarquivos::MotivoNaoExcluirAiNfAnt_2), Guarda(&Tdmarquivos::MotivoNaoExcluirAiNfAntec),
                            Guarda(&Tdmarquivos::AiNfAntTemDemDeb_2), Guarda(&Tdmarquivos::AiNfAntecTemDemDeb)}) {
        EXPECT_EQ(g(dm, "1"), 1);
        EXPECT_EQ(g(dm, "2"), 1);
        EXPECT_EQ(g(dm, "3"), 0);
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Exclusao, GuardsWithoutDependantsAnswerZeroAndTouchNothing) {
    // Product 1 and entry note 1 exist, with dependants, yet their guards
    // have nothing to check.
    Sql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, COD_MVA) VALUES (1, 'P', 1)");
    Sql("INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ) VALUES (1, 1, 5)");
    // Takes the queries of the pool and keeps them, so they have to be given back by hand at the
    // end of the test.
    const auto ocupados = Ocupa(dm.pool());
    // Each entry must stay free of database access. The keys tried below include an empty one and
    // "x", which are not whole numbers: since these guards ignore their key, they answer 0 instead
    // of raising an error.
    const Guarda guardas[] = {
        &Tdmarquivos::MotivoNaoExcluirCfop,         &Tdmarquivos::MotivoNaoExcluirMatPrProf,
        &Tdmarquivos::MotivoNaoExcluirMontaProf,    &Tdmarquivos::MotivoNaoExcluirGenerico,
        &Tdmarquivos::MotivoNaoExcluirDenExpDemDeb, &Tdmarquivos::MotivoNaoExcluirAiNfDemDeb,
        &Tdmarquivos::MotivoNaoExcluirParcelaSai,   &Tdmarquivos::MotivoNaoExcluirParcelaEnt,
        &Tdmarquivos::MotivoNaoExcluirFormaRcto,    &Tdmarquivos::MotivoNaoExcluirFormaPgto,
        &Tdmarquivos::MotivoNaoExcluirRctoSai,      &Tdmarquivos::MotivoNaoExcluirPgtoEnt,
        &Tdmarquivos::MotivoNaoExcluirItemSai,      &Tdmarquivos::MotivoNaoExcluirItemEnt,
        &Tdmarquivos::MotivoNaoExcluirItemEnt_2,    &Tdmarquivos::MotivoNaoExcluirEstoque,
        &Tdmarquivos::MotivoNaoExcluirItemEstoque,  &Tdmarquivos::MotivoNaoExcluirReceita,
        &Tdmarquivos::MotivoNaoExcluirVendaMensal,  &Tdmarquivos::MotivoNaoExcluirCaixaRcto,
        &Tdmarquivos::MotivoNaoExcluirCaixaPgto,    &Tdmarquivos::MotivoNaoExcluirProdTrib,
        &Tdmarquivos::MotivoNaoExcluirDae,          &Tdmarquivos::MotivoNaoExcluirDistanciaUf,
        &Tdmarquivos::MotivoNaoExcluirUf,           &Tdmarquivos::MotivoNaoExcluirLeituraZ,
        &Tdmarquivos::MotivoNaoExcluirEcf,          &Tdmarquivos::MotivoNaoExcluirVincProd,
    };
    // A full pool would make any query fail; none is made.
    for (const Guarda& g : guardas)
        for (const char* chave : {"1", "999", "", "x"}) EXPECT_EQ(g(dm, QLatin1String(chave)), 0) << chave;
    // The counter-check: a guard that does query fails with the exhausted text at this point,
    // which proves that the pool was really full while the zeros above were collected.
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirNcmVigencia("1"); }), kEsgotado);
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

// The question is about the whole table, so there is no key to check. The first call runs on the
// empty register and the second must see the row inserted in between, so the answer cannot be kept
// from one call to the next.
TEST_F(Exclusao, MunicipalityRegisterIsAskedWithoutKey) {
    EXPECT_EQ(dm.TemMunicipiosCadastrados(), 0);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    Sql("INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME) VALUES (1, 'RECIFE')");
    EXPECT_EQ(dm.TemMunicipiosCadastrados(), 1);
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// The prefix names the method that refused the key, not always the one called:
// MotivoNaoExcluirGrupoProd reports TemSubGrupoProd, exactly as a direct call to that method does.
TEST_F(Exclusao, FailuresNameTheTestAndReachTheWindowUnchanged) {
    // A key that is no whole number never reaches the SQL.
    const struct {
        Guarda f;
        const char* prefixo;
    } casos[] = {
        {&Tdmarquivos::TemSubGrupoProd, "ERRO Tdmarquivos::TemSubGrupoProd\n"},
        {&Tdmarquivos::MotivoNaoExcluirGrupoProd, "ERRO Tdmarquivos::TemSubGrupoProd\n"},
        {&Tdmarquivos::MotivoNaoExcluirEmitDestin, "ERRO Tdmarquivos::AuditTemNotaContrib\n"},
        {&Tdmarquivos::MotivoNaoExcluirMvaItem, "ERRO Tdmarquivos::TemSubItemMva\n"},
        {&Tdmarquivos::MotivoNaoExcluirAiNfAntec, "ERRO Tdmarquivos::AiNfAntecTemDemDeb\n"},
        // The product query's own prefix stays behind the test's.
        {&Tdmarquivos::MotivoNaoExcluirSubSubGrupoProd,
         "ERRO Tdmarquivos::Aud_SubSubGrProdTemProd\nERRO Tdmarquivos::Aud_ProdsDeUmSubSubGr\n"},
    };
    for (const auto& c : casos) {
        const QString e = Erro([&] { c.f(dm, "1 OR 1=1"); });
        EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.prefixo))) << e;
        // The refused key has to appear in the message, so that the user can see which value was
        // wrong.
        EXPECT_TRUE(e.contains("1 OR 1=1")) << e;
    }
    // The error only travels to the caller. Reporting it here as well would show it twice once the
    // window handles it.
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    // With the pool exhausted the text has no prefix.
    const auto ocupados = Ocupa(dm.pool());
    // The wrapping test still puts its own name in front, but the inner Aud_ProdsDeUmSubSubGr line
    // seen with a bad key is absent, because that query adds nothing when no query is free.
    // TemMunicipiosCadastrados below passes the bare text on.
    EXPECT_EQ(Erro([&] { dm.MotivoNaoExcluirSubSubGrupoProd("1"); }),
              "ERRO Tdmarquivos::Aud_SubSubGrProdTemProd\n" + kEsgotado);
    EXPECT_EQ(Erro([&] { dm.TemMunicipiosCadastrados(); }), kEsgotado);
    for (fb::Query* q : ocupados) dm.FechaQueryGenerico(q);
}

}  // namespace
