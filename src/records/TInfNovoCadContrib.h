#pragma once

// One row of the new company register AA000_CADCONTRIB, as the taxpayer
// picker of the second application register window returns it: 21 texts,
// each the column's value as the dataset renders it (NULL as empty).

#include "common/RecordBase.h"

class TInfNovoCadContrib : public records::Registro<TInfNovoCadContrib, records::OpCarrega | records::OpDescreve> {
public:
    QString CODIGO;
    QString CNPJ;
    QString ANTCOD_EMP;
    QString ANTCOD_ESTAB;
    QString NOME;
    QString NOME_FANTASIA;
    QString INSCRICAO;
    QString END_LOGRAD_TIPO;
    QString END_LOGRAD_NOME;
    QString END_COMPLEM;
    QString END_NUMERO;
    QString END_BAIRRO;
    QString END_DISTRITO;
    QString END_CODIGO;
    QString END_MUNICIPIO;
    QString END_CEP;
    QString DDD;
    QString FONES;
    QString EMAIL;
    QString ATIVIDADE_DESCR;
    QString END_UF;

    // The loaded flag.
    bool Pronto() const { return ok; }

    // ", " and the trimmed value of each of street type, street name,
    // complement, number, district, sub-district, municipality, state and
    // postal code that is not empty (a field of blanks counts, and adds ", "
    // alone); the address code takes no part.
    QString TextoEndereco() const;

    static const records::Colunas<TInfNovoCadContrib>& Colunas();
};
