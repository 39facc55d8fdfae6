// How the entry items of the audit split between the two kinds of ICMS
// anticipation: each item's value in the one column its situation gives
// (the one item classification the procedures use), and the partial against
// the total amount to collect per product and per note, both as the
// anticipation procedures compute them.

#include "records/Geralbrevanton.h"
#include "db/audit/ClasseAntecItem.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Takes UTF-8 text, so the operation texts built through it may hold accented letters without
// being garbled.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// Both procedures' items of the current establishment, each with its amount
// to collect in its own column (partial by debit minus credit, the form the
// yearly totals use).
void UniaoProcedimentos(QStringList& l) {
    // Read from the shared servico record each time the text is built, so both procedures get the
    // same establishment, the one current at that moment. The number becomes part of the SQL text
    // itself; no parameter is bound.
    const QString estab = InteiroSql(servico.Estab.CODIGO);
    // The list ends in a comma and a space because both branches append their two amount columns
    // straight after it. Sharing it also keeps the branches aligned, since a union matches columns
    // by position and not by name.
    const QString comuns = QStringLiteral(
        "V_CODIGONOTA, V_CODIGO, V_CODPRODSERV, V_DESCRICAO, V_UNIDADE, V_QUANTIDADE, V_VALORUNITPROD, "
        "V_VALORPRODUTO, C_TOTAL_PROD, ");
    // The casts give both branches the same column types: seven characters is the length of
    // PARCIAL, the longer label, and the zero has the two decimals of an amount. It is zero and
    // not NULL so that a SUM over items of one kind gives 0 for the other.
    l << QStringLiteral("SELECT CAST( 'TOTAL' AS VARCHAR(7) ) TIPOX, ") + comuns +
             QStringLiteral("CAST( 0 AS DECIMAL(16,2) ) ANTEC_PARC, C_ANT_RECOLHER ANTEC_TOTAL");
    l << QStringLiteral("FROM CAL_ANTEC_TOTAL( ") + estab + QStringLiteral(", 1 )");
    // ALL matters because a plain UNION drops identical rows, which would lower the sums the
    // callers take.
    l << QStringLiteral("UNION ALL");
    // The same C_ANT_RECOLHER now goes to the partial column, with the order ANTEC_PARC,
    // ANTEC_TOTAL kept as in the first branch. An item with 12.50 to collect gives 0 and 12.50
    // from the total procedure, but 12.50 and 0 from this one.
    l << QStringLiteral("SELECT CAST( 'PARCIAL' AS VARCHAR(7) ) TIPOX, ") + comuns +
             QStringLiteral("C_ANT_RECOLHER ANTEC_PARC, CAST( 0 AS DECIMAL(16,2) ) ANTEC_TOTAL");
    l << QStringLiteral("FROM CAL_ANTEC_PARCIAL( ") + estab + QStringLiteral(", 1, 2 )");
}

}  // namespace

// Lists single items without grouping. The same item value is offered to four CASE columns, and
// the situation conditions decide where it shows.
ui::DataSource* Tdmarquivos::AlternativaAntecipaPorItem(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AlternativaAntecipaPorItem:")), [](QStringList& l) {
        // These letters must stay the same as the table aliases in the FROM and JOIN lines below,
        // because the generated conditions are written with them.
        const ColunasClasseAntec colunas = ColunasClasseAntec::Tabelas(QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("D"));
        // Each part is wrapped in COALESCE because one NULL would make the whole sum NULL. A
        // product value of 100 with freight 10, discount 5 and the rest NULL gives 105.
        const QString total = QStringLiteral(
            "COALESCE( A.VALORPRODUTO, 0 ) + COALESCE( A.VFRETE, 0 ) + COALESCE( A.VSEG, 0 ) - COALESCE( A.VDESC_ITEM, 0 ) + "
            "COALESCE( A.VACRES_ITEM, 0 ) + COALESCE( A.VOUTRO, 0 )");
        // There is no ELSE, so an item outside the situation gets NULL in that column, which
        // differs from an item whose value is 0.
        const auto coluna = [&](SituacaoAntecItem s, const char* nome) {
            return QStringLiteral("CASE WHEN ") + CondicaoSqlSituacaoAntec(s, colunas) + QStringLiteral(" THEN ") + total +
                   QStringLiteral(" END ") + QLatin1String(nome);
        };
        Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGONOTA"),
                    coluna(SituacaoAntecItem::PagoNaFonte, "ANTECIP_FONTE"),
                    coluna(SituacaoAntecItem::NaoAntecipar, "NAO_ANTECIPAR"), coluna(SituacaoAntecItem::Total, "ANTEC_TOTAL"),
                    coluna(SituacaoAntecItem::Parcial, "ANTEC_PARCIAL"), QStringLiteral("A.DATAEMI"),
                    QStringLiteral("A.DATAENT_CONFIRM"), QStringLiteral("A.CFOP"), QStringLiteral("A.CST"), QStringLiteral("A.NCM"),
                    QStringLiteral("A.CLASSFISCAL"), QStringLiteral("A.NUMORDEMITEM"), QStringLiteral("A.CODPRODSERV"),
                    QStringLiteral("A.QUANTIDADE"), QStringLiteral("A.VALORUNITPROD"), QStringLiteral("A.VALORPRODUTO"),
                    QStringLiteral("A.VFRETE"), QStringLiteral("A.VSEG"), QStringLiteral("A.VDESC_ITEM"),
                    QStringLiteral("A.VACRES_ITEM"), QStringLiteral("A.VOUTRO"), QStringLiteral("B.DATAEMISSAO"),
                    QStringLiteral("B.DATAENTRADA"), QStringLiteral("B.DATAENT_CONFIRM"), QStringLiteral("B.MODELO"),
                    QStringLiteral("B.SERIE"), QStringLiteral("B.NUMERO"), QStringLiteral("B.CHAVE_NFE"),
                    QStringLiteral("C.DESCRICAO"), QStringLiteral("C.UNIDADE"), QStringLiteral("D.NOME"), QStringLiteral("D.CNPJ"),
                    QStringLiteral("D.INSCRICAO"), QStringLiteral("A.COD_MVA"), QStringLiteral("A.MVA"),
                    QStringLiteral("A.VRET_ADMITIDA"), QStringLiteral("A.DEFINIDO_ANTEC"), QStringLiteral("A.ST_PAGO_NA_FONTE"),
                    QStringLiteral("A.NAO_ANTECIPAR"), QStringLiteral("A.SITUACAO_ST_FONTE")});
        // Outer joins keep an item in the list when its note, product or sender has no record;
        // those columns then come back NULL.
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" C ON C.CODIGO = A.CODPRODSERV");
        // Depends on B, so it must come after the join of the notes.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" D ON D.CODIGO = B.REMETENTE");
        // No column of H is selected; it is joined because the situation conditions are given this
        // alias.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" H ON H.CODIGO = A.COD_PROD_TRIB");
        // Items bought from outside the home state only.
        l << QStringLiteral("WHERE NOT ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::ForaDaAntecipacao, colunas);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// One row per product over both procedures, with the two kinds of amount side by side. A product
// with 30.00 total and 12.50 partial shows both in the same row.
ui::DataSource* Tdmarquivos::CsConfereAntItens(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::CsConfereAntItens:")), [](QStringList& l) {
        // Columns outside the GROUP BY need an aggregate, hence MAX on the texts and codes.
        // COD_NOTA and COD_ITEM are each the highest in the group, taken independently, so they
        // need not belong to the same item.
        Selecao(l, {QStringLiteral("V_CODPRODSERV"), QStringLiteral("SUM( ANTEC_PARC ) PARCIAL"),
                    QStringLiteral("SUM( ANTEC_TOTAL ) TOTAL"), QStringLiteral("MAX( V_DESCRICAO ) DESCRICAO"),
                    QStringLiteral("MAX( V_UNIDADE ) UNIDADE"), QStringLiteral("SUM( V_QUANTIDADE ) QUANTIDADE"),
                    QStringLiteral("SUM( V_VALORUNITPROD ) VALOR_UNITARIO"), QStringLiteral("SUM( V_VALORPRODUTO ) VALOR_PRODUTO"),
                    QStringLiteral("SUM( C_TOTAL_PROD ) VALOR_TOTAL"), QStringLiteral("MAX( V_CODIGONOTA ) COD_NOTA"),
                    QStringLiteral("MAX( V_CODIGO ) COD_ITEM")});
        l << QStringLiteral("FROM (");
        UniaoProcedimentos(l);
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY V_CODPRODSERV");
    }, ordem, QStringLiteral("ORDER BY V_CODPRODSERV"));
}

ui::DataSource* Tdmarquivos::CsConfereAntNotas(const QString& ordem) {
    // Kept in a variable, unlike in the other queries, because salva has to be filled in before
    // the operation is handed to Consulta.
    Operacao op = OperacaoM(S("erro rotina dmarquivos::CsConfereAntNotas:"));
    op.salva = {QStringLiteral("CsConfereAntNotas.txt"), consulta::Pasta::Tmp, true};
    return Consulta(op, [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.CODIGO_NOTA"), QStringLiteral("A.PARCIAL"), QStringLiteral("A.TOTAL"),
                    QStringLiteral("A.VALOR_PRODUTO"), QStringLiteral("B.DATAEMISSAO"), QStringLiteral("B.DATAENT_CONFIRM"),
                    QStringLiteral("B.CODIGONFE"), QStringLiteral("B.NUMERO"), QStringLiteral("C.NOME"),
                    QStringLiteral("C.INSCRICAO"), QStringLiteral("C.IE_ST_QZ"), QStringLiteral("C.CNPJ"),
                    QStringLiteral("C.END_MUNICIPIO"), QStringLiteral("C.END_UF")});
        l << QStringLiteral("FROM (");
        // Summing per note happens in this inner query, before the joins, so the note and sender
        // columns outside need neither an aggregate nor a place in the GROUP BY.
        l << QStringLiteral("SELECT V_CODIGONOTA CODIGO_NOTA, SUM( ANTEC_PARC ) PARCIAL, SUM( ANTEC_TOTAL ) TOTAL, "
                            "SUM( V_VALORPRODUTO ) VALOR_PRODUTO");
        l << QStringLiteral("FROM (");
        UniaoProcedimentos(l);
        l << QStringLiteral(") X");
        l << QStringLiteral("GROUP BY V_CODIGONOTA");
        l << QStringLiteral(") A");
        // A note code without a record still keeps its sums; its B columns are NULL, and so are
        // those of C, which is found through B.REMETENTE.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGO_NOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" C ON C.CODIGO = B.REMETENTE");
    }, ordem, QStringLiteral("ORDER BY A.CODIGO_NOTA"));
}
