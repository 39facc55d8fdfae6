#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TableDef.h"

#include <QString>
#include <QStringList>

#include <vector>

// Definitions of the 27 tables of the unified database, in creation order
// (the order of TIbTabFiscUnif's expected-table list), and its four domains.
namespace unifschema {

const std::vector<schema::TableDef>& Tabelas();

// The definition of one table (name compared without regard to case), or
// nullptr when the unified database has no table of that name.
const schema::TableDef* Tabela(const QString& nome);

// The names of the 27 tables in creation order.
QStringList NomesTabelas();

// The domains, with the statement sent on a new database (Inicializa) and on
// an existing database that lacks one (Verifica).
const std::vector<schema::DomainDef>& DomainsInicializa();
const std::vector<schema::DomainDef>& DomainsVerifica();

}  // namespace unifschema
