/*
 * Pairs the five columns of a divider page with their members, in one static list shared by all
 * records.
 */
#include "records/TInfAnexos.h"

const records::Colunas<TInfCadDivisoriaAnexos>& TInfCadDivisoriaAnexos::Colunas() {
    using T = TInfCadDivisoriaAnexos;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},           {"TITULO", &T::TITULO},     {"DESCRICAO", &T::DESCRICAO},
        {"TIPO_PAGINA", &T::TIPO_PAGINA}, {"CONTROLE", &T::CONTROLE},
    };
    return c;
}
