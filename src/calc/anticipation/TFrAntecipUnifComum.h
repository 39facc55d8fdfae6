#pragma once

// What the source files of the unified anticipation window share: the data
// modules it works through, the fields of a grid's current row and the way a
// handler's failure reaches the user.

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "db/unified/Tdmdbunif.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <functional>

namespace antecipunif {

inline Tdmdbunif& Unif() {
    if (!dmdbunif) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados unificado não criado"));
    return *dmdbunif;
}

inline Tdmarquivosapl& Apl() {
    if (!dmarquivosapl) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return *dmarquivosapl;
}

// The grid's query when it stands on a row; nullptr otherwise.
inline fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() ? q : nullptr;
}

// A field of the grid's current row as text; empty without a row.
inline QString Campo(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = LinhaAtual(grade);
    return q ? q->FieldByName(QLatin1String(campo)).AsString() : QString();
}

using janela::Protege;

}  // namespace antecipunif
