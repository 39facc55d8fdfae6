#pragma once

// Interstate agreements and the origin databases of the unified
// multi-company database.

#include "common/RecordBase.h"

// One agreement of AA0148MVA_ACORDOS.
class TInfCadAcordosInter : public records::Registro<TInfCadAcordosInter> {
public:
    int CODIGO = 0;
    QString PROTOC_NUM;
    QString PROTOC_DATA;
    QString PROTOC_VIG_INI;
    QString PROTOC_VIG_FIM;  // empty while in force with no end
    int CONTROLE = 0;

    // CODIGO, number, date and start of validity separated by one blank;
    // then a blank and the end of validity when there is one.
    QString TextoAcordo() const;

    static const records::Colunas<TInfCadAcordosInter>& Colunas();
};

// One origin of AB0001_BD_ORIGENS: the audit database a set of gathered
// entries came from.
class TInfCadDbOrigem : public records::Registro<TInfCadDbOrigem> {
public:
    int CODIGO = 0;
    QString CODIGOESTAB;  // a 64-bit column held as its text
    QString NOME;
    QString DESCRICAO;
    QString ARQUIVO;
    QString DATA;
    QString HORA;
    int CONTROLE = 0;

    static const records::Colunas<TInfCadDbOrigem>& Colunas();
};
