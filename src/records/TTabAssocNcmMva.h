#pragma once

#include "common/RecordBase.h"

#include <QString>
#include <QStringList>

// One row of the NCM-to-MVA association table, with two working fields of
// the association run (the IN-list filter and the new pass marker).
class TTabAssocNcmMva : public records::Registro<TTabAssocNcmMva, records::ComDump> {
public:
    int CODIGO = 0;
    QString NCM;
    QString EMIT_UF;
    double ALIQCRED_ADMITIDA = 0.0;
    QString ANO;
    QString CFOP;
    QString CST;
    QString COD_MVA;
    int QUANT = 0;
    int CONTROLE = 0;
    QString FILTRO_IN;  // set by the caller, never loaded
    int PASSOU = 0;
    int NOVO_PASSOU = 0;

    static const records::Colunas<TTabAssocNcmMva>& Colunas();

    // Loads the columns of the row; NOVO_PASSOU goes to 0 and FILTRO_IN
    // keeps its value.
    bool CarregaDados(const fb::Query& q);
    bool CarregaDados(const fb::Query* q) { return CarregaDados(*q); }
    // One line per field; the filter is written "FILTRO IN" + its text.
    bool Descreve(QStringList& linhas) const;
    bool Descreve(QStringList* linhas) const { return Descreve(*linhas); }
};
