#include "tools/structure/projects/ConjuntosProjeto.h"

#include "tools/structure/projects/TabelasProjetos.h"

namespace pranchelo {

namespace {
void abre(desktop::Table& t, const char* arquivo, desktop::Table* mestre, const char* indice) {
    t.setDatabaseName(kAliasPranchelo);
    t.setTableName(QLatin1String(arquivo));
    t.Open();
    if (mestre) {
        t.setIndexName(QLatin1String(indice));
        t.setMasterFields(QStringLiteral("Codigo"));
        t.setMasterSource(mestre);
    }
}
}  // namespace

ConjuntosProjeto::ConjuntosProjeto() {
    GaranteRegistroProjetos();
    abre(tbproj, "projetos.DB", nullptr, nullptr);
    abre(tbcarac, "proj_caracteristicas.db", &tbproj, "xCodigoProjeto");
    abre(tbprinc, "proj_principios.db", &tbproj, "xCodigoProjeto");
    abre(tbbdados, "proj_BancoDeDados.DB", &tbproj, "xCodigoProjeto");
    abre(tbtabs, "tabelas.DB", &tbbdados, "xBancoDados");
    abre(tbcpos, "campos.DB", &tbtabs, "xCodigoTabela");
    abre(tbindsec, "indicesSecundarios.DB", &tbtabs, "xCodigoTabela");
    abre(tbassoc, "associacoes.DB", &tbproj, "xCodigoProjeto");
    abre(tbcons, "proj_Consultas.DB", &tbproj, "xCodigoProjeto");
    abre(tbrel, "proj_Relatorios.DB", &tbproj, "xCodigoProjeto");
}

ConjuntosProjeto::~ConjuntosProjeto() {
    // Details first, so that none follows a master that is closing.
    for (desktop::Table* t : {&tbrel, &tbcons, &tbassoc, &tbindsec, &tbcpos, &tbtabs, &tbbdados, &tbprinc, &tbcarac})
        t->setMasterSource(nullptr);
}

}  // namespace pranchelo
