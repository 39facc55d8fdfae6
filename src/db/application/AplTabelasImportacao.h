#pragma once

#include "db/schema/TableDef.h"

#include <vector>

namespace aplschema {

// The 204 tables of the application database that receive imported and audit
// data (AB_*, AUD_* with AX001_ITEMS_MOV, ZUF_*, I00 to I17 with
// ZUF_XX999_NAOIMP, OS_*, X* and ZX*), in the order the schema builder creates
// them. The list is built once and lives until the program ends.
const std::vector<schema::TableDef>& TabelasImportacao();

// The same tables by group, each in creation order; TabelasImportacao() joins
// them in this order.
std::vector<schema::TableDef> TabelasImportacaoAB_AUD();  // AB_*, AUD_*, AX001_ITEMS_MOV
std::vector<schema::TableDef> TabelasImportacaoZUF();     // ZUF_*, I00 to I17, ZUF_XX999_NAOIMP
std::vector<schema::TableDef> TabelasImportacaoOS();      // OS_*
std::vector<schema::TableDef> TabelasImportacaoX();       // X000 to X360
std::vector<schema::TableDef> TabelasImportacaoZX();      // ZX000 to ZX024

// A copy of one of these definitions, for the databases that keep a table
// in the very same layout (the audit database's company, MVA, ZUF and
// service-order copies, the NF-e store's reference and detail tables), so
// that each layout is written once. Raises for an unknown name.
schema::TableDef TabelaImportacao(const char* nome);

}  // namespace aplschema
