#pragma once

// The rules of the stock audit, kept in one place: the average unit cost,
// the value of a quantity at that cost, the kind of omission a balance
// shows against the counted stock, and the day an exit counts on. The
// omission calculation applies them in C++; the survey queries apply the
// same rules through the SQL texts below, so a row of a survey and the
// calculation over that row always agree.
//
// Figures are exact: quantities are held in millionths of a unit, amounts
// in cents. A null quantity or amount counts as 0.

#include <QDate>
#include <QString>

#include <cstdint>

namespace estoque {

using Qte = int64_t;  // millionths of a unit
using Vlr = int64_t;  // cents

constexpr int CasasQuantidade = 6;
constexpr int CasasValor = 2;
constexpr Qte UmaUnidade = 1000000;

// A double held in a record as a quantity or an amount, at the rule's
// places (half away from zero).
Qte QuantidadeDe(double quantidade);
Vlr ValorDe(double valor);
double ParaDouble(Qte quantidade);
double ValorParaDouble(Vlr valor);

// Unit cost of what was available: value / quantity, rounded half away from
// zero to cents; 0 when the quantity is not positive.
Vlr CustoUnitario(Vlr valorDisponivel, Qte qteDisponivel);

// A quantity at a unit cost, rounded half away from zero to cents.
Vlr ValorAoCusto(Qte quantidade, Vlr custoUnitario);

// The value of a window's net movement: its entries less its exits, the
// exits valued at the unit cost of what was available in the window (the
// opening stock, when there is one, plus the window's entries).
Vlr ValorMovimentoAnterior(Qte qteInicial, Vlr vlrInicial, Qte qteEntradas, Vlr vlrEntradas, Qte qteSaidas);

// The kind of omission a computed balance shows against the counted stock.
enum class Omissao {
    Nenhuma = 0,
    EntradasEmEstoque = 1,  // balance >= 0 and below the counted stock
    EntradasSairam = 2,     // balance below 0
    Saidas = 3,             // balance above the counted stock
};
Omissao TipoOmissao(Qte saldo, Qte final);

// The omitted quantities of a balance against the counted stock. A negative
// balance lacks its own entries and, when stock was counted, the entries of
// the whole counted stock too.
struct Omitidas {
    Qte entradasEmEstoque = 0;
    Qte entradasSairam = 0;
    Qte saidas = 0;
};
Omitidas QuantidadesOmitidas(Qte saldo, Qte final);

// The day an exit note counts on: its exit date, or its emission date when
// the exit date is empty.
QDate DataDaSaida(const QDate& emissao, const QDate& saida);

// ------------------------------------------------- the same rules in SQL
// Each takes SQL expressions and gives one expression. The database divides
// exact numbers by scaling the dividend as far as 64 bits allow, so the unit
// cost is exact to the cent while the available value stays below about
// 9,000,000,000.

// A quantity or an amount as the rules hold it (NUMERIC(18,6) or
// NUMERIC(18,2)), a null counting as 0.
QString QuantidadeSql(const QString& expressao);
QString ValorSql(const QString& expressao);
QString CustoUnitarioSql(const QString& valorDisponivel, const QString& qteDisponivel);
QString ValorAoCustoSql(const QString& quantidade, const QString& custoUnitario);
QString TipoOmissaoSql(const QString& saldo, const QString& final);
// The condition of a display option: 0 none (empty text); 1 and 2 the
// rows of that kind; any other option the omissions of exits.
QString FiltroOmissaoSql(int opcao, const QString& saldo, const QString& final);
// The day an exit note of that alias counts on.
QString DataDaSaidaSql(const QString& nota);

}  // namespace estoque
