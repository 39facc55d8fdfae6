/*
 * Pairs the four columns of a partner with their members in one shared static list.
 */
#include "records/TInfCadSocio.h"

const records::Colunas<TInfCadSocio>& TInfCadSocio::Colunas() {
    using T = TInfCadSocio;
    static const records::Colunas<T> c{
        {"CPF_CNPJ", &T::CPF_CNPJ},
        {"NOME", &T::NOME},
        {"TIPO", &T::TIPO},
        {"CONTROLE", &T::CONTROLE},
    };
    return c;
}
