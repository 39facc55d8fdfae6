// The ICMS apportionment procedure installed in a real audit database and run
// over months whose balances were worked out by hand.

#include "ProcAudBase.h"

#include "db/audit/RegistroObjetosAud.h"
#include "records/TInfServico.h"

#include <gtest/gtest.h>

using procaud::Exec;
using procaud::Linha;
using procaud::Linhas;

namespace {

class ProcApuIcms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        servico.Exerc.DATAINICIO = QStringLiteral("01/01/2024");
        TextoProcedAudApuIcms();
        procaud::Instala(CmdSqlAudApuIcms);
        procaud::Limpa({"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_SAI001_ITENS", "AUD_SAI000_NOTAS", "AUD030_APUICMS",
                        "AUD031_APUICMS_CAT", "AA003_CONFIG"});
        Exec("INSERT INTO AA003_CONFIG (NOME, VALOR) VALUES ('SALDO CREDOR INICIAL ICMS', '100')");
        Exec("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (1, 'CREDITOS', 'C')");
        Exec("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (2, 'DEBITOS', 'd')");
        Exec("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (3, 'DEDUCOES', 'X')");
        Exec("INSERT INTO AUD031_APUICMS_CAT (CODIGO, DESCRICAO, DC) VALUES (4, 'OUTROS', 'Z')");
        // Entry notes (by confirmed entry date) and output notes (by emission).
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM) VALUES (1, '2024-01-10')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM) VALUES (2, '2024-03-05')");
        Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO) VALUES (3)");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (1, 1, 0, 1, 30)");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (2, 1, 0, 1, 20)");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (3, 2, 0, 1, 80)");
        Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (4, 3, 0, 1, 33)");
        Exec("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO) VALUES (1, '2024-01-15')");
        Exec("INSERT INTO AUD_SAI000_NOTAS (CODIGO, DATAEMISSAO) VALUES (2, '2024-02-20')");
        Exec("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, ICMS) VALUES (1, 1, 0, 300)");
        Exec("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, ICMS) VALUES (2, 2, 0, 100)");
        Exec("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, ICMS) VALUES (3, 99, 0, 44)");
        // The apportionment book.
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (1, 1, '2024-01-31', 20)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (2, 3, '2024-01-31', 200)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (3, 3, '2024-02-29', 30)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (4, 3, '2024-03-31', 25)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (5, 1, '2024-04-30', 5)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (6, 2, '2024-04-30', 10)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (7, 4, '2024-04-30', 999)");
        Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODIGOCATEG, DATA, VALOR) VALUES (8, NULL, '2024-04-30', 888)");
    }
};

struct Mes {
    const char* ano, *mes, *sdo0, *sdoIni, *creEnt, *debSai, *sdo1, *creApu, *debApu, *sdo2, *redApu, *sdo3;
};

void Compara(const std::vector<Linha>& linhas, const std::vector<Mes>& esperado) {
    ASSERT_EQ(linhas.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        const Mes& m = esperado[i];
        const Linha& l = linhas[i];
        SCOPED_TRACE(std::string(m.ano) + "/" + m.mes);
        EXPECT_EQ(l["ANO"], m.ano);
        EXPECT_EQ(l["MES"], m.mes);
        EXPECT_EQ(l["SDO0"], m.sdo0);
        EXPECT_EQ(l["SDO_INI"], m.sdoIni);
        EXPECT_EQ(l["CRE_ENT"], m.creEnt);
        EXPECT_EQ(l["DEB_SAI"], m.debSai);
        EXPECT_EQ(l["SDO1"], m.sdo1);
        EXPECT_EQ(l["CRE_APU"], m.creApu);
        EXPECT_EQ(l["DEB_APU"], m.debApu);
        EXPECT_EQ(l["SDO2"], m.sdo2);
        EXPECT_EQ(l["RED_APU"], m.redApu);
        EXPECT_EQ(l["SDO3"], m.sdo3);
    }
}

TEST_F(ProcApuIcms, WalksTheMonthsFromTheOpeningCreditAndReportsUndatedAmountsApart) {
    const char* N = "<null>";
    Compara(Linhas("SELECT * FROM AUD_APU_ICMS(0, 100)"),
            {// 100 + 50 - 300 = -150; + 20 = -130; the deduction of 200 stops at 0.
             {"2024", "01", "100", "100", "50", "300", "-150", "20", "0", "-130", "200", "0"},
             // payable is not carried; the deduction of 30 leaves 70 payable.
             {"2024", "02", "0", "0", "0", "100", "-100", "0", "0", "-100", "30", "-70"},
             // -70 is not carried; a deduction on a month in credit is ignored.
             {"2024", "03", "0", "0", "80", "0", "80", "0", "0", "80", "25", "80"},
             // credit carried; "d" counts as a debit; categories "Z" and none count nowhere.
             {"2024", "04", "80", "0", "0", "0", "80", "5", "10", "75", "0", "75"},
             // entry items of a note without confirmed date, output items without note.
             {N, N, N, "0", "33", "44", N, "0", "0", N, "0", N}});
    // Called with the establishment alone, the procedure reads the opening
    // credit of its configuration row ("100") itself: the same months.
    const std::vector<Linha> comLinha = Linhas("SELECT * FROM AUD_APU_ICMS(0)");
    ASSERT_FALSE(comLinha.empty());
    EXPECT_EQ(comLinha[0]["SDO0"], "100");
    EXPECT_EQ(comLinha[0]["SDO_INI"], "100");
    EXPECT_EQ(comLinha[0]["SDO1"], "-150");
    // Without the row the start month has no opening credit of its own.
    Exec("DELETE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'");
    const std::vector<Linha> sem = Linhas("SELECT * FROM AUD_APU_ICMS(0)");
    Exec("INSERT INTO AA003_CONFIG (NOME, VALOR) VALUES ('SALDO CREDOR INICIAL ICMS', '100')");
    ASSERT_FALSE(sem.empty());
    EXPECT_EQ(sem[0]["SDO0"], "0");
    EXPECT_EQ(sem[0]["SDO_INI"], "0");
    EXPECT_EQ(sem[0]["SDO1"], "-250");
}

// The configured opening credit is the balance brought into the start month
// (01/2024): a December entry credit of 40 is listed and walked, but January
// opens at the configured credit, not at 40 plus it; without a configured
// credit January takes what December carried.
TEST_F(ProcApuIcms, TheStartMonthOpensAtTheConfiguredCreditWhateverEarlierMonthsCarry) {
    Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, DATAENT_CONFIRM) VALUES (9, '2023-12-20')");
    Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (9, 9, 0, 1, 40)");
    const std::vector<Linha> linhas = Linhas("SELECT * FROM AUD_APU_ICMS(0, 100)");
    const std::vector<Linha> negativo = Linhas("SELECT * FROM AUD_APU_ICMS(0, -50)");
    const std::vector<Linha> daLinha = Linhas("SELECT * FROM AUD_APU_ICMS(0)");
    Exec("DELETE FROM AA003_CONFIG WHERE NOME = 'SALDO CREDOR INICIAL ICMS'");
    const std::vector<Linha> semSaldo = Linhas("SELECT * FROM AUD_APU_ICMS(0)");
    Exec("INSERT INTO AA003_CONFIG (NOME, VALOR) VALUES ('SALDO CREDOR INICIAL ICMS', '100')");
    Exec("DELETE FROM AUD_ENT001_ITENS WHERE CODIGO = 9");
    Exec("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 9");

    struct Caso {
        const char* nome;
        const std::vector<Linha>& linhas;
        const char* sdoIni;
        const char* sdo0;  // January's opening
        const char* sdo1;  // sdo0 + 50 - 300
        const char* sdo3;
    };
    const Caso casos[] = {
        // 100 + 50 - 300 + 20 = -130; the deduction of 200 stops at 0.
        {"crédito informado", linhas, "100", "100", "-150", "0"},
        // A negative opening value opens the start month as it is:
        // -50 + 50 - 300 + 20 = -280; the deduction of 200 leaves -80.
        {"crédito negativo", negativo, "-50", "-50", "-300", "-80"},
        // The configuration row read by the procedure itself.
        {"linha de configuração", daLinha, "100", "100", "-150", "0"},
        // Nothing configured: December's 40 is carried into January.
        {"sem crédito configurado", semSaldo, "0", "40", "-210", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_GE(c.linhas.size(), 2u);
        EXPECT_EQ(c.linhas[0]["ANO"] + c.linhas[0]["MES"], "202312");
        EXPECT_EQ(c.linhas[0]["SDO0"], "0");
        EXPECT_EQ(c.linhas[0]["CRE_ENT"], "40");
        EXPECT_EQ(c.linhas[0]["SDO3"], "40");
        EXPECT_EQ(c.linhas[1]["ANO"] + c.linhas[1]["MES"], "202401");
        EXPECT_EQ(c.linhas[1]["SDO_INI"], c.sdoIni);
        EXPECT_EQ(c.linhas[1]["SDO0"], c.sdo0);
        EXPECT_EQ(c.linhas[1]["SDO1"], c.sdo1);
        EXPECT_EQ(c.linhas[1]["SDO3"], c.sdo3);
    }
}

TEST_F(ProcApuIcms, OneEstablishmentsMonthsLeaveTheOthersOut) {
    Exec("UPDATE AUD_ENT000_NOTAS SET CODIGOESTAB = 10");
    Exec("UPDATE AUD_SAI000_NOTAS SET CODIGOESTAB = 10");
    Exec("UPDATE AUD030_APUICMS SET CODESTAB = 10");
    // Another establishment's note, exit and entry in January.
    Exec("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAENT_CONFIRM) VALUES (4, 20, '2024-01-05')");
    Exec("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VLRCRED_ADMITIDO) VALUES (5, 4, 0, 1, 1000)");
    Exec("INSERT INTO AUD030_APUICMS (CODIGO, CODESTAB, CODIGOCATEG, DATA, VALOR) VALUES (10, 20, 2, '2024-02-10', 500)");
    const std::vector<Linha> dez = Linhas("SELECT * FROM AUD_APU_ICMS(10, 100)");
    const std::vector<Linha> todos = Linhas("SELECT * FROM AUD_APU_ICMS(0, 100)");
    Exec("DELETE FROM AUD030_APUICMS WHERE CODIGO = 10");
    Exec("DELETE FROM AUD_ENT001_ITENS WHERE CODIGO = 5");
    Exec("DELETE FROM AUD_ENT000_NOTAS WHERE CODIGO = 4");
    Exec("UPDATE AUD_ENT000_NOTAS SET CODIGOESTAB = NULL");
    Exec("UPDATE AUD_SAI000_NOTAS SET CODIGOESTAB = NULL");
    Exec("UPDATE AUD030_APUICMS SET CODESTAB = NULL");

    // Establishment 10 walks as before; the exit item without a note is no one's.
    const char* N = "<null>";
    Compara(dez, {{"2024", "01", "100", "100", "50", "300", "-150", "20", "0", "-130", "200", "0"},
                  {"2024", "02", "0", "0", "0", "100", "-100", "0", "0", "-100", "30", "-70"},
                  {"2024", "03", "0", "0", "80", "0", "80", "0", "0", "80", "25", "80"},
                  {"2024", "04", "80", "0", "0", "0", "80", "5", "10", "75", "0", "75"},
                  {N, N, N, "0", "33", "0", N, "0", "0", N, "0", N}});
    ASSERT_GE(todos.size(), 2u);
    EXPECT_EQ(todos[0]["CRE_ENT"], "1050");
    EXPECT_EQ(todos[1]["DEB_APU"], "500");
}

TEST(ProcApuIcmsTexto, CarriesTheFiscalYearStartAndRefusesAnExerciseWithoutIt) {
    procaud::PastaPrograma();
    servico.Exerc.DATAINICIO = QStringLiteral("01/07/2023");
    TextoProcedAudApuIcms();
    EXPECT_TRUE(CmdSqlAudApuIcms.TextoComando().contains("SELECT '2023' AS ANO, '07' AS MES"));

    servico.Exerc.DATAINICIO.clear();
    try {
        TextoProcedAudApuIcms();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("ERRO ROTINA TextoProcedAudApuIcms: erro rotina TInfExerc::StringAno"))
            << e.what();
    }
}

}  // namespace
