#pragma once

// Parameters of one import of a file into the audit database, from which
// the import register row is written. Filled field by field by the caller.

#include "common/RecordBase.h"

// One import of a card-sales (TEF) text file.
class TParamImportaTef : public records::Registro<TParamImportaTef, 0> {
public:
    QString DESCRICAO;
    QString NOME;
    QString CNPJ;
    QString INSCRICAO;
    QString DATAINIEXERC;
    QString DATA;
    QString HORA;
    QString ARQUIVO;
};

// One import of ECF memory-dump files; handed over by value.
class TParamCriaRegImpEcf : public records::Registro<TParamCriaRegImpEcf, 0> {
public:
    QString DESCRICAO;
    QString NOME;
    QString CNPJ;
    QString INSCESTAD;
    QString DATA_IMPORTA;
    QString HORA_IMPORTA;
    QString ARQUIVO;
};
