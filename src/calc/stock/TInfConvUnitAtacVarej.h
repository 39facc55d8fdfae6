#pragma once

// One confirmed wholesale/retail product pair: the product bought in a
// wholesale unit (a box of twelve) and the product its movements are
// restated in, with the number of retail units in one wholesale unit kept
// on the wholesale product (TX_CONV_UNID). Plain value: copies carry the
// pair, the confirmation and the three texts; each copy has its own, empty,
// work list.

#include "records/TInfProduto.h"

#include <QString>
#include <QStringList>

class TInfConvUnitAtacVarej {
public:
    TInfConvUnitAtacVarej() = default;
    TInfConvUnitAtacVarej(const TInfConvUnitAtacVarej& o) { Copia(o); }
    TInfConvUnitAtacVarej& operator=(const TInfConvUnitAtacVarej& o) { return Copia(o); }

    TInfConvUnitAtacVarej& Copia(const TInfConvUnitAtacVarej& o);
    void Limpa();
    // True only when the user confirmed the pair.
    bool Pronto() const { return pronto_; }
    void Confirma(const TInfCadProd& atacado, const TInfCadProd& varejo);

    QStringList Lista;
    TInfCadProd Atacado;
    TInfCadProd Varejo;
    QString Texto1, Texto2, Texto3;

private:
    bool pronto_ = false;
};

namespace conversao {

// A rate as it is stored, with the decimal comma ("2,5", "12", "0,5").
QString TextoTaxa(double taxa);
// Why a product's rate cannot convert its movements: empty when it is a
// whole number above 1. A rate of 1 or less is no wholesale unit; a rate
// with a fraction would leave fractions of a retail unit, so it is refused
// rather than cut.
QString MotivoTaxaInvalida(double taxa);
// The whole number of retail units in one wholesale unit of a valid rate.
int FatorConversao(double taxa);

}  // namespace conversao
