#pragma once

// Process formats and signing authorities of the inspection registers.

#include "common/RecordBase.h"

// One process format (older form: lower-case columns, the code held as the
// decimal text of the integer column and cleared to "0").
class TInfProcFormato : public records::Registro<TInfProcFormato> {
public:
    QString codigo = QStringLiteral("0");
    QString descricao;

    static const records::Colunas<TInfProcFormato>& Colunas();
};

// One signing authority: the civil servant who signs opinions and terms.
class TInfAutoridade : public records::Registro<TInfAutoridade, records::OpOk> {
public:
    QString CODIGO;
    QString NOME;
    QString CADASTRO;
    QString SETOR;
    QString CARGO;

    // The five columns as text; the flag is set only after the last one was
    // read, so a failed load leaves it as it was.
    void CarregaDados(const fb::Query& q);

    static const records::Colunas<TInfAutoridade>& Colunas();
};
