/*
 * Lists the columns of a company register row for the shared record code and joins the address
 * fields of that row into a single text.
 */
#include "records/TInfNovoCadContrib.h"

const records::Colunas<TInfNovoCadContrib>& TInfNovoCadContrib::Colunas() {
    using T = TInfNovoCadContrib;
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CNPJ", &T::CNPJ},
        {"ANTCOD_EMP", &T::ANTCOD_EMP},
        {"ANTCOD_ESTAB", &T::ANTCOD_ESTAB},
        {"NOME", &T::NOME},
        {"NOME_FANTASIA", &T::NOME_FANTASIA},
        {"INSCRICAO", &T::INSCRICAO},
        {"END_LOGRAD_TIPO", &T::END_LOGRAD_TIPO},
        {"END_LOGRAD_NOME", &T::END_LOGRAD_NOME},
        {"END_COMPLEM", &T::END_COMPLEM},
        {"END_NUMERO", &T::END_NUMERO},
        {"END_BAIRRO", &T::END_BAIRRO},
        {"END_DISTRITO", &T::END_DISTRITO},
        {"END_CODIGO", &T::END_CODIGO},
        {"END_MUNICIPIO", &T::END_MUNICIPIO},
        {"END_CEP", &T::END_CEP},
        {"DDD", &T::DDD},
        {"FONES", &T::FONES},
        {"EMAIL", &T::EMAIL},
        {"ATIVIDADE_DESCR", &T::ATIVIDADE_DESCR},
        {"END_UF", &T::END_UF},
    };
    return c;
}

// Every value brings its own leading separator, so the result starts with ", " unless all the
// fields are empty. "RUA", " DAS FLORES " and "SP" give ", RUA, DAS FLORES, SP".
QString TInfNovoCadContrib::TextoEndereco() const {
    QString texto;
    // This list alone sets the order of the text. It differs from the column table: the state
    // comes before the postal code here.
    for (const QString* campo : {&END_LOGRAD_TIPO, &END_LOGRAD_NOME, &END_COMPLEM, &END_NUMERO, &END_BAIRRO,
                                 &END_DISTRITO, &END_MUNICIPIO, &END_UF, &END_CEP})
        if (!campo->isEmpty()) texto += QStringLiteral(", ") + campo->trimmed();
    return texto;
}
