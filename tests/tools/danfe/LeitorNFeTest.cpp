// The NF-e reader on small notes written by hand, one per family of
// layouts and groups, and the extractor's conversions. Expected values are
// read off the XML texts below.
#include "tools/danfe/nfe/lmqLeitor.h"
#include "tools/danfe/nfe/lmqNFe.h"
#include "tools/danfe/nfe/lmqNFeR.h"
#include "xml/LeituraXml.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <ostream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fb {
// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in the namespace of
// Decimal itself; moved elsewhere, failed comparisons would no longer use it. It shows the raw
// pair instead of a computed amount: value 15200 with scale -4 prints as 15200e-4, so a difference
// in the last digit or in the scale stays visible.
static void PrintTo(const Decimal& d, std::ostream* os) { *os << d.value << "e" << d.scale; }
}  // namespace fb

namespace {

using namespace lumarquete;

// Expected amounts are given as whole ten-thousandths, which keeps binary fractions out of the
// comparison: M(15200) stands for 1.52 and M(2700) for 0.27.
Moeda M(std::int64_t decimosMilesimos) { return Moeda{decimosMilesimos, -4}; }

// Days since 30 December 1899: 10 May 2019 is day 43595 (1 January 2019 is
// 43466; January to April hold 120 days).
constexpr double k10Maio2019 = 43595;
// Gives the clock time as a fraction of a day, to be added to a day number. 10:20:30 is 37230
// seconds, and 37230 / 86400.0 is about 0.4309. The divisor is a floating literal on purpose of
// the arithmetic: with an integer one, each time of day would come out as 0. Nothing checks the
// ranges of h, m and s.
double Hora(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }

// A note: the body of infNFe inside NFe, with the protocol when given.
QString Nota(const char* atributos, const char* corpo, const char* protocolo = "") {
    // The three texts are pasted in unescaped, so a caller chooses the quotes, leaves an attribute
    // out, or closes infNFe early inside the body, as kCorpo400 does. The protocol lands after the
    // closing NFe tag and so becomes a sibling of NFe inside nfeProc; with the default empty text
    // there is no protNFe at all.
    return QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe ") +
           QString::fromUtf8(atributos) + QStringLiteral(">") + QString::fromUtf8(corpo) +
           QStringLiteral("</infNFe></NFe>") + QString::fromUtf8(protocolo) + QStringLiteral("</nfeProc>");
}

// Returns void because ASSERT_TRUE needs a function without a result. A failed assertion leaves
// this helper but not the calling test, which goes on with whatever nfe then holds; hence the
// ASSERTs on list counts in the tests before they index an item. An exception from the reader is
// not caught here.
void Ler(TNFe& nfe, const QString& texto, std::vector<TAvisoLeitura>* avisos = nullptr) {
    // The reader is bound to the caller's nfe and writes straight into it, so the note outlives
    // the reader, which ends with this function.
    TNFeR r(nfe);
    // The text has to be in place before LerXml(), which takes no argument and reads what Arquivo
    // holds.
    r.Leitor.Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    // Copied out here because the reader that owns the list is destroyed on return. Callers that
    // pass no list ignore the warnings.
    if (avisos) *avisos = r.Avisos();
}

// Element and text must match within the same warning, both exactly and with regard to case. An
// empty texto looks for a warning about an element that had no text, as for the missing cMunFG of
// retTransp. Further warnings in the list do not disturb the result.
bool TemAviso(const std::vector<TAvisoLeitura>& avisos, const char* elemento, const char* texto) {
    for (const TAvisoLeitura& a : avisos)
        if (a.elemento == QLatin1String(elemento) && a.texto == QString::fromUtf8(texto)) return true;
    return false;
}

// ------------------------------------------------------------ 4.00 nfeProc

const char* const kCorpo400 = R"(
<ide><cUF>35</cUF><cNF>00000000</cNF><natOp>VENDA &amp; REMESSA</natOp><mod>55</mod><serie>1</serie><nNF>123</nNF>
<dhEmi>2019-05-10T10:20:30-03:00</dhEmi><tpNF>1</tpNF><idDest>2</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp>
<tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres>
<indIntermed>1</indIntermed><procEmi>0</procEmi><verProc>ERP</verProc>
<NFref><refNFe>35190411222333000181550010000000991000000015</refNFe></NFref>
<NFref><refNF><cUF>33</cUF><AAMM>1904</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod><serie>2</serie><nNF>77</nNF></refNF></NFref>
<NFref><refNFP><cUF>31</cUF><AAMM>1903</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE><mod>04</mod><serie>0</serie><nNF>55</nNF></refNFP></NFref>
<NFref><refCTe>35190411222333000181570010000000011000000011</refCTe></NFref>
<NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref>
</ide>
<emit><CNPJ>11222333000181</CNPJ><xNome>Loja A</xNome><enderEmit><xLgr>Rua 1</xLgr><nro>10</nro><xCpl/><xBairro>Centro</xBairro>
<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>111222333444</IE><CRT>3</CRT></emit>
<dest><CNPJ>44555666000199</CNPJ><xNome>Cliente B</xNome><enderDest><xLgr>Av 2</xLgr><nro>20</nro><xBairro>Bairro</xBairro>
<cMun>3304557</cMun><xMun>Rio</xMun><UF>RJ</UF><CEP>20000000</CEP><cPais>1058</cPais><xPais>Brasil</xPais></enderDest>
<indIEDest>1</indIEDest><IE>123456789</IE></dest>
<retirada><CPF>98765432100</CPF><xLgr>Rua 3</xLgr><nro>3</nro><xBairro>B</xBairro><cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF></retirada>
<autXML><CNPJ>10000000000191</CNPJ></autXML><autXML><CPF>11111111111</CPF></autXML>
<det nItem="1"><prod><cProd>A1</cProd><cEAN>SEM GTIN</cEAN><xProd>Produto 1</xProd><NCM>84713012</NCM><cBenef>SP123</cBenef>
<CFOP>6102</CFOP><uCom>UN</uCom><qCom>1.23456</qCom><vUnCom>1.2345678901</vUnCom><vProd>1.52</vProd><cEANTrib>SEM GTIN</cEANTrib>
<uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>1.5200000000</vUnTrib>
<DI><nDI>1234</nDI><dDI>2019-04-01</dDI><xLocDesemb>Santos</xLocDesemb><UFDesemb>SP</UFDesemb><dDesemb>2019-04-02</dDesemb>
<vAFRMM>10.00</vAFRMM><tpIntermedio>1</tpIntermedio><cExportador>E1</cExportador>
<adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>F1</cFabricante></adi>
<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic><cFabricante>F2</cFabricante><vDescDI>0.50</vDescDI></adi></DI>
<DI><nDI>5678</nDI><dDI>2019-04-03</dDI><tpViaTransp>07</tpViaTransp><tpIntermedio>2</tpIntermedio><CNPJ>22333444000155</CNPJ>
<adi><nAdicao>2</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>F3</cFabricante></adi>
<adi><nAdicao>2</nAdicao><nSeqAdic>2</nSeqAdic><cFabricante>F4</cFabricante></adi></DI>
<rastro><nLote>L1</nLote><qLote>2.5</qLote><dFab>2019-01-01</dFab><dVal>2020-01-01</dVal></rastro>
<med><cProdANVISA>1234567890123</cProdANVISA><nLote>M1</nLote><qLote>1.000</qLote><dFab>2019-02-01</dFab><dVal>2021-02-01</dVal><vPMC>9.90</vPMC></med>
</prod>
<imposto><vTotTrib>0.50</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>1.52</vBC><pICMS>18.00</pICMS>
<vICMS>0.27</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>
<II><vBC>1.00</vBC><vDespAdu>0.10</vDespAdu><vII>0.20</vII><vIOF>0.00</vIOF></II>
<PISST><vBC>1.52</vBC><pPIS>1.65</pPIS><vPIS>0.03</vPIS></PISST>
<COFINS><COFINSAliq><CST>01</CST><vBC>1.52</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>0.12</vCOFINS></COFINSAliq></COFINS></imposto>
<impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>5.00</vIPIDevol></IPI></impostoDevol>
<infAdProd>linha 1)" "\r\n" R"(linha 2</infAdProd></det>
<det nItem="2"><prod><cProd>B2</cProd><xProd>Carro</xProd><CFOP>6102</CFOP><qCom>1</qCom><vUnCom>50000</vUnCom><vProd>50000.00</vProd>
<indTot>1</indTot>
<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cCor>1</cCor><xCor>BRANCA</xCor><pot>100</pot><cilin>1600</cilin>
<pesoL>1000.0000</pesoL><pesoB>1100.0000</pesoB><nSerie>S1</nSerie><tpComb>02</tpComb><nMotor>M1</nMotor><CMT>1500.0000</CMT>
<dist>2500</dist><anoMod>2019</anoMod><anoFab>2018</anoFab><tpPint>M</tpPint><tpVeic>06</tpVeic><espVeic>1</espVeic><VIN>N</VIN>
<condVeic>2</condVeic><cMod>123456</cMod><cCorDENATRAN>02</cCorDENATRAN><lota>5</lota><tpRest>0</tpRest></veicProd>
<arma><tpArma>1</tpArma><nSerie>AR1</nSerie><nCano>C1</nCano><descr>Arma 1</descr></arma>
</prod>
<imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS><IPI><cEnq>999</cEnq></IPI></imposto></det>
<det nItem="5"><prod><cProd>C5</cProd><qCom>2</qCom><vProd>20.00</vProd></prod>
<imposto><ICMS><ICMSPart><orig>0</orig><CST>90</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>12.123456</pICMS><vICMS>1.20</vICMS>
<modBCST>4</modBCST><pBCOp>100.00</pBCOp><UFST>RJ</UFST></ICMSPart></ICMS></imposto></det>
<total><ICMSTot><vBC>11.52</vBC><vICMS>1.47</vICMS><vProd>50021.52</vProd><vNF>999.99</vNF></ICMSTot></total>
<transp><modFrete>0</modFrete><transporta><CNPJ>55666777000188</CNPJ><xNome>Transp</xNome></transporta>
<retTransp><vServ>10.00</vServ><vBCRet>10.00</vBCRet><pICMSRet>12.00</pICMSRet><vICMSRet>1.20</vICMSRet><CFOP>5353</CFOP></retTransp>
<veicTransp><placa>ABC1234</placa><UF>SP</UF></veicTransp><reboque><placa>XYZ9876</placa><UF>MG</UF></reboque>
<vol><qVol>1</qVol><esp>CAIXA</esp><lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres></vol>
<vol><qVol>2</qVol><esp>FARDO</esp></vol><vol><qVol>3</qVol><pesoL>1.5</pesoL><pesoB>2.125</pesoB></vol></transp>
<cobr><fat><nFat>001</nFat><vOrig>100.00</vOrig><vDesc>0.00</vDesc><vLiq>100.00</vLiq></fat>
<dup><nDup>001</nDup><dVenc>2019-06-10</dVenc><vDup>33.33</vDup></dup><dup><nDup>002</nDup><dVenc>2019-07-10</dVenc><vDup>33.33</vDup></dup>
<dup><nDup>003</nDup><dVenc>2019-08-10</dVenc><vDup>33.34</vDup></dup></cobr>
<pag><detPag><tPag>01</tPag><vPag>50.00</vPag></detPag>
<detPag><indPag>1</indPag><tPag>03</tPag><vPag>55.00</vPag><card><tpIntegra>2</tpIntegra><CNPJ>99999999000191</CNPJ><tBand>02</tBand>
<cAut>A1</cAut></card></detPag><vTroco>5.00</vTroco></pag>
<infAdic><infCpl>Obs &amp;lt;1&amp;gt;</infCpl><obsCont xCampo='Campo1'><xTexto>T1</xTexto></obsCont><obsCont><xTexto>T2</xTexto></obsCont></infAdic>
<infRespTec><CNPJ>12312312000112</CNPJ><xContato>Fulano</xContato><idCSRT>01</idCSRT></infRespTec>
</infNFe><infNFeSupl><qrCode><![CDATA[https://x.sp.gov.br/qr?p=1&b=2]]></qrCode><urlChave>https://x.sp.gov.br</urlChave></infNFeSupl>
<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><Reference URI="#NFe35190511222333000181550010000001231000000010">
<DigestValue>abc=</DigestValue></Reference></SignedInfo><SignatureValue>sig</SignatureValue><KeyInfo><X509Data>
<X509Certificate>cert</X509Certificate></X509Data></KeyInfo></Signature><infNFe>)";

// The note text closes the infNFe opened by the last line above (the
// supplement and the signature stand beside infNFe in NFe).
const char* const kProt400 = R"(<protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic>
<chNFe>35190511222333000181550010000001231000000010</chNFe><dhRecbto>2019-05-10T10:21:00-03:00</dhRecbto>
<nProt>135190000000001</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>)";

QString Nota400() {
    // kCorpo400 closes its own infNFe, adds the supplement and the signature, and ends with a
    // fresh opening tag for Nota to close. The result holds an empty pair of infNFe tags just
    // before the end of NFe.
    QString t = Nota("versao=\"4.00\" Id=\"NFe35190511222333000181550010000001231000000010\"", kCorpo400, kProt400);
    // The body ends by reopening infNFe: take that back out so the
    // supplement and signature are NFe's children.
    t.replace(QStringLiteral("<infNFe></infNFe>"), QString());
    // The replacement matches only when the two tags touch. A blank or line break added after the
    // last tag of kCorpo400 would make it find nothing, and a second, empty infNFe would stay in
    // the note.
    return t;
}

// Reads the whole 4.00 note and checks its head: attributes of infNFe, ide, the five references,
// the parties, the pickup place and the authorised readers. Alongside the values written, it fixes
// what a field holds when its element is absent, empty or belongs to another kind of reference.
TEST(LeitorNFe400, IdentificationReferencesAndParties) {
    TNFe nfe;
    std::vector<TAvisoLeitura> avisos;
    Ler(nfe, Nota400(), &avisos);
    EXPECT_EQ(nfe.infNFe.ID, QStringLiteral("NFe35190511222333000181550010000001231000000010"));
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 4.0);
    const TIde& ide = nfe.Ide;
    EXPECT_EQ(ide.cUF, 35);
    // A code made up of zeros becomes the marker -2 and not the number 0. A code with other digits
    // keeps its value, as 12345678 does in the 2.00 note further down.
    EXPECT_EQ(ide.cNF, -2);  // written as zeros
    EXPECT_EQ(ide.natOp, QStringLiteral("VENDA & REMESSA"));
    EXPECT_EQ(ide.indPag, TpcnIndicadorPagamento::ipNenhum);  // a 4.00 note has none
    EXPECT_EQ(ide.modelo, 55);
    EXPECT_EQ(ide.nNF, 123);
    EXPECT_DOUBLE_EQ(ide.dEmi, k10Maio2019 + Hora(10, 20, 30));  // the clock time written, the offset ignored
    EXPECT_EQ(ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(ide.idDest, TpcnDestinoOperacao::doInterestadual);
    EXPECT_EQ(ide.indIntermed, TindIntermed::iiOperacaoComIntermediador);
    EXPECT_EQ(ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(ide.verProc, QStringLiteral("ERP"));

    // Each NFref in the text holds one kind of reference, while an item of the list has room for
    // all of the kinds tested here. The checks therefore come in pairs: the kind that was written
    // is filled, and a neighbouring kind in the same item keeps its start value.
    ASSERT_EQ(ide.NFref.Count(), 5);
    EXPECT_EQ(ide.NFref.Items(0).refNFe, QStringLiteral("35190411222333000181550010000000991000000015"));
    EXPECT_EQ(ide.NFref.Items(0).RefECF.modelo, TpcnECFModRef::ECFModRefVazio);
    EXPECT_EQ(ide.NFref.Items(0).RefNF.cUF, 0);  // untouched
    const TRefNF& nf = ide.NFref.Items(1).RefNF;
    EXPECT_EQ(nf.cUF, 33);
    EXPECT_EQ(nf.AAMM, QStringLiteral("1904"));
    EXPECT_EQ(nf.CNPJ, QStringLiteral("11222333000181"));
    // The model of a refNF is a number, so "01" reads as 1. The refNFP below keeps its model as
    // text and yet loses the leading zero, "04" becoming "4"; code that compares models has to
    // allow for the two forms.
    EXPECT_EQ(nf.modelo, 1);
    EXPECT_EQ(nf.serie, 2);
    EXPECT_EQ(nf.nNF, 77);
    // The paper note's model 01 is no coupon model.
    EXPECT_EQ(ide.NFref.Items(1).RefECF.modelo, TpcnECFModRef::ECFModRefVazio);
    const TRefNFP& nfp = ide.NFref.Items(2).RefNFP;
    EXPECT_EQ(nfp.cUF, 31);
    // The producer's reference carries a CPF where the refNF had a CNPJ. Both end in one field,
    // and the length of the text, 11 digits or 14, is what still tells them apart.
    EXPECT_EQ(nfp.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(nfp.IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(nfp.modelo, QStringLiteral("4"));
    EXPECT_EQ(nfp.nNF, 55);
    EXPECT_EQ(ide.NFref.Items(2).RefNF.nNF, 0);
    EXPECT_EQ(ide.NFref.Items(3).refCTe, QStringLiteral("35190411222333000181570010000000011000000011"));
    const TRefECF& ecf = ide.NFref.Items(4).RefECF;
    EXPECT_EQ(ecf.modelo, TpcnECFModRef::ECFModRef2D);
    // The coupon's numbers stay text, so their leading zeros survive: 001 and 000123 come back as
    // written.
    EXPECT_EQ(ecf.nECF, QStringLiteral("001"));
    EXPECT_EQ(ecf.nCOO, QStringLiteral("000123"));

    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtRegimeNormal);
    const TenderEmit& ee = nfe.Emit.EnderEmit;
    EXPECT_EQ(ee.xCpl, QString());  // self-closing
    EXPECT_EQ(ee.cMun, 3550308);
    // The postcode is held as a number: 01001000 loses its leading zero and reads as 1001000.
    // Anything that shows it again has to fill it up to eight digits.
    EXPECT_EQ(ee.CEP, 1001000);
    // The issuer's address in the text has neither cPais nor xPais, and the reader supplies 1058
    // and BRASIL. The recipient's address writes both, and its "Brasil" is kept in its own case,
    // so the default does not overwrite a written value.
    EXPECT_EQ(ee.cPais, 1058);
    EXPECT_EQ(ee.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nfe.Dest.CNPJCPF, QStringLiteral("44555666000199"));
    EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inContribuinte);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, QStringLiteral("Brasil"));
    EXPECT_EQ(nfe.Dest.EnderDest.UF, QStringLiteral("RJ"));
    // No country default for the places.
    EXPECT_EQ(nfe.Retirada.CNPJCPF, QStringLiteral("98765432100"));
    EXPECT_EQ(nfe.Retirada.cPais, 0);
    EXPECT_EQ(nfe.Retirada.xPais, QString());
    EXPECT_EQ(nfe.Entrega.xLgr, QString());  // absent group: untouched
    ASSERT_EQ(nfe.autXML.Count(), 2);
    EXPECT_EQ(nfe.autXML.Items(0).CNPJCPF, QStringLiteral("10000000000191"));
    EXPECT_EQ(nfe.autXML.Items(1).CNPJCPF, QStringLiteral("11111111111"));
}

// Checks the product side of the three items, above all that lists inside lists stay with their
// owner. Two import declarations with two additions each sit in the first item, a vehicle and a
// weapon in the second, and neither may show up in the other.
TEST(LeitorNFe400, ItemsProductsAndTheirLists) {
    TNFe nfe;
    Ler(nfe, Nota400());
    ASSERT_EQ(nfe.Det.Count(), 3);
    EXPECT_EQ(nfe.Det.Items(0).Prod.nItem, 1);
    EXPECT_EQ(nfe.Det.Items(1).Prod.nItem, 2);
    // The number comes from the nItem attribute and not from the position: the third item of the
    // list is number 5. Code that looks an item up by number cannot use its index.
    EXPECT_EQ(nfe.Det.Items(2).Prod.nItem, 5);

    const TDetCollectionItem& d1 = nfe.Det.Items(0);
    const TProd& p = d1.Prod;
    EXPECT_EQ(d1.infAdProd, QStringLiteral("linha 1\nlinha 2"));  // the break kept, as LF
    EXPECT_EQ(p.cProd, QStringLiteral("A1"));
    EXPECT_EQ(p.cBenef, QStringLiteral("SP123"));
    EXPECT_EQ(p.CFOP, QStringLiteral("6102"));
    EXPECT_EQ(p.qCom, M(12346));  // 1.23456 to four places
    // The unit price has ten decimals and is kept as a double; a currency of four places would cut
    // 1.2345678901 down to 1.2346. The quantity above it is such a currency and is rounded.
    EXPECT_DOUBLE_EQ(p.vUnCom, 1.2345678901);
    EXPECT_EQ(p.vProd, M(15200));
    EXPECT_EQ(p.IndTot, TpcnIndicadorTotal::itNaoSomaTotalNFe);  // no indTot
    EXPECT_EQ(nfe.Det.Items(1).Prod.IndTot, TpcnIndicadorTotal::itSomaTotalNFe);

    ASSERT_EQ(p.DI.Count(), 2);
    const TDICollectionItem& di1 = p.DI.Items(0);
    EXPECT_EQ(di1.nDi, QStringLiteral("1234"));
    // 43595 less 39 is 43556, which is also 43466 plus the 90 days of January to March 2019.
    EXPECT_DOUBLE_EQ(di1.dDi, k10Maio2019 - 39);  // 1 April 2019
    EXPECT_EQ(di1.tpViaTransp, TpcnTipoViaTransp::tvMaritima);  // absent
    EXPECT_EQ(di1.vAFRMM, M(100000));
    EXPECT_EQ(di1.cExportador, QStringLiteral("E1"));
    ASSERT_EQ(di1.adi.Count(), 2);
    // Both additions of the first declaration carry nAdicao 1 and differ in nSeqAdic, so the
    // sequence number shows that they were read apart and in order.
    EXPECT_EQ(di1.adi.Items(1).nSeqAdi, 2);
    EXPECT_EQ(di1.adi.Items(1).cFabricante, QStringLiteral("F2"));
    EXPECT_EQ(di1.adi.Items(1).vDescDI, M(5000));
    const TDICollectionItem& di2 = p.DI.Items(1);
    EXPECT_EQ(di2.tpViaTransp, TpcnTipoViaTransp::tvRodoviaria);
    EXPECT_EQ(di2.tpIntermedio, TpcnTipoIntermedio::tiContaOrdem);
    EXPECT_EQ(di2.CNPJ, QStringLiteral("22333444000155"));
    // F3 as the first manufacturer here proves that the additions were sought inside their own DI.
    // A search through the whole product would have put four of them, starting with F1, into each
    // declaration.
    ASSERT_EQ(di2.adi.Count(), 2);
    EXPECT_EQ(di2.adi.Items(0).cFabricante, QStringLiteral("F3"));

    ASSERT_EQ(p.rastro.Count(), 1);
    // The rastro and the med of this product both hold nLote, qLote, dFab and dVal. L1 with a
    // quantity of 2.5 is the batch of rastro; M1 with 1.000 belongs to med.
    EXPECT_EQ(p.rastro.Items(0).nLote, QStringLiteral("L1"));
    EXPECT_EQ(p.rastro.Items(0).qLote, M(25000));
    EXPECT_DOUBLE_EQ(p.rastro.Items(0).dFab, 43466);
    ASSERT_EQ(p.med.Count(), 1);
    EXPECT_EQ(p.med.Items(0).cProdANVISA, QStringLiteral("1234567890123"));
    EXPECT_EQ(p.med.Items(0).vPMC, M(99000));
    EXPECT_EQ(p.arma.Count(), 0);

    const TProd& carro = nfe.Det.Items(1).Prod;
    const TveicProd& v = carro.veicProd;
    EXPECT_EQ(v.tpOP, TpcnTipoOperacao::toVendaConcessionaria);
    EXPECT_EQ(v.chassi, QStringLiteral("9BWZZZ377VT004251"));
    EXPECT_EQ(v.Cilin, QStringLiteral("1600"));
    // The vehicle's weights and engine size are text in the model and come back with the decimals
    // as written, unlike the weights of the transport volumes, which are converted to amounts.
    EXPECT_EQ(v.pesoL, QStringLiteral("1000.0000"));  // stays text
    EXPECT_EQ(v.tpComb, QStringLiteral("02"));
    EXPECT_EQ(v.anoMod, 2019);
    EXPECT_EQ(v.tpVeic, 6);
    EXPECT_EQ(v.condVeic, TpcnCondicaoVeiculo::cvInacabado);
    EXPECT_EQ(v.lota, 5);
    ASSERT_EQ(carro.arma.Count(), 1);
    EXPECT_EQ(carro.arma.Items(0).tpArma, TpcnTipoArma::taUsoRestrito);
    EXPECT_EQ(carro.arma.Items(0).descr, QStringLiteral("Arma 1"));
    // The two checks that close this test look for leaks between items: no declaration of item 1
    // in the car, and no chassis of the car in item 1.
    EXPECT_EQ(carro.DI.Count(), 0);
    EXPECT_EQ(nfe.Det.Items(0).Prod.veicProd.chassi, QString());
}

// Follows the three items through their tax groups. Many groups reuse the names CST and vBC, so
// the values differ on purpose of the check where it matters: vBC is 1.52 in ICMS00 but 1.00 in
// II. Absent groups must leave their start values, some of which are valid codes and not empty
// ones.
TEST(LeitorNFe400, ItemTaxes) {
    TNFe nfe;
    Ler(nfe, Nota400());
    ASSERT_EQ(nfe.Det.Count(), 3);
    const TDetCollectionItem& d1 = nfe.Det.Items(0);
    const TImposto& t1 = d1.Imposto;
    EXPECT_EQ(t1.vTotTrib, M(5000));
    EXPECT_EQ(t1.ICMS.orig, TpcnOrigemMercadoria::oeNacional);
    EXPECT_EQ(t1.ICMS.CST, TpcnCSTIcms::cst00);
    // CST and CSOSN exclude each other: ICMS00 brings a CST and leaves CSOSN empty, while
    // ICMSSN102 in the second item does the reverse. Which of the two is not empty tells the tax
    // regime of the item.
    EXPECT_EQ(t1.ICMS.CSOSN, TpcnCSOSNIcms::csosnVazio);
    EXPECT_EQ(t1.ICMS.modBC, TpcnDeterminacaoBaseIcms::dbiValorOperacao);
    EXPECT_EQ(t1.ICMS.vBC, M(15200));
    EXPECT_EQ(t1.ICMS.pICMS, M(180000));
    EXPECT_EQ(t1.ICMS.vICMS, M(2700));
    EXPECT_EQ(t1.ICMS.vBCST, M(0));
    EXPECT_EQ(t1.ICMS.vICMSST, M(0));
    // IPINT 53 on an exit note.
    EXPECT_EQ(t1.IPI.CST, TpcnCstIpi::ipi53);
    EXPECT_EQ(t1.IPI.cEnq, QStringLiteral("999"));
    EXPECT_EQ(t1.II.vBc, M(10000));
    EXPECT_EQ(t1.II.vII, M(2000));
    // PISST without PIS: PIS keeps its start values.
    EXPECT_EQ(t1.PISST.vBc, M(15200));
    EXPECT_EQ(t1.PISST.pPis, M(16500));
    EXPECT_EQ(t1.PISST.vPIS, M(300));
    // pis01 is a start value here, not something read, so the code alone does not show whether the
    // note had a PIS group. The zero base beside it is part of the same untouched state.
    EXPECT_EQ(t1.PIS.CST, TpcnCstPis::pis01);
    EXPECT_EQ(t1.PIS.vBC, M(0));
    EXPECT_EQ(t1.COFINS.CST, TpcnCstCofins::cof01);
    EXPECT_EQ(t1.COFINS.vCOFINS, M(1200));
    EXPECT_EQ(d1.pDevol, M(1000000));
    // impostoDevol has an IPI element of its own, apart from the IPI inside imposto. Its amount
    // goes to the item itself and not to Imposto.IPI, so the returned tax does not mix with the
    // tax charged.
    EXPECT_EQ(d1.vIPIDevol, M(50000));

    const TImposto& t2 = nfe.Det.Items(1).Imposto;
    EXPECT_EQ(t2.ICMS.CSOSN, TpcnCSOSNIcms::csosn102);
    EXPECT_EQ(t2.ICMS.CST, TpcnCSTIcms::cstVazio);
    // Neither IPITrib nor IPINT on an exit note: the code as the original
    // program wrote it.
    EXPECT_EQ(t2.IPI.CST, TpcnCstIpi::ipi03);
    EXPECT_EQ(nfe.Det.Items(1).pDevol, M(0));

    const TImposto& t5 = nfe.Det.Items(2).Imposto;
    // The name of the group takes part in choosing the code: CST 90 inside ICMSPart gives
    // cstPart90. In the same way the 2.00 note below reads CST 60 as cstRep60 inside ICMSST and as
    // cst60 inside ICMS60.
    EXPECT_EQ(t5.ICMS.CST, TpcnCSTIcms::cstPart90);
    EXPECT_EQ(t5.ICMS.pICMS, M(121235));  // six places to four
    EXPECT_EQ(t5.ICMS.pBCOp, M(1000000));
    EXPECT_EQ(t5.ICMS.UFST, QStringLiteral("RJ"));
    EXPECT_EQ(t5.ICMS.modBCST, TpcnDeterminacaoBaseIcmsST::dbisMargemValorAgregado);
    // An item with no IPI group stays at ipi00, which differs from the second item, whose IPI
    // holds just cEnq and reads as ipi03. The two cases must not be merged.
    EXPECT_EQ(t5.IPI.CST, TpcnCstIpi::ipi00);  // no IPI: start value
    EXPECT_EQ(t5.vTotTrib, M(0));
}

// Checks the part of the note after the items: totals, transport, billing, payments, additional
// texts, supplement, signature and protocol. Several of these are repeated groups, or groups
// standing outside infNFe, which the reader reaches from NFe or from the protocol beside it.
TEST(LeitorNFe400, TotalsTransportBillingPaymentsAndClosing) {
    TNFe nfe;
    std::vector<TAvisoLeitura> avisos;
    Ler(nfe, Nota400(), &avisos);
    EXPECT_EQ(nfe.Total.ICMSTot.vNF, M(9999900));  // as written, not the items' sum
    EXPECT_EQ(nfe.Total.ICMSTot.vProd, M(500215200));

    const TTransp& t = nfe.Transp;
    EXPECT_EQ(t.modFrete, TpcnModalidadeFrete::mfContaEmitente);
    EXPECT_EQ(t.Transporta.CNPJCPF, QStringLiteral("55666777000188"));
    // retTransp without cMunFG: 0 and a warning, the rest of the note read.
    EXPECT_EQ(t.retTransp.cMunFG, 0);
    EXPECT_EQ(t.retTransp.vServ, M(100000));
    EXPECT_EQ(t.retTransp.CFOP, QStringLiteral("5353"));
    // The warning's text is empty because the element is missing altogether, not because its
    // content failed to convert. The 3.10 note below writes cMunFG and reads without warnings.
    EXPECT_TRUE(TemAviso(avisos, "cMunFG", ""));
    EXPECT_EQ(t.veicTransp.placa, QStringLiteral("ABC1234"));
    ASSERT_EQ(t.Reboque.Count(), 1);
    EXPECT_EQ(t.Reboque.Items(0).UF, QStringLiteral("MG"));
    ASSERT_EQ(t.Vol.Count(), 3);
    ASSERT_EQ(t.Vol.Items(0).Lacres.Count(), 2);
    EXPECT_EQ(t.Vol.Items(0).Lacres.Items(1).nLacre, QStringLiteral("L2"));
    // The two seals belong to the first volume. The second has none, which shows that seals are
    // collected inside each vol and not across transp.
    EXPECT_EQ(t.Vol.Items(1).Lacres.Count(), 0);
    EXPECT_EQ(t.Vol.Items(1).esp, QStringLiteral("FARDO"));
    EXPECT_EQ(t.Vol.Items(2).qVol, 3);
    // Weights are amounts with four places: 1.5 is 15000 and 2.125 is 21250. The quantity qVol
    // above is a plain whole number.
    EXPECT_EQ(t.Vol.Items(2).pesoL, M(15000));
    EXPECT_EQ(t.Vol.Items(2).pesoB, M(21250));

    EXPECT_EQ(nfe.Cobr.Fat.nFat, QStringLiteral("001"));
    EXPECT_EQ(nfe.Cobr.Fat.vLiq, M(1000000));
    ASSERT_EQ(nfe.Cobr.Dup.Count(), 3);
    EXPECT_EQ(nfe.Cobr.Dup.Items(0).nDup, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(nfe.Cobr.Dup.Items(0).dVenc, k10Maio2019 + 31);  // 10 June 2019
    // From 10 May to 10 August are 31 days to June, 30 more to July and 31 more to August, 92 in
    // all.
    EXPECT_DOUBLE_EQ(nfe.Cobr.Dup.Items(2).dVenc, k10Maio2019 + 92);  // 10 August 2019
    EXPECT_EQ(nfe.Cobr.Dup.Items(2).vDup, M(333400));

    ASSERT_EQ(nfe.pag.Count(), 2);
    // The change is a property of the list of payments and not of one payment, since vTroco stands
    // beside the detPag groups.
    EXPECT_EQ(nfe.pag.vTroco, M(50000));
    const TpagCollectionItem& dinheiro = nfe.pag.Items(0);
    EXPECT_EQ(dinheiro.tPag, TpcnFormaPagamento::fpDinheiro);
    EXPECT_EQ(dinheiro.vPag, M(500000));
    // A payment without a card group carries this marker in place of a brand. The check after it
    // pins the number 255 itself, so renumbering the marker breaks the test even where the name
    // still compiles. Code that switches over brands has to expect it.
    EXPECT_EQ(dinheiro.tBand, BandeiraCartaoNaoInformada);
    EXPECT_EQ(static_cast<int>(dinheiro.tBand), 255);
    EXPECT_EQ(dinheiro.tpIntegra, TtpIntegra::tiNaoInformado);
    EXPECT_EQ(dinheiro.indPag, TpcnIndicadorPagamento::ipNenhum);
    const TpagCollectionItem& cartao = nfe.pag.Items(1);
    EXPECT_EQ(cartao.indPag, TpcnIndicadorPagamento::ipPrazo);
    EXPECT_EQ(cartao.tPag, TpcnFormaPagamento::fpCartaoCredito);
    EXPECT_EQ(cartao.tBand, TpcnBandeiraCartao::bcMasterCard);
    EXPECT_EQ(cartao.tpIntegra, TtpIntegra::tiPagNaoIntegrado);
    EXPECT_EQ(cartao.cAut, QStringLiteral("A1"));

    // The second decoding of a text: "&amp;lt;" ends as "<".
    EXPECT_EQ(nfe.InfAdic.infCpl, QStringLiteral("Obs <1>"));
    ASSERT_EQ(nfe.InfAdic.obsCont.Count(), 2);
    EXPECT_EQ(nfe.InfAdic.obsCont.Items(0).xCampo, QStringLiteral("Campo1"));
    EXPECT_EQ(nfe.InfAdic.obsCont.Items(0).xTexto, QStringLiteral("T1"));
    // An obsCont without its xCampo attribute is kept with an empty name; its text T2 is not
    // dropped.
    EXPECT_EQ(nfe.InfAdic.obsCont.Items(1).xCampo, QString());
    EXPECT_EQ(nfe.infRespTec.idCSRT, 1);
    EXPECT_EQ(nfe.infRespTec.xContato, QStringLiteral("Fulano"));

    // A CDATA address keeps its ampersands as written.
    EXPECT_EQ(nfe.infNFeSupl.qrCode, QStringLiteral("https://x.sp.gov.br/qr?p=1&b=2"));
    EXPECT_EQ(nfe.infNFeSupl.urlChave, QStringLiteral("https://x.sp.gov.br"));
    // The signature declares another namespace by default, without a prefix, so its elements still
    // match by their plain names. URI is an attribute of Reference, while the other three values
    // are texts of elements at different depths.
    EXPECT_EQ(nfe.signature.URI, QStringLiteral("#NFe35190511222333000181550010000001231000000010"));
    EXPECT_EQ(nfe.signature.DigestValue, QStringLiteral("abc="));
    EXPECT_EQ(nfe.signature.SignatureValue, QStringLiteral("sig"));
    EXPECT_EQ(nfe.signature.X509Certificate, QStringLiteral("cert"));

    EXPECT_EQ(nfe.procNFe.cStat, 100);
    EXPECT_EQ(nfe.procNFe.nProt, QStringLiteral("135190000000001"));
    EXPECT_EQ(nfe.procNFe.tpAmb, TpcnTipoAmbiente::taHomologacao);
    // The receipt time follows the rule of the issue date: the clock time as written, with the
    // offset of -03:00 left aside.
    EXPECT_DOUBLE_EQ(nfe.procNFe.dhRecbto, k10Maio2019 + Hora(10, 21, 0));
    EXPECT_EQ(nfe.procNFe.xMotivo, QStringLiteral("Autorizado o uso da NF-e"));
}

TEST(LeitorNFe400, ReadingATextTwiceGivesTheSameLists) {
    TNFe nfe;
    Ler(nfe, Nota400());
    // The second call uses a new reader on the same nfe, so whatever clears the lists has to work
    // on the note and not rely on a fresh one. If reading merely appended, the three items would
    // become six and the five references ten; the nested counts check the same for lists inside
    // items and volumes.
    Ler(nfe, Nota400());
    EXPECT_EQ(nfe.Det.Count(), 3);
    EXPECT_EQ(nfe.Det.Items(0).Prod.DI.Count(), 2);
    EXPECT_EQ(nfe.Det.Items(0).Prod.DI.Items(0).adi.Count(), 2);
    EXPECT_EQ(nfe.Ide.NFref.Count(), 5);
    EXPECT_EQ(nfe.autXML.Count(), 2);
    EXPECT_EQ(nfe.Transp.Vol.Count(), 3);
    EXPECT_EQ(nfe.Transp.Vol.Items(0).Lacres.Count(), 2);
    EXPECT_EQ(nfe.Cobr.Dup.Count(), 3);
    EXPECT_EQ(nfe.pag.Count(), 2);
    EXPECT_EQ(nfe.InfAdic.obsCont.Count(), 2);
}

// ------------------------------------------------------------ 2.00 and 3.10

const char* const kCorpo200 = R"(
<ide><cUF>43</cUF><cNF>12345678</cNF><natOp>COMPRA</natOp><indPag>1</indPag><mod>55</mod><serie>1</serie><nNF>9</nNF>
<dEmi>2010-01-05</dEmi><dSaiEnt>2010-01-06</dSaiEnt><hSaiEnt>10:00:00</hSaiEnt><tpNF>0</tpNF><idDest>2</idDest>
<cMunFG>4314902</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi></ide>
<emit><CPF>12345678909</CPF><xNome>Produtor</xNome><enderEmit><cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit></emit>
<dest><CNPJ>44555666000199</CNPJ><xNome>Compradora</xNome><indIEDest>9</indIEDest><IM>999</IM></dest>
<det nItem="1"><prod><cProd>X</cProd></prod><imposto><ICMS><ICMSST><orig>0</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet>
<vICMSSTRet>1.80</vICMSSTRet><vBCSTDest>0</vBCSTDest><vICMSSTDest>0</vICMSSTDest></ICMSST></ICMS><IPI><cEnq>999</cEnq></IPI></imposto></det>
<det nItem="2"><prod><cProd>Y</cProd></prod><imposto><ICMS><ICMS60><orig>0</orig><CST>60</CST></ICMS60></ICMS></imposto></det>
<total><ICMSTot><vNF>10.00</vNF></ICMSTot></total>
<pag><tPag>01</tPag><vPag>10.00</vPag></pag>)";

// Reads a 2.00 note that also contains elements which this version's reading passes over. Each is
// written with a value other than the one expected, so reading it by mistake shows: idDest is 2 in
// the text but stays doInterna, and indIEDest is 9 but stays inContribuinte.
TEST(LeitorNFe200, DatesAndTimesApartAndTheLaterLayoutsElementsPassedOver) {
    TNFe nfe;
    Ler(nfe, Nota("Id=\"NFe43100112345678000190550010000000091123456783\" versao=\"2.00\"", kCorpo200));
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 2.0);
    // 5 January 2010: day 40183 (1 January 2010 is 40179).
    EXPECT_DOUBLE_EQ(nfe.Ide.dEmi, 40183);
    EXPECT_DOUBLE_EQ(nfe.Ide.dSaiEnt, 40184);
    // In this layout the exit time has its own element. It is held alone as a fraction of a day,
    // and the exit date beside it stays a whole number; the moment of exit is the sum of the two.
    EXPECT_DOUBLE_EQ(nfe.Ide.hSaiEnt, Hora(10, 0, 0));
    EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipPrazo);
    EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterna);  // not read before 3.00
    EXPECT_EQ(nfe.Ide.cNF, 12345678);
    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inContribuinte);  // not read before 3.00
    // The note does write an IM of 999 in dest; the empty text shows that it was passed over.
    EXPECT_EQ(nfe.Dest.IM, QString());
    ASSERT_EQ(nfe.Det.Count(), 2);
    EXPECT_EQ(nfe.Det.Items(0).Imposto.ICMS.CST, TpcnCSTIcms::cstRep60);
    EXPECT_EQ(nfe.Det.Items(0).Imposto.ICMS.vICMSSTRet, M(18000));
    // Neither IPITrib nor IPINT on an entry note.
    EXPECT_EQ(nfe.Det.Items(0).Imposto.IPI.CST, TpcnCstIpi::ipi53);
    EXPECT_EQ(nfe.Det.Items(1).Imposto.ICMS.CST, TpcnCSTIcms::cst60);
    // Payments are read from 3.10 on.
    EXPECT_EQ(nfe.pag.Count(), 0);
    // No signature, no protocol.
    EXPECT_EQ(nfe.signature.DigestValue, QString());
    EXPECT_EQ(nfe.procNFe.nProt, QString());
}

const char* const kCorpo310 = R"(
<ide><cUF>35</cUF><cNF>1</cNF><mod>65</mod><serie>1</serie><nNF>10</nNF><dhEmi>2016-03-01T08:00:00-03:00</dhEmi><tpNF>1</tpNF>
<idDest>1</idDest><indFinal>1</indFinal><indPres>1</indPres><indIntermed>1</indIntermed></ide>
<emit><CNPJ>11222333000181</CNPJ></emit>
<det nItem='1'><prod><cProd>G</cProd><cBenef>SP1</cBenef><comb><cProdANP>210203001</cProdANP><pMixGN>50.0000</pMixGN>
<CODIF>123</CODIF><qTemp>100.0000</qTemp><UFCons>SP</UFCons><CIDE><qBCProd>100.0000</qBCProd><vAliqProd>0.1000</vAliqProd>
<vCIDE>10.00</vCIDE></CIDE><ICMSCons><vBCICMSSTCons>5.00</vBCICMSSTCons><vICMSSTCons>1.00</vICMSSTCons><UFCons>RJ</UFCons></ICMSCons>
</comb></prod></det>
<total><ICMSTot><vNF>15.00</vNF></ICMSTot></total>
<transp><modFrete>9</modFrete><retTransp><vServ>1.00</vServ><cMunFG>3550308</cMunFG></retTransp></transp>
<pag><tPag>01</tPag><vPag>10.00</vPag></pag><pag><tPag>04</tPag><vPag>5.00</vPag><card><CNPJ>1</CNPJ><tBand>01</tBand><cAut>X</cAut></card></pag>)";

// Reads a 3.10 consumer note whose attributes stand in single quotes. It covers the fuel group, in
// which a name occurs at two depths, the payments of this layout, and the start values left by a
// missing dest. No warning may arise from any of it.
TEST(LeitorNFe310, FuelPaymentsAndAConsumerNotNamed) {
    TNFe nfe;
    std::vector<TAvisoLeitura> avisos;
    // Attributes in single quotes.
    Ler(nfe, Nota("versao='3.10' Id='NFe35160311222333000181650010000000101000000015'", kCorpo310), &avisos);
    // 3.1 has no exact binary form, so the version is compared with the tolerance of
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 3.1);
    EXPECT_EQ(nfe.Ide.modelo, 65);
    EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterna);
    EXPECT_EQ(nfe.Ide.indFinal, TpcnConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(nfe.Ide.indIntermed, TindIntermed::iiSemOperacao);  // read from 4.00 on
    // An NFC-e without dest.
    EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inNaoContribuinte);
    EXPECT_EQ(nfe.Dest.CNPJCPF, QString());
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);  // the document's start value, untouched
    ASSERT_EQ(nfe.Det.Count(), 1);
    const TProd& p = nfe.Det.Items(0).Prod;
    EXPECT_EQ(p.cBenef, QString());  // read from 4.00 on
    EXPECT_EQ(p.comb.cProdANP, 210203001);
    EXPECT_EQ(p.comb.pMixGN, M(500000));
    EXPECT_EQ(p.comb.CODIF, QStringLiteral("123"));
    // UFCons stands twice in this text: SP directly in comb and RJ inside ICMSCons. Each field
    // must take the one of its own level.
    EXPECT_EQ(p.comb.UFcons, QStringLiteral("SP"));
    EXPECT_EQ(p.comb.ICMSCons.UFcons, QStringLiteral("RJ"));
    EXPECT_EQ(p.comb.ICMSCons.vICMSSTCons, M(10000));
    EXPECT_EQ(p.comb.CIDE.vAliqProd, M(1000));
    EXPECT_EQ(nfe.Transp.modFrete, TpcnModalidadeFrete::mfSemFrete);
    EXPECT_EQ(nfe.Transp.retTransp.cMunFG, 3550308);
    // The payments of this layout are repeated pag groups with tPag directly inside, not detPag
    // groups within one pag as in the 4.00 note. Both forms fill the same list.
    ASSERT_EQ(nfe.pag.Count(), 2);
    EXPECT_EQ(nfe.pag.vTroco, M(0));
    EXPECT_EQ(nfe.pag.Items(1).tPag, TpcnFormaPagamento::fpCartaoDebito);
    EXPECT_EQ(nfe.pag.Items(1).tBand, TpcnBandeiraCartao::bcVisa);
    // The card group is there but has no tpIntegra, so the brand is read while the integration
    // stays not informed.
    EXPECT_EQ(nfe.pag.Items(1).tpIntegra, TtpIntegra::tiNaoInformado);
    // The streamed text is evaluated only when the expectation fails, that is, when the list has a
    // first element; on success front() is not called on an empty list.
    EXPECT_TRUE(avisos.empty()) << avisos.front().elemento.toStdString();
}

// When ICMSCons is missing, the search for its UFCons ends at the fuel's own, and SP lands in both
// fields. So a filled ICMSCons.UFcons does not prove that the note had that group.
TEST(LeitorNFe310, WithoutICMSConsBothUFConsAreTheFuelsOwn) {
    TNFe nfe;
    Ler(nfe, Nota("versao=\"3.10\" Id=\"NFe1\"",
                  "<det nItem=\"1\"><prod><comb><UFCons>SP</UFCons></comb></prod></det>"));
    ASSERT_EQ(nfe.Det.Count(), 1);
    EXPECT_EQ(nfe.Det.Items(0).Prod.comb.UFcons, QStringLiteral("SP"));
    EXPECT_EQ(nfe.Det.Items(0).Prod.comb.ICMSCons.UFcons, QStringLiteral("SP"));
}

// ------------------------------------------------------------ failures

TEST(LeitorNFeFalhas, IdAndVersaoThatDoNotServeEndTheReading) {
    // An attribute that is absent, empty or not a number counts as not found, with one message for
    // the three cases. An Id holding just the prefix NFe, with no digits after it, counts as
    // missing too.
    struct Caso {
        const char* atributos;
        const char* mensagem;
    } casos[] = {
        {"Id=\"NFe1\"", "Não encontrei o atributo: versao"},
        {"Id=\"NFe1\" versao=\"\"", "Não encontrei o atributo: versao"},
        {"Id=\"NFe1\" versao=\"abc\"", "Não encontrei o atributo: versao"},
        {"Id=\"NFe\" versao=\"4.00\"", "Não encontrei o atributo: Id"},
        {"versao=\"4.00\"", "Não encontrei o atributo: Id"},
    };
    for (const Caso& c : casos) {
        TNFe nfe;
        TNFeR r(nfe);
        r.Leitor.Arquivo = Nota(c.atributos, "<ide><nNF>5</nNF></ide>");
        try {
            r.LerXml();
            // Reached when LerXml returns instead of throwing. ADD_FAILURE does not end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.atributos << ": no error";
        } catch (const std::runtime_error& e) {
            // Both sides are decoded from UTF-8 before they are compared, since the message
            // contains an accented letter; this file has to be saved in that encoding.
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem)) << c.atributos;
        }
        // The body always offers nNF 5. That it stays 0 proves that the attributes are checked
        // before any group is read, so a refused note leaves no half-filled ide.
        EXPECT_EQ(nfe.Ide.nNF, 0) << c.atributos;  // nothing else read
    }
}

// The counterpart of the refused attributes: a bad value inside the note costs just its own field.
// Each failure leaves 0 and a warning naming the element and its text, and a good value close to
// it is still read, such as nNF 7 after the bad dhEmi.
TEST(LeitorNFeFalhas, ValuesThatDoNotConvertKeepTheirEmptyValueAndTheReadingGoesOn) {
    TNFe nfe;
    std::vector<TAvisoLeitura> avisos;
    Ler(nfe,
        Nota("Id=\"NFe1\" versao=\"4.00\"",
             "<ide><dhEmi>ontem</dhEmi><nNF>7</nNF></ide>"
             "<det nItem=\"x\"><prod><cProd>A</cProd></prod></det>"
             "<det><nItem>3</nItem><prod><cProd>B</cProd><DI><dDI>2019-02-30</dDI></DI></prod></det>"
             "<cobr><dup><dVenc>10/06/2019</dVenc></dup></cobr>"
             "<cana><forDia dia=\"x\"><qtde>1.5</qtde></forDia><forDia dia=\"2\"><qtde>2</qtde></forDia></cana>"),
        &avisos);
    EXPECT_DOUBLE_EQ(nfe.Ide.dEmi, 0);
    EXPECT_EQ(nfe.Ide.nNF, 7);
    EXPECT_TRUE(TemAviso(avisos, "dhEmi", "ontem"));
    ASSERT_EQ(nfe.Det.Count(), 2);
    EXPECT_EQ(nfe.Det.Items(0).Prod.nItem, 0);
    EXPECT_TRUE(TemAviso(avisos, "nItem", "x"));
    // The number written as an element, as some export tools do.
    EXPECT_EQ(nfe.Det.Items(1).Prod.nItem, 3);
    EXPECT_EQ(nfe.Det.Items(1).Prod.cProd, QStringLiteral("B"));
    ASSERT_EQ(nfe.Det.Items(1).Prod.DI.Count(), 1);
    // 30 February has the right form but is no date, so it is refused; it is not carried over to 2
    // March.
    EXPECT_DOUBLE_EQ(nfe.Det.Items(1).Prod.DI.Items(0).dDi, 0);
    EXPECT_TRUE(TemAviso(avisos, "dDI", "2019-02-30"));
    ASSERT_EQ(nfe.Cobr.Dup.Count(), 1);
    // A due date written day first does not fit the form dVenc is read in and gives 0 with a
    // warning, although the kind tcDatVcto in the table of conversions accepts that order.
    EXPECT_DOUBLE_EQ(nfe.Cobr.Dup.Items(0).dVenc, 0);
    EXPECT_TRUE(TemAviso(avisos, "dVenc", "10/06/2019"));
    ASSERT_EQ(nfe.cana.fordia.Count(), 2);
    EXPECT_EQ(nfe.cana.fordia.Items(0).dia, 0);
    // The day of this entry failed to convert, yet the entry stays in the list and its quantity
    // 1.5 is read.
    EXPECT_EQ(nfe.cana.fordia.Items(0).qtde, M(15000));
    EXPECT_TRUE(TemAviso(avisos, "dia", "x"));
    EXPECT_EQ(nfe.cana.fordia.Items(1).dia, 2);
}

// SetXMLString takes a text straight to a filled note, protocol included. Its failures come as
// std::runtime_error in both cases tried: a text that breaks off with tags open, and a well-formed
// one that holds no note.
TEST(LeitorNFeFalhas, TheModelsSetXMLStringReadsTheFirstNote) {
    TNFe nfe;
    nfe.SetXMLString(Nota400());
    EXPECT_EQ(nfe.Det.Count(), 3);
    EXPECT_EQ(nfe.procNFe.cStat, 100);
    TNFe outra;
    EXPECT_THROW(outra.SetXMLString(QStringLiteral("<nfeProc><NFe>")), std::runtime_error);
    EXPECT_THROW(outra.SetXMLString(QStringLiteral("<evento/>")), std::runtime_error);
}

// ------------------------------------------------------------ conversions

struct CasoConversao {
    // One row of the table of conversions. The three results inteiro, real and moeda are compared
    // for every kind, so a row writes 0 for those its kind leaves alone.
    TpcnTipoCampo tipo;
    const char* texto;
    int inteiro;
    double real;     // days for the date kinds, the value for decimals
    // In ten-thousandths, as M takes them: 12345600 is 1234.56.
    std::int64_t moeda;
    // True where the text must leave a warning. An empty text is not such a case: it gives 0
    // silently.
    bool avisa;
};

TEST(LeitorConversoes, EachKindFromItsText) {
    using K = TpcnTipoCampo;
    const double t102030 = Hora(10, 20, 30);
    // In whole numbers the separator is dropped and nothing is rounded, so "1.5" gives 15;
    // 2147483647 is the largest value that fits, and a longer number gives 0 with a warning. In
    // decimals the last separator is the decimal one and the other groups thousands, so "1.234,56"
    // and "1,234.56" agree. An impossible hour or date, such as 25:00:00, gives 0 with a warning.
    const CasoConversao casos[] = {
        {K::tcInt, "04", 4, 0, 0, false},
        {K::tcInt, "1.5", 15, 0, 0, false},
        {K::tcInt, "", 0, 0, 0, false},
        {K::tcInt, "12345678901", 0, 0, 0, true},
        {K::tcInt, "2147483647", 2147483647, 0, 0, false},
        {K::tcInt, "abc", 0, 0, 0, true},
        {K::tcDatHor, "2019-05-10T10:20:30-03:00", 0, k10Maio2019 + t102030, 0, false},
        {K::tcDatHor, "2019-05-10T10:20", 0, k10Maio2019 + Hora(10, 20, 0), 0, false},
        {K::tcDatHor, "10/05/2019 10:20:30", 0, k10Maio2019 + t102030, 0, false},
        {K::tcDatHor, "10/05/201910:20:30", 0, k10Maio2019 + t102030, 0, false},
        {K::tcDatHor, "2019-05-10T25:00:00", 0, 0, 0, true},
        {K::tcDatHor, "2019-05-10", 0, 0, 0, true},  // hour and minute are required
        {K::tcDat, "2019-05-10", 0, k10Maio2019, 0, false},
        {K::tcDat, "2019-02-30", 0, 0, 0, true},
        {K::tcDat, "", 0, 0, 0, false},
        {K::tcHor, "10:20:30", 0, t102030, 0, false},
        {K::tcDatCFe, "20190510", 0, k10Maio2019, 0, false},
        {K::tcHorCFe, "102030", 0, t102030, 0, false},
        {K::tcDatVcto, "10/05/2019", 0, k10Maio2019, 0, false},
        {K::tcDatHorCFe, "20190510102030", 0, k10Maio2019 + t102030, 0, false},
        {K::tcDe2, "1.234,56", 0, 1234.56, 12345600, false},
        {K::tcDe2, "1,234.56", 0, 1234.56, 12345600, false},
        {K::tcDe2, "12,5", 0, 12.5, 125000, false},
        {K::tcDe2, "-0.5", 0, -0.5, -5000, false},
        {K::tcDe4, "0.00005", 0, 0.00005, 0, false},   // half to even: down
        {K::tcDe4, "0.00015", 0, 0.00015, 2, false},   // half to even: up
        {K::tcDe4, "1.000051", 0, 1.000051, 10001, false},
        {K::tcDe2, "abc", 0, 0, 0, true},
        {K::tcDe2, "", 0, 0, 0, false},
        {K::tcDe10, "1.2345678901", 0, 1.2345678901, 12346, false},
        // Beyond the currency's range: the double, the currency 0 and a warning.
        {K::tcDe2, "92222222222222220000", 0, 92222222222222220000.0, 0, true},
    };
    for (const CasoConversao& c : casos) {
        // A new reader for each row, because warnings pile up in the reader and one left by an
        // earlier row would spoil the check of avisa.
        TLeitor l;
        const TValorLeitura v = l.Converte(c.tipo, "campo", QString::fromUtf8(c.texto));
        const std::string rotulo = std::to_string(int(c.tipo)) + " " + c.texto;
        EXPECT_EQ(v.inteiro, c.inteiro) << rotulo;
        // The tolerance is in days for the date kinds: 1e-9 of a day is less than a tenth of a
        // millisecond.
        EXPECT_NEAR(v.real, c.real, 1e-9) << rotulo;
        // The currency is rounded to four places while the double keeps the whole value. 0.00005
        // is half a ten-thousandth and goes to the even 0; 0.00015 is one and a half and goes to
        // the even 2; 1.000051 lies above the half and goes up to 10001.
        EXPECT_EQ(v.moeda, M(c.moeda)) << rotulo;
        EXPECT_EQ(!l.Avisos.empty(), c.avisa) << rotulo;
        // The guard keeps Avisos[0] from being read on an empty list. The warning must repeat the
        // name given to Converte and the text as it came, before any conversion.
        if (!l.Avisos.empty()) {
            EXPECT_EQ(l.Avisos[0].elemento, QStringLiteral("campo")) << rotulo;
            EXPECT_EQ(l.Avisos[0].texto, QString::fromUtf8(c.texto)) << rotulo;
        }
    }
}

// Fixes how a field is found in its group and what happens to its text. The sample sets traps for
// the search: a nested IE ahead of the direct one, a name with a prefix, an empty element and an
// attribute on an amount.
TEST(LeitorConversoes, ElementsByNameAndTheirTexts) {
    pugi::xml_document doc;
    ASSERT_TRUE(xml::CarregaTextoXml(doc, QStringLiteral(
        "<emit><xNome>A &amp; B</xNome><xFant>&amp;lt;x&amp;gt;</xFant><xCpl/><vProd moeda=\"R\">10.00</vProd>"
        "<sub><IE>fundo</IE></sub><IE>raso</IE><CPF>123</CPF><ds:UF>SP</ds:UF></emit>")).ok);
    // A pugixml node is a handle into its document, so doc has to stay alive as long as emitente
    // is used.
    const pugi::xml_node emitente = doc.child("emit");
    TLeitor l;
    using K = TpcnTipoCampo;
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "xNome").texto, QStringLiteral("A & B"));
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "xnome").texto, QStringLiteral("A & B"));  // names without regard to case
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "xFant").texto, QStringLiteral("<x>"));    // decoded a second time
    // The parser turns the written text into &lt;x&gt;, and this kind stops there; tcStr above
    // decodes that once more into <x>.
    EXPECT_EQ(l.rCampo(K::tcEsp, emitente, "xFant").texto, QStringLiteral("&lt;x&gt;"));
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "xCpl").texto, QString());
    EXPECT_EQ(l.rCampo(K::tcDe2, emitente, "vProd").moeda, M(100000));
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "IE").texto, QStringLiteral("raso"));  // the group's own first
    EXPECT_EQ(l.rCampo(K::tcStr, emitente, "UF").texto, QString());                // a prefixed name is another
    // The group has no CNPJ, so the CPF is returned. An absent CNPJ is no cause for a warning, as
    // the next check shows.
    EXPECT_EQ(l.rCampoCNPJCPF(emitente), QStringLiteral("123"));
    EXPECT_TRUE(l.Avisos.empty());
    // The same spelling that rCampo accepted above finds nothing here: a group name has to be
    // written exactly, and a miss is a null node.
    EXPECT_EQ(GrupoXml(emitente, "xnome"), pugi::xml_node());  // groups by their exact name
    try {
        // This kind differs from the numeric ones: a text it cannot take throws and is not noted
        // as a warning. The message gives the element's name in capitals, followed by the decoded
        // text.
        l.rCampo(K::tcBoolStr, emitente, "xNome");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tag <XNOME> com conteúdo inválido. A & B"));
    }
}

// A decimal's double is the nearest one to its text, whether its digits fit
// in a double's 53 bits or not, read from the node's bytes or from a text.
TEST(LeitorConversoes, ADecimalsDoubleIsTheNearestToItsText) {
    using K = TpcnTipoCampo;
    // normal repeats the value in a form that strtod reads to its end; on "1,234.57" it would stop
    // at the comma and give 1. The row 9007199254740993 is 2 to the power 53 plus 1, the first
    // whole number a double cannot hold, so there the reader has to round as strtod does.
    const struct {
        const char* texto;
        const char* normal;  // as the C library reads it
    } casos[] = {
        {"0.3", "0.3"},
        {"0.1", "0.1"},
        {"3.5000000000", "3.5"},
        {"1,234.57", "1234.57"},
        {"8.0000000003", "8.0000000003"},
        {"-0.00", "-0"},
        {".5", "0.5"},
        {"5.", "5"},
        {"9007199254740992", "9007199254740992"},
        {"9007199254740993", "9007199254740993"},
        {"123456789.123456789", "123456789.123456789"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"1.0000000000000000000000001", "1.0000000000000000000000001"},
    };
    for (const auto& c : casos) {
        // strtod uses the decimal point of the current C locale, so these expected values hold
        // under a locale that writes a point.
        const double esperado = std::strtod(c.normal, nullptr);
        pugi::xml_document doc;
        ASSERT_TRUE(xml::CarregaTextoXml(doc, QStringLiteral("<v>") + QLatin1String(c.texto) + QStringLiteral("</v>")).ok);
        TLeitor l;
        // The two ways in are tried on each text, from the node and from a string, since both have
        // to end at the same double.
        const TValorLeitura doNo = l.ConverteNo(K::tcDe10, "v", doc.child("v"));
        const TValorLeitura doTexto = l.Converte(K::tcDe10, "v", QString::fromLatin1(c.texto));
        for (const TValorLeitura& v : {doNo, doTexto}) {
            // Compared for equality without any tolerance: a result one unit off in the last bit
            // is a failure.
            EXPECT_EQ(v.real, esperado) << c.texto;
            // Zero and minus zero compare equal, so the sign of "-0.00" needs a check of its own.
            EXPECT_EQ(std::signbit(v.real), std::signbit(esperado)) << c.texto;
        }
    }
}

// Texts of elements: trimmed of blanks and control characters at both ends,
// letters outside ASCII as they are; many short texts in turn, some of them
// again, each give their own text.
TEST(LeitorConversoes, EachElementsTextIsItsOwn) {
    using K = TpcnTipoCampo;
    // Trimming touches the ends alone: the two blanks between A and B stay. Blanks inside a CDATA
    // section are trimmed like others, and an element of nothing but blanks gives an empty text.
    const struct {
        const char* xml;
        const char* texto;
    } casos[] = {
        {"<v>UN</v>", "UN"},
        {"<v>  UN \t</v>", "UN"},
        {"<v>\n\t </v>", ""},
        {"<v>S\xc3\xa9 </v>", "S\xc3\xa9"},
        {"<v> A  B </v>", "A  B"},
        {"<v>PRODUTO DE TESTE COM NOME LONGO</v>", "PRODUTO DE TESTE COM NOME LONGO"},
        {"<v><![CDATA[ x ]]></v>", "x"},
    };
    for (const auto& c : casos) {
        pugi::xml_document doc;
        ASSERT_TRUE(xml::CarregaTextoXml(doc, QString::fromUtf8(c.xml)).ok);
        bool cdata = false;
        EXPECT_EQ(TLeitor::ConteudoXml(doc.child("v"), &cdata), QString::fromUtf8(c.texto)) << c.xml;
    }
    // One reader serves the whole loop, so anything it keeps from one text to the next is put to
    // the test. Each round takes 286 texts, C0 to C1995, and the second round meets them all
    // again.
    TLeitor l;
    for (int volta = 0; volta < 2; ++volta)
        for (int n = 0; n < 2000; n += 7) {
            const QString texto = QStringLiteral("C") + QString::number(n);
            // A new document for each text, whose node may well lie at the address of the one
            // before. A result remembered by address and not by content would return the previous
            // text here.
            pugi::xml_document doc;
            ASSERT_TRUE(xml::CarregaTextoXml(doc, QStringLiteral("<v>") + texto + QStringLiteral("</v>")).ok);
            EXPECT_EQ(l.ConverteNo(K::tcStr, "v", doc.child("v")).texto, texto);
        }
}

// An element's number read from the parser's bytes is the number its text
// gives by the general rule: the short plain forms and every other form,
// with the same warnings.
TEST(LeitorConversoes, ANumberFromTheBytesIsTheNumberOfItsText) {
    using K = TpcnTipoCampo;
    // Plain short numbers stand beside roundings at the half, long digit strings, grouped
    // thousands and texts that are no number. 922337203685477.5807 is the largest amount a signed
    // 64-bit count of ten-thousandths can hold.
    const char* const textos[] = {
        "42.00", "3.5000000000", "-0.00", "+1.5", ".5", "5.", "12,5", "7", "-7", " 3.5 ",
        "0.00005", "0.00015", "0.000051", "0.00025", "0.000250000001", "1.99995", "-1.00005", "2.00015",
        "99999999999999", "999999999999999", "99999999999999.9", "1.23456789012345", "1.234567890123456",
        "123456789012345.5", "922337203685477.5807", "1.234,56", "1,234.56", "1.2.3", "1e5", "-", ".", "+",
        "--1", "1-", "0", "00012.3400",
    };
    for (const K tipo : {K::tcDe2, K::tcDe10, K::tcInt})
        for (const char* texto : textos) {
            pugi::xml_document doc;
            ASSERT_TRUE(xml::CarregaTextoXml(doc, QStringLiteral("<v>") + QLatin1String(texto) + QStringLiteral("</v>")).ok);
            // Two readers keep the warnings of the two routes apart, so that their counts can be
            // compared at the end.
            TLeitor doNo, doTexto;
            const TValorLeitura a = doNo.ConverteNo(tipo, "v", doc.child("v"));
            // The reference route: take the element's text first, then convert it. ConverteNo has
            // to agree with it, whatever shorter way it takes through the node.
            const TValorLeitura b = doTexto.Converte(tipo, "v", TLeitor::ConteudoXml(doc.child("v")));
            const std::string rotulo = std::to_string(int(tipo)) + " " + texto;
            EXPECT_EQ(a.tipo, b.tipo) << rotulo;
            EXPECT_EQ(a.inteiro, b.inteiro) << rotulo;
            EXPECT_EQ(a.real, b.real) << rotulo;
            EXPECT_EQ(std::signbit(a.real), std::signbit(b.real)) << rotulo;
            EXPECT_EQ(a.moeda, b.moeda) << rotulo;
            // The number of warnings is compared, not their wording.
            EXPECT_EQ(doNo.Avisos.size(), doTexto.Avisos.size()) << rotulo;
        }
}

// An element's text read from the parser's bytes is the text its
// conversion gives: trimmed, entities decoded again (or, in the document
// set, replaced first), CDATA as written.
TEST(LeitorConversoes, ATextFromTheBytesIsTheTextOfItsConversion) {
    using K = TpcnTipoCampo;
    // After parsing, "&amp;aacute;gua" still holds an entity name, so it shows how the second
    // decoding treats names outside XML's own five. The last rows cover an element without text of
    // its own and a text split by a comment.
    const char* const elementos[] = {
        "<v>UN</v>", "<v>  UN \t</v>", "<v>\n\t </v>", "<v>A &amp; B</v>", "<v>&amp;lt;x&amp;gt;</v>",
        "<v>&amp;aacute;gua</v>", "<v>S\xc3\xa9 </v>", "<v><![CDATA[ x ]]></v>", "<v><![CDATA[a&amp;b]]></v>",
        "<v/>", "<v><w>1</w></v>", "<v>a<!--c-->b</v>",
    };
    for (const K tipo : {K::tcStr, K::tcEsp})
        for (const bool conjunto : {false, true})
            for (const char* elemento : elementos) {
                pugi::xml_document doc;
                ASSERT_TRUE(xml::CarregaTextoXml(doc, QString::fromUtf8(elemento)).ok);
                TLeitor doNo, doTexto;
                // Both readers get the same setting before they convert; set on one alone, the
                // comparison would measure the setting and not the route.
                doNo.EntidadesDoConjunto = doTexto.EntidadesDoConjunto = conjunto;
                bool cdata = false;
                // ConteudoXml reports through cdata whether the text came from a CDATA section.
                // The flag has to go on to Converte, which otherwise could not tell "a&amp;b"
                // written in CDATA from the same characters left by an escape.
                const QString conteudo = TLeitor::ConteudoXml(doc.child("v"), &cdata);
                EXPECT_EQ(doNo.ConverteNo(tipo, "v", doc.child("v")).texto, doTexto.Converte(tipo, "v", conteudo, cdata).texto)
                    << int(tipo) << " " << conjunto << " " << elemento;
            }
}

// An item's field reads what the conversion of its element gives, whatever
// the element holds: one text, blanks, nothing, CDATA, a comment or a
// processing instruction beside its text, an element inside, a text split
// around one; in a product's field and in a tax group's, parsed with and
// without comments.
TEST(LeitorNFe400, AnItemsFieldIsTheConversionOfItsElement) {
    using K = TpcnTipoCampo;
    // Contents that a shortcut through a node's first text could get wrong: text in two pieces,
    // text after a comment or an inner element, CDATA joined to plain text. Those that are no
    // number, such as "A &amp; B", go into the amount fields as well.
    const char* const conteudos[] = {
        "7.5", " 7.5\n", "", "<![CDATA[7.5]]>", "7<![CDATA[.5]]>", "<![CDATA[7]]>.5", "<!--c-->7.5", "7.5<!--c-->",
        "7<!--c-->.5", "<?p x?>7.5", "<w>7.5</w>", "7<w/>.5", "<w>1</w>7.5", "A &amp; B", "S\xc3\xa9", "x7",
    };
    // The parsing mode changes the nodes below an element, since with comments kept a comment is a
    // child of its own. The values are worked out anew for each mode, from the same document.
    for (const xml::NosXml nos : {xml::NosXml::SoDados, xml::NosXml::ComComentarios})
        for (const char* c : conteudos) {
            // The same content goes into seven fields at once, of the product, the ICMS group,
            // imposto and the item, so that each place in which the reader fetches a field meets
            // it.
            const std::string det = std::string("<det nItem=\"1\"><prod><cProd>A</cProd><xProd>") + c + "</xProd><vProd>" + c +
                                    "</vProd><qCom>" + c + "</qCom></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>" +
                                    c + "</vBC><pICMS>" + c + "</pICMS></ICMS00></ICMS><vTotTrib>" + c +
                                    "</vTotTrib></imposto><infAdProd>" + c + "</infAdProd></det>";
            const QString texto = Nota("versao=\"4.00\" Id=\"NFe35190511222333000181550010000001231000000010\"", det.c_str());
            pugi::xml_document doc;
            ASSERT_TRUE(xml::CarregaTextoXml(doc, texto, nos).ok) << c;
            TNFe nfe;
            TNFeR r(nfe);
            // The null node stands for a note without a protocol.
            r.LerXml(GrupoXml(doc, "NFe"), pugi::xml_node());
            ASSERT_EQ(nfe.Det.Count(), 1) << c;
            const TDetCollectionItem& d = nfe.Det.Items(0);
            // Each element converted by itself.
            const auto valor = [&](K tipo, const char* nome) {
                // A reader with no past converts the one element. The kinds passed below have to
                // be those the item reading uses for these fields; GrupoXml searches by name from
                // the document, which works because each of these names occurs once in this note.
                TLeitor l;
                return l.ConverteNo(tipo, nome, GrupoXml(doc, nome));
            };
            const std::string rotulo = std::string(c) + (nos == xml::NosXml::ComComentarios ? " (comments)" : "");
            EXPECT_EQ(d.Prod.xProd, valor(K::tcStr, "xProd").texto) << rotulo;
            EXPECT_EQ(d.Prod.vProd, valor(K::tcDe2, "vProd").moeda) << rotulo;
            EXPECT_EQ(d.Prod.qCom, valor(K::tcDe4, "qCom").moeda) << rotulo;
            EXPECT_EQ(d.Imposto.ICMS.vBC, valor(K::tcDe2, "vBC").moeda) << rotulo;
            EXPECT_EQ(d.Imposto.ICMS.pICMS, valor(K::tcDe2, "pICMS").moeda) << rotulo;
            EXPECT_EQ(d.Imposto.vTotTrib, valor(K::tcDe2, "vTotTrib").moeda) << rotulo;
            EXPECT_EQ(d.infAdProd, valor(K::tcStr, "infAdProd").texto) << rotulo;
        }
}

// Items in turn with codes and numbers of their own: each item reads its
// own, whatever the item before it read.
TEST(LeitorNFe400, EachItemReadsItsOwnCodesAndNumber) {
    // The rows are read in this order, and neighbours are chosen to expose a value carried over:
    // items 2 and 3 repeat the codes 1 and 20, and "xx" follows an item with CST 00 yet must give
    // cstVazio. The numbers include leading zeros, a blank, a plus sign and the ten digits of
    // 1234567890, which still fit an int.
    const struct {
        const char* nItem;
        const char* orig;
        const char* cst;
        int numero;
        TpcnOrigemMercadoria origem;
        TpcnCSTIcms situacao;
    } itens[] = {
        {"1", "0", "00", 1, TpcnOrigemMercadoria::oeNacional, TpcnCSTIcms::cst00},
        {"0012", "1", "20", 12, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta, TpcnCSTIcms::cst20},
        {"123456789", "1", "20", 123456789, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta, TpcnCSTIcms::cst20},
        {" 3", "0", "00", 3, TpcnOrigemMercadoria::oeNacional, TpcnCSTIcms::cst00},
        {"+5", "0", "xx", 5, TpcnOrigemMercadoria::oeNacional, TpcnCSTIcms::cstVazio},
        {"1234567890", "0", "20", 1234567890, TpcnOrigemMercadoria::oeNacional, TpcnCSTIcms::cst20},
        {"x", "1", "00", 0, TpcnOrigemMercadoria::oeEstrangeiraImportacaoDireta, TpcnCSTIcms::cst00},
        {"99999999999", "0", "00", 0, TpcnOrigemMercadoria::oeNacional, TpcnCSTIcms::cst00},
    };
    // The items go into one note and through one reader; read one note at a time, they could not
    // show what one item leaves behind for the next.
    std::string corpo;
    for (const auto& i : itens)
        corpo += std::string("<det nItem=\"") + i.nItem + "\"><prod><cProd>A</cProd></prod><imposto><ICMS><ICMS00><orig>" +
                 i.orig + "</orig><CST>" + i.cst + "</CST></ICMS00></ICMS></imposto></det>";
    TNFe nfe;
    std::vector<TAvisoLeitura> avisos;
    Ler(nfe, Nota("versao=\"4.00\" Id=\"NFe35190511222333000181550010000001231000000010\"", corpo.c_str()), &avisos);
    ASSERT_EQ(nfe.Det.Count(), int(std::size(itens)));
    for (int k = 0; k < nfe.Det.Count(); ++k) {
        const TDetCollectionItem& d = nfe.Det.Items(k);
        EXPECT_EQ(d.Prod.nItem, itens[k].numero) << k;
        EXPECT_EQ(d.Imposto.ICMS.orig, itens[k].origem) << k;
        EXPECT_EQ(d.Imposto.ICMS.CST, itens[k].situacao) << k;
    }
    // The two numbers that fail give 0 and a warning each, while the origin and CST of the same
    // items are still read, as the loop has checked.
    EXPECT_TRUE(TemAviso(avisos, "nItem", "x"));
    EXPECT_TRUE(TemAviso(avisos, "nItem", "99999999999"));
}

// The reader finds a group's fields whatever the case of their names, the
// usual case and any other.
TEST(LeitorNFe400, FieldsWrittenInAnotherCaseAreRead) {
    TNFe nfe;
    // The replaced texts include their values, so just the first item's tags change: 1.52 is its
    // price, and the vProd of the totals, 50021.52, does not match. The second item keeps the
    // usual case, and the note then mixes both spellings.
    const QString texto = Nota400()
                              .replace(QStringLiteral("<xProd>Produto 1</xProd>"), QStringLiteral("<XPROD>Produto 1</XPROD>"))
                              .replace(QStringLiteral("<vProd>1.52</vProd>"), QStringLiteral("<VPROD>1.52</VPROD>"));
    Ler(nfe, texto);
    ASSERT_GE(nfe.Det.Count(), 2);
    EXPECT_EQ(nfe.Det.Items(0).Prod.xProd, QStringLiteral("Produto 1"));
    EXPECT_EQ(nfe.Det.Items(0).Prod.vProd, M(15200));
    // The item after the one in capitals is read as before, so finding a name in another case does
    // not disturb the search in later items.
    EXPECT_EQ(nfe.Det.Items(1).Prod.xProd, QStringLiteral("Carro"));
}

}  // namespace
