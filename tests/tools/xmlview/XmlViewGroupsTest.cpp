// The group readers on files written here: the dumps the display window
// lists, against texts written by hand from the XML, and the cases of each
// group in tables.

#include "TestSupport.h"
#include "tools/xmlview/Tdmdbxml.h"
#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace quindaral;

class Cabecalho : public ::testing::Test {
protected:
    void Le(const QByteArray& bytes) {
        const QString arquivo = pasta.file("nota.xml");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        LeArquivo(arquivo);
    }
    void LeArquivo(const QString& arquivo) {
        leitor.AbreXml(arquivo);
        ASSERT_TRUE(leitor.CarregaNfeMem());
    }
    // An nfeProc around the infNFe body and the protNFe given.
    static QByteArray Proc(const QByteArray& infNFe, const QByteArray& prot = "<protNFe versao=\"4.00\"/>") {
        return "<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\">" + infNFe + "</infNFe></NFe>" +
               prot + "</nfeProc>";
    }
    testsupport::TempFolder pasta;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    TNfeMem nota;
    Tdmdbxml leitor{nota};
};

void ComparaComTexto(const QStringList& linhas, const QString& fixture) {
    QFile esperado(testsupport::fixturePath(fixture));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << fixture.toStdString();
    QStringList linhasEsperadas = QString::fromUtf8(esperado.readAll()).split('\n');
    if (linhasEsperadas.last().isEmpty()) linhasEsperadas.removeLast();
    for (qsizetype i = 0; i < std::max(linhas.size(), linhasEsperadas.size()); ++i)
        EXPECT_EQ(linhas.value(i, "<none>"), linhasEsperadas.value(i, "<none>")) << "line " << i + 1;
}

TEST_F(Cabecalho, TheHeaderRecordsDumpAsWrittenByHand) {
    LeArquivo(testsupport::fixturePath("xmlview/cabecalho.xml"));
    QStringList linhas;
    nota.Ide.ExibeDados(linhas);
    nota.Emit.ExibeDados(linhas);
    nota.Dest.ExibeDados(linhas);
    nota.InfProt.ExibeDados(linhas);
    nota.ExibeNaoPrevistos(linhas);
    ComparaComTexto(linhas, "xmlview/cabecalho.txt");

    EXPECT_EQ(nota.Ide.NumeroNota, "123");
    EXPECT_EQ(nota.Ide.DataEmissao, "2015-03-01");
    EXPECT_EQ(nota.VersaoProt, "4.00");
    EXPECT_EQ(nota.Emit.TextoEnderecoCompleto(), "RUA A, 10, CENTRO, SAO PAULO, SP, CEP 01001000");
    EXPECT_EQ(nota.Dest.TextoEnderecoCompleto(), "RUA B, 20, VILA, CAMPINAS, SP");
    EXPECT_EQ(nota.Dest.TextoEndereco(), "RUA B, 20");
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Cabecalho, AnOlderIdentificationKeepsItsDatesAndTheNextNoteReplacesEveryValue) {
    Le(Proc("<ide><nNF>7</nNF><dEmi>2009-12-31</dEmi><dSaiEnt>2010-01-02</dSaiEnt></ide>"
            "<emit><CNPJ>1</CNPJ><xFant>F</xFant></emit><dest><CNPJ>00000000000191</CNPJ></dest>"));
    EXPECT_EQ(nota.Ide.PegaValor("dEmi"), "31/12/2009");
    EXPECT_EQ(nota.Ide.PegaValor("dSaiEnt"), "02/01/2010");
    EXPECT_EQ(nota.Ide.DataEmissao, "");
    EXPECT_EQ(nota.Emit.PegaValor("XFANT"), "F");

    Le(Proc("<ide><dhEmi>2020-06-30T23:59:59-03:00</dhEmi></ide><emit><CNPJ>2</CNPJ></emit>"
            "<dest><CPF>12345678909</CPF></dest>"));
    EXPECT_EQ(nota.Ide.PegaValor("dEmi"), "30/06/2020");
    EXPECT_EQ(nota.Ide.PegaValor("dSaiEnt"), "");
    EXPECT_EQ(nota.Ide.PegaValor("nNF"), "");
    EXPECT_EQ(nota.Ide.NumeroNota, "7") << "clearing the note leaves the number read last";
    EXPECT_EQ(nota.Emit.PegaValor("XFANT"), "");
    EXPECT_EQ(nota.Dest.PegaValor("CPF"), "12345678909");
    EXPECT_EQ(nota.Dest.PegaValor("CNPJ"), "");
    for (const char* vazio : {"CODIGONFE", "CodImportacao", "ID"}) EXPECT_EQ(nota.Ide.PegaValor(vazio), "") << vazio;
    EXPECT_TRUE(nota.Ide.LinhasNaoPrevistas().isEmpty());
}

TEST_F(Cabecalho, AProtocolWithoutAttributesIsReadWithoutAQuestion) {
    Le(Proc("<ide/>", "<protNFe><infProt><cStat>100</cStat><nProt>1</nProt><outro>x</outro></infProt></protNFe>"));
    EXPECT_EQ(nota.VersaoProt, "");
    EXPECT_EQ(nota.InfProt.PegaValor("cStat"), "100");
    EXPECT_EQ(nota.InfProt.PegaValor("nProt"), "1");
    EXPECT_EQ(nota.InfProt.PegaValor("Id"), "");
    EXPECT_EQ(nota.InfProt.LinhasNaoPrevistas(), QStringList{"cpo: outro - vlr: x"});
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(Cabecalho, AddressTextsSkipEmptyPartsAndKeepTheStreetEvenWhenItIsMissing) {
    struct Caso {
        const char* ender;
        const char* completo;
        const char* rua;
    } casos[] = {
        {"<xLgr>RUA A</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP>",
         "RUA A, 10, CENTRO, SAO PAULO, SP, CEP 01001000", "RUA A, 10"},
        {"<nro>5</nro><xCpl>FUNDOS</xCpl><UF>RJ</UF>", ", 5, FUNDOS, RJ", ", 5, FUNDOS"},
        {"<xLgr>\tAV B </xLgr><nro> </nro><CEP> 20000000</CEP>", "AV B, CEP 20000000", "AV B"},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ender);
        Le(Proc(QByteArray("<dest><enderDest>") + c.ender + "</enderDest></dest>"));
        EXPECT_EQ(nota.Dest.TextoEnderecoCompleto(), c.completo);
        EXPECT_EQ(nota.Dest.TextoEndereco(), c.rua);
    }
}

TEST_F(Cabecalho, TotalsTransportAndBillingDumpAsWrittenByHand) {
    LeArquivo(testsupport::fixturePath("xmlview/totais.xml"));
    QStringList linhas;
    nota.TotIcms.ExibeDados(linhas);
    nota.Transp.ExibeDados(linhas);
    nota.TranspVol.ExibeDados(linhas);
    nota.Faturas.ExibeDados(linhas);
    nota.Duplicatas.ExibeDados(linhas);
    nota.ExibeNaoPrevistos(linhas);
    ComparaComTexto(linhas, "xmlview/totais.txt");
    EXPECT_EQ(leitor.DupAtual, nota.Duplicatas.Elemento(2));
    EXPECT_EQ(leitor.FatAtual, nota.Faturas.Elemento(0));
}

TEST_F(Cabecalho, TransportChildrenGoToTheirFieldsOrToTheirOwnLabels) {
    struct Caso {
        const char* transp;
        const char* campo;
        const char* valor;
        QStringList linhas;
    } casos[] = {
        {"<modFrete/>", "MODFRETE", "", {"PegaTranspNfe::MODFRETE / not IsTextElement : modFrete"}},
        {"<vagao>V1</vagao>", "VAGAO", "V1", {}},
        {"<balsa>B1</balsa>", "BALSA", "B1", {}},
        {"<balsa><id>1</id></balsa>", "BALSA", "", {"PegaTranspNfe::balsa / not IsTextElement : balsa"}},
        {"<transporta><UF>SP</UF></transporta><reboque><UF>RJ</UF></reboque>", "UF", "SP", {}},
        {"<veicTransp><UF>MG</UF></veicTransp>", "UF", "", {}},
        {"<xyz>1</xyz><transporta><xNome>T</xNome><k><a/></k></transporta>", "XNOME", "T",
         {"PegaTranspNfe : 1", "PegaTranspTransportaNfe / not IsTextElement : k"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.transp);
        Le(Proc(QByteArray("<transp>") + c.transp + "</transp>"));
        EXPECT_EQ(nota.Transp.PegaValor(c.campo), c.valor);
        EXPECT_EQ(nota.NaoPrevistos, c.linhas);
    }
}

TEST_F(Cabecalho, BillingMakesOneRecordPerElementEvenWhenEmpty) {
    Le(Proc("<cobr><dup/><dup><vDup>10</vDup><x><y/></x></dup><fat/></cobr>"));
    ASSERT_EQ(nota.Duplicatas.Quantidade(), 2);
    ASSERT_EQ(nota.Faturas.Quantidade(), 1);
    EXPECT_EQ(nota.Duplicatas.Elemento(0)->PegaValor("vDup"), "");
    EXPECT_EQ(nota.Duplicatas.Elemento(1)->PegaValor("vDup"), "10,00");
    EXPECT_EQ(nota.Faturas.Elemento(0)->PegaValor("nFat"), "");
    EXPECT_EQ(nota.NaoPrevistos, QStringList{"PegaCobrDupNfe / not IsTextElement : x"});
}

}  // namespace
