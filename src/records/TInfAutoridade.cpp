/*
 * Holds the column lists of process formats and signing authorities, and the authority's loader,
 * which fills the record through its own list and then raises the flag.
 */
#include "records/TInfAutoridade.h"

const records::Colunas<TInfProcFormato>& TInfProcFormato::Colunas() {
    using T = TInfProcFormato;
    // codigo is marked InteiroEmTexto because the member is text while its column is an integer.
    static const records::Colunas<T> c{
        {"codigo", &T::codigo, records::InteiroEmTexto},
        {"descricao", &T::descricao},
    };
    return c;
}

const records::Colunas<TInfAutoridade>& TInfAutoridade::Colunas() {
    using T = TInfAutoridade;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"NOME", &T::NOME}, {"CADASTRO", &T::CADASTRO},
        {"SETOR", &T::SETOR},   {"CARGO", &T::CARGO},
    };
    return c;
}

void TInfAutoridade::CarregaDados(const fb::Query& q) {
    records::CarregaColunas(*this, q, Colunas());
    ok = true;
}
