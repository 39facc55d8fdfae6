#include "calc/stock/TInfConvUnitAtacVarej.h"

#include <cmath>

TInfConvUnitAtacVarej& TInfConvUnitAtacVarej::Copia(const TInfConvUnitAtacVarej& o) {
    if (this == &o) return *this;
    pronto_ = o.pronto_;
    Atacado = o.Atacado;
    Varejo = o.Varejo;
    Texto1 = o.Texto1;
    Texto2 = o.Texto2;
    Texto3 = o.Texto3;
    return *this;
}

void TInfConvUnitAtacVarej::Limpa() {
    pronto_ = false;
    Atacado.Limpa();
    Varejo.Limpa();
    Texto1.clear();
    Texto2.clear();
    Texto3.clear();
}

void TInfConvUnitAtacVarej::Confirma(const TInfCadProd& atacado, const TInfCadProd& varejo) {
    Atacado = atacado;
    Varejo = varejo;
    pronto_ = true;
}

namespace conversao {

QString TextoTaxa(double taxa) {
    return QString::number(taxa, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString MotivoTaxaInvalida(double taxa) {
    if (!(taxa > 1.0))
        return QStringLiteral("taxa de conversão de unidade menor que 1 (") + TextoTaxa(taxa) + QStringLiteral(")");
    if (taxa != std::floor(taxa) || taxa > 1e9)
        return QStringLiteral("taxa de conversão de unidade não é um número inteiro (") + TextoTaxa(taxa) +
               QStringLiteral("): corrija a taxa do produto atacado");
    return QString();
}

int FatorConversao(double taxa) { return static_cast<int>(taxa); }

}  // namespace conversao
