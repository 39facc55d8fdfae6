// How the entry items of the audit split between the two kinds of ICMS
// anticipation: each item's value in the one column its situation gives,
// by the one item classification the anticipation procedures use.

#include "app/Geralbrevanton.h"
#include "db/audit/ClasseAntecItem.h"
#include "db/query/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

ui::DataSource* Tdmarquivos::AlternativaAntecipaPorItem(const QString& ordem) {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::AlternativaAntecipaPorItem:")), [](QStringList& l) {
        const ColunasClasseAntec colunas = ColunasClasseAntec::Tabelas(QStringLiteral("A"), QStringLiteral("H"), QStringLiteral("D"));
        const QString total = QStringLiteral(
            "COALESCE( A.VALORPRODUTO, 0 ) + COALESCE( A.VFRETE, 0 ) + COALESCE( A.VSEG, 0 ) - COALESCE( A.VDESC_ITEM, 0 ) + "
            "COALESCE( A.VACRES_ITEM, 0 ) + COALESCE( A.VOUTRO, 0 )");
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
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" C ON C.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" D ON D.CODIGO = B.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" H ON H.CODIGO = A.COD_PROD_TRIB");
        // Items bought from outside the home state only.
        l << QStringLiteral("WHERE NOT ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::ForaDaAntecipacao, colunas);
    }, ordem, QStringLiteral("ORDER BY A.CODIGO"));
}
