// Export and import notes, whose counterpart abroad has no CNPJ and no CPF
// (idEstrangeiro, or nothing): written as NF-e documents, imported by the
// store's own import and carried by both transfers into the audit, each
// party registered once as a foreign party.

#include "TransfXmlTeste.h"

#include "editors/ParteExterior.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "editors/TransfereXmlNotaSai.h"
#include "imports/nfe/RegistrosArmazemXml.h"
#include "fb/Query.h"
#include "records/TInfFiltro.h"
#include "ui/DataSource.h"

#include <QPlainTextEdit>

using namespace transfxml;

namespace {

// A note the establishment issues to a party abroad: an export (tpNF 1) or
// the entry of an import (tpNF 0). idEstrangeiro nullptr leaves the tag out.
struct NotaExterior {
    int numero;
    const char* tpnf;
    const char* cfop;
    const char* idEstrangeiro;
    const char* nome;
    const char* cPais;
    const char* xPais;
    const char* cprod;
    const char* qcom;
    const char* vprod;
    // Where the note places the recipient.
    const char* uf = "EX";
    const char* xMun = "EXTERIOR";
};

QString S(const char* t) { return QString::fromUtf8(t); }

QByteArray Documento(const NotaExterior& n) {
    const QString chave = Chave(n.numero, kEstab);
    // An empty idEstrangeiro is written as the empty tag.
    const QString id = !n.idEstrangeiro  ? QString()
                       : *n.idEstrangeiro ? QStringLiteral("<idEstrangeiro>%1</idEstrangeiro>").arg(S(n.idEstrangeiro))
                                          : QStringLiteral("<idEstrangeiro/>");
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
                           "<infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><cUF>26</cUF><cNF>%2</cNF><natOp>%3</natOp>"
                           "<mod>55</mod><serie>1</serie><nNF>%4</nNF><dhEmi>2024-03-10T10:00:00-03:00</dhEmi>"
                           "<tpNF>%5</tpNF><idDest>3</idDest><cMunFG>2611606</cMunFG><tpImp>1</tpImp>"
                           "<tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
                           "<indPres>9</indPres><procEmi>0</procEmi><verProc>1</verProc></ide>")
                .arg(chave)
                .arg(n.numero, 8, 10, QLatin1Char('0'))
                .arg(S(n.tpnf) == QLatin1String("1") ? QStringLiteral("EXPORTACAO") : QStringLiteral("IMPORTACAO"))
                .arg(n.numero)
                .arg(S(n.tpnf)) +
            QStringLiteral("<emit><CNPJ>%1</CNPJ><xNome>ESTABELECIMENTO AUDITADO</xNome><enderEmit><xLgr>RUA A</xLgr>"
                           "<nro>1</nro><xBairro>CENTRO</xBairro><cMun>2611606</cMun><xMun>RECIFE</xMun><UF>PE</UF>"
                           "<CEP>50000000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais></enderEmit><IE>0123456-78</IE>"
                           "<CRT>3</CRT></emit>")
                .arg(QLatin1String(kEstab)) +
            QStringLiteral("<dest>%1<xNome>%2</xNome><enderDest><xLgr>MAIN STREET</xLgr><nro>500</nro>"
                           "<xBairro>DOWNTOWN</xBairro><cMun>9999999</cMun><xMun>%5</xMun><UF>%6</UF>"
                           "%3%4</enderDest><indIEDest>9</indIEDest></dest>")
                .arg(id, S(n.nome),
                     *n.cPais ? QStringLiteral("<cPais>%1</cPais>").arg(S(n.cPais)) : QString(),
                     *n.xPais ? QStringLiteral("<xPais>%1</xPais>").arg(S(n.xPais)) : QString(), S(n.xMun), S(n.uf)) +
            QStringLiteral("<det nItem=\"1\"><prod><cProd>%1</cProd><cEAN>SEM GTIN</cEAN><xProd>CAFE EM GRAO %1</xProd>"
                           "<NCM>09011110</NCM><CFOP>%2</CFOP><uCom>KG</uCom><qCom>%3</qCom><vUnCom>10.00</vUnCom>"
                           "<vProd>%4</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>KG</uTrib><qTrib>%3</qTrib>"
                           "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS40><orig>0</orig>"
                           "<CST>41</CST></ICMS40></ICMS></imposto></det>")
                .arg(S(n.cprod), S(n.cfop), S(n.qcom), S(n.vprod)) +
            QStringLiteral("<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
                           "<vProd>%2</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                           "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
                           "<vNF>%2</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp></infNFe></NFe>"
                           "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe>"
                           "<nProt>126240000%3</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                           "</infProt></protNFe></nfeProc>")
                .arg(chave, S(n.vprod))
                .arg(n.numero, 6, 10, QLatin1Char('0')))
        .toUtf8();
}

class Exterior : public Transferencia {
protected:
    QStringList ImportaExterior(const std::vector<NotaExterior>& notas) {
        std::vector<std::pair<QString, QByteArray>> documentos;
        for (const NotaExterior& n : notas) documentos.emplace_back(Chave(n.numero, kEstab), Documento(n));
        return ImportaDocumentos(documentos);
    }
    ResumoTransfXml Entradas() {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        const std::vector<NotaXmlListada> notas = LeNotasListadas(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        return run.Executa(notas);
    }
    ResultadoTransfXmlSai Saidas() {
        ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(QLatin1String(kEstab), QString(), QString());
        TransfereXmlNotaSai t(dm);
        const ResultadoTransfXmlSai r = t.Executa(*ds->DataSet(), QStringLiteral("1"), fb::Decimal{18, 0}, {});
        dm.FechaQueryGenerico(ds);
        return r;
    }
    QStringList Partes() {
        return Linhas(QStringLiteral("SELECT CODIGO, INSCRICAO, CNPJ, NOME, END_MUNICIPIO, END_UF, END_PAIS, ID_ESTRANGEIRO "
                                     "FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO"));
    }
};

const QString kPrimeira = QString::number(kChaveMinimaExterior + 1);
const QString kSegunda = QString::number(kChaveMinimaExterior + 2);
const QString kTerceira = QString::number(kChaveMinimaExterior + 3);

TEST_F(Exterior, ExportsReachTheOutputTablesWithOneForeignRowPerBuyer) {
    // Two exports to one buyer (found again by its idEstrangeiro, though its
    // name is spelt another way), one to a buyer of the same name with
    // another idEstrangeiro, one to a buyer the note names without one.
    ImportaExterior({{1, "1", "7101", "A123456789", "ACME COFFEE INC", "2496", "ESTADOS UNIDOS", "C1", "100.0000", "1000.00"},
                     {2, "1", "7101", "A123456789", "ACME COFFEE INCORPORATED", "2496", "ESTADOS UNIDOS", "C1", "50.0000",
                      "500.00"},
                     {3, "1", "7101", "DE998877", "ACME COFFEE INC", "0230", "ALEMANHA", "C1", "20.0000", "200.00"},
                     {4, "1", "7102", nullptr, "TOKYO TRADING", "3999", "JAPAO", "C1", "5.0000", "50.00"}});
    const ResultadoTransfXmlSai r = Saidas();
    EXPECT_EQ(r.falhas, 0) << r.erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.transferidas, 4);
    EXPECT_EQ(Partes(), (QStringList{kPrimeira + "|0||ACME COFFEE INC|EXTERIOR|EX|ESTADOS UNIDOS|A123456789",
                                     kSegunda + "|0||ACME COFFEE INC|EXTERIOR|EX|ALEMANHA|DE998877",
                                     kTerceira + "|0||TOKYO TRADING|EXTERIOR|EX|JAPAO|"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMEROINI, N.DESTINATARIO, I.CFOP, I.QUANTIDADE, I.VALORPRODUTO "
                                    "FROM AUD_SAI000_NOTAS N JOIN AUD_SAI001_ITENS I ON I.CODIGONOTA = N.CODIGO "
                                    "ORDER BY N.NUMEROINI")),
              (QStringList{"1|" + kPrimeira + "|7101|100|1000", "2|" + kPrimeira + "|7101|50|500",
                           "3|" + kSegunda + "|7101|20|200", "4|" + kTerceira + "|7102|5|50"}));
    // A later run over new exports of the buyers registered before adds no
    // row: by idEstrangeiro, and by name and country without one.
    ImportaExterior({{5, "1", "7101", "A123456789", "ACME COFFEE INC", "2496", "ESTADOS UNIDOS", "C1", "1.0000", "10.00"},
                     {6, "1", "7101", nullptr, "TOKYO TRADING", "3999", "JAPAO", "C1", "1.0000", "10.00"}});
    EXPECT_EQ(Saidas().transferidas, 2);
    EXPECT_EQ(Partes().size(), 3);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESTINATARIO FROM AUD_SAI000_NOTAS WHERE NUMEROINI >= 5 ORDER BY NUMEROINI")),
              (QStringList{kPrimeira, kTerceira}));
}

TEST_F(Exterior, ImportEntriesReachTheEntryTablesWithTheirForeignSupplier) {
    // Two import entries of one supplier abroad; an export to another party
    // of the same audit takes the next foreign key.
    ImportaExterior({{11, "0", "3102", "US-TAX-77", "GLOBAL BEANS LLC", "2496", "ESTADOS UNIDOS", "G1", "300.0000", "3000.00"},
                     {12, "0", "3102", "US-TAX-77", "GLOBAL BEANS LLC", "2496", "ESTADOS UNIDOS", "G1", "30.0000", "300.00"},
                     {13, "1", "7101", "DE998877", "HAMBURG KAFFEE GMBH", "0230", "ALEMANHA", "C1", "20.0000", "200.00"}});
    const ResumoTransfXml e = Entradas();
    EXPECT_TRUE(e.falhas.isEmpty()) << e.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.notas, 2);
    EXPECT_EQ(e.itens, 2);
    EXPECT_EQ(e.emitentes, 1);
    EXPECT_EQ(Saidas().transferidas, 1);
    EXPECT_EQ(Partes(), (QStringList{kPrimeira + "|0||GLOBAL BEANS LLC|EXTERIOR|EX|ESTADOS UNIDOS|US-TAX-77",
                                     kSegunda + "|0||HAMBURG KAFFEE GMBH|EXTERIOR|EX|ALEMANHA|DE998877"}));
    // The store keeps the recipients' idEstrangeiro as the notes give it.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DISTINCT CNPJ, CPF, IDESTRANGEIRO, UF, XPAIS FROM X014_DEST ORDER BY 3")),
              (QStringList{"||DE998877|EX|ALEMANHA", "||US-TAX-77|EX|ESTADOS UNIDOS"}));
    // The establishment's own entry keeps its CFOP; the supplier's product is
    // one product, linked under the foreign key.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.NUMERO, N.REMETENTE, N.TPNF, I.CFOP, I.CFOP_ORIGEM, I.QUANTIDADE, "
                                    "I.VALORPRODUTO FROM AUD_ENT000_NOTAS N JOIN AUD_ENT001_ITENS I "
                                    "ON I.CODIGONOTA = N.CODIGO ORDER BY N.NUMERO")),
              (QStringList{"11|" + kPrimeira + "|0|3102|3102|300|3000",
                           "12|" + kPrimeira + "|0|3102|3102|30|300"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD")), QStringList{kPrimeira + "|G1"});
    EXPECT_EQ(Conta(QStringLiteral("AUD_11_CADPROD")), 2);
}

// A buyer named without idEstrangeiro (no tag, or the tag left empty) is
// the foreign row of its name and country that has none, never a row of the
// same name and country registered by its idEstrangeiro.
TEST_F(Exterior, ABuyerWithoutIdEstrangeiroIsNeverTheRowOfOneWithIt) {
    ImportaExterior({{31, "1", "7101", "US-1", "ACME COFFEE INC", "2496", "ESTADOS UNIDOS", "C1", "1.0000", "10.00"}});
    ASSERT_EQ(Saidas().transferidas, 1);
    ImportaExterior({{32, "1", "7101", nullptr, "ACME COFFEE INC", "2496", "ESTADOS UNIDOS", "C1", "1.0000", "10.00"},
                     {33, "1", "7101", "", "ACME COFFEE INC", "2496", "ESTADOS UNIDOS", "C1", "1.0000", "10.00"}});
    const ResultadoTransfXmlSai r = Saidas();
    EXPECT_EQ(r.falhas, 0) << r.erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.transferidas, 2);
    EXPECT_EQ(Partes(), (QStringList{kPrimeira + "|0||ACME COFFEE INC|EXTERIOR|EX|ESTADOS UNIDOS|US-1",
                                     kSegunda + "|0||ACME COFFEE INC|EXTERIOR|EX|ESTADOS UNIDOS|"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMEROINI, DESTINATARIO FROM AUD_SAI000_NOTAS ORDER BY NUMEROINI")),
              (QStringList{"31|" + kPrimeira, "32|" + kSegunda, "33|" + kSegunda}));
}

// Where the note places a party without CNPJ and CPF decides whether it is
// abroad: the UF "EX" or a country other than Brazil, by its code first.
TEST_F(Exterior, APartyIsAbroadOnlyWhereTheNotePlacesIt) {
    const struct {
        const char* caso;
        const char* cnpj;
        const char* uf;
        const char* cPais;
        const char* xPais;
        bool exterior;
    } casos[] = {
        {"UF EX, no country", "", "EX", "", "", true},
        {"UF ex in small letters", "", "ex", "", "", true},
        {"a foreign country code", "", "SP", "2496", "ESTADOS UNIDOS", true},
        // Codes below Brazil's are abroad as well.
        {"a foreign code below Brazil's", "", "SP", "0230", "ALEMANHA", true},
        {"another foreign code below Brazil's", "", "SP", "0639", "ARGENTINA", true},
        {"a foreign country by name alone", "", "", "", "ALEMANHA", true},
        {"Brazil's code", "", "PE", "1058", "BRASIL", false},
        {"Brazil's code with a leading zero", "", "PE", "01058", "", false},
        {"Brazil by name alone", "", "PE", "", "Brasil", false},
        {"the code decides over the name", "", "PE", "1058", "ALEMANHA", false},
        {"no place at all", "", "", "", "", false},
        {"a CNPJ, though placed abroad", "11222333000181", "EX", "2496", "ESTADOS UNIDOS", false},
    };
    for (const auto& c : casos) {
        TInfEmitDest2 parte;
        parte.Ok = true;
        parte.Cnpj = QLatin1String(c.cnpj);
        parte.Uf = QLatin1String(c.uf);
        parte.CPais = QLatin1String(c.cPais);
        parte.XPais = QLatin1String(c.xPais);
        EXPECT_EQ(ParteDoExterior(parte), c.exterior) << c.caso;
    }
    TInfEmitDest2 naoLida;
    naoLida.Uf = QStringLiteral("EX");
    EXPECT_FALSE(ParteDoExterior(naoLida)) << "a party not read";
}

// A party in the country that the note names with neither CNPJ nor CPF and
// an empty idEstrangeiro is not registered abroad (with no distance to the
// home state): both transfers refuse its note and register nobody.
TEST_F(Exterior, ADomesticPartyWithAnEmptyIdEstrangeiroIsNotPlacedAbroad) {
    NotaExterior venda{41, "1", "5102", "", "JOSE DA SILVA", "1058", "BRASIL", "C1", "1.0000", "10.00"};
    venda.uf = "PE";
    venda.xMun = "OLINDA";
    NotaExterior entrada{42, "0", "1102", "", "MARIA SOUZA", "1058", "BRASIL", "G1", "2.0000", "20.00"};
    entrada.uf = "BA";
    entrada.xMun = "SALVADOR";
    ImportaExterior({venda, entrada});
    // The store keeps the recipients as the notes place them.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT XNOME, UF, XPAIS FROM X014_DEST ORDER BY XNOME")),
              (QStringList{"JOSE DA SILVA|PE|BRASIL", "MARIA SOUZA|BA|BRASIL"}));
    const ResultadoTransfXmlSai s = Saidas();
    EXPECT_EQ(s.transferidas, 0);
    EXPECT_EQ(s.falhas, 1);
    EXPECT_TRUE(s.erros.join(QLatin1Char('\n')).contains(QStringLiteral("a nota não traz CNPJ nem CPF do destinatário")))
        << s.erros.join(QLatin1Char('\n')).toStdString();
    const ResumoTransfXml e = Entradas();
    EXPECT_EQ(e.notas, 0);
    EXPECT_TRUE(e.Linhas().join(QLatin1Char('\n')).contains(QStringLiteral("destinatário da nota sem CNPJ e sem CPF")))
        << e.Linhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Partes(), QStringList());
    EXPECT_EQ(Conta(QStringLiteral("AUD_SAI000_NOTAS")) + Conta(QStringLiteral("AUD_ENT000_NOTAS")), 0);
}

// An import of coffee and its export in one month, transferred by both
// transfers and completed by the entry transfer's following steps: the
// import gets its entry date (a party abroad has no road), the month's
// indication grid lists its item with its foreign supplier, and the stock
// survey of the month counts the import as the product's entry and the
// export as its exit, so neither shows as an omission.
TEST_F(Exterior, TheIndicationGridAndTheStockSurveyTakeTheImportAndTheExport) {
    Dependencias();
    ImportaExterior({{21, "0", "3102", "US-TAX-77", "GLOBAL BEANS LLC", "2496", "ESTADOS UNIDOS", "CAFE", "300.0000", "3000.00"},
                     {22, "1", "7101", "DE998877", "HAMBURG KAFFEE GMBH", "0230", "ALEMANHA", "CAFE", "120.0000", "1800.00"}});
    // The entry transfer as the auditor runs it: the list, then the run with
    // its following steps.
    TPagTransfXmlNotaEnt pagina(&dm, dmxmlfb2);
    pagina.MostraPagina = pagina.MostraPrimeiraPagina = [] {};
    pagina.CarregaListaNotas = [](const QString&) {};
    dialogos.answerYes();
    pagina.Button1Click();
    dialogos.answerYes();
    pagina.Button2Click();
    EXPECT_TRUE(pagina.MemoResumo->toPlainText().contains(QStringLiteral("notas transferidas: 1")))
        << pagina.MemoResumo->toPlainText().toStdString();
    EXPECT_TRUE(relatos.empty());
    // The distances and the notes' distance codes are whole.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ESTADO FROM AA_014_DEPEND WHERE CODIGO IN (1, 2) ORDER BY CODIGO")),
              (QStringList{"1", "1"}));
    EXPECT_EQ(Saidas().transferidas, 1);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT N.DATAEMISSAO, N.DATAENT_CONFIRM, I.DATAENT_CONFIRM FROM AUD_ENT000_NOTAS N "
                                    "JOIN AUD_ENT001_ITENS I ON I.CODIGONOTA = N.CODIGO")),
              QStringList{"10/03/2024|10/03/2024|10/03/2024"});
    ui::DataSource* grade = dm.NovaGradeIndicaAntec(0, false, QStringLiteral("2024"), QStringLiteral("3"), TInfFiltro(),
                                                    QString());
    const QStringList indicados = consultateste::Linhas(grade, {"NUMERO", "END_UF", "CNPJ", "CFOP"});
    dm.FechaQueryGenerico(grade);
    EXPECT_EQ(indicados, QStringList{"21|EX||3102"});
    ui::DataSource* ds = dm.AudEstoqueTotaisItens(true, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"), 0, 1,
                                                  QString());
    const QStringList levantamento = consultateste::Linhas(ds, {"DESCRICAO", "QTE_ENTRADAS", "QTE_SAIDAS", "QTE_SALDO"});
    dm.FechaQueryGenerico(ds);
    EXPECT_EQ(levantamento, QStringList{"CAFE EM GRAO CAFE|300|120|180"});
}

}  // namespace
