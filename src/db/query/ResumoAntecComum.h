#pragma once

// What the monthly anticipation summaries (partial and total) and the lists
// of what they count share, so that a month's figure and its drill-down read
// the same rows under the same rules:
// - a revenue-code list or a period-years text that the statement cannot go
//   without is refused before any SQL, with a message that names the setting;
// - a competence text ("2015/03", also "2015/3") gives its year and month as
//   numbers, so "3" and "03" fall in the same month and a text that is no
//   number matches no month;
// - a year "0" or an empty year asks for every year.

#include <QString>
#include <QStringList>

namespace consulta {

// The codes of the partial (parcial) or total anticipation revenue-code list
// (Geralbrevanton::ReceitasAntecParcial / ReceitasAntecTotal), each checked
// as digits. A list without any code raises ErroConsulta: primeiraLinha, then
// "\n nenhum código de receita definido para antecipações parcial" (total),
// then "\n Vá na tela de auditoria, clique em [CONFIGURAÇÕES] e defina as
// receitas de daes de antecipação PARCIAL" (TOTAL).
QStringList ReceitasAntecExigidas(const QString& primeiraLinha, bool parcial);

// The period years of the service (start years of the establishment's
// exercises, "2014, 2015") as the items of an IN list, each checked as
// digits and joined by ", ". A text without any year raises ErroConsulta:
// primeiraLinha, then "\n nenhum ano de exercício definido para o
// estabelecimento (anos dos períodos do serviço)\n Cadastre os exercícios do
// estabelecimento e escolha o serviço novamente".
QString AnosPeriodoExigidos(const QString& anos, const QString& primeiraLinha);

// The codes that are in both revenue-code lists, in the order of the total
// list; a DAE or GNRE under such a code counts in both summaries.
QStringList ReceitasNasDuasListas();
// Shows, as a warning box of the dialog service, "código(s) de receita
// <codes> nas listas de antecipação PARCIAL e TOTAL: os DAEs e GNREs desses
// códigos contam nos dois resumos" when a code is in both lists; nothing
// otherwise.
void AvisaReceitasNasDuasListas();

// The year asked of a summary or list: empty for every year when the text is
// empty or the number 0, else the year as digits (anything but digits raises
// ErroConsulta naming the value).
QString AnoEscolhido(const QString& ano);

// SQL expressions for the year and the month of a competence text column
// (year in characters 1-4, month from character 6 on), as numbers; NULL
// when the part is not digits alone.
QString AnoCompetenciaSql(const QString& coluna);
QString MesCompetenciaSql(const QString& coluna);

}  // namespace consulta
