// Text of RES_ANTEC_PARCIAL: month by month, what one taxpayer paid by DAE
// under the revenue codes of partial anticipation in one year.
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"
#include "db/query/ResumoAntecComum.h"
#include "common/RotinasConsulta.h"

#include <exception>

using proctextos::Coluna;
using proctextos::Selecao;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Name and SQL type of each output of the procedure, in the order in which the rows return them.
// MontaTexto() hands the list to AdicionaRetornos(), and the names on the right of its select
// pairs, as well as the outputs it assigns directly, must be spelled as they are here, or the
// procedure would refer to variables it never declares. The list is built on the first call and
// shared afterwards.
const std::vector<Coluna>& ColunasResumo() {
    static const std::vector<Coluna> c = {
        {"ANO", "INTEGER"},
        {"MES", "INTEGER"},
        {"ANT_CALCULADA", "DECIMAL(16,2)"},
        {"LIMITE_MENSAL", "DECIMAL(16,2)"},
        {"ANT_RECOLHER", "DECIMAL(16,2)"},
        {"PRINC_RECOLHIDO", "DECIMAL(16,2)"},
        {"ANT_SDO_DEVIDO", "DECIMAL(16,2)"},
        {"SALDO_NEG_ANTER", "DECIMAL(16,2)"},
        {"VLR_DEN_EXP", "DECIMAL(16,2)"},
        {"VLR_AI_NF", "DECIMAL(16,2)"},
        {"SALDO_A_PAGAR", "DECIMAL(16,2)"},
        {"V_COMPENSA", "INTEGER"},
        {"V_FORMA_CALC", "INTEGER"},
        {"JUROS", "DECIMAL(16,2)"},
        {"ACRESC", "DECIMAL(16,2)"},
        {"MULTA", "DECIMAL(16,2)"},
        {"TOTAL_RECOLHIDO", "DECIMAL(16,2)"},
        {"V_COD_RECEITAS", "VARCHAR(100)"},
        {"V_INSCRICAO", "BIGINT"},
        {"V_CODESTAB", "BIGINT"},
        {"V_ANO", "INTEGER"},
        {"V_VERSAO", "INTEGER"},
    };
    return c;
}

// Writes the creation text straight into the shared record CmdSqlResumoAntParc: header and
// parameters, outputs, assignments, the query loop, then the file. Both lists are cleared first
// because the record lives for the whole run; without that a second call would append a second
// procedure to the first.
void MontaTexto() {
    TInfCmdSqlProced& cmd = CmdSqlResumoAntParc;
    QStringList& t = cmd.Comando;
    QStringList& into = cmd.Aux1;
    t.clear();
    into.clear();

    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + cmd.Nome;
    t << S("(") << S("    P_COD_RECEITAS VARCHAR(100),") << S("    P_INSCRICAO BIGINT,") << S("    P_CODESTAB BIGINT,")
      << S("    P_ANO INTEGER,") << S("    P_COMPENSA INTEGER,") << S("    P_FORMA_CALC INTEGER") << S(")");
    proctextos::AdicionaRetornos(t, ColunasResumo());
    t << S("AS") << S("BEGIN") << QString();
    // These outputs are set once, before the loop, and keep their values from one SUSPEND to the
    // next, so every returned row repeats them. P_CODESTAB, P_COMPENSA and P_FORMA_CALC are merely
    // passed through this way: the query filters by year, taxpayer and revenue codes.
    t << S("    V_COD_RECEITAS = P_COD_RECEITAS;") << S("    V_INSCRICAO = P_INSCRICAO;")
      << S("    V_CODESTAB = P_CODESTAB;") << S("    V_ANO = P_ANO;") << S("    V_COMPENSA = P_COMPENSA;")
      << S("    V_FORMA_CALC = P_FORMA_CALC;") << S("    V_VERSAO = ") + cmd.Versao + S(";")
      << S("    SALDO_NEG_ANTER = 0;");
    t << S("    FOR SELECT");
    // Each pair holds an expression over the derived table X and the output that receives it. INTO
    // matches by position, so expression and target have to be added, moved or removed together.
    proctextos::AdicionaSelecao(t, into,
                                {{S("X.ANO"), S("ANO")},
                                 {S("X.MES"), S("MES")},
                                 {S("SUM( X.ANT_DEVIDA )"), S("ANT_CALCULADA")},
                                 {S("SUM( X.LIMITE_MENSAL )"), S("LIMITE_MENSAL")},
                                 {S("SUM( X.VALOR_PRINC )"), S("PRINC_RECOLHIDO")},
                                 {S("SUM( X.JUROS )"), S("JUROS")},
                                 {S("SUM( X.ACRESC )"), S("ACRESC")},
                                 {S("SUM( X.MULTA )"), S("MULTA")},
                                 {S("SUM( X.VALOR_TOTAL )"), S("TOTAL_RECOLHIDO")},
                                 {S("SUM( X.VLR_DEN_EXP )"), S("VLR_DEN_EXP")},
                                 {S("SUM( X.VLR_AI_NF )"), S("VLR_AI_NF")}});
    // Year and month of a competence are compared as numbers, so "2015/3"
    // and "2015/03" are one month; a competence whose year or month is no
    // number (or a month outside 1 to 12) is left out rather than stopping
    // the taxpayer's whole list (the query that lists the procedure names
    // those DAEs). The revenue codes are matched as whole items of the
    // comma-separated list.
    const QString anoCompetencia = consulta::AnoCompetenciaSql(S("D.COMPETENCIA"));
    const QString mesCompetencia = consulta::MesCompetenciaSql(S("D.COMPETENCIA"));
    // The inner select groups by the competence as written, the outer one by its numbers. With
    // 100.00 paid under "2015/3" and 50.00 under "2015/03", the inner select gives two rows, both
    // 2015 and 3, and the outer sum returns one row with PRINC_RECOLHIDO 150.00. COALESCE works on
    // each part because a null part would make the whole addition null: principal 100, null
    // interest and fine 10 still add 110 to VALOR_TOTAL. Commas around both sides of POSITION keep
    // code 12 from matching inside the list "123, 45", which is searched as ",123,45,".
    t << S("    FROM") << S("    (") << S("      SELECT")
      << S("        MAX( ") + anoCompetencia + S(" ) AS ANO,")
      << S("        MAX( ") + mesCompetencia + S(" ) AS MES,")
      << S("        SUM( COALESCE( D.VALOR_PRINC, 0 ) ) AS VALOR_PRINC,")
      << S("        SUM( COALESCE( D.JUROS, 0 ) ) AS JUROS,")
      << S("        SUM( COALESCE( D.ACRESC, 0 ) ) AS ACRESC,")
      << S("        SUM( COALESCE( D.MULTA, 0 ) ) AS MULTA,")
      << S("        SUM( COALESCE( D.VALOR_PRINC, 0 ) + COALESCE( D.JUROS, 0 ) + COALESCE( D.ACRESC, 0 ) + "
           "COALESCE( D.MULTA, 0 ) ) AS VALOR_TOTAL,")
      << S("        0 AS ANT_DEVIDA, 0 AS LIMITE_MENSAL, 0 AS VLR_DEN_EXP, 0 AS VLR_AI_NF")
      << S("      FROM ") + Geralbrevanton::AUD000_DAE + S(" D")
      << S("      WHERE ") + anoCompetencia + S(" = :P_ANO")
      << S("        AND ") + mesCompetencia + S(" BETWEEN 1 AND 12")
      << S("        AND D.INSCRICAO = :P_INSCRICAO")
      << S("        AND POSITION( ',' || D.CODRECEITA || ',' IN ',' || REPLACE( :P_COD_RECEITAS, ' ', '' ) || ',' ) > 0")
      << S("      GROUP BY D.INSCRICAO, D.COMPETENCIA")
      << S("    ) X")
      << S("    GROUP BY X.ANO, X.MES");
    proctextos::AdicionaInto(t, into);
    // One SUSPEND per fetched month returns one row; a year without matching payments returns no
    // row at all.
    t << S("    DO") << S("    BEGIN") << S("        SUSPEND;") << S("    END") << S("END");

    // Saved last, so a failure while the text is being built leaves the file untouched.
    proctextos::SalvaTexto(t, QStringLiteral("CriaProcedResAntecParcial.txt"));
}

}  // namespace

// The report is given the record's list as it stood at the failure, which shows how far the text
// got. Those partial lines stay in the record until the next call clears them, so a caller must
// not use Comando after this has thrown. Exceptions not derived from std::exception pass through
// unreported.
void PreencheDadosResAntecParcial() {
    try {
        MontaTexto();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA PreencheDadosResAntecParcial: ") + QString::fromUtf8(e.what());
        TFrMensBrevanton2::Relata(texto, CmdSqlResumoAntParc.Comando);
        throw Rotinasgerais::Erro(texto);
    }
}
