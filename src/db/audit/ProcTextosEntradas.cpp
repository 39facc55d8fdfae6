// Texts of AUD_NOTAS_ENTRADAS, AUD_ITENS_ENTRADAS and AUD_ITENS_ENTANTEC: the
// entry notes and their items as flat rows.
#include "records/Geralbrevanton.h"
#include "db/audit/ProcTextosComum.h"
#include "db/audit/RegistroObjetosAud.h"

using proctextos::Coluna;
using proctextos::Selecao;

namespace {

// Decodes a literal as UTF-8. The unnamed namespace keeps this one-letter name inside the file, so
// another file can define its own.
QString S(const char* t) { return QString::fromUtf8(t); }

// Opens the text with the name in p.Nome, which has to be filled before a builder runs. CREATE OR
// ALTER lets the same text run again over an existing procedure without dropping it first. Lines
// are only appended, so the caller clears the list beforehand.
void Cabecalho(QStringList& t, const TInfCmdSqlProced& p) {
    t << QStringLiteral("CREATE OR ALTER PROCEDURE ") + p.Nome;
    t << S("(") << S("    P_CODESTAB BIGINT,") << S("    P_ANO BIGINT") << S(")");
}

// SUSPEND hands the current row to whoever selects from the procedure, once for each row fetched.
// The last END closes the BEGIN that the builder wrote after AS, so this must be the final piece,
// right after the INTO targets.
void Fecho(QStringList& t) { t << S("    DO") << S("    BEGIN") << S("        SUSPEND;") << S("    END") << S("END"); }

}  // namespace

// Appends the pieces in the order the server's grammar wants: header, RETURNS, select list,
// sources, INTO, loop end. Values pass from the select list to the outputs by position, through
// `into`, so an expression and its target are always added as one pair.
void MontaAudNotasEntradas() {
    using namespace Geralbrevanton;
    TInfCmdSqlProced& p = CmdSqlAudNotasEntradas;
    // A reference, so the lines land directly in the shared command record. Clearing it first
    // makes a second call rebuild the text instead of adding another procedure behind the first.
    QStringList& t = p.Comando;
    t.clear();
    QStringList into;
    Cabecalho(t, p);
    // Each target selected below needs a declaration here. The server refuses a procedure with an
    // undeclared target, and a text longer than its VARCHAR stops the select at that row.
    proctextos::AdicionaRetornos(t, {
        {"V_CODIGO", "BIGINT"}, {"V_DATAEMISSAO", "DATE"}, {"V_TEMPO_PERCURSO", "INT"},
        {"C_DATAENT_ESTIM", "DATE"}, {"V_DATAENT_CONFIRM", "DATE"}, {"V_FORNEC_NOME", "VARCHAR(300)"},
        {"V_NATOP", "VARCHAR(100)"}, {"V_FORNEC_CNPJ", "BIGINT"}, {"V_FORNEC_INSCRICAO", "BIGINT"},
        {"V_END_UF", "VARCHAR(2)"}, {"V_MODELO", "INTEGER"}, {"V_SERIE", "VARCHAR(10)"},
        {"V_NUMERO", "BIGINT"}, {"V_CODIGOESTAB", "BIGINT"}, {"V_CODPEDIDO", "INTEGER"},
        {"V_CODIGOLOTE", "INTEGER"}, {"V_DESCONTO", "NUMERIC(16,2)"}, {"V_REMETENTE", "BIGINT"},
        {"V_CFOP", "VARCHAR(6)"}, {"V_TOTBCICMS", "NUMERIC(16,2)"}, {"V_TOTICMS", "NUMERIC(16,2)"},
        {"V_TOTBCICMSST", "NUMERIC(16,2)"}, {"V_TOTICMSST", "NUMERIC(16,2)"}, {"V_TOTPRODUTOS", "NUMERIC(16,2)"},
        {"V_VLRFRETENOTA", "NUMERIC(16,2)"}, {"V_VLRSEGNOTA", "NUMERIC(16,2)"}, {"V_VLRDESPACESNOTA", "NUMERIC(16,2)"},
        {"V_TOTIPI", "NUMERIC(16,2)"}, {"V_VLRTOTNOTA", "NUMERIC(16,2)"}, {"V_CAIXA", "VARCHAR(1)"},
        {"V_CIFFOB", "INTEGER"}, {"V_OPERADOR", "INTEGER"}, {"V_REVISOR", "INTEGER"}, {"V_CONTROLE", "INTEGER"},
        {"V_SINTEGRA", "VARCHAR(1)"}, {"V_EFD", "VARCHAR(1)"}, {"V_DATAENTRADA", "DATE"},
        {"V_TIPO_EMITENTE", "VARCHAR(1)"}, {"V_CHAVE_NFE", "VARCHAR(80)"}, {"V_CODIGO_REG_ORIG", "INTEGER"},
        {"V_COD_ITINERARIO", "INTEGER"}, {"V_DATA_INCLUSAO", "DATE"}, {"V_HORA_INCLUSAO", "TIME"},
        {"V_LOGIN_INCLUSAO", "VARCHAR(20)"}, {"V_DATA_ALTERACAO", "DATE"}, {"V_HORA_ALTERACAO", "TIME"},
        {"V_LOGIN_ALTERACAO", "VARCHAR(20)"},
    });
    t << S("AS") << S("BEGIN") << S("    FOR SELECT");
    // C_DATAENT_ESTIM adds the travel hours to the issue date as days, because a number added to a
    // DATE counts days: 48 hours from the 10th give 48 / 24 = 2, so the 12th. A note without a
    // route row has NULL hours and so a NULL estimate.
    proctextos::AdicionaSelecao(t, into, {
        {S("A.CODIGO"), S("V_CODIGO")},
        {S("A.DATAEMISSAO"), S("V_DATAEMISSAO")},
        {S("C.TEMPO_PERCURSO"), S("V_TEMPO_PERCURSO")},
        {S("CAST( A.DATAEMISSAO + ( C.TEMPO_PERCURSO / 24 ) AS DATE )"), S("C_DATAENT_ESTIM")},
        {S("A.DATAENT_CONFIRM"), S("V_DATAENT_CONFIRM")},
        {S("B.NOME"), S("V_FORNEC_NOME")},
        {S("A.NATOP"), S("V_NATOP")},
        {S("B.CNPJ"), S("V_FORNEC_CNPJ")},
        {S("B.INSCRICAO"), S("V_FORNEC_INSCRICAO")},
        {S("B.END_UF"), S("V_END_UF")},
        {S("A.MODELO"), S("V_MODELO")},
        {S("A.SERIE"), S("V_SERIE")},
        {S("A.NUMERO"), S("V_NUMERO")},
        {S("A.CODIGOESTAB"), S("V_CODIGOESTAB")},
        {S("A.CODPEDIDO"), S("V_CODPEDIDO")},
        {S("A.CODIGOLOTE"), S("V_CODIGOLOTE")},
        {S("A.DESCONTO"), S("V_DESCONTO")},
        {S("A.REMETENTE"), S("V_REMETENTE")},
        {S("A.CFOP"), S("V_CFOP")},
        {S("A.TOTBCICMS"), S("V_TOTBCICMS")},
        {S("A.TOTICMS"), S("V_TOTICMS")},
        {S("A.TOTBCICMSST"), S("V_TOTBCICMSST")},
        {S("A.TOTICMSST"), S("V_TOTICMSST")},
        {S("A.TOTPRODUTOS"), S("V_TOTPRODUTOS")},
        {S("A.VLRFRETENOTA"), S("V_VLRFRETENOTA")},
        {S("A.VLRSEGNOTA"), S("V_VLRSEGNOTA")},
        {S("A.VLRDESPACESNOTA"), S("V_VLRDESPACESNOTA")},
        {S("A.TOTIPI"), S("V_TOTIPI")},
        {S("A.VLRTOTNOTA"), S("V_VLRTOTNOTA")},
        {S("A.CAIXA"), S("V_CAIXA")},
        {S("A.CIFFOB"), S("V_CIFFOB")},
        {S("A.OPERADOR"), S("V_OPERADOR")},
        {S("A.REVISOR"), S("V_REVISOR")},
        {S("A.CONTROLE"), S("V_CONTROLE")},
        {S("A.SINTEGRA"), S("V_SINTEGRA")},
        {S("A.EFD"), S("V_EFD")},
        {S("A.DATAENTRADA"), S("V_DATAENTRADA")},
        {S("A.TIPO_EMITENTE"), S("V_TIPO_EMITENTE")},
        {S("A.CHAVE_NFE"), S("V_CHAVE_NFE")},
        {S("A.CODIGO_REG_ORIG"), S("V_CODIGO_REG_ORIG")},
        {S("C.COD_ITINERARIO"), S("V_COD_ITINERARIO")},
        {S("A.DATA_INCLUSAO"), S("V_DATA_INCLUSAO")},
        {S("A.HORA_INCLUSAO"), S("V_HORA_INCLUSAO")},
        {S("A.LOGIN_INCLUSAO"), S("V_LOGIN_INCLUSAO")},
        {S("A.DATA_ALTERACAO"), S("V_DATA_ALTERACAO")},
        {S("A.HORA_ALTERACAO"), S("V_HORA_ALTERACAO")},
        {S("A.LOGIN_ALTERACAO"), S("V_LOGIN_ALTERACAO")},
    });
    // The outer joins keep a note whose sender or route is not found; its B or C columns then come
    // out NULL.
    t << S("    FROM ") + AUD_ENT000_NOTAS + S(" A")
      << S("    LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" B ON B.CODIGO = A.REMETENTE")
      << S("    LEFT OUTER JOIN ") + AUD_120_DISTA + S(" C ON C.CODIGO = A.CODDISTA");
    proctextos::AdicionaInto(t, into);
    Fecho(t);
    // The command record is already complete here, so a failed write leaves it filled and reaches
    // the caller as an exception.
    proctextos::SalvaTexto(t, QStringLiteral("PROC_AUD_NOTAS_ENT.txt"));
}

namespace {

// The item procedures. The texts and code of a CST, the NCM, the product's
// description, the sender's substitution registration and the credit's CST
// are declared as wide as the columns they come from, so that no stored value
// aborts a select with a string truncation.
void MontaItens(TInfCmdSqlProced& p, bool soOutrosEstados, const QString& arquivo) {
    using namespace Geralbrevanton;
    // Both item procedures are built here, each in the record passed in, so a change to a shared
    // column or join reaches the two of them.
    QStringList& t = p.Comando;
    t.clear();
    QStringList into;
    Cabecalho(t, p);

    // Coluna keeps bare pointers. Literals live as long as the program, but a name assembled at
    // run time would have to outlive this vector.
    std::vector<Coluna> colunas = {
        {"V_CODIGONOTA", "BIGINT"}, {"V_CODIGOESTAB", "BIGINT"}, {"V_CODIGO", "BIGINT"},
        {"V_CST", "VARCHAR(6)"}, {"V_DATAEMISSAO", "DATE"}, {"V_TEMPO_PERCURSO", "INT"},
        {"C_DATAENT_ESTIM", "DATE"}, {"V_DATAENT_CONFIRM", "DATE"}, {"V_CODPRODSERV", "BIGINT"},
        {"V_DESCRICAO", "VARCHAR(1000)"}, {"V_END_UF", "VARCHAR(2)"}, {"V_CNPJ", "BIGINT"},
        {"V_INSCRICAO", "BIGINT"}, {"V_INSCRICAO_ST", "VARCHAR(100)"},
    };
    // The flag's two extra columns sit inside the list, which is why it is built in pieces. They
    // shift what follows: V_CFOP is the 15th output without them and the 16th with them,
    // V_VALORPRODUTO the 34th or the 36th, so code reading by position must know which procedure
    // it queries.
    if (soOutrosEstados) colunas.push_back({"V_SIT_CADASTRAL", "INTEGER"});
    // CAMPOALIQUOTA and CAMPOVALOR are not built-in types but domains, which have to exist in the
    // database before the procedure can be created.
    const std::vector<Coluna> meio1 = {
        {"V_CFOP", "VARCHAR(4)"}, {"V_CFOP_ORIGEM", "VARCHAR(4)"}, {"V_NCM", "VARCHAR(24)"},
        {"V_COD_MVA", "INT"}, {"V_MVA", "CAMPOALIQUOTA"}, {"V_RED_BC", "CAMPOALIQUOTA"},
        {"V_REDBCICMS", "CAMPOALIQUOTA"}, {"V_ALIQUOTA", "CAMPOALIQUOTA"}, {"V_CREDICMS_PERC", "CAMPOALIQUOTA"},
        {"V_CREDICMS_VLR", "CAMPOVALOR"}, {"V_ALIQCRED_ADMITIDA", "CAMPOALIQUOTA"}, {"V_VLRCRED_ADMITIDO", "CAMPOVALOR"},
        {"V_CREDICMS_BC", "CAMPOVALOR"}, {"V_CREDICMS_TIPO", "INTEGER"}, {"V_CREDICMS_CST", "CAMPOVALOR"},
        {"V_ICMSST_REM_BC", "CAMPOVALOR"}, {"V_ICMSST_REM_VLR", "CAMPOVALOR"}, {"V_NAO_ANTECIPAR", "VARCHAR(1)"},
        {"V_ST_PAGO_NA_FONTE", "VARCHAR(1)"},
    };
    colunas.insert(colunas.end(), meio1.begin(), meio1.end());
    if (soOutrosEstados) colunas.push_back({"V_SITUACAO_ST_FONTE", "VARCHAR(12)"});
    const std::vector<Coluna> fim = {
        {"V_VALORPRODUTO", "CAMPOVALOR"}, {"V_VFRETE", "CAMPOVALOR"}, {"V_VSEG", "CAMPOVALOR"},
        {"V_VDESC_ITEM", "CAMPOVALOR"}, {"V_VACRES_ITEM", "CAMPOVALOR"}, {"V_VOUTRO", "CAMPOVALOR"},
        {"V_QUANTIDADE", "CAMPOVALOR"}, {"V_VALORUNITPROD", "CAMPOVALOR"}, {"V_UNIDADE", "VARCHAR(100)"},
        {"V_COD_NO_FORNEC", "VARCHAR(100)"}, {"V_DESCRICAO_FORN", "VARCHAR(300)"}, {"V_ICMS", "CAMPOVALOR"},
        {"V_CAD_GRUPO_MVA", "VARCHAR(1000)"}, {"V_CAD_SUBGR_MVA", "VARCHAR(1000)"}, {"V_CAD_ITEM_MVA", "VARCHAR(1000)"},
        {"V_CAD_SUBITEM_MVA", "VARCHAR(1000)"}, {"V_ANO", "INTEGER"}, {"V_END_MUNICIPIO", "VARCHAR(300)"},
        {"V_NOME_FORNEC", "VARCHAR(300)"}, {"V_COD_ITINERARIO", "INTEGER"}, {"V_MODBC", "VARCHAR(10)"},
        {"V_ORIG", "VARCHAR(6)"}, {"V_PICMS", "CAMPOALIQUOTA"}, {"V_VBC", "CAMPOVALOR"},
        {"V_VICMS", "CAMPOVALOR"}, {"V_MODBCST", "VARCHAR(10)"}, {"V_PICMSST", "CAMPOALIQUOTA"},
        {"V_PMVAST", "CAMPOALIQUOTA"}, {"V_PREDBCST", "CAMPOALIQUOTA"}, {"V_VBCST", "CAMPOVALOR"},
        {"V_VICMSST", "CAMPOVALOR"}, {"V_PREDBC", "CAMPOALIQUOTA"}, {"V_MOTDESICMS", "VARCHAR(10)"},
        {"V_VBCSTRET", "CAMPOVALOR"}, {"V_VICMSSTRET", "CAMPOVALOR"}, {"V_PBCOP", "CAMPOALIQUOTA"},
        {"V_UFST", "VARCHAR(5)"}, {"V_VBCSTDEST", "CAMPOVALOR"}, {"V_VICMSSTDEST", "CAMPOVALOR"},
        {"V_CSOSN", "VARCHAR(5)"}, {"V_PCREDSN", "CAMPOALIQUOTA"}, {"V_VCREDICMSSN", "CAMPOVALOR"},
        {"V_VRET_ADMITIDA", "CAMPOVALOR"}, {"V_CHAVE_NFE", "VARCHAR(80)"},
    };
    colunas.insert(colunas.end(), fim.begin(), fim.end());
    proctextos::AdicionaRetornos(t, colunas);
    t << S("AS") << S("BEGIN") << S("    FOR SELECT");

    // V_TEMPO_PERCURSO reads 0 when no route is found, while the estimate uses the raw hours and
    // is NULL in that case.
    std::vector<Selecao> sel = {
        {S("A.CODIGONOTA"), S("V_CODIGONOTA")},
        {S("C.CODIGOESTAB"), S("V_CODIGOESTAB")},
        {S("A.CODIGO"), S("V_CODIGO")},
        {S("A.CST"), S("V_CST")},
        {S("C.DATAEMISSAO"), S("V_DATAEMISSAO")},
        {S("COALESCE( J.TEMPO_PERCURSO, 0 )"), S("V_TEMPO_PERCURSO")},
        {S("CAST( C.DATAEMISSAO + ( J.TEMPO_PERCURSO / 24 ) AS DATE )"), S("C_DATAENT_ESTIM")},
        {S("C.DATAENT_CONFIRM"), S("V_DATAENT_CONFIRM")},
        {S("A.CODPRODSERV"), S("V_CODPRODSERV")},
        {S("B.DESCRICAO"), S("V_DESCRICAO")},
        {S("D.END_UF"), S("V_END_UF")},
        {S("D.CNPJ"), S("V_CNPJ")},
        {S("D.INSCRICAO"), S("V_INSCRICAO")},
        {S("K.INSCRICAO_ST"), S("V_INSCRICAO_ST")},
    };
    // Must go with the declaration made under the same flag: a target that is not declared stops
    // the procedure from being created, and an output without an expression would stay NULL.
    if (soOutrosEstados) sel.push_back({S("K.SIT_CADASTRAL"), S("V_SIT_CADASTRAL")});
    const std::vector<Selecao> selMeio = {
        {S("A.CFOP"), S("V_CFOP")},
        {S("A.CFOP_ORIGEM"), S("V_CFOP_ORIGEM")},
        {S("A.NCM"), S("V_NCM")},
        {S("A.COD_MVA"), S("V_COD_MVA")},
        {S("F.MVA"), S("V_MVA")},
        {S("B.RED_BC"), S("V_RED_BC")},
        {S("A.REDBCICMS"), S("V_REDBCICMS")},
        {S("B.ALIQUOTA"), S("V_ALIQUOTA")},
        {S("A.CREDICMS_PERC"), S("V_CREDICMS_PERC")},
        {S("A.CREDICMS_VLR"), S("V_CREDICMS_VLR")},
        {S("A.ALIQCRED_ADMITIDA"), S("V_ALIQCRED_ADMITIDA")},
        {S("A.VLRCRED_ADMITIDO"), S("V_VLRCRED_ADMITIDO")},
        {S("A.CREDICMS_BC"), S("V_CREDICMS_BC")},
        {S("A.CREDICMS_TIPO"), S("V_CREDICMS_TIPO")},
        {S("A.CREDICMS_CST"), S("V_CREDICMS_CST")},
        {S("A.ICMSST_REM_BC"), S("V_ICMSST_REM_BC")},
        {S("A.ICMSST_REM_VLR"), S("V_ICMSST_REM_VLR")},
        {S("A.NAO_ANTECIPAR"), S("V_NAO_ANTECIPAR")},
        {S("A.ST_PAGO_NA_FONTE"), S("V_ST_PAGO_NA_FONTE")},
    };
    sel.insert(sel.end(), selMeio.begin(), selMeio.end());
    if (soOutrosEstados) sel.push_back({S("A.SITUACAO_ST_FONTE"), S("V_SITUACAO_ST_FONTE")});
    const std::vector<Selecao> selFim = {
        {S("A.VALORPRODUTO"), S("V_VALORPRODUTO")},
        {S("A.VFRETE"), S("V_VFRETE")},
        {S("A.VSEG"), S("V_VSEG")},
        {S("A.VDESC_ITEM"), S("V_VDESC_ITEM")},
        {S("A.VACRES_ITEM"), S("V_VACRES_ITEM")},
        {S("A.VOUTRO"), S("V_VOUTRO")},
        {S("A.QUANTIDADE"), S("V_QUANTIDADE")},
        {S("A.VALORUNITPROD"), S("V_VALORUNITPROD")},
        {S("B.UNIDADE"), S("V_UNIDADE")},
        {S("A.COD_NO_FORNEC"), S("V_COD_NO_FORNEC")},
        {S("A.DESCRICAO_FORN"), S("V_DESCRICAO_FORN")},
        {S("A.ICMS"), S("V_ICMS")},
        {S("I.DESCRICAO"), S("V_CAD_GRUPO_MVA")},
        {S("H.DESCRICAO"), S("V_CAD_SUBGR_MVA")},
        {S("G.DESCRICAO"), S("V_CAD_ITEM_MVA")},
        {S("F.DESCRICAO"), S("V_CAD_SUBITEM_MVA")},
        {S("D.END_MUNICIPIO"), S("V_END_MUNICIPIO")},
        {S("D.NOME"), S("V_NOME_FORNEC")},
        {S("J.COD_ITINERARIO"), S("V_COD_ITINERARIO")},
        {S("A.MODBC"), S("V_MODBC")},
        {S("A.ORIG"), S("V_ORIG")},
        {S("A.PICMS"), S("V_PICMS")},
        {S("A.VBC"), S("V_VBC")},
        {S("A.VICMS"), S("V_VICMS")},
        {S("A.MODBCST"), S("V_MODBCST")},
        {S("A.PICMSST"), S("V_PICMSST")},
        {S("A.PMVAST"), S("V_PMVAST")},
        {S("A.PREDBCST"), S("V_PREDBCST")},
        {S("A.VBCST"), S("V_VBCST")},
        {S("A.VICMSST"), S("V_VICMSST")},
        {S("A.PREDBC"), S("V_PREDBC")},
        {S("A.MOTDESICMS"), S("V_MOTDESICMS")},
        {S("A.VBCSTRET"), S("V_VBCSTRET")},
        {S("A.VICMSSTRET"), S("V_VICMSSTRET")},
        {S("A.PBCOP"), S("V_PBCOP")},
        {S("A.UFST"), S("V_UFST")},
        {S("A.VBCSTDEST"), S("V_VBCSTDEST")},
        {S("A.VICMSSTDEST"), S("V_VICMSSTDEST")},
        {S("A.CSOSN"), S("V_CSOSN")},
        {S("A.PCREDSN"), S("V_PCREDSN")},
        {S("A.VCREDICMSSN"), S("V_VCREDICMSSN")},
        {S("A.VRET_ADMITIDA"), S("V_VRET_ADMITIDA")},
        {S("C.CHAVE_NFE"), S("V_CHAVE_NFE")},
    };
    sel.insert(sel.end(), selFim.begin(), selFim.end());
    proctextos::AdicionaSelecao(t, into, sel);

    t << S("    FROM ") + AUD_ENT001_ITENS + S(" A")
      << S("    LEFT OUTER JOIN ") + AUD_11_CADPROD + S(" B ON B.CODIGO = A.CODPRODSERV")
      << S("    LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + S(" C ON C.CODIGO = A.CODIGONOTA")
      << S("    LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + S(" D ON D.CODIGO = C.REMETENTE")
      << S("    LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + S(" F ON F.CODIGO = A.COD_MVA")
      << S("    LEFT OUTER JOIN ") + AUD_103MVA_ITENS + S(" G ON G.CODIGO = F.CODITEM")
      << S("    LEFT OUTER JOIN ") + AUD_102MVA_SUBGR + S(" H ON H.CODIGO = G.CODSUBGRUPO")
      << S("    LEFT OUTER JOIN ") + AUD_101MVA_GR + S(" I ON I.CODIGO = H.CODGRUPO")
      << S("    LEFT OUTER JOIN ") + AUD_120_DISTA + S(" J ON J.CODIGO = C.CODDISTA")
      << S("    LEFT OUTER JOIN ") + AUD_05_EMIT_DEST_TIPO + S(" K ON K.COD_EMIT_DEST = D.CODIGO")
      << S("        AND K.DATA_INI_VIG <= C.DATAENT_CONFIRM")
      << S("        AND ( K.DATA_FIM_VIG >= C.DATAENT_CONFIRM OR K.DATA_FIM_VIG IS NULL )");
    // The state is fixed in the text when it is built, so another state needs a rebuild. Only the
    // column is upper-cased here; the abbreviation has to come in capitals. A NULL state, or no
    // sender at all, makes the comparison unknown and leaves the item out.
    if (soOutrosEstados)
        t << S("    WHERE UPPER( D.END_UF ) <> ") + proctextos::LiteralSql(SiglaEstadoSedeAud());
    proctextos::AdicionaInto(t, into);
    Fecho(t);
    // The two callers pass different file names, so neither text replaces the other.
    proctextos::SalvaTexto(t, arquivo);
}

}  // namespace

// Takes items whatever the sender's state, even with no sender found, and has no V_SIT_CADASTRAL
// or V_SITUACAO_ST_FONTE output.
void MontaAudItensEntradas() {
    MontaItens(CmdSqlAudItensEntradas, false, QStringLiteral("AUD_ITENS_ENTRADAS.txt"));
}

// Narrows the same sources to senders outside the home state and adds those two outputs. It fills
// a record of its own, so the two builders can run in either order.
void MontaAudItensEntAntec() {
    MontaItens(CmdSqlAudItensEntAntec, true, QStringLiteral("AUD_ITENS_ENTANTEC.txt"));
}
