#pragma once

// Miraduto's records of one company (A01_EMPRESA) and one establishment
// (A02_ESTAB) of its own register; the main program's records of the same
// names are other classes.

#include <QString>

namespace fb {
class Query;
}

namespace miraduto {

class TInfEmpresa {
public:
    TInfEmpresa() { Limpa(); }
    void Limpa();
    // Reads codigo, nome and fantasia of the current row as texts; true.
    bool CarregaDados(const fb::Query& q);

    bool Valido = false;
    QString codigo;
    QString nome;
    QString fantasia;
};

class TInfEstab {
public:
    TInfEstab() { Limpa(); }
    TInfEstab(const TInfEstab& o) { *this = o; }
    // Copies every field; nome and cnpj take the source's NOME and CNPJ.
    TInfEstab& operator=(const TInfEstab& o);
    void Limpa();
    // Reads the current row as texts; LOGRADOURO is the trimmed type, ", "
    // and the name (the separator also when the type is empty). True.
    bool CarregaDados(const fb::Query& q);
    // The address on one line: street, then ", " and each of number,
    // complement and district that is not empty, then the municipality and,
    // with it only, " - " and the state.
    QString TextoEndereco() const;

    bool Valido = false;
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
