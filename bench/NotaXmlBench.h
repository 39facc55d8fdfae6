/*
 * Builds NF-e XML by joining plain strings, with no XML library involved. InfNfeBench grows one
 * string in document order: the header groups, one det per item, then the totals and closing
 * groups. NfeProcBench calls it and puts the authorised envelope round the result. Both depend on
 * n and itens alone, so equal arguments give equal bytes. The unnamed namespace gives each source
 * file that includes them a copy of its own.
 */
#pragma once

// Notes generated for the NF-e benchmarks: the infNFe of note n with the
// given number of items (about 10 KB for 10 items), and the same note as an
// authorised document (nfeProc with NFe and protNFe) as a file holds it.
#include <string>

namespace {

// One note of 4.00 with every usual group: ide, emit, dest, its items (prod, ICMS00, IPI, PIS, COFINS), total, transp with a
// volume, cobr with one duplicate, infAdic.
std::string InfNfeBench(int n, int itens) {
    // The access key after NFe is 25 fixed digits, nine from the sum and ten more fixed, 44 in
    // all. Adding 100000000 keeps the middle part at nine digits without padding for n from 0 to
    // 899999999: n = 7 gives 100000007 there, while nNF holds the bare 7.
    std::string s = "<infNFe Id=\"NFe2911031122233300018155001" + std::to_string(100000000 + n) +
                    "1000012345\" versao=\"4.00\">"
                    "<ide><cUF>29</cUF><cNF>00001234</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod>"
                    "<serie>1</serie><nNF>" +
                    std::to_string(n) +
                    "</nNF><dhEmi>2023-03-05T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest>"
                    "<cMunFG>2927408</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>1</tpAmb>"
                    "<finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi>"
                    "<verProc>ERP</verProc></ide>"
                    "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA EXEMPLO LTDA</xNome><xFant>EXEMPLO</xFant>"
                    "<enderEmit><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>2927408</cMun>"
                    "<xMun>SALVADOR</xMun><UF>BA</UF><CEP>40000000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
                    "<fone>7133330000</fone></enderEmit><IE>123456789</IE><CRT>3</CRT></emit>"
                    "<dest><CNPJ>99888777000166</CNPJ><xNome>CLIENTE EXEMPLO SA</xNome><enderDest><xLgr>AVENIDA B"
                    "</xLgr><nro>200</nro><xBairro>PITUBA</xBairro><cMun>2927408</cMun><xMun>SALVADOR</xMun><UF>BA"
                    "</UF><CEP>41000000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>1"
                    "</indIEDest><IE>987654321</IE></dest>";
    // Only nItem and cProd change from item to item, and an itens of zero or less gives no det at
    // all. The amounts agree with each other: 12 x 3.50 = 42.00, of which 18% is 7.56 and 5% is
    // 2.10.
    for (int i = 1; i <= itens; ++i)
        s += "<det nItem=\"" + std::to_string(i) +
             "\"><prod><cProd>P" + std::to_string(i) +
             "</cProd><cEAN>7890000000017</cEAN><xProd>PRODUTO DE TESTE COM NOME LONGO</xProd><NCM>22021000</NCM>"
             "<CFOP>5102</CFOP><uCom>UN</uCom><qCom>12.0000</qCom><vUnCom>3.5000000000</vUnCom><vProd>42.00</vProd>"
             "<cEANTrib>7890000000017</cEANTrib><uTrib>UN</uTrib><qTrib>12.0000</qTrib><vUnTrib>3.5000000000"
             "</vUnTrib><indTot>1</indTot></prod><imposto><vTotTrib>10.00</vTotTrib><ICMS><ICMS00><orig>0</orig>"
             "<CST>00</CST><modBC>3</modBC><vBC>42.00</vBC><pICMS>18.00</pICMS><vICMS>7.56</vICMS></ICMS00></ICMS>"
             "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>42.00</vBC><pIPI>5.00</pIPI><vIPI>2.10</vIPI>"
             "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>42.00</vBC><pPIS>1.65</pPIS><vPIS>0.69</vPIS>"
             "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>42.00</vBC><pCOFINS>7.60</pCOFINS>"
             "<vCOFINS>3.19</vCOFINS></COFINSAliq></COFINS></imposto></det>";
    // The totals are literals, not sums taken in the loop. They match ten items: 10 x 42.00 =
    // 420.00 of products and 10 x 2.10 = 21.00 of IPI make the 441.00 of vNF. A change to an
    // item's amounts must be carried here by hand.
    s += "<total><ICMSTot><vBC>420.00</vBC><vICMS>75.60</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>420.00"
         "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>21.00</vIPI>"
         "<vPIS>6.90</vPIS><vCOFINS>31.90</vCOFINS><vOutro>0.00</vOutro><vNF>441.00</vNF></ICMSTot></total>"
         "<transp><modFrete>0</modFrete><transporta><CNPJ>55666777000188</CNPJ><xNome>TRANSPORTES</xNome>"
         "<xMun>SALVADOR</xMun><UF>BA</UF></transporta><vol><qVol>10</qVol><esp>CAIXA</esp><pesoL>120.000</pesoL>"
         "<pesoB>125.000</pesoB></vol></transp>"
         "<cobr><fat><nFat>1234</nFat><vOrig>441.00</vOrig><vLiq>441.00</vLiq></fat><dup><nDup>001</nDup>"
         "<dVenc>2023-04-05</dVenc><vDup>441.00</vDup></dup></cobr>"
         "<infAdic><infCpl>PEDIDO 9876 - ENTREGA NO PERIODO DA MANHA</infCpl></infAdic></infNFe>";
    return s;
}

// The whole authorised document of note n.
std::string NfeProcBench(int n, int itens) {
    // The default namespace is declared on nfeProc alone and inherited by everything inside it;
    // the infNFe of InfNfeBench, parsed by itself, is in no namespace.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>" +
           InfNfeBench(n, itens) +
           "</NFe><protNFe versao=\"4.00\"><infProt Id=\"ID129110000000001\"><tpAmb>1</tpAmb>"
           "<nProt>129110000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
           "</infProt></protNFe></nfeProc>";
}

}  // namespace
