#pragma once

// The table that keeps how far a run of a script of the user's own got, one
// row per script (its lines' identity), written in the same transaction as
// the lines it covers: a run killed after a change of structure committed
// the lines before it, and the next run of the same lines finds them said
// here. Kept in the same layout in the application and the audit databases.

#include "common/NomeTabelaExecucaoScript.h"
#include "db/schema/TableDef.h"

namespace schema {

inline const TableDef& TabelaExecucaoScript() {
    static const TableDef t{Rotinasfirebird::kTabelaExecucaoScript,
                            {NN("IDENTIDADE", "VARCHAR(80)"), C("NOME", "VARCHAR(1000)"), C("LINHAS", "INTEGER"),
                             NN("GRAVADA_ATE", "INTEGER"), C("LINHA_ESTRUTURA", "INTEGER"), C("QUANDO", "TIMESTAMP")},
                            {"IDENTIDADE"},
                            false};
    return t;
}

}  // namespace schema
