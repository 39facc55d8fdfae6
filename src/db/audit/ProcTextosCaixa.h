#pragma once

// What the cash book procedures read of an entry note, for those who name
// the notes they leave out.

#include <QString>
#include <QStringList>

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

}  // namespace proctextos::caixa
