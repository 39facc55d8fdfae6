// The item-anticipation and DAE procedures installed in a real audit
// database, with results worked out by hand.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"
#include "fb/Error.h"

#include <gtest/gtest.h>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

// Checks the tax worked out for each anticipation item and the reading of DAE dates, against
// figures computed by hand. The setup runs once, loading items that each take a different path
// through the calculation, plus three that must be left out for establishment 1. The first test
// reads those items and changes nothing. The second uses the DAE table alone, which it expects to
// find empty and empties again at the end.
class ProcItensParaAntec : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PreencheDadosItensParaAntec();
        PreencheDadosDaesAntec();
        procaud::Instala(CmdSqlItensParaAntec);
        procaud::Instala(CmdSqlDaesAntec);
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_11_CADPRODTRIB",
                        "AUD_103MVA_SUBITENS", "ZUF_DAE"});
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (10, 1, 'FORN SP', 'SP')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 2, 'FORN LOCAL', 'QZ')");
        Exec("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (501, 1, 'A', 41.57)");
        Exec("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (502, 1, 'B', 17.5)");
        // Taxation 1 leads to an MVA of 17.5 through code 502, while taxation 2 has no MVA code
        // and so gives 0.
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (1, 1, 0, 17.5, 502)");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (2, 1, 150, 18)");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAENT_CONFIRM) VALUES (100, 1, 10, '2024-03-12')");
        // The January entry puts item 2 ahead of item 1, so ordering by code would be noticed.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAENT_CONFIRM) VALUES (101, 1, 10, '2024-01-02')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAENT_CONFIRM) VALUES (102, 1, 11, '2024-03-12')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAENT_CONFIRM) VALUES (103, 1, 999, '2024-03-12')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAENT_CONFIRM) VALUES (104, 2, 10, '2024-03-12')");
        // The values follow the column list in the insert, from CODIGO to CST.
        const auto item = [](const char* valores) {
            Exec(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF, COD_PROD_TRIB, COD_MVA, "
                                "VALORPRODUTO, VFRETE, VDESC_ITEM, IPI, CREDICMS_VLR, VLRCRED_ADMITIDO, CST) VALUES (") +
                 QString::fromLatin1(valores) + QStringLiteral(")"));
        };
        // The total adds freight and IPI and takes off the discount: 1000 + 50 - 30 + 80 = 1100.
        item("1, 100, 1, 1, NULL, 1000, 50, 30, 80, 84, 0, '000060'");
        // With no taxation row, the item's own MVA code 501 applies: 250 x 1.4157 = 353.925,
        // rounded to 353.93. The rate is then 0, and so is the tax. The null amounts count as zero
        // in the total.
        item("2, 101, 1, 0, 501, 250, NULL, NULL, NULL, NULL, NULL, NULL");
        // The debit is 0 and the credit 5, so the tax due stops at 0 instead of going to -5.
        item("3, 100, 1, 2, NULL, 100, NULL, NULL, NULL, NULL, 5, NULL");
        // Both credits are filled in and differ, which shows that the admitted 12.34 wins over 99.
        item("4, 100, 1, 1, NULL, 199.99, NULL, NULL, NULL, 99, 12.34, NULL");
        // Items 20 to 22 must not appear for establishment 1: a home-state sender, a sender that
        // is not registered and a note of establishment 2.
        item("20, 102, 1, 1, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL");
        item("21, 103, 1, 1, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL");
        item("22, 104, 1, 1, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL");
    }
};

TEST_F(ProcItensParaAntec, ComputesTheItemsOfTheEstablishmentFromOtherStatesAsWorkedOutByHand) {
    const struct {
        const char* item, *mva, *total, *comMva, *bcReduzida, *aliq, *debito, *credito, *devida, *recolher;
    } casos[] = {
        // taxation MVA 17.5 %: 1100 -> 1292.50; x 17.5 % = 226.1875; an admitted credit of 0 falls back to 84.
        {"2", "41,57", "250", "353,93", "353,93", "0", "0", "0", "0", "0"},
        {"1", "17,5", "1100", "1292,5", "1292,5", "17,5", "226,19", "84", "142,19", "142,19"},
        // a base reduction of 150 % gives base 0, never a negative one.
        {"3", "0", "100", "100", "0", "18", "0", "5", "0", "0"},
        // 199.99 x 117.5 % = 234.98825 -> 234.99; x 17.5 % = 41.12325 -> 41.12; less 12.34.
        {"4", "17,5", "199,99", "234,99", "234,99", "17,5", "41,12", "12,34", "28,78", "28,78"},
    };
    const std::vector<Linha> linhas = Linhas("SELECT * FROM AUD_ITENS_PARA_ANTEC(1, 1)");
    // The equal count is what proves that items 20 to 22 were left out, since the loop looks up
    // just the expected codes.
    ASSERT_EQ(linhas.size(), std::size(casos));
    EXPECT_EQ(linhas.front()["V_CODIGO"], "2") << "ordered by confirmed entry date";
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("item ") + c.item);
        // Found by code because items 1, 3 and 4 share an entry date, which leaves their order
        // among themselves open.
        const Linha l = procaud::Procura(linhas, "V_CODIGO", c.item);
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l["C_MVA_ADOTADA"], c.mva);
        EXPECT_EQ(l["C_TOTAL_PROD"], c.total);
        EXPECT_EQ(l["C_TOT_COM_MVA"], c.comMva);
        EXPECT_EQ(l["C_BC_REDUZIDA"], c.bcReduzida);
        EXPECT_EQ(l["C_ALIQ_INTERNA"], c.aliq);
        EXPECT_EQ(l["C_ANT_DEBITO"], c.debito);
        EXPECT_EQ(l["C_CRED_ADOTAD0"], c.credito);
        EXPECT_EQ(l["C_ANT_DEVIDA"], c.devida);
        EXPECT_EQ(l["C_ANT_RECOLHER"], c.recolher);
        EXPECT_EQ(l["C_PERC_ABATER"], "0");
        EXPECT_EQ(l["C_TIPO_MVA"], "<null>");
        EXPECT_EQ(l["C_VERSAOPROC"], "1");
    }
    EXPECT_EQ(procaud::Procura(linhas, "V_CODIGO", "1")["V_CST"], "000060");
    // The month comes from the confirmed entry, 12/03/2024.
    EXPECT_EQ(procaud::Procura(linhas, "V_CODIGO", "1")["V_MES"], "3");
    EXPECT_EQ(Linhas("SELECT * FROM AUD_ITENS_PARA_ANTEC(1, 2099)").size(), linhas.size()) << "the year restricts nothing";
    // Item 22 alone. Here the establishment does restrict the rows, unlike the year.
    EXPECT_EQ(Linhas("SELECT * FROM AUD_ITENS_PARA_ANTEC(2, 1)").size(), 1u);
}

TEST_F(ProcItensParaAntec, DaeDatesAreReadDayFirstAndGiveTheCompetence) {
    EXPECT_TRUE(Linhas("SELECT * FROM DAES_ANTEC").empty());
    // 05/06 is valid in either order, so it shows which one is used; 13/07 can be read day first
    // only.
    Exec("INSERT INTO ZUF_DAE (CODDAE, DATA1, DATA2, VALOR_PRINC) VALUES (1, '05/06/2024', '13/07/2024', 150.25)");
    Exec("INSERT INTO ZUF_DAE (CODDAE, DATA1, DATA2) VALUES (2, '', NULL)");
    const std::vector<Linha> daes = Linhas("SELECT * FROM DAES_ANTEC ORDER BY V_CODDAE");
    ASSERT_EQ(daes.size(), 2u);
    EXPECT_EQ(daes[0]["V_DATA1"], "05/06/2024") << "5 June, not 6 May";
    EXPECT_EQ(daes[0]["V_DATA2"], "13/07/2024");
    EXPECT_EQ(daes[0]["C_COMPET_ANO"], "2024");
    // June is the month of DATA1. DATA2 falls in July, so the competence does not come from it.
    EXPECT_EQ(daes[0]["C_COMPET_MES"], "6");
    EXPECT_EQ(daes[0]["V_VALOR_PRINC"], "150,25");
    EXPECT_EQ(daes[1]["V_DATA1"], "<null>");
    EXPECT_EQ(daes[1]["C_COMPET_MES"], "<null>");
    EXPECT_EQ(daes[0].size(), 25);

    // A text that is no date makes the select fail with the server's error.
    Exec("INSERT INTO ZUF_DAE (CODDAE, DATA1) VALUES (3, 'ABC')");
    // One bad row fails the whole select, good rows included, so this check has to follow the
    // others.
    EXPECT_THROW(Linhas("SELECT * FROM DAES_ANTEC"), fb::Error);
    // Takes away the unreadable row, which would break any later select on DAES_ANTEC.
    Exec("DELETE FROM ZUF_DAE");
}

}  // namespace
