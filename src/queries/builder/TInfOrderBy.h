#pragma once

#include <QString>

// One item of a query's ORDER BY list: the column as chosen (qualified by its
// table or not). Only Campo is ever written into a command; the two flags are
// kept for the pages that fill the list.
class TInfOrderBy {
public:
    bool Ok = false;
    QString Campo;
    bool Ascendente = true;

    TInfOrderBy() {
        Limpa();
        Ok = false;
    }
    // Ok false, Campo empty, Ascendente true.
    void Limpa() {
        Ok = false;
        Campo.clear();
        Ascendente = true;
    }

    bool operator==(const TInfOrderBy&) const = default;
};
