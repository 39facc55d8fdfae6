#pragma once

#include "common/RecordBase.h"

// One imported service order as chosen in the application query window.
// Cleared: not filled, number "0", other texts empty, integers 0.
class TInfOsImp : public records::Registro<TInfOsImp> {
public:
    QString numero = QStringLiteral("0");
    QString data;
    QString PERIODO_INI;
    QString PERIODO_FIM;
    int CAMPO1 = 0;
    int CAMPO2 = 0;  // code of the fiscal-action type
    int CODIGOIMP = 0;

    bool Valido() const { return ok; }

    static const records::Colunas<TInfOsImp>& Colunas();
};
