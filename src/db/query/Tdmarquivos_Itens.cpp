// The items of the audited establishment's notes: every entry item, entry
// items per product with the drill-down to one product, and the value of
// the entry or exit items per CFOP, per CST or per both.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::InteiroSql;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

using consulta::ErroDe;

// Each name is prefixed with "A." in ItensComNota, so it must be a column of the entry items
// table. The order here is the order in the SELECT list.
const char* const kItem[] = {"CODIGONOTA", "COD_NO_FORNEC", "DESCRICAO_FORN", "UNID_FORN", "CFOP", "CST", "NCM",
                             "CLASSFISCAL", "CODPRODSERV", "QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO"};

// The item's columns, then (with produto) its product's description and
// unit, then its note's and its supplier's.
void ItensComNota(QStringList& l, bool produto) {
    // The list is completed before Selecao sees it because the product's two columns go in the
    // middle: 12 + 4 + 2 = 18 columns without produto, 20 with it.
    QStringList itens;
    for (const char* c : kItem) itens << QStringLiteral("A.") + QLatin1String(c);
    // Letter D exists only through the last join below, so the same flag must guard both places;
    // otherwise the SQL would name an undefined table letter.
    if (produto) itens << QStringLiteral("D.DESCRICAO") << QStringLiteral("D.UNIDADE");
    for (const char* c : {"DATAEMISSAO", "DATAENTRADA", "SERIE", "NUMERO"}) itens << QStringLiteral("B.") + QLatin1String(c);
    itens << QStringLiteral("C.NOME") << QStringLiteral("C.CNPJ");
    Selecao(l, itens);
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
    // The supplier is reached through the note, so this join must follow B's. An item whose note
    // is missing has a null B.REMETENTE and therefore no supplier either.
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
    if (produto)
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" D ON D.CODIGO = A.CODPRODSERV");
}

}  // namespace

ui::DataSource* Tdmarquivos::Aud_ItensEntTodos(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ItensEntTodos")), [](QStringList& l) { ItensComNota(l, false); }, ordem,
                    QStringLiteral("ORDER BY A.CFOP, A.CST"));
}

ui::DataSource* Tdmarquivos::Aud_ItensEntAgrupados(const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ItensEntAgrupados")), [](QStringList& l) {
        // Only the product code is grouped, so its description and unit need an aggregate; MAX
        // supplies one without widening the key. Two items of 10 and 5 units give TOT_QUANT 15.
        Selecao(l, {QStringLiteral("A.CODPRODSERV"), QStringLiteral("MAX(B.DESCRICAO) AS DESCRICAO"),
                    QStringLiteral("MAX(B.UNIDADE) AS UNIDADE"), QStringLiteral("SUM(A.QUANTIDADE) AS TOT_QUANT"),
                    QStringLiteral("SUM(A.VALORPRODUTO) AS TOT_VALOR"), QStringLiteral("COUNT(*) AS QTE_NOTAS")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" B ON B.CODIGO = A.CODPRODSERV");
        // SQL puts null keys in one group, so items without a product code share a single row.
        l << QStringLiteral("GROUP BY A.CODPRODSERV");
    }, ordem, QStringLiteral("ORDER BY A.CODPRODSERV"));
}

ui::DataSource* Tdmarquivos::Aud_ItensEntAgruDet(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ItensEntAgruDet")), [&codProduto](QStringList& l) {
        const QString codigo = InteiroSql(codProduto);
        ItensComNota(l, true);
        // ItensComNota ends with its joins, so the filter can simply be appended. It tests A,
        // which keeps items whose product is not in the register.
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + codigo;
    }, ordem, QStringLiteral("ORDER BY A.CFOP, A.CST"));
}

namespace {

// TOT_PROD per the key columns of one items table.
void TotaisPor(QStringList& l, const QString& tabela, const QString& chaves) {
    // The same text feeds SELECT and GROUP BY, so the two cannot drift apart. With items of 100
    // and 50 under CFOP 1102, CST 00 and one of 30 under 1102, CST 20, "CFOP" gives one row of
    // 180, while "CFOP, CST" gives rows of 150 and 30.
    l << QStringLiteral("SELECT ") + chaves + QStringLiteral(", SUM(VALORPRODUTO) AS TOT_PROD");
    l << QStringLiteral("FROM ") + tabela;
    l << QStringLiteral("GROUP BY ") + chaves;
}

}  // namespace

// A macro is used because chaves must be a string literal: it is joined to "ORDER BY " at compile
// time, and #operacao turns the method's name into the error text. The lambda captures nothing, so
// tabela must be a name visible without capture.
#define BREVANTON_TOTAIS_ITENS(operacao, tabela, chaves)                                                    \
    ui::DataSource* Tdmarquivos::operacao(const QString& ordem) {                                            \
        return Consulta(OperacaoR(ErroDe(#operacao)),                                                        \
                        [](QStringList& l) { TotaisPor(l, tabela, QStringLiteral(chaves)); }, ordem,          \
                        QStringLiteral("ORDER BY " chaves));                                                 \
    }

BREVANTON_TOTAIS_ITENS(Aud_ItensEntAgrupCfop, AUD_ENT001_ITENS, "CFOP")
BREVANTON_TOTAIS_ITENS(Aud_ItensEntAgrupCst, AUD_ENT001_ITENS, "CST")
BREVANTON_TOTAIS_ITENS(Aud_ItensEntAgrupCfopCst, AUD_ENT001_ITENS, "CFOP, CST")
BREVANTON_TOTAIS_ITENS(Aud_ItensSaiAgrupCfop, AUD_SAI001_ITENS, "CFOP")
BREVANTON_TOTAIS_ITENS(Aud_ItensSaiAgrupCst, AUD_SAI001_ITENS, "CST")
BREVANTON_TOTAIS_ITENS(Aud_ItensSaiAgrupCfopCst, AUD_SAI001_ITENS, "CFOP, CST")

#undef BREVANTON_TOTAIS_ITENS
