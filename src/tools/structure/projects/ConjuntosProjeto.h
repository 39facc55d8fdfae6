#pragma once

// The ten register tables open and linked master to detail, as the project
// windows hold them: projects; their characteristics, principles,
// databases, associations, queries and reports; a database's tables; a
// table's fields and secondary indexes.

#include "desktop/Table.h"

#include <vector>

namespace pranchelo {

class ConjuntosProjeto {
public:
    // Names the tables and links them; opens them unless told not to (the
    // register is made when missing).
    explicit ConjuntosProjeto(bool abrir = true);
    ~ConjuntosProjeto();

    // Opens every table, masters before their details.
    void Abre();
    // Posts what each table has pending and closes it, in the order they
    // opened.
    void Fecha();
    // The tables in the order they open: projects, databases, tables,
    // fields, indexes, associations, characteristics, principles, queries,
    // reports.
    std::vector<desktop::Table*> Ordem();

    desktop::Table tbproj, tbcarac, tbprinc, tbbdados, tbtabs, tbcpos, tbindsec, tbassoc, tbcons, tbrel;
};

}  // namespace pranchelo
