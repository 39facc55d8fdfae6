#pragma once

// One GNRE of the general GNRE register (AUD005_GNRE), carried by value
// between the GNRE picker and the window that asked for it. A plain record:
// cleared when built, copied member by member, loaded from the current row of
// a dataset whose fields carry the column names.
//
// Amounts are exact (cents). A row without DATA loads the empty date, the
// same value a cleared record holds.

#include "fb/Query.h"
#include "fb/Value.h"

#include <QDateTime>
#include <QString>

class TCadGnre {
public:
    TCadGnre() = default;

    // Found flag false, integers 0, texts empty, DATA the empty date, the
    // amounts 0.
    void Limpa() { *this = TCadGnre(); }
    bool Encontrado() const { return encontrado_; }
    // Reads the row the dataset stands on (NULL integers and amounts as 0,
    // NULL texts empty, a NULL CODESTAB as "0"), sets the found flag and
    // returns it. A dataset without one of the columns raises the dataset's
    // error and leaves the record as it was.
    bool LeDoDataSet(const fb::Query& ds);

    // The empty date: day 0 of the date-time scale (30/12/1899 00:00).
    static QDateTime DataVazia();

    int CODIGO = 0;
    QString CNPJ;
    QString CODESTAB;
    int COD_EM_GNRE = 0;
    QString TIPO_GNRE;
    QString CNPJ_FONTEPG;
    int COD_AGENTE_ARREC = 0;
    QString COMPETENCIA;
    QString REFERENCIA;
    QDateTime DATA = DataVazia();
    int CODRECEITA = 0;
    fb::Decimal VALOR_PRINC{0, -2};
    fb::Decimal JUROS{0, -2};
    fb::Decimal ACRESC{0, -2};
    fb::Decimal MULTA{0, -2};
    fb::Decimal TOTAL{0, -2};
    QString OBS;
    int CONTROLE = 0;

private:
    bool encontrado_ = false;
};
