#pragma once

// Miraduto's records of one company (A01_EMPRESA) and one establishment
// (A02_ESTAB) of its own register; the main program's records of the same
// names are other classes. Both stand on the common record base: their
// columns are listed once, a default-built record is a cleared one.

#include "common/RecordBase.h"

#include <QString>

namespace miraduto {

class TInfEmpresa : public records::Registro<TInfEmpresa, records::OpCarrega> {
public:
    // CarregaDados reads codigo, nome and fantasia of the current row as
    // texts and answers true.
    static const records::Colunas<TInfEmpresa>& Colunas();
    // True after a load (or when the settings name a company).
    bool Valido() const { return ok; }

    QString codigo;
    QString nome;
    QString fantasia;
};

class TInfEstab : public records::Registro<TInfEstab, 0> {
public:
    TInfEstab() = default;
    TInfEstab(const TInfEstab& o) : Registro(o) { *this = o; }
    // Copies every field; nome and cnpj take the source's NOME and CNPJ.
    TInfEstab& operator=(const TInfEstab& o);
    static const records::Colunas<TInfEstab>& Colunas();
    bool Valido() const { return ok; }

    // Reads the current row as texts; LOGRADOURO is the trimmed type, ", "
    // and the name (the separator also when the type is empty). True.
    bool CarregaDados(const fb::Query& q);
    bool CarregaDados(const fb::Query* q) { return CarregaDados(*q); }
    // The address on one line: street, then ", " and each of number,
    // complement and district that is not empty, then the municipality and,
    // with it only, " - " and the state.
    QString TextoEndereco() const;

    QString CODIGO;
    QString CODEMPRESA;
    QString NOME;
    QString CNPJ;
    QString INSCRICAOESTADUAL;
    QString nome;
    QString cnpj;
    QString LOGRADOURO;
    QString NUMERO;
    QString COMPLEMENTO;
    QString BAIRRO;
    QString DISTRITO;
    QString MUNICIPIO;
    QString CEP;
    QString UF;
};

}  // namespace miraduto
