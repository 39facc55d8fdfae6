/*
 * Builds the fixed list of table definitions for registers, reference data, audit actions and
 * inspections, each made of a table name, columns with their SQL type text, key columns and a
 * flag. No SQL runs here: the group functions only return data, Monta joins them in one set order,
 * and TabelasRegistro keeps the joined list from its first call on and hands out a reference to
 * it. Column lists shared by several tables come from small helpers, so an edit there changes each
 * table built on them. The tables point at each other by code columns alone; no foreign key is
 * declared.
 */
#include "db/application/AplTabelasRegistro.h"

#include "db/schema/TabelaExecucaoScript.h"

namespace aplschema {

using schema::C;
using schema::NN;
using schema::TableDef;

namespace {

// Key list for the tables keyed by a single CODIGO column, whatever its type: INTEGER in
// AA_010CAD_MUNIC, BIGINT in AA0390_EMPRESAS, VARCHAR(10) in AA0129NCM_CADNCM. It is constructed
// during this unit's static initialisation, so TabelasRegistro must not be called from another
// unit's static initialiser, which may run before this vector exists.
const std::vector<const char*> kCodigo = {"CODIGO"};

// WIN_PTBR is a collation of Firebird's WIN1252 character set, and NOME in AA_010CAD_MUNIC names
// no set of its own, so that table can only be created where the database's default set is
// WIN1252. AA_013ITINERARIOS spells out ISO8859_1 because PT_BR belongs to that set. The two
// AA_01xDISTA tables are keyed by origin, destination and itinerary together, so a lookup by
// origin and destination alone can return several rows, and A to B is a different row from B to A.
std::vector<TableDef> Geografia() {
    return {
        {"AA_010CAD_MUNIC",
         {NN("CODIGO", "INTEGER"), C("NOME", "VARCHAR(200) COLLATE WIN_PTBR"), C("COD_IBGE", "INTEGER"),
          C("COD_SEFAZ", "INTEGER"), C("UF", "VARCHAR(2)")},
         kCodigo, true},
        {"AA_011DISTA_UF",
         {NN("SIGLA_ORIGEM", "VARCHAR(2)"), NN("SIGLA_DESTINO", "VARCHAR(2)"), NN("COD_ITINERARIO", "INTEGER"),
          NN("QTE_HORAS", "INTEGER")},
         {"SIGLA_ORIGEM", "SIGLA_DESTINO", "COD_ITINERARIO"}, false},
        {"AA_012DISTA_MUNIC",
         {NN("COD_ORIGEM", "INTEGER"), NN("COD_DESTINO", "INTEGER"), NN("COD_ITINERARIO", "INTEGER"),
          NN("DISTANCIA", "INTEGER")},
         {"COD_ORIGEM", "COD_DESTINO", "COD_ITINERARIO"}, false},
        {"AA_013ITINERARIOS",
         {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(1000) CHARACTER SET ISO8859_1 COLLATE PT_BR"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_021DIV_ANEXOS",
         {NN("CODIGO", "INTEGER"), NN("TITULO", "VARCHAR(200)"), NN("DESCRICAO", "VARCHAR(200)"),
          NN("TIPO_PAGINA", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_030ANEXOS_GR",
         {NN("CODIGO", "INTEGER"), NN("N_ORDEM", "INTEGER"), NN("TITULO", "VARCHAR(200)"),
          NN("DESCRICAO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_031ANEXOS_SUBGR",
         {NN("CODIGO", "INTEGER"), NN("COD_GR", "INTEGER"), NN("N_ORDEM", "INTEGER"), NN("TITULO", "VARCHAR(200)"),
          C("DESCRICAO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_032ANEXOS_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_SUBGR", "INTEGER"), NN("N_ORDEM", "INTEGER"), C("TIPO", "INTEGER"),
          NN("TITULO", "VARCHAR(200)"), C("DESCRICAO", "VARCHAR(500)"), C("NOME_QREP", "VARCHAR(100)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_033ANEXOS_TIPOS",
         {NN("CODIGO", "INTEGER"), NN("TITULO", "VARCHAR(200)"), C("DESCRICAO", "VARCHAR(500)"),
          C("RELATORIO", "CHAR(1) DEFAULT 'S'"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
    };
}

// CNPJ is a BIGINT because its 14 digits pass INTEGER's limit of 2147483647. A number keeps no
// leading zeros: 01234567000189 is stored as 1234567000189 and has to be padded to 14 digits for
// display. The columns FOTO_ASSINA to STRETCH_ASSINA are written out in four tables (AA002,
// AA003_01USUARIOS_ASS, AA003_02 and AA004_01), so a change to one has to be repeated in the
// others to keep them alike. AA004_CONVERTE_CFOP has both columns in its key: one origin may map
// to several destinations, and only the exact pair is unique.
std::vector<TableDef> ContribuintesUsuarios() {
    return {
        {"AA000_CADCONTRIB",
         {NN("CODIGO", "INTEGER"), NN("CNPJ", "BIGINT"), NN("ANTCOD_EMP", "BIGINT"), NN("ANTCOD_ESTAB", "BIGINT"),
          NN("NOME", "VARCHAR(1000)"), C("NOME_FANTASIA", "VARCHAR(200)"), C("INSCRICAO", "BIGINT"),
          C("END_LOGRAD_TIPO", "VARCHAR(20)"), C("END_LOGRAD_NOME", "VARCHAR(200)"),
          C("END_COMPLEM", "VARCHAR(200)"), C("END_NUMERO", "VARCHAR(30)"), C("END_BAIRRO", "VARCHAR(200)"),
          C("END_DISTRITO", "VARCHAR(200)"), C("END_CODIGO", "VARCHAR(20)"), C("END_MUNICIPIO", "VARCHAR(200)"),
          C("END_CEP", "VARCHAR(20)"), C("DDD", "VARCHAR(200)"), C("FONES", "VARCHAR(200)"),
          C("EMAIL", "VARCHAR(200)"), C("ATIVIDADE_DESCR", "VARCHAR(1000)"), C("END_UF", "VARCHAR(2)")},
         kCodigo, true},
        {"AA001_CADORGAOS",
         {NN("CODIGO", "INTEGER"), NN("QUZ", "VARCHAR(200)"), NN("QUZ_ABREV", "VARCHAR(100)"),
          NN("MURZA", "VARCHAR(200)"), NN("MURZA_ABREV", "VARCHAR(100)"), NN("RESUMIDO", "VARCHAR(200)"),
          NN("TITULAR_NOME", "VARCHAR(200)"), NN("TITULAR_FUNCAO", "VARCHAR(200)"),
          NN("REPART_INTIMA", "VARCHAR(300)"), NN("CIDADE", "VARCHAR(200)"), NN("UF", "VARCHAR(2)")},
         kCodigo, true},
        {"AA002_CADUSUARIOS",
         {NN("CODIGO", "INTEGER"), NN("NOME", "VARCHAR(200)"), C("FOTO_ASSINA", "BLOB SUB_TYPE 0"),
          C("PATH_ASSINA", "VARCHAR(2000)"), C("LARGURA_ASSINA", "INTEGER"), C("ALTURA_ASSINA", "INTEGER"),
          C("POS_TOPO_ASSINA", "INTEGER"), C("POS_ESQ_ASSINA", "INTEGER"), C("STRETCH_ASSINA", "INTEGER"),
          C("CADASTRO", "INTEGER"), NN("FUNCAO", "VARCHAR(100)")},
         kCodigo, true},
        {"AA003_01USUARIOS_ASS",
         {NN("CODIGO", "INTEGER"), NN("CODUSUARIO", "INTEGER"), NN("CODRELATORIO", "INTEGER"),
          C("FOTO_ASSINA", "BLOB SUB_TYPE 0"), C("PATH_ASSINA", "VARCHAR(2000)"), C("LARGURA_ASSINA", "INTEGER"),
          C("ALTURA_ASSINA", "INTEGER"), C("POS_TOPO_ASSINA", "INTEGER"), C("POS_ESQ_ASSINA", "INTEGER"),
          C("STRETCH_ASSINA", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA003_01USUAR_ASSCAB",
         {NN("CODIGO", "INTEGER"), NN("CODUSUARIO", "INTEGER"), NN("DESCRICAO", "VARCHAR(500)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA003_02USUAR_ASSDET",
         {NN("CODIGO", "INTEGER"), NN("COD_ASS_CAB", "INTEGER"), NN("RELATORIO", "VARCHAR(500)"),
          NN("N_ORDEM", "INTEGER"), NN("PREFIXO", "VARCHAR(10)"), C("FOTO_ASSINA", "BLOB SUB_TYPE 0"),
          C("PATH_ASSINA", "VARCHAR(2000)"), C("LARGURA_ASSINA", "INTEGER"), C("ALTURA_ASSINA", "INTEGER"),
          C("POS_TOPO_ASSINA", "INTEGER"), C("POS_ESQ_ASSINA", "INTEGER"), C("STRETCH_ASSINA", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA004_01USUAR_ASSPAD",
         {NN("CODIGO", "INTEGER"), NN("CODUSUARIO", "INTEGER"), NN("RELATORIO", "VARCHAR(500)"),
          NN("N_ORDEM", "INTEGER"), NN("PREFIXO", "VARCHAR(10)"), C("FOTO_ASSINA", "BLOB SUB_TYPE 0"),
          C("PATH_ASSINA", "VARCHAR(2000)"), C("LARGURA_ASSINA", "INTEGER"), C("ALTURA_ASSINA", "INTEGER"),
          C("POS_TOPO_ASSINA", "INTEGER"), C("POS_ESQ_ASSINA", "INTEGER"), C("STRETCH_ASSINA", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA004_CONVERTE_CFOP", {NN("CFOP_ORIGEM", "INTEGER"), NN("CFOP_DESTINO", "INTEGER")},
         {"CFOP_ORIGEM", "CFOP_DESTINO"}, false},
        {"AA005_CONFIG_GRID",
         {NN("CODIGO", "INTEGER"), C("NOME_DBGRID", "VARCHAR(30)"), C("DESCRICAO", "VARCHAR(600)"),
          C("DATA", "DATE"), C("HORA", "TIME"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA006_CFG_GRID_DT",
         {NN("CODIGO", "INTEGER"), NN("COD_GRID", "INTEGER"), NN("QRY_POSICAO", "INTEGER"),
          NN("QRY_NOME_CPO", "VARCHAR(60)"), C("USU_POSICAO", "INTEGER"), C("USU_TITULO", "VARCHAR(100)"),
          C("USU_LARGURA", "INTEGER"), C("USU_ALINHAMENTO", "INTEGER"), C("USU_COR", "INTEGER"),
          C("USU_FORMATACAO", "VARCHAR(100)"), C("USU_VISIVEL", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
    };
}

// TEXTO in AA010_INFRACAO_ITENS needs a single-byte character set: Firebird holds at most 32765
// bytes in a VARCHAR, and 30000 characters at four bytes each in UTF8 would take 120000. The last
// flag does not follow from the key: the first four tables pass kCodigo with false, later ones
// pass it with true, so it has to be chosen for each table. CAMPOVALOR and CAMPOALIQUOTA are not
// built-in types but domains, which the database must have before the tables using them are
// created.
std::vector<TableDef> ReferenciaFiscal() {
    return {
        {"AA007_RECEITAS_QZ", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(300)"), C("CONTROLE", "INTEGER")},
         kCodigo, false},
        {"AA008_INFRACAO_GRUPOS",
         {NN("CODIGO", "INTEGER"), C("COD_SEFAZ", "INTEGER"), C("DESCRICAO", "VARCHAR(3000)"),
          C("CAMPO1", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, false},
        {"AA009_INFRACAO_SUBGRUPOS",
         {NN("CODIGO", "INTEGER"), C("COD_SEFAZ", "INTEGER"), C("COD_SEFAZ2", "INTEGER"),
          C("DESCRICAO", "VARCHAR(3000)"), C("CAMPO1", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, false},
        {"AA010_INFRACAO_ITENS",
         {NN("CODIGO", "INTEGER"), C("COD_SEFAZ", "INTEGER"), C("COD_SEFAZ2", "INTEGER"), C("COD_SEFAZ3", "INTEGER"),
          C("DESCRICAO", "VARCHAR(3000)"), C("TEXTO", "VARCHAR(30000)"), C("CAMPO1", "INTEGER"),
          C("CONTROLE", "INTEGER")},
         kCodigo, false},
        {"AA010_SN_VIGENCIAS",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(60)"), C("DATAINICIO", "DATE"), C("DATAFIM", "DATE"),
          C("LEGISLACAO", "VARCHAR(1000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA011_SN_VIGTABELAS",
         {NN("CODIGO", "INTEGER"), NN("COD_VIGENCIA", "INTEGER"), C("DESCRICAO", "VARCHAR(100)"),
          C("OBS", "VARCHAR(1000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA012_SN_FAIXAS",
         {NN("CODIGO", "INTEGER"), NN("COD_VIGTABELA", "INTEGER"), NN("LIMITE_INICIAL", "CAMPOVALOR"),
          NN("LIMITE_FINAL", "CAMPOVALOR"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA013_SN_ALIQUOTAS",
         {NN("CODIGO", "INTEGER"), NN("COD_FAIXA", "INTEGER"), NN("DESCRICAO", "VARCHAR(60)"),
          C("ALIQUOTA", "CAMPOALIQUOTA"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA014_CAD_CFOP",
         {NN("CODIGO", "INTEGER"), C("TIPO", "VARCHAR(5)"), NN("CODIGO_CFOP", "INTEGER"),
          NN("DESCRICAO", "VARCHAR(2000)"), C("EXPLICACAO", "VARCHAR(10000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA019_CAD_UFSAPL",
         {NN("SIGLA", "VARCHAR(2)"), C("NOME", "VARCHAR(80)"), C("CAPITAL", "VARCHAR(80)"),
          C("ALIQUOTA_INTER", "DOUBLE PRECISION")},
         {"SIGLA"}, false},
        {"AA020_TITULO_PARECERES",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(60)"), C("OBSERVACOES", "VARCHAR(1000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA021_TITULOSREL",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(200)"), C("OBSERVACOES", "VARCHAR(1000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA031_INFRACOES_SEFAZ",
         {NN("CODIGO", "INTEGER"), NN("CODGRUPO", "INTEGER"), NN("CODSUBGRUPO", "INTEGER"), NN("CODITEM", "INTEGER"),
          NN("NOME", "VARCHAR(1000)"), C("DESCRICAO", "VARCHAR(10000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0100_DOC_EXIG_GR",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(200)"), C("OBSERVACOES", "VARCHAR(1000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0101_DOC_EXIG_IT",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_GR", "INTEGER"), NN("DESCRICAO", "VARCHAR(2000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0110_CAD_SOCIOS",
         {NN("CPF_CNPJ", "BIGINT"), NN("NOME", "VARCHAR(500)"), NN("TIPO", "CHAR(1)"), C("CONTROLE", "INTEGER")},
         {"CPF_CNPJ"}, false},
    };
}

// A level of the NCM tree below the sections: key, parent, code digits, text.
TableDef NivelNcm(const char* nome, const char* pai) {
    // The argument pai becomes the name of the parent column: for AA0121NCM_CAPITULOS it is
    // COD_SECAO, which holds a CODIGO of AA0120NCM_SECOES. Ncm passes string literals for both
    // arguments and should go on doing so, since literals live as long as the program, just as the
    // list built from them does.
    return {nome,
            {NN("CODIGO", "INTEGER"), NN(pai, "INTEGER"), C("COD_NCM", "VARCHAR(16)"), NN("DESCRICAO", "VARCHAR(8000)")},
            kCodigo,
            true};
}

// The sections have no parent column and no COD_NCM, but a range of chapters from CAPITULO_INI to
// CAPITULO_FIM. Going by the parent columns, the tree forks below the positions:
// AA0123NCM_SUBPOSICOES and AA0123NCM_SUBPOSIC_5 both carry COD_POSICAO, and the way down to items
// and subitems goes through SUBPOSIC_5 and SUBPOSIC_6. AA0129NCM_CADNCM has no parent column, and
// its CODIGO is text: 01012100 keeps its leading zero, and 0101.21.00 would be a different key.
std::vector<TableDef> Ncm() {
    return {
        {"AA0120NCM_SECOES",
         {NN("CODIGO", "INTEGER"), NN("ABREVIADO", "VARCHAR(50)"), NN("DESCRICAO", "VARCHAR(8000)"),
          NN("CAPITULO_INI", "INTEGER"), NN("CAPITULO_FIM", "INTEGER")},
         kCodigo, true},
        NivelNcm("AA0121NCM_CAPITULOS", "COD_SECAO"),
        NivelNcm("AA0122NCM_POSICOES", "COD_CAPITULO"),
        NivelNcm("AA0123NCM_SUBPOSICOES", "COD_POSICAO"),
        NivelNcm("AA0123NCM_SUBPOSIC_5", "COD_POSICAO"),
        NivelNcm("AA0123NCM_SUBPOSIC_6", "COD_SUBPOSIC_5"),
        NivelNcm("AA0124NCM_ITENS", "COD_SUBPOSIC_6"),
        NivelNcm("AA0125NCM_SUBITENS", "COD_ITEM"),
        {"AA0129NCM_CADNCM", {NN("CODIGO", "VARCHAR(10)"), NN("DESCRICAO", "VARCHAR(8000)")}, kCodigo, true},
    };
}

// Each level holds the code of the one above it, so finding the validity period of an MVA value
// means going up from AA0144MVA_SUBITENS through CODITEM, CODSUBGRUPO, CODGRUPO and CODVIGENCIA.
// NCM codes, CEST codes and agreements hang on the item, not on the subitem. AA0147MVA_IT_PROTOC
// ties items to agreements, but its key is CODIGO alone, so the key does not stop the same pair
// from being entered twice. MVA is DOUBLE PRECISION: a value such as 35.1 is held approximately,
// so an equality test on it is unreliable.
std::vector<TableDef> Mva() {
    return {
        {"AA0140MVA_VIGENCIA",
         {NN("CODIGO", "INTEGER"), C("NORDEM", "INTEGER"), C("DATA_INICIO", "DATE"), C("DATA_FIM", "DATE"),
          C("DESCRICAO", "VARCHAR(1000)")},
         kCodigo, true},
        {"AA0141MVA_GR",
         {NN("CODIGO", "INTEGER"), NN("CODVIGENCIA", "INTEGER"), C("NORDEM", "INTEGER"),
          C("DESCRICAO", "VARCHAR(1000)"), C("ITEM_ANEXO1", "VARCHAR(100)")},
         kCodigo, true},
        {"AA0142MVA_SUBGR",
         {NN("CODIGO", "INTEGER"), NN("CODGRUPO", "INTEGER"), C("NORDEM", "INTEGER"), C("DESCRICAO", "VARCHAR(1000)"),
          C("ITEM_ANEXO1", "VARCHAR(100)")},
         kCodigo, true},
        {"AA0143MVA_ITENS",
         {NN("CODIGO", "INTEGER"), NN("CODSUBGRUPO", "INTEGER"), C("NORDEM", "INTEGER"),
          C("DESCRICAO", "VARCHAR(1000)"), C("ITEM_ANEXO1", "VARCHAR(100)"), C("NCM_ANEXO1", "VARCHAR(1000)")},
         kCodigo, true},
        {"AA0144MVA_SUBITENS",
         {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"), NN("DESCRICAO", "VARCHAR(1000)"),
          C("ITEM_ANEXO1", "VARCHAR(100)"), NN("MVA", "DOUBLE PRECISION")},
         kCodigo, true},
        {"AA0145MVA_IT_NCM",
         {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"), NN("NCM", "VARCHAR(20)"),
          C("ITEM_ANEXO1", "VARCHAR(100)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0146MVA_IT_CEST",
         {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"), NN("CEST", "VARCHAR(20)"), C("OBS", "VARCHAR(100)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0147MVA_IT_PROTOC",
         {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"), NN("CODACORDO", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0148MVA_ACORDOS",
         {NN("CODIGO", "INTEGER"), NN("PROTOC_NUM", "VARCHAR(200)"), C("PROTOC_DATA", "DATE"),
          NN("PROTOC_VIG_INI", "DATE"), C("PROTOC_VIG_FIM", "DATE"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0149MVA_ACORDOS_SIG",
         {NN("CODIGO", "INTEGER"), NN("CODACORDO", "INTEGER"), NN("SIGNAT", "VARCHAR(2)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0150MVA_SUBIT_REUSO",
         {NN("CODIGO", "INTEGER"), NN("COD_ITEM", "INTEGER"), NN("COM_4_PERC", "CAMPOALIQUOTA"),
          C("COM_7_PERC", "CAMPOALIQUOTA"), C("COM_12_PERC", "CAMPOALIQUOTA"), C("COM_ALIQ_INTERNA", "CAMPOALIQUOTA")},
         kCodigo, true},
        {"AA0151MVA_SUBIT_REU_2",
         {NN("CODIGO", "INTEGER"), NN("CODITEM", "INTEGER"), NN("DESCRICAO", "VARCHAR(1000)"),
          C("ITEM_ANEXO1", "VARCHAR(100)"), NN("MVA", "DOUBLE PRECISION")},
         kCodigo, true},
    };
}

// Column list of two tables that differ only in the width of ENDERECO: AA_INTIMA_CAD10_CAD passes
// VARCHAR(300) and AA_INTIMA_CAD14_PCAD passes VARCHAR(100). The argument is the whole type text,
// not a number, because it goes to the column as it stands. An address of 150 characters fits the
// first table and is refused by the second, since Firebird raises an error for a string that is
// too long instead of cutting it.
std::vector<schema::ColumnDef> IntimacaoGenerica(const char* larguraEndereco) {
    return {NN("CODIGO", "INTEGER"),          C("DESCRICAO", "VARCHAR(200)"),     C("PERIODO", "VARCHAR(100)"),
            C("PRAZO_QUANT", "VARCHAR(100)"), C("PRAZO_UNIDADE", "VARCHAR(100)"), C("NOME", "VARCHAR(100)"),
            C("CNPJ", "VARCHAR(100)"),        C("INSCRICAO", "VARCHAR(100)"),     C("ENDERECO", larguraEndereco),
            C("MUNICIPIO", "VARCHAR(100)"),   C("UF", "VARCHAR(100)"),            C("PREPOSTONOME1", "VARCHAR(100)"),
            C("PREPOSTOMATRI1", "VARCHAR(100)"), C("PREPOSTONOME2", "VARCHAR(100)"),
            C("PREPOSTOMATRI2", "VARCHAR(100)"), C("DATA", "DATE"),                C("HORA", "TIME"),
            C("CONTROLE", "INTEGER")};
}

// INT and INTEGER are the same 32-bit type in Firebird, so the mix makes no difference to the
// stored data. Two branches leave AA0360_ACOESFISCAIS by COD_ACAOFISCAL: AA0361_INTIMA_CAD,
// followed by COD_INTIMA and then COD_ITEM_INTIMA, and AA0364_ACOESFIS_AI_NF, followed by
// COD_AI_NF. These definitions put no constraint on the links, so code that deletes a parent row
// has to see to its child rows as well.
std::vector<TableDef> AcoesFiscais() {
    return {
        {"AA0360_ACOESFISCAIS",
         {NN("CODIGO", "INTEGER"), NN("CODCONTRIB", "BIGINT"), NN("DESCRICAO", "VARCHAR(20000)"),
          C("OBSERVACOES", "VARCHAR(10000)"), C("SITUACAO_DTE", "CHAR(1)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0361_INTIMA_CAD",
         {NN("CODIGO", "INTEGER"), NN("COD_ACAOFISCAL", "INT"), C("PERIODO", "VARCHAR(100)"),
          C("PRAZO_QUANT", "VARCHAR(100)"), C("PRAZO_UNIDADE", "VARCHAR(100)"), NN("DESCRICAO", "VARCHAR(20000)"),
          NN("COD_PREPOSTO1", "INT"), C("COD_PREPOSTO2", "INT"), C("COD_PREPOSTO3", "INT"), C("DATA_CAD", "DATE"),
          C("HORA_CAD", "TIME"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0362_INT_CAD_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_INTIMA", "INT"), NN("COD_DOCTO", "INT"), C("COMPLEMENTO", "VARCHAR(500)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0363_INT_ITENS_ARREC",
         {NN("CODIGO", "INTEGER"), NN("COD_ITEM_INTIMA", "INT"), C("OBS", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0364_ACOESFIS_AI_NF",
         {NN("CODIGO", "INTEGER"), NN("COD_ACAOFISCAL", "INT"), C("GR_ACAOFISCAL", "INT"),
          NN("DATA_LAVRATURA", "DATE"), NN("TIPO", "INTEGER"), NN("NUMERO", "VARCHAR(50)"),
          C("TOT_PRINCIPAL", "CAMPOVALOR"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0365_AI_NF_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_AI_NF", "INTEGER"), NN("ORDEM", "INTEGER"),
          C("CODIGO_NA_SEFAZ", "VARCHAR(20)"), NN("TEXTO", "VARCHAR(5000)"), NN("VALOR_DEBITO", "CAMPOVALOR"),
          C("NOVOVALOR_DEBITO", "CAMPOVALOR"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0370_INTIMA_CADP", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0371_INT_CADP_ITENS",
         {NN("CODIGO", "INTEGER"), NN("COD_INTIMA", "INT"), NN("COD_DOCTO", "INT"), C("COMPLEMENTO", "VARCHAR(500)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0380_NCMS_ANTECIPA",
         {NN("CODIGO", "INTEGER"), NN("NCM_ANTECIPAR", "VARCHAR(20)"), C("ITEM_ANEXO1", "VARCHAR(20)"),
          C("EXCETO", "CHAR(1)"), NN("INICIO_VIGENCIA", "DATE"), C("FIM_VIGENCIA", "DATE"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
    };
}

// CODIGO is BIGINT here, unlike the INTEGER key of AA000_CADCONTRIB. CODEMPRESA in AA0391_ESTABS
// and COD_EMPRE_AUD in AA0401_GRAUD_EMPRE have the same width, so these codes must be carried in
// 64 bits.
std::vector<schema::ColumnDef> CopiaEmpresa() {
    return {NN("CODIGO", "BIGINT"), NN("NOME", "VARCHAR(1000)"), C("FANTASIA", "VARCHAR(1000)"),
            C("INSCRICAO", "BIGINT")};
}

// Shared by AA0396_ESTAB_REQ_ENT and AA0397_ESTAB_REQ_SAI, so a column wanted in just one of them
// needs a list of its own. CODIGO is unique only within its table: the same number can stand in
// both.
std::vector<schema::ColumnDef> Requisicao() {
    return {NN("CODIGO", "INT"),          NN("CODPERIODO", "INTEGER"), NN("LOTE", "INTEGER"),
            C("NUM_REQUIS", "INTEGER"),   C("SENHA", "VARCHAR(100)"),  C("OBS", "VARCHAR(300)")};
}

// The three AA041x tables have nested keys: BLOCO, then BLOCO with REGISTRO, then those two with
// ORDEM. The same ORDEM may therefore occur in many registers, and a lookup in AA0412_ECD_LAYCPOS
// needs all three values to find one row. REGISTRO is a number, so 050 is stored as 50.
// AA0411_ECD_LAYTABS lists TAM before TIPO and AA0412_ECD_LAYCPOS lists TIPO before TAM: address
// them by column name, since both are integers and a swap by position would raise no error.
std::vector<TableDef> EmpresasGruposEcd() {
    return {
        {"AA0390_EMPRESAS", CopiaEmpresa(), kCodigo, true},
        {"AA0391_ESTABS",
         {NN("CODIGO", "BIGINT"), NN("CODEMPRESA", "BIGINT"), NN("NOME", "VARCHAR(1000)"), C("INSCRICAO", "BIGINT"),
          C("CNPJ", "BIGINT"), C("END_LOGRAD_TIPO", "VARCHAR(20)"), C("END_LOGRAD_NOME", "VARCHAR(200)"),
          C("END_COMPLEM", "VARCHAR(200)"), C("END_NUMERO", "VARCHAR(30)"), C("END_BAIRRO", "VARCHAR(200)"),
          C("END_DISTRITO", "VARCHAR(200)"), C("END_MUNICIPIO", "VARCHAR(200)"), C("END_CEP", "VARCHAR(20)"),
          C("END_UF", "VARCHAR(2)")},
         kCodigo, true},
        {"AA0392_PERIODOS",
         {NN("CODIGO", "BIGINT"), NN("CODESTAB", "BIGINT"), C("DESCRICAO", "VARCHAR(1000)"),
          C("DATA_INICIO", "DATE"), C("DATA_FINAL", "DATE")},
         kCodigo, true},
        {"AA0396_ESTAB_REQ_ENT", Requisicao(), kCodigo, true},
        {"AA0397_ESTAB_REQ_SAI", Requisicao(), kCodigo, true},
        {"AA0400_GRUPOSAUDIT",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(500)"), C("OBS", "VARCHAR(500)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0401_GRAUD_EMPRE",
         {NN("CODIGO", "INTEGER"), NN("COD_GR_AUD", "INT"), NN("COD_EMPRE_AUD", "BIGINT"),
          C("COMPLEMENTO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0402_GRAUD_ESTAB",
         {NN("CODIGO", "INTEGER"), NN("COD_EMPRE", "BIGINT"), NN("COD_ESTAB_AUD", "BIGINT"),
          C("COMPLEMENTO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0403_GRAUD_EXERC",
         {NN("CODIGO", "INTEGER"), NN("COD_ESTAB_AUD", "BIGINT"), NN("COD_EXERC_AUD", "INT"),
          C("COMPLEMENTO", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0410_ECD_LAYBLOCOS",
         {NN("BLOCO", "CHAR(1)"), C("DESCRICAO", "VARCHAR(500)"), C("OBS", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         {"BLOCO"}, false},
        {"AA0411_ECD_LAYTABS",
         {NN("BLOCO", "CHAR(1)"), NN("REGISTRO", "INTEGER"), NN("ORDEM", "INT"), NN("TAM", "INT"), NN("TIPO", "INT"),
          NN("NIVEL", "INT"), C("OCORRENCIAS", "VARCHAR(50)"), C("DESCRICAO", "VARCHAR(500)"),
          C("OBS", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         {"BLOCO", "REGISTRO"}, false},
        {"AA0412_ECD_LAYCPOS",
         {NN("BLOCO", "CHAR(1)"), NN("REGISTRO", "INTEGER"), NN("ORDEM", "INT"), NN("TIPO", "INT"), NN("TAM", "INT"),
          NN("DECIMAIS", "INT"), NN("NOME", "VARCHAR(50)"), C("DESCRICAO", "VARCHAR(500)"),
          C("VALORES_VALIDOS", "VARCHAR(50)"), C("OBRIGATORIO", "CHAR(1)"), C("REGRAS_VALIDACAO", "VARCHAR(50)"),
          C("CONTROLE", "INTEGER")},
         {"BLOCO", "REGISTRO", "ORDEM"}, true},
    };
}

// The argument names the column that holds the code of what the row answers: COD_AI_NF in
// AA0420_DEFESA_PRELIM and AA0424_DEFESA_CONCLUI, COD_ITEM in AA0422_DEFESA_ITEM. Code that serves
// all three tables has to switch this column's name along with the table's. ORDEM is not part of
// the key, so two rows with the same reference may carry the same ORDEM, and a listing sorted by
// it needs a second sort column to be repeatable.
std::vector<schema::ColumnDef> Defesa(const char* referencia) {
    return {NN("CODIGO", "INTEGER"),        NN(referencia, "INTEGER"),        NN("ORDEM", "INTEGER"),
            NN("TEXTO_CONTESTA", "VARCHAR(5000)"), C("VALOR_CONTESTA", "CAMPOVALOR"),
            NN("TEXTO_INFORMA", "VARCHAR(5000)"),  C("VALOR_ACEITO", "CAMPOVALOR"),
            C("NOVOVALOR_DEBITO", "CAMPOVALOR"),   C("CONTROLE", "INTEGER")};
}

// Shared by AA0427_INFFIS_INTROD and AA0428_INFFIS_FECHAM. AA0426_INFFIS_TITULOS is written out
// apart because it has four title columns in place of the single TEXTO.
std::vector<schema::ColumnDef> TextoInfFiscal() {
    return {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(100)"), NN("TEXTO", "VARCHAR(5000)"),
            C("CONTROLE", "INTEGER")};
}

// In AA102 to AA104 the type text of CONTROLE carries a default clause, so it is more than a type
// name and must reach the SQL whole. An INSERT that leaves the column out stores 1, but an
// explicit NULL is not replaced by the default. The DARF tables are listed with the codes first
// and the groups after them, while their links go upwards: COD_CATEG, then COD_SUBGRUPOS, then
// COD_GRUPOS. Filling them therefore starts at AA0431_DARF_GRUPOS, so that each row can name an
// existing parent.
std::vector<TableDef> DefesaDarfOs() {
    return {
        {"AA0420_DEFESA_PRELIM", Defesa("COD_AI_NF"), kCodigo, true},
        {"AA0422_DEFESA_ITEM", Defesa("COD_ITEM"), kCodigo, true},
        {"AA0424_DEFESA_CONCLUI", Defesa("COD_AI_NF"), kCodigo, true},
        {"AA0426_INFFIS_TITULOS",
         {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(100)"), NN("TITULO1", "VARCHAR(5000)"),
          NN("TITULO2", "VARCHAR(5000)"), NN("TITULO3", "VARCHAR(5000)"), NN("TITULO4", "VARCHAR(5000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0427_INFFIS_INTROD", TextoInfFiscal(), kCodigo, true},
        {"AA0428_INFFIS_FECHAM", TextoInfFiscal(), kCodigo, true},
        {"AA0430_DARF_CODIGOS",
         {NN("CODIGO", "INTEGER"), NN("COD_CATEG", "INTEGER"), NN("COD_FORMAT", "CHAR(4)"), NN("NOME", "VARCHAR(1000)"),
          C("DESCRICAO", "VARCHAR(10000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA0431_DARF_GRUPOS", {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(1000)")}, kCodigo, true},
        {"AA0432_DARF_SUBGRUPOS",
         {NN("CODIGO", "INTEGER"), NN("COD_GRUPOS", "INTEGER"), NN("DESCRICAO", "VARCHAR(1000)")}, kCodigo, true},
        {"AA0433_DARF_CATEGORIAS",
         {NN("CODIGO", "INTEGER"), NN("COD_SUBGRUPOS", "INTEGER"), NN("DESCRICAO", "VARCHAR(1000)")}, kCodigo, true},
        {"AA101_OSAPL",
         {NN("CODIGO", "INTEGER"), C("DATA", "DATE"), C("PERIODO_INI", "DATE"), C("PERIODO_FIM", "DATE"),
          C("CAMPO1", "INTEGER"), C("CAMPO2", "INTEGER"), C("CODIGOIMP", "INTEGER")},
         kCodigo, true},
        {"AA102_OSAPLCONTRIB",
         {NN("CODIGO", "INTEGER"), NN("CODOS", "INTEGER"), NN("CODESTAB", "BIGINT"), C("CONTROLE", "INTEGER default 1")},
         kCodigo, true},
        {"AA103_OSAPLROTEIROS",
         {NN("CODIGO", "INTEGER"), NN("CODOS", "INTEGER"), NN("CODROTEIRO", "INTEGER"),
          C("CONTROLE", "INTEGER default 1")},
         kCodigo, true},
        {"AA104_OSAPLAUDITORES",
         {NN("CODIGO", "INTEGER"), NN("CODOS", "INTEGER"), NN("CADASTRO", "INTEGER"),
          C("CONTROLE", "INTEGER default 1")},
         kCodigo, true},
    };
}

// From a row of AA_INTIMA_CAD10_CAD the links go down through CODIGO_INTIMA, CODIGO_ITEM_INTIMA
// and CODIGO_ARREC, so a row of AA_INTIMA_CAD13_DEVOL is reached in three steps.
// AA_INTIMA_CAD14_PCAD and AA_INTIMA_CAD15_PITENS repeat the first two levels, but
// AA_INTIMA_CAD15_PITENS has no ORDEM: items copied from it into AA_INTIMA_CAD11_ITENS bring no
// order with them.
std::vector<TableDef> CatalogoIntimacoes() {
    return {
        {"AA_INTIMA_DOC01_GRUPO", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(100)")}, kCodigo, true},
        {"AA_INTIMA_DOC02_SUBGR",
         {NN("CODIGO", "INTEGER"), C("CODIGO_GRUPO", "INTEGER"), C("DESCRICAO", "VARCHAR(30)")}, kCodigo, true},
        {"AA_INTIMA_DOC03_ITEM",
         {NN("CODIGO", "INTEGER"), C("CODIGO_SUBGRUPO", "INTEGER"), C("DESCRICAO", "VARCHAR(300)")}, kCodigo, true},
        {"AA_INTIMA_CAD10_CAD", IntimacaoGenerica("VARCHAR(300)"), kCodigo, true},
        {"AA_INTIMA_CAD11_ITENS",
         {NN("CODIGO", "INTEGER"), C("CODIGO_INTIMA", "INTEGER"), C("CODIGO_DOCLIVRO", "INTEGER"),
          C("COMPLEMENTO", "VARCHAR(300)"), C("ORDEM", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_INTIMA_CAD12_ARREC",
         {NN("CODIGO", "INTEGER"), C("CODIGO_ITEM_INTIMA", "INTEGER"), C("DATA", "DATE"), C("HORA", "TIME"),
          C("COMPLEMENTO", "VARCHAR(300)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_INTIMA_CAD13_DEVOL",
         {NN("CODIGO", "INTEGER"), C("CODIGO_ARREC", "INTEGER"), C("DATA", "DATE"), C("HORA", "TIME"),
          C("COMPLEMENTO", "VARCHAR(300)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_INTIMA_CAD14_PCAD", IntimacaoGenerica("VARCHAR(100)"), kCodigo, true},
        {"AA_INTIMA_CAD15_PITENS",
         {NN("CODIGO", "INTEGER"), C("CODIGO_INTIMA", "INTEGER"), C("CODIGO_DOCLIVRO", "INTEGER"),
          C("COMPLEMENTO", "VARCHAR(300)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"AA_INTIMA_CAD30_TEXTOS",
         {NN("CODIGO", "INTEGER"), C("TIPO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"), C("TEXTO", "VARCHAR(10000)"),
          C("CONTROLE", "INTEGER")},
         kCodigo, true},
    };
}

// The key list is empty, as the table has no CODIGO column and kCodigo would name a column that
// does not exist. Without a key, nothing in this definition stops two rows with the same GRUPO and
// NOME, so a writer should look for an existing row before inserting. VALOR is text for every
// parameter, and whoever reads a number from it has to convert it. The blanks inside the type text
// mean nothing to SQL, but a plain string comparison would tell it from VARCHAR(1000).
TableDef Parametros() {
    return {"PARAMETROS",
            {NN("GRUPO", "INTEGER"), NN("NOME", "VARCHAR( 1000 )"), NN("VALOR", "VARCHAR( 1000 )")},
            {},
            false};
}

// Shared by VIST_MOTIVOS_CANC and VIST_MOTIVOS_INDEF. Each table has its own CODIGO values, so a
// code has meaning only together with the table it was read from.
std::vector<schema::ColumnDef> Motivo() {
    return {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(1000)"), C("TEXTO_LEGAL", "VARCHAR(1000)"),
            C("TEXTO_PARECER", "VARCHAR(1000)")};
}

// Used by four lookup tables: VIST_CAD_ANEXOS, VIST_PROC_CATEG, VIST_PROC_FORMATOS and
// VIST_PROC_TIPOS. VIST_PARECER_TIPO starts with the same two columns but adds DEFERE, so it is
// written out.
std::vector<schema::ColumnDef> Descricao200() { return {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)")}; }

// VIST_PROC_CAD is keyed by an integer CODIGO, VIST_PROC_CAD2 by NUMERO_TALPO of type
// CODIGO_TALPO, a domain that must exist in the database before these tables are created. The
// attachment tables differ in the same way: CODIGO_PROC is INTEGER in VIST_PARECER_ANEXOS and
// CODIGO_TALPO in VIST_PARECER_ANEXOS2, so a value must not be carried from one to the other
// unconverted, while VIST_PARECER_ANEXOS3 goes by CODPARECER. CNPJ is text in VIST_CONTRIB but a
// number in AA000_CADCONTRIB, so comparing the two needs a conversion that minds punctuation and
// leading zeros.
std::vector<TableDef> Vistorias() {
    return {
        {"VIST_AUTORIDADES",
         {NN("CODIGO", "INTEGER"), C("NOME", "VARCHAR(200)"), C("CADASTRO", "VARCHAR(20)"), C("SETOR", "VARCHAR(200)"),
          C("CARGO", "VARCHAR(200)")},
         kCodigo, true},
        {"VIST_CAD_ANEXOS", Descricao200(), kCodigo, true},
        {"VIST_CONTRIB",
         {NN("CODIGO", "INTEGER"), C("INSCRICAO", "BIGINT"), C("CNPJ", "VARCHAR(30)"), C("NOME", "VARCHAR(200)"),
          C("END_LOGRAD_TIPO", "VARCHAR(10)"), C("END_LOGRAD_NOME", "VARCHAR(200)"), C("END_NUMERO", "VARCHAR(10)"),
          C("END_BAIRRO", "VARCHAR(200)"), C("END_CEP", "VARCHAR(20)"), C("END_CODIGO", "VARCHAR(200)"),
          C("END_MUNICIPIO", "VARCHAR(200)"), C("END_UF", "VARCHAR(2)"), C("DDD", "VARCHAR(5)"),
          C("FONES", "VARCHAR(200)"), C("NOME_FANTASIA", "VARCHAR(200)"), C("EMAIL", "VARCHAR(200)"),
          C("ATIVIDADE_DESCR", "VARCHAR(2000)"), C("FAX_DDD", "VARCHAR(200)"), C("FAX_NUMERO", "VARCHAR(200)"),
          C("END_COMPLEM", "VARCHAR(200)")},
         kCodigo, true},
        {"VIST_INTIMA_CAD",
         {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"), C("PERIODO", "VARCHAR(100)"), C("DATA", "DATE"),
          C("HORA", "TIME"), C("CODIGO_PROC", "INTEGER"), C("DATA_INTIMA", "DATE"), C("PRAZO", "VARCHAR(200)"),
          C("CIENCIA_DATA", "DATE"), C("CIENCIA_HORA", "TIME")},
         kCodigo, true},
        {"VIST_INTIMA_ITENS",
         {NN("CODIGO", "INTEGER"), C("CODIGO_INTIMA", "INTEGER"), C("CODIGO_DOCLIVRO", "INTEGER"),
          C("PERIODO", "VARCHAR(30)")},
         kCodigo, true},
        {"VIST_MOTIVOS_CANC", Motivo(), kCodigo, true},
        {"VIST_MOTIVOS_INDEF", Motivo(), kCodigo, true},
        {"VIST_OS_CAD",
         {NN("CODIGO", "INTEGER"), C("NUMERO", "VARCHAR(30)"), C("DATA", "DATE"), C("PRAZO", "DATE"),
          C("PERIODO_FISC_INI", "DATE"), C("PERIODO_FISC_FIM", "DATE")},
         kCodigo, true},
        {"VIST_OS_CONTRIB",
         {NN("CODIGO_OS", "INTEGER"), NN("CODIGO_CONTRIB", "INTEGER"), C("OBS", "VARCHAR(200)")},
         {"CODIGO_OS", "CODIGO_CONTRIB"}, false},
        {"VIST_PARECERES_PADRAO",
         {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(500)"), C("TEXTO", "VARCHAR(10000)"), C("DEFERE", "CHAR(1)"),
          C("TIPO_PARECER", "INTEGER")},
         kCodigo, true},
        {"VIST_PARECER_ANEXOS",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_ANEXO", "INTEGER"), NN("CODIGO_PROC", "INTEGER"),
          C("OBS", "VARCHAR(200)")},
         kCodigo, true},
        {"VIST_PARECER_ANEXOS2",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_ANEXO", "INTEGER"), NN("CODIGO_PROC", "CODIGO_TALPO"),
          C("OBS", "VARCHAR(200)")},
         kCodigo, true},
        {"VIST_PARECER_ANEXOS3",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_ANEXO", "INTEGER"), NN("CODPARECER", "INTEGER"),
          C("OBS", "VARCHAR(200)")},
         kCodigo, true},
        {"VIST_PARECER_TIPO", {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"), C("DEFERE", "CHAR(1)")},
         kCodigo, true},
        {"VIST_PROC_CAD",
         {NN("CODIGO", "INTEGER"), NN("SERVIDOR", "INTEGER"), NN("NUMERO_TALPO", "VARCHAR(20)"),
          NN("CATEGORIA", "INTEGER"), NN("TIPO", "INTEGER"), NN("FORMATO", "INTEGER"), NN("OS", "INTEGER"),
          NN("CONTRIBUINTE", "INTEGER"), C("PARECER_DATA", "DATE"), C("PARECER_TIPO", "INTEGER"),
          C("PARECER_FOLHA", "SMALLINT"), C("PARECER_AUTORIDADE", "VARCHAR(100)"),
          C("PARECER_TEXTO", "VARCHAR(5000)")},
         kCodigo, true},
        {"VIST_PROC_CAD2",
         {NN("NUMERO_TALPO", "CODIGO_TALPO"), NN("SERVIDOR", "INTEGER"), NN("CATEGORIA", "INTEGER"),
          NN("TIPO", "INTEGER"), NN("FORMATO", "INTEGER"), NN("OS", "INTEGER"), NN("CONTRIBUINTE", "BIGINT"),
          NN("COD_SITUACAO", "INTEGER"), C("PARECER_DATA", "DATE"), C("PARECER_TIPO", "INTEGER"),
          C("PARECER_FOLHA", "SMALLINT"), C("PARECER_CODAUTORID", "INTEGER"), C("PARECER_TEXTO", "VARCHAR(5000)"),
          C("N_ORDEM", "INTEGER"), C("CONTROLE", "INTEGER")},
         {"NUMERO_TALPO"}, false},
        {"VIST_PROC_CADPADRAO",
         {NN("CODIGO", "INT"), NN("SERVIDOR", "INTEGER"), NN("CATEGORIA", "INTEGER"), NN("TIPO", "INTEGER"),
          NN("FORMATO", "INTEGER"), NN("OS", "INTEGER"), NN("COD_SITUACAO", "INTEGER"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"VIST_PROC_PARECERES",
         {NN("CODIGO", "INTEGER"), NN("NUMERO_TALPO", "CODIGO_TALPO"), C("PARECER_DATA", "DATE"),
          C("PARECER_TIPO", "INTEGER"), C("PARECER_FOLHA", "SMALLINT"), C("PARECER_CODAUTORID", "INTEGER"),
          C("PARECER_CODTITULO", "INTEGER"), C("PARECER_TEXTO", "VARCHAR(5000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"VIST_PROC_CATEG", Descricao200(), kCodigo, true},
        {"VIST_PROC_FORMATOS", Descricao200(), kCodigo, true},
        {"VIST_PROC_TIPOS", Descricao200(), kCodigo, true},
        {"VIST_SERVIDOR", {NN("CADASTRO", "INTEGER"), C("NOME", "VARCHAR(130)"), C("CARGO", "VARCHAR(30)")},
         {"CADASTRO"}, false},
        {"VX001_PROC_SOC",
         {NN("CODIGO", "INTEGER"), NN("NUMERO_TALPO", "CODIGO_TALPO"), NN("CPF_CNPJ", "BIGINT"),
          C("OBSERVACOES", "VARCHAR(1000)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
        {"VX010_SOC_DOC_EXIG",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_SOC", "INTEGER"), NN("CODIGO_DOC_EXIG", "INTEGER"),
          C("OBSERVACOES", "VARCHAR(500)"), C("CONTROLE", "INTEGER")},
         kCodigo, true},
    };
}

// The order of the calls is the order of the list. The numbers beside them count tables from 0:
// the nine of Geografia are 0 to 8, the ten of ContribuintesUsuarios 9 to 18. A table added to a
// group moves all those behind it, and the numbers have to be moved along. Names are not checked
// for duplicates here.
std::vector<TableDef> Monta() {
    std::vector<TableDef> t;
    // Takes the list by value so that it owns the tables and may move them out: the group
    // functions return temporaries, which arrive without a copy, and the loop variable is a
    // non-const reference for the same reason.
    auto junta = [&t](std::vector<TableDef> parte) {
        for (auto& d : parte) t.push_back(std::move(d));
    };
    junta(Geografia());              // 0-8
    junta(ContribuintesUsuarios());  // 9-18
    junta(ReferenciaFiscal());       // 19-34
    junta(Ncm());                    // 35-43
    junta(Mva());                    // 44-55
    junta(AcoesFiscais());           // 56-64
    junta(EmpresasGruposEcd());      // 65-76
    junta(DefesaDarfOs());           // 77-90
    junta(CatalogoIntimacoes());     // 91-100
    // From here on the numbers are no longer positions in this list: after the 101 tables above,
    // PARAMETROS stands at index 101 and the 24 tables of Vistorias at 102 to 125. Looking a table
    // up by name avoids depending on either count.
    t.push_back(Parametros());       // 220
    junta(Vistorias());              // 221-244
    // How far the user's scripts got, as in the audit database.
    t.push_back(schema::TabelaExecucaoScript());
    return t;
}

}  // namespace

const std::vector<TableDef>& TabelasRegistro() {
    // Built on the first call; C++ makes other threads that arrive meanwhile wait, and if Monta
    // throws, the next call tries again. The list is const and lives until static objects are
    // destroyed at exit, so callers may keep the reference but must copy a definition to alter it.
    static const std::vector<TableDef> tabelas = Monta();
    return tabelas;
}

}  // namespace aplschema
