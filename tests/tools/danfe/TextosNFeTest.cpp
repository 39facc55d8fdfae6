// The NF-e renderer base: its option rules, the item description's detail
// texts and the additional-information text.
#include "tools/danfe/report/LmqNFeDANFEClass.h"

#include "CorpusSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace lumarquete;

// 15/01/2020 and 15/01/2022, in days since 30/12/1899.
constexpr double k15jan2020 = 43845;
// 731 days after k15jan2020: 366 from the leap year 2020 and 365 from 2021.
constexpr double k15jan2022 = 44576;

// Makes an amount as a whole number of ten-thousandths: 1.5 becomes 15000 with exponent -4.
// Rounding, not truncating, keeps the binary error of a product such as 0.07 * 10000 from costing
// a unit. Decimals past the fourth are rounded away.
Moeda M(double v) { return Moeda{static_cast<int64_t>(std::llround(v * 10000)), -4}; }

TEST(TextosNFe, TaxBaseDiscountAndColumnRules) {
    TLmqNFeDANFEClass r;
    EXPECT_EQ(r.TributosPercentual(), TpcnPercentualTributos::ptValorProdutos);
    r.SetTributosPercentual(TpcnPercentualTributos::ptPersonalizado);
    r.SetTributosPercentualPersonalizado(12.5);
    // In the custom mode the percentage comes back as set, and the three amounts play no part.
    EXPECT_DOUBLE_EQ(r.ManterVTribPerc(10, 100, 200), 12.5);
    r.SetTributosPercentual(TpcnPercentualTributos::ptValorNF);
    // Leaving the custom mode clears its percentage, and the setter below has no effect outside
    // that mode. So the mode must be set before the percentage.
    EXPECT_DOUBLE_EQ(r.TributosPercentualPersonalizado(), 0);
    r.SetTributosPercentualPersonalizado(7);
    EXPECT_DOUBLE_EQ(r.TributosPercentualPersonalizado(), 0);
    // The arguments are the tax, the products' value and the note's value: here 10 / 200 = 5%. A
    // base of zero gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(r.ManterVTribPerc(10, 100, 200), 5);
    EXPECT_DOUBLE_EQ(r.ManterVTribPerc(10, 100, 0), 0);
    r.SetTributosPercentual(TpcnPercentualTributos::ptValorProdutos);
    // Back on the products' value the base is the second argument: 10 / 40 = 25%.
    EXPECT_DOUBLE_EQ(r.ManterVTribPerc(10, 40, 200), 25);
    EXPECT_DOUBLE_EQ(r.ManterVTribPerc(10, 0, 200), 0);

    EXPECT_DOUBLE_EQ(r.ManterVDesc(5, 10, 2), 5);
    r.ImprimeDescPorPercentual = true;
    // As a percentage, the discount is measured against unit price times quantity: 5 / (10 x 2) =
    // 25%. With a price of zero the result is 0, again without dividing.
    EXPECT_DOUBLE_EQ(r.ManterVDesc(5, 10, 2), 25);
    EXPECT_DOUBLE_EQ(r.ManterVDesc(5, 0, 2), 0);
    EXPECT_DOUBLE_EQ(r.ManterVDesc(0, 10, 2), 0);

    struct Caso {
        TpcnImprimeDescAcrescItem modo;
        double valor;
        bool mostra;
    } colunas[] = {
        {TpcnImprimeDescAcrescItem::idaiSempre, 0, true},      {TpcnImprimeDescAcrescItem::idaiNunca, 3, false},
        {TpcnImprimeDescAcrescItem::idaiComValor, 0, false},   {TpcnImprimeDescAcrescItem::idaiComValor, 0.01, true},
        {TpcnImprimeDescAcrescItem::idaiComValor, -1, false},
    };
    // idaiComValor shows the column only for a value above zero: 0.01 does, 0 and -1 do not. The
    // other two modes ignore the value.
    for (const Caso& c : colunas) {
        r.ImprimeDescAcrescItem = c.modo;
        EXPECT_EQ(r.ManterColunaDesconto(c.valor), c.mostra) << c.valor;
    }
}

TEST(TextosNFe, ApproximateTaxesOfAnItem) {
    TNFe n;
    // d refers to the item held in the note, so the changes made to it further down are seen by
    // the next call on n.
    TDetCollectionItem& d = n.Det.New();
    d.Imposto.vTotTrib = M(10);
    d.Prod.vProd = M(100);
    // These amounts count only when the base is the note's value: 100 + 10 + 5 + 5 + 10 + 15 =
    // 145. On the products' value the base stays 100, giving 10,00%.
    d.Prod.vFrete = M(10);
    d.Prod.vOutro = M(5);
    d.Prod.vSeg = M(5);
    d.Imposto.IPI.vIPI = M(10);
    d.Imposto.ICMS.vICMSST = M(15);

    TLmqNFeDANFEClass r;
    EXPECT_EQ(r.ManterValAprox(n, 0), QString());
    r.ExibeTotalTributosItem = true;
    EXPECT_EQ(r.ManterValAprox(n, 0), QStringLiteral("\r\nVal Aprox Tributos: 10,00 (10,00%)"));
    // On the note's value: 10 x 100 / 145.
    r.SetTributosPercentual(TpcnPercentualTributos::ptValorNF);
    EXPECT_EQ(r.ManterValAprox(n, 0), QStringLiteral("\r\nVal Aprox Tributos: 10,00 (6,90%)"));
    r.SetTributosPercentual(TpcnPercentualTributos::ptPersonalizado);
    d.Prod.vProd = M(0);
    // The custom percentage was never set and is 0, so the brackets are left out while the amount
    // still prints.
    EXPECT_EQ(r.ManterValAprox(n, 0), QStringLiteral("\r\nVal Aprox Tributos: 10,00"));
    // With no tax the whole text goes, label included; index 1, past the only item, also gives an
    // empty text.
    d.Imposto.vTotTrib = M(0);
    EXPECT_EQ(r.ManterValAprox(n, 0), QString());
    EXPECT_EQ(r.ManterValAprox(n, 1), QString());
}

TEST(TextosNFe, VehicleDetails) {
    TNFe n;
    TveicProd& v = n.Det.New().Prod.veicProd;
    v.chassi = "9BWZZZ377VT004251";
    v.cCor = "7";
    v.xCor = "PRATA";
    v.nSerie = "S1";
    v.tpComb = "02";
    v.nMotor = "M1";
    v.anoMod = 2020;
    v.anoFab = 2019;
    v.CMT = "1,5";

    TLmqNFeDANFEClass r;
    // The default selection leaves out the colour code and the CMT, though both are filled in
    // above. The fuel code is printed together with its name.
    EXPECT_EQ(r.ManterVeiculos(n, 0),
              QStringLiteral("\r\nCHASSI: 9BWZZZ377VT004251\r\nNOME DA COR: PRATA\r\nNÚMERO DE SÉRIE: S1\r\n"
                             "COMBUSTÍVEL: 02-GASOLINA\r\nNÚMERO DO MOTOR: M1\r\nANO DO MODELO: 2020\r\n"
                             "ANO DE FABRICAÇÃO: 2019\r\n"));
    r.QuebraLinhaEmDetalhamentos = false;
    // The order in the braces does not matter: the colour code still prints before the CMT.
    r.DetVeiculos = {TDetVeiculo::dv_CMT, TDetVeiculo::dv_cCor};
    EXPECT_EQ(r.ManterVeiculos(n, 0), QStringLiteral(" - CÓDIGO DA COR: 7 - CAP. MÁX. TRAÇÃO: 1,5 - "));
    r.DetVeiculos.clear();
    // With nothing selected a single separator remains, because the chassis still marks the item
    // as a vehicle. Once the chassis is empty the block vanishes, although the other fields are
    // still filled.
    EXPECT_EQ(r.ManterVeiculos(n, 0), QStringLiteral(" - "));
    v.chassi.clear();
    EXPECT_EQ(r.ManterVeiculos(n, 0), QString());
}

TEST(TextosNFe, MedicineWeaponAndBatchDetails) {
    TNFe n;
    TProd& p = n.Det.New().Prod;
    TmedCollectionItem& m1 = p.med.New();
    m1.cProdANVISA = "1111";
    m1.nLote = "L7";
    m1.qLote = M(1.5);
    m1.dFab = k15jan2020;
    m1.dVal = k15jan2022;
    TmedCollectionItem& m2 = p.med.New();
    m2.cProdANVISA = "2222";
    m2.vPMC = M(12.5);

    TLmqNFeDANFEClass r;
    n.infNFe.SetVersao(4.0);
    // The layout version picks the fields: 4.0 prints the ANVISA code, 3.1 the batch, quantity and
    // dates. The price appears in both, but only for the second medicine, since the first has
    // none.
    EXPECT_EQ(r.ManterMedicamentos(n, 0),
              QStringLiteral("\r\nC.P. ANVISA 1111\r\nC.P. ANVISA 2222\r\nPMC: R$12,50\r\n"));
    n.infNFe.SetVersao(3.1);
    // The second medicine has no batch data, yet its lines print with empty values: a date of 0
    // shows as day zero, 30/12/1899. Only the price line is dropped when zero.
    EXPECT_EQ(r.ManterMedicamentos(n, 0),
              QStringLiteral("\r\nLOTE: L7\r\nQTD: 1,500\r\nFAB: 15/01/2020\r\nVAL: 15/01/2022\r\n"
                             "LOTE: \r\nQTD: 0,000\r\nFAB: 30/12/1899\r\nVAL: 30/12/1899\r\nPMC: R$12,50\r\n"));
    r.DetMedicamentos.clear();
    EXPECT_EQ(r.ManterMedicamentos(n, 0), QStringLiteral("\r\n"));

    TarmaCollectionItem& a = p.arma.New();
    a.tpArma = TpcnTipoArma::taUsoRestrito;
    a.nSerie = "A1";
    a.nCano = "C1";
    a.descr = "PISTOLA";
    // The kind of weapon prints as its code and its name, "1-USO RESTRITO".
    EXPECT_EQ(r.ManterArma(n, 0), QStringLiteral("\r\nTIPO DE ARMA: 1-USO RESTRITO\r\nNo. SÉRIE ARMA: A1\r\n"
                                                 "No. SÉRIE CANO: C1\r\nDESCRIÇÃO ARMA: PISTOLA\r\n"));
    r.DetArmamentos.clear();
    EXPECT_EQ(r.ManterArma(n, 0), QStringLiteral("\r\n"));

    TRastroCollectionItem& l = p.rastro.New();
    l.nLote = "R9";
    l.qLote = M(2);
    l.dFab = k15jan2020;
    l.dVal = k15jan2022;
    // Batch quantities carry two decimals, "2,00", while those of the medicines carry three,
    // "1,500".
    EXPECT_EQ(r.ManterRastro(n, 0), QStringLiteral("\r\nLOTE: R9\r\nQTD: 2,00\r\nFAB: 15/01/2020\r\nVAL: 15/01/2022\r\n"));
    l.cAgreg = "AG";
    r.DetRastros = {TDetRastro::dr_cAgreg, TDetRastro::dr_nLote};
    EXPECT_EQ(r.ManterRastro(n, 0), QStringLiteral("\r\nLOTE: R9\r\nC.AGREGAÇÃO: AG\r\n"));
    r.DetRastros.clear();
    // Unlike the medicines and weapons, which keep one separator when nothing is selected, the
    // batches then give an empty text.
    EXPECT_EQ(r.ManterRastro(n, 0), QString());
}

TEST(TextosNFe, FuelDetails) {
    TNFe n;
    TComb& c = n.Det.New().Prod.comb;
    c.UFcons = "SP";
    c.encerrante.nBico = 2;
    c.encerrante.nTanque = 1;
    c.encerrante.vEncIni = M(100.5);
    c.encerrante.vEncFin = M(150.25);

    TLmqNFeDANFEClass r;
    EXPECT_EQ(r.ManterCombustivel(n, 0), QString());  // no ANP code, meter or not
    c.cProdANP = 320102001;
    // Pump number 0 counts as not given, so there is no BOMBA line until nBomba is set further
    // down. The readings print with three decimals.
    const QString encerrante =
        QStringLiteral("ENCERRANTE\r\nBICO: 2\r\nTANQUE: 1\r\nNO INÍCIO: 100,500\r\nNO FINAL: 150,250\r\n");
    // Only filled fields make a line: the CODIF, the temperature quantity and the CIDE values are
    // still empty or zero and leave no label behind.
    EXPECT_EQ(r.ManterCombustivel(n, 0),
              QStringLiteral("\r\nCÓD. PRODUTO ANP: 320102001\r\nUF DE CONSUMO: SP\r\n") + encerrante);
    c.CODIF = "123";
    c.qTemp = M(999.1234);
    c.CIDE.qBCProd = M(1000.5);
    c.CIDE.vAliqProd = M(0.07);
    // The value is the base times the rate, 1000.5 x 0.07 = 70.035. It prints with two decimals,
    // rounded up to 70,04, while base and rate keep four.
    c.CIDE.vCIDE = M(70.035);
    c.encerrante.nBomba = 4;
    EXPECT_EQ(r.ManterCombustivel(n, 0),
              QStringLiteral("\r\nCÓD. PRODUTO ANP: 320102001\r\nAUTORIZAÇÃO/CODIF: 123\r\n"
                             "QTD. FATURADA TEMP. AMBIENTE: 999,1234\r\nUF DE CONSUMO: SP\r\n"
                             "BASE DE CÁLCULO CIDE: 1.000,5000\r\nALÍQUOTA CIDE: 0,0700\r\nVALOR CIDE: 70,04\r\n"
                             "ENCERRANTE\r\nBICO: 2\r\nBOMBA: 4\r\nTANQUE: 1\r\nNO INÍCIO: 100,500\r\n"
                             "NO FINAL: 150,250\r\n"));
    r.DetCombustiveis.clear();
    c.encerrante.nBomba = 0;
    // The field selection does not reach the meter block, which prints even with DetCombustiveis
    // empty.
    EXPECT_EQ(r.ManterCombustivel(n, 0), QStringLiteral("\r\n") + encerrante);
    // The nozzle number decides whether the meter block prints: at 0 the block goes, though tank
    // and readings are still filled.
    c.encerrante.nBico = 0;
    EXPECT_EQ(r.ManterCombustivel(n, 0), QStringLiteral("\r\n"));
}

TEST(TextosNFe, DescriptionJoinsTheDetailsInOrder) {
    TNFe n;
    n.infNFe.SetVersao(4.0);
    TDetCollectionItem& d = n.Det.New();
    d.Prod.xProd = "KIT";
    d.infAdProd = "OBS";
    d.Imposto.vTotTrib = M(1);
    d.Prod.vProd = M(4);
    d.Prod.veicProd.chassi = "CH";
    d.Prod.med.New().cProdANVISA = "99";
    d.Prod.rastro.New().nLote = "R";
    d.Prod.arma.New().descr = "ARMA";
    d.Prod.comb.cProdANP = 1;

    TLmqNFeDANFEClass r;
    r.QuebraLinhaEmDetalhamentos = false;
    r.ExibeTotalTributosItem = true;
    r.DetVeiculos = {TDetVeiculo::dv_chassi};
    r.DetRastros = {TDetRastro::dr_nLote};
    r.DetArmamentos = {TDetArmamento::da_descr};
    r.DetCombustiveis = {TDetCombustivel::dc_cProdANP};
    // The order is name, item information, taxes, vehicle, medicine, batch, weapon, fuel. Each
    // specific block opens and closes with its own separator, so two neighbours leave a doubled "
    // -  - " between them. The tax share is 1 / 4 = 25%.
    EXPECT_EQ(r.ManterXProd(n, 0), QStringLiteral("KIT - OBS - Val Aprox Tributos: 1,00 (25,00%) - CHASSI: CH - "
                                                  " - C.P. ANVISA 99 -  - LOTE: R -  - DESCRIÇÃO ARMA: ARMA - "
                                                  " - CÓD. PRODUTO ANP: 1 - "));
    // One switch removes the five specific blocks together; the item information and the taxes
    // follow their own options and stay.
    r.ImprimeDetalhamentoEspecifico = false;
    EXPECT_EQ(r.ManterXProd(n, 0), QStringLiteral("KIT - OBS - Val Aprox Tributos: 1,00 (25,00%)"));
    r.ExibeInforAdicProduto = TinfAdcProd::infNenhum;
    EXPECT_EQ(r.ManterXProd(n, 0), QStringLiteral("KIT - Val Aprox Tributos: 1,00 (25,00%)"));
}

TEST(TextosNFe, SideBySideEntries) {
    EXPECT_EQ(AdicionarLadoALado("", "H:", "(1)"), QStringLiteral("H:(1)"));
    EXPECT_EQ(AdicionarLadoALado("H:(1)", "H:", "(2)"), QStringLiteral("H:(1), (2)"));
    EXPECT_EQ(AdicionarLadoALado("H:(1)", "G:", "(2)"), QStringLiteral("H:(1), G:(2)"));
    // A heading is left out once it stands anywhere in the text, not just in the last entry: "(3)"
    // gets no second "H:" although "G:(2)" lies between.
    EXPECT_EQ(AdicionarLadoALado("H:(1), G:(2)", "H:", "(3)"), QStringLiteral("H:(1), G:(2), (3)"));
}

TEST(TextosNFe, ReferencedDocuments) {
    const QString k1 = "35190755773964000164550020001169151378998522";
    const QString k2 = "35190755773964000164570020001169151378998522";
    const QString k3 = "26180324494200000106550010000001311000001314";
    // The expected form of the keys: the 44 digits in eleven groups of four.
    const QString g1 = "3519 0755 7739 6400 0164 5500 2000 1169 1513 7899 8522";
    const QString g2 = "3519 0755 7739 6400 0164 5700 2000 1169 1513 7899 8522";
    const QString g3 = "2618 0324 4942 0000 0106 5500 1000 0001 3110 0000 1314";
    TNFe n;
    TLmqNFeDANFEClass r;
    EXPECT_EQ(r.ManterDocreferenciados(n), QString());
    n.Ide.NFref.New().refNFe = k1;
    n.Ide.NFref.New().refCTe = k2;
    n.Ide.NFref.New().refNFe = k3;
    // The third key is an NF-e again, so it joins without a heading, even after the CT-e. The line
    // break comes once, after the last entry.
    EXPECT_EQ(r.ManterDocreferenciados(n),
              "NFe Ref.:(" + g1 + "), CTe Ref.:(" + g2 + "), (" + g3 + ")\r\n");
    r.ExibeDadosDocReferenciados = false;
    EXPECT_EQ(r.ManterDocreferenciados(n), QString());

    struct Caso {
        QString chave, cabecalho;
    } modelos[] = {
        {"26180324494200000106650010000001311000001314", "NFCe Ref.:"},
        {"35190755773964000164590020001169151378998522", "CFe-SAT Ref.:"},
        {"3519075577396400016455", "NFe Ref.:"},
        {"351907557739640001XY", "NFe Ref.:"},
    };
    // Digits 21 and 22 of the key choose the heading: 65 gives NFCe, 59 CFe-SAT, 55 NFe. The last
    // case has only 20 characters, so it has no such digits and falls back to the NFe heading.
    for (const Caso& c : modelos) {
        TNFe u;
        u.Ide.NFref.New().refNFe = c.chave;
        // A new renderer is needed here, because r was left with the references switched off
        // above.
        TLmqNFeDANFEClass s;
        s.QuebraLinhaEmDetalhamentos = false;
        EXPECT_TRUE(s.ManterDocreferenciados(u).startsWith(c.cabecalho + "(")) << c.chave.toStdString();
        EXPECT_TRUE(s.ManterDocreferenciados(u).endsWith(") - ")) << c.chave.toStdString();
    }

    // Paper, rural producer's and fiscal-printer references.
    TNFe o;
    TNFrefCollectionItem& nf = o.Ide.NFref.New();
    nf.RefNF.CNPJ = "11222333000181";
    nf.RefNF.serie = 1;
    nf.RefNF.nNF = 77;
    nf.RefNF.modelo = 1;
    TNFrefCollectionItem& nfp = o.Ide.NFref.New();
    nfp.RefNFP.nNF = 5;
    nfp.RefNFP.serie = 2;
    nfp.RefNFP.modelo = "04";
    nfp.RefNFP.CNPJCPF = "12345678909";
    nfp.RefNFP.IE = "ISENTO";
    // The state is given by its numeric code and printed as its letters: 35 becomes SP.
    nfp.RefNFP.cUF = 35;
    TNFrefCollectionItem& ecf = o.Ide.NFref.New();
    ecf.RefECF.modelo = TpcnECFModRef::ECFModRef2D;
    ecf.RefECF.nECF = "3";
    ecf.RefECF.nCOO = "456";
    // The option switched off further up still holds and hides these references too, so it must be
    // turned on before the next check.
    EXPECT_EQ(r.ManterDocreferenciados(o), QString());
    r.ExibeDadosDocReferenciados = true;
    EXPECT_EQ(r.ManterDocreferenciados(o),
              QStringLiteral("NF Ref.:(série: 1 número: 77 emit: 11.222.333/0001-81 modelo: 1), "
                             "NFP Ref.:(série: 2 número: 5 modelo: 04 emit: 123.456.789-09 IE: ISENTO UF: SP), "
                             "ECF Ref.:(modelo: 2D ECF: 3 COO: 456)\r\n"));
}

TEST(TextosNFe, PaymentsProtocolAndContingency) {
    TNFe n;
    TLmqNFeDANFEClass r;
    EXPECT_EQ(r.ManterInformacoesDadosAdicionais(n), QString());

    // The means of payment is left unset here; the default prints as "Dinheiro".
    n.pag.New().vPag = M(10);
    TpagCollectionItem& cheque = n.pag.New();
    cheque.tPag = TpcnFormaPagamento::fpCheque;
    cheque.vPag = M(20.5);
    TpagCollectionItem& outro = n.pag.New();
    outro.tPag = TpcnFormaPagamento::fpOutro;
    // For fpOutro the payment's own description is printed in place of a fixed name.
    outro.xPag = "PIX";
    // Half a cent rounds up: 1234.555 prints as 1.234,56.
    outro.vPag = M(1234.555);
    EXPECT_EQ(r.ManterPagamentos(n), QString());
    r.ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipAdicionais;
    EXPECT_EQ(r.ManterPagamentos(n), QStringLiteral("Pagamento(s): (Dinheiro R$10,00, Cheque R$20,50, PIX R$1.234,56)\r\n"));
    r.ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipQuadro;
    // Payments join this text only under eipAdicionais; neither the default nor eipQuadro puts
    // them here. The option stays on eipQuadro, which is why the full text checked below has no
    // payment line.
    EXPECT_EQ(r.ManterPagamentos(n), QString());

    n.procNFe.cStat = 100;
    n.procNFe.nProt = "135190000000001";
    // The fraction is the time of day: 0.5 is noon, and 5 / 86400 adds five seconds, giving
    // 12:00:05.
    n.procNFe.dhRecbto = k15jan2020 + 0.5 + 5.0 / 86400;
    EXPECT_EQ(r.ManterProtocolo(n), QString());  // a normal note prints its protocol elsewhere
    n.Ide.tpEmis = TpcnTipoEmissao::teFSDA;
    n.Dest.ISUF = "123456789";
    // The full text keeps a fixed order: protocol, SUFRAMA registration, contingency notice, each
    // ending in a line break.
    EXPECT_EQ(r.ManterInformacoesDadosAdicionais(n),
              QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO: 135190000000001 15/01/2020 12:00:05\r\n"
                             "INSCRIÇÃO SUFRAMA: 123456789\r\n"
                             "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n"));
    n.procNFe.cStat = 110;
    // The emission is still in contingency, so it is the status alone that removes the protocol:
    // 100 printed it, 110 does not.
    EXPECT_EQ(r.ManterProtocolo(n), QString());

    n.Ide.tpEmis = TpcnTipoEmissao::teDPEC;
    // This notice parts its fields with ";" and keeps the labels of start and reason even when
    // both are missing, with a blank in place of each value.
    EXPECT_EQ(r.ManterContingencia(n),
              QStringLiteral("DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO "
                             "BRASIL;DATA/HORA INÍCIO:  ;MOTIVO CONTINGÊNCIA:  ;"));
    // 0.75 of a day is 18:00:00.
    n.Ide.dhCont = k15jan2020 + 0.75;
    n.Ide.xJust = "SEM REDE";
    EXPECT_TRUE(r.ManterContingencia(n).endsWith(
        QStringLiteral(";DATA/HORA INÍCIO: 15/01/2020 18:00:00;MOTIVO CONTINGÊNCIA: SEM REDE;")));
}

TEST(TextosNFe, AdditionalInformationOfACorpusNote) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QStringList nomes =
        QDir(testsupport::corpusDir() + QStringLiteral("/nfe")).entryList({QStringLiteral("01_*.xml")});
    // The name pattern must match exactly one note, since the expected lines below belong to that
    // note alone.
    ASSERT_EQ(nomes.size(), 1);
    QFile f(testsupport::corpusDir() + QStringLiteral("/nfe/") + nomes.front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe n;
    n.SetXMLString(QString::fromUtf8(f.readAll()));
    TLmqNFeDANFEClass r;
    // Splitting compares line by line. Leading spaces within the note's text are kept, and the
    // text must not end in a line break, which would add an empty last entry to the list.
    EXPECT_EQ(r.ManterInformacoesDadosAdicionais(n).split(QStringLiteral("\r\n")),
              QStringList({"ST: 10 ARTIGO 313-Z15, RICMS/SP.", " ST: 00 REDUCAO DE ICMS CONF RICMS/00",
                           " COD. CLIENTE: 5982", "PEDIDO: 19573",
                           "DEVOLUCOES NAO SERAO ACEITAS SEM PREVIA AUTORIZACAO DO DEPTO COMERCIAL",
                           " PEDIDO INTERNO: PED-3766 (PARCIAL)",
                           "VAL APROX TRIBUTOS R$ 24.338,11 (39,20%) FONTE: IBPT"}));
}

}  // namespace
