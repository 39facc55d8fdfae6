// The anticipation due month by month against the payments of the month: the
// rows of the payment comparison pages of the workbench. Each side is what
// the page's month detail lists for that month, so a row and its detail
// agree: the procedure's items by their base date, and the payment documents
// of the month that the monthly summary counts.

#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"

using consulta::DigitosSql;
using consulta::InteiroSql;
using consulta::OperacaoM;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The union of the due side (one row per year and month of the base date)
// and the paid side (the documents' competence), summed per month.
void DevidoVersusPagoMes(QStringList& l, const QString& chamada, const QString& dataBase, const QString& apagar,
                         const QStringList& documentos) {
    const QString inscricao =
        DigitosSql(consulta::Exigido(servico.Estab.INSCRICAOESTADUAL, "inscrição estadual do estabelecimento"));
    l << S("SELECT CAST( ") + inscricao + S(" AS BIGINT ) INSCRICAO, ANO, MES,")
      << S("  SUM( APAGAR ) ICMS_ANTEC_APAGAR, SUM( PAGO ) DAES_PAGOS, SUM( APAGAR ) - SUM( PAGO ) DIFERENCA")
      << S("FROM (")
      << S("  SELECT CAST( EXTRACT( YEAR FROM ") + dataBase + S(" ) AS INTEGER ) ANO,")
      << S("    CAST( EXTRACT( MONTH FROM ") + dataBase + S(" ) AS INTEGER ) MES,")
      << S("    CAST( SUM( COALESCE( ") + apagar + S(", 0 ) ) AS NUMERIC( 18, 2 ) ) APAGAR,")
      << S("    CAST( 0 AS NUMERIC( 18, 2 ) ) PAGO")
      << S("  FROM ") + chamada
      << S("  WHERE ") + dataBase + S(" IS NOT NULL")
      << S("  GROUP BY 1, 2")
      << S("  UNION ALL")
      << S("  SELECT CAST( ANO_COMPET AS INTEGER ) ANO, CAST( MES_COMPET AS INTEGER ) MES,")
      << S("    CAST( 0 AS NUMERIC( 18, 2 ) ) APAGAR,")
      << S("    CAST( SUM( COALESCE( VALOR_PRINC, 0 ) ) AS NUMERIC( 18, 2 ) ) PAGO")
      << S("  FROM (");
    l << documentos;
    l << S("  ) DOCUMENTOS")
      << S("  WHERE CONTADO = 1")
      << S("  GROUP BY 1, 2")
      << S(") MESES")
      << S("GROUP BY ANO, MES");
}

}  // namespace

ui::DataSource* Tdmarquivos::ApagarDaesAntecTotalMes() {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::ApagarDaesAntecTotalMes\n "));
    op.salva = {S("ApagarDaesAntecTotalMes.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [this](QStringList& l) {
        QStringList documentos;
        CmdSqlDaesAntecTotalMes(documentos, QString(), QString());
        DevidoVersusPagoMes(l, S("CAL_ANTEC_TOTAL( ") + InteiroSql(servico.Estab.CODIGO) + S(", 1 )"),
                            S("V_DATABASE_ANTEC"), S("C_ICMS_APAGAR2"), documentos);
    }, QString(), S("ORDER BY ANO, MES"));
}

ui::DataSource* Tdmarquivos::ApagarDaesAntecParcialMes(int forma) {
    consulta::Operacao op = OperacaoM(S("ERRO Tdmarquivos::ApagarDaesAntecParcialMes\n "));
    op.salva = {S("ApagarDaesAntecParcialMes.txt"), consulta::Pasta::TextosSql, true};
    return Consulta(op, [this, forma](QStringList& l) {
        QStringList documentos;
        CmdSqlDaesAntecParcialMes(documentos, QString(), QString());
        DevidoVersusPagoMes(l,
                            CmdSqlAntecParcial.Nome + S("( ") + InteiroSql(servico.Estab.CODIGO) + S(", 1, ") +
                                QString::number(forma == 1 ? 1 : 2) + S(" )"),
                            S("C_DATABASE_ANTP"), S("C_ICMS_APAGAR"), documentos);
    }, QString(), S("ORDER BY ANO, MES"));
}
