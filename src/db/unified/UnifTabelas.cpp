/*
 * Describes the layout of the unified database as plain data: each table is a name, its columns,
 * its key columns and a flag for the key generator. Monta puts the list together from small
 * helpers for the shapes that recur, and Tabelas builds it once and hands the same list to every
 * caller. Tabela and NomesTabelas both read that list, so a table added in Monta shows up in them
 * without further work. Links between tables are only columns holding the other row's code;
 * nothing declared here makes the database check them. The column domains come from the
 * application database's schema, so the two databases share them.
 */
#include "db/unified/UnifTabelas.h"

#include "db/application/TIbTabFiscalApl.h"

#include <algorithm>

// The unified database has no default character set: its text columns keep
// the Windows-1252 bytes the program writes through its connection. Every
// table but the parameter table has CODIGO as its primary key, with the key
// generator GEN_<table> and the key procedure PROC_GEN_<table>. Rows copied
// from an audit database carry COD_BD_ORIGEM (their origin's row in
// AB0001_BD_ORIGENS) and COD_PK_ORIGEM (their key in that origin).

namespace unifschema {

using schema::C;
using schema::ColumnDef;
using schema::NN;
using schema::TableDef;

namespace {

// Filled during static initialisation and read by Chaveada, so the table list must first be asked
// for after that, not from another file's static initialiser.
const std::vector<const char*> kCodigo = {"CODIGO"};

// A table keyed by CODIGO, with its generator and key procedure.
TableDef Chaveada(const char* nome, std::vector<ColumnDef> colunas) { return TableDef{nome, std::move(colunas), kCodigo, true}; }

// The five lower NCM levels: their own code, the code of the level above and
// the description.
TableDef NivelNcm(const char* nome, const char* acima) {
    // The level above differs only in its column name, so it is a parameter: "COD_SECAO" gives
    // CODIGO, COD_SECAO, DESCRICAO. With no character set a VARCHAR length counts bytes, and
    // Windows-1252 uses one byte per character, so 8000 is also the number of characters.
    return Chaveada(nome, {NN("CODIGO", "INTEGER"), NN(acima, "INTEGER"), NN("DESCRICAO", "VARCHAR(8000)")});
}

// MVA groups and subgroups: their code, the code of the level above, a
// description and the item of the annex.
TableDef NivelMva(const char* nome, const char* acima) {
    // ITEM_ANEXO1 is repeated on the groups, subgroups, items and subitems, so a row of any of
    // these levels can be matched to the annex without climbing the chain.
    return Chaveada(nome, {NN("CODIGO", "INTEGER"), NN(acima, "INTEGER"), C("DESCRICAO", "VARCHAR(1000)"),
                           C("ITEM_ANEXO1", "VARCHAR(100)")});
}

// The entry-note items as the transfer fills them: the item's columns with
// its product's description and unit and its emitter's data.
std::vector<ColumnDef> ColunasItensNf() {
    // These 89 columns are the ones MontaSelectItensNf is documented to select, so a column added,
    // renamed or removed here has to be followed there. The list is also the source of the
    // AB_ENT2_ITENS layout: a new column lands in that table too unless ColunasItensOrigem names
    // it as left out.
    return {
        NN("CODIGO", "BIGINT"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
        NN("CODIGONOTA", "BIGINT"), C("DATAEMI", "DATE"), C("DATAENT_CONFIRM", "DATE"), C("CFOP", "VARCHAR(4)"),
        C("CST", "VARCHAR(6)"), C("NCM", "VARCHAR(24)"), C("CLASSFISCAL", "VARCHAR(24)"),
        C("NUMORDEMITEM", "VARCHAR(3)"), C("CODPRODSERV", "BIGINT"), C("PROD_DESCRICAO", "VARCHAR(1000)"),
        C("PROD_UNIDADE", "VARCHAR(50)"), C("QUANTIDADE", "CAMPOVALOR2"), C("VALORUNITPROD", "CAMPOVALOR2"),
        C("VALORUNITPAUTA", "CAMPOVALOR"), C("VALORPRODUTO", "CAMPOVALOR"), C("VFRETE", "CAMPOVALOR"),
        C("VSEG", "CAMPOVALOR"), C("VDESC_ITEM", "CAMPOVALOR"), C("VACRES_ITEM", "CAMPOVALOR"),
        C("VOUTRO", "CAMPOVALOR"), NN("EMIT_CNPJ_CPF", "BIGINT"), C("EMIT_UF", "VARCHAR(2)"),
        C("EMIT_MUNIC", "VARCHAR(100)"), C("COD_NO_FORNEC", "VARCHAR(100)"), C("DESCRICAO_FORN", "VARCHAR(100)"),
        C("UNID_FORN", "VARCHAR(100)"), C("CFOP_ORIGEM", "VARCHAR(4)"), C("CREDICMS_PERC", "CAMPOVALOR"),
        C("CREDICMS_VLR", "CAMPOVALOR"), C("CREDICMS_BC", "CAMPOVALOR"), C("CREDICMS_TIPO", "CAMPOVALOR"),
        C("CREDICMS_CST", "CAMPOVALOR"), C("ISENTAS", "CAMPOVALOR"), C("OUTRAS", "CAMPOVALOR"),
        C("ICMSST_REM_BC", "CAMPOVALOR"), C("ICMSST_REM_MVA", "CAMPOVALOR"), C("ICMSST_REM_ALIQ", "CAMPOVALOR"),
        C("ICMSST_REM_VLR", "CAMPOVALOR"), C("ANT_REDBC_ITEM", "CAMPOVALOR"), C("ANT_PRED_VLRDEV", "CAMPOALIQUOTA"),
        C("ANT_ALIQ_ITEM", "CAMPOVALOR"), C("ANT_CREDICMS_ITEM", "CAMPOVALOR"), C("VALORRATEIONOTA", "CAMPOVALOR"),
        C("VALORRATEIOFRETE", "CAMPOVALOR"), C("REDBCICMS", "CAMPOVALOR2"), C("BCICMS", "CAMPOVALOR"),
        C("ALIQCRED_ADMITIDA", "CAMPOALIQUOTA"), C("VLRCRED_ADMITIDO", "CAMPOVALOR"),
        C("ALIQCRED_PRESUM", "CAMPOALIQUOTA"), C("VLRCRED_PRESUM", "CAMPOVALOR"), C("ALIQUOTAICMS", "CAMPOVALOR"),
        C("ICMS", "CAMPOVALOR"), C("MVA", "CAMPOALIQUOTA"), C("COD_MVA", "INTEGER"), C("REDBCIPI", "CAMPOALIQUOTA"),
        C("BCIPI", "CAMPOVALOR"), C("ALIQUOTAIPI", "CAMPOALIQUOTA"), C("IPI", "CAMPOVALOR"),
        C("NAO_ANTECIPAR", "CHAR(1)"), C("ST_PAGO_NA_FONTE", "CHAR(1)"), C("DEFINIDO_ANTEC", "CHAR(1)"),
        C("IDDET", "BIGINT"), C("MODBC", "VARCHAR(10)"), C("ORIG", "VARCHAR(6)"), C("PICMS", "CAMPOALIQUOTA"),
        C("VBC", "CAMPOVALOR"), C("VICMS", "CAMPOVALOR"), C("MODBCST", "VARCHAR(10)"), C("PICMSST", "CAMPOALIQUOTA"),
        C("PMVAST", "CAMPOALIQUOTA"), C("PREDBCST", "CAMPOALIQUOTA"), C("VBCST", "CAMPOVALOR"),
        C("VICMSST", "CAMPOVALOR"), C("PREDBC", "CAMPOALIQUOTA"), C("MOTDESICMS", "VARCHAR(10)"),
        C("VBCSTRET", "CAMPOVALOR"), C("VICMSSTRET", "CAMPOVALOR"), C("PBCOP", "CAMPOALIQUOTA"),
        C("UFST", "VARCHAR(5)"), C("VBCSTDEST", "CAMPOVALOR"), C("VICMSSTDEST", "CAMPOVALOR"),
        C("CSOSN", "VARCHAR(5)"), C("PCREDSN", "CAMPOALIQUOTA"), C("VCREDICMSSN", "CAMPOVALOR"),
        C("VRET_ADMITIDA", "CAMPOVALOR"), C("DEPTO", "INTEGER"),
    };
}

// The entry-note items in the origin's layout: the columns above without
// the product's and the emitter's, CFOP_ORIGEM right after CFOP.
std::vector<ColumnDef> ColunasItensOrigem() {
    // A name here has to match the column's spelling in ColunasItensNf exactly; one that matches
    // nothing is ignored without an error, and the column stays in. CFOP_ORIGEM is listed because
    // it is wanted at another position, not because the table lacks it.
    static const char* const semEstes[] = {"PROD_DESCRICAO", "PROD_UNIDADE",  "EMIT_CNPJ_CPF",  "EMIT_UF",
                                           "EMIT_MUNIC",     "COD_NO_FORNEC", "DESCRICAO_FORN", "UNID_FORN",
                                           "CFOP_ORIGEM"};
    std::vector<ColumnDef> colunas;
    // Of the 89 columns nine are dropped and one is put back, which leaves 81. CFOP is the 7th, so
    // CFOP_ORIGEM becomes the 8th, before CST; its own place, the 30th of the full list, is
    // skipped. Types are copied with the columns, so both item tables keep the same ones.
    for (const ColumnDef& c : ColunasItensNf()) {
        // QLatin1String compares the characters; comparing the bare pointers would compare
        // addresses, and equal names could then be missed.
        const bool fora = std::any_of(std::begin(semEstes), std::end(semEstes),
                                      [&c](const char* n) { return QLatin1String(n) == QLatin1String(c.name); });
        if (!fora) colunas.push_back(c);
        // This runs after the push of CFOP itself, which gives the order CFOP, CFOP_ORIGEM. If
        // CFOP were renamed in the full list, the column would vanish from this table. Its type is
        // written out a second time here, so a change of width must be made in both places.
        if (QLatin1String(c.name) == QLatin1String("CFOP")) colunas.push_back(C("CFOP_ORIGEM", "VARCHAR(4)"));
    }
    return colunas;
}

// The order of the entries is the order NomesTabelas returns. A table that refers to another comes
// after it in the main chains, but no entry is built from an earlier one.
std::vector<TableDef> Monta() {
    std::vector<TableDef> t;
    // The one table without a key or generator: GravaParametros deletes all its rows and writes
    // them anew, so no row needs a lasting identity. It has no PROC_GEN_ procedure either, so
    // ProximoCodigo cannot be used on it.
    t.push_back({"AA0001PARAMETROS",
                 {NN("GRUPO", "INTEGER"), NN("NOME", "VARCHAR(1000)"), NN("VALOR", "VARCHAR(1000)")},
                 {},
                 false});
    t.push_back(Chaveada("AA0010EMPRESA", {NN("CODIGO", "BIGINT"), NN("NOME", "VARCHAR(1000)"),
                                            C("FANTASIA", "VARCHAR(1000)"), C("CONTROLE", "INTEGER")}));
    // CODEMPRESA is BIGINT like the company's CODIGO, and CODESTAB in the period table is BIGINT
    // like the CODIGO here. A referring column needs the width of the key it holds, or large codes
    // would not fit.
    t.push_back(Chaveada("AA0011ESTAB",
                         {NN("CODIGO", "BIGINT"), NN("CODEMPRESA", "BIGINT"), NN("NOME", "VARCHAR(1000)"),
                          C("INSCRICAO", "BIGINT"), C("CNPJ", "BIGINT"), C("END_LOGRAD_TIPO", "VARCHAR(20)"),
                          C("END_LOGRAD_NOME", "VARCHAR(200)"), C("END_COMPLEM", "VARCHAR(200)"),
                          C("END_NUMERO", "VARCHAR(30)"), C("END_BAIRRO", "VARCHAR(200)"),
                          C("END_DISTRITO", "VARCHAR(200)"), C("END_MUNICIPIO", "VARCHAR(200)"),
                          C("END_CEP", "VARCHAR(20)"), C("END_UF", "VARCHAR(2)")}));
    t.push_back(Chaveada("AA0012PERIODO", {NN("CODIGO", "BIGINT"), NN("CODESTAB", "BIGINT"),
                                            C("DESCRICAO", "VARCHAR(1000)"), C("DATA_INICIO", "DATE"),
                                            C("DATA_FINAL", "DATE")}));
    // A section covers a range of chapters, CAPITULO_INI to CAPITULO_FIM, while each chapter also
    // names its section in COD_SECAO. The two describe the same link, so a change to one calls for
    // a change to the other.
    t.push_back(Chaveada("AA0020NCM_SECOES", {NN("CODIGO", "INTEGER"), NN("ABREVIADO", "VARCHAR(50)"),
                                               NN("DESCRICAO", "VARCHAR(8000)"), NN("CAPITULO_INI", "INTEGER"),
                                               NN("CAPITULO_FIM", "INTEGER")}));
    // From here each level points to the one before: chapter to section, position to chapter,
    // subposition to position, item to subposition, subitem to item. Finding the section of a
    // subitem therefore takes five steps up.
    t.push_back(NivelNcm("AA0021NCM_CAPITULOS", "COD_SECAO"));
    t.push_back(NivelNcm("AA0022NCM_POSICOES", "COD_CAPITULO"));
    t.push_back(NivelNcm("AA0023NCM_SUBPOSICOES", "COD_POSICAO"));
    t.push_back(NivelNcm("AA0024NCM_ITENS", "COD_SUBPOSICAO"));
    t.push_back(NivelNcm("AA0025NCM_SUBITENS", "COD_ITEM"));
    // CODIGO is text here, where every other keyed table has INTEGER or BIGINT. Leading zeros are
    // kept, so "0101" and "101" are different keys, and sorting follows characters: "10" comes
    // before "9".
    t.push_back(Chaveada("AA0029NCM_CADNCM", {NN("CODIGO", "VARCHAR(10)"), NN("DESCRICAO", "VARCHAR(8000)")}));
    // Top of the MVA chain: a group names its validity period in CODVIGENCIA, a subgroup its
    // group, an item its subgroup and a subitem its item. The period's dates stand only here, so
    // dating a subitem means climbing all four links.
    t.push_back(Chaveada("AA0040MVA_VIGENCIA", {NN("CODIGO", "INTEGER"), C("DATA_INICIO", "DATE"),
                                                 C("DATA_FIM", "DATE"), C("DESCRICAO", "VARCHAR(1000)")}));
    t.push_back(NivelMva("AA0041MVA_GR", "CODVIGENCIA"));
    t.push_back(NivelMva("AA0042MVA_SUBGR", "CODGRUPO"));
    t.push_back(Chaveada("AA0043MVA_ITENS", {NN("CODIGO", "INTEGER"), NN("CODSUBGRUPO", "INTEGER"),
                                              C("DESCRICAO", "VARCHAR(1000)"), C("ITEM_ANEXO1", "VARCHAR(100)"),
                                              C("NCM_ANEXO1", "VARCHAR(1000)")}));
    // MVA is a DOUBLE PRECISION here but a CAMPOALIQUOTA in the entry items. A binary double may
    // hold a decimal rate only approximately, so an equality test between the two can fail.
    t.push_back(Chaveada("AA0044MVA_SUBITENS", {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"),
                                                 NN("DESCRICAO", "VARCHAR(1000)"), C("ITEM_ANEXO1", "VARCHAR(100)"),
                                                 NN("MVA", "DOUBLE PRECISION")}));
    t.push_back(Chaveada("AA0051MVA_IT_NCM", {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"),
                                               NN("NCM", "VARCHAR(20)"), C("ITEM_ANEXO1", "VARCHAR(100)"),
                                               C("CONTROLE", "INTEGER")}));
    // The item column is COD_ITEM, with an underscore, while AA0044MVA_SUBITENS and
    // AA0051MVA_IT_NCM write CODITEM. SQL shared between these tables has to respect the
    // difference.
    t.push_back(Chaveada("AA0055MVA_CONJUNTO", {NN("CODIGO", "INTEGER"), NN("COD_ITEM", "INTEGER"),
                                                 NN("COM_4_PERC", "CAMPOALIQUOTA"), C("COM_7_PERC", "CAMPOALIQUOTA"),
                                                 C("COM_12_PERC", "CAMPOALIQUOTA")}));
    // The CODIGO of a row here is the value copied rows carry in COD_BD_ORIGEM. It is needed
    // because two audit databases can use the same keys: key 7 of origin 1 and key 7 of origin 2
    // become two rows with new codes, told apart by the pair 1, 7 and 2, 7.
    t.push_back(Chaveada("AB0001_BD_ORIGENS",
                         {NN("CODIGO", "INTEGER"), NN("CODIGOESTAB", "BIGINT"), C("NOME", "VARCHAR(200)"),
                          C("DESCRICAO", "VARCHAR(200)"), C("ARQUIVO", "VARCHAR(10000)"), C("DATA", "DATE"),
                          C("HORA", "TIME"), C("CONTROLE", "INTEGER")}));
    t.push_back(Chaveada("AB0021_EMIT_DESTIN",
                         {NN("CODIGO", "BIGINT"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
                          NN("INSCRICAO", "BIGINT"), C("CNPJ", "BIGINT"), C("NOME", "VARCHAR(200)"),
                          C("FANTASIA", "VARCHAR(200)"), C("SITUACAO", "VARCHAR(30)"), C("PORTE", "VARCHAR(100)"),
                          C("REGIME_TRIBUTARIO", "VARCHAR(200)"), C("END_MUNICIPIO", "VARCHAR(200)"),
                          C("END_UF", "VARCHAR(2)")}));
    // NCM takes 10 characters here and 24 in the item tables. Firebird rejects a text that is too
    // long for its column instead of cutting it, so a value moved from an item to a product must
    // fit the narrower one.
    t.push_back(Chaveada("AB0022_CADPROD",
                         {NN("CODIGO", "BIGINT"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
                          C("DESCRICAO", "VARCHAR(1000)"), C("UNIDADE", "VARCHAR(50)"), C("COD_CATEGORIA", "INTEGER"),
                          C("RED_BC", "DOUBLE PRECISION"), C("COD_MVA", "INTEGER"), C("ALIQUOTA", "DOUBLE PRECISION"),
                          C("NCM", "VARCHAR(10)"), C("ESTOQUE", "CHAR(1)"), C("COD_SUBGRUPO", "INTEGER"),
                          C("TX_CONV_UNID", "DOUBLE PRECISION"), C("CONTROLE", "INTEGER")}));
    // Amounts are NUMERIC(16, 2), so a value with more decimals is rounded to cents when stored:
    // 10.126 becomes 10.13. The item tables use domains instead, so their precision follows the
    // domain definitions.
    t.push_back(Chaveada(
        "AB_ENT1_NOTAS",
        {NN("CODIGO", "BIGINT"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
         C("CODIGOESTAB", "BIGINT"), C("CODIGONFE", "BIGINT"), C("TPNF", "CHAR(1)"), C("DATAEMISSAO", "DATE"),
         C("DATAENTRADA", "DATE"), C("DATAENT_PREVISTA", "DATE"), C("DATAENT_CONFIRM", "DATE"),
         C("REMETENTE", "BIGINT"), C("MODELO", "INTEGER"), C("SERIE", "VARCHAR(10)"), C("NUMERO", "BIGINT"),
         C("CFOP", "VARCHAR(6)"), C("NATOP", "VARCHAR(100)"), C("TOTBCICMS", "NUMERIC(16, 2)"),
         C("TOTICMS", "NUMERIC(16, 2)"), C("TOTBCICMSST", "NUMERIC(16, 2)"), C("TOTICMSST", "NUMERIC(16, 2)"),
         C("TOTPRODUTOS", "NUMERIC(16, 2)"), C("VLRFRETENOTA", "NUMERIC(16, 2)"), C("VLRSEGNOTA", "NUMERIC(16, 2)"),
         C("VLRDESPACESNOTA", "NUMERIC(16, 2)"), C("TOTIPI", "NUMERIC(16, 2)"), C("VLRTOTNOTA", "NUMERIC(16, 2)"),
         C("TIPO_EMITENTE", "VARCHAR(1)"), C("CAIXA", "VARCHAR(1)"), C("IMPXML_CODIGONFE", "BIGINT"),
         C("IMPXML_CODIMPORTA", "INTEGER"), C("CHAVE_NFE", "VARCHAR(80)")}));
    t.push_back(Chaveada("AB_ENT2_ITENS", ColunasItensOrigem()));
    t.push_back(Chaveada("AB_ENT3_IT_NF", ColunasItensNf()));
    // The columns follow the grouping of CsAgrupItensProdNcmAtrib. There is no COD_BD_ORIGEM
    // because one group can gather items of several origins. ALIQCRED_ADMITIDA has the same domain
    // as in the items, which lets CondicaoGrupoNcm match a group's rate to theirs by equality.
    t.push_back(Chaveada("AB_ENT6_AGRU_NCM",
                         {NN("CODIGO", "INTEGER"), C("NCM", "VARCHAR(24)"), C("EMIT_UF", "VARCHAR(4)"),
                          C("ALIQCRED_ADMITIDA", "CAMPOALIQUOTA"), C("ANO", "INTEGER"), C("QTE", "INTEGER"),
                          C("COD_MVA", "INTEGER"), C("CONTROLE", "INTEGER")}));
    // Keys of the outgoing notes are INTEGER, against BIGINT for the entry notes, and CODIGONOTA
    // in AB_SAI2_ITENS is INTEGER to match. Widening one means widening the other.
    t.push_back(Chaveada(
        "AB_SAI1_NOTAS",
        {NN("CODIGO", "INTEGER"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
         C("CODIGOESTAB", "BIGINT"), C("TPNF", "CHAR(1)"), C("DESCONTO", "NUMERIC(16, 2)"), C("DATAEMISSAO", "DATE"),
         C("DATASAIDA", "DATE"), C("DESTINATARIO", "BIGINT"), C("CODDOCTOFISCAL", "INTEGER"),
         C("NUMEROINI", "INTEGER"), C("NUMEROFIM", "INTEGER"), C("CFOP", "VARCHAR(6)"), C("NATOP", "VARCHAR(100)"),
         C("TOTBCICMS", "NUMERIC(16, 2)"), C("TOTICMS", "NUMERIC(16, 2)"), C("TOTISENTAS", "NUMERIC(16, 2)"),
         C("TOTOUTRAS", "NUMERIC(16, 2)"), C("TOTBCICMSST", "NUMERIC(16, 2)"), C("TOTICMSST", "NUMERIC(16, 2)"),
         C("TOTPRODUTOS", "NUMERIC(16, 2)"), C("VLRFRETENOTA", "NUMERIC(16, 2)"), C("VLRSEGNOTA", "NUMERIC(16, 2)"),
         C("VLRDESPACESNOTA", "NUMERIC(16, 2)"), C("TOTIPI", "NUMERIC(16, 2)"), C("VLRTOTNOTA", "NUMERIC(16, 2)"),
         C("CIFFOB", "INTEGER"), C("IMPXML_CODIGONFE", "BIGINT"), C("IMPXML_CODIMPORTA", "INTEGER"),
         C("CAIXA", "VARCHAR(1)"), C("CHAVE_NFE", "VARCHAR(200)")}));
    // The outgoing items have their own list and do not follow changes to ColunasItensNf. Some
    // shared names differ in width: CST takes 3 characters here and 6 in the entry items.
    t.push_back(Chaveada(
        "AB_SAI2_ITENS",
        {NN("CODIGO", "INTEGER"), NN("COD_BD_ORIGEM", "INTEGER"), NN("COD_PK_ORIGEM", "INTEGER"),
         NN("CODIGONOTA", "INTEGER"), NN("COD_PROD_TRIB", "BIGINT"), C("TIPO", "VARCHAR(2)"), C("CFOP", "VARCHAR(4)"),
         C("CST", "VARCHAR(3)"), C("NCM", "VARCHAR(24)"), C("CLASSFISCAL", "VARCHAR(24)"),
         C("NUMORDEMITEM", "VARCHAR(3)"), C("CODPRODSERV", "BIGINT"), C("QUANTIDADE", "DOUBLE PRECISION"),
         C("VALORUNITPROD", "NUMERIC(16, 2)"), C("VALORUNITPAUTA", "NUMERIC(16, 2)"), C("VALORPRODUTO", "NUMERIC(16, 2)"),
         C("ACRESDESCITEM", "NUMERIC(16, 2)"), C("VALORRATEIONOTA", "NUMERIC(16, 2)"),
         C("VALORRATEIOFRETE", "NUMERIC(16, 2)"), C("REDBCICMS", "DOUBLE PRECISION"), C("BCICMS", "NUMERIC(16, 2)"),
         C("ALIQUOTAICMS", "DOUBLE PRECISION"), C("ICMS", "NUMERIC(16, 2)"), C("ISENTAS", "NUMERIC(16, 2)"),
         C("OUTRAS", "NUMERIC(16, 2)"), C("MVA", "DOUBLE PRECISION"), C("BCICMSST", "NUMERIC(16, 2)"),
         C("ICMSST", "NUMERIC(16, 2)"), C("REDBCIPI", "DOUBLE PRECISION"), C("BCIPI", "NUMERIC(16, 2)"),
         C("ALIQUOTAIPI", "DOUBLE PRECISION"), C("IPI", "NUMERIC(16, 2)"), C("DEPTO", "INTEGER")}));
    return t;
}

}  // namespace

const std::vector<TableDef>& Tabelas() {
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. Since C++11 the initialisation of a local static is safe when several threads
    // arrive at once.
    static const std::vector<TableDef> t = Monta();
    return t;
}

// Passes the address of the shared list, so the search does not copy the definitions.
const TableDef* Tabela(const QString& nome) { return schema::FindTable({&Tabelas()}, nome); }

QStringList NomesTabelas() {
    QStringList nomes;
    // Includes the parameter table, so a caller that needs only tables with a key generator has to
    // leave AA0001PARAMETROS out itself.
    for (const TableDef& t : Tabelas()) nomes << QString::fromLatin1(t.name);
    return nomes;
}

// The same four domains as the application database's.
const std::vector<schema::DomainDef>& DomainsInicializa() { return TIbTabFiscalApl::DomainsInicializa(); }
// Whatever the application schema changes in its domains applies to this database as well.
// CAMPOVALOR, CAMPOVALOR2 and CAMPOALIQUOTA have to exist before the tables are created, because
// Firebird refuses a column of an unknown domain.
const std::vector<schema::DomainDef>& DomainsVerifica() { return TIbTabFiscalApl::DomainsVerifica(); }

}  // namespace unifschema
