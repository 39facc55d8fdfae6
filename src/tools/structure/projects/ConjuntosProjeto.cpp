/*
 * Sets up ten tables linked so that moving one cursor narrows everything below it: a project
 * selects its databases, a database its tables, a table its fields and indexes. The constructor
 * sets names and links before anything opens; Abre and Fecha then go through the same list.
 */
#include "tools/structure/projects/ConjuntosProjeto.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/projects/TabelasProjetos.h"

namespace pranchelo {

namespace {
void nomeia(desktop::Table& t, const char* arquivo, desktop::Table* mestre, const char* indice) {
    t.setDatabaseName(kAliasPranchelo);
    t.setTableName(QLatin1String(arquivo));
    // The master's Codigo is matched against the named index, so a detail shows only the rows of
    // its master's current record. With a null master the index is not read and the table stays
    // unlinked.
    if (mestre) {
        t.setIndexName(QLatin1String(indice));
        t.setMasterFields(QStringLiteral("Codigo"));
        t.setMasterSource(mestre);
    }
}
}  // namespace

ConjuntosProjeto::ConjuntosProjeto(bool abrir) {
    nomeia(tbproj, "projetos.DB", nullptr, nullptr);
    nomeia(tbcarac, "proj_caracteristicas.db", &tbproj, "xCodigoProjeto");
    nomeia(tbprinc, "proj_principios.db", &tbproj, "xCodigoProjeto");
    nomeia(tbbdados, "proj_BancoDeDados.DB", &tbproj, "xCodigoProjeto");
    nomeia(tbtabs, "tabelas.DB", &tbbdados, "xBancoDados");
    nomeia(tbcpos, "campos.DB", &tbtabs, "xCodigoTabela");
    nomeia(tbindsec, "indicesSecundarios.DB", &tbtabs, "xCodigoTabela");
    nomeia(tbassoc, "associacoes.DB", &tbproj, "xCodigoProjeto");
    nomeia(tbcons, "proj_Consultas.DB", &tbproj, "xCodigoProjeto");
    nomeia(tbrel, "proj_Relatorios.DB", &tbproj, "xCodigoProjeto");
    if (abrir) Abre();
}

ConjuntosProjeto::~ConjuntosProjeto() {
    // Details first, so that none follows a master that is closing.
    for (desktop::Table* t : {&tbrel, &tbcons, &tbassoc, &tbindsec, &tbcpos, &tbtabs, &tbbdados, &tbprinc, &tbcarac})
        t->setMasterSource(nullptr);
}

std::vector<desktop::Table*> ConjuntosProjeto::Ordem() {
    // Abre and Fecha both rely on this order, so an added table has to stand after its master.
    return {&tbproj, &tbbdados, &tbtabs, &tbcpos, &tbindsec, &tbassoc, &tbcarac, &tbprinc, &tbcons, &tbrel};
}

void ConjuntosProjeto::Abre() {
    GaranteRegistroProjetos();
    for (desktop::Table* t : Ordem()) t->Open();
}

void ConjuntosProjeto::Fecha() {
    for (desktop::Table* t : Ordem()) Rotinasgerais::GravaTabela(*t, false);
}

}  // namespace pranchelo
