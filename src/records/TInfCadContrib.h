#pragma once

// A taxpayer of the application database's register AA000_CADCONTRIB.

#include "common/RecordBase.h"

class TInfCadContrib : public records::Registro<TInfCadContrib, records::OpCarrega | records::OpDescreve> {
public:
    // The state registration (up to 14 digits).
    qint64 INSCRICAO = 0;
    QString CNPJ;
    QString NOME;
    QString END_LOGRAD_TIPO;
    QString END_LOGRAD_NOME;
    QString END_NUMERO;
    QString END_COMPLEM;
    QString END_BAIRRO;
    QString END_MUNICIPIO;
    QString END_CEP;
    QString END_CODIGO;
    QString END_UF;
    QString DDD;
    QString FONES;
    QString NOME_FANTASIA;
    QString EMAIL;

    // The loaded flag.
    bool Pronto() const { return ok; }
    // The loader under its other name.
    bool PreencheDoDataSet(const fb::Query& q) { return CarregaDados(q); }

    // Street type, a blank, street name, then ", " and each of number,
    // complement and district that is not empty. Nothing is trimmed.
    QString TextoEndereco() const;
    // TextoEndereco, then ", " municipality, ", " state and ", CEP " postal
    // code, each only when not empty.
    QString TextoEnderecoCompleto() const;
    // Trimmed street type, a blank, trimmed street name, then ", " and each
    // of number, complement, district and municipality (trimmed) whose field
    // is not empty; " - " and the trimmed state only after a municipality.
    QString TextoEnderecoAparado() const;
    // The dump lines (cleared first; empty when not loaded); true when the
    // list holds a line.
    bool ListaDados(QStringList& linhas) const { return Descreve(linhas); }

    static const records::Colunas<TInfCadContrib>& Colunas();
};
