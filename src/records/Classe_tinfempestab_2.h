#pragma once

// The establishment record that names an audited establishment in one
// object: its own row of AUD_02_ESTAB, its company, its two service orders
// and its fiscal years.

#include "records/Geralbrevanton_0.h"
#include "common/RecordBase.h"
#include "records/TInfEmpresa.h"
#include "records/TInfExerc.h"

#include <QList>

class QTableWidget;

class TInfEstab_2 : public records::Registro<TInfEstab_2, records::OpOk> {
public:
    QList<TInfExerc> Exercicios;  // filled by the query routine, not the loader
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
    TInfEmpresa Empresa;
    TInfOrdServ1 OrdServ1;
    TInfOrdServ2 OrdServ2;

    TInfEstab_2() = default;
    TInfEstab_2(const TInfEstab_2& o) { Copia(o); }
    TInfEstab_2& operator=(const TInfEstab_2& o) { return Copia(o); }

    // Every member, nome and cnpj taken from the source's NOME and CNPJ.
    TInfEstab_2& Copia(const TInfEstab_2& o);
    void Limpa() { Copia(TInfEstab_2()); }
    // The establishment's own columns, as TInfEstab loads them; the company,
    // service orders and fiscal years are left alone.
    bool CarregaDados(const fb::Query& q);
    // Street, then ", " and each of number, complement, district and
    // municipality that is not empty (trimmed), and " - " state after the
    // municipality.
    QString TextoEndereco() const;
    // Appends company, establishment and fiscal years, loaded or not.
    void Descreve(QStringList& linhas) const;
    void MostraDados() const;
    // Company, establishment and four rows per fiscal year in three columns.
    void MostraGrade(QTableWidget* grade) const;

    static const records::Colunas<TInfEstab_2>& Colunas();
};
