// The DANFE's text makers: the item grid's columns and description, the
// remarks and processes of the additional information.
#include "tools/danfe/report/LmqDFeReport.h"

#include <gtest/gtest.h>

namespace {

using namespace lumarquete;

// Compares whole strings made by TLmqDFeDANFeReport for the printed note, so a changed space,
// separator or decimal place fails a test. Each test sets option fields on a report object, calls
// one of its text methods and compares what comes back; the methods that read a note get a TNFe
// filled in memory. Where one report object serves several checks, an option set earlier stays in
// force for the later ones, so the order of the statements matters.
TEST(TextosDanfe, CodeNameAndUnits) {
    struct Caso {
        bool ean;
        QString gtin, codigo, esperado;
    } codigos[] = {
        {true, " 789 ", " P-1 ", "789"},
        {true, "SEM GTIN", " P-1 ", "P-1"},
        {true, "   ", "P-1", "P-1"},
        {false, "789", " P-1 ", "P-1"},
    };
    // The GTIN is printed only with the option on and when, once trimmed, it is neither empty nor
    // "SEM GTIN"; otherwise the product code takes its place, trimmed too: " P-1 " gives "P-1".
    for (const Caso& c : codigos) {
        TLmqDFeDANFeReport r;
        r.ImprimeCodigoEan = c.ean;
        EXPECT_EQ(r.ManterCodigo(c.gtin, c.codigo), c.esperado) << c.gtin.toStdString();
    }

    TLmqDFeDANFeReport r;
    EXPECT_EQ(r.ManterNomeImpresso("Razao", "Fantasia"), QStringLiteral("Razao"));
    r.ImprimeNomeFantasia = true;
    EXPECT_EQ(r.ManterNomeImpresso("Razao", "Fantasia"), QStringLiteral("Fantasia"));
    // The option is still on here: an empty second name falls back to the first, so the printed
    // name does not go blank.
    EXPECT_EQ(r.ManterNomeImpresso("Razao", ""), QStringLiteral("Razao"));

    // A second unit of blanks counts as none, so neither a line break nor an empty line follows
    // "UN".
    EXPECT_EQ(r.ManterUnidades("UN", " "), QStringLiteral("UN"));
    EXPECT_EQ(r.ManterUnidades(" CX ", " UN "), QStringLiteral("CX\r\nUN"));
    // The quantities and unit values break with a line feed whatever the
    // detail separator.
    r.QuebraLinhaEmDetalhamentos = false;
    // A second value of zero means there is no second unit: the text stops at "3,00" and carries
    // no "0,00" line.
    EXPECT_EQ(r.ManterQuantidades(3, 0), QStringLiteral("3,00"));
    EXPECT_EQ(r.ManterQuantidades(1234.5, 2), QStringLiteral("1.234,50\r\n2,00"));
    EXPECT_EQ(r.ManterValoresUnitarios(2.5, 0), QStringLiteral("2,50"));
    // 0.125 is exact in binary, so this is a true tie: it must round away from zero to 0,13, where
    // rounding to even would give 0,12.
    EXPECT_EQ(r.ManterValoresUnitarios(2.5, 0.125), QStringLiteral("2,50\r\n0,13"));
}

TEST(TextosDanfe, DocumentsTotalsAndTaxCodes) {
    TLmqDFeDANFeReport r;
    EXPECT_EQ(r.TrataDocumento(""), QString());
    // The number of digits picks label and mask: 11 make a CPF, 14 a CNPJ. The leading space
    // belongs to the result.
    EXPECT_EQ(r.TrataDocumento("12345678909"), QStringLiteral(" CPF: 123.456.789-09"));
    EXPECT_EQ(r.TrataDocumento("11222333000181"), QStringLiteral(" CNPJ: 11.222.333/0001-81"));

    // The net total is the default: 100 - 7.5 = 92,50. With the option off, the next check shows
    // the discount ignored.
    EXPECT_EQ(r.ManterVprod(100, 7.5), QStringLiteral("92,50"));
    r.ImprimeTotalLiquido = false;
    EXPECT_EQ(r.ManterVprod(1234.5, 7.5), QStringLiteral("1.234,50"));

    EXPECT_EQ(r.ManterCst(TpcnCRT::crtSimplesNacional, TpcnCSOSNIcms::csosn101, TpcnCSTIcms::cst10),
              QStringLiteral("101"));
    // The tax regime chooses the code: crtSimplesNacional printed the CSOSN, but
    // crtSimplesExcessoReceita prints the CST, as the normal regime does.
    EXPECT_EQ(r.ManterCst(TpcnCRT::crtSimplesExcessoReceita, TpcnCSOSNIcms::csosn101, TpcnCSTIcms::cst10),
              QStringLiteral("10"));
    EXPECT_EQ(r.ManterCst(TpcnCRT::crtRegimeNormal, TpcnCSOSNIcms::csosn101, TpcnCSTIcms::cst60),
              QStringLiteral("60"));

    // While the option is off, as it is by default, the amount prints as zero and not as an empty
    // text.
    EXPECT_EQ(r.ManterdvTotTrib(12.3), QStringLiteral("0,00"));
    r.ExibeTotalTributosItem = true;
    EXPECT_EQ(r.ManterdvTotTrib(1012.3), QStringLiteral("1.012,30"));
}

TEST(TextosDanfe, RemarksOfTheAdditionalInformation) {
    struct Caso {
        QString fisco, complemento, esperado;
    } fisco[] = {
        {"ICMS RECOLHIDO;", "complemento", "ICMS RECOLHIDO;"},
        {"ICMS RECOLHIDO", "complemento", "ICMS RECOLHIDO; "},
        {"ICMS RECOLHIDO", "", "ICMS RECOLHIDO"},
        {"", "complemento", ""},
    };
    TLmqDFeDANFeReport r;
    // "; " is added only to part the text from a complement that follows: nothing is added without
    // a complement, after a closing semicolon, or to an empty text.
    for (const Caso& c : fisco) {
        TNFe n;
        n.InfAdic.infAdFisco = c.fisco;
        n.InfAdic.infCpl = c.complemento;
        EXPECT_EQ(r.ManterInfAdFisco(n), c.esperado) << c.fisco.toStdString() << "|" << c.complemento.toStdString();
        EXPECT_EQ(r.ManterInfCompl(n), c.complemento);
    }

    TNFe n;
    EXPECT_EQ(r.ManterInfContr(n), QString());
    EXPECT_EQ(r.ManterObsFisco(n), QString());
    EXPECT_EQ(r.ManterProcreferenciado(n), QString());
    n.InfAdic.obsCont.New().xCampo = "Placa";
    n.InfAdic.obsCont.Items(0).xTexto = "ABC1234";
    EXPECT_EQ(r.ManterInfContr(n), QStringLiteral("Placa: ABC1234; "));
    n.InfAdic.obsCont.New().xCampo = "Motorista";
    n.InfAdic.obsCont.Items(1).xTexto = "JOSE";
    // Entries are joined by ";" with no space, and only the last is followed by "; ".
    EXPECT_EQ(r.ManterInfContr(n), QStringLiteral("Placa: ABC1234;Motorista: JOSE; "));
    n.InfAdic.obsFisco.New().xCampo = "Regime";
    n.InfAdic.obsFisco.Items(0).xTexto = "Especial";
    EXPECT_EQ(r.ManterObsFisco(n), QStringLiteral("Regime: Especial; "));
    // This switch governs obsCont alone; the obsFisco entries still print.
    r.ImprimeInfContr = false;
    EXPECT_EQ(r.ManterInfContr(n), QString());
    EXPECT_EQ(r.ManterObsFisco(n), QStringLiteral("Regime: Especial; "));

    n.InfAdic.procRef.New().nProc = "123";
    n.InfAdic.procRef.Items(0).indProc = TpcnIndicadorProcesso::ipSEFAZ;
    n.InfAdic.procRef.New().nProc = "456";
    n.InfAdic.procRef.Items(1).indProc = TpcnIndicadorProcesso::ipJusticaFederal;
    EXPECT_EQ(r.ManterProcreferenciado(n),
              QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: 123 - ORIGEM: SEFAZ;"
                             "PROCESSO OU ATO CONCESSÓRIO Nº: 456 - ORIGEM: JUSTIÇA FEDERAL; "));
}

TEST(TextosDanfe, ItemDescriptionCarriesItsOwnInformation) {
    TNFe n;
    n.Det.New().Prod.xProd = "PARAFUSO";
    n.Det.Items(0).infAdProd = "  LOTE 7;VAL 2030  ";
    n.Det.New().Prod.xProd = "PORCA";
    struct Caso {
        bool quebra;
        TinfAdcProd onde;
        int item;
        QString infAdProd, xProd;
    } casos[] = {
        {true, TinfAdcProd::infDescricao, 0, "\r\nLOTE 7\r\nVAL 2030", "PARAFUSO\r\nLOTE 7\r\nVAL 2030"},
        {false, TinfAdcProd::infDescricao, 0, " - LOTE 7 - VAL 2030", "PARAFUSO - LOTE 7 - VAL 2030"},
        {true, TinfAdcProd::infSeparadamente, 0, "", "PARAFUSO"},
        {true, TinfAdcProd::infNenhum, 0, "", "PARAFUSO"},
        {true, TinfAdcProd::infDescricao, 1, "", "PORCA"},
        {true, TinfAdcProd::infDescricao, 2, "", ""},
        {true, TinfAdcProd::infDescricao, -1, "", ""},
    };
    // The item's information is trimmed, then a separator goes before it and replaces each ";":
    // with line breaks off, " - LOTE 7 - VAL 2030". Indexes 2 and -1 lie outside the two items and
    // must give empty texts.
    for (const Caso& c : casos) {
        TLmqDFeDANFeReport r;
        r.QuebraLinhaEmDetalhamentos = c.quebra;
        r.ExibeInforAdicProduto = c.onde;
        EXPECT_EQ(r.ManterinfAdProd(n, c.item), c.infAdProd) << c.item;
        EXPECT_EQ(r.ManterXProd(n, c.item), c.xProd) << c.item;
    }
}

}  // namespace
