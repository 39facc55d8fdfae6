#pragma once

// The printed movement of the stock survey: the rows of one or all products
// (or sub-subgroups) grouped by their code, each group closed by its totals
// and by the balance the movement implies against the counted stock, with
// the average cost and the omissions valued at it. The totals of a group
// cover that group's rows only and come from the rows' exact values, so a
// second generation gives the same figures.

#include "report/Layout.h"

#include <QString>

#include <memory>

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

namespace fb {
class Query;
}
namespace report {
class RowSource;
}

namespace relatestoque {

// The column names of the survey rows a summary or an omission report reads:
// the item rows (every grouping the item page shows carries them) or the
// sub-subgroup rows.
struct ColunasResumo {
    QString codigo, qteIni, qteEnt, qteDisp, qteSai, qteSaldo, qteFim, qteDif, vlrIni, vlrEnt, custoSai, vlrSaldo,
        vlrFim, vlrDif, vlrFat, custoUnit;
};
ColunasResumo ColunasItens();
ColunasResumo ColunasSubSubGrupos();

// The rows with the omission calculation of each row added: OM_APURADO,
// OM_DECLARADO (general number texts), OM_QTE_ENT_EST, OM_VLR_ENT_EST,
// OM_QTE_ENT_SAIU, OM_VLR_ENT_SAIU, OM_QTE_SAI, OM_VLR_SAI, OM_CUSTO_MEDIO.
std::unique_ptr<report::RowSource> LinhasOmissoes(fb::Query* dados, const ColunasResumo& c);
// A number as the reports print a quantity: the shortest decimal text with
// the decimal comma and no thousands separator.
QString TextoNumero(double v);

// The summary of the surveyed stock; tipo is printed after "TIPO:" (empty
// leaves it out).
report::Layout LayoutResumo(const ColunasResumo& c, const QString& titulo, const QString& tipo);
// Every row with its omissions; metodo is the origin of the omission page.
report::Layout LayoutTodasOmissoes(const ColunasResumo& c, const QString& titulo, int metodo);
// The rows with an omission of entries of goods that went out.
report::Layout LayoutOmissoesEntradas2(const ColunasResumo& c, const QString& titulo, const QString& tipo);
// The rows with an omission of exits.
report::Layout LayoutOmissoesSaidas(const ColunasResumo& c, const QString& titulo, const QString& tipo);

}  // namespace relatestoque
