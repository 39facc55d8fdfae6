#pragma once

#include <QString>

namespace consulta {

// The estimated entry day of an entry note (alias nota) on its route (alias
// rota, joined by a left outer join on CODIGO = CODDISTA): the emission date
// plus the whole days of the route's hours, the remainder dropped; null
// without a route.
QString DataEntradaEstimada(const QString& nota, const QString& rota);

}  // namespace consulta
