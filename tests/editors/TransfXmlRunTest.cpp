// The transfer of imported entry notes into the audit entry tables, run on
// notes imported by the store's own import: the rows it writes in every
// table it touches, worked out by hand from the fixture documents, and what
// it skips, counts and leaves listed.

#include "TransfXmlTeste.h"

#include "records/Geralbrevanton.h"
#include "common/QueryPool.h"
#include "db/query/TransfXmlComum.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "records/TInfServico.h"

using namespace transfxml;

namespace {

const char* const kFornBa = "11222333000181";  // supplier in BA / SALVADOR
const char* const kFornSp = "44555666000199";  // supplier in SP / SAO PAULO
const char* const kOutroEstab = "12345678000276";  // another establishment of the audited company

// Two items of a purchase from another state: one taxed at 12 %, one without ICMS.
std::vector<Item> DuasCompras() {
    return {{"P1", "ARROZ 5KG", "10063021", "6102", "2.0000", "25.00", "50.00", "50.00", "12.00", "6.00"},
            {"P2", "SABAO EM BARRA", "34012090", "6405", "10.0000", "5.00", "50.00", nullptr, nullptr, nullptr}};
}

class Execucao : public Transferencia {
protected:
    // The notes the list gives for the establishment, then the run over them.
    ResumoTransfXml Transfere(const std::function<bool()>& interrompe = {}) {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        const std::vector<NotaXmlListada> notas = LeNotasListadas(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        TransfereXmlNotaEnt run(dm, *dmxmlfb2);
        run.Interrompe = interrompe;
        return run.Executa(notas);
    }
    // CODIGONFE of the notes still listed.
    QStringList Listadas() {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2(QLatin1String(kEstab), QString(), QString());
        QStringList r;
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("CODIGONFE")).AsString();
        dm.FechaQueryGenerico(ds);
        return r;
    }
    QStringList Produtos() { return Linhas("SELECT CODIGO, DESCRICAO, UNIDADE, NCM FROM AUD_11_CADPROD ORDER BY CODIGO"); }
    QStringList Tributacoes() {
        return Linhas("SELECT CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, COD_CATEGORIA, "
                      "NCM, COD_SUBGRUPO FROM AUD_11_CADPRODTRIB ORDER BY CODIGO");
    }
    QStringList Vinculos() { return Linhas("SELECT CODIGO, CODPROD, CNPJ, CNPJ_CODPROD FROM AUD_12_VINC_PROD ORDER BY CODIGO"); }
    QStringList Notas() {
        return Linhas("SELECT CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENTRADA, CODIGONFE, TPNF, NATOP, CHAVE_NFE, MODELO, "
                      "SERIE, NUMERO, REMETENTE, TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, TOTPRODUTOS, VLRFRETENOTA, "
                      "VLRSEGNOTA, VLRTOTNOTA, TOTIPI, IMPXML_CODIGONFE, CODIGO_REG_ORIG, IMPXML_CODIMPORTA, CONTROLE "
                      "FROM AUD_ENT000_NOTAS ORDER BY CODIGO");
    }
    // The item columns that come from the note or the run's decisions.
    QStringList Itens() {
        return Linhas("SELECT CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, EMIT_CNPJ_CPF, EMIT_UF, EMIT_MUNIC, DATAEMI, "
                      "COD_NO_FORNEC, DESCRICAO_FORN, NUMORDEMITEM, CFOP, CFOP_ORIGEM FROM AUD_ENT001_ITENS ORDER BY CODIGO");
    }
    QStringList Emitentes() {
        return Linhas("SELECT CODIGO, INSCRICAO, IE_ST_QZ, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, "
                      "END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF FROM AUD_04_EMIT_DESTIN ORDER BY CODIGO");
    }
};

}  // namespace

// ================================================================ rows written

// One purchase from a CNPJ supplier of another state: its supplier, note,
// two new products with their taxation rows and links, and two items with
// the entry CFOP of the conversion list.
TEST_F(Execucao, APurchaseFromACnpjSupplierWritesEveryTableAsTheNoteSays) {
    Conversoes({{6102, 2102}, {6405, 2403}});
    const QStringList c = Importa({{1, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05",
                                    DuasCompras()}});
    const QString lote = Linhas("SELECT CODIMPORTACAO FROM X001_IDE").value(0);
    const ResumoTransfXml r = Transfere();
    EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(r.itens, 2);
    EXPECT_EQ(r.emitentes, 1);
    EXPECT_EQ(r.produtos, 2);
    EXPECT_EQ(r.vinculos, 2);
    EXPECT_EQ(r.itensSemTrib, 0);
    EXPECT_EQ(r.itensSemCfop, 0);

    // The store keeps the Id in capitals, and the note its Id as the key.
    // IE "0123456-78" reduced to its digits and read as a number.
    EXPECT_EQ(Emitentes(), QStringList{"11222333000181|12345678||11222333000181|FORNECEDOR BAHIA|FANTASIA FORNECEDOR BAHIA||"
                                       "RUA DO COMERCIO|10||CENTRO|50000000|SALVADOR|BA"});
    EXPECT_EQ(Notas(), QStringList{QStringLiteral("1|1|05/03/2024|05/03/2024|%1|1|COMPRA|NFE%2|55|1|1|11222333000181|100|12|0|0|"
                                                  "100|1,5|0|103,75|2,25|%1|%1|%3|")
                                       .arg(c[0], Chave(1, kFornBa), lote)});
    EXPECT_EQ(Produtos(), (QStringList{"1|ARROZ 5KG|UN|10063021", "2|SABAO EM BARRA|UN|34012090"}));
    EXPECT_EQ(Tributacoes(), (QStringList{"1|1|01/01/2024||0|18|||10063021|", "2|2|01/01/2024||0|18|||34012090|"}));
    EXPECT_EQ(Vinculos(), (QStringList{"1|1|11222333000181|P1", "2|2|11222333000181|P2"}));
    EXPECT_EQ(Itens(), (QStringList{"1|1|1|1|11222333000181|BA|SALVADOR|05/03/2024|P1|ARROZ 5KG|1|2102|6102",
                                    "2|1|2|2|11222333000181|BA|SALVADOR|05/03/2024|P2|SABAO EM BARRA|2|2403|6405"}));
    // Amounts and ICMS of the items as the document gives them; the admitted
    // credit (the note's, none without ICMS) and the base date of
    // anticipation (the emission) come with the item, as the completion
    // would give them; no confirmed date or MVA before the steps.
    EXPECT_EQ(Linhas("SELECT QUANTIDADE, VALORUNITPROD, VALORPRODUTO, VFRETE, VSEG, VDESC_ITEM, VACRES_ITEM, VOUTRO, CST, "
                     "CREDICMS_PERC, CREDICMS_VLR, CREDICMS_BC, CREDICMS_TIPO, CREDICMS_CST, ORIG, MODBC, PICMS, VBC, VICMS, "
                     "NCM, COD_MVA, DEPTO, CONTROLE, VLRCRED_ADMITIDO, DATAENT_CONFIRM, DATABASE_ANTEC "
                     "FROM AUD_ENT001_ITENS ORDER BY CODIGO"),
              (QStringList{"2|25|50||||0||00|12|6|50|3|0|0|3|12|50|6|10063021||0||6||05/03/2024",
                           "10|5|50||||0||40|||||40|0|||||34012090||0||||05/03/2024"}));
    EXPECT_TRUE(Listadas().isEmpty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
    EXPECT_EQ(dmxmlfb2->pool().Ocupados(), 0);
}

// ================================================================ the default rate

TEST_F(Transferencia, TheDefaultRateOfNewTaxationRowsComesFromTheAuditParameter) {
    const struct {
        const char* valor;  // nullptr: no parameter at all
        fb::Decimal esperado;
    } casos[] = {
        {nullptr, {18, 0}},   // absent
        {"", {18, 0}},        // empty
        {"12", {12, 0}},      // a whole rate
        {"17,5", {175, -1}},  // a decimal comma
        {" 7 ", {7, 0}},      // blanks around it
        {"0", {0, 0}},        // no tax at all is a rate
        {"abc", {18, 0}},     // no number
        {"12.5", {18, 0}},    // a point is no decimal comma
        {"-4", {18, 0}},      // no negative rate
    };
    for (const auto& c : casos) {
        Geralbrevanton::ParametrosEmp.Limpa();
        if (c.valor) Geralbrevanton::ParametrosEmp.AdicionaItem(QStringLiteral("3"), QStringLiteral("ALIQ_PADRAO_PROD_XML"),
                                                                QString::fromUtf8(c.valor));
        EXPECT_EQ(AliqPadraoProdXml(), c.esperado) << (c.valor ? c.valor : "(ausente)");
    }
    // The same name in another group is not the parameter.
    Geralbrevanton::ParametrosEmp.Limpa();
    Geralbrevanton::ParametrosEmp.AdicionaItem(QStringLiteral("4"), QStringLiteral("ALIQ_PADRAO_PROD_XML"), QStringLiteral("7"));
    EXPECT_EQ(AliqPadraoProdXml(), (fb::Decimal{18, 0}));
}

// ============================================ the store as the workbench leaves it

// The workbench closes the store after every import: the run opens it to read
// the parties, and closes it again; a store found open is left open.
TEST_F(Execucao, TheRunOpensAClosedStoreForThePartiesAndClosesItAgain) {
    for (const bool aberto : {false, true}) {
        SCOPED_TRACE(aberto ? "store open" : "store closed");
        const int numero = aberto ? 2 : 1;
        Importa({{numero, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", DuasCompras()}});
        if (!aberto) dm.FechaBancoXml();
        ASSERT_EQ(dmxmlfb2->BancoConectado(), aberto);
        const ResumoTransfXml r = Transfere();
        EXPECT_TRUE(r.falhas.isEmpty()) << r.Linhas().join('\n').toStdString();
        EXPECT_EQ(r.notas, 1);
        EXPECT_EQ(dmxmlfb2->BancoConectado(), aberto);
        EXPECT_EQ(Linhas(QStringLiteral("SELECT REMETENTE, NUMERO FROM AUD_ENT000_NOTAS WHERE NUMERO = %1").arg(numero)),
                  QStringList{QStringLiteral("11222333000181|%1").arg(numero)});
        if (!aberto) ASSERT_TRUE(dm.AbreBancoXml());
    }
}

// ============================================ a note the audit cannot number

// The audit numbers items with three digits: a note of 1,000 items is
// refused whole with its reason and stays listed; one of 999 goes.
TEST_F(Execucao, ANoteOfMoreThan999ItemsIsRefusedWithItsReasonAndLeavesNothing) {
    auto itens = [](int n) {
        std::vector<Item> v;
        for (int i = 0; i < n; ++i)
            v.push_back({"P1", "ARROZ 5KG", "10063021", "6102", "1.0000", "1.00", "1.00", nullptr, nullptr, nullptr});
        return v;
    };
    const QStringList c = Importa({{1, "1", kFornBa, nullptr, "FORNECEDOR BAHIA", "BA", "SALVADOR", kEstab, "2024-03-05", itens(999)},
                                   {2, "1", kFornSp, nullptr, "FORNECEDOR SP", "SP", "SAO PAULO", kEstab, "2024-03-06", itens(1000)}});
    const ResumoTransfXml r = Transfere();
    EXPECT_EQ(r.notas, 1);
    EXPECT_EQ(r.itens, 999);
    ASSERT_EQ(r.falhas.size(), 1);
    EXPECT_EQ(r.falhas[0].first, c[1]);
    EXPECT_EQ(r.falhas[0].second,
              QStringLiteral("a nota tem 1000 ítens; a auditoria guarda no máximo 999 ítens por nota (número do ítem com 3 dígitos)"));
    // Nothing of the refused note: no supplier, product or link of SP.
    EXPECT_EQ(Emitentes().size(), 1);
    EXPECT_EQ(Vinculos(), QStringList{"1|1|11222333000181|P1"});
    EXPECT_EQ(Linhas("SELECT MAX(NUMORDEMITEM) FROM AUD_ENT001_ITENS"), QStringList{"999"});
    EXPECT_EQ(Listadas(), QStringList{c[1]});
}
