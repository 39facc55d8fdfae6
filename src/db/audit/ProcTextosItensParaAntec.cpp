// Texts of AUD_ITENS_PARA_ANTEC (the entry items of one establishment bought
// from other states, with an anticipation computed per item) and DAES_ANTEC
// (the imported state payment documents with their competence).
#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"

#include <exception>

using proctextos::Coluna;
using proctextos::Selecao;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Only builds the error; the catch blocks have to throw what it returns. The original message
// follows the routine's name on a second line, so the cause is kept.
Rotinasgerais::Erro Relanca(const char* rotina, const std::exception& e) {
    return Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QString::fromLatin1(rotina) + QLatin1Char('\n') +
                               QString::fromUtf8(e.what()));
}

// V_CST and V_NCM are as wide as the item's columns they come from.
const std::vector<Coluna>& ColunasItensParaAntec() {
    // Built once, on the first call, and shared by reference afterwards. A DECIMAL(16,2) output is
    // rounded at each assignment, so the calculation goes on from two decimals: an MVA of 33.333
    // is used as 33.33. C_CRED_ADOTAD0 ends in the digit zero, and the procedure body must spell
    // it the same way.
    static const std::vector<Coluna> c = {
        {"V_CODIGONOTA", "BIGINT"}, {"V_CODIGO", "BIGINT"}, {"V_CODPRODSERV", "BIGINT"},
        {"V_DESCRICAO", "VARCHAR(1000)"}, {"V_UNIDADE", "VARCHAR(1000)"}, {"V_QUANTIDADE", "DOUBLE PRECISION"},
        {"V_VALORUNITPROD", "DECIMAL(16,2)"}, {"V_VALORPRODUTO", "DECIMAL(16,2)"}, {"V_VFRETE", "DECIMAL(16,2)"},
        {"V_VSEG", "DECIMAL(16,2)"}, {"V_VDESC_ITEM", "DECIMAL(16,2)"}, {"V_VACRES_ITEM", "DECIMAL(16,2)"},
        {"V_VOUTRO", "DECIMAL(16,2)"}, {"V_IPI", "DECIMAL(16,2)"}, {"V_NAO_ANTECIPAR", "VARCHAR(1)"},
        {"V_DEFINIDO_ANTEC", "VARCHAR(1)"}, {"C_TOTAL_PROD", "DECIMAL(16,2)"}, {"C_MVA_ADOTADA", "DECIMAL(16,2)"},
        {"C_TIPO_MVA", "INTEGER"}, {"C_TOT_COM_MVA", "DECIMAL(16,2)"}, {"C_RED_BC_ADOTADA", "DECIMAL(16,2)"},
        {"C_BC_REDUZIDA", "DECIMAL(16,2)"}, {"C_BC_PAUTA", "DECIMAL(16,2)"}, {"C_BCSUBST_ADOT", "DECIMAL(16,2)"},
        {"C_ALIQ_INTERNA", "DECIMAL(16,2)"}, {"C_ANT_DEBITO", "DECIMAL(16,2)"}, {"C_CRED_ADOTAD0", "DECIMAL(16,2)"},
        {"C_ANT_DEVIDA", "DECIMAL(16,2)"}, {"C_PERC_ABATER", "DECIMAL(16,2)"}, {"C_ANT_RECOLHER", "DECIMAL(16,2)"},
        {"V_CALC_RED_BC", "DECIMAL(16,2)"}, {"V_CALC_ALIQUOTA", "DECIMAL(16,2)"}, {"V_CALC_NCM", "DECIMAL(16,2)"},
        {"V_CALC_INI_VIG", "DATE"}, {"V_CALC_FIM_VIG", "DATE"}, {"V_CALC_COD_CATEGORIA", "DECIMAL(16,2)"},
        {"V_CALC_COD_SUBGRUPO", "DECIMAL(16,2)"}, {"V_RED_BC", "DOUBLE PRECISION"}, {"V_CODMVA_ITEM", "DOUBLE PRECISION"},
        {"V_CODMVA_PRODTRIB", "DOUBLE PRECISION"}, {"V_CALC_COD_MVA", "DECIMAL(16,2)"}, {"V_MVA_CADMVA", "DOUBLE PRECISION"},
        {"V_MVA_CADMVA_ITEM", "DOUBLE PRECISION"}, {"V_MVA_PRODTRIB", "DOUBLE PRECISION"}, {"C_BCSUBST", "DECIMAL(16,2)"},
        {"C_VLRUNIT_SUBS", "DECIMAL(16,2)"}, {"C_ANT_CREDITO", "DECIMAL(16,2)"}, {"V_VLRUNIT_PAUTA", "DECIMAL(16,2)"},
        {"V_ALIQUOTA", "DOUBLE PRECISION"}, {"C_ICMS_DEVIDO", "DECIMAL(16,2)"}, {"C_BC_ADOTADA", "DECIMAL(16,2)"},
        {"V_VLRCRED_ADMITIDO", "DECIMAL(16,2)"}, {"CREDICMS_BC", "DECIMAL(16,2)"}, {"CREDICMS_PERC", "DECIMAL(16,2)"},
        {"CREDICMS_VLR", "DECIMAL(16,2)"}, {"CREDICMS_TIPO", "DECIMAL(16,2)"}, {"ICMSST_REM_BC", "NUMERIC(16,2)"},
        {"ICMSST_REM_VLR", "NUMERIC(16,2)"}, {"V_ANT_REDBC_ITEM", "NUMERIC(16,2)"}, {"V_ANT_ALIQ_ITEM", "NUMERIC(16,2)"},
        {"C_ICMS_APAGAR", "DECIMAL(16,2)"}, {"C_ICMS_APAGAR2", "DECIMAL(16,2)"}, {"V_CST", "VARCHAR(6)"},
        {"V_CFOP", "VARCHAR(5)"}, {"V_NCM", "VARCHAR(24)"}, {"V_COD_MVA", "INTEGER"},
        {"V_DATAEMISSAO", "DATE"}, {"V_DATAENTRADA", "DATE"}, {"V_DATAENT_CONFIRM", "DATE"},
        {"V_MES", "INTEGER"}, {"V_ANO", "INTEGER"}, {"V_COD_ITINERARIO", "INTEGER"},
        {"V_QTE_HORAS", "INTEGER"}, {"C_QTE_DIAS", "INTEGER"}, {"V_MODELO", "VARCHAR(10)"},
        {"V_SERIE", "VARCHAR(10)"}, {"V_NUMERO", "VARCHAR(100)"}, {"V_END_UF", "VARCHAR(2)"},
        {"V_BCICMS", "DECIMAL(16,2)"}, {"V_ALIQUOTAICMS", "DOUBLE PRECISION"}, {"V_ICMS", "DECIMAL(16,2)"},
        {"V_FORNEC_NOME", "VARCHAR(300)"}, {"V_FORNEC_CNPJ", "BIGINT"}, {"V_FORNEC_INSCRICAO", "BIGINT"},
        {"FORNEC_CODPROD", "VARCHAR(1000)"}, {"C_VERSAOPROC", "BIGINT"}, {"V_CHAVE_NFE", "VARCHAR(80)"},
    };
    return c;
}

}  // namespace

// The common part of the item-anticipation text: outputs, declarations, the
// select with its sources, the filter lines, the order and the targets.
void PreencheDadosAntecComun(QStringList& texto, QStringList& into, const QStringList& filtros) {
    using namespace Geralbrevanton;
    // Nothing is cleared here and only the middle of a procedure is appended. The caller must
    // already have written the CREATE line and the input parameters, must pass `into` empty, and
    // must add the DO block afterwards.
    try {
        proctextos::AdicionaRetornos(texto, ColunasItensParaAntec());
        texto << S("AS") << S("BEGIN") << S("    FOR SELECT");
        // An item without a taxation or MVA row gets 0 from the COALESCE calls, which the caller's
        // `> 0` test reads as not given and its arithmetic can use. Month and year come from the
        // confirmed entry date and are NULL without one. The order need not follow the RETURNS
        // list, since each expression carries its own target: V_VLRUNIT_PAUTA is sixth here and
        // much later there.
        const std::vector<Selecao> sel = {
            {S("A.CODIGONOTA"), S("V_CODIGONOTA")},
            {S("A.CODIGO"), S("V_CODIGO")},
            {S("A.CODPRODSERV"), S("V_CODPRODSERV")},
            {S("A.QUANTIDADE"), S("V_QUANTIDADE")},
            {S("A.VALORUNITPROD"), S("V_VALORUNITPROD")},
            {S("A.VALORUNITPAUTA"), S("V_VLRUNIT_PAUTA")},
            {S("A.VALORPRODUTO"), S("V_VALORPRODUTO")},
            {S("A.VFRETE"), S("V_VFRETE")},
            {S("A.VSEG"), S("V_VSEG")},
            {S("A.VDESC_ITEM"), S("V_VDESC_ITEM")},
            {S("A.VACRES_ITEM"), S("V_VACRES_ITEM")},
            {S("A.VOUTRO"), S("V_VOUTRO")},
            {S("A.IPI"), S("V_IPI")},
            {S("A.NAO_ANTECIPAR"), S("V_NAO_ANTECIPAR")},
            {S("A.DEFINIDO_ANTEC"), S("V_DEFINIDO_ANTEC")},
            {S("A.CODMVA_ITEM"), S("V_CODMVA_ITEM")},
            {S("COALESCE( H.COD_MVA, 0 )"), S("V_CALC_COD_MVA")},
            {S("COALESCE( C.MVA, 0 )"), S("V_MVA_CADMVA")},
            {S("COALESCE( D.MVA, 0 )"), S("V_MVA_CADMVA_ITEM")},
            {S("A.CST"), S("V_CST")},
            {S("A.CFOP"), S("V_CFOP")},
            {S("A.NCM"), S("V_NCM")},
            {S("B.ALIQUOTA"), S("V_ALIQUOTA")},
            {S("A.CREDICMS_BC"), S("CREDICMS_BC")},
            {S("A.CREDICMS_PERC"), S("CREDICMS_PERC")},
            {S("A.CREDICMS_VLR"), S("CREDICMS_VLR")},
            {S("A.CREDICMS_TIPO"), S("CREDICMS_TIPO")},
            {S("A.ICMSST_REM_BC"), S("ICMSST_REM_BC")},
            {S("A.ICMSST_REM_VLR"), S("ICMSST_REM_VLR")},
            {S("A.ANT_REDBC_ITEM"), S("V_ANT_REDBC_ITEM")},
            {S("A.ANT_ALIQ_ITEM"), S("V_ANT_ALIQ_ITEM")},
            {S("A.VLRCRED_ADMITIDO"), S("V_VLRCRED_ADMITIDO")},
            {S("B.DESCRICAO"), S("V_DESCRICAO")},
            {S("B.UNIDADE"), S("V_UNIDADE")},
            {S("A.COD_NO_FORNEC"), S("FORNEC_CODPROD")},
            {S("A.DATAEMISSAO"), S("V_DATAEMISSAO")},
            {S("A.DATAENTRADA"), S("V_DATAENTRADA")},
            {S("A.COD_ITINERARIO"), S("V_COD_ITINERARIO")},
            {S("A.TEMPO_PERCURSO"), S("V_QTE_HORAS")},
            {S("A.DATAENT_CONFIRM"), S("V_DATAENT_CONFIRM")},
            {S("EXTRACT( MONTH FROM A.DATAENT_CONFIRM )"), S("V_MES")},
            {S("EXTRACT( YEAR FROM A.DATAENT_CONFIRM )"), S("V_ANO")},
            {S("A.MODELO"), S("V_MODELO")},
            {S("A.SERIE"), S("V_SERIE")},
            {S("A.NUMERO"), S("V_NUMERO")},
            {S("A.END_UF"), S("V_END_UF")},
            {S("A.ALIQUOTAICMS"), S("V_ALIQUOTAICMS")},
            {S("A.ICMS"), S("V_ICMS")},
            {S("H.DATA_INI_VIG"), S("V_CALC_INI_VIG")},
            {S("H.DATA_FIM_VIG"), S("V_CALC_FIM_VIG")},
            {S("COALESCE( H.RED_BC, 0 )"), S("V_CALC_RED_BC")},
            {S("COALESCE( H.ALIQUOTA, 0 )"), S("V_CALC_ALIQUOTA")},
            {S("H.COD_CATEGORIA"), S("V_CALC_COD_CATEGORIA")},
            {S("H.NCM"), S("V_CALC_NCM")},
            {S("H.COD_SUBGRUPO"), S("V_CALC_COD_SUBGRUPO")},
            {S("A.NOME"), S("V_FORNEC_NOME")},
            {S("A.CNPJ"), S("V_FORNEC_CNPJ")},
            {S("A.INSCRICAO"), S("V_FORNEC_INSCRICAO")},
            {S("A.CHAVE_NFE"), S("V_CHAVE_NFE")},
        };
        proctextos::AdicionaSelecao(texto, into, sel);
        // The derived table puts item, note, sender and route under the single alias A, so the
        // filters and the order need not know the inner joins. COD_PROD_TRIB is passed out because
        // the join of H uses it.
        texto << S("    FROM") << S("    (") << S("      SELECT")
              << S("        A1.CODIGONOTA, A1.CODIGO, A1.CODPRODSERV, A1.COD_PROD_TRIB, A1.QUANTIDADE, A1.VALORUNITPROD,");
        // Several of these amounts are added up in the procedure, and a single NULL would make the
        // sum NULL: 1000 plus a NULL freight is NULL, not 1000. An amount newly used in the
        // calculation belongs in this list.
        const char* zeros[] = {"VALORUNITPAUTA", "VALORPRODUTO", "VFRETE", "VSEG", "VDESC_ITEM", "VACRES_ITEM",
                               "VOUTRO", "IPI", "CREDICMS_BC", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_TIPO",
                               "ICMSST_REM_BC", "ICMSST_REM_VLR", "ANT_REDBC_ITEM", "ANT_ALIQ_ITEM",
                               "VLRCRED_ADMITIDO", "ALIQUOTAICMS", "ICMS"};
        // Each turn writes one column under its old name, such as COALESCE( A1.VFRETE, 0 ) AS
        // VFRETE, and ends it with a comma, which is valid only because more columns follow.
        for (const char* z : zeros)
            texto << S("        COALESCE( A1.") + S(z) + S(", 0 ) AS ") + S(z) + S(",");
        // COD_MVA leaves as CODMVA_ITEM to keep the item's own code apart from that of the
        // taxation row. The same MVA table is then joined twice: as C through H, which therefore
        // has to come first, and as D through the item.
        texto << S("        COALESCE( A1.COD_MVA, 0 ) AS CODMVA_ITEM,")
              << S("        A1.COD_NO_FORNEC, A1.CST, A1.CFOP, A1.NCM,")
              << S("        COALESCE( UPPER( A1.NAO_ANTECIPAR ), 'N' ) AS NAO_ANTECIPAR,")
              << S("        COALESCE( UPPER( A1.DEFINIDO_ANTEC ), 'N' ) AS DEFINIDO_ANTEC,")
              << S("        B1.CODIGOESTAB, B1.DATAEMISSAO, B1.DATAENTRADA, B1.DATAENT_CONFIRM,")
              << S("        B1.MODELO, B1.SERIE, B1.NUMERO, B1.CHAVE_NFE,")
              << S("        C1.END_UF, C1.NOME, C1.CNPJ, C1.INSCRICAO,")
              << S("        D1.COD_ITINERARIO, D1.TEMPO_PERCURSO")
              << S("      FROM ") + AUD_ENT001_ITENS + S(" A1")
              << S("      LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" B1 ON B1.CODIGO = A1.CODIGONOTA")
              << S("      LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" C1 ON C1.CODIGO = B1.REMETENTE")
              << S("      LEFT OUTER JOIN ") + AUD_120_DISTA + S(" D1 ON D1.CODIGO = B1.CODDISTA")
              << S("    ) A")
              << S("    LEFT OUTER JOIN ") + AUD_11_CADPROD + S(" B ON B.CODIGO = A.CODPRODSERV")
              << S("    LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + S(" H ON H.CODIGO = A.COD_PROD_TRIB")
              << S("    LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + S(" C ON C.CODIGO = H.COD_MVA")
              << S("    LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + S(" D ON D.CODIGO = A.CODMVA_ITEM")
              << S("    LEFT OUTER JOIN ") + AUD_02_ESTAB + S(" F ON F.CODIGO = A.CODIGOESTAB");
        // Filters go in as ready lines, so the first must open with WHERE; they can use the outer
        // aliases such as A, B and H. An empty list would leave in the items of all
        // establishments.
        texto << filtros;
        // The earliest confirmed entries come first; items of the same date have no fixed order
        // among themselves.
        texto << S("    ORDER BY A.DATAENT_CONFIRM");
        // INTO has to stand after the whole select, ORDER BY included, which is why the targets
        // wait in `into` until now.
        proctextos::AdicionaInto(texto, into);
    } catch (const std::exception& e) {
        throw Relanca("PreencheDadosAntecComun", e);
    }
}

// The loop works out each item step by step, each assignment reading the one before it. Goods of
// 1000, freight 50 and discount 50 make a total of 1000.00; an MVA of 40 gives 1000 * 140 / 100 =
// 1400.00; a base reduction of 10 gives 1400 * 90 / 100 = 1260.00; a rate of 17.5 gives a debit of
// 220.50; a credit of 120 leaves 100.50 to collect.
void PreencheDadosItensParaAntec() {
    try {
        TInfCmdSqlProced& p = CmdSqlItensParaAntec;
        QStringList& t = p.Comando;
        // The shared record is rebuilt in place, so an exception on the way leaves a partial text
        // in it.
        t.clear();
        QStringList into;
        t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
        t << S("(") << S("    P_CODESTAB BIGINT,") << S("    P_ANO BIGINT") << S(")");
        // The colon marks P_CODESTAB as a parameter inside the select; the statements of the loop
        // name variables without it. In that loop an admitted credit above 0 replaces the item's
        // own: 80 admitted against 120 gives 80, while 0 admitted gives 120. Negative results stop
        // at 0: a debit of 220.50 with a credit of 300 gives 0, not -79.50.
        PreencheDadosAntecComun(t, into,
                                {S("    WHERE A.CODIGOESTAB = :P_CODESTAB"),
                                 S("      AND UPPER( A.END_UF ) <> ") + proctextos::LiteralSql(SiglaEstadoSedeAud())});
        // Percentages are multiplied before they are divided by 100, so that
        // a rate such as 17.5 % counts whole.
        t << S("    DO") << S("    BEGIN")
          << S("    C_VERSAOPROC = 1;")
          // The taxation's MVA when it gives one; else the MVA of the item's
          // own MVA row (0 when there is none).
          << S("    IF ( V_MVA_CADMVA > 0 ) THEN C_MVA_ADOTADA = V_MVA_CADMVA;")
          << S("    ELSE C_MVA_ADOTADA = V_MVA_CADMVA_ITEM;")
          << S("    IF ( V_VLRCRED_ADMITIDO > 0 ) THEN C_CRED_ADOTAD0 = V_VLRCRED_ADMITIDO;")
          << S("    ELSE C_CRED_ADOTAD0 = CREDICMS_VLR;")
          << S("    C_RED_BC_ADOTADA = V_CALC_RED_BC;")
          << S("    C_ALIQ_INTERNA = V_CALC_ALIQUOTA;")
          << S("    C_PERC_ABATER = 0;")
          << S("    C_BC_PAUTA = 0;")
          << S("    C_TOTAL_PROD = V_VALORPRODUTO + V_VFRETE + V_VSEG - V_VDESC_ITEM + V_VACRES_ITEM + V_VOUTRO + V_IPI;")
          << S("    C_TOT_COM_MVA = C_TOTAL_PROD * ( 100 + C_MVA_ADOTADA ) / 100;")
          << S("    C_BC_REDUZIDA = C_TOT_COM_MVA * ( 100 - C_RED_BC_ADOTADA ) / 100;")
          << S("    IF ( C_BC_REDUZIDA < 0 ) THEN C_BC_REDUZIDA = 0;")
          << S("    IF ( C_BC_REDUZIDA > C_BC_PAUTA ) THEN C_BCSUBST_ADOT = C_BC_REDUZIDA;")
          << S("    ELSE C_BCSUBST_ADOT = C_BC_PAUTA;")
          << S("    C_ANT_DEBITO = C_BCSUBST_ADOT * C_ALIQ_INTERNA / 100;")
          << S("    C_ANT_DEVIDA = C_ANT_DEBITO - C_CRED_ADOTAD0;")
          << S("    IF ( C_ANT_DEVIDA < 0 ) THEN C_ANT_DEVIDA = 0;")
          << S("    C_ANT_RECOLHER = C_ANT_DEVIDA * ( 100 - C_PERC_ABATER ) / 100;")
          << S("    C_ICMS_APAGAR = C_ANT_RECOLHER;")
          << S("    C_ICMS_APAGAR2 = IIF( C_ICMS_APAGAR < 0, 0, C_ICMS_APAGAR );")
          << S("    SUSPEND;") << S("    END") << S("END");
        // An item without a taxation row still comes out of the finished procedure: its rate is 0,
        // so its debit and the amount to collect are 0 as well.
        proctextos::SalvaTexto(t, QStringLiteral("TextoCriaProcItensParaAnt.txt"));
    } catch (const std::exception& e) {
        throw Relanca("PreencheDadosItensParaAntec", e);
    }
}

// The procedure takes no input parameters and returns all rows of ZUF_DAE, so whoever wants one
// registration or month has to filter the result.
void PreencheDadosDaesAntec() {
    try {
        TInfCmdSqlProced& p = CmdSqlDaesAntec;
        QStringList& t = p.Comando;
        t.clear();
        QStringList into;
        t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
        // The type text is passed on as written and may carry a constraint: NOT NULL makes a row
        // without CODDAE fail instead of coming out. The two C_ outputs have no column behind
        // them; the loop fills them.
        proctextos::AdicionaRetornos(t, {
            {"C_COMPET_ANO", "INTEGER"}, {"C_COMPET_MES", "INTEGER"}, {"V_CODDAE", "BIGINT NOT NULL"},
            {"V_INSCRICAO", "BIGINT"}, {"V_CAMPO1", "INTEGER"}, {"V_AGENTE_ARREC", "VARCHAR(200)"},
            {"V_COMPETENCIA", "VARCHAR(200)"}, {"V_CAMPO7", "INTEGER"}, {"V_DATA1", "DATE"},
            {"V_DATA2", "DATE"}, {"V_CAMPO2", "DECIMAL(12,2)"}, {"V_CODRECEITA", "INTEGER"},
            {"V_DESC_RECEITA", "VARCHAR(200)"}, {"V_VALOR_PRINC", "DECIMAL(12,2)"}, {"V_VALOR2", "DECIMAL(12,2)"},
            {"V_VALOR3", "DECIMAL(12,2)"}, {"V_VALOR4", "DECIMAL(12,2)"}, {"V_VALOR_TOTAL", "DECIMAL(12,2)"},
            {"V_CAMPO3", "VARCHAR(200)"}, {"V_CAMPO4", "VARCHAR(200)"}, {"V_CAMPO5", "VARCHAR(200)"},
            {"V_CAMPO6", "VARCHAR(200)"}, {"V_DDATA1", "DATE"}, {"V_DDATA2", "DATE"}, {"V_CODIGOIMP", "INTEGER"},
        });
        t << S("AS") << S("BEGIN") << S("    FOR SELECT");
        // DATA1 and DATA2 hold "dd/mm/yyyy" texts. The server reads a date
        // with slashes month first, but one with dots day first: the slashes
        // become dots before the conversion.
        const auto data = [](const char* c) {
            // TRIM runs before NULLIF so that a text of blanks also becomes NULL and gives a NULL
            // date, where converting it would abort the select. 05/03/2020 turns into 05.03.2020,
            // the 5th of March. Other text that is not a date still raises an error.
            return S("CAST( REPLACE( NULLIF( TRIM( D.") + S(c) + S(" ), '' ), '/', '.' ) AS DATE )");
        };
        std::vector<Selecao> sel = {{S("D.CODDAE"), S("V_CODDAE")},
                                    {S("D.INSCRICAO"), S("V_INSCRICAO")},
                                    {S("D.CAMPO1"), S("V_CAMPO1")},
                                    {S("D.AGENTE_ARREC"), S("V_AGENTE_ARREC")},
                                    {S("D.COMPETENCIA"), S("V_COMPETENCIA")},
                                    {S("D.CAMPO7"), S("V_CAMPO7")},
                                    {data("DATA1"), S("V_DATA1")},
                                    {data("DATA2"), S("V_DATA2")}};
        // These columns are copied without conversion, DDATA1 and DDATA2 among them, unlike DATA1
        // and DATA2 above.
        const char* resto[] = {"CAMPO2", "CODRECEITA", "DESC_RECEITA", "VALOR_PRINC", "VALOR2", "VALOR3", "VALOR4",
                               "VALOR_TOTAL", "CAMPO3", "CAMPO4", "CAMPO5", "CAMPO6", "DDATA1", "DDATA2", "CODIGOIMP"};
        // The target's name is derived from the column's: CAMPO2 becomes D.CAMPO2 into V_CAMPO2. A
        // column added to the list needs an output of exactly that name among the declarations.
        for (const char* c : resto) sel.push_back({S("D.") + S(c), S("V_") + S(c)});
        proctextos::AdicionaSelecao(t, into, sel);
        // With no ORDER BY, the documents come in whatever order the server reads them.
        t << S("    FROM ") + Geralbrevanton::ZUF_DAE + S(" D");
        proctextos::AdicionaInto(t, into);
        // The competence is taken from the converted DATA1, not from the COMPETENCIA text, and is
        // NULL when that date is. Both parts must be set before SUSPEND, which sends the row as it
        // stands; set after it, they would show up one row late.
        t << S("    DO") << S("    BEGIN")
          << S("        C_COMPET_ANO = EXTRACT( YEAR FROM V_DATA1 );")
          << S("        C_COMPET_MES = EXTRACT( MONTH FROM V_DATA1 );")
          << S("        SUSPEND;") << S("    END") << S("END");
        proctextos::SalvaTexto(t, QStringLiteral("ProcDaeAntParcial.txt"));
    } catch (const std::exception& e) {
        throw Relanca("PreencheDadosDaesAntec", e);
    }
}
