#pragma once

// One row of the register of ICMS retained at source (AUD130_CAD_AT_RET),
// as the register window hands it back: a plain value record, empty (zeros,
// empty texts, not Ok) until it is loaded from a row.

#include "fb/Query.h"
#include "fb/Value.h"

#include <QString>

class TCadAtRetFonte {
public:
    TCadAtRetFonte() = default;

    void Limpa() { *this = TCadAtRetFonte(); }
    // Reads CODIGO, DESCRICAO, ANO, MES, VALOR, TIPO_RET and CONTROLE of the
    // dataset's current row (NULL gives 0 or the empty text), sets Ok and
    // returns it. A dataset without one of these columns raises the
    // dataset's error and leaves the record as it was.
    bool CarregaDoDataSet(const fb::Query& ds);

    bool Ok = false;
    int Codigo = 0;
    QString Descricao;
    int Ano = 0;
    int Mes = 0;
    fb::Decimal Valor{0, -2};
    QString TipoRet;
    int Controle = 0;
};
