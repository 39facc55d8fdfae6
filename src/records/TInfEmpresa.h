#pragma once

#include "fb/Query.h"

#include <QString>
#include <QStringList>

// The audited company (a row of the audited companies' table).
class TInfEmpresa {
public:
    bool ok = false;
    QString codigo;
    QString nome;
    QString fantasia;
    QString inscricao;
    QString cnpj_matriz;

    TInfEmpresa() { Limpa(); }
    TInfEmpresa(const TInfEmpresa& o) { Copia(o); }
    TInfEmpresa& operator=(const TInfEmpresa& o) { return Copia(o); }

    bool Ok() const { return ok; }
    TInfEmpresa& Copia(const TInfEmpresa& o);
    void Limpa();
    // Columns codigo, nome, fantasia, inscricao (read as text).
    bool CarregaDados(const fb::Query& ds);
    // The same, the code taken from the column cnpj.
    bool CarregaDadosCnpj(const fb::Query& ds);
    void CarregaDadosMaiusculas(const fb::Query& ds);
    // Adds five "label = value" lines to the list.
    void Descreve(QStringList& lista) const;
};
