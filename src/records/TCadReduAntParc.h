#pragma once

// One row of the monthly reduction percentages of partial anticipation
// (AUD067_REDU_ANTPARC), as the register window hands it over and the audit
// workbench shows it.

#include <QString>
#include <QStringList>

namespace fb {
class Query;
}

class TCadReduAntParc {
public:
    bool Ok = false;
    int Codigo = 0;
    QString CodEstab;
    QString Descricao;
    int PerApuAno = 0;
    int PerApuMes = 0;
    double PercentRedu = 0;
    int Controle = 0;

    TCadReduAntParc() = default;
    TCadReduAntParc(const TCadReduAntParc&) = default;
    TCadReduAntParc& operator=(const TCadReduAntParc&) = default;

    void Limpa() { *this = TCadReduAntParc(); }
    // The dataset's current row; sets Ok and returns it.
    bool CarregaDoDataSet(const fb::Query& dataset);
    // Seven "NAME: value" lines when Ok (the percentage with its decimals, as
    // the program writes numbers: 12.5 is "12,5"); an empty list otherwise.
    bool LinhasTexto(QStringList& lista) const;
    QString Texto() const;
    void Mostra() const;
};
