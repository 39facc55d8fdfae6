#pragma once

// A text put in a box the user edits and saves (the notes, a script, a
// statement, a register's memo): never laid out whole when a line of it
// would hold the program, never handed back cut. A text whose every line
// is within the window's width (text::kLarguraDaLinhaNaJanela) and whose
// size is within the box's bound is shown whole, the box as editable as it
// was and wrapping its lines as it did; one with wider lines, up to
// kLarguraSemQuebraNaCaixa, is shown whole too, its lines not wrapped (a
// line laid out unwrapped costs its length, a wrapped one without blanks
// far more). Any other is shown as every window shows a long text
// (text::TextoParaJanela), read-only, under a first line that names why
// (the line too long, or the text too large), and TextoInteiro says it is
// not the text given, so that the box's owner never saves what it shows in
// place of the file or the row.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace fb {
class DataSet;
}

namespace ui {

// How a text went into its box.
struct TextoNaCaixa {
    // The text shown is the one given (the box as editable as it was).
    bool inteiro = true;
    // The first line (from 1) longer than the window's width, 0 if none;
    // of a text shown cut for a line, that line, the first longer than
    // kLarguraSemQuebraNaCaixa.
    qsizetype linhaLonga = 0;
    // The longest line's length (up to the line named when cut for it).
    qsizetype maiorLinha = 0;
    // The lines are shown without wrapping (wider than the window's width).
    bool semQuebra = false;
    // A line box: the value is shown whole but read-only, longer than the
    // box edits.
    bool somenteLeitura = false;
};

// The characters a box the user edits holds whole.
inline constexpr qsizetype kCaracteresNaCaixaEditavel = 4 * 1024 * 1024;
// The longest line a box the user edits holds whole (unwrapped).
inline constexpr qsizetype kLarguraSemQuebraNaCaixa = 65536;

TextoNaCaixa PoeTextoEditavel(QPlainTextEdit* caixa, const QString& texto);
TextoNaCaixa PoeTextoEditavel(QTextEdit* caixa, const QString& texto);
// A line box bound to a stored column holds its value whole up to its own
// maximum length, as editable as it was. A longer value (one stored by an
// import, or in a column wider than the box) is never cut to the box: up to
// the window's width (text::kLarguraDaLinhaNaJanela) it is shown whole,
// read-only, the box's tip naming it (MotivoValorNaoEditavel), and given
// back whole (TextoInteiro true, somenteLeitura set); a longer one is shown
// as its quotation (text::CitaComando), read-only, and TextoInteiro says it
// is not the value. A value that fits, or a text the owner puts in the box
// itself (setText), makes the box as it was again: its maximum, its tip and
// whether it was read-only.
TextoNaCaixa PoeTextoEditavel(QLineEdit* caixa, const QString& texto);
// The box's own maximum length, the one it takes again after a longer value
// shown whole: a value the box shows now is never cut by it.
void DefineMaximo(QLineEdit* caixa, int maximo);
// The box takes the width of the stored column it is bound to (its
// characters, from the catalogue), or its own maximum when it was given a
// smaller one before it was first bound: it never takes more than the column
// holds. A width of 0 (a column of no known width) leaves the box as it was.
void LimitaAColuna(QLineEdit* caixa, int largura);
// The same, the width that of the rows' column of that name (a box filled
// by hand from a grid's row): a column that is no text, or that the rows do
// not have, leaves the box as it was.
void LimitaAColuna(QLineEdit* caixa, const fb::DataSet& linhas, const QString& coluna);
// What a box showing a value longer than it edits says of it: "valor com N
// caracteres, mais do que a caixa edita (M): mostrado inteiro, somente para
// leitura" (or "mostrado em parte" for a quotation).
QString MotivoValorNaoEditavel(qsizetype tamanho, int maximo, bool inteiro);

// A text the box must not give back (a file with a NUL byte): shown as a
// window shows it, read-only, under a first line saying motivo; TextoInteiro
// is false until a text goes in whole again.
void PoeTextoSomenteLeitura(QPlainTextEdit* caixa, const QString& texto, const QString& motivo);

// The lines of a file read into a box the user edits and runs or saves,
// put in as PoeTextoEditavel puts any text. A text the box shows only in
// part keeps, with the box, the lines read, for as long as the box holds
// what it showed then: its owner runs and saves them whole (LinhasDaCaixa).
TextoNaCaixa PoeLinhasLidas(QPlainTextEdit* caixa, const QStringList& linhas);

// The lines the box gives to run or save: those of the text it shows whole
// (none when it is empty); of a box showing in part the lines read into it
// (PoeLinhasLidas), those lines while it holds what it showed then;
// nullopt for any other box shown in part (its text changed since, by an
// addition of its owner, or never given whole).
std::optional<QStringList> LinhasDaCaixa(const QPlainTextEdit* caixa);

// Whether the box shows the whole text last put in it through
// PoeTextoEditavel (a box never given one through it holds what was typed).
// A box shown cut that its owner clears, or gives a whole text of its own
// (setPlainText), holds a whole text again, as editable as it was before;
// one it only adds to still holds the cut text.
bool TextoInteiro(const QPlainTextEdit* caixa);
bool TextoInteiro(const QTextEdit* caixa);
bool TextoInteiro(const QLineEdit* caixa);

// The refusal of an action on a box shown cut, in one wording: "a caixa
// mostra só uma parte do texto lido, somente para leitura: nada foi "
// followed by feito ("gravado", "executado").
QString RecusaTextoCortado(const QString& feito);

// What a box shown cut says on its first line: "linha N com M caracteres,
// mais do que a caixa edita (L): mostrado em parte, somente para leitura",
// or, for a text too large, "texto com M caracteres, mais do que a caixa
// edita (L): ...".
QString MotivoTextoNaoEditavel(const TextoNaCaixa& r, qsizetype tamanho);

}  // namespace ui
