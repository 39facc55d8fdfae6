// Where the products of the audited company's register occur: the taxation
// rows and entry items of the products of one sub-subgroup, final products
// with their raw materials, and the entry, output and inventory items of
// one product with their notes, parties and register rows. Every join is an
// outer one, so a row whose note, party or product is missing is still
// listed with those columns empty.

#include "records/Geralbrevanton.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"

#include <initializer_list>

using consulta::ErroDe;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

// The columns of one table letter: "A.CODIGO", "A.CODIGONOTA", ...
void Colunas(QStringList& itens, const char* letra, std::initializer_list<const char*> colunas) {
    // Appends to itens and keeps what is there, so the order of the calls is the column order of
    // the SELECT.
    for (const char* c : colunas) itens << QLatin1String(letra) + QLatin1Char('.') + QLatin1String(c);
}

// Adds one join line: letter "B" with "B.CODIGO = A.CODPRODSERV" gives "LEFT OUTER JOIN <table> B
// ON B.CODIGO = A.CODPRODSERV". The condition is copied as it stands, so it may use only this
// letter and letters introduced before it. Calls belong after the FROM line and before the WHERE
// line.
void Junta(QStringList& l, const QString& tabela, const char* letra, const char* condicao) {
    l << QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + QLatin1String(letra) + QStringLiteral(" ON ") +
             QLatin1String(condicao);
}

// Rows of A (tabela) whose product B has the sub-subgroup C named by the code.
void DoSubSubGrupo(QStringList& l, const QString& tabela, const char* produto, const QString& codigo) {
    // The callers have already written the SELECT list when this runs, so FROM is the next line of
    // the statement. They must use the letters A, B and C as assigned here.
    const QString n = InteiroSql(codigo);
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    Junta(l, AUD_11_CADPROD, "B", produto);
    // C is matched through B.COD_SUBGRUPO, so B has to be joined first. C only supplies columns: a
    // product whose code has no row in C still passes the filter. Rows of A without a product do
    // not, because their B.COD_SUBGRUPO is null and equals no number.
    Junta(l, AUD_112PROD_SUBSUBGR, "C", "C.CODIGO = B.COD_SUBGRUPO");
    // The product's own sub-subgroup decides.
    l << QStringLiteral("WHERE B.COD_SUBGRUPO = ") + n;
}

}  // namespace

// ======================================= sub-subgroups, final products

ui::DataSource* Tdmarquivos::AudCsTribProdSubSubGr(const QString& codSubSubGrupo, const QString& ordem) {
    // Gives one row per taxation row, not per product: a product with three validity periods
    // appears three times, with its register columns repeated.
    return Consulta(OperacaoM(ErroDe("AudCsTribProdSubSubGr") + QLatin1Char(' ')), [&](QStringList& l) {
        QStringList itens;
        // These are the taxation row's own values. Several are read again from B below, where they
        // are the values in the product register. A.COD_SUBGRUPO is only shown; it plays no part
        // in the filter.
        Colunas(itens, "A", {"CODIGO", "CODPRODSERV", "DATA_INI_VIG", "DATA_FIM_VIG", "RED_BC", "ALIQUOTA", "COD_MVA",
                             "COD_CATEGORIA", "NCM", "COD_SUBGRUPO"});
        // CODIGO exists in A, B and C. The taxation row's keeps the plain name, and the other two
        // get aliases that say where they come from.
        itens << QStringLiteral("B.CODIGO AS CODIGO_EM_PRODUTO") << QStringLiteral("B.DESCRICAO AS DESCRICAO_PRODUTO");
        Colunas(itens, "B", {"UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA", "ALIQUOTA", "NCM", "COD_SUBGRUPO"});
        itens << QStringLiteral("C.CODIGO AS CODIGO_EM_GRUPO") << QStringLiteral("C.CODSUBGRUPO")
              << QStringLiteral("C.DESCRICAO AS DESCRICAO_SUBGRUPO");
        Selecao(l, itens);
        DoSubSubGrupo(l, AUD_11_CADPRODTRIB, "B.CODIGO = A.CODPRODSERV", codSubSubGrupo);
    }, ordem, QStringLiteral("ORDER BY C.CODSUBGRUPO"));
}

ui::DataSource* Tdmarquivos::AudCsItemEntProdSubSubGr(const QString& codSubSubGrupo, const QString& ordem) {
    return Consulta(OperacaoM(ErroDe("AudCsItemEntProdSubSubGr") + QLatin1Char(' ')), [&](QStringList& l) {
        // One row per entry item, so a product bought on five items is listed five times.
        // CLASSFISCAL is the one recorded on the item, while NCM is taken from the product
        // register.
        Selecao(l, {QStringLiteral("A.CODPRODSERV"), QStringLiteral("B.DESCRICAO AS DESCRICAO_PRODUTO"),
                    QStringLiteral("B.UNIDADE"), QStringLiteral("B.COD_SUBGRUPO"),
                    QStringLiteral("C.DESCRICAO AS DESCRICAO_SUBSUBGRUPO"), QStringLiteral("A.NAO_ANTECIPAR"),
                    QStringLiteral("A.CODIGO"), QStringLiteral("A.CODIGONOTA"), QStringLiteral("A.COD_PROD_TRIB"),
                    QStringLiteral("A.COD_NO_FORNEC"), QStringLiteral("A.CLASSFISCAL"), QStringLiteral("B.NCM")});
        DoSubSubGrupo(l, AUD_ENT001_ITENS, "B.CODIGO = A.CODPRODSERV", codSubSubGrupo);
    }, ordem, QStringLiteral("ORDER BY A.CODPRODSERV"));
}

ui::DataSource* Tdmarquivos::AudMontaProdFinal(const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudMontaProdFinal: ")), [](QStringList& l) {
        // Both tables have a DESCRICAO. A's keeps its name and the register's becomes
        // NOME_PRODUTO, so a caller can show the two side by side.
        Selecao(l, {QStringLiteral("A.CODPRODSERV"), QStringLiteral("A.DESCRICAO"),
                    QStringLiteral("B.DESCRICAO AS NOME_PRODUTO"), QStringLiteral("B.UNIDADE"),
                    QStringLiteral("A.CONTROLE")});
        l << QStringLiteral("FROM ") + AUD070_MONTA_PROF + QStringLiteral(" A");
        Junta(l, AUD_11_CADPROD, "B", "B.CODIGO = A.CODPRODSERV");
    }, ordem, QStringLiteral("ORDER BY A.CODPRODSERV"));
}

// Lists the raw materials of one final product. In this table CODPRODSERV is the raw material and
// CODPRODFINAL the product made from it, so the join uses the first and the filter the second;
// exchanging them would name the wrong product.
ui::DataSource* Tdmarquivos::AudMatPrimaProdFinal(const QString& codProdFinal, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina Tdmarquivos::AudMatPrimaProdFinal: ")), [&](QStringList& l) {
        const QString n = InteiroSql(codProdFinal);
        // NOME_MATPRIMA and UNIDADE are null for a raw material that is not in the register.
        // QUANTIDADE is given as stored, without any total or conversion.
        Selecao(l, {QStringLiteral("A.CODPRODSERV"), QStringLiteral("B.DESCRICAO AS NOME_MATPRIMA"),
                    QStringLiteral("B.UNIDADE"), QStringLiteral("A.QUANTIDADE"), QStringLiteral("A.DESCRICAO"),
                    QStringLiteral("A.CODIGO"), QStringLiteral("A.CODPRODFINAL"), QStringLiteral("A.CONTROLE")});
        l << QStringLiteral("FROM ") + AUD071_MATPR_PROF + QStringLiteral(" A");
        Junta(l, AUD_11_CADPROD, "B", "B.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("WHERE A.CODPRODFINAL = ") + n;
    }, ordem, QStringLiteral("ORDER BY A.DESCRICAO"));
}

// ==================================================== items of a product

namespace {

// The columns of a party of the emitter and recipient register, after its
// CODIGO (aliased or not by the caller).
void ColunasDaParte(QStringList& itens, bool comUf) {
    // The letter C is fixed here, so a caller must join the party's table as C.
    Colunas(itens, "C", {"INSCRICAO", "CNPJ", "NOME", "FANTASIA", "SITUACAO", "PORTE", "TIPO_SOCIETARIO",
                         "REGIME_TRIBUTARIO", "ATIVIDADE_ECONOMICA", "DATA_CADASTRO", "END_LOGRAD_TIPO",
                         "END_LOGRAD_NOME", "END_NUMERO", "END_BAIRRO", "END_COMPLEM", "END_CEP", "END_MUNICIPIO"});
    // The state keeps its place after the municipality when wanted. The entry listing passes false
    // because it already selects C.END_UF among its first columns, and true would select it twice.
    if (comUf) Colunas(itens, "C", {"END_UF"});
    Colunas(itens, "C", {"NUMERO_NIRE", "CONTADOR_CRC_NUM", "CONTADOR_CRC_UF", "FONE_DDD", "FONE_NUMERO", "EMAIL",
                         "ATIVID_CATEGORIA", "ATIVID_DESCRICAO", "REG_TRIB_DESCRIC", "REG_TRIB_XXX", "REG_TRIB_DATA"});
}

}  // namespace

// One row per entry item of the product, widened with its note (B), supplier (C), register row (D)
// and the taxation row it names (E).
ui::DataSource* Tdmarquivos::Aud_ItensEntDoProduto(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ItensEntDoProduto")), [&](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        QStringList itens;
        itens << QStringLiteral("A.CODIGO") << QStringLiteral("A.CODIGONOTA") << QStringLiteral("C.END_UF")
              << QStringLiteral("B.DATAENTRADA");
        Colunas(itens, "A", {"COD_PROD_TRIB", "COD_NO_FORNEC", "DESCRICAO_FORN", "UNID_FORN", "CODPRODSERV",
                             "QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO", "CREDICMS_PERC", "CREDICMS_VLR",
                             "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST", "ICMSST_REM_BC", "ICMSST_REM_VLR", "TIPO",
                             "CFOP", "CST", "NCM", "CLASSFISCAL", "NUMORDEMITEM", "VALORUNITPAUTA", "VFRETE", "VSEG",
                             "VDESC_ITEM", "VACRES_ITEM", "VOUTRO", "VALORRATEIONOTA", "VALORRATEIOFRETE", "REDBCICMS",
                             "BCICMS", "ALIQUOTAICMS", "ICMS", "MVA"});
        // The same field comes from three sources, and the aliases keep them apart: the value on
        // the item, in the product register and in the item's taxation row. If these hold 3, 5 and
        // 4, the row shows all three, so differences can be seen. This is the only column read
        // from E.
        itens << QStringLiteral("A.COD_MVA AS COD_MVA_ITEM") << QStringLiteral("D.COD_MVA AS COD_MVA_PROD")
              << QStringLiteral("E.COD_MVA AS COD_MVA_TRIBPROD");
        Colunas(itens, "A", {"REDBCIPI", "BCIPI", "ALIQUOTAIPI", "IPI", "EMBQUANT", "EMBESPECIE", "EMBMARCA",
                             "EMBNUMERO", "PESOBRUTO", "PESOLIQUIDO", "OPERADOR", "REVISOR", "CONTROLE",
                             "NAO_ANTECIPAR", "DEPTO"});
        // When the note is found this equals A.CODIGONOTA, so a null here tells a missing note
        // from a note with empty fields. COD_EM_EMIT and CODIGO_EM_CADPROD serve the same way for
        // the supplier and the product.
        itens << QStringLiteral("B.CODIGO AS COD_EM_NOTA");
        Colunas(itens, "B", {"CODIGOESTAB", "CODPEDIDO", "CODIGOLOTE", "DESCONTO", "DATAEMISSAO", "REMETENTE", "MODELO",
                             "SERIE", "NUMERO", "CFOP", "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS",
                             "VLRFRETENOTA", "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI", "VLRTOTNOTA", "CIFFOB",
                             "OPERADOR", "REVISOR", "CONTROLE", "SINTEGRA", "EFD", "TIPO_EMITENTE", "CHAVE_NFE"});
        itens << QStringLiteral("C.CODIGO AS COD_EM_EMIT");
        ColunasDaParte(itens, false);
        // D.COD_MVA is selected a second time here, so COD_MVA_EM_CADPROD and COD_MVA_PROD carry
        // the same value.
        itens << QStringLiteral("D.CODIGO AS CODIGO_EM_CADPROD") << QStringLiteral("D.DESCRICAO")
              << QStringLiteral("D.UNIDADE") << QStringLiteral("D.COD_CATEGORIA")
              << QStringLiteral("D.RED_BC AS RED_BC_EM_CADPROD") << QStringLiteral("D.COD_MVA AS COD_MVA_EM_CADPROD")
              << QStringLiteral("D.ALIQUOTA AS ALIQ_EM_CADPROD") << QStringLiteral("D.NCM AS NCM_EM_CADPROD")
              << QStringLiteral("D.COD_SUBGRUPO");
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        Junta(l, AUD_ENT000_NOTAS, "B", "B.CODIGO = A.CODIGONOTA");
        // The supplier's code is on the note, not on the item, so B must be joined before C.
        Junta(l, AUD_04_EMIT_DESTIN, "C", "C.CODIGO = B.REMETENTE");
        Junta(l, AUD_11_CADPROD, "D", "D.CODIGO = A.CODPRODSERV");
        // Joined by the code stored on the item, not by product and date. Matching on CODPRODSERV
        // instead would repeat the item for each taxation row of its product.
        Junta(l, AUD_11_CADPRODTRIB, "E", "E.CODIGO = A.COD_PROD_TRIB");
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + n;
    }, ordem, QStringLiteral("ORDER BY A.NUMORDEMITEM"));
}

ui::DataSource* Tdmarquivos::Aud_ItensSaiDoProduto(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoR(ErroDe("Aud_ItensSaiDoProduto")), [&](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        QStringList itens;
        // The blocks run A, B, C, D. Names such as CODIGO, CFOP and NCM come from more than one
        // table without an alias, so their place in this order tells them apart.
        Colunas(itens, "A", {"CODIGO", "CODIGONOTA", "TIPO", "CFOP", "CST", "NCM", "CLASSFISCAL", "NUMORDEMITEM",
                             "CODPRODSERV", "QUANTIDADE", "VALORUNITPROD", "VALORUNITPAUTA", "VALORPRODUTO",
                             "ACRESDESCITEM", "VALORRATEIONOTA", "VALORRATEIOFRETE", "REDBCICMS", "BCICMS",
                             "ALIQUOTAICMS", "ICMS", "MVA", "BCICMSST", "ICMSST", "REDBCIPI", "BCIPI", "ALIQUOTAIPI",
                             "IPI", "EMBQUANT", "EMBESPECIE", "EMBMARCA", "EMBNUMERO", "PESOBRUTO", "PESOLIQUIDO",
                             "OPERADOR", "REVISOR", "CONTROLE", "DEPTO", "DATA_INCLUSAO", "HORA_INCLUSAO",
                             "LOGIN_INCLUSAO", "DATA_ALTERACAO", "HORA_ALTERACAO", "LOGIN_ALTERACAO"});
        Colunas(itens, "B", {"CODIGO", "CODIGOESTAB", "CODPEDIDO", "CODIGOLOTE", "DESCONTO", "DATAEMISSAO",
                             "DATASAIDA", "DESTINATARIO", "CODDOCTOFISCAL", "NUMEROINI", "NUMEROFIM", "CFOP",
                             "TOTBCICMS", "TOTICMS", "TOTBCICMSST", "TOTICMSST", "TOTPRODUTOS", "VLRFRETENOTA",
                             "VLRSEGNOTA", "VLRDESPACESNOTA", "TOTIPI", "VLRTOTNOTA", "CIFFOB", "OPERADOR", "REVISOR",
                             "CONTROLE", "DATA_INCLUSAO", "HORA_INCLUSAO", "LOGIN_INCLUSAO", "DATA_ALTERACAO",
                             "HORA_ALTERACAO", "LOGIN_ALTERACAO", "SINTEGRA", "EFD", "TIPO_EMITENTE", "CHAVE_NFE"});
        // ColunasDaParte leaves CODIGO to its caller: the entry listing gives it an alias, this
        // one selects it plainly.
        Colunas(itens, "C", {"CODIGO"});
        // The state is asked for here because no other block of this listing selects it.
        ColunasDaParte(itens, true);
        Colunas(itens, "D", {"CODIGO", "DESCRICAO", "UNIDADE", "COD_CATEGORIA", "RED_BC", "COD_MVA", "ALIQUOTA", "NCM",
                             "COD_SUBGRUPO"});
        Selecao(l, itens);
        l << QStringLiteral("FROM ") + AUD_SAI001_ITENS + QStringLiteral(" A");
        Junta(l, AUD_SAI000_NOTAS, "B", "B.CODIGO = A.CODIGONOTA");
        // On output notes the party is the recipient, where entries use B.REMETENTE; both are
        // looked up in the same register.
        Junta(l, AUD_04_EMIT_DESTIN, "C", "C.CODIGO = B.DESTINATARIO");
        Junta(l, AUD_11_CADPROD, "D", "D.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + n;
    }, ordem, QStringLiteral("ORDER BY A.NUMORDEMITEM"));
}

ui::DataSource* Tdmarquivos::Aud_MovInventProd(const QString& codProduto, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("erro rotina dmarquivos::Aud_MovInventProd: ")), [&](QStringList& l) {
        const QString n = InteiroSql(codProduto);
        // One row per inventory line, with nothing summed: a product counted in two departments of
        // one inventory gives two rows. QUANTIDADE is the amount on that line, while ESTOQUE is
        // read from the product register. Here B is the inventory header and C the product.
        Selecao(l, {QStringLiteral("A.CODIGOESTQ"), QStringLiteral("B.DATA"),
                    QStringLiteral("B.DESCRICAO AS DESCRICAO_ESTOQUE"), QStringLiteral("A.CODPRODSERV"),
                    QStringLiteral("C.DESCRICAO AS PRODUTO"), QStringLiteral("C.UNIDADE"), QStringLiteral("A.QUANTIDADE"),
                    QStringLiteral("A.VALOR"), QStringLiteral("A.ICMS"), QStringLiteral("B.CODESTAB"),
                    QStringLiteral("C.NCM"), QStringLiteral("C.ESTOQUE"), QStringLiteral("A.CODIGO"),
                    QStringLiteral("A.DEPTO")});
        l << QStringLiteral("FROM ") + AUD021_ESTQITENS + QStringLiteral(" A");
        // The header supplies the date, the description and CODESTAB; a line without a header
        // keeps its quantity and value, with these three null.
        Junta(l, AUD020_ESTQCAD, "B", "B.CODIGO = A.CODIGOESTQ");
        Junta(l, AUD_11_CADPROD, "C", "C.CODIGO = A.CODPRODSERV");
        l << QStringLiteral("WHERE A.CODPRODSERV = ") + n;
    }, ordem, QStringLiteral("ORDER BY A.CODIGOESTQ"));
}

ui::DataSource* Tdmarquivos::AudCsItemEntTodos(const QString& ordem) {
    return Consulta(OperacaoR(QStringLiteral("erro rotina dmarquivos::AudCsItemEntTodos: \n")), [](QStringList& l) {
        // The register's DESCRICAO and UNIDADE stand beside DESCRICAO_FORN and UNID_FORN from the
        // item, so the two namings of one product can be compared.
        Selecao(l, {QStringLiteral("B.DATAENT_CONFIRM"), QStringLiteral("B.NUMERO"), QStringLiteral("A.COD_PROD_TRIB"),
                    QStringLiteral("A.CODPRODSERV"), QStringLiteral("C.DESCRICAO"), QStringLiteral("C.UNIDADE"),
                    QStringLiteral("A.QUANTIDADE"), QStringLiteral("A.VALORUNITPROD"), QStringLiteral("A.VALORPRODUTO"),
                    QStringLiteral("A.ALIQCRED_ADMITIDA"), QStringLiteral("A.VLRCRED_ADMITIDO"),
                    QStringLiteral("A.ISENTAS"), QStringLiteral("A.OUTRAS"), QStringLiteral("A.CODIGO"),
                    QStringLiteral("A.CODIGONOTA"), QStringLiteral("B.MODELO"), QStringLiteral("B.SERIE"),
                    QStringLiteral("A.DESCRICAO_FORN"), QStringLiteral("A.UNID_FORN")});
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        Junta(l, AUD_ENT000_NOTAS, "B", "B.CODIGO = A.CODIGONOTA");
        // The ordering by C.DESCRICAO depends on this join as much as the columns do; items
        // without a register row have a null sort key. With no WHERE line, every entry item is
        // listed.
        Junta(l, AUD_11_CADPROD, "C", "C.CODIGO = A.CODPRODSERV");
    }, ordem, QStringLiteral("ORDER BY C.DESCRICAO"));
}
