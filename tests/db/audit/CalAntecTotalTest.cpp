// The total-anticipation procedure installed in a real audit database and run
// over a small set of notes and items whose results were worked out by hand.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"

#include <gtest/gtest.h>

#include <QFile>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

// Inserts one item with its three fixed columns and whatever the caller adds. Both lists go into
// the SQL as written, so they need the same length and order, and texts bring their own quotes.
// Item(8, 105, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10") ends in VALUES (8, 105, 1, 0, 10,
// 10). Two empty strings leave only the fixed columns.
void Item(int codigo, int nota, const QString& colunas, const QString& valores) {
    Exec(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF%1) VALUES (%2, %3, 1%4)")
             .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
             .arg(codigo)
             .arg(nota)
             .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
}

// Installs the procedure and loads its rows once for the suite. The tests only select, so they can
// share the data and run in any order.
class CalAntecTotal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before Instala, which is handed the CmdSqlAntecTotal that this call fills.
        PreencheDadosAntecTotal();
        procaud::Instala(CmdSqlAntecTotal);
        // The inserts use fixed codes and the tests count the returned rows, so rows left in these
        // tables would clash with them or change the counts.
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_120_DISTA",
                        "AUD_11_CADPROD", "AUD_11_CADPRODTRIB", "AUD_103MVA_SUBITENS"});
        // Senders: another state, the home state in lower case, no state.
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 111, 'FORNECEDOR SP', 55, 'SP')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 222, 'FORNECEDOR LOCAL', 'qz')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (12, 333, 'SEM UF')");
        // Routes of 47 and 48 hours.
        Exec("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CAPITAL', 7, 47)");
        Exec("INSERT INTO AUD_120_DISTA VALUES (2, 'SP', 'CAMPINAS', 'QZ', 'CAPITAL', 7, 48)");
        // MVA rows: 41.57 % and 17.5 %.
        Exec("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'BEBIDAS', 41.57)");
        Exec("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'RACOES', 17.5)");
        // Taxation: H1 with MVA code 502 and 17.5 %; H2 without MVA code,
        // reduction 33.33 % and 18 %; H3 reduction 100 % and 12 %.
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA, NCM) VALUES (1, 1, 0, 17.5, 502, '23091000')");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (2, 1, 33.33, 18)");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (3, 1, 100, 12)");
        // H4 holds its NCM with dots.
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, NCM) VALUES (4, 1, 0, 10, '2309.10.00')");
        // Only item 1 names this product, and its V_DESCRICAO is checked against it.
        Exec("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, ALIQUOTA) VALUES (1, 'RACAO PARA CAES', 'KG', 17)");
        // Notes of establishment 1 unless said otherwise.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO, DATAENT_CONFIRM, NUMERO, MODELO, CHAVE_NFE) "
             "VALUES (100, 1, 10, 1, '2024-03-10', '2024-03-12', 4711, 55, 'CHAVE100')");
        // Establishment 2 has this single note, so item 20 is the only row its call may return.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO) VALUES (101, 2, 10, 1, '2024-03-10')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (102, 1, 11, '2024-03-10')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (103, 1, 12, '2024-03-10')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (104, 1, 999, '2024-03-10')");
        // Takes the 48-hour route and has no confirmed entry date, which leaves V_MES and V_ANO
        // null for item 8.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO) VALUES (105, 1, 10, 2, '2024-01-05')");
        // The dates fall in different years so that the year columns can be told apart: V_ANO
        // follows the confirmed entry, 2025, and V_AANO the base date, 2024. There is no route
        // either, so the route columns and the estimated entry are null.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) VALUES (106, 1, 10, '2024-12-20', '2025-01-02')");

        // The computed items (their results are in the table of the test).
        Item(1, 100, "COD_PROD_TRIB, CODPRODSERV, VALORPRODUTO, VFRETE, VDESC_ITEM, IPI, CREDICMS_VLR, CREDICMS_PERC, DEFINIDO_ANTEC, CST, NCM",
             "1, 1, 1000, 50, 30, 80, 84, 7, 'S', '000060', '230910001234567890123456'");
        // The admitted credit is given as 0, not left out: a zero that was entered still replaces
        // the item's credit of 30. The rate of 18 and the base reduction of 10 typed here also win
        // over the 17.5 and 0 of taxation row H1.
        Item(2, 100, "COD_PROD_TRIB, COD_MVA, VALORPRODUTO, ANT_ALIQ_ITEM, ANT_REDBC_ITEM, CREDICMS_VLR, CREDICMS_PERC, VLRCRED_ADMITIDO, ANT_PRED_VLRDEV, DATABASE_ANTEC",
             "1, 501, 250, 18, 10, 30, 12, 0, 12.5, '2024-02-01'");
        // Code 999 has no MVA row. The item's own code still decides, so the result is MVA 0 and
        // not the 17.5 that the taxation row offers through code 502.
        Item(3, 100, "COD_PROD_TRIB, COD_MVA, VALORPRODUTO, CREDICMS_VLR, VLRCRED_ADMITIDO, VLRCRED_PRESUM, ALIQCRED_ADMITIDA, ALIQCRED_PRESUM",
             "1, 999, 100, 7, 5, 8, 4, 7.5");
        Item(4, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO, CREDICMS_VLR", "2, 33.33, 199.99, 40");
        Item(5, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO, ANT_REDBC_ITEM", "3, 10, 500, 150");
        Item(6, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO, ANT_ALIQ_ITEM, ANT_PRED_VLRDEV", "0, 20, 100, 17, 150");
        Item(7, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO, ANT_ALIQ_ITEM, ANT_PRED_VLRDEV", "0, 20, 100, 17, 100");
        // Has neither a taxation row nor a rate of its own. The item is still returned, with rate
        // 0 and nothing due.
        Item(8, 105, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");
        Item(10, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO", "4, 10, 10");
        // Flags of 'n' keep an item in the result, and so does a product value of 0. Items 25 and
        // 26 hold the opposite flags, one in lower case and one in upper case, and both are left
        // out.
        Item(9, 106, "COD_PROD_TRIB, MVA, VALORPRODUTO, NAO_ANTECIPAR, ST_PAGO_NA_FONTE", "0, 1, 0, 'n', 'n'");

        // Items that must not be returned.
        Item(20, 101, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");       // other establishment
        Item(21, 102, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");       // home state, lower case
        Item(22, 103, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");       // sender without state
        Item(23, 104, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");       // sender not registered
        // Taxation row H2 has no MVA code, so this item finds no MVA anywhere. Item 4 uses the
        // same row but types its own MVA and is returned.
        Item(24, 100, "COD_PROD_TRIB, VALORPRODUTO", "2, 10");                // no MVA code nor value
        Item(25, 100, "COD_PROD_TRIB, MVA, NAO_ANTECIPAR", "0, 10, 's'");     // not to be anticipated
        Item(26, 100, "COD_PROD_TRIB, MVA, ST_PAGO_NA_FONTE", "0, 10, 'S'");  // paid at source
        Item(27, 999, "COD_PROD_TRIB, MVA, VALORPRODUTO", "0, 10, 10");       // note missing
    }

    // Runs the procedure as a selectable one and returns all its columns, which the tests read by
    // name as text.
    static std::vector<Linha> Chama(int estab, int ano) {
        return Linhas(QStringLiteral("SELECT * FROM CAL_ANTEC_TOTAL(%1, %2)").arg(estab).arg(ano));
    }
};

// Expected values worked out by hand, step by step, each amount rounded to
// two decimals where it is assigned.
struct Caso {
    // Results are compared as text, in the form Linhas delivers them: decimal comma and no
    // trailing zeros, so 1292.50 is written "1292,5" and 20.40 is "20,4".
    const char* item;
    // The fields follow the order of the calculation. In tipoMva, 2 stands for the item's MVA
    // code, 3 for the code of the taxation row and 4 for an MVA typed on the item, as the cases
    // below show.
    const char* tipoMva, *mva, *total, *comMva, *redBc, *bcReduzida, *aliq, *debito, *credito, *devida, *recolher,
        *aliqCred;
};

TEST_F(CalAntecTotal, ComputesEachItemAsWorkedOutByHand) {
    // The total of item 1 is 1000 + 50 freight - 30 discount + 80 IPI = 1100. Items 6 and 7 differ
    // only in their reduction of the value due, 150 and 100 %, and must give the same row.
    const Caso casos[] = {
        // 1100 x 117.5 % = 1292.50; x 17.5 % = 226.1875; less the item's credit 84.
        {"1", "3", "17,5", "1100", "1292,5", "0", "1292,5", "17,5", "226,19", "84", "142,19", "142,19", "7"},
        // item's MVA code wins: 250 x 141.57 % = 353.925 -> 353.93; less 10 % -> 318.537 -> 318.54;
        // x 18 % = 57.3372 -> 57.34; admitted credit 0 replaces 30; 12.5 % off -> 50.1725 -> 50.17.
        {"2", "2", "41,57", "250", "353,93", "10", "318,54", "18", "57,34", "0", "57,34", "50,17", "12"},
        // item's code names no MVA row: MVA 0; presumed credit 8 wins over the admitted 5.
        {"3", "2", "0", "100", "100", "0", "100", "17,5", "17,5", "8", "9,5", "9,5", "7,5"},
        // MVA typed on the item 33.33 %: 199.99 x 133.33 % = 266.646667 -> 266.65; x 66.67 % = 177.775555
        // -> 177.78; x 18 % = 32.0004 -> 32; credit 40 above the debit: nothing due.
        {"4", "4", "33,33", "199,99", "266,65", "33,33", "177,78", "18", "32", "40", "0", "0", "0"},
        // a base reduction of 150 % gives base 0.
        {"5", "4", "10", "500", "550", "150", "0", "12", "0", "0", "0", "0", "0"},
        // a reduction of the value due of 150 % counts as 100 %: nothing to collect, never a negative amount.
        {"6", "4", "20", "100", "120", "0", "120", "17", "20,4", "0", "20,4", "0", "0"},
        {"7", "4", "20", "100", "120", "0", "120", "17", "20,4", "0", "20,4", "0", "0"},
        {"8", "4", "10", "10", "11", "0", "11", "0", "0", "0", "0", "0", "0"},
        {"9", "4", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        // 10 x 110 % = 11; x 10 % = 1.10.
        {"10", "4", "10", "10", "11", "0", "11", "10", "1,1", "0", "1,1", "1,1", "0"},
    };
    const std::vector<Linha> linhas = Chama(1, 2024);
    // An equal count also rules out the items 20 to 27; the loop below would not notice surplus
    // rows, because it looks up only the expected codes.
    ASSERT_EQ(linhas.size(), std::size(casos));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("item ") + c.item);
        // Looked up by code, so this test does not depend on the order of the rows, which the next
        // test checks.
        const Linha l = procaud::Procura(linhas, "V_CODIGO", c.item);
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l["C_TIPO_MVA"], c.tipoMva);
        EXPECT_EQ(l["C_MVA_ADOTADA"], c.mva);
        EXPECT_EQ(l["C_TOTAL_PROD"], c.total);
        EXPECT_EQ(l["C_TOT_COM_MVA"], c.comMva);
        EXPECT_EQ(l["C_RED_BC_ADOTADA"], c.redBc);
        EXPECT_EQ(l["C_BC_REDUZIDA"], c.bcReduzida);
        // With C_BC_PAUTA at 0 in these cases, the base adopted is the reduced base itself.
        EXPECT_EQ(l["C_BCSUBST_ADOT"], c.bcReduzida);
        EXPECT_EQ(l["C_ALIQ_INTERNA"], c.aliq);
        EXPECT_EQ(l["C_ANT_DEBITO"], c.debito);
        EXPECT_EQ(l["C_CRED_ADOTAD0"], c.credito);
        EXPECT_EQ(l["C_ANT_DEVIDA"], c.devida);
        EXPECT_EQ(l["C_ANT_RECOLHER"], c.recolher);
        EXPECT_EQ(l["C_ICMS_APAGAR2"], c.recolher);
        EXPECT_EQ(l["C_ALIQCRED_ADOTAD0"], c.aliqCred);
        EXPECT_EQ(l["C_BC_PAUTA"], "0");
        // Shows that the procedure answering is the text just built and not one installed earlier.
        EXPECT_EQ(l["C_VERSAOPROC"], CmdSqlAntecTotal.Versao);
    }
}

// Checks which items come back and in what order. Item 2 belongs to note 100 but sorts by its own
// base date, 1 February, ahead of that note's other items.
TEST_F(CalAntecTotal, ReturnsOnlyQualifyingItemsOfTheEstablishmentInBaseDateOrder) {
    const std::vector<Linha> linhas = Chama(1, 2024);
    QStringList ordem;
    for (const Linha& l : linhas) ordem << l["V_CODIGO"];
    // note 105 (5 Jan), item 2 (base date 1 Feb), the items of note 100 (10 Mar), note 106 (20 Dec).
    ASSERT_EQ(ordem.size(), 10);
    EXPECT_EQ(ordem.first(), "8");
    EXPECT_EQ(ordem.at(1), "2");
    EXPECT_EQ(ordem.last(), "9");
    // These seven items share the base date of 10 March, so their order among themselves is left
    // open and they are sorted first. The sort is by text, which puts "10" between "1" and "3".
    QStringList meio = ordem.mid(2, 7);
    meio.sort();
    EXPECT_EQ(meio, QStringList({"1", "10", "3", "4", "5", "6", "7"}));

    EXPECT_TRUE(Chama(2, 2024).size() == 1u) << "establishment 2 has only item 20";
    EXPECT_TRUE(Chama(3, 2024).empty());
}

// Picks one item for each source of a date or route column: item 1 has everything, item 2 its own
// base date, item 8 no confirmed entry and item 9 no route.
TEST_F(CalAntecTotal, CarriesDatesRouteAndNoteColumnsAndEchoesItsArguments) {
    // The year argument is only echoed in R_ANO. Year 1 and year 2031 must return the same number
    // of rows, although the notes date from 2024.
    const std::vector<Linha> linhas = Chama(1, 1);
    ASSERT_EQ(linhas.size(), Chama(1, 2031).size()) << "the year restricts nothing";

    const Linha l1 = procaud::Procura(linhas, "V_CODIGO", "1");
    // Hours count as whole days: 47 / 24 gives 1, so 10 March becomes 11 March. For item 8, 48 /
    // 24 gives 2, and 5 January becomes 7 January.
    EXPECT_EQ(l1["V_DATAENT_ESTIM"], "11/03/2024") << "47 hours add one day";
    EXPECT_EQ(l1["V_DATABASE_ANTEC"], "10/03/2024");
    EXPECT_EQ(l1["V_MES"], "3");
    EXPECT_EQ(l1["V_ANO"], "2024");
    EXPECT_EQ(l1["V_QTE_HORAS"], "47");
    EXPECT_EQ(l1["V_FORNEC_NOME"], "FORNECEDOR SP");
    EXPECT_EQ(l1["V_END_UF"], "SP");
    EXPECT_EQ(l1["V_NUMERO"], "4711");
    EXPECT_EQ(l1["V_CHAVE_NFE"], "CHAVE100");
    EXPECT_EQ(l1["V_DESCRICAO"], "RACAO PARA CAES");
    EXPECT_EQ(l1["V_CALC_NCM"], "23091000");
    EXPECT_EQ(l1["V_DEFINIDO_ANTEC"], "S") << "DEFINIDO_ANTEC excludes nothing";
    // A CST of six and an NCM of 24 characters come out whole.
    EXPECT_EQ(l1["V_CST"], "000060");
    EXPECT_EQ(l1["V_NCM"], "230910001234567890123456");
    EXPECT_EQ(l1["R_CODESTAB"], "1");
    EXPECT_EQ(l1["R_ANO"], "1");

    EXPECT_EQ(procaud::Procura(linhas, "V_CODIGO", "10")["V_CALC_NCM"], "<null>")
        << "a dotted NCM is no number, and stops nothing";

    const Linha l2 = procaud::Procura(linhas, "V_CODIGO", "2");
    // The date typed on the item replaces the note's issue date of 10 March. V_MMES and V_AANO are
    // taken from this base date.
    EXPECT_EQ(l2["V_DATABASE_ANTEC"], "01/02/2024");
    EXPECT_EQ(l2["V_MMES"], "2");
    EXPECT_EQ(l2["V_AANO"], "2024");

    const Linha l8 = procaud::Procura(linhas, "V_CODIGO", "8");
    EXPECT_EQ(l8["V_DATAENT_ESTIM"], "07/01/2024") << "48 hours add two days";
    EXPECT_EQ(l8["V_MES"], "<null>");
    EXPECT_EQ(l8["V_ANO"], "<null>");
    // With no date on the item, the base date is the note's issue date.
    EXPECT_EQ(l8["V_DATABASE_ANTEC"], "05/01/2024");

    const Linha l9 = procaud::Procura(linhas, "V_CODIGO", "9");
    EXPECT_EQ(l9["V_DATAENT_ESTIM"], "<null>");
    EXPECT_EQ(l9["V_COD_ITINERARIO"], "<null>");
    EXPECT_EQ(l9["V_QTE_HORAS"], "<null>");
    EXPECT_EQ(l9["V_ANO"], "2025");
    EXPECT_EQ(l9["V_AANO"], "2024");
    EXPECT_EQ(l9["C_ICMS_DEVIDO"], "<null>");
}

// Builds the procedure text twice and compares the results: lists that were not emptied first
// would hold every line twice after the second call.
TEST(CalAntecTotalTexto, IsRebuiltFromEmptyListsAndSavedUnderTmp) {
    const QString pasta = procaud::PastaPrograma();
    PreencheDadosAntecTotal();
    const QStringList primeiro = CmdSqlAntecTotal.Comando;
    PreencheDadosAntecTotal();
    EXPECT_EQ(CmdSqlAntecTotal.Comando, primeiro);
    EXPECT_EQ(primeiro.first(), "CREATE OR ALTER PROCEDURE CAL_ANTEC_TOTAL");
    // The version is written into the procedure body, which is how C_VERSAOPROC can report it with
    // each row.
    EXPECT_TRUE(primeiro.contains("    C_VERSAOPROC = " + CmdSqlAntecTotal.Versao + ";"));
    EXPECT_EQ(CmdSqlAntecTotal.NomeParam, "VERSAO_CAL_ANTEC_TOTAL");
    // toInt returns 0 for a text that is not a number, so a malformed version fails here too.
    EXPECT_GT(CmdSqlAntecTotal.Versao.toInt(), 73) << "the mended text must replace the old one";

    QFile f(pasta + "/tmp/ProcedAntTotCalcPorItem.txt");
    // Opened without the Text flag, so the CR LF pairs arrive unchanged. The file ends each line
    // with one, including the last, hence the extra pair after the join.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), primeiro.join("\r\n") + "\r\n");
}

}  // namespace
