// Texts of CAL_ANTEC_PARCIAL and CAL_ANTEC_PARCIAL_2: the partial ICMS
// anticipation, item by item, of the entry items of one establishment bought
// outside the home state without an MVA. The first covers every year and
// takes the emission date as base date after a fixed start date; the second
// takes the items whose note was confirmed as entered in one year.
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/ClasseAntecItem.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"

#include <exception>

using proctextos::Coluna;
using proctextos::Selecao;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Chooses the output columns, the parameters, the source of V_MES and V_ANO, the year filter and
// the base date. The calculation that follows is the same for both.
enum class Variante { TodosOsAnos, PorAnoConfirmado };

// The output record of CAL_ANTEC_PARCIAL_2; that of CAL_ANTEC_PARCIAL is the
// same with four more columns and two moved (ColunasTodosOsAnos). V_CST and
// V_NCM are as wide as the item's columns they come from, so that no stored
// value aborts a select.
const std::vector<Coluna>& ColunasPorAno() {
    // The names do double duty: they form the caller's record and are the variables that INTO
    // fills and the row body computes with. Renaming one here means renaming it in SelecaoItens,
    // AdicionaCalculo and MontaTexto too, or the CREATE fails on an unknown variable.
    // CAMPOALIQUOTA and CAMPOVALOR are domains, not built-in types, so the database must already
    // define them.
    static const std::vector<Coluna> c = {
        {"V_DATAEMISSAO", "DATE"},
        {"V_DATAENT_ESTIM", "DATE"},
        {"V_DATAENT_CONFIRM", "DATE"},
        {"C_DATABASE_ANTP", "DATE"},
        {"V_CODPRODSERV", "BIGINT"},
        {"V_DESCRICAO", "VARCHAR(1000)"},
        {"V_UNIDADE", "VARCHAR(1000)"},
        {"V_QUANTIDADE", "DOUBLE PRECISION"},
        {"V_VALORUNITPROD", "DECIMAL(16,2)"},
        {"V_VALORPRODUTO", "DECIMAL(16,2)"},
        {"V_VFRETE", "DECIMAL(16,2)"},
        {"V_VSEG", "DECIMAL(16,2)"},
        {"V_VDESC_ITEM", "DECIMAL(16,2)"},
        {"V_VACRES_ITEM", "DECIMAL(16,2)"},
        {"V_VOUTRO", "DECIMAL(16,2)"},
        {"V_IPI", "DECIMAL(16,2)"},
        {"C_TOTAL_PROD", "DECIMAL(16,2)"},
        {"C_RED_BC_ADOTADA", "DECIMAL(16,2)"},
        {"C_BC_REDUZIDA", "DECIMAL(16,2)"},
        {"C_BC_PAUTA", "DECIMAL(16,2)"},
        {"C_BCSUBST_ADOT", "DECIMAL(16,2)"},
        {"C_ALIQ_INTERNA", "DECIMAL(16,2)"},
        {"C_ALIQCRED_ADOTAD0", "DECIMAL(16,2)"},
        {"C_DIFER_ALIQUOTA", "DECIMAL(16,2)"},
        {"R_FORMA_CALC", "INTEGER"},
        {"C_ANT_DEBITO", "DECIMAL(16,2)"},
        {"C_CRED_ADOTAD0", "DECIMAL(16,2)"},
        {"C_ANT_DEVIDA", "DECIMAL(16,2)"},
        {"V_ANT_PRED_VLRDEV", "CAMPOALIQUOTA"},
        {"C_ANT_RECOLHER", "DECIMAL(16,2)"},
        {"V_CALC_RED_BC", "DECIMAL(16,2)"},
        {"V_CALC_ALIQUOTA", "DECIMAL(16,2)"},
        {"V_CALC_NCM", "DECIMAL(16,2)"},
        {"V_CALC_INI_VIG", "DATE"},
        {"V_CALC_FIM_VIG", "DATE"},
        {"V_CALC_COD_CATEGORIA", "DECIMAL(16,2)"},
        {"V_CALC_COD_SUBGRUPO", "DECIMAL(16,2)"},
        {"V_RED_BC", "DOUBLE PRECISION"},
        {"C_MVA_ADOTADA", "DECIMAL(16,2)"},
        {"C_TIPO_MVA", "INTEGER"},
        {"C_TOT_COM_MVA", "DECIMAL(16,2)"},
        {"V_CODMVA_ITEM", "DOUBLE PRECISION"},
        {"V_CODMVA_PRODTRIB", "DOUBLE PRECISION"},
        {"V_CALC_COD_MVA", "DECIMAL(16,2)"},
        {"V_MVA_CADMVA", "DOUBLE PRECISION"},
        {"V_MVA_ITEM", "DOUBLE PRECISION"},
        {"V_MVA_CADMVA_ITEM", "DOUBLE PRECISION"},
        {"V_MVA_PRODTRIB", "DOUBLE PRECISION"},
        {"C_BCSUBST", "DECIMAL(16,2)"},
        {"C_VLRUNIT_SUBS", "DECIMAL(16,2)"},
        {"C_ANT_CREDITO", "DECIMAL(16,2)"},
        {"V_VLRUNIT_PAUTA", "DECIMAL(16,2)"},
        {"V_ALIQUOTA", "DOUBLE PRECISION"},
        {"C_ICMS_DEVIDO", "DECIMAL(16,2)"},
        {"C_BC_ADOTADA", "DECIMAL(16,2)"},
        {"V_ALIQCRED_ADMITIDA", "CAMPOALIQUOTA"},
        {"V_VLRCRED_ADMITIDO", "CAMPOVALOR"},
        {"V_ALIQCRED_PRESUM", "DECIMAL(16,2)"},
        {"V_VLRCRED_PRESUM", "DECIMAL(16,2)"},
        {"CREDICMS_BC", "DECIMAL(16,2)"},
        {"CREDICMS_PERC", "DECIMAL(16,2)"},
        {"CREDICMS_VLR", "DECIMAL(16,2)"},
        {"CREDICMS_TIPO", "DECIMAL(16,2)"},
        {"ICMSST_REM_BC", "NUMERIC(16,2)"},
        {"ICMSST_REM_VLR", "NUMERIC(16,2)"},
        {"V_ANT_REDBC_ITEM", "NUMERIC(16,2)"},
        {"V_ANT_ALIQ_ITEM", "NUMERIC(16,2)"},
        {"C_ICMS_APAGAR", "DECIMAL(16,2)"},
        {"C_ICMS_APAGAR2", "DECIMAL(16,2)"},
        {"V_CST", "VARCHAR(6)"},
        {"V_NAO_ANTECIPAR", "CHAR(1)"},
        {"V_CFOP", "VARCHAR(5)"},
        {"V_NCM", "VARCHAR(24)"},
        {"V_COD_MVA", "INTEGER"},
        {"V_DATAENTRADA", "DATE"},
        {"C_TIPO_DATA_ANTP", "INTEGER"},
        {"C_DATAINIBASE_AP", "DATE"},
        {"V_MES", "INTEGER"},
        {"V_ANO", "INTEGER"},
        {"V_COD_ITINERARIO", "INTEGER"},
        {"V_QTE_HORAS", "INTEGER"},
        {"C_QTE_DIAS", "INTEGER"},
        {"V_MODELO", "VARCHAR(10)"},
        {"V_SERIE", "VARCHAR(10)"},
        {"V_NUMERO", "VARCHAR(100)"},
        {"V_END_UF", "VARCHAR(2)"},
        {"V_BCICMS", "DECIMAL(16,2)"},
        {"V_ALIQUOTAICMS", "DOUBLE PRECISION"},
        {"V_ICMS", "DECIMAL(16,2)"},
        {"V_FORNEC_NOME", "VARCHAR(300)"},
        {"V_FORNEC_CNPJ", "BIGINT"},
        {"V_FORNEC_INSCRICAO", "BIGINT"},
        {"FORNEC_CODPROD", "VARCHAR(1000)"},
        {"V_CODIGONOTA", "BIGINT"},
        {"V_CODIGO", "BIGINT"},
        {"C_VERSAOPROC", "BIGINT"},
        {"V_CHAVE_NFE", "VARCHAR(80)"},
        {"R_CODESTAB", "BIGINT"},
        {"R_ANO", "BIGINT"},
    };
    return c;
}

bool Nome(const Coluna& c, const char* nome) { return qstrcmp(c.nome, nome) == 0; }

// CAL_ANTEC_PARCIAL: no V_DATAEMISSAO first; the base-date kind and start
// right after the base date; the three marks after V_NAO_ANTECIPAR; the
// emission date after V_COD_MVA.
std::vector<Coluna> ColunasTodosOsAnos() {
    std::vector<Coluna> r;
    // Three columns are dropped and six put in, three of them the same ones at a new place, so the
    // record ends three columns longer. The anchors are matched by name: if one were renamed in
    // ColunasPorAno, the columns after it would be silently left out and the procedure would refer
    // to undeclared variables.
    for (const Coluna& c : ColunasPorAno()) {
        // Skipped before the push, since a name declared twice in RETURNS is refused.
        if (Nome(c, "V_DATAEMISSAO") || Nome(c, "C_TIPO_DATA_ANTP") || Nome(c, "C_DATAINIBASE_AP")) continue;
        r.push_back(c);
        if (Nome(c, "C_DATABASE_ANTP")) {
            r.push_back({"C_TIPO_DATA_ANTP", "INTEGER"});
            r.push_back({"C_DATAINIBASE_AP", "DATE"});
        } else if (Nome(c, "V_NAO_ANTECIPAR")) {
            r.push_back({"V_DEFINIDO_ANTEC", "CHAR(1)"});
            r.push_back({"V_ST_PAGO_NA_FONTE", "CHAR(1)"});
            r.push_back({"V_SITUACAO_ST_FONTE", "CHAR(2)"});
        } else if (Nome(c, "V_COD_MVA")) {
            r.push_back({"V_DATAEMISSAO", "DATE"});
        }
    }
    return r;
}

std::vector<Selecao> SelecaoItens(Variante v) {
    // A note emitted in December and confirmed in January gets V_MES 1 in the per-year form and 12
    // in the other; V_ANO follows the same date.
    const QString mes = v == Variante::PorAnoConfirmado ? S("A.DATAENT_CONFIRM") : S("A.DATAEMISSAO");
    // Each entry ties a select expression to the variable that takes its value, which keeps the
    // select list and the INTO list in step. COALESCE puts 0 where no reduction or rate is found,
    // because a NULL there would turn the amounts computed from it into NULL.
    std::vector<Selecao> s = {
        {S("A.DATAEMISSAO"), S("V_DATAEMISSAO")},
        {S("A.DATAENT_ESTIM"), S("V_DATAENT_ESTIM")},
        {S("A.DATAENT_CONFIRM"), S("V_DATAENT_CONFIRM")},
        {S("A.CODPRODSERV"), S("V_CODPRODSERV")},
        {S("B.DESCRICAO"), S("V_DESCRICAO")},
        {S("B.UNIDADE"), S("V_UNIDADE")},
        {S("A.QUANTIDADE"), S("V_QUANTIDADE")},
        {S("A.VALORUNITPROD"), S("V_VALORUNITPROD")},
        {S("A.VALORPRODUTO"), S("V_VALORPRODUTO")},
        {S("A.VFRETE"), S("V_VFRETE")},
        {S("A.VSEG"), S("V_VSEG")},
        {S("A.VDESC_ITEM"), S("V_VDESC_ITEM")},
        {S("A.VACRES_ITEM"), S("V_VACRES_ITEM")},
        {S("A.VOUTRO"), S("V_VOUTRO")},
        {S("A.IPI"), S("V_IPI")},
        {S("A.ANT_PRED_VLRDEV"), S("V_ANT_PRED_VLRDEV")},
        {S("COALESCE( H.RED_BC, 0 )"), S("V_CALC_RED_BC")},
        {S("COALESCE( H.ALIQUOTA, 0 )"), S("V_CALC_ALIQUOTA")},
        {consulta::NumeroTextoSeguro(S("H.NCM")), S("V_CALC_NCM")},
        {S("H.DATA_INI_VIG"), S("V_CALC_INI_VIG")},
        {S("H.DATA_FIM_VIG"), S("V_CALC_FIM_VIG")},
        {S("H.COD_CATEGORIA"), S("V_CALC_COD_CATEGORIA")},
        {S("H.COD_SUBGRUPO"), S("V_CALC_COD_SUBGRUPO")},
        {S("A.CODMVA_ITEM"), S("V_CODMVA_ITEM")},
        {S("COALESCE( H.COD_MVA, 0 )"), S("V_CALC_COD_MVA")},
        {S("A.MVA"), S("V_MVA_ITEM")},
        {S("A.VALORUNITPAUTA"), S("V_VLRUNIT_PAUTA")},
        {S("B.ALIQUOTA"), S("V_ALIQUOTA")},
        {S("A.ALIQCRED_ADMITIDA"), S("V_ALIQCRED_ADMITIDA")},
        {S("A.VLRCRED_ADMITIDO"), S("V_VLRCRED_ADMITIDO")},
        {S("A.ALIQCRED_PRESUM"), S("V_ALIQCRED_PRESUM")},
        {S("A.VLRCRED_PRESUM"), S("V_VLRCRED_PRESUM")},
        {S("A.CREDICMS_BC"), S("CREDICMS_BC")},
        {S("A.CREDICMS_PERC"), S("CREDICMS_PERC")},
        {S("A.CREDICMS_VLR"), S("CREDICMS_VLR")},
        {S("A.CREDICMS_TIPO"), S("CREDICMS_TIPO")},
        {S("A.ICMSST_REM_BC"), S("ICMSST_REM_BC")},
        {S("A.ICMSST_REM_VLR"), S("ICMSST_REM_VLR")},
        {S("A.ANT_REDBC_ITEM"), S("V_ANT_REDBC_ITEM")},
        {S("A.ANT_ALIQ_ITEM"), S("V_ANT_ALIQ_ITEM")},
        {S("A.CST"), S("V_CST")},
        {S("A.NAO_ANTECIPAR"), S("V_NAO_ANTECIPAR")},
        {S("A.CFOP"), S("V_CFOP")},
        {S("A.NCM"), S("V_NCM")},
        {S("A.DATAENTRADA"), S("V_DATAENTRADA")},
        {S("EXTRACT( MONTH FROM ") + mes + S(" )"), S("V_MES")},
        {S("EXTRACT( YEAR FROM ") + mes + S(" )"), S("V_ANO")},
        {S("A.COD_ITINERARIO"), S("V_COD_ITINERARIO")},
        {S("A.TEMPO_PERCURSO"), S("V_QTE_HORAS")},
        {S("A.MODELO"), S("V_MODELO")},
        {S("A.SERIE"), S("V_SERIE")},
        {S("A.NUMERO"), S("V_NUMERO")},
        {S("A.END_UF"), S("V_END_UF")},
        {S("A.ALIQUOTAICMS"), S("V_ALIQUOTAICMS")},
        {S("A.ICMS"), S("V_ICMS")},
        {S("A.NOME"), S("V_FORNEC_NOME")},
        {S("A.CNPJ"), S("V_FORNEC_CNPJ")},
        {S("A.INSCRICAO"), S("V_FORNEC_INSCRICAO")},
        {S("A.COD_NO_FORNEC"), S("FORNEC_CODPROD")},
        {S("A.CODIGONOTA"), S("V_CODIGONOTA")},
        {S("A.CODIGO"), S("V_CODIGO")},
        {S("A.CHAVE_NFE"), S("V_CHAVE_NFE")},
    };
    // These three are declared by ColunasTodosOsAnos alone; selecting them in the per-year form
    // would name variables it does not have.
    if (v == Variante::TodosOsAnos) {
        s.push_back({S("A.DEFINIDO_ANTEC"), S("V_DEFINIDO_ANTEC")});
        s.push_back({S("A.ST_PAGO_NA_FONTE"), S("V_ST_PAGO_NA_FONTE")});
        s.push_back({S("A.SITUACAO_ST_FONTE"), S("V_SITUACAO_ST_FONTE")});
    }
    return s;
}

// The row body after the base date. Percentages are multiplied before they
// are divided by 100: a 2-decimal rate divided by 100 first keeps only 2
// decimals in dialect 3 (5.5 % would count as 5 %). Each step is held in its
// 2-decimal column, which rounds half away from zero, before the next reads it.
void AdicionaCalculo(QStringList& t) {
    // PSQL variables keep the last row's value until assigned again, so each variable computed
    // here gets a value on every path. The last match decides the credit rate: a presumed rate
    // above 0, else an admitted rate of 0 or more, else CREDICMS_PERC. With CREDICMS_PERC 12, an
    // admitted rate of 0 gives 0, one of -1 or NULL gives 12, and a presumed rate of 4 gives 4 in
    // any case.
    t << S("    IF ( V_ALIQCRED_ADMITIDA >= 0 ) THEN C_ALIQCRED_ADOTAD0 = V_ALIQCRED_ADMITIDA;")
      << S("    ELSE C_ALIQCRED_ADOTAD0 = CREDICMS_PERC;")
      << S("    IF ( V_ALIQCRED_PRESUM > 0 ) THEN C_ALIQCRED_ADOTAD0 = V_ALIQCRED_PRESUM;");
    // The credit amount follows the same precedence as the rate: an admitted 0 means no credit,
    // while a negative or NULL one falls back to CREDICMS_VLR. C_MVA_ADOTADA is 0 because the
    // items selected here have no MVA, which leaves C_TOT_COM_MVA equal to C_TOTAL_PROD.
    t << S("    IF ( V_VLRCRED_ADMITIDO >= 0 ) THEN C_CRED_ADOTAD0 = V_VLRCRED_ADMITIDO;")
      << S("    ELSE C_CRED_ADOTAD0 = CREDICMS_VLR;")
      << S("    IF ( V_VLRCRED_PRESUM > 0 ) THEN C_CRED_ADOTAD0 = V_VLRCRED_PRESUM;")
      << S("    C_MVA_ADOTADA = 0;");
    // The item's own reduction or rate replaces the looked-up one when above 0; 0 or NULL on the
    // item counts as not set, so a zero rate cannot be forced from there.
    t << S("    IF ( V_ANT_REDBC_ITEM > 0 ) THEN C_RED_BC_ADOTADA = V_ANT_REDBC_ITEM;")
      << S("    ELSE C_RED_BC_ADOTADA = V_CALC_RED_BC;")
      << S("    IF ( V_ANT_ALIQ_ITEM > 0 ) THEN C_ALIQ_INTERNA = V_ANT_ALIQ_ITEM;")
      << S("    ELSE C_ALIQ_INTERNA = V_CALC_ALIQUOTA;")
      << S("    C_DIFER_ALIQUOTA = C_ALIQ_INTERNA - V_ALIQCRED_ADMITIDA;")
      << S("    C_BC_PAUTA = 0;");
    // Products of 1000, freight 50, discount 30 and IPI 80 total 1100; a reduction of 20 leaves
    // 880. A reduction above 100 would turn the base negative and is cut to 0. With C_BC_PAUTA at
    // 0 the final comparison yields the reduced base.
    t << S("    C_TOTAL_PROD = V_VALORPRODUTO + V_VFRETE + V_VSEG - V_VDESC_ITEM + V_VACRES_ITEM + V_VOUTRO + V_IPI;")
      << S("    C_TOT_COM_MVA = C_TOTAL_PROD * ( 100 + C_MVA_ADOTADA ) / 100;")
      << S("    C_BC_REDUZIDA = C_TOT_COM_MVA * ( 100 - C_RED_BC_ADOTADA ) / 100;")
      << S("    IF ( C_BC_REDUZIDA < 0 ) THEN C_BC_REDUZIDA = 0;")
      << S("    IF ( C_BC_REDUZIDA > C_BC_PAUTA ) THEN C_BCSUBST_ADOT = C_BC_REDUZIDA;")
      << S("    ELSE C_BCSUBST_ADOT = C_BC_PAUTA;");
    // Form 1 charges the rate difference and clears the credit amount, which would otherwise be
    // returned beside a figure it did not enter: 880 at rates 18 and 7 gives 96.80. Any other
    // form, NULL included, taxes at the full rate and takes off the credit amount: 158.40 less
    // 77.00 gives 81.40. A V_ANT_PRED_VLRDEV of 25 then leaves 72.60 of the 96.80, and a credit
    // larger than the debit ends as 0 to collect.
    t << S("    IF ( P_FORMA_CALC = 1 ) THEN")
      << S("    BEGIN")
      << S("        C_CRED_ADOTAD0 = 0;")
      << S("        C_ANT_DEBITO = C_BCSUBST_ADOT * ( C_ALIQ_INTERNA - C_ALIQCRED_ADOTAD0 ) / 100;")
      << S("        C_ANT_DEVIDA = C_ANT_DEBITO;")
      << S("    END")
      << S("    ELSE")
      << S("    BEGIN")
      << S("        C_ANT_DEBITO = C_BCSUBST_ADOT * C_ALIQ_INTERNA / 100;")
      << S("        C_ANT_DEVIDA = C_ANT_DEBITO - C_CRED_ADOTAD0;")
      << S("    END");
    // A reduction of the amount due above 100 % counts as 100 %.
    t << S("    IF ( C_ANT_DEVIDA > 0 ) THEN")
      << S("        C_ANT_RECOLHER = C_ANT_DEVIDA * ( 100 - IIF( V_ANT_PRED_VLRDEV > 100, 100, V_ANT_PRED_VLRDEV ) ) / 100;")
      << S("    ELSE C_ANT_RECOLHER = C_ANT_DEVIDA;")
      << S("    IF ( C_ANT_RECOLHER < 0 ) THEN C_ANT_RECOLHER = 0;");
    // The amount to collect is also what the yearly due-versus-paid check sums.
    t << S("    C_ICMS_APAGAR = C_ANT_RECOLHER;") << S("    C_ICMS_APAGAR2 = C_ANT_RECOLHER;");
}

// Writes the procedure from top to bottom, so the order of the calls is the order of the SQL. The
// list in Aux1 is handed to the select step and used again for the INTO clause, which has to come
// after the WHERE.
void MontaTexto(Variante v, TInfCmdSqlProced& cmd, const QString& arquivo) {
    QStringList& t = cmd.Comando;
    QStringList& into = cmd.Aux1;
    // Both lists belong to a record that outlives the call; without clearing, a second call would
    // append another procedure and repeat the INTO names.
    t.clear();
    into.clear();
    const bool porAno = v == Variante::PorAnoConfirmado;

    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + cmd.Nome;
    // P_ANO is declared in both forms, but the WHERE written below uses it in the per-year form
    // alone; in the other it is just returned as R_ANO.
    t << S("(") << S("    P_CODESTAB BIGINT,") << S("    P_ANO INTEGER,");
    if (porAno)
        t << S("    P_FORMA_CALC INTEGER,") << S("    P_TIPO_DATA_BASE_AP DATE");
    else
        t << S("    P_FORMA_CALC INTEGER");
    t << S(")");
    proctextos::AdicionaRetornos(t, porAno ? ColunasPorAno() : ColunasTodosOsAnos());
    t << S("AS") << S("BEGIN") << QString();
    t << S("    R_CODESTAB = P_CODESTAB;") << S("    R_ANO = P_ANO;") << S("    R_FORMA_CALC = P_FORMA_CALC;");
    t << S("    FOR SELECT");
    proctextos::AdicionaSelecao(t, into, SelecaoItens(v));
    // An empty text in place of NULL reads as unmarked in the situation condition, which looks for
    // 'S' and nothing else.
    proctextos::AdicionaFonteItensAntec(t, S("COALESCE( A1.ST_PAGO_NA_FONTE, '' )"));
    // The condition arrives in its own parentheses, so the ANDs around it cannot split it.
    // Parameters take a colon inside the SELECT and none in the assignments of the body.
    t << S("    WHERE A.CODIGOESTAB = :P_CODESTAB")
      << S("      AND ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::Parcial, proctextos::ColunasClasseFonteAntec());
    // An item with no confirmation date gives a NULL year and is left out.
    if (porAno) t << S("      AND EXTRACT( YEAR FROM A.DATAENT_CONFIRM ) = :P_ANO");
    proctextos::AdicionaInto(t, into);
    t << S("    DO") << QString() << S("    BEGIN");
    t << S("    C_VERSAOPROC = ") + cmd.Versao + S(";");
    // Kind 2 marks the confirmation date as base, kind 1 the emission date. In the all-years form
    // the comparison is strict, so a note emitted on the start date itself, or with no emission
    // date, takes the confirmation date and kind 2.
    if (porAno) {
        t << S("    C_DATABASE_ANTP = V_DATAENT_CONFIRM;") << S("    C_TIPO_DATA_ANTP = 2;");
    } else {
        // The emission date is the base from a start date fixed here.
        t << S("    C_DATAINIBASE_AP = ") + Rotinasgerais::TrataDataFirebird(S("20/02/2017")) + S(";")
          << S("    IF ( V_DATAEMISSAO > C_DATAINIBASE_AP ) THEN")
          << S("    BEGIN")
          << S("        C_DATABASE_ANTP = V_DATAEMISSAO;")
          << S("        C_TIPO_DATA_ANTP = 1;")
          << S("    END")
          << S("    ELSE")
          << S("    BEGIN")
          << S("        C_DATABASE_ANTP = V_DATAENT_CONFIRM;")
          << S("        C_TIPO_DATA_ANTP = 2;")
          << S("    END");
    }
    AdicionaCalculo(t);
    // SUSPEND hands the row to the caller, and the loop goes on when the next one is fetched. The
    // first END closes the loop, the second the procedure.
    t << QString() << S("    SUSPEND;") << S("    END") << S("END");

    // Reached only once the text is complete, so a failure while building it leaves the file as it
    // was.
    proctextos::SalvaTexto(t, arquivo);
}

// Turns a standard exception into the program's own error type. Both forms report the same routine
// name, so the prefix does not tell which procedure failed; cmd.Comando keeps the lines added up
// to the failure.
void Montagem(Variante v, TInfCmdSqlProced& cmd, const char* arquivo) {
    try {
        MontaTexto(v, cmd, S(arquivo));
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA PreencheDadosAntecParcial\n") +
                                  QString::fromUtf8(e.what()));
    }
}

}  // namespace

void PreencheDadosAntecParcial() { Montagem(Variante::TodosOsAnos, CmdSqlAntecParcial, "TextoCriaProcAntParc.txt"); }

// Record and variant must match: the record supplies the name and version, the variant the columns
// and the filter.
void PreencheDadosAntecParcial_2() {
    Montagem(Variante::PorAnoConfirmado, CmdSqlAntecParcial2, "TextoCriaProcAntParc_2.txt");
}
