#pragma once

// The two printouts of the cash audit: the summary by month, whose balance
// is carried from month to month and whose credit balances add up to the
// omitted receipts, and the movement of a year, every entry with its running
// balance and each month closed with its totals and its carried balance or
// omission. Every figure is computed from the exact amounts of the rows, once
// per generation, so printing again gives the same figures.

#include "fb/Value.h"
#include "report/Layout.h"
#include "report/Rows.h"

#include <QString>

#include <memory>

namespace fb {
class Query;
}

namespace relatcaixa {

// The monthly totals (ANO, MES, TOT_RECEB, TOT_PAGAM, SALDO) with the
// columns the summary prints: SALDO_ANTERIOR (the balance brought into the
// month) and SALDO_NO_MES (the running balance at its end, negative when the
// cash went into credit; the next month then starts from 0). The omitted
// receipts (the credit balances added up) go to omitidas.
std::unique_ptr<report::RowSource> LinhasResumoMensal(fb::Query* totaisMes, fb::Decimal saldoAnterior,
                                                      fb::Decimal& omitidas);
// The movement's rows with SALDO_REL (the running balance after the entry,
// from 0) and, on the last row of each month, TOT_RECEB_MES, TOT_PAGAM_MES
// and MSG_MES (the carried balance or the omission of that month).
std::unique_ptr<report::RowSource> LinhasMovimento(fb::Query* movimento);

// "AUDITORIA FISCAL - RESUMO APURAÇÃO SALDO DO CAIXA" + suffix; the footer
// line prints the omitted receipts when there are any.
report::Layout LayoutResumoMensal(const QString& titulo, fb::Decimal omitidas);
// "AUDITORIA FISCAL - MOVIMENTO DE CAIXA APURADO" + suffix.
report::Layout LayoutMovimento(const QString& titulo);

QString TituloResumoMensal();
QString TituloMovimento();
// " (M1)", " (M2)" or " (M3)".
QString SufixoModelo(int modelo);

}  // namespace relatcaixa
