#pragma once

#include "db/schema/SchemaBuilder.h"
#include "db/schema/TableDef.h"

#include <QString>

#include <vector>

// Definitions of every table of an audit database, in creation order (the
// order of TIbTabFiscal's expected-table list).
namespace audschema {

// All 198 tables, in creation order.
const std::vector<schema::TableDef>& Tabelas();

// The groups that make up that list, each in creation order.
const std::vector<schema::TableDef>& TabelasReferencia();  // indexes 0-14
const std::vector<schema::TableDef>& TabelasAuditoria();   // indexes 15-59
const std::vector<schema::TableDef>& TabelasEmpresa();     // indexes 60-96
const std::vector<schema::TableDef>& TabelasNotas();       // indexes 97-119
const std::vector<schema::TableDef>& TabelasZufOs();       // indexes 120-181
const std::vector<schema::TableDef>& TabelasVistoria();    // indexes 182-197

// The definition of one table (name compared without regard to case), or
// nullptr when the audit database has no table of that name.
const schema::TableDef* Tabela(const QString& nome);

// The domains of every audit database, in creation order, with the
// statement that creates each one on a new database (Inicializa) and on an
// existing database that lacks it (Verifica).
const std::vector<schema::DomainDef>& DomainsInicializa();
const std::vector<schema::DomainDef>& DomainsVerifica();

}  // namespace audschema
