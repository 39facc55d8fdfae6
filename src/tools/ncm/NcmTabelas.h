#pragma once

#include "db/schema/TableDef.h"

#include <vector>

namespace zelmonte {

// The tables of NCM.GDB, in the order they are created.
const std::vector<schema::TableDef>& TabelasNcm();

}  // namespace zelmonte
