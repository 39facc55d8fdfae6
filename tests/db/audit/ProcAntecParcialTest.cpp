// The partial-anticipation procedures installed in a real audit database and
// run over a small set of notes and items whose results were worked out by
// hand, in both calculation forms.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"

#include <gtest/gtest.h>

#include <QFile>

#include <set>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

void Item(int codigo, int nota, const QString& colunas, const QString& valores) {
    Exec(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, EMIT_CNPJ_CPF%1) VALUES (%2, %3, 1%4)")
             .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas)
             .arg(codigo)
             .arg(nota)
             .arg(valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
}

class ProcAntecParcial : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PreencheDadosAntecParcial();
        PreencheDadosAntecParcial_2();
        procaud::Instala(CmdSqlAntecParcial);
        procaud::Instala(CmdSqlAntecParcial2);
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_04_EMIT_DESTIN", "AUD_120_DISTA",
                        "AUD_11_CADPROD", "AUD_11_CADPRODTRIB", "AUD_103MVA_SUBITENS"});
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) VALUES (10, 111, 'FORNECEDOR SP', 55, 'SP')");
        Exec("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF) VALUES (11, 222, 'FORNECEDOR LOCAL', 'qz')");
        Exec("INSERT INTO AUD_120_DISTA VALUES (1, 'SP', 'SAO PAULO', 'QZ', 'CAPITAL', 7, 30)");
        // Taxation rows: T1 17.5 %; T2 reduction 33.33 % and 18 %; T3 7 %;
        // T4 with an MVA code; T5 with a dotted NCM.
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, NCM) VALUES (1, 1, 0, 17.5, '23091000')");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (2, 1, 33.33, 18)");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA) VALUES (3, 1, 0, 7)");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, COD_MVA) VALUES (4, 1, 0, 17, 502)");
        Exec("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, RED_BC, ALIQUOTA, NCM) VALUES (5, 1, 0, 10, '2309.10')");
        Exec("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, ALIQUOTA) VALUES (1, 'RACAO', 'KG', 17)");
        // Notes of establishment 1 unless said otherwise.
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, CODDISTA, DATAEMISSAO, DATAENT_CONFIRM, NUMERO) "
             "VALUES (100, 1, 10, 1, '2024-03-10', '2024-03-12', 4711)");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
             "VALUES (101, 1, 10, '2017-02-20', '2017-02-25')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
             "VALUES (102, 1, 10, '2017-02-21', '2017-03-01')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
             "VALUES (103, 1, 10, '2023-12-28', '2024-01-03')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO) VALUES (104, 1, 10, '2017-01-10')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
             "VALUES (105, 2, 10, '2024-03-10', '2024-03-12')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM) "
             "VALUES (106, 1, 11, '2024-03-10', '2024-03-12')");

        // The computed items of note 100 (their results are in the table of the test).
        Item(1, 100, "COD_PROD_TRIB, CODPRODSERV, VALORPRODUTO, VFRETE, VSEG, IPI, ALIQCRED_ADMITIDA, CREDICMS_PERC, CREDICMS_VLR",
             "1, 1, 1000, 50, 10, 40, 12, 7, 77");
        Item(2, 100, "COD_PROD_TRIB, VALORPRODUTO, ALIQCRED_ADMITIDA, CREDICMS_PERC, CREDICMS_VLR", "2, 300, 0, 12, 36");
        Item(3, 100, "COD_PROD_TRIB, VALORPRODUTO, VDESC_ITEM, CREDICMS_PERC, CREDICMS_VLR", "1, 100, 150, 7, 7");
        Item(4, 100, "COD_PROD_TRIB, VALORPRODUTO, VOUTRO, VACRES_ITEM, ANT_ALIQ_ITEM, ALIQCRED_ADMITIDA, ALIQCRED_PRESUM, "
                     "VLRCRED_ADMITIDO, VLRCRED_PRESUM",
             "1, 200, 10, 5, 20, 4, 8.5, 5, 9.99");
        Item(5, 100, "COD_PROD_TRIB, VALORPRODUTO, ALIQCRED_ADMITIDA, CREDICMS_VLR", "3, 100.50, 12, 12.06");
        Item(6, 100, "COD_PROD_TRIB, VALORPRODUTO, ANT_PRED_VLRDEV", "1, 1000, 10.5");
        Item(7, 100, "COD_PROD_TRIB, VALORPRODUTO, ANT_PRED_VLRDEV", "1, 100, 150");
        Item(8, 100, "COD_PROD_TRIB, VALORPRODUTO, CREDICMS_VLR", "0, 40, 5");
        Item(9, 100, "COD_PROD_TRIB, VALORPRODUTO, ANT_REDBC_ITEM, NCM, CST", "2, 50, 10, '230910001234567890123456', '000060'");
        // Base dates.
        Item(10, 101, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        Item(11, 102, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        Item(12, 103, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        Item(13, 104, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");
        Item(14, 100, "COD_PROD_TRIB, VALORPRODUTO", "5, 10");  // dotted NCM on its taxation row

        // Items that neither procedure returns.
        Item(20, 100, "COD_PROD_TRIB, MVA, VALORPRODUTO", "1, 10, 10");              // MVA on the item
        Item(21, 100, "COD_PROD_TRIB, VALORPRODUTO", "4, 10");                       // MVA code on the taxation row
        Item(22, 100, "COD_PROD_TRIB, COD_MVA, VALORPRODUTO", "1, 501, 10");         // MVA code on the item
        Item(23, 100, "COD_PROD_TRIB, ST_PAGO_NA_FONTE, VALORPRODUTO", "1, 's', 10");  // paid at source, any case
        Item(24, 100, "COD_PROD_TRIB, NAO_ANTECIPAR, VALORPRODUTO", "1, 's', 10");   // not to be anticipated
        Item(25, 105, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");                       // other establishment
        Item(26, 106, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");                       // home state
        Item(27, 999, "COD_PROD_TRIB, VALORPRODUTO", "1, 10");                       // note missing
    }

    static std::vector<Linha> Parcial(int estab, int forma) {
        return Linhas(QStringLiteral("SELECT * FROM CAL_ANTEC_PARCIAL(%1, 1, %2)").arg(estab).arg(forma));
    }
    static std::vector<Linha> PorAno(int estab, int ano, int forma) {
        return Linhas(QStringLiteral("SELECT * FROM CAL_ANTEC_PARCIAL_2(%1, %2, %3, '01.01.2016')")
                          .arg(estab)
                          .arg(ano)
                          .arg(forma));
    }
    static std::set<QString> Itens(const std::vector<Linha>& linhas) {
        std::set<QString> r;
        for (const Linha& l : linhas) r.insert(l["V_CODIGO"]);
        return r;
    }
};

// Expected values worked out by hand, each step rounded to two decimals
// (half away from zero) where it is assigned. The comments give what the
// text that divides a 2-decimal percentage by 100 first would give.
struct Caso {
    const char* item;
    const char* total, *reduzida, *aliq, *aliqCred, *difer, *credito;
    // form 1 (rate difference), then form 2 (debit minus credit)
    const char* debito1, *devida1, *recolher1, *debito2, *devida2, *recolher2;
};

const Caso kCasos[] = {
    // 1000 + freight 50 + insurance 10 + IPI 40 = 1100; admitted rate 12 wins over the note's 7.
    // Form 1: 1100 x (17.5 - 12) / 100 = 60.50 (truncating: 5.50 / 100 = 0.05 -> 55.00).
    // Form 2: 1100 x 17.5 / 100 = 192.50 (truncating: 0.17 -> 187.00), less the note's credit 77.
    {"1", "1100", "1100", "17,5", "12", "5,5", "77", "60,5", "60,5", "60,5", "192,5", "115,5", "115,5"},
    // Reduction 33.33 %: 300 x 66.67 / 100 = 200.01 (truncating: 0.33 -> 300 x 0.67 = 201.00);
    // admitted rate 0 wins over the note's 12. 200.01 x 18 / 100 = 36.0018 -> 36.00 (truncating: 36.18);
    // form 2 less 36 gives 0.
    {"2", "300", "200,01", "18", "0", "18", "36", "36", "36", "36", "36", "0", "0"},
    // A discount above the total: -50, base 0; no admitted rate: the note's 7, no difference shown.
    {"3", "-50", "0", "17,5", "7", "<null>", "7", "0", "0", "0", "0", "-7", "0"},
    // Own rate 20; presumed rate 8.5 and value 9.99 win. 200 + 10 + 5 = 215.
    // Form 1: 215 x 11.5 / 100 = 24.725 -> 24.73, a half-cent tie (truncating: 0.11 -> 23.65).
    // Form 2: 215 x 20 / 100 = 43.00, less 9.99 = 33.01 (the same in the truncating text).
    {"4", "215", "215", "20", "8,5", "16", "9,99", "24,73", "24,73", "24,73", "43", "33,01", "33,01"},
    // Credit rate 12 above the rate 7: form 1 100.50 x -5 / 100 = -5.025 -> -5.03, nothing to collect.
    // Form 2: 100.50 x 7 / 100 = 7.035 -> 7.04, less 12.06 = -5.02 (both the same when truncating).
    {"5", "100,5", "100,5", "7", "12", "-5", "12,06", "-5,03", "-5,03", "0", "7,04", "-5,02", "0"},
    // Reduction of the amount due 10.5 %: 175 x 89.5 / 100 = 156.625 -> 156.63 (its column keeps
    // four decimals, so the truncating text gives the same).
    {"6", "1000", "1000", "17,5", "0", "<null>", "0", "175", "175", "156,63", "175", "175", "156,63"},
    // Reduction of the amount due 150 % counts as 100 %: nothing to collect, never a negative amount.
    {"7", "100", "100", "17,5", "0", "<null>", "0", "17,5", "17,5", "0", "17,5", "17,5", "0"},
    // No taxation row and no own rate: rate 0, form 2 owes minus the credit.
    {"8", "40", "40", "0", "0", "<null>", "5", "0", "0", "0", "0", "-5", "0"},
    // The item's own reduction 10 % wins over the row's 33.33 %: 45 x 18 / 100 = 8.10.
    {"9", "50", "45", "18", "0", "<null>", "0", "8,1", "8,1", "8,1", "8,1", "8,1", "8,1"},
};

void ConfereCasos(const std::vector<Linha>& linhas, int forma) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string("item ") + c.item + ", form " + std::to_string(forma));
        const Linha l = procaud::Procura(linhas, "V_CODIGO", c.item);
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l["C_TOTAL_PROD"], c.total);
        EXPECT_EQ(l["C_TOT_COM_MVA"], c.total);
        EXPECT_EQ(l["C_BC_REDUZIDA"], c.reduzida);
        EXPECT_EQ(l["C_BCSUBST_ADOT"], c.reduzida);
        EXPECT_EQ(l["C_ALIQ_INTERNA"], c.aliq);
        EXPECT_EQ(l["C_ALIQCRED_ADOTAD0"], c.aliqCred);
        EXPECT_EQ(l["C_DIFER_ALIQUOTA"], c.difer);
        EXPECT_EQ(l["C_MVA_ADOTADA"], "0");
        EXPECT_EQ(l["C_BC_PAUTA"], "0");
        const bool f1 = forma == 1;
        EXPECT_EQ(l["C_CRED_ADOTAD0"], f1 ? "0" : c.credito);
        EXPECT_EQ(l["C_ANT_DEBITO"], f1 ? c.debito1 : c.debito2);
        EXPECT_EQ(l["C_ANT_DEVIDA"], f1 ? c.devida1 : c.devida2);
        EXPECT_EQ(l["C_ANT_RECOLHER"], f1 ? c.recolher1 : c.recolher2);
        EXPECT_EQ(l["C_ICMS_APAGAR"], f1 ? c.recolher1 : c.recolher2) << "the due of the yearly check";
    }
}

TEST_F(ProcAntecParcial, EveryYearComputesEachItemAsWorkedOutByHandInBothForms) {
    for (int forma : {1, 2, 0}) {
        // Any form other than 1 is debit minus credit.
        const std::vector<Linha> linhas = Parcial(1, forma);
        ConfereCasos(linhas, forma == 1 ? 1 : 2);
        for (const Linha& l : linhas) {
            EXPECT_EQ(l["R_FORMA_CALC"], QString::number(forma));
            EXPECT_EQ(l["C_VERSAOPROC"], CmdSqlAntecParcial.Versao);
        }
    }
}

TEST_F(ProcAntecParcial, ByYearComputesTheSameAmountsForTheItemsConfirmedInThatYear) {
    for (int forma : {1, 2}) {
        const std::vector<Linha> ano = PorAno(1, 2024, forma);
        ConfereCasos(ano, forma);
        // Exactly the every-year items whose note was confirmed in 2024, with the same amounts.
        std::set<QString> esperados;
        const std::vector<Linha> todos = Parcial(1, forma);
        for (const Linha& l : todos)
            if (l["V_DATAENT_CONFIRM"].endsWith("/2024")) esperados.insert(l["V_CODIGO"]);
        EXPECT_EQ(Itens(ano), esperados);
        for (const Linha& l : ano) {
            const Linha t = procaud::Procura(todos, "V_CODIGO", l["V_CODIGO"]);
            for (const char* col : {"C_TOTAL_PROD", "C_BCSUBST_ADOT", "C_ANT_DEBITO", "C_ANT_DEVIDA", "C_ANT_RECOLHER"})
                EXPECT_EQ(l[col], t[col]) << l["V_CODIGO"] << " " << col;
            EXPECT_EQ(l["C_VERSAOPROC"], CmdSqlAntecParcial2.Versao);
        }
    }
    EXPECT_EQ(Itens(PorAno(1, 2017, 2)), (std::set<QString>{"10", "11"}));
    EXPECT_TRUE(PorAno(1, 2016, 2).empty());
}

TEST_F(ProcAntecParcial, TakeOnlyPartialItemsOfTheEstablishmentFromOtherStates) {
    const std::set<QString> todos{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
    EXPECT_EQ(Itens(Parcial(1, 2)), todos);
    EXPECT_EQ(Itens(Parcial(2, 2)), (std::set<QString>{"25"}));
    EXPECT_TRUE(Parcial(3, 2).empty());
    // Items 12 (confirmed 03/01/2024) and 1 to 9 and 14 (confirmed 12/03/2024); 13 has no confirmed date.
    EXPECT_EQ(Itens(PorAno(1, 2024, 2)),
              (std::set<QString>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "14"}));
}

TEST_F(ProcAntecParcial, BaseDatesAndMonthsFollowEachProceduresRule) {
    struct C {
        const char* item;
        const char* base, *tipo, *mes, *ano;  // every year
        const char* base2, *mes2, *ano2;       // by confirmed-entry year (nullptr: not returned that year)
    };
    const C casos[] = {
        {"10", "25/02/2017", "2", "2", "2017", "25/02/2017", "2", "2017"},  // emitted on the start date
        {"11", "21/02/2017", "1", "2", "2017", "01/03/2017", "3", "2017"},  // the day after
        {"12", "28/12/2023", "1", "12", "2023", "03/01/2024", "1", "2024"},  // December note confirmed in January
        {"13", "<null>", "2", "1", "2017", nullptr, nullptr, nullptr},       // no confirmed date
    };
    const std::vector<Linha> todos = Parcial(1, 2);
    for (const C& c : casos) {
        SCOPED_TRACE(c.item);
        const Linha l = procaud::Procura(todos, "V_CODIGO", c.item);
        EXPECT_EQ(l["C_DATABASE_ANTP"], c.base);
        EXPECT_EQ(l["C_TIPO_DATA_ANTP"], c.tipo);
        EXPECT_EQ(l["C_DATAINIBASE_AP"], "20/02/2017");
        EXPECT_EQ(l["V_MES"], c.mes);
        EXPECT_EQ(l["V_ANO"], c.ano);
        if (!c.base2) continue;
        const Linha l2 = procaud::Procura(PorAno(1, QString(c.ano2).toInt(), 2), "V_CODIGO", c.item);
        EXPECT_EQ(l2["C_DATABASE_ANTP"], c.base2);
        EXPECT_EQ(l2["C_TIPO_DATA_ANTP"], "2");
        EXPECT_EQ(l2["C_DATAINIBASE_AP"], "<null>");
        EXPECT_EQ(l2["V_MES"], c.mes2);
        EXPECT_EQ(l2["V_ANO"], c.ano2);
    }
}

TEST_F(ProcAntecParcial, CarryTheItemNoteAndRouteColumnsAndEchoTheirArguments) {
    for (const std::vector<Linha>& linhas : {Parcial(1, 2), PorAno(1, 2024, 2)}) {
        const Linha l1 = procaud::Procura(linhas, "V_CODIGO", "1");
        EXPECT_EQ(l1["V_DATAENT_ESTIM"], "11/03/2024") << "30 hours add one day";
        EXPECT_EQ(l1["V_QTE_HORAS"], "30");
        EXPECT_EQ(l1["V_FORNEC_NOME"], "FORNECEDOR SP");
        EXPECT_EQ(l1["V_END_UF"], "SP");
        EXPECT_EQ(l1["V_NUMERO"], "4711");
        EXPECT_EQ(l1["V_DESCRICAO"], "RACAO");
        EXPECT_EQ(l1["V_CALC_NCM"], "23091000");
        EXPECT_EQ(l1["V_NAO_ANTECIPAR"], "N");
        EXPECT_EQ(l1["R_CODESTAB"], "1");
        EXPECT_EQ(l1["C_TIPO_MVA"], "<null>");
        EXPECT_EQ(l1["C_ICMS_DEVIDO"], "<null>");
        const Linha l9 = procaud::Procura(linhas, "V_CODIGO", "9");
        EXPECT_EQ(l9["V_CST"], "000060");
        EXPECT_EQ(l9["V_NCM"], "230910001234567890123456");
        EXPECT_EQ(l9["V_DATAENT_ESTIM"], "11/03/2024");
        EXPECT_EQ(procaud::Procura(linhas, "V_CODIGO", "14")["V_CALC_NCM"], "<null>") << "a dotted NCM stops nothing";
    }
    EXPECT_EQ(procaud::Procura(Parcial(1, 2), "V_CODIGO", "1")["R_ANO"], "1");
    EXPECT_EQ(procaud::Procura(PorAno(1, 2024, 2), "V_CODIGO", "1")["R_ANO"], "2024");
    EXPECT_EQ(procaud::Procura(Parcial(1, 2), "V_CODIGO", "12")["V_DATAENT_ESTIM"], "<null>") << "no route";
    EXPECT_EQ(procaud::Procura(Parcial(1, 2), "V_CODIGO", "1")["V_ST_PAGO_NA_FONTE"], "") << "empty text, not NULL";

    // The fourth parameter takes the start date bound, as a literal or as NULL, and changes nothing.
    const auto comData = Linhas("SELECT V_CODIGO, C_ANT_RECOLHER FROM CAL_ANTEC_PARCIAL_2(1, 2024, 2, NULL)");
    EXPECT_EQ(comData.size(), PorAno(1, 2024, 2).size());
}

TEST(ProcAntecParcialTexto, TextsAreRebuiltFromEmptyListsAndSavedUnderTmp) {
    const QString pasta = procaud::PastaPrograma();  // the program folder of this process
    struct C {
        void (*monta)();
        TInfCmdSqlProced* proc;
        const char* arquivo;
        int versaoAntiga;
    };
    const C casos[] = {{PreencheDadosAntecParcial, &CmdSqlAntecParcial, "TextoCriaProcAntParc.txt", 70},
                       {PreencheDadosAntecParcial_2, &CmdSqlAntecParcial2, "TextoCriaProcAntParc_2.txt", 4},
                       {PreencheDadosResAntecParcial, &CmdSqlResumoAntParc, "CriaProcedResAntecParcial.txt", 15}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.arquivo);
        c.monta();
        const QStringList primeiro = c.proc->Comando;
        c.monta();
        EXPECT_EQ(c.proc->Comando, primeiro);
        EXPECT_EQ(primeiro.first(), "CREATE OR ALTER PROCEDURE " + c.proc->Nome);
        if (c.versaoAntiga >= 0)
            EXPECT_GT(c.proc->Versao.toInt(), c.versaoAntiga) << "the text must replace the one installed before";
        QFile f(pasta + "/tmp/" + c.arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(f.readAll()), primeiro.join("\r\n") + "\r\n");
    }
}

class ResAntecParcial : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PreencheDadosResAntecParcial();
        procaud::Instala(CmdSqlResumoAntParc);
        procaud::Limpa({"AUD000_DAE"});
        struct D {
            int cod;
            long long insc;
            const char* comp;
            int receita;
            const char* princ, *juros, *acresc, *multa;
        };
        const D daes[] = {
            {1, 123, "2024-03", 2175, "100", "1.5", "NULL", "2"},
            {2, 123, "2024/03", 2175, "50", "NULL", "NULL", "NULL"},  // same month, another separator
            {3, 123, "2024-04", 1145, "70", "0", "0.25", "0"},
            {4, 999, "2024-03", 2175, "1000", "0", "0", "0"},    // another taxpayer
            {5, 123, "2023-03", 2175, "1000", "0", "0", "0"},    // another year
            {6, 123, "XX-03", 2175, "1000", "0", "0", "0"},      // a mistyped competence
            {7, 123, "2024-03", 21750, "1000", "0", "0", "0"},   // a code that only contains 2175
            {8, 123, "2024/5", 2175, "30", "0", "0", "0"},       // May without the leading zero...
            {9, 123, "2024-05", 2175, "12.5", "0", "0", "0"},    // ...and with it: one month, 42.50
            {10, 123, "2024-XX", 2175, "1000", "0", "0", "0"},   // a month that is no number
            {11, 123, "2024-13", 2175, "1000", "0", "0", "0"},   // a month past December
        };
        for (const D& d : daes)
            Exec(QStringLiteral("INSERT INTO AUD000_DAE (CODIGO, CODDAE, INSCRICAO, COMPETENCIA, CODRECEITA, VALOR_PRINC, "
                                "JUROS, ACRESC, MULTA) VALUES (%1, %1, %2, '%3', %4, %5, %6, %7, %8)")
                     .arg(d.cod)
                     .arg(d.insc)
                     .arg(QString::fromUtf8(d.comp))
                     .arg(d.receita)
                     .arg(QString::fromUtf8(d.princ), QString::fromUtf8(d.juros), QString::fromUtf8(d.acresc),
                          QString::fromUtf8(d.multa)));
    }
    static std::vector<Linha> Resumo(const char* receitas, int ano) {
        return Linhas(QStringLiteral("SELECT * FROM RES_ANTEC_PARCIAL('%1', 123, 7, %2, 1, 2) ORDER BY ANO, MES")
                          .arg(QString::fromUtf8(receitas))
                          .arg(ano));
    }
};

TEST_F(ResAntecParcial, SumsThePaymentsOfEachMonthUnderTheGivenCodes) {
    struct Mes {
        const char* mes, *princ, *juros, *acresc, *multa, *total;
    };
    struct C {
        const char* receitas;
        std::vector<Mes> meses;
    };
    // March: 100 + 50 principal, interest 1.5, fine 2, NULLs as 0: 153.50. April: 70 + 0.25.
    // May: 30 written "5" and 12.50 written "05", one row of 42.50.
    const C casos[] = {
        {"2175", {{"3", "150", "1,5", "0", "2", "153,5"}, {"5", "42,5", "0", "0", "0", "42,5"}}},
        {"2175, 1145",
         {{"3", "150", "1,5", "0", "2", "153,5"}, {"4", "70", "0", "0,25", "0", "70,25"}, {"5", "42,5", "0", "0", "0", "42,5"}}},
        {"1145", {{"4", "70", "0", "0,25", "0", "70,25"}}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.receitas);
        const std::vector<Linha> linhas = Resumo(c.receitas, 2024);
        ASSERT_EQ(linhas.size(), c.meses.size());
        for (size_t i = 0; i < linhas.size(); ++i) {
            const Linha& l = linhas[i];
            const Mes& m = c.meses[i];
            EXPECT_EQ(l["ANO"], "2024");
            EXPECT_EQ(l["MES"], m.mes);
            EXPECT_EQ(l["PRINC_RECOLHIDO"], m.princ);
            EXPECT_EQ(l["JUROS"], m.juros);
            EXPECT_EQ(l["ACRESC"], m.acresc);
            EXPECT_EQ(l["MULTA"], m.multa);
            EXPECT_EQ(l["TOTAL_RECOLHIDO"], m.total);
            for (const char* zero : {"ANT_CALCULADA", "LIMITE_MENSAL", "SALDO_NEG_ANTER", "VLR_DEN_EXP", "VLR_AI_NF"})
                EXPECT_EQ(l[zero], "0") << zero;
            for (const char* vazio : {"ANT_RECOLHER", "ANT_SDO_DEVIDO", "SALDO_A_PAGAR"}) EXPECT_EQ(l[vazio], "<null>") << vazio;
            EXPECT_EQ(l["V_COD_RECEITAS"], c.receitas);
            EXPECT_EQ(l["V_INSCRICAO"], "123");
            EXPECT_EQ(l["V_CODESTAB"], "7");
            EXPECT_EQ(l["V_ANO"], "2024");
            EXPECT_EQ(l["V_COMPENSA"], "1");
            EXPECT_EQ(l["V_FORMA_CALC"], "2");
            EXPECT_EQ(l["V_VERSAO"], CmdSqlResumoAntParc.Versao);
        }
    }
    EXPECT_TRUE(Resumo("2175", 2022).empty()) << "a year without payments has no rows at all";
}

}  // namespace
