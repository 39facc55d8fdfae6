#pragma once

// The printed movement of the stock survey: the rows of one or all products
// (or sub-subgroups) grouped by their code, each group closed by its totals
// and by the balance the movement implies against the counted stock, with
// the average cost and the omissions valued at it. The totals of a group
// cover that group's rows only and come from the rows' exact values, so a
// second generation gives the same figures.

#include "report/Layout.h"

#include <QString>

namespace relatestoque {

// The column names of the rows a movement report reads.
struct ColunasMovimento {
    QString grupo, data, qteIni, qteEnt, qteSai, qteFim, vlrIni, vlrEnt, vlrCustoSai, vlrFim;
};
// The movement page's rows (grouped by CODPRODSERV) and the sub-subgroup
// items page's rows (grouped by COD_SUBGRUPO).
ColunasMovimento ColunasMovimentoProdutos();
ColunasMovimento ColunasItensSubSubGrupo();

// The group's closing line: "Saldo Apurado: ", the balance, "Diferença no
// Saldo: ", the balance less the final stock, then the average cost and the
// three omission values, each with two decimals.
QString TextoFechamentoGrupo(double qteIni, double qteEnt, double qteSai, double qteFim, double vlrIni,
                             double vlrEnt);

report::Layout LayoutMovimento(const ColunasMovimento& c);

}  // namespace relatestoque
