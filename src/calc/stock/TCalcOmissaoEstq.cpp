/*
 * Values the gap between computed balance and counted stock at the average cost of the available
 * goods. Calcula turns the input fields into exact quantities and values, and goes back to double
 * only to store the results.
 */
#include "calc/stock/TCalcOmissaoEstq.h"

#include "records/RegrasEstoque.h"

using namespace estoque;

TCalcOmissaoEstq::TCalcOmissaoEstq(double qteSaldo, double qteFinal) {
    QteSaldo = qteSaldo;
    QteFinal = qteFinal;
    Pronto = true;
}

void TCalcOmissaoEstq::Limpa() { *this = TCalcOmissaoEstq(); }

void TCalcOmissaoEstq::Calcula() {
    const Qte disponivel = QuantidadeDe(QteInicial) + QuantidadeDe(QteEntradas);
    // The cost stays 0 when neither basis has a quantity: the omitted quantities are still found,
    // but their values are 0.
    Vlr custo = 0;
    if (disponivel > 0) {
        // 10 units worth 100.00 plus 5 worth 80.00 cost 180.00 / 15 = 12.00 each.
        custo = CustoUnitario(ValorDe(VlrInicial) + ValorDe(VlrEntradas), disponivel);
    } else if (QuantidadeDe(QteCustoAlt) > 0) {
        custo = CustoUnitario(ValorDe(VlrCustoAlt), QuantidadeDe(QteCustoAlt));
        if (custo < 0) custo = -custo;
    }
    CustoMedio = ValorParaDouble(custo);

    const Omitidas o = QuantidadesOmitidas(QuantidadeDe(QteSaldo), QuantidadeDe(QteFinal));
    QteOmisEntEstoque = ParaDouble(o.entradasEmEstoque);
    QteOmisEntSaiu = ParaDouble(o.entradasSairam);
    QteOmisSaidas = ParaDouble(o.saidas);
    VlrOmisEntEstoque = ValorParaDouble(ValorAoCusto(o.entradasEmEstoque, custo));
    VlrOmisEntSaiu = ValorParaDouble(ValorAoCusto(o.entradasSairam, custo));
    VlrOmisSaidas = ValorParaDouble(ValorAoCusto(o.saidas, custo));
}

void TCalcOmissaoEstq::Calcula(double qteInicial, double qteEntradas, double vlrInicial, double vlrEntradas) {
    QteInicial = qteInicial;
    QteEntradas = qteEntradas;
    VlrInicial = vlrInicial;
    VlrEntradas = vlrEntradas;
    Calcula();
}
