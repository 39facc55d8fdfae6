#pragma once

// What the stock queries of the audit query module build their statements
// from: the period of a survey, read and checked before any SQL; the stock
// line sources (inventory lines of a day, entry items by confirmed entry
// date, exit items, coupon items) with their joins and conditions; and the
// grouped branches of the survey unions, every column typed as the stock
// rules hold it (quantities NUMERIC(18,6), amounts NUMERIC(18,2)).
//
// A coupon item counts as an exit only when neither the coupon nor the item
// is marked cancelled ('S') and its product code is a whole number; the
// others are left out and reported by the surveys.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace consulta::estoque {

// A date text dd/mm/yyyy that an operation cannot do without; an empty text
// is refused with "<oque> vazia", a text that is no date names itself.
QDate DataObrigatoria(const QString& texto, const QString& oque);
// Both ends of a period; a start after the end is refused.
struct Periodo {
    QDate ini, fim;
};
Periodo PeriodoObrigatorio(const QString& dataIni, const QString& dataFim);
// The date as an SQL literal.
QString DataSql(const QDate& data);
// A date literal typed as a date, for rows that stand beside date columns.
QString DataTipadaSql(const QDate& data);

// Where the rows of one stock source come from: the FROM lines and the
// conditions that always hold.
struct Fonte {
    QStringList de;
    QStringList onde;
};
// Inventory lines (A) of the inventories (C) dated on that day.
Fonte Inventario(const QDate& dia);
// Entry items (A) of notes (C) confirmed in the period.
Fonte Entradas(const QDate& ini, const QDate& fim);
// Exit items (A) of notes (C) that count in the period: by the day an exit
// counts on, or by the emission date when porEmissao.
Fonte Saidas(const QDate& ini, const QDate& fim, bool porEmissao);
// Coupon items (A) of coupons (C) issued in the period, with the ECF (E);
// only the items that count as exits.
Fonte Cupons(const QDate& ini, const QDate& fim);
// The same coupon items that do not count because of their product code.
Fonte CuponsSemCodigo(const QDate& ini, const QDate& fim);
// The product code of a coupon item (A) as a number.
QString CodigoCupomSql();
// Condition restricting a source's product column to one product.
QString ProdutoSql(const QString& coluna, const QString& codigo);

// A line's quantity or amount column as the stock rules hold it (null as 0).
QString Q(const char* coluna);
QString V(const char* coluna);
// The values of the stock lines (A) as the sub-subgroup views read them,
// with their taxes and charges.
QString ValorInventarioSub();
QString ValorEntradaSub();
QString ValorSaidaSub();

// A column of a survey union.
// Livre: the expression as given (NULL when absent), typed by the caller.
enum class Tipo { Chave, Inteiro, Contagem, Quantidade, Valor, Livre };
struct Coluna {
    const char* nome;
    Tipo tipo;
};
// The expression of a column given its value (0 when empty), cast to the
// column's type.
QString Tipada(const Coluna& c, const QString& valor);

// One branch: the columns in order (absent values 0), grouped by the first
// nChaves columns (none: one row per line).
void Ramo(QStringList& l, const std::vector<Coluna>& colunas, const QHash<QString, QString>& valores,
          const Fonte& fonte, int nChaves);
// The branches joined by UNION ALL, summed per key: SELECT keys, SUM(col)
// col ... FROM ( ... ) alias GROUP BY keys. Each branch fills its lines.
template <class F>
void Soma(QStringList& l, const std::vector<Coluna>& colunas, int nChaves, const QString& alias,
          const std::vector<F>& ramos);

// Checks that an order text names only columns of the result: each term a
// name (optionally followed by ASC or DESC) among colunas.
void OrdemDeColunas(const QString& ordem, const QStringList& colunas);

// ---------------------------------------------------------- templates
template <class F>
void Soma(QStringList& l, const std::vector<Coluna>& colunas, int nChaves, const QString& alias,
          const std::vector<F>& ramos) {
    QStringList itens, chaves;
    for (int i = 0; i < int(colunas.size()); ++i) {
        const QString nome = QLatin1String(colunas[i].nome);
        if (i < nChaves) {
            itens << alias + QLatin1Char('.') + nome;
            chaves << alias + QLatin1Char('.') + nome;
        } else {
            itens << QStringLiteral("SUM(%1.%2) %2").arg(alias, nome);
        }
    }
    l << QStringLiteral("SELECT ") + itens.join(QStringLiteral(", "));
    l << QStringLiteral("FROM (");
    bool primeiro = true;
    for (const F& ramo : ramos) {
        if (!primeiro) l << QStringLiteral("UNION ALL");
        primeiro = false;
        ramo(l);
    }
    l << QStringLiteral(") ") + alias;
    l << QStringLiteral("GROUP BY ") + chaves.join(QStringLiteral(", "));
}

}  // namespace consulta::estoque
