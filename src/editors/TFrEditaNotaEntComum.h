#pragma once

// What the source files of the entry-note editor share: the audit query
// module, the current row of a grid, the keys of a grid's selected rows and
// the texts of the edit groups.

#include "registers/TFrCadProdComum.h"

#include <QString>
#include <QStringList>

namespace editanotaent {

using cadprod::Campo;
using cadprod::Dm;
using cadprod::LinhaAtual;
using cadprod::Protege;

inline const QString kOperacoes[] = {QString(), QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERACÃO"),
                                     QStringLiteral("EXCLUSÃO")};
inline QString PalavraOperacao(int operacao) { return operacao >= 1 && operacao <= 3 ? kOperacoes[operacao] : QString(); }

inline const QString kTabelaVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");

// The field's values of the grid's selected rows, in row order.
QStringList ChavesSelecionadas(ui::DBGrid* grade, const QString& campo);

// "ERRO ROTINA TFrEditaNotaEnt::<rotina>" + separador + the failure's text.
QString TextoErro(const QString& rotina, const QString& separador, const std::exception& e);

}  // namespace editanotaent

#include "fb/Value.h"

namespace editanotaent {

// a + b without loss, at the finer scale.
fb::Decimal Soma(fb::Decimal a, fb::Decimal b);
// "#,###,###,###,##0.00" of an exact amount.
QString FormataExato(fb::Decimal d);
// The sum of a column over every row of the grid's query (NULL counts 0);
// the query is left on its first row.
fb::Decimal SomaColuna(fb::Query& q, const QString& coluna);

}  // namespace editanotaent
