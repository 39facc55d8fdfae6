#pragma once

// The stock audit's verdict for one product or one group of products: the
// average unit cost of what was available (initial stock and entries of the
// period) and the difference between the computed balance and the counted
// stock split into three kinds of omission, each valued at that cost. The
// fields are plain data that callers fill and read; the figures follow the
// stock rules (calc/stock/RegrasEstoque.h) exactly: quantities to six
// places, the unit cost and every value rounded to cents.

class TCalcOmissaoEstq {
public:
    TCalcOmissaoEstq() = default;
    TCalcOmissaoEstq(double qteSaldo, double qteFinal);

    // Every number 0, Pronto false.
    void Limpa();
    // CustoMedio and the six results from the inputs.
    void Calcula();
    void Calcula(double qteInicial, double qteEntradas, double vlrInicial, double vlrEntradas);

    bool Pronto = false;
    // Inputs.
    double QteFinal = 0;
    double QteSaldo = 0;
    double QteInicial = 0;
    double VlrInicial = 0;
    double QteEntradas = 0;
    double VlrEntradas = 0;
    // Carried for the reports; the calculation does not read them.
    double QteSaidas = 0;
    double CustoSaidas = 0;
    double VlrFaturamento = 0;
    // The cost basis used when nothing was available (its cost taken
    // positive).
    double QteCustoAlt = 0;
    double VlrCustoAlt = 0;
    // Results.
    double QteOmisEntEstoque = 0;
    double QteOmisEntSaiu = 0;
    double QteOmisSaidas = 0;
    double VlrOmisEntEstoque = 0;
    double VlrOmisEntSaiu = 0;
    double VlrOmisSaidas = 0;
    double CustoMedio = 0;
};
