// The group readers on 1,000 notes of 10 items already parsed by pugixml,
// into the memory sink (rows/s), beside a bare walk of the same trees that
// visits every node and touches its name and text. Goal: the readers within
// 3 times the bare walk.
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNotas = 1000;
constexpr int kItens = 10;

// One authorised-looking note of 4.00 with every usual group: ide, emit,
// dest, 10 items (prod, ICMS00, IPI, PIS, COFINS), total, transp with a
// volume, cobr with one duplicate, infAdic.
std::string Nota(int n) {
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
    for (int i = 1; i <= kItens; ++i)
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

struct Notas {
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    Notas() {
        for (int n = 1; n <= kNotas; ++n) {
            auto d = std::make_unique<pugi::xml_document>();
            d->load_string(Nota(n).c_str());
            docs.push_back(std::move(d));
        }
    }
};

const Notas& Arvores() {
    static const Notas n;
    return n;
}

void Leitores(benchmark::State& state) {
    const Notas& notas = Arvores();
    SinkMemoriaXml sink;
    TNfeTxt2 nfe;
    ContextoImportacaoXml ctx(sink, nfe);
    ctx.IniciaVarsImportacaoXml(1);
    size_t linhas = 0;
    for (auto _ : state) {
        sink.Linhas.clear();
        for (const auto& d : notas.docs) {
            const pugi::xml_node infNFe = d->first_child();
            ctx.AtribuiArquivoAtualXml(QStringLiteral("/xml"), QStringLiteral("nota.xml"));
            nfe.Limpa();
            ctx.IdInfNfeAtualXml = QString::fromUtf8(infNFe.attribute("Id").value()).toUpper();
            ctx.PegaInfNfe(infNFe);
        }
        linhas += sink.Linhas.size();
    }
    state.counters["rows/s"] = benchmark::Counter(double(linhas), benchmark::Counter::kIsRate);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Every node of every tree: its name, and the text of its text nodes.
struct Passeio : pugi::xml_tree_walker {
    size_t soma = 0;
    bool for_each(pugi::xml_node& n) override {
        soma += std::char_traits<char>::length(n.name()) + std::char_traits<char>::length(n.value());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            soma += std::char_traits<char>::length(a.value());
        return true;
    }
};

void PasseioNu(benchmark::State& state) {
    const Notas& notas = Arvores();
    Passeio p;
    for (auto _ : state)
        for (const auto& d : notas.docs) const_cast<pugi::xml_document&>(*d).traverse(p);
    benchmark::DoNotOptimize(p.soma);
    state.counters["notes/s"] = benchmark::Counter(double(kNotas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Leitores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PasseioNu)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
