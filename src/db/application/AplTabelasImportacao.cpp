/*
 * Joins the five group lists into one list of table definitions, built on first use and shared by
 * reference, and looks single tables up in it by name.
 */
#include "db/application/AplTabelasImportacao.h"

#include "db/schema/SchemaBuilder.h"
#include "fb/Error.h"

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

schema::TableDef TabelaImportacao(const char* nome) {
    const schema::TableDef* def = schema::FindTable({&TabelasImportacao()}, QString::fromLatin1(nome));
    // FindTable gives null when no table has this name, so the test has to come before the copy
    // below dereferences it.
    if (!def) throw fb::Error(QStringLiteral("Tabela sem definição: ") + QString::fromLatin1(nome));
    return *def;
}

}  // namespace aplschema
