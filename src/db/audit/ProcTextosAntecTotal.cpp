// Text of CAL_ANTEC_TOTAL: the total ICMS anticipation of the entry items of
// one establishment bought outside the home state with an MVA.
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

// The output record. V_CST and V_NCM are as wide as the item's columns they
// come from, so that no stored value aborts a select.
const std::vector<Coluna>& ColunasAntecTotal() {
    // The RETURNS columns are also the working variables of the procedure: INTO fills those read
    // from the tables and the row body assigns the computed ones, so a name has to agree in this
    // list, in the select pairs and in the statements. V_MES and V_ANO come from the confirmation
    // date, V_MMES and V_AANO from DATABASE_ANTEC.
    static const std::vector<Coluna> c = {
        {"V_CODIGONOTA", "BIGINT"},
        {"V_CODIGO", "BIGINT"},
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
        {"V_NAO_ANTECIPAR", "VARCHAR(1)"},
        {"V_ST_PAGO_NA_FONTE", "VARCHAR(1)"},
        {"V_DEFINIDO_ANTEC", "VARCHAR(1)"},
        {"C_TOTAL_PROD", "DECIMAL(16,2)"},
        {"C_MVA_ADOTADA", "DECIMAL(16,2)"},
        {"C_TIPO_MVA", "INTEGER"},
        {"C_TOT_COM_MVA", "DECIMAL(16,2)"},
        {"C_RED_BC_ADOTADA", "DECIMAL(16,2)"},
        {"C_BC_REDUZIDA", "DECIMAL(16,2)"},
        {"C_BC_PAUTA", "DECIMAL(16,2)"},
        {"C_BCSUBST_ADOT", "DECIMAL(16,2)"},
        {"C_ALIQ_INTERNA", "DECIMAL(16,2)"},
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
        {"V_CODMVA_ITEM", "DOUBLE PRECISION"},
        {"V_CODMVA_PRODTRIB", "DOUBLE PRECISION"},
        {"V_CALC_COD_MVA", "DECIMAL(16,2)"},
        {"V_MVA_ITEM", "DOUBLE PRECISION"},
        {"V_MVA_CADMVA", "DOUBLE PRECISION"},
        {"V_MVA_CADMVA_ITEM", "DOUBLE PRECISION"},
        {"V_MVA_PRODTRIB", "DOUBLE PRECISION"},
        {"C_BCSUBST", "DECIMAL(16,2)"},
        {"C_VLRUNIT_SUBS", "DECIMAL(16,2)"},
        {"C_ANT_CREDITO", "DECIMAL(16,2)"},
        {"V_VLRUNIT_PAUTA", "DECIMAL(16,2)"},
        {"V_ALIQUOTA", "DOUBLE PRECISION"},
        {"C_ICMS_DEVIDO", "DECIMAL(16,2)"},
        {"C_BC_ADOTADA", "DECIMAL(16,2)"},
        {"C_ALIQCRED_ADOTAD0", "DECIMAL(16,2)"},
        {"V_ALIQCRED_ADMITIDA", "DECIMAL(16,2)"},
        {"V_VLRCRED_ADMITIDO", "DECIMAL(16,2)"},
        {"V_ALIQCRED_PRESUM", "DECIMAL(16,2)"},
        {"V_VLRCRED_PRESUM", "DECIMAL(16,2)"},
        {"CREDICMS_BC", "DECIMAL(16,2)"},
        {"CREDICMS_PERC", "DECIMAL(16,2)"},
        {"CREDICMS_VLR", "DECIMAL(16,2)"},
        {"CREDICMS_TIPO", "DECIMAL(16,2)"},
        {"ICMSST_REM_BC", "NUMERIC(16,2)"},
        {"ICMSST_REM_VLR", "NUMERIC(16,2)"},
        {"VRET_ADMITIDA", "NUMERIC(16,2)"},
        {"V_ANT_REDBC_ITEM", "NUMERIC(16,2)"},
        {"V_ANT_ALIQ_ITEM", "NUMERIC(16,2)"},
        {"C_ICMS_APAGAR", "DECIMAL(16,2)"},
        {"C_ICMS_APAGAR2", "DECIMAL(16,2)"},
        {"V_CST", "VARCHAR(6)"},
        {"V_CFOP", "VARCHAR(5)"},
        {"V_NCM", "VARCHAR(24)"},
        {"V_COD_MVA", "INTEGER"},
        {"V_DATAEMISSAO", "DATE"},
        {"V_DATAENTRADA", "DATE"},
        {"V_DATAENT_ESTIM", "DATE"},
        {"V_DATAENT_CONFIRM", "DATE"},
        {"V_DATABASE_ANTEC", "DATE"},
        {"V_MES", "INTEGER"},
        {"V_ANO", "INTEGER"},
        {"V_MMES", "INTEGER"},
        {"V_AANO", "INTEGER"},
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
        {"C_VERSAOPROC", "BIGINT"},
        {"V_CHAVE_NFE", "VARCHAR(80)"},
        {"R_CODESTAB", "BIGINT"},
        {"R_ANO", "BIGINT"},
    };
    return c;
}

QString S(const char* t) { return QString::fromUtf8(t); }

// Assembles the procedure in cmd.Comando in SQL order, then saves it. One FOR SELECT reads the
// rows, and the body takes an amount through total, MVA, reduction, debit, credit and final cut,
// where a step reads the variable set by the one before it. P_ANO does not restrict the rows in
// the WHERE written here; it is returned as R_ANO.
void MontaTextoAntecTotal() {
    using namespace Geralbrevanton;
    TInfCmdSqlProced& cmd = CmdSqlAntecTotal;
    QStringList& t = cmd.Comando;
    QStringList& into = cmd.Aux1;
    // Clearing makes the call repeatable: the record is shared by the program and still holds the
    // lines of an earlier run.
    t.clear();
    into.clear();

    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + cmd.Nome;
    t << S("(") << S("    P_CODESTAB BIGINT, ") << S("    P_ANO BIGINT") << S(")");
    proctextos::AdicionaRetornos(t, ColunasAntecTotal());
    t << S("AS") << S("BEGIN");
    t << S("    R_CODESTAB = P_CODESTAB;") << S("    R_ANO = P_ANO;");
    t << S("    FOR SELECT");

    // The zeros from COALESCE matter to the arithmetic: a NULL rate, reduction or MVA would make
    // the amounts after it NULL. V_MVA_CADMVA is found through the looked-up COD_MVA,
    // V_MVA_CADMVA_ITEM through the item's own code.
    const std::vector<Selecao> selecao = {
        {S("A.CODIGONOTA"), S("V_CODIGONOTA")},
        {S("A.CODIGO"), S("V_CODIGO")},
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
        {S("A.NAO_ANTECIPAR"), S("V_NAO_ANTECIPAR")},
        {S("A.ST_PAGO_NA_FONTE"), S("V_ST_PAGO_NA_FONTE")},
        {S("A.DEFINIDO_ANTEC"), S("V_DEFINIDO_ANTEC")},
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
        {S("COALESCE( C.MVA, 0 )"), S("V_MVA_CADMVA")},
        {S("COALESCE( D.MVA, 0 )"), S("V_MVA_CADMVA_ITEM")},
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
        {S("A.VRET_ADMITIDA"), S("VRET_ADMITIDA")},
        {S("A.ANT_REDBC_ITEM"), S("V_ANT_REDBC_ITEM")},
        {S("A.ANT_ALIQ_ITEM"), S("V_ANT_ALIQ_ITEM")},
        {S("A.CST"), S("V_CST")},
        {S("A.CFOP"), S("V_CFOP")},
        {S("A.NCM"), S("V_NCM")},
        {S("A.DATAEMISSAO"), S("V_DATAEMISSAO")},
        {S("A.DATAENTRADA"), S("V_DATAENTRADA")},
        {S("A.DATAENT_ESTIM"), S("V_DATAENT_ESTIM")},
        {S("A.DATAENT_CONFIRM"), S("V_DATAENT_CONFIRM")},
        {S("A.DATABASE_ANTEC"), S("V_DATABASE_ANTEC")},
        {S("EXTRACT( MONTH FROM A.DATAENT_CONFIRM )"), S("V_MES")},
        {S("EXTRACT( YEAR FROM A.DATAENT_CONFIRM )"), S("V_ANO")},
        {S("EXTRACT( MONTH FROM A.DATABASE_ANTEC )"), S("V_MMES")},
        {S("EXTRACT( YEAR FROM A.DATABASE_ANTEC )"), S("V_AANO")},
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
        {S("A.CHAVE_NFE"), S("V_CHAVE_NFE")},
    };
    proctextos::AdicionaSelecao(t, into, selecao);

    // Here a NULL mark is returned as 'N' and a lower-case one in upper case.
    proctextos::AdicionaFonteItensAntec(t, S("COALESCE( UPPER( A1.ST_PAGO_NA_FONTE ), 'N' )"));
    // The same table is joined twice, once per MVA code. The joins are outer because an item may
    // be here through its MVA percentage alone, with no code to match; an inner join would drop
    // it. They refer to A and H, so they have to follow the source that defines those aliases.
    t << S("    LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + S(" C ON C.CODIGO = H.COD_MVA")
      << S("    LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + S(" D ON D.CODIGO = A.CODMVA_ITEM");
    // The filter admits an item with at least one MVA source above 0, which is what the choice of
    // C_MVA_ADOTADA in the body relies on.
    t << S("    WHERE A.CODIGOESTAB = :P_CODESTAB")
      << S("      AND ") + CondicaoSqlSituacaoAntec(SituacaoAntecItem::Total, proctextos::ColunasClasseFonteAntec())
      << S("    ORDER BY A.DATABASE_ANTEC");
    proctextos::AdicionaInto(t, into);
    t << S("    DO") << S("    BEGIN");

    // Percentages are multiplied before they are divided by 100: a 2-decimal
    // rate divided by 100 first would keep only 2 decimals in dialect 3
    // (17.5 % would count as 17 %).
    t << S("    C_VERSAOPROC = ") + cmd.Versao + S(";");
    // This rate is returned for information: the amount due is reduced by C_CRED_ADOTAD0, not by
    // the rate. A presumed rate above 0 wins, then an admitted one from 0 up, then CREDICMS_PERC.
    t << S("    IF ( V_ALIQCRED_ADMITIDA >= 0 ) THEN C_ALIQCRED_ADOTAD0 = V_ALIQCRED_ADMITIDA;")
      << S("    ELSE C_ALIQCRED_ADOTAD0 = CREDICMS_PERC;")
      << S("    IF ( V_ALIQCRED_PRESUM > 0 ) THEN C_ALIQCRED_ADOTAD0 = V_ALIQCRED_PRESUM;");
    // The item's own code comes first, then the looked-up code, then the item's percentage, and
    // C_TIPO_MVA records which was used. With V_CODMVA_ITEM 12 registered at 40 and V_MVA_ITEM 30,
    // the result is 40 and type 2. A code above 0 decides even when its row is missing or holds no
    // percentage; the MVA is then 0 and the item's percentage is not tried.
    t << S("    C_MVA_ADOTADA = 0;")
      << S("    IF ( V_CODMVA_ITEM > 0 ) THEN")
      << S("    BEGIN")
      << S("        C_MVA_ADOTADA = V_MVA_CADMVA_ITEM;")
      << S("        C_TIPO_MVA = 2;")
      << S("    END")
      << S("    ELSE IF ( V_CALC_COD_MVA > 0 ) THEN")
      << S("    BEGIN")
      << S("        C_MVA_ADOTADA = V_MVA_CADMVA;")
      << S("        C_TIPO_MVA = 3;")
      << S("    END")
      << S("    ELSE")
      << S("    BEGIN")
      << S("        C_MVA_ADOTADA = V_MVA_ITEM;")
      << S("        C_TIPO_MVA = 4;")
      << S("    END");
    // Starts from CREDICMS_VLR and lets the later tests overwrite it, so their order is the
    // precedence. An admitted amount of 0 is a real value and cancels the credit; a negative or
    // NULL one leaves it.
    t << S("    C_CRED_ADOTAD0 = CREDICMS_VLR;")
      << S("    IF ( V_VLRCRED_ADMITIDO >= 0 ) THEN C_CRED_ADOTAD0 = V_VLRCRED_ADMITIDO;")
      << S("    IF ( V_VLRCRED_PRESUM > 0 ) THEN C_CRED_ADOTAD0 = V_VLRCRED_PRESUM;");
    t << S("    IF ( V_ANT_REDBC_ITEM > 0 ) THEN C_RED_BC_ADOTADA = V_ANT_REDBC_ITEM;")
      << S("    ELSE C_RED_BC_ADOTADA = V_CALC_RED_BC;");
    // Same rule as for the reduction: an item rate of 17.5 replaces a looked-up 18, an item rate
    // of 0 does not.
    t << S("    IF ( V_ANT_ALIQ_ITEM > 0 ) THEN C_ALIQ_INTERNA = V_ANT_ALIQ_ITEM;")
      << S("    ELSE C_ALIQ_INTERNA = V_CALC_ALIQUOTA;");
    // With 0 here the comparison further down yields the reduced base; a value above 0 would act
    // as a minimum base.
    t << S("    C_BC_PAUTA = 0;");
    t << S("    C_TOTAL_PROD = V_VALORPRODUTO + V_VFRETE + V_VSEG - V_VDESC_ITEM + V_VACRES_ITEM + V_VOUTRO + V_IPI;");
    // A total of 1000 with an MVA of 40 becomes 1400.
    t << S("    C_TOT_COM_MVA = C_TOTAL_PROD * ( 100 + C_MVA_ADOTADA ) / 100;");
    // A reduction of 10 takes 1400 to 1260. One above 100 would give a negative base, which is cut
    // to 0.
    t << S("    C_BC_REDUZIDA = C_TOT_COM_MVA * ( 100 - C_RED_BC_ADOTADA ) / 100;")
      << S("    IF ( C_BC_REDUZIDA < 0 ) THEN C_BC_REDUZIDA = 0;");
    t << S("    IF ( C_BC_REDUZIDA > C_BC_PAUTA ) THEN C_BCSUBST_ADOT = C_BC_REDUZIDA;")
      << S("    ELSE C_BCSUBST_ADOT = C_BC_PAUTA;");
    // A base of 1260 at 17.5 gives a debit of 220.50.
    t << S("    C_ANT_DEBITO = C_BCSUBST_ADOT * C_ALIQ_INTERNA / 100;");
    // A credit of 70 leaves 150.50 due. A credit above the debit gives 0, and the excess is not
    // passed to another item. The cut comes before the percentage reduction, so a
    // V_ANT_PRED_VLRDEV of 20 works on 150.50 and gives 120.40.
    t << S("    C_ANT_DEVIDA = C_ANT_DEBITO - C_CRED_ADOTAD0;")
      << S("    IF ( C_ANT_DEVIDA < 0 ) THEN C_ANT_DEVIDA = 0;");
    // A reduction of the value due above 100 % counts as 100 %: nothing is
    // left to collect, never a negative amount.
    t << S("    C_ANT_RECOLHER = C_ANT_DEVIDA * ( 100 - IIF( V_ANT_PRED_VLRDEV > 100, 100, V_ANT_PRED_VLRDEV ) ) / 100;");
    // The amount due and the remaining percentage cannot be negative by now, so the two columns
    // come out equal.
    t << S("    C_ICMS_APAGAR = C_ANT_RECOLHER;")
      << S("    C_ICMS_APAGAR2 = IIF( C_ICMS_APAGAR < 0, 0,  C_ICMS_APAGAR );");
    // SUSPEND must stay inside the loop and after the last assignment: it returns the row as the
    // variables stand at that moment.
    t << S("    SUSPEND;") << S("    END") << S("END");

    proctextos::SalvaTexto(t, QStringLiteral("ProcedAntTotCalcPorItem.txt"));
}

}  // namespace

// Wraps a standard exception in the program's error type with the routine name in front. The lines
// built before the failure remain in CmdSqlAntecTotal.Comando.
void PreencheDadosAntecTotal() {
    try {
        MontaTextoAntecTotal();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA PreencheDadosAntecTotal\n") +
                                  QString::fromUtf8(e.what()));
    }
}
