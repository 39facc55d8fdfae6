#include "db/application/AplTabelasImportacao.h"

#include <iterator>

namespace aplschema {

namespace {

std::vector<schema::TableDef> juntaGrupos() {
    std::vector<schema::TableDef> tabelas;
    for (auto grupo : {&TabelasImportacaoAB_AUD, &TabelasImportacaoZUF, &TabelasImportacaoOS,
                       &TabelasImportacaoX, &TabelasImportacaoZX}) {
        std::vector<schema::TableDef> parte = grupo();
        tabelas.insert(tabelas.end(), std::make_move_iterator(parte.begin()),
                       std::make_move_iterator(parte.end()));
    }
    return tabelas;
}

}  // namespace

const std::vector<schema::TableDef>& TabelasImportacao() {
    static const std::vector<schema::TableDef> tabelas = juntaGrupos();
    return tabelas;
}

}  // namespace aplschema
