#pragma once

#include "fb/Query.h"

#include <QString>
#include <QStringList>

// The exercise: the audited fiscal period of an establishment.
class TInfExerc {
public:
    bool ok = false;
    QString vDataInicio;  // copy of DATAINICIO
    QString vDataFim;     // copy of DATAFIM
    QString Descricao;    // copy of DESCRICAO
    int CODIGO = 0;
    QString CODESTAB;
    QString DATAINICIO;  // dd/mm/yyyy
    QString DATAFIM;
    QString DESCRICAO;
    int VERSAONOMEDB = 0;
    double SALDOCREDORINICIAL = 0;
    int CONTROLE = 0;

    TInfExerc() { Limpa(); }
    TInfExerc(const TInfExerc& o) { Copia(o); }
    TInfExerc& operator=(const TInfExerc& o) { return Copia(o); }

    bool Ok() const { return ok; }
    TInfExerc& Copia(const TInfExerc& o);
    void Limpa();
    // Columns CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO; a failure
    // is raised again as "ERRO ROTINA TInfExerc::CarregaDados: ...".
    bool CarregaDados(const fb::Query& ds);

    // Year and month of the start date; raise when the date is empty.
    QString StringAno() const;
    QString StringMes() const;
    int Ano() const;
    QString DataInicio() const;
    QString DataFim() const;

    // Adds ten "label = value" lines to the list.
    void Descreve(QStringList& lista) const;
    // The same lines as one comma text, each line between double quotes.
    QString DescreveEmLinha() const;

private:
    void derivados();
    void exigeInicio() const;
};
