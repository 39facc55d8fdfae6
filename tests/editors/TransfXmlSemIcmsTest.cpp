// Items whose ICMS group says exempt, not taxed or suspended (CST 40, 41,
// 50) bear no ICMS, whatever their group states: layout 2.00 writes the
// relieved amount of such an item in the group's vICMS. Two notes of that
// layout, imported by the store's own import, each with one taxed item and
// one item of each of those CSTs carrying a relief: the output transfer
// debits and the entry transfer credits the taxed item's ICMS alone, and
// the apportionment sums only that.

#include "TransfXmlTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "editors/TransfereXmlNotaSai.h"
#include "fb/Query.h"

using namespace transfxml;

namespace {

const char* const kCliente = "11222333000181";
const char* const kFornecedor = "44555666000199";

// One item of a layout-2.00 note: its CST, value and the vICMS of its group
// (for CST 00 also its base at 18 %).
struct ItemAntigo {
    const char* cst;
    const char* vprod;
    const char* vicms;
};

// The items of both notes: one taxed, then one of each CST without ICMS,
// each stating the ICMS relieved (18 % of its value) with motDesICMS 7.
const ItemAntigo kItens[] = {
    {"00", "200.00", "36.00"},
    {"40", "200.00", "36.00"},
    {"41", "50.00", "9.00"},
    {"50", "25.00", "4.50"},
};

QString Grupo(const ItemAntigo& i) {
    if (QLatin1String(i.cst) == QLatin1String("00"))
        return QStringLiteral("<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%1</vBC><pICMS>18.00</pICMS>"
                              "<vICMS>%2</vICMS></ICMS00>")
            .arg(QLatin1String(i.vprod), QLatin1String(i.vicms));
    // Layout 2.00: the group of CSTs 40, 41 and 50 states the relief in vICMS.
    return QStringLiteral("<ICMS40><orig>0</orig><CST>%1</CST><vICMS>%2</vICMS><motDesICMS>7</motDesICMS></ICMS40>")
        .arg(QLatin1String(i.cst), QLatin1String(i.vicms));
}

QString Endereco(const char* grupo, const char* mun, const char* uf) {
    return QStringLiteral("<%1><xLgr>RUA DO COMERCIO</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>2611606</cMun>"
                          "<xMun>%2</xMun><UF>%3</UF><CEP>50000000</CEP></%1>")
        .arg(QLatin1String(grupo), QLatin1String(mun), QLatin1String(uf));
}

// A note of layout 2.00 from emitente to destinatario with the items above;
// its ICMS total is the taxed item's alone.
QByteArray DocumentoAntigo(int numero, const char* emitente, const char* uf, const char* destinatario) {
    const QString chave = Chave(numero, emitente);
    QString itens;
    int n = 0;
    for (const ItemAntigo& i : kItens) {
        ++n;
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>P%1</cProd><cEAN/><xProd>PRODUTO %1</xProd>"
                                "<NCM>17019900</NCM><CFOP>%2</CFOP><uCom>UN</uCom><qCom>1.0000</qCom>"
                                "<vUnCom>%3</vUnCom><vProd>%3</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
                                "<vUnTrib>%3</vUnTrib><indTot>1</indTot></prod><imposto><ICMS>%4</ICMS></imposto></det>")
                     .arg(n)
                     .arg(QLatin1String(qstrcmp(uf, "PE") == 0 ? "5102" : "6102"),
                          QLatin1String(i.vprod), Grupo(i));
    }
    const QString doc =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<nfeProc versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>"
                       "<infNFe Id=\"NFe%1\" versao=\"2.00\"><ide><cUF>26</cUF><cNF>%2</cNF><natOp>VENDA</natOp>"
                       "<indPag>0</indPag><mod>55</mod><serie>1</serie><nNF>%3</nNF><dEmi>2024-03-12</dEmi>"
                       "<tpNF>1</tpNF></ide>")
            .arg(chave)
            .arg(numero, 8, 10, QLatin1Char('0'))
            .arg(numero) +
        QStringLiteral("<emit><CNPJ>%1</CNPJ><xNome>EMITENTE %1</xNome>%2<IE>0123456-78</IE></emit>")
            .arg(QLatin1String(emitente), Endereco("enderEmit", "RECIFE", uf)) +
        QStringLiteral("<dest><CNPJ>%1</CNPJ><xNome>DESTINATARIO %1</xNome>%2<IE>11111111</IE></dest>")
            .arg(QLatin1String(destinatario), Endereco("enderDest", "RECIFE", "PE")) +
        itens +
        QStringLiteral("<total><ICMSTot><vBC>200.00</vBC><vICMS>36.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
                       "<vProd>475.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
                       "<vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>475.00</vNF>"
                       "</ICMSTot></total></infNFe></NFe>"
                       "<protNFe versao=\"2.00\"><infProt><tpAmb>1</tpAmb><chNFe>%1</chNFe><nProt>126240000%2</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
            .arg(chave)
            .arg(numero, 6, 10, QLatin1Char('0'));
    return doc.toUtf8();
}

class SemIcms : public Transferencia {
protected:
    void SetUp() override {
        Transferencia::SetUp();
        if (HasFatalFailure()) return;
        // A sale of the establishment and a purchase from another state.
        const QStringList codigos =
            ImportaDocumentos({{Chave(701, kEstab), DocumentoAntigo(701, kEstab, "PE", kCliente)},
                               {Chave(702, kFornecedor), DocumentoAntigo(702, kFornecedor, "SP", kEstab)}});
        ASSERT_EQ(codigos.size(), 2);
        TextoProcedAudApuIcms();
        Sql(CmdSqlAudApuIcms.TextoComando());
    }
};

TEST_F(SemIcms, TheOutputTransferDebitsNoIcmsOfAnExemptUntaxedOrSuspendedItem) {
    ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf(QLatin1String(kEstab), QString(), QString());
    TransfereXmlNotaSai t(dm);
    const ResultadoTransfXmlSai r = t.Executa(*ds->DataSet(), QStringLiteral("1"), fb::Decimal{18, 0}, {});
    dm.FechaQueryGenerico(ds);
    ASSERT_EQ(r.transferidas, 1);
    ASSERT_EQ(r.falhas, 0) << r.erros.join(QLatin1Char('\n')).toStdString();
    // Item, CST, base and ICMS: the taxed item keeps its own.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMORDEMITEM, CST, BCICMS, ICMS FROM AUD_SAI001_ITENS ORDER BY NUMORDEMITEM")),
              (QStringList{"1|00|200|36", "2|40||", "3|41||", "4|50||"}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ANO, MES, DEB_SAI FROM AUD_APU_ICMS(0) WHERE DEB_SAI <> 0")),
              QStringList{"2024|03|36"});
}

TEST_F(SemIcms, TheEntryTransferCreditsNoIcmsOfAnExemptUntaxedOrSuspendedItem) {
    ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
    const std::vector<NotaXmlListada> notas = LeNotasListadas(*ds->DataSet());
    dm.FechaQueryGenerico(ds);
    TransfereXmlNotaEnt run(dm, *dmxmlfb2);
    const ResumoTransfXml r = run.Executa(notas);
    ASSERT_EQ(r.notas, 1);
    ASSERT_EQ(r.itens, 4);
    // The completion after the run gives an item without an admitted
    // credit its stated one: still none.
    TransfereXmlNotaEnt::CompletaItens(dm);
    // Item, CST, stated and admitted credit, and the group's own vICMS.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NUMORDEMITEM, CST, CREDICMS_VLR, VLRCRED_ADMITIDO, VICMS FROM AUD_ENT001_ITENS "
                                    "ORDER BY NUMORDEMITEM")),
              (QStringList{"1|00|36|36|36", "2|40|||36", "3|41|||9", "4|50|||4,5"}));
    // Entered on its emission day, the note credits the month the taxed
    // item's ICMS.
    Sql(QStringLiteral("UPDATE AUD_ENT000_NOTAS SET DATAENT_CONFIRM = DATAEMISSAO"));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ANO, MES, CRE_ENT FROM AUD_APU_ICMS(0) WHERE CRE_ENT <> 0")),
              QStringList{"2024|03|36"});
}

}  // namespace
