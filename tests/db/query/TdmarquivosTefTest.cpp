// Card sales against documented and declared sales, on a real audit database
// with small rows written by each test; expected rows worked out by hand.

#include "AuditoriaTeste.h"

namespace {

class Tef : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        servico.Estab.CODIGO = QStringLiteral("10");
    }
    void Cartao(int codigo, int estab, const char* data, const char* valor, const char* bandeira = "VISA") {
        Sql(QStringLiteral("INSERT INTO AUD_13_TEF (CODIGO, CODIMPORTA, CODESTAB, DATA, VALOR, BANDEIRA) "
                           "VALUES (%1, 1, %2, '%3', %4, '%5')")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(data), QLatin1String(valor), QLatin1String(bandeira)));
    }
    void Nota(int codigo, int estab, const char* data, const char* valor) {
        Sql(QStringLiteral("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, VLRTOTNOTA) VALUES (%1, %2, '%3', %4)")
                .arg(codigo)
                .arg(estab)
                .arg(QLatin1String(data), QLatin1String(valor)));
    }
    // The ECF store's coupon table, as its import creates it, amounts in hundredths.
    void Cupons(const std::vector<const char*>& linhas) {
        Sql("CREATE TABLE A114_REGE14 (CODIGO INTEGER, DATAINIEMISSAO DATE, TOTLIQUIDO DECIMAL(16,2), INDICACANCELA VARCHAR(20))");
        for (const char* l : linhas) Sql(QStringLiteral("INSERT INTO A114_REGE14 VALUES (%1)").arg(QLatin1String(l)));
    }
};

TEST_F(Tef, DaysCompareCardSalesWithCouponsAndNotes) {
    // 10/03/2023: card 300; coupons 150 and 50 (cancelled); a note of 100 -> ECF 150, documented 250, difference 50.
    Cartao(1, 10, "2023-03-10", "200");
    Cartao(2, 10, "2023-03-10", "100", "MASTER");
    Nota(1, 10, "2023-03-10", "100");
    // 11/03/2023: documents cover the card exactly -> difference 0.
    Cartao(3, 10, "2023-03-11", "80");
    Nota(2, 10, "2023-03-11", "80");
    // 12/03/2023: a note without card sales.
    Nota(3, 10, "2023-03-12", "40");
    // Another establishment's card and note on the 10th.
    Cartao(4, 20, "2023-03-10", "999");
    Nota(4, 20, "2023-03-10", "555");
    Cupons({"1, '2023-03-10', 15000, 'N'", "2, '2023-03-10', 5000, 'S'"});

    const QStringList campos = {"DATA", "TOTAL_TEF", "TOTAL_ECF", "TOTAL_NF", "TOTAL_DOCFISC", "DIFERENCA"};
    EXPECT_EQ(Le(dm.Audit_CsTotDiariosTef("10", "2023", "3", ""), campos),
              (QStringList{"10/03/2023|300|150|100|250|50", "11/03/2023|80|0|80|80|0", "12/03/2023|0|0|40|40|-40"}));
    const QStringList todos = {"DATA", "TOTAL_DIA_TEF", "TOTAL_DIA_ECF", "TOTAL_DIA_NF", "TOTAL_DIA_DOCFISC", "DIFERENCA", "MES"};
    // The current establishment only, as the day totals: 20's card and note
    // on the 10th change nothing.
    EXPECT_EQ(Le(dm.Audit_ComparaDiarioTef(false, ""), todos),
              (QStringList{"10/03/2023|300|150|100|250|50|3", "11/03/2023|80|0|80|80|0|3", "12/03/2023|0|0|40|40|-40|3"}));
    // Omission only: a difference of exactly 0 or below is left out.
    EXPECT_EQ(Le(dm.Audit_ComparaDiarioTef(true, ""), {"DATA"}), (QStringList{"10/03/2023"}));

    EXPECT_EQ(Le(dm.Audit_CsTefDoDia("10", "10/03/2023", ""), {"BANDEIRA", "VALOR", "CODESTAB"}),
              (QStringList{"MASTER|100|10", "VISA|200|10"}));
    EXPECT_EQ(Le(dm.Audit_CsTef("VALOR DESC"), {"CODIGO"}), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(relatos.empty());

    struct Caso {
        std::function<void()> chamada;
        const char* esperado;
    };
    const Caso casos[] = {
        {[&] { dm.Audit_CsTefDoDia("10", "", ""); }, "ERRO Tdmarquivos::Audit_CsTotDiariosTef\ndata não informada"},
        {[&] { dm.Audit_CsTefDoDia("10", "32/01/2023", ""); }, "ERRO Tdmarquivos::Audit_CsTotDiariosTef\ndata inválida: 32/01/2023"},
        {[&] { dm.Audit_CsTotDiariosTef("10", "", "3", ""); }, "ERRO Tdmarquivos::Audit_CsTotDiariosTef\nano não informado"},
        {[&] { dm.Audit_CsTotMensaisTef("10", "", ""); }, "ERRO Tdmarquivos::Audit_CsTotMensaisTef\nano não informado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Erro(c.chamada), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Tef, YearsAndMonthsTakeTheZReadingsOfTheEstablishmentsPrinters) {
    Sql("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ) VALUES (1, 10, 1)");
    Sql("INSERT INTO AUD_ECF150_CAD (CODIGO, CODESTAB, CODIGO_SEFAZ) VALUES (2, 20, 2)");
    // Readings of 10's printer, of 20's and of a printer not registered.
    for (const char* z : {"1, 1, '2023-01-31', 400", "2, 2, '2023-01-31', 700", "3, 9, '2023-01-31', 900"})
        Sql(QStringLiteral("INSERT INTO AUD_ECF151_LEITZ (CODIGO, CODIGOECF, DATA_OPER, AC_VENDA_LIQ, CO_OPER, CO_RED_Z) "
                           "VALUES (%1, 1, 1)")
                .arg(QLatin1String(z)));
    Cartao(1, 10, "2023-01-15", "1000");
    Cartao(2, 10, "2023-02-15", "50");
    Cartao(3, 10, "2022-12-15", "30");
    Nota(1, 10, "2023-01-20", "100");
    Nota(2, 20, "2023-01-20", "100");

    const QStringList campos = {"CODESTAB", "ANO", "TOTAL_TEF", "TOTAL_ECF", "TOTAL_NF", "TOTAL_DOCFISC", "DIFERENCA"};
    EXPECT_EQ(Le(dm.Audit_CsTotAnuaisTef(""), campos), (QStringList{"10|2022|30|0|0|0|30", "10|2023|1050|400|100|500|550"}));
    EXPECT_EQ(Le(dm.Audit_CsTotMensaisTef("20", "2023", ""), {"CODESTAB", "MES", "TOTAL_TEF", "TOTAL_ECF", "DIFERENCA"}),
              (QStringList{"10|1|1000|400|500", "10|2|50|0|50"}));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Tef, TheQueryOfCardSalesAgainstTheDeclaredSimplesNacionalSales) {
    // 01/2023: declared 250 without and 750 with substitution, card 1.100.
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (10, 2023, 1, 250, 750)");
    Cartao(1, 10, "2023-01-05", "1100");
    // 02/2023: declared 300 without and nothing with, card 420.
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (10, 2023, 2, 300, NULL)");
    Cartao(2, 10, "2023-02-05", "420");
    // 03/2023: declared 100 without and 200 with, card 450 -> shares 33,33 and 66,67.
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (10, 2023, 3, 100, 200)");
    Cartao(3, 10, "2023-03-05", "450");
    // Establishment 20's declaration and cards change nothing of 10's figures
    // (and make no month of their own).
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (20, 2023, 3, 5000, 7000)");
    Cartao(5, 20, "2023-03-06", "999");
    Cartao(6, 20, "2023-05-06", "77");
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (20, 2021, 6, 10, 10)");
    // 04/2023: card sales with no declaration; 01/2022: declared above the card sales.
    Cartao(4, 10, "2023-04-05", "450");
    Sql("INSERT INTO AUD_150_VENDAS_MES (CODESTAB, ANO, MES, VLR_SEM_SUBST, VLR_COM_SUBST) VALUES (10, 2022, 1, 80, 20)");

    const QStringList campos = {"ANO", "MES", "TOTAL_VLR", "TOTAL_TEF", "DIFERENCA", "PERC_SEM_SUBST", "PERC_COM_SUBST",
                                "PERC_TOTAL", "DIF_SEM_SUBST", "DIF_COM_SUBST"};
    const QStringList l2023 = {"2023|1|1000|1100|100|25|75|100|25|75", "2023|2|300|420|120|100|0|100|120|0",
                               "2023|3|300|450|150|33,33|66,67|100|49,995|100,005", "2023|4|0|450|450|100|0|100|450|0"};
    EXPECT_EQ(Le(dm.BatimentoTefSimplesNac(2023, ""), campos), l2023);
    EXPECT_EQ(Le(dm.BatimentoTefSimplesNac(0, ""), campos),
              QStringList{"2022|1|100|0|-100|80|20|100||"} + l2023);
    // The yearly difference is declared minus card sales.
    EXPECT_EQ(Le(dm.BatimentoAnualTefSimplesNac(""), {"ANO", "VLR_SEM_SUBST", "VLR_COM_SUBST", "TOTAL_VLR", "TOTAL_TEF", "DIFERENCA"}),
              (QStringList{"2022|80|20|100|0|100", "2023|650|950|1600|2420|-820"}));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
