#pragma once

// A text put in a box the user edits and saves (the notes, a script, a
// statement, a register's memo): never laid out whole when a line of it
// would hold the program, never handed back cut. A text whose every line
// is within the window's width (text::kLarguraDaLinhaNaJanela) and whose
// size is within the box's bound is shown whole and stays editable; any
// other is shown as every window shows a long text (text::TextoParaJanela),
// read-only, and TextoInteiro says it is not the text given, so that the
// box's owner never saves what it shows in place of the file or the row.

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace ui {

// How a text went into its box.
struct TextoNaCaixa {
    // The text shown is the one given, editable.
    bool inteiro = true;
    // The first line (from 1) longer than the window's width, 0 if none.
    qsizetype linhaLonga = 0;
};

// The characters a box the user edits holds whole.
inline constexpr qsizetype kCaracteresNaCaixaEditavel = 4 * 1024 * 1024;

TextoNaCaixa PoeTextoEditavel(QPlainTextEdit* caixa, const QString& texto);
TextoNaCaixa PoeTextoEditavel(QTextEdit* caixa, const QString& texto);
// A line box holds one line whole, up to its own maximum length.
TextoNaCaixa PoeTextoEditavel(QLineEdit* caixa, const QString& texto);

// Whether the box shows the whole text last put in it through
// PoeTextoEditavel (a box never given one through it holds what was typed).
bool TextoInteiro(const QPlainTextEdit* caixa);
bool TextoInteiro(const QTextEdit* caixa);

}  // namespace ui
