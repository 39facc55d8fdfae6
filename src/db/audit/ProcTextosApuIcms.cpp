// Text of AUD_APU_ICMS: the ICMS apportionment month by month, of one
// establishment (P_CODESTAB; 0 or NULL takes every establishment together).
// The exercise's initial credit balance comes as P_SDO_INI; when that is
// NULL (a call with the establishment alone) the procedure reads the
// configuration row "SALDO CREDOR INICIAL ICMS" itself, in the form the
// program stores it (an optional minus, digits, at most one decimal point;
// empty is 0; no row, no balance), rounded half away from zero to cents as
// the program reads it, so a call with or without the balance gives one
// answer. Any other text stops the call with a conversion error that quotes
// the row's name. The balance is the one brought into the exercise's start
// month: months before it are listed and walked as they come, but the start
// month opens at the configured balance, since that balance already holds
// them (no balance configured: the start month takes what they carry).
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"
#include "records/TInfServico.h"

#include <exception>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Year and month (texts of 4 and 2 characters) of a date expression.
QString AnoDe(const QString& data) { return S("CAST( EXTRACT( YEAR FROM ") + data + S(" ) AS VARCHAR(4) )"); }
QString MesDe(const QString& data) {
    return S("LPAD( CAST( EXTRACT( MONTH FROM ") + data + S(" ) AS VARCHAR(2) ), 2, '0' )");
}

// One source of the monthly amounts: year, month and the six amounts.
QStringList Fonte(const QString& ano, const QString& mes, const QString& valor, int posicao, const QStringList& resto) {
    QStringList l;
    QString linha = S("      SELECT ") + ano + S(" AS ANO, ") + mes + S(" AS MES");
    for (int i = 0; i < 6; ++i)
        linha += S(", CAST( ") + (i == posicao ? valor : S("0")) + S(" AS NUMERIC(16,2) ) AS V") + QString::number(i + 1);
    l << linha;
    for (const QString& r : resto) l << S("      ") + r;
    return l;
}

void MontaTexto() {
    using namespace Geralbrevanton;
    const QString ano = servico.Exerc.StringAno();
    const QString mes = servico.Exerc.StringMes();

    TInfCmdSqlProced& p = CmdSqlAudApuIcms;
    QStringList& t = p.Comando;
    t.clear();
    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
    t << S("(") << S("    P_CODESTAB BIGINT,") << S("    P_SDO_INI NUMERIC(16,2) = NULL") << S(")");
    t << S("RETURNS") << S("(") << S("    ANO VARCHAR(4),") << S("    MES VARCHAR(2),") << S("    SDO0 CAMPOVALOR,")
      << S("    SDO_INI CAMPOVALOR,") << S("    CRE_ENT CAMPOVALOR,") << S("    DEB_SAI CAMPOVALOR,")
      << S("    SDO1 CAMPOVALOR,") << S("    CRE_APU CAMPOVALOR,") << S("    DEB_APU CAMPOVALOR,")
      << S("    SDO2 CAMPOVALOR,") << S("    RED_APU CAMPOVALOR,") << S("    SDO3 CAMPOVALOR") << S(")");
    t << S("AS") << S("DECLARE VARIABLE VSDO0 CAMPOVALOR;") << S("DECLARE VARIABLE VSDO1 CAMPOVALOR;")
      << S("DECLARE VARIABLE VSDO2 CAMPOVALOR;") << S("DECLARE VARIABLE VSDO3 CAMPOVALOR;")
      << S("DECLARE VARIABLE VREG INTEGER;") << S("DECLARE VARIABLE VSDO_INI NUMERIC(16,2);")
      << S("DECLARE VARIABLE VTEXTO VARCHAR(50);") << S("DECLARE VARIABLE VCORPO VARCHAR(50);") << S("BEGIN");
    t << S("    VSDO0 = 0;") << S("    VSDO1 = 0;") << S("    VSDO2 = 0;") << S("    VSDO3 = 0;") << S("    VREG = 0;");
    const QString linha = proctextos::LiteralSql(S("SALDO CREDOR INICIAL ICMS"));
    t << S("    VSDO_INI = P_SDO_INI;")
      << S("    IF ( VSDO_INI IS NULL ) THEN")
      << S("    BEGIN")
      << S("        VTEXTO = NULL;")
      << S("        SELECT FIRST 1 TRIM( VALOR ) FROM ") + AA003_CONFIG + S(" WHERE NOME = ") + linha + S(" INTO :VTEXTO;")
      << S("        IF ( VTEXTO = '' ) THEN VSDO_INI = 0;")
      << S("        ELSE IF ( VTEXTO IS NOT NULL ) THEN")
      << S("        BEGIN")
      << S("            VCORPO = VTEXTO;")
      << S("            IF ( VCORPO STARTING WITH '-' ) THEN VCORPO = SUBSTRING( VCORPO FROM 2 );")
      << S("            IF ( VCORPO SIMILAR TO '[0-9]{1,18}([.][0-9]{1,18})?' ) THEN")
      << S("                VSDO_INI = ROUND( CAST( VTEXTO AS NUMERIC(18,6) ), 2 );")
      << S("            ELSE")
      << S("                VSDO_INI = CAST( ") + linha + S(" || ': ' || VTEXTO AS NUMERIC(16,2) );")
      << S("        END")
      << S("    END");
    t << S("    FOR SELECT X.ANO, X.MES, SUM( X.V1 ), SUM( X.V2 ), SUM( X.V3 ), SUM( X.V4 ), SUM( X.V5 ), SUM( X.V6 )")
      << S("    FROM")
      << S("    (");
    // The amounts, in the order SDO_INI, CRE_ENT, DEB_SAI, CRE_APU, DEB_APU, RED_APU.
    QStringList uniao;
    uniao << Fonte(proctextos::LiteralSql(ano), proctextos::LiteralSql(mes), S(":VSDO_INI"), 0,
                   {S("FROM RDB$DATABASE WHERE :VSDO_INI IS NOT NULL")});
    const QString estab = S("( :P_CODESTAB IS NULL OR :P_CODESTAB = 0 OR %1 = :P_CODESTAB )");
    uniao << S("      UNION ALL");
    uniao << Fonte(AnoDe(S("N.DATAENT_CONFIRM")), MesDe(S("N.DATAENT_CONFIRM")), S("I.VLRCRED_ADMITIDO"), 1,
                   {S("FROM ") + AUD_ENT001_ITENS + S(" I"),
                    S("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" N ON N.CODIGO = I.CODIGONOTA"),
                    S("WHERE ") + estab.arg(S("N.CODIGOESTAB"))});
    uniao << S("      UNION ALL");
    uniao << Fonte(AnoDe(S("N.DATAEMISSAO")), MesDe(S("N.DATAEMISSAO")), S("I.ICMS"), 2,
                   {S("FROM ") + AUD_SAI001_ITENS + S(" I"),
                    S("LEFT OUTER JOIN ") + AUD_SAI000_NOTAS + S(" N ON N.CODIGO = I.CODIGONOTA"),
                    S("WHERE ") + estab.arg(S("N.CODIGOESTAB"))});
    const char* dcs[] = {"C", "D", "X"};
    for (int k = 0; k < 3; ++k) {
        uniao << S("      UNION ALL");
        uniao << Fonte(AnoDe(S("L.DATA")), MesDe(S("L.DATA")), S("L.VALOR"), 3 + k,
                       {S("FROM ") + AUD030_APUICMS + S(" L"),
                        S("LEFT OUTER JOIN ") + AUD031_APUICMS_CAT + S(" G ON G.CODIGO = L.CODIGOCATEG"),
                        S("WHERE UPPER( G.DC ) = '") + S(dcs[k]) + S("' AND ") + estab.arg(S("L.CODESTAB"))});
    }
    t << uniao;
    // Undated amounts (no year) come after every month and take no part in
    // the walk.
    t << S("    ) X")
      << S("    GROUP BY X.ANO, X.MES")
      << S("    ORDER BY X.ANO NULLS LAST, X.MES NULLS LAST")
      << S("    INTO :ANO, :MES, :SDO_INI, :CRE_ENT, :DEB_SAI, :CRE_APU, :DEB_APU, :RED_APU")
      << S("    DO")
      << S("    BEGIN")
      << S("        IF ( ANO IS NULL ) THEN")
      << S("        BEGIN")
      << S("            SDO0 = NULL;")
      << S("            SDO1 = NULL;")
      << S("            SDO2 = NULL;")
      << S("            SDO3 = NULL;")
      << S("        END")
      << S("        ELSE")
      << S("        BEGIN")
      << S("            IF ( ANO = ") + proctextos::LiteralSql(ano) + S(" AND MES = ") + proctextos::LiteralSql(mes) +
             S(" AND VSDO_INI IS NOT NULL ) THEN")
      << S("                VSDO0 = VSDO_INI;")
      << S("            ELSE IF ( VREG = 0 ) THEN")
      << S("                VSDO0 = 0;")
      << S("            ELSE IF ( VSDO0 < 0 ) THEN VSDO0 = 0;")
      << S("            VREG = 1;")
      << S("            VSDO1 = VSDO0 + COALESCE( CRE_ENT, 0 ) - COALESCE( DEB_SAI, 0 );")
      << S("            VSDO2 = VSDO1 + COALESCE( CRE_APU, 0 ) - COALESCE( DEB_APU, 0 );")
      << S("            VSDO3 = VSDO2;")
      << S("            IF ( VSDO2 < 0 ) THEN")
      << S("            BEGIN")
      << S("                VSDO3 = VSDO3 + COALESCE( RED_APU, 0 );")
      << S("                IF ( VSDO3 > 0 ) THEN VSDO3 = 0;")
      << S("            END")
      << S("            SDO0 = VSDO0;")
      << S("            SDO1 = VSDO1;")
      << S("            SDO2 = VSDO2;")
      << S("            SDO3 = VSDO3;")
      << S("            VSDO0 = VSDO3;")
      << S("        END")
      << S("        SUSPEND;")
      << S("    END")
      << S("END");
    proctextos::SalvaTexto(t, QStringLiteral("AUD_APU_ICMS.txt"));
}

}  // namespace

void TextoProcedAudApuIcms() {
    try {
        MontaTexto();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TextoProcedAudApuIcms: ") + QString::fromUtf8(e.what()));
    }
}
