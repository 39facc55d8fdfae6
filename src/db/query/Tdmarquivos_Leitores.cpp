// Queries of the audit query module that the note editors, the product
// register and the audit queries window read single rows and whole rows
// with: the readers of one payment form, receipt form, emitter, entry note
// (with its sender) and exit note; the products without a product group; the
// PARAMETROS rows; the entry items not to be anticipated or with a base
// reduction; one entry note with every column; the taxation rows in force for
// the entry items of one product.
//
// Every operation runs in the module's frame (ModuloConsulta). A reader
// given an empty code answers the cleared record and sends nothing; an
// integer key enters the SQL only as a validated whole number, a form's text
// code only as a bound text.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/NotasEntradaSql.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

using consulta::CodigoSql;
using consulta::Colunas;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// Gives the error prefix of an operation, for example "erro rotina
// Tdmarquivos::Aud_ObtemFormaPagto: ". The name is read as Latin-1, so it has to stay plain ASCII:
// an accented letter stored as UTF-8 would come out as two wrong characters.
QString ErroRotina(const char* operacao) {
    return QStringLiteral("erro rotina Tdmarquivos::") + QLatin1String(operacao) + QStringLiteral(": ");
}

// How a reader writes the code into its condition.
enum class Chave { Inteiro, Texto };

// The row of CODIGO = codigo in tabela, loaded by carrega into a new record;
// the cleared record for an empty code (nothing sent) and for a code no row
// has.
template <class R, class Carrega>
R LeRegistro(Tdmarquivos& dm, const char* operacao, const QString& tabela, const QString& codigo, Chave chave,
             Carrega carrega) {
    // The default constructor of R has to leave the record cleared, because this same object goes
    // back untouched when the code is empty or no row is found. A caller cannot tell those two
    // cases apart from the result.
    R registro;
    // Blanks alone count as empty. The trim serves this test only: a text code is handed on as
    // given, so " A1" does not become "A1" here.
    if (codigo.trimmed().isEmpty()) return registro;
    consulta::Parametros valores;
    // Both lambdas work by reference on the locals of this function: the first writes the SQL and,
    // for a text code, registers its value in valores; the second fills registro. Vinculo() is
    // evaluated before Leitura can run the first lambda, when valores is still empty, so the
    // binding depends on valores staying alive and in place until Leitura returns.
    dm.Leitura(
        OperacaoM(ErroRotina(operacao)),
        [&](QStringList& l) {
            // A text code longer than the column matches nothing rather than
            // failing on the parameter's size.
            const QString valor = chave == Chave::Inteiro
                                      ? InteiroSql(codigo)
                                      : QStringLiteral("CAST( ") + valores.Texto(QStringLiteral("CODIGO"), codigo) +
                                            QStringLiteral(" AS VARCHAR(1000) )");
            // The table name is pasted in as it stands, so it must be one of the module's table
            // constants, as the five readers below pass, and not text from a user. An integer code
            // 15 ends as "WHERE CODIGO = 15". The asterisk brings whatever columns the record's
            // CarregaDados looks for.
            l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + tabela
              << QStringLiteral("WHERE CODIGO = ") + valor;
        },
        valores.Vinculo(),
        [&](fb::Query& q) {
            // One row is read and there is no loop: CODIGO is taken to identify a single row, and
            // if several matched, the first would be loaded. Without a row carrega is not called,
            // which is what keeps the record cleared.
            if (!q.Eof()) carrega(registro, q);
        });
    return registro;
}

// The plain case, a record filled by its own CarregaDados. R cannot be deduced from the arguments,
// so callers name it. A reader with work to do after the load passes its own carrega to the longer
// form instead, as the entry note's reader does.
template <class R>
R LeRegistro(Tdmarquivos& dm, const char* operacao, const QString& tabela, const QString& codigo, Chave chave) {
    return LeRegistro<R>(dm, operacao, tabela, codigo, chave, [](R& r, fb::Query& q) { r.CarregaDados(q); });
}

}  // namespace

// ============================================================== readers

TInfFormaPgto Tdmarquivos::Aud_ObtemFormaPagto(const QString& codigo) {
    // Form codes are text and may hold letters, hence the bound key; with Chave::Inteiro a code
    // such as "A1" would have to get through the whole-number check of InteiroSql.
    return LeRegistro<TInfFormaPgto>(*this, "Aud_ObtemFormaPagto", AUD040_FORMASPGTOS, codigo, Chave::Texto);
}

TInfFormaRcto Tdmarquivos::Aud_ObtemFormaRecto(const QString& codigo) {
    return LeRegistro<TInfFormaRcto>(*this, "Aud_ObtemFormaRecto", AUD041_FORMASRCTOS, codigo, Chave::Texto);
}

TInfAudEmitDest Tdmarquivos::Aud_ObtemCadAudEmitDest(const QString& codigo) {
    return LeRegistro<TInfAudEmitDest>(*this, "Aud_ObtemCadAudEmitDest", AUD_04_EMIT_DESTIN, codigo, Chave::Inteiro);
}

// The sender's code is known only after CarregaDados has run, so the two steps in the callback
// cannot change places: the other way round the sender would be looked up with the code of a
// cleared note. An empty sender code costs no second query and leaves Remetente cleared, and so
// does a code that the emitter register lacks.
TInfCadNotaEnt Tdmarquivos::Aud_ObtemCadNotaEnt(const QString& codigo) {
    return LeRegistro<TInfCadNotaEnt>(*this, "Aud_ObtemCadNotaEnt", AUD_ENT000_NOTAS, codigo, Chave::Inteiro,
                                      [this](TInfCadNotaEnt& nota, fb::Query& q) {
                                          nota.CarregaDados(q);
                                          // A second pair, while the note's is still open.
                                          nota.Remetente = Aud_ObtemCadAudEmitDest(nota.REMETENTE);
                                      });
}

// Loads the exit note's own row and nothing else; there is no second lookup for the other party as
// there is for an entry note.
TInfCadNotaSai Tdmarquivos::Aud_ObtemCadNotaSai(const QString& codigo) {
    return LeRegistro<TInfCadNotaSai>(*this, "Aud_ObtemCadNotaSai", AUD_SAI000_NOTAS, codigo, Chave::Inteiro);
}

// ===================================================== products, parameters

ui::DataSource* Tdmarquivos::Aud_ProdsSemGrupos(bool somenteSemGrupos, const QString& ordem) {
    // Lists the products with the three levels of their classification, climbing from the product
    // to its sub-sub-group, from there to the sub-group and on to the group. With somenteSemGrupos
    // the list keeps the products for which the first step finds nothing; one whose sub-sub-group
    // exists but whose higher levels are missing is not among them.
    return Consulta(
        OperacaoM(ErroRotina("Aud_ProdsSemGrupos") + QLatin1Char('\n')),
        [somenteSemGrupos](QStringList& l) {
            // The three descriptions get names of their own, since A, B, C and D all have a column
            // called DESCRICAO.
            Selecao(l, {QStringLiteral("A.CODIGO"), QStringLiteral("A.DESCRICAO"), QStringLiteral("A.UNIDADE"),
                        QStringLiteral("A.NCM"), QStringLiteral("B.DESCRICAO SUB_SUB_GRUPO"),
                        QStringLiteral("C.DESCRICAO SUB_GRUPO"), QStringLiteral("D.DESCRICAO GRUPO"),
                        QStringLiteral("A.COD_SUBGRUPO")});
            l << QStringLiteral("FROM ") + AUD_11_CADPROD + QStringLiteral(" A");
            // Despite its name, COD_SUBGRUPO of the product holds the key of the sub-sub-group
            // table. The outer joins keep products without a classification in the list; an inner
            // join would drop exactly those that the filter below looks for.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_112PROD_SUBSUBGR +
                     QStringLiteral(" B ON B.CODIGO = A.COD_SUBGRUPO");
            // The key comes from B, not from the product, so when B is missing C and D are null as
            // well.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_111PROD_SUBGR +
                     QStringLiteral(" C ON C.CODIGO = B.CODSUBGRUPO");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_110PROD_GR + QStringLiteral(" D ON D.CODIGO = C.CODGRUPO");
            // No sub-sub-group, or one that no longer exists.
            if (somenteSemGrupos) l << QStringLiteral("WHERE B.CODIGO IS NULL");
        },
        ordem, QStringLiteral("ORDER BY A.DESCRICAO"));
}

// The asterisk means that a column added to PARAMETROS reaches the data source without a change
// here.
ui::DataSource* Tdmarquivos::CsParamsNovoFormato(const QString& ordem) {
    return Consulta(
        OperacaoM(ErroRotina("CsParamsNovoFormato") + QLatin1Char('\n')),
        [](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM PARAMETROS");
        },
        ordem, QStringLiteral("ORDER BY GRUPO"));
}

// ============================================================ entry items

namespace {

// The item columns of the list of items not to be anticipated, after the
// product's description and unit.
const std::initializer_list<const char*> kItemNaoAntecipa = {
    "MVA", "COD_MVA", "COD_PROD_TRIB", "COD_NO_FORNEC", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI",
    "DESCRICAO_FORN", "UNID_FORN", "TIPO", "CFOP", "CFOP_ORIGEM", "CST", "NCM", "CLASSFISCAL", "QUANTIDADE",
    "VALORUNITPROD", "VALORUNITPAUTA", "VALORPRODUTO", "VFRETE", "VSEG", "VDESC_ITEM", "VACRES_ITEM", "VOUTRO",
    "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST", "ISENTAS", "OUTRAS",
    "ICMSST_REM_BC", "ICMSST_REM_MVA", "ICMSST_REM_ALIQ", "ICMSST_REM_VLR", "ANT_REDBC_ITEM", "ANT_PRED_VLRDEV",
    "ANT_ALIQ_ITEM", "ANT_CREDICMS_ITEM", "VALORRATEIONOTA", "VALORRATEIOFRETE", "REDBCICMS", "BCICMS",
    "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "ALIQCRED_PRESUM", "VLRCRED_PRESUM", "ALIQUOTAICMS", "ICMS", "REDBCIPI",
    "BCIPI", "ALIQUOTAIPI", "IPI", "SITUACAO_ST_FONTE", "ST_PAGO_NA_FONTE", "DEFINIDO_ANTEC", "IDDET", "MODBC", "ORIG",
    "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS",
    "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST", "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN",
    "VRET_ADMITIDA", "DEPTO"};

// The item columns of the list of items with a base reduction, after the
// product's description and unit.
const std::initializer_list<const char*> kItemRedBc = {
    "QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO", "ANT_REDBC_ITEM", "PREDBC", "UFST", "COD_PROD_TRIB", "COD_NO_FORNEC",
    "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "DATAENT_CONFIRM", "DATABASE_ANTEC", "DESCRICAO_FORN",
    "UNID_FORN", "TIPO", "CFOP", "CFOP_ORIGEM", "CST", "NCM", "VDESC_ITEM", "VOUTRO", "CREDICMS_PERC", "CREDICMS_VLR",
    "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST", "ISENTAS", "OUTRAS", "ICMSST_REM_BC", "ICMSST_REM_MVA",
    "ICMSST_REM_ALIQ", "ICMSST_REM_VLR", "ANT_PRED_VLRDEV", "ANT_ALIQ_ITEM", "ANT_CREDICMS_ITEM", "REDBCICMS", "BCICMS",
    "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "ALIQUOTAICMS", "ICMS", "MVA", "COD_MVA", "NAO_ANTECIPAR",
    "SITUACAO_ST_FONTE", "ST_PAGO_NA_FONTE", "DEFINIDO_ANTEC", "PASSOU", "MOTDESICMS", "VBCSTRET", "CODIGONOTA",
    "NUMORDEMITEM"};

// Every column of AUD_ENT000_NOTAS, in the table's order.
const std::initializer_list<const char*> kNota = {
    "CODIGO", "CODIGOESTAB", "CODIGONFE", "TPNF", "CODDISTA", "CODPEDIDO", "CODIGOLOTE", "DESCONTO", "DATAEMISSAO",
    "DATAENTRADA", "DATAENT_PREVISTA", "DATAENT_CONFIRM", "REMETENTE", "MODELO", "SERIE", "NUMERO", "CFOP", "NATOP",
    "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS", "VLRFRETENOTA", "VLRSEGNOTA", "VLRDESPACESNOTA",
    "TOTIPI", "VLRTOTNOTA", "CIFFOB", "OPERADOR", "REVISOR", "CONTROLE", "DATA_INCLUSAO", "HORA_INCLUSAO",
    "LOGIN_INCLUSAO", "DATA_ALTERACAO", "HORA_ALTERACAO", "LOGIN_ALTERACAO", "SINTEGRA", "EFD", "TIPO_EMITENTE",
    "CAIXA", "IMPXML_CODIGONFE", "IMPXML_CODIMPORTA", "CHAVE_NFE", "CODIGO_REG_ORIG"};

// The register columns of AUD_04_EMIT_DESTIN.
const std::initializer_list<const char*> kEmitente = {
    "CODIGO", "INSCRICAO", "CNPJ", "NOME", "FANTASIA", "SITUACAO", "PORTE", "TIPO_SOCIETARIO", "REGIME_TRIBUTARIO",
    "ATIVIDADE_ECONOMICA", "DATA_CADASTRO", "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_NUMERO", "END_BAIRRO",
    "END_COMPLEM", "END_CEP", "END_MUNICIPIO", "END_UF", "NUMERO_NIRE", "CONTADOR_CRC_NUM", "CONTADOR_CRC_UF",
    "FONE_DDD", "FONE_NUMERO", "EMAIL", "ATIVID_CATEGORIA", "ATIVID_DESCRICAO", "REG_TRIB_DESCRIC", "REG_TRIB_XXX",
    "REG_TRIB_DATA"};

// "WHERE ( ", the condition, " ) ".
void Filtro(QStringList& l, const QString& condicao) {
    // The parentheses let a condition that contains OR be passed in whole. "A.PREDBC <> 0" becomes
    // the three lines "WHERE ( ", "A.PREDBC <> 0" and " ) ".
    l << QStringLiteral("WHERE ( ") << condicao << QStringLiteral(" ) ");
}

// Fixes the aliases that both item lists build on: A is the item, B its note and C its product.
// The column lists, the filters and the default orders name these letters, so they change together
// or not at all. An item whose note or product is missing stays in the list, with nulls in those
// columns.
void JuntaNotaEProduto(QStringList& l) {
    l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B ON B.CODIGO = A.CODIGONOTA");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" C ON C.CODIGO = A.CODPRODSERV");
}

}  // namespace

// Lists the entry items marked not to be anticipated, with their note and product. An item with a
// null mark is left out, because comparing null with 'S' does not yield true.
ui::DataSource* Tdmarquivos::CsItensEntradasNaoAntecipa(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina dmarquivos::CsItensEntradasNaoAntecipa:")),
        [](QStringList& l) {
            // Several names arrive more than once: CODIGO from A, B and C, DATAENT_CONFIRM from A
            // and B, and the product's DESCRICAO and UNIDADE in two places. The order of the
            // groups decides which occurrence comes first, so a new column disturbs least at the
            // end.
            Selecao(l, Colunas("A", {"CODIGO", "CODIGONOTA", "DATAENT_CONFIRM", "NAO_ANTECIPAR", "NUMORDEMITEM",
                                     "CODPRODSERV"}) +
                           Colunas("C", {"DESCRICAO", "UNIDADE"}) + Colunas("A", kItemNaoAntecipa) +
                           Colunas("B", {"CODIGO", "CODIGOESTAB", "CODIGONFE", "DATAEMISSAO", "DATAENTRADA",
                                         "DATAENT_PREVISTA", "DATAENT_CONFIRM", "REMETENTE", "MODELO", "SERIE",
                                         "NUMERO", "TIPO_EMITENTE", "CAIXA", "IMPXML_CODIGONFE", "IMPXML_CODIMPORTA",
                                         "CHAVE_NFE", "CODIGO_REG_ORIG"}) +
                           Colunas("C", {"CODIGO", "DESCRICAO", "UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA",
                                         "ALIQUOTA", "NCM", "ESTOQUE", "COD_SUBGRUPO", "TX_CONV_UNID"}));
            JuntaNotaEProduto(l);
            // The anticipation procedures read the mark in upper case: 's' is 'S'.
            Filtro(l, QStringLiteral("UPPER( A.NAO_ANTECIPAR ) = 'S'"));
        },
        ordem, QStringLiteral("ORDER BY A.CODIGO"));
}

// Reads one entry note together with its sender's register data. The outer join still returns the
// note when the sender is not registered, with the emitter columns null.
ui::DataSource* Tdmarquivos::CsNotasEntTodosDados(const QString& codigoNota) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina dmarquivos::CsNotasEntTodosDados:")),
                    [&codigoNota](QStringList& l) {
                        // The code is checked before any line of the statement is written, and the
                        // label names the value being checked. It is then pasted as a number: for
                        // 15 the condition reads "( A.CODIGO = 15 )" inside the parentheses of
                        // Filtro.
                        const QString codigo = CodigoSql(codigoNota, QStringLiteral("código da nota"));
                        // Both lists begin with CODIGO, the note's first and the emitter's after
                        // the note's last column.
                        Selecao(l, Colunas("A", kNota) + Colunas("B", kEmitente));
                        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
                        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN +
                                 QStringLiteral(" B ON ( B.CODIGO = A.REMETENTE )");
                        Filtro(l, QStringLiteral("( A.CODIGO = ") + codigo + QStringLiteral(" )"));
                    });
}

// Lists the entry items with a base reduction, adding the sender to the note and product of the
// item. The filter drops a null PREDBC as well as a zero one.
ui::DataSource* Tdmarquivos::AntItensNotasComRedBc(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina dmarquivos::AntItensNotasComRedBc:")),
        [](QStringList& l) {
            Selecao(
                l,
                Colunas("A", {"CODIGO", "CODPRODSERV"}) + Colunas("C", {"DESCRICAO", "UNIDADE"}) +
                    Colunas("A", kItemRedBc) +
                    Colunas("B", {"CODIGOESTAB", "CODIGONFE", "TPNF", "DESCONTO", "DATAEMISSAO", "DATAENT_CONFIRM",
                                  "REMETENTE", "MODELO", "SERIE", "NUMERO", "TOTPRODUTOS", "VLRFRETENOTA", "VLRSEGNOTA",
                                  "VLRDESPACESNOTA", "VLRTOTNOTA", "CIFFOB", "CHAVE_NFE"}) +
                    Colunas("C", {"COD_CATEGORIA", "RED_BC", "COD_MVA", "ALIQUOTA", "NCM", "TX_CONV_UNID"}) +
                    Colunas("D", {"INSCRICAO", "IE_ST_QZ", "CNPJ", "NOME", "FANTASIA", "SITUACAO", "PORTE",
                                  "REGIME_TRIBUTARIO", "ATIVIDADE_ECONOMICA", "END_CEP", "END_MUNICIPIO", "END_UF"}));
            JuntaNotaEProduto(l);
            // The sender is reached through the note, so this join has to come after the one that
            // introduces B. An item without a note therefore has no sender data either.
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN +
                     QStringLiteral(" D ON D.CODIGO = B.REMETENTE");
            Filtro(l, QStringLiteral("A.PREDBC <> 0"));
        },
        ordem, QStringLiteral("ORDER BY A.CODIGONOTA, A.CODIGO"));
}

// Sets the taxation code stored on each entry item of one product beside the code of the taxation
// row in force on the item's estimated entry date. Nothing filters on COD_PROD_TRIB, so items that
// already have a code are listed too. An item comes once per matching row, twice if two periods
// overlap, and once with null C columns if none matches.
ui::DataSource* Tdmarquivos::ItensEntSemCodProdTribProd(const QString& codProduto) {
    return Consulta(OperacaoR(QStringLiteral("erro rotina Tdmarquivos::ItensEntSemCodProdTrib:")), [&codProduto](
                                                                                                       QStringList& l) {
        const QString produto = CodigoSql(codProduto, QStringLiteral("código do produto"));
        Selecao(l, {QStringLiteral("A.CODIGO_ITEM"), QStringLiteral("A.DATAEMISSAO"), QStringLiteral("A.DATAENT_ESTIM"),
                    QStringLiteral("A.CODPRODSERV"), QStringLiteral("A.COD_PROD_TRIB"),
                    QStringLiteral("C.CODIGO CODIGO_EM_CADPRODTRIB"), QStringLiteral("C.DATA_INI_VIG"),
                    QStringLiteral("C.DATA_FIM_VIG")});
        // The estimated entry date is an expression, not a stored column. Computing it in an inner
        // select gives it a name, DATAENT_ESTIM, that the outer column list and the join can both
        // use without repeating the expression.
        l << QStringLiteral("FROM (");
        Selecao(l, {QStringLiteral("A1.CODIGO CODIGO_ITEM"), QStringLiteral("A1.CODPRODSERV"),
                    QStringLiteral("A1.COD_PROD_TRIB"), QStringLiteral("B1.DATAEMISSAO"),
                    consulta::DataEntradaEstimada(QStringLiteral("B1"), QStringLiteral("D1")) +
                        QStringLiteral(" DATAENT_ESTIM")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_ENT000_NOTAS + QStringLiteral(" B1 ON B1.CODIGO = A1.CODIGONOTA");
        // D1 contributes no column of its own; it is joined because the estimated date is built
        // from the aliases B1 and D1.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_120_DISTA + QStringLiteral(" D1 ON D1.CODIGO = B1.CODDISTA");
        l << QStringLiteral(") A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" C");
        // The period is tested in the join and not in the WHERE, where it would remove the items
        // that have no taxation row. Both ends count: a row in force from the 1st to the 10th
        // takes an item estimated for the 10th but not one for the 11th, while a row with a null
        // end date takes both. A null estimated date matches no row.
        l << QStringLiteral("ON ( C.CODPRODSERV = A.CODPRODSERV");
        l << QStringLiteral("AND A.DATAENT_ESTIM >= C.DATA_INI_VIG");
        l << QStringLiteral("AND ( A.DATAENT_ESTIM <= C.DATA_FIM_VIG OR C.DATA_FIM_VIG IS NULL ) )");
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + produto;
    });
}
