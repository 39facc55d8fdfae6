#pragma once

// Whether a unit of work of a query module is running (ModuloConsulta::
// Unidade). While one runs, the module's command routine leaves the commit
// to the unit, so that a caller can group operations that each send their
// own command into one unit: all of them stay or none does.

namespace consulta {

class ModuloConsulta;

bool UnidadeEmCurso(const ModuloConsulta& modulo);

}  // namespace consulta
