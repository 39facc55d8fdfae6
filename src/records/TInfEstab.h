#pragma once

#include "fb/Query.h"

#include <QString>
#include <QStringList>

// One establishment of the audited company.
class TInfEstab {
public:
    bool ok = false;
    QString CODIGO;
    QString CODEMPRESA;
    QString NOME;
    QString CNPJ;
    QString INSCRICAOESTADUAL;
    QString INSCRICAOMUNICIPAL;
    QString nome;  // always a copy of NOME
    QString cnpj;  // always a copy of CNPJ
    QString LOGRADOURO;
    QString NUMERO;
    QString COMPLEMENTO;
    QString BAIRRO;
    QString DISTRITO;
    QString MUNICIPIO;
    QString CEP;
    QString UF;
    QString EMAIL;
    QString FAX;
    QString FONE;
    QString REFERENCIA;

    TInfEstab() { Limpa(); }
    TInfEstab(const TInfEstab& o) { Copia(o); }
    TInfEstab& operator=(const TInfEstab& o) { return Copia(o); }

    bool Valido() const { return ok; }
    TInfEstab& Copia(const TInfEstab& o);
    void Limpa();
    bool CarregaDados(const fb::Query& ds);
    // "logradouro, numero, complemento, bairro, municipio - UF"
    QString TextoEndereco() const;
    QString Uf() const { return UF; }
    QString Municipio() const { return MUNICIPIO; }
    // Adds twenty "label = value" lines to the list.
    void Descreve(QStringList& lista) const;
};
