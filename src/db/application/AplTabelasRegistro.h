#pragma once

#include "db/schema/TableDef.h"

#include <vector>

namespace aplschema {

// The register tables of the application database (AA_*, AA0*, PARAMETROS,
// VIST_*, VX*), in creation order.
const std::vector<schema::TableDef>& TabelasRegistro();

}  // namespace aplschema
