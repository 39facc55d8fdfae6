#include "db/audit/AudTabelas.h"

namespace audschema {

using schema::C;
using schema::NN;

// Reference tables: document types, configuration, collecting agents, states,
// municipalities, distances, itineraries, dependency flags, intimation documents.
const std::vector<schema::TableDef>& TabelasReferencia() {
    static const std::vector<schema::TableDef> tabelas = {
        {"AA000_TPDOC_GRUPO",
         {
             NN("CODIGO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
        {"AA001_TPDOC_SUBGR",
         {
             NN("CODIGO", "INTEGER"),
             C("CODIGO_GRUPO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
        {"AA002_TPDOC_ITEM",
         {
             NN("CODIGO", "INTEGER"),
             C("CODIGO_SUBGRUPO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
        {"AA003_CONFIG",
         {
             NN("NOME", "VARCHAR(50)"),
             C("VALOR", "VARCHAR(50)"),
             C("CONTROLE", "INTEGER"),
         },
         {"NOME"},
         false},
        {"AA021_AGENTE_ARREC_QZ",
         {
             NN("CODIGO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(100)"),
             C("CONTROLE", "INTEGER"),
         },
         {"CODIGO"},
         false},
        {"AA_009CAD_UF",
         {
             NN("SIGLA", "VARCHAR(2)"),
             C("NOME", "VARCHAR(80)"),
             C("CAPITAL", "VARCHAR(80)"),
             C("ALIQUOTA_INTER", "DOUBLE PRECISION"),
         },
         {"SIGLA"},
         false},
        {"AA_010CAD_MUNIC",
         {
             NN("CODIGO", "INTEGER"),
             C("NOME", "VARCHAR(200) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
             C("COD_IBGE", "INTEGER"),
             C("COD_SEFAZ", "INTEGER"),
             C("UF", "VARCHAR(2)"),
         },
         {"CODIGO"},
         true},
        {"AA_011DISTA_UF",
         {
             NN("SIGLA_ORIGEM", "VARCHAR(2)"),
             NN("SIGLA_DESTINO", "VARCHAR(2)"),
             NN("COD_ITINERARIO", "INTEGER"),
             NN("QTE_HORAS", "INTEGER"),
         },
         {"SIGLA_ORIGEM", "SIGLA_DESTINO", "COD_ITINERARIO"},
         false},
        {"AA_012DISTA_MUNIC",
         {
             NN("COD_ORIGEM", "INTEGER"),
             NN("COD_DESTINO", "INTEGER"),
             NN("COD_ITINERARIO", "INTEGER"),
             NN("DISTANCIA", "INTEGER"),
         },
         {"COD_ORIGEM", "COD_DESTINO", "COD_ITINERARIO"},
         false},
        {"AA_018DISTA_MUN_ALFA",
         {
             NN("ORIG_UF", "CHAR(2)"),
             NN("ORIG_MUNIC", "VARCHAR(200)"),
             NN("DEST_UF", "CHAR(2)"),
             NN("DEST_MUNIC", "VARCHAR(200)"),
             NN("COD_ITINERARIO", "INTEGER"),
             NN("TEMPO_PERCURSO", "INTEGER"),
         },
         {"ORIG_UF", "ORIG_MUNIC", "COD_ITINERARIO"},
         false},
        {"AA_013ITINERARIOS",
         {
             NN("CODIGO", "INTEGER"),
             NN("DESCRICAO", "VARCHAR(1000)"),
             C("CONTROLE", "INTEGER"),
         },
         {"CODIGO"},
         true},
        {"AA_014_DEPEND",
         {
             NN("CODIGO", "INTEGER"),
             NN("TITULO", "VARCHAR(100)"),
             NN("DESCRICAO", "VARCHAR(1000)"),
             NN("SOLUCAO", "VARCHAR(1000)"),
             C("ESTADO", "INTEGER"),
         },
         {"CODIGO"},
         true,
         false,
         // New keys of the dependency table start after its five fixed
         // rows (codes 1 to 5, which every opening makes sure of).
         5},
        {"AA_INTIMA_DOC01_GRUPO",
         {
             NN("CODIGO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
        {"AA_INTIMA_DOC02_SUBGR",
         {
             NN("CODIGO", "INTEGER"),
             C("CODIGO_GRUPO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
        {"AA_INTIMA_DOC03_ITEM",
         {
             NN("CODIGO", "INTEGER"),
             C("CODIGO_SUBGRUPO", "INTEGER"),
             C("DESCRICAO", "VARCHAR(30)"),
         },
         {"CODIGO"},
         true},
    };
    return tabelas;
}

}  // namespace audschema
