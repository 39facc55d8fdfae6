/*
 * Pairs the database columns of each inspection record with its fields in one static list per
 * class. Loading goes through that list, and for TInfOsApl copying and clearing do too, so a field
 * left out of its list is untouched by them. The two loaders written here raise ok once the
 * columns are read.
 */
#include "records/TInfVistorias.h"

using records::InteiroEmTexto;
using records::NaoCarrega;

const records::Colunas<TInfTipoParecer>& TInfTipoParecer::Colunas() {
    using T = TInfTipoParecer;
    // Built once, on the first call, and shared by all records of the class; callers get a
    // reference to it, not a copy.
    static const records::Colunas<T> c{{"CODIGO", &T::CODIGO}, {"descricao", &T::descricao}, {"defere", &T::defere}};
    return c;
}

void TInfTipoParecer::CarregaDados(const fb::Query& q) {
    records::CarregaColunas(*this, q, Colunas());
    // Reached only when the columns were read without an exception; otherwise ok keeps the value
    // it had before the call.
    ok = true;
}

const records::Colunas<TInfParecerPadrao>& TInfParecerPadrao::Colunas() {
    using T = TInfParecerPadrao;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"TEXTO", &T::TEXTO}, {"DEFERE", &T::DEFERE}, {"TIPO_PARECER", &T::TIPO_PARECER}};
    return c;
}

const records::Colunas<TInfVistProcCateg>& TInfVistProcCateg::Colunas() {
    using T = TInfVistProcCateg;
    static const records::Colunas<T> c{{"codigo", &T::codigo, InteiroEmTexto}, {"descricao", &T::descricao}};
    return c;
}

const records::Colunas<TInfProcTipo>& TInfProcTipo::Colunas() {
    using T = TInfProcTipo;
    static const records::Colunas<T> c{{"codigo", &T::codigo, InteiroEmTexto}, {"descricao", &T::descricao}};
    return c;
}

const records::Colunas<TInfVistOs>& TInfVistOs::Colunas() {
    using T = TInfVistOs;
    static const records::Colunas<T> c{
        {"codigo", &T::codigo},           {"CODIGO", &T::CODIGO},          {"data", &T::data},
        {"prazo", &T::prazo, NaoCarrega}, {"periodo_ini", &T::periodo_ini}, {"periodo_fim", &T::periodo_fim},
    };
    return c;
}

const records::Colunas<TInfOsApl>& TInfOsApl::Colunas() {
    using T = TInfOsApl;
    // CODIGO is left out: nothing fills, copies or clears it.
    static const records::Colunas<T> c{
        {"codigo", &T::codigo},           {"data", &T::data},           {"prazo", &T::prazo, NaoCarrega},
        {"PERIODO_INI", &T::PERIODO_INI}, {"PERIODO_FIM", &T::PERIODO_FIM}, {"CAMPO1", &T::CAMPO1},
        {"CAMPO2", &T::CAMPO2},           {"CODIGOIMP", &T::CODIGOIMP},
    };
    return c;
}

// The copy constructor and the assignment both end here. The flag is copied by hand because it is
// not among the columns, while CODIGO keeps the target's own value: a copy-constructed record has
// it empty.
TInfOsApl& TInfOsApl::Copia(const TInfOsApl& o) {
    ok = o.ok;
    records::CopiaColunas(*this, o, Colunas());
    return *this;
}

// Copies a default record over this one, which puts codigo back to "0" rather than to an empty
// text, and the three numbers to 0.
void TInfOsApl::Limpa() { Copia(TInfOsApl()); }

bool TInfOsApl::CarregaDados(const fb::Query& q) {
    records::CarregaColunas(*this, q, Colunas());
    ok = true;
    return true;
}

const records::Colunas<TInfTitPareceres>& TInfTitPareceres::Colunas() {
    using T = TInfTitPareceres;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO}, {"DESCRICAO", &T::DESCRICAO}, {"OBSERVACOES", &T::OBSERVACOES}, {"CONTROLE", &T::CONTROLE}};
    return c;
}

const records::Colunas<TInfVistCadPadrao>& TInfVistCadPadrao::Colunas() {
    using T = TInfVistCadPadrao;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},       {"SERVIDOR", &T::SERVIDOR}, {"CATEGORIA", &T::CATEGORIA},
        {"TIPO", &T::TIPO},           {"FORMATO", &T::FORMATO},   {"OS", &T::OS},
        {"COD_SITUACAO", &T::COD_SITUACAO}, {"CONTROLE", &T::CONTROLE},
    };
    return c;
}
