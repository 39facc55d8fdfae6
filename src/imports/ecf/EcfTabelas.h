#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

// Definitions of the ECF store: the 22 tables in creation order (the import
// batches A100_CADIMPORTA, then one table per record type, A101_REGE01 to
// A121_REGE21), each keyed by CODIGO with its generator and key procedure;
// the two domains; and the indexes by which imports find a row's parent,
// find the stored rows equal to a line by its ECF and counter, and the
// queries filter by link.
namespace ecfschema {

const std::vector<schema::TableDef>& Tabelas();
// The names of the 22 tables in creation order.
QStringList NomesTabelas();

// The domains, with the statement sent on a new database (Inicializa) and on
// an existing database that lacks one (Verifica).
const std::vector<schema::DomainDef>& DomainsInicializa();
const std::vector<schema::DomainDef>& DomainsVerifica();

// One index of a store table.
struct IndiceDef {
    const char* nome;
    const char* tabela;
    std::vector<const char*> colunas;
};
// Every index beyond the primary keys, grouped by table in creation order.
const std::vector<IndiceDef>& Indices();
// "CREATE INDEX <nome> ON <tabela> (<col>, <col>)".
QString TextoCriaIndice(const IndiceDef& i);

}  // namespace ecfschema
