/*
 * Ties the seven column names of an imported service order to their members, with numero and data
 * in lower case.
 */
#include "records/TInfOsImp.h"

const records::Colunas<TInfOsImp>& TInfOsImp::Colunas() {
    using T = TInfOsImp;
    static const records::Colunas<T> c{
        {"numero", &T::numero},           {"data", &T::data},     {"PERIODO_INI", &T::PERIODO_INI},
        {"PERIODO_FIM", &T::PERIODO_FIM}, {"CAMPO1", &T::CAMPO1}, {"CAMPO2", &T::CAMPO2},
        {"CODIGOIMP", &T::CODIGOIMP},
    };
    return c;
}
