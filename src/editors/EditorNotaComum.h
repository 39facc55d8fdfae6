#pragma once

// What the note editors share: edit groups driven by a table of boxes (box,
// column, literal kind) that loads the boxes from a row, checks every typed
// value before anything is written and turns the boxes into the literals of
// an INSERT or UPDATE built line by line.
//
// Rule every group keeps: all boxes are checked first, in table order; the
// first bad one is named in the error and nothing is written. Amounts pass
// the strict amount check at the column's scale, whole numbers must be whole
// numbers, dates must be real dd/mm/yyyy dates, required boxes must be
// filled. An empty box (or an unfilled date mask) is NULL.

#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class Tdmarquivos;

namespace fb {
class Query;
}

namespace editornota {

enum class Literal {
    Valor,    // an amount or rate: strict amount check at `casas` places
    Inteiro,  // a whole number (codes, keys, counts)
    Texto,    // a text literal, apostrophes doubled
    Data,     // a dd/mm/yyyy date
};

struct Campo {
    QLineEdit* caixa = nullptr;
    QString coluna;
    Literal literal = Literal::Texto;
    QString rotulo;       // the caption the error names
    int casas = 2;        // Valor: the column's decimal places
    bool obrigatorio = false;
};

// Whether a date box holds no date: blank, or a mask with no digit typed.
bool DataVazia(const QString& texto);

// The SQL literal of one box; raises Rotinasgerais::Erro naming the caption
// when the text does not fit the kind:
//   "VALOR INVÁLIDO no campo <rótulo>: '<texto>'"
//   "DATA INVÁLIDA no campo <rótulo>: '<texto>'"
//   "campo <rótulo> deve ser preenchido"
// and a box showing only part of a stored value (ui::TextoInteiro false) is
// refused: "campo <rótulo>: a caixa mostra só uma parte do texto lido...".
QString LiteralCampo(const Campo& c);
QString LiteralTexto(Literal literal, const QString& rotulo, const QString& texto, int casas = 2,
                     bool obrigatorio = false);
// Every box's literal, in table order, once all boxes were checked.
QStringList Literais(const std::vector<Campo>& campos);

// Every box emptied.
void LimpaCampos(const std::vector<Campo>& campos);
// Every box receives the display text of its column in the query's current
// row (dates dd/mm/yyyy, decimals with a comma).
void CarregaCampos(const std::vector<Campo>& campos, const fb::Query& linha);

// "INSERT INTO <tabela> ( ", one column per line (comma after all but the
// last), ") VALUES (", one value per line likewise, ")".
void MontaInsert(QStringList& lista, const QString& tabela, const QStringList& colunas, const QStringList& valores);
// "UPDATE <tabela>", "SET", one "<coluna padded to largura>= <valor>" line per
// column (comma after all but the last), "WHERE CODIGO = <chave>".
void MontaUpdate(QStringList& lista, const QString& tabela, const QStringList& colunas, const QStringList& valores,
                 int largura, const QString& chave);
// "DELETE FROM  <tabela>", "WHERE CODIGO = <chave>".
void MontaDelete(QStringList& lista, const QString& tabela, const QString& chave);

// A whole number key as text; raises Erro naming the caption otherwise.
QString ChaveInteira(const QString& rotulo, const QString& texto);

// The apportionment both note editors run over the items of the open note.
// T is the sum of VALORPRODUTO over the items as loaded (whatever is
// ticked), V the amount typed; an addition multiplies every ticked column of
// every item by (T + V) / T, a discount by (T - V) / T, each value rounded by
// itself to cents, halves away from zero. A negative amount works the other
// way (a negative addition lowers the values like a discount), down to a
// zero total and never below: past it the amount is refused naming the
// field, "VALOR INVÁLIDO no campo <campo>: '<texto>' (...)". An amount that
// is no number, no ticked column, no items or items totalling zero are
// refused before the question; the items are written in one unit, so a
// failing item leaves every item as it was, and the failure is raised as
// "ERRO ROTINA <rotina>:\n " + its text.
struct Rateio {
    QString campo;        // the amount box's caption
    QString texto;        // the amount as typed
    bool acrescimo = true;
    QStringList colunas;  // the ticked columns, in the page's order
    QString tabela;       // the items' table
    QString rotina;       // "TFrEditaNotaEnt::Button27Click"
};
// true when the items were written; false when refused with a message or
// declined at the question.
bool Rateia(Tdmarquivos& dm, fb::Query* itens, const Rateio& r);

}  // namespace editornota
