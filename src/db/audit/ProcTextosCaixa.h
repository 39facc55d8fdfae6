#pragma once

// What the cash book procedures read of an entry note, for those who name
// the notes they leave out.

#include <QString>
#include <QStringList>

#include <vector>

namespace proctextos::caixa {

// The date an entry note (alias A, its distance C) takes in the cash book of
// model 1 (its confirmed entry date) or model 2 (its emission plus the
// route's hours); none when the note lacks what it is reckoned from.
QString DataNotaEntrada(int modelo);
// The condition of model 1 on an entry note (alias A): marked for cash, an
// empty mark counting as "S".
QString NotaEntradaNoCaixa();

// What model 3 reads of the payments of entry notes: the payment P with its
// note N, the note's sender E and the payment's form F (FROM and joins), the
// condition on the form (marked for cash, for the paid installments' forms
// as well) and the date the payment takes (its note's confirmed entry date;
// none without it).
QStringList FontePagamentosEntrada();
QString PagamentoEntradaNoCaixa();
QString DataPagamentoEntrada();

// What model 3 reads of the paid installments of entry notes: each form X of
// an installment's payment G, with the installment R, its note N, the note's
// sender E and the form's kind F (FROM and joins), and the date the form
// takes (its payment's date; none without the payment).
QStringList FonteParcelasPagas();
QString DataParcelaPaga();

// Every model summed by day, in TabelaTotaisDia(): rows of MODELO 1, 2 or 3,
// DATA and VALOR (what the day's rows add to the balance; a day may hold
// several rows, their sum its total), and, once the table was built whole,
// one row of MODELO 0 whose VALOR is VersaoTotaisDia(). Each model's
// procedure reads the balance before a period from it while that row is
// there, no mark of a joined row of its model changed (a row of negative
// MODELO) is, and every trigger of its model is active. The ECF daily totals
// and coupons are not held (their tables are not always there): they are
// summed as they stand, through the index over their date.
QString TabelaTotaisDia();
int VersaoTotaisDia();
// The MODELO of the mark a model's trigger on a joined table leaves when a
// joined row changes or goes: while one is there that model's procedure
// does not read the totals, and the next preparation builds them again.
// Models 1 and 2 share theirs.
int MarcaRefazerTotaisDia(int modelo);

// The triggers that keep the totals with the movement: one on each source
// table of each model, adding in the transaction of every change what the
// changed row took from its day and what it gives to its new day, and one on
// each table a source joins for its date or condition (model 2's routes,
// model 3's notes, payment forms and installment payments), moving the
// source rows of a joined row that changed.
struct GatilhoTotais {
    QString nome, tabela;
    QStringList texto;
};
std::vector<GatilhoTotais> GatilhosTotaisDia();
// The source tables the totals are summed from.
QStringList TabelasTotaisDia();
// The statements, to run in order in one transaction, that build the totals
// whole from the movement as it stands and mark them built.
QStringList TotaisDiaRefeitos();
// One statement that leaves a row a day: every day holding several rows, or
// a sum of nothing, rewritten as its one sum (none when it is zero).
QString TotaisDiaCompactados();

}  // namespace proctextos::caixa
