#pragma once

// A partner of the application register AA0110_CAD_SOCIOS (the people and
// companies named in an inspection process).

#include "common/RecordBase.h"

class TInfCadSocio : public records::Registro<TInfCadSocio, records::OpCarrega> {
public:
    QString CPF_CNPJ;
    QString NOME;
    QString TIPO;  // "F" person, "J" company
    int CONTROLE = 0;

    // The loaded flag.
    bool Valido() const { return ok; }

    static const records::Colunas<TInfCadSocio>& Colunas();
};
