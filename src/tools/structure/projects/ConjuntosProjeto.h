#pragma once

// The ten register tables open and linked master to detail, as the project
// windows hold them: projects; their characteristics, principles,
// databases, associations, queries and reports; a database's tables; a
// table's fields and secondary indexes.

#include "desktop/Table.h"

namespace pranchelo {

class ConjuntosProjeto {
public:
    // Opens every table through the alias (the register is made when
    // missing).
    ConjuntosProjeto();
    ~ConjuntosProjeto();

    desktop::Table tbproj, tbcarac, tbprinc, tbbdados, tbtabs, tbcpos, tbindsec, tbassoc, tbcons, tbrel;
};

}  // namespace pranchelo
