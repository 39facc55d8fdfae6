// The 19 tables of the NCM database as definitions, in creation order.
// Only NOTIFICA02_AUTUANTES (a key of two columns) goes without the key
// generator and its procedure; the tables keyed by text keep theirs.

#include "tools/ncm/NcmTabelas.h"

namespace zelmonte {

using schema::C;
using schema::NN;

// An entry gives the table's name, its columns in order, its key columns and the flag that is
// false for NOTIFICA02_AUTUANTES alone. The first five names are repeated as the Tab constants in
// Libncm_geral.cpp, so a rename must be made in both places. NF_VLRTOTPROD and the other
// CAMPOVALOR columns name no built-in SQL type: a domain of that name has to exist before
// NOTIFICA03_NOTAS is created.
const std::vector<schema::TableDef>& TabelasNcm() {
    // Built on the first call and kept until the program ends. C++ guards the initialisation of a
    // local static, so a first call from the thread that builds the database is as good as one
    // from the main thread. Code columns of type INTEGER lose their leading zeros (01012100 is
    // stored as 1012100, and CodigoNcmSql puts the zero back for display), while the VARCHAR keys
    // of CAD_NCM and CAPITULOS keep theirs.
    static const std::vector<schema::TableDef> t = {
        {"A001_SECOES",
         {NN("CODIGO", "INTEGER"), NN("ABREVIADO", "VARCHAR(50)"), NN("DESCRICAO", "VARCHAR(8000)"),
          NN("CAPITULO_INI", "INTEGER"), NN("CAPITULO_FIM", "INTEGER")},
         {"CODIGO"}, true},
        {"A0020_CAPITULOS",
         {NN("CODIGO", "INTEGER"), NN("COD_SECAO", "INTEGER"), NN("DESCRICAO", "VARCHAR(8000)")},
         {"CODIGO"}, true},
        {"A0021_POSICOES",
         {NN("CODIGO", "INTEGER"), NN("COD_CAPITULO", "INTEGER"), NN("DESCRICAO", "VARCHAR(8000)")},
         {"CODIGO"}, true},
        {"A003_CAD_NCM",
         {NN("CODIGO", "INTEGER"), NN("COD_NCM", "INTEGER"), NN("COD_POSICAO", "INTEGER"),
          NN("DESCRICAO", "VARCHAR(8000)")},
         {"CODIGO"}, true},
        {"A999_CAD_NCM_UNIF",
         {NN("CODIGO", "INTEGER"), NN("COD_NCM", "INTEGER"), NN("DESCRICAO", "VARCHAR(8000)")},
         {"CODIGO"}, true},
        {"CADAUTUANTES",
         {NN("CODIGO", "INTEGER"), C("NOME", "VARCHAR(100)"), C("CADASTRO", "VARCHAR(15)"), C("CARGO", "VARCHAR(30)")},
         {"CODIGO"}, true},
        {"CADLOTES_00CADPRODUTOS",
         {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"), C("NCM", "VARCHAR(20)"), C("MVA", "NUMERIC(16,2)"),
          C("ALIQUOTA", "NUMERIC(16,2)")},
         {"CODIGO"}, true},
        {"CADLOTES_00CADUFS",
         {NN("UF", "VARCHAR(2)"), C("NOME_UF", "VARCHAR(100)"), C("ALIQUOTA_ICMS", "NUMERIC(16,2)")},
         {"UF"}, true},
        {"CADLOTES_01LOTES",
         {NN("CODIGO", "INTEGER"), C("DESCRICAO", "VARCHAR(100)"), C("DATA_CRIACAO", "DATE"),
          C("HORA_CRIACAO", "TIME"), C("CONTROLE", "INTEGER")},
         {"CODIGO"}, true},
        {"CADLOTES_02NOTAS",
         {NN("CODIGO", "INTEGER"), C("CODIGOLOTE", "INTEGER"), C("NUMERO", "INTEGER"), C("VALORTOTAL", "NUMERIC(16,2)"),
          C("CREDITOFISCAL", "NUMERIC(16,2)"), C("UF_ORIGEM", "VARCHAR(2)"), C("CNPJ_ORIGEM", "VARCHAR(21)"),
          C("INSCRICAO_DESTINO", "VARCHAR(21)"), C("DATA_EMISSAO", "DATE")},
         {"CODIGO"}, true},
        {"CADLOTES_03ANTPARCIAIS",
         {NN("CODIGO", "INTEGER"), C("CODIGONOTA", "INTEGER"), C("VALOR", "NUMERIC(16,2)"),
          C("ALIQ_INTERNA", "NUMERIC(16,2)"), C("REDUCAO_BC", "NUMERIC(16,2)")},
         {"CODIGO"}, true},
        {"CADLOTES_03ANTTOTAIS",
         {NN("CODIGO", "INTEGER"), C("CODIGONOTA", "INTEGER"), C("CODPRODUTO", "INTEGER"), C("VALOR", "NUMERIC(16,2)"),
          C("REDUCAO_BC", "NUMERIC(16,2)")},
         {"CODIGO"}, true},
        {"CAD_NCM", {NN("CODIGO", "VARCHAR(10)"), C("DESCRICAO", "VARCHAR(2000)")}, {"CODIGO"}, true},
        {"CAPITULOS",
         {NN("CODIGO", "VARCHAR(2)"), NN("SECAO", "INTEGER"), NN("DESCRICAO", "VARCHAR(250)")},
         {"CODIGO"}, true},
        {"NOTIFICA01_CAD",
         {NN("CODIGO", "INTEGER"), NN("EMPRESA_NOME", "VARCHAR(200)"), C("EMPRESA_CNPJ", "VARCHAR(30)"),
          C("EMPRESA_INSCRICAO", "VARCHAR(30)"), C("NOTIF_NUMERO", "VARCHAR(30)"), C("NOTIF_DATA", "DATE"),
          C("CONTROLE", "INTEGER")},
         {"CODIGO"}, true},
        {"NOTIFICA02_AUTUANTES",
         {NN("CODIGO_NOTIFICA", "INTEGER"), NN("CODIGO_AUTUANTE", "INTEGER")},
         {"CODIGO_NOTIFICA", "CODIGO_AUTUANTE"}, false},
        {"NOTIFICA03_NOTAS",
         {NN("CODIGO", "INTEGER"), NN("CODIGO_NOTIFICA", "INTEGER"), C("NF_NUMERO", "VARCHAR(20)"), C("NF_DATA", "DATE"),
          C("NF_EMITENTE", "VARCHAR(50)"), C("NF_UF_ORIGEM", "VARCHAR(2)"), C("NF_VLRTOTPROD", "CAMPOVALOR"),
          C("NF_VLRIPINOTA", "CAMPOVALOR"), C("NF_VLRTOTNOTA", "CAMPOVALOR"), C("NF_CREDICMSNOTA", "CAMPOVALOR")},
         {"CODIGO"}, true},
        {"NOTIFICA04_PRODS",
         {NN("CODIGO", "INTEGER"), NN("CODIGONOTA", "INTEGER"), C("DESCRICAO", "VARCHAR(200)"),
          C("UNIDADE", "VARCHAR(10)"), C("QUANTIDADE", "NUMERIC(16,2)"), C("VALORTOTAL", "NUMERIC(16,2)"),
          C("REDUCAO_BC", "DOUBLE PRECISION"), C("ALIQUOTA", "DOUBLE PRECISION"), C("MVA", "DOUBLE PRECISION"),
          C("CREDITO", "NUMERIC(16,2)"), C("PAUTA", "NUMERIC(16,2)")},
         {"CODIGO"}, true},
        {"SECOES", {NN("CODIGO", "INTEGER"), NN("DESCRICAO", "VARCHAR(250)")}, {"CODIGO"}, true},
    };
    // The caller gets a reference to the one list, not a copy, and being const it can be read from
    // several threads without a lock. Types differ between tables for columns of the same name:
    // MVA is NUMERIC(16,2) in CADLOTES_00CADPRODUTOS but DOUBLE PRECISION in NOTIFICA04_PRODS, so
    // 17.125 keeps its third decimal in the second one only.
    return t;
}

}  // namespace zelmonte
