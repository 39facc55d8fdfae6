/*
 * Gives each database record class a table pairing column names with pointers to the members that
 * hold them, so generic code can reach fields by column name. Each table is a function-local
 * static, built on the first call and returned by reference from then on. The names are plain
 * strings that the compiler cannot check against the database, while the member pointers are
 * checked.
 */
#include "records/Geralbrevanton_0.h"

using records::Colunas;

// The return type is looked up outside the class, where the using declaration makes the short name
// mean the template.
const Colunas<TInfUsuarioAssinatura>& TInfUsuarioAssinatura::Colunas() {
    using T = TInfUsuarioAssinatura;
    // Inside the member function the plain name Colunas means the function itself, so the template
    // has to be written with its namespace. The static keeps the returned reference valid after
    // the call.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CODUSUARIO", &T::CODUSUARIO},
        {"CODRELATORIO", &T::CODRELATORIO},
        {"PATH_ASSINA", &T::PATH_ASSINA},
        {"LARGURA_ASSINA", &T::LARGURA_ASSINA},
        {"ALTURA_ASSINA", &T::ALTURA_ASSINA},
        {"POS_TOPO_ASSINA", &T::POS_TOPO_ASSINA},
        {"POS_ESQ_ASSINA", &T::POS_ESQ_ASSINA},
        {"STRETCH_ASSINA", &T::STRETCH_ASSINA},
        {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

// Close to the previous table but not interchangeable: the report is the text RELATORIO here, not
// the integer CODRELATORIO, and N_ORDEM and PREFIXO are added.
const Colunas<TInfAssinaPadrao>& TInfAssinaPadrao::Colunas() {
    using T = TInfAssinaPadrao;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CODUSUARIO", &T::CODUSUARIO},
        {"RELATORIO", &T::RELATORIO},
        {"N_ORDEM", &T::N_ORDEM},
        {"PREFIXO", &T::PREFIXO},
        {"PATH_ASSINA", &T::PATH_ASSINA},
        {"LARGURA_ASSINA", &T::LARGURA_ASSINA},
        {"ALTURA_ASSINA", &T::ALTURA_ASSINA},
        {"POS_TOPO_ASSINA", &T::POS_TOPO_ASSINA},
        {"POS_ESQ_ASSINA", &T::POS_ESQ_ASSINA},
        {"STRETCH_ASSINA", &T::STRETCH_ASSINA},
        {"CONTROLE", &T::CONTROLE},
    };
    return c;
}

// All members here are QString, dates and numbers included, so no conversion is implied by the
// member types. A new member needs its own pair in this list, or code that goes through the table
// will not see it.
const Colunas<TInfAudEmitDest>& TInfAudEmitDest::Colunas() {
    using T = TInfAudEmitDest;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"INSCRICAO", &T::INSCRICAO},
        {"CNPJ", &T::CNPJ},
        {"NOME", &T::NOME},
        {"FANTASIA", &T::FANTASIA},
        {"SITUACAO", &T::SITUACAO},
        {"PORTE", &T::PORTE},
        {"TIPO_SOCIETARIO", &T::TIPO_SOCIETARIO},
        {"REGIME_TRIBUTARIO", &T::REGIME_TRIBUTARIO},
        {"ATIVIDADE_ECONOMICA", &T::ATIVIDADE_ECONOMICA},
        {"DATA_CADASTRO", &T::DATA_CADASTRO},
        {"END_LOGRAD_TIPO", &T::END_LOGRAD_TIPO},
        {"END_LOGRAD_NOME", &T::END_LOGRAD_NOME},
        {"END_NUMERO", &T::END_NUMERO},
        {"END_BAIRRO", &T::END_BAIRRO},
        {"END_COMPLEM", &T::END_COMPLEM},
        {"END_CEP", &T::END_CEP},
        {"END_MUNICIPIO", &T::END_MUNICIPIO},
        {"END_UF", &T::END_UF},
        {"NUMERO_NIRE", &T::NUMERO_NIRE},
        {"CONTADOR_CRC_NUM", &T::CONTADOR_CRC_NUM},
        {"CONTADOR_CRC_UF", &T::CONTADOR_CRC_UF},
        {"FONE_DDD", &T::FONE_DDD},
        {"FONE_NUMERO", &T::FONE_NUMERO},
        {"EMAIL", &T::EMAIL},
        {"ATIVID_CATEGORIA", &T::ATIVID_CATEGORIA},
        {"ATIVID_DESCRICAO", &T::ATIVID_DESCRICAO},
        {"REG_TRIB_DESCRIC", &T::REG_TRIB_DESCRIC},
        {"REG_TRIB_XXX", &T::REG_TRIB_XXX},
        {"REG_TRIB_DATA", &T::REG_TRIB_DATA},
    };
    return c;
}

// Pairs stand in the order in which the class declares its members. The members mix int and
// QString, and the dates are text.
const Colunas<TInfOrdServ1>& TInfOrdServ1::Colunas() {
    using T = TInfOrdServ1;
    static const records::Colunas<T> c{
        {"NUMERO", &T::NUMERO},
        {"DATA", &T::DATA},
        {"PERIODO_INI", &T::PERIODO_INI},
        {"PERIODO_FIM", &T::PERIODO_FIM},
        {"CAMPO1", &T::CAMPO1},
        {"CAMPO2", &T::CAMPO2},
        {"CODIGOIMP", &T::CODIGOIMP},
    };
    return c;
}

// Not a copy of the first kind: CAMPO1 comes second and there is no CAMPO2, so the two tables do
// not line up by position.
const Colunas<TInfOrdServ2>& TInfOrdServ2::Colunas() {
    using T = TInfOrdServ2;
    static const records::Colunas<T> c{
        {"NUMERO", &T::NUMERO},
        {"CAMPO1", &T::CAMPO1},
        {"DATA", &T::DATA},
        {"PERIODO_INI", &T::PERIODO_INI},
        {"PERIODO_FIM", &T::PERIODO_FIM},
        {"CODIGOIMP", &T::CODIGOIMP},
    };
    return c;
}
