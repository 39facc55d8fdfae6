#pragma once

#include "common/RecordBase.h"

#include <QString>

// A filter chosen in the MVA item grids (a column and a text) turned into an
// SQL condition over the grids' query, which joins items (A), subgroups (B),
// groups (C) and validities (D).
class TFiltroItemMva1 : public records::Registro<TFiltroItemMva1, 0> {
public:
    QString Coluna;     // the column as the grid names it
    QString Expressao;  // its SQL expression, from DefineExpressao
    QString Texto;      // the text sought, as typed (callers pass capitals)

    // ITEM -> A.DESCRICAO, SUB_GRUPO -> B.DESCRICAO, GRUPO -> C.DESCRICAO,
    // VIGENCIA -> D.DESCRICAO, CODIGO_ITEM -> A.CODIGO; any other column is
    // its own expression.
    void DefineExpressao();
    // Empty without a column; otherwise
    // UPPER( <expression> ) LIKE '%<text, apostrophes doubled>%'.
    QString TextoFiltroItemMva();
    QString TextoFiltroItemMva2();
};
