// The Simples Nacional seed lists: each emptied first, its statements in
// ascending code, the generator statement last.

#include "seed/Preenchesimplesnacional.h"

#include <gtest/gtest.h>

namespace {

using namespace Preenchesimplesnacional;

// One list serves both calls: the second must drop the three statements of the first, just as the
// first drops "linha antiga".
TEST(SimplesNacionalLists, ValidityPeriodsAndTablesAreWrittenAsListed) {
    QStringList l{QStringLiteral("linha antiga")};
    PreencheSnVigenciasTexto(l);
    // Dates are written month first, as '12/31/2011' shows, and a period still open ends in NULL
    // without quotes.
    EXPECT_EQ(l, (QStringList{
                     QStringLiteral("INSERT INTO AA010_SN_VIGENCIAS ( CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO ) "
                                    "VALUES ( 1, 'TABELAS DO SIMPLES NACIONAL', '01/01/2000', '12/31/2011', "
                                    "'RESOLUÇÃO CGSN' )"),
                     QStringLiteral("INSERT INTO AA010_SN_VIGENCIAS ( CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO ) "
                                    "VALUES ( 2, 'TABELAS DO SIMPLES NACIONAL 2', '01/01/2012', NULL, "
                                    "'RESOLUÇÃO CGSN DE ' )"),
                     QStringLiteral("SET GENERATOR GEN_AA010_SN_VIGENCIAS to 2")}));

    PreencheSnAnexosTexto(l);
    // Ten tables with codes 1 to 10, plus the generator statement at index 10.
    ASSERT_EQ(l.size(), 11);
    // Values lined up by blanks outside the quoted texts.
    EXPECT_EQ(l.at(0), QStringLiteral("INSERT INTO AA011_SN_VIGTABELAS ( CODIGO, COD_VIGENCIA, DESCRICAO, OBS ) VALUES ( "
                                      "1,  1, 'ANEXO I',   'EMPRESAS COMERCIAIS'  )"));
    EXPECT_EQ(l.at(6), QStringLiteral("INSERT INTO AA011_SN_VIGTABELAS ( CODIGO, COD_VIGENCIA, DESCRICAO, OBS ) VALUES ( "
                                      "7,  2, 'ANEXO II',  'INDUSTRIA'            )"));
    EXPECT_EQ(l.at(9), QStringLiteral("INSERT INTO AA011_SN_VIGTABELAS ( CODIGO, COD_VIGENCIA, DESCRICAO, OBS ) VALUES ( "
                                      "10,  2, 'ANEXO V',   'EMPRESAS COMERCIAIS'  )"));
    // The generator is set to the highest code in use, so the next value drawn in steps of one is
    // 11 and meets no seeded row.
    EXPECT_EQ(l.at(10), QStringLiteral("SET GENERATOR GEN_AA011_SN_VIGTABELAS to 10"));
}

TEST(SimplesNacionalLists, BandsRunInThreeRunsTheLastFromItsSecondBand) {
    QStringList l{QStringLiteral("linha antiga")};
    PreencheSnFaixasTexto(l);
    // 20 bands for table 1, 20 for table 6 and 19 for table 2, then the generator statement: 59 +
    // 1.
    ASSERT_EQ(l.size(), 60);
    const QString inicio =
        QStringLiteral("INSERT INTO AA012_SN_FAIXAS ( CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL ) ");
    // Band n of a run: step * (n - 1) + 0.01 to step * n; 0 for a run's first band.
    const struct {
        // The code is always the index plus 1. Code 41 opens the last run at its band 2, 120000 *
        // 1 + 0.01 to 120000 * 2, and code 59 is band 20. That run also spells "Values"
        // differently, and the comparison is case sensitive.
        int indice;
        const char* resto;
    } casos[] = {
        {0, "VALUES ( 1, 1, 0, 120000 )"},
        {1, "VALUES ( 2, 1, 120000.01, 240000 )"},
        {19, "VALUES ( 20, 1, 2280000.01, 2400000 )"},
        {20, "VALUES ( 21, 6, 0, 180000 )"},
        {21, "VALUES ( 22, 6, 180000.01, 360000 )"},
        {39, "VALUES ( 40, 6, 3420000.01, 3600000 )"},
        {40, "Values ( 41, 2, 120000.01, 240000 )"},
        {58, "Values ( 59, 2, 2280000.01, 2400000 )"},
    };
    for (const auto& c : casos) EXPECT_EQ(l.at(c.indice), inicio + QLatin1String(c.resto)) << c.indice;
    EXPECT_EQ(l.at(59), QStringLiteral("SET GENERATOR GEN_AA012_SN_FAIXAS to 59"));
}

TEST(SimplesNacionalLists, RatesTakeSevenCodesPerBandWithTwoRunsOfCodesSkipped) {
    QStringList l{QStringLiteral("linha antiga")};
    PreencheSnAliquotasTexto(l);
    // 40 bands of seven rates each, plus the generator statement: 280 + 1.
    ASSERT_EQ(l.size(), 281);
    const QString inicio = QStringLiteral("INSERT INTO AA013_SN_ALIQUOTAS ( CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA ) VALUES ( ");
    // The band is indice / 7 + 1 in whole numbers, so index 132 is in band 19 and 133 in band 20.
    // The code is indice + 1 up to index 132, + 8 from 133 and + 15 from 168, since codes 134 to
    // 140 and 176 to 182 are left out.
    const struct {
        int indice;
        const char* resto;
    } casos[] = {
        {0, " 1,  1, 'ALIQ_SN',       0.0400 )"},
        {1, " 2,  1, 'ALIQ_IRPJ',     0      )"},
        {4, " 5,  1, 'ALIQ_PISPASEP', 0      )"},
        {6, " 7,  1, 'ALIQ_ICMS',     0.0125 )"},
        // band 19 is the last before the first skipped run of codes
        {132, "133, 19, 'ALIQ_ICMS',     0.0391 )"},
        {133, "141, 20, 'ALIQ_SN',       0.1161 )"},
        // band 21 takes the rates of position 1 again
        {140, "148, 21, 'ALIQ_SN',       0.0400 )"},
        {167, "175, 24, 'ALIQ_ICMS',     0.0256 )"},
        {168, "183, 25, 'ALIQ_SN',       0.0760 )"},
        {279, "294, 40, 'ALIQ_ICMS',     0.0395 )"},
    };
    for (const auto& c : casos) EXPECT_EQ(l.at(c.indice), inicio + QLatin1String(c.resto)) << c.indice;
    // 294 is the highest code, not the number of rows, which is 280; the skipped codes make up the
    // difference of 14.
    EXPECT_EQ(l.at(280), QStringLiteral("SET GENERATOR GEN_AA013_SN_ALIQUOTAS to 294"));
}

}  // namespace
